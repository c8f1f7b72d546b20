// The shared database routines against the real database.

#include "data/dbcontrols.h"
#include "data/tempquery.h"
#include "module/routines.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <gtest/gtest.h>

using namespace compras;
using compras::data::Query;
using compras::data::TempQuery;
using testing_support::DbTest;
using testing_support::TestDatabase;

namespace {

// The shared routines run against a real database, and the tests check both what they return and
// what they leave in the tables. The fixture logs in as the administrator and resets the audit
// switch before each test, because that variable outlives a single test; execSql and scalar
// prepare and inspect the tables directly. Some tests open further connections to act as separate
// sessions, or lend one to the dataset layer for a while. The tests without the fixture cover text
// rewriting and the enabling of controls, with no tables involved.
class RoutinesTest : public DbTest {
protected:
    // The routines are tried on tables and sequences of the test's own, which only an
    // administrator creates (the rules for the logins are tried in tests/db and the screens').
    RoutinesTest() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        LogAuditoriaLiberado = false;
    }
    int logRows() { return scalar("select count(*) from korva.log_korva").toInt(); }
};

TEST_F(RoutinesTest, ClockUserAndCompanyComeFromTheSession) {
    const QDateTime server = DataHoraServidor();
    EXPECT_LT(std::abs(server.secsTo(QDateTime::currentDateTime())), 5); // same machine
    // The login is "postgres"; the routine gives it in upper case, the form the permission and log
    // rows below use too.
    EXPECT_EQ(UsuarioAtual(), "POSTGRES");
    execSql("select korva.pkg_korva__set_empresa(3)");
    EXPECT_EQ(EmpresaAtual(), QVariant(3));
}

TEST_F(RoutinesTest, EachSessionHasItsOwnCompanyAndSelectionKeys) {
    // Roles belong to the whole server and outlive a test database, hence the check before
    // creating. An ordinary login is needed because the superuser sees the rows of all sessions,
    // which would hide the separation being tested.
    TestDatabase::instance().exec(
        "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'sessao_teste') THEN "
        "CREATE ROLE sessao_teste LOGIN IN ROLE korva_user; END IF; END $$");
    PGconn* other = TestDatabase::instance().connect("sessao_teste");
    ASSERT_NE(other, nullptr);
    PGconn* mine = TestDatabase::instance().connect("sessao_teste");
    ASSERT_NE(mine, nullptr);
    // Gives the first column of the first row, or empty text when there is none. A failed
    // statement is reported but does not stop the test.
    auto one = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
            ADD_FAILURE() << PQresultErrorMessage(r);
        PQclear(r);
        return v;
    };
    one(mine, "select korva.pkg_korva__set_empresa(1)");
    one(other, "select korva.pkg_korva__set_empresa(2)");
    EXPECT_EQ(one(mine, "select korva.pkg_korva__get_empresa()"), "1");
    EXPECT_EQ(one(other, "select korva.pkg_korva__get_empresa()"), "2");
    // Both sessions use key 99 on purpose: only the session tells their rows apart.
    one(mine, "insert into korva.clausula_in (chave, numero) values (99, 1), (99, 2)");
    one(other, "insert into korva.clausula_in (chave, numero) values (99, 5)");
    EXPECT_EQ(one(mine, "select string_agg(numero::text, ',' order by numero) from "
                        "korva.clausula_in where chave = 99"),
              "1,2");
    EXPECT_EQ(one(other, "select string_agg(numero::text, ',' order by numero) from "
                         "korva.clausula_in where chave = 99"),
              "5");
    EXPECT_EQ(one(other, "delete from korva.clausula_in where chave = 99 returning 1"), "1");
    EXPECT_EQ(one(mine, "select count(*) from korva.clausula_in"),
              "2"); // the other's delete spared mine
    PQfinish(other);
    PQfinish(mine);
    // the rows of an ended session are not seen by the next one, and its first list sweeps them
    PGconn* next = TestDatabase::instance().connect("sessao_teste");
    EXPECT_EQ(one(next, "select count(*) from korva.clausula_in"), "0");
    // PQfinish returns before the server has ended the backend, so this waits up to 50 times 20
    // ms, about a second, until only the new session is left.
    for (int i = 0;
         i < 50 &&
         scalar("select count(*) from pg_stat_activity where usename = 'sessao_teste'") != "1";
         ++i)
        QThread::msleep(20); // the ended sessions' backends are gone
    // Two rows of the first session are still stored at this point. Without the sweep on insert
    // the count below would be 3 instead of 1.
    one(next, "insert into korva.clausula_in (chave, numero) values (1, 1)");
    EXPECT_EQ(scalar("select count(*) from korva.clausula_in"),
              "1"); // seen by the superuser: all rows
    PQfinish(next);
}

