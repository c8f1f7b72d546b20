// The conference report of a supplier's observations: the change history of its lines, then the
// buyer's observation and the supplier's own remark, as the form shows them (edits not yet saved
// included).

#include "U_CotacaoCompraObservacao.h"
#include "data/query.h"
#include "framework/report/report.h"
#include "framework/report/standardpage.h"

namespace compras::purchasing {

using namespace compras::report;

namespace {

// The application's default font with only the weight changed, shared by the header labels.
QFont negrito() {
    QFont f;
    f.setBold(true);
    return f;
}

// One printed column: the field of Q_Log it reads, which also ends the names of its report
// elements, and its horizontal place, used by both title and value so that they line up.
struct Coluna {
    const char* campo;
    double esquerda, largura;
};
// Each column starts 2 units after the end of the one before: 0 + 150 = 150, so the next starts at
// 152. The last ends at 552 + 166 = 718, the width of the observations memo below. Widening one
// column means moving those to its right.
const Coluna kColunas[] = {
    {"NOME_MATERIAL", 0, 150}, {"DATA_ALTERACAO", 152, 90}, {"USUARIO", 244, 70},
    {"NOME_CAMPO", 316, 90},   {"VALOR_ANTERIOR", 408, 70}, {"VALOR_ATUAL", 480, 70},
    {"OBSERVACAO", 552, 166},
};

} // namespace

// Brings pending edits in before anything is read. The two differ in effect: the observation is
// only carried into the current row, whereas postaLog posts the note and thereby writes it to the
// database.
void TF_CotacaoCompraObservacao::B_PrintClick() {
    if (MainTable->state() == data::DataSetState::Edit)
        MainTable->updateRecord();
    postaLog();
    const QString fornecedor =
        MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString();

    Report r(nullptr, QStringLiteral("ppObservacao"));
    r.title = tr("Observações e Histórico do Processo ") + processo_;
    r.dataSet = Q_Log;
    StandardPage pagina = buildStandardPage(r, ppPageNames());
    pagina.title->text = r.title;
    pagina.product->text = tr("Korva - Sistemas Corporativos - RB");
    pagina.issuedLabel->text = tr("Emissão:");
    pagina.issuedAt->what = SysDataKind::Date;
    pagina.pageLabel->text = tr("Pag.:");
    // The pointer is copied out so that the callback holds the image itself and not a reference to
    // the local pagina.
    Image* logo = pagina.logo;
    r.beforePrint = [logo](Report&) { loadLogoOnce(logo); };

    Band* cabecalho = r.band(BandType::ColumnHeader);
    cabecalho->height = 60;
    cabecalho->addLabel(QStringLiteral("ppFornecedor"), tr("Fornecedor:"), {0, 2, 80, 16})->font =
        negrito();
    cabecalho->addLabel(QStringLiteral("ppNomeFornecedor"), fornecedor, {82, 2, 600, 16})->font =
        negrito();
    cabecalho
        ->addLabel(QStringLiteral("ppHistorico"), tr("Histórico Alterações Materiais"),
                   {0, 22, 400, 16})
        ->font = negrito();
    // Read with the index of kColunas, so both arrays need the same length and order; a column
    // added there needs its title here.
    const QString titulos[] = {tr("Material"),   tr("Data"),           tr("Usuário"),
                               tr("Campo"),      tr("Valor Anterior"), tr("Valor Novo"),
                               tr("Observações")};
    Band* detalhe = r.band(BandType::Detail);
    detalhe->height = 16;
    for (size_t i = 0; i < std::size(kColunas); ++i) {
        const Coluna& c = kColunas[i];
        cabecalho
            ->addLabel(QStringLiteral("ppTitulo") + QLatin1String(c.campo), titulos[i],
                       {c.esquerda, 42, c.largura, 16})
            ->font = negrito();
        DBText* d = detalhe->addDBText(QStringLiteral("pp") + QLatin1String(c.campo), Q_Log,
                                       QLatin1String(c.campo), {c.esquerda, 0, c.largura, 16});
        // The report element has its own format, repeated here to match the grid's.
        if (QLatin1String(c.campo) == QLatin1String("DATA_ALTERACAO"))
            d->displayFormat = QStringLiteral("dd/MM/yyyy hh:mm");
    }

    // The two observations follow the history in one memo: the band grows with one stretching
    // element only, so a long observation never runs over the next section.
    Band* resumo = r.band(BandType::Summary);
    resumo->height = 40;
    // Each heading is followed by its text on the next line, with an empty line between the two
    // parts. Both headings are printed even when an observation is empty.
    const QString texto =
        tr("Observações Proposta") + QLatin1Char('\n') +
        MainTable->fieldByName(QStringLiteral("OBSERVACAO"))->asString() + QStringLiteral("\n\n") +
        tr("Observações Fornecedor") + QLatin1Char('\n') +
        MainTable->fieldByName(QStringLiteral("OBSERVACAO_FORNECEDOR"))->asString();
    resumo->addMemo(QStringLiteral("ppObservacoes"), {0, 12, 718, 16})->text = texto;

    // The report runs over the same Q_Log that feeds the grid and moves its current row. The
    // bookmark brings the user back to the line selected before printing, if it is still valid.
    const data::Bookmark marca = Q_Log->bookmark();
    r.deviceType = Device::Screen;
    r.print(this);
    if (Q_Log->bookmarkValid(marca))
        Q_Log->gotoBookmark(marca);
}

} // namespace compras::purchasing
