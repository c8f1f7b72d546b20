// The notification window and its rules: which addresses pass, how sizes and variables read, and
// what a send queues for the mail sender (each notification with its attachments, all or
// nothing), refuses (leaving the window as it was typed) or reports.

#include "framework/Notificacao.h"
#include "framework/U_Notify.h"
#include "support/screenshot.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace compras::framework;

namespace {

// --- rules --------------------------------------------------------------------------------------

struct CasoEmail {
    // UTF-8 bytes, decoded with fromUtf8 before the call, so the cedilla case reaches the rule as
    // the letter and not as two stray characters.
    const char* endereco;
    bool valido;
};

// Derives straight from the googletest base and not from ScreenTest, because the rule takes a text
// and gives a bool, with no window or database needed.
class ValidaEmailTest : public ::testing::TestWithParam<CasoEmail> {};

TEST_P(ValidaEmailTest, AcceptsOnlyAddressesOfTheModulesRules) {
    EXPECT_EQ(ValidaEmail(QString::fromUtf8(GetParam().endereco)), GetParam().valido)
        << GetParam().endereco;
}

// The first two cases fix the length limit: 8 characters pass and 7 do not. Each refused address
// breaks one rule and is otherwise well formed, so a failure points at that rule. No name
// generator is given, so googletest names the cases by position, and one inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Enderecos, ValidaEmailTest,
    ::testing::Values(CasoEmail{"a@bc.com", true},             // 8 characters
                      CasoEmail{"a@b.com", false},             // 7
                      CasoEmail{"ab@cd.com", true},            // 9
                      CasoEmail{"ana@b..com", true},           // double period away from the @
                      CasoEmail{"ana.@korva.com", false},      // period before the @
                      CasoEmail{"ana@.korva.com", false},      // period after the @
                      CasoEmail{".ana@korva.com", false},      // starts with a period
                      CasoEmail{"ana@korva.com.", false},      // ends with a period
                      CasoEmail{"ana@b@korva.com", false},     // two at signs
                      CasoEmail{"anakorva.com.br", false},     // none
                      CasoEmail{"ana@korvacombr", false},      // no period
                      CasoEmail{"conceição@korva.com", false}, // c with cedilla
                      CasoEmail{"ana<x>@korva.com", false},
                      CasoEmail{"ana@korva.com\nBcc: x@y.com", false}, // a line break
                      CasoEmail{"ana@korva.com\tx", false}));

// A unit is left only when the amount exceeds 1024 of it, so 1024 stays in bytes and 1025 becomes
// Kb. Decimals use a comma and are dropped when they round to zero: 1025 / 1024 is 1.00098 and
// reads "1 Kb", 1536 / 1024 reads "1,5 Kb", and 5 Mb plus 52429 bytes is 5.05 Mb.
TEST(NotificacaoRules, SizesBelongToTheLowerUnitAtTheBoundary) {
    const std::pair<qint64, const char*> casos[] = {
        {0, "0 bytes"},
        {1024, "1024 bytes"},
        {1025, "1 Kb"},
        {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},
        {1048577, "1 Mb"},
        {5 * 1048576 + 52429, "5,05 Mb"},
        {1073741824LL * 3, "3 Gb"},
    };
    for (const auto& [bytes, texto] : casos)
        EXPECT_EQ(FormataTamanho(bytes).toStdString(), texto) << bytes;
}

TEST(NotificacaoRules, VariablesAreReplacedIgnoringCaseInTheirOrder) {
    TEntidade e(1014);
    e.adicionarTag("<NOME_VENDEDOR>", "SÉRGIO");
    // The value itself contains the first variable's name. The expected text still shows it in the
    // link, which proves that inserted values are not searched again for variables already
    // handled.
    e.adicionarTag("<LINK_COTACAO>", "https://portal/c/<NOME_VENDEDOR>");
    // A null value counts as empty text: the variable disappears from the message and the space
    // before it stays, hence the " ." at the end of the expected text.
    e.adicionarTag("<VAZIO>", QVariant());
    EXPECT_EQ(
        SubstituiVariavelMensagem(e.ListaTags, "Prezado <nome_vendedor>, <LINK_COTACAO> <Vazio>.")
            .toStdString(),
        // a value written earlier is not replaced again by a later variable
        "Prezado SÉRGIO, https://portal/c/<NOME_VENDEDOR> .");
}

