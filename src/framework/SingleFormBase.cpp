/*
 * Gives a window its close button and an Esc menu item that clicks that button, so both ways out
 * run the same handler; it also drains pending events.
 */
#include "SingleFormBase.h"

#include <QApplication>

namespace compras::framework {

void criaSair(FormBase* form, ToolbarStrip& toolbar, TSpeedButton*& B_Sair, QMenu*& PopupMenu3,
              TMenuItem*& Sair1) {
    B_Sair = toolbar.addButton(QStringLiteral("B_Sair"));
    PopupMenu3 = new QMenu(form);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new TMenuItem(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    form->setPopupMenu(form, PopupMenu3);
    TSpeedButton* sair = B_Sair;
    onTriggered(Sair1, form, [sair] { sair->click(); });
}

void processaMensagens() {
    QApplication::processEvents();
}

} // namespace compras::framework
