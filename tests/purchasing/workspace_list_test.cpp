// The workspace opened from the purchase-process list, as the buyer opens it: an existing process
// edited and closed (what was typed is saved and the list refreshed), and a new process.

#include "lista_support.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <gtest/gtest.h>

using namespace compras;
using namespace compras::purchasing;
using namespace testing_support;

namespace {

// Each test drives the workspace through the list's own buttons: it queues a handler with
// modal.then, clicks a button of the list, and the handler works on the open window. The handler
// has to be queued before the click, and modal.done() afterwards shows that it ran; otherwise the
// expectations inside it would be skipped unnoticed. What is checked after the click is the
// database and the list's query, so the tests cover what the workspace leaves behind.
class ListaWorkspaceTest : public ListaFixture {
protected:
    // Read from the list at each call, and called only inside the modal handlers, while the window
    // is open.
    TF_CotacaoCompraDetalhe* workspace() { return lista->F_CotacaoCompraDetalhe; }
};

TEST_F(ListaWorkspaceTest, EditAProcessAndCloseSavesWhatWasTyped) {
    // The list's current row decides which process B_Altera opens, so the row is located first.
    ASSERT_TRUE(lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", {2026, 2}));
    modal.then([&](QWidget* janela) {
        TF_CotacaoCompraDetalhe* w = workspace();
        EXPECT_EQ(janela, w);
        EXPECT_EQ(w->DBText1->text(), "2026/2");
        EXPECT_EQ(w->FUltimoIndiceFornecedorCriado, 3);
        EXPECT_EQ(w->FLoading, nullptr); // the wait window is gone once open
        ASSERT_TRUE(w->Q_Material->locate("CODIGO_MATERIAL", 30102));
        w->Q_Material->edit();
        // The row stays in edit, with no post and no click on B_Grava, so the 9.5 read from the
        // database later can only have been saved by closing.
        w->Q_Material->fieldByName("VALOR_UNITARIO_3")->setAsFloat(9.5);
        w->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    // Supplier 1020 holds position 3 in this process, so its line must carry what was typed in
    // VALOR_UNITARIO_3.
    EXPECT_EQ(scalar("select m.valor_unitario from korva_mat.cotacao_compra_material m join "
                     "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) "
                     "where f.codigo_fornecedor = 1020 and m.codigo_material = 30102")
                  .toDouble(),
              9.5);
    // The list was refreshed and kept its row.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("NUMERO_PROCESSO")->asInteger(), 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ListaWorkspaceTest, ClosingTheWorkspaceRefreshesOnlyItsProcesssRow) {
    for (QCheckBox* c : lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    lista->B_LocalizaClick();
    data::Query* q = lista->Q_Maintable;
    ASSERT_TRUE(q->locate("ANO_PROCESSO;NUMERO_PROCESSO", {2026, 2}));
    // Count and position are taken after the search and the locate, as the baseline for the row
    // staying in place.
    const int linhas = q->recordCount();
    const int linha = q->recNo();
    ASSERT_EQ(q->fieldByName("QTDE_GRID")->asString(), "0/3");
    int aberturas = 0;
    // Adds 1 when the query opens and 0 when it closes, so closing and reopening counts once.
    // Connected after the search above, whose own opening is therefore not counted.
    QObject::connect(q, &data::Query::activeChanged, [&](bool ativo) { aberturas += ativo; });
    modal.then([&](QWidget*) {
        // Two of its suppliers close their quotations meanwhile.
        TestDatabase::instance().exec(
            "update korva_mat.cotacao_compra_fornecedor f set encerrada = 1 from "
            "korva_mat.cotacao_compra c where c.id_cotacao_compra = f.id_cotacao_compra and "
            "c.ano_processo = 2026 and c.numero_processo = 2 and f.ordem <= 2");
        workspace()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(aberturas, 0); // the list was not read again
    EXPECT_EQ(q->recordCount(), linhas);
    EXPECT_EQ(q->recNo(), linha);
    EXPECT_EQ(q->fieldByName("NUMERO_PROCESSO")->asInteger(), 2);
    // Closing two of three quotations directly in the database turns 0/3 into 2/3, which shows
    // that this row was read again.
    EXPECT_EQ(q->fieldByName("QTDE_GRID")->asString(), "2/3");
    EXPECT_EQ(q->fieldByName("SITUACAO_COR_GRID")->asString(), "amarelo");
    // The refreshed values must not count as edits waiting to be applied.
    EXPECT_FALSE(q->updatesPending());
}

TEST_F(ListaWorkspaceTest, ARowNoLongerListedAfterTheWorkspaceClosesLeavesTheList) {
    ASSERT_TRUE(lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", {2026, 2}));
    const int linhas = lista->Q_Maintable->recordCount();
    modal.then([&](QWidget*) {
        // The process moves out of the period shown while it is open.
        TestDatabase::instance().exec("update korva_mat.processo_compra set data_abertura = "
                                      "date '2001-01-01' where ano_processo = 2026 and "
                                      "numero_processo = 2");
        workspace()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    // One row fewer, together with the failed locate below, shows that only this process left the
    // list.
    EXPECT_EQ(lista->Q_Maintable->recordCount(), linhas - 1);
    EXPECT_FALSE(lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", {2026, 2}));
}

TEST_F(ListaWorkspaceTest, NewProcessOpensEmptyAndIsSaved) {
    const int antes = scalar("select count(*) from korva_mat.cotacao_compra").toInt();
    modal.then([&](QWidget*) {
        TF_CotacaoCompraDetalhe* w = workspace();
        EXPECT_EQ(w->MainTable->state(), data::DataSetState::Insert);
        EXPECT_EQ(w->Q_Material->recordCount(), 0);
        // Panels may already be built from an earlier opening, so they are checked for being
        // hidden; with none built the loop does nothing.
        for (int n = 1; n <= w->FUltimoIndiceFornecedorCriado; ++n)
            EXPECT_FALSE(w->painelFornecedor(n)->isVisible()) << n;
        EXPECT_FALSE(w->b_vencedor->isEnabled());
        digita(w->DBEdit1, "parafusos");
        w->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(scalar("select count(*) from korva_mat.cotacao_compra").toInt(), antes + 1);
    // The description typed in lower case is stored in upper case. It lies in processo_compra
    // while the count above is of cotacao_compra, so one save must write both tables.
    EXPECT_EQ(
        scalar("select count(*) from korva_mat.processo_compra where descricao = 'PARAFUSOS'"),
        "1");
}

} // namespace
