/*
 * Builds the page frame the reports share, keeps pointers to its parts and hooks the logo into
 * printing. BeforePrint puts the logo in place ahead of the base class's own step; Preview selects
 * the screen device and only then prints.
 */
#include "RelatorioBase.h"

#include "report/standardpage.h"

namespace compras {

RelatorioBase::RelatorioBase(QObject* owner, const QString& name, const QString& reguaCabecalho,
                             const QString& reguaRodape)
    : report::Report(owner, name) {
    // These names are matched by position, so their order must stay as it is; only the two rule
    // names come from the derived page.
    const report::StandardPage p = report::buildStandardPage(
        *this, {QStringLiteral("QRBand2"), QStringLiteral("QRImage1"), QStringLiteral("QRLabel1"),
                reguaCabecalho, QStringLiteral("QRBand4"), reguaRodape, QStringLiteral("QRLabel4"),
                QStringLiteral("QRLabel5"), QStringLiteral("QRSysData1"),
                QStringLiteral("QRLabel6"), QStringLiteral("QRSysData2")});
    QRBand2 = p.header;
    QRImage1 = p.logo;
    QRLabel1 = p.title;
    reguaCabecalho_ = p.headerRule;
    QRBand4 = p.footer;
    reguaRodape_ = p.footerRule;
    QRLabel4 = p.product;
    QRLabel5 = p.issuedLabel;
    QRSysData1 = p.issuedAt;
    QRLabel6 = p.pageLabel;
    QRSysData2 = p.pageNumber;
}

void RelatorioBase::BeforePrint() {
    CarregaLogotipo();
    report::Report::BeforePrint();
}

void RelatorioBase::CarregaLogotipo() {
    report::loadLogoOnce(QRImage1);
}

void RelatorioBase::Preview(QWidget* parent) {
    deviceType = report::Device::Screen;
    print(parent);
}

} // namespace compras
