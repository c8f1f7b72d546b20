// The suppliers of a quotation: the participant dialog's lists, searches and refusals, a new
// supplier's position, lines and defaults, a supplier added meanwhile by another user, removing
// one and closing up the others in one transaction, the contact data and the BRC check of an
// item row.

#include "purchasing/U_CotacaoCompraDetalheFornecedor.h"
#include "purchasing/U_CotacaoCompraDetalheParticipante.h"
#include "support/screenshot.h"
#include "workspace_support.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::purchasing::TF_CotacaoCompraDetalheFornecedor;
using compras::purchasing::TF_CotacaoCompraDetalheParticipante;

namespace {

// Processes are named by their number within 2026; the queries here fix that year. A test opens
// one of the two through abre and runs its steps while the workspace is open, so expectations can
// compare the panels on screen with the rows stored in the database.
constexpr int kSemFornecedor = 1;    // office materials, no supplier yet
constexpr int kTresFornecedores = 2; // ROLPAR 1014, MECAPAR 1019, DTI 1020, none closed

// Adds to the workspace fixture the steps shared by these tests: incluir opens and closes the
// participant dialog, escolhe marks rows in one of its lists, and fornecedores reads back the
// stored positions.
class ParticipantsTest : public WorkspaceTest {
protected:
    // Opens the participant dialog from the workspace and runs `noDialogo` on it; the dialog is
    // cancelled afterwards when the steps left it open.
    void incluir(const std::function<void(TF_CotacaoCompraDetalheParticipante*)>& noDialogo) {
        // Set only from inside the dialog's callback. Without it a dialog that never opened would
        // pass unnoticed, since none of the expectations in the steps would have run.
        bool aberto = false;
        // The steps are registered before the click because the dialog is modal: the click returns
        // only after the dialog has closed.
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheParticipante*>(janela);
            // A failed ASSERT leaves just this lambda, not the test. The flag is set after it, so
            // a window of another type also fails the check that follows the click.
            ASSERT_NE(d, nullptr);
            aberto = true;
            noDialogo(d);
            // An accepted choice closes the dialog by itself, while a refused one leaves it open.
            // Cancelling here lets the modal click return in the second case.
            if (d->isVisible())
                d->B_Cancela->click();
        });
        w->btnAdicionaFornecedor->click();
        EXPECT_TRUE(aberto);
    }
    // Turns a supplier code into a grid row: recNo counts from 1 and model rows from 0, so the
    // third record gives 2. A supplier missing from the list gives -1, which is why tests check
    // presence with >= 0 and absence with < 0. A successful locate also moves the list's current
    // row.
    static int linhaDe(compras::data::Query* q, int fornecedor) {
        return q->locate("Fornecedor", fornecedor) ? q->recNo() - 1 : -1;
    }
    // Leaves exactly the given suppliers selected in the list. It returns void because the ASSERT
    // macros require it; a failure here ends the helper, and the calling steps go on.
    static void escolhe(compras::data::DBGrid* grade, const QList<int>& fornecedores) {
        ASSERT_TRUE(focaliza(grade));
        // Rows found first: moving the list's current row resets the selection.
        QList<int> linhas;
        for (int f : fornecedores) {
            linhas << linhaDe(grade->datasetModel()->dataSet(), f);
            ASSERT_GE(linhas.last(), 0) << f;
        }
        // Drops whatever the locate calls above selected while moving the current row, so that
        // only the requested rows take part.
        grade->selectionModel()->clearSelection();
        for (int linha : linhas) {
            // Select without Clear adds each row to those already chosen; a clearing flag would
            // leave only the last supplier selected.
            grade->selectionModel()->select(grade->datasetModel()->index(linha, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        }
    }
    // Position and supplier pairs of a process in order of position, such as "1:1014 2:1019
    // 3:1020". One string checks membership, order and gaps together. Without suppliers string_agg
    // yields null, which the tests compare with an empty string.
    QString fornecedores(int numero) {
        return scalar(QStringLiteral("select string_agg(f.ordem || ':' || f.codigo_fornecedor, ' "
                                     "' order by f.ordem) from "
                                     "korva_mat.cotacao_compra_fornecedor f join "
                                     "korva_mat.cotacao_compra c using (id_cotacao_compra) where "
                                     "c.ano_processo = 2026 and c.numero_processo = %1")
                          .arg(numero));
    }
};

TEST_F(ParticipantsTest, ListsOfferSuggestedAndOtherSuppliersButNotBlockedOnes) {
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            EXPECT_EQ(d->cmbCampoSugerido->currentText(), "Razão Social");
            EXPECT_EQ(d->cmbOperadorTodos->currentText(), "Contendo");
            // A supplier belongs to one list only: those suggested must be missing from the
            // general list, and the blocked one further down from both.
            for (int f : {1021, 1023, 1036}) { // registered for the office family
                EXPECT_GE(linhaDe(d->Q_Sugerido, f), 0) << f;
                EXPECT_LT(linhaDe(d->Q_Todos, f), 0) << f;
            }
            EXPECT_GE(linhaDe(d->Q_Todos, 1014), 0);
            EXPECT_LT(linhaDe(d->Q_Sugerido, 1038), 0); // blocked
            EXPECT_LT(linhaDe(d->Q_Todos, 1038), 0);
            // Chosen only so that the screenshot shows a selection. OK is not clicked, so incluir
            // cancels the dialog and nothing is added.
            escolhe(d->DBGrid1, {1021, 1036});
            screenshot(d, "participants_dialog");
        });
    });
}

