/*
 * Reads database errors and words the exceptions users may see. Whether the session is gone and
 * which column was refused are worked out from the SQLSTATE, the constraint name and the start of
 * the primary message. The Portuguese texts are built while the exceptions are constructed,
 * because std::runtime_error takes its text only then.
 */
#include "errors.h"

#include "value.h"

namespace compras::data {

// An error without an SQLSTATE does not count as a lost connection.
bool DatabaseError::connectionLost() const {
    // Class 08 is the connection's own; 57P01..57P03 the server ending the session (an
    // administrator's command, a shutdown, a crash).
    return sqlState_.startsWith(QLatin1String("08")) || sqlState_ == QLatin1String("57P01") ||
           sqlState_ == QLatin1String("57P02") || sqlState_ == QLatin1String("57P03");
}

namespace {

std::string textoAlterado(const QList<RecordChangedError::Change>& changes, bool deleted) {
    QString t = QStringLiteral("O registro foi alterado ou excluído por outro usuário.");
    if (deleted)
        t += QStringLiteral("\nO registro não existe mais.");
    // The stored value comes first, then the one read: "Valor: 12 (lido: 10)".
    for (const RecordChangedError::Change& c : changes)
        t += QStringLiteral("\n%1: %2 (lido: %3)")
                 .arg(c.label, variantToText(c.stored), variantToText(c.read));
    return t.toStdString();
}

} // namespace

QString DatabaseError::refusedColumn() const {
    // A not-null violation (23502) names its column; a check (23514) or a foreign key (23503) has
    // it read out of the constraint's name below.
    if (sqlState_ == QLatin1String("23502"))
        return column_.toLower();
    if (sqlState_ != QLatin1String("23514") && sqlState_ != QLatin1String("23503"))
        return QString();
    // The parent's side of a foreign key: the row is refused, not a value of it.
    if (primary_.startsWith(QLatin1String("update or delete on table")))
        return QString();
    QString nome = constraint_.toLower();
    for (const char* fim : {"_check", "_fkey", "_finito"})
        if (nome.endsWith(QLatin1String(fim))) {
            // For table "pedido", "pedido_valor_check" becomes "pedido_valor" and then "valor";
            // "valor_finito" has no table prefix and gives "valor" directly. A name with another
            // ending, such as "pedido_valor_check1", gives no column.
            nome.chop(int(qstrlen(fim)));
            const QString tabela = table_.toLower() + QLatin1Char('_');
            if (!table_.isEmpty() && nome.startsWith(tabela))
                nome = nome.mid(tabela.size());
            return nome;
        }
    return QString();
}

// The base is initialised before the members, so the text is built before `changes` is moved from.
RecordChangedError::RecordChangedError(QList<Change> changes, bool deleted)
    : std::runtime_error(textoAlterado(changes, deleted)), changes_(std::move(changes)),
      deleted_(deleted) {}

// arg() with both values replaces them in one pass, so a "%2" inside the refused value stays as
// typed.
InvalidValueError::InvalidValueError(QString label, QString value)
    : std::runtime_error(
          QStringLiteral("O valor '%1' não é permitido em %2.").arg(value, label).toStdString()),
      label_(std::move(label)), value_(std::move(value)) {}

InvalidValueError::InvalidValueError(QString label, QString value, double minimum)
    : std::runtime_error(QStringLiteral("O valor '%1' de %2 é menor que %3.")
                             .arg(value, label, variantToText(QVariant(minimum)))
                             .toStdString()),
      label_(std::move(label)), value_(std::move(value)), belowMinimum_(true), minimum_(minimum) {}

} // namespace compras::data
