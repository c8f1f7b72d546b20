#pragma once
// The benchmarks' sessions. The screens run as an application login (`comprador`): a superuser
// passes the company rules by, so its figures would not be a buyer's. The superuser only puts
// the data back between runs. Each run prints what its figures depend on: the login, the
// commit setting and the machine's load.

#include "rounds.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <libpq-fe.h>

namespace bench {

[[noreturn]] inline void fail(const char* program, const char* text) {
    std::fprintf(stderr, "%s: %s\n", program, text);
    std::exit(1);
}

// The first column of the first row, or an empty text.
inline QString scalar(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                    ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                    : QString();
    PQclear(r);
    return v;
}

// Statements run once as the superuser of the same cluster (the data put back as a run needs it).
inline void asSuperuser(const char* program, std::initializer_list<const char*> statements) {
    PGconn* su = PQconnectdb("user=postgres");
    if (PQstatus(su) != CONNECTION_OK)
        fail(program, PQerrorMessage(su));
    for (const char* sql : statements)
        PQclear(PQexec(su, sql));
    PQfinish(su);
}

// The session the screens use, from the environment (PGUSER, PGDATABASE...); a superuser is
// refused.
inline PGconn* connectAsLogin(const char* program) {
    PGconn* c = PQconnectdb("");
    if (PQstatus(c) != CONNECTION_OK)
        fail(program, PQerrorMessage(c));
    if (scalar(c, "SELECT rolsuper FROM pg_roles WHERE rolname = current_user") != "f")
        fail(program, "connect as an application login (PGUSER=comprador), not as a superuser");
    std::printf("login %s, synchronous_commit %s, load %s\n",
                qPrintable(scalar(c, "SELECT current_user")),
                qPrintable(scalar(c, "SHOW synchronous_commit")), load().c_str());
    return c;
}

} // namespace bench
