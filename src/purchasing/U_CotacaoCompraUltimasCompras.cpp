/*
 * Fills a details window for one material of a quotation: latest receipts, stock by warehouse and
 * supplier lines with an adjusted quantity. Each tab has its own chain of query, data source and
 * read-only grid, built once by the constructor. Abre sets the header texts and parameters and
 * runs the three queries again for each item. The only write is the justification of an adjusted
 * line, which btnAlterarClick takes from a dialog, stores and then shows by reopening the third
 * query.
 */
#include "U_CotacaoCompraUltimasCompras.h"

#include "U_CotacaoCompraDetalheJustificativa.h"
#include "data/database.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace compras::purchasing {

using framework::TcxGridDBTableView;
using framework::TSpeedButton;

namespace {

// One display format for the quantities and values of the three lists, applied by formata.
const QString kValor = QStringLiteral(",0.00");

// Builds a read-only grid from pairs of field and width. A column is named by joining grid and
// field: cxGridEstoque with NOME gives cxGridEstoqueNOME. The order of the pairs is the order the
// captions in retranslateUi rely on.
TcxGridDBTableView* grade(QWidget* pai, const QString& nome, data::DataSource* ds,
                          const QList<QPair<QString, int>>& colunas) {
    auto* g = new TcxGridDBTableView(pai, nome);
    g->setDataSource(ds);
    g->BeginUpdate();
    for (const auto& [campo, largura] : colunas)
        g->addColumn(nome + campo, campo, QString(), largura);
    g->EndUpdate();
    g->setEditing(false);
    return g;
}

// Assigns captions by position and stops at the shorter list, so a mismatch in length leaves
// columns uncaptioned instead of reading past the end.
void legendas(TcxGridDBTableView* g, const QStringList& textos) {
    for (int i = 0; i < textos.size() && i < g->ColumnCount(); ++i)
        g->Columns(i)->setCaption(textos[i]);
}

} // namespace

TF_CotacaoCompraUltimasCompras::TF_CotacaoCompraUltimasCompras(QWidget* parent)
    : TF_Single_Form(parent, QStringLiteral("F_CotacaoCompraUltimasCompras")) {
    montaCabecalho();
    // Created before the three calls below, because each of them adds its page to it.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    mainLayout()->addWidget(PageControl1, 1);
    // The order of these calls fixes the tab indexes 0, 1 and 2 that retranslateUi uses to name
    // the tabs.
    montaUltimasCompras();
    montaEstoque();
    montaQtdeAjustada();
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(900, 520);
    // Needs the header labels, tabs, grids and button to exist, so it stays at the end.
    retranslateUi();
}

// Lays the header out as a grid of two rows, captions in row 0 and values in row 1, so each value
// sits under its caption. The texts come later: captions from retranslateUi, values from Abre.
void TF_CotacaoCompraUltimasCompras::montaCabecalho() {
    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    auto* l = new QGridLayout(cabecalho);
    auto rotulo = [&](const QString& nome, int coluna) {
        auto* r = new QLabel(cabecalho);
        r->setObjectName(nome);
        l->addWidget(r, 0, coluna);
        return r;
    };
    // The value labels let their text be selected with the mouse, so a material code or
    // description can be copied.
    auto valor = [&](const QString& nome, int coluna) {
        auto* v = new QLabel(cabecalho);
        v->setObjectName(nome);
        v->setFrameShape(QFrame::StyledPanel);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(v, 1, coluna);
        return v;
    };
    lblMaterial = rotulo(QStringLiteral("lblMaterial"), 0);
    lblDescricao = rotulo(QStringLiteral("lblDescricao"), 1);
    lblQtdeSolicitada = rotulo(QStringLiteral("lblQtdeSolicitada"), 2);
    txtMaterial = valor(QStringLiteral("txtMaterial"), 0);
    txtDescricao = valor(QStringLiteral("txtDescricao"), 1);
    txtQtdeSolicitada = valor(QStringLiteral("txtQtdeSolicitada"), 2);
    // Column 1, the description, takes the spare width; code and quantity stay as narrow as their
    // contents.
    l->setColumnStretch(1, 1);
    mainLayout()->addWidget(cabecalho);
}

