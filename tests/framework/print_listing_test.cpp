// Listings built from a grid over a real table: which columns they take, how they align them,
// the landscape turn and the columns left out, and what the PDF and spreadsheet devices write.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "framework/report/devices.h"
#include "framework/report/document.h"
#include "framework/report/render.h"
#include "framework/report/spreadsheet.h"
#include "framework/report/viewer.h"
#include "module/routines.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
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
    void SetUp() override {
        DbTest::SetUp();
        print_testing::createItems([this](const QString& sql) { execSql(sql); }, 120);
        q.setSql({"select codigo, descricao, grupo, valor, data_cadastro, observacao",
                  "  from item_listagem order by codigo"});
        ds.setDataSet(&q);
        grid.setDataSource(&ds);
    }
    static GridColumn column(const char* field, const char* caption, int width) {
        GridColumn c;
        c.fieldName = QString::fromUtf8(field);
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        return c;
    }
    void narrowColumns() {
        GridColumn valor = column("valor", "Valor", 100);
        valor.displayFormat = ",0.00";
        grid.setColumns({column("codigo", "Código", 60), column("descricao", "Descrição", 250),
                         valor, column("data_cadastro", "Cadastro", 90)});
        q.open();
    }
    const report::Element* headerLabel(report::Report& r, const QString& field) {
        return r.band(report::BandType::ColumnHeader)->element("QRLabel_" + field);
    }
    const report::Element* detailText(report::Report& r, const QString& field) {
        return r.band(report::BandType::Detail)->element("QRDBText_" + field);
    }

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
    EXPECT_DOUBLE_EQ(desc->left(), 60);
    EXPECT_DOUBLE_EQ(desc->width(), 250);
    EXPECT_TRUE(desc->font.bold());
    EXPECT_DOUBLE_EQ(detailText(listing, "valor")->left(), 310);

    const report::Document doc = listing.generate();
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
    EXPECT_EQ(doc.findAll("QRDBText_codigo").size(), 120u);
    EXPECT_EQ(doc.findAll("QRDBText_codigo").back()->text, "120");
    // The layout leaves the grid's current record where it was.
    EXPECT_EQ(q.recNo(), 1);
}

TEST_F(ListingTest, WideColumnsTurnThePageOnceAndColumnsThatStillDoNotFitAreLeftOut) {
    grid.setColumns({column("codigo", "Código", 60), column("descricao", "Descrição", 300),
                     column("valor", "Valor", 200), column("data_cadastro", "Cadastro", 250),
                     column("observacao", "Observação", 400), column("grupo", "Grupo", 50)});
    q.open();
    TF_Listagem listing;
    const double issuedAt = listing.QRSysData1->left();
    const QStringList leftOut = listing.CriaRelatorio(&grid);
    EXPECT_EQ(leftOut, QStringList{"observacao"});
    EXPECT_EQ(listing.page.orientation, report::Orientation::Landscape);
    // The four controls of the footer's right-hand side move once, by 328.
    EXPECT_DOUBLE_EQ(listing.QRSysData1->left(), issuedAt + 328);
    EXPECT_DOUBLE_EQ(listing.QRSysData2->right(), 714 + 328);
    EXPECT_LE(listing.QRSysData2->right(), listing.page.bandWidth());
    EXPECT_EQ(headerLabel(listing, "observacao"), nullptr);
    EXPECT_EQ(detailText(listing, "observacao"), nullptr);
    // The narrow column after the left-out one takes the next free place.
    ASSERT_NE(detailText(listing, "grupo"), nullptr);
    EXPECT_DOUBLE_EQ(detailText(listing, "grupo")->left(), 810);

    const report::Document doc = listing.generate();
    EXPECT_GT(doc.page.pageSize().width(), doc.page.pageSize().height());
    EXPECT_TRUE(doc.texts(0).contains("Grupo"));
    EXPECT_FALSE(doc.texts(0).contains("Observação"));
}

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
    bool variant5;
    GridKind kind;
    bool hiddenListed; // the hidden "grupo" column is in the listing
    Qt::Alignment descricaoTitle, descricaoData, valorData, dataData;
};

class ListingAlignment : public ListingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(ListingAlignment, TakesTheKindsColumnsAndAlignments) {
    const AlignCase& c = GetParam();
    GridColumn desc = column("descricao", "Descrição", 150);
    desc.titleAlignment = Qt::AlignHCenter;
    desc.alignment = Qt::AlignHCenter;
    GridColumn grupo = column("grupo", "Grupo", 40);
    grupo.visible = false;
    grid.setColumns({column("codigo", "Código", 50), desc, grupo, column("valor", "Valor", 90),
                     column("data_cadastro", "Cadastro", 80)});
    q.open();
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
    auto h = [](const report::Element* e) { return e->alignment & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(h(headerLabel(*r, "descricao")), c.descricaoTitle);
    EXPECT_EQ(h(detailText(*r, "descricao")), c.descricaoData);
    EXPECT_EQ(h(detailText(*r, "valor")), c.valorData);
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
    report::setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    int pages = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        if (!preview || !preview->Executed)
            return;
        poll.stop();
        pages = preview->ppViewer1->pageCount();
        testing_support::screenshot(preview, "listing_preview");
        preview->B_Imprime->click();
        preview->B_Sair->click();
    });
    poll.start();
    TF_Listagem5::Mostra(&grid, GridKind::Plain, "Listagem Itens");
    report::setPrintDialogHandler(nullptr);
    EXPECT_GT(pages, 1);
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
    EXPECT_TRUE(sheet.contains("<v>120060</v>"));
    EXPECT_TRUE(sheet.contains("<v>1000.5</v>"));
    EXPECT_TRUE(sheet.contains("<v>45353</v>")); // 02/03/2024 as a date, not text
    EXPECT_FALSE(strings.contains("02/03/2024"));
}

TEST_F(ListingTest, SpreadsheetToAnUnwritablePlaceFails) {
    narrowColumns();
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    EXPECT_THROW(report::writeSpreadsheet(listing.generate(), "/nonexistent/dir/x.xlsx"),
                 compras::Erro);
    EXPECT_THROW(report::writePdf(listing.generate(), "/nonexistent/dir/x.pdf"), compras::Erro);
}

TEST_F(ListingTest, AFewThousandRowsLayOutQuickly) {
    execSql("INSERT INTO item_listagem SELECT g, 'Item ' || g, 'C', g, date '2024-01-01', NULL "
            "FROM generate_series(121, 5000) g");
    narrowColumns();
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);
    QElapsedTimer t;
    t.start();
    const report::Document doc = listing.generate();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(doc.findAll("QRDBText_codigo").size(), 5000u);
    EXPECT_GT(doc.pageCount(), 50);
    EXPECT_LT(ms, 3000) << "layout of 5000 rows took " << ms << " ms";
}

} // namespace
