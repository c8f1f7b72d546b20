#pragma once
// "Vencedores": the supplier lines of the current material with a quantity, where the buyer
// marks the winners and splits the quantity among them. Nothing is written here: the marks and
// quantities stay in the dialog's rows until the caller stores them, together, after the
// justification.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Filter.h"

namespace compras::purchasing {

class TF_CotacaoCompraDetalheVencedores : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheVencedores(QWidget* parent = nullptr);

    bool vencedor = true;
    bool quantidade = false;
    QString vencedores_anteriores, vencedores_atuais;

    data::Query* Q_Vencedores;
    data::DataSource* DS_Vencedores;
    data::DBGrid* cxGridVencedores;

    // Opens the lines of a material of a quotation.
    void Abre(const QVariant& idCotacaoCompra, const QVariant& codigoMaterial);

protected:
    void B_OKClick() override;
    void retranslateUi() override;
};

} // namespace compras::purchasing