// The first supplier takes position 1 with a line per material; without a valid quotation
// elsewhere it starts from the defaults; another with one starts from that quotation.
TEST_F(ParticipantsTest, NewSuppliersTakeTheNextPositionsWithLinesAndDefaults) {
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            escolhe(d->DBGrid1, {1021});
            d->B_OK->click();
            EXPECT_FALSE(d->isVisible()) << erros.textos.join('\n').toStdString();
        });
        EXPECT_EQ(fornecedores(kSemFornecedor), "1:1021");
        // The count is filtered by supplier and not by process, so the 4 holds only while 1021 has
        // no lines in any other quotation of the test data.
        EXPECT_EQ(scalar("select count(*) from korva_mat.cotacao_compra_material m join "
                         "korva_mat.cotacao_compra_fornecedor f using "
                         "(id_cotacao_compra_fornecedor) where f.codigo_fornecedor = 1021"),
                  "4");
        // The values are joined without separators: currency 1, discount 0, discount type P,
        // freight C and "-" for no validity date. The coalesce is needed because one null would
        // make the whole concatenation null, and the cast to float prints the discount as 0
        // without trailing decimals.
        EXPECT_EQ(colunaFornecedor(kSemFornecedor, 1,
                                   "codigo_moeda::text || desconto::float::text || tipo_desconto "
                                   "|| tipo_frete || coalesce(data_validade::text, '-')"),
                  "10PC-");
        // Second opening from the same workspace, this time choosing from the general list; the
        // position must continue from the supplier just added.
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            escolhe(d->DBGrid2, {1014});
            d->B_OK->click();
        });
        EXPECT_EQ(fornecedores(kSemFornecedor), "1:1021 2:1014");
        // Delivery term 5, payment condition 2 and a validity 30 days ahead. The date is compared
        // as a distance from current_date, so the result does not depend on the day the test runs.
        EXPECT_EQ(
            colunaFornecedor(kSemFornecedor, 2,
                             "prazo_entrega::text || '/' || id_condicao_pagamento_compra::text "
                             "|| '/' || (data_validade - current_date)::text"),
            "5/2/30");
        // The workspace shows both, the request buttons follow the rule of the winners.
        EXPECT_TRUE(painel(2)->isVisible());
        EXPECT_EQ(painel(2)->txtRazaoFornecedor->text(), "ROLPAR");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Three chosen, the second inactive: the first is in, the dialog stays open.
TEST_F(ParticipantsTest, InactiveSupplierStopsTheWalkAndKeepsTheDialog) {
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            escolhe(d->DBGrid2, {1015, 1039, 1014}); // by name: VOLTAGEM, CENTRO-SUL, ROLPAR
            // The answer is queued before the click because the message appears while the click is
            // still being handled.
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            EXPECT_TRUE(d->isVisible());
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text,
                      "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                      "Cadastro de Entidades! ");
        });
        // 1015 was stored before the inactive 1039 was reached and stays stored; 1014, which came
        // after it, was never tried. Cancelling the dialog afterwards does not take 1015 out.
        EXPECT_EQ(fornecedores(kSemFornecedor), "1:1015");
    });
}

TEST_F(ParticipantsTest, OkWithoutAChosenRowIsRefused) {
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            // Cleared explicitly so that the refusal does not depend on what the dialog selects
            // when it opens.
            d->DBGrid1->selectionModel()->clearSelection();
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            EXPECT_TRUE(d->isVisible());
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text, "Selecione pelo menos um Fornecedor");
        });
        EXPECT_EQ(fornecedores(kSemFornecedor), "");
    });
}

