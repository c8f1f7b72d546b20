#pragma once
// The search dialog with word search: the caller passes its statement, the dialog wraps it and
// adds its own condition on the column, operator and letter case chosen. Created once when the
// module loads.

#include "PesquisaBase.h"

namespace compras::framework {

class TF_PesquisaGlobal2 : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    TSpeedButton* B_Pesquisa;
    data::DBGrid* DBGrid1;
    TMenuItem* Pesquisar2;

    // Shows the statement's rows; returns column ResultField (1-based) of the chosen row, Null
    // on cancel. DefaultOperator and DefaultField are 1-based positions in the dialog's lists.
    QVariant Open(const QString& sql, int ResultField, pgStyle Style, int DefaultOperator,
                  int DefaultField);
    void B_PesquisaClick();

    static QStringList operadores();

protected:
    void retranslateUi() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace compras::framework
