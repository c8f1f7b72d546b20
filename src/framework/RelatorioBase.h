#pragma once
// What the two standard report pages share: the company logo and the title in the page header;
// the product line, print date and page number in the page footer; the logo loaded once per
// report; the preview. Reports and listings are built on them.

#include "report/report.h"

namespace compras {

class RelatorioBase : public report::Report {
    Q_OBJECT
public:
    // Loads the company's logo into QRImage1, once per report (runs before the report prints).
    virtual void CarregaLogotipo();
    // Loads the logo, then runs the screen's beforePrint.
    void BeforePrint() override;
    // Shows the report in the preview window (modal).
    void Preview(QWidget* parent = nullptr);

    report::Band* QRBand2;       // page header
    report::Image* QRImage1;     // company logo
    report::Label* QRLabel1;     // title
    report::Band* QRBand4;       // page footer
    report::Label* QRLabel4;     // product line
    report::Label* QRLabel5;     // "Emissão:"
    report::SysData* QRSysData1; // print date and time
    report::Label* QRLabel6;     // "Página:"
    report::SysData* QRSysData2; // page number

protected:
    // The pages name their header and footer rules differently.
    RelatorioBase(QObject* owner, const QString& name, const QString& reguaCabecalho,
                  const QString& reguaRodape);

    report::Shape* reguaCabecalho_;
    report::Shape* reguaRodape_;
};

} // namespace compras
