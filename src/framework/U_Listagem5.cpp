#include "U_Listagem5.h"

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"

namespace compras {

namespace {
// The width a landscape A4 page gains, by which the footer's right-hand controls move.
constexpr double kTurnShift = 328;
} // namespace

TF_Listagem5::TF_Listagem5(QObject* owner)
    : TF_Relatorio_Default5(owner), ColumnHeaderBand1(band(report::BandType::ColumnHeader)),
      DetailBand1(band(report::BandType::Detail)) {
    setObjectName(QStringLiteral("F_Listagem5"));
    ColumnHeaderBand1->setObjectName(QStringLiteral("ColumnHeaderBand1"));
    DetailBand1->setObjectName(QStringLiteral("DetailBand1"));
}

QStringList TF_Listagem5::CriaRelatorio(data::DBGrid* grid, report::GridKind kind) {
    dataSet = grid ? grid->datasetModel()->dataSet() : nullptr;
    if (!dataSet)
        return {};
    if (!dataSet->active())
        dataSet->open();
    // Every column of a plain grid and of a table view; a banded view only its visible ones.
    const bool visibleOnly = kind == report::GridKind::BandedView;
    QList<report::ListingColumn> columns;
    for (report::ListingColumn c : report::gridColumns(grid)) {
        if (visibleOnly && !c.visible)
            continue;
        const bool right = report::rightAlignedField(kind, dataSet->findField(c.fieldName));
        c.titleAlignment = c.dataAlignment = right ? Qt::AlignRight : Qt::AlignLeft;
        columns << c;
    }
    return report::layListing(
        *this,
        {ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, kTurnShift},
        dataSet, columns);
}

void TF_Listagem5::Mostra(data::DBGrid* grid, report::GridKind kind, const QString& titulo,
                          QWidget* parent) {
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, kind);
    listing.QRLabel1->text = titulo;
    listing.Preview(parent);
}

} // namespace compras
