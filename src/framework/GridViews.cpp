/*
 * Turns a list of column objects into a working data grid with its own cell editors, footer
 * summaries, cell styles, hints and, in the banded view, a second header row. A column's setters
 * end in the view's layoutChanged(), which rebuilds the base grid's columns from all of them in
 * list order, so a column's place in the list is also its model column number. BeginUpdate() and
 * EndUpdate() hold that rebuild back while several settings change. The model's signals drop the
 * kept footer texts and widest values they make stale; fitColumns() then shares the viewport's
 * width out again. Colours and fonts go the other way: the model asks the view through styleHook,
 * and cellLook() answers from the styles and handlers.
 */
#include "GridViews.h"

#include "data/datasource.h"
#include "data/format.h"
#include "data/guard.h"
#include "data/query.h"
#include "module/language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>

namespace compras::framework {

// --- TcxStyle ---------------------------------------------------------------------------------

TcxStyle::TcxStyle(QObject* parent, const QString& name, const QColor& color,
                   const QColor& textColor)
    : QObject(parent), Color(color), TextColor(textColor) {
    setObjectName(name);
}

// cellLook() looks at a style's Font only when hasFont is set, so the flag has to go with the
// change; a style that gives colours alone leaves the grid's font as it is.
void TcxStyle::setBold(bool bold) {
    Font.setBold(bold);
    hasFont = true;
}

// --- TcxGridColumn ----------------------------------------------------------------------------

TcxGridColumn::TcxGridColumn(TcxGridDBTableView* view, const QString& name)
    : QObject(view), view_(view) {
    setObjectName(name);
}

// The position in the view's list, found by a search on each call. It agrees with the model's
// column number because layoutChanged() hands the columns over in this same order; a column that
// is not in the list gives -1.
int TcxGridColumn::Index() const {
    return int(view_->columnList().indexOf(const_cast<TcxGridColumn*>(this)));
}

// Looked up by name on every call and not kept, so the column follows the view to another dataset.
// Callers must expect nullptr, which is also what a view without a dataset gives.
data::Field* TcxGridColumn::Field() const {
    data::Query* q = view_->dataSet();
    return q ? q->findField(fieldName_) : nullptr;
}

// The one way from a setter to the grid. Outside BeginUpdate() and EndUpdate() each call rebuilds
// the columns of the whole view and measures them again, so several settings in a row are better
// wrapped in that pair.
void TcxGridColumn::changed() {
    view_->layoutChanged();
}

void TcxGridColumn::setCaption(const QString& c) {
    caption_ = c;
    changed();
}
void TcxGridColumn::setFieldName(const QString& f) {
    fieldName_ = f;
    changed();
}
void TcxGridColumn::setWidth(int w) {
    width_ = w;
    changed();
}
void TcxGridColumn::setVisible(bool v) {
    visible_ = v;
    changed();
}
void TcxGridColumn::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    changed();
}
void TcxGridColumn::setReadOnly(bool r) {
    readOnly_ = r;
    changed();
}
void TcxGridColumn::setDisplayFormat(const QString& f) {
    displayFormat_ = f;
    changed();
}
// The check box is not an editor of the delegate below: layoutChanged() passes the kind and the
// two values to the base grid. Such a column is also left out of the quick measuring by extremes,
// since its cells do not show the number itself.
void TcxGridColumn::setCheckBox(const QVariant& checkedValue, const QVariant& uncheckedValue) {
    kind_ = TcxEditKind::CheckBox;
    checked_ = checkedValue;
    unchecked_ = uncheckedValue;
    changed();
}
void TcxGridColumn::setComboBox(const QStringList& items) {
    kind_ = TcxEditKind::ComboBox;
    items_ = items;
    changed();
}
void TcxGridColumn::setButtonEdit() {
    kind_ = TcxEditKind::ButtonEdit;
    changed();
}
// Besides the kind, this makes the cells read-only: layoutChanged() treats a memo column as
// read-only even when ReadOnly() is false.
void TcxGridColumn::setMemo() {
    kind_ = TcxEditKind::Memo;
    changed();
}
void TcxGridColumn::setDateEdit() {
    kind_ = TcxEditKind::Date;
    changed();
}
// Sets the mark in the header and leaves the rows in the order they have. The header has one mark,
// so when several columns carry an order the last of them in the list gets it.
void TcxGridColumn::setSortOrder(TcxSortOrder s) {
    sortOrder_ = s;
    changed();
}
void TcxGridColumn::setFooterSummary(TcxSummaryKind kind, const QString& format) {
    footerKind_ = kind;
    footerFormat_ = format;
    changed();
}
void TcxGridColumn::setBandIndex(int b) {
    band_ = b;
    changed();
}

// Writes the members directly, not through the setters, so that the view is laid out once at the
// end. The field name, the sort order and the handlers are not copied: the target keeps its own.
void TcxGridColumn::Assign(const TcxGridColumn* s) {
    caption_ = s->caption_;
    width_ = s->width_;
    alignment_ = s->alignment_;
    visible_ = s->visible_;
    readOnly_ = s->readOnly_;
    displayFormat_ = s->displayFormat_;
    headerHint_ = s->headerHint_;
    kind_ = s->kind_;
    items_ = s->items_;
    checked_ = s->checked_;
    unchecked_ = s->unchecked_;
    footerKind_ = s->footerKind_;
    footerFormat_ = s->footerFormat_;
    band_ = s->band_;
    Filtering = s->Filtering;
    Moving = s->Moving;
    Sorting = s->Sorting;
    changed();
}

// --- the footer -------------------------------------------------------------------------------

