/*
 * Lists the credits owed by suppliers and opens the chosen one in a detail form. The boxes and the
 * filter criterion shape the SQL text, while supplier, dates and chave travel as parameters that
 * the before-open hook reads from the form at the moment the query opens. SqlConsulta builds the
 * text and abre swaps it in, keeping the current credit where it can. SQL_INICIAL_Filtro holds the
 * text without the criterion and must follow the boxes. FormCreate has to run before a credit is
 * opened, because it creates the detail form.
 */
#include "U_IdentificacaoCreditoPagar.h"

#include "U_IdentificacaoCreditoPagarDetalhe.h"
#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal2.h"
#include "module/routines.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <memory>

namespace compras::finance {

using data::Field;
using data::Query;
using framework::CriaForm;
using framework::onClick;
using framework::onTriggered;
using framework::TMenuItem;
using framework::TSpeedButton;

namespace {

// The credits with their supplier, settlement type, the return's outgoing note (number, company,
// currency) and what is still to identify. The situation sections are switched by the boxes.
const QStringList kSqlBase = {
    QStringLiteral("SELECT C.ID_CREDITO_PAGAR, C.DATA, C.CODIGO_FORNECEDOR, C.CODIGO_TIPO_BAIXA,"),
    QStringLiteral("       C.VALOR, C.ID_NOTA_DEVOLUCAO, C.DATA_IDENTIFICACAO, "
                   "C.USUARIO_IDENTIFICACAO,"),
    QStringLiteral("       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, B.DESCRICAO "
                   "DESCRICAO_TIPO_BAIXA,"),
    QStringLiteral("       S.NUMERO_NOTA_SAIDA DOCUMENTO, S.CODIGO_EMPRESA, S.CODIGO_INDICE,"),
    QStringLiteral("       I.CIFRA CIFRA_INDICE,"),
    QStringLiteral("       C.VALOR - COALESCE((SELECT SUM(P.VALOR_LIQUIDO)"),
    QStringLiteral("                             FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO CI"),
    QStringLiteral("                             JOIN KORVA_FIN.PAGAMENTO_FATURA P"),
    QStringLiteral("                               ON P.ID_PAGAMENTO_FATURA = "
                   "CI.ID_PAGAMENTO_FATURA"),
    QStringLiteral("                            WHERE CI.ID_CREDITO_PAGAR = C.ID_CREDITO_PAGAR), "
                   "0) VALOR_PENDENTE,"),
    QStringLiteral("       CASE WHEN C.DATA_IDENTIFICACAO IS NULL THEN 'Pendente' ELSE "
                   "'Identificado' END SITUACAO,"),
    QStringLiteral("       CASE WHEN C.DATA_IDENTIFICACAO IS NOT NULL"),
    QStringLiteral("            THEN TO_CHAR(C.DATA_IDENTIFICACAO, 'DD/MM/YYYY') || ' - ' || "
                   "C.USUARIO_IDENTIFICACAO"),
    QStringLiteral("       END DATA_USUARIO_IDENTIFICACAO"),
    QStringLiteral("  FROM KORVA_FIN.CREDITO_PAGAR C"),
    QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR"),
    QStringLiteral("  JOIN KORVA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA"),
    QStringLiteral(
        "  JOIN KORVA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = C.ID_NOTA_DEVOLUCAO"),
    QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = "
                   "D.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("  JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = S.CODIGO_INDICE"),
    QStringLiteral(" WHERE (CAST(:codigo_fornecedor AS NUMERIC) = 0 OR C.CODIGO_FORNECEDOR = "
                   ":codigo_fornecedor)"),
    QStringLiteral("   AND C.DATA BETWEEN :data_inicial AND :data_final"),
    QStringLiteral("   AND (CAST(:chave AS NUMERIC) = 0 OR C.ID_CREDITO_PAGAR = :chave)"),
    QStringLiteral("   /*PENDENTE(R) AND C.DATA_IDENTIFICACAO IS NULL PENDENTE(R)*/"),
    QStringLiteral("   /*IDENTIFICADO(R) AND C.DATA_IDENTIFICACAO IS NOT NULL IDENTIFICADO(R)*/"),
};

// Appended last, outside the wrapper SqlConsulta may add, so it names result columns and no table
// alias: S.CODIGO_INDICE would be unknown once the select sits inside X.
const QString kOrdem =
    QStringLiteral("ORDER BY RAZAO_SOCIAL_FORNECEDOR, CODIGO_INDICE, DATA, DOCUMENTO");

// These must match the marker names inside kSqlBase letter for letter, as AtivaSecaoTexto is given
// them to find the section to switch.
const QString kPendente = QStringLiteral("PENDENTE");
const QString kIdentificado = QStringLiteral("IDENTIFICADO");

} // namespace

// The order matters: the grid takes DS_Maintable from montaDados, the filter strip enters the
// layout ahead of the grid, and retranslateUi writes to widgets that all three steps have created.
TF_IdentificacaoCreditoPagar::TF_IdentificacaoCreditoPagar(QWidget* parent)
    : TF_EntryGrid2(parent, QStringLiteral("F_IdentificacaoCreditoPagar")) {
    montaDados();
    montaFiltros();
    montaGrade();
    resize(900, 560);
    retranslateUi();
}

// The detail goes before the base destructors run, while the child objects of this form, which it
// works with, still exist.
TF_IdentificacaoCreditoPagar::~TF_IdentificacaoCreditoPagar() {
    delete F_IdentificacaoCreditoPagarDetalhe;
}

void TF_IdentificacaoCreditoPagar::montaDados() {
    Q_Maintable = new Query(this, QStringLiteral("Q_Maintable"));
    // Pending only, the same state the boxes start in. FormShow replaces this text with the one
    // built from the boxes before the list is shown.
    Q_Maintable->setSql(sqlComSecoes(true, false));
    Q_Maintable->setCachedUpdates(true);
    Upd_Maintable = new data::UpdateSql(this, QStringLiteral("Upd_Maintable"));
    // The three statements are nothing but an SQL comment, so this query has no text that could
    // change CREDITO_PAGAR even though it caches updates.
    Upd_Maintable->modifySql = {QStringLiteral("/* os créditos não são gravados por esta tela */")};
    Upd_Maintable->insertSql = Upd_Maintable->modifySql;
    Upd_Maintable->deleteSql = Upd_Maintable->modifySql;
    Q_Maintable->setUpdateObject(Upd_Maintable);
    Q_Maintable->beforeOpen = [this](Query&) { Q_MaintableBeforeOpen(); };
    // VALOR_PENDENTE is the credit less the net payments linked to it: 1000.00 with payments of
    // 300.00 and 200.00 leaves 500.00. Without payments the SUM is null and COALESCE turns it into
    // 0, leaving the full 1000.00.
    for (const char* campo : {"VALOR", "VALOR_PENDENTE"})
        Q_Maintable->addField(QLatin1String(campo))->setDisplayFormat(QStringLiteral(",0.00"));
    // The situation comes from the database in Portuguese; the reader's language shows it.
    Q_Maintable->addField(QStringLiteral("SITUACAO"))->onValueText = [](const QVariant& v) {
        return data::variantToText(v) == QLatin1String("Pendente") ? tr("Pendente")
                                                                   : tr("Identificado");
    };
    DS_Maintable = new data::DataSource(this, QStringLiteral("DS_Maintable"));
    DS_Maintable->setDataSet(Q_Maintable);
}

void TF_IdentificacaoCreditoPagar::montaFiltros() {
    auto* faixa = new QHBoxLayout;
    faixa->setContentsMargins(6, 4, 6, 0);
    lblFornecedor = new QLabel(this);
    EdFornecedor = new QLineEdit(this);
    EdFornecedor->setObjectName(QStringLiteral("EdFornecedor"));
    // Restricts typing to whole numbers of up to nine digits. Text set by code, as the search and
    // LocalizaCredito do, does not pass through the validator.
    EdFornecedor->setValidator(new QIntValidator(0, 999999999, EdFornecedor));
    EdFornecedor->setMaximumWidth(90);
    lblFornecedor->setBuddy(EdFornecedor);
    b_fornecedor = new TSpeedButton(this, QStringLiteral("b_fornecedor"));
    b_fornecedor->setText(QStringLiteral("..."));
    lbRazaoFornecedor = new QLabel(this);
    lbRazaoFornecedor->setObjectName(QStringLiteral("lbRazaoFornecedor"));
    lbRazaoFornecedor->setMinimumWidth(260);
    lblData = new QLabel(this);
    AdrockDateTimeEdit1 = new QDateEdit(this);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = new QDateEdit(this);
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    for (QDateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Connected to clicked and not to toggled, because setChecked emits only the latter.
    // CheckBoxClick and LocalizaCredito can therefore tick a box without starting another query.
    for (QCheckBox* c : {CheckBox1, CheckBox2})
        connect(c, &QCheckBox::clicked, this, data::guard([this, c](bool) { CheckBoxClick(c); }));
    b_executa = new TSpeedButton(this, QStringLiteral("b_executa"));
    b_executa->setToolButtonStyle(Qt::ToolButtonTextOnly);

    faixa->addWidget(lblFornecedor);
    faixa->addWidget(EdFornecedor);
    faixa->addWidget(b_fornecedor);
    faixa->addWidget(lbRazaoFornecedor, 1);
    faixa->addSpacing(12);
    faixa->addWidget(lblData);
    faixa->addWidget(AdrockDateTimeEdit1);
    faixa->addWidget(AdrockDateTimeEdit2);
    faixa->addSpacing(12);
    faixa->addWidget(CheckBox1);
    faixa->addWidget(CheckBox2);
    faixa->addWidget(b_executa);
    mainLayout()->addLayout(faixa);

    onClick(b_fornecedor, this, [this] { b_fornecedorClick(); });
    onClick(b_executa, this, [this] { b_executaClick(); });
    Executar1 = new TMenuItem(PopupMenu1, QStringLiteral("Executar1"), QKeySequence(Qt::Key_F9));
    onTriggered(Executar1, this, [this] { b_executaClick(); });
}

void TF_IdentificacaoCreditoPagar::montaGrade() {
    DBGrid1 = new data::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Maintable);
    DBGrid1->setReadOnlyGrid(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Pending credits in red, identified ones in blue; the selected row in white while the grid
    // has the focus.
    DBGrid1->datasetModel()->styleHook = [this](int row, int, int role) -> QVariant {
        // An invalid QVariant means no colour from this hook; other roles, such as the text, pass
        // untouched.
        if (role != Qt::ForegroundRole || !Q_Maintable->active())
            return QVariant();
        // recNo counts from 1 and grid rows from 0, so record 3 is row 2.
        if (DBGrid1->hasFocus() && row == Q_Maintable->recNo() - 1)
            return QColor(Qt::white);
        // The field supplies just its column index. The value is read from the row being painted,
        // since the field itself would give the current record's date and colour every row alike.
        const Field* data = Q_Maintable->findField(QStringLiteral("DATA_IDENTIFICACAO"));
        if (!data)
            return QVariant();
        return data::isNull(Q_Maintable->rowValue(row, data->index())) ? QColor(Qt::red)
                                                                       : QColor(Qt::blue);
    };
    mainLayout()->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) { DBGrid1DblClick(); }));
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int coluna) { OnCliqueTitulo(DBGrid1, coluna); }));
}

