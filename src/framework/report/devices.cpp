#include "devices.h"

#include "framework/U_Preview.h"
#include "module/routines.h"
#include "module/uiservice.h"
#include "render.h"
#include "report.h"
#include "spreadsheet.h"

#include <QCoreApplication>
#include <QPrintDialog>

namespace compras::report {

namespace {

PrintDialogHandler& handler() {
    static PrintDialogHandler h;
    return h;
}

// The file of a file device: the one set, or the one the user picks when the dialog is on.
QString targetFile(const Report& r, const QString& filter, QWidget* parent) {
    QString path = r.textFileName;
    if (r.showPrintDialog) {
        path = ui::saveFileName(QCoreApplication::translate("compras::report", "Salvar como"), path,
                                filter, parent);
        if (path.isEmpty())
            return QString();
    }
    if (path.isEmpty())
        throw Erro(QCoreApplication::translate("compras::report",
                                               "Informe o nome do arquivo do relatório."));
    return path;
}

void printOnPrinter(Report& r, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout(r.page));
    printer.setCopyCount(std::max(1, r.copies));
    if (r.showPrintDialog && !execPrintDialog(printer, parent))
        return;
    r.printOn(printer);
}

} // namespace

void setPrintDialogHandler(PrintDialogHandler h) {
    handler() = std::move(h);
}

bool execPrintDialog(QPrinter& printer, QWidget* parent) {
    if (handler())
        return handler()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Report::print(QWidget* parent) {
    switch (deviceType) {
    case Device::Screen: {
        TF_Preview preview(parent);
        preview.Execute(*this);
        return;
    }
    case Device::Printer:
        printOnPrinter(*this, parent);
        return;
    case Device::PDF: {
        const QString path = targetFile(
            *this, QCoreApplication::translate("compras::report", "Arquivos PDF (*.pdf)"), parent);
        if (!path.isEmpty())
            writePdf(generate(), path);
        return;
    }
    case Device::ExcelFile: {
        const QString path = targetFile(
            *this, QCoreApplication::translate("compras::report", "Planilhas (*.xlsx *.xls)"),
            parent);
        if (!path.isEmpty())
            writeSpreadsheet(generate(), path);
        return;
    }
    }
}

void Report::printOn(QPrinter& printer) {
    const Document doc = generate();
    printDocument(doc, printer, printer.fromPage(), printer.toPage());
}

} // namespace compras::report
