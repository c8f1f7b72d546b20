/*
 * Drives the purchase-request window: it builds a statement from the company and status boxes,
 * shows the result in a read-only grid coloured by state, and hands inserting, changing and
 * deleting to a detail form that works on the same query. FormCreate has to run before the record
 * buttons, because it creates that detail form. FormShow then reads the configuration, which
 * decides between two statement texts and whether the closing controls are visible. From there,
 * running the query means filling its parameters from the boxes and reopening it. A small legend
 * dialog at the end reuses the grid's colour rules.
 */
#include "U_Solicitacao_Compra2_Novo.h"

#include "SolicitacaoRegras.h"
#include "U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace compras::requests {

using data::Query;
using data::TempQuery;
using framework::onClick;
using framework::onTriggered;
using framework::TMenuItem;
using framework::TSpeedButton;

namespace {

// The columns every request statement reads: the view's (the table's columns and the names of
// material, family, group, units, commitment, service order, and the order that bought it).
const QString kSelect = QStringLiteral("SELECT /*PRG# 2073*/ V.*");
// The alias V is part of the contract: the company test, the status conditions, the sort and the
// single-request lookup in ConsultaSolicitacao all qualify their columns with it.
const QString kFrom = QStringLiteral("  FROM KORVA_MAT.V_SOLICITACAO_COMPRA_ABERTO V");
const QString kEmpresa =
    QStringLiteral(" WHERE (:codigo_empresa = 0 OR V.CODIGO_EMPRESA = :codigo_empresa)");

// The statuses, one OR-ed condition per box. The database stores a request without process with
// NUMERO_PROCESSO null (0 is turned into null), and a request is bought exactly when an order item
// names it (ORDEM_COMPRA > 0 exactly when ID_ITEM_COMPRA is set): the conditions are written on the
// table's own columns so that each can be read through an index.
QStringList situacoesSemBaixa() {
    // The first line opens the group's parenthesis and the last one closes it, so a condition
    // added at either end must take that bracket over. With every box off all parameters are 'N'
    // and no row comes back. A request with APROVADO 'N' and a process number satisfies both
    // nao_aprovada and em_compra, but the OR still returns it once.
    return {
        QStringLiteral("   AND (   (:aguardando = 'S' AND V.APROVADO = 'P' AND V.DATA_APROVACAO IS "
                       "NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:aprovada = 'S' AND V.APROVADO = 'S' AND V.NUMERO_PROCESSO IS "
                       "NULL AND V.DATA_APROVACAO IS NOT NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:nao_aprovada = 'S' AND V.APROVADO = 'N' AND V.DATA_BAIXA IS "
                       "NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:em_compra = 'S' AND V.NUMERO_PROCESSO IS NOT NULL AND "
                       "V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:comprada = 'S' AND V.ORDEM_COMPRA > 0))"),
    };
}

// With the closing feature on, a closed request is only "Baixadas".
QStringList situacoesComBaixa() {
    // Each of the first five conditions demands DATA_BAIXA null and the sixth demands it set. A
    // request with ORDEM_COMPRA 15 and a closing date is therefore listed by "Baixadas" and not by
    // "Compradas". The parameter baixada exists in this text alone, which is why defineParametros
    // looks it up before setting it.
    return {
        QStringLiteral("   AND (   (:aguardando = 'S' AND V.APROVADO = 'P' AND V.DATA_BAIXA IS "
                       "NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:aprovada = 'S' AND V.APROVADO = 'S' AND V.NUMERO_PROCESSO IS "
                       "NULL AND V.DATA_BAIXA IS NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:nao_aprovada = 'S' AND V.APROVADO = 'N' AND V.DATA_BAIXA IS "
                       "NULL AND V.ID_ITEM_COMPRA IS NULL)"),
        QStringLiteral("        OR (:em_compra = 'S' AND V.NUMERO_PROCESSO IS NOT NULL AND "
                       "V.ID_ITEM_COMPRA IS NULL AND V.DATA_BAIXA IS NULL)"),
        QStringLiteral(
            "        OR (:comprada = 'S' AND V.ORDEM_COMPRA > 0 AND V.DATA_BAIXA IS NULL)"),
        QStringLiteral("        OR (:baixada = 'S' AND V.DATA_BAIXA IS NOT NULL))"),
    };
}

// Joins the fixed head, one of the two status lists and the sort. The status list must arrive with
// its parentheses balanced, as the text goes straight on to the filter mark and ORDER BY.
QStringList instrucao(const QStringList& situacoes) {
    QStringList linhas{kSelect, kFrom, kEmpresa};
    linhas << situacoes;
    // No sort marker of its own: the framework's filter and title sort wrap the whole statement
    // and put theirs outside it (a marker inside would be cut through).
    linhas << QStringLiteral("/*FILTRO*/")
           << QStringLiteral(" ORDER BY V.ANO_SOLICITACAO, V.NUMERO_SOLICITACAO");
    return linhas;
}

// The statements compare each status parameter with the literal 'S', so a box travels as a letter
// and not as a boolean.
QString sn(bool marcado) {
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

// The order of the steps matters: the grid is attached to the data source made in montaDados, the
// menu is attached to the grid, and retranslateUi writes to the widgets of all of them. The
// configuration has not been read at this point, so texts depending on it start with their default
// and are corrected in FormShow.
TF_Solicitacao_Compra2_Novo::TF_Solicitacao_Compra2_Novo(QWidget* parent)
    : TF_EntryGrid2(parent, QStringLiteral("F_Solicitacao_Compra2_Novo")) {
    montaDados();
    montaTela();
    montaGrade();
    montaMenu();
    resize(1000, 560);
    retranslateUi();
}

// The detail form works on this window's query, so it is destroyed first, while the query still
// exists, instead of being left to the later destruction of the window's children.
TF_Solicitacao_Compra2_Novo::~TF_Solicitacao_Compra2_Novo() {
    delete F_Detalhe_Solicitacao_Compra2_Novo;
    Q_Solicitacao_Compra->close();
}

// Creates the queries, the write statements and the event hooks without opening anything. The
// request list starts with the text that knows no closing; FormShow swaps it once the
// configuration is known.
void TF_Solicitacao_Compra2_Novo::montaDados() {
    Q_Solicitacao_Compra = new Query(this, QStringLiteral("Q_Solicitacao_Compra"));
    Q_Solicitacao_Compra->setSql(instrucao(situacoesSemBaixa()));
    Q_Solicitacao_Compra->setCachedUpdates(true);
    // Serves as a holder for the second statement text, which FormShow copies into
    // Q_Solicitacao_Compra when the closing feature is on.
    Q_Bkp_Solicitacao_Compra = new Query(this, QStringLiteral("Q_Bkp_Solicitacao_Compra"));
    Q_Bkp_Solicitacao_Compra->setSql(instrucao(situacoesComBaixa()));

    // The list reads a view with joined names, so changes are written to the underlying table by
    // these statements. The OLD_ parameters find the row by the key it was read with. The update
    // leaves approval date, authorizer and process columns out of its SET list, so editing a
    // request does not touch them, while APROVADO is written back and has to be current (see
    // atualizaAprovacaoSolicitacaoCompra).
    Upd_Solicitacao_Compra = new data::UpdateSql(this, QStringLiteral("Upd_Solicitacao_Compra"));
    // Both cost-object columns take the budget cost object.
    Upd_Solicitacao_Compra->modifySql = {
        QStringLiteral("UPDATE KORVA_MAT.SOLICITACAO_COMPRA"),
        QStringLiteral("   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, FORMA = :FORMA,"),
        QStringLiteral("       DATA = :DATA, CODIGO_MATERIAL = :CODIGO_MATERIAL, QUANTIDADE = "
                       ":QUANTIDADE,"),
        QStringLiteral("       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, PREVISAO_ENTREGA = "
                       ":PREVISAO_ENTREGA,"),
        QStringLiteral(
            "       MARCA = :MARCA, OBSERVACAO = :OBSERVACAO, USO_INTERNO = :USO_INTERNO,"),
        QStringLiteral("       CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, CODIGO_ALMOXARIFADO = "
                       ":CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       CODIGO_OBJETO_CUSTO_ORCAMENTO = :CODIGO_OBJETO_CUSTO_ORCAMENTO,"),
        QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO_ORCAMENTO,"),
        QStringLiteral("       CODIGO_EMPENHO = :CODIGO_EMPENHO, SEQUENCIAL_ORDEM_SERVICO = "
                       ":SEQUENCIAL_ORDEM_SERVICO,"),
        QStringLiteral("       PRIORIDADE = :PRIORIDADE, APROVADO = :APROVADO, CODIGO_USUARIO = "
                       ":CODIGO_USUARIO"),
        QStringLiteral(" WHERE ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO"),
        QStringLiteral("   AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO"),
    };
    // Columns and values are matched by position, 26 on each side. In the value list
    // CODIGO_OBJETO_CUSTO_ORCAMENTO stands twice in a row, once for each cost-object column; a
    // column added to one list needs its value at the same place in the other.
    Upd_Solicitacao_Compra->insertSql = {
        QStringLiteral("INSERT INTO KORVA_MAT.SOLICITACAO_COMPRA"),
        QStringLiteral(
            "  (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, TIPO, FORMA, DATA,"),
        QStringLiteral(
            "   CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, PREVISAO_ENTREGA, MARCA,"),
        QStringLiteral("   OBSERVACAO, USO_INTERNO, CODIGO_FUNCIONARIO, CODIGO_ALMOXARIFADO,"),
        QStringLiteral("   CODIGO_OBJETO_CUSTO_ORCAMENTO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,"),
        QStringLiteral(
            "   SEQUENCIAL_ORDEM_SERVICO, PRIORIDADE, APROVADO, DATA_APROVACAO, AUTORIZANTE,"),
        QStringLiteral("   ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_USUARIO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ANO_SOLICITACAO, :NUMERO_SOLICITACAO, :CODIGO_EMPRESA, :TIPO, :FORMA, "
                       ":DATA,"),
        QStringLiteral(
            "   :CODIGO_MATERIAL, :QUANTIDADE, :CODIGO_UNIDADE_MEDIDA, :PREVISAO_ENTREGA, "
            ":MARCA,"),
        QStringLiteral("   :OBSERVACAO, :USO_INTERNO, :CODIGO_FUNCIONARIO, :CODIGO_ALMOXARIFADO,"),
        QStringLiteral("   :CODIGO_OBJETO_CUSTO_ORCAMENTO, :CODIGO_OBJETO_CUSTO_ORCAMENTO, "
                       ":CODIGO_EMPENHO,"),
        QStringLiteral("   :SEQUENCIAL_ORDEM_SERVICO, :PRIORIDADE, :APROVADO, :DATA_APROVACAO, "
                       ":AUTORIZANTE,"),
        QStringLiteral("   :ANO_PROCESSO, :NUMERO_PROCESSO, :CODIGO_USUARIO)"),
    };
    // The attachments go with the request (the database's cascade).
    Upd_Solicitacao_Compra->deleteSql = {
        QStringLiteral("DELETE FROM KORVA_MAT.SOLICITACAO_COMPRA"),
        QStringLiteral(" WHERE ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO"),
        QStringLiteral("   AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO"),
    };
    Q_Solicitacao_Compra->setUpdateObject(Upd_Solicitacao_Compra);
    DS_Solicitacao_Compra = new data::DataSource(this, QStringLiteral("DS_Solicitacao_Compra"));
    DS_Solicitacao_Compra->setDataSet(Q_Solicitacao_Compra);

    // The list shows the day of a request; the record keeps its time.
    Q_Solicitacao_Compra->addField(QStringLiteral("DATA"))
        ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Two decimals are shown even for whole quantities, and thousands are grouped. This changes
    // the display and not the stored number.
    Q_Solicitacao_Compra->addField(QStringLiteral("QUANTIDADE"))
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    Q_Solicitacao_Compra->afterInsert = [this](Query&) { Q_Solicitacao_CompraAfterInsert(); };
    Q_Solicitacao_Compra->beforePost = [this](Query&) { Q_Solicitacao_CompraBeforePost(); };
    Q_Solicitacao_Compra->afterScroll = [this](Query&) { Q_Solicitacao_CompraAfterScroll(); };
    // Opening refreshes the closing button just as moving to another row does. The handler may run
    // on an empty result, because atualizaBotaoBaixar tests for that before reading a field.
    Q_Solicitacao_Compra->afterOpen = [this](Query&) { Q_Solicitacao_CompraAfterScroll(); };

    Q_Parametros = new Query(this, QStringLiteral("Q_Parametros"));
    // The COALESCE calls turn a setting that was never filled in into 0, so parametro reads it as
    // switched off.
    Q_Parametros->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(UTILIZA_BAIXA_SOLICIT_COMPRA, 0) "
                       "UTILIZA_BAIXA_SOLICIT_COMPRA,"),
        QStringLiteral("       COALESCE(PLANO_CONTAS_UNIFICADO, 0) PLANO_CONTAS_UNIFICADO,"),
        QStringLiteral("       COALESCE(UTILIZA_GRUPO_CONTAS, 0) UTILIZA_GRUPO_CONTAS"),
        QStringLiteral("  FROM KORVA.CONFIG_KORVA"),
    });

    Q_Empresa = new Query(this, QStringLiteral("Q_Empresa"));
    // The first branch adds the row with code 0 that stands for all companies; its caption is
    // bound so that it can be translated, and the CAST gives the bound value a definite type for
    // the UNION. The second branch lists just the companies found in EMPRESAS_PERMITIDAS, with a
    // two-digit code before the name: company 7 reads "(07) " followed by its name.
    Q_Empresa->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ 0 CODIGO_EMPRESA, CAST(:todos AS VARCHAR(120)) "
                       "RAZAO_SOCIAL"),
        QStringLiteral("  FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
        QStringLiteral("       '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL"),
        QStringLiteral("  FROM KORVA_FIS.EMPRESA E"),
        QStringLiteral(
            " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS)"),
        QStringLiteral(" ORDER BY 2"),
    });
}

