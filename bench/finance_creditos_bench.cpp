// The supplier-credit list over a company with 100 000 payable titles and 20 000 credits (their
// payments and links), read as the demo buyer under the companies' row-level rules: the screen's
// refresh (statement through the dataset, grid) against the same statement read through bare
// libpq, in one run; the statement's plan, with the big tables it reads whole, under the cluster's
// settings and again with the random-read cost usual for solid-state storage.
//
// bench/db/creditos.sh prepares the data and runs this program; by hand:
//   eval "$(scripts/db env)"
//   PGUSER=comprador PGDATABASE=compras_bench_creditos QT_QPA_PLATFORM=offscreen
//   build/bench/finance_creditos_bench
// BENCH_DIAS_LISTA (default 30) is the period of the list, ending today, every situation ticked.

#include "data/sqltext.h"
#include "entry/ModuleEntry.h"
#include "finance/U_IdentificacaoCreditoPagar.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

using namespace compras;

namespace {

PGconn* g_conn = nullptr;
finance::TF_IdentificacaoCreditoPagar* g_lista = nullptr;

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "creditos_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'"));
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<finance::TF_IdentificacaoCreditoPagar>();
    g_lista->show();
    const int dias = qEnvironmentVariableIntValue("BENCH_DIAS_LISTA");
    g_lista->AdrockDateTimeEdit1->setDate(
        g_lista->AdrockDateTimeEdit2->date().addDays(-(dias > 0 ? dias : 30)));
    g_lista->CheckBox2->setChecked(true);
    g_lista->b_executaClick();
}

// The list's statement with the values the screen binds, in parameter order.
struct Instrucao {
    QByteArray texto;
    std::vector<QByteArray> valores;
    std::vector<const char*> ponteiros;
};

Instrucao instrucao(const QString& prefixo = QString()) {
    Instrucao i;
    const data::ParsedSql sql = data::parseSql(prefixo + g_lista->Q_Maintable->sqlText());
    i.texto = sql.text;
    for (const QString& nome : sql.paramNames) {
        const QVariant v = g_lista->Q_Maintable->paramByName(nome).value();
        i.valores.push_back(v.typeId() == QMetaType::QDate
                                ? v.toDate().toString(Qt::ISODate).toLatin1()
                                : v.toString().toLatin1());
    }
    for (const QByteArray& v : i.valores)
        i.ponteiros.push_back(v.constData());
    return i;
}

int leInstrucao(const Instrucao& i) {
    PGresult* r = PQexecParams(g_conn, i.texto.constData(), int(i.ponteiros.size()), nullptr,
                               i.ponteiros.data(), nullptr, nullptr, 0);
    const int linhas = PQntuples(r);
    size_t n = 0;
    for (int l = 0; l < linhas; ++l)
        for (int c = 0; c < PQnfields(r); ++c)
            n += PQgetvalue(r, l, c)[0] != 0;
    benchmark::DoNotOptimize(n);
    PQclear(r);
    return linhas;
}

int atualizaTela() {
    g_lista->b_executaClick();
    QApplication::processEvents();
    return g_lista->Q_Maintable->recordCount();
}

void BM_ListaTela(benchmark::State& state) {
    prepara();
    int linhas = 0;
    for (auto _ : state)
        linhas = atualizaTela();
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaTela)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_ListaInstrucao(benchmark::State& state) {
    prepara();
    const Instrucao i = instrucao();
    int linhas = 0;
    for (auto _ : state)
        linhas = leInstrucao(i);
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaInstrucao)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The plan, and the tables of the credits and titles it reads whole.
void imprimePlano(const char* ajuste) {
    const Instrucao i = instrucao(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS)\n"));
    PGresult* r = PQexecParams(g_conn, i.texto.constData(), int(i.ponteiros.size()), nullptr,
                               i.ponteiros.data(), nullptr, nullptr, 0);
    const char* grandes[] = {"credito_pagar",    "credito_pagar_identificado",
                             "pagamento_fatura", "titulo_pagar",
                             "nota_saida",       "nota_devolucao"};
    std::vector<std::string> lidas;
    std::printf("\n== plan of the list's statement (%s)\n", ajuste);
    for (int l = 0; l < PQntuples(r); ++l) {
        const std::string linha = PQgetvalue(r, l, 0);
        std::printf("%s\n", linha.c_str());
        if (linha.find("Seq Scan on") == std::string::npos)
            continue;
        for (const char* t : grandes)
            if (linha.find(std::string("Seq Scan on ") + t + " ") != std::string::npos)
                lidas.push_back(linha);
    }
    PQclear(r);
    std::printf("big tables read whole: %s\n", lidas.empty() ? "none (index plans only)" : "");
    for (const std::string& l : lidas)
        std::printf("  %s\n", l.c_str());
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Screen and statement side by side, round after round, so that both see the same load.
void comparaLadoALado(int rodadas) {
    const Instrucao i = instrucao();
    std::vector<double> tela, bruta, razoes;
    for (int k = 0; k < rodadas; ++k) {
        QElapsedTimer t;
        t.start();
        const int a = atualizaTela();
        tela.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        const int b = leInstrucao(i);
        bruta.push_back(double(t.nsecsElapsed()) / 1e6);
        razoes.push_back(tela.back() / bruta.back());
        if (a != b)
            std::printf("rows differ: screen %d, statement %d\n", a, b);
    }
    std::printf("\n== side by side, %d rounds (%d rows)\n", rodadas,
                g_lista->Q_Maintable->recordCount());
    std::printf("screen refresh: median %.1f ms, min %.1f ms\n", mediana(tela),
                *std::min_element(tela.begin(), tela.end()));
    std::printf("statement alone: median %.1f ms, min %.1f ms\n", mediana(bruta),
                *std::min_element(bruta.begin(), bruta.end()));
    std::printf("screen / statement: median of the rounds' ratios %.2f, of the medians %.2f\n",
                mediana(razoes), mediana(tela) / mediana(bruta));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepara();
    imprimePlano("the cluster's settings");
    // Whether whole reads come from the statement or only from the cost of a random read: the
    // same plan with the figure usual for a server on solid-state storage.
    PQclear(PQexec(g_conn, "SET random_page_cost = 1.1"));
    imprimePlano("random_page_cost 1.1");
    PQclear(PQexec(g_conn, "RESET random_page_cost"));
    benchmark::RunSpecifiedBenchmarks();
    comparaLadoALado(15);
    delete g_lista;
    return 0;
}
