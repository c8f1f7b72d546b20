// The dataset layer against the real database: statements and parameters, navigation, editing,
// cached updates through update objects, and transactions.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "data/storedproc.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "support/testdb.h"

#include <cstring>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace compras::data;
using testing_support::DbTest;

namespace {

class QueryTest : public DbTest {
protected:
    // The dataset layer is tried on tables of its own, which only an administrator creates.
    QueryTest() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        execSql("CREATE TABLE item (id integer PRIMARY KEY, nome varchar(40), valor numeric(12,2), "
                "data date, quando timestamp(0), ativo boolean, arquivo bytea)");
        execSql("INSERT INTO item VALUES "
                "(1, 'Arroz', 10.50, '2026-01-10', '2026-01-10 08:30:00', true, NULL),"
                "(2, 'Feijão', 7.25, '2026-02-20', NULL, false, '\\x0001ff'),"
                "(3, 'Açúcar', NULL, NULL, NULL, NULL, NULL),"
                "(4, '', 0, '2026-03-01', NULL, true, NULL)");
    }

    std::unique_ptr<Query> itemQuery(bool cached = true) {
        auto q = std::make_unique<Query>(nullptr, QStringLiteral("Q_Item"));
        q->setSql({"select id, nome, valor, data, quando, ativo, arquivo", "  from item",
                   "/* Clausula WHERE */", "/* Clausula ORDER BY */", "order by id"});
        q->setCachedUpdates(cached);
        upd.modifySql = QStringList{"update item set id = :id, nome = :nome, valor = :valor",
                                    " where id = :old_id"};
        upd.insertSql =
            QStringList{"insert into item (id, nome, valor) values (:id, :nome, :valor)"};
        upd.deleteSql = QStringList{"delete from item where id = :OLD_ID"};
        q->setUpdateObject(&upd);
        return q;
    }

    UpdateSql upd;
};

TEST_F(QueryTest, ParametersInLiteralsAndCommentsAreNotBound) {
    TempQuery q;
    q->setSql({"select ':x' as lit, /* :y */ :z::int + 1 as n, $$:w$$ as d -- :v"});
    ASSERT_EQ(q->params().count(), 1);
    q->paramByName("Z").setAsInteger(41);
    q->open();
    EXPECT_EQ(q->fieldByName("lit")->asString(), ":x");
    EXPECT_EQ(q->fieldByName("N")->asInteger(), 42);
    EXPECT_EQ(q->fieldByName("d")->asString(), ":w");
}

TEST_F(QueryTest, UnassignedParameterIsRefused) {
    TempQuery q;
    q->setSql({"select * from item where id = :id"});
    EXPECT_THROW(q->open(), DatasetError);
    q->paramByName("id").clear(); // an explicit Null is a value
    q->open();
    EXPECT_TRUE(q->isEmpty());
}

TEST_F(QueryTest, NullIsDistinctFromEmptyText) {
    TempQuery q;
    q->setSql({"select :a::text is null as a_null, :b::text is null as b_null, :b::text = '' as "
               "b_empty"});
    q->paramByName("a").setValue(Null());
    q->paramByName("b").setAsString(QString());
    q->open();
    EXPECT_TRUE(q->fieldByName("a_null")->asBoolean());
    EXPECT_FALSE(q->fieldByName("b_null")->asBoolean());
    EXPECT_TRUE(q->fieldByName("b_empty")->asBoolean());

    auto items = itemQuery();
    items->open();
    ASSERT_TRUE(items->locate("id", 3));
    EXPECT_TRUE(items->fieldByName("valor")->isNull());
    ASSERT_TRUE(items->locate("id", 4));
    EXPECT_FALSE(items->fieldByName("nome")->isNull());
    EXPECT_EQ(items->fieldByName("nome")->asString(), "");
}

