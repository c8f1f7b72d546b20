// "&Adicionar" of the requests dialog on a closed batch of 500 requests (one material each) into a
// process with 30 suppliers, lines generated for all of them: from the click (the batch question
// answered at once) to the dialog's list and the workspace read again, against the database work
// alone (the same attaching statement, the batch's line generation, the contract suppliers' look-up
// and the commit, through bare libpq on the same session). Between two attachments the batch is
// taken out again (outside the timing). Interleaved rounds (bench/common/rounds.h).
//
// Prepare a database once, e.g. on the test cluster kept by COMPRAS_TEST_REUSE=1 scripts/test:
//   createdb -T compras_template compras_bench_lote
//   psql -d compras_bench_lote -f bench/db/escala.sql -f bench/db/lote_processo.sql
//   psql -d compras_bench_lote -c "select escala.lote_processo(30, 500)" -c "vacuum analyze"
// then run with PGHOST/PGPORT/PGUSER=comprador/PGDATABASE=compras_bench_lote and
// QT_QPA_PLATFORM=offscreen:  build/bench/purchasing_solicitacoes_bench [rounds]
// (the superuser "postgres" of the same cluster takes the batch out between attachments).

#include "common/rounds.h"
#include "common/session.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "module/uiservice.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"
#include "purchasing/U_CotacaoCompraDetalheSolicitacao.h"

#include <QApplication>
#include <QTabBar>
#include <libpq-fe.h>

using namespace compras;
using purchasing::TF_CotacaoCompraDetalhe;
using purchasing::TF_CotacaoCompraDetalheSolicitacao;

