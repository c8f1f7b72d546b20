/*
 * Runs the life cycle, keyboard handling and caption fitting of the dialog windows, with the
 * toolbar and grid helpers they share. showEvent creates the contents once and runs the show and
 * activate handlers under a loading count; a close or deletion asked for meanwhile waits until
 * that count is back at zero. While shown, the window filters the application's events and takes a
 * key press first to the popup menus' shortcuts, then to FormKeyDown and FormKeyPress. A close
 * passes through FormClose, which may refuse it, and modalResult_ carries the outcome back to
 * exec.
 */
#include "FormBase.h"

#include "GridViews.h"
#include "Legendas.h"
#include "SqlRewrite.h"
#include "data/database.h"
#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/errors.h"
#include "data/guard.h"
#include "data/query.h"
#include "data/tempquery.h"
#include "module/uiservice.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace compras::framework {

namespace {

const char kPopupProperty[] = "compras_popupMenu";

// Keypad Enter is turned into Return and the keypad flag is dropped, so Alt with the keypad's
// Enter gives the same sequence as Alt+Return.
QKeySequence sequenceOf(const QKeyEvent* e) {
    int key = e->key();
    Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

// Only the first key combination of each sequence is compared. An empty sequence matches nothing,
// which also keeps a[0] and b[0] from being read when they do not exist.
bool sameShortcut(const QKeySequence& a, const QKeySequence& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    auto norm = [](QKeyCombination c) {
        Qt::Key k = c.key() == Qt::Key_Enter ? Qt::Key_Return : c.key();
        return QKeyCombination(c.keyboardModifiers() & ~Qt::KeypadModifier, k);
    };
    return norm(a[0]) == norm(b[0]);
}

// Searches depth first in menu order and returns the first match even if it is disabled; the
// caller decides whether it may run. An action that opens a submenu is only descended into, not
// matched itself.
QAction* findShortcut(QMenu* menu, const QKeySequence& seq) {
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findShortcut(sub, seq))
                return found;
            continue;
        }
        if (sameShortcut(a->shortcut(), seq))
            return a;
    }
    return nullptr;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name) : QToolButton(parent) {
    setObjectName(name);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click leaves the focus in the current editor, so the editor gets no focus-out event from
    // it. Code that depends on the editor's exit validation has to run that itself.
    setFocusPolicy(Qt::NoFocus);
}

TMenuItem::TMenuItem(QMenu* menu, const QString& name, const QKeySequence& shortcut)
    : QAction(menu) {
    setObjectName(name);
    setShortcut(shortcut);
    // Shown in the menu only: the window dispatches the shortcut itself, ahead of the control
    // that has the focus.
    setShortcutContext(Qt::WidgetShortcut);
    if (menu)
        menu->addAction(this);
}

// --- FormBase ---------------------------------------------------------------------------------

FormBase::FormBase(QWidget* parent, const QString& name) : QDialog(parent) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    mainLayout_ = new QVBoxLayout(this);
    mainLayout_->setContentsMargins(0, 0, 0, 0);
    mainLayout_->setSpacing(2);
    // OnShow can be replaced from outside; by default it calls the virtual FormShow. The call
    // happens when the window is shown, by which time the derived class is fully constructed.
    OnShow = [this] { FormShow(); };
}

FormBase::~FormBase() {
    // A window destroyed while visible has not been through hideEvent, so the filter is taken off
    // here.
    if (filtering_)
        qApp->removeEventFilter(this);
}

void FormBase::ensureCreated() {
    if (created_)
        return;
    // Set before the call, so that a show triggered from within FormCreate does not run it again.
    // A FormCreate that throws is not repeated either.
    created_ = true;
    FormCreate();
}

int FormBase::exec() {
    // Creation comes before the window appears, and showEvent then finds it done. A modal result
    // set during FormCreate is wiped by the reset that follows.
    data::guarded([&] { ensureCreated(); });
    modalResult_ = mrNone;
    QDialog::exec();
    // A window closed without any result counts as cancelled.
    const int r = modalResult_ == mrNone ? int(mrCancel) : modalResult_;
    modalResult_ = r;
    return r;
}

void FormBase::setModalResult(int result) {
    modalResult_ = result;
    // mrNone only clears the result and leaves the window open; any other value also asks for the
    // close.
    if (result == mrNone)
        return;
    // Closing while the window is still being shown would leave a modal run waiting forever:
    // the close waits for the window's event loop.
    if (showing_)
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    else
        close();
}

