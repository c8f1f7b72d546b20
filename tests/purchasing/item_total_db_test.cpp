// The database's copy of the item-total rule (korva_mat.total_item_cotacao, which totals the lines
// the database writes itself) against the table the screen's copy answers to, and against what
// the screen stores for the same figures: a line typed on the screen and one totalled by the
// database must compare equal, or equal quotes would not tie for the ideal value or the winner.

#include "data/tempquery.h"
#include "data/value.h"
#include "item_total_cases.h"
#include "support/testdb.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace compras;
using namespace testing_support;

namespace {

class ItemTotalDatabase : public DbTest {};

TEST_F(ItemTotalDatabase, FollowsTheTableAndStoresWhatTheScreenStores) {
    data::TempQuery q({
        "SELECT CAST(TOTAL AS VARCHAR) TOTAL,",
        "       CASE WHEN TOTAL = CAST(:tela AS NUMERIC) THEN 1 ELSE 0 END IGUAL_TELA",
        "  FROM (SELECT korva_mat.total_item_cotacao(:quantidade, :unitario, :tipo, :icms, :ipi,",
        "                                            :st, :desconto, :acrescimo) TOTAL) T",
    });
    for (const ItemTotalCase& c : kItemTotalCases) {
        SCOPED_TRACE(c.name);
        q->close();
        q->paramByName("quantidade").setAsFloat(c.quantity);
        q->paramByName("unitario").setAsFloat(c.unitPrice);
        // The screen stores "%" as 'P' and anything else as 'V'; a missing type reads as 'V'.
        if (std::strcmp(c.taxType, "") == 0)
            q->paramByName("tipo").setValue(data::Null());
        else
            q->paramByName("tipo").setAsString(std::strcmp(c.taxType, "%") == 0 ? "P" : "V");
        q->paramByName("icms").setAsFloat(c.icms);
        q->paramByName("ipi").setAsFloat(c.ipi);
        q->paramByName("st").setAsFloat(c.icmsSt);
        q->paramByName("desconto").setAsFloat(c.discount);
        q->paramByName("acrescimo").setAsFloat(c.surcharge);
        // VALOR_TOTAL as the screen writes it: its own total, bound as a number.
        const double tela = compras::purchasing::TotalItem(itemOf(c));
        q->paramByName("tela").setAsFloat(tela);
        q->open();
        const QString total = q->fieldByName("TOTAL")->asString();
        EXPECT_PRED2(sameTotal, total.toDouble(), c.total) << total.toStdString();
        EXPECT_EQ(q->fieldByName("IGUAL_TELA")->asInteger(), 1)
            << "database " << total.toStdString() << ", screen "
            << data::variantToText(tela).toStdString();
    }
}

} // namespace
