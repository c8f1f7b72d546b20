/*
 * Turns a laid-out Document into a one-sheet workbook through libxlsxwriter. Items are first
 * sorted by document row, then unwanted bands are dropped while the left edges in use are
 * gathered, and only then are columns numbered and cells written, since a column's number depends
 * on the edges found in the whole document. Closing the workbook is the step that saves the file,
 * so it comes last and its result decides whether the export succeeded.
 */
#include "spreadsheet.h"

#include "module/routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <xlsxwriter.h>

namespace compras::report {

namespace {

// The caller's flags carry the once-only rule: exchange sets the flag and returns its former
// value, so the first page header answers true and later ones false. Both flags must outlive the
// walk over the rows.
bool writtenBand(BandType t, bool& headerDone, bool& columnsDone) {
    switch (t) {
    case BandType::PageFooter:
        return false;
    case BandType::PageHeader:
        return !std::exchange(headerDone, true);
    case BandType::ColumnHeader:
        return !std::exchange(columnsDone, true);
    default:
        return true;
    }
}

bool textual(ElementKind k) {
    return k != ElementKind::Shape && k != ElementKind::Image;
}

// Decimals as the value was shown ("1.234,50" has two): the cell keeps the report's look.
int shownDecimals(const QString& text) {
    // The last comma counts as the decimal sign, and counting stops at the first character that is
    // no digit: "12,5 %" gives 1, "1.234" gives 0.
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return 0;
    int n = 0;
    for (int i = comma + 1; i < text.size() && text[i].isDigit(); ++i)
        ++n;
    return n;
}

class Writer {
public:
    explicit Writer(const QString& path)
        : path_(path), book_(workbook_new(QFile::encodeName(path).constData())) {
        if (!book_)
            fail();
        sheet_ = workbook_add_worksheet(book_, nullptr);
    }
    // Finds an open book only when write() threw. The result is ignored here, as a destructor must
    // not throw.
    ~Writer() {
        if (book_)
            workbook_close(book_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void write(const Document& doc);
    void close() {
        // Cleared before the call because workbook_close frees the workbook even when it fails;
        // otherwise the destructor would close it again while the exception unwinds.
        lxw_workbook* b = std::exchange(book_, nullptr);
        if (workbook_close(b) != LXW_NO_ERROR)
            fail();
    }

private:
    [[noreturn]] void fail() const {
        throw Erro(
            QCoreApplication::translate("compras::report", "Não foi possível gravar o arquivo %1.")
                .arg(QFileInfo(path_).absoluteFilePath()));
    }
    lxw_format* format(bool bold, const QString& numberFormat, bool wrap);
    void cell(int row, int col, const Item& it);

    QString path_;
    lxw_workbook* book_;
    lxw_worksheet* sheet_ = nullptr;
    std::map<QString, lxw_format*> formats_;
};

lxw_format* Writer::format(bool bold, const QString& numberFormat, bool wrap) {
    // Bold, unwrapped "#,##0.00" gives the key "1|0|#,##0.00". The workbook owns the formats; the
    // map just lets cells with the same look share one.
    const QString key = QStringLiteral("%1|%2|%3").arg(bold).arg(wrap).arg(numberFormat);
    auto it = formats_.find(key);
    if (it != formats_.end())
        return it->second;
    lxw_format* f = workbook_add_format(book_);
    if (bold)
        format_set_bold(f);
    if (wrap)
        format_set_text_wrap(f);
    if (!numberFormat.isEmpty())
        format_set_num_format(f, numberFormat.toUtf8().constData());
    formats_[key] = f;
    return f;
}

void Writer::cell(int row, int col, const Item& it) {
    const bool bold = it.font.bold();
    const QVariant& v = it.value;
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(col);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        // The mask follows the printed text but uses the file format's own notation, comma for
        // thousands and point for decimals: "1.234,50" gives "#,##0.00", "950,00" gives "0.00".
        const int decimals = shownDecimals(it.text);
        QString mask =
            it.text.contains(QLatin1Char('.')) ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (decimals > 0)
            mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
        worksheet_write_number(sheet_, r, c, v.toDouble(), format(bold, mask, false));
        return;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        lxw_datetime x{dt.date().year(), dt.date().month(),  dt.date().day(),
                       dt.time().hour(), dt.time().minute(), double(dt.time().second())};
        // The cell holds the time either way; the printed text only decides whether the mask shows
        // it.
        const bool timeShown = it.text.contains(QLatin1Char(':'));
        worksheet_write_datetime(
            sheet_, r, c, &x,
            format(bold,
                   timeShown ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy"),
                   false));
        return;
    }
    default:
        break;
    }
    const bool multiLine = it.text.contains(QLatin1Char('\n'));
    worksheet_write_string(sheet_, r, c, it.text.toUtf8().constData(),
                           format(bold, QString(), multiLine));
}

void Writer::write(const Document& doc) {
    // Which printings go in, and their items.
    std::vector<std::vector<const Item*>> byRow(doc.rows.size());
    for (const Page& p : doc.pages)
        for (const Item& it : p.items)
            if (it.row >= 0 && textual(it.kind))
                byRow[size_t(it.row)].push_back(&it);
    bool headerDone = false;
    bool columnsDone = false;
    std::vector<size_t> rows;
    std::map<int, double> columns; // left edge -> widest item there
    for (size_t i = 0; i < doc.rows.size(); ++i) {
        // The empty test comes first so that a page header without text does not use up its one
        // turn.
        if (byRow[i].empty() || !writtenBand(doc.rows[i].type, headerDone, columnsDone))
            continue;
        rows.push_back(i);
        for (const Item* it : byRow[i]) {
            // Rounding lets edges at 89.8 and 90.2 share column 90.
            double& w = columns[qRound(it->rect.left())];
            w = std::max(w, it->rect.width());
        }
    }
    std::map<int, int> columnOf;
    int col = 0;
    for (const auto& [left, width] : columns) {
        columnOf[left] = col;
        // Takes 7 units per character with a floor of 4: 80 units give about 11.4, 20 units give
        // 4. The map's ascending order numbers the columns from left to right.
        worksheet_set_column(sheet_, lxw_col_t(col), lxw_col_t(col), std::max(4.0, width / 7.0),
                             nullptr);
        ++col;
    }
    int line = 0;
    for (size_t i : rows) {
        // Each edge looked up here was recorded in the pass above, and line advances only for kept
        // rows, so skipped bands leave no gaps.
        for (const Item* it : byRow[i])
            cell(line, columnOf[qRound(it->rect.left())], *it);
        ++line;
    }
}

} // namespace

void writeSpreadsheet(const Document& doc, const QString& path) {
    Writer w(path);
    w.write(doc);
    // Closed explicitly so that a failed save throws instead of being lost in the destructor.
    w.close();
}

} // namespace compras::report
