/*
 * Ties Qt editors to one field of a dataset through an EditorLink. Signals of the data source
 * reach the editor's refresh(), which shows the field; user input goes back through userChanged()
 * or choose(). The line, memo and date editors only mark a change as pending and write it in
 * updateField(), on a flush or when the focus leaves, while the check box and the combo boxes
 * write at once. While a change is pending, refresh() in those three editors does nothing, so
 * typed content survives record signals. The loading flag keeps fills made by code from counting
 * as the user's.
 */
#include "dbcontrols.h"

#include "format.h"
#include "guard.h"
#include "query.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace compras::data {

namespace {
// Stands for Null in DBDateEdit, where it is also the minimum date; a field that really holds this
// day therefore shows as empty too.
const QDate kEmptyDate(1899, 12, 30);
} // namespace

// Every other reason counts as an exit: Tab, a mouse click or a setFocus() from code alike.
bool leavesControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// --- EditorLink -------------------------------------------------------------------------------

EditorLink::EditorLink(QObject* owner, std::function<void()> refresh, std::function<void()> flush)
    : FieldLink(owner), refresh_(std::move(refresh)), flush_(std::move(flush)) {
    connect(this, &FieldLink::refresh, this, [this] { refresh_(); });
    // A state change needs the full refresh as well: read-only, enabled and DBEdit's choice
    // between edit and display text all depend on it.
    connect(this, &FieldLink::stateChanged, this, [this] { refresh_(); });
    // Editors that write each choice at once pass no flush, as they hold nothing back.
    if (flush_)
        connect(this, &FieldLink::flush, this, [this] { flush_(); });
    // A request is passed over when the owner is no widget, takes no focus, or is hidden or
    // disabled.
    connect(this, &FieldLink::focusRequested, this, [owner] {
        auto* w = qobject_cast<QWidget*>(owner);
        if (w && w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    });
}

void EditorLink::bind(DataSource* ds, const QString& fieldName) {
    setDataSource(ds);
    setFieldName(fieldName);
}

void EditorLink::userChanged() {
    if (loading_)
        return;
    // Marked before edit(): a refresh that arrives while the dataset enters edit state then finds
    // the change pending and leaves the typed text alone.
    dirty_ = true;
    guarded([&] {
        if (!edit()) {
            // The record cannot be edited: the editor shows the field again.
            dirty_ = false;
            // Works only because dirty_ was cleared first; with a change pending the typed
            // editors' refresh returns at once.
            refresh_();
        }
    });
}

bool EditorLink::takeChange() {
    if (!dirty_)
        return false;
    // Cleared before the caller writes, so a refresh set off by the write is not held back and a
    // second flush without new input writes nothing.
    dirty_ = false;
    return true;
}

void EditorLink::load(const std::function<void()>& fill) {
    // A plain flag, not a counter: a load() inside `fill` would end the outer one early. The list
    // editors therefore call refresh() only after their own load() has returned.
    loading_ = true;
    fill();
    loading_ = false;
}

void EditorLink::leave(QWidget* control, QFocusEvent* e, const ExitHandler& onExit) {
    // The flush runs on any loss of focus, even to another window; only the handler depends on
    // leavesControl(). Both share one guarded block, so an exception from the flush skips the
    // handler, which would otherwise check a value that never reached the field.
    guarded([&] {
        if (flush_)
            flush_();
        if (onExit && leavesControl(e))
            onExit(control);
    });
}

void EditorLink::choose(const std::function<void(Field*)>& write) {
    if (loading_)
        return;
    guarded([&] {
        Field* f = field();
        if (f && edit())
            write(f);
    });
    // Runs whether or not the write happened. Qt has already moved a combo box to the chosen item,
    // so this brings back the field's value when the edit was refused.
    refresh_();
}

bool EditorLink::readOnly() const {
    return !field() || !canModify();
}

// --- DBEdit -----------------------------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent)
    : QLineEdit(parent), link_(new EditorLink(
                             this, [this] { refresh(); }, [this] { updateField(); })) {
    // textEdited comes from the user's typing and not from setText(), so the upper-case
    // replacement below does not call this slot again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (link_->loading())
            return;
        if (upper_ && text != text.toUpper()) {
            // setText() moves the cursor to the end. Typing b between A and C gives "AbC" with the
            // cursor at 2; the text becomes "ABC" and the cursor goes back to 2 instead of 3.
            const int pos = cursorPosition();
            setText(text.toUpper());
            setCursorPosition(pos);
        }
        link_->userChanged();
    });
}

