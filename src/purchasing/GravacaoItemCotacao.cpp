/*
 * Builds the SQL that writes one supplier's line of a material under an optimistic check, and the
 * SQL that reads the line back. Both take their column expressions from the same helpers, so a
 * stored value is compared in the form in which the list shows it. The functions only produce
 * text; running it and binding the parameters is left to the caller.
 */
#include "GravacaoItemCotacao.h"

namespace compras::purchasing {

namespace {

using Tipo = ColunaItemCotacao::Tipo;

// Suffix of the parameter names: "VALOR_TOTAL" becomes "valor_total", giving :novo_valor_total and
// :lido_valor_total.
QString nome(const char* coluna) {
    return QString::fromLatin1(coluna).toLower();
}

// What is stored, as the item list shows it.
QString armazenado(const ColunaItemCotacao& c, const QString& prefixo) {
    // The prefix is empty inside the UPDATE, whose table has no alias, and "CCM." in the join that
    // reads the line.
    const QString coluna = prefixo + QString::fromLatin1(c.coluna);
    switch (c.tipo) {
    case Tipo::TipoImposto:
        return QStringLiteral("CASE %1 WHEN 'P' THEN '%' ELSE '$' END").arg(coluna);
    default:
        return coluna;
    }
}

// Still as the list read it. Numbers are compared as the list holds them (doubles), a missing
// number as 0 (the database keeps a missing number as 0); a text missing as an empty one.
QString comoLido(const ColunaItemCotacao& c) {
    const QString lido = QStringLiteral(":lido_") + nome(c.coluna);
    const QString coluna = QString::fromLatin1(c.coluna);
    switch (c.tipo) {
    case Tipo::Numero:
        // Without COALESCE a null on either side would make the comparison null, and the line
        // would count as changed by someone else.
        return QStringLiteral("CAST(COALESCE(%1, 0) AS double precision) = "
                              "COALESCE(CAST(%2 AS double precision), 0)")
            .arg(coluna, lido);
    case Tipo::TipoImposto:
        // The list holds '%' or '$' while the table holds a code, so the stored side is translated
        // first: a stored 'P' matches a read '%'. A null read value counts as '$'. Both arguments
        // go into one arg call, which does not search the inserted text for place markers.
        return QStringLiteral("%1 = CASE WHEN CAST(%2 AS varchar) = '%' THEN '%' ELSE '$' END")
            .arg(armazenado(c, QString()), lido);
    case Tipo::Texto:
        break;
    }
    return QStringLiteral("COALESCE(%1, '') = COALESCE(CAST(%2 AS varchar), '')").arg(coluna, lido);
}

} // namespace

const QList<ColunaItemCotacao>& ColunasItemCotacao() {
    static const QList<ColunaItemCotacao> colunas{
        {"QUANTIDADE", "QUANTIDADE", Tipo::Numero},
        {"QUANTIDADE_COMPRA", "QUANTIDADE_COMPRA", Tipo::Numero},
        {"VALOR_UNITARIO", "VALOR_UNITARIO", Tipo::Numero},
        {"VALOR_IMPOSTO", "VALOR_IMPOSTO", Tipo::Numero},
        {"PERCENTUAL_ICMS", "PERCENTUAL_ICMS", Tipo::Numero},
        {"TIPO_IMPOSTO", "TIPO_IMPOSTO", Tipo::TipoImposto},
        {"VALOR_TOTAL", "VALOR_TOTAL", Tipo::Numero},
        {"PRAZO_ENTREGA", "PRAZO_ENTREGA", Tipo::Numero},
        {"MARCA", "MARCA", Tipo::Texto},
        {"VALOR_ACRESCIMO", "VALOR_ACRESCIMO", Tipo::Numero},
        {"VALOR_DESCONTO", "VALOR_DESCONTO", Tipo::Numero},
        {"VALOR_ICMS_ST", "VALOR_ICMS_ST", Tipo::Numero},
    };
    // Built on the first call and kept until the program ends, so the reference stays valid.
    // SqlLeItemCotacao selects the columns in this order.
    return colunas;
}

// `colunas` must hold at least one column, or the SET clause would be empty. A column left out is
// neither written nor checked, so another user's change to it does not block this write.
QStringList SqlGravaItemCotacao(const QList<ColunaItemCotacao>& colunas) {
    QStringList atribuicoes, condicoes;
    for (const ColunaItemCotacao& c : colunas) {
        atribuicoes << QStringLiteral("%1 = :novo_%2").arg(QString::fromLatin1(c.coluna),
                                                             nome(c.coluna));
        condicoes << comoLido(c);
    }
    // The UPDATE and the outer SELECT see the same snapshot, so the SELECT would still find this
    // line's old total. It therefore leaves the line out and adds the value from RETURNING: with
    // lines of 100 and 50, writing 60 over the 50 gives 100 + 60 = 160. When nothing is written,
    // ALTERADA is empty and the sum covers the other lines only, so the total is meaningful only
    // when ALTERADAS is 1.
    QStringList sql{
        QStringLiteral("WITH ALTERADA AS ("),
        QStringLiteral("  UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
        QStringLiteral("     SET ") + atribuicoes.join(QStringLiteral(",\n         ")),
        QStringLiteral("   WHERE ID_COTACAO_COMPRA_FORNECEDOR = :id_cotacao_compra_fornecedor"),
        QStringLiteral("     AND CODIGO_MATERIAL = :codigo_material"),
    };
    // The checks belong to the UPDATE's own WHERE, so no change can slip in between comparing and
    // writing.
    for (const QString& c : condicoes)
        sql << QStringLiteral("     AND ") + c;
    // The other lines as they are, this one as written: the new sum without reading the
    // supplier's lines twice.
    sql << QStringLiteral("  RETURNING VALOR_TOTAL)")
        << QStringLiteral("SELECT /*PRG# 2073*/ (SELECT COUNT(*) FROM ALTERADA) ALTERADAS,")
        << QStringLiteral("       (SELECT COALESCE(SUM(M.VALOR_TOTAL), 0)")
        << QStringLiteral("          FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL M")
        << QStringLiteral("         WHERE M.ID_COTACAO_COMPRA_FORNECEDOR = "
                          ":id_cotacao_compra_fornecedor")
        << QStringLiteral("           AND M.CODIGO_MATERIAL <> :codigo_material)")
        << QStringLiteral("       + COALESCE((SELECT SUM(VALOR_TOTAL) FROM ALTERADA), 0) "
                          "TOTAL_FORNECEDOR")
        << QStringLiteral("  FROM DUAL");
    return sql;
}

QStringList SqlLeItemCotacao() {
    QStringList colunas;
    // Each expression is named after its column, so TIPO_IMPOSTO comes back as '%' or '$' and can
    // be compared directly with what the list read.
    for (const ColunaItemCotacao& c : ColunasItemCotacao())
        colunas << QStringLiteral("%1 %2").arg(armazenado(c, QStringLiteral("CCM.")),
                                              QString::fromLatin1(c.coluna));
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ ") + colunas.join(QStringLiteral(",\n       ")) +
            QStringLiteral(", CCF.ENCERRADA"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral(
            "    ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = CCM.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" WHERE CCM.ID_COTACAO_COMPRA_FORNECEDOR = :id_cotacao_compra_fornecedor"),
        QStringLiteral("   AND CCM.CODIGO_MATERIAL = :codigo_material"),
    };
}

} // namespace compras::purchasing
