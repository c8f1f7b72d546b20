/*
 * Lays out and fills a report with one detail band per purchase request, followed by the latest
 * receipts of its material and its pending requests and orders. The constructor creates the
 * queries, then the bands bound to them, and finally the texts. A caller restricts Q_Relatorio
 * with Restringe, opens it and then prints or previews. The two lists follow the material of the
 * current request through links, while consumption and stock have no link and are queried in
 * QRBandDetalheBeforePrint as the band comes up. Label names tie the layout methods to
 * retranslateUi.
 */
#include "U_Rel_Historico_Consumo_Compras.h"

#include "SolicitacaoRegras.h"
#include "data/format.h"
#include "data/query.h"
#include "data/tempquery.h"

namespace compras::requests {

using data::Query;
using report::Band;
using report::BandType;
using report::DBText;
using report::Label;

namespace {

// The zeros are forced digits and # marks optional ones, so 0.5 is shown with a leading zero and
// two decimals.
const QString kMascara = QStringLiteral("##,###,###,##0.00");
// Height of one text row; the vertical positions in the bands are built from it, so changing it
// moves the rows and heights together, while the x positions stay fixed.
const double kLinha = 15;

QFont negrito() {
    QFont f;
    f.setBold(true);
    return f;
}

} // namespace

// The order matters: the layout methods take pointers to the queries made by montaConsultas, and
// retranslateUi walks the bands and sets parameters of Q_Solicitacoes, so it needs both in place.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras(QObject* owner)
    : TF_Relatorio_Default(owner) {
    setObjectName(QStringLiteral("Rel_Historico_Consumo_Compras"));
    montaConsultas();
    // One detail band, with its two lists, per request.
    dataSet = Q_Relatorio;
    montaDetalhe();
    montaUltimasCompras();
    montaSolicitacoes();
    retranslateUi();
}

void TF_Rel_Historico_Consumo_Compras::montaConsultas() {
    Q_Relatorio = new Query(this, QStringLiteral("Q_Relatorio"));
    // The statement ends in WHERE 1 = 1, with no ORDER BY, so that Restringe can append an AND
    // condition and the order as further lines. A clause added after that WHERE would break the
    // text Restringe builds.
    Q_Relatorio->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ V.SEQUENCIAL_SOLICITACAO, V.ANO_SOLICITACAO, "
                       "V.NUMERO_SOLICITACAO,"),
        QStringLiteral("       V.ANO_SOLICITACAO || '/' || V.NUMERO_SOLICITACAO SOLICITACAO,"),
        QStringLiteral("       V.CODIGO_EMPRESA, CAST(V.DATA AS DATE) DATA, V.PREVISAO_ENTREGA, "
                       "V.SOLICITANTE,"),
        QStringLiteral("       V.CODIGO_MATERIAL, V.CODIGO_MATERIAL || ' - ' || V.MATERIAL "
                       "MATERIAL, V.FAMILIA, V.GRUPO,"),
        QStringLiteral("       V.QUANTIDADE, V.CODIGO_UNIDADE_MEDIDA, V.ICMS_ENTRADA, "
                       "V.IPI_ENTRADA, V.ICMS_SAIDA,"),
        QStringLiteral("       V.IPI_SAIDA, V.OBSERVACAO,"),
        QStringLiteral("       '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || "
                       "E.RAZAO_SOCIAL RAZAO_SOCIAL"),
        QStringLiteral("  FROM KORVA_MAT.V_HISTORICO_CONSUMO_COMPRA V"),
        QStringLiteral("  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE 1 = 1"),
    });

    Q_Consumo = new Query(this, QStringLiteral("Q_Consumo"));
    // Sums the outgoing quantity of the company's warehouses per balance date and keeps the six
    // latest dates that have rows, newest first. That is the order in which the rows reach
    // TextoConsumo.
    Q_Consumo->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ SE.DATA_SALDO MES, SUM(SE.QUANTIDADE_SAIDA) "
                       "QUANTIDADE"),
        QStringLiteral("  FROM KORVA_MAT.SALDO_ESTOQUE SE"),
        QStringLiteral("  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = "
                       "SE.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE SE.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral(" GROUP BY SE.DATA_SALDO"),
        QStringLiteral(" ORDER BY SE.DATA_SALDO DESC"),
        QStringLiteral(" LIMIT 6"),
    });

    Q_Estoque = new Query(this, QStringLiteral("Q_Estoque"));
    // The stock is computed for the request's company at the current time, whereas the minimum and
    // the lead time are read from the material itself and are the same for all companies.
    Q_Estoque->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ M.ESTOQUE_MINIMO, M.LEAD_TIME,"),
        QStringLiteral("       KORVA_MAT.ESTOQUE_ATUAL(M.CODIGO_MATERIAL, LOCALTIMESTAMP(0), "
                       ":codigo_empresa) QTD_ESTOQUE"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });

    // The three receipts of the material with the latest entry dates, with the order they came
    // for (a receipt of several deliveries of one order counts once).
    Q_UltimasCompras = new Query(this, QStringLiteral("Q_UltimasCompras"));
    // DISTINCT ON needs the inner ORDER BY to begin with its own columns, so the sort by date is
    // done outside. For an item delivered against orders 2024/10 and 2025/3, the inner order keeps
    // 2024/10. The contact is the first named seller, by ORDEM, of the supplier in that purchase
    // process, or else the seller on the supplier's own row.
    Q_UltimasCompras->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ * FROM ("),
        QStringLiteral("SELECT DISTINCT ON (N.SEQUENCIAL_NOTA_ENTRADA, I.SEQUENCIAL_ITEM)"),
        QStringLiteral("       N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA, F.CGC, "
                       "SUBSTR(F.RAZAO_SOCIAL, 1, 40) FORNECEDOR,"),
        QStringLiteral("       O.PREVISAO_ENTREGA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       COALESCE((SELECT P.VENDEDOR FROM KORVA_MAT.PARTICIPANTE_COMPRA P"),
        QStringLiteral("                  WHERE P.ANO_PROCESSO = O.ANO_PROCESSO AND "
                       "P.NUMERO_PROCESSO = O.NUMERO_PROCESSO"),
        QStringLiteral("                    AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND "
                       "P.VENDEDOR IS NOT NULL"),
        QStringLiteral("                  ORDER BY P.ORDEM LIMIT 1), F.NOME_VENDEDOR) CONTATO,"),
        QStringLiteral("       F.FONE, O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA "
                       "ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.NOTA_ENTRADA N"),
        QStringLiteral("  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = "
                       "N.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN KORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = "
                       "N.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND OE.CODIGO_MATERIAL = I.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN KORVA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = "
                       "OE.ANO_ORDEM_COMPRA"),
        QStringLiteral("   AND O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA"),
        QStringLiteral(
            "  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_ENTRADA, I.SEQUENCIAL_ITEM, "
                       "OE.ANO_ORDEM_COMPRA, OE.NUMERO_ORDEM_COMPRA) X"),
        QStringLiteral(" ORDER BY X.DATA_ENTRADA DESC, X.SEQUENCIAL_NOTA_ENTRADA DESC"),
        QStringLiteral(" LIMIT 3"),
    });

    // Requests of the material outside any process and orders of its processes not delivered
    // yet; the four latest.
    Q_Solicitacoes = new Query(this, QStringLiteral("Q_Solicitacoes"));
    // The first SELECT names the columns for both halves. Two requests of 10 and 5 for the
    // material in one process appear as 15 on its order, and a single delivery row removes the
    // order from the list. The two prefixes are parameters so that they can be translated, and the
    // casts give them a text type for the concatenation.
    Q_Solicitacoes->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ * FROM ("),
        QStringLiteral("SELECT CAST(S.DATA AS DATE) DATA, S.QUANTIDADE,"),
        QStringLiteral("       CAST(:sem_processo AS VARCHAR(100)) || S.ANO_SOLICITACAO || '/' || "
                       "S.NUMERO_SOLICITACAO SITUACAO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral(" WHERE S.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral("   AND S.NUMERO_PROCESSO IS NULL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT O.DATA_EMISSAO,"),
        QStringLiteral("       (SELECT SUM(S.QUANTIDADE) FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("         WHERE S.ANO_PROCESSO = O.ANO_PROCESSO AND S.NUMERO_PROCESSO = "
                       "O.NUMERO_PROCESSO"),
        QStringLiteral("           AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL),"),
        QStringLiteral("       CAST(:nao_entregue AS VARCHAR(100)) || O.ANO_ORDEM_COMPRA || '/' || "
                       "O.NUMERO_ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA O"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("                WHERE S.ANO_PROCESSO = O.ANO_PROCESSO AND "
                       "S.NUMERO_PROCESSO = O.NUMERO_PROCESSO"),
        QStringLiteral("                  AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OE"),
        QStringLiteral("                    WHERE OE.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"),
        QStringLiteral("                      AND OE.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)"),
        QStringLiteral(") X"),
        QStringLiteral(" ORDER BY X.DATA DESC, X.SITUACAO DESC"),
        QStringLiteral(" LIMIT 4"),
    });
    // The format sits on the field, because the text that prints this quantity in
    // montaSolicitacoes sets none of its own.
    Q_Solicitacoes->addField(QStringLiteral("QUANTIDADE"))->setDisplayFormat(kMascara);
}

