// A small libpq wrapper for the services: one connection, statements with bound parameters,
// errors as exceptions carrying the SQLSTATE.
#pragma once

#include <libpq-fe.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva::services {

class PgError : public std::runtime_error {
public:
    PgError(std::string sqlstate, const std::string& message)
        : std::runtime_error(message), sqlstate_(std::move(sqlstate)) {}
    // Empty when the failure was not the server's answer (e.g. a lost connection).
    const std::string& sqlstate() const { return sqlstate_; }
    // The server's primary message only, for showing to a user.
    std::string primary;

private:
    std::string sqlstate_;
};

// A parameter: a text value or SQL null.
using PgParam = std::optional<std::string>;

class PgResult {
public:
    explicit PgResult(PGresult* r = nullptr) : r_(r) {}
    PgResult(PgResult&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    PgResult& operator=(PgResult&& o) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    ~PgResult();

    int rows() const;
    bool isNull(int row, int col) const;
    std::string text(int row, int col) const; // empty for null
    const char* data(int row, int col) const;
    int length(int row, int col) const;

private:
    PGresult* r_;
};

struct PgStatement {
    std::string sql;
    std::vector<PgParam> params;
    bool binaryResult = false; // values as the server stores them (text stays text)
};

class PgConnection {
public:
    // conninfo adds to (or overrides) what libpq takes from the environment and service files.
    explicit PgConnection(std::string conninfo = {});
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    void connect();
    void close();
    bool ok() const;
    PGconn* handle() const { return conn_; }

    PgResult exec(const std::string& sql, const std::vector<PgParam>& params = {},
                  bool binaryResult = false);
    void command(const std::string& sql) { exec(sql); }
    // Sends the statements together and waits once (libpq's pipeline mode): one round trip to
    // the server instead of one each. The first failure is thrown once all were answered.
    std::vector<PgResult> pipeline(const std::vector<PgStatement>& statements);

private:
    std::string conninfo_;
    PGconn* conn_ = nullptr;
};

// Runs a transaction: commit() ends it, the destructor rolls back whatever was not committed.
class PgTransaction {
public:
    explicit PgTransaction(PgConnection& c) : c_(c) { c_.command("BEGIN"); }
    // A transaction the caller begins itself (in a pipeline with its first statement).
    PgTransaction(PgConnection& c, std::adopt_lock_t) : c_(c) {}
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    ~PgTransaction();
    void commit();
    // Someone else ends it (or carries it on).
    void release() { open_ = false; }

private:
    PgConnection& c_;
    bool open_ = true;
};

} // namespace korva::services