void TF_IdentificacaoCreditoPagar::retranslateUi() {
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Identificação Crédito Fornecedor"));
    B_Altera->setText(tr("&Detalhes"));
    Altera1->setText(B_Altera->text());
    lblFornecedor->setText(tr("Fornecedor"));
    lblData->setText(tr("Data"));
    CheckBox1->setText(tr("Pendentes"));
    CheckBox2->setText(tr("Identificados"));
    b_executa->setText(tr("Executa a consulta"));
    b_executa->setToolTip(tr("Executa a consulta"));
    Executar1->setText(tr("Executar"));
    if (EdFornecedor->text().trimmed().isEmpty() || fornecedor() == 0)
        lbRazaoFornecedor->setText(tr("< Todos >"));
    DBGrid1->setColumns({
        {QStringLiteral("DATA"), tr("Data"), 80},
        {QStringLiteral("CODIGO_FORNECEDOR"), tr("Fornecedor"), 75},
        {QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), tr("Razão Social"), 280},
        {QStringLiteral("DOCUMENTO"), tr("Documento"), 80},
        {QStringLiteral("CIFRA_INDICE"), tr("Moeda"), 50},
        {QStringLiteral("VALOR"), tr("Valor"), 100},
        {QStringLiteral("DATA_USUARIO_IDENTIFICACAO"), tr("Data Identificação"), 170},
    });
}

