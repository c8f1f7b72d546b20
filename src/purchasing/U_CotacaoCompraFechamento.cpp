/*
 * Shows the purchase orders closed from one purchase process, one tab per order, and lets the user
 * adjust instalments, release the orders for approval or delete them. preencheOrdens must fill the
 * tabs before the window is shown; each tab text is then the key from which atualizaDados loads
 * order, items and instalments. The instalment form has no data of its own: it edits the current
 * row of the window's Q_Parcelas, and Q_ParcelasBeforePost judges the new date against the one the
 * form stored in vDataOld. Both closing actions first compare the orders with the database, then
 * run one database function in a transaction and notify the detail window.
 */
#include "U_CotacaoCompraFechamento.h"

#include "FechamentoCalculos.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/database.h"
#include "data/format.h"
#include "data/guard.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal5.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using framework::TcxGridDBTableView;
using framework::TSpeedButton;

namespace {

// Money format, with grouping and two decimals. It serves the fields, the footer sum of the
// instalments and the amounts in the warning text, so a change here reaches all of them.
const QString kDinheiro = QStringLiteral(",0.00");

// A null query counts as not editing, so callers need no check of their own.
bool editando(const Query* q) {
    return q &&
           (q->state() == data::DataSetState::Edit || q->state() == data::DataSetState::Insert);
}

// A name the query doesn't return is skipped without an error, so a misspelt field simply stays
// unformatted.
void formata(Query* q, const QStringList& campos, const QString& formato) {
    for (const QString& c : campos)
        if (data::Field* f = q->findField(c))
            f->setDisplayFormat(formato);
}

} // namespace

// --- the closing window --------------------------------------------------------------------------

TF_CotacaoCompraDetalheFechamento::TF_CotacaoCompraDetalheFechamento(
    TF_CotacaoCompraDetalhe* detalhe, QWidget* parent)
    : TF_Single_Form5(parent, QStringLiteral("F_CotacaoCompraDetalheFechamento")),
      detalhe_(detalhe) {
    // The order matters: montaTela binds its controls to the data sources made by montaDados, and
    // retranslateUi at the end writes into widgets that montaTela has created.
    montaDados();
    montaTela();
    // The instalment form binds its editors to DS_Parcelas in its constructor, so it can only be
    // created once montaDados has run.
    F_CotacaoCompraDetalheFechamentoCondicao =
        framework::CriaForm<TF_CotacaoCompraDetalheFechamentoCondicao>(this);
    resize(980, 640);
    retranslateUi();
}

TF_CotacaoCompraDetalheFechamento::~TF_CotacaoCompraDetalheFechamento() {
    // The grids go before the datasets they show.
    cxGridItens->setDataSource(nullptr);
    cxGridParcelas->setDataSource(nullptr);
}

