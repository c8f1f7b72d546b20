/*
 * Lists a material's purchase requests that count as pending on a given day and adds up their
 * quantities. The constructor builds one query and links it through a data source to a grid whose
 * footer holds the sum. atualiza_Grid fills the query's parameters and opens it; total then reads
 * the footer, so it has to be called after a load. A configuration value tested inside the SQL
 * decides which rule for pending applies, so the C++ code is the same for both.
 */
#include "U_SolicitacoesPendentes.h"

#include "data/datasource.h"
#include "data/query.h"
#include "framework/GridViews.h"
#include "framework/U_Listagem5.h"

#include <QVBoxLayout>

namespace compras::requests {

using framework::onClick;
using framework::TcxSummaryKind;

namespace {

// What a pending request is, in both branches: of the material, in the company and warehouse
// (each unless 0), approved or awaiting approval, not bought by an order item, and not the
// request being entered (which the entry form's pending quantity leaves out too).
const QString kComum = QStringLiteral(
    "S.CODIGO_MATERIAL = :p_codigo_material"
    " AND (:p_codigo_empresa = 0 OR S.CODIGO_EMPRESA = :p_codigo_empresa)"
    " AND (:p_codigo_almoxarifado = 0 OR S.CODIGO_ALMOXARIFADO = :p_codigo_almoxarifado)"
    " AND S.APROVADO IN ('S', 'P') AND S.ID_ITEM_COMPRA IS NULL"
    " AND NOT (S.ANO_SOLICITACAO = COALESCE(:p_ano_solicitacao, -1)"
    " AND S.NUMERO_SOLICITACAO = COALESCE(:p_numero_solicitacao, -1))"
    " AND CAST(S.DATA AS DATE) <= CAST(:p_data_base AS DATE)");
// A NULL setting counts as 0 and picks the branch without closing. The COALESCE works on a row
// that exists: with an empty table the whole subquery is NULL, neither "= 1" nor "= 0" holds, and
// the list comes out empty, as it does for a setting other than 0 or 1. Used as a single value,
// the subquery must not return more than one row.
const QString kBaixa = QStringLiteral(
    "(SELECT COALESCE(C.UTILIZA_BAIXA_SOLICIT_COMPRA, 0) FROM KORVA.CONFIG_KORVA C)");

} // namespace

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(QWidget* parent)
    : TF_Consult_Form5(parent, QStringLiteral("F_SolicitacoesPendentes")) {
    Q_SolicitacoesPendentes = new data::Query(this, QStringLiteral("Q_SolicitacoesPendentes"));
    // The setting lets either the first two branches or the third one yield rows, never both. With
    // closing on, a request of 10 made on day 3 and closed on day 8 gives just +10 for day 5,
    // while for day 8 the -10 joins it. The negative branch repeats the conditions of the positive
    // one so that it subtracts nothing that was not added. UNION ALL matters too: two equal rows
    // of 5 in one request must sum to 10, and UNION would merge them into 5.
    Q_SolicitacoesPendentes->setSql({
        QStringLiteral("SELECT /*PRG #1597*/ X.CODIGO_EMPRESA, X.DATA, X.ANO_SOLICITACAO,"),
        QStringLiteral("       X.NUMERO_SOLICITACAO, SUM(X.QUANTIDADE) QUANTIDADE"),
        QStringLiteral("  FROM ("),
        // With the closing feature: what was requested by the day less what was closed by then
        // (a request closed by then shows 0).
        QStringLiteral("        SELECT S.CODIGO_EMPRESA, CAST(S.DATA AS DATE) DATA, "
                       "S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.QUANTIDADE"),
        QStringLiteral("          FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("         WHERE ") + kBaixa + QStringLiteral(" = 1"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM KORVA_MAT.ESTOQUE E WHERE "
                       "E.CODIGO_MATERIAL = S.CODIGO_MATERIAL)"),
        QStringLiteral("           AND ") + kComum,
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT S.CODIGO_EMPRESA, CAST(S.DATA AS DATE), S.ANO_SOLICITACAO, "
                       "S.NUMERO_SOLICITACAO, -S.QUANTIDADE"),
        QStringLiteral("          FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("         WHERE ") + kBaixa + QStringLiteral(" = 1"),
        QStringLiteral("           AND EXISTS (SELECT 1 FROM KORVA_MAT.ESTOQUE E WHERE "
                       "E.CODIGO_MATERIAL = S.CODIGO_MATERIAL)"),
        QStringLiteral("           AND ") + kComum,
        QStringLiteral("           AND S.DATA_BAIXA IS NOT NULL"),
        QStringLiteral("           AND CAST(S.DATA_BAIXA AS DATE) <= CAST(:p_data_base AS DATE)"),
        QStringLiteral("        UNION ALL"),
        // Without it: the requests whose process has no order of that year and number.
        QStringLiteral("        SELECT S.CODIGO_EMPRESA, CAST(S.DATA AS DATE), S.ANO_SOLICITACAO, "
                       "S.NUMERO_SOLICITACAO, S.QUANTIDADE"),
        QStringLiteral("          FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("         WHERE ") + kBaixa + QStringLiteral(" = 0"),
        QStringLiteral("           AND ") + kComum,
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA O"),
        QStringLiteral("                            WHERE O.ANO_ORDEM_COMPRA = S.ANO_PROCESSO"),
        QStringLiteral("                              AND O.NUMERO_ORDEM_COMPRA = "
                       "S.NUMERO_PROCESSO)"),
        QStringLiteral("       ) X"),
        QStringLiteral(
            " GROUP BY X.CODIGO_EMPRESA, X.NUMERO_SOLICITACAO, X.ANO_SOLICITACAO, X.DATA"),
        QStringLiteral(" ORDER BY X.CODIGO_EMPRESA, X.DATA, X.NUMERO_SOLICITACAO, "
                       "X.ANO_SOLICITACAO"),
    });
    // This format belongs to the field; the footer sum has its own, set with the column's summary.
    Q_SolicitacoesPendentes->addField(QStringLiteral("QUANTIDADE"))
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    DS_SolicitacoesPendentes =
        new data::DataSource(this, QStringLiteral("DS_SolicitacoesPendentes"));
    DS_SolicitacoesPendentes->setDataSet(Q_SolicitacoesPendentes);

    cxGrid1DBTableView1 =
        new framework::TcxGridDBTableView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_SolicitacoesPendentes);
    cxGrid1DBTableView1->BeginUpdate();
    cxGrid1CODIGO_EMPRESA = cxGrid1DBTableView1->addColumn(
        QStringLiteral("cxGrid1CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"), QString(), 70);
    cxGrid1DATA = cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DATA"),
                                                 QStringLiteral("DATA"), QString(), 90);
    cxGrid1ANO_SOLICITACAO = cxGrid1DBTableView1->addColumn(
        QStringLiteral("cxGrid1ANO_SOLICITACAO"), QStringLiteral("ANO_SOLICITACAO"), QString(), 60);
    cxGrid1NUMERO_SOLICITACAO =
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1NUMERO_SOLICITACAO"),
                                       QStringLiteral("NUMERO_SOLICITACAO"), QString(), 90);
    cxGrid1QUANTIDADE = cxGrid1DBTableView1->addColumn(
        QStringLiteral("cxGrid1QUANTIDADE"), QStringLiteral("QUANTIDADE"), QString(), 110);
    cxGrid1QUANTIDADE->setAlignment(Qt::AlignRight);
    // total() returns this summary, so it is part of the calculation and not just decoration: rows
    // of 10, 0 and 5 give 15 here and there.
    cxGrid1QUANTIDADE->setFooterSummary(TcxSummaryKind::skSum, QStringLiteral(" ,0.00;- ,0.00"));
    cxGrid1DBTableView1->setFooterVisible(true);
    cxGrid1DBTableView1->EndUpdate();
    cxGrid1DBTableView1->setEditing(false);
    mainLayout()->addWidget(cxGrid1DBTableView1, 1);

    // Reading, listing; no details or chart of their own.
    b_detalhe->setEnabled(false);
    b_grafico->setEnabled(false);
    // Closing and reopening runs the query again with the parameters already in it, so newly saved
    // requests appear for the same material and day. The parameters come from atualiza_Grid, which
    // must have run before.
    onClick(B_Localiza, this, [this] {
        Q_SolicitacoesPendentes->close();
        Q_SolicitacoesPendentes->open();
    });
    onClick(b_imprime, this, [this] {
        TF_Listagem5::Mostra(cxGrid1DBTableView1, report::GridKind::TableView, windowTitle(), this);
    });
    resize(520, 380);
    // Has to come after the columns are created, since it dereferences each of them. The call is
    // made here because a virtual call during the base constructor would not reach this class's
    // override.
    retranslateUi();
}

