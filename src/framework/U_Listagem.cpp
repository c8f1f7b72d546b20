#include "U_Listagem.h"

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "report/listing.h"

namespace compras {

namespace {
// The width a landscape A4 page gains, by which the footer's right-hand controls move.
constexpr double kTurnShift = 328;
} // namespace

TF_Listagem::TF_Listagem(QObject* owner)
    : TF_Relatorio_Default(owner), ColumnHeaderBand1(band(report::BandType::ColumnHeader)),
      DetailBand1(band(report::BandType::Detail)) {
    setObjectName(QStringLiteral("F_Listagem"));
    ColumnHeaderBand1->setObjectName(QStringLiteral("ColumnHeaderBand1"));
    DetailBand1->setObjectName(QStringLiteral("DetailBand1"));
}

QStringList TF_Listagem::CriaRelatorio(data::DBGrid* grid) {
    dataSet = grid ? grid->datasetModel()->dataSet() : nullptr;
    if (!dataSet)
        return {};
    if (!dataSet->active())
        dataSet->open();
    QList<report::ListingColumn> columns;
    for (const report::ListingColumn& c : report::gridColumns(grid))
        if (c.visible)
            columns << c;
    return report::layListing(
        *this,
        {ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, kTurnShift},
        dataSet, columns);
}

void TF_Listagem::Mostra(data::DBGrid* grid, const QString& titulo, QWidget* parent) {
    TF_Listagem listing;
    listing.CriaRelatorio(grid);
    listing.QRLabel1->text = titulo;
    listing.Preview(parent);
}

} // namespace compras
