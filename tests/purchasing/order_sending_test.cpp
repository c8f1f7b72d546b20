// Sending the approved orders of a process: mailed orders queued with their PDF and the request
// files meant for the supplier and marked sent in the same transaction; printed ones in the
// preview, which marks them; the refusals (no purchasing address, files over the limit, a queue
// that fails) leave the order unsent.

#include "framework/U_Preview.h"
#include "framework/report/viewer.h"
#include "order_support.h"
#include "purchasing/EnvioOrdemCompra.h"
#include "purchasing/RelatorioOrdemCompra.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::purchasing::TF_CotacaoCompraEnviarOrdemCompra;

namespace {

// These two are process numbers of the year 2026, which the SQL of the fixture below pairs with
// them.
constexpr int kAprovado = 7; // AÇÚCARES: orders of 1003 and 1007, approved in SetUp
constexpr int kComAco = 16;  // company 2, six suppliers, 1033 without purchasing address

// --- rules --------------------------------------------------------------------------------------

TEST(EnvioOrdemCompraRules, MasksLabelsTermsAndLimits) {
    using namespace compras::purchasing;
    // The mask has 14 digit places. Fourteen digits fill it, and a value that already carries the
    // punctuation comes back unchanged, not punctuated twice. The third value has only nine
    // digits, so the mask is not applied and just the digits are returned, without the hyphen.
    EXPECT_EQ(aplicaMascara("99.999.999/9999-99", "12345678000190"), "12.345.678/0001-90");
    EXPECT_EQ(aplicaMascara("99.999.999/9999-99", "12.345.678/0001-90"), "12.345.678/0001-90");
    EXPECT_EQ(aplicaMascara("99.999.999/9999-99", "80012345-6"), "800123456"); // a RUC
    // The currency name matches in spite of surrounding spaces and lower case. REAL gets the label
    // with no currency in it.
    EXPECT_EQ(rotuloTotalMoeda(" dolar "), "Total USD:");
    EXPECT_EQ(rotuloTotalMoeda("GUARANI"), "Total GS:");
    EXPECT_EQ(rotuloTotalMoeda("REAL"), "Total:");
    // The three dates differ, so each expected result tells which argument was chosen. Code "A"
    // takes the approval date only when the flag is true and otherwise falls back to the issue
    // date; "V" takes today; "E" keeps the issue date even with the flag true.
    const QDate emissao(2026, 3, 2), aprovacao(2026, 3, 5), hoje(2026, 3, 9);
    EXPECT_EQ(dataBasePrazoEntrega("A", true, aprovacao, hoje, emissao), aprovacao);
    EXPECT_EQ(dataBasePrazoEntrega("A", false, aprovacao, hoje, emissao), emissao);
    EXPECT_EQ(dataBasePrazoEntrega("V", true, aprovacao, hoje, emissao), hoje);
    EXPECT_EQ(dataBasePrazoEntrega("E", true, aprovacao, hoje, emissao), emissao);
    // The days are added to the base date: 2 March plus 10 days is 12 March, printed as
    // day/month/year.
    EXPECT_EQ(textoPrazoEntrega(10, emissao), "10 Dia(s) (12/03/2026)");
    // The limit is in units of 1 048 576 bytes and is inclusive: 5 242 880 bytes still fit in 5,
    // one byte more does not.
    EXPECT_TRUE(cabeNoEmail(5 * 1048576, 5));
    EXPECT_FALSE(cabeNoEmail(5 * 1048576 + 1, 5));
    // The key is the year followed by the order number without padding, 2026 and 15 giving 202615.
    // anexoGravado builds the same value in SQL to find the notification of an order.
    EXPECT_EQ(chaveOrdemCompra(2026, 15), 202615);
}

// --- the window ---------------------------------------------------------------------------------

class OrderSendingTest : public OrdemFixture {
protected:
    // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
    // tested here before the session is used.
    void SetUp() override {
        OrdemFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The highest notification id before the test acts is the mark that separates its own
        // notifications from those already in the database. On an empty table the mark is 0, so
        // that the comparison with it still works.
        ultima_ = scalar("select coalesce(max(id_notificacao), 0) from korva.notificacao");
        TestDatabase::instance().exec(
            QStringLiteral("select korva_mat.aprovar_ordens_processo(2026, %1, 'S')")
                .arg(kAprovado));
    }
    // A value over the notifications this test queued.
    QString fila(const QString& sql) {
        // The text is pasted in as the whole select list, so it has to yield one row, by an
        // aggregate such as count(*). A subquery may use min(n.id_notificacao) or
        // max(n.id_notificacao): as n belongs to the outer query, the aggregate runs over this
        // test's notifications and picks the first or last queued. The two-argument arg() replaces
        // both places in one pass, so a percent sign in the text is left alone.
        return scalar(QStringLiteral("select %1 from korva.notificacao n where n.id_notificacao "
                                     "> %2")
                          .arg(sql, ultima_));
    }
    // The attachment of the test's notification to that order, written into a file.
    QString anexoGravado(int numero, int fornecedor, const QString& nome) {
        // The bytes travel as base64 because the result is read as text. The notification is found
        // by its key, the year and number of the supplier's order joined together, which tells
        // apart two mails whose attachments have the same name.
        QString base64 = scalar(
            QStringLiteral("select encode(a.anexo, 'base64') from korva.notificacao_anexo a join "
                           "korva.notificacao n using (id_notificacao) where n.id_notificacao > "
                           "%1 and a.nome_arquivo = '%2' and n.chave = (select (o.ano_ordem_compra "
                           "|| '' || o.numero_ordem_compra)::numeric from korva_mat.ordem_compra o "
                           "where o.ano_processo = 2026 and o.numero_processo = %3 and "
                           "o.codigo_fornecedor = %4)")
                .arg(ultima_, nome)
                .arg(numero)
                .arg(fornecedor));
        // The supplier's code goes before the name because every mailed order has an attachment
        // called ORDEM_COMPRA.PDF; without it a second one would overwrite the first.
        const QString caminho = pasta_.filePath(QStringLiteral("%1-%2").arg(fornecedor).arg(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // PostgreSQL breaks its base64 output into lines, so the line ends are taken out before
        // decoding.
        f.write(QByteArray::fromBase64(base64.remove('\n').toLatin1()));
        // The file is flushed and closed when f goes out of scope here, so the caller can open the
        // path at once.
        return caminho;
    }
    // A file of a request of the process whose material the supplier's order buys.
    void anexaSolicitacao(int numero, int fornecedor, const QString& nome, int bytes,
                          int enviar = 1) {
        // The request is chosen by the lowest material code in the supplier's order, which ties
        // the file to an item that order really buys; limit 1 attaches it to a single request. The
        // content is the letter x repeated, one byte each in UTF-8, so the file has exactly the
        // size asked for and can be placed right on a limit. If no request matches, nothing is
        // inserted.
        TestDatabase::instance().exec(
            QStringLiteral(
                "insert into korva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, "
                "ano_solicitacao, numero_solicitacao, nome_arquivo, anexo, enviar_fornecedor) "
                "select nextval('korva_mat.sq_solicitacao_compra_anexos'), s.ano_solicitacao, "
                "s.numero_solicitacao, '%3', convert_to(repeat('x', %4), 'UTF8'), %5 from "
                "korva_mat.solicitacao_compra s where s.ano_processo = 2026 and "
                "s.numero_processo = %1 and s.codigo_material = (select min(i.codigo_material) "
                "from korva_mat.item_compra i join korva_mat.ordem_compra o using "
                "(ano_ordem_compra, numero_ordem_compra) where o.ano_processo = 2026 and "
                "o.numero_processo = %1 and o.codigo_fornecedor = %2) limit 1")
                .arg(numero)
                .arg(fornecedor)
                .arg(nome)
                .arg(bytes)
                .arg(enviar));
    }
    void envia(TF_CotacaoCompraEnviarOrdemCompra* w, bool confirma = true) {
        // The answer is queued first because the question is asked while click() is still running.
        ui->answer(confirma ? compras::ui::Yes : compras::ui::No);
        w->b_Enviar->click();
    }

    // Kept as text because it is only ever put into SQL.
    QString ultima_;
    // The folder and the attachments written into it are deleted together with the fixture.
    QTemporaryDir pasta_;
};

// Both ways of sending used here end in a queued mail. The test follows each order from the window
// to its mark, its recipients, its attachments and the text of its PDF.
TEST_F(OrderSendingTest, MailedOrdersAreQueuedWithTheirPdfAndTheSuppliersFilesAndMarkedSent) {
    anexaSolicitacao(kAprovado, 1003, "desenho_tanque.txt", 300);
    anexaSolicitacao(kAprovado, 1003, "custos_internos.txt", 20, 0); // not for suppliers
    anexaSolicitacao(kAprovado, 1007, "../../etc/laudo.txt", 40);    // a name with folders
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        ASSERT_EQ(w->Q_Fornecedor->recordCount(), 2);
        EXPECT_EQ(w->cmbRemetente->currentText(), "compras@korvaalimentos.com.br");
        define(w, 1003, "E-Mail");
        // "Web" is expected to queue a mail with the PDF just as "E-Mail" does; only "Impresso"
        // goes to the preview.
        define(w, 1007, "Web");
        screenshot(w, "order_window");
        envia(w); // no printed order: no preview
    });
    // The confirmation is the only message, so no supplier was refused and no file was left out.
    EXPECT_EQ(ui->messageTexts().join("|").toStdString(),
              "Deseja enviar o E-Mail para todos os fornecedores selecionados ?");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    // The mark and the sending date are checked together: the comparison with current_date is
    // joined as the word true, hence "1 true".
    for (int fornecedor : {1003, 1007}) {
        EXPECT_EQ(ordem(kAprovado, fornecedor, "enviada || ' ' || (data_envio = current_date)"),
                  "1 true")
            << fornecedor;
    }
    // Ordering by the key puts the order of 1003 first. The semicolon has two roles in the
    // expected text: it separates the two notifications, and inside the second it separates the
    // two addresses of supplier 1007.
    EXPECT_EQ(
        fila("string_agg(tabela || '|' || destinatario || '|' || assunto, ';' order by "
             "chave)")
            .toStdString(),
        "KORVA_MAT.ORDEM_COMPRA|vendas@usinasaojose.com.br|Ordem de compra " +
            ordem(kAprovado, 1003, "ano_ordem_compra || '/' || numero_ordem_compra").toStdString() +
            " - KORVA ALIMENTOS S.A.;KORVA_MAT.ORDEM_COMPRA|vendas@insumossul.com.br;"
            "gustavo.vendas@insumossul.com.br|Ordem de compra " +
            ordem(kAprovado, 1007, "ano_ordem_compra || '/' || numero_ordem_compra").toStdString() +
            " - KORVA ALIMENTOS S.A.");
    // Each mail carries its order and only the files of its own items meant for suppliers.
    EXPECT_EQ(fila("(select string_agg(a.nome_arquivo, ',' order by a.id_notificacao_anexo) from "
                   "korva.notificacao_anexo a where a.id_notificacao = min(n.id_notificacao))")
                  .toStdString(),
              "ORDEM_COMPRA.PDF,desenho_tanque.txt");
    // The highest id is the mail of 1007, queued second. Its file was stored as
    // "../../etc/laudo.txt" and has to arrive as the bare name, without the folders.
    EXPECT_EQ(fila("(select string_agg(a.nome_arquivo, ',' order by a.id_notificacao_anexo) from "
                   "korva.notificacao_anexo a where a.id_notificacao = max(n.id_notificacao))")
                  .toStdString(),
              "ORDEM_COMPRA.PDF,laudo.txt");
    // The first section() drops everything up to "Arquivos: " and the second cuts at the end of
    // that line, leaving the list of files as the supplier reads it. It has to agree with the
    // attachments checked above.
    EXPECT_EQ(fila("(select mensagem from korva.notificacao where id_notificacao = "
                   "min(n.id_notificacao))")
                  .section("Arquivos: ", 1)
                  .section('\n', 0, 0)
                  .toStdString(),
              "ORDEM_COMPRA.PDF; desenho_tanque.txt.");
    // The PDF is read back from the stored attachment, so this checks what is really queued and
    // not what the window had in memory.
    const QString texto = print_testing::pdfText(anexoGravado(kAprovado, 1003, "ORDEM_COMPRA.PDF"));
    EXPECT_TRUE(texto.contains("Ordem de Compra Nº")) << texto.toStdString();
    EXPECT_TRUE(
        texto.contains(ordem(kAprovado, 1003, "ano_ordem_compra || '/' || numero_ordem_compra")));
    EXPECT_TRUE(texto.contains("1003 - ")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("1007 - ")); // one order per mail
    EXPECT_TRUE(texto.contains("Faturar para:"));
    EXPECT_TRUE(texto.contains("Sub Total:"));
    // The list reads the process again: its orders are out, awaiting receipt.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(),
              "Aguardando Recebimento");
}

