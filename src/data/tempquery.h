#pragma once
// A query for one statement on "Data_Base", released on every path when it goes out of scope.

#include "query.h"

#include <initializer_list>
#include <memory>

namespace compras::data {

class TempQuery {
public:
    explicit TempQuery(const QString& databaseName = QStringLiteral("Data_Base"));
    explicit TempQuery(const QStringList& sql,
                       const QString& databaseName = QStringLiteral("Data_Base"));
    // Without it, TempQuery q({line}) with a single line would pick the database-name
    // constructor and run no statement.
    TempQuery(std::initializer_list<QString> sql,
              const QString& databaseName = QStringLiteral("Data_Base"))
        : TempQuery(QStringList(sql), databaseName) {}
    Query* operator->() const { return q_.get(); }
    Query& operator*() const { return *q_; }
    Query* get() const { return q_.get(); }

private:
    std::unique_ptr<Query> q_;
};

} // namespace compras::data