TEST(NotificacaoRules, RecipientTextsAreSplitAndHeaderTextsKeptOnOneLine) {
    EXPECT_EQ(partesEmail("a@korva.com; b@korva.com;"),
              (QStringList{"a@korva.com", "b@korva.com", ""})); // a trailing ; is an empty part
    // Spaces and line breaks around each address go, while the semicolon between them stays as the
    // separator.
    EXPECT_EQ(destinatarioNormalizado(" a@korva.com ;\r\nb@korva.com"), "a@korva.com;b@korva.com");
    // The CR and LF pair becomes one space, and so do the Unicode line separator and the tab. A
    // break left in a subject would let the text after it, here "Bcc:", be read as a header of its
    // own.
    EXPECT_EQ(linhaUnica("Cotação\r\nBcc: x@y.com\u2028fim\t!"), "Cotação Bcc: x@y.com fim !");
}

// --- the window -----------------------------------------------------------------------------

class NotifyTest : public ScreenTest {
protected:
    // The base prepares the session first. A failed ASSERT inside it returns from the base's SetUp
    // alone, so the fatal state has to be checked here before a window is created on top of it.
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        w = createForm<TF_Notify>();
        ASSERT_TRUE(pasta.isValid());
        // Highest notification id before the test, or 0 when the table is empty. fila() looks
        // above this mark, so rows that were already there do not disturb the counts.
        ultima_ = scalar("select coalesce(max(id_notificacao), 0) from korva.notificacao");
    }

    // Turns a supplier code into the id of its entity, which is what the window and the queue work
    // with. The text from the database is converted to an int so that the value can be compared
    // with the ids in entidadesNotificadas().
    QVariant entidade(int fornecedor) {
        return scalar(QStringLiteral("select id_entidade from korva_mat.fornecedor where "
                                     "codigo_fornecedor = %1")
                          .arg(fornecedor))
            .toInt();
    }
    std::shared_ptr<TEntidade> destinatario(int fornecedor) {
        auto e = std::make_shared<TEntidade>(entidade(fornecedor));
        e->adicionarTag("<NOME_VENDEDOR>", QStringLiteral("Vendedor %1").arg(fornecedor));
        // Left empty on purpose: the send test finds the attachment names in its place in the
        // queued message, so the window supplies the value from its own attachments.
        e->adicionarTag("<LISTA_ANEXO>", "");
        return e;
    }
    // Writes a file into the test's own folder and returns its path. The QFile closes when the
    // function returns, so the content is on disk before a caller attaches it.
    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Attaches a file for all the recipients by passing 0 as the entity. A test that wants the
    // file for one recipient passes that entity's id to adicionarAnexo instead.
    void anexa(const QString& caminho) {
        TAnexo a;
        a.caminhoArquivo = caminho;
        a.nomeArquivo = QFileInfo(caminho).fileName();
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        EXPECT_TRUE(w->adicionarAnexo(a, 0));
    }
    // Shows the window and runs `passos` while it is open; closes it afterwards unless the steps
    // did.
    void mostra(const std::function<void()>& passos) {
        // The steps are registered before exec() because exec() blocks until the window closes.
        // They run while it is open, and the closing click afterwards is what lets exec() return
        // when the steps left the window visible, for example after a refused send.
        modal.then([&](QWidget*) {
            passos();
            if (w->isVisible())
                w->B_Sair->click();
        });
        w->exec();
    }
    // A value over the notifications this test queued.
    std::string fila(const QString& sql) {
        // The expression goes into the select list, so it should aggregate to a single value, as
        // count(*) does. Both arguments are filled in one arg() call, so a percent sign inside the
        // expression is not taken for the second placeholder.
        return scalar(QStringLiteral("select %1 from korva.notificacao n where n.id_notificacao "
                                     "> %2")
                          .arg(sql, ultima_))
            .toStdString();
    }

    TF_Notify* w = nullptr;
    // Holds the attachments on disk and is deleted with the fixture, so files must be read before
    // the test ends.
    QTemporaryDir pasta;
    // Kept as text because it is pasted into SQL.
    QString ultima_;
};