// Prepares the three queries without opening them; atualizaDados supplies the parameters and opens
// them for each tab.
void TF_CotacaoCompraDetalheFechamento::montaDados() {
    // The subselect S sums approved items only and rounds each line to cents before adding, so 10
    // units at 2.50 with 18 % ICMS give 25.00 and 4.50. An aggregate without grouping returns
    // exactly one row, so an order with no approved item still appears, with zeros. METODO_PRAZO
    // falls back to 'E' when the company has no parameter row or no method set.
    Q_OrdemCompra = new Query(this, QStringLiteral("Q_OrdemCompra"));
    // Total Compra is the total the closing stored with the order, the figure the release to
    // approval checks the instalments against.
    Q_OrdemCompra->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,"),
        QStringLiteral("       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA OC,"),
        QStringLiteral("       O.ANO_PROCESSO || ' / ' || O.NUMERO_PROCESSO PROCESSO,"),
        QStringLiteral("       O.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,"),
        QStringLiteral("       O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.CODIGO_FORNECEDOR, "
                       "O.CODIGO_EMPRESA,"),
        QStringLiteral("       I.DESCRICAO MOEDA, O.TIPO_FRETE, O.DATA_EMISSAO, O.PRAZO_ENTREGA,"),
        QStringLiteral("       O.PREVISAO_ENTREGA, O.OBSERVACAO, O.FRETE, O.DESCONTO, "
                       "O.ACRESCIMOS,"),
        QStringLiteral("       O.IPI, O.VALOR_DESCONTOS, O.VALOR_ACRESCIMOS, "
                       "O.SEQUENCIAL_LOCAL_ENTREGA, O.APROVADO,"),
        QStringLiteral("       SUBSTR(C.DESCRICAO, 1, 100) CONDICAO_PAGAMENTO,"),
        QStringLiteral("       COALESCE(PM.METODO_CALC_PRAZO_ENTREGA_OC, 'E') METODO_PRAZO,"),
        QStringLiteral("       S.SUBTOTAL, S.ICMS, S.ST, O.VALOR_TOTAL TOTAL_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA O"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "O.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA C"),
        QStringLiteral("    ON C.ID_CONDICAO_PAGAMENTO_COMPRA = O.ID_CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = "
                       "O.CODIGO_EMPRESA"),
        QStringLiteral(" CROSS JOIN LATERAL (SELECT COALESCE(SUM(ROUND(IC.VALOR_TOTAL, 2)), 0) "
                       "SUBTOTAL,"),
        QStringLiteral("                            COALESCE(SUM(ROUND(IC.QUANTIDADE * "
                       "IC.VALOR_UNITARIO * IC.PERCENTUAL_ICMS / 100, 2)), 0) ICMS,"),
        QStringLiteral("                            COALESCE(SUM(COALESCE(IC.VALOR_ICMS_ST, 0)), "
                       "0) ST"),
        QStringLiteral("                       FROM KORVA_MAT.ITEM_COMPRA IC"),
        QStringLiteral("                      WHERE IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"),
        QStringLiteral("                        AND IC.NUMERO_ORDEM_COMPRA = "
                       "O.NUMERO_ORDEM_COMPRA"),
        QStringLiteral("                        AND IC.APROVADO = 1) S"),
        QStringLiteral(" WHERE O.ANO_ORDEM_COMPRA = :ano_ordem_compra"),
        QStringLiteral("   AND O.NUMERO_ORDEM_COMPRA = :numero_ordem_compra"),
    });
    // The formats are set on the fields of the opened result, so they are applied again at each
    // open, which happens on every change of tab.
    Q_OrdemCompra->afterOpen = [](Query& q) {
        formata(&q,
                {QStringLiteral("FRETE"), QStringLiteral("IPI"), QStringLiteral("VALOR_DESCONTOS"),
                 QStringLiteral("VALOR_ACRESCIMOS"), QStringLiteral("SUBTOTAL"),
                 QStringLiteral("ICMS"), QStringLiteral("ST"), QStringLiteral("TOTAL_COMPRA")},
                kDinheiro);
    };
    DS_OrdemCompra = new data::DataSource(this, QStringLiteral("DS_OrdemCompra"));
    DS_OrdemCompra->setDataSet(Q_OrdemCompra);

    Q_ItemCompra = new Query(this, QStringLiteral("Q_ItemCompra"));
    // The VALOR_TOTAL shown here is the stored item total plus IPI, ICMS and ST. An item of 10 x
    // 10.00 stored as 100.00, with 5 % IPI, 18 % ICMS and 2.00 of ST, shows 100 + 5 + 18 + 2 =
    // 125.00. The order's SUBTOTAL sums the stored totals alone, so this column doesn't add up to
    // it.
    Q_ItemCompra->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ IC.CODIGO_MATERIAL,"),
        QStringLiteral("       SUBSTR(KORVA_MAT.NOME_MATERIAL(IC.CODIGO_MATERIAL, "
                       "O.CODIGO_FORNECEDOR), 1, 100) NOME_MATERIAL,"),
        QStringLiteral("       IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO,"),
        QStringLiteral("       IC.PERCENTUAL_IPI, IC.PERCENTUAL_ICMS, "
                       "COALESCE(IC.VALOR_ICMS_ST, 0) VALOR_ICMS_ST, IC.MARCA,"),
        QStringLiteral("       IC.VALOR_TOTAL"),
        QStringLiteral("         + ROUND(IC.QUANTIDADE * IC.VALOR_UNITARIO * IC.PERCENTUAL_IPI "
                       "/ 100, 2)"),
        QStringLiteral("         + ROUND(IC.QUANTIDADE * IC.VALOR_UNITARIO * IC.PERCENTUAL_ICMS "
                       "/ 100, 2)"),
        QStringLiteral("         + COALESCE(IC.VALOR_ICMS_ST, 0) VALOR_TOTAL"),
        QStringLiteral("  FROM KORVA_MAT.ITEM_COMPRA IC"),
        QStringLiteral("  JOIN KORVA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = "
                       "IC.ANO_ORDEM_COMPRA"),
        QStringLiteral("                               AND O.NUMERO_ORDEM_COMPRA = "
                       "IC.NUMERO_ORDEM_COMPRA"),
        QStringLiteral(" WHERE IC.ANO_ORDEM_COMPRA = :ano_ordem_compra"),
        QStringLiteral("   AND IC.NUMERO_ORDEM_COMPRA = :numero_ordem_compra"),
        QStringLiteral("   AND IC.APROVADO = 1"),
        QStringLiteral(" ORDER BY IC.CODIGO_MATERIAL"),
    });
    Q_ItemCompra->afterOpen = [](Query& q) {
        formata(&q, {QStringLiteral("VALOR_TOTAL"), QStringLiteral("VALOR_ICMS_ST")}, kDinheiro);
        formata(&q,
                {QStringLiteral("QUANTIDADE"), QStringLiteral("PERCENTUAL_IPI"),
                 QStringLiteral("PERCENTUAL_ICMS")},
                kDinheiro);
        // Unit prices keep five decimals; with the money format a price of 0.01234 would show as
        // 0.01.
        formata(&q, {QStringLiteral("VALOR_UNITARIO")}, QStringLiteral(",0.00000"));
    };
    DS_ItemCompra = new data::DataSource(this, QStringLiteral("DS_ItemCompra"));
    DS_ItemCompra->setDataSet(Q_ItemCompra);

    Q_Parcelas = new Query(this, QStringLiteral("Q_Parcelas"));
    // Instalments hang on process and supplier, not on the order number. MEDIA is a window
    // average, so each row carries the mean of all the DIAS values: 30, 60 and 90 put 60 on every
    // row. Q_ParcelasBeforePost can therefore read it from the current row without walking the
    // others.
    Q_Parcelas->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ PC.ANO_PROCESSO, PC.NUMERO_PROCESSO, "
                       "PC.CODIGO_FORNECEDOR,"),
        QStringLiteral("       PC.CODIGO_FORMA_PAGAMENTO, PC.DATA_VENCIMENTO, PC.VALOR_PARCELA,"),
        QStringLiteral("       PC.FORMA_PAGAMENTO, PC.DADOS_PAGAMENTO, FP.DESCRICAO, FP.DIAS,"),
        QStringLiteral("       AVG(FP.DIAS) OVER () MEDIA"),
        QStringLiteral("  FROM KORVA_MAT.PAGAMENTO_COMPRA PC"),
        QStringLiteral("  JOIN KORVA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = "
                       "PC.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE PC.ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND PC.NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral("   AND PC.CODIGO_FORNECEDOR = :codigo_fornecedor"),
        QStringLiteral(" ORDER BY PC.DATA_VENCIMENTO, PC.CODIGO_FORMA_PAGAMENTO"),
    });
    // With cached updates a posted change is held in the query until it is applied through
    // Upd_Parcelas. That is why B_AlteraServicoClick asks for pending updates before it reopens
    // the query.
    Q_Parcelas->setCachedUpdates(true);
    Upd_Parcelas = new data::UpdateSql(this, QStringLiteral("Upd_Parcelas"));
    // Only an update statement is set here, as the window changes existing instalments and adds or
    // removes none. The OLD_ parameters carry the key as it was read. DESCRICAO, DIAS and MEDIA
    // come from the join or are computed, so they are not written back.
    Upd_Parcelas->modifySql = {
        QStringLiteral("UPDATE KORVA_MAT.PAGAMENTO_COMPRA"),
        QStringLiteral(
            "   SET DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR_PARCELA = :VALOR_PARCELA,"),
        QStringLiteral("       FORMA_PAGAMENTO = :FORMA_PAGAMENTO, DADOS_PAGAMENTO = "
                       ":DADOS_PAGAMENTO"),
        QStringLiteral(" WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO"),
        QStringLiteral("   AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO"),
        QStringLiteral("   AND CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR"),
        QStringLiteral("   AND CODIGO_FORMA_PAGAMENTO = :OLD_CODIGO_FORMA_PAGAMENTO"),
    };
    Q_Parcelas->setUpdateObject(Upd_Parcelas);
    Q_Parcelas->afterOpen = [](Query& q) {
        formata(&q, {QStringLiteral("VALOR_PARCELA")}, kDinheiro);
    };
    // Runs ahead of each post on Q_Parcelas; it may refuse the row by aborting or replace the date
    // that was typed.
    Q_Parcelas->beforePost = [this](Query&) { Q_ParcelasBeforePost(); };
    DS_Parcelas = new data::DataSource(this, QStringLiteral("DS_Parcelas"));
    DS_Parcelas->setDataSet(Q_Parcelas);
}

