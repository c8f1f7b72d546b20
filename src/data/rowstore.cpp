#include "rowstore.h"

#include <libpq-fe.h>

namespace compras::data {

namespace {
constexpr size_t kChunk = 1 << 20;
}

char* RowStore::allocate(size_t bytes) {
    bytes = (bytes + 3) & ~size_t(3); // keep headers aligned
    if (bytes > left_) {
        const size_t size = bytes > kChunk / 4 ? bytes : kChunk;
        chunks_.emplace_back(new char[size]);
        if (size == bytes) {
            // A record larger than a quarter chunk gets a block of its own; the current chunk
            // keeps serving the small ones.
            return chunks_.back().get();
        }
        free_ = chunks_.back().get();
        left_ = size;
    }
    char* p = free_;
    free_ += bytes;
    left_ -= bytes;
    return p;
}

const char* RowStore::append(PGresult* r) {
    const size_t headerBytes = sizeof(quint32) * size_t(columns_);
    size_t text = 0;
    for (int c = 0; c < columns_; ++c)
        text += size_t(PQgetlength(r, 0, c));
    char* block = allocate(headerBytes + text);
    auto* h = reinterpret_cast<quint32*>(block);
    char* out = block + headerBytes;
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        if (PQgetisnull(r, 0, c)) {
            h[c] = end | kNull;
            continue;
        }
        const int len = PQgetlength(r, 0, c);
        std::memcpy(out + end, PQgetvalue(r, 0, c), size_t(len));
        end += quint32(len);
        h[c] = end;
    }
    return block;
}

} // namespace compras::data
