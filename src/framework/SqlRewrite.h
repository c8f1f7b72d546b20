#pragma once
// Rewriting the statements of the screens around their marker comments: sorting by a column,
// the search dialogs' conditions, the filter dialogs' sort lists. Only names from the
// dataset's own columns and operators from fixed lists are written into the text; values
// typed by users are bound parameters or correctly quoted literals.

#include <QString>
#include <QStringList>

namespace compras::framework::sql {

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

// A column name in double quotes (embedded quotes doubled).
QString quoted(const QString& name);
// A string literal (embedded single quotes doubled).
QString literal(const QString& text);

// Index of the last line holding `text` (-1 when none).
int lastLineWith(const QStringList& lines, const QString& text);

// Sorting of the list screens by a column title (text of the statement in, text out): the text
// after the first ORDER BY marker is replaced, or the statement is wrapped once in
// "SELECT * FROM (" ... ") X" when it has no marker. With `direction`, a second sort by the same
// column turns ascending into descending; without, the ORDER BY line carries no direction.
QString ordenaPorColuna(const QString& sql, const QString& campo, bool direction);

// Sorting by title of the list screens of the second family and of the consultation windows:
// the last ORDER BY marker line and everything after it go (unless the marker is the first
// line), then `orderLine` follows a new marker. `whereWhenNoOrderMarker`: the consultation
// windows add the WHERE marker when no ORDER BY marker was found; the list screens add it when
// the statement has none.
QStringList ordenaComMarcas(QStringList lines, const QString& orderLine,
                            bool whereWhenNoOrderMarker);

// The search dialogs: the previous condition between the last WHERE marker and the last ORDER
// BY marker goes, and `whereLine` follows the WHERE marker.
QStringList trocaCondicao(QStringList lines, const QString& whereLine);
// The search dialogs' title click: the last ORDER BY marker and everything after it go, then the
// marker and `orderLine` are added.
QStringList trocaOrdem(QStringList lines, const QString& orderLine);

// Title click on a statement without markers (search dialog with a plain statement): the
// statement is split at its first "where" and first "order by"; the condition stays and the
// sort becomes the column, ascending, or descending when it already was ascending. The old
// sort being exactly that column (without direction) leaves the statement unsorted.
QString ordenaPorTitulo(const QString& sql, const QString& campo);

// Delphi-style comma text of a list: items with blanks, commas or quotes are quoted.
QString commaText(const QStringList& items);
QStringList fromCommaText(const QString& text);

// The ORDER BY list of the filter dialog's sort list (comma text): plain column names stay,
// names followed by " desc" are quoted with the direction after the quotes.
QString FormataOrdem(const QString& lista);

} // namespace compras::framework::sql