class GridFooter : public QWidget {
public:
    explicit GridFooter(TcxGridDBTableView* view) : QWidget(view), view_(view) {
        setObjectName(QStringLiteral("Footer"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }
    QSize sizeHint() const override { return {100, fontMetrics().height() + 8}; }

    // The summaries are kept between paints: a footer repaints on every change of colour and
    // every scroll, and a summary runs over every row - with 30 suppliers one typed price
    // repaints 31 footers. A change of a column's values forgets that column's summary only.
    QString texto(const TcxGridColumn* c) {
        // A kept text counts only while the column's kind and format are the ones it was made
        // with; otherwise it is made again and replaces the old entry. The column number is stored
        // beside it so that a range of changed columns can be forgotten without asking the columns
        // for their places.
        auto it = resumos_.constFind(c);
        if (it != resumos_.cend() && it->kind == c->FooterKind() && it->format == c->FooterFormat())
            return it->text;
        Resumo r{c->Index(), c->FooterKind(), c->FooterFormat(), textoDoResumo(view_, c)};
        resumos_.insert(c, r);
        return r.text;
    }
    void esquece() { resumos_.clear(); }
    void esquece(int primeira, int ultima) {
        // Both ends belong to the range: after a change in columns 2 to 4 the summary of column 3
        // goes and that of column 5 stays. The loop moves on through what erase() returns, because
        // the erased iterator can no longer be advanced.
        for (auto it = resumos_.begin(); it != resumos_.end();)
            it =
                it->column >= primeira && it->column <= ultima ? resumos_.erase(it) : std::next(it);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::ButtonText));
        const QHeaderView* h = view_->horizontalHeader();
        // The footer starts at the left edge of the row header when that is shown, while the
        // column header counts its positions from the viewport. The offset brings the two
        // together; without it the figures would stand too far left by the row header's width.
        const int offset =
            view_->verticalHeader()->isVisible() ? view_->verticalHeader()->width() : 0;
        for (TcxGridColumn* c : view_->columnList()) {
            const int i = c->Index();
            if (view_->isColumnHidden(i) || c->FooterKind() == TcxSummaryKind::skNone)
                continue;
            // Section positions already include the horizontal scroll, so the figures move with
            // their columns. The text keeps clear of the edges: a section at 100 that is 80 wide,
            // with no row header, gives a text area from 101 that is 76 wide.
            const QRect r(offset + h->sectionViewportPosition(i) + 1, 1, h->sectionSize(i) - 4,
                          height() - 2);
            // A column that names no horizontal alignment has its summary at the right, where
            // figures are expected, whatever side its cells use by default.
            const Qt::Alignment a =
                (c->Alignment() & Qt::AlignHorizontal_Mask) ? c->Alignment() : Qt::AlignRight;
            p.drawText(r, int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), texto(c));
        }
    }

private:
    static QString textoDoResumo(const TcxGridDBTableView* view, const TcxGridColumn* c) {
        const QVariant v = view->FooterSummaryValue(c);
        // A null summary shows as blank and not as 0. Everything else passes through a double,
        // counts included, so that one format rule serves all the kinds.
        if (data::isNull(v))
            return QString();
        if (c->FooterFormat().isEmpty())
            return data::floatToStr(data::variantToDouble(v));
        return data::formatFloat(c->FooterFormat(), data::variantToDouble(v));
    }

    struct Resumo {
        int column;
        TcxSummaryKind kind;
        QString format;
        QString text;
    };
    TcxGridDBTableView* view_;
    QHash<const TcxGridColumn*, Resumo> resumos_;
};

// --- editors ----------------------------------------------------------------------------------

