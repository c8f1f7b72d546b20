/*
 * Turns numbers and dates into Brazilian-style text and parses such text back. A masked number
 * goes from formatFloat to splitSections, which cuts the mask, then to parseSection, which reads
 * one piece into a Section, and to applySection, which has roundedDigits round the number and then
 * adds separators, prefix and suffix. displayText picks the route by the type of the value. No
 * state is kept between calls: a mask is parsed anew each time, so the functions may be called in
 * any order.
 */
#include "format.h"

#include "value.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace compras::data {

namespace {

// What one mask section asks for: "0.0#" gives minInt 1, minDec 1 and maxDec 2. Integer digits are
// padded up to minInt, and trailing zeros are dropped down to minDec.
struct Section {
    QString prefix;
    QString suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// The quotes stay in the pieces because parseSection needs them to tell literal text from
// placeholders. Even an empty mask yields one element, so callers may read the first unchecked.
std::vector<QString> splitSections(const QString& mask) {
    std::vector<QString> out(1);
    QChar quote;
    for (QChar c : mask) {
        // Inside quotes a ';' is plain text and starts no new section; only the same quote
        // character ends the run.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out.back() += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out.back() += c;
        } else if (c == QLatin1Char(';')) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Text gathers in pendingLiteral until a placeholder or the point is met: the first one turns it
// into the prefix, later ones discard it, and what is left at the end is the suffix. "Total: ,0"
// gives the prefix "Total: ", grouping and minInt 1.
Section parseSection(const QString& s) {
    Section sec;
    bool seenPlaceholder = false, afterPoint = false;
    QString pendingLiteral;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                pendingLiteral += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!seenPlaceholder) {
                sec.prefix = pendingLiteral;
                seenPlaceholder = true;
            }
            pendingLiteral.clear();
            sec.hasDigits = true;
            if (afterPoint) {
                // A '0' makes its own place mandatory together with any '#' before it: "0.#0" ends
                // with minDec 2.
                ++sec.maxDec;
                if (c == QLatin1Char('0'))
                    sec.minDec = sec.maxDec;
            } else if (c == QLatin1Char('0')) {
                ++sec.minInt;
            }
        } else if (c == QLatin1Char('.')) {
            if (!seenPlaceholder) {
                sec.prefix = pendingLiteral;
                seenPlaceholder = true;
            }
            pendingLiteral.clear();
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // Grouping is a flag of the whole section, wherever the comma stands.
            sec.thousands = true;
        } else {
            pendingLiteral += c;
        }
    }
    if (seenPlaceholder)
        sec.suffix = pendingLiteral;
    else
        sec.prefix = pendingLiteral;
    return sec;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places, working on the
// value's 15 significant digits so that 2.675 rounds to 2.68 as written.
QString roundedDigits(double value, int decimals, bool* isZero) {
    char buf[64];
    // The layout is fixed for a finite value, which callers must ensure: 1234.5 prints as
    // 1.23450000000000e+03, so mant takes 15 digits and the exponent, sign included, starts at
    // buf[17].
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]xx
    QString mant;
    mant += QLatin1Char(buf[0]);
    for (int i = 2; i < 16; ++i)
        mant += QLatin1Char(buf[i]);
    int exp = std::atoi(buf + 17);
    // Digits before the point: exp + 1 (may be <= 0).
    int intDigits = exp + 1;
    QString digits = mant;
    // Below 1, zeros go in front so that one integer digit exists: 0.005 has exponent -3, gets
    // three zeros and starts 0005, with the point after the first.
    if (intDigits <= 0) {
        digits = QString(-intDigits + 1, QLatin1Char('0')) + digits;
        intDigits = 1;
    }
    int keep = intDigits + decimals;
    if (digits.size() < keep)
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    // The first dropped digit alone decides: 2.675 at two decimals keeps 267 and sees a 5.
    bool roundUp = digits.size() > keep && digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // The carry ran through every kept digit: 9.995 at two decimals goes from 999 to 000 to
        // 1000, and the point moves right to give 10.00.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++intDigits;
        }
    }
    *isZero = true;
    // Judged after rounding, so 0.004 at two decimals counts as zero.
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            *isZero = false;
    // Insert the point marker as position info: return "int.dec".
    return digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
}

