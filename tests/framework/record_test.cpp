// The sample list screen and its record form: new, edit, view-only and delete in a transaction,
// the close question, a failing commit hook, the user's rights and the keyboard.

#include "data/tempquery.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_Form.h"
#include "framework/GridViews.h"
#include "sample_products.h"
#include "sample_screens.h"
#include "support/screenshot.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace sample;
using compras::ui::Cancel;
using compras::ui::No;
using compras::ui::Yes;

namespace {

// Opens the sample list before each test. The tests drive the record form through the list's
// buttons and then compare three places: the form, the list's dataset and the database.
class RecordTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before a screen can be opened.
        FrameworkTest::SetUp();
        lista = showForm<TF_ExemploLista>();
    }
    // The form exists before it is first opened, so a test can set OnCommit on it ahead of the
    // click that shows it.
    TF_ExemploDetalhe* detalhe() { return lista->F_ExemploDetalhe; }
    TF_ExemploLista* lista = nullptr;
};

TEST_F(RecordTest, NewRecordIsSavedInATransactionAndTheFormCloses) {
    EXPECT_EQ(lista->Q_Maintable->recordCount(), 5);
    // The steps for the modal form are registered before the click, because click() returns after
    // the form has closed. The done() check afterwards proves that they ran; without it, a form
    // that never opened would go unnoticed.
    modal.then([&](QWidget* w) {
        EXPECT_EQ(w, detalhe());
        EXPECT_EQ(detalhe()->MainTable->state(), compras::data::DataSetState::Insert);
        // The new record already has its code, 10, before anything is typed, and the query at the
        // end finds the row by it.
        EXPECT_EQ(detalhe()->DBText1->text(), "10");
        digita(detalhe()->DBEdit1, "Milho");
        // Focus moves to the price for real, because its validation runs on leaving the field and
        // is counted in validacoes.
        focaliza(detalhe()->DBEdit2);
        // The price is typed with a decimal comma; the database gives it back as 3.50.
        digita(detalhe()->DBEdit2, "3,5");
        screenshot(w, "record_form");
        detalhe()->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(
        scalar("select nome || ' ' || preco from korva_mat.exemplo_produto where codigo = 10"),
        "Milho 3.50");
    // The dataset must hold no change still to be sent, and the transaction must have ended, or
    // the next save would start from a dirty state.
    EXPECT_FALSE(lista->Q_Maintable->updatesPending());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(detalhe()->validacoes, 1); // the price's exit validation ran once, also on closing
}

TEST_F(RecordTest, EditSavesAndNewFromTheFormSavesFirst) {
    lista->Q_Maintable->locate("codigo", 2);
    modal.then([&](QWidget*) {
        // The text is added to the end of the existing name, so "Feijão" becomes "Feijão carioca".
        digita(detalhe()->DBEdit1, " carioca");
        detalhe()->B_Novo->click(); // saves, then a new record
        EXPECT_EQ(detalhe()->MainTable->state(), compras::data::DataSetState::Insert);
        digita(detalhe()->DBEdit1, "Trigo");
        detalhe()->B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    // Both names must be there: the edit was saved by B_Novo and "Trigo" by B_Grava, within one
    // showing of the form.
    EXPECT_EQ(nomes(), QStringLiteral("Arroz,Feijão carioca,Açúcar,Café d'Oeste,Sal,Trigo"));
}

TEST_F(RecordTest, FailingCommitHookLeavesTheRecordInEditAndNothingCommitted) {
    // The hook is told whether the commit is for a deletion. This one throws when saving, which
    // must stop the commit and undo what was sent.
    detalhe()->OnCommit = [](bool excluindo) {
        if (!excluindo)
            throw compras::Erro("falhou no commit");
    };
    lista->Q_Maintable->locate("codigo", 1);
    modal.then([&](QWidget*) {
        digita(detalhe()->DBEdit1, " integral");
        detalhe()->B_Grava->click();
        // Still open, editing, with the user's change; the error reached the handler.
        EXPECT_TRUE(detalhe()->isVisible());
        EXPECT_EQ(detalhe()->MainTable->state(), compras::data::DataSetState::Edit);
        EXPECT_EQ(detalhe()->MainTable->fieldByName("nome")->asString(), "Arroz integral");
        EXPECT_EQ(erros.textos, QStringList{"falhou no commit"});
        // The hook is replaced while the form is still open, so the second click saves the same
        // edit, kept since the failure.
        detalhe()->OnCommit = [](bool) {};
        detalhe()->B_Grava->click(); // corrected: saves
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar("select nome from korva_mat.exemplo_produto where codigo = 1"),
              "Arroz integral");
}

TEST_F(RecordTest, FailingCommitHookCommitsNothingEvenWithTheDatabaseChanged) {
    // The hook writes something of its own before failing: the rollback takes it back too.
    detalhe()->OnCommit = [this](bool) {
        execSql("select 1"); // (another session: untouched)
        // Unlike the statement above, this update belongs to the transaction of the save, so the
        // exception that follows must undo it together with the name.
        compras::data::TempQuery q(
            {"update korva_mat.exemplo_produto set preco = 99 where codigo = 3"});
        q->execSql();
        throw compras::Erro("regra violada");
    };
    lista->Q_Maintable->locate("codigo", 1);
    modal.then([&](QWidget*) {
        digita(detalhe()->DBEdit1, "X");
        detalhe()->B_Grava->click();
        // The answer is queued before the click, because the question is asked and answered inside
        // click().
        ui->answer(No);
        detalhe()->B_Sair->click(); // "Dados alterados..." No: discarded, closes
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    // The price is back at 4.10 instead of the 99 written by the hook, which shows that the
    // rollback covers the hook's own statements.
    EXPECT_EQ(scalar("select preco from korva_mat.exemplo_produto where codigo = 3"), "4.10");
    EXPECT_EQ(scalar("select nome from korva_mat.exemplo_produto where codigo = 1"), "Arroz");
    // The list must show the old name as well; a rollback in the database alone would leave "X" in
    // its dataset.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("nome")->asString(), "Arroz");
}

TEST_F(RecordTest, DeleteAsksAndRunsInATransaction) {
    lista->Q_Maintable->locate("codigo", 3);
    // The first round answers No and must leave the five records in place, so the second round
    // starts from the same data.
    ui->answer(No);
    lista->B_Exclui->click();
    EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir registro?");
    // The delete question has no Cancel, unlike the one asked on closing a changed record.
    EXPECT_EQ(ui->lastMessage()->buttons, Yes | No);
    EXPECT_EQ(nomes(), QStringLiteral("Arroz,Feijão,Açúcar,Café d'Oeste,Sal"));

    bool hook = false;
    // Keeps the argument the hook receives: true means that it was called for a deletion, and
    // false would also be left if it had not run.
    detalhe()->OnCommit = [&](bool excluindo) { hook = excluindo; };
    ui->answer(Yes);
    lista->B_Exclui->click();
    EXPECT_TRUE(hook);
    EXPECT_EQ(nomes(), QStringLiteral("Arroz,Feijão,Café d'Oeste,Sal"));
    EXPECT_EQ(lista->Q_Maintable->recordCount(), 4);
    EXPECT_FALSE(lista->Q_Maintable->updatesPending());
}

TEST_F(RecordTest, FailedDeleteRollsBackAndBringsTheRecordBack) {
    // A row that refers to product 2 makes the database refuse its deletion, so the failure comes
    // from the server and not from a hook.
    TestDatabase::instance().exec("CREATE TABLE korva_mat.exemplo_venda (produto integer "
                                  "REFERENCES korva_mat.exemplo_produto); INSERT INTO "
                                  "korva_mat.exemplo_venda VALUES (2)");
    lista->Q_Maintable->locate("codigo", 2);
    ui->answer(Yes);
    lista->B_Exclui->click();
    ASSERT_EQ(erros.textos.size(), 1);
    // 23503 is PostgreSQL's code for a foreign key violation; checking it proves that the deletion
    // failed for the intended reason.
    EXPECT_TRUE(erros.textos[0].contains("23503")) << erros.textos[0].toStdString();
    // The count is 5 again, so the record is back in the list, and no pending deletion may remain
    // to be sent with a later save.
    EXPECT_EQ(lista->Q_Maintable->recordCount(), 5);
    EXPECT_FALSE(lista->Q_Maintable->updatesPending());
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(RecordTest, CloseQuestionOnlyForRealChanges) {
    lista->Q_Maintable->locate("codigo", 5);
    modal.then([&](QWidget*) {
        // Typed and typed back: nothing to ask.
        digita(detalhe()->DBEdit1, "x");
        // "Sal" becomes "Salx" and then "Sal" again. The values equal the stored ones, so closing
        // must not ask, although keys were pressed.
        tecla(detalhe()->DBEdit1, Qt::Key_Backspace);
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(ui->messages.empty());

    // The same record is opened a second time, now with a change that stays. The first closing
    // added no message, so the two counted below both come from here.
    modal.then([&](QWidget*) {
        digita(detalhe()->DBEdit1, "grosso");
        // One answer is queued before each click on B_Sair: Cancel for the first and Yes for the
        // second.
        ui->answer(Cancel);
        detalhe()->B_Sair->click();
        EXPECT_TRUE(detalhe()->isVisible()); // Cancel: stays open with the change
        EXPECT_EQ(detalhe()->DBEdit1->text(), "Salgrosso");
        ui->answer(Yes);
        detalhe()->B_Sair->click(); // Yes: saved and closed
    });
    lista->B_Altera->click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(ui->messages[0].kind, compras::ui::MessageKind::Confirmation);
    EXPECT_EQ(ui->messages[0].buttons, Yes | No | Cancel);
    // The text was typed without a leading space, so "Sal" and "grosso" join into "Salgrosso".
    EXPECT_EQ(scalar("select nome from korva_mat.exemplo_produto where codigo = 5"), "Salgrosso");
}

TEST_F(RecordTest, NewRecordClosedWithoutSavingLeavesNothing) {
    modal.then([&](QWidget*) {
        digita(detalhe()->DBEdit1, "Aveia");
        // A new record with a name typed in counts as changed, so Escape leads to the question,
        // and No discards the record.
        ui->answer(No);
        tecla(detalhe()->DBEdit1, Qt::Key_Escape); // Sair1's shortcut
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_EQ(lista->Q_Maintable->recordCount(), 5);
    // Back in Browse, the list is no longer inserting; the count of 5 in both the dataset and the
    // table shows that nothing was left behind.
    EXPECT_EQ(lista->Q_Maintable->state(), compras::data::DataSetState::Browse);
    EXPECT_EQ(scalar("select count(*) from korva_mat.exemplo_produto"), "5");
}

TEST_F(RecordTest, ConsultingDisablesSavingAndGivesItBack) {
    modal.then([&](QWidget*) {
        // The buttons and the menu items are checked separately, since a menu item left enabled
        // would still save through its shortcut.
        EXPECT_FALSE(detalhe()->B_Grava->isEnabled());
        EXPECT_FALSE(detalhe()->B_Novo->isEnabled());
        EXPECT_FALSE(detalhe()->Grava1->isEnabled());
        EXPECT_FALSE(detalhe()->Novo1->isEnabled());
        detalhe()->B_Sair->click();
    });
    // Opens the list's current record for viewing and returns once the form has closed.
    detalhe()->ConsultaRegistro(lista->Q_Maintable);
    EXPECT_TRUE(modal.done());
    // The same form object also serves for editing, so what was disabled for viewing must be
    // enabled again after closing.
    EXPECT_TRUE(detalhe()->B_Grava->isEnabled());
    EXPECT_TRUE(detalhe()->Novo1->isEnabled());
}

TEST_F(RecordTest, EnterMovesToTheNextControlButNotInAMemo) {
    modal.then([&](QWidget*) {
        ASSERT_TRUE(focaliza(detalhe()->DBEdit1));
        tecla(detalhe()->DBEdit1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), detalhe()->DBEdit2);
        ASSERT_TRUE(focaliza(detalhe()->DBMemo1));
        // The key carries the text "\r", as a real press of Enter does, so the memo receives it as
        // typed input.
        tecla(detalhe()->DBMemo1, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_EQ(QApplication::focusWidget(), detalhe()->DBMemo1); // a new line instead
        // The new line changed the record. Cancelling the edit drops it, so Escape can close the
        // form without a question, for which no answer is queued here.
        detalhe()->MainTable->cancel();
        tecla(detalhe()->DBMemo1, Qt::Key_Escape);
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
}

} // namespace

namespace {

TEST_F(RecordTest, MenuShortcutsWorkFromTheFocusedControl) {
    // The shortcuts are sent to the control that has the focus, so the grid is focused again after
    // each window that closes.
    ASSERT_TRUE(focaliza(lista->DBGrid1));
    // Ctrl+F: the filter (cancelled)
    modal.then([](QWidget* w) {
        ASSERT_NE(qobject_cast<compras::framework::TF_FiltroGlobal*>(w), nullptr);
        tecla(w, Qt::Key_Escape);
    });
    tecla(lista->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(modal.done());
    // Alt+Enter: the record; Ctrl+S from its editor saves and closes
    lista->Q_Maintable->locate("codigo", 5);
    ASSERT_TRUE(focaliza(lista->DBGrid1));
    modal.then([&](QWidget*) {
        ASSERT_TRUE(focaliza(detalhe()->DBEdit1));
        digita(detalhe()->DBEdit1, " grosso");
        tecla(detalhe()->DBEdit1, Qt::Key_S, Qt::ControlModifier);
    });
    tecla(lista->DBGrid1, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(modal.done());
    // The stored name proves that Ctrl+S saved from inside the editor, without a click on B_Grava.
    EXPECT_EQ(scalar("select nome from korva_mat.exemplo_produto where codigo = 5"), "Sal grosso");
    // Ins: a new record; Esc closes it (its defaults count as changes: asked, not saved)
    ASSERT_TRUE(focaliza(lista->DBGrid1));
    modal.then([&](QWidget*) {
        EXPECT_EQ(detalhe()->MainTable->state(), compras::data::DataSetState::Insert);
        ui->answer(No);
        ASSERT_TRUE(focaliza(detalhe()->DBEdit1));
        tecla(detalhe()->DBEdit1, Qt::Key_Escape);
    });
    tecla(lista->DBGrid1, Qt::Key_Insert);
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    // Ctrl+Del: the delete question
    ASSERT_TRUE(focaliza(lista->DBGrid1));
    ui->answer(No);
    tecla(lista->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    // Two questions so far: the one on leaving the new record and this one. Saving with Ctrl+S
    // asked nothing.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "Deseja excluir registro?");
    // A disabled item lets the key through: nothing happens without delete rights.
    lista->Exclui1->setEnabled(false);
    tecla(lista->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    // The count stays at 2, so the key did not reach the delete question through the disabled
    // item.
    EXPECT_EQ(ui->messages.size(), 2u);
    // Enter in the list's grid moves on to the next control.
    auto* outro = new QLineEdit(lista);
    lista->mainLayout()->addWidget(outro);
    outro->show();
    tecla(lista->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

TEST_F(RecordTest, EnterInAPlainGridOfASingleWindowWrapsToTheFirstColumn) {
    // This window lives on the stack and owns the grid, while the data source belongs to the list,
    // which is still alive when the window is destroyed.
    compras::framework::TF_Single_Form janela;
    auto* grade = new compras::data::DBGrid(&janela);
    grade->setDataSource(lista->DS_Maintable);
    grade->setColumns({{"codigo"}, {"nome"}, {"preco"}});
    janela.mainLayout()->addWidget(grade);
    janela.show();
    ASSERT_TRUE(focaliza(grade));
    // With three columns, numbered 0 to 2, starting at 1 shows both cases in two presses: 1 goes
    // to 2, and 2 wraps to 0. The focus stays in the grid throughout.
    grade->setSelectedColumn(1);
    tecla(grade, Qt::Key_Return);
    EXPECT_EQ(grade->selectedColumn(), 2);
    tecla(grade, Qt::Key_Return);
    EXPECT_EQ(grade->selectedColumn(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // Esc closes the window through Sair1.
    tecla(grade, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.Sair1->text(), "&Salir");
    EXPECT_EQ(janela.B_Sair->toolTip(), "Cerra la pantalla");
}

// In a record form (and in the filter dialogs, which follow its rule) Enter in a grid-suite view
// moves on to the next control, as anywhere but in a plain grid or a memo.
TEST_F(RecordTest, EnterInAGridSuiteViewMovesToTheNextControl) {
    compras::framework::TF_DetailGrid2 detalhe;
    compras::framework::TFilter filtro;
    // One loop puts both forms through the same steps. The casts give the two pointers a common
    // type, which the braced list needs.
    for (compras::framework::FormBase* janela :
         {static_cast<compras::framework::FormBase*>(&detalhe),
          static_cast<compras::framework::FormBase*>(&filtro)}) {
        auto* grade = new compras::framework::TcxGridDBTableView(janela, "cxGridTV");
        grade->setDataSource(lista->DS_Maintable);
        grade->addColumn("colCodigo", "codigo", "Código", 60);
        grade->addColumn("colNome", "nome", "Nome", 160);
        // Qt's default tab order follows the order of creation, so making this edit after the grid
        // makes it the next control.
        auto* depois = new QLineEdit(janela);
        janela->mainLayout()->addWidget(grade);
        janela->mainLayout()->addWidget(depois);
        janela->show();
        ASSERT_TRUE(focaliza(grade));
        tecla(grade, Qt::Key_Return);
        // The form's name is added to a failure, since this line runs for both forms.
        EXPECT_EQ(QApplication::focusWidget(), depois) << janela->objectName().toStdString();
        // The window is hidden before the next one is shown, so that it does not keep the focus.
        janela->hide();
    }
}

} // namespace
