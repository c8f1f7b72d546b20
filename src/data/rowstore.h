#pragma once
// Compact storage of the records a query read: each record is one block in an arena, a header of
// cell end offsets (the top bit marks Null) followed by the cells' text as the server sent it.
// About 4 bytes a cell above the text itself, so an open dataset costs little more than its data.

#include <QtGlobal>
#include <cstring>
#include <memory>
#include <vector>

typedef struct pg_result PGresult;

namespace compras::data {

class RowStore {
public:
    explicit RowStore(int columns) : columns_(columns) {}

    // Copies the single record of `r` (row 0) and returns its block.
    const char* append(PGresult* r);

    int columns() const { return columns_; }

    static constexpr quint32 kNull = 0x80000000u;

    // Cell access on a record's block.
    static bool isNull(const char* row, int col) { return header(row)[col] & kNull; }
    static const char* cell(const char* row, int columns, int col, int* length) {
        const quint32* h = header(row);
        const quint32 start = col == 0 ? 0 : (h[col - 1] & ~kNull);
        const quint32 end = h[col] & ~kNull;
        *length = int(end - start);
        return row + sizeof(quint32) * size_t(columns) + start;
    }

private:
    static const quint32* header(const char* row) { return reinterpret_cast<const quint32*>(row); }
    char* allocate(size_t bytes);

    int columns_;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* free_ = nullptr;
    size_t left_ = 0;
};

} // namespace compras::data
