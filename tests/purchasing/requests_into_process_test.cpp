// Requests into a process: the requests dialog's lists and its filter, attaching single requests
// and batches with their lines and the suppliers holding a valid contract (up to the five places),
// the refusals (company, tracked items, approval rules), requests taken by another buyer
// meanwhile, one transaction per request, the request and its purchase history shown, and taking
// requests out of the process again.

#include "framework/C_FiltroGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "purchasing/U_CotacaoCompraDetalheSolicitacao.h"
#include "requests/U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "requests/U_Historico_Consumo_Compras.h"
#include "support/screenshot.h"
#include "workspace_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::framework::F_PesquisaGlobal2;
using compras::purchasing::TF_CotacaoCompraDetalheSolicitacao;

namespace {

constexpr int kEscritorio = 1; // company 1, office materials 40101-40104 (family 4), no supplier
constexpr int kManutencao = 2; // company 1, bearings 3.1, suppliers 1014, 1019, 1020
constexpr int kRastreado = 5;  // company 1, tracked (type 4), 1006 and 1007 closed, no order

class RequestsIntoProcessTest : public WorkspaceTest {
protected:
    // Opens the requests dialog from the workspace and runs `noDialogo` on it; the dialog is
    // closed afterwards when the steps left it open.
    void incluir(const std::function<void(TF_CotacaoCompraDetalheSolicitacao*)>& noDialogo) {
        bool aberto = false;
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheSolicitacao*>(janela);
            ASSERT_NE(d, nullptr);
            aberto = true;
            noDialogo(d);
            if (d->isVisible())
                d->B_Cancela->click();
        });
        w->b_AdicionaSolicitacao->click();
        EXPECT_TRUE(aberto);
    }
    // The upper row of a family and group (tab 0) or of a batch (tab 1).
    static void grupo(TF_CotacaoCompraDetalheSolicitacao* d, int familia, int grupo) {
        ASSERT_TRUE(
            d->Q_Familia_Grupo->locate("CODIGO_FAMILIA;CODIGO_GRUPO", QVariantList{familia, grupo}))
            << familia << "." << grupo;
    }
    static void lote(TF_CotacaoCompraDetalheSolicitacao* d, int chave) {
        d->PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(d->Q_Familia_Grupo->locate("CHAVE", chave)) << chave;
    }
    // Selects the lower rows of these materials.
    static void escolhe(TF_CotacaoCompraDetalheSolicitacao* d, const QList<int>& materiais) {
        auto* q = d->Q_Solicitacao_Pendente;
        QList<int> linhas;
        for (int m : materiais) {
            ASSERT_TRUE(q->locate("CODIGO_MATERIAL", m)) << m;
            linhas << q->recNo() - 1;
        }
        auto* sel = d->DBGrid1->selectionModel();
        sel->clearSelection();
        for (int l : linhas)
            sel->select(d->DBGrid1->datasetModel()->index(l, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // "year/number" of the process a request of the material is in ("-" for none), by request.
    QString processoDe(int material) {
        return scalar(QStringLiteral("select string_agg(coalesce(numero_processo::text, '-'), ' ' "
                                     "order by numero_solicitacao) from "
                                     "korva_mat.solicitacao_compra where codigo_material = %1 and "
                                     "codigo_empresa = 1 and aprovado = 'S'")
                          .arg(material));
    }
    QString fornecedores(int numero) {
        return scalar(QStringLiteral("select coalesce(string_agg(f.ordem || ':' || "
                                     "f.codigo_fornecedor, ' ' order by f.ordem), '') from "
                                     "korva_mat.cotacao_compra_fornecedor f join "
                                     "korva_mat.cotacao_compra c using (id_cotacao_compra) where "
                                     "c.ano_processo = 2026 and c.numero_processo = %1")
                          .arg(numero));
    }
    // Lines of the material in the process, one per supplier.
    QString linhas(int numero, int material) {
        return scalar(QStringLiteral("select count(*) from korva_mat.cotacao_compra_material m "
                                     "join korva_mat.cotacao_compra_fornecedor f using "
                                     "(id_cotacao_compra_fornecedor) join korva_mat.cotacao_compra "
                                     "c using (id_cotacao_compra) where c.ano_processo = 2026 and "
                                     "c.numero_processo = %1 and m.codigo_material = %2")
                          .arg(numero)
                          .arg(material));
    }
    void semErros() {
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    }
};

// Office materials 40105 and 40106 into the office process. 40105 has a contract in force with
// ROLPAR (1014) and contracts cancelled, expired and written off with three others: only ROLPAR
// counts in the list and joins, at its contract price, with lines for every material.
TEST_F(RequestsIntoProcessTest, RequestsGoInWithLinesAndOnlyValidContractSuppliersJoin) {
    TestDatabase::instance().exec(
        "insert into korva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, "
        "id_contrato_fornecedor, codigo_material, valor_unitario, valor_imposto) values "
        "(101, 2, 40105, 25.50, 0), (102, 5, 40105, 20, 0), (103, 4, 40105, 19, 0), "
        "(104, 7, 40105, 18, 0)");
    abre(kEscritorio, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            EXPECT_EQ(d->windowTitle(), "Adiciona Solicitação na Cotação de Compra");
            EXPECT_EQ(d->B_OK->text(), "&Adicionar");
            EXPECT_EQ(d->DBLookupComboBox1->currentData().toInt(), 1);
            grupo(d, 4, 1);
            auto* q = d->Q_Solicitacao_Pendente;
            ASSERT_TRUE(q->locate("CODIGO_MATERIAL", 40105));
            EXPECT_EQ(q->fieldByName("TEM_CONTRATO")->asInteger(), 1);
            EXPECT_EQ(q->fieldByName("CONTRATO")->asInteger(), 1);
            escolhe(d, {40105, 40106});
            screenshot(d, "requests_dialog");
            ui->answer(compras::ui::Ok);
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            EXPECT_TRUE(d->isVisible()); // it stays open for more
            EXPECT_EQ(ui->messageTexts().join('|'),
                      "Existe fornecedor com contrato para esse material. Será incluso "
                      "automaticamente.");
            // Both left the pending list.
            EXPECT_FALSE(q->locate("CODIGO_MATERIAL", 40105));
            EXPECT_FALSE(q->locate("CODIGO_MATERIAL", 40106));
        });
        EXPECT_EQ(processoDe(40105), "1");
        EXPECT_EQ(processoDe(40106), "1");
        EXPECT_EQ(fornecedores(kEscritorio), "1:1014");
        EXPECT_EQ(linha(kEscritorio, 1, 40105,
                        "valor_unitario::float::text || '/' || "
                        "id_contrato_fornecedor_item"),
                  "25.5/101");
        EXPECT_EQ(linhas(kEscritorio, 40106), "1");
        EXPECT_EQ(linhas(kEscritorio, 40101), "1");
        // The workspace shows the new materials and the supplier at once.
        EXPECT_EQ(w->Q_Material->recordCount(), 6);
        EXPECT_TRUE(painel(1)->isVisible());
        EXPECT_EQ(painel(1)->txtRazaoFornecedor->text(), "ROLPAR");
        semErros();
    });
}