// The CNPJ typed with its punctuation finds the supplier by its digits; a code search needs a
// number; the title click sorts ascending and the sort survives the next search.
TEST_F(ParticipantsTest, SearchesAndSortOfTheLists) {
    const QString cnpj = scalar("select korva.formata_cnpj(cgc) from korva_mat.fornecedor where "
                                "codigo_fornecedor = 1014");
    // Guards the premise: if the value came without punctuation, the search below would succeed
    // without showing that punctuation is ignored.
    ASSERT_TRUE(cnpj.contains('/')) << cnpj.toStdString();
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            d->cmbCampoTodos->setCurrentIndex(3);    // CNPJ
            d->cmbOperadorTodos->setCurrentIndex(3); // =
            d->Word_Search2->setText(cnpj);
            d->B_PesquisaTodos->click();
            ASSERT_EQ(d->Q_Todos->recordCount(), 1);
            EXPECT_EQ(d->Q_Todos->fieldByName("Fornecedor")->asInteger(), 1014);

            d->cmbCampoSugerido->setCurrentIndex(0); // Fornecedor
            d->cmbOperadorSugerido->setCurrentIndex(3);
            d->Word_Search1->setText("abc");
            ui->answer(compras::ui::Ok);
            d->B_PesquisaSugerido->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text,
                      "Informe um número para pesquisar pelo código do fornecedor.");
            // The refusal of "abc" is a message to the buyer; nothing may arrive as an error. The
            // next search uses the same field and operator with a number and must work.
            EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
            d->Word_Search1->setText("1023");
            d->B_PesquisaSugerido->click();
            ASSERT_EQ(d->Q_Sugerido->recordCount(), 1);

            d->cmbCampoSugerido->setCurrentIndex(1);
            d->cmbOperadorSugerido->setCurrentIndex(0);
            // With no text the search brings back all three suggested suppliers, undoing the
            // narrowing to 1023.
            d->Word_Search1->clear();
            // The sort is requested while the list still holds the single row of the previous
            // search. The order found after the next search therefore proves that the sort was
            // kept, not just applied once to the rows shown.
            d->DBGrid1TitleClick(2); // "Nome Fantasia"
            d->B_PesquisaSugerido->click();
            QStringList nomes;
            for (d->Q_Sugerido->first(); !d->Q_Sugerido->eof(); d->Q_Sugerido->next())
                nomes << d->Q_Sugerido->fieldByName("Nome Fantasia")->asString();
            QStringList ordenados = nomes;
            std::sort(ordenados.begin(), ordenados.end());
            EXPECT_EQ(nomes.size(), 3);
            EXPECT_EQ(nomes.first().toStdString(), "ATACADÃO ESCRITÓRIO") << nomes.size();
            // The loop above stopped at the end of the list, so this check also needs the click to
            // bring the current row back to the first one.
            d->DBGrid1TitleClick(2); // again: still ascending
            EXPECT_EQ(d->Q_Sugerido->fieldByName("Nome Fantasia")->asString().toStdString(),
                      "ATACADÃO ESCRITÓRIO");
        });
    });
}

