// The quotation workspace on processes of 30 suppliers x 1 000 materials, in one currency and in
// two (totals converted to be compared), as a buyer waits for it. Interleaved rounds (bench/common/
// rounds.h): every side runs once per round, the order turning, so that the ratios compare runs
// made under the same load of the machine.
//
//  - opening: from the call to the first painted frame, in a new workspace (every supplier panel
//    built) and in a workspace that has just opened another process (panels reused), as the
//    workspace reads its list (LeItensCotacao: two results of one round trip placed into the
//    supplier columns by the client) and, as the baseline, with the aggregating statement it
//    used before (SqlItensCotacao);
//  - the aggregating statement alone through bare libpq, every cell read; the fastest reading of
//    the same values found (one round trip of two results, one narrow row per material, then the
//    supplier lines, placed by the client, cells left as text); and the workspace's reading
//    alone, into its dataset;
//  - a price typed into a supplier's grid as a buyer types it: real key events, then Tab (leaving
//    the cell: the value into the item row, its total, the ideal value, every supplier's distance
//    recomputed, the grids repainted), then Down (the row saved); on processes of 10 and of 30
//    suppliers, for the growth with the number of suppliers.
//
// Data (bench/db/escala.sql) on the development cluster, once:
//   scripts/db up && eval "$(scripts/db env)" && export PGUSER=postgres
//   scripts/db apply compras_bench_ws 1
//   psql -d compras_bench_ws -f bench/db/escala.sql
//   psql -d compras_bench_ws -c "select escala.processo(1, 30, 1000)"
//        -c "select escala.processo(1, 30, 1000, 2)" -c "select escala.processo(1, 10, 1000)"
//        -c "vacuum analyze" -c "alter database compras_bench_ws set synchronous_commit = on"
// Keep the list benchmark's 100 000-process company out of this database (bench/
// purchasing_lista_bench.cpp builds its own from a copy): beside it one execution of the
// aggregating statement took minutes.
// Run as the demo buyer (an application login; the preparation of each run, reopening the
// generated quotations, connects as postgres):
//   PGUSER=comprador PGDATABASE=compras_bench_ws QT_QPA_PLATFORM=offscreen
//   build/bench/purchasing_workspace_bench [--rounds=N]

#include "common/rounds.h"
#include "common/session.h"
#include "data/sqltext.h"
#include "data/tempquery.h"
#include "entry/ModuleEntry.h"
#include "framework/FormBase.h"
#include "module/datamodule.h"
#include "purchasing/ItemCotacaoSql.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <cstring>
#include <libpq-fe.h>
#include <string>
#include <vector>

using namespace compras;
using purchasing::TF_CotacaoCompraDetalhe;