// y is a running cursor: a row places its elements at y and then advances it. Inserting a row
// takes one more advance, and what follows, including the band height, moves down with it.
void TF_Rel_Historico_Consumo_Compras::montaDetalhe() {
    QRBandDetalhe = band(BandType::Detail);
    QRBandDetalhe->setObjectName(QStringLiteral("QRBandDetalhe"));
    Band* d = QRBandDetalhe;
    // The caption is left empty and filled by retranslateUi under the same name; a label missing
    // from its list prints blank.
    auto rotulo = [&](const char* nome, double x, double y, double w) {
        Label* l = d->addLabel(QLatin1String(nome), QString(), {x, y, w, kLinha});
        l->font = negrito();
        return l;
    };
    auto campo = [&](const char* nome, const char* coluna, double x, double y, double w) {
        return d->addDBText(QLatin1String(nome), Q_Relatorio, QLatin1String(coluna),
                            {x, y, w, kLinha});
    };
    // Two pairs of columns, caption and value. The second caption ends at 380 + 155 = 535, just
    // before its value at 540, and a value 175 wide ends at 715, the full width used by the lines
    // and the longer fields.
    const double c1 = 0, v1 = 130, c2 = 380, v2 = 540;
    double y = 4;
    rotulo("lblEmpresa", c1, y, 125);
    campo("txtEmpresa", "RAZAO_SOCIAL", v1, y, 245);
    rotulo("lblSolicitacao", c2, y, 155);
    campo("txtSolicitacao", "SOLICITACAO", v2, y, 175);
    y += kLinha;
    rotulo("lblData", c1, y, 125);
    campo("txtData", "DATA", v1, y, 120);
    rotulo("lblNecessidade", c2, y, 155);
    campo("txtNecessidade", "PREVISAO_ENTREGA", v2, y, 120);
    y += kLinha;
    rotulo("lblSolicitante", c1, y, 125);
    campo("txtSolicitante", "SOLICITANTE", v1, y, 245);
    y += kLinha;
    rotulo("lblMaterial", c1, y, 125);
    campo("txtMaterial", "MATERIAL", v1, y, 585);
    y += kLinha;
    rotulo("lblGrupo", c1, y, 125);
    campo("txtGrupo", "GRUPO", v1, y, 245);
    rotulo("lblFamilia", c2, y, 155);
    campo("txtFamilia", "FAMILIA", v2, y, 175);
    y += kLinha;
    rotulo("lblQuantidade", c1, y, 125);
    campo("txtQuantidade", "QUANTIDADE", v1, y, 90)->displayFormat = kMascara;
    // The quantity is 90 wide, so an offset of 95 puts the unit 5 to the right of it, at 225.
    campo("txtUnidade", "CODIGO_UNIDADE_MEDIDA", v1 + 95, y, 60);
    y += kLinha;
    rotulo("lblIcmsEntrada", c1, y, 125);
    campo("txtIcmsEntrada", "ICMS_ENTRADA", v1, y, 60)->displayFormat = QStringLiteral("0.00");
    rotulo("lblIpiEntrada", c2, y, 155);
    campo("txtIpiEntrada", "IPI_ENTRADA", v2, y, 60)->displayFormat = QStringLiteral("0.00");
    y += kLinha;
    rotulo("lblIcmsSaida", c1, y, 125);
    campo("txtIcmsSaida", "ICMS_SAIDA", v1, y, 60)->displayFormat = QStringLiteral("0.00");
    rotulo("lblIpiSaida", c2, y, 155);
    campo("txtIpiSaida", "IPI_SAIDA", v2, y, 60)->displayFormat = QStringLiteral("0.00");
    y += kLinha;
    rotulo("lblObservacao", c1, y, 125);
    report::Memo* obs = d->addMemo(QStringLiteral("memObservacao"), {v1, y, 585, kLinha});
    obs->dataSet = Q_Relatorio;
    obs->fieldName = QStringLiteral("OBSERVACAO");
    y += kLinha + 4;
    rotulo("lblConsumoTitulo", c1, y, 300);
    y += kLinha;
    // The consumption text gets a fixed space of two rows, 30 high, and wraps within it; the
    // cursor then advances by the same two rows to keep the averages below it.
    lblConsumo = d->addLabel(QStringLiteral("lblConsumo"), QString(), {c1, y, 715, 2 * kLinha});
    lblConsumo->wordWrap = true;
    y += 2 * kLinha;
    rotulo("lblMedia", c1, y, 140);
    // This label and the minimum, stock and lead time labels are tied to no dataset. Their
    // pointers are kept because QRBandDetalheBeforePrint writes the values, and retranslateUi
    // leaves them alone.
    lblMediaConsumo =
        d->addLabel(QStringLiteral("lblMediaConsumo"), QString(), {140, y, 75, kLinha});
    rotulo("lblEstMinimo", 215, y, 90);
    lblEstoqueMinimo =
        d->addLabel(QStringLiteral("lblEstoqueMinimo"), QString(), {305, y, 80, kLinha});
    rotulo("lblQtdEstoque", 390, y, 90);
    lblQtdEstoque = d->addLabel(QStringLiteral("lblQtdEstoque"), QString(), {480, y, 80, kLinha});
    rotulo("lblLead", 565, y, 85);
    lblLeadTime = d->addLabel(QStringLiteral("lblLeadTime"), QString(), {650, y, 60, kLinha});
    y += kLinha + 4;
    // Starting at 4, the eight simple rows bring y to 124, and the note, the consumption title,
    // its text and the averages bring it to 207, which becomes the height.
    d->height = y;
    d->beforePrint = [this](Band& b) { QRBandDetalheBeforePrint(b); };
}

