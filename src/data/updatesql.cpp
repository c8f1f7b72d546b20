#include "updatesql.h"

#include "query.h"
#include "sqltext.h"

#include <QHash>
#include <libpq-fe.h>

namespace compras::data {

namespace {

// Whether the server answered an UPDATE or a DELETE that touched no row.
bool touchedNothing(PGresult* res) {
    if (!res)
        return false;
    const QByteArray status = PQcmdStatus(res);
    if (!status.startsWith("UPDATE") && !status.startsWith("DELETE"))
        return false;
    const char* tuples = PQcmdTuples(res);
    return tuples && *tuples && atoi(tuples) == 0;
}

// Binds every parameter of a statement from the record: X is the value it holds now, OLD_X the
// value X had when read.
ResultPtr runBound(Query& q, int rowIndex, const QString& text) {
    Database* db = q.database();
    if (!db)
        throw DatasetError(
            QStringLiteral("Banco de dados '%1' não encontrado").arg(q.databaseName()));
    const ParsedSql parsed = parseSql(text);
    std::vector<Param> storage;
    storage.reserve(size_t(parsed.paramNames.size()));
    for (const QString& name : parsed.paramNames) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        Field* f = q.findField(fieldName);
        if (!f && old)
            f = q.findField(name); // a column really named OLD_...
        if (!f)
            throw DatasetError(QStringLiteral("Campo '%1' não encontrado").arg(fieldName));
        Param p(name);
        const bool readOld = old && f->fieldName().compare(name, Qt::CaseInsensitive) != 0;
        p.setValue(q.pendingValue(rowIndex, f->index(), readOld));
        storage.push_back(std::move(p));
    }
    std::vector<const Param*> values;
    for (const Param& p : storage)
        values.push_back(&p);
    return db->execParsed(parsed, values);
}

// The stored value still equals the one read. Numbers are compared as the screen holds them (a
// double: a numeric with more digits than a double keeps would never equal the value read back
// from it) and texts as texts; a missing number counts as 0 and a missing text as empty, as the
// suite's triggers store them (a 0 written may be kept as null and the other way round).
QString comoLido(const QString& stored, const QString& old, FieldType tipo) {
    switch (tipo) {
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QStringLiteral("COALESCE(CAST(%1 AS double precision), 0) = "
                              "COALESCE(CAST(%2 AS double precision), 0)")
            .arg(stored, old);
    case FieldType::String:
        return QStringLiteral("COALESCE(CAST(%1 AS text), '') = COALESCE(CAST(%2 AS text), '')")
            .arg(stored, old);
    default:
        return QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(stored, old);
    }
}

} // namespace

UpdateSql::UpdateSql(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

void UpdateSql::setTable(const QString& table, const QStringList& keyColumns,
                         const QList<Column>& columns) {
    table_ = table;
    keys_ = keyColumns;
    columns_ = columns;
}

const QStringList& UpdateSql::statementFor(UpdateStatus kind) const {
    switch (kind) {
    case UpdateStatus::Inserted:
        return insertSql;
    case UpdateStatus::Deleted:
        return deleteSql;
    default:
        return modifySql;
    }
}

void UpdateSql::apply(Query& q, int rowIndex, UpdateStatus kind) {
    try {
        applyStatement(q, rowIndex, kind);
    } catch (const DatabaseError& e) {
        // A refused value names the field it was typed into.
        if (kind != UpdateStatus::Deleted)
            q.refuseField(e);
        throw;
    }
}

void UpdateSql::applyStatement(Query& q, int rowIndex, UpdateStatus kind) {
    if (!table_.isEmpty() && kind == UpdateStatus::Modified) {
        modifyChanged(q, rowIndex);
        return;
    }
    const QString text = statementFor(kind).join(QLatin1Char('\n'));
    if (isEmptyStatement(text))
        return;
    ResultPtr res = runBound(q, rowIndex, text);
    if (kind != UpdateStatus::Inserted && touchedNothing(res.get()))
        throw RecordChangedError({}, kind == UpdateStatus::Deleted);
}

void UpdateSql::modifyChanged(Query& q, int rowIndex) {
    QStringList sets, checks, written;
    for (const Column& c : columns_) {
        Field* f = q.findField(c.name);
        if (!f)
            throw DatasetError(QStringLiteral("Campo '%1' não encontrado").arg(c.name));
        if (variantsEqual(q.pendingValue(rowIndex, f->index(), false),
                          q.pendingValue(rowIndex, f->index(), true)))
            continue;
        written << c.name;
        sets << c.name + QStringLiteral(" = ") +
                    (c.value.isEmpty() ? QLatin1Char(':') + c.name : c.value);
        if (!c.checked)
            continue;
        const QString stored = c.stored.isEmpty() ? c.name : c.stored;
        const QString old = QStringLiteral(":OLD_") + c.name;
        checks << comoLido(stored, old, f->dataType());
    }
    if (written.isEmpty())
        return; // nothing of the table changed
    QStringList where;
    for (const QString& k : keys_)
        where << QStringLiteral("%1 = :OLD_%1").arg(k);
    where << checks;
    const QString text = QStringLiteral("UPDATE %1\n   SET %2\n WHERE %3")
                             .arg(table_, sets.join(QStringLiteral(",\n       ")),
                                  where.join(QStringLiteral("\n   AND ")));
    ResultPtr res = runBound(q, rowIndex, text);
    if (touchedNothing(res.get()))
        conflict(q, rowIndex, written);
}

void UpdateSql::conflict(Query& q, int rowIndex, const QStringList& written) {
    Q_UNUSED(written);
    QStringList colunas, where;
    for (const Column& c : columns_)
        colunas
            << QStringLiteral("%1 AS \"%2\"").arg(c.stored.isEmpty() ? c.name : c.stored, c.name);
    for (const QString& k : keys_)
        where << QStringLiteral("%1 = :%1").arg(k);
    Query atual(nullptr);
    atual.setDatabaseName(q.databaseName());
    atual.setSqlText(
        QStringLiteral("SELECT %1\n  FROM %2\n WHERE %3")
            .arg(colunas.join(QStringLiteral(", ")), table_, where.join(QStringLiteral(" AND "))));
    for (const QString& k : keys_)
        atual.paramByName(k).setValue(q.pendingValue(rowIndex, q.fieldByName(k)->index(), true));
    atual.open();
    if (atual.isEmpty())
        throw RecordChangedError({}, true);
    QHash<int, QVariant> fresh;
    QList<RecordChangedError::Change> changes;
    for (const Column& c : columns_) {
        Field* f = q.fieldByName(c.name);
        QVariant agora = atual.fieldByName(c.name)->value();
        try {
            agora = convertToType(agora, f->dataType());
        } catch (const std::invalid_argument&) {
        }
        const QVariant lido = q.pendingValue(rowIndex, f->index(), true);
        fresh.insert(f->index(), agora);
        if (c.checked && !variantsEqual(agora, lido))
            changes.append({f->fieldName(), f->displayLabel(), lido, agora});
    }
    q.refreshStoredValues(rowIndex, fresh);
    throw RecordChangedError(changes);
}

} // namespace compras::data
