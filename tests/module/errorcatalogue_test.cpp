// Raw database errors, as the dataset layer words them, become the users' messages.

#include "data/tempquery.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace compras::data;
using testing_support::DbTest;

namespace {

// Real database errors are provoked, and their text is turned into what the user reads by the
// database's own message function. The fixture builds a parent and a child table plus a function
// that raises an exception, so that one statement is enough for each kind of error. messageFor
// joins both steps: it catches the error as the dataset layer words it and passes that text on as
// a parameter. The second test also feeds in texts written by hand, such as those of a lost
// connection.
class ErrorCatalogueTest : public DbTest {
protected:
    // The errors are provoked on tables of the test's own, which only an administrator creates.
    ErrorCatalogueTest() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        // PostgreSQL names the unnamed constraints itself, pai_pkey and filho_pai_fkey, and the
        // expected messages contain these names.
        execSql("create table pai (id int primary key)");
        execSql("create table filho (id int primary key, pai int not null references pai, "
                "flag numeric(1) constraint ck_filho_flag check (flag in (0, 1)))");
        // The two rows are what later statements collide with: id 1 is taken, parent 9 is missing,
        // and parent 1 has a child.
        execSql("insert into pai values (1)");
        execSql("insert into filho values (1, 1, 0)");
        execSql("create function falha() returns void language plpgsql as "
                "$$ begin raise exception 'Processo já encerrado!'; end $$");
    }
    // The message the catalogue gives for the error the statement raises.
    QString messageFor(const QString& sql) {
        QString raw;
        try {
            TempQuery q({sql});
            q->execSql();
        } catch (const DatabaseError& e) {
            raw = e.text();
        }
        // A statement that raises nothing leaves raw empty and is reported here by its own text.
        EXPECT_FALSE(raw.isEmpty()) << sql.toStdString();
        TempQuery m({"select korva.pkg_erro__mensagem_erro(:1) mensagem from dual"});
        m->paramByName("1").setAsString(raw);
        m->open();
        return m->fieldByName("mensagem")->asString();
    }
};

TEST_F(ErrorCatalogueTest, KnownErrorsBecomePortugueseMessages) {
    EXPECT_EQ(messageFor("insert into pai values (1)"),
              QStringLiteral("Já existe um registro com estes dados (pai_pkey)."));
    EXPECT_EQ(messageFor("insert into filho values (2, 9, 0)"),
              QStringLiteral("O registro relacionado não existe (filho_pai_fkey)."));
    // The same foreign key gave another message for the insert above, so the constraint's name
    // alone does not decide the wording.
    EXPECT_EQ(messageFor("delete from pai"),
              QStringLiteral("Não é possível excluir ou alterar este registro: há registros que "
                             "dependem dele (filho_pai_fkey)."));
    // The value 2 fits numeric(1), so it is the check constraint that refuses it and not the
    // column's type.
    EXPECT_EQ(messageFor("insert into filho values (3, 1, 2)"),
              QStringLiteral("Valor não permitido: a regra ck_filho_flag não foi atendida."));
    EXPECT_EQ(messageFor("insert into filho (id, flag) values (4, 1)"),
              QStringLiteral("O campo pai deve ser informado."));
    EXPECT_EQ(messageFor("select falha()"), QStringLiteral("Processo já encerrado!"));
    EXPECT_EQ(messageFor("select 1/0"), QStringLiteral("Valor inválido: division by zero"));
}

TEST_F(ErrorCatalogueTest, UnknownAndForeignTextsPassThroughReadably) {
    // The server's own words remain, without the severity and code in front.
    EXPECT_EQ(messageFor("select * from tabela_inexistente"),
              "relation \"tabela_inexistente\" does not exist");
    TempQuery m({"select korva.pkg_erro__mensagem_erro(:1) mensagem from dual"});
    const struct {
        const char* raw;
        const char* shown;
    } cases[] = {{"Sequence X não existe!", "Sequence X não existe!"},
                 {"server closed the connection unexpectedly",
                  "A conexão com o banco de dados foi perdida."},
                 {"FATAL:  57P01: terminating connection due to administrator command",
                  "A conexão com o banco de dados foi perdida."}};
    for (const auto& c : cases) {
        // The query is reused, so it is closed before the new value is set and open() runs it
        // again.
        m->close();
        m->paramByName("1").setAsString(QString::fromUtf8(c.raw));
        m->open();
        EXPECT_EQ(m->fieldByName("mensagem")->asString(), QString::fromUtf8(c.shown)) << c.raw;
    }
}

} // namespace
