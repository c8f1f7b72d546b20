#pragma once
// The dialog service under test: every message box, question, input box, file dialog, clipboard
// write and "open with the system's program" is recorded, and answered from a script. A dialog
// nobody scripted fails the test (and gets the negative answer).

#include "module/uiservice.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace testing_support {

struct RecordedMessage {
    compras::ui::MessageKind kind;
    QString title;
    QString text;
    int buttons;
};

class ScriptedUi : public compras::ui::Backend {
public:
    // Installs a fresh scripted service and returns it (the service owns it).
    static ScriptedUi& install();
    static ScriptedUi& current();

    // Next message box answers with `button`.
    ScriptedUi& answer(int button);
    // Next input box returns `value` (std::nullopt: the user cancels).
    ScriptedUi& answerInput(std::optional<QString> value);
    // Next file dialog returns `path` (empty: cancelled).
    ScriptedUi& answerFile(const QString& path);
    // Let unscripted message boxes pass with their default (or negative) answer.
    void allowUnscripted(bool allow = true) { allowUnscripted_ = allow; }

    std::vector<RecordedMessage> messages;
    QStringList inputs;      // titles of the input boxes shown
    QStringList fileDialogs; // titles of the file dialogs shown
    QString clipboard;
    QStringList opened; // paths and addresses given to the system

    const RecordedMessage* lastMessage() const {
        return messages.empty() ? nullptr : &messages.back();
    }
    QStringList messageTexts() const;

    int message(const compras::ui::MessageRequest& r, QWidget* parent) override;
    bool inputText(const QString& title, const QString& label, QString& value,
                   QWidget* parent) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter,
                         QWidget* parent) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         QWidget* parent) override;
    void setClipboardText(const QString& text) override { clipboard = text; }
    bool openWithSystem(const QString& pathOrUrl) override {
        opened << pathOrUrl;
        return systemOpens;
    }
    // Whether the system has a program for what is opened.
    bool systemOpens = true;

private:
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<QString> fileAnswers_;
    bool allowUnscripted_ = false;
};

} // namespace testing_support
