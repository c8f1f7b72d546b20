/*
 * Keeps the payment conditions of purchases: a list filtered by group (the global conditions or
 * one supplier's) and a record form that edits one condition with its instalments. Both work on
 * the same MainTable, which belongs to the list; the record form binds its fields to it and holds
 * the instalments in Q_Parcelas as pending changes. A save runs through Grava, which checks that
 * the percentages add up to 100, lets the base class write the condition, and has OnCommit apply
 * the instalments in the same transaction. After each change the list reloads its group combo,
 * since a supplier is in it just while it has conditions.
 */
#include "U_CondicaoPagamentoCompra.h"

#include "data/database.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal5.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <cmath>
#include <memory>

namespace compras::finance {

using data::DataSetState;
using data::Field;
using framework::CriaForm;
using framework::onClick;
using framework::onTriggered;
using framework::TSpeedButton;

namespace {

// True while the dataset holds a row being edited or inserted. A null pointer gives false, so
// callers may ask before MainTable is set.
bool editando(const data::Query* q) {
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// The instalment's date is typed over the mask ##/##/####; a mask without digits is no date.
class MascaraData : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setInputMask(QStringLiteral("99/99/9999;_"));
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QString texto = static_cast<QLineEdit*>(editor)->text();
        // An untouched mask still returns its two slashes as text, so emptiness is judged by the
        // lack of a digit; the model then gets an empty string instead of "//".
        const bool vazio = !texto.contains(QRegularExpression(QStringLiteral("\\d")));
        model->setData(index, vazio ? QString() : texto, Qt::EditRole);
    }
};

} // namespace

// --- the list ------------------------------------------------------------------------------------

TF_CondicaoPagamentoCompra::TF_CondicaoPagamentoCompra(QWidget* parent)
    : TF_EntryGrid5(parent, QStringLiteral("F_CondicaoPagamentoCompra")) {
    // The order matters: montaTela ties the grid to the list's data source and listens to the
    // combo, and retranslateUi writes to the labels, the grid columns and a parameter of Q_Grupo,
    // so all of them must exist by then.
    montaConsultas();
    montaTela();
    resize(620, 460);
    retranslateUi();
}

TF_CondicaoPagamentoCompra::~TF_CondicaoPagamentoCompra() = default;

// The screen lives just for this call: exec returns when it is closed, and the unique_ptr then
// deletes it, also when an exception passes through.
int TF_CondicaoPagamentoCompra::Executa(QWidget* parent) {
    std::unique_ptr<TF_CondicaoPagamentoCompra> tela(CriaForm<TF_CondicaoPagamentoCompra>(parent));
    return tela->exec();
}

// Builds the list's query with its writes, and the query of the group combo. Conditions without a
// supplier and those with supplier 0 both count as group 0 through coalesce, the value the combo
// holds for Globais. RAZAO_SOCIAL_FORNECEDOR comes from the join and is in none of the written
// columns, so the record form can fill it for display without it reaching the table.
void TF_CondicaoPagamentoCompra::montaConsultas() {
    // The filter dialog and the title sort write after the markers, outside the group's WHERE.
    MainTable->setSql({
        QStringLiteral("SELECT /* PRG #7408 */ *"),
        QStringLiteral("  FROM (SELECT C.ID_CONDICAO_PAGAMENTO_COMPRA, C.DESCRICAO, C.DESCONTO,"),
        QStringLiteral(
            "               C.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR"),
        QStringLiteral("          FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA C"),
        QStringLiteral("          LEFT JOIN KORVA_MAT.FORNECEDOR F"),
        QStringLiteral("            ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR"),
        QStringLiteral("         WHERE coalesce(C.CODIGO_FORNECEDOR, 0) = :codigo_grupo) X"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY ID_CONDICAO_PAGAMENTO_COMPRA"),
    });
    UPD_MainTable->insertSql = {
        QStringLiteral("INSERT INTO KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral("  (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, DESCONTO, CODIGO_FORNECEDOR)"),
        QStringLiteral("VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA, :DESCRICAO, :DESCONTO, "
                       ":CODIGO_FORNECEDOR)"),
    };
    // A save writes the columns changed, and only over what was read: a discount another buyer
    // changed meanwhile is kept (and this buyer told).
    UPD_MainTable->setTable(QStringLiteral("KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA"),
                            {QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")},
                            {{QStringLiteral("DESCRICAO"), {}, {}},
                             {QStringLiteral("DESCONTO"), {}, {}},
                             {QStringLiteral("CODIGO_FORNECEDOR"), {}, {}}});
    UPD_MainTable->deleteSql = {
        QStringLiteral("DELETE FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral(" WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA"),
    };
    MainTable->addField(QStringLiteral("DESCONTO"))->setDisplayFormat(QStringLiteral(",0.00"));
    MainTable->addField(QStringLiteral("DESCRICAO"))->setDisplayLabel(tr("Descrição"));
    MainTable->addField(QStringLiteral("DESCONTO"))->setDisplayLabel(tr("Desconto(%)"));
    MainTable->addField(QStringLiteral("CODIGO_FORNECEDOR"))->setDisplayLabel(tr("Fornecedor"));
    MainTable->afterInsert = [this](data::Query&) { MainTableAfterInsert(); };
    // Checked here as well as when the supplier field is left, so a row that reaches the post by
    // another way is still checked.
    MainTable->beforePost = [this](data::Query&) { MainTableBeforePost(); };

    Q_Grupo = new data::Query(this, QStringLiteral("Q_Grupo"));
    // ORDEM keeps the fixed Globais row (0) ahead of the suppliers (1), whatever their names.
    // DISTINCT lists a supplier with several conditions once, and a supplier with none is not
    // listed. The text for Globais is a parameter so that it can follow the user's language.
    Q_Grupo->setSql({
        QStringLiteral("SELECT /* PRG #7408 */ 0 CODIGO_FORNECEDOR,"),
        QStringLiteral("       CAST(:GLOBAIS AS VARCHAR(100)) RAZAO_SOCIAL, 0 ORDEM"),
        QStringLiteral("  FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT DISTINCT C.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, 1 ORDEM"),
        QStringLiteral("  FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA C"),
        QStringLiteral(
            "  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE coalesce(C.CODIGO_FORNECEDOR, 0) <> 0"),
        QStringLiteral(" ORDER BY ORDEM, RAZAO_SOCIAL"),
    });
    DS_Grupo = new data::DataSource(this, QStringLiteral("DS_Grupo"));
    DS_Grupo->setDataSet(Q_Grupo);
}

void TF_CondicaoPagamentoCompra::montaTela() {
    auto* faixa = new QHBoxLayout;
    faixa->setContentsMargins(6, 4, 6, 0);
    lblGrupo = new QLabel(this);
    lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
    // Not bound to a field: the choice only selects which conditions are listed.
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(360);
    lblGrupo->setBuddy(DBLookupComboBox1);
    faixa->addWidget(lblGrupo);
    faixa->addWidget(DBLookupComboBox1);
    faixa->addStretch(1);
    mainLayout()->addLayout(faixa);

    DBGrid1 = new data::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MainTable);
    DBGrid1->setReadOnlyGrid(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    mainLayout()->addWidget(DBGrid1, 1);

    // Qt sends activated when the user picks an entry, not when code changes the index.
    // preencheGrupos can therefore move the selection without reloading the list, and code that
    // needs the reload calls DBLookupComboBox1CloseUp itself.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            data::guard([this](int) { DBLookupComboBox1CloseUp(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) { DBGrid1DblClick(); }));
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int coluna) { CliqueTitulo(DBGrid1, coluna); }));
}

void TF_CondicaoPagamentoCompra::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Condições Pagamento"));
    lblGrupo->setText(tr("Grupo"));
    DBGrid1->setColumns({
        {QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), tr("Código"), 70},
        {QStringLiteral("DESCRICAO"), tr("Descrição"), 380},
        {QStringLiteral("DESCONTO"), tr("Desconto(%)"), 90},
    });
    // Takes effect the next time Q_Grupo is opened; the entry already in the combo is renamed
    // separately below.
    Q_Grupo->paramByName(QStringLiteral("GLOBAIS")).setAsString(tr("Globais"));
    // During the constructor the combo is still empty and findData gives -1, so there is nothing
    // to rename. Later the entry is found by its code 0, not by its text, which differs between
    // languages.
    const int globais = DBLookupComboBox1->findData(0.0);
    if (globais >= 0)
        DBLookupComboBox1->setItemText(globais, tr("Globais"));
}

