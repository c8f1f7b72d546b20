#pragma once
// The grid suite's views as the screens use them, over our data grid: a table view with column
// objects (caption, field, width, alignment, editor kind, sort order, footer summary), content
// styles chosen per cell, custom drawing of a cell's colours and font, hints, hit testing, and a
// banded variant with band captions over the column titles.

#include "data/datasetmodel.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QKeyEvent;

namespace compras::framework {

class TcxGridDBTableView;
class GridFooter;

// A style of a style repository: background, text colour and font (each optional).
class TcxStyle : public QObject {
    Q_OBJECT
public:
    explicit TcxStyle(QObject* parent = nullptr, const QString& name = QString(),
                      const QColor& color = QColor(), const QColor& textColor = QColor());
    QColor Color;
    QColor TextColor;
    // A font of its own (otherwise the grid's); `bold` is the common case.
    void setFont(const QFont& f) {
        Font = f;
        hasFont = true;
    }
    void setBold(bool bold);
    QFont Font;
    bool hasFont = false;
};

enum class TcxSortOrder { soNone, soAscending, soDescending };
enum class TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum class TcxEditKind { Text, CheckBox, ComboBox, ButtonEdit, Memo, Date };

class TcxGridColumn;

// What a custom-draw handler may change before the grid paints a cell.
struct TcxCustomDrawCell {
    int row = -1;
    TcxGridColumn* column = nullptr;
    QColor textColor;
    QColor background;
    QFont font;
};

struct TcxGridHitTest {
    enum Kind { htNone, htCell, htColumnHeader, htBandHeader, htFooter, htIndicator };
    Kind kind = htNone;
    int row = -1; // dataset row (0-based) of a cell or of a row indicator
    TcxGridColumn* column = nullptr;
    int band = -1;
};

class TcxGridColumn : public QObject {
    Q_OBJECT
public:
    TcxGridColumn(TcxGridDBTableView* view, const QString& name);

    TcxGridDBTableView* GridView() const { return view_; }
    int Index() const;

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    const QString& FieldName() const { return fieldName_; }
    void setFieldName(const QString& f);
    // The dataset's field of the column (null while closed or when the field does not exist).
    data::Field* Field() const;
    int Width() const { return width_; }
    void setWidth(int w);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool r);
    const QString& DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& f);
    const QString& HeaderHint() const { return headerHint_; }
    void setHeaderHint(const QString& h) { headerHint_ = h; }

    TcxEditKind EditKind() const { return kind_; }
    // Check box storing the two values; drop-down list of fixed items; ellipsis button.
    void setCheckBox(const QVariant& checkedValue = 1, const QVariant& uncheckedValue = 0);
    void setComboBox(const QStringList& items);
    const QStringList& Items() const { return items_; }
    void setButtonEdit();
    void setMemo();
    void setDateEdit();

    TcxSortOrder SortOrder() const { return sortOrder_; }
    void setSortOrder(TcxSortOrder s);

    void setFooterSummary(TcxSummaryKind kind, const QString& format = QString());
    TcxSummaryKind FooterKind() const { return footerKind_; }
    const QString& FooterFormat() const { return footerFormat_; }

    // The band a column belongs to (banded views).
    int BandIndex() const { return band_; }
    void setBandIndex(int b);

    // Options kept for the screens that copy them between columns.
    bool Filtering = true;
    bool Moving = true;
    bool Sorting = true;
    int Tag = 0;

    // Copies caption, width, alignment, editor, formats, options and visibility.
    void Assign(const TcxGridColumn* source);

    std::function<void(TcxGridColumn*)> OnButtonClick;
    std::function<TcxStyle*(TcxGridDBTableView*, int row, TcxGridColumn*)> OnGetContentStyle;
    std::function<void(TcxGridDBTableView*, TcxCustomDrawCell&)> OnCustomDrawCell;

private:
    friend class TcxGridDBTableView;
    void changed();

    TcxGridDBTableView* view_;
    QString caption_, fieldName_, displayFormat_, headerHint_;
    int width_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_ = {};
    TcxEditKind kind_ = TcxEditKind::Text;
    QStringList items_;
    QVariant checked_ = 1, unchecked_ = 0;
    TcxSortOrder sortOrder_ = TcxSortOrder::soNone;
    TcxSummaryKind footerKind_ = TcxSummaryKind::skNone;
    QString footerFormat_;
    int band_ = 0;
};

