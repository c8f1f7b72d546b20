// The register of purchase payment conditions on the demo database: a condition with its
// instalments entered through the screens, the 100 % rule on closing, the advance-payment and
// date rules of the payment forms, deleting instalments, the supplier checks and the group list.

#include "data/datasetmodel.h"
#include "finance/U_CondicaoPagamentoCompra.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/screenshot.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::DataSetState;
using compras::finance::TF_CondicaoPagamentoCompra;
using compras::finance::TF_CondicaoPagamentoCompraDetalhe;
using compras::framework::TF_PesquisaGlobal5;

namespace {

// The messages are compared whole with what the form shows, so accents and punctuation count.
const QString kSoma = "Soma do percentual das parcelas não atingiu 100%";
const QString kSomaAcima = "Soma do percentual das parcelas ultrapassou 100%";
// The blank at the end belongs to the text, and the comparison fails without it.
const QString kInativo = "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                         "Cadastro de Entidades! ";

class CondicaoPagamentoTest : public ScreenTest {
protected:
    // Set in the constructor because the base SetUp needs the user already chosen; a derived
    // fixture can still replace it before calling SetUp.
    CondicaoPagamentoTest() { user = "comprador"; }
    void abre() { lista = showForm<TF_CondicaoPagamentoCompra>(); }
    // Reached through the list, so abre() must have run before this or the two accessors below are
    // used.
    TF_CondicaoPagamentoCompraDetalhe* detalhe() { return lista->F_CondicaoPagamentoCompraDetalhe; }
    compras::data::Query* parcelas() { return detalhe()->Q_Parcelas; }
    compras::framework::TcxGridDBTableView* grade() { return detalhe()->cxGrid1DBTableView1; }

    // The cell of the current instalment under the field's column.
    QModelIndex celula(const char* campo) {
        // recNo() counts from 1 and model rows from 0: the second instalment is row 1. The column
        // is found by field name, so the order of the grid's columns does not matter. An index
        // belongs to the row that was current when it was made; ask again after moving.
        compras::data::DatasetModel* m = grade()->datasetModel();
        return m->index(parcelas()->recNo() - 1, m->columnOfField(campo));
    }
    // What the cell's editor hands the grid when the user has typed and leaves it.
    void digitaCelula(const char* campo, const QString& texto) {
        // Goes through the model and not straight to the field, so the grid's own handling of an
        // edit runs too. Numbers are typed with a decimal comma, as in "49,99".
        grade()->datasetModel()->setData(celula(campo), texto, Qt::EditRole);
    }
    // A tick arrives under the check-state role; sent under the edit role it would be a typed text
    // instead.
    void marca(const char* campo, bool marcado) {
        grade()->datasetModel()->setData(celula(campo), marcado ? Qt::Checked : Qt::Unchecked,
                                         Qt::CheckStateRole);
    }
    // The answer holds for the current instalment only, since the flags can differ from row to
    // row.
    bool editavel(const char* campo) {
        return grade()->datasetModel()->flags(celula(campo)) & Qt::ItemIsEditable;
    }
    // A new instalment paid by the form, with its share.
    void adicionaParcela(const QString& forma, const QString& percentual) {
        // The button makes the new row current, and the two writes after it rely on that to land
        // in the new instalment and not in the previous one.
        detalhe()->B_Adiciona->click();
        digitaCelula("CODIGO_FORMA_PAGAMENTO", forma);
        digitaCelula("PERCENTUAL_PAGAMENTO", percentual);
    }
    // The detail form opens on the list's current condition, so this comes before B_Altera is
    // clicked.
    void posiciona(int id) {
        ASSERT_TRUE(lista->MainTable->locate("ID_CONDICAO_PAGAMENTO_COMPRA", id));
    }
    // Asks the database and not the dataset, which is how the tests tell written instalments from
    // those still held by the form. A condition without rows gives "0.00" through the coalesce,
    // and the cast fixes two decimals: 33.33 + 33.33 + 33.34 reads "100.00".
    QString soma(const QString& id) {
        return scalar("select coalesce(sum(percentual_pagamento), 0)::numeric(7,2) from "
                      "korva_mat.condicao_pagamento_compra_item where id_condicao_pagamento_compra "
                      "= " +
                      id);
    }
    // The condition numbers in the order the list shows them, read by row so that the current
    // record is left alone.
    QStringList codigos() {
        QStringList out;
        compras::data::Query* q = lista->MainTable;
        const int c = q->fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, c);
        return out;
    }

