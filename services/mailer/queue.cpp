/*
 * Takes notifications from the database one at a time, each under a row lock held by an open
 * transaction, and records how the sending went. beginAndClaim starts the cycle;
 * commitSentAndClaimNext ends one transaction and opens the next, so a claimed row stays locked
 * until its outcome is committed. The claim brings small attachments along; read serves those from
 * memory and fetches the others into a single cached slice kept between calls. markFailed and
 * noteUnavailable write without committing, and secondsUntilNextDue repeats the claim's timing
 * rules to tell how long to wait.
 */
#include "queue.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace korva::mailer {

using services::PgParam;

// db is kept by reference and must outlive the queue. The settle time is kept as text because it
// is sent as a statement parameter: 5 seconds becomes "5.000000".
Queue::Queue(services::PgConnection& db, double settleSeconds, size_t sliceBytes)
    : db_(db), settle_(std::to_string(settleSeconds)), sliceBytes_(sliceBytes) {}

// LISTEN belongs to the database session, so a new connection needs it again; inside a transaction
// it takes effect at the commit.
void Queue::listen() {
    db_.command("LISTEN korva_notificacao");
}

namespace {

// The next row that is due, locked (rows another sender holds are skipped), with its
// attachments; those that fit one slice together come whole. Values in binary form: the texts
// are as they are, the attachments raw.
services::PgStatement claimStatement(const std::string& settle, size_t sliceBytes) {
    // A NULL proxima_tentativa counts as long past, so a new row waits for the settle time alone.
    // The running sum decides what comes whole: with a slice of 1000 bytes and attachments of 300,
    // 500 and 400, the sums are 300, 800 and 1200, so the first two come along and the third is
    // NULL. An attachment without content becomes an empty value, which leaves NULL to mean "read
    // it in slices". Numbers are cast to text because their binary form would not be digits.
    return {"WITH n AS ("
            "  SELECT n.id_notificacao, n.remetente, n.destinatario, n.assunto, n.mensagem,"
            "         n.tentativas_envio, floor(extract(epoch FROM n.data_inclusao))::bigint AS t"
            "    FROM korva.notificacao n"
            "   WHERE n.enviado = 0"
            "     AND coalesce(n.proxima_tentativa, '-infinity') <= statement_timestamp()"
            "     AND n.data_inclusao <= statement_timestamp() - make_interval(secs => $1::float8)"
            "     AND NOT EXISTS (SELECT 1 FROM korva.notificacao_anexo a"
            "                      WHERE a.id_notificacao = n.id_notificacao"
            "                        AND a.data_inclusao > statement_timestamp()"
            "                                              - make_interval(secs => $1::float8))"
            "   ORDER BY n.id_notificacao"
            "   LIMIT 1"
            "     FOR UPDATE OF n SKIP LOCKED)"
            "SELECT n.id_notificacao::text, n.remetente, n.destinatario, n.assunto, n.mensagem,"
            "       n.tentativas_envio::text, n.t::text, a.id_notificacao_anexo::text,"
            "       a.nome_arquivo, coalesce(octet_length(a.anexo), 0)::text,"
            "       CASE WHEN sum(coalesce(octet_length(a.anexo), 0))"
            "                   OVER (ORDER BY a.id_notificacao_anexo) <= $2::int8"
            "            THEN coalesce(a.anexo, '') END"
            "  FROM n LEFT JOIN korva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao"
            " ORDER BY a.id_notificacao_anexo",
            {settle, std::to_string(sliceBytes)},
            true};
}

std::optional<QueuedNotification> claimed(const services::PgResult& r) {
    if (r.rows() == 0) {
        return std::nullopt;
    }
    // The join repeats the notification's columns for each attachment, so the first row is enough
    // for them.
    QueuedNotification n;
    n.id = r.text(0, 0);
    n.sender = r.text(0, 1);
    n.recipients = r.text(0, 2);
    n.subject = r.text(0, 3);
    n.text = r.text(0, 4);
    n.attempts = std::stoi(r.text(0, 5));
    n.queuedEpoch = r.text(0, 6);
    for (int i = 0; i < r.rows(); ++i) {
        // The left join gives a notification without attachments one row whose attachment columns
        // are NULL.
        if (!r.isNull(i, 7)) {
            QueuedAttachment a{r.text(i, 7), r.text(i, 8), std::stoll(r.text(i, 9))};
            a.prefetched = !r.isNull(i, 10);
            if (a.prefetched) {
                a.content = r.text(i, 10);
            }
            n.attachments.push_back(std::move(a));
        }
    }
    return n;
}

// Clears the error and retry columns too, so a row sent after failed attempts no longer shows an
// old reason.
services::PgStatement sentMark(const std::string& id) {
    return {"UPDATE korva.notificacao"
            "   SET enviado = 1, data_envio = localtimestamp(0), erro_envio = NULL,"
            "       data_erro_envio = NULL, proxima_tentativa = NULL"
            " WHERE id_notificacao = $1",
            {id}};
}

} // namespace

std::optional<QueuedNotification> Queue::beginAndClaim() {
    auto results = db_.pipeline({{"BEGIN", {}}, claimStatement(settle_, sliceBytes_)});
    return claimed(results.at(1));
}

