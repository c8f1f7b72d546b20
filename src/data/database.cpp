/*
 * Runs statements on one libpq session and keeps its transaction, savepoints and datasets in step.
 * exec resolves named parameters for execParsed, which sends the statement directly or between
 * SAVEPOINT and RELEASE in a pipeline; execBatch and execStreaming serve several statements and
 * large results. Answers are read through await, which lets a handler run meanwhile, and a failed
 * statement leaves through raise. startTransaction only sets beginPending_, so a path that sends a
 * statement must first send or queue that BEGIN. TransactionScope decides on top who commits or
 * rolls back.
 */
#include "database.h"

#include "errors.h"
#include "query.h"

#include <QElapsedTimer>
#include <QTimeZone>
#include <libpq-fe.h>
#include <poll.h>
#include <utility>

namespace compras::data {

namespace {

QList<Database*>& registry() {
    static QList<Database*> all;
    return all;
}

// Takes the place of libpq's default processor, which prints the server's notices and warnings to
// stderr.
void quietNotices(void*, const char*) {}

constexpr Oid kByteaOid = 17;

// Lays parameters out as the parallel arrays PQsendQueryParams takes. The entries of values point
// into storage, so the object must live until the send call returns. A null pointer or null value
// becomes SQL NULL.
struct BoundValues {
    std::vector<QByteArray> storage;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    explicit BoundValues(const std::vector<const Param*>& params) {
        const size_t n = params.size();
        storage.resize(n);
        values.resize(n);
        lengths.resize(n);
        formats.resize(n);
        types.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Param* p = params[i];
            // Types are left for the server to infer from the statement (as the suite's
            // statements expect values to be converted to their column's type); binary
            // values travel as bytea.
            types[i] = 0;
            formats[i] = 0;
            if (!p || p->isNull()) {
                values[i] = nullptr;
                lengths[i] = 0;
                continue;
            }
            // Either the declared type or the value's own type is enough to choose binary. The
            // bytes then go with their length, so a NUL among them survives: 61 00 62 arrives as
            // three bytes.
            if (p->dataType() == FieldType::Blob || typeOfVariant(p->value()) == FieldType::Blob) {
                storage[i] = p->value().toByteArray();
                types[i] = kByteaOid;
                formats[i] = 1;
            } else {
                storage[i] = variantToSqlText(p->value());
                // The value travels as a C string: a NUL would silently end it there.
                if (storage[i].contains('\0'))
                    throw DatasetError(
                        QStringLiteral("O valor do parâmetro '%1' contém um caractere nulo.")
                            .arg(p->name()));
            }
            values[i] = storage[i].constData();
            lengths[i] = int(storage[i].size());
        }
    }
    int count() const { return int(values.size()); }
};

ResultPtr wrap(PGresult* r) {
    return ResultPtr(r, PQclear);
}

// No result at all counts as a failure. PGRES_PIPELINE_ABORTED does not, so a caller reading a
// pipeline past its first failure has to test for it.
bool failed(PGresult* r) {
    if (!r)
        return true;
    const ExecStatusType st = PQresultStatus(r);
    return st == PGRES_FATAL_ERROR || st == PGRES_BAD_RESPONSE || st == PGRES_NONFATAL_ERROR;
}

} // namespace

Database::Database(const QString& databaseName, QObject* parent)
    : QObject(parent), name_(databaseName) {
    setObjectName(QStringLiteral("Database1"));
    registry().append(this);
}

Database::~Database() {
    closeDatasets();
    for (Query* q : datasets_)
        q->databaseDestroyed(this);
    if (owned_ && conn_)
        PQfinish(conn_);
    registry().removeAll(this);
}