void TF_CondicaoPagamentoCompra::FormCreate() {
    TF_EntryGrid5::FormCreate();
    Grid = DBGrid1;
    // One record form is made here and used again by the insert, change and delete buttons. It
    // receives the list twice: as its parent widget and as the owner of the MainTable it edits.
    F_CondicaoPagamentoCompraDetalhe = CriaForm<TF_CondicaoPagamentoCompraDetalhe>(this, this);
}

void TF_CondicaoPagamentoCompra::FormShow() {
    // Group 0 is set ahead of the base handler because nothing in this method opens MainTable
    // itself. The combo is put on Globais at the end, so that it agrees with the rows listed.
    MainTable->paramByName(QStringLiteral("codigo_grupo")).setAsInteger(0);
    TF_EntryGrid5::FormShow();
    Q_Grupo->close();
    Q_Grupo->open();
    preencheGrupos();
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(0.0));
}

// Refills the combo from Q_Grupo, which must be open, and tries to keep the group chosen before.
// It returns false when that group is gone: with supplier 25 chosen and its last condition
// deleted, findData(25) gives -1, the combo falls back to 0 and the caller must reload the list.
bool TF_CondicaoPagamentoCompra::preencheGrupos() {
    // Read before clear, which drops the selection along with the entries. On the first fill
    // nothing is selected, the value is invalid, and the group counts as 0.
    const QVariant antes = grupoEscolhido();
    DBLookupComboBox1->clear();
    const int codigo = Q_Grupo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->index();
    const int nome = Q_Grupo->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->index();
    for (int r = 0; r < Q_Grupo->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Grupo->rowDisplayText(r, nome),
                                   Q_Grupo->rowValue(r, codigo).toDouble());
    const int at = DBLookupComboBox1->findData(antes.isValid() ? antes.toDouble() : 0.0);
    DBLookupComboBox1->setCurrentIndex(at >= 0 ? at : DBLookupComboBox1->findData(0.0));
    return at >= 0;
}

// Gives the supplier code stored with the chosen entry, or an invalid variant when no entry is
// selected; callers turn that into 0.
QVariant TF_CondicaoPagamentoCompra::grupoEscolhido() const {
    return DBLookupComboBox1->currentData();
}

// Used after every action that may add or remove a supplier's conditions. While the chosen group
// still exists just the combo is refreshed, and MainTable is left as it is.
void TF_CondicaoPagamentoCompra::reabreGrupos() {
    Q_Grupo->close();
    Q_Grupo->open();
    // The supplier chosen has no conditions left: the list follows the combo back to Globais.
    if (!preencheGrupos())
        DBLookupComboBox1CloseUp();
}

