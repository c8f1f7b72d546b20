// The notification queue as the sender sees it (korva.notificacao, korva.notificacao_anexo).
#pragma once

#include "../common/pg.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korva::mailer {

struct QueuedNotification {
    std::string id;
    std::string sender;
    std::string recipients;
    std::string subject;
    std::string text;
    int attempts = 0;
    std::string queuedEpoch; // seconds, stable across attempts (part of the Message-ID)
};

struct QueuedAttachment {
    std::string id;
    std::string fileName;
    int64_t size = 0;
};

class Queue {
public:
    // settleSeconds: a row is left alone until neither it nor one of its attachments was written
    // for that long (the screens store attachments after committing the notification).
    Queue(services::PgConnection& db, double settleSeconds, size_t sliceBytes);

    void listen();
    // Inside an open transaction: the next row that is due, locked; rows another sender holds
    // are skipped.
    std::optional<QueuedNotification> claimNext();
    std::vector<QueuedAttachment> attachments(const std::string& notificationId);
    // Reads attachment bytes from offset, fetching a slice of the column at a time.
    size_t read(const QueuedAttachment& a, int64_t offset, char* buffer, size_t size);

    void markSent(const std::string& id);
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
