#pragma once
// Text measured in report units (1/96 inch) whatever the screen, so a layout is the same on
// every machine and device.

#include <QFont>
#include <QStringList>

namespace compras::report {

// Room kept inside a text element on each side (columns of a listing touch each other).
inline constexpr double kTextPadding = 1.5;

double lineHeight(const QFont& font);
double textWidth(const QFont& font, const QString& text);
// The text as it fits on one line of that width: whole, or its beginning with an ellipsis.
QString fitText(const QFont& font, const QString& text, double width);
// The lines a text wraps into at that width (words kept whole where they fit; explicit line
// breaks kept; an empty text gives no lines).
QStringList wrapText(const QString& text, const QFont& font, double width);

} // namespace compras::report
