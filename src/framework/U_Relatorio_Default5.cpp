#include "U_Relatorio_Default5.h"

namespace compras {

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* owner)
    : RelatorioBase(owner, QStringLiteral("F_Relatorio_Default5"), QStringLiteral("QRShape2"),
                    QStringLiteral("ShapeRodape")),
      QRShape2(reguaCabecalho_), ShapeRodape(reguaRodape_) {
    QRBand2->beforePrint = [this](report::Band&) { CarregaLogotipo(); };
    retranslateUi();
}

void TF_Relatorio_Default5::retranslateUi() {
    title = tr("Visualização");
    QRLabel1->text = tr("Título do Relatório");
    // This page's product line has always started with a blank; kept as the reports show it.
    QRLabel4->text = tr(" KORVA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
}

} // namespace compras
