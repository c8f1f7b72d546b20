// The baseline of the mail sender's benchmark: a bare libcurl SMTP client that sends the same
// kind of message (a short UTF-8 text and one attachment held in memory) N times over one
// connection, with nothing else around it.
//
//   bare_smtp HOST PORT COUNT ATTACHMENT_BYTES   prints the seconds it took
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <string>

// Takes exactly four arguments and returns 2 otherwise. A finished run writes just the elapsed
// seconds to standard output; usage and errors go to standard error.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s HOST PORT COUNT ATTACHMENT_BYTES\n", argv[0]);
        return 2;
    }
    const std::string url = std::string("smtp://") + argv[1] + ":" + argv[2] + "/bench";
    const int count = std::atoi(argv[3]);
    std::string attachment;
    // Fills the attachment with decimal digits that vary but are the same on each run: i = 0
    // appends "0", i = 1 appends "654435747". The last number may overshoot the size asked for, so
    // the resize below cuts the tail. A size of 0 leaves it empty.
    for (size_t i = 0; attachment.size() < static_cast<size_t>(std::atol(argv[4])); ++i) {
        attachment += std::to_string(i * 2654435761u % 1000000007u);
    }
    attachment.resize(static_cast<size_t>(std::atol(argv[4])));
    const std::string text =
        "Prezado(a) fornecedor,\r\n\r\nSegue a ordem de compra.\r\nAtenciosamente,\r\n";

    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, "<compras@korvaalimentos.com.br>");
    curl_slist* rcpt = curl_slist_append(nullptr, "<vendas@rolpar.com.br>");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    // The clock covers the connection too, since libcurl connects in the first curl_easy_perform,
    // and also the building of each message.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, "From: compras@korvaalimentos.com.br");
        headers = curl_slist_append(headers, "To: vendas@rolpar.com.br");
        headers = curl_slist_append(headers, "Subject: =?UTF-8?B?T3JkZW0gZGUgY29tcHJh?=");
        curl_mime* mime = curl_mime_init(c);
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_data(part, text.data(), text.size());
        curl_mime_type(part, "text/plain; charset=UTF-8");
        curl_mime_encoder(part, "quoted-printable");
        part = curl_mime_addpart(mime);
        // libcurl copies the data into the part, so each message carries its own copy and the
        // string serves the next round.
        curl_mime_data(part, attachment.data(), attachment.size());
        curl_mime_type(part, "application/pdf");
        curl_mime_filename(part, "ORDEM_COMPRA.PDF");
        curl_mime_encoder(part, "base64");
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
        // Reusing one easy handle lets libcurl keep the connection open between messages.
        const CURLcode rc = curl_easy_perform(c);
        // Freed only after the transfer, because the handle points to both the MIME tree and the
        // header list. The next round sets both options again before it performs.
        curl_mime_free(mime);
        curl_slist_free_all(headers);
        if (rc != CURLE_OK) {
            std::fprintf(stderr, "message %d: %s\n", i, curl_easy_strerror(rc));
            return 1;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(c);
    return 0;
}
