/*
 * Puts pending purchase requests into the purchase process open in the workspace. The upper list
 * shows families and groups or closed batches, the lower one the pending requests of the upper
 * list's current row; AbreListas binds the company, tab and check boxes and opens them in that
 * order. Sorting and filtering rewrite the statements' text, so parameter values are copied aside
 * and put back around the change. B_OKClick walks the chosen rows, checks a row, attaches it or
 * its whole batch in a transaction, and on leaving reopens the lower list and refreshes the
 * workspace. The process key is read from the workspace's MainTable, not stored here.
 */
#include "U_CotacaoCompraDetalheSolicitacao.h"

#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/database.h"
#include "data/tempquery.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/SqlRewrite.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"
#include "requests/U_Historico_Consumo_Compras.h"
#include "requests/U_Solicitacao_Compra2_Novo.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <memory>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using framework::TSpeedButton;

namespace {

// A request that may still enter a process: approved, of the standard form, not written off and
// in no process.
const QString kPendente = QStringLiteral(
    "S.FORMA = 1 AND S.APROVADO = 'S' AND S.DATA_BAIXA IS NULL AND S.USUARIO_BAIXA IS NULL "
    "AND S.ANO_PROCESSO IS NULL AND S.NUMERO_PROCESSO IS NULL");
// Company 0 switches the first condition off, as the "<Todas>" entry of the combo does; the
// subquery on the permitted companies still applies then, so "all" means all those the user may
// see.
const QString kEmpresa = QStringLiteral(
    "(CAST(:EMPRESA AS NUMERIC) = 0 OR S.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)) AND "
    "S.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS P)");
// Each check box lets one TIPO through: 1 for stock, 2 for direct application. With both boxes off
// no row matches, and a request with another TIPO is not listed whatever the boxes say.
const QString kTipo =
    QStringLiteral("((S.TIPO = 1 AND CAST(:ESTOQUE AS INTEGER) = 1) OR (S.TIPO = 2 AND "
                   "CAST(:APLICACAO_DIRETA AS INTEGER) = 1))");
// A contract in force of the company for the material: the same conditions wherever a contract
// counts (the list's column, the suppliers that join, the free places).
const QString kContratoVigente =
    QStringLiteral("C.DATA_VALIDADE >= CURRENT_DATE AND C.SITUACAO = 'A' AND C.DATA_BAIXA IS NULL");

// Where a filter of the pending requests narrows the families and groups of the upper list.
const QString kMarcaFiltroPendentes =
    QStringLiteral("        /*@@@FILTRO_Q_SOLICITACAO_PENDENTE@@@*/");

// Two lists in one statement, with :ABA switching one half of the UNION ALL off: 0 leaves the
// families and groups, 1 the closed batches. Batch rows carry family 0 and group 0, which the
// lower statement reads as "no restriction", and family rows carry a null CHAVE, which it reads as
// "without a batch". Two lines have a fixed role: the marker must stay on a line of its own,
// because B_FiltroClick replaces that line, and ORDER BY must stay last, because the title click
// and the filter treat the last line as the order.
QStringList sqlFamiliaGrupo() {
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ X.*"),
        QStringLiteral("  FROM (SELECT F.CODIGO_FAMILIA, F.NOME NOME_FAMILIA, G.CODIGO_GRUPO, "
                       "G.NOME NOME_GRUPO,"),
        QStringLiteral("               CAST(NULL AS NUMERIC) CHAVE, CAST(NULL AS NUMERIC) "
                       "ANO_SOLICITACAO, CAST(NULL AS NUMERIC) NUMERO_SOLICITACAO,"),
        QStringLiteral("               CAST(NULL AS TIMESTAMP) DATA, CAST(NULL AS VARCHAR) "
                       "DESCRICAO"),
        QStringLiteral("          FROM KORVA_MAT.GRUPO G"),
        QStringLiteral("          JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
        QStringLiteral("         WHERE CAST(:ABA AS INTEGER) = 0"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("                         JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
                       "S.CODIGO_MATERIAL"),
        QStringLiteral("                        WHERE M.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND "
                       "M.CODIGO_GRUPO = G.CODIGO_GRUPO"),
        QStringLiteral("                          AND S.ID_SOLICITACAO_LOTE IS NULL AND ") +
            kPendente,
        QStringLiteral("                          AND ") + kEmpresa,
        QStringLiteral("                          AND ") + kTipo + QStringLiteral(")"),
        kMarcaFiltroPendentes,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 0, NULL, 0, NULL, L.ID_SOLICITACAO_LOTE, "
                       "EXTRACT(YEAR FROM L.DATA_SOLICITACAO), L.ID_SOLICITACAO_LOTE,"),
        QStringLiteral("               L.DATA_SOLICITACAO, L.DESCRICAO"),
        QStringLiteral("          FROM KORVA_MAT.SOLICITACAO_LOTE L"),
        QStringLiteral("         WHERE CAST(:ABA AS INTEGER) = 1"),
        QStringLiteral("           AND L.DATA_FECHAMENTO IS NOT NULL AND L.USUARIO_FECHAMENTO IS "
                       "NOT NULL"),
        QStringLiteral("           AND (CAST(:EMPRESA AS NUMERIC) = 0 OR L.CODIGO_EMPRESA = "
                       "CAST(:EMPRESA AS NUMERIC))"),
        QStringLiteral(
            "           AND EXISTS (SELECT 1 FROM KORVA_MAT.V_SOLICITACAO_COMPRA_USUARIO S"),
        QStringLiteral("                        WHERE S.ID_SOLICITACAO_LOTE = "
                       "L.ID_SOLICITACAO_LOTE AND ") +
            kPendente + QStringLiteral(")) X"),
        QStringLiteral(" ORDER BY X.CODIGO_FAMILIA, X.CODIGO_GRUPO, X.CHAVE"),
    };
}

// The inner select computes TEM_CONTRATO, the number of contract items in force for the material
// and company; the wrapping as X is what lets the outer WHERE test it against the two contract
// boxes. CONTRATO flattens the count to a flag, so 3 contracts give 1, the value the row colouring
// compares with. Family 0 and group 0 restrict nothing, a null CHAVE selects requests without a
// batch and a number selects that batch. As kPendente requires both process columns to be null,
// the default order is in effect year and number of the request.
QStringList sqlSolicitacaoPendente() {
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ X.*, CASE WHEN X.TEM_CONTRATO = 0 THEN 0 ELSE 1 END "
                       "CONTRATO"),
        QStringLiteral("  FROM (SELECT S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO,"),
        QStringLiteral("               S.ANO_SOLICITACAO || '/' || S.NUMERO_SOLICITACAO "
                       "SOLICITACAO,"),
        QStringLiteral("               CASE WHEN S.ID_SOLICITACAO_LOTE IS NOT NULL THEN 'Lote' "
                       "WHEN S.ORIGEM = 'P' THEN 'Padrão' ELSE 'Console' END ORIGEM,"),
        QStringLiteral("               S.ID_SOLICITACAO_LOTE CHAVE, S.DATA, S.CODIGO_MATERIAL, "
                       "M.NOME NOME_MATERIAL, S.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("               S.QUANTIDADE, S.TIPO, CASE WHEN S.TIPO = 2 THEN 'Sim' ELSE "
                       "'Não' END APLICAO_DIRETA, S.PRIORIDADE, S.MARCA,"),
        QStringLiteral("               S.CODIGO_FUNCIONARIO, FU.NOME NOME_FUNCIONARIO, "
                       "SUBSTR(S.USO_INTERNO, 1, 150) USO_INTERNO,"),
        QStringLiteral("               S.OBSERVACAO, S.PREVISAO_ENTREGA, S.CODIGO_EMPENHO, "
                       "S.CODIGO_OBJETO_CUSTO_ORCAMENTO,"),
        QStringLiteral("               OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, M.CODIGO_FAMILIA, "
                       "FA.NOME NOME_FAMILIA, M.CODIGO_GRUPO, GR.NOME NOME_GRUPO,"),
        QStringLiteral("               M.MINIMO_PARTICIPANTE, COALESCE(M.ID_TIPO_MATERIAL_BRC, 0) "
                       "ID_TIPO_MATERIAL_BRC, BT.DESCRICAO DESC_TIPO_MATERIAL_BRC,"),
        QStringLiteral("               S.ANO_PROCESSO, S.NUMERO_PROCESSO,"),
        QStringLiteral("               (SELECT COUNT(*) FROM KORVA_MAT.CONTRATO_FORNECEDOR C"),
        QStringLiteral("                  JOIN KORVA_MAT.CONTRATO_FORNECEDOR_ITEM CI ON "
                       "CI.ID_CONTRATO_FORNECEDOR = C.ID_CONTRATO_FORNECEDOR"),
        QStringLiteral("                 WHERE CI.CODIGO_MATERIAL = S.CODIGO_MATERIAL AND "
                       "C.CODIGO_EMPRESA = S.CODIGO_EMPRESA"),
        QStringLiteral("                   AND ") + kContratoVigente +
            QStringLiteral(") TEM_CONTRATO"),
        QStringLiteral("          FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("          JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
                       "S.CODIGO_MATERIAL"),
        QStringLiteral("          JOIN KORVA_MAT.FAMILIA FA ON FA.CODIGO_FAMILIA = "
                       "M.CODIGO_FAMILIA"),
        QStringLiteral("          JOIN KORVA_MAT.GRUPO GR ON GR.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
                       "AND GR.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("          LEFT JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = "
                       "S.CODIGO_FUNCIONARIO"),
        QStringLiteral("          LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = "
                       "S.CODIGO_OBJETO_CUSTO_ORCAMENTO"),
        QStringLiteral("          LEFT JOIN KORVA_MAT.BRC_TIPO_MATERIAL BT ON "
                       "BT.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC"),
        QStringLiteral("         WHERE ") + kPendente,
        QStringLiteral("           AND ") + kEmpresa,
        QStringLiteral("           AND ") + kTipo,
        QStringLiteral("           AND (CAST(:CODIGO_FAMILIA AS NUMERIC) = 0 OR M.CODIGO_FAMILIA "
                       "= CAST(:CODIGO_FAMILIA AS NUMERIC))"),
        QStringLiteral("           AND (CAST(:CODIGO_GRUPO AS NUMERIC) = 0 OR M.CODIGO_GRUPO = "
                       "CAST(:CODIGO_GRUPO AS NUMERIC))"),
        QStringLiteral("           AND ((CAST(:CHAVE AS NUMERIC) IS NULL AND "
                       "S.ID_SOLICITACAO_LOTE IS NULL) OR S.ID_SOLICITACAO_LOTE = CAST(:CHAVE AS "
                       "NUMERIC))"),
        QStringLiteral("       ) X"),
        QStringLiteral(" WHERE ((CAST(:COM_CONTRATO AS INTEGER) = 1 AND X.TEM_CONTRATO > 0) OR "
                       "(CAST(:SEM_CONTRATO AS INTEGER) = 1 AND X.TEM_CONTRATO = 0))"),
        framework::sql::kMarcaWhere,
        framework::sql::kMarcaOrderBy,
        QStringLiteral(" ORDER BY X.ANO_PROCESSO, X.NUMERO_PROCESSO, X.ANO_SOLICITACAO, "
                       "X.NUMERO_SOLICITACAO"),
    };
}