// Reopens the list for the group in the combo. The query is closed before its parameter changes
// and opened afterwards, so the rows come from the new value; without a choice the group is 0, the
// global conditions.
void TF_CondicaoPagamentoCompra::DBLookupComboBox1CloseUp() {
    MainTable->close();
    MainTable->paramByName(QStringLiteral("codigo_grupo"))
        .setAsFloat(grupoEscolhido().isValid() ? grupoEscolhido().toDouble() : 0.0);
    MainTable->open();
}

void TF_CondicaoPagamentoCompra::DBGrid1DblClick() {
    // Going through the button keeps the double click under the same condition: it does nothing
    // while B_Altera is disabled.
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_CondicaoPagamentoCompra::B_NovoClick() {
    F_CondicaoPagamentoCompraDetalhe->NovoRegistro(MainTable);
    // A supplier's first condition puts the supplier into the group list.
    reabreGrupos();
}

void TF_CondicaoPagamentoCompra::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    // The supplier of a condition can be changed in the record form, which may add one group and
    // empty another, so the combo is reloaded afterwards.
    F_CondicaoPagamentoCompraDetalhe->AlteraRegistro(MainTable);
    reabreGrupos();
}

void TF_CondicaoPagamentoCompra::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // Deleting a supplier's last condition takes the supplier out of Q_Grupo; reabreGrupos then
    // moves both combo and list to Globais.
    F_CondicaoPagamentoCompraDetalhe->ExcluiRegistro(MainTable);
    reabreGrupos();
}

void TF_CondicaoPagamentoCompra::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    reabreGrupos();
    // Unlike the other buttons, the search ends by reopening the list on the combo's group even
    // when that group is still there.
    DBLookupComboBox1CloseUp();
}

// Gives a new condition its key as soon as it is inserted and not when it is written, because
// idCondicao hands that key to instalments added before the first save.
void TF_CondicaoPagamentoCompra::MainTableAfterInsert() {
    MainTable->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA")));
    MainTable->fieldByName(QStringLiteral("DESCONTO"))->setAsFloat(0);
}

void TF_CondicaoPagamentoCompra::MainTableBeforePost() {
    const QVariant fornecedor =
        MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value();
    // A null or zero supplier means a global condition, which has no supplier to check.
    if (!data::isNull(fornecedor) && data::variantToDouble(fornecedor) != 0)
        ValidaFornecedorAtivo(fornecedor);
}

// Goes from the supplier to its entity and asks whether that entity is active. It returns normally
// just for an active one; otherwise it shows the error and raises an abort, so the caller's
// following lines do not run. It is called before a condition is posted and when the supplier
// field of the record form is left.
void TF_CondicaoPagamentoCompra::ValidaFornecedorAtivo(const QVariant& codigoFornecedor) {
    const QVariant entidade =
        BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                   QStringLiteral("CODIGO_FORNECEDOR"), codigoFornecedor);
    // A supplier without an entity counts as inactive.
    if (EntidadeAtiva(data::variantToDouble(entidade)) == 1)
        return;
    // The message belongs to the window the user is looking at: the record form while it is
    // visible, otherwise the list. The pointer is tested because the record form is created in
    // FormCreate, later than the constructor.
    QWidget* pai = F_CondicaoPagamentoCompraDetalhe && F_CondicaoPagamentoCompraDetalhe->isVisible()
                       ? static_cast<QWidget*>(F_CondicaoPagamentoCompraDetalhe)
                       : this;
    ui::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                 "de Entidades! "),
              pai);
    data::raiseAbort();
}

// --- the record form -----------------------------------------------------------------------------

TF_CondicaoPagamentoCompraDetalhe::TF_CondicaoPagamentoCompraDetalhe(
    QWidget* parent, TF_CondicaoPagamentoCompra* lista)
    : TF_DetailGrid5(parent, QStringLiteral("F_CondicaoPagamentoCompraDetalhe")), lista_(lista) {
    // The query must come first, because montaGrade ties the grid to DS_Parcelas, and the texts
    // last, because retranslateUi writes to the labels, columns and buttons the two screen
    // builders create.
    montaConsulta();
    montaTela();
    montaGrade();
    resize(760, 480);
    retranslateUi();
    DBEdit1->setFocus(); // the first control
    // The instalments are written with the condition, in its transaction: both or neither.
    OnCommit = [this](bool excluindo) {
        // When the condition itself is being deleted, its pending instalment changes have nothing
        // left to belong to and are not sent.
        if (!excluindo)
            Q_Parcelas->applyUpdates();
    };
}

TF_CondicaoPagamentoCompraDetalhe::~TF_CondicaoPagamentoCompraDetalhe() = default;

