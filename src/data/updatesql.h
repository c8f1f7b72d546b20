#pragma once
// The statements that write a cached record back: modify, insert and delete. Each reads the
// record's new values as ":FIELD" and the values it had when read as ":OLD_FIELD". A statement
// that holds only comments sends nothing.

#include <QObject>
#include <QStringList>

namespace compras::data {

class Query;
enum class UpdateStatus;

class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr, const QString& name = QString());

    QStringList modifySql, insertSql, deleteSql;

    // Runs the statement for one pending record of `q` (row index among the visible rows, or
    // among the deleted ones for a deletion).
    void apply(Query& q, int rowIndex, UpdateStatus kind);
    const QStringList& statementFor(UpdateStatus kind) const;
};

} // namespace compras::data
