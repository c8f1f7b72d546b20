#pragma once
// The search dialog of the second family: as the word-search dialog, with an optional sort
// column, the search button enabled while there is a word, and a search that finds exactly one
// row choosing it at once. Created once when the module loads.

#include "PesquisaBase.h"

namespace compras::framework {

class TF_PesquisaGlobal5 : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    TSpeedButton* B_Localiza;
    data::DBGrid* DBGrid1;
    TMenuItem* Localizar1;

    QVariant Open(const QString& sql, int ResultField, const QString& OrderField, pgStyle Style,
                  int DefaultOperator, int DefaultField);
    void B_LocalizaClick();

    static QStringList operadores();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void escondeRowid();
    bool palavra_ = false;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace compras::framework
