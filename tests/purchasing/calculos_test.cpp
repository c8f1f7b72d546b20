// The quotation's arithmetic on the worked examples buyers check by hand.

#include "item_total_cases.h"
#include "purchasing/CotacaoCalculos.h"

#include <gtest/gtest.h>
#include <vector>

using namespace compras::purchasing;

// Checks the quotation's arithmetic as plain function calls: the total of an item, the supplier's
// total built on the sum of its items, and the distance of a total from the lowest one quoted.
// Each test fills a struct or a table row, calls the function and compares the result with a
// number worked out by hand. Results of decimal arithmetic are compared within a small tolerance,
// since values such as 0.23 have no exact binary form.
TEST(TotalItem, TaxAsPercentOrAsAmount) {
    ItemCotado i;
    i.quantidade = 10;
    i.valorUnitario = 2.5;
    i.percentualIcms = 18;
    i.valorImposto = 5;
    i.valorIcmsSt = 1.20;
    i.valorDesconto = 2;
    i.impostoPercentual = true;
    EXPECT_NEAR(TotalItem(i), 29.95, 1e-9); // 25 x 0.23 = 5.75; 5.75 + 25 + 1.20 - 2
    i.impostoPercentual = false;
    EXPECT_NEAR(TotalItem(i), 47.20, 1e-9); // 23 + 25 + 1.20 - 2
    // A fresh struct drops the values set above, so the 0 is the total of an empty item. The next
    // case starts from it: 2 x 1.5 + 3 = 6.
    i = ItemCotado{};
    EXPECT_EQ(TotalItem(i), 0);
    i.valorAcrescimo = 3;
    i.quantidade = 2;
    i.valorUnitario = 1.5;
    EXPECT_NEAR(TotalItem(i), 6, 1e-12);
}

TEST(TotalFornecedor, PercentagesApplyToItemsOnly) {
    AjusteFornecedor a;
    a.valorFrete = 50;
    a.desconto = 10;
    a.descontoPercentual = true;
    a.acrescimo = 20;
    EXPECT_NEAR(TotalFornecedor(1000, a), 970, 1e-9); // 50 + 1000 + 20 - 100
    a.acrescimoPercentual = true;
    EXPECT_NEAR(TotalFornecedor(1000, a), 1150, 1e-9); // 50 + 1000 + 200 - 100
    // With a tolerance of 0 the result must be exactly 0: no items and no adjustment.
    EXPECT_NEAR(TotalFornecedor(0, AjusteFornecedor{}), 0, 0);
}

// The percentage is the distance from the lowest value relative to it: (120 - 100) / 100 gives 20,
// and 95 gives -5. A total of 0 or a lowest value of 0 gives an invalid QVariant and an empty
// hint.
TEST(MenorValor, PercentAndHint) {
    struct {
        double total, menor;
        QVariant percent;
        const char* hint;
    } cases[] = {{100, 100, 0.0, "Valor Ideal"},
                 {120, 100, 20.0, "20,00% maior que o ideal"},
                 {95, 100, -5.0, "5,00% menor que o ideal"},
                 {0, 100, QVariant(), ""},
                 {50, 0, QVariant(), ""},
                 {1234.5, 100, 1134.5, "1.134,50% maior que o ideal"}};
    for (const auto& c : cases) {
        const QVariant p = PercentualMenorValor(c.total, c.menor);
        // Validity is compared first because an invalid QVariant converts to 0.0, which would pass
        // for the valid 0 of a total equal to the lowest.
        EXPECT_EQ(p.isValid(), c.percent.isValid()) << c.total;
        if (c.percent.isValid()) {
            EXPECT_NEAR(p.toDouble(), c.percent.toDouble(), 1e-9) << c.total;
        }
        EXPECT_EQ(DicaMenorValor(p).toStdString(), c.hint);
    }
}

// The ideal value of a row: the least total that is not 0 (a supplier that quoted nothing does not
// make the ideal 0), 0 when nobody quoted.
TEST(MenorValor, LeastOfTheTotalsQuoted) {
    // Only an exact 0 is skipped; a negative total counts as quoted, so -5 beats 10 in either
    // order.
    struct {
        std::vector<double> totais;
        double menor;
    } cases[] = {
        {{100, 0, 120}, 100}, {{0, 0, 0}, 0},    {{}, 0},           {{0, 8750, 10286.325}, 8750},
        {{-5, 10}, -5},       {{10, -5, 0}, -5}, {{0, 35.5}, 35.5}, {{7, 7}, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(MenorValorConvertido(c.totais), c.menor) << ::testing::PrintToString(c.totais);
}

// The screen's copy of the item-total rule; the database's answers to the same table.
TEST(TotalItem, FollowsTheTableOfCases) {
    for (const auto& c : testing_support::kItemTotalCases)
        EXPECT_PRED2(testing_support::sameTotal, TotalItem(testing_support::itemOf(c)), c.total)
            << c.name;
}