// Each refusal names its reason and attaches nothing.
struct Recusa {
    const char* caso;
    const char* preparo; // run as the superuser before the workspace opens
    int processo;
    int empresa; // of the dialog's company box
    int familia, grupo, material;
    const char* mensagem;
};

class RequestRefusalTest : public RequestsIntoProcessTest,
                           public ::testing::WithParamInterface<Recusa> {};

TEST_P(RequestRefusalTest, RefusesAndAttachesNothing) {
    const Recusa& r = GetParam();
    // Requests go only into a process whose quotations are still open (the tracked process's
    // are closed in the demo data).
    TestDatabase::instance().exec(
        QStringLiteral("update korva_mat.cotacao_compra_fornecedor f set encerrada = 0 from "
                       "korva_mat.cotacao_compra c where c.id_cotacao_compra = "
                       "f.id_cotacao_compra and c.ano_processo = 2026 and c.numero_processo = %1")
            .arg(r.processo));
    if (*r.preparo)
        TestDatabase::instance().exec(r.preparo);
    abre(r.processo, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            if (r.empresa != 1) {
                const int i = d->DBLookupComboBox1->findData(r.empresa);
                ASSERT_GE(i, 0);
                d->DBLookupComboBox1->setCurrentIndex(i);
                emit d->DBLookupComboBox1->activated(i);
            }
            if (r.material) {
                grupo(d, r.familia, r.grupo);
                escolhe(d, {r.material});
            }
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text.toStdString(), r.mensagem);
        });
        if (r.material) {
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_mat.solicitacao_compra "
                                            "where codigo_material = %1 and numero_processo = %2")
                                 .arg(r.material)
                                 .arg(r.processo)),
                      "0");
        }
        semErros();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RequestRefusalTest,
    ::testing::Values(
        Recusa{"NothingChosen", "", kEscritorio, 1, 0, 0, 0,
               "Selecione pelo menos uma Solicitação"},
        Recusa{"OtherCompany", "", kEscritorio, 0, 7, 1, 70104,
               "A solicitação 2026/63 é de outra empresa e não pode ser incluída neste processo "
               "de compras."},
        Recusa{"TrackedIntoUntracked", "", kEscritorio, 1, 1, 1, 10105,
               "ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
               "rastreado. Por favor verifique."},
        Recusa{"UntrackedIntoTracked", "", kRastreado, 1, 4, 1, 40105,
               "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
               "rastreado. Por favor verifique."},
        Recusa{"SupplierWithoutHomologationInForce",
               "update korva_mat.brc_homolog_fornecedor set cancelada = 1 where "
               "codigo_fornecedor = 1007",
               kRastreado, 1, 1, 1, 10105,
               "ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) "
               "com homologação BRC não vigente . Por favor verifique."},
        Recusa{"TypeNotHomologatedForASupplier", "", kRastreado, 1, 1, 1, 10105,
               "ATENÇÃO! O Tipo de Material 1 - INGREDIENTES SECOS não está homologado para o "
               "fornecedor 1006 - AROMAS E ESSENCIAS BRASIL LTDA. Por favor verifique."},
        Recusa{"DirectIntoStock", "", kEscritorio, 1, 4, 2, 40201,
               "Não é permitido misturar solicitações de compras de \"Aplicação Direta\" e "
               "\"Estoque\"  no memso processo de compras"},
        Recusa{"GroupWithoutRule", "", kEscritorio, 1, 3, 6, 30601,
               "Essa solicitação não pode ser incluída no processo de compras porque não possui "
               "Regras de Alçada de compras tipo \"Estoque\" para a Família: 3 - MANUTENÇÃO "
               "INDUSTRIAL e o Grupo: 6 - TUBULAÇÕES E CONEXÕES"},
        // The row's rule has no level rows where the process's has one: caught only when the
        // levels are compared both ways (a one-way check would pass on to the value bands).
        Recusa{"FewerLevelsThanTheProcess",
               "update korva_mat.parametro_materiais set utiliza_normativa_brc = 0 where "
               "codigo_empresa = 1",
               kEscritorio, 1, 1, 1, 10105,
               "Essa solicitação não pode ser incluída no processo de compras porque a Regra de "
               "Alçada para a Família 1 - MATÉRIAS-PRIMAS ALIMENTÍCIAS e Grupo 1 - FARINHAS E "
               "AMIDOS diverge da regra dos ítens já incluídos!"},
        // Same levels, but the row's group has one value band less than the process's.
        Recusa{"FewerValueBandsThanTheProcess",
               "update korva_mat.parametro_materiais set utiliza_normativa_brc = 0 where "
               "codigo_empresa = 1; update korva_mat.solicitacao_compra set ano_processo = 2026, "
               "numero_processo = 1 where codigo_material = 10106 and ano_processo is null; "
               "update korva_mat.solicitacao_compra set ano_processo = null, numero_processo = "
               "null where codigo_material between 40101 and 40104 and numero_processo = 1; "
               "delete from korva_ger.alcada_wf_grupo_valor v using korva_ger.alcada_wf_grupo g "
               "where g.id_alcada_wf_grupo = v.id_alcada_wf_grupo and g.codigo_familia = 1 and "
               "g.codigo_grupo = 2 and v.alcada_valor = 99999999",
               kEscritorio, 1, 1, 2, 10207,
               "Essa solicitação não pode ser incluída no processo de compras porque a Regra de "
               "Alçada (POR VALOR) para a Família 1 - MATÉRIAS-PRIMAS ALIMENTÍCIAS e Grupo 2 - "
               "AÇÚCARES E ADOÇANTES diverge da regra dos ítens já incluídos!"}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.caso); });

