// The transaction scope every write that spans statements goes through: commit, rollback with
// the screen's data put back, and scopes inside scopes.

#include "data/errors.h"
#include "data/query.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "support/testdb.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace compras::data;
using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

// Checks that work done under TransactionScope or emTransacao is either kept whole or undone
// whole, on a small table conta that starts with two rows. Cached edits flow from contas through
// upd to the server when applyUpdates runs, while insere writes directly, so one transaction can
// hold both kinds of write. A second connection reads what was really committed, which shows
// whether a transaction is still open from the outside. Failures are provoked with a duplicate key
// or a thrown exception, and the restore callbacks record that they ran and in which order.
class TransactionTest : public DbTest {
protected:
    // Works on a table of its own.
    TransactionTest() { user = QStringLiteral("postgres"); }
    // The table has to exist before contas opens, and the cache mode and update object are set
    // before the open as well. Tests start with balances 100 and 50 under ids 1 and 2.
    void SetUp() override {
        DbTest::SetUp();
        execSql("CREATE TABLE conta (id integer PRIMARY KEY, saldo numeric(12,2))");
        execSql("INSERT INTO conta VALUES (1, 100), (2, 50)");
        contas = std::make_unique<Query>();
        contas->setSql({"select id, saldo from conta order by id"});
        contas->setCachedUpdates(true);
        // This is the one statement given to upd, so tests change balances through contas and add
        // rows through insere. The row is found by :old_id.
        upd.modifySql = {"update conta set saldo = :saldo where id = :old_id"};
        contas->setUpdateObject(&upd);
        contas->open();
    }
    // contas holds a pointer to upd, and upd, declared later, would be destroyed first. Resetting
    // the query here releases it while upd and the base fixture's database still exist.
    void TearDown() override {
        contas.reset();
        DbTest::TearDown();
    }
    // What another session sees: only what was committed.
    QString committed(const QString& sql) {
        // The connection is opened anew for each call and closed below, so it shares no
        // transaction with the fixture's session. Only the first column of the first row is read,
        // which is why callers aggregate with count or string_agg.
        PGconn* other = TestDatabase::instance().connect();
        PGresult* r = PQexec(other, sql.toUtf8().constData());
        // The text returned by PQgetvalue belongs to the result, so it is copied into the QString
        // before PQclear frees it.
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        PQfinish(other);
        return v;
    }
    // With cached updates on, post leaves the new balance in the cache; the table changes when
    // applyUpdates runs. The result of locate is not checked, so the id must be one of the loaded
    // rows.
    void saldo(int id, double valor) {
        contas->locate("id", id);
        contas->edit();
        contas->fieldByName("saldo")->setAsFloat(valor);
        contas->post();
    }
    // Runs at once on the server, bypassing the cache of contas. Passing id 1 violates the primary
    // key, which is how the tests provoke a DatabaseError.
    void insere(int id) {
        TempQuery q({"insert into conta (id, saldo) values (:id, 0)"});
        q->paramByName("id").setAsInteger(id);
        q->execSql();
    }
    std::unique_ptr<Query> contas;
    UpdateSql upd;
};

TEST_F(TransactionTest, CommitWritesEverythingAndClosesTheTransaction) {
    saldo(1, 70);
    saldo(2, 80);
    {
        TransactionScope transacao(*db);
        EXPECT_TRUE(transacao.started());
        contas->applyUpdates();
        insere(3);
        transacao.commit();
    }
    // Comes after the database commit on purpose: until it runs the changes stay pending in the
    // cache, so a save that fails can be repeated.
    contas->commitUpdates();
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(committed("select string_agg(saldo::text, ',' order by id) from conta"),
              "70.00,80.00,0.00");
}

