#pragma once
// Where a report goes: the preview window, a printer, a PDF file or a spreadsheet file
// (Report::print dispatches on Report::deviceType). The print dialog is reached through here so
// that tests can answer it, as they answer message boxes.

#include <QPrinter>
#include <functional>

class QWidget;

namespace compras::report {

// Shows the print dialog on a printer already set up; false when the user cancels.
using PrintDialogHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;

// Installs a handler (nullptr: Qt's print dialog).
void setPrintDialogHandler(PrintDialogHandler handler);
bool execPrintDialog(QPrinter& printer, QWidget* parent);

} // namespace compras::report