// "&Filtro" on the pending requests: the lower list takes the criterion, the upper one keeps the
// families and groups where a request is left (whichever row was current when filtering) and
// follows the contract boxes; an empty criterion lists them all again, a cancel changes nothing.
TEST_F(RequestsIntoProcessTest, FilterNarrowsBothListsAndTheUpperFollowsTheBoxes) {
    abre(kEscritorio, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            auto* m = d->Q_Familia_Grupo;
            auto* q = d->Q_Solicitacao_Pendente;
            auto coluna = [](compras::data::Query* x, const char* a, const char* b = nullptr) {
                QStringList l;
                const int i = x->fieldByName(a)->index();
                const int j = b ? x->fieldByName(b)->index() : -1;
                for (int r = 0; r < x->recordCount(); ++r)
                    l << x->rowValue(r, i).toString() +
                             (b ? "." + x->rowValue(r, j).toString() : QString());
                return l.join(' ');
            };
            auto filtra = [&](const std::optional<QString>& criterio) {
                bool mostrou = false;
                modal.then([&](QWidget* janela) {
                    auto* f = qobject_cast<compras::framework::TF_FiltroGlobal*>(janela);
                    ASSERT_NE(f, nullptr);
                    mostrou = true;
                    if (!criterio) {
                        f->B_Cancela->click();
                        return;
                    }
                    f->MemoWhere->setPlainText(*criterio);
                    f->B_OK->click();
                });
                d->B_Filtro->click();
                EXPECT_TRUE(mostrou);
            };
            EXPECT_TRUE(d->B_Filtro->isEnabled());
            const QString todos = coluna(m, "CODIGO_FAMILIA", "CODIGO_GRUPO");
            ASSERT_TRUE(todos.startsWith("1.1 1.2")) << todos.toStdString();
            const QString sql = q->sqlText();
            filtra(std::nullopt);
            EXPECT_EQ(q->sqlText(), sql);

            filtra("CODIGO_MATERIAL IN (30109, 40106)");
            EXPECT_EQ(coluna(m, "CODIGO_FAMILIA", "CODIGO_GRUPO"), "3.1 4.1");
            EXPECT_EQ(coluna(q, "CODIGO_MATERIAL"), "30109");
            grupo(d, 4, 1);
            EXPECT_EQ(coluna(q, "CODIGO_MATERIAL"), "40106");
            // Neither has a contract: with "Itens Com Contrato" alone no family is left.
            d->cbItensSemContrato->click();
            EXPECT_EQ(m->recordCount(), 0);
            EXPECT_EQ(q->recordCount(), 0);
            d->cbItensSemContrato->click();
            EXPECT_EQ(coluna(m, "CODIGO_FAMILIA", "CODIGO_GRUPO"), "3.1 4.1");

            filtra("");
            EXPECT_EQ(coluna(m, "CODIGO_FAMILIA", "CODIGO_GRUPO"), todos);
            grupo(d, 4, 1);
            EXPECT_EQ(coluna(q, "CODIGO_MATERIAL"), "40105 40106");
        });
        semErros();
    });
}

