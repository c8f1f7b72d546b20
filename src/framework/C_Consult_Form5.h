#pragma once
// The base of the read-only consultation windows: search, details, print and chart buttons
// (the screens give them their actions) and sorting by a column title.

#include "C_Form5.h"

namespace compras::framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr, const QString& name = QString());

    TSpeedButton* B_Localiza;
    TSpeedButton* b_detalhe;
    TSpeedButton* b_imprime;
    TSpeedButton* b_grafico;

    // Title click of a plain data grid: sorts the grid's query by the column.
    virtual void CliqueTitulo(data::DBGrid* grid, int column);

protected:
    void retranslateUi() override;
};

} // namespace compras::framework
