#pragma once
// The standard report page (A4 portrait): company logo, title and rule at the top of every page;
// rule, product line, print date and page number at the bottom. Reports and listings are
// built on it.

#include "report/report.h"

namespace compras {

class TF_Relatorio_Default : public report::Report {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);

    // Loads the company's logo into QRImage1, once per report (runs before the report prints).
    virtual void CarregaLogotipo();
    // Loads the logo, then runs the screen's beforePrint.
    void BeforePrint() override;
    void retranslateUi();
    // Shows the report in the preview window (modal).
    void Preview(QWidget* parent = nullptr);

    report::Band* QRBand2;       // page header
    report::Image* QRImage1;     // company logo
    report::Label* QRLabel1;     // title
    report::Shape* QRShape1;     // header rule
    report::Band* QRBand4;       // page footer
    report::Shape* QRShape2;     // footer rule
    report::Label* QRLabel4;     // product line
    report::Label* QRLabel5;     // "Emissão:"
    report::SysData* QRSysData1; // print date and time
    report::Label* QRLabel6;     // "Página:"
    report::SysData* QRSysData2; // page number
};

} // namespace compras
