#pragma once
// The report viewer of the preview window: one page at a time, zoomed, with scroll bars. It
// generates the report's pages when asked (or when first painted) and keeps the Document.

#include "document.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <memory>

namespace compras::report {

enum class ZoomMode { PageWidth, WholePage, Percentage };

class ReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    void setReport(Report* report);
    Report* report() const { return report_; }
    // Lays the report out again and shows its first page.
    void generate();
    const Document* document() const { return doc_.get(); }

    int currentPage() const { return page_; } // 1-based; 0 before generation
    int pageCount() const { return doc_ ? doc_->pageCount() : 0; }
    // Pages out of range go to the nearest page.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomMode zoomMode() const { return zoomMode_; }
    int zoomPercent() const { return percent_; }
    void setZoomMode(ZoomMode mode);
    void setZoomPercent(int percent);
    // Device pixels per report unit at the present zoom.
    double scale() const;

    // Scrolling by the scroll bars' increments.
    void scrollVertically(int increments);
    void scrollHorizontally(int increments);
    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    // Prints the generated pages after the print dialog.
    void print();

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ensureGenerated();
    void updateScrollBars();
    QSizeF pagePixels() const;
    void setStatus(const QString& s);

    QPointer<Report> report_;
    std::unique_ptr<Document> doc_;
    int page_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percent_ = 100;
};

} // namespace compras::report
