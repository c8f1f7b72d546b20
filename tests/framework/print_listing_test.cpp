// Listings built from a grid over a real table: which columns they take, how they align them,
// how they fit the page, and what the PDF and spreadsheet devices write.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "framework/report/devices.h"
#include "framework/report/document.h"
#include "framework/report/measure.h"
#include "framework/report/render.h"
#include "framework/report/spreadsheet.h"
#include "framework/report/viewer.h"
#include "module/routines.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace compras;
using compras::data::GridColumn;
using compras::report::GridKind;
using testing_support::DbTest;

namespace {

class ListingTest : public DbTest {
protected:
    // Listings are tried on a table of their own, which only an administrator creates.
    ListingTest() { user = QStringLiteral("postgres"); }
    // Creates the table with 120 rows and ties query, source and grid together, but leaves the
    // query closed. Tests set their columns, and some their own SQL, before opening it.
    void SetUp() override {
        DbTest::SetUp();
        print_testing::createItems([this](const QString& sql) { execSql(sql); }, 120);
        q.setSql({"select codigo, descricao, grupo, valor, data_cadastro, observacao",
                  "  from item_listagem order by codigo"});
        ds.setDataSet(&q);
        grid.setDataSource(&ds);
    }
    // Builds a column from UTF-8 literals. The width is in the grid's units, which the listing
    // takes over unchanged when the columns fit the page.
    static GridColumn column(const char* field, const char* caption, int width) {
        GridColumn c;
        c.fieldName = QString::fromUtf8(field);
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        return c;
    }
    // Four columns with a total width of 500, which fit a portrait page. It opens the query as
    // well, so rows that a test wants listed must be inserted before the call.
    void narrowColumns() {
        GridColumn valor = column("valor", "Valor", 100);
        valor.displayFormat = ",0.00";
        grid.setColumns({column("codigo", "Código", 60), column("descricao", "Descrição", 250),
                         valor, column("data_cadastro", "Cadastro", 90)});
        q.open();
    }
    // Finds a column's title by the name the listing gives it, "QRLabel_" plus the field. The
    // result is null when the listing left the column out, which the alignment test relies on. The
    // element belongs to the report and must not outlive it.
    const report::Element* headerLabel(report::Report& r, const QString& field) {
        return r.band(report::BandType::ColumnHeader)->element("QRLabel_" + field);
    }
    const report::Element* detailText(report::Report& r, const QString& field) {
        return r.band(report::BandType::Detail)->element("QRDBText_" + field);
    }

    // Declared in the order of dependence. Members are destroyed in reverse, so the grid goes
    // before its source and the source before the query.
    data::Query q{nullptr, "Q_Maintable"};
    data::DataSource ds{nullptr, "DS_Maintable"};
    data::DBGrid grid;
};

TEST_F(ListingTest, ColumnsSideBySideWithTheGridsWidthsAndFormats) {
    narrowColumns();
    TF_Listagem listing;
    EXPECT_TRUE(listing.CriaRelatorio(&grid).isEmpty());
    listing.QRLabel1->text = "Listagem Itens";
    EXPECT_EQ(listing.page.orientation, report::Orientation::Portrait);
    const report::Element* desc = headerLabel(listing, "descricao");
    ASSERT_NE(desc, nullptr);
    // Columns start where the previous one ends: codigo takes 0 to 60, descricao starts at 60, and
    // valor starts at 60 + 250 = 310.
    EXPECT_DOUBLE_EQ(desc->left(), 60);
    EXPECT_DOUBLE_EQ(desc->width(), 250);
    EXPECT_TRUE(desc->font.bold());
    EXPECT_DOUBLE_EQ(detailText(listing, "valor")->left(), 310);

    const report::Document doc = listing.generate();
    // Several pages are needed for the checks on the last page to mean anything.
    ASSERT_GT(doc.pageCount(), 1);
    const QStringList first = doc.texts(0);
    EXPECT_TRUE(first.contains("Listagem Itens"));
    EXPECT_TRUE(first.contains("Descrição"));
    EXPECT_TRUE(first.contains("1.000,50")) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains("02/03/2024"));
    // Every page has the column titles and its number; rows continue where the last page ended.
    const report::Item* lastTitle = doc.find(doc.pageCount() - 1, "QRLabel_descricao");
    ASSERT_NE(lastTitle, nullptr);
    EXPECT_EQ(doc.find(doc.pageCount() - 1, "QRSysData2")->text, QString::number(doc.pageCount()));
    // One value per record over all the pages, so no row is lost or repeated at a page break.
    EXPECT_EQ(doc.findAll("QRDBText_codigo").size(), 120u);
    EXPECT_EQ(doc.findAll("QRDBText_codigo").back()->text, "120");
    // The layout leaves the grid's current record where it was.
    EXPECT_EQ(q.recNo(), 1);
}

