/*
 * Shows one page of a generated Document at a time and turns page, zoom and scroll requests into
 * scroll ranges and repaints. Page changes go through gotoPage, which generates the document if
 * there is none yet, while painting only draws what already exists. Sizes start in report units
 * and become pixels through scale(), which the scroll ranges and the painting share, so a change
 * of zoom, page or viewport must refresh the ranges. Listeners follow along through the page and
 * status signals.
 */
#include "viewer.h"

#include "data/guard.h"
#include "devices.h"
#include "render.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>

namespace compras::report {

namespace {
constexpr int kGap = 10;       // grey border around the page, in pixels
constexpr int kIncrement = 20; // one scroll increment, in pixels
} // namespace

ReportViewer::ReportViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(kIncrement);
    horizontalScrollBar()->setSingleStep(kIncrement);
}

ReportViewer::~ReportViewer() = default;

// Drops the old pages without generating new ones; until that happens the page number stays 0 and
// the scroll ranges come from the report's own page setup.
void ReportViewer::setReport(Report* report) {
    report_ = report;
    doc_.reset();
    page_ = 0;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::generate() {
    if (!report_)
        return;
    setStatus(tr("Gerando o relatório..."));
    // The old document is replaced only once the new one is complete, so an exception from the
    // layout leaves the previous pages in place.
    doc_ = std::make_unique<Document>(report_->generate());
    // Zero makes gotoPage see a change, so pageChanged is emitted even if page 1 was already
    // showing.
    page_ = 0;
    gotoPage(1);
}

void ReportViewer::ensureGenerated() {
    if (!doc_ && report_)
        generate();
}

void ReportViewer::gotoPage(int page) {
    ensureGenerated();
    // Also protects the clamp below, which needs an upper bound of at least 1.
    if (!doc_ || doc_->pageCount() == 0)
        return;
    // With 5 pages, a request for 12 shows 5 and a request for 0 shows 1.
    const int target = std::clamp(page, 1, doc_->pageCount());
    const bool changed = target != page_;
    page_ = target;
    updateScrollBars();
    viewport()->update();
    setStatus(tr("Página %1 de %2").arg(page_).arg(doc_->pageCount()));
    if (changed)
        emit pageChanged(page_);
}

void ReportViewer::setZoomMode(ZoomMode mode) {
    zoomMode_ = mode;
    updateScrollBars();
    viewport()->update();
}

void ReportViewer::setZoomPercent(int percent) {
    // Stored before the mode is set, because that call recomputes the scroll ranges from it. Other
    // modes leave the percentage untouched.
    percent_ = std::max(1, percent);
    setZoomMode(ZoomMode::Percentage);
}

QSizeF ReportViewer::pagePixels() const {
    // The result is still in report units; callers multiply it by scale(). The generated
    // document's setup wins over the report's, which may have changed since, and the default setup
    // keeps the divisions in scale() away from zero.
    const PageSetup setup = doc_ ? doc_->page : (report_ ? report_->page : PageSetup());
    return setup.pageSize();
}

double ReportViewer::scale() const {
    const double dpi = viewport()->logicalDpiX();
    const QSizeF page = pagePixels();
    const double atFull = dpi / kUnitsPerInch;
    // At least 1, so the scale stays positive when the viewport is smaller than the borders.
    const double w = std::max(1, viewport()->width() - 2 * kGap);
    const double h = std::max(1, viewport()->height() - 2 * kGap);
    switch (zoomMode_) {
    case ZoomMode::PageWidth:
        return w / page.width();
    case ZoomMode::WholePage:
        return std::min(w / page.width(), h / page.height());
    case ZoomMode::Percentage:
        break;
    }
    // On a 120 dpi screen, 100 % gives 1.25 pixels per unit and 200 % gives 2.5.
    return atFull * percent_ / 100.0;
}

void ReportViewer::updateScrollBars() {
    const QSizeF size = pagePixels() * scale();
    // The border counts on both sides: a page 1123 pixels high makes 1143 of content, so a
    // viewport of 600 scrolls from 0 to 543.
    const int contentW = int(std::ceil(size.width())) + 2 * kGap;
    const int contentH = int(std::ceil(size.height())) + 2 * kGap;
    horizontalScrollBar()->setRange(0, std::max(0, contentW - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, contentH - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ReportViewer::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The fitted zoom modes take their scale from the viewport, and the ranges depend on its size
    // in every mode.
    updateScrollBars();
}

void ReportViewer::paintEvent(QPaintEvent*) {
    data::guarded([this] {
        // Page 0 also covers a document without pages, which would otherwise be indexed at -1.
        if (!doc_ || page_ < 1)
            return;
        QPainter p(viewport());
        const double s = scale();
        const QSizeF size = pagePixels() * s;
        double x = kGap - horizontalScrollBar()->value();
        // A page narrower than the viewport is centred; vertically it keeps to the top border.
        if (size.width() + 2 * kGap < viewport()->width())
            x = (viewport()->width() - size.width()) / 2;
        const double y = kGap - verticalScrollBar()->value();
        const QRectF paper(x, y, size.width(), size.height());
        p.fillRect(paper.translated(3, 3), QColor(80, 80, 80));
        p.fillRect(paper, Qt::white);
        p.translate(x, y);
        // Set after the translation, since the clip is given relative to the paper's corner.
        p.setClipRect(QRectF(QPointF(0, 0), size));
        paintPage(p, doc_->pages[size_t(page_ - 1)], s, viewport()->logicalDpiY());
    });
}

void ReportViewer::scrollVertically(int increments) {
    QScrollBar* b = verticalScrollBar();
    // Negative increments scroll up, and setValue keeps the result within the range.
    b->setValue(b->value() + increments * b->singleStep());
}

void ReportViewer::scrollHorizontally(int increments) {
    QScrollBar* b = horizontalScrollBar();
    b->setValue(b->value() + increments * b->singleStep());
}

void ReportViewer::scrollToTop() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool ReportViewer::atTop() const {
    // When the whole page fits, the range is 0 to 0 and both atTop() and atBottom() are true.
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::print() {
    ensureGenerated();
    if (!doc_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout(doc_->page));
    // Offers the whole document as the initial range; the range to print is read back only after
    // the dialog.
    printer.setFromTo(1, doc_->pageCount());
    if (!execPrintDialog(printer, this))
        return;
    setStatus(tr("Imprimindo..."));
    printDocument(*doc_, printer, printer.fromPage(), printer.toPage());
    // Puts the page position back in place of the printing message.
    setStatus(tr("Página %1 de %2").arg(page_).arg(doc_->pageCount()));
}

void ReportViewer::setStatus(const QString& s) {
    emit statusChanged(s);
}

} // namespace compras::report
