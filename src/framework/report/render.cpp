/*
 * Draws the pages of a laid-out document and sends them to a PDF file or a printer. writePdf and
 * printDocument set up the device, begin a painter and hand each page to paintPage, which scales
 * the painter to report units and picks a paint function by the kind of each item. Positions and
 * sizes stay in report units throughout; fonts alone are converted for the device. The device's
 * layout has to be set before the painter begins, and a new page is asked for only between pages.
 */
#include "render.h"

#include "measure.h"
#include "module/routines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace compras::report {

namespace {

// Fonts hold point sizes for paper; under the painter's scaling they must be given for the
// device's own resolution or they would be scaled twice.
QFont deviceFont(const QFont& f, double deviceDpi) {
    // An 8 point font at 1200 dpi becomes 8 * 96 / 1200 = 0.64 points, and the painter's scale of
    // 12.5 brings it back to 8.
    QFont out(f);
    out.setPointSizeF(f.pointSizeF() * kUnitsPerInch / deviceDpi);
    return out;
}

QRectF inset(const QRectF& r) {
    // A rectangle of 6 units or less keeps its full width, since the padding would take half of it
    // or more.
    return r.width() > 4 * kTextPadding ? r.adjusted(kTextPadding, 0, -kTextPadding, 0) : r;
}

int textFlags(Qt::Alignment a) {
    return int(a) | Qt::TextSingleLine;
}

void paintText(QPainter& p, const Item& it, double dpi) {
    // The background comes before the test for text, so an empty field still shows its colour.
    if (it.background.isValid())
        p.fillRect(it.rect, it.background);
    if (it.text.isEmpty())
        return;
    p.setFont(deviceFont(it.font, dpi));
    p.setPen(it.color);
    // A right-aligned or centred text wider than its room would lose its beginning: it keeps it
    // and shows by an ellipsis that it goes on.
    // A left-aligned text is clipped at its end as it always was.
    const QRectF room = inset(it.rect);
    Qt::Alignment alignment = it.alignment;
    QString text = it.text;
    if (!(alignment & Qt::AlignLeft) && (alignment & Qt::AlignHorizontal_Mask)) {
        // Measured with the item's own font, not the device font, because the room is in report
        // units too.
        text = fitText(it.font, it.text, room.width());
        // Shortened text fills its room, so it is set from the left to keep its beginning in
        // place.
        if (text != it.text)
            alignment = (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }
    p.save();
    // The clip is the whole rectangle, not the padded room, and restore lifts it before the next
    // item.
    p.setClipRect(it.rect);
    p.drawText(room, textFlags(alignment), text);
    p.restore();
}

void paintMemo(QPainter& p, const Item& it, double dpi) {
    if (it.background.isValid())
        p.fillRect(it.rect, it.background);
    p.setFont(deviceFont(it.font, dpi));
    p.setPen(it.color);
    const Qt::Alignment horizontal = it.alignment & Qt::AlignHorizontal_Mask;
    // The text was already broken into lines, so nothing wraps here: line i starts i line heights
    // below the top, the third one at 2 * lineHeight.
    for (int i = 0; i < it.lines.size(); ++i) {
        const QRectF line = inset(QRectF(it.rect.left(), it.rect.top() + i * it.lineHeight,
                                         it.rect.width(), it.lineHeight));
        p.drawText(line, textFlags(horizontal | Qt::AlignVCenter), it.lines[i]);
    }
}

void paintShape(QPainter& p, const Item& it) {
    // An item without a valid colour is drawn in black. The pen width is in report units and
    // scales with the page.
    QPen pen(it.color.isValid() ? it.color : QColor(Qt::black));
    pen.setWidthF(it.penWidth);
    p.setPen(pen);
    p.setBrush(it.background.isValid() ? QBrush(it.background) : QBrush(Qt::NoBrush));
    const QRectF& r = it.rect;
    // The two line kinds run through the middle of the rectangle, so its thickness doesn't move
    // them off centre.
    switch (it.shape) {
    case ShapeKind::HorizontalLine:
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case ShapeKind::VerticalLine:
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case ShapeKind::Rectangle:
        p.drawRect(r);
        break;
    }
}

void paintImage(QPainter& p, const Item& it) {
    if (it.image.isNull())
        return;
    QSizeF size = it.image.size();
    // Scales up as well as down and keeps the proportions: a 300 by 100 image in a room of 200 by
    // 200 becomes 200 by 66.7. Without stretching, one pixel counts as one unit.
    if (it.stretchImage)
        size.scale(it.rect.size(), Qt::KeepAspectRatio);
    else
        size = size.boundedTo(it.rect.size());
    QPointF at = it.rect.topLeft();
    // Both branches leave the size within the rectangle, so the offsets are never negative.
    if (it.centerImage)
        at += QPointF((it.rect.width() - size.width()) / 2, (it.rect.height() - size.height()) / 2);
    p.drawImage(QRectF(at, size), it.image);
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double scale, double deviceDpi) {
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Items are painted in list order, so a later one covers an earlier one where they overlap.
    for (const Item& it : page.items) {
        switch (it.kind) {
        case ElementKind::Memo:
            paintMemo(painter, it, deviceDpi);
            break;
        case ElementKind::Shape:
            paintShape(painter, it);
            break;
        case ElementKind::Image:
            paintImage(painter, it);
            break;
        default:
            paintText(painter, it, deviceDpi);
            break;
        }
    }
    painter.restore();
}

QPageLayout pageLayout(const PageSetup& setup) {
    const QPageSize size(setup.paperMm, QPageSize::Millimeter);
    // paperMm is the upright paper; the orientation turns it, just as PageSetup::pageSize does for
    // the layout.
    return QPageLayout(size,
                       setup.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                  : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

void writePdf(const Document& doc, const QString& path) {
    constexpr int kPdfDpi = 1200;
    QPdfWriter writer(path);
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(pageLayout(doc.page));
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Compras"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Erro(QCoreApplication::translate("compras::report", "Não foi possível gravar o "
                                                                  "arquivo %1.")
                       .arg(QFileInfo(path).absoluteFilePath()));
    const double dpi = writer.logicalDpiY();
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The writer already stands on its first page once the painter has begun.
        if (i > 0)
            writer.newPage();
        paintPage(painter, doc.pages[size_t(i)], dpi / kUnitsPerInch, dpi);
    }
    painter.end();
}

void printDocument(const Document& doc, QPrinter& printer, int fromPage, int toPage) {
    // Puts the origin at the paper's corner instead of the printable area's, as paintPage expects.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(doc.page));
    if (!doc.title.isEmpty())
        printer.setDocName(doc.title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Erro(QCoreApplication::translate("compras::report",
                                               "Não foi possível iniciar a impressão."));
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    // Turns the 1-based range into indices: of 10 pages, 3 to 0 gives 2 to 9, and an end of 15 is
    // held to 9. A start beyond the end paints no page.
    const int last = toPage > 0 ? std::min(toPage, doc.pageCount()) - 1 : doc.pageCount() - 1;
    const double dpi = printer.logicalDpiY();
    for (int i = first; i <= last; ++i) {
        // Compared with first, not with 0, or a range starting later would open with a blank page.
        if (i > first)
            printer.newPage();
        paintPage(painter, doc.pages[size_t(i)], dpi / kUnitsPerInch, dpi);
    }
    painter.end();
}

} // namespace compras::report