// Builds the upper panel in three rows: company and run button, status boxes, closing controls.
// The widgets are created without captions, which retranslateUi supplies, so that a change of
// language needs no rebuilding.
void TF_Solicitacao_Compra2_Novo::montaTela() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grade = new QGridLayout(Panel1);
    grade->setContentsMargins(6, 4, 6, 4);
    auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(Panel1);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    lblEmpresa = rotulo("lblEmpresa");
    DBLookupComboBox1 = new QComboBox(Panel1);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    lblEmpresa->setBuddy(DBLookupComboBox1);
    auto caixa = [this](const char* nome) {
        auto* c = new QCheckBox(Panel1);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    CheckBox1 = caixa("CheckBox1");
    CheckBox2 = caixa("CheckBox2");
    CheckBox3 = caixa("CheckBox3");
    CheckBox4 = caixa("CheckBox4");
    CheckBox5 = caixa("CheckBox5");
    CheckBox6 = caixa("CheckBox6");
    b_executa = new TSpeedButton(Panel1, QStringLiteral("b_executa"));
    b_legenda = new TSpeedButton(Panel1, QStringLiteral("b_legenda"));

    Bevel_Baixa = new QFrame(Panel1);
    Bevel_Baixa->setObjectName(QStringLiteral("Bevel_Baixa"));
    Bevel_Baixa->setFrameShape(QFrame::HLine);
    Bevel_Baixa->setFrameShadow(QFrame::Sunken);
    lblTipo = rotulo("lblTipo");
    Combo_Tipo = new QComboBox(Panel1);
    Combo_Tipo->setObjectName(QStringLiteral("Combo_Tipo"));
    // The two empty entries reserve positions 0 and 1. retranslateUi fills them with setItemText,
    // which has no effect on an index that does not exist.
    Combo_Tipo->addItems({QString(), QString()});
    lblSolicitacoes = rotulo("lblSolicitacoes");
    Edit_Solicitacao = new QLineEdit(Panel1);
    Edit_Solicitacao->setObjectName(QStringLiteral("Edit_Solicitacao"));
    lblSolicitacoes->setBuddy(Edit_Solicitacao);
    b_baixar = new TSpeedButton(Panel1, QStringLiteral("b_baixar"));
    b_baixar->setMinimumWidth(110);
    Bevel_Limpar = new QFrame(Panel1);
    Bevel_Limpar->setObjectName(QStringLiteral("Bevel_Limpar"));
    Bevel_Limpar->setFrameShape(QFrame::VLine);
    Bevel_Limpar->setFrameShadow(QFrame::Sunken);
    b_LimparSolicitacoes = new TSpeedButton(Panel1, QStringLiteral("b_LimparSolicitacoes"));

    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(lblEmpresa);
    linha1->addWidget(DBLookupComboBox1);
    linha1->addSpacing(12);
    linha1->addWidget(b_executa);
    linha1->addWidget(b_legenda);
    linha1->addStretch(1);
    auto* linha2 = new QHBoxLayout;
    for (QCheckBox* c : situacoes())
        linha2->addWidget(c);
    linha2->addStretch(1);
    auto* linha3 = new QHBoxLayout;
    linha3->addWidget(lblTipo);
    linha3->addWidget(Combo_Tipo);
    linha3->addSpacing(8);
    linha3->addWidget(lblSolicitacoes);
    linha3->addWidget(Edit_Solicitacao, 1);
    linha3->addWidget(b_baixar);
    linha3->addWidget(Bevel_Limpar);
    linha3->addWidget(b_LimparSolicitacoes);
    grade->addLayout(linha1, 0, 0);
    grade->addLayout(linha2, 1, 0);
    grade->addWidget(Bevel_Baixa, 2, 0);
    grade->addLayout(linha3, 3, 0);
    mainLayout()->addWidget(Panel1);

    // The activated signal comes from a choice made by the user and not from setCurrentIndex.
    // Filling the box in carregaEmpresas or moving it in selecionaEmpresa therefore does not run
    // the query.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            data::guard([this](int) { DBLookupComboBox1CloseUp(); }));
    onClick(b_executa, this, [this] { b_executaClick(); });
    onClick(b_legenda, this, [this] { b_legendaClick(); });
    onClick(b_baixar, this, [this] { b_baixarClick(); });
    onClick(b_LimparSolicitacoes, this, [this] { b_LimparSolicitacoesClick(); });
}