void TF_SolicitacoesPendentes::retranslateUi() {
    // The base goes first so that the title set below is the one that stays.
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Solicitações Pendentes"));
    cxGrid1CODIGO_EMPRESA->setCaption(tr("Empresa"));
    cxGrid1DATA->setCaption(tr("Data"));
    cxGrid1ANO_SOLICITACAO->setCaption(tr("Ano"));
    cxGrid1NUMERO_SOLICITACAO->setCaption(tr("Número"));
    cxGrid1QUANTIDADE->setCaption(tr("Quantidade"));
}

// Warehouse comes before company, and both are doubles, so swapped arguments compile silently and
// filter by the wrong codes.
void TF_SolicitacoesPendentes::atualiza_Grid(const QVariant& p_numero_solicitacao,
                                             const QVariant& p_ano_solicitacao,
                                             const QVariant& p_data_base,
                                             double p_codigo_almoxarifado, double p_codigo_empresa,
                                             const QVariant& p_codigo_material) {
    data::Query& q = *Q_SolicitacoesPendentes;
    q.close();
    // A null material equals no row in SQL, so the list is then empty rather than unfiltered.
    q.paramByName(QStringLiteral("p_codigo_material")).setValue(p_codigo_material);
    q.paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(p_codigo_empresa);
    q.paramByName(QStringLiteral("p_codigo_almoxarifado")).setAsFloat(p_codigo_almoxarifado);
    // The time of day is dropped and the day goes as ISO text, which the SQL casts back to a date.
    // Without a valid date, today is used.
    const QDate dia = data::variantToDateTime(p_data_base).date();
    q.paramByName(QStringLiteral("p_data_base"))
        .setAsString((dia.isValid() ? dia : QDate::currentDate()).toString(Qt::ISODate));
    // Year and number may both be null, for a request that has no number yet. The SQL turns null
    // into -1; a bare comparison with null would be unknown and would drop every row instead of
    // excluding none.
    q.paramByName(QStringLiteral("p_ano_solicitacao")).setValue(p_ano_solicitacao);
    q.paramByName(QStringLiteral("p_numero_solicitacao")).setValue(p_numero_solicitacao);
    q.open();
}

double TF_SolicitacoesPendentes::total() const {
    // A value that cannot be converted to a number comes back as 0.
    return cxGrid1DBTableView1->FooterSummaryValue(cxGrid1QUANTIDADE).toDouble();
}

} // namespace compras::requests