// Sets up the instalments' query, their writes and the handlers that keep each row consistent. The
// description, TIPO and DATA_FORMA_PAGAMENTO come from the joined payment form and are not among
// the written columns; ValidaFormaPagamento refreshes them when the row's payment form changes.
void TF_CondicaoPagamentoCompraDetalhe::montaConsulta() {
    Q_Parcelas = new data::Query(this, QStringLiteral("Q_Parcelas"));
    // DATA_FORMA_PAGAMENTO tells, row by row, whether the instalment's date may be typed.
    Q_Parcelas->setSql({
        QStringLiteral("SELECT I.ID_CONDICAO_PAGAMENTO_COMPRA_I, I.ID_CONDICAO_PAGAMENTO_COMPRA,"),
        QStringLiteral("       I.CODIGO_FORMA_PAGAMENTO, I.DATA, I.PERCENTUAL_PAGAMENTO,"),
        QStringLiteral("       coalesce(I.GERAR_ADIANTAMENTO, 0) GERAR_ADIANTAMENTO,"),
        QStringLiteral("       F.DESCRICAO DESCRICAO_FORMA_PAGAMENTO, F.TIPO,"),
        QStringLiteral("       F.DATA DATA_FORMA_PAGAMENTO"),
        QStringLiteral("  FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I"),
        QStringLiteral("  JOIN KORVA_MAT.FORMA_PAGAMENTO F"),
        QStringLiteral("    ON F.CODIGO_FORMA_PAGAMENTO = I.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral(" ORDER BY I.ID_CONDICAO_PAGAMENTO_COMPRA_I"),
    });
    // Posting an instalment just adds it to the pending changes. The database receives them when
    // OnCommit calls applyUpdates during the save of the condition.
    Q_Parcelas->setCachedUpdates(true);
    Upd_Parcelas = new data::UpdateSql(this, QStringLiteral("Upd_Parcelas"));
    Upd_Parcelas->insertSql = {
        QStringLiteral("INSERT INTO KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM"),
        QStringLiteral("  (ID_CONDICAO_PAGAMENTO_COMPRA_I, ID_CONDICAO_PAGAMENTO_COMPRA,"),
        QStringLiteral(
            "   CODIGO_FORMA_PAGAMENTO, DATA, PERCENTUAL_PAGAMENTO, GERAR_ADIANTAMENTO)"),
        QStringLiteral("VALUES (:ID_CONDICAO_PAGAMENTO_COMPRA_I, :ID_CONDICAO_PAGAMENTO_COMPRA,"),
        QStringLiteral("        :CODIGO_FORMA_PAGAMENTO, :DATA, :PERCENTUAL_PAGAMENTO, "
                       ":GERAR_ADIANTAMENTO)"),
    };
    // The query reads GERAR_ADIANTAMENTO through coalesce, so the comparison with what was read
    // needs the same expression: a stored null is read as 0, and in SQL null = 0 does not match.
    Upd_Parcelas->setTable(QStringLiteral("KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM"),
                           {QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA_I")},
                           {{QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), {}, {}},
                            {QStringLiteral("CODIGO_FORMA_PAGAMENTO"), {}, {}},
                            {QStringLiteral("DATA"), {}, {}},
                            {QStringLiteral("PERCENTUAL_PAGAMENTO"), {}, {}},
                            {QStringLiteral("GERAR_ADIANTAMENTO"),
                             {},
                             QStringLiteral("COALESCE(GERAR_ADIANTAMENTO, 0)")}});
    Upd_Parcelas->deleteSql = {
        QStringLiteral("DELETE FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM"),
        QStringLiteral(
            " WHERE ID_CONDICAO_PAGAMENTO_COMPRA_I = :OLD_ID_CONDICAO_PAGAMENTO_COMPRA_I"),
    };
    Q_Parcelas->setUpdateObject(Upd_Parcelas);
    DS_Parcelas = new data::DataSource(this, QStringLiteral("DS_Parcelas"));
    DS_Parcelas->setDataSet(Q_Parcelas);

    Q_Parcelas->addField(QStringLiteral("PERCENTUAL_PAGAMENTO"))
        ->setDisplayFormat(QStringLiteral(",0.00%"));
    Q_Parcelas->addField(QStringLiteral("PERCENTUAL_PAGAMENTO"))->setDisplayLabel(tr("Percentual"));
    Q_Parcelas->addField(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))
        ->setDisplayLabel(tr("Forma Pagamento"));
    Q_Parcelas->addField(QStringLiteral("DATA"))->setDisplayLabel(tr("Data"));
    Q_Parcelas->addField(QStringLiteral("GERAR_ADIANTAMENTO"))
        ->setDisplayLabel(tr("Gerar Adiantamento"));
    // Runs for a code typed in the cell and for one picked with the search button. An unchanged
    // code is skipped, which spares the lookup and keeps the date already typed. The
    // validandoForma_ flag stops the call from starting again when ValidaFormaPagamento sets this
    // same field.
    Q_Parcelas->addField(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->onValidate =
        [this](Field& f, const QVariant& novo) {
            if (!validandoForma_ && !data::variantsEqual(f.value(), novo))
                ValidaFormaPagamento(novo);
        };
    // The check box posts at once (and so the instalment is written at once).
    Q_Parcelas->addField(QStringLiteral("GERAR_ADIANTAMENTO"))->onChange = [this](Field&) {
        // The post runs Q_ParcelasBeforePost, so a tick on a payment form that does not allow it
        // is refused at the moment it is made.
        Q_Parcelas->post();
    };
    Q_Parcelas->afterInsert = [this](data::Query&) { Q_ParcelasAfterInsert(); };
    Q_Parcelas->beforePost = [this](data::Query&) { Q_ParcelasBeforePost(); };
    // Whether DATA may be typed depends on the current row, so it is worked out again after a move
    // and also after an open or a cancel, which can leave another row current.
    Q_Parcelas->afterScroll = [this](data::Query&) { Q_ParcelasAfterScroll(); };
    Q_Parcelas->afterOpen = [this](data::Query&) { Q_ParcelasAfterScroll(); };
    Q_Parcelas->afterCancel = [this](data::Query&) { Q_ParcelasAfterScroll(); };
}

void TF_CondicaoPagamentoCompraDetalhe::montaTela() {
    // The fields edit the list's own current row, not a copy, so lista_ must outlive this form and
    // its montaConsultas must have run.
    data::DataSource* ds = lista_->DS_MainTable;
    auto* campos = new QGridLayout;
    campos->setContentsMargins(8, 6, 8, 0);
    mainLayout()->addLayout(campos);
    auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblCodigo = rotulo("lblCodigo");
    lblDescricao = rotulo("lblDescricao");
    lblDesconto = rotulo("lblDesconto");
    lblPercentual = rotulo("lblPercentual");
    lblFornecedor = rotulo("lblFornecedor");

    DBText1 = new data::DBText(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->bind(ds, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    DBEdit1 = new data::DBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(ds, QStringLiteral("DESCRICAO"));
    DBEdit1->setMaxLength(100);
    DBEdit2 = new data::DBEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->bind(ds, QStringLiteral("DESCONTO"));
    DBEdit2->setMaximumWidth(90);
    DBEdit3 = new data::DBEdit(this);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->bind(ds, QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdit3->setMaximumWidth(90);
    // Leaving the field looks the supplier up; b_fornecedorClick calls the same handler after a
    // search.
    DBEdit3->onExit = [this](QWidget*) { DBEdit3Exit(); };
    b_fornecedor = new TSpeedButton(this, QStringLiteral("b_fornecedor"));
    b_fornecedor->setText(QStringLiteral("..."));
    DBText2 = new data::DBText(this);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->bind(ds, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));

    campos->addWidget(lblCodigo, 0, 0);
    campos->addWidget(DBText1, 0, 1, 1, 3);
    campos->addWidget(lblDescricao, 1, 0);
    campos->addWidget(DBEdit1, 1, 1, 1, 3);
    campos->addWidget(lblDesconto, 2, 0);
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(DBEdit2);
    desconto->addWidget(lblPercentual);
    desconto->addStretch(1);
    campos->addLayout(desconto, 2, 1, 1, 3);
    campos->addWidget(lblFornecedor, 3, 0);
    campos->addWidget(DBEdit3, 3, 1);
    campos->addWidget(b_fornecedor, 3, 2);
    campos->addWidget(DBText2, 3, 3);
    campos->setColumnStretch(3, 1);

    onClick(b_fornecedor, this, [this] { b_fornecedorClick(); });
}

// Builds the instalments' grid with its buttons and menu. The cells are edited in place, and the
// description is read-only because it follows the payment form's code.
void TF_CondicaoPagamentoCompraDetalhe::montaGrade() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* caixa = new QHBoxLayout(GroupBox1);
    cxGrid1DBTableView1 =
        new framework::TcxGridDBTableView(GroupBox1, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_Parcelas);
    cxGrid1DBTableView1->BeginUpdate();
    cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO =
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO"),
                                       QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QString(), 130);
    cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO->setButtonEdit();
    cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO->OnButtonClick = [this](framework::TcxGridColumn*) {
        FormaPagamentoButtonClick();
    };
    cxGrid1DBTableView1DESCRICAO_FORMA_PAGAMENTO = cxGrid1DBTableView1->addColumn(
        QStringLiteral("cxGrid1DBTableView1DESCRICAO_FORMA_PAGAMENTO"),
        QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"), QString(), 200);
    cxGrid1DBTableView1DESCRICAO_FORMA_PAGAMENTO->setReadOnly(true);
    cxGrid1DBTableView1PERCENTUAL_PAGAMENTO =
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1PERCENTUAL_PAGAMENTO"),
                                       QStringLiteral("PERCENTUAL_PAGAMENTO"), QString(), 90);
    cxGrid1DBTableView1PERCENTUAL_PAGAMENTO->setAlignment(Qt::AlignRight);
    cxGrid1DBTableView1DATA = cxGrid1DBTableView1->addColumn(
        QStringLiteral("cxGrid1DBTableView1DATA"), QStringLiteral("DATA"), QString(), 90);
    cxGrid1DBTableView1GERAR_ADIANTAMENTO =
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1GERAR_ADIANTAMENTO"),
                                       QStringLiteral("GERAR_ADIANTAMENTO"), QString(), 140);
    // 1 and 0 are the values the rest of the form works with: the query turns null into 0, and
    // Q_ParcelasBeforePost tests for 1.
    cxGrid1DBTableView1GERAR_ADIANTAMENTO->setCheckBox(1, 0);
    cxGrid1DBTableView1->EndUpdate();
    // Qt does not take ownership of a column's delegate, so the view is also made its parent and
    // deletes it. The column is addressed by Index(), so it must have been added already.
    cxGrid1DBTableView1->setItemDelegateForColumn(cxGrid1DBTableView1DATA->Index(),
                                                  new MascaraData(cxGrid1DBTableView1));
    caixa->addWidget(cxGrid1DBTableView1, 1);

    auto* botoes = new QVBoxLayout;
    B_Adiciona = new TSpeedButton(GroupBox1, QStringLiteral("B_Adiciona"));
    B_Exclui = new TSpeedButton(GroupBox1, QStringLiteral("B_Exclui"));
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Exclui);
    botoes->addStretch(1);
    caixa->addLayout(botoes);
    mainLayout()->addWidget(GroupBox1, 1);

    setPopupMenu(cxGrid1DBTableView1, PopupMenu2);
    Modifica1->setEnabled(false);
    onClick(B_Adiciona, this, [this] { B_AdicionaClick(); });
    onClick(B_Exclui, this, [this] { B_ExcluiClick(); });
    // The menu entries click the buttons instead of calling the handlers, so a disabled button
    // also blocks its menu entry.
    onTriggered(Adiciona1, this, [this] {
        if (B_Adiciona->isEnabled())
            B_Adiciona->click();
    });
    onTriggered(Exclui1, this, [this] {
        if (B_Exclui->isEnabled())
            B_Exclui->click();
    });
}

void TF_CondicaoPagamentoCompraDetalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Condição Pagamento"));
    lblCodigo->setText(tr("Código"));
    lblDescricao->setText(tr("Descrição"));
    lblDesconto->setText(tr("Desconto"));
    lblPercentual->setText(QStringLiteral("%"));
    lblFornecedor->setText(tr("Fornecedor"));
    GroupBox1->setTitle(tr("Parcelas"));
    cxGrid1DBTableView1->BeginUpdate();
    cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO->setCaption(tr("Forma Pagamento"));
    cxGrid1DBTableView1DESCRICAO_FORMA_PAGAMENTO->setCaption(tr("Descrição"));
    cxGrid1DBTableView1PERCENTUAL_PAGAMENTO->setCaption(tr("Percentual"));
    cxGrid1DBTableView1DATA->setCaption(tr("Data"));
    cxGrid1DBTableView1GERAR_ADIANTAMENTO->setCaption(tr("Gerar Adiantamento"));
    cxGrid1DBTableView1->EndUpdate();
    B_Adiciona->setText(tr("Adiciona"));
    B_Adiciona->setToolTip(tr("Inclui Itens Pedido"));
    B_Exclui->setText(tr("Exclui"));
    B_Exclui->setToolTip(tr("Exclui Itens Pedido"));
}

