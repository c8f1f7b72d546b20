// "&Obter Vencedor" and "Limpar Venced&or" on processes of 30 suppliers x 1 000 and x 2 000
// materials: from the click (its question answered at once) to the repainted workspace, against
// the database routine alone (APURAR_VENCEDOR, or CANCELAR_APURACAO_VENCEDOR, with its commit,
// through bare libpq) on the same process. Interleaved rounds (bench/common/rounds.h): in every
// round each side runs once, the order turning, so that the ratios compare runs made under the
// same load; the table gives the minimum and the median of each side and of the rounds' ratios.
//
// Prepare a database once (bench/db/escala.sql), e.g. on the test cluster kept by
// COMPRAS_TEST_REUSE=1 scripts/test (PGHOST/PGPORT from build/test-env.sh):
//   createdb -U postgres -T compras_template compras_bench_venc
//   psql -U postgres -d compras_bench_venc -f bench/db/escala.sql
//   psql -U postgres -d compras_bench_venc -c "select escala.processo(1, 30, 1000)"
//        -c "select escala.processo(1, 30, 2000)" -c "vacuum analyze"
//        -c "alter database compras_bench_venc set synchronous_commit = on"
// then run as the demo buyer (the preparation closes the generated quotations as postgres):
//   PGUSER=comprador PGDATABASE=compras_bench_venc QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_winners_bench [--rounds=N] [--materials=1000|2000]

#include "common/rounds.h"
#include "common/session.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/uiservice.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstring>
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
    TF_CotacaoCompraDetalhe* w = nullptr; // the workspace open on it
};

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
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

// --materials=N: only the process of N materials (0: both).
int g_so = 0;

void prepara() {
    // The generated quotations closed (another benchmark of the same data reopens them).
    bench::asSuperuser("winners_bench",
                       {"UPDATE korva_mat.cotacao_compra_fornecedor f SET encerrada = 1 FROM "
                        "korva_mat.cotacao_compra c, korva_mat.processo_compra p WHERE "
                        "c.id_cotacao_compra = f.id_cotacao_compra AND p.ano_processo = "
                        "c.ano_processo AND p.numero_processo = c.numero_processo AND "
                        "p.descricao IN ('ESCALA 30 X 1000', 'ESCALA 30 X 2000') AND "
                        "f.encerrada = 0"});
    g_conn = bench::connectAsLogin("winners_bench");
    executa("SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)");
    for (int materiais : {1000, 2000}) {
        if (g_so != 0 && g_so != materiais)
            continue;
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
void abre(Processo& p) {
    p.w = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
    TF_CotacaoCompraDetalhe* g_w = p.w;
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

[[noreturn]] void falha(const char* texto) {
    bench::fail("winners_bench", texto);
}

// The routine alone, with its commit; then its undo, as the two sides of one round.
void rotina(bench::Rounds& r, const Processo& p, const std::string& sufixo) {
    const QByteArray apura = "SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(" + p.cotacao +
                             ", current_date, 'N')";
    const QByteArray cancela =
        "SELECT korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(" + p.cotacao + ")";
    for (const auto& [nome, sql] :
         {std::pair{"routine, determine", apura}, std::pair{"routine, clear", cancela}}) {
        const bench::Time t = bench::measure([&] {
            executa("BEGIN");
            executa(sql);
            executa("COMMIT");
        });
        r.note(nome + sufixo, t.wall, t.cpu);
    }
}

// The screen's two clicks, each to the repainted grid of the first supplier.
void tela(bench::Rounds& r, const Processo& p, const std::string& sufixo) {
    TF_CotacaoCompraDetalhe* w = p.w;
    for (const char* nome : {"screen, determine", "screen, clear"}) {
        const bench::Time t = bench::measure([&] {
            w->b_vencedor->click();
            esperaPintura(w->painelFornecedor(1)->cxGridFor->viewport());
        });
        r.note(nome + sufixo, t.wall, t.cpu);
        const bool comVencedor = w->b_vencedor->text() == QStringLiteral("Limpar Venced&or");
        if (comVencedor != (std::strcmp(nome, "screen, determine") == 0))
            falha("the click did not determine (or clear) the winners");
    }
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
    QApplication app(argc, argv);
    const int rodadas = argumento(argc, argv, "rounds", 10);
    g_so = argumento(argc, argv, "materials", 0);
    prepara();
    // One process at a time (the workspace follows the list's current row); the growth from
    // 1 000 to 2 000 materials is the ratio of the two tables' medians.
    for (auto& [m, p] : g_processos) {
        abre(p);
        const std::string sufixo = " " + std::to_string(m);
        bench::Rounds r("winners, 30 suppliers x " + std::to_string(m) + " materials");
        for (int i = 0; i < rodadas; ++i)
            r.round({{"routine" + sufixo, [&] { rotina(r, p, sufixo); }},
                     {"screen" + sufixo, [&] { tela(r, p, sufixo); }}});
        r.report({{"screen, determine" + sufixo, "routine, determine" + sufixo},
                  {"screen, clear" + sufixo, "routine, clear" + sufixo}},
                 true);
        p.w->close();
        QApplication::processEvents();
        if (g_lista->Q_Maintable->state() != data::DataSetState::Browse)
            g_lista->Q_Maintable->cancel();
        delete p.w;
        p.w = nullptr;
    }
    delete g_lista;
    return 0;
}
