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

class ListaWorkspaceTest : public ListaFixture {
protected:
    TF_CotacaoCompraDetalhe* workspace() { return lista->F_CotacaoCompraDetalhe; }
};

TEST_F(ListaWorkspaceTest, EditAProcessAndCloseSavesWhatWasTyped) {
    ASSERT_TRUE(lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", {2026, 2}));
    modal.then([&](QWidget* janela) {
        TF_CotacaoCompraDetalhe* w = workspace();
        EXPECT_EQ(janela, w);
        EXPECT_EQ(w->DBText1->text(), "2026/2");
        EXPECT_EQ(w->FUltimoIndiceFornecedorCriado, 3);
        EXPECT_EQ(w->FLoading, nullptr); // the wait window is gone once open
        ASSERT_TRUE(w->Q_Material->locate("CODIGO_MATERIAL", 30102));
        w->Q_Material->edit();
        w->Q_Material->fieldByName("VALOR_UNITARIO_3")->setAsFloat(9.5);
        w->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_EQ(scalar("select m.valor_unitario from korva_mat.cotacao_compra_material m join "
                     "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) "
                     "where f.codigo_fornecedor = 1020 and m.codigo_material = 30102")
                  .toDouble(),
              9.5);
    // The list was refreshed and kept its row.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("NUMERO_PROCESSO")->asInteger(), 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ListaWorkspaceTest, NewProcessOpensEmptyAndIsSaved) {
    const int antes = scalar("select count(*) from korva_mat.cotacao_compra").toInt();
    modal.then([&](QWidget*) {
        TF_CotacaoCompraDetalhe* w = workspace();
        EXPECT_EQ(w->MainTable->state(), data::DataSetState::Insert);
        EXPECT_EQ(w->Q_Material->recordCount(), 0);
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
    EXPECT_EQ(
        scalar("select count(*) from korva_mat.processo_compra where descricao = 'PARAFUSOS'"),
        "1");
}

} // namespace
