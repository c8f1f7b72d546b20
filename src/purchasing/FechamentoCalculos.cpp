/*
 * Checks due dates and payment data, and converts money to cents, from the arguments alone;
 * VencimentoDentroTolerancia measures its deviation with DesvioVencimento.
 */
#include "FechamentoCalculos.h"

#include <cmath>
#include <cstdlib>

namespace compras::purchasing {

int DesvioVencimento(const QDate& nova, const QDate& esperada) {
    return int(std::llabs(esperada.daysTo(nova)));
}

bool VencimentoDentroTolerancia(const QDate& nova, const QDate& esperada,
                                const ToleranciaPrazo& tolerancia, double media) {
    const double desvio = DesvioVencimento(nova, esperada);
    if (tolerancia.tipo.trimmed() == QLatin1String("D"))
        return !(tolerancia.valor < desvio);
    // A deviation equal to the tolerance passes: 10 percent of an average of 30 allows 3 days, not
    // 4.
    return !(tolerancia.valor * media / 100.0 < desvio);
}

bool DadosPagamentoCompletos(const PreferenciaPagamento& p) {
    if (p.formaLancamento.trimmed() == QLatin1String("B"))
        return true;
    // Key type "05" goes on to the bank fields below, even for account type 3.
    if (p.tipoConta == 3 && p.tipoChave.trimmed() != QLatin1String("05"))
        return !p.chavePix.trimmed().isEmpty();
    for (const QString* s : {&p.banco, &p.agencia, &p.conta, &p.digitoConta})
        if (s->trimmed().isEmpty())
            return false;
    return true;
}

qint64 Centavos(double valor) {
    // Rounds instead of truncating: 0.29 * 100 is slightly below 29 in binary, and a cast would
    // give 28.
    return std::llround(valor * 100.0);
}

} // namespace compras::purchasing