void FormBase::setPopupMenu(QWidget* control, QMenu* menu) {
    // dispatchShortcut finds the menu through this property. It holds a plain pointer that is not
    // cleared when the menu dies, so the menu has to live as long as the control uses it.
    control->setProperty(kPopupProperty, QVariant::fromValue<QObject*>(menu));
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> m(menu);
    connect(control, &QWidget::customContextMenuRequested, menu, [control, m](const QPoint& pos) {
        if (!m)
            return;
        QWidget* origin = control;
        // Scroll areas report the position relative to their viewport, not to their own frame, so
        // it must be mapped from there.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            origin = area->viewport();
        m->popup(origin->mapToGlobal(pos));
    });
}

QMenu* FormBase::popupMenu(QWidget* control) const {
    return qobject_cast<QMenu*>(control->property(kPopupProperty).value<QObject*>());
}

void FormBase::selectNext() {
    // Ends up in focusNextPrevChild below, so Enter and Tab follow the same order.
    focusNextChild();
}

namespace {

// The control of `w` that takes the focus from the keyboard: itself, or the first one inside it
// (a radio group's checked button before the others).
QWidget* alvoDoTeclado(QWidget* w) {
    auto aceita = [](QWidget* c) {
        return (c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled();
    };
    // A hidden or disabled container yields nothing, and the caller moves on to the next entry.
    if (!w->isVisible() || !w->isEnabled())
        return nullptr;
    if (aceita(w))
        return w;
    const QList<QWidget*> dentro = w->findChildren<QWidget*>();
    for (QWidget* c : dentro)
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isChecked() && aceita(c))
            return c;
    for (QWidget* c : dentro)
        if (aceita(c))
            return c;
    return nullptr;
}

} // namespace

bool FormBase::focusNextPrevChild(bool next) {
    // The order comes from ordemTabulacao() instead of Qt's own chain. An entry may be a
    // container: the current position is the first entry that is the focused widget or holds it,
    // so the next step leaves the container as a whole. With the focus outside the list, Qt's
    // order applies.
    const QList<QWidget*> ordem = ordemTabulacao();
    QWidget* foco = focusWidget();
    int atual = -1;
    for (int i = 0; foco && i < ordem.size() && atual < 0; ++i)
        if (ordem[i] && (ordem[i] == foco || ordem[i]->isAncestorOf(foco)))
            atual = i;
    if (atual < 0)
        return QDialog::focusNextPrevChild(next);
    for (int passo = 1; passo <= ordem.size(); ++passo) {
        const int n = int(ordem.size());
        // Wraps around at both ends; n is added because % keeps the sign. Going back from entry 0
        // of 5 gives (-1 % 5 + 5) % 5 = 4. The last step comes back to the starting entry itself.
        QWidget* w = ordem[((atual + (next ? passo : -passo)) % n + n) % n];
        if (QWidget* alvo = w ? alvoDoTeclado(w) : nullptr) {
            alvo->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // A control scrolled out of sight comes into it.
            for (QWidget* p = alvo->parentWidget(); p && p != this; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p))
                    area->ensureWidgetVisible(alvo, 0, 0);
            return true;
        }
    }
    return QDialog::focusNextPrevChild(next);
}

// True means the key is used up; false lets it travel on to the control. In a plain grid the
// column moves and the key is still passed on, so the grid or its editor receives Enter as well.
bool FormBase::applyEnterRule(EnterRule rule, QKeyEvent* e) {
    if (!isEnterKey(e))
        return false;
    QWidget* focus = focusWidget();
    if (rule != EnterRule::NextControl && focus) {
        if (isPlainGrid(focus)) {
            moveToNextColumn(gridOf(focus));
            return false;
        }
        // Under GridColumns a multi-line editor gives up Enter to the move to the next control;
        // the rules other than that and NextControl leave it the line break.
        if (rule != EnterRule::GridColumns && isMultiLineText(focus))
            return false;
        if (rule == EnterRule::GridColumnsKeepEditors && isSuiteGrid(focus))
            return false;
    }
    selectNext();
    return true;
}

void FormBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not load the screen again.
    if (e->spontaneous())
        return;
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    // Declared before the handlers run so that its destructor comes after them and after the
    // caption fitting; only then may a postponed close or deletion go ahead.
    Carregando carga(this);
    data::guarded([&] { ensureCreated(); });
    showing_ = true;
    if (OnShow)
        data::guarded([&] { OnShow(); });
    data::guarded([&] { FormActivate(); });
    showing_ = false;
    // Comes last so that captions set by the handlers are measured too.
    ajustaLegendas(this);
}