class ColumnDelegate : public QStyledItemDelegate {
public:
    explicit ColumnDelegate(TcxGridDBTableView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        TcxGridColumn* c = view_->Columns(index.column());
        QWidget* editor = nullptr;
        // A column number without a column object falls back to the plain text editor, as do the
        // kinds that have no case of their own here.
        switch (c ? c->EditKind() : TcxEditKind::Text) {
        case TcxEditKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->addItems(c->Items());
            editor = combo;
            break;
        }
        case TcxEditKind::ButtonEdit: {
            auto* edit = new QLineEdit(parent);
            QAction* button = edit->addAction(ellipsisIcon(edit), QLineEdit::TrailingPosition);
            button->setObjectName(QStringLiteral("Ellipsis"));
            // The handler may outlive the column, which removeColumn() can delete while the editor
            // is open. The guarded pointer turns null then, and the click does nothing.
            QPointer<TcxGridColumn> col(c);
            connect(button, &QAction::triggered, edit, [col] {
                if (col && col->OnButtonClick)
                    data::guarded([&] { col->OnButtonClick(col); });
            });
            editor = edit;
            break;
        }
        case TcxEditKind::Date: {
            auto* date = new QDateEdit(parent);
            date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            date->setCalendarPopup(true);
            editor = date;
            break;
        }
        default:
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        if (editor) {
            // This property is how the view's eventFilter() tells a cell editor from other watched
            // objects and finds its column. An editor without it, or without the filter, would not
            // reach OnEditKeyDown and OnEditKeyPress.
            editor->setProperty("compras_column", index.column());
            editor->installEventFilter(view_);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Values padded with blanks still find their item because the text is trimmed first. A
            // text that is not in the list gives -1, which leaves the box with no item chosen.
            combo->setCurrentIndex(combo->findText(text.trimmed()));
            return;
        }
        if (auto* date = qobject_cast<QDateEdit*>(editor)) {
            const QDate d = data::strToDate(text);
            // A date box has no empty state, so an empty or unreadable text opens it on today's
            // date.
            date->setDate(d.isValid() ? d : QDate::currentDate());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The text is written, not the item's position, so the order of the items may change
            // without touching stored data. Dates go the same way, as text made by
            // data::formatDate().
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        if (auto* date = qobject_cast<QDateEdit*>(editor)) {
            model->setData(index, data::formatDate(date->date()), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    static QIcon ellipsisIcon(QWidget* w) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(w->palette().color(QPalette::Text));
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("..."));
        return QIcon(pm);
    }
    TcxGridDBTableView* view_;
};

// --- the banded header ------------------------------------------------------------------------

class BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(TcxGridDBBandedTableView* view)
        : QHeaderView(Qt::Horizontal, view), view_(view) {
        // A header made by hand does not react to clicks by default, unlike the one a table view
        // makes for itself. Without this there would be no sectionClicked for the banded view to
        // pass on as a title click.
        setSectionsClickable(true);
        setHighlightSections(false);
    }
    int bandHeight() const { return fontMetrics().height() + 8; }

protected:
    // The header grows by one band's height, paintSection() draws the titles lower by the same
    // amount, and GetHitTest() splits the header at that height. All three take it from
    // bandHeight() and must go on doing so, or titles, captions and hits would no longer agree.
    QSize sectionSizeFromContents(int logicalIndex) const override {
        QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
        s.setHeight(s.height() + bandHeight());
        return s;
    }
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
        QHeaderView::paintSection(p, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
    }
    void paintEvent(QPaintEvent* e) override {
        // The titles come first and the captions after them, in the strip that paintSection() left
        // free. The second painter opens on the viewport because that is the surface a header
        // draws on.
        QHeaderView::paintEvent(e);
        QPainter p(viewport());
        for (int b = 0; b < view_->BandCount(); ++b) {
            QRect r = view_->bandRect(b);
            if (r.isEmpty())
                continue;
            // bandRect() spans the full height of the header; only the top strip belongs to the
            // caption, and the rest would cover the titles.
            r.setHeight(bandHeight());
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = r;
            opt.text = view_->Bands(b)->Caption;
            opt.textAlignment = Qt::AlignCenter;
            opt.section = b;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    TcxGridDBBandedTableView* view_;
};

// --- TcxGridDBTableView -----------------------------------------------------------------------

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent, const QString& name) : DBGrid(parent) {
    setObjectName(name);
    setItemDelegate(new ColumnDelegate(this));
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(true);
    verticalHeader()->setVisible(false);
    // The footer has to exist before the connections below: it is the context object of several of
    // them, and their handlers call it as soon as the model reports a change.
    footer_ = new GridFooter(this);
    footer_->hide();
    // The model asks this for each cell's look. The lambda holds the view's pointer, which is why
    // the destructor takes it away again.
    datasetModel()->styleHook = [this](int row, int column, int role) {
        return styledData(row, column, role);
    };
    connect(this, &DBGrid::titleClicked, this, [this](int section) {
        TcxGridColumn* c = Columns(section);
        if (c && OnColumnHeaderClick)
            data::guarded([&] { OnColumnHeaderClick(this, c); });
    });
    // The footer follows the data and the columns.
    QAbstractItemModel* m = model();
    auto repaintFooter = [this] {
        if (footerVisible_)
            footer_->update();
    };
    auto recomputeFooter = [this, repaintFooter] {
        // Forgetting happens even while the footer is hidden, because FooterSummaryText() can be
        // asked for at that time and would otherwise return a text from the old data.
        footer_->esquece();
        repaintFooter();
    };
    connect(m, &QAbstractItemModel::modelReset, footer_, recomputeFooter);
    connect(m, &QAbstractItemModel::layoutChanged, footer_, recomputeFooter);
    connect(m, &QAbstractItemModel::rowsInserted, footer_, recomputeFooter);
    connect(m, &QAbstractItemModel::rowsRemoved, footer_, recomputeFooter);
    // A repaint of colours alone keeps the summaries; new text forgets those columns'.
    connect(m, &QAbstractItemModel::dataChanged, footer_,
            [this, repaintFooter](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                    roles.contains(Qt::EditRole))
                    footer_->esquece(topLeft.column(), bottomRight.column());
                repaintFooter();
            });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, repaintFooter);
    // Numbers are never cut: the widths follow the data.
    // The widest value of each column is kept: a change of some cells measures only those.
    // (The titles' widths stay: they are kept with the text each title had.)
    auto tudoDeNovo = [this] {
        larguraDados_.clear();
        fitColumns();
    };
    connect(m, &QAbstractItemModel::modelReset, this, tudoDeNovo);
    connect(m, &QAbstractItemModel::rowsInserted, this, tudoDeNovo);
    connect(m, &QAbstractItemModel::rowsRemoved, this, tudoDeNovo);
    connect(m, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
                // Only a change of the text shown can change a width.
                if (!papeis.isEmpty() && !papeis.contains(Qt::DisplayRole))
                    return;
                // The widths are fitted again only when a kept widest value grew: a recomputed
                // row (every supplier's figures on each price typed) seldom widens a column.
                if (mede(de.row(), ate.row(), de.column(), ate.column()))
                    fitColumns();
            });
    wireHeader();
}

// Everything here hangs on the current header object, so it must run again whenever the header is
// exchanged, as the banded view does. The filter sits on the header's viewport, which is the
// widget that receives the mouse and hint events.
void TcxGridDBTableView::wireHeader() {
    horizontalHeader()->viewport()->installEventFilter(this);
    // A width the buyer drags is the buyer's (the view's own fitting is not).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int largura) {
                // All three conditions are needed: fitColumns() resizes sections too, even while a
                // button is down, and so does other code. Only a resize with the left button held
                // and no fitting in progress is taken as a drag.
                if (autoWidth_ && !ajustando_ && (QApplication::mouseButtons() & Qt::LeftButton))
                    guardaLarguraDoUsuario(section, largura);
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, [this] {
        if (footerVisible_)
            footer_->update();
    });
}

TcxGridDBTableView::~TcxGridDBTableView() {
    // Once this body ends, the columns and handlers that the hook reads are destroyed, while the
    // base grid is still being taken down. A request for a cell's colour in between would reach a
    // view that is half gone.
    datasetModel()->styleHook = nullptr;
}

TcxGridColumn* TcxGridDBTableView::CreateColumn(const QString& name) {
    auto* c = new TcxGridColumn(this, name);
    columns_ << c;
    layoutChanged();
    return c;
}

TcxGridColumn* TcxGridDBTableView::addColumn(const QString& name, const QString& fieldName,
                                             const QString& caption, int width) {
    // Creating the column and setting its three properties would rebuild the grid four times;
    // inside the pair it is rebuilt once, when the outermost update ends.
    BeginUpdate();
    TcxGridColumn* c = CreateColumn(name);
    c->setFieldName(fieldName);
    c->setCaption(caption);
    c->setWidth(width);
    EndUpdate();
    return c;
}