TEST_F(QueryTest, TypedValuesAndFieldsByNameWithoutCase) {
    auto q = itemQuery();
    q->open();
    EXPECT_EQ(q->recordCount(), 4);
    Field* valor = q->fieldByName("VALOR");
    EXPECT_EQ(valor->dataType(), FieldType::Float);
    EXPECT_EQ(q->fieldByName("ID")->dataType(), FieldType::Integer);
    EXPECT_EQ(q->fieldByName("Data")->dataType(), FieldType::Date);
    EXPECT_EQ(q->fieldByName("quando")->dataType(), FieldType::DateTime);
    EXPECT_EQ(q->fieldByName("ativo")->dataType(), FieldType::Boolean);
    EXPECT_EQ(q->fieldByName("arquivo")->dataType(), FieldType::Blob);
    EXPECT_EQ(q->fieldByName("nome")->size(), 40);
    EXPECT_DOUBLE_EQ(valor->asFloat(), 10.5);
    EXPECT_EQ(valor->asString(), "10,5");
    valor->setDisplayFormat(",0.00");
    EXPECT_EQ(valor->displayText(), "10,50");
    EXPECT_EQ(q->fieldByName("data")->asString(), "10/01/2026");
    EXPECT_EQ(q->fieldByName("quando")->asDateTime(), QDateTime(QDate(2026, 1, 10), QTime(8, 30)));
    q->next();
    EXPECT_EQ(q->fieldByName("nome")->asString(), QStringLiteral("Feijão"));
    EXPECT_EQ(q->fieldByName("arquivo")->asBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_THROW(q->fieldByName("nada"), DatasetError);
}

// Names are looked up without regard to case, accented letters included; a repeated name gets
// the next free suffix; a field kept from the previous opening is the one found again.
TEST_F(QueryTest, FieldLookUpByNameAcrossCaseRepeatsAndReopening) {
    TempQuery q;
    q->setSql({"select 1 as valor, 2 as \"VALOR\", 3 as valor_1, 4 as \"Ação\", 5 as x"});
    q->open();
    ASSERT_EQ(q->fields().size(), 5u);
    const struct {
        const char* nome;
        int valor;
        int posicao;
    } casos[] = {{"VALOR", 1, 0}, {"valor_1", 2, 1}, {"Valor_1_1", 3, 2},
                 {"AÇÃO", 4, 3},  {"ação", 4, 3},    {"X", 5, 4}};
    for (const auto& c : casos) {
        Field* f = q->findField(QString::fromUtf8(c.nome));
        ASSERT_NE(f, nullptr) << c.nome;
        EXPECT_EQ(f->index(), c.posicao) << c.nome;
        EXPECT_EQ(f->asInteger(), c.valor) << c.nome;
    }
    EXPECT_EQ(q->findField("acao"), nullptr);
    EXPECT_EQ(q->findField("valor_2"), nullptr);
    Field* x = q->fieldByName("x");
    q->close();
    EXPECT_EQ(q->findField("x"), nullptr); // closed: no field is active
    q->setSql({"select 7 as y, 8 as X"});
    q->open();
    EXPECT_EQ(q->findField("X"), x);
    EXPECT_EQ(x->index(), 1);
    EXPECT_EQ(q->findField("valor"), nullptr);
}

TEST_F(QueryTest, NavigationFlagsAndLocate) {
    auto q = itemQuery();
    q->open();
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->eof());
    int seen = 0;
    while (!q->eof()) {
        ++seen;
        q->next();
    }
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(q->recNo(), 4); // eof stays on the last record
    q->prior();
    EXPECT_EQ(q->fieldByName("id")->asInteger(), 3);
    q->first();
    q->prior();
    EXPECT_TRUE(q->bof());
    q->last();
    EXPECT_TRUE(q->eof());

    EXPECT_TRUE(
        q->locate("nome", QStringLiteral("feij"), LocateCaseInsensitive | LocatePartialKey));
    EXPECT_EQ(q->fieldByName("id")->asInteger(), 2);
    EXPECT_FALSE(q->locate("nome", QStringLiteral("feij")));
    EXPECT_EQ(q->fieldByName("id")->asInteger(), 2); // not found: stays
    EXPECT_TRUE(q->locate("id;ativo", QVariantList{4, true}));
    EXPECT_EQ(q->recNo(), 4);
    EXPECT_TRUE(q->locate("valor", 7.25)); // numbers by value

    const Bookmark b = q->bookmark();
    q->first();
    q->gotoBookmark(b);
    EXPECT_EQ(q->fieldByName("id")->asInteger(), 2);

    TempQuery empty;
    empty->setSql({"select * from item where 1 = 0"});
    empty->open();
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_TRUE(empty->bof() && empty->eof());
    EXPECT_EQ(empty->fieldCount(), 7);
}

TEST_F(QueryTest, OldValuesAfterEditAndCancel) {
    auto q = itemQuery();
    q->open();
    q->edit();
    q->fieldByName("nome")->setAsString(QStringLiteral("Arroz integral"));
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Arroz integral");
    EXPECT_EQ(q->fieldByName("nome")->oldValue().toString(), "Arroz");
    EXPECT_TRUE(q->modified());
    q->post();
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(q->fieldByName("nome")->oldValue().toString(), "Arroz");
    q->edit();
    q->fieldByName("nome")->setAsString(QStringLiteral("Outro"));
    q->cancel();
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Arroz integral");
    EXPECT_THROW(q->fieldByName("nome")->setAsString("x"), DatasetError); // browse state
}

TEST_F(QueryTest, EventsRunInOrderAndAbortCancelsSilently) {
    auto q = itemQuery();
    QStringList log;
    q->beforeOpen = [&](Query&) { log << "BeforeOpen"; };
    q->afterOpen = [&](Query&) { log << "AfterOpen"; };
    q->afterScroll = [&](Query&) { log << "AfterScroll"; };
    q->beforeInsert = [&](Query&) { log << "BeforeInsert"; };
    q->onNewRecord = [&](Query& d) {
        log << "NewRecord";
        d.fieldByName("id")->setAsInteger(9);
    };
    q->afterInsert = [&](Query&) { log << "AfterInsert"; };
    q->beforePost = [&](Query& d) {
        log << "BeforePost";
        if (d.fieldByName("nome")->isNull())
            raiseAbort();
    };
    q->afterPost = [&](Query&) { log << "AfterPost"; };
    q->open();
    q->append();
    EXPECT_FALSE(q->modified()); // defaults alone do not count
    EXPECT_THROW(q->post(), Abort);
    EXPECT_EQ(q->state(), DataSetState::Insert);
    q->fieldByName("nome")->setAsString("Sal");
    q->post();
    EXPECT_EQ(log.join(','), "BeforeOpen,AfterOpen,AfterScroll,BeforeInsert,NewRecord,AfterInsert,"
                             "AfterScroll,BeforePost,BeforePost,AfterPost");
    EXPECT_EQ(q->recordCount(), 5);
    EXPECT_EQ(q->recNo(), 5);
}

