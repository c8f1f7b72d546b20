/*
 * Runs a modal search over a statement passed by the caller and hands back one column of the row
 * chosen. Open builds the SQL and loads the rows before the dialog appears; in word-search mode
 * the user then narrows them through B_LocalizaClick, which accepts the dialog by itself when a
 * search leaves a single row. The query and the widgets outlive a call, so Open sets the parts
 * that depend on the mode again and closes the query at the end.
 */
#include "C_PesquisaGlobal5.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>

namespace compras::framework {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

QStringList TF_PesquisaGlobal5::operadores() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : PesquisaBase(parent, QStringLiteral("F_PesquisaGlobal5")) {
    B_Localiza = new TSpeedButton(Panel1, QStringLiteral("B_Localiza"));
    B_Localiza->setEnabled(false);
    montaPainelPalavra(B_Localiza, operadores());
    DBGrid1 = criaGradeResultado();

    setPopupMenu(DBGrid1, PopupMenu1);
    setPopupMenu(this, PopupMenu1);
    setPopupMenu(Word_Search, PopupMenu2);
    connect(Word_Search, &QLineEdit::textChanged, B_Localiza,
            [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
    Localizar1 = ligaPesquisa(
        B_Localiza, QStringLiteral("Localizar1"), DBGrid1, [this] { B_LocalizaClick(); }, true);
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int c) { ordenaPorColuna(campoDaColuna(DBGrid1, c)); }));
    // Set as the query's after-open hook, so the hiding is worked out again for the columns of a
    // newly opened result.
    Query->afterOpen = [this](data::Query&) { escondeRowid(); };
    // A virtual call in a constructor stops at this class, and the qualified name says so. It
    // needs Localizar1, so it has to follow ligaPesquisa.
    TF_PesquisaGlobal5::retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi() {
    PesquisaBase::retranslateUi();
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
}

// Sets the hidden state of every column, not just of ROWID: a column hidden for one statement
// shows again when the next statement has another field in that position.
void TF_PesquisaGlobal5::escondeRowid() {
    const data::DatasetModel* m = DBGrid1->datasetModel();
    for (int c = 0; c < m->columnCount(); ++c) {
        const data::Field* f = m->fieldAt(c);
        DBGrid1->setColumnHidden(
            c, f && f->fieldName().compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0);
    }
}

void TF_PesquisaGlobal5::FormShow() {
    if (palavra_) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    pesquisaPorPalavra();
    // One row found: that is the choice.
    if (Query->recordCount() == 1 && isVisible())
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

QVariant TF_PesquisaGlobal5::Open(const QString& sql, int ResultField, const QString& OrderField,
                                  pgStyle Style, int DefaultOperator, int DefaultField) {
    ensureCreated();
    montaSql(sql, OrderField);
    Query->open();
    palavra_ = Style == pgWordSearch;
    B_Localiza->setVisible(palavra_);
    Panel1->setVisible(palavra_);
    Pesquisar1->setEnabled(palavra_);
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    if (palavra_) {
        preencheColunas(DefaultField, DefaultOperator);
        // ROWID is hidden in the grid, so it is not offered as a search column either.
        // MatchFixedString ignores letter case, as the comparison in escondeRowid does.
        const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
        if (rowid >= 0)
            ComboBox1->removeItem(rowid);
    }
    QVariant resultado;
    // The row is read before the query closes. ResultField counts from 1, so 3 reads index 2; on
    // cancel the result stays a null QVariant.
    if (exec() == mrOk)
        resultado = valoresDaLinha(Query).value(ResultField - 1);
    Query->close();
    return resultado;
}

} // namespace compras::framework
