#pragma once
// The item-total rule as one table of cases. The screen's TotalItem (calculos_test.cpp) and the
// database's korva_mat.total_item_cotacao (item_total_db_test.cpp) both answer to it, so the two
// copies of the rule cannot drift apart.
//
// The rule: tax + goods + ST − discount + surcharge, in that order, not rounded to cents. With
// tax type "%" the ICMS and IPI percentages apply to the goods value (unit price × quantity);
// with "$", or no type, both fields are amounts added as they are.

#include "purchasing/CotacaoCalculos.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace testing_support {

struct ItemTotalCase {
    const char* name;
    double quantity, unitPrice, icms, ipi;
    const char* taxType; // "%", "$" or "" (none)
    double icmsSt, discount, surcharge;
    double total; // the exact decimal result
};

inline constexpr ItemTotalCase kItemTotalCases[] = {
    {"percent taxes apply to the goods", 10, 2.5, 18, 5, "%", 1.20, 2, 0, 29.95},
    {"amount taxes are added as they are", 10, 2.5, 18, 5, "$", 1.20, 2, 0, 47.20},
    {"ICMS alone as a percentage", 4, 12.5, 12, 0, "%", 0, 0, 0, 56},
    {"IPI alone as a percentage", 4, 12.5, 0, 10, "%", 0, 0, 0, 55},
    {"the ICMS field is an amount with \"$\"", 4, 12.5, 3.4, 0, "$", 0, 0, 0, 53.4},
    {"no tax type reads as an amount", 4, 12.5, 3.4, 1.6, "", 0, 0, 0, 55},
    {"ST comes on top of the taxes", 1, 100, 18, 0, "%", 7.77, 0, 0, 125.77},
    {"discount and surcharge", 2, 10, 0, 0, "%", 0, 4.25, 1.5, 17.25},
    {"zero quantity keeps ST, discount and surcharge", 0, 10, 18, 5, "%", 1, 0.5, 0.25, 0.75},
    {"zero quantity keeps amount taxes", 0, 10, 2, 3, "$", 0, 0, 0, 5},
    {"large quantity", 1000000, 12345.6789, 17.5, 0, "%", 0, 0, 0, 14506172707.5},
    {"large quantity at a small price", 987654321, 0.03, 12, 8, "%", 0, 0, 0, 35555555.556},
    {"half a cent of goods is not rounded", 3, 0.075, 0, 0, "$", 0, 0, 0, 0.225},
    {"half a cent of goods with percent taxes", 3, 0.145, 0, 0, "%", 0, 0, 0, 0.435},
    {"half a cent of tax is not rounded", 1, 4.5, 0, 5, "%", 0, 0, 0, 4.725},
};

inline compras::purchasing::ItemCotado itemOf(const ItemTotalCase& c) {
    compras::purchasing::ItemCotado i;
    i.quantidade = c.quantity;
    i.valorUnitario = c.unitPrice;
    i.percentualIcms = c.icms;
    i.valorImposto = c.ipi;
    i.impostoPercentual = std::strcmp(c.taxType, "%") == 0;
    i.valorIcmsSt = c.icmsSt;
    i.valorDesconto = c.discount;
    i.valorAcrescimo = c.surcharge;
    return i;
}

// Binary floating point is exact to about 15 digits: a total within a billionth of the decimal
// result is that result, while a rounding to cents (half a cent off) is not.
inline bool sameTotal(double got, double expected) {
    return std::fabs(got - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

} // namespace testing_support
