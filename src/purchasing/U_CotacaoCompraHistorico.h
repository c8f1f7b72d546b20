#pragma once
// The history of the changes made to a quotation's delivery terms and payment conditions, read
// only, newest first.

#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Form5.h"
#include "framework/GridViews.h"

namespace compras::purchasing {

class TF_CotacaoCompraHistorico : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraHistorico(QWidget* parent = nullptr);

    data::Query* Q_Historico;
    data::DataSource* DS_Historico;
    framework::TcxGridDBTableView* cxGridHistorico;

protected:
    void retranslateUi() override;
};

} // namespace compras::purchasing
