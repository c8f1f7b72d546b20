#pragma once
// A Qt table model over a dataset: rows are the dataset's records, columns its fields (or the
// columns a grid chooses). Editing a cell edits the record; the views stay in step with the
// dataset's current record.

#include "datasource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <functional>

namespace compras::data {

class Field;
class Query;

struct GridColumn {
    QString fieldName;
    QString caption; // empty: the field's display label
    int width = 0;   // pixels; 0 lets the view decide
    bool readOnly = false;
    bool visible = true;
    bool checkBox = false; // shown as a check box storing checkedValue / uncheckedValue
    QVariant checkedValue = 1;
    QVariant uncheckedValue = 0;
    QString displayFormat; // overrides the field's
    Qt::Alignment alignment = {};
    Qt::Alignment titleAlignment = {}; // the title's; empty: the header's default
    QString name;                      // the column component's name, for screens that look it up
};

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr);

    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return source_; }
    Query* dataSet() const;
    // Columns shown; empty shows every visible field of the dataset.
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return columns_; }
    QList<GridColumn>& columns() { return columns_; }
    int columnOfField(const QString& fieldName) const;
    Field* fieldAt(int column) const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }

    // Cell styling by screens (background, foreground, font ...): consulted first; an invalid
    // result falls back to the defaults.
    std::function<QVariant(int row, int column, int role)> styleHook;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Re-reads everything (after the column set or the dataset's fields changed).
    void reset();
    // Whether the last edit through setData was refused (a text that is no number, a value the
    // field does not take): the grid keeps its editor open on the typed text.
    bool lastEditRefused() const { return lastEditRefused_; }

signals:
    void currentRowChanged(int row);
    // A control showing the field should take the focus (a value of it was refused).
    void focusRequested(compras::data::Field* field);

private:
    int effectiveColumnCount() const;
    const GridColumn* columnSpec(int column) const;
    void connectDataSet();
    void valuesRefreshed(const QStringList& fieldNames);
    void valuesChanged(int row, const QList<Field*>& fields);

    QPointer<DataSource> source_;
    QPointer<Query> connected_;
    QList<GridColumn> columns_;
    QList<GridColumn> autoColumns_;
    bool readOnly_ = false;
    bool lastEditRefused_ = false;
};

// A grid view bound to a data source: its current row is the dataset's current record.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    DatasetModel* datasetModel() const { return model_; }
    void setDataSource(DataSource* ds);
    DataSource* dataSource() const { return model_->dataSource(); }
    void setColumns(const QList<GridColumn>& columns);
    bool readOnlyGrid() const { return model_->readOnly(); }
    void setReadOnlyGrid(bool r);
    // Column of the grid's current cell (the "selected column").
    int selectedColumn() const;
    void setSelectedColumn(int c);
    void applyColumnWidths();

signals:
    // A click on a column title (screens sort by it).
    void titleClicked(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A refused value keeps the cell's editor open, with the typed text, and the focus in it;
    // Esc (which reverts) still closes it.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Tab and Shift+Tab go through the editable cells, row after row; past the last editable
    // cell of the last row (or before the first of the first) there is none, and the focus
    // leaves the grid.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // A cell whose text does not fit shows the whole text on hover.
    bool viewportEvent(QEvent* e) override;
    // Whether the cell's text is wider than the room the cell gives it.
    bool textCut(const QModelIndex& index) const;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    // Cells whose text follows the language (Field::onValueText) are painted again.
    void changeEvent(QEvent* e) override;

private:
    void followDataset(int row);
    void focusField(Field* f);
    bool committing_ = false;
    bool refused_ = false;
    int firstVisibleColumn() const;
    DatasetModel* model_;
    bool syncing_ = false;
};

} // namespace compras::data
