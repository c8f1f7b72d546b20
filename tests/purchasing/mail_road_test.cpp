// The whole road with the real services of scripts/services on the test's database: what the
// buyer sends from the workspace and from the order window is queued, delivered by the
// notification sender to the local mail server and read back from its Maildir with the
// attachments; through a web invitation's link the supplier types a price on the portal's page and
// the buyer sees it in the workspace.

#include "framework/U_Notify.h"
#include "order_support.h"
#include "servicos_support.h"
#include "support/printout.h"
#include "workspace_support.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace testing_support;
using compras::framework::TF_Notify;

namespace {

constexpr int kRolamentos = 2; // 1019 and 1020 on the web; company 1 uses the portal
constexpr int kLimpeza = 3;    // 1025 on "E-Mail"
constexpr int kAprovado = 7;   // orders of 1003 and 1007, approved in SetUp

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the services share in every test here: started on the test's database after the
// fixture's session exists, stopped before the database is dropped.
template <class Base> class ComServicos : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        ultima_ = this->scalar("select coalesce(max(id_notificacao), 0) from korva.notificacao");
        servicos_ = std::make_unique<ServicosLocais>();
        ASSERT_TRUE(servicos_->ativos());
    }
    void TearDown() override {
        servicos_.reset();
        Base::TearDown();
    }
    // The notifications this test queued, in order.
    QStringList novas() {
        return this
            ->scalar(QStringLiteral("select string_agg(id_notificacao::text, ' ' order by "
                                    "id_notificacao) from korva.notificacao where "
                                    "id_notificacao > %1")
                         .arg(ultima_))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Waits until the sender marked every notification of this test sent.
    bool entregues() {
        return ServicosLocais::espera([this] {
            return this->scalar(QStringLiteral("select count(*) from korva.notificacao where "
                                               "id_notificacao > %1 and enviado = 0")
                                    .arg(ultima_)) == QLatin1String("0");
        });
    }
    QString ultima_;
    std::unique_ptr<ServicosLocais> servicos_;
};

// Answers the notification window the next click opens: `passos` run in it, then it sends.
void enviaNaNotificacao(ModalSteps& modal, ScriptedUi* ui,
                        const std::function<void(TF_Notify*)>& passos) {
    modal.then([passos, ui](QWidget* janela) {
        auto* n = qobject_cast<TF_Notify*>(janela);
        ASSERT_NE(n, nullptr) << janela->metaObject()->className();
        passos(n);
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        n->btnEnviar->click();
    });
}

using RoadOrderTest = ComServicos<OrdemFixture>;
using RoadInvitationTest = ComServicos<WorkspaceTest>;

