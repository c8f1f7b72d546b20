// Refreshing the item list in place: after a step that changes a few of its columns (the winners
// determined or cleared, a material's winner changed, one supplier's quotation closed, reopened
// or saved) only those columns are read again (or set, when their values are known) and put into
// the rows already shown, instead of reading the whole list (one block of columns per supplier)
// again. The values are those a new reading would show.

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

bool TF_CotacaoCompraDetalhe::listaAtualizavel() {
    if (fechando_ || !Q_Material->active())
        return false;
    if (adiaReabertura_ > 0) {
        reaberturaPendente_ = true;
        return false;
    }
    return true;
}

namespace {

// VENCEDOR (the winner's position) and each position's flag.
QStringList colunasDeVencedor(int n) {
    QStringList colunas{QStringLiteral("VENCEDOR")};
    for (int i = 1; i <= n; ++i)
        colunas << QStringLiteral("VENCEDOR_%1").arg(i);
    return colunas;
}

} // namespace

void TF_CotacaoCompraDetalhe::atualizaVencedores() {
    if (!listaAtualizavel())
        return;
    const int n = std::min(nFornecedores_, int(paineis_.size()));
    // Only the winning rows (a partial index holds them): every other flag is 0.
    QStringList sql{QStringLiteral("SELECT /*PRG# 2073*/ CCM.CODIGO_MATERIAL, MAX(CCF.ORDEM) "
                                   "VENCEDOR")};
    const QStringList colunas = colunasDeVencedor(n);
    for (int i = 1; i <= n; ++i)
        sql << QStringLiteral(
                   "     , MAX(CASE WHEN CCF.ORDEM = %1 THEN CCM.VENCEDOR ELSE 0 END) %2")
                   .arg(i)
                   .arg(colunas[i]);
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

void TF_CotacaoCompraDetalhe::limpaVencedores() {
    if (!listaAtualizavel())
        return;
    const QStringList colunas = colunasDeVencedor(std::min(nFornecedores_, int(paineis_.size())));
    Q_Material->refreshColumns(colunas, QVariantList(colunas.size(), 0));
}

void TF_CotacaoCompraDetalhe::atualizaVencedoresDoMaterial(const QVariant& material) {
    if (!listaAtualizavel())
        return;
    const int n = std::min(nFornecedores_, int(paineis_.size()));
    QStringList colunas = colunasDeVencedor(n);
    // Every row of the material (a material left without winners reads 0 too); a position
    // without a row shows 0 in the list.
    QStringList sql{QStringLiteral("SELECT /*PRG# 2073*/ CCM.CODIGO_MATERIAL, COALESCE(MAX(CASE "
                                   "WHEN CCM.VENCEDOR = 1 THEN CCF.ORDEM END), 0) VENCEDOR")};
    for (int i = 1; i <= n; ++i)
        sql << QStringLiteral(
                   "     , COALESCE(MAX(CASE WHEN CCF.ORDEM = %1 THEN CCM.VENCEDOR END), 0) %2")
                   .arg(i)
                   .arg(colunas[i]);
    for (const char* campo : {"QUANTIDADE", "QUANTIDADE_COMPRA"})
        for (int i = 1; i <= n; ++i) {
            colunas << QStringLiteral("%1_%2").arg(QString::fromLatin1(campo)).arg(i);
            sql << QStringLiteral("     , COALESCE(MAX(CASE WHEN CCF.ORDEM = %1 THEN CCM.%2 END), "
                                  "0) %3")
                       .arg(i)
                       .arg(QString::fromLatin1(campo), colunas.last());
        }
    sql << QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF")
        << QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM")
        << QStringLiteral(
               "    ON CCM.ID_COTACAO_COMPRA_FORNECEDOR = CCF.ID_COTACAO_COMPRA_FORNECEDOR")
        << QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra")
        << QStringLiteral("   AND CCM.CODIGO_MATERIAL = :codigo_material")
        << QStringLiteral(" GROUP BY CCM.CODIGO_MATERIAL");
    TempQuery q(sql);
    q->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    q->paramByName(QStringLiteral("codigo_material")).setValue(material);
    q->open();
    // Other materials keep their values.
    Q_Material->refreshColumns(*q, QStringLiteral("CODIGO_MATERIAL"), colunas);
}

void TF_CotacaoCompraDetalhe::atualizaFornecedor(int n) {
    if (!listaAtualizavel())
        return;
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
    // The supplier's row as saved (what the database derives from it, what another user changed
    // meanwhile) goes with the columns: one round trip.
    TempQuery linha(p->Q_Fornecedor->sql());
    for (const char* nome : {"ano_processo", "numero_processo", "ordem"})
        linha->paramByName(QString::fromLatin1(nome))
            .setValue(p->Q_Fornecedor->paramByName(QString::fromLatin1(nome)).value());
    Query::openTogether({q.get(), linha.get()});
    aplicaLinhaDoFornecedor(p, *linha);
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

void TF_CotacaoCompraDetalhe::aplicaLinhaDoFornecedor(PainelFornecedor* p, const Query& linha) {
    Query* q = p->Q_Fornecedor;
    if (linha.isEmpty() || q->state() != data::DataSetState::Browse)
        return;
    QVariantList valores;
    valores.reserve(q->fieldCount());
    for (data::Field* f : q->fields()) {
        const data::Field* lido = linha.findField(f->fieldName());
        valores << (lido ? lido->value() : f->value());
    }
    q->refreshCurrentRecord(valores);
    mostraSituacaoDoFornecedor(p);
    linhaRelida_ = true;
}

} // namespace compras::purchasing
