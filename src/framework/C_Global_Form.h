#pragma once
// The plain window base: a toolbar strip at the top and the window's caption, which every
// screen replaces.

#include "FormBase.h"

namespace compras::framework {

class TF_Global_Form : public FormBase {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr, const QString& name = QString());

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;

protected:
    void retranslateUi() override;
    ToolbarStrip toolbar;
};

} // namespace compras::framework
