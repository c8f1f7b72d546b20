// The quotation workspace on processes of 30 suppliers x 1 000 materials:
//  - opening one, from the call to the first painted frame (offscreen), in a new workspace (every
//    supplier panel built) and in a workspace that has opened another such process (panels
//    reused), against the item statement alone run through bare libpq with every cell read;
//  - the three side by side in each round, for ratios under the same load;
//  - one price typed: the key press, the value into the item row, the item total, the ideal
//    value and every supplier's distance recomputed, the grids repainted (median per keystroke).
//
// Prepare a database with two such processes once (bench/db/escala.sql), e.g. on the test
// cluster kept by COMPRAS_TEST_REUSE=1 scripts/test:
//   createdb -T compras_template compras_bench_ws
//   psql -d compras_bench_ws -f bench/db/escala.sql
//   psql -d compras_bench_ws -c "select escala.processo(1, 30, 1000)"
//        -c "select escala.processo(1, 30, 1000)" -c "vacuum analyze"
// then run with PGHOST/PGPORT/PGUSER=postgres/PGDATABASE=compras_bench_ws and
// QT_QPA_PLATFORM=offscreen:  build/bench/purchasing_workspace_bench
// The benchmark reopens the generated quotations (prices can be typed only into open ones).

#include "data/sqltext.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "purchasing/ItemCotacaoSql.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollArea>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <vector>

using namespace compras;
using purchasing::TF_CotacaoCompraDetalhe;

namespace {

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
TF_CotacaoCompraDetalhe* g_reusado = nullptr;
std::vector<int> g_processos; // numbers of the 30 x 1000 processes (year of today)
int g_ano = 0;

QString escalar(const char* sql) {
    PGresult* r = PQexec(g_conn, sql);
    QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                    ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                    : QString();
    PQclear(r);
    return v;
}

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "workspace_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)"));
    PGresult* r = PQexec(g_conn, "SELECT ano_processo, numero_processo FROM "
                                 "korva_mat.processo_compra WHERE descricao = 'ESCALA 30 X 1000' "
                                 "AND codigo_empresa = 1 ORDER BY numero_processo DESC LIMIT 2");
    for (int i = 0; i < PQntuples(r); ++i) {
        g_ano = std::atoi(PQgetvalue(r, i, 0));
        g_processos.push_back(std::atoi(PQgetvalue(r, i, 1)));
    }
    PQclear(r);
    if (g_processos.size() < 2) {
        std::fprintf(stderr, "workspace_bench: two processes 'ESCALA 30 X 1000' of company 1 are "
                             "needed (see the head of this file)\n");
        std::exit(1);
    }
    PQclear(PQexec(g_conn,
                   "UPDATE korva_mat.cotacao_compra_fornecedor f SET encerrada = 0 FROM "
                   "korva_mat.cotacao_compra c, korva_mat.processo_compra p WHERE "
                   "c.id_cotacao_compra = f.id_cotacao_compra AND p.ano_processo = "
                   "c.ano_processo AND p.numero_processo = c.numero_processo AND p.descricao = "
                   "'ESCALA 30 X 1000' AND f.encerrada = 1"));
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    QApplication::processEvents();
}

// Opens the process in the workspace as the list's "Altera" does (without the modal loop) and
// returns once the first frame of the window has been painted.
void abre(TF_CotacaoCompraDetalhe* w, int numero) {
    data::Query* q = g_lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), {g_ano, numero})) {
        std::fprintf(stderr, "workspace_bench: process %d not listed\n", numero);
        std::exit(1);
    }
    struct Pintura : QObject {
        QObject* alvo = nullptr;
        bool pintou = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == alvo && e->type() == QEvent::Paint)
                pintou = true;
            return false;
        }
    } pintura;
    pintura.alvo = w->cxGridDBTableView5->viewport();
    qApp->installEventFilter(&pintura);
    w->DS_Maintable->setDataSet(q);
    w->MainTable = q;
    q->edit();
    w->show();
    while (!pintura.pintou)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&pintura);
}

void fecha(TF_CotacaoCompraDetalhe* w) {
    w->close();
    QApplication::processEvents();
}

// The item statement for 30 suppliers run through bare libpq, every cell read.
struct InstrucaoItens {
    data::ParsedSql sql = data::parseSql(purchasing::SqlItensCotacao(30).join('\n'));
    QByteArray ano, base, converter = "N", numeros[2];
    std::vector<const char*> valores;
    size_t numero = 0;
    int linhas = 0, colunas = 0;

