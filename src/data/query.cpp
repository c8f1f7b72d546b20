/*
 * Holds the records of a PostgreSQL statement in memory, with a cursor, an edit buffer and changes
 * that can wait to be written together. open() reads the server's text into a RowStore, with a Row
 * pointing at each record, and buildFields() ties the columns to Field objects; values are
 * converted from that text when asked for. A changed record carries layers above its text, which
 * storedValue() and storedOldValue() search from newest to oldest. edit() and insert() fill the
 * edit buffer, setCurrentValue() writes to it, and post() makes it a layer, written at once or
 * kept for applyUpdates().
 */
#include "query.h"

#include "format.h"
#include "rowstore.h"
#include "updatesql.h"

#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <charconv>
#include <libpq-fe.h>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace compras::data {

namespace {

// The numbers PostgreSQL gives its built-in types, the same on any server, so a column's type can
// be compared with them directly.
constexpr unsigned kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26,
                   kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
                   kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

// Reads count digits at a fixed place without needing a closing zero; it stops at len, and does
// not check that the characters are digits, so callers look at the layout first.
int parseInt(const char* s, int len, int from, int count) {
    int v = 0;
    for (int i = from; i < from + count && i < len; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// The length and the dash at index 4 reject what has no four-digit year, such as "infinity" (8
// characters) or "10000-01-01"; the invalid date becomes a null value in the callers.
QDate parseIsoDate(const char* s, int len) {
    if (len < 10 || s[4] != '-')
        return QDate();
    return QDate(parseInt(s, len, 0, 4), parseInt(s, len, 5, 2), parseInt(s, len, 8, 2));
}

// A local date-time without asking the C library for the zone every time (which would dominate
// reading date-time columns): the offset of each hour is looked up once.
QDateTime localDateTime(QDate d, QTime t) {
    static QHash<qint64, int> offsets;
    // A column of date-times read in order mostly repeats the hour of the value before it.
    static qint64 lastKey = -1;
    // Goes with lastKey: the two are set together, and lastKey starts at -1, which no date with a
    // four-digit year can give.
    static int lastOffset = 0;
    // Numbers the hours in one sequence: 23:00 of one day and 00:00 of the next differ by 1, so an
    // entry stands for one hour of one day.
    const qint64 key = d.toJulianDay() * 24 + t.hour();
    if (key == lastKey)
        return QDateTime(d, t, Qt::OffsetFromUTC, lastOffset);
    auto it = offsets.constFind(key);
    int offset;
    if (it == offsets.constEnd()) {
        // Asked at half past, well inside the hour, and then used for all the minutes of that
        // hour.
        offset = QDateTime(d, QTime(t.hour(), 30)).offsetFromUtc();
        // Keeps the table bounded: 100000 hours are a little over eleven years of distinct hours,
        // and after a clear the offsets are simply looked up again.
        if (offsets.size() > 100000)
            offsets.clear();
        offsets.insert(key, offset);
    } else {
        offset = *it;
    }
    lastKey = key;
    lastOffset = offset;
    return QDateTime(d, t, Qt::OffsetFromUTC, offset);
}

// Takes the server's ISO text by position: date at 0, time at 11, fraction after 19, then the
// zone. A text shorter than 19 characters counts as midnight of its date.
QDateTime parseIsoDateTime(const char* s, int len, bool withZone) {
    const QDate d = parseIsoDate(s, len);
    if (!d.isValid())
        return QDateTime();
    int h = 0, m = 0, sec = 0, ms = 0, pos = 10;
    if (len >= 19) {
        h = parseInt(s, len, 11, 2);
        m = parseInt(s, len, 14, 2);
        sec = parseInt(s, len, 17, 2);
        pos = 19;
        if (pos < len && s[pos] == '.') {
            int digits = 0;
            ++pos;
            while (pos < len && s[pos] >= '0' && s[pos] <= '9') {
                // Digits past the third are skipped, not rounded, but pos still moves over them so
                // that it ends on the zone's sign: ".123456" gives 123 ms.
                if (digits < 3) {
                    ms = ms * 10 + (s[pos] - '0');
                    ++digits;
                }
                ++pos;
            }
            // Fewer than three digits are scaled up: for ".5" ms is 5 with digits at 1, and two
            // turns make it 50 and then 500.
            while (digits++ < 3)
                ms *= 10;
        }
    }
    // A time without a zone is taken as the workstation's own wall clock, so nothing is shifted.
    if (!withZone || pos >= len)
        return localDateTime(d, QTime(h, m, sec, ms));
    // Offset "+hh", "+hh:mm" or "+hh:mm:ss": convert to the workstation's time.
    const int sign = s[pos] == '-' ? -1 : 1;
    // The offset is added up without its sign, which is applied to the sum at the end: "-03:30"
    // gives 3 * 3600 + 30 * 60 = 12600 and then -12600, so the minutes follow the sign too.
    int offset = parseInt(s, len, pos + 1, 2) * 3600;
    if (pos + 5 < len + 1 && pos + 3 < len && s[pos + 3] == ':')
        offset += parseInt(s, len, pos + 4, 2) * 60;
    return QDateTime(d, QTime(h, m, sec, ms), QTimeZone(sign * offset)).toLocalTime();
}

// The kinds that need objects of their own are built apart, so that reading the common ones
// (numbers, texts, dates) does not pay for their stack frame.
[[gnu::noinline]] QVariant dateTimeValue(const char* s, int len, bool withZone) {
    QDateTime dt = parseIsoDateTime(s, len, withZone);
    return dt.isValid() ? QVariant(dt) : Null();
}

[[gnu::noinline]] QVariant bytesValue(const char* s, int len) {
    // PQunescapeBytea reads up to a closing zero and takes no length, so the cell is first copied
    // into a QByteArray, which ends in one.
    const QByteArray text(s, len);
    size_t outLen = 0;
    unsigned char* raw =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(text.constData()), &outLen);
    QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(outLen));
    // The buffer belongs to libpq and must go back through PQfreemem; bytes already has its own
    // copy.
    PQfreemem(raw);
    return QVariant(bytes);
}

} // namespace