void TF_CotacaoCompraDetalheFechamento::montaTela() {
    btnEnviarParaAprovacao = toolbar.addButton(QStringLiteral("btnEnviarParaAprovacao"), B_Sair);
    btnDesfazerFechamento = toolbar.addButton(QStringLiteral("btnDesfazerFechamento"), B_Sair);
    for (TSpeedButton* b : {btnEnviarParaAprovacao, btnDesfazerFechamento})
        b->setFixedWidth(150);

    tabOC = new QTabBar(this);
    tabOC->setObjectName(QStringLiteral("tabOC"));
    tabOC->setExpanding(false);
    mainLayout()->addWidget(tabOC);

    GroupBoxOrdem = new QGroupBox(this);
    GroupBoxOrdem->setObjectName(QStringLiteral("GroupBoxOrdem"));
    auto* grade = new QGridLayout(GroupBoxOrdem);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(2);
    auto texto = [&](data::DBText*& t, const char* nome, const char* campo, int linha, int coluna,
                     int largura = 1) {
        auto* l = new QLabel(GroupBoxOrdem);
        l->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(nome).mid(3));
        lblFiguras << l;
        t = new data::DBText(GroupBoxOrdem);
        t->setObjectName(QString::fromLatin1(nome));
        t->setFrameShape(QFrame::StyledPanel);
        t->bind(DS_OrdemCompra, QString::fromLatin1(campo));
        grade->addWidget(l, linha * 2, coluna, 1, largura);
        grade->addWidget(t, linha * 2 + 1, coluna, 1, largura);
    };
    // Previsão Entrega and Tipo Frete are texts of the window, filled when the order loads.
    texto(txtOC, "txtOC", "OC", 0, 0);
    texto(txtProcesso, "txtProcesso", "PROCESSO", 0, 1);
    texto(txtFornecedor, "txtFornecedor", "FORNECEDOR", 0, 2, 3);
    texto(txtMoeda, "txtMoeda", "MOEDA", 0, 5);
    texto(txtPrazoEntrega, "txtPrazoEntrega", "PRAZO_ENTREGA", 1, 0);
    texto(txtPrevisaoEntrega, "txtPrevisaoEntrega", "", 1, 1, 2);
    texto(txtCondicaoPagamento, "txtCondicaoPagamento", "CONDICAO_PAGAMENTO", 1, 3, 2);
    texto(txtTipoFrete, "txtTipoFrete", "", 1, 5);
    texto(txtSubTotal, "txtSubTotal", "SUBTOTAL", 2, 0);
    texto(txtValorFrete, "txtValorFrete", "FRETE", 2, 1);
    texto(txtDesconto, "txtDesconto", "VALOR_DESCONTOS", 2, 2);
    texto(txtAcrescimo, "txtAcrescimo", "VALOR_ACRESCIMOS", 2, 3);
    texto(txtIPI, "txtIPI", "IPI", 3, 0);
    texto(txtICMS, "txtICMS", "ICMS", 3, 1);
    texto(txtST, "txtST", "ST", 3, 2);
    texto(txtTotalCompra, "txtTotalCompra", "TOTAL_COMPRA", 3, 3);
    for (data::DBText* t : {txtSubTotal, txtValorFrete, txtDesconto, txtAcrescimo, txtIPI, txtICMS,
                            txtST, txtTotalCompra})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = txtTotalCompra->font();
    negrito.setBold(true);
    txtTotalCompra->setFont(negrito);
    mainLayout()->addWidget(GroupBoxOrdem);

    cxGridItens = new TcxGridDBTableView(this, QStringLiteral("cxGridItens"));
    cxGridItens->setDataSource(DS_ItemCompra);
    cxGridItens->BeginUpdate();
    // Columns are created without captions and retranslateUi sets those by position, so a column
    // added or moved here needs the same change in its caption list.
    const struct {
        const char* campo;
        int largura;
    } itens[] = {{"CODIGO_MATERIAL", 70},       {"NOME_MATERIAL", 240}, {"QUANTIDADE", 80},
                 {"CODIGO_UNIDADE_MEDIDA", 40}, {"VALOR_UNITARIO", 90}, {"PERCENTUAL_IPI", 50},
                 {"PERCENTUAL_ICMS", 50},       {"VALOR_ICMS_ST", 70},  {"MARCA", 90},
                 {"VALOR_TOTAL", 100}};
    for (const auto& c : itens)
        cxGridItens->addColumn(QStringLiteral("cxGridItens") + QString::fromLatin1(c.campo),
                               QString::fromLatin1(c.campo), QString(), c.largura);
    cxGridItens->EndUpdate();
    cxGridItens->setEditing(false);
    mainLayout()->addWidget(cxGridItens, 1);

    GroupBoxParcelas = new QGroupBox(this);
    GroupBoxParcelas->setObjectName(QStringLiteral("GroupBoxParcelas"));
    auto* parcelas = new QHBoxLayout(GroupBoxParcelas);
    cxGridParcelas = new TcxGridDBTableView(GroupBoxParcelas, QStringLiteral("cxGridParcelas"));
    cxGridParcelas->setDataSource(DS_Parcelas);
    cxGridParcelas->BeginUpdate();
    // The position of VALOR_PARCELA matters twice: the captions go by index, and the footer sum
    // below is set on column 1.
    const struct {
        const char* campo;
        int largura;
    } colunas[] = {{"DATA_VENCIMENTO", 90},
                   {"VALOR_PARCELA", 100},
                   {"DESCRICAO", 160},
                   {"FORMA_PAGAMENTO", 110},
                   {"DADOS_PAGAMENTO", 300}};
    for (const auto& c : colunas)
        cxGridParcelas->addColumn(QStringLiteral("cxGridParcelas") + QString::fromLatin1(c.campo),
                                  QString::fromLatin1(c.campo), QString(), c.largura);
    cxGridParcelas->EndUpdate();
    // Column 1 is VALOR_PARCELA, so the footer shows the figure that must equal Total Compra
    // before the orders can be released.
    cxGridParcelas->Columns(1)->setFooterSummary(framework::TcxSummaryKind::skSum, kDinheiro);
    cxGridParcelas->setFooterVisible(true);
    // The grid is for reading only; instalments are changed through the instalment form, which
    // records the old date that the check before posting needs.
    cxGridParcelas->setEditing(false);
    parcelas->addWidget(cxGridParcelas, 1);
    B_AlteraServico = new TSpeedButton(GroupBoxParcelas, QStringLiteral("B_AlteraServico"));
    B_AlteraServico->setFixedWidth(130);
    parcelas->addWidget(B_AlteraServico, 0, Qt::AlignTop);
    GroupBoxParcelas->setMinimumHeight(190);
    mainLayout()->addWidget(GroupBoxParcelas, 1);

    using framework::onClick;
    onClick(btnEnviarParaAprovacao, this, [this] { btnEnviarParaAprovacaoClick(); });
    onClick(btnDesfazerFechamento, this, [this] { btnDesfazerFechamentoClick(); });
    onClick(B_AlteraServico, this, [this] { B_AlteraServicoClick(); });
    // Qt also emits currentChanged when code adds, removes or selects tabs. Methods that do so
    // block the signals of tabOC, otherwise the queries would be reopened along the way.
    connect(tabOC, &QTabBar::currentChanged, this, data::guard([this](int) { tabOCChange(); }));
}

