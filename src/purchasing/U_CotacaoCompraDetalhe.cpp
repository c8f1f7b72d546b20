#include "U_CotacaoCompraDetalhe.h"

namespace compras::purchasing {

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent)
    : TF_DetailGrid2(parent, QStringLiteral("F_CotacaoCompraDetalhe")) {
    retranslateUi();
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() = default;

void TF_CotacaoCompraDetalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Compra de Suprimentos"));
}

} // namespace compras::purchasing