Query::Query(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

// open() registers the dataset with its database and close() leaves it registered, so the
// registration ends here, unless databaseDestroyed() has already cleared the pointer.
Query::~Query() {
    if (attachedDb_)
        attachedDb_->unregisterDataset(this);
}

// Another database makes the open records meaningless, so they are closed first; a name that
// differs only in case is the same database and leaves the dataset open.
void Query::setDatabaseName(const QString& name) {
    if (name.compare(databaseName_, Qt::CaseInsensitive) != 0)
        close();
    databaseName_ = name;
}

// Looked up by name at each call, so it can differ from attachedDb_, the database the dataset was
// last opened on.
Database* Query::database() const {
    return Database::find(databaseName_);
}

// Drops the pointer to a database that is going away, so that neither the destructor nor a later
// open() calls unregisterDataset() through it.
void Query::databaseDestroyed(Database* db) {
    if (attachedDb_ == db)
        attachedDb_ = nullptr;
}

// --- the statement -------------------------------------------------------------------------

void Query::sqlChanged() {
    // The open records belong to the former statement, so they go before the text is parsed again.
    // Each of the methods below that change the text ends here, which means one parse per call:
    // setting ten lines at once costs one, adding them one by one costs ten.
    close();
    parsed_ = parseSql(sqlText());
    parsedValid_ = true;
    params_.rebuild(parsed_.paramNames);
}

void Query::setSql(const QStringList& lines) {
    sql_ = lines;
    sqlChanged();
}

void Query::setSqlText(const QString& text) {
    setSql(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
}

void Query::addSql(const QString& line) {
    // The text may hold several lines; splitting it keeps one list entry per line, which the
    // methods that take a line index count on.
    sql_ << line.split(QLatin1Char('\n'));
    sqlChanged();
}

// The index must be that of an existing line; the list does not grow to fit it.
void Query::setSqlLine(int i, const QString& line) {
    sql_[i] = line;
    sqlChanged();
}

void Query::insertSqlLine(int i, const QString& line) {
    sql_.insert(i, line);
    sqlChanged();
}

void Query::removeSqlLine(int i) {
    sql_.removeAt(i);
    sqlChanged();
}

// Gives the parameters in the order of names, or throws at the first one missing or without a
// value, before anything reaches the server. The pointers lead into params_, so they must be used
// before the statement changes and rebuilds it.
std::vector<const Param*> Query::bindFor(const QStringList& names) const {
    std::vector<const Param*> values;
    values.reserve(size_t(names.size()));
    for (const QString& n : names) {
        const Param* p = params_.find(n);
        if (!p || !p->assigned())
            throw DatasetError(QStringLiteral("Parâmetro '%1' sem valor").arg(n));
        values.push_back(p);
    }
    return values;
}

// --- opening ---------------------------------------------------------------------------------

void Query::open() {
    // Opening an open dataset does nothing, not even the events; refresh() is the way to read
    // again.
    if (active())
        return;
    // Fired before the database, the statement and the parameters are looked at, so a handler can
    // still set them.
    fire(beforeOpen);
    Database* db = database();
    if (!db)
        throw DatasetError(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName_));
    if (!parsedValid_) {
        parsed_ = parseSql(sqlText());
        parsedValid_ = true;
    }
    // All is gathered in locals first: an error from the server, from a parameter or from the
    // builder leaves the members untouched and the dataset closed.
    std::unique_ptr<RowStore> store;
    std::vector<const char*, KeptAllocator<const char*>> blocks;
    std::vector<ColumnInfo> columns;
    // A builder takes the place of the statement, yet the database is still required above, since
    // the dataset registers with it either way.
    if (builder_) {
        BuiltResult built = builder_(*this);
        store = std::move(built.store_);
        blocks.assign(built.rows_.begin(), built.rows_.end());
        columns = std::move(built.columns_);
    } else {
        ResultPtr meta = db->execStreaming(parsed_, bindFor(parsed_.paramNames), [&](PGresult* r) {
            // The store needs the number of columns, known from the first result that arrives.
            // When nothing is streamed it stays null, and then blocks is empty as well.
            if (!store)
                store = std::make_unique<RowStore>(PQnfields(r));
            // One call adds one block, and a block becomes one record below, so blocks and rows
            // share their order.
            blocks.push_back(store->append(r));
        });
        // Statements that give no result set, such as an UPDATE without RETURNING, end up here;
        // execSql() is for those.
        if (PQresultStatus(meta.get()) != PGRES_TUPLES_OK)
            throw DatasetError(QStringLiteral("A instrução não retornou registros"));
        columns = BuiltResult::columnsOf(meta.get());
    }
    std::vector<Row, KeptAllocator<Row>> rows(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        rows[i].data = blocks[i];
        // close() does not reset the counter, so a bookmark kept from an earlier opening does not
        // land on an unrelated record of the new one.
        rows[i].id = nextId_++;
    }
    // The database name may have changed since the last opening; the former database must not keep
    // a dataset that has moved on.
    if (attachedDb_ && attachedDb_ != db)
        attachedDb_->unregisterDataset(this);
    attachedDb_ = db;
    db->registerDataset(this);
    // The rows hold pointers handed out with the store, so store_ and rows_ are replaced together
    // and must stay a pair.
    store_ = std::move(store);
    buildFields(columns);
    rows_ = std::move(rows);
    const int n = int(rows_.size());
    deleted_.clear();
    state_ = DataSetState::Browse;
    // The cursor starts on the first record with bof_ set; an empty result has current_ at -1 and
    // both ends set.
    current_ = n > 0 ? 0 : -1;
    bof_ = true;
    eof_ = n == 0;
    // Signals and events come after all the members are in place, because slots and handlers may
    // read the dataset straight away.
    emit activeChanged(true);
    emit stateChanged();
    notifyReset();
    fire(afterOpen);
    fire(afterScroll);
}

// Ties the result's columns to Field objects, reusing by name those that exist, so that pointers,
// formats and handlers kept on a Field survive closing and reopening. Fields whose column is not
// in the result stay in allFields_ with index_ at -1.
void Query::buildFields(const std::vector<ColumnInfo>& columns) {
    for (Field* f : active_)
        f->index_ = -1;
    active_.clear();
    fieldIndex_.clear();
    // The fields defined ahead or kept from an earlier opening, by name (a name is there once).
    std::vector<Field*> known;
    known.reserve(allFields_.size());
    for (auto& f : allFields_)
        known.push_back(f.get());
    FieldIndex byName;
    byName.rebuild(known, [](Field* f) -> const QString& { return f->name_; });
    const int cols = int(columns.size());
    // Names are compared case folded, so "Total" and "TOTAL" count as the same name and the second
    // one gets a suffix.
    std::unordered_set<QString> taken; // the result's names so far, case folded
    taken.reserve(size_t(cols));
    for (int c = 0; c < cols; ++c) {
        const ColumnInfo& column = columns[size_t(c)];
        QString name = column.name;
        // A repeated column name gets a suffix, as the suite's datasets name them.
        if (taken.count(name.toCaseFolded())) {
            // Looks for the first free number: three columns named id become id, id_1 and id_2,
            // the last because id_1 is taken by then.
            int k = 1;
            while (taken.count((name + QLatin1Char('_') + QString::number(k)).toCaseFolded()))
                ++k;
            name += QLatin1Char('_') + QString::number(k);
        }
        taken.insert(name.toCaseFolded());
        Field* f = byName.find(name);
        // A field already tied to an earlier column of this result is not tied twice; the column
        // gets a new field.
        if (f && f->index_ >= 0)
            f = nullptr;
        if (!f) {
            allFields_.push_back(std::make_unique<Field>(this, name));
            f = allFields_.back().get();
        }
        f->name_ = name; // the name as the server spells it (quoted ORDER BY uses it)
        f->pgType_ = column.type;
        f->type_ = typeForOid(f->pgType_, column.typmod, &f->size_, &f->scale_);
        // Keeps the rule the rest of the class leans on: active_[c]->index_ is c, which is also
        // the column's place in the store, in editBuf_ and in RowValues.
        f->index_ = c;
        active_.push_back(f);
    }
    // Rebuilt at the end, once the names have their final spelling and suffixes.
    fieldIndex_.rebuild(active_, [](Field* f) -> const QString& { return f->name_; });
}

// Size 0 and scale -1 mean that the column declares none. Types without a case of their own, such
// as text or uuid, are read as strings.
FieldType Query::typeForOid(unsigned oid, int typmod, int* size, int* scale) const {
    *size = 0;
    *scale = -1;
    switch (oid) {
    case kBool:
        return FieldType::Boolean;
    case kBytea:
        return FieldType::Blob;
    case kInt8:
        return FieldType::LargeInt;
    case kInt2:
    case kInt4:
    case kOid:
        return FieldType::Integer;
    case kFloat4:
    case kFloat8:
        return FieldType::Float;
    case kNumeric:
        // PostgreSQL packs precision and scale as (precision << 16 | scale) + 4. For numeric(12,2)
        // the modifier is 786438: less 4 it is 786434, whose upper half is 12 and lower half 2. An
        // undeclared precision gives -1 and skips this.
        if (typmod >= 4) {
            *size = ((typmod - 4) >> 16) & 0xffff;
            *scale = (typmod - 4) & 0xffff;
        }
        return FieldType::Float;
    case kDate:
        return FieldType::Date;
    case kTimestamp:
    case kTimestampTz:
        return FieldType::DateTime;
    case kBpchar:
    case kVarchar:
        // The modifier is the declared length plus 4: varchar(40) arrives as 44.
        if (typmod >= 4)
            *size = typmod - 4;
        return FieldType::String;
    default:
        return FieldType::String;
    }
}

// Closes first, since the open records came from the former source; from here on open() calls the
// builder instead of running the statement.
void Query::setBuilder(Builder builder) {
    close();
    builder_ = std::move(builder);
}

// Opens several closed queries of one database with a single batch sent to the server. The
// statements run before any beforeOpen fires, so parameters must be set beforehand: a handler that
// sets them there comes too late.
void Query::openTogether(const std::vector<Query*>& queries) {
    if (queries.empty())
        return;
    Database* db = queries.front()->database();
    if (!db)
        throw DatasetError(QStringLiteral("Banco de dados '%1' não encontrado")
                               .arg(queries.front()->databaseName_));
    std::vector<Database::Batched> statements;
    statements.reserve(queries.size());
    for (Query* q : queries) {
        // Checked before anything is sent. A query with a builder of its own is refused because
        // builder_ is borrowed below and cleared afterwards.
        if (q->active() || q->builder_ || q->database() != db)
            throw DatasetError(
                QStringLiteral("%1: só consultas fechadas, de um banco, sem montagem própria")
                    .arg(q->objectName()));
        if (!q->parsedValid_) {
            q->parsed_ = parseSql(q->sqlText());
            q->parsedValid_ = true;
        }
        // The batch points at the query's own parsed statement and parameters, which must
        // therefore stay as they are until execBatch() returns.
        statements.push_back({&q->parsed_, q->bindFor(q->parsed_.paramNames)});
    }
    const std::vector<ResultPtr> results = db->execBatch(statements);
    for (size_t i = 0; i < queries.size(); ++i) {
        Query* q = queries[i];
        PGresult* r = results[i].get();
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            throw DatasetError(QStringLiteral("A instrução não retornou registros"));
        // Opened as a builder's records: the same path, whose result is already here.
        q->builder_ = [r](Query&) { return BuiltResult::of(r); };
        try {
            q->open();
        } catch (...) {
            // Cleared on failure as well, or a later open() would call a builder whose result is
            // gone. Queries opened before the failing one stay open.
            q->builder_ = nullptr;
            throw;
        }
        q->builder_ = nullptr;
    }
}

// Drops the records and whatever was not written: an edit in progress is not posted, and cached
// changes are lost. The statement, the parameters and the Field objects remain for the next
// open().
void Query::close() {
    if (!active())
        return;
    // Fired while the records can still be read; afterClose comes when they are gone.
    fire(beforeClose);
    store_.reset();
    decltype(rows_)().swap(rows_); // its memory too, for the next dataset (or this one reopened)
    deleted_.clear();
    editBuf_.clear();
    editTouched_.clear();
    editModified_ = false;
    insertPending_ = false;
    // An index of -1 marks a field without a column: reading it gives null and writing to it is
    // refused.
    for (Field* f : active_)
        f->index_ = -1;
    active_.clear();
    fieldIndex_.clear();
    state_ = DataSetState::Inactive;
    current_ = -1;
    bof_ = eof_ = true;
    emit activeChanged(false);
    emit stateChanged();
    notifyReset();
    fire(afterClose);
}

// Runs a statement for its effect and leaves the open records, if there are any, alone.
void Query::execSql() {
    Database* db = database();
    if (!db)
        throw DatasetError(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName_));
    if (!parsedValid_) {
        parsed_ = parseSql(sqlText());
        parsedValid_ = true;
    }
    ResultPtr res = db->execParsed(parsed_, bindFor(parsed_.paramNames));
    const char* tuples = PQcmdTuples(res.get());
    // PQcmdTuples gives an empty string for commands that count no records, which becomes 0.
    rowsAffected_ = (tuples && *tuples) ? atoi(tuples) : 0;
}

