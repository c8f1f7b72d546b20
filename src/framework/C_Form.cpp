#include "C_Form.h"

namespace compras::framework {

TF_Single_Form::TF_Single_Form(QWidget* parent, const QString& name)
    : SingleFormBase(parent, name.isEmpty() ? QStringLiteral("F_Single_Form") : name,
                     EnterRule::GridColumns) {
    TF_Single_Form::retranslateUi();
}

void TF_Single_Form::retranslateUi() {
    TF_Global_Form::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    // This base has always carried these two texts in Spanish, whatever the language; they are
    // the suite's own and stay so.
    B_Sair->setToolTip(tr("Cerra la pantalla"));
    Sair1->setText(tr("&Salir"));
}

} // namespace compras::framework
