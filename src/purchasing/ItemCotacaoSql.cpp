#include "ItemCotacaoSql.h"

#include "data/errors.h"
#include "data/query.h"

#include <libpq-fe.h>
#include <string_view>
#include <unordered_map>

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

// Distance of a supplier's total `t` from the ideal value `m`, in percent (no total: none).
QString percentualMenorValor(const QString& t, const QString& m) {
    return QStringLiteral("CASE WHEN %1 = 0 THEN NULL WHEN %1 = %2 THEN 0 WHEN %1 > %2 THEN (%1 - "
                          "%2) * 100 / NULLIF(%2, 0) WHEN %1 < %2 THEN (100 - %1 * 100 / "
                          "NULLIF(%2, 0)) * (-1) ELSE 0 END")
        .arg(t, m);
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

// --- the per-position form -----------------------------------------------------------------
//
// It reads each figure once: the process's supplier rows into one row of positions (with each
// currency's index at the base date, taken once per supplier instead of once per item row), the
// item rows into one narrow row per material (how many, the winner, the quotation unit, the
// ideal value), the requests into one row per material; only then each material meets its item
// row of every position, one index look-up each. The values are those of the aggregating form
// (SqlItensCotacao): a figure of position n is the greatest of its own item row's value and the 0
// that every other supplier's row of the material stands for.

QString posicao(const char* campo, int n) {
    return QStringLiteral("P.%1_%2").arg(QString::fromLatin1(campo)).arg(n);
}

// The value of column `c` on the item row L<n> of position n (absent when the supplier has no
// row for the material).
QString valorNaPosicao(const Coluna& c, int n) {
    const QString linha = QStringLiteral("L%1").arg(n);
    const QString nome = QString::fromLatin1(c.nome);
    if (nome == QLatin1String("VALOR_TOTAL_CONVERTIDO"))
        return QStringLiteral(
                   "CASE WHEN :converter = 'N' THEN %1.VALOR_TOTAL ELSE ROUND(%1.VALOR_TOTAL "
                   "* %2, 2) END")
            .arg(linha, posicao("INDICE", n));
    QString e = QString::fromLatin1(c.origem);
    if (e.startsWith(QLatin1String("CCF.")))
        return QStringLiteral("CASE WHEN %1.ID_COTACAO_COMPRA_MATERIAL IS NOT NULL THEN %2 END")
            .arg(linha, posicao(c.origem + 4, n));
    e.replace(QLatin1String("CCM."), linha + QLatin1Char('.'));
    return e;
}

// Column `c` of position n as the aggregating form gives it.
QString colunaNaPosicao(const Coluna& c, int n) {
    const QString e = valorNaPosicao(c, n);
    if (!c.numero)
        return e.startsWith(QLatin1String("CASE WHEN L"))
                   ? e
                   : QStringLiteral("CASE WHEN L%1.ID_COTACAO_COMPRA_MATERIAL IS NOT NULL THEN "
                                    "(%2)::TEXT END")
                         .arg(n)
                         .arg(e);
    // Other suppliers' rows of the material count as 0: with them the figure is never below 0.
    return QStringLiteral("CASE WHEN N.LINHAS > CASE WHEN L%1.ID_COTACAO_COMPRA_MATERIAL IS NULL "
                          "THEN 0 ELSE 1 END THEN GREATEST(%2, 0) ELSE COALESCE(%2, 0) END")
        .arg(n)
        .arg(e);
}

// Suppliers of the process's quotation with their currency's index at the base date.
// Without suppliers the statement takes no base date nor conversion flag.
QStringList cteFornecedores(int fornecedores) {
    return {QStringLiteral("WITH F AS ("),
            QStringLiteral(
                "  SELECT CCF.ORDEM, CCF.ID_COTACAO_COMPRA_FORNECEDOR, CCF.CODIGO_FORNECEDOR, "
                "CCF.ENCERRADA, CCF.CODIGO_MOEDA,"),
            fornecedores > 0 ? QStringLiteral("         KORVA_FIN.VALOR_INDICE(CCF.CODIGO_MOEDA, "
                                              ":data_base::date) INDICE")
                             : QStringLiteral("         NULL::NUMERIC INDICE"),
            QStringLiteral("    FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
            QStringLiteral("    JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                           "CCF.ID_COTACAO_COMPRA"),
            QStringLiteral("   WHERE CC.ANO_PROCESSO = :ano_processo AND CC.NUMERO_PROCESSO = "
                           ":numero_processo),")};
}

// One row: the supplier row, closing, currency and index of every position.
QStringList ctePosicoes(int fornecedores) {
    QStringList sql{QStringLiteral("P AS (SELECT COUNT(*) FORNECEDORES")};
    for (int n = 1; n <= fornecedores; ++n)
        for (const char* campo :
             {"ID_COTACAO_COMPRA_FORNECEDOR", "ENCERRADA", "CODIGO_MOEDA", "INDICE"})
            sql << QStringLiteral("            , MAX(CASE WHEN F.ORDEM = %1 THEN F.%2 END) %3")
                       .arg(n)
                       .arg(
                           QString::fromLatin1(campo),
                           posicao(campo, n).mid(2).replace(
                               QLatin1String("ID_COTACAO_COMPRA_FORNECEDOR"), QLatin1String("ID")));
    sql << QStringLiteral("         FROM F),");
    return sql;
}

// The item rows per material: how many, the winning position, the most frequent unit (the
// first in order among equally frequent ones) and the least non-zero converted total of the
// positions shown (of the positive ones when other rows stand for 0).
QStringList cteLinhas(int fornecedores) {
    const QString convertido = QStringLiteral(
        "CASE WHEN :converter = 'N' THEN CCM.VALOR_TOTAL ELSE ROUND(CCM.VALOR_TOTAL * F.INDICE, 2) "
        "END");
    QStringList sql{QStringLiteral("LM AS (SELECT CCM.CODIGO_MATERIAL, COUNT(*) LINHAS,"),
                    QStringLiteral("              MAX(CASE WHEN CCM.VENCEDOR = 1 THEN F.ORDEM ELSE "
                                   "0 END) POSICAO_VENCEDOR,"),
                    QStringLiteral("              MODE() WITHIN GROUP (ORDER BY "
                                   "CCM.CODIGO_UNIDADE_MEDIDA) UNIDADE")};
    if (fornecedores > 0)
        sql << QStringLiteral("            , MIN(CASE WHEN F.ORDEM <= %1 AND %2 > 0 THEN %2 END) "
                              "MENOR_POSITIVO")
                   .arg(fornecedores)
                   .arg(convertido)
            << QStringLiteral("            , MIN(CASE WHEN F.ORDEM <= %1 AND %2 <> 0 THEN %2 END) "
                              "MENOR_NAO_NULO")
                   .arg(fornecedores)
                   .arg(convertido);
    sql << QStringLiteral("         FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM")
        << QStringLiteral("         JOIN F ON F.ID_COTACAO_COMPRA_FORNECEDOR = "
                          "CCM.ID_COTACAO_COMPRA_FORNECEDOR")
        << QStringLiteral("        GROUP BY CCM.CODIGO_MATERIAL),");
    return sql;
}

// The requests per material, in the quotation unit (the item rows' unit, else the greatest
// unit requested, else the material's default conversion, else its own unit).
QStringList cteSolicitacoes() {
    return {
        QStringLiteral("U AS (SELECT S.CODIGO_MATERIAL, COALESCE(LM.UNIDADE, "
                       "NULLIF(BTRIM(MAX(S.CODIGO_UNIDADE_MEDIDA)), ''),"),
        QStringLiteral(
            "        (SELECT C.UNIDADE_MEDIDA_CONVERSAO FROM KORVA_MAT.CONVERSAO_UNIDADE C"),
        QStringLiteral(
            "          WHERE C.CODIGO_MATERIAL = S.CODIGO_MATERIAL AND C.UNIDADE_DEFAULT "
            "= 1),"),
        QStringLiteral("        (SELECT M.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.MATERIAL M WHERE "
                       "M.CODIGO_MATERIAL = S.CODIGO_MATERIAL))::VARCHAR UNIDADE"),
        QStringLiteral("        FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("        LEFT JOIN LM ON LM.CODIGO_MATERIAL = S.CODIGO_MATERIAL"),
        QStringLiteral("       WHERE S.ANO_PROCESSO = :ano_processo AND S.NUMERO_PROCESSO = "
                       ":numero_processo"),
        QStringLiteral("       GROUP BY S.CODIGO_MATERIAL, LM.UNIDADE),"),
        QStringLiteral("X AS (SELECT SC.CODIGO_MATERIAL, U.UNIDADE,"),
        QStringLiteral("             SUM(SC.QUANTIDADE) QUANTIDADE_SOLICITACAO,"),
        QStringLiteral("             SUM(CASE WHEN "
                       "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(SC.CODIGO_MATERIAL, U.UNIDADE) = 1"),
        QStringLiteral("                      THEN SC.QUANTIDADE"),
        QStringLiteral("                      ELSE SC.QUANTIDADE / "
                       "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(SC.CODIGO_MATERIAL, "
                       "SC.CODIGO_UNIDADE_MEDIDA)"),
        QStringLiteral("                 END) QTDE_CONVERTIDA_SOLICITACAO,"),
        QStringLiteral("             MAX(SC.MARCA) MARCA_SOLICITACAO"),
        QStringLiteral("        FROM KORVA_MAT.SOLICITACAO_COMPRA SC"),
        QStringLiteral("        JOIN U ON U.CODIGO_MATERIAL = SC.CODIGO_MATERIAL"),
        QStringLiteral("       WHERE SC.ANO_PROCESSO = :ano_processo AND SC.NUMERO_PROCESSO = "
                       ":numero_processo"),
        QStringLiteral("       GROUP BY SC.CODIGO_MATERIAL, U.UNIDADE),")};
}

// One narrow row per material with everything that is not a supplier's: the totals over the
// list are taken here, before the rows widen.
QStringList cteMateriais(int fornecedores) {
    QStringList sql{
        QStringLiteral("N AS (SELECT X.CODIGO_MATERIAL, SUBSTR(M.NOME, 1, 250) NOME_MATERIAL,"),
        QStringLiteral("             X.QUANTIDADE_SOLICITACAO, X.QTDE_CONVERTIDA_SOLICITACAO, "
                       "X.MARCA_SOLICITACAO,"),
        QStringLiteral("             X.UNIDADE CODIGO_UNIDADE_MEDIDA, M.ID_TIPO_MATERIAL_BRC, "
                       "BRC.DESCRICAO DESC_TIPO_MATERIAL_BRC,"),
        QStringLiteral("             UC.FORNECEDOR_ULTIMA_COMPRA, UC.VALOR_ULTIMA_COMPRA, "
                       "UC.DATA_ULTIMA_COMPRA,"),
        QStringLiteral("             LM.LINHAS,")};
    if (fornecedores == 0)
        sql << QStringLiteral("             0 VENCEDOR, 0 MENOR_VALOR");
    else
        sql << QStringLiteral("             COALESCE(LM.POSICAO_VENCEDOR, 0) VENCEDOR,")
            << QStringLiteral("             COALESCE(CASE WHEN LM.LINHAS > 1 THEN "
                              "LM.MENOR_POSITIVO ELSE LM.MENOR_NAO_NULO END, 0) MENOR_VALOR");
    sql << QStringLiteral("        FROM X")
        << QStringLiteral("        JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
                          "X.CODIGO_MATERIAL")
        << QStringLiteral("        LEFT JOIN KORVA_MAT.BRC_TIPO_MATERIAL BRC ON "
                          "BRC.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC")
        << QStringLiteral("        LEFT JOIN LM ON LM.CODIGO_MATERIAL = X.CODIGO_MATERIAL")
        // the last purchase of the material, when its supplier takes part in this process
        << QStringLiteral("        LEFT JOIN LATERAL (")
        << QStringLiteral("          SELECT FO.RAZAO_SOCIAL FORNECEDOR_ULTIMA_COMPRA,")
        << QStringLiteral("                 L.VALOR_TOTAL / CASE WHEN L.QUANTIDADE = 0 THEN 1 "
                          "ELSE L.QUANTIDADE END VALOR_ULTIMA_COMPRA,")
        << QStringLiteral("                 L.DATA_ENTRADA DATA_ULTIMA_COMPRA")
        << QStringLiteral("            FROM (SELECT NE.CODIGO_FORNECEDOR, NE.DATA_ENTRADA, "
                          "IE.VALOR_TOTAL, IE.QUANTIDADE")
        << QStringLiteral("                    FROM KORVA_MAT.NOTA_ENTRADA NE")
        << QStringLiteral("                    JOIN KORVA_MAT.ITEM_ENTRADA IE ON "
                          "IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("                   WHERE IE.CODIGO_MATERIAL = X.CODIGO_MATERIAL")
        << QStringLiteral("                   ORDER BY NE.DATA_ENTRADA DESC, "
                          "NE.SEQUENCIAL_NOTA_ENTRADA DESC")
        << QStringLiteral("                   LIMIT 1) L")
        << QStringLiteral("            JOIN KORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = "
                          "L.CODIGO_FORNECEDOR")
        << QStringLiteral("           WHERE EXISTS (SELECT 1 FROM F WHERE F.CODIGO_FORNECEDOR = "
                          "L.CODIGO_FORNECEDOR)")
        << QStringLiteral("        ) UC ON TRUE),")
        << QStringLiteral("T AS (SELECT N.*, SUM(N.MENOR_VALOR) OVER () TOTAL_MENOR_VALOR,")
        << QStringLiteral("             COUNT(N.ID_TIPO_MATERIAL_BRC) OVER () ITENS_BRC_RASTREADO")
        << QStringLiteral("        FROM N)");
    return sql;
}

// The columns of the material, before the suppliers' ones.
QStringList colunasMaterial() {
    return {QStringLiteral("SELECT N.CODIGO_MATERIAL, N.NOME_MATERIAL, N.QUANTIDADE_SOLICITACAO,"),
            QStringLiteral("       N.QTDE_CONVERTIDA_SOLICITACAO, N.MARCA_SOLICITACAO, "
                           "N.CODIGO_UNIDADE_MEDIDA,"),
            QStringLiteral("       N.ID_TIPO_MATERIAL_BRC, N.DESC_TIPO_MATERIAL_BRC, "
                           "N.FORNECEDOR_ULTIMA_COMPRA,"),
            QStringLiteral("       N.VALOR_ULTIMA_COMPRA, N.DATA_ULTIMA_COMPRA, N.VENCEDOR, "
                           "N.MENOR_VALOR, N.TOTAL_MENOR_VALOR,"),
            QStringLiteral("       N.ITENS_BRC_RASTREADO")};
}

// --- read in two results, placed into the columns by the client -------------------------------
//
// The item rows are read once, narrow: one row per supplier's item row with its columns as the
// list shows them (the figures of a material quoted by other suppliers too are never below 0,
// as in the forms above); the client places each into its supplier's columns of the material's
// row. A position without an item row for the material shows 0 in its figures and nothing else.

// Column `c` of the supplier's own item row L (F: its supplier, LM: the material's rows).
QString colunaDaLinha(const Coluna& c) {
    const QString nome = QString::fromLatin1(c.nome);
    QString e = QString::fromLatin1(c.origem);
    if (nome == QLatin1String("VALOR_TOTAL_CONVERTIDO"))
        e = QStringLiteral("CASE WHEN :converter = 'N' THEN L.VALOR_TOTAL ELSE ROUND(L.VALOR_TOTAL "
                           "* F.INDICE, 2) END");
    e.replace(QLatin1String("CCM."), QLatin1String("L."))
        .replace(QLatin1String("CCF."), QLatin1String("F."));
    if (!c.numero)
        return e.startsWith(QLatin1String("F.")) ? e : QStringLiteral("(%1)::TEXT").arg(e);
    return QStringLiteral("CASE WHEN LM.LINHAS > 1 THEN GREATEST(%1, 0) ELSE COALESCE(%1, 0) END")
        .arg(e);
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

QStringList SqlItensCotacaoPorPosicao(int fornecedores) {
    QStringList sql = cteFornecedores(fornecedores);
    sql << ctePosicoes(fornecedores) << cteLinhas(fornecedores) << cteSolicitacoes()
        << cteMateriais(fornecedores) << colunasMaterial();
    for (int n = 1; n <= fornecedores; ++n) {
        QString total;
        for (const Coluna& c : kColunas) {
            const QString e = colunaNaPosicao(c, n);
            if (QLatin1String(c.nome) == QLatin1String("VALOR_TOTAL_CONVERTIDO"))
                total = e;
            sql << QStringLiteral("     , %1 %2").arg(e, n_(c.nome, n));
        }
        sql << QStringLiteral("     , ") +
                   percentualMenorValor(QLatin1Char('(') + total + QLatin1Char(')'),
                                        QStringLiteral("N.MENOR_VALOR")) +
                   QLatin1Char(' ') + n_("PERCENTUAL_MENOR_VALOR", n);
    }
    sql << QStringLiteral("  FROM T N CROSS JOIN P");
    for (int n = 1; n <= fornecedores; ++n)
        sql << QStringLiteral(
                   "  LEFT JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL L%1 ON "
                   "L%1.ID_COTACAO_COMPRA_FORNECEDOR = P.ID_%1 AND L%1.CODIGO_MATERIAL = "
                   "N.CODIGO_MATERIAL")
                   .arg(n);
    sql << QStringLiteral(" ORDER BY N.NOME_MATERIAL, N.CODIGO_MATERIAL");
    return sql;
}

QStringList SqlMateriaisCotacao(int fornecedores) {
    QStringList sql = cteFornecedores(fornecedores);
    sql << cteLinhas(fornecedores) << cteSolicitacoes() << cteMateriais(fornecedores)
        << colunasMaterial() << QStringLiteral("  FROM T N")
        << QStringLiteral(" ORDER BY N.NOME_MATERIAL, N.CODIGO_MATERIAL");
    return sql;
}

QStringList SqlLinhasCotacao(int fornecedores) {
    QStringList sql = cteFornecedores(fornecedores);
    sql << cteLinhas(fornecedores);
    sql.last().chop(1); // the last CTE
    sql << QStringLiteral("SELECT L.CODIGO_MATERIAL, F.ORDEM");
    QString total;
    for (const Coluna& c : kColunas) {
        const QString e = colunaDaLinha(c);
        if (QLatin1String(c.nome) == QLatin1String("VALOR_TOTAL_CONVERTIDO"))
            total = e;
        sql << QStringLiteral("     , %1 %2").arg(e, QString::fromLatin1(c.nome));
    }
    sql << QStringLiteral("     , ") +
               percentualMenorValor(
                   QLatin1Char('(') + total + QLatin1Char(')'),
                   QStringLiteral("COALESCE(CASE WHEN LM.LINHAS > 1 THEN LM.MENOR_POSITIVO ELSE "
                                  "LM.MENOR_NAO_NULO END, 0)")) +
               QStringLiteral(" PERCENTUAL_MENOR_VALOR")
        << QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL L")
        << QStringLiteral(
               "  JOIN F ON F.ID_COTACAO_COMPRA_FORNECEDOR = L.ID_COTACAO_COMPRA_FORNECEDOR")
        << QStringLiteral("  JOIN LM ON LM.CODIGO_MATERIAL = L.CODIGO_MATERIAL")
        << QStringLiteral(" WHERE F.ORDEM BETWEEN 1 AND %1").arg(fornecedores);
    return sql;
}

namespace {

std::vector<const data::Param*> valores(const data::Query& q, const data::ParsedSql& sql) {
    std::vector<const data::Param*> v;
    for (const QString& nome : sql.paramNames) {
        const data::Param* p = q.params().find(nome);
        if (!p || !p->assigned())
            throw data::DatasetError(QStringLiteral("Parâmetro '%1' sem valor").arg(nome));
        v.push_back(p);
    }
    return v;
}

data::CellText celula(PGresult* r, int linha, int coluna) {
    if (PQgetisnull(r, linha, coluna))
        return {};
    return {PQgetvalue(r, linha, coluna), PQgetlength(r, linha, coluna)};
}

// The columns of the list: the material's, then each position's (aggregates of the item rows in
// the other forms: no type modifier).
std::vector<data::ColumnInfo> colunasDaLista(PGresult* materiais, PGresult* linhas,
                                             int fornecedores) {
    std::vector<data::ColumnInfo> colunas = data::BuiltResult::columnsOf(materiais);
    const std::vector<data::ColumnInfo> daLinha = data::BuiltResult::columnsOf(linhas);
    for (int n = 1; n <= fornecedores; ++n)
        for (size_t c = 2; c < daLinha.size(); ++c) // the names as the server spells them
            colunas.push_back(
                {daLinha[c].name + QLatin1Char('_') + QString::number(n), daLinha[c].type, -1});
    return colunas;
}

// Row of each supplier position's item row (-1: none), material by material.
std::vector<int> linhasPorPosicao(PGresult* materiais, PGresult* linhas, int fornecedores) {
    const int m = PQntuples(materiais);
    std::unordered_map<std::string_view, int> linhaDoMaterial;
    linhaDoMaterial.reserve(size_t(m));
    for (int i = 0; i < m; ++i)
        linhaDoMaterial.emplace(std::string_view(PQgetvalue(materiais, i, 0)), i);
    std::vector<int> posicoes(size_t(m) * size_t(fornecedores), -1);
    for (int j = 0; j < PQntuples(linhas); ++j) {
        const auto it = linhaDoMaterial.find(std::string_view(PQgetvalue(linhas, j, 0)));
        const int ordem = std::atoi(PQgetvalue(linhas, j, 1));
        if (it != linhaDoMaterial.end() && ordem >= 1 && ordem <= fornecedores)
            posicoes[size_t(it->second) * size_t(fornecedores) + size_t(ordem - 1)] = j;
    }
    return posicoes;
}

} // namespace

data::BuiltResult LeItensCotacao(data::Query& q, int fornecedores) {
    data::Database* db = q.database();
    if (!db)
        throw data::DatasetError(
            QStringLiteral("Banco de dados '%1' não encontrado").arg(q.databaseName()));
    const data::ParsedSql materiais = data::parseSql(SqlMateriaisCotacao(fornecedores).join('\n'));
    std::vector<data::Database::Batched> instrucoes{{&materiais, valores(q, materiais)}};
    data::ParsedSql linhas;
    if (fornecedores > 0) {
        linhas = data::parseSql(SqlLinhasCotacao(fornecedores).join('\n'));
        instrucoes.push_back({&linhas, valores(q, linhas)});
    }
    const std::vector<data::ResultPtr> r = db->execBatch(instrucoes);
    PGresult* rm = r[0].get();
    PGresult* rl = fornecedores > 0 ? r[1].get() : nullptr;
    if (PQresultStatus(rm) != PGRES_TUPLES_OK || (rl && PQresultStatus(rl) != PGRES_TUPLES_OK))
        throw data::DatasetError(QStringLiteral("A instrução não retornou registros"));
    data::BuiltResult lista(fornecedores > 0 ? colunasDaLista(rm, rl, fornecedores)
                                             : data::BuiltResult::columnsOf(rm));
    const int m = PQntuples(rm), proprias = PQnfields(rm);
    const int porPosicao = fornecedores > 0 ? PQnfields(rl) - 2 : 0;
    const std::vector<int> posicoes =
        fornecedores > 0 ? linhasPorPosicao(rm, rl, fornecedores) : std::vector<int>();
    static const char kZero[] = "0";
    std::vector<data::CellText> celulas(size_t(lista.columnCount()));
    lista.reserve(m);
    for (int i = 0; i < m; ++i) {
        data::CellText* c = celulas.data();
        for (int k = 0; k < proprias; ++k)
            *c++ = celula(rm, i, k);
        for (int n = 0; n < fornecedores; ++n) {
            const int j = posicoes[size_t(i) * size_t(fornecedores) + size_t(n)];
            for (int k = 0; k < porPosicao; ++k, ++c)
                if (j >= 0)
                    *c = celula(rl, j, k + 2);
                else if (k < int(std::size(kColunas)) && kColunas[k].numero)
                    *c = {kZero, 1};
                else
                    *c = {};
        }
        lista.append(celulas.data());
    }
    return lista;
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
        sql << QStringLiteral("     , ") +
                   percentualMenorValor(QStringLiteral("MAX(X.VALOR_TOTAL_CONVERTIDO_%1)").arg(n),
                                        QStringLiteral("MAX(X.MENOR_VALOR)")) +
                   QLatin1Char(' ') + n_("PERCENTUAL_MENOR_VALOR", n);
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

// A number of the supplier's row as the list gives it when it is not below 0 (none: 0). Below
// 0 the list shows the 0 that another supplier's row of the material stands for, if there is
// one: NEGATIVO tells the screen to read the list whole (looking for the other rows here, under
// the company rules of each table, cost a hundred times the reading of the rows).
QString numeroDoFornecedor(const QString& e) {
    return QStringLiteral("COALESCE(%1, 0)").arg(e);
}

QStringList SqlColunasDoFornecedor(int n) {
    QStringList sql{QStringLiteral("SELECT /*PRG# 2073*/ CCM.CODIGO_MATERIAL")};
    QStringList numeros;
    for (const Coluna& c : kColunas) {
        QString e = QString::fromLatin1(c.origem);
        // the currency's index once for the supplier, not once per row
        if (QLatin1String(c.nome) == QLatin1String("VALOR_TOTAL_CONVERTIDO"))
            e = QStringLiteral("CASE WHEN :converter = 'N' THEN CCM.VALOR_TOTAL ELSE "
                               "ROUND(CCM.VALOR_TOTAL * CCF.INDICE, 2) END");
        sql << QStringLiteral("     , %1 %2")
                   .arg(c.numero ? numeroDoFornecedor(e) : e, n_(c.nome, n));
        if (c.numero)
            numeros << e;
    }
    sql << QStringLiteral("     , CASE WHEN LEAST(%1) < 0 THEN 1 ELSE 0 END NEGATIVO")
               .arg(numeros.join(QStringLiteral(", ")));
    sql << QStringLiteral("  FROM (SELECT F.ID_COTACAO_COMPRA_FORNECEDOR, F.ID_COTACAO_COMPRA, "
                          "F.ENCERRADA, F.CODIGO_MOEDA,")
        << QStringLiteral("               CASE WHEN :converter = 'N' THEN NULL ELSE "
                          "KORVA_FIN.VALOR_INDICE(F.CODIGO_MOEDA, :data_base::date) END INDICE")
        << QStringLiteral("          FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F")
        << QStringLiteral("         WHERE F.ID_COTACAO_COMPRA_FORNECEDOR = "
                          ":id_cotacao_compra_fornecedor) CCF")
        << QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM ON "
                          "CCM.ID_COTACAO_COMPRA_FORNECEDOR = CCF.ID_COTACAO_COMPRA_FORNECEDOR");
    return sql;
}

QStringList ColunasDoFornecedor(int n) {
    QStringList l;
    for (const Coluna& c : kColunas)
        l << n_(c.nome, n);
    return l;
}

QVariantList SemLinhaDoFornecedor() {
    QVariantList l;
    for (const Coluna& c : kColunas)
        l << (c.numero ? QVariant(0) : QVariant());
    return l;
}

} // namespace compras::purchasing
