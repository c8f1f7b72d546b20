// The chosen language reaches the texts that are not the screens' own: Qt's dialogs and buttons
// (Qt's translations, Portuguese included) and the messages of the error catalogue, which the
// database holds in Portuguese.

#include "module/catalogoerros.h"
#include "module/language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace compras;

namespace {

struct Caso {
    int idioma;
    const char *cancelar, *sim, *naoEncontrado, *duplicado;
};

const Caso kCasos[] = {
    {1, "Cancelar", "&Sim", "Arquivo não encontrado.",
     "Já existe um registro com estes dados (pai_pkey)."},
    {2, "Cancelar", "&Sí", "Fichero no encontrado.",
     "Ya existe un registro con estos datos (pai_pkey)."},
    {3, "Cancel", "&Yes", "File not found.", "A record with these data already exists (pai_pkey)."},
};

TEST(Language, QtsOwnTextsAndTheErrorCatalogueFollowTheLanguage) {
    TsiLangDispatcher idioma;
    CatalogoErros catalogo;
    catalogo.define({{"23505", QString::fromUtf8("Já existe um registro com estes dados (%1).")},
                     {"23514", QStringLiteral("Texto de uma regra nova, sem tradução: %1")}});
    for (const Caso& c : kCasos) {
        idioma.setActiveLanguage(c.idioma);
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancelar));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.sim));
        EXPECT_TRUE(QCoreApplication::translate(
                        "QFileDialog",
                        "%1\nFile not found.\nPlease verify the correct file name was given.")
                        .contains(QString::fromUtf8(c.naoEncontrado)));
        EXPECT_EQ(
            catalogo.mensagem(QStringLiteral(
                "ERROR:  23505: duplicate key value violates unique constraint \"pai_pkey\"")),
            QString::fromUtf8(c.duplicado));
        // An entry the translations do not know shows as the database holds it.
        EXPECT_EQ(catalogo.mensagem(
                      QStringLiteral("ERROR:  23514: new row violates check constraint \"ck_x\"")),
                  QStringLiteral("Texto de uma regra nova, sem tradução: ck_x"));
    }
}

} // namespace
