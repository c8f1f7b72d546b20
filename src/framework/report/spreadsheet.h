#pragma once
// The spreadsheet device: a laid-out report written as an .xlsx workbook, one line per band
// printed. The page header and the column header go in once, at the top; page footers are left
// out. Elements that share a left edge share a column, so a listing's titles head its values.
// Numbers and dates stay typed.

#include "document.h"

namespace compras::report {

// Throws compras::Erro when the file cannot be written.
void writeSpreadsheet(const Document& doc, const QString& path);

} // namespace compras::report