FormBase::Carregando::Carregando(FormBase* form) : form_(form) {
    // A count and not a flag, because loads can nest: only the end of the outermost one acts on
    // what was postponed.
    ++form->carregando_;
}

FormBase::Carregando::~Carregando() {
    if (form_)
        form_->fimDaCarga();
}

void FormBase::fimDaCarga() {
    if (--carregando_ > 0)
        return;
    // Deletion wins over a close asked for in the same load, and the pending close is dropped.
    // deleteLater is issued again because event() swallowed the earlier request.
    if (apagaAposCarga_) {
        apagaAposCarga_ = fechaAposCarga_ = false;
        deleteLater();
    } else if (fechaAposCarga_) {
        fechaAposCarga_ = false;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void FormBase::DescartaAlteracoes() {
    // Reaches only queries that are children of this window, at any depth. A screen that edits a
    // query owned by another window has to override this. An edit in progress is cancelled before
    // the cached changes are dropped.
    for (data::Query* q : findChildren<data::Query*>()) {
        if (!q->active())
            continue;
        data::guarded([q] {
            q->cancel();
            q->cancelUpdates();
        });
    }
}

bool FormBase::saiSemGravar(std::exception_ptr falha) {
    // Only what cannot be saved by trying again: a session still lost (the user did not connect
    // again), or a record another user changed or deleted.
    bool alterado = false;
    // An exception_ptr cannot be asked for its type, so it is thrown again and sorted by the catch
    // clauses; any other exception leaves alterado false.
    try {
        std::rethrow_exception(falha);
    } catch (const data::RecordChangedError&) {
        alterado = true;
    } catch (...) {
    }
    data::Database* db = data::Database::find(QStringLiteral("Data_Base"));
    const bool perdida = db && db->connectionLost();
    if (!alterado && !perdida)
        return false;
    // When both conditions hold, the lost connection is the reason given.
    const QString motivo =
        perdida ? tr("A conexão com o banco de dados foi perdida e o que esta tela tem a gravar "
                     "não pôde ser gravado.")
                : tr("O que esta tela tem a gravar não pôde ser gravado: outro usuário alterou "
                     "ou excluiu os mesmos dados.");
    if (ui::question(motivo + QLatin1Char('\n') +
                         tr("Deseja fechar a tela e descartar as alterações não gravadas?"),
                     ui::Yes | ui::No, ui::No, this) != ui::Yes)
        return false;
    DescartaAlteracoes();
    return true;
}

void FormBase::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Mirrors showEvent: minimising keeps the filter, while a real hide removes it so that a
    // hidden window no longer looks at the application's keys.
    if (!e->spontaneous() && filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
}

void FormBase::closeEvent(QCloseEvent* e) {
    if (carregando_ > 0) {
        // Closed while loading: the window goes once the load is over; the statement the
        // database is running is asked to stop, so that this is soon.
        fechaAposCarga_ = true;
        if (data::Database* db = data::Database::find(QStringLiteral("Data_Base"));
            db && db->busy())
            db->cancel();
        e->ignore();
        return;
    }
    CloseAction action = CloseAction::Hide;
    bool ran = false;
    // While this is set, reject() goes straight to QDialog; otherwise it would call close() and
    // start the close handling a second time.
    closing_ = true;
    std::exception_ptr falha;
    try {
        FormClose(action);
        ran = true;
    } catch (...) {
        // The exception is kept instead of being let through Qt's event delivery, and saiSemGravar
        // needs it again to tell what went wrong.
        falha = std::current_exception();
    }
    if (falha) {
        data::handleException(falha);
        // A close handler that fails on every try (its session gone, its record changed by
        // someone else) would keep the window forever: the user may leave it, giving up what it
        // could not save.
        if (saiSemGravar(falha)) {
            ran = true;
            // Overrides whatever action FormClose had chosen before it failed, so that a None set
            // earlier does not hold the window after the user agreed to leave.
            action = CloseAction::Hide;
        }
    }
    // A failing close handler keeps the window open, as a refused close does.
    if (!ran || action == CloseAction::None) {
        closing_ = false;
        // Drops the answer that led to this attempt; otherwise an mrOk from a refused save would
        // still be there at a later plain close.
        modalResult_ = mrNone;
        e->ignore();
        return;
    }
    e->accept();
    const int result = modalResult_ == mrNone ? int(mrCancel) : modalResult_;
    modalResult_ = result;
    // Ends the event loop of a modal run. Qt only learns accepted or rejected; exec() returns the
    // finer modalResult_, which is why that is settled first.
    QDialog::done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
    closing_ = false;
    if (action == CloseAction::Free)
        deleteLater();
}

void FormBase::reject() {
    // Esc and the window's close box go through the close handler.
    if (closing_) {
        QDialog::reject();
        return;
    }
    close();
}

void FormBase::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        // The new texts have to be in place before they are measured, since a translation may need
        // more room.
        retranslateUi();
        ajustaLegendas(this);
    }
    QDialog::changeEvent(e);
}