void TF_CotacaoCompraDetalheFechamento::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Fechamento Cotação de Compra"));
    btnEnviarParaAprovacao->setText(tr("&Enviar Aprovação"));
    btnDesfazerFechamento->setText(tr("&Desfazer Fechamento"));
    B_AlteraServico->setText(tr("Alterar Vencimentos"));
    GroupBoxOrdem->setTitle(tr(" Ordem de Compra "));
    GroupBoxParcelas->setTitle(tr(" Parcelas "));
    // These captions are matched by position with the labels made by the texto calls in montaTela.
    // Both lists hold sixteen entries and must stay in the same order, or figures appear under the
    // wrong name.
    const QStringList figuras{tr("OC"),
                              tr("Processo"),
                              tr("Fornecedor"),
                              tr("Moeda"),
                              tr("Prazo Entrega"),
                              tr("Previsão Entrega"),
                              tr("Condição Pagamento"),
                              tr("Frete por Conta"),
                              tr("SubTotal"),
                              tr("Valor Frete"),
                              tr("Desconto"),
                              tr("Acréscimo"),
                              tr("IPI"),
                              tr("ICMS"),
                              tr("ST"),
                              tr("Total Compra")};
    for (int i = 0; i < figuras.size() && i < lblFiguras.size(); ++i)
        lblFiguras[i]->setText(figuras[i]);
    const QStringList itens{tr("Código"),         tr("Material"),   tr("Qtde"),   tr("Und"),
                            tr("Valor Unitário"), tr("IPI %"),      tr("ICMS %"), tr("ST"),
                            tr("Marca"),          tr("Valor Total")};
    // The loop runs over the captions and indexes the grid with them, so the list must not grow
    // longer than the grid's columns; both have ten now.
    for (int i = 0; i < itens.size(); ++i)
        cxGridItens->Columns(i)->setCaption(itens[i]);
    const QStringList parcelas{tr("Vencimento"), tr("Valor Parcela"), tr("Descrição"),
                               tr("Forma Pagamento"), tr("Dados Pagamento")};
    for (int i = 0; i < parcelas.size(); ++i)
        cxGridParcelas->Columns(i)->setCaption(parcelas[i]);
}

// Reads from the current row of the detail window's main table at the moment of the call, so the
// value follows that row. Without the detail window or its table it throws a DatasetError rather
// than returning an empty value.
QVariant TF_CotacaoCompraDetalheFechamento::processo(const QString& campo) const {
    if (!detalhe_ || !detalhe_->MainTable)
        throw data::DatasetError(QStringLiteral("Processo de compra não informado"));
    return detalhe_->MainTable->fieldByName(campo)->value();
}

// The same strings become the tab texts and the list that confereOrdens compares with the
// database. They must have the form "year/number", which atualizaDados takes apart, and be sorted
// by order number as in confereOrdens.
void TF_CotacaoCompraDetalheFechamento::preencheOrdens(const QStringList& ordens) {
    ordens_ = ordens;
    // Without the blocker, removing and adding tabs would fire tabOCChange and load orders while
    // the list is half built.
    const QSignalBlocker bloqueio(tabOC);
    // Removing a tab shifts the others down, so the first one is removed until none is left.
    while (tabOC->count() > 0)
        tabOC->removeTab(0);
    for (const QString& o : ordens)
        tabOC->addTab(o);
}

// Starts on the first order each time the window is shown. The tab is selected with signals
// blocked and the data loaded by an explicit call, so the load happens exactly once, even when tab
// 0 was already current and Qt would emit nothing.
void TF_CotacaoCompraDetalheFechamento::FormShow() {
    TF_Single_Form5::FormShow();
    if (tabOC->count() > 0) {
        const QSignalBlocker bloqueio(tabOC);
        tabOC->setCurrentIndex(0);
    }
    atualizaDados(0);
    // Sending to approval and changing due dates are open only while the process is "Pendente";
    // both buttons are set again at each showing.
    const bool pendente =
        processo(QStringLiteral("SITUACAO_COMPRA")).toString() == QLatin1String("Pendente");
    btnEnviarParaAprovacao->setEnabled(pendente);
    B_AlteraServico->setEnabled(pendente);
}

