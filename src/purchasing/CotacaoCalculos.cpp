/*
 * Turns quoted prices into totals and ranks them against the lowest one. The functions keep no
 * state and chain through their results: the value from MenorValor is the second argument of
 * PercentualMenorValor, whose result, Null included, DicaMenorValor puts into words.
 */
#include "CotacaoCalculos.h"

#include "data/format.h"
#include "data/value.h"

#include <QCoreApplication>
#include <cmath>

namespace compras::purchasing {

double TotalItem(const ItemCotado& i) {
    const double mercadoria = i.valorUnitario * i.quantidade;
    // On goods of 50, ICMS 12 and IPI 8 give 50 * 20 / 100 = 10 of tax as percentages, but 20 as
    // amounts.
    const double imposto = i.impostoPercentual
                               ? mercadoria * ((i.percentualIcms + i.valorImposto) / 100)
                               : i.valorImposto + i.percentualIcms;
    return imposto + mercadoria + i.valorIcmsSt - i.valorDesconto + i.valorAcrescimo;
}

double TotalFornecedor(double somaItens, const AjusteFornecedor& a) {
    const double desconto =
        a.desconto == 0 ? 0 : (a.descontoPercentual ? a.desconto / 100 * somaItens : a.desconto);
    const double acrescimo =
        a.acrescimo == 0 ? 0
                         : (a.acrescimoPercentual ? a.acrescimo / 100 * somaItens : a.acrescimo);
    return a.valorFrete + somaItens + acrescimo - desconto;
}

double MenorValor(const double* totais, int quantidade) {
    double menor = 0;
    // Marks whether a total was taken yet, since `menor` starts at 0 and no positive total would
    // be below it: 0, 30, 20 gives 20.
    bool algum = false;
    for (int i = 0; i < quantidade; ++i)
        if (totais[i] != 0 && (!algum || totais[i] < menor)) {
            menor = totais[i];
            algum = true;
        }
    return menor;
}

QVariant PercentualMenorValor(double c, double m) {
    // A zero ideal value (every total zero or negative totals) gives no percentage rather than
    // a division by zero.
    if (c == 0 || m == 0)
        return data::Null();
    // MenorValor returns one of the totals unchanged, so the supplier holding it compares exactly
    // equal and gets the plain 0 that DicaMenorValor tests for.
    if (m == c)
        return 0.0;
    if (m < c)
        return (c - m) * 100 / m;
    // 95 against an ideal of 100 gives (100 - 95) * -1 = -5; the branch above gives 20 for 120.
    return (100 - c * 100 / m) * (-1);
}

QString DicaMenorValor(const QVariant& percentual) {
    if (data::isNull(percentual))
        return QString();
    const double p = data::variantToDouble(percentual);
    if (p == 0)
        return QCoreApplication::translate("TF_CotacaoCompraDetalhe", "Valor Ideal");
    // The sign goes into the wording, so the number is shown without it.
    const QString valor = data::formatFloat(QStringLiteral(",0.00%"), std::fabs(p));
    return p < 0 ? valor +
                       QCoreApplication::translate("TF_CotacaoCompraDetalhe", " menor que o ideal")
                 : valor +
                       QCoreApplication::translate("TF_CotacaoCompraDetalhe", " maior que o ideal");
}

} // namespace compras::purchasing