TEST_F(RoutinesTest, AuditLogOnlyWhenSwitchedOnForOthersThanTheOwner) {
    // A row is written only when ativa_log_auditoria is 0 and the switch is true; so 0 stands for
    // on, and both 1 and null for off.
    struct {
        const char* ativa; // value of ativa_log_auditoria
        bool liberado;
        int expected;
    } cases[] = {{"1", true, 0}, {"null", true, 0}, {"0", false, 0}, {"0", true, 1}};
    for (const auto& c : cases) {
        execSql(
            QStringLiteral("update korva.config_korva set ativa_log_auditoria = %1").arg(c.ativa));
        LogAuditoriaLiberado = c.liberado;
        const int before = logRows();
        GravaLogAuditoria("texto", "UPDATE", "F_Teste");
        EXPECT_EQ(logRows() - before, c.expected) << c.ativa << " " << c.liberado;
    }
    // Only the last case wrote a row, so the highest id is that one.
    EXPECT_EQ(scalar("select usuario || '|' || form || '|' || action || '|' || observacao "
                     "from korva.log_korva order by id_log_korva desc limit 1"),
              "POSTGRES|F_Teste|UPDATE|texto");
    // the log commits the session's transaction and never raises
    db->startTransaction();
    execSql("create table trabalho (x int)");
    // Although the log row itself fails, the open transaction is committed: the table created
    // inside it is still there afterwards.
    GravaLogAuditoria(QString(5000, 'x'), "UPDATE", "F_Teste"); // too long: swallowed
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(scalar("select to_regclass('trabalho') is not null"), "t");
}

TEST_F(RoutinesTest, AuditLogSkipsTheSchemaOwner) {
    PGconn* owner = TestDatabase::instance().connect("korva");
    ASSERT_NE(owner, nullptr);
    // The routines work through the connection of db, so attaching this one makes the schema owner
    // the current user.
    db->attach(owner);
    // With 0 here and the switch on, any other user would get a log row, so the zero at the end is
    // due to the owner alone.
    PQclear(PQexec(owner, "update korva.config_korva set ativa_log_auditoria = 0"));
    LogAuditoriaLiberado = true;
    GravaLogAuditoria("texto", "UPDATE", "F_Teste");
    // The fixture's connection goes back in before the owner's is closed, so db is not left
    // holding a closed one.
    db->attach(conn);
    PQfinish(owner);
    EXPECT_EQ(logRows(), 0);
}

TEST_F(RoutinesTest, LookupsReturnFirstColumnOrNothing) {
    execSql(
        "create table produto (codigo integer primary key, nome varchar(30), preco numeric(10,2))");
    execSql("insert into produto values (1, 'Caneta', 2.5), (2, 'Lápis', null)");
    // Two columns are asked for and only the first comes back.
    EXPECT_EQ(BuscaValor("produto", "nome, preco", "codigo", 1).toString(), "Caneta");
    EXPECT_EQ(BuscaValor("produto", "nome", "codigo", "2").toString(), QStringLiteral("Lápis"));
    // The extra condition is added to the key: product 1 exists, but its price of 2.5 is not above
    // 10, so the result is null just as for the unknown code 9.
    EXPECT_TRUE(data::isNull(BuscaValor("produto", "nome", "codigo", 1, "preco > 10")));
    EXPECT_TRUE(data::isNull(BuscaValor("produto", "nome", "codigo", 9)));
    // A table name carrying a second statement is refused with Erro.
    EXPECT_THROW(BuscaValor("produto; drop table produto", "nome", "codigo", 1), Erro);

    auto reg = BuscaRegistro("produto", "codigo, nome, preco", "codigo", 2);
    ASSERT_TRUE(reg);
    ASSERT_EQ(reg->count(), 3);
    EXPECT_EQ((*reg)[1].name(), "nome");
    EXPECT_EQ((*reg)[1].asString(), QStringLiteral("Lápis"));
    EXPECT_EQ((*reg)[2].asString(), ""); // Null comes as empty text
    EXPECT_EQ((*reg)[2].dataType(), data::FieldType::Float);
    EXPECT_EQ((*reg)[2].direction(), data::ParamDirection::InputOutput);
    // No matching row gives an empty result that tests as false, so callers must check it before
    // reading fields.
    EXPECT_FALSE(BuscaRegistro("produto", "nome", "codigo", 7));

    EXPECT_TRUE(data::isNull(LeConfiguracao("ativa_log_auditoria")) == false);
    // With the configuration row gone the setting reads as null instead of raising an error.
    execSql("delete from korva.config_korva");
    EXPECT_TRUE(data::isNull(LeConfiguracao("ativa_log_auditoria")));
    // A permission with no row is granted; it takes a row with 0 to deny it.
    EXPECT_TRUE(TemPermissao("print", "F_Qualquer"));
    execSql("insert into korva.direito_acao values ('POSTGRES', 'F_Teste', 'print', 0)");
    EXPECT_FALSE(TemPermissao("print", "F_Teste"));
}

