/*
 * Shows a text field as a row of radio buttons, where a button's id, its place in buttons_ and its
 * index in values_ are the same number. Signals of the link lead to refresh(), which checks the
 * button of the field's value; a click leads to chosen(), which writes the value and then emits
 * clicked(). setItems() numbers from 0 and adds to the row, so a group takes one call.
 */
#include "dbradiogroup.h"

#include "field.h"
#include "guard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace compras::data {

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QFrame(parent), link_(new FieldLink(this)), group_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(8);
    connect(link_, &FieldLink::refresh, this, &DBRadioGroup::refresh);
    connect(link_, &FieldLink::stateChanged, this, &DBRadioGroup::refresh);
    connect(group_, &QButtonGroup::idClicked, this, &DBRadioGroup::chosen);
}

void DBRadioGroup::bind(DataSource* ds, const QString& fieldName) {
    link_->setDataSource(ds);
    link_->setFieldName(fieldName);
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values) {
    values_ = values;
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], this);
        // Uses the group's own name, which must be set before: "tipo" gives "tipoItem0".
        b->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        layout()->addWidget(b);
        group_->addButton(b, i);
        buttons_ << b;
    }
    refresh();
}

void DBRadioGroup::setCaptions(const QStringList& captions) {
    for (int i = 0; i < captions.size() && i < buttons_.size(); ++i)
        buttons_[i]->setText(captions[i]);
}

int DBRadioGroup::itemIndex() const {
    return group_->checkedId();
}

void DBRadioGroup::setItemIndex(int i) {
    loading_ = true;
    // An exclusive group keeps one button checked; lifting that lets index -1 clear them all.
    group_->setExclusive(false);
    for (int k = 0; k < buttons_.size(); ++k)
        buttons_[k]->setChecked(k == i);
    group_->setExclusive(true);
    loading_ = false;
}

void DBRadioGroup::refresh() {
    Field* f = link_->field();
    const QString v = f ? f->asString().trimmed() : QString();
    // Only the field's text is trimmed, so the item values must carry no outer blanks to match.
    setItemIndex(int(values_.indexOf(v)));
}

void DBRadioGroup::chosen(int i) {
    if (loading_)
        return;
    bool escrito = false;
    guarded([&] {
        Field* f = link_->field();
        if (!f || !link_->edit())
            return;
        if (f->asString().trimmed() != values_.value(i))
            f->setAsString(values_.value(i));
        escrito = true;
    });
    // Still false when there is no field, the edit was refused or the write threw; refresh() then
    // undoes the mark Qt has already set, and no click is reported.
    if (!escrito) {
        refresh();
        return;
    }
    emit clicked();
}

} // namespace compras::data
