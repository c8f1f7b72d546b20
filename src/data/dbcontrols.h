#pragma once
// Editors bound to one field of a data source, for record forms. Each writes what it holds into
// its field when it loses the focus and whenever the dataset asks before posting; the first
// keystroke puts the dataset into edit state (auto-edit).

#include "datasource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace compras::data {

// Exit handler of an editor, as the screens' validations hang on it (OnExit).
using ExitHandler = std::function<void(QWidget* sender)>;

// Whether losing the focus is an exit: exit handlers are for the focus moving to another control
// of the same window; the window itself losing the focus (another window, a menu) is no exit.
bool leavesControl(const QFocusEvent* e);

// What every bound editor does with its field: follows the record, starts editing on the user's
// first change (or gives the change back when the record cannot be edited), writes what it holds
// when asked, and runs its exit handler when the focus moves to another control.
class EditorLink : public FieldLink {
    Q_OBJECT
public:
    // `refresh` shows the field; `flush` (editors that hold typed text) writes it back.
    EditorLink(QObject* owner, std::function<void()> refresh, std::function<void()> flush = {});
    void bind(DataSource* ds, const QString& fieldName);
    // The user changed the editor's content.
    void userChanged();
    // The pending change, if any, is taken (true when there was one).
    bool takeChange();
    void dropChange() { dirty_ = false; }
    bool pending() const { return dirty_; }
    // Runs `fill` with loading set, so that the editor's own change signals are ignored.
    void load(const std::function<void()>& fill);
    bool loading() const { return loading_; }
    // Leaving the editor: its text goes into the field, then the exit handler runs.
    void leave(QWidget* control, QFocusEvent* e, const ExitHandler& onExit);
    // A choice of a list or check box: written at once through `write`.
    void choose(const std::function<void(Field*)>& write);
    // Whether the editor shows read-only (no field, or a field that cannot change now).
    bool readOnly() const;

private:
    std::function<void()> refresh_, flush_;
    bool dirty_ = false;
    bool loading_ = false;
};

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName);
    Field* field() const { return link_->field(); }
    void setUpperCase(bool u) { upper_ = u; }
    // Runs when the editor loses the focus (after the text went into the field).
    ExitHandler onExit;
    // Writes the typed text into the field now.
    void updateField();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    EditorLink* link_;
    bool upper_ = false;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName);
    ExitHandler onExit;
    void updateField();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    EditorLink* link_;
};

class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName, const QVariant& checkedValue = 1,
              const QVariant& uncheckedValue = 0);
    QVariant valueChecked = 1;
    QVariant valueUnchecked = 0;
    ExitHandler onExit;

protected:
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refresh();
    EditorLink* link_;
};

// Shows the list field of the record whose key equals the bound field; choosing writes the key.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName);
    void setListSource(DataSource* list, const QString& keyField, const QString& listField);
    ExitHandler onExit;
    void reloadList();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refresh();
    void chosen(int index);
    EditorLink* link_;
    QPointer<DataSource> list_;
    QString keyField_, listField_;
};

// A drop-down list of fixed texts bound to a text field: choosing an item writes its text (or
// its stored value, when the items carry one); a value that is no item shows no selection.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName);
    // Items as shown; values (optional, same length) are what the field stores.
    void setItems(const QStringList& items, const QStringList& values = QStringList());
    ExitHandler onExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refresh();
    void chosen(int index);
    QString valueAt(int index) const;
    EditorLink* link_;
    QStringList values_;
};

// A date editor that can be empty (Null).
class DBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void bind(DataSource* ds, const QString& fieldName);
    ExitHandler onExit;
    bool isEmptyDate() const { return date() == minimumDate(); }
    void updateField();

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    EditorLink* link_;
};

// A read-only label showing a field's display text.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    void bind(DataSource* ds, const QString& fieldName);
    FieldLink* link() const { return link_; }
    // Whether the text is wider than the label: it is then drawn cut with an ellipsis on the side
    // away from its alignment (never passing for a shorter value) and shown whole on hover.
    bool textCut() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    void refresh();
    EditorLink* link_;
};

} // namespace compras::data
