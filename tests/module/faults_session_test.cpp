// Fault suite, module services: the messages of errors worded without the session (which may be
// the thing that failed), and a session lost and established again bound as the first one was.

#include "data/database.h"
#include "data/errors.h"
#include "data/tempquery.h"
#include "module/catalogoerros.h"
#include "module/vinculosessao.h"
#include "support/testdb.h"

#include <QThread>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace compras;
using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

class FaultSession : public DbTest {
protected:
    void mata() {
        const int pid = PQbackendPID(conn);
        TestDatabase::instance().exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    }
    // As the administration, on the cluster's maintenance database (the test's own may refuse
    // connections).
    static void administra(const QString& sql) {
        const QByteArray ci = "host='" + qgetenv("COMPRAS_TEST_PGHOST") + "' port='" +
                              qgetenv("COMPRAS_TEST_PGPORT") +
                              "' dbname='postgres' user='postgres'";
        PGconn* c = PQconnectdb(ci.constData());
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(c);
    }
    QString valor(const QString& sql) {
        data::TempQuery q({sql});
        q->open();
        return q->field(0)->asString();
    }
};

// The module words every message as the database's catalogue does, from the copy it read once;
// a lost connection reads as such also without any catalogue, in libpq's words or the server's.
TEST_F(FaultSession, MessagesAreWordedWithoutAskingTheSession) {
    CatalogoErros catalogo;
    ASSERT_TRUE(catalogo.carrega(*db));
    const QStringList brutos{
        "ERROR:  23505: duplicate key value violates unique constraint \"pai_pkey\"",
        "ERROR:  23514: new row for relation \"cotacao_compra_material\" violates check "
        "constraint \"valor_unitario_finito\"",
        "ERROR:  23503: update or delete on table \"pai\" violates foreign key constraint "
        "\"filho_pai_fkey\" on table \"filho\"",
        "ERROR:  22012: division by zero",
        "ERROR:  P0001: Processo já encerrado!",
        "FATAL:  57P01: terminating connection due to administrator command",
        "ERROR:  08006: server closed the connection unexpectedly",
        "ERROR:  57014: canceling statement due to user request",
        "um texto qualquer",
    };
    for (const QString& bruto : brutos) {
        SCOPED_TRACE(bruto.toStdString());
        data::TempQuery q({"select korva.pkg_erro__mensagem_erro(:1)"});
        q->paramByName("1").setAsString(bruto);
        q->open();
        EXPECT_EQ(catalogo.mensagem(bruto), q->field(0)->asString());
    }

    const QString perdida = QStringLiteral("A conexão com o banco de dados foi perdida.");
    CatalogoErros vazio;
    for (const char* bruto : {"ERROR:  08006: server closed the connection unexpectedly",
                              "FATAL:  57P01: terminating connection due to administrator command",
                              "no connection to the server"}) {
        EXPECT_EQ(vazio.mensagem(QString::fromLatin1(bruto)), perdida) << bruto;
        EXPECT_EQ(catalogo.mensagem(QString::fromLatin1(bruto)), perdida) << bruto;
    }
    // The refusals of the dataset layer, in the user's language.
    const auto alterado = std::make_exception_ptr(
        data::RecordChangedError({{"VALOR", "Valor Unitário", QVariant(91.9), QVariant(77.77)}}));
    EXPECT_EQ(catalogo.mensagem(alterado).toStdString(),
              "O registro foi alterado ou excluído por outro usuário.\n"
              "Valor Unitário passou de 91,9 para 77,77.");
    EXPECT_EQ(catalogo.mensagem(std::make_exception_ptr(data::RecordChangedError({}, true)))
                  .toStdString(),
              "O registro foi alterado ou excluído por outro usuário.\nO registro não existe "
              "mais.");
}

// A session killed by the server is established again with its parameters and bound as it was:
// the role it acted as, its settings (time zone, the current company) and its private rows
// (selection keys) come over to the new session; the lost session's identity goes.
TEST_F(FaultSession, AReconnectedSessionIsBoundAsTheFirstOne) {
    valor("select set_config('TimeZone', 'Asia/Tokyo', false)");
    valor("select korva.pkg_korva__set_empresa(2)::text");
    data::TempQuery ins(
        {"insert into korva.clausula_in (chave, numero) values (4242, 1), (4242, 2)"});
    ins->execSql();
    VinculoSessao vinculo;
    vinculo.registra(*db);
    const QString chave = vinculo.chave();
    ASSERT_FALSE(chave.isEmpty());
    db->afterReset = [&](data::Database& d) { vinculo.restaura(d); };

    mata();
    try {
        valor("select 1");
        FAIL() << "the killed session answered";
    } catch (const data::DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.what();
    }
    ASSERT_TRUE(db->connectionLost());
    db->reset();
    EXPECT_FALSE(db->connectionLost());
    EXPECT_NE(valor("select korva.sessao_atual()"), chave);
    EXPECT_EQ(vinculo.chave(), valor("select korva.sessao_atual()"));
    EXPECT_EQ(valor("select current_setting('TimeZone')"), "Asia/Tokyo");
    EXPECT_EQ(valor("select korva.pkg_korva__get_empresa()::int::text"), "2");
    EXPECT_EQ(valor("select current_user::text"), "comprador");
    EXPECT_EQ(valor("select count(*)::text from korva.clausula_in where chave = 4242"), "2")
        << "the selection keys of the lost session did not come over";
}

// A server that cannot be reached: the reset fails with a lost connection, and a later reset
// can still succeed.
TEST_F(FaultSession, ResetOfALostSessionFailsCleanlyWhileTheServerIsAway) {
    mata();
    EXPECT_THROW(valor("select 1"), data::DatabaseError);
    // The server refuses this database's connections for a moment.
    administra(QStringLiteral("alter database \"%1\" allow_connections false")
                   .arg(TestDatabase::instance().name()));
    try {
        db->reset();
        ADD_FAILURE() << "connected to a database that refuses connections";
    } catch (const data::DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.what();
    }
    administra(QStringLiteral("alter database \"%1\" allow_connections true")
                   .arg(TestDatabase::instance().name()));
    db->reset();
    EXPECT_EQ(valor("select 'ok'"), "ok");
}

} // namespace
