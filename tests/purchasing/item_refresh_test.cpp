// The item list refreshed in place after a step that moves a few of its columns (a supplier's
// quotation closed, reopened or saved; the winners determined or cleared) must show exactly what
// reading the whole list again shows: every cell of every row is compared with a new reading,
// on a process of three suppliers, with one and two currencies.

#include "data/value.h"
#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "purchasing/U_CotacaoCompraDetalheVencedoresDialogo.h"
#include "purchasing/U_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "workspace_support.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::Query;
using compras::purchasing::TF_CotacaoCompraDetalheJustificativa;
using compras::purchasing::TF_CotacaoCompraDetalheVencedores;
using compras::purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa;

namespace {

constexpr int kAbertas = 2;  // ROLPAR (prices typed), MECAPAR and DTI without prices; none closed
constexpr int kFechadas = 4; // PROTEGE EPI and UNIFORMES CG closed, no winner
constexpr int kComVencedor = 5; // winners determined; 10508 split between both suppliers

class ItemRefreshTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // The demo's totals fall in the band asking for three participants: two are enough here.
        TestDatabase::instance().exec("update korva_mat.parametro_cotacao_participante set "
                                      "quantidade_participante = 2");
    }

    // Counts the readings of the whole item list from now on.
    void contaLeituras() {
        leituras = 0;
        QObject::disconnect(contagem);
        contagem = QObject::connect(w->Q_Material, &Query::activeChanged, w, [this](bool aberta) {
            if (aberta)
                ++leituras;
        });
    }

    // Every cell (value with its type, text shown) and whether each column takes typing.
    QStringList retrato() {
        QStringList l;
        Query* q = w->Q_Material;
        for (compras::data::Field* f : q->fields())
            l << QStringLiteral("%1 readOnly=%2").arg(f->fieldName()).arg(f->readOnly());
        for (int r = 0; r < q->recordCount(); ++r)
            for (int c = 0; c < q->fieldCount(); ++c) {
                const QVariant v = q->rowValue(r, c);
                l << QStringLiteral("row %1 %2 = %3 (%4) '%5'")
                         .arg(r)
                         .arg(q->field(c)->fieldName(), compras::data::variantToText(v),
                              QString::fromLatin1(v.typeName()), q->rowDisplayText(r, c));
            }
        return l;
    }

    // The list as it stands against the list read whole again, cell by cell; `leiturasEsperadas`
    // whole readings happened in the step (0: refreshed in place).
    void comparaComNovaLeitura(const char* passo, int leiturasEsperadas) {
        EXPECT_TRUE(erros.textos.isEmpty())
            << passo << ": " << erros.textos.join('\n').toStdString();
        EXPECT_EQ(leituras, leiturasEsperadas) << passo;
        const QStringList atualizada = retrato();
        w->MontarAbrirQueryMaterial();
        const QStringList nova = retrato();
        ASSERT_EQ(atualizada.size(), nova.size()) << passo;
        QStringList diferencas;
        for (qsizetype i = 0; i < nova.size() && diferencas.size() < 20; ++i)
            if (atualizada[i] != nova[i])
                diferencas << atualizada[i] + QStringLiteral("  <>  ") + nova[i];
        EXPECT_TRUE(diferencas.isEmpty()) << passo << ":\n" << diferencas.join('\n').toStdString();
        contaLeituras();
    }

    void encerra(int n) { painel(n)->btnEncerrarCotacao->click(); }

    // Saves supplier n's quotation in another currency, as the panel does.
    void trocaMoeda(int n, int moeda) {
        Query* f = fornecedor(n);
        if (f->state() == compras::data::DataSetState::Browse)
            f->edit();
        f->fieldByName("CODIGO_MOEDA")->setAsInteger(moeda);
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(n); });
    }

    void moedaNoBanco(int numero, int ordem, int moeda) {
        TestDatabase::instance().exec(
            QStringLiteral("update korva_mat.cotacao_compra_fornecedor f set codigo_moeda = %3 "
                           "from korva_mat.cotacao_compra c where c.id_cotacao_compra = "
                           "f.id_cotacao_compra and c.ano_processo = 2026 and c.numero_processo "
                           "= %1 and f.ordem = %2")
                .arg(numero)
                .arg(ordem)
                .arg(moeda));
    }

    int leituras = 0;
    QMetaObject::Connection contagem;
};

// Closing and reopening a supplier's quotation, and saving one in another currency; with one
// currency and with two (the converted totals then compared by the index).
TEST_F(ItemRefreshTest, SupplierStepsMatchANewReading) {
    // Supplier 3 quotes nothing yet: its totals stay 0 in any currency.
    TestDatabase::instance().exec(
        QStringLiteral("update korva_mat.cotacao_compra_material m set valor_unitario = 0, "
                       "valor_total = 0 from korva_mat.cotacao_compra_fornecedor f join "
                       "korva_mat.cotacao_compra c using (id_cotacao_compra) where "
                       "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor and "
                       "c.ano_processo = 2026 and c.numero_processo = %1 and f.ordem = 3")
            .arg(kAbertas));
    for (bool duasMoedas : {false, true}) {
        SCOPED_TRACE(duasMoedas ? "two currencies" : "one currency");
        if (duasMoedas)
            moedaNoBanco(kAbertas, 1, 2);
        abre(kAbertas, [&] {
            ASSERT_EQ(w->Q_Material->paramByName("converter").asString(), duasMoedas ? "S" : "N");
            contaLeituras();
            // The check, the save's questions, its transaction (begin, update, commit) and the
            // supplier's row read with its columns.
            db->resetCounts();
            encerra(1);
            ASSERT_EQ(colunaFornecedor(kAbertas, 1, "encerrada"), "1");
            EXPECT_LE(db->counts().roundTrips, 6u);
            EXPECT_EQ(fornecedor(1)->fieldByName("ENCERRADA")->asInteger(), 1);
            EXPECT_EQ(painel(1)->btnEncerrarCotacao->text(), "Desfazer Encerramento Cotação");
            comparaComNovaLeitura("closed", 0);
            db->resetCounts();
            encerra(1);
            ASSERT_EQ(colunaFornecedor(kAbertas, 1, "encerrada"), "0");
            EXPECT_LE(db->counts().roundTrips, 6u);
            EXPECT_EQ(fornecedor(1)->fieldByName("ENCERRADA")->asInteger(), 0);
            EXPECT_EQ(painel(1)->btnEncerrarCotacao->text(), "Encerrar Cotação");
            comparaComNovaLeitura("reopened", 0);
            // With one currency the process becomes one of two and the list is read whole;
            // with two, only supplier 3's columns move.
            trocaMoeda(3, duasMoedas ? 2 : 4);
            ASSERT_EQ(colunaFornecedor(kAbertas, 3, "codigo_moeda"), duasMoedas ? "2" : "4");
            comparaComNovaLeitura("currency saved", duasMoedas ? 0 : 1);
        });
    }
}

