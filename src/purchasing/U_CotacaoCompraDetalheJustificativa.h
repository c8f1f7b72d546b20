#pragma once
// The justification of one supplier line: of a changed winner (winner mode) or of a purchase
// quantity other than the requested one (quantity mode), or the correction of a stored one (edit
// mode). The dialog asks and checks; what is stored, and how, is the caller's `Grava`.

#include "data/query.h"
#include "framework/C_Filter.h"

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace compras::purchasing {

class TF_CotacaoCompraDetalheJustificativa : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheJustificativa(QWidget* parent = nullptr);

    bool vencedor = true;
    bool alteracaoJustificativa = false;
    data::Query* QueryFornecedor = nullptr;
    QString nomeMaterial;
    // Stores the accepted text (trimmed); a failure keeps the dialog open.
    std::function<void(const QString&)> Grava;

    QLabel* Label1;
    QPlainTextEdit* Memo1;

    // The refusal of a justification (empty: accepted): at least 15 characters after trimming.
    // The winner's and the quantity's messages were written apart and differ in one accent.
    static QString RecusaJustificativa(const QString& texto, bool vencedor);

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;
};

// Keeps a text box to a number of characters.
void limitaTexto(QPlainTextEdit* memo, int maximo);

} // namespace compras::purchasing
