/*
 * Turns QVariant values into text, numbers, dates, booleans and database text, converts them to a
 * chosen field type, and compares them. typeOfVariant sorts a variant by its stored type, and the
 * other public functions that take a variant branch on that result. The number and date readers
 * report unreadable text through an optional ok flag instead of throwing. convertToType turns that
 * flag into an exception, while compareVariants uses it to fall back to another kind of
 * comparison.
 */
#include "value.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace compras::data {

const char* fieldTypeName(FieldType t) {
    switch (t) {
    case FieldType::String:
        return "String";
    case FieldType::Integer:
        return "Integer";
    case FieldType::LargeInt:
        return "LargeInt";
    case FieldType::Float:
        return "Float";
    case FieldType::Boolean:
        return "Boolean";
    case FieldType::Date:
        return "Date";
    case FieldType::DateTime:
        return "DateTime";
    case FieldType::Blob:
        return "Blob";
    case FieldType::Unknown:
        break;
    }
    return "Unknown";
}

// The stored type decides, not the content: the text "12" is String, and a null variant that has
// type int is still Integer, so Null has to be tested separately with isNull. Types not listed
// below count as String.
FieldType typeOfVariant(const QVariant& v) {
    if (!v.isValid())
        return FieldType::Unknown;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return FieldType::Integer;
    // Long goes with LargeInt even on platforms where it has 32 bits.
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return FieldType::LargeInt;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, with
// a point whatever the locale: 0.1 gives "0.1". It writes no terminating zero, so the length comes
// from res.ptr; 64 characters hold any double in this form.
static QString shortestDouble(double d) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString variantToText(const QVariant& v) {
    if (isNull(v))
        return QString();
    switch (typeOfVariant(v)) {
    case FieldType::Float:
        return shortestDouble(v.toDouble());
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime: {
        // As the suite writes a date-time: the time is left out at midnight.
        QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Blob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// Reads both number forms. "1.234,56" has a comma, so it loses its dot and becomes 1234.56. Text
// that cannot be read, empty text included, sets ok to false.
static double parseNumberText(QString s, bool* ok) {
    s = s.trimmed();
    if (s.contains(QLatin1Char(','))) {
        // Brazilian form: dots group thousands, the comma is the decimal separator.
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        // With no comma, dots are taken as grouping only when each one is followed by exactly
        // three digits: "1.234.567" reads as 1234567, while "12.34" keeps its point and reads as
        // 12.34.
        static const QRegularExpression thousands(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
        if (thousands.match(s).hasMatch())
            s.remove(QLatin1Char('.'));
    }
    return s.toDouble(ok);
}

// Null counts as a good 0, so ok alone does not tell Null from zero. Dates and blobs take the text
// path in the default case, and text that fails there gives 0 with ok false.
double variantToDouble(const QVariant& v, bool* ok) {
    if (ok)
        *ok = true;
    if (isNull(v))
        return 0.0;
    switch (typeOfVariant(v)) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        return v.toDouble();
    case FieldType::Boolean:
        return v.toBool() ? 1.0 : 0.0;
    default: {
        bool good = false;
        double d = parseNumberText(v.toString(), &good);
        if (ok)
            *ok = good;
        return good ? d : 0.0;
    }
    }
}

qlonglong variantToInt(const QVariant& v, bool* ok) {
    bool good = true;
    double d = variantToDouble(v, &good);
    if (ok)
        *ok = good;
    // Whole numbers skip the double, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992. Other types use the parsed double, and llround takes halves away
    // from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (typeOfVariant(v) == FieldType::Integer || typeOfVariant(v) == FieldType::LargeInt)
        return v.toLongLong();
    // Delphi's AsInteger on a float field rounds to the nearest integer.
    return qlonglong(std::llround(d));
}

// Tries the formats in order and takes the first that fits the whole trimmed text. In the slashed
// forms the day comes before the month, and a form without a time gives midnight. ok is written
// without a test, so it must not be null.
static QDateTime parseDateTimeText(const QString& text, bool* ok) {
    const QString s = text.trimmed();
    static const char* const formats[] = {
        "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",    "dd/MM/yyyy", "d/M/yyyy",
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
    for (const char* f : formats) {
        QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
        if (dt.isValid()) {
            *ok = true;
            return dt;
        }
    }
    *ok = false;
    return QDateTime();
}

// Null gives an invalid QDateTime with ok true; only unreadable text sets ok to false. A caller
// that must tell Null apart has to check the result's isValid.
QDateTime variantToDateTime(const QVariant& v, bool* ok) {
    bool good = true;
    QDateTime result;
    if (isNull(v)) {
        good = true;
    } else if (typeOfVariant(v) == FieldType::Date) {
        result = QDateTime(v.toDate(), QTime(0, 0));
    } else if (typeOfVariant(v) == FieldType::DateTime) {
        result = v.toDateTime();
    } else {
        result = parseDateTimeText(v.toString(), &good);
    }
    if (ok)
        *ok = good;
    return result;
}

bool variantToBool(const QVariant& v) {
    if (isNull(v))
        return false;
    switch (typeOfVariant(v)) {
    case FieldType::Boolean:
        return v.toBool();
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        return v.toDouble() != 0.0;
    // The whole trimmed text must be one of these words, in either case. Other text is false, and
    // no failure is reported.
    default: {
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("S") ||
               s == QLatin1String("1") || s == QLatin1String("Y");
    }
    }
}

// There is no Null test here: an invalid variant reaches the default case and gives empty bytes,
// the same as empty text, so the difference is lost in the result.
QByteArray variantToSqlText(const QVariant& v) {
    switch (typeOfVariant(v)) {
    case FieldType::Float:
        return shortestDouble(v.toDouble()).toLatin1();
    case FieldType::Boolean:
        return v.toBool() ? "1" : "0";
    case FieldType::Date:
        return v.toDate().toString(Qt::ISODate).toLatin1();
    case FieldType::DateTime:
        // Written to the millisecond and with the time even at midnight, unlike variantToText,
        // which stops at seconds and may leave the time out.
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case FieldType::Blob:
        return v.toByteArray();
    default:
        return v.toString().toUtf8();
    }
}

// Null stays Null whatever the target type. A case that breaks out of the switch has failed to
// read the value and ends at the throw below; a case that succeeds returns directly.
QVariant convertToType(const QVariant& v, FieldType t) {
    if (isNull(v))
        return Null();
    bool ok = true;
    switch (t) {
    case FieldType::String:
        return variantToText(v);
    case FieldType::Integer: {
        qlonglong n = variantToInt(v, &ok);
        // The range is checked before narrowing, as int(n) would otherwise change the value:
        // 2147483648 is one above INT_MAX and is refused.
        if (ok && (n < INT_MIN || n > INT_MAX))
            ok = false;
        if (!ok)
            break;
        return QVariant(int(n));
    }
    case FieldType::LargeInt: {
        qlonglong n = variantToInt(v, &ok);
        if (!ok)
            break;
        return QVariant(n);
    }
    case FieldType::Float: {
        double d = variantToDouble(v, &ok);
        if (!ok)
            break;
        return QVariant(d);
    }
    case FieldType::Boolean:
        return QVariant(variantToBool(v));
    case FieldType::Date: {
        QDateTime dt = variantToDateTime(v, &ok);
        if (!ok)
            break;
        return QVariant(dt.date());
    }
    case FieldType::DateTime: {
        QDateTime dt = variantToDateTime(v, &ok);
        if (!ok)
            break;
        return QVariant(dt);
    }
    case FieldType::Blob:
        if (typeOfVariant(v) == FieldType::Blob)
            return v;
        return QVariant(v.toString().toUtf8());
    case FieldType::Unknown:
        return v;
    }
    throw std::invalid_argument("'" + variantToText(v).toStdString() + "' is not a valid " +
                                fieldTypeName(t) + " value");
}

static bool isNumeric(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float;
}

bool variantsEqual(const QVariant& a, const QVariant& b) {
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na && nb;
    return compareVariants(a, b) == 0;
}

// Null sorts before other values and equals another Null. The steps below run from the most
// specific comparison to plain text, and a step whose values cannot both be read passes them on to
// the next.
int compareVariants(const QVariant& a, const QVariant& b) {
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    const FieldType ta = typeOfVariant(a), tb = typeOfVariant(b);
    // One numeric side is enough: the integer 10 against the text "9,5" compares 10 with 9.5 and
    // gives 1, where a text comparison would put "10" first.
    if (isNumeric(ta) || isNumeric(tb)) {
        bool oka = true, okb = true;
        double x = variantToDouble(a, &oka), y = variantToDouble(b, &okb);
        if (oka && okb)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == FieldType::Date || ta == FieldType::DateTime || tb == FieldType::Date ||
        tb == FieldType::DateTime) {
        bool oka = true, okb = true;
        QDateTime x = variantToDateTime(a, &oka), y = variantToDateTime(b, &okb);
        if (oka && okb)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == FieldType::Boolean && tb == FieldType::Boolean)
        return int(a.toBool()) - int(b.toBool());
    if (ta == FieldType::Blob && tb == FieldType::Blob) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Only the sign of this result has a meaning; its size is not limited to 1 as in the steps
    // above.
    return QString::compare(variantToText(a), variantToText(b), Qt::CaseSensitive);
}

} // namespace compras::data