// --- fitting the page: turn, then smaller type, then further lines; nothing left out ----------

struct FitCase {
    const char* name;
    std::vector<int> widths; // of the six columns, in order
    // The three flags are the steps of the fitting. In the cases below each step is added to those
    // before it, from none of them to all three.
    bool landscape;
    bool smallerType;
    bool wraps;
};

class ListingFit : public ListingTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ListingFit, ColumnsFitThePageAndNoneIsLeftOut) {
    const FitCase& c = GetParam();
    // In the order of the columns and widths, which is not the query's order: grupo comes last
    // here and third in the SQL.
    const char* const fields[] = {"codigo",        "descricao",  "valor",
                                  "data_cadastro", "observacao", "grupo"};
    const char* const captions[] = {"Código",   "Descrição",  "Valor",
                                    "Cadastro", "Observação", "Grupo"};
    QList<GridColumn> columns;
    for (size_t i = 0; i < std::size(fields); ++i)
        columns << column(fields[i], captions[i], c.widths[i]);
    grid.setColumns(columns);
    q.open();
    TF_Listagem listing;
    // Taken before CriaRelatorio, which may turn the page and move these controls. Without the
    // earlier positions the shift could not be measured.
    const double issuedAt = listing.QRSysData1->left();
    const double pageNumberRight = listing.QRSysData2->right();
    EXPECT_TRUE(listing.CriaRelatorio(&grid).isEmpty());
    EXPECT_EQ(listing.page.orientation == report::Orientation::Landscape, c.landscape);
    // The footer's right-hand controls move once, by 328, with the turn.
    EXPECT_DOUBLE_EQ(listing.QRSysData1->left(), issuedAt + (c.landscape ? 328 : 0));
    EXPECT_DOUBLE_EQ(listing.QRSysData2->right(), pageNumberRight + (c.landscape ? 328 : 0));
    EXPECT_LE(listing.QRSysData2->right(), listing.page.bandWidth());

    // The application's default size is the measure for type that was not reduced.
    const double base = QFont().pointSizeF();
    // Tops grow downwards, so this ends up as the top of the lowest line of columns. It stays 0
    // when all the columns share the first line.
    double lowest = 0;
    for (const char* f : fields) {
        const report::Element* title = headerLabel(listing, f);
        const report::Element* value = detailText(listing, f);
        ASSERT_NE(title, nullptr) << f;
        ASSERT_NE(value, nullptr) << f;
        EXPECT_LE(value->right(), listing.page.bandWidth() + 0.01) << f;
        // Type shrinks no further than this minimum. Columns that still do not fit then go to
        // further lines.
        EXPECT_GE(value->font.pointSizeF(), report::kMinimumListingPoints - 0.01) << f;
        // Title and value share the same rectangle in their bands, so a column moved to a further
        // line keeps its title in the matching place.
        EXPECT_EQ(value->rect, title->rect) << f;
        // A title is never clipped.
        EXPECT_GE(title->width(), report::textWidth(title->font, title->currentText())) << f;
        lowest = std::max(lowest, value->top());
    }
    const double type = detailText(listing, "codigo")->font.pointSizeF();
    EXPECT_EQ(type < base - 0.01, c.smallerType) << type;
    EXPECT_EQ(lowest > 0, c.wraps);
    // The detail band has to grow with the added lines, otherwise the lowest values would fall
    // outside it.
    EXPECT_GE(listing.DetailBand1->height, lowest + 1);

    const report::Document doc = listing.generate();
    // The turn must also reach the generated document and not just the report's settings.
    EXPECT_EQ(doc.page.pageSize().width() > doc.page.pageSize().height(), c.landscape);
    for (const char* caption : captions)
        EXPECT_TRUE(doc.texts(0).contains(QString::fromUtf8(caption))) << caption;
}

