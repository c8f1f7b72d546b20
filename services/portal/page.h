// The supplier's quotation page: values as the page shows and reads them, and its HTML.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace korva::portal {

// Text for HTML content and attribute values.
QString escapeHtml(const QString& text);

// A number typed in Brazilian form ("1.234,56"; "6,25"; "6.25" also accepted) as a numeric
// literal for the database ("1234.56"). Empty text: nothing (the value is kept). Refused (an
// error text in *error): signs, letters, more than maxDecimals decimals, "1.234" (thousands or
// decimals? the supplier must write "1.234,00" or "1,234").
std::optional<QString> parseDecimal(const QString& typed, int maxDecimals, QString* error);

// A stored number ("2296.40000") as the page shows it: Brazilian separators, at least
// minDecimals and at most maxDecimals decimals (rounded).
QString formatDecimal(const QString& stored, int minDecimals, int maxDecimals);

struct Heading {
    QString empresa;
    QString emailComprador;
    QString processo; // "2025/123"
    QString descricao;
    QString dataAbertura;
    QString fornecedor;
    QString moeda;
    QString prazoEntrega;
    QString dataValidade;
    QString observacao;
    bool aberta = false;
};

struct Line {
    QString codigo;
    QString nome;
    QString unidade;
    QString quantidade;
    QString preco;
    QString tipoImposto; // P percentage, V value
    QString ipi;
    QString icms;
    QString marca;
    QString prazo;
    QString total;
};

// The editable fields of a line, by name in the form ("preco_30106").
QStringList fieldNames(const Line& line);
// The value a field shows when nothing was typed.
QString shownValue(const Line& line, const QString& field);

struct Page {
    QString token;
    QString csrf;
    Heading heading;
    QList<Line> lines;
    QString message;
    bool messageIsError = false;
    QHash<QString, QString> typed; // values to show again after a refused save
};

QByteArray renderPage(const Page& page);
QByteArray renderNotFound();

} // namespace korva::portal
