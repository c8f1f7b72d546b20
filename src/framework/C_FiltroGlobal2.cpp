/*
 * Turns rows of criteria typed by the user into the WHERE part of a list's statement. The rows
 * live in a cached table bound to one line of editors, and Filtro drives the whole path: it loads
 * the list's columns, shows the dialog, cuts the old condition, asks condicao for one line per
 * row, and lets TestaCriterio open a trial statement before the list is touched. ParametersValues
 * carries the list's parameter values across the change of SQL, for both the trial and the list.
 * The operator texts link the combo box, the editing rules and condicao, so they must match
 * everywhere.
 */
#include "C_FiltroGlobal2.h"

#include "SqlRewrite.h"
#include "module/uiservice.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace compras::framework {

// The false condition yields the column layout without data, and rpad gives each column a text of
// fixed width. The column names are used as plain strings by the editor bindings, the grid and
// Filtro, so renaming one here means renaming it there too.
QStringList sqlCriterios() {
    return {QStringLiteral("select  rpad(' ',2) conector, "),
            QStringLiteral("           rpad(' ',30) campo,"),
            QStringLiteral("           rpad(' ',15) operador,"),
            QStringLiteral("           rpad(' ',40) valor1,"),
            QStringLiteral("           rpad(' ',40) valor2"),
            QStringLiteral("    from dual"),
            QStringLiteral("where 1 = 0")};
}

data::Query* criaTabelaCriterios(QObject* owner, const QString& name, data::UpdateSql*& upd) {
    auto* q = new data::Query(owner, name);
    q->setSql(sqlCriterios());
    q->setCachedUpdates(true);
    upd = new data::UpdateSql(owner, QStringLiteral("Upd_Criterio"));
    upd->modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    upd->insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    upd->deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    q->setUpdateObject(upd);
    return q;
}

