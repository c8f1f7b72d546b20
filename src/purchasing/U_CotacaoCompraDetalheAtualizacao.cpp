// Refreshing the item list in place: after a step that changes a few of its columns (the winners
// determined or cleared, one supplier's quotation closed, reopened or saved) only those columns
// are read again and put into the rows already shown, instead of reading the whole list (one
// block of columns per supplier) again. The values are those a new reading would show.

#include "ItemCotacaoSql.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/tempquery.h"

namespace compras::purchasing {

using data::Query;
using data::TempQuery;

int TF_CotacaoCompraDetalhe::posicaoDoFornecedor(const Query* q) const {
    for (int i = 1; i <= int(paineis_.size()); ++i)
        if (paineis_[size_t(i - 1)]->Q_Fornecedor == q)
            return i;
    return 0;
}

void TF_CotacaoCompraDetalhe::atualizaVencedores() {
    if (fechando_ || !Q_Material->active())
        return;
    if (adiaReabertura_ > 0) {
        reaberturaPendente_ = true;
        return;
    }
    const int n = std::min(nFornecedores_, int(paineis_.size()));
    // Only the winning rows (a partial index holds them): every other flag is 0.
    QStringList sql{QStringLiteral("SELECT /*PRG# 2073*/ CCM.CODIGO_MATERIAL, MAX(CCF.ORDEM) "
                                   "VENCEDOR")};
    QStringList colunas{QStringLiteral("VENCEDOR")};
    for (int i = 1; i <= n; ++i) {
        colunas << QStringLiteral("VENCEDOR_%1").arg(i);
        sql << QStringLiteral(
                   "     , MAX(CASE WHEN CCF.ORDEM = %1 THEN CCM.VENCEDOR ELSE 0 END) %2")
                   .arg(i)
                   .arg(colunas.last());
    }
    sql << QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF")
        << QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM")
        << QStringLiteral(
               "    ON CCM.ID_COTACAO_COMPRA_FORNECEDOR = CCF.ID_COTACAO_COMPRA_FORNECEDOR")
        << QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra")
        << QStringLiteral("   AND CCM.VENCEDOR = 1")
        << QStringLiteral(" GROUP BY CCM.CODIGO_MATERIAL");
    TempQuery q(sql);
    q->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    q->open();
    Q_Material->refreshColumns(*q, QStringLiteral("CODIGO_MATERIAL"), colunas,
                               QVariantList(colunas.size(), 0));
}

void TF_CotacaoCompraDetalhe::atualizaFornecedor(int n) {
    if (fechando_ || !Q_Material->active())
        return;
    if (adiaReabertura_ > 0) {
        reaberturaPendente_ = true;
        return;
    }
    PainelFornecedor* p = n >= 1 && n <= int(paineis_.size()) ? painelFornecedor(n) : nullptr;
    if (!p || n > nFornecedores_ || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty() ||
        !Q_Material->findField(QStringLiteral("ENCERRADA_%1").arg(n))) {
        reabreMaterial();
        return;
    }
    TempQuery q(SqlColunasDoFornecedor(n));
    q->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(
            p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    const data::Param* base = Q_Material->params().find(QStringLiteral("data_base"));
    q->paramByName(QStringLiteral("data_base")).setValue(base ? base->value() : QVariant());
    q->paramByName(QStringLiteral("converter"))
        .setAsString(converterAtual().isEmpty() ? QStringLiteral("N") : converterAtual());
    q->open();
    const int negativo = q->fieldByName(QStringLiteral("NEGATIVO"))->index();
    for (int r = 0; r < q->recordCount(); ++r)
        if (data::variantToInt(q->rowValue(r, negativo)) != 0) {
            reabreMaterial();
            return;
        }
    const QStringList mudaram = Q_Material->refreshColumns(
        *q, QStringLiteral("CODIGO_MATERIAL"), ColunasDoFornecedor(n), SemLinhaDoFornecedor());
    // These feed the ideal value, the distances of every supplier, the quotation unit and the
    // winner: the list is read whole.
    for (const char* derivada : {"VALOR_TOTAL_CONVERTIDO", "UNIDADE_COMPRA", "VENCEDOR"})
        if (mudaram.contains(QStringLiteral("%1_%2").arg(QString::fromLatin1(derivada)).arg(n))) {
            reabreMaterial();
            return;
        }
    aplicaColunasEditaveis(n);
}

} // namespace compras::purchasing
