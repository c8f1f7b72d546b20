/*
 * Routes the module's dialogs, clipboard writes and external opens through one replaceable object.
 * The free functions fill in a request or hand their arguments to backend(), which returns the
 * installed object or creates the Qt one when there is none. The message helpers all pass through
 * message(), so an installed backend sees them in one place. The shared pointer has no lock, and
 * Qt's widgets need the GUI thread anyway.
 */
#include "uiservice.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace compras::ui {

namespace {

// Ties a Button bit to its caption and role. The caption is only marked for translation here and
// is translated when a box is built, so a change of language shows in the next box.
struct ButtonText {
    int button;
    const char* text;
    QMessageBox::ButtonRole role;
};

// Buttons are added in this order, though the platform's style places them by role. A new Button
// value needs a row here, since a bit without one is skipped without notice.
const ButtonText kButtons[] = {
    {Yes, QT_TRANSLATE_NOOP("compras::ui", "&Sim"), QMessageBox::YesRole},
    {No, QT_TRANSLATE_NOOP("compras::ui", "&Não"), QMessageBox::NoRole},
    {Ok, QT_TRANSLATE_NOOP("compras::ui", "OK"), QMessageBox::AcceptRole},
    {Cancel, QT_TRANSLATE_NOOP("compras::ui", "Cancela"), QMessageBox::RejectRole},
    {AbortButton, QT_TRANSLATE_NOOP("compras::ui", "&Aborta"), QMessageBox::RejectRole},
    {Retry, QT_TRANSLATE_NOOP("compras::ui", "&Repete"), QMessageBox::AcceptRole},
    {Ignore, QT_TRANSLATE_NOOP("compras::ui", "&Ignora"), QMessageBox::AcceptRole},
    {All, QT_TRANSLATE_NOOP("compras::ui", "&Todos"), QMessageBox::AcceptRole},
};

class QtBackend : public Backend {
public:
    // Shows a modal box with the module's own captions and blocks until it is answered, then maps
    // the clicked button back to its Button bit.
    int message(const MessageRequest& r, QWidget* parent) override {
        QMessageBox box(parent);
        switch (r.kind) {
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        }
        box.setWindowTitle(r.title.isEmpty() ? standardTitle(r.kind) : r.title);
        box.setText(r.text);
        // Buttons added with a custom text have no standard button value to return, so each
        // pointer is kept beside its bit.
        std::vector<std::pair<QAbstractButton*, int>> made;
        for (const ButtonText& b : kButtons) {
            // The set is a bit mask: Yes | No is 0x3, which lets through the rows 0x1 and 0x2
            // only.
            if (!(r.buttons & b.button))
                continue;
            QPushButton* pb =
                box.addButton(QCoreApplication::translate("compras::ui", b.text), b.role);
            made.emplace_back(pb, b.button);
            // With NoButton (0) no row matches, and the choice of default is left to Qt.
            if (b.button == r.defaultButton)
                box.setDefaultButton(pb);
        }
        box.exec();
        for (auto& [btn, id] : made)
            if (box.clickedButton() == btn)
                return id;
        // Closed without a button: the "negative" answer.
        if (r.buttons & Cancel)
            return Cancel;
        if (r.buttons & No)
            return No;
        // Last resort when the set holds neither Cancel nor No; the result may then be a button
        // the box did not offer.
        return Ok;
    }

    bool inputText(const QString& title, const QString& label, QString& value,
                   QWidget* parent) override {
        bool ok = false;
        const QString v =
            QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
        // `value` serves as the initial text and is replaced only on acceptance, so cancelling
        // leaves the caller's text as it was.
        if (ok)
            value = v;
        return ok;
    }

    QString openFileName(const QString& title, const QString& dir, const QString& filter,
                         QWidget* parent) override {
        return QFileDialog::getOpenFileName(parent, title, dir, filter);
    }

    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         QWidget* parent) override {
        return QFileDialog::getSaveFileName(parent, title, dir, filter);
    }

