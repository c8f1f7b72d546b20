/*
 * Builds the toolbar strip, adds a named divider to it and sets a placeholder caption.
 */
#include "C_Global_Form5.h"

#include <QFrame>

namespace compras::framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent, const QString& name)
    : FormBase(parent, name.isEmpty() ? QStringLiteral("F_Global_Form5") : name) {
    // build must run first: the pointers below are copied from its result, and the divider is
    // added to the strip it creates.
    toolbar.build(this, QSize(70, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    Panel_Separator_1 = toolbar.addDivider(true);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    TF_Global_Form5::retranslateUi();
}

void TF_Global_Form5::retranslateUi() {
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace compras::framework
