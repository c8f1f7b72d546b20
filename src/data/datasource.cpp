/*
 * Relays a query's signals to controls through a DataSource, and narrows them to one field through
 * a FieldLink. Several query signals arrive as the single recordChanged, so a control needs just
 * one refresh path. Writing goes the other way: a control calls edit(), which puts the dataset
 * into edit state if that is allowed, before it sets the field.
 */
#include "datasource.h"

#include "query.h"

namespace compras::data {

DataSource::DataSource(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

Query* DataSource::dataSet() const {
    return dataSet_;
}

void DataSource::setDataSet(Query* q) {
    // Each connection is dropped by its own handle, which does nothing for handles never set.
    // Without this, setting the same query again would relay its signals twice.
    for (auto* c : {&c1_, &c2_, &c3_, &c4_, &c5_, &c6_, &c7_, &c8_, &c9_, &c10_})
        disconnect(*c);
    dataSet_ = q;
    if (q) {
        c1_ = connect(q, &Query::layoutReset, this, &DataSource::recordChanged);
        c2_ = connect(q, &Query::currentChanged, this, &DataSource::recordChanged);
        c3_ = connect(q, &Query::recordChanged, this, [this](int) { emit recordChanged(); });
        c10_ = connect(q, &Query::valuesChanged, this, [this] { emit recordChanged(); });
        c4_ = connect(q, &Query::stateChanged, this, &DataSource::stateChanged);
        c5_ = connect(q, &Query::updateRecordRequested, this, &DataSource::updateData);
        c6_ = connect(q, &Query::activeChanged, this, &DataSource::recordChanged);
        c9_ = connect(q, &Query::valuesRefreshed, this, &DataSource::recordChanged);
        // Goes through setDataSet so that controls hear of the loss and clear themselves.
        c7_ = connect(q, &QObject::destroyed, this, [this] { setDataSet(nullptr); });
        c8_ = connect(q, &Query::focusRequested, this, &DataSource::focusRequested);
    }
    // Sent first, so that listeners are bound to the new query before they are told to show its
    // record. All three are sent for null as well.
    emit dataSetChanged();
    emit recordChanged();
    emit stateChanged();
}

bool DataSource::editing() const {
    return dataSet_ &&
           (dataSet_->state() == DataSetState::Edit || dataSet_->state() == DataSetState::Insert);
}

bool DataSource::edit() {
    if (!dataSet_ || !dataSet_->active())
        return false;
    if (editing())
        return true;
    if (!autoEdit_ || dataSet_->readOnly())
        return false;
    dataSet_->edit();
    // Asks for the state again instead of assuming that edit() succeeded.
    return editing();
}

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(DataSource* ds) {
    for (auto* c : {&a_, &b_, &c_, &d_, &e_})
        disconnect(*c);
    source_ = ds;
    if (ds) {
        a_ = connect(ds, &DataSource::recordChanged, this, &FieldLink::refresh);
        b_ = connect(ds, &DataSource::updateData, this, &FieldLink::flush);
        c_ = connect(ds, &DataSource::stateChanged, this, &FieldLink::stateChanged);
        d_ = connect(ds, &DataSource::dataSetChanged, this, &FieldLink::refresh);
        e_ = connect(ds, &DataSource::focusRequested, this, [this](Field* f) {
            if (f && f == field())
                emit focusRequested();
        });
    }
    // Sent for a null source too, so that the control drops the value it was showing.
    emit refresh();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    emit refresh();
}

// Looked up by name on each call and never stored, so no pointer is kept when the dataset closes
// or is replaced.
Field* FieldLink::field() const {
    if (!source_ || !source_->dataSet() || !source_->dataSet()->active())
        return nullptr;
    return source_->dataSet()->findField(fieldName_);
}

// Changes nothing itself. With auto-edit off it is true only while the dataset is already being
// edited.
bool FieldLink::canModify() const {
    Field* f = field();
    return f && !f->readOnly() && source_ && !source_->dataSet()->readOnly() &&
           (source_->autoEdit() || source_->editing());
}

bool FieldLink::editing() const {
    return source_ && source_->editing();
}

bool FieldLink::edit() {
    return canModify() && source_->edit();
}

} // namespace compras::data