// Follows a complete send: recipients, then attachments and texts with variables, then the click,
// and last the rows found in the two tables. Variables are replaced separately for each recipient,
// so the two subjects differ.
TEST_F(NotifyTest, QueuesOneNotificationPerRecipientWithItsAttachments) {
    const QString pdf = arquivo("COTACAO.PDF", QByteArray("%PDF-1.4 cotacao"));
    const QString txt = arquivo("Condições.txt", QByteArray("entrega em 10 dias"));
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1007), destinatario(1019)},
                             true, 1, 2);
    anexa(pdf);
    anexa(txt);
    w->edtAssunto->setText("Cotação <NOME_VENDEDOR>");
    w->meMensagens->setPlainText("Prezado <NOME_VENDEDOR>,\nsegue: <LISTA_ANEXO>.");
    // The purchasing addresses of each supplier (1007 has two), and the default sender first.
    EXPECT_EQ(w->qryDestinatario->recordCount(), 2);
    // Row 0 is supplier 1007. Its two addresses share a single EMAIL field, so counting the at
    // signs counts the addresses.
    EXPECT_EQ(w->qryDestinatario->rowValue(0, w->qryDestinatario->fieldByName("EMAIL")->index())
                  .toString()
                  .count('@'),
              2);
    EXPECT_EQ(w->cmbRemetente->currentText(), "compras@korvaalimentos.com.br");
    mostra([&] {
        EXPECT_EQ(w->lvAnexos->topLevelItemCount(), 2);
        screenshot(w, "notification_window");
        // The answers are queued before the click because the question and the final notice both
        // appear while click() is still running. They are used in order: Yes to the question, Ok
        // to the notice.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
        // A send without failures closes the window by itself, so mostra() has nothing left to
        // close.
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(ui->messageTexts().join("|").toStdString(),
              "Deseja Enviar as Notificações?|Notificações Geradas com Sucesso!");
    EXPECT_EQ(w->entidadesNotificadas(), (QVariantList{entidade(1007), entidade(1019)}));
    EXPECT_EQ(fila("count(*)"), "2");
    // Joins each row's columns into one text to compare them in one go. The rows are sorted by
    // chave, so the expected text depends on the entity of 1007 sorting before that of 1019.
    EXPECT_EQ(fila("string_agg(assunto || '|' || mensagem || '|' || enviado || '|' || tabela || "
                   "'|' || chave || '|' || remetente, ';' order by chave)"),
              QStringLiteral("Cotação Vendedor 1007|Prezado Vendedor 1007,\nsegue: COTACAO.PDF; "
                             "Condições.txt.|0|KORVA_MAT.PROCESSO_COMPRA|%1|"
                             "compras@korvaalimentos.com.br;"
                             "Cotação Vendedor 1019|Prezado Vendedor 1019,\nsegue: COTACAO.PDF; "
                             "Condições.txt.|0|KORVA_MAT.PROCESSO_COMPRA|%2|"
                             "compras@korvaalimentos.com.br")
                  .arg(entidade(1007).toString(), entidade(1019).toString())
                  .toStdString());
    // Reads the attachments of the first queued notification through its lowest id. The lengths
    // are those of the contents written above: "%PDF-1.4 cotacao" has 16 bytes and "entrega em 10
    // dias" has 18, so the file contents are stored and not just their names.
    EXPECT_EQ(fila("(select string_agg(a.nome_arquivo || ':' || length(a.anexo), ',' order by "
                   "a.id_notificacao_anexo) from korva.notificacao_anexo a where "
                   "a.id_notificacao = min(n.id_notificacao))"),
              "COTACAO.PDF:16,Condições.txt:18");
}

// Sends twice with the same second recipient at fault, first without an address and then with a
// malformed list. One bad recipient stops the whole send, so 1019 is not queued either.
TEST_F(NotifyTest, ARefusedRecipientQueuesNothingAndKeepsWhatWasTyped) {
    // Supplier 1033 has no purchasing address.
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1019), destinatario(1033)},
                             false, 1, 2);
    w->edtAssunto->setText("Convite");
    w->meMensagens->setPlainText("Texto");
    mostra([&] {
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->edtAssunto->text(), "Convite");
        // A trailing semicolon makes the list invalid.
        w->qryDestinatario->last();
        w->qryDestinatario->edit();
        // The address itself is well formed. The final semicolon adds an empty part, as
        // partesEmail() shows, and that is enough to refuse the list with the second message and
        // not the one for a missing address.
        w->qryDestinatario->fieldByName("EMAIL")->setAsString("compras@chapas.com.br;");
        w->qryDestinatario->post();
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
        EXPECT_TRUE(w->isVisible());
    });
    const QString nome = scalar("select nome from korva_ven.entidade where id_entidade = " +
                                entidade(1033).toString());
    // Each send shows a question and then a refusal, so the refusals are at positions 1 and 3. The
    // check is an ASSERT because reading past the end of the list would be undefined.
    ASSERT_GE(ui->messages.size(), 4u);
    EXPECT_EQ(ui->messages[1].text.toStdString(),
              QStringLiteral("É Necessário informar o Email para a "
                             "Entidade: %1 - %2!")
                  .arg(entidade(1033).toString(), nome)
                  .toStdString());
    EXPECT_EQ(ui->messages[3].text.toStdString(),
              QStringLiteral("Email Inválido para a Entidade: %1 - %2!")
                  .arg(entidade(1033).toString(), nome)
                  .toStdString());
    EXPECT_EQ(fila("count(*)"), "0");
    EXPECT_TRUE(w->entidadesNotificadas().isEmpty());
}