// Reads the records again and goes back to the same position, not to the same record. An edit in
// progress is posted first, but cached changes not yet applied are lost in close().
void Query::refresh() {
    requireActive();
    checkBrowseMode();
    const int keep = current_;
    close();
    open();
    // Position 0 is where open() already leaves the cursor. Fewer records may come back: with keep
    // at 7 and 5 records, min(7, 4) + 1 asks for record 5, the last.
    if (keep > 0 && !rows_.empty())
        setRecNo(std::min(keep, int(rows_.size()) - 1) + 1);
}

void Query::requireActive() const {
    if (!active())
        throw DatasetError(
            QStringLiteral("Operação não permitida em um conjunto de dados fechado (%1)")
                .arg(objectName()));
}

// --- values -----------------------------------------------------------------------------------

QVariant Query::cellValue(const char* data, int col) const {
    if (RowStore::isNull(data, col))
        return Null();
    int len = 0;
    const char* s = RowStore::cell(data, store_->columns(), col, &len);
    const Field* f = active_[size_t(col)];
    switch (f->type_) {
    case FieldType::Integer: {
        int v = 0;
        // from_chars takes the end of the text as given, so the cell needs no closing zero, and it
        // does not depend on the locale.
        std::from_chars(s, s + len, v);
        return QVariant(v);
    }
    case FieldType::LargeInt: {
        qlonglong v = 0;
        std::from_chars(s, s + len, v);
        return QVariant(v);
    }
    case FieldType::Float: {
        double v = 0;
        auto res = std::from_chars(s, s + len, v);
        // Texts that from_chars does not accept, or whose value is out of its range, get a second
        // try through Qt.
        if (res.ec != std::errc())
            return QVariant(QString::fromLatin1(s, len).toDouble());
        return QVariant(v);
    }
    case FieldType::Boolean:
        // The server writes booleans as "t" and "f".
        return QVariant(len > 0 && s[0] == 't');
    case FieldType::Date: {
        QDate d = parseIsoDate(s, len);
        return d.isValid() ? QVariant(d) : Null();
    }
    case FieldType::DateTime:
        // Both date-time types share one field type, so the server's own type decides whether a
        // zone offset is expected in the text.
        return dateTimeValue(s, len, f->pgType_ == kTimestampTz);
    case FieldType::Blob:
        return bytesValue(s, len);
    default:
        // Copying the new text into the variant counts its reference up and down, which costs far
        // less than building an empty variant of the type and assigning into it (a call through
        // the type's interface, then a detach).
        return QVariant(QString::fromUtf8(s, len));
    }
}

QVariant Query::readValue(const Row& r, int col) const {
    // Columns read again since the opening stand above the original text, which stays in the store
    // unchanged.
    if (r.x && !r.x->reread.empty())
        if (const QVariant* v = r.x->rereadValue(col))
            return *v;
    if (r.data)
        return cellValue(r.data, col);
    return Null();
}

// The value shown outside an edit, from the newest layer down: cur (posted), base (last written or
// refreshed as a whole), single columns read again, the server's text. With text "10", 12 read
// again and 15 posted, it gives 15, while storedOldValue() gives 12.
QVariant Query::storedValue(const Row& r, int col) const {
    if (!r.x) // as read and never changed: most records of most datasets
        return r.data ? cellValue(r.data, col) : Null();
    if (const RowValues* c = r.cur())
        return c->v[size_t(col)];
    if (const RowValues* b = r.base())
        return b->v[size_t(col)];
    return readValue(r, col);
}

// The value the database is taken to hold, which leaves out cur. An inserted record has none, so
// its columns are null.
QVariant Query::storedOldValue(const Row& r, int col) const {
    if (r.status == UpdateStatus::Inserted)
        return Null();
    if (const RowValues* b = r.base())
        return b->v[size_t(col)];
    return readValue(r, col);
}

// A binary search, which relies on setReread() keeping the pairs sorted by column. The pointer
// leads into the vector and is good until the next setReread().
const QVariant* Query::RowExtra::rereadValue(int col) const {
    auto it = std::lower_bound(reread.begin(), reread.end(), col,
                               [](const auto& e, int c) { return e.first < c; });
    return it != reread.end() && it->first == col ? &it->second : nullptr;
}

