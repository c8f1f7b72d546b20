// Invitations and proposals from the workspace: the proposal printed, mailed as PDF or workbook,
// or the portal's link mailed; "Enviar Convites" for every open supplier; the link service's
// answers and the installation's settings file; a proposal counted as sent only once printed or
// queued.

#include "framework/U_Notify.h"
#include "module/routines.h"
#include "framework/U_Preview.h"
#include "link_service_support.h"
#include "purchasing/LinkProcessoWeb.h"
#include "workspace_support.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::framework::TF_Notify;
using compras::purchasing::CredenciaisLink;
using compras::purchasing::leCredenciaisLink;
using compras::purchasing::tokenDaResposta;

namespace {

// Follows a proposal from the request for a supplier's link to the queued message or the print
// preview. The rules for the service's answer and the settings file are tested alone first; then a
// fake link service stands behind the list window, and the last fixture builds on that one to
// press the workspace's buttons. A click that opens a modal window returns only when the window
// closes, so its script and answers are queued before the click. Results are read back from the
// database, the panels and the requests the fake service recorded.
constexpr int kRolamentos = 2; // 1014 (E-Mail), 1019 and 1020 (Web); company 1 uses the portal
constexpr int kLimpeza = 3;    // 1024 closed, 1026 printed, 1025 E-Mail

// --- the answer and the settings file -----------------------------------------------------------

TEST(LinkProcessoWebRules, OnlyAQuotedUrlSafeTokenOfA200IsTaken) {
    // An empty expected token means the answer is refused. The quotes must be the very first and
    // last characters, so a line break after the closing one is enough to refuse it, and a
    // well-formed token under status 201 or 401 is refused too.
    const struct {
        int status;
        const char* corpo;
        const char* token;
    } casos[] = {
        {200, "\"kz3Q-_9\"", "kz3Q-_9"}, {200, "\"\"", ""},           {200, "kz3Q", ""},
        {200, "\"kz3Q", ""},             {200, "\"kz 3Q\"", ""},       {200, "\"kz3Q/..\"", ""},
        {200, "\"kz3Q\"\n", ""},         {201, "\"kz3Q\"", ""},        {401, "\"kz3Q\"", ""},
        {200, "\"<script>\"", ""},       {200, "\"k\xc3\xa1\"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tokenDaResposta(c.status, c.corpo).toStdString(), c.token) << c.corpo;
}

TEST(LinkProcessoWebRules, TheSettingsFileMustBeTheUsersAlone) {
    // The password holds an accented letter, a second equals sign and a trailing blank, so
    // splitting at the last equals sign or trimming the value would make the comparison below
    // fail.
    CredenciaisDoTeste arquivo("# credentials\nLINK_USER=compras\nLINK_PASSWORD=s\xc3\xaanha=1 \n");
    const CredenciaisLink c = leCredenciaisLink(arquivo.caminho);
    EXPECT_EQ(c.usuario, "compras");
    EXPECT_EQ(c.senha, QStringLiteral("sênha=1 ")); // as written, blank and '=' included
    // The header encodes the UTF-8 bytes of user, colon and password; a Latin-1 encoding of the
    // accented letter would give another Base64 text.
    EXPECT_EQ(compras::purchasing::autorizacaoBasica(c),
              "Basic " + QByteArray("compras:s\xc3\xaanha=1 ").toBase64());

    // Expects the reader to throw an Erro whose text contains the path, so the user can tell which
    // file was refused. Returning normally is recorded as a failure with the reason the file
    // should have been refused.
    auto recusa = [](const QString& caminho, const char* motivo) {
        try {
            leCredenciaisLink(caminho);
            ADD_FAILURE() << "accepted: " << motivo;
        } catch (const compras::Erro& e) {
            EXPECT_TRUE(e.text().contains(caminho)) << e.text().toStdString();
        }
    };
    QFile::setPermissions(arquivo.caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadOther);
    recusa(arquivo.caminho, "readable by others");
    // The owner-only mode is put back before the link is made, so that the next refusal can only
    // come from the path being a symbolic link.
    QFile::setPermissions(arquivo.caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString link = arquivo.dir.filePath("link");
    QFile::link(arquivo.caminho, link);
    recusa(link, "a symbolic link");
    recusa(arquivo.dir.filePath("ausente.conf"), "missing");
    CredenciaisDoTeste semSenha("LINK_USER=compras\n");
    recusa(semSenha.caminho, "no password");
}

// --- the list's link of a supplier --------------------------------------------------------------

class LinkTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // This limit is global to the program. 400 ms keeps the case of the silent service short;
        // TearDown puts 20000 back so that later tests do not inherit it.
        compras::purchasing::tempoLimiteLinkMs = 400;
        // Has no where clause, so the rows of the other companies get the same addresses. The
        // first address is the start of the finished link, the second is where the token is
        // requested.
        TestDatabase::instance().exec(
            QStringLiteral("update korva_mat.parametro_materiais set url_processo_web = "
                           "'https://portal.example/cotacao/', url_criptografia_cotacao = '%1'")
                .arg(servico.base()));
    }
    void TearDown() override {
        compras::purchasing::tempoLimiteLinkMs = 20000;
        WorkspaceTest::TearDown();
    }
    // The link of supplier row `id` of the list's current process, or the error raised.
    QString link(double id) {
        // Turns a raised error into text with a prefix, so a test can compare success and failure
        // through one string.
        QString erro;
        try {
            lista->LinkCotacaoWebFornecedor(id);
        } catch (const compras::Erro& e) {
            erro = e.text();
        }
        return erro.isEmpty() ? lista->URLcriptografado : QStringLiteral("erro: ") + erro;
    }
    // The fixture's members are constructed before SetUp runs, which is why SetUp can already ask
    // the service for its address. A new fixture for each test also means a fresh request count.
    ServicoLinkFalso servico;
    CredenciaisDoTeste credenciais;
};

TEST_F(LinkTest, TheLinkIsThePortalFollowedByTheServicesToken) {
    // The link is built for the list's current process, so an empty list would make the rest of
    // the test meaningless.
    ASSERT_FALSE(Q_Maintable->isEmpty());
    EXPECT_EQ(link(2), "https://portal.example/cotacao/kz3Q-_token");
    const QByteArray pedido = servico.pedido;
    EXPECT_TRUE(pedido.startsWith("GET /api/link/2 HTTP/1.1")) << pedido.toStdString();
    EXPECT_TRUE(pedido.contains("Authorization: Basic " +
                                QByteArray("compras:s\xc3\xaanha=1 ").toBase64()))
        << pedido.toStdString();
    EXPECT_TRUE(pedido.contains("Accept: text/html, */*")) << pedido.toStdString();
    // Header names are case-insensitive in HTTP, so the request is lowered before the search.
    EXPECT_TRUE(pedido.toLower().contains("content-type: text/html")) << pedido.toStdString();
}

// The user gets one and the same message whether the service refuses, redirects, sends something
// other than a token or stays silent. The 503 row carries a well-formed token to show that the
// status counts before the body.
TEST_F(LinkTest, AnyOtherAnswerIsTheServersError) {
    const QString falha = "erro: Erro ao comunicar com o servidor referente ao Processo WEB!";
    const struct {
        int status;
        QByteArray corpo;
        QByteArray extras;
        bool mudo;
    } casos[] = {
        {401, "", "WWW-Authenticate: Basic realm=\"link\"\r\n", false},
        {404, "Not Found", "", false},
        {503, "\"kz3Q\"", "", false},
        {302, "", "Location: http://127.0.0.1:1/roubo\r\n", false},
        {200, "<html>erro</html>", "", false},
        {200, "\"\"", "", false},
        {200, "", "", true}, // never answers: the time-out
    };
    for (const auto& c : casos) {
        // One service object serves the whole loop, so the four settings are assigned for each
        // case; otherwise a value from the previous case would leak into the next.
        servico.status = c.status;
        servico.corpo = c.corpo;
        servico.cabecalhosExtras = c.extras;
        servico.mudo = c.mudo;
        EXPECT_EQ(link(2).toStdString(), falha.toStdString()) << c.status << " " << c.corpo.data();
        // After a failure the stored link must be empty, so that no caller can mail a stale one.
        EXPECT_TRUE(lista->URLcriptografado.isEmpty());
    }
}

TEST_F(LinkTest, AServiceThatAnswersLateLeavesTheWindowPainting) {
    // 250 ms lies under the fixture's 400 ms limit, so the answer is late but still accepted.
    servico.atrasoMs = 250;
    int repinturas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++repinturas; });
    // A timer fires only while events are processed. At 20 ms a wait of 250 ms leaves room for
    // about 12 ticks; asking for 5 leaves slack for a slow machine, while a blocked wait could not
    // reach it.
    relogio.start(20);
    EXPECT_EQ(link(2), "https://portal.example/cotacao/kz3Q-_token");
    EXPECT_GE(repinturas, 5); // events kept running while the answer was awaited
}