TEST_F(RoadOrderTest, AnOrderMailedFromTheWindowArrivesWithItsPdfAndTheRequestsFile) {
    TestDatabase::instance().exec(
        QStringLiteral("select korva_mat.aprovar_ordens_processo(2026, %1, 'S')").arg(kAprovado));
    // A drawing of the request, meant for the supplier of its material.
    TestDatabase::instance().exec(
        "insert into korva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, "
        "ano_solicitacao, numero_solicitacao, nome_arquivo, anexo, enviar_fornecedor) select "
        "nextval('korva_mat.sq_solicitacao_compra_anexos'), s.ano_solicitacao, "
        "s.numero_solicitacao, 'desenho tanque.txt', convert_to('Desenho: tanque de 500 l', "
        "'UTF8'), 1 from korva_mat.solicitacao_compra s where s.ano_processo = 2026 and "
        "s.numero_processo = 7 and s.codigo_material = (select min(i.codigo_material) from "
        "korva_mat.item_compra i join korva_mat.ordem_compra o using (ano_ordem_compra, "
        "numero_ordem_compra) where o.ano_processo = 2026 and o.numero_processo = 7 and "
        "o.codigo_fornecedor = 1003) limit 1");
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "E-Mail");
        define(w, 1007, "E-Mail", 0);
        ui->answer(compras::ui::Yes);
        w->b_Enviar->click();
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    const QStringList ids = novas();
    ASSERT_EQ(ids.size(), 1);
    ASSERT_TRUE(entregues()) << "the order's mail was not delivered";

    const QList<MensagemRecebida> recebidas = servicos_->mensagensDa(ids[0]);
    ASSERT_EQ(recebidas.size(), 1); // exactly once
    const MensagemRecebida& m = recebidas[0];
    const QString numero = ordem(kAprovado, 1003, "ano_ordem_compra || '/' || numero_ordem_compra");
    EXPECT_EQ(m.remetente, "compras@korvaalimentos.com.br");
    EXPECT_EQ(m.destinatarios, "vendas@usinasaojose.com.br");
    EXPECT_EQ(m.assunto, "Ordem de compra " + numero + " - KORVA ALIMENTOS S.A.");
    EXPECT_TRUE(m.texto.contains("ORDEM_COMPRA.PDF; desenho tanque.txt")) << m.texto.toStdString();
    ASSERT_EQ(m.anexos.size(), 2);
    EXPECT_EQ(m.anexos[0].nome, "ORDEM_COMPRA.PDF");
    EXPECT_EQ(m.anexos[0].tipo, "application/pdf");
    const QString pdf = print_testing::pdfText(m.anexos[0].caminho);
    EXPECT_TRUE(pdf.contains("Ordem de Compra Nº")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(numero));
    EXPECT_TRUE(pdf.contains("1003 - "));
    EXPECT_EQ(m.anexos[1].nome, "desenho tanque.txt");
    EXPECT_EQ(conteudo(m.anexos[1].caminho), "Desenho: tanque de 500 l");

    EXPECT_EQ(ordem(kAprovado, 1003, "enviada"), "1");
    EXPECT_EQ(ordem(kAprovado, 1007, "enviada"), "0");
    EXPECT_EQ(lista->Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(),
              "Aguardando Recebimento");
}