// Key of the current condition, or 0 when there is none because MainTable is missing, closed or
// empty.
double TF_CondicaoPagamentoCompraDetalhe::idCondicao() const {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return 0;
    return MainTable->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))->asFloat();
}

void TF_CondicaoPagamentoCompraDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    // Without update rights the instalments are only shown.
    cxGrid1DBTableView1->setEditing(!NO_Update);
    abreParcelas();
}

// Loads the instalments of the current condition. For a condition just inserted the key is freshly
// drawn, so no stored instalment has it and the grid starts empty.
void TF_CondicaoPagamentoCompraDetalhe::abreParcelas() {
    Q_Parcelas->close();
    Q_Parcelas->paramByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))
        .setAsFloat(idCondicao());
    Q_Parcelas->open();
}

// F3 opens the supplier search just while the supplier code has the focus and its button is
// enabled; every other key goes to the base class. Returning true marks the key as handled.
bool TF_CondicaoPagamentoCompraDetalhe::FormKeyDown(QKeyEvent* e) {
    if (e->key() != Qt::Key_F3 || focusWidget() != DBEdit3 || !b_fornecedor->isEnabled())
        return TF_DetailGrid5::FormKeyDown(e);
    b_fornecedor->click();
    return true;
}

void TF_CondicaoPagamentoCompraDetalhe::FormClose(framework::CloseAction& action) {
    TF_DetailGrid5::FormClose(action);
    // None means the form stays open, so the pending instalments must be kept.
    if (action == framework::CloseAction::None)
        return;
    // Instalments still pending were given up with the condition (the close question answered
    // No): the list of instalments goes back to what is stored.
    if (Q_Parcelas->active() && (editando(Q_Parcelas) || Q_Parcelas->updatesPending()))
        Q_Parcelas->cancelUpdates();
    // A user who may only view changes nothing, and must not be kept in the form.
    if (NO_Update)
        return;
    // With the pending changes dropped above, this judges the stored instalments. A total other
    // than 100 raises an abort and keeps the user in the form; a condition without instalments
    // passes.
    VerificaPercentual();
}

// Tells whether anything would be lost, looking at the condition first and then at its
// instalments.
bool TF_CondicaoPagamentoCompraDetalhe::DadosAlterados() {
    if (TF_DetailGrid5::DadosAlterados())
        return true;
    if (!Q_Parcelas->active())
        return false;
    // Brings what is still being typed into the row, so that it counts as a change. A row in edit
    // is not yet among the pending updates, which is why RegistroAlterado is asked as well.
    if (editando(Q_Parcelas))
        Q_Parcelas->updateRecord();
    return Q_Parcelas->updatesPending() || RegistroAlterado(Q_Parcelas);
}

void TF_CondicaoPagamentoCompraDetalhe::Grava() {
    // The instalment being typed goes with the condition; the whole condition is written only
    // when its instalments add up (the database holds the same rule when it commits).
    if (editando(Q_Parcelas)) {
        // A row without a payment form is one the user added and left blank: it is dropped here,
        // where posting it would send an instalment that points to no form.
        if (Q_Parcelas->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->isNull())
            Q_Parcelas->cancel();
        else
            Q_Parcelas->post();
    }
    // Must come before the base Grava: the abort it raises on a wrong total then stops the save
    // before anything is written.
    VerificaPercentual();
    TF_DetailGrid5::Grava();
    // Reached just when the base save has returned without an exception. After a failure the
    // instalments are still pending, so the user can correct them and save again.
    Q_Parcelas->commitUpdates();
}

void TF_CondicaoPagamentoCompraDetalhe::B_NovoClick() {
    // Moving on to a new condition saves this one (with its instalments, Grava) first; the show
    // handler then opens the new condition's (empty) instalments.
    TF_DetailGrid5::B_NovoClick();
}

void TF_CondicaoPagamentoCompraDetalhe::B_GravaClick() {
    // When just the instalments changed, the condition is still in Browse. Altera puts it into
    // edit, so that the save goes through and takes the instalments along.
    if (!editando(MainTable))
        Altera();
    TF_DetailGrid5::B_GravaClick();
}