void TF_Solicitacao_Compra2_Novo::montaGrade() {
    DBGrid1 = new data::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Solicitacao_Compra);
    // Cells are not edited in place; a double click goes through the change button to the detail
    // form.
    DBGrid1->setReadOnlyGrid(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The model asks this hook for the look of each cell, so the colour is worked out from the
    // row's values at the time of drawing and nothing has to be refreshed when a request changes
    // state.
    DBGrid1->datasetModel()->styleHook = [this](int row, int column, int role) {
        return estiloLinha(row, column, role);
    };
    mainLayout()->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) { DBGrid1DblClick(); }));
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int coluna) { OnCliqueTitulo(DBGrid1, coluna); }));
}

// The window menu and the grid's own menu each get a run item with F9. Both click the run button,
// so there is a single path to the query.
void TF_Solicitacao_Compra2_Novo::montaMenu() {
    ExecutarConsulta1 =
        new TMenuItem(PopupMenu1, QStringLiteral("ExecutarConsulta1"), QKeySequence(Qt::Key_F9));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    ExecutarConsulta2 =
        new TMenuItem(PopupMenu2, QStringLiteral("ExecutarConsulta2"), QKeySequence(Qt::Key_F9));
    setPopupMenu(DBGrid1, PopupMenu2);
    onTriggered(ExecutarConsulta1, this, [this] { b_executa->click(); });
    onTriggered(ExecutarConsulta2, this, [this] { b_executa->click(); });
    // The listing of the grid is offered from the toolbar.
    B_Print->setEnabled(true);
}

