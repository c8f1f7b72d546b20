/*
 * Opens a libpq session and sends it the statements that set its time zone, date style, company
 * and hand-over rows. They all go through run, which reduces a result to true or false plus an
 * error text. openSession comes first, as the others need its connection, and the caller ends that
 * with PQfinish.
 */
#include "session.h"

#include <QTimeZone>
#include <vector>

namespace host {

bool run(PGconn* conn, const char* sql, const QStringList& params, QString* error) {
    std::vector<QByteArray> storage;
    std::vector<const char*> values;
    for (const QString& p : params)
        storage.push_back(p.toUtf8());
    // Pointers are taken only once storage is complete; it must outlive the PQexecParams call.
    for (const QByteArray& b : storage)
        values.push_back(b.constData());
    PGresult* res =
        PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(res);
    const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
    if (!ok && error)
        *error = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
    PQclear(res);
    return ok;
}

PGconn* openSession(QString* error) {
    PGconn* conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        if (error)
            *error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return nullptr;
    }
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // set_config accepts a bound parameter, which SET does not; false makes the setting last
    // beyond the current transaction.
    if (!zone.isEmpty())
        run(conn, "SELECT set_config('TimeZone', $1, false)", {zone}, nullptr);
    run(conn, "SET DateStyle = 'ISO, DMY'", {}, nullptr);
    return conn;
}

bool writeHandOver(PGconn* conn, const QList<QPair<QString, QString>>& params, QString* error) {
    int order = 0;
    for (const auto& [name, value] : params) {
        // Numbering starts at 1. A failure stops the loop without undoing rows already inserted.
        ++order;
        if (!run(conn,
                 "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                 {QStringLiteral("*BDE*") + name, value, QString::number(order)}, error))
            return false;
    }
    return true;
}

bool setCompany(PGconn* conn, int company, QString* error) {
    return run(conn, "SELECT korva.pkg_korva__set_empresa($1)", {QString::number(company)}, error);
}

} // namespace host
