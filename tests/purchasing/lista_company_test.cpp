// The company list of the purchase-process list: the processes listed are those of the company it
// shows, whether the buyer chose it from the list or only left the list.

#include "lista_support.h"
#include "purchasing/U_CotacaoCompra.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class ListaEmpresaTest : public testing_support::ListaFixture {};

TEST_F(ListaEmpresaTest, LeavingTheCompanyListListsItsCompany) {
    using testing_support::focaliza;
    QComboBox* empresas = lista->DBLookupComboBox1;
    const int outra = empresas->findData(2);
    ASSERT_GE(outra, 0);
    ASSERT_TRUE(focaliza(empresas));
    // The list shows another company without a choice from its drop-down.
    empresas->setCurrentIndex(outra);
    EXPECT_EQ(lista->Q_Maintable->paramByName("codigo_empresa").asInteger(), 1);
    ASSERT_TRUE(focaliza(lista->cxDateEdit1));
    EXPECT_EQ(lista->Q_Empresa->fieldByName("CODIGO_EMPRESA")->asInteger(), 2);
    EXPECT_EQ(lista->Q_Maintable->paramByName("codigo_empresa").asInteger(), 2);
    QSet<qlonglong> listadas;
    compras::data::Query* q = lista->Q_Maintable;
    for (int r = 0; r < q->recordCount(); ++r)
        listadas << q->rowValue(r, q->fieldByName("CODIGO_EMPRESA")->index()).toLongLong();
    EXPECT_EQ(listadas, QSet<qlonglong>{2});
}

} // namespace