// Replaces the column's value or inserts it where it belongs, so that a column appears once and
// the order holds.
void Query::RowExtra::setReread(int col, const QVariant& v) {
    auto it = std::lower_bound(reread.begin(), reread.end(), col,
                               [](const auto& e, int c) { return e.first < c; });
    if (it != reread.end() && it->first == col)
        it->second = v;
    else
        reread.insert(it, {col, v});
}

QVariant Query::currentValue(int col) const {
    // A field without a column has index -1 and reads as null, as does any field when there is no
    // current record.
    if (col < 0 || current_ < 0 || current_ >= int(rows_.size()))
        return Null();
    // During an edit the buffer is the current record; what was stored is still reachable through
    // storedValue().
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return editBuf_[size_t(col)];
    const Row& r = rows_[size_t(current_)];
    if (!r.x && r.data) // the common case, without a call through storedValue
        return cellValue(r.data, col);
    return storedValue(r, col);
}

// Like currentValue() for any record: the one being edited shows its buffer, and a row or column
// outside the dataset is null instead of an error.
QVariant Query::rowValue(int row, int col) const {
    if (row < 0 || row >= int(rows_.size()) || col < 0 || col >= int(active_.size()))
        return Null();
    if (row == current_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
        return editBuf_[size_t(col)];
    return storedValue(rows_[size_t(row)], col);
}

QString Query::rowDisplayText(int row, int col) const {
    const Field* f = active_.at(size_t(col));
    return displayText(rowValue(row, col), f->displayFormat());
}

// Reaches deleted records through negative indexes: -1 is deleted_[0], -3 is deleted_[2].
// deleteRecord() and applyUpdates() hand the update object indexes counted the same way.
QVariant Query::pendingValue(int rowIndex, int col, bool old) const {
    const Row& r = rowIndex >= 0 ? rows_.at(size_t(rowIndex)) : deleted_.at(size_t(-1 - rowIndex));
    return old ? storedOldValue(r, col) : storedValue(r, col);
}

// Checks, converts and validates before touching the buffer, so a refusal in those steps leaves
// the record as it was. onChange runs afterwards, because it computes other fields from the new
// value.
void Query::setCurrentValue(Field& f, const QVariant& v) {
    if (f.index_ < 0)
        throw DatasetError(QStringLiteral("Campo '%1' não encontrado").arg(f.name_));
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatasetError(
            QStringLiteral("%1: o conjunto de dados não está em modo de edição ou inclusão")
                .arg(objectName()));
    if (f.readOnly_)
        throw DatasetError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.name_));
    QVariant nv;
    try {
        // The buffer holds values of the field's own type whatever the caller passed, so later
        // comparisons are made between like values.
        nv = convertToType(v, f.type_);
    } catch (const std::invalid_argument&) {
        throw DatasetError(QStringLiteral("'%1' não é um valor válido para o campo '%2'")
                               .arg(variantToText(v), f.displayLabel()));
    }
    if (f.onValidate)
        f.onValidate(f, nv);
    // The value and what its onChange sets in turn reach bound views together.
    ChangesBatch lote(*this);
    // Kept so that the value and its touched mark can be put back if onChange refuses the
    // consequences.
    const QVariant antes = editBuf_[size_t(f.index_)];
    const char tocado = editTouched_[size_t(f.index_)];
    // Blobs count as changed without being compared; for other fields the same value again sends
    // no signal, although it still marks the record as modified.
    const bool mudou = f.isBlob() || !variantsEqual(antes, nv);
    editBuf_[size_t(f.index_)] = nv;
    editTouched_[size_t(f.index_)] = 1;
    editModified_ = true;
    if (mudou)
        noteValueChanged(f);
    if (!f.onChange)
        return;
    try {
        f.onChange(f);
    } catch (const InvalidValueError&) {
        // A value whose consequences cannot be held (a total beyond what a field takes) is
        // refused with them: the field and what follows from it go back to what they were.
        editBuf_[size_t(f.index_)] = antes;
        editTouched_[size_t(f.index_)] = tocado;
        try {
            // onChange runs again with the former value so that the fields it computes are
            // recomputed. Say a quantity goes from 3 to 900000 and its total does not fit: 3
            // returns, and the total is worked out from 3. A second failure is swallowed so that
            // the caller gets the first one.
            f.onChange(f);
        } catch (const InvalidValueError&) {
        }
        throw;
    }
}

// Gathers the changed fields of one record, without repeats, until the outermost batch closes.
void Query::noteValueChanged(const Field& f) {
    if (disableCount_)
        return; // enabling the controls again tells the views everything
    if (batchRow_ != current_)
        flushValuesChanged(); // an onChange that moved to another record
    batchRow_ = current_;
    Field* campo = active_[size_t(f.index_)];
    if (!batchFields_.contains(campo))
        batchFields_.append(campo);
}

void Query::flushValuesChanged() {
    // The row and the list are emptied before the signal goes out, so a slot that changes a value
    // starts a new batch, and one that throws does not leave the same fields to be sent again.
    const int row = std::exchange(batchRow_, -1);
    const QList<Field*> campos = std::exchange(batchFields_, {});
    if (row >= 0 && !campos.isEmpty() && !disableCount_)
        emit valuesChanged(row, campos);
}

// Sends the signal when the outermost batch ends. If setting a quantity makes onChange set a
// total, the inner batch only lowers the depth from 2 to 1, and the outer one then announces both
// fields together.
Query::ChangesBatch::~ChangesBatch() {
    if (--q_.batchDepth_ > 0)
        return;
    // Closed while an error unwinds too (a refused value put back): views must not be left
    // showing what the record no longer holds, and a slot's failure must not end the program.
    try {
        q_.flushValuesChanged();
    } catch (...) {
    }
}

// --- fields -----------------------------------------------------------------------------------

Field* Query::findField(const QString& name) const {
    return fieldIndex_.find(name);
}

Field* Query::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return f;
    throw DatasetError(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), name));
}

// Returns the field of that name or creates it, also while the dataset is closed; buildFields()
// later ties it to the column of the same name, case aside.
Field* Query::addField(const QString& name) {
    // An open dataset's fields are found through their index (a screen gives formats to hundreds
    // of fields at every opening); the whole list is searched only for the others.
    if (Field* f = findField(name))
        return f;
    for (auto& f : allFields_)
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    allFields_.push_back(std::make_unique<Field>(this, name));
    return allFields_.back().get();
}

// --- navigation -------------------------------------------------------------------------------

int Query::recordCount() const {
    return active() ? int(rows_.size()) : 0;
}

void Query::notifyCurrent() {
    if (!disableCount_)
        emit currentChanged(current_);
}

void Query::notifyReset() {
    if (!disableCount_) {
        // The layout comes first, so that views have rebuilt their rows when they are told which
        // one is current.
        emit layoutReset();
        emit currentChanged(current_);
    }
}

void Query::moveTo(int row, bool) {
    current_ = row;
    notifyCurrent();
}

