/*
 * Runs a modal search over a query prepared by the caller and hands back values from the chosen
 * row. Showing the window opens the query, the search button binds the word again and reopens it,
 * and Open copies the row before closing. A click on a column title goes to OrdenaPorTitulo, which
 * rewrites the SQL and restores it on failure.
 */
#include "C_PesquisaGlobal.h"

#include "SqlRewrite.h"
#include "module/uiservice.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace compras::framework {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : PesquisaBase(parent, QStringLiteral("F_PesquisaGlobal")) {
    Word_Search->setText(QStringLiteral("%"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 4, 4, 4);
    B_Pesquisa = new TSpeedButton(Panel1, QStringLiteral("B_Pesquisa"));
    Label1 = new QLabel(Panel1);
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    row->addWidget(Word_Search, 2);
    row->addWidget(B_Pesquisa);
    row->addWidget(Label1);
    row->addWidget(RadioButton1);
    row->addWidget(RadioButton2);
    row->addWidget(RadioButton3);

    DBGrid1 = criaGradeResultado();

    setPopupMenu(DBGrid1, PopupMenu1);
    setPopupMenu(Panel1, PopupMenu2);
    Pesquisar2 = ligaPesquisa(B_Pesquisa, QStringLiteral("Pesquisar2"), DBGrid1,
                              [this] { B_PesquisaClick(); });
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int c) { OrdenaPorTitulo(DBGrid1, c); }));
    TF_PesquisaGlobal::retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi() {
    PesquisaBase::retranslateUi();
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

// The word is trimmed and put in upper case, so the statement has to compare it with upper-case
// text. " saco " becomes %SACO%, SACO% or %SACO, depending on the mode. A statement without the
// parameter is left as it is.
void TF_PesquisaGlobal::bindWordSearch() {
    data::Param* p = Query->params().find(QStringLiteral("WordSearch"));
    if (!p)
        return;
    QString palavra = Word_Search->text().toUpper().trimmed();
    if (RadioButton1->isChecked())
        palavra = QLatin1Char('%') + palavra + QLatin1Char('%');
    else if (RadioButton2->isChecked())
        palavra += QLatin1Char('%');
    else
        palavra.prepend(QLatin1Char('%'));
    p->setAsString(palavra);
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    // Cleared before binding, so the first opening uses a pattern made only of % signs. The search
    // mode is not reset and stays as last chosen.
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        bindWordSearch();
    } else {
        Panel1->hide();
        DBGrid1->setFocus();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    WaitCursor wait;
    bindWordSearch();
    Query->close();
    Query->open();
}

QVariant TF_PesquisaGlobal::Open() {
    ensureCreated();
    QVariant resultado;
    if (exec() == mrOk && Query->active() && Query->recNo() > 0) {
        // The row is copied while the query is open, since it is closed below. Results changes
        // only on OK with a current row; after a cancel it still holds the earlier choice.
        Results = valoresDaLinha(Query);
        resultado = Results.value(ResultField - 1);
    }
    Query->close();
    return resultado;
}

// An index outside the row gives an invalid QVariant instead of failing.
QVariant TF_PesquisaGlobal::GetResults(int indice) const {
    return Results.value(indice - 1);
}

void OrdenaPorTitulo(data::DBGrid* grade, int coluna) {
    WaitCursor wait;
    data::Query* q = grade->datasetModel()->dataSet();
    if (!q)
        return;
    // Text, parameter values and column are taken before the query is closed, as both the sorted
    // attempt and the way back need them.
    const QString antigo = q->sqlText();
    const data::Params parametros = q->params();
    const QString campo = campoDaColuna(grade, coluna);
    auto reabre = [&](const QString& texto) {
        q->close();
        q->setSqlText(texto);
        q->params().assignValues(parametros);
        q->open();
    };
    try {
        reabre(sql::ordenaPorTitulo(antigo, campo));
    } catch (const std::exception&) {
        ui::error(
            QCoreApplication::translate("compras::framework::TF_PesquisaGlobal", "Erro no filtro!"),
            grade->window());
        // The old statement is reopened before the abort is raised, so the grid shows its rows
        // again while the caller's work stops.
        reabre(antigo);
        data::raiseAbort();
    }
}

} // namespace compras::framework
