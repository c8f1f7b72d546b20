/*
 * Wraps a list's base statement in an outer SELECT that carries the user's condition and sort, and
 * puts the result on the list's query. FiltraLista hands the base statement, the last criterion
 * and the last sort to the dialog and then calls Filtro, which copies the query's parameters and
 * column names. The insertion buttons append text to MemoWhere. On OK, or at once when hidden,
 * montaComando joins the pieces, tries them on Query1 and stores ResultCommand. FiltraLista opens
 * the list with that text and restores the earlier statement if the open fails.
 */
#include "C_FiltroGlobal.h"

#include "SqlRewrite.h"
#include "data/query.h"
#include "data/sqltext.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <memory>

namespace compras::framework {

namespace {

// The criterion's own text is put between parentheses: it must stay inside them.
class CriterioInvalido : public std::runtime_error {
public:
    // The text is only a tag. The message users read is chosen in montaComando from the
    // exception's type.
    CriterioInvalido() : std::runtime_error("criterio") {}
};

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : FiltroBase(parent, QStringLiteral("F_FiltroGlobal")) {
    // The trial statement has a query of its own, so testing a criterion leaves the list's query
    // untouched.
    Query1 = new data::Query(this, QStringLiteral("Query1"));
    Query1->setDatabaseName(QStringLiteral("Data_Base"));
    buildPages();
    resize(560, 400);
    TF_FiltroGlobal::retranslateUi();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::buildPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    mainLayout()->addWidget(PageControl1);

    criterioPage_ = new QWidget(PageControl1);
    criterioPage_->setObjectName(QStringLiteral("TabSheet1"));
    auto* grid = new QGridLayout(criterioPage_);
    lblCampos_ = new QLabel(criterioPage_);
    lblCriterio_ = new QLabel(criterioPage_);
    ListFieldWhere = new QListWidget(criterioPage_);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    MemoWhere = new QPlainTextEdit(criterioPage_);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    auto* memoButtons = new QHBoxLayout;
    SpeedButton1 = new TSpeedButton(criterioPage_, QStringLiteral("SpeedButton1"));
    SpeedButton2 = new TSpeedButton(criterioPage_, QStringLiteral("SpeedButton2"));
    memoButtons->addWidget(SpeedButton1);
    memoButtons->addWidget(SpeedButton2);
    memoButtons->addStretch(1);
    GroupBox1 = new QGroupBox(criterioPage_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* ops = new QGridLayout(GroupBox1);
    ops->setSpacing(2);
    // Takes the member pointer by reference, so one call creates the button, stores it and places
    // it. The last argument is the width in columns: SpeedButton12 in row 2 covers columns 2 and
    // 3.
    auto op = [&](TSpeedButton*& b, const char* name, int row, int col, int span = 1) {
        b = new TSpeedButton(GroupBox1, QString::fromLatin1(name));
        b->setMinimumSize(34, 24);
        ops->addWidget(b, row, col, 1, span);
    };
    op(SpeedButton3, "SpeedButton3", 0, 0);
    op(SpeedButton6, "SpeedButton6", 0, 1);
    op(SpeedButton14, "SpeedButton14", 0, 2);
    op(SpeedButton16, "SpeedButton16", 0, 3);
    op(SpeedButton13, "SpeedButton13", 1, 0);
    op(SpeedButton15, "SpeedButton15", 1, 1);
    op(SpeedButton4, "SpeedButton4", 1, 2);
    op(SpeedButton5, "SpeedButton5", 1, 3);
    op(SpeedButton9, "SpeedButton9", 2, 0);
    op(SpeedButton8, "SpeedButton8", 2, 1);
    op(SpeedButton12, "SpeedButton12", 2, 2, 2);
    op(SpeedButton7, "SpeedButton7", 3, 0, 2);
    op(SpeedButton11, "SpeedButton11", 3, 2, 2);
    op(SpeedButton10, "SpeedButton10", 4, 0, 2);
    grid->addWidget(lblCampos_, 0, 0);
    grid->addWidget(lblCriterio_, 0, 1);
    grid->addWidget(ListFieldWhere, 1, 0, 2, 1);
    grid->addWidget(MemoWhere, 1, 1);
    grid->addLayout(memoButtons, 2, 1);
    grid->addWidget(GroupBox1, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    PageControl1->addTab(criterioPage_, QString());

    ordemPage_ = new QWidget(PageControl1);
    ordemPage_->setObjectName(QStringLiteral("TabSheet2"));
    auto* og = new QGridLayout(ordemPage_);
    lblDisponiveis_ = new QLabel(ordemPage_);
    lblClassificar_ = new QLabel(ordemPage_);
    ListFieldOrder = new QListWidget(ordemPage_);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrderSelect = new QListWidget(ordemPage_);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    auto* mid = new QVBoxLayout;
    B_adiciona = new TSpeedButton(ordemPage_, QStringLiteral("B_adiciona"));
    B_Remove = new TSpeedButton(ordemPage_, QStringLiteral("B_Remove"));
    ckDesc = new QCheckBox(ordemPage_);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    mid->addStretch(1);
    mid->addWidget(B_adiciona);
    mid->addWidget(B_Remove);
    mid->addWidget(ckDesc);
    mid->addStretch(1);
    og->addWidget(lblDisponiveis_, 0, 0);
    og->addWidget(lblClassificar_, 0, 2);
    og->addWidget(ListFieldOrder, 1, 0);
    og->addLayout(mid, 1, 1);
    og->addWidget(ListFieldOrderSelect, 1, 2);
    PageControl1->addTab(ordemPage_, QString());

    onClick(SpeedButton1, this, [this] { MemoWhere->clear(); });
    // StrWhere is the text the memo held when Filtro began, so this undoes everything typed or
    // inserted since then.
    onClick(SpeedButton2, this, [this] { MemoWhere->setPlainText(StrWhere); });
    onClick(SpeedButton3, this, [this] { Expressao(tr("Valor igual a"), QStringLiteral("=")); });
    onClick(SpeedButton6, this, [this] { Expressao(tr("Diferente de"), QStringLiteral("<>")); });
    onClick(SpeedButton14, this, [this] { Expressao(tr("Menor que"), QStringLiteral("<")); });
    onClick(SpeedButton16, this, [this] { Expressao(tr("Maior que"), QStringLiteral(">")); });
    onClick(SpeedButton13, this,
            [this] { Expressao(tr("Menor ou igual a"), QStringLiteral("<=")); });
    onClick(SpeedButton15, this,
            [this] { Expressao(tr("Maior ou igual a"), QStringLiteral(">=")); });
    // The blanks on both sides keep the inserted piece from joining the word before it or the one
    // typed after it.
    onClick(SpeedButton4, this, [this] { acrescenta(QStringLiteral(" ( ")); });
    onClick(SpeedButton5, this, [this] { acrescenta(QStringLiteral(" ) ")); });
    onClick(SpeedButton9, this, [this] { acrescenta(QStringLiteral(" AND ")); });
    onClick(SpeedButton8, this, [this] { acrescenta(QStringLiteral(" OR ")); });
    onClick(SpeedButton7, this, [this] { ExpressaoLike(1); });
    onClick(SpeedButton11, this, [this] { ExpressaoLike(2); });
    onClick(SpeedButton10, this, [this] { ExpressaoLike(3); });
    onClick(SpeedButton12, this, [this] { Periodo(); });
    onClick(B_adiciona, this, [this] { adicionaOrdem(); });
    onClick(B_Remove, this, [this] { removeOrdem(); });
    // Double clicks are connected directly and not through onClick, so the call to guarded is
    // written out here. Exceptions must not escape from a slot into Qt's event loop.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            [this] { data::guarded([this] { adicionaOrdem(); }); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { data::guarded([this] { removeOrdem(); }); });
}

void TF_FiltroGlobal::retranslateUi() {
    // The base method sets its own window title, so it has to run before the title below.
    TFilter::retranslateUi();
    setWindowTitle(tr("Filtro"));
    // Tabs 0 and 1 follow the order in which buildPages adds the pages; changing that order would
    // swap the captions.
    PageControl1->setTabText(0, tr("Critério de Seleção"));
    PageControl1->setTabText(1, tr("Classificação"));
    lblCampos_->setText(tr("Campos disponíveis"));
    lblCriterio_->setText(tr("Critério"));
    lblDisponiveis_->setText(tr("Campos disponíveis"));
    lblClassificar_->setText(tr("Classificar por"));
    SpeedButton1->setText(tr("&Limpar"));
    SpeedButton2->setText(tr("&Restaurar"));
    GroupBox1->setTitle(tr("Operadores"));
    const struct {
        TSpeedButton* b;
        QString text, hint;
    } ops[] = {
        {SpeedButton3, QStringLiteral("="), tr("Igual")},
        {SpeedButton6, QStringLiteral("<>"), tr("Diferente")},
        {SpeedButton14, QStringLiteral("<"), tr("Menor")},
        {SpeedButton16, QStringLiteral(">"), tr("Maior")},
        {SpeedButton13, QStringLiteral("<="), tr("Menor ou Igual")},
        {SpeedButton15, QStringLiteral(">="), tr("Maior ou Igual")},
        {SpeedButton4, QStringLiteral("("), tr("Abre Parênteses")},
        {SpeedButton5, QStringLiteral(")"), tr("Fecha Parênteses")},
        {SpeedButton9, tr("E"), QString()},
        {SpeedButton8, tr("OU"), QString()},
        {SpeedButton7, tr("Iniciado por"), QString()},
        {SpeedButton11, tr("Contendo"), QString()},
        {SpeedButton10, tr("Finalizado por"), QString()},
        {SpeedButton12, tr("Período"), QString()},
    };
    for (const auto& o : ops) {
        // "&" in "<>" and friends must stay literal.
        QString t = o.text;
        o.b->setText(t.replace(QLatin1Char('&'), QStringLiteral("&&")));
        o.b->setToolTip(o.hint);
    }
    B_adiciona->setText(tr("&Adiciona >>"));
    B_Remove->setText(tr("<< &Remove"));
    ckDesc->setText(tr("Decrescente"));
}

QStringList TF_FiltroGlobal::ordemSelecionada() const {
    QStringList out;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        out << ListFieldOrderSelect->item(i)->text();
    return out;
}

// Must be called before Filtro, which leaves the columns named here out of the available list.
// Each entry is a column name, with " desc" after it for descending order.
void TF_FiltroGlobal::setOrdemSelecionada(const QStringList& itens) {
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(itens);
}

QString TF_FiltroGlobal::Filtro(data::Query* tabela, bool Oculto) {
    ensureCreated();
    MTable = tabela;
    // The parameters are copied before the dialog runs because two statements need them later: the
    // trial on Query1 and the new one that FiltraLista puts on the list.
    ParametersValues.clear();
    ParametersCount = tabela->params().count();
    for (const data::Param& p : tabela->params())
        ParametersValues.push_back({p.value(), p.name(), p.dataType()});

    // Only the two lists of available columns are emptied. ListFieldOrderSelect already holds the
    // sort given by the caller.
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    const QStringList selecionadas = ordemSelecionada();
    for (const QString& nome : colunas(tabela)) {
        ListFieldWhere->addItem(nome);
        bool usada = false;
        // Column "Nome" counts as used when the sort has "nome" or "NOME DESC", so it is not
        // offered a second time.
        for (const QString& s : selecionadas)
            if (s.compare(nome, Qt::CaseInsensitive) == 0 ||
                s.compare(nome + QStringLiteral(" desc"), Qt::CaseInsensitive) == 0)
                usada = true;
        if (!usada)
            ListFieldOrder->addItem(nome);
    }
    StrWhere = MemoWhere->toPlainText();
    if (Oculto) {
        // The result needs no check: when hidden, montaComando either fills ResultCommand or
        // raises.
        montaComando(true);
        return ResultCommand;
    }
    if (exec() == mrOk)
        return ResultCommand;
    // Returning the current text on cancel is what lets FiltraLista see that nothing changed.
    return tabela->sqlText();
}

void TF_FiltroGlobal::B_OKClick() {
    // A failed test leaves the dialog open with the text in place, so the user can correct it.
    if (montaComando(false))
        setModalResult(mrOk);
}

// Each part gets its own parentheses before the two are joined. The criterion a = 1 OR b = 2 with
// the extra condition c = 3 gives (a = 1 OR b = 2) AND (c = 3); without them the AND would bind to
// b = 2 alone.
bool TF_FiltroGlobal::montaComando(bool oculto) {
    const QString criterio = MemoWhere->toPlainText().trimmed();
    const QString extra = CONDICAO_EXTRA.trimmed();
    QString condicao;
    if (!criterio.isEmpty() && !extra.isEmpty())
        condicao =
            QLatin1Char('(') + criterio + QStringLiteral(") AND (") + extra + QLatin1Char(')');
    else if (!criterio.isEmpty())
        condicao = QLatin1Char('(') + criterio + QLatin1Char(')');
    else if (!extra.isEmpty())
        condicao = QLatin1Char('(') + extra + QLatin1Char(')');

    // Stays empty when no sort column is picked, and then neither statement gets an order by.
    QString ordem;
    if (ListFieldOrderSelect->count() > 0)
        ordem = sql::kMarcaOrderBy + QStringLiteral(" order by ") +
                sql::FormataOrdem(sql::commaText(ordemSelecionada()).trimmed());

    // A base whose last line ends in a line comment would swallow the closing parenthesis.
    QString base = SQL_MAINTABLE;
    // Only the last line matters, since a comment on an earlier line ends at that line's own
    // break.
    if (base.section(QLatin1Char('\n'), -1).contains(QStringLiteral("--")))
        base += QLatin1Char('\n');
    // With the base as a subquery, the condition and the sort work on its output columns, whatever
    // joins or WHERE it has inside.
    const QString select = QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X");

    // The trial has the same select, condition and sort as the real command, so a wrong column or
    // a syntax error shows up here. The false condition keeps it from returning rows.
    QStringList teste{select};
    teste << (condicao.isEmpty()
                  ? QStringLiteral(" where 1 = 0")
                  : QStringLiteral(" where ") + condicao + QStringLiteral(" and 1 = 0"));
    QStringList comando{select};
    if (!condicao.isEmpty())
        comando << QStringLiteral(" where ") + condicao;
    if (!ordem.isEmpty()) {
        teste << ordem;
        comando << ordem;
    }

    try {
        // Checked before the trial is built, so a text that fails here is never sent to the
        // database.
        if (!criterio.isEmpty() && !data::isSelfContainedExpression(criterio))
            throw CriterioInvalido();
        Query1->close();
        Query1->setSql(teste);
        // Parameters are matched by name, not by position, and one that the trial statement does
        // not have is passed over.
        for (const ParametroFiltro& p : ParametersValues) {
            if (data::Param* q = Query1->params().find(p.nome)) {
                q->setDataTypeOnly(p.tipo);
                q->setValue(p.valor);
            }
        }
        Query1->open();
        // "and 1 = 0" holds only if the criterion kept to itself.
        const bool vazia = Query1->isEmpty();
        // Closed before the verdict, so the trial does not stay open whichever way it goes.
        Query1->close();
        // A row here means the text ended its parenthesis early. In (a = 1) or (b = 2) and 1 = 0
        // the last test binds only to b = 2, so rows with a = 1 still come back.
        if (!vazia)
            throw CriterioInvalido();
    } catch (const data::Abort&) {
        // An abort goes on unchanged in both modes and shows no message here.
        throw;
    } catch (const std::exception& e) {
        Query1->close();
        // One handler takes both the refusals raised above and the database's own errors; only the
        // wording differs.
        const bool invalido = dynamic_cast<const CriterioInvalido*>(&e) != nullptr;
        const QString motivo =
            invalido ? tr("O critério deve ser uma única condição, completa entre parênteses.")
                     : QString::fromUtf8(e.what());
        // A filter applied by code: whoever applied it deals with the failure.
        if (oculto) {
            // CriterioInvalido is local to this source and carries no readable text, so the caller
            // gets an Erro with the translated reason. Other failures are raised again with their
            // own type.
            if (invalido)
                throw Erro(motivo);
            throw;
        }
        ui::error(tr("Erro no filtro!") + QLatin1Char('\n') +
                      tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.") +
                      QLatin1Char('\n') + motivo,
                  this);
        return false;
    }
    // Assigned only after the trial has passed, so a refused criterion never replaces the last
    // good command. The parts are joined by line breaks: the select, then the where and the order
    // by if there are any.
    ResultCommand = comando.join(QLatin1Char('\n'));
    return true;
}

QString TF_FiltroGlobal::colunaSelecionada() const {
    QListWidgetItem* item = ListFieldWhere->currentItem();
    // A list widget can have a current item that is not selected, so both are tested. An empty
    // result means no column is chosen.
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::acrescenta(const QString& texto) {
    // Moving to the end also drops any selection, which insertPlainText would otherwise replace.
    // The piece goes after the existing text wherever the user left the cursor.
    MemoWhere->moveCursor(QTextCursor::End);
    MemoWhere->insertPlainText(texto);
}

// The value is asked for before the column is checked, so cancelling the prompt shows no message
// even when no column is selected. An empty value adds nothing.
void TF_FiltroGlobal::Expressao(const QString& prompt, const QString& operador) {
    QString valor;
    if (!ui::inputText(prompt, tr("Valor:"), valor, this))
        return;
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        ui::error(tr("Selecione um campo disponível!"), this);
        return;
    }
    if (valor.isEmpty())
        return;
    acrescenta(QLatin1Char(' ') + sql::quoted(coluna) + QLatin1Char(' ') + operador +
               QLatin1Char(' ') + FormataValor(valor));
}

void TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        // Worded unlike the other buttons' message (and with its blank before "!") since the
        // suite's first version; kept.
        ui::error(tr("Nenhum campo foi selecionado !"), this);
        // Ends the click by an exception, where Expressao and Periodo simply return. The code
        // below counts on having a column.
        data::raiseAbort();
    }
    const QString titulo = opcao == 1   ? tr("Iniciado por")
                           : opcao == 2 ? tr("Contendo")
                                        : tr("Finalizado por");
    QString valor;
    if (!ui::inputText(titulo, tr("Valor:"), valor, this) || valor.isEmpty())
        return;
    // Outer blanks would otherwise become part of the pattern and have to match too.
    valor = valor.trimmed();
    // Typing sul gives sul% for option 1, %sul% for option 2 and %sul for any other.
    const QString padrao = opcao == 1   ? valor + QLatin1Char('%')
                           : opcao == 2 ? QLatin1Char('%') + valor + QLatin1Char('%')
                                        : QLatin1Char('%') + valor;
    // Whatever the case of the text typed.
    acrescenta(QLatin1Char(' ') + sql::quoted(coluna) + QStringLiteral(" ilike ") +
               sql::literal(padrao));
}

void TF_FiltroGlobal::Periodo() {
    const QString coluna = colunaSelecionada();
    if (coluna.isEmpty()) {
        ui::error(tr("Selecione um campo disponível!"), this);
        return;
    }
    QString inicial, final;
    if (!ui::inputText(tr("Valor Inicial"), tr("Valor:"), inicial, this) || inicial.isEmpty())
        return;
    if (!ui::inputText(tr("Valor Final"), tr("Valor:"), final, this) || final.isEmpty())
        return;
    // Both values are turned into literals before anything is appended, so if either conversion
    // raises, the memo keeps its text. BETWEEN includes both ends of the range.
    const QString a = FormataValor(inicial);
    const QString b = FormataValor(final);
    acrescenta(QLatin1Char(' ') + sql::quoted(coluna) + QStringLiteral(" BETWEEN ") + a +
               QStringLiteral(" AND ") + b);
}

QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    // The column's type decides how the literal is written. MTable is a QPointer, so a query that
    // has been destroyed reads as null; in that case, or when the column is not found, the value
    // is treated as text.
    data::Field* f = MTable ? MTable->findField(colunaSelecionada()) : nullptr;
    return literal(valor, f ? f->dataType() : data::FieldType::String);
}

QString TF_FiltroGlobal::mensagemDataInvalida() const {
    return tr("Data Inválida!") + QLatin1Char('\n') + tr("Estilo válido : DD/MM/AAAA");
}

void TF_FiltroGlobal::adicionaOrdem() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    // This suffix is also what Filtro compares with and removeOrdem cuts off, so the three must
    // agree on its spelling and its single blank.
    if (ckDesc->isChecked())
        nome += QStringLiteral(" desc");
    // takeItem hands ownership to the caller, hence the delete. The name was copied first because
    // the item is gone after this line.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    // New entries go to the end, so the order of picking is the sort's priority: the first column
    // decides and the later ones break ties.
    ListFieldOrderSelect->addItem(nome);
}

