// The figures of a credit's identification on worked examples: days late around weekends, a
// payment's additions and discounts from a title's charges, which title a search text settles,
// and the identification to the cent.

#include "finance/IdentificacaoCreditoCalculos.h"

#include <gtest/gtest.h>

using namespace compras::finance;

namespace {

// 10/06/2024 was a Monday.
const QDate kSabado(2024, 6, 8);
const QDate kDomingo(2024, 6, 9);
const QDate kSegunda(2024, 6, 10);

} // namespace

TEST(DiasAtraso, WeekendDueDatesCountFromMondayOnlyWhenPaidOnAMonday) {
    const struct {
        QDate hoje, vencimento;
        int dias;
    } casos[] = {{kSegunda, kSabado, 0},             // paid on the following Monday: not late
                 {kSegunda, kDomingo, 0},            //
                 {kSegunda.addDays(1), kSabado, 3},  // a Tuesday counts the weekend
                 {kSegunda, kSabado.addDays(-1), 3}, // due on the Friday before
                 {kSegunda.addDays(7), kSabado, 7},  // a Monday a week later counts from the Monday
                 {kSegunda, kSegunda.addDays(4), -4}, // before the due date
                 {kSegunda, QDate(), 0},              // no due date
                 {kSabado, kSabado, 0},               //
                 {kSegunda.addDays(2), kSegunda, 2}}; //
    for (const auto& c : casos)
        EXPECT_EQ(DiasAtraso(c.hoje, c.vencimento), c.dias)
            << c.hoje.toString(Qt::ISODate).toStdString() << " / "
            << c.vencimento.toString(Qt::ISODate).toStdString();
}

TEST(Centavos, HalvesRoundAwayFromZeroOnTheValuesDigits) {
    EXPECT_EQ(Centavos(1.005), 1.01);
    EXPECT_EQ(Centavos(-1.005), -1.01);
    EXPECT_EQ(Centavos(24.5399999), 24.54);
    EXPECT_EQ(Centavos(0.1 + 0.2), 0.3);
}

namespace {

// The demo company's parameters: fines, arrears and other charges go to addition 1; the
// early-payment discount, the rebate and the daily discount to discount 1.
ComposicaoPagamento regrasDemo() {
    ComposicaoPagamento r;
    r.acrescimoMulta[0] = r.acrescimoMora[0] = r.acrescimoOutros[0] = true;
    r.descontoAte[0] = r.descontoAbatimento[0] = r.descontoDiario[0] = true;
    return r;
}

struct CasoPagamento {
    const char* nome;
    FigurasTitulo titulo;
    ComposicaoPagamento regras;
    QDate hoje;
    double acrescimo1, acrescimo2, desconto1, desconto2, liquido;
};

FigurasTitulo titulo(double aberto, QDate vencimento) {
    FigurasTitulo t;
    t.valorAberto = aberto;
    t.vencimentoOriginal = vencimento;
    return t;
}

FigurasTitulo comDesconto(double desconto, bool percentual, QDate ate, QDate vencimento) {
    FigurasTitulo t = titulo(1000, vencimento);
    t.desconto = desconto;
    t.descontoPercentual = percentual;
    t.dataDesconto = ate;
    return t;
}

FigurasTitulo atrasado(QDate vencimento) {
    FigurasTitulo t = titulo(1840.50, vencimento);
    t.despesas = 12.50;
    t.multa = 36.81;
    t.moraDiaria = 1.2270;
    return t;
}

FigurasTitulo diario(double abatimento, QDate vencimento) {
    FigurasTitulo t = titulo(5120, vencimento);
    t.abatimento = abatimento;
    t.descontoDiario = 0.5;
    return t;
}

ComposicaoPagamento ambosDescontosAte() {
    ComposicaoPagamento r;
    r.descontoAte[0] = r.descontoAte[1] = true;
    return r;
}

ComposicaoPagamento outrosNoSegundo() {
    ComposicaoPagamento r;
    r.acrescimoOutros[1] = true;
    r.acrescimoMulta[0] = true;
    return r;
}

} // namespace

