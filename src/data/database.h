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

    // --- transactions ------------------------------------------------------------------
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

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
    ResultPtr runWithSavepoint(const ParsedSql& sql, const std::vector<const Param*>& values);
    void requireConnection() const;

    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    bool savepoints_ = true;
    QStringList params_;
    QList<Query*> datasets_;
};

// A transaction guard for code that must not leave one open on failure: starts a transaction
// when none is open and rolls back on destruction unless commit() ran.
class TransactionScope {
public:
    explicit TransactionScope(Database& db);
    ~TransactionScope();
    void commit();
    bool started() const { return started_; }

private:
    Database& db_;
    bool started_ = false;
    bool done_ = false;
};

// Runs `trabalho` in the session's transaction (started only when none is open) and commits it.
// On failure the transaction is rolled back, `desfaz` puts the screen's data back (its own
// failures are dropped) and the original failure goes on.
void emTransacao(Database* db, const std::function<void()>& trabalho,
                 const std::function<void()>& desfaz = {});

} // namespace compras::data