// One order goes to the preview and the other to the mail in a single sending, to show that
// neither takes the other's way while both end up marked.
TEST_F(OrderSendingTest, PrintedOrdersAreOnlyInThePreviewWhichMarksThemSent) {
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "Impresso");
        define(w, 1007, "E-Mail");
        // The step is registered before the click because the preview is modal: envia() does not
        // return until it has been closed.
        modal.then([&](QWidget* janela) {
            auto* preview = qobject_cast<compras::TF_Preview*>(janela);
            ASSERT_NE(preview, nullptr);
            // The report has to be generated before its document is asked for the texts.
            preview->ppViewer1->generate();
            const QStringList textos = preview->ppViewer1->document()->texts(0);
            EXPECT_TRUE(textos.join(' ').contains("1003 - ")) << textos.join(' ').toStdString();
            EXPECT_FALSE(textos.join(' ').contains("1007 - "));
            // The approved process's row shows the new status already while the preview is up.
            EXPECT_EQ(lista->Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(),
                      "Aguardando Recebimento");
            preview->close(); // not printed: the preview alone marks it
        });
        envia(w);
        // Without this check, a preview that never opened would let the test pass over every
        // expectation inside the step.
        EXPECT_TRUE(modal.done());
    });
    // The mark of 1003 comes from the preview and that of 1007 from its mail.
    EXPECT_EQ(ordem(kAprovado, 1003, "enviada"), "1");
    EXPECT_EQ(ordem(kAprovado, 1007, "enviada"), "1");
    EXPECT_EQ(fila("count(*)"), "1"); // the mailed one only
}

