// The preview window: pages generated when it shows, paging buttons, the page-number edit and
// its keys, the zoom entries, the status line, printing through the print dialog, and Execute.

#include "framework/U_Preview.h"
#include "framework/report/devices.h"
#include "framework/report/document.h"
#include "framework/report/report.h"
#include "framework/report/viewer.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace compras;
using namespace compras::report;

namespace {

// A report of `pages` pages without data: one tall band per page.
std::unique_ptr<Report> pagesReport(int pages) {
    // The report is built in code with its bands filled by hand, and no data source is attached.
    // The caller receives ownership, while viewers are given a bare pointer, so the report must
    // outlive them.
    auto r = std::make_unique<Report>();
    r->band(BandType::PageHeader)->addLabel("lblCabecalho", "Relatório de teste", {0, 0, 400, 20});
    SysData* n = r->band(BandType::PageFooter)
                     ->addSysData("pagina", SysDataKind::PageNumber, {0, 0, 60, 15});
    // The number is printed behind this prefix, so the second page carries "Página 2". Later tests
    // look for that text in the generated document and in the printed PDF.
    n->prefix = "Página ";
    Memo* m = r->band(BandType::Detail)->addMemo("memTexto", {0, 0, 500, 15});
    // One memo holds sixty numbered lines per requested page, so its text has to run over several
    // pages; pages = 5 gives "linha 1" to "linha 300". The real page count depends on the layout,
    // which is why tests read pageCount() or use a lower bound rather than expect the argument
    // back.
    QStringList lines;
    for (int i = 1; i <= 60 * pages; ++i)
        lines << QStringLiteral("linha %1").arg(i);
    m->text = lines.join('\n');
    return r;
}

// Runs several rounds because handling one event can post others, such as a resize that leads to a
// new layout, and the assertions need the final geometry.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Delivers a key press straight to the widget, so no focus or active window is needed. It bypasses
// Qt's shortcut handling, so menu shortcuts have to be tested with QTest::keyClick instead.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
}

// Gives each test a visible preview of a fresh report. The order of the members matters: preview
// is declared after report and is therefore destroyed first, so the viewer does not outlive the
// report it points to.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        report = pagesReport(5);
        // The report must be set before show(), because showing the window is what generates the
        // pages.
        preview.ppViewer1->setReport(report.get());
        // A fixed size keeps the scroll ranges and the fitted zooms comparable between runs.
        preview.resize(800, 600);
        preview.show();
        settle();
    }
    ReportViewer* viewer() { return preview.ppViewer1; }
    std::unique_ptr<Report> report;
    TF_Preview preview;
};

TEST_F(PreviewTest, ShowingGeneratesThePagesAtPageWidth) {
    EXPECT_TRUE(preview.Executed);
    ASSERT_NE(viewer()->document(), nullptr);
    const int pages = viewer()->pageCount();
    EXPECT_GE(pages, 3);
    EXPECT_EQ(viewer()->currentPage(), 1);
    EXPECT_EQ(preview.NumEdit1->text(), "1");
    EXPECT_EQ(preview.AdrockComboBox1->currentText(), "Largura da Página");
    EXPECT_EQ(viewer()->zoomMode(), ZoomMode::PageWidth);
    EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de %1").arg(pages));
    EXPECT_EQ(preview.windowTitle(), "Visualização");
    testing_support::screenshot(&preview, "preview");
}

TEST_F(PreviewTest, PagingButtonsAndTheTypedPage) {
    const int pages = viewer()->pageCount();
    preview.SpeedButton6->click();
    EXPECT_EQ(viewer()->currentPage(), pages);
    EXPECT_EQ(preview.NumEdit1->text(), QString::number(pages));
    // A single arg() replaces both %1 marks, so on the last page the two numbers are the same.
    EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página %1 de %1").arg(pages));
    preview.SpeedButton4->click();
    EXPECT_EQ(viewer()->currentPage(), pages - 1);
    preview.SpeedButton3->click();
    EXPECT_EQ(viewer()->currentPage(), 1);
    preview.SpeedButton5->click();
    EXPECT_EQ(viewer()->currentPage(), 2);
    // A typed page is taken with Enter; one beyond the last goes to the last.
    preview.NumEdit1->setText("3");
    // Return is the main keyboard's key and Enter the keypad's; the two typed pages use one each
    // so that both are covered.
    press(preview.NumEdit1, Qt::Key_Return);
    EXPECT_EQ(viewer()->currentPage(), 3);
    preview.NumEdit1->setText("999");
    press(preview.NumEdit1, Qt::Key_Enter);
    EXPECT_EQ(viewer()->currentPage(), pages);
    // The edit is rewritten with the page really reached, so the typed 999 does not stay in it.
    EXPECT_EQ(preview.NumEdit1->text(), QString::number(pages));
    // What the page shows is that page.
    const Document* doc = viewer()->document();
    // find() counts pages from zero while the printed number starts at one, so index pages - 1
    // must show the number pages.
    EXPECT_EQ(doc->find(pages - 1, "pagina")->text, QStringLiteral("Página %1").arg(pages));
}

