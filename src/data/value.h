#pragma once
// Values as the dataset layer hands them around: a QVariant where an invalid variant is Null
// (distinct from empty text), plus the field types the screens know.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace compras::data {

enum class FieldType { Unknown, String, Integer, LargeInt, Float, Boolean, Date, DateTime, Blob };

inline QVariant Null() {
    return QVariant();
}
inline bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

const char* fieldTypeName(FieldType t);

// The field type a variant's own type stands for (String for anything text-like).
FieldType typeOfVariant(const QVariant& v);

// Conversions with the module's rules: dates as "dd/mm/yyyy", numbers with a point when
// written for the database and in the Brazilian form when shown.
QString variantToText(const QVariant& v); // display-neutral text ("" for Null)
double variantToDouble(const QVariant& v, bool* ok = nullptr);
qlonglong variantToInt(const QVariant& v, bool* ok = nullptr);
QDateTime variantToDateTime(const QVariant& v, bool* ok = nullptr);
bool variantToBool(const QVariant& v);

// Text that PostgreSQL reads back as the value (ISO dates, C-locale numbers).
QByteArray variantToSqlText(const QVariant& v);

// Converts a value to a field type; throws std::invalid_argument when the text does not fit.
QVariant convertToType(const QVariant& v, FieldType t);

// Equality as the dataset layer needs it (numbers by value, texts exactly, Null only to Null).
bool variantsEqual(const QVariant& a, const QVariant& b);

// Ordering for locate/sort: numbers by value, dates by time, texts by code points.
int compareVariants(const QVariant& a, const QVariant& b);

} // namespace compras::data
