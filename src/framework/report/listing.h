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
    bool checkBox = false; // printed as a mark
    QVariant checkedValue = 1;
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

// The property of a listing's DBText that prints the field as a check mark: the value that checks
// it (the grid's check boxes would print as 0 and 1).
inline constexpr const char* kCheckedValue = "checkedValue";

// The smallest type a listing shrinks to, in points: smaller is not read comfortably.
inline constexpr double kMinimumListingPoints = 6.0;

// Lays the columns out from the left, each at least as wide as its title. Columns that end beyond
// the band turn a portrait page to landscape (moving the page's right-hand controls); when they
// still do not fit, type and widths shrink together down to kMinimumListingPoints, and what still
// does not fit goes on to further lines of the header and the detail. No column is left out: the
// result (the fields left out) is empty, kept for the listings' callers.
QStringList layListing(Report& r, const ListingPage& page, data::Query* dataSet,
                       const QList<ListingColumn>& columns);

} // namespace compras::report