TEST_F(RoutinesTest, SequencesAndTheirMessage) {
    execSql("create sequence seq_teste");
    EXPECT_EQ(ProximoSequencial("seq_teste"), 1);
    // Blanks around the name are trimmed, here and in the error message below.
    EXPECT_EQ(ProximoSequencial("  seq_teste  "), 2);
    try {
        ProximoSequencial("  seq_nada ");
        FAIL();
    } catch (const Erro& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Sequence seq_nada não existe!"));
    }
    // inside a transaction the failure leaves the transaction usable
    db->startTransaction();
    // PostgreSQL refuses further statements in a transaction after an error, so the routine has to
    // undo its own failure for the next call to get 3.
    EXPECT_THROW(ProximoSequencial("seq_nada"), Erro);
    EXPECT_EQ(ProximoSequencial("seq_teste"), 3);
    db->rollback();
}

TEST_F(RoutinesTest, SelectionKeysByValueType) {
    LimpaClausulaIn(1);
    // The type of the value picks the column: numbers go to numero, dates to data, texts to
    // caracter.
    InsereClausulaIn(1, 10);
    InsereClausulaIn(1, 2.5);
    InsereClausulaIn(1, QStringLiteral("abc"));
    InsereClausulaIn(1, QDate(2026, 12, 31));
    InsereClausulaIn(2, 7);
    // Each row reads numero/data/caracter with nulls as empty text, so 2.5 shows as "2.5//". Nulls
    // sort last in PostgreSQL, which puts the numbers first, then the date, then the text.
    EXPECT_EQ(
        scalar("select string_agg(coalesce(numero::text, '') || '/' || coalesce(to_char(data, "
               "'DD/MM/YYYY'), '') || '/' || coalesce(caracter, ''), ';' order by numero, data, "
               "caracter) from korva.clausula_in where chave = 1"),
        "2.5//;10//;/31/12/2026/;//abc");
    // A boolean or a null has no column to go to and is refused.
    EXPECT_THROW(InsereClausulaIn(1, true), Erro);
    EXPECT_THROW(InsereClausulaIn(1, QVariant()), Erro);
    LimpaClausulaIn(1);
    // The row left is the one of key 2: clearing works on a single key.
    EXPECT_EQ(scalar("select count(*) from korva.clausula_in"), "1");
}

TEST(SqlSections, SwitchingOffAndOnRestoresTheTextExactly) {
    const QString active =
        "select * from c\n where 1 = 1\n/*PENDENTE(I)*/     AND (C.data_identificacao "
        "IS NULL) and c.x = :p    /*PENDENTE(F)*/\n order by 1";
    // Switching off turns both markers into (R) and leaves the comment open across the section.
    // The colon of :p is doubled so that it no longer reads as a parameter, and switching on
    // halves it again.
    const QString off = AtivaSecaoTexto(active, {"PENDENTE"}, false);
    EXPECT_EQ(off, "select * from c\n where 1 = 1\n/*PENDENTE(R)     AND (C.data_identificacao IS "
                   "NULL) and c.x = ::p    PENDENTE(R)*/\n order by 1");
    EXPECT_EQ(AtivaSecaoTexto(off, {"PENDENTE"}, true), active);
    EXPECT_EQ(AtivaSecaoTexto(active, {"PENDENTE"}, true), active); // already in that form
    // A section name that does not occur in the text changes nothing.
    EXPECT_EQ(AtivaSecaoTexto(active, {"OUTRA"}, false), active);

    Query q;
    q.setSqlText(active);
    EXPECT_EQ(q.params().count(), 1);
    AtivaSecaoSQL(&q, {"PENDENTE"}, false);
    EXPECT_EQ(q.params().count(), 0); // the disabled section hides its parameter
}

