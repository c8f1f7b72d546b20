/*
 * Presents a dataset as a Qt table and keeps the grid view on the dataset's current record.
 * Signals of the query reach the model, which turns them into model signals, and the view then
 * reads cells back through data(). An edit goes the other way: the view's editor calls setData,
 * which moves the dataset to the row, enters edit state through the data source and writes the
 * field. Rows count from 0 here and the dataset's recNo from 1, hence the +1 and -1 in the code.
 * Grid and dataset move each other, and syncing_ stops one move from answering the other.
 */
#include "datasetmodel.h"

#include "datasource.h"
#include "format.h"
#include "guard.h"
#include "query.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QToolTip>

namespace compras::data {

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Null while there is no source, after the source was destroyed (source_ is a QPointer) or while
// the source has no dataset; the callers here check for it.
Query* DatasetModel::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

// A null source is allowed: connectDataSet still runs, lets go of the old query and resets the
// model to no rows.
void DatasetModel::setDataSource(DataSource* ds) {
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = ds;
    if (ds)
        connect(ds, &DataSource::dataSetChanged, this, [this] { connectDataSet(); });
    connectDataSet();
}

void DatasetModel::connectDataSet() {
    if (connected_)
        disconnect(connected_, nullptr, this, nullptr);
    // Remembered apart from dataSet(), because by the next call the source already returns the new
    // query and the old one could no longer be disconnected.
    connected_ = dataSet();
    if (Query* q = connected_) {
        connect(q, &Query::layoutReset, this, &DatasetModel::reset);
        connect(q, &Query::recordChanged, this, [this](int row) {
            // With no columns there is no last column to build a range from. With 5 columns, row 2
            // is reported as (2,0) to (2,4).
            if (row >= 0 && row < rowCount() && columnCount() > 0)
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
        connect(q, &Query::valuesChanged, this, &DatasetModel::valuesChanged);
        connect(q, &Query::valuesRefreshed, this, &DatasetModel::valuesRefreshed);
        connect(q, &Query::rowInserted, this, [this](int row) {
            // The model stores no rows of its own, so nothing happens between begin and end: the
            // pair only tells the views that the query's rows moved. The same goes for removal
            // below.
            beginInsertRows(QModelIndex(), row, row);
            endInsertRows();
        });
        connect(q, &Query::rowRemoved, this, [this](int row) {
            beginRemoveRows(QModelIndex(), row, row);
            endRemoveRows();
        });
        connect(q, &Query::currentChanged, this, &DatasetModel::currentRowChanged);
        connect(q, &Query::focusRequested, this, &DatasetModel::focusRequested);
    }
    reset();
}

// Rebuilds the automatic columns between begin and end, since the column count may change with
// them. They exist only when no columns were set and the dataset is open, and carry just the field
// name, so that caption, format and alignment come from the field.
void DatasetModel::reset() {
    beginResetModel();
    autoColumns_.clear();
    if (columns_.isEmpty()) {
        if (Query* q = dataSet(); q && q->active())
            for (Field* f : q->fields())
                if (f->visible()) {
                    GridColumn c;
                    c.fieldName = f->fieldName();
                    autoColumns_ << c;
                }
    }
    endResetModel();
}

void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    columns_ = columns;
    reset();
}

int DatasetModel::effectiveColumnCount() const {
    return columns_.isEmpty() ? int(autoColumns_.size()) : int(columns_.size());
}

// Points into the list in use, so the pointer must not be kept across setColumns or reset. Out of
// range gives null, which also covers the column -1 of an invalid index.
const GridColumn* DatasetModel::columnSpec(int column) const {
    const QList<GridColumn>& list = columns_.isEmpty() ? autoColumns_ : columns_;
    return (column >= 0 && column < list.size()) ? &list[column] : nullptr;
}

// Gives the position in the list in use, hidden columns included, or -1. Case is ignored, and the
// first of two columns on one field wins.
int DatasetModel::columnOfField(const QString& fieldName) const {
    const QList<GridColumn>& list = columns_.isEmpty() ? autoColumns_ : columns_;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Values set in the record (typed, or computed from one typed) change their own columns' text:
// the rest of the row only repaints (colours and figures drawn from the changed values), so that
// views measuring their columns' text measure those columns alone - with 30 suppliers one price
// sets dozens of values, each seen by every grid. Columns whose text is computed from the record
// follow every change. Neighbouring changed columns go as one range.
void DatasetModel::valuesChanged(int row, const QList<Field*>& fields) {
    const int colunas = columnCount();
    if (row < 0 || row >= rowCount() || colunas <= 0)
        return;
    // The display role is left out on purpose: views that measure text can skip this signal.
    emit dataChanged(index(row, 0), index(row, colunas - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole, Qt::DecorationRole,
                      Qt::CheckStateRole});
    int inicio = -1;
    // Runs one step past the last column, where f is null, so that a run reaching the last column
    // is closed too. With 5 columns of which 1, 2 and 4 changed, c = 3 reports 1 to 2 and c = 5
    // reports 4 to 4.
    for (int c = 0; c <= colunas; ++c) {
        const Field* f = c < colunas ? fieldAt(c) : nullptr;
        const bool mudou = f && (f->onGetText || fields.contains(f));
        if (mudou && inicio < 0)
            inicio = c;
        if (!mudou && inicio >= 0) {
            // Without a role list the signal stands for all roles, the text included.
            emit dataChanged(index(row, inicio), index(row, c - 1));
            inicio = -1;
        }
    }
}

// Colours may follow any changed value (a winner's cells), so every cell repaints; only the
// columns of the changed fields report new text, so that views measuring their columns' text
// (a grid with hundreds of columns) measure those alone.
void DatasetModel::valuesRefreshed(const QStringList& fieldNames) {
    if (rowCount() <= 0 || columnCount() <= 0)
        return;
    const QModelIndex last = index(rowCount() - 1, columnCount() - 1);
    emit dataChanged(index(0, 0), last,
                     {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole, Qt::DecorationRole});
    const QList<GridColumn>& list = columns_.isEmpty() ? autoColumns_ : columns_;
    for (int i = 0; i < list.size() && i < columnCount(); ++i)
        for (const QString& f : fieldNames)
            if (list[i].fieldName.compare(f, Qt::CaseInsensitive) == 0) {
                // One range per column, over all rows. The break keeps a column from being
                // reported twice when its field is named twice.
                emit dataChanged(index(0, i), index(last.row(), i));
                break;
            }
}

Field* DatasetModel::fieldAt(int column) const {
    const GridColumn* c = columnSpec(column);
    Query* q = dataSet();
    return (c && q) ? q->findField(c->fieldName) : nullptr;
}

// A valid parent is a cell, and the cells of a table have no children.
int DatasetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    Query* q = dataSet();
    return q ? q->recordCount() : 0;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : effectiveColumnCount();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    Query* q = dataSet();
    const GridColumn* c = columnSpec(index.column());
    if (!q || !c || !index.isValid())
        return QVariant();
    // Asked before the field is looked up, so a hook can fill a column whose field the dataset
    // does not have. Any valid result ends the call, whatever the role.
    if (styleHook) {
        QVariant styled = styleHook(index.row(), index.column(), role);
        if (styled.isValid())
            return styled;
    }
    Field* f = q->findField(c->fieldName);
    if (!f)
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: {
        if (c->checkBox)
            return QVariant();
        // displayText() takes no row and so speaks for the record the dataset is on: with recNo 5
        // only row 4 may use it. The other rows are drawn from their stored value below.
        if (row == q->recNo() - 1 && f->onGetText)
            return f->displayText();
        const QVariant v = q->rowValue(row, f->index());
        // This one is handed the value, so it works on any row; it goes before both display
        // formats.
        if (f->onValueText)
            return f->onValueText(v);
        return displayText(v, c->displayFormat.isEmpty() ? f->displayFormat() : c->displayFormat);
    }
    // The text an editor opens with: empty for null, and for numbers the field's edit format, not
    // the display format, so the column's displayFormat plays no part here.
    case Qt::EditRole: {
        const QVariant v = q->rowValue(row, f->index());
        if (isNull(v))
            return QString();
        if (f->isNumeric())
            return f->editFormat().isEmpty() ? floatToStr(variantToDouble(v))
                                             : formatFloat(f->editFormat(), variantToDouble(v));
        return displayText(v, QString());
    }
    case Qt::CheckStateRole:
        if (!c->checkBox)
            return QVariant();
        // Whatever does not equal checkedValue shows unchecked, even when it is not uncheckedValue
        // either.
        return variantsEqual(q->rowValue(row, f->index()), c->checkedValue) ? Qt::Checked
                                                                            : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (c->alignment)
            return int(c->alignment);
        if (f->isNumeric())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

// Writes one cell through the dataset and returns true only when the field took the value. Errors
// raised on the way are left to guarded, so a refusal reaches the caller as false.
bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Query* q = dataSet();
    const GridColumn* c = columnSpec(index.column());
    // Cleared before the early return, so an edit turned away because the grid or column is
    // read-only does not count as refused and leaves no editor held open.
    lastEditRefused_ = false;
    if (!q || !c || readOnly_ || c->readOnly)
        return false;
    bool done = false;
    // Runs as setData returns. done is set only at the end of the lambda, so each earlier way out
    // counts as refused, but only for typed text: a check box has no editor to keep open.
    auto refused = qScopeGuard([&] { lastEditRefused_ = !done && role == Qt::EditRole; });
    guarded([&] {
        Field* f = q->fieldByName(c->fieldName);
        if (f->readOnly())
            return;
        // The field's setters take no row and write to the current record, so the dataset must
        // stand on the edited row before it enters edit state. Row 3 is recNo 4.
        if (q->recNo() - 1 != index.row())
            q->setRecNo(index.row() + 1);
        if (!source_->edit())
            return;
        if (role == Qt::CheckStateRole && c->checkBox) {
            const bool checked = value.toInt() == Qt::Checked;
            f->setValue(checked ? c->checkedValue : c->uncheckedValue);
        } else if (role == Qt::EditRole) {
            if (f->upperCase())
                f->setAsString(value.toString().toUpper());
            else
                f->setAsString(value.toString());
        } else {
            // Reached for other roles, and for a check state sent to a column that is not a check
            // box; done stays false.
            return;
        }
        done = true;
    });
    return done;
}

// An editable check box column can be toggled but never gets ItemIsEditable, so no text editor
// opens over it. Read-only on the grid, the column, the field or the dataset is enough to take
// both away.
Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn* c = columnSpec(index.column());
    Field* f = fieldAt(index.column());
    const bool editable = c && f && !readOnly_ && !c->readOnly && !f->readOnly() && dataSet() &&
                          !dataSet()->readOnly();
    if (c && c->checkBox)
        fl |= Qt::ItemIsUserCheckable;
    if (editable && !(c && c->checkBox))
        fl |= Qt::ItemIsEditable;
    if (!editable && c && c->checkBox)
        fl &= ~Qt::ItemIsUserCheckable;
    return fl;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return QAbstractTableModel::headerData(section, o, role);
    const GridColumn* c = columnSpec(section);
    if (!c)
        return QVariant();
    // An unset alignment returns an invalid value, which leaves the header its default. A set one
    // is centred vertically as well.
    if (role == Qt::TextAlignmentRole)
        return c->titleAlignment ? QVariant(int(c->titleAlignment | Qt::AlignVCenter)) : QVariant();
    // The title falls back from the column's caption to the field's label, and to the bare field
    // name when the field is not found.
    if (!c->caption.isEmpty())
        return c->caption;
    if (Field* f = fieldAt(section))
        return f->displayLabel();
    return c->fieldName;
}

// --- DBGrid -----------------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DatasetModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(model_, &DatasetModel::currentRowChanged, this, &DBGrid::followDataset);
    connect(model_, &DatasetModel::focusRequested, this, &DBGrid::focusField);
    // A model reset drops the view's current cell, so the widths and the dataset's row are put
    // back here. Slots run in the order they were connected, and setModel above connected the
    // view's own reset first.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        if (Query* q = model_->dataSet())
            followDataset(q->recNo() - 1);
    });
}

