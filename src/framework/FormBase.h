#pragma once
// What every window of the module shares: the creation, show, activation and close handlers as
// the screens know them, the window that sees keys before its controls, context menus whose
// shortcuts work from the controls they belong to, and the texts set again when the language
// changes.

#include "data/guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QToolButton>
#include <exception>
#include <functional>

class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QVBoxLayout;

namespace compras::data {
class DBGrid;
class Query;
} // namespace compras::data

namespace compras::framework {

// A flat toolbar button. The view-only mode of the record forms disables the buttons of exactly
// this class (not of classes derived from it).
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr, const QString& name = QString());
};

// An item of a context menu. The view-only mode disables the items of exactly this class.
class TMenuItem : public QAction {
    Q_OBJECT
public:
    TMenuItem(QMenu* menu, const QString& name, const QKeySequence& shortcut = QKeySequence());
};

// How Enter moves through a window (the key is seen before the focused control):
// - NextControl: always swallowed, the focus moves to the next control;
// - GridColumns: in a plain data grid the selected column moves right (wrapping) and the grid
//   still gets the key; elsewhere swallowed and the focus moves on;
// - GridColumnsKeepEditors: as GridColumns, but multi-line text boxes and grid-suite grids keep
//   the key (a new line, the grid's own move to the next cell);
// - GridColumnsKeepMemos: as GridColumns, but multi-line text boxes keep the key; a grid-suite
//   grid does not (the record forms: Enter leaves it for the next control).
enum class EnterRule { NextControl, GridColumns, GridColumnsKeepEditors, GridColumnsKeepMemos };

// What a close handler decides.
enum class CloseAction { None, Hide, Free };

// The results of a modal window.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class FormBase : public QDialog {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr, const QString& name = QString());
    ~FormBase() override;

    // Runs the creation handler once. The window's factory calls it right after construction;
    // showing the window or calling one of its operations calls it too when nobody did.
    void ensureCreated();

    // The window's show handler: FormShow unless a screen or the view-only mode changes it.
    std::function<void()> OnShow;

    // Shows modally; returns the modal result (mrOk, mrCancel ...).
    int exec() override;
    // Closes the window with a result (the close handler runs first and may keep it open).
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }

    // Attaches a context menu to a control, or to the window itself: its items' shortcuts work
    // while the focus is on that control (or inside it); the window's own menu works anywhere
    // in the window. The menu of the innermost control wins.
    void setPopupMenu(QWidget* control, QMenu* menu);
    QMenu* popupMenu(QWidget* control) const;

    // Whether the window sees keys before its controls (FormKeyDown, FormKeyPress).
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // The layout under the toolbar where screens put their controls.
    QVBoxLayout* mainLayout() const { return mainLayout_; }

    // Moves the focus to the next control in tab order.
    void selectNext();

    // A load in progress (showing the window counts as one): a close asked for meanwhile waits
    // until it ends (and cancels the statement the database is running, so that it ends soon),
    // and so does the window's deletion through deleteLater(); either happens once the load is
    // over. Without this a close inside the show handler left a modal window's loop running with
    // the window hidden, and a deletion pulled the window from under the code loading it.
    class Carregando {
    public:
        explicit Carregando(FormBase* form);
        ~Carregando();
        Carregando(const Carregando&) = delete;
        Carregando& operator=(const Carregando&) = delete;

    private:
        QPointer<FormBase> form_;
    };
    bool carregando() const { return carregando_ > 0; }
    // Applies an Enter rule to a key seen before the control; true when the key is swallowed.
    bool applyEnterRule(EnterRule rule, QKeyEvent* e);

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormClose(CloseAction& action) { Q_UNUSED(action); }
    // Keys before the focused control: return true to swallow the key. FormKeyDown sees every
    // key; FormKeyPress only keys that produce a character or Enter.
    virtual bool FormKeyDown(QKeyEvent* e) {
        Q_UNUSED(e);
        return false;
    }
    virtual bool FormKeyPress(QKeyEvent* e) {
        Q_UNUSED(e);
        return false;
    }
    // Sets every text of the window; runs at construction and when the language changes.
    virtual void retranslateUi() {}
    // The order Tab and Enter take through the window's controls, when the window sets one (its
    // controls move while it is open); empty: the order the controls were created in. A control
    // stands for itself and the controls inside it; the hidden and disabled are passed over, and
    // after the last comes the first again.
    virtual QList<QWidget*> ordemTabulacao() const { return {}; }
    bool focusNextPrevChild(bool next) override;
    // Drops what the window holds unsaved (the window is leaving without saving it, after its
    // session was lost): every dataset of the window back to what it last read or wrote.
    virtual void DescartaAlteracoes();

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public slots:
    void reject() override;

