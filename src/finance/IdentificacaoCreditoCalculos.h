#pragma once
// The figures of a supplier credit's identification: how a title payment is made up from the
// title's charges and the company's financial parameters, how late a title is, which of the
// titles found for a search text the credit may settle, and when the credit is identified. Kept
// apart from the screens so that the figures can be checked alone.

#include <QDate>
#include <QString>
#include <vector>

namespace compras::finance {

// Money is kept in cents as the database stores it: halves away from zero.
double Centavos(double valor);

// Days a title is late on `hoje` (negative before its due date; 0 without a due date). On a
// Monday a due date that fell on the weekend counts from that Monday, so a title due on a
// Saturday or Sunday and paid on the following Monday is not late.
int DiasAtraso(const QDate& hoje, const QDate& vencimentoOriginal);

// The charges of one title (KORVA_FIN.TITULO_PAGAR), in the title's own currency, and its open
// value on the credit's date (the gross value of the payment).
struct FigurasTitulo {
    double valorAberto = 0;
    double despesas = 0;
    double valorJuros = 0;
    double multa = 0;
    double moraDiaria = 0;
    double abatimento = 0;
    double descontoDiario = 0;
    double desconto = 0;
    bool descontoPercentual = false; // TIPO_DESCONTO 'P'
    QDate dataDesconto;              // last day of the early-payment discount (none: invalid)
    QDate vencimentoOriginal;
};

// What each addition (1, 2) and each discount (1, 2) collects, from the company's financial
// parameters (PAG_ACRESCIMOn_MULTA / _MORA / _OUTROS, PAG_DESCONTOn_DESCONTO_ATE / _ABATIMENTO /
// _DESCONTO_DIARIO).
struct ComposicaoPagamento {
    bool acrescimoMulta[2] = {false, false};
    bool acrescimoMora[2] = {false, false};
    bool acrescimoOutros[2] = {false, false};
    bool descontoAte[2] = {false, false};
    bool descontoAbatimento[2] = {false, false};
    bool descontoDiario[2] = {false, false};
};

struct ValoresPagamento {
    double bruto = 0;
    double acrescimo[2] = {0, 0};
    double desconto[2] = {0, 0};
    double liquido = 0;
    int diasAtraso = 0;
    double valorMora = 0;
};

// Gross + additions − discounts.
double ValorLiquido(double bruto, double acrescimo1, double acrescimo2, double desconto1,
                    double desconto2);

// A new payment of the title on `hoje`: the open value as gross; expenses and interest on the
// additions that collect them; fine and arrears when the title is late; the rebate, the
// early-payment discount up to and including its last day, and the daily discount for each whole
// day before the due date, on the discounts that collect them. Every amount in cents.
ValoresPagamento CalculaPagamento(const FigurasTitulo& titulo, const ComposicaoPagamento& regras,
                                  const QDate& hoje);

// A title found for the search text: its key, currency and supplier.
struct TituloEncontrado {
    double chave = 0;
    double codigoIndice = 0;
    double codigoFornecedor = 0;
};

enum class ResultadoEscolha {
    Inexistente,         // no title has that key or number
    MoedaDiferente,      // none is in the credit's currency
    FornecedorDiferente, // those in the credit's currency belong to other suppliers
    Unico,               // exactly one title fits: `chaves` holds it
    Varios               // several fit (the same number twice): the user chooses among `chaves`
};

struct EscolhaTitulo {
    ResultadoEscolha resultado = ResultadoEscolha::Inexistente;
    std::vector<double> chaves;
};

// Which of the titles found the credit may settle: those in the credit's currency and of the
// credit's supplier, in the order found. Titles of other suppliers that share a number with the
// supplier's own do not stand in its way.
EscolhaTitulo EscolheTitulo(const std::vector<TituloEncontrado>& encontrados, double codigoIndice,
                            double codigoFornecedor);

// The credit is identified when the net total of its payments equals its value to the cent.
bool CreditoIdentificado(double totalLiquido, double valorCredito);
// The payments exceed the credit (to the cent).
bool TotalUltrapassaCredito(double totalLiquido, double valorCredito);

} // namespace compras::finance
