/*
 * Checks the mail server settings, sets up one libcurl handle and sends mails over it, sorting
 * each outcome into accepted, refused or unavailable. The constructor resolves the host and
 * applies the options that stay the same between mails; send adds the envelope, header fields and
 * body parts of one mail and takes them off the handle again. While curl_easy_perform runs,
 * libcurl calls back into readAttachment for base64 text and into keepReplies with the server's
 * answers. The handle, the error buffer and the replies are shared by successive sends, so calls
 * on one client must not overlap.
 */
#include "smtp.h"

#include "../common/settings.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <curl/curl.h>
#include <exception>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

namespace korva::mailer {

SmtpSettings SmtpSettings::from(const services::Settings& s) {
    SmtpSettings r;
    r.host = s.text("SMTP_HOST", r.host);
    r.port = static_cast<int>(s.integer("SMTP_PORT", 25, 1, 65535));
    r.tls = s.text("SMTP_TLS", r.tls);
    // An unknown word must stop the start: taken as "none", a misspelt "starttls" would send in
    // plain text.
    if (r.tls != "none" && r.tls != "starttls" && r.tls != "tls") {
        throw SmtpSettingsError(s.origin() + ": SMTP_TLS must be none, starttls or tls");
    }
    r.user = s.text("SMTP_USER");
    r.password = s.text("SMTP_PASSWORD");
    r.heloName = s.text("SMTP_HELO");
    if (r.heloName.empty()) {
        // gethostname may leave a name that was cut short without its ending zero; the zeroed
        // buffer and the size less one guarantee it.
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') {
            r.heloName = name;
        } else {
            r.heloName = "localhost";
        }
    }
    r.allowRemote = s.flag("SMTP_ALLOW_REMOTE", false);
    r.connectTimeout = s.integer("SMTP_CONNECT_TIMEOUT", r.connectTimeout, 1, 600);
    r.stallTimeout = s.integer("SMTP_STALL_TIMEOUT", r.stallTimeout, 1, 3600);
    return r;
}

// One address outside the machine makes the whole answer false, since a connection could go to any
// address in the list.
bool resolvesToLoopback(const std::string& host, std::string* firstAddress) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0 || list == nullptr) {
        throw SmtpSettingsError("cannot resolve the mail server " + host + ": " +
                                ::gai_strerror(rc));
    }
    bool loopback = true;
    std::string first;
    for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            loopback = loopback && (ntohl(in->sin_addr.s_addr) >> 24) == 127;
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            if (first.empty()) {
                first = text;
            }
        } else if (a->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
            const bool mapped =
                IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr) && in6->sin6_addr.s6_addr[12] == 127;
            loopback = loopback && (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) || mapped);
            ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
            if (first.empty()) {
                first = std::string("[") + text + "]";
            }
        } else {
            // An address family that cannot be judged counts as remote.
            loopback = false;
        }
    }
    ::freeaddrinfo(list);
    if (firstAddress) {
        *firstAddress = first;
    }
    return loopback;
}

namespace {

// An attachment as the body of its part: base64 in lines, encoded here while it is read.
// libcurl's own encoder would ask a read callback for 256 bytes per transfer round (one send
// call each); encoded here, a call fills the whole upload buffer.
struct Reader {
    // Both pointers are borrowed: the attachment belongs to the Mail and the error slot to send,
    // and both outlive the MIME tree that owns this reader.
    const Attachment* attachment;
    std::exception_ptr* error;
    int64_t raw = 0;     // bytes of the file encoded so far
    std::string pending; // encoded, not yet handed to libcurl
    size_t taken = 0;