private:
    void fimDaCarga();
    // The close handler failed with `falha`: whether the user lets the window go without what it
    // holds (asked only when trying again cannot help).
    bool saiSemGravar(std::exception_ptr falha);
    bool dispatchShortcut(QWidget* focus, QKeyEvent* e);
    bool handleKey(QWidget* focus, QKeyEvent* e);
    bool isFirstDelivery(QWidget* w, QEvent* e);

    QVBoxLayout* mainLayout_;
    bool created_ = false;
    bool keyPreview_ = true;
    bool closing_ = false;
    bool showing_ = false;
    bool filtering_ = false;
    int carregando_ = 0;
    bool fechaAposCarga_ = false;
    bool apagaAposCarga_ = false;
    int modalResult_ = mrNone;
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};

// The toolbar strip at the top of the bases: Panel_ToolBar holding Bevel_Panel, Panel_TopToolBar
// and ToolBar1, whose buttons are laid out left to right.
struct ToolbarStrip {
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QFrame* ToolBar1 = nullptr;
    QHBoxLayout* buttons = nullptr;
    QSize buttonSize{70, 26};

    // Builds the strip at the top of the window's main layout.
    void build(FormBase* form, QSize buttonSize);
    // Appends a button (or puts it before `before`).
    TSpeedButton* addButton(const QString& name, QWidget* before = nullptr);
    // A vertical divider between groups of buttons (`separator`: a blank space instead).
    QFrame* addDivider(bool separator = false, QWidget* before = nullptr);

private:
    void place(QWidget* w, QWidget* before);
};

// The window a control belongs to, as one of ours.
FormBase* formOf(QObject* o);

// Enter rules shared by the bases.
bool isPlainGrid(QWidget* w);  // a plain data grid (not a grid-suite view), or inside one
bool inCellEditor(QWidget* w); // the editor of a grid's cell (or inside one)
bool isSuiteGrid(QWidget* w);  // a grid-suite view, or inside one
bool isMultiLineText(QWidget* w);
data::DBGrid* gridOf(QWidget* w);
// The grid's selected column one to the right, from the last back to the first.
void moveToNextColumn(data::DBGrid* grid);
bool isEnterKey(const QKeyEvent* e);
// The field name of a grid column as the dataset spells it (what a quoted ORDER BY needs).
QString campoDaColuna(const data::DBGrid* grid, int column);
// The title-click sort of the second family (and of the consultation windows), on the query
// behind the grid's column.
void ordenaPorMarcas(const data::DBGrid* grid, int column, bool whereWhenNoOrderMarker);

// The hourglass while an operation runs (restored on every path).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The session user's rights, read from the session each time a list or record form opens.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
Direitos LeDireitos();

// Connects a button's click or a menu item's trigger to a handler that runs guarded.
template <class F> void onClick(QAbstractButton* b, QObject* context, F f) {
    QObject::connect(b, &QAbstractButton::clicked, context,
                     [f = std::move(f)] { data::guarded(f); });
}
template <class F> void onTriggered(QAction* a, QObject* context, F f) {
    QObject::connect(a, &QAction::triggered, context, [f = std::move(f)] { data::guarded(f); });
}

// Creates a window and runs its creation handler, as the suite's form factory does.
template <class T, class... Args> T* CriaForm(Args&&... args) {
    T* form = new T(std::forward<Args>(args)...);
    form->ensureCreated();
    return form;
}

} // namespace compras::framework