// MainTable hands the query to the base class. The detail is created once and reused for each
// credit opened from this list.
void TF_IdentificacaoCreditoPagar::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Maintable;
    F_IdentificacaoCreditoPagarDetalhe = CriaForm<TF_IdentificacaoCreditoPagarDetalhe>(this, this);
}

void TF_IdentificacaoCreditoPagar::FormShow() {
    // Each show puts both dates back to the current day, taken from DataHoraServidor and not from
    // the workstation clock.
    const QDate hoje = DataHoraServidor().date();
    AdrockDateTimeEdit1->setDate(hoje);
    AdrockDateTimeEdit2->setDate(hoje);
    // An empty box becomes 0, the code that stands for all suppliers.
    if (EdFornecedor->text().trimmed().isEmpty())
        EdFornecedor->setText(QStringLiteral("0"));
    EdFornecedorExit();
    // The list opens once, as the boxes give it.
    Q_Maintable->setSql(SqlConsulta());
    // The SQL has to be in place before this call, or the list would open with the text from
    // montaDados, without the user's criterion.
    TF_EntryGrid2::FormShow();
    SQL_INICIAL_Filtro = (sqlDasCaixas() << kOrdem).join(QLatin1Char('\n'));
    // No credit is created or deleted here.
    for (QWidget* b : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Exclui)})
        b->setEnabled(false);
    Novo1->setEnabled(false);
    Exclui1->setEnabled(false);
    B_Altera->setText(tr("&Detalhes"));
    Altera1->setText(B_Altera->text());
    B_Print->setEnabled(true);
    Imprime1->setEnabled(true);
}