namespace {

PGconn* g_conn = nullptr;
purchasing::TF_CotacaoCompra* g_lista = nullptr;
int g_ano = 0;
bool g_comBase = true;

struct Processo {
    const char* descricao;
    int numero = 0;
    int fornecedores = 0;
    QString dataBase;
    QString converter;
};

QString escalar(PGconn* c, const char* sql) {
    return bench::scalar(c, sql);
}

[[noreturn]] void falha(const char* texto) {
    bench::fail("workspace_bench", texto);
}

void acha(Processo& p) {
    const QByteArray sql =
        QStringLiteral("SELECT p.numero_processo, count(f.*), p.data_abertura, CASE WHEN "
                       "count(DISTINCT f.codigo_moeda) > 1 THEN 'S' ELSE 'N' END FROM "
                       "korva_mat.processo_compra p JOIN korva_mat.cotacao_compra c USING "
                       "(ano_processo, numero_processo) JOIN korva_mat.cotacao_compra_fornecedor "
                       "f USING (id_cotacao_compra) WHERE p.descricao = '%1' AND "
                       "p.codigo_empresa = 1 GROUP BY 1, 3 ORDER BY 1 DESC LIMIT 1")
            .arg(QString::fromLatin1(p.descricao))
            .toUtf8();
    PGresult* r = PQexec(g_conn, sql.constData());
    if (PQntuples(r) != 1)
        falha("the scale processes are missing (see the head of this file)");
    p.numero = std::atoi(PQgetvalue(r, 0, 0));
    p.fornecedores = std::atoi(PQgetvalue(r, 0, 1));
    p.dataBase = QString::fromLatin1(PQgetvalue(r, 0, 2));
    p.converter = QString::fromLatin1(PQgetvalue(r, 0, 3));
    PQclear(r);
}

void prepara() {
    // The quotations generated closed are reopened (prices are typed only into open ones).
    bench::asSuperuser("workspace_bench",
                       {"UPDATE korva_mat.cotacao_compra_fornecedor f SET encerrada = 0 FROM "
                        "korva_mat.cotacao_compra c, korva_mat.processo_compra p WHERE "
                        "c.id_cotacao_compra = f.id_cotacao_compra AND p.ano_processo = "
                        "c.ano_processo AND p.numero_processo = c.numero_processo AND "
                        "p.descricao LIKE 'ESCALA %' AND f.encerrada = 1"});

    g_conn = bench::connectAsLogin("workspace_bench");
    PQclear(PQexec(g_conn, "SET DateStyle = 'ISO, DMY'; SELECT korva.pkg_korva__set_empresa(1)"));
    g_ano = escalar(g_conn, "SELECT extract(year FROM current_date)").toInt();
    InicializaModulo();
    DataModule_Library->Database1->attach(g_conn);
    g_lista = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    g_lista->show();
    QApplication::processEvents();
}

// Opens the process in the workspace as the list's "Altera" does (without the modal loop) and
// returns once the first frame of the item list has been painted.
void abre(TF_CotacaoCompraDetalhe* w, int numero) {
    data::Query* q = g_lista->Q_Maintable;
    if (!q->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), {g_ano, numero}))
        falha("a scale process is not in the list");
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
    if (g_lista->Q_Maintable->state() != data::DataSetState::Browse)
        g_lista->Q_Maintable->cancel();
}

// --- the item statement through bare libpq --------------------------------------------------

struct Instrucao {
    data::ParsedSql sql;
    QByteArray ano, numero, base, converter;
    std::vector<const char*> valores;

    Instrucao(const QStringList& linhas, const Processo& p)
        : sql(data::parseSql(linhas.join('\n'))) {
        ano = QByteArray::number(g_ano);
        numero = QByteArray::number(p.numero);
        base = p.dataBase.toLatin1();
        converter = p.converter.toLatin1();
        for (const QString& nome : sql.paramNames)
            valores.push_back(nome == QLatin1String("ano_processo")      ? ano.constData()
                              : nome == QLatin1String("numero_processo") ? numero.constData()
                              : nome == QLatin1String("data_base")       ? base.constData()
                                                                         : converter.constData());
    }
    // Every cell read; returns the number of non-null cells.
    size_t executa() const {
        PGresult* r = PQexecParams(g_conn, sql.text.constData(), int(valores.size()), nullptr,
                                   valores.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            falha(PQresultErrorMessage(r));
        size_t n = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                n += !PQgetisnull(r, i, j) && PQgetvalue(r, i, j)[0] != 0;
        PQclear(r);
        return n;
    }
};

// The fastest reading of the same values found: the narrow row of each material and the supplier
// lines (with their converted totals) in one round trip, the lines placed by the client into
// the columns of their supplier's position. Values as text, as the statements above give them;
// this is the floor a statement that pivots on the server is measured against.
struct LeituraPivotada {
    QByteArray texto;
    int fornecedores;