TEST_F(OrderSendingTest, ASupplierWithoutPurchasingAddressIsRefusedAndItsOrderNotMarked) {
    // 1033 wins one material, so that it has an order of its own.
    TestDatabase::instance().exec(
        "select korva_mat.pkg_cotacao_compra_material__mudar_vencedor(f.id_cotacao_compra, "
        "f.id_cotacao_compra_fornecedor, m.codigo_material, 'Prazo de entrega mais curto') from "
        "korva_mat.cotacao_compra_fornecedor f join korva_mat.cotacao_compra c using "
        "(id_cotacao_compra) join korva_mat.cotacao_compra_material m using "
        "(id_cotacao_compra_fornecedor) where c.numero_processo = 16 and f.codigo_fornecedor = "
        "1033 and m.valor_total > 0 order by m.codigo_material limit 1");
    // The approval follows the change of winner, so that the order of 1033 is among those
    // approved.
    aprovaOrdens(kComAco);
    // The number of orders depends on the test data, so the later checks are relative to it: all
    // but one are mailed.
    const int ordens = scalar("select count(*) from korva_mat.ordem_compra where ano_processo = "
                              "2026 and numero_processo = 16")
                           .toInt();
    // At least one other order is needed to show that the refusal of 1033 does not stop the rest.
    ASSERT_GT(ordens, 1);
    ASSERT_EQ(scalar("select count(*) from korva_mat.ordem_compra where numero_processo = 16 and "
                     "codigo_fornecedor = 1033"),
              "1");
    abreEnvio(kComAco, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        // setRecNo() counts from 1, so the loop runs up to and including recordCount();
        // rowValue(), used further down, counts from 0.
        for (int r = 1; r <= w->Q_Fornecedor->recordCount(); ++r) {
            w->Q_Fornecedor->setRecNo(r);
            define(w, w->Q_Fornecedor->fieldByName("CODIGO_FORNECEDOR")->asInteger(), "E-Mail");
        }
        // Yes confirms the sending and Ok closes the refusal of 1033.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->b_Enviar->click();
        // The refused order stays selected for another try.
        ASSERT_TRUE(w->Q_Fornecedor->locate("CODIGO_FORNECEDOR", 1033));
        EXPECT_EQ(w->Q_Fornecedor->fieldByName("ENVIAR_ORDEM")->asInteger(), 1);
    });
    const QString numero = ordem(kComAco, 1033, "ano_ordem_compra || '/' || numero_ordem_compra");
    // The first message is the confirmation, so exactly one supplier was refused.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text.toStdString(),
              "ATENÇÃO! O fornecedor 1033 - " +
                  scalar("select nome from korva_ven.entidade e join korva_mat.fornecedor f "
                         "using (id_entidade) where f.codigo_fornecedor = 1033")
                      .toStdString() +
                  " não possui e-mail de compras válido. A ordem de compra " +
                  numero.toStdString() + " não foi enviada.");
    EXPECT_EQ(ordem(kComAco, 1033, "enviada"), "0");
    // Each order except that of 1033 has its own notification, and the count of marked orders
    // below has to match it.
    EXPECT_EQ(fila("count(*)").toInt(), ordens - 1);
    EXPECT_EQ(scalar("select count(*) from korva_mat.ordem_compra where numero_processo = 16 and "
                     "enviada = 1"),
              QString::number(ordens - 1));
}