// The approver levels (or value bands) of a rule, one side against the other: rows of either
// side missing in the other mean the rules disagree. Compared both ways, so a rule with fewer
// levels or bands than the other is caught too.
QStringList sqlDivergencia(const QString& lado) {
    // The side texts hold %1 inside their parameter names, and arg replaces each occurrence:
    // arg(1) turns :familia%1 into :familia1 and arg(2) into :familia2, so one text yields both
    // sides with separate parameters. A count of 0 means the sides hold the same rows, which
    // includes both being empty. Example: bands 1000 and 5000 against a rule with the same 1000
    // band alone leave one row in the first EXCEPT and none in the second, so N is 1.
    return {QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) N FROM ((") + lado.arg(1) +
            QStringLiteral(" EXCEPT ") + lado.arg(2) + QStringLiteral(") UNION ALL (") +
            lado.arg(2) + QStringLiteral(" EXCEPT ") + lado.arg(1) + QStringLiteral(")) D")};
}

// Levels held by the rule row itself, picked by ALCADA_VALOR = 0. The %1 is filled by
// sqlDivergencia with the side, 1 for the row being added and 2 for the first request of the
// process, while :empresa is shared by both sides. A rule that works by value bands yields no row
// here, so a levels rule against a bands rule already shows up as a difference.
const QString kNiveisGrupo = QStringLiteral(
    "SELECT G.NIVEL_1, G.NIVEL_2, G.NIVEL_3, G.NIVEL_4 FROM KORVA_GER.ALCADA_WF_GRUPO G JOIN "
    "KORVA_GER.ALCADA_WF W ON W.ID_ALCADA_WF = G.ID_ALCADA_WF WHERE W.CODIGO_EMPRESA = :empresa "
    "AND G.ALCADA_VALOR = 0 AND G.CODIGO_FAMILIA = :familia%1 AND G.CODIGO_GRUPO = :grupo%1");
// The counterpart for rules with ALCADA_VALOR = 1: one row per value band, with the band's value
// among the compared columns, so the same approvers on different values still count as a
// difference.
const QString kFaixasGrupo = QStringLiteral(
    "SELECT V.ALCADA_VALOR, V.NIVEL_1, V.NIVEL_2, V.NIVEL_3, V.NIVEL_4 FROM "
    "KORVA_GER.ALCADA_WF_GRUPO_VALOR V JOIN KORVA_GER.ALCADA_WF_GRUPO G ON G.ID_ALCADA_WF_GRUPO = "
    "V.ID_ALCADA_WF_GRUPO JOIN KORVA_GER.ALCADA_WF W ON W.ID_ALCADA_WF = G.ID_ALCADA_WF WHERE "
    "W.CODIGO_EMPRESA = :empresa AND G.ALCADA_VALOR = 1 AND G.CODIGO_FAMILIA = :familia%1 AND "
    "G.CODIGO_GRUPO = :grupo%1");
// The levels for direct application, where the rule hangs on a cost object instead of a family and
// group; a side therefore has the single key :objeto%1.
const QString kNiveisCusto = QStringLiteral(
    "SELECT C.NIVEL_1, C.NIVEL_2, C.NIVEL_3, C.NIVEL_4 FROM KORVA_GER.ALCADA_WF_CUSTO C JOIN "
    "KORVA_GER.ALCADA_WF W ON W.ID_ALCADA_WF = C.ID_ALCADA_WF WHERE W.CODIGO_EMPRESA = :empresa "
    "AND C.ALCADA_VALOR = 0 AND C.CODIGO_OBJETO_CUSTO = :objeto%1");
// Value bands of a cost object rule, compared like kFaixasGrupo, with the value as part of the
// row.
const QString kFaixasCusto = QStringLiteral(
    "SELECT V.ALCADA_VALOR, V.NIVEL_1, V.NIVEL_2, V.NIVEL_3, V.NIVEL_4 FROM "
    "KORVA_GER.ALCADA_WF_CUSTO_VALOR V JOIN KORVA_GER.ALCADA_WF_CUSTO C ON C.ID_ALCADA_WF_CUSTO = "
    "V.ID_ALCADA_WF_CUSTO JOIN KORVA_GER.ALCADA_WF W ON W.ID_ALCADA_WF = C.ID_ALCADA_WF WHERE "
    "W.CODIGO_EMPRESA = :empresa AND C.ALCADA_VALOR = 1 AND C.CODIGO_OBJETO_CUSTO = :objeto%1");

// Null reads as 0, and callers build on that: a null company or family becomes the "all" value 0,
// and a material without a tracking type becomes type 0, which validaBrc treats as not tracked.
double numero(const QVariant& v) {
    return data::isNull(v) ? 0.0 : data::variantToDouble(v);
}

QString texto(const QVariant& v) {
    return data::variantToText(v);
}

} // namespace

