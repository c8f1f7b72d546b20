// The purchase-process list over a company with 100 000 processes (3 100 in the last 30 days,
// every status ticked), as the buyer `comprador`, in interleaved rounds (bench/common/rounds.h):
//  - the list's own statement (the screen's text, as Q_Maintable holds it) through bare libpq,
//    against the same statement computing the pending orders' text twice per row, as it did;
//  - the screen's refresh (selection keys, statement through the dataset, grid);
//  - six status boxes clicked in a row, until the list has settled: one refresh after the
//    clicks, against the six refreshes of a refresh per click;
//  - after the workspace closes: the process's row read again, against the whole list.
//
// Data: a copy of the database of bench/purchasing_workspace_bench.cpp with company 7 added
// (as postgres):
//   createdb -T compras_bench_ws compras_bench_lista
//   psql -d compras_bench_lista -c "select escala.empresa(7, 100000, 1000)" -c "vacuum analyze"
//        -c "alter database compras_bench_lista set synchronous_commit = on"
// then, on a machine as idle as can be had:
//   PGUSER=comprador PGDATABASE=compras_bench_lista QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_lista_bench [--rounds=N]

#include "common/rounds.h"
#include "common/session.h"
#include "data/sqltext.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "purchasing/U_CotacaoCompra.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <cstring>
#include <libpq-fe.h>
#include <string>

using namespace compras;

namespace {

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;

[[noreturn]] void falha(const char* texto) {
    bench::fail("lista_bench", texto);
}

void prepara() {
    bench::asSuperuser("lista_bench",
                       {"INSERT INTO korva.permissao_empresa (usuario, codigo_empresa) VALUES "
                        "('COMPRADOR', 7) ON CONFLICT DO NOTHING"});
    g_conn = bench::connectAsLogin("lista_bench");
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(7)"));
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    QApplication::processEvents();
    for (QCheckBox* c : g_lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    g_lista->B_LocalizaClick();
}

// The list's statement through bare libpq, every cell read.
struct Instrucao {
    QByteArray texto, empresa = "7", inicio, fim;
    explicit Instrucao(const QString& sql) : texto(data::parseSql(sql).text) {
        inicio = g_lista->cxDateEdit1->date().toString(Qt::ISODate).toLatin1();
        fim = g_lista->cxDateEdit2->date().toString(Qt::ISODate).toLatin1();
    }
    int executa() const {
        const char* valores[] = {empresa.constData(), inicio.constData(), fim.constData()};
        PGresult* r =
            PQexecParams(g_conn, texto.constData(), 3, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            falha(PQresultErrorMessage(r));
        size_t n = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                n += PQgetvalue(r, i, j)[0] != 0;
        const int linhas = PQntuples(r);
        PQclear(r);
        return linhas + int(n % 2);
    }
};

// The statement as it was: the pending orders' text called for each of its two columns.
QString instrucaoAnterior(QString sql) {
    const QString chamada = QStringLiteral(
        "KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_PENDENCIAS_OC(P.ANO_PROCESSO, P.NUMERO_PROCESSO)");
    sql.replace(QStringLiteral("PO.PENDENCIAS ORDEM_COMPRA_DESCRICAO"),
                chamada + QStringLiteral(" ORDEM_COMPRA_DESCRICAO"));
    sql.replace(QStringLiteral("REPLACE(PO.PENDENCIAS,"),
                QStringLiteral("REPLACE(") + chamada + QLatin1Char(','));
    QStringList linhas = sql.split(QLatin1Char('\n'));
    linhas.removeIf([](const QString& l) { return l.contains(QLatin1String(") PO")); });
    return linhas.join(QLatin1Char('\n'));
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
    prepara();
    const QString sql = g_lista->Q_Maintable->sqlText();
    const Instrucao agora(sql), antes(instrucaoAnterior(sql));
    if (agora.texto == antes.texto)
        falha("the earlier statement could not be rebuilt");
    std::printf("rows listed: %d\n", g_lista->Q_Maintable->recordCount());
    const QList<QCheckBox*> caixas = g_lista->findChildren<QCheckBox*>();
    int aberturas = 0;
    QObject::connect(g_lista->Q_Maintable, &data::Query::activeChanged,
                     [&](bool ativo) { aberturas += ativo; });
    std::vector<double> refreshes;
    // The six boxes after the first clicked off and on again, as a buyer ticks them; the time
    // until the list has been read again, the settling delay included.
    auto cliques = [&] {
        const int antes0 = aberturas;
        for (int i = 1; i < 7 && i < caixas.size(); ++i)
            caixas[i]->click();
        for (int i = 1; i < 7 && i < caixas.size(); ++i)
            caixas[i]->click();
        while (g_lista->TimerSituacao->isActive())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        refreshes.push_back(aberturas - antes0);
    };
    auto umaPorClique = [&] {
        for (int i = 0; i < 12; ++i)
            g_lista->B_LocalizaClick();
        QApplication::processEvents();
    };
    int lixo = 0;
    bench::Rounds r("process list, company of 100 000 processes, every status");
    for (int i = 0; i < rodadas; ++i) {
        g_lista->Q_Maintable->setRecNo(1 + (i * 37) % 500);
        r.round({{"statement, pending orders computed twice", [&] { lixo += antes.executa(); }},
                 {"statement, pending orders computed once", [&] { lixo += agora.executa(); }},
                 {"screen's refresh",
                  [&] {
                      g_lista->B_LocalizaClick();
                      QApplication::processEvents();
                  }},
                 {"twelve box clicks, settled", cliques},
                 {"twelve box clicks, a refresh per click", umaPorClique},
                 {"the process's row after the workspace", [&] {
                      g_lista->AtualizaProcessoAtual();
                      QApplication::processEvents();
                  }}});
    }
    r.report(
        {{"statement, pending orders computed once", "statement, pending orders computed twice"},
         {"screen's refresh", "statement, pending orders computed once"},
         {"twelve box clicks, settled", "twelve box clicks, a refresh per click"},
         {"the process's row after the workspace", "screen's refresh"}});
    std::printf("  refreshes per burst of clicks: min %.0f, max %.0f\n", bench::minimum(refreshes),
                *std::max_element(refreshes.begin(), refreshes.end()));
    delete g_lista;
    return lixo == 42 ? 1 : 0;
}
