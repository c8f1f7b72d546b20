// Fault suite, list screens: a criterion that fails only when the list runs, and one that runs
// so long the user gives up on it. Before, the first emptied the list and the second froze the
// window with no way out.

#include "framework/C_FiltroGlobal.h"
#include "module/esperainstrucao.h"
#include "sample_products.h"
#include "sample_screens.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace sample;
using compras::framework::TF_FiltroGlobal;

namespace {

class FaultList : public FrameworkTest {
protected:
    void abre() { lista = showForm<TF_ExemploLista>(); }
    QStringList linhas() {
        QStringList out;
        compras::data::Query* q = lista->Q_Maintable;
        const int col = q->fieldByName("nome")->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, col);
        return out;
    }
    void filtra(const QString& criterio) {
        modal.then([criterio](QWidget* w) {
            auto* f = qobject_cast<TF_FiltroGlobal*>(w);
            ASSERT_NE(f, nullptr);
            f->MemoWhere->setPlainText(criterio);
            f->B_OK->click();
        });
        lista->B_Filtro->click();
    }
    TF_ExemploLista* lista = nullptr;
};

// The criterion passes the dialog's test (which reads no row) and fails on the rows: the list
// stays as it was, with the message, and the criterion is not remembered.
TEST_F(FaultList, ACriterionThatFailsOnlyWhenTheListRunsLeavesTheListAsItWas) {
    abre();
    const QStringList antes = linhas();
    const QString sql = lista->Q_Maintable->sqlText();
    ASSERT_FALSE(antes.isEmpty());
    filtra("preco / (preco - preco) > 1");
    EXPECT_TRUE(modal.done());
    ASSERT_EQ(erros.textos.size(), 1);
    EXPECT_TRUE(erros.textos[0].contains("22012")) << erros.textos[0].toStdString();
    EXPECT_TRUE(lista->Q_Maintable->active());
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(lista->Q_Maintable->sqlText(), sql);
    EXPECT_EQ(lista->GetCriterioFiltro(), "");
}

// A criterion that runs long shows the wait window; "Cancelar" stops the statement on the
// server, the list stays as it was and the window can be used again.
TEST_F(FaultList, ASlowCriterionCanBeCancelled) {
    compras::EsperaInstrucao::instala(*db, 100);
    abre();
    const QStringList antes = linhas();
    bool viu = false;
    modal.then([&](QWidget* w) {
        auto* f = qobject_cast<TF_FiltroGlobal*>(w);
        ASSERT_NE(f, nullptr);
        f->MemoWhere->setPlainText("pg_sleep(30) is null");
        modal.then([&](QWidget* espera) {
            viu = espera->objectName() == "EsperaInstrucao";
            EXPECT_TRUE(viu) << espera->objectName().toStdString();
            EXPECT_TRUE(espera->findChild<QLabel*>("lblMensagem")->text().contains("Aguarde"));
            espera->findChild<QPushButton*>("btnCancelar")->click();
        });
        f->B_OK->click();
    });
    QElapsedTimer relogio;
    relogio.start();
    lista->B_Filtro->click();
    EXPECT_LT(relogio.elapsed(), 20000);
    EXPECT_TRUE(viu);
    ASSERT_EQ(erros.textos.size(), 1);
    EXPECT_TRUE(erros.textos[0].contains("57014")) << erros.textos[0].toStdString();
    EXPECT_EQ(linhas(), antes);
    EXPECT_FALSE(db->busy());
    db->onWait = nullptr;
    db->onWaitEnd = nullptr;
}

} // namespace
