// The four shared search dialogs: each returns a row's value, searches with bound values, sorts
// by title, and the report dialog's active filter and multiple selection.

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "sample_products.h"
#include "support/screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace compras::framework;

namespace {

class SearchTest : public FrameworkTest {
protected:
    // Reads the shown texts by row number instead of stepping through the query, so the dialog's
    // current row stays where the test left it.
    QStringList coluna(compras::data::Query* q, const char* campo) {
        QStringList out;
        const int c = q->fieldByName(campo)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, c);
        return out;
    }
};

TEST_F(SearchTest, GlobalSearchBindsTheWordByMode) {
    auto* d = createForm<TF_PesquisaGlobal>();
    d->Query->setSql({"select nome, codigo from korva_mat.exemplo_produto",
                      "where upper(nome) like :WordSearch order by codigo"});
    // Columns count from 1 here: 2 is codigo, which Open returns, and GetResults(1) is nome.
    d->ResultField = 2;
    d->WordSearch = true;
    // The steps are queued before Open, because Open does not return until the dialog is closed.
    modal.then([&](QWidget*) {
        EXPECT_TRUE(d->Panel1->isVisible());
        EXPECT_EQ(d->Query->recordCount(), 5); // an empty word lists everything
        // The statement compares upper(nome), so the lower-case word only matches because the
        // dialog puts it in upper case. The three modes look for the word anywhere, at the start
        // and at the end of the name: "jão" finds Feijão, " a " loses its spaces and finds Arroz
        // and Açúcar, and "l" finds Sal.
        d->Word_Search->setText(QStringLiteral("jão"));
        d->B_Pesquisa->click();
        EXPECT_EQ(coluna(d->Query, "nome"), QStringList{"Feijão"});
        d->RadioButton2->setChecked(true);
        d->Word_Search->setText(QStringLiteral(" a "));
        d->B_Pesquisa->click();
        EXPECT_EQ(coluna(d->Query, "nome"), (QStringList{"Arroz", "Açúcar"}));
        d->RadioButton3->setChecked(true);
        d->Word_Search->setText(QStringLiteral("l"));
        d->B_Pesquisa->click();
        EXPECT_EQ(coluna(d->Query, "nome"), QStringList{"Sal"});
        screenshot(d, "search_dialog");
        d->B_OK->click();
    });
    EXPECT_EQ(d->Open().toInt(), 5);
    EXPECT_EQ(d->GetResults(1).toString(), "Sal");
    // The query is closed by now, so the results have to be kept apart from it.
    EXPECT_FALSE(d->Query->active());
    modal.then([&](QWidget*) { d->B_Cancela->click(); });
    EXPECT_FALSE(d->Open().isValid()); // Null on cancel
    // A cancelled search leaves the results of the last confirmed one in place.
    EXPECT_EQ(d->GetResults(1).toString(), "Sal");
}

TEST_F(SearchTest, TitleClickOnAPlainStatementTogglesAndKeepsTheCondition) {
    auto* d = createForm<TF_PesquisaGlobal>();
    d->Query->setSql({"select codigo, nome from korva_mat.exemplo_produto where ativo = 1"});
    modal.then([&](QWidget*) {
        OrdenaPorTitulo(d->DBGrid1, 1);
        // Arroz comes before Açúcar because the expected order places ç after r, as a comparison
        // by character code does.
        EXPECT_EQ(coluna(d->Query, "nome"), (QStringList{"Arroz", "Açúcar", "Feijão", "Sal"}));
        OrdenaPorTitulo(d->DBGrid1, 1);
        EXPECT_EQ(coluna(d->Query, "nome"), (QStringList{"Sal", "Feijão", "Açúcar", "Arroz"}));
        // The direction is kept in the statement itself as a trailing comment, and the original
        // condition stays in front of the new order.
        EXPECT_EQ(d->Query->sqlText().toStdString(),
                  "select codigo, nome from korva_mat.exemplo_produto where ativo = 1 order by "
                  "\"nome\" DESC /* ORDER DESC */");
        // A column the statement cannot sort by: the previous statement comes back.
        d->Query->close();
        d->Query->setSqlText("select codigo, nome as \"x y\" from korva_mat.exemplo_produto");
        d->Query->open();
        const QString antes = d->Query->sqlText();
        // The answer is queued first, because the message waits for it while the sort is still
        // running.
        ui->answer(compras::ui::Ok);
        // The grid offers a column that the select does not have, so sorting by it makes the
        // statement fail.
        d->DBGrid1->setColumns({{"codigo"}, {"nao_existe"}});
        compras::data::guarded([&] { OrdenaPorTitulo(d->DBGrid1, 1); });
        EXPECT_EQ(ui->lastMessage()->text, "Erro no filtro!");
        EXPECT_EQ(d->Query->sqlText(), antes);
        EXPECT_TRUE(d->Query->active());
        d->B_Cancela->click();
    });
    d->Open();
    // Confirms that the steps really ran; expectations inside a script that was never called would
    // otherwise pass unnoticed.
    EXPECT_TRUE(modal.done());
}

