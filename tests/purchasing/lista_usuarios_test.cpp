// The purchase-process list opened by logins other than a buyer with every right: they see the
// processes of the companies they were given, in every status, and what their rights forbid is
// disabled; nothing fails on the way.

#include "purchasing/U_CotacaoCompra.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QSet>
#include <gtest/gtest.h>

using namespace compras;
using namespace compras::purchasing;
using testing_support::ScreenTest;

namespace {

struct Login {
    const char* nome;
    QSet<int> empresas;
    bool novo, exclui;
};

class ListaPorLoginTest : public ScreenTest, public ::testing::WithParamInterface<Login> {
protected:
    ListaPorLoginTest() {
        user = QString::fromLatin1(GetParam().nome);
        company = 1;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        lista = showForm<TF_CotacaoCompra>();
    }
    TF_CotacaoCompra* lista = nullptr;
};

TEST_P(ListaPorLoginTest, SeesItsCompaniesInEveryStatus) {
    const Login& l = GetParam();
    QSet<int> empresas;
    for (int r = 0; r < lista->Q_Empresa->recordCount(); ++r)
        empresas << lista->Q_Empresa
                        ->rowValue(r, lista->Q_Empresa->fieldByName("CODIGO_EMPRESA")->index())
                        .toInt();
    EXPECT_EQ(empresas, l.empresas);
    for (QCheckBox* c : lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    lista->B_LocalizaClick();
    EXPECT_GT(lista->Q_Maintable->recordCount(), 3); // company 1 has processes in every status
    EXPECT_EQ(lista->B_Novo->isEnabled(), l.novo);
    EXPECT_EQ(lista->B_Exclui->isEnabled(), l.exclui);
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    EXPECT_TRUE(ui->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Logins, ListaPorLoginTest,
                         ::testing::Values(Login{"jsouza", {1}, true, true},
                                           Login{"consulta", {1, 2, 3}, false, false},
                                           Login{"aprovador", {1, 2, 3}, false, false}),
                         [](const ::testing::TestParamInfo<Login>& i) {
                             return std::string(i.param.nome);
                         });

} // namespace
