// The report engine's layout, inspected without pixels: groups with their totals, sub-details,
// memos that grow and run over pages, hooks before a band prints, page numbers and counts, and
// the standard page's logo.

#include "data/field.h"
#include "data/query.h"
#include "framework/U_Relatorio_Default.h"
#include "framework/U_Relatorio_Default5.h"
#include "framework/report/document.h"
#include "framework/report/measure.h"
#include "support/printout.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace compras;
using namespace compras::report;
using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

// The user is chosen in the constructor because it has to be in place before SetUp runs the base's
// own.
class LayoutTest : public DbTest {
protected:
    // Reports are tried on a table of their own, which only an administrator creates.
    LayoutTest() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        print_testing::createItems([this](const QString& sql) { execSql(sql); }, 10);
        // The order by grupo keeps the rows of a group together: codes 1 to 5 come first, then 6
        // to 10.
        items.setSql({"select * from item_listagem order by grupo, codigo"});
    }
    data::Query items{nullptr, "Q_Itens"};
};

TEST_F(LayoutTest, GroupsPrintHeadersFootersAndTheirOwnTotals) {
    Report r;
    r.dataSet = &items;
    Group* g = r.addGroup("Grupo", {"grupo"});
    g->header->addDBText("txtGrupo", &items, "grupo", {0, 0, 100, 15});
    Calc* sum = g->footer->addCalc("totGrupo", &items, "valor", Aggregate::Sum, {0, 0, 100, 15});
    sum->displayFormat = ",0.00";
    // Ties the sum to the group, so it starts again for the second one: 40.020,00 and not the
    // running 55.027,50.
    sum->resetGroup = g;
    g->footer->height = 15;
    Band* detail = r.band(BandType::Detail);
    detail->addDBText("txtCodigo", &items, "codigo", {0, 0, 50, 15});
    Band* summary = r.band(BandType::Summary);
    // This count has no reset group, so it runs over both groups and ends at 10.
    summary->addCalc("totGeral", &items, "codigo", Aggregate::Count, {0, 0, 100, 15});

    const Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    QStringList order;
    for (const BandPrint& b : doc.rows)
        order << b.band;
    // The rows are listed in printing order: a footer comes after the fifth record of its group
    // and before the next header, and the summary closes the report.
    EXPECT_EQ(order.join(' '), "GrupoHeader DetailBand DetailBand DetailBand DetailBand "
                               "DetailBand GrupoFooter GrupoHeader DetailBand DetailBand "
                               "DetailBand DetailBand DetailBand GrupoFooter SummaryBand");
    const auto totals = doc.findAll("totGrupo");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0]->text, "15.007,50"); // 1..5 x 1000,5
    EXPECT_EQ(totals[1]->text, "40.020,00"); // 6..10
    EXPECT_EQ(doc.findAll("totGeral")[0]->text, "10");
    EXPECT_EQ(doc.findAll("txtGrupo")[1]->text, "B");
}

TEST_F(LayoutTest, GroupsOnPagesOfTheirOwnNumberTheirPages) {
    Report r;
    r.dataSet = &items;
    Group* g = r.addGroup("Grupo", {"grupo"});
    g->startNewPage = true;
    // With the numbering restarted, both the number and the count belong to the group: each page
    // reads 1 / 1, where continuous numbering would give 1 / 2 and 2 / 2.
    g->resetPageNumber = true;
    r.band(BandType::Detail)->addDBText("txtCodigo", &items, "codigo", {0, 0, 50, 15});
    Band* footer = r.band(BandType::PageFooter);
    footer->addSysData("pagina", SysDataKind::PageNumberOfCount, {0, 0, 100, 15});
    const Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.find(0, "pagina")->text, "1 / 1");
    EXPECT_EQ(doc.find(1, "pagina")->text, "1 / 1");
    EXPECT_EQ(doc.find(1, "txtCodigo")->text, "6");
}

TEST_F(LayoutTest, SubDetailsFollowEachRecordWithTheirLinkedRows) {
    execSql("CREATE TABLE nota_item (codigo integer, linha integer, texto varchar(20))");
    execSql("INSERT INTO nota_item VALUES (1, 1, 'um-a'), (1, 2, 'um-b'), (3, 1, 'tres-a')");
    items.setSql({"select * from item_listagem where codigo <= 3 order by codigo"});
    data::Query notes(nullptr, "Q_Notas");
    // The parameter takes the code of the current item through the link below, so the notes are
    // selected anew for each record of the main query.
    notes.setSql({"select texto from nota_item where codigo = :codigo::integer order by linha"});
    Report r;
    r.dataSet = &items;
    r.band(BandType::Detail)->addDBText("txtCodigo", &items, "codigo", {0, 0, 50, 15});
    SubDetail* sd = r.addSubDetail("Notas", &notes);
    sd->links.push_back({"codigo", "codigo"});
    sd->detail->addDBText("txtNota", &notes, "texto", {20, 0, 100, 15});
    sd->header->height = 12;
    sd->header->addLabel("lblNotas", "Notas:", {20, 0, 100, 12});
    const Document doc = r.generate();
    // Record 2 has no notes, and its sub-detail header is left out too: 2 is followed directly by
    // 3.
    EXPECT_EQ(doc.texts(0).join(' '), "1 Notas: um-a um-b 2 3 Notas: tres-a");
}

