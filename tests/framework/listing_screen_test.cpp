// The list screens' standard listing: the screen's grid previewed with its title, printed from
// the preview.

#include "framework/U_Preview.h"
#include "framework/report/devices.h"
#include "module/language.h"
#include "sample_products.h"
#include "sample_screens.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QPrinter>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace sample;

namespace {

class ListingScreenTest : public FrameworkTest {
protected:
    // Prints the previewed listing into a PDF and returns its text (the preview photographed
    // under the name given, if any).
    QString imprimeDaVisualizacao(const std::function<void()>& clica, const char* foto = nullptr) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("listagem.pdf");
        compras::report::setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        bool viu = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<compras::TF_Preview*>(QApplication::activeModalWidget());
            if (!preview || !preview->Executed)
                return;
            poll.stop();
            viu = true;
            if (foto)
                screenshot(preview, foto);
            preview->B_Imprime->click();
            preview->B_Sair->click();
        });
        poll.start();
        clica();
        compras::report::setPrintDialogHandler(nullptr);
        EXPECT_TRUE(viu);
        return print_testing::pdfText(pdf);
    }
};

TEST_F(ListingScreenTest, FirstFamilyListsThePlainGridWithTheScreensTitle) {
    auto* lista = showForm<TF_ExemploLista>();
    lista->B_Print->setEnabled(true); // the screen's choice
    const QString texto =
        imprimeDaVisualizacao([&] { lista->B_Print->click(); }, "list_screen_listing_preview");
    EXPECT_TRUE(texto.contains("Listagem Produtos")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Café d'Oeste"));
    EXPECT_TRUE(texto.contains("Preço"));
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

TEST_F(ListingScreenTest, SecondFamilyListsWithItsTranslatedTitle) {
    auto* lista = showForm<TF_ExemploCondicoes>();
    ASSERT_TRUE(lista->B_Print->isEnabled());
    const QString texto = imprimeDaVisualizacao([&] { lista->Imprime1->trigger(); });
    EXPECT_TRUE(texto.contains("Listagem Condições")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Feijão"));
    // Without any grid nothing happens.
    lista->Grid = nullptr;
    lista->B_Print->click();
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// The translated word has no trailing space of its own, the title still reads as two words.
TEST_F(ListingScreenTest, TranslatedTitleKeepsItsSpace) {
    compras::TsiLangDispatcher idioma;
    idioma.setActiveLanguage(3);
    QCoreApplication::processEvents();
    auto* lista = showForm<TF_ExemploCondicoes>();
    const QString texto = imprimeDaVisualizacao([&] { lista->Imprime1->trigger(); });
    EXPECT_TRUE(texto.contains("Report Condições")) << texto.toStdString();
    idioma.setActiveLanguage(1);
}

} // namespace