void TF_CotacaoCompraDetalheFechamento::tabOCChange() {
    atualizaDados(tabOC->currentIndex());
}

// Loads the order of one tab. All three queries are closed first, so an index outside the tabs,
// such as the -1 Qt reports when there are none, leaves the window empty instead of showing the
// previous order.
void TF_CotacaoCompraDetalheFechamento::atualizaDados(int indice) {
    Q_OrdemCompra->close();
    Q_ItemCompra->close();
    Q_Parcelas->close();
    if (indice < 0 || indice >= tabOC->count())
        return;
    // "year/number": the year in characters 1 to 4, the number from the 6th on.
    const QString ordem = tabOC->tabText(indice);
    // For "2024/153", left(4) gives "2024" and mid(5), counting from zero, steps over the slash
    // and gives "153".
    const QString ano = ordem.left(4);
    const QString numero = ordem.mid(5);
    // Q_Parcelas is left out of this loop because its key, process and supplier, is known only
    // once the order row has been read.
    for (Query* q : {Q_OrdemCompra, Q_ItemCompra}) {
        q->paramByName(QStringLiteral("ano_ordem_compra")).setAsString(ano);
        q->paramByName(QStringLiteral("numero_ordem_compra")).setAsString(numero);
        q->open();
    }
    // The figures' texts take the display formats set when the order was opened.
    Q_OrdemCompra->first();
    const auto campo = [this](const char* nome) {
        return Q_OrdemCompra->fieldByName(QString::fromLatin1(nome));
    };
    // The order may no longer exist in the database. The two texts that this method fills itself
    // are cleared, and the instalments stay closed.
    if (Q_OrdemCompra->isEmpty()) {
        txtPrevisaoEntrega->clear();
        txtTipoFrete->clear();
        return;
    }
    const QString prazo = campo("PRAZO_ENTREGA")->asString();
    // Puts the unit after the bare number that the bound field gives, so 15 reads "15 Dia(s)". It
    // has to follow the opening of the order and is repeated for each tab.
    txtPrazoEntrega->setText(prazo + tr(" Dia(s)"));
    // The company's method decides what the delivery forecast says: 'E' shows the stored date, 'A'
    // counts the days from approval, 'V' from sending, and another code shows just the number of
    // days. The value is trimmed so that padding blanks don't defeat the comparison.
    const QString metodo = campo("METODO_PRAZO")->asString().trimmed();
    if (metodo == QLatin1String("E"))
        txtPrevisaoEntrega->setText(data::formatDate(campo("PREVISAO_ENTREGA")->asDate()));
    else if (metodo == QLatin1String("A"))
        txtPrevisaoEntrega->setText(prazo + tr(" dias a contar da Data Aprovação da O.C."));
    else if (metodo == QLatin1String("V"))
        txtPrevisaoEntrega->setText(prazo + tr(" dias a contar da Data Envio da O.C."));
    else
        txtPrevisaoEntrega->setText(prazo + tr("dias"));
    // Values other than 'C' and 'F', a missing one included, show as "A Retirar".
    const QString frete = campo("TIPO_FRETE")->asString().trimmed();
    txtTipoFrete->setText(frete == QLatin1String("C")   ? tr("CIF")
                          : frete == QLatin1String("F") ? tr("FOB")
                                                        : tr("A Retirar"));
    // The key is taken from the order row just read, so the instalments shown belong to the
    // process and supplier of the current tab.
    Q_Parcelas->paramByName(QStringLiteral("ano_processo"))
        .setValue(campo("ANO_PROCESSO")->value());
    Q_Parcelas->paramByName(QStringLiteral("numero_processo"))
        .setValue(campo("NUMERO_PROCESSO")->value());
    Q_Parcelas->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(campo("CODIGO_FORNECEDOR")->value());
    Q_Parcelas->open();
}

// Gets the due date a company uses in place of the given one; the rule itself sits in the database
// function. In the statement, :data::date is the parameter :data followed by a PostgreSQL cast to
// date. Q_ParcelasBeforePost uses it both for the date it expects and for the date it accepts.
QDate TF_CotacaoCompraDetalheFechamento::vencimentoProrrogado(const QVariant& empresa,
                                                              const QDate& data) {
    TempQuery q({QStringLiteral("SELECT /*PRG# 2073*/ "
                                "KORVA_FIN.PKG_FINANCEIRO__VENCIMENTO_PRORROGADO(:empresa, "
                                ":data::date) VENCIMENTO")});
    q->paramByName(QStringLiteral("empresa")).setValue(empresa);
    q->paramByName(QStringLiteral("data")).setAsDate(data);
    q->open();
    return q->field(0)->asDate();
}

// --- instalments
// -----------------------------------------------------------------------------------

void TF_CotacaoCompraDetalheFechamento::B_AlteraServicoClick() {
    // Q_Parcelas is closed when atualizaDados found no order, so the closed query is tested before
    // the empty one.
    if (!Q_Parcelas->active() || Q_Parcelas->isEmpty()) {
        ui::information(tr("Atenção! Não existem Parcelas cadastradas para a Condição de "
                           "Pagamento informada. Por favor, verifique!"),
                        this);
        return;
    }
    F_CotacaoCompraDetalheFechamentoCondicao->AlteraRegistro(Q_Parcelas);
    // Another order's figures may follow an instalment written or refused: the grid shows the
    // stored rows.
    if (!editando(Q_Parcelas) && !Q_Parcelas->updatesPending()) {
        // Reopening loses the current row, and a changed due date can move the instalment in the
        // sort order. Its payment code is kept to find it again. The reopening is skipped while an
        // edit or a cached change is outstanding, because it would be lost.
        const QVariant chave =
            Q_Parcelas->fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))->value();
        Q_Parcelas->close();
        Q_Parcelas->open();
        Q_Parcelas->locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), chave);
    }
}

