#pragma once
// The quotation workspace of one purchase process: the materials of its requests in rows, one
// column block per invited supplier, the ideal value per material, and each supplier's quotation
// header. Created once by the purchase-process list and reused for every process it opens.

#include "framework/C_DetailGrid2.h"

namespace compras::purchasing {

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);
    ~TF_CotacaoCompraDetalhe() override;

protected:
    void retranslateUi() override;
};

} // namespace compras::purchasing