TEST_F(QueryTest, MovingPostsModifiedAndDropsUntouchedInserts) {
    auto q = itemQuery();
    q->open();
    q->append();
    q->first(); // an untouched new record disappears
    EXPECT_EQ(q->recordCount(), 4);
    q->edit();
    q->fieldByName("nome")->setAsString("Mudou");
    q->next(); // a changed one is posted
    EXPECT_EQ(q->state(), DataSetState::Browse);
    q->first();
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Mudou");
    EXPECT_TRUE(q->updatesPending());
}

TEST_F(QueryTest, ApplyUpdatesWritesInsertsChangesAndDeletes) {
    auto q = itemQuery();
    q->open();
    q->edit();
    q->fieldByName("valor")->setAsFloat(11);
    q->post();
    q->last();
    q->deleteRecord();
    q->append();
    q->fieldByName("id")->setAsInteger(10);
    q->fieldByName("nome")->setAsString("Café");
    q->post();
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(scalar("select count(*) from item"), "4"); // nothing written yet
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(scalar("select valor from item where id = 1"), "11.00");
    EXPECT_EQ(scalar("select count(*) from item where id = 4"), "0");
    EXPECT_EQ(scalar("select nome from item where id = 10"), QStringLiteral("Café"));
}

TEST_F(QueryTest, FailedApplyInsideTransactionLeavesNothingAndKeepsChanges) {
    auto q = itemQuery();
    q->open();
    q->edit();
    q->fieldByName("nome")->setAsString("Primeiro");
    q->post();
    q->append();
    q->fieldByName("id")->setAsInteger(2); // duplicate key: the second statement fails
    q->fieldByName("nome")->setAsString("Duplicado");
    q->post();
    db->startTransaction();
    EXPECT_THROW(q->applyUpdates(), DatabaseError);
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(scalar("select nome from item where id = 1"), "Arroz");
    EXPECT_TRUE(q->updatesPending());
    // fix the record and apply again: both changes go through
    q->last();
    q->edit();
    q->fieldByName("id")->setAsInteger(20);
    q->post();
    db->startTransaction();
    q->applyUpdates();
    db->commit();
    q->commitUpdates();
    EXPECT_EQ(scalar("select nome from item where id = 1"), "Primeiro");
    EXPECT_EQ(scalar("select nome from item where id = 20"), "Duplicado");
}

TEST_F(QueryTest, CancelUpdatesRestoresRecordsWhereTheyWere) {
    auto q = itemQuery();
    q->open();
    q->setRecNo(2);
    q->deleteRecord();
    q->edit();
    q->fieldByName("nome")->setAsString("X");
    q->post();
    q->append();
    q->fieldByName("id")->setAsInteger(50);
    q->post();
    q->cancelUpdates();
    EXPECT_FALSE(q->updatesPending());
    ASSERT_EQ(q->recordCount(), 4);
    QStringList ids;
    for (q->first(); !q->eof(); q->next())
        ids << q->fieldByName("id")->asString() + q->fieldByName("nome")->asString().left(1);
    EXPECT_EQ(ids.join(','), QStringLiteral("1A,2F,3A,4"));
}

TEST_F(QueryTest, CommentOnlyUpdateObjectSendsNothing) {
    TempQuery q;
    q->setSql({"select rpad(' ',2) conector, rpad(' ',30) campo from dual where 1 = 0"});
    UpdateSql comments;
    comments.modifySql = QStringList{"/* inserido para permitir alterar */"};
    comments.insertSql = QStringList{"/* inserido para permitir inserir */"};
    comments.deleteSql = QStringList{"/* inserido para permitir excluir */"};
    q->setCachedUpdates(true);
    q->setUpdateObject(&comments);
    q->open();
    q->append();
    q->fieldByName("campo")->setAsString("NOME");
    q->post();
    q->append();
    q->fieldByName("campo")->setAsString("VALOR");
    q->post();
    q->first();
    q->deleteRecord();
    q->applyUpdates();
    q->commitUpdates();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName("CAMPO")->asString(), "VALOR");
}

TEST_F(QueryTest, WithoutCachedUpdatesTheUpdateObjectWritesOnPost) {
    auto q = itemQuery(false);
    q->open();
    q->edit();
    q->fieldByName("nome")->setAsString("Já");
    q->post();
    EXPECT_EQ(scalar("select nome from item where id = 1"), QStringLiteral("Já"));
    EXPECT_FALSE(q->updatesPending());
    q->edit();
    EXPECT_THROW(q->fieldByName("valor")->setAsString("abc"), DatasetError);
    q->fieldByName("id")->setAsInteger(2); // duplicate: refused by the database on post
    EXPECT_THROW(q->post(), DatabaseError);
    EXPECT_EQ(q->state(), DataSetState::Edit); // the user can correct and post again
    q->cancel();
}