namespace {

// What these controls show is a record's data and not a caption, so its length must not change the
// window's arrangement.
bool mostraDado(const QWidget* w) {
    return qobject_cast<const data::DBText*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Looks through nested layouts too, because a layout's items reveal only the widgets placed
// directly in it.
bool contem(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && contem(item->layout(), w)))
            return true;
    }
    return false;
}

void alarga(QWidget* w, int largura) {
    // Equal minimum and maximum mean a fixed width, which has to be raised as such: the old
    // maximum would cap any other resize.
    if (w->minimumWidth() == w->maximumWidth()) {
        w->setFixedWidth(largura);
        return;
    }
    // A control a layout places is widened through the layout: widened in place it would cover
    // its neighbour or reach past the window's edge (the window grows instead).
    if (QWidget* pai = w->parentWidget(); pai && pai->layout() && contem(pai->layout(), w)) {
        w->setMinimumWidth(largura);
        pai->layout()->activate();
        return;
    }
    if (w->minimumWidth() > 0)
        w->setMinimumWidth(largura);
    int x = w->x();
    // A right-aligned label grows to the left and keeps its right edge. At x 100 with width 50 and
    // 70 needed, x becomes 100 - (70 - 50) = 80, and the edge stays at 150.
    if (auto* l = qobject_cast<QLabel*>(w); l && (l->alignment() & Qt::AlignRight))
        x -= largura - w->width();
    w->setGeometry(x, w->y(), largura, w->height());
}

void alargaColunas(QHeaderView* h) {
    if (!h || !h->model() || h->sectionResizeMode(0) == QHeaderView::Stretch)
        return;
    // Columns are widened to their title but not narrowed, and only visible ones the user may
    // resize. A header whose first column stretches was already left alone above.
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionResizeMode(i) != QHeaderView::Interactive)
            continue;
        const int texto = h->sectionSizeHint(i);
        if (h->sectionSize(i) < texto)
            h->resizeSection(i, texto);
    }
}

} // namespace

void ajustaLegendas(QWidget* janela) {
    QList<QWidget*> widgets = janela->findChildren<QWidget*>();
    // findChildren does not return the window itself.
    widgets.prepend(janela);
    for (QWidget* w : widgets) {
        if (mostraDado(w))
            continue;
        if (auto* v = qobject_cast<QTableView*>(w)) {
            alargaColunas(v->horizontalHeader());
            continue;
        }
        auto* l = qobject_cast<QLabel*>(w);
        // Counts as a caption: a label with text on one line and no picture, or a button with
        // text. Wrapped labels are left out because they can use more height instead of width.
        const bool legenda = (l && !l->wordWrap() && !l->text().isEmpty() && !l->pixmap()) ||
                             (qobject_cast<QAbstractButton*>(w) &&
                              !static_cast<QAbstractButton*>(w)->text().isEmpty());
        if (!legenda)
            continue;
        const int largura = w->sizeHint().width();
        if (w->width() < largura && largura <= w->maximumWidth())
            alarga(w, largura);
        else if (w->width() < largura && w->minimumWidth() == w->maximumWidth())
            alarga(w, largura);
    }
}

bool FormBase::event(QEvent* e) {
    // Returning without passing the event on keeps the window alive while its own loading code is
    // still on the stack; fimDaCarga asks for the deletion again.
    if (e->type() == QEvent::DeferredDelete && carregando_ > 0) {
        apagaAposCarga_ = true;
        return true;
    }
    // FormActivate thus runs at the showing and again at later activations, so it has to bear
    // being repeated.
    if (e->type() == QEvent::WindowActivate && isVisible())
        data::guarded([&] { FormActivate(); });
    return QDialog::event(e);
}

