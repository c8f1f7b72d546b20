#include "C_Form5.h"

#include <QApplication>
#include <QMenu>

namespace compras::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent, const QString& name)
    : TF_Global_Form5(parent, name.isEmpty() ? QStringLiteral("F_Single_Form5") : name) {
    B_Sair = toolbar.addButton(QStringLiteral("B_Sair"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(this, PopupMenu3);
    onClick(B_Sair, this, [this] { B_SairClick(); });
    onTriggered(Sair1, this, [this] { B_Sair->click(); });
    TF_Single_Form5::retranslateUi();
}

void TF_Single_Form5::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::FormCreate() {
    QApplication::processEvents();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::GridColumnsKeepEditors, e);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

} // namespace compras::framework
