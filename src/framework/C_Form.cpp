#include "C_Form.h"

#include <QApplication>
#include <QMenu>

namespace compras::framework {

TF_Single_Form::TF_Single_Form(QWidget* parent, const QString& name)
    : TF_Global_Form(parent, name.isEmpty() ? QStringLiteral("F_Single_Form") : name) {
    B_Sair = toolbar.addButton(QStringLiteral("B_Sair"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(this, PopupMenu3);
    onClick(B_Sair, this, [this] { B_SairClick(); });
    onTriggered(Sair1, this, [this] { B_Sair->click(); });
    TF_Single_Form::retranslateUi();
}

void TF_Single_Form::retranslateUi() {
    TF_Global_Form::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Cerra la pantalla"));
    Sair1->setText(tr("&Salir"));
}

void TF_Single_Form::FormCreate() {
    QApplication::processEvents();
}

bool TF_Single_Form::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::GridColumns, e);
}

void TF_Single_Form::B_SairClick() {
    close();
}

} // namespace compras::framework
