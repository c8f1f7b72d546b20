/*
 * Searches a statement passed to Open, either as a plain list or with a panel for column, operator
 * and word. Open runs the query before the dialog appears, the button repeats it through the base
 * class's word search, and a title click sorts by that column.
 */
#include "C_PesquisaGlobal2.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>

namespace compras::framework {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

QStringList TF_PesquisaGlobal2::operadores() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : PesquisaBase(parent, QStringLiteral("F_PesquisaGlobal2")) {
    B_Pesquisa = new TSpeedButton(Panel1, QStringLiteral("B_Pesquisa"));
    montaPainelPalavra(B_Pesquisa, operadores());
    DBGrid1 = criaGradeResultado();

    setPopupMenu(DBGrid1, PopupMenu1);
    setPopupMenu(this, PopupMenu1);
    setPopupMenu(Panel1, PopupMenu2);
    Pesquisar2 = ligaPesquisa(B_Pesquisa, QStringLiteral("Pesquisar2"), DBGrid1,
                              [this] { B_PesquisaClick(); });
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int c) { ordenaPorColuna(campoDaColuna(DBGrid1, c)); }));
    // Called last because it sets texts on Pesquisar2 and B_Pesquisa, which are created above.
    TF_PesquisaGlobal2::retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi() {
    PesquisaBase::retranslateUi();
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
    B_Pesquisa->setText(tr("&Pesquisar"));
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    pesquisaPorPalavra();
}

QVariant TF_PesquisaGlobal2::Open(const QString& sql, int ResultField, pgStyle Style,
                                  int DefaultOperator, int DefaultField) {
    ensureCreated();
    montaSql(sql, QString());
    Query->open();
    // Any style other than pgWordSearch hides the panel and disables its menu item, so the focus
    // goes to the grid.
    const bool palavra = Style == pgWordSearch;
    B_Pesquisa->setVisible(palavra);
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        // Done after the query has opened and before the word is cleared for a new search.
        preencheColunas(DefaultField, DefaultOperator);
        Word_Search->clear();
        Word_Search->setFocus();
    } else {
        DBGrid1->setFocus();
    }
    QVariant resultado;
    // ResultField counts from 1, so 2 reads index 1. The value is taken before the query closes; a
    // cancel or a column outside the row gives an invalid QVariant.
    if (exec() == mrOk)
        resultado = valoresDaLinha(Query).value(ResultField - 1);
    Query->close();
    return resultado;
}

} // namespace compras::framework
