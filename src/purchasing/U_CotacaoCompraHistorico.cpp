/*
 * Prepares a read-only list of the change records of one quotation. The constructor chains a
 * query, a data source and a grid, and retranslateUi then captions the grid's columns by position.
 * The constructor does not open the query: the ID_COTACAO_COMPRA parameter needs a value and
 * Q_Historico has to be opened before rows appear.
 */
#include "U_CotacaoCompraHistorico.h"

#include <QVBoxLayout>

namespace compras::purchasing {

using namespace framework;

TF_CotacaoCompraHistorico::TF_CotacaoCompraHistorico(QWidget* parent)
    : TF_Single_Form5(parent, QStringLiteral("F_CotacaoCompraHistorico")) {
    // A stored '  ' trims to '', turns into NULL and reads as 0, while ' 12.5 ' reads as 12.5.
    // Text that is not a number makes the cast fail, and the whole query with it. The id as second
    // sort key keeps changes of the same instant in a fixed order.
    Q_Historico = new data::Query(this, QStringLiteral("Q_Historico"));
    // The two values are stored as text; they are shown as numbers (blank read as 0).
    Q_Historico->setSql(
        {QStringLiteral("SELECT H.DATA_ALTERACAO, H.USUARIO, H.NOME_CAMPO,"),
         QStringLiteral(
             "       COALESCE(NULLIF(TRIM(H.VALOR_ANTERIOR), ''), '0')::NUMERIC VALOR_ANTERIOR,"),
         QStringLiteral(
             "       COALESCE(NULLIF(TRIM(H.VALOR_ATUAL), ''), '0')::NUMERIC VALOR_ATUAL"),
         QStringLiteral("  FROM KORVA_MAT.HIST_ALT_COTACAO_COMPRA H"),
         QStringLiteral(" WHERE H.ID_COTACAO_COMPRA = :ID_COTACAO_COMPRA"),
         QStringLiteral(" ORDER BY H.DATA_ALTERACAO DESC, H.ID_HIST_ALT_COTACAO_COMPRA DESC")});
    DS_Historico = new data::DataSource(this, QStringLiteral("DS_Historico"));
    DS_Historico->setDataSet(Q_Historico);
    cxGridHistorico = new TcxGridDBTableView(this, QStringLiteral("cxGridHistorico"));
    cxGridHistorico->setDataSource(DS_Historico);
    // The order of these columns must match the order of the captions in retranslateUi.
    cxGridHistorico->addColumn(QStringLiteral("cxGridHistoricoDATA_ALTERACAO"),
                               QStringLiteral("DATA_ALTERACAO"), QString(), 120);
    cxGridHistorico->addColumn(QStringLiteral("cxGridHistoricoUSUARIO"), QStringLiteral("USUARIO"),
                               QString(), 100);
    cxGridHistorico->addColumn(QStringLiteral("cxGridHistoricoNOME_CAMPO"),
                               QStringLiteral("NOME_CAMPO"), QString(), 160);
    cxGridHistorico->addColumn(QStringLiteral("cxGridHistoricoVALOR_ANTERIOR"),
                               QStringLiteral("VALOR_ANTERIOR"), QString(), 100);
    cxGridHistorico->addColumn(QStringLiteral("cxGridHistoricoVALOR_ATUAL"),
                               QStringLiteral("VALOR_ATUAL"), QString(), 100);
    cxGridHistorico->setEditing(false);
    mainLayout()->addWidget(cxGridHistorico, 1);
    resize(620, 360);
    // Runs last because it writes to the grid's columns, which must exist by then.
    retranslateUi();
}

void TF_CotacaoCompraHistorico::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Histórico de Alterações Efetuadas"));
    const QStringList captions = {tr("Data"), tr("Usuário"), tr("Campo"), tr("Valor Anterior"),
                                  tr("Valor Novo")};
    // Stops at the shorter of the two lists, so a column added at the end without a caption causes
    // no access out of range; one inserted in the middle would shift the captions after it.
    for (int i = 0; i < captions.size() && i < cxGridHistorico->ColumnCount(); ++i)
        cxGridHistorico->Columns(i)->setCaption(captions[i]);
}

} // namespace compras::purchasing