Database* Database::find(const QString& name) {
    for (Database* db : registry())
        if (db->name_.compare(name, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

void Database::attach(PGconn* handle) {
    if (owned_ && conn_ && conn_ != handle)
        PQfinish(conn_);
    conn_ = handle;
    owned_ = false;
    beginPending_ = false;
    if (conn_)
        PQsetNoticeProcessor(conn_, quietNotices, nullptr);
}

PGconn* Database::detach() {
    // Whoever takes the session over finds the transaction it was given.
    if (conn_ && beginPending_)
        sendPendingBegin();
    PGconn* h = conn_;
    conn_ = nullptr;
    owned_ = false;
    return h;
}

bool Database::connected() const {
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

QString Database::paramValue(const QString& name) const {
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The name is trimmed but the value is not: "SERVER NAME = db1" yields " db1", blank
        // included. Entries without '=' are skipped and the first match wins.
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

void Database::open() {
    if (connected())
        return;
    // Only the server and the user name come from the parameters; everything else (password
    // included) from libpq's own sources: environment, service file, password file.
    std::vector<QByteArray> keys, vals;
    auto add = [&](const char* k, const QString& v) {
        if (!v.isEmpty()) {
            keys.emplace_back(k);
            vals.push_back(v.toUtf8());
        }
    };
    add("service", paramValue(QStringLiteral("SERVICE NAME")));
    add("host", paramValue(QStringLiteral("SERVER NAME")));
    add("user", paramValue(QStringLiteral("USER NAME")));
    add("dbname", paramValue(QStringLiteral("DATABASE NAME")));
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(vals[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it. A
        // failed connection has no PGresult to read, hence the SQLSTATE is set by hand.
        const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DatabaseError(QStringLiteral("FATAL:  08001: ") + msg, QStringLiteral("08001"), msg);
    }
    conn_ = c;
    owned_ = true;
    PQsetNoticeProcessor(conn_, quietNotices, nullptr);
    // The server's clock stands for "now": the session speaks the workstation's time zone.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty()) {
        Params p;
        p.add(QStringLiteral("zone")).setAsString(QString::fromUtf8(zone));
        try {
            exec(QStringLiteral("SELECT set_config('TimeZone', :zone, false)"), p);
        } catch (const DatabaseError&) {
            // An unknown zone name keeps the server's default.
        }
    }
    if (afterConnect)
        afterConnect(*this);
}

bool Database::connectionLost() const {
    return conn_ && PQstatus(conn_) != CONNECTION_OK;
}

void Database::reset() {
    if (!conn_)
        requireConnection();
    // A wait handler runs inside await, which is still polling this connection's socket; a reset
    // from there would take the session from under it.
    if (waiting_)
        throw DatasetError(QStringLiteral("O banco de dados está executando outra instrução."));
    PQreset(conn_);
    beginPending_ = false; // the transaction went with the session
    if (PQstatus(conn_) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        throw DatabaseError(QStringLiteral("FATAL:  08001: ") + msg, QStringLiteral("08001"), msg);
    }
    PQsetNoticeProcessor(conn_, quietNotices, nullptr);
    if (afterReset)
        afterReset(*this);
}

void Database::cancel() {
    if (!conn_)
        return;
    // The request travels over a connection of its own and its outcome is not checked: if it takes
    // effect, the running statement ends with an error that the waiting code reads.
    if (PGcancel* c = PQgetCancel(conn_)) {
        char erro[256];
        PQcancel(c, erro, int(sizeof erro));
        PQfreeCancel(c);
    }
}

// Gate for counted statements: while await has waiting_ set, a new one is refused, as the session
// is still busy. The count rises before sending, so statements that then fail are included.
void Database::counted(const QByteArray& sql) {
    if (waiting_)
        throw DatasetError(QStringLiteral("O banco de dados está executando outra instrução."));
    ++counts_.statements;
    if (beforeStatement)
        beforeStatement(sql);
}

// Without a handler this returns at once and PQgetResult does the blocking. Otherwise it polls in
// steps of up to 100 ms: a statement answered whole after 40 ms does not reach onWait, one silent
// for 250 ms reaches it at about 100 and 200.
void Database::await() {
    if (!onWait || !conn_ || !PQisBusy(conn_))
        return;
    waiting_ = true;
    bool avisado = false;
    // Runs on each way out of the wait. onWaitEnd is called only if onWait was, and its exceptions
    // are dropped because one leaving a destructor would end the program.
    struct Fim {
        Database& db;
        bool& avisado;
        ~Fim() {
            db.waiting_ = false;
            if (avisado && db.onWaitEnd) {
                try {
                    db.onWaitEnd();
                } catch (...) {
                }
            }
        }
    } fim{*this, avisado};
    QElapsedTimer relogio;
    relogio.start();
    bool cancelado = false;
    const int sock = PQsocket(conn_);
    while (PQisBusy(conn_)) {
        pollfd p{sock, POLLIN, 0};
        ::poll(&p, 1, 100);
        // Trouble on the connection is for PQgetResult to report.
        if (!PQconsumeInput(conn_) || !PQisBusy(conn_))
            break;
        bool segue = true;
        avisado = true;
        try {
            segue = onWait(relogio.elapsed());
        } catch (...) {
            segue = false; // a handler that fails cannot be waited for: the statement goes
        }
        // Cancelling is asked for once, yet the loop goes on: the server still has to answer, and
        // the handler keeps being called until it does.
        if (!segue && !cancelado) {
            cancel();
            cancelado = true;
        }
    }
}

// Reads until PQgetResult gives null, because libpq accepts no new command before that. The first
// failure takes precedence over the last good result; with no result at all the return is null,
// which failed() treats as a failure.
ResultPtr Database::collect() {
    ResultPtr last, error;
    for (;;) {
        await();
        PGresult* r = PQgetResult(conn_);
        if (!r)
            break;
        if (failed(r)) {
            if (!error)
                error = wrap(r);
            else
                PQclear(r);
            continue;
        }
        last = wrap(r);
    }
    return error ? error : last;
}

// Uses the simple query protocol, so one text may hold several statements. A statement's failure
// comes back as a result, which the caller has to check.
ResultPtr Database::runText(const char* sql) {
    requireConnection();
    ++counts_.roundTrips;
    if (!PQsendQuery(conn_, sql))
        raise(nullptr);
    return collect();
}

void Database::close() {
    closeDatasets();
    if (owned_ && conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
    beginPending_ = false;
}

void Database::requireConnection() const {
    if (!conn_)
        throw DatabaseError(
            QStringLiteral("FATAL:  08003: Database %1 is not connected").arg(name_),
            QStringLiteral("08003"));
}

void Database::startTransaction() {
    requireConnection();
    // Inside a transaction BEGIN changes nothing (the server only warns).
    if (PQtransactionStatus(conn_) == PQTRANS_IDLE)
        beginPending_ = true;
}

void Database::commit() {
    // Nothing ran since BEGIN: there is nothing to commit.
    if (!std::exchange(beginPending_, false)) {
        ResultPtr res = runText("COMMIT");
        if (failed(res.get()))
            raise(res.get());
    }
    ++counts_.commits;
    if (afterCommit)
        afterCommit();
}

void Database::rollback() {
    // A BEGIN that was not sent is simply forgotten: the server knows of no transaction.
    if (std::exchange(beginPending_, false))
        return;
    ResultPtr res = runText("ROLLBACK");
    if (failed(res.get()))
        raise(res.get());
}

bool Database::inTransaction() const {
    if (!conn_)
        return false;
    const PGTransactionStatusType st = PQtransactionStatus(conn_);
    return beginPending_ || st == PQTRANS_INTRANS || st == PQTRANS_INERROR || st == PQTRANS_ACTIVE;
}

// Narrower than inTransaction(): in a failed transaction the server refuses SAVEPOINT, so there
// the statement goes out plain and its own error is reported.
bool Database::transactionOpen() const {
    return beginPending_ || PQtransactionStatus(conn_) == PQTRANS_INTRANS;
}

void Database::sendPendingBegin() {
    if (!beginPending_)
        return;
    ResultPtr res = runText("BEGIN");
    if (failed(res.get()))
        raise(res.get());
    beginPending_ = false;
}

// beginPending_ stays set here because queueing says nothing of the outcome; beginSent clears it
// once the result has been read.
bool Database::queuePendingBegin() {
    return beginPending_ &&
           PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

void Database::beginSent(PGresult* res) {
    if (res && !failed(res))
        beginPending_ = false;
}

// Takes the message from the result's fields, then from the connection, then from the result as a
// whole, then a fixed phrase; res may be null. A unique violation reads "ERROR:  23505: duplicate
// key ..." with its DETAIL on the next line.
void Database::raise(PGresult* res) const {
    auto field = [&](int code) {
        return res ? QString::fromUtf8(PQresultErrorField(res, code)) : QString();
    };
    QString state = field(PG_DIAG_SQLSTATE);
    QString primary = field(PG_DIAG_MESSAGE_PRIMARY);
    QString severity = field(PG_DIAG_SEVERITY_NONLOCALIZED);
    if (primary.isEmpty()) {
        primary = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QString();
        if (primary.isEmpty() && res)
            primary = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
        if (primary.isEmpty())
            primary = QStringLiteral("unknown database error");
    }
    if (state.isEmpty() && conn_ && PQstatus(conn_) != CONNECTION_OK)
        state = QStringLiteral("08006"); // the connection is gone
    if (severity.isEmpty())
        severity = QStringLiteral("ERROR");
    const QString detail = field(PG_DIAG_MESSAGE_DETAIL);
    const QString hint = field(PG_DIAG_MESSAGE_HINT);
    const QString context = field(PG_DIAG_CONTEXT);
    QString text = severity + QStringLiteral(":  ");
    if (!state.isEmpty())
        text += state + QStringLiteral(": ");
    text += primary;
    if (!detail.isEmpty())
        text += QStringLiteral("\nDETAIL:  ") + detail;
    if (!hint.isEmpty())
        text += QStringLiteral("\nHINT:  ") + hint;
    if (!context.isEmpty())
        text += QStringLiteral("\nCONTEXT:  ") + context;
    throw DatabaseError(text, state, primary, detail, field(PG_DIAG_CONSTRAINT_NAME),
                        field(PG_DIAG_TABLE_NAME), field(PG_DIAG_COLUMN_NAME));
}

// A missing parameter is found before the statement is counted or a held-back BEGIN is sent, so
// such a call leaves the session untouched. values points into params for the length of the call.
ResultPtr Database::exec(const QString& sql, const Params& params) {
    const ParsedSql parsed = parseSql(sql);
    std::vector<const Param*> values;
    values.reserve(size_t(parsed.paramNames.size()));
    for (const QString& n : parsed.paramNames) {
        const Param* p = params.find(n);
        if (!p)
            throw DatasetError(QStringLiteral("Parâmetro '%1' não informado").arg(n));
        values.push_back(p);
    }
    return execParsed(parsed, values);
}

ResultPtr Database::execParsed(const ParsedSql& sql, const std::vector<const Param*>& values) {
    requireConnection();
    counted(sql.text);
    // runWithSavepoint takes care of a held-back BEGIN itself, so sendPendingBegin is needed only
    // on the direct path, as when savepoints are switched off.
    if (savepoints_ && transactionOpen())
        return runWithSavepoint(sql, values);
    sendPendingBegin();
    return runDirect(sql, values);
}

ResultPtr Database::runDirect(const ParsedSql& sql, const std::vector<const Param*>& values) {
    ++counts_.roundTrips;
    BoundValues b(values);
    if (!PQsendQueryParams(conn_, sql.text.constData(), b.count(), b.types.data(), b.values.data(),
                           b.lengths.data(), b.formats.data(), 0))
        raise(nullptr);
    ResultPtr res = collect();
    if (failed(res.get()))
        raise(res.get());
    return res;
}

// Reads what a pipeline of results.size() statements returns: each statement's results end with
// a null (only the first is kept; after a failure the server answers the rest as aborted), then
// the sync closes the batch. Leaves pipeline mode; false when the batch was not sent whole or the
// sync never came.
bool Database::finishPipeline(bool sent, std::vector<ResultPtr>& results) {
    bool sawSync = false;
    auto next = [this] {
        await();
        return PQgetResult(conn_);
    };
    if (sent) {
        for (ResultPtr& first : results)
            while (PGresult* r = next()) {
                if (!first)
                    first = wrap(r);
                else
                    PQclear(r);
            }
        while (PGresult* r = next()) {
            sawSync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (sawSync)
                break;
        }
    }
    PQexitPipelineMode(conn_);
    return sent && sawSync;
}

// One round trip: SAVEPOINT, the statement and RELEASE go out together in a pipeline (behind
// the transaction's BEGIN when this is its first statement); only a failure costs a second trip
// to roll back to the savepoint, and the transaction goes on as it was before the statement.
ResultPtr Database::runWithSavepoint(const ParsedSql& sql,
                                     const std::vector<const Param*>& values) {
    if (PQenterPipelineMode(conn_) != 1) {
        sendPendingBegin();
        return runDirect(sql, values);
    }
    ++counts_.roundTrips;
    BoundValues b(values);
    static const char kSave[] = "SAVEPOINT korva_stmt";
    static const char kRelease[] = "RELEASE SAVEPOINT korva_stmt";
    // BEGIN shifts the slots by one: with it the results are BEGIN 0, SAVEPOINT 1, the statement 2
    // and RELEASE 3; without it there are three slots and the statement is at 1.
    const size_t first = beginPending_ ? 1 : 0;
    bool sent = (first == 0 || queuePendingBegin()) &&
                PQsendQueryParams(conn_, kSave, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
                PQsendQueryParams(conn_, sql.text.constData(), b.count(), b.types.data(),
                                  b.values.data(), b.lengths.data(), b.formats.data(), 0) &&
                PQsendQueryParams(conn_, kRelease, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
                PQpipelineSync(conn_);
    std::vector<ResultPtr> results(first + 3);
    const bool whole = finishPipeline(sent, results);
    if (first)
        beginSent(results[0].get());
    if (!whole)
        raise(nullptr);
    for (size_t i = 0; i <= first; ++i) // BEGIN, SAVEPOINT
        if (failed(results[i].get()))
            raise(results[i].get());
    // After a failure the server skips RELEASE, so the savepoint still exists and is rolled back
    // to and removed here. The error is raised from the saved result because the second trip can
    // replace the connection's message.
    if (failed(results[first + 1].get())) {
        runText("ROLLBACK TO SAVEPOINT korva_stmt; RELEASE SAVEPOINT korva_stmt");
        raise(results[first + 1].get());
    }
    return results[first + 1];
}

std::vector<ResultPtr> Database::execBatch(const std::vector<Batched>& statements) {
    requireConnection();
    // The whole list is counted before anything is sent, so a refusal during a wait stops the
    // entire batch and beforeStatement sees the texts up front.
    for (const Batched& s : statements)
        counted(s.sql->text);
    const bool savepoint = savepoints_ && transactionOpen();
    std::vector<ResultPtr> results;
    if (!savepoint)
        sendPendingBegin();
    if (PQenterPipelineMode(conn_) != 1) {
        for (const Batched& s : statements)
            results.push_back(savepoint ? runWithSavepoint(*s.sql, s.values)
                                        : runDirect(*s.sql, s.values));
        return results;
    }
    static const char kSave[] = "SAVEPOINT korva_stmt";
    static const char kRelease[] = "RELEASE SAVEPOINT korva_stmt";
    ++counts_.roundTrips;
    auto sendText = [this](const char* sql) {
        return PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    // The batch opens with a statement of no records (the savepoint, else an empty one): libpq
    // hands the first statement of a pipeline a single-row mode left over from the session's last
    // streamed statement, which would split a result into records.
    // The transaction's BEGIN, when still held back, goes first (it returns no records either).
    const size_t first = beginPending_ ? 1 : 0;
    bool sent = (first == 0 || queuePendingBegin()) && sendText(savepoint ? kSave : "");
    for (const Batched& s : statements) {
        // b may end with each turn: libpq has put the values into its output buffer when the call
        // returns.
        BoundValues b(s.values);
        sent = sent && PQsendQueryParams(conn_, s.sql->text.constData(), b.count(), b.types.data(),
                                         b.values.data(), b.lengths.data(), b.formats.data(), 0);
    }
    sent = sent && (!savepoint || sendText(kRelease)) && PQpipelineSync(conn_);
    // Three statements behind BEGIN and a savepoint take 1 + 3 + 2 = 6 slots and start at 2;
    // without a savepoint they take 0 + 3 + 1 = 4 and start at 1.
    std::vector<ResultPtr> all(first + statements.size() + (savepoint ? 2 : 1));
    const bool whole = finishPipeline(sent, all);
    if (first)
        beginSent(all[0].get());
    if (!whole)
        raise(nullptr);
    for (size_t i = 0; i <= first; ++i) // BEGIN, SAVEPOINT (or the empty statement)
        if (failed(all[i].get()))
            raise(all[i].get());
    const size_t start = first + 1;
    // Statements after a failure come back as aborted, without a cause of their own; going in
    // order meets the real error before them.
    for (size_t q = start; q < start + statements.size(); ++q)
        if (failed(all[q].get()) || PQresultStatus(all[q].get()) == PGRES_PIPELINE_ABORTED) {
            if (savepoint)
                runText("ROLLBACK TO SAVEPOINT korva_stmt; RELEASE SAVEPOINT korva_stmt");
            raise(all[q].get());
        }
    results.assign(all.begin() + ptrdiff_t(start),
                   all.begin() + ptrdiff_t(start + statements.size()));
    return results;
}

ResultPtr Database::execStreaming(const ParsedSql& sql, const std::vector<const Param*>& values,
                                  const std::function<void(PGresult*)>& onRecord) {
    requireConnection();
    counted(sql.text);
    const bool savepoint = savepoints_ && transactionOpen();
    if (savepoint) {
        ResultPtr sp =
            runText(beginPending_ ? "BEGIN; SAVEPOINT korva_stmt" : "SAVEPOINT korva_stmt");
        if (failed(sp.get())) {
            // If BEGIN worked and SAVEPOINT failed, the transaction is open on the server; leaving
            // the flag set would send BEGIN a second time.
            if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
                beginPending_ = false;
            raise(sp.get());
        }
        beginPending_ = false;
    } else {
        sendPendingBegin();
    }
    auto undo = [&] {
        if (savepoint)
            runText("ROLLBACK TO SAVEPOINT korva_stmt; RELEASE SAVEPOINT korva_stmt");
    };
    ++counts_.roundTrips;
    BoundValues b(values);
    if (!PQsendQueryParams(conn_, sql.text.constData(), b.count(), b.types.data(), b.values.data(),
                           b.lengths.data(), b.formats.data(), 0)) {
        undo();
        raise(nullptr);
    }
    // Must follow the send directly, before the first PQgetResult; otherwise libpq gathers the
    // entire result in memory.
    PQsetSingleRowMode(conn_);
    ResultPtr last, error;
    std::exception_ptr thrown;
    auto next = [this] {
        await();
        return PQgetResult(conn_);
    };
    while (PGresult* r = next()) {
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_SINGLE_TUPLE) {
            // After an error or an exception from onRecord the remaining records are still read
            // and freed, but not handed over: the session takes no new command until its answer is
            // drained.
            if (!error && !thrown) {
                try {
                    onRecord(r);
                } catch (...) {
                    thrown = std::current_exception();
                }
            }
            PQclear(r);
        } else if (failed(r)) {
            error = wrap(r);
        } else {
            last = wrap(r);
        }
    }
    // The savepoint is undone before raising, which also reverts a statement that succeeded but
    // whose onRecord threw. That exception takes precedence over a server error.
    if (error || thrown || !last) {
        undo();
        if (thrown)
            std::rethrow_exception(thrown);
        raise(error.get());
    }
    if (savepoint)
        runText("RELEASE SAVEPOINT korva_stmt");
    return last;
}

// Takes no savepoint: a script that fails inside a transaction leaves it in the failed state, to
// be rolled back. The text counts as one statement, however many it holds.
void Database::execScript(const QString& sql) {
    requireConnection();
    const QByteArray texto = sql.toUtf8();
    counted(texto);
    sendPendingBegin();
    ResultPtr res = runText(texto.constData());
    if (failed(res.get()))
        raise(res.get());
}

void Database::registerDataset(Query* q) {
    if (!datasets_.contains(q))
        datasets_.append(q);
}

void Database::unregisterDataset(Query* q) {
    datasets_.removeAll(q);
}

void Database::closeDatasets() {
    // Works on a copy, since closing a dataset may change datasets_; the second look skips one
    // that an earlier close took off the list.
    const QList<Query*> all = datasets_;
    for (Query* q : all)
        if (datasets_.contains(q))
            q->close();
}

// joined_ is worked out before this scope is counted, so it sees outer scopes only. If
// startTransaction throws, scopes_ has not been raised yet and needs no correction.
TransactionScope::TransactionScope(Database& db, std::function<void()> restore)
    : db_(db), restore_(std::move(restore)), joined_(db.scopes_ > 0 && db.inTransaction()) {
    if (!joined_ && !db_.inTransaction()) {
        db_.startTransaction();
        started_ = true;
    }
    ++db_.scopes_;
}

TransactionScope::~TransactionScope() {
    --db_.scopes_;
    if (committed_)
        return;
    // Rollback comes first, so restore_ runs after the database has been put back. Exceptions stop
    // here because another one may already be unwinding.
    if (!joined_ && db_.inTransaction()) {
        try {
            db_.rollback();
        } catch (...) {
        }
    }
    if (restore_) {
        try {
            restore_();
        } catch (...) {
        }
    }
}

void TransactionScope::commit() {
    if (!joined_ && db_.inTransaction())
        db_.commit();
    // Reached only if the commit did not throw; otherwise committed_ stays false, and the
    // destructor rolls back what is still open and runs restore_.
    committed_ = true;
}

// An exception from trabalho skips commit(), and the scope's destructor undoes the work before the
// exception reaches the caller.
void emTransacao(Database* db, const std::function<void()>& trabalho,
                 const std::function<void()>& desfaz) {
    if (!db)
        throw DatasetError(QStringLiteral("Banco de dados não encontrado"));
    TransactionScope transacao(*db, desfaz);
    trabalho();
    transacao.commit();
}

} // namespace compras::data