// Unlike a refused address, an error while a notification is being written affects that
// notification alone. The failing recipient comes first, so the test also shows that the loop goes
// on to the next one.
TEST_F(NotifyTest, ANotificationThatFailsIsRolledBackWholeAndTheOthersStillGo) {
    const QString some = arquivo("SOME.PDF", "x");
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1007), destinatario(1019)},
                             true, 1, 2);
    w->edtAssunto->setText("Assunto");
    w->meMensagens->setPlainText("Texto");
    // The attachment only for the first recipient, and gone before the send.
    TAnexo a;
    a.caminhoArquivo = some;
    a.nomeArquivo = "SOME.PDF";
    ASSERT_TRUE(w->adicionarAnexo(a, entidade(1007)));
    // Removed after adicionarAnexo accepted it, so the failure comes during the send and not when
    // the file is attached.
    QFile::remove(some);
    mostra([&] {
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
        EXPECT_TRUE(w->isVisible()); // no success: the window stays for the one that failed
        // Only the recipient that failed is still selected.
        const int sel = w->qryDestinatario->fieldByName("SELECIONADO")->index();
        // Row 0 is 1007, which failed, and row 1 is 1019, already queued and now unselected.
        // Another click on send would therefore not queue 1019 twice.
        EXPECT_EQ(w->qryDestinatario->rowValue(0, sel).toInt(), 1);
        EXPECT_EQ(w->qryDestinatario->rowValue(1, sel).toInt(), 0);
    });
    // The question and the error, with no success notice after them.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].kind, compras::ui::MessageKind::Error);
    EXPECT_TRUE(ui->messages[1].text.startsWith("Erro ao gerar Anexo Notificação. Erro: SOME.PDF"))
        << ui->messages[1].text.toStdString();
    EXPECT_EQ(w->entidadesNotificadas(), QVariantList{entidade(1019)});
    EXPECT_EQ(fila("string_agg(chave::text, ',')"), entidade(1019).toString().toStdString());
    // 1019 had no attachment, so a row here could come only from the notification of 1007 that was
    // rolled back.
    EXPECT_EQ(
        scalar("select count(*) from korva.notificacao_anexo where id_notificacao > " + ultima_),
        "0");
}