    InstrucaoItens() {
        ano = QByteArray::number(g_ano);
        base = escalar("SELECT current_date").toLatin1();
        numeros[0] = QByteArray::number(g_processos[0]);
        numeros[1] = QByteArray::number(g_processos[1]);
        for (const QString& nome : sql.paramNames) {
            if (nome == QLatin1String("numero_processo"))
                numero = valores.size();
            valores.push_back(nome == QLatin1String("ano_processo") ? ano.constData()
                              : nome == QLatin1String("data_base")  ? base.constData()
                              : nome == QLatin1String("converter")  ? converter.constData()
                                                                    : numeros[0].constData());
        }
    }
    void executa(int processo) {
        valores[numero] = numeros[processo].constData();
        PGresult* r = PQexecParams(g_conn, sql.text.constData(), int(valores.size()), nullptr,
                                   valores.data(), nullptr, nullptr, 0);
        linhas = PQntuples(r);
        colunas = PQnfields(r);
        size_t n = 0;
        for (int i = 0; i < linhas; ++i)
            for (int j = 0; j < colunas; ++j)
                n += PQgetvalue(r, i, j)[0] != 0;
        benchmark::DoNotOptimize(n);
        PQclear(r);
    }
};

void BM_InstrucaoItens(benchmark::State& state) {
    prepara();
    InstrucaoItens instrucao;
    int vez = 0;
    for (auto _ : state)
        instrucao.executa(vez++ % 2); // the two processes in turn, as the openings below
    state.counters["rows"] = instrucao.linhas;
    state.counters["columns"] = instrucao.colunas;
}
BENCHMARK(BM_InstrucaoItens)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4)
    ->Repetitions(5);

// A new workspace each time: thirty supplier panels are built while the process opens.
void BM_AbrePrimeiraVez(benchmark::State& state) {
    prepara();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* w = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
        QApplication::processEvents();
        state.ResumeTiming();
        abre(w, g_processos[size_t(i++ % 2)]);
        state.PauseTiming();
        if (w->FUltimoIndiceFornecedorCriado != 30)
            state.SkipWithError("panels not built");
        fecha(w);
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrePrimeiraVez)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4)
    ->Repetitions(5);

// The workspace that opened one process opens the other: the panels are reused.
void BM_AbreComPaineisReusados(benchmark::State& state) {
    prepara();
    if (!g_reusado) {
        g_reusado = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
        abre(g_reusado, g_processos[1]);
        fecha(g_reusado);
    }
    int i = 0;
    for (auto _ : state) {
        abre(g_reusado, g_processos[size_t(i++ % 2)]);
        state.PauseTiming();
        fecha(g_reusado);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbreComPaineisReusados)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4)
    ->Repetitions(5);

// The three measures side by side in each round (statement, opening in a new workspace, opening
// the other process in a workspace whose panels exist), so that the ratios compare runs made under
// the same load of the machine; medians of the rounds' ratios.
void BM_Comparacao(benchmark::State& state) {
    prepara();
    InstrucaoItens instrucao;
    auto* reusado = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
    abre(reusado, g_processos[1]);
    fecha(reusado);
    std::vector<double> primeira, segunda, entre;
    int rodada = 0;
    for (auto _ : state) {
        const int p = rodada++ % 2;
        QElapsedTimer t;
        t.start();
        instrucao.executa(p);
        const double sql = double(t.nsecsElapsed());
        auto* nova = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
        QApplication::processEvents();
        t.restart();
        abre(nova, g_processos[size_t(p)]);
        const double tNova = double(t.nsecsElapsed());
        fecha(nova);
        delete nova;
        t.restart();
        abre(reusado, g_processos[size_t(p)]);
        const double tReusado = double(t.nsecsElapsed());
        fecha(reusado);
        primeira.push_back(tNova / sql);
        segunda.push_back(tReusado / sql);
        entre.push_back(tReusado / tNova);
    }
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["new_over_sql"] = mediana(primeira);
    state.counters["reused_over_sql"] = mediana(segunda);
    state.counters["reused_over_new"] = mediana(entre);
    delete reusado;
}
BENCHMARK(BM_Comparacao)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

// Typing prices into supplier 15's grid on a row in the middle of the list.
void BM_DigitaPreco(benchmark::State& state) {
    prepara();
    if (!g_reusado) {
        g_reusado = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
        abre(g_reusado, g_processos[1]);
        fecha(g_reusado);
    }
    TF_CotacaoCompraDetalhe* w = g_reusado;
    abre(w, g_processos[0]);
    purchasing::PainelFornecedor* p = w->painelFornecedor(15);
    w->ScrollBox1->ensureWidgetVisible(p);
    w->Q_Material->setRecNo(500);
    auto* grade = p->cxGridFor;
    const QModelIndex celula = grade->model()->index(499, p->coluna("VALOR_UNITARIO")->Index());
    grade->setCurrentIndex(celula);
    QApplication::processEvents();
    std::vector<double> tempos;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        w->cxGridForEditKeyPress(grade);
        grade->model()->setData(celula, QString::number(10 + i++ % 7) + QStringLiteral(",5"),
                                Qt::EditRole);
        QApplication::processEvents();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    state.counters["median_ms"] = tempos[tempos.size() / 2];
    state.counters["ideal"] = w->Q_Material->fieldByName(QStringLiteral("MENOR_VALOR"))->asFloat();
    w->Q_Material->cancel();
    fecha(w);
}
BENCHMARK(BM_DigitaPreco)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_reusado;
    delete g_lista;
    return 0;
}