// Besides translating, this rebuilds the grid's column list, so field names, widths and order of
// the columns are decided here. The base class goes first, and the closing button is done through
// atualizaBotaoBaixar because its caption depends on the current row.
void TF_Solicitacao_Compra2_Novo::retranslateUi() {
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Solicitação de Compra"));
    lblEmpresa->setText(tr("Empresa"));
    CheckBox1->setText(tr("Aguardando Aprovação"));
    CheckBox2->setText(tr("Aprovadas"));
    CheckBox3->setText(tr("Não Aprovadas"));
    CheckBox4->setText(tr("Em Compra"));
    CheckBox5->setText(tr("Compradas"));
    CheckBox6->setText(tr("Baixadas"));
    b_executa->setText(tr("Executar"));
    b_executa->setToolTip(tr("Executar consulta F9"));
    b_legenda->setText(tr("&Legenda"));
    lblTipo->setText(tr("Tipo"));
    Combo_Tipo->setItemText(0, tr("Baixar"));
    Combo_Tipo->setItemText(1, tr("Cancelar"));
    lblSolicitacoes->setText(tr("Solicitação(ões)"));
    b_LimparSolicitacoes->setText(tr("Limpar Solicitação(ões)"));
    ExecutarConsulta1->setText(tr("Executar Consulta"));
    ExecutarConsulta2->setText(tr("Executar Consulta"));
    DBGrid1->setToolTip(tr("Clique no registro e utilize Ctrl + A para seleção das solicitações"));
    DBGrid1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60},
        {QStringLiteral("TIPO"), tr("Tipo"), 35},
        {QStringLiteral("DATA"), tr("Data"), 85},
        {QStringLiteral("ID_SOLICITACAO_COMPRA"), tr("Chave"), 55},
        {QStringLiteral("ANO_SOLICITACAO"), tr("Ano"), 40},
        {QStringLiteral("NUMERO_SOLICITACAO"), tr("Nº Solicitação"), 85},
        {QStringLiteral("CODIGO_MATERIAL"), tr("Código"), 60},
        {QStringLiteral("MATERIAL"), tr("Material"), 230},
        {QStringLiteral("QUANTIDADE"), tr("Quantidade"), 75},
        {QStringLiteral("UNIDADE_MEDIDA"), tr("Und."), 70},
        {QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"), tr("Obj. de Custo"), 85},
        {QStringLiteral("CODIGO_EMPENHO"), tituloEmpenho(), 85},
        {QStringLiteral("FAMILIA"), tr("Família"), 140},
        {QStringLiteral("GRUPO"), tr("Grupo"), 140},
        {QStringLiteral("DATA_APROVACAO"), tr("Data Aprovação"), 85},
        {QStringLiteral("AUTORIZANTE"), tr("Usuário Aprovação"), 100},
    });
    atualizaBotaoBaixar();
    // Only the all-companies entry has a translatable caption; the others are names read from the
    // database. Testing the stored code for 0 keeps a real company in first place from being
    // renamed, and the count test covers the call from the constructor, when the box is still
    // empty.
    if (DBLookupComboBox1->count() > 0 && DBLookupComboBox1->itemData(0).toDouble() == 0)
        DBLookupComboBox1->setItemText(0, tr("<Todos>"));
}

