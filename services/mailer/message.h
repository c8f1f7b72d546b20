// Building the header fields of a mail from the queue's texts. Every text that reaches a header
// goes through here: line breaks and other control characters never reach the message, and
// addresses are accepted only in a plain form that cannot carry anything else.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::mailer {

struct Mailbox {
    std::string name;    // display name, may be empty
    std::string address; // local@domain
};

// A plain address: dot-atom local part (RFC 5322 atext), '@', a host name of letters, digits and
// hyphens. No quoted local parts, address literals, blanks or control characters.
bool validAddress(std::string_view address);

// "address" or "Name <address>" (the name optionally in double quotes).
std::optional<Mailbox> parseMailbox(std::string_view text);

// The queue's ";"-separated recipient list; empty parts (a trailing ";") are skipped. On an
// invalid part returns nothing and names it in *error.
std::optional<std::vector<Mailbox>> parseRecipients(std::string_view list, std::string* error);

// One line of UTF-8 text: control characters (line breaks, tabs, the Unicode line and paragraph
// separators) become blanks, runs of blanks one blank, invalid UTF-8 the replacement character.
std::string headerText(std::string_view text);

// The text as header content: unchanged when it is printable ASCII, otherwise RFC 2047 encoded
// words ("=?UTF-8?B?...?=") on one line, never splitting a character.
std::string encodeHeaderText(std::string_view text);

// "address" or "Name <address>" with the name quoted or encoded.
std::string formatMailbox(const Mailbox& mailbox);

// The name a file is attached under: the last path element, as one line of text.
std::string attachmentName(std::string_view stored);
// Content-Type by extension (application/octet-stream when unknown).
std::string contentTypeFor(std::string_view fileName);
// Content-Disposition of an attachment: an ASCII filename and, for other names, RFC 2231's
// filename*.
std::string contentDisposition(std::string_view fileName);

// Base64 in lines of 76 characters, each ended by CRLF (the body of an attachment); raw must
// be a multiple of 57 bytes except for the last piece of a file.
std::string base64Lines(std::string_view raw);
// The size base64Lines gives for a file of that many bytes.
int64_t base64LinesSize(int64_t rawBytes);

// Line breaks as CRLF, as the message body needs them.
std::string toCrlf(std::string_view text);

// RFC 5322 date in UTC ("Mon, 15 Dec 2025 09:26:00 +0000").
std::string mailDate(std::time_t when);

} // namespace korva::mailer
