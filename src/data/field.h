#pragma once
// A column of a dataset, read and written on the dataset's current record.

#include "value.h"

#include <QString>
#include <functional>

namespace compras::data {

class Query;

class Field {
public:
    Field(Query* owner, QString name) : owner_(owner), name_(std::move(name)) {}

    const QString& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    int index() const { return index_; }
    int size() const { return size_; }
    int scale() const { return scale_; }
    Query* dataSet() const { return owner_; }
    bool isBlob() const { return type_ == FieldType::Blob; }
    bool isNumeric() const;

    // Value of the current record: the edit buffer while editing or inserting.
    QVariant value() const;
    // Value as the database last had it (before the cached and the current changes).
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    bool isNull() const { return data::isNull(value()); }
    // Needs the dataset in edit or insert state; converts to the field's type, runs onValidate
    // before and onChange after the change. A number that is not finite or does not fit the
    // column (NaN, infinity, 1e308) and a text with a NUL character are refused with
    // InvalidValueError naming the field (displayLabel()).
    void setValue(const QVariant& v);
    void clear() { setValue(Null()); }

    // Typed access in the suite's manner: Null reads as "", 0, false or an invalid date;
    // numbers and dates as text use the Brazilian form and "dd/mm/yyyy".
    QString asString() const;
    qlonglong asInteger() const { return variantToInt(value()); }
    double asFloat() const { return variantToDouble(value()); }
    QDateTime asDateTime() const { return variantToDateTime(value()); }
    QDate asDate() const { return asDateTime().date(); }
    bool asBoolean() const { return variantToBool(value()); }
    QByteArray asBytes() const;
    void setAsString(const QString& s);
    void setAsInteger(qlonglong n) { setValue(QVariant(n)); }
    void setAsFloat(double d) { setValue(QVariant(d)); }
    void setAsDateTime(const QDateTime& dt) { setValue(dt.isValid() ? QVariant(dt) : Null()); }
    void setAsDate(const QDate& d) { setValue(d.isValid() ? QVariant(d) : Null()); }
    void setAsBoolean(bool b) { setValue(QVariant(b)); }
    void setAsBytes(const QByteArray& b) { setValue(QVariant(b)); }

    // Text shown in grids and labels (display format applied) and text offered for editing.
    QString displayText() const;
    QString editText() const;

    const QString& displayFormat() const { return displayFormat_; }
    // A new format changes the text every record shows: bound views hear of it (valuesRefreshed),
    // so that a grid measures the column again.
    void setDisplayFormat(const QString& f);
    const QString& editFormat() const { return editFormat_; }
    void setEditFormat(const QString& f) { editFormat_ = f; }
    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& l) { displayLabel_ = l; }
    int displayWidth() const { return displayWidth_; }
    void setDisplayWidth(int w) { displayWidth_ = w; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    // Text fields typed into through a bound editor are turned to upper case.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool u) { upperCase_ = u; }
    // The least number the field takes: what the database would refuse at the save is refused
    // where it is typed (InvalidValueError naming the field).
    void setMinValue(double m) {
        minValue_ = m;
        hasMinValue_ = true;
    }
    bool hasMinValue() const { return hasMinValue_; }
    double minValue() const { return minValue_; }
    // The controls showing the field take the focus (a value of it was refused).
    void focusControl();

    // A BLOB field written in the current edit (whatever its value).
    bool modified() const;

    // Whether the field is part of the current result (fields persist by name across opens).
    bool active() const { return index_ >= 0; }

    std::function<void(Field&)> onChange;
    std::function<void(Field&, const QVariant& newValue)> onValidate;
    // Reads the current record: grids ask it for the current row only.
    std::function<QString(const Field&)> onGetText;
    // The text shown for a stored value whatever the record (a word kept in one language shown
    // in the reader's): grids ask it for every row, listings for every record printed.
    std::function<QString(const QVariant& value)> onValueText;

private:
    friend class Query;
    void checkEntry(const QVariant& v) const;
    Query* owner_;
    QString name_;
    FieldType type_ = FieldType::Unknown;
    int index_ = -1;
    int size_ = 0;
    int scale_ = -1;
    unsigned pgType_ = 0;
    QString displayFormat_, editFormat_, displayLabel_;
    int displayWidth_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    bool upperCase_ = false;
    bool hasMinValue_ = false;
    double minValue_ = 0;
};

} // namespace compras::data
