/*
 * Builds a dialog whose two buttons do nothing but set the modal result, which is how the code
 * that runs it learns the outcome. The clicks go through virtual methods, so a derived dialog can
 * hold OK back until its own checks pass.
 */
#include "C_Filter.h"

namespace compras::framework {

TFilter::TFilter(QWidget* parent, const QString& name)
    : FormBase(parent, name.isEmpty() ? QStringLiteral("Filter") : name) {
    toolbar.build(this, QSize(70, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    ToolBar1 = toolbar.ToolBar1;
    B_OK = toolbar.addButton(QStringLiteral("B_OK"));
    B_Cancela = toolbar.addButton(QStringLiteral("B_Cancela"));
    onClick(B_OK, this, [this] { B_OKClick(); });
    onClick(B_Cancela, this, [this] { B_CancelaClick(); });
    // The class name is given because a derived override cannot be reached from this constructor.
    TFilter::retranslateUi();
}

void TFilter::retranslateUi() {
    // The bare base's caption has always been English; the dialogs set their own.
    setWindowTitle(tr("Filter"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

void TFilter::B_OKClick() {
    setModalResult(mrOk);
}

void TFilter::B_CancelaClick() {
    setModalResult(mrCancel);
}

bool TFilter::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::GridColumnsKeepMemos, e);
}

} // namespace compras::framework
