#pragma once
// The credits of a supplier that are still to be identified (returns of goods not yet set off
// against its titles), with what is left of each; "Detalhes" shows a credit's identification read
// only.

#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Form.h"
#include "framework/GridViews.h"

namespace compras::purchasing {

class TF_CotacaoCompraDetalheCredito : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheCredito(QWidget* parent = nullptr);

    // Lists the pending credits of the supplier.
    void Abre(const QVariant& codigoFornecedor);

    data::Query* Q_Credito;
    data::DataSource* DS_Credito;
    framework::TcxGridDBTableView* cxGridCredito;
    framework::TSpeedButton* b_detalhes;

    void b_detalhesClick();

protected:
    void retranslateUi() override;
};

} // namespace compras::purchasing
