#pragma once
// Every message box, question, input box, file dialog, clipboard write and "open with the
// system's program" of the module goes through here, so that tests can answer and inspect them.

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace compras::ui {

enum class MessageKind { Warning, Error, Information, Confirmation };

enum Button : int {
    NoButton = 0,
    Yes = 0x1,
    No = 0x2,
    Ok = 0x4,
    Cancel = 0x8,
    AbortButton = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
};

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString title; // empty: the kind's standard title
    QString text;
    int buttons = Ok;
    int defaultButton = NoButton;
};

// What actually shows the dialogs. The default shows Qt dialogs; tests install a scripted one.
class Backend {
public:
    virtual ~Backend() = default;
    // Returns the button pressed (Cancel/No when the box is closed otherwise).
    virtual int message(const MessageRequest& request, QWidget* parent) = 0;
    // Returns false when the user cancels.
    virtual bool inputText(const QString& title, const QString& label, QString& value,
                           QWidget* parent) = 0;
    // Empty when cancelled.
    virtual QString openFileName(const QString& title, const QString& dir, const QString& filter,
                                 QWidget* parent) = 0;
    virtual QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                                 QWidget* parent) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Opens a file or address with the program the system associates with it.
    virtual bool openWithSystem(const QString& pathOrUrl) = 0;
};

// Installs a backend (the service owns it); nullptr restores the Qt dialogs.
void setBackend(std::unique_ptr<Backend> backend);
Backend& backend();

// The standard title of each kind, in the active language.
QString standardTitle(MessageKind kind);

int message(MessageKind kind, const QString& text, int buttons = Ok, int defaultButton = NoButton,
            QWidget* parent = nullptr, const QString& title = QString());
void warning(const QString& text, QWidget* parent = nullptr);
void error(const QString& text, QWidget* parent = nullptr);
void information(const QString& text, QWidget* parent = nullptr);
// Yes/No question (confirmation icon); true for Yes.
bool confirm(const QString& text, QWidget* parent = nullptr);
// Confirmation with a chosen set of buttons; returns the pressed button.
int question(const QString& text, int buttons, int defaultButton = NoButton,
             QWidget* parent = nullptr);
bool inputText(const QString& title, const QString& label, QString& value,
               QWidget* parent = nullptr);
QString openFileName(const QString& title, const QString& dir = QString(),
                     const QString& filter = QString(), QWidget* parent = nullptr);
QString saveFileName(const QString& title, const QString& dir = QString(),
                     const QString& filter = QString(), QWidget* parent = nullptr);
void setClipboardText(const QString& text);
// Opens a file or an address with the program the system has for it; when there is none (or it
// fails) the user is told so, and false is returned.
bool openWithSystem(const QString& pathOrUrl, QWidget* parent = nullptr);

} // namespace compras::ui
