#pragma once
// The single window of the second family: a close button and Esc to close; Enter is left to
// multi-line text boxes and grid-suite grids.

#include "C_Global_Form5.h"
#include "SingleFormBase.h"

namespace compras::framework {

class TF_Single_Form5 : public SingleFormBase<TF_Global_Form5> {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void retranslateUi() override;
};

} // namespace compras::framework
