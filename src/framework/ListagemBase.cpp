#include "ListagemBase.h"

#include "data/datasetmodel.h"
#include "data/query.h"

namespace compras::listagem {

namespace {
// The width a landscape A4 page gains, by which the footer's right-hand controls move.
constexpr double kTurnShift = 328;
} // namespace

bool usaDatasetDe(report::Report& relatorio, data::DBGrid* grid) {
    data::Query* q = grid ? grid->datasetModel()->dataSet() : nullptr;
    relatorio.dataSet = q;
    if (!q)
        return false;
    if (!q->active())
        q->open();
    return true;
}

QStringList dispoe(RelatorioBase& pagina, report::Band* titulos, report::Band* detalhe,
                   const QList<report::ListingColumn>& colunas) {
    return report::layListing(
        pagina,
        {titulos,
         detalhe,
         {pagina.QRLabel5, pagina.QRSysData1, pagina.QRLabel6, pagina.QRSysData2},
         kTurnShift},
        pagina.dataSet, colunas);
}

} // namespace compras::listagem
