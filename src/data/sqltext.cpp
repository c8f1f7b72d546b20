/*
 * Walks SQL text with one shared scanner, skipNonCode, which jumps over literals, quoted names and
 * comments so that the rest can be read as code. parseSql copies what is jumped over unchanged and
 * puts numbers in place of the names it finds elsewhere; isEmptyStatement and
 * isSelfContainedExpression use the same jumps to judge a text without altering it. In parseSql
 * and isSelfContainedExpression an index returned unchanged means ordinary code, which the loop
 * must then step over itself.
 */
#include "sqltext.h"

namespace compras::data {

namespace {

bool isIdentStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Scans the lexical element that starts at i when it is a literal, quoted identifier or
// comment; returns the index after it, or i when there is none. `closed` tells whether the
// element ends before the text does (a line comment ends with its line break).
qsizetype skipNonCode(const QString& s, qsizetype i, bool* closed = nullptr) {
    bool dummy = false;
    bool& ok = closed ? *closed : dummy;
    ok = true;
    const qsizetype n = s.size();
    const QChar c = s[i];
    auto next = [&](qsizetype k) { return k < n ? s[k] : QChar(); };
    if (c == QLatin1Char('-') && next(i + 1) == QLatin1Char('-')) {
        qsizetype j = s.indexOf(QLatin1Char('\n'), i);
        // The line break stays outside the element, so the caller reads it next as white space. A
        // comment that runs to the end of the text has none and counts as open.
        ok = j >= 0;
        return j < 0 ? n : j;
    }
    if (c == QLatin1Char('/') && next(i + 1) == QLatin1Char('*')) {
        int depth = 0;
        qsizetype j = i;
        while (j < n) {
            if (s[j] == QLatin1Char('/') && next(j + 1) == QLatin1Char('*')) {
                ++depth;
                j += 2;
            } else if (s[j] == QLatin1Char('*') && next(j + 1) == QLatin1Char('/')) {
                --depth;
                j += 2;
                if (depth == 0)
                    return j;
            } else {
                ++j;
            }
        }
        ok = false;
        return n;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        // E'..' strings allow backslash escapes; the caller passes i at the quote.
        const bool escapes = c == QLatin1Char('\'') && i > 0 &&
                             (s[i - 1] == QLatin1Char('E') || s[i - 1] == QLatin1Char('e')) &&
                             (i < 2 || !isIdentChar(s[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            // The backslash and the character after it are passed together, so the middle quote of
            // E'it\'s' does not close the string. A backslash at the very end takes j past n,
            // which leaves the loop as unclosed.
            if (escapes && s[j] == QLatin1Char('\\')) {
                j += 2;
                continue;
            }
            if (s[j] == c) {
                // A doubled quote stands for one quote inside the literal, so 'a''b' is a single
                // element.
                if (next(j + 1) == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        ok = false;
        return n;
    }
    // A $ right after an identifier character belongs to that name, as in a$b, and opens nothing.
    if (c == QLatin1Char('$') && (i == 0 || !isIdentChar(s[i - 1]))) {
        // Dollar quoting: $tag$ ... $tag$ (tag may be empty); $1 is a positional parameter.
        qsizetype j = i + 1;
        while (j < n && (isIdentChar(s[j]) && s[j] != QLatin1Char('$')))
            ++j;
        if (j < n && s[j] == QLatin1Char('$') && !(j > i + 1 && s[i + 1].isDigit())) {
            // The tag keeps both dollar signs: text opened by $fn$ runs to the next $fn$, whatever
            // quotes, colons or $$ lie between.
            const QString tag = s.mid(i, j - i + 1);
            qsizetype end = s.indexOf(tag, j + 1);
            ok = end >= 0;
            return end < 0 ? n : end + tag.size();
        }
    }
    return i;
}

} // namespace

ParsedSql parseSql(const QString& sql) {
    ParsedSql out;
    QString text;
    text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype after = skipNonCode(sql, i);
        if (after != i) {
            text += QStringView(sql).mid(i, after - i);
            i = after;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char(':')) {
            // Both colons are consumed together; read singly, the second one in x::int would start
            // a parameter named int.
            if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
                text += QLatin1String("::"); // a cast
                i += 2;
                // the type name after a cast is never a parameter
                while (i < n && isIdentChar(sql[i]))
                    text += sql[i++];
                continue;
            }
            if (i + 1 < n && (isIdentStart(sql[i + 1]) || sql[i + 1].isDigit())) {
                qsizetype j = i + 1;
                while (j < n && isIdentChar(sql[j]))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                qsizetype idx = -1;
                // Names match whatever their case: :ID, :nome, :id become $1, $2, $1 with two
                // entries in paramNames, so values must be supplied in that list's order.
                for (qsizetype k = 0; k < out.paramNames.size(); ++k) {
                    if (out.paramNames[k].compare(name, Qt::CaseInsensitive) == 0) {
                        idx = k;
                        break;
                    }
                }
                if (idx < 0) {
                    out.paramNames << name;
                    idx = out.paramNames.size() - 1;
                }
                text += QLatin1Char('$') + QString::number(idx + 1);
                i = j;
                continue;
            }
        }
        text += c;
        ++i;
    }
    out.text = text.toUtf8();
    return out;
}

bool isEmptyStatement(const QString& sql) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        if (sql[i].isSpace() || sql[i] == QLatin1Char(';')) {
            ++i;
            continue;
        }
        // Tested before the jump because skipNonCode would also pass over a literal, which is
        // content. An unclosed comment takes i to the end, and the text still counts as empty.
        const bool comment =
            i + 1 < n && ((sql[i] == QLatin1Char('-') && sql[i + 1] == QLatin1Char('-')) ||
                          (sql[i] == QLatin1Char('/') && sql[i + 1] == QLatin1Char('*')));
        if (!comment)
            return false;
        i = skipNonCode(sql, i);
    }
    return true;
}

bool isSelfContainedExpression(const QString& text) {
    const qsizetype n = text.size();
    int depth = 0;
    bool any = false;
    qsizetype i = 0;
    while (i < n) {
        bool closed = true;
        const qsizetype after = skipNonCode(text, i, &closed);
        if (after != i) {
            if (!closed)
                return false;
            // Literals and quoted names count as content but comments do not, so a text of
            // comments alone is refused at the end.
            any = any || text[i] == QLatin1Char('\'') || text[i] == QLatin1Char('"') ||
                  text[i] == QLatin1Char('$');
            i = after;
            continue;
        }
        const QChar c = text[i];
        // The depth is tested as it falls, so "a) OR (b" is refused at its first parenthesis
        // although the totals balance.
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return false;
        else if (c == QLatin1Char(';'))
            return false;
        if (!c.isSpace())
            any = true;
        ++i;
    }
    return depth == 0 && any;
}

} // namespace compras::data
