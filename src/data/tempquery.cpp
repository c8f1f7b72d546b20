/*
 * The SQL constructor and on() both start from the default constructor, so on() replaces a
 * database name already set.
 */
#include "tempquery.h"

namespace compras::data {

TempQuery::TempQuery() : q_(std::make_unique<Query>(nullptr, QStringLiteral("TempQuery"))) {
    q_->setDatabaseName(QStringLiteral("Data_Base"));
}

TempQuery::TempQuery(const QStringList& sql) : TempQuery() {
    q_->setSql(sql);
}

TempQuery TempQuery::on(const QString& databaseName) {
    TempQuery t;
    t->setDatabaseName(databaseName);
    return t;
}

} // namespace compras::data