bool FormBase::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease)
        lastKey_ = nullptr; // the press before it has travelled as far as it goes
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    // The filter sees events of the whole application, including those of objects that are no
    // widgets and of other windows; these pass untouched. Returning true here keeps the key from
    // the control.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this || !isFirstDelivery(w, e))
        return false;
    return handleKey(w, static_cast<QKeyEvent*>(e));
}

// A key the focused control ignores travels on to its parents; the window acts on it once,
// when it reaches the control it was sent to.
bool FormBase::isFirstDelivery(QWidget* w, QEvent* e) {
    // Qt hands the same event object up the parent chain, so an equal address at an ancestor of
    // the last receiver means the same press. The address is only compared, not read, and
    // eventFilter clears it on key release because a later event may reuse it.
    const bool propagated =
        e == lastKey_ && lastReceiver_ && w != lastReceiver_ && w->isAncestorOf(lastReceiver_);
    lastKey_ = e;
    lastReceiver_ = w;
    if (propagated)
        return false;
    QWidget* focus = QApplication::focusWidget();
    return !focus || focus->window() != this || focus == w;
}

bool FormBase::dispatchShortcut(QWidget* focus, QKeyEvent* e) {
    const QKeySequence seq = sequenceOf(e);
    // Goes from the focused control outwards, so the nearest menu wins. A match that is disabled
    // or hidden does not end the search; an outer menu may still answer the key.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (QMenu* menu = popupMenu(w)) {
            QAction* a = findShortcut(menu, seq);
            if (a && a->isEnabled() && a->isVisible()) {
                a->trigger();
                return true;
            }
        }
        // The parent of a dialog can be another screen, whose shortcuts must not fire from here.
        if (w == this)
            break;
    }
    return false;
}

bool FormBase::handleKey(QWidget* focus, QKeyEvent* e) {
    // Holding Enter down must not run through the fields one after another.
    if (e->isAutoRepeat() && isEnterKey(e))
        return false;
    // Esc in a grid's cell editor cancels the cell's edit only; a second Esc is the window's.
    if (e->key() == Qt::Key_Escape && inCellEditor(focus))
        return false;
    bool handled = false;
    data::guarded([&] {
        if (dispatchShortcut(focus, e)) {
            handled = true;
            return;
        }
        // keyPreview_ governs only the two form handlers; menu shortcuts work without it.
        if (!keyPreview_)
            return;
        if (FormKeyDown(e)) {
            handled = true;
            return;
        }
        // Enter and printable characters count, so FormKeyPress sees "a" or Shift+A, but not
        // Ctrl+A, arrows or function keys.
        const bool charKey =
            isEnterKey(e) || (!e->text().isEmpty() && e->text().at(0).isPrint() &&
                              !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        if (charKey && FormKeyPress(e))
            handled = true;
    });
    return handled;
}

// --- toolbar ------------------------------------------------------------------------------------

void ToolbarStrip::build(FormBase* form, QSize size) {
    // addButton and addDivider use this size and the layout created below, so build has to come
    // before them.
    buttonSize = size;
    Panel_ToolBar = new QFrame(form);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    auto* outer = new QVBoxLayout(Panel_ToolBar);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(2);
    outer->addWidget(Panel_TopToolBar);
    ToolBar1 = new QFrame(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    buttons = new QHBoxLayout(ToolBar1);
    buttons->setContentsMargins(2, 1, 2, 1);
    buttons->setSpacing(0);
    outer->addWidget(ToolBar1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(Bevel_Panel);
    // The stretch stays the last item and pushes the buttons to the left; place() relies on it
    // being there.
    buttons->addStretch(1);
    form->mainLayout()->insertWidget(0, Panel_ToolBar);
}

void ToolbarStrip::place(QWidget* w, QWidget* before) {
    // Without a neighbour, or with one that is not in the toolbar, the widget goes just before the
    // final stretch. With three buttons and the stretch, count() is 4, so it is inserted at 3 and
    // the stretch moves to 4.
    const int at = before ? buttons->indexOf(before) : -1;
    buttons->insertWidget(at >= 0 ? at : buttons->count() - 1, w);
}

TSpeedButton* ToolbarStrip::addButton(const QString& name, QWidget* before) {
    auto* b = new TSpeedButton(ToolBar1, name);
    b->setFixedSize(buttonSize);
    place(b, before);
    return b;
}

QFrame* ToolbarStrip::addDivider(bool separator, QWidget* before) {
    auto* d = new QFrame(ToolBar1);
    if (separator) {
        d->setFixedWidth(8);
    } else {
        d->setFrameShape(QFrame::VLine);
        d->setFrameShadow(QFrame::Sunken);
        d->setFixedWidth(10);
    }
    d->setFixedHeight(buttonSize.height());
    place(d, before);
    return d;
}

// --- helpers ------------------------------------------------------------------------------------

FormBase* formOf(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<FormBase*>(o))
            return f;
    return nullptr;
}

data::DBGrid* gridOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* g = qobject_cast<data::DBGrid*>(w))
            return g;
        // Stops at the window, so a dialog whose parent is a grid is not taken for a part of that
        // grid.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool inCellEditor(QWidget* w) {
    data::DBGrid* g = gridOf(w);
    // Cell editors live inside the viewport, which tells them from the grid itself and from its
    // headers.
    return g && w != g && g->viewport()->isAncestorOf(w);
}

