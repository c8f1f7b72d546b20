// The quotation page: numbers as suppliers type them, values as the page shows them, and HTML
// that never carries the data's markup.
#include "portal/page.h"
#include "portal/portal.h"

#include <gtest/gtest.h>

using namespace korva::portal;

TEST(PortalNumbers, TypedInBrazilianForm) {
    struct Case {
        const char* typed;
        int decimals;
        const char* value; // nullptr: nothing (kept) or refused
        const char* error; // part of the refusal
    };
    // A comma marks the decimals, and dots before it must group by three, so "12.34,5" is refused.
    // Without a comma, two dots can only be grouping, and "6.25" can only be decimals; "1.234"
    // could be 1234 or 1.234 and is refused instead of guessed.
    const Case cases[]{
        {"6,25", 5, "6.25", ""},
        {"1.234,56", 5, "1234.56", ""},
        {"1.234.567", 5, "1234567", ""},
        {"1234", 5, "1234", ""},
        {"6.25", 5, "6.25", ""},
        {"0,12345", 5, "0.12345", ""},
        {"007,5", 5, "7.5", ""},
        {" 12,5 ", 5, "12.5", ""},
        {"", 5, nullptr, ""},
        {"1.234", 5, nullptr, "ambíguo"},
        {"0,123456", 5, nullptr, "casas decimais"},
        {"12.34,5", 5, nullptr, "inválido"},
        {"-5", 5, nullptr, "inválido"},
        {"1e3", 5, nullptr, "inválido"},
        {"5,5", 0, nullptr, "inteiro"},
        {"7", 0, "7", ""},
        {"1234567890123", 5, nullptr, "grande"},
    };
    for (const Case& c : cases) {
        QString error;
        // There are three outcomes: a value, a refusal with its reason, or neither for an empty
        // field. A caller must look at the error before it takes a missing value for "nothing
        // typed".
        const auto v = parseDecimal(QString::fromUtf8(c.typed), c.decimals, &error);
        EXPECT_EQ(v.has_value(), c.value != nullptr) << c.typed;
        if (v && c.value) {
            EXPECT_EQ(v->toStdString(), c.value) << c.typed;
        }
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
            << c.typed << ": " << error.toStdString();
        // contains() is true for an empty text, so the check above proves nothing for the accepted
        // cases; this one makes sure that they leave no error.
        EXPECT_EQ(error.isEmpty(), *c.error == '\0') << c.typed;
    }
}

TEST(PortalNumbers, ShownInBrazilianForm) {
    struct Case {
        const char* stored;
        int min, max;
        const char* shown;
    };
    const Case cases[]{
        {"2296.40000", 2, 5, "2.296,40"},
        {"53735.76000000000000000000", 2, 2, "53.735,76"},
        {"0.125", 2, 2, "0,13"},
        {"999.995", 2, 2, "1.000,00"},
        {"20.0000", 0, 4, "20"},
        {"1234567", 0, 0, "1.234.567"},
        {"0.00001", 2, 5, "0,00001"},
        {"-0.001", 2, 2, "0,00"},
        {"", 0, 0, ""},
    };
    // Decimals are rounded to max, then trailing zeros are dropped down to min: 2296.40000 with 2
    // and 5 keeps "40". Halves round up, so 0.125 gives 0,13, and 999.995 carries through to
    // 1.000,00. A negative that rounds to zero loses its sign.
    for (const Case& c : cases) {
        EXPECT_EQ(formatDecimal(QString::fromUtf8(c.stored), c.min, c.max).toStdString(), c.shown)
            << c.stored;
    }
}

TEST(PortalLink, BasicAuthentication) {
    // The password contains a colon itself, so splitting the credentials at the last colon would
    // refuse the right login.
    const QByteArray user = "compras", password = "s3nh@:ç";
    const auto basic = [](const QByteArray& credentials) {
        return "Basic " + credentials.toBase64();
    };
    EXPECT_TRUE(basicAuthMatches(basic(user + ':' + password), user, password));
    // The scheme's name is matched in any case and may be followed by several blanks.
    EXPECT_TRUE(basicAuthMatches("basic   " + (user + ':' + password).toBase64(), user, password));
    EXPECT_FALSE(basicAuthMatches(basic(user + ':' + password + 'x'), user, password));
    EXPECT_FALSE(basicAuthMatches(basic(user + ':'), user, password));
    EXPECT_FALSE(basicAuthMatches(basic(password), user, password));
    EXPECT_FALSE(basicAuthMatches("Bearer " + password, user, password));
    EXPECT_FALSE(basicAuthMatches("Basic %%%", user, password));
    EXPECT_FALSE(basicAuthMatches({}, user, password));
}

TEST(PortalPage, DataAndTypedValuesAreEscaped) {
    Page p;
    p.token = QStringLiteral("t");
    p.csrf = QStringLiteral("c");
    p.heading.aberta = true;
    p.heading.fornecedor = QStringLiteral("A & B <b>");
    // The fields are filled by position, so a new or moved field in Line shifts the values after
    // it.
    p.lines.append(Line{QStringLiteral("30101"), QStringLiteral("<script>alert(1)</script>"),
                        QStringLiteral("CX"), QStringLiteral("5"), QStringLiteral("2.5"),
                        QStringLiteral("P"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("x\" onfocus=\"alert(1)"), QString(),
                        QStringLiteral("12.5")});
    // The key is "preco_" and the code of the line. What was typed comes back in the input's
    // value, so it needs the same escaping as stored data.
    p.typed.insert(QStringLiteral("preco_30101"), QStringLiteral("\"><script>"));
    const QString html = QString::fromUtf8(renderPage(p));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; B &lt;b&gt;")));
    // Inside an attribute the quote matters most: left as it is, it would end the value and turn
    // the rest into a new attribute.
    EXPECT_TRUE(html.contains(QStringLiteral("value=\"x&quot; onfocus=&quot;alert(1)\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("value=\"&quot;&gt;&lt;script&gt;\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"csrf\" value=\"c\"")));

    p.heading.aberta = false;
    const QString closed = QString::fromUtf8(renderPage(p));
    // The line and the typed value are still there; the closed heading alone takes the inputs and
    // the form away.
    EXPECT_FALSE(closed.contains(QStringLiteral("<input")));
    EXPECT_FALSE(closed.contains(QStringLiteral("<form")));
}
