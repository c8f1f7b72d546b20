/*
 * Serves supplier quotation pages and hands out their links over HTTP, with PostgreSQL functions
 * holding the data. Requests enter through routes set up in the constructor, each wrapped so that
 * an exception becomes a 500 answer. Link requests use one database connection; viewing and saving
 * a page share the other. Both connections are reopened on demand when a handler needs them. A
 * save checks the form's origin and cookie, reads the stored lines, collects the differences and
 * writes them in one transaction, then redirects back to the page; a refused save shows the page
 * again with a message.
 */
#include "portal.h"

#include "../common/settings.h"
#include "page.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>

namespace korva::portal {

using services::PgError;
using services::PgParam;
using Status = QHttpServerResponse::StatusCode;

namespace {

// 262144 bytes. A body of exactly this size is still accepted; post refuses a larger one before
// parsing it.
constexpr qsizetype maxFormBytes = 256 * 1024;
const QByteArray csrfCookie = QByteArrayLiteral("korva_csrf");

void log(const QString& line) {
    std::fprintf(stderr, "korva-portal: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QHttpServerResponse html(const QByteArray& body, Status status = Status::Ok) {
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), body, status);
}

QHttpServerResponse plain(const QByteArray& body, Status status) {
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), body, status);
}

// Eight 32-bit words from the system generator give 32 bytes, which Base64 writes as 43 characters
// once the single padding sign is dropped. wellFormedToken expects that length and alphabet, so a
// change here needs one there. The URL alphabet also keeps the value free of characters that would
// need escaping in a cookie or form.
QByteArray randomToken() {
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool wellFormedToken(const QByteArray& t) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    return re.match(QString::fromLatin1(t)).hasMatch();
}

