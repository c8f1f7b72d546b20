// The request screens on scale data, each against its statements read through bare libpq in the
// same run:
// - the request list of a company with 100 000 requests, 3 in 100 in the statuses the list shows
//   when it opens (awaiting approval, approved, in a purchase process), the rest bought: the
//   screen's refresh (statement through the dataset, grid) against the statement alone;
// - the purchase-history report of 20 requests of a material with ten years of monthly balances,
//   a receipt a week and 2 000 requests: the report laid out for the preview (every statement of
//   the report, the consumption text, the pages) against the same statements alone.
//
// Prepare the data once on the development cluster (about a minute):
//   scripts/db up && eval "$(scripts/db env)" && export PGUSER=postgres
//   scripts/db apply compras_bench_sol 1
//   psql -d compras_bench_sol -f bench/db/escala.sql -f bench/db/solicitacoes.sql
//     -c "SELECT escala.solicitacoes(7, 100000, 1000)" -c "SELECT escala.historico(7, 10, 2000)"
//     -c "VACUUM ANALYZE"              (one command)
// then:
//   cmake --build build --target requests_bench
//   PGDATABASE=compras_bench_sol QT_QPA_PLATFORM=offscreen build/bench/requests_bench
// `requests_bench --plans` prints the plans of the statements (EXPLAIN ANALYZE).

#include "data/sqltext.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "framework/report/document.h"
#include "framework/report/report.h"
#include "module/datamodule.h"
#include "requests/U_Rel_Historico_Consumo_Compras.h"
#include "requests/U_Solicitacao_Compra2_Novo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

using namespace compras;

namespace {

PGconn* g_conn = nullptr;
requests::TF_Solicitacao_Compra2_Novo* g_lista = nullptr;

void falha(const char* onde) {
    std::fprintf(stderr, "requests_bench: %s: %s\n", onde, PQerrorMessage(g_conn));
    std::exit(1);
}

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK)
        falha("connect");
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(7)"));
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<requests::TF_Solicitacao_Compra2_Novo>();
    g_lista->show();
    QApplication::processEvents();
}