bool isPlainGrid(QWidget* w) {
    data::DBGrid* g = gridOf(w);
    return g && !qobject_cast<TcxGridDBTableView*>(g);
}

bool isSuiteGrid(QWidget* w) {
    return qobject_cast<TcxGridDBTableView*>(gridOf(w)) != nullptr;
}

bool isMultiLineText(QWidget* w) {
    return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

void moveToNextColumn(data::DBGrid* grid) {
    const int count = grid->model()->columnCount();
    if (count == 0)
        return;
    int c = grid->selectedColumn();
    // Takes the next visible column and wraps at the end. With four columns and column 1 hidden, 0
    // leads to 2 and 3 leads to 0. The bound on the steps ends the search when every column is
    // hidden.
    for (int step = 0; step < count; ++step) {
        c = (c + 1) % count;
        if (!grid->isColumnHidden(c))
            break;
    }
    grid->setSelectedColumn(c);
}

bool isEnterKey(const QKeyEvent* e) {
    // Both Enter keys count, but not with Shift, Ctrl or Alt held, which leaves combinations such
    // as Alt+Return to the shortcuts.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

QString campoDaColuna(const data::DBGrid* grid, int column) {
    const data::DatasetModel* m = grid->datasetModel();
    if (data::Field* f = m->fieldAt(column))
        return f->fieldName();
    // Without a field behind the column, the name comes from the column's definition; an index out
    // of range gives an empty name.
    const QList<data::GridColumn>& cols = m->columns();
    return column >= 0 && column < cols.size() ? cols[column].fieldName : QString();
}

void ordenaPorMarcas(const data::DBGrid* grid, int column, bool whereWhenNoOrderMarker) {
    WaitCursor wait;
    data::Query* q = grid->datasetModel()->dataSet();
    const QString campo = campoDaColuna(grid, column);
    if (!q || campo.isEmpty())
        return;
    // The new order is written into the query's own statement, so it also holds for later
    // openings. A column without a name has left the statement unchanged above.
    q->setSql(sql::ordenaComMarcas(q->sql(), QStringLiteral("ORDER BY ") + sql::quoted(campo),
                                   whereWhenNoOrderMarker));
    q->open();
}

WaitCursor::WaitCursor() {
    // Qt stacks override cursors, so these objects may nest; each one takes off only the cursor it
    // put on, also when an exception ends the scope.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

Direitos LeDireitos() {
    // A right that comes back null is read as 0, and only the value 1 forbids the operation.
    data::TempQuery q({QStringLiteral("SELECT coalesce(korva.pkg_korva__get_NO_INSERT(),0) "
                                      "NO_INSERT, coalesce(korva.pkg_korva__get_NO_UPDATE(),0) "
                                      "NO_UPDATE, coalesce(korva.pkg_korva__get_NO_DELETE(),0) "
                                      "NO_DELETE from DUAL")});
    q->open();
    Direitos d;
    d.NO_Insert = q->fieldByName(QStringLiteral("NO_INSERT"))->asInteger() == 1;
    d.NO_Update = q->fieldByName(QStringLiteral("NO_UPDATE"))->asInteger() == 1;
    d.NO_Delete = q->fieldByName(QStringLiteral("NO_DELETE"))->asInteger() == 1;
    return d;
}

void mostraFiltroAtivo(QAbstractButton* botao, QAction* item, bool ativo) {
    // Qt ignores setChecked on a button that is not checkable, so the order matters. Setting the
    // state emits no click, so the filter handler is not started again.
    botao->setCheckable(true);
    botao->setChecked(ativo);
    item->setCheckable(true);
    item->setChecked(ativo);
}

} // namespace compras::framework