TEST_F(QueryTest, FailingStatementKeepsTheTransactionUsable) {
    db->startTransaction();
    TempQuery q;
    q->setSql({"insert into item (id, nome) values (:id, :nome)"});
    q->paramByName("id").setAsInteger(30);
    q->paramByName("nome").setAsString("Ok");
    q->execSql();
    q->paramByName("id").setAsInteger(1);
    EXPECT_THROW(q->execSql(), DatabaseError); // duplicate key
    q->paramByName("id").setAsInteger(31);
    q->execSql(); // still possible: only the failed statement was undone
    db->commit();
    EXPECT_EQ(scalar("select count(*) from item where id in (30, 31)"), "2");
}

TEST_F(QueryTest, ErrorsCarryStateAndReadableText) {
    TempQuery q;
    q->setSql({"insert into item (id) values (1)"});
    try {
        q->execSql();
        FAIL() << "expected a duplicate key error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_EQ(e.constraintName(), "item_pkey");
        EXPECT_TRUE(e.text().startsWith("ERROR:  23505: duplicate key value")) << e.what();
        EXPECT_TRUE(e.text().contains("DETAIL:  Key (id)=(1) already exists.")) << e.what();
    }
    q->setSql({"select 1; select 2"});
    EXPECT_THROW(q->open(), DatabaseError); // one statement at a time
}

TEST_F(QueryTest, SqlLinesAndParametersSurviveEdits) {
    auto q = itemQuery();
    q->setSqlLine(2, "where valor > :minimo");
    q->paramByName("minimo").setAsFloat(7.5);
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
    q->insertSqlLine(3, "  and nome <> :nome");
    EXPECT_FALSE(q->active());                                 // changing the text closes it
    EXPECT_DOUBLE_EQ(q->paramByName("minimo").asFloat(), 7.5); // kept by name
    q->paramByName("nome").setAsString("Arroz");
    q->open();
    EXPECT_TRUE(q->isEmpty());

    TempQuery copy;
    copy->setSql(q->sql());
    copy->params().assignValues(q->params());
    copy->paramByName("nome").setAsString("Nada");
    copy->open();
    EXPECT_EQ(copy->recordCount(), 1);
}

TEST_F(QueryTest, DatesAndTimesTravelUnshifted) {
    TempQuery q;
    q->setSql({"select :d::date as d, :t::timestamp as t, (:t::timestamp)::date as td"});
    q->paramByName("d").setAsDate(QDate(2026, 12, 31));
    q->paramByName("t").setAsDateTime(QDateTime(QDate(2026, 6, 1), QTime(23, 59, 58)));
    q->open();
    EXPECT_EQ(q->fieldByName("d")->asDate(), QDate(2026, 12, 31));
    EXPECT_EQ(q->fieldByName("t")->asDateTime(), QDateTime(QDate(2026, 6, 1), QTime(23, 59, 58)));
    EXPECT_EQ(q->fieldByName("td")->asDate(), QDate(2026, 6, 1));
}

TEST_F(QueryTest, DisableControlsHoldsNotifications) {
    auto q = itemQuery();
    q->open();
    int moves = 0, resets = 0;
    QObject::connect(q.get(), &Query::currentChanged, [&](int) { ++moves; });
    QObject::connect(q.get(), &Query::layoutReset, [&] { ++resets; });
    q->disableControls();
    q->disableControls();
    for (q->first(); !q->eof(); q->next()) {
    }
    q->enableControls();
    EXPECT_EQ(moves, 0);
    q->enableControls();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(moves, 1);
}

TEST_F(QueryTest, DatabaseAliasAndClosingDatasets) {
    EXPECT_EQ(Database::find("data_base"), db.get());
    Query q(nullptr, "Q");
    q.setDatabaseName("DATA_BASE");
    q.setSql({"select 1 as um"});
    q.open();
    db->closeDatasets();
    EXPECT_FALSE(q.active());
    q.setDatabaseName("Outro");
    EXPECT_THROW(q.open(), DatasetError);
}

TEST_F(QueryTest, RoutinesAreCalledWithBoundValues) {
    execSql("CREATE FUNCTION soma(a numeric, b numeric, OUT total numeric, OUT texto text) "
            "AS $$ SELECT a + b, 'ok:' || (a + b) $$ LANGUAGE sql");
    execSql("CREATE TABLE chamada (v text)");
    execSql("CREATE PROCEDURE grava(p text) LANGUAGE sql AS $$ INSERT INTO chamada VALUES (p) $$");
    StoredProc sp;
    sp.storedProcName = "soma";
    sp.params().add("a").setAsFloat(1.5);
    sp.params().add("b").setAsFloat(2);
    sp.params().add("texto").setDirection(ParamDirection::Output);
    sp.params().add("total").setDirection(ParamDirection::Output);
    sp.execProc();
    EXPECT_DOUBLE_EQ(sp.paramByName("total").asFloat(), 3.5);
    EXPECT_EQ(sp.paramByName("texto").asString(), "ok:3.5");
    callRoutine("grava", {QStringLiteral("it's; drop table item")}, true);
    EXPECT_EQ(scalar("select v from chamada"), "it's; drop table item");
    EXPECT_THROW(callRoutine("grava(1); drop table item; --", {}, true), DatasetError);
}

} // namespace

