#pragma once
// The arithmetic of a quotation: item totals, a supplier's total and how far a total lies from
// the ideal (lowest) value. Kept apart from the screens so that the figures can be checked alone.

#include <QVariant>

namespace compras::purchasing {

struct ItemCotado {
    double quantidade = 0;          // QUANTIDADE_COMPRA ("Disp.")
    double valorUnitario = 0;       // VALOR_UNITARIO
    double percentualIcms = 0;      // PERCENTUAL_ICMS
    double valorImposto = 0;        // VALOR_IMPOSTO ("IPI")
    bool impostoPercentual = false; // TIPO_IMPOSTO "%" (otherwise "$" or empty)
    double valorIcmsSt = 0;         // VALOR_ICMS_ST
    double valorDesconto = 0;       // VALOR_DESCONTO
    double valorAcrescimo = 0;      // VALOR_ACRESCIMO
};

// Tax + goods + ST − discount + surcharge, in that order, in binary floating point (not rounded
// to cents). With "%" the ICMS and IPI percentages apply to the goods; with "$" both fields are
// amounts added as they are.
double TotalItem(const ItemCotado& item);

struct AjusteFornecedor {
    double valorFrete = 0;
    double desconto = 0;
    bool descontoPercentual = false; // DESCRICAO_TIPO_DESCONTO "%"
    double acrescimo = 0;
    bool acrescimoPercentual = false; // DESCRICAO_TIPO_ACRESCIMO "%"
};

// Freight + items + surcharge − discount; percentages apply to the items only, never to the
// freight.
double TotalFornecedor(double somaItens, const AjusteFornecedor& ajuste);

// The ideal value of an item: the least of the suppliers' converted totals that are not zero; 0
// when every one is zero. Taken here rather than from the database: it is the least of numbers
// the screen already holds.
double MenorValor(const double* totais, int quantidade);

// Distance of a converted total from the ideal value, in percent: Null when the supplier quoted
// nothing (or there is no ideal value), 0 at the ideal, positive above it, negative below.
QVariant PercentualMenorValor(double totalConvertido, double menorValor);

// The hint shown over a supplier's price or total: "Valor Ideal", "20,00% maior que o ideal",
// "5,00% menor que o ideal"; empty when there is nothing to say.
QString DicaMenorValor(const QVariant& percentual);

} // namespace compras::purchasing