// Until Q_Parametros is open, parametro gives 0 and the title is "Empenho". FormShow asks again
// after reading the configuration.
QString TF_Solicitacao_Compra2_Novo::tituloEmpenho() const {
    return parametro("PLANO_CONTAS_UNIFICADO") == 1 ? tr("Conta Contábil") : tr("Empenho");
}

// The boxes come in the same order as the status conditions and as the legend's texts; montaTela
// lays them out in this order.
QList<QCheckBox*> TF_Solicitacao_Compra2_Novo::situacoes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
}

// The framework's MainTable and Grid are pointed at this window's query and grid, and the detail
// form is created for the record buttons to use. The initial boxes are 1, 2 and 4, so the first
// parameters are 'S' for aguardando, aprovada and em_compra and 'N' for the rest.
void TF_Solicitacao_Compra2_Novo::FormCreate() {
    TF_EntryGrid2::FormCreate();
    Q_Solicitacao_Compra->paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    MainTable = Q_Solicitacao_Compra;
    Grid = DBGrid1;
    F_Detalhe_Solicitacao_Compra2_Novo =
        framework::CriaForm<TF_Detalhe_Solicitacao_Compra2_Novo>(this, this);
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    CheckBox4->setChecked(true);
}

// Gives 0 when the configuration is not open or has no row, so callers may ask at any time,
// including during construction, and get the feature as switched off.
int TF_Solicitacao_Compra2_Novo::parametro(const char* coluna) const {
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return 0;
    return int(Q_Parametros->fieldByName(QLatin1String(coluna))->asInteger());
}

// Just the value 1 turns the feature on. The answer governs the statement text, the visible
// controls and the row colours, so these must all be derived from this method to stay in step.
bool TF_Solicitacao_Compra2_Novo::baixaLigada() const {
    return parametro("UTILIZA_BAIXA_SOLICIT_COMPRA") == 1;
}

// The steps depend on each other: the configuration is reopened first because baixaLigada reads
// it, and the statement is swapped before the parameters are set because baixada exists in the new
// text only. The company box is filled before an entry is selected in it, since filling clears it.
// Last, the column list is copied, the CODIGO_EMPENHO title replaced and the whole list given back
// to the grid.
void TF_Solicitacao_Compra2_Novo::FormShow() {
    Combo_Tipo->setCurrentIndex(0);
    Q_Parametros->close();
    Q_Parametros->open();
    ajustaPainelBaixa();
    if (baixaLigada())
        Q_Solicitacao_Compra->setSql(Q_Bkp_Solicitacao_Compra->sql());
    Q_Solicitacao_Compra->paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    defineParametros();
    TF_EntryGrid2::FormShow();
    carregaEmpresas();
    selecionaEmpresa(EmpresaAtual());
    // The account column is titled after the chart of accounts in use.
    QList<data::GridColumn> colunas = DBGrid1->datasetModel()->columns();
    for (data::GridColumn& c : colunas)
        if (c.fieldName == QLatin1String("CODIGO_EMPENHO"))
            c.caption = tituloEmpenho();
    DBGrid1->setColumns(colunas);
}

// Shows or hides everything that belongs to closing as one group. The panel's fixed height goes
// with it, 100 with the closing row and 60 without, so a control added to that row must be listed
// here too.
void TF_Solicitacao_Compra2_Novo::ajustaPainelBaixa() {
    const bool baixa = baixaLigada();
    for (QWidget* w : std::initializer_list<QWidget*>{b_baixar, b_LimparSolicitacoes, lblTipo,
                                                      Combo_Tipo, lblSolicitacoes, Edit_Solicitacao,
                                                      CheckBox6, Bevel_Limpar, Bevel_Baixa})
        w->setVisible(baixa);
    Panel1->setFixedHeight(baixa ? 100 : 60);
}

