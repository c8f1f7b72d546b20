// The workspace's item statement for 0, 1 and 3 suppliers, against an independent reckoning of
// the demo processes' quotation rows.

#include "itemsql_fixture.h"

#include <QMap>
#include <cmath>
#include <gtest/gtest.h>

using namespace compras::data;
using compras::purchasing::SqlItensCotacao;

namespace {

// Checks the columns the item statement works out (the lowest quote, each supplier's distance from
// it and the total) against figures reckoned apart from it. The expected figures come from plain
// SQL over the quotation rows, with the lowest and the percentages worked out again in C++, or
// from values written by hand. confere joins the pieces: it counts the suppliers, opens the
// statement through abre, fetches the expected totals through totais and walks the rows. The tests
// assert a process's supplier count first, because that number decides which numbered columns
// exist.
class ItemSqlTest : public testing_support::ItemSqlFixture {
protected:
    // Opens the item statement for a demo process.
    std::unique_ptr<TempQuery> abre(int numero, int fornecedores, const char* converter = "N") {
        return abreItens(SqlItensCotacao(fornecedores), numero, fornecedores, converter);
    }
    // material -> per position: converted total (by the index at the opening date when asked)
    QMap<int, QMap<int, double>> totais(int numero, bool converter) {
        QMap<int, QMap<int, double>> out;
        // QString::arg fills the lowest marker first, so the process number goes to %1 although %2
        // stands earlier in the text; swapping the two calls would break the statement.
        const QString sql =
            QStringLiteral(
                "select string_agg(m.codigo_material || ':' || f.ordem || ':' || %2, ';') from "
                "korva_mat.cotacao_compra_material m join korva_mat.cotacao_compra_fornecedor f "
                "using "
                "(id_cotacao_compra_fornecedor) join korva_mat.cotacao_compra c using "
                "(id_cotacao_compra) "
                "join korva_mat.processo_compra p using (ano_processo, numero_processo) where "
                "c.ano_processo = 2026 and c.numero_processo = %1")
                .arg(numero)
                .arg(converter ? "round(m.valor_total * korva_fin.valor_indice(f.codigo_moeda, "
                                 "p.data_abertura), 2)"
                               : "m.valor_total");
        // One string carries the whole result: "7:1:100.5;7:2:98" becomes out[7][1] = 100.5 and
        // out[7][2] = 98. A null total makes its piece null, string_agg skips it, and the entry is
        // simply missing from the map.
        for (const QString& e : scalar(sql).split(';', Qt::SkipEmptyParts)) {
            const QStringList p = e.split(':');
            out[p[0].toInt()][p[1].toInt()] = p[2].toDouble();
        }
        return out;
    }
    void confere(int numero, bool converter) {
        const int n = fornecedores(numero);
        auto q = abre(numero, n, converter ? "S" : "N");
        const auto esperado = totais(numero, converter);
        // An empty list would pass the loop below without checking anything. ASSERT leaves only
        // confere, so the calling test goes on.
        ASSERT_GT((*q)->recordCount(), 0);
        const int materiais =
            scalar(QStringLiteral("select count(distinct codigo_material) from "
                                  "korva_mat.solicitacao_compra where ano_processo = 2026 "
                                  "and numero_processo = %1")
                       .arg(numero))
                .toInt();
        // One row for each distinct material requested, however many suppliers quoted it.
        EXPECT_EQ((*q)->recordCount(), materiais);
        double soma = 0;
        QString anterior;
        for ((*q)->first(); !(*q)->eof(); (*q)->next()) {
            const int material = int((*q)->fieldByName("codigo_material")->asInteger());
            // QString compares by code unit, so this holds while the database's collation puts the
            // demo names in the same order.
            EXPECT_LE(anterior, (*q)->fieldByName("nome_material")->asString()); // ordered by name
            anterior = (*q)->fieldByName("nome_material")->asString();
            double menor = 0;
            for (int k = 1; k <= n; ++k) {
                // A missing quotation reads as 0, the same as a quotation of zero.
                const double t = esperado.value(material).value(k, 0);
                EXPECT_NEAR((*q)->fieldByName(QStringLiteral("VALOR_TOTAL_CONVERTIDO_%1").arg(k))
                                ->asFloat(),
                            t, 1e-9);
                // Zero counts as no quote, and menor == 0 means none found yet: 100, 0 and 120
                // give 100.
                if (t != 0 && (menor == 0 || t < menor))
                    menor = t;
            }
            EXPECT_NEAR((*q)->fieldByName("MENOR_VALOR")->asFloat(), menor, 1e-9) << material;
            soma += menor;
            // The distances need the final lowest value, hence a second pass over the suppliers.
            for (int k = 1; k <= n; ++k) {
                const double t = esperado.value(material).value(k, 0);
                const QVariant p =
                    (*q)->fieldByName(QStringLiteral("PERCENTUAL_MENOR_VALOR_%1").arg(k))->value();
                // A supplier without a quote has a null distance, not 0, which would mark it as
                // the lowest. A non-zero t also means menor is non-zero, so the division below is
                // defined.
                if (t == 0)
                    EXPECT_TRUE(isNull(p)) << material << "/" << k;
                else
                    EXPECT_NEAR(p.toDouble(), (t - menor) * 100 / menor, 1e-6)
                        << material << "/" << k;
            }
        }
        (*q)->first();
        // The loop left the cursor past the end, so the total is read after going back to the
        // first row.
        EXPECT_NEAR((*q)->fieldByName("TOTAL_MENOR_VALOR")->asFloat(), soma, 1e-6);
    }
};

TEST_F(ItemSqlTest, WithoutSuppliersEveryIdealValueIsZero) {
    // With 0 suppliers abreItens sets neither data_base nor converter, so the statement must open
    // without them.
    ASSERT_EQ(fornecedores(1), 0);
    auto q = abre(1, 0);
    ASSERT_GT((*q)->recordCount(), 0);
    for ((*q)->first(); !(*q)->eof(); (*q)->next()) {
        EXPECT_EQ((*q)->fieldByName("MENOR_VALOR")->asFloat(), 0);
        EXPECT_EQ((*q)->fieldByName("VENCEDOR")->asInteger(), 0);
    }
    // The numbered columns exist per supplier, so without suppliers not even the first is there.
    EXPECT_EQ((*q)->findField("VALOR_TOTAL_1"), nullptr);
}

TEST_F(ItemSqlTest, OneAndThreeSuppliersInOneCurrency) {
    ASSERT_EQ(fornecedores(19), 1);
    confere(19, false);
    ASSERT_EQ(fornecedores(2), 3);
    confere(2, false);
}

TEST_F(ItemSqlTest, TwoCurrenciesAreComparedAfterConversion) {
    ASSERT_EQ(fornecedores(12), 3);
    // Each total is converted at the opening date and rounded to two decimals before the lowest is
    // picked, so the expected percentages start from rounded amounts.
    confere(12, true);
}

TEST_F(ItemSqlTest, IdealValueAndDistanceOnAWorkedExample) {
    // Three suppliers quote 100, 0 and 120 for the first material of process 2.
    const QString mat =
        scalar("select min(m.codigo_material) from korva_mat.cotacao_compra_material m join "
               "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) join "
               "korva_mat.cotacao_compra c using (id_cotacao_compra) where c.numero_processo = 2");
    for (const auto& [ordem, total] : {std::pair{1, "100"}, std::pair{2, "0"}, std::pair{3, "120"}})
        testing_support::TestDatabase::instance().exec(
            QStringLiteral(
                "update korva_mat.cotacao_compra_material m set valor_total = %1, vencedor = 0 "
                "from "
                "korva_mat.cotacao_compra_fornecedor f, korva_mat.cotacao_compra c where "
                "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor and "
                "c.id_cotacao_compra = f.id_cotacao_compra and c.numero_processo = 2 and "
                "f.ordem = %2 and m.codigo_material = %3")
                .arg(total)
                .arg(ordem)
                .arg(mat));
    // Opened after the updates, so that the statement reads the new totals.
    auto q = abre(2, 3);
    ASSERT_TRUE((*q)->locate("codigo_material", mat.toInt()));
    EXPECT_DOUBLE_EQ((*q)->fieldByName("MENOR_VALOR")->asFloat(), 100);
    EXPECT_DOUBLE_EQ((*q)->fieldByName("PERCENTUAL_MENOR_VALOR_1")->asFloat(), 0);
    EXPECT_TRUE((*q)->fieldByName("PERCENTUAL_MENOR_VALOR_2")->isNull());
    // (120 - 100) * 100 / 100 = 20; the zero quote neither becomes the lowest nor gets a
    // percentage.
    EXPECT_DOUBLE_EQ((*q)->fieldByName("PERCENTUAL_MENOR_VALOR_3")->asFloat(), 20);
    EXPECT_EQ((*q)->fieldByName("TIPO_IMPOSTO_1")->asString().size(), 1);
}

} // namespace
