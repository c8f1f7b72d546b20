// Header fields of the mail sender: what an address may be, and that no text reaches a header
// with a line break in it.
#include "mailer/message.h"
#include "mailer/smtp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace korva::mailer;

namespace {

// Decodes independently of the mailer's own code, so an error in the encoder cannot cancel itself
// out here. The input must hold base64 characters only; line breaks have to be taken out first, as
// the attachment test does.
std::string base64Decode(const std::string& in) {
    static const std::string table =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (const char c : in) {
        if (c == '=') {
            break;
        }
        // Each character adds 6 bits and a byte is taken whenever 8 are there. For "Sm", S is 18
        // and m is 38: 18 * 64 + 38 = 1190 with 12 bits, and 1190 >> 4 is 74, the letter J. Older
        // bits shift out of the unsigned value harmlessly, and the mask cuts off what remains of
        // them.
        value = (value << 6) | static_cast<unsigned>(table.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

// The encoded words of a header value, decoded and joined (blanks between words ignored).
std::string decodeWords(const std::string& value, size_t* longest) {
    std::string out;
    size_t start = 0;
    while ((start = value.find("=?UTF-8?B?", start)) != std::string::npos) {
        // The opening mark is 10 characters long, and the search for the end starts after it.
        // Base64 has no question mark, so the first "?=" found closes the word, even after a
        // padding "=".
        const size_t end = value.find("?=", start + 10);
        *longest = std::max(*longest, end + 2 - start);
        out += base64Decode(value.substr(start + 10, end - start - 10));
        start = end + 2;
    }
    return out;
}

// headerText puts U+FFFD in place of malformed bytes, so a text it returns unchanged was well
// formed. It also trims and joins blanks, so a text with blanks at its ends or doubled inside
// counts as false too.
bool validUtf8(const std::string& s) {
    return encodeHeaderText(s).find("\xEF\xBF\xBD") == std::string::npos && headerText(s) == s;
}

} // namespace

TEST(MailAddress, OnlyPlainAddressesAreValid) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"vendas@rolpar.com.br", true},
        {"a.b+c_d-e@x-y.com", true},
        {"compras@localhost", true},
        {"", false},
        {"a@", false},
        {"@rolpar.com.br", false},
        {"a..b@rolpar.com.br", false},
        {".a@rolpar.com.br", false},
        {"a.@rolpar.com.br", false},
        {"a@-rolpar.com", false},
        {"a@rolpar..com", false},
        {"a@rolpar.com.", false},
        {"a b@rolpar.com", false},
        {"a@rolpar.com\r\nBcc: x@y.com", false},
        {"a@rolpar.com>", false},
        {"<a@rolpar.com", false},
        {"\"a\"@rolpar.com", false},
        {"joão@rolpar.com", false},
        {"a@[127.0.0.1]", false},
        {"a@rolpar.com,b@rolpar.com", false},
    };
    // In the part before the @, a dot may not come first, last or twice in a row. A domain needs
    // no dot, but its labels may not be empty or start with a hyphen. Quoted names, address
    // literals, non-ASCII letters and lists are refused although mail standards know such forms.
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(validAddress(address), valid) << address;
    }
}

