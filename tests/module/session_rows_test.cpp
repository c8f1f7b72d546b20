// The session's private rows (selection keys, hand-over rows) against other sessions: keyed by
// the server's identity of the session, swept only when their session has ended.

#include "support/testdb.h"

#include <QString>
#include <QThread>
#include <gtest/gtest.h>

using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

// A session of a demo login in a time zone of its own.
class Sessao {
public:
    Sessao(const QString& login, const char* fuso) : c_(TestDatabase::instance().connect(login)) {
        if (c_)
            exec(QStringLiteral("SET TimeZone = '%1'").arg(QString::fromLatin1(fuso)));
    }
    ~Sessao() { fecha(); }
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    bool ok() const { return c_ != nullptr; }
    // First column of the first row; the error text (prefixed "ERRO: ") when the statement fails.
    QString exec(const QString& sql) {
        PGresult* r = PQexec(c_, sql.toUtf8().constData());
        QString v;
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_TUPLES_OK && PQntuples(r) > 0)
            v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        else if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
            v = QStringLiteral("ERRO: ") + QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return v;
    }
    QString chave() { return exec(QStringLiteral("select korva.sessao_atual()")); }
    int pid() { return exec(QStringLiteral("select pg_backend_pid()")).toInt(); }
    void fecha() {
        if (c_)
            PQfinish(c_);
        c_ = nullptr;
    }

private:
    PGconn* c_;
};

class SessionRowsTest : public DbTest {
protected:
    // The test's own session looks at every session's rows, as the administration.
    SessionRowsTest() { user = QStringLiteral("postgres"); }
    // Waits until the backend of an ended session is gone from the server's list.
    void esperaFim(int pid) {
        for (int i = 0; i < 100 && scalar(QStringLiteral("select count(*) from pg_stat_activity "
                                                         "where pid = %1")
                                              .arg(pid)) != "0";
             ++i)
            QThread::msleep(20);
    }
    int linhasDe(const QString& chave) {
        return scalar(
                   QStringLiteral("select (select count(*) from korva.clausula_in where sessao = "
                                  "'%1') + (select count(*) from korva.korva_session where "
                                  "sessao = '%1')")
                       .arg(chave))
            .toInt();
    }
};

// A second session of the same login can neither read the first one's rows nor plant a hand-over
// row under its key, not even after setting the session setting the key used to come from; and
// no login runs the sweep of ended sessions.
TEST_F(SessionRowsTest, ASecondSessionOfTheLoginNeitherReadsNorPlants) {
    Sessao a(QStringLiteral("comprador"), "UTC");
    Sessao b(QStringLiteral("comprador"), "UTC");
    ASSERT_TRUE(a.ok() && b.ok());
    const QString chaveA = a.chave();
    ASSERT_FALSE(chaveA.isEmpty());
    EXPECT_NE(chaveA, b.chave());
    EXPECT_EQ(a.exec("insert into korva.clausula_in (chave, numero) values (99, 1)"), "");
    EXPECT_EQ(a.exec("insert into korva.korva_session (name, c_value, n_value) values "
                     "('*BDE*LANGUAGE', '1', 1)"),
              "");

    b.exec(QStringLiteral("select set_config('korva.sessao', '%1', false)").arg(chaveA));
    EXPECT_EQ(b.chave(), b.exec("select pg_backend_pid()::text || '@' || "
                                "(extract(epoch from backend_start) * 1000000)::bigint "
                                "from pg_stat_activity where pid = pg_backend_pid()"));
    EXPECT_EQ(b.exec("select count(*) from korva.clausula_in"), "0");
    EXPECT_EQ(b.exec("select count(*) from korva.korva_session"), "0");
    EXPECT_TRUE(b.exec(QStringLiteral("insert into korva.korva_session (sessao, name, c_value, "
                                      "n_value) values ('%1', '*BDE*DEFAULT COMPANY', '3', 0)")
                           .arg(chaveA))
                    .contains("row-level security"));
    EXPECT_EQ(b.exec("insert into korva.korva_session (name, c_value, n_value) values "
                     "('*BDE*DEFAULT COMPANY', '3', 0)"),
              "");
    // What the entry point reads in the first session is its own row only.
    EXPECT_EQ(a.exec("select string_agg(name || '=' || c_value, ';') from korva.korva_session "
                     "where name like '*BDE*%'"),
              "*BDE*LANGUAGE=1");
    EXPECT_EQ(b.exec("delete from korva.clausula_in where chave = 99"), "");
    EXPECT_EQ(a.exec("select count(*) from korva.clausula_in where chave = 99"), "1");

    EXPECT_TRUE(b.exec("select korva.limpa_sessoes_encerradas()").contains("permission denied"));
}

// The first list of a session sweeps the rows of ended sessions and never those of a live one,
// whatever the time zones of the sessions.
TEST_F(SessionRowsTest, TheSweepSparesLiveSessionsInEveryTimeZone) {
    Sessao a(QStringLiteral("comprador"), "America/Sao_Paulo");
    ASSERT_TRUE(a.ok());
    const QString chaveA = a.chave();
    a.exec("insert into korva.clausula_in (chave, numero) values (99, 1)");
    a.exec("insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', "
           "'1', 1)");
    ASSERT_EQ(linhasDe(chaveA), 2);

    Sessao b(QStringLiteral("mcosta"), "Asia/Tokyo");
    ASSERT_TRUE(b.ok());
    const QString chaveB = b.chave();
    EXPECT_EQ(b.exec("insert into korva.clausula_in (chave, numero) values (1, 5)"), "");
    EXPECT_EQ(linhasDe(chaveA), 2) << "a live session's rows were swept";
    EXPECT_EQ(a.exec("select count(*) from korva.clausula_in"), "1");

    const int pidA = a.pid();
    a.fecha();
    esperaFim(pidA);
    Sessao c(QStringLiteral("lferreira"), "Pacific/Auckland");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.exec("insert into korva.clausula_in (chave, numero) values (1, 7)"), "");
    EXPECT_EQ(linhasDe(chaveA), 0) << "an ended session's rows stay";
    EXPECT_EQ(linhasDe(chaveB), 1);
}

} // namespace
