// The link service and the supplier's quotation page, on one loopback HTTP server.
//
//   GET  /api/link/<supplier row>  basic authentication; answers a new link's token in double
//                                  quotes (the module appends it to URL_PROCESSO_WEB)
//   GET  /cotacao/<token>          the supplier's page
//   POST /cotacao/<token>          saves typed prices and the remark, or closes the typing
#pragma once

#include "../common/pg.h"

#include <QByteArray>
#include <QHttpServer>
#include <QString>
#include <memory>

class QHttpServerRequest;
class QHttpServerResponse;

namespace korva::services {
class Settings;
}

namespace korva::portal {

struct PortalSettings {
    quint16 port = 0;
    QByteArray linkUser;
    QByteArray linkPassword;
    std::string linkDatabase; // conninfo of the link service's account (user=korva_link)
    std::string pageDatabase; // conninfo of the page's account (user=korva_web)

    static PortalSettings from(const services::Settings& s);
};

// Whether an Authorization header carries exactly this user and password (UTF-8), compared in
// constant time.
bool basicAuthMatches(const QByteArray& header, const QByteArray& user, const QByteArray& password);

class Portal {
public:
    explicit Portal(PortalSettings settings);
    ~Portal();
    // Listens on 127.0.0.1; answers the port (0 when it could not listen).
    quint16 listen();

private:
    QHttpServerResponse link(const QString& id, const QHttpServerRequest& request);
    QHttpServerResponse page(const QString& token, const QHttpServerRequest& request);
    QHttpServerResponse post(const QString& token, const QHttpServerRequest& request);
    QHttpServerResponse show(const QString& token, const QByteArray& csrf, const QString& message,
                             bool error, const QHash<QString, QString>& typed, int status);
    services::PgConnection& connected(services::PgConnection& c);

    PortalSettings settings_;
    QHttpServer server_;
    services::PgConnection linkDb_;
    services::PgConnection pageDb_;
};

} // namespace korva::portal
