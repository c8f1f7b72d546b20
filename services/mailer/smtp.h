// Sending one mail over SMTP with libcurl: envelope, header fields, a UTF-8 text and attachments
// that are read while they are sent.
#pragma once

#include "message.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korva::services {
class Settings;
}

namespace korva::mailer {

// Where and how to reach the mail server: the installation's settings.
struct SmtpSettings {
    std::string host = "127.0.0.1";
    int port = 25;
    std::string tls = "none"; // none | starttls | tls
    std::string user;
    std::string password;
    std::string heloName;
    bool allowRemote = false; // only a loopback server unless the installation allows others
    long connectTimeout = 10;
    long stallTimeout = 60; // a transfer that moves nothing for this long fails

    static SmtpSettings from(const services::Settings& s);
};

class SmtpSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An attachment's content, read in slices: read(offset, buffer, size) fills up to size bytes
// and answers how many; exceptions end the send.
struct Attachment {
    std::string fileName;
    int64_t size = 0;
    std::function<size_t(int64_t offset, char* buffer, size_t size)> read;
};

struct Mail {
    Mailbox from;
    std::vector<Mailbox> to;
    std::string subject;
    std::string text;
    std::string messageId; // without the angle brackets
    std::vector<Attachment> attachments;
};

struct SendResult {
    enum class Kind {
        Accepted,    // the server took the message
        Refused,     // the server refused this message; others may pass
        Unavailable, // no server to talk to (or it refuses everything for now)
    };
    Kind kind = Kind::Accepted;
    std::string reason; // for the users, in Portuguese, with the server's answer
};

class SmtpClient {
public:
    // Refuses settings that point at a server outside this machine unless allowRemote is set.
    explicit SmtpClient(SmtpSettings settings);
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    // An exception thrown by an attachment's reader is passed on after the transfer ended.
    SendResult send(const Mail& mail);

    // The server address the client talks to (host:port, resolved), for the log.
    std::string describe() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether every address the host resolves to is on this machine; the first one (IPv6 in
// brackets) in *firstAddress. Throws SmtpSettingsError when it cannot resolve.
bool resolvesToLoopback(const std::string& host, std::string* firstAddress = nullptr);

} // namespace korva::mailer
