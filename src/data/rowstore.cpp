#include "rowstore.h"

#include <algorithm>
#include <bit>
#include <libpq-fe.h>
#include <mutex>
#include <new>
#include <sys/mman.h>

namespace compras::data {

namespace {
// Chunks grow from a small one (most datasets hold a few records) to large ones.
constexpr size_t kFirstChunk = 16 << 10;
constexpr size_t kLargestChunk = 8 << 20;
// Pieces this large are mapped apart, in sizes rounded up to a power of two, and taken already
// mapped in: writing a large result into memory that faults in page by page cost about as much
// as receiving it.
constexpr size_t kMappedFrom = 64 << 10;
// Mapped pieces given back are kept for the next datasets up to this much: a dataset reopened
// (refreshing a list, reopening a process) writes into memory that is already there. A dataset
// of 100 000 records of 20 columns holds about 36 MB so.
constexpr size_t kKeptAtMost = 64 << 20;

struct Reserva {
    std::mutex mutex;
    std::vector<std::pair<void*, size_t>> chunks;
    size_t bytes = 0;

    void* take(size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = chunks.begin(); it != chunks.end(); ++it)
            if (it->second == size) {
                void* p = it->first;
                bytes -= size;
                chunks.erase(it);
                return p;
            }
        return nullptr;
    }
    bool keep(void* p, size_t size) noexcept {
        std::lock_guard<std::mutex> lock(mutex);
        if (bytes + size > kKeptAtMost)
            return false;
        try {
            chunks.emplace_back(p, size);
        } catch (const std::bad_alloc&) {
            return false; // given back to the system instead
        }
        bytes += size;
        return true;
    }
};

Reserva& reserva() {
    static Reserva* r = new Reserva; // outlives every dataset, static ones included
    return *r;
}

size_t mappedSize(size_t bytes) {
    return std::bit_ceil(bytes);
}

// Most cells are a few bytes: copied inline, without a call per cell (reads exactly `n` bytes).
inline void copia(char* d, const char* s, size_t n) {
    if (n >= 8) {
        if (n > 16) {
            std::memcpy(d, s, n);
            return;
        }
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        for (size_t i = 0; i < n; ++i)
            d[i] = s[i];
    }
}

} // namespace

void* takeKeptMemory(size_t bytes) {
    if (bytes < kMappedFrom)
        return ::operator new(bytes);
    const size_t size = mappedSize(bytes);
    if (void* p = reserva().take(size))
        return p;
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void giveKeptMemory(void* p, size_t bytes) noexcept {
    if (!p)
        return;
    if (bytes < kMappedFrom) {
        ::operator delete(p);
        return;
    }
    const size_t size = mappedSize(bytes);
    if (!reserva().keep(p, size))
        munmap(p, size);
}

RowStore::~RowStore() {
    for (const Chunk& c : chunks_)
        giveKeptMemory(c.memory, c.size);
}

char* RowStore::newChunk(size_t size) {
    chunks_.reserve(chunks_.size() + 1); // so that the chunk below is never lost
    char* p = static_cast<char*>(takeKeptMemory(size));
    chunks_.push_back({p, size});
    reserved_ += size < kMappedFrom ? size : mappedSize(size);
    return p;
}

RowStore::Room RowStore::room(size_t bytes) {
    bytes = (bytes + 3) & ~size_t(3); // keep headers aligned
    if (bytes <= left_)
        return {free_, left_, false};
    if (next_ == 0)
        next_ = kFirstChunk;
    while (bytes > next_ / 4 && next_ < kLargestChunk)
        next_ *= 2;
    if (bytes > next_ / 4) {
        // A huge record gets a block of its own; the current chunk keeps serving the others.
        return {newChunk(bytes), bytes, true};
    }
    free_ = newChunk(next_);
    left_ = next_;
    next_ = std::min(next_ * 2, kLargestChunk);
    return {free_, left_, false};
}

void RowStore::commit(const Room& room, size_t bytes) {
    if (room.own)
        return;
    bytes = (bytes + 3) & ~size_t(3);
    free_ += bytes;
    left_ -= bytes;
}

char* RowStore::allocate(size_t bytes) {
    const Room r = room(bytes);
    commit(r, bytes);
    return r.at;
}

// A record that outgrew the room it was being written into goes on in a room of `total` bytes
// with what was written so far; what it leaves behind in the old chunk is not used again.
RowStore::Room RowStore::moveRecord(const Room& from, size_t written, size_t total) {
    const Room to = room(total);
    std::memcpy(to.at, from.at, written);
    return to;
}

const char* RowStore::append(PGresult* r, int row) {
    // One pass over the cells, each written where the record is being built as soon as its length
    // is known: the text is touched once, while libpq's copy of it is still in the cache. A record
    // that does not fit in what is left of the chunk moves once, to a room of its exact size.
    const size_t headerBytes = sizeof(quint32) * size_t(columns_);
    Room at = room(headerBytes);
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        // Only an empty text can be a Null: the flag is asked for those alone.
        const int len = PQgetlength(r, row, c);
        if (len == 0 && PQgetisnull(r, row, c)) {
            reinterpret_cast<quint32*>(at.at)[c] = end | kNull;
            continue;
        }
        if (headerBytes + end + size_t(len) > at.size) {
            size_t rest = 0;
            for (int k = c; k < columns_; ++k)
                rest += size_t(PQgetlength(r, row, k));
            at = moveRecord(at, headerBytes + end, headerBytes + end + rest);
        }
        copia(at.at + headerBytes + end, PQgetvalue(r, row, c), size_t(len));
        end += quint32(len);
        reinterpret_cast<quint32*>(at.at)[c] = end;
    }
    commit(at, headerBytes + end);
    return at.at;
}

const char* RowStore::append(const CellText* cells) {
    const size_t headerBytes = sizeof(quint32) * size_t(columns_);
    size_t text = 0;
    for (int c = 0; c < columns_; ++c)
        text += size_t(cells[c].length);
    char* block = allocate(headerBytes + text);
    auto* h = reinterpret_cast<quint32*>(block);
    char* out = block + headerBytes;
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        const CellText& cell = cells[c];
        if (!cell.text) {
            h[c] = end | kNull;
            continue;
        }
        copia(out + end, cell.text, size_t(cell.length));
        end += quint32(cell.length);
        h[c] = end;
    }
    return block;
}

} // namespace compras::data
