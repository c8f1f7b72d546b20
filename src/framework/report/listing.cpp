/*
 * Turns the columns a grid shows into the titles and fields of a printed listing. gridColumns
 * copies captions, widths, alignments and formats into plain records, which a caller can change
 * before layListing places them. layListing gives a title in the header and its value in the
 * detail the same rectangle, so they stay aligned when columns run on to further lines. It can
 * also turn the report's page, so a band width read before the call may no longer hold.
 */
#include "listing.h"

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/field.h"
#include "data/query.h"
#include "measure.h"

#include <QHeaderView>

namespace compras::report {

namespace {

constexpr double kLineHeight = 15;

// Keeps just the horizontal bits, so a grid's vertical flags don't mix with the AlignVCenter that
// layListing adds; AlignVCenter alone gives the fallback.
Qt::Alignment horizontal(Qt::Alignment a, Qt::Alignment fallback) {
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    return h ? h : fallback;
}

QString columnName(const QString& prefix, const ListingColumn& c, int index) {
    return prefix + (c.fieldName.isEmpty() ? QString::number(index) : c.fieldName);
}

} // namespace

QList<ListingColumn> gridColumns(const data::DBGrid* grid) {
    QList<ListingColumn> out;
    if (!grid)
        return out;
    const data::DatasetModel* model = grid->datasetModel();
    const QList<data::GridColumn>& specs = model->columns();
    for (int i = 0; i < model->columnCount(); ++i) {
        // The model can have more columns than there are specs; for the rest the field and the
        // defaults decide.
        const data::GridColumn* spec = i < specs.size() ? &specs[i] : nullptr;
        const data::Field* f = model->fieldAt(i);
        ListingColumn c;
        c.fieldName = spec ? spec->fieldName : (f ? f->fieldName() : QString());
        c.caption = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        c.visible = !grid->isColumnHidden(i) && (!spec || spec->visible);
        // A hidden column keeps the width it was given.
        if (c.visible)
            c.width = grid->columnWidth(i);
        else
            c.width = spec && spec->width > 0 ? spec->width
                                              : grid->horizontalHeader()->defaultSectionSize();
        c.titleAlignment = horizontal(spec ? spec->titleAlignment : Qt::Alignment(), Qt::AlignLeft);
        const Qt::Alignment byType = f && f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
        c.dataAlignment = horizontal(spec ? spec->alignment : Qt::Alignment(), byType);
        c.displayFormat = spec ? spec->displayFormat : QString();
        if (spec && spec->checkBox) {
            c.checkBox = true;
            c.checkedValue = spec->checkedValue;
        }
        out << c;
    }
    return out;
}

bool rightAlignedField(GridKind kind, const data::Field* field) {
    if (!field)
        return false;
    // A String field gives true for TableView and BandedView but false for Plain; for the number
    // types the kind makes no difference.
    switch (field->dataType()) {
    case data::FieldType::Integer:
    case data::FieldType::LargeInt:
    case data::FieldType::Float:
        return true;
    // The grid-suite views take text and dates for numbers too, as the suite's listings do.
    case data::FieldType::String:
    case data::FieldType::Date:
    case data::FieldType::DateTime:
        return kind != GridKind::Plain;
    default:
        return false;
    }
}

QStringList layListing(Report& r, const ListingPage& page, data::Query* dataSet,
                       const QList<ListingColumn>& columns) {
    const QFont base;
    QFont bold(base);
    bold.setBold(true);
    // A title is never clipped: its column is at least as wide as it.
    std::vector<double> widths;
    double total = 0;
    for (const ListingColumn& c : columns) {
        // Measured in bold at full size: a caption 40 units wide needs 40 + 3 + 1 = 44, even over
        // a column of 30.
        widths.push_back(std::max(c.width, textWidth(bold, c.caption) + 2 * kTextPadding + 1));
        total += widths.back();
    }
    if (total > r.page.bandWidth() && r.page.orientation == Orientation::Portrait) {
        r.page.orientation = Orientation::Landscape;
        for (Element* e : page.movedOnTurn)
            e->setLeft(e->left() + page.turnShift);
    }
    // Read after the possible turn, because the turn changes the width.
    const double band = r.page.bandWidth();
    // A font sized in pixels reports no point size, so 9 stands in.
    const double points = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    double scale = 1;
    // With 9 points the floor is 6 / 9 = 0.667. A total of 1200 on a band of 1000 scales by 0.833
    // to 7.5 points; a total of 2000 stops at 0.667 and wraps. The cap of 1 keeps a base font
    // below 6 points from growing.
    if (total > band)
        scale = std::max(band / total, std::min(1.0, kMinimumListingPoints / points));
    QFont font(base);
    font.setPointSizeF(points * scale);
    bold.setPointSizeF(points * scale);
    const double height = std::max(kLineHeight * scale, lineHeight(bold));

    double x = 0;
    int line = 0;
    int index = 0;
    for (const ListingColumn& c : columns) {
        const double width = std::min(widths[size_t(index)] * scale, band);
        ++index;
        // The first column of a line never breaks, and 0.01 absorbs rounding when the scaled
        // widths fill the band exactly.
        if (x > 0 && x + width > band + 0.01) {
            ++line;
            x = 0;
        }
        const QRectF rect(x, line * height, width, height);
        Label* title = page.header->addLabel(columnName(QStringLiteral("QRLabel_"), c, index),
                                             c.caption, rect);
        title->font = bold;
        title->alignment = c.titleAlignment | Qt::AlignVCenter;
        DBText* value = page.detail->addDBText(columnName(QStringLiteral("QRDBText_"), c, index),
                                               dataSet, c.fieldName, rect);
        value->font = font;
        value->alignment = (c.checkBox ? Qt::AlignHCenter : c.dataAlignment) | Qt::AlignVCenter;
        value->displayFormat = c.displayFormat;
        // DBText::currentText prints marks as soon as this property is valid, so other columns
        // must not get it.
        if (c.checkBox)
            value->setProperty(kCheckedValue, c.checkedValue);
        x += width;
    }
    page.header->height = (line + 1) * height + 2;
    page.detail->height = (line + 1) * height;
    return {};
}

} // namespace compras::report
