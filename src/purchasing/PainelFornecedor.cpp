/*
 * Builds one supplier's panel in the quotation detail window and supplies the SQL that reads,
 * updates, inserts and deletes that supplier's row. The constructor creates the queries first,
 * then the stacked sections whose controls bind to them, and sets the captions last. The header
 * controls edit the row held by Q_Fornecedor, while the grid shows this supplier's columns of the
 * form's shared DS_Material. The panel's number picks its colours and, through sufixo(), the names
 * of its components and material fields. After a row is loaded, aplicaEncerrada must run before
 * aplicaFrete, which reads the closed state it stores.
 */
#include "PainelFornecedor.h"

#include "U_CotacaoCompraDetalhe.h"
#include "data/dbradiogroup.h"
#include "framework/Legendas.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace compras::purchasing {

using framework::TcxGridColumn;
using framework::TSpeedButton;
using namespace layout;

// Neighbouring panels alternate by the parity of their number: panel 1 is pale cyan, panel 2 pale
// yellow, panel 3 pale cyan again. aplicaEncerrada uses the same colour as the background of
// fields that cannot be edited, so they blend into the panel.
QColor corPainel(int n) {
    return n % 2 != 0 ? QColor(215, 255, 255) : QColor(255, 255, 206);
}

// Same parity rule as corPainel, in the saturated tone of the same hue, so that the strip with the
// supplier's name stands out from the panel under it.
QColor corFaixa(int n) {
    return n % 2 != 0 ? QColor(0, 255, 255) : QColor(255, 255, 0);
}

namespace {

// The columns of a supplier's grid: field without the position, width, caption set in
// retranslateUi.
struct ColunaGrade {
    // The bare field name: criaGrade appends sufixo() to it for each entry but the one at index
    // 10.
    const char* campo;
    int largura;
    bool visivel;
};
// The order matters in two places. The first ten entries must stay in the order of the titles in
// retranslateUi, which sets captions by index, and criaGrade recognises the shared VENCEDOR column
// by its index, 10. A column inserted before that point needs a title there and a new index in
// criaGrade.
const ColunaGrade kColunas[] = {
    {"QUANTIDADE_COMPRA", 26, true}, {"VALOR_UNITARIO", 50, true},
    {"PERCENTUAL_ICMS", 40, true},   {"VALOR_IMPOSTO", 33, true},
    {"VALOR_ICMS_ST", 28, true},     {"TIPO_IMPOSTO", 23, true},
    {"VALOR_ACRESCIMO", 36, true},   {"VALOR_DESCONTO", 31, true},
    {"VALOR_TOTAL", 62, true},       {"MARCA", 34, true},
    {"VENCEDOR", 0, false},          {"VENCEDOR", 0, false},
};

// The first arg() fills both %1 marks at once and leaves %2 for the field: n = 2 with campo "X"
// gives "cxGridFor_2X_2". criaGrade names the columns with this function and coluna() finds them
// with it, so both must pass the field name in the same form.
QString nomeColuna(int n, const QString& campo) {
    return QStringLiteral("cxGridFor_%1%2_%1").arg(n).arg(campo);
}

} // namespace

// Selects one supplier of one quotation: year and number identify the quotation, ORDEM the
// supplier's place in it. Currency and supplier are inner joins, so a row whose currency or
// supplier has no match is not returned at all; delivery place and payment condition are left
// joins, since a row may not have them yet, and then only their descriptions are null.
QStringList PainelFornecedor::sqlFornecedor() {
    // The texts are assembled so that a null part does not wipe out the rest. For VENDEDOR, a
    // blank seller's name becomes null, null joined to ' - ' is still null, and COALESCE turns it
    // into an empty text: "Ana" with phone 3333 gives "Ana - 3333", a blank name gives just
    // "3333". The type descriptions show '%' for 'P' and '$' for anything else, null included.
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ CCF.ID_COTACAO_COMPRA_FORNECEDOR, "
                       "CCF.ID_COTACAO_COMPRA, CCF.CODIGO_FORNECEDOR, CCF.ORDEM,"),
        QStringLiteral("       CCF.CODIGO_MOEDA, CCF.TIPO_FRETE, CCF.VALOR_FRETE, CCF.DESCONTO, "
                       "CCF.TIPO_DESCONTO, CCF.ACRESCIMO,"),
        QStringLiteral("       CCF.TIPO_ACRESCIMO, CCF.PRAZO_ENTREGA, CCF.VALOR_TOTAL, "
                       "CCF.ENCERRADA, CCF.ENCERRADA_WEB, CCF.DATA_VALIDADE,"),
        QStringLiteral("       CCF.OBSERVACAO, CCF.OBSERVACAO_FORNECEDOR, CCF.ENVIOU_PROPOSTA, "
                       "CCF.SEQUENCIAL_LOCAL_ENTREGA,"),
        QStringLiteral("       CCF.ID_CONDICAO_PAGAMENTO_COMPRA, COALESCE(CCF.NOME_ANEXO, "
                       "'Nenhum') NOME_ANEXO, CCF.FORMATO_ENVIO,"),
        // The file itself stays in the database until it is opened.
        QStringLiteral("       CCF.CONTATO_VENDEDOR, I.DESCRICAO DESCRICAO_MOEDA, I.CIFRA "
                       "CIFRA_MOEDA,"),
        QStringLiteral("       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"),
        // A blank name is no name: the register may keep empty texts where it means none.
        QStringLiteral("       COALESCE(NULLIF(TRIM(F.NOME_FANTASIA), ''), F.RAZAO_SOCIAL) "
                       "RAZAO_SOCIAL_FORNECEDOR, F.E_MAIL E_MAIL_FORNECEDOR,"),
        QStringLiteral("       CASE CCF.TIPO_DESCONTO WHEN 'P' THEN '%' ELSE '$' END "
                       "DESCRICAO_TIPO_DESCONTO,"),
        QStringLiteral("       CASE CCF.TIPO_ACRESCIMO WHEN 'P' THEN '%' ELSE '$' END "
                       "DESCRICAO_TIPO_ACRESCIMO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KORVA_FIN.CREDITO_PAGAR CR"),
        QStringLiteral("         WHERE CR.CODIGO_FORNECEDOR = CCF.CODIGO_FORNECEDOR"),
        QStringLiteral("           AND CR.DATA_IDENTIFICACAO IS NULL) TEM_CREDITO,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(F.NOME_VENDEDOR), '') || ' - ', '') || "
                       "COALESCE(F.FONE, '') VENDEDOR,"),
        QStringLiteral("       F.NOME_VENDEDOR, COALESCE(CCF.FORMATO_ENVIO, 'W') "
                       "TIPO_ENVIO_PROPOSTA, LE.DESCRICAO_LOCAL,"),
        QStringLiteral("       0 ORDEM_COMPRA, F.ID_ENTIDADE"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                       "CCF.ID_COTACAO_COMPRA"),
        QStringLiteral("  JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = CCF.CODIGO_MOEDA"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "CCF.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
                       "CCF.SEQUENCIAL_LOCAL_ENTREGA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP"),
        QStringLiteral("    ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = "
                       "CCF.ID_CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral(" WHERE CC.ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND CC.NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral("   AND CCF.ORDEM = :ordem"),
    };
}