// A changed record repaints its own band only: for a range the view repaints its whole viewport,
// and a screen that shows one record in many grids (a grid per supplier) would repaint every grid
// whole on each value it recomputes. Editors open only on the current cell, which the view still
// hands the new value as it does for one cell.
void DBGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                         const QList<int>& roles) {
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.row() != bottomRight.row()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int row = topLeft.row();
    const QModelIndex atual = currentIndex();
    // Passing the current cell alone as the range keeps the base class on its single-cell path,
    // which refreshes an open editor.
    if (atual.row() == row && atual.column() >= topLeft.column() &&
        atual.column() <= bottomRight.column())
        QTableView::dataChanged(atual, atual, roles);
    const int y = rowViewportPosition(row);
    const int h = rowHeight(row);
    // A hidden row has height 0 and is skipped, as are rows scrolled out. A row at y = -15 with
    // height 20 still shows 5 pixels and is repainted.
    if (isVisible() && h > 0 && y + h > 0 && y < viewport()->height())
        viewport()->update(QRect(0, y, viewport()->width(), h));
}

void DBGrid::setDataSource(DataSource* ds) {
    model_->setDataSource(ds);
}

void DBGrid::setColumns(const QList<GridColumn>& columns) {
    model_->setColumns(columns);
    // Hiding belongs to the view's header, not to the model, so it is applied after the model has
    // taken the new columns.
    for (int i = 0; i < columns.size(); ++i)
        setColumnHidden(i, !columns[i].visible);
    applyColumnWidths();
}

