#pragma once
// The purchase-history report of selected requests: each request with its data, the material's
// consumption of the last six months and stock figures, its last three purchases and its four
// latest open requests and undelivered orders.

#include "framework/U_Relatorio_Default.h"

namespace compras::data {
class Query;
}

namespace compras::requests {

class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_Historico_Consumo_Compras(QObject* owner = nullptr);

    // One row per request (the report's records).
    data::Query* Q_Relatorio;
    // The material's monthly issues in the request's company, newest first.
    data::Query* Q_Consumo;
    // Minimum stock, stock now and lead time of the material.
    data::Query* Q_Estoque;
    data::Query* Q_UltimasCompras;
    data::Query* Q_Solicitacoes;

    report::Band* QRBandDetalhe;
    report::Label* lblConsumo;
    report::Label* lblMediaConsumo;
    report::Label* lblEstoqueMinimo;
    report::Label* lblQtdEstoque;
    report::Label* lblLeadTime;
    report::SubDetail* SubUltimasCompras;
    report::SubDetail* SubSolicitacoes;

    // The report's rows are the requests whose SEQUENCIAL_SOLICITACAO is among `chaves`
    // (bound as one value).
    void Restringe(const QStringList& sqlBase, const QList<double>& chaves);

    void retranslateUi();

private:
    void montaConsultas();
    void montaDetalhe();
    void montaUltimasCompras();
    void montaSolicitacoes();
    // The consumption text and the stock figures of the current request.
    void QRBandDetalheBeforePrint(report::Band& band);
};

} // namespace compras::requests
