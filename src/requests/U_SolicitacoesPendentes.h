#pragma once
// The other purchase requests of a material, company and warehouse still open on a date, with
// their open quantities and their sum: what the entry form's pending quantity is made of.

#include "framework/C_Consult_Form5.h"

namespace compras::data {
class DataSource;
}

namespace compras::framework {
class TcxGridColumn;
class TcxGridDBTableView;
} // namespace compras::framework

namespace compras::requests {

class TF_SolicitacoesPendentes : public framework::TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_SolicitacoesPendentes(QWidget* parent = nullptr);

    framework::TcxGridDBTableView* cxGrid1DBTableView1;
    framework::TcxGridColumn *cxGrid1CODIGO_EMPRESA, *cxGrid1DATA, *cxGrid1ANO_SOLICITACAO,
        *cxGrid1NUMERO_SOLICITACAO, *cxGrid1QUANTIDADE;
    data::Query* Q_SolicitacoesPendentes;
    data::DataSource* DS_SolicitacoesPendentes;

    // The requests of the material in the company and warehouse (0: every one) open on the day of
    // `p_data_base`; the request given (the one being entered) is not among them.
    void atualiza_Grid(const QVariant& p_numero_solicitacao, const QVariant& p_ano_solicitacao,
                       const QVariant& p_data_base, double p_codigo_almoxarifado,
                       double p_codigo_empresa, const QVariant& p_codigo_material);
    // The footer's sum of the open quantities.
    double total() const;

protected:
    void retranslateUi() override;
};

} // namespace compras::requests
