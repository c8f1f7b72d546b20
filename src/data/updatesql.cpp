#include "updatesql.h"

#include "query.h"
#include "sqltext.h"

namespace compras::data {

UpdateSql::UpdateSql(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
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
    const QString text = statementFor(kind).join(QLatin1Char('\n'));
    if (isEmptyStatement(text))
        return;
    Database* db = q.database();
    if (!db)
        throw DatasetError(
            QStringLiteral("Banco de dados '%1' não encontrado").arg(q.databaseName()));
    const ParsedSql parsed = parseSql(text);
    // Bind every parameter from the record: OLD_X is the value X had when read.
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
    db->execParsed(parsed, values);
}

} // namespace compras::data
