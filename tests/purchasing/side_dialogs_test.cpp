// The workspace's side dialogs, opened from the workspace as the buyer opens them: an item's
// details (last purchases, stock, adjusted quantities and their justification), a supplier's
// observations with the change history of its lines, and its pending credits.

#include "framework/U_Preview.h"
#include "framework/report/document.h"
#include "framework/report/viewer.h"
#include "purchasing/U_CotacaoCompraDetalheCredito.h"
#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "purchasing/U_CotacaoCompraObservacao.h"
#include "purchasing/U_CotacaoCompraUltimasCompras.h"
#include "support/screenshot.h"
#include "support/testdb.h"
#include "workspace_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::purchasing::TF_CotacaoCompraDetalheCredito;
using compras::purchasing::TF_CotacaoCompraDetalheJustificativa;
using compras::purchasing::TF_CotacaoCompraObservacao;
using compras::purchasing::TF_CotacaoCompraUltimasCompras;

namespace {

// Opens a purchase process with `abre`, reaches a modal dialog through the control a buyer would
// use, and checks both what the dialog shows and what it leaves in the database. A modal dialog
// holds up the click that opens it, so its handler is queued with `modal.then` beforehand and has
// to close the window before the test can go on. A dialog opened from another dialog gets its
// handler queued inside the outer one. Values under test are read from the dialog's queries while
// it is open, and stored values through `linha`, `scalar` and `colunaFornecedor` once `abre` has
// returned.
class DialogosLateraisTest : public WorkspaceTest {
protected:
    // Clicks the "DETALHES" cell of the material's row and runs `naJanela` on the dialog.
    void detalhes(int codigoMaterial,
                  const std::function<void(TF_CotacaoCompraUltimasCompras*)>& naJanela) {
        // The material has to be the current record first, because the row to click is worked out
        // from the query's position.
        material(codigoMaterial);
        auto* v = w->cxGridDBTableView5;
        const int coluna = v->columnByName("cxGridDBTableView5DETALHES")->Index();
        // `recNo` counts from 1 and model rows from 0, so the first record is row 0. This relies
        // on the grid listing the records in the query's order.
        const QModelIndex i = v->model()->index(w->Q_Material->recNo() - 1, coluna);
        // Without this flag a click that opened nothing would pass, since the checks in `naJanela`
        // would simply not run.
        bool aberto = false;
        modal.then([&](QWidget* janela) {
            aberto = true;
            auto* f = qobject_cast<TF_CotacaoCompraUltimasCompras*>(janela);
            // A fatal assertion leaves only this lambda. It keeps a window of another type from
            // being used through a null pointer, but the code after the click still runs.
            ASSERT_NE(f, nullptr);
            naJanela(f);
            // Closing ends the modal loop, which lets the `mouseClick` below return.
            f->close();
        });
        // Two clicks in a row would make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The click goes to the viewport because `visualRect` gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
        EXPECT_TRUE(aberto);
    }
    // Reads one field of all the records as text, in the query's order; an empty query gives an
    // empty list. The cursor is left at the end, so callers move it with `first` or `locate`
    // before they read a particular record.
    static QStringList coluna(Query* q, const QString& campo) {
        QStringList valores;
        for (q->first(); !q->eof(); q->next())
            valores << q->fieldByName(campo)->asString();
        return valores;
    }
};

TEST_F(DialogosLateraisTest, ItemDetailsListReceiptsAndStockWithNothingAdjusted) {
    abre(5, [&] {
        detalhes(10501, [&](TF_CotacaoCompraUltimasCompras* f) {
            EXPECT_EQ(f->PageControl1->currentWidget(), f->tsUltimasCompras);
            EXPECT_EQ(f->txtMaterial->text(), "10501");
            // Fewer than 10 receipts: all of them, newest first.
            EXPECT_EQ(f->Q_UltimasCompras->recordCount(),
                      scalar("select count(*) from korva_mat.item_entrada where "
                             "codigo_material = 10501")
                          .toInt());
            QStringList datas = coluna(f->Q_UltimasCompras, "DATA");
            // The dates are compared with a copy of themselves sorted in descending order, so one
            // row out of place fails the test while receipts of the same date pass in either
            // order.
            QStringList ordenadas = datas;
            std::sort(ordenadas.begin(), ordenadas.end(), std::greater<>());
            EXPECT_EQ(datas, ordenadas);
            EXPECT_EQ(f->Q_Estoque->recordCount(),
                      scalar("select count(*) from korva_mat.estoque where codigo_material = "
                             "10501")
                          .toInt());
            // Quantities as bought everywhere: nothing adjusted.
            EXPECT_EQ(f->Q_QtdeAjustada->recordCount(), 0);
            screenshot(f, "last_purchases");
        });
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Eleven receipts, the newest with a converted quantity of 0: ten are listed, and that one's
// unit value is its total.
TEST_F(DialogosLateraisTest, ItemDetailsShowTenReceiptsAndTotalWhenNothingConverted) {
    auto& db = TestDatabase::instance();
    // The existing receipts go first, so that the material has exactly the eleven inserted below
    // and the newest is known.
    db.exec("delete from korva_mat.item_entrada where codigo_material = 10501");
    // Receipt number and age in days are both `i + 1`: note 1 is from yesterday and has the
    // converted quantity 0, note 11 is eleven days old and is the one the list of ten leaves out.
    // The first `arg` fills all the `%1` places, the second fills `%2`.
    for (int i = 0; i < 11; ++i)
        db.exec(QStringLiteral(
                    "with n as (insert into korva_mat.nota_entrada (sequencial_nota_entrada, "
                    "nota_entrada, codigo_empresa, codigo_fornecedor, data_emissao, data_entrada) "
                    "values (nextval('korva_mat.sq_nota_entrada'), %1, 1, 1006, current_date - "
                    "%1, current_date - %1) returning sequencial_nota_entrada) "
                    "insert into korva_mat.item_entrada select sequencial_nota_entrada, 1, 10501, "
                    "null, 5, null, %2, 2, 37.50 from n")
                    .arg(i + 1)
                    .arg(i == 0 ? 0 : 5));
    abre(5, [&] {
        detalhes(10501, [&](TF_CotacaoCompraUltimasCompras* f) {
            Query* q = f->Q_UltimasCompras;
            EXPECT_EQ(q->recordCount(), 10);
            q->first();
            // Note 1 has the latest date, so it heads the list.
            EXPECT_EQ(q->fieldByName("NOTA_ENTRADA")->asString(), "1");
            // With a converted quantity of 0 there is nothing to divide by, and the total of 37.50
            // is shown as it is.
            EXPECT_EQ(q->fieldByName("VALOR_ULTIMA_COMPRA")->displayText(), "37,50");
            q->next();
            // Note 2 has the same total over a converted quantity of 5: 37.50 / 5 = 7.50.
            EXPECT_EQ(q->fieldByName("VALOR_ULTIMA_COMPRA")->displayText(), "7,50");
        });
    });
}

// Supplier 1007's justification is rewritten twice from the details dialog, once accepted and once
// cancelled, while supplier 1006's line for the same material serves as the control that must stay
// untouched.
TEST_F(DialogosLateraisTest, AdjustedLinesListedAndJustificationRewrittenWithAtLeast15Characters) {
    abre(5, [&] {
        detalhes(10508, [&](TF_CotacaoCompraUltimasCompras* f) {
            f->PageControl1->setCurrentWidget(f->tsQuantidadesAjustadas);
            // Only the lines whose quantity differs from the purchase quantity, by supplier.
            EXPECT_EQ(coluna(f->Q_QtdeAjustada, "CODIGO_FORNECEDOR"),
                      QStringList({"1006", "1007"}));
            // `coluna` has just run the cursor to the end, so it is brought back before the
            // quantity is read.
            f->Q_QtdeAjustada->first();
            EXPECT_EQ(f->Q_QtdeAjustada->fieldByName("QUANTIDADE")->displayText(), "4,00");
            // The change button works on the current record, so the test stops here if supplier
            // 1007 cannot be found rather than rewriting another line.
            ASSERT_TRUE(f->Q_QtdeAjustada->locate("CODIGO_FORNECEDOR", 1007));
            // The justification window, in edit mode: no question, a short text refused and
            // the window kept, the trimmed text stored.
            modal.then([&](QWidget* janela) {
                auto* j = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
                ASSERT_NE(j, nullptr);
                EXPECT_EQ(j->Label1->text(),
                          "Digite a justificativa para informar quantidade diferente da "
                          "solicitada");
                j->Memo1->setPlainText("curta");
                // The answer is queued before the click because the message box opens inside
                // `click`. A single Ok is enough: in this mode no confirmation comes before the
                // length check.
                ui->answer(compras::ui::Ok);
                j->B_OK->click();
                EXPECT_TRUE(j->isVisible());
                // The text has 25 characters without the outer spaces, well over the minimum, and
                // the spaces show whether trimming happens before storing.
                j->Memo1->setPlainText("  Lote mínimo do fabricante  ");
                j->B_OK->click();
                EXPECT_FALSE(j->isVisible());
            });
            f->btnAlterar->click();
            // One message for two clicks on OK: the refusal of the short text, and nothing for the
            // accepted one.
            EXPECT_EQ(ui->messageTexts(),
                      QStringList({"A justificativa deve ter no mínimo 15 caracteres"}));
            // Saving must not move the list to another supplier, as the second change below starts
            // from the current record.
            EXPECT_EQ(f->Q_QtdeAjustada->fieldByName("CODIGO_FORNECEDOR")->asString(), "1007");
            EXPECT_EQ(f->DBMemoJustificativa->toPlainText(), "Lote mínimo do fabricante");
            // Cancelled: nothing changes.
            modal.then([&](QWidget* janela) {
                auto* j = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
                ASSERT_NE(j, nullptr);
                // The window opens with the stored text, not with the one typed before trimming.
                EXPECT_EQ(j->Memo1->toPlainText(), "Lote mínimo do fabricante");
                j->Memo1->setPlainText("outro texto que não fica gravado");
                j->B_Cancela->click();
            });
            f->btnAlterar->click();
        });
    });
    EXPECT_EQ(linha(5, 2, 10508, "justificativa_quantidade"), "Lote mínimo do fabricante");
    // The column argument is spliced in as an SQL expression, so the database compares the date
    // itself and returns its boolean as "t".
    EXPECT_EQ(linha(5, 2, 10508, "data_justificativa_qtd = current_date"), "t");
    EXPECT_EQ(linha(5, 1, 10508, "justificativa_quantidade"), "");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

TEST_F(DialogosLateraisTest, ObservationsSavedWithLogNotesAndPortalShownAsSupplier) {
    // Counts the change log of the second supplier of process 2. The text ends inside the `where`
    // clause so that a further condition can be appended to it at the end of the test.
    const QString logs =
        "select count(*) from korva_mat.cotacao_compra_material_log l join "
        "korva_mat.cotacao_compra_material m using (id_cotacao_compra_material) join "
        "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) join "
        "korva_mat.cotacao_compra c using (id_cotacao_compra) where c.numero_processo = 2 and "
        "f.ordem = 2";
    const QString antes = scalar(logs);
    // An empty log would make the history checks below meaningless, so the test needs at least one
    // row to start from.
    ASSERT_GT(antes.toInt(), 0);
    abre(2, [&] {
        modal.then([&](QWidget* janela) {
            auto* f = qobject_cast<TF_CotacaoCompraObservacao*>(janela);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(),
                      "Observações e Histórico - " +
                          fornecedor(2)->fieldByName("RAZAO_SOCIAL_FORNECEDOR")->asString());
            EXPECT_TRUE(f->B_Grava->isEnabled());
            EXPECT_FALSE(f->B_Novo->isEnabled());
            EXPECT_TRUE(f->DBMemoObservacaoFornecedor->isReadOnly());
            Query* log = f->Q_Log;
            EXPECT_EQ(log->recordCount(), antes.toInt());
            // `removeDuplicates` returns how many entries it removed. With 4 rows, 3 removed means
            // a single name is left, so the whole log shows the same user.
            EXPECT_EQ(coluna(log, "USUARIO").removeDuplicates(), antes.toInt() - 1);
            // The cursor still stands where `coluna` left it, at the end of the log.
            EXPECT_EQ(log->fieldByName("USUARIO")->asString(), "Fornecedor");
            // The log cannot grow.
            compras::data::guarded([&] { log->append(); });
            EXPECT_EQ(log->recordCount(), antes.toInt());
            screenshot(f, "observations_history");
            // The log row is edited but not posted, so the report printed below can only show this
            // note if it reads the pending edit.
            log->first();
            log->edit();
            log->fieldByName("OBSERVACAO")->setValue("Conferido com a tabela");
            f->DBMemoObservacao->setFocus();
            digita(f->DBMemoObservacao, "Entrega parcial aceita");
            // The report shows the edits not yet saved.
            QStringList textos;
            modal.then([&](QWidget* previa) {
                auto* preview = qobject_cast<compras::TF_Preview*>(previa);
                ASSERT_NE(preview, nullptr);
                // The texts are copied out because the preview is closed before they are checked.
                textos = preview->ppViewer1->document()->texts(0);
                preview->B_Sair->click();
            });
            f->B_Print->click();
            // Joining with a bar lets one search cover neighbouring texts: "Fornecedor:|" plus the
            // name matches only when the name directly follows its caption.
            const QString texto = textos.join('|');
            for (const QString& esperado :
                 {QString("Observações e Histórico do Processo 2026/2"),
                  "Fornecedor:|" +
                      fornecedor(2)->fieldByName("RAZAO_SOCIAL_FORNECEDOR")->asString(),
                  QString("Histórico Alterações Materiais|Material|Data|Usuário|Campo|Valor "
                          "Anterior|Valor Novo|Observações"),
                  QString("Conferido com a tabela"), QString("Observações Proposta"),
                  QString("Entrega parcial aceita"), QString("Observações Fornecedor"),
                  QString("Korva - Sistemas Corporativos - RB")})
                EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n"
                                                      << texto.toStdString();
            // One save has to write both edits, the buyer's observation and the note on the log
            // row; the checks after `abre` look for each in the database.
            f->B_Grava->click();
            f->close();
        });
        painel(2)->btnObservacao->click();
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(colunaFornecedor(2, 2, "observacao"), "Entrega parcial aceita");
    // The same count as before the dialog shows that the note updated an existing log row instead
    // of adding one.
    EXPECT_EQ(scalar(logs), antes);
    EXPECT_EQ(scalar(logs + " and l.observacao = 'Conferido com a tabela'"), "1");
}

// The counterpart of the previous test, on the first supplier of process 5: saving is off in both
// the button and `Grava1`, the memo and the log grid refuse typing, and printing stays available.
TEST_F(DialogosLateraisTest, ClosedSupplierObservationsAreReadOnly) {
    abre(5, [&] {
        modal.then([&](QWidget* janela) {
            auto* f = qobject_cast<TF_CotacaoCompraObservacao*>(janela);
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->B_Grava->isEnabled());
            EXPECT_FALSE(f->Grava1->isEnabled());
            EXPECT_TRUE(f->DBMemoObservacao->isReadOnly());
            EXPECT_TRUE(f->cxGridLog->readOnlyGrid());
            EXPECT_TRUE(f->B_Print->isEnabled());
            f->close();
        });
        painel(1)->btnObservacao->click();
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Supplier 1007 has one credit still to identify; a part already set off lowers what is pending
// and an identified credit is not listed.
TEST_F(DialogosLateraisTest, PendingCreditsListedAndShownReadOnly) {
    auto& db = TestDatabase::instance();
    // A payment of 500 that the next statement ties to an existing credit, so that part of it
    // counts as already set off.
    db.exec("insert into korva_fin.pagamento_fatura (id_pagamento_fatura, "
            "sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido) "
            "values (900, 1, 2, current_date, 500, 500)");
    db.exec("insert into korva_fin.credito_pagar_identificado values (900, 1, 900)");
    // Credit 901 belongs to the same supplier but has an identification date, which is what must
    // keep it off the list.
    db.exec("insert into korva_fin.credito_pagar (id_credito_pagar, data, codigo_fornecedor, "
            "codigo_tipo_baixa, valor, id_nota_devolucao, data_identificacao) values (901, "
            "current_date, 1007, 2, 100, 1, current_date)");
    abre(5, [&] {
        PainelFornecedor* p = painel(2);
        // `isVisibleTo` asks whether the label would show along with the workspace, whatever the
        // state of the windows above it.
        EXPECT_TRUE(p->lblCreditoFornecedor->isVisibleTo(w));
        bool detalhe = false;
        modal.then([&](QWidget* janela) {
            auto* f = qobject_cast<TF_CotacaoCompraDetalheCredito*>(janela);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(coluna(f->Q_Credito, "ID_CREDITO_PAGAR"), QStringList({"1"}));
            f->Q_Credito->first();
            // This is what remains after the 500 set off above; without that deduction the figure
            // would be 500 higher.
            EXPECT_EQ(f->Q_Credito->fieldByName("VALOR_PENDENTE")->displayText(), "1.350,00");
            EXPECT_EQ(f->Q_Credito->fieldByName("DOCUMENTO")->asString(), "30211");
            modal.then([&](QWidget* credito) {
                detalhe = true;
                // The window is recognised by its object name, so the test does not need the class
                // of the credit form.
                EXPECT_EQ(credito->objectName(), "F_IdentificacaoCreditoPagarDetalhe");
                credito->close();
            });
            f->b_detalhes->click();
            f->close();
        });
        QTest::mouseClick(p->lblCreditoFornecedor, Qt::LeftButton);
        // Set in the inner handler, so it proves that both windows opened: the list from the label
        // and the credit from the list.
        EXPECT_TRUE(detalhe);
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

} // namespace
