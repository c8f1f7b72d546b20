#pragma once
// Display formats of the suite: Delphi-style numeric masks (",0.00", "#,0.00;-#,0.00",
// "Total: ,0" ...) written in the Brazilian form (dot groups thousands, comma decimals), and the
// module's date form "dd/mm/yyyy".

#include <QString>
#include <QVariant>

namespace compras::data {

inline constexpr QChar kDecimalSeparator = QLatin1Char(',');
inline constexpr QChar kThousandSeparator = QLatin1Char('.');

// Formats a number with a mask: sections "positive;negative;zero", '0' and '#' digit
// placeholders, '.' the decimal point, ',' thousands grouping, quoted or other text literal.
// Halves round away from zero on the value's 15 significant digits, as a buyer would expect.
QString formatFloat(const QString& mask, double value);

// Whether the text a mask gives a number only grows with the number's magnitude and its sign:
// one section of digits with a fixed number of decimals and no text of its own (",0.00", "0").
// Digits being of one width, the widest text of a set of numbers is then that of its least or of
// its greatest, and the others need not be formatted to be measured.
bool maskGrowsWithMagnitude(const QString& mask);

// Plain number in the Brazilian form with as many decimals as needed (no grouping).
QString floatToStr(double value);

// Parses a number typed in the Brazilian form ("1.234,56", "1234,5"); a lone dot is a decimal
// point unless it groups thousands ("1.500").
double strToFloat(const QString& text, bool* ok = nullptr);

QString formatDate(const QDate& d);          // dd/mm/yyyy; empty for an invalid date
QString formatDateTime(const QDateTime& dt); // dd/mm/yyyy hh:nn:ss (date only at midnight)
QDate strToDate(const QString& text, bool* ok = nullptr); // dd/mm/yyyy (also d/m/yy)

// Display text of a value with an optional mask (numbers use the mask, dates their format).
QString displayText(const QVariant& v, const QString& mask = QString());

} // namespace compras::data