std::optional<QueuedNotification> Queue::commitSentAndClaimNext(const std::string& sentId) {
    // The mark has to run in the transaction that holds the row's lock, and the next claim in a
    // new one after the COMMIT. Results come in statement order, so the claim is number 3.
    auto results = db_.pipeline(
        {sentMark(sentId), {"COMMIT", {}}, {"BEGIN", {}}, claimStatement(settle_, sliceBytes_)});
    return claimed(results.at(3));
}

size_t Queue::read(const QueuedAttachment& a, int64_t offset, char* buffer, size_t size) {
    if (a.prefetched) {
        if (offset >= static_cast<int64_t>(a.content.size())) {
            throw std::runtime_error("attachment " + a.id + " changed while it was being sent");
        }
        const size_t n = std::min(size, a.content.size() - static_cast<size_t>(offset));
        std::memcpy(buffer, a.content.data() + offset, n);
        return n;
    }
    // A hit needs the same attachment and an offset inside the slice. With a slice of bytes 0 to
    // 999, offset 900 gives at most 100 bytes, and the next call, at offset 1000, fetches a new
    // slice. Callers must therefore accept short counts.
    const bool cached = sliceOf_ == a.id && offset >= sliceStart_ &&
                        offset < sliceStart_ + static_cast<int64_t>(slice_.size());
    if (!cached) {
        // substring() counts from 1; the column is stored uncompressed, so a slice costs only
        // its own pages.
        auto r = db_.exec(
            "SELECT substring(anexo FROM $2::int4 FOR $3::int4) FROM korva.notificacao_anexo"
            " WHERE id_notificacao_anexo = $1",
            {a.id, std::to_string(offset + 1), std::to_string(sliceBytes_)}, true);
        if (r.rows() != 1 || r.isNull(0, 0) || r.length(0, 0) == 0) {
            throw std::runtime_error("attachment " + a.id + " changed while it was being sent");
        }
        // The cache is replaced after the checks above, so its three fields keep describing the
        // same bytes when a fetch fails.
        sliceOf_ = a.id;
        sliceStart_ = offset;
        slice_.assign(r.data(0, 0), static_cast<size_t>(r.length(0, 0)));
    }
    const size_t from = static_cast<size_t>(offset - sliceStart_);
    const size_t n = std::min(size, slice_.size() - from);
    std::memcpy(buffer, slice_.data() + from, n);
    if (from + n == slice_.size() && offset + static_cast<int64_t>(n) >= a.size) {
        // Done with this attachment: keep no more of it than needed.
        sliceOf_.clear();
        // clear() would keep the allocated memory; swapping with an empty string gives it back.
        std::string().swap(slice_);
    }
    return n;
}

void Queue::markFailed(const std::string& id, const std::string& reason, double retryInSeconds) {
    // The row keeps enviado = 0 and is claimed again once the retry time has come.
    // clock_timestamp() counts the delay from now; the transaction's own time would be its start,
    // before a possibly long send.
    db_.exec("UPDATE korva.notificacao"
             "   SET tentativas_envio = tentativas_envio + 1, erro_envio = left($2, 2000),"
             "       data_erro_envio = localtimestamp(0),"
             "       proxima_tentativa = clock_timestamp() + make_interval(secs => $3::float8)"
             " WHERE id_notificacao = $1",
             {id, reason, std::to_string(retryInSeconds)});
}

void Queue::noteUnavailable(const std::string& reason) {
    // Rows that already show this reason are not written again. The comparison uses the shortened
    // text, since a longer reason would otherwise differ from the stored one each time.
    db_.exec("UPDATE korva.notificacao SET erro_envio = left($1, 2000), data_erro_envio = "
             "localtimestamp(0)"
             " WHERE id_notificacao IN (SELECT id_notificacao FROM korva.notificacao"
             "                           WHERE enviado = 0 AND erro_envio IS DISTINCT FROM "
             "left($1, 2000)"
             "                             FOR UPDATE SKIP LOCKED)",
             {reason});
}

std::optional<double> Queue::secondsUntilNextDue() {
    // A row is due at the latest of three times: its retry, its own settling and that of its
    // newest attachment. With 5 seconds to settle, a row written at 10:00:00 with an attachment at
    // 10:00:03 is due at 10:00:08, so at 10:00:06 the answer is 2. The conditions must match those
    // of the claim, or the wait would end too early or too late.
    auto r = db_.exec(
        "SELECT extract(epoch FROM min(greatest(coalesce(n.proxima_tentativa, '-infinity'),"
        "                                       n.data_inclusao + make_interval(secs => "
        "$1::float8),"
        "                                       coalesce(a.ultimo + make_interval(secs => "
        "$1::float8), '-infinity')))"
        "                          - clock_timestamp())::float8"
        "  FROM korva.notificacao n"
        "  LEFT JOIN LATERAL (SELECT max(x.data_inclusao) AS ultimo FROM korva.notificacao_anexo x"
        "                      WHERE x.id_notificacao = n.id_notificacao) a ON true"
        " WHERE n.enviado = 0",
        {settle_});
    // min() over no rows still gives one row, holding NULL: nothing is queued.
    if (r.rows() == 0 || r.isNull(0, 0)) {
        return std::nullopt;
    }
    return std::stod(r.text(0, 0));
}

} // namespace korva::mailer