TEST_F(LinkTest, AMissingSettingsFileSaysWhy) {
    // With the variable gone the settings cannot be found, and the call must stop before
    // contacting the service, hence the count of zero requests. Unlike a bad answer, this error
    // adds the reason on a second line.
    qunsetenv("KORVA_LINK_CONF");
    const QString r = link(2);
    EXPECT_TRUE(r.startsWith("erro: Erro ao comunicar com o servidor referente ao Processo WEB!\n"))
        << r.toStdString();
    EXPECT_TRUE(r.contains("KORVA_LINK_CONF")) << r.toStdString();
    EXPECT_EQ(servico.pedidos, 0);
}

// --- the workspace ------------------------------------------------------------------------------

class InvitationTest : public LinkTest {
protected:
    // Answers the notification window that the next click opens: `passos` run in it.
    void naNotificacao(const std::function<void(TF_Notify*)>& passos) {
        // Only queues the script; it runs when the window opens. The steps are copied, but what
        // they capture by reference is not, so the click has to come while those locals are alive.
        // A window still visible afterwards is closed here, because the click that opened it would
        // otherwise not return.
        modal.then([passos](QWidget* janela) {
            auto* n = qobject_cast<TF_Notify*>(janela);
            ASSERT_NE(n, nullptr) << janela->metaObject()->className();
            passos(n);
            if (n->isVisible())
                n->B_Sair->click();
        });
    }
    void envia(TF_Notify* n) {
        // Both answers are queued before the click, since the questions come up while it is still
        // running: first the confirmation, then the closing message.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        n->btnEnviar->click();
    }
    // Takes the newest notification by its highest id. The argument is pasted in as an SQL
    // expression, so a caller can also pass a subquery that refers to the alias n, as the
    // attachment check does.
    QString ultimaNotificacao(const QString& coluna) {
        return scalar(QStringLiteral("select %1 from korva.notificacao n where id_notificacao = "
                                     "(select max(id_notificacao) from korva.notificacao)")
                          .arg(coluna));
    }
    bool imagem(int n, const QPixmap& esperada) {
        // QPixmap has no equality operator, so the pictures are compared as images, pixel by
        // pixel.
        return painel(n)->imgFornecedor->pixmap().toImage() == esperada.toImage();
    }
};