// Holds the rule that the instalments add up to 100 percent, for both Grava and FormClose. It
// returns when the rule is met or there are no instalments; otherwise it shows the error and
// raises an abort, which stops the save or the closing.
void TF_CondicaoPagamentoCompraDetalhe::VerificaPercentual() {
    // The row being typed is posted first so that the total includes it as it will be saved; one
    // without a payment form is not posted here.
    if (editando(Q_Parcelas) &&
        !Q_Parcelas->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->isNull())
        Q_Parcelas->post();
    if (!Q_Parcelas->active() || Q_Parcelas->isEmpty() || SomaCemPorCento(Q_Parcelas))
        return;
    // In ten-thousandths 100 percent is 1000000: 50 + 49.99 gives 999900 and the second message,
    // 60 + 50 gives 1100000 and the first.
    ui::error(SomaParcelas(Q_Parcelas) > 100LL * 10000
                  ? tr("Soma do percentual das parcelas ultrapassou 100%")
                  : tr("Soma do percentual das parcelas não atingiu 100%"),
              this);
    // Puts the condition back into edit, so the user can correct the percentages and save again.
    if (MainTable && MainTable->active() && MainTable->state() == DataSetState::Browse &&
        !MainTable->isEmpty())
        Altera();
    data::raiseAbort();
}

bool TF_CondicaoPagamentoCompraDetalhe::SomaCemPorCento(data::Query* parcelas) {
    return SomaParcelas(parcelas) == 100LL * 10000;
}

long long TF_CondicaoPagamentoCompraDetalhe::SomaParcelas(data::Query* parcelas) {
    // As the database keeps them (four decimals) and adds them: exactly, in ten-thousandths, so
    // that 33.33 + 33.33 + 33.34 is 100 and 50 + 49.99 is not.
    const int coluna = parcelas->fieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO"))->index();
    long long soma = 0;
    // 33.33 becomes 333300 and 33.34 becomes 333400, so 333300 + 333300 + 333400 is exactly
    // 1000000. Each row is rounded before it is added, which keeps binary remainders from building
    // up.
    for (int r = 0; r < parcelas->recordCount(); ++r)
        soma += std::llround(data::variantToDouble(parcelas->rowValue(r, coluna)) * 10000);
    return soma;
}

// Looks up the supplier's name by the code typed. A supplier that is found gets its name shown and
// its entity checked; a code that matches no supplier with SITUACAO 'A' is cleared together with
// the name, so the condition does not keep it.
void TF_CondicaoPagamentoCompraDetalhe::DBEdit3Exit() {
    Field* codigo = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    Field* razao = MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    const QVariant nome = BuscaValor(
        QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("CODIGO_FORNECEDOR"), codigo->value(), QStringLiteral("SITUACAO = 'A' "));
    if (!data::isNull(nome)) {
        if (!editando(MainTable))
            Altera();
        razao->setValue(nome);
        // The lookup above tested the supplier's own SITUACAO; this tests its entity. An inactive
        // entity raises an abort with the code still in the field, and MainTableBeforePost repeats
        // the check when the row is posted.
        if (!nome.toString().isEmpty())
            lista_->ValidaFornecedorAtivo(codigo->value());
    } else if (!codigo->isNull()) {
        if (!editando(MainTable))
            Altera();
        razao->clear();
        codigo->clear();
        ui::error(tr("Fornecedor inexistente ou inativo!"), this);
    }
}

void TF_CondicaoPagamentoCompraDetalhe::b_fornecedorClick() {
    if (!framework::F_PesquisaGlobal5)
        throw Erro(QStringLiteral("F_PesquisaGlobal5 não foi criado"));
    // The join leaves out suppliers without an entity, which ValidaFornecedorAtivo would refuse
    // anyway.
    const QVariant codigo = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\" "
                       "FROM KORVA_MAT.FORNECEDOR F "
                       "JOIN KORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
                       "WHERE F.SITUACAO = 'A'"),
        1, QStringLiteral("Razão Social"), framework::pgWordSearch, 3, 1);
    if (data::isNull(codigo))
        return;
    if (!editando(MainTable))
        Altera();
    // Setting the field from code is not leaving the control, so DBEdit3Exit is called directly to
    // fill in the name and check the supplier.
    MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->setValue(codigo);
    DBEdit3Exit();
}

void TF_CondicaoPagamentoCompraDetalhe::B_AdicionaClick() {
    cxGrid1DBTableView1->setFocus();
    try {
        // append runs Q_ParcelasAfterInsert, which draws a key from the database. If that fails,
        // the dataset may already be in Insert, and the half-made row is cancelled before the
        // exception goes on.
        Q_Parcelas->append();
    } catch (...) {
        // A condition that could not be saved gets no instalment.
        if (Q_Parcelas->state() == DataSetState::Insert)
            Q_Parcelas->cancel();
        throw;
    }
    // The payment form is asked for first because it decides TIPO, and with it the advance, and
    // whether a date may be typed.
    cxGrid1DBTableView1->setFocusedColumn(cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO);
}

void TF_CondicaoPagamentoCompraDetalhe::Q_ParcelasAfterInsert() {
    // The condition's key is drawn when it is inserted: its instalments take it at once and are
    // written with it.
    Q_Parcelas->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA_I"))
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_CONDICAO_PAGAMENTO_COMPRA_I")));
    Q_Parcelas->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))
        ->setAsFloat(idCondicao());
    // Starting from 0, a new row adds nothing to the total until its percentage is typed.
    Q_Parcelas->fieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO"))->setAsFloat(0);
}

// An advance (GERAR_ADIANTAMENTO 1) is accepted just with a payment form whose TIPO is VI. TIPO
// comes from the query's join or, once the form is changed, from ValidaFormaPagamento, so it
// describes the row's current form. The abort leaves the row unposted.
void TF_CondicaoPagamentoCompraDetalhe::Q_ParcelasBeforePost() {
    const bool aVista =
        Q_Parcelas->fieldByName(QStringLiteral("TIPO"))->asString() == QLatin1String("VI");
    if (aVista || Q_Parcelas->fieldByName(QStringLiteral("GERAR_ADIANTAMENTO"))->asInteger() != 1)
        return;
    ui::warning(tr("Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de "
                   "Pagamento diferente de à vista"),
                this);
    data::raiseAbort();
}