TEST_F(SearchTest, WordSearchByColumnOperatorAndCase) {
    auto* d = createForm<TF_PesquisaGlobal2>();
    // One search per row: column, operator, letter case, word and the names expected. The quote in
    // "d'o" must not break the statement. "a" compared as typed finds nothing, since no name
    // starts with a small a, while "Z" put in lower case matches the end of Arroz. " 4 " is
    // trimmed and compared as a number, giving codes 4 and 5. Prices and dates are searched as
    // text: ".5" occurs only in 10.50, and "01/03" is the day and month of Açúcar's date.
    struct Caso {
        const char* coluna;
        const char* operador;
        // A pointer to member lets the table name a radio button without a dialog; it is resolved
        // on d when the case runs.
        QRadioButton* TF_PesquisaGlobal2::*caixa;
        const char* valor;
        QStringList nomes;
    } casos[] = {
        {"nome", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "feij", {"Feijão"}},
        {"nome", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "d'o", {"Café d'Oeste"}},
        {"nome", "Iniciado", &TF_PesquisaGlobal2::RadioIdentico, "a", {}},
        {"nome", "Finalizado", &TF_PesquisaGlobal2::RadioMinuscula, "Z", {"Arroz"}},
        {"codigo", ">=", &TF_PesquisaGlobal2::RadioIdentico, " 4 ", {"Café d'Oeste", "Sal"}},
        {"preco", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, ".5", {"Arroz"}},
        {"cadastro", "Iniciado", &TF_PesquisaGlobal2::RadioMaiuscula, "01/03", {"Açúcar"}},
        {"nome",
         "<>",
         &TF_PesquisaGlobal2::RadioIdentico,
         "Sal",
         {"Arroz", "Feijão", "Açúcar", "Café d'Oeste"}},
    };
    modal.then([&](QWidget*) {
        EXPECT_EQ(d->ComboBox1->currentText(), "nome"); // DefaultField 2
        EXPECT_EQ(d->ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(d->Query->recordCount(), 5);
        for (const Caso& c : casos) {
            d->ComboBox1->setCurrentText(c.coluna);
            d->ComboBox2->setCurrentText(c.operador);
            (d->*c.caixa)->setChecked(true);
            d->Word_Search->setText(QString::fromUtf8(c.valor));
            d->B_Pesquisa->click();
            EXPECT_EQ(coluna(d->Query, "nome"), c.nomes) << c.valor;
        }
        // Every search replaces the previous condition.
        EXPECT_EQ(d->Query->sql().filter(QRegularExpression("^WHERE ")).size(), 1);
        // The title click sorts and keeps the condition.
        emit d->DBGrid1->titleClicked(1);
        // The last case left out Sal, and the sorted list still lacks it, so the condition has
        // survived the title click.
        EXPECT_EQ(coluna(d->Query, "nome"),
                  (QStringList{"Arroz", "Açúcar", "Café d'Oeste", "Feijão"}));
        // Moves to the row that B_OK then returns, which is why Open gives 2.
        d->Query->locate("nome", "Feijão");
        screenshot(d, "search_dialog_2");
        d->B_OK->click();
    });
    const QVariant r = d->Open("select codigo, nome, preco, cadastro from "
                               "korva_mat.exemplo_produto order by codigo",
                               1, pgWordSearch, 1, 2);
    EXPECT_EQ(r.toInt(), 2);
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    // In the single mode there is no word to search for, so the panel is hidden and the menu entry
    // is off.
    modal.then([&](QWidget*) {
        EXPECT_FALSE(d->Panel1->isVisible());
        EXPECT_FALSE(d->Pesquisar1->isEnabled());
        d->B_Cancela->click();
    });
    EXPECT_FALSE(
        d->Open("select codigo from korva_mat.exemplo_produto", 1, pgSingle, 1, 1).isValid());
}

TEST_F(SearchTest, SingleHitIsChosenAtOnce) {
    auto* d = createForm<TF_PesquisaGlobal5>();
    // The row identifier comes first and is hidden in the grid, but it still counts as a column: 2
    // is codigo and 3 is nome.
    const QString sql = "select ctid::text as rowid, codigo, nome from korva_mat.exemplo_produto";
    modal.then([&](QWidget*) {
        EXPECT_EQ(d->ComboBox1->findText("rowid"), -1);
        EXPECT_EQ(d->ComboBox1->currentText(), "nome"); // DefaultField counts ROWID
        EXPECT_TRUE(d->DBGrid1->isColumnHidden(0));
        EXPECT_EQ(d->ComboBox2->currentText(), "Contendo");
        EXPECT_FALSE(d->B_Localiza->isEnabled());
        EXPECT_EQ(coluna(d->Query, "nome").first(), "Arroz"); // sorted by OrderField
        d->Word_Search->setText("A");
        EXPECT_TRUE(d->B_Localiza->isEnabled());
        d->B_Localiza->click(); // Arroz, Açúcar (and "Café d'Oeste")
        // More than one row was found, so the dialog stays open and stands on the first of them.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Query->recNo(), 1);
        EXPECT_TRUE(d->DBGrid1->isColumnHidden(0));
        d->Word_Search->setText("feij");
        // The single hit closes the dialog without a click on OK, and Open returns 2, the code of
        // Feijão.
        d->B_Localiza->click(); // one row: chosen
    });
    EXPECT_EQ(d->Open(sql, 2, "nome", pgWordSearch, 3, 3).toInt(), 2);
    EXPECT_TRUE(modal.done());
}

// Sal is made inactive on top of the fixture's data, which leaves codes 1 to 3 active and 4 and 5
// inactive.
class ReportSearchTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        execSql("update korva_mat.exemplo_produto set ativo = 0 where codigo = 5");
        d = createForm<TF_PesquisaGlobal5Report>();
    }
    TF_PesquisaGlobal5Report* d = nullptr;
};