// What a save of the supplier's row writes: only the columns the buyer changed, and only while
// the stored ones are still those the workspace read (another buyer's freight or the condition's
// discount another buyer changed is kept, and this buyer is told). "Nenhum" is how the row shows
// the absence of a file; it is never stored as a file name.
QList<data::UpdateSql::Column> PainelFornecedor::colunasGravadas() {
    // The joined descriptions of sqlFornecedor (place, currency, condition, supplier) are left out
    // on purpose of this list: they belong to other tables. A new editable column of the row has
    // to be added both to the SELECT and here, or its edits have nowhere to go.
    QList<data::UpdateSql::Column> colunas;
    for (const char* c :
         {"CODIGO_MOEDA", "TIPO_FRETE", "VALOR_FRETE", "DESCONTO", "ACRESCIMO", "TIPO_ACRESCIMO",
          "PRAZO_ENTREGA", "ENCERRADA", "TIPO_DESCONTO", "DATA_VALIDADE", "OBSERVACAO",
          "ENVIOU_PROPOSTA", "SEQUENCIAL_LOCAL_ENTREGA", "ID_CONDICAO_PAGAMENTO_COMPRA",
          "FORMATO_ENVIO", "OBSERVACAO_FORNECEDOR"})
        colunas.append({QString::fromLatin1(c), QString(), QString()});
    // The total follows the lines and the header's own figures; whoever saves recomputes it.
    colunas.append({QStringLiteral("VALOR_TOTAL"), QString(), QString(), false});
    // The second text turns the shown word back into null on writing, and the third reads the
    // stored column exactly as sqlFornecedor does. For a row without a file both the value read
    // and the stored expression give 'Nenhum', so they match; comparing with the bare column would
    // set 'Nenhum' against null, which is never equal in SQL.
    colunas.append({QStringLiteral("NOME_ANEXO"), QStringLiteral("NULLIF(:NOME_ANEXO, 'Nenhum')"),
                    QStringLiteral("COALESCE(NOME_ANEXO, 'Nenhum')")});
    return colunas;
}

// Each parameter carries the name of the column it fills. NOME_ANEXO passes through the same
// NULLIF as in colunasGravadas, so a new row without a file stores null and not the word shown for
// it.
QStringList PainelFornecedor::sqlInsere() {
    return {
        QStringLiteral("INSERT INTO KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("  (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_MOEDA, "
                       "TIPO_FRETE, VALOR_FRETE, DESCONTO,"),
        QStringLiteral("   PRAZO_ENTREGA, VALOR_TOTAL, TIPO_DESCONTO, DATA_VALIDADE, "
                       "ENVIOU_PROPOSTA, SEQUENCIAL_LOCAL_ENTREGA,"),
        QStringLiteral("   ID_CONDICAO_PAGAMENTO_COMPRA, ACRESCIMO, TIPO_ACRESCIMO, NOME_ANEXO, "
                       "OBSERVACAO_FORNECEDOR)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_COTACAO_COMPRA_FORNECEDOR, :ID_COTACAO_COMPRA, :CODIGO_MOEDA, "
                       ":TIPO_FRETE, :VALOR_FRETE, :DESCONTO,"),
        QStringLiteral("   :PRAZO_ENTREGA, :VALOR_TOTAL, :TIPO_DESCONTO, :DATA_VALIDADE, "
                       ":ENVIOU_PROPOSTA, :SEQUENCIAL_LOCAL_ENTREGA,"),
        QStringLiteral("   :ID_CONDICAO_PAGAMENTO_COMPRA, :ACRESCIMO, :TIPO_ACRESCIMO, "
                       "NULLIF(:NOME_ANEXO, 'Nenhum'), :OBSERVACAO_FORNECEDOR)"),
    };
}

// The key is the only condition: values another user changed in the row since it was read do not
// stop the deletion, unlike what colunasGravadas arranges for an update.
QStringList PainelFornecedor::sqlExclui() {
    return {
        QStringLiteral("DELETE FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR")};
}

// In the order of their days (the instalments' days weighted by their share, a fixed date
// counted from today), so "À VISTA" comes first; conditions without instalments last.
QStringList PainelFornecedor::sqlPrazoPagamento() {
    // Offers the general conditions (no supplier) together with those of the given supplier. The
    // sort key is a weighted mean: two instalments of 50% at 30 and 60 days give (30 * 50 + 60 *
    // 50) / 100 = 45, so that condition comes after one of 30 days and before one of 60. NULLIF
    // avoids a division by zero when the shares add up to zero; the key is then null and the
    // condition goes to the end. Equal keys are ordered by description.
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, "
                       "DESCONTO"),
        QStringLiteral("  FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA C"),
        QStringLiteral(" WHERE (CODIGO_FORNECEDOR IS NULL OR CODIGO_FORNECEDOR = "
                       ":codigo_fornecedor)"),
        QStringLiteral(" ORDER BY (SELECT SUM(CASE WHEN FP.DATA = 1 AND I.DATA IS NOT NULL"),
        QStringLiteral("                           THEN I.DATA::DATE - CURRENT_DATE"),
        QStringLiteral("                           ELSE FP.DIAS END * I.PERCENTUAL_PAGAMENTO)"),
        QStringLiteral("                  / NULLIF(SUM(I.PERCENTUAL_PAGAMENTO), 0)"),
        QStringLiteral("             FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I"),
        QStringLiteral("             JOIN KORVA_MAT.FORMA_PAGAMENTO FP"),
        QStringLiteral("               ON FP.CODIGO_FORMA_PAGAMENTO = I.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("            WHERE I.ID_CONDICAO_PAGAMENTO_COMPRA = "
                       "C.ID_CONDICAO_PAGAMENTO_COMPRA) NULLS LAST, DESCRICAO")};
}

