// The list screen of the first family: rights read at every show, the view-only record form,
// sorting by column title, the criterion filter and its test statement, filters by code and
// refreshing one record.

#include "data/errors.h"
#include "data/tempquery.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/SqlRewrite.h"
#include "module/routines.h"
#include "sample_products.h"
#include "sample_screens.h"
#include "support/screenshot.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace sample;
using compras::data::DataSetState;
using compras::framework::TF_FiltroGlobal;

namespace {

class ListTest : public FrameworkTest {
protected:
    void abre() {
        // The counter starts after the form is shown, so tests compare it with an earlier reading
        // of it and not with a fixed number.
        lista = showForm<TF_ExemploLista>();
        lista->Q_Maintable->afterOpen = [this](compras::data::Query&) { ++aberturas; };
    }
    // Reads the rows by number, as the grid displays them, and in their current order. The cursor
    // is not moved, so the current record stays what the test made it.
    QStringList linhas(const char* campo = "nome") {
        QStringList out;
        compras::data::Query* q = lista->Q_Maintable;
        const int col = q->fieldByName(campo)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, col);
        return out;
    }
    // Runs the filter dialog with a step that fills it.
    void filtra(std::function<void(TF_FiltroGlobal*)> passo) {
        // The step is queued before the click, because the click does not return until the dialog
        // closes. For the same reason the step itself must end by closing the dialog, with B_OK or
        // B_Cancela.
        modal.then([passo](QWidget* w) {
            auto* f = qobject_cast<TF_FiltroGlobal*>(w);
            ASSERT_NE(f, nullptr);
            passo(f);
        });
        lista->B_Filtro->click();
        // Fails when the dialog never opened, in which case the checks inside the step would have
        // been skipped silently.
        EXPECT_TRUE(modal.done());
    }
    TF_ExemploLista* lista = nullptr;
    int aberturas = 0;
};

// --- rights --------------------------------------------------------------------------------

class RightsTest : public ListTest {
protected:
    void SetUp() override {
        // The name is set ahead of the common set-up, so that it is already in place when that
        // runs.
        user = QStringLiteral("comprador_leitor");
        ListTest::SetUp();
    }
};

