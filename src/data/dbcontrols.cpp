#include "dbcontrols.h"

#include "format.h"
#include "guard.h"
#include "query.h"

#include <QKeyEvent>

namespace compras::data {

namespace {
const QDate kEmptyDate(1899, 12, 30);

bool readOnlyFor(const FieldLink* link) {
    return !link->field() || !link->canModify();
}

// Exit handlers are for the focus moving to another control of the same window; the window
// itself losing the focus (another window, a menu) is no exit.
bool leavesControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
} // namespace

// --- DBEdit -----------------------------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(new FieldLink(this)) {
    connect(link_, &FieldLink::refresh, this, &DBEdit::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBEdit::refresh);
    connect(link_, &FieldLink::flush, this, [this] { updateField(); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (loading_)
            return;
        if (upper_ && text != text.toUpper()) {
            const int pos = cursorPosition();
            setText(text.toUpper());
            setCursorPosition(pos);
        }
        dirty_ = true;
        guarded([&] {
            if (!link_->edit()) {
                dirty_ = false;
                refresh();
            }
        });
    });
}

void DBEdit::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBEdit::refresh() {
    if (dirty_)
        return;
    loading_ = true;
    Field* f = link_->field();
    if (!f)
        setText(QString());
    else
        setText(hasFocus() && link_->editing() ? f->editText() : f->displayText());
    if (f && f->dataType() == FieldType::String && f->size() > 0)
        setMaxLength(f->size());
    setReadOnly(readOnlyFor(link_));
    if (f && f->upperCase())
        upper_ = true;
    loading_ = false;
}

void DBEdit::updateField() {
    if (!dirty_)
        return;
    dirty_ = false;
    Field* f = link_->field();
    if (!f || !link_->editing())
        return;
    const QString t = upper_ ? text().toUpper() : text();
    if (t != f->editText() || f->isNull() != t.isEmpty())
        f->setAsString(t);
}

void DBEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!dirty_ && link_->editing())
        refresh();
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    guarded([&] {
        updateField();
        refresh();
        if (onExit && leavesControl(e))
            onExit(this);
    });
}

void DBEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && dirty_) {
        dirty_ = false;
        refresh();
    }
    QLineEdit::keyPressEvent(e);
}

// --- DBMemo -----------------------------------------------------------------------------------

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_(new FieldLink(this)) {
    connect(link_, &FieldLink::refresh, this, &DBMemo::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBMemo::refresh);
    connect(link_, &FieldLink::flush, this, [this] { updateField(); });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_)
            return;
        dirty_ = true;
        guarded([&] {
            if (!link_->edit()) {
                dirty_ = false;
                refresh();
            }
        });
    });
}

void DBMemo::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBMemo::refresh() {
    if (dirty_)
        return;
    loading_ = true;
    Field* f = link_->field();
    const QString t = f ? f->asString() : QString();
    if (toPlainText() != t)
        setPlainText(t);
    setReadOnly(readOnlyFor(link_));
    loading_ = false;
}

void DBMemo::updateField() {
    if (!dirty_)
        return;
    dirty_ = false;
    Field* f = link_->field();
    if (f && link_->editing() && toPlainText() != f->asString())
        f->setAsString(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    guarded([&] {
        updateField();
        if (onExit && leavesControl(e))
            onExit(this);
    });
}

void DBMemo::keyPressEvent(QKeyEvent* e) {
    QPlainTextEdit::keyPressEvent(e);
}

// --- DBCheckBox -------------------------------------------------------------------------------

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), link_(new FieldLink(this)) {
    connect(link_, &FieldLink::refresh, this, &DBCheckBox::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBCheckBox::refresh);
}

void DBCheckBox::bind(DataSource* ds, const QString& fieldName, const QVariant& checkedValue,
                      const QVariant& uncheckedValue) {
    valueChecked = checkedValue;
    valueUnchecked = uncheckedValue;
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBCheckBox::refresh() {
    Field* f = link_->field();
    QSignalBlocker block(this);
    setChecked(f && variantsEqual(f->value(), valueChecked));
}

void DBCheckBox::nextCheckState() {
    guarded([&] {
        Field* f = link_->field();
        if (!f || !link_->edit())
            return;
        f->setValue(isChecked() ? valueUnchecked : valueChecked);
        QCheckBox::nextCheckState();
    });
    refresh();
}

void DBCheckBox::focusOutEvent(QFocusEvent* e) {
    QCheckBox::focusOutEvent(e);
    if (onExit && leavesControl(e))
        guarded([&] { onExit(this); });
}

// --- DBLookupComboBox -------------------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), link_(new FieldLink(this)) {
    connect(link_, &FieldLink::refresh, this, &DBLookupComboBox::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBLookupComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::chosen);
}

void DBLookupComboBox::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBLookupComboBox::setListSource(DataSource* list, const QString& keyField,
                                     const QString& listField) {
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    keyField_ = keyField;
    listField_ = listField;
    if (list)
        connect(list, &DataSource::recordChanged, this, [this] {
            // Only a reopened list changes the entries; moving inside it does not.
            if (list_ && list_->dataSet() && count() != list_->dataSet()->recordCount())
                reloadList();
        });
    reloadList();
}