// Creates a child widget, names it and records it for componentes(). The suffix keeps names apart
// when several panels live in the same window. The parent owns the widget, so componentes_ holds
// plain pointers and must not delete them. The constructor of T has to accept the parent alone;
// objects that want their name at construction are built and recorded by hand, as in criaDados and
// criaGrade.
template <class T> T* PainelFornecedor::cria(QWidget* parent, const QString& nome) {
    T* w = new T(parent);
    w->setObjectName(nome + sufixo());
    componentes_ << w;
    return w;
}

// The order of the calls is fixed by what each step uses: criaDados comes first because the
// header's controls bind to its data sources, and retranslateUi last because it touches widgets of
// every section and the grid's columns.
PainelFornecedor::PainelFornecedor(TF_CotacaoCompraDetalhe* form, int n, QWidget* parent)
    : QFrame(parent), form_(form), n_(n) {
    setObjectName(QStringLiteral("pnlFornecedor") + sufixo());
    componentes_ << this;
    // No frame: the grid's rows must start where the material list's do.
    setFrameShape(QFrame::NoFrame);
    setFixedWidth(kLarguraPainel);
    setProperty("Tag", -1); // the supplier's BRC homologation in force, once known
    pinta(this, corPainel(n));
    // The panel starts hidden, so an empty one does not appear in the window before it has a
    // supplier; whoever fills it shows it.
    hide();
    criaDados();
    auto* pilha = new QVBoxLayout(this);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    // Hidden while the sections are stacked, so that the panel paints once, complete.
    setUpdatesEnabled(false);
    criaMovimentacao();
    criaFaixa();
    criaGrade();
    criaCabecalho();
    criaBotoes();
    // The list gives the order from top to bottom. The four sections other than the grid have
    // fixed heights, so the grid, the only one with a stretch factor, takes all the height that is
    // left or lost when the window is resized.
    for (QWidget* secao :
         {static_cast<QWidget*>(pnlMovimentacao), static_cast<QWidget*>(PanelFornecedor),
          static_cast<QWidget*>(cxGrid), static_cast<QWidget*>(PanelFornecedorCotacao),
          static_cast<QWidget*>(PanelFornecedorBotoes)})
        pilha->addWidget(secao, secao == cxGrid ? 1 : 0);
    setUpdatesEnabled(true);
    retranslateUi();
}

// Creates the objects that are not widgets and therefore do not go through cria(): each gets its
// suffixed name in its constructor and is added to componentes_ near the end. The queries are only
// prepared here, with SQL and field settings; opening them needs the quotation's and supplier's
// parameters.
void PainelFornecedor::criaDados() {
    Upd_Fornecedor = new data::UpdateSql(this, QStringLiteral("Upd_Fornecedor") + sufixo());
    Upd_Fornecedor->setTable(QStringLiteral("KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                             {QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")}, colunasGravadas());
    Upd_Fornecedor->insertSql = sqlInsere();
    Upd_Fornecedor->deleteSql = sqlExclui();
    Q_Fornecedor = new data::Query(this, QStringLiteral("Q_Fornecedor") + sufixo());
    Q_Fornecedor->setSql(sqlFornecedor());
    Q_Fornecedor->setCachedUpdates(true);
    Q_Fornecedor->setUpdateObject(Upd_Fornecedor);
    // "Nenhum" stands for no attachment in the stored row's statement; shown in the reader's
    // language.
    Q_Fornecedor->addField(QStringLiteral("NOME_ANEXO"))->onGetText = [](const data::Field& f) {
        // Only the displayed text is translated; the field's value stays 'Nenhum', the exact word
        // the NULLIF of the UPDATE and INSERT looks for. Were the translated word put in the
        // field, it would be stored as the name of a file. tr() runs each time the text is asked
        // for, so a change of language is followed.
        const QString nome = f.asString();
        return nome == QLatin1String("Nenhum") ? tr("Nenhum") : nome;
    };
    DS_Fornecedor = new data::DataSource(this, QStringLiteral("DS_Fornecedor") + sufixo());
    DS_Fornecedor->setDataSet(Q_Fornecedor);
    Q_PrazoPagamento = new data::Query(this, QStringLiteral("Q_PrazoPagamento") + sufixo());
    Q_PrazoPagamento->setSql(sqlPrazoPagamento());
    DS_PrazoPagamento = new data::DataSource(this, QStringLiteral("DS_PrazoPagamento") + sufixo());
    DS_PrazoPagamento->setDataSet(Q_PrazoPagamento);
    componentes_ << Upd_Fornecedor << Q_Fornecedor << DS_Fornecedor << Q_PrazoPagamento
                 << DS_PrazoPagamento;
    for (const char* campo : {"DESCONTO", "ACRESCIMO", "VALOR_FRETE", "VALOR_TOTAL"})
        Q_Fornecedor->addField(QString::fromLatin1(campo))
            ->setDisplayFormat(QStringLiteral(",0.00"));
}

