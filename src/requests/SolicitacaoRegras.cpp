/*
 * Turns plain request data into what the request screens show: a colour, parsed numbers, an
 * attachment verdict and consumption texts. CorDaSolicitacao picks a category and CorDoTexto maps
 * it to a pen colour, while LeNumerosSolicitacao feeds ListaParaArray, which writes the accepted
 * numbers as one array literal. TextoConsumo builds its lines from MesAno and the shared number
 * formatter. The functions keep no state between calls, so they can be called in whatever order
 * suits the caller.
 */
#include "SolicitacaoRegras.h"

#include "data/format.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace compras::requests {

// The order of the tests decides the result. With 'S' and no process the row is green; once
// numeroProcesso is 7 that rule fails and ordemCompra 0 gives blue, 31 gives black.
CorSolicitacao CorDaSolicitacao(const EstadoSolicitacao& s, bool baixaLigada) {
    const bool semProcesso = s.numeroProcesso == 0;
    if (baixaLigada && s.baixada)
        return CorSolicitacao::Cinza;
    if (s.aprovado == QLatin1String("N"))
        return CorSolicitacao::Vermelho;
    if ((s.aprovado == QLatin1String("S") || s.temDataAprovacao) && semProcesso)
        return CorSolicitacao::Verde;
    if (s.aprovado == QLatin1String("P") && !s.temDataAprovacao)
        return CorSolicitacao::Roxo;
    if (semProcesso)
        return CorSolicitacao::Padrao;
    return s.ordemCompra <= 0 ? CorSolicitacao::Azul : CorSolicitacao::Preto;
}

QColor CorDoTexto(CorSolicitacao cor) {
    switch (cor) {
    case CorSolicitacao::Cinza:
        return QColor(0xC0, 0xC0, 0xC0); // silver
    case CorSolicitacao::Vermelho:
        return QColor(Qt::red);
    case CorSolicitacao::Verde:
        return QColor(0x00, 0x80, 0x00);
    case CorSolicitacao::Roxo:
        return QColor(0x80, 0x00, 0x80);
    case CorSolicitacao::Azul:
        return QColor(Qt::blue);
    case CorSolicitacao::Preto:
        return QColor(Qt::black);
    case CorSolicitacao::Padrao:
        break;
    }
    return QColor();
}

QString AcrescentaNumero(const QString& lista, const QString& numero) {
    return lista.isEmpty() ? numero : lista + QLatin1Char(',') + numero;
}

// The pattern is needed besides toLongLong, which would accept "+5"; ten digits also keep the
// value well inside qlonglong. "12, 7,,12,abc,0" gives numeros 12 and 7, invalidos "abc" and "0".
NumerosSolicitacao LeNumerosSolicitacao(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,10}$"));
    NumerosSolicitacao lidos;
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        const QString item = parte.trimmed();
        if (item.isEmpty())
            continue;
        const qlonglong n = item.toLongLong();
        if (!numero.match(item).hasMatch() || n <= 0) {
            lidos.invalidos << item;
            continue;
        }
        if (!lidos.numeros.contains(n))
            lidos.numeros << n;
    }
    return lidos;
}

QString ListaParaArray(const QList<qlonglong>& numeros) {
    QStringList partes;
    for (qlonglong n : numeros)
        partes << QString::number(n);
    return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Both limits are inclusive. With a limit of 2.5 the second one is 2,621,440 bytes, and a limit of
// 0 or less switches that test off.
TamanhoAnexo AvaliaTamanhoAnexo(qint64 bytes, double limiteNotificacaoMb, bool enviarFornecedor) {
    if (bytes > kTamanhoMaximoAnexo)
        return TamanhoAnexo::Excessivo;
    if (enviarFornecedor && limiteNotificacaoMb > 0 &&
        double(bytes) > limiteNotificacaoMb * 1024.0 * 1024.0)
        return TamanhoAnexo::AcimaDoLimiteNotificacao;
    return TamanhoAnexo::Aceito;
}

QString TextoMegabytes(double megabytes) {
    return data::formatFloat(QStringLiteral("0.##"), megabytes);
}

QString MesAno(const QDate& mes) {
    static const char* const nomes[] = {
        QT_TRANSLATE_NOOP("compras::requests::Meses", "JAN"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "FEV"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "MAR"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "ABR"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "MAI"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "JUN"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "JUL"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "AGO"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "SET"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "OUT"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "NOV"),
        QT_TRANSLATE_NOOP("compras::requests::Meses", "DEZ"),
    };
    // month() is 0 for an invalid date, which would index before the table.
    if (!mes.isValid())
        return QString();
    return QCoreApplication::translate("compras::requests::Meses", nomes[mes.month() - 1]) +
           QLatin1Char('/') + QString::number(mes.year());
}

// The list is taken by value, so sorting and cutting it leaves the caller's copy alone. March with
// 20 and January with 10 put March first and give an average of 15, not 30 / 6.
Consumo TextoConsumo(QList<ConsumoMes> meses) {
    std::sort(meses.begin(), meses.end(),
              [](const ConsumoMes& a, const ConsumoMes& b) { return a.mes > b.mes; });
    if (meses.size() > 6)
        meses = meses.mid(0, 6);
    Consumo c;
    double soma = 0;
    for (const ConsumoMes& m : meses) {
        c.texto += MesAno(m.mes) + QStringLiteral(": ") +
                   data::formatFloat(QStringLiteral("##,###,###,##0.00"), m.quantidade) +
                   QStringLiteral(" - ");
        soma += m.quantidade;
    }
    c.media = meses.isEmpty() ? 0 : soma / meses.size();
    return c;
}

} // namespace compras::requests
