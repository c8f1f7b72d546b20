// Requests into a process: the requests dialog's lists, attaching single requests and batches with
// their lines and the suppliers holding a valid contract, the refusals (company, tracked items,
// approval rules), requests taken by another buyer meanwhile, one transaction per request, the
// request shown read-only, and taking requests out of the process again.

#include "framework/C_PesquisaGlobal2.h"
#include "purchasing/U_CotacaoCompraDetalheSolicitacao.h"
#include "requests/U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "support/screenshot.h"
#include "workspace_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::framework::F_PesquisaGlobal2;
using compras::purchasing::TF_CotacaoCompraDetalheSolicitacao;

namespace {

constexpr int kEscritorio = 1; // company 1, office materials 40101-40104 (family 4), no supplier
constexpr int kManutencao = 2; // company 1, bearings 3.1, suppliers 1014, 1019, 1020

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
    // A statement of another buyer (MCOSTA), committed at once.
    void outroUsuario(const QString& sql) {
        PGconn* c = TestDatabase::instance().connect("mcosta");
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const auto st = PQresultStatus(r);
        EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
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