// Builds the queries, the widgets and the connections but opens no query; FormShow does that once
// the workspace's process can be read. The workspace pointer is only kept, not owned, and has to
// outlive the dialog because nearly each action goes through it.
TF_CotacaoCompraDetalheSolicitacao::TF_CotacaoCompraDetalheSolicitacao(
    TF_CotacaoCompraDetalhe* workspace, QWidget* parent)
    : TFilter(parent, QStringLiteral("F_CotacaoCompraDetalheSolicitacao")), workspace_(workspace) {
    Q_Empresa = new Query(this, QStringLiteral("Q_Empresa"));
    // The extra row with code 0 is the "all companies" choice: its 0 is bound to :EMPRESA as it
    // is, and the statements take 0 as no company restriction.
    Q_Empresa->setSql(
        {QStringLiteral("SELECT /*PRG# 2073*/ X.* FROM (SELECT E.CODIGO_EMPRESA, '(' || "
                        "TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL NOME"),
         QStringLiteral("  FROM KORVA_FIS.EMPRESA E"),
         QStringLiteral(" WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                        "KORVA.EMPRESAS_PERMITIDAS)"),
         QStringLiteral(" UNION ALL SELECT 0, '(0) <Todas>') X ORDER BY X.NOME")});
    Q_Familia_Grupo = new Query(this, QStringLiteral("Q_Familia_Grupo"));
    Q_Familia_Grupo->setSql(sqlFamiliaGrupo());
    DS_Familia_Grupo = new data::DataSource(this, QStringLiteral("DS_Familia_Grupo"));
    DS_Familia_Grupo->setDataSet(Q_Familia_Grupo);
    Q_Solicitacao_Pendente = new Query(this, QStringLiteral("Q_Solicitacao_Pendente"));
    Q_Solicitacao_Pendente->setSql(sqlSolicitacaoPendente());
    DS_Solicitacao_Pendente = new data::DataSource(this, QStringLiteral("DS_Solicitacao_Pendente"));
    DS_Solicitacao_Pendente->setDataSet(Q_Solicitacao_Pendente);
    // The lower list follows the upper one's current row.
    Q_Familia_Grupo->afterScroll = [this](Query&) {
        data::guarded([this] { AbreSolicitacoes(); });
    };

    BtnDetalhe = toolbar.addButton(QStringLiteral("BtnDetalhe"), B_Cancela);
    b_UltimaCompra = toolbar.addButton(QStringLiteral("b_UltimaCompra"), B_Cancela);
    B_Filtro = toolbar.addButton(QStringLiteral("B_Filtro"), B_Cancela);
    for (TSpeedButton* b : {BtnDetalhe, b_UltimaCompra})
        b->setMinimumWidth(130);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(tr("Empresa"), this));
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(280);
    filtros->addWidget(DBLookupComboBox1);
    // The parameter is a reference to the member pointer, so the call fills the member itself. The
    // boxes start checked, so the first opening leaves out neither a type nor the requests with or
    // without a contract.
    auto caixa = [this, filtros](QCheckBox*& cb, const char* nome) {
        cb = new QCheckBox(this);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->setChecked(true);
        filtros->addWidget(cb);
    };
    caixa(cbEstoque, "cbEstoque");
    caixa(cbAplicacaoDireta, "cbAplicacaoDireta");
    caixa(cbItensComContrato, "cbItensComContrato");
    caixa(cbItensSemContrato, "cbItensSemContrato");
    cbItensComContrato->setStyleSheet(QStringLiteral("color: blue"));
    filtros->addStretch(1);
    mainLayout()->addLayout(filtros);

    // A bare tab bar without pages: both tabs share DBGrid3, and the tab index is bound to :ABA,
    // so the order of the two addTab calls decides which list a tab shows. They are added without
    // text because retranslateUi names them by index.
    PageControl1 = new QTabBar(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(QString());
    PageControl1->addTab(QString());
    mainLayout()->addWidget(PageControl1);
    DBGrid3 = new data::DBGrid(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setReadOnlyGrid(true);
    DBGrid3->setDataSource(DS_Familia_Grupo);
    mainLayout()->addWidget(DBGrid3, 2);
    auto* pendentes = new QGroupBox(this);
    pendentes->setObjectName(QStringLiteral("GroupBoxPendentes"));
    auto* lp = new QVBoxLayout(pendentes);
    DBGrid1 = new data::DBGrid(pendentes);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnlyGrid(true);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Needed by B_OKClick and linhasEscolhidas: Qt's selectedRows() returns a row only when all
    // its columns are selected, so selecting single cells would look like no selection.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataSource(DS_Solicitacao_Pendente);
    lp->addWidget(DBGrid1);
    mainLayout()->addWidget(pendentes, 3);
    // Priority requests in red, those with a contract in the blue of "Itens Com Contrato".
    DBGrid1->datasetModel()->styleHook = [this](int row, int, int role) -> QVariant {
        // The hook answers for the text colour alone; other roles, and a closed query, get an
        // empty value.
        if (role != Qt::ForegroundRole || !Q_Solicitacao_Pendente->active())
            return {};
        Query* q = Q_Solicitacao_Pendente;
        data::Field* prioridade = q->findField(QStringLiteral("PRIORIDADE"));
        data::Field* contrato = q->findField(QStringLiteral("CONTRATO"));
        // The row number comes from the view, so it is checked against the records loaded now
        // before a value is read.
        if (!prioridade || !contrato || row < 0 || row >= q->recordCount())
            return {};
        // Tested before the contract, so a priority request that also has a contract is shown in
        // red, not blue.
        if (numero(q->rowValue(row, prioridade->index())) == 1)
            return QColor(Qt::red);
        if (numero(q->rowValue(row, contrato->index())) == 1)
            return QColor(Qt::blue);
        return {};
    };

    using framework::onClick;
    onClick(BtnDetalhe, this, [this] { BtnDetalheClick(); });
    onClick(b_UltimaCompra, this, [this] { b_UltimaCompraClick(); });
    onClick(B_Filtro, this, [this] { B_FiltroClick(); });
    // QComboBox emits activated on a choice by the user and not on setCurrentIndex, so FormShow
    // can fill the box and preselect a company without reopening the lists on the way.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            data::guard([this](int) { DBLookupComboBox1CloseUp(); }));
    // The type boxes reopen both lists directly; the contract boxes below go through
    // cbContratoClick, which also returns to the current upper row. clicked is not emitted by
    // setChecked, so setting a box from code does not run a query.
    for (QCheckBox* cb : {cbEstoque, cbAplicacaoDireta})
        connect(cb, &QCheckBox::clicked, this, data::guard([this](bool) { AbreListas(); }));
    for (QCheckBox* cb : {cbItensComContrato, cbItensSemContrato})
        connect(cb, &QCheckBox::clicked, this, data::guard([this](bool) { cbContratoClick(); }));
    // Connected after the tabs were added, because adding the first tab already changes the
    // current index. Unlike activated and clicked, this signal also fires on a change made by
    // code, which is why FormShow blocks it.
    connect(PageControl1, &QTabBar::currentChanged, this,
            data::guard([this](int) { PageControl1Change(); }));
    // One handler serves both grids; the grid is captured by value so that each connection keeps
    // its own.
    for (data::DBGrid* g : {DBGrid1, DBGrid3})
        connect(g, &data::DBGrid::titleClicked, this,
                data::guard([this, g](int c) { DBGridTitleClick(g, c); }));
    resize(1100, 640);
    // Comes last because it writes to widgets created above and looks one of them up by its object
    // name.
    retranslateUi();
}

// Sets the visible texts and the grid columns. The base class goes first so that the captions
// given here to the shared B_OK and B_Cancela are the ones that remain.
void TF_CotacaoCompraDetalheSolicitacao::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Adiciona Solicitação na Cotação de Compra"));
    B_OK->setText(tr("&Adicionar"));
    B_Cancela->setText(tr("&Sair"));
    BtnDetalhe->setText(tr("&Detalhe Solicitação"));
    b_UltimaCompra->setText(tr("Últimas &Compras"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    cbEstoque->setText(tr(" Estoque"));
    cbAplicacaoDireta->setText(tr(" Aplicação Direta"));
    cbItensComContrato->setText(tr(" Itens Com Contrato"));
    cbItensSemContrato->setText(tr(" Itens Sem Contrato"));
    PageControl1->setTabText(0, tr("Família / Grupo"));
    PageControl1->setTabText(1, tr("Solicitações Agrupadas"));
    // The group box has no member, so it is found by object name. The name has to match the one
    // given in the constructor, as the result is used without a null check.
    findChild<QGroupBox*>(QStringLiteral("GroupBoxPendentes"))
        ->setTitle(tr("Solicitações de Compra Pendentes"));
    // One set of columns for both tabs: on the family tab the batch columns stay empty, and on the
    // batch tab the family and group show 0 with no name.
    DBGrid3->setColumns({{QStringLiteral("CODIGO_FAMILIA"), tr("Família"), 60},
                         {QStringLiteral("NOME_FAMILIA"), tr("Nome Família"), 220},
                         {QStringLiteral("CODIGO_GRUPO"), tr("Grupo"), 60},
                         {QStringLiteral("NOME_GRUPO"), tr("Nome Grupo"), 220},
                         {QStringLiteral("CHAVE"), tr("Lote"), 60},
                         {QStringLiteral("DATA"), tr("Data"), 90},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), 300}});
    // The names are the aliases of sqlSolicitacaoPendente, including the spelling APLICAO_DIRETA,
    // which validaAlcadas reads too; a renamed alias has to change in all these places.
    DBGrid1->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 55},
                         {QStringLiteral("SOLICITACAO"), tr("Solicitação"), 85},
                         {QStringLiteral("ORIGEM"), tr("Origem"), 60},
                         {QStringLiteral("CHAVE"), tr("Chave"), 50},
                         {QStringLiteral("DATA"), tr("Data"), 80},
                         {QStringLiteral("CODIGO_MATERIAL"), tr("Material"), 65},
                         {QStringLiteral("NOME_MATERIAL"), tr("Descrição"), 230},
                         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Un."), 40},
                         {QStringLiteral("QUANTIDADE"), tr("Quantidade"), 80},
                         {QStringLiteral("APLICAO_DIRETA"), tr("Aplic. Direta"), 70},
                         {QStringLiteral("PRIORIDADE"), tr("Prioridade"), 60},
                         {QStringLiteral("MARCA"), tr("Marca"), 90},
                         {QStringLiteral("CODIGO_FUNCIONARIO"), tr("Solicitante"), 65},
                         {QStringLiteral("NOME_FUNCIONARIO"), tr("Nome Solicitante"), 160},
                         {QStringLiteral("USO_INTERNO"), tr("Uso Interno"), 200},
                         {QStringLiteral("TEM_CONTRATO"), tr("Contratos"), 60},
                         {QStringLiteral("CONTRATO"), tr("Contrato"), 55}});
}

