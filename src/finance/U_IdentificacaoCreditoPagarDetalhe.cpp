/*
 * Settles a supplier's credit against that supplier's open payable titles by recording payments
 * linked to the credit. The form shows the list's current credit, holds its payments in Q_Titulo
 * and adds them up in Q_Total. A new payment starts from the search text: inserting into Q_Titulo
 * finds the title, works out the amounts and fills the row, which the payment form then saves.
 * AtualizaTotal derives the pending value from sums read in the database, so it has to follow the
 * save. Q_Titulo uses cached updates, so a row that was not applied has to be cancelled.
 */
#include "U_IdentificacaoCreditoPagarDetalhe.h"

#include "IdentificacaoCreditoCalculos.h"
#include "U_IdentificacaoCreditoPagar.h"
#include "U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "data/database.h"
#include "data/datasetmodel.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal2.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace compras::finance {

using data::DataSetState;
using data::Field;
using data::Query;
using data::TempQuery;
using framework::CriaForm;
using framework::onClick;
using framework::onTriggered;
using framework::TSpeedButton;

namespace {

// True while the query holds an unposted edit or insertion; a null query counts as not editing, so
// callers need no check of their own.
bool editando(const Query* q) {
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// The criterion of the search field: the column of the title it names.
enum Criterio { Chave = 0, NumeroTitulo = 1, CodigoBarras = 2 };

// Gives the condition on the title for a criterion, with the typed text bound as :PESQUISA. The
// key is compared as a number, so text that is no number would make the database reject the CAST;
// localizaTitulo checks for that first. The values of Criterio are also the positions in
// ComboBox1, so the two orders must stay equal.
QString colunaDoCriterio(int criterio) {
    switch (criterio) {
    case NumeroTitulo:
        return QStringLiteral("T.NUMERO_TITULO = :PESQUISA");
    case CodigoBarras:
        return QStringLiteral("T.NUMERO_TITULO_BANCO = :PESQUISA");
    default:
        return QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = CAST(:PESQUISA AS NUMERIC)");
    }
}

// Thousands separator and two decimals: 1234.5 shows as 1,234.50, with the separators of the
// locale.
const QString kMoeda = QStringLiteral(",0.00");

} // namespace

// The order of the steps matters: montaTitulos binds the grid and the total to data sources made
// in montaConsultas, and retranslateUi writes captions on widgets that must exist by then. The
// list must already have its DS_Maintable, because montaCredito binds to it.
TF_IdentificacaoCreditoPagarDetalhe::TF_IdentificacaoCreditoPagarDetalhe(
    QWidget* parent, TF_IdentificacaoCreditoPagar* lista)
    : TF_DetailGrid2(parent, QStringLiteral("F_IdentificacaoCreditoPagarDetalhe")), lista_(lista) {
    montaConsultas();
    montaCredito();
    montaTitulos();
    F_IdentificacaoCreditoPagarDetalheTitulo =
        CriaForm<TF_IdentificacaoCreditoPagarDetalheTitulo>(this, this);
    resize(760, 520);
    retranslateUi();
}

// The payment form edits Q_Titulo, so it is destroyed here, in the destructor's body, while this
// form's queries still exist.
TF_IdentificacaoCreditoPagarDetalhe::~TF_IdentificacaoCreditoPagarDetalhe() {
    delete F_IdentificacaoCreditoPagarDetalheTitulo;
}

// Builds the queries without opening them; their parameters depend on the credit, which is known
// when the form is shown or a payment is computed.
void TF_IdentificacaoCreditoPagarDetalhe::montaConsultas() {
    Q_Titulo = new Query(this, QStringLiteral("Q_Titulo"));
    // A row is a payment reached through its link to the credit, with the title it pays. The
    // account joins are LEFT because a payment without, say, a second discount has no account for
    // it. The columns cast from NULL give the row fields that calculaPagamento fills for a new
    // payment; on rows read from the database they stay null. CONTA_ACRESCIMO1 and its like hold
    // account codes, while CONTA_CA1 and its like hold the account number that is shown.
    Q_Titulo->setSql({
        QStringLiteral("SELECT /*PRG # 7155*/ P.ID_PAGAMENTO_FATURA, P.SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       P.CODIGO_TIPO_BAIXA, P.DATA, P.VALOR_BRUTO, P.ACRESCIMO1, "
                       "P.ACRESCIMO2,"),
        QStringLiteral("       P.DESCONTO1, P.DESCONTO2, P.VALOR_LIQUIDO, P.CONTA_ACRESCIMO1,"),
        QStringLiteral("       P.CONTA_ACRESCIMO2, P.CONTA_DESCONTO1, P.CONTA_DESCONTO2,"),
        QStringLiteral("       T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, E.CODIGO_ESPECIE,"),
        QStringLiteral("       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, "
                       "CD2.CONTA CONTA_CD2,"),
        QStringLiteral("       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO "
                       "DESCRICAO_CONTA_CA2,"),
        QStringLiteral("       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO "
                       "DESCRICAO_CONTA_CD2,"),
        QStringLiteral("       P.ACRESCIMO1 + P.ACRESCIMO2 ACRESCIMOS, P.DESCONTO1 + P.DESCONTO2 "
                       "DESCONTOS,"),
        QStringLiteral("       CAST(NULL AS NUMERIC(15,2)) VALOR_ABERTO, CAST(NULL AS "
                       "NUMERIC(15,2)) VALOR_ABERTO_DIA,"),
        QStringLiteral("       CAST(NULL AS DATE) DATA_BASE, CAST(NULL AS DATE) DATA_DIA"),
        QStringLiteral("  FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO CI"),
        QStringLiteral("  JOIN KORVA_FIN.PAGAMENTO_FATURA P ON P.ID_PAGAMENTO_FATURA = "
                       "CI.ID_PAGAMENTO_FATURA"),
        QStringLiteral("  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
                       "P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN KORVA_FIN.ESPECIE_TITULO E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = "
                       "P.CONTA_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = "
                       "P.CONTA_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = "
                       "P.CONTA_DESCONTO1"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = "
                       "P.CONTA_DESCONTO2"),
        QStringLiteral(" WHERE CI.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR"),
        QStringLiteral(" ORDER BY P.ID_PAGAMENTO_FATURA"),
    });
    // Posted rows wait in the cache until they are applied through Upd_Titulo. This is what lets
    // the buttons below drop an abandoned payment with cancelUpdates.
    Q_Titulo->setCachedUpdates(true);
    Upd_Titulo = new data::UpdateSql(this, QStringLiteral("Upd_Titulo"));
    // Writes the payment's own columns alone; the title's number, due date and open values in the
    // row are there for display. The link to the credit is a separate row, written by
    // InsereVinculo.
    Upd_Titulo->insertSql = {
        QStringLiteral("INSERT /*PRG # 7155*/ INTO KORVA_FIN.PAGAMENTO_FATURA"),
        QStringLiteral("  (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CODIGO_TIPO_BAIXA, DATA,"),
        QStringLiteral("   VALOR_BRUTO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, "
                       "VALOR_LIQUIDO,"),
        QStringLiteral("   CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_PAGAMENTO_FATURA, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_TIPO_BAIXA, "
                       ":DATA,"),
        QStringLiteral("   :VALOR_BRUTO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, "
                       ":VALOR_LIQUIDO,"),
        QStringLiteral("   :CONTA_ACRESCIMO1, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, "
                       ":CONTA_DESCONTO2)"),
    };
    // Of a saved payment just the four accounts can change. Its amounts stay as they were
    // inserted, which is why b_modificaClick closes the value fields. Making an amount editable
    // means extending this statement too.
    Upd_Titulo->modifySql = {
        QStringLiteral("UPDATE /*PRG # 7155*/ KORVA_FIN.PAGAMENTO_FATURA"),
        QStringLiteral("   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = "
                       ":CONTA_ACRESCIMO2,"),
        QStringLiteral("       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = "
                       ":CONTA_DESCONTO2"),
        QStringLiteral(" WHERE ID_PAGAMENTO_FATURA = :OLD_ID_PAGAMENTO_FATURA"),
    };
    // The link row goes first, in Q_TituloBeforeDelete; this statement then removes the payment
    // itself.
    Upd_Titulo->deleteSql = {
        QStringLiteral("DELETE /*PRG # 7155*/ FROM KORVA_FIN.PAGAMENTO_FATURA"),
        QStringLiteral(" WHERE ID_PAGAMENTO_FATURA = :OLD_ID_PAGAMENTO_FATURA"),
    };
    Q_Titulo->setUpdateObject(Upd_Titulo);
    for (const char* campo :
         {"VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR_LIQUIDO",
          "VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_ABERTO", "VALOR_ABERTO_DIA"})
        Q_Titulo->addField(QLatin1String(campo))->setDisplayFormat(kMoeda);
    // The handler runs on every insert into Q_Titulo, whether b_baixarClick calls it or the
    // payment form does after b_baixardetalheClick. Both ways of settling therefore find and
    // compute the title by the same code.
    Q_Titulo->afterInsert = [this](Query&) { Q_TituloAfterInsert(); };
    Q_Titulo->beforeDelete = [this](Query&) { Q_TituloBeforeDelete(); };
    DS_Titulo = new data::DataSource(this, QStringLiteral("DS_Titulo"));
    DS_Titulo->setDataSet(Q_Titulo);

    Q_Total = new Query(this, QStringLiteral("Q_Total"));
    // Sums what the database holds, not rows waiting in Q_Titulo's cache. COALESCE turns the null
    // sum of a credit without payments into 0, so its whole value is pending.
    Q_Total->setSql({
        QStringLiteral("SELECT /*PRG # 7155*/ COALESCE(SUM(P.VALOR_LIQUIDO), 0) TOTAL"),
        QStringLiteral("  FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO CI"),
        QStringLiteral("  JOIN KORVA_FIN.PAGAMENTO_FATURA P ON P.ID_PAGAMENTO_FATURA = "
                       "CI.ID_PAGAMENTO_FATURA"),
        QStringLiteral(" WHERE CI.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR"),
    });
    Q_Total->addField(QStringLiteral("TOTAL"))->setDisplayFormat(kMoeda);
    DS_Total = new data::DataSource(this, QStringLiteral("DS_Total"));
    DS_Total->setDataSet(Q_Total);

    // The payment is made in the title's own currency (the credit's): the open value as the
    // title has it, and its charges as they are.
    Q_Titulo_Selecionado = new Query(this, QStringLiteral("Q_Titulo_Selecionado"));
    // Reads one title with what the calculation needs. The open value is taken twice, at DATA_BASE
    // (the credit's date, which is also the payment's date) and today. Missing charges and
    // discounts become 0, whereas TIPO_DESCONTO and DATA_DESCONTO may come back null.
    Q_Titulo_Selecionado->setSql({
        QStringLiteral("SELECT /*PRG # 7155*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_ESPECIE, "
                       "T.NUMERO_TITULO, T.VALOR,"),
        QStringLiteral("       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL,"),
        QStringLiteral("       KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, "
                       "CAST(:DATA_BASE AS DATE), 1) VALOR_ABERTO,"),
        QStringLiteral("       KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, "
                       "CURRENT_DATE, 1) VALOR_ABERTO_DIA,"),
        QStringLiteral("       COALESCE(T.DESPESAS, 0) DESPESAS, COALESCE(T.VALOR_JUROS, 0) "
                       "VALOR_JUROS,"),
        QStringLiteral(
            "       COALESCE(T.MULTA, 0) MULTA, COALESCE(T.MORA_DIARIA, 0) MORA_DIARIA,"),
        QStringLiteral(
            "       COALESCE(T.ABATIMENTO, 0) ABATIMENTO, COALESCE(T.DESCONTO_DIARIO, 0) "
            "DESCONTO_DIARIO,"),
        QStringLiteral(
            "       COALESCE(T.DESCONTO, 0) DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       CAST(:DATA_BASE AS DATE) DATA_BASE, CURRENT_DATE DATA_DIA"),
        QStringLiteral("  FROM KORVA_FIN.TITULO_PAGAR T"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    });

    Q_Parametros = new Query(this, QStringLiteral("Q_Parametros"));
    // P.* is needed because calculaPagamento builds the names of the rule columns at run time, so
    // they appear nowhere in this text. Beware of the aliases: CONTA_ACRESCIMO1 is here the
    // account number from the chart of accounts, while the column of the same name in Q_Titulo is
    // the account's code.
    Q_Parametros->setSql({
        QStringLiteral("SELECT /*PRG # 7155*/ P.*,"),
        QStringLiteral("       CA1.CONTA CONTA_ACRESCIMO1, CA1.DESCRICAO DESCRICAO_ACRESCIMO1,"),
        QStringLiteral("       CA2.CONTA CONTA_ACRESCIMO2, CA2.DESCRICAO DESCRICAO_ACRESCIMO2,"),
        QStringLiteral("       CD1.CONTA CONTA_DESCONTO1, CD1.DESCRICAO DESCRICAO_DESCONTO1,"),
        QStringLiteral("       CD2.CONTA CONTA_DESCONTO2, CD2.DESCRICAO DESCRICAO_DESCONTO2"),
        QStringLiteral("  FROM KORVA_FIN.PARAMETROS P"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = "
                       "P.PAG_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = "
                       "P.PAG_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = "
                       "P.PAG_DESCONTO1"),
        QStringLiteral("  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = "
                       "P.PAG_DESCONTO2"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
}

// The upper part shows the credit and edits nothing: its texts are bound to the list's data
// source, so they follow the list's current row and change as soon as AtualizaTotal writes
// VALOR_PENDENTE.
void TF_IdentificacaoCreditoPagarDetalhe::montaCredito() {
    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 6, 8, 0);
    // Makes a text bound to a column of the credit; amounts ask for right alignment through the
    // last argument.
    auto texto = [this](const char* nome, const QString& campo, bool direita = false) {
        auto* t = new data::DBText(this);
        t->setObjectName(QLatin1String(nome));
        t->bind(lista_->DS_Maintable, campo);
        if (direita)
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return t;
    };
    lblData = new QLabel(this);
    lblFornecedor = new QLabel(this);
    lblDocumento = new QLabel(this);
    lblTipoBaixa = new QLabel(this);
    lblValor = new QLabel(this);
    lblValorPendente = new QLabel(this);
    DBTextData = texto("DBTextData", QStringLiteral("DATA"));
    DBTextFornecedor = texto("DBTextFornecedor", QStringLiteral("CODIGO_FORNECEDOR"));
    DBTextRazaoSocial = texto("DBTextRazaoSocial", QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    DBTextDocumento = texto("DBTextDocumento", QStringLiteral("DOCUMENTO"));
    DBTextTipoBaixa = texto("DBTextTipoBaixa", QStringLiteral("CODIGO_TIPO_BAIXA"));
    DBTextDescricaoTipoBaixa =
        texto("DBTextDescricaoTipoBaixa", QStringLiteral("DESCRICAO_TIPO_BAIXA"));
    DBTextCifraValor = texto("DBTextCifraValor", QStringLiteral("CIFRA_INDICE"));
    DBTextValor = texto("DBTextValor", QStringLiteral("VALOR"), true);
    DBTextCifraPendente = texto("DBTextCifraPendente", QStringLiteral("CIFRA_INDICE"));
    DBTextValorPendente = texto("DBTextValorPendente", QStringLiteral("VALOR_PENDENTE"), true);
    QFont negrito = DBTextValorPendente->font();
    negrito.setBold(true);
    DBTextValorPendente->setFont(negrito);

    grade->addWidget(lblData, 0, 0);
    grade->addWidget(DBTextData, 0, 1);
    grade->addWidget(lblDocumento, 0, 2);
    grade->addWidget(DBTextDocumento, 0, 3);
    grade->addWidget(lblFornecedor, 1, 0);
    grade->addWidget(DBTextFornecedor, 1, 1);
    grade->addWidget(DBTextRazaoSocial, 1, 2, 1, 4);
    grade->addWidget(lblTipoBaixa, 2, 0);
    grade->addWidget(DBTextTipoBaixa, 2, 1);
    grade->addWidget(DBTextDescricaoTipoBaixa, 2, 2, 1, 4);
    grade->addWidget(lblValor, 3, 0);
    auto* valor = new QHBoxLayout;
    valor->addWidget(DBTextCifraValor);
    valor->addWidget(DBTextValor, 1);
    grade->addLayout(valor, 3, 1);
    grade->addWidget(lblValorPendente, 3, 2);
    auto* pendente = new QHBoxLayout;
    pendente->addWidget(DBTextCifraPendente);
    pendente->addWidget(DBTextValorPendente, 1);
    grade->addLayout(pendente, 3, 3);
    // Column 5 takes the spare width, which keeps the short fields together at the left and gives
    // the room to the supplier's name and the payment type's description, both spanning columns 2
    // to 5.
    grade->setColumnStretch(5, 1);
    mainLayout()->addLayout(grade);
}

// Builds the search row, the grid of payments with its buttons and the total, then wires them.
// Needs DS_Titulo and DS_Total, so it runs after montaConsultas.
void TF_IdentificacaoCreditoPagarDetalhe::montaTitulos() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* caixa = new QVBoxLayout(GroupBox1);
    auto* pesquisa = new QHBoxLayout;
    lblCriterio = new QLabel(GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Lets the mnemonic in the label's caption move the focus to the combo box.
    lblCriterio->setBuddy(ComboBox1);
    edPesquisa = new QLineEdit(GroupBox1);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    edPesquisa->setMinimumWidth(220);
    b_titulos = new TSpeedButton(GroupBox1, QStringLiteral("b_titulos"));
    b_titulos->setText(QStringLiteral("..."));
    b_baixar = new TSpeedButton(GroupBox1, QStringLiteral("b_baixar"));
    b_baixardetalhe = new TSpeedButton(GroupBox1, QStringLiteral("b_baixardetalhe"));
    pesquisa->addWidget(lblCriterio);
    pesquisa->addWidget(ComboBox1);
    pesquisa->addWidget(edPesquisa, 1);
    pesquisa->addWidget(b_titulos);
    pesquisa->addWidget(b_baixar);
    pesquisa->addWidget(b_baixardetalhe);
    caixa->addLayout(pesquisa);

    auto* meio = new QHBoxLayout;
    DBGrid1 = new data::DBGrid(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Titulo);
    // The grid just shows the payments. Changes go through the payment form, which also deals with
    // the credit.
    DBGrid1->setReadOnlyGrid(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    meio->addWidget(DBGrid1, 1);
    auto* botoes = new QVBoxLayout;
    b_modifica = new TSpeedButton(GroupBox1, QStringLiteral("b_modifica"));
    b_exclui = new TSpeedButton(GroupBox1, QStringLiteral("b_exclui"));
    botoes->addWidget(b_modifica);
    botoes->addWidget(b_exclui);
    botoes->addStretch(1);
    meio->addLayout(botoes);
    caixa->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    lblTotal = new QLabel(GroupBox1);
    DBTextTotal = new data::DBText(GroupBox1);
    DBTextTotal->setObjectName(QStringLiteral("DBTextTotal"));
    DBTextTotal->bind(DS_Total, QStringLiteral("TOTAL"));
    DBTextTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBTextTotal->setMinimumWidth(120);
    rodape->addStretch(1);
    rodape->addWidget(lblTotal);
    rodape->addWidget(DBTextTotal);
    caixa->addLayout(rodape);
    mainLayout()->addWidget(GroupBox1, 1);

    setPopupMenu(DBGrid1, PopupMenu2);
    // A payment cannot be started from the grid's menu: it needs a title from the search field, so
    // the buttons beside that field are the way in.
    Adiciona1->setVisible(false);
    Adiciona1->setEnabled(false);
    onClick(b_titulos, this, [this] { b_titulosClick(); });
    onClick(b_baixar, this, [this] { b_baixarClick(); });
    onClick(b_baixardetalhe, this, [this] { b_baixardetalheClick(); });
    onClick(b_modifica, this, [this] { b_modificaClick(); });
    onClick(b_exclui, this, [this] { b_excluiClick(); });
    // The grid's double click and menu press the buttons, which a locked form has disabled.
    onTriggered(Modifica1, this, [this] {
        if (b_modifica->isEnabled())
            b_modifica->click();
    });
    onTriggered(Exclui1, this, [this] {
        if (b_exclui->isEnabled())
            b_exclui->click();
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) {
                if (b_modifica->isEnabled())
                    b_modifica->click();
            }));
    // Typing, clearing and a title brought from the search dialog all pass through this signal, so
    // the two settling buttons follow the text without further calls.
    connect(edPesquisa, &QLineEdit::textChanged, this, [this] { habilitaBaixa(); });
    // An empty field has sent no textChanged yet; without this call the buttons would start
    // enabled.
    habilitaBaixa();
    FirstTabField = edPesquisa;
}

// Also the first filling of the captions, since the constructor ends with it; it may run again at
// a change of language.
void TF_IdentificacaoCreditoPagarDetalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Crédito Fornecedor"));
    lblData->setText(tr("Data"));
    lblFornecedor->setText(tr("Fornecedor"));
    lblDocumento->setText(tr("Documento"));
    lblTipoBaixa->setText(tr("Tipo Baixa"));
    lblValor->setText(tr("Valor"));
    lblValorPendente->setText(tr("Valor Pendente"));
    GroupBox1->setTitle(tr("Títulos"));
    lblCriterio->setText(tr("&Critério"));
    // clear() loses the selection, so the index is kept and put back. On the first run the box is
    // still empty and the index is -1, which becomes 0, the key. The items must keep the order of
    // Criterio, because the index itself is used as the criterion.
    const int criterio = ComboBox1->currentIndex();
    ComboBox1->clear();
    ComboBox1->addItems({tr("Chave"), tr("Número Título"), tr("Código Barras")});
    ComboBox1->setCurrentIndex(criterio < 0 ? 0 : criterio);
    b_baixar->setText(tr("&Baixar"));
    b_baixardetalhe->setText(tr("Baixar(&Detalhes)"));
    b_modifica->setText(tr("Modifica"));
    b_exclui->setText(tr("Exclui"));
    lblTotal->setText(tr("Total"));
    DBGrid1->setColumns({
        {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), tr("Chave"), 70},
        {QStringLiteral("NUMERO_TITULO"), tr("Número Título"), 120},
        {QStringLiteral("CODIGO_ESPECIE"), tr("Espécie"), 60},
        {QStringLiteral("VALOR_BRUTO"), tr("Bruto"), 95},
        {QStringLiteral("ACRESCIMOS"), tr("Acréscimos"), 90},
        {QStringLiteral("DESCONTOS"), tr("Descontos"), 90},
        {QStringLiteral("VALOR_LIQUIDO"), tr("Líquido"), 95},
    });
}

// --- the credit ------------------------------------------------------------------------------

QVariant TF_IdentificacaoCreditoPagarDetalhe::idCredito() const {
    // Without a table the result is a null value. As a query parameter it matches no row, so the
    // payments come up empty and the total is 0.
    return MainTable ? MainTable->fieldByName(QStringLiteral("ID_CREDITO_PAGAR"))->value()
                     : QVariant();
}

double TF_IdentificacaoCreditoPagarDetalhe::empresaCredito() const {
    // Unlike idCredito, this and the accessors after it use MainTable without a check, so they may
    // be called only while the form has a credit.
    return MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
}

double TF_IdentificacaoCreditoPagarDetalhe::indiceCredito() const {
    return MainTable->fieldByName(QStringLiteral("CODIGO_INDICE"))->asFloat();
}

double TF_IdentificacaoCreditoPagarDetalhe::fornecedorCredito() const {
    return MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asFloat();
}

double TF_IdentificacaoCreditoPagarDetalhe::valorCredito() const {
    return MainTable->fieldByName(QStringLiteral("VALOR"))->asFloat();
}

QDate TF_IdentificacaoCreditoPagarDetalhe::dataCredito() const {
    // The credit's date serves as the date of its payments and as the base date for the titles'
    // open values.
    return MainTable->fieldByName(QStringLiteral("DATA"))->asDate();
}

// Returns the form's own query, open on the financial parameters of the credit's company. It is
// read again at each call because the next credit may belong to another company. When the company
// has no parameters the user is told and the abort leaves the caller too, so the result has at
// least one row.
data::Query* TF_IdentificacaoCreditoPagarDetalhe::parametros() {
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaCredito());
    Q_Parametros->open();
    if (Q_Parametros->isEmpty()) {
        ui::error(tr("Parâmetros Financeiros inexistente nesta empresa!"), this);
        data::raiseAbort();
    }
    return Q_Parametros;
}

// The same form object serves one credit after another, so the search is reset and both the
// payments and the total are read again for the credit now current.
void TF_IdentificacaoCreditoPagarDetalhe::FormShow() {
    TF_DetailGrid2::FormShow();
    ComboBox1->setCurrentIndex(Chave);
    edPesquisa->clear();
    // A user who may only view the credit settles nothing.
    edPesquisa->setReadOnly(somenteLeitura_ || NO_Update);
    abreTitulos();
    AtualizaTotal();
    // A field that takes no typing gets no focus, so a user who only looks at the credit does not
    // start in the search.
    if (edPesquisa->isEnabled() && !edPesquisa->isReadOnly())
        edPesquisa->setFocus();
}

// The parameter changes only while the query is closed; reopening it reads the payments of the
// current credit.
void TF_IdentificacaoCreditoPagarDetalhe::abreTitulos() {
    Q_Titulo->close();
    Q_Titulo->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setValue(idCredito());
    Q_Titulo->open();
}

// Blanks alone do not count as a search. edPesquisaExit also relies on this state: a disabled
// b_baixar stops the settling on leaving the field.
void TF_IdentificacaoCreditoPagarDetalhe::habilitaBaixa() {
    const bool texto = !edPesquisa->text().trimmed().isEmpty();
    b_baixar->setEnabled(texto);
    b_baixardetalhe->setEnabled(texto);
}

// Shows a credit with nothing to change. The restrictions last as long as the call to
// ConsultaRegistro, since the same form is used afterwards for normal work.
void TF_IdentificacaoCreditoPagarDetalhe::ConsultaSomenteLeitura(Query* query) {
    // The controls must exist before they are disabled.
    ensureCreated();
    // Set before the form is shown, because FormShow reads it to lock the search field and
    // FormClose to let the user leave whatever the total is.
    somenteLeitura_ = true;
    HabilitaControles(this, false);
    // Everything was just disabled, including the way out, which has to be given back.
    B_Sair->setEnabled(true);
    for (QAction* a : {static_cast<QAction*>(Novo1), static_cast<QAction*>(Grava1)}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    // Undoes the restrictions in its destructor, so they go even when ConsultaRegistro throws.
    struct Volta {
        TF_IdentificacaoCreditoPagarDetalhe* f;
        ~Volta() {
            f->somenteLeitura_ = false;
            HabilitaControles(f, true);
            // Enabling all the controls also enables the settling buttons; this puts them back in
            // step with the search text.
            f->habilitaBaixa();
            for (QAction* a : {static_cast<QAction*>(f->Novo1), static_cast<QAction*>(f->Grava1)})
                a->setVisible(true);
        }
    } volta{this};
    ConsultaRegistro(query);
}

// Reads the total again and shows the credit's value less that total as pending. For a credit of
// 500.00 with payments of 320.00 and 80.00 the total is 400.00 and 100.00 stays pending; payments
// above the credit give a negative figure. Called when the form is shown, after a payment is
// added, changed or removed, and on closing.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaTotal() {
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setValue(idCredito());
    Q_Total->open();
    // The total is refreshed even without a credit row; there is then just no row to carry the
    // pending value.
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return;
    const double total = Q_Total->fieldByName(QStringLiteral("TOTAL"))->asFloat();
    // Only the list shows it: the cache is marked written, nothing goes to the database.
    const bool emEdicao = editando(MainTable);
    if (!emEdicao)
        MainTable->edit();
    // Rounded to cents, because the difference of two floating point amounts may carry a tiny
    // remainder, and a settled credit should show exactly 0.
    MainTable->fieldByName(QStringLiteral("VALOR_PENDENTE"))
        ->setAsFloat(Centavos(valorCredito() - total));
    MainTable->post();
    MainTable->commitUpdates();
    if (emEdicao)
        MainTable->edit();
}

// Locks the credit's row, so two users who change payments of the same credit wait for each other.
// The lock lasts until the transaction ends, not until this query closes; it is useful only inside
// the transaction that also writes the payments, and has to be taken before them.
void TF_IdentificacaoCreditoPagarDetalhe::TravaCredito() {
    TempQuery q({
        QStringLiteral("SELECT /*PRG # 7155*/ ID_CREDITO_PAGAR FROM KORVA_FIN.CREDITO_PAGAR"),
        QStringLiteral(" WHERE ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR FOR UPDATE"),
    });
    q->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setValue(idCredito());
    q->open();
}

// Marks the credit as identified when its payments add up to its value, and unmarks it otherwise.
// Has to run after the payments and their links are written, in the same transaction.
void TF_IdentificacaoCreditoPagarDetalhe::AtualizaDataIdentificacao() {
    // The total is summed here, in the transaction that changed the payments, after the credit
    // was locked: what another user committed meanwhile counts too.
    TempQuery q({
        QStringLiteral("UPDATE /*PRG # 7155*/ KORVA_FIN.CREDITO_PAGAR C"),
        QStringLiteral("   SET DATA_IDENTIFICACAO = CASE WHEN ROUND(T.TOTAL, 2) = ROUND(C.VALOR, "
                       "2) THEN CURRENT_DATE END,"),
        QStringLiteral("       USUARIO_IDENTIFICACAO = CASE WHEN ROUND(T.TOTAL, 2) = "
                       "ROUND(C.VALOR, 2) THEN UPPER(SESSION_USER) END"),
        QStringLiteral("  FROM (SELECT COALESCE(SUM(P.VALOR_LIQUIDO), 0) TOTAL"),
        QStringLiteral("          FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO CI"),
        QStringLiteral("          JOIN KORVA_FIN.PAGAMENTO_FATURA P ON P.ID_PAGAMENTO_FATURA = "
                       "CI.ID_PAGAMENTO_FATURA"),
        QStringLiteral("         WHERE CI.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR) T"),
        QStringLiteral(" WHERE C.ID_CREDITO_PAGAR = :ID_CREDITO_PAGAR"),
    });
    q->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setValue(idCredito());
    q->execSql();
}

// Ties a payment to the current credit. Q_Titulo and Q_Total both start from the link table, so a
// payment without this row would exist in the database yet be missing from the credit's list and
// from its total.
void TF_IdentificacaoCreditoPagarDetalhe::InsereVinculo(const QVariant& idPagamento) {
    TempQuery q({
        QStringLiteral("INSERT /*PRG # 7155*/ INTO KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO"),
        QStringLiteral("  (ID_CREDITO_PAGAR_IDENTIFICADO, ID_CREDITO_PAGAR, ID_PAGAMENTO_FATURA)"),
        QStringLiteral("VALUES (NEXTVAL('KORVA_FIN.SQ_CREDITO_PAGAR_IDENTIFICADO'), "
                       ":ID_CREDITO_PAGAR, :ID_PAGAMENTO_FATURA)"),
    });
    q->paramByName(QStringLiteral("ID_CREDITO_PAGAR")).setValue(idCredito());
    q->paramByName(QStringLiteral("ID_PAGAMENTO_FATURA")).setValue(idPagamento);
    q->execSql();
}

void TF_IdentificacaoCreditoPagarDetalhe::FormClose(framework::CloseAction& action) {
    TF_DetailGrid2::FormClose(action);
    // If the base class already refused to close there is nothing more to check, and without a
    // credit row there is no value to compare.
    if (action == framework::CloseAction::None || !MainTable || !MainTable->active() ||
        MainTable->isEmpty())
        return;
    // Refreshed before the test, so the comparison uses the sums as the database has them now,
    // including what other users committed.
    AtualizaTotal();
    // Whoever cannot change the payments must be able to leave, however they add up.
    if (somenteLeitura_ || NO_Update)
        return;
    const double total = Q_Total->fieldByName(QStringLiteral("TOTAL"))->asFloat();
    if (!TotalUltrapassaCredito(total, valorCredito()))
        return;
    ui::error(tr("ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !"), this);
    // Setting the action to None is what cancels the closing.
    action = framework::CloseAction::None;
}

bool TF_IdentificacaoCreditoPagarDetalhe::FormKeyDown(QKeyEvent* e) {
    // F3 in the search field opens the search of titles, as the button beside it does. If that
    // button is disabled, as in the read only view, the key goes on to the base class.
    if (e->key() == Qt::Key_F3 && focusWidget() == edPesquisa && b_titulos->isEnabled()) {
        b_titulos->click();
        return true;
    }
    return TF_DetailGrid2::FormKeyDown(e);
}

bool TF_IdentificacaoCreditoPagarDetalhe::eventFilter(QObject* watched, QEvent* e) {
    // Leaving the search field settles the title typed there, without pressing a button. The
    // attempt can end in an abort, and Qt does not support exceptions thrown out of an event
    // handler, hence the call through data::guarded. The event is still passed on below.
    if (watched == edPesquisa && e->type() == QEvent::FocusOut &&
        data::leavesControl(static_cast<QFocusEvent*>(e)))
        data::guarded([this] { edPesquisaExit(); });
    return TF_DetailGrid2::eventFilter(watched, e);
}

// --- settling ----------------------------------------------------------------------------------

void TF_IdentificacaoCreditoPagarDetalhe::edPesquisaExit() {
    // An empty or locked field settles nothing. The visibility test matters on closing: a form
    // that is going away also loses the focus, and that must not create a payment.
    if (edPesquisa->text().trimmed().isEmpty() || edPesquisa->isReadOnly() ||
        !b_baixar->isEnabled() || !isVisible())
        return;
    b_baixarClick();
}

// Finishes an edit of the credit before a payment is started and opens it again at once, so the
// user stays in the same mode. Does nothing when the credit is merely being shown.
void TF_IdentificacaoCreditoPagarDetalhe::gravaCredito() {
    if (!editando(MainTable))
        return;
    Grava();
    Altera();
}

// Settles the title straight away with the computed values: the payment form does the saving but
// is not opened for the user. b_baixardetalheClick does the same work with the form shown.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixarClick() {
    gravaCredito();
    TF_IdentificacaoCreditoPagarDetalheTitulo* f = F_IdentificacaoCreditoPagarDetalheTitulo;
    // The new payment's values are computed, not typed (a modification left them closed).
    f->ValoresEditaveis(true);
    f->Tag = 1;
    // The other buttons hand Q_Titulo to the payment form through NovoRegistro, AlteraRegistro or
    // ExcluiRegistro; here its save is called directly, so the table has to be set by hand.
    f->MainTable = Q_Titulo;
    // Fires Q_TituloAfterInsert, which finds the title and fills the row. If no title can be
    // settled, the abort leaves this method here and Grava is not reached.
    Q_Titulo->insert();
    // The payment, its link to the credit and the credit's identification are written together
    // (the payment form's save); a failure leaves no payment behind, in the database or here.
    try {
        f->Grava();
    } catch (...) {
        // Both calls are needed: cancel() drops a row still being inserted, cancelUpdates() one
        // that was posted to the cache but not applied.
        Q_Titulo->cancel();
        Q_Titulo->cancelUpdates();
        throw;
    }
    AtualizaTotal();
    // Clearing the field also keeps edPesquisaExit from settling the same text again when the
    // focus moves on.
    edPesquisa->clear();
    edPesquisa->setFocus();
}

// Computes the payment like b_baixarClick but opens it in the payment form, where the amounts can
// be changed before saving.
void TF_IdentificacaoCreditoPagarDetalhe::b_baixardetalheClick() {
    gravaCredito();
    TF_IdentificacaoCreditoPagarDetalheTitulo* f = F_IdentificacaoCreditoPagarDetalheTitulo;
    f->ValoresEditaveis(true);
    f->Tag = 0;
    f->NovoRegistro(Q_Titulo);
    // A payment left unsaved is not kept.
    if (Q_Titulo->updatesPending())
        Q_Titulo->cancelUpdates();
    AtualizaTotal();
    edPesquisa->clear();
}

// Opens the selected payment for a change of its accounts. The value fields are closed because
// modifySql writes nothing else.
void TF_IdentificacaoCreditoPagarDetalhe::b_modificaClick() {
    if (!Q_Titulo->active() || Q_Titulo->isEmpty())
        return;
    TF_IdentificacaoCreditoPagarDetalheTitulo* f = F_IdentificacaoCreditoPagarDetalheTitulo;
    f->ValoresEditaveis(false);
    f->Tag = 1;
    f->AlteraRegistro(Q_Titulo);
    // Changes the user gave up must not stay in the cache, where a later save would send them to
    // the database.
    if (Q_Titulo->updatesPending())
        Q_Titulo->cancelUpdates();
    AtualizaTotal();
}

// The payment form carries out the removal; deleting the row fires Q_TituloBeforeDelete, which
// takes care of the link.
void TF_IdentificacaoCreditoPagarDetalhe::b_excluiClick() {
    if (!Q_Titulo->active() || Q_Titulo->isEmpty())
        return;
    F_IdentificacaoCreditoPagarDetalheTitulo->ExcluiRegistro(Q_Titulo);
    AtualizaTotal();
}

// Runs before the payment's row is deleted. The credit is locked first, so its total cannot be
// changed by another user in between, and the link is removed ahead of the payment it points to.
// The steps belong in one transaction: if only the first part were kept, the payment would remain
// without its credit.
void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloBeforeDelete() {
    TravaCredito();
    TempQuery q({
        QStringLiteral("DELETE /*PRG # 7155*/ FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO"),
        QStringLiteral(" WHERE ID_PAGAMENTO_FATURA = :ID_PAGAMENTO_FATURA"),
    });
    q->paramByName(QStringLiteral("ID_PAGAMENTO_FATURA"))
        .setValue(Q_Titulo->fieldByName(QStringLiteral("ID_PAGAMENTO_FATURA"))->value());
    q->execSql();
}

// Ends a search that gave no title: shows the message, empties the field for a new attempt and
// aborts. It does not return, and localizaTitulo depends on that. An empty message means the user
// closed the choice of titles, which needs no explanation.
void TF_IdentificacaoCreditoPagarDetalhe::falhaPesquisa(const QString& mensagem) {
    if (!mensagem.isEmpty())
        ui::error(mensagem, this);
    edPesquisa->clear();
    edPesquisa->setFocus();
    data::raiseAbort();
}

void TF_IdentificacaoCreditoPagarDetalhe::Q_TituloAfterInsert() {
    // Finding the title and computing the payment can both abort, for instance on a title in
    // another currency or a company without parameters. The half made row is then cancelled and
    // the abort passed on, so whoever called insert() does not go on to save.
    try {
        calculaPagamento(localizaTitulo());
    } catch (const data::Abort&) {
        // Whatever stopped the new payment, it goes (and with it its row).
        if (Q_Titulo->state() == DataSetState::Insert)
            Q_Titulo->cancel();
        throw;
    }
}

double TF_IdentificacaoCreditoPagarDetalhe::localizaTitulo() {
    // Turns the search text into the key of one title, or aborts through falhaPesquisa.
    const QString texto = edPesquisa->text().trimmed();
    const int criterio = ComboBox1->currentIndex();
    std::vector<TituloEncontrado> encontrados;
    // A key that is no number names no title.
    bool chaveValida = true;
    // Text such as 12A cannot be a key. The query is then skipped, since its CAST would fail in
    // the database, and the search goes on with no titles found.
    if (criterio == Chave)
        texto.toLongLong(&chaveValida);
    if (!texto.isEmpty() && chaveValida) {
        // Looks among the unsettled titles of the credit's company, within the companies the user
        // may see. Supplier and currency are read but not filtered: that is how a title of another
        // supplier can be reported as such instead of as missing.
        TempQuery q({
            QStringLiteral("SELECT /*PRG # 7155*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_INDICE, "
                           "T.CODIGO_FORNECEDOR"),
            QStringLiteral("  FROM KORVA_FIN.TITULO_PAGAR T"),
            QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
            QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA"),
            QStringLiteral("   AND T.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM "
                           "KORVA.EMPRESAS_PERMITIDAS E)"),
            QStringLiteral("   AND ") + colunaDoCriterio(criterio),
            QStringLiteral(" ORDER BY T.DATA_VENCIMENTO_ORIGINAL, T.SEQUENCIAL_TITULO_PAGAR"),
        });
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaCredito());
        q->paramByName(QStringLiteral("PESQUISA")).setAsString(texto);
        q->open();
        // The columns are taken by position, so the SELECT must keep its order: key, currency,
        // supplier.
        for (q->first(); !q->eof(); q->next())
            encontrados.push_back(
                {q->field(0)->asFloat(), q->field(1)->asFloat(), q->field(2)->asFloat()});
    }
    const EscolhaTitulo escolha = EscolheTitulo(encontrados, indiceCredito(), fornecedorCredito());
    // The failing cases have no break because falhaPesquisa leaves by an exception; if it ever
    // returned, control would run on into the next message.
    switch (escolha.resultado) {
    case ResultadoEscolha::Inexistente:
        falhaPesquisa(tr("Título pagar inexistente nesta empresa!"));
    case ResultadoEscolha::MoedaDiferente:
        falhaPesquisa(tr("Título pagar de moeda diferente do crédito !"));
    case ResultadoEscolha::FornecedorDiferente:
        falhaPesquisa(tr("Este título não pertence ao fornecedor do crédito !"));
    case ResultadoEscolha::Unico:
        return escolha.chaves.front();
    case ResultadoEscolha::Varios:
        break;
    }
    // Titles of the supplier that share the number: the user says which one is settled.
    const QVariant chave = pesquisaTitulos(QStringLiteral("   AND ") + colunaDoCriterio(criterio),
                                           1, framework::pgSingle, texto);
    // The choice was closed without a title: abort without a message.
    if (data::isNull(chave))
        falhaPesquisa(QString());
    return data::variantToDouble(chave);
}

