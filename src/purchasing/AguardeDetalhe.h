#pragma once
// The workspace's wait window over a long step (taking requests out, removing a supplier): shown
// when the step starts, freed when it ends, also when it ends by an exception.

#include "U_CotacaoCompraDetalhe.h"
#include "framework/U_Loading.h"

#include <QColor>

namespace compras::purchasing {

class AguardeDetalhe {
public:
    AguardeDetalhe(TF_CotacaoCompraDetalhe* w, const QString& texto) : w_(w) {
        delete w_->FLoading;
        w_->FLoading = new TF_Loading();
        w_->FLoading->ExecutaLoading(w_, texto, 170, QColor(Qt::black));
    }
    ~AguardeDetalhe() {
        delete w_->FLoading;
        w_->FLoading = nullptr;
    }
    AguardeDetalhe(const AguardeDetalhe&) = delete;
    AguardeDetalhe& operator=(const AguardeDetalhe&) = delete;

private:
    TF_CotacaoCompraDetalhe* w_;
};

} // namespace compras::purchasing