    explicit LeituraPivotada(const Processo& p) : fornecedores(p.fornecedores) {
        // The narrow part of the workspace's statement (every CTE up to the one row per
        // material), then the lines.
        QStringList linhas = purchasing::SqlItensCotacaoPorPosicao(p.fornecedores);
        const qsizetype fim = linhas.indexOf(QStringLiteral("        FROM N)"));
        linhas = linhas.mid(0, fim + 1);
        linhas << QStringLiteral("SELECT * FROM T ORDER BY NOME_MATERIAL, CODIGO_MATERIAL;");
        QString sql = linhas.join('\n');
        sql += QStringLiteral(
            "\nSELECT L.CODIGO_MATERIAL, F.ORDEM, L.CODIGO_UNIDADE_MEDIDA, L.QUANTIDADE, "
            "L.QUANTIDADE_COMPRA, L.VALOR_UNITARIO, L.TIPO_IMPOSTO, L.VALOR_IMPOSTO, "
            "L.PERCENTUAL_ICMS, L.VALOR_ACRESCIMO, L.VALOR_DESCONTO, L.VALOR_ICMS_ST, "
            "L.VALOR_TOTAL, CASE WHEN :converter = 'N' THEN L.VALOR_TOTAL ELSE "
            "ROUND(L.VALOR_TOTAL * KORVA_FIN.VALOR_INDICE(F.CODIGO_MOEDA, :data_base::date), 2) "
            "END, F.ENCERRADA, L.PRAZO_ENTREGA, L.MARCA, F.CODIGO_MOEDA, L.VENCEDOR "
            "FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL L JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F "
            "ON F.ID_COTACAO_COMPRA_FORNECEDOR = L.ID_COTACAO_COMPRA_FORNECEDOR JOIN "
            "KORVA_MAT.COTACAO_COMPRA C ON C.ID_COTACAO_COMPRA = F.ID_COTACAO_COMPRA WHERE "
            "C.ANO_PROCESSO = :ano_processo AND C.NUMERO_PROCESSO = :numero_processo");
        // One simple-protocol text of two statements: the values written in (numbers and a
        // date of the benchmark's own).
        sql.replace(QStringLiteral(":ano_processo"), QString::number(g_ano))
            .replace(QStringLiteral(":numero_processo"), QString::number(p.numero))
            .replace(QStringLiteral(":data_base"),
                     QLatin1Char('\'') + p.dataBase + QLatin1Char('\''))
            .replace(QStringLiteral(":converter"),
                     QLatin1Char('\'') + p.converter + QLatin1Char('\''));
        texto = sql.toUtf8();
    }

    size_t executa() const {
        if (!PQsendQuery(g_conn, texto.constData()))
            falha(PQerrorMessage(g_conn));
        PGresult* materiais = PQgetResult(g_conn);
        PGresult* linhas = PQgetResult(g_conn);
        while (PGresult* r = PQgetResult(g_conn))
            PQclear(r);
        if (PQresultStatus(materiais) != PGRES_TUPLES_OK ||
            PQresultStatus(linhas) != PGRES_TUPLES_OK)
            falha("two results expected");
        const int n = PQntuples(materiais);
        constexpr int kColunas = 17;
        // Row of each material (codes are small integers here: a direct table).
        std::vector<int> linhaDe(1 << 24, -1);
        for (int i = 0; i < n; ++i)
            linhaDe[size_t(std::atoi(PQgetvalue(materiais, i, 0))) & 0xffffff] = i;
        std::vector<const char*> celulas(size_t(n) * size_t(fornecedores) * kColunas, nullptr);
        for (int i = 0; i < PQntuples(linhas); ++i) {
            const int linha = linhaDe[size_t(std::atoi(PQgetvalue(linhas, i, 0))) & 0xffffff];
            const int ordem = std::atoi(PQgetvalue(linhas, i, 1));
            if (linha < 0 || ordem < 1 || ordem > fornecedores)
                continue;
            const char** destino =
                &celulas[(size_t(linha) * size_t(fornecedores) + size_t(ordem - 1)) * kColunas];
            for (int c = 0; c < kColunas; ++c)
                destino[c] = PQgetisnull(linhas, i, c + 2) ? nullptr : PQgetvalue(linhas, i, c + 2);
        }
        size_t lidos = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < PQnfields(materiais); ++j)
                lidos += !PQgetisnull(materiais, i, j) && PQgetvalue(materiais, i, j)[0] != 0;
        for (const char* c : celulas)
            lidos += c && c[0] != 0;
        PQclear(materiais);
        PQclear(linhas);
        return lidos;
    }
};