TEST_F(LayoutTest, AHookBeforeTheBandHidesABlankMemoAndShrinksTheBand) {
    items.setSql({"select * from item_listagem where codigo <= 4 order by codigo"});
    Report r;
    r.dataSet = &items;
    Band* detail = r.band(BandType::Detail);
    detail->height = 30;
    detail->addDBText("txtCodigo", &items, "codigo", {0, 0, 50, 15});
    Memo* memo = detail->addMemo("memObs", {0, 15, 200, 15});
    memo->dataSet = &items;
    memo->fieldName = "observacao";
    // The same band and memo objects serve each record, so the hook sets both properties in both
    // cases. If it only handled the blank ones, record 2 would inherit the hidden memo and the
    // height of 15 from record 1.
    detail->beforePrint = [&](Band& b) {
        const bool blank = items.fieldByName("observacao")->isNull();
        memo->visible = !blank;
        b.height = blank ? 15 : 30;
    };
    const Document doc = r.generate();
    ASSERT_EQ(doc.rows.size(), 4u);
    EXPECT_DOUBLE_EQ(doc.rows[0].height, 15);
    EXPECT_DOUBLE_EQ(doc.rows[1].height, 30);
    // The second row starts 15 below the first, not 30: the space of the hidden memo is given back
    // to the page.
    EXPECT_DOUBLE_EQ(doc.rows[1].top, doc.rows[0].top + 15);
    // Hidden memos leave no item in the document, so four records give two memos, and the first of
    // them belongs to record 2.
    EXPECT_EQ(doc.findAll("memObs").size(), 2u);
    EXPECT_EQ(doc.findAll("memObs")[0]->text, "Nota de 2");
}

TEST(ReportLayout, AMemoGrowsItsBandAndRunsOverPagesWithoutLosingLines) {
    // Without a data set the detail band is printed once.
    Report r;
    Band* detail = r.band(BandType::Detail);
    detail->height = 20;
    detail->addLabel("lblAntes", "Antes", {0, 0, 100, 15});
    Memo* memo = detail->addMemo("memTexto", {0, 15, 300, 15});
    QStringList paragraphs;
    // Each paragraph is short enough for the memo's width of 300, so one paragraph makes one
    // printed line and the lines can be compared with the paragraphs directly.
    for (int i = 1; i <= 150; ++i)
        paragraphs << QStringLiteral("Linha %1 de um texto longo").arg(i);
    memo->text = paragraphs.join('\n');
    r.band(BandType::Summary)->addLabel("lblFim", "Fim", {0, 0, 100, 15});
    r.band(BandType::PageFooter)->height = 20;

    const Document doc = r.generate();
    ASSERT_GE(doc.pageCount(), 2);
    const auto parts = doc.findAll("memTexto");
    // One part per page means that even the last page still carries some of the memo.
    ASSERT_EQ(int(parts.size()), doc.pageCount());
    QStringList all;
    for (const Item* p : parts) {
        all << p->lines;
        // Nothing runs into the page footer.
        EXPECT_LE(p->rect.bottom(), doc.page.bottomEdge() - 20 + 0.5);
    }
    // The parts are joined in page order, so a line lost or printed twice at a page break would
    // show up here.
    EXPECT_EQ(all, paragraphs);
    EXPECT_EQ(doc.findAll("lblAntes").size(), 1u); // the rest of the band is not repeated
    // The summary waits for the end of the memo and follows it on the last page.
    EXPECT_EQ(doc.texts(doc.pageCount() - 1).last(), "Fim");
}

TEST(ReportLayout, LongWordsWrapAtTheMemosWidth) {
    QFont f("DejaVu Sans");
    f.setPointSizeF(8);
    const QStringList lines = wrapText("um texto que certamente não cabe numa só linha", f, 80);
    EXPECT_GT(lines.size(), 2);
    for (const QString& l : lines)
        EXPECT_LE(textWidth(f, l), 80.5) << l.toStdString();
    // Joining the lines with single spaces gives the sentence back, so the breaks fall between
    // words and drop nothing but the space.
    EXPECT_EQ(lines.join(' '), "um texto que certamente não cabe numa só linha");
}

