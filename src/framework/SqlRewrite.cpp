/*
 * Rewrites SQL purely as text, without parsing it. The statements are cut and rebuilt around
 * marker comments, or around the words "where" and "order by" when they carry no markers. No state
 * is kept between calls: the present sort direction is read back from the statement itself, so
 * callers must pass in the text that the last call returned. The comma-text functions feed
 * FormataOrdem, which turns a stored sort list into an ORDER BY list.
 */
#include "SqlRewrite.h"

#include <QRegularExpression>

namespace compras::framework::sql {

// Doubling the inner quotes keeps the whole name one identifier: a"b becomes "a""b".
QString quoted(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString literal(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

int lastLineWith(const QStringList& lines, const QString& text) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

QString ordenaPorColuna(const QString& sql, const QString& campo, bool direction) {
    const QString orderBy = QStringLiteral("ORDER BY ") + quoted(campo);
    QString dir;
    // The first click on NOME writes ORDER BY "NOME" ASC with its comment; the second finds
    // exactly that text and writes DESC; the third no longer finds ASC and starts again.
    if (direction)
        dir = sql.contains(orderBy + kAsc) ? kDesc : kAsc;
    QString base;
    const qsizetype marker = sql.indexOf(kMarcaOrderBy);
    // Line breaks before the marker are dropped, or each sort would add one more. The wrapped form
    // below gets a marker too, so the next sort comes through here and doesn't wrap again.
    if (marker >= 0) {
        base = sql.left(marker);
        while (base.endsWith(QLatin1Char('\n')))
            base.chop(1);
    } else {
        base = QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral("\n) X");
    }
    return base + QLatin1Char('\n') + kMarcaOrderBy + QLatin1Char('\n') + orderBy + dir;
}

QStringList ordenaComMarcas(QStringList lines, const QString& orderLine,
                            bool whereWhenNoOrderMarker) {
    const int marker = lastLineWith(lines, kMarcaOrderBy);
    if (marker > 0)
        lines = lines.mid(0, marker);
    const bool addWhere =
        whereWhenNoOrderMarker ? marker < 0 : !lines.join(QLatin1Char('\n')).contains(kMarcaWhere);
    if (addWhere)
        lines << kMarcaWhere;
    lines << kMarcaOrderBy << orderLine;
    return lines;
}

QStringList trocaCondicao(QStringList lines, const QString& whereLine) {
    int where = lastLineWith(lines, kMarcaWhere);
    const int order = lastLineWith(lines, kMarcaOrderBy);
    if (where >= 0 && order > where)
        lines.erase(lines.begin() + where, lines.begin() + order);
    else if (where < 0)
        where = order >= 0 ? order : int(lines.size()); // before the sort, or at the end
    lines.insert(where, kMarcaWhere);
    lines.insert(where + 1, whereLine);
    return lines;
}

QStringList trocaOrdem(QStringList lines, const QString& orderLine) {
    const int marker = lastLineWith(lines, kMarcaOrderBy);
    if (marker >= 0)
        lines = lines.mid(0, marker);
    lines << kMarcaOrderBy << orderLine;
    return lines;
}

namespace {

// Removes a single line break. The two-character form is tested first, since it also ends in a
// line feed and would otherwise leave its carriage return behind.
QString chopFinalBreak(QString s) {
    if (s.endsWith(QStringLiteral("\r\n")))
        s.chop(2);
    else if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s;
}

} // namespace

QString ordenaPorTitulo(const QString& sql, const QString& campo) {
    const QString lower = sql.toLower();
    const qsizetype where = lower.indexOf(QStringLiteral("where"));
    const qsizetype order = lower.indexOf(QStringLiteral("order by"));
    QString base, condicao, ordem;
    if (where >= 0)
        base = sql.left(where);
    else if (order >= 0)
        base = sql.left(order);
    else
        base = chopFinalBreak(sql);
    if (where >= 0) {
        // Skips the five letters of "where" and one separator; the 9 further down does the same
        // for "order by".
        const qsizetype from = where + 6;
        condicao = (order > where) ? sql.mid(from, order - from) : chopFinalBreak(sql.mid(from));
    }
    if (order >= 0)
        ordem = chopFinalBreak(sql.mid(order + 9));
    // Trailing blanks of the base would pile up with every click.
    QString out = base;
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    if (!condicao.trimmed().isEmpty())
        out += QStringLiteral(" where ") + condicao.trimmed();
    const QString q = quoted(campo);
    const QString dir =
        sql.contains(QStringLiteral(" order by ") + q + kAsc, Qt::CaseInsensitive) ? kDesc : kAsc;
    if (ordem.trimmed() != q)
        out += QStringLiteral(" order by ") + q + dir;
    return out;
}

QString commaText(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) {
        // An empty item is quoted too, because a bare one at the end of the list would be lost
        // when read back. The items A, B desc and an empty one give A,"B desc","".
        bool quote = item.isEmpty();
        for (QChar c : item)
            if (c <= QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"'))
                quote = true;
        if (quote) {
            QString q = item;
            q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            out << item;
        }
    }
    return out.join(QLatin1Char(','));
}

QStringList fromCommaText(const QString& text) {
    QStringList out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i] <= QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    // Blanks separate items just as commas do, so A B,C reads as three items. Each pass consumes a
    // character or a comma, so the loop ends; a quote left open runs to the end of the text.
    while (i < n) {
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && text[i] > QLatin1Char(' ') && text[i] != QLatin1Char(','))
                item += text[i++];
        }
        out << item;
        skipBlanks();
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            skipBlanks();
        }
    }
    return out;
}

QString FormataOrdem(const QString& lista) {
    static const QRegularExpression desc(QStringLiteral("^(.*\\S)\\s+desc$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    static const QRegularExpression quotedName(QStringLiteral("^\"([^\"]|\"\")+\"$"));
    QStringList out;
    // A direction has to sit inside a quoted item, as a bare blank would split it off. NOME,"DATA
    // desc" gives NOME,"DATA" desc.
    for (QString item : fromCommaText(lista)) {
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        QString suffix;
        if (const auto m = desc.match(item); m.hasMatch()) {
            item = m.captured(1);
            suffix = QStringLiteral(" desc");
        }
        const bool keep =
            quotedName.match(item).hasMatch() || (suffix.isEmpty() && plain.match(item).hasMatch());
        out << (keep ? item : quoted(item)) + suffix;
    }
    return out.join(QLatin1Char(','));
}

} // namespace compras::framework::sql