// Checks a changed due date before the row is posted. The expected date is the order's delivery
// forecast plus the DIAS of the instalment, passed through vencimentoProrrogado: a forecast on the
// 1st with DIAS 10 starts from the 11th. An empty or unchanged date skips the whole check, so
// edits to the amount or payment data alone are not held up by it. Needs the detail window with
// Q_Parametros open.
void TF_CotacaoCompraDetalheFechamento::Q_ParcelasBeforePost() {
    data::Field* vencimento = Q_Parcelas->fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const QDate nova = vencimento->asDate();
    // Whole dates: a date moved by whole months keeps its day of the month but is moved.
    if (!nova.isValid() || nova == vDataOld)
        return;
    const QVariant empresaOrdem =
        Q_OrdemCompra->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
    const QDate previsao = Q_OrdemCompra->fieldByName(QStringLiteral("PREVISAO_ENTREGA"))->asDate();
    const int dias = int(Q_Parcelas->fieldByName(QStringLiteral("DIAS"))->asInteger());
    const QDate esperada = vencimentoProrrogado(empresaOrdem, previsao.addDays(dias));
    Query* parametros = detalhe_->Q_Parametros;
    ToleranciaPrazo tolerancia;
    tolerancia.tipo =
        parametros->fieldByName(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"))->asString();
    tolerancia.valor =
        parametros->fieldByName(QStringLiteral("VALOR_TOLERANCIA_PRAZO_PAGTO"))->asFloat();
    // The mean number of days over all instalments, the same on each row, goes into the tolerance
    // test along with the typed and expected dates.
    const double media = Q_Parcelas->fieldByName(QStringLiteral("MEDIA"))->asFloat();
    if (!VencimentoDentroTolerancia(nova, esperada, tolerancia, media)) {
        // The tolerance value is worded in days when its type is "D" and as a percentage for other
        // types; the test itself receives type and value together.
        const QString valor = data::floatToStr(tolerancia.valor);
        if (tolerancia.tipo.trimmed() == QLatin1String("D"))
            ui::warning(tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias "
                           "de tolerância parametrizado (") +
                            valor + tr(" dias) nos parâmetros de Compra."),
                        this);
        else
            ui::warning(tr("Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias "
                           "de tolerância parametrizado (") +
                            valor + tr(" %) nos parâmetros de Compra."),
                        this);
        // The user has already seen the warning; the abort stops the post, so the refused date
        // isn't stored.
        data::raiseAbort();
    }
    // The accepted date passes through the same database rule, so the stored due date can differ
    // from the one typed.
    vencimento->setAsDate(vencimentoProrrogado(processo(QStringLiteral("CODIGO_EMPRESA")), nova));
}

// --- sending to approval and undoing -------------------------------------------------------------

