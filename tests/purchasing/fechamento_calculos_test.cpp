// The closing window's own rules on worked examples: the due-date tolerance, the completeness of
// a supplier's payment data.

#include "purchasing/FechamentoCalculos.h"

#include <gtest/gtest.h>

using namespace compras::purchasing;

namespace {

// Worked examples held in tables drive two parameterised tests, one of the due-date tolerance and
// one of the completeness of payment data, while a plain test checks the distance in days between
// two dates. A table row carries the inputs and the verdict expected of them; its name is printed
// when the check fails. The rows are built once, before the tests run, and are only read
// afterwards, so the cases can run in any order.
struct CasoTolerancia {
    const char* nome;
    QDate nova;
    QDate esperada;
    const char* tipo;
    double valor;
    double media;
    bool aceita;
};

// Must stay above kCasos: the table computes dates from it while it is being initialised, and
// within one source file that happens in order of definition.
const QDate kEsperada(2026, 3, 16);

// The limit is inclusive in both directions. With type P the allowance is a share of the average
// term: 10 % of 30 days is 3 days, 10 % of 5 days is half a day, so even one day is refused. The
// turn of the year is 3 days apart against a tolerance of 2.
const CasoTolerancia kCasos[] = {
    {"days: exactly the tolerance later", kEsperada.addDays(5), kEsperada, "D", 5, 30, true},
    {"days: exactly the tolerance earlier", kEsperada.addDays(-5), kEsperada, "D", 5, 30, true},
    {"days: one day beyond", kEsperada.addDays(6), kEsperada, "D", 5, 30, false},
    {"days: one day beyond, earlier", kEsperada.addDays(-6), kEsperada, "D", 5, 30, false},
    {"days: the expected date itself", kEsperada, kEsperada, "D", 0, 30, true},
    // The same day of the next month is a month away, not the same date.
    {"days: same day of another month", QDate(2026, 4, 16), kEsperada, "D", 5, 30, false},
    {"days: across the turn of a month", QDate(2026, 4, 2), QDate(2026, 3, 30), "D", 3, 30, true},
    {"days: across the turn of a year", QDate(2027, 1, 3), QDate(2026, 12, 31), "D", 2, 30, false},
    {"percent: 10 % of 30 days allows 3", kEsperada.addDays(3), kEsperada, "P", 10, 30, true},
    {"percent: 10 % of 30 days refuses 4", kEsperada.addDays(4), kEsperada, "P", 10, 30, false},
    {"percent: a fraction of a day allows no whole day", kEsperada.addDays(1), kEsperada, "P", 10,
     5, false},
    {"any type other than D is a percentage", kEsperada.addDays(3), kEsperada, "X", 10, 30, true},
};

class Tolerancia : public ::testing::TestWithParam<CasoTolerancia> {};

TEST_P(Tolerancia, DueDateWithinTheCompanysTolerance) {
    const CasoTolerancia& c = GetParam();
    ToleranciaPrazo t;
    t.tipo = QString::fromLatin1(c.tipo);
    t.valor = c.valor;
    EXPECT_EQ(VencimentoDentroTolerancia(c.nova, c.esperada, t, c.media), c.aceita) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, Tolerancia, ::testing::ValuesIn(kCasos));

// 15 days remain in March after the 16th and 16 follow in April, giving 31; swapping the arguments
// changes nothing, because the result carries no sign.
TEST(DesvioVencimento, WholeDaysEitherWay) {
    EXPECT_EQ(DesvioVencimento(QDate(2026, 4, 16), QDate(2026, 3, 16)), 31);
    EXPECT_EQ(DesvioVencimento(QDate(2026, 3, 16), QDate(2026, 4, 16)), 31);
    EXPECT_EQ(DesvioVencimento(QDate(2026, 3, 16), QDate(2026, 3, 16)), 0);
}

struct CasoPagamento {
    const char* nome;
    PreferenciaPagamento p;
    bool completa;
};

// Fills in the bank data except the branch digit, which stays unset, so the rows built from it
// differ in the account digit alone.
PreferenciaPagamento banco(const char* digitoConta) {
    PreferenciaPagamento p;
    p.tipoConta = 1;
    p.banco = QStringLiteral("341");
    p.agencia = QStringLiteral("1234");
    p.conta = QStringLiteral("56789");
    p.digitoConta = QString::fromLatin1(digitoConta);
    return p;
}

// Leaves the bank fields empty. That is why key type 05 comes out incomplete although a key is
// given.
PreferenciaPagamento pix(const char* tipoChave, const char* chave) {
    PreferenciaPagamento p;
    p.tipoConta = 3;
    p.tipoChave = QString::fromLatin1(tipoChave);
    p.chavePix = QString::fromLatin1(chave);
    return p;
}

PreferenciaPagamento boleto() {
    PreferenciaPagamento p;
    p.formaLancamento = QStringLiteral("B");
    return p;
}

// Values made of blanks count as missing, both for the account digit and for the PIX key.
const CasoPagamento kPagamentos[] = {
    {"bank slip needs no bank data", boleto(), true},
    {"bank data complete (branch digit optional)", banco("0"), true},
    {"bank data without the account digit", banco(""), false},
    {"bank data with blanks only in the account digit", banco("  "), false},
    {"PIX with its key", pix("03", "compras@fornecedor.com.br"), true},
    {"PIX without a key", pix("03", "   "), false},
    {"PIX by bank data asks for the bank data", pix("05", "chave"), false},
    {"nothing at all", PreferenciaPagamento{}, false},
};

class Pagamento : public ::testing::TestWithParam<CasoPagamento> {};

TEST_P(Pagamento, PaymentDataComplete) {
    EXPECT_EQ(DadosPagamentoCompletos(GetParam().p), GetParam().completa) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, Pagamento, ::testing::ValuesIn(kPagamentos));

} // namespace
