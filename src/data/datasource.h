#pragma once
// The link between a dataset and the controls that show it: relays the dataset's changes to
// them and lets an editor put the dataset into edit state before it writes.

#include <QObject>
#include <QPointer>

namespace compras::data {

class Query;
class Field;

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr, const QString& name = QString());

    Query* dataSet() const;
    void setDataSet(Query* q);
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }
    // Puts the dataset into edit state when it is browsing and auto-edit allows it; true when
    // the dataset can then take values.
    bool edit();
    bool editing() const;

signals:
    void dataSetChanged();
    // Values of the current record or the current record itself changed.
    void recordChanged();
    void stateChanged();
    // Editors should write what they hold into their fields now.
    void updateData();
    // The control showing the field should take the focus (a value of it was refused).
    void focusRequested(compras::data::Field* field);

private:
    QPointer<Query> dataSet_;
    QMetaObject::Connection c1_, c2_, c3_, c4_, c5_, c6_, c7_, c8_, c9_, c10_;
    bool autoEdit_ = true;
};

// A control's link to one field of a data source.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);
    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return source_; }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }
    // The bound field when the dataset is open and has it.
    Field* field() const;
    bool canModify() const;
    bool editing() const;
    bool edit();

signals:
    void refresh();
    void flush();
    void stateChanged();
    // The bound field was refused: the control should take the focus.
    void focusRequested();

private:
    QPointer<DataSource> source_;
    QString fieldName_;
    QMetaObject::Connection a_, b_, c_, d_, e_;
};

} // namespace compras::data
