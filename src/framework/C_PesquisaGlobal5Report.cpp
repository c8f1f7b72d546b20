/*
 * Lets the user search a caller's statement and returns the chosen row or the ticked rows as
 * texts. The caller fills parametrosPesquisa and calls Open, which loads the statement once to
 * learn its columns, binds them to a fixed set of grid columns and runs the dialog; FormShow then
 * searches again with the active filter. A search rebuilds the SQL from the parameters, adds the
 * word and flag conditions and binds the columns anew. The parameters must stay filled until the
 * result has been read, because the search, the drawing and the result depend on them; Open resets
 * them afterwards.
 */
#include "C_PesquisaGlobal5Report.h"

#include "C_PesquisaGlobal5.h"
#include "SqlRewrite.h"
#include "module/uiservice.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

namespace compras::framework {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
// 6956042 is 0x6A240A, with blue in the high byte and red in the low one: red 0x0A = 10, green
// 0x24 = 36, blue 0x6A = 106.
const QColor kFocado(10, 36, 106); // the colour 6956042 of the suite
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : PesquisaBase(parent, QStringLiteral("F_PesquisaGlobal5Report")) {
    B_Localiza = new TSpeedButton(Panel1, QStringLiteral("B_Localiza"));
    B_Localiza->setEnabled(false);
    montaPainelPalavra(B_Localiza, TF_PesquisaGlobal5::operadores());

    auto* opcoes = new QHBoxLayout;
    mainLayout()->addLayout(opcoes);
    pnlAtivo = new QFrame(this);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    opcoes->addWidget(pnlAtivo);
    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* multi = new QHBoxLayout(pnlMultiplasSelecao);
    b_SelecionarTodos = new TSpeedButton(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new TSpeedButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new TSpeedButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"));
    multi->addWidget(b_SelecionarTodos);
    multi->addWidget(b_DesmarcarTodos);
    multi->addWidget(b_InverterSelecao);
    opcoes->addWidget(pnlMultiplasSelecao);
    opcoes->addStretch(1);

    // Ticking rows edits SEL in the result set, which is no table column to write back. Cached
    // updates keep those edits in memory, and the update object's statements hold nothing but an
    // SQL comment, so they make the rows editable without changing data.
    Query->setCachedUpdates(true);
    UPD_Query = new data::UpdateSql(this, QStringLiteral("UPD_Query"));
    UPD_Query->modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    UPD_Query->insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    UPD_Query->deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Query->setUpdateObject(UPD_Query);

    cxGrid1 = new QFrame(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto* gridBox = new QVBoxLayout(cxGrid1);
    gridBox->setContentsMargins(0, 0, 0, 0);
    cxGrid1DBTableView1 = new TcxGridDBTableView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DataSource1);
    gridBox->addWidget(cxGrid1DBTableView1);
    mainLayout()->addWidget(cxGrid1, 1);
    cxGrid1DBTableView1->BeginUpdate();
    grdColunSelecionado = cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdColunSelecionado"));
    grdColunSelecionado->setCheckBox(1, 0);
    grdColunSelecionado->setWidth(24);
    // Slots 0 and 1 stay null so that an index equals the number in the column's name; loops over
    // the array must start at 2.
    cxGrid1DBTableView1Column[0] = cxGrid1DBTableView1Column[1] = nullptr;
    for (int i = 2; i <= 10; ++i) {
        cxGrid1DBTableView1Column[i] =
            cxGrid1DBTableView1->CreateColumn(QStringLiteral("cxGrid1DBTableView1Column%1").arg(i));
        cxGrid1DBTableView1Column[i]->setReadOnly(true);
    }
    grdAtivo = cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdAtivo"));
    grdAtivo->setVisible(false);
    cxGrid1DBTableView1->EndUpdate();
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxCustomDrawCell& c) {
        estiloDaCelula(c);
    };

    setPopupMenu(cxGrid1DBTableView1, PopupMenu1);
    setPopupMenu(Panel1, PopupMenu2);
    connect(Word_Search, &QLineEdit::textChanged, B_Localiza,
            [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
    Localizar1 = ligaPesquisa(
        B_Localiza, QStringLiteral("Localizar1"), cxGrid1DBTableView1,
        [this] { B_LocalizaClick(); }, true);
    // Clicking either box searches again at once. With both cleared, B_LocalizaClick shows its
    // message and leaves the rows as they were.
    onClick(chkAtivos, this, [this] { B_LocalizaClick(); });
    onClick(chkInativos, this, [this] { B_LocalizaClick(); });
    onClick(b_SelecionarTodos, this, [this] { marcaTodos(1); });
    onClick(b_DesmarcarTodos, this, [this] { marcaTodos(0); });
    onClick(b_InverterSelecao, this, [this] { marcaTodos(-1); });
    connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this, [this] {
        data::guarded([this] {
            // With multiple selection resultado() collects ticked rows, so the row double-clicked
            // is ticked before the dialog is accepted. The recNo test leaves this out when there
            // is no current record.
            if (parametrosPesquisa.utilizaMultiplasSelecao && Query->active() &&
                Query->recNo() > 0) {
                Query->edit();
                Query->fieldByName(QStringLiteral("SEL"))->setAsInteger(1);
                Query->post();
            }
            B_OK->click();
        });
    });
    LimpaParametros();
    TF_PesquisaGlobal5Report::retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi() {
    PesquisaBase::retranslateUi();
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setText(tr("Todos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Nenhum"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}

// A fresh struct brings back the defaults declared in the header, so the caller has to fill the
// parameters again before the next Open.
void TF_PesquisaGlobal5Report::LimpaParametros() {
    parametrosPesquisa = TParametrosPesquisa();
}

// Wraps the caller's statement as the derived table T, so conditions can be added outside it by
// column name whatever clauses it has inside. Setting the whole text again also drops the
// conditions of the previous search.
void TF_PesquisaGlobal5Report::MontaConsulta() {
    Query->close();
    Query->setSql({QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql,
                   QStringLiteral(") T "), sql::kMarcaWhere, sql::kMarcaOrderBy});
    Query->open();
}

// Binds the fixed grid columns to the fields of the open query; call it after each open, because
// the number and names of the fields come from the result. Nine data columns exist, so further
// fields are not displayed.
void TF_PesquisaGlobal5Report::ligaColunas() {
    const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
    TcxGridDBTableView* v = cxGrid1DBTableView1;
    v->BeginUpdate();
    const int n = Query->fieldCount();
    // With multiple selection the statement's first column is SEL (the check column).
    grdColunSelecionado->setVisible(multi);
    grdColunSelecionado->setFieldName(multi && n > 0 ? Query->field(0)->fieldName() : QString());
    grdColunSelecionado->setCaption(QStringLiteral(" "));
    for (int g = 2; g <= 10; ++g) {
        // Field index for grid column g. With fields SEL, ID and NOME (n = 3) and multiple
        // selection, column 2 takes field 1, column 3 takes field 2 and column 4 would need field
        // 3, so it is hidden. Without multiple selection column 2 takes field 0.
        const int k = multi ? g - 1 : g - 2;
        TcxGridColumn* c = cxGrid1DBTableView1Column[g];
        const bool existe = k < n;
        c->setVisible(existe);
        c->setFieldName(existe ? Query->field(k)->fieldName() : QString());
        c->setCaption(existe ? Query->field(k)->fieldName() : QString());
    }
    grdAtivo->setFieldName(parametrosPesquisa.nomeCampoAtivo);
    v->EndUpdate();
}

// Colours one cell. The current row is handled first and returns, so an inactive row that is also
// current is white on blue and not red.
void TF_PesquisaGlobal5Report::estiloDaCelula(TcxCustomDrawCell& c) {
    if (!Query->active())
        return;
    // recNo counts from 1 and c.row from 0: record 1 is drawn in row 0.
    if (c.row == Query->recNo() - 1) {
        c.background = kFocado;
        c.textColor = Qt::white;
        return;
    }
    c.textColor = Qt::black;
    // isHidden() tells whether the panel itself was hidden; isVisible() would also be false while
    // the dialog is not on screen.
    if (!pnlAtivo->isHidden() && !parametrosPesquisa.nomeCampoAtivo.isEmpty()) {
        const QVariant ativo =
            cxGrid1DBTableView1->rowValue(c.row, parametrosPesquisa.nomeCampoAtivo);
        if (data::variantToText(ativo) != QLatin1String("1"))
            c.textColor = Qt::red;
    }
}

// Null means cancel or failure, while an empty list can come from OK with several rows and none
// ticked. An exception ends here: the parameters are reset, the query is closed and the caller
// gets null without the error's text.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        ensureCreated();
        TParametrosPesquisa& p = parametrosPesquisa;
        pnlMultiplasSelecao->setVisible(p.utilizaMultiplasSelecao);
        // A statement that mentions ATIVO in any letter case gets the flag filter without the
        // caller naming the column. This has to precede the visibility of pnlAtivo, on which the
        // filter and the red text depend.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
        chkInativos->setVisible(!p.EscondeCheckAtivoInativo);
        MontaConsulta();
        Panel1->show();
        B_Localiza->show();
        B_Localiza->setEnabled(!Word_Search->text().isEmpty());
        preencheColunas(p.DefaultField.toInt(), p.DefaultOperator.toInt());
        ligaColunas();
        // Runs from the end because removing an entry shifts those after it. The flag column has
        // its own check boxes and SEL is the tick, so neither is offered for the word search.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            const QString nome = ComboBox1->itemText(i).toUpper();
            if (nome == p.nomeCampoAtivo.toUpper() ||
                (p.utilizaMultiplasSelecao && nome == QLatin1String("SEL")))
                ComboBox1->removeItem(i);
        }
        cxGrid1DBTableView1->setColumnAutoWidth(ComboBox1->count() <= 3);
        if (ComboBox1->count() > 3)
            cxGrid1DBTableView1->resizeColumnsToContents();
        // Selected again because the removals above shift positions: DefaultField counts from 1 in
        // the shortened list. The default 2 gives index 1; if a single column is left, min(1, 0)
        // picks index 0, and an empty list gives -1, no selection.
        ComboBox1->setCurrentIndex(std::min(p.DefaultField.toInt() - 1, ComboBox1->count() - 1));
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        std::unique_ptr<QStringList> out;
        if (exec() == mrOk)
            out = resultado();
        // Comes after resultado(), which still reads the parameters and the open query.
        LimpaParametros();
        Query->close();
        return out;
    } catch (...) {
        LimpaParametros();
        Query->close();
        return nullptr;
    }
}

// The list has two shapes: the fields of one row in statement order, or one text per ticked row
// taken from the column ResultField.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::resultado() {
    auto out = std::make_unique<QStringList>();
    if (!Query->active())
        return out;
    Query->checkBrowseMode();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        for (data::Field* f : Query->fields())
            out->append(f->asString());
        return out;
    }
    Query->first();
    // A single row counts as chosen without being ticked and gives its whole list of fields, SEL
    // first, instead of one value.
    if (Query->recordCount() == 1) {
        for (data::Field* f : Query->fields())
            out->append(f->asString());
        return out;
    }
    // Counts from 0 here, with SEL at 0, so the default 1 reads the field right after SEL. A
    // column beyond the last field adds nothing to the list.
    const int coluna = parametrosPesquisa.ResultField.toInt();
    data::Field* sel = Query->field(0);
    for (; !Query->eof(); Query->next())
        if (sel->asInteger() == 1 && coluna < Query->fieldCount())
            out->append(Query->field(coluna)->asString());
    return out;
}

