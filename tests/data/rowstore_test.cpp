// The row store without a database: records of every size written into its chunks (a record that
// does not fit in what is left of a chunk moves to the next one; a huge one gets a block of its
// own) keep each cell's text and Null exactly, whichever way they were handed over.

#include "data/rowstore.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace compras::data;

namespace {

constexpr int kColumns = 5;

// The text of cell (row, col), or no value for a Null cell. Lengths run through the sizes the
// store copies differently (none, under 4, under 8, up to 16, longer) and records of a few KB
// that end chunks part way; three records carry cells of megabytes.
bool isNullCell(int row, int col) {
    return (row + col) % 11 == 0;
}

std::string cellText(int row, int col) {
    static const int lengths[] = {0, 1, 3, 4, 7, 8, 9, 16, 17, 40, 300, 2500, 9000};
    size_t length = size_t(lengths[(row * kColumns + col * 3) % std::size(lengths)]);
    if ((row == 37 || row == 38) && col == 2)
        length = 3u << 20;
    if (row == 500 && col == 4)
        length = (3u << 19) + 5;
    std::string s(length, char('a' + (row + col) % 26));
    if (!s.empty())
        s.back() = char('0' + row % 10); // a cell shifted by one byte shows
    return s;
}

constexpr int kRows = 1200;

void expectRecords(const std::vector<const char*>& records) {
    ASSERT_EQ(int(records.size()), kRows);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
            ASSERT_EQ(RowStore::isNull(records[size_t(row)], col), isNullCell(row, col));
            int length = -1;
            const char* text = RowStore::cell(records[size_t(row)], kColumns, col, &length);
            const std::string expected = isNullCell(row, col) ? std::string() : cellText(row, col);
            ASSERT_EQ(std::string(text, size_t(length)), expected);
        }
}

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};

TEST(RowStoreTest, RecordsOfEverySizeKeepTheirCells) {
    // From a result as libpq hands it over (built here without a server).
    std::unique_ptr<PGresult, ResultDeleter> result(PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK));
    std::vector<PGresAttDesc> columns(kColumns);
    std::vector<std::string> names;
    for (int col = 0; col < kColumns; ++col)
        names.push_back("c" + std::to_string(col));
    for (int col = 0; col < kColumns; ++col) {
        columns[size_t(col)] = PGresAttDesc{};
        columns[size_t(col)].name = names[size_t(col)].data();
        columns[size_t(col)].typid = 25;
        columns[size_t(col)].typlen = -1;
        columns[size_t(col)].atttypmod = -1;
    }
    ASSERT_TRUE(PQsetResultAttrs(result.get(), kColumns, columns.data()));
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            std::string text = cellText(row, col);
            ASSERT_TRUE(isNullCell(row, col)
                            ? PQsetvalue(result.get(), row, col, nullptr, -1)
                            : PQsetvalue(result.get(), row, col, text.data(), int(text.size())));
        }

    RowStore fromResult(kColumns);
    std::vector<const char*> records;
    for (int row = 0; row < kRows; ++row)
        records.push_back(fromResult.append(result.get(), row));
    expectRecords(records);

    // Cell by cell, as a built result hands them over.
    RowStore fromCells(kColumns);
    std::vector<const char*> built;
    for (int row = 0; row < kRows; ++row) {
        std::vector<std::string> texts;
        CellText cells[kColumns];
        for (int col = 0; col < kColumns; ++col)
            texts.push_back(cellText(row, col));
        for (int col = 0; col < kColumns; ++col)
            if (!isNullCell(row, col))
                cells[col] = {texts[size_t(col)].data(), int(texts[size_t(col)].size())};
        built.push_back(fromCells.append(cells));
    }
    expectRecords(built);
}

} // namespace
