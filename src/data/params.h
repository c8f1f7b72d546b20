#pragma once
// Parameters of a statement: name, data type and value (Null distinct from empty text).

#include "value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace compras::data {

enum class ParamDirection { Input, Output, InputOutput };

class Param {
public:
    Param() = default;
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    FieldType dataType() const { return type_; }
    // Setting the type converts a value already held (as assigning AsXxx would).
    void setDataType(FieldType t);
    // Declares the type without touching the value (a typed entry carrying text).
    void setDataTypeOnly(FieldType t) { type_ = t; }
    ParamDirection direction() const { return direction_; }
    void setDirection(ParamDirection d) { direction_ = d; }

    const QVariant& value() const { return value_; }
    // Keeps the declared type when one was set; otherwise takes the value's own type.
    void setValue(const QVariant& v);
    void clear() {
        value_ = Null();
        assigned_ = true;
    }
    bool isNull() const { return data::isNull(value_); }
    // Whether a value (Null included) or a type was ever given.
    bool assigned() const { return assigned_ || type_ != FieldType::Unknown; }

    void setAsString(const QString& s);
    void setAsInteger(qlonglong n);
    void setAsFloat(double d);
    void setAsDate(const QDate& d);
    void setAsDateTime(const QDateTime& dt);
    void setAsBoolean(bool b);
    void setAsBlob(const QByteArray& b);

    QString asString() const { return variantToText(value_); }
    qlonglong asInteger() const { return variantToInt(value_); }
    double asFloat() const { return variantToDouble(value_); }
    QDateTime asDateTime() const { return variantToDateTime(value_); }

private:
    QString name_;
    FieldType type_ = FieldType::Unknown;
    ParamDirection direction_ = ParamDirection::Input;
    QVariant value_;
    bool assigned_ = false;
};

class Params {
public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    Param& operator[](int i) { return items_.at(size_t(i)); }
    const Param& operator[](int i) const { return items_.at(size_t(i)); }
    // Throws std::out_of_range naming the parameter when it does not exist.
    Param& byName(const QString& name);
    const Param& byName(const QString& name) const;
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    Param& add(const QString& name);
    void clear() { items_.clear(); }
    // Values (and types) of same-named parameters of `other`, the others untouched.
    void assignValues(const Params& other);
    // Rebuilds the list for a new set of names, keeping the values of names that remain.
    void rebuild(const QStringList& names);
    QStringList names() const;

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Param> items_;
};

} // namespace compras::data
