#pragma once
// The purchase-process list opened as the demo buyer on company 1, for the tests that start
// from it.

#include "purchasing/U_CotacaoCompra.h"
#include "support/screentest.h"

namespace testing_support {

class ListaFixture : public ScreenTest {
protected:
    ListaFixture() {
        user = QStringLiteral("comprador");
        company = 1;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        lista = showForm<compras::purchasing::TF_CotacaoCompra>(); // the show handler opens it
    }
    compras::purchasing::TF_CotacaoCompra* lista = nullptr;
};

} // namespace testing_support