// The widths add up to 650, 920, 1260 and 2400. The first fits upright, the second needs the
// turned page, the third needs smaller type as well, and the last is too wide even at the smallest
// type allowed. A change to the page margins or to the minimum type may move a case to another
// step.
INSTANTIATE_TEST_SUITE_P(
    Widths, ListingFit,
    ::testing::Values(FitCase{"Portrait", {50, 200, 100, 90, 150, 60}, false, false, false},
                      FitCase{"Landscape", {60, 300, 100, 150, 250, 60}, true, false, false},
                      FitCase{"SmallerType", {60, 300, 200, 250, 400, 50}, true, true, false},
                      FitCase{"FurtherLines", {100, 600, 300, 300, 900, 200}, true, true, true}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

TEST_F(ListingTest, PdfKeepsTheBeginningOfTextsTheTitlesTheMarksAndTheWholeTime) {
    // Three records chosen for their texts and marks: "Item 7" is short, the other two are longer,
    // and codigo % 2 gives 1, 0 and 1, hence two checked boxes and one empty.
    q.setSql({"select codigo, descricao, valor, codigo % 2 par from item_listagem where codigo "
              "in (7, 100, 101) order by codigo"});
    GridColumn par = column("par", "Par", 40);
    par.checkBox = true;
    // A description far narrower than its texts, right-aligned as a view's texts are, and a
    // title wider than its column.
    grid.setColumns({column("codigo", "Código", 50), column("descricao", "D", 44),
                     column("valor", "Redespacho", 20), par});
    q.open();
    TF_Listagem5 listing;
    // A table view right-aligns its texts. Cutting such a text at the left edge would keep its
    // end, which is the case the checks below rule out.
    listing.CriaRelatorio(&grid, GridKind::TableView);
    QTemporaryDir dir;
    listing.deviceType = report::Device::PDF;
    // Without the dialog, print() writes straight to textFileName and the test does not wait for a
    // user.
    listing.showPrintDialog = false;
    listing.textFileName = dir.filePath("listagem.pdf");
    listing.print();
    const QString text = print_testing::pdfText(listing.textFileName);
    EXPECT_TRUE(text.contains("Item 7")) << text.toStdString();
    // The long descriptions show their beginning and that they go on, never their end only.
    EXPECT_FALSE(text.contains("Item 100"));
    // Matches what a text cut on the left would leave, such as "tem 100" or "m 101", at the start
    // of a word.
    EXPECT_FALSE(text.contains(QRegularExpression("(^|\\s)(tem|em|m) 10[01]")));
    // The start of the text followed by an ellipsis, with however many letters fit in between.
    EXPECT_TRUE(text.contains(QRegularExpression("It\\S*…"))) << text.toStdString();
    // Whole although its column is 20 wide, so the title widens the column.
    EXPECT_TRUE(text.contains("Redespacho"));
    // Check boxes print as marks.
    EXPECT_EQ(text.count(QString::fromUtf8("☑")), 2);
    EXPECT_EQ(text.count(QString::fromUtf8("☐")), 1);
    // The footer's date and time whole.
    EXPECT_TRUE(
        text.contains(QRegularExpression("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d(\\s|$)")))
        << text.toStdString();
}

// A stored value shown in other words (a word kept in one language, read in another) shows so on
// every row of the grid, not only the current one, and prints so; the stored value stays.
TEST_F(ListingTest, ValueTextShowsOnEveryRowAndPrints) {
    q.setSql({"select codigo, grupo from item_listagem where codigo in (1, 2, 119, 120) order by "
              "codigo"});
    // Set before the query opens. The function changes the shown text only: the stored "A" reads
    // "Grupo a".
    q.addField("grupo")->onValueText = [](const QVariant& v) {
        return "Grupo " + v.toString().toLower();
    };
    grid.setColumns({column("codigo", "Código", 50), column("grupo", "Grupo", 100)});
    q.open();
    const data::DatasetModel* m = grid.datasetModel();
    QStringList grade;
    // Reads through the model and not through the current record, because the rows that are not
    // current are the ones in question. Column 1 is grupo.
    for (int r = 0; r < m->rowCount(); ++r)
        grade << m->index(r, 1).data().toString();
    EXPECT_EQ(grade, (QStringList{"Grupo a", "Grupo a", "Grupo b", "Grupo b"}));
    // The field still answers with the stored value, so code that compares or saves it is not
    // affected by the shown words.
    EXPECT_EQ(q.fieldByName("grupo")->asString(), "A");

    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    const report::Document doc = listing.generate();
    QStringList impressos;
    for (const report::Item* i : doc.findAll("QRDBText_grupo"))
        impressos << i->text;
    EXPECT_EQ(impressos, grade);
}

// A missing dataset is not an error: no message comes back, no detail elements are created, and
// one page with the footer is still produced.
TEST_F(ListingTest, AGridWithoutDatasetGivesAnEmptyListing) {
    data::DBGrid bare;
    TF_Listagem5 listing;
    EXPECT_TRUE(listing.CriaRelatorio(&bare, GridKind::TableView).isEmpty());
    EXPECT_TRUE(listing.DetailBand1->elements().empty());
    const report::Document doc = listing.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.texts(0).contains("Emissão:"));
}

// --- which columns and how aligned, per kind of listing --------------------------------------

struct AlignCase {
    const char* name;
    // Chooses between the two listing classes. The kind is passed to TF_Listagem5 alone, so its
    // value has no effect in the first case.
    bool variant5;
    GridKind kind;
    bool hiddenListed; // the hidden "grupo" column is in the listing
    // Horizontal parts only. The title of valor has no field of its own because the test derives
    // it from variant5.
    Qt::Alignment descricaoTitle, descricaoData, valorData, dataData;
};

class ListingAlignment : public ListingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(ListingAlignment, TakesTheKindsColumnsAndAlignments) {
    const AlignCase& c = GetParam();
    GridColumn desc = column("descricao", "Descrição", 150);
    // Centred, which none of the kinds would choose by itself. A listing that keeps the grid's
    // alignment is thus told apart from one that sets left or right.
    desc.titleAlignment = Qt::AlignHCenter;
    desc.alignment = Qt::AlignHCenter;
    GridColumn grupo = column("grupo", "Grupo", 40);
    grupo.visible = false;
    grid.setColumns({column("codigo", "Código", 50), desc, grupo, column("valor", "Valor", 90),
                     column("data_cadastro", "Cadastro", 80)});
    q.open();
    // Held as the common base so that the checks are written once. CriaRelatorio differs between
    // the two classes, so it is called before the pointer is moved here.
    std::unique_ptr<report::Report> r;
    if (c.variant5) {
        auto l = std::make_unique<TF_Listagem5>();
        l->CriaRelatorio(&grid, c.kind);
        r = std::move(l);
    } else {
        auto l = std::make_unique<TF_Listagem>();
        l->CriaRelatorio(&grid);
        r = std::move(l);
    }
    EXPECT_EQ(headerLabel(*r, "grupo") != nullptr, c.hiddenListed);
    // Drops the vertical flags, which share the same value and would make the comparison fail.
    auto h = [](const report::Element* e) { return e->alignment & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(h(headerLabel(*r, "descricao")), c.descricaoTitle);
    EXPECT_EQ(h(detailText(*r, "descricao")), c.descricaoData);
    EXPECT_EQ(h(detailText(*r, "valor")), c.valorData);
    // TF_Listagem5 puts the title over the numbers on the right, while the first listing leaves it
    // on the left.
    EXPECT_EQ(h(headerLabel(*r, "valor")), c.variant5 ? c.valorData : Qt::AlignLeft);
    EXPECT_EQ(h(detailText(*r, "data_cadastro")), c.dataData);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ListingAlignment,
    ::testing::Values(
        // The first listing keeps the grid's own alignments and its visible columns.
        AlignCase{"Listagem", false, GridKind::Plain, false, Qt::AlignHCenter, Qt::AlignHCenter,
                  Qt::AlignRight, Qt::AlignLeft},
        // The second right-aligns numbers, takes every column of a plain grid and a table view
        // and only the visible ones of a banded view; the views right-align texts and dates.
        AlignCase{"Listagem5Plain", true, GridKind::Plain, true, Qt::AlignLeft, Qt::AlignLeft,
                  Qt::AlignRight, Qt::AlignLeft},
        AlignCase{"Listagem5TableView", true, GridKind::TableView, true, Qt::AlignRight,
                  Qt::AlignRight, Qt::AlignRight, Qt::AlignRight},
        AlignCase{"Listagem5BandedView", true, GridKind::BandedView, false, Qt::AlignRight,
                  Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}),
    [](const ::testing::TestParamInfo<AlignCase>& i) { return std::string(i.param.name); });

// --- devices ----------------------------------------------------------------------------------

TEST_F(ListingTest, AListScreensListingIsPreviewedAndPrintedFromThePreview) {
    narrowColumns();
    QTemporaryDir dir;
    const QString out = dir.filePath("listagem_impressa.pdf");
    // Stands in for the print dialog: it sends the printer to a PDF file and returns true, as a
    // user accepting would.
    report::setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    int pages = 0;
    // Mostra() blocks while the preview is open, so a timer that runs inside its event loop does
    // the user's part. It must be started before the call.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        // The preview can be the active window before its pages are ready, so the timer keeps
        // trying until Executed is set.
        if (!preview || !preview->Executed)
            return;
        // Stopped before anything else, since a later tick during the print would click a second
        // time.
        poll.stop();
        pages = preview->ppViewer1->pageCount();
        testing_support::screenshot(preview, "listing_preview");
        preview->B_Imprime->click();
        preview->B_Sair->click();
    });
    poll.start();
    TF_Listagem5::Mostra(&grid, GridKind::Plain, "Listagem Itens");
    // The handler refers to local variables of this test and must not stay installed after it.
    report::setPrintDialogHandler(nullptr);
    EXPECT_GT(pages, 1);
    // What is printed from the preview has as many pages as were shown in it.
    EXPECT_EQ(print_testing::pdfPages(out), pages);
    const QString text = print_testing::pdfText(out);
    EXPECT_TRUE(text.contains("Listagem Itens"));
    EXPECT_TRUE(text.contains("Item 120"));
    EXPECT_TRUE(text.contains("120.060,00"));
}

