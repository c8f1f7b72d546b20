#include "builtresult.h"

#include <libpq-fe.h>

namespace compras::data {

BuiltResult::BuiltResult(std::vector<ColumnInfo> columns)
    : columns_(std::move(columns)), store_(std::make_unique<RowStore>(int(columns_.size()))) {}

BuiltResult::BuiltResult(BuiltResult&&) noexcept = default;
BuiltResult& BuiltResult::operator=(BuiltResult&&) noexcept = default;
BuiltResult::~BuiltResult() = default;

std::vector<ColumnInfo> BuiltResult::columnsOf(const PGresult* r) {
    const int n = PQnfields(r);
    std::vector<ColumnInfo> out(size_t(n > 0 ? n : 0));
    for (int c = 0; c < n; ++c)
        out[size_t(c)] = {QString::fromUtf8(PQfname(r, c)), PQftype(r, c), PQfmod(r, c)};
    return out;
}

} // namespace compras::data