// Another buyer added the supplier while the dialog was open: no second row, no lines generated
// for an unused key, a plain message.
TEST_F(ParticipantsTest, SupplierAddedMeanwhileByAnotherUserIsNotInsertedTwice) {
    abre(kSemFornecedor, [&] {
        incluir([&](TF_CotacaoCompraDetalheParticipante* d) {
            // Runs after the dialog has loaded its lists, so 1021 is still offered there although
            // it already holds position 1 in the database.
            outroUsuario("select korva_mat.insere_fornecedor_cotacao(nextval('korva_mat.sq_"
                         "cotacao_compra_fornecedor'), c.id_cotacao_compra, 1021, 1, 40101, 1) "
                         "from korva_mat.cotacao_compra c where c.ano_processo = 2026 and "
                         "c.numero_processo = 1");
            escolhe(d->DBGrid1, {1021});
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text, "O fornecedor 1021 já participa desta cotação.");
        });
        // The single row is the other user's. The buyer's attempt ends in the message above, not
        // in a database error.
        EXPECT_EQ(fornecedores(kSemFornecedor), "1:1021");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

TEST_F(ParticipantsTest, RemovingASupplierClosesUpThePositions) {
    abre(kTresFornecedores, [&] {
        // Answering No comes first: the positions must be untouched before the same click is
        // repeated with Yes.
        ui->answer(compras::ui::No);
        painel(2)->btnExcluiFornecedor->click();
        EXPECT_EQ(fornecedores(kTresFornecedores), "1:1014 2:1019 3:1020");
        ui->answer(compras::ui::Yes);
        painel(2)->btnExcluiFornecedor->click();
        EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir o participante MECAPAR ?");
        EXPECT_EQ(fornecedores(kTresFornecedores), "1:1014 2:1020");
        // Panels follow the position, not the supplier: DTI moves from 3 to 2, so panel 2 now
        // shows it and panel 3 disappears.
        EXPECT_EQ(painel(2)->txtRazaoFornecedor->text(), "DTI");
        EXPECT_FALSE(painel(3)->isVisible());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A failure of the renumbering undoes the removal too: no gap in the positions.
TEST_F(ParticipantsTest, RemovalAndRenumberingAreOneTransaction) {
    // The trigger fires only for updates that set ordem, so the deletion itself goes through and
    // the failure comes afterwards. Removing position 2 forces 1020 from 3 to 2, which is the
    // update refused here.
    TestDatabase::instance().exec("create function public.recusa_renumeracao() returns trigger "
                                  "language plpgsql as $$ begin raise "
                                  "exception 'renumeração recusada'; end $$; "
                                  "create trigger recusa_ordem before update of ordem on "
                                  "korva_mat.cotacao_compra_fornecedor for each row execute "
                                  "function public.recusa_renumeracao()");
    abre(kTresFornecedores, [&] {
        ui->answer(compras::ui::Yes);
        painel(2)->btnExcluiFornecedor->click();
        // An ASSERT, since the next line reads the first element and an empty list would break the
        // test run instead of failing the test.
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("renumeração recusada"));
        EXPECT_EQ(fornecedores(kTresFornecedores), "1:1014 2:1019 3:1020");
        EXPECT_EQ(fornecedor(2)->recordCount(), 1); // the screen keeps it too
        erros.textos.clear();
    });
}

TEST_F(ParticipantsTest, ClickOnTheNameEditsTheContactData) {
    abre(kTresFornecedores, [&] {
        bool aberto = false;
        modal.then([&](QWidget* janela) {
            auto* f = qobject_cast<TF_CotacaoCompraDetalheFornecedor*>(janela);
            ASSERT_NE(f, nullptr);
            aberto = true;
            EXPECT_FALSE(f->B_Novo->isEnabled());
            EXPECT_FALSE(f->DBEditRazaoSocial->isEnabled());
            f->Q_Fornecedor->fieldByName("NOME_VENDEDOR")->setAsString("NOVO VENDEDOR");
            // Typed with capitals on purpose: the stored address is expected in lower case.
            f->Q_Fornecedor->fieldByName("E_MAIL")->setAsString("Compras@Rolpar.com.br");
            f->B_Grava->click();
        });
        // The click handler is called directly with the panel, without a simulated mouse click;
        // the modal steps above must already be registered.
        w->txtRazaoFornecedorClick(painel(1));
        EXPECT_TRUE(aberto);
        EXPECT_EQ(scalar("select nome_vendedor || ' ' || e_mail from korva_mat.fornecedor where "
                         "codigo_fornecedor = 1014"),
                  "NOVO VENDEDOR compras@rolpar.com.br");
        // The e-mail is also written to the general entity record, which for this supplier has the
        // same number as its code.
        EXPECT_EQ(scalar("select e_mail from korva_ven.entidade where id_entidade = 1014"),
                  "compras@rolpar.com.br");
        EXPECT_TRUE(painel(1)->txtVendedorFornecedor->text().startsWith("NOVO VENDEDOR"));
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Tracked and untracked materials do not mix: the row's type against what the process holds.
TEST_F(ParticipantsTest, ItemRowBrcCheck) {
    // One combination: the value put into the workspace's tracked-item field, the type typed in
    // the row (null for an untracked material) and the expected message, where nullptr means the
    // row is accepted.
    struct Caso {
        int rastreados;
        QVariant tipo;
        const char* mensagem;
    };
    // Both mixtures are refused and both matching pairs accepted; with -1 a tracked row also
    // passes without a message.
    const Caso casos[] = {
        {2, QVariant(),
         "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um "
         "item não rastreado. Por favor verifique."},
        {0, 3,
         "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
         "rastreado. Por favor verifique."},
        {2, 3, nullptr},
        {0, QVariant(), nullptr},
        {-1, 3, nullptr},
    };
    abre(kTresFornecedores, [&] {
        for (const Caso& c : casos) {
            // Messages accumulate over the whole test, so each case starts from an empty list for
            // its count to mean its own message.
            ui->messages.clear();
            w->FItensRastreados = c.rastreados;
            digitaItem("ID_TIPO_MATERIAL_BRC", c.tipo);
            // Queued only where a message is expected; an unused answer would be left over for a
            // later case.
            if (c.mensagem)
                ui->answer(compras::ui::Ok);
            compras::data::guarded([&] { w->ValidaMaterialBRC(); });
            if (c.mensagem) {
                ASSERT_EQ(ui->messages.size(), 1u) << c.rastreados;
                EXPECT_EQ(ui->lastMessage()->text, QString::fromUtf8(c.mensagem));
            } else {
                EXPECT_TRUE(ui->messages.empty()) << c.rastreados;
            }
            // Discards the typed type, so that the next case starts from the stored row and
            // closing the workspace finds no row in edit to save.
            w->Q_Material->cancel();
        }
    });
}

} // namespace
