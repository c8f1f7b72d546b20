// The bases' texts follow the active language (their windows translate themselves again when
// the language changes).

#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "module/language.h"
#include "support/screentest.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace compras;
using namespace compras::framework;

namespace {

// Three base windows stay open while the active language changes, and their captions, hints,
// report title and delete questions are read back after each change. The dispatcher sets the
// language, the event queue carries the change to the windows, and then the widgets are compared
// with the expected row. Questions are answered by the test's scripted user interface, which also
// logs their wording.
class Translations : public testing_support::ScreenTest {};

// The windows are created before the first language is set, so they have to translate themselves
// in place and not just at creation.
TEST_F(Translations, BasesFollowTheActiveLanguage) {
    TsiLangDispatcher idioma;
    auto* lista = createForm<TF_EntryGrid5>();
    auto* dois = createForm<TF_DetailGrid2>();
    auto* cinco = createForm<TF_DetailGrid5>();
    struct Caso {
        int idioma;
        const char *novo, *localiza, *sair, *listagem, *adiciona, *pergunta, *pesquisa, *dica,
            *grava;
    } casos[] = {
        {2, "&Nuevo", "En&contra", "&Salir", "Listado", "&Añade", "¿Desea borrar el registro?",
         "&Busca", "Crea un nuevo registro", "&Graba"},
        {3, "&New", "&Find", "E&xit", "Report", "&Adds", "Do you delete record?", "&Search",
         "Creates a new record", "&Save"},
        {1, "&Novo", "&Localiza", "&Sair", "Listagem ", "&Adiciona", "Deseja excluir registro?",
         "&Pesquisa", "Cria um novo registro", "&Grava"},
    };
    // Language 1 comes last, so the return to Portuguese is checked as well as the way out of it.
    for (const Caso& c : casos) {
        idioma.setActiveLanguage(c.idioma);
        QCoreApplication::processEvents(); // the windows hear of it through their event queue
        const QString novo = QString::fromUtf8(c.novo);
        EXPECT_EQ(lista->B_Novo->text(), novo) << c.idioma;
        EXPECT_EQ(lista->Novo1->text(), novo);
        EXPECT_EQ(lista->B_Localiza->text(), QString::fromUtf8(c.localiza));
        EXPECT_EQ(lista->B_Sair->text(), QString::fromUtf8(c.sair));
        EXPECT_EQ(lista->B_Pesquisa_Principal->text(), QString::fromUtf8(c.pesquisa));
        EXPECT_EQ(lista->IDS_0(), QString::fromUtf8(c.listagem));
        EXPECT_EQ(lista->B_Novo->toolTip(), QString::fromUtf8(c.dica));
        EXPECT_EQ(cinco->B_Novo->text(), novo);
        EXPECT_EQ(cinco->Adiciona1->text(), QString::fromUtf8(c.adiciona));
        EXPECT_EQ(cinco->Grava1->text(), QString::fromUtf8(c.grava));
        // The first family's buttons read as its menu items.
        EXPECT_EQ(dois->B_Novo->text(), novo);
        EXPECT_EQ(dois->B_Sair->text(), QString::fromUtf8(c.sair));
        EXPECT_EQ(dois->Novo1->text(), novo);
        // The answers are queued first because each ExcluiRegistro asks its question before
        // returning: one No for each window.
        ui->answer(compras::ui::No).answer(compras::ui::No);
        cinco->ExcluiRegistro(nullptr);
        dois->ExcluiRegistro(nullptr);
        // The log grows with each pass, so it is read from its end: second to last is the question
        // of cinco, last that of dois.
        EXPECT_EQ(ui->messages[ui->messages.size() - 2].text, QString::fromUtf8(c.pergunta));
        EXPECT_EQ(ui->messages.back().text, QString::fromUtf8(c.pergunta));
    }
}

} // namespace
