#pragma once
// A row of radio buttons bound to a text field: each item stores its own value; clicking an item
// writes it (putting the dataset into edit) and then reports the click.

#include "datasource.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace compras::data {

class DBRadioGroup : public QFrame {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    void bind(DataSource* ds, const QString& fieldName);
    // Items as shown and the values they store (same length).
    void setItems(const QStringList& captions, const QStringList& values);
    void setCaptions(const QStringList& captions);
    // The item of the field's value (−1 when none).
    int itemIndex() const;
    void setItemIndex(int i);
    QRadioButton* button(int i) const { return buttons_.value(i); }

signals:
    // The user chose an item (after the value went into the field).
    void clicked();

private:
    void refresh();
    void chosen(int i);
    FieldLink* link_;
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    QStringList values_;
    bool loading_ = false;
};

} // namespace compras::data