// Fills the new row of Q_Titulo from the title, the credit and the company's rules. It writes to
// the row being inserted and saves nothing, so an abort on the way costs no more than cancelling
// that row.
void TF_IdentificacaoCreditoPagarDetalhe::calculaPagamento(double titulo) {
    // Read first, because a company without parameters aborts here, before anything is put in the
    // row.
    Query* p = parametros();
    Q_Titulo_Selecionado->close();
    Q_Titulo_Selecionado->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(titulo);
    // The open value is asked as of the credit's date, the date the payment will carry.
    Q_Titulo_Selecionado->paramByName(QStringLiteral("DATA_BASE")).setAsDate(dataCredito());
    Q_Titulo_Selecionado->open();
    Query* t = Q_Titulo_Selecionado;
    auto v = [t](const char* campo) { return t->fieldByName(QLatin1String(campo)); };
    auto flag = [p](const char* campo) {
        return p->fieldByName(QLatin1String(campo))->asInteger() == 1;
    };

    // Gathers the title's figures in a plain structure, so the calculation itself works without
    // queries.
    FigurasTitulo figuras;
    figuras.valorAberto = v("VALOR_ABERTO")->asFloat();
    figuras.despesas = v("DESPESAS")->asFloat();
    figuras.valorJuros = v("VALOR_JUROS")->asFloat();
    figuras.multa = v("MULTA")->asFloat();
    figuras.moraDiaria = v("MORA_DIARIA")->asFloat();
    figuras.abatimento = v("ABATIMENTO")->asFloat();
    figuras.descontoDiario = v("DESCONTO_DIARIO")->asFloat();
    figuras.desconto = v("DESCONTO")->asFloat();
    figuras.descontoPercentual = v("TIPO_DESCONTO")->asString() == QLatin1String("P");
    figuras.dataDesconto = v("DATA_DESCONTO")->asDate();
    figuras.vencimentoOriginal = v("DATA_VENCIMENTO_ORIGINAL")->asDate();
    ComposicaoPagamento regras;
    const char* const acrescimos[] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2"};
    const char* const descontos[] = {"PAG_DESCONTO1", "PAG_DESCONTO2"};
    // The parameters have two additions and two discounts, and flags say which charges go into
    // which. The column names are put together here: for i = 0 they are PAG_ACRESCIMO1_MULTA,
    // PAG_DESCONTO1_DESCONTO_ATE and so on. A flag counts as set when it is 1.
    for (int i = 0; i < 2; ++i) {
        const QByteArray a = acrescimos[i];
        const QByteArray d = descontos[i];
        regras.acrescimoMulta[i] = flag(a + "_MULTA");
        regras.acrescimoMora[i] = flag(a + "_MORA");
        regras.acrescimoOutros[i] = flag(a + "_OUTROS");
        regras.descontoAte[i] = flag(d + "_DESCONTO_ATE");
        regras.descontoAbatimento[i] = flag(d + "_ABATIMENTO");
        regras.descontoDiario[i] = flag(d + "_DESCONTO_DIARIO");
    }
    // Today's date comes from the database, read together with the title, so a wrong clock on the
    // workstation does not change the charges.
    const ValoresPagamento valores = CalculaPagamento(figuras, regras, v("DATA_DIA")->asDate());

    auto campo = [this](const char* nome) { return Q_Titulo->fieldByName(QLatin1String(nome)); };
    campo("SEQUENCIAL_TITULO_PAGAR")->setAsFloat(titulo);
    campo("VALOR_BRUTO")->setAsFloat(valores.bruto);
    campo("ACRESCIMO1")->setAsFloat(valores.acrescimo[0]);
    campo("ACRESCIMO2")->setAsFloat(valores.acrescimo[1]);
    campo("DESCONTO1")->setAsFloat(valores.desconto[0]);
    campo("DESCONTO2")->setAsFloat(valores.desconto[1]);
    campo("VALOR_LIQUIDO")->setAsFloat(valores.liquido);
    // The SELECT computes these two sums just for rows it reads, so a new row needs them set here
    // for the grid. Additions of 10.00 and 2.50 show as 12.50.
    campo("ACRESCIMOS")->setAsFloat(Centavos(valores.acrescimo[0] + valores.acrescimo[1]));
    campo("DESCONTOS")->setAsFloat(Centavos(valores.desconto[0] + valores.desconto[1]));
    campo("CODIGO_TIPO_BAIXA")
        ->setValue(MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"))->value());
    // The payment is dated by the credit, not by the day on which it is entered.
    campo("DATA")->setAsDate(dataCredito());
    campo("CODIGO_ESPECIE")->setValue(v("CODIGO_ESPECIE")->value());
    campo("NUMERO_TITULO")->setValue(v("NUMERO_TITULO")->value());
    campo("DATA_VENCIMENTO")->setValue(v("DATA_VENCIMENTO")->value());
    campo("VALOR_ABERTO")->setValue(v("VALOR_ABERTO")->value());
    campo("VALOR_ABERTO_DIA")->setValue(v("VALOR_ABERTO_DIA")->value());
    campo("VALOR")->setValue(v("VALOR")->value());
    campo("DATA_BASE")->setValue(v("DATA_BASE")->value());
    campo("DATA_DIA")->setValue(v("DATA_DIA")->value());
    // The key is drawn before saving because the link row has to name the payment. A payment that
    // is given up leaves a gap in the sequence, so the numbers must not be taken as continuous.
    campo("ID_PAGAMENTO_FATURA")
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_PAGAMENTO_FATURA")));

    // A value with an amount takes the company's default account.
    const struct {
        double valor;
        const char *conta, *descricao, *padrao, *descricaoPadrao;
    } contas[] = {
        {valores.acrescimo[0], "CONTA_CA1", "DESCRICAO_CONTA_CA1", "CONTA_ACRESCIMO1",
         "DESCRICAO_ACRESCIMO1"},
        {valores.acrescimo[1], "CONTA_CA2", "DESCRICAO_CONTA_CA2", "CONTA_ACRESCIMO2",
         "DESCRICAO_ACRESCIMO2"},
        {valores.desconto[0], "CONTA_CD1", "DESCRICAO_CONTA_CD1", "CONTA_DESCONTO1",
         "DESCRICAO_DESCONTO1"},
        {valores.desconto[1], "CONTA_CD2", "DESCRICAO_CONTA_CD2", "CONTA_DESCONTO2",
         "DESCRICAO_DESCONTO2"},
    };
    for (const auto& c : contas) {
        if (c.valor != 0) {
            campo(c.conta)->setValue(p->fieldByName(QLatin1String(c.padrao))->value());
            campo(c.descricao)->setValue(p->fieldByName(QLatin1String(c.descricaoPadrao))->value());
        } else {
            // An amount of zero carries no account, so number and description are cleared.
            campo(c.conta)->clear();
            campo(c.descricao)->clear();
        }
    }
}

// Opens the search over the supplier's titles and brings back the column that matches the
// criterion. The position in the box plus 1 gives that column: with the bar code, index 2, the
// third column is returned. Reordering the box or the SELECT of pesquisaTitulos breaks this.
void TF_IdentificacaoCreditoPagarDetalhe::b_titulosClick() {
    const QVariant resultado = pesquisaTitulos(QString(), ComboBox1->currentIndex() + 1,
                                               framework::pgWordSearch, QString());
    // Closing the search without a choice empties the field. Setting the text enables the settling
    // buttons, but nothing is settled until one is pressed or the field is left.
    edPesquisa->setText(data::isNull(resultado) ? QString() : data::variantToText(resultado));
    edPesquisa->setFocus();
}

// Offers the open titles of the credit's supplier, company and currency in the shared search
// dialog and returns the chosen row's value from column resultado, counted from 1, or null when
// nothing was chosen. condicao is an extra line that begins with AND, and texto is the value for
// its :PESQUISA.
QVariant TF_IdentificacaoCreditoPagarDetalhe::pesquisaTitulos(const QString& condicao,
                                                              int resultado, int estilo,
                                                              const QString& texto) {
    // The dialog is a single object shared by the program and must have been created before this
    // form searches.
    if (!framework::F_PesquisaGlobal2)
        throw Erro(QStringLiteral("F_PesquisaGlobal2 não foi criado"));
    // The translated captions become the column names of the result, inside double quotes, so a
    // translation must not contain a double quote. The first three columns keep the order of
    // ComboBox1, since b_titulosClick selects them by position.
    QStringList linhas = {
        QStringLiteral("SELECT /*PRG # 7155*/ T.SEQUENCIAL_TITULO_PAGAR \"%1\", "
                       "T.NUMERO_TITULO \"%2\", T.NUMERO_TITULO_BANCO \"%3\",")
            .arg(tr("Chave"), tr("Número Título"), tr("Número Título Banco")),
        QStringLiteral("       T.VALOR \"%1\",").arg(tr("Valor")),
        QStringLiteral("       KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO("
                       "T.SEQUENCIAL_TITULO_PAGAR, CAST(:DATA_BASE AS DATE), 1) \"%1\",")
            .arg(tr("Valor Aberto")),
        QStringLiteral("       T.DATA_EMISSAO \"%1\", T.DATA_VENCIMENTO \"%2\", "
                       "T.DATA_VENCIMENTO_ORIGINAL \"%3\"")
            .arg(tr("Data Emissão"), tr("Data Vencimento"), tr("Vencimento Original")),
        QStringLiteral("  FROM KORVA_FIN.TITULO_PAGAR T"),
        QStringLiteral(" WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_EMPRESA_LOCAL = "
                       ":CODIGO_EMPRESA"),
        QStringLiteral("   AND T.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM "
                       "KORVA.EMPRESAS_PERMITIDAS E)"),
        QStringLiteral("   AND T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND T.CODIGO_INDICE = "
                       ":CODIGO_INDICE"),
    };
    // Has to come after the WHERE conditions and before the ORDER BY, which is added last.
    if (!condicao.isEmpty())
        linhas << condicao;
    linhas << QStringLiteral(" ORDER BY T.DATA_VENCIMENTO_ORIGINAL, T.SEQUENCIAL_TITULO_PAGAR");
    const QString instrucao = linhas.join(QLatin1Char('\n'));
    // The dialog keeps the values of the parameters its statement still names.
    Query* q = framework::F_PesquisaGlobal2->Query;
    // The dialog's query may still hold an earlier search, so it is closed before it gets the new
    // statement. The statement is set before the values because its text defines the parameters.
    q->close();
    q->setSql({instrucao});
    q->paramByName(QStringLiteral("DATA_BASE")).setAsDate(dataCredito());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaCredito());
    q->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(fornecedorCredito());
    q->paramByName(QStringLiteral("CODIGO_INDICE")).setAsFloat(indiceCredito());
    // The parameter exists only if condicao named it. The search opened from the button passes no
    // condition, so its absence is normal and is tested for.
    if (data::Param* pesquisa = q->params().find(QStringLiteral("PESQUISA")))
        pesquisa->setAsString(texto);
    return framework::F_PesquisaGlobal2->Open(instrucao, resultado,
                                              static_cast<framework::pgStyle>(estilo), 1, 2);
}

} // namespace compras::finance
