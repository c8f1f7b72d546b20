#pragma once
// The host's side of the session: opening it and writing the hand-over rows the module reads.

#include <QString>
#include <QStringList>
#include <libpq-fe.h>

namespace host {

// Opens a session from libpq's own settings (PG* environment, service file, password file) and
// sets it up as the suite's host does: the workstation's time zone and the date style.
PGconn* openSession(QString* error);

// Runs a statement with text parameters; returns false with the server's message on failure.
bool run(PGconn* conn, const char* sql, const QStringList& params, QString* error);

// Writes the hand-over rows ("*BDE*" + name, value, order) that DBSync reads and deletes.
bool writeHandOver(PGconn* conn, const QList<QPair<QString, QString>>& params, QString* error);

// Sets the session's current company.
bool setCompany(PGconn* conn, int company, QString* error);

} // namespace host