    void setClipboardText(const QString& text) override {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText(text);
    }

    bool openWithSystem(const QString& pathOrUrl) override {
        // Text without "://" is taken as a local path, even something like "mailto:x".
        // fromLocalFile keeps characters such as '#' and '%' as part of the file name, where URL
        // parsing would give them a meaning.
        const QUrl url = pathOrUrl.contains(QLatin1String("://")) ? QUrl(pathOrUrl)
                                                                  : QUrl::fromLocalFile(pathOrUrl);
        return QDesktopServices::openUrl(url);
    }
};

// Holds the one shared backend. Being local to the function, it is built on first use, whatever
// the order in which other static objects start. An empty pointer means the Qt backend has yet to
// be created.
std::unique_ptr<Backend>& current() {
    static std::unique_ptr<Backend> b;
    return b;
}

} // namespace

void setBackend(std::unique_ptr<Backend> b) {
    // The previous backend is destroyed here, so a reference obtained from backend() must not be
    // kept across this call. After nullptr, the next backend() call creates the Qt one.
    current() = std::move(b);
}

Backend& backend() {
    if (!current())
        current() = std::make_unique<QtBackend>();
    return *current();
}

QString standardTitle(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QCoreApplication::translate("compras::ui", "Advertência");
    case MessageKind::Error:
        return QCoreApplication::translate("compras::ui", "Erro");
    case MessageKind::Information:
        return QCoreApplication::translate("compras::ui", "Informação");
    case MessageKind::Confirmation:
        return QCoreApplication::translate("compras::ui", "Confirmação");
    }
    // Reached only by a value outside the enumerators. Without a default case, the compiler can
    // warn when a new kind is not handled above.
    return QString();
}

// An empty title is passed on as it is: the Qt backend replaces it with the standard one, and
// another backend receives it empty.
int message(MessageKind kind, const QString& text, int buttons, int defaultButton, QWidget* parent,
            const QString& title) {
    MessageRequest r;
    r.kind = kind;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.title = title;
    return backend().message(r, parent);
}

void warning(const QString& text, QWidget* parent) {
    message(MessageKind::Warning, text, Ok, Ok, parent);
}

void error(const QString& text, QWidget* parent) {
    message(MessageKind::Error, text, Ok, Ok, parent);
}

void information(const QString& text, QWidget* parent) {
    message(MessageKind::Information, text, Ok, Ok, parent);
}

bool confirm(const QString& text, QWidget* parent) {
    // With the Qt backend a box closed without a button yields No, as the set has no Cancel, so
    // closing never counts as consent.
    return message(MessageKind::Confirmation, text, Yes | No, Yes, parent) == Yes;
}

int question(const QString& text, int buttons, int defaultButton, QWidget* parent) {
    return message(MessageKind::Confirmation, text, buttons, defaultButton, parent);
}

bool inputText(const QString& title, const QString& label, QString& value, QWidget* parent) {
    return backend().inputText(title, label, value, parent);
}

QString openFileName(const QString& title, const QString& dir, const QString& filter,
                     QWidget* parent) {
    return backend().openFileName(title, dir, filter, parent);
}

QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                     QWidget* parent) {
    return backend().saveFileName(title, dir, filter, parent);
}

void setClipboardText(const QString& text) {
    backend().setClipboardText(text);
}

bool openWithSystem(const QString& pathOrUrl, QWidget* parent) {
    if (backend().openWithSystem(pathOrUrl))
        return true;
    // The user sees only the last part of a file's path, while an address is shown whole.
    const QString nome =
        pathOrUrl.contains(QLatin1String("://")) ? pathOrUrl : QFileInfo(pathOrUrl).fileName();
    // The notice goes through the backend as well, so a scripted one receives a message request
    // after its own openWithSystem returned false.
    error(QCoreApplication::translate(
              "compras::ui",
              "Não foi possível abrir \"%1\": não há um programa registrado no sistema para "
              "este tipo de arquivo.")
              .arg(nome),
          parent);
    return false;
}

} // namespace compras::ui
