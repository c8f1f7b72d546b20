// The list screen of the second family: buttons that follow the current record, the criteria
// table filter and its memory, sorting of plain grids and grid-suite views, the record form of
// the same family.

#include "framework/C_FiltroGlobal2.h"
#include "framework/SqlRewrite.h"
#include "sample_products.h"
#include "sample_screens.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace sample;
using compras::framework::TF_FiltroGlobal2;

namespace {

// Screen tests on the five-product table that the base fixture creates. Each test calls abre()
// first, because lista is null until then. Steps for a dialog are queued in modal before the click
// that opens it: the click does not return until the dialog closes, and the step runs from a timer
// meanwhile.
class EntryGrid5Test : public FrameworkTest {
protected:
    void abre() { lista = showForm<TF_ExemploCondicoes>(); }
    // Reads the column as displayed, in the order of the list, so a comparison with linhas()
    // checks the sorting as well as which rows are there.
    QStringList linhas(const char* campo = "nome") {
        QStringList out;
        compras::data::Query* q = lista->MainTable;
        const int col = q->fieldByName(campo)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, col);
        return out;
    }
    // One row of the criteria table. A null conector or value leaves what the inserted row already
    // holds; campo and operador must be given.
    struct Criterio {
        const char *conector, *campo, *operador, *valor1, *valor2;
    };
    // Fills the criteria table as the user does and presses OK (the dialog photographed under
    // the name given, if any).
    void filtra(const std::vector<Criterio>& criterios, bool limpa = true,
                const char* foto = nullptr) {
        // Captured by value, so the step owns its copy of the criteria when the timer runs it
        // later.
        modal.then([=](QWidget* w) {
            auto* f = qobject_cast<TF_FiltroGlobal2*>(w);
            ASSERT_NE(f, nullptr);
            compras::data::Query* c = f->Q_Criterio;
            // Rows remembered from the previous filter come back when the dialog opens; without
            // this removal the new criteria would be added to them.
            while (limpa && !c->isEmpty())
                f->B_Exclui->click();
            for (const Criterio& k : criterios) {
                f->B_Insere->click();
                if (k.conector)
                    c->fieldByName("conector")->setAsString(k.conector);
                c->fieldByName("campo")->setAsString(k.campo);
                // The operator goes in before the values, since changing it can clear them: NULO
                // empties valor1 and MAIOR empties valor2.
                c->fieldByName("operador")->setAsString(k.operador);
                // The literals are UTF-8, and values such as "ã" must reach the field as that
                // character.
                if (k.valor1)
                    c->fieldByName("valor1")->setAsString(QString::fromUtf8(k.valor1));
                if (k.valor2)
                    c->fieldByName("valor2")->setAsString(QString::fromUtf8(k.valor2));
            }
            if (foto)
                screenshot(f, foto);
            f->B_OK->click();
        });
        lista->B_Filtro->click();
        EXPECT_TRUE(modal.done());
    }
    TF_ExemploCondicoes* lista = nullptr;
};