    // The module's search dialog the screens open.
    TF_PesquisaGlobal5*& pesquisa = compras::framework::F_PesquisaGlobal5;
    // Null until abre() has run.
    TF_CondicaoPagamentoCompra* lista = nullptr;
};

// Follows one new condition from the empty form to the stored rows, looking at the database on the
// way to prove that nothing is written before B_Grava.
TEST_F(CondicaoPagamentoTest, RegistersAConditionWithInstalmentsThroughTheScreens) {
    abre();
    screenshot(lista, "payment_conditions");
    // Only the conditions without a supplier: the demo data also holds condition 10, which belongs
    // to supplier 1001 and shows up under that group.
    EXPECT_EQ(codigos(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QString id;
    modal.then([&](QWidget* w) {
        ASSERT_EQ(w, detalhe());
        // The number is already on the form before the first save, so the queries can look for it
        // while it is still absent from the database. It is kept outside the handler for the
        // checks after the form closes.
        id = detalhe()->DBText1->text();
        digita(detalhe()->DBEdit1, "ENTRADA + 30 DDL");
        focaliza(detalhe()->DBEdit2);
        digita(detalhe()->DBEdit2, "2,5");

        // The instalments are written with the condition, when it is saved: nothing yet.
        detalhe()->B_Adiciona->click();
        EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra where "
                         "id_condicao_pagamento_compra = " +
                         id),
                  "0");
        // Condition and instalment are both in insertion at once: adding an instalment does not
        // force the condition to be posted first.
        EXPECT_EQ(parcelas()->state(), DataSetState::Insert);
        EXPECT_EQ(lista->MainTable->state(), DataSetState::Insert);

        // The payment form chosen with the ellipsis of the cell's editor.
        grade()->setCurrentIndex(celula("CODIGO_FORMA_PAGAMENTO"));
        // The editor widget exists only while the cell is being edited, so it can be fetched only
        // after this call.
        grade()->edit(celula("CODIGO_FORMA_PAGAMENTO"));
        auto* editor =
            qobject_cast<QLineEdit*>(grade()->indexWidget(celula("CODIGO_FORMA_PAGAMENTO")));
        ASSERT_NE(editor, nullptr);
        // Queued from inside the outer handler: this one serves the search dialog that the
        // ellipsis opens on top of the detail form.
        modal.then([&](QWidget* busca) {
            EXPECT_EQ(busca, pesquisa);
            EXPECT_EQ(pesquisa->ComboBox1->currentText(), "Descrição");
            EXPECT_EQ(pesquisa->ComboBox2->currentText(), "Contendo");
            pesquisa->Word_Search->setText("vista"); // upper-cased: one form, chosen at once
            pesquisa->B_Localiza->click();
        });
        // Returns once the search dialog has closed, so the chosen form can be checked on the next
        // line.
        editor->findChild<QAction*>("Ellipsis")->trigger();
        EXPECT_EQ(parcelas()->fieldByName("CODIGO_FORMA_PAGAMENTO")->asInteger(), 1);
        EXPECT_EQ(parcelas()->fieldByName("DESCRICAO_FORMA_PAGAMENTO")->asString(), "À VISTA");
        // The editor writes nothing over the choice, whether the dialog closed it (taking the
        // focus) or it is still open and closes now.
        if (grade()->indexWidget(celula("CODIGO_FORMA_PAGAMENTO")) == editor) {
            EXPECT_EQ(editor->text(), "1");
            // Moving to another cell closes the editor, the moment at which a stale text would
            // overwrite the chosen code.
            grade()->setCurrentIndex(celula("PERCENTUAL_PAGAMENTO"));
        }
        EXPECT_EQ(parcelas()->fieldByName("CODIGO_FORMA_PAGAMENTO")->asInteger(), 1);
        digitaCelula("PERCENTUAL_PAGAMENTO", "40");

        // A typed code; adding the next instalment keeps the previous one for the save.
        adicionaParcela("4", "60");
        // The first instalment has been left for the second and is still only in memory; written
        // early, it would show here as 40.00.
        EXPECT_EQ(soma(id), "0.00");
        EXPECT_EQ(parcelas()->recordCount(), 2);
        EXPECT_EQ(parcelas()->fieldByName("DESCRICAO_FORMA_PAGAMENTO")->asString(), "30 DDL");
        // The display text adds two decimals and the sign to the plain 60 that was typed.
        EXPECT_EQ(grade()
                      ->datasetModel()
                      ->data(celula("PERCENTUAL_PAGAMENTO"), Qt::DisplayRole)
                      .toString(),
                  "60,00%");
        screenshot(w, "payment_condition_record");
        // 40 + 60 makes 100, so the form saves and closes without a question.
        detalhe()->B_Grava->click();
    });
    // Opens the detail form and returns only when the handler above has closed it.
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    // Ordered by the instalment's own key, which gives the order of entry. The coalesce matters:
    // an advance never ticked is null, a null would blank the whole text of its row, and
    // string_agg would then skip that row.
    EXPECT_EQ(scalar("select string_agg(codigo_forma_pagamento || ':' || percentual_pagamento || "
                     "':' || coalesce(gerar_adiantamento, 0), ' ' order by "
                     "id_condicao_pagamento_compra_i) from "
                     "korva_mat.condicao_pagamento_compra_item where id_condicao_pagamento_compra "
                     "= " +
                     id),
              "1:40.0000:0 4:60.0000:0");
    EXPECT_TRUE(codigos().contains(id));
    // After the save no change may be left waiting in the list's dataset, nor a transaction open
    // on the connection.
    EXPECT_FALSE(lista->MainTable->updatesPending());
    EXPECT_FALSE(db->inTransaction());
}

