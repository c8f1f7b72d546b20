#pragma once
// Rules of the request screens that need no window and no dataset: the colour of a request in the
// list, the request numbers collected for closing, the size of an attachment, and the texts of the
// consumption history. Values in, values out.

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace compras::requests {

// --- the list -----------------------------------------------------------------------------------

// What the list's colour depends on, as the row holds it.
struct EstadoSolicitacao {
    QString aprovado; // 'P', 'S', 'N' or empty
    bool temDataAprovacao = false;
    double numeroProcesso = 0; // 0 without a process
    double ordemCompra = 0;    // the order that bought it, 0 when none
    bool baixada = false;      // DATA_BAIXA set
};

enum class CorSolicitacao { Padrao, Cinza, Vermelho, Verde, Roxo, Azul, Preto };

// The first rule that applies: closed (only while the closing feature is on), not approved,
// approved and free, awaiting approval, the default for a free request, in purchase, bought.
CorSolicitacao CorDaSolicitacao(const EstadoSolicitacao& s, bool baixaLigada);
// The text colour of each (invalid for the default drawing).
QColor CorDoTexto(CorSolicitacao cor);

// Ctrl+A on a row: the list becomes the number, or gets a comma and the number.
QString AcrescentaNumero(const QString& lista, const QString& numero);

// The request numbers of the closing box: whole positive numbers separated by commas (blanks
// around them and empty entries are ignored, a number given twice counts once, in the order
// given); every other entry is reported as it was typed.
struct NumerosSolicitacao {
    QList<qlonglong> numeros;
    QStringList invalidos;
};
NumerosSolicitacao LeNumerosSolicitacao(const QString& texto);
// The numbers as the database's array literal ("{1,2,3}"), bound as one parameter.
QString ListaParaArray(const QList<qlonglong>& numeros);

// --- attachments --------------------------------------------------------------------------------

// No file above this goes into the database: read whole into memory and sent with the request,
// a larger one is a mistake rather than a document.
inline constexpr qint64 kTamanhoMaximoAnexo = 50LL * 1024 * 1024;

enum class TamanhoAnexo { Aceito, AcimaDoLimiteNotificacao, Excessivo };

// A file for the suppliers larger than the notification's limit per file (megabytes) would be
// left out of the mail that sends the orders; a file above kTamanhoMaximoAnexo is refused.
TamanhoAnexo AvaliaTamanhoAnexo(qint64 bytes, double limiteNotificacaoMb, bool enviarFornecedor);
// Megabytes written as the user reads them ("5" / "2,5").
QString TextoMegabytes(double megabytes);

// --- consumption history ----------------------------------------------------------------------

// "JAN/2025": the month's abbreviation in the module's language and the year.
QString MesAno(const QDate& mes);

struct ConsumoMes {
    QDate mes;
    double quantidade = 0;
};
struct Consumo {
    QString texto; // "MMM/YYYY: 1.234,00 - " for each month, newest first
    double media = 0;
};
// The six newest months of `meses` (any order); the average divides by the months there are
// (0 without any), so that a material bought for two months is not averaged over six.
Consumo TextoConsumo(QList<ConsumoMes> meses);

} // namespace compras::requests
