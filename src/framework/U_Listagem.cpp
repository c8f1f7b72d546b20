/*
 * Turns a grid into a printed listing: the grid's dataset is taken over first, then its visible
 * columns are laid out, and Mostra runs both on a temporary report before previewing it.
 */
#include "U_Listagem.h"

namespace compras {

TF_Listagem::TF_Listagem(QObject* owner) : ListagemBase(owner, QStringLiteral("F_Listagem")) {}

QStringList TF_Listagem::CriaRelatorio(data::DBGrid* grid) {
    if (!usaDatasetDe(grid))
        return {};
    QList<report::ListingColumn> columns;
    for (const report::ListingColumn& c : report::gridColumns(grid))
        if (c.visible)
            columns << c;
    return dispoe(columns);
}

void TF_Listagem::Mostra(data::DBGrid* grid, const QString& titulo, QWidget* parent) {
    TF_Listagem listing;
    listing.CriaRelatorio(grid);
    listing.mostra(titulo, parent);
}

} // namespace compras