// Contract suppliers join only while the process has places left for the material: five minus
// the highest position among the suppliers whose line for it is bound to a contract. Here the
// third supplier (1020) holds a contract for 30109, so two places are left.
struct Vagas {
    const char* caso;
    const char* contratos; // valid contracts for 30109 besides 1020's
    compras::ui::MessageKind tipo;
    const char* mensagem;
    const char* fornecedores;
};

class ContractPlacesTest : public RequestsIntoProcessTest,
                           public ::testing::WithParamInterface<Vagas> {};

TEST_P(ContractPlacesTest, ContractSuppliersJoinOnlyWithinTheFivePlaces) {
    const Vagas& v = GetParam();
    TestDatabase::instance().exec(
        QStringLiteral(
            "insert into korva_mat.contrato_fornecedor (id_contrato_fornecedor, "
            "codigo_fornecedor, codigo_empresa, data_validade, prazo_entrega) values (20, 1020, "
            "1, current_date + 30, 5), (21, 1021, 1, current_date + 30, 5), (22, 1024, 1, "
            "current_date + 30, 5); insert into korva_mat.contrato_fornecedor_item "
            "(id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material, "
            "valor_unitario) values (201, 20, 30109, 10), %1")
            .arg(QString::fromUtf8(v.contratos)));
    abre(kManutencao, [&] {
        ASSERT_EQ(fornecedores(kManutencao), "1:1014 2:1019 3:1020");
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            grupo(d, 3, 1);
            escolhe(d, {30109});
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->kind, v.tipo);
            EXPECT_EQ(ui->lastMessage()->text.toStdString(), v.mensagem);
        });
        EXPECT_EQ(processoDe(30109), "2");
        EXPECT_EQ(fornecedores(kManutencao), v.fornecedores);
        EXPECT_EQ(linha(kManutencao, 3, 30109, "id_contrato_fornecedor_item::text"), "201");
        semErros();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Limit, ContractPlacesTest,
    ::testing::Values(
        Vagas{"TwoForTwoPlaces", "(202, 21, 30109, 11), (203, 22, 30109, 12)",
              compras::ui::MessageKind::Information,
              "Existe fornecedor com contrato para esse material. Será incluso automaticamente.",
              "1:1014 2:1019 3:1020 4:1021 5:1024"},
        Vagas{"ThreeForTwoPlaces",
              "(202, 21, 30109, 11), (203, 22, 30109, 12), (204, 1, 30109, 13)",
              compras::ui::MessageKind::Warning,
              "Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois "
              "ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione "
              "manualmente!",
              "1:1014 2:1019 3:1020"}),
    [](const ::testing::TestParamInfo<Vagas>& i) { return std::string(i.param.caso); });