TEST(MailAddress, RecipientListsAreSplitAtSemicolons) {
    std::string error;
    const auto list = parseRecipients(
        " vendas@rolpar.com.br; Maria Souza <m@rolpar.com.br> ;\"Souza, Ana\" <a@x.com>;", &error);
    // The size is asserted before the entries are indexed. Three entries also show that the
    // closing semicolon adds no empty one and that the comma inside "Souza, Ana" does not split.
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].address, "vendas@rolpar.com.br");
    EXPECT_EQ((*list)[0].name, "");
    EXPECT_EQ((*list)[1].name, "Maria Souza");
    EXPECT_EQ((*list)[1].address, "m@rolpar.com.br");
    EXPECT_EQ((*list)[2].name, "Souza, Ana");

    // One bad entry refuses the whole list, and the error holds that entry alone so that it can be
    // shown to the user.
    EXPECT_FALSE(parseRecipients("vendas@rolpar.com.br; nao e endereco", &error).has_value());
    EXPECT_EQ(error, "nao e endereco");
    EXPECT_FALSE(parseRecipients("a@b.com\r\nBcc: x@y.com", &error).has_value());
    // The refused text is itself brought to one line: the CR LF becomes a single blank.
    EXPECT_EQ(error, "a@b.com Bcc: x@y.com");
    EXPECT_FALSE(parseRecipients(" ; ", &error).has_value());
    // The same string still held the previous refusal, so the parser has to empty it when there is
    // no entry to blame.
    EXPECT_EQ(error, "");
}

TEST(MailHeader, TextBecomesOneLine) {
    // Some literals are split before the "b" because a hexadecimal escape takes every hex digit
    // that follows; "\x85b" would be read as one escape.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Oferta\r\nBcc: x@y.com", "Oferta Bcc: x@y.com"},
        {"  a \t b  ", "a b"},
        {"a\rb\nc", "a b c"},
        {"a\xE2\x80\xA8"
         "b",
         "a b"}, // line separator
        {"a\xC2\x85"
         "b",
         "a b"}, // next line
        {"a\x85"
         "b",
         "a\xEF\xBF\xBD"
         "b"}, // not UTF-8
        {"a\xC0\x8A"
         "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"}, // overlong line feed
        {"Cotação nº 12", "Cotação nº 12"},
    };
    for (const auto& [in, out] : cases) {
        // A run of blanks and breaks becomes one blank, and those at the ends go. Malformed input
        // gets one U+FFFD per byte, so the two bytes C0 8A give two.
        EXPECT_EQ(headerText(in), out) << in;
    }
}

TEST(MailHeader, NonAsciiIsEncodedInWholeCharacters) {
    EXPECT_EQ(encodeHeaderText("Ordem de compra 2025/7"), "Ordem de compra 2025/7");
    EXPECT_EQ(encodeHeaderText("Cotação"), "=?UTF-8?B?Q290YcOnw6Nv?=");
    std::string subject;
    // Each round adds 45 or 46 bytes, 1830 in total. Base64 would make at least 2440 characters of
    // them, so the encoder is forced to cut the text.
    for (int i = 0; i < 40; ++i) {
        subject += "Solicitação de cotação nº " + std::to_string(i) + " – preços ";
    }
    const std::string encoded = encodeHeaderText(subject + "\r\nBcc: x@y.com");
    EXPECT_EQ(encoded.find_first_of("\r\n"), std::string::npos);
    // The 9 characters are those of "Subject: ", which shares the line with the value.
    EXPECT_LE(encoded.size() + 9, 998u) << "one header line";
    size_t longest = 0;
    const std::string decoded = decodeWords(encoded, &longest);
    // 75 is the limit of an encoded word with its marks. These take 12, which leaves 60 characters
    // of base64, or 45 bytes; a word must hold fewer when the 45th byte would split a character.
    EXPECT_LE(longest, 75u);
    EXPECT_EQ(subject.compare(0, decoded.size(), decoded), 0)
        << "a prefix of the text, cut at a character";
    EXPECT_TRUE(validUtf8(decoded));
}

TEST(MailHeader, MailboxesQuoteOrEncodeTheirNames) {
    EXPECT_EQ(formatMailbox({"", "a@b.com"}), "a@b.com");
    EXPECT_EQ(formatMailbox({"Maria \"M\" Souza", "m@x.com"}),
              "\"Maria \\\"M\\\" Souza\" <m@x.com>");
    EXPECT_EQ(formatMailbox({"Compras\r\nBcc: x@y.com", "m@x.com"}),
              "\"Compras Bcc: x@y.com\" <m@x.com>");
    // An encoded word stands outside quotes, because mail readers do not decode it inside a quoted
    // string.
    EXPECT_EQ(formatMailbox({"João", "j@x.com"}), "=?UTF-8?B?Sm/Do28=?= <j@x.com>");
}