// What another user stored on the supplier's rows meanwhile shows once its quotation is closed:
// a brand and a term in place; new prices (which move the ideal value and every supplier's
// distance from it) by reading the whole list.
TEST_F(ItemRefreshTest, RowsChangedMeanwhileShowAfterClosing) {
    struct Caso {
        const char* passo;
        const char* mudanca;
        int leituras;
    };
    const Caso casos[] = {
        {"brand and term", "marca = 'OUTRA', prazo_entrega = 9", 0},
        {"prices", "valor_total = m.valor_total + 1", 1},
    };
    for (const Caso& c : casos) {
        abre(kAbertas, [&] {
            TestDatabase::instance().exec(
                QStringLiteral("update korva_mat.cotacao_compra_material m set %1 from "
                               "korva_mat.cotacao_compra_fornecedor f join "
                               "korva_mat.cotacao_compra c using (id_cotacao_compra) where "
                               "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor "
                               "and c.ano_processo = 2026 and c.numero_processo = %2 and "
                               "f.ordem = 1 and m.valor_total > 0")
                    .arg(QString::fromLatin1(c.mudanca))
                    .arg(kAbertas));
            contaLeituras();
            encerra(1);
            comparaComNovaLeitura(c.passo, c.leituras);
            encerra(1); // back as it was for the next case
        });
    }
}

TEST_F(ItemRefreshTest, WinnersDeterminedAndClearedMatchANewReading) {
    for (bool duasMoedas : {false, true}) {
        SCOPED_TRACE(duasMoedas ? "two currencies" : "one currency");
        if (duasMoedas)
            moedaNoBanco(kFechadas, 2, 2);
        abre(kFechadas, [&] {
            contaLeituras();
            ui->answer(compras::ui::Yes);
            w->b_vencedor->click();
            ASSERT_EQ(w->b_vencedor->text(), "Limpar Venced&or");
            comparaComNovaLeitura("winners determined", 0);
            ui->answer(compras::ui::Yes);
            db->resetCounts();
            w->b_vencedor->click();
            ASSERT_EQ(w->b_vencedor->text(), "&Obter Vencedor");
            // The state check and the routine: the flags are not read again.
            EXPECT_EQ(db->counts().statements, 2u);
            comparaComNovaLeitura("winners cleared", 0);
        });
    }
}

// Another winner for one material, then the material split between both suppliers with a
// quantity changed: that material's winner columns and quantities in place, no other row read.
TEST_F(ItemRefreshTest, WinnerChangedOrSplitMatchesANewReading) {
    abre(kComVencedor, [&] {
        material(10501);
        const int antes = int(w->Q_Material->fieldByName("VENCEDOR")->asInteger());
        ASSERT_GE(antes, 1);
        const int outro = 3 - antes;
        contaLeituras();
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
            ASSERT_NE(d, nullptr);
            d->Memo1->setPlainText("Prazo de entrega melhor");
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
        });
        painel(outro)->btnVencedor->click();
        ASSERT_EQ(w->Q_Material->fieldByName("VENCEDOR")->asInteger(), outro);
        comparaComNovaLeitura("winner changed", 0);

        material(10501);
        const double solicitada = w->Q_Material->fieldByName("QUANTIDADE_SOLICITACAO")->asFloat();
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheVencedores*>(janela);
            ASSERT_NE(d, nullptr);
            Query* q = d->Q_Vencedores;
            ASSERT_EQ(q->recordCount(), 2);
            for (q->first(); !q->eof(); q->next()) {
                q->edit();
                q->fieldByName("QUANTIDADE")->setAsFloat(solicitada / 2 + 1);
                q->fieldByName("VENCEDOR")->setAsInteger(1);
            }
            modal.then([&](QWidget* j) {
                auto* js = qobject_cast<TF_CotacaoCompraDetalheVencedoresJustificativa*>(j);
                ASSERT_NE(js, nullptr);
                js->Memo1->setPlainText("Dividir entre os dois fornecedores");
                js->Memo2->setPlainText("Uma unidade a mais de cada um");
                js->B_OK->click();
            });
            d->B_OK->click();
        });
        painel(1)->btnAlteraVencedor->click();
        for (int n : {1, 2})
            ASSERT_EQ(w->Q_Material->fieldByName(QStringLiteral("VENCEDOR_%1").arg(n))->asInteger(),
                      1);
        ASSERT_EQ(w->Q_Material->fieldByName("QUANTIDADE_1")->asFloat(), solicitada / 2 + 1);
        comparaComNovaLeitura("winners split", 0);
    });
}

} // namespace
