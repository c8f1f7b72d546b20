#include "U_Listagem5.h"

#include "data/query.h"

namespace compras {

TF_Listagem5::TF_Listagem5(QObject* owner) : ListagemBase(owner, QStringLiteral("F_Listagem5")) {}

QStringList TF_Listagem5::CriaRelatorio(data::DBGrid* grid, report::GridKind kind) {
    if (!usaDatasetDe(grid))
        return {};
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
    return dispoe(columns);
}

void TF_Listagem5::Mostra(data::DBGrid* grid, report::GridKind kind, const QString& titulo,
                          QWidget* parent) {
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, kind);
    listing.mostra(titulo, parent);
}

} // namespace compras