TEST_F(PreviewTest, KeysOfThePageNumberEdit) {
    // At 150% the page is taller than the viewport, which gives the vertical bar a range. Without
    // one, the scrolling keys below would have nothing to move.
    preview.AdrockComboBox1->setCurrentText("150%");
    settle();
    ASSERT_GT(viewer()->verticalScrollBar()->maximum(), 0);
    QLineEdit* edit = preview.NumEdit1;
    const int step = viewer()->verticalScrollBar()->singleStep();

    press(edit, Qt::Key_Down);
    EXPECT_EQ(viewer()->verticalScrollBar()->value(), step);
    press(edit, Qt::Key_PageDown);
    // Page Down moves ten single steps: one step from Key_Down plus ten makes 11, and Key_Up then
    // brings it to 10.
    EXPECT_EQ(viewer()->verticalScrollBar()->value(), 11 * step);
    press(edit, Qt::Key_Up);
    EXPECT_EQ(viewer()->verticalScrollBar()->value(), 10 * step);
    // Right and Left cancel out, so the value ends at 0 whether or not there is room to scroll
    // sideways.
    press(edit, Qt::Key_Right);
    press(edit, Qt::Key_Left);
    EXPECT_EQ(viewer()->horizontalScrollBar()->value(), 0);
    // Page Down at the bottom goes on to the top of the next page.
    press(edit, Qt::Key_End);
    EXPECT_TRUE(viewer()->atBottom());
    EXPECT_EQ(viewer()->currentPage(), 1);
    press(edit, Qt::Key_PageDown);
    EXPECT_EQ(viewer()->currentPage(), 2);
    EXPECT_TRUE(viewer()->atTop());
    // Page Up at the top goes back to the bottom of the previous page.
    press(edit, Qt::Key_PageUp);
    EXPECT_EQ(viewer()->currentPage(), 1);
    EXPECT_TRUE(viewer()->atBottom());
    press(edit, Qt::Key_Home);
    EXPECT_TRUE(viewer()->atTop());
    press(edit, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer()->currentPage(), viewer()->pageCount());
    press(edit, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer()->currentPage(), 1);
    // Page Up on the first page's top stays there.
    press(edit, Qt::Key_PageUp);
    EXPECT_EQ(viewer()->currentPage(), 1);
}

TEST_F(PreviewTest, MenuShortcutsWinOverThePageEditsOwnKeys) {
    // Shortcuts depend on the active window and on focus, so both are requested first, and the
    // test is skipped where the platform does not grant them.
    QApplication::setActiveWindow(&preview);
    preview.NumEdit1->setFocus();
    settle();
    if (!preview.NumEdit1->hasFocus())
        GTEST_SKIP() << "the platform gives the window no focus";
    // Ctrl+Z would be undo inside a line edit; here the shortcut must win and move the focus to
    // the zoom box.
    QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(preview.AdrockComboBox1->hasFocus());
    QTest::keyClick(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(preview.NumEdit1->hasFocus());
    // Returning with Ctrl+G also selects the current number, so typing replaces it.
    EXPECT_EQ(preview.NumEdit1->selectedText(), "1");
    QTest::keyClick(preview.NumEdit1, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, ZoomEntries) {
    QComboBox* zoom = preview.AdrockComboBox1;
    QStringList entries;
    for (int i = 0; i < zoom->count(); ++i)
        entries << zoom->itemText(i);
    EXPECT_EQ(entries, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%",
                                    "25%", "50%", "75%", "100%", "150%"}));
    zoom->setCurrentText("Tamanho Normal");
    // Normal size is the reference scale: 100% must equal it and 50% must be half of it.
    const double normal = viewer()->scale();
    zoom->setCurrentText("100%");
    EXPECT_DOUBLE_EQ(viewer()->scale(), normal);
    zoom->setCurrentText("50%");
    EXPECT_DOUBLE_EQ(viewer()->scale(), normal / 2);
    zoom->setCurrentText("Página Inteira");
    // Page size times scale gives the size on screen, which must fit the viewport in both
    // directions.
    const QSizeF page = viewer()->document()->page.pageSize() * viewer()->scale();
    EXPECT_LE(page.height(), viewer()->viewport()->height());
    EXPECT_LE(page.width(), viewer()->viewport()->width());
    zoom->setCurrentText("Largura da Página");
    // Page width leaves 20 pixels free in total: a viewport 780 wide expects a page about 760
    // wide, with 1 pixel of tolerance.
    EXPECT_NEAR(viewer()->document()->page.pageSize().width() * viewer()->scale(),
                viewer()->viewport()->width() - 20, 1);
}

