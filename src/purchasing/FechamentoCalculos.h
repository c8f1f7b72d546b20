#pragma once
// The rules of the closing window that need no database: whether a changed due date stays within
// the company's tolerance, whether a supplier's payment preference carries enough data to pay
// it, and money in whole cents. Kept apart from the window so that
// they can be checked on worked examples.

#include <QDate>
#include <QString>

namespace compras::purchasing {

// The company's tolerance for moving a due date (PARAMETRO_MATERIAIS): "D" in days, anything
// else a percentage of the average term of the order's instalments.
struct ToleranciaPrazo {
    QString tipo;     // TIPO_TOLERANCIA_PRAZO_PAGTO
    double valor = 0; // VALOR_TOLERANCIA_PRAZO_PAGTO
};

// Whole days between the new due date and the expected one, whichever comes first.
int DesvioVencimento(const QDate& nova, const QDate& esperada);

// Whether a due date moved to `nova`, where `esperada` was expected (delivery forecast plus the
// payment form's days, on a payment day), stays within the tolerance; `media` is the average of
// the payment forms' days over the order's instalments. Whole dates are compared: a date a month
// later on the same day of the month is a month away, not the same date.
bool VencimentoDentroTolerancia(const QDate& nova, const QDate& esperada,
                                const ToleranciaPrazo& tolerancia, double media);

// A supplier's payment preference (KORVA_FIN.V_DADOS_FORMA_PAGAMENTO), as far as completeness
// goes.
struct PreferenciaPagamento {
    QString formaLancamento; // FORMA_LANCAMENTO: "B" bank slip
    int tipoConta = 0;       // TIPO_CONTA: 3 PIX
    QString tipoChave;       // TIPO_CHAVE: "05" bank data
    QString chavePix;
    QString banco, agencia, conta, digitoConta;
};

// A bank slip needs nothing more; a PIX account with a key type other than bank data needs the
// key; anything else bank, branch, account and account digit (the branch digit is optional).
bool DadosPagamentoCompletos(const PreferenciaPagamento& p);

// Money in whole cents, as the database stores it (numeric(15,2)): sums of instalments are
// compared with an order's total in cents, not in binary floating point.
qint64 Centavos(double valor);

} // namespace compras::purchasing