TEST_F(RoadInvitationTest, AProposalMailedAsPdfArrivesWithItsListedAttachment) {
    abre(kLimpeza, [&] {
        PainelFornecedor* p = painel(3);
        ASSERT_EQ(p->ComboProposta->currentText(), "E-Mail");
        ASSERT_EQ(p->cmbFormatoAnexo->currentText(), "PDF");
        enviaNaNotificacao(modal, ui, [](TF_Notify* n) {
            n->meMensagens->setPlainText("Segue em anexo <LISTA_ANEXO> do processo "
                                         "<NUMERO_PROCESSO>.");
        });
        p->btnEnviarProposta->click();
        EXPECT_TRUE(modal.done());
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    const QStringList ids = novas();
    ASSERT_EQ(ids.size(), 1);
    ASSERT_TRUE(entregues()) << "the proposal's mail was not delivered";
    const QList<MensagemRecebida> recebidas = servicos_->mensagensDa(ids[0]);
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_EQ(recebidas[0].assunto, "Convite para cotação on-line - Processo 2026/3");
    EXPECT_EQ(recebidas[0].texto.trimmed(), "Segue em anexo COTACAO.PDF do processo 2026/3.");
    ASSERT_EQ(recebidas[0].anexos.size(), 1);
    EXPECT_EQ(recebidas[0].anexos[0].nome, "COTACAO.PDF");
    const QString pdf = print_testing::pdfText(recebidas[0].anexos[0].caminho);
    EXPECT_TRUE(pdf.contains("Solicitamos proposta para fornecimento de materiais abaixo "
                             "relacionados."))
        << pdf.toStdString();
}

TEST_F(RoadInvitationTest, AWebInvitationsLinkLetsTheSupplierTypeAPriceTheBuyerSees) {
    abre(kRolamentos, [&] {
        PainelFornecedor* p = painel(2);
        ASSERT_EQ(p->ComboProposta->currentText(), "Web");
        enviaNaNotificacao(modal, ui,
                           [](TF_Notify* n) { EXPECT_EQ(n->lvAnexos->topLevelItemCount(), 0); });
        p->btnEnviarProposta->click();
        EXPECT_TRUE(modal.done());
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    const QStringList ids = novas();
    ASSERT_EQ(ids.size(), 1);
    ASSERT_TRUE(entregues()) << "the invitation was not delivered";
    const QList<MensagemRecebida> recebidas = servicos_->mensagensDa(ids[0]);
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_TRUE(recebidas[0].anexos.isEmpty());

    // The link in the text: the portal of scripts/services and a token of the link service.
    const QRegularExpression padrao(
        QStringLiteral("http://127\\.0\\.0\\.1:%1/cotacao/[A-Za-z0-9_-]{43}")
            .arg(servicos_->porta(QStringLiteral("portal"))));
    const QRegularExpressionMatch achado = padrao.match(recebidas[0].texto);
    ASSERT_TRUE(achado.hasMatch()) << recebidas[0].texto.toStdString();

    // The supplier opens it: its own quotation, open for typing.
    const QUrl link(achado.captured(0));
    QNetworkAccessManager rede; // keeps the page's cookie for the post, as a browser does
    const auto espera = [](QNetworkReply* r) {
        QEventLoop laco;
        QObject::connect(r, &QNetworkReply::finished, &laco, &QEventLoop::quit);
        if (!r->isFinished())
            laco.exec();
        r->deleteLater();
        return std::make_pair(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              QString::fromUtf8(r->readAll()));
    };
    QNetworkRequest pedido(link);
    pedido.setTransferTimeout(10000);
    const auto [status, pagina] = espera(rede.get(pedido));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(pagina.contains("<dd id=\"fornecedor\">")) << pagina.toStdString();
    const QString csrf =
        QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([A-Za-z0-9_-]+)\""))
            .match(pagina)
            .captured(1);
    const QString codigo =
        QRegularExpression(QStringLiteral("name=\"preco_(\\d+)\"")).match(pagina).captured(1);
    ASSERT_FALSE(csrf.isEmpty()) << pagina.toStdString();
    ASSERT_FALSE(codigo.isEmpty()) << pagina.toStdString();

    // It types a price and closes its typing.
    QNetworkRequest post(link);
    post.setTransferTimeout(10000);
    post.setHeader(QNetworkRequest::ContentTypeHeader,
                   QStringLiteral("application/x-www-form-urlencoded"));
    post.setRawHeader("Origin", link.adjusted(QUrl::RemovePath).toString().toLatin1());
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    const QByteArray campos =
        "csrf=" + csrf.toLatin1() + "&acao=encerrar&preco_" + codigo.toLatin1() + "=12%2C50";
    EXPECT_EQ(espera(rede.post(post, campos)).first, 303);

    // The buyer sees the price in the supplier's column, the supplier's typing closed, and the
    // change history naming the portal's account.
    abre(kRolamentos, [&] {
        material(codigo.toInt());
        EXPECT_EQ(campo("VALOR_UNITARIO_2")->asFloat(), 12.5);
    });
    EXPECT_EQ(linha(kRolamentos, 2, codigo.toInt(), "valor_unitario = 12.5"), "t");
    EXPECT_EQ(colunaFornecedor(kRolamentos, 2, "encerrada_web"), "1");
    EXPECT_EQ(
        scalar(QStringLiteral("select string_agg(distinct l.usuario, ',') from "
                              "korva_mat.cotacao_compra_material_log l join "
                              "korva_mat.cotacao_compra_material m using "
                              "(id_cotacao_compra_material) where m.codigo_material = %1 "
                              "and m.id_cotacao_compra_fornecedor = %2 and "
                              "l.data_alteracao >= current_date")
                   .arg(codigo, colunaFornecedor(kRolamentos, 2, "id_cotacao_compra_fornecedor"))),
        "KORVA_WEB");
}

} // namespace
