/*
 * Fills record sets from column descriptions or from a whole server result; rows_ keeps the
 * pointer that the set's own RowStore returns for each record, so the two belong together.
 */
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
    // PQnfields gives 0 for a result without columns, such as a plain UPDATE's; the list is then
    // empty.
    std::vector<ColumnInfo> out(size_t(n > 0 ? n : 0));
    for (int c = 0; c < n; ++c)
        out[size_t(c)] = {QString::fromUtf8(PQfname(r, c)), PQftype(r, c), PQfmod(r, c)};
    return out;
}

BuiltResult BuiltResult::of(PGresult* r) {
    BuiltResult b(columnsOf(r));
    const int n = PQntuples(r);
    b.reserve(n);
    for (int i = 0; i < n; ++i)
        b.rows_.push_back(b.store_->append(r, i));
    return b;
}

} // namespace compras::data
