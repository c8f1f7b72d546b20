// Display formats and typed conversions in the Brazilian form.

#include "data/format.h"
#include "data/value.h"

#include <gtest/gtest.h>

using namespace compras::data;

// The mask is always written with a comma for thousands and a point for decimals, while the
// expected text has them the other way round. Semicolons split a mask into sections, the second
// for negatives and the third for zero; the negative section brings its own sign, so -5 under
// "(#,0.00)" gives "(5,00)".
struct MaskCase {
    const char* mask;
    double value;
    const char* expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of MaskCase; without
// it a failing case is printed as raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.mask << " " << c.value;
}

class FormatFloatTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatFloatTest, Formats) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.value).toStdString(), c.expected)
        << "mask " << c.mask << " value " << c.value;
}

// 2.675 is stored as a double slightly below that value, so rounding the binary number would give
// 2,67. Cases are named by index because test names can't hold mask punctuation.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTest,
    ::testing::Values(
        MaskCase{",0.00", 1234567.891, "1.234.567,89"}, MaskCase{",0.00", 0, "0,00"},
        MaskCase{",0.00", -1234.5, "-1.234,50"},
        MaskCase{",0.00", 2.675, "2,68"}, // halves round up as written
        MaskCase{",0.00", 0.005, "0,01"}, MaskCase{",0.00", -0.004, "0,00"}, // no "-0,00"
        MaskCase{",0.00", 999.995, "1.000,00"}, MaskCase{",0.00000", 12.3456789, "12,34568"},
        MaskCase{"#,0.00;-#,0.00", -5, "-5,00"}, MaskCase{"#,0.00;(#,0.00)", -5, "(5,00)"},
        MaskCase{",0.00%", 12.5, "12,50%"}, MaskCase{"###,##0.00", 1000, "1.000,00"},
        MaskCase{"###,##0.00", 0.5, "0,50"}, MaskCase{"Total: ,0", 1234, "Total: 1.234"},
        MaskCase{"Total:,0", 7, "Total:7"}, MaskCase{"0.##", 1.5, "1,5"}, MaskCase{"0.##", 2, "2"},
        MaskCase{"#,0.00;-#,0.00;Zero", 0, "Zero"}),
    [](const auto& caseInfo) { return std::to_string(caseInfo.index); });

TEST(Conversions, BrazilianNumbersParse) {
    struct {
        // A lone point is read by the digits after it: "1.5" is one and a half, but "1.500" is
        // fifteen hundred.
        const char* text;
        double value;
        bool ok;
    } cases[] = {{"1.234,56", 1234.56, true},
                 {"1234,5", 1234.5, true},
                 {"1.5", 1.5, true},
                 {"1.500", 1500, true},
                 {"-2,25", -2.25, true},
                 {"abc", 0, false},
                 {"", 0, false}};
    for (const auto& c : cases) {
        bool ok = false;
        const double v = strToFloat(QString::fromUtf8(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // In refused rows the value is only a filler, so it isn't compared.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Conversions, DatesUseDayMonthYear) {
    EXPECT_EQ(formatDate(QDate(2026, 3, 7)), "07/03/2026");
    // A time of exactly midnight is left out of the text.
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), "07/03/2026");
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1))), "07/03/2026 09:05:01");
    bool ok = false;
    EXPECT_EQ(strToDate("31/12/2026", &ok), QDate(2026, 12, 31));
    EXPECT_TRUE(ok);
    // ok is still true from the call before, so this also proves that a refusal writes false.
    strToDate("31/02/2026", &ok);
    EXPECT_FALSE(ok);
}

TEST(Conversions, NullIsNotEmptyText) {
    EXPECT_TRUE(isNull(Null()));
    // A default-constructed QString is null to Qt, yet here it counts as empty text.
    EXPECT_FALSE(isNull(QVariant(QString())));
    EXPECT_FALSE(variantsEqual(Null(), QVariant(QString())));
    EXPECT_TRUE(variantsEqual(QVariant(1), QVariant(1.0)));
    EXPECT_THROW(convertToType(QVariant(QStringLiteral("x")), FieldType::Integer),
                 std::invalid_argument);
    // SQL text is C-locale and ISO whatever the display form is
    EXPECT_EQ(variantToSqlText(QVariant(0.1)), "0.1");
    EXPECT_EQ(variantToSqlText(QVariant(QDate(2026, 1, 2))), "2026-01-02");
}
