// The wait window of the workspace: over the window while a process opens and while it is
// refreshed, at the opacity every screen gives it, and gone once the work is done.

#include "framework/U_Loading.h"
#include "workspace_support.h"

#include <gtest/gtest.h>

namespace {

using testing_support::WorkspaceTest;

TEST_F(WorkspaceTest, WaitWindowWhileOpeningAndRefreshing) {
    // The item list opens while the window waits: what the wait window is then is recorded.
    QList<double> opacidades;
    const auto abreItens = w->Q_Material->beforeOpen;
    w->Q_Material->beforeOpen = [&, abreItens](compras::data::Query& q) {
        if (w->FLoading && w->FLoading->isVisible())
            opacidades << w->FLoading->windowOpacity();
        abreItens(q);
    };
    abre(2, [&] {
        const qsizetype naAbertura = opacidades.size();
        EXPECT_GT(naAbertura, 0);
        EXPECT_EQ(w->FLoading, nullptr);
        w->B_LocalizaClick();
        EXPECT_GT(opacidades.size(), naAbertura);
        EXPECT_EQ(w->FLoading, nullptr);
    });
    for (double o : opacidades)
        EXPECT_NEAR(o, 170 / 255.0, 1e-6);
}

} // namespace