TEST_F(PreviewTest, PrintingGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString out = dir.filePath("impresso.pdf");
    int asked = 0;
    // The handler takes the place of the print dialog. Returning true accepts the settings it made
    // on the printer, and returning false cancels.
    setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        // The range includes both ends, so pages 2 and 3 give a PDF of two pages.
        printer.setFromTo(2, 3);
        return true;
    });
    preview.B_Imprime->click();
    // The second request, from the menu, is cancelled. It still counts in asked, and the file from
    // the first one must stay as it was.
    setPrintDialogHandler([&](QPrinter&, QWidget*) {
        ++asked;
        return false;
    });
    preview.Imprime1->trigger();
    // The handler captures locals by reference, so it has to be removed before they go out of
    // scope.
    setPrintDialogHandler(nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(print_testing::pdfPages(out), 2);
    const QString text = print_testing::pdfText(out);
    EXPECT_TRUE(text.contains("Página 2"));
    // The line break keeps the search from matching a longer number such as "Página 10".
    EXPECT_FALSE(text.contains("Página 1\n"));
}

TEST(Preview, ExecuteShowsTheReportModallyAndRegeneratesEachShowing) {
    auto report = pagesReport(2);
    int generations = 0;
    report->beforePrint = [&](Report&) { ++generations; };
    TF_Preview preview;
    int seen = 0;
    QTimer poll;
    poll.setInterval(20);
    // Execute() does not return until the window closes, so the checks run from a timer inside its
    // modal loop. Ticks that come before the preview is modal and its pages exist are ignored; a
    // later one triggers Sair1, which lets Execute() return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &preview || !preview.Executed)
            return;
        ++seen;
        EXPECT_GE(preview.ppViewer1->pageCount(), 2);
        preview.Sair1->trigger();
    });
    poll.start();
    preview.Execute(*report);
    // The same window and report are used again with the timer still running; a second count in
    // generations proves that the pages were not reused.
    preview.Execute(*report);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(generations, 2);
}

TEST(ReportDevices, ScreenDeviceOpensThePreview) {
    auto report = pagesReport(1);
    report->deviceType = Device::Screen;
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null while no modal window is open or when it is another kind of window,
        // so the timer keeps waiting until the preview appears.
        if (auto* p = qobject_cast<TF_Preview*>(QApplication::activeModalWidget())) {
            // Comparing the pointers proves that the preview shows this very report.
            shown = p->ppViewer1->report() == report.get();
            p->close();
        }
    });
    poll.start();
    report->print();
    EXPECT_TRUE(shown);
}

} // namespace

namespace {

TEST(PreviewLanguage, TextsFollowTheLanguage) {
    TF_Preview preview;
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/framework_en.qm"));
    QApplication::installTranslator(&english);
    // Qt posts the language change to the top-level windows, so the texts are renewed once events
    // are processed, both here and after the removal.
    QApplication::processEvents();
    EXPECT_EQ(preview.windowTitle(), "Preview");
    EXPECT_EQ(preview.AdrockComboBox1->itemText(0), "Page Width");
    EXPECT_EQ(preview.SpeedButton5->toolTip(), "Next page");
    // Without the translator the texts return to their Portuguese source, and later tests do not
    // run in English.
    QApplication::removeTranslator(&english);
    QApplication::processEvents();
    EXPECT_EQ(preview.windowTitle(), "Visualização");
}

} // namespace