// Empty or unreadable text converts to 0, which the query takes as no restriction by supplier.
double TF_IdentificacaoCreditoPagar::fornecedor() const {
    return EdFornecedor->text().trimmed().toDouble();
}

// The company belongs to the outgoing note of the return, as the credit has no company column in
// this query. 0 means there is no current credit.
double TF_IdentificacaoCreditoPagar::empresaCredito() const {
    if (!Q_Maintable->active() || Q_Maintable->isEmpty())
        return 0;
    return Q_Maintable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
}

// A 0 in codigo_fornecedor or chave switches its condition off, and BETWEEN includes both dates.
// With 0, 0, 01/03 and 31/03 the query covers every supplier's credits of March. A chave other
// than 0 still has to satisfy supplier and dates.
void TF_IdentificacaoCreditoPagar::Q_MaintableBeforeOpen() {
    Q_Maintable->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(fornecedor());
    Q_Maintable->paramByName(QStringLiteral("data_inicial")).setAsDate(AdrockDateTimeEdit1->date());
    Q_Maintable->paramByName(QStringLiteral("data_final")).setAsDate(AdrockDateTimeEdit2->date());
    Q_Maintable->paramByName(QStringLiteral("chave")).setAsFloat(chave);
}

// A section left off stays an SQL comment, so false, false lists both situations. Passing true,
// true would require the identification date to be null and not null at once and list nothing,
// which is why sqlDasCaixas never does so.
QStringList TF_IdentificacaoCreditoPagar::sqlComSecoes(bool pendente, bool identificado) const {
    QString texto = kSqlBase.join(QLatin1Char('\n'));
    texto = AtivaSecaoTexto(texto, {kPendente}, pendente);
    texto = AtivaSecaoTexto(texto, {kIdentificado}, identificado);
    return texto.split(QLatin1Char('\n'));
}

