#include "tempquery.h"

namespace compras::data {

TempQuery::TempQuery(const QString& databaseName)
    : q_(std::make_unique<Query>(nullptr, QStringLiteral("TempQuery"))) {
    q_->setDatabaseName(databaseName);
}

TempQuery::TempQuery(const QStringList& sql, const QString& databaseName)
    : TempQuery(databaseName) {
    q_->setSql(sql);
}

} // namespace compras::data
