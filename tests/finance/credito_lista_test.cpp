// The credit list: period, situations and supplier, the filter's criterion kept with the boxes,
// the printed list, the credit form shown read only from outside, and a user who may only view.

#include "credito_support.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/U_Preview.h"
#include "framework/report/document.h"
#include "framework/report/viewer.h"
#include "support/screenshot.h"

#include <QPlainTextEdit>
#include <QToolButton>

using namespace credito_testing;
using namespace testing_support;

// The form is opened with showForm and not with abre(), because abre() would already widen the
// period and tick both situations, hiding the opening state that is checked first.
TEST_F(CreditoTest, ListsTheCreditsOfThePeriodBySituationAndSupplier) {
    lista = showForm<TF_IdentificacaoCreditoPagar>();
    // Both ends start on today, pending credits only: none of the demo's is from today.
    EXPECT_EQ(lista->AdrockDateTimeEdit1->date(), lista->AdrockDateTimeEdit2->date());
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_FALSE(lista->CheckBox2->isChecked());
    EXPECT_EQ(lista->lbRazaoFornecedor->text(), "< Todos >");
    EXPECT_TRUE(creditos().isEmpty());
    EXPECT_FALSE(lista->B_Novo->isEnabled());
    EXPECT_FALSE(lista->B_Exclui->isEnabled());
    EXPECT_EQ(lista->B_Altera->text(), "&Detalhes");

    // By supplier name, currency, date and document.
    lista->AdrockDateTimeEdit1->setDate(lista->AdrockDateTimeEdit2->date().addDays(-30));
    // The new start date is followed by an explicit run, as in abre(). The clicks on the situation
    // boxes below have none, so each click has to refresh the list by itself.
    lista->b_executaClick();
    // Suppliers sort as AGROINDUSTRIAL (credit 2), DISTRIBUIDORA DE INSUMOS (1), DISTRIBUIDORA
    // GUARANI (5), then supplier 1008 (4). Credit 3 is identified, so it waits for the second box.
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5", "4"}));
    lista->CheckBox2->click();
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5", "4", "3"}));
    screenshot(lista, "credit_identification_list");
    // Unticking the only ticked box ticks the other one.
    lista->CheckBox1->click();
    EXPECT_EQ(creditos(), (QStringList{"3"}));
    lista->CheckBox2->click();
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_FALSE(lista->CheckBox2->isChecked());
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5", "4"}));

    // Both situations are ticked again so that the identified credit 3 and the pending credit 4
    // are both there to be located. campoLista reads the current record, so each locate must come
    // before its reads.
    lista->CheckBox2->click();
    ASSERT_TRUE(lista->Q_Maintable->locate("ID_CREDITO_PAGAR", 3));
    EXPECT_EQ(campoLista("SITUACAO"), "Identificado");
    EXPECT_EQ(campoLista("VALOR_PENDENTE"), "0,00");
    // The server computes the expected date, so the check holds on whatever day the test runs.
    EXPECT_EQ(campoLista("DATA_USUARIO_IDENTIFICACAO"),
              scalar("SELECT to_char(current_date - 20, 'DD/MM/YYYY')") + " - APROVADOR");
    ASSERT_TRUE(lista->Q_Maintable->locate("ID_CREDITO_PAGAR", 4));
    EXPECT_EQ(campoLista("CIFRA_INDICE"), "US$");
    EXPECT_EQ(campoLista("DOCUMENTO"), "30220");
    EXPECT_EQ(campoLista("VALOR"), "350,00");
    EXPECT_EQ(campoLista("SITUACAO"), "Pendente");
    EXPECT_TRUE(campoLista("DATA_USUARIO_IDENTIFICACAO").isEmpty());

    // Pending credits in red, identified ones in blue (rows: credits 2, 1, 5, 4, 3).
    compras::data::DatasetModel* m = lista->DBGrid1->datasetModel();
    // Rows count from 0 in the order 2, 1, 5, 4, 3: row 2 is the pending credit 5 and row 4 the
    // identified credit 3.
    EXPECT_EQ(m->data(m->index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(4, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));

    // One supplier.
    focaliza(lista->EdFornecedor);
    lista->EdFornecedor->setText("1007");
    // Moving the focus to the grid leaves the supplier box, and the name is looked up on that
    // exit. The reset further down calls the exit handler directly instead.
    focaliza(lista->DBGrid1);
    EXPECT_EQ(lista->lbRazaoFornecedor->text(), "DISTRIBUIDORA DE INSUMOS ALIMENTICIOS SUL LTDA");
    lista->b_executa->click();
    EXPECT_EQ(creditos(), (QStringList{"1"}));
    lista->EdFornecedor->setText("0");
    lista->EdFornecedorExit();
    EXPECT_EQ(lista->lbRazaoFornecedor->text(), "< Todos >");
}

TEST_F(CreditoTest, F3SearchesTheSupplierByName) {
    abre();
    // The steps are queued before the key is pressed, because the search opens as a modal dialog
    // and has to be worked from inside.
    modal.then([this](QWidget* w) {
        // busca is a reference to the global pointer, so it is read when the dialog is already up
        // and not when the fixture was built.
        ASSERT_EQ(w, busca);
        EXPECT_EQ(busca->ComboBox1->currentText(), "Razão Social");
        EXPECT_EQ(busca->ComboBox2->currentText(), "Contendo");
        busca->Word_Search->setText("guarani");
        busca->B_Pesquisa->click();
        // Exactly one match is required, since B_OK takes the current record: supplier 1036, whose
        // only credit is 5.
        ASSERT_EQ(busca->Query->recordCount(), 1);
        busca->B_OK->click();
    });
    focaliza(lista->EdFornecedor);
    tecla(lista->EdFornecedor, Qt::Key_F3);
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(lista->EdFornecedor->text(), "1036");
    EXPECT_EQ(lista->lbRazaoFornecedor->text(), "DISTRIBUIDORA GUARANI S.A.");
    lista->b_executa->click();
    EXPECT_EQ(creditos(), (QStringList{"5"}));
}

TEST_F(CreditoTest, TheFiltersCriterionStaysWithTheBoxes) {
    abre();
    modal.then([](QWidget* w) {
        auto* f = qobject_cast<compras::framework::TF_FiltroGlobal*>(w);
        ASSERT_NE(f, nullptr);
        f->MemoWhere->setPlainText("VALOR > 400");
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    ASSERT_TRUE(modal.done());
    // Of the five credits only number 4, at 350,00, fails the criterion; the lowest one kept is
    // credit 2 at 420,00. The amounts are compared as plain numbers, whatever their currency.
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5", "3"}));
    lista->CheckBox2->click(); // pending only, still above 400
    // Credit 3 leaves because it is identified. Credit 4 is pending but still absent, which shows
    // that the criterion survived the new run.
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5"}));
    lista->CheckBox2->click();
    EXPECT_EQ(creditos(), (QStringList{"2", "1", "5", "3"}));
}

TEST_F(CreditoTest, PrintsTheListBySupplierAndCurrencyWithTheTotalsOfEachCurrency) {
    abre();
    QStringList textos;
    modal.then([&](QWidget* w) {
        auto* preview = qobject_cast<compras::TF_Preview*>(w);
        ASSERT_NE(preview, nullptr);
        const compras::report::Document* doc = preview->ppViewer1->document();
        ASSERT_NE(doc, nullptr);
        // Only page 0 is read below, so the whole report has to fit on it.
        ASSERT_EQ(doc->pageCount(), 1);
        // The texts are copied out while the preview is open; the document is not touched after
        // B_Sair closes it.
        textos = doc->texts(0);
        screenshot(preview, "credit_identification_report");
        preview->B_Sair->click();
    });
    lista->B_Print->click();
    ASSERT_TRUE(modal.done());
    // With the texts joined by a bar, one search checks that neighbouring cells are both present
    // and in order.
    const QString texto = textos.join('|');
    // 30 days back matches the default period of abre().
    const QString inicio = scalar("SELECT to_char(current_date - 30, 'DD/MM/YYYY')");
    for (const QString& esperado :
         {QString("Identificação Crédito Fornecedor"), "Período: " + inicio + " a " + hoje(),
          QString("Situação: Pendente, Identificado"),
          QString("Fornecedor:|1002|AGROINDUSTRIAL CAMPOS GERAIS LTDA"),
          QString("Data|Documento|Identificação|Valor|Pendente|Situação"),
          // Credit 1: pending, R$ subtotal of its supplier.
          QString("30211|1.850,00|1.850,00|Pendente"), QString("Total|R$|1.850,00|1.850,00"),
          QString("Total|US$|350,00|350,00"), QString("Korva - Sistemas Corporativos - RB"),
          QString("Pag.:|1")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n"
                                              << texto.toStdString();
    // The summary: one line per currency.
    const qsizetype resumo = texto.lastIndexOf("Total|");
    ASSERT_GT(resumo, 0);
    // R$ adds credits 1, 2 and 3: 1.850 + 420 + 2.300 = 4.570. Credit 3 is settled, so 1.850 + 420
    // = 2.270 is pending. Gs and US$ have one pending credit each, so both their columns agree.
    EXPECT_TRUE(texto.contains("Total|Gs|750.000,00|750.000,00|R$|4.570,00|2.270,00|US$|350,00|"
                               "350,00"))
        << texto.toStdString();
}

TEST_F(CreditoTest, ACreditShownReadOnlyAlwaysCloses) {
    // Credit 1 already paid beyond its value.
    criaPagamento(1, 2, "3250.00");
    bool mostrou = false;
    modal.then([&](QWidget* w) {
        // The form comes from the widget handed to the step, because detalhe() goes through lista,
        // which stays null when the list is not opened.
        auto* f = qobject_cast<TF_IdentificacaoCreditoPagarDetalhe*>(w);
        ASSERT_NE(f, nullptr);
        mostrou = true;
        EXPECT_EQ(f->DBTextRazaoSocial->text(), "DISTRIBUIDORA DE INSUMOS ALIMENTICIOS SUL LTDA");
        // 1.850,00 less the payment of 3.250,00 leaves -1.400,00: the pending value may go
        // negative and is shown as such.
        EXPECT_EQ(f->DBTextValorPendente->text(), "-1.400,00");
        EXPECT_EQ(f->DBTextTotal->text(), "3.250,00");
        EXPECT_EQ(f->Q_Titulo->recordCount(), 1);
        EXPECT_TRUE(f->edPesquisa->isReadOnly());
        // The casts give the braced list a single element type, so one loop can cover the
        // different controls.
        for (QWidget* b : {static_cast<QWidget*>(f->b_baixar), static_cast<QWidget*>(f->b_titulos),
                           static_cast<QWidget*>(f->b_modifica), static_cast<QWidget*>(f->b_exclui),
                           static_cast<QWidget*>(f->B_Grava), static_cast<QWidget*>(f->B_Novo)})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(f->Novo1->isVisible());
        EXPECT_FALSE(f->Grava1->isVisible());
        EXPECT_TRUE(f->B_Sair->isEnabled());
        // Neither the grid's menu nor its double click modifies a payment.
        f->Modifica1->trigger();
        f->B_Sair->click();
        EXPECT_FALSE(f->isVisible());
    });
    // The call is static and returns true once the credit was found and its form closed; 999 is no
    // demo credit and gives false.
    EXPECT_TRUE(TF_IdentificacaoCreditoPagar::ConsultaCredito(1));
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
    EXPECT_FALSE(TF_IdentificacaoCreditoPagar::ConsultaCredito(999));
}

// The base constructor runs first and sets the buyer and company 1; this one replaces only the
// user, so the company and all helpers stay the same.
class CreditoSemAlteracaoTest : public CreditoTest {
protected:
    CreditoSemAlteracaoTest() { user = QStringLiteral("jsouza"); }
};

TEST_F(CreditoSemAlteracaoTest, AUserWhoMayNotUpdateViewsTheCreditAndLeavesIt) {
    // The payment gives the form a row, so the modify and delete buttons are not disabled merely
    // for want of one. It is written by the superuser, whatever this user may do.
    criaPagamento(1, 2, "3250.00");
    abre();
    EXPECT_EQ(lista->B_Altera->text(), "&Detalhes");
    detalhes(1, [this] {
        EXPECT_TRUE(detalhe()->edPesquisa->isReadOnly());
        EXPECT_FALSE(detalhe()->b_baixar->isEnabled());
        EXPECT_FALSE(detalhe()->b_modifica->isEnabled());
        EXPECT_FALSE(detalhe()->b_exclui->isEnabled());
        EXPECT_EQ(titulos()->recordCount(), 1);
        // The step closes the form itself to check that leaving works; detalhes() clicks B_Sair
        // only if the form is still visible.
        detalhe()->B_Sair->click();
        EXPECT_FALSE(detalhe()->isVisible());
    });
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
}
