#pragma once
// The database component: a named connection ("Data_Base") on a libpq session handle, with the
// session's transaction and the datasets that run on it.

#include "params.h"
#include "sqltext.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace compras::data {

class Query;
using ResultPtr = std::shared_ptr<PGresult>;

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(const QString& databaseName = QStringLiteral("Data_Base"),
                      QObject* parent = nullptr);
    ~Database() override;

    const QString& databaseName() const { return name_; }
    void setDatabaseName(const QString& name) { name_ = name; }
    // The registered database of that name, matched without regard to case; null when none.
    static Database* find(const QString& name);

    // --- the session -------------------------------------------------------------------
    // Attaches an open session handle that stays the caller's (no connect event runs).
    void attach(PGconn* handle);
    // Releases an attached handle without closing it; returns it.
    PGconn* detach();
    PGconn* handle() const { return conn_; }
    bool connected() const;
    // Opens a session of our own from the connection parameters (libpq's environment, service
    // and password files supply the rest) and runs afterConnect.
    void open();
    // Closes every dataset, then closes an own session or lets an attached one go.
    void close();

    // Connection parameters, one NAME=VALUE per entry.
    QStringList& params() { return params_; }
    const QStringList& params() const { return params_; }
    QString paramValue(const QString& name) const;

    std::function<void(Database&)> afterConnect;

    // --- a lost session ------------------------------------------------------------------
    // Whether the session is gone (the server ended it, or the network failed).
    bool connectionLost() const;
    // Establishes a lost session again with the parameters it was opened with (libpq's reset:
    // an attached host handle stays the same handle), then runs afterReset, which binds the new
    // session as the first one was bound. Datasets stay open with their records and pending
    // changes, so that what the user typed can be saved again. Throws DatabaseError when the
    // server cannot be reached.
    void reset();
    std::function<void(Database&)> afterReset;

    // --- long statements -----------------------------------------------------------------
    // Runs about every 100 ms while a statement is waited for, with the time it has run;
    // returning false cancels it (the server answers with SQLSTATE 57014). Without a handler the
    // layer simply waits. The handler may process events; a statement asked for meanwhile is
    // refused (the session runs one at a time).
    std::function<bool(qint64 elapsedMs)> onWait;
    // Runs when a statement for which onWait ran has ended (the handler's window goes).
    std::function<void()> onWaitEnd;
    // Asks the server to cancel the statement running on the session (from a wait handler).
    void cancel();
    bool busy() const { return waiting_; }

    // --- counting --------------------------------------------------------------------------
    // Statements sent for the datasets and the screens (transaction control and the savepoints
    // around statements not counted), transactions committed and round trips to the server (each
    // wait for an answer, transaction control and savepoints included: a batch is one), since the
    // last reset. Tests and benchmarks count the round trips of an operation with them.
    struct Counts {
        quint64 statements = 0;
        quint64 commits = 0;
        quint64 roundTrips = 0;
    };
    const Counts& counts() const { return counts_; }
    void resetCounts() { counts_ = {}; }
    // Runs with the text of each counted statement just before it is sent (tests end the session
    // at a chosen statement from here).
    std::function<void(const QByteArray& sql)> beforeStatement;
    // Runs when a commit has succeeded (benchmarks time what a screen does after its write).
    std::function<void()> afterCommit;

    // --- transactions ------------------------------------------------------------------
    // BEGIN is not sent on its own: it goes with the transaction's first statement, in the same
    // round trip (a transaction in which nothing ran commits or rolls back without a trip).
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Whether a TransactionScope is alive: its owner commits, nobody else.
    bool inScope() const { return scopes_ > 0; }

    // --- statements --------------------------------------------------------------------
    // Runs one statement with ":name" parameters taken from `params` by name.
    ResultPtr exec(const QString& sql, const Params& params = Params());
    // Runs a parsed statement with values in parameter order. Inside a transaction the
    // statement runs under a savepoint, so a failing statement leaves the transaction usable
    // (the behaviour the screens were written for).
    ResultPtr execParsed(const ParsedSql& sql, const std::vector<const Param*>& values);
    // Runs a statement whose records are handed over one at a time as they arrive (each
    // PGresult holds one record and is freed after the call), so a large result never sits in
    // memory twice. Returns the final result, which describes the columns.
    ResultPtr execStreaming(const ParsedSql& sql, const std::vector<const Param*>& values,
                            const std::function<void(PGresult*)>& onRecord);
    // Several statements in one round trip (libpq's pipeline), each with its values in parameter
    // order; their results in the same order. Inside a transaction they run under one savepoint,
    // so a failing one leaves the transaction usable. The first failure is raised.
    struct Batched {
        const ParsedSql* sql;
        std::vector<const Param*> values;
    };
    std::vector<ResultPtr> execBatch(const std::vector<Batched>& statements);
    // Runs a text without parameters (may hold several statements).
    void execScript(const QString& sql);

    // Datasets on this database.
    void registerDataset(Query* q);
    void unregisterDataset(Query* q);
    QList<Query*> datasets() const { return datasets_; }
    void closeDatasets();

    // Statement-level rollback inside transactions (on by default).
    void setStatementSavepoints(bool on) { savepoints_ = on; }

    // Raises a DatabaseError built from a failed result (or the connection's message).
    [[noreturn]] void raise(PGresult* res) const;

