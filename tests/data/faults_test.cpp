// Fault suite, dataset layer: what a save does when the world moved under it. Another session
// changed or deleted the record, the session was ended by the server at a chosen statement, a
// statement ran too long, a value no document can hold was typed. Each case would have lost or
// hidden the user's work before.

#include "data/errors.h"
#include "data/query.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace compras::data;
using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

class FaultDataset : public DbTest {
protected:
    FaultDataset() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        execSql("CREATE TABLE item (id integer PRIMARY KEY, nome varchar(40), "
                "valor numeric(12,2), desconto numeric(5,2))");
        execSql("INSERT INTO item VALUES (1, 'Arroz', 10.50, 0), (2, 'Feijão', 7.25, NULL), "
                "(3, 'Milho', 3.00, 1)");
        upd.setTable(QStringLiteral("item"), {QStringLiteral("ID")},
                     {{QStringLiteral("NOME"), {}, {}},
                      {QStringLiteral("VALOR"), {}, {}},
                      {QStringLiteral("DESCONTO"), {}, {}}});
        upd.deleteSql = QStringList{"delete from item where id = :OLD_ID"};
        upd.insertSql = QStringList{"insert into item (id, nome) values (:id, :nome)"};
        q = std::make_unique<Query>(nullptr, QStringLiteral("Q_Item"));
        q->setSql({"select id, nome, valor, desconto from item order by id"});
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->open();
    }
    void TearDown() override {
        q.reset();
        DbTest::TearDown();
    }
    // What another user commits meanwhile, in a session of its own.
    void outroUsuario(const QString& sql) { TestDatabase::instance().exec(sql); }
    void altera(int id, const char* campo, const QVariant& valor) {
        ASSERT_TRUE(q->locate("ID", id));
        q->edit();
        q->fieldByName(campo)->setValue(valor);
        q->post();
    }
    // One save as the screens make it: all of it or nothing.
    void grava() {
        TransactionScope t(*db);
        q->applyUpdates();
        t.commit();
        q->commitUpdates();
    }

    UpdateSql upd;
    std::unique_ptr<Query> q;
};

// Another user changed other columns of the record: a save writes only what this user changed,
// so both changes stay (before, the whole row was written back as it was read).
TEST_F(FaultDataset, SaveWritesOnlyTheChangedColumnsOverAnotherUsersChange) {
    outroUsuario("update item set desconto = 5 where id = 1");
    altera(1, "VALOR", 11.0);
    grava();
    EXPECT_EQ(scalar("select valor || '/' || desconto from item where id = 1"), "11.00/5.00");
}

// Another user changed the same column: nothing is written, the user is told what changed, the
// record shows the stored value as read and keeps the typed one pending for a second save.
TEST_F(FaultDataset, SameColumnChangedMeanwhileIsRefusedAndTheTypedValueKept) {
    outroUsuario("update item set valor = 77.77, nome = 'Arroz integral' where id = 1");
    altera(1, "VALOR", 11.0);
    altera(2, "NOME", "Feijão preto"); // a second record of the same save
    try {
        grava();
        FAIL() << "the save went through";
    } catch (const RecordChangedError& e) {
        ASSERT_FALSE(e.deleted());
        QStringList campos;
        for (const auto& c : e.changes())
            campos << c.field.toUpper() + '=' + c.stored.toString();
        EXPECT_TRUE(campos.contains("VALOR=77.77")) << campos.join(' ').toStdString();
        EXPECT_TRUE(campos.contains("NOME=Arroz integral")) << campos.join(' ').toStdString();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf("alterado ou excluído por outro usuário"),
                  -1);
    }
    EXPECT_EQ(scalar("select valor from item where id = 1"), "77.77");
    EXPECT_EQ(scalar("select nome from item where id = 2"), QStringLiteral("Feijão"))
        << "the other record of the save was committed alone";
    ASSERT_TRUE(q->locate("ID", 1));
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR")->asFloat(), 11.0) << "the typed value was lost";
    EXPECT_DOUBLE_EQ(q->fieldByName("VALOR")->oldValue().toDouble(), 77.77);
    EXPECT_EQ(q->fieldByName("NOME")->asString(), "Arroz integral");
    // The user saw the message and saves again: now over what is stored.
    grava();
    EXPECT_EQ(scalar("select valor || ' ' || nome from item where id = 1"), "11.00 Arroz integral");
    EXPECT_EQ(scalar("select nome from item where id = 2"), QStringLiteral("Feijão preto"));
}

