#include "U_Relatorio_Default.h"

namespace compras {

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner)
    : RelatorioBase(owner, QStringLiteral("F_Relatorio_Default"), QStringLiteral("QRShape1"),
                    QStringLiteral("QRShape2")),
      QRShape1(reguaCabecalho_), QRShape2(reguaRodape_) {
    retranslateUi();
}

void TF_Relatorio_Default::retranslateUi() {
    QRLabel1->text = tr("Título do Relatório");
    QRLabel4->text = tr("KORVA - Sistemas Corporativos");
    QRLabel5->text = tr("Emissão:");
    QRLabel6->text = tr("Página:");
}

} // namespace compras
