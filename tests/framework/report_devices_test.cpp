// The devices a report is sent to: the printer through the print dialog, PDF and spreadsheet
// files named by the screen or chosen in the file dialog.

#include "framework/report/devices.h"
#include "framework/report/report.h"
#include "module/routines.h"
#include "support/printout.h"
#include "support/scriptedui.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace compras::report;
using testing_support::ScriptedUi;

namespace {

// The title label gives each output a text to look for, and the generation counter tells a report
// that was built from one that was given up before.
class DevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = &ScriptedUi::install();
        r.band(BandType::Title)
            ->addLabel("lblTitulo", "Relatório de dispositivos", {0, 0, 300, 20});
        r.beforePrint = [this](Report&) { ++generations; };
    }
    // The handlers capture locals of their test by reference and are set through a free function,
    // so one left in place would outlive what it refers to.
    void TearDown() override { setPrintDialogHandler(nullptr); }
    ScriptedUi* ui = nullptr;
    Report r;
    int generations = 0;
    QTemporaryDir dir;
};

TEST_F(DevicesTest, PrinterGoesThroughThePrintDialogWithTheReportsCopies) {
    const QString out = dir.filePath("impressora.pdf");
    int copies = 0;
    setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
        // The count is read before the handler changes the printer, so the 2 can only come from
        // the report.
        copies = printer.copyCount();
        // Turning the printer's output into a PDF file lets the test read the printed text back
        // without a real printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        return true;
    });
    r.deviceType = Device::Printer;
    r.copies = 2;
    r.print();
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(print_testing::pdfText(out).contains("Relatório de dispositivos"));
}

TEST_F(DevicesTest, ACancelledPrintDialogPrintsNothing) {
    setPrintDialogHandler([](QPrinter&, QWidget*) { return false; });
    r.deviceType = Device::Printer;
    r.print();
    EXPECT_EQ(generations, 0);
}

TEST_F(DevicesTest, FileDevicesAskForTheFileWhenTheDialogIsOn) {
    const QString pdf = dir.filePath("escolhido.pdf");
    ui->answerFile(pdf);
    r.deviceType = Device::PDF;
    r.textFileName = "sugerido.pdf";
    r.print();
    EXPECT_EQ(ui->fileDialogs, QStringList{"Salvar como"});
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists("sugerido.pdf"));
    // Cancelled: nothing is generated or written.
    ui->answerFile(QString());
    r.deviceType = Device::ExcelFile;
    r.textFileName = dir.filePath("nao.xlsx");
    r.print();
    // The count is still the 1 of the first printing, so the cancelled second one stopped before
    // generating.
    EXPECT_EQ(generations, 1);
    EXPECT_FALSE(QFileInfo::exists(r.textFileName));
}

TEST_F(DevicesTest, FileDevicesWithoutDialogWriteTheNamedFile) {
    r.showPrintDialog = false;
    r.deviceType = Device::ExcelFile;
    // The extension says XLS, yet the content is read back as a zip package with the shared
    // strings of an xlsx workbook.
    r.textFileName = dir.filePath("COTACAO.XLS");
    r.print();
    EXPECT_TRUE(print_testing::zipEntry(r.textFileName, "xl/sharedStrings.xml")
                    .contains("Relatório de dispositivos"));
    r.textFileName.clear();
    // With the dialog off nobody can supply a name, so an empty one raises an error instead of
    // asking.
    EXPECT_THROW(r.print(), compras::Erro);
    EXPECT_TRUE(ui->fileDialogs.isEmpty());
}

} // namespace
