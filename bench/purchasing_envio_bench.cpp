// Sending 50 approved orders from the order window ("En&viar O.C." of the process list), all by
// e-mail: each order printed to its PDF, its request files read, its notification queued with the
// attachments and the order marked sent, one transaction per order; against the same 50 PDFs
// generated alone through the order report, in one run.
//
// Prepare a copy of the demo database with 50 approved orders in process 2026/7 (the superuser;
// the test cluster of scripts/test will do: source build/test-env.sh first), then run as the
// buyer:
//   export PGHOST=... PGPORT=...
//   psql -U postgres -d postgres -c "create database compras_envio_bench template compras_template"
//   psql -U postgres -d compras_envio_bench -f bench/db/ordens_envio.sql
//   PGUSER=comprador PGDATABASE=compras_envio_bench QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_envio_bench
// Between rounds the orders are made unsent again and the queued notifications removed, through a
// superuser session (PGUSER=postgres on the same database).

#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "framework/report/report.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "module/uiservice.h"
#include "purchasing/RelatorioOrdemCompra.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraEnviarOrdemCompra.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

using namespace compras;

namespace {

constexpr int kProcesso = 7;

PGconn* g_conn = nullptr;
PGconn* g_admin = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
int g_mensagens = 0; // boxes other than the question: a refusal or an error, which spoils a run

// Answers the window's question with Yes and counts everything else it shows.
class Respostas : public ui::Backend {
public:
    int message(const ui::MessageRequest& r, QWidget*) override {
        if (r.kind == ui::MessageKind::Confirmation)
            return ui::Yes;
        ++g_mensagens;
        std::fprintf(stderr, "envio_bench: %s\n", qPrintable(r.text));
        return ui::Ok;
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

PGconn* conecta(const char* conninfo) {
    PGconn* c = PQconnectdb(conninfo);
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "envio_bench: %s\n", PQerrorMessage(c));
        std::exit(1);
    }
    return c;
}

void admin(const char* sql) {
    PGresult* r = PQexec(g_admin, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "envio_bench: %s\n", PQerrorMessage(g_admin));
        std::exit(1);
    }
    PQclear(r);
}

// Every order of the process unsent, the queue of earlier rounds gone.
void recomeca() {
    admin("UPDATE korva_mat.ordem_compra SET enviada = 0, data_envio = NULL WHERE ano_processo = "
          "2026 AND numero_processo = 7; DELETE FROM korva.notificacao WHERE tabela = "
          "'KORVA_MAT.ORDEM_COMPRA'");
}

void prepara() {
    if (g_lista)
        return;
    g_conn = conecta("");
    g_admin = conecta("user=postgres");
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)"));
    InicializaModulo();
    ui::setBackend(std::make_unique<Respostas>());
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    for (QCheckBox* c : g_lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    g_lista->cxDateEdit1->setDate(QDate(2025, 1, 1));
    g_lista->B_LocalizaClick();
    if (!g_lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO",
                                      QVariantList{2026, kProcesso})) {
        std::fprintf(stderr, "envio_bench: process 2026/7 is not listed\n");
        std::exit(1);
    }
}

// The window as the list opens it, on the process's approved orders, each to be mailed.
std::unique_ptr<purchasing::TF_CotacaoCompraEnviarOrdemCompra> janela() {
    std::unique_ptr<purchasing::TF_CotacaoCompraEnviarOrdemCompra> f(
        framework::CriaForm<purchasing::TF_CotacaoCompraEnviarOrdemCompra>(g_lista));
    f->Q_Fornecedor->paramByName(QStringLiteral("ano_processo")).setValue(2026);
    f->Q_Fornecedor->paramByName(QStringLiteral("numero_processo")).setValue(kProcesso);
    f->Q_Fornecedor->open();
    f->show();
    for (int r = 1; r <= f->Q_Fornecedor->recordCount(); ++r) {
        f->Q_Fornecedor->setRecNo(r);
        f->Q_Fornecedor->edit();
        f->Q_Fornecedor->fieldByName(QStringLiteral("FORMA_ENVIO"))
            ->setAsString(purchasing::TF_CotacaoCompraEnviarOrdemCompra::email());
        f->Q_Fornecedor->post();
    }
    return f;
}

void BM_JanelaEnviaOrdens(benchmark::State& state) {
    prepara();
    int ordens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        recomeca();
        auto f = janela();
        ordens = f->Q_Fornecedor->recordCount();
        state.ResumeTiming();
        f->b_EnviarClick();
        state.PauseTiming();
        f->close();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["orders"] = ordens;
    state.counters["boxes"] = g_mensagens;
}
BENCHMARK(BM_JanelaEnviaOrdens)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_PdfsSozinhos(benchmark::State& state) {
    prepara();
    QList<double> numeros;
    PGresult* r = PQexec(g_conn, "SELECT numero_ordem_compra FROM korva_mat.ordem_compra WHERE "
                                 "ano_processo = 2026 AND numero_processo = 7 AND aprovado = 'S' "
                                 "ORDER BY numero_ordem_compra");
    for (int i = 0; i < PQntuples(r); ++i)
        numeros.append(QByteArray(PQgetvalue(r, i, 0)).toDouble());
    PQclear(r);
    const double ano = 2026;
    for (auto _ : state) {
        QTemporaryDir pasta;
        LimpaClausulaIn(2);
        for (double n : numeros)
            InsereClausulaIn(2, n);
        purchasing::RelatorioOrdemCompra relatorio(g_lista);
        for (double n : numeros) {
            relatorio.abre(ano, n, 2);
            relatorio.deviceType = report::Device::PDF;
            relatorio.textFileName =
                QDir(pasta.path())
                    .filePath(QStringLiteral("%1/ORDEM_COMPRA.PDF").arg(qlonglong(n)));
            QDir().mkpath(QFileInfo(relatorio.textFileName).path());
            relatorio.showPrintDialog = false;
            relatorio.print(g_lista);
        }
    }
    state.counters["orders"] = numeros.size();
}
BENCHMARK(BM_PdfsSozinhos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_lista;
    return 0;
}