// Upper and lower case count as equal, and when two columns show the same field the first in the
// list is returned. The result is nullptr when no column shows it.
TcxGridColumn* TcxGridDBTableView::GetColumnByFieldName(const QString& fieldName) const {
    for (TcxGridColumn* c : columns_)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TcxGridColumn* TcxGridDBTableView::columnByName(const QString& name) const {
    for (TcxGridColumn* c : columns_)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

void TcxGridDBTableView::removeColumn(TcxGridColumn* column) {
    // A column of another view is neither removed nor deleted. For one of ours the order matters:
    // the footer keeps its texts by the column's address, so they are forgotten before the address
    // can be given to a new column.
    if (columns_.removeAll(column) > 0) {
        footer_->esquece();
        delete column;
        layoutChanged();
    }
}

void TcxGridDBTableView::BeginUpdate() {
    ++updating_;
}

void TcxGridDBTableView::EndUpdate() {
    // Updates nest: with two calls of BeginUpdate(), the first EndUpdate() takes the count from 2
    // to 1 and does nothing, and the second lays the grid out if something changed meanwhile. A
    // surplus call is ignored and does not take the count below zero.
    if (updating_ > 0 && --updating_ == 0 && pendingLayout_)
        layoutChanged();
}

void TcxGridDBTableView::layoutChanged() {
    // While an update is open the request is only remembered. The column list may then be ahead of
    // the model, so a new column's Index() has no model column behind it until the update ends.
    if (updating_ > 0) {
        pendingLayout_ = true;
        return;
    }
    larguraDados_.clear(); // the columns may show other fields now
    larguraTitulos_.clear();
    pendingLayout_ = false;
    QList<data::GridColumn> specs;
    for (TcxGridColumn* c : columns_) {
        data::GridColumn g;
        g.fieldName = c->FieldName();
        g.caption = c->Caption();
        g.width = c->Width();
        g.readOnly = c->ReadOnly() || c->EditKind() == TcxEditKind::Memo;
        g.visible = c->Visible();
        g.checkBox = c->EditKind() == TcxEditKind::CheckBox;
        g.checkedValue = c->checked_;
        g.uncheckedValue = c->unchecked_;
        g.displayFormat = c->DisplayFormat();
        g.alignment = c->Alignment();
        g.name = c->objectName();
        specs << g;
    }
    setColumns(specs);
    // The mark is taken away first and put back when a column still has an order; otherwise
    // clearing the last order would leave the old mark standing.
    horizontalHeader()->setSortIndicatorShown(false);
    for (TcxGridColumn* c : columns_) {
        if (c->SortOrder() == TcxSortOrder::soNone)
            continue;
        horizontalHeader()->setSortIndicatorShown(true);
        horizontalHeader()->setSortIndicator(c->Index(), c->SortOrder() == TcxSortOrder::soAscending
                                                             ? Qt::AscendingOrder
                                                             : Qt::DescendingOrder);
    }
    // Fitting comes after setColumns(), because it reads from the grid which columns are hidden
    // and measures the texts that the new columns show.
    fitColumns();
    footer_->esquece();
    if (footerVisible_)
        footer_->update();
}

QWidget* TcxGridDBTableView::footer() const {
    return footer_;
}

data::Query* TcxGridDBTableView::dataSet() const {
    return datasetModel()->dataSet();
}

QVariant TcxGridDBTableView::rowValue(int row, const QString& fieldName) const {
    data::Query* q = dataSet();
    data::Field* f = q ? q->findField(fieldName) : nullptr;
    // A missing dataset or field gives a null value and no failure. The row number is passed on as
    // it is, so its range is the caller's concern.
    return f ? q->rowValue(row, f->index()) : data::Null();
}

// --- footer ------------------------------------------------------------------------------------

void TcxGridDBTableView::setFooterVisible(bool on) {
    footerVisible_ = on;
    footer_->setVisible(on);
    updateGeometries();
}

QVariant TcxGridDBTableView::FooterSummaryValue(const TcxGridColumn* c) const {
    data::Query* q = dataSet();
    if (!q || !q->active() || c->FooterKind() == TcxSummaryKind::skNone)
        return data::Null();
    const int rows = q->recordCount();
    // The count covers rows, not values, and needs no field. With 10 rows of which 3 are null in
    // this column it gives 10, while the average below divides by 7.
    if (c->FooterKind() == TcxSummaryKind::skCount)
        return rows;
    data::Field* f = c->Field();
    if (!f)
        return data::Null();
    double sum = 0, min = 0, max = 0;
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        const QVariant v = q->rowValue(r, f->index());
        if (data::isNull(v))
            continue;
        const double d = data::variantToDouble(v);
        // The first value found starts both extremes. Starting from the 0 they are declared with
        // would give a least value of 0 for a column holding 5 and 8.
        min = n == 0 ? d : std::min(min, d);
        max = n == 0 ? d : std::max(max, d);
        sum += d;
        ++n;
    }
    switch (c->FooterKind()) {
    case TcxSummaryKind::skSum:
        // A column without values sums to 0, which the footer shows; the least, the greatest and
        // the average are null then and show as blank.
        return sum;
    case TcxSummaryKind::skMin:
        return n ? QVariant(min) : data::Null();
    case TcxSummaryKind::skMax:
        return n ? QVariant(max) : data::Null();
    case TcxSummaryKind::skAverage:
        return n ? QVariant(sum / n) : data::Null();
    default:
        return data::Null();
    }
}

// The text as the footer shows it (kept between paints until the column's values change).
QString TcxGridDBTableView::FooterSummaryText(const TcxGridColumn* c) const {
    return footer_->texto(c);
}

// --- styles -------------------------------------------------------------------------------------

TcxCustomDrawCell TcxGridDBTableView::cellLook(int row, TcxGridColumn* column) const {
    // The look is built in layers, each one writing over the last: the grid's font, ContentStyle,
    // the view's style handler, the column's, then the two drawing handlers, which may change the
    // cell directly. A layer touches only what it sets: a view style with a yellow background
    // followed by a column style with red text alone gives red on yellow.
    TcxCustomDrawCell cell;
    cell.row = row;
    cell.column = column;
    cell.font = font();
    auto apply = [&](const TcxStyle* s) {
        if (!s)
            return;
        if (s->Color.isValid())
            cell.background = s->Color;
        if (s->TextColor.isValid())
            cell.textColor = s->TextColor;
        if (s->hasFont) {
            // Only what the style sets: its weight and its family when it names one.
            cell.font.setBold(s->Font.bold());
            if (!s->Font.family().isEmpty() && s->Font.family() != QFont().family())
                cell.font.setFamily(s->Font.family());
        }
    };
    auto* self = const_cast<TcxGridDBTableView*>(this);
    apply(ContentStyle);
    data::guarded([&] {
        if (OnGetContentStyle)
            apply(OnGetContentStyle(self, row, column));
        if (column && column->OnGetContentStyle)
            apply(column->OnGetContentStyle(self, row, column));
        if (OnCustomDrawCell)
            OnCustomDrawCell(self, cell);
        if (column && column->OnCustomDrawCell)
            column->OnCustomDrawCell(self, cell);
    });
    return cell;
}

QVariant TcxGridDBTableView::styledData(int row, int column, int role) const {
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
        return QVariant();
    TcxGridColumn* c = Columns(column);
    // The check spares grids without styles the cost of building a look, since the model asks for
    // every role of every cell it paints.
    const bool hooked = ContentStyle || OnGetContentStyle || OnCustomDrawCell ||
                        (c && (c->OnGetContentStyle || c->OnCustomDrawCell));
    if (!hooked)
        return QVariant();
    // The look is made anew for each of the three roles, so one painted cell can run the same
    // handler three times. Handlers should therefore be quick and give the same answer each time.
    const TcxCustomDrawCell look = cellLook(row, c);
    switch (role) {
    case Qt::BackgroundRole:
        return look.background.isValid() ? QVariant(look.background) : QVariant();
    case Qt::ForegroundRole:
        return look.textColor.isValid() ? QVariant(look.textColor) : QVariant();
    default:
        return look.font;
    }
}

// --- hints and hit testing ------------------------------------------------------------------

void TcxGridDBTableView::ShowHint(const QString& text, const QPoint& globalPos) {
    QToolTip::showText(globalPos, text, this);
}

void TcxGridDBTableView::HideHint() {
    QToolTip::hideText();
}

TcxGridHitTest TcxGridDBTableView::GetHitTest(const QPoint& pos) const {
    // The position is in the view's own coordinates, not the viewport's, and is mapped into
    // whichever part contains it. A point in the viewport that is on no cell, such as below the
    // last row, returns the result as it was constructed.
    TcxGridHitTest hit;
    const QRect vp = viewport()->geometry();
    if (footerVisible_ && footer_->geometry().contains(pos)) {
        hit.kind = TcxGridHitTest::htFooter;
    } else if (horizontalHeader()->isVisible() && horizontalHeader()->geometry().contains(pos)) {
        const QPoint hp = horizontalHeader()->mapFrom(this, pos);
        hit.kind = TcxGridHitTest::htColumnHeader;
        hit.column = Columns(horizontalHeader()->logicalIndexAt(hp));
    } else if (verticalHeader()->isVisible() && verticalHeader()->geometry().contains(pos)) {
        hit.kind = TcxGridHitTest::htIndicator;
        hit.row = verticalHeader()->logicalIndexAt(verticalHeader()->mapFrom(this, pos));
    } else if (vp.contains(pos)) {
        const QModelIndex idx = indexAt(viewport()->mapFrom(this, pos));
        if (idx.isValid()) {
            hit.kind = TcxGridHitTest::htCell;
            hit.row = idx.row();
            hit.column = Columns(idx.column());
        }
    }
    return hit;
}

// --- focus ----------------------------------------------------------------------------------

TcxGridColumn* TcxGridDBTableView::FocusedColumn() const {
    return currentIndex().isValid() ? Columns(currentIndex().column()) : nullptr;
}

void TcxGridDBTableView::setFocusedColumn(TcxGridColumn* column) {
    if (column)
        setSelectedColumn(column->Index());
}

int TcxGridDBTableView::FocusedRecordIndex() const {
    data::Query* q = dataSet();
    // Record numbers count from 1 and rows from 0, so record 1 is row 0. Without a dataset the
    // answer is -1.
    return q ? q->recNo() - 1 : -1;
}

// --- options and geometry ---------------------------------------------------------------------

void TcxGridDBTableView::setColumnAutoWidth(bool on) {
    autoWidth_ = on;
    // fitColumns() already fills the whole width, and a last section stretched by the header would
    // undo its share. Switching the option off leaves the widths of the last fitting in place,
    // since fitColumns() then returns at once.
    horizontalHeader()->setStretchLastSection(false);
    fitColumns();
}

void TcxGridDBTableView::setDataRowHeight(int h) {
    verticalHeader()->setDefaultSectionSize(h);
}

namespace {
QString chaveLargura(const QString& grade, const QString& coluna) {
    // Grid `itens` and column `preco` give `larguras/itens/preco`. The window is not part of the
    // key, so grids of the same name share the widths of columns of the same name, and renaming
    // either one loses the stored width.
    return QStringLiteral("larguras/%1/%2").arg(grade, coluna);
}
} // namespace

void TcxGridDBTableView::leLargurasDoUsuario() {
    // Set before the test for a name, so that a grid without one does not come back here at each
    // fitting. The settings are read once, for the columns that exist at that moment.
    largurasLidas_ = true;
    if (objectName().isEmpty())
        return;
    QSettings ajustes;
    for (TcxGridColumn* c : columns_) {
        const QVariant v = ajustes.value(chaveLargura(objectName(), c->objectName()));
        if (v.isValid() && v.toInt() > 0)
            largurasDoUsuario_.insert(c->objectName(), v.toInt());
    }
}

void TcxGridDBTableView::guardaLarguraDoUsuario(int column, int largura) {
    TcxGridColumn* c = Columns(column);
    if (!c || objectName().isEmpty() || c->objectName().isEmpty() || largura <= 0)
        return;
    // The dragged width is kept as a least width, not as a fixed one. The fitting that follows may
    // make the column wider to fill the grid, or hold it wider than the drag when its title or
    // numbers need more.
    largurasDoUsuario_.insert(c->objectName(), largura);
    QSettings().setValue(chaveLargura(objectName(), c->objectName()), largura);
    fitColumns();
}

int TcxGridDBTableView::larguraMinima(int column) const {
    // The column number must be valid: the list is read without a check. The result is the
    // greatest of the title, the dragged width and, for numbers, the widest value: 60, 70 and 85
    // give 85. Text columns leave their data out, so long texts can be cut.
    TcxGridColumn* c = columns_[column];
    const int doUsuario = largurasDoUsuario_.value(c->objectName(), 0);
    // The title as the header draws it (its margins and sort mark included), measured again
    // only when its text changed; the header never makes a column narrower than its least
    // section, so that counts too.
    const QHeaderView* h = horizontalHeader();
    const QString texto = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    auto kept = larguraTitulos_.find(column);
    if (kept == larguraTitulos_.end() || kept->first != texto)
        kept = larguraTitulos_.insert(column, {texto, h->sectionSizeHint(column)});
    const int titulo = std::max(h->isHidden() ? 8 : kept->second, h->minimumSectionSize());
    data::Field* f = c->Field();
    if (!f || !f->isNumeric())
        return std::max(doUsuario, titulo);
    // The widest value as the cells show it (its margins included).
    auto medida = larguraDados_.constFind(column);
    if (medida == larguraDados_.constEnd()) {
        // mede() passes over columns that have no entry, so one must exist before the call, and it
        // is looked up again afterwards because an insertion invalidates earlier iterators. At
        // most the first 5000 rows are measured here; with no rows the entry stays 0.
        larguraDados_.insert(column, 0);
        mede(0, std::min(model()->rowCount(), 5000) - 1, column, column);
        medida = larguraDados_.constFind(column);
    }
    return std::max({titulo, *medida, doUsuario});
}

int TcxGridDBTableView::margensDaCelula() const {
    // The style's focus margin plus one pixel on each side, and two pixels more: a margin of 2
    // gives (2 + 1) * 2 + 2 = 8.
    return (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) * 2 + 2;
}

namespace {

// Whether every digit is as wide as the others (true of the fonts made for figures): then texts
// that differ only in their digits are equally wide.
bool digitosDeUmaLargura(const QFontMetrics& fm) {
    const int zero = fm.horizontalAdvance(QLatin1Char('0'));
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) != zero)
            return false;
    return true;
}

