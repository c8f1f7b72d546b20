// "&Obter Vencedor" on processes of 30 suppliers x 1 000 and x 2 000 materials: from the click
// (its question answered at once) to the repainted workspace, against the determination routine
// alone (APURAR_VENCEDOR and its commit through bare libpq) on the same process in the same run.
// Between two determinations the winners are cleared again, outside the timing.
//
// Prepare a database once (bench/db/escala.sql), e.g. on the test cluster kept by
// COMPRAS_TEST_REUSE=1 scripts/test:
//   createdb -T compras_template compras_bench_venc
//   psql -d compras_bench_venc -f bench/db/escala.sql
//   psql -d compras_bench_venc -c "select escala.processo(1, 30, 1000)"
//        -c "select escala.processo(1, 30, 2000)" -c "vacuum analyze"
// then run with PGHOST/PGPORT/PGUSER=postgres/PGDATABASE=compras_bench_venc and
// QT_QPA_PLATFORM=offscreen:  build/bench/purchasing_winners_bench

#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/uiservice.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <map>

using namespace compras;
using purchasing::TF_CotacaoCompraDetalhe;

namespace {

// Every question answered Yes, as the buyer does.
class SempreSim : public ui::Backend {
public:
    int message(const ui::MessageRequest&, QWidget*) override { return ui::Yes; }
    bool inputText(const QString&, const QString&, QString&, QWidget*) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&, QWidget*) override {
        return QString();
    }
    QString saveFileName(const QString&, const QString&, const QString&, QWidget*) override {
        return QString();
    }
    void setClipboardText(const QString&) override {}
    bool openWithSystem(const QString&) override { return false; }
};

struct Processo {
    int ano = 0, numero = 0;
    QByteArray cotacao;
};

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
TF_CotacaoCompraDetalhe* g_w = nullptr;
std::map<int, Processo> g_processos; // by number of materials

void executa(const QByteArray& sql) {
    PGresult* r = PQexec(g_conn, sql.constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "winners_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    PQclear(r);
}

void limpa(const Processo& p) {
    executa("SELECT korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(" + p.cotacao + ")");
}

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "winners_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    executa("SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)");
    for (int materiais : {1000, 2000}) {
        const QByteArray sql =
            "SELECT p.ano_processo, p.numero_processo, c.id_cotacao_compra FROM "
            "korva_mat.processo_compra p JOIN korva_mat.cotacao_compra c USING (ano_processo, "
            "numero_processo) WHERE p.descricao = 'ESCALA 30 X " +
            QByteArray::number(materiais) +
            "' AND p.codigo_empresa = 1 ORDER BY p.numero_processo DESC LIMIT 1";
        PGresult* r = PQexec(g_conn, sql.constData());
        if (PQntuples(r) != 1) {
            std::fprintf(stderr,
                         "winners_bench: process 'ESCALA 30 X %d' of company 1 is needed "
                         "(see the head of this file)\n",
                         materiais);
            std::exit(1);
        }
        g_processos[materiais] = {std::atoi(PQgetvalue(r, 0, 0)), std::atoi(PQgetvalue(r, 0, 1)),
                                  QByteArray(PQgetvalue(r, 0, 2))};
        PQclear(r);
        limpa(g_processos[materiais]);
    }
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    ui::setBackend(std::make_unique<SempreSim>());
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    QApplication::processEvents();
    g_w = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
}

// Processes events until `alvo` has painted.
void esperaPintura(QWidget* alvo) {
    struct Pintura : QObject {
        QObject* alvo = nullptr;
        bool pintou = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == alvo && e->type() == QEvent::Paint)
                pintou = true;
            return false;
        }
    } pintura;
    pintura.alvo = alvo;
    qApp->installEventFilter(&pintura);
    alvo->update();
    while (!pintura.pintou)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&pintura);
}

// Opens the process in the workspace as the list's "Altera" does (without the modal loop).
void abre(const Processo& p) {
    data::Query* q = g_lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), {p.ano, p.numero})) {
        std::fprintf(stderr, "winners_bench: process %d not listed\n", p.numero);
        std::exit(1);
    }
    g_w->DS_Maintable->setDataSet(q);
    g_w->MainTable = q;
    q->edit();
    g_w->show();
    esperaPintura(g_w->cxGridDBTableView5->viewport());
}

void BM_Rotina(benchmark::State& state) {
    prepara();
    const Processo& p = g_processos[int(state.range(0))];
    const QByteArray sql = "SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(" + p.cotacao +
                           ", current_date, 'N')";
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        executa("BEGIN");
        executa(sql);
        executa("COMMIT");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        limpa(p);
    }
}

void BM_Tela(benchmark::State& state) {
    prepara();
    const Processo& p = g_processos[int(state.range(0))];
    abre(p);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        g_w->b_vencedor->click();
        esperaPintura(g_w->painelFornecedor(1)->cxGridFor->viewport());
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (g_w->b_vencedor->text() != QStringLiteral("Limpar Venced&or"))
            state.SkipWithError("no winners determined");
        g_w->b_vencedor->click(); // cleared again, through the screen
        QApplication::processEvents();
    }
    g_w->close();
    QApplication::processEvents();
}

// In each round the routine and the screen on the same process, for ratios under the same load.
BENCHMARK(BM_Rotina)
    ->Arg(1000)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK(BM_Tela)
    ->Arg(1000)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_w;
    delete g_lista;
    return 0;
}