void TF_CotacaoCompraDetalheFechamento::confereOrdens() {
    TempQuery q({
        QStringLiteral("SELECT /*PRG# 2073*/ ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA "
                       "ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA"),
        QStringLiteral(" WHERE ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral(" ORDER BY NUMERO_ORDEM_COMPRA"),
    });
    q->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    q->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    q->open();
    QStringList atuais;
    for (q->first(); !q->eof(); q->next())
        atuais << q->field(0)->asString();
    if (atuais == ordens_)
        return;
    ui::error(tr("Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre "
                 "novamente neste Processo de Compra para Atualizar sua tela! "),
              this);
    data::raiseAbort();
}

// Releases all orders of the process together. Every tab is loaded and checked first, so a single
// order whose instalments don't match its total stops the release before the database is changed.
void TF_CotacaoCompraDetalheFechamento::btnEnviarParaAprovacaoClick() {
    if (!ui::confirm(tr("Todas as Ordens de Compra relacionadas a esse processo serão enviados "
                        "para aprovação! Confirma?"),
                     this))
        return;
    confereOrdens();
    for (int i = 0; i < tabOC->count(); ++i) {
        {
            // atualizaDados is called directly below, so the signal is blocked to avoid loading
            // each order twice. When a check fails, the window is left on the order named in the
            // warning.
            const QSignalBlocker bloqueio(tabOC);
            tabOC->setCurrentIndex(i);
        }
        atualizaDados(i);
        // The sum is kept in whole cents, where equality is exact. Instalments of 33.33, 33.33 and
        // 33.34 add up as 3333 + 3333 + 3334 = 10000, equal to a total of 100.00, whereas adding
        // doubles could miss by a tiny fraction.
        qint64 soma = 0;
        for (Q_Parcelas->first(); !Q_Parcelas->eof(); Q_Parcelas->next())
            soma += Centavos(Q_Parcelas->fieldByName(QStringLiteral("VALOR_PARCELA"))->asFloat());
        const double total = Q_OrdemCompra->fieldByName(QStringLiteral("TOTAL_COMPRA"))->asFloat();
        if (soma == Centavos(total))
            continue;
        ui::warning(tr("Atenção! Ordem de Compra (") + tabOC->tabText(i) +
                        tr("), não confere os valores das parcelas com os valores da compra, "
                           "total das parcelas (") +
                        data::formatFloat(kDinheiro, double(soma) / 100.0) +
                        tr("), total da compra (") + data::formatFloat(kDinheiro, total) +
                        QStringLiteral(")."),
                    this);
        data::raiseAbort();
    }
    data::Database* db = Q_Parcelas->database();
    {
        // The scope is committed only after the function has returned; an exception on the way
        // leaves this block without reaching the commit.
        data::TransactionScope transacao(*db);
        TempQuery libera({QStringLiteral("SELECT /*PRG# 2073*/ "
                                         "KORVA_MAT.PKG_COTACAO_COMPRA__LIBERAR_ORDEM_COMPRA("
                                         ":ano_processo, :numero_processo)")});
        libera->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        libera->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        // The release is a database function called through a SELECT, so opening the query is what
        // carries it out; its result isn't read.
        libera->open();
        transacao.commit();
    }
    // The detail window is notified after the commit, so whatever it reads from then on already
    // includes the release.
    detalhe_->fechamentoAlterado();
    setModalResult(framework::mrOk);
}

// Reopens the quotation by deleting the orders of the process. The orders are compared with the
// database first, so that orders created by someone else since this window was filled are not
// deleted unseen.
void TF_CotacaoCompraDetalheFechamento::btnDesfazerFechamentoClick() {
    if (!ui::confirm(tr("Este processo, cancelará as ordens de compra que foram liberadas para "
                        "aprovação, deseja continuar ?"),
                     this))
        return;
    confereOrdens();
    // A copy is taken because preencheOrdens empties ordens_ further down; the audit text lists
    // these removed orders.
    const QStringList removidas = ordens_;
    data::Database* db = Q_Parcelas->database();
    {
        data::TransactionScope transacao(*db);
        TempQuery exclui({QStringLiteral("SELECT /*PRG# 2073*/ "
                                         "KORVA_MAT.PKG_COTACAO_COMPRA__EXCLUIR_ORDEM_COMPRA("
                                         ":ano_processo, :numero_processo)")});
        exclui->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        exclui->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        // As with the release, opening the SELECT runs the function that removes the orders.
        exclui->open();
        transacao.commit();
    }
    // The rows on display have just been deleted, so the queries are closed before anything else
    // can use them.
    Q_OrdemCompra->close();
    Q_ItemCompra->close();
    Q_Parcelas->close();
    // The log commits by itself: it is written once the orders are gone.
    // The log keeps the suite's own wording whatever the language of the screens.
    GravaLogAuditoria(QStringLiteral("Reaberto a cotaçao do Processo de Compra: ") +
                          processo(QStringLiteral("NUMERO_PROCESSO")).toString() +
                          QStringLiteral(".\r") + QStringLiteral("Excluída as ordens de compra: ") +
                          removidas.join(QStringLiteral("; ")),
                      QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalhe"));
    // Clears both the tabs and the stored list, so the window holds no order that has ceased to
    // exist.
    preencheOrdens({});
    detalhe_->fechamentoAlterado();
    setModalResult(framework::mrOk);
}

// --- the instalment form
// ---------------------------------------------------------------------------

TF_CotacaoCompraDetalheFechamentoCondicao::TF_CotacaoCompraDetalheFechamentoCondicao(
    TF_CotacaoCompraDetalheFechamento* fechamento)
    : TF_DetailGrid5(fechamento, QStringLiteral("F_CotacaoCompraDetalheFechamentoCondicao")),
      fechamento_(fechamento) {
    // The editors work directly on the current row of the window's Q_Parcelas, so moving that
    // query moves this form, and posting here triggers the window's check of the date.
    auto* grade = new QGridLayout;
    auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    lblVencimento = rotulo("lblVencimento");
    lblValorParcela = rotulo("lblValorParcela");
    lblDescricao = rotulo("lblDescricao");
    lblFormaPagamento = rotulo("lblFormaPagamento");
    lblDadosPagamento = rotulo("lblDadosPagamento");
    data::DataSource* ds = fechamento->DS_Parcelas;
    edtVencimento = new data::DBDateEdit(this);
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->bind(ds, QStringLiteral("DATA_VENCIMENTO"));
    edtValorParcela = new data::DBEdit(this);
    edtValorParcela->setObjectName(QStringLiteral("edtValorParcela"));
    edtValorParcela->bind(ds, QStringLiteral("VALOR_PARCELA"));
    // Shown as text only: the description comes from the joined payment table, and Upd_Parcelas
    // doesn't write it.
    txtDescricao = new data::DBText(this);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->bind(ds, QStringLiteral("DESCRICAO"));
    // The payment form can't be typed; it changes only through the search button, which fills it
    // together with the payment data.
    txtFormaPagamento = new data::DBText(this);
    txtFormaPagamento->setObjectName(QStringLiteral("txtFormaPagamento"));
    txtFormaPagamento->bind(ds, QStringLiteral("FORMA_PAGAMENTO"));
    edtDadosPagamento = new data::DBEdit(this);
    edtDadosPagamento->setObjectName(QStringLiteral("edtDadosPagamento"));
    edtDadosPagamento->bind(ds, QStringLiteral("DADOS_PAGAMENTO"));
    SpB_FormaPagamento = new TSpeedButton(this, QStringLiteral("SpB_FormaPagamento"));
    SpB_FormaPagamento->setFixedSize(22, 22);
    for (QLabel* t : {static_cast<QLabel*>(txtDescricao), static_cast<QLabel*>(txtFormaPagamento)})
        t->setFrameShape(QFrame::StyledPanel);
    grade->addWidget(lblVencimento, 0, 0);
    grade->addWidget(edtVencimento, 0, 1);
    grade->addWidget(lblValorParcela, 1, 0);
    grade->addWidget(edtValorParcela, 1, 1);
    grade->addWidget(lblDescricao, 2, 0);
    grade->addWidget(txtDescricao, 2, 1, 1, 2);
    grade->addWidget(lblFormaPagamento, 3, 0);
    grade->addWidget(txtFormaPagamento, 3, 1);
    grade->addWidget(SpB_FormaPagamento, 3, 2);
    grade->addWidget(lblDadosPagamento, 4, 0);
    grade->addWidget(edtDadosPagamento, 4, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    mainLayout()->addLayout(grade);
    mainLayout()->addStretch(1);
    framework::onClick(SpB_FormaPagamento, this, [this] { SpB_FormaPagamentoClick(); });
    FirstTabField = edtVencimento;
    resize(520, 220);
    retranslateUi();
}

void TF_CotacaoCompraDetalheFechamentoCondicao::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Condição de Pagamento"));
    lblVencimento->setText(tr("Vencimento"));
    lblValorParcela->setText(tr("Valor Parcela"));
    lblDescricao->setText(tr("Descrição"));
    lblFormaPagamento->setText(tr("Forma Pagamento"));
    lblDadosPagamento->setText(tr("Dados Pagamento"));
    SpB_FormaPagamento->setText(QStringLiteral("..."));
}

// Answers false when the parameters are absent, closed or empty, so the payment fields stay hidden
// unless the flag is present and equal to 1.
bool TF_CotacaoCompraDetalheFechamento::pagamentoNasParcelas() const {
    Query* parametros = detalhe_ ? detalhe_->Q_Parametros : nullptr;
    return parametros && parametros->active() && !parametros->isEmpty() &&
           parametros->fieldByName(QStringLiteral("ATIVA_VALIDACAO_PAGAMENTO_OC"))->asInteger() ==
               1;
}

void TF_CotacaoCompraDetalheFechamentoCondicao::FormShow() {
    TF_DetailGrid5::FormShow();
    // Remembers the due date of the current instalment before the user types. Q_ParcelasBeforePost
    // compares the new date with it, and without this step it would measure against the date of an
    // instalment edited earlier.
    fechamento_->vDataOld =
        fechamento_->Q_Parcelas->fieldByName(QStringLiteral("DATA_VENCIMENTO"))->asDate();
    // The payment data belong to the instalments only where the company asks for them.
    const bool pagamento = fechamento_->pagamentoNasParcelas();
    // The five controls appear and disappear together. The casts are needed because a braced list
    // in a range loop must hold a single type.
    for (QWidget* w :
         {static_cast<QWidget*>(lblFormaPagamento), static_cast<QWidget*>(txtFormaPagamento),
          static_cast<QWidget*>(SpB_FormaPagamento), static_cast<QWidget*>(lblDadosPagamento),
          static_cast<QWidget*>(edtDadosPagamento)})
        w->setVisible(pagamento);
}

// Lets the user pick one of the supplier's registered payment preferences and copies it into the
// instalment. The values go only into the row being edited; they reach the table when that row is
// posted and its update applied.
void TF_CotacaoCompraDetalheFechamentoCondicao::SpB_FormaPagamentoClick() {
    if (!framework::F_PesquisaGlobal5)
        throw data::DatasetError(QStringLiteral("F_PesquisaGlobal5 não foi criado"));
    Query* parcelas = fechamento_->Q_Parcelas;
    const QVariant fornecedor = parcelas->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value();
    // The supplier's code is a number read from the instalment, never typed text.
    const QString codigo = QString::number(qlonglong(data::variantToDouble(fornecedor)));
    // The search shows only the preferences of this instalment's supplier. The value it returns is
    // used as SEQUENCIAL, which together with the supplier code selects the row read again below.
    const QVariant sequencial = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT FORMA_PAGAMENTO \"Forma Pagamento\", CODIGO_BANCO \"Banco\", "
                       "AGENCIA \"Agência\", DIGITO_AGENCIA \"Dígito Agência\", CONTA \"Conta\", "
                       "DIGITO_CONTA \"Dígito Conta\", DESCRICAO_TIPO_CHAVE \"Tipo Chave Pix\", "
                       "CHAVE_PIX \"Chave Pix\", NOME_FAVORECIDO \"Favorecido\", "
                       "CPF_CNPJ_FAVORECIDO \"CPF/CNPJ\", TIPO_PESSOA \"Tipo Pessoa\", "
                       "TIPO_CONTA \"Tipo\", FORMA_LANCAMENTO \"Forma\", DADOS_PAGAMENTOS "
                       "\"Pagamento\", SEQUENCIAL \"Seq.\" "
                       "FROM KORVA_FIN.V_DADOS_FORMA_PAGAMENTO WHERE CODIGO_FORNECEDOR = ") +
            codigo,
        15, QStringLiteral("Forma Pagamento"), framework::pgWordSearch, 3, 1);
    // Nothing was chosen, so the instalment keeps its payment data and isn't put into edit.
    if (data::isNull(sequencial))
        return;
    // The chosen preference is read again by its key, because the completeness test needs the
    // separate bank and key fields, TIPO_CHAVE among them, and not just the value returned by the
    // search.
    TempQuery q({
        QStringLiteral("SELECT /*PRG# 2073*/ FORMA_PAGAMENTO, DADOS_PAGAMENTOS, FORMA_LANCAMENTO, "
                       "TIPO_CONTA, TIPO_CHAVE,"),
        QStringLiteral("       CHAVE_PIX, CODIGO_BANCO, AGENCIA, CONTA, DIGITO_CONTA"),
        QStringLiteral("  FROM KORVA_FIN.V_DADOS_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"),
        QStringLiteral("   AND SEQUENCIAL = :sequencial"),
    });
    q->paramByName(QStringLiteral("codigo_fornecedor")).setValue(fornecedor);
    q->paramByName(QStringLiteral("sequencial")).setValue(sequencial);
    q->open();
    // Fields can be set only while the row is in edit or insert. An edit already under way is
    // continued, so a date or amount typed before the search isn't disturbed.
    if (!editando(parcelas))
        parcelas->edit();
    // The preference is no longer in the view; the payment fields keep what they had.
    if (q->isEmpty())
        return;
    const auto texto = [&](const char* campo) {
        return q->fieldByName(QString::fromLatin1(campo))->asString();
    };
    PreferenciaPagamento p;
    p.formaLancamento = texto("FORMA_LANCAMENTO");
    p.tipoConta = int(q->fieldByName(QStringLiteral("TIPO_CONTA"))->asInteger());
    p.tipoChave = texto("TIPO_CHAVE");
    p.chavePix = texto("CHAVE_PIX");
    p.banco = texto("CODIGO_BANCO");
    p.agencia = texto("AGENCIA");
    p.conta = texto("CONTA");
    p.digitoConta = texto("DIGITO_CONTA");
    // Whether a preference is usable is decided by DadosPagamentoCompletos from the launch form,
    // account type, Pix key and bank fields gathered above, not from the display texts.
    if (!DadosPagamentoCompletos(p)) {
        ui::message(ui::MessageKind::Warning,
                    tr("Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 "
                       "está com a Preferência de Pagamento e Dados Bancários incompletos! Por "
                       "favor, preencha essas informações no Cadastro da Entidade / Fornecedor "
                       "para prosseguir!")
                        .arg(codigo),
                    ui::Ok, ui::NoButton, this);
        // An incomplete preference also clears what the instalment held before, so an earlier
        // choice doesn't remain after the warning as if it were the one just picked.
        parcelas->fieldByName(QStringLiteral("DADOS_PAGAMENTO"))->clear();
        parcelas->fieldByName(QStringLiteral("FORMA_PAGAMENTO"))->clear();
        return;
    }
    // Both fields come from the same preference row and are set together, so the payment form and
    // its data always describe the same choice.
    parcelas->fieldByName(QStringLiteral("FORMA_PAGAMENTO"))->setValue(texto("FORMA_PAGAMENTO"));
    parcelas->fieldByName(QStringLiteral("DADOS_PAGAMENTO"))->setValue(texto("DADOS_PAGAMENTOS"));
}

} // namespace compras::purchasing