// Names are compared without case and without their folder: COTACAO.PDF and cotacao.pdf are
// different files in different folders, yet the second is turned away with a warning.
TEST_F(NotifyTest, AttachmentsAreListedOncePerName) {
    const QString pdf = arquivo("COTACAO.PDF", "1");
    QTemporaryDir outra;
    const QString mesmoNome = QDir(outra.path()).filePath("cotacao.pdf");
    QFile f(mesmoNome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1007)}, true, 1, 2);
    mostra([&] {
        ui->answerFile(pdf);
        w->btnAnexarArquivo->click();
        // The second choice needs an Ok as well, for the warning that follows the file dialog.
        ui->answerFile(mesmoNome).answer(compras::ui::Ok);
        w->btnAnexarArquivo->click();
        EXPECT_EQ(w->lvAnexos->topLevelItemCount(), 1);
        EXPECT_EQ(w->lvAnexos->topLevelItem(0)->text(1), "1 bytes");
        // The remove button works on the current item, so one has to be chosen first.
        w->lvAnexos->setCurrentItem(w->lvAnexos->topLevelItem(0));
        w->btnRemoverAnexo->click();
        EXPECT_EQ(w->lvAnexos->topLevelItemCount(), 0);
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              "ATENÇÃO: O Arquivo \" cotacao.pdf\" já foi anexado. Por favor verifique.");
    // The list behind the tree is emptied too, not just the rows on screen.
    EXPECT_TRUE(w->listaAnexos.empty());
}

TEST_F(NotifyTest, TypedAddressesJoinTheEntityOnceWhateverTheirCase) {
    const QVariant id = entidade(1019);
    const QString registrado =
        scalar("select email from korva_ven.entidade_email where tipo_mail = 'CP' and "
               "id_entidade = " +
               id.toString());
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1019)}, false, 1, 2);
    w->edtAssunto->setText("Assunto");
    w->meMensagens->setPlainText("Texto");
    mostra([&] {
        w->qryDestinatario->edit();
        w->qryDestinatario->fieldByName("EMAIL")->setAsString(registrado.toUpper() +
                                                              ";Novo.Contato@Mecapar.com.br");
        w->qryDestinatario->post();
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
    });
    EXPECT_EQ(scalar("select string_agg(email, ',' order by id_entidade_email) from "
                     "korva_ven.entidade_email where tipo_mail = 'CP' and id_entidade = " +
                     id.toString()),
              registrado + ",novo.contato@mecapar.com.br");
}

TEST_F(NotifyTest, SelectionButtonsAndNoSelection) {
    w->gerenciarNotificacoes("KORVA_MAT.PROCESSO_COMPRA", {destinatario(1007), destinatario(1019)},
                             false, 1, 2);
    mostra([&] {
        const int sel = w->qryDestinatario->fieldByName("SELECIONADO")->index();
        // One digit per row in row order, so "01" means that just the second recipient is
        // selected.
        auto marcados = [&] {
            return QString::number(w->qryDestinatario->rowValue(0, sel).toInt()) +
                   QString::number(w->qryDestinatario->rowValue(1, sel).toInt());
        };
        w->b_DesmarcarTodos->click();
        EXPECT_EQ(marcados(), "00");
        w->qryDestinatario->first();
        w->qryDestinatario->edit();
        w->qryDestinatario->fieldByName("SELECIONADO")->setAsInteger(1);
        w->qryDestinatario->post();
        // Row 0 was marked by hand, which makes "10", so inverting must give "01". Starting from
        // equal flags would not tell inverting from selecting or clearing everything.
        w->b_InverterSelecao->click();
        EXPECT_EQ(marcados(), "01");
        w->b_DesmarcarTodos->click();
        // The confirmation comes before the selection is checked, so a send with nobody selected
        // still needs a Yes, and its refusal is the message at position 1.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->btnEnviar->click();
        EXPECT_TRUE(w->isVisible());
        w->b_SelecionarTodos->click();
        EXPECT_EQ(marcados(), "11");
    });
    EXPECT_EQ(ui->messages[1].text.toStdString(),
              "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
}

} // namespace