// The text with each of its digits written as 0.
QString formaDoTexto(QString texto) {
    // `1.234,56` becomes `0.000,00`. Signs and separators stay, so `-12` and `12` remain two
    // shapes and are measured separately.
    for (QChar& c : texto)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            c = QLatin1Char('0');
    return texto;
}

} // namespace

// The widest text (without margins) of a column of numbers whose text only grows with their
// magnitude and sign, from the least and the greatest of its values alone: a list of 1 000 items
// shown in 31 grids is otherwise formatted and laid out number by number. Nothing when the
// column's texts do not follow its values so (a text of its own, decimals that vary, values
// that are not numbers); digits must be of one width.
std::optional<int> TcxGridDBTableView::larguraPelosExtremos(int coluna, int primeiraLinha,
                                                            int ultimaLinha,
                                                            const QFontMetrics& fm) const {
    TcxGridColumn* c = Columns(coluna);
    data::Field* f = c ? c->Field() : nullptr;
    data::Query* q = dataSet();
    if (!f || !q || f->index() < 0 || f->onGetText || f->onValueText ||
        c->EditKind() == TcxEditKind::CheckBox)
        return std::nullopt;
    // The column's own format comes before the field's. The mask judged here has to be the one the
    // cells use, or the extremes would be chosen by the wrong rule.
    const QString& mascara = c->DisplayFormat().isEmpty() ? f->displayFormat() : c->DisplayFormat();
    if (!mascara.isEmpty() && !data::maskGrowsWithMagnitude(mascara))
        return std::nullopt;
    int menor = -1, maior = -1;
    double vMenor = 0, vMaior = 0;
    for (int r = primeiraLinha; r <= ultimaLinha; ++r) {
        const QVariant v = q->rowValue(r, f->index());
        if (data::isNull(v))
            continue;
        const data::FieldType tipo = data::typeOfVariant(v);
        if (tipo != data::FieldType::Integer && tipo != data::FieldType::LargeInt &&
            tipo != data::FieldType::Float)
            return std::nullopt;
        const double x = v.toDouble();
        if (!std::isfinite(x))
            return std::nullopt;
        // Without a mask a fractional number shows as many decimals as it has; a whole one (the
        // quantities) shows as an integer does (a negative zero, should one come, is measured).
        if (tipo == data::FieldType::Float && mascara.isEmpty() &&
            (x != std::trunc(x) || std::fabs(x) >= 1e15 || (x == 0 && std::signbit(x))))
            return std::nullopt;
        // Both ends are needed because a minus sign takes room: of -1200, 5 and 300 the rows of
        // -1200 and 300 are measured, and the least value turns out the widest. The row is kept
        // beside the value so that the text comes from the model exactly as the cell shows it.
        if (menor < 0 || x < vMenor)
            menor = r, vMenor = x;
        if (maior < 0 || x > vMaior)
            maior = r, vMaior = x;
    }
    int largura = 0;
    // A row of -1 means that no value was found, so a column of nulls measures 0. That is still an
    // answer, unlike the empty result, which sends the caller to measure cell by cell.
    for (int r : {menor, maior})
        if (r >= 0)
            largura = std::max(
                largura,
                fm.horizontalAdvance(model()->index(r, coluna).data(Qt::DisplayRole).toString()));
    return largura;
}

