// korva-mailer: sends the suite's notification queue over SMTP.
//
//   korva-mailer          runs until SIGTERM/SIGINT, woken by the database
//   korva-mailer --once   sends what is due now and ends (status 0 when all of it was accepted)
//
// Settings: the file named by KORVA_MAILER_CONF (KEY=VALUE, mode 0600, see services/README.md);
// the database connection: libpq's environment, service and password files, plus DATABASE.
#include "../common/settings.h"
#include "mailer.h"

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    using namespace korva;
    const bool once = argc == 2 && std::strcmp(argv[1], "--once") == 0;
    if (argc > 2 || (argc == 2 && !once)) {
        std::fprintf(stderr,
                     "usage: %s [--once]   (settings: the file named by KORVA_MAILER_CONF)\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto settings = services::Settings::fromEnvironment("KORVA_MAILER_CONF");
        mailer::Mailer m(mailer::MailerSettings::from(settings),
                         mailer::SmtpSettings::from(settings));
        struct sigaction sa {};
        sa.sa_handler = [](int) { mailer::Mailer::stop(); };
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
        std::signal(SIGPIPE, SIG_IGN);
        return once ? m.runOnce() : m.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-mailer: %s\n", e.what());
        return 2;
    }
}
