#pragma once
// The link of a supplier on the web quotation portal: the company's link service is asked, with
// the installation's user and password, for a new token of the supplier's quotation row; the
// link is the portal's address followed by that token.
//
// The service's answer is taken only when it is HTTP 200 with a body of one quoted token of
// URL-safe characters; anything else (another status, a redirection, a time-out, a body of
// another shape) is a failure, so no error page or half answer can end up in a supplier's mail.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace compras::purchasing {

struct CredenciaisLink {
    QString usuario;
    QString senha;
};

// Reads LINK_USER and LINK_PASSWORD from a settings file (KEY=VALUE lines, '#' comments, the
// value as written). The file must be a regular file (not a link) of the user running the module
// that nobody else may read or write. Throws Erro saying what is wrong.
CredenciaisLink leCredenciaisLink(const QString& caminho);
// The same, from the file named by the environment variable KORVA_LINK_CONF.
CredenciaisLink credenciaisDaInstalacao();

// "Basic " and the base64 of "user:password" in UTF-8 (the form every server reads; Qt's own
// would send the password in Latin-1).
QByteArray autorizacaoBasica(const CredenciaisLink& c);

// The token of an answer of the service: the body without its quotes when the status is 200 and
// the body is a quoted, non-empty run of A-Z a-z 0-9 - _; empty otherwise.
QString tokenDaResposta(int status, const QByteArray& corpo);

// Asks the service at `url` (http or https only) and returns the token, empty on any failure.
// The window keeps painting while it waits, but takes no input; a transfer that stalls for
// `tempoLimiteMs` fails.
QString pedeTokenLink(const QUrl& url, const CredenciaisLink& credenciais, int tempoLimiteMs);

// How long a stalled transfer is waited for (tests shorten it).
extern int tempoLimiteLinkMs;

} // namespace compras::purchasing