void TF_CotacaoCompraUltimasCompras::montaUltimasCompras() {
    tsUltimasCompras = new QWidget(PageControl1);
    tsUltimasCompras->setObjectName(QStringLiteral("tsUltimasCompras"));
    PageControl1->addTab(tsUltimasCompras, QString());
    // A total of 120 for a quantity of 10 gives a unit value of 12. A null quantity does not equal
    // 0, so it falls to the ELSE and the unit value is null. The limit applies after sorting by
    // newest date and counts item lines, not receipts: a receipt that has the material on two
    // lines takes two of the ten places.
    Q_UltimasCompras = new data::Query(this, QStringLiteral("Q_UltimasCompras"));
    // A receipt whose converted quantity is 0 shows its total as the unit value.
    Q_UltimasCompras->setSql({
        QStringLiteral("SELECT N.DATA_EMISSAO DATA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA,"),
        QStringLiteral("       I.QUANTIDADE_CONVERSAO, I.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       I.VALOR_TOTAL / CASE WHEN I.QUANTIDADE_CONVERSAO = 0 THEN 1"),
        QStringLiteral("                            ELSE I.QUANTIDADE_CONVERSAO END "
                       "VALOR_ULTIMA_COMPRA,"),
        QStringLiteral("       F.RAZAO_SOCIAL FORNECEDOR_ULTIMA_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ITEM_ENTRADA I"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_ENTRADA N"),
        QStringLiteral("    ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(
            "  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral(" ORDER BY N.DATA_EMISSAO DESC, N.NOTA_ENTRADA"),
        QStringLiteral(" LIMIT 10"),
    });
    // Runs at each opening, so the formats are set again every time Abre reloads the list.
    Q_UltimasCompras->afterOpen = [](data::Query& q) {
        formata(q, {QStringLiteral("QUANTIDADE_CONVERSAO"), QStringLiteral("VALOR_ULTIMA_COMPRA")});
    };
    DS_UltimasCompras = new data::DataSource(this, QStringLiteral("DS_UltimasCompras"));
    DS_UltimasCompras->setDataSet(Q_UltimasCompras);
    cxGridUltimasCompras =
        grade(tsUltimasCompras, QStringLiteral("cxGridUltimasCompras"), DS_UltimasCompras,
              {{QStringLiteral("DATA"), 80},
               {QStringLiteral("CODIGO_EMPRESA"), 60},
               {QStringLiteral("NOTA_ENTRADA"), 80},
               {QStringLiteral("QUANTIDADE_CONVERSAO"), 90},
               {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 50},
               {QStringLiteral("VALOR_ULTIMA_COMPRA"), 100},
               {QStringLiteral("FORNECEDOR_ULTIMA_COMPRA"), 260}});
    auto* l = new QVBoxLayout(tsUltimasCompras);
    l->addWidget(cxGridUltimasCompras);
}

void TF_CotacaoCompraUltimasCompras::montaEstoque() {
    tsEstoque = new QWidget(PageControl1);
    tsEstoque->setObjectName(QStringLiteral("tsEstoque"));
    PageControl1->addTab(tsEstoque, QString());
    // The database function is called for each ESTOQUE row with the current time, without
    // fractions of a second, and the results are summed per warehouse. A warehouse without an
    // ESTOQUE row for the material does not appear. The unit is that of the material's own record.
    Q_Estoque = new data::Query(this, QStringLiteral("Q_Estoque"));
    Q_Estoque->setSql({
        QStringLiteral("SELECT A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO, A.NOME,"),
        QStringLiteral("       SUM(KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL,"),
        QStringLiteral("           E.CODIGO_ALMOXARIFADO, LOCALTIMESTAMP(0))) QUANTIDADE_ATUAL,"),
        QStringLiteral("       U.DESCRICAO"),
        QStringLiteral("  FROM KORVA_MAT.ESTOQUE E"),
        QStringLiteral("  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = "
                       "E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = "
                       "M.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral(" WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral(" GROUP BY A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO, A.NOME, U.DESCRICAO"),
        QStringLiteral(" ORDER BY A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO"),
    });
    Q_Estoque->afterOpen = [](data::Query& q) { formata(q, {QStringLiteral("QUANTIDADE_ATUAL")}); };
    DS_Estoque = new data::DataSource(this, QStringLiteral("DS_Estoque"));
    DS_Estoque->setDataSet(Q_Estoque);
    cxGridEstoque = grade(tsEstoque, QStringLiteral("cxGridEstoque"), DS_Estoque,
                          {{QStringLiteral("CODIGO_EMPRESA"), 60},
                           {QStringLiteral("CODIGO_ALMOXARIFADO"), 80},
                           {QStringLiteral("NOME"), 260},
                           {QStringLiteral("QUANTIDADE_ATUAL"), 100},
                           {QStringLiteral("DESCRICAO"), 120}});
    auto* l = new QVBoxLayout(tsEstoque);
    l->addWidget(cxGridEstoque);
}

void TF_CotacaoCompraUltimasCompras::montaQtdeAjustada() {
    tsQuantidadesAjustadas = new QWidget(PageControl1);
    tsQuantidadesAjustadas->setObjectName(QStringLiteral("tsQuantidadesAjustadas"));
    PageControl1->addTab(tsQuantidadesAjustadas, QString());
    // Lists only lines whose QUANTIDADE differs from QUANTIDADE_COMPRA: 10 against 12 is listed,
    // 10 against 10 is not, and neither is a line where one of them is null. The trade name is
    // shown, or the registered name if that is null or blank. The line id has no grid column, but
    // btnAlterarClick needs it to update and find the line again.
    Q_QtdeAjustada = new data::Query(this, QStringLiteral("Q_QtdeAjustada"));
    Q_QtdeAjustada->setSql({
        QStringLiteral("SELECT CCM.ID_COTACAO_COMPRA_MATERIAL, "
                       "CCF.ID_COTACAO_COMPRA_FORNECEDOR,"),
        QStringLiteral("       CCF.CODIGO_FORNECEDOR,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(F.NOME_FANTASIA), ''), F.RAZAO_SOCIAL) "
                       "PARTICIPANTE,"),
        QStringLiteral("       CCM.QUANTIDADE, CCM.CODIGO_UNIDADE_MEDIDA, "
                       "CCM.JUSTIFICATIVA_QUANTIDADE"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("    ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCM.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "CCF.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA"),
        QStringLiteral("   AND CCM.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral("   AND CCM.QUANTIDADE <> CCM.QUANTIDADE_COMPRA"),
        QStringLiteral(" ORDER BY CCF.CODIGO_FORNECEDOR"),
    });
    Q_QtdeAjustada->afterOpen = [](data::Query& q) { formata(q, {QStringLiteral("QUANTIDADE")}); };
    DS_QtdeAjustada = new data::DataSource(this, QStringLiteral("DS_QtdeAjustada"));
    DS_QtdeAjustada->setDataSet(Q_QtdeAjustada);
    cxGridQtdeAjustada =
        grade(tsQuantidadesAjustadas, QStringLiteral("cxGridQtdeAjustada"), DS_QtdeAjustada,
              {{QStringLiteral("CODIGO_FORNECEDOR"), 70},
               {QStringLiteral("PARTICIPANTE"), 240},
               {QStringLiteral("QUANTIDADE"), 90},
               {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 50}});
    DBMemoJustificativa = new data::DBMemo(tsQuantidadesAjustadas);
    DBMemoJustificativa->setObjectName(QStringLiteral("DBMemoJustificativa"));
    // Shares the grid's data source, so the memo shows the justification of the line selected in
    // the grid.
    DBMemoJustificativa->bind(DS_QtdeAjustada, QStringLiteral("JUSTIFICATIVA_QUANTIDADE"));
    // Set after bind, because binding makes the memo follow the state of the field. The text is
    // changed only through the button's dialog.
    DBMemoJustificativa->setReadOnly(true);
    btnAlterar = new TSpeedButton(tsQuantidadesAjustadas, QStringLiteral("btnAlterar"));
    framework::onClick(btnAlterar, this, [this] { btnAlterarClick(); });
    auto* l = new QVBoxLayout(tsQuantidadesAjustadas);
    // Grid and lower row share the height 2 to 1; in the lower row the memo takes the spare width
    // and the button stays at the top.
    l->addWidget(cxGridQtdeAjustada, 2);
    lblJustificativa = new QLabel(tsQuantidadesAjustadas);
    lblJustificativa->setObjectName(QStringLiteral("lblJustificativa"));
    l->addWidget(lblJustificativa);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(DBMemoJustificativa, 1);
    baixo->addWidget(btnAlterar, 0, Qt::AlignTop);
    l->addLayout(baixo, 1);
}

// Static, so the afterOpen callbacks can call it without capturing the form. It must run on an
// open query whose result has each of the named fields.
void TF_CotacaoCompraUltimasCompras::formata(data::Query& q, const QStringList& campos) {
    for (const QString& c : campos)
        q.fieldByName(c)->setDisplayFormat(kValor);
}

// Loads the form for one item and can be called again for another; it does not show the window
// itself.
void TF_CotacaoCompraUltimasCompras::Abre(const QVariant& codigoMaterial,
                                          const QString& nomeMaterial, const QVariant& quantidade,
                                          const QString& unidade, const QVariant& idCotacaoCompra) {
    material_ = codigoMaterial;
    cotacao_ = idCotacaoCompra;
    txtMaterial->setText(codigoMaterial.toString());
    txtDescricao->setText(nomeMaterial);
    // Formatted with the default locale and two decimals: 1234.5 with unit KG reads "1.234,50 KG"
    // in Brazilian Portuguese. A quantity that is empty or not numeric converts to 0 and is shown
    // as zero.
    txtQtdeSolicitada->setText(QLocale().toString(quantidade.toDouble(), 'f', 2) +
                               QLatin1Char(' ') + unidade);
    // Returns to the first tab, whichever one was left selected for the previous item.
    PageControl1->setCurrentWidget(tsUltimasCompras);
    // The three queries are closed and given their parameters first, and opened only in the second
    // loop. CODIGO_MATERIAL exists in all three.
    for (data::Query* q : {Q_UltimasCompras, Q_Estoque, Q_QtdeAjustada}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigoMaterial);
    }
    // Only this query is tied to the quotation; receipts and stock are looked up for the material
    // alone. It has to be set before the loop that opens the queries.
    Q_QtdeAjustada->paramByName(QStringLiteral("ID_COTACAO_COMPRA")).setValue(idCotacaoCompra);
    for (data::Query* q : {Q_UltimasCompras, Q_Estoque, Q_QtdeAjustada})
        q->open();
}

// The buyer rewrites the reason of an adjusted quantity in the justification window; it must
// still say something (at least 15 characters), as when it was first given.
void TF_CotacaoCompraUltimasCompras::btnAlterarClick() {
    // Without a current line there is nothing to justify, so the click is ignored.
    if (!Q_QtdeAjustada->active() || Q_QtdeAjustada->isEmpty() || Q_QtdeAjustada->eof())
        return;
    // Taken before the dialog opens, so the UPDATE and the later search both refer to the line
    // that was current at the click.
    const QVariant linha =
        Q_QtdeAjustada->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_MATERIAL"))->value();
    // The unique_ptr deletes the dialog when the method returns, so a new one is built for each
    // click.
    auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheJustificativa>(
        framework::CriaForm<TF_CotacaoCompraDetalheJustificativa>(this));
    dialogo->vencedor = false;
    dialogo->alteracaoJustificativa = true;
    // Starts from the stored justification, so the buyer edits the present text instead of typing
    // it all again.
    dialogo->Memo1->setPlainText(
        Q_QtdeAjustada->fieldByName(QStringLiteral("JUSTIFICATIVA_QUANTIDADE"))->asString());
    // Tells a saved change from a dialog that was merely closed; only a saved one reloads the
    // list.
    bool gravou = false;
    // Captures locals by reference, which holds because exec keeps this method on the stack while
    // the dialog is in use. It must not be kept or called after the method returns.
    dialogo->Grava = [&](const QString& texto) {
        data::Query q(nullptr);
        q.setSql({QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
                  QStringLiteral("   SET JUSTIFICATIVA_QUANTIDADE = :TEXTO,"),
                  QStringLiteral("       DATA_JUSTIFICATIVA_QTD = CURRENT_DATE"),
                  QStringLiteral(" WHERE ID_COTACAO_COMPRA_MATERIAL = :ID")});
        q.paramByName(QStringLiteral("TEXTO")).setValue(texto);
        q.paramByName(QStringLiteral("ID")).setValue(linha);
        // gravou is set only after the transaction has gone through; if the update throws, it
        // stays false.
        data::emTransacao(q.database(), [&] { q.execSql(); });
        gravou = true;
    };
    dialogo->exec();
    if (!gravou)
        return;
    // The grid and memo still hold the old text, so the query is run again and the cursor put back
    // on the same line. The line is still in the list, as the update touches the justification and
    // its date but not the quantities that the filter compares.
    Q_QtdeAjustada->close();
    Q_QtdeAjustada->open();
    Q_QtdeAjustada->locate(QStringLiteral("ID_COTACAO_COMPRA_MATERIAL"), linha);
}

void TF_CotacaoCompraUltimasCompras::retranslateUi() {
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Detalhes"));
    lblMaterial->setText(tr("Material"));
    lblDescricao->setText(tr("Descrição"));
    lblQtdeSolicitada->setText(tr("Qtde Solicitada"));
    // The indexes follow the order in which the constructor built the tabs; reordering those calls
    // would put names on the wrong pages.
    PageControl1->setTabText(0, tr("Últimas Compras"));
    PageControl1->setTabText(1, tr("Estoque"));
    PageControl1->setTabText(2, tr("Quantidades Ajustadas"));
    // Each caption list follows the column order given to grade for that grid: seven for the
    // receipts, five for the stock and four for the adjusted quantities.
    legendas(cxGridUltimasCompras, {tr("Data"), tr("Empresa"), tr("Nota Entrada"), tr("Quantidade"),
                                    tr("Und"), tr("Valor Unitário"), tr("Fornecedor")});
    legendas(cxGridEstoque,
             {tr("Empresa"), tr("Almoxarifado"), tr("Nome"), tr("Qtde Atual"), tr("Unidade")});
    legendas(cxGridQtdeAjustada,
             {tr("Código"), tr("Participante"), tr("Qtde Ajustada"), tr("Und")});
    btnAlterar->setText(tr("Alterar"));
    btnAlterar->setToolTip(tr("Alterar Remessa"));
    lblJustificativa->setText(tr("Justiticativa"));
}

} // namespace compras::purchasing
