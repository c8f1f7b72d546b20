// Rewriting statements around their markers: sort clauses, search conditions, sort lists.

#include "framework/SqlRewrite.h"

#include <gtest/gtest.h>

using namespace compras::framework::sql;

namespace {

// Each test hands statements to the rewriting functions, as one text or as a list of lines, and
// compares the whole result or its tail. Results are passed back in as the next input, because the
// markers in the returned text are what a later call has to go by. That is how repeated sorts and
// searches are shown to replace a clause instead of stacking a second one. The final test covers
// the quoted lists of column names and how they become sort clauses.
TEST(SqlRewrite, SortByColumnWrapsOnceAndKeepsOneSection) {
    const QString base = "select a, b from t\n-- a comment on the last line";
    QString s = ordenaPorColuna(base, "b", true);
    // The line break before the closing parenthesis matters: base ends in a "--" comment, which
    // would otherwise swallow ") X".
    EXPECT_EQ(s, "SELECT * FROM (\n" + base +
                     "\n) X\n/* Clausula ORDER BY */\nORDER BY \"b\" ASC /* ORDER ASC */");
    // Sorting again by the same column flips the direction, ASC to DESC and back, while a change
    // of column starts at ASC again.
    s = ordenaPorColuna(s, "b", true);
    EXPECT_TRUE(s.endsWith("ORDER BY \"b\" DESC /* ORDER DESC */"));
    s = ordenaPorColuna(s, "b", true);
    EXPECT_TRUE(s.endsWith("ORDER BY \"b\" ASC /* ORDER ASC */"));
    s = ordenaPorColuna(s, "a", true);
    EXPECT_TRUE(s.endsWith("ORDER BY \"a\" ASC /* ORDER ASC */"));
    EXPECT_EQ(s.count("/* Clausula ORDER BY */"), 1);
    EXPECT_EQ(s.count("SELECT * FROM ("), 1);
    // With false the clause carries neither a direction nor its marker, although s came in sorted
    // with both.
    EXPECT_TRUE(ordenaPorColuna(s, "a", false).endsWith("\nORDER BY \"a\""));
    // A name with a quote stays one quoted name.
    EXPECT_TRUE(ordenaPorColuna(base, "x\"y", false).endsWith("ORDER BY \"x\"\"y\""));
}

TEST(SqlRewrite, MarkersOfTheSecondFamily) {
    // The list has an ORDER BY marker but no WHERE marker. The line after the ORDER BY marker is
    // the old sort, so "order by a" is replaced, not kept.
    const QStringList semWhere{"select * from t", "/* Clausula ORDER BY */", "order by a"};
    EXPECT_EQ(ordenaComMarcas(semWhere, "ORDER BY \"b\"", false),
              (QStringList{"select * from t", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"b\""}));
    // The consultation windows add the WHERE marker only when no ORDER BY marker was found.
    EXPECT_EQ(ordenaComMarcas(semWhere, "ORDER BY \"b\"", true),
              (QStringList{"select * from t", "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
    EXPECT_EQ(ordenaComMarcas({"select * from t"}, "ORDER BY \"b\"", true),
              (QStringList{"select * from t", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"b\""}));
}

TEST(SqlRewrite, SearchConditionReplacesThePreviousOne) {
    QStringList s{"SELECT * FROM (", "select 1 a", ") X", "/* Clausula WHERE */",
                  "/* Clausula ORDER BY */"};
    // The condition sits on the line after its marker: the first call inserts it, the second
    // overwrites it and leaves the sort set in between alone.
    s = trocaCondicao(s, "WHERE \"a\" = :ValorPesquisa");
    s = trocaOrdem(s, "ORDER BY \"a\"");
    s = trocaCondicao(s, "WHERE \"a\" > :ValorPesquisa");
    EXPECT_EQ(s, (QStringList{"SELECT * FROM (", "select 1 a", ") X", "/* Clausula WHERE */",
                              "WHERE \"a\" > :ValorPesquisa", "/* Clausula ORDER BY */",
                              "ORDER BY \"a\""}));
    s = trocaOrdem(s, "ORDER BY \"b\"");
    EXPECT_EQ(s.last(), "ORDER BY \"b\"");
    EXPECT_EQ(s.count("/* Clausula ORDER BY */"), 1);
}

TEST(SqlRewrite, TitleSortOfAPlainStatement) {
    struct Caso {
        const char *sql, *campo, *esperado;
    } casos[] = {
        {"select a from t", "a", "select a from t order by \"a\" ASC /* ORDER ASC */"},
        {"select a from t where x = 1\n", "a",
         "select a from t where x = 1 order by \"a\" ASC /* ORDER ASC */"},
        {"select a from t where x = 1 order by \"a\" ASC /* ORDER ASC */", "a",
         "select a from t where x = 1 order by \"a\" DESC /* ORDER DESC */"},
        {"select a from t order by b", "a", "select a from t order by \"a\" ASC /* ORDER ASC */"},
        // the old sort being exactly the column: left unsorted
        {"select a from t order by \"a\"", "a", "select a from t"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ordenaPorTitulo(c.sql, c.campo).toStdString(), c.esperado) << c.sql;
}

TEST(SqlRewrite, CommaTextAndSortLists) {
    EXPECT_EQ(commaText({"NOME", "CODIGO desc", "a\"b", ""}),
              "NOME,\"CODIGO desc\",\"a\"\"b\",\"\"");
    EXPECT_EQ(fromCommaText("NOME,\"CODIGO desc\",\"a\"\"b\""),
              (QStringList{"NOME", "CODIGO desc", "a\"b"}));
    EXPECT_EQ(fromCommaText("\"nome\""), QStringList{"nome"});
    EXPECT_EQ(fromCommaText(""), QStringList{});
    // The direction moves out of the quotes, since "CODIGO desc" quoted whole would name a column.
    // The next case shows DESC coming out in lower case.
    EXPECT_EQ(FormataOrdem("NOME,\"CODIGO desc\""), "NOME,\"CODIGO\" desc");
    EXPECT_EQ(FormataOrdem("\"valor total DESC\",x"), "\"valor total\" desc,x");
    // List quoting comes off first, leaving "nome" with its own quotes, and these are not doubled
    // again.
    EXPECT_EQ(FormataOrdem("\"\"\"nome\"\"\""), "\"nome\"");
    EXPECT_EQ(FormataOrdem("\"a;drop\""), "\"a;drop\"");
}

} // namespace
