/*
 * Lays out a quotation request for one supplier of one purchase process: company and supplier data
 * on top, a line per material with blank columns to fill in, and the supply conditions at the
 * foot. The constructor builds the query, the supplier group and its bands, then sets the fixed
 * captions. The caller binds the supplier's quotation through abre before printing. Bound elements
 * then take their values from the query record by record, while texts joined from several columns
 * are composed once, just before the layout starts. Captions and composed texts reach their labels
 * by element name, so those names tie the methods together.
 */
#include "RelatorioProposta.h"

#include "RelatorioElementos.h"
#include "data/field.h"
#include "data/query.h"

namespace compras::purchasing {

using namespace relatorio;
using report::Band;
using report::BandType;

namespace {

// Heights are in units of 1/96 inch: 0.3125 x 96 = 30.
constexpr double kAlturaLinha = 30;      // a line without remark (0.3125 in)
// 0.2815 x 96 is about 27, in the same unit as the line height.
constexpr double kAlturaObservacao = 27; // the remark under the product (0.2815 in)

} // namespace

// Yields one row per quoted material, with the supplier, company and delivery columns repeated on
// each. The delivery place is a LEFT JOIN, so a quotation without one still prints; supplier and
// company are inner joins and must exist. A blank seller contact on the quotation falls back to
// the seller registered with the supplier, and a missing street number drops its comma too.
QStringList RelatorioProposta::sqlProposta() {
    // The lateral subquery S adds up the process's requests for the material. The unit it groups
    // by depends on the quotation and the material, not on the single request, so several requests
    // end up in one row. Because of the GROUP BY, a material with no request gives no row in S,
    // and the CROSS JOIN then leaves it out of the form. DATA_ENTREGA counts a missing term as 0
    // days: opened on the 10th with a term of 15, it falls on the 25th.
    return {
        QStringLiteral("SELECT /*PRG# 2073*/ P.ANO_PROCESSO,"),
        QStringLiteral("       P.ANO_PROCESSO || '   /   ' || P.NUMERO_PROCESSO PROCESSO,"),
        QStringLiteral(
            "       P.DESCRICAO, CCF.ID_COTACAO_COMPRA_FORNECEDOR, F.CODIGO_FORNECEDOR,"),
        QStringLiteral("       F.CODIGO_FORNECEDOR || ' ' || F.RAZAO_SOCIAL FORNECEDOR,"),
        QStringLiteral("       F.ENDERECO || COALESCE(', ' || F.NUMERO, '') ENDERECO_FORNECEDOR,"),
        QStringLiteral("       F.FONE FONE_FORNECEDOR, F.FAX FAX_FORNECEDOR,"),
        QStringLiteral(
            "       KORVA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(CCF.CONTATO_VENDEDOR), ''), F.NOME_VENDEDOR) "
                       "VENDEDOR,"),
        QStringLiteral("       F.CEP CEP_FORNECEDOR, F.INSCRICAO_ESTADUAL IE_FORNECEDOR,"),
        QStringLiteral("       E.CODIGO_PAIS, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       E.ENDERECO || COALESCE(', ' || E.NUMERO, '') ENDERECO_EMPRESA,"),
        QStringLiteral("       E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,"),
        QStringLiteral("       E.FONE FONE_EMPRESA, E.FAX FAX_EMPRESA, E.CGC CNPJ_EMPRESA,"),
        QStringLiteral("       E.INSCRICAO_ESTADUAL IE_EMPRESA, E.E_MAIL_COMPRADOR,"),
        QStringLiteral("       LE.ENDERECO ENDERECO_ENTREGA, LE.BAIRRO BAIRRO_ENTREGA,"),
        QStringLiteral("       LE.CIDADE CIDADE_ENTREGA, LE.CEP CEP_ENTREGA, LE.CGC CNPJ_ENTREGA,"),
        QStringLiteral("       LE.INSCRICAO_ESTADUAL IE_ENTREGA,"),
        QStringLiteral("       CCM.CODIGO_MATERIAL,"),
        QStringLiteral("       SUBSTR(KORVA_MAT.NOME_MATERIAL(CCM.CODIGO_MATERIAL, "
                       "F.CODIGO_FORNECEDOR), 1, 250) PRODUTO,"),
        QStringLiteral("       S.UNIDADE, S.QUANTIDADE_SOLICITADA, S.QUANTIDADE_CONVERTIDA,"),
        QStringLiteral("       KORVA_MAT.PKG_SOLICITACAO_COMPRA__OBSERVACAO(P.ANO_PROCESSO, "
                       "P.NUMERO_PROCESSO, CCM.CODIGO_MATERIAL) OBSERVACAO,"),
        QStringLiteral("       P.DATA_ABERTURA + COALESCE(CCF.PRAZO_ENTREGA, 0)::INTEGER "
                       "DATA_ENTREGA"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                       "CCF.ID_COTACAO_COMPRA"),
        QStringLiteral("  JOIN KORVA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = CC.ANO_PROCESSO"),
        QStringLiteral("                                  AND P.NUMERO_PROCESSO = "
                       "CC.NUMERO_PROCESSO"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "CCF.CODIGO_FORNECEDOR"),
        QStringLiteral("  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        // the supplier's own delivery place, else the process's
        QStringLiteral("  LEFT JOIN KORVA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA ="),
        QStringLiteral("       COALESCE(CCF.SEQUENCIAL_LOCAL_ENTREGA, "
                       "P.SEQUENCIAL_LOCAL_ENTREGA)"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("    ON CCM.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCF.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("  CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT U.UNIDADE, SUM(SC.QUANTIDADE) QUANTIDADE_SOLICITADA,"),
        QStringLiteral("              SUM(CASE WHEN KORVA_MAT.F_FATOR_CONVERSAO_COMPRA("
                       "SC.CODIGO_MATERIAL, U.UNIDADE) = 1"),
        QStringLiteral("                       THEN SC.QUANTIDADE"),
        QStringLiteral("                       ELSE SC.QUANTIDADE / "
                       "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(SC.CODIGO_MATERIAL, "
                       "SC.CODIGO_UNIDADE_MEDIDA)"),
        QStringLiteral("                  END) QUANTIDADE_CONVERTIDA"),
        QStringLiteral("         FROM KORVA_MAT.SOLICITACAO_COMPRA SC"),
        QStringLiteral("        CROSS JOIN LATERAL (SELECT "
                       "KORVA_MAT.PKG_COTACAO_COMPRA_MATERIAL__RETORNA_UNIDADE_COTACAO("),
        QStringLiteral("                 CC.ID_COTACAO_COMPRA, CCM.CODIGO_MATERIAL,"),
        QStringLiteral("                 (SELECT MAX(S2.CODIGO_UNIDADE_MEDIDA) FROM "
                       "KORVA_MAT.SOLICITACAO_COMPRA S2"),
        QStringLiteral("                   WHERE S2.ANO_PROCESSO = P.ANO_PROCESSO AND "
                       "S2.NUMERO_PROCESSO = P.NUMERO_PROCESSO"),
        QStringLiteral("                     AND S2.CODIGO_MATERIAL = CCM.CODIGO_MATERIAL)) "
                       "UNIDADE) U"),
        QStringLiteral("        WHERE SC.ANO_PROCESSO = P.ANO_PROCESSO AND SC.NUMERO_PROCESSO = "
                       "P.NUMERO_PROCESSO"),
        QStringLiteral("          AND SC.CODIGO_MATERIAL = CCM.CODIGO_MATERIAL"),
        QStringLiteral("        GROUP BY U.UNIDADE) S"),
        QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA_FORNECEDOR = :id_cotacao_compra_fornecedor"),
        QStringLiteral(" ORDER BY PRODUTO, CCM.CODIGO_MATERIAL"),
    };
}

// The order of the steps matters: the query and the group must exist before the bands that bind to
// them, and the labels before retranslateUi looks them up by name. Nothing is read from the
// database here; that waits for abre.
RelatorioProposta::RelatorioProposta(QObject* owner, const QString& nome)
    : TF_Relatorio_Default(owner) {
    setObjectName(nome);
    Q_Proposta = new data::Query(this, QStringLiteral("Q_Proposta"));
    Q_Proposta->setSql(sqlProposta());
    // The report walks the same query the elements are bound to, so each record gives one detail
    // line.
    dataSet = Q_Proposta;
    // The query filters on a single ID_COTACAO_COMPRA_FORNECEDOR, so the key never changes between
    // records and the group opens once per printing.
    GrupoFornecedor = addGroup(QStringLiteral("GrupoFornecedor"),
                               {QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR")});
    GrupoFornecedor->startNewPage = true;
    GrupoFornecedor->resetPageNumber = true;
    // The column titles are part of this header, so without the reprint the second and later pages
    // would show materials under no titles.
    GrupoFornecedor->reprintHeaderOnNewPage = true;
    montaCabecalhoFornecedor();
    montaLinhas();
    montaRodapeFornecedor();
    // Deferred to printing because the composed texts need an open query, which does not exist yet
    // at construction.
    beforePrint = [this](report::Report&) { compoeTextos(); };
    // Comes last: the labels were created without text, and a label added after this call would
    // stay blank.
    retranslateUi();
}

// Must run before each printing. It reports nothing back: an unknown id just leaves the query
// empty, a case compoeTextos checks for itself.
void RelatorioProposta::abre(double idCotacaoCompraFornecedor) {
    // Closed first so that the new id takes effect with a fresh opening, which lets one report
    // object serve several suppliers in turn.
    Q_Proposta->close();
    Q_Proposta->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setAsFloat(idCotacaoCompraFornecedor);
    Q_Proposta->open();
    // Applied after each opening. Up to four decimals are shown, and only those the quantity has:
    // 2.5 rather than 2.5000.
    Q_Proposta->fieldByName(QStringLiteral("QUANTIDADE_CONVERTIDA"))
        ->setDisplayFormat(QStringLiteral(",0.####"));
}

// Places everything at fixed coordinates: company from x 0 to 350, supplier from 368 to 718, then
// delivery place and column titles at full width. Moving one row means moving those below it and
// the final height.
void RelatorioProposta::montaCabecalhoFornecedor() {
    Band* b = GrupoFornecedor->header;
    b->height = 262;
    data::Query* q = Q_Proposta;
    rotulo(b, QStringLiteral("lblSolicitamos"), {0, 0, 718, 16}, true, 9);
    rotulo(b, QStringLiteral("lblDevolver"), {0, 16, 718, 14});
    rotulo(b, QStringLiteral("lblProcesso"), {0, 34, 60, 14}, true);
    campo(b, QStringLiteral("txtProcesso"), q, QStringLiteral("PROCESSO"), {62, 34, 120, 14});
    campo(b, QStringLiteral("txtDescricao"), q, QStringLiteral("DESCRICAO"), {190, 34, 528, 14});
    linha(b, QStringLiteral("shpEmpresa"), 50);
    // The buying company (left) and the supplier (right).
    campo(b, QStringLiteral("txtEmpresa"), q, QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
          {0, 54, 350, 14})
        ->font.setBold(true);
    campo(b, QStringLiteral("txtEnderecoEmpresa"), q, QStringLiteral("ENDERECO_EMPRESA"),
          {0, 68, 350, 14});
    rotulo(b, QStringLiteral("lblMunicipio"), {0, 82, 60, 14});
    // A plain label despite its prefix, as are the company's phone and CNPJ and both delivery
    // lines: they join several columns, so compoeTextos writes them instead of a field binding.
    rotulo(b, QStringLiteral("txtMunicipioEmpresa"), {62, 82, 288, 14});
    rotulo(b, QStringLiteral("txtFoneEmpresa"), {0, 96, 350, 14});
    rotulo(b, QStringLiteral("txtCnpjEmpresa"), {0, 110, 350, 14});
    campo(b, QStringLiteral("txtEmailComprador"), q, QStringLiteral("E_MAIL_COMPRADOR"),
          {0, 124, 350, 14});
    rotulo(b, QStringLiteral("lblFornecedor"), {368, 54, 70, 14}, true);
    campo(b, QStringLiteral("txtFornecedor"), q, QStringLiteral("FORNECEDOR"), {440, 54, 278, 14})
        ->font.setBold(true);
    campo(b, QStringLiteral("txtEnderecoFornecedor"), q, QStringLiteral("ENDERECO_FORNECEDOR"),
          {368, 68, 350, 14});
    rotulo(b, QStringLiteral("lblCidadeFornecedor"), {368, 82, 50, 14});
    campo(b, QStringLiteral("txtCidadeFornecedor"), q, QStringLiteral("CIDADE_FORNECEDOR"),
          {420, 82, 170, 14});
    rotulo(b, QStringLiteral("lblCepFornecedor"), {592, 82, 30, 14});
    campo(b, QStringLiteral("txtCepFornecedor"), q, QStringLiteral("CEP_FORNECEDOR"),
          {624, 82, 94, 14});
    rotulo(b, QStringLiteral("lblFoneFornecedor"), {368, 96, 50, 14});
    campo(b, QStringLiteral("txtFoneFornecedor"), q, QStringLiteral("FONE_FORNECEDOR"),
          {420, 96, 120, 14});
    rotulo(b, QStringLiteral("lblFaxFornecedor"), {542, 96, 30, 14});
    campo(b, QStringLiteral("txtFaxFornecedor"), q, QStringLiteral("FAX_FORNECEDOR"),
          {574, 96, 144, 14});
    rotulo(b, QStringLiteral("lblCnpjFornecedor"), {368, 110, 50, 14});
    campo(b, QStringLiteral("txtCnpjFornecedor"), q, QStringLiteral("CNPJ_FORNECEDOR"),
          {420, 110, 130, 14});
    rotulo(b, QStringLiteral("lblIeFornecedor"), {552, 110, 30, 14});
    campo(b, QStringLiteral("txtIeFornecedor"), q, QStringLiteral("IE_FORNECEDOR"),
          {584, 110, 134, 14});
    rotulo(b, QStringLiteral("lblVendedor"), {368, 124, 70, 14});
    campo(b, QStringLiteral("txtVendedor"), q, QStringLiteral("VENDEDOR"), {440, 124, 278, 14});
    linha(b, QStringLiteral("shpEntrega"), 142);
    rotulo(b, QStringLiteral("txtEnderecoEntrega"), {0, 146, 718, 14});
    rotulo(b, QStringLiteral("txtCnpjEntrega"), {0, 160, 718, 14});
    linha(b, QStringLiteral("shpTitulos"), 178);
    // The column titles, on two lines where they have two words.
    struct Titulo {
        const char* nome;
        double x, w;
        Qt::Alignment a;
    };
    // Each x and width repeats that of the matching element in montaLinhas, for instance 310 and
    // 60 for the quantity. Change both places together or titles and values drift apart.
    static const Titulo titulos[] = {
        {"lblCodigo", 0, 56, Qt::AlignLeft},          {"lblProduto", 58, 250, Qt::AlignLeft},
        {"lblQtde", 310, 60, Qt::AlignRight},         {"lblUnd", 374, 30, Qt::AlignLeft},
        {"lblMarca", 406, 70, Qt::AlignLeft},         {"lblValorUnitario", 478, 60, Qt::AlignRight},
        {"lblImposto", 540, 50, Qt::AlignRight},      {"lblValorTotal", 592, 66, Qt::AlignRight},
        {"lblPrazoEntrega", 660, 58, Qt::AlignRight},
    };
    for (const Titulo& t : titulos) {
        report::Label* l = rotulo(b, QString::fromLatin1(t.nome), {t.x, 184, t.w, 30}, true);
        l->wordWrap = true;
        // Bottom alignment puts a one-word title level with the second line of a two-word one,
        // just above the rule.
        l->alignment = t.a | Qt::AlignBottom;
    }
    linha(b, QStringLiteral("shpLinhas"), 218);
    // The final height: the titles end at 184 + 30 = 214, the rule sits at 218, and 4 units remain
    // before the first material.
    b->height = 222;
}

// Builds the line repeated for each material. Code, product, quantity and unit come from the
// query; the five columns from brand to delivery term get only a rule to write on.
void RelatorioProposta::montaLinhas() {
    Band* d = band(BandType::Detail);
    d->setObjectName(QStringLiteral("DetailBand1"));
    d->height = kAlturaLinha;
    data::Query* q = Q_Proposta;
    campo(d, QStringLiteral("txtCodigoMaterial"), q, QStringLiteral("CODIGO_MATERIAL"),
          {0, 2, 56, 14});
    campo(d, QStringLiteral("txtProduto"), q, QStringLiteral("PRODUTO"), {58, 2, 250, 14});
    // Shows the converted total, since the unit printed beside it is the quotation's and not
    // necessarily that of each request.
    campo(d, QStringLiteral("txtQuantidade"), q, QStringLiteral("QUANTIDADE_CONVERTIDA"),
          {310, 2, 60, 14}, Qt::AlignRight | Qt::AlignVCenter);
    campo(d, QStringLiteral("txtUnidade"), q, QStringLiteral("UNIDADE"), {374, 2, 30, 14});
    // What the supplier fills in: blank boxes under their titles.
    for (auto [nome, x, w] :
         {std::tuple{"shpMarca", 406.0, 70.0}, std::tuple{"shpValorUnitario", 478.0, 60.0},
          std::tuple{"shpImposto", 540.0, 50.0}, std::tuple{"shpValorTotal", 592.0, 66.0},
          std::tuple{"shpPrazoEntrega", 660.0, 58.0}})
        d->addShape(QString::fromLatin1(nome), report::ShapeKind::HorizontalLine,
                    QRectF(x, 15, w, 2));
    // Starts at 17, just below the product line, and runs from the product column to the right
    // edge (58 + 660 = 718). Kept in a member because the callback below adjusts it for each row.
    memObservacao = d->addMemo(QStringLiteral("memObservacao"), {58, 17, 660, kAlturaObservacao});
    memObservacao->dataSet = q;
    memObservacao->fieldName = QStringLiteral("OBSERVACAO");
    memObservacao->font.setItalic(true);
    // Runs for every material. The same band and memo serve all rows, so visibility and both
    // heights are set in either case; otherwise a row would inherit the previous one's state.
    d->beforePrint = [this, q](Band& banda) {
        // A remark made only of spaces counts as none.
        const bool vazia =
            q->fieldByName(QStringLiteral("OBSERVACAO"))->asString().trimmed().isEmpty();
        memObservacao->visible = !vazia;
        memObservacao->setHeight(kAlturaObservacao);
        // With a remark the line takes 17 + 27 = 44 units, without one 30, so materials without
        // remarks leave no gap.
        banda.height = vazia ? kAlturaLinha : 17 + kAlturaObservacao;
    };
}

// Holds captions only, with no value from the query: the supplier writes payment, freight, total
// and term by hand. Rows are 18 apart, and the last ends at 84 + 14 = 98 within the 110.
void RelatorioProposta::montaRodapeFornecedor() {
    Band* b = GrupoFornecedor->footer;
    b->height = 110;
    linha(b, QStringLiteral("shpCondicoes"), 4);
    rotulo(b, QStringLiteral("lblCondicoes"), {0, 10, 718, 14}, true);
    rotulo(b, QStringLiteral("lblPagamento"), {0, 30, 718, 14});
    rotulo(b, QStringLiteral("lblFretePorConta"), {0, 48, 718, 14});
    rotulo(b, QStringLiteral("lblValorTotalProposta"), {0, 66, 718, 14});
    rotulo(b, QStringLiteral("lblPrazoEntregaProposta"), {0, 84, 718, 14});
}

// Sets the fixed captions only. The texts composed from data are translated in compoeTextos, so
// they follow a language change at the next printing.
void RelatorioProposta::retranslateUi() {
    // The base class goes first so that the title set next is the one that stays.
    TF_Relatorio_Default::retranslateUi();
    QRLabel1->text = tr("Proposta de Compra");
    // Searches header and footer by name and skips silently what it doesn't find or what is no
    // label. Renaming an element therefore means renaming it here too, or its caption stays empty.
    auto texto = [this](const char* nome, const QString& t) {
        for (Band* b : {GrupoFornecedor->header, GrupoFornecedor->footer})
            if (auto* l = qobject_cast<report::Label*>(b->element(QString::fromLatin1(nome))))
                l->text = t;
    };
    texto("lblSolicitamos",
          tr("Solicitamos proposta para fornecimento de materiais abaixo relacionados."));
    texto("lblDevolver", tr("Obs: Devolver sua proposta neste mesmo impresso."));
    texto("lblProcesso", tr("Processo:"));
    texto("lblMunicipio", tr("Município:"));
    texto("lblFornecedor", tr("Fornecedor:"));
    texto("lblCidadeFornecedor", tr("Cidade:"));
    texto("lblCepFornecedor", tr("Cep:"));
    texto("lblFoneFornecedor", tr("Fone:"));
    texto("lblFaxFornecedor", tr("Fax:"));
    texto("lblCnpjFornecedor", tr("CNPJ:"));
    texto("lblIeFornecedor", tr("I.E.:"));
    texto("lblVendedor", tr("Vendedor(a):"));
    texto("lblCodigo", tr("CÓDIGO INTERNO"));
    texto("lblProduto", tr("PRODUTO"));
    texto("lblQtde", tr("QTDE"));
    texto("lblUnd", tr("UND"));
    texto("lblMarca", tr("MARCA"));
    texto("lblValorUnitario", tr("VALOR UNITÁRIO"));
    texto("lblImposto", tr("IMPOSTO"));
    texto("lblValorTotal", tr("VALOR TOTAL"));
    texto("lblPrazoEntrega", tr("PRAZO ENTREGA"));
    texto("lblCondicoes", tr("Condições de Fornecimentos:"));
    texto("lblPagamento", tr("Pagamento:"));
    texto("lblFretePorConta",
          tr("Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar"));
    texto("lblValorTotalProposta", tr("Valor Total:"));
    texto("lblPrazoEntregaProposta", tr("Prazo Entrega:"));
}

// Fills the header labels that join several columns, again at each printing. The wording follows
// the buying company's country, not the supplier's. With the query closed or empty it returns
// early and leaves the labels as they were.
void RelatorioProposta::compoeTextos() {
    // Runs before the layout walks the records: the texts of the first record's company and
    // place hold for the whole report (it is one supplier row of one process).
    if (!Q_Proposta->active() || Q_Proposta->isEmpty())
        return;
    auto v = [this](const char* c) {
        return Q_Proposta->fieldByName(QString::fromLatin1(c))->asString().trimmed();
    };
    // Looks in the header only, so a composed label moved to the footer would no longer be filled.
    auto define = [this](const char* nome, const QString& t) {
        if (auto* l = qobject_cast<report::Label*>(
                GrupoFornecedor->header->element(QString::fromLatin1(nome))))
            l->text = t;
    };
    // Paraguay has no postal code in front of the city and no state registration.
    const bool paraguai =
        Q_Proposta->fieldByName(QStringLiteral("CODIGO_PAIS"))->asInteger() == 5860;
    // For CEP 80000-000, city Curitiba and UF PR this gives "80000-000   Curitiba - PR"; for a
    // Paraguayan company the part before the city is dropped.
    define("txtMunicipioEmpresa",
           (paraguai ? QString() : v("CEP_EMPRESA") + QStringLiteral("   ")) + v("CIDADE_EMPRESA") +
               QStringLiteral(" - ") + v("UF_EMPRESA"));
    define("txtFoneEmpresa", v("FONE_EMPRESA") + QStringLiteral("  /  ") + v("FAX_EMPRESA"));
    define("txtCnpjEmpresa", paraguai
                                 ? v("CNPJ_EMPRESA")
                                 : v("CNPJ_EMPRESA") + QStringLiteral("   /   ") + v("IE_EMPRESA"));
    if (paraguai) {
        define("txtEnderecoEntrega",
               tr("Dirección de Entrega: %1 - Barrio: %2 - %3")
                   .arg(v("ENDERECO_ENTREGA"), v("BAIRRO_ENTREGA"), v("CIDADE_ENTREGA")));
        define("txtCnpjEntrega", tr("RUC: %1").arg(v("CNPJ_ENTREGA")));
    } else {
        // All values go into a single arg call, which replaces the markers in one pass; with
        // chained calls, a "%2" inside an address would be taken for a marker.
        define("txtEnderecoEntrega", tr("Endereço de Entrega: %1 - Bairro: %2 - %3 CEP: %4")
                                         .arg(v("ENDERECO_ENTREGA"), v("BAIRRO_ENTREGA"),
                                              v("CIDADE_ENTREGA"), v("CEP_ENTREGA")));
        define("txtCnpjEntrega", tr("CNPJ: %1 IE: %2").arg(v("CNPJ_ENTREGA"), v("IE_ENTREGA")));
    }
}

} // namespace compras::purchasing
