#pragma once
// The justifications of a change of a material's winners: of adding or removing winners and,
// when the winners' quantities add up to more than was requested, of that quantity.

#include "framework/C_Filter.h"

class QGroupBox;
class QPlainTextEdit;

namespace compras::purchasing {

class TF_CotacaoCompraDetalheVencedoresJustificativa : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheVencedoresJustificativa(QWidget* parent = nullptr);

    bool vencedor = true;
    bool quantidade = false;
    QGroupBox *GroupBox1, *GroupBox2;
    QPlainTextEdit *Memo1, *Memo2;

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;
};

} // namespace compras::purchasing
