// The dataset layer reading 100 000 rows x 20 columns of the kinds the screens read (numbers,
// money, texts, dates, date-times): opened through a Query and every field of every record read
// as the screens read it (Field::value), against bare libpq reading the same statement and
// converting every cell to what a program would use (numbers to double or int, dates to QDate,
// date-times to QDateTime, texts to QString), in interleaved rounds. Wall and process CPU time of
// each side; the ratios of the rounds. Also the heap an open dataset holds against the text size
// of its result.
//
// Run (bench/run.sh does it):  PGHOST/PGPORT/PGDATABASE/PGUSER of any login that can create a
// temporary table, then  build/bench/dataset_bench [--rounds=N]

#include "common/rounds.h"
#include "data/database.h"
#include "data/query.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <libpq-fe.h>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

const char* kSelect = "select * from bench_rows order by id";

PGconn* conexao() {
    static PGconn* conn = [] {
        PGconn* c = PQconnectdb("");
        if (PQstatus(c) != CONNECTION_OK) {
            std::fprintf(stderr, "dataset_bench: %s\n", PQerrorMessage(c));
            std::exit(1);
        }
        const char* setup =
            "SET DateStyle = 'ISO, DMY';"
            "CREATE TEMP TABLE bench_rows AS SELECT g AS id, g % 97 AS codigo_empresa,"
            " (g * 1.37)::numeric(14,2) AS valor_total,"
            " (g * 0.00731)::numeric(16,5) AS valor_unitario,"
            " 'MATERIAL ' || g AS nome_material, 'UN' AS unidade,"
            " date '2026-01-01' + g % 365 AS data,"
            " timestamp '2026-01-01 08:00' + (g % 1000) * interval '1 minute' AS data_hora,"
            " g % 2 AS encerrada, (g % 5)::numeric AS ordem, 'Fornecedor ' || (g % 40) AS "
            "fornecedor,"
            " 'P' AS tipo_imposto, (g % 18)::numeric(5,2) AS percentual_icms,"
            " (g * 0.1)::numeric(12,2) AS valor_imposto, (g * 0.05)::numeric(12,2) AS "
            "valor_desconto,"
            " (g * 0.02)::numeric(12,2) AS valor_acrescimo, 'Observação do item ' || g AS "
            "observacao,"
            " g % 3 AS vencedor, 'BRL' AS moeda, md5(g::text) AS marca"
            " FROM generate_series(1, 100000) g;"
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

compras::data::Database& banco() {
    static compras::data::Database db(QStringLiteral("Data_Base"));
    if (!db.handle())
        db.attach(conexao());
    return db;
}

// --- the baseline: bare libpq, every cell converted --------------------------------------------

enum class Tipo { Inteiro, Numero, Data, DataHora, Texto };

Tipo tipoDe(Oid oid) {
    switch (oid) {
    case 20:
    case 21:
    case 23:
        return Tipo::Inteiro;
    case 700:
    case 701:
    case 1700:
        return Tipo::Numero;
    case 1082:
        return Tipo::Data;
    case 1114:
        return Tipo::DataHora;
    default:
        return Tipo::Texto;
    }
}

int digitos(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

QDate data(const char* s) {
    return QDate(digitos(s, 4), digitos(s + 5, 2), digitos(s + 8, 2));
}

// A competent program asks the C library for the local offset once, not per value.
QDateTime dataHora(const char* s) {
    static const int offset = QDateTime::currentDateTime().offsetFromUtc();
    return QDateTime(data(s), QTime(digitos(s + 11, 2), digitos(s + 14, 2), digitos(s + 17, 2)),
                     Qt::OffsetFromUTC, offset);
}

// Each cell converted to what a program would use.
size_t converte(PGresult* r, int i, const std::vector<Tipo>& tipos) {
    size_t soma = 0;
    for (int j = 0; j < int(tipos.size()); ++j) {
        if (PQgetisnull(r, i, j))
            continue;
        const char* s = PQgetvalue(r, i, j);
        const int n = PQgetlength(r, i, j);
        switch (tipos[size_t(j)]) {
        case Tipo::Inteiro: {
            long long v = 0;
            std::from_chars(s, s + n, v);
            soma += size_t(v);
            break;
        }
        case Tipo::Numero: {
            double v = 0;
            std::from_chars(s, s + n, v);
            soma += v > 1;
            break;
        }
        case Tipo::Data:
            soma += size_t(data(s).day());
            break;
        case Tipo::DataHora:
            soma += size_t(dataHora(s).time().minute());
            break;
        case Tipo::Texto:
            soma += size_t(QString::fromUtf8(s, n).size());
            break;
        }
    }
    return soma;
}

// The fastest bare reading found: records handed over one at a time as they arrive (libpq's
// single-row mode; a whole result in one PGresult costs the client about four times the CPU).
size_t leituraNua() {
    PGconn* c = conexao();
    PQsendQuery(c, kSelect);
    PQsetSingleRowMode(c);
    std::vector<Tipo> tipos;
    size_t soma = 0;
    while (PGresult* r = PQgetResult(c)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            if (tipos.empty())
                for (int j = 0; j < PQnfields(r); ++j)
                    tipos.push_back(tipoDe(PQftype(r, j)));
            soma += converte(r, 0, tipos);
        }
        PQclear(r);
    }
    return soma;
}

// --- the dataset --------------------------------------------------------------------------------

size_t leituraDataset() {
    banco();
    compras::data::Query q(nullptr, QStringLiteral("Q_Bench"));
    q.setSql({QString::fromLatin1(kSelect)});
    q.open();
    size_t n = 0;
    for (q.first(); !q.eof(); q.next())
        for (compras::data::Field* f : q.fields())
            n += f->value().isValid();
    return n;
}

// Resident memory in kB: the current size and the peak since the last reset.
long statusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    return 0;
}

// Resident memory an open dataset holds over the result's text size, and the peak resident
// growth while it opens. Run first, in a fresh process: the row store keeps large chunks given
// back for the next datasets, which a later measure would find already resident. (The heap
// counters of malloc do not see those chunks: they are mapped apart.)
void memoria() {
    banco();
    malloc_trim(0);
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5"; // the peak starts again from the current size
    }
    const long rssAntes = statusKb("VmRSS:");
    compras::data::Query q(nullptr, QStringLiteral("Q_Bench"));
    q.setSql({QString::fromLatin1(kSelect)});
    q.open();
    const double mantidoMb = double(statusKb("VmRSS:") - rssAntes) / 1e3;
    const double picoMb = double(statusKb("VmHWM:") - rssAntes) / 1e3;
    PGresult* r = PQexec(conexao(), kSelect);
    size_t texto = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            texto += size_t(PQgetlength(r, i, j));
    PQclear(r);
    const double textoMb = double(texto) / 1e6;
    std::printf("\n== memory of an open dataset of 100 000 x 20\n"
                "  result text %.1f MB; resident growth held while open %.1f MB (%.2fx the text); "
                "peak resident growth while opening %.1f MB (%.2fx)\n",
                textoMb, mantidoMb, mantidoMb / textoMb, picoMb, picoMb / textoMb);
}

