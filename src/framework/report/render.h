#pragma once
// Painting a laid-out report: on any QPainter (preview, printer, PDF), one page at a time.

#include "document.h"

class QPainter;
class QPrinter;
class QPageLayout;

namespace compras::report {

// Paints a page with the painter's origin at the paper's corner, `scale` device pixels per
// unit, on a device of `deviceDpi` logical dots per inch (fonts are sized for it).
void paintPage(QPainter& painter, const Page& page, double scale, double deviceDpi);

// The paper of a document as Qt's printers and writers take it (no margins: the layout has its
// own).
QPageLayout pageLayout(const PageSetup& setup);

// Writes the document as a PDF file; throws compras::Erro when the file cannot be written.
void writePdf(const Document& doc, const QString& path);

// Prints the pages from..to (1-based, 0 for all) on a configured printer.
void printDocument(const Document& doc, QPrinter& printer, int fromPage = 0, int toPage = 0);

} // namespace compras::report
