#pragma once
// The statement of the quotation workspace's item list for N suppliers: one row per material of
// the process's requests, with one block of columns per supplier position (VALOR_UNITARIO_1,
// VALOR_TOTAL_1, ... VALOR_TOTAL_N), the ideal value and each supplier's distance from it.
// Parameters: ano_processo, numero_processo and, with suppliers, data_base and converter.

#include <QStringList>

namespace compras::purchasing {

QStringList SqlItensCotacao(int fornecedores);

// The same list computed by aggregating every item row of the process into each material's row
// level by level: the values the workspace has always shown, kept to compare the statement
// above with, cell by cell.
QStringList SqlItensCotacaoAgregada(int fornecedores);

// The per-supplier columns of the item list, without the "_<n>" suffix.
const QStringList& ColunasPorFornecedor();

} // namespace compras::purchasing
