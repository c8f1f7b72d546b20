#pragma once
// The standard report page (A4 portrait): company logo, title and rule at the top of every page;
// rule, product line, print date and page number at the bottom. Reports and listings are
// built on it.

#include "RelatorioBase.h"

namespace compras {

class TF_Relatorio_Default : public RelatorioBase {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);

    void retranslateUi();

    report::Shape* QRShape1; // header rule
    report::Shape* QRShape2; // footer rule
};

} // namespace compras