private:
    ResultPtr runDirect(const ParsedSql& sql, const std::vector<const Param*>& values);
    // Whether statements run inside a transaction (one begun but not yet sent included).
    bool transactionOpen() const;
    // Sends a BEGIN still held back, on its own (for the paths that cannot carry it).
    void sendPendingBegin();
    // Queues BEGIN in the pipeline being filled when one is held back; whether it queued it.
    bool queuePendingBegin();
    // After a pipeline that carried BEGIN: it holds no more once the server took it.
    void beginSent(PGresult* res);
    ResultPtr runWithSavepoint(const ParsedSql& sql, const std::vector<const Param*>& values);
    bool finishPipeline(bool sent, std::vector<ResultPtr>& results);
    // Sends a text without parameters and returns its last result (the first failure).
    ResultPtr runText(const char* sql);
    // The results of what was sent, up to the end: the last one, or the first failure.
    ResultPtr collect();
    // Waits until a result can be read without blocking, running onWait meanwhile.
    void await();
    void requireConnection() const;
    void counted(const QByteArray& sql);

    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    bool savepoints_ = true;
    bool waiting_ = false;
    bool beginPending_ = false; // a transaction begun whose BEGIN has not been sent yet
    Counts counts_;
    QStringList params_;
    QList<Query*> datasets_;
    // Transaction scopes alive on this database (the inner ones join the outermost).
    int scopes_ = 0;
    friend class TransactionScope;
};

// The one way to write something that spans statements: all or nothing.
//
//     TransactionScope transacao(*db, [&] { /* put the screen's data back */ });
//     ... statements, applyUpdates() ...
//     transacao.commit();
//
// The transaction is the session's. The outermost scope starts one when none is open (a
// transaction the host left open is used, and finished, as it is) and commits it in commit().
// A scope that ends without commit() - an exception left it - rolls the transaction back and
// runs its restore function, so that neither the database nor the screen keeps half of the
// work (failures of the rollback and of the restore are dropped: the original failure goes on).
// A scope opened while another one is active joins it: its commit() leaves the commit to the
// outer scope and its failure leaves the rollback to it (only its restore runs), so a routine
// that saves can run inside a larger save without committing it early.
class TransactionScope {
public:
    explicit TransactionScope(Database& db, std::function<void()> restore = {});
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();
    // Whether this scope began the transaction / runs inside another scope.
    bool started() const { return started_; }
    bool joined() const { return joined_; }

private:
    Database& db_;
    std::function<void()> restore_;
    bool started_ = false;
    bool joined_ = false;
    bool committed_ = false;
};

// The scope for a piece of work given as a function: `trabalho` runs in a TransactionScope
// whose restore function is `desfaz`.
void emTransacao(Database* db, const std::function<void()>& trabalho,
                 const std::function<void()>& desfaz = {});

} // namespace compras::data
