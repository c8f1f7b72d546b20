// The winners of the quotation: when they may be determined.

#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"

namespace compras::purchasing {

using data::Query;

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
    int fornecedores = 0, encerrados = 0;
    // Positions beyond the process's suppliers keep the rows of the process opened before.
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        Query* q = painelFornecedor(i)->Q_Fornecedor;
        if (!q->active() || q->isEmpty())
            continue;
        ++fornecedores;
        if (q->fieldByName(QStringLiteral("ENCERRADA"))->asInteger() == 1)
            ++encerrados;
    }
    const bool todos = fornecedores > 0 && encerrados == fornecedores;
    b_vencedor->setEnabled(todos);
    b_AdicionaSolicitacao->setEnabled(!todos);
    b_ExcluiSolicitacao->setEnabled(!todos);
}

} // namespace compras::purchasing