TEST_F(OrderSendingTest, FilesOverTheLimitAreListedAndTheMailStillGoes) {
    // 0,25 Mb: 262 144 bytes.
    TestDatabase::instance().exec("update korva.processo_notificacao set tamanho_maximo_anexo = "
                                  "0.25 where id_processo_notificacao = 2");
    // The limit is inclusive: 0.25 × 1 048 576 is 262 144, so the first file just fits and the
    // second is one byte too long.
    anexaSolicitacao(kAprovado, 1003, "no_limite.txt", 262144);
    anexaSolicitacao(kAprovado, 1003, "acima.txt", 262145);
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "E-Mail");
        // The last argument, 0, takes the supplier out of the selection, leaving one mail to
        // examine.
        define(w, 1007, "E-Mail", 0);
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->b_Enviar->click();
    });
    const QString solicitacao =
        scalar("select s.ano_solicitacao || '/' || s.numero_solicitacao from "
               "korva_mat.solicitacao_compra_anexos a join korva_mat.solicitacao_compra s using "
               "(ano_solicitacao, numero_solicitacao) where a.nome_arquivo = 'acima.txt'");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text.toStdString(),
              "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,25 Mb.\rOs Arquivos abaixo não "
              "serão anexados.\rArquivo: acima.txt Solicitação: " +
                  solicitacao.toStdString());
    // The PDF is left out of the list because its size is not fixed. The length of the other
    // attachment shows that the file at the limit was stored whole and that acima.txt is absent.
    EXPECT_EQ(fila("(select string_agg(a.nome_arquivo || ':' || length(a.anexo), ',' order by "
                   "a.id_notificacao_anexo) from korva.notificacao_anexo a where a.id_notificacao "
                   "= min(n.id_notificacao) and a.nome_arquivo <> 'ORDEM_COMPRA.PDF')")
                  .toStdString(),
              "no_limite.txt:262144");
    // A request file that is too large is dropped from the mail but does not hold back the order.
    EXPECT_EQ(ordem(kAprovado, 1003, "enviada"), "1");
    EXPECT_EQ(ordem(kAprovado, 1007, "enviada"), "0"); // not selected
}