TEST_F(InvitationTest, AProposalMailedAsAWorkbookIsAttachedAsXlsxAndCountsOnceQueued) {
    // Row 5 is the second supplier of process 2026/3. The row is changed before the workspace
    // opens and reads it; clearing the sent flag makes the 1 found at the end proof of this send.
    TestDatabase::instance().exec("update korva_mat.cotacao_compra_fornecedor set enviou_proposta "
                                  "= 0, formato_envio = 'E' where id_cotacao_compra_fornecedor = 5");
    abre(kLimpeza, [&] {
        PainelFornecedor* p = painel(2);
        ASSERT_EQ(p->ComboProposta->currentIndex(), 1);
        EXPECT_EQ(p->btnEnviarProposta->text(), "Enviar Proposta");
        p->cmbFormatoAnexo->setCurrentIndex(1); // Excel
        naNotificacao([&](TF_Notify* n) {
            ASSERT_EQ(n->lvAnexos->topLevelItemCount(), 1);
            EXPECT_EQ(n->lvAnexos->topLevelItem(0)->text(0), "COTACAO.XLSX");
            // The company uses the portal: its invitation text.
            EXPECT_EQ(n->edtAssunto->text(), "Convite para cotação on-line - Processo <NUMERO_PROCESSO>");
            // The placeholders stay as typed in the window and are replaced when the message is
            // queued: the attachment list becomes COTACAO.XLSX and the supplier's name BRILHO in
            // the stored text.
            n->meMensagens->setPlainText("Segue <LISTA_ANEXO> para <RAZAO_SOCIAL_FORNECEDOR>.");
            envia(n);
        });
        p->btnEnviarProposta->click();
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(imagem(2, w->ImageCotacaoAmarelo));
        EXPECT_EQ(p->imgFornecedor->toolTip(), "Liberado para digitação de preços");
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(colunaFornecedor(kLimpeza, 2, "enviou_proposta"), "1");
    EXPECT_EQ(ultimaNotificacao("assunto"), "Convite para cotação on-line - Processo 2026/3");
    EXPECT_EQ(ultimaNotificacao("mensagem"), "Segue COTACAO.XLSX para BRILHO.");
    // A workbook of today's format: a zip whose parts a spreadsheet program reads.
    EXPECT_EQ(ultimaNotificacao("(select nome_arquivo || ' ' || encode(substr(anexo, 1, 2), "
                                "'escape') from korva.notificacao_anexo a where a.id_notificacao "
                                "= n.id_notificacao)"),
              "COTACAO.XLSX PK");
}

TEST_F(InvitationTest, AProposalWhoseWindowIsClosedIsNotSent) {
    TestDatabase::instance().exec("update korva_mat.cotacao_compra_fornecedor set enviou_proposta "
                                  "= 0 where id_cotacao_compra_fornecedor = 6");
    // Compared with the count at the end, so notifications that already exist do not matter.
    const QString antes = scalar("select count(*) from korva.notificacao");
    abre(kLimpeza, [&] {
        PainelFornecedor* p = painel(3);
        ASSERT_EQ(p->ComboProposta->currentIndex(), 1);
        // The script looks but does not send; the helper then closes the window. Opening it must
        // therefore neither set the sent flag, nor queue a message, nor give the panel a picture.
        naNotificacao([&](TF_Notify* n) {
            EXPECT_EQ(n->lvAnexos->topLevelItem(0)->text(0), "COTACAO.PDF");
        });
        p->btnEnviarProposta->click();
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(p->imgFornecedor->pixmap().isNull());
    });
    EXPECT_EQ(colunaFornecedor(kLimpeza, 3, "enviou_proposta"), "0");
    EXPECT_EQ(scalar("select count(*) from korva.notificacao"), antes);
}

TEST_F(InvitationTest, APrintedProposalIsPreviewedAndTheSupplierPrefersPaper) {
    TestDatabase::instance().exec("update korva_mat.cotacao_compra_fornecedor set enviou_proposta "
                                  "= 0, formato_envio = 'I' where id_cotacao_compra_fornecedor = 6");
    abre(kLimpeza, [&] {
        PainelFornecedor* p = painel(3);
        ASSERT_EQ(p->ComboProposta->currentIndex(), 0);
        EXPECT_EQ(p->btnEnviarProposta->text(), "Imprimir Proposta");
        // Scripted directly because printing opens the preview, which the notification helper
        // would reject. Closing the preview is enough for the proposal to count as sent.
        modal.then([&](QWidget* janela) {
            auto* preview = qobject_cast<compras::TF_Preview*>(janela);
            ASSERT_NE(preview, nullptr);
            preview->close();
        });
        p->btnEnviarProposta->click();
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(imagem(3, w->ImageCotacaoAzul));
    });
    EXPECT_EQ(colunaFornecedor(kLimpeza, 3, "enviou_proposta"), "1");
    // Printing also writes to the supplier's own record, outside this quotation, so the choice of
    // paper is stored as that supplier's preference.
    EXPECT_EQ(scalar("select forma_envio_cotacao from korva_mat.fornecedor where "
                     "codigo_fornecedor = 1025"),
              "F");
}

TEST_F(InvitationTest, InvitationsGoToOpenSuppliersOnMailOrWebWithTheirOwnLinks) {
    abre(kRolamentos, [&] {
        // 1014 on "E-Mail", 1019 and 1020 on the web: each of these gets a link of its own.
        naNotificacao([&](TF_Notify* n) {
            EXPECT_EQ(n->qryDestinatario->recordCount(), 3);
            EXPECT_EQ(n->lvAnexos->topLevelItemCount(), 0);
            // The window offers three recipients. Clearing the ticks and setting only the last one
            // leaves a single message, so the newest notification is surely the one checked below.
            n->b_DesmarcarTodos->click();
            n->qryDestinatario->last(); // 1020
            n->qryDestinatario->edit();
            n->qryDestinatario->fieldByName("SELECIONADO")->setAsInteger(1);
            n->qryDestinatario->post();
            envia(n);
        });
        w->b_EnviarConvite->click();
        EXPECT_TRUE(modal.done());
    });
    // Two links were requested although one supplier was mailed: they are fetched for the web
    // suppliers whether or not their recipient stays ticked.
    EXPECT_EQ(servico.pedidos, 2); // the two web suppliers
    EXPECT_TRUE(servico.pedido.startsWith("GET /api/link/3 ")) << servico.pedido.toStdString();
    EXPECT_EQ(ultimaNotificacao("destinatario"), "vendas@dtiindustrial.com.br");
    EXPECT_TRUE(ultimaNotificacao("mensagem").contains("https://portal.example/cotacao/kz3Q-_token"))
        << ultimaNotificacao("mensagem").toStdString();
}

TEST_F(InvitationTest, AFailingLinkServiceSendsNothing) {
    servico.status = 503;
    TestDatabase::instance().exec("update korva_mat.cotacao_compra_fornecedor set enviou_proposta "
                                  "= 0 where id_cotacao_compra_fornecedor = 2");
    const QString antes = scalar("select count(*) from korva.notificacao");
    abre(kRolamentos, [&] {
        // No script is queued for this click: the error has to come before a notification window
        // is opened, and the sent flag and the notification count stay as they were.
        painel(2)->btnEnviarProposta->click(); // no window opens
        EXPECT_EQ(erros.textos,
                  QStringList{"Erro ao comunicar com o servidor referente ao Processo WEB!"});
        erros.textos.clear();
    });
    EXPECT_EQ(colunaFornecedor(kRolamentos, 2, "enviou_proposta"), "0");
    EXPECT_EQ(scalar("select count(*) from korva.notificacao"), antes);
}

TEST_F(InvitationTest, WithoutThePortalAWebSupplierIsMailedTheFixedLink) {
    // Set before the workspace opens, and seen in three places: the web choice leaves the combo
    // box, the mail uses the quotation's own subject, and the link service is not asked for a
    // token.
    TestDatabase::instance().exec(
        "update korva_mat.parametro_materiais set utiliza_processo_web = 0 where codigo_empresa = 1");
    abre(kRolamentos, [&] {
        EXPECT_EQ(painel(2)->ComboProposta->count(), 2);
        EXPECT_EQ(painel(2)->ComboProposta->currentText(), "E-Mail"); // stored "W"
        naNotificacao([&](TF_Notify* n) {
            // The quotation's own text now.
            EXPECT_EQ(n->edtAssunto->text(),
                      "Solicitação de cotação - Processo <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>");
            n->b_DesmarcarTodos->click();
            n->qryDestinatario->setRecNo(2);
            n->qryDestinatario->edit();
            n->qryDestinatario->fieldByName("SELECIONADO")->setAsInteger(1);
            n->qryDestinatario->post();
            envia(n);
        });
        w->b_EnviarConvite->click();
    });
    EXPECT_EQ(servico.pedidos, 0);
    EXPECT_TRUE(ultimaNotificacao("mensagem").contains("Cotação on-line: "
                                                       "https://cotacoes.korvaalimentos.com.br\n"))
        << ultimaNotificacao("mensagem").toStdString();
}

TEST_F(InvitationTest, InvitationsSkipClosedAndPrintedSuppliers) {
    abre(kLimpeza, [&] {
        naNotificacao([&](TF_Notify* n) {
            // Of the process's three suppliers only 1025 is left, the others being closed or on
            // paper.
            ASSERT_EQ(n->qryDestinatario->recordCount(), 1);
            // Recipients are identified by the entity's code rather than the supplier's, so the
            // expected value is looked up through the join of the two tables.
            EXPECT_EQ(n->qryDestinatario->fieldByName("CODIGO_CLIENTE")->asInteger(),
                      scalar("select codigo_entidade from korva_ven.entidade e join "
                             "korva_mat.fornecedor f using (id_entidade) where "
                             "f.codigo_fornecedor = 1025")
                          .toInt());
        });
        w->b_EnviarConvite->click();
        EXPECT_TRUE(modal.done());
    });
}

} // namespace
