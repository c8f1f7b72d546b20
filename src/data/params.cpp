/*
 * Holds a statement's parameters and moves their values between lists. A Param takes its type from
 * the first non-null value or from a typed setter, and setValue then converts later values to that
 * type. Params looks names up without regard to case, and assignValues and rebuild rely on that to
 * carry values over.
 */
#include "params.h"

#include <stdexcept>

namespace compras::data {

void Param::setDataType(FieldType t) {
    type_ = t;
    if (!isNull() && t != FieldType::Unknown)
        value_ = convertToType(value_, t);
}

// Null leaves the type as it is, so a typed parameter stays typed while empty.
void Param::setValue(const QVariant& v) {
    assigned_ = true;
    if (type_ == FieldType::Unknown || data::isNull(v)) {
        if (!data::isNull(v))
            type_ = typeOfVariant(v);
        value_ = data::isNull(v) ? Null() : v;
        return;
    }
    value_ = convertToType(v, type_);
}

// The typed setters replace the type instead of converting to it. They leave assigned_ alone,
// since a known type already makes assigned() true.
void Param::setAsString(const QString& s) {
    type_ = FieldType::String;
    value_ = s;
}
void Param::setAsInteger(qlonglong n) {
    type_ = FieldType::Integer;
    // Values beyond int, such as 3000000000, stay 64-bit instead of being cut.
    value_ = (n >= INT_MIN && n <= INT_MAX) ? QVariant(int(n)) : QVariant(n);
}
void Param::setAsFloat(double d) {
    type_ = FieldType::Float;
    value_ = d;
}
void Param::setAsDate(const QDate& d) {
    type_ = FieldType::Date;
    value_ = d.isValid() ? QVariant(d) : Null();
}
void Param::setAsDateTime(const QDateTime& dt) {
    type_ = FieldType::DateTime;
    value_ = dt.isValid() ? QVariant(dt) : Null();
}
void Param::setAsBoolean(bool b) {
    type_ = FieldType::Boolean;
    value_ = b;
}
void Param::setAsBlob(const QByteArray& b) {
    type_ = FieldType::Blob;
    value_ = b;
}

// The first match wins. The pointer goes into the vector, so add, clear or rebuild may leave it
// dangling.
Param* Params::find(const QString& name) {
    for (auto& p : items_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::find(const QString& name) const {
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(const QString& name) {
    if (Param* p = find(name))
        return *p;
    throw std::out_of_range("Parameter '" + name.toStdString() + "' not found");
}

const Param& Params::byName(const QString& name) const {
    return const_cast<Params*>(this)->byName(name);
}

Param& Params::add(const QString& name) {
    items_.emplace_back(name);
    return items_.back();
}

void Params::assignValues(const Params& other) {
    for (auto& p : items_)
        if (const Param* o = other.find(p.name())) {
            // The copy brings type, direction and value, and the name as well, so this list's own
            // spelling is put back.
            const QString own = p.name();
            p = *o;
            p.setName(own);
        }
}

void Params::rebuild(const QStringList& names) {
    std::vector<Param> next;
    next.reserve(size_t(names.size()));
    for (const QString& n : names) {
        if (const Param* old = find(n)) {
            // Copied, not moved, so a name listed twice gets the value both times; items_ stays
            // intact for find until the end.
            Param p = *old;
            p.setName(n);
            next.push_back(std::move(p));
        } else {
            next.emplace_back(n);
        }
    }
    items_ = std::move(next);
}

QStringList Params::names() const {
    QStringList out;
    for (const auto& p : items_)
        out << p.name();
    return out;
}

} // namespace compras::data
