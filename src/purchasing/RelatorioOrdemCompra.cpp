/*
 * Builds and fills the printed purchase order, for one order or several in a run. The constructor
 * lays out the bands once with empty captions, retranslateUi writes the fixed captions, and abre
 * opens the main query, which gives one row per approved item with the order's data and totals
 * repeated on each. During printing the compoe methods run just before their band and set the
 * texts, visibility and heights that depend on the current row. Elements are found again by name,
 * so the names in the layout, the caption list and the compoe methods must agree.
 */
#include "RelatorioOrdemCompra.h"

#include "EnvioOrdemCompra.h"
#include "RelatorioElementos.h"
#include "data/field.h"
#include "data/format.h"
#include "data/query.h"
#include "module/routines.h"

namespace compras::purchasing {

using namespace relatorio;
using report::Band;
using report::BandType;

namespace {

// Height of one text row. The header's blocks and the totals are spaced by it, and a fixed memo 28
// high holds two rows.
constexpr double kLinha = 14;
const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Gives null when the band has no element of that name or the element is not a Label.
// retranslateUi relies on this to skip bands, while the compoe methods use the result at once, so
// the labels they name must exist in the band they pass.
report::Label* texto(Band* b, const QString& nome) {
    return qobject_cast<report::Label*>(b->element(nome));
}

} // namespace

// Returns one row per approved item of the chosen orders. Items, supplier, company and currency
// are inner joins, so an order lacking one of them, or with no item where APROVADO is 1, does not
// appear. :chave selects a list of order numbers in CLAUSULA_IN and :ano_ordem_compra the year;
// :numero_ordem_compra narrows that list to one order, and 0 keeps the whole list. A number
// outside the list finds nothing. The sort by year and number keeps each order's rows together, as
// the report's groups need.
QStringList RelatorioOrdemCompra::sqlRelatorio() {
    // The totals are window sums over the order, repeated on each row. An item of 10 at 5.00 with
    // 10% IPI, 18% ICMS and no ST has taxes of 5.00 and 9.00, so with a VALOR_TOTAL of 50.00 its
    // TOTAL_LINHA is 64.00; adding 20.00 freight and taking off 4.00 discount makes the order's
    // TOTAL 80.00. The lateral subqueries each give exactly one row; a join that gave several
    // would repeat the items and inflate these sums.
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,"),
        QStringLiteral("       OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,"),
        QStringLiteral("       OC.DATA_EMISSAO, OC.ANO_PROCESSO, OC.NUMERO_PROCESSO,"),
        QStringLiteral("       OC.ANO_PROCESSO || '/' || OC.NUMERO_PROCESSO PROCESSO,"),
        QStringLiteral("       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,"),
        QStringLiteral("       F.ENDERECO || COALESCE(', ' || F.NUMERO, '') || COALESCE(' - ' || "
                       "F.BAIRRO, '') ENDERECO_FORNECEDOR,"),
        QStringLiteral("       KORVA.SO_NUMERO(F.CGC) CNPJ_FORNECEDOR, "
                       "KORVA.SO_NUMERO(F.INSCRICAO_ESTADUAL) IE_FORNECEDOR,"),
        QStringLiteral("       F.CIDADE || COALESCE(' - ' || F.UF, '') CIDADE_FORNECEDOR, F.CEP "
                       "CEP_FORNECEDOR,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(CCF.CONTATO_VENDEDOR), ''), F.NOME_VENDEDOR) "
                       "VENDEDOR,"),
        QStringLiteral("       F.FONE FONE_FORNECEDOR, F.FAX FAX_FORNECEDOR, F.E_MAIL "
                       "EMAIL_FORNECEDOR,"),
        QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       E.ENDERECO || COALESCE(', ' || E.NUMERO, '') ENDERECO_EMPRESA,"),
        QStringLiteral("       E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA, "
                       "E.FONE FONE_EMPRESA,"),
        QStringLiteral("       E.FAX FAX_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL "
                       "IE_EMPRESA,"),
        QStringLiteral("       OC.TIPO_FRETE, OC.PRAZO_ENTREGA, OC.APROVADO, "
                       "OC.DATA_APROVACAO::DATE DATA_APROVACAO,"),
        QStringLiteral("       COALESCE(PM.METODO_CALC_PRAZO_ENTREGA_OC, 'E') METODO_PRAZO,"),
        QStringLiteral("       COALESCE(PM.IMPRIME_PRAZO_PGTO_OC, 'P') IMPRIME_PRAZO_PGTO,"),
        QStringLiteral("       SUBSTR(COALESCE(KORVA_MAT.F_CONDICAO_PAGAMENTO(OC.ANO_ORDEM_COMPRA, "
                       "OC.NUMERO_ORDEM_COMPRA),"),
        QStringLiteral("                       CPC.DESCRICAO), 1, 400) CONDICAO_PAGAMENTO,"),
        QStringLiteral("       IDX.DESCRICAO MOEDA,"),
        QStringLiteral("       LE.DESCRICAO_LOCAL, LE.ENDERECO ENDERECO_ENTREGA, LE.BAIRRO "
                       "BAIRRO_ENTREGA,"),
        QStringLiteral("       LE.CIDADE CIDADE_ENTREGA, LE.UF UF_ENTREGA, LE.CEP CEP_ENTREGA,"),
        QStringLiteral("       OC.OBSERVACAO, PAR.PARCELAS_DATA, PAR.PARCELAS_DIAS,"),
        QStringLiteral("       I.SEQUENCIA, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA UND, "
                       "I.CODIGO_MATERIAL,"),
        QStringLiteral("       SUBSTR(KORVA_MAT.NOME_MATERIAL(I.CODIGO_MATERIAL, "
                       "OC.CODIGO_FORNECEDOR), 1, 250) PRODUTO,"),
        QStringLiteral("       I.MARCA, I.VALOR_UNITARIO, I.PERCENTUAL_IPI, I.PERCENTUAL_ICMS, "
                       "I.VALOR_ICMS_ST,"),
        QStringLiteral("       V.VALOR_IPI, V.VALOR_ICMS, I.VALOR_TOTAL VALOR_ITEM,"),
        QStringLiteral("       I.VALOR_TOTAL + V.VALOR_ICMS + V.VALOR_IPI + I.VALOR_ICMS_ST "
                       "TOTAL_LINHA,"),
        QStringLiteral("       SUM(I.VALOR_TOTAL) OVER W SUB_TOTAL, OC.FRETE,"),
        QStringLiteral("       SUM(V.VALOR_IPI) OVER W TOTAL_IPI, SUM(V.VALOR_ICMS) OVER W "
                       "TOTAL_ICMS,"),
        QStringLiteral("       SUM(I.VALOR_ICMS_ST) OVER W TOTAL_ST, OC.VALOR_DESCONTOS, "
                       "OC.VALOR_ACRESCIMOS,"),
        QStringLiteral("       SUM(I.VALOR_TOTAL + V.VALOR_IPI + I.VALOR_ICMS_ST + V.VALOR_ICMS) "
                       "OVER W"),
        QStringLiteral("         + OC.FRETE - OC.VALOR_DESCONTOS + OC.VALOR_ACRESCIMOS TOTAL,"),
        QStringLiteral("       OC.APROVACAO_ELETRONICA,"),
        QStringLiteral("       COALESCE(APR.APROVADORES, ULT.APROVADOR) APROVADORES,"),
        QStringLiteral("       (SELECT EN.NOME FROM KORVA_RH.FUNCIONARIO FU"),
        QStringLiteral("          JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FU.ID_ENTIDADE"),
        QStringLiteral("         WHERE UPPER(TRIM(FU.USERNAME)) = "
                       "UPPER(TRIM(OC.CODIGO_USUARIO)) LIMIT 1) COMPRADOR,"),
        QStringLiteral("       COALESCE(CG.CONDICOES, E.CONDICOES_GERAIS_FORNECIMENTO) "
                       "CONDICOES_GERAIS"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA OC"),
        QStringLiteral("  JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = "
                       "OC.ANO_ORDEM_COMPRA"),
        QStringLiteral("                              AND I.NUMERO_ORDEM_COMPRA = "
                       "OC.NUMERO_ORDEM_COMPRA AND I.APROVADO = 1"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * "
                       "I.PERCENTUAL_IPI / 100, 2) VALOR_IPI,"),
        QStringLiteral("                             ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * "
                       "I.PERCENTUAL_ICMS / 100, 2) VALOR_ICMS) V"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "OC.CODIGO_FORNECEDOR"),
        QStringLiteral("  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KORVA_FIN.INDICE IDX ON IDX.CODIGO_INDICE = OC.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = "
                       "OC.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CPC"),
        QStringLiteral("    ON CPC.ID_CONDICAO_PAGAMENTO_COMPRA = "
                       "OC.ID_CONDICAO_PAGAMENTO_COMPRA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
                       "OC.SEQUENCIAL_LOCAL_ENTREGA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("    ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "OC.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT STRING_AGG(TO_CHAR(P.DATA_VENCIMENTO, 'DD/MM/YYYY') || "
                       "'      ' || KORVA.FORMATA_VALOR(P.VALOR_PARCELA),"),
        QStringLiteral("                         CHR(10) ORDER BY P.DATA_VENCIMENTO, "
                       "P.CODIGO_FORMA_PAGAMENTO) PARCELAS_DATA,"),
        QStringLiteral("              STRING_AGG(LPAD((P.DATA_VENCIMENTO - "
                       "OC.DATA_EMISSAO)::TEXT, 10) || '      ' ||"),
        QStringLiteral("                         KORVA.FORMATA_VALOR(P.VALOR_PARCELA), CHR(10)"),
        QStringLiteral("                         ORDER BY P.DATA_VENCIMENTO, "
                       "P.CODIGO_FORMA_PAGAMENTO) PARCELAS_DIAS"),
        QStringLiteral("         FROM KORVA_MAT.PAGAMENTO_COMPRA P"),
        QStringLiteral("        WHERE P.ANO_PROCESSO = OC.ANO_PROCESSO AND P.NUMERO_PROCESSO = "
                       "OC.NUMERO_PROCESSO"),
        QStringLiteral("          AND P.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR) PAR ON TRUE"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT STRING_AGG(COALESCE(FU.NOME, A.USUARIO) || ' (' || "
                       "A.USUARIO || ') ' ||"),
        QStringLiteral("                         TO_CHAR(A.DATA, 'DD/MM/YYYY HH24:MI:SS'), '; ' "
                       "ORDER BY A.NIVEL) APROVADORES"),
        QStringLiteral("         FROM KORVA_MAT.ORDEM_COMPRA_APROVACAO A"),
        QStringLiteral("         LEFT JOIN KORVA_RH.FUNCIONARIO FU ON UPPER(TRIM(FU.USERNAME)) = "
                       "UPPER(TRIM(A.USUARIO))"),
        QStringLiteral("        WHERE A.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND "
                       "A.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"),
        QStringLiteral("          AND A.SITUACAO = 'S') APR ON TRUE"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT COALESCE(FU.NOME, OC.USUARIO_APROVACAO) || ' (' || "
                       "OC.USUARIO_APROVACAO || ') ' ||"),
        QStringLiteral("              TO_CHAR(OC.DATA_APROVACAO, 'DD/MM/YYYY HH24:MI:SS') "
                       "APROVADOR"),
        QStringLiteral("         FROM (SELECT 1) X"),
        QStringLiteral("         LEFT JOIN KORVA_RH.FUNCIONARIO FU ON UPPER(TRIM(FU.USERNAME)) = "
                       "UPPER(TRIM(OC.USUARIO_APROVACAO))"),
        QStringLiteral("        LIMIT 1) ULT ON TRUE"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT STRING_AGG(DISTINCT TRIM(G.CONDICOES_FORNECIMENTO), "
                       "CHR(10)) CONDICOES"),
        QStringLiteral("         FROM KORVA_MAT.ITEM_COMPRA I2"),
        QStringLiteral("         JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
                       "I2.CODIGO_MATERIAL"),
        QStringLiteral("         JOIN KORVA_GER.ALCADA_WF_GRUPO G ON G.CODIGO_FAMILIA = "
                       "M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("         JOIN KORVA_GER.ALCADA_WF W ON W.ID_ALCADA_WF = G.ID_ALCADA_WF"),
        QStringLiteral("        WHERE I2.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND "
                       "I2.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"),
        QStringLiteral("          AND I2.APROVADO = 1 AND W.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
        QStringLiteral("          AND TRIM(COALESCE(G.CONDICOES_FORNECIMENTO, '')) <> '') CG ON "
                       "TRUE"),
        QStringLiteral(" WHERE OC.NUMERO_ORDEM_COMPRA IN (SELECT K.NUMERO FROM KORVA.CLAUSULA_IN "
                       "K WHERE K.CHAVE = CAST(:chave AS INTEGER))"),
        QStringLiteral("   AND OC.ANO_ORDEM_COMPRA = CAST(:ano_ordem_compra AS NUMERIC)"),
        QStringLiteral("   AND (CAST(:numero_ordem_compra AS NUMERIC) = 0"),
        QStringLiteral("        OR OC.NUMERO_ORDEM_COMPRA = CAST(:numero_ordem_compra AS "
                       "NUMERIC))"),
        QStringLiteral("WINDOW W AS (PARTITION BY OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA)"),
        QStringLiteral(" ORDER BY OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL"),
    };
}

// Lists the purchase requests behind one item, matched by process and material. The three
// parameter names are the ones montaSolicitacoes links to the item's row, so they must be renamed
// together. The left joins keep a request that has no matching cost object, EMPENHO or employee.
QStringList RelatorioOrdemCompra::sqlSolicitacoes() {
    // Two columns can come back null, and compoeSolicitacao tests them for blank. CONTA_ESTOQUE is
    // given only for a request with a CODIGO_ALMOXARIFADO. APROVADO_POR is given only when
    // AUTORIZANTE differs from CODIGO_USUARIO, ignoring case and outer blanks: 'USER1 ' against
    // 'user1' gives null.
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ S.ANO_SOLICITACAO || '/' || S.NUMERO_SOLICITACAO "
                       "SOLICITACAO,"),
        QStringLiteral("       S.QUANTIDADE, S.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       OCU.CODIGO_OBJETO_CUSTO || ' - ' || OCU.DESCRICAO OBJETO_CUSTO,"),
        QStringLiteral("       S.CODIGO_EMPENHO || COALESCE(' - ' || EM.DESCRICAO, '') EMPENHO,"),
        QStringLiteral("       CASE WHEN S.CODIGO_ALMOXARIFADO IS NOT NULL THEN G.CONTA_CONTABIL "
                       "END CONTA_ESTOQUE,"),
        QStringLiteral("       FU.CODIGO_FUNCIONARIO || ' - ' || FU.NOME SOLICITANTE,"),
        QStringLiteral("       CASE WHEN UPPER(TRIM(S.AUTORIZANTE)) <> "
                       "UPPER(TRIM(COALESCE(S.CODIGO_USUARIO, '')))"),
        QStringLiteral("            THEN S.AUTORIZANTE END APROVADO_POR,"),
        QStringLiteral("       S.OBSERVACAO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND "
                       "G.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("  LEFT JOIN KORVA_GER.OBJETO_CUSTO OCU ON OCU.CODIGO_OBJETO_CUSTO = "
                       "S.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = "
                       "S.CODIGO_FUNCIONARIO"),
        QStringLiteral(" WHERE S.ANO_PROCESSO = :ANO_PROCESSO AND S.NUMERO_PROCESSO = "
                       ":NUMERO_PROCESSO"),
        QStringLiteral("   AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral(" ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO"),
    };
}

// The order of the steps matters. Both groups must exist before the monta methods use their bands,
// and retranslateUi comes last because it looks up captions in four bands, one of which exists
// only after montaSolicitacoes.
RelatorioOrdemCompra::RelatorioOrdemCompra(QObject* owner) : TF_Relatorio_Default(owner) {
    setObjectName(QStringLiteral("ppReport1"));
    Q_Relatorio = new data::Query(this, QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setSql(sqlRelatorio());
    Q_Solicitacoes = new data::Query(this, QStringLiteral("Q_Solicitacoes"));
    Q_Solicitacoes->setSql(sqlSolicitacoes());
    dataSet = Q_Relatorio;
    const QStringList chave{QStringLiteral("ANO_ORDEM_COMPRA"),
                            QStringLiteral("NUMERO_ORDEM_COMPRA")};
    // Year and number form the key together: number 15 of two different years is two orders, each
    // starting on its own page with its own page count.
    GrupoOrdem = addGroup(QStringLiteral("GrupoOrdem"), chave);
    GrupoOrdem->startNewPage = true;
    GrupoOrdem->resetPageNumber = true;
    // The item titles head the items of every page of the order.
    GrupoItens = addGroup(QStringLiteral("GrupoItens"), chave);
    // This group has the same key as GrupoOrdem, so it opens and closes with it. Its separate
    // header lets the titles repeat on a continuation page without the long order header, which is
    // not set to reprint here.
    GrupoItens->reprintHeaderOnNewPage = true;
    GrupoItens->footer->height = 0;
    montaCabecalhoOrdem();
    montaTitulosItens();
    montaItens();
    montaSolicitacoes();
    montaRodapeOrdem();
    // The settings are read at each print and not here, so a report object that is kept and
    // printed again follows the configuration of that moment.
    beforePrint = [this](report::Report&) { leConfiguracao(); };
    retranslateUi();
}

// Opens the rows of one order, or with numero 0 those of all the listed orders of that year, and
// returns false when there is nothing to print. The order numbers must already be stored in
// KORVA.CLAUSULA_IN under chave, even for a single order, because the statement filters by that
// list in both cases. The query is closed first so that it can be opened again with new
// parameters.
bool RelatorioOrdemCompra::abre(double ano, double numero, int chave) {
    Q_Relatorio->close();
    Q_Relatorio->paramByName(QStringLiteral("chave")).setAsInteger(chave);
    Q_Relatorio->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(ano);
    Q_Relatorio->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(numero);
    Q_Relatorio->open();
    // Sets the display mask of a column, which must be one that sqlRelatorio selects.
    const auto formato = [this](const char* campo, const char* mascara) {
        Q_Relatorio->fieldByName(QString::fromLatin1(campo))
            ->setDisplayFormat(QString::fromLatin1(mascara));
    };
    for (const char* c :
         {"SUB_TOTAL", "FRETE", "TOTAL_IPI", "TOTAL_ICMS", "TOTAL_ST", "VALOR_DESCONTOS",
          "VALOR_ACRESCIMOS", "TOTAL", "VALOR_ICMS_ST", "TOTAL_LINHA"})
        formato(c, ",0.00");
    // The unit price gets five decimals where amounts get two, so a price of 0.01250 is not shown
    // as 0.01. Quantity and rates use optional decimals, which leaves a whole number without a row
    // of zeros.
    formato("VALOR_UNITARIO", ",0.00000");
    formato("QUANTIDADE", ",0.####");
    formato("PERCENTUAL_IPI", ",0.##");
    formato("PERCENTUAL_ICMS", ",0.##");
    return !Q_Relatorio->isEmpty();
}

void RelatorioOrdemCompra::leConfiguracao() {
    // A setting that cannot be read becomes an empty QVariant and does not stop the print. For the
    // mask this means an empty string, and compoeCabecalho then prints the CNPJ as the query
    // returns it.
    auto config = [](const char* coluna) {
        try {
            return LeConfiguracao(QString::fromLatin1(coluna));
        } catch (const std::exception&) {
            return QVariant();
        }
    };
    mascaraCnpj_ = config("mascara_cnpj").toString();
    planoUnificado_ = data::variantToInt(config("plano_contas_unificado")) == 1;
    // The requests behind the items are left out for the company abroad.
    semSolicitacoes_ = data::variantToInt(config("codigo_pais_empresa")) == 5860;
    // Assigned in both directions, so the requests come back if the same report object is printed
    // again under another setting.
    Solicitacoes->detail->visible = !semSolicitacoes_;
}

namespace {

// The captions of the order's header, each before its value on the same line (the instalments'
// column titles last); retranslateUi sets their texts.
struct Rotulo {
    // The element's name, and also the key by which retranslateUi finds the caption. In this table
    // only lblVencimento gets its text elsewhere, from compoeCabecalho, since it depends on the
    // order.
    const char* nome;
    double x, y, w;
};
// Each caption on a value's line ends a little before that value: lblEmissao starts at 470 and is
// 60 wide, so it ends at 530, and txtEmissao begins at 532. Widening a caption therefore means
// moving its value in montaCabecalhoOrdem too. Rows of a block are 14 apart, as 38, 52, 66, 80 and
// 94 for the supplier.
const Rotulo kRotulosCabecalho[] = {
    {"lblOrdemCompra", 0, 0, 200},
    {"lblEmissao", 470, 0, 60},
    {"lblProcessoCompra", 470, 16, 110},
    {"lblFornecedor", 0, 38, 70},
    {"lblEnderecoFornecedor", 0, 52, 70},
    {"lblCnpjFornecedor", 0, 66, 70},
    {"lblIeFornecedor", 200, 66, 30},
    {"lblCidadeFornecedor", 340, 66, 45},
    {"lblCepFornecedor", 600, 66, 30},
    {"lblVendedor", 0, 80, 70},
    {"lblFoneFornecedor", 340, 80, 45},
    {"lblFaxFornecedor", 520, 80, 30},
    {"lblEmailFornecedor", 0, 94, 70},
    {"lblFaturarPara", 0, 114, 70},
    {"lblEnderecoEmpresa", 0, 128, 70},
    {"lblMunicipio", 0, 142, 70},
    {"lblFoneFax", 340, 142, 60},
    {"lblCnpjIe", 0, 156, 70},
    {"lblFrete", 0, 176, 70},
    {"lblPrazoEntrega", 200, 176, 100},
    {"lblMoeda", 520, 176, 45},
    {"lblCondicoesPagamento", 0, 190, 130},
    {"lblLocalEntrega", 0, 222, 90},
    {"lblEnderecoEntrega", 340, 222, 100},
    {"lblBairroEntrega", 0, 236, 90},
    {"lblMunicipioEntrega", 340, 236, 100},
    {"lblEstadoEntrega", 0, 250, 90},
    {"lblCepEntrega", 340, 250, 100},
    {"lblObservacao", 0, 268, 70},
    {"lblVencimento", 0, 302, 110},
    {"lblValorParcela", 120, 302, 100},
};

} // namespace

// Values that are a single column of the query become data-bound texts. Those put together from
// several columns, or chosen by a code, are plain labels that compoeCabecalho fills for each
// order.
void RelatorioOrdemCompra::montaCabecalhoOrdem() {
    Band* b = GrupoOrdem->header;
    data::Query* q = Q_Relatorio;
    struct Campo {
        const char* nome;
        const char* coluna;
        double x, y, w;
    };
    for (const Rotulo& r : kRotulosCabecalho)
        rotulo(b, QString::fromLatin1(r.nome), {r.x, r.y, r.w, kLinha}, true);
    // The order number is printed larger than the rest, so its caption and value are 18 high and
    // not kLinha; both still end above the rule at 34.
    b->element(QStringLiteral("lblOrdemCompra"))->font.setPointSizeF(12);
    b->element(QStringLiteral("lblOrdemCompra"))->setHeight(18);
    // A value ends at 718, the right edge of the full rows, or just before the next caption:
    // txtIeFornecedor ends at 232 + 106 = 338 and lblCidadeFornecedor starts at 340.
    static const Campo campos[] = {
        {"txtEmissao", "DATA_EMISSAO", 532, 0, 186},
        {"txtProcesso", "PROCESSO", 582, 16, 136},
        {"txtFornecedor", "FORNECEDOR", 72, 38, 646},
        {"txtEnderecoFornecedor", "ENDERECO_FORNECEDOR", 72, 52, 646},
        {"txtIeFornecedor", "IE_FORNECEDOR", 232, 66, 106},
        {"txtCidadeFornecedor", "CIDADE_FORNECEDOR", 387, 66, 210},
        {"txtCepFornecedor", "CEP_FORNECEDOR", 632, 66, 86},
        {"txtVendedor", "VENDEDOR", 72, 80, 266},
        {"txtFoneFornecedor", "FONE_FORNECEDOR", 387, 80, 130},
        {"txtFaxFornecedor", "FAX_FORNECEDOR", 552, 80, 166},
        {"txtEmailFornecedor", "EMAIL_FORNECEDOR", 72, 94, 646},
        {"txtRazaoSocialEmpresa", "RAZAO_SOCIAL_EMPRESA", 72, 114, 646},
        {"txtEnderecoEmpresa", "ENDERECO_EMPRESA", 72, 128, 646},
        {"txtMoeda", "MOEDA", 567, 176, 151},
        {"txtLocalEntrega", "DESCRICAO_LOCAL", 92, 222, 246},
        {"txtEnderecoEntrega", "ENDERECO_ENTREGA", 442, 222, 276},
        {"txtBairroEntrega", "BAIRRO_ENTREGA", 92, 236, 246},
        {"txtMunicipioEntrega", "CIDADE_ENTREGA", 442, 236, 276},
        {"txtEstadoEntrega", "UF_ENTREGA", 92, 250, 246},
        {"txtCepEntrega", "CEP_ENTREGA", 442, 250, 276},
    };
    for (const Campo& c : campos)
        campo(b, QString::fromLatin1(c.nome), q, QString::fromLatin1(c.coluna),
              {c.x, c.y, c.w, kLinha});
    campo(b, QStringLiteral("txtOrdemCompra"), q, QStringLiteral("ORDEM_COMPRA"), {204, 0, 200, 18})
        ->font.setPointSizeF(12);
    b->element(QStringLiteral("txtOrdemCompra"))->font.setBold(true);
    // Texts composed for each order (compoeCabecalho).
    for (auto [nome, x, y, w] : {std::tuple{"txtCnpjFornecedor", 72.0, 66.0, 126.0},
                                 std::tuple{"txtMunicipioEmpresa", 72.0, 142.0, 266.0},
                                 std::tuple{"txtFoneFaxEmpresa", 402.0, 142.0, 316.0},
                                 std::tuple{"txtCnpjIeEmpresa", 72.0, 156.0, 646.0},
                                 std::tuple{"txtFrete", 72.0, 176.0, 126.0},
                                 std::tuple{"txtPrazoEntrega", 302.0, 176.0, 216.0}})
        rotulo(b, QString::fromLatin1(nome), {x, y, w, kLinha});
    // This memo and the remarks below have two fixed rows: 190 + 28 ends at 218, above the
    // delivery block at 222, and 268 + 28 ends at 296, above the rule at 298. Stretching is off in
    // both so that a long text cannot grow over what is placed beneath it.
    report::Memo* condicao =
        b->addMemo(QStringLiteral("memCondicaoPagamento"), {132, 190, 586, 28});
    condicao->dataSet = q;
    condicao->fieldName = QStringLiteral("CONDICAO_PAGAMENTO");
    condicao->stretch = false;
    report::Memo* observacao = b->addMemo(QStringLiteral("memObservacao"), {72, 268, 646, 28});
    observacao->dataSet = q;
    observacao->fieldName = QStringLiteral("OBSERVACAO");
    observacao->stretch = false;
    // The rules part order, supplier, company, terms with delivery and remarks, and instalments.
    // The height goes into the name, which keeps the four names distinct.
    for (double y : {34.0, 110.0, 172.0, 298.0})
        linha(b, QStringLiteral("shpCabecalho%1").arg(int(y)), y);
    // The instalments grow the band: they come last.
    report::Memo* parcelas = b->addMemo(QStringLiteral("memParcelas"), {0, 316, 300, kLinha});
    // The memo has no fieldName yet: compoeCabecalho chooses the column of due dates or of days
    // for each order, before the band prints.
    parcelas->dataSet = q;
    b->height = 334;
    b->beforePrint = [this](Band&) { compoeCabecalho(); };
    // The callback is optional. It receives the key of the order whose header has just been
    // printed, so in a run of several orders the receiver can tell them apart.
    b->afterPrint = [this](Band&) {
        if (OnCabecalhoImpresso)
            OnCabecalhoImpresso(
                Q_Relatorio->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->asFloat(),
                Q_Relatorio->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->asFloat());
    };
}

namespace {

// One column of the item table. The same entry places the title in GrupoItens and the value in the
// detail band, which keeps the two aligned.
struct ColunaItem {
    const char* titulo;
    const char* campo;
    double x, w;
    bool direita;
};

// Neighbouring columns are 2 apart, or 4 where a right-aligned number is followed by left-aligned
// text: CODIGO_MATERIAL ends at 114 + 54 = 168 and PRODUTO starts at 172. The last column ends at
// 718, so widening one means narrowing another.
const ColunaItem kColunasItens[] = {
    {"lblSeq", "SEQUENCIA", 0, 26, true},
    {"lblQtde", "QUANTIDADE", 28, 52, true},
    {"lblUnd", "UND", 84, 28, false},
    {"lblCodInterno", "CODIGO_MATERIAL", 114, 54, true},
    {"lblProduto", "PRODUTO", 172, 186, false},
    {"lblMarca", "MARCA", 360, 60, false},
    {"lblValorUnitario", "VALOR_UNITARIO", 422, 70, true},
    {"lblIpi", "PERCENTUAL_IPI", 494, 34, true},
    {"lblIcms", "PERCENTUAL_ICMS", 530, 34, true},
    {"lblSt", "VALOR_ICMS_ST", 566, 60, true},
    {"lblTotal", "TOTAL_LINHA", 628, 90, true},
};

} // namespace

void RelatorioOrdemCompra::montaTitulosItens() {
    Band* b = GrupoItens->header;
    b->height = 20;
    for (const ColunaItem& c : kColunasItens) {
        report::Label* l = rotulo(b, QString::fromLatin1(c.titulo), {c.x, 2, c.w, kLinha}, true, 7);
        // Titles of numeric columns follow the alignment that montaItens gives the figures below
        // them.
        if (c.direita)
            l->alignment = kDireita;
    }
    linha(b, QStringLiteral("shpTitulosItens"), 17);
}

void RelatorioOrdemCompra::montaItens() {
    Band* d = band(BandType::Detail);
    d->setObjectName(QStringLiteral("DetailBand1"));
    d->height = 16;
    for (const ColunaItem& c : kColunasItens) {
        QString nome = QString::fromLatin1(c.titulo);
        // The value takes the title's name with the first three letters swapped, so lblQtde gives
        // txtQtde. Each titulo must therefore keep a prefix of three letters.
        nome.replace(0, 3, QStringLiteral("txt"));
        campo(d, nome, Q_Relatorio, QString::fromLatin1(c.campo), {c.x, 1, c.w, kLinha},
              c.direita ? kDireita : (Qt::AlignLeft | Qt::AlignVCenter));
    }
}

// Builds the block of requests printed under an item. It has four rows of 13, at 0, 13, 26 and 39.
// The last two are optional, so the positions set here are those of a request with both an
// approver and a remark, and compoeSolicitacao adjusts them for the others.
void RelatorioOrdemCompra::montaSolicitacoes() {
    Solicitacoes = addSubDetail(QStringLiteral("Solicitacoes"), Q_Solicitacoes);
    // The links pass the process and material of the current item to the request query. Each name
    // must exist both as a column of Q_Relatorio and as a parameter of sqlSolicitacoes.
    Solicitacoes->links = {{QStringLiteral("ANO_PROCESSO"), QStringLiteral("ANO_PROCESSO")},
                           {QStringLiteral("NUMERO_PROCESSO"), QStringLiteral("NUMERO_PROCESSO")},
                           {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL")}};
    Band* b = Solicitacoes->detail;
    for (auto [nome, x, y, w] :
         {std::tuple{"lblSolicitacao", 28.0, 0.0, 60.0},
          std::tuple{"lblQuantidadeSolicitacao", 160.0, 0.0, 58.0},
          std::tuple{"lblObjetoCusto", 300.0, 0.0, 56.0}, std::tuple{"lblConta", 28.0, 13.0, 80.0},
          std::tuple{"lblSolicitante", 360.0, 13.0, 60.0},
          std::tuple{"lblAprovadoPor", 28.0, 26.0, 150.0},
          std::tuple{"lblObservacaoSolicitacao", 28.0, 39.0, 60.0}}) {
        report::Label* l = rotulo(b, QString::fromLatin1(nome), {x, y, w, 13}, false, 7);
        l->font.setItalic(true);
    }
    for (auto [nome, coluna, x, y, w] :
         {std::tuple{"txtSolicitacao", "SOLICITACAO", 90.0, 0.0, 68.0},
          std::tuple{"txtQuantidadeSolicitacao", "QUANTIDADE", 220.0, 0.0, 78.0},
          std::tuple{"txtObjetoCusto", "OBJETO_CUSTO", 358.0, 0.0, 360.0},
          std::tuple{"txtSolicitante", "SOLICITANTE", 422.0, 13.0, 296.0},
          std::tuple{"txtAprovadoPor", "APROVADO_POR", 180.0, 26.0, 538.0},
          std::tuple{"txtObservacaoSolicitacao", "OBSERVACAO", 90.0, 39.0, 628.0}}) {
        report::DBText* t = campo(b, QString::fromLatin1(nome), Q_Solicitacoes,
                                  QString::fromLatin1(coluna), {x, y, w, 13});
        t->font.setPointSizeF(7);
    }
    // A plain label and not a data-bound text, since compoeSolicitacao decides which column
    // supplies it.
    rotulo(b, QStringLiteral("txtConta"), {110, 13, 248, 13}, false, 7);
    b->height = 52;
    b->beforePrint = [this](Band& banda) { compoeSolicitacao(banda); };
}

// Builds the closing band of an order: totals on the right from 498, approval on the left up to
// 480, and the supply conditions below both. The electronic approval and the lines to sign are
// both created here; compoeRodape shows one of them.
void RelatorioOrdemCompra::montaRodapeOrdem() {
    Band* b = GrupoOrdem->footer;
    linha(b, QStringLiteral("shpTotais"), 2);
    // Caption name and column of each total, in printing order. All these columns repeat the same
    // value on each row of the order, so it does not matter on which item the footer is printed.
    static const std::pair<const char*, const char*> totais[] = {
        {"lblSubTotal", "SUB_TOTAL"},
        {"lblFreteTotal", "FRETE"},
        {"lblIpiTotal", "TOTAL_IPI"},
        {"lblIcmsTotal", "TOTAL_ICMS"},
        {"lblStTotal", "TOTAL_ST"},
        {"lblDescontos", "VALOR_DESCONTOS"},
        {"lblAcrescimos", "VALOR_ACRESCIMOS"},
        {"lblTotalGeral", "TOTAL"},
    };
    // The eight rows start at 6 and step by 14, so the last starts at 104 and ends at 118, above
    // the conditions title at 124. A ninth row would end at 132 and run into that title, so the
    // elements below would have to move down.
    double y = 6;
    for (const auto& [titulo, coluna] : totais) {
        report::Label* l = rotulo(b, QString::fromLatin1(titulo), {498, y, 100, kLinha}, true);
        l->alignment = kDireita;
        QString nome = QString::fromLatin1(titulo);
        nome.replace(0, 3, QStringLiteral("txt"));
        campo(b, nome, Q_Relatorio, QString::fromLatin1(coluna), {600, y, 118, kLinha}, kDireita);
        y += kLinha;
    }
    b->element(QStringLiteral("txtTotalGeral"))->font.setBold(true);
    // Who approved it: the electronic approval's history, or blank fields to sign.
    rotulo(b, QStringLiteral("lblAprovadaEletronicamente"), {0, 6, 480, kLinha}, true);
    // Three fixed rows, from 20 to 62, above the buyer's line at 64; stretching is turned off
    // below to keep that line clear.
    report::Memo* aprovadores = b->addMemo(QStringLiteral("memAprovadores"), {0, 20, 480, 42});
    aprovadores->dataSet = Q_Relatorio;
    aprovadores->fieldName = QStringLiteral("APROVADORES");
    aprovadores->stretch = false;
    rotulo(b, QStringLiteral("lblComprador"), {0, 64, 80, kLinha}, true);
    campo(b, QStringLiteral("txtComprador"), Q_Relatorio, QStringLiteral("COMPRADOR"),
          {82, 64, 398, kLinha});
    for (auto [nome, x] : {std::tuple{"lblData", 0.0}, std::tuple{"lblGerente", 160.0},
                           std::tuple{"lblAprovacao", 320.0}}) {
        // Dropping the first three letters turns lblData into shpData, and compoeRodape shows or
        // hides the lines by these derived names.
        b->addShape(QStringLiteral("shp") + QString::fromLatin1(nome).mid(3),
                    report::ShapeKind::HorizontalLine, QRectF(x, 90, 150, 2));
        report::Label* l = rotulo(b, QString::fromLatin1(nome), {x, 94, 150, kLinha});
        l->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    }
    rotulo(b, QStringLiteral("lblCondicoesGerais"), {0, 124, 718, kLinha}, true);
    // Stretching is not turned off here as it is for the approvers: nothing lies below this memo,
    // so long conditions can lengthen the band.
    report::Memo* condicoes =
        b->addMemo(QStringLiteral("memCondicoesGerais"), {0, 140, 718, kLinha});
    condicoes->dataSet = Q_Relatorio;
    condicoes->fieldName = QStringLiteral("CONDICOES_GERAIS");
    b->height = 156;
    b->beforePrint = [this](Band&) { compoeRodape(); };
}

// Writes the captions whose wording does not depend on the data, and can run again after a change
// of language. lblVencimento, lblConta and lblTotalGeral are not in the list because the compoe
// methods write them while printing.
void RelatorioOrdemCompra::retranslateUi() {
    TF_Relatorio_Default::retranslateUi();
    QRLabel1->text = tr("Ordem de Compra");
    // A new fixed caption needs an entry here; without one its label prints empty, because rotulo
    // creates it with no text.
    const std::pair<const char*, QString> textos[] = {
        {"lblOrdemCompra", tr("Ordem de Compra Nº")},
        {"lblEmissao", tr("Emissão:")},
        {"lblProcessoCompra", tr("Processo de Compra:")},
        {"lblFornecedor", tr("Fornecedor:")},
        {"lblEnderecoFornecedor", tr("Endereço:")},
        {"lblCnpjFornecedor", tr("CNPJ:")},
        {"lblIeFornecedor", tr("I.E.:")},
        {"lblCidadeFornecedor", tr("Cidade:")},
        {"lblCepFornecedor", tr("Cep:")},
        {"lblVendedor", tr("Vendedor(a):")},
        {"lblFoneFornecedor", tr("Fone:")},
        {"lblFaxFornecedor", tr("Fax:")},
        {"lblEmailFornecedor", tr("E-Mail:")},
        {"lblFaturarPara", tr("Faturar para:")},
        {"lblEnderecoEmpresa", tr("Endereço:")},
        {"lblMunicipio", tr("Município:")},
        {"lblFoneFax", tr("Fone/Fax:")},
        {"lblCnpjIe", tr("CNPJ / I.E.")},
        {"lblFrete", tr("Frete:")},
        {"lblPrazoEntrega", tr("Prazo de Entrega:")},
        {"lblMoeda", tr("Moeda:")},
        {"lblCondicoesPagamento", tr("Condições de Pagamento:")},
        {"lblLocalEntrega", tr("Local Entrega:")},
        {"lblEnderecoEntrega", tr("Endereço Entrega:")},
        {"lblBairroEntrega", tr("Bairro Entrega:")},
        {"lblMunicipioEntrega", tr("Município Entrega:")},
        {"lblEstadoEntrega", tr("Estado Entrega:")},
        {"lblCepEntrega", tr("Cep Entrega:")},
        {"lblObservacao", tr("Observação:")},
        {"lblValorParcela", tr("Valor Parcela")},
        {"lblSeq", tr("SEQ.")},
        {"lblQtde", tr("QTDE")},
        {"lblUnd", tr("UND")},
        {"lblCodInterno", tr("COD. INTERNO")},
        {"lblProduto", tr("PRODUTO")},
        {"lblMarca", tr("MARCA")},
        {"lblValorUnitario", tr("VALOR UNITÁRIO")},
        {"lblIpi", tr("IPI")},
        {"lblIcms", tr("ICMS")},
        {"lblSt", tr("ST")},
        {"lblTotal", tr("TOTAL")},
        {"lblSolicitacao", tr("Solicitação:")},
        {"lblQuantidadeSolicitacao", tr("Quantidade:")},
        {"lblObjetoCusto", tr("Obj. Custo:")},
        {"lblSolicitante", tr("Solicitante:")},
        {"lblAprovadoPor", tr("Aprovado Eletronicamente por:")},
        {"lblObservacaoSolicitacao", tr("Observação:")},
        {"lblSubTotal", tr("Sub Total:")},
        {"lblFreteTotal", tr("Frete:")},
        {"lblIpiTotal", tr("IPI:")},
        {"lblIcmsTotal", tr("ICMS:")},
        {"lblStTotal", tr("ST:")},
        {"lblDescontos", tr("Descontos:")},
        {"lblAcrescimos", tr("Acréscimos:")},
        {"lblAprovadaEletronicamente", tr("Ordem de Compra Aprovada Eletronicamente por: ")},
        {"lblComprador", tr("Comprador(a):")},
        {"lblData", tr("Data")},
        {"lblGerente", tr("Gerente")},
        {"lblAprovacao", tr("Aprovação")},
        {"lblCondicoesGerais", tr("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO")},
    };
    // Each name is looked for in all four bands and skipped where it is not found, so the list
    // need not say where a caption sits. A name used in two bands would get the same text in both,
    // which is why the header has lblFrete and the footer lblFreteTotal.
    for (const auto& [nome, t] : textos)
        for (Band* b :
             {GrupoOrdem->header, GrupoItens->header, Solicitacoes->detail, GrupoOrdem->footer})
            if (report::Label* l = texto(b, QString::fromLatin1(nome)))
                l->text = t;
    // A caption longer in this language than the room laid out for it takes the room it needs
    // from the value beside it (the instalments' titles stand alone).
    for (const Rotulo& r : kRotulosCabecalho)
        if (report::Label* l = texto(GrupoOrdem->header, QString::fromLatin1(r.nome));
            l && r.y < 300)
            report::fitCaptionToText(l);
}

// Runs before each order's header. The labels keep their text from one order to the next, so each
// must be assigned on every run, even when the new value is blank.
void RelatorioOrdemCompra::compoeCabecalho() {
    Band* b = GrupoOrdem->header;
    auto v = [this](const char* c) {
        return Q_Relatorio->fieldByName(QString::fromLatin1(c))->asString().trimmed();
    };
    texto(b, QStringLiteral("txtCnpjFornecedor"))->text =
        mascaraCnpj_.isEmpty() ? v("CNPJ_FORNECEDOR")
                               : aplicaMascara(mascaraCnpj_, v("CNPJ_FORNECEDOR"));
    texto(b, QStringLiteral("txtMunicipioEmpresa"))->text =
        v("CEP_EMPRESA") + QStringLiteral("   ") + v("CIDADE_EMPRESA") + QStringLiteral(" - ") +
        v("UF_EMPRESA");
    texto(b, QStringLiteral("txtFoneFaxEmpresa"))->text =
        v("FONE_EMPRESA") + QStringLiteral("  /  ") + v("FAX_EMPRESA");
    texto(b, QStringLiteral("txtCnpjIeEmpresa"))->text =
        v("CNPJ_EMPRESA") + QStringLiteral(" / ") + v("IE_EMPRESA");
    // C, F and R have a wording; any other value gives an empty text, so the freight terms of the
    // previous order do not remain.
    const QString frete = v("TIPO_FRETE");
    texto(b, QStringLiteral("txtFrete"))->text = frete == QLatin1String("C")   ? tr("CIF")
                                                 : frete == QLatin1String("F") ? tr("FOB")
                                                 : frete == QLatin1String("R") ? tr("A Retirar")
                                                                               : QString();
    // The base date for the delivery text depends on the company's method, which the query already
    // defaults to 'E', and on whether the order is approved. The approval, server and issue dates
    // are all handed over, and the chosen one goes into the text below.
    const QDate base = dataBasePrazoEntrega(
        v("METODO_PRAZO"), v("APROVADO") == QLatin1String("S"),
        Q_Relatorio->fieldByName(QStringLiteral("DATA_APROVACAO"))->asDateTime().date(),
        DataHoraServidor().date(),
        Q_Relatorio->fieldByName(QStringLiteral("DATA_EMISSAO"))->asDateTime().date());
    texto(b, QStringLiteral("txtPrazoEntrega"))->text = textoPrazoEntrega(
        Q_Relatorio->fieldByName(QStringLiteral("PRAZO_ENTREGA"))->asInteger(), base);
    // Due dates, or days from the issue, as the company prints the terms of payment.
    const bool porData = v("IMPRIME_PRAZO_PGTO") == QLatin1String("D");
    texto(b, QStringLiteral("lblVencimento"))->text =
        porData ? tr("Data Vencimento") : tr("Dias Vencimento");
    auto* parcelas = qobject_cast<report::Memo*>(b->element(QStringLiteral("memParcelas")));
    // Both columns hold one line per instalment in order of due date. The date or the padded day
    // count takes ten characters and six blanks follow, so the amount starts after the same number
    // of characters in either form.
    parcelas->fieldName =
        porData ? QStringLiteral("PARCELAS_DATA") : QStringLiteral("PARCELAS_DIAS");
}

// Runs before each order's footer. The total's caption is built here because it depends on the
// order's currency.
void RelatorioOrdemCompra::compoeRodape() {
    Band* b = GrupoOrdem->footer;
    texto(b, QStringLiteral("lblTotalGeral"))->text =
        rotuloTotalMoeda(Q_Relatorio->fieldByName(QStringLiteral("MOEDA"))->asString());
    // Only 1 counts as electronic. The approvers and the buyer are then printed, otherwise the
    // lines to sign. Visibility is assigned to both sets each time, since one run can mix the two
    // kinds of order. APROVADORES lists the approvals with SITUACAO 'S' by NIVEL, or falls back to
    // the single user recorded on the order.
    const bool eletronica =
        Q_Relatorio->fieldByName(QStringLiteral("APROVACAO_ELETRONICA"))->asInteger() == 1;
    for (const char* nome :
         {"lblAprovadaEletronicamente", "memAprovadores", "lblComprador", "txtComprador"})
        b->element(QString::fromLatin1(nome))->visible = eletronica;
    for (const char* nome :
         {"lblData", "lblGerente", "lblAprovacao", "shpData", "shpGerente", "shpAprovacao"})
        b->element(QString::fromLatin1(nome))->visible = !eletronica;
}

// Fits the block to one request before it prints: it chooses the account row's caption and value,
// hides the optional rows that have no content and closes the gap they would leave.
void RelatorioOrdemCompra::compoeSolicitacao(Band& b) {
    auto v = [this](const char* c) {
        return Q_Solicitacoes->fieldByName(QString::fromLatin1(c))->asString().trimmed();
    };
    const bool estoque = planoUnificado_ && !v("CONTA_ESTOQUE").isEmpty();
    texto(&b, QStringLiteral("lblConta"))->text =
        planoUnificado_ ? tr("Conta Contábil:") : tr("Empenho:");
    texto(&b, QStringLiteral("txtConta"))->text = estoque ? v("CONTA_ESTOQUE") : v("EMPENHO");
    const bool aprovado = !v("APROVADO_POR").isEmpty();
    const bool observacao = !v("OBSERVACAO").isEmpty();
    for (const char* nome : {"lblAprovadoPor", "txtAprovadoPor"})
        b.element(QString::fromLatin1(nome))->visible = aprovado;
    for (const char* nome : {"lblObservacaoSolicitacao", "txtObservacaoSolicitacao"}) {
        b.element(QString::fromLatin1(nome))->visible = observacao;
        // Without an approver the remark moves up into the free row at 26.
        b.element(QString::fromLatin1(nome))->setTop(aprovado ? 39 : 26);
    }
    // The first 26 units are the two rows that are always printed. An approver and a remark
    // together make 52, one of them 39, neither 26. The height is set afresh each time because the
    // band would otherwise keep that of the previous request.
    b.height = 26 + (aprovado ? 13 : 0) + (observacao ? 13 : 0);
}

} // namespace compras::purchasing