namespace {

TEST_F(QueryTest, RefreshingTheCurrentRecordLeavesOtherPendingChanges) {
    auto q = itemQuery();
    q->open();
    q->setRecNo(2);
    q->edit();
    q->fieldByName("nome")->setAsString("mudado");
    q->post();
    q->setRecNo(1);
    q->edit();
    q->fieldByName("nome")->setAsString("local");
    q->post();
    // what the database holds now for record 1, by column position
    q->refreshCurrentRecord({1, "Arroz novo", 11.0});
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Arroz novo");
    EXPECT_DOUBLE_EQ(q->fieldByName("valor")->asFloat(), 11.0);
    EXPECT_EQ(q->fieldByName("data")->asDate(), QDate(2026, 1, 10)); // not given: kept
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Unmodified);
    EXPECT_EQ(q->fieldByName("nome")->oldValue().toString(), "Arroz novo");
    q->setRecNo(2);
    EXPECT_EQ(q->updateStatus(), UpdateStatus::Modified);
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(scalar("select string_agg(nome, ',' order by id) from item where id <= 2"),
              QStringLiteral("Arroz,mudado"));
    q->edit();
    EXPECT_THROW(q->refreshCurrentRecord({2}), DatasetError);
}

// What a grid model bound to a query tells its views: the fields whose column text changed, in
// the order told, and how many changes only repaint (colours, no text).
struct AvisosDaGrade {
    DataSource ds;
    DatasetModel model;
    QStringList texto;
    int soPintura = 0;
    explicit AvisosDaGrade(Query* q) {
        ds.setDataSet(q);
        model.setDataSource(&ds);
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
                if (!papeis.isEmpty() && !papeis.contains(Qt::DisplayRole)) {
                    ++soPintura;
                    return;
                }
                for (int c = de.column(); c <= ate.column(); ++c)
                    texto << model.fieldAt(c)->fieldName().toLower();
            });
    }
};