// Called by retranslateUi, so the names used in messages change language together with the
// captions on the screen.
void PainelFornecedor::rotulaCampos() {
    // As the header's labels name them (a value refused or changed by another user says so).
    const std::pair<const char*, QString> rotulos[] = {
        {"SEQUENCIAL_LOCAL_ENTREGA", tr("Local Entrega")},
        {"PRAZO_ENTREGA", tr("Prazo Entrega")},
        {"DATA_VALIDADE", tr("Validade")},
        {"ID_CONDICAO_PAGAMENTO_COMPRA", tr("Prazo Pagamento")},
        {"CODIGO_MOEDA", tr("Moeda")},
        {"TIPO_FRETE", tr("Frete por Conta")},
        {"VALOR_FRETE", tr("Valor Frete")},
        {"OBSERVACAO_FORNECEDOR", tr("Observações")},
        {"OBSERVACAO", tr("Observação")},
        {"VALOR_TOTAL", tr("Total")},
        {"DESCONTO", tr("Desconto")},
        {"ACRESCIMO", tr("Acréscimo")},
        {"TIPO_DESCONTO", tr("Tipo do Desconto")},
        {"TIPO_ACRESCIMO", tr("Tipo do Acréscimo")},
        {"ENCERRADA", tr("Cotação encerrada")},
        {"ENVIOU_PROPOSTA", tr("Proposta enviada")},
        {"FORMATO_ENVIO", tr("Formato Envio")},
        {"NOME_ANEXO", tr("Anexo")},
    };
    // Some of these fields, such as NOME_ANEXO and VALOR_TOTAL, were already added in criaDados,
    // and this loop runs again at each retranslation. It therefore counts on addField answering
    // with the existing field when the name is already there.
    for (const auto& [campo, rotulo] : rotulos)
        Q_Fornecedor->addField(QString::fromLatin1(campo))->setDisplayLabel(rotulo);
    // What the database refuses is refused where it is typed.
    for (const char* campo : {"VALOR_FRETE", "DESCONTO", "ACRESCIMO", "PRAZO_ENTREGA"})
        Q_Fornecedor->addField(QString::fromLatin1(campo))->setMinValue(0);
}

// The two buttons sit at the ends of the bar. Their places are computed from kLarguraPainel and
// not from the current width, so they stay where they are when the grid makes the panel wider.
void PainelFornecedor::criaMovimentacao() {
    pnlMovimentacao = cria<QFrame>(this, QStringLiteral("pnlMovimentacao"));
    pnlMovimentacao->setFixedHeight(kAlturaMovimentacao);
    btnVolta = cria<TSpeedButton>(pnlMovimentacao, QStringLiteral("btnVolta"));
    btnVolta->setGeometry(0, 0, 40, kAlturaMovimentacao);
    btnAvanca = cria<TSpeedButton>(pnlMovimentacao, QStringLiteral("btnAvanca"));
    // 44 is the button's 40 pixels plus a margin of 4 on the right.
    btnAvanca->setGeometry(kLarguraPainel - 44, 0, 40, kAlturaMovimentacao);
    for (TSpeedButton* b : {btnVolta, btnAvanca})
        b->setAutoRaise(true);
}

// The positions leave room for the box of buttons: the labels start at 4 and are kLarguraPainel -
// 80 wide, so they end at kLarguraPainel - 76, 4 pixels before the box at kLarguraPainel - 72. The
// box is 66 wide and ends 6 pixels before the panel's standard edge.
void PainelFornecedor::criaFaixa() {
    PanelFornecedor = cria<QFrame>(this, QStringLiteral("PanelFornecedor"));
    PanelFornecedor->setFixedHeight(kAlturaFaixa);
    pinta(PanelFornecedor, corFaixa(n_));
    txtRazaoFornecedor = cria<QLabel>(PanelFornecedor, QStringLiteral("txtRazaoFornecedor"));
    txtRazaoFornecedor->setGeometry(4, 2, kLarguraPainel - 80, 18);
    QFont negrito = txtRazaoFornecedor->font();
    negrito.setBold(true);
    txtRazaoFornecedor->setFont(negrito);
    txtRazaoFornecedor->setCursor(Qt::PointingHandCursor);
    txtVendedorFornecedor = cria<QLabel>(PanelFornecedor, QStringLiteral("txtVendedorFornecedor"));
    txtVendedorFornecedor->setGeometry(4, 20, kLarguraPainel - 80, 18);
    pnlBotoesFornecedor = cria<QFrame>(PanelFornecedor, QStringLiteral("pnlBotoesFornecedor"));
    pnlBotoesFornecedor->setGeometry(kLarguraPainel - 72, 2, 66, 36);
    // The box is a child of the strip but is painted with its own call, so a change of the strip's
    // colour has to be made in both places.
    pinta(pnlBotoesFornecedor, corFaixa(n_));
    imgFornecedor = cria<QLabel>(pnlBotoesFornecedor, QStringLiteral("imgFornecedor"));
    imgFornecedor->setGeometry(2, 2, 32, 32);
    imgFornecedor->setAlignment(Qt::AlignCenter);
    btnExcluiFornecedor =
        cria<TSpeedButton>(pnlBotoesFornecedor, QStringLiteral("btnExcluiFornecedor"));
    btnExcluiFornecedor->setGeometry(38, 6, 24, 24);
    btnExcluiFornecedor->setAutoRaise(true);
}

