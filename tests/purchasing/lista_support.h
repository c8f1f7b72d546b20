#pragma once
// The purchase-process list opened as the demo buyer on company 1, for the tests that start
// from it.

#include "framework/FormBase.h"
#include "purchasing/U_CotacaoCompra.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

namespace testing_support {

class ListaFixture : public DbTest {
protected:
    void SetUp() override {
        user = QStringLiteral("comprador");
        DbTest::SetUp();
        ui = &ScriptedUi::install();
        execSql("select korva.pkg_korva__set_empresa(1)");
        lista = compras::framework::CriaForm<compras::purchasing::TF_CotacaoCompra>();
        lista->show(); // runs the show handler: the list opens
    }
    void TearDown() override {
        delete lista;
        DbTest::TearDown();
    }
    compras::purchasing::TF_CotacaoCompra* lista = nullptr;
    ScriptedUi* ui = nullptr;
};

} // namespace testing_support