// --- opening and the lists ----------------------------------------------------------------------

QVariant TF_CotacaoCompraDetalheSolicitacao::chaveProcesso(const char* campo) const {
    // Reads the current record of the workspace's main table at each call, so the key follows that
    // record. No copy is held that could go stale.
    return workspace_->MainTable->fieldByName(QString::fromLatin1(campo))->value();
}

// Value in the current row of the lower list, so the result depends on where the cursor is. During
// an addition B_OKClick places the cursor with setRecNo before the checks and the attach methods
// call this.
QVariant TF_CotacaoCompraDetalheSolicitacao::campo(const char* nome) const {
    return Q_Solicitacao_Pendente->fieldByName(QString::fromLatin1(nome))->value();
}

double TF_CotacaoCompraDetalheSolicitacao::empresaEscolhida() const {
    // With nothing selected the result is 0, the same as choosing "<Todas>".
    return DBLookupComboBox1->currentIndex() < 0 ? 0.0 : numero(DBLookupComboBox1->currentData());
}

// Prepares the dialog when it is shown: keeps the original statements, fills the company box,
// preselects the company of the process and opens the lists on the family tab.
void TF_CotacaoCompraDetalheSolicitacao::FormShow() {
    TFilter::FormShow();
    // Taken before a title click or a filter can change the texts. B_FiltroClick starts from these
    // copies, so filters replace one another instead of piling up, and the upper copy still has
    // its marker line.
    sqlPendentesInicial_ = Q_Solicitacao_Pendente->sql();
    sqlFamiliaGrupo_ = Q_Familia_Grupo->sql();
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->clear();
    const int codigo = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->index();
    const int nome = Q_Empresa->fieldByName(QStringLiteral("NOME"))->index();
    // Rows are read by number, with the name as the visible text and the code as the item's data,
    // which empresaEscolhida hands to the queries.
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->rowValue(r, nome).toString(),
                                   Q_Empresa->rowValue(r, codigo));
    // If the company of the process is not among the permitted ones, no item matches and the box
    // stays on its first entry, which Qt selected when the empty box got its first item.
    const double empresa = numero(chaveProcesso("CODIGO_EMPRESA"));
    for (int i = 0; i < DBLookupComboBox1->count(); ++i)
        if (numero(DBLookupComboBox1->itemData(i)) == empresa)
            DBLookupComboBox1->setCurrentIndex(i);
    // Without the block, returning from tab 1 to tab 0 would emit currentChanged and open both
    // lists a first time before the explicit AbreListas below.
    const QSignalBlocker bloqueio(PageControl1);
    PageControl1->setCurrentIndex(0);
    AbreListas();
    DBGrid1->setFocus();
}

// Binds the choices on screen to either list's statement. It must run before each open, and it
// does not reopen anything itself.
void TF_CotacaoCompraDetalheSolicitacao::ligaEscolhas(Query* q) const {
    auto liga = [q](const char* nome, int valor) {
        // A parameter the statement lacks is skipped. The plain upper statement has no
        // COM_CONTRATO or SEM_CONTRATO; it gains them once B_FiltroClick has put the lower
        // statement inside it.
        if (data::Param* p = q->params().find(QString::fromLatin1(nome)))
            p->setAsInteger(valor);
    };
    // Bound without a lookup because both statements contain :EMPRESA.
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaEscolhida());
    liga("ESTOQUE", cbEstoque->isChecked() ? 1 : 0);
    liga("APLICACAO_DIRETA", cbAplicacaoDireta->isChecked() ? 1 : 0);
    liga("COM_CONTRATO", cbItensComContrato->isChecked() ? 1 : 0);
    liga("SEM_CONTRATO", cbItensSemContrato->isChecked() ? 1 : 0);
}

// The common way to refresh after a change of company, tab, box or filter. The upper list is
// opened first because the lower one takes its family, group and batch from the upper one's
// current row.
void TF_CotacaoCompraDetalheSolicitacao::AbreListas() {
    framework::WaitCursor espera;
    Query* q = Q_Familia_Grupo;
    q->close();
    ligaEscolhas(q);
    // The tab index is the switch of the UNION in sqlFamiliaGrupo: 0 for families and groups, 1
    // for batches.
    q->paramByName(QStringLiteral("ABA")).setAsInteger(PageControl1->currentIndex());
    // Filtered, the upper list asks the lower statement whether each of its families and groups
    // has a request left: that statement then looks at every family and group (each row ties it
    // to its own) and at the requests without a batch, as the family/group tab lists them.
    if (data::Param* familia = q->params().find(QStringLiteral("CODIGO_FAMILIA"))) {
        // 0 and null are the values that restrict nothing in the lower statement beyond leaving
        // out batches. The current row's family must not be used here, or the upper list would
        // shrink to that one family.
        familia->setAsFloat(0);
        q->paramByName(QStringLiteral("CODIGO_GRUPO")).setAsFloat(0);
        q->paramByName(QStringLiteral("CHAVE")).setValue(QVariant());
    }
    q->open();
    // Called outright so that the lower list is also reopened, and emptied, when the upper one
    // comes back without a row.
    AbreSolicitacoes();
}

// Reopens the lower list for the upper one's current row. Called on a move in the upper list, by
// AbreListas and after an addition.
void TF_CotacaoCompraDetalheSolicitacao::AbreSolicitacoes() {
    Query* q = Q_Solicitacao_Pendente;
    Query* m = Q_Familia_Grupo;
    q->close();
    const bool vazio = !m->active() || m->isEmpty();
    // Gives null instead of touching the upper query's fields when it is closed or has no row.
    auto doMestre = [&](const char* nome) {
        return vazio ? QVariant() : m->fieldByName(QString::fromLatin1(nome))->value();
    };
    // Without an upper row nothing is listed: family and group -1 match none.
    q->paramByName(QStringLiteral("CODIGO_FAMILIA"))
        .setAsFloat(vazio ? -1 : numero(doMestre("CODIGO_FAMILIA")));
    q->paramByName(QStringLiteral("CODIGO_GRUPO"))
        .setAsFloat(vazio ? -1 : numero(doMestre("CODIGO_GRUPO")));
    // A family row such as family 12, group 3 has a null CHAVE and lists the requests of 12/3
    // without a batch. A batch row such as CHAVE 57 has family 0 and group 0 and lists the pending
    // requests of batch 57 across all families.
    q->paramByName(QStringLiteral("CHAVE")).setValue(doMestre("CHAVE"));
    ligaEscolhas(q);
    q->open();
    // The selection is a set of row positions; kept over a reopen, it would point at other
    // requests and B_OKClick would add those.
    if (DBGrid1->selectionModel())
        DBGrid1->selectionModel()->clearSelection();
}

void TF_CotacaoCompraDetalheSolicitacao::DBLookupComboBox1CloseUp() {
    AbreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::PageControl1Change() {
    AbreListas();
}

void TF_CotacaoCompraDetalheSolicitacao::cbContratoClick() {
    // The upper list comes back to the family and group that were current.
    const bool tinha = Q_Familia_Grupo->active() && !Q_Familia_Grupo->isEmpty();
    // The values are copied before AbreListas closes the query they come from.
    const QVariantList chave =
        tinha
            ? QVariantList{Q_Familia_Grupo->fieldByName(QStringLiteral("CODIGO_FAMILIA"))->value(),
                           Q_Familia_Grupo->fieldByName(QStringLiteral("CODIGO_GRUPO"))->value(),
                           Q_Familia_Grupo->fieldByName(QStringLiteral("CHAVE"))->value()}
            : QVariantList{};
    AbreListas();
    // Batch rows all have family 0 and group 0, so only CHAVE tells them apart; on the family tab
    // CHAVE is null in each row and the pair of codes is the key.
    if (tinha && PageControl1->currentIndex() == 0)
        Q_Familia_Grupo->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"),
                                QVariantList{chave[0], chave[1]});
    else if (tinha)
        Q_Familia_Grupo->locate(QStringLiteral("CHAVE"), chave[2]);
}

