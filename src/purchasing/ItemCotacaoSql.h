#pragma once
// The statement of the quotation workspace's item list for N suppliers: one row per material of
// the process's requests, with one block of columns per supplier position (VALOR_UNITARIO_1,
// VALOR_TOTAL_1, ... VALOR_TOTAL_N), the ideal value and each supplier's distance from it.
// Parameters: ano_processo, numero_processo and, with suppliers, data_base and converter.

#include "data/builtresult.h"

#include <QStringList>
#include <QVariantList>

namespace compras::data {
class Query;
}

namespace compras::purchasing {

QStringList SqlItensCotacao(int fornecedores);

// The same list with every figure read once (supplier positions, item rows and requests each in
// one pass, then one index look-up per supplier and material); the same cells, compared with the
// statement above by a test. Not used by the workspace: read by an application login it measured
// slower than the statement above (it reads the item rows twice, each through the company rules).
QStringList SqlItensCotacaoPorPosicao(int fornecedores);

// The list the workspace opens: the same cells as the statements above, read in one round trip
// of two statements (one narrow row per material, then every supplier's item row with its columns
// as the list shows them) and placed into each supplier's columns by the client - several times
// faster than either statement, which widen every row on the server. The parameters are the
// query's (ano_processo, numero_processo and, with suppliers, data_base and converter).
data::BuiltResult LeItensCotacao(data::Query& q, int fornecedores);
// Its two statements.
QStringList SqlMateriaisCotacao(int fornecedores);
QStringList SqlLinhasCotacao(int fornecedores);

// The per-supplier columns of the item list, without the "_<n>" suffix.
const QStringList& ColunasPorFornecedor();

// Position n's columns of the item list (those stored on its rows, not the distance from the
// ideal value) read from that supplier's own item rows, one row per material it quotes, keyed by
// CODIGO_MATERIAL: the values the statements above give. Parameters:
// id_cotacao_compra_fornecedor, data_base and converter. A material the supplier does not quote
// shows SemLinhaDoFornecedor() in those columns (0 in the numbers, nothing in the texts).
QStringList SqlColunasDoFornecedor(int n);
QStringList ColunasDoFornecedor(int n);
QVariantList SemLinhaDoFornecedor();

} // namespace compras::purchasing
