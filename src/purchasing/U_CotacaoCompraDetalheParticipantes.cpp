// The suppliers taking part in the quotation: their BRC homologation.

#include "U_CotacaoCompraDetalhe.h"
#include "data/tempquery.h"

namespace compras::purchasing {

using data::TempQuery;

int TF_CotacaoCompraDetalhe::VerificaHologBRCFornecedor(double codigoFornecedor) {
    if (codigoFornecedor <= 0)
        return -1;
    TempQuery q({QStringLiteral("SELECT /*PRG# 2073*/ ID_HOMOLOG_FORNECEDOR, DESCRICAO_SITUACAO"),
                 QStringLiteral("  FROM KORVA_MAT.V_BRC_HOMOLOG_FORNCEDOR"),
                 QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"),
                 QStringLiteral(" ORDER BY DATA_FINAL DESC"), QStringLiteral(" LIMIT 1")});
    q->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    q->open();
    if (q->isEmpty() ||
        q->fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->asString().trimmed().toUpper() !=
            QLatin1String("VIGENTE"))
        return 0;
    return int(q->fieldByName(QStringLiteral("ID_HOMOLOG_FORNECEDOR"))->asInteger());
}

} // namespace compras::purchasing