void DBEdit::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBEdit::refresh() {
    if (link_->pending())
        return;
    link_->load([this] {
        Field* f = link_->field();
        if (!f)
            setText(QString());
        else
            setText(hasFocus() && link_->editing() ? f->editText() : f->displayText());
        // Limits typing to the column's size; a field without a size leaves the limit as it was.
        if (f && f->dataType() == FieldType::String && f->size() > 0)
            setMaxLength(f->size());
        setReadOnly(link_->readOnly());
        // Only ever switches upper case on: a setUpperCase(true) by the screen holds for fields
        // that do not ask for it.
        if (f && f->upperCase())
            upper_ = true;
        // setText leaves the cursor at the end: a text longer than the box would show its end.
        if (!hasFocus())
            setCursorPosition(0);
    });
}

void DBEdit::updateField() {
    if (!link_->takeChange())
        return;
    Field* f = link_->field();
    // A change whose dataset is no longer in edit state is dropped; takeChange() has already
    // cleared it.
    if (!f || !link_->editing())
        return;
    const QString t = upper_ ? text().toUpper() : text();
    // Unchanged text is not written. The second test catches what the text alone cannot show: an
    // empty box over a field that is empty but not null is still written, while one over a null
    // field is not, as long as its edit text is empty.
    if (t != f->editText() || f->isNull() != t.isEmpty())
        f->setAsString(t);
}

void DBEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Shown from its beginning while not typed in; typing goes on at the end, as before.
    if (e->reason() != Qt::MouseFocusReason && !hasSelectedText())
        end(false);
    // With the dataset already in edit state, the display text gives way to the edit text now that
    // the box has the focus.
    if (!link_->pending() && link_->editing())
        refresh();
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    link_->leave(this, e, onExit);
    // The focus is gone by now, so the display text replaces the edit text. It has to follow
    // leave(), which takes the pending change that would stop the refresh.
    refresh();
    setCursorPosition(0); // left: the beginning of a long text shows again
}

void DBEdit::keyPressEvent(QKeyEvent* e) {
    // Keys sent to a box that never took the focus (its window not yet active) go on at the end
    // of the text, as typing does after the focus came in; the cursor there sits at the
    // beginning only so that a long text shows its start.
    if (!hasFocus() && !hasSelectedText() && !e->text().isEmpty())
        end(false);
    // Gives up the text typed here and shows the field again; the change must be dropped first or
    // refresh() would return. The dataset's state is not touched, and the key still goes on to
    // QLineEdit.
    if (e->key() == Qt::Key_Escape && link_->pending()) {
        link_->dropChange();
        refresh();
    }
    QLineEdit::keyPressEvent(e);
}

// --- DBMemo -----------------------------------------------------------------------------------

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent), link_(new EditorLink(
                                  this, [this] { refresh(); }, [this] { updateField(); })) {
    // textChanged also fires for setPlainText(), so refresh() has to fill the memo inside load().
    connect(this, &QPlainTextEdit::textChanged, link_, &EditorLink::userChanged);
}

void DBMemo::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBMemo::refresh() {
    if (link_->pending())
        return;
    link_->load([this] {
        Field* f = link_->field();
        const QString t = f ? f->asString() : QString();
        // setPlainText() resets the cursor and the undo history, so a text that is already shown
        // is left alone.
        if (toPlainText() != t)
            setPlainText(t);
        setReadOnly(link_->readOnly());
    });
}

void DBMemo::updateField() {
    if (!link_->takeChange())
        return;
    Field* f = link_->field();
    // Only the texts are compared, without DBEdit's null test: equal texts leave the field as it
    // is.
    if (f && link_->editing() && toPlainText() != f->asString())
        f->setAsString(toPlainText());
}

void DBMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    link_->leave(this, e, onExit);
}

void DBMemo::keyPressEvent(QKeyEvent* e) {
    QPlainTextEdit::keyPressEvent(e);
}

// --- DBCheckBox -------------------------------------------------------------------------------

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent), link_(new EditorLink(this, [this] { refresh(); })) {}

void DBCheckBox::bind(DataSource* ds, const QString& fieldName, const QVariant& checkedValue,
                      const QVariant& uncheckedValue) {
    // Both values are set before binding, since refresh() compares the field with valueChecked.
    valueChecked = checkedValue;
    valueUnchecked = uncheckedValue;
    link_->bind(ds, fieldName);
}

void DBCheckBox::refresh() {
    Field* f = link_->field();
    // Blocks the box's signals, so that moving to another record does not reach listeners of
    // toggled() as if the user had clicked.
    QSignalBlocker block(this);
    setChecked(f && variantsEqual(f->value(), valueChecked));
}

// Qt calls this on a click in place of its own toggling. The box is not switched here: the
// opposite value goes into the field and the refresh in choose() sets the mark from it, so a
// refused edit leaves the box as it was.
void DBCheckBox::nextCheckState() {
    link_->choose([this](Field* f) { f->setValue(isChecked() ? valueUnchecked : valueChecked); });
}

void DBCheckBox::focusOutEvent(QFocusEvent* e) {
    QCheckBox::focusOutEvent(e);
    link_->leave(this, e, onExit);
}

// --- DBLookupComboBox -------------------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), link_(new EditorLink(this, [this] { refresh(); })) {
    // activated comes from the user's choice only, not from setCurrentIndex(), so refresh() never
    // writes to the field.
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::chosen);
}

void DBLookupComboBox::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBLookupComboBox::setListSource(DataSource* list, const QString& keyField,
                                     const QString& listField) {
    // Without this the former list would go on reloading the entries.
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
    link_->load([this] {
        clear();
        Query* q = list_ ? list_->dataSet() : nullptr;
        if (!q || !q->active())
            return;
        // If either field is missing from the list, the box stays empty.
        Field* key = q->findField(keyField_);
        Field* text = q->findField(listField_);
        if (key && text)
            for (int r = 0; r < q->recordCount(); ++r)
                addItem(q->rowDisplayText(r, text->index()), q->rowValue(r, key->index()));
    });
    // clear() lost the selection, so the bound field's entry is looked up again among the new
    // items.
    refresh();
}

void DBLookupComboBox::refresh() {
    link_->load([this] {
        Field* f = link_->field();
        // The first entry with an equal key wins; a null field or a key not in the list gives -1,
        // no selection.
        int found = -1;
        if (f && !f->isNull())
            for (int i = 0; i < count() && found < 0; ++i)
                if (variantsEqual(itemData(i), f->value()))
                    found = i;
        setCurrentIndex(found);
        // QComboBox has no read-only mode, so a field that cannot change disables it.
        setEnabled(f && link_->canModify());
    });
}

void DBLookupComboBox::chosen(int index) {
    link_->choose([&](Field* f) { f->setValue(index >= 0 ? itemData(index) : Null()); });
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    link_->leave(this, e, onExit);
}

// --- DBComboBox -------------------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent), link_(new EditorLink(this, [this] { refresh(); })) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, &DBComboBox::chosen);
}

void DBComboBox::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBComboBox::setItems(const QStringList& items, const QStringList& values) {
    link_->load([&] {
        clear();
        addItems(items);
        // Values of another length are ignored as a whole: three items with two values store the
        // item texts.
        values_ = values.size() == items.size() ? values : QStringList();
    });
    refresh();
}

// With items "Open", "Closed" and values "O", "C", index 1 gives "C"; without values it gives
// "Closed".
QString DBComboBox::valueAt(int index) const {
    if (index < 0)
        return QString();
    return values_.isEmpty() ? itemText(index) : values_.at(index);
}

