#pragma once
// What the shared search dialogs have in common: the toolbar (OK, Cancel, Table), the search
// panel, the query the caller's statement runs in, and the word search by column, operator and
// letter case, whose value is always a bound parameter.

#include "FormBase.h"
#include "data/datasetmodel.h"
#include "data/query.h"
#include "data/updatesql.h"

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace compras::framework {

// How a search dialog shows: the list only, or with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class PesquisaBase : public FormBase {
    Q_OBJECT
public:
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_Tabela;
    QFrame* Panel1;
    QLineEdit* Word_Search;
    data::Query* Query;
    data::DataSource* DataSource1;
    QMenu* PopupMenu1;
    TMenuItem *Pesquisar1, *OK1, *Cancela1;
    QMenu* PopupMenu2;

    // The word-search dialogs' column, operator and letter case.
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    // The condition for the WHERE line: the operator and the value, which is bound as the
    // parameter ValorPesquisa (trimmed; with % where the operator asks for it).
    QString Predicado(const QString& operador, const QString& valor);
    // The value Predicado bound last.
    const QString& valorPesquisa() const { return valorPesquisa_; }

protected:
    PesquisaBase(QWidget* parent, const QString& name);

    // Builds the word-search panel (column, operator, value, letter case) with its button.
    void montaPainelPalavra(TSpeedButton* botao, const QStringList& operadores);
    // The search panel's actions: its button and the list menu's "Pesquisar" run `pesquisa`;
    // Return in the panel (the item `nomeItemEnter` of PopupMenu2) runs it too and then hands
    // the focus to the results, `grade` (only while the dialog is shown, with `soVisivel`).
    // Returns the Return item.
    TMenuItem* ligaPesquisa(TSpeedButton* botao, const QString& nomeItemEnter, QWidget* grade,
                            const std::function<void()>& pesquisa, bool soVisivel = false);
    // The read-only result grid "DBGrid1" below the panel (bold titles); a double click is OK.
    data::DBGrid* criaGradeResultado();
    // The search of the word-search dialogs: the previous condition goes, the new one is put
    // after the WHERE marker (with its value bound), the query opens.
    void pesquisaPorPalavra();
    // The statement's lines with the search condition (the value is bound when they are set).
    QStringList linhasDaPesquisa();
    void defineSqlDaPesquisa(const QStringList& linhas);
    // Fills the column list with the query's columns and preselects column and operator.
    void preencheColunas(int defaultField, int defaultOperator);
    // The title click of the word-search dialogs: sort by the column, the condition stays.
    void ordenaPorColuna(const QString& campo);
    // The statement of the word-search dialogs around the caller's.
    void montaSql(const QString& sql, const QString& ordem);
    void sairComOk() { setModalResult(mrOk); }
    void sairSemOk() { setModalResult(mrCancel); }
    // Text of the value in the active letter case.
    QString colunaPesquisa(const QString& campo) const;

    void retranslateUi() override;
    ToolbarStrip toolbar;
    QString valorPesquisa_;
    TSpeedButton* botaoPesquisa_ = nullptr;
};

// The values of the query's current row, column by column.
QVariantList valoresDaLinha(const data::Query* q);

} // namespace compras::framework
