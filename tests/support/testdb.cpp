/*
 * Gives a test its own PostgreSQL database, copied from a template, and opens libpq sessions on
 * it. The first instance() call creates the database and finishTest() drops it, so the sessions
 * opened in between share the same data. DbTest keeps one such session for the screens and
 * attaches the module's Database to it. Trouble with the cluster or the copy throws, while a
 * failed connection or statement on the test's database is recorded as a test failure.
 */
#include "testdb.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <atomic>
#include <unistd.h>

namespace testing_support {

namespace {

QByteArray env(const char* name) {
    return qgetenv(name);
}

QByteArray conninfo(const QString& db, const QString& user) {
    QByteArray ci = "host='" + env("COMPRAS_TEST_PGHOST") + "' port='" +
                    env("COMPRAS_TEST_PGPORT") + "' dbname='" + db.toUtf8() + "' user='" +
                    (user.isEmpty() ? QByteArray("postgres") : user.toUtf8()) + "'";
    return ci;
}

// Throws on failure. The error text is copied before PQclear, which frees it with the result. Both
// statuses mean success: a command gives PGRES_COMMAND_OK, a select gives PGRES_TUPLES_OK.
void runOrDie(PGconn* c, const QString& sql) {
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(("test database: " + err + " in: " + sql).toStdString());
}

PGconn* adminConnection() {
    PGconn* c = PQconnectdb(conninfo(QStringLiteral("postgres"), QString()).constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. A connection
        // that failed still has to be finished.
        const std::string msg = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot reach the test cluster: " + msg);
    }
    return c;
}

} // namespace

bool TestDatabase::available() {
    return !env("COMPRAS_TEST_PGHOST").isEmpty();
}

namespace {
std::unique_ptr<TestDatabase>& currentDatabase() {
    static std::unique_ptr<TestDatabase> db;
    return db;
}
} // namespace

TestDatabase& TestDatabase::instance() {
    auto& db = currentDatabase();
    if (!db)
        db.reset(new TestDatabase());
    return *db;
}

void TestDatabase::finishTest() {
    currentDatabase().reset();
}

TestDatabase::TestDatabase() {
    if (!available())
        throw std::runtime_error(
            "no test cluster: run the tests through scripts/test (it starts a throwaway "
            "PostgreSQL and sets COMPRAS_TEST_PGHOST/PGPORT/TEMPLATE)");
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter separates the
    // tests of one program: process 4711 makes t_4711_0, then t_4711_1.
    name_ = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter++);
    const QString tmpl = QString::fromUtf8(env("COMPRAS_TEST_TEMPLATE"));
    PGconn* c = adminConnection();
    try {
        runOrDie(c, QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\" STRATEGY FILE_COPY")
                        .arg(name_, tmpl.isEmpty() ? QStringLiteral("compras_template") : tmpl));
    } catch (...) {
        // The connection is a plain pointer, so it is closed by hand before the error goes on.
        PQfinish(c);
        throw;
    }
    PQfinish(c);
}

TestDatabase::~TestDatabase() {
    if (qEnvironmentVariableIsSet("COMPRAS_TEST_KEEP_DB"))
        return;
    PGconn* c = PQconnectdb(conninfo(QStringLiteral("postgres"), QString()).constData());
    // A drop that cannot be done is passed over in silence, since a destructor must not throw.
    // FORCE ends sessions still open on the database, which would otherwise block the drop.
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)")
                                    .arg(name_)
                                    .toUtf8()
                                    .constData());
        PQclear(r);
    }
    PQfinish(c);
}

PGconn* TestDatabase::connect(const QString& user) const {
    PGconn* c = PQconnectdb(conninfo(name_, user).constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // Recorded before PQfinish, which frees the message; the caller gets null with the failure
        // already noted.
        ADD_FAILURE() << "cannot connect to " << name_.toStdString() << ": " << PQerrorMessage(c);
        PQfinish(c);
        return nullptr;
    }
    // As the host sets up its session.
    PGresult* r = PQexec(c, "SET DateStyle = 'ISO, DMY'");
    PQclear(r);
    return c;
}

void TestDatabase::exec(const QString& sql) const {
    PGconn* c = connect();
    if (!c)
        return;
    try {
        runOrDie(c, sql);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    PQfinish(c);
}

void DbTest::SetUp() {
    // The screens are tested as the users they are meant for: a demo buyer unless the test
    // names another login.
    conn = TestDatabase::instance().connect(user.isEmpty() ? QStringLiteral("comprador") : user);
    // Leaves SetUp with `conn` null and no `db`, a state that TearDown copes with.
    ASSERT_NE(conn, nullptr);
    if (!attachDatabase)
        return;
    db = std::make_unique<compras::data::Database>(QStringLiteral("Data_Base"));
    db->attach(conn);
}

void DbTest::TearDown() {
    // The Database works on this session, so it goes before the session is closed.
    db.reset();
    if (conn)
        PQfinish(conn);
    conn = nullptr;
}

// An SQL null and a result without rows both come back as an empty string; only a failed statement
// fails the test. A query that must tell these cases apart needs a coalesce.
QString DbTest::scalar(const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    QString out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    else if (PQresultStatus(r) != PGRES_TUPLES_OK)
        ADD_FAILURE() << "scalar failed: " << PQresultErrorMessage(r) << " in "
                      << sql.toStdString();
    PQclear(r);
    return out;
}

void DbTest::execSql(const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        ADD_FAILURE() << "exec failed: " << PQresultErrorMessage(r) << " in " << sql.toStdString();
    PQclear(r);
}

} // namespace testing_support
