/*
 * Lets a test work the screens as a user does. ModalSteps answers modal windows from a timer,
 * since the code that opened one is blocked until it closes. ErrosRecebidos collects the
 * exceptions that reach the data layer's handler, and the free functions move the focus and send
 * keys. ScreenTest joins these to the database: SetUp connects, chooses the company, installs the
 * scripted messages and creates the search dialogs, and TearDown undoes this with the forms going
 * first.
 */
#include "screentest.h"

#include "data/guard.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"

#include <QDialog>
#include <QKeyEvent>
#include <algorithm>

namespace testing_support {

// --- modal windows -------------------------------------------------------------------------------

ModalSteps::ModalSteps() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
}

// Steps run in the order given, one for each modal window. They have to be queued before the call
// that opens the window, because that call does not return while the window is open.
ModalSteps& ModalSteps::then(Step s) {
    steps_.push_back(std::move(s));
    timer_.start();
    return *this;
}

// The timer fires every 5 ms, far more often than windows change. last_ keeps a window that stays
// open from using up the steps meant for the next ones.
void ModalSteps::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || steps_.empty() || w == last_)
        return;
    last_ = w;
    // The same window may come back later for another step.
    if (auto* d = qobject_cast<QDialog*>(w))
        QObject::connect(
            d, &QDialog::finished, this, [this] { last_ = nullptr; }, Qt::SingleShotConnection);
    // Taken off the queue before it runs, so a step may itself queue more with then().
    Step s = std::move(steps_.front());
    steps_.pop_front();
    ++ran_;
    // The step may close and delete the window; the QPointer then turns null where w would dangle.
    QPointer<QWidget> janela = w;
    s(w);
    // A step stopped by a failed assertion leaves its window open: close it, or the test would
    // wait for it until the time-out instead of reporting the failure.
    if (::testing::Test::HasFatalFailure() && janela && janela->isVisible()) {
        steps_.clear();
        // The qualified call goes past an overridden done(), which might ask something or refuse
        // to close.
        if (auto* d = qobject_cast<QDialog*>(janela.data()))
            d->QDialog::done(QDialog::Rejected);
        else
            janela->hide();
    }
    if (steps_.empty())
        timer_.stop();
}

// --- errors --------------------------------------------------------------------------------------

ErrosRecebidos::ErrosRecebidos() {
    // The handler holds this object's address, so the destructor has to take it out. It sets none
    // and does not bring back an earlier one.
    compras::data::setExceptionHandler([this](std::exception_ptr e) {
        excecoes.push_back(e);
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            textos << QString::fromUtf8(ex.what());
        } catch (...) {
            // Something that is no std::exception still adds a text, so both lists keep the same
            // length and order.
            textos << QStringLiteral("?");
        }
    });
}

ErrosRecebidos::~ErrosRecebidos() {
    compras::data::setExceptionHandler(nullptr);
}

// --- the user's hands ----------------------------------------------------------------------------

bool focaliza(QWidget* w) {
    w->window()->activateWindow();
    w->setFocus();
    // Activation is asynchronous and the window manager may ignore a request, so it is repeated
    // for up to 200 rounds. The result can still be false and callers should assert it.
    for (int i = 0; i < 200 && QApplication::focusWidget() != w; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (QApplication::focusWidget() != w) {
            w->window()->activateWindow();
            w->setFocus();
        }
    }
    return QApplication::focusWidget() == w;
}

void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

void digita(QWidget* w, const QString& text) {
    // Qt's codes for Latin letters are those of the capitals, so "a" is sent as Key_A; the case
    // typed comes from the event's text.
    for (QChar c : text)
        tecla(w, c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, Qt::NoModifier,
              QString(c));
}

// --- logins --------------------------------------------------------------------------------------

void criaUsuario(const QString& nome, int noInsert, int noUpdate, int noDelete) {
    // A negative right is stored as NULL, which keeps "not set" apart from 0.
    const auto direito = [](int v) { return v < 0 ? QStringLiteral("NULL") : QString::number(v); };
    // PostgreSQL roles belong to the server and outlive a test database, hence the check. The name
    // goes in unquoted and is folded to lower case, so it must be a plain lower-case identifier;
    // the rights table holds it in capitals.
    TestDatabase::instance().exec(
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
                       "'%1') THEN CREATE ROLE %1 LOGIN IN ROLE korva_user; END IF; END $$")
            .arg(nome));
    TestDatabase::instance().exec(
        QStringLiteral("INSERT INTO korva.direito_usuario VALUES (upper('%1'), %2, %3, %4) "
                       "ON CONFLICT (usuario) DO UPDATE SET no_insert = excluded.no_insert, "
                       "no_update = excluded.no_update, no_delete = excluded.no_delete")
            .arg(nome, direito(noInsert), direito(noUpdate), direito(noDelete)));
}

// --- the fixture ---------------------------------------------------------------------------------

namespace {

// One of the module's search dialogs, kept where the module keeps it.
template <class T> void criaPesquisa(T*& global) {
    global = compras::framework::CriaForm<T>();
}

template <class T> void liberaPesquisa(T*& global) {
    delete global;
    global = nullptr;
}

} // namespace

void ScreenTest::SetUp() {
    DbTest::SetUp();
    // A failed assertion in the base only leaves that function, so it has to be looked for here
    // before the connection is used.
    if (HasFatalFailure())
        return;
    if (company != 0)
        execSql(QStringLiteral("select korva.pkg_korva__set_empresa(%1)").arg(company));
    ui = &ScriptedUi::install();
    if (searchDialogs) {
        using namespace compras::framework;
        criaPesquisa(F_PesquisaGlobal);
        criaPesquisa(F_PesquisaGlobal2);
        criaPesquisa(F_PesquisaGlobal5);
        criaPesquisa(F_PesquisaGlobal5Report);
        searchesCreated_ = true;
    }
}

void ScreenTest::destroyForms() {
    // The newest first: a form may still use one created before it.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete it->data();
    forms_.clear();
}

void ScreenTest::TearDown() {
    // Forms go before the search dialogs and the connection, which they may still use while being
    // destroyed.
    destroyForms();
    if (searchesCreated_) {
        using namespace compras::framework;
        liberaPesquisa(F_PesquisaGlobal5Report);
        liberaPesquisa(F_PesquisaGlobal5);
        liberaPesquisa(F_PesquisaGlobal2);
        liberaPesquisa(F_PesquisaGlobal);
        searchesCreated_ = false;
    }
    DbTest::TearDown();
}

} // namespace testing_support