class TcxGridDBTableView : public data::DBGrid {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr, const QString& name = QString());
    ~TcxGridDBTableView() override;

    // --- columns ---------------------------------------------------------------------------
    TcxGridColumn* CreateColumn(const QString& name = QString());
    TcxGridColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption,
                             int width = 0);
    int ColumnCount() const { return int(columns_.size()); }
    TcxGridColumn* Columns(int i) const { return columns_.value(i); }
    const QList<TcxGridColumn*>& columnList() const { return columns_; }
    TcxGridColumn* GetColumnByFieldName(const QString& fieldName) const;
    TcxGridColumn* columnByName(const QString& name) const;
    void removeColumn(TcxGridColumn* column);
    // Changes between the two are applied once, at the end.
    void BeginUpdate();
    void EndUpdate();

    // The dataset behind the view (DataController.DataSource's dataset).
    data::Query* dataSet() const;
    // A value of a row (0-based) by field name.
    QVariant rowValue(int row, const QString& fieldName) const;

    // --- footer ----------------------------------------------------------------------------
    bool FooterVisible() const { return footerVisible_; }
    void setFooterVisible(bool on);
    QVariant FooterSummaryValue(const TcxGridColumn* column) const;
    QString FooterSummaryText(const TcxGridColumn* column) const;

    // --- styles and drawing ------------------------------------------------------------------
    TcxStyle* ContentStyle = nullptr;
    std::function<TcxStyle*(TcxGridDBTableView*, int row, TcxGridColumn*)> OnGetContentStyle;
    std::function<void(TcxGridDBTableView*, TcxCustomDrawCell&)> OnCustomDrawCell;
    // The look of a cell after styles and custom drawing (what the grid paints).
    TcxCustomDrawCell cellLook(int row, TcxGridColumn* column) const;

    // --- hints and hit testing --------------------------------------------------------------
    std::function<QString(TcxGridDBTableView*, int row, TcxGridColumn*)> OnGetCellHint;
    void ShowHint(const QString& text, const QPoint& globalPos);
    void HideHint();
    // What lies under a point in the view's own coordinates.
    virtual TcxGridHitTest GetHitTest(const QPoint& pos) const;

    // --- focus ------------------------------------------------------------------------------
    TcxGridColumn* FocusedColumn() const;
    void setFocusedColumn(TcxGridColumn* column);
    int FocusedRecordIndex() const;

    // --- options ----------------------------------------------------------------------------
    bool ColumnAutoWidth() const { return autoWidth_; }
    // Columns share the view's width in the proportions they were given, but a column of numbers
    // is never narrower than its widest value in the current data (nor its title): when they do
    // not fit, the columns run past the view's width.
    void setColumnAutoWidth(bool on);
    // The width the view needs to show every visible column at its least (frame included).
    int larguraNecessaria() const { return larguraNecessaria_; }
    void setDataRowHeight(int h);
    // Enter moves to the next cell (and from the last cell of a row to the next row).
    bool GoToNextCellOnEnter = false;
    void setEditing(bool on) { setReadOnlyGrid(!on); }
    bool HideSelection = false;

    // --- events -----------------------------------------------------------------------------
    std::function<void(TcxGridDBTableView*, TcxGridColumn*)> OnColumnHeaderClick;
    // Keys in a cell editor: return true to swallow the key.
    std::function<bool(TcxGridDBTableView*, TcxGridColumn*, QKeyEvent*)> OnEditKeyDown;
    std::function<void(TcxGridDBTableView*, TcxGridColumn*, QKeyEvent*)> OnEditKeyPress;

    // Internal: rebuilds the grid's columns from the column objects.
    void layoutChanged();
    // What an empty view shows.
    static QString textoSemDados();
    // The footer strip (a child of the view under its rows).
    QWidget* footer() const;

signals:
    // The width the view needs changed (the data or the columns changed).
    void larguraNecessariaMudou(int largura);

protected:
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    void wireHeader();

private:
    friend class ColumnDelegate;
    QVariant styledData(int row, int column, int role) const;
    void fitColumns();
    int larguraMinima(int column) const;
    int margensDaCelula() const;
    bool mede(int primeiraLinha, int ultimaLinha, int primeiraColuna, int ultimaColuna) const;
    std::optional<int> larguraPelosExtremos(int coluna, int primeiraLinha, int ultimaLinha,
                                            const QFontMetrics& fm) const;
    // The widest value shown in each model column measured so far (margins included).
    mutable QHash<int, int> larguraDados_;
    // Each measured column's title and its width (without margins).
    mutable QHash<int, std::pair<QString, int>> larguraTitulos_;
    // A column the buyer widened or narrowed by hand keeps that width, also at the next opening
    // (kept per grid and column name).
    void guardaLarguraDoUsuario(int column, int largura);
    void leLargurasDoUsuario();
    QHash<QString, int> largurasDoUsuario_;
    bool largurasLidas_ = false;
    bool ajustando_ = false;

    QList<TcxGridColumn*> columns_;
    int larguraNecessaria_ = 0;
    int updating_ = 0;
    bool pendingLayout_ = false;
    bool footerVisible_ = false;
    bool autoWidth_ = false;
    bool inLayout_ = false;
    GridFooter* footer_ = nullptr;
};

class TcxGridBand : public QObject {
    Q_OBJECT
public:
    TcxGridBand(QObject* parent, const QString& caption) : QObject(parent), Caption(caption) {}
    QString Caption;
    bool Visible = true;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
    Q_OBJECT
public:
    explicit TcxGridDBBandedTableView(QWidget* parent = nullptr, const QString& name = QString());

    TcxGridBand* addBand(const QString& caption);
    int BandCount() const { return int(bands_.size()); }
    TcxGridBand* Bands(int i) const { return bands_.value(i); }
    // The band's extent over its visible columns, in the column header's coordinates; empty when
    // none of its columns shows.
    QRect bandRect(int band) const;

    TcxGridHitTest GetHitTest(const QPoint& pos) const override;

private:
    QList<TcxGridBand*> bands_;
};

} // namespace compras::framework
