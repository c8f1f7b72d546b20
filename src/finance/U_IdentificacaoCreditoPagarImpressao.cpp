// The printed list of the credits: the list as it stands, by supplier and currency, with the
// totals of each currency.

#include "U_IdentificacaoCreditoPagar.h"
#include "data/format.h"
#include "data/query.h"
#include "framework/report/report.h"
#include "framework/report/standardpage.h"
#include "module/routines.h"

namespace compras::finance {

using namespace compras::report;

namespace {

// The part after the semicolon formats negative amounts, so -1234.5 keeps its minus sign, with the
// thousands grouped and two decimals as for a positive value.
const QString kDinheiro = QStringLiteral("#,0.00;-#,0.00");

QFont negrito(QFont f, bool b = true) {
    f.setBold(b);
    return f;
}

// The columns of a credit's line: title, field, left and width.
struct Coluna {
    // Left and width are in the same units as the band positions below. VALOR starts at 360 and is
    // 100 wide, so it ends at 460, leaving a gap of 4 before VALOR_PENDENTE.
    const char* campo;
    double esquerda, largura;
    bool dinheiro;
};
// B_PrintClick depends on this order: it pairs each entry with a title by index, and takes entries
// 3 and 4 as the positions of the subtotals and of the currency totals. Moving or inserting a
// column means changing those places too.
const Coluna kColunas[] = {
    {"DATA", 0, 78, false},
    {"DOCUMENTO", 82, 80, false},
    {"DATA_USUARIO_IDENTIFICACAO", 166, 190, false},
    {"VALOR", 360, 100, true},
    {"VALOR_PENDENTE", 464, 100, true},
    {"SITUACAO", 576, 110, false},
};

} // namespace

// Joins the captions of the ticked boxes: both give "Situação: Pendente, Identificado", none gives
// the label alone.
QString TF_IdentificacaoCreditoPagar::situacaoImpressa() const {
    QStringList s;
    if (CheckBox1->isChecked())
        s << tr("Pendente");
    if (CheckBox2->isChecked())
        s << tr("Identificado");
    return tr("Situação: ") + s.join(QStringLiteral(", "));
}

// The base class's handler runs first; a list that is not open then ends the printing before
// anything is built.
void TF_IdentificacaoCreditoPagar::B_PrintClick() {
    TF_EntryGrid2::B_PrintClick();
    if (!Q_Maintable->active())
        return;

    // The totals by currency of the list as it stands (its statement already holds the user's
    // criterion), with its parameters.
    data::Query resumo(nullptr, QStringLiteral("Q_Resumo"));
    // The list's statement becomes the derived table v. The result is read by position further
    // down (0 currency, 1 value, 2 pending value), so the order of the selected columns matters.
    resumo.setSql({QStringLiteral("select v.cifra_indice, sum(v.valor) valor, "
                                  "sum(v.valor_pendente) valor_pendente FROM ("),
                   Q_Maintable->sqlText(), QStringLiteral(") v"),
                   QStringLiteral(" GROUP BY v.cifra_indice"),
                   QStringLiteral(" ORDER BY v.cifra_indice")});
    // The wrapping text adds no parameters, so those of the summary stand in the same order as the
    // list's and can be copied by index. The loop stops at the shorter of the two sets.
    const data::Params& origem = Q_Maintable->params();
    for (int i = 0; i < resumo.params().count() && i < origem.count(); ++i) {
        resumo.params()[i].setDataTypeOnly(origem[i].dataType());
        resumo.params()[i].setValue(origem[i].value());
    }
    // Opened before the report is built, because the number of currencies sets the height of the
    // summary band.
    resumo.open();

    report::Report r(nullptr, QStringLiteral("ppRelatorio"));
    r.title = tr("Identificação Crédito Fornecedor");
    r.dataSet = Q_Maintable;
    StandardPage pagina = buildStandardPage(r, ppPageNames());
    pagina.title->text = tr("Identificação Crédito Fornecedor");
    pagina.product->text = tr("Korva - Sistemas Corporativos - RB");
    pagina.issuedLabel->text = tr("Emissão:");
    pagina.issuedAt->what = SysDataKind::Date;
    pagina.pageLabel->text = tr("Pag.:");
    Image* logo = pagina.logo;
    // The pointer is captured by value, so the callback does not depend on the local variable; the
    // image belongs to the page built on r, which is printed before this method returns.
    r.beforePrint = [logo](report::Report&) { loadLogoOnce(logo); };

    Band* filtro = r.band(BandType::ColumnHeader);
    filtro->height = 36;
    filtro->addLabel(QStringLiteral("ppPeriodo"),
                     tr("Período: ") + data::formatDate(AdrockDateTimeEdit1->date()) + tr(" a ") +
                         data::formatDate(AdrockDateTimeEdit2->date()),
                     {0, 2, 400, 15});
    filtro->addLabel(QStringLiteral("ppSituacao"), situacaoImpressa(), {0, 18, 400, 15});

    // By supplier, and within it by currency.
    Group* porFornecedor =
        r.addGroup(QStringLiteral("ppGrupoFornecedor"), {QStringLiteral("CODIGO_FORNECEDOR")});
    Band* cabecalho = porFornecedor->header;
    cabecalho->height = 40;
    cabecalho->addLabel(QStringLiteral("ppFornecedor"), tr("Fornecedor:"), {0, 4, 90, 16})->font =
        negrito(QFont());
    cabecalho
        ->addDBText(QStringLiteral("ppCodigoFornecedor"), Q_Maintable,
                    QStringLiteral("CODIGO_FORNECEDOR"), {92, 4, 60, 16})
        ->font = negrito(QFont());
    cabecalho
        ->addDBText(QStringLiteral("ppRazaoSocial"), Q_Maintable,
                    QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), {156, 4, 540, 16})
        ->font = negrito(QFont());
    const QString titulos[] = {tr("Data"),  tr("Documento"), tr("Identificação"),
                               tr("Valor"), tr("Pendente"),  tr("Situação")};
    Band* detalhe = r.band(BandType::Detail);
    detalhe->height = 16;
    // The column title goes into the supplier header and the value into the detail band, both from
    // the same entry, so they stay aligned. The title sits at 22, under the supplier's line,
    // inside the header's height of 40.
    for (size_t i = 0; i < std::size(kColunas); ++i) {
        const Coluna& c = kColunas[i];
        const Qt::Alignment alinhamento =
            (c.dinheiro ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        Label* t = cabecalho->addLabel(QStringLiteral("ppTitulo") + QLatin1String(c.campo),
                                       titulos[i], {c.esquerda, 22, c.largura, 16});
        t->font = negrito(QFont());
        t->alignment = alinhamento;
        DBText* d = detalhe->addDBText(QStringLiteral("pp") + QLatin1String(c.campo), Q_Maintable,
                                       QLatin1String(c.campo), {c.esquerda, 0, c.largura, 16});
        d->alignment = alinhamento;
        if (c.dinheiro)
            d->displayFormat = kDinheiro;
    }
    porFornecedor->footer->height = 6;

    Group* porMoeda = r.addGroup(QStringLiteral("ppGrupoMoeda"), {QStringLiteral("CODIGO_INDICE")});
    // The currency group shows only its footer, so a height of 0 keeps its header from taking
    // space between the supplier and the lines.
    porMoeda->header->height = 0;
    Band* subtotal = porMoeda->footer;
    subtotal->height = 20;
    // From 360 with a width of 204, the line ends at 564, the right edge of VALOR_PENDENTE, and so
    // spans exactly the two money columns.
    subtotal->addShape(QStringLiteral("ppLinhaSubtotal"), ShapeKind::HorizontalLine,
                       {360, 1, 204, 2});
    subtotal->addLabel(QStringLiteral("ppTotalMoeda"), tr("Total"), {166, 3, 120, 16})->font =
        negrito(QFont());
    subtotal
        ->addDBText(QStringLiteral("ppCifraMoeda"), Q_Maintable, QStringLiteral("CIFRA_INDICE"),
                    {290, 3, 60, 16})
        ->font = negrito(QFont());
    for (const char* campo : {"VALOR", "VALOR_PENDENTE"}) {
        // QLatin1String compares the text; a plain == between two const char* would compare
        // addresses.
        const Coluna& c = campo == QLatin1String("VALOR") ? kColunas[3] : kColunas[4];
        Calc* soma =
            subtotal->addCalc(QStringLiteral("ppSoma") + QLatin1String(campo), Q_Maintable,
                              QLatin1String(campo), Aggregate::Sum, {c.esquerda, 3, c.largura, 16});
        // The sum restarts with each currency group, so amounts in different currencies are never
        // added together: lines of 100 and 50 in one currency give 150, and the next currency
        // starts again from 0.
        soma->resetGroup = porMoeda;
        soma->displayFormat = kDinheiro;
        soma->alignment = Qt::AlignRight | Qt::AlignVCenter;
        soma->font = negrito(QFont());
    }

    // One line per currency.
    Band* resumoBanda = r.band(BandType::Summary);
    // Room for at least one line, since the "Total" label is there even without currencies: 0 or 1
    // currency gives 42, 3 give 74.
    resumoBanda->height = 26 + 16 * std::max(1, resumo.recordCount());
    resumoBanda->addShape(QStringLiteral("ppLinhaResumo"), ShapeKind::HorizontalLine, {0, 2, 0, 2})
        ->parentWidth = true;
    resumoBanda->addLabel(QStringLiteral("ppTotalGeral"), tr("Total"), {0, 6, 120, 16})->font =
        negrito(QFont());
    for (int i = 0; i < resumo.recordCount(); ++i) {
        // The first currency shares the height of the "Total" label (6); the third is at 38 and
        // ends at 54, within the band's 74.
        const double y = 6 + 16 * i;
        const QString n = QString::number(i + 1);
        resumoBanda->addLabel(QStringLiteral("ppResumoCifra") + n, resumo.rowDisplayText(i, 0),
                              {290, y, 60, 16});
        // Columns 1 and 2 of the summary go under VALOR and VALOR_PENDENTE. They are written as
        // fixed labels because the report runs over the list's data set, not over the summary
        // query.
        for (int coluna : {1, 2}) {
            const Coluna& c = kColunas[coluna == 1 ? 3 : 4];
            Label* l = resumoBanda->addLabel(
                QLatin1String(coluna == 1 ? "ppResumoValor" : "ppResumoPendente") + n,
                data::formatFloat(kDinheiro, data::variantToDouble(resumo.rowValue(i, coluna))),
                {c.esquerda, y, c.largura, 16});
            l->alignment = Qt::AlignRight | Qt::AlignVCenter;
            l->font = negrito(QFont());
        }
    }
    r.print(this);
}

} // namespace compras::finance
