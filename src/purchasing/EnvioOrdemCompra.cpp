/*
 * Small pure rules behind a purchase order's printed text, mailing and notification key. Each
 * function depends on its arguments alone, today's date included; the date chosen by
 * dataBasePrazoEntrega is the kind of base textoPrazoEntrega adds the days to.
 */
#include "EnvioOrdemCompra.h"

#include "data/format.h"

#include <QCoreApplication>

namespace compras::purchasing {

QString aplicaMascara(const QString& mascara, const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    // Equal counts also keep `digitos[i++]` below within range. "12-34 56" under "999.999" gives
    // "123.456"; with one digit fewer the bare digits "12345" come back.
    if (digitos.size() != mascara.count(QLatin1Char('9')))
        return digitos;
    QString saida;
    int i = 0;
    for (QChar m : mascara)
        saida += m == QLatin1Char('9') ? digitos[i++] : m;
    return saida;
}

QString rotuloTotalMoeda(const QString& moeda) {
    const QString m = moeda.trimmed().toUpper();
    if (m == QLatin1String("DOLAR"))
        return QCoreApplication::translate("compras::purchasing::RelatorioOrdemCompra",
                                           "Total USD:");
    if (m == QLatin1String("GUARANI"))
        return QCoreApplication::translate("compras::purchasing::RelatorioOrdemCompra",
                                           "Total GS:");
    return QCoreApplication::translate("compras::purchasing::RelatorioOrdemCompra", "Total:");
}

QDate dataBasePrazoEntrega(const QString& metodo, bool aprovada, const QDate& aprovacao,
                           const QDate& hoje, const QDate& emissao) {
    // An order marked approved but without a valid approval date falls through to the issue date.
    // The method is compared exactly, neither trimmed nor put in upper case.
    if (metodo == QLatin1String("A") && aprovada && aprovacao.isValid())
        return aprovacao;
    if (metodo == QLatin1String("V"))
        return hoje;
    return emissao;
}

QString textoPrazoEntrega(int dias, const QDate& base) {
    return QCoreApplication::translate("compras::purchasing::RelatorioOrdemCompra",
                                       "%1 Dia(s) (%2)")
        .arg(dias)
        .arg(data::formatDate(base.addDays(dias)));
}

bool cabeNoEmail(qint64 bytes, double limiteMb) {
    // The limit may be fractional: 2.5 allows 2 621 440 bytes.
    return double(bytes) <= limiteMb * 1048576.0;
}

double chaveOrdemCompra(int ano, qint64 numero) {
    // The digits are joined without padding, so the number's length sets the key's size. A double
    // holds every integer of up to 15 digits exactly, which leaves 11 for the number after a
    // four-digit year.
    return (QString::number(ano) + QString::number(numero)).toDouble();
}

} // namespace compras::purchasing