// Widens the kept widest values of the columns measured so far with the cells of the rows and
// columns given (a kept value only grows until the data is read again); true when one grew.
bool TcxGridDBTableView::mede(int primeiraLinha, int ultimaLinha, int primeiraColuna,
                              int ultimaColuna) const {
    if (!model() || primeiraLinha < 0)
        return false;
    ultimaLinha = std::min(ultimaLinha, model()->rowCount() - 1);
    if (ultimaLinha < primeiraLinha)
        return false;
    bool cresceu = false;
    const QFontMetrics fm(font());
    const int margens = margensDaCelula();
    const bool digitos = digitosDeUmaLargura(fm);
    // Texts of one shape are laid out once (the same text once, when digits differ in width).
    QHash<QString, int> larguraDaForma;
    auto largura = [&](const QString& texto) {
        const QString forma = digitos ? formaDoTexto(texto) : texto;
        auto it = larguraDaForma.constFind(forma);
        if (it == larguraDaForma.constEnd())
            it = larguraDaForma.insert(forma, fm.horizontalAdvance(forma));
        return *it;
    };
    for (int coluna = primeiraColuna; coluna <= ultimaColuna; ++coluna) {
        auto medida = larguraDados_.find(coluna);
        if (medida == larguraDados_.end())
            continue; // measured whole when first asked for
        int maior = 0;
        // The extremes can be relied on only when digits are equally wide; in other fonts 1111 may
        // be narrower than 888, and every text has to be measured.
        if (const std::optional<int> extremos =
                digitos ? larguraPelosExtremos(coluna, primeiraLinha, ultimaLinha, fm)
                        : std::nullopt) {
            maior = *extremos;
        } else {
            for (int r = primeiraLinha; r <= ultimaLinha; ++r)
                maior = std::max(
                    maior, largura(model()->index(r, coluna).data(Qt::DisplayRole).toString()));
        }
        // An entry grows and does not shrink here, so a shorter value typed over the widest one
        // leaves the column as it is. With 8 of margins, a text of 58 raises a kept 60 to 66 and
        // reports growth; a text of 50 changes nothing.
        if (maior + margens > *medida) {
            *medida = maior + margens;
            cresceu = true;
        }
    }
    return cresceu;
}