TEST_F(ReportSearchTest, MultipleSelectionReturnsTheTickedCodes) {
    // The leading constant column holds the ticks. ResultField counts from 0 in this dialog, so 1
    // is codigo, after sel.
    d->parametrosPesquisa.Sql = "select 0 sel, codigo, nome, ativo from korva_mat.exemplo_produto";
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    d->parametrosPesquisa.ResultField = 1;
    modal.then([&](QWidget*) {
        EXPECT_TRUE(d->pnlAtivo->isVisible()); // "ATIVO" in the statement
        EXPECT_TRUE(d->pnlMultiplasSelecao->isVisible());
        EXPECT_EQ(d->ComboBox1->findText("sel"), -1);
        EXPECT_EQ(d->ComboBox1->findText("ativo"), -1);
        EXPECT_EQ(coluna(d->Query, "nome"), (QStringList{"Arroz", "Feijão", "Açúcar"}));
        EXPECT_TRUE(d->grdColunSelecionado->Visible());
        EXPECT_EQ(d->cxGrid1DBTableView1Column[2]->FieldName(), "codigo");
        // The selection buttons change every row listed, so the test stands on the second one to
        // see that they come back to it.
        d->Query->locate("codigo", 2);
        d->b_InverterSelecao->click();                              // 1, 1, 1
        EXPECT_EQ(d->Query->fieldByName("codigo")->asInteger(), 2); // back on its row
        d->b_DesmarcarTodos->click();
        d->b_SelecionarTodos->click();
        // All three rows are ticked and the query is still on code 2; clearing that tick leaves 1
        // and 3 for the result.
        d->Query->edit();
        d->Query->fieldByName("sel")->setAsInteger(0);
        d->Query->post();
        screenshot(d, "search_dialog_report");
        d->B_OK->click();
    });
    std::unique_ptr<QStringList> r = d->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (QStringList{"1", "3"}));
    EXPECT_TRUE(d->parametrosPesquisa.Sql.isEmpty()); // reset after use
    EXPECT_FALSE(d->parametrosPesquisa.utilizaMultiplasSelecao);
}

