/*
 * Turns a quotation into the HTML page on which a supplier types prices, and converts decimals
 * between the Brazilian form on the page and the dotted form that is stored. renderPage writes the
 * heading, the message, one table row per line and the remarks; each input comes from field, which
 * prefers what was typed and otherwise takes the stored value through shownValue and
 * formatDecimal. parseDecimal goes the other way for typed text. Numbers stay text throughout, so
 * no digit is lost to floating point. Input names consist of a kind, an underscore and the line's
 * codigo, and the functions here rely on that pattern.
 */
#include "page.h"

#include <QRegularExpression>

namespace korva::portal {

// Both kinds of quotes are replaced as well, so the result fits inside an attribute value as well
// as between tags. The text must be escaped once: a second pass would turn "&lt;" into "&amp;lt;".
QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// "1.234,50" becomes "1234.50". Empty input and invalid input both return nothing, and *error is
// written in the second case alone, so it has to be empty before the call and looked at
// afterwards. A minus sign matches neither pattern and is invalid.
std::optional<QString> parseDecimal(const QString& typed, int maxDecimals, QString* error) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    // Groups 1 and 2 hold the whole part and the decimals when there is a comma; group 3 holds a
    // number without one. Dots are accepted as thousands separators in complete groups of three,
    // so "12.34,5" does not match.
    static const QRegularExpression brazilian(
        QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+|\\d+),(\\d+)$|^(\\d{1,3}(?:\\.\\d{3})+|\\d+)$"));
    static const QRegularExpression dotted(QStringLiteral("^(\\d+)\\.(\\d+)$"));
    QString whole;
    QString decimals;
    const auto b = brazilian.match(t);
    const auto d = dotted.match(t);
    // A single dot is read as a decimal point unless three digits follow it: "12.5" is 12.5, but
    // "1.234" could also mean 1234 and is turned down below. "1.234.567" has two dots, does not
    // match this pattern and is read as 1234567.
    if (d.hasMatch() && d.captured(2).size() != 3) {
        whole = d.captured(1);
        decimals = d.captured(2);
    } else if (d.hasMatch()) {
        *error = QStringLiteral("Valor ambíguo: \"%1\". Use a vírgula para os decimais (por "
                                "exemplo 1.234,00 ou 1,234).")
                     .arg(t);
        return std::nullopt;
    } else if (b.hasMatch()) {
        whole = b.captured(1).isEmpty() ? b.captured(3) : b.captured(1);
        decimals = b.captured(2);
        whole.remove(QLatin1Char('.'));
    } else {
        *error = QStringLiteral("Valor inválido: \"%1\".").arg(t);
        return std::nullopt;
    }
    // Any decimals count here, even zeros: "5,0" is refused where a whole number is wanted.
    if (maxDecimals == 0 && !decimals.isEmpty()) {
        *error = QStringLiteral("Informe um número inteiro: \"%1\".").arg(t);
        return std::nullopt;
    }
    if (decimals.size() > maxDecimals) {
        *error =
            QStringLiteral("Valor com mais de %1 casas decimais: \"%2\".").arg(maxDecimals).arg(t);
        return std::nullopt;
    }
    // The lookahead keeps the last digit, so "007" becomes "7" and "000" becomes "0". Done before
    // the length check, so that leading zeros do not count towards the 12 digits.
    whole.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    if (whole.size() > 12) {
        *error = QStringLiteral("Valor grande demais: \"%1\".").arg(t);
        return std::nullopt;
    }
    return decimals.isEmpty() ? whole : whole + QLatin1Char('.') + decimals;
}

// With 2 to 5 decimals "1234.5" becomes "1.234,50" and "0.123456" becomes "0,12346". Text that is
// not a plain number comes back trimmed but otherwise unchanged, an empty value included.
QString formatDecimal(const QString& stored, int minDecimals, int maxDecimals) {
    const QString s = stored.trimmed();
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d*))?$"));
    const auto m = number.match(s);
    if (!m.hasMatch()) {
        return s;
    }
    QString whole = m.captured(2);
    QString frac = m.captured(3);
    // Round the decimal text half up at maxDecimals, carrying into the whole part.
    if (frac.size() > maxDecimals) {
        // The first dropped digit is enough to round half up. The sign is kept apart, so negative
        // numbers round by their size: "-1.005" with two decimals gives "-1,01".
        const bool up = frac.at(maxDecimals) >= QLatin1Char('5');
        frac.truncate(maxDecimals);
        if (up) {
            // Whole part and decimals are joined so that a carry can cross the point. "9.996" with
            // two decimals leaves "999"; the nines become "000", a 1 goes in front, and "1000"
            // splits into "10" and "00".
            QString digits = whole + frac;
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            }
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            }
            // The decimals keep their length, so an extra digit from the carry ends up in the
            // whole part.
            whole = digits.left(digits.size() - frac.size());
            frac = digits.right(frac.size());
        }
    }
    // Zeros beyond minDecimals are dropped first, then missing ones are added: with at least two
    // decimals "1.50000" ends as "1,50" and "3" as "3,00".
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0'))) {
        frac.chop(1);
    }
    while (frac.size() < minDecimals) {
        frac += QLatin1Char('0');
    }
    whole.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A dot goes where the number of digits left is a multiple of three: "1234567" gets one
        // before the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += QLatin1Char('.');
        }
        grouped += whole.at(i);
    }
    // A value that rounds to zero loses its minus sign: "-0.001" with two decimals shows "0,00".
    const bool zero = !grouped.contains(QRegularExpression(QStringLiteral("[1-9]"))) &&
                      !frac.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (m.captured(1).isEmpty() || zero ? QString() : QStringLiteral("-")) + grouped +
           (frac.isEmpty() ? QString() : QLatin1Char(',') + frac);
}