void DBLookupComboBox::reloadList() {
    loading_ = true;
    clear();
    Query* q = list_ ? list_->dataSet() : nullptr;
    if (q && q->active()) {
        Field* key = q->findField(keyField_);
        Field* text = q->findField(listField_);
        if (key && text)
            for (int r = 0; r < q->recordCount(); ++r)
                addItem(q->rowDisplayText(r, text->index()), q->rowValue(r, key->index()));
    }
    loading_ = false;
    refresh();
}

void DBLookupComboBox::refresh() {
    loading_ = true;
    Field* f = link_->field();
    int found = -1;
    if (f && !f->isNull())
        for (int i = 0; i < count(); ++i)
            if (variantsEqual(itemData(i), f->value())) {
                found = i;
                break;
            }
    setCurrentIndex(found);
    setEnabled(f && link_->canModify());
    loading_ = false;
}

void DBLookupComboBox::chosen(int index) {
    if (loading_)
        return;
    guarded([&] {
        Field* f = link_->field();
        if (!f || !link_->edit())
            return;
        f->setValue(index >= 0 ? itemData(index) : Null());
    });
    refresh();
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    if (onExit && leavesControl(e))
        guarded([&] { onExit(this); });
}

// --- DBComboBox -------------------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), link_(new FieldLink(this)) {
    setEditable(false);
    connect(link_, &FieldLink::refresh, this, &DBComboBox::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBComboBox::chosen);
}

void DBComboBox::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBComboBox::setItems(const QStringList& items, const QStringList& values) {
    loading_ = true;
    clear();
    addItems(items);
    values_ = values.size() == items.size() ? values : QStringList();
    loading_ = false;
    refresh();
}

QString DBComboBox::valueAt(int index) const {
    if (index < 0)
        return QString();
    return values_.isEmpty() ? itemText(index) : values_.at(index);
}

void DBComboBox::refresh() {
    loading_ = true;
    Field* f = link_->field();
    int found = -1;
    if (f && !f->isNull()) {
        // Fixed-width text columns arrive padded with blanks.
        const QString v = f->asString().trimmed();
        for (int i = 0; i < count(); ++i)
            if (valueAt(i).trimmed() == v) {
                found = i;
                break;
            }
    }
    setCurrentIndex(found);
    setEnabled(f && link_->canModify());
    loading_ = false;
}

void DBComboBox::chosen(int index) {
    if (loading_)
        return;
    guarded([&] {
        Field* f = link_->field();
        if (!f || !link_->edit())
            return;
        if (index < 0)
            f->setValue(Null());
        else
            f->setAsString(valueAt(index));
    });
    refresh();
}

void DBComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    if (onExit && leavesControl(e))
        guarded([&] { onExit(this); });
}

// --- DBDateEdit -------------------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget* parent) : QDateEdit(parent), link_(new FieldLink(this)) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kEmptyDate);
    setSpecialValueText(QStringLiteral(" "));
    connect(link_, &FieldLink::refresh, this, &DBDateEdit::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBDateEdit::refresh);
    connect(link_, &FieldLink::flush, this, [this] { updateField(); });
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (loading_)
            return;
        dirty_ = true;
        guarded([&] {
            if (!link_->edit()) {
                dirty_ = false;
                refresh();
            }
        });
    });
}

void DBDateEdit::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBDateEdit::refresh() {
    if (dirty_)
        return;
    loading_ = true;
    Field* f = link_->field();
    setDate(f && !f->isNull() ? f->asDate() : kEmptyDate);
    setReadOnly(readOnlyFor(link_));
    loading_ = false;
}

void DBDateEdit::updateField() {
    if (!dirty_)
        return;
    dirty_ = false;
    Field* f = link_->field();
    if (!f || !link_->editing())
        return;
    if (isEmptyDate())
        f->setValue(Null());
    else if (f->dataType() == FieldType::DateTime)
        f->setValue(QDateTime(date(), QTime(0, 0)));
    else
        f->setValue(date());
}

void DBDateEdit::focusOutEvent(QFocusEvent* e) {
    QDateEdit::focusOutEvent(e);
    guarded([&] {
        updateField();
        if (onExit && leavesControl(e))
            onExit(this);
    });
}

void DBDateEdit::keyPressEvent(QKeyEvent* e) {
    // Delete or backspace on a fully selected date empties it.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && !isReadOnly() &&
        lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(kEmptyDate);
        return;
    }
    QDateEdit::keyPressEvent(e);
}

// --- DBText -----------------------------------------------------------------------------------

DBText::DBText(QWidget* parent) : QLabel(parent), link_(new FieldLink(this)) {
    connect(link_, &FieldLink::refresh, this, &DBText::refresh);
}

void DBText::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBText::refresh() {
    Field* f = link_->field();
    setText(f ? f->displayText() : QString());
}

} // namespace compras::data
