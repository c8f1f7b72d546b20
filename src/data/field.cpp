#include "field.h"

#include "format.h"
#include "query.h"

namespace compras::data {

bool Field::isNumeric() const {
    return type_ == FieldType::Integer || type_ == FieldType::LargeInt || type_ == FieldType::Float;
}

QVariant Field::value() const {
    return owner_->currentValue(index_);
}

QVariant Field::oldValue() const {
    if (index_ < 0 || owner_->current_ < 0 || owner_->current_ >= int(owner_->rows_.size()))
        return Null();
    return owner_->storedOldValue(owner_->rows_[size_t(owner_->current_)], index_);
}

void Field::setValue(const QVariant& v) {
    owner_->setCurrentValue(*this, v);
}

bool Field::modified() const {
    return index_ >= 0 && size_t(index_) < owner_->editTouched_.size() &&
           owner_->editTouched_[size_t(index_)];
}

QString Field::asString() const {
    const QVariant v = value();
    if (data::isNull(v))
        return QString();
    switch (type_) {
    case FieldType::Float:
        return floatToStr(v.toDouble());
    case FieldType::Date:
        return formatDate(v.toDate());
    case FieldType::DateTime:
        return formatDateTime(v.toDateTime());
    default:
        return variantToText(v);
    }
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    if (data::isNull(v))
        return QByteArray();
    if (typeOfVariant(v) == FieldType::Blob)
        return v.toByteArray();
    return variantToText(v).toUtf8();
}

void Field::setAsString(const QString& s) {
    if (type_ != FieldType::String && s.trimmed().isEmpty()) {
        setValue(Null());
        return;
    }
    switch (type_) {
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        bool ok = false;
        const double d = strToFloat(s, &ok);
        if (!ok)
            throw DatasetError(QStringLiteral("'%1' não é um valor numérico válido").arg(s));
        setValue(QVariant(d));
        return;
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        bool ok = false;
        QDateTime dt = variantToDateTime(QVariant(s), &ok);
        if (!ok)
            throw DatasetError(QStringLiteral("'%1' não é uma data válida").arg(s));
        setValue(QVariant(dt));
        return;
    }
    default:
        setValue(QVariant(s));
    }
}

QString Field::displayText() const {
    if (onGetText)
        return onGetText(*this);
    return data::displayText(value(), displayFormat_);
}

QString Field::editText() const {
    const QVariant v = value();
    if (data::isNull(v))
        return QString();
    if (isNumeric() && !editFormat_.isEmpty())
        return formatFloat(editFormat_, v.toDouble());
    return asString();
}

} // namespace compras::data