void TF_FiltroGlobal::removeOrdem() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString nome = item->text();
    if (nome.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
        nome.chop(5);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(nome);
}

} // namespace compras::framework

namespace compras::framework {

QString FiltraLista(FormBase* dono, data::Query* tabela, const QString& sqlInicial,
                    const QString& condicaoExtra, bool oculto, QString& criterio, QString& ordem) {
    const QString anterior = tabela->sqlText();
    QString novo, novoCriterio, novaOrdem;
    std::vector<ParametroFiltro> parametros;
    {
        // The dialog lives only in this block. What is needed from it is copied out before it is
        // destroyed, so it is gone by the time the list runs.
        std::unique_ptr<TF_FiltroGlobal> dlg(CriaForm<TF_FiltroGlobal>(dono));
        dlg->SQL_MAINTABLE = sqlInicial;
        dlg->MemoWhere->setPlainText(criterio);
        dlg->CONDICAO_EXTRA = condicaoExtra;
        dlg->setOrdemSelecionada(sql::fromCommaText(ordem));
        novo = dlg->Filtro(tabela, oculto);
        parametros = dlg->ParametersValues;
        novoCriterio = dlg->MemoWhere->toPlainText();
        novaOrdem = sql::commaText(dlg->ordemSelecionada());
    }
    // Leaves before criterio and ordem are assigned, so a cancelled dialog cannot change what the
    // list remembers, even if its text was edited.
    if (novo.compare(anterior, Qt::CaseInsensitive) == 0)
        return {};
    WaitCursor wait;
    FormBase::Carregando carga(dono);
    // Real copies, taken before the new statement replaces the query's text and parameters; the
    // handler below restores from them.
    const QStringList sqlAnterior = tabela->sql();
    const data::Params parametrosAnteriores = tabela->params();
    try {
        tabela->setSqlText(novo);
        // The values the query had before the dialog are put back by name, since the new text has
        // just been set.
        for (const ParametroFiltro& p : parametros) {
            if (data::Param* q = tabela->params().find(p.nome)) {
                q->setDataTypeOnly(p.tipo);
                q->setValue(p.valor);
            }
        }
        tabela->open();
    } catch (...) {
        // A criterion that fails only when the list runs (or a run the user cancelled) leaves
        // the list as it was: its statement and values back, and open again.
        tabela->setSql(sqlAnterior);
        // The values follow the statement, because they belong to the parameters of the restored
        // text.
        tabela->params().assignValues(parametrosAnteriores);
        try {
            tabela->open();
        } catch (...) {
            // The first failure is the one to report.
        }
        // The inner handler has finished by now, so this raises the first failure again, not one
        // from reopening.
        throw;
    }
    // Assigned only once the list has opened, so the remembered criterion and sort match the
    // statement that is running.
    criterio = novoCriterio;
    ordem = novaOrdem;
    return novo;
}

} // namespace compras::framework