void DBComboBox::refresh() {
    link_->load([this] {
        Field* f = link_->field();
        int found = -1;
        if (f && !f->isNull()) {
            // Fixed-width text columns arrive padded with blanks.
            const QString v = f->asString().trimmed();
            // Both sides are trimmed, so a stored "AB  " finds the item "AB"; the first match
            // wins.
            for (int i = 0; i < count() && found < 0; ++i)
                if (valueAt(i).trimmed() == v)
                    found = i;
        }
        setCurrentIndex(found);
        setEnabled(f && link_->canModify());
    });
}

void DBComboBox::chosen(int index) {
    link_->choose([&](Field* f) {
        if (index < 0)
            f->setValue(Null());
        else
            f->setAsString(valueAt(index));
    });
}

void DBComboBox::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    link_->leave(this, e, onExit);
}

// --- DBDateEdit -------------------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget* parent)
    : QDateEdit(parent), link_(new EditorLink(
                             this, [this] { refresh(); }, [this] { updateField(); })) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kEmptyDate);
    // Qt shows this text in place of the minimum date, which makes kEmptyDate look blank.
    setSpecialValueText(QStringLiteral(" "));
    // Fires for setDate() from code too: refresh() hides that with load(), while keyPressEvent()
    // relies on it.
    connect(this, &QDateEdit::dateChanged, link_, &EditorLink::userChanged);
}

void DBDateEdit::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBDateEdit::refresh() {
    if (link_->pending())
        return;
    link_->load([this] {
        Field* f = link_->field();
        setDate(f && !f->isNull() ? f->asDate() : kEmptyDate);
        setReadOnly(link_->readOnly());
    });
}

void DBDateEdit::updateField() {
    if (!link_->takeChange())
        return;
    Field* f = link_->field();
    if (!f || !link_->editing())
        return;
    // The empty date becomes Null. A DateTime field gets the chosen day at 00:00, so a time it
    // held before is not kept.
    if (isEmptyDate())
        f->setValue(Null());
    else if (f->dataType() == FieldType::DateTime)
        f->setValue(QDateTime(date(), QTime(0, 0)));
    else
        f->setValue(date());
}

void DBDateEdit::focusOutEvent(QFocusEvent* e) {
    QDateEdit::focusOutEvent(e);
    link_->leave(this, e, onExit);
}

void DBDateEdit::keyPressEvent(QKeyEvent* e) {
    // Delete or backspace on a fully selected date empties it.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && !isReadOnly() &&
        lineEdit()->selectedText() == lineEdit()->text()) {
        // Called outside load() on purpose of the signal: dateChanged marks the change as pending,
        // and the field becomes Null at the next flush.
        setDate(kEmptyDate);
        return;
    }
    QDateEdit::keyPressEvent(e);
}

// --- DBText -----------------------------------------------------------------------------------

DBText::DBText(QWidget* parent)
    : QLabel(parent), link_(new EditorLink(this, [this] { refresh(); })) {}

void DBText::bind(DataSource* ds, const QString& fieldName) {
    link_->bind(ds, fieldName);
}

void DBText::refresh() {
    // Needs neither load() nor a pending test, as a label takes no input.
    Field* f = link_->field();
    setText(f ? f->displayText() : QString());
}

bool DBText::textCut() const {
    // Wrapped text never counts as cut; otherwise a text of 130 pixels in a label 100 wide does.
    return !wordWrap() && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void DBText::paintEvent(QPaintEvent* e) {
    if (!textCut()) {
        QLabel::paintEvent(e);
        return;
    }
    // Draws the frame alone; QLabel's own painting would put the full text under the shortened
    // one.
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // A right-aligned 1234567 loses its first digits behind the ellipsis, so it cannot be read as
    // 1234.
    const Qt::TextElideMode lado = alignment() & Qt::AlignRight ? Qt::ElideLeft : Qt::ElideRight;
    p.drawText(contentsRect(), int(alignment()),
               fontMetrics().elidedText(text(), lado, contentsRect().width()));
}

bool DBText::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && textCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(e);
}

} // namespace compras::data
