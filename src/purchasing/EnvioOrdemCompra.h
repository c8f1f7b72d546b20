#pragma once
// What the sending of purchase orders works out by itself: how a tax id reads under the suite's
// mask, which total label an order's currency takes, the delivery term as printed, the day the
// term counts from, which files fit a mail, the key an order's notification is filed under.
// Values in, values out.

#include <QDate>
#include <QString>

namespace compras::purchasing {

// The digits of `texto` laid into the mask ('9' takes a digit, any other character is copied);
// the digits alone when their count does not match the mask's.
QString aplicaMascara(const QString& mascara, const QString& texto);

// "Total USD:" for the currency "DOLAR", "Total GS:" for "GUARANI", "Total:" otherwise (the
// currency's name compared trimmed and in upper case).
QString rotuloTotalMoeda(const QString& moeda);

// How the delivery term counts: 'A' from the approval (when the order is approved), 'V' from the
// sending (today), anything else from the issue date.
QDate dataBasePrazoEntrega(const QString& metodo, bool aprovada, const QDate& aprovacao,
                           const QDate& hoje, const QDate& emissao);
// "<days> Dia(s) (<delivery date>)".
QString textoPrazoEntrega(int dias, const QDate& base);

// A file fits a mail when it is at most the limit in megabytes (1 Mb = 1 048 576 bytes): a file
// of exactly the limit goes, one byte more does not.
bool cabeNoEmail(qint64 bytes, double limiteMb);

// The key of an order's notification: the order's year followed by its number (2026 and 15 give
// 202615).
double chaveOrdemCompra(int ano, qint64 numero);

} // namespace compras::purchasing
