#pragma once
// A record set put together by code instead of read from one statement: a screen that reads its
// values in several results of one round trip (and places them into columns itself) hands the
// dataset the records it built, in the server's text form, as if one statement had sent them.

#include "rowstore.h"

#include <QString>
#include <memory>
#include <vector>

typedef struct pg_result PGresult;

namespace compras::data {

// A column as the server describes it: its name, type and type modifier (-1: none).
struct ColumnInfo {
    QString name;
    unsigned type = 0;
    int typmod = -1;
};

class BuiltResult {
public:
    explicit BuiltResult(std::vector<ColumnInfo> columns);
    BuiltResult(BuiltResult&&) noexcept;
    BuiltResult& operator=(BuiltResult&&) noexcept;
    ~BuiltResult();

    // The columns of a statement's result.
    static std::vector<ColumnInfo> columnsOf(const PGresult* r);
    // A statement's result as it came (its columns and every record).
    static BuiltResult of(PGresult* r);

    const std::vector<ColumnInfo>& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    int rowCount() const { return int(rows_.size()); }
    // Appends a record of columnCount() cells (a cell without text is Null).
    void append(const CellText* cells) { rows_.push_back(store_->append(cells)); }
    void reserve(int rows) { rows_.reserve(size_t(rows)); }

private:
    friend class Query;
    std::vector<ColumnInfo> columns_;
    std::unique_ptr<RowStore> store_;
    std::vector<const char*> rows_;
};

} // namespace compras::data