    // Encodes the next block: whole lines (57 bytes of file each) up to about 64 kB of text.
    void encodeNext() {
        // Whole 57-byte groups keep base64 padding out of the middle of the file. A block of 57 *
        // 840 = 47880 bytes becomes 840 lines of 78 characters, 65520 in all; a file of 100000
        // bytes is encoded as 47880, 47880 and 4240.
        const int64_t size = std::min<int64_t>(attachment->size - raw, 57 * 840);
        std::string block(static_cast<size_t>(size), '\0');
        // The reader may give less than asked, for example at the end of a slice, so it is asked
        // until the block is full.
        for (int64_t got = 0; got < size;) {
            const size_t n =
                attachment->read(raw + got, block.data() + got, static_cast<size_t>(size - got));
            // The length was announced to libcurl beforehand, so a file that ends early must fail
            // here; a count of 0 would also keep this loop running forever.
            if (n == 0) {
                throw std::runtime_error("attachment ended before its size");
            }
            got += static_cast<int64_t>(n);
        }
        raw += size;
        pending = base64Lines(block);
        taken = 0;
    }
};

// Fills libcurl's buffer, encoding a new block whenever the last one is used up. A return of 0
// tells libcurl that the part has ended, which is also the answer for an empty file.
size_t readAttachment(char* buffer, size_t size, size_t nitems, void* arg) {
    auto* r = static_cast<Reader*>(arg);
    const size_t want = size * nitems;
    size_t out = 0;
    try {
        while (out < want) {
            if (r->taken == r->pending.size()) {
                if (r->raw >= r->attachment->size) {
                    break;
                }
                r->encodeNext();
            }
            const size_t n = std::min(want - out, r->pending.size() - r->taken);
            std::memcpy(buffer + out, r->pending.data() + r->taken, n);
            r->taken += n;
            out += n;
        }
        return out;
    } catch (...) {
        *r->error = std::current_exception();
        // An exception must not pass through libcurl's C code. It is kept for send to throw again,
        // and the transfer is aborted.
        return CURL_READFUNC_ABORT;
    }
}

// libcurl rewinds a part before it sends it again; nothing else is needed.
int seekAttachment(void* arg, curl_off_t offset, int origin) {
    auto* r = static_cast<Reader*>(arg);
    if (origin != SEEK_SET || offset != 0) {
        return CURL_SEEKFUNC_CANTSEEK;
    }
    // Dropping the pending text together with the position makes the next read encode from the
    // first byte again.
    r->raw = 0;
    r->pending.clear();
    r->taken = 0;
    return CURL_SEEKFUNC_OK;
}

void freeReader(void* arg) {
    delete static_cast<Reader*>(arg);
}

// The server's answers, for the reason shown to users (never what the client sent, which holds
// the credentials).
int keepReplies(CURL*, curl_infotype type, char* data, size_t size, void* arg) {
    if (type == CURLINFO_HEADER_IN) {
        std::string line(data, size);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        auto* replies = static_cast<std::vector<std::string>*>(arg);
        // The limits of 200 lines and 400 bytes each bound what a talkative server can make the
        // client store. headerText also replaces a character that the cut left incomplete.
        if (!line.empty() && replies->size() < 200) {
            replies->push_back(headerText(line.substr(0, 400)));
        }
    }
    return 0;
}

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// curl_slist_append copies the line and returns the head, which is the same pointer unless the
// list was empty. release() comes first because reset() with the same pointer would free the list.
// On failure the old list keeps its owner.
void append(Slist& list, const std::string& line) {
    curl_slist* l = curl_slist_append(list.get(), line.c_str());
    if (l == nullptr) {
        throw std::bad_alloc();
    }
    list.release();
    list.reset(l);
}

// Failures that would meet the next mail as well: no connection, no TLS, a rejected login or a
// timeout. For other codes send decides by the server's answer.
bool serverUnavailable(CURLcode rc) {
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_GOT_NOTHING:
        return true;
    default:
        return false;
    }
}

} // namespace

struct SmtpClient::Impl {
    SmtpSettings settings;
    CURL* curl = nullptr;
    std::string url;
    std::string where;
    Slist resolve;
    char error[CURL_ERROR_SIZE] = {};
    std::vector<std::string> replies; // of the current message

    // The server's answer that carried this code (the last one of a multi-line answer).
    std::string reply(long code) const {
        const std::string prefix = std::to_string(code);
        for (auto it = replies.rbegin(); it != replies.rend(); ++it) {
            if (it->compare(0, prefix.size(), prefix) == 0) {
                return *it;
            }
        }
        return {};
    }
};