QStringList TF_IdentificacaoCreditoPagar::sqlDasCaixas() const {
    // A section narrows the list only when its box is the only one ticked.
    return sqlComSecoes(CheckBox1->isChecked() && !CheckBox2->isChecked(),
                        CheckBox2->isChecked() && !CheckBox1->isChecked());
}

// The result of the boxes, narrowed by the criterion of the filter dialog, if there is one.
QStringList TF_IdentificacaoCreditoPagar::SqlConsulta() const {
    QStringList sql = sqlDasCaixas();
    const QString criterio = GetCriterioFiltro().trimmed();
    // Wrapping the select lets the criterion use computed columns, which a WHERE of the same
    // select cannot see: VALOR_PENDENTE > 100 becomes SELECT * FROM (...) X WHERE (VALOR_PENDENTE
    // > 100).
    if (!criterio.isEmpty()) {
        sql.prepend(QStringLiteral("SELECT * FROM ("));
        sql << QStringLiteral(") X") << QStringLiteral(" WHERE (") + criterio + QLatin1Char(')');
    }
    sql << kOrdem;
    return sql;
}

// Ignores the boxes and the criterion; supplier, dates and chave still apply through the
// parameters.
QStringList TF_IdentificacaoCreditoPagar::SqlTodasSituacoes() const {
    return sqlComSecoes(false, false) << kOrdem;
}

// Remembers the current credit by its key, since its row number may differ in the new result. If
// the credit is no longer listed, locate finds nothing and the cursor stays where the opening left
// it.
void TF_IdentificacaoCreditoPagar::abre(const QStringList& sql) {
    QVariant atual;
    if (Q_Maintable->active() && !Q_Maintable->isEmpty())
        atual = Q_Maintable->fieldByName(QStringLiteral("ID_CREDITO_PAGAR"))->value();
    Q_Maintable->close();
    Q_Maintable->setSql(sql);
    Q_Maintable->open();
    if (atual.isValid())
        Q_Maintable->locate(QStringLiteral("ID_CREDITO_PAGAR"), atual);
    // The filter dialog builds on the list as the boxes give it.
    SQL_INICIAL_Filtro = (sqlDasCaixas() << kOrdem).join(QLatin1Char('\n'));
}

void TF_IdentificacaoCreditoPagar::b_executaClick() {
    framework::WaitCursor espera;
    abre(SqlConsulta());
}

// The box has already changed when this runs. Unticking Pendentes while it is the only one ticked
// therefore ticks Identificados, and the list switches to the other situation.
void TF_IdentificacaoCreditoPagar::CheckBoxClick(QCheckBox* caixa) {
    // One situation at least is always listed.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked())
        (caixa == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
    b_executaClick();
}

// Refreshes only the name beside the code; the list keeps its rows until the query is executed
// again. An unknown code leaves the name blank.
void TF_IdentificacaoCreditoPagar::EdFornecedorExit() {
    const double codigo = fornecedor();
    if (codigo == 0) {
        lbRazaoFornecedor->setText(tr("< Todos >"));
        return;
    }
    const QVariant razao =
        BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("CODIGO_FORNECEDOR"), codigo);
    lbRazaoFornecedor->setText(data::isNull(razao) ? QString() : razao.toString());
}

void TF_IdentificacaoCreditoPagar::b_fornecedorClick() {
    if (!framework::F_PesquisaGlobal2)
        throw Erro(QStringLiteral("F_PesquisaGlobal2 não foi criado"));
    const QString sql =
        QStringLiteral("SELECT F.RAZAO_SOCIAL \"%1\", F.CODIGO_FORNECEDOR \"%2\", F.CGC \"%3\", "
                       "F.NOME_FANTASIA \"%4\" FROM KORVA_MAT.FORNECEDOR F")
            .arg(tr("Razão Social"), tr("Código"), tr("CGC"), tr("Fantasia"));
    const QVariant codigo =
        framework::F_PesquisaGlobal2->Open(sql, 2, framework::pgWordSearch, 1, 1);
    // Nothing was chosen, so the supplier stays as it was.
    if (data::isNull(codigo))
        return;
    EdFornecedor->setText(data::variantToText(codigo));
    // Setting the text moves no focus, so the name has to be refreshed here.
    EdFornecedorExit();
}

