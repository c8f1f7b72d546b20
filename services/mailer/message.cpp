/*
 * Does the text side of a mail: checks and splits addresses, cleans and encodes header values, and
 * prepares bodies, attachments and dates. Nothing here keeps state between calls or does input or
 * output. Names and other free text for headers pass through headerText, which yields valid UTF-8
 * on one line; the later encoding steps rely on both properties. Addresses take another road:
 * parseMailbox lets through what validAddress accepts, and formatMailbox then writes the address
 * as it stands.
 */
#include "message.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace korva::mailer {

namespace {

bool isAtext(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    static constexpr std::string_view specials = "!#$%&'*+/=?^_`{|}~-";
    return specials.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isLetterDigit(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Decodes one UTF-8 character at s[i]; returns its length, or 0 when the bytes are not valid
// UTF-8 (overlong forms and surrogates included).
size_t utf8Char(std::string_view s, size_t i, uint32_t* cp) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80) {
        *cp = c0;
        return 1;
    }
    size_t n;
    uint32_t v;
    // The lead byte tells the length and gives the top bits: C3 A9 starts with 3, and adding the
    // six bits 29 (hex) of the second byte makes E9.
    if ((c0 & 0xE0) == 0xC0) {
        n = 2;
        v = c0 & 0x1F;
    } else if ((c0 & 0xF0) == 0xE0) {
        n = 3;
        v = c0 & 0x0F;
    } else if ((c0 & 0xF8) == 0xF0) {
        n = 4;
        v = c0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) {
        return 0;
    }
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        v = (v << 6) | (c & 0x3F);
    }
    // Smallest code point allowed per length, indexed by n; the first two entries are never looked
    // up. C0 80 decodes to 0, below 80 hex, and is refused as overlong.
    static constexpr std::array<uint32_t, 5> minimum{0, 0, 0x80, 0x800, 0x10000};
    if (v < minimum[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        return 0;
    }
    *cp = v;
    return n;
}

std::string base64(std::string_view in) {
    static constexpr char table[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const uint32_t v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One byte left over becomes two characters and "==", two become three and "=": "M" gives
    // "TQ==" and "Ma" gives "TWE=".
    if (i + 1 == in.size()) {
        const uint32_t v = static_cast<unsigned char>(in[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        const uint32_t v = (static_cast<unsigned char>(in[i]) << 16) |
                           (static_cast<unsigned char>(in[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool printableAscii(std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

} // namespace

bool validAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) {
        return false;
    }
    // The last '@' divides the parts; an earlier one stays in the local part and is refused there,
    // not being an atom character. The index of the '@' is also the local part's length, at most
    // 64.
    const auto at = address.rfind('@');
    if (at == std::string_view::npos || at == 0 || at > 64) {
        return false;
    }
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    // Local part: atoms separated by single dots.
    if (local.front() == '.' || local.back() == '.') {
        return false;
    }
    for (size_t i = 0; i < local.size(); ++i) {
        const auto c = static_cast<unsigned char>(local[i]);
        if (c == '.') {
            // Reading one further is within bounds, since the last character was shown above not
            // to be a dot.
            if (local[i + 1] == '.') {
                return false;
            }
        } else if (!isAtext(c)) {
            return false;
        }
    }
    // Domain: labels of letters, digits and inner hyphens.
    if (domain.empty() || domain.size() > 253) {
        return false;
    }
    size_t start = 0;
    // The test is <= so that a trailing dot gives one more round with an empty label, which is
    // refused. A domain without a dot passes as a single label.
    while (start <= domain.size()) {
        auto dot = domain.find('.', start);
        if (dot == std::string_view::npos) {
            dot = domain.size();
        }
        const std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (const char ch : label) {
            if (!isLetterDigit(static_cast<unsigned char>(ch)) && ch != '-') {
                return false;
            }
        }
        start = dot + 1;
    }
    return true;
}

std::optional<Mailbox> parseMailbox(std::string_view text) {
    text = trimmed(text);
    Mailbox m;
    if (!text.empty() && text.back() == '>') {
        const auto open = text.rfind('<');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        // The count drops the '<' and the closing '>': with 9 characters and '<' at index 4, 3 are
        // left for the address.
        m.address = std::string(trimmed(text.substr(open + 1, text.size() - open - 2)));
        std::string_view name = trimmed(text.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        m.name = headerText(name);
    } else {
        m.address = std::string(text);
    }
    if (!validAddress(m.address)) {
        return std::nullopt;
    }
    return m;
}

// One bad entry rejects the whole list, and error then names it; when no entry is found, error is
// emptied instead. Empty parts, as after a final ';', are skipped, and duplicates are kept.
std::optional<std::vector<Mailbox>> parseRecipients(std::string_view list, std::string* error) {
    std::vector<Mailbox> out;
    size_t start = 0;
    while (start <= list.size()) {
        auto semi = list.find(';', start);
        if (semi == std::string_view::npos) {
            semi = list.size();
        }
        const std::string_view part = trimmed(list.substr(start, semi - start));
        if (!part.empty()) {
            auto m = parseMailbox(part);
            if (!m) {
                if (error) {
                    *error = headerText(part);
                }
                return std::nullopt;
            }
            out.push_back(std::move(*m));
        }
        start = semi + 1;
    }
    if (out.empty()) {
        if (error) {
            error->clear();
        }
        return std::nullopt;
    }
    return out;
}

// Runs of blanks and control characters shrink to a single space and none stays at either end, so
// "A", CR, LF, blank, "B" becomes "A B". Losing the line breaks keeps a value from starting a
// header line of its own.
std::string headerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = true; // drops leading blanks
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = 0;
        size_t n = utf8Char(text, i, &cp);
        std::string_view piece = text.substr(i, n);
        if (n == 0) {
            n = 1;
            piece = "\xEF\xBF\xBD";
            // utf8Char leaves cp at 0 for a bad byte, which would count as a control character
            // below; the replacement character's own code keeps it in the text.
            cp = 0xFFFD;
        }
        i += n;
        const bool control =
            cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
        if (control || cp == ' ') {
            if (!blank) {
                out += ' ';
                blank = true;
            }
            continue;
        }
        out.append(piece);
        blank = false;
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// The longest text that still fits one header line of 998 characters once encoded.
static std::string_view cutAtCharacter(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) {
        return s;
    }
    size_t end = 0;
    while (end < s.size()) {
        uint32_t cp = 0;
        const size_t n = std::max<size_t>(utf8Char(s, end, &cp), 1);
        if (end + n > maxBytes) {
            break;
        }
        end += n;
    }
    return s.substr(0, end);
}

std::string encodeHeaderText(std::string_view text) {
    std::string clean = headerText(text);
    if (printableAscii(clean)) {
        return std::string(cutAtCharacter(clean, 900));
    }
    // Twelve full words of 72 characters and the 11 spaces between them make 875, inside the line
    // limit with room for the header's name.
    clean = std::string(cutAtCharacter(clean, 540));
    // At most 45 bytes of text per word: 60 characters of base64 plus 12 of framing stay under
    // the 75 an encoded word may have.
    std::string out;
    size_t i = 0;
    while (i < clean.size()) {
        size_t end = i;
        while (end < clean.size()) {
            uint32_t cp = 0;
            // n cannot be 0 here, because headerText leaves valid UTF-8 and the cut falls between
            // characters; a 0 would loop for ever. A two-byte character after 44 bytes would make
            // 46 and opens the next word, as each word must decode on its own.
            const size_t n = utf8Char(clean, end, &cp);
            if (end + n - i > 45) {
                break;
            }
            end += n;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += "=?UTF-8?B?" + base64(std::string_view(clean).substr(i, end - i)) + "?=";
        i = end;
    }
    return out;
}

std::string formatMailbox(const Mailbox& mailbox) {
    const std::string name = headerText(mailbox.name);
    if (name.empty()) {
        return mailbox.address;
    }
    std::string phrase;
    if (printableAscii(name)) {
        phrase = "\"";
        for (const char c : name) {
            if (c == '"' || c == '\\') {
                phrase += '\\';
            }
            phrase += c;
        }
        phrase += '"';
    } else {
        // Encoded words go outside quotes, since they are not decoded inside a quoted string.
        phrase = encodeHeaderText(name);
    }
    return phrase + " <" + mailbox.address + ">";
}

std::string attachmentName(std::string_view stored) {
    // Both separators count, so a stored Windows or Unix path loses its folders; a name ending in
    // one leaves nothing and becomes "anexo".
    const auto slash = stored.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        stored = stored.substr(slash + 1);
    }
    std::string name = headerText(stored);
    return name.empty() ? std::string("anexo") : name;
}

std::string contentTypeFor(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    std::string ext;
    if (dot != std::string_view::npos) {
        for (const char c : fileName.substr(dot + 1)) {
            ext += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    // The size must equal the number of entries. A spare slot would be a pair of empty strings,
    // and a name without an extension would match it and get an empty type.
    static const std::array<std::pair<std::string_view, std::string_view>, 16> types{{
        {"pdf", "application/pdf"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"odt", "application/vnd.oasis.opendocument.text"},
        {"ods", "application/vnd.oasis.opendocument.spreadsheet"},
        {"txt", "text/plain"},
        {"csv", "text/csv"},
        {"xml", "application/xml"},
        {"zip", "application/zip"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"tif", "image/tiff"},
    }};
    for (const auto& [e, type] : types) {
        if (ext == e) {
            return std::string(type);
        }
    }
    return "application/octet-stream";
}

std::string contentDisposition(std::string_view fileName) {
    const std::string name = attachmentName(fileName);
    if (printableAscii(name)) {
        std::string quoted;
        for (const char c : name) {
            quoted += (c == '"' || c == '\\') ? '_' : c;
        }
        return "Content-Disposition: attachment; filename=\"" + quoted + "\"";
    }
    // RFC 2231's filename* (charset, empty language, percent-encoded octets) is the standard
    // form; filename carries the same name as encoded words for readers that take only that
    // one (encoded words hold neither quotes nor backslashes).
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string extended;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (isLetterDigit(c) ||
            std::string_view("!#$&+-.^_`|~").find(ch) != std::string_view::npos) {
            extended += ch;
        } else {
            // Octets outside the list become %XX: a c with cedilla is C3 A7 and turns into %C3%A7.
            // The '%', the apostrophe and '*' have a meaning in this syntax and are encoded too.
            extended += '%';
            extended += hex[c >> 4];
            extended += hex[c & 15];
        }
    }
    return "Content-Disposition: attachment; filename=\"" + encodeHeaderText(name) +
           "\"; filename*=UTF-8''" + extended;
}

// 57 bytes make 76 characters with no padding. Data encoded in pieces must be cut at multiples of
// 57, or padding and a short line would land in the middle.
std::string base64Lines(std::string_view raw) {
    std::string out;
    out.reserve(static_cast<size_t>(base64LinesSize(static_cast<int64_t>(raw.size()))));
    for (size_t i = 0; i < raw.size(); i += 57) {
        out += base64(raw.substr(i, 57));
        out += "\r\n";
    }
    return out;
}

// Must agree with base64Lines to the byte. For 100 bytes: one full line of 78, then the 43 left
// over give 60 characters and the line end, 140 in all.
int64_t base64LinesSize(int64_t rawBytes) {
    const int64_t full = rawBytes / 57;
    const int64_t rest = rawBytes % 57;
    return full * 78 + (rest > 0 ? (rest + 2) / 3 * 4 + 2 : 0);
}

// CRLF, a lone CR and a lone LF each become one CRLF, and no final line end is added. A CRLF
// divided between two calls would come out as two, so pass the text whole.
std::string toCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Names come from tables, not strftime, which would follow the locale. The time is UTC, matching
// the fixed +0000: 0 gives "Thu, 01 Jan 1970 00:00:00 +0000".
std::string mailDate(std::time_t when) {
    std::tm tm{};
    gmtime_r(&when, &tm);
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday],
                  tm.tm_mday, months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return buffer;
}

} // namespace korva::mailer