void Query::first() {
    requireActive();
    // Comes before the records are looked at: it can post the edit, or remove an untouched new
    // record and so change the count. If the post fails, the error leaves here and the cursor does
    // not move.
    checkBrowseMode();
    fire(beforeScroll);
    moveTo(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
    fire(afterScroll);
}

void Query::last() {
    requireActive();
    checkBrowseMode();
    fire(beforeScroll);
    // In an empty dataset this gives -1, the mark for no current record.
    moveTo(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
    fire(afterScroll);
}

// The end flags are raised by trying to pass an end, not by reaching the last record. With 5
// records and current_ at 4, next() aims at 5, is held at 4 and sets eof_, which is what ends a
// loop that runs until the end.
void Query::moveBy(int distance) {
    requireActive();
    checkBrowseMode();
    fire(beforeScroll);
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        int target = current_ + distance;
        if (target >= int(rows_.size())) {
            target = int(rows_.size()) - 1;
            eof_ = true;
        }
        if (target < 0) {
            target = rows_.empty() ? -1 : 0;
            bof_ = true;
        }
        // When held at an end the cursor has not moved, so the views are not told, although
        // afterScroll still fires.
        if (target != current_)
            moveTo(target);
        fire(afterScroll);
    }
}

void Query::next() {
    moveBy(1);
}

void Query::prior() {
    moveBy(-1);
}

// Counts from 1, and a number past either end goes to the nearest record: 10 among 4 records
// becomes index 3. When the cursor is already there, no event fires and the end flags stay as they
// are.
void Query::setRecNo(int recNo) {
    requireActive();
    checkBrowseMode();
    const int target = std::clamp(recNo - 1, 0, int(rows_.size()) - 1);
    if (rows_.empty() || target == current_)
        return;
    fire(beforeScroll);
    moveTo(target);
    bof_ = eof_ = false;
    fire(afterScroll);
}

// Searches from the first record, wherever the cursor is, and moves to the first match; without
// one the cursor stays and no scroll event fires. Field names are separated by semicolons and pair
// with the values by position. With no names and no values, the first record matches.
bool Query::locate(const QString& fieldNames, const QVariantList& values, int options) {
    requireActive();
    checkBrowseMode();
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw DatasetError(
            QStringLiteral("Locate: %1 campos e %2 valores").arg(names.size()).arg(values.size()));
    std::vector<Field*> fs;
    for (const QString& n : names)
        fs.push_back(fieldByName(n.trimmed()));
    const bool ci = options & LocateCaseInsensitive;
    const bool partial = options & LocatePartialKey;
    for (int row = 0; row < int(rows_.size()); ++row) {
        bool match = true;
        for (size_t k = 0; k < fs.size() && match; ++k) {
            const QVariant v = rowValue(row, fs[k]->index_);
            const QVariant& want = values[qsizetype(k)];
            // The case and partial options count only for texts with a value on both sides: a
            // partial "Par" finds "Parafuso". Other types, and nulls, are compared whole.
            if (fs[k]->type_ == FieldType::String && !isNull(v) && !isNull(want)) {
                const QString a = v.toString(), b = variantToText(want);
                const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
                match = partial ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else {
                match = variantsEqual(v, want);
            }
        }
        if (match) {
            fire(beforeScroll);
            moveTo(row);
            bof_ = eof_ = false;
            fire(afterScroll);
            return true;
        }
    }
    return false;
}

// The record's id, which stays with it while insertions and deletions shift its index; 0 stands
// for no record.
Bookmark Query::bookmark() const {
    if (current_ < 0 || current_ >= int(rows_.size()))
        return 0;
    return rows_[size_t(current_)].id;
}

int Query::indexOfBookmark(Bookmark b) const {
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].id == b)
            return i;
    return -1;
}

bool Query::bookmarkValid(Bookmark b) const {
    return b != 0 && indexOfBookmark(b) >= 0;
}

void Query::gotoBookmark(Bookmark b) {
    requireActive();
    checkBrowseMode();
    // Looked up after checkBrowseMode(), which may have removed a record and shifted the indexes.
    const int i = indexOfBookmark(b);
    if (i < 0)
        throw DatasetError(QStringLiteral("Registro não encontrado"));
    fire(beforeScroll);
    moveTo(i);
    bof_ = eof_ = false;
    fire(afterScroll);
}

// Calls nest: signals about records stay silent until enableControls() has been called as many
// times.
void Query::disableControls() {
    ++disableCount_;
}

void Query::enableControls() {
    // What happened in between was not announced, so the views get a full reset. A call without a
    // matching disableControls() does nothing.
    if (disableCount_ > 0 && --disableCount_ == 0)
        notifyReset();
}

// --- editing ----------------------------------------------------------------------------------

void Query::updateRecord() {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        emit updateRecordRequested();
}

void Query::checkBrowseMode() {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        // Must come before editModified_ is read: a value still held by a view may be the only
        // change, and without this the edit would be cancelled instead of posted.
        updateRecord();
        if (editModified_)
            post();
        else
            cancel();
    }
}

// Opens the current record for changes; an empty dataset starts an insertion instead, as there is
// no record to change.
void Query::edit() {
    requireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (rows_.empty()) {
        insert();
        return;
    }
    if (readOnly_)
        throw DatasetError(
            QStringLiteral("%1: conjunto de dados somente leitura").arg(objectName()));
    fire(beforeEdit);
    const size_t n = active_.size();
    editBuf_.resize(n);
    // The whole record is copied, so typing does not touch the stored layers and cancel() has only
    // to drop the buffer.
    for (size_t c = 0; c < n; ++c)
        editBuf_[c] = storedValue(rows_[size_t(current_)], int(c));
    // Marks which columns are set during this edit; refreshRow() uses it to leave those alone when
    // fresh values arrive.
    editTouched_.assign(n, 0);
    editModified_ = false;
    state_ = DataSetState::Edit;
    emit stateChanged();
    fire(afterEdit);
}

void Query::insert() {
    startInsert(false);
}

void Query::append() {
    startInsert(true);
}

void Query::startInsert(bool atEnd) {
    requireActive();
    checkBrowseMode();
    if (readOnly_)
        throw DatasetError(
            QStringLiteral("%1: conjunto de dados somente leitura").arg(objectName()));
    fire(beforeInsert);
    fire(beforeScroll);
    // insert() puts the record before the current one and append() after the last; the position is
    // taken after the events, whose handlers may have moved the cursor.
    const int pos = (atEnd || current_ < 0) ? int(rows_.size()) : current_;
    Row r;
    r.id = nextId_++;
    r.status = UpdateStatus::Inserted;
    rows_.insert(rows_.begin() + pos, std::move(r));
    // Tells a record that is in rows_ but was never posted, so that cancel() removes it and
    // updatesPending() does not count it.
    insertPending_ = true;
    current_ = pos;
    bof_ = eof_ = false;
    editBuf_.assign(active_.size(), Null());
    editTouched_.assign(active_.size(), 0);
    state_ = DataSetState::Insert;
    // The new row is announced before the cursor, so that views know the row they are asked to
    // show.
    if (!disableCount_)
        emit rowInserted(pos);
    notifyCurrent();
    emit stateChanged();
    fire(onNewRecord);
    editModified_ = false; // defaults filled by OnNewRecord do not make the record modified
    fire(afterInsert);
    fire(afterScroll);
}

// What was posted becomes what the database holds: cur moves to base, and later old values come
// from there. A seq of 0 means that no change is waiting.
void Query::markApplied(Row& r) {
    if (r.x) {
        if (r.x->cur)
            r.x->base = std::move(r.x->cur);
        r.x->seq = 0;
    }
    r.status = UpdateStatus::Unmodified;
}