// The order's own PDF is treated differently from a request file: when it is over the limit there
// is no mail at all, and the order stays selected and unsent.
TEST_F(OrderSendingTest, AnOrderWhosePdfIsOverTheLimitIsNeitherMailedNorMarked) {
    // 0,01 Mb: 10 485 bytes, less than any order's PDF with its fonts.
    TestDatabase::instance().exec("update korva.processo_notificacao set tamanho_maximo_anexo = "
                                  "0.01 where id_processo_notificacao = 2");
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "E-Mail");
        define(w, 1007, "E-Mail", 0);
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->b_Enviar->click();
        // The field is read from the current row, so the dataset is first placed on the supplier.
        ASSERT_TRUE(w->Q_Fornecedor->locate("CODIGO_FORNECEDOR", 1003));
        EXPECT_EQ(w->Q_Fornecedor->fieldByName("ENVIAR_ORDEM")->asInteger(), 1);
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text.toStdString(),
              "ATENÇÃO: Cada arquivo anexado deverá ter no máximo 0,01 Mb.\rOs Arquivos abaixo não "
              "serão anexados.\rArquivo: ORDEM_COMPRA.PDF Processo: ");
    EXPECT_EQ(fila("count(*)"), "0");
    EXPECT_EQ(ordem(kAprovado, 1003, "enviada"), "0");
}