// Sorts the grid's list by the clicked column, ascending. The new order replaces the earlier one,
// so a second click on another title does not add a second sort key.
void TF_CotacaoCompraDetalheSolicitacao::DBGridTitleClick(data::DBGrid* grade, int coluna) {
    Query* q = grade->datasetModel()->dataSet();
    const QString nome = framework::campoDaColuna(grade, coluna);
    // Nothing happens for a column without a field in the query, which also keeps an unknown name
    // out of the SQL text.
    if (!q || nome.isEmpty() || !q->findField(nome))
        return;
    const QString ordem = QStringLiteral("ORDER BY X.") + nome;
    if (q == Q_Solicitacao_Pendente) {
        // The values are copied before the text changes and assigned back before the reopening, so
        // that the list runs with the same company, family, batch and boxes as before.
        const data::Params antes = q->params();
        q->close();
        // The lower statement goes through trocaOrdem because FiltraLista may have rewritten its
        // text, so the position of its order is not assumed here.
        q->setSql(framework::sql::trocaOrdem(q->sql(), QStringLiteral(" ") + ordem));
        q->params().assignValues(antes);
        q->open();
        return;
    }
    QStringList linhas = q->sql();
    // In the upper statement the order is the last line by construction, also after a filter,
    // which inserts its lines above it. Clicking the group name makes it " ORDER BY X.NOME_GRUPO".
    linhas.last() = QStringLiteral(" ") + ordem;
    const data::Params antes = q->params();
    q->close();
    q->setSql(linhas);
    q->params().assignValues(antes);
    q->open();
}

// --- the filter ---------------------------------------------------------------------------------

void TF_CotacaoCompraDetalheSolicitacao::B_FiltroClick() {
    // Filters the lower list starting from its original text, then narrows the upper one to match.
    // The returned text is the new lower statement, and filtroCriterio_ is read after the call to
    // tell a filter from a cleared one.
    const QString novo = framework::FiltraLista(this, Q_Solicitacao_Pendente,
                                                sqlPendentesInicial_.join(QLatin1Char('\n')),
                                                filtroExtra_, false, filtroCriterio_, filtroOrdem_);
    // An empty text means there is nothing to apply, so both lists stay as they are.
    if (novo.isEmpty())
        return;
    // The upper list keeps only the families and groups where the filtered list has a request;
    // without a criterion it lists them all again. Its order (a title click) stays.
    Query* m = Q_Familia_Grupo;
    // Starting from the original text drops the EXISTS of an earlier filter and brings the marker
    // line back. The last line then comes from the statement in use, which is how a title click's
    // order survives.
    QStringList linhas = sqlFamiliaGrupo_;
    linhas.last() = m->sql().last();
    if (!filtroCriterio_.trimmed().isEmpty()) {
        // The marker stands in the family half of the UNION, so a filter narrows families and
        // groups and leaves the batch tab's rows alone.
        const int marca = framework::sql::lastLineWith(linhas, kMarcaFiltroPendentes.trimmed());
        // The whole filtered lower statement becomes a subquery S. It computes family and group
        // itself, so the condition closing it can tie it to F and G of the row being tested.
        QStringList existe{QStringLiteral("           AND EXISTS (SELECT S.* FROM (")};
        existe << novo.split(QLatin1Char('\n'));
        existe << QStringLiteral("               ) S WHERE S.CODIGO_FAMILIA = F.CODIGO_FAMILIA "
                                 "AND S.CODIGO_GRUPO = G.CODIGO_GRUPO)");
        // The marker line gives way to the block, inserted line by line from the same position.
        // With the marker at index 12 and a block of 30 lines, these end up at 12 to 41 in their
        // order, and ORDER BY remains the last line.
        linhas.removeAt(marca);
        for (int i = 0; i < existe.size(); ++i)
            linhas.insert(marca + i, existe[i]);
    }
    m->close();
    // Kept so that the values of the parameters both texts share outlive the change of statement.
    const data::Params antes = m->params();
    m->setSql(linhas);
    m->params().assignValues(antes);
    // The lower statement's values for the parameters it brought along (AbreListas then sets
    // those of the boxes and frees family, group and batch).
    m->params().assignValues(Q_Solicitacao_Pendente->params());
    AbreListas();
}

// --- adding
// ---------------------------------------------------------------------------------------