TEST_F(ReportSearchTest, ActiveFilterAndItsColours) {
    d->parametrosPesquisa.Sql = "select codigo, nome, ativo from korva_mat.exemplo_produto";
    modal.then([&](QWidget*) {
        ui->answer(compras::ui::Ok);
        // The active box starts ticked and the inactive one clear, so this click leaves both off.
        // The answer is queued before it because the message opens during the click.
        d->chkAtivos->click(); // neither: a message, no search
        EXPECT_EQ(ui->lastMessage()->text,
                  QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Information);
        EXPECT_EQ(d->Query->recordCount(), 3); // still the active ones
        d->chkInativos->click();
        EXPECT_EQ(coluna(d->Query, "nome"), (QStringList{"Café d'Oeste", "Sal"}));
        // Row 1 is not the focused one, so the red text of an inactive product shows; row 0 has
        // the look of the focus.
        EXPECT_EQ(d->cxGrid1DBTableView1->cellLook(1, d->cxGrid1DBTableView1Column[2]).textColor,
                  QColor(Qt::red));
        EXPECT_EQ(d->cxGrid1DBTableView1->cellLook(0, d->cxGrid1DBTableView1Column[2]).background,
                  QColor(10, 36, 106)); // the focused row
        // The last row is Sal, and without multiple selection the result is the text of all its
        // columns: code, name and active flag.
        d->Query->last();
        d->B_OK->click();
    });
    std::unique_ptr<QStringList> r = d->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (QStringList{"5", "Sal", "0"}));
    // Cancel: none, and the parameters are reset.
    d->parametrosPesquisa.Sql = "select codigo, nome from korva_mat.exemplo_produto";
    modal.then([&](QWidget*) {
        // This statement has no ativo column, so there is nothing for the active filter to work
        // on.
        EXPECT_FALSE(d->pnlAtivo->isVisible());
        d->B_Cancela->click();
    });
    EXPECT_FALSE(d->Open());
    EXPECT_TRUE(d->parametrosPesquisa.Sql.isEmpty());
    // A statement that fails: none, silently.
    d->parametrosPesquisa.Sql = "select nada from lugar_nenhum";
    // No steps are queued here, because the statement fails before the dialog is shown.
    EXPECT_FALSE(d->Open());
    EXPECT_TRUE(erros.textos.isEmpty());
}

TEST_F(ReportSearchTest, OneRowFoundIsChosenWithAllItsColumns) {
    d->parametrosPesquisa.Sql =
        "select 0 sel, codigo, nome, ativo from korva_mat.exemplo_produto where codigo = 4";
    d->parametrosPesquisa.utilizaMultiplasSelecao = true;
    d->parametrosPesquisa.nomeCampoAtivo = "ativo";
    // Product 4 is inactive, so the dialog opens with an empty list. Switching to the inactive
    // ones finds that single row, which is chosen at once without OK.
    modal.then([&](QWidget*) { d->chkInativos->click(); });
    std::unique_ptr<QStringList> r = d->Open();
    ASSERT_TRUE(r);
    // Nothing was ticked: a row chosen this way comes back with all its columns, including the 0
    // of sel, even though multiple selection is on.
    EXPECT_EQ(*r, (QStringList{"0", "4", "Café d'Oeste", "0"}));
}

} // namespace