// Only the insert into the attachments table is revoked, so the notification itself can be written
// and the failure comes one step later. The zero count at the end therefore shows a rollback, not
// a sending that never began.
TEST_F(OrderSendingTest, AQueueThatFailsLeavesNeitherTheMailNorTheMark) {
    // The attachments cannot be stored: the notification already written goes with them.
    TestDatabase::instance().exec("revoke insert on korva.notificacao_anexo from korva_user");
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "E-Mail");
        define(w, 1007, "E-Mail", 0);
        // Three windows are answered in turn: the confirmation, the error naming the attachment
        // and the final notice that the mail was not generated.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok).answer(compras::ui::Ok);
        w->b_Enviar->click();
    });
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_TRUE(ui->messages[1].text.startsWith("Erro ao gerar Anexo Notificação. Erro: "
                                                "ORDEM_COMPRA.PDF"))
        << ui->messages[1].text.toStdString();
    EXPECT_EQ(ui->messages[2].text.toStdString(),
              "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.");
    EXPECT_EQ(fila("count(*)"), "0");
    EXPECT_EQ(ordem(kAprovado, 1003, "enviada"), "0");
}

// With no row selected the refusal comes in place of the confirmation, so a single Ok is enough
// and the list of messages holds one error.
TEST_F(OrderSendingTest, NothingSelectedIsRefusedAndSelectAllSelectsEveryRow) {
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        define(w, 1003, "E-Mail", 0);
        define(w, 1007, "E-Mail", 0);
        ui->answer(compras::ui::Ok);
        w->b_Enviar->click();
        w->b_SelecionarTodos->click();
        // The column's index lets both rows be read by number without moving the current row.
        const int enviar = w->Q_Fornecedor->fieldByName("ENVIAR_ORDEM")->index();
        EXPECT_EQ(w->Q_Fornecedor->rowValue(0, enviar).toInt(), 1);
        EXPECT_EQ(w->Q_Fornecedor->rowValue(1, enviar).toInt(), 1);
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].kind, compras::ui::MessageKind::Error);
    EXPECT_EQ(ui->messages[0].text.toStdString(),
              "É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
}

// The window keeps a second connection for attachments. The test compares its login, server
// process and date settings with what the main session uses or needs.
TEST_F(OrderSendingTest, TheAttachmentsConnectionIsTheSameLoginOnItsOwnSession) {
    abreEnvio(kAprovado, [&](TF_CotacaoCompraEnviarOrdemCompra* w) {
        ASSERT_TRUE(w->DatabaseAnexos && w->DatabaseAnexos->connected());
        compras::data::Database& anexos = *w->DatabaseAnexos;
        auto valor = [&](const char* sql) {
            // The value belongs to the result held by r, so it is copied into a QString before r
            // is released.
            compras::data::ResultPtr r = anexos.exec(QString::fromLatin1(sql));
            return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
        };
        EXPECT_EQ(valor("select session_user"), "comprador");
        // PostgreSQL serves each connection with its own process, so different process ids prove
        // two sessions; scalar() asks on the fixture's connection, valor() on the window's.
        EXPECT_NE(valor("select pg_backend_pid()"), scalar("select pg_backend_pid()"));
        // DateStyle belongs to a session, so the second connection needs it too. With DMY,
        // 02/03/2026 is read as 2 March; with MDY it would be 3 February.
        EXPECT_EQ(valor("select current_setting('DateStyle')"), "ISO, DMY");
    });
}

} // namespace
