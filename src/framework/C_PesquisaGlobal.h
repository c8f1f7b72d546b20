#pragma once
// The search dialog whose statement the caller writes itself, with a :WordSearch parameter that
// the dialog binds from the word typed and the search mode. Created once when the module loads.

#include "PesquisaBase.h"

#include <QPointer>

class QLabel;
class QRadioButton;

namespace compras::framework {

class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    TSpeedButton* B_Pesquisa;
    QLabel* Label1;
    QRadioButton* RadioButton1; // Conteúdo
    QRadioButton* RadioButton2; // Iniciado por
    QRadioButton* RadioButton3; // Finalizado por
    data::DBGrid* DBGrid1;
    TMenuItem* Pesquisar2;

    // Show the search panel and bind :WordSearch.
    bool WordSearch = false;
    // 1-based column whose value Open returns.
    int ResultField = 1;
    // Every column of the chosen row.
    QVariantList Results;
    QPointer<QObject> TableForm;

    // Shows the dialog: column ResultField of the chosen row, Null on cancel.
    QVariant Open();
    // A column (1-based) of the row chosen by the last OK.
    QVariant GetResults(int indice) const;
    void B_PesquisaClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void bindWordSearch();
};

// Title click of a grid over a statement without markers: sorts by the column, ascending then
// descending; the statement's condition stays. A statement that then fails to open is put back.
void OrdenaPorTitulo(data::DBGrid* grade, int coluna);

// The module's instance (created when the module loads).
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace compras::framework
