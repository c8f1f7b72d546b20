// Rules of the request screens kept out of the windows: the list's colours, the numbers typed for
// closing, the size of an attachment, and the consumption text of the purchase history.

#include "requests/SolicitacaoRegras.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace compras::requests;

namespace {

// The last two fields of the state decide first. Closed with the feature on gives Cinza, while the
// same state with it off falls through to "N" and gives Vermelho. Among approved requests,
// purchase 4100 gives Preto although process 31 alone would give Azul, and Verde needs both
// numbers at 0. Reordering the checks in the rule changes these results.
TEST(CorDaSolicitacao, TheFirstRuleThatAppliesDecides) {
    struct Caso {
        const char* nome;
        EstadoSolicitacao s;
        bool baixaLigada;
        CorSolicitacao cor;
    } casos[] = {
        {"closed, feature on, even if not approved",
         {"N", true, 0, 0, true},
         true,
         CorSolicitacao::Cinza},
        {"closed, feature off: its other status",
         {"N", true, 0, 0, true},
         false,
         CorSolicitacao::Vermelho},
        {"not approved", {"N", false, 0, 0, false}, true, CorSolicitacao::Vermelho},
        {"approved and free", {"S", true, 0, 0, false}, true, CorSolicitacao::Verde},
        {"approval date alone and free", {"", true, 0, 0, false}, true, CorSolicitacao::Verde},
        {"awaiting approval", {"P", false, 0, 0, false}, true, CorSolicitacao::Roxo},
        {"no approval state, free", {"", false, 0, 0, false}, true, CorSolicitacao::Padrao},
        {"in a process, not bought", {"S", true, 31, 0, false}, true, CorSolicitacao::Azul},
        {"bought", {"S", true, 31, 4100, false}, true, CorSolicitacao::Preto},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CorDaSolicitacao(c.s, c.baixaLigada), c.cor) << c.nome;
    // Padrao maps to an invalid QColor, not to black, so a caller can tell "no colour of its own"
    // from Preto.
    EXPECT_FALSE(CorDoTexto(CorSolicitacao::Padrao).isValid());
    EXPECT_EQ(CorDoTexto(CorSolicitacao::Roxo), QColor(0x80, 0x00, 0x80));
}

// Covers the path of the numbers from the screen to the query: AcrescentaNumero joins them as text
// without looking for duplicates, LeNumerosSolicitacao drops the repeats and sets aside what is no
// number, and ListaParaArray writes a PostgreSQL array literal.
TEST(NumerosSolicitacao, CollectedAndTypedNumbers) {
    EXPECT_EQ(AcrescentaNumero("", "15"), "15");
    EXPECT_EQ(AcrescentaNumero("15", "15"), "15,15"); // the same row twice: listed twice

    struct Caso {
        const char* texto;
        QList<qlonglong> numeros;
        QStringList invalidos;
    } casos[] = {
        {"15,15, 20", {15, 20}, {}}, // listed twice, closed once
        {" 7 ,, 8 ,", {7, 8}, {}},
        {"", {}, {}},
        {"12,abc, 3.5,-4,0", {12}, {"abc", "3.5", "-4", "0"}},
        {"1;2", {}, {"1;2"}},
        {"12345678901", {}, {"12345678901"}}, // longer than any request number
        {"1) OR 1=1 --", {}, {"1) OR 1=1 --"}},
    };
    for (const Caso& c : casos) {
        // Only commas separate, so "1;2" stays one invalid piece. Pieces are trimmed and empty
        // ones dropped: " 7 ,, 8 ," gives 7 and 8, with nothing reported for the gaps.
        const NumerosSolicitacao n = LeNumerosSolicitacao(c.texto);
        EXPECT_EQ(n.numeros, c.numeros) << c.texto;
        // Refused pieces come back in typing order and trimmed, and do not stop the rest: 12 is
        // still read from "12,abc, 3.5,-4,0".
        EXPECT_EQ(n.invalidos, c.invalidos) << c.texto;
    }
    EXPECT_EQ(ListaParaArray({15, 20}), "{15,20}");
}

TEST(TamanhoAnexo, AbsurdFilesAreRefusedAndLargeOnesForSuppliersWarned) {
    const qint64 mb = 1024 * 1024;
    struct Caso {
        qint64 bytes;
        double limite;
        bool enviar;
        TamanhoAnexo esperado;
    } casos[] = {
        {5 * mb, 5, true, TamanhoAnexo::Aceito}, // exactly the limit
        {5 * mb + 1, 5, true, TamanhoAnexo::AcimaDoLimiteNotificacao},
        {5 * mb + 1, 5, false, TamanhoAnexo::Aceito}, // not for the suppliers
        {kTamanhoMaximoAnexo, 100, true, TamanhoAnexo::Aceito},
        {kTamanhoMaximoAnexo + 1, 100, true, TamanhoAnexo::Excessivo},
        {kTamanhoMaximoAnexo + 1, 5, false, TamanhoAnexo::Excessivo},
        {0, 5, true, TamanhoAnexo::Aceito},
    };
    // The limit is in megabytes of 1024 * 1024 bytes and matters only when the file goes to the
    // suppliers: 5242880 bytes pass a limit of 5, 5242881 get the warning. The fixed maximum holds
    // whether or not the file is sent. Its row with a limit of 100 expects Aceito, so that row
    // must change if the constant goes above 100 MB.
    for (const Caso& c : casos)
        EXPECT_EQ(AvaliaTamanhoAnexo(c.bytes, c.limite, c.enviar), c.esperado) << c.bytes;
    EXPECT_EQ(TextoMegabytes(5), "5");
    EXPECT_EQ(TextoMegabytes(2.5), "2,5");
}

TEST(TextoConsumo, TheSixNewestMonthsNewestFirst) {
    QList<ConsumoMes> meses;
    // The months go in oldest first, with values 100 to 800, so the function has to take the last
    // six and reverse them.
    for (int m = 1; m <= 8; ++m)
        meses << ConsumoMes{QDate(2025, m, 1), double(m * 100)};
    const Consumo c = TextoConsumo(meses);
    EXPECT_EQ(c.texto,
              "AGO/2025: 800,00 - JUL/2025: 700,00 - JUN/2025: 600,00 - MAI/2025: 500,00 - "
              "ABR/2025: 400,00 - MAR/2025: 300,00 - ");
    // (800 + 700 + 600 + 500 + 400 + 300) / 6 = 550; averaging the eight months given would yield
    // 450.
    EXPECT_DOUBLE_EQ(c.media, 550);

    // Two months of balances average over the two.
    const Consumo dois = TextoConsumo({{QDate(2024, 12, 1), 1234.5}, {QDate(2025, 1, 1), 10}});
    // The separator also follows the last month, so the expected texts end in " - ".
    EXPECT_EQ(dois.texto, "JAN/2025: 10,00 - DEZ/2024: 1.234,50 - ");
    EXPECT_DOUBLE_EQ(dois.media, 622.25);
    EXPECT_EQ(TextoConsumo({}).texto, "");
    // No months gives 0, not the result of a division by zero.
    EXPECT_EQ(TextoConsumo({}).media, 0);
}

TEST(TextoConsumo, MonthNamesFollowTheModulesLanguageNotTheServers) {
    struct Caso {
        const char* arquivo; // empty: Portuguese, the source language
        const char* fevereiro;
        const char* dezembro;
    } casos[] = {{"", "FEV", "DEZ"},
                 {":/i18n/requests_es.qm", "FEB", "DIC"},
                 {":/i18n/requests_en.qm", "FEB", "DEC"}};
    for (const Caso& c : casos) {
        // installTranslator does not take ownership, so each case removes its translator before
        // the object goes out of scope; otherwise one language could reach the next case.
        QTranslator t;
        if (*c.arquivo) {
            ASSERT_TRUE(t.load(QString::fromLatin1(c.arquivo))) << c.arquivo;
            QCoreApplication::installTranslator(&t);
        }
        EXPECT_EQ(MesAno(QDate(2025, 2, 10)), QString::fromLatin1(c.fevereiro) + "/2025");
        EXPECT_EQ(MesAno(QDate(2024, 12, 1)), QString::fromLatin1(c.dezembro) + "/2024");
        QCoreApplication::removeTranslator(&t);
    }
}

} // namespace