// --- typing a price ---------------------------------------------------------------------------

void tecla(QWidget* alvo, int key, const QString& texto = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &release);
    QApplication::processEvents();
}

// The widget that has the keyboard in the window (the grid, or its cell editor once open).
QWidget* foco(QWidget* janela) {
    QWidget* f = QApplication::focusWidget();
    return f ? f : janela;
}

// Types a price into supplier `fornecedor`'s unit price on the workspace's current row, then
// leaves the cell with Tab and the row with Down; the times of the two, in ms.
std::pair<double, double> digitaPreco(TF_CotacaoCompraDetalhe* w, int fornecedor, int vez) {
    purchasing::PainelFornecedor* p = w->painelFornecedor(fornecedor);
    auto* grade = p->cxGridFor;
    const int linha = w->Q_Material->recNo() - 1;
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(linha, p->coluna("VALOR_UNITARIO")->Index()));
    QApplication::processEvents();
    const QString preco = QString::number(10 + vez % 7) + QStringLiteral(",5");
    for (QChar c : preco)
        tecla(foco(w), c == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_0 + c.digitValue(), c);
    const bench::Time sai = bench::measure([&] { tecla(foco(w), Qt::Key_Tab); });
    const bench::Time salva = bench::measure([&] { tecla(foco(w), Qt::Key_Down); });
    return {sai.wall, salva.wall};
}

int argumento(int argc, char** argv, const char* nome, int padrao) {
    const std::string prefixo = std::string("--") + nome + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefixo.c_str(), prefixo.size()) == 0)
            return std::atoi(argv[i] + prefixo.size());
    return padrao;
}

void aberturas(Processo& um, Processo& outro, int rodadas) {
    const std::string titulo = std::string("opening ") + um.descricao;
    auto* reusado = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
    abre(reusado, outro.numero);
    fecha(reusado);
    const Instrucao agregada(purchasing::SqlItensCotacao(um.fornecedores), um);
    const LeituraPivotada pivotada(um);
    const auto agregando = [](int n) { return purchasing::SqlItensCotacao(n); };
    size_t lixo = 0;
    // Opens `um` (after `outro` in the reused workspace) with the statement `sql`, or as the
    // workspace reads its list when there is none.
    auto abertura = [&](bool novo, const std::function<QStringList(int)>& sql) {
        return [&, novo, sql] {
            TF_CotacaoCompraDetalhe* w = reusado;
            if (novo) {
                w = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
                QApplication::processEvents();
            } else {
                w->FSqlItens = sql;
                abre(w, outro.numero); // the panels and datasets of another process are there
                fecha(w);
            }
            w->FSqlItens = sql;
            const bench::Time t = bench::measure([&] { abre(w, um.numero); });
            fecha(w);
            if (novo)
                delete w;
            return t;
        };
    };
    // The list alone read as the workspace reads it (two results placed by the client into a
    // dataset), as the screens' login.
    auto leitura = [&] {
        data::TempQuery q(purchasing::SqlMateriaisCotacao(um.fornecedores));
        const int n = um.fornecedores;
        q->setBuilder([n](data::Query& x) { return purchasing::LeItensCotacao(x, n); });
        q->paramByName(QStringLiteral("ano_processo")).setAsInteger(g_ano);
        q->paramByName(QStringLiteral("numero_processo")).setAsInteger(um.numero);
        q->paramByName(QStringLiteral("data_base"))
            .setAsDate(QDate::fromString(um.dataBase, Qt::ISODate));
        q->paramByName(QStringLiteral("converter")).setAsString(um.converter);
        q->open();
        lixo += size_t(q->recordCount());
    };
    bench::Rounds r(titulo);
    auto lado = [&](const std::string& nome, std::function<bench::Time()> f) {
        return bench::Rounds::Side{nome, [&r, nome, f] {
                                       const bench::Time t = f();
                                       r.note(nome + " (opening)", t.wall, t.cpu);
                                   }};
    };
    for (int i = 0; i < rodadas; ++i) {
        std::vector<bench::Rounds::Side> lados{
            {"two results pivoted by the client", [&] { lixo += pivotada.executa(); }},
            {"the list read into its dataset", leitura},
            lado("new workspace", abertura(true, {})),
            lado("reused workspace", abertura(false, {}))};
        if (g_comBase) // --baseline=0 leaves the aggregating statement out (minutes on some plans)
            for (auto& l : {bench::Rounds::Side{"statement, former (aggregating) form",
                                                [&] { lixo += agregada.executa(); }},
                            lado("new workspace, former statement", abertura(true, agregando)),
                            lado("reused workspace, former statement", abertura(false, agregando))})
                lados.push_back(l);
        r.round(lados);
    }
    r.report({{"new workspace (opening)", "new workspace, former statement (opening)"},
              {"reused workspace (opening)", "reused workspace, former statement (opening)"},
              {"the list read into its dataset", "two results pivoted by the client"},
              {"the list read into its dataset", "statement, former (aggregating) form"},
              {"new workspace (opening)", "two results pivoted by the client"},
              {"reused workspace (opening)", "two results pivoted by the client"},
              {"new workspace (opening)", "the list read into its dataset"},
              {"reused workspace (opening)", "the list read into its dataset"}});
    delete reusado;
    if (lixo == 42)
        std::printf(" ");
}

