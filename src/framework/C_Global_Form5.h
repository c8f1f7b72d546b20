#pragma once
// The plain window base of the second family: as the first, with a spacer panel in the toolbar.

#include "FormBase.h"

namespace compras::framework {

class TF_Global_Form5 : public FormBase {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr, const QString& name = QString());

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    QFrame* Panel_Separator_1;

protected:
    void retranslateUi() override;
    ToolbarStrip toolbar;
};

} // namespace compras::framework
