/*
 * Works out a title payment's amounts and decides which titles a credit may settle, with functions
 * that keep no state and touch neither screen nor database. CalculaPagamento rounds each charge
 * through Centavos, gathers the charges into two additions and two discounts by the company's
 * flags, and leaves the net to ValorLiquido. EscolheTitulo narrows the titles by currency, then by
 * supplier. The two total checks compare amounts already rounded by Centavos, so a binary
 * remainder cannot decide them.
 */
#include "IdentificacaoCreditoCalculos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace compras::finance {

double Centavos(double valor) {
    // On the value's 15 significant digits, so that 1,005 (1.00499... in binary) gives 1,01.
    char texto[32];
    // 1.005 * 100 is 100.49999999999999 in binary; with 15 digits it prints as 100.5, which rounds
    // to 101 and gives 1.01. Rounding the product directly would give 1.00.
    std::snprintf(texto, sizeof texto, "%.15g", valor * 100.0);
    return std::round(std::strtod(texto, nullptr)) / 100.0;
}

int DiasAtraso(const QDate& hoje, const QDate& vencimentoOriginal) {
    if (!vencimentoOriginal.isValid() || !hoje.isValid())
        return 0;
    QDate vencimento = vencimentoOriginal;
    // A title due on Saturday gives 0 on the Monday after it, but 3 on the Tuesday, since the due
    // date is moved only when hoje is a Monday.
    if (hoje.dayOfWeek() == Qt::Monday) {
        if (vencimento.dayOfWeek() == Qt::Saturday)
            vencimento = vencimento.addDays(2);
        else if (vencimento.dayOfWeek() == Qt::Sunday)
            vencimento = vencimento.addDays(1);
    }
    return int(vencimento.daysTo(hoje));
}

double ValorLiquido(double bruto, double acrescimo1, double acrescimo2, double desconto1,
                    double desconto2) {
    return Centavos(bruto + acrescimo1 + acrescimo2 - desconto1 - desconto2);
}

ValoresPagamento CalculaPagamento(const FigurasTitulo& t, const ComposicaoPagamento& regras,
                                  const QDate& hoje) {
    ValoresPagamento p;
    p.bruto = Centavos(t.valorAberto);
    p.diasAtraso = DiasAtraso(hoje, t.vencimentoOriginal);
    p.valorMora = Centavos(p.diasAtraso * t.moraDiaria);
    const bool temOutros = t.despesas != 0 || t.valorJuros != 0;
    const double outros = Centavos(t.despesas + t.valorJuros);
    // The discounts' last valid days are days: a discount that runs until today still applies
    // today, whatever the time of day.
    const bool descontoValido = t.dataDesconto.isValid() && hoje <= t.dataDesconto;
    // A percentage is taken on the gross value: 5 percent of 200.00 is 10.00.
    const double desconto =
        Centavos(t.descontoPercentual ? t.desconto / 100.0 * p.bruto : t.desconto);
    // Counted from the original due date, without the weekend shift; -1 stands for no due date and
    // shuts out the daily discount below.
    const qint64 diasAntecipados =
        t.vencimentoOriginal.isValid() ? hoje.daysTo(t.vencimentoOriginal) : -1;
    const double descontoDiario = Centavos(double(diasAntecipados) * t.descontoDiario);
    for (int i = 0; i < 2; ++i) {
        double a = 0;
        if (temOutros && regras.acrescimoOutros[i])
            a += outros;
        if (p.diasAtraso > 0) {
            if (regras.acrescimoMulta[i])
                a += Centavos(t.multa);
            if (regras.acrescimoMora[i])
                a += p.valorMora;
        }
        p.acrescimo[i] = Centavos(a);

        double d = 0;
        if (t.abatimento > 0 && regras.descontoAbatimento[i])
            d += Centavos(t.abatimento);
        if (descontoValido && regras.descontoAte[i])
            d += desconto;
        if (diasAntecipados >= 0 && t.descontoDiario > 0 && regras.descontoDiario[i])
            d += descontoDiario;
        p.desconto[i] = Centavos(d);
    }
    p.liquido = ValorLiquido(p.bruto, p.acrescimo[0], p.acrescimo[1], p.desconto[0], p.desconto[1]);
    return p;
}

EscolhaTitulo EscolheTitulo(const std::vector<TituloEncontrado>& encontrados, double codigoIndice,
                            double codigoFornecedor) {
    EscolhaTitulo e;
    if (encontrados.empty())
        return e;
    bool mesmaMoeda = false;
    for (const TituloEncontrado& t : encontrados) {
        if (t.codigoIndice != codigoIndice)
            continue;
        mesmaMoeda = true;
        if (t.codigoFornecedor == codigoFornecedor)
            e.chaves.push_back(t.chave);
    }
    // The currency is judged first: with titles of another supplier in the credit's currency and
    // of its own supplier in another currency, the answer is FornecedorDiferente.
    if (!mesmaMoeda)
        e.resultado = ResultadoEscolha::MoedaDiferente;
    else if (e.chaves.empty())
        e.resultado = ResultadoEscolha::FornecedorDiferente;
    else
        e.resultado = e.chaves.size() == 1 ? ResultadoEscolha::Unico : ResultadoEscolha::Varios;
    return e;
}

bool CreditoIdentificado(double totalLiquido, double valorCredito) {
    return Centavos(totalLiquido) == Centavos(valorCredito);
}

bool TotalUltrapassaCredito(double totalLiquido, double valorCredito) {
    return Centavos(totalLiquido) > Centavos(valorCredito);
}

} // namespace compras::finance