SmtpClient::SmtpClient(SmtpSettings settings) : d(std::make_unique<Impl>()) {
    // A function-local static runs curl_global_init once per process, even when clients are
    // created from several threads.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        throw SmtpSettingsError("libcurl could not be initialised");
    }
    d->settings = std::move(settings);
    const SmtpSettings& s = d->settings;
    std::string address;
    const bool loopback = resolvesToLoopback(s.host, &address);
    const std::string pinned = s.host + ":" + std::to_string(s.port) + ":" + address;
    if (!loopback && !s.allowRemote) {
        throw SmtpSettingsError("the mail server " + s.host +
                                " is not on this machine; set SMTP_ALLOW_REMOTE=1 to allow it");
    }
    d->where = address + " port " + std::to_string(s.port);
    // A colon in the host means an IPv6 literal, which needs brackets in the URL to keep its
    // colons apart from the port's. A literal has no name to look up, so it is not pinned below.
    const bool literal6 = s.host.find(':') != std::string::npos;
    const std::string host = literal6 ? "[" + s.host + "]" : s.host;
    // libcurl takes the path of an SMTP URL as the name for EHLO. "smtps" starts TLS at once,
    // while "starttls" begins as plain "smtp" and upgrades.
    d->url = std::string(s.tls == "tls" ? "smtps://" : "smtp://") + host + ":" +
             std::to_string(s.port) + "/" + s.heloName;

    d->curl = curl_easy_init();
    if (d->curl == nullptr) {
        throw SmtpSettingsError("libcurl could not create a handle");
    }
    CURL* c = d->curl;
    curl_easy_setopt(c, CURLOPT_URL, d->url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->error);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, s.connectTimeout);
    // Less than 1 byte per second over stallTimeout seconds ends the transfer with a timeout,
    // which send reports as unavailable.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, s.stallTimeout);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, keepReplies);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &d->replies);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L); // feeds keepReplies only
    if (!s.allowRemote && !literal6) {
        // The address checked is the address used, whatever the name resolves to later.
        append(d->resolve, pinned);
        // libcurl does not copy this list, so it lives in Impl as long as the handle.
        curl_easy_setopt(c, CURLOPT_RESOLVE, d->resolve.get());
    }
    if (s.tls == "starttls") {
        // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS; it does not go on
        // in plain text.
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    if (!s.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    }
}

SmtpClient::~SmtpClient() {
    if (d->curl != nullptr) {
        curl_easy_cleanup(d->curl);
    }
}

std::string SmtpClient::describe() const {
    return d->settings.host + " (" + d->where + ")";
}

// Local objects are destroyed in reverse order, so readError, declared before the MIME tree, is
// still there when the readers that point to it are freed.
SendResult SmtpClient::send(const Mail& mail) {
    CURL* c = d->curl;
    std::exception_ptr readError;

    Slist headers;
    append(headers, "Date: " + mailDate(std::time(nullptr)));
    append(headers, "From: " + formatMailbox(mail.from));
    std::string to;
    for (const auto& m : mail.to) {
        to += (to.empty() ? "" : ", ") + formatMailbox(m);
    }
    append(headers, "To: " + to);
    append(headers, "Subject: " + encodeHeaderText(mail.subject));
    append(headers, "Message-ID: <" + mail.messageId + ">");

    // The envelope is built from the same list as the To field, with bare addresses, as RCPT takes
    // no display names.
    Slist recipients;
    for (const auto& m : mail.to) {
        append(recipients, "<" + m.address + ">");
    }
    const std::string from = "<" + mail.from.address + ">";

    Mime mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const std::string body = toCrlf(mail.text);
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const auto& a : mail.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_type(part, contentTypeFor(attachmentName(a.fileName)).c_str());
        Slist partHeaders;
        append(partHeaders, contentDisposition(a.fileName));
        append(partHeaders, "Content-Transfer-Encoding: base64");
        // The 1 hands the list over to the part, hence release(): two owners would free it twice.
        curl_mime_headers(part, partHeaders.release(), 1);
        auto* reader = new Reader{&a, &readError};
        // The size announced must equal what the reader delivers. A file of 100 bytes gives a line
        // of 76 and one of 60 characters, each with CRLF: 140.
        curl_mime_data_cb(part, base64LinesSize(a.size), readAttachment, seekAttachment, freeReader,
                          reader);
    }

    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    // Both are cleared before each transfer so that an old error or answer cannot be taken for
    // this mail's.
    d->error[0] = '\0';
    d->replies.clear();
    const CURLcode rc = curl_easy_perform(c);
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    // Nothing of this message may outlive the call.
    curl_easy_setopt(c, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);

    // Comes before the result code, which would merely say that a callback aborted the transfer.
    if (readError) {
        std::rethrow_exception(readError);
    }
    if (rc == CURLE_OK) {
        return {SendResult::Kind::Accepted, {}};
    }
    const std::string detail = d->error[0] != '\0' ? std::string(d->error) : curl_easy_strerror(rc);
    const std::string answer = code > 0 ? d->reply(code) : std::string();
    // A 550 with an ordinary transfer error means this mail is refused. A 421 means the server is
    // closing the connection, so it counts as unavailable, as does a failure without any answer
    // (code 0).
    if (!serverUnavailable(rc) && code >= 400 && code != 421) {
        return {SendResult::Kind::Refused, "O servidor de e-mail recusou a mensagem: " +
                                               (answer.empty() ? headerText(detail) : answer)};
    }
    std::string reason =
        "Servidor de e-mail indisponível (" + describe() + "): " + headerText(detail);
    if (code >= 400 && !answer.empty()) {
        reason += " - " + answer;
    }
    return {SendResult::Kind::Unavailable, reason};
}

} // namespace korva::mailer