TEST(CalculaPagamento, AdditionsAndDiscountsFromTheTitlesCharges) {
    const QDate hoje = kSegunda.addDays(2); // a Wednesday
    const CasoPagamento casos[] = {
        // 2 % of 1 000 on each discount that collects the early-payment discount.
        {"percent discount before its last day",
         comDesconto(2, true, hoje.addDays(3), hoje.addDays(10)), ambosDescontosAte(), hoje, 0, 0,
         20, 20, 960},
        // The last valid day is a day: the discount holds all of it.
        {"percent discount on its last day", comDesconto(2, true, hoje, hoje.addDays(10)),
         ambosDescontosAte(), hoje, 0, 0, 20, 20, 960},
        {"percent discount the day after", comDesconto(2, true, hoje.addDays(-1), hoje.addDays(10)),
         ambosDescontosAte(), hoje, 0, 0, 0, 0, 1000},
        {"amount discount", comDesconto(35.5, false, hoje, hoje.addDays(10)), regrasDemo(), hoje, 0,
         0, 35.5, 0, 964.5},
        {"no discount date", comDesconto(2, true, QDate(), hoje.addDays(10)), regrasDemo(), hoje, 0,
         0, 0, 0, 1000},
        // 20 days late: 12,50 of expenses + 36,81 of fine + 20 x 1,2270 of arrears.
        {"overdue title", atrasado(hoje.addDays(-20)), regrasDemo(), hoje, 73.85, 0, 0, 0, 1914.35},
        {"overdue, other charges on addition 2", atrasado(hoje.addDays(-20)), outrosNoSegundo(),
         hoje, 36.81, 12.50, 0, 0, 1889.81},
        // Expenses are charged even when the title is not late; fine and arrears are not.
        {"due on Saturday, paid on Monday", atrasado(kSabado), regrasDemo(), kSegunda, 12.50, 0, 0,
         0, 1853},
        {"due today", atrasado(hoje), regrasDemo(), hoje, 12.50, 0, 0, 0, 1853},
        // Rebate plus 0,50 for each whole day before the due date.
        {"rebate and daily discount", diario(100, hoje.addDays(10)), regrasDemo(), hoje, 0, 0, 105,
         0, 5015},
        {"daily discount on the due date", diario(0, hoje), regrasDemo(), hoje, 0, 0, 0, 0, 5120},
        {"daily discount after the due date", diario(0, hoje.addDays(-1)), regrasDemo(), hoje, 0, 0,
         0, 0, 5120},
        {"nothing collected", atrasado(hoje.addDays(-20)), ComposicaoPagamento{}, hoje, 0, 0, 0, 0,
         1840.50},
    };
    for (const CasoPagamento& c : casos) {
        const ValoresPagamento v = CalculaPagamento(c.titulo, c.regras, c.hoje);
        EXPECT_DOUBLE_EQ(v.bruto, c.titulo.valorAberto) << c.nome;
        EXPECT_DOUBLE_EQ(v.acrescimo[0], c.acrescimo1) << c.nome;
        EXPECT_DOUBLE_EQ(v.acrescimo[1], c.acrescimo2) << c.nome;
        EXPECT_DOUBLE_EQ(v.desconto[0], c.desconto1) << c.nome;
        EXPECT_DOUBLE_EQ(v.desconto[1], c.desconto2) << c.nome;
        EXPECT_DOUBLE_EQ(v.liquido, c.liquido) << c.nome;
    }
}

TEST(EscolheTitulo, OnlyTheCreditsSupplierAndCurrencyCount) {
    const double real = 1, dolar = 2;
    const double nosso = 1007, outro = 1002;
    const struct {
        const char* nome;
        std::vector<TituloEncontrado> encontrados;
        ResultadoEscolha resultado;
        std::vector<double> chaves;
    } casos[] = {
        {"none", {}, ResultadoEscolha::Inexistente, {}},
        {"one", {{5, real, nosso}}, ResultadoEscolha::Unico, {5}},
        {"other currency", {{5, dolar, nosso}}, ResultadoEscolha::MoedaDiferente, {}},
        {"other supplier", {{5, real, outro}}, ResultadoEscolha::FornecedorDiferente, {}},
        // The currency is checked before the supplier.
        {"other currency and supplier", {{5, dolar, outro}}, ResultadoEscolha::MoedaDiferente, {}},
        // Another supplier's title with the same number does not stand in the way.
        {"same number, other supplier first",
         {{7, real, outro}, {5, real, nosso}},
         ResultadoEscolha::Unico,
         {5}},
        {"same number twice",
         {{5, real, nosso}, {9, real, nosso}, {7, real, outro}},
         ResultadoEscolha::Varios,
         {5, 9}},
    };
    for (const auto& c : casos) {
        const EscolhaTitulo e = EscolheTitulo(c.encontrados, real, nosso);
        EXPECT_EQ(e.resultado, c.resultado) << c.nome;
        EXPECT_EQ(e.chaves, c.chaves) << c.nome;
    }
}

TEST(Identificacao, ToTheCent) {
    EXPECT_TRUE(CreditoIdentificado(1850, 1850));
    EXPECT_TRUE(CreditoIdentificado(0.1 + 0.2, 0.3));
    EXPECT_FALSE(CreditoIdentificado(1849.99, 1850));
    EXPECT_FALSE(CreditoIdentificado(0, 1850));
    EXPECT_TRUE(TotalUltrapassaCredito(1850.01, 1850));
    EXPECT_FALSE(TotalUltrapassaCredito(1850.004, 1850));
    EXPECT_FALSE(TotalUltrapassaCredito(1850, 1850));
}
