#include "U_Relatorio_Default.h"

#include "report/standardpage.h"

namespace compras {

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner)
    : report::Report(owner, QStringLiteral("F_Relatorio_Default")) {
    const report::StandardPage p = report::buildStandardPage(
        *this,
        {QStringLiteral("QRBand2"), QStringLiteral("QRImage1"), QStringLiteral("QRLabel1"),
         QStringLiteral("QRShape1"), QStringLiteral("QRBand4"), QStringLiteral("QRShape2"),
         QStringLiteral("QRLabel4"), QStringLiteral("QRLabel5"), QStringLiteral("QRSysData1"),
         QStringLiteral("QRLabel6"), QStringLiteral("QRSysData2")});
    QRBand2 = p.header;
    QRImage1 = p.logo;
    QRLabel1 = p.title;
    QRShape1 = p.headerRule;
    QRBand4 = p.footer;
    QRShape2 = p.footerRule;
    QRLabel4 = p.product;
    QRLabel5 = p.issuedLabel;
    QRSysData1 = p.issuedAt;
    QRLabel6 = p.pageLabel;
    QRSysData2 = p.pageNumber;
    retranslateUi();
}

void TF_Relatorio_Default::retranslateUi() {
    QRLabel1->text = tr("Título do Relatório");
    QRLabel4->text = tr("KORVA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
}

void TF_Relatorio_Default::BeforePrint() {
    CarregaLogotipo();
    report::Report::BeforePrint();
}

void TF_Relatorio_Default::CarregaLogotipo() {
    report::loadLogoOnce(QRImage1);
}

void TF_Relatorio_Default::Preview(QWidget* parent) {
    deviceType = report::Device::Screen;
    print(parent);
}

} // namespace compras
