#pragma once
// The listing of the second family of screens, on TF_Relatorio_Default5: built from a plain
// grid or a grid-suite view, numbers right-aligned.

#include "ListagemBase.h"
#include "U_Relatorio_Default5.h"

namespace compras {

class TF_Listagem5 : public ListagemBase<TF_Relatorio_Default5> {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* owner = nullptr);

    // Builds the listing from the grid. Which columns it takes and which fields count as numbers
    // depend on the kind of grid: a plain grid gives every column, a table view its columns, a
    // banded view its visible columns; the views also right-align texts and dates. A grid
    // without dataset gives an empty listing. Returns the fields of the columns left out.
    QStringList CriaRelatorio(data::DBGrid* grid, report::GridKind kind = report::GridKind::Plain);

    // A list screen's standard listing: built from the grid, titled, previewed and freed.
    static void Mostra(data::DBGrid* grid, report::GridKind kind, const QString& titulo,
                       QWidget* parent = nullptr);
};

} // namespace compras
