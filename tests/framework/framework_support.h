#pragma once
// Support for the framework's tests: a real table with a few products, a user without update
// rights, the module's error handler recorded, and modal windows answered from the test.

#include "data/guard.h"
#include "framework/FormBase.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

// Answers the modal windows that appear, in order: each step runs once on the next modal window
// (the window of the previous step is skipped until it closes).
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    ModalSteps() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    }
    ModalSteps& then(Step s) {
        steps_.push_back(std::move(s));
        timer_.start();
        return *this;
    }
    bool done() const { return steps_.empty(); }
    int ran() const { return ran_; }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || steps_.empty() || w == last_)
            return;
        last_ = w;
        // The same window may come back later for another step.
        if (auto* d = qobject_cast<QDialog*>(w))
            QObject::connect(
                d, &QDialog::finished, this, [this] { last_ = nullptr; }, Qt::SingleShotConnection);
        Step s = std::move(steps_.front());
        steps_.pop_front();
        ++ran_;
        QPointer<QWidget> janela = w;
        s(w);
        // A step stopped by a failed assertion leaves its window open: close it, or the test
        // would wait for it until the time-out instead of reporting the failure.
        if (::testing::Test::HasFatalFailure() && janela && janela->isVisible()) {
            steps_.clear();
            if (auto* d = qobject_cast<QDialog*>(janela.data()))
                d->QDialog::done(QDialog::Rejected);
            else
                janela->hide();
        }
        if (steps_.empty())
            timer_.stop();
    }
    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    int ran_ = 0;
};

// The errors the module's exception handler received (the error form's place in these tests).
struct ErrosRecebidos {
    QStringList textos;
    ErrosRecebidos() {
        compras::data::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                textos << QString::fromUtf8(ex.what());
            } catch (...) {
                textos << QStringLiteral("?");
            }
        });
    }
    ~ErrosRecebidos() { compras::data::setExceptionHandler(nullptr); }
};

// Gives a control the focus as the user would (its window active), waiting until it has it.
inline bool focaliza(QWidget* w) {
    w->window()->activateWindow();
    w->setFocus();
    for (int i = 0; i < 200 && QApplication::focusWidget() != w; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (QApplication::focusWidget() != w) {
            w->window()->activateWindow();
            w->setFocus();
        }
    }
    return QApplication::focusWidget() == w;
}

// A key as the user types it on the focused control (text included, so that non-ASCII works).
inline void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                  const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}
inline void digita(QWidget* w, const QString& text) {
    for (QChar c : text)
        tecla(w, c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, Qt::NoModifier,
              QString(c));
}

// Products of a small shop: the sample list and record forms work on them.
class FrameworkTest : public DbTest {
protected:
    void SetUp() override {
        // The fixture is made by the superuser, so that tests may log in as other users.
        if (!user.isEmpty())
            criaUsuario(user, 0, 0, 0);
        const TestDatabase& adm = TestDatabase::instance();
        adm.exec("CREATE TABLE korva_mat.exemplo_produto (codigo integer PRIMARY KEY, "
                 "nome varchar(40) NOT NULL, preco numeric(12,2), cadastro date, "
                 "ativo numeric(1) NOT NULL DEFAULT 1, observacao varchar(200))");
        adm.exec("CREATE SEQUENCE korva_mat.sq_exemplo_produto START 10");
        adm.exec("INSERT INTO korva_mat.exemplo_produto VALUES "
                 "(1, 'Arroz', 10.50, '2026-01-10', 1, NULL), "
                 "(2, 'Feijão', 7.25, '2026-02-20', 1, 'preto'), "
                 "(3, 'Açúcar', 4.10, '2026-03-01', 1, NULL), "
                 "(4, 'Café d''Oeste', 18.90, '2026-03-15', 0, 'em grão'), "
                 "(5, 'Sal', 2.00, NULL, 1, NULL)");
        adm.exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva_mat.exemplo_produto TO korva_user");
        adm.exec("GRANT USAGE, SELECT ON korva_mat.sq_exemplo_produto TO korva_user");
        DbTest::SetUp();
        ui = &ScriptedUi::install();
    }
    // A login of the suite with the rights given (-1: null).
    static void criaUsuario(const QString& nome, int noInsert, int noUpdate, int noDelete) {
        TestDatabase::instance().exec(
            QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
                           "'%1') THEN CREATE ROLE %1 LOGIN IN ROLE korva_user; END IF; END $$")
                .arg(nome));
        TestDatabase::instance().exec(
            QStringLiteral("INSERT INTO korva.direito_usuario VALUES (upper('%1'), %2, %3, %4) "
                           "ON CONFLICT (usuario) DO UPDATE SET no_insert = excluded.no_insert, "
                           "no_update = excluded.no_update, no_delete = excluded.no_delete")
                .arg(nome)
                .arg(noInsert < 0 ? QStringLiteral("NULL") : QString::number(noInsert))
                .arg(noUpdate < 0 ? QStringLiteral("NULL") : QString::number(noUpdate))
                .arg(noDelete < 0 ? QStringLiteral("NULL") : QString::number(noDelete)));
    }
    QString nomes() {
        return scalar(
            "select string_agg(nome, ',' order by codigo) from korva_mat.exemplo_produto");
    }
    ScriptedUi* ui = nullptr;
};

} // namespace testing_support