// Runs the sums through one open list. A case with an empty correcao must save at the first click;
// the others are refused once and must save after the last instalment is corrected.
TEST_F(CondicaoPagamentoTest, ClosesOnlyWhenTheInstalmentsAddUpToExactlyOneHundred) {
    abre();
    // mensagem falls back to the text for a sum below 100, so only the case above it names its
    // own. For example 60 + 30 gives 90 and is refused with kSoma; the last share becomes 40 and
    // the total 100. Three times 33,33 gives 99,99 and is refused as well: there is no tolerance
    // for rounding.
    struct Caso {
        QStringList percentuais;
        QString correcao; // of the last instalment, when the form refuses to close
        QString mensagem = kSoma;
    } casos[] = {
        {{}, {}}, // no instalments: no test
        {{"50", "49,99"}, "50"},
        {{"50", "50"}, {}},
        {{"33,33", "33,33", "33,34"}, {}},
        {{"33,33", "33,33", "33,33"}, "33,34"},
        {{"60", "30"}, "40"},
        {{"60", "50"}, "40", kSomaAcima}, // above 100 % says so
    };
    for (const Caso& c : casos) {
        const bool recusa = !c.correcao.isEmpty();
        const std::string nome = c.percentuais.join('+').toStdString();
        QString id;
        modal.then([&](QWidget*) {
            id = detalhe()->DBText1->text();
            digita(detalhe()->DBEdit1, "CONDICAO " + c.percentuais.join('+'));
            for (const QString& p : c.percentuais)
                adicionaParcela("4", p);
            // The reply has to be waiting before the click, because the message is raised and
            // answered inside it.
            if (recusa)
                ui->answer(compras::ui::Ok);
            detalhe()->B_Grava->click();
            // An accepted case has already closed the form, so the checks on a refusal do not
            // apply.
            if (!recusa)
                return;
            EXPECT_TRUE(detalhe()->isVisible()) << nome;
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text, c.mensagem);
            EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
            // The refusal must leave the condition unposted, still open for the correction.
            EXPECT_NE(lista->MainTable->state(), DataSetState::Browse) << nome;
            // Corrected, the form lets the buyer go.
            parcelas()->last();
            // Written to the current row, hence the move to the last instalment just before.
            digitaCelula("PERCENTUAL_PAGAMENTO", c.correcao);
            detalhe()->B_Grava->click();
        });
        // Messages pile up over the cases, so each one is measured against the count before it:
        // one more when refused, none when accepted.
        const size_t antes = ui->messages.size();
        lista->B_Novo->click();
        EXPECT_TRUE(modal.done()) << nome;
        EXPECT_FALSE(detalhe()->isVisible()) << nome;
        EXPECT_EQ(ui->messages.size(), antes + (recusa ? 1 : 0)) << nome;
        // Exactly one row: the refused attempt followed by the good one must not register the
        // condition twice.
        EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra where "
                         "id_condicao_pagamento_compra = " +
                         id),
                  "1")
            << nome;
        // A condition without instalments is allowed and sums to nothing; the others must be
        // stored at exactly 100.
        EXPECT_EQ(soma(id), c.percentuais.isEmpty() ? "0.00" : "100.00") << nome;
    }
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// The detail's own B_Novo leaves the current condition just as closing does, so it must meet the
// same rule before a new one starts.
TEST_F(CondicaoPagamentoTest, MovingToANewConditionAlsoNeedsOneHundred) {
    abre();
    posiciona(7); // 30/60 DIAS: 50 + 50
    modal.then([&](QWidget*) {
        // Changing the first share from 50 to 40 leaves 40 + 50 = 90.
        parcelas()->first();
        digitaCelula("PERCENTUAL_PAGAMENTO", "40");
        ui->answer(compras::ui::Ok);
        detalhe()->B_Novo->click();
        EXPECT_EQ(ui->lastMessage()->text, kSoma);
        EXPECT_EQ(detalhe()->DBText1->text(), "7"); // still on the condition
        EXPECT_EQ(soma("7"), "100.00");             // nothing of it written
        // Back to 50 the sum is right again, but the instalment has been touched, so leaving still
        // asks whether to save.
        digitaCelula("PERCENTUAL_PAGAMENTO", "50");
        ui->answer(compras::ui::Yes); // save the changes?
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_EQ(soma("7"), "100.00");
}

// The rule is tested when the tick is made and not when the condition is saved, so the refusal is
// looked for right after marca().
TEST_F(CondicaoPagamentoTest, AdvancePaymentOnlyWithACashForm) {
    abre();
    posiciona(2); // 30 DIAS: form 4 (PR), 100 %
    modal.then([&](QWidget*) {
        // Queued before the tick, since the tick itself raises the warning.
        ui->answer(compras::ui::Ok);
        marca("GERAR_ADIANTAMENTO", true); // posts at once: refused
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->text,
                  "Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de "
                  "Pagamento diferente de à vista");
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Warning);
        // The refused post keeps the instalment in edition, so the user can change the form or
        // take the tick back.
        EXPECT_EQ(parcelas()->state(), DataSetState::Edit);
        EXPECT_EQ(scalar("select coalesce(gerar_adiantamento, 0) from "
                         "korva_mat.condicao_pagamento_compra_item where "
                         "id_condicao_pagamento_compra_i = 2"),
                  "0");

        // Paid in cash, the advance is accepted, and written with the condition.
        digitaCelula("CODIGO_FORMA_PAGAMENTO", "1");
        // The same tick as before, now with form 1: this time the post goes through and the row is
        // back in browse.
        marca("GERAR_ADIANTAMENTO", true);
        EXPECT_EQ(parcelas()->state(), DataSetState::Browse);
        ui->answer(compras::ui::Yes); // save the changes?
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(scalar("select codigo_forma_pagamento || ':' || gerar_adiantamento from "
                     "korva_mat.condicao_pagamento_compra_item where "
                     "id_condicao_pagamento_compra_i = 2"),
              "1:1");
    // The refusal and the question on leaving; the accepted tick said nothing.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Walks one instalment through forms with and without a date, to show that the cell's lock and its
// content follow the form's code at once.
TEST_F(CondicaoPagamentoTest, ThePaymentFormDecidesWhetherTheInstalmentHasADate) {
    abre();
    posiciona(8); // DATA FIXA: form 8 asks for a date
    modal.then([&](QWidget*) {
        // With a single instalment the current row is known, and the cells below are sure to be
        // its own.
        ASSERT_EQ(parcelas()->recordCount(), 1);
        EXPECT_TRUE(editavel("DATA"));
        // Typed over the mask of the cell's editor.
        grade()->setCurrentIndex(celula("DATA"));
        grade()->edit(celula("DATA"));
        auto* editor = qobject_cast<QLineEdit*>(grade()->indexWidget(celula("DATA")));
        ASSERT_NE(editor, nullptr);
        // The mask takes digits only and shows an underscore for a digit still missing.
        EXPECT_EQ(editor->inputMask(), "99/99/9999;_");
        editor->setText("15/03/2030");
        grade()->setCurrentIndex(celula("PERCENTUAL_PAGAMENTO")); // leaves the cell
        EXPECT_EQ(parcelas()->fieldByName("DATA")->asString(), "15/03/2030");

        // A form without date clears the date typed and locks the cell.
        digitaCelula("CODIGO_FORMA_PAGAMENTO", "4");
        // Were the date kept, a form that has none would be stored with one the user can no longer
        // reach.
        EXPECT_TRUE(parcelas()->fieldByName("DATA")->isNull());
        EXPECT_FALSE(editavel("DATA"));

        // An unknown form.
        ui->answer(compras::ui::Ok);
        digitaCelula("CODIGO_FORMA_PAGAMENTO", "99");
        EXPECT_EQ(ui->lastMessage()->text, "Atenção! Forma de Pagamento não cadatrada!");
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Warning);
        // The description of form 4 must not stay beside a code that does not exist.
        EXPECT_TRUE(parcelas()->fieldByName("DESCRICAO_FORMA_PAGAMENTO")->isNull());

        digitaCelula("CODIGO_FORMA_PAGAMENTO", "8");
        // Form 8 opens the cell again, but the first date is gone, so another is typed.
        EXPECT_TRUE(editavel("DATA"));
        digitaCelula("DATA", "20/04/2030");

        // Each instalment's own form rules its cell, row by row.
        adicionaParcela("4", "0");
        EXPECT_FALSE(editavel("DATA"));
        // The current row moves and editavel() asks about the new one: the first has form 8, the
        // last form 4.
        parcelas()->first();
        EXPECT_TRUE(editavel("DATA"));
        parcelas()->last();
        EXPECT_FALSE(editavel("DATA"));
        // The added instalment has a share of 0, so the total is unchanged and the 100 % rule does
        // not stop the exit.
        ui->answer(compras::ui::Yes); // save the changes?
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    // A missing date is printed as "-", since a null would drop its instalment from the joined
    // text.
    EXPECT_EQ(scalar("select string_agg(codigo_forma_pagamento || ':' || coalesce(to_char(data, "
                     "'DD/MM/YYYY'), '-'), ' ' order by id_condicao_pagamento_compra_i) from "
                     "korva_mat.condicao_pagamento_compra_item where "
                     "id_condicao_pagamento_compra = 8"),
              "8:20/04/2030 4:-");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Deleting takes the row off the grid only. The database keeps it until the condition is saved,
// and that save is held to the 100 % rule like the others.
TEST_F(CondicaoPagamentoTest, DeletingAnInstalmentAsksAndIsWrittenWithTheCondition) {
    abre();
    posiciona(3); // 30/60/90 DIAS: 33.33 + 33.33 + 33.34
    modal.then([&](QWidget*) {
        parcelas()->last();
        // Answered no, the question must leave the three rows in the grid and in the database.
        ui->answer(compras::ui::No);
        detalhe()->B_Exclui->click();
        EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir registro?");
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Confirmation);
        EXPECT_EQ(parcelas()->recordCount(), 3);
        EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra_item where "
                         "id_condicao_pagamento_compra = 3"),
                  "3");

        // Ctrl+Del in the grid presses the button.
        ASSERT_TRUE(focaliza(grade()));
        ui->answer(compras::ui::Yes);
        tecla(grade(), Qt::Key_Delete, Qt::ControlModifier);
        // Two rows on the form but still 100.00 in the database: the deletion is pending.
        EXPECT_EQ(parcelas()->recordCount(), 2);
        EXPECT_EQ(soma("3"), "100.00"); // deleted with the condition's save
        EXPECT_FALSE(db->inTransaction());

        ui->answer(compras::ui::Yes); // save the changes?
        // Two replies in the order they are needed: yes to saving, then the acknowledgement of the
        // refusal, because 33.33 + 33.33 is only 66.66.
        ui->answer(compras::ui::Ok);
        detalhe()->B_Sair->click();
        EXPECT_TRUE(detalhe()->isVisible());
        EXPECT_EQ(ui->lastMessage()->text, kSoma);
        EXPECT_EQ(soma("3"), "100.00");
        // A new instalment fills the gap left by the deleted one: 66.66 + 33.34 = 100.00. Deletion
        // and insertion are then written by the same save.
        adicionaParcela("7", "33,34");
        ui->answer(compras::ui::Yes);
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_EQ(soma("3"), "100.00");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Two kinds of refusal: an inactive supplier stays in the field and is refused again on saving,
// while one the register does not know is cleared from it.
TEST_F(CondicaoPagamentoTest, AnInactiveSupplierIsRefusedOnExitAndOnSave) {
    abre();
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        digita(d->DBEdit1, "CONDICAO DO FORNECEDOR");
        // 1039's entity is inactive.
        ASSERT_TRUE(focaliza(d->DBEdit3));
        digita(d->DBEdit3, "1039");
        // The check runs when the field loses the focus, so the reply is queued before the focus
        // moves.
        ui->answer(compras::ui::Ok);
        ASSERT_TRUE(focaliza(d->DBEdit1)); // leaves the field
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->text, kInativo);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);

        // Saving checks again.
        ui->answer(compras::ui::Ok);
        d->B_Grava->click();
        EXPECT_TRUE(d->isVisible());
        // One message from leaving the field and one from saving.
        EXPECT_EQ(ui->messages.size(), 2u);
        EXPECT_EQ(ui->lastMessage()->text, kInativo);
        EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra where "
                         "descricao = 'CONDICAO DO FORNECEDOR'"),
                  "0");

        // 1038 is blocked: unknown to the register, the field is cleared.
        ASSERT_TRUE(focaliza(d->DBEdit3));
        // 1039 is still in the field; unselected, the new code would be added to it instead of
        // replacing it. Before 1001 is typed this is not needed, as the field has been cleared.
        d->DBEdit3->selectAll();
        digita(d->DBEdit3, "1038");
        ui->answer(compras::ui::Ok);
        ASSERT_TRUE(focaliza(d->DBEdit1));
        EXPECT_EQ(ui->lastMessage()->text, "Fornecedor inexistente ou inativo!");
        EXPECT_TRUE(lista->MainTable->fieldByName("CODIGO_FORNECEDOR")->isNull());
        EXPECT_EQ(d->DBEdit3->text(), "");

        ASSERT_TRUE(focaliza(d->DBEdit3));
        digita(d->DBEdit3, "1001");
        ASSERT_TRUE(focaliza(d->DBEdit1));
        // The name beside the code comes from the supplier register and must match it.
        EXPECT_EQ(d->DBText2->text(), scalar("select razao_social from korva_mat.fornecedor where "
                                             "codigo_fornecedor = 1001"));
        d->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    // Leaving with 1039, saving with 1039 and leaving with 1038. Supplier 1001 passes both checks
    // in silence.
    EXPECT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(scalar("select codigo_fornecedor from korva_mat.condicao_pagamento_compra where "
                     "descricao = 'CONDICAO DO FORNECEDOR'"),
              "1001");
}

TEST_F(CondicaoPagamentoTest, SupplierSearchOffersActiveSuppliersWithAnEntity) {
    abre();
    posiciona(9);
    modal.then([&](QWidget*) {
        // The search dialog opens over the detail form, so its handler is queued from within the
        // detail's and before F3 is pressed.
        modal.then([&](QWidget* w) {
            EXPECT_EQ(w, pesquisa);
            // Taken before a word is searched, so it holds the suppliers the dialog offers by
            // itself. Column 0 is the supplier's code.
            const QString codigos = [&] {
                QStringList out;
                for (int r = 0; r < pesquisa->Query->recordCount(); ++r)
                    out << pesquisa->Query->rowDisplayText(r, 0);
                return out.join(',');
            }();
            EXPECT_FALSE(codigos.contains("1038")); // blocked
            EXPECT_TRUE(codigos.contains("1001"));
            EXPECT_EQ(pesquisa->ComboBox1->currentText(), "Código");
            EXPECT_EQ(pesquisa->ComboBox2->currentText(), "Contendo");
            pesquisa->Word_Search->setText("1007");
            // One supplier matches and is taken at once: the dialog closes without its OK button
            // being pressed.
            pesquisa->B_Localiza->click();
        });
        ASSERT_TRUE(focaliza(detalhe()->DBEdit3));
        tecla(detalhe()->DBEdit3, Qt::Key_F3);
        EXPECT_EQ(lista->MainTable->fieldByName("CODIGO_FORNECEDOR")->asInteger(), 1007);
        // Choosing from the search must fetch the name as well, as a typed code does.
        EXPECT_FALSE(detalhe()->DBText2->text().isEmpty());
        detalhe()->B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
    EXPECT_EQ(scalar("select codigo_fornecedor from korva_mat.condicao_pagamento_compra where "
                     "id_condicao_pagamento_compra = 9"),
              "1007");
}

TEST_F(CondicaoPagamentoTest, GroupsListGlobalsWithSupplierNullOrZeroAndEachSupplier) {
    // The database writes 0 as null; a 0 that is already there must still count as global.
    // (Written past the trigger and the foreign key, as older data may hold it.)
    TestDatabase::instance().exec(
        "SET session_replication_role = replica; INSERT INTO korva_mat.condicao_pagamento_compra "
        "VALUES (50, 'GLOBAL COM ZERO', 0, 0); RESET session_replication_role; "
        "INSERT INTO korva_mat.condicao_pagamento_compra VALUES (60, 'SO DO 1002', 0, 1002)");
    abre();
    QComboBox* grupo = lista->DBLookupComboBox1;
    EXPECT_EQ(grupo->currentText(), "Globais");
    // 50 is listed with the nulls because its supplier is 0; 60 belongs to supplier 1002 and stays
    // out.
    EXPECT_EQ(codigos(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "50"}));
    ASSERT_EQ(grupo->count(), 6); // Globais and the five suppliers with conditions
    // The groups are keyed by the supplier's code as a floating-point number, hence 1001.0.
    const int moinho = grupo->findData(1001.0);
    ASSERT_GE(moinho, 0);
    grupo->setCurrentIndex(moinho);
    // Setting the index from code does not emit activated, the signal of a choice made by the
    // user, so the test emits it itself to make the list follow.
    emit grupo->activated(moinho);
    EXPECT_EQ(codigos(), QStringList{"10"});
    lista->B_Localiza->click(); // refreshes, keeping the group
    EXPECT_EQ(grupo->currentIndex(), moinho);
    EXPECT_EQ(codigos(), QStringList{"10"});

    // Its only condition deleted, a supplier leaves the list and the screen is on Globais.
    const int outro = grupo->findData(1002.0);
    grupo->setCurrentIndex(outro);
    emit grupo->activated(outro);
    EXPECT_EQ(codigos(), QStringList{"60"});
    ui->answer(compras::ui::Yes);
    lista->B_Exclui->click();
    // Six groups become five, as 60 was the only condition of supplier 1002.
    EXPECT_EQ(grupo->count(), 5);
    EXPECT_EQ(grupo->currentText(), "Globais");
    // The nine of the demo data and number 50.
    EXPECT_EQ(codigos().size(), 10);
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// The condition and its instalments must be stored together or not at all, and a failed attempt
// must leave the form able to try again with the same rows.
TEST_F(CondicaoPagamentoTest, AFailedFirstSaveWritesNothingAndTheNextOneWritesItAll) {
    abre();
    QString id;
    modal.then([&](QWidget*) {
        id = detalhe()->DBText1->text();
        // 50 + 50 satisfies the form's own rule, so the save gets as far as the database and fails
        // there.
        adicionaParcela("5", "50");
        adicionaParcela("4", "50");
        detalhe()->B_Grava->click(); // no description: the database refuses the condition
        EXPECT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(detalhe()->isVisible());
        // No instalment may be stored for a condition that was refused.
        EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra_item where "
                         "id_condicao_pagamento_compra = " +
                         id),
                  "0");
        // Both rows must still be on the form, waiting to be written; were they marked as saved,
        // the next attempt would store the condition without them.
        EXPECT_EQ(parcelas()->recordCount(), 2);
        digita(detalhe()->DBEdit1, "SEGUNDA TENTATIVA");
        detalhe()->B_Grava->click();
        // Still the one error of the first attempt.
        EXPECT_EQ(erros.textos.size(), 1) << erros.textos.join('\n').toStdString();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    // The join counts instalments that hang on the stored condition, so both must carry its
    // number.
    EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra c join "
                     "korva_mat.condicao_pagamento_compra_item i using "
                     "(id_condicao_pagamento_compra) where c.descricao = 'SEGUNDA TENTATIVA' and "
                     "i.percentual_pagamento = 50"),
              "2");
}

// The same screens opened by a user without the right to update.
class CondicaoPagamentoSemAlteracaoTest : public CondicaoPagamentoTest {
protected:
    // The constructor above has already chosen a user; the other one has to be in place before the
    // base SetUp runs.
    void SetUp() override {
        user = "jsouza";
        CondicaoPagamentoTest::SetUp();
    }
};

TEST_F(CondicaoPagamentoSemAlteracaoTest, AUserWhoMayNotUpdateOnlyViewsTheInstalments) {
    // Even a condition whose instalments do not add up lets a viewer go. (One left from before
    // the database kept the rule: its check is off while it is planted.)
    TestDatabase::instance().exec("BEGIN; SET LOCAL session_replication_role = replica; "
                                  "UPDATE korva_mat.condicao_pagamento_compra_item SET "
                                  "percentual_pagamento = 10 WHERE id_condicao_pagamento_compra_i "
                                  "= 3; COMMIT");
    abre();
    posiciona(3);
    modal.then([&](QWidget*) {
        EXPECT_FALSE(detalhe()->B_Adiciona->isEnabled());
        EXPECT_FALSE(detalhe()->B_Exclui->isEnabled());
        EXPECT_FALSE(detalhe()->B_Grava->isEnabled());
        EXPECT_FALSE(editavel("PERCENTUAL_PAGAMENTO"));
        // Leaves without the 100 % message and without a question about saving, which the empty
        // message list confirms: a viewer could not correct the sum and would be shut in.
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible());
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
}

TEST_F(CondicaoPagamentoTest, TheListSortsFiltersAndDeletesWithItsInstalments) {
    abre();
    // Sorting and filtering write after the group's own condition.
    emit lista->DBGrid1->titleClicked(1); // "Descrição"
    // The first in alphabetical order and not the first by number, which shows that the title was
    // obeyed.
    EXPECT_EQ(codigos().first(), "4");    // 28/56/84 DDL
    // The criterion is filled in straight through the dialog's dataset: one row with the field,
    // the operator and the value.
    modal.then([&](QWidget* w) {
        auto* f = qobject_cast<compras::framework::TF_FiltroGlobal2*>(w);
        ASSERT_NE(f, nullptr);
        f->B_Insere->click();
        f->Q_Criterio->fieldByName("campo")->setAsString("descricao");
        f->Q_Criterio->fieldByName("operador")->setAsString("CONTENDO");
        f->Q_Criterio->fieldByName("valor1")->setAsString("DIAS");
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(codigos(), (QStringList{"2", "7", "3", "6", "5"})); // still by description
    // The group's condition must still be in the statement after the filter is added, or the list
    // would mix in the conditions of suppliers. Its coalesce makes null and 0 the same group.
    EXPECT_TRUE(lista->MainTable->sqlText().contains("coalesce(C.CODIGO_FORNECEDOR, 0) = "
                                                     ":codigo_grupo"));

    // A condition goes with its instalments.
    ASSERT_TRUE(lista->MainTable->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 5));
    ui->answer(compras::ui::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir registro?");
    EXPECT_EQ(codigos(), (QStringList{"2", "7", "3", "6"}));
    // Looked up on its own, since instalments left behind would not show in the list.
    EXPECT_EQ(scalar("select count(*) from korva_mat.condicao_pagamento_compra_item where "
                     "id_condicao_pagamento_compra = 5"),
              "0");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();

    // One that quotations use stays, whole.
    ASSERT_TRUE(lista->MainTable->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 7));
    ui->answer(compras::ui::Yes);
    lista->B_Exclui->click();
    // The database refuses this deletion, and the error comes through erros, which was empty until
    // here.
    EXPECT_EQ(erros.textos.size(), 1);
    EXPECT_EQ(codigos(), (QStringList{"2", "7", "3", "6"}));
    // Had the instalments been deleted before the refusal and not restored, this would be 0.00.
    EXPECT_EQ(soma("7"), "100.00");
    EXPECT_FALSE(db->inTransaction());
}

// Opens the register by its static entry point and not by the fixture's abre(), so the form is
// known only inside the handler.
TEST_F(CondicaoPagamentoTest, TheWorkspaceShowsTheRegisterModally) {
    modal.then([&](QWidget* w) {
        auto* tela = qobject_cast<TF_CondicaoPagamentoCompra*>(w);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->windowTitle(), "Condições Pagamento");
        EXPECT_EQ(tela->MainTable->recordCount(), 9);
        tela->B_Sair->click();
    });
    // Blocks until the handler has pressed B_Sair, and leaving that way returns mrCancel.
    EXPECT_EQ(TF_CondicaoPagamentoCompra::Executa(nullptr), compras::framework::mrCancel);
    EXPECT_TRUE(modal.done());
}

} // namespace