// Builds the supplier's view of the material rows. The columns are created and set up first and
// the data source is attached near the end, so the grid meets its rows with its layout already in
// place.
void PainelFornecedor::criaGrade() {
    cxGrid = cria<QFrame>(this, QStringLiteral("cxGrid"));
    cxGrid->setFocusPolicy(Qt::NoFocus);
    auto* l = new QVBoxLayout(cxGrid);
    l->setContentsMargins(0, 0, 0, 0);
    // Not created by cria(), since this constructor takes the name as well; hence the separate
    // entry in componentes_.
    cxGridFor = new framework::TcxGridDBTableView(cxGrid, QStringLiteral("cxGridFor") + sufixo());
    componentes_ << cxGridFor;
    l->addWidget(cxGridFor);
    cxGridFor->BeginUpdate();
    for (const ColunaGrade& c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // The second hidden VENCEDOR column is this supplier's own.
        const bool proprio = &c != &kColunas[10];
        // All panels read the same DS_Material, so the suffix is what selects this supplier's
        // figures: MARCA becomes MARCA followed by sufixo(). The entry at index 10 keeps the plain
        // name VENCEDOR, a field common to all panels, while the next one gets the suffix. Both
        // are hidden: they bring values into the grid without showing them.
        const QString nomeCampo = proprio ? campo + sufixo() : campo;
        TcxGridColumn* col = cxGridFor->CreateColumn(nomeColuna(n_, nomeCampo));
        col->setFieldName(nomeCampo);
        col->setWidth(c.largura);
        col->setVisible(c.visivel);
        col->Filtering = col->Moving = col->Sorting = false;
    }
    // coluna() finds only columns that already exist, so these settings must come after the loop.
    coluna(QStringLiteral("TIPO_IMPOSTO"))->setComboBox({QStringLiteral("%"), QStringLiteral("$")});
    // The line's total follows from its other figures and is not typed.
    coluna(QStringLiteral("VALOR_TOTAL"))->setReadOnly(true);
    cxGridFor->EndUpdate();
    cxGridFor->GoToNextCellOnEnter = true;
    cxGridFor->HideSelection = true;
    cxGridFor->setColumnAutoWidth(true);
    // Fixed heights for rows and titles keep each row level with its material in the list beside
    // it. A row that grew with its content here would shift all the rows below it.
    cxGridFor->setDataRowHeight(kAlturaLinhaGrade);
    cxGridFor->horizontalHeader()->setFixedHeight(kAlturaTitulosGrade);
    cxGridFor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The material list's scroll bar scrolls every grid.
    cxGridFor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridFor->setSelectionBehavior(QAbstractItemView::SelectItems);
    cxGridFor->ContentStyle = impar() ? form_->AzulClaro : form_->AmereloClaro;
    cxGridFor->setDataSource(form_->DS_Material);
    // Numbers are never cut: the panel grows with what its grid needs (the workspace scrolls).
    connect(cxGridFor, &framework::TcxGridDBTableView::larguraNecessariaMudou, this,
            [this](int largura) { setFixedWidth(std::max(kLarguraPainel, largura)); });
}

// Takes the field name without the suffix and rebuilds the name given in criaGrade. For "VENCEDOR"
// it gives this supplier's own column; the shared one, named without the suffix, cannot be reached
// this way.
TcxGridColumn* PainelFornecedor::coluna(const QString& campo) const {
    return cxGridFor->columnByName(nomeColuna(n_, campo + sufixo()));
}

