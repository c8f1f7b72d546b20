// The notification queue as the sender sees it (korva.notificacao, korva.notificacao_anexo).
#pragma once

#include "../common/pg.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korva::mailer {

struct QueuedAttachment {
    std::string id;
    std::string fileName;
    int64_t size = 0;
    // Small files come whole with the notification; bigger ones are read in slices.
    bool prefetched = false;
    std::string content;
};

struct QueuedNotification {
    std::string id;
    std::string sender;
    std::string recipients;
    std::string subject;
    std::string text;
    int attempts = 0;
    std::string queuedEpoch; // seconds, stable across attempts (part of the Message-ID)
    std::vector<QueuedAttachment> attachments;
};

class Queue {
public:
    // settleSeconds: a row is left alone until neither it nor one of its attachments was written
    // for that long (the screens store attachments after committing the notification).
    Queue(services::PgConnection& db, double settleSeconds, size_t sliceBytes);

    void listen();
    // Begins a transaction and takes the next row that is due, locked, with its attachments
    // (one round trip); rows another sender holds are skipped.
    std::optional<QueuedNotification> beginAndClaim();
    // Reads attachment bytes from offset, fetching a slice of the column at a time.
    size_t read(const QueuedAttachment& a, int64_t offset, char* buffer, size_t size);

    // Once the mail server accepted a row: marks it sent and commits, then begins the next
    // transaction and takes the next row as beginAndClaim does, in one round trip. The new
    // transaction stays open even when no row came.
    std::optional<QueuedNotification> commitSentAndClaimNext(const std::string& sentId);
    void markFailed(const std::string& id, const std::string& reason, double retryInSeconds);
    // The reason on every other queued row that no sender holds, for the users to see while
    // the server is away (their attempts are not counted).
    void noteUnavailable(const std::string& reason);
    // Seconds until the next row is due (0 or less: one is due now, but may be held by another
    // sender); nothing when the queue is empty.
    std::optional<double> secondsUntilNextDue();

private:
    services::PgConnection& db_;
    std::string settle_;
    size_t sliceBytes_;
    // The slice of the attachment being sent.
    std::string sliceOf_;
    int64_t sliceStart_ = 0;
    std::string slice_;
};

} // namespace korva::mailer
