#pragma once
// The single window of the first family: a close button and Esc to close; Enter in a plain data
// grid moves along its columns.

#include "C_Global_Form.h"
#include "SingleFormBase.h"

namespace compras::framework {

class TF_Single_Form : public SingleFormBase<TF_Global_Form> {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void retranslateUi() override;
};

} // namespace compras::framework
