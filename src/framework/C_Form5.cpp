/*
 * Builds a closing window on SingleFormBase whose Enter rule keeps editors apart; its texts are
 * set last, once the base has created the button and menu item.
 */
#include "C_Form5.h"

namespace compras::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent, const QString& name)
    : SingleFormBase(parent, name.isEmpty() ? QStringLiteral("F_Single_Form5") : name,
                     EnterRule::GridColumnsKeepEditors) {
    TF_Single_Form5::retranslateUi();
}

void TF_Single_Form5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

} // namespace compras::framework