TEST(MailHeader, AttachmentNames) {
    EXPECT_EQ(contentDisposition("COTACAO.PDF"),
              "Content-Disposition: attachment; filename=\"COTACAO.PDF\"");
    // Directories are dropped at either kind of slash, and a quote inside the name becomes an
    // underscore instead of being escaped.
    EXPECT_EQ(contentDisposition("C:\\Temp\\a\"b.pdf"),
              "Content-Disposition: attachment; filename=\"a_b.pdf\"");
    // A non-ASCII name is written twice: as an encoded word in filename, and percent-encoded by
    // its UTF-8 bytes in filename*, where ç is %C3%A7.
    EXPECT_EQ(contentDisposition("/tmp/x/Relação.xls"),
              "Content-Disposition: attachment; filename=\"=?UTF-8?B?UmVsYcOnw6NvLnhscw==?=\"; "
              "filename*=UTF-8''Rela%C3%A7%C3%A3o.xls");
    EXPECT_EQ(contentDisposition("a\r\nContent-Type: text"),
              "Content-Disposition: attachment; filename=\"a Content-Type: text\"");
    EXPECT_EQ(contentTypeFor("ORDEM_COMPRA.PDF"), "application/pdf");
    EXPECT_EQ(contentTypeFor("COTACAO.XLS"), "application/vnd.ms-excel");
    EXPECT_EQ(contentTypeFor("sem extensao"), "application/octet-stream");
}

TEST(MailBody, LineBreaksAndDate) {
    // A lone LF and a lone CR each become CR LF, and an existing pair is not doubled.
    EXPECT_EQ(toCrlf("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(mailDate(0), "Thu, 01 Jan 1970 00:00:00 +0000");
    EXPECT_EQ(mailDate(1765790760), "Mon, 15 Dec 2025 09:26:00 +0000");
}

TEST(MailServer, OnlyLoopbackCountsAsThisMachine) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"127.0.0.1", true}, {"127.10.0.1", true},         {"::1", true},
        {"localhost", true}, {"::ffff:127.0.0.1", true},   {"192.0.2.10", false},
        {"10.0.0.1", false}, {"::ffff:192.0.2.10", false},
    };
    for (const auto& [host, loopback] : cases) {
        EXPECT_EQ(resolvesToLoopback(host), loopback) << host;
    }
}

TEST(MailBody, AttachmentsInBase64Lines) {
    // 57 bytes fill one line of 76 characters, so 56, 57 and 58 lie around the first break; 114
    // and 47880 are exact multiples of 57.
    for (const size_t size : {0u, 1u, 2u, 3u, 56u, 57u, 58u, 114u, 1000u, 47880u}) {
        std::string raw;
        for (size_t i = 0; i < size; ++i) {
            // 131 is odd, so 256 consecutive steps pass through every byte value, zero and line
            // breaks included.
            raw += static_cast<char>((i * 131 + 7) % 256);
        }
        const std::string encoded = base64Lines(raw);
        // The size is computed without encoding and has to match exactly: 58 bytes give 76 + 2 + 4
        // + 2 = 84.
        EXPECT_EQ(static_cast<int64_t>(encoded.size()), base64LinesSize(static_cast<int64_t>(size)))
            << size;
        std::string joined;
        size_t start = 0;
        while (start < encoded.size()) {
            const size_t end = encoded.find("\r\n", start);
            // The last line needs its CR LF too. Without this stop, npos + 2 would wrap to 1 and
            // the loop would start over.
            ASSERT_NE(end, std::string::npos) << size;
            EXPECT_LE(end - start, 76u) << size;
            joined += encoded.substr(start, end - start);
            start = end + 2;
        }
        EXPECT_EQ(base64Decode(joined), raw) << size;
    }
}