void TcxGridDBTableView::fitColumns() {
    // Setting widths below, and whatever a receiver of larguraNecessariaMudou does to the window,
    // can lead back here. The flag stops that second run, and the scope guard clears it on the
    // early return as well.
    if (!autoWidth_ || ajustando_)
        return;
    if (!largurasLidas_)
        leLargurasDoUsuario();
    ajustando_ = true;
    auto fim = qScopeGuard([this] { ajustando_ = false; });
    QList<int> visible;
    QHash<int, int> minimo;
    int necessaria = 0;
    for (TcxGridColumn* c : columns_)
        if (!isColumnHidden(c->Index())) {
            visible << c->Index();
            minimo[c->Index()] = larguraMinima(c->Index());
            necessaria += minimo[c->Index()];
        }
    necessaria +=
        2 * frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    // The signal goes out only when the needed width changes, and before the viewport is read. A
    // receiver that widens the window at once is thus taken into account in this same fitting,
    // although the resize it causes does not start another.
    if (necessaria != larguraNecessaria_) {
        larguraNecessaria_ = necessaria;
        emit larguraNecessariaMudou(necessaria);
    }
    const int avail = viewport()->width();
    if (visible.isEmpty() || avail <= 0)
        return;
    // Widths shared out in the proportions the columns were given; a column whose share is below
    // its least takes its least, and the others share what is left.
    QSet<int> fixas;
    QHash<int, int> largura;
    // With 300 to share, equal weights and least widths of 160, 40 and 40, the first pass gives
    // 100 each and fixes the first column; the second shares the remaining 140 as 70 and 70. A
    // further pass needs a newly fixed column, so the loop ends. When the least widths exceed the
    // viewport, all end up fixed and the grid scrolls sideways.
    for (bool mudou = true; mudou;) {
        mudou = false;
        int resto = avail, peso = 0;
        for (int i : visible) {
            if (fixas.contains(i))
                resto -= minimo[i];
            else
                peso += columns_[i]->Width() > 0 ? columns_[i]->Width() : 64;
        }
        for (int i : visible) {
            if (fixas.contains(i)) {
                largura[i] = minimo[i];
                continue;
            }
            // A column without a width of its own weighs 64, here and in the sum above. The two
            // must use the same figure, or the shares would not add up to the width there is.
            const int w0 = columns_[i]->Width() > 0 ? columns_[i]->Width() : 64;
            largura[i] = peso > 0 ? std::max(resto, 0) * w0 / peso : 0;
            if (largura[i] < minimo[i]) {
                fixas.insert(i);
                mudou = true;
            }
        }
    }
    // What rounding left over goes to the last column that is not at its least.
    int usada = 0;
    for (int i : visible)
        usada += largura[i];
    for (auto it = visible.crbegin(); it != visible.crend(); ++it)
        if (!fixas.contains(*it)) {
            // Whole-number division rounds down: 100 among three equal columns gives 33 each, and
            // the last takes the pixel left over. Columns at their least are passed over, so with
            // all of them fixed nobody gets it.
            largura[*it] += std::max(avail - usada, 0);
            break;
        }
    for (int i : visible)
        setColumnWidth(i, std::max(largura[i], 8));
}

void TcxGridDBTableView::updateGeometries() {
    if (inLayout_)
        return; // the viewport was resized by our own margins below
    inLayout_ = true;
    // The base runs first because it sets the margins for the headers. The bottom margin for the
    // footer is then added to those, leaving the other three as they were.
    DBGrid::updateGeometries();
    if (footerVisible_) {
        const QMargins m = viewportMargins();
        const int h = footer_->sizeHint().height();
        setViewportMargins(m.left(), m.top(), m.right(), h);
        // The row header and the vertical scroll range were set for the taller viewport.
        const QRect vg = viewport()->geometry();
        if (verticalHeader()->isVisible())
            verticalHeader()->setGeometry(vg.left() - verticalHeader()->width(), vg.top(),
                                          verticalHeader()->width(), vg.height());
        verticalScrollBar()->setPageStep(vg.height());
        // The rows scroll by pixels, so the range is in pixels too: rows 900 high in a viewport of
        // 300 scroll up to 600. With the range of the taller viewport the last rows would stay out
        // of reach under the footer.
        verticalScrollBar()->setRange(0, std::max(0, verticalHeader()->length() - vg.height()));
        const int left =
            vg.left() - (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
        // The strip covers the row header and the viewport together, which is why paintEvent() of
        // the footer adds the row header's width. A rectangle's bottom() is its last pixel inside,
        // hence the 1 added to start below it.
        footer_->setGeometry(left, vg.bottom() + 1, vg.right() - left + 1, h);
        footer_->raise();
    }
    inLayout_ = false;
}

void TcxGridDBTableView::resizeEvent(QResizeEvent* e) {
    DBGrid::resizeEvent(e);
    // After the base, so that the viewport already has its new width when the shares are worked
    // out.
    fitColumns();
}

bool TcxGridDBTableView::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip && OnGetCellHint) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QModelIndex idx = indexAt(he->pos());
        QString text;
        if (idx.isValid())
            data::guarded([&] { text = OnGetCellHint(this, idx.row(), Columns(idx.column())); });
        if (text.isEmpty())
            return DBGrid::viewportEvent(e); // a cut text shows whole
        QToolTip::showText(he->globalPos(), text, viewport());
        return true;
    }
    return DBGrid::viewportEvent(e);
}

