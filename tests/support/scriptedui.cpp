/*
 * Answers the module's dialogs from queues that a test fills beforehand. Each request is recorded
 * first and then takes the oldest answer queued for its kind, so order matters only within a kind.
 * With an empty queue it adds a test failure, unless unscripted dialogs are allowed, and still
 * returns an answer so that the code under test can go on.
 */
#include "scriptedui.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {
// Not an owner: install() hands the object to the dialog service, and this pointer is good while
// that service keeps it.
ScriptedUi* g_current = nullptr;
}

ScriptedUi& ScriptedUi::install() {
    auto ui = std::make_unique<ScriptedUi>();
    // Taken before the move, which leaves `ui` empty.
    g_current = ui.get();
    compras::ui::setBackend(std::move(ui));
    return *g_current;
}

ScriptedUi& ScriptedUi::current() {
    if (!g_current)
        return install();
    return *g_current;
}

ScriptedUi& ScriptedUi::answer(int button) {
    answers_.push_back(button);
    return *this;
}

ScriptedUi& ScriptedUi::answerInput(std::optional<QString> value) {
    inputAnswers_.push_back(std::move(value));
    return *this;
}

ScriptedUi& ScriptedUi::answerFile(const QString& path) {
    fileAnswers_.push_back(path);
    return *this;
}

QStringList ScriptedUi::messageTexts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

int ScriptedUi::message(const compras::ui::MessageRequest& r, QWidget*) {
    messages.push_back({r.kind, r.title.isEmpty() ? compras::ui::standardTitle(r.kind) : r.title,
                        r.text, r.buttons});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (!allowUnscripted_)
        ADD_FAILURE() << "unexpected message box: " << r.text.toStdString();
    // Without a default the most negative button offered wins: Yes, No and Cancel give Cancel; Yes
    // and No give No.
    if (r.defaultButton != compras::ui::NoButton)
        return r.defaultButton;
    if (r.buttons & compras::ui::Cancel)
        return compras::ui::Cancel;
    if (r.buttons & compras::ui::No)
        return compras::ui::No;
    return compras::ui::Ok;
}

bool ScriptedUi::inputText(const QString& title, const QString&, QString& value, QWidget*) {
    inputs << title;
    if (inputAnswers_.empty()) {
        if (!allowUnscripted_)
            ADD_FAILURE() << "unexpected input box: " << title.toStdString();
        return false;
    }
    auto a = inputAnswers_.front();
    inputAnswers_.pop_front();
    // A cancelled box leaves the caller's `value` untouched.
    if (!a)
        return false;
    value = *a;
    return true;
}

QString ScriptedUi::openFileName(const QString& title, const QString&, const QString&, QWidget*) {
    fileDialogs << title;
    if (fileAnswers_.empty()) {
        if (!allowUnscripted_)
            ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
        return QString();
    }
    QString p = fileAnswers_.front();
    fileAnswers_.pop_front();
    return p;
}

QString ScriptedUi::saveFileName(const QString& title, const QString& dir, const QString& filter,
                                 QWidget* parent) {
    // Save dialogs share the queue and the title list of the open dialogs.
    return openFileName(title, dir, filter, parent);
}

} // namespace testing_support