void TF_Solicitacao_Compra2_Novo::defineParametros() {
    Query& q = *Q_Solicitacao_Compra;
    q.paramByName(QStringLiteral("aguardando")).setAsString(sn(CheckBox1->isChecked()));
    q.paramByName(QStringLiteral("aprovada")).setAsString(sn(CheckBox2->isChecked()));
    q.paramByName(QStringLiteral("nao_aprovada")).setAsString(sn(CheckBox3->isChecked()));
    q.paramByName(QStringLiteral("em_compra")).setAsString(sn(CheckBox4->isChecked()));
    q.paramByName(QStringLiteral("comprada")).setAsString(sn(CheckBox5->isChecked()));
    // The lookup gives a null pointer when the current text has no such parameter, and the value
    // is then skipped. The other five exist in both texts and are set directly.
    if (data::Param* baixada = q.params().find(QStringLiteral("baixada")))
        baixada->setAsString(sn(baixaLigada() && CheckBox6->isChecked()));
}

// Refills the box from the query, reading by row number. The codes are stored as double, and
// selecionaEmpresa searches with a double as well: company 7 is kept as 7.0 and found as 7.0.
// Changing the type on one side alone could make the search fail.
void TF_Solicitacao_Compra2_Novo::carregaEmpresas() {
    Q_Empresa->close();
    Q_Empresa->paramByName(QStringLiteral("todos")).setAsString(tr("<Todos>"));
    Q_Empresa->open();
    DBLookupComboBox1->clear();
    const int codigo = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->index();
    const int nome = Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->index();
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->rowValue(r, nome).toString(),
                                   Q_Empresa->rowValue(r, codigo).toDouble());
}

// A company that is not in the box, for instance one outside the permitted list, leaves the
// present choice as it is.
void TF_Solicitacao_Compra2_Novo::selecionaEmpresa(const QVariant& codigo) {
    const int i = DBLookupComboBox1->findData(data::variantToDouble(codigo));
    if (i >= 0)
        DBLookupComboBox1->setCurrentIndex(i);
}

// An empty box has no current data, which becomes 0, the code for all companies.
double TF_Solicitacao_Compra2_Novo::empresaEscolhida() const {
    const QVariant v = DBLookupComboBox1->currentData();
    return v.isValid() ? v.toDouble() : 0;
}

// Closes the query, takes company and boxes afresh and reopens it, so changes to the boxes have no
// effect on the list until this runs.
void TF_Solicitacao_Compra2_Novo::b_executaClick() {
    Q_Solicitacao_Compra->close();
    Q_Solicitacao_Compra->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(empresaEscolhida());
    defineParametros();
    // The closing row needs more room, so a window narrower than 800 is widened: 700 becomes 800,
    // while 1000 stays 1000. The height is kept.
    if (baixaLigada())
        resize(qMax(width(), 800), height());
    Q_Solicitacao_Compra->open();
}

void TF_Solicitacao_Compra2_Novo::DBLookupComboBox1CloseUp() {
    b_executaClick();
}

void TF_Solicitacao_Compra2_Novo::b_legendaClick() {
    std::unique_ptr<TF_Solicitacao_Compra2_Novo_Legenda> legenda(
        framework::CriaForm<TF_Solicitacao_Compra2_Novo_Legenda>(this));
    legenda->exec();
}

