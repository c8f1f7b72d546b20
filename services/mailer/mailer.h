// The notification sender: delivers the queue over SMTP until it is told to stop.
#pragma once

#include "../common/pg.h"
#include "queue.h"
#include "smtp.h"

#include <memory>
#include <string>

namespace korva::services {
class Settings;
}

namespace korva::mailer {

struct MailerSettings {
    double settleSeconds = 5;
    double pollSeconds = 30;     // looks at the queue this often even without being woken
    double retryMinSeconds = 30; // first delay after a failure; doubles with each further one
    double retryMaxSeconds = 3600;
    size_t sliceBytes = 256 * 1024;
    std::string
        database; // libpq conninfo added to the environment's (e.g. "user=korva_notificador")
    std::string timeZone; // of the sending marks (DATA_ENVIO), as the screens show them

    static MailerSettings from(const services::Settings& s);
};

class Mailer {
public:
    Mailer(MailerSettings settings, SmtpSettings smtp);
    ~Mailer();

    // Runs until stop() (or SIGTERM/SIGINT, see main); answers the exit status.
    int run();
    // Sends every row that is due now, once, and returns: 0 when each of them was accepted, 1
    // when one was refused or the mail server could not be reached (the rows stay queued with
    // their reason, as in run()). For a test or a cron job that owns its own database.
    int runOnce();
    // Safe from a signal handler.
    static void stop();

private:
    enum class Step { Sent, Failed, Unavailable, Idle };
    Step deliverNext();
    void waitForWork(double seconds, bool wakeOnNotify);
    bool drainNotifications(); // answers whether a notification came
    void ensureConnected();
    double delayAfter(int failures) const;

    MailerSettings settings_;
    SmtpClient smtp_;
    services::PgConnection db_;
    std::unique_ptr<Queue> queue_;
    // The row taken in the same round trip that marked the previous one sent, with its
    // transaction open.
    std::optional<QueuedNotification> carried_;
    int unavailableInARow_ = 0;
    int databaseFailuresInARow_ = 0;
};

} // namespace korva::mailer
