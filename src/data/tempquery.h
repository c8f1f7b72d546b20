#pragma once
// A query for one statement on "Data_Base", released on every path when it goes out of scope.

#include "query.h"

#include <memory>

namespace compras::data {

class TempQuery {
public:
    TempQuery();
    // The statement's lines.
    explicit TempQuery(const QStringList& sql);
    // A query on another database than "Data_Base".
    static TempQuery on(const QString& databaseName);
    Query* operator->() const { return q_.get(); }
    Query& operator*() const { return *q_; }
    Query* get() const { return q_.get(); }

private:
    std::unique_ptr<Query> q_;
};

} // namespace compras::data
