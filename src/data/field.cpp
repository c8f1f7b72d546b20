#include "field.h"

#include "errors.h"
#include "format.h"
#include "query.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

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

namespace {

// The largest magnitude a number of a document may have: a numeric(p, s) column holds less than
// 10^(p - s); a plain numeric or a double is held below 10^15, beyond any price, quantity or total
// of a purchase (and the limit of the database's checks) - and below 10^(15 - d) when it is shown
// with d decimals, so that what is shown is exactly what is held (15 significant digits).
double limiteNumerico(int precisao, int escala, const QString& formato) {
    if (precisao > 0 && escala >= 0 && precisao - escala < 15)
        return std::pow(10.0, precisao - escala);
    const qsizetype ponto = formato.indexOf(QLatin1Char('.'));
    int decimais = 0;
    for (qsizetype i = ponto + 1;
         ponto >= 0 && i < formato.size() &&
         (formato[i] == QLatin1Char('0') || formato[i] == QLatin1Char('#'));
         ++i)
        ++decimais;
    return std::pow(10.0, 15 - std::min(decimais, 10));
}

} // namespace

void Field::checkEntry(const QVariant& v) const {
    if (data::isNull(v))
        return;
    if (type_ == FieldType::Float || type_ == FieldType::Integer || type_ == FieldType::LargeInt) {
        bool ok = false;
        const double d = variantToDouble(v, &ok);
        // Text that is no number at all is the conversion's to refuse.
        if (ok &&
            (!std::isfinite(d) || std::abs(d) >= limiteNumerico(size_, scale_, displayFormat_)))
            throw InvalidValueError(displayLabel(), variantToText(v).trimmed());
        if (ok && hasMinValue_ && d < minValue_)
            throw InvalidValueError(displayLabel(), data::displayText(v, displayFormat_),
                                    minValue_);
    } else if (type_ == FieldType::String && typeOfVariant(v) != FieldType::Blob) {
        const QString texto = variantToText(v);
        if (texto.contains(QChar(0)))
            throw InvalidValueError(displayLabel(),
                                    QString(texto).replace(QChar(0), QStringLiteral("\\0")));
    }
}

void Field::setValue(const QVariant& v) {
    checkEntry(v);
    owner_->setCurrentValue(*this, v);
}

void Field::setDisplayFormat(const QString& f) {
    if (f == displayFormat_)
        return;
    displayFormat_ = f;
    if (owner_ && owner_->active() && active())
        emit owner_->valuesRefreshed({name_});
}

void Field::focusControl() {
    // Once the operation that refused the value is over: moving the focus runs the exit handlers
    // of the control it leaves, which must not run inside a save being undone.
    QTimer::singleShot(0, owner_, [q = QPointer<Query>(owner_), nome = name_] {
        if (Field* f = q ? q->findField(nome) : nullptr)
            emit q->focusRequested(f);
    });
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
    if (onValueText)
        return onValueText(value());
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
