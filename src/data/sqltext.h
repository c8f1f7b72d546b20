#pragma once
// Named parameters in SQL text. The screens write ":name"; PostgreSQL wants "$n". The scanner
// knows PostgreSQL's lexical rules well enough to leave alone what is not a parameter: casts
// ("::int"), string literals ('...', E'...', $tag$...$tag$), quoted identifiers and comments
// (-- and nested /* */), among them the disabled sections of a statement whose colons were
// doubled.

#include <QString>
#include <QStringList>

namespace compras::data {

struct ParsedSql {
    QByteArray text;        // the statement with $1, $2 ... in place of the names
    QStringList paramNames; // in order of first appearance; the same name reuses its number
};

ParsedSql parseSql(const QString& sql);

// True when the text is one piece of an expression that stays inside whatever is written around
// it: parentheses balanced (never closing one it did not open), no statement separator, and every
// literal, quoted name and comment closed within it (a line comment needs its line break).
// Used for conditions users type, before they are put inside a statement.
bool isSelfContainedExpression(const QString& text);

// True when the text holds nothing but comments and white space (such a statement is not sent).
bool isEmptyStatement(const QString& sql);

} // namespace compras::data