// Runs again after each model reset. A width of 0 leaves the column as the view has it, and
// automatic columns are not touched, since columns() holds only those that were set.
void DBGrid::applyColumnWidths() {
    const QList<GridColumn>& cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].width > 0)
            setColumnWidth(i, cols[i].width);
}

void DBGrid::setReadOnlyGrid(bool r) {
    model_->setReadOnly(r);
    // The model's setter sends no signal, so the repaint is asked for here.
    viewport()->update();
}

int DBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

// Stays on the current row, or takes row 0 when there is no current cell. An empty grid ignores
// the call.
void DBGrid::setSelectedColumn(int c) {
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(row, c));
}

// Moves the grid to the dataset's row and keeps the column. syncing_ is held meanwhile so that
// currentChanged does not send the move back to the dataset. A row out of range, such as -1 for
// recNo 0, leaves the current cell alone.
void DBGrid::followDataset(int row) {
    if (syncing_)
        return;
    syncing_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const int col = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
        const QModelIndex idx = model_->index(row, col);
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
        scrollTo(idx);
    }
    syncing_ = false;
}

int DBGrid::firstVisibleColumn() const {
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return 0;
}

// Carries a move of the grid's current cell to the dataset. Moves within a row stop at the recNo
// check, so walking along the columns does not touch the dataset.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid())
        return;
    Query* q = model_->dataSet();
    if (!q || !q->active() || q->recNo() - 1 == current.row())
        return;
    // While set, a currentRowChanged sent during the move finds followDataset doing nothing.
    syncing_ = true;
    guarded([&] { q->setRecNo(current.row() + 1); });
    // Has to be cleared before the check below, because followDataset returns at once while it is
    // set.
    syncing_ = false;
    // A refused move (a record that could not be posted) keeps the grid on the dataset's row.
    if (q->recNo() - 1 != current.row())
        followDataset(q->recNo() - 1);
}