// "Últimas &Compras": the purchase history of the request's material and company over the six
// months up to the request, the request itself selected; when another user moved the request out
// of that period meanwhile, the message says there was nothing.
TEST_F(RequestsIntoProcessTest, LastPurchasesShowTheHistoryOfTheRequestsMaterial) {
    abre(kEscritorio, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            grupo(d, 4, 1);
            auto* q = d->Q_Solicitacao_Pendente;
            ASSERT_TRUE(q->locate("CODIGO_MATERIAL", 40105));
            const QDate data = q->fieldByName("DATA")->asDateTime().date();
            const QString inicio = data.addMonths(-6).toString("dd/MM/yyyy");
            const QString fim = data.toString("dd/MM/yyyy");
            bool mostrou = false;
            modal.then([&](QWidget* janela) {
                auto* h = qobject_cast<compras::requests::TF_Historico_Consumo_Compras*>(janela);
                ASSERT_NE(h, nullptr);
                mostrou = true;
                EXPECT_EQ(h->Edit1->text(), "40105");
                EXPECT_EQ(h->Edit2->text(), "1");
                EXPECT_EQ(h->DateEdit1->text(), inicio);
                EXPECT_EQ(h->DateEdit2->text(), fim);
                EXPECT_EQ(h->Q_Solicitacao->recordCount(), 1);
                EXPECT_EQ(h->DBGrid1->selectionModel()->selectedRows().size(), 1);
                janela->close();
            });
            d->b_UltimaCompra->click();
            EXPECT_TRUE(mostrou);

            outroUsuario("update korva_mat.solicitacao_compra set data = data - interval '1 "
                         "year' where codigo_material = 40105 and ano_processo is null");
            ui->answer(compras::ui::Ok);
            d->b_UltimaCompra->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->title, "Informação");
            EXPECT_EQ(ui->lastMessage()->text,
                      "Não Houve Compras no Período de " + inicio + " à " + fim);
        });
        semErros();
    });
}

