// The events of a supplier's column reach their handlers with that column: on the second of three
// columns, what the buyer does acts on the second supplier and on no other.

#include "framework/C_PesquisaGlobal2.h"
#include "workspace_support.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::DataSetState;
using compras::framework::F_PesquisaGlobal2;

namespace {

constexpr int kProcesso = 2; // three suppliers; payment conditions 2, 7 and 3; all in real

// Chooses in the open search dialog the row whose first column is `codigo`.
void escolhe(int codigo) {
    auto* q = F_PesquisaGlobal2->Query;
    ASSERT_TRUE(q->active());
    ASSERT_TRUE(q->locate(q->field(0)->fieldName(), codigo)) << codigo;
    F_PesquisaGlobal2->B_OK->click();
}

TEST_F(WorkspaceTest, EventsOfAColumnReachItsOwnSupplier) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(2);
        Query* f = fornecedor(2);
        auto outrosIntactos = [&] {
            for (int n : {1, 3}) {
                EXPECT_EQ(fornecedor(n)->state(), DataSetState::Browse) << n;
                EXPECT_EQ(fornecedor(n)->fieldByName("CODIGO_MOEDA")->asInteger(), 1) << n;
            }
        };

        // Entering the payment-condition list remembers this supplier's condition.
        ASSERT_TRUE(focaliza(p->cmbPrazoPagamento));
        EXPECT_EQ(w->oldCondicaoPagamento.toInt(), 7);

        // F3 in the currency offers the search for this supplier.
        ASSERT_TRUE(focaliza(p->edtMoeda));
        modal.then([](QWidget*) { escolhe(2); });
        tecla(p->edtMoeda, Qt::Key_F3);
        EXPECT_TRUE(modal.done());
        EXPECT_EQ(f->fieldByName("CODIGO_MOEDA")->asInteger(), 2);
        EXPECT_EQ(f->fieldByName("DESCRICAO_MOEDA")->asString(), "DOLAR");
        outrosIntactos();

        // Leaving the discount recomputes this supplier's total: 10 % of its items.
        const double itens =
            scalar(
                "select sum(m.valor_total) from korva_mat.cotacao_compra_material m join "
                "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) join "
                "korva_mat.cotacao_compra c using (id_cotacao_compra) where c.ano_processo = 2026 "
                "and c.numero_processo = 2 and f.ordem = 2")
                .toDouble();
        const double frete = f->fieldByName("VALOR_FRETE")->asFloat();
        ASSERT_EQ(f->fieldByName("DESCRICAO_TIPO_DESCONTO")->asString(), "%");
        ASSERT_TRUE(focaliza(p->edtDesconto));
        p->edtDesconto->selectAll();
        digita(p->edtDesconto, "10");
        ASSERT_TRUE(focaliza(p->edtAcrescimo)); // still inside the header: not saved yet
        EXPECT_EQ(f->fieldByName("DESCONTO")->asFloat(), 10);
        EXPECT_NEAR(f->fieldByName("VALOR_TOTAL")->asFloat(), frete + itens - itens / 10, 1e-6);
        EXPECT_EQ(f->state(), DataSetState::Edit);
        outrosIntactos();

        // Choosing how the proposal goes out changes this supplier's send button only.
        const QString terceiro = painel(3)->btnEnviarProposta->text();
        p->ComboProposta->setCurrentIndex(0);
        emit p->ComboProposta->activated(0);
        EXPECT_EQ(p->btnEnviarProposta->text(), "Imprimir Proposta");
        EXPECT_EQ(painel(3)->btnEnviarProposta->text(), terceiro);
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

} // namespace
