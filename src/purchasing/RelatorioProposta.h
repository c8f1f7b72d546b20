#pragma once
// The proposal form a supplier is asked to fill in: the process, the buying company, the
// supplier and the delivery place, then one line per material (code, product as the supplier
// knows it, quantity in the quotation's unit, request remarks) with brand, price, tax, total and
// term left blank, and the conditions to be filled in at the foot. The same report is shown in
// the preview (printed proposals) and written to a PDF or spreadsheet file (mailed ones).

#include "framework/U_Relatorio_Default.h"

namespace compras::data {
class Query;
}

namespace compras::purchasing {

class RelatorioProposta : public TF_Relatorio_Default {
    Q_OBJECT
public:
    // `nome`: ppReport1 (printed) or ppReportMail (mailed).
    RelatorioProposta(QObject* owner, const QString& nome);

    // The lines of one supplier row of a quotation, ordered by product.
    data::Query* Q_Proposta;
    static QStringList sqlProposta();
    // Reopens Q_Proposta for the supplier row.
    void abre(double idCotacaoCompraFornecedor);

    report::Group* GrupoFornecedor;
    report::Memo* memObservacao;
    void retranslateUi();

private:
    void montaCabecalhoFornecedor();
    void montaLinhas();
    void montaRodapeFornecedor();
    // The texts composed from several columns (addresses, tax ids), by the company's country.
    void compoeTextos();
};

} // namespace compras::purchasing