// Columns read again for many records at once (after a routine changed them in the database):
// taken as read, not as changes to write; what the user typed and has not written stays.
TEST_F(QueryTest, RefreshingColumnsOfManyRecordsKeepsWhatTheUserTyped) {
    auto q = itemQuery();
    q->open();
    q->setRecNo(2);
    q->edit();
    q->fieldByName("nome")->setAsString("local");
    q->post();
    int refreshes = 0, records = 0, resets = 0;
    QObject::connect(q.get(), &Query::valuesRefreshed, [&] { ++refreshes; });
    QObject::connect(q.get(), &Query::recordChanged, [&](int) { ++records; });
    QObject::connect(q.get(), &Query::layoutReset, [&] { ++resets; });
    // A bound view learns that every cell may repaint but that only these columns' text changed
    // (a grid measuring its columns measures those alone).
    AvisosDaGrade grade(q.get());
    execSql("UPDATE item SET nome = upper(nome), valor = valor + 1 WHERE id IN (1, 2)");
    TempQuery fresh;
    fresh->setSql({"select id, nome, valor from item where id in (1, 2)"});
    fresh->open();

    EXPECT_EQ(q->refreshColumns(*fresh, "ID", {"nome", "valor"}), QStringList({"nome", "valor"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(records, 0);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(grade.soPintura, 1);
    EXPECT_EQ(grade.texto, QStringList({"nome", "valor"}));
    EXPECT_EQ(q->recNo(), 2);
    struct Esperado {
        int recNo;
        const char* nome;
        QVariant valor;
        const char* nomeLido;
        UpdateStatus status;
    };
    const Esperado esperados[] = {
        {1, "ARROZ", 11.5, "ARROZ", UpdateStatus::Unmodified},
        {2, "local", 8.25, "FEIJÃO", UpdateStatus::Modified},          // typed name kept pending
        {3, "Açúcar", QVariant(), "Açúcar", UpdateStatus::Unmodified}, // not in the result
    };
    for (const Esperado& e : esperados) {
        q->setRecNo(e.recNo);
        EXPECT_EQ(q->fieldByName("nome")->asString(), QString::fromUtf8(e.nome)) << e.recNo;
        EXPECT_EQ(q->fieldByName("nome")->oldValue().toString(), QString::fromUtf8(e.nomeLido))
            << e.recNo;
        EXPECT_TRUE(variantsEqual(q->fieldByName("valor")->value(), e.valor)) << e.recNo;
        EXPECT_TRUE(variantsEqual(q->fieldByName("valor")->oldValue(), e.valor)) << e.recNo;
        EXPECT_EQ(q->updateStatus(), e.status) << e.recNo;
    }
    // The pending name is written with the refreshed value beside it, not the one read first.
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(scalar("select nome || ' ' || valor from item where id = 2"),
              QStringLiteral("local 8.25"));
    EXPECT_FALSE(q->updatesPending());

    // Nothing new: nothing changes and the views are not told.
    EXPECT_TRUE(q->refreshColumns(*fresh, "id", {"valor"}).isEmpty());
    EXPECT_EQ(refreshes, 1);
}

// Cells read again are compared by value: another text of the same value changes nothing, and a
// value refreshed before is what the next reading is compared with (not the text first read).
TEST_F(QueryTest, RefreshingColumnsComparesValuesWhateverTheirText) {
    auto q = itemQuery();
    q->open();
    struct Caso {
        const char* como;
        const char* sql;
        QStringList mudaram;
        double valor; // of the first record afterwards
    };
    const Caso casos[] = {
        {"the same texts", "select id, valor from item", {}, 10.5},
        {"the same values written otherwise",
         "select id, valor::numeric(12,4) valor from item",
         {},
         10.5},
        {"keys of another type", "select id::text id, valor + 1 valor from item", {"valor"}, 11.5},
        {"the values first read again", "select id, valor from item", {"valor"}, 10.5},
        {"the same texts once more", "select id, valor from item", {}, 10.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        TempQuery fresh;
        fresh->setSql({c.sql});
        fresh->open();
        EXPECT_EQ(q->refreshColumns(*fresh, "id", {"valor"}), c.mudaram);
        EXPECT_DOUBLE_EQ(q->rowValue(0, q->fieldByName("valor")->index()).toDouble(), c.valor);
        EXPECT_TRUE(isNull(q->rowValue(2, q->fieldByName("valor")->index())));
        EXPECT_FALSE(q->updatesPending());
    }
}

// Keys the result lacks take the values given for them; the record being edited takes the new
// values in the columns the user has not touched; refused while inserting or with misnamed
// columns.
TEST_F(QueryTest, RefreshingColumnsOfAbsentKeysAndTheRecordBeingEdited) {
    auto q = itemQuery();
    q->open();
    q->setRecNo(1);
    q->edit();
    q->fieldByName("nome")->setAsString("digitado");
    execSql("UPDATE item SET valor = 99, nome = 'Outro' WHERE id = 1");
    TempQuery fresh;
    fresh->setSql({"select id, nome, valor from item where id = 1"});
    fresh->open();
    EXPECT_EQ(q->refreshColumns(*fresh, "id", {"nome", "valor"}, {QStringLiteral("?"), 0}),
              QStringList({"nome", "valor"}));
    EXPECT_EQ(q->state(), DataSetState::Edit);
    EXPECT_EQ(q->fieldByName("nome")->asString(), "digitado");
    EXPECT_DOUBLE_EQ(q->fieldByName("valor")->asFloat(), 99);
    EXPECT_DOUBLE_EQ(q->fieldByName("valor")->oldValue().toDouble(), 99);
    q->post();
    for (int r : {1, 2, 3}) {
        EXPECT_EQ(q->rowValue(r, q->fieldByName("nome")->index()).toString(), "?");
        EXPECT_DOUBLE_EQ(q->rowValue(r, q->fieldByName("valor")->index()).toDouble(), 0);
    }
    EXPECT_THROW(q->refreshColumns(*fresh, "id", {"nome", "valor"}, {1}), DatasetError);
    EXPECT_THROW(q->refreshColumns(*fresh, "id", {"data"}), DatasetError);
    q->append();
    EXPECT_THROW(q->refreshColumns(*fresh, "id", {"nome"}), DatasetError);
}

// A value set in a record changes its own column's text only (the rest of the row repaints), so
// a grid measuring its columns measures that one; posting the record tells every column again.
TEST_F(QueryTest, AValueSetTellsViewsItsOwnColumnChanged) {
    auto q = itemQuery();
    q->open();
    AvisosDaGrade grade(q.get());
    q->edit();
    q->fieldByName("valor")->setAsFloat(99.5);
    EXPECT_EQ(grade.texto, QStringList({"valor"}));
    EXPECT_EQ(grade.soPintura, 1);
    grade.texto.clear();
    q->post();
    EXPECT_GE(grade.texto.size(), grade.model.columnCount()) << grade.texto.join(',').toStdString();
}

// A value set with what follows from it (the fields its onChange sets, as a price sets the item's
// total and every supplier's distance from the ideal) reaches bound views as one change of the
// record: its row repaints once, each changed column's text is told once, the bound controls
// refresh once. A value set to what the field holds tells nothing; a screen's own batch holds
// back what it sets until it closes.
TEST_F(QueryTest, AStepOfValuesTellsViewsOncePerRecord) {
    auto q = itemQuery();
    q->open(); // Arroz, 10.50, 2026-01-10, 2026-01-10 08:30
    q->fieldByName("valor")->onChange = [q = q.get()](Field& f) {
        q->fieldByName("nome")->setAsString(f.asFloat() > 20 ? "Caro" : "Barato");
        q->fieldByName("data")->setAsDate(QDate(2026, 1, 10)); // what it holds
        Query::ChangesBatch aninhado(*q);
        q->fieldByName("quando")->clear();
    };
    AvisosDaGrade grade(q.get());
    int controles = 0;
    QObject::connect(&grade.ds, &DataSource::recordChanged, [&] { ++controles; });
    auto zera = [&] {
        grade.texto.clear();
        grade.soPintura = controles = 0;
    };
    q->edit();
    zera();
    q->fieldByName("valor")->setAsFloat(30);
    EXPECT_EQ(grade.soPintura, 1);
    EXPECT_EQ(grade.texto, QStringList({"nome", "valor", "quando"}));
    EXPECT_EQ(controles, 1);

    zera();
    q->fieldByName("valor")->setAsFloat(30); // the same step again: nothing moves
    EXPECT_EQ(grade.soPintura, 0);
    EXPECT_TRUE(grade.texto.isEmpty());
    EXPECT_EQ(controles, 0);
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Caro");

    zera();
    {
        Query::ChangesBatch lote(*q);
        q->fieldByName("ativo")->setAsBoolean(false);
        q->fieldByName("valor")->setAsFloat(5);
        EXPECT_EQ(grade.soPintura + controles, 0) << "told before the batch closed";
    }
    EXPECT_EQ(grade.soPintura, 1);
    EXPECT_EQ(grade.texto, QStringList({"nome", "valor", "ativo"}));
    EXPECT_EQ(controles, 1);
    EXPECT_EQ(q->fieldByName("nome")->asString(), "Barato");
}

// Every record takes the values when nothing is read (the database is known to hold them).
TEST_F(QueryTest, RefreshingColumnsToKnownValuesReadsNothing) {
    auto q = itemQuery();
    q->open();
    db->resetCounts();
    EXPECT_EQ(q->refreshColumns({"valor"}, {0}), QStringList({"valor"}));
    EXPECT_EQ(db->counts().roundTrips, 0u);
    for (int r = 0; r < q->recordCount(); ++r)
        EXPECT_DOUBLE_EQ(q->rowValue(r, q->fieldByName("valor")->index()).toDouble(), 0);
    EXPECT_FALSE(q->updatesPending());
    EXPECT_TRUE(q->refreshColumns({"valor"}, {0}).isEmpty()); // nothing moved
    EXPECT_THROW(q->refreshColumns({"valor", "nome"}, {0}), DatasetError);
}

// Several queries in one round trip, each opened with its own result; a failing statement opens
// none of them.
TEST_F(QueryTest, QueriesOpenedTogetherInOneRoundTrip) {
    TempQuery nomes({"select id, nome from item where id <= :ate order by id"});
    TempQuery total({"select sum(valor) total from item"});
    nomes->paramByName("ate").setAsInteger(2);
    int aberturas = 0;
    total->afterOpen = [&](Query&) { ++aberturas; };
    db->resetCounts();
    Query::openTogether({nomes.get(), total.get()});
    EXPECT_EQ(db->counts().roundTrips, 1u);
    EXPECT_EQ(db->counts().statements, 2u);
    ASSERT_EQ(nomes->recordCount(), 2);
    EXPECT_EQ(nomes->fieldByName("nome")->asString(), "Arroz");
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(total->fieldByName("total")->isNull());
    EXPECT_THROW(Query::openTogether({nomes.get()}), DatasetError); // already open

    nomes->close();
    TempQuery falha({"select 1/0 x"});
    EXPECT_THROW(Query::openTogether({nomes.get(), falha.get()}), DatabaseError);
    EXPECT_FALSE(nomes->active());
    EXPECT_FALSE(falha->active());
}

} // namespace

namespace {

// Records built by code from two results of one round trip (names and values joined by id in
// the client), opened, edited and written back through the update object like a statement's.
TEST_F(QueryTest, RecordsBuiltFromTwoResultsAreEditedAndWrittenBack) {
    const ParsedSql nomes = parseSql("select id, nome from item where id <= :ate order by id");
    const ParsedSql valores = parseSql("select id, valor from item");
    int construcoes = 0;
    auto q = itemQuery();
    q->setSql({"select :ate"}); // the builder's parameter
    q->paramByName("ate").setAsInteger(3);
    q->setBuilder([&](Query& self) {
        ++construcoes;
        const auto r =
            self.database()->execBatch({{&nomes, {self.params().find("ate")}}, {&valores, {}}});
        std::vector<ColumnInfo> colunas = BuiltResult::columnsOf(r[0].get());
        colunas.push_back(BuiltResult::columnsOf(r[1].get())[1]);
        BuiltResult b(colunas);
        for (int i = 0; i < PQntuples(r[0].get()); ++i) {
            CellText c[3] = {{PQgetvalue(r[0].get(), i, 0), PQgetlength(r[0].get(), i, 0)},
                             {PQgetvalue(r[0].get(), i, 1), PQgetlength(r[0].get(), i, 1)}};
            for (int j = 0; j < PQntuples(r[1].get()); ++j)
                if (std::strcmp(PQgetvalue(r[1].get(), j, 0), c[0].text) == 0 &&
                    !PQgetisnull(r[1].get(), j, 1))
                    c[2] = {PQgetvalue(r[1].get(), j, 1), PQgetlength(r[1].get(), j, 1)};
            b.append(c);
        }
        return b;
    });
    db->resetCounts();
    q->open();
    EXPECT_EQ(db->counts().statements, 2u);
    ASSERT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->fieldByName("NOME")->size(), 40);
    EXPECT_EQ(q->fieldByName("valor")->scale(), 2);
    EXPECT_EQ(q->fieldByName("valor")->dataType(), FieldType::Float);
    EXPECT_EQ(q->fieldByName("id")->dataType(), FieldType::Integer);
    ASSERT_TRUE(q->locate("nome", QStringLiteral("Açúcar")));
    EXPECT_TRUE(q->fieldByName("valor")->isNull());
    q->edit();
    q->fieldByName("valor")->setAsFloat(3.5);
    q->post();
    q->first();
    EXPECT_DOUBLE_EQ(q->fieldByName("valor")->asFloat(), 10.5);
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_EQ(scalar("select valor from item where id = 3"), "3.50");
    execSql("update item set nome = 'Arroz integral' where id = 1");
    q->refresh(); // built again
    EXPECT_EQ(construcoes, 2);
    q->first();
    EXPECT_EQ(q->fieldByName("nome")->asString(), QStringLiteral("Arroz integral"));
    q->setBuilder({}); // the statement again
    q->setSql({"select id, nome from item order by id"});
    q->open();
    EXPECT_EQ(q->recordCount(), 4);
}

// A failing statement of a round trip is raised, and inside a transaction it spoils nothing.
TEST_F(QueryTest, FailingStatementOfABatchKeepsTheTransactionUsable) {
    const ParsedSql bom = parseSql("select count(*) from item");
    const ParsedSql ruim = parseSql("select 1 / (count(*) - count(*)) from item");
    const ParsedSql insere = parseSql("insert into item (id, nome) values (40, 'Sal')");
    for (const bool transacao : {false, true}) {
        SCOPED_TRACE(transacao ? "in a transaction" : "outside a transaction");
        if (transacao)
            db->startTransaction();
        EXPECT_THROW(db->execBatch({{&bom, {}}, {&ruim, {}}, {&bom, {}}}), DatabaseError);
        const auto r = db->execBatch({{&insere, {}}, {&bom, {}}});
        ASSERT_EQ(r.size(), 2u);
        EXPECT_STREQ(PQgetvalue(r[1].get(), 0, 0), "5");
        EXPECT_EQ(db->inTransaction(), transacao);
        if (transacao)
            db->rollback();
        else
            execSql("delete from item where id = 40");
    }
    EXPECT_EQ(scalar("select count(*) from item"), "4");
    // After a statement whose records were streamed (a query opened), whole results still.
    TempQuery lida;
    lida->setSql({"select id from item"});
    lida->open();
    const ParsedSql todos = parseSql("select id from item");
    const auto inteiros = db->execBatch({{&todos, {}}});
    EXPECT_EQ(PQresultStatus(inteiros[0].get()), PGRES_TUPLES_OK);
    EXPECT_EQ(PQntuples(inteiros[0].get()), 4);
}

// Large results live in memory kept from datasets closed before: two open at once over what a
// closed one left must each keep their own records, also through changes, their cancelling and a
// re-read.
TEST_F(QueryTest, LargeResultsOpenAtOnceKeepTheirOwnRecords) {
    const QStringList sql{"select g as id, 'texto ' || g as nome, g * 1.5 as valor",
                          "  from generate_series(1, :n) g order by g"};
    auto abre = [&](int n) {
        auto q = std::make_unique<Query>(nullptr, QStringLiteral("Q_Grande"));
        q->setSql(sql);
        q->paramByName("n").setAsInteger(n);
        q->setCachedUpdates(true);
        q->open();
        return q;
    };
    auto confere = [](Query& q, int n) {
        ASSERT_EQ(q.recordCount(), n);
        int esperado = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++esperado;
            ASSERT_EQ(q.fieldByName("id")->asInteger(), esperado);
            ASSERT_EQ(q.fieldByName("nome")->asString(), QStringLiteral("texto %1").arg(esperado));
            ASSERT_DOUBLE_EQ(q.fieldByName("valor")->asFloat(), esperado * 1.5);
        }
        EXPECT_EQ(esperado, n);
    };
    abre(60000)->close(); // its memory is kept for the next ones
    auto grande = abre(50000);
    auto outra = abre(30000);
    confere(*grande, 50000);
    confere(*outra, 30000);

    ASSERT_TRUE(grande->locate("id", 40000));
    grande->edit();
    grande->fieldByName("nome")->setAsString(QStringLiteral("mudado"));
    grande->post();
    grande->first();
    grande->deleteRecord();
    grande->append();
    grande->fieldByName("id")->setAsInteger(50001);
    grande->post();
    ASSERT_TRUE(grande->locate("id", 40000));
    EXPECT_EQ(grande->fieldByName("nome")->asString(), QStringLiteral("mudado"));
    EXPECT_EQ(grande->recordCount(), 50000);
    grande->cancelUpdates();
    confere(*grande, 50000);
    confere(*outra, 30000);

    grande->paramByName("n").setAsInteger(20000);
    grande->refresh(); // read again into memory the earlier reading gave back
    confere(*grande, 20000);
    confere(*outra, 30000);
}

} // namespace