TEST_F(RightsTest, FlagsAreReadAtEveryShow) {
    // The three flags forbid when they are 1. Inserting and deleting disable their button and menu
    // item, while a missing right to update leaves B_Altera usable and changes its caption to the
    // viewing one.
    struct Caso {
        int noInsert, noUpdate, noDelete;
        bool novo, exclui;
        const char* altera;
    } casos[] = {
        {0, 0, 0, true, true, "&Altera"},
        {0, 1, 0, true, true, "&Visualiza"},
        {1, 0, 1, false, false, "&Altera"},
        {-1, -1, -1, true, true, "&Altera"}, // null counts as 0
    };
    abre();
    for (const Caso& c : casos) {
        criaUsuario(user, c.noInsert, c.noUpdate, c.noDelete);
        // The form is already on screen, and showing a visible widget does nothing. It has to be
        // hidden first for the rights to be read again.
        lista->hide();
        lista->show(); // read again
        EXPECT_EQ(lista->B_Novo->isEnabled(), c.novo) << c.noInsert;
        EXPECT_EQ(lista->Novo1->isEnabled(), c.novo);
        EXPECT_EQ(lista->B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(lista->Exclui1->isEnabled(), c.exclui);
        EXPECT_EQ(lista->B_Altera->text(), QString::fromUtf8(c.altera));
        EXPECT_TRUE(lista->B_Altera->isEnabled());
        EXPECT_TRUE(lista->Altera1->isEnabled());
    }
}

TEST_F(RightsTest, WithoutUpdateRightsTheRecordIsOnlyViewed) {
    criaUsuario(user, 0, 1, 0);
    abre();
    auto* detalhe = lista->F_ExemploDetalhe;
    // This runs while the record form is open, inside the click on B_Altera further down.
    modal.then([&](QWidget*) {
        EXPECT_FALSE(detalhe->B_Grava->isEnabled());
        EXPECT_FALSE(detalhe->B_Novo->isEnabled());
        EXPECT_FALSE(detalhe->b_Busca->isEnabled()); // a speed button of the screen
        EXPECT_TRUE(detalhe->B_Sair->isEnabled());
        for (auto* item : {detalhe->Novo1, detalhe->Grava1, detalhe->Adiciona1, detalhe->Modifica1,
                           detalhe->Exclui1})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        EXPECT_TRUE(detalhe->Sair1->isEnabled());
        // While the form is in view-only mode the counter agrees with the list of saved controls;
        // both serve to give the controls back later.
        EXPECT_EQ(detalhe->SavedObjectsCount, int(detalhe->SavedObjects.size()));
        screenshot(detalhe, "record_form_view_only");
        // Typing into a field must not start an edit. If it did, leaving would ask about the
        // changes, and the messages checked after the dialog would not be empty.
        digita(detalhe->DBEdit1, "zzz");
        detalhe->B_Sair->click(); // asks nothing
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(nomes(), QStringLiteral("Arroz,Feijão,Açúcar,Café d'Oeste,Sal"));
    EXPECT_EQ(lista->Q_Maintable->state(), DataSetState::Browse);

    // Twice in a row, then a new record: everything is given back.
    modal.then([&](QWidget*) { detalhe->B_Sair->click(); });
    lista->B_Altera->click();
    // Two viewings came before this insertion. Had the second one saved the already disabled state
    // over the first, these controls would stay disabled now.
    modal.then([&](QWidget*) {
        EXPECT_TRUE(detalhe->B_Grava->isEnabled());
        EXPECT_TRUE(detalhe->B_Novo->isEnabled());
        EXPECT_TRUE(detalhe->b_Busca->isEnabled());
        EXPECT_TRUE(detalhe->Grava1->isEnabled());
        EXPECT_TRUE(detalhe->Modifica1->isEnabled());
        EXPECT_EQ(detalhe->MainTable->state(), DataSetState::Insert);
        // The insertion is cancelled before leaving, so that closing finds nothing pending to ask
        // about.
        detalhe->MainTable->cancel();
        detalhe->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
}

TEST_F(RightsTest, ViewOnlySavesAndRestoresMoreThanFiveHundredControls) {
    criaUsuario(user, 0, 1, 0);
    abre();
    auto* detalhe = lista->F_ExemploDetalhe;
    std::vector<TSpeedButton*> botoes;
    // With the form's own controls, 600 more buttons take the number of saved ones past the 512
    // checked below. They belong to the form and are deleted with it.
    for (int i = 0; i < 600; ++i)
        botoes.push_back(new TSpeedButton(detalhe, QStringLiteral("b_%1").arg(i)));
    // Giving back must mean the earlier state, not simply enabled: this one has to be disabled
    // again at the end, while the other 599 are enabled.
    botoes[7]->setEnabled(false); // a state of its own, kept
    auto* grade = new compras::data::DBGrid(detalhe);
    modal.then([&](QWidget*) {
        EXPECT_TRUE(std::none_of(botoes.begin(), botoes.end(),
                                 [](TSpeedButton* b) { return b->isEnabled(); }));
        EXPECT_TRUE(grade->readOnlyGrid());
        EXPECT_GT(detalhe->SavedObjectsCount, 512);
        detalhe->B_Sair->click();
    });
    lista->B_Altera->click();
    // The second opening inserts a record, and it is this change of mode that gives the controls
    // back. Afterwards the grid accepts changes and the counter is back at 0.
    criaUsuario(user, 0, 0, 0);
    modal.then([&](QWidget*) {
        detalhe->MainTable->cancel();
        detalhe->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    for (size_t i = 0; i < botoes.size(); ++i)
        EXPECT_EQ(botoes[i]->isEnabled(), i != 7) << i;
    EXPECT_FALSE(grade->readOnlyGrid());
    EXPECT_EQ(detalhe->SavedObjectsCount, 0);
}

// --- sorting -----------------------------------------------------------------------------------

TEST_F(ListTest, TitleClicksToggleTheSortAndKeepOneOrderBySection) {
    abre();
    // With a minimum of 1 the inactive Café is left out, so four rows are sorted. The query is
    // reopened for the value to count, and each rewriting of the statement has to carry the
    // parameter along.
    lista->Q_Maintable->paramByName("ativo_minimo").setAsInteger(1);
    lista->Q_Maintable->close();
    lista->Q_Maintable->open();
    const QString original = lista->Q_Maintable->sqlText();
    // By code points "ç" comes after "r", which puts Arroz before Açúcar; a Portuguese collation
    // would do the opposite.
    emit lista->DBGrid1->titleClicked(1); // nome (the database sorts by code points)
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Açúcar", "Feijão", "Sal"}));
    const QString primeira = lista->Q_Maintable->sqlText();
    // The original statement is kept whole as a subquery and the order is added outside it, so an
    // order or condition of its own cannot clash with the new one.
    EXPECT_TRUE(primeira.startsWith("SELECT * FROM (\n" + original + "\n) X"));
    EXPECT_TRUE(primeira.endsWith("ORDER BY \"nome\" ASC /* ORDER ASC */"));
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    emit lista->DBGrid1->titleClicked(1);
    EXPECT_EQ(linhas(), (QStringList{"Sal", "Feijão", "Açúcar", "Arroz"}));
    // The direction belongs to the column last clicked: nome was descending, and a different
    // column starts ascending.
    emit lista->DBGrid1->titleClicked(2); // preco: ascending again
    EXPECT_EQ(linhas(), (QStringList{"Sal", "Açúcar", "Feijão", "Arroz"}));
    // The clicks alternate from ascending, so the fifth is ascending again. After eight sorts in
    // this test the statement must still hold one wrapping and one order section, not eight nested
    // ones.
    for (int i = 0; i < 5; ++i)
        emit lista->DBGrid1->titleClicked(0);
    const QString sql = lista->Q_Maintable->sqlText();
    EXPECT_EQ(sql.count(compras::framework::sql::kMarcaOrderBy), 1) << sql.toStdString();
    EXPECT_EQ(sql.count("SELECT * FROM ("), 1);
    EXPECT_EQ(linhas("codigo"), (QStringList{"1", "2", "3", "5"})); // five clicks: ascending
    EXPECT_TRUE(erros.textos.isEmpty());
}

TEST_F(ListTest, SortWithoutDirectionHasNoDirectionComment) {
    abre();
    lista->OrdenaColuna(lista->DBGrid1, 2);
    // The same column a second time: without a direction there is no toggling, so the cheapest
    // product, Sal, stays first.
    lista->OrdenaColuna(lista->DBGrid1, 2);
    EXPECT_TRUE(
        lista->Q_Maintable->sqlText().endsWith("/* Clausula ORDER BY */\nORDER BY \"preco\""));
    EXPECT_EQ(linhas("codigo").first(), "5");
}

// --- the criterion filter ---------------------------------------------------------------------

TEST_F(ListTest, CriterionFiltersAndIsRememberedWithTheSort) {
    abre();
    lista->Q_Maintable->paramByName("ativo_minimo").setAsInteger(1);
    lista->Q_Maintable->close();
    lista->Q_Maintable->open();
    // Arroz and Açúcar match by their initial and Feijão by its price. Café also costs more than 7
    // but stays out, because the query's own parameter still applies beside the criterion.
    filtra([](TF_FiltroGlobal* f) {
        EXPECT_EQ(f->ListFieldWhere->count(), 6);
        f->MemoWhere->setPlainText("nome like 'A%' or preco > 7");
        f->ListFieldOrderSelect->addItem("preco desc");
        screenshot(f, "filter_dialog");
        f->B_OK->click();
    });
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Feijão", "Açúcar"})); // Café is not active
    EXPECT_EQ(lista->GetCriterioFiltro(), "nome like 'A%' or preco > 7");
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"preco desc\"");
    // The parentheses hold the criterion together. Without them its "or" would combine with any
    // condition joined by "and", and rows outside that condition would come in.
    EXPECT_TRUE(lista->Q_Maintable->sqlText().contains(" where (nome like 'A%' or preco > 7)"));
    // The next filter starts from the last one.
    filtra([](TF_FiltroGlobal* f) {
        EXPECT_EQ(f->MemoWhere->toPlainText(), "nome like 'A%' or preco > 7");
        EXPECT_EQ(f->ordemSelecionada(), QStringList{"preco desc"});
        // A column already chosen for sorting is no longer offered among the available ones.
        EXPECT_EQ(f->ListFieldOrder->findItems("preco", Qt::MatchExactly).size(), 0);
        f->SpeedButton1->click(); // Limpar
        f->B_OK->click();
    });
    // Clearing removes the criterion, so Sal returns; the parameter is not part of the filter, so
    // Café does not.
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Feijão", "Açúcar", "Sal"}));
    EXPECT_TRUE(erros.textos.isEmpty());
}

TEST_F(ListTest, CriterionThatChangesTheStatementFailsTheTestAndChangesNothing) {
    abre();
    const QString antes = lista->Q_Maintable->sqlText();
    const int abertas = aberturas;
    // Merely running the statement would not expose all of these: the second becomes (1=1) or
    // (1=1), which is valid SQL and yet no longer a single condition inside its parentheses.
    const char* criterios[] = {
        "1=1; delete from korva_mat.exemplo_produto", // a second statement
        "1=1) or (1=1",                               // leaves its parentheses
        "nome = 'x' --",                              // comments out the rest
        "nome = 'x') union select * from korva_mat.exemplo_produto where (1=1",
        "nome =", // plain error
    };
    for (const char* c : criterios) {
        // The answer to the error message is queued before the dialog opens, since the message
        // appears during the click on B_OK, inside the step.
        ui->answer(compras::ui::Ok);
        filtra([&](TF_FiltroGlobal* f) {
            f->MemoWhere->setPlainText(QString::fromUtf8(c));
            f->B_OK->click();
            EXPECT_TRUE(f->isVisible()) << c; // the dialog stays open
            f->B_Cancela->click();
        });
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_TRUE(ui->lastMessage()->text.startsWith(
            "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"))
            << ui->lastMessage()->text.toStdString();
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
    }
    // One message for each criterion: a second one, for instance from the cancelling, would be
    // counted here. The five rows below show that the delete never took effect.
    EXPECT_EQ(ui->messages.size(), std::size(criterios));
    EXPECT_EQ(lista->Q_Maintable->sqlText(), antes);
    EXPECT_EQ(aberturas, abertas); // cancel: not reopened
    EXPECT_EQ(scalar("select count(*) from korva_mat.exemplo_produto"), "5");
    EXPECT_EQ(lista->GetCriterioFiltro(), "");
}

TEST_F(ListTest, SameStatementIsNotReopened) {
    abre();
    filtra([](TF_FiltroGlobal* f) {
        f->MemoWhere->setPlainText("ativo = 1");
        f->B_OK->click();
    });
    // Read after the first filter has reopened the list, so just a reopening by the second dialog
    // could raise the counter.
    const int abertas = aberturas;
    filtra([](TF_FiltroGlobal* f) {
        f->MemoWhere->setPlainText("ATIVO = 1"); // only the case differs
        f->B_OK->click();
    });
    EXPECT_EQ(aberturas, abertas);
}

TEST_F(ListTest, InsertionButtonsWriteQuotedColumnsAndLiterals) {
    abre();
    filtra([&](TF_FiltroGlobal* f) {
        f->B_OK->setFocus();
        // without a column
        ui->answerInput(QString("x")).answer(compras::ui::Ok);
        // The value is asked for even though no column is selected, which is why its title appears
        // twice in the inputs compared at the end. The answer is dropped and the memo stays empty.
        f->SpeedButton3->click();
        EXPECT_EQ(ui->lastMessage()->text, "Selecione um campo disponível!");
        f->ListFieldWhere->setCurrentRow(1); // nome
        ui->answerInput(QString("Café d'Oeste"));
        f->SpeedButton3->click();
        // The apostrophe is doubled inside the literal, so it does not end the text early: d'Oeste
        // becomes 'd''Oeste'.
        EXPECT_EQ(f->MemoWhere->toPlainText(), " \"nome\" = 'Café d''Oeste'");
        f->SpeedButton8->click();
        ui->answerInput(QString("arr")); // whatever the case
        f->SpeedButton7->click();
        // The connective and the new condition each bring their own spaces, hence the two in a
        // row. As ilike ignores case, "arr" finds Arroz.
        EXPECT_EQ(f->MemoWhere->toPlainText(),
                  " \"nome\" = 'Café d''Oeste' OR  \"nome\" ilike 'arr%'");
        f->B_OK->click();
    });
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Café d'Oeste"}));
    EXPECT_TRUE(lista->B_Filtro->isChecked()); // the list shows it is filtered
    EXPECT_EQ(ui->inputs, (QStringList{"Valor igual a", "Valor igual a", "Iniciado por"}));
}

TEST_F(ListTest, PeriodOnADateColumnAndInvalidDates) {
    abre();
    filtra([&](TF_FiltroGlobal* f) {
        f->ListFieldWhere->setCurrentRow(3); // cadastro
        // The answers are used in the order given: first the start of the period, then its end.
        // BETWEEN includes both days.
        ui->answerInput(QString("01/02/2026")).answerInput(QString("01/03/2026"));
        f->SpeedButton12->click();
        EXPECT_EQ(f->MemoWhere->toPlainText(),
                  " \"cadastro\" BETWEEN TO_DATE('01/02/2026', 'DD-MM-YYYY') AND "
                  "TO_DATE('01/03/2026', 'DD-MM-YYYY')");
        // The 31st of February has the right form but does not exist. The refused date adds
        // nothing to the memo, so the filter applied afterwards is still the period alone.
        ui->answerInput(QString("31/02/2026")).answer(compras::ui::Ok);
        f->SpeedButton16->click();
        EXPECT_EQ(ui->lastMessage()->text, "Data Inválida!\nEstilo válido : DD/MM/AAAA");
        f->B_OK->click();
    });
    EXPECT_EQ(linhas(), (QStringList{"Feijão", "Açúcar"}));
}

TEST_F(ListTest, SortPageWritesQuotedDescendingColumns) {
    abre();
    filtra([&](TF_FiltroGlobal* f) {
        // The item further down is taken first, so codigo is still at row 0 whatever the move does
        // to the rows below it.
        f->ListFieldOrder->setCurrentRow(4); // ativo
        f->B_adiciona->click();
        // The box is checked between the two additions and affects the second alone: ativo was
        // added before and stays ascending.
        f->ckDesc->setChecked(true);
        f->ListFieldOrder->setCurrentRow(0); // codigo
        f->B_adiciona->click();
        EXPECT_EQ(f->ordemSelecionada(), (QStringList{"ativo", "codigo desc"}));
        f->B_OK->click();
    });
    // In the statement the direction stands outside the quotes of the column name. The inactive
    // codigo 4 comes first, having ativo 0, and the active ones follow from 5 down to 1.
    EXPECT_TRUE(lista->Q_Maintable->sqlText().endsWith(
        "/* Clausula ORDER BY */ order by ativo,\"codigo\" desc"));
    EXPECT_EQ(linhas("codigo"), (QStringList{"4", "5", "3", "2", "1"}));
}

TEST_F(ListTest, FilterByCodeJoinsTheUsersCriterion) {
    abre();
    filtra([](TF_FiltroGlobal* f) {
        f->MemoWhere->setPlainText("preco < 15");
        f->B_OK->click();
    });
    // The condition given by code is added to the one the user typed. Café fails both, by its
    // price of 18.90 and by being inactive, and Sal fails the second by name.
    lista->AplicaFiltro("ativo = 1 and nome <> 'Sal'");
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Feijão", "Açúcar"}));
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "ativo = 1 and nome <> 'Sal'");
    // Each condition has its own parentheses, so an "or" in one of them cannot reach into the
    // other.
    EXPECT_TRUE(lista->Q_Maintable->sqlText().contains(
        " where (preco < 15) AND (ativo = 1 and nome <> 'Sal')"));
    // the interactive filter keeps the screen's condition
    filtra([](TF_FiltroGlobal* f) {
        // The user's criterion is emptied while the condition by code is remembered apart in
        // ULTIMA_CONDICAO_EXTRA. Café and Sal must therefore still be missing.
        f->MemoWhere->clear();
        f->B_OK->click();
    });
    EXPECT_EQ(linhas(), (QStringList{"Arroz", "Feijão", "Açúcar"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ListTest, FilterByCodeHandsAFailingConditionToTheCaller) {
    abre();
    const QString antes = lista->Q_Maintable->sqlText();
    const int abertas = aberturas;
    EXPECT_THROW(lista->AplicaFiltro("nome ="), compras::data::DatabaseError);
    // The first condition fails in the database. This one would make a valid statement, so it has
    // to be refused for its shape, with an error of the application.
    EXPECT_THROW(lista->AplicaFiltro("1=1) or (1=1"), compras::Erro); // leaves its parentheses
    EXPECT_TRUE(ui->messages.empty()); // no message: the caller decides
    EXPECT_EQ(lista->Q_Maintable->sqlText(), antes);
    EXPECT_EQ(aberturas, abertas);
    // A condition that failed is not remembered; otherwise the next interactive filter would join
    // it again and fail too.
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "");
}

TEST_F(ListTest, RefreshingOneRecordKeepsTheOthersPendingChanges) {
    abre();
    compras::data::Query* q = lista->Q_Maintable;
    q->locate("codigo", 2);
    // This change is posted but still pending in the list. Reopening the whole query to refresh
    // another record would lose it.
    q->edit();
    q->fieldByName("nome")->setAsString("Feijão local");
    q->post();
    q->locate("codigo", 1);
    // The row changes in the database behind the list's back, as another user would do it. The
    // list shows the new values only after the refresh of its current record, codigo 1, found by a
    // key name in another case.
    execSql(
        "update korva_mat.exemplo_produto set nome = 'Arroz novo', preco = 11 where codigo = 1");
    lista->AtualizaValueFields("CODIGO");
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Arroz novo");
    EXPECT_EQ(q->fieldByName("preco")->asFloat(), 11.0);
    q->locate("codigo", 2);
    // Refreshing codigo 1 left the pending state of codigo 2 untouched.
    EXPECT_EQ(q->updateStatus(), compras::data::UpdateStatus::Modified);
    // a key that is gone changes nothing
    execSql("delete from korva_mat.exemplo_produto where codigo = 5");
    // The row is gone from the table but still loaded in the list. The refresh finds nothing under
    // its key and leaves the loaded values as they were, without an error.
    q->locate("codigo", 5);
    lista->AtualizaValueFields("codigo");
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Sal");
}

TEST_F(ListTest, ListScreenLooksRight) {
    abre();
    // A fixed size keeps the screenshots comparable from one run to the next.
    lista->resize(700, 360);
    EXPECT_EQ(lista->windowTitle(), "Produtos");
    EXPECT_FALSE(lista->B_Print->isEnabled());
    EXPECT_EQ(lista->Permisses1->text(), "Permissões");
    screenshot(lista, "list_screen");
}

} // namespace
