#pragma once
// The standard report page of the second family of screens: as TF_Relatorio_Default, titled
// "Visualização", with its own rule names, and the logo also checked before the page header
// prints.

#include "RelatorioBase.h"

namespace compras {

class TF_Relatorio_Default5 : public RelatorioBase {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr);

    void retranslateUi();

    report::Shape* QRShape2;    // header rule
    report::Shape* ShapeRodape; // footer rule
};

} // namespace compras
