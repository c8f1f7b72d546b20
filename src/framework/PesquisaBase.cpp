/*
 * Builds the common parts of a search window and turns the user's choices into the statement that
 * fills its grid. The usual path is to set a statement with montaSql, fill the field list from the
 * query's fields with preencheColunas, and then search: linhasDaPesquisa reads the controls,
 * Predicado forms the condition, defineSqlDaPesquisa installs it and the query is opened. The
 * typed text never enters the SQL; it waits in valorPesquisa_ between Predicado and
 * defineSqlDaPesquisa, so these must run in that order.
 */
#include "PesquisaBase.h"

#include "SqlRewrite.h"
#include "data/guard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace compras::framework {

// Gives the current row's values in field order, or an empty list when the query is null, closed
// or on no record.
QVariantList valoresDaLinha(const data::Query* q) {
    QVariantList out;
    if (q && q->active() && q->recNo() > 0)
        for (data::Field* f : q->fields())
            out << f->value();
    return out;
}

// Creates the controls without captions, which retranslateUi sets. The grid and the word panel's
// other controls come later, from criaGradeResultado and montaPainelPalavra.
PesquisaBase::PesquisaBase(QWidget* parent, const QString& name) : FormBase(parent, name) {
    toolbar.build(this, QSize(70, 26));
    B_OK = toolbar.addButton(QStringLiteral("B_OK"));
    B_Cancela = toolbar.addButton(QStringLiteral("B_Cancela"));
    toolbar.addDivider(true);
    B_Tabela = toolbar.addButton(QStringLiteral("B_Tabela"));
    onClick(B_OK, this, [this] { sairComOk(); });
    onClick(B_Cancela, this, [this] { sairSemOk(); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    mainLayout()->addWidget(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));

    Query = new data::Query(this, QStringLiteral("Query"));
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    DataSource1 = new data::DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = new TMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QKeySequence(Qt::Key_F3));
    OK1 = new TMenuItem(PopupMenu1, QStringLiteral("OK1"), QKeySequence(Qt::Key_Return));
    Cancela1 = new TMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QKeySequence(Qt::Key_Escape));
    // The menu items press the buttons instead of calling the exit methods, so keyboard and mouse
    // take the same path.
    onTriggered(OK1, this, [this] { B_OK->click(); });
    onTriggered(Cancela1, this, [this] { B_Cancela->click(); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    resize(620, 420);
}

void PesquisaBase::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    // Only montaPainelPalavra creates the radio buttons, all three together, so testing one is
    // enough for windows that do without them.
    if (RadioMaiuscula) {
        RadioMaiuscula->setText(tr("&Maiúsculas"));
        RadioMinuscula->setText(tr("Mi&núsculas"));
        RadioIdentico->setText(tr("&Idêntico"));
    }
}

data::DBGrid* PesquisaBase::criaGradeResultado() {
    auto* grade = new data::DBGrid(this);
    grade->setObjectName(QStringLiteral("DBGrid1"));
    grade->setDataSource(DataSource1);
    grade->setReadOnlyGrid(true);
    QFont negrito = grade->horizontalHeader()->font();
    negrito.setBold(true);
    grade->horizontalHeader()->setFont(negrito);
    // The stretch of 1 gives the grid the height that the toolbar and Panel1 leave over.
    mainLayout()->addWidget(grade, 1);
    connect(grade, &QAbstractItemView::doubleClicked, this,
            [this] { data::guarded([this] { B_OK->click(); }); });
    return grade;
}

// Call it once per window, as Panel1 can hold only one layout. `operadores` must use the exact
// words and signs Predicado knows; it treats other texts as "=".
void PesquisaBase::montaPainelPalavra(TSpeedButton* botao, const QStringList& operadores) {
    botaoPesquisa_ = botao;
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 4, 4, 4);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(false);
    ComboBox2->addItems(operadores);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    row->addWidget(ComboBox1, 2);
    row->addWidget(ComboBox2, 1);
    row->addWidget(Word_Search, 3);
    row->addWidget(botao);
    auto* casos = new QVBoxLayout;
    casos->setSpacing(0);
    casos->addWidget(RadioMaiuscula);
    casos->addWidget(RadioMinuscula);
    casos->addWidget(RadioIdentico);
    row->addLayout(casos);
}

// Gives the column as text, which LIKE, Upper and Lower need. A date of 5 March 2024 is compared
// as 05/03/2024, so "Contendo" with 03/2024 finds it; a number goes through ::text, so "Iniciado"
// with 15 finds 150. A name the query does not know is quoted as it stands.
QString PesquisaBase::colunaPesquisa(const QString& campo) const {
    const data::Field* f = Query->findField(campo);
    const QString q = sql::quoted(f ? f->fieldName() : campo);
    if (!f || f->dataType() == data::FieldType::String)
        return q;
    // Compared as the user reads them.
    if (f->dataType() == data::FieldType::Date || f->dataType() == data::FieldType::DateTime)
        return QStringLiteral("to_char(") + q + QStringLiteral(", 'DD/MM/YYYY')");
    return q + QStringLiteral("::text");
}

