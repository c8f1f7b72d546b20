#pragma once
// What the two filter dialogs share: the list's column names, and values written into the
// statement as literals of their column's type (text quoted, dates in the module's format,
// numbers as numbers). The dialogs differ in how the user states the criterion and in their
// messages.

#include "C_Filter.h"
#include "data/value.h"

#include <QStringList>

namespace compras::data {
class Query;
}

namespace compras::framework {

class FiltroBase : public TFilter {
    Q_OBJECT
protected:
    FiltroBase(QWidget* parent, const QString& name);

    // The column names of the list's query (a closed query is opened as it is to learn them).
    static QStringList colunas(data::Query* tabela);
    // The value as a literal of a column of that type. A value that is no date, for a date
    // column, shows mensagemDataInvalida() and ends silently; one that is no number, for a
    // numeric column, goes as text (the dialog's test statement then refuses it).
    QString literal(const QString& valor, data::FieldType tipo) const;
    virtual QString mensagemDataInvalida() const = 0;
};

} // namespace compras::framework
