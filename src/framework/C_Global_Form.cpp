/*
 * Builds the toolbar strip and sets a placeholder caption.
 */
#include "C_Global_Form.h"

namespace compras::framework {

TF_Global_Form::TF_Global_Form(QWidget* parent, const QString& name)
    : FormBase(parent, name.isEmpty() ? QStringLiteral("F_Global_Form") : name) {
    toolbar.build(this, QSize(70, 26));
    // These pointers repeat those of `toolbar`, so they can be copied only after build has filled
    // them.
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    TF_Global_Form::retranslateUi();
}

void TF_Global_Form::retranslateUi() {
    setWindowTitle(tr("<Inserir um Título>"));
}

} // namespace compras::framework