// Another buyer put the request into another process after the dialog listed it: it stays
// there, nothing is generated here, and the dialog says why.
TEST_F(RequestsIntoProcessTest, RequestTakenMeanwhileStaysInTheOtherProcess) {
    abre(kEscritorio, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            grupo(d, 4, 1);
            escolhe(d, {40105});
            outroUsuario("update korva_mat.solicitacao_compra set ano_processo = 2026, "
                         "numero_processo = 2 where codigo_material = 40105 and ano_processo is "
                         "null");
            ui->answer(compras::ui::Ok);
            d->B_OK->click();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text,
                      "A solicitação 2026/23 não está mais pendente: outro usuário a incluiu em um "
                      "processo de compras, baixou ou alterou.");
        });
        EXPECT_EQ(processoDe(40105), "2");
        EXPECT_EQ(linhas(kEscritorio, 40105), "0");
        semErros();
    });
}

// Batch 1 (cleaning, five requests) from the batch tab with nothing selected: the current row's
// batch goes in after the question. One of its requests was put into another process by another
// buyer meanwhile and stays there; the others come in with their lines.
TEST_F(RequestsIntoProcessTest, BatchGoesInWholeButNeverTakesARequestFromAnotherProcess) {
    abre(kManutencao, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            lote(d, 1);
            EXPECT_EQ(d->Q_Solicitacao_Pendente->recordCount(), 5);
            EXPECT_EQ(d->Q_Solicitacao_Pendente->fieldByName("ORIGEM")->asString(), "Lote");
            outroUsuario("update korva_mat.solicitacao_compra set ano_processo = 2026, "
                         "numero_processo = 1 where codigo_material = 50106 and "
                         "id_solicitacao_lote = 1");
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
            ASSERT_FALSE(ui->messages.empty());
            EXPECT_TRUE(ui->messages.front().text.startsWith(
                "Solicitações de Compra originadas de Lote são agrupadas"));
            EXPECT_EQ(ui->messages.size(), 1u) << ui->messageTexts().join('|').toStdString();
        });
        EXPECT_EQ(processoDe(50106), "1");
        for (int m : {50107, 50108, 50109, 50110}) {
            EXPECT_EQ(processoDe(m), "2") << m;
            EXPECT_EQ(linhas(kManutencao, m), "3") << m;
        }
        EXPECT_EQ(linhas(kManutencao, 50106), "0");
        semErros();
    });
}

// The lines of a request are generated in the same transaction as the request is attached: when
// the generation fails the request stays pending.
TEST_F(RequestsIntoProcessTest, RequestAndItsLinesAreOneTransaction) {
    TestDatabase::instance().exec(
        "create function public.recusa_linha() returns trigger language plpgsql as $$ begin "
        "if new.codigo_material = 30109 then raise exception 'linha recusada'; end if; return "
        "new; end $$; create trigger recusa_linha before insert on "
        "korva_mat.cotacao_compra_material for each row execute function public.recusa_linha()");
    abre(kManutencao, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            grupo(d, 3, 1);
            escolhe(d, {30109});
            d->B_OK->click();
        });
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("linha recusada"));
        erros.textos.clear();
        EXPECT_EQ(processoDe(30109), "-");
        EXPECT_EQ(linhas(kManutencao, 30109), "0");
    });
}