QList<int> TF_CotacaoCompraDetalheSolicitacao::linhasEscolhidas() {
    // Collects the rows to add as zero-based positions in the lower list. On the batch tab the
    // current row counts even if it is not selected, because any row of a batch stands for the
    // whole batch.
    QList<int> linhas;
    if (DBGrid1->selectionModel())
        for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
            linhas << i.row();
    if (PageControl1->currentIndex() == 1 && !Q_Solicitacao_Pendente->isEmpty()) {
        // recNo counts from 1 and grid rows from 0, so record 4 is row 3. B_OKClick adds the 1
        // back before setRecNo.
        const int atual = Q_Solicitacao_Pendente->recNo() - 1;
        if (!linhas.contains(atual))
            linhas << atual;
    }
    // selectedRows() promises no order; sorted, the rows are checked and attached from top to
    // bottom. This matters because each attached row influences the checks of the next.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Rows are attached one at a time, each in its own transaction, and the first one refused ends the
// walk. Rows attached before it stay in the process.
void TF_CotacaoCompraDetalheSolicitacao::B_OKClick() {
    const bool nada =
        !DBGrid1->selectionModel() || DBGrid1->selectionModel()->selectedRows().isEmpty();
    // A selection is demanded on the family tab only; on the batch tab linhasEscolhidas falls back
    // to the current row.
    if (nada && PageControl1->currentIndex() == 0) {
        ui::error(tr("Selecione pelo menos uma Solicitação"), this);
        data::raiseAbort();
    }
    // Positions stay valid for the whole walk because the loop does not reopen the lower list;
    // that is left to Restaura. Reopening it inside the loop would drop the attached requests and
    // shift the rows still to come.
    const QList<int> linhas = linhasEscolhidas();
    if (linhas.isEmpty())
        return;
    // Deletes a window left from before; on a null pointer delete does nothing.
    delete workspace_->FLoading;
    workspace_->FLoading = new TF_Loading();
    workspace_->FLoading->ExecutaLoading(
        workspace_, tr("Adicionando material(is). Por favor aguarde..."), 170, QColor(Qt::black));
    Query* q = Q_Solicitacao_Pendente;
    // Its destructor does the closing work on each way out from here on: the end of the walk, a
    // refused row or an exception. The lower list is reopened without the attached requests, the
    // workspace is refreshed and the loading window goes.
    struct Restaura {
        TF_CotacaoCompraDetalheSolicitacao* d;
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program; the two refreshes therefore run inside data::guarded. The pointer is set to
        // null so that the next addition does not delete the window twice.
        ~Restaura() {
            data::guarded([this] {
                d->AbreSolicitacoes();
                d->workspace_->AtualizaAposSolicitacoes();
            });
            delete d->workspace_->FLoading;
            d->workspace_->FLoading = nullptr;
        }
    } restaura{this};
    TempQuery parametro({QStringLiteral("SELECT /*PRG# 2073*/ "
                                        "COALESCE(ATIVAR_ALCADAS_COMPRAS, 0) ATIVAR"),
                         QStringLiteral("  FROM KORVA_MAT.PARAMETRO_MATERIAIS"),
                         QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa")});
    parametro->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(chaveProcesso("CODIGO_EMPRESA"));
    parametro->open();
    // A company without a parameter row counts as having the approval rules off. The value is read
    // once, as it does not depend on the row.
    const int ativarAlcadas = parametro->isEmpty() ? 0 : int(parametro->field(0)->asInteger());
    QVariantList lotesFeitos;
    bool anexou = false;
    for (int linha : linhas) {
        // Moves the lower list's cursor to the row. All the campo() calls below, in the checks and
        // attach methods too, read from it.
        q->setRecNo(linha + 1);
        const QVariant lote = campo("CHAVE");
        // A batch goes in whole with its first row; its other rows have nothing left to do.
        if (!data::isNull(lote) && lotesFeitos.contains(lote))
            continue;
        // This row's checks need the items (tracked or not) of the rows attached before it; the
        // last row's items are read with everything else once the walk ends.
        if (anexou) {
            workspace_->MontarAbrirQueryMaterial();
            anexou = false;
        }
        // A process gathers the requests of its own company only ("<Todas>" lists the others).
        if (numero(campo("CODIGO_EMPRESA")) != numero(chaveProcesso("CODIGO_EMPRESA"))) {
            ui::error(tr("A solicitação %1 é de outra empresa e não pode ser incluída neste "
                         "processo de compras.")
                          .arg(texto(campo("SOLICITACAO"))),
                      this);
            return;
        }
        // The order matters to the user: the second check does not run if the first refuses, so
        // one message is shown. Both checks come before the first write for this row.
        if (!validaBrc() || !validaAlcadas(ativarAlcadas))
            return;
        if (data::isNull(lote)) {
            if (!anexaSolicitacao())
                return;
        } else {
            // No is the default button. Answering it skips this row and goes on with the next one,
            // while a failed check or attachment ends the walk.
            if (ui::message(ui::MessageKind::Confirmation,
                            tr("Solicitações de Compra originadas de Lote são agrupadas e não "
                               "poderão ser inseridas individualmente. Ao confirmar, todas as "
                               "Solicitações relacionadas ao Lote serão incluídas! Deseja "
                               "continuar?"),
                            ui::Yes | ui::No, ui::No, this) != ui::Yes)
                continue;
            lotesFeitos << lote;
            if (!anexaLote())
                return;
        }
        // Only noted here; the materials are read again when another row needs checking, which
        // saves a query after the last one.
        anexou = true;
    }
}

// Keeps tracked and untracked materials from sharing a quotation, and lets a tracked one in only
// if the suppliers already in the quotation are approved for its type. Shows its own message
// before returning false. Without a parameter row, or with the rule not set to 1, it lets the row
// pass.
bool TF_CotacaoCompraDetalheSolicitacao::validaBrc() {
    Query* par = workspace_->Q_Parametros;
    if (par->isEmpty() ||
        par->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))->asInteger() != 1)
        return true;
    // A type above 0 makes the material tracked; the statement turns a missing type into 0. With
    // FItensRastreados at 2, a type 0 row is refused; at 0, a type 4 row is refused. A negative
    // count triggers neither test.
    const double tipo = numero(campo("ID_TIPO_MATERIAL_BRC"));
    if (workspace_->FItensRastreados > 0 && tipo <= 0) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item "
                     "não rastreado. Por favor verifique."),
                  this);
        return false;
    }
    if (workspace_->FItensRastreados == 0 && tipo > 0) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um "
                     "item rastreado. Por favor verifique."),
                  this);
        return false;
    }
    // An untracked material needs nothing from the suppliers, so the checks below are for tracked
    // ones.
    if (tipo <= 0)
        return true;
    // Supplier panels are numbered from 1. This first pass runs over all of them before the
    // queries by material type, so a supplier without a homologation is reported first.
    const int n = workspace_->TotalFornecedores();
    for (int i = 1; i <= n; ++i) {
        PainelFornecedor* p = workspace_->painelFornecedor(i);
        // The panel's Tag property holds the supplier's homologation id, used as a key in the
        // query below; 0, or no panel at that number, refuses the row.
        if (!p || p->property("Tag").toInt() == 0) {
            ui::error(tr("ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) "
                         "fornecedor(es) com homologação BRC não vigente . Por favor verifique."),
                      this);
            return false;
        }
    }
    for (int i = 1; i <= n; ++i) {
        PainelFornecedor* p = workspace_->painelFornecedor(i);
        const int homologacao = p->property("Tag").toInt();
        // A panel whose supplier query is closed or empty has no code to look up and is passed
        // over, as is a negative id.
        if (homologacao <= 0 || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
            continue;
        // The LEFT JOIN keeps the supplier's row even when the type is not approved, with the id
        // as 0, so the code and name are at hand for the message. Sorting by the third column
        // downwards puts an approval, if there is one, in the single row returned.
        TempQuery h({QStringLiteral("SELECT /*PRG# 2073*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL,"),
                     QStringLiteral("       COALESCE(HM.ID_HOMOLOG_FORNEC_MATERIAL, 0) "
                                    "ID_HOMOLOG_FORNEC_MATERIAL"),
                     QStringLiteral("  FROM KORVA_MAT.FORNECEDOR F"),
                     QStringLiteral("  LEFT JOIN KORVA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM"),
                     QStringLiteral("    ON HM.ID_HOMOLOG_FORNECEDOR = :id_homolog_fornecedor"),
                     QStringLiteral("   AND HM.ID_TIPO_MATERIAL_BRC = :id_tipo_material_brc"),
                     QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor"),
                     QStringLiteral(" ORDER BY 3 DESC LIMIT 1")});
        h->paramByName(QStringLiteral("id_homolog_fornecedor")).setAsInteger(homologacao);
        h->paramByName(QStringLiteral("id_tipo_material_brc")).setAsFloat(tipo);
        h->paramByName(QStringLiteral("codigo_fornecedor"))
            .setValue(p->Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
        h->open();
        // An id above 0 is the approval for this type. No row at all means the supplier code was
        // not found, and the panel is then passed over.
        if (h->isEmpty() ||
            h->fieldByName(QStringLiteral("ID_HOMOLOG_FORNEC_MATERIAL"))->asFloat() > 0)
            continue;
        ui::error(tr("ATENÇÃO! O Tipo de Material ") + texto(campo("ID_TIPO_MATERIAL_BRC")) +
                      QStringLiteral(" - ") + texto(campo("DESC_TIPO_MATERIAL_BRC")) +
                      tr(" não está homologado para o fornecedor ") +
                      h->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asString() +
                      QStringLiteral(" - ") +
                      h->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString() +
                      tr(". Por favor verifique."),
                  this);
        return false;
    }
    return true;
}

// Allows a row only if an approval rule exists for it and that rule has the same approvers as the
// process's first request. Stock rows are governed by family and group, direct application rows by
// cost object. With the parameter other than 1 nothing is checked.
bool TF_CotacaoCompraDetalheSolicitacao::validaAlcadas(int ativarAlcadas) {
    if (ativarAlcadas != 1)
        return true;
    // The request lowest in year and number stands for the process: later ones were compared with
    // it when they were added here. It is read from the table for each row, so a request attached
    // earlier in the same walk counts.
    TempQuery primeiro(
        {QStringLiteral(
             "SELECT /*PRG# 2073*/ COALESCE(S.CODIGO_OBJETO_CUSTO_ORCAMENTO, 0) OBJETO,"),
         QStringLiteral("       COALESCE(M.CODIGO_FAMILIA, 0) FAMILIA, COALESCE(M.CODIGO_GRUPO, 0) "
                        "GRUPO, S.TIPO"),
         QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
         QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL"),
         QStringLiteral(" WHERE S.ANO_PROCESSO = :ano_processo AND S.NUMERO_PROCESSO = "
                        ":numero_processo"),
         QStringLiteral(" ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO LIMIT 1")});
    primeiro->paramByName(QStringLiteral("ano_processo")).setValue(chaveProcesso("ANO_PROCESSO"));
    primeiro->paramByName(QStringLiteral("numero_processo"))
        .setValue(chaveProcesso("NUMERO_PROCESSO"));
    primeiro->open();
    const bool temItens = !primeiro->isEmpty();
    const double tipo = numero(campo("TIPO"));
    // Checked before the rules because the two types use different rule tables; past this point
    // both sides of a comparison are of the same kind.
    if (temItens && numero(primeiro->fieldByName(QStringLiteral("TIPO"))->value()) != tipo) {
        ui::warning(tr("Não é permitido misturar solicitações de compras de \"Aplicação Direta\" "
                       "e \"Estoque\"  no memso processo de compras"),
                    this);
        return false;
    }
    const QVariant empresa = chaveProcesso("CODIGO_EMPRESA");
    // Taken from the text column, which reads "Sim" for TIPO 2 and "Não" for the rest.
    const bool estoque = texto(campo("APLICAO_DIRETA")) != QLatin1String("Sim");
    // Parameters of one side (1: the row, 2: the process's first request).
    auto liga = [&](Query* q) {
        q->paramByName(QStringLiteral("empresa")).setValue(empresa);
        if (estoque) {
            q->paramByName(QStringLiteral("familia1")).setAsFloat(numero(campo("CODIGO_FAMILIA")));
            q->paramByName(QStringLiteral("grupo1")).setAsFloat(numero(campo("CODIGO_GRUPO")));
            // The existence query has side 1 only, while the comparisons have both, so side 2 is
            // bound where the statement contains it.
            if (q->params().find(QStringLiteral("familia2"))) {
                q->paramByName(QStringLiteral("familia2"))
                    .setAsFloat(primeiro->fieldByName(QStringLiteral("FAMILIA"))->asFloat());
                q->paramByName(QStringLiteral("grupo2"))
                    .setAsFloat(primeiro->fieldByName(QStringLiteral("GRUPO"))->asFloat());
            }
        } else {
            q->paramByName(QStringLiteral("objeto1"))
                .setAsFloat(numero(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")));
            if (q->params().find(QStringLiteral("objeto2")))
                q->paramByName(QStringLiteral("objeto2"))
                    .setAsFloat(primeiro->fieldByName(QStringLiteral("OBJETO"))->asFloat());
        }
    };
    const QString nomeRegra =
        estoque
            ? tr("Família ") + texto(campo("CODIGO_FAMILIA")) + QStringLiteral(" - ") +
                  texto(campo("NOME_FAMILIA")) + tr(" e Grupo ") + texto(campo("CODIGO_GRUPO")) +
                  QStringLiteral(" - ") + texto(campo("NOME_GRUPO"))
            : tr("Objeto de Custo ") + texto(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")) +
                  QStringLiteral(" - ") + texto(campo("DESCRICAO_OBJETO_CUSTO"));
    // a. a rule must exist
    {
        // Counts rules of either kind, by levels or by value bands, since it puts no condition on
        // ALCADA_VALOR.
        TempQuery existe(
            {estoque ? QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) N FROM "
                                      "KORVA_GER.ALCADA_WF_GRUPO G JOIN KORVA_GER.ALCADA_WF W ON "
                                      "W.ID_ALCADA_WF = G.ID_ALCADA_WF WHERE W.CODIGO_EMPRESA = "
                                      ":empresa AND G.CODIGO_FAMILIA = :familia1 AND "
                                      "G.CODIGO_GRUPO = :grupo1")
                     : QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) N FROM "
                                      "KORVA_GER.ALCADA_WF_CUSTO C JOIN KORVA_GER.ALCADA_WF W ON "
                                      "W.ID_ALCADA_WF = C.ID_ALCADA_WF WHERE W.CODIGO_EMPRESA = "
                                      ":empresa AND C.CODIGO_OBJETO_CUSTO = :objeto1")});
        liga(existe.get());
        existe->open();
        if (existe->field(0)->asInteger() == 0) {
            ui::warning(
                estoque
                    ? tr("Essa solicitação não pode ser incluída no processo de compras porque "
                         "não possui Regras de Alçada de compras tipo \"Estoque\" para a "
                         "Família: ") +
                          texto(campo("CODIGO_FAMILIA")) + QStringLiteral(" - ") +
                          texto(campo("NOME_FAMILIA")) + tr(" e o ") + tr("Grupo: ") +
                          texto(campo("CODIGO_GRUPO")) + QStringLiteral(" - ") +
                          texto(campo("NOME_GRUPO"))
                    : tr("Essa solicitação não pode ser incluída no processo de compras porque "
                         "não possui Regras de Alçada de compras tipo \"Aplicação Direta\" para "
                         "o ") +
                          QStringLiteral("\r") + tr("Objeto de Custo: ") +
                          texto(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")) + QStringLiteral(" - ") +
                          texto(campo("DESCRICAO_OBJETO_CUSTO")),
                this);
            return false;
        }
    }
    // The first request of a process has nothing to agree with; it becomes the measure for those
    // that follow.
    if (!temItens)
        return true;
    // b. and c. the levels and the value bands agree with those of the items already in
    const std::pair<QString, QString> comparacoes[] = {
        {estoque ? kNiveisGrupo : kNiveisCusto,
         estoque ? tr("a Regra de Alçada para a ") : tr("a Regra de Alçada para o ")},
        {estoque ? kFaixasGrupo : kFaixasCusto, estoque
                                                    ? tr("a Regra de Alçada (POR VALOR) para a ")
                                                    : tr("a Regra de Alçada (POR VALOR) para o ")}};
    // Levels come first, then bands. Two rules by bands leave both level sides empty, so the first
    // count is 0 and the second decides. Levels 10, 20 against 10, 30 leave one row in each
    // EXCEPT, so the count is 2 and the row is refused. A row with the same family and group as
    // the first request is compared with itself and gives 0.
    for (const auto& [lado, regra] : comparacoes) {
        TempQuery diverge(sqlDivergencia(lado));
        liga(diverge.get());
        diverge->open();
        if (diverge->field(0)->asInteger() == 0)
            continue;
        ui::warning(tr("Essa solicitação não pode ser incluída no processo de compras porque ") +
                        regra + nomeRegra + tr(" diverge da regra dos ítens já incluídos!"),
                    this);
        return false;
    }
    return true;
}

// Attaches the current row's request and brings its material and contract suppliers into the
// quotation. Number and material are copied first, and messages wait until the transaction is
// over, so that it is not held open while the user reads.
bool TF_CotacaoCompraDetalheSolicitacao::anexaSolicitacao() {
    const QString numeroSolicitacao = texto(campo("SOLICITACAO"));
    const QVariant material = campo("CODIGO_MATERIAL");
    bool anexada = false;
    QString aviso;
    // The update, the generation of the material and the inclusion of suppliers share one
    // transaction, so the request does not enter the process apart from them.
    data::emTransacao(Q_Solicitacao_Pendente->database(), [&] {
        // Only while still pending: a request another buyer took meanwhile stays where it is.
        TempQuery anexa({QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.SOLICITACAO_COMPRA S"),
                         QStringLiteral("   SET ANO_PROCESSO = :ano_processo, NUMERO_PROCESSO = "
                                        ":numero_processo"),
                         QStringLiteral(" WHERE S.ANO_SOLICITACAO = :ano_solicitacao"),
                         QStringLiteral("   AND S.NUMERO_SOLICITACAO = :numero_solicitacao"),
                         QStringLiteral("   AND ") + kPendente});
        anexa->paramByName(QStringLiteral("ano_processo")).setValue(chaveProcesso("ANO_PROCESSO"));
        anexa->paramByName(QStringLiteral("numero_processo"))
            .setValue(chaveProcesso("NUMERO_PROCESSO"));
        anexa->paramByName(QStringLiteral("ano_solicitacao")).setValue(campo("ANO_SOLICITACAO"));
        anexa->paramByName(QStringLiteral("numero_solicitacao"))
            .setValue(campo("NUMERO_SOLICITACAO"));
        anexa->execSql();
        // Year and number pick the request, and kPendente in the WHERE makes the update miss if
        // its state changed since the list was opened. 0 rows is how that shows.
        anexada = anexa->rowsAffected() == 1;
        // Leaves the lambda, not the method: nothing is generated, and the error is shown after
        // the transaction.
        if (!anexada)
            return;
        // The database function does the work; the SELECT is opened to run it and its result is
        // not read.
        TempQuery gera(
            {QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra_material__gera_cotacao_material("
                            ":id_cotacao_compra, 'M', :chave) FROM DUAL")});
        gera->paramByName(QStringLiteral("id_cotacao_compra"))
            .setValue(chaveProcesso("ID_COTACAO_COMPRA"));
        gera->paramByName(QStringLiteral("chave")).setValue(material);
        gera->open();
        aviso = IncluirFornecedoresComContrato({material});
    });
    if (!anexada) {
        ui::error(tr("A solicitação %1 não está mais pendente: outro usuário a incluiu em um "
                     "processo de compras, baixou ou alterou.")
                      .arg(numeroSolicitacao),
                  this);
        return false;
    }
    mostraAvisoContrato(aviso);
    return true;
}

// Attaches the pending requests of the current row's batch in one update. The check boxes do not
// narrow it: the conditions are the batch, the company of the process, the permission and the
// pending state. If some requests of the batch were taken meanwhile, the remaining ones still go
// in.
bool TF_CotacaoCompraDetalheSolicitacao::anexaLote() {
    const QVariant lote = campo("CHAVE");
    QVariantList materiais;
    data::emTransacao(Q_Solicitacao_Pendente->database(), [&] {
        // The batch's requests the dialog offers, of the process's company; none is taken out
        // of another process.
        TempQuery anexa({QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.SOLICITACAO_COMPRA S"),
                         QStringLiteral("   SET ANO_PROCESSO = :ano_processo, NUMERO_PROCESSO = "
                                        ":numero_processo"),
                         QStringLiteral(" WHERE S.ID_SOLICITACAO_LOTE = :id_solicitacao_lote"),
                         QStringLiteral("   AND S.CODIGO_EMPRESA = :codigo_empresa"),
                         QStringLiteral("   AND S.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM "
                                        "KORVA.EMPRESAS_PERMITIDAS P)"),
                         QStringLiteral("   AND ") + kPendente,
                         QStringLiteral(" RETURNING S.CODIGO_MATERIAL")});
        anexa->paramByName(QStringLiteral("ano_processo")).setValue(chaveProcesso("ANO_PROCESSO"));
        anexa->paramByName(QStringLiteral("numero_processo"))
            .setValue(chaveProcesso("NUMERO_PROCESSO"));
        anexa->paramByName(QStringLiteral("id_solicitacao_lote")).setValue(lote);
        anexa->paramByName(QStringLiteral("codigo_empresa"))
            .setValue(chaveProcesso("CODIGO_EMPRESA"));
        // Opened rather than executed because RETURNING hands back the material of each request
        // updated; the update itself happens on this open.
        anexa->open();
        // A batch may ask for the same material more than once: 501, 501, 730 becomes 501, 730. An
        // empty list afterwards means that no request was updated, which is also the failure test
        // after the transaction.
        for (anexa->first(); !anexa->eof(); anexa->next()) {
            const QVariant m = anexa->field(0)->value();
            if (!materiais.contains(m))
                materiais << m;
        }
        if (materiais.isEmpty())
            return;
        TempQuery gera({QStringLiteral("SELECT KORVA_MAT.gera_cotacao_lote(:id_cotacao_compra, "
                                       ":id_solicitacao_lote) FROM DUAL")});
        gera->paramByName(QStringLiteral("id_cotacao_compra"))
            .setValue(chaveProcesso("ID_COTACAO_COMPRA"));
        gera->paramByName(QStringLiteral("id_solicitacao_lote")).setValue(lote);
        gera->open();
    });
    if (materiais.isEmpty()) {
        ui::error(tr("Nenhuma solicitação do lote %1 está mais pendente para esta empresa: outro "
                     "usuário as incluiu em um processo de compras, baixou ou alterou.")
                      .arg(texto(lote)),
                  this);
        return false;
    }
    QString aviso;
    // A second transaction, unlike in anexaSolicitacao: the batch is already attached when the
    // suppliers are added, and a failure here does not take it out again.
    data::emTransacao(Q_Solicitacao_Pendente->database(),
                      [&] { aviso = IncluirFornecedoresComContrato(materiais); });
    mostraAvisoContrato(aviso);
    return true;
}

// Shows what IncluirFornecedoresComContrato returned. Empty text means there was no contract
// supplier to add, and nothing is shown.
void TF_CotacaoCompraDetalheSolicitacao::mostraAvisoContrato(const QString& aviso) {
    if (aviso.isEmpty())
        return;
    // The suppliers that did not fit are a warning; those that joined, an information.
    if (aviso == avisoLimiteFornecedores())
        ui::warning(aviso, this);
    else
        ui::information(aviso, this);
}

// The text doubles as a signal: mostraAvisoContrato recognises the limit case by comparing with
// it, so both uses must come from this method. The 5 in it repeats the limit used in
// IncluirFornecedoresComContrato.
QString TF_CotacaoCompraDetalheSolicitacao::avisoLimiteFornecedores() const {
    return tr("Não é possivel adicionar todos os fornecedores com contrato automaticamente, "
              "pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, "
              "adicione manualmente!");
}

// Adds to the quotation the suppliers that have a contract in force for the given materials and
// are not in it yet, all of them or none. Returns an empty text if there are none, the limit
// notice if they do not fit, and otherwise the notice that they were included. It opens no
// transaction; its callers do.
QString
TF_CotacaoCompraDetalheSolicitacao::IncluirFornecedoresComContrato(const QVariantList& materiais) {
    QStringList lista;
    // Format 'f' with no decimals writes the code in full. The default format keeps six
    // significant digits, so 1234567 would become 1.23457e+06 and match another number.
    for (const QVariant& m : materiais)
        lista << QString::number(numero(m), 'f', 0);
    // The codes travel as one text parameter that the SQL splits into a numeric array, so the
    // statement stays the same for one material or a whole batch.
    const QString codigos = lista.join(QLatin1Char(','));
    const QVariant empresa = chaveProcesso("CODIGO_EMPRESA");
    const QVariant cotacao = chaveProcesso("ID_COTACAO_COMPRA");
    // Q_ContratoDisponivel: contract suppliers of the materials not in the quotation yet, each
    // with the first material of its contract.
    TempQuery disponivel(
        {QStringLiteral("SELECT /*PRG# 2073*/ C.CODIGO_FORNECEDOR, MIN(CI.CODIGO_MATERIAL) "
                        "CODIGO_MATERIAL"),
         QStringLiteral("  FROM KORVA_MAT.CONTRATO_FORNECEDOR C"),
         QStringLiteral("  JOIN KORVA_MAT.CONTRATO_FORNECEDOR_ITEM CI ON "
                        "CI.ID_CONTRATO_FORNECEDOR = C.ID_CONTRATO_FORNECEDOR"),
         QStringLiteral(" WHERE CI.CODIGO_MATERIAL = ANY (STRING_TO_ARRAY(CAST(:materiais AS "
                        "VARCHAR), ',')::NUMERIC[])"),
         QStringLiteral("   AND C.CODIGO_EMPRESA = :codigo_empresa AND ") + kContratoVigente,
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F"),
         QStringLiteral("                    WHERE F.ID_COTACAO_COMPRA = :id_cotacao_compra AND "
                        "F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR)"),
         QStringLiteral(" GROUP BY C.CODIGO_FORNECEDOR ORDER BY C.CODIGO_FORNECEDOR")});
    disponivel->paramByName(QStringLiteral("materiais")).setAsString(codigos);
    disponivel->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    disponivel->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
    disponivel->open();
    if (disponivel->isEmpty())
        return {};
    // The highest ORDEM among the quotation's suppliers whose items for these materials come from
    // a contract in force. An aggregate without GROUP BY returns exactly one row, and COALESCE
    // turns "none" into 0, so the field can be read without an empty check.
    TempQuery ocupadas(
        {QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(MAX(F.ORDEM), 0) ORDEM"),
         QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F"),
         QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL M ON "
                        "M.ID_COTACAO_COMPRA_FORNECEDOR = F.ID_COTACAO_COMPRA_FORNECEDOR"),
         QStringLiteral("  JOIN KORVA_MAT.CONTRATO_FORNECEDOR_ITEM CI ON "
                        "CI.ID_CONTRATO_FORNECEDOR_ITEM = M.ID_CONTRATO_FORNECEDOR_ITEM"),
         QStringLiteral("  JOIN KORVA_MAT.CONTRATO_FORNECEDOR C ON C.ID_CONTRATO_FORNECEDOR = "
                        "CI.ID_CONTRATO_FORNECEDOR"),
         QStringLiteral(" WHERE F.ID_COTACAO_COMPRA = :id_cotacao_compra"),
         QStringLiteral("   AND M.CODIGO_MATERIAL = ANY (STRING_TO_ARRAY(CAST(:materiais AS "
                        "VARCHAR), ',')::NUMERIC[])"),
         QStringLiteral("   AND C.CODIGO_EMPRESA = :codigo_empresa AND ") + kContratoVigente});
    ocupadas->paramByName(QStringLiteral("materiais")).setAsString(codigos);
    ocupadas->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    ocupadas->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
    ocupadas->open();
    // With a highest ORDEM of 3 there are 2 places left; 2 new suppliers go in, while 3 give the
    // notice and none is inserted.
    const int livres = 5 - int(ocupadas->field(0)->asInteger());
    if (disponivel->recordCount() > livres)
        return avisoLimiteFornecedores();
    // The workspace does the insertion, one supplier at a time in order of code, each with the
    // lowest material code found in its contracts.
    for (disponivel->first(); !disponivel->eof(); disponivel->next())
        workspace_->InsereFornecedor(
            disponivel->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value(),
            disponivel->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    return tr("Existe fornecedor com contrato para esse material. Será incluso automaticamente.");
}

// --- the request and its history ----------------------------------------------------------------

void TF_CotacaoCompraDetalheSolicitacao::BtnDetalheClick() {
    // Without a current row there is no request to show.
    if (!Q_Solicitacao_Pendente->active() || Q_Solicitacao_Pendente->isEmpty())
        return;
    // The unique_ptr deletes the form when the method ends; otherwise it would stay until its
    // parent, this dialog, is destroyed.
    auto lista = std::unique_ptr<requests::TF_Solicitacao_Compra2_Novo>(
        framework::CriaForm<requests::TF_Solicitacao_Compra2_Novo>(this));
    lista->ConsultaSolicitacao(campo("ANO_SOLICITACAO"), campo("NUMERO_SOLICITACAO"));
}

// Shows the purchase history of the current row's material and company over the six months up to
// the date of the request. The history form is filled as if by hand, its buttons are triggered,
// and it is shown only if it found something.
void TF_CotacaoCompraDetalheSolicitacao::b_UltimaCompraClick() {
    if (!Q_Solicitacao_Pendente->active() || Q_Solicitacao_Pendente->isEmpty())
        return;
    auto h = std::make_unique<requests::TF_Historico_Consumo_Compras>(this);
    const QDate fim = campo("DATA").toDateTime().date();
    // Qt moves to the last day of the month when the day does not exist there: 31/08/2024 less six
    // months is 29/02/2024.
    const QDate inicio = fim.addMonths(-6);
    h->Edit1->setText(texto(campo("CODIGO_MATERIAL")));
    h->Edit2->setText(texto(campo("CODIGO_EMPRESA")));
    h->DateEdit1->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    h->DateEdit2->setText(fim.toString(QStringLiteral("dd/MM/yyyy")));
    const int ano = int(numero(campo("ANO_SOLICITACAO")));
    const int num = int(numero(campo("NUMERO_SOLICITACAO")));
    // Start and end get the same year and number, so the range covers this request alone.
    h->Edit_Ano_Sol_Inicial->setValue(ano);
    h->Edit_Ano_Sol_Final->setValue(ano);
    h->Edit_Numero_Sol_Inicial->setValue(num);
    h->Edit_Numero_Sol_Final->setValue(num);
    // Both run after the fields above are filled, and before the result is tested.
    h->SpeedButton2Click();
    h->Button1Click();
    // An empty result skips the form and names the period searched in a message instead.
    if (h->Q_Solicitacao->active() && !h->Q_Solicitacao->isEmpty()) {
        h->exec();
        return;
    }
    ui::message(ui::MessageKind::Information,
                tr("Não Houve Compras no Período de ") +
                    inicio.toString(QStringLiteral("dd/MM/yyyy")) + tr(" à ") +
                    fim.toString(QStringLiteral("dd/MM/yyyy")),
                ui::Ok, ui::Ok, this, tr("Informação"));
}

} // namespace compras::purchasing
