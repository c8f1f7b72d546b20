/*
 * Runs the form that shows and edits one purchase request, with its attachments and the stock
 * figures of its material. The request itself stays in the list form's query: the bound controls
 * write to it through the list's data source, and the code reaches it through registro() and
 * campo(). On each show the form loads names and figures, then opens or locks controls by record
 * state, approval, process and settings, where a later step overrides an earlier one. Saving runs
 * the lookup handlers and the checks first, and a failed check aborts before the base form's save
 * is reached.
 */
#include "U_Detalhe_Solicitacao_Compra2_Novo.h"

#include "U_Solicitacao_Compra2_Novo.h"
#include "U_SolicitacoesPendentes.h"
#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/dbradiogroup.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "framework/GridViews.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace compras::requests {

using data::DataSetState;
using data::Field;
using data::Query;
using data::TempQuery;
using framework::onClick;
using framework::onTriggered;
using framework::TMenuItem;
using framework::TSpeedButton;

namespace {

const QString kMascaraPainel = QStringLiteral("###,##0.00");
// The height with GroupBox1 shown. ajustaClassificacao subtracts from this constant and not from
// the current height, so repeated calls do not shrink the form further: with a group hint of 100
// it is 560, and 660 again once the group returns.
const int kAlturaFormulario = 660;

QString painel(double valor) {
    return data::formatFloat(kMascaraPainel, valor);
}

void corDeFundo(QWidget* w, QPalette::ColorRole papel) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->palette().color(papel));
    w->setPalette(p);
}

} // namespace

// The order of the builders matters. montaCabecalho creates the tab pages that montaGeral fills,
// and montaGeral also locks two fields of the header. retranslateUi uses many controls without a
// null check, so it runs after they have been built. The list form must already have its data
// source, because the builders bind to it.
TF_Detalhe_Solicitacao_Compra2_Novo::TF_Detalhe_Solicitacao_Compra2_Novo(
    QWidget* parent, TF_Solicitacao_Compra2_Novo* lista)
    : TF_DetailGrid2(parent, QStringLiteral("F_Detalhe_Solicitacao_Compra2_Novo")), lista_(lista) {
    montaConsultas();
    montaCabecalho();
    montaGeral();
    montaAnexos();
    ligaEventos();
    resize(880, kAlturaFormulario);
    retranslateUi();
    // The request date is the first field.
    FirstTabField = AdrockDBDateTimeEdit1;
}

TF_Detalhe_Solicitacao_Compra2_Novo::~TF_Detalhe_Solicitacao_Compra2_Novo() = default;