void digitacao(Processo& dez, Processo& trinta, int rodadas, int teclas) {
    auto* w = framework::CriaForm<TF_CotacaoCompraDetalhe>(g_lista);
    bench::Rounds r("a price typed, Tab, Down: 10 against 30 suppliers (medians of " +
                    std::to_string(teclas) + " prices per round)");
    int vez = 0;
    auto lado = [&](Processo& p, const std::string& nome) {
        return bench::Rounds::Side{
            nome, [&, nome] {
                abre(w, p.numero);
                w->ScrollBox1->ensureWidgetVisible(w->painelFornecedor(p.fornecedores / 2));
                w->Q_Material->setRecNo(200 + (vez % 5) * 100);
                std::vector<double> sai, salva;
                for (int k = 0; k < teclas; ++k) {
                    const auto [a, b] = digitaPreco(w, p.fornecedores / 2, vez++);
                    sai.push_back(a);
                    salva.push_back(b);
                }
                if (w->Q_Material->state() != data::DataSetState::Browse)
                    w->Q_Material->cancel();
                fecha(w);
                r.note(nome + ": leaving the cell", bench::median(sai));
                r.note(nome + ": row saved", bench::median(salva));
            }};
    };
    for (int i = 0; i < rodadas; ++i)
        r.round({lado(dez, "10 suppliers"), lado(trinta, "30 suppliers")});
    r.report({{"30 suppliers: leaving the cell", "10 suppliers: leaving the cell"},
              {"30 suppliers: row saved", "10 suppliers: row saved"}});
    delete w;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rodadas = argumento(argc, argv, "rounds", 10);
    const int teclas = argumento(argc, argv, "prices", 10);
    g_comBase = argumento(argc, argv, "baseline", 1) != 0;
    prepara();
    Processo um{"ESCALA 30 X 1000"}, dois{"ESCALA 30 X 1000 2 MOEDAS"}, dez{"ESCALA 10 X 1000"};
    for (Processo* p : {&um, &dois, &dez})
        acha(*p);
    if (argumento(argc, argv, "typing", 1))
        digitacao(dez, um, rodadas, teclas);
    if (argumento(argc, argv, "opening", 1)) {
        aberturas(um, dois, rodadas);
        aberturas(dois, um, rodadas);
    }
    delete g_lista;
    return 0;
}