TEST(TextHelpers, ReplaceAndChoose) {
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // last a stays.
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again, otherwise doubling a colon would never end: one colon
    // becomes two, and two become four.
    EXPECT_EQ(SubstituiTexto("a:b::c", ":", "::"), "a::b::::c");
    // An empty search text finds nothing, so the text comes back unchanged.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituiTexto("Abc", "a", "x"), "Abc");
    EXPECT_EQ(SeVariant(1, "sim", "nao").toString(), "sim");
    EXPECT_EQ(SeVariant(false, 1, 2).toInt(), 2);
}

TEST(Forms, EnablingControlsByKind) {
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* memo = new QPlainTextEdit(&panel);
    auto* button = new QPushButton(&panel);
    auto* box = new QGroupBox(&panel);
    auto* check = new QCheckBox(box);
    auto* combo = new QComboBox(box);
    combo->setEditable(true);
    auto* lookup = new compras::data::DBLookupComboBox(box);
    auto* date = new QDateEdit(&panel);
    auto* grid = new QTableView(&panel);
    auto* inCell = new QLineEdit(grid->viewport()); // a cell editor
    auto* checkInCell = new QCheckBox(grid->viewport());
    auto* label = new QLabel(&panel);
    // One call reaches nested controls as well. A line edit becomes read-only and stays enabled,
    // so its text can still be selected, while the memo, buttons, check boxes, dates and lookups
    // are disabled.
    HabilitaControles(&panel, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(box->isEnabled()); // a container: its controls are handled
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(combo->isEnabled());               // a plain combo box is left as it is
    EXPECT_FALSE(combo->lineEdit()->isReadOnly()); // and so is its own editor
    EXPECT_FALSE(lookup->isEnabled());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_TRUE(grid->isEnabled()); // a plain grid too, but not the controls inside it
    EXPECT_TRUE(inCell->isReadOnly());
    EXPECT_FALSE(checkInCell->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    HabilitaControles(&panel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(lookup->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(inCell->isReadOnly());
    EXPECT_TRUE(checkInCell->isEnabled());
}

TEST_F(RoutinesTest, RecordChangedComparesTextsAndBlobs) {
    execSql("create table ficha (id int primary key, nome varchar(20), foto bytea)");
    execSql("insert into ficha values (1, 'um', null)");
    Query q;
    q.setSql({"select * from ficha"});
    q.setCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browsing
    q.edit();
    // Being in edit state is not enough; a field has to differ from the stored value.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("nome")->setAsString("dois");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.fieldByName("nome")->setAsString("um"); // typed back
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("foto")->setAsBytes(QByteArray()); // a written blob counts whatever it holds
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    // A new record counts as unchanged until one of its fields is filled in.
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName("id")->setAsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST_F(RoutinesTest, OpenQueryIsTheCallers) {
    auto q = AbreConsulta("select 1 as um union all select 2");
    EXPECT_TRUE(q->active());
    EXPECT_EQ(q->recordCount(), 2);
}

} // namespace

namespace {

TEST_F(RoutinesTest, CompanyNamesAndActiveEntities) {
    // Zero and negative codes stand for all companies, unlike an unknown code such as 99, which
    // gives empty text.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-5), "<Todas>");
    execSql(
        "update korva_fis.empresa set razao_social = 'Metalúrgica Vale' where codigo_empresa = 2");
    // The name is stored in mixed case and returned in upper case, accented letters included.
    EXPECT_EQ(NomeEmpresa(2), QStringLiteral("METALÚRGICA VALE"));
    EXPECT_EQ(NomeEmpresa(99), "");
    EXPECT_EQ(EntidadeAtiva(1039), 0);
    EXPECT_EQ(EntidadeAtiva(9001), 1);
}

} // namespace