void TF_Detalhe_Solicitacao_Compra2_Novo::montaConsultas() {
    // The attachments of one request, found by year and number together. The file's bytes are left
    // out of the SELECT, so opening the tab does not load the documents themselves.
    Q_Anexos = new Query(this, QStringLiteral("Q_Anexos"));
    Q_Anexos->setSql({
        QStringLiteral("SELECT /*PRG #1597*/ ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO,"),
        QStringLiteral("       NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ENVIAR_FORNECEDOR,"),
        QStringLiteral("       USUARIO, DATA"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
        QStringLiteral(" WHERE ANO_SOLICITACAO = :ano_solicitacao"),
        QStringLiteral("   AND NUMERO_SOLICITACAO = :numero_solicitacao"),
        QStringLiteral(" ORDER BY ID_SOLICITACAO_COMPRA_ANEXOS"),
    });
    Q_Anexos->setCachedUpdates(true);
    Upd_Anexos = new data::UpdateSql(this, QStringLiteral("Upd_Anexos"));
    // An existing attachment can change just its remark and its send flag. File name, user and
    // date are missing from the SET, so an edit of those in the dataset would not reach the table
    // through this statement.
    Upd_Anexos->modifySql = {
        QStringLiteral("UPDATE KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
        QStringLiteral("   SET OBSERVACAO = :OBSERVACAO, ENVIAR_FORNECEDOR = :ENVIAR_FORNECEDOR"),
        QStringLiteral(" WHERE ID_SOLICITACAO_COMPRA_ANEXOS = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
    };
    // Rows are added by the attach action with the file's bytes; the grid adds none itself.
    Upd_Anexos->insertSql = {
        QStringLiteral("INSERT INTO KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
        QStringLiteral("  (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO,"),
        QStringLiteral("   NOME_ARQUIVO, OBSERVACAO, ENVIAR_FORNECEDOR, USUARIO, DATA)"),
        QStringLiteral("VALUES (:ID_SOLICITACAO_COMPRA_ANEXOS, :ANO_SOLICITACAO, "
                       ":NUMERO_SOLICITACAO,"),
        QStringLiteral("        :NOME_ARQUIVO, :OBSERVACAO, :ENVIAR_FORNECEDOR, :USUARIO, :DATA)"),
    };
    Upd_Anexos->deleteSql = {
        QStringLiteral("DELETE FROM KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
        QStringLiteral(" WHERE ID_SOLICITACAO_COMPRA_ANEXOS = :OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
    };
    Q_Anexos->setUpdateObject(Upd_Anexos);
    DS_Anexos = new data::DataSource(this, QStringLiteral("DS_Anexos"));
    DS_Anexos->setDataSet(Q_Anexos);
    Q_Anexos->afterPost = [this](Query&) { Q_AnexosAfterPost(); };
    // The send flag is written as soon as it is ticked.
    Q_Anexos->addField(QStringLiteral("ENVIAR_FORNECEDOR"))->onChange = [this](Field&) {
        // Posting from the change handler also leads to the afterPost handler set above, so a tick
        // is handled at once and does not wait until the user leaves the row.
        Q_Anexos->post();
    };

    Q_ContaContabil = new Query(this, QStringLiteral("Q_ContaContabil"));
    // Looks for the account whose CONTA equals the typed code, either in the request's company or
    // in a company that has it as a branch. The ORDER BY ranks the company's own account first and
    // LIMIT 1 keeps that one. The lateral join proposes a cost object just when the account has a
    // single one: with two linked, HAVING drops the row, CODIGO_OBJETO_CUSTO is null and
    // POSSUI_OBJETO_CUSTO is 2, so the caller can tell "several" from "none".
    Q_ContaContabil->setSql({
        QStringLiteral("SELECT /*PRG #1597*/ E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral("         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) "
                       "POSSUI_OBJETO_CUSTO,"),
        QStringLiteral(
            "       U.CODIGO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.CONTA, O.DESCRICAO"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(
            "  LEFT JOIN LATERAL (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO"),
        QStringLiteral("                       FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral("                      WHERE CO.CODIGO_CONTA_CONTABIL = "
                       "C.CODIGO_CONTA_CONTABIL"),
        QStringLiteral("                     HAVING COUNT(*) = 1) U ON TRUE"),
        QStringLiteral("  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                       "U.CODIGO_OBJETO_CUSTO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :codigo_empenho"),
        QStringLiteral("   AND (C.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                       "KORVA_FIS.FILIAL F"),
        QStringLiteral("                                WHERE F.CODIGO_EMPRESA_FILIAL = "
                       ":codigo_empresa))"),
        QStringLiteral(" ORDER BY CASE WHEN C.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 END"),
        QStringLiteral(" LIMIT 1"),
    });

    Q_Verifica_conta_contabil = new Query(this, QStringLiteral("Q_Verifica_conta_contabil"));
    Q_Funcionario = new Query(this, QStringLiteral("Q_Funcionario"));
    // Finds the employee by the database session's user, ignoring case. A null permission becomes
    // 0, which VerificaPermissaoEmpenho treats as not allowed.
    Q_Funcionario->setSql({
        QStringLiteral("SELECT /*PRG #1597*/ CODIGO_FUNCIONARIO, NOME, CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       COALESCE(ALTERAR_EMPENHO_SOLICIT_COMPRA, 0) "
                       "ALTERAR_EMPENHO_SOLICIT_COMPRA"),
        QStringLiteral("  FROM KORVA_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(USER)"),
    });
}

void TF_Detalhe_Solicitacao_Compra2_Novo::montaCabecalho() {
    data::DataSource* ds = lista_->DS_Solicitacao_Compra;
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(8, 4, 8, 0);
    // A width of 0 means no maximum, which leaves the field free to grow with its column.
    // montaGeral has a helper of its own with the same rule.
    auto edit = [&](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new data::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QLatin1String(campo));
        if (largura > 0)
            e->setMaximumWidth(largura);
        return e;
    };
    DBEdit1 = edit(Panel1, "DBEdit1", "CODIGO_EMPRESA", 60);
    b_Empresa = new TSpeedButton(Panel1, QStringLiteral("b_Empresa"));
    Label8 = new QLabel(Panel1);
    Label8->setObjectName(QStringLiteral("Label8"));
    DBEdit7 = edit(Panel1, "DBEdit7", "NUMERO_SOLICITACAO", 90);
    DBEdit8 = edit(Panel1, "DBEdit8", "ANO_SOLICITACAO", 50);
    AdrockDBDateTimeEdit1 = new data::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->bind(ds, QStringLiteral("DATA"));
    AdrockDBRadioGroup1 = new data::DBRadioGroup(Panel1);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setFrameShape(QFrame::StyledPanel);
    AdrockDBRadioGroup1->bind(ds, QStringLiteral("TIPO"));
    // The captions stay empty until retranslateUi fills them. The position matters as much as the
    // value: index 0 stores "1" (stock) and index 1 stores "2" (direct use), and
    // ajustaClassificacao and ajustaOrdemServico test the index. Reordering the items would turn
    // those tests round.
    AdrockDBRadioGroup1->setItems({QString(), QString()},
                                  {QStringLiteral("1"), QStringLiteral("2")});

    // These labels are created without text and mostly without a member pointer. Their object name
    // is the key by which retranslateUi finds them, so a name has to be changed in both places.
    auto rotulo = [](QWidget* pai, const char* nome) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    g->addWidget(rotulo(Panel1, "lblEmpresa"), 0, 0);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(DBEdit1);
    empresa->addWidget(b_Empresa);
    empresa->addWidget(Label8, 1);
    g->addLayout(empresa, 0, 1, 1, 3);
    g->addWidget(rotulo(Panel1, "lblSolicitacao"), 1, 0);
    auto* numero = new QHBoxLayout;
    numero->addWidget(DBEdit7);
    numero->addWidget(new QLabel(QStringLiteral("/"), Panel1));
    numero->addWidget(DBEdit8);
    numero->addSpacing(16);
    numero->addWidget(rotulo(Panel1, "lblData"));
    numero->addWidget(AdrockDBDateTimeEdit1);
    numero->addStretch(1);
    g->addLayout(numero, 1, 1);
    g->addWidget(rotulo(Panel1, "lblTipo"), 1, 2);
    g->addWidget(AdrockDBRadioGroup1, 1, 3);
    mainLayout()->addWidget(Panel1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    // retranslateUi sets the titles by index, 0 for the general page and 1 for the attachments, so
    // a page inserted before these shifts the titles.
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    mainLayout()->addWidget(PageControl1, 1);
}

// Fills the general page. The controls are created first and placed afterwards, so the order of
// creation, which Qt uses as the default tab order, differs in places from the order on the
// screen.
void TF_Detalhe_Solicitacao_Compra2_Novo::montaGeral() {
    data::DataSource* ds = lista_->DS_Solicitacao_Compra;
    QWidget* t = TabSheet1;
    auto* g = new QGridLayout(t);
    g->setContentsMargins(8, 8, 8, 8);
    auto edit = [&](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new data::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QLatin1String(campo));
        if (largura > 0)
            e->setMaximumWidth(largura);
        return e;
    };
    auto rotulo = [](QWidget* pai, const char* nome) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new TSpeedButton(pai, QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    // Puts several widgets into one grid cell. The stretch at the end keeps them together on the
    // left; without it they share the full width of the cell.
    auto linha = [](std::initializer_list<QWidget*> ws, bool estica = true) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        if (estica)
            h->addStretch(1);
        return h;
    };

    DBEdit2 = edit(t, "DBEdit2", "CODIGO_MATERIAL", 90);
    SpeedButton6 = botao(t, "SpeedButton6");
    DBEdit4 = edit(t, "DBEdit4", "MATERIAL", 0);
    DBEdit6 = edit(t, "DBEdit6", "FAMILIA", 0);
    DBEdit9 = edit(t, "DBEdit9", "GRUPO", 0);
    DBEdit10 = edit(t, "DBEdit10", "UNIDADE_MEDIDA", 120);
    DBMemo1 = new data::DBMemo(t);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(60);
    DBEdit5 = edit(t, "DBEdit5", "MARCA", 0);
    DBEdit3 = edit(t, "DBEdit3", "QUANTIDADE", 100);
    AdrockDBDateTimeEdit2 = new data::DBDateEdit(t);
    AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->bind(ds, QStringLiteral("PREVISAO_ENTREGA"));
    DBEdit11 = edit(t, "DBEdit11", "CODIGO_FUNCIONARIO", 70);
    b_usuario = botao(t, "b_usuario");
    Label21 = rotulo(t, "Label21");
    DBMemo2 = new data::DBMemo(t);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->bind(ds, QStringLiteral("USO_INTERNO"));
    DBMemo2->setMaximumHeight(44);
    DBEdit13 = edit(t, "DBEdit13", "CODIGO_ALMOXARIFADO", 70);
    B_Almoxarifado = botao(t, "B_Almoxarifado");
    lblAlmoxarifado = rotulo(t, "lblAlmoxarifado");
    edtOrdemServico = edit(t, "edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO", 70);
    btnOrdemServico = botao(t, "btnOrdemServico");
    txtOrdemServico = rotulo(t, "txtOrdemServico");
    DBCheckBox1 = new data::DBCheckBox(t);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->bind(ds, QStringLiteral("PRIORIDADE"), 1, 0);

    GroupBox1 = new QGroupBox(t);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* c = new QGridLayout(GroupBox1);
    DBEdit12 = edit(GroupBox1, "DBEdit12", "CODIGO_OBJETO_CUSTO_ORCAMENTO", 90);
    SpeedButton4 = botao(GroupBox1, "SpeedButton4");
    Label17 = rotulo(GroupBox1, "Label17");
    lblEmpenho = rotulo(GroupBox1, "lblEmpenho");
    DBEdit14 = edit(GroupBox1, "DBEdit14", "CODIGO_EMPENHO", 90);
    SpeedButton5 = botao(GroupBox1, "SpeedButton5");
    Label18 = rotulo(GroupBox1, "Label18");
    c->addWidget(rotulo(GroupBox1, "lblObjetoCusto"), 0, 0);
    c->addLayout(linha({DBEdit12, SpeedButton4, Label17}), 0, 1);
    c->addWidget(lblEmpenho, 1, 0);
    c->addLayout(linha({DBEdit14, SpeedButton5, Label18}), 1, 1);
    c->setColumnStretch(1, 1);

    // r is the current grid row, and the last widget placed in a row advances it with r++. A new
    // row has to do the same, or the next one lands on top of it. After the last block r is the
    // first free row, which takes the vertical stretch and pushes the form's content upwards.
    int r = 0;
    g->addWidget(rotulo(t, "lblMaterial"), r, 0);
    g->addLayout(linha({DBEdit2, SpeedButton6}, false), r, 1);
    g->addWidget(DBEdit4, r++, 2, 1, 3);
    g->addWidget(rotulo(t, "lblFamilia"), r, 0);
    g->addWidget(DBEdit6, r, 1, 1, 2);
    g->addWidget(rotulo(t, "lblGrupo"), r, 3);
    g->addWidget(DBEdit9, r++, 4);
    g->addWidget(rotulo(t, "lblQtde"), r, 0);
    g->addLayout(linha({DBEdit3, DBEdit10}), r, 1, 1, 2);
    g->addWidget(rotulo(t, "lblPrevisao"), r, 3);
    g->addWidget(AdrockDBDateTimeEdit2, r++, 4);
    g->addWidget(rotulo(t, "lblMarca"), r, 0);
    g->addWidget(DBEdit5, r, 1, 1, 2);
    g->addWidget(DBCheckBox1, r++, 3, 1, 2);
    g->addWidget(rotulo(t, "lblObservacao"), r, 0);
    g->addWidget(DBMemo1, r++, 1, 1, 4);
    g->addWidget(rotulo(t, "lblSolicitante"), r, 0);
    g->addLayout(linha({DBEdit11, b_usuario, Label21}), r++, 1, 1, 4);
    g->addWidget(rotulo(t, "lblAlmoxarifado2"), r, 0);
    g->addLayout(linha({DBEdit13, B_Almoxarifado, lblAlmoxarifado}), r++, 1, 1, 4);
    g->addWidget(rotulo(t, "lblOrdemServico"), r, 0);
    g->addLayout(linha({edtOrdemServico, btnOrdemServico, txtOrdemServico}), r++, 1, 1, 4);
    g->addWidget(rotulo(t, "lblUsoInterno"), r, 0);
    g->addWidget(DBMemo2, r++, 1, 1, 4);
    // The group has a row to itself, so ajustaClassificacao can hide it without leaving a gap
    // among the other fields.
    g->addWidget(GroupBox1, r++, 0, 1, 5);
    auto* paineis = new QWidget(t);
    paineis->setObjectName(QStringLiteral("Paineis"));
    montaPaineis(paineis);
    g->addWidget(paineis, r++, 0, 1, 5);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(r, 1);

    // Shown, never typed into.
    for (data::DBEdit* e : {DBEdit4, DBEdit6, DBEdit9, DBEdit10, DBEdit7, DBEdit8}) {
        // The same six fields are listed again in HabilitaEdicaoSolicitacao, B_NovoClick and
        // ConsultaSomenteLeitura, since enabling a whole panel would open them too. A new display
        // field belongs in each of those lists.
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
    }
}

// Builds the three boxes of figures under the request. The labels made here are just holders:
// AtualizaPainelEstoque writes the numbers and retranslateUi the captions.
void TF_Detalhe_Solicitacao_Compra2_Novo::montaPaineis(QWidget* pai) {
    auto* h = new QHBoxLayout(pai);
    h->setContentsMargins(0, 0, 0, 0);
    auto grupo = [&](const char* nome) {
        auto* b = new QGroupBox(pai);
        b->setObjectName(QLatin1String(nome));
        // A layout constructed with a widget installs itself on it, so the pointer need not be
        // kept. The helper below fetches it again through layout(), and its cast to QGridLayout
        // holds because the boxes it is given come from here.
        new QGridLayout(b);
        h->addWidget(b, 1);
        return b;
    };
    auto valor = [](QGroupBox* b, int linha, const char* rotulo, const char* nome) {
        auto* l = new QLabel(b);
        l->setObjectName(QLatin1String(rotulo));
        // The same text that AtualizaPainelEstoque shows for a request without a material, so the
        // panel looks alike before and after the first refresh.
        auto* v = new QLabel(QStringLiteral("0.00"), b);
        v->setObjectName(QLatin1String(nome));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(90);
        auto* g = static_cast<QGridLayout*>(b->layout());
        g->addWidget(l, linha, 0);
        g->addWidget(v, linha, 1);
        return v;
    };
    GrupoEstoque = grupo("GrupoEstoque");
    stEstoqueInicial = valor(GrupoEstoque, 0, "lblAtual", "stEstoqueInicial");
    stEstoqueMinimo = valor(GrupoEstoque, 1, "lblMinimo", "stEstoqueMinimo");
    stEstoqueMaximo = valor(GrupoEstoque, 2, "lblMaximo", "stEstoqueMaximo");
    GrupoConsumo = grupo("GrupoConsumo");
    stConsumoAtual = valor(GrupoConsumo, 0, "lblMesAtual", "stConsumoAtual");
    stConsumoAnterior = valor(GrupoConsumo, 1, "lblMesAnterior", "stConsumoAnterior");
    stConsumoTrimestral = valor(GrupoConsumo, 2, "lblConsumoMedio", "stConsumoTrimestral");
    GroupBox2 = grupo("GroupBox2");
    stSolicitacoesPendentes =
        valor(GroupBox2, 0, "lblSolicitacoesPendentes", "stSolicitacoesPendentes");
    B_SolicitacoesPendentes =
        new TSpeedButton(GroupBox2, QStringLiteral("B_SolicitacoesPendentes"));
    B_SolicitacoesPendentes->setText(QStringLiteral("..."));
    static_cast<QGridLayout*>(GroupBox2->layout())->addWidget(B_SolicitacoesPendentes, 0, 2);
    stOrdensPendentes = valor(GroupBox2, 1, "lblOrdensPendentes", "stOrdensPendentes");
    stPrecoUltimaCompra = valor(GroupBox2, 2, "lblPrecoUltimaCompra", "stPrecoUltimaCompra");
    // Stays hidden until AtualizaPainelEstoque finds a pending quantity other than zero, so the
    // button does not open a list with nothing to show.
    B_SolicitacoesPendentes->setVisible(false);
}

// Connects leaving a code field to its lookup and each "..." button to its search. Some of the
// exit handlers are also called directly: B_GravaClick and B_NovoClick run DBEdit14Exit or
// DBEdit2Exit, and B_NovoClick runs DBEdit11Exit. They must therefore stand being run again for a
// value that was already looked up, and cannot rely on the field having just lost the focus.
void TF_Detalhe_Solicitacao_Compra2_Novo::ligaEventos() {
    DBEdit2->onExit = [this](QWidget*) { DBEdit2Exit(); };
    DBEdit12->onExit = [this](QWidget*) { DBEdit12Exit(); };
    DBEdit14->onExit = [this](QWidget*) { DBEdit14Exit(); };
    DBEdit13->onExit = [this](QWidget*) { DBEdit13Exit(); };
    DBEdit11->onExit = [this](QWidget*) { DBEdit11Exit(); };
    DBEdit1->onExit = [this](QWidget*) { DBEdit1Exit(); };
    edtOrdemServico->onExit = [this](QWidget*) { edtOrdemServicoExit(); };
    connect(AdrockDBRadioGroup1, &data::DBRadioGroup::clicked, this,
            data::guard([this] { AdrockDBRadioGroup1Click(); }));
    onClick(SpeedButton6, this, [this] { SpeedButton6Click(); });
    onClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    onClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    onClick(b_usuario, this, [this] { b_usuarioClick(); });
    onClick(b_Empresa, this, [this] { b_EmpresaClick(); });
    onClick(B_Almoxarifado, this, [this] { B_AlmoxarifadoClick(); });
    onClick(btnOrdemServico, this, [this] { btnOrdemServicoClick(); });
    onClick(B_SolicitacoesPendentes, this, [this] { B_SolicitacoesPendentesClick(); });
}

void TF_Detalhe_Solicitacao_Compra2_Novo::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhe Solicitação de Compra"));
    // A name without a matching label is passed over without a message, so a mistyped name shows
    // up just as an empty label on the screen.
    auto texto = [this](const char* nome, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(nome)))
            l->setText(t);
    };
    texto("lblEmpresa", tr("Empresa"));
    texto("lblSolicitacao", tr("Solicitação"));
    texto("lblData", tr("Data"));
    texto("lblTipo", tr("Tipo Solicitação"));
    AdrockDBRadioGroup1->setCaptions({tr("Estoque"), tr("Aplicação Direta")});
    PageControl1->setTabText(0, tr("Geral"));
    PageControl1->setTabText(1, tr("Anexos"));
    texto("lblMaterial", tr("Material"));
    texto("lblFamilia", tr("Familia"));
    texto("lblGrupo", tr("Grupo"));
    texto("lblQtde", tr("Qtde"));
    texto("lblPrevisao", tr("Prev. Entrega"));
    texto("lblMarca", tr("Marca"));
    texto("lblObservacao", tr("Observação"));
    texto("lblSolicitante", tr("Solicitante"));
    texto("lblAlmoxarifado2", tr("Almoxarifado"));
    texto("lblOrdemServico", tr("Ordem Serviço"));
    texto("lblUsoInterno", tr("Uso Interno"));
    texto("lblObjetoCusto", tr("Objeto Custo"));
    // plano_contas_unificado is read from the settings in FormShow, after the constructor has
    // called this method. ajustaClassificacao therefore writes this caption again once the setting
    // is known, and the two expressions have to stay alike.
    lblEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    DBCheckBox1->setText(tr("Prioridade Compra?"));
    GroupBox1->setTitle(tr("Classificação Consumo"));
    GrupoEstoque->setTitle(tr("Estoque"));
    GrupoConsumo->setTitle(tr("Consumo"));
    GroupBox2->setTitle(tr("Pendências"));
    texto("lblAtual", tr("Atual"));
    texto("lblMinimo", tr("Mínimo"));
    texto("lblMaximo", tr("Máximo"));
    texto("lblMesAtual", tr("Mês atual"));
    texto("lblMesAnterior", tr("Mês anterior"));
    texto("lblConsumoMedio", tr("Consumo Médio"));
    texto("lblSolicitacoesPendentes", tr("Solicitações Pendentes"));
    texto("lblOrdensPendentes", tr("Ordens Pendentes"));
    texto("lblPrecoUltimaCompra", tr("Preço da última compra"));
    B_SolicitacoesPendentes->setToolTip(tr("Solicitações Pendentes"));
    cxGrid5OBSERVACAO->setCaption(tr("Descrição"));
    cxGrid5NOME_ARQUIVO->setCaption(tr("Nome Arquivo"));
    cxGrid5ENVIAR_FORNECEDOR->setCaption(tr("Envia p/ Fornecedor"));
    cxGrid5USUARIO->setCaption(tr("Usuário"));
    cxGrid5DATA->setCaption(tr("Data"));
    lblNovoAnexo->setText(tr("Clique aqui para incluir um novo anexo"));
    B_AdicionaAnexo->setText(tr("Adiciona Anexo"));
    B_ExcluiAnexo->setText(tr("Exclui Anexo"));
    B_VisualizaAnexo->setText(tr("Visualizar Anexo"));
    Adiciona2->setText(tr("&Adiciona"));
    Exclui2->setText(tr("&Exclui"));
    VisualizaAnexo1->setText(tr("Visualiza Anexo"));
}

// --- helpers
// ---------------------------------------------------------------------------------------

Query* TF_Detalhe_Solicitacao_Compra2_Novo::registro() const {
    // The list form's own query and not a copy, so what is changed here is changed in the list's
    // current row as well. It is looked up on each call and not kept in a member.
    return lista_->Q_Solicitacao_Compra;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::editando() const {
    // A row being inserted counts as being edited. In the other states, such as Browse, the save
    // checks skip their work and ajustaOrdemServico leaves the record alone.
    const DataSetState s = registro()->state();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::inserindo() const {
    return registro()->state() == DataSetState::Insert;
}

Field* TF_Detalhe_Solicitacao_Compra2_Novo::campo(const char* nome) const {
    return registro()->fieldByName(QLatin1String(nome));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::poeEmEdicao() {
    // A record being inserted is already writable, so edit() is asked for just when the query is
    // in neither state.
    if (!editando())
        registro()->edit();
}

Query* TF_Detalhe_Solicitacao_Compra2_Novo::abreFuncionario() {
    // Closing first forces a new read, so a permission changed while the form is open takes effect
    // at the next check. The caller receives the shared member, not a query of its own, and should
    // read what it needs before this method runs again.
    Q_Funcionario->close();
    Q_Funcionario->open();
    return Q_Funcionario;
}

// --- show ---------------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::FormShow() {
    // Prepares the form for the record the list stands on. The base class goes first, and what
    // follows is layered: general enabling, then the permission and process locks, then the
    // settings, and the read-only view at the end. Moving a step upwards can let a later one undo
    // its lock.
    TF_DetailGrid2::FormShow();
    PageControl1->setCurrentIndex(0);
    const bool novo = lista_->situacao == QLatin1String("N");
    mostraNomes();
    if (registro()->state() == DataSetState::Edit) {
        if (!novo)
            AdrockDBDateTimeEdit1->setFocus();
        else
            AdrockDBRadioGroup1->setFocus();
    } else {
        // A new request starts as type 1, stock, and ajustaOrdemServico opens the service order
        // just for direct use. It is therefore closed here until the type is changed.
        edtOrdemServico->setEnabled(false);
        btnOrdemServico->setEnabled(false);
        corDeFundo(edtOrdemServico, QPalette::Button);
    }
    if (!novo) {
        // The type can be chosen while the request is new. Disabling the group also makes
        // ajustaOrdemServico return early, so the service order of an existing request is not
        // cleared.
        AdrockDBRadioGroup1->setEnabled(false);
    } else {
        AdrockDBRadioGroup1->setEnabled(true);
        preencheNovo();
    }
    // Runs after preencheNovo because the query takes the request's date, year and number as
    // parameters, and a new record has them just from that point on.
    AtualizaPainelEstoque();

    const bool emEdicao = registro()->state() == DataSetState::Edit;
    if (emEdicao) {
        if (campo("APROVADO")->asString().trimmed() != QLatin1String("S")) {
            // Everything is enabled first and the permission check then takes the account fields
            // back. In the opposite order the general enabling would open them for a user without
            // the right.
            HabilitaEdicaoSolicitacao(true);
            VerificaPermissaoEmpenho();
        } else {
            // An approved request is only viewed here.
            HabilitaEdicaoSolicitacao(false);
        }
    }
    // The lock of a request in a process comes after the fields were enabled, so that it holds:
    // its quotation was made from this material and quantity.
    if (emEdicao) {
        const bool emProcesso = campo("NUMERO_PROCESSO")->asFloat() != 0;
        const bool aprovada = campo("APROVADO")->asString().trimmed() == QLatin1String("S");
        // Just the material, its search and the quantity are held. A request not yet approved with
        // process number 5 still lets its remark or delivery date be changed.
        for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3),
                           static_cast<QWidget*>(SpeedButton6)})
            w->setEnabled(!emProcesso && !aprovada);
    } else if (registro()->state() != DataSetState::Browse) {
        DBEdit2->setEnabled(true);
        DBEdit3->setEnabled(true);
    }
    // With data replication on, the company can be chosen while the request is being inserted and
    // stays fixed afterwards. Without replication it stays open for editing.
    const bool replicacao =
        data::variantToDouble(LeConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS"))) == 1;
    const bool empresaLivre = !replicacao || inserindo();
    // An approved request in Edit state is left out, because HabilitaEdicaoSolicitacao(false) has
    // just closed its company field and this block would open it again.
    if (!emEdicao || campo("APROVADO")->asString().trimmed() != QLatin1String("S")) {
        DBEdit1->setEnabled(empresaLivre);
        b_Empresa->setEnabled(empresaLivre);
    }
    // Comes after the field was enabled, since a disabled widget does not take the keyboard focus.
    if (replicacao && inserindo())
        DBEdit1->setFocus();
    // Has to be read before ajustaClassificacao, which uses it to choose the caption and to hide
    // or show the classification group.
    plano_contas_unificado =
        int(data::variantToDouble(LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"))));
    if (emEdicao && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO")->value());
    ajustaClassificacao();
    abreAnexos();
    ajustaDataSolicitacao();
    // Stays at the end because the steps above enable controls, and a lock set earlier would be
    // partly lifted by them.
    if (consultando_)
        aplicaConsulta();
}

// Locks the form for viewing. Whole containers are disabled first, then the few things a reader
// needs are opened again, so that order has to stay. ConsultaSomenteLeitura undoes these changes
// after the form closes; a control changed here needs its counterpart there.
void TF_Detalhe_Solicitacao_Compra2_Novo::aplicaConsulta() {
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    B_Sair->setEnabled(true);
    B_VisualizaAnexo->setEnabled(true);
    // The memos are enabled but read-only, because a disabled memo would not let the reader scroll
    // or select a long text.
    for (data::DBMemo* m : {DBMemo1, DBMemo2}) {
        m->setEnabled(true);
        m->setReadOnly(true);
    }
    AdrockDBRadioGroup1->setEnabled(false);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::ajustaDataSolicitacao() {
    // Without the suite's permission the request date is the day it is entered.
    const bool editavel =
        data::variantToDouble(LeConfiguracao(QStringLiteral("DATA_SOLICITACAO_COMPRA"))) != 0;
    if (!editavel) {
        AdrockDBDateTimeEdit1->setEnabled(false);
        QPalette p = AdrockDBDateTimeEdit1->palette();
        p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        AdrockDBDateTimeEdit1->setPalette(p);
    } else {
        // An empty palette removes the grey set by the other branch and lets the field take its
        // colours from its parent again. The branch does not enable the field, so a lock set
        // earlier for an approved request remains.
        AdrockDBDateTimeEdit1->setPalette(QPalette());
    }
}

// Gives a new request its type, number, year and date. The clock is read once, so the year and the
// date agree even when the form is opened around midnight on New Year's Eve.
void TF_Detalhe_Solicitacao_Compra2_Novo::preencheNovo() {
    const QDateTime agora = QDateTime::currentDateTime();
    campo("TIPO")->setAsInteger(1);
    // The number is drawn just when the record has none, so running this again for the same record
    // keeps it. A sequence does not take a value back: a request that is cancelled leaves a gap in
    // the numbering.
    if (campo("NUMERO_SOLICITACAO")->isNull()) {
        TempQuery n({QStringLiteral(
            "SELECT /*PRG #1597*/ NEXTVAL('KORVA_MAT.SQ_SOLICITACAO_COMPRA') NUMERO FROM DUAL")});
        n->setObjectName(QStringLiteral("Q_Numero_Solicitacao"));
        n->open();
        campo("NUMERO_SOLICITACAO")->setValue(n->field(0)->value());
    }
    campo("ANO_SOLICITACAO")->setAsInteger(agora.date().year());
    campo("FORMA")->setAsInteger(1);
    // Cuts the time to whole seconds: 10:15:30.250 less its own 250 ms is 10:15:30.000. Since no
    // more than the time's own milliseconds is subtracted, it cannot slip to the previous day.
    campo("DATA")->setAsDateTime(
        QDateTime(agora.date(), agora.time().addMSecs(-agora.time().msec())));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::mostraNomes() {
    // Returns the description that belongs to a code. A null, blank or "0" code gives an empty
    // text without a query to the database, which is the usual case for the optional fields of a
    // new request.
    auto nome = [](const char* tabela, const char* coluna, const char* chave, const QVariant& v) {
        if (data::isNull(v) || data::variantToText(v).trimmed().isEmpty() ||
            data::variantToText(v).trimmed() == QLatin1String("0"))
            return QString();
        return data::variantToText(
            BuscaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), v));
    };
    Label8->setText(nome("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                         campo("CODIGO_EMPRESA")->value()));
    Label17->setText(nome("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                          campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->value()));
    Label18->setText(
        nome("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", campo("CODIGO_EMPENHO")->value()));
    Label21->setText(nome("KORVA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
                          campo("CODIGO_FUNCIONARIO")->value()));
    // The service order needs no lookup, because its description is already a field of the
    // request's query.
    txtOrdemServico->setText(campo("DESCRICAO_ORDEM_SERVICO")->asString());
    lblAlmoxarifado->setText(nome("KORVA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO",
                                  campo("CODIGO_ALMOXARIFADO")->value()));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::limpaNomes() {
    for (QLabel* l : {Label8, Label17, Label18, Label21})
        l->clear();
}

// Adapts the classification group to the chart of accounts and the request type. It reads the
// radio group's index, so TIPO has to be set before the call, as B_NovoClick does.
void TF_Detalhe_Solicitacao_Compra2_Novo::ajustaClassificacao() {
    const bool estoque = AdrockDBRadioGroup1->itemIndex() == 0;
    const bool unificado = plano_contas_unificado == 1;
    lblEmpenho->setText(unificado ? tr("Conta Contábil") : tr("Empenho"));
    // Under a unified chart a stock request takes its account and cost object from the
    // material's group and the warehouse.
    const bool oculta = unificado && estoque;
    const int altura = GroupBox1->sizeHint().height();
    // This hidden state is more than display: verificaObrigatorios asks for the account just when
    // the group is not hidden.
    GroupBox1->setHidden(oculta);
    resize(width(), oculta ? kAlturaFormulario - altura : kAlturaFormulario);
}

// Opens the service order for direct use and closes it for stock. On a change back to stock, the
// number and its description are removed, so that a stock request is not saved with an order the
// user can no longer see or edit.
void TF_Detalhe_Solicitacao_Compra2_Novo::ajustaOrdemServico() {
    if (!AdrockDBRadioGroup1->isEnabled())
        return;
    const bool direta = AdrockDBRadioGroup1->itemIndex() == 1;
    edtOrdemServico->setEnabled(direta);
    btnOrdemServico->setEnabled(direta);
    corDeFundo(edtOrdemServico, direta ? QPalette::Base : QPalette::Button);
    if (!direta && editando()) {
        if (!campo("SEQUENCIAL_ORDEM_SERVICO")->isNull())
            campo("SEQUENCIAL_ORDEM_SERVICO")->clear();
        txtOrdemServico->clear();
    }
}

// Goes through the form's descendants by class and not by name, so a new bound field or speed
// button is covered without a change here. The display fields are skipped in both directions, and
// so is the attachment viewer, which stays usable on an approved request.
void TF_Detalhe_Solicitacao_Compra2_Novo::HabilitaEdicaoSolicitacao(bool habilitar) {
    const QList<QWidget*> somenteLeitura = {DBEdit4, DBEdit6, DBEdit9, DBEdit10, DBEdit7, DBEdit8};
    for (QWidget* w : findChildren<QWidget*>()) {
        if (somenteLeitura.contains(w) || w == B_VisualizaAnexo)
            continue;
        const bool controle =
            qobject_cast<data::DBEdit*>(w) || qobject_cast<data::DBMemo*>(w) ||
            qobject_cast<data::DBDateEdit*>(w) || qobject_cast<data::DBCheckBox*>(w) ||
            qobject_cast<data::DBRadioGroup*>(w) || qobject_cast<TSpeedButton*>(w);
        if (controle)
            w->setEnabled(habilitar);
    }
    // The loop may have disabled these two as well. A locked request must still be possible to
    // leave, and a new one can be started from it.
    B_Sair->setEnabled(true);
    B_Novo->setEnabled(true);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::VerificaPermissaoEmpenho() {
    Query* f = abreFuncionario();
    // A database user without an employee row has no permission. The emptiness test stands first
    // so that the field is not read from an empty result.
    const bool pode =
        !f->isEmpty() &&
        f->fieldByName(QStringLiteral("ALTERAR_EMPENHO_SOLICIT_COMPRA"))->asInteger() == 1;
    for (QWidget* w : {static_cast<QWidget*>(lblEmpenho), static_cast<QWidget*>(DBEdit14),
                       static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(Label18)})
        w->setEnabled(pode);
}

// Refreshes the nine figures for the request's material. Without a material, or with a code that
// is not found, it shows zeros and hides the pending button, so no figure of the previous material
// remains.
void TF_Detalhe_Solicitacao_Compra2_Novo::AtualizaPainelEstoque() {
    QLabel* const textos[] = {stEstoqueInicial,        stEstoqueMinimo,   stEstoqueMaximo,
                              stConsumoAtual,          stConsumoAnterior, stConsumoTrimestral,
                              stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
    // Cleared before the early returns, so that the members never keep the quantities of a
    // material shown earlier.
    solicitacoesPendentes_ = 0;
    ordensPendentes_ = 0;
    if (campo("CODIGO_MATERIAL")->isNull()) {
        for (QLabel* l : textos)
            l->setText(QStringLiteral("0.00"));
        B_SolicitacoesPendentes->setVisible(false);
        return;
    }
    // Calculates the nine figures in one round trip. The minimum and maximum of the warehouse win
    // over the material's own: a null minimum there and 5 on the material gives 5. The previous
    // month runs from its first to its last day, so on 15 March 2025 it covers 1 to 28 February.
    // Both joins are left joins, so a material without a warehouse or an active stock row still
    // returns its line.
    TempQuery p({
        QStringLiteral("SELECT /*PRG #1597*/"),
        QStringLiteral("       KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, "
                       "A.CODIGO_ALMOXARIFADO, LOCALTIMESTAMP(0)) ATUAL,"),
        QStringLiteral("       COALESCE(E.ESTOQUE_MINIMO, M.ESTOQUE_MINIMO) MINIMO,"),
        QStringLiteral("       COALESCE(E.ESTOQUE_MAXIMO, M.ESTOQUE_MAXIMO) MAXIMO,"),
        QStringLiteral("       KORVA_MAT.SAIDAS(M.CODIGO_MATERIAL, DATE_TRUNC('month', "
                       "LOCALTIMESTAMP(0)), LOCALTIMESTAMP(0), :codigo_empresa) CONSUMO_ATUAL,"),
        QStringLiteral("       KORVA_MAT.SAIDAS(M.CODIGO_MATERIAL, DATE_TRUNC('month', "
                       "LOCALTIMESTAMP(0)) - INTERVAL '1 month',"),
        QStringLiteral("                        DATE_TRUNC('month', LOCALTIMESTAMP(0)) - INTERVAL "
                       "'1 day', :codigo_empresa) CONSUMO_ANTERIOR,"),
        QStringLiteral(
            "       COALESCE(KORVA_MAT.PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE("),
        QStringLiteral(
            "                  M.CODIGO_MATERIAL, CAST(:data AS DATE), :codigo_empresa), "
            "0) CONSUMO_MEDIO,"),
        QStringLiteral("       COALESCE(KORVA_MAT.PKG_SOLICITACAO_COMPRA__QUANTIDADE_SOLICITACAO("),
        QStringLiteral(
            "                  M.CODIGO_MATERIAL, :codigo_almoxarifado, :codigo_empresa, "
            "CAST(:data AS DATE),"),
        QStringLiteral(
            "                  :ano_solicitacao, :numero_solicitacao), 0) SOLICITACOES,"),
        QStringLiteral("       COALESCE(KORVA_MAT.PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE("
                       "M.CODIGO_MATERIAL, :codigo_empresa), 0) ORDENS,"),
        QStringLiteral("       COALESCE(KORVA_MAT.PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA("),
        QStringLiteral(
            "                  M.CODIGO_MATERIAL, CAST(:data AS DATE), :codigo_empresa), "
            "0) ULTIMA_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        // Without a warehouse typed, the material's own warehouse.
        QStringLiteral("  LEFT JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO ="),
        QStringLiteral("       CASE WHEN :codigo_almoxarifado = 0 THEN M.CODIGO_ALMOXARIFADO ELSE "
                       ":codigo_almoxarifado END"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_MATERIAL = M.CODIGO_MATERIAL"),
        QStringLiteral("       AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.ATIVO = 1"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });
    p->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo("CODIGO_MATERIAL")->asFloat());
    p->paramByName(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(campo("CODIGO_ALMOXARIFADO")->asFloat());
    p->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA")->asFloat());
    // A request without a date is measured as of today. The day is sent as ISO text and cast in
    // the SQL, so the result does not depend on the date format of the workstation.
    const QDate dia = campo("DATA")->isNull() ? QDate::currentDate() : campo("DATA")->asDate();
    p->paramByName(QStringLiteral("data")).setAsString(dia.toString(Qt::ISODate));
    p->paramByName(QStringLiteral("ano_solicitacao"))
        .setAsFloat(campo("ANO_SOLICITACAO")->asFloat());
    p->paramByName(QStringLiteral("numero_solicitacao"))
        .setAsFloat(campo("NUMERO_SOLICITACAO")->asFloat());
    p->open();
    // Just a material code missing from MATERIAL leads here, since the left joins cannot remove
    // the row.
    if (p->isEmpty()) {
        for (QLabel* l : textos)
            l->setText(painel(0));
        B_SolicitacoesPendentes->setVisible(false);
        return;
    }
    auto v = [&](const char* nome) { return p->fieldByName(QLatin1String(nome))->asFloat(); };
    stEstoqueInicial->setText(painel(v("ATUAL")));
    stEstoqueMinimo->setText(painel(v("MINIMO")));
    stEstoqueMaximo->setText(painel(v("MAXIMO")));
    stConsumoAtual->setText(painel(v("CONSUMO_ATUAL")));
    stConsumoAnterior->setText(painel(v("CONSUMO_ANTERIOR")));
    stConsumoTrimestral->setText(painel(v("CONSUMO_MEDIO")));
    solicitacoesPendentes_ = v("SOLICITACOES");
    ordensPendentes_ = v("ORDENS");
    stSolicitacoesPendentes->setText(painel(solicitacoesPendentes_));
    stOrdensPendentes->setText(painel(ordensPendentes_));
    stPrecoUltimaCompra->setText(painel(v("ULTIMA_COMPRA")));
    // Tests the quantity itself and not the formatted text, so a pending 0.001 still shows the
    // button although the label has two decimals.
    B_SolicitacoesPendentes->setVisible(solicitacoesPendentes_ != 0);
}

// --- save, save and new, close ---------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::B_GravaClick() {
    // Comes before the checks because they read the record's fields and not the text in the
    // controls.
    registro()->updateRecord();
    if (editando()) {
        // Saving can start while the focus is still in a code field, so the lookup is run by hand.
        // With an account given its own handler runs, otherwise the one of the material.
        if (!campo("CODIGO_EMPENHO")->asString().trimmed().isEmpty())
            DBEdit14Exit();
        else
            DBEdit2Exit();
    }
    // The checks stop the save by aborting, so the lines after them are reached just when they
    // pass. The list's situacao is still unchanged if one fails, and the user stays on the same
    // record.
    verificaPrevisaoEntrega();
    ExecutaOnExit();
    verificaObrigatorios();
    lista_->situacao = QStringLiteral("A");
    TF_DetailGrid2::B_GravaClick();
}

// Requires a delivery date that is not before the request date. Outside of editing there is
// nothing to save, so a request that is merely viewed passes without a message.
void TF_Detalhe_Solicitacao_Compra2_Novo::verificaPrevisaoEntrega() {
    if (!editando())
        return;
    if (campo("PREVISAO_ENTREGA")->isNull()) {
        ui::error(tr("Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!"),
                  this);
        // The abort has to leave the method here, otherwise the missing date would go on into the
        // comparison below.
        data::raiseAbort();
    }
    const QDate pedido = campo("DATA")->asDate();
    const QDate entrega = campo("PREVISAO_ENTREGA")->asDate();
    // Days are compared without their time, so a request made on 10 March at 15:00 may ask for
    // delivery on 10 March, while 9 March is refused. A request without a valid date cannot be
    // compared and is let through.
    if (!pedido.isValid() || entrega >= pedido)
        return;
    ui::warning(tr("A data de solicitação (%1)").arg(data::formatDate(pedido)) + QLatin1Char('\n') +
                    tr("não pode ser maior do que a") + QLatin1Char('\n') +
                    tr("data prevista para entrega (%1).").arg(data::formatDate(entrega)),
                this);
    data::raiseAbort();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::verificaObrigatorios() {
    if (!editando())
        return;
    // isHidden() reports what ajustaClassificacao decided. isVisible() would not do, because it is
    // also false while the attachments page is in front, and the check would then be skipped.
    if (!GroupBox1->isHidden() && campo("CODIGO_EMPENHO")->asString().trimmed().isEmpty()) {
        ui::error(tr("É necessário informar o Empenho !"), this);
        DBEdit12->setFocus();
        data::raiseAbort();
    }
    // A code of 0 counts as no requester. The focus is set before the abort, as nothing after it
    // would run.
    if (campo("CODIGO_FUNCIONARIO")->asFloat() == 0) {
        ui::error(tr("Precisa digitar Solicitante !"), this);
        DBEdit11->setFocus();
        data::raiseAbort();
    }
}

// Saves the current request and goes on to a new one. The same lookup and checks as in
// B_GravaClick come first; just after they pass is the list's situacao set to "N" and the base
// class called. What follows prepares the controls for the new record, which may come after an
// approved or locked one.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_NovoClick() {
    registro()->updateRecord();
    if (editando()) {
        if (!campo("CODIGO_EMPENHO")->asString().trimmed().isEmpty())
            DBEdit14Exit();
        else
            DBEdit2Exit();
        AtualizaPainelEstoque();
    }
    verificaObrigatorios();
    // The delivery date is required on every save, this one included.
    verificaPrevisaoEntrega();
    lista_->situacao = QStringLiteral("N");
    AdrockDBRadioGroup1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    TF_DetailGrid2::B_NovoClick();
    // The name labels are not bound to the record, so they would go on showing the previous
    // request's company and requester.
    limpaNomes();
    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
    for (QWidget* w : {static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit13),
                       static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(edtOrdemServico),
                       static_cast<QWidget*>(btnOrdemServico), static_cast<QWidget*>(SpeedButton6),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_Empresa)})
        w->setEnabled(true);
    // Has to follow HabilitaControles(true), which opens whole containers including these display
    // fields.
    for (data::DBEdit* e : {DBEdit4, DBEdit6, DBEdit9, DBEdit10, DBEdit7, DBEdit8})
        e->setEnabled(false);
    DBEdit11Exit();
    ajustaOrdemServico();
    // The type is set before ajustaClassificacao, which decides from the radio group whether the
    // classification is shown.
    campo("TIPO")->setAsInteger(1);
    ajustaClassificacao();
    // The date field was opened with the rest of Panel1, so the setting that may forbid changing
    // it is applied after that.
    ajustaDataSolicitacao();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::FormClose(framework::CloseAction& action) {
    TF_DetailGrid2::FormClose(action);
    // The base class can refuse to close. The form then stays on the screen with its record, and
    // resetting names and locks would leave it in a wrong state.
    if (action == framework::CloseAction::None)
        return;
    // An attachment row still being edited is posted, so that a description typed just before
    // closing is not lost.
    if (Q_Anexos->active() &&
        (Q_Anexos->state() == DataSetState::Edit || Q_Anexos->state() == DataSetState::Insert))
        Q_Anexos->post();
    limpaNomes();
    AdrockDBRadioGroup1->setEnabled(true);
    SpeedButton6->setEnabled(true);
    // The form can be shown again for another request, so the locks of this one are lifted here.
    // The next FormShow sets those that the next record needs.
    HabilitaEdicaoSolicitacao(true);
}

// Clicks the search button of a field if that field has the focus. False means the key was not
// used, and the caller tries the next pair. A disabled button refuses the key too, so F3 cannot
// open a search for a field that is locked.
bool TF_Detalhe_Solicitacao_Compra2_Novo::pressionaPesquisa(QKeyEvent* e, QWidget* campo,
                                                            TSpeedButton* botao) {
    if (focusWidget() != campo || !botao->isEnabled())
        return false;
    botao->click();
    Q_UNUSED(e);
    return true;
}

bool TF_Detalhe_Solicitacao_Compra2_Novo::FormKeyDown(QKeyEvent* e) {
    // Just F3 without modifiers is taken; other keys and combinations go to the base class.
    if (e->key() != Qt::Key_F3 || e->modifiers() != Qt::NoModifier)
        return TF_DetailGrid2::FormKeyDown(e);
    // Pairs each code field with its search button. A new searchable field needs an entry here to
    // answer to F3, besides its click handler in ligaEventos.
    const std::pair<QWidget*, TSpeedButton*> pares[] = {{DBEdit1, b_Empresa},
                                                        {DBEdit2, SpeedButton6},
                                                        {DBEdit11, b_usuario},
                                                        {DBEdit13, B_Almoxarifado},
                                                        {edtOrdemServico, btnOrdemServico},
                                                        {DBEdit12, SpeedButton4},
                                                        {DBEdit14, SpeedButton5}};
    for (const auto& [c, b] : pares)
        if (pressionaPesquisa(e, c, b))
            return true;
    return TF_DetailGrid2::FormKeyDown(e);
}

// --- other screens' use -----------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::CriaSolicitacao(data::Query* MTable,
                                                          const QVariant& CodigoMaterial,
                                                          const QVariant& Quantidade,
                                                          const QVariant& CodigoObjetoCusto,
                                                          const QVariant& CodigoSolicitante) {
    // Opens the form on a new request whose material, quantity, cost object and requester come
    // from another screen. The list's situacao must be "N" before exec(), because FormShow uses it
    // to fill in the number, year and date.
    ensureCreated();
    MainTable = MTable;
    if (!MTable->active())
        MTable->open();
    lista_->situacao = QStringLiteral("N");
    leDireitos();
    restauraSalvos();
    SaveObjectsNow = false;
    MTable->insert();
    // The values are set before the form is shown, so that FormShow finds them when it looks up
    // the names and the stock figures.
    MTable->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->setValue(CodigoMaterial);
    MTable->fieldByName(QStringLiteral("QUANTIDADE"))->setValue(Quantidade);
    MTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO"))
        ->setValue(CodigoObjetoCusto);
    MTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->setValue(CodigoSolicitante);
    exec();
    // A query still in Insert or Edit after the dialog means that the request was not saved.
    // Cancelling removes the unfinished row, so the caller does not get its query back in the
    // middle of an insert.
    if (MTable->state() == DataSetState::Insert || MTable->state() == DataSetState::Edit)
        MTable->cancel();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::ConsultaSomenteLeitura(data::Query* query) {
    ensureCreated();
    MainTable = query;
    // FormShow reads this flag at its end and then calls aplicaConsulta, so it has to be set
    // before exec().
    consultando_ = true;
    // Keeps the bound controls from putting the record into edit by themselves while it is being
    // viewed.
    lista_->DS_Solicitacao_Compra->setAutoEdit(false);
    // Puts the form back to normal when the method ends, in its destructor so that this also
    // happens if exec() throws. The form and the list's data source are shared with normal
    // editing, which would otherwise find them locked.
    struct Restaura {
        TF_Detalhe_Solicitacao_Compra2_Novo* f;
        ~Restaura() {
            f->consultando_ = false;
            f->lista_->DS_Solicitacao_Compra->setAutoEdit(true);
            HabilitaControles(f->Panel1, true);
            HabilitaControles(f->PageControl1, true);
            f->B_Novo->setVisible(true);
            f->B_Grava->setVisible(true);
            f->DBMemo1->setReadOnly(false);
            f->DBMemo2->setReadOnly(false);
            // Again after the panels were enabled, since that opened the display fields too.
            for (data::DBEdit* e :
                 {f->DBEdit4, f->DBEdit6, f->DBEdit9, f->DBEdit10, f->DBEdit7, f->DBEdit8})
                e->setEnabled(false);
        }
    } restaura{this};
    exec();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick() {
    // The pointer deletes the dialog on leaving the method, even after an exception. The grid is
    // filled before exec(), which does not return until the dialog closes, and the filter values
    // come from the record as it stands, including changes not yet saved.
    std::unique_ptr<TF_SolicitacoesPendentes> f(
        framework::CriaForm<TF_SolicitacoesPendentes>(this));
    f->atualiza_Grid(campo("NUMERO_SOLICITACAO")->value(), campo("ANO_SOLICITACAO")->value(),
                     campo("DATA")->value(), campo("CODIGO_ALMOXARIFADO")->asFloat(),
                     campo("CODIGO_EMPRESA")->asFloat(), campo("CODIGO_MATERIAL")->value());
    f->exec();
}

} // namespace compras::requests