// The grid's own text when there is nothing to show; the optional grid translation file of the
// installation may word it otherwise.
QString TcxGridDBTableView::textoSemDados() {
    const QString padrao = tr("<Nenhum registro para exibir>");
    const GridLocalizer* l = GridLocalizer::current();
    return l ? l->text(QStringLiteral("NoDataToDisplay"), padrao) : padrao;
}

void TcxGridDBTableView::paintEvent(QPaintEvent* e) {
    data::DBGrid::paintEvent(e);
    if (model()->rowCount() > 0 || model()->columnCount() == 0)
        return;
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               textoSemDados());
}

void TcxGridDBTableView::keyPressEvent(QKeyEvent* e) {
    // The Enter of the numeric keypad carries the keypad modifier, which is therefore allowed;
    // with Shift, Ctrl or Alt the key goes to the base grid. While a cell is being edited it goes
    // there too, and the selection does not move.
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !(e->modifiers() & ~Qt::KeypadModifier);
    if (enter && GoToNextCellOnEnter && state() != QAbstractItemView::EditingState) {
        const QModelIndex next = moveCursor(QAbstractItemView::MoveNext, Qt::NoModifier);
        if (next.isValid())
            setCurrentIndex(next);
        else
            focusNextChild(); // past the last editable cell Enter leaves the grid, as Tab does
        return;
    }
    DBGrid::keyPressEvent(e);
}

bool TcxGridDBTableView::eventFilter(QObject* watched, QEvent* e) {
    // Two kinds of objects arrive here: the header's viewport, for the title hints, and the cell
    // editors, known by the property that createEditor() gave them. Whatever is not handled goes
    // on to the base grid's filter.
    if (watched == horizontalHeader()->viewport()) {
        if (e->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(e);
            TcxGridColumn* c = Columns(horizontalHeader()->logicalIndexAt(he->pos()));
            if (c && !c->HeaderHint().isEmpty()) {
                QToolTip::showText(he->globalPos(), c->HeaderHint(), horizontalHeader());
                return true;
            }
        }
        return DBGrid::eventFilter(watched, e);
    }
    // Keys in a cell editor.
    if (e->type() == QEvent::KeyPress && watched->property("compras_column").isValid()) {
        auto* ke = static_cast<QKeyEvent*>(e);
        TcxGridColumn* c = Columns(watched->property("compras_column").toInt());
        bool swallow = false;
        // A key refused here reaches neither OnEditKeyPress nor the editor. OnEditKeyPress comes
        // second and sees only keys that carry text: an arrow key goes to the first handler alone,
        // a letter to both.
        if (OnEditKeyDown)
            data::guarded([&] { swallow = OnEditKeyDown(this, c, ke); });
        if (swallow)
            return true;
        if (OnEditKeyPress && !ke->text().isEmpty())
            data::guarded([&] { OnEditKeyPress(this, c, ke); });
    }
    return DBGrid::eventFilter(watched, e);
}

// --- TcxGridDBBandedTableView -----------------------------------------------------------------

TcxGridDBBandedTableView::TcxGridDBBandedTableView(QWidget* parent, const QString& name)
    : TcxGridDBTableView(parent, name) {
    auto* header = new BandedHeader(this);
    // The plain header is deleted by the exchange: it must not reach this view's filter then.
    horizontalHeader()->viewport()->removeEventFilter(this);
    setHorizontalHeader(header);
    // The base constructor wired the plain header, and its filter and connections do not pass to
    // the new one. Without this second call the banded header would have no title hints, no
    // remembered drags and no footer following its sections.
    wireHeader();
    // Joins the new header to the signal that the base constructor already listens to, so
    // OnColumnHeaderClick works as in the plain view.
    connect(header, &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
}

TcxGridBand* TcxGridDBBandedTableView::addBand(const QString& caption) {
    auto* b = new TcxGridBand(this, caption);
    // A band is known by its place in this list, which is the number a column gives in
    // setBandIndex(). The columns themselves do not change, so repainting the header is enough.
    bands_ << b;
    horizontalHeader()->viewport()->update();
    return b;
}

QRect TcxGridDBBandedTableView::bandRect(int band) const {
    // The band reaches from its leftmost visible column to the right edge of its rightmost:
    // columns at 100 and 180, 80 and 60 wide, give a band from 100 that is 140 wide. Columns of
    // another band standing between them would be covered, so the columns of one band belong side
    // by side.
    int left = INT_MAX, right = INT_MIN;
    const QHeaderView* h = horizontalHeader();
    for (TcxGridColumn* c : columnList()) {
        const int i = c->Index();
        if (c->BandIndex() != band || isColumnHidden(i))
            continue;
        const int x = h->sectionViewportPosition(i);
        left = std::min(left, x);
        right = std::max(right, x + h->sectionSize(i));
    }
    // A left edge still at its starting value means that no visible column names the band. value()
    // gives null for a number outside the list, -1 included, so the indexing after it is reached
    // only with a valid band.
    if (left == INT_MAX || !bands_.value(band) || !bands_[band]->Visible)
        return QRect();
    return QRect(left, 0, right - left, h->height());
}

TcxGridHitTest TcxGridDBBandedTableView::GetHitTest(const QPoint& pos) const {
    TcxGridHitTest hit = TcxGridDBTableView::GetHitTest(pos);
    if (hit.kind != TcxGridHitTest::htColumnHeader)
        return hit;
    // The cast holds because the constructor installed a BandedHeader; putting another kind of
    // header on this view would break it.
    const auto* header = static_cast<const BandedHeader*>(horizontalHeader());
    // The height is measured from the header's own top. With the header at 1 and bands 22 high, a
    // point at 10 is on the band and one at 30 on the title. On a band the column is cleared, so
    // callers get one or the other.
    if (pos.y() - header->y() < header->bandHeight()) {
        hit.kind = TcxGridHitTest::htBandHeader;
        hit.band = hit.column ? hit.column->BandIndex() : -1;
        hit.column = nullptr;
    }
    return hit;
}

} // namespace compras::framework
