// Parameter parsing of SQL text: what is and what is not a parameter.

#include "data/sqltext.h"

#include <gtest/gtest.h>

using compras::data::isEmptyStatement;
using compras::data::isSelfContainedExpression;
using compras::data::parseSql;

// Checks three functions over SQL text: parseSql through a table of cases, and the statement and
// expression checks through literal strings. Each table entry holds the input, the rewritten text
// and the parameter names in number order, so names[0] belongs to $1. The parameterized test runs
// once per entry and reads it with GetParam.
struct ParseCase {
    const char* sql;
    const char* expected;
    std::vector<const char*> names;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; a failing case then shows its SQL.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.sql;
}

class ParseSqlTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSqlTest, RewritesOnlyRealParameters) {
    const ParseCase& c = GetParam();
    const auto parsed = parseSql(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text.toStdString(), c.expected);
    // Stops here on a size mismatch, because the loop indexes the parsed names by the expected
    // count and could run past a shorter list.
    ASSERT_EQ(parsed.paramNames.size(), qsizetype(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(parsed.paramNames[qsizetype(i)].toStdString(), c.names[i]);
}

// Numbers follow first appearance and a name keeps its first spelling. Skipped text uses up no
// number: in the fourth case :b, :d, :e and :f stay as they are, so :g becomes $1. Tests are named
// by index because SQL holds characters that test names don't allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSqlTest,
    ::testing::Values(
        ParseCase{"select * from t where a = :a and b = :B",
                  "select * from t where a = $1 and b = $2",
                  {"a", "B"}},
        // the same name (in any case) is one parameter
        ParseCase{"where :x = 0 or c = :X", "where $1 = 0 or c = $1", {"x"}},
        // casts are not parameters, also right after one
        ParseCase{"select :n::int, c::numeric(10,2)", "select $1::int, c::numeric(10,2)", {"n"}},
        // literals, quoted identifiers and comments keep their colons
        ParseCase{"select ':a', 'it''s :b', \"c:d\" -- :e\nfrom t /* :f */ where x = :g",
                  "select ':a', 'it''s :b', \"c:d\" -- :e\nfrom t /* :f */ where x = $1",
                  {"g"}},
        ParseCase{"select E'\\':x' , $$ :y $$, $tag$ :z $tag$, :w",
                  "select E'\\':x' , $$ :y $$, $tag$ :z $tag$, $1",
                  {"w"}},
        // a disabled section: one comment with doubled colons
        ParseCase{"where 1=1 /*PENDENTE(R) AND c.x = ::p PENDENTE(R)*/ and y = :q",
                  "where 1=1 /*PENDENTE(R) AND c.x = ::p PENDENTE(R)*/ and y = $1",
                  {"q"}},
        // nested comments and numeric names (":1")
        ParseCase{"/* a /* :b */ :c */ select :1", "/* a /* :b */ :c */ select $1", {"1"}},
        // a lone colon and a time literal
        ParseCase{"select '10:30' , a : b", "select '10:30' , a : b", {}}),
    [](const auto& caseInfo) { return std::to_string(caseInfo.index); });

TEST(SqlText, EmptyStatementIsOnlyCommentsAndBlanks) {
    EXPECT_TRUE(isEmptyStatement("/* inserido para permitir alterar */"));
    EXPECT_TRUE(isEmptyStatement("  -- nothing\n /* x */ ;"));
    EXPECT_TRUE(isEmptyStatement(""));
    EXPECT_FALSE(isEmptyStatement("/* x */ update t set a = 1"));
    // A single dash or slash opens no comment, so the second character decides.
    EXPECT_FALSE(isEmptyStatement("-x"));
    EXPECT_FALSE(isEmptyStatement("/-"));
}

TEST(SqlText, SelfContainedExpressionStaysInsideItsParentheses) {
    // Delimiters inside literals, quoted names and dollar quotes don't count. The line comment
    // passes because its newline ends it.
    const char* good[] = {"nome = 'a'",         "(a = 1 or b = 2) and c like 'x%'",
                          "nome = 'it''s ; )'", "\"Nome (x)\" = 1",
                          "a = 1 -- note\n",    "a in (select b from t where c = ';')",
                          "x = $$ ) $$"};
    for (const char* t : good)
        EXPECT_TRUE(isSelfContainedExpression(QString::fromUtf8(t))) << t;
    // Equal totals are not enough: the first text has one parenthesis of each kind, but closes
    // before it opens, so depth falls to -1. An unended line comment would swallow a parenthesis
    // placed after it.
    const char* bad[] = {"1=1) union select * from segredo where (1=1",
                         "a = 1; delete from t",
                         "a = 1 --",
                         "a = 1 /* rest",
                         "nome = 'open",
                         "(a = 1",
                         "a = 1)",
                         "\"x = 1",
                         "   ",
                         ""};
    for (const char* t : bad)
        EXPECT_FALSE(isSelfContainedExpression(QString::fromUtf8(t))) << t;
}
