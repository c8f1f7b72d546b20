/*
 * Takes due notifications from the database queue one at a time, mails them and records the
 * outcome in the transaction that claimed the row. The looping and the one-pass entry points share
 * deliverNext, whose Step tells them whether to go on, pause or end. After a success the next row
 * may arrive with its transaction already open and wait in carried_, so the following deliverNext
 * must come before other work on db_. Stopping goes through a process-wide flag and pipe, which
 * cut a wait short.
 */
#include "mailer.h"

#include "../common/settings.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace korva::mailer {

namespace {

// Self-pipe: a signal handler only writes a byte, the wait wakes on it.
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t stopping = 0;

void log(const std::string& line) {
    std::fprintf(stderr, "korva-mailer: %s\n", line.c_str());
    std::fflush(stderr);
}

std::string domainOf(const std::string& address) {
    const auto at = address.rfind('@');
    return at == std::string::npos ? std::string("localhost") : address.substr(at + 1);
}

} // namespace

MailerSettings MailerSettings::from(const services::Settings& s) {
    MailerSettings m;
    m.settleSeconds = s.seconds("SETTLE_SECONDS", m.settleSeconds, 0, 3600);
    m.pollSeconds = s.seconds("POLL_SECONDS", m.pollSeconds, 0.05, 86400);
    m.retryMinSeconds = s.seconds("RETRY_MIN_SECONDS", m.retryMinSeconds, 0.01, 86400);
    m.retryMaxSeconds =
        s.seconds("RETRY_MAX_SECONDS", m.retryMaxSeconds, m.retryMinSeconds, 7 * 86400);
    m.sliceBytes = static_cast<size_t>(
        s.integer("SLICE_BYTES", static_cast<long>(m.sliceBytes), 4096, 64 << 20));
    m.database = s.text("DATABASE");
    m.timeZone = s.text("TIMEZONE");
    return m;
}

Mailer::Mailer(MailerSettings settings, SmtpSettings smtp)
    : settings_(std::move(settings)), smtp_(std::move(smtp)), db_(settings_.database) {
    // The pipe is made once per process and shared by later instances. It is non-blocking at both
    // ends: a signal handler must not hang on a full pipe, and the wait empties it until read
    // finds nothing.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot create the wake-up pipe");
    }
}

Mailer::~Mailer() = default;

void Mailer::stop() {
    stopping = 1;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto n = ::write(wakePipe[1], &byte, 1);
    }
}

// With the defaults, failures 1, 2 and 3 give 30, 60 and 120 seconds; the eighth would give 3840
// and is held at 3600. Zero counts as one.
double Mailer::delayAfter(int failures) const {
    const double d = settings_.retryMinSeconds * std::pow(2.0, std::max(0, failures - 1));
    return std::min(d, settings_.retryMaxSeconds);
}

void Mailer::ensureConnected() {
    if (db_.ok() && queue_) {
        return;
    }
    // The queue works on db_, so it is dropped before reconnecting and built anew. The time zone
    // belongs to the database session, hence it is set again after each connect.
    queue_.reset();
    db_.connect();
    if (!settings_.timeZone.empty()) {
        db_.exec("SELECT set_config('TimeZone', $1, false)", {settings_.timeZone});
    }
    queue_ = std::make_unique<Queue>(db_, settings_.settleSeconds, settings_.sliceBytes);
    queue_->listen();
    log("connected to the database; mail server " + smtp_.describe());
}

int Mailer::run() {
    while (!stopping) {
        try {
            ensureConnected();
            databaseFailuresInARow_ = 0;
            const Step step = deliverNext();
            switch (step) {
            case Step::Sent:
                unavailableInARow_ = 0;
                break;
            case Step::Failed:
                break;
            case Step::Unavailable:
                // Nothing will pass until the server is back: pause, whatever wakes us.
                waitForWork(delayAfter(++unavailableInARow_), false);
                break;
            case Step::Idle: {
                const auto due = queue_->secondsUntilNextDue();
                // Waits 30 seconds by default, or less: a row due in 12 seconds cuts the wait to
                // 12, one already due to at most 1.
                double wait = settings_.pollSeconds;
                if (due) {
                    // A due row that could not be taken is being sent by another sender.
                    wait = std::min(wait, *due > 0 ? *due : std::min(1.0, settings_.pollSeconds));
                }
                waitForWork(wait, true);
                break;
            }
            }
        } catch (const services::PgError& e) {
            carried_.reset(); // its transaction went with the failure
            ++databaseFailuresInARow_;
            log(std::string("database: ") + e.what());
            if (!db_.ok()) {
                queue_.reset();
            }
            waitForWork(delayAfter(databaseFailuresInARow_), false);
        }
    }
    log("stopped");
    return 0;
}

int Mailer::runOnce() {
    ensureConnected();
    bool allSent = true;
    while (!stopping) {
        switch (deliverNext()) {
        case Step::Sent:
            break;
        case Step::Failed:
            allSent = false; // the row waits for its next attempt: the next one is taken
            break;
        case Step::Unavailable:
            return 1;
        case Step::Idle:
            return allSent ? 0 : 1;
        }
    }
    return 1;
}

