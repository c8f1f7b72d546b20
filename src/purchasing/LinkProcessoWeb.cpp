/*
 * Obtains an access token from a web service over HTTP, using a user name and password kept in a
 * local configuration file. The environment gives the file's path, the file is checked and parsed
 * into credentials, and these go out as a Basic authorization header on one GET request.
 * Configuration problems are thrown as Erro with a translated message, while a bad address, a
 * network failure or an unexpected answer gives an empty string, so callers must handle both. The
 * request blocks its caller in a local event loop until it finishes or times out.
 */
#include "LinkProcessoWeb.h"

#include "framework/FormBase.h"
#include "module/routines.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace compras::purchasing {

// In milliseconds, so 20 seconds. pedeTokenLink does not read it: the limit reaches that function
// as an argument.
int tempoLimiteLinkMs = 20000;

namespace {

// Texts are marked with their context for the translation files (there is no class here).
QString traduz(const char* texto) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source text.
    return QCoreApplication::translate("compras::purchasing::LinkProcessoWeb", texto);
}

// Compares ASCII ranges because QChar's own letter test would also accept accented letters.
bool caracterDeToken(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('_');
}

} // namespace

CredenciaisLink leCredenciaisLink(const QString& caminho) {
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st {};
    // lstat does not follow a symbolic link, so a link is refused by the regular-file test below
    // even when its target is a regular file.
    if (caminho.isEmpty() || lstat(nome.constData(), &st) != 0)
        throw Erro(traduz(QT_TRANSLATE_NOOP(
                              "compras::purchasing::LinkProcessoWeb",
                              "O arquivo de configuração do Processo WEB %1 não foi encontrado."))
                       .arg(caminho));
    if (!S_ISREG(st.st_mode) || st.st_uid != getuid())
        throw Erro(
            traduz(QT_TRANSLATE_NOOP(
                       "compras::purchasing::LinkProcessoWeb",
                       "O arquivo de configuração do Processo WEB %1 não é um arquivo do usuário."))
                .arg(caminho));
    // Any group or other permission bit is refused, not only reading: 0600 and 0400 pass, 0640 and
    // 0601 do not.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Erro(
            traduz(QT_TRANSLATE_NOOP(
                       "compras::purchasing::LinkProcessoWeb",
                       "O arquivo de configuração do Processo WEB %1 pode ser lido por outros "
                       "usuários."))
                .arg(caminho));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(traduz(QT_TRANSLATE_NOOP(
                              "compras::purchasing::LinkProcessoWeb",
                              "O arquivo de configuração do Processo WEB %1 não pode ser lido: %2"))
                       .arg(caminho, f.errorString()));
    CredenciaisLink c;
    bool usuario = false, senha = false;
    for (const QByteArray& bruta : f.readAll().split('\n')) {
        QString linha = QString::fromUtf8(bruta);
        // Only the carriage return is removed; trimming the whole line would lose spaces that end
        // a password.
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.trimmed().isEmpty() || linha.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // The first equals sign separates key from value, so LINK_PASSWORD=a=b gives "a=b". The
        // key is trimmed but the value is kept as written, and a repeated key takes its last
        // value.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;
        const QString chave = linha.left(igual).trimmed();
        if (chave == QLatin1String("LINK_USER")) {
            c.usuario = linha.mid(igual + 1);
            usuario = true;
        } else if (chave == QLatin1String("LINK_PASSWORD")) {
            c.senha = linha.mid(igual + 1);
            senha = true;
        }
    }
    // An empty password is accepted if its line is present; an empty user name is not.
    if (!usuario || !senha || c.usuario.isEmpty())
        throw Erro(
            traduz(QT_TRANSLATE_NOOP(
                       "compras::purchasing::LinkProcessoWeb",
                       "O arquivo de configuração do Processo WEB %1 não informa LINK_USER e "
                       "LINK_PASSWORD."))
                .arg(caminho));
    return c;
}

CredenciaisLink credenciaisDaInstalacao() {
    const QString caminho = qEnvironmentVariable("KORVA_LINK_CONF");
    if (caminho.isEmpty())
        throw Erro(traduz(
            QT_TRANSLATE_NOOP("compras::purchasing::LinkProcessoWeb",
                              "A variável de ambiente KORVA_LINK_CONF não indica o arquivo de "
                              "configuração do Processo WEB.")));
    return leCredenciaisLink(caminho);
}

QByteArray autorizacaoBasica(const CredenciaisLink& c) {
    // User "a" with password "b" becomes "a:b", sent as "Basic YTpi".
    return QByteArrayLiteral("Basic ") +
           (c.usuario + QLatin1Char(':') + c.senha).toUtf8().toBase64();
}

QString tokenDaResposta(int status, const QByteArray& corpo) {
    // The body must be one quoted text with at least one character inside: "abc-1" in quotes gives
    // abc-1, while a bare pair of quotes or a line break after the closing quote gives an empty
    // string.
    if (status != 200 || corpo.size() < 3 || !corpo.startsWith('"') || !corpo.endsWith('"'))
        return QString();
    // Latin-1 turns each byte into one character, so a byte outside ASCII survives to be refused
    // by the loop.
    const QString token = QString::fromLatin1(corpo.mid(1, corpo.size() - 2));
    for (QChar c : token)
        if (!caracterDeToken(c))
            return QString();
    return token;
}

QString pedeTokenLink(const QUrl& url, const CredenciaisLink& credenciais, int tempoLimiteMs) {
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return QString();
    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setRawHeader("Authorization", autorizacaoBasica(credenciais));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/html"));
    pedido.setRawHeader("Accept", "text/html, */*");
    // A redirection is not the service's answer: it is not followed (and the credentials do not
    // travel on to another address).
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);
    // This limit restarts whenever data moves; the timer below bounds the whole request.
    pedido.setTransferTimeout(tempoLimiteMs);
    framework::WaitCursor espera;
    QNetworkReply* resposta = rede.get(pedido);
    QEventLoop laco;
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    // A service that keeps sending a trickle is not waited for forever either.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, resposta, &QNetworkReply::abort);
    // With 20000 the total is 60 seconds. Aborting emits finished, which ends the loop as a normal
    // answer does.
    limite.start(3 * tempoLimiteMs);
    // The window repaints while the service answers; clicks and keys wait until it has.
    if (!resposta->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    // Without an HTTP answer the attribute is empty and the status becomes 0, which
    // tokenDaResposta refuses, as it does a redirection's 3xx.
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool falhou = resposta->error() != QNetworkReply::NoError;
    const QByteArray corpo = resposta->readAll();
    delete resposta;
    return falhou ? QString() : tokenDaResposta(status, corpo);
}

} // namespace compras::purchasing
