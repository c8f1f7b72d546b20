#pragma once
// A laid-out report: pages of positioned items with their final texts. Painters, the preview
// and the spreadsheet writer read it; tests inspect it without pixels.

#include "report.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace compras::report {

struct Item {
    ElementKind kind = ElementKind::Label;
    QString name;      // the element's name
    QRectF rect;       // on the page, in units
    QString text;      // single-line text of labels, fields, system data and totals
    QStringList lines; // memo lines as wrapped
    double lineHeight = 0;
    QVariant value; // typed value behind the text (spreadsheet)
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color;
    QColor background;
    ShapeKind shape = ShapeKind::HorizontalLine;
    double penWidth = 1;
    QImage image;
    bool stretchImage = false;
    bool centerImage = false;
    int row = -1; // the band printing it (index into Document::rows)
};

// One printing of a band: the spreadsheet writes one line per printing.
struct BandPrint {
    BandType type;
    QString band; // the band's name
    int page = 0;
    double top = 0;
    double height = 0;
};

struct Page {
    std::vector<Item> items;
    int number = 1; // as printed (restarts with groups that reset it)
    int count = 1;  // pages of its set
};

struct Document {
    PageSetup page;
    QString title;
    std::vector<Page> pages;
    std::vector<BandPrint> rows;

    int pageCount() const { return int(pages.size()); }
    // The first item of that name on a page (null when none).
    const Item* find(int pageIndex, const QString& name) const;
    // Every item of that name, on every page, in order.
    std::vector<const Item*> findAll(const QString& name) const;
    // The texts of a page in reading order (top to bottom, left to right), memo lines joined.
    QStringList texts(int pageIndex) const;
};

} // namespace compras::report