TEST_F(TransactionTest, FailureRollsBackAndPutsTheCachedRowsBack) {
    saldo(1, 70);
    saldo(2, 80);
    bool restaurado = false;
    auto salva = [&] {
        // The second argument is the restore step, run when the scope ends without a commit. It
        // sets a flag and leaves a visible trace in the data set, the Edit state checked below.
        TransactionScope transacao(*db, [&] {
            restaurado = true;
            contas->edit(); // as a record form does: the record back in edit
        });
        contas->applyUpdates();
        // Fails after applyUpdates has already sent both updates, so the rollback has real work to
        // undo, and commit is not reached.
        insere(1); // duplicate key
        transacao.commit();
    };
    EXPECT_THROW(salva(), DatabaseError);
    EXPECT_TRUE(restaurado);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar("select string_agg(saldo::text, ',' order by id) from conta"), "100.00,50.00");
    // The cache still holds both changes: saving again writes them.
    EXPECT_TRUE(contas->updatesPending());
    // This state comes from the edit in the restore step; the post that follows ends it before the
    // changes are applied again.
    EXPECT_EQ(contas->state(), DataSetState::Edit);
    contas->post();
    emTransacao(db.get(), [&] { contas->applyUpdates(); });
    contas->commitUpdates();
    EXPECT_EQ(committed("select string_agg(saldo::text, ',' order by id) from conta"),
              "70.00,80.00");
}

// Both callbacks throw the same type, so only the text tells which exception came out. FAIL covers
// the case where nothing is thrown, which would otherwise skip the catch block and pass.
TEST_F(TransactionTest, AFailingRestoreDoesNotHideTheFailure) {
    try {
        emTransacao(
            db.get(), [] { throw std::runtime_error("original"); },
            [] { throw std::runtime_error("restore"); });
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "original");
    }
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(TransactionTest, ANestedScopeJoinsAndDoesNotCommitEarly) {
    bool interno = false;
    EXPECT_THROW(emTransacao(db.get(),
                             [&] {
                                 insere(3);
                                 emTransacao(
                                     db.get(), [&] { insere(4); }, [&] { interno = true; });
                                 // The inner scope committed nothing: the transaction is still the
                                 // outer one's.
                                 EXPECT_TRUE(db->inTransaction());
                                 // Two rows are the ones from SetUp: rows 3 and 4 exist inside the
                                 // open transaction, but the other connection cannot see them.
                                 EXPECT_EQ(committed("select count(*) from conta"), "2");
                                 throw std::runtime_error("later failure");
                             }),
                 std::runtime_error);
    EXPECT_FALSE(interno); // its work went through: nothing of its own to put back
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar("select count(*) from conta"), "2"); // both inserts rolled back
}

// ordem records the restores as the exception passes outwards: the inner scope puts its data back
// first and lets the exception go on, then the outer scope does the same and the transaction is
// rolled back.
TEST_F(TransactionTest, ANestedFailureRestoresItsDataAndLeavesTheRollbackToTheOuterScope) {
    std::vector<std::string> ordem;
    EXPECT_THROW(emTransacao(
                     db.get(),
                     [&] {
                         insere(3);
                         emTransacao(
                             db.get(),
                             [&] {
                                 insere(4);
                                 throw std::runtime_error("inner failure");
                             },
                             [&] {
                                 ordem.push_back("inner restore");
                                 EXPECT_TRUE(
                                     db->inTransaction()); // not rolled back by the inner scope
                             });
                     },
                     [&] { ordem.push_back("outer restore"); }),
                 std::runtime_error);
    EXPECT_EQ(ordem, (std::vector<std::string>{"inner restore", "outer restore"}));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar("select count(*) from conta"), "2");
}

