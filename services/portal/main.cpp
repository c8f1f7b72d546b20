// korva-portal: the link service and the suppliers' quotation page, on loopback.
//
// Settings: the file named by KORVA_PORTAL_CONF (KEY=VALUE, mode 0600, see services/README.md);
// the database connections: libpq's environment, service and password files, plus
// LINK_DATABASE and PAGE_DATABASE.
#include "../common/settings.h"
#include "portal.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s   (settings: the file named by KORVA_PORTAL_CONF)\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto settings = korva::services::Settings::fromEnvironment("KORVA_PORTAL_CONF");
        korva::portal::Portal portal(korva::portal::PortalSettings::from(settings));
        const quint16 port = portal.listen();
        if (port == 0) {
            std::fprintf(stderr, "korva-portal: cannot listen on 127.0.0.1\n");
            return 2;
        }
        std::fprintf(stderr, "korva-portal: listening on 127.0.0.1:%u\n", port);
        return QCoreApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-portal: %s\n", e.what());
        return 2;
    }
}