void Query::post() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    // Views hand over their values before beforePost, so that the handler sees the record
    // complete.
    updateRecord();
    fire(beforePost);
    const bool inserting = state_ == DataSetState::Insert;
    // Taken after the events, whose handlers may have changed rows_; an earlier reference could
    // point at memory already released.
    Row& r = rows_[size_t(current_)];
    if (!inserting && !editModified_) {
        // Nothing was written: leave the record as it is.
    } else {
        auto values = std::make_unique<RowValues>();
        // A copy, not a move: if the writing fails, the buffer must still hold what was typed.
        values->v = editBuf_;
        if (!cached_ && updateObject_) {
            // Written at once: the record becomes the database's on success.
            std::unique_ptr<RowValues> previous = std::move(r.extra().cur);
            // Set before the call so that pendingValue() gives the new values, and the old ones
            // when asked for them. rows_ must not change size during apply(), because r is used
            // after it.
            r.x->cur = std::move(values);
            try {
                updateObject_->apply(*this, current_,
                                     inserting ? UpdateStatus::Inserted : UpdateStatus::Modified);
            } catch (...) {
                // The former layer returns and the state stays Edit or Insert, so the user can
                // correct the record and post it again.
                r.x->cur = std::move(previous);
                throw;
            }
            markApplied(r);
        } else if (!cached_) {
            // Without an update object and without cached updates the change lives in memory alone
            // and counts as applied.
            r.extra().cur = std::move(values);
            markApplied(r);
        } else {
            r.extra().cur = std::move(values);
            if (inserting)
                r.status = UpdateStatus::Inserted;
            else if (r.status == UpdateStatus::Unmodified)
                r.status = UpdateStatus::Modified;
            // The number is given at the first change and kept through later ones, so a record
            // edited twice keeps its earlier place in applyUpdates().
            if (r.x->seq == 0)
                r.x->seq = nextSeq_++;
        }
    }
    // The edit is closed completely before the signals, so a slot finds the record posted and may
    // start another edit.
    insertPending_ = false;
    state_ = DataSetState::Browse;
    editBuf_.clear();
    editTouched_.clear();
    editModified_ = false;
    if (!disableCount_)
        emit recordChanged(current_);
    emit stateChanged();
    fire(afterPost);
}

// Drops the buffer. A new record not posted yet leaves rows_ too; the stored layers of an existing
// one were not touched by the edit, so nothing has to be restored there.
void Query::cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    fire(beforeCancel);
    const bool inserting = state_ == DataSetState::Insert;
    state_ = DataSetState::Browse;
    editBuf_.clear();
    editTouched_.clear();
    editModified_ = false;
    if (inserting && insertPending_) {
        const int removed = current_;
        rows_.erase(rows_.begin() + removed);
        insertPending_ = false;
        // The index now belongs to the record that followed, unless the removed one was last:
        // after append() on 5 records current_ is 5, and it becomes 4.
        if (current_ >= int(rows_.size()))
            current_ = int(rows_.size()) - 1;
        eof_ = rows_.empty();
        bof_ = rows_.empty();
        if (!disableCount_)
            emit rowRemoved(removed);
        notifyCurrent();
    } else if (!disableCount_) {
        emit recordChanged(current_);
    }
    emit stateChanged();
    fire(afterCancel);
}

