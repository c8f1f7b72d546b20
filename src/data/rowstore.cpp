#include "rowstore.h"

#include <algorithm>
#include <libpq-fe.h>
#include <mutex>
#include <sys/mman.h>

namespace compras::data {

namespace {
// Chunks grow from a small one (most datasets hold a few records) to large ones, which are taken
// from the system already mapped in: writing a large result into memory that faults in page by
// page cost about as much as receiving it.
constexpr size_t kFirstChunk = 16 << 10;
constexpr size_t kLargestChunk = 8 << 20;
constexpr size_t kMappedFrom = 1 << 20;
// Large chunks given back are kept for the next datasets up to this much: a dataset reopened
// (refreshing a list, reopening a process) writes into memory that is already there.
constexpr size_t kKeptAtMost = 32 << 20;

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
    bool keep(void* p, size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        if (bytes + size > kKeptAtMost)
            return false;
        chunks.emplace_back(p, size);
        bytes += size;
        return true;
    }
};

Reserva& reserva() {
    static Reserva* r = new Reserva; // outlives every dataset, static ones included
    return *r;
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

RowStore::~RowStore() {
    for (const Chunk& c : chunks_) {
        if (!c.mapped)
            delete[] c.memory;
        else if (!reserva().keep(c.memory, c.size))
            munmap(c.memory, c.size);
    }
}

char* RowStore::newChunk(size_t size) {
    if (size >= kMappedFrom) {
        void* p = reserva().take(size);
        if (!p)
            p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p != MAP_FAILED) {
            chunks_.push_back({static_cast<char*>(p), size, true});
            reserved_ += size;
            return static_cast<char*>(p);
        }
    }
    chunks_.push_back({new char[size], size, false});
    reserved_ += size;
    return chunks_.back().memory;
}

char* RowStore::allocate(size_t bytes) {
    bytes = (bytes + 3) & ~size_t(3); // keep headers aligned
    if (bytes > left_) {
        if (next_ == 0)
            next_ = kFirstChunk;
        while (bytes > next_ / 4 && next_ < kLargestChunk)
            next_ *= 2;
        if (bytes > next_ / 4) {
            // A huge record gets a block of its own; the current chunk keeps serving the others.
            return newChunk(bytes);
        }
        free_ = newChunk(next_);
        left_ = next_;
        next_ = std::min(next_ * 2, kLargestChunk);
    }
    char* p = free_;
    free_ += bytes;
    left_ -= bytes;
    return p;
}

const char* RowStore::append(PGresult* r, int row) {
    // Each cell's length asked once (Null: -1), then the text copied.
    constexpr int kOnStack = 64;
    int onStack[kOnStack];
    std::vector<int> onHeap;
    int* lengths = onStack;
    if (columns_ > kOnStack) {
        onHeap.resize(size_t(columns_));
        lengths = onHeap.data();
    }
    size_t text = 0;
    for (int c = 0; c < columns_; ++c) {
        // Only an empty text can be a Null: the flag is asked for those alone.
        int len = PQgetlength(r, row, c);
        if (len == 0 && PQgetisnull(r, row, c))
            len = -1;
        lengths[c] = len;
        text += size_t(std::max(len, 0));
    }
    const size_t headerBytes = sizeof(quint32) * size_t(columns_);
    char* block = allocate(headerBytes + text);
    auto* h = reinterpret_cast<quint32*>(block);
    char* out = block + headerBytes;
    quint32 end = 0;
    for (int c = 0; c < columns_; ++c) {
        const int len = lengths[c];
        if (len < 0) {
            h[c] = end | kNull;
            continue;
        }
        copia(out + end, PQgetvalue(r, row, c), size_t(len));
        end += quint32(len);
        h[c] = end;
    }
    return block;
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