// Acts only if this grid is visible and shows the field in a visible column, since other controls
// on the same source get the request too. recNo below 1 means there is no record to go to.
void DBGrid::focusField(Field* f) {
    const int column = f ? model_->columnOfField(f->fieldName()) : -1;
    Query* q = model_->dataSet();
    if (column < 0 || isColumnHidden(column) || !isVisible() || !q || q->recNo() < 1)
        return;
    setCurrentIndex(model_->index(q->recNo() - 1, column));
    setFocus(Qt::OtherFocusReason);
}

void DBGrid::commitData(QWidget* editor) {
    // The error's message box takes the focus from the editor, which commits once more.
    if (committing_)
        return;
    committing_ = true;
    QTableView::commitData(editor);
    committing_ = false;
    // Kept for closeEditor, which has to know how the commit went when it decides whether the
    // editor may close.
    refused_ = model_->lastEditRefused();
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (committing_)
        return; // the focus went to the message of a commit still running
    // The revert hint is let through even after a refusal; otherwise Esc could not leave a cell
    // whose text is refused.
    if (refused_ && hint != QAbstractItemDelegate::RevertModelCache) {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    refused_ = false;
    const bool proxima = hint == QAbstractItemDelegate::EditNextItem;
    // Worked out before the base class closes the editor, because that call moves the current cell
    // and the question is whether there was a next cell from here.
    const bool sai = (proxima || hint == QAbstractItemDelegate::EditPreviousItem) &&
                     !moveCursor(proxima ? MoveNext : MovePrevious, Qt::NoModifier).isValid();
    QTableView::closeEditor(editor, hint);
    // Called on QWidget by name, because the item view's own version turns the request into a Tab
    // key press inside the grid.
    if (sai)
        QWidget::focusNextPrevChild(proxima);
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious)
        return QTableView::moveCursor(action, modifiers);
    const QModelIndex atual = currentIndex();
    if (!atual.isValid())
        return QModelIndex();
    // Whether a column is editable is the column's (and its field's), the same on every row.
    QList<int> editaveis;
    // Check box columns count as stops too. The list comes out in ascending order, which the
    // searches below rely on.
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c) && (model_->flags(model_->index(atual.row(), c)) &
                                   (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
            editaveis << c;
    if (editaveis.isEmpty())
        return QModelIndex();
    // With editable columns 1 and 3, next from column 3 of row 0 goes to column 1 of row 1, and
    // previous from there goes back to column 3 of row 0.
    if (action == MoveNext) {
        for (int c : editaveis)
            if (c > atual.column())
                return model_->index(atual.row(), c);
        return atual.row() + 1 < model_->rowCount()
                   ? model_->index(atual.row() + 1, editaveis.first())
                   : QModelIndex();
    }
    for (auto it = editaveis.crbegin(); it != editaveis.crend(); ++it)
        if (*it < atual.column())
            return model_->index(atual.row(), *it);
    return atual.row() > 0 ? model_->index(atual.row() - 1, editaveis.last()) : QModelIndex();
}

bool DBGrid::textCut(const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    // The font role may make the cell bold or larger than the grid, which changes the width of the
    // text.
    QFont font = this->font();
    if (const QVariant f = index.data(Qt::FontRole); f.canConvert<QFont>())
        font = f.value<QFont>();
    // The item delegate's margins: the focus frame's on each side, plus one.
    const int margin = (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) * 2;
    // With a frame margin of 2 the cell loses (2 + 1) * 2 = 6 pixels, so a 95 pixel text is cut in
    // a 100 pixel column, which has room for 94.
    return QFontMetrics(font).horizontalAdvance(text) > visualRect(index).width() - margin;
}

void DBGrid::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        viewport()->update();
}

bool DBGrid::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(e);
    auto* he = static_cast<QHelpEvent*>(e);
    const QModelIndex index = indexAt(he->pos());
    if (index.isValid() && textCut(index))
        QToolTip::showText(he->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                           visualRect(index));
    else
        QToolTip::hideText();
    // Handled in both cases, so the base class shows no tip of its own; moving to a cell whose
    // text fits hides the one on screen.
    return true;
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    Query* q = model_->dataSet();
    // With a cell editor open Esc belongs to that editor; only outside it does the key cancel the
    // changes of the whole record.
    if (e->key() == Qt::Key_Escape && q && state() != QAbstractItemView::EditingState &&
        (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert)) {
        guarded([&] { q->cancel(); });
        return;
    }
    QTableView::keyPressEvent(e);
}

} // namespace compras::data