void PainelFornecedor::criaCabecalho() {
    PanelFornecedorCotacao = cria<QFrame>(this, QStringLiteral("PanelFornecedorCotacao"));
    PanelFornecedorCotacao->setFixedHeight(kAlturaDados);
    PanelFornecedorDados =
        cria<QFrame>(PanelFornecedorCotacao, QStringLiteral("PanelFornecedorDados"));
    PanelFornecedorDados->setGeometry(0, 0, kLarguraPainel, linhaDados(11));
    pnlAnexoFornecedor = cria<QFrame>(PanelFornecedorCotacao, QStringLiteral("pnlAnexoFornecedor"));
    pnlAnexoFornecedor->setGeometry(0, linhaDados(11), kLarguraPainel,
                                    kAlturaDados - linhaDados(11));
    QFrame* d = PanelFornecedorDados;
    // One pixel less than the line's height leaves a gap between controls of neighbouring lines.
    const int h = kAlturaLinhaDados - 1;
    auto botao = [&](QWidget* parent, const QString& nome, int x, int y) {
        auto* b = cria<TSpeedButton>(parent, nome);
        b->setGeometry(x, y, 22, h);
        return b;
    };
    data::DataSource* ds = DS_Fornecedor;

    edtLocalEntrega = cria<data::DBEdit>(d, QStringLiteral("edtLocalEntrega"));
    edtLocalEntrega->setGeometry(4, linhaDados(0), 56, h);
    edtLocalEntrega->bind(ds, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    btnLocalEntrega = botao(d, QStringLiteral("btnLocalEntrega"), 62, linhaDados(0));
    txtLocalEntrega = cria<data::DBText>(d, QStringLiteral("txtLocalEntrega"));
    txtLocalEntrega->setGeometry(88, linhaDados(0), 284, h);
    // This description and the currency's come from joined tables and are not among the saved
    // columns; they do not follow by themselves when the code beside them is edited.
    txtLocalEntrega->bind(ds, QStringLiteral("DESCRICAO_LOCAL"));

    edtPrazoEntrega = cria<data::DBEdit>(d, QStringLiteral("edtPrazoEntrega"));
    edtPrazoEntrega->setGeometry(4, linhaDados(1), 56, h);
    edtPrazoEntrega->bind(ds, QStringLiteral("PRAZO_ENTREGA"));
    txtPrazoEntrega = cria<QLabel>(d, QStringLiteral("txtPrazoEntrega"));
    txtPrazoEntrega->setGeometry(64, linhaDados(1), 308, h);

    edtValidade = cria<data::DBDateEdit>(d, QStringLiteral("edtValidade"));
    edtValidade->setGeometry(4, linhaDados(2), 110, h);
    edtValidade->bind(ds, QStringLiteral("DATA_VALIDADE"));

    cmbPrazoPagamento = cria<data::DBLookupComboBox>(d, QStringLiteral("cmbPrazoPagamento"));
    cmbPrazoPagamento->setGeometry(4, linhaDados(3), 340, h);
    cmbPrazoPagamento->bind(ds, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    // Two sources meet in this combo: the condition's key is stored in the supplier's row through
    // DS_Fornecedor, while the list of choices comes from DS_PrazoPagamento, whose query needs the
    // supplier's code before it is opened.
    cmbPrazoPagamento->setListSource(DS_PrazoPagamento,
                                     QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"),
                                     QStringLiteral("DESCRICAO"));
    btnCadastroPrazoPagamento =
        botao(d, QStringLiteral("btnCadastroPrazoPagamento"), 348, linhaDados(3));

    edtMoeda = cria<data::DBEdit>(d, QStringLiteral("edtMoeda"));
    edtMoeda->setGeometry(4, linhaDados(4), 56, h);
    edtMoeda->bind(ds, QStringLiteral("CODIGO_MOEDA"));
    btnMoeda = botao(d, QStringLiteral("btnMoeda"), 62, linhaDados(4));
    txtMoeda = cria<data::DBText>(d, QStringLiteral("txtMoeda"));
    txtMoeda->setGeometry(88, linhaDados(4), 284, h);
    txtMoeda->bind(ds, QStringLiteral("DESCRICAO_MOEDA"));

    rdgFretePorConta = cria<DBRadioGroup>(d, QStringLiteral("rdgFretePorConta"));
    rdgFretePorConta->setGeometry(4, linhaDados(5), 368, h);
    // The values are tied to the captions by position, and the captions arrive in retranslateUi: C
    // is "Emitente", F "Destinatário" and R "A Retirar". Changing the order in one place alone
    // would store the wrong freight type.
    rdgFretePorConta->setItems({QString(), QString(), QString()},
                               {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("R")});
    rdgFretePorConta->bind(ds, QStringLiteral("TIPO_FRETE"));

    edtValorFrete = cria<data::DBEdit>(d, QStringLiteral("edtValorFrete"));
    edtValorFrete->setGeometry(4, linhaDados(6), 110, h);
    edtValorFrete->bind(ds, QStringLiteral("VALOR_FRETE"));

    edtObservacao = cria<data::DBEdit>(d, QStringLiteral("edtObservacao"));
    edtObservacao->setGeometry(4, linhaDados(7), 340, h);
    // The row has two remarks. This control edits OBSERVACAO_FORNECEDOR; OBSERVACAO is read and
    // saved with the row as well, but has no control in this panel.
    edtObservacao->bind(ds, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    btnObservacao = botao(d, QStringLiteral("btnObservacao"), 348, linhaDados(7));

    txtValorTotal = cria<data::DBText>(d, QStringLiteral("txtValorTotal"));
    txtValorTotal->setGeometry(4, linhaDados(8), 110, h);
    txtValorTotal->bind(ds, QStringLiteral("VALOR_TOTAL"));
    txtValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = txtValorTotal->font();
    negrito.setBold(true);
    txtValorTotal->setFont(negrito);
    txtCifraMoeda = cria<data::DBText>(d, QStringLiteral("txtCifraMoeda"));
    txtCifraMoeda->setGeometry(118, linhaDados(8), 40, h);
    txtCifraMoeda->bind(ds, QStringLiteral("CIFRA_MOEDA"));

    edtDesconto = cria<data::DBEdit>(d, QStringLiteral("edtDesconto"));
    edtDesconto->setGeometry(4, linhaDados(9), 110, h);
    edtDesconto->bind(ds, QStringLiteral("DESCONTO"));
    edtTipoDesconto = cria<data::DBComboBox>(d, QStringLiteral("edtTipoDesconto"));
    edtTipoDesconto->setGeometry(118, linhaDados(9), 48, h);
    edtTipoDesconto->setItems({QStringLiteral("%"), QStringLiteral("$")});
    // The combo works on the '%' or '$' derived by the SELECT, whereas the saved column is
    // TIPO_DESCONTO, where 'P' means a percentage. A choice made here reaches the database only
    // once TIPO_DESCONTO is set to match. The same holds for the surcharge's combo below.
    edtTipoDesconto->bind(ds, QStringLiteral("DESCRICAO_TIPO_DESCONTO"));

    edtAcrescimo = cria<data::DBEdit>(d, QStringLiteral("edtAcrescimo"));
    edtAcrescimo->setGeometry(4, linhaDados(10), 110, h);
    edtAcrescimo->bind(ds, QStringLiteral("ACRESCIMO"));
    edtTipoAcrescimo = cria<data::DBComboBox>(d, QStringLiteral("edtTipoAcrescimo"));
    edtTipoAcrescimo->setGeometry(118, linhaDados(10), 48, h);
    edtTipoAcrescimo->setItems({QStringLiteral("%"), QStringLiteral("$")});
    edtTipoAcrescimo->bind(ds, QStringLiteral("DESCRICAO_TIPO_ACRESCIMO"));

    QFrame* a = pnlAnexoFornecedor;
    lblAnexo = cria<QLabel>(a, QStringLiteral("lblAnexo"));
    lblAnexo->setGeometry(4, 0, 44, h);
    btnAdicDocumento = botao(a, QStringLiteral("btnAdicDocumento"), 50, 0);
    btnExcDocumento = botao(a, QStringLiteral("btnExcDocumento"), 74, 0);
    txtAnexo = cria<data::DBText>(a, QStringLiteral("txtAnexo"));
    txtAnexo->setGeometry(100, 0, 272, h);
    // Shows the text given by the field's onGetText, so a row without a file reads "Nenhum" in the
    // user's language. Code that needs to know whether there is a file must compare the field's
    // value and not this text.
    txtAnexo->bind(ds, QStringLiteral("NOME_ANEXO"));
    txtAnexo->setCursor(Qt::PointingHandCursor);
    QFont sublinhado = txtAnexo->font();
    sublinhado.setUnderline(true);
    txtAnexo->setFont(sublinhado);

    for (QLabel* l :
         {static_cast<QLabel*>(txtLocalEntrega), txtPrazoEntrega, static_cast<QLabel*>(txtMoeda),
          static_cast<QLabel*>(txtValorTotal), static_cast<QLabel*>(txtCifraMoeda), lblAnexo,
          static_cast<QLabel*>(txtAnexo)})
        pinta(l, corPainel(n_));
}

// The bar of actions under the header. The two combos are created empty and get their items in
// retranslateUi. In the row of three buttons each starts 2 pixels after the previous one ends: 2 +
// 108 = 110, then 112 + 140 = 252, then 254.
void PainelFornecedor::criaBotoes() {
    PanelFornecedorBotoes = cria<QFrame>(this, QStringLiteral("PanelFornecedorBotoes"));
    PanelFornecedorBotoes->setFixedHeight(kAlturaBotoes);
    QFrame* p = PanelFornecedorBotoes;
    pnlLinha = cria<QFrame>(p, QStringLiteral("pnlLinha"));
    pnlLinha->setGeometry(0, 0, kLarguraPainel, 1);
    pnlLinha->setFrameShape(QFrame::HLine);
    ComboProposta = cria<QComboBox>(p, QStringLiteral("ComboProposta"));
    ComboProposta->setGeometry(4, kLinhaFormatoEnvio, 120, 22);
    cmbFormatoAnexo = cria<QComboBox>(p, QStringLiteral("cmbFormatoAnexo"));
    cmbFormatoAnexo->setGeometry(128, kLinhaFormatoEnvio, 70, 22);
    btnEnviarProposta = cria<TSpeedButton>(p, QStringLiteral("btnEnviarProposta"));
    btnEnviarProposta->setGeometry(2, 30, 108, 24);
    btnEncerrarCotacao = cria<TSpeedButton>(p, QStringLiteral("btnEncerrarCotacao"));
    btnEncerrarCotacao->setGeometry(112, 30, 140, 24);
    btnAlteraVencedor = cria<TSpeedButton>(p, QStringLiteral("btnAlteraVencedor"));
    btnAlteraVencedor->setGeometry(254, 30, 124, 24);
    lblCreditoFornecedor = cria<QLabel>(p, QStringLiteral("lblCreditoFornecedor"));
    lblCreditoFornecedor->setGeometry(4, 58, 200, 20);
    lblCreditoFornecedor->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblCreditoFornecedor->setCursor(Qt::PointingHandCursor);
    // Hidden until the supplier is known to have credits; the TEM_CREDITO count of sqlFornecedor
    // tells whether there are any.
    lblCreditoFornecedor->hide();
    btnVencedor = cria<TSpeedButton>(p, QStringLiteral("btnVencedor"));
    btnVencedor->setGeometry(254, 56, 124, 24);
    for (TSpeedButton* b : {btnEnviarProposta, btnEncerrarCotacao, btnAlteraVencedor, btnVencedor})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The icon of an open quotation, the same one aplicaEncerrada sets for that state.
    btnEncerrarCotacao->setIcon(QIcon(form_->Image1));
}

// Changes only the Window role, on a copy of the widget's palette, so its other colours are kept.
// The automatic fill is needed because a child widget does not normally paint its own background
// and the colour would not appear. Editing fields take their background from the Base role
// instead, which aplicaEncerrada and aplicaFrete set.
void PainelFornecedor::pinta(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Puts the controls in the state of an open or closed quotation. An open one can be edited
// whatever permiteAlterar says; a closed one with permiteAlterar keeps only the delivery term and
// the payment condition editable; a closed one without it keeps neither. It can be called again in
// either direction, as each control it handles is set for both states.
void PainelFornecedor::aplicaEncerrada(bool encerrada, bool permiteAlterar) {
    // Kept for later calls: aplicaFrete combines it with the freight type, and retranslateUi needs
    // it to choose the caption of the closing button.
    encerrada_ = encerrada;
    const QColor janela = QApplication::palette().color(QPalette::Base);
    // An editable field gets the application's normal field colour and a blocked one the panel's
    // own, so the state shows at a glance. The base colour is taken from the application and not
    // from the widget, whose palette may still carry the panel's colour from an earlier call.
    auto fundo = [&](QWidget* w, bool editavel) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, editavel ? janela : corPainel(n_));
        w->setPalette(pal);
    };
    const bool aberta = !encerrada;
    for (QWidget* w :
         {static_cast<QWidget*>(edtLocalEntrega), static_cast<QWidget*>(btnLocalEntrega),
          static_cast<QWidget*>(edtMoeda), static_cast<QWidget*>(btnMoeda),
          static_cast<QWidget*>(edtObservacao), static_cast<QWidget*>(edtValidade),
          static_cast<QWidget*>(rdgFretePorConta), static_cast<QWidget*>(ComboProposta),
          static_cast<QWidget*>(btnEnviarProposta), static_cast<QWidget*>(btnExcluiFornecedor),
          static_cast<QWidget*>(btnAdicDocumento), static_cast<QWidget*>(btnExcDocumento)})
        w->setEnabled(aberta);
    for (QWidget* w : {static_cast<QWidget*>(edtMoeda), static_cast<QWidget*>(edtObservacao),
                       static_cast<QWidget*>(edtValidade), static_cast<QWidget*>(edtLocalEntrega)})
        fundo(w, aberta);
    // Delivery term and payment condition of a closed quotation: only with the right to extend.
    const bool prazos = aberta || permiteAlterar;
    edtPrazoEntrega->setEnabled(prazos);
    fundo(edtPrazoEntrega, prazos);
    fundo(cmbPrazoPagamento, prazos);
    // The list enables itself from its field; the field decides.
    if (data::Field* f = Q_Fornecedor->findField(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")))
        f->setReadOnly(!prazos);
    // Without an open row there is no condition to choose, so the combo stays disabled even when
    // the terms may be changed.
    cmbPrazoPagamento->setEnabled(prazos && Q_Fornecedor->active());
    btnEncerrarCotacao->setIcon(QIcon(encerrada ? form_->Image2 : form_->Image1));
    btnEncerrarCotacao->setText(encerrada ? tr("Desfazer Encerramento Cotação")
                                          : tr("Encerrar Cotação"));
}

// The freight's value can be typed only when the recipient pays it and the quotation is open. With
// destinatario true on a closed quotation the field stays disabled, because encerrada_ wins; so
// this has to be called again after each change of the freight type or of the closed state.
void PainelFornecedor::aplicaFrete(bool destinatario) {
    const bool editavel = destinatario && !encerrada_;
    edtValorFrete->setEnabled(editavel);
    QPalette pal = edtValorFrete->palette();
    pal.setColor(QPalette::Base, editavel ? QApplication::palette().color(QPalette::Base)
                                          : QApplication::palette().color(QPalette::Button));
    edtValorFrete->setPalette(pal);
}

void PainelFornecedor::somenteLeitura() {
    // The containers only: the next opening by a user who may update gives them back, and the
    // states of the controls inside stay as the supplier's row set them.
    PanelFornecedorCotacao->setEnabled(false);
    // In Qt, disabling a container blocks its children without erasing the state each was given,
    // so enabling it again restores them as they were. The strip with the supplier's name and the
    // grid are outside these two containers and keep their own state.
    PanelFornecedorBotoes->setEnabled(false);
}

// Sets the texts at the end of construction and again whenever the language changes, so it must be
// repeatable: it keeps the user's choices in the combos and the closed state's caption instead of
// going back to the initial ones.
void PainelFornecedor::retranslateUi() {
    btnVolta->setText(QStringLiteral("<<"));
    btnAvanca->setText(QStringLiteral(">>"));
    btnExcluiFornecedor->setText(QStringLiteral("X"));
    btnExcluiFornecedor->setToolTip(tr("Excluir Participante"));
    btnLocalEntrega->setText(QStringLiteral("..."));
    btnMoeda->setText(QStringLiteral("..."));
    btnObservacao->setText(QStringLiteral("..."));
    btnObservacao->setToolTip(tr("Alterar Observações"));
    btnCadastroPrazoPagamento->setText(QStringLiteral("..."));
    btnCadastroPrazoPagamento->setToolTip(tr("Cadastrar Condições de Pagamento"));
    rdgFretePorConta->setCaptions({tr("Emitente"), tr("Destinatário"), tr("A Retirar")});
    lblAnexo->setText(tr("Anexo"));
    btnAdicDocumento->setText(QStringLiteral("+"));
    btnExcDocumento->setText(QStringLiteral("-"));
    btnEnviarProposta->setText(tr("Enviar Proposta"));
    btnEncerrarCotacao->setText(encerrada_ ? tr("Desfazer Encerramento Cotação")
                                           : tr("Encerrar Cotação"));
    btnAlteraVencedor->setText(tr("Adicionar Vencedor"));
    btnAlteraVencedor->setToolTip(tr("Adicionar/Remover Vencedor"));
    btnVencedor->setText(tr("Alterar Vencedor"));
    btnVencedor->setToolTip(tr("Alterar o vencedor"));
    lblCreditoFornecedor->setText(tr("Existem Créditos..."));
    // clear() loses the selection, so the index is saved first and put back after the items. On
    // the first run the combo is empty and the index is -1, which becomes 0, PDF.
    const int formato = cmbFormatoAnexo->currentIndex();
    cmbFormatoAnexo->clear();
    cmbFormatoAnexo->addItems({QStringLiteral("PDF"), QStringLiteral("Excel")});
    cmbFormatoAnexo->setCurrentIndex(formato < 0 ? 0 : formato);
    // Filled only while empty, so a repeated call neither duplicates the items nor disturbs the
    // chosen one.
    if (ComboProposta->count() == 0)
        ComboProposta->addItems({tr("Fax"), tr("E-Mail"), tr("Web")});
    // Ten titles for the ten visible columns, in the order of kColunas; the two hidden VENCEDOR
    // columns after them get none.
    const QStringList titulos{tr("Disp."), tr("Unitário"), tr("%ICMS"), tr("IPI"),   tr("ST"),
                              tr("Tipo"),  tr("Acresc"),   tr("Desc"),  tr("Total"), tr("Marca")};
    cxGridFor->BeginUpdate(); // the columns are fitted once, to the new titles
    for (int i = 0; i < titulos.size(); ++i)
        cxGridFor->Columns(i)->setCaption(titulos[i]);
    cxGridFor->EndUpdate();
    rotulaCampos();
    framework::ajustaLegendas(this); // a panel may be added after its window was shown
}

// The grid creates its columns itself, outside cria(), so they are added here from the current
// list. They go into a copy, so calling this repeatedly does not make componentes_ grow.
QList<QObject*> PainelFornecedor::componentes() const {
    QList<QObject*> todos = componentes_;
    for (TcxGridColumn* c : cxGridFor->columnList())
        todos << c;
    return todos;
}

} // namespace compras::purchasing