void Query::deleteRecord() {
    requireActive();
    // The record being inserted exists nowhere else, so deleting it is the same as cancelling, and
    // the delete events do not fire.
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw DatasetError(
            QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    if (readOnly_)
        throw DatasetError(
            QStringLiteral("%1: conjunto de dados somente leitura").arg(objectName()));
    fire(beforeDelete);
    fire(beforeScroll);
    // An edit in progress goes with the record.
    if (state_ == DataSetState::Edit) {
        state_ = DataSetState::Browse;
        editBuf_.clear();
        editTouched_.clear();
        editModified_ = false;
        emit stateChanged();
    }
    const int removed = current_;
    Row& r = rows_[size_t(removed)];
    if (!cached_ && updateObject_) {
        // The record moves to the end of deleted_ so that the update object reaches it by a
        // negative index: when it is the third there, -3 leads to deleted_[2].
        deleted_.push_back(std::move(r));
        try {
            updateObject_->apply(*this, -int(deleted_.size()), UpdateStatus::Deleted);
        } catch (...) {
            // The emptied row is still in its place, so a refused deletion puts the record back
            // without shifting the others.
            rows_[size_t(removed)] = std::move(deleted_.back());
            deleted_.pop_back();
            throw;
        }
        deleted_.pop_back();
    } else if (cached_ && r.status != UpdateStatus::Inserted) {
        r.status = UpdateStatus::Deleted;
        RowExtra& x = r.extra();
        if (x.seq == 0)
            x.seq = nextSeq_++;
        // Remembers the neighbour above by id, not by index, because other deletions may shift it;
        // 0 means that the record was the first. cancelUpdates() uses it to put the record back.
        x.prevId = removed > 0 ? rows_[size_t(removed - 1)].id : 0;
        deleted_.push_back(std::move(r));
    }
    rows_.erase(rows_.begin() + removed);
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    bof_ = eof_ = rows_.empty();
    if (!disableCount_)
        emit rowRemoved(removed);
    notifyCurrent();
    fire(afterDelete);
    fire(afterScroll);
}

// Replaces the current record with values in column order, usually read back from the database.
// Columns beyond the end of the list keep their stored value, and pending changes of a record
// already stored are dropped.
void Query::refreshCurrentRecord(const QVariantList& values) {
    requireActive();
    if (state_ != DataSetState::Browse)
        throw DatasetError(QStringLiteral("%1: o registro está em edição").arg(objectName()));
    if (current_ < 0 || current_ >= int(rows_.size()))
        return;
    Row& r = rows_[size_t(current_)];
    auto fresh = std::make_unique<RowValues>();
    fresh->v.resize(active_.size());
    for (size_t c = 0; c < active_.size(); ++c) {
        if (int(c) >= values.size()) {
            fresh->v[c] = storedValue(r, int(c));
            continue;
        }
        try {
            fresh->v[c] = convertToType(values[qsizetype(c)], active_[c]->type_);
        } catch (const std::invalid_argument&) {
            // A value that does not convert is kept as it came, so that one column does not stop
            // the refresh.
            fresh->v[c] = values[qsizetype(c)];
        }
    }
    RowExtra& x = r.extra();
    if (r.status == UpdateStatus::Inserted) {
        // An inserted record has no stored base, so the values become its current ones and it
        // stays pending.
        x.cur = std::move(fresh);
    } else {
        x.base = std::move(fresh);
        x.cur.reset();
        x.seq = 0;
        r.status = UpdateStatus::Unmodified;
    }
    if (!disableCount_)
        emit recordChanged(current_);
}

// Brings new database values, by column index, under a record that may have changes waiting. Base
// 10, posted 12 and fresh 15 give base 15 with 12 still pending; base 10, posted 10 and fresh 15
// give 15 in both.
void Query::refreshStoredValues(int row, const QHash<int, QVariant>& fresh) {
    requireActive();
    if (row < 0 || row >= int(rows_.size()))
        throw DatasetError(
            QStringLiteral("%1: registro %2 inexistente").arg(objectName()).arg(row));
    if (row == current_ && state_ != DataSetState::Browse)
        throw DatasetError(QStringLiteral("%1: o registro está em edição").arg(objectName()));
    Row& r = rows_[size_t(row)];
    if (r.status == UpdateStatus::Inserted)
        return; // nothing of it is stored yet
    const size_t n = active_.size();
    auto base = std::make_unique<RowValues>();
    base->v.resize(n);
    // Starts from the complete old values, because once base exists it hides the server's text and
    // the columns read again.
    for (size_t c = 0; c < n; ++c)
        base->v[c] = storedOldValue(r, int(c));
    std::unique_ptr<RowValues> cur;
    // Work is done on copies, and the record receives them only at the end.
    if (const RowValues* pendente = r.cur())
        cur = std::make_unique<RowValues>(*pendente);
    for (auto it = fresh.constBegin(); it != fresh.constEnd(); ++it) {
        const size_t c = size_t(it.key());
        // The cast turns a negative index into a huge one, so this test skips both kinds of
        // unknown column.
        if (c >= n)
            continue;
        // Must be asked before base takes the fresh value: afterwards an untouched column would
        // look like one the user had changed.
        const bool digitado = cur && !variantsEqual(cur->v[c], base->v[c]);
        base->v[c] = it.value();
        if (cur && !digitado)
            cur->v[c] = it.value();
    }
    RowExtra& x = r.extra();
    bool pendente = false;
    if (cur)
        for (size_t c = 0; c < n && !pendente; ++c)
            pendente = !variantsEqual(cur->v[c], base->v[c]);
    x.base = std::move(base);
    if (pendente) {
        x.cur = std::move(cur);
    } else {
        x.cur.reset();
        x.seq = 0;
        if (r.status == UpdateStatus::Modified)
            r.status = UpdateStatus::Unmodified;
    }
    if (!disableCount_)
        emit recordChanged(row);
}

// Takes the columns from another open dataset, matching records by key. Records whose key is not
// there get the values in absent, or stay as they are when it is empty.
QStringList Query::refreshColumns(const Query& fresh, const QString& keyField,
                                  const QStringList& columns, const QVariantList& absent) {
    fresh.requireActive();
    return refreshColumnsFrom(&fresh, keyField, columns, absent);
}

QStringList Query::refreshColumns(const QStringList& columns, const QVariantList& values) {
    if (values.size() != columns.size())
        throw DatasetError(QStringLiteral("%1: %2 valores para %3 colunas")
                               .arg(objectName())
                               .arg(values.size())
                               .arg(columns.size()));
    // With no dataset to match, each stored record counts as absent and receives the same values.
    return refreshColumnsFrom(nullptr, QString(), columns, values);
}

// Refreshes some columns of the stored records, keeping what was typed over them, and returns the
// names of the columns whose shown value changed. An edit in progress is allowed, an insertion is
// not. While it runs fresh must stay open, as texts are compared inside its store.
QStringList Query::refreshColumnsFrom(const Query* fresh, const QString& keyField,
                                      const QStringList& columns, const QVariantList& absent) {
    requireActive();
    if (!absent.isEmpty() && absent.size() != columns.size())
        throw DatasetError(QStringLiteral("%1: %2 valores para %3 colunas")
                               .arg(objectName())
                               .arg(absent.size())
                               .arg(columns.size()));
    if (state_ == DataSetState::Insert)
        throw DatasetError(QStringLiteral("%1: o registro está em inclusão").arg(objectName()));
    const int key = fresh ? fieldByName(keyField)->index_ : -1;
    const int freshKey = fresh ? fresh->fieldByName(keyField)->index_ : -1;
    std::vector<int> cols, freshCols;
    for (const QString& c : columns) {
        cols.push_back(fieldByName(c)->index_);
        freshCols.push_back(fresh ? fresh->fieldByName(c)->index_ : -1);
    }
    auto converted = [&](const QVariant& v, int col) {
        try {
            return convertToType(v, active_[size_t(col)]->type_);
        } catch (const std::invalid_argument&) {
            return v;
        }
    };
    // Most cells read again hold what they held: the texts the server sent are compared first
    // (the same text of the same type is the same value), and only the cells whose text differs
    // are converted and compared as values.
    auto sameType = [&](int col, int freshCol) {
        const Field* a = active_[size_t(col)];
        const Field* b = fresh->active_[size_t(freshCol)];
        return a->type_ == b->type_ && a->pgType_ == b->pgType_;
    };
    // Whether a column can be compared by text; without a dataset to read from, the marks stay 0.
    std::vector<char> byText(cols.size(), 0);
    for (size_t c = 0; fresh && c < cols.size(); ++c)
        byText[c] = sameType(cols[c], freshCols[c]);
    // Whole numbers are written alike whatever their type (integer, numeric of no scale), and
    // texts are their own text: keys of such values are matched by the texts the server sent.
    auto numero = [](FieldType t) {
        return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float;
    };
    // Accepts "12" and "-3" but not "", "-" or "1.50": the numbers 1 and 1.0 are equal with
    // different texts, so only whole numbers can be matched as written.
    auto inteiro = [](std::string_view t) {
        size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
        if (i == t.size())
            return false;
        for (; i < t.size(); ++i)
            if (t[i] < '0' || t[i] > '9')
                return false;
        return true;
    };
    const FieldType tipoChave = fresh ? active_[size_t(key)]->type_ : FieldType::String;
    bool keysByText = false;
    if (fresh) {
        const FieldType outro = fresh->active_[size_t(freshKey)]->type_;
        keysByText = (numero(tipoChave) && numero(outro)) ||
                     (tipoChave == FieldType::String && outro == FieldType::String);
    }
    // Tells whether a key can be matched as written: its text is still the record's value, it is
    // not null, and a numeric key is whole.
    auto chave = [&](const CellText& k) {
        return k.read && !k.null && (!numero(tipoChave) || inteiro(k.text));
    };
    std::unordered_map<std::string_view, int> byKeyText;
    if (keysByText) {
        byKeyText.reserve(fresh->rows_.size());
        // One unsuitable key ends the loop and turns the shortcut off for all records, since a
        // search by text could miss that one.
        for (int i = 0; i < int(fresh->rows_.size()) && keysByText; ++i) {
            const CellText k = fresh->readText(fresh->rows_[size_t(i)], freshKey);
            keysByText = chave(k);
            byKeyText.emplace(k.text, i);
        }
    }
    QHash<QString, int> byKey; // the keys as texts, for the records whose key was changed
    // Finds the record of fresh with the same key, or -1. The text is tried first; a key posted or
    // refreshed since it was read has no usable text and goes through byKey.
    auto keyRow = [&](const Row& r, bool editing) {
        if (keysByText) {
            if (const CellText k = readText(r, key); chave(k)) {
                const auto it = byKeyText.find(k.text);
                return it == byKeyText.end() ? -1 : it->second;
            }
        }
        // Built at the first need, so a refresh whose keys all match by text does not pay for
        // converting them.
        if (byKey.isEmpty() && !fresh->rows_.empty())
            for (int i = 0; i < int(fresh->rows_.size()); ++i)
                byKey.insert(variantToText(fresh->rowValue(i, freshKey)), i);
        const auto it =
            byKey.constFind(variantToText(editing ? storedOldValue(r, key) : storedValue(r, key)));
        return it == byKey.constEnd() ? -1 : *it;
    };
    // Converted once here, not once per record.
    std::vector<QVariant> faltando;
    for (int i = 0; i < absent.size(); ++i)
        faltando.push_back(converted(absent[i], cols[size_t(i)]));

    std::vector<char> changed(cols.size(), 0);
    // The columns of one record whose text differs, their values and whether they changed.
    std::vector<size_t> differ;
    std::vector<int> differCols;
    std::vector<QVariant> values;
    std::vector<char> differChanged;
    for (int row = 0; row < int(rows_.size()); ++row) {
        Row& r = rows_[size_t(row)];
        // An inserted record is not in the database yet, so there is nothing to read again for it.
        if (r.status == UpdateStatus::Inserted)
            continue;
        const bool editing = row == current_ && state_ == DataSetState::Edit;
        const int match = fresh ? keyRow(r, editing) : -1;
        differ.clear();
        differCols.clear();
        values.clear();
        if (match >= 0) {
            const Row& f = fresh->rows_[size_t(match)];
            for (size_t c = 0; c < cols.size(); ++c) {
                // Compares against the value as last read, not the posted one, so a pending change
                // does not make an unchanged column look different.
                if (byText[c] &&
                    sameText(readText(r, cols[c], true), fresh->readText(f, freshCols[c])))
                    continue;
                differ.push_back(c);
                differCols.push_back(cols[c]);
                values.push_back(converted(fresh->rowValue(match, freshCols[c]), cols[c]));
            }
        } else if (!faltando.empty()) {
            for (size_t c = 0; c < cols.size(); ++c)
                differ.push_back(c);
            differCols = cols;
            values = faltando;
        }
        if (differ.empty())
            continue;
        differChanged.assign(differ.size(), 0);
        refreshRow(r, editing, differCols, values, differChanged);
        // Goes back from places in differ to places in columns: if only the second of two columns
        // differs, differ is [1] and differChanged[0] marks changed[1].
        for (size_t i = 0; i < differ.size(); ++i)
            changed[differ[i]] |= differChanged[i];
    }
    QStringList result;
    for (size_t c = 0; c < cols.size(); ++c)
        if (changed[c])
            result << columns[qsizetype(c)];
    // One signal names the columns for all records, instead of one signal per record.
    if (!result.isEmpty() && !disableCount_)
        emit valuesRefreshed(result);
    return result;
}

// The text a record's column holds as read from the server, when that is its value (`old`: its
// value as last read or written; otherwise its current one): nothing read again, written or
// posted stands in for it.
Query::CellText Query::readText(const Row& r, int col, bool old) const {
    if (!r.data || (r.x && (r.x->base || (!old && r.x->cur) || r.x->rereadValue(col))))
        return {};
    if (r.status == UpdateStatus::Inserted)
        return {};
    if (RowStore::isNull(r.data, col))
        return {true, true, {}};
    int len = 0;
    const char* s = RowStore::cell(r.data, store_->columns(), col, &len);
    return {true, false, std::string_view(s, size_t(len))};
}

// Cells without a usable text are not the same as anything, not even each other, which sends them
// to the comparison by value.
bool Query::sameText(const CellText& a, const CellText& b) {
    return a.read && b.read && a.null == b.null && a.text == b.text;
}

// One record of refreshColumns: the values become those as read (or as last written); a column
// typed over and not written keeps what was typed, one left alone shows the new value.
bool Query::refreshRow(Row& r, bool editing, const std::vector<int>& cols,
                       const std::vector<QVariant>& values, std::vector<char>& changed) {
    bool any = false;
    RowValues* cur = r.x ? r.x->cur.get() : nullptr;
    for (size_t i = 0; i < cols.size(); ++i) {
        const int c = cols[i];
        const QVariant old = storedOldValue(r, c);
        // The type is compared as well: an integer 1 and a floating 1 may be equal, yet the column
        // should hold the type that was converted.
        if (variantsEqual(old, values[i]) && old.typeId() == values[i].typeId())
            continue;
        // Asked against the value before the refresh, so it must come before the layers below are
        // written.
        const bool typed = cur && !variantsEqual(cur->v[size_t(c)], old);
        // With a whole base the column is replaced there; otherwise only that column is stored,
        // which spares copying a full record for one value.
        RowExtra& x = r.extra();
        if (x.base)
            x.base->v[size_t(c)] = values[i];
        else
            x.setReread(c, values[i]);
        if (cur && !typed)
            cur->v[size_t(c)] = values[i];
        // The open edit follows the fresh value in columns not set during this edit, so that
        // posting does not write the former value back.
        if (editing && !editTouched_[size_t(c)])
            editBuf_[size_t(c)] = values[i];
        // A column that keeps what was typed shows no difference, so it is not reported as
        // changed.
        if (!typed)
            changed[i] = 1;
        any = true;
    }
    // The database may now hold what had been typed. If no column of cur differs from the old
    // values any more, the record is no longer pending.
    if (cur && any) {
        bool pendente = false;
        for (size_t c = 0; c < active_.size() && !pendente; ++c)
            pendente = !variantsEqual(cur->v[c], storedOldValue(r, int(c)));
        if (!pendente) {
            r.x->cur.reset();
            r.x->seq = 0;
            if (r.status == UpdateStatus::Modified)
                r.status = UpdateStatus::Unmodified;
        }
    }
    return any;
}

// --- cached updates --------------------------------------------------------------------------

void Query::setCachedUpdates(bool on) {
    cached_ = on;
}

bool Query::updatesPending() const {
    if (!cached_ || !active())
        return false;
    if (!deleted_.empty())
        return true;
    // The record of an unfinished insertion has the status Inserted but was not posted, so it is
    // left out. It is recognised by address, as current_ is its index.
    for (const Row& r : rows_)
        if (r.status != UpdateStatus::Unmodified &&
            !(insertPending_ && &r == &rows_[size_t(current_)]))
            return true;
    return false;
}

UpdateStatus Query::updateStatus() const {
    if (state_ == DataSetState::Insert)
        return UpdateStatus::Inserted;
    if (current_ < 0 || current_ >= int(rows_.size()))
        return UpdateStatus::Unmodified;
    return rows_[size_t(current_)].status;
}

// Sends the pending changes but does not mark them as written: commitUpdates() does that, once the
// transaction is known to have succeeded. If apply() throws, the records are still pending and can
// be sent again.
void Query::applyUpdates() {
    requireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        post();
    if (!cached_)
        return;
    // Pending records in the order they were changed: visible ones by index, deleted ones by
    // their place in the deleted list (negative index).
    std::vector<std::pair<quint64, int>> order;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].status != UpdateStatus::Unmodified)
            order.emplace_back(rows_[size_t(i)].seq(), i);
    for (int i = 0; i < int(deleted_.size()); ++i)
        order.emplace_back(deleted_[size_t(i)].seq(), -1 - i);
    // Visible and deleted records take their numbers from one counter, so the sort mixes them in
    // the order of their first change: a deletion numbered 2 goes between changes numbered 1 and
    // 3.
    std::sort(order.begin(), order.end());
    if (!updateObject_)
        return; // kept in memory only
    for (const auto& [seq, idx] : order) {
        const Row& r = idx >= 0 ? rows_[size_t(idx)] : deleted_[size_t(-1 - idx)];
        updateObject_->apply(*this, idx, r.status);
    }
}

