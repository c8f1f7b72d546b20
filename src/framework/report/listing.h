#pragma once
// Listings built at run time from what a grid shows: one title per column in the column
// header, one field per column in the detail, side by side.

#include "report.h"

#include <QList>

namespace compras::data {
class DBGrid;
}

namespace compras::report {

// Which columns of a grid a listing takes, and which field types it right-aligns.
enum class GridKind {
    Plain,      // a plain data grid
    TableView,  // a grid-suite table view
    BandedView, // a grid-suite banded table view
};

struct ListingColumn {
    QString fieldName;
    QString caption;
    double width = 0;
    bool visible = true;
    Qt::Alignment titleAlignment = Qt::AlignLeft;
    Qt::Alignment dataAlignment = Qt::AlignLeft;
    QString displayFormat;
};

// The grid's columns in order, hidden ones included (flagged), with the grid's own alignments.
QList<ListingColumn> gridColumns(const data::DBGrid* grid);

// Whether a listing from that kind of grid right-aligns a field of that type.
bool rightAlignedField(GridKind kind, const data::Field* field);

// What a listing moves when the page turns.
struct ListingPage {
    Band* header;
    Band* detail;
    std::vector<Element*> movedOnTurn; // moved right with the turn
    double turnShift;
};

// Lays the columns out from the left. A column that ends beyond the band turns a portrait page
// to landscape (moving the page's right-hand controls); one that still does not fit is left
// out, and later, narrower columns may still fit. Returns the fields left out.
QStringList layListing(Report& r, const ListingPage& page, data::Query* dataSet,
                       const QList<ListingColumn>& columns);

} // namespace compras::report