// Each showing starts with active rows. The search run here replaces the unfiltered rows that Open
// loaded to learn the columns.
void TF_PesquisaGlobal5Report::FormShow() {
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    Word_Search->setFocus();
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), this);
        return;
    }
    WaitCursor wait;
    // Starts again from the bare statement; otherwise the new conditions would be added to those
    // of the last search.
    MontaConsulta();
    QStringList linhas = linhasDaPesquisa();
    if (!pnlAtivo->isHidden()) {
        // The flag column's name comes from the caller's code (or is ATIVO).
        static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
        QString campo = parametrosPesquisa.nomeCampoAtivo;
        // The name is joined into the SQL text, so anything but a plain identifier is quoted
        // first: ATIVO passes as it is, a name with a space does not.
        if (!nome.match(campo).hasMatch())
            campo = sql::quoted(campo);
        // Unchanged lines mean that the word search added no condition, so the flag has to open
        // the WHERE clause: " WHERE ATIVO = 1 ". After a word condition it becomes " AND ATIVO = 1
        // ". With both boxes ticked no flag condition is added.
        const QString ligacao =
            linhas == Query->sql() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            linhas << ligacao + campo + QStringLiteral(" = 1 ");
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            linhas << ligacao + campo + QStringLiteral(" = 0 ");
    }
    defineSqlDaPesquisa(linhas);
    Query->open();
    ligaColunas();
    if (Query->recordCount() == 1 && isVisible())
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

// Works on field 0, which is SEL only with multiple selection, the case in which Open shows the
// buttons that call this.
void TF_PesquisaGlobal5Report::marcaTodos(int valor) {
    if (!Query->active() || Query->isEmpty())
        return;
    const data::Bookmark volta = Query->bookmark();
    data::Field* sel = Query->field(0);
    // Keeps the grid from following the cursor through the rows; the controls come back after the
    // cursor has returned to the bookmarked row.
    Query->disableControls();
    for (Query->first(); !Query->eof(); Query->next()) {
        Query->edit();
        // For -1 the new value depends on the old one: 1 becomes 0, and anything else becomes 1.
        sel->setAsInteger(valor >= 0 ? valor : (sel->asInteger() == 1 ? 0 : 1));
        Query->post();
    }
    if (Query->bookmarkValid(volta))
        Query->gotoBookmark(volta);
    Query->enableControls();
}

} // namespace compras::framework