// "&Detalhe Solicitação" shows the current request in the entry form, read-only.
TEST_F(RequestsIntoProcessTest, DetailShowsTheRequestReadOnly) {
    abre(kEscritorio, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            grupo(d, 4, 1);
            ASSERT_TRUE(d->Q_Solicitacao_Pendente->locate("CODIGO_MATERIAL", 40105));
            bool mostrou = false;
            modal.then([&](QWidget* janela) {
                auto* f =
                    qobject_cast<compras::requests::TF_Detalhe_Solicitacao_Compra2_Novo*>(janela);
                ASSERT_NE(f, nullptr);
                mostrou = true;
                EXPECT_EQ(f->MainTable->fieldByName("CODIGO_MATERIAL")->asInteger(), 40105);
                EXPECT_FALSE(f->B_Grava->isVisible());
                EXPECT_TRUE(f->DBMemo1->isReadOnly());
                janela->close();
            });
            d->BtnDetalhe->click();
            EXPECT_TRUE(mostrou);
        });
        semErros();
    });
}

// Taking out a material asked for by two requests: the buyer picks one, the other stays and the
// lines follow its quantity; taking out the last one removes the material's lines.
TEST_F(RequestsIntoProcessTest, DetachingOneOfTwoRequestsKeepsTheOtherQuantity) {
    TestDatabase::instance().exec(
        "update korva_mat.solicitacao_compra set ano_processo = 2026, numero_processo = 2 where "
        "codigo_material = 30108 and ano_processo is null; select "
        "korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(c.id_cotacao_compra, 'M', "
        "30108) from korva_mat.cotacao_compra c where c.ano_processo = 2026 and "
        "c.numero_processo = 2");
    abre(kManutencao, [&] {
        EXPECT_EQ(linha(kManutencao, 1, 30108, "quantidade::float::text"), "6");
        material(30108);
        ui->answer(compras::ui::Yes);
        modal.then([&](QWidget*) {
            auto* q = F_PesquisaGlobal2->Query;
            ASSERT_TRUE(q->active());
            EXPECT_EQ(q->recordCount(), 2);
            ASSERT_TRUE(q->locate(q->field(2)->fieldName(), " 2026/15"));
            F_PesquisaGlobal2->B_OK->click();
        });
        w->b_ExcluiSolicitacao->click();
        EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir a solicitação?");
        EXPECT_EQ(processoDe(30108), "- 2");
        EXPECT_EQ(linha(kManutencao, 1, 30108, "quantidade::float::text"), "2");
        material(30108);
        EXPECT_EQ(campo("QUANTIDADE_SOLICITACAO")->asFloat(), 2);
        ui->answer(compras::ui::Yes);
        w->b_ExcluiSolicitacao->click();
        EXPECT_EQ(processoDe(30108), "- -");
        EXPECT_EQ(linhas(kManutencao, 30108), "0");
        EXPECT_FALSE(w->Q_Material->locate("CODIGO_MATERIAL", 30108));
        semErros();
    });
}

// A batch leaves whole, whichever of its materials is current: the lines of all its materials go.
TEST_F(RequestsIntoProcessTest, DetachingABatchTakesAllItsRequestsAndLines) {
    abre(kManutencao, [&] {
        incluir([&](TF_CotacaoCompraDetalheSolicitacao* d) {
            lote(d, 1);
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
        });
        EXPECT_EQ(linhas(kManutencao, 50110), "3");
        material(50108);
        ui->answer(compras::ui::Yes);
        w->b_ExcluiSolicitacao->click();
        EXPECT_TRUE(ui->lastMessage()->text.startsWith(
            "Itens de Solicitações originados de Lote são agrupados"));
        for (int m : {50106, 50107, 50108, 50109, 50110}) {
            EXPECT_EQ(processoDe(m), "-") << m;
            EXPECT_EQ(linhas(kManutencao, m), "0") << m;
        }
        EXPECT_EQ(linhas(kManutencao, 30101), "3");
        semErros();
    });
}

} // namespace