namespace {

// Every question answered Yes, every message closed, as the buyer does.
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
PGconn* g_admin = nullptr; // the superuser, to take the batch out again between rounds

[[noreturn]] void falha(const char* texto) {
    std::fprintf(stderr, "solicitacoes_bench: %s %s\n", texto, PQerrorMessage(g_conn));
    std::exit(1);
}

QByteArray escalar(const QByteArray& sql) {
    PGresult* r = PQexec(g_conn, sql.constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        falha(sql.constData());
    const QByteArray v = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    return v;
}

struct Processo {
    QByteArray ano, numero, cotacao, lote;
};

// What the dialog asks of the database for one batch, in one transaction.
void trabalhoDoBanco(const Processo& p) {
    escalar("BEGIN");
    escalar("UPDATE korva_mat.solicitacao_compra s SET ano_processo = " + p.ano +
            ", numero_processo = " + p.numero + " WHERE s.id_solicitacao_lote = " + p.lote +
            " AND s.codigo_empresa = 1 AND s.codigo_empresa IN (SELECT e.codigo_empresa FROM "
            "korva.empresas_permitidas e) AND s.forma = 1 AND s.aprovado = 'S' AND s.data_baixa "
            "IS NULL AND s.usuario_baixa IS NULL AND s.ano_processo IS NULL AND "
            "s.numero_processo IS NULL RETURNING s.codigo_material");
    escalar("SELECT korva_mat.gera_cotacao_lote(" + p.cotacao + ", " + p.lote + ")");
    escalar("SELECT c.codigo_fornecedor, min(ci.codigo_material) FROM "
            "korva_mat.contrato_fornecedor c JOIN korva_mat.contrato_fornecedor_item ci ON "
            "ci.id_contrato_fornecedor = c.id_contrato_fornecedor WHERE ci.codigo_material IN "
            "(SELECT s.codigo_material FROM korva_mat.solicitacao_compra s WHERE "
            "s.id_solicitacao_lote = " +
            p.lote +
            ") AND c.codigo_empresa = 1 AND c.data_validade >= current_date AND "
            "c.situacao = 'A' AND c.data_baixa IS NULL GROUP BY c.codigo_fornecedor");
    escalar("COMMIT");
}

void desfaz(const Processo& p) {
    const QByteArray sql = "SELECT escala.lote_processo_desfaz(" + p.cotacao + ", " + p.lote + ")";
    PGresult* r = PQexec(g_admin, sql.constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "solicitacoes_bench: %s", PQerrorMessage(g_admin));
        std::exit(1);
    }
    PQclear(r);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::atoi(argv[1]) : 6;
    g_conn = bench::connectAsLogin("solicitacoes_bench");
    g_admin = PQconnectdb("user=postgres");
    if (PQstatus(g_admin) != CONNECTION_OK)
        falha("superuser connection:");
    escalar("SET DateStyle = 'ISO, DMY'");
    escalar("SELECT korva.pkg_korva__set_empresa(1)");
    Processo p;
    {
        PGresult* r =
            PQexec(g_conn, "SELECT p.ano_processo, p.numero_processo, c.id_cotacao_compra, "
                           "l.id_solicitacao_lote FROM korva_mat.processo_compra p JOIN "
                           "korva_mat.cotacao_compra c USING (ano_processo, numero_processo) "
                           "JOIN korva_mat.solicitacao_lote l ON l.descricao = 'LOTE DE ESCALA "
                           "500' WHERE p.descricao = 'LOTE 30 X 500' ORDER BY "
                           "p.numero_processo DESC, l.id_solicitacao_lote DESC LIMIT 1");
        if (PQntuples(r) != 1)
            falha("process 'LOTE 30 X 500' is needed (see the head of this file)");
        p = {PQgetvalue(r, 0, 0), PQgetvalue(r, 0, 1), PQgetvalue(r, 0, 2), PQgetvalue(r, 0, 3)};
        PQclear(r);
    }
    desfaz(p);

    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    ui::setBackend(std::make_unique<SempreSim>());
    auto* lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    lista->show();
    QApplication::processEvents();
    auto* w = framework::CriaForm<TF_CotacaoCompraDetalhe>(lista);
    data::Query* q = lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"),
                   {p.ano.toInt(), p.numero.toInt()}))
        falha("the process is not listed");
    w->DS_Maintable->setDataSet(q);
    w->MainTable = q;
    q->edit();
    w->show();
    QApplication::processEvents();

    bench::Rounds r("attaching a batch of 500 requests, 30 suppliers");
    const std::vector<std::string> lados{"database work alone", "dialog's Adicionar"};
    for (int i = 0; i < rodadas; ++i) {
        for (size_t k = 0; k < lados.size(); ++k) {
            const std::string& lado = lados[(k + size_t(i)) % lados.size()];
            bench::Time t;
            if (lado == lados[0]) {
                t = bench::measure([&] { trabalhoDoBanco(p); });
            } else {
                auto* d = framework::CriaForm<TF_CotacaoCompraDetalheSolicitacao>(w, w);
                d->show();
                QApplication::processEvents();
                d->PageControl1->setCurrentIndex(1);
                if (!d->Q_Familia_Grupo->locate(QStringLiteral("CHAVE"), p.lote.toInt()) ||
                    d->Q_Solicitacao_Pendente->recordCount() != 500)
                    falha("the batch is not offered whole");
                t = bench::measure([&] {
                    d->B_OK->click();
                    QApplication::processEvents();
                });
                if (escalar("SELECT count(*) FROM korva_mat.cotacao_compra_material m JOIN "
                            "korva_mat.cotacao_compra_fornecedor f USING "
                            "(id_cotacao_compra_fornecedor) WHERE f.id_cotacao_compra = " +
                            p.cotacao) != "15000")
                    falha("the lines of 500 x 30 were not generated");
                delete d;
            }
            r.note(lado, t.wall, t.cpu);
            desfaz(p);
        }
        r.endRound();
    }
    r.report({{lados[1], lados[0]}});
    std::printf("  ratio of each round:");
    for (double x : r.ratios(lados[1], lados[0]))
        std::printf(" %.2f", x);
    std::printf("\n");
    w->close();
    delete w;
    delete lista;
    return 0;
}
