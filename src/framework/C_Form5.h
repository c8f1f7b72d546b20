#pragma once
// The single window of the second family: a close button and Esc to close; Enter is left to
// multi-line text boxes and grid-suite grids.

#include "C_Global_Form5.h"

class QMenu;

namespace compras::framework {

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr, const QString& name = QString());

    TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    TMenuItem* Sair1;

protected:
    void FormCreate() override;
    bool FormKeyPress(QKeyEvent* e) override;
    void retranslateUi() override;
    virtual void B_SairClick();
};

} // namespace compras::framework
