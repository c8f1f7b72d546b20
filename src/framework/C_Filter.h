#pragma once
// The bare dialog base of the filters: OK and Cancel, Enter as in the record forms.

#include "FormBase.h"

namespace compras::framework {

class TFilter : public FormBase {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr, const QString& name = QString());

    QFrame* Panel_ToolBar;
    QFrame* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;

protected:
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    bool FormKeyPress(QKeyEvent* e) override;
    void retranslateUi() override;
    ToolbarStrip toolbar;
};

} // namespace compras::framework