int argumento(int argc, char** argv, const char* nome, int padrao) {
    const std::string prefixo = std::string("--") + nome + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefixo.c_str(), prefixo.size()) == 0)
            return std::atoi(argv[i] + prefixo.size());
    return padrao;
}

} // namespace

int main(int argc, char** argv) {
    const int rodadas = argumento(argc, argv, "rounds", 12);
    conexao();
    // --profile=N: only the dataset side, N times (for a profiler)
    if (const int n = argumento(argc, argv, "profile", 0)) {
        size_t lixo = 0;
        const bool nua = argumento(argc, argv, "bare", 0) != 0;
        for (int i = 0; i < n; ++i)
            lixo += nua ? leituraNua() : leituraDataset();
        return lixo == 42 ? 1 : 0;
    }
    memoria();
    leituraNua(); // warms the server's cache and the client's allocator
    leituraDataset();
    bench::Rounds r("dataset layer: 100 000 x 20 read and converted");
    size_t lixo = 0;
    for (int i = 0; i < rodadas; ++i)
        r.round({{"bare libpq, every cell converted", [&] { lixo += leituraNua(); }},
                 {"dataset: open, every field's value", [&] { lixo += leituraDataset(); }}});
    r.report({{"dataset: open, every field's value", "bare libpq, every cell converted"}}, true);
    return lixo == 42 ? 1 : 0;
}
