/*
 * Supplies the filter dialogs with column names and turns what the user typed into SQL literals
 * that suit the column's type.
 */
#include "FiltroBase.h"

#include "SqlRewrite.h"
#include "data/format.h"
#include "data/query.h"
#include "module/uiservice.h"

namespace compras::framework {

FiltroBase::FiltroBase(QWidget* parent, const QString& name) : TFilter(parent, name) {}

QStringList FiltroBase::colunas(data::Query* tabela) {
    if (!tabela->active())
        tabela->open();
    QStringList nomes;
    // A query opened for this is left open for the caller.
    for (data::Field* f : tabela->fields())
        nomes << f->fieldName();
    return nomes;
}

QString FiltroBase::literal(const QString& valor, data::FieldType tipo) const {
    switch (tipo) {
    case data::FieldType::Date:
    case data::FieldType::DateTime: {
        bool ok = false;
        const QDate d = data::strToDate(valor.trimmed(), &ok);
        // The date is parsed and then written in the order the TO_DATE mask expects, so formatDate
        // and the mask must change together.
        if (!ok || !d.isValid()) {
            ui::error(mensagemDataInvalida(), const_cast<FiltroBase*>(this));
            data::raiseAbort();
        }
        return QStringLiteral("TO_DATE('") + data::formatDate(d) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    case data::FieldType::Integer:
    case data::FieldType::LargeInt:
    case data::FieldType::Float: {
        bool ok = false;
        const double n = data::strToFloat(valor.trimmed(), &ok);
        // The parsed number is written anew, so the user's own spelling of it does not reach the
        // statement.
        return ok ? QString::fromLatin1(data::variantToSqlText(QVariant(n))) : sql::literal(valor);
    }
    default:
        return sql::literal(valor);
    }
}

} // namespace compras::framework
