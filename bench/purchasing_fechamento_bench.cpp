// Closing a process of 30 suppliers x 1 000 materials into purchase orders: from the click on
// "&Fechar Compra" (the question answered at once) to the first painted frame of the closing
// window, against the order generation routine alone (GERAR_ORDEM_COMPRA through bare libpq, in
// a transaction of its own), side by side in each round so that the ratio compares runs made
// under the same load. The orders are deleted again between rounds (not timed).
//
// Prepare a database with such a process once (bench/db/escala.sql), e.g. on the test cluster
// kept by COMPRAS_TEST_REUSE=1 scripts/test:
//   createdb -T compras_template compras_bench_fc
//   psql -d compras_bench_fc -f bench/db/escala.sql
//   psql -d compras_bench_fc -c "select escala.processo(1, 30, 1000)" -c "vacuum analyze"
// then run with PGHOST/PGPORT/PGUSER=postgres/PGDATABASE=compras_bench_fc and
// QT_QPA_PLATFORM=offscreen:  build/bench/purchasing_fechamento_bench
// The benchmark determines the winners of the process when it has none.

#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/uiservice.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"
#include "purchasing/U_CotacaoCompraFechamento.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <memory>
#include <vector>

using namespace compras;
using purchasing::TF_CotacaoCompraDetalhe;

namespace {

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
TF_CotacaoCompraDetalhe* g_detalhe = nullptr;
int g_ano = 0, g_numero = 0;
QString g_descricao;

// Every question answered Yes, every message acknowledged.
class SempreSim : public ui::Backend {
public:
    int message(const ui::MessageRequest& r, QWidget*) override {
        return (r.buttons & ui::Yes) ? int(ui::Yes) : int(ui::Ok);
    }
    bool inputText(const QString&, const QString&, QString&, QWidget*) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&, QWidget*) override {
        return {};
    }
    QString saveFileName(const QString&, const QString&, const QString&, QWidget*) override {
        return {};
    }
    void setClipboardText(const QString&) override {}
    bool openWithSystem(const QString&) override { return false; }
};

void executa(const QByteArray& sql) {
    PGresult* r = PQexec(g_conn, sql.constData());
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "fechamento_bench: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

QByteArray comProcesso(const char* sql) {
    return QByteArray(sql)
        .replace("$ANO", QByteArray::number(g_ano))
        .replace("$NUMERO", QByteArray::number(g_numero));
}

void excluiOrdens() {
    executa(comProcesso("SELECT korva_mat.pkg_cotacao_compra__excluir_ordem_compra($ANO, "
                        "$NUMERO)"));
}

void prepara() {
    if (g_lista)
        return;
    g_conn = PQconnectdb("");
    if (PQstatus(g_conn) != CONNECTION_OK) {
        std::fprintf(stderr, "fechamento_bench: %s\n", PQerrorMessage(g_conn));
        std::exit(1);
    }
    g_descricao = qEnvironmentVariable("FECHAMENTO_PROCESSO", QStringLiteral("ESCALA 30 X 1000"));
    executa("SET DateStyle = 'ISO, DMY'");
    executa("SELECT korva.pkg_korva__set_empresa(1)");
    const QByteArray busca = "SELECT p.ano_processo, p.numero_processo, c.id_cotacao_compra FROM "
                             "korva_mat.processo_compra p JOIN korva_mat.cotacao_compra c USING "
                             "(ano_processo, numero_processo) WHERE p.descricao = '" +
                             g_descricao.toLatin1() +
                             "' AND p.codigo_empresa = 1 ORDER BY p.numero_processo DESC LIMIT 1";
    PGresult* r = PQexec(g_conn, busca.constData());
    if (PQntuples(r) != 1) {
        std::fprintf(stderr,
                     "fechamento_bench: a process '%s' of company 1 is needed (see the "
                     "head of this file)\n",
                     g_descricao.toLatin1().constData());
        std::exit(1);
    }
    g_ano = std::atoi(PQgetvalue(r, 0, 0));
    g_numero = std::atoi(PQgetvalue(r, 0, 1));
    const QByteArray id = PQgetvalue(r, 0, 2);
    PQclear(r);
    executa(comProcesso("SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_mat.ordem_compra WHERE "
                        "ano_processo = $ANO AND numero_processo = $NUMERO) THEN "
                        "korva_mat.pkg_cotacao_compra__excluir_ordem_compra($ANO, $NUMERO) END"));
    executa("SELECT CASE WHEN NOT korva_mat.cotacao_tem_vencedor(" + id +
            ") THEN korva_mat.pkg_cotacao_compra__apurar_vencedor(" + id +
            ", current_date, 'N') END");
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    ui::setBackend(std::make_unique<SempreSim>());
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    QApplication::processEvents();
    g_lista->ckbPendente->setChecked(true);
    g_lista->B_LocalizaClick();
    g_detalhe = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
}

// Opens the process in the workspace as the list's "Altera" does (without the modal loop).
void abre() {
    data::Query* q = g_lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), {g_ano, g_numero})) {
        std::fprintf(stderr, "fechamento_bench: process %d not listed\n", g_numero);
        std::exit(1);
    }
    g_detalhe->DS_Maintable->setDataSet(q);
    g_detalhe->MainTable = q;
    q->edit();
    g_detalhe->show();
    QApplication::processEvents();
}

void fecha() {
    g_detalhe->close();
    QApplication::processEvents();
}

// The click on "&Fechar Compra" until the closing window has painted its first frame; the window
// is closed right after.
double fechaCompra() {
    auto* janela = g_detalhe->F_CotacaoCompraDetalheFechamento;
    struct Pintura : QObject {
        QWidget* alvo = nullptr;
        QElapsedTimer* relogio = nullptr;
        double ns = -1;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (ns < 0 && o == alvo && e->type() == QEvent::Paint) {
                ns = double(relogio->nsecsElapsed());
                QTimer::singleShot(0, alvo->window(), [w = alvo->window()] { w->close(); });
            }
            return false;
        }
    } pintura;
    QElapsedTimer t;
    pintura.alvo = janela->cxGridParcelas->viewport();
    pintura.relogio = &t;
    qApp->installEventFilter(&pintura);
    t.start();
    g_detalhe->b_FecharCotacao->click();
    qApp->removeEventFilter(&pintura);
    if (pintura.ns < 0) {
        std::fprintf(stderr, "fechamento_bench: the closing window was not shown\n");
        std::exit(1);
    }
    return pintura.ns;
}

double rotina() {
    QElapsedTimer t;
    t.start();
    executa("BEGIN");
    executa(comProcesso("SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra($ANO, "
                        "$NUMERO)"));
    executa("COMMIT");
    return double(t.nsecsElapsed());
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_FecharCompra(benchmark::State& state) {
    prepara();
    std::vector<double> tela, banco, razao;
    int rodada = 0;
    for (auto _ : state) {
        // The two in turn first, so that neither always runs on a warmer cache.
        double tTela = 0, tBanco = 0;
        for (int i = 0; i < 2; ++i) {
            if ((rodada + i) % 2 == 0) {
                abre();
                tTela = fechaCompra();
                fecha();
            } else {
                tBanco = rotina();
            }
            excluiOrdens();
        }
        ++rodada;
        tela.push_back(tTela / 1e6);
        banco.push_back(tBanco / 1e6);
        razao.push_back(tTela / tBanco);
    }
    state.counters["screen_ms"] = mediana(tela);
    state.counters["routine_ms"] = mediana(banco);
    state.counters["screen_over_routine"] = mediana(razao);
}
BENCHMARK(BM_FecharCompra)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_detalhe;
    delete g_lista;
    return 0;
}