TEST_F(ListingTest, PdfFileHoldsTheListingsText) {
    narrowColumns();
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1->text = "Listagem Itens";
    QTemporaryDir dir;
    listing.deviceType = report::Device::PDF;
    listing.showPrintDialog = false;
    listing.textFileName = dir.filePath("listagem.pdf");
    listing.print();
    // Laid out again after printing, to compare the page count of the file with that of the
    // document.
    const report::Document doc = listing.generate();
    EXPECT_EQ(print_testing::pdfPages(listing.textFileName), doc.pageCount());
    const QString text = print_testing::pdfText(listing.textFileName);
    for (const char* expected :
         {"Listagem Itens", "Código", "Descrição", "Item 1", "1.000,50", "120.060,00",
          "KORVA - Sistemas Corporativos", "Emissão:", "Página:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(ListingTest, SpreadsheetHasOneRowPerRecordUnderTheTitlesWithTypedNumbers) {
    narrowColumns();
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1->text = "Listagem Itens";
    QTemporaryDir dir;
    const QString path = dir.filePath("listagem.xlsx");
    report::writeSpreadsheet(listing.generate(), path);
    // An xlsx file is a zip archive: texts are gathered in one entry, while the sheet holds the
    // rows and the numbers.
    const QString strings = print_testing::zipEntry(path, "xl/sharedStrings.xml");
    const QString sheet = print_testing::zipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(strings.contains("Listagem Itens"));
    EXPECT_TRUE(strings.contains("Descrição"));
    EXPECT_TRUE(strings.contains("Item 120"));
    // Column titles once, not once per page; no page footers.
    EXPECT_EQ(strings.count("Descrição"), 1);
    EXPECT_FALSE(strings.contains("Emissão:"));
    // Header, titles, 120 records.
    EXPECT_EQ(sheet.count("<row "), 122);
    // Numbers are stored without the display format: 120.060,00 on paper is 120060 here, and
    // 1.000,50 is 1000.5, so the sheet can calculate with them.
    EXPECT_TRUE(sheet.contains("<v>120060</v>"));
    EXPECT_TRUE(sheet.contains("<v>1000.5</v>"));
    // Spreadsheets count dates in days: 1 January 2024 is 45292, and 2 March is 61 days later,
    // 45353.
    EXPECT_TRUE(sheet.contains("<v>45353</v>")); // 02/03/2024 as a date, not text
    EXPECT_FALSE(strings.contains("02/03/2024"));
}

// The folder does not exist, so neither writer can create its file. Both must report this with the
// program's own exception and not return as if the file were there.
TEST_F(ListingTest, SpreadsheetToAnUnwritablePlaceFails) {
    narrowColumns();
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    EXPECT_THROW(report::writeSpreadsheet(listing.generate(), "/nonexistent/dir/x.xlsx"),
                 compras::Erro);
    EXPECT_THROW(report::writePdf(listing.generate(), "/nonexistent/dir/x.pdf"), compras::Erro);
}

TEST_F(ListingTest, AFewThousandRowsLayOutQuickly) {
    // Adds 4880 rows to the 120 already there, which makes 5000, and does so before
    // narrowColumns() opens the query.
    execSql("INSERT INTO item_listagem SELECT g, 'Item ' || g, 'C', g, date '2024-01-01', NULL "
            "FROM generate_series(121, 5000) g");
    narrowColumns();
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    QElapsedTimer t;
    // Started after the columns are built, so the limit covers the reading of the rows and their
    // layout. It is elapsed time, so a heavily loaded machine counts against it.
    t.start();
    const report::Document doc = listing.generate();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(doc.findAll("QRDBText_codigo").size(), 5000u);
    EXPECT_GT(doc.pageCount(), 50);
    EXPECT_LT(ms, 3000) << "layout of 5000 rows took " << ms << " ms";
}

} // namespace
