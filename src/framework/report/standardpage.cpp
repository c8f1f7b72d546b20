#include "standardpage.h"

#include "measure.h"
#include "module/routines.h"

namespace compras::report {

namespace {

QFont sized(QFont f, double points, bool bold) {
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void buildHeader(Report& r, StandardPage& p, const StandardPageNames& n) {
    p.header = r.band(BandType::PageHeader);
    p.header->setObjectName(n.header);
    p.header->height = 62;
    p.logo = p.header->addImage(n.logo, QRectF(0, 0, 150, 54));
    p.logo->stretch = true;
    p.title = p.header->addLabel(n.title, QString(), QRectF(160, 14, 0, 26));
    p.title->parentWidth = true;
    p.title->font = sized(p.title->font, 14, true);
    p.title->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    p.headerRule = p.header->addShape(n.headerRule, ShapeKind::HorizontalLine, QRectF(0, 57, 0, 4));
    p.headerRule->parentWidth = true;
    p.headerRule->penWidth = 1.5;
}

// The date and page controls sit at the portrait page's right edge; a listing turned to
// landscape moves them along.
void buildFooter(Report& r, StandardPage& p, const StandardPageNames& n) {
    p.footer = r.band(BandType::PageFooter);
    p.footer->setObjectName(n.footer);
    p.footer->height = 22;
    p.footerRule = p.footer->addShape(n.footerRule, ShapeKind::HorizontalLine, QRectF(0, 0, 0, 4));
    p.footerRule->parentWidth = true;
    p.product = p.footer->addLabel(n.product, QString(), QRectF(0, 5, 260, 15));
    // The date and time end where they always did; they take the room their widest text needs
    // in the report's type (narrower room cut the seconds), and their label moves along.
    const double emissao = std::max(
        112.0, textWidth(QFont(), QStringLiteral("00/00/0000 00:00:00")) + 2 * kTextPadding + 2);
    p.issuedLabel =
        p.footer->addLabel(n.issuedLabel, QString(), QRectF(600 - emissao - 58, 5, 55, 15));
    p.issuedLabel->alignment = Qt::AlignRight | Qt::AlignVCenter;
    p.issuedAt = p.footer->addSysData(n.issuedAt, SysDataKind::DateTime,
                                      QRectF(600 - emissao, 5, emissao, 15));
    p.pageLabel = p.footer->addLabel(n.pageLabel, QString(), QRectF(604, 5, 52, 15));
    p.pageLabel->alignment = Qt::AlignRight | Qt::AlignVCenter;
    p.pageNumber =
        p.footer->addSysData(n.pageNumber, SysDataKind::PageNumber, QRectF(659, 5, 55, 15));
}

} // namespace

StandardPageNames ppPageNames() {
    return {QStringLiteral("ppHeaderBand1"), QStringLiteral("ppLogotipo"),
            QStringLiteral("ppTitulo"),      QStringLiteral("ppLinhaCabecalho"),
            QStringLiteral("ppFooterBand1"), QStringLiteral("ppLinhaRodape"),
            QStringLiteral("ppSistema"),     QStringLiteral("ppEmissao"),
            QStringLiteral("ppDataEmissao"), QStringLiteral("ppPagina"),
            QStringLiteral("ppNumeroPagina")};
}

StandardPage buildStandardPage(Report& r, const StandardPageNames& names) {
    StandardPage p;
    buildHeader(r, p, names);
    buildFooter(r, p, names);
    return p;
}

void loadLogoOnce(Image* image) {
    if (!image || !image->enabled || image->tag != 0)
        return;
    image->tag = 1;
    try {
        image->image = LogotipoEmpresa();
    } catch (...) {
        // A logo is decoration: without one the report still prints.
        image->image = QImage();
    }
}

} // namespace compras::report
