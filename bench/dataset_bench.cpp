// Opening a 100 000-row x 20-column result through the dataset and reading every field, against
// the same statement read through bare libpq (every cell read with PQgetvalue), in one run.
// Also reports the heap the open dataset holds against the result's text size.
//
// Run on the demo cluster:  eval "$(scripts/db env)"; build/bench/dataset_bench
// (PGUSER may be any user that can create a temporary table).

#include "data/database.h"
#include "data/query.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <libpq-fe.h>
#include <malloc.h>
#include <string>

namespace {

constexpr int kRows = 100000;
const char* kSelect = "select * from bench_rows order by id";

PGconn* connection() {
    static PGconn* conn = [] {
        PGconn* c = PQconnectdb("");
        if (PQstatus(c) != CONNECTION_OK) {
            std::fprintf(stderr, "dataset_bench: %s\n", PQerrorMessage(c));
            std::exit(1);
        }
        // 20 columns of the kinds the screens read: numbers, money, texts, dates.
        const char* setup =
            "SET DateStyle = 'ISO, DMY';"
            "CREATE TEMP TABLE bench_rows AS SELECT g AS id, g % 97 AS codigo_empresa,"
            " (g * 1.37)::numeric(14,2) AS valor_total, (g * 0.00731)::numeric(16,5) AS "
            "valor_unitario,"
            " 'MATERIAL ' || g AS nome_material, 'UN' AS unidade, date '2026-01-01' + g % 365 AS "
            "data,"
            " timestamp '2026-01-01 08:00' + (g % 1000) * interval '1 minute' AS data_hora,"
            " g % 2 AS encerrada, (g % 5)::numeric AS ordem, 'Fornecedor ' || (g % 40) AS "
            "fornecedor,"
            " 'P' AS tipo_imposto, (g % 18)::numeric(5,2) AS percentual_icms, (g * "
            "0.1)::numeric(12,2) AS valor_imposto,"
            " (g * 0.05)::numeric(12,2) AS valor_desconto, (g * 0.02)::numeric(12,2) AS "
            "valor_acrescimo,"
            " 'Observação do item ' || g AS observacao, g % 3 AS vencedor, 'BRL' AS moeda,"
            " md5(g::text) AS marca FROM generate_series(1, 100000) g;"
            "ANALYZE bench_rows;";
        PGresult* r = PQexec(c, setup);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "dataset_bench: %s\n", PQresultErrorMessage(r));
            std::exit(1);
        }
        PQclear(r);
        return c;
    }();
    return conn;
}

compras::data::Database& database() {
    static compras::data::Database db(QStringLiteral("Data_Base"));
    if (!db.handle())
        db.attach(connection());
    return db;
}

void BM_BareLibpq(benchmark::State& state) {
    PGconn* c = connection();
    for (auto _ : state) {
        PGresult* r = PQexec(c, kSelect);
        const int rows = PQntuples(r), cols = PQnfields(r);
        size_t bytes = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                bytes += PQgetvalue(r, i, j)[0] != 0;
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareLibpq)->Unit(benchmark::kMillisecond);

void BM_DatasetReadEveryField(benchmark::State& state) {
    database();
    for (auto _ : state) {
        compras::data::Query q(nullptr, QStringLiteral("Q_Bench"));
        q.setSql({QString::fromLatin1(kSelect)});
        q.open();
        size_t n = 0;
        for (q.first(); !q.eof(); q.next())
            for (compras::data::Field* f : q.fields())
                n += f->value().isValid();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DatasetReadEveryField)->Unit(benchmark::kMillisecond);

void BM_DatasetAsString(benchmark::State& state) {
    database();
    for (auto _ : state) {
        compras::data::Query q(nullptr, QStringLiteral("Q_Bench"));
        q.setSql({QString::fromLatin1(kSelect)});
        q.open();
        size_t n = 0;
        for (q.first(); !q.eof(); q.next())
            for (compras::data::Field* f : q.fields())
                n += size_t(f->asString().size());
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DatasetAsString)->Unit(benchmark::kMillisecond);

// Resident memory in kB: the current size and the peak since the last reset.
long statusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    return 0;
}

// Heap held by an open dataset over the result's text size, and the peak resident growth while
// it opens (reported as counters).
void BM_DatasetMemory(benchmark::State& state) {
    database();
    double ratio = 0, textMb = 0, heapMb = 0, peakMb = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        {
            std::ofstream reset("/proc/self/clear_refs");
            reset << "5"; // the peak starts again from the current size
        }
        const long rssBefore = statusKb("VmRSS:");
        compras::data::Query q(nullptr, QStringLiteral("Q_Bench"));
        q.setSql({QString::fromLatin1(kSelect)});
        q.open();
        const size_t after = mallinfo2().uordblks;
        peakMb = double(statusKb("VmHWM:") - rssBefore) / 1e3;
        // text size: every value's length as the server sent it
        PGresult* r = PQexec(connection(), kSelect);
        size_t text = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                text += size_t(PQgetlength(r, i, j));
        PQclear(r);
        textMb = double(text) / 1e6;
        heapMb = double(after - before) / 1e6;
        ratio = double(after - before) / double(text);
    }
    state.counters["text_MB"] = textMb;
    state.counters["heap_MB"] = heapMb;
    state.counters["heap_over_text"] = ratio;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_over_text"] = textMb > 0 ? peakMb / textMb : 0;
}
BENCHMARK(BM_DatasetMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
