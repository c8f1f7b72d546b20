/*
 * Measures text in a given font and shortens or wraps it to a width. Each function works against
 * the one image from unitDevice, so results of separate calls can be compared and added up. The
 * column widths of a listing and the shortening of text at painting both rest on these numbers.
 */
#include "measure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace compras::report {

namespace {

// A paint device of exactly 96 dpi: fonts given in points measure the same everywhere.
const QPaintDevice* unitDevice() {
    // Built at the first call and kept, so the returned pointer stays valid.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        // QImage takes whole dots per metre: 3779.5 becomes 3780, which still reads as 96 dpi.
        const int dotsPerMeter = qRound(96.0 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return &device;
}

} // namespace

double lineHeight(const QFont& font) {
    return QFontMetricsF(font, unitDevice()).lineSpacing();
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font, unitDevice()).horizontalAdvance(text);
}

QString fitText(const QFont& font, const QString& text, double width) {
    // A little slack: a text measured exactly as wide as its room is drawn whole.
    constexpr double kSlack = 0.5;
    if (textWidth(font, text) <= width + kSlack)
        return text;
    return QFontMetricsF(font, unitDevice()).elidedText(text, Qt::ElideRight, width + kSlack);
}

QStringList wrapText(const QString& text, const QFont& font, double width) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QString normalized = text;
    // The pair goes first; otherwise its carriage return would become a second line break.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        if (para.isEmpty()) {
            // Blank lines count, also after a final break: "a\n" gives "a" and an empty line.
            lines << QString();
            continue;
        }
        QTextLayout layout(para, font, unitDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, width));
            QString piece = para.mid(line.textStart(), line.textLength());
            // The layout counts the spaces at a break as part of the line; left in, they would
            // shift right-aligned and centred lines.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace compras::report
