// The purchase-process list over a company with 100 000 processes (3 100 in the last 30 days):
// the screen's refresh (selection keys, statement through the dataset, grid) against the same
// statement read through bare libpq, in one run.
//
// Prepare the scale data once with bench/db/run.sh (database compras_bench, company 7), then:
//   eval "$(scripts/db env)"
//   PGUSER=postgres PGDATABASE=compras_bench QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_lista_bench

#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "purchasing/U_CotacaoCompra.h"

#include <QApplication>
#include <QCheckBox>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

using namespace compras;

namespace {

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "lista_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(7)"));
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    for (QCheckBox* c : g_lista->findChildren<QCheckBox*>())
        c->setChecked(true);
}

void BM_ListaTela(benchmark::State& state) {
    prepara();
    int linhas = 0;
    for (auto _ : state) {
        g_lista->B_LocalizaClick();
        QApplication::processEvents();
        linhas = g_lista->Q_Maintable->recordCount();
    }
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaTela)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ListaInstrucao(benchmark::State& state) {
    prepara();
    const QString sql = g_lista->Q_Maintable->sqlText();
    const QByteArray texto = data::parseSql(sql).text; // same statement, $1..$3
    const QByteArray empresa = "7";
    const QByteArray inicio = g_lista->cxDateEdit1->date().toString(Qt::ISODate).toLatin1();
    const QByteArray fim = g_lista->cxDateEdit2->date().toString(Qt::ISODate).toLatin1();
    const char* values[] = {empresa.constData(), inicio.constData(), fim.constData()};
    int linhas = 0;
    for (auto _ : state) {
        PGresult* r =
            PQexecParams(g_conn, texto.constData(), 3, nullptr, values, nullptr, nullptr, 0);
        linhas = PQntuples(r);
        size_t n = 0;
        for (int i = 0; i < linhas; ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                n += PQgetvalue(r, i, j)[0] != 0;
        benchmark::DoNotOptimize(n);
        PQclear(r);
    }
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaInstrucao)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_lista;
    return 0;
}