// These texts are stored in the rows and compared word for word, so they are not passed through
// tr(). A new entry needs its own branch in condicao; without one its row yields "" and is left
// out of the filter.
QStringList TF_FiltroGlobal2::operadores() {
    return {
        QStringLiteral("IGUAL"),       QStringLiteral("DIFERENTE"),  QStringLiteral("MAIOR"),
        QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),      QStringLiteral("MENOR IGUAL"),
        QStringLiteral("INICIADO"),    QStringLiteral("FINALIZADO"), QStringLiteral("CONTENDO"),
        QStringLiteral("ENTRE"),       QStringLiteral("DENTRO"),     QStringLiteral("NULO")};
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : FiltroBase(parent, QStringLiteral("F_FiltroGlobal2")) {
    Q_Criterio = criaTabelaCriterios(this, QStringLiteral("Q_Criterio"), Upd_Criterio);
    DS_Criterio = new data::DataSource(this, QStringLiteral("DS_Criterio"));
    DS_Criterio->setDataSet(Q_Criterio);
    QryTeste = new data::Query(this, QStringLiteral("QryTeste"));

    DBCtrlGrid1 = new QWidget(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    auto* box = new QVBoxLayout(DBCtrlGrid1);
    lblTitulo_ = new QLabel(DBCtrlGrid1);
    box->addWidget(lblTitulo_);
    DBGridCriterios = new data::DBGrid(DBCtrlGrid1);
    DBGridCriterios->setObjectName(QStringLiteral("DBGridCriterios"));
    DBGridCriterios->setDataSource(DS_Criterio);
    DBGridCriterios->setReadOnlyGrid(true);
    box->addWidget(DBGridCriterios);
    // The current row is edited here (the other rows show in the grid above).
    auto* linha = new QGridLayout;
    lblCampo_ = new QLabel(DBCtrlGrid1);
    lblOperador_ = new QLabel(DBCtrlGrid1);
    lblValor_ = new QLabel(DBCtrlGrid1);
    DBComboBox3 = new data::DBComboBox(DBCtrlGrid1);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->bind(DS_Criterio, QStringLiteral("conector"));
    DBComboBox1 = new data::DBComboBox(DBCtrlGrid1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->bind(DS_Criterio, QStringLiteral("campo"));
    DBComboBox2 = new data::DBComboBox(DBCtrlGrid1);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->setItems(operadores());
    DBComboBox2->bind(DS_Criterio, QStringLiteral("operador"));
    DBEdit1 = new data::DBEdit(DBCtrlGrid1);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(DS_Criterio, QStringLiteral("valor1"));
    DBEdit2 = new data::DBEdit(DBCtrlGrid1);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->bind(DS_Criterio, QStringLiteral("valor2"));
    linha->addWidget(lblCampo_, 0, 1);
    linha->addWidget(lblOperador_, 0, 2);
    linha->addWidget(lblValor_, 0, 3);
    linha->addWidget(DBComboBox3, 1, 0);
    linha->addWidget(DBComboBox1, 1, 1);
    linha->addWidget(DBComboBox2, 1, 2);
    linha->addWidget(DBEdit1, 1, 3);
    linha->addWidget(DBEdit2, 1, 4);
    box->addLayout(linha);
    DBNavigator1 = new QWidget(DBCtrlGrid1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    B_Insere = new TSpeedButton(DBNavigator1, QStringLiteral("B_Insere"));
    B_Exclui = new TSpeedButton(DBNavigator1, QStringLiteral("B_Exclui"));
    B_Insere->setText(QStringLiteral("+"));
    B_Exclui->setText(QStringLiteral("-"));
    nav->addWidget(B_Insere);
    nav->addWidget(B_Exclui);
    nav->addStretch(1);
    box->addWidget(DBNavigator1);
    mainLayout()->addWidget(DBCtrlGrid1);

    onClick(B_Insere, this, [this] { Q_Criterio->append(); });
    // The state test covers a first row that is still being inserted: it can be dropped even while
    // the table counts as empty.
    onClick(B_Exclui, this, [this] {
        if (!Q_Criterio->isEmpty() || Q_Criterio->state() == data::DataSetState::Insert)
            Q_Criterio->deleteRecord();
    });
    // A new row starts as E / IGUAL on the list's first column. CampoDefault is read when the row
    // is created, so it follows the list passed to the latest Filtro call.
    Q_Criterio->onNewRecord = [this](data::Query& q) {
        q.fieldByName(QStringLiteral("conector"))->setAsString(QStringLiteral("E"));
        q.fieldByName(QStringLiteral("operador"))->setAsString(QStringLiteral("IGUAL"));
        if (q.fieldByName(QStringLiteral("campo"))->asString().trimmed().isEmpty())
            q.fieldByName(QStringLiteral("campo"))->setAsString(CampoDefault);
    };
    // The handler hangs on the field object, so it is attached once the table is open. It removes
    // values the new operator has no use for: going from ENTRE to MAIOR clears valor2, going to
    // NULO clears both, and going to ENTRE keeps both.
    Q_Criterio->afterOpen = [this](data::Query& q) {
        q.fieldByName(QStringLiteral("operador"))->onChange = [this](data::Field& f) {
            const QString op = f.asString().trimmed();
            data::Query* c = f.dataSet();
            if (op == QLatin1String("NULO"))
                c->fieldByName(QStringLiteral("valor1"))->clear();
            if (op != QLatin1String("ENTRE"))
                c->fieldByName(QStringLiteral("valor2"))->clear();
            atualizaEdicao();
        };
    };
    // After the editors refreshed themselves (connected later, so called later).
    connect(DS_Criterio, &data::DataSource::recordChanged, this, [this] { atualizaEdicao(); });
    // A change of state, such as starting an insertion, can alter which editors apply even when
    // the current row stays the same.
    connect(DS_Criterio, &data::DataSource::stateChanged, this, [this] { atualizaEdicao(); });
    resize(640, 360);
    // The qualified call names this class's version, which the base constructors cannot reach
    // through virtual dispatch. It must come after the labels and the grid are created, because it
    // writes to them.
    TF_FiltroGlobal2::retranslateUi();
}

// Child objects are destroyed by the base destructor, when this class's own members are already
// gone. A signal from DS_Criterio at that point would run atualizaEdicao on a partly destroyed
// window.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // The criteria table goes with the window's children; nothing here may follow it.
    disconnect(DS_Criterio, nullptr, this, nullptr);
}

void TF_FiltroGlobal2::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    lblTitulo_->setText(tr("Critério de Seleção"));
    lblCampo_->setText(tr("Campo"));
    lblOperador_->setText(tr("Operador"));
    lblValor_->setText(tr("Valor"));
    // The columns are set again on each call because their headings are translated; the field
    // names stay fixed.
    DBGridCriterios->setColumns({{QStringLiteral("conector"), QStringLiteral(" "), 30},
                                 {QStringLiteral("campo"), tr("Campo"), 170},
                                 {QStringLiteral("operador"), tr("Operador"), 110},
                                 {QStringLiteral("valor1"), tr("Valor"), 130},
                                 {QStringLiteral("valor2"), tr("Valor"), 130}});
}

// Sets which value editors accept typing, from the current row's operator. IGUAL opens only the
// first, ENTRE opens both, NULO opens neither. With the table closed or without rows the operator
// is taken as empty, which also locks both.
void TF_FiltroGlobal2::atualizaEdicao() {
    if (DS_Criterio->dataSet() != Q_Criterio)
        return;
    const QString op =
        Q_Criterio->active() && !Q_Criterio->isEmpty()
            ? Q_Criterio->fieldByName(QStringLiteral("operador"))->asString().trimmed()
            : QString();
    // The second value only for ENTRE; no first value for NULO.
    DBEdit2->setReadOnly(op != QLatin1String("ENTRE"));
    DBEdit2->setCursor(op != QLatin1String("ENTRE") ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit1->setReadOnly(op == QLatin1String("NULO") || op.isEmpty());
}

QString TF_FiltroGlobal2::mensagemDataInvalida() const {
    // The other filter dialog says "Estilo"; this one has always said "Formato".
    return tr("Data Inválida!") + QLatin1Char('\n') + tr("Formato válido : DD/MM/AAAA");
}

// Builds connector, column, operator and value as one line of SQL. It returns "" when the column
// is not in `tabela` or the operator is unknown, and Filtro skips such rows. A row OU / INICIADO /
// saco gives OR, the quoted column, ILIKE and the literal of saco%. With a blank connector the
// line starts with two spaces, so a usable row is never mistaken for an empty one.
QString TF_FiltroGlobal2::condicao(const QString& conector, const QString& campo,
                                   const QString& operador, const QString& valor1,
                                   const QString& valor2, data::Query* tabela) const {
    data::Field* f = tabela->findField(campo.trimmed());
    if (!f)
        return QString();
    const data::FieldType tipo = f->dataType();
    const QString v1 = valor1.trimmed();
    const QString op = operador.trimmed();
    QString sinal, valor;
    // A blank operator counts as equality.
    if (op == QLatin1String("IGUAL") || op.isEmpty()) {
        sinal = QStringLiteral("=");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("DIFERENTE")) {
        sinal = QStringLiteral("<>");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("MAIOR")) {
        sinal = QStringLiteral(">");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("MAIOR IGUAL")) {
        sinal = QStringLiteral(">=");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("MENOR")) {
        sinal = QStringLiteral("<");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("MENOR IGUAL")) {
        sinal = QStringLiteral("<=");
        valor = literal(v1, tipo);
    } else if (op == QLatin1String("INICIADO")) {
        sinal = QStringLiteral("ILIKE");
        // Patterns are written as text literals whatever the column's type, since a value with a %
        // added is no longer a number or a date.
        valor = sql::literal(v1 + QLatin1Char('%'));
    } else if (op == QLatin1String("FINALIZADO")) {
        sinal = QStringLiteral("ILIKE");
        valor = sql::literal(QLatin1Char('%') + v1);
    } else if (op == QLatin1String("CONTENDO")) {
        sinal = QStringLiteral("ILIKE");
        valor = sql::literal(QLatin1Char('%') + v1 + QLatin1Char('%'));
    } else if (op == QLatin1String("ENTRE")) {
        sinal = QStringLiteral("BETWEEN");
        // The only branch that reads valor2.
        valor = literal(v1, tipo) + QStringLiteral(" AND ") + literal(valor2.trimmed(), tipo);
    } else if (op == QLatin1String("DENTRO")) {
        sinal = QStringLiteral("IN");
        // The comma is the separator, and each item becomes a literal of the column's type: "10,
        // 20,30" on a numeric column gives three items inside the parentheses. An item therefore
        // cannot contain a comma itself.
        QStringList itens;
        for (const QString& item : v1.split(QLatin1Char(',')))
            itens << literal(item.trimmed(), tipo);
        valor = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else if (op == QLatin1String("NULO")) {
        // No value follows; `valor` stays empty and the line ends after the operator.
        sinal = QStringLiteral("IS NULL");
    } else {
        return QString();
    }
    // Patterns match text whatever its case (the buyer types "saco" for "SACO"); other columns
    // are compared as text.
    QString coluna = sql::quoted(f->fieldName());
    // ILIKE works on text only, so another type is cast first: CONTENDO 2 on a numeric column
    // finds 120 through its text.
    if (sinal == QLatin1String("ILIKE") && tipo != data::FieldType::String)
        coluna += QStringLiteral("::text");
    const QString c = conector.trimmed();
    // Only OU gives OR; any other connector that is not blank gives AND.
    const QString ligacao = c.isEmpty()                ? QString()
                            : c == QLatin1String("OU") ? QStringLiteral("OR")
                                                       : QStringLiteral("AND");
    return ligacao + QStringLiteral("  ") + coluna + QLatin1Char(' ') + sinal + QLatin1Char(' ') +
           valor;
}

// Values are matched to parameters by position, and the shorter of the two lists sets the limit.
// The query is closed again after the trial, whether it opened or failed with an ordinary error.
bool TF_FiltroGlobal2::TestaCriterio(data::Query* query) {
    bool aberta = false;
    try {
        query->close();
        for (int i = 0; i < query->params().count() && i < int(ParametersValues.size()); ++i) {
            query->params()[i].setDataTypeOnly(ParametersValues[size_t(i)].second);
            query->params()[i].setValue(ParametersValues[size_t(i)].first);
        }
        query->open();
        aberta = query->active();
    } catch (const data::Abort&) {
        // An abort is passed on, so it is not reported as an error in the criteria.
        throw;
    } catch (...) {
        aberta = false;
    }
    query->close();
    return aberta;
}

// OK stays false on each early return and also when an exception leaves the method, because it is
// set only after the list has opened.
void TF_FiltroGlobal2::Filtro(data::Query* tabela) {
    ensureCreated();
    OK = false;
    const QStringList nomes = colunas(tabela);
    DBComboBox1->setItems(nomes);
    CampoDefault = nomes.value(0);
    // The values are copied before the SQL changes and put back by position, so the parameters
    // that remain must keep their relative order.
    ParametersValues.clear();
    for (const data::Param& p : tabela->params())
        ParametersValues.emplace_back(p.value(), p.dataType());
    // Clears the saved values on every way out: cancel, failed test, exception or success.
    struct Limpa {
        std::vector<std::pair<QVariant, data::FieldType>>& v;
        ~Limpa() { v.clear(); }
    } limpa{ParametersValues};

    QStringList linhas = tabela->sql();
    // The table is opened once and not closed here, so rows from the previous use are still there
    // to be changed. A row naming a column the present list lacks is ignored by condicao.
    if (!Q_Criterio->active())
        Q_Criterio->open();
    if (!Q_Criterio->isEmpty())
        Q_Criterio->first();
    atualizaEdicao();
    if (exec() != mrOk)
        return;
    // A row still being edited has to be settled before the loop reads the cached rows.
    Q_Criterio->checkBrowseMode();

    const int where = sql::lastLineWith(linhas, sql::kMarcaWhere);
    const int order = sql::lastLineWith(linhas, sql::kMarcaOrderBy);
    QStringList ordem;
    if (order > 0) {
        // The marker goes along with the sort lines, so the next call finds it again.
        ordem = linhas.mid(order);
        linhas = linhas.mid(0, order);
    }
    if (where > 0 && where < linhas.size())
        linhas = linhas.mid(0, where);

    const int cConector = Q_Criterio->fieldByName(QStringLiteral("conector"))->index();
    const int cCampo = Q_Criterio->fieldByName(QStringLiteral("campo"))->index();
    const int cOperador = Q_Criterio->fieldByName(QStringLiteral("operador"))->index();
    const int cValor1 = Q_Criterio->fieldByName(QStringLiteral("valor1"))->index();
    const int cValor2 = Q_Criterio->fieldByName(QStringLiteral("valor2"))->index();
    bool primeira = true;
    for (int r = 0; r < Q_Criterio->recordCount(); ++r) {
        auto texto = [&](int c) { return data::variantToText(Q_Criterio->rowValue(r, c)); };
        // The first usable row gets no connector, whatever it stores. The flag falls only when a
        // row has given a condition, so a skipped first row hands this role to the next one.
        const QString linha = condicao(primeira ? QString() : texto(cConector), texto(cCampo),
                                       texto(cOperador), texto(cValor1), texto(cValor2), tabela);
        if (linha.isEmpty())
            continue;
        // The marker is written again so that the next call can remove this condition. With no
        // usable row neither line is added, and confirming an empty table takes the earlier marked
        // filter away.
        if (primeira)
            linhas << sql::kMarcaWhere << QStringLiteral("WHERE ");
        primeira = false;
        linhas << linha;
    }

    // The trial leaves out the sort lines. Its last line starts with AND only when the loop has
    // written a WHERE, as AND without one would not parse.
    QryTeste->setSql(linhas + QStringList{primeira ? QStringLiteral("WHERE 1 = 0")
                                                   : QStringLiteral("AND 1 = 0")});
    // On failure the list keeps its statement, its parameters and its open or closed state.
    if (!TestaCriterio(QryTeste)) {
        ui::error(tr("Erro no Critério de Seleção!"), this);
        return;
    }
    // The new text comes first, then the saved types and values, then the opening, which needs the
    // values in place.
    tabela->setSql(linhas + ordem);
    for (int i = 0; i < tabela->params().count() && i < int(ParametersValues.size()); ++i) {
        tabela->params()[i].setDataTypeOnly(ParametersValues[size_t(i)].second);
        tabela->params()[i].setValue(ParametersValues[size_t(i)].first);
    }
    tabela->open();
    OK = true;
}

} // namespace compras::framework