// Opens DATA for typing when the current row's payment form asks for a date (DATA_FORMA_PAGAMENTO
// 1); with no row, or with the query closed, the field is locked.
void TF_CondicaoPagamentoCompraDetalhe::Q_ParcelasAfterScroll() {
    const bool pedeData =
        Q_Parcelas->active() && !Q_Parcelas->isEmpty() &&
        Q_Parcelas->fieldByName(QStringLiteral("DATA_FORMA_PAGAMENTO"))->asInteger() == 1;
    ajustaColunaData(pedeData);
}

void TF_CondicaoPagamentoCompraDetalhe::ajustaColunaData(bool formaPedeData) {
    // The field, not the column: the rule follows the current instalment's own payment form.
    if (Field* data = Q_Parcelas->findField(QStringLiteral("DATA")))
        data->setReadOnly(!formaPedeData);
    cxGrid1DBTableView1->viewport()->update();
}

// Brings the row into line with a new payment form: it reads the form, copies its description,
// TIPO and date flag into the instalment, and clears the date when the form does not ask for one.
// Without this the joined columns would still describe the previous form, and Q_ParcelasBeforePost
// and the lock on DATA would judge by it.
void TF_CondicaoPagamentoCompraDetalhe::ValidaFormaPagamento(const QVariant& codigo) {
    // The flag is put back when the method ends, also by an exception, so a failed lookup does not
    // switch the validation off for later changes.
    const QScopedValueRollback<bool> proprio(validandoForma_, true);
    data::TempQuery q({
        QStringLiteral("SELECT DESCRICAO, DATA, TIPO"),
        QStringLiteral("  FROM KORVA_MAT.FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO"),
    });
    // A null code still runs the query: comparing with null matches no row, so it takes the same
    // path as an unknown code.
    if (data::isNull(codigo))
        q->paramByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).clear();
    else
        q->paramByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))
            .setAsString(data::variantToText(codigo));
    q->open();
    auto campo = [this](const char* nome) { return Q_Parcelas->fieldByName(QLatin1String(nome)); };
    const bool achou = !q->isEmpty();
    const bool pedeData = achou && q->fieldByName(QStringLiteral("DATA"))->asInteger() == 1;
    if (achou) {
        campo("DESCRICAO_FORMA_PAGAMENTO")
            ->setValue(q->fieldByName(QStringLiteral("DESCRICAO"))->value());
        campo("TIPO")->setValue(q->fieldByName(QStringLiteral("TIPO"))->value());
        campo("CODIGO_FORMA_PAGAMENTO")->setValue(codigo);
        campo("DATA_FORMA_PAGAMENTO")->setValue(q->fieldByName(QStringLiteral("DATA"))->value());
    } else {
        // What described the previous form no longer holds.
        campo("DESCRICAO_FORMA_PAGAMENTO")->clear();
        campo("TIPO")->clear();
        campo("DATA_FORMA_PAGAMENTO")->clear();
    }
    // A date typed for the previous form must not stay on the instalment. DATA may be locked at
    // this point, so it is unlocked to be cleared, and the call below sets the lock the new form
    // needs.
    if (!pedeData) {
        ajustaColunaData(true);
        campo("DATA")->clear();
    }
    ajustaColunaData(pedeData);
    // The warning comes last, when the row's fields and the lock on DATA already agree with each
    // other.
    if (!achou)
        ui::warning(tr("Atenção! Forma de Pagamento não cadatrada!"), this);
}

void TF_CondicaoPagamentoCompraDetalhe::FormaPagamentoButtonClick() {
    if (!framework::F_PesquisaGlobal5)
        throw Erro(QStringLiteral("F_PesquisaGlobal5 não foi criado"));
    // The button can be clicked on a row that is just being viewed, so the row is put into edit to
    // receive the code; without rows there is nothing to fill.
    if (!editando(Q_Parcelas)) {
        if (Q_Parcelas->isEmpty())
            return;
        Q_Parcelas->edit();
    }
    const QVariant codigo = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_FORMA_PAGAMENTO \"Código\", DESCRICAO \"Descrição\" "
                       "FROM KORVA_MAT.FORMA_PAGAMENTO"),
        1, QStringLiteral("Código"), framework::pgWordSearch, 3, 2);
    // The state is asked again because the row may have left edit while the search window was
    // open. Setting the code then runs onValidate, which fills in the rest of the row.
    if (data::isNull(codigo) || !editando(Q_Parcelas))
        return;
    // A cell editor still open follows the field (the view refreshes it), so it writes the
    // chosen code back when it closes.
    Q_Parcelas->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->setValue(codigo);
}

// Removes the current instalment after asking; the row leaves the grid now and the table at the
// next save.
void TF_CondicaoPagamentoCompraDetalhe::B_ExcluiClick() {
    if (!Q_Parcelas->active() || Q_Parcelas->isEmpty())
        return;
    if (ui::message(ui::MessageKind::Confirmation, perguntaExcluir(), ui::Yes | ui::No, ui::Yes,
                    this) != ui::Yes)
        return;
    // Deleted with the condition's next save, with the rest of its instalments.
    Q_Parcelas->deleteRecord();
    // Puts the condition into edit so that the removal is saved with it. That save checks the
    // total again: removing one of two 50 percent instalments leaves 50, and Grava refuses until
    // the rest adds up to 100; removing the last one passes.
    if (!editando(MainTable) && MainTable && MainTable->active() && !MainTable->isEmpty())
        Altera();
}

} // namespace compras::finance