void TF_Rel_Historico_Consumo_Compras::montaUltimasCompras() {
    SubUltimasCompras = addSubDetail(QStringLiteral("SubUltimasCompras"), Q_UltimasCompras);
    // The linked name is both a column of Q_Relatorio and the parameter of Q_UltimasCompras;
    // renaming it on one side alone would cut the list off from its request.
    SubUltimasCompras->links.push_back(
        {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL")});
    // A material without receipts still gets the title and headings, so the reader sees an empty
    // list and not a missing section.
    SubUltimasCompras->printWhenEmpty = true;
    Band* h = SubUltimasCompras->header;
    h->height = 2 * kLinha + 4;
    h->addLabel(QStringLiteral("lblUltimasCompras"), QString(), {0, 0, 300, kLinha})->font =
        negrito();
    // Positions and widths repeat those of the detail fields below and have to change with them:
    // the quantity heading and its value both sit at 498 and are 100 wide. Columns are 2 apart,
    // such as 72 + 120 = 192 before 194.
    const struct {
        const char* nome;
        double x, w;
    } titulos[] = {{"lblUcData", 0, 70},          {"lblUcCnpj", 72, 120},
                   {"lblUcFornecedor", 194, 230}, {"lblUcPrevisao", 426, 70},
                   {"lblUcQtd", 498, 100},        {"lblUcValor", 600, 115}};
    for (const auto& t : titulos)
        h->addLabel(QLatin1String(t.nome), QString(), {t.x, kLinha, t.w, kLinha})->font = negrito();
    h->addShape(QStringLiteral("shpUltimasCompras"), report::ShapeKind::HorizontalLine,
                {0, 2 * kLinha + 2, 715, 1});
    Band* d = SubUltimasCompras->detail;
    // A receipt takes two rows: the figures under the headings at 0, then contact, telephone and
    // order at kLinha with their captions in the band itself.
    d->height = 2 * kLinha;
    auto campo = [&](const char* nome, const char* coluna, double x, double y, double w) {
        return d->addDBText(QLatin1String(nome), Q_UltimasCompras, QLatin1String(coluna),
                            {x, y, w, kLinha});
    };
    campo("txtUcData", "DATA_ENTRADA", 0, 0, 70);
    campo("txtUcCnpj", "CGC", 72, 0, 120);
    campo("txtUcFornecedor", "FORNECEDOR", 194, 0, 230);
    campo("txtUcPrevisao", "PREVISAO_ENTREGA", 426, 0, 70);
    campo("txtUcQtd", "QUANTIDADE", 498, 0, 100)->displayFormat = kMascara;
    // The unit price is printed with five decimals, where quantities have two, so small prices per
    // unit are not rounded away.
    campo("txtUcValor", "VALOR_UNITARIO", 600, 0, 115)->displayFormat =
        QStringLiteral("##,###,###,##0.00000");
    d->addLabel(QStringLiteral("lblUcContato"), QString(), {72, kLinha, 60, kLinha})->font =
        negrito();
    campo("txtUcContato", "CONTATO", 132, kLinha, 180);
    d->addLabel(QStringLiteral("lblUcTelefone"), QString(), {314, kLinha, 60, kLinha})->font =
        negrito();
    campo("txtUcTelefone", "FONE", 374, kLinha, 120);
    d->addLabel(QStringLiteral("lblUcOrdem"), QString(), {498, kLinha, 100, kLinha})->font =
        negrito();
    campo("txtUcOrdem", "ORDEM_COMPRA", 600, kLinha, 115);
}

void TF_Rel_Historico_Consumo_Compras::montaSolicitacoes() {
    SubSolicitacoes = addSubDetail(QStringLiteral("SubSolicitacoes"), Q_Solicitacoes);
    SubSolicitacoes->links.push_back(
        {QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL")});
    SubSolicitacoes->printWhenEmpty = true;
    Band* h = SubSolicitacoes->header;
    // The height is 38: the title starts at 4, the headings at 19, and the line is drawn at 36,
    // just below the headings.
    h->height = 2 * kLinha + 8;
    h->addLabel(QStringLiteral("lblUltimasSolicitacoes"), QString(), {0, 4, 300, kLinha})->font =
        negrito();
    h->addLabel(QStringLiteral("lblUsData"), QString(), {0, kLinha + 4, 70, kLinha})->font =
        negrito();
    h->addLabel(QStringLiteral("lblUsQtde"), QString(), {72, kLinha + 4, 110, kLinha})->font =
        negrito();
    h->addLabel(QStringLiteral("lblUsSituacao"), QString(), {190, kLinha + 4, 520, kLinha})->font =
        negrito();
    h->addShape(QStringLiteral("shpUltimasSolicitacoes"), report::ShapeKind::HorizontalLine,
                {0, 2 * kLinha + 6, 715, 1});
    Band* d = SubSolicitacoes->detail;
    d->height = kLinha;
    d->addDBText(QStringLiteral("txtUsData"), Q_Solicitacoes, QStringLiteral("DATA"),
                 {0, 0, 70, kLinha});
    d->addDBText(QStringLiteral("txtUsQtde"), Q_Solicitacoes, QStringLiteral("QUANTIDADE"),
                 {72, 0, 110, kLinha});
    d->addDBText(QStringLiteral("txtUsSituacao"), Q_Solicitacoes, QStringLiteral("SITUACAO"),
                 {190, 0, 520, kLinha});
    // This is the last list of a request, so the line in its footer closes the request before the
    // next detail band starts.
    SubSolicitacoes->footer->height = 10;
    SubSolicitacoes->footer->addShape(QStringLiteral("shpFimSolicitacao"),
                                      report::ShapeKind::HorizontalLine, {0, 6, 715, 1});
}

void TF_Rel_Historico_Consumo_Compras::retranslateUi() {
    QRLabel1->text = tr("Solicitação de Compras");
    title = QRLabel1->text;
    // Names are looked up in the four bands that hold captions. qobject_cast gives null for a band
    // without the name or for an element of another type, so those are skipped; a mistyped name
    // goes unnoticed for the same reason.
    auto texto = [this](const char* nome, const QString& t) {
        for (Band* b : {QRBandDetalhe, SubUltimasCompras->header, SubUltimasCompras->detail,
                        SubSolicitacoes->header})
            if (auto* l = qobject_cast<Label*>(b->element(QLatin1String(nome))))
                l->text = t;
    };
    texto("lblEmpresa", tr("Empresa:"));
    texto("lblSolicitacao", tr("Solicitação:"));
    texto("lblData", tr("Data:"));
    texto("lblNecessidade", tr("Data de Necessidade:"));
    texto("lblSolicitante", tr("Solicitante:"));
    texto("lblMaterial", tr("Material:"));
    texto("lblGrupo", tr("Grupo:"));
    texto("lblFamilia", tr("Família:"));
    texto("lblQuantidade", tr("Quantidade:"));
    texto("lblIcmsEntrada", tr("ICMS Entrada:"));
    texto("lblIpiEntrada", tr("IPI Entrada:"));
    texto("lblIcmsSaida", tr("ICMS Saída:"));
    texto("lblIpiSaida", tr("IPI Saída:"));
    texto("lblObservacao", tr("Observação:"));
    texto("lblConsumoTitulo", tr("Consumo nos últimos 6 meses"));
    texto("lblMedia", tr("Média de Consumo:"));
    texto("lblEstMinimo", tr("Est. Mínimo:"));
    texto("lblQtdEstoque", tr("Qtd Estoque:"));
    texto("lblLead", tr("Lead Time:"));
    texto("lblUltimasCompras", tr("3 Últimas Compras"));
    texto("lblUcData", tr("Data"));
    texto("lblUcCnpj", tr("CNPJ / CPF"));
    texto("lblUcFornecedor", tr("Fornecedor"));
    texto("lblUcPrevisao", tr("Prev. Ent."));
    texto("lblUcQtd", tr("Qtd. Req."));
    texto("lblUcValor", tr("Valor"));
    texto("lblUcContato", tr("Contato:"));
    texto("lblUcTelefone", tr("Telefone:"));
    texto("lblUcOrdem", tr("Ordem Compra:"));
    texto("lblUltimasSolicitacoes", tr("4 Últimas Solicitações"));
    texto("lblUsData", tr("Data"));
    texto("lblUsQtde", tr("Qtde Solicitada"));
    texto("lblUsSituacao", tr("Situação"));
    // The prefixes are bound here because they are translated texts, and they join the number
    // without a space, as in "Nº:2025/15". The material parameter comes from the link, so these
    // two must already be set when the list is opened.
    Q_Solicitacoes->paramByName(QStringLiteral("sem_processo"))
        .setAsString(tr("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:"));
    Q_Solicitacoes->paramByName(QStringLiteral("nao_entregue"))
        .setAsString(tr("ORDEM_COMPRA NÃO ENTREGUE, Nº:"));
}

// Has to be called before Q_Relatorio is opened. sqlBase must be the unrestricted statement:
// passing one that already went through here would add the condition after an ORDER BY.
void TF_Rel_Historico_Consumo_Compras::Restringe(const QStringList& sqlBase,
                                                 const QList<double>& chaves) {
    QStringList sql = sqlBase;
    // One array parameter takes a selection of whatever size without changing the statement. An
    // empty list becomes {}, which matches no request.
    sql << QStringLiteral("   AND V.SEQUENCIAL_SOLICITACAO = ANY (CAST(:chaves AS NUMERIC[]))")
        << QStringLiteral(" ORDER BY V.CODIGO_EMPRESA, V.ANO_SOLICITACAO, V.NUMERO_SOLICITACAO");
    QStringList partes;
    // The cast to an integer avoids the default number format of doubles, which keeps six
    // significant digits: 2025123456 would come out as 2.02512e+09 and match the wrong value or
    // none.
    for (double c : chaves)
        partes << QString::number(qlonglong(c));
    Q_Relatorio->close();
    Q_Relatorio->setSql(sql);
    // The keys are sent as an array literal, for instance {202515,202516}, which the statement
    // casts to NUMERIC[].
    Q_Relatorio->paramByName(QStringLiteral("chaves"))
        .setAsString(QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}'));
}

// Reads material and company from the current row of Q_Relatorio, so it depends on the report
// standing on the request about to be printed.
void TF_Rel_Historico_Consumo_Compras::QRBandDetalheBeforePrint(Band&) {
    const QVariant material = Q_Relatorio->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    const QVariant empresa = Q_Relatorio->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
    // What the previous request showed goes first.
    for (Label* l : {lblConsumo, lblMediaConsumo, lblEstoqueMinimo, lblQtdEstoque, lblLeadTime})
        l->text.clear();

    // The query is closed, bound and reopened per request, since no link feeds it; without the
    // reopening the label would repeat the previous material's consumption.
    Q_Consumo->close();
    Q_Consumo->paramByName(QStringLiteral("codigo_material")).setValue(material);
    Q_Consumo->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_Consumo->open();
    QList<ConsumoMes> meses;
    // At most six rows are collected. When there are none, TextoConsumo receives an empty list and
    // still supplies both the text and the average.
    for (Q_Consumo->first(); !Q_Consumo->eof(); Q_Consumo->next())
        meses << ConsumoMes{Q_Consumo->fieldByName(QStringLiteral("MES"))->asDate(),
                            Q_Consumo->fieldByName(QStringLiteral("QUANTIDADE"))->asFloat()};
    const Consumo c = TextoConsumo(meses);
    lblConsumo->text = c.texto;
    lblMediaConsumo->text = data::formatFloat(kMascara, c.media);

    Q_Estoque->close();
    Q_Estoque->paramByName(QStringLiteral("codigo_material")).setValue(material);
    Q_Estoque->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_Estoque->open();
    // Without a row for the material, the three labels below stay blank from the clearing at the
    // top, while the consumption already written is kept.
    if (Q_Estoque->isEmpty())
        return;
    lblEstoqueMinimo->text = data::formatFloat(
        kMascara, Q_Estoque->fieldByName(QStringLiteral("ESTOQUE_MINIMO"))->asFloat());
    lblQtdEstoque->text = data::formatFloat(
        kMascara, Q_Estoque->fieldByName(QStringLiteral("QTD_ESTOQUE"))->asFloat());
    // The lead time is printed as the field's own text, without the two-decimal mask used for the
    // quantities above.
    lblLeadTime->text = Q_Estoque->fieldByName(QStringLiteral("LEAD_TIME"))->asString();
}

} // namespace compras::requests
