// One supplier's steps in the quotation workspace on a process of 30 suppliers x 1 000 materials:
// "Encerrar Cotação" and its undo, and saving the supplier's delivery term, each from the click
// (or the save) to the repainted grid of that supplier; against reading that supplier's item
// rows alone (every column, every cell, bare libpq), and beside the whole item list read again
// (what closing a quotation cost before the list was refreshed in place). Interleaved rounds
// (bench/common/rounds.h): every side once per round, the order turning.
// The goal's figure is the refresh inside each step: from its committed write to the repainted
// grid (the supplier's row and item columns read again and put into the rows shown, the totals,
// the repaint), against the same read of the supplier's rows; the whole step's ratio follows.
//
// Data (bench/db/escala.sql), as for purchasing_winners_bench (the same database serves both):
//   psql -U postgres -d compras_bench_venc -c "select escala.processo(1, 30, 1000)"
// Run as the demo buyer (the preparation reopens the process's quotations as postgres):
//   PGUSER=comprador PGDATABASE=compras_bench_venc QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_refresh_bench [--rounds=N] [--supplier=1]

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
#include <QScrollArea>
#include <cstring>
#include <libpq-fe.h>
#include <string>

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

PGconn* g_conn = nullptr;

[[noreturn]] void falha(const char* texto) {
    bench::fail("refresh_bench", texto);
}

QString escalar(const char* sql) {
    return bench::scalar(g_conn, sql);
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

int argumento(int argc, char** argv, const char* nome, int padrao) {
    const std::string prefixo = std::string("--") + nome + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefixo.c_str(), prefixo.size()) == 0)
            return std::atoi(argv[i] + prefixo.size());
    return padrao;
}

