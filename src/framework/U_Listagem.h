#pragma once
// The standard listing: the report page with a column header and a detail line per record,
// built at run time from what a list screen's grid shows.

#include "ListagemBase.h"
#include "U_Relatorio_Default.h"

namespace compras {

class TF_Listagem : public ListagemBase<TF_Relatorio_Default> {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* owner = nullptr);

    // Builds the listing from the grid's visible columns, titles and values aligned as the grid
    // aligns them. A grid without dataset gives an empty listing. Returns the fields of the
    // columns left out because they fit on no page.
    QStringList CriaRelatorio(data::DBGrid* grid);

    // A list screen's standard listing: built from the grid, titled, previewed and freed.
    static void Mostra(data::DBGrid* grid, const QString& titulo, QWidget* parent = nullptr);
};

} // namespace compras
