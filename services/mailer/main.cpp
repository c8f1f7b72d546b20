// korva-mailer: sends the suite's notification queue over SMTP.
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
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s   (settings: the file named by KORVA_MAILER_CONF)\n",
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
        return m.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-mailer: %s\n", e.what());
        return 2;
    }
}
