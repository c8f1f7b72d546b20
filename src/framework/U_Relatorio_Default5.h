#pragma once
// The standard report page of the second family of screens: as TF_Relatorio_Default, titled
// "Visualização", with its own rule names, and the logo also checked before the page header
// prints.

#include "report/report.h"

namespace compras {

class TF_Relatorio_Default5 : public report::Report {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr);

    // Loads the company's logo into QRImage1, once per report.
    virtual void CarregaLogotipo();
    // Loads the logo, then runs the screen's beforePrint.
    void BeforePrint() override;
    void retranslateUi();
    void Preview(QWidget* parent = nullptr);

    report::Band* QRBand2;       // page header
    report::Image* QRImage1;     // company logo
    report::Label* QRLabel1;     // title
    report::Shape* QRShape2;     // header rule
    report::Band* QRBand4;       // page footer
    report::Shape* ShapeRodape;  // footer rule
    report::Label* QRLabel4;     // product line
    report::Label* QRLabel5;     // "Emissão:"
    report::SysData* QRSysData1; // print date and time
    report::Label* QRLabel6;     // "Página:"
    report::SysData* QRSysData2; // page number
};

} // namespace compras