TEST_F(TransactionTest, ATransactionLeftOpenIsUsedAndFinished) {
    // The transaction is opened by hand, with no scope around it. The scope below therefore did
    // not start it, and has no outer scope to join, so both flags are false and its commit ends
    // the transaction.
    db->startTransaction();
    insere(3);
    {
        TransactionScope transacao(*db);
        EXPECT_FALSE(transacao.started());
        EXPECT_FALSE(transacao.joined());
        insere(4);
        transacao.commit();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(committed("select count(*) from conta"), "4");
}

// BEGIN goes out with the transaction's first statement: whatever that statement is, everything
// after it belongs to the transaction, and nothing of it shows before the commit.
TEST_F(TransactionTest, TheTransactionBeginsWithItsFirstStatementWhateverItIs) {
    // Each executa inserts row 3 by a different route as the first statement, so the expected
    // counts are the same for every case; primeiro names the route in a failure report.
    struct Caso {
        const char* primeiro;
        std::function<void()> executa;
    };
    const Caso casos[] = {
        {"statement", [&] { insere(3); }},
        {"records read one by one",
         [&] {
             TempQuery q({"insert into conta (id, saldo) values (3, 0) returning id"});
             q->open();
         }},
        {"statements in one round trip",
         [&] {
             TempQuery a({"insert into conta (id, saldo) values (3, 0) returning id"});
             TempQuery b({"select count(*) from conta"});
             // The insert is listed ahead of the count, so it is the first statement of the pair.
             Query::openTogether({a.get(), b.get()});
         }},
        {"script", [&] { db->execScript("insert into conta (id, saldo) values (3, 0)"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.primeiro);
        // The round without commit leaves 2 rows, the one with commit leaves 4: the two originals
        // plus 3 and 4.
        for (const bool confirma : {false, true}) {
            // Runs outside a scope and removes rows 3 and 4 kept by an earlier committed round;
            // without it the next insert of id 3 would be a duplicate.
            execSql("delete from conta where id > 2");
            {
                TransactionScope transacao(*db);
                EXPECT_TRUE(transacao.started());
                c.executa();
                insere(4);
                EXPECT_TRUE(db->inTransaction());
                // If the first statement had run ahead of BEGIN, row 3 would already be committed
                // and this count would be 3.
                EXPECT_EQ(committed("select count(*) from conta"), "2");
                if (confirma)
                    transacao.commit();
            }
            EXPECT_FALSE(db->inTransaction());
            EXPECT_EQ(committed("select count(*) from conta"), confirma ? "4" : "2");
        }
    }
}

TEST_F(TransactionTest, AFailingStatementRollsBackToItsSavepointAndTheTransactionGoesOn) {
    for (const bool primeiro : {true, false}) {
        SCOPED_TRACE(primeiro ? "the first statement fails" : "a later statement fails");
        execSql("delete from conta where id > 2");
        db->startTransaction();
        if (!primeiro)
            insere(3);
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back, fully or to a savepoint. The insert of row 4 below can succeed only because the
        // failed statement alone was undone.
        EXPECT_THROW(insere(1), DatabaseError); // duplicate key
        EXPECT_TRUE(db->inTransaction());
        insere(4);
        EXPECT_EQ(committed("select count(*) from conta"), "2");
        db->commit();
        EXPECT_FALSE(db->inTransaction());
        // When the failing insert came second, row 3 from before it survives; when it came first,
        // row 3 was not inserted, giving 1,2,4.
        EXPECT_EQ(committed("select string_agg(id::text, ',' order by id) from conta"),
                  primeiro ? "1,2,4" : "1,2,3,4");
    }
}

TEST_F(TransactionTest, AFailingFirstStatementLeavesNoTransactionOpen) {
    EXPECT_THROW(emTransacao(db.get(), [&] { insere(1); }), DatabaseError);
    EXPECT_FALSE(db->inTransaction());
    // The session is not left inside a transaction: a statement now commits on its own.
    insere(3);
    EXPECT_EQ(committed("select count(*) from conta"), "3");
}

TEST_F(TransactionTest, BeginTravelsWithTheFirstStatement) {
    // Clears the counters so that the statements run by SetUp do not enter the figures below.
    db->resetCounts();
    emTransacao(db.get(), [&] { insere(3); });
    EXPECT_EQ(db->counts().roundTrips, 2u); // the statement (with BEGIN), COMMIT
    EXPECT_EQ(db->counts().commits, 1u);
    db->resetCounts();
    emTransacao(db.get(), [] {});
    EXPECT_EQ(db->counts().roundTrips, 0u); // nothing ran: nothing to begin or commit
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(committed("select count(*) from conta"), "3");
}

} // namespace
