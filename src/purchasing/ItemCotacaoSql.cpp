#include "ItemCotacaoSql.h"

namespace compras::purchasing {

namespace {

struct Coluna {
    const char* nome;
    const char* origem; // expression of the supplier's item row
    bool numero;        // 0 for the other suppliers' rows (null otherwise)
};

// In the order the workspace's columns use them.
const Coluna kColunas[] = {
    {"UNIDADE_COMPRA", "CCM.CODIGO_UNIDADE_MEDIDA", false},
    {"QUANTIDADE", "CCM.QUANTIDADE", true},
    {"QUANTIDADE_COMPRA", "CCM.QUANTIDADE_COMPRA", true},
    {"VALOR_UNITARIO", "CCM.VALOR_UNITARIO", true},
    {"TIPO_IMPOSTO", "CASE CCM.TIPO_IMPOSTO WHEN 'P' THEN '%' ELSE '$' END", false},
    {"VALOR_IMPOSTO", "CCM.VALOR_IMPOSTO", true},
    {"PERCENTUAL_ICMS", "CCM.PERCENTUAL_ICMS", true},
    {"VALOR_ACRESCIMO", "CCM.VALOR_ACRESCIMO", true},
    {"VALOR_DESCONTO", "CCM.VALOR_DESCONTO", true},
    {"VALOR_ICMS_ST", "CCM.VALOR_ICMS_ST", true},
    {"VALOR_TOTAL", "CCM.VALOR_TOTAL", true},
    {"VALOR_TOTAL_CONVERTIDO",
     "CASE WHEN :converter = 'N' THEN CCM.VALOR_TOTAL "
     "ELSE ROUND(CCM.VALOR_TOTAL * KORVA_FIN.VALOR_INDICE(CCF.CODIGO_MOEDA, :data_base::date), 2) "
     "END",
     true},
    {"ENCERRADA", "CCF.ENCERRADA", false},
    {"PRAZO_ENTREGA", "CCM.PRAZO_ENTREGA", true},
    {"MARCA", "CCM.MARCA", false},
    {"CODIGO_MOEDA", "CCF.CODIGO_MOEDA", false},
    {"VENCEDOR", "CCM.VENCEDOR", true},
};

QString n_(const char* nome, int n) {
    return QString::fromLatin1(nome) + QLatin1Char('_') + QString::number(n);
}

// Innermost level: the item rows of the process's quotation, their values spread into the
// columns of their supplier's position. Taken together per material right here, so that the
// levels above join one narrow row per material instead of sorting one wide row per item.
QStringList nivelItens(int fornecedores) {
    QStringList sql{QStringLiteral("        SELECT CCM.CODIGO_MATERIAL"),
                    QStringLiteral("             , MAX(CASE WHEN CCM.VENCEDOR = 1 THEN CCF.ORDEM "
                                   "ELSE 0 END) POSICAO_VENCEDOR")};
    for (int n = 1; n <= fornecedores; ++n)
        for (const Coluna& c : kColunas)
            sql << QStringLiteral("             , MAX(CASE WHEN CCF.ORDEM = %1 THEN %2%3 END) %4")
                       .arg(n)
                       .arg(QString::fromLatin1(c.origem),
                            c.numero ? QStringLiteral(" ELSE 0") : QString(), n_(c.nome, n));
    sql << QStringLiteral("          FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM")
        << QStringLiteral("          JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF")
        << QStringLiteral(
               "            ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = CCM.ID_COTACAO_COMPRA_FORNECEDOR")
        << QStringLiteral("          JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                          "CCF.ID_COTACAO_COMPRA")
        << QStringLiteral("         WHERE CC.ANO_PROCESSO = :ano_processo")
        << QStringLiteral("           AND CC.NUMERO_PROCESSO = :numero_processo")
        << QStringLiteral("         GROUP BY CCM.CODIGO_MATERIAL");
    return sql;
}

// The ideal value of a request: the least of one term per supplier, each the supplier's
// converted total when not 0, else the first other non-zero one, else 0.
QString menorValor(int fornecedores) {
    auto total = [](int k) {
        return QStringLiteral("COALESCE(MAX(I.VALOR_TOTAL_CONVERTIDO_%1), 0)").arg(k);
    };
    QStringList termos;
    for (int n = 1; n <= fornecedores; ++n) {
        QString t = QStringLiteral("CASE WHEN %1 <> 0 THEN %1").arg(total(n));
        for (int j = 1; j <= fornecedores; ++j)
            if (j != n)
                t += QStringLiteral(" WHEN %1 <> 0 THEN %1").arg(total(j));
        termos << t + QStringLiteral(" ELSE 0 END");
    }
    return QStringLiteral("LEAST(") + termos.join(QStringLiteral(",\n                   ")) +
           QLatin1Char(')');
}

// The winner of a request: the greatest position among the winning item rows, 0 when none.
QString vencedor() {
    return QStringLiteral("COALESCE(MAX(I.POSICAO_VENCEDOR), 0)");
}

// Middle level: one row per purchase request of the process.
QStringList nivelSolicitacoes(int fornecedores) {
    QStringList sql{
        QStringLiteral("    SELECT SC.ANO_SOLICITACAO, SC.NUMERO_SOLICITACAO, SC.CODIGO_MATERIAL,"),
        QStringLiteral("           SUBSTR(M.NOME, 1, 250) NOME_MATERIAL,"),
        QStringLiteral("           SC.QUANTIDADE QUANTIDADE_SOLICITACAO,"),
        QStringLiteral("           CASE WHEN "
                       "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(SC.CODIGO_MATERIAL, U.UNIDADE) = 1"),
        QStringLiteral("                THEN SC.QUANTIDADE"),
        QStringLiteral(
            "                ELSE SC.QUANTIDADE / "
            "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(SC.CODIGO_MATERIAL, SC.CODIGO_UNIDADE_MEDIDA)"),
        QStringLiteral("           END QTDE_CONVERTIDA_SOLICITACAO,"),
        QStringLiteral("           SC.MARCA MARCA_SOLICITACAO,"),
        QStringLiteral("           U.UNIDADE CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("           M.ID_TIPO_MATERIAL_BRC, BRC.DESCRICAO DESC_TIPO_MATERIAL_BRC")};
    if (fornecedores == 0) {
        sql << QStringLiteral("         , 0 VENCEDOR, 0 MENOR_VALOR");
    } else {
        for (int n = 1; n <= fornecedores; ++n)
            for (const Coluna& c : kColunas) {
                const QString col = n_(c.nome, n);
                sql << (c.numero ? QStringLiteral("         , COALESCE(MAX(I.%1), 0) %1").arg(col)
                                 : QStringLiteral("         , MAX(I.%1) %1").arg(col));
            }
        sql << QStringLiteral("         , ") + vencedor() + QStringLiteral(" VENCEDOR")
            << QStringLiteral("         , ") + menorValor(fornecedores) +
                   QStringLiteral(" MENOR_VALOR");
    }
    sql << QStringLiteral("      FROM KORVA_MAT.SOLICITACAO_COMPRA SC")
        << QStringLiteral(
               "      JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = SC.CODIGO_MATERIAL")
        // the quotation unit of each material: from the quotation, the greatest unit requested
        << QStringLiteral("      JOIN (SELECT S2.CODIGO_MATERIAL,")
        << QStringLiteral(
               "                   KORVA_MAT.PKG_COTACAO_COMPRA_MATERIAL__RETORNA_UNIDADE_COTACAO(")
        << QStringLiteral("                     C2.ID_COTACAO_COMPRA, S2.CODIGO_MATERIAL, "
                          "MAX(S2.CODIGO_UNIDADE_MEDIDA)) UNIDADE")
        << QStringLiteral("              FROM KORVA_MAT.SOLICITACAO_COMPRA S2")
        << QStringLiteral("              LEFT JOIN KORVA_MAT.COTACAO_COMPRA C2")
        << QStringLiteral("                ON C2.ANO_PROCESSO = S2.ANO_PROCESSO AND "
                          "C2.NUMERO_PROCESSO = S2.NUMERO_PROCESSO")
        << QStringLiteral("             WHERE S2.ANO_PROCESSO = :ano_processo AND "
                          "S2.NUMERO_PROCESSO = :numero_processo")
        << QStringLiteral("             GROUP BY C2.ID_COTACAO_COMPRA, S2.CODIGO_MATERIAL) U")
        << QStringLiteral("        ON U.CODIGO_MATERIAL = SC.CODIGO_MATERIAL")
        << QStringLiteral("      LEFT JOIN KORVA_MAT.BRC_TIPO_MATERIAL BRC ON "
                          "BRC.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC");
    if (fornecedores > 0)
        sql << QStringLiteral("      LEFT JOIN (") << nivelItens(fornecedores)
            << QStringLiteral("      ) I ON I.CODIGO_MATERIAL = SC.CODIGO_MATERIAL");
    sql << QStringLiteral("     WHERE SC.ANO_PROCESSO = :ano_processo")
        << QStringLiteral("       AND SC.NUMERO_PROCESSO = :numero_processo");
    if (fornecedores > 0)
        sql << QStringLiteral("     GROUP BY SC.ANO_SOLICITACAO, SC.NUMERO_SOLICITACAO, "
                              "SC.CODIGO_MATERIAL, M.NOME,")
            << QStringLiteral(
                   "              SC.QUANTIDADE, SC.CODIGO_UNIDADE_MEDIDA, SC.MARCA, U.UNIDADE,")
            << QStringLiteral("              M.ID_TIPO_MATERIAL_BRC, BRC.DESCRICAO");
    return sql;
}

} // namespace

const QStringList& ColunasPorFornecedor() {
    static const QStringList nomes = [] {
        QStringList l;
        for (const Coluna& c : kColunas)
            l << QString::fromLatin1(c.nome);
        l << QStringLiteral("PERCENTUAL_MENOR_VALOR");
        return l;
    }();
    return nomes;
}

QStringList SqlItensCotacao(int fornecedores) {
    QStringList sql{
        QStringLiteral("SELECT X.CODIGO_MATERIAL, X.NOME_MATERIAL,"),
        QStringLiteral("       SUM(X.QUANTIDADE_SOLICITACAO) QUANTIDADE_SOLICITACAO,"),
        QStringLiteral("       SUM(X.QTDE_CONVERTIDA_SOLICITACAO) QTDE_CONVERTIDA_SOLICITACAO,"),
        QStringLiteral("       MAX(X.MARCA_SOLICITACAO) MARCA_SOLICITACAO,"),
        QStringLiteral(
            "       X.CODIGO_UNIDADE_MEDIDA, X.ID_TIPO_MATERIAL_BRC, X.DESC_TIPO_MATERIAL_BRC,"),
        QStringLiteral(
            "       UC.FORNECEDOR_ULTIMA_COMPRA, UC.VALOR_ULTIMA_COMPRA, UC.DATA_ULTIMA_COMPRA,"),
        QStringLiteral("       MAX(X.VENCEDOR) VENCEDOR,"),
        QStringLiteral("       MAX(X.MENOR_VALOR) MENOR_VALOR,"),
        QStringLiteral("       SUM(MAX(X.MENOR_VALOR)) OVER () TOTAL_MENOR_VALOR,"),
        QStringLiteral("       COUNT(X.ID_TIPO_MATERIAL_BRC) OVER () ITENS_BRC_RASTREADO")};
    for (int n = 1; n <= fornecedores; ++n) {
        for (const Coluna& c : kColunas)
            sql << QStringLiteral("     , MAX(X.%1) %1").arg(n_(c.nome, n));
        // Distance from the ideal value, in percent (no ideal value: none).
        const QString t = QStringLiteral("MAX(X.VALOR_TOTAL_CONVERTIDO_%1)").arg(n);
        const QString m = QStringLiteral("MAX(X.MENOR_VALOR)");
        sql << QStringLiteral("     , CASE WHEN %1 = 0 THEN NULL").arg(t)
            << QStringLiteral("            WHEN %1 = %2 THEN 0").arg(t, m)
            << QStringLiteral("            WHEN %1 > %2 THEN (%1 - %2) * 100 / NULLIF(%2, 0)")
                   .arg(t, m)
            << QStringLiteral(
                   "            WHEN %1 < %2 THEN (100 - %1 * 100 / NULLIF(%2, 0)) * (-1)")
                   .arg(t, m)
            << QStringLiteral("            ELSE 0 END %1").arg(n_("PERCENTUAL_MENOR_VALOR", n));
    }
    sql << QStringLiteral("  FROM (") << nivelSolicitacoes(fornecedores)
        << QStringLiteral("       ) X")
        // the last purchase of the material, when its supplier takes part in this process
        << QStringLiteral("  LEFT JOIN LATERAL (")
        << QStringLiteral("        SELECT F.RAZAO_SOCIAL FORNECEDOR_ULTIMA_COMPRA,")
        << QStringLiteral("               L.VALOR_TOTAL / CASE WHEN L.QUANTIDADE = 0 THEN 1 ELSE "
                          "L.QUANTIDADE END VALOR_ULTIMA_COMPRA,")
        << QStringLiteral("               L.DATA_ENTRADA DATA_ULTIMA_COMPRA")
        << QStringLiteral("          FROM (SELECT NE.CODIGO_FORNECEDOR, NE.DATA_ENTRADA, "
                          "IE.VALOR_TOTAL, IE.QUANTIDADE")
        << QStringLiteral("                  FROM KORVA_MAT.NOTA_ENTRADA NE")
        << QStringLiteral("                  JOIN KORVA_MAT.ITEM_ENTRADA IE ON "
                          "IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("                 WHERE IE.CODIGO_MATERIAL = X.CODIGO_MATERIAL")
        << QStringLiteral(
               "                 ORDER BY NE.DATA_ENTRADA DESC, NE.SEQUENCIAL_NOTA_ENTRADA DESC")
        << QStringLiteral("                 LIMIT 1) L")
        << QStringLiteral(
               "          JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = L.CODIGO_FORNECEDOR")
        << QStringLiteral(
               "         WHERE EXISTS (SELECT 1 FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR P")
        << QStringLiteral("                         JOIN KORVA_MAT.COTACAO_COMPRA PC ON "
                          "PC.ID_COTACAO_COMPRA = P.ID_COTACAO_COMPRA")
        << QStringLiteral("                        WHERE PC.ANO_PROCESSO = :ano_processo AND "
                          "PC.NUMERO_PROCESSO = :numero_processo")
        << QStringLiteral(
               "                          AND P.CODIGO_FORNECEDOR = L.CODIGO_FORNECEDOR)")
        << QStringLiteral("       ) UC ON TRUE")
        << QStringLiteral(" GROUP BY X.CODIGO_MATERIAL, X.NOME_MATERIAL, X.CODIGO_UNIDADE_MEDIDA, "
                          "X.ID_TIPO_MATERIAL_BRC,")
        << QStringLiteral("          X.DESC_TIPO_MATERIAL_BRC, UC.FORNECEDOR_ULTIMA_COMPRA, "
                          "UC.VALOR_ULTIMA_COMPRA,")
        << QStringLiteral("          UC.DATA_ULTIMA_COMPRA")
        << QStringLiteral(" ORDER BY X.NOME_MATERIAL");
    return sql;
}

} // namespace compras::purchasing