// The names renderPage gives to one line's inputs; "123" as codigo gives "preco_123", "ipi_123"
// and so on. A new prefix has to be added here, in shownValue and in renderPage.
QStringList fieldNames(const Line& line) {
    QStringList out;
    for (const char* f : {"preco_", "ipi_", "icms_", "marca_", "prazo_"}) {
        out << QLatin1String(f) + line.codigo;
    }
    return out;
}

QString shownValue(const Line& line, const QString& field) {
    // Takes the part before the first underscore, so a codigo that contains underscores does no
    // harm.
    const QString kind = field.section(QLatin1Char('_'), 0, 0);
    if (kind == QLatin1String("preco")) {
        return formatDecimal(line.preco, 2, 5);
    }
    if (kind == QLatin1String("ipi")) {
        return formatDecimal(line.ipi, 2, 5);
    }
    if (kind == QLatin1String("icms")) {
        return formatDecimal(line.icms, 2, 5);
    }
    if (kind == QLatin1String("marca")) {
        return line.marca;
    }
    if (kind == QLatin1String("prazo")) {
        return formatDecimal(line.prazo, 0, 0);
    }
    return {};
}

namespace {

const char* const style = R"(
body{font-family:sans-serif;margin:1.5em;color:#222}
h1{font-size:1.3em}
table{border-collapse:collapse;margin:1em 0}
th,td{border:1px solid #bbb;padding:.3em .5em;text-align:left}
td.n{text-align:right}
td.u{white-space:nowrap}
input{width:7em}
input.marca{width:10em}
textarea{width:40em;height:5em}
.msg{padding:.5em;border:1px solid #6a6;background:#efe}
.erro{padding:.5em;border:1px solid #c66;background:#fee}
dl{display:grid;grid-template-columns:max-content auto;gap:.2em 1em}
dt{font-weight:bold}
)";

// Escapes the title itself, so callers pass it plain. The body element is left open for the caller
// to close. Both values go into one arg() call, which fills the markers in a single pass: a "%2"
// in the title stays text.
QString head(const QString& title) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width\">"
                          "<title>%1</title><style>%2</style></head><body>\n")
        .arg(escapeHtml(title), QLatin1String(style));
}

QString field(const Page& page, const Line& line, const QString& name, const QString& cssClass,
              int maxLength) {
    // A typed value wins even when it is empty, so a form shown again after an error keeps what
    // the user typed, including a field they cleared.
    const QString value =
        page.typed.contains(name) ? page.typed.value(name) : shownValue(line, name);
    // A closed quotation shows the value as plain text, leaving nothing to edit.
    if (!page.heading.aberta) {
        return escapeHtml(value);
    }
    return QStringLiteral(
               "<input name=\"%1\" id=\"%1\" value=\"%2\" class=\"%3\" maxlength=\"%4\"%5>")
        .arg(escapeHtml(name), escapeHtml(value), cssClass)
        .arg(maxLength)
        .arg(cssClass == QLatin1String("marca") ? QString()
                                                : QStringLiteral(" inputmode=\"decimal\""));
}

} // namespace

// Expects plain text in the page's fields and escapes it here. Whether the heading is open decides
// between a form with inputs and a page to read.
QByteArray renderPage(const Page& page) {
    const Heading& h = page.heading;
    QString html = head(QStringLiteral("Cotação %1 - %2").arg(h.processo, h.empresa));
    html +=
        QStringLiteral("<h1>Cotação de preços - Processo %1</h1>\n").arg(escapeHtml(h.processo));
    html +=
        QStringLiteral(
            "<dl><dt>Empresa</dt><dd>%1</dd><dt>Fornecedor</dt><dd id=\"fornecedor\">%2</dd>"
            "<dt>Descrição</dt><dd>%3</dd><dt>Abertura</dt><dd>%4</dd><dt>Moeda</dt><dd>%5</dd>")
            .arg(escapeHtml(h.empresa), escapeHtml(h.fornecedor), escapeHtml(h.descricao),
                 escapeHtml(h.dataAbertura), escapeHtml(h.moeda));
    if (!h.dataValidade.isEmpty()) {
        html += QStringLiteral("<dt>Validade</dt><dd>%1</dd>").arg(escapeHtml(h.dataValidade));
    }
    if (!h.emailComprador.isEmpty()) {
        html += QStringLiteral("<dt>Comprador</dt><dd>%1</dd>").arg(escapeHtml(h.emailComprador));
    }
    html += QLatin1String("</dl>\n");
    if (!page.message.isEmpty()) {
        html += QStringLiteral("<p id=\"mensagem\" class=\"%1\">%2</p>\n")
                    .arg(page.messageIsError ? QStringLiteral("erro") : QStringLiteral("msg"),
                         escapeHtml(page.message));
    }
    // The form opened in the else branch is closed after the remarks under the same condition; the
    // two must stay in step.
    if (!h.aberta) {
        html += QStringLiteral(
            "<p id=\"encerrada\">A digitação de preços desta cotação está encerrada.</p>\n");
    } else {
        // The action is the bare token, a relative address that the browser resolves against the
        // page's own. The csrf value returns with the post as a hidden field.
        html += QStringLiteral("<form method=\"post\" action=\"%1\">\n"
                               "<input type=\"hidden\" name=\"csrf\" value=\"%2\">\n")
                    .arg(escapeHtml(page.token), escapeHtml(page.csrf));
    }
    html += QStringLiteral(
        "<table id=\"itens\"><thead><tr><th>Código</th><th>Material</th><th>Unidade</th>"
        "<th>Quantidade</th><th>Preço unitário</th><th>IPI</th><th>ICMS (%)</th><th>Marca</th>"
        "<th>Prazo (dias)</th><th>Total</th></tr></thead><tbody>\n");
    for (const Line& l : page.lines) {
        // The tax type tells how the IPI is to be read: "V" as an amount, anything else as a
        // percentage.
        const QString ipiUnit = l.tipoImposto == QLatin1String("V") ? QStringLiteral(" (valor)")
                                                                    : QStringLiteral(" (%)");
        // No decimals are forced on a quantity: "10.0000" shows as "10" and "2.5000" as "2,5".
        html +=
            QStringLiteral(
                "<tr data-material=\"%1\"><td>%1</td><td>%2</td><td>%3</td><td class=\"n\">%4</td>")
                .arg(escapeHtml(l.codigo), escapeHtml(l.nome), escapeHtml(l.unidade),
                     escapeHtml(formatDecimal(l.quantidade, 0, 4)));
        // The total is the stored one, so it does not follow prices that were typed but not yet
        // saved.
        html +=
            QStringLiteral(
                "<td>%1</td><td class=\"u\">%2%3</td><td>%4</td><td>%5</td><td>%6</td><td "
                "class=\"n\">%7</td></tr>\n")
                .arg(
                    field(page, l, QLatin1String("preco_") + l.codigo, QStringLiteral("preco"), 20),
                    field(page, l, QLatin1String("ipi_") + l.codigo, QStringLiteral("ipi"), 20),
                    escapeHtml(ipiUnit),
                    field(page, l, QLatin1String("icms_") + l.codigo, QStringLiteral("icms"), 20),
                    field(page, l, QLatin1String("marca_") + l.codigo, QStringLiteral("marca"), 60),
                    field(page, l, QLatin1String("prazo_") + l.codigo, QStringLiteral("prazo"), 4),
                    escapeHtml(formatDecimal(l.total, 2, 2)));
    }
    html += QLatin1String("</tbody></table>\n");
    // The remarks follow the same rule as the inputs: typed text before the stored one.
    const QString observacao = page.typed.contains(QStringLiteral("observacao"))
                                   ? page.typed.value(QStringLiteral("observacao"))
                                   : h.observacao;
    if (h.aberta) {
        // Both buttons are named "acao", so the value posted, "salvar" or "encerrar", tells which
        // one was pressed.
        html +=
            QStringLiteral(
                "<p><label for=\"observacao\">Observação</label><br>"
                "<textarea name=\"observacao\" id=\"observacao\" "
                "maxlength=\"4000\">%1</textarea></p>\n"
                "<p><button type=\"submit\" name=\"acao\" value=\"salvar\" id=\"salvar\">Salvar "
                "preços</button> "
                "<button type=\"submit\" name=\"acao\" value=\"encerrar\" id=\"encerrar\">"
                "Encerrar digitação</button></p>\n"
                "<p>Use a vírgula para os decimais. Depois de encerrar a digitação os preços não "
                "podem mais ser alterados.</p>\n</form>\n")
                .arg(escapeHtml(observacao));
    } else if (!observacao.isEmpty()) {
        html += QStringLiteral("<p><b>Observação:</b> <span id=\"observacao\">%1</span></p>\n")
                    .arg(escapeHtml(observacao));
    }
    html += QLatin1String("</body></html>\n");
    // The bytes must be UTF-8, as the charset in the head says.
    return html.toUtf8();
}

// Built from fixed texts, so nothing from the request appears on the page.
QByteArray renderNotFound() {
    return (head(QStringLiteral("Link de cotação inválido")) +
            QStringLiteral(
                "<h1>Link de cotação inválido</h1><p>Confira o endereço recebido no convite.</p>"
                "</body></html>\n"))
        .toUtf8();
}

} // namespace korva::portal