TEST_F(EntryGrid5Test, ButtonsFollowTheCurrentRecord) {
    // Emptied before the screen opens, so that it starts with no current record.
    execSql("delete from korva_mat.exemplo_produto");
    abre();
    screenshot(lista, "list_screen_5");
    for (auto* b : {lista->B_Altera, lista->B_Exclui, lista->B_Print})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (auto* m : {lista->Altera1, lista->Exclui1, lista->Imprime1})
        EXPECT_FALSE(m->isEnabled());
    EXPECT_TRUE(lista->B_Novo->isEnabled());
    // Queued ahead of the click on B_Novo, which opens the record form.
    modal.then([&](QWidget*) {
        EXPECT_EQ(lista->F_Detalhe->focusWidget(), lista->F_Detalhe->DBEdit1); // FirstTabField
        digita(lista->F_Detalhe->DBEdit1, "Primeiro");
        lista->F_Detalhe->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(lista->B_Altera->isEnabled());
    EXPECT_TRUE(lista->Exclui1->isEnabled());
    EXPECT_TRUE(lista->B_Print->isEnabled());
    // Read from the table itself: the record was stored, not merely shown in the list.
    EXPECT_EQ(scalar("select nome from korva_mat.exemplo_produto"), "Primeiro");
    // Deleting without a question (the screen answers for the user).
    lista->B_Exclui->click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(lista->B_Altera->isEnabled());
    EXPECT_EQ(scalar("select count(*) from korva_mat.exemplo_produto"), "0");
}

TEST_F(EntryGrid5Test, CriteriaRowsFilterAndAreRemembered) {
    abre();
    EXPECT_FALSE(lista->B_Filtro->isChecked());
    // A pattern typed in lower case finds the names written in capitals.
    filtra({{nullptr, "nome", "INICIADO", "a", nullptr},
            {"OU", "preco", "MAIOR IGUAL", "18,9", nullptr}},
           true, "filter_criteria_dialog");
    // Arroz and Açúcar match the pattern; Café d'Oeste, at 18.90, enters only through the OR.
    // Feijão (7.25) and Sal (2.00) meet neither condition.
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Açúcar", "Café d'Oeste"}));
    EXPECT_TRUE(lista->B_Filtro->isChecked()); // the list shows it is filtered
    const QStringList sql = lista->MainTable->sql();
    EXPECT_TRUE(sql.contains("  \"nome\" ILIKE 'a%'")) << sql.join('\n').toStdString();
    // The decimal comma typed by the user, 18,9, becomes a point in the statement.
    EXPECT_TRUE(sql.contains("OR  \"preco\" >= 18.9"));
    EXPECT_EQ(sql.last(), "order by codigo"); // the sort lines stay
    EXPECT_EQ(lista->Q_Criterio_Filtro2->recordCount(), 2);

    // The next filter starts from the same rows; removing them all restores the statement.
    modal.then([&](QWidget* w) {
        auto* f = qobject_cast<TF_FiltroGlobal2*>(w);
        EXPECT_EQ(f->Q_Criterio->recordCount(), 2);
        EXPECT_EQ(f->Q_Criterio->fieldByName("operador")->asString(), "INICIADO");
        // Ends only because each click on B_Exclui removes a row.
        while (!f->Q_Criterio->isEmpty())
            f->B_Exclui->click();
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(linhas().size(), 5);
    // Compared whole, so that no leftover of the removed criteria can pass unnoticed.
    EXPECT_EQ(lista->MainTable->sql(),
              (QStringList{"select /* PRG #9002 */ codigo, nome, preco, cadastro, ativo",
                           "  from korva_mat.exemplo_produto", "/* Clausula ORDER BY */",
                           "order by codigo"}));
    EXPECT_TRUE(erros.textos.isEmpty());
}

TEST_F(EntryGrid5Test, OperatorsWriteLiteralsOfTheColumnsType) {
    abre();
    struct Caso {
        Criterio c;
        QStringList esperado;
    } casos[] = {
        {{nullptr, "cadastro", "ENTRE", "01/02/2026", "31/12/2026"},
         {"Feijão", "Açúcar", "Café d'Oeste"}},
        {{nullptr, "nome", "IGUAL", "Café d'Oeste", nullptr}, {"Café d'Oeste"}},
        {{nullptr, "codigo", "DENTRO", "1, 3,5", nullptr}, {"Arroz", "Açúcar", "Sal"}},
        {{nullptr, "cadastro", "NULO", "x", nullptr}, {"Sal"}},
        {{nullptr, "nome", "CONTENDO", "ã", nullptr}, {"Feijão"}},
        {{nullptr, "preco", "FINALIZADO", "0", nullptr},
         {"Arroz", "Açúcar", "Café d'Oeste", "Sal"}},
        {{nullptr, "codigo", "DIFERENTE", "1", nullptr},
         {"Feijão", "Açúcar", "Café d'Oeste", "Sal"}},
    };
    // Each case replaces the rows of the one before. The date range leaves out Arroz (10/01/2026)
    // and Sal, which has no date. FINALIZADO "0" works on the price with its two decimals: 10.50,
    // 4.10, 18.90 and 2.00 match, 7.25 does not. The "x" given with NULO has no effect on the
    // result.
    for (const Caso& c : casos) {
        filtra({c.c});
        EXPECT_EQ(linhas(), c.esperado) << c.c.operador;
    }
    // Looks at the statement left by the last case, so DIFERENTE on codigo must stay at the end of
    // the table.
    EXPECT_TRUE(
        lista->MainTable->sql().join('\n').contains("  \"codigo\" <> 1")); // numbers as numbers
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

TEST_F(EntryGrid5Test, ANewRowGetsDefaultsAndTheOperatorRulesTheValues) {
    abre();
    modal.then([&](QWidget* w) {
        auto* f = qobject_cast<TF_FiltroGlobal2*>(w);
        compras::data::Query* c = f->Q_Criterio;
        f->B_Insere->click();
        EXPECT_EQ(c->fieldByName("conector")->asString().trimmed(), "E");
        EXPECT_EQ(c->fieldByName("operador")->asString().trimmed(), "IGUAL");
        EXPECT_EQ(c->fieldByName("campo")->asString(), "codigo"); // the first column
        // IGUAL takes one value, so the second is closed until ENTRE opens it.
        EXPECT_TRUE(f->DBEdit2->isReadOnly());
        c->fieldByName("operador")->setAsString("ENTRE");
        EXPECT_FALSE(f->DBEdit2->isReadOnly());
        c->fieldByName("valor1")->setAsString("1");
        c->fieldByName("valor2")->setAsString("2");
        // From two values to one: the second is cleared and the first kept. NULO, which takes
        // none, then clears the first too.
        c->fieldByName("operador")->setAsString("MAIOR");
        EXPECT_TRUE(c->fieldByName("valor2")->isNull());
        EXPECT_EQ(c->fieldByName("valor1")->asString(), "1");
        c->fieldByName("operador")->setAsString("NULO");
        EXPECT_TRUE(c->fieldByName("valor1")->isNull());
        EXPECT_TRUE(f->DBEdit1->isReadOnly());
        f->B_Cancela->click();
    });
    lista->B_Filtro->click();
    EXPECT_TRUE(modal.done());
}

TEST_F(EntryGrid5Test, BadCriteriaChangeNothing) {
    abre();
    const QStringList antes = lista->MainTable->sql();
    // The answer is prepared first, because the message appears while filtra() is still pressing
    // OK.
    ui->answer(compras::ui::Ok);
    filtra({{nullptr, "cadastro", "IGUAL", "31/02/2026", nullptr}});
    EXPECT_EQ(ui->lastMessage()->text, "Data Inválida!\nFormato válido : DD/MM/AAAA");
    ui->answer(compras::ui::Ok);
    // The text begins with a number but is not one as a whole, so it is refused; the row count
    // below shows that the delete did not run.
    filtra({{nullptr, "preco", "MAIOR", "1; delete from korva_mat.exemplo_produto", nullptr}});
    EXPECT_EQ(ui->lastMessage()->text, "Erro no Critério de Seleção!");
    EXPECT_EQ(lista->MainTable->sql(), antes);
    EXPECT_EQ(linhas().size(), 5);
    EXPECT_EQ(scalar("select count(*) from korva_mat.exemplo_produto"), "5");
    EXPECT_TRUE(lista->Q_Criterio_Filtro2->isEmpty()); // a failed filter keeps the old rows
}

TEST_F(EntryGrid5Test, TitleClicksKeepOneOrderBySection) {
    abre();
    // Column 1 is nome. Clicking twice must replace the sort line, not add another, and this grid
    // writes no direction.
    emit lista->DBGrid1->titleClicked(1);
    emit lista->DBGrid1->titleClicked(1);
    QString sql = lista->MainTable->sqlText();
    EXPECT_EQ(sql.count(compras::framework::sql::kMarcaOrderBy), 1);
    EXPECT_TRUE(sql.endsWith("/* Clausula ORDER BY */\nORDER BY \"nome\"")) << sql.toStdString();
    // The grid-suite view toggles its direction.
    auto* view = lista->cxGrid1DBTableView1;
    // The first click on codigo sorts upwards (1 first), the second downwards (5 first).
    view->OnColumnHeaderClick(view, view->Columns(0));
    EXPECT_EQ(linhas("codigo").first(), "1");
    view->OnColumnHeaderClick(view, view->Columns(0));
    EXPECT_EQ(linhas("codigo").first(), "5");
    EXPECT_EQ(view->Columns(0)->SortOrder(), compras::framework::TcxSortOrder::soDescending);
    view->OnColumnHeaderClick(view, view->Columns(1));
    // A newly clicked column starts ascending, whatever the direction of the last one. Arroz comes
    // before Açúcar only where the database compares character codes (r before ç); a linguistic
    // collation would put Açúcar first.
    EXPECT_EQ(linhas().first(), "Arroz");
    sql = lista->MainTable->sqlText();
    EXPECT_EQ(sql.count(compras::framework::sql::kMarcaOrderBy), 1);
    EXPECT_EQ(sql.count(compras::framework::sql::kMarcaWhere), 1);
    EXPECT_TRUE(sql.endsWith("ORDER BY \"nome\" ASC"));
}

} // namespace
