#pragma once
// The fixture of the screen tests, and helpers that act on windows as the user does.
//
// ScreenTest connects the session as the user the test names (optionally on a company), scripts
// every dialog, records the errors that reach the module's exception handler, creates the search
// dialogs as the module does when it loads, and creates and shows the forms under test as the
// module does, destroying them before the session closes.

#include "framework/FormBase.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>
#include <utility>
#include <vector>

namespace testing_support {

// Answers the modal windows that appear, in order: each step runs once on the next modal window
// (the window of the previous step is skipped until it closes). A step may queue further steps
// for the windows it opens itself.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    ModalSteps();
    ModalSteps& then(Step s);
    bool done() const { return steps_.empty(); }
    int ran() const { return ran_; }

private:
    void poll();
    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    int ran_ = 0;
};

// The errors the module's exception handler received (the error form's place in these tests).
struct ErrosRecebidos {
    QStringList textos;
    // The errors themselves, for the message the user reads (CatalogoErros::mensagem).
    std::vector<std::exception_ptr> excecoes;
    ErrosRecebidos();
    ~ErrosRecebidos();
};

// Gives a control the focus as the user would (its window active), waiting until it has it.
bool focaliza(QWidget* w);
// A key as the user types it on the focused control (text included, so that non-ASCII works).
void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
           const QString& text = QString());
void digita(QWidget* w, const QString& text);

// A login of the suite with the rights given (-1: null), created by the superuser when missing.
void criaUsuario(const QString& nome, int noInsert, int noUpdate, int noDelete);

class ScreenTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a form as the module does (a window of the framework through its factory, which
    // runs the creation handler once the form is complete); the fixture destroys it when the test
    // ends, before the session closes.
    template <class T, class... Args> T* createForm(Args&&... args) {
        T* form = nullptr;
        if constexpr (std::is_base_of_v<compras::framework::FormBase, T>)
            form = compras::framework::CriaForm<T>(std::forward<Args>(args)...);
        else
            form = new T(std::forward<Args>(args)...);
        forms_.emplace_back(form);
        return form;
    }
    // As createForm, and shown (its show handler runs) with the events that follow handled.
    template <class T, class... Args> T* showForm(Args&&... args) {
        T* form = createForm<T>(std::forward<Args>(args)...);
        form->show();
        QApplication::processEvents();
        return form;
    }
    // Destroys the forms created so far, newest first (TearDown does it too; a test whose
    // session goes before the fixture's calls it first).
    void destroyForms();

    // Set before SetUp runs (besides DbTest's `user`):
    // the session's current company (0: none set, as a session starts);
    int company = 0;
    // whether the fixture creates the search dialogs; the entry layer's tests leave them to the
    // module's own start-up.
    bool searchDialogs = true;

    ScriptedUi* ui = nullptr;
    ErrosRecebidos erros;
    ModalSteps modal;

private:
    std::vector<QPointer<QWidget>> forms_;
    bool searchesCreated_ = false;
};

} // namespace testing_support