// A record someone deleted: an update or a delete that touches no row fails instead of
// reporting success, and nothing else of that save is committed.
TEST_F(FaultDataset, ChangeOrDeleteOfARecordDeletedMeanwhileFails) {
    struct {
        const char* caso;
        bool exclui;
    } casos[] = {{"update", false}, {"delete", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        execSql("delete from item where id = 3; insert into item values (3, 'Milho', 3, 1)");
        q->close();
        q->open();
        altera(1, "NOME", "Arroz novo");
        ASSERT_TRUE(q->locate("ID", 3));
        if (c.exclui) {
            q->deleteRecord();
        } else {
            q->edit();
            q->fieldByName("VALOR")->setAsFloat(4);
            q->post();
        }
        outroUsuario("delete from item where id = 3");
        try {
            grava();
            ADD_FAILURE() << "reported as saved";
        } catch (const RecordChangedError& e) {
            EXPECT_TRUE(e.deleted());
        }
        EXPECT_EQ(scalar("select nome from item where id = 1"), "Arroz");
        q->cancelUpdates();
    }
}

// The same check for statements written by hand (no table given): no row touched is a failure.
TEST_F(FaultDataset, HandWrittenModifyThatTouchesNoRowFails) {
    UpdateSql escrita;
    escrita.modifySql = QStringList{"update item set nome = :nome where id = :old_id"};
    q->setUpdateObject(&escrita);
    altera(2, "NOME", "Soja");
    outroUsuario("delete from item where id = 2");
    EXPECT_THROW(grava(), RecordChangedError);
}

// A session ended by the server in the middle of a save (a statement chosen among those the
// save sends): nothing of the save is stored, the records keep what was typed, and once the
// session is established again the same save goes through.
TEST_F(FaultDataset, SessionKilledMidSaveLeavesNothingAndTheSaveCanBeRepeated) {
    altera(1, "VALOR", 20.0);
    altera(2, "VALOR", 30.0);
    altera(3, "VALOR", 40.0);
    int contagem = 0;
    const int pid = PQbackendPID(conn);
    db->beforeStatement = [&](const QByteArray& sql) {
        if (sql.startsWith("UPDATE") && ++contagem == 2)
            TestDatabase::instance().exec(
                QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    };
    try {
        grava();
        FAIL() << "reported as saved";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.what();
    }
    db->beforeStatement = nullptr;
    EXPECT_TRUE(db->connectionLost());
    EXPECT_EQ(TestDatabase::instance().name().isEmpty(), false);
    PGconn* outro = TestDatabase::instance().connect();
    auto valores = [&] {
        PGresult* r = PQexec(outro, "select string_agg(valor::text, ' ' order by id) from item");
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    };
    EXPECT_EQ(valores(), "10.50 7.25 3.00") << "half of the save was stored";
    EXPECT_TRUE(q->updatesPending());
    db->reset();
    EXPECT_FALSE(db->connectionLost());
    grava();
    EXPECT_EQ(valores(), "20.00 30.00 40.00");
    PQfinish(outro);
}

// A statement that runs long can be cancelled from the wait handler: it ends at once with the
// server's "canceled" state and the session goes on.
TEST_F(FaultDataset, LongStatementIsCancelledFromTheWaitHandler) {
    int esperas = 0;
    db->onWait = [&](qint64 ms) {
        ++esperas;
        return ms < 200;
    };
    QElapsedTimer relogio;
    relogio.start();
    TempQuery lenta({"select pg_sleep(20)"});
    try {
        lenta->open();
        FAIL() << "the statement was not cancelled";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "57014");
    }
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_GT(esperas, 0);
    EXPECT_FALSE(db->busy());
    EXPECT_EQ(scalar("select 1"), "1");
    TempQuery rapida({"select 2 as n"});
    rapida->open();
    EXPECT_EQ(rapida->fieldByName("N")->asInteger(), 2);
}

// Values no document can hold are refused where they are typed, naming the field; the text of a
// parameter is never cut at a NUL.
TEST_F(FaultDataset, ImpossibleValuesAreRefusedAtEntryNamingTheField) {
    q->fieldByName("VALOR")->setDisplayLabel("Valor Unitário");
    q->fieldByName("NOME")->setDisplayLabel("Descrição");
    ASSERT_TRUE(q->locate("ID", 1));
    q->edit();
    struct {
        const char* campo;
        QVariant valor;
    } recusados[] = {
        {"VALOR", QString("NaN")},
        {"VALOR", QString("inf")},
        {"VALOR", QString("-Infinity")},
        {"VALOR", QString("1e308")},
        {"VALOR", std::numeric_limits<double>::quiet_NaN()},
        {"VALOR", 1e10}, // numeric(12,2) holds less than 10^10
        {"NOME", QString("Arroz") + QChar(0) + QString("tipo 1")},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.valor.toString().toStdString());
        try {
            q->fieldByName(r.campo)->setValue(r.valor);
            ADD_FAILURE() << "taken";
        } catch (const std::exception& e) {
            // Refused by the entry check or by the conversion: either way naming the field.
            EXPECT_TRUE(
                QString::fromUtf8(e.what()).contains(q->fieldByName(r.campo)->displayLabel()))
                << e.what();
        }
    }
    q->fieldByName("VALOR")->setValue(QString("99999999.99"));
    q->fieldByName("NOME")->setValue(QString("Arroz tipo 1"));
    q->post();
    grava();
    EXPECT_EQ(scalar("select valor || ' ' || nome from item where id = 1"),
              "99999999.99 Arroz tipo 1");

    TempQuery p({"select length(:t::text)"});
    p->paramByName("t").setAsString(QString("ab") + QChar(0) + "cd");
    EXPECT_THROW(p->open(), DatasetError);
}

} // namespace