TEST(ReportLayout, ElementsThatTakeTheBandsWidthFollowTheTurnOfThePage) {
    TF_Relatorio_Default r;
    // A fixed print time makes the printed date and time predictable.
    r.printTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    Document doc = r.generate();
    // The width is copied out because the document it is read from is replaced by the second
    // generation.
    const double portrait = doc.find(0, "QRShape1")->rect.width();
    EXPECT_EQ(doc.find(0, "QRSysData1")->text, "06/05/2024 07:08:09");
    EXPECT_EQ(doc.find(0, "QRLabel1")->text, "Título do Relatório");
    r.page.orientation = Orientation::Landscape;
    doc = r.generate();
    // The same report object is generated again after the turn, so the shape's width has to be
    // worked out at each generation and not once at construction.
    EXPECT_NEAR(doc.find(0, "QRShape1")->rect.width() - portrait, 328.8, 0.5);
}

// --- the company logo -------------------------------------------------------------------------

class LogoTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A company of our own, without logo (registers are the administration's).
        TestDatabase::instance().exec(
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Empresa')");
        // Makes company 7 the current one, the row whose logo storeLogo writes.
        execSql("SELECT korva.pkg_korva__set_empresa(7)");
    }
    // Writes the image as PNG into a byte array in memory and passes it to decode() as hex. Hex
    // digits need no quoting, so the binary data fits in a plain SQL literal.
    void storeLogo(const QImage& img) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        TestDatabase::instance().exec(
            QStringLiteral("UPDATE korva_fis.empresa SET logotipo = decode('%1', 'hex') "
                           "WHERE codigo_empresa = 7")
                .arg(QString::fromLatin1(png.toHex())));
    }
};

TEST_F(LogoTest, TheLogoIsLoadedOncePerReport) {
    QImage first(40, 20, QImage::Format_RGB32);
    first.fill(Qt::red);
    storeLogo(first);
    TF_Relatorio_Default5 r;
    int screensOwn = 0;
    r.beforePrint = [&](Report&) { ++screensOwn; }; // does not replace the logo's loading
    Document doc = r.generate();
    EXPECT_EQ(screensOwn, 1);
    ASSERT_FALSE(doc.find(0, "QRImage1")->image.isNull());
    EXPECT_EQ(doc.find(0, "QRImage1")->image.size(), QSize(40, 20));
    // The tag tells whether loading was tried: it is 1 here and also after an unreadable logo, and
    // stays 0 for a disabled image.
    EXPECT_EQ(r.QRImage1->tag, 1);
    // A second printing of the same report does not read it again.
    QImage second(10, 10, QImage::Format_RGB32);
    second.fill(Qt::blue);
    storeLogo(second);
    doc = r.generate();
    // The stored logo is 10 x 10 by now, so a size of 40 x 20 shows that the first image was kept.
    EXPECT_EQ(doc.find(0, "QRImage1")->image.size(), QSize(40, 20));
    // A new report does.
    TF_Relatorio_Default other;
    EXPECT_EQ(other.generate().find(0, "QRImage1")->image.size(), QSize(10, 10));
}

TEST_F(LogoTest, AMissingOrUnreadableLogoLeavesTheImageEmpty) {
    TF_Relatorio_Default r; // the company has no logo
    const Document doc = r.generate();
    EXPECT_TRUE(doc.find(0, "QRImage1")->image.isNull());
    // The missing logo does not stop the page: its other labels are still printed.
    EXPECT_EQ(doc.find(0, "QRLabel5")->text, "Emissão:");
    // These are the bytes of a plain text, which no image format recognises, so the column is
    // filled but cannot be decoded.
    TestDatabase::instance().exec(
        "UPDATE korva_fis.empresa SET logotipo = 'no image' WHERE codigo_empresa = 7");
    TF_Relatorio_Default5 r5;
    EXPECT_TRUE(r5.generate().find(0, "QRImage1")->image.isNull());
    // The tag marks the attempt and not its success, so it is 1 although the image stayed empty.
    EXPECT_EQ(r5.QRImage1->tag, 1);
}

TEST_F(LogoTest, ADisabledImageIsNotLoaded) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    storeLogo(img);
    TF_Relatorio_Default r;
    // The image has to be disabled before generating, since that is when the logo is loaded.
    r.QRImage1->enabled = false;
    EXPECT_TRUE(r.generate().find(0, "QRImage1")->image.isNull());
    EXPECT_EQ(r.QRImage1->tag, 0);
}

} // namespace