// Returns the operator and the parameter's name, and leaves the value for it in valorPesquisa_.
// "Contendo" with " ana " gives LIKE :ValorPesquisa and the value %ana%; "Iniciado" gives ana% and
// "Finalizado" %ana.
QString PesquisaBase::Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    const QString param = QStringLiteral(":ValorPesquisa");
    if (operador == QLatin1String("Contendo")) {
        valorPesquisa_ = QLatin1Char('%') + v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + param;
    }
    if (operador == QLatin1String("Iniciado")) {
        valorPesquisa_ = v + QLatin1Char('%');
        return QStringLiteral("LIKE ") + param;
    }
    if (operador == QLatin1String("Finalizado")) {
        valorPesquisa_ = QLatin1Char('%') + v;
        return QStringLiteral("LIKE ") + param;
    }
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),
                                         QStringLiteral(">="), QStringLiteral("<>")};
    valorPesquisa_ = v;
    // Only operators of the list are written into the statement.
    const QString op = comparacoes.contains(operador) ? operador : QStringLiteral("=");
    return op + QLatin1Char(' ') + param;
}

QStringList PesquisaBase::linhasDaPesquisa() {
    const QString campo = ComboBox1->currentText();
    // With no field chosen there is no condition to form: the statement goes back as it is and
    // valorPesquisa_ is not touched.
    if (campo.isEmpty())
        return Query->sql();
    const QString operador = ComboBox2->currentText();
    const bool like = operador == QLatin1String("Contendo") ||
                      operador == QLatin1String("Iniciado") ||
                      operador == QLatin1String("Finalizado");
    QString valor = Word_Search->text();
    QString coluna;
    // Column and value are folded the same way, so with RadioMaiuscula "Ana" becomes ANA and
    // matches "ana" in the table.
    if (RadioMaiuscula->isChecked()) {
        coluna = QStringLiteral("Upper(") + colunaPesquisa(campo) + QLatin1Char(')');
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        coluna = QStringLiteral("Lower(") + colunaPesquisa(campo) + QLatin1Char(')');
        valor = valor.toLower();
    } else {
        // An exact comparison uses the bare column, so dates and numbers keep their own type and
        // order; only LIKE needs the text form.
        const data::Field* f = Query->findField(campo);
        coluna = like ? colunaPesquisa(campo) : sql::quoted(f ? f->fieldName() : campo);
    }
    // Must come after the folding, because Predicado stores the value it is given.
    const QString condicao = Predicado(operador, valor);
    return sql::trocaCondicao(Query->sql(),
                              QStringLiteral("WHERE ") + coluna + QLatin1Char(' ') + condicao);
}

void PesquisaBase::defineSqlDaPesquisa(const QStringList& linhas) {
    Query->close();
    Query->setSql(linhas);
    // Looked up after setSql, as the parameter belongs to the new text. A statement without a
    // search has none, and nothing is bound. The query stays closed for the caller to open.
    if (data::Param* p = Query->params().find(QStringLiteral("ValorPesquisa")))
        p->setAsString(valorPesquisa_);
}

// Ties one search to the button, to F3 and to a new Enter item. The function is captured by value
// and may be a temporary, but `grade` must live as long as the item.
TMenuItem* PesquisaBase::ligaPesquisa(TSpeedButton* botao, const QString& nomeItemEnter,
                                      QWidget* grade, const std::function<void()>& pesquisa,
                                      bool soVisivel) {
    auto* enter = new TMenuItem(PopupMenu2, nomeItemEnter, QKeySequence(Qt::Key_Return));
    onClick(botao, this, pesquisa);
    onTriggered(Pesquisar1, this, pesquisa);
    onTriggered(enter, this, [this, grade, pesquisa, soVisivel] {
        pesquisa();
        // The search may itself close the window; with `soVisivel` a hidden window's grid is then
        // not given the focus. If the search throws, the focus stays where it was.
        if (!soVisivel || isVisible())
            grade->setFocus();
    });
    return enter;
}

void PesquisaBase::pesquisaPorPalavra() {
    WaitCursor wait;
    // The argument is evaluated first, so valorPesquisa_ already holds this search's value when it
    // is bound.
    defineSqlDaPesquisa(linhasDaPesquisa());
    Query->open();
}

// Both defaults count from 1. With 5 fields, 3 selects index 2, while 0 or 6 gives -1, no
// selection; with no field selected, linhasDaPesquisa adds no condition.
void PesquisaBase::preencheColunas(int defaultField, int defaultOperator) {
    ComboBox1->clear();
    for (data::Field* f : Query->fields())
        ComboBox1->addItem(f->fieldName());
    ComboBox1->setCurrentIndex(defaultField - 1 < ComboBox1->count() ? defaultField - 1 : -1);
    ComboBox2->setCurrentIndex(defaultOperator - 1 < ComboBox2->count() ? defaultOperator - 1 : -1);
}

void PesquisaBase::ordenaPorColuna(const QString& campo) {
    WaitCursor wait;
    Query->close();
    // Starts from the statement now in the query, not from the one first given to montaSql.
    Query->setSql(sql::trocaOrdem(Query->sql(), QStringLiteral("ORDER BY ") + sql::quoted(campo)));
    Query->open();
}

void PesquisaBase::montaSql(const QString& sql, const QString& ordem) {
    Query->close();
    // The given statement becomes the derived table X, so later conditions and ordering name its
    // result columns, aliases included, whatever its inner form. It must not end in a semicolon,
    // as the closing parenthesis follows. The two marks stand after it as lines of their own.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") X"),
                       sql::kMarcaWhere, sql::kMarcaOrderBy};
    // `ordem` is quoted whole, so it names a single column; a blank one leaves the rows unordered
    // by this outer statement.
    if (!ordem.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + sql::quoted(ordem.trimmed());
    Query->setSql(linhas);
}

} // namespace compras::framework