// Searches each Cookie header, splitting pairs at semicolons, and answers the first value found,
// or an empty array when the cookie is absent. Matching the name together with its equals sign
// keeps a longer name with the same beginning, such as korva_csrf2, from being taken for it.
QByteArray cookie(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers()) {
        if (key.compare("cookie", Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (QByteArray part : value.split(';')) {
            part = part.trimmed();
            if (part.startsWith(name + '=')) {
                return part.mid(name.size() + 1);
            }
        }
    }
    return {};
}

// Header names are compared without regard to case, as HTTP requires. The first match wins; a
// missing header gives an empty array, which callers cannot tell from an empty one.
QByteArray header(const QHttpServerRequest& request, const char* name) {
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

// The differences of all bytes are gathered with OR instead of stopping at the first one, so for
// equal lengths the running time does not show where the values part. Different lengths answer
// false at once.
bool sameTimeEquals(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

// A plus sign means a space in form encoding and must be replaced before percent decoding; in the
// other order a typed plus, sent as %2B, would turn into a space too.
QString decodeFormPart(QByteArray part) {
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

// Splits the body before decoding, so an encoded & or = inside a value stays part of it. When a
// name is repeated the first value counts: "a=1&a=2" gives 1. A name without an equals sign is
// kept with a null value, so contains still finds it.
QHash<QString, QString> parseForm(const QByteArray& body) {
    QHash<QString, QString> out;
    for (const QByteArray& part : body.split('&')) {
        if (part.isEmpty()) {
            continue;
        }
        const qsizetype eq = part.indexOf('=');
        const QString key = decodeFormPart(eq < 0 ? part : part.left(eq));
        if (!out.contains(key)) {
            out.insert(key, eq < 0 ? QString() : decodeFormPart(part.mid(eq + 1)));
        }
    }
    return out;
}

// A form post must come from this server's own page: a browser names the page's origin, which
// must be this host.
bool sameOrigin(const QHttpServerRequest& request) {
    const QByteArray origin = header(request, "origin");
    if (origin.isEmpty()) {
        return true; // not a browser's cross-site post; the cookie check still applies
    }
    const QUrl url(QString::fromLatin1(origin));
    // An opaque origin, sent as the word "null", parses to a URL without a host and is refused
    // here.
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    QString host = url.host();
    if (url.port() >= 0) {
        host += QLatin1Char(':') + QString::number(url.port());
    }
    return host.compare(QString::fromLatin1(header(request, "host")), Qt::CaseInsensitive) == 0;
}

// Columns are read by position, so the SELECT list and the assignments below must change together.
// Anything but exactly one row is raised as P0002, the same state page and post turn into the
// not-found page.
Heading readHeading(services::PgConnection& db, const std::string& token) {
    auto r = db.exec(
        "SELECT razao_social_empresa, e_mail_comprador, ano_processo || '/' || numero_processo, "
        "descricao,"
        "       to_char(data_abertura, 'DD/MM/YYYY'), razao_social_fornecedor, moeda, "
        "prazo_entrega,"
        "       to_char(data_validade, 'DD/MM/YYYY'), observacao_fornecedor, digitacao_aberta"
        "  FROM korva_portal.cotacao($1)",
        {token});
    if (r.rows() != 1) {
        throw PgError("P0002", "Link de cotação inválido.");
    }
    Heading h;
    h.empresa = qs(r.text(0, 0));
    h.emailComprador = qs(r.text(0, 1));
    h.processo = qs(r.text(0, 2));
    h.descricao = qs(r.text(0, 3));
    h.dataAbertura = qs(r.text(0, 4));
    h.fornecedor = qs(r.text(0, 5));
    h.moeda = qs(r.text(0, 6));
    h.prazoEntrega = qs(r.text(0, 7));
    h.dataValidade = qs(r.text(0, 8));
    h.observacao = qs(r.text(0, 9));
    // PostgreSQL writes a boolean as "t" or "f" in text form; any other text counts as closed.
    h.aberta = r.text(0, 10) == "t";
    return h;
}

// The braces fill Line in the order its fields are declared, so the SELECT list must follow that
// order: valor_imposto lands in ipi and percentual_icms in icms. No rows give an empty list, not
// an error.
QList<Line> readLines(services::PgConnection& db, const std::string& token) {
    auto r = db.exec("SELECT codigo_material, nome_material, unidade, quantidade_compra, "
                     "valor_unitario, tipo_imposto,"
                     "       valor_imposto, percentual_icms, marca, prazo_entrega, valor_total"
                     "  FROM korva_portal.itens($1)",
                     {token});
    QList<Line> out;
    for (int i = 0; i < r.rows(); ++i) {
        out.append(Line{qs(r.text(i, 0)), qs(r.text(i, 1)), qs(r.text(i, 2)), qs(r.text(i, 3)),
                        qs(r.text(i, 4)), qs(r.text(i, 5)), qs(r.text(i, 6)), qs(r.text(i, 7)),
                        qs(r.text(i, 8)), qs(r.text(i, 9)), qs(r.text(i, 10))});
    }
    return out;
}

// No exception may cross Qt's event loop: whatever a handler did not expect is logged and
// answered as an internal error.
template <typename Handler> QHttpServerResponse guarded(Handler&& handler) {
    try {
        return handler();
    } catch (const std::exception& e) {
        log(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        log(QStringLiteral("internal error"));
    }
    return plain(QByteArrayLiteral("Erro interno.\n"), Status::InternalServerError);
}

} // namespace

// The upper bound 65535 is the largest value a quint16 holds, so the cast loses nothing within the
// range. Port 0 asks the system for a free port, which is why listen answers the port in use.
PortalSettings PortalSettings::from(const services::Settings& s) {
    PortalSettings p;
    p.port = static_cast<quint16>(s.integer("LISTEN_PORT", 0, 0, 65535));
    p.linkUser = QByteArray::fromStdString(s.required("LINK_USER"));
    p.linkPassword = QByteArray::fromStdString(s.required("LINK_PASSWORD"));
    p.linkDatabase = s.text("LINK_DATABASE", "user=korva_link");
    p.pageDatabase = s.text("PAGE_DATABASE", "user=korva_web");
    return p;
}

// Compares the decoded text as a whole with user, colon and password, so a colon inside the
// password needs no special treatment. "Basic dTpw" decodes to "u:p" and matches user u with
// password p. The scheme name may be in any case, and Base64 with illegal characters is refused
// instead of being read without them.
bool basicAuthMatches(const QByteArray& header, const QByteArray& user,
                      const QByteArray& password) {
    const QByteArray h = header.trimmed();
    if (h.size() < 6 || h.left(6).compare("basic ", Qt::CaseInsensitive) != 0) {
        return false;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(h.mid(6).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return false;
    }
    return sameTimeEquals(*decoded, user + ':' + password);
}

// The connection strings are taken from settings_, not from the parameter, which has already been
// moved from. This relies on settings_ being declared before the connections in the class, since
// members are initialised in declaration order.
Portal::Portal(PortalSettings settings)
    : settings_(std::move(settings)), linkDb_(settings_.linkDatabase),
      pageDb_(settings_.pageDatabase) {
    server_.route(QStringLiteral("/api/link/<arg>"), QHttpServerRequest::Method::Get,
                  [this](const QString& id, const QHttpServerRequest& request) {
                      return guarded([&] { return link(id, request); });
                  });
    server_.route(QStringLiteral("/cotacao/<arg>"), QHttpServerRequest::Method::Get,
                  [this](const QString& token, const QHttpServerRequest& request) {
                      return guarded([&] { return page(token, request); });
                  });
    server_.route(QStringLiteral("/cotacao/<arg>"), QHttpServerRequest::Method::Post,
                  [this](const QString& token, const QHttpServerRequest& request) {
                      return guarded([&] { return post(token, request); });
                  });
    server_.afterRequest([](QHttpServerResponse&& response) {
        // Nothing here is cached or framed, the page runs no script, and the link in the
        // address bar never travels to another site as a referrer (a policy of "no-referrer"
        // would also make the browser send an opaque Origin with the page's own posts).
        response.setHeader("Cache-Control", "no-store");
        response.setHeader("X-Content-Type-Options", "nosniff");
        response.setHeader("X-Frame-Options", "DENY");
        response.setHeader("Referrer-Policy", "same-origin");
        // form-action, frame-ancestors and base-uri do not fall back to default-src, so each must
        // be named. Without the style-src exception, inline styles in the page would be blocked.
        response.setHeader("Content-Security-Policy",
                           "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                           "frame-ancestors 'none'; base-uri 'none'");
        return std::move(response);
    });
}

Portal::~Portal() = default;

quint16 Portal::listen() {
    return server_.listen(QHostAddress::LocalHost, settings_.port);
}

// Call this inside the handler's try block: a PgError from reconnecting is then answered like a
// failed query. Checking at each use lets a connection found not ok be reopened without restarting
// the service.
services::PgConnection& Portal::connected(services::PgConnection& c) {
    if (!c.ok()) {
        c.connect();
    }
    return c;
}

// Credentials are checked before the id, so a caller without them gets 401 whatever id was asked
// for. The id must be 1 to 12 digits before it reaches the numeric cast: "30106" passes, "12a" is
// answered with 404. Details of unexpected database errors go to the log, not into the answer.
QHttpServerResponse Portal::link(const QString& id, const QHttpServerRequest& request) {
    if (!basicAuthMatches(header(request, "authorization"), settings_.linkUser,
                          settings_.linkPassword)) {
        QHttpServerResponse r =
            plain(QByteArrayLiteral("Autenticação necessária.\n"), Status::Unauthorized);
        r.setHeader("WWW-Authenticate", "Basic realm=\"korva-portal\", charset=\"UTF-8\"");
        return r;
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(id).hasMatch()) {
        return plain(QByteArrayLiteral("Participante inválido.\n"), Status::NotFound);
    }
    try {
        auto r = connected(linkDb_).exec("SELECT korva_portal.gerar_link($1::numeric)", {utf8(id)});
        return plain('"' + QByteArray::fromStdString(r.text(0, 0)) + '"', Status::Ok);
    } catch (const PgError& e) {
        if (e.sqlstate() == "P0002") {
            return plain(QByteArray::fromStdString(e.primary) + '\n', Status::NotFound);
        }
        log(QStringLiteral("link %1: %2").arg(id, qs(e.what())));
        return plain(QByteArrayLiteral("Serviço indisponível.\n"), Status::ServiceUnavailable);
    }
}

// Reads heading and lines afresh, so the page reflects what is stored, with typed values supplied
// separately. The same csrf value goes into the form and the cookie, and post later compares the
// two. A PgError passes through to the caller, which must handle it.
QHttpServerResponse Portal::show(const QString& token, const QByteArray& csrf,
                                 const QString& message, bool error,
                                 const QHash<QString, QString>& typed, int status) {
    auto& db = connected(pageDb_);
    Page p;
    p.token = token;
    p.csrf = QString::fromLatin1(csrf);
    p.heading = readHeading(db, utf8(token));
    p.lines = readLines(db, utf8(token));
    p.message = message;
    p.messageIsError = error;
    p.typed = typed;
    QHttpServerResponse r = html(renderPage(p), static_cast<Status>(status));
    r.setHeader("Set-Cookie",
                csrfCookie + '=' + csrf + "; Path=/cotacao/; HttpOnly; SameSite=Strict");
    return r;
}

QHttpServerResponse Portal::page(const QString& token, const QHttpServerRequest& request) {
    QByteArray csrf = cookie(request, csrfCookie);
    // A usable cookie value is kept, because a new one on every view would make forms already open
    // in other tabs fail the check in post.
    if (!wellFormedToken(csrf)) {
        csrf = randomToken();
    }
    const QString msg = request.query().queryItemValue(QStringLiteral("msg"));
    QString message;
    // The query only selects one of these fixed texts; its own text is not shown.
    if (msg == QLatin1String("salvo")) {
        message = QStringLiteral("Preços gravados.");
    } else if (msg == QLatin1String("encerrado")) {
        message = QStringLiteral("Digitação encerrada. Obrigado!");
    }
    try {
        return show(token, csrf, message, false, {}, 200);
    } catch (const PgError& e) {
        if (e.sqlstate() == "P0002") {
            return html(renderNotFound(), Status::NotFound);
        }
        log(QStringLiteral("page: %1").arg(qs(e.what())));
        return plain(QByteArrayLiteral("Serviço indisponível. Tente novamente em instantes.\n"),
                     Status::ServiceUnavailable);
    }
}

QHttpServerResponse Portal::post(const QString& token, const QHttpServerRequest& request) {
    const QByteArray body = request.body();
    if (body.size() > maxFormBytes) {
        return plain(QByteArrayLiteral("Formulário grande demais.\n"), Status::PayloadTooLarge);
    }
    const QHash<QString, QString> form = parseForm(body);
    const QByteArray sentCsrf = form.value(QStringLiteral("csrf")).toLatin1();
    const QByteArray cookieCsrf = cookie(request, csrfCookie);
    // The cookie must be well formed as well as equal to the form's value: with neither sent, both
    // are empty and would compare as equal.
    if (!sameOrigin(request) || !wellFormedToken(cookieCsrf) ||
        !sameTimeEquals(sentCsrf, cookieCsrf)) {
        return plain(QByteArrayLiteral(
                         "Requisição recusada: recarregue a página da cotação e tente de novo.\n"),
                     Status::Forbidden);
    }
    const std::string t = utf8(token);
    try {
        auto& db = connected(pageDb_);
        const Heading heading = readHeading(db, t);
        // Checked before any field is looked at. The typed values are dropped here, so the page
        // shows the stored ones.
        if (!heading.aberta) {
            return show(
                token, cookieCsrf,
                QStringLiteral("A digitação de preços deste participante já foi encerrada."), true,
                {}, 409);
        }
        const QList<Line> lines = readLines(db, t);

        // What changed, as parameters of korva_portal.informar_preco; a field shown as it is
        // stored is left alone, so rounding for display never rewrites a price.
        std::vector<std::vector<PgParam>> changes;
        QString problem;
        for (const Line& l : lines) {
            // Position n holds parameter $n+1 of informar_preco: 0 token, 1 material, 2 price, 4
            // ICMS, 5 IPI, 6 brand, 7 delivery term. A position left at nullopt carries no new
            // value.
            std::vector<PgParam> params{t,
                                        utf8(l.codigo),
                                        std::nullopt,
                                        std::nullopt,
                                        std::nullopt,
                                        std::nullopt,
                                        std::nullopt,
                                        std::nullopt};
            bool changed = false;
            // Handles one numeric field of the line. A field that is missing or unchanged is
            // skipped, as is every field once a problem is set. parseDecimal then has three
            // outcomes: an error becomes the problem, empty text changes nothing, and a number is
            // stored. For material 30106, "1.234,56" in preco_30106 puts "1234.56" at position 2,
            // which is $3.
            const auto take = [&](const QString& name, size_t index, int decimals) {
                if (!form.contains(name) || form.value(name).trimmed() == shownValue(l, name) ||
                    !problem.isEmpty()) {
                    return;
                }
                QString error;
                const auto v = parseDecimal(form.value(name), decimals, &error);
                if (!error.isEmpty()) {
                    problem = QStringLiteral("%1 (material %2)").arg(error, l.codigo);
                } else if (v) {
                    params[index] = utf8(*v);
                    changed = true;
                }
            };
            take(QLatin1String("preco_") + l.codigo, 2, 5);
            take(QLatin1String("icms_") + l.codigo, 4, 5);
            take(QLatin1String("ipi_") + l.codigo, 5, 5);
            take(QLatin1String("prazo_") + l.codigo, 7, 0);
            const QString marcaField = QLatin1String("marca_") + l.codigo;
            const QString marca = form.value(marcaField).trimmed();
            // An emptied brand field is treated as no change, so the stored brand stays.
            if (form.contains(marcaField) && !marca.isEmpty() && marca != l.marca) {
                if (marca.size() > 60) {
                    problem = QStringLiteral("A marca do material %1 tem mais de 60 caracteres.")
                                  .arg(l.codigo);
                }
                params[6] = utf8(marca);
                changed = true;
            }
            if (changed) {
                changes.push_back(std::move(params));
            }
        }
        const QString observacao = form.value(QStringLiteral("observacao")).trimmed();
        if (observacao.size() > 4000) {
            problem = QStringLiteral("A observação tem mais de 4000 caracteres.");
        }
        // Nothing has been written so far, so one bad field holds back the whole form. Passing the
        // form back lets the supplier correct it without retyping the rest.
        if (!problem.isEmpty()) {
            return show(token, cookieCsrf, problem, true, form, 422);
        }

        const bool closing = form.value(QStringLiteral("acao")) == QLatin1String("encerrar");
        try {
            // Prices, remark and closing are committed together or not at all. Closing runs last,
            // so it acts on the values saved just before it.
            services::PgTransaction tx(db);
            for (const auto& params : changes) {
                db.exec(
                    "SELECT korva_portal.informar_preco($1, $2::numeric, $3::numeric, $4::numeric,"
                    " $5::numeric, $6::numeric, $7, $8::numeric)",
                    params);
            }
            // Unlike the brand, an emptied remark is saved as empty; only a form without the field
            // leaves it alone. Both sides are trimmed, so surrounding spaces alone do not count as
            // a change.
            if (form.contains(QStringLiteral("observacao")) &&
                observacao != heading.observacao.trimmed()) {
                db.exec("SELECT korva_portal.informar_observacao($1, $2)", {t, utf8(observacao)});
            }
            if (closing) {
                db.exec("SELECT korva_portal.encerrar_digitacao($1, NULL)", {t});
            }
            tx.commit();
        } catch (const PgError& e) {
            // P0001 is the state PL/pgSQL gives to a plain RAISE EXCEPTION, so its message is
            // shown to the supplier. Other states go on to the outer handler. By now tx has left
            // its scope, which matters because show queries the same connection and PostgreSQL
            // refuses queries in a failed transaction.
            if (e.sqlstate() != "P0001") {
                throw;
            }
            return show(token, cookieCsrf, qs(e.primary), true, form, 409);
        }
        // 303 makes the browser fetch the page with GET, so reloading does not send the form
        // again. The relative address replaces the last path segment, giving
        // /cotacao/<token>?msg=salvo, whose keyword page turns into the message.
        QHttpServerResponse r(Status::SeeOther);
        r.setHeader("Location", token.toUtf8() + (closing ? "?msg=encerrado" : "?msg=salvo"));
        return r;
    } catch (const PgError& e) {
        if (e.sqlstate() == "P0002") {
            return html(renderNotFound(), Status::NotFound);
        }
        log(QStringLiteral("post: %1").arg(qs(e.what())));
        return plain(QByteArrayLiteral("Não foi possível gravar. Tente novamente em instantes.\n"),
                     Status::ServiceUnavailable);
    }
}

} // namespace korva::portal
