#pragma once
// The purchase order as the supplier receives it, one order after the other (each on pages of
// its own): the order, supplier, billing company, freight, delivery term, payment, currency,
// delivery place, remark and instalments; the bought items, each with the requests behind it;
// the totals, the approval and the general conditions of supply.
//
// The orders are those whose numbers a selection key lists (1 printed, 2 mailed). Printing an
// order's header may mark the order sent (OnCabecalhoImpresso): the preview does, the PDF that
// goes into a mail does not (the mail's own transaction marks it).

#include "framework/U_Relatorio_Default.h"

#include <functional>

namespace compras::data {
class Query;
}

namespace compras::purchasing {

class RelatorioOrdemCompra : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit RelatorioOrdemCompra(QObject* owner);

    data::Query* Q_Relatorio;
    data::Query* Q_Solicitacoes;
    static QStringList sqlRelatorio();
    static QStringList sqlSolicitacoes();

    // Reopens the orders of the selection key `chave` of that year (number 0: every number under
    // the key); true when there is any.
    bool abre(double ano, double numero, int chave);

    // Runs after the header of each order printed (year, number).
    std::function<void(double ano, double numero)> OnCabecalhoImpresso;

    report::Group* GrupoOrdem;
    report::Group* GrupoItens;
    report::SubDetail* Solicitacoes;

private:
    void montaCabecalhoOrdem();
    void montaTitulosItens();
    void montaItens();
    void montaSolicitacoes();
    void montaRodapeOrdem();
    void retranslateUi();
    // Reads the suite's settings the report depends on, once per printing.
    void leConfiguracao();
    // The texts composed of several columns, for the order being printed.
    void compoeCabecalho();
    void compoeRodape();
    void compoeSolicitacao(report::Band& b);

    QString mascaraCnpj_;
    bool planoUnificado_ = false;
    bool semSolicitacoes_ = false;
};

} // namespace compras::purchasing
