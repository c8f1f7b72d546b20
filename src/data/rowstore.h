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

// Memory for what a large dataset holds as long as it is open (its record blocks, its list of
// records): large pieces come from the pieces kept when an earlier dataset closed, mapped in
// already, so that reading a large result does not fault in fresh pages one by one - which on
// these machines costs about as much as converting the values. Small pieces come from the heap.
void* takeKeptMemory(size_t bytes);
void giveKeptMemory(void* p, size_t bytes) noexcept;

template <class T> struct KeptAllocator {
    using value_type = T;
    KeptAllocator() = default;
    template <class U> KeptAllocator(const KeptAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(takeKeptMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { giveKeptMemory(p, n * sizeof(T)); }
    template <class U> bool operator==(const KeptAllocator<U>&) const noexcept { return true; }
};

// One cell's text as it is handed to the store (text null: a Null cell).
struct CellText {
    const char* text = nullptr;
    int length = 0;
};

class RowStore {
public:
    explicit RowStore(int columns) : columns_(columns) {}
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Copies the record `row` of `r` and returns its block.
    const char* append(PGresult* r, int row = 0);
    // Copies a record given cell by cell (`cells` holds columns() cells).
    const char* append(const CellText* cells);

    int columns() const { return columns_; }
    // Bytes taken from the system for the blocks.
    size_t reserved() const { return reserved_; }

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
    struct Chunk {
        char* memory;
        size_t size;
    };
    // Where a record can be written: `size` bytes at `at`, in the current chunk or, for a huge
    // record, in a block of its own. Nothing is taken until commit().
    struct Room {
        char* at;
        size_t size;
        bool own;
    };
    static const quint32* header(const char* row) { return reinterpret_cast<const quint32*>(row); }
    Room room(size_t bytes);
    void commit(const Room& room, size_t bytes);
    Room moveRecord(const Room& from, size_t written, size_t total);
    char* allocate(size_t bytes);
    char* newChunk(size_t size);

    int columns_;
    std::vector<Chunk> chunks_;
    char* free_ = nullptr;
    size_t left_ = 0;
    size_t next_ = 0; // size of the next chunk
    size_t reserved_ = 0;
};

} // namespace compras::data