// The supplier's item rows, every cell read; returns the number of non-empty cells.
size_t leLinhas(const QByteArray& id) {
    const char* valores[] = {id.constData()};
    PGresult* r = PQexecParams(g_conn,
                               "SELECT * FROM korva_mat.cotacao_compra_material WHERE "
                               "id_cotacao_compra_fornecedor = $1",
                               1, nullptr, valores, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        falha(PQresultErrorMessage(r));
    size_t n = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j)
            n += !PQgetisnull(r, i, j) && PQgetvalue(r, i, j)[0] != 0;
    PQclear(r);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rodadas = argumento(argc, argv, "rounds", 10);
    const int n = argumento(argc, argv, "supplier", 1);

    bench::asSuperuser("refresh_bench",
                       {"UPDATE korva_mat.cotacao_compra_fornecedor f SET encerrada = 0 FROM "
                        "korva_mat.cotacao_compra c, korva_mat.processo_compra p WHERE "
                        "c.id_cotacao_compra = f.id_cotacao_compra AND p.ano_processo = "
                        "c.ano_processo AND p.numero_processo = c.numero_processo AND "
                        "p.descricao = 'ESCALA 30 X 1000' AND f.encerrada = 1",
                        "UPDATE korva_mat.cotacao_compra_material m SET vencedor = 0 FROM "
                        "korva_mat.cotacao_compra_fornecedor f JOIN korva_mat.cotacao_compra c "
                        "USING (id_cotacao_compra) JOIN korva_mat.processo_compra p USING "
                        "(ano_processo, numero_processo) WHERE f.id_cotacao_compra_fornecedor = "
                        "m.id_cotacao_compra_fornecedor AND p.descricao = 'ESCALA 30 X 1000' AND "
                        "m.vencedor = 1"});

    g_conn = bench::connectAsLogin("refresh_bench");
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)"));
    const int ano = escalar("SELECT p.ano_processo FROM korva_mat.processo_compra p WHERE "
                            "p.descricao = 'ESCALA 30 X 1000' AND p.codigo_empresa = 1 "
                            "ORDER BY p.numero_processo DESC LIMIT 1")
                        .toInt();
    const int numero = escalar("SELECT p.numero_processo FROM korva_mat.processo_compra p WHERE "
                               "p.descricao = 'ESCALA 30 X 1000' AND p.codigo_empresa = 1 "
                               "ORDER BY p.numero_processo DESC LIMIT 1")
                           .toInt();
    if (numero == 0)
        falha("process 'ESCALA 30 X 1000' of company 1 is needed (see the head of this file)");

    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    ui::setBackend(std::make_unique<SempreSim>());
    auto* lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    lista->show();
    QApplication::processEvents();
    auto* w = framework::CriaForm<TF_CotacaoCompraDetalhe>(lista);
    data::Query* q = lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), {ano, numero}))
        falha("the process is not listed");
    w->DS_Maintable->setDataSet(q);
    w->MainTable = q;
    q->edit();
    w->show();
    esperaPintura(w->cxGridDBTableView5->viewport());

    purchasing::PainelFornecedor* p = w->painelFornecedor(n);
    if (!p)
        falha("no such supplier position");
    // A panel out of view would never paint.
    w->ScrollBox1->ensureWidgetVisible(p);
    QApplication::processEvents();
    const QByteArray id =
        p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
            ->asString()
            .toLatin1();
    QWidget* grade = p->cxGridFor->viewport();
    auto encerrada = [&] {
        return p->Q_Fornecedor->fieldByName(QStringLiteral("ENCERRADA"))->asInteger() == 1;
    };
    size_t lixo = 0;
    int prazo = 0;
    bench::Rounds r("one supplier's steps, 30 suppliers x 1 000 materials (supplier " +
                    std::to_string(n) + ")");
    // The refresh is what the screen does from its committed write to the repainted grid (the
    // supplier's row and item columns read again and put into the rows shown, the totals, the
    // repaint): timed from the last commit of the step, inside the step itself.
    data::Database* banco = DataModule_Library->Database1;
    bench::Time commit;
    banco->afterCommit = [&] {
        commit = {bench::now(CLOCK_MONOTONIC), bench::now(CLOCK_PROCESS_CPUTIME_ID)};
    };
    auto passo = [&](const std::string& nome, const std::string& refresh,
                     const std::function<void()>& f) {
        commit = {};
        const bench::Time t = bench::measure([&] {
            f();
            esperaPintura(grade);
        });
        const bench::Time fim{bench::now(CLOCK_MONOTONIC), bench::now(CLOCK_PROCESS_CPUTIME_ID)};
        if (commit.wall == 0)
            falha("the step committed nothing");
        r.note(nome, t.wall, t.cpu);
        r.note(refresh, fim.wall - commit.wall, fim.cpu - commit.cpu);
    };
    for (int i = 0; i < rodadas; ++i) {
        r.round({
            {"supplier's lines read (baseline)", [&] { lixo += leLinhas(id); }},
            {"close and reopen",
             [&] {
                 passo("close the supplier's quotation", "refresh after closing",
                       [&] { p->btnEncerrarCotacao->click(); });
                 if (!encerrada())
                     falha("the quotation did not close");
                 passo("reopen the supplier's quotation", "refresh after reopening",
                       [&] { p->btnEncerrarCotacao->click(); });
                 if (encerrada())
                     falha("the quotation did not reopen");
             }},
            {"save the supplier's delivery term",
             [&] {
                 passo("save the supplier (delivery term)", "refresh after saving", [&] {
                     p->Q_Fornecedor->edit();
                     p->Q_Fornecedor->fieldByName(QStringLiteral("PRAZO_ENTREGA"))
                         ->setAsInteger(10 + prazo++ % 5);
                     w->AtualizaDadosFornecedor(n);
                 });
             }},
            {"whole item list read again (before)",
             [&] {
                 const bench::Time t = bench::measure([&] {
                     w->MontarAbrirQueryMaterial();
                     esperaPintura(grade);
                 });
                 r.note("whole list read again", t.wall, t.cpu);
             }},
        });
        std::fprintf(stderr, "round %d done\n", i + 1);
    }
    // What each step asks of the server (outside the timing).
    banco->afterCommit = nullptr;
    auto conta = [&](const char* nome, const std::function<void()>& f) {
        banco->resetCounts();
        f();
        QApplication::processEvents();
        const data::Database::Counts c = banco->counts();
        std::printf("%s: %llu statements, %llu round trips, %llu commits\n", nome,
                    static_cast<unsigned long long>(c.statements),
                    static_cast<unsigned long long>(c.roundTrips),
                    static_cast<unsigned long long>(c.commits));
    };
    conta("close", [&] { p->btnEncerrarCotacao->click(); });
    conta("reopen", [&] { p->btnEncerrarCotacao->click(); });
    conta("save the delivery term", [&] {
        p->Q_Fornecedor->edit();
        p->Q_Fornecedor->fieldByName(QStringLiteral("PRAZO_ENTREGA"))
            ->setAsInteger(10 + prazo++ % 5);
        w->AtualizaDadosFornecedor(n);
    });
    r.report({{"refresh after closing", "supplier's lines read (baseline)"},
              {"refresh after reopening", "supplier's lines read (baseline)"},
              {"refresh after saving", "supplier's lines read (baseline)"},
              {"close the supplier's quotation", "supplier's lines read (baseline)"},
              {"reopen the supplier's quotation", "supplier's lines read (baseline)"},
              {"save the supplier (delivery term)", "supplier's lines read (baseline)"},
              {"whole list read again", "supplier's lines read (baseline)"}},
             true);
    w->close();
    QApplication::processEvents();
    delete w;
    delete lista;
    if (lixo == 42)
        std::printf(" ");
    return 0;
}