// Reads every cell of a statement's result, as the dataset does.
int leTudo(const QByteArray& sql, const std::vector<QByteArray>& valores) {
    std::vector<const char*> v;
    for (const QByteArray& b : valores)
        v.push_back(b.constData());
    PGresult* r = PQexecParams(g_conn, sql.constData(), int(v.size()), nullptr, v.data(), nullptr,
                               nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        falha(sql.left(60).constData());
    const int linhas = PQntuples(r);
    size_t n = 0;
    for (int i = 0; i < linhas; ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            n += PQgetvalue(r, i, j)[0] != 0;
    benchmark::DoNotOptimize(n);
    PQclear(r);
    return linhas;
}

// The parameters of a dataset's statement as text, in the order of the statement's $n.
std::vector<QByteArray> valores(data::Query* q, const data::ParsedSql& p) {
    std::vector<QByteArray> out;
    for (const QString& nome : p.paramNames)
        out.push_back(q->paramByName(nome).value().toString().toUtf8());
    return out;
}

void BM_ListaTela(benchmark::State& state) {
    prepara();
    int linhas = 0;
    for (auto _ : state) {
        g_lista->b_executa->click();
        QApplication::processEvents();
        linhas = g_lista->Q_Solicitacao_Compra->recordCount();
    }
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaTela)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ListaInstrucao(benchmark::State& state) {
    prepara();
    data::Query* q = g_lista->Q_Solicitacao_Compra;
    const data::ParsedSql p = data::parseSql(q->sqlText());
    const std::vector<QByteArray> v = valores(q, p);
    int linhas = 0;
    for (auto _ : state)
        linhas = leTudo(p.text, v);
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListaInstrucao)->Unit(benchmark::kMillisecond)->MinTime(3);

// The latest 20 requests of the history material, by key.
QList<double> chavesHistorico() {
    PGresult* r =
        PQexec(g_conn, "SELECT (ano_solicitacao::text || numero_solicitacao::text)::numeric "
                       "FROM korva_mat.solicitacao_compra WHERE codigo_material = 9900500 "
                       "ORDER BY data DESC LIMIT 20");
    QList<double> out;
    for (int i = 0; i < PQntuples(r); ++i)
        out << QByteArray(PQgetvalue(r, i, 0)).toDouble();
    PQclear(r);
    return out;
}

void BM_HistoricoRelatorio(benchmark::State& state) {
    prepara();
    const QList<double> chaves = chavesHistorico();
    int paginas = 0;
    for (auto _ : state) {
        requests::TF_Rel_Historico_Consumo_Compras r;
        r.Restringe(r.Q_Relatorio->sql(), chaves);
        r.Q_Relatorio->open();
        paginas = int(r.generate().pages.size());
    }
    state.counters["pages"] = paginas;
}
BENCHMARK(BM_HistoricoRelatorio)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same statements: the report's rows, then per request the consumption, the stock figures
// and the two lists, with the values the report gives them.
void BM_HistoricoInstrucoes(benchmark::State& state) {
    prepara();
    const QList<double> chaves = chavesHistorico();
    requests::TF_Rel_Historico_Consumo_Compras r;
    r.Restringe(r.Q_Relatorio->sql(), chaves);
    r.Q_Relatorio->open();
    struct Instrucao {
        data::ParsedSql p;
        std::vector<QByteArray> v;
    };
    const data::ParsedSql principal = data::parseSql(r.Q_Relatorio->sqlText());
    const std::vector<QByteArray> vPrincipal = valores(r.Q_Relatorio, principal);
    std::vector<std::vector<Instrucao>> porLinha;
    for (r.Q_Relatorio->first(); !r.Q_Relatorio->eof(); r.Q_Relatorio->next()) {
        const QVariant material = r.Q_Relatorio->fieldByName("CODIGO_MATERIAL")->value();
        const QVariant empresa = r.Q_Relatorio->fieldByName("CODIGO_EMPRESA")->value();
        std::vector<Instrucao> linha;
        for (data::Query* q : {r.Q_Consumo, r.Q_Estoque, r.Q_UltimasCompras, r.Q_Solicitacoes}) {
            for (const char* nome : {"codigo_material", "CODIGO_MATERIAL"})
                if (q->params().find(nome))
                    q->paramByName(nome).setValue(material);
            if (q->params().find("codigo_empresa"))
                q->paramByName("codigo_empresa").setValue(empresa);
            const data::ParsedSql p = data::parseSql(q->sqlText());
            linha.push_back({p, valores(q, p)});
        }
        porLinha.push_back(std::move(linha));
    }
    for (auto _ : state) {
        leTudo(principal.text, vPrincipal);
        for (const std::vector<Instrucao>& linha : porLinha)
            for (const Instrucao& i : linha)
                leTudo(i.p.text, i.v);
    }
    state.counters["requests"] = double(porLinha.size());
}
BENCHMARK(BM_HistoricoInstrucoes)->Unit(benchmark::kMillisecond)->MinTime(3);

// EXPLAIN ANALYZE of a statement with its values, printed.
void explica(const char* titulo, const QByteArray& sql, const std::vector<QByteArray>& v) {
    std::printf("== %s\n", titulo);
    std::vector<const char*> p;
    for (const QByteArray& b : v)
        p.push_back(b.constData());
    const QByteArray texto = "EXPLAIN (ANALYZE, COSTS OFF) " + sql;
    PGresult* r = PQexecParams(g_conn, texto.constData(), int(p.size()), nullptr, p.data(), nullptr,
                               nullptr, 0);
    for (int i = 0; i < PQntuples(r); ++i)
        std::printf("%s\n", PQgetvalue(r, i, 0));
    PQclear(r);
}

// The plans of the list's statement and of the report's statements for its first request.
void planos() {
    prepara();
    data::Query* q = g_lista->Q_Solicitacao_Compra;
    const data::ParsedSql p = data::parseSql(q->sqlText());
    explica("request list", p.text, valores(q, p));
    requests::TF_Rel_Historico_Consumo_Compras r;
    r.Restringe(r.Q_Relatorio->sql(), chavesHistorico());
    r.Q_Relatorio->open();
    const data::ParsedSql pr = data::parseSql(r.Q_Relatorio->sqlText());
    explica("report rows", pr.text, valores(r.Q_Relatorio, pr));
    for (data::Query* d : {r.Q_Consumo, r.Q_Estoque, r.Q_UltimasCompras, r.Q_Solicitacoes}) {
        for (const char* nome : {"codigo_material", "CODIGO_MATERIAL"})
            if (d->params().find(nome))
                d->paramByName(nome).setValue(9900500);
        if (d->params().find("codigo_empresa"))
            d->paramByName("codigo_empresa").setValue(7);
        const data::ParsedSql pd = data::parseSql(d->sqlText());
        explica(qPrintable(d->objectName()), pd.text, valores(d, pd));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--plans") {
        planos();
        delete g_lista;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_lista;
    return 0;
}