// A filter can bring up requests of another company than the one selected, so the box follows the
// company of the current row. Moving it from code does not trigger another query.
void TF_Solicitacao_Compra2_Novo::B_FiltroClick() {
    TF_EntryGrid2::B_FiltroClick();
    if (Q_Solicitacao_Compra->active() && !Q_Solicitacao_Compra->isEmpty())
        selecionaEmpresa(
            Q_Solicitacao_Compra->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
}

// The mode is noted in situacao before the detail form takes over: "N" for a new request here, "A"
// in B_AlteraClick and ConsultaSolicitacao.
void TF_Solicitacao_Compra2_Novo::B_NovoClick() {
    situacao = QStringLiteral("N");
    F_Detalhe_Solicitacao_Compra2_Novo->NovoRegistro(Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    if (!Q_Solicitacao_Compra->active() || Q_Solicitacao_Compra->isEmpty())
        return;
    situacao = QStringLiteral("A");
    F_Detalhe_Solicitacao_Compra2_Novo->AlteraRegistro(Q_Solicitacao_Compra);
}

// verificaExclusao comes after the test for an empty list, so it has a current request to look at,
// and before ExcluiRegistro, so it runs before anything is deleted.
void TF_Solicitacao_Compra2_Novo::B_ExcluiClick() {
    TF_EntryGrid2::B_ExcluiClick();
    if (!Q_Solicitacao_Compra->active() || Q_Solicitacao_Compra->isEmpty())
        return;
    verificaExclusao();
    F_Detalhe_Solicitacao_Compra2_Novo->ExcluiRegistro(Q_Solicitacao_Compra);
}

void TF_Solicitacao_Compra2_Novo::DBGrid1DblClick() {
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterInsert() {
    Query& q = *Q_Solicitacao_Compra;
    TempQuery f({
        QStringLiteral("SELECT /*PRG# 2073*/ CODIGO_FUNCIONARIO, CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  FROM KORVA_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(USER)"),
    });
    f->open();
    if (f->isEmpty()) {
        q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"))->clear();
        q.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->setAsInteger(0);
    } else {
        q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"))
            ->setValue(f->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->value());
        q.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))
            ->setValue(f->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->value());
    }
    const double escolhida = empresaEscolhida();
    if (escolhida != 0)
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsFloat(escolhida);
    else
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setValue(EmpresaAtual());
    q.fieldByName(QStringLiteral("PRIORIDADE"))->setAsInteger(0);
}

void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraAfterScroll() {
    atualizaBotaoBaixar();
}

// The same button closes or reopens, and its caption follows DATA_BAIXA of the current row. A
// closed query or an empty list gives "Baixar"; the test must come before the field is read.
void TF_Solicitacao_Compra2_Novo::atualizaBotaoBaixar() {
    const bool baixada = Q_Solicitacao_Compra->active() && !Q_Solicitacao_Compra->isEmpty() &&
                         !Q_Solicitacao_Compra->fieldByName(QStringLiteral("DATA_BAIXA"))->isNull();
    b_baixar->setText(baixada ? tr("&Cancelar baixa") : tr("&Baixar"));
}

// Ctrl+A in the grid does not select all rows: it adds the current request's number to the list in
// Edit_Solicitacao. Combinations with Alt are left out, as AltGr can arrive as Ctrl+Alt. When
// another control has the focus the key goes to the base class. In an empty grid nothing is added,
// but the key still counts as handled.
bool TF_Solicitacao_Compra2_Novo::FormKeyDown(QKeyEvent* e) {
    const bool ctrlA = e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier) &&
                       !(e->modifiers() & Qt::AltModifier);
    if (!ctrlA || !DBGrid1->hasFocus())
        return TF_EntryGrid2::FormKeyDown(e);
    if (Q_Solicitacao_Compra->active() && !Q_Solicitacao_Compra->isEmpty())
        Edit_Solicitacao->setText(AcrescentaNumero(
            Edit_Solicitacao->text(),
            Q_Solicitacao_Compra->fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))->asString()));
    return true;
}

void TF_Solicitacao_Compra2_Novo::b_LimparSolicitacoesClick() {
    Edit_Solicitacao->clear();
}

// Answers for the text colour and nothing else; an empty QVariant leaves the grid's default in
// place. The column is ignored because the whole row shares one colour.
QVariant TF_Solicitacao_Compra2_Novo::estiloLinha(int row, int column, int role) const {
    Q_UNUSED(column);
    if (role != Qt::ForegroundRole)
        return QVariant();
    // The selection draws itself (white on the highlight) while the grid has the focus.
    if (DBGrid1->hasFocus() && DBGrid1->selectionModel() &&
        DBGrid1->selectionModel()->isRowSelected(row, QModelIndex()))
        return QVariant();
    const Query& q = *Q_Solicitacao_Compra;
    // Reads the row being drawn, which is usually not the query's current record, so fieldByName
    // on the cursor would colour rows by the wrong request. A column absent from the statement
    // yields an empty value instead of an error.
    auto valor = [&](const char* campo) {
        data::Field* f = q.findField(QLatin1String(campo));
        return f && f->active() ? q.rowValue(row, f->index()) : QVariant();
    };
    EstadoSolicitacao s;
    s.aprovado = data::variantToText(valor("APROVADO")).trimmed();
    s.temDataAprovacao = !data::isNull(valor("DATA_APROVACAO"));
    s.numeroProcesso = data::variantToDouble(valor("NUMERO_PROCESSO"));
    s.ordemCompra = data::variantToDouble(valor("ORDEM_COMPRA"));
    s.baixada = !data::isNull(valor("DATA_BAIXA"));
    // The configuration takes part in the choice along with the row's values. A state whose colour
    // is invalid falls back to the default text colour.
    const QColor cor = CorDoTexto(CorDaSolicitacao(s, baixaLigada()));
    return cor.isValid() ? QVariant(cor) : QVariant();
}

// Messages should be parented to the window the user is working in: the detail form while it is
// visible, otherwise this one. The null test covers calls made before FormCreate. The const_cast
// is needed because the method is const but a parent must be a non-const widget.
QWidget* TF_Solicitacao_Compra2_Novo::dialogoPai() const {
    QWidget* detalhe = F_Detalhe_Solicitacao_Compra2_Novo;
    return detalhe && detalhe->isVisible() ? detalhe
                                           : const_cast<TF_Solicitacao_Compra2_Novo*>(this);
}

// The newest history row alone decides, with the higher ID winning when two have the same date. If
// the latest TIPO is "B" the material is blocked, whatever came before; an older "B" followed by a
// different type no longer counts. A null code or a material without history gives false.
bool TF_Solicitacao_Compra2_Novo::Material_Bloqueado(const QVariant& codigo_material) {
    if (data::isNull(codigo_material))
        return false;
    TempQuery q({
        QStringLiteral("SELECT /*PRG# 2073*/ TIPO"),
        QStringLiteral("  FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL"),
        QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral(" ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC"),
        QStringLiteral(" LIMIT 1"),
    });
    q->paramByName(QStringLiteral("codigo_material")).setValue(codigo_material);
    q->open();
    return !q->isEmpty() && q->field(0)->asString() == QLatin1String("B");
}