// Turns a database error that names a column into one about the field the user sees, after giving
// it the focus. When no field matches it returns normally, so the caller still has to report the
// error itself.
void Query::refuseField(const DatabaseError& e, const QString& suffix) {
    const QString column = e.refusedColumn();
    Field* f = column.isEmpty() ? nullptr : findField(column + suffix);
    if (!f)
        return;
    f->focusControl();
    throw FieldRefusedError(f->displayLabel(), f->fieldName(), e);
}

// To be called when the changes sent by applyUpdates() are final: posted values become the old
// values, and deleted records can no longer be brought back.
void Query::commitUpdates() {
    if (!active())
        return;
    for (Row& r : rows_)
        if (r.status != UpdateStatus::Unmodified)
            markApplied(r);
    deleted_.clear();
}

void Query::cancelUpdates() {
    if (!active())
        return;
    // Ends an edit first, which also takes out a new record not posted yet.
    cancel();
    // Drop inserted records, forget modifications, bring deleted records back where they were.
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                               [](const Row& r) { return r.status == UpdateStatus::Inserted; }),
                rows_.end());
    // Only the posted layer goes; values refreshed from the database remain, so the record returns
    // to what the database was last known to hold.
    auto forget = [](Row& r) {
        if (r.x) {
            r.x->cur.reset();
            r.x->seq = 0;
        }
        r.status = UpdateStatus::Unmodified;
    };
    for (Row& r : rows_)
        forget(r);
    // Backwards, so that each record finds its neighbours as they were when it was deleted. From
    // A, B, C delete B and then C, both noted as after A: C returns first (A, C), then B (A, B,
    // C); forwards would give A, C, B.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row r = std::move(*it);
        const quint32 prev = r.x ? r.x->prevId : 0;
        forget(r);
        // Without a neighbour, or when that neighbour was an inserted record dropped above, after
        // is -1 and the record goes to the top.
        const int after = prev ? indexOfBookmark(prev) : -1;
        rows_.insert(rows_.begin() + (after + 1), std::move(r));
    }
    deleted_.clear();
    if (current_ >= int(rows_.size()))
        current_ = int(rows_.size()) - 1;
    if (current_ < 0 && !rows_.empty())
        current_ = 0;
    bof_ = eof_ = rows_.empty();
    // Many rows may have moved at once, so the views are reset instead of being told about each
    // one.
    notifyReset();
}

} // namespace compras::data