bool TF_IdentificacaoCreditoPagar::FormKeyDown(QKeyEvent* e) {
    // F3 goes through the button's click, so it obeys the same enabled state. Elsewhere the key is
    // left to the base form.
    if (e->key() == Qt::Key_F3 && focusWidget() == EdFornecedor && b_fornecedor->isEnabled()) {
        b_fornecedor->click();
        return true;
    }
    return TF_EntryGrid2::FormKeyDown(e);
}

bool TF_IdentificacaoCreditoPagar::eventFilter(QObject* watched, QEvent* e) {
    // The event is not consumed here: it goes on to the base filter after the name is refreshed.
    if (watched == EdFornecedor && e->type() == QEvent::FocusOut &&
        data::leavesControl(static_cast<QFocusEvent*>(e)))
        data::guarded([this] { EdFornecedorExit(); });
    return TF_EntryGrid2::eventFilter(watched, e);
}

// Going through the button makes a double click do nothing while the button is disabled.
void TF_IdentificacaoCreditoPagar::DBGrid1DblClick() {
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_IdentificacaoCreditoPagar::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    if (!Q_Maintable->active() || Q_Maintable->isEmpty())
        return;
    F_IdentificacaoCreditoPagarDetalhe->AlteraRegistro(Q_Maintable);
    // The credit as it is now, even when its situation no longer matches the boxes.
    const QScopedValueRollback<QString> todas(SQL_INICIAL_Filtro,
                                              SqlTodasSituacoes().join(QLatin1Char('\n')));
    // Has to run while todas is alive, because the rollback restores the previous filter text when
    // the method ends, even through an exception. With only Pendentes ticked, a credit just
    // identified would be absent from that text.
    AtualizaValueFields(QStringLiteral("ID_CREDITO_PAGAR"));
}

bool TF_IdentificacaoCreditoPagar::LocalizaCredito(double idCredito) {
    // Comes first because ConsultaCredito goes on to use the detail form that FormCreate makes.
    ensureCreated();
    data::TempQuery credito({
        QStringLiteral("SELECT CODIGO_FORNECEDOR, DATA FROM KORVA_FIN.CREDITO_PAGAR"),
        QStringLiteral(" WHERE ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR"),
    });
    credito->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setAsFloat(idCredito);
    credito->open();
    // An unknown credit returns before any filter is touched.
    if (credito->isEmpty())
        return false;
    EdFornecedor->setText(credito->field(0)->asString());
    EdFornecedorExit();
    const QDate data = credito->field(1)->asDate();
    // The filters are set to the credit's own supplier and day, and both boxes are ticked, so that
    // none of them hides the credit chave asks for.
    AdrockDateTimeEdit1->setDate(data);
    AdrockDateTimeEdit2->setDate(data);
    chave = idCredito;
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    abre(SqlConsulta());
    // Can still be empty for an existing credit: the list joins the return, its outgoing note and
    // the currency, so a credit without a return note is found above but not listed.
    return !Q_Maintable->isEmpty();
}

// The list is never shown here and only supplies the row, so FormShow does not put today's date
// over the credit's. The unique_ptr frees the list, and with it the detail, on every way out.
bool TF_IdentificacaoCreditoPagar::ConsultaCredito(double idCredito, QWidget* parent) {
    std::unique_ptr<TF_IdentificacaoCreditoPagar> lista(
        CriaForm<TF_IdentificacaoCreditoPagar>(parent));
    if (!lista->LocalizaCredito(idCredito))
        return false;
    lista->F_IdentificacaoCreditoPagarDetalhe->ConsultaSomenteLeitura(lista->Q_Maintable);
    return true;
}

} // namespace compras::finance