// The digits come back unsigned, so a minus comes from withMinus or from the section's own text.
// withMinus puts it after the prefix, and not on a result rounded to zero: -0.004 with "0.00"
// gives "0,00".
QString applySection(const Section& sec, double value, bool withMinus) {
    bool zero = false;
    QString r = roundedDigits(value, sec.maxDec, &zero);
    int dot = r.indexOf(QLatin1Char('.'));
    QString intPart = r.left(dot);
    QString decPart = r.mid(dot + 1);
    // Drop optional decimals ('#') that are zero.
    while (decPart.size() > sec.minDec && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    // Integer digits: strip leading zeros down to the mask's minimum.
    int firstNonZero = 0;
    // Stops one short of the end so that a zero keeps one digit for the next test.
    while (firstNonZero < intPart.size() - 1 && intPart[firstNonZero] == QLatin1Char('0'))
        ++firstNonZero;
    intPart = intPart.mid(firstNonZero);
    // Without a '0' before the point a lone zero is hidden: 0.5 with "#.##" gives ",5".
    if (intPart == QLatin1String("0") && sec.minInt == 0)
        intPart.clear();
    while (intPart.size() < sec.minInt)
        intPart.prepend(QLatin1Char('0'));
    // Runs after the padding, so padded zeros are grouped too: 12 with ",0000" gives "0.012".
    if (sec.thousands && intPart.size() > 3) {
        QString grouped;
        int n = intPart.size();
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += kThousandSeparator;
            grouped += intPart[i];
        }
        intPart = grouped;
    }
    QString out = sec.prefix;
    if (withMinus && !zero)
        out += QLatin1Char('-');
    out += intPart;
    if (!decPart.isEmpty())
        out += kDecimalSeparator + decPart;
    out += sec.suffix;
    return out;
}

} // namespace

QString formatFloat(const QString& mask, double value) {
    if (mask.isEmpty())
        return floatToStr(value);
    // roundedDigits can only read finite numbers, so these bypass the mask.
    if (std::isnan(value) || std::isinf(value))
        return floatToStr(value);
    const std::vector<QString> texts = splitSections(mask);
    const Section pos = parseSection(texts[0]);
    bool zero = false;
    // Only the zero flag is wanted here. It uses the decimals of the first section, so 0.004 with
    // "0.00;-0.00;nil" shows "nil".
    roundedDigits(value, pos.maxDec, &zero);
    if (zero && texts.size() > 2 && !texts[2].isEmpty())
        return applySection(parseSection(texts[2]), 0.0, false);
    // An empty second section falls back to the first with an automatic minus. With
    // "#,0.00;-#,0.00", -1234.5 gives "-1.234,50", the minus being the section's prefix.
    if (value < 0 && texts.size() > 1 && !texts[1].isEmpty()) {
        const Section neg = parseSection(texts[1]);
        // The negative section carries its own sign, if any.
        return applySection(neg, value, false);
    }
    return applySection(pos, value, value < 0);
}

bool maskGrowsWithMagnitude(const QString& mask) {
    const std::vector<QString> texts = splitSections(mask);
    if (texts.size() != 1)
        return false;
    const Section s = parseSection(texts[0]);
    // Optional decimals break the rule: with "0.0#", 1.25 gives "1,25", wider than the "3,0" of 3.
    return s.hasDigits && s.prefix.isEmpty() && s.suffix.isEmpty() && s.minDec == s.maxDec;
}

QString floatToStr(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Fifteen digits hide binary noise: 0.1 + 0.2 reads "0,3". Very small or large values come out
    // with an exponent and are redone in fixed notation, 0.00001 as "0,000010".
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(value, 'f', 6);
    s.replace(QLatin1Char('.'), kDecimalSeparator);
    return s;
}

double strToFloat(const QString& text, bool* ok) {
    return variantToDouble(QVariant(text), ok);
}

QString formatDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString formatDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        return QString();
    return variantToText(QVariant(dt));
}

// Tries four-digit years first, then two-digit ones; the first form that fits wins. Failure
// returns an invalid date, and `ok` may be null.
QDate strToDate(const QString& text, bool* ok) {
    const QString s = text.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy"}) {
        QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) {
            // A two-digit year is read as 19yy, so 24 gives 1924 and is moved to 2024, while 50 to
            // 99 stay. "yyyy" also ends in "yy" and is excluded, so a typed 1930 is kept.
            if (QString::fromLatin1(f).endsWith(QLatin1String("yy")) &&
                !QString::fromLatin1(f).endsWith(QLatin1String("yyyy")) && d.year() < 1950)
                d = d.addYears(100);
            if (ok)
                *ok = true;
            return d;
        }
    }
    if (ok)
        *ok = false;
    return QDate();
}

QString displayText(const QVariant& v, const QString& mask) {
    if (isNull(v))
        return QString();
    // Unmasked integers are printed from the 64-bit value; a mask takes them through double. For
    // dates the mask is a Qt format string, and other types ignore it.
    switch (typeOfVariant(v)) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (mask.isEmpty())
            return QString::number(v.toLongLong());
        return formatFloat(mask, v.toDouble());
    case FieldType::Float:
        return formatFloat(mask, v.toDouble());
    case FieldType::Date:
        return mask.isEmpty() ? formatDate(v.toDate()) : v.toDate().toString(mask);
    case FieldType::DateTime:
        return mask.isEmpty() ? formatDateTime(v.toDateTime()) : v.toDateTime().toString(mask);
    default:
        return variantToText(v);
    }
}

} // namespace compras::data
