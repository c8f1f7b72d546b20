#pragma once
// The single window of the first family: a close button and Esc to close.

#include "C_Global_Form.h"

class QMenu;

namespace compras::framework {

class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr, const QString& name = QString());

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