// The update statement writes APROVADO back, so a decision taken by someone else while the record
// is being edited would be overwritten with the value read earlier. Fetching it again from the
// table avoids that. It applies to editing only, as a request being inserted has no stored row,
// and if the row is no longer found the field keeps its value.
void TF_Solicitacao_Compra2_Novo::atualizaAprovacaoSolicitacaoCompra() {
    Query& q = *Q_Solicitacao_Compra;
    if (q.state() != data::DataSetState::Edit)
        return;
    TempQuery a({
        QStringLiteral("SELECT /*PRG# 2073*/ APROVADO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA"),
        QStringLiteral(" WHERE ANO_SOLICITACAO = :ano_solicitacao"),
        QStringLiteral("   AND NUMERO_SOLICITACAO = :numero_solicitacao"),
    });
    a->paramByName(QStringLiteral("ano_solicitacao"))
        .setValue(q.fieldByName(QStringLiteral("ANO_SOLICITACAO"))->value());
    a->paramByName(QStringLiteral("numero_solicitacao"))
        .setValue(q.fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))->value());
    a->open();
    if (!a->isEmpty())
        q.fieldByName(QStringLiteral("APROVADO"))->setValue(a->field(0)->value());
}

// Borrows the window's own query to show one request read-only. Neither company nor status is
// tested, so the request is found even if the boxes would hide it, and the same SELECT head gives
// the detail form the columns it knows.
void TF_Solicitacao_Compra2_Novo::ConsultaSolicitacao(const QVariant& ano, const QVariant& numero) {
    Query& q = *Q_Solicitacao_Compra;
    const QStringList antes = q.sql();
    const data::Params parametros = q.params();
    // The destructor puts text and parameter values back on every way out, including the early
    // return and an exception. The text is set before the values because the values belong to its
    // parameters. It holds references, so the two copies must be declared before it and thus
    // outlive it. The query is left closed, and the list has to be run again to reappear.
    struct Restaura {
        Query& q;
        const QStringList& sql;
        const data::Params& params;
        ~Restaura() {
            q.close();
            q.setSql(sql);
            q.params().assignValues(params);
        }
    } restaura{q, antes, parametros};
    q.close();
    q.setSql({kSelect, kFrom, QStringLiteral(" WHERE V.ANO_SOLICITACAO = :ano_solicitacao"),
              QStringLiteral("   AND V.NUMERO_SOLICITACAO = :numero_solicitacao")});
    q.paramByName(QStringLiteral("ano_solicitacao")).setValue(ano);
    q.paramByName(QStringLiteral("numero_solicitacao")).setValue(numero);
    q.open();
    if (q.isEmpty())
        return;
    situacao = QStringLiteral("A");
    F_Detalhe_Solicitacao_Compra2_Novo->ConsultaSomenteLeitura(&q);
}

// --- legend
// ---------------------------------------------------------------------------------------

TF_Solicitacao_Compra2_Novo_Legenda::TF_Solicitacao_Compra2_Novo_Legenda(QWidget* parent)
    : TF_Single_Form(parent, QStringLiteral("F_Solicitacao_Compra2_Novo_Legenda")) {
    auto* grade = new QGridLayout;
    grade->setContentsMargins(12, 8, 12, 12);
    grade->setHorizontalSpacing(10);
    // The order is tied to the texts in retranslateUi: sample and description are matched by
    // position, so a colour inserted here needs its text at the same index there.
    const CorSolicitacao cores[] = {CorSolicitacao::Roxo,     CorSolicitacao::Verde,
                                    CorSolicitacao::Vermelho, CorSolicitacao::Azul,
                                    CorSolicitacao::Preto,    CorSolicitacao::Cinza};
    int linha = 0;
    for (CorSolicitacao c : cores) {
        auto* amostra = new QLabel(this);
        amostra->setObjectName(QStringLiteral("Shape%1").arg(linha + 1));
        amostra->setFixedSize(28, 14);
        // A label does not paint its background by itself; without this the palette colour set
        // below would not show.
        amostra->setAutoFillBackground(true);
        QPalette p = amostra->palette();
        // The sample takes its colour from CorDoTexto, as estiloLinha does, so the legend cannot
        // drift from the rows.
        p.setColor(QPalette::Window, CorDoTexto(c));
        amostra->setPalette(p);
        amostra->setFrameShape(QFrame::Box);
        auto* texto = new QLabel(this);
        texto->setObjectName(QStringLiteral("Label%1").arg(linha + 1));
        grade->addWidget(amostra, linha, 0);
        grade->addWidget(texto, linha, 1);
        Amostras << amostra;
        Textos << texto;
        ++linha;
    }
    mainLayout()->addLayout(grade);
    mainLayout()->addStretch(1);
    resize(260, 210);
    retranslateUi();
}

void TF_Solicitacao_Compra2_Novo_Legenda::retranslateUi() {
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Legenda"));
    const QStringList textos = {tr("Aguardando Aprovação"),
                                tr("Aprovadas"),
                                tr("Não Aprovadas"),
                                tr("Em Compra"),
                                tr("Compradas"),
                                tr("Baixadas")};
    // Both sizes limit the loop, so a list that is longer than the other is cut off instead of
    // being read past its end.
    for (int i = 0; i < Textos.size() && i < textos.size(); ++i)
        Textos[i]->setText(textos[i]);
}

} // namespace compras::requests