Mailer::Step Mailer::deliverNext() {
    // adopt_lock: the guard takes over a transaction rather than starting one. It was left open
    // with carried_ by the previous call, or beginAndClaim opens it below.
    services::PgTransaction tx(db_, std::adopt_lock);
    std::optional<QueuedNotification> n;
    n.swap(carried_);
    if (!n) {
        n = queue_->beginAndClaim();
    }
    if (!n) {
        tx.commit();
        return Step::Idle;
    }

    std::string invalid;
    const auto from = parseMailbox(n->sender);
    const auto to = parseRecipients(n->recipients, &invalid);
    std::string refusal;
    if (!from) {
        refusal = "Remetente inválido: \"" + headerText(n->sender) + "\".";
    } else if (!to) {
        refusal = invalid.empty() ? std::string("Nenhum destinatário informado.")
                                  : "Destinatário inválido: \"" + invalid + "\".";
    }
    if (!refusal.empty()) {
        queue_->markFailed(n->id, refusal, delayAfter(n->attempts + 1));
        tx.commit();
        log("notification " + n->id + " not sent: " + refusal);
        return Step::Failed;
    }

    Mail mail;
    mail.from = *from;
    mail.to = *to;
    mail.subject = n->subject;
    mail.text = n->text;
    // Built from the row and the sender's domain with no clock or random part, so a repeated
    // attempt with the same row data carries the same Message-ID.
    mail.messageId = "notificacao." + n->id + "." + n->queuedEpoch + "@" + domainOf(from->address);
    mail.attachments.reserve(n->attachments.size());
    // The readers keep a reference to an element of n->attachments and fetch bytes through queue_
    // on demand, so they may run only while n lives; it outlasts the send call below.
    for (const auto& a : n->attachments) {
        mail.attachments.push_back(
            {a.fileName, a.size, [this, &a](int64_t offset, char* buffer, size_t size) {
                 return queue_->read(a, offset, buffer, size);
             }});
    }

    const SendResult result = smtp_.send(mail);
    switch (result.kind) {
    case SendResult::Kind::Accepted:
        carried_ = queue_->commitSentAndClaimNext(n->id);
        if (!carried_) {
            tx.commit(); // the next transaction, which found nothing
        }
        // Leaves the transaction that holds carried_ open past the guard's end, for the next call
        // to adopt.
        tx.release();
        return Step::Sent;
    case SendResult::Kind::Refused:
        queue_->markFailed(n->id, result.reason, delayAfter(n->attempts + 1));
        tx.commit();
        log("notification " + n->id + " refused: " + result.reason);
        return Step::Failed;
    case SendResult::Kind::Unavailable:
        break;
    }
    // Uses the count of the outage, not the row's attempts. It is the same number run() reaches
    // when it raises the counter, so row and loop pause equally long.
    const double pause = delayAfter(unavailableInARow_ + 1);
    queue_->markFailed(n->id, result.reason, pause);
    queue_->noteUnavailable(result.reason);
    tx.commit();
    log("notification " + n->id + " not sent: " + result.reason);
    return Step::Unavailable;
}

bool Mailer::drainNotifications() {
    PGconn* c = db_.handle();
    if (c == nullptr) {
        return false;
    }
    if (PQconsumeInput(c) == 0) {
        // The connection broke: the next round reconnects.
        db_.close();
        return false;
    }
    bool woken = false;
    while (PGnotify* note = PQnotifies(c)) {
        woken = true;
        PQfreemem(note);
    }
    return woken;
}

void Mailer::waitForWork(double seconds, bool wakeOnNotify) {
    // A notification that came in with the answer to an earlier statement is already read off
    // the socket: the socket will not wake us for it.
    if (drainNotifications() && wakeOnNotify) {
        return;
    }
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + std::chrono::duration_cast<clock::duration>(
                                          std::chrono::duration<double>(seconds));
    while (!stopping) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - clock::now()).count();
        if (left <= 0) {
            return;
        }
        pollfd fds[2] = {{wakePipe[0], POLLIN, 0},
                         {db_.handle() ? PQsocket(db_.handle()) : -1, POLLIN, 0}};
        // Sleeps at most a minute per round, and the loop goes on until the deadline. A stop
        // between the test of the flag and this call is not lost: its byte is in the pipe and poll
        // returns at once. poll skips a negative descriptor, as when there is no connection.
        const int rc = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 60000)));
        if (rc < 0 && errno != EINTR) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            char buffer[16];
            while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
            }
        }
        if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const bool hadConnection = db_.ok();
            const bool woken = drainNotifications();
            // A connection lost during this wait ends it so the caller can reconnect; one already
            // gone before does not, or the pause after a failure would be cut short.
            if ((woken && wakeOnNotify) || (hadConnection && !db_.ok())) {
                return;
            }
        }
    }
}

} // namespace korva::mailer
