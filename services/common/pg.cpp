/*
 * Runs SQL over one libpq connection and reports failures as PgError. A PgConnection must be
 * connected before exec or pipeline, and both hand back PgResult objects that own and clear the
 * libpq results. PgTransaction borrows a connection and, when destroyed while still open, sends a
 * ROLLBACK through it.
 */
#include "pg.h"

#include <optional>

namespace korva::services {

namespace {

// With no result the text comes from the connection and the SQLSTATE stays empty. The line breaks
// libpq puts at the end of messages are trimmed, and primary falls back to the whole message.
PgError errorOf(PGresult* raw, PGconn* conn) {
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = raw ? PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = raw ? PQresultErrorMessage(raw) : PQerrorMessage(conn);
    while (!message.empty() && message.back() == '\n') {
        message.pop_back();
    }
    PgError error(state ? state : "", message.empty() ? "database error" : message);
    error.primary = primary ? primary : error.what();
    return error;
}

} // namespace

PgResult& PgResult::operator=(PgResult&& o) noexcept {
    if (this != &o) {
        // Releases the result held so far before taking the other's; PQclear accepts null.
        PQclear(r_);
        r_ = o.r_;
        o.r_ = nullptr;
    }
    return *this;
}

PgResult::~PgResult() {
    PQclear(r_);
}

int PgResult::rows() const {
    return r_ ? PQntuples(r_) : 0;
}

bool PgResult::isNull(int row, int col) const {
    return PQgetisnull(r_, row, col) != 0;
}

std::string PgResult::text(int row, int col) const {
    // Uses the stored length, so binary values containing zero bytes arrive whole.
    return std::string(PQgetvalue(r_, row, col), static_cast<size_t>(PQgetlength(r_, row, col)));
}

const char* PgResult::data(int row, int col) const {
    return PQgetvalue(r_, row, col);
}

int PgResult::length(int row, int col) const {
    return PQgetlength(r_, row, col);
}

PgConnection::PgConnection(std::string conninfo) : conninfo_(std::move(conninfo)) {}

PgConnection::~PgConnection() {
    close();
}

void PgConnection::connect() {
    close();
    conn_ = PQconnectdb(conninfo_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        // Copied before close, because the text belongs to the connection being freed.
        std::string message = PQerrorMessage(conn_);
        while (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        close();
        throw PgError({}, "database connection failed: " + message);
    }
}

void PgConnection::close() {
    if (conn_ != nullptr) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
}

bool PgConnection::ok() const {
    return conn_ != nullptr && PQstatus(conn_) == CONNECTION_OK;
}

PgResult PgConnection::exec(const std::string& sql, const std::vector<PgParam>& params,
                            bool binaryResult) {
    if (conn_ == nullptr) {
        throw PgError({}, "not connected to the database");
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    values.reserve(params.size());
    for (const auto& p : params) {
        // A null pointer sends SQL NULL, while an empty string stays an empty string.
        values.push_back(p ? p->c_str() : nullptr);
        lengths.push_back(p ? static_cast<int>(p->size()) : 0);
    }
    PGresult* raw = PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr,
                                 values.data(), lengths.data(), nullptr, binaryResult ? 1 : 0);
    // Takes ownership before the status check, so the result is cleared on the throwing path too;
    // errorOf reads it before that happens.
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return result;
    }
    throw errorOf(raw, conn_);
}

std::vector<PgResult> PgConnection::pipeline(const std::vector<PgStatement>& statements) {
    if (conn_ == nullptr) {
        throw PgError({}, "not connected to the database");
    }
    if (PQenterPipelineMode(conn_) != 1) {
        throw errorOf(nullptr, conn_);
    }
    bool sent = true;
    for (const auto& st : statements) {
        std::vector<const char*> values;
        for (const auto& p : st.params) {
            values.push_back(p ? p->c_str() : nullptr);
        }
        // libpq copies the values while queuing, so the pointers need to last only for this call.
        // After one failed send, the remaining statements are skipped.
        sent = sent &&
               PQsendQueryParams(conn_, st.sql.c_str(), static_cast<int>(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, st.binaryResult ? 1 : 0) == 1;
    }
    // The sync marks the end of the batch; its answer is what stops the reading loop below.
    sent = sent && PQpipelineSync(conn_) == 1;
    std::vector<PgResult> results;
    std::optional<PgError> failure;
    if (!sent) {
        failure = errorOf(nullptr, conn_);
    }
    // Each statement's result is followed by a null; the sync's result ends the pipeline.
    while (sent) {
        PGresult* raw = PQgetResult(conn_);
        if (raw == nullptr) {
            // A null is normally just the separator between statements, but on a lost connection
            // nulls would keep coming and the loop would never end.
            if (PQstatus(conn_) != CONNECTION_OK) {
                failure = errorOf(nullptr, conn_);
                break;
            }
            continue;
        }
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(raw);
            break;
        }
        // Keeps the first error only. Statements after it come back as aborted, not as fatal
        // errors, and their results are dropped by the throw.
        if (status == PGRES_FATAL_ERROR && !failure) {
            failure = errorOf(raw, conn_);
        }
        results.emplace_back(raw);
    }
    // Leaves pipeline mode before throwing, so that after a failed statement the connection can
    // still take a plain exec such as ROLLBACK.
    PQexitPipelineMode(conn_);
    if (failure) {
        throw *failure;
    }
    return results;
}

PgTransaction::~PgTransaction() {
    if (open_ && c_.ok()) {
        try {
            c_.command("ROLLBACK");
        } catch (...) {
            // The connection is gone: the server rolled back by itself.
        }
    }
}

void PgTransaction::commit() {
    c_.command("COMMIT");
    // Reached only if COMMIT succeeded; if it throws, open_ stays true and the destructor tries a
    // ROLLBACK.
    open_ = false;
}

} // namespace korva::services
