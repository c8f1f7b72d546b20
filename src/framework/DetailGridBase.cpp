/*
 * Edits one record of a caller's query in a modal window, with saving, cancelling, deleting and a
 * view-only mode. NovoRegistro, AlteraRegistro and ConsultaRegistro set MainTable and the rights,
 * run the dialog and tidy up after it; the buttons and FormClose go through Grava or Cancela. Two
 * families share the code and differ mainly in when the focused editor is flushed and how controls
 * are restored. When the user may not update, FormActivate locks the controls and saves their
 * states, and restauraSalvos must run before the next use so that the states saved are the real
 * ones.
 */
#include "DetailGridBase.h"

#include "data/database.h"
#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QMenu>

namespace compras::framework {

namespace {

// A null query counts as not editing, so MainTable can be passed before it is set.
bool editando(const data::Query* q) {
    return q &&
           (q->state() == data::DataSetState::Edit || q->state() == data::DataSetState::Insert);
}

// Unlike qobject_cast this rejects derived classes, as long as they carry Q_OBJECT; without it
// they share the base's meta object and would match.
template <class T> bool exatamente(const QObject* o) {
    return o->metaObject() == &T::staticMetaObject;
}

} // namespace

DetailGridBase::DetailGridBase(QWidget* parent, const QString& name, Familia familia)
    : FormBase(parent, name), familia_(familia) {
    const bool cinco = familia == Familia::Cinco;
    toolbar.build(this, QSize(cinco ? 70 : 67, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    if (cinco)
        toolbar.addDivider(true);
    B_Novo = toolbar.addButton(QStringLiteral("B_Novo"));
    B_Grava = toolbar.addButton(QStringLiteral("B_Grava"));
    if (cinco)
        toolbar.addDivider();
    B_Sair = toolbar.addButton(QStringLiteral("B_Sair"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = new TMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Grava1 =
        new TMenuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = new TMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 =
        new TMenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = new TMenuItem(PopupMenu2, QStringLiteral("Modifica1"),
                              cinco ? QKeySequence(Qt::Key_Return)
                                    : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new TMenuItem(PopupMenu2, QStringLiteral("Exclui1"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete));

    onClick(B_Novo, this, [this] { B_NovoClick(); });
    onClick(B_Grava, this, [this] { B_GravaClick(); });
    onClick(B_Sair, this, [this] { B_SairClick(); });
    // The menu items press the buttons instead of calling the handlers, so both ways take the same
    // path.
    onTriggered(Novo1, this, [this] { B_Novo->click(); });
    onTriggered(Grava1, this, [this] { B_Grava->click(); });
    onTriggered(Sair1, this, [this] { B_Sair->click(); });
}

DetailGridBase::~DetailGridBase() = default;

// Empty hooks are filled in so that they can be called without a test; a screen sets its own hooks
// before this runs.
void DetailGridBase::FormCreate() {
    // Hooks a screen already set (in its constructor) stay.
    if (!OnCommit)
        OnCommit = [](bool) {};
    if (!OnCancel)
        OnCancel = [] {};
    // Familia::Cinco takes the widget focused at creation as the one to focus on each showing; for
    // Familia::Dois nothing is remembered here.
    if (familia_ == Familia::Dois)
        SavedObjectsCount = 0;
    else
        FirstTabField = focusWidget();
}

void DetailGridBase::leDireitos() {
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void DetailGridBase::aplicaTextosMenus(const QString& novo, const QString& grava,
                                       const QString& sair, const QString& adiciona,
                                       const QString& modifica, const QString& exclui) {
    Novo1->setText(novo);
    Grava1->setText(grava);
    Sair1->setText(sair);
    Adiciona1->setText(adiciona);
    Modifica1->setText(modifica);
    Exclui1->setText(exclui);
}

// Undoes FormActivate. Entry 0 carries the OnShow handler and the later ones a control each; with
// an empty list nothing changes and OnShow stays as it is.
void DetailGridBase::restauraSalvos() {
    for (size_t i = 0; i < SavedObjects.size(); ++i) {
        TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            OnShow = s.ShowHandler;
            continue;
        }
        // The control may have been destroyed since its state was saved.
        if (!s.Objeto)
            continue;
        // The static casts rest on FormActivate, which writes a class name only after testing for
        // exactly that class.
        if (s.ClassName == QLatin1String("TSpeedButton"))
            static_cast<TSpeedButton*>(s.Objeto.data())->setEnabled(s.Enabled);
        else if (s.ClassName == QLatin1String("TMenuItem"))
            static_cast<TMenuItem*>(s.Objeto.data())->setEnabled(s.Enabled);
        else if (s.ClassName == QLatin1String("TDBGrid"))
            static_cast<data::DBGrid*>(s.Objeto.data())->setReadOnlyGrid(s.ReadOnly);
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

// MainTable has to be set before Novo, which inserts into it, and the lock of an earlier use is
// lifted before the window opens.
void DetailGridBase::NovoRegistro(data::Query* query) {
    ensureCreated();
    leDireitos();
    restauraSalvos();
    MainTable = query;
    // A new record leaves the controls usable even if the user may not update; NO_Update locks
    // them in AlteraRegistro.
    SaveObjectsNow = false;
    Novo();
    exec();
    // A record still in edit or insert state when the window closes was not saved, so the caller's
    // query does not stay in that state.
    if (editando(MainTable))
        MainTable->cancel();
}

void DetailGridBase::AlteraRegistro(data::Query* query) {
    ensureCreated();
    MainTable = query;
    leDireitos();
    // A view-only use still pending gives its controls back first, so that the states saved
    // now are the real ones (and a user who may update again finds them enabled).
    restauraSalvos();
    // Only a request: the locking happens in FormActivate, once exec() has activated the window.
    SaveObjectsNow = NO_Update;
    Altera();
    exec();
    if (editando(MainTable))
        MainTable->cancel();
}

// Disables saving and new records for one showing, without putting the query into edit. Afterwards
// Familia::Dois enables all four controls whatever they were, while Familia::Cinco gives each its
// earlier state: a B_Novo disabled before stays disabled.
void DetailGridBase::ConsultaRegistro(data::Query* query) {
    ensureCreated();
    MainTable = query;
    restauraSalvos();
    QWidget* const botoes[] = {B_Grava, B_Novo};
    QAction* const itens[] = {Grava1, Novo1};
    const bool antes[] = {B_Grava->isEnabled(), B_Novo->isEnabled(), Grava1->isEnabled(),
                          Novo1->isEnabled()};
    for (QWidget* b : botoes)
        b->setEnabled(false);
    for (QAction* a : itens)
        a->setEnabled(false);
    exec();
    const bool dois = familia_ == Familia::Dois;
    B_Grava->setEnabled(dois || antes[0]);
    B_Novo->setEnabled(dois || antes[1]);
    Grava1->setEnabled(dois || antes[2]);
    Novo1->setEnabled(dois || antes[3]);
}

// Locks the window for a user who may not update: buttons and menu items are disabled and grids
// made read-only, with their states kept for restauraSalvos.
void DetailGridBase::FormActivate() {
    if (!SaveObjectsNow)
        return;
    SavedObjects.clear();
    TSavedObject primeiro;
    primeiro.ShowHandler = OnShow;
    SavedObjects.push_back(primeiro);
    // The screen's own show handler is set aside while locked, so it cannot enable controls again;
    // restauraSalvos puts it back.
    OnShow = nullptr;
    SavedObjectsCount = 1;
    // Exactly these classes; classes derived from them are left alone.
    for (QObject* o : findChildren<QObject*>()) {
        TSavedObject s;
        s.Objeto = o;
        // B_Sair, and Sair1 below, are left out so that the user can still leave the window.
        if (exatamente<TSpeedButton>(o) && o != B_Sair) {
            auto* b = static_cast<TSpeedButton*>(o);
            s.ClassName = QStringLiteral("TSpeedButton");
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (exatamente<TMenuItem>(o) && o != Sair1) {
            auto* a = static_cast<TMenuItem*>(o);
            s.ClassName = QStringLiteral("TMenuItem");
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (exatamente<data::DBGrid>(o)) {
            auto* g = static_cast<data::DBGrid*>(o);
            s.ClassName = QStringLiteral("TDBGrid");
            s.ReadOnly = g->readOnlyGrid();
            g->setReadOnlyGrid(true);
        } else {
            continue;
        }
        SavedObjects.push_back(s);
        ++SavedObjectsCount;
    }
    // A window can be activated many times in one showing. A second pass would save the locked
    // states as if they were the real ones.
    SaveObjectsNow = false;
}

// Skips a widget that cannot take the focus. isVisibleTo(this) asks whether it would be visible
// once the window is, so it also works before the window is on screen.
void DetailGridBase::FormShow() {
    QWidget* w = FirstTabField;
    if (!w || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(this))
        return;
    if (familia_ == Familia::Dois) {
        try {
            w->setFocus();
        } catch (...) {
        }
    } else {
        w->setFocus();
    }
}

void DetailGridBase::Novo() {
    MainTable->insert();
}

void DetailGridBase::Altera() {
    MainTable->edit();
}

// Drops the cached changes; with no query or a closed one there is nothing to drop.
void DetailGridBase::Cancela() {
    if (MainTable && MainTable->active())
        MainTable->cancelUpdates();
}

// Forces the focused editor to finish, as if the user had left it, since a shortcut or menu action
// can save without moving the focus. Familia::Dois does this for a DBEdit alone, Familia::Cinco
// for whatever widget has the focus.
void DetailGridBase::ExecutaOnExit() {
    QWidget* w = focusWidget();
    if (!w)
        return;
    auto* edit = qobject_cast<data::DBEdit*>(w);
    if (familia_ == Familia::Dois && !edit)
        return;
    data::ExitHandler handler;
    // The exit handler is detached so that clearFocus() does not run it while the field still has
    // the old value. It runs once, at the end, when the field and the record are up to date.
    if (edit)
        handler = std::exchange(edit->onExit, nullptr);
    QPointer<QWidget> guard(w);
    // Puts the exit handler and the focus back on every way out, also when updating the field or
    // the handler throws. If the widget was destroyed meanwhile, the QPointer is null and neither
    // is touched; edit points to that same widget.
    struct Restore {
        QPointer<QWidget>& w;
        data::DBEdit* edit;
        data::ExitHandler& handler;
        ~Restore() {
            if (!w)
                return;
            if (edit)
                edit->onExit = handler;
            if (w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus)
                w->setFocus();
        }
    } restore{guard, edit, handler};
    // Leaving the editor writes its text into the field (its own exit handler is detached).
    w->clearFocus();
    if (edit)
        edit->updateField();
    if (MainTable)
        MainTable->updateRecord();
    if (handler)
        handler(w);
}

// Posts the record, applies it and calls OnCommit(false) in one transaction body, so what the hook
// writes belongs to the same save. commitUpdates() stands outside and is not reached if
// emTransacao throws.
void DetailGridBase::Grava() {
    // Familia::Cinco flushes the editor in the callers, before Grava, so an exit handler does not
    // run twice for one save.
    if (familia_ == Familia::Dois)
        ExecutaOnExit();
    data::emTransacao(
        MainTable->database(),
        [this] {
            MainTable->post();
            MainTable->applyUpdates();
            if (OnCommit)
                OnCommit(false);
        },
        [this] { Altera(); });
    MainTable->commitUpdates();
}

// Deletes the query's current record. Without the question retorno stands for the answer: ui::Yes
// deletes at once, and another value returns before MainTable or the data are touched. OnCommit
// gets true here and false in Grava, which lets one hook tell the two apart.
void DetailGridBase::excluiRegistro(data::Query* query, bool pergunta, int retorno) {
    ensureCreated();
    const int resposta = pergunta ? ui::message(ui::MessageKind::Confirmation, perguntaExcluir(),
                                                ui::Yes | ui::No, ui::Yes, this)
                                  : retorno;
    if (resposta != ui::Yes)
        return;
    MainTable = query;
    data::emTransacao(
        MainTable->database(),
        [this] {
            MainTable->deleteRecord();
            MainTable->applyUpdates();
            if (OnCommit)
                OnCommit(true);
        },
        [this] { Cancela(); });
    MainTable->commitUpdates();
}

// Needs MainTable set, as FormClose checks first. Pending cached updates and changes in the
// current record are tested separately, since a record not yet posted may not be among the pending
// ones.
bool DetailGridBase::DadosAlterados() {
    // What is typed but not yet in the fields counts as a change.
    if (editando(MainTable))
        MainTable->updateRecord();
    return MainTable->updatesPending() || RegistroAlterado(MainTable);
}

// If Grava throws, close() is not reached and the window stays open with the data typed.
void DetailGridBase::B_GravaClick() {
    if (familia_ == Familia::Cinco)
        ExecutaOnExit();
    Grava();
    close();
}

// Saves the current record before inserting the next, so an exception in Grava leaves the user on
// the record that was not saved.
void DetailGridBase::B_NovoClick() {
    if (familia_ == Familia::Cinco)
        ExecutaOnExit();
    Grava();
    Novo();
    // The screen sets itself up for the new record as when it was shown.
    if (OnShow)
        OnShow();
}

void DetailGridBase::B_SairClick() {
    close();
}

// Decides whether the window may close. The question comes only if the user may update, the query
// caches updates and something changed; otherwise the window closes without a word.
void DetailGridBase::FormClose(CloseAction& action) {
    if (!MainTable)
        return;
    // Flushed before DadosAlterados, so that changes made by the editor's exit handler count as
    // well.
    if (familia_ == Familia::Cinco && !NO_Update && editando(MainTable))
        ExecutaOnExit();
    const bool pergunta = !NO_Update && MainTable->cachedUpdates() && DadosAlterados();
    if (!pergunta)
        return;
    const int r = ui::message(ui::MessageKind::Confirmation, perguntaGravar(),
                              ui::Yes | ui::No | ui::Cancel, ui::Yes, this);
    if (r == ui::Cancel) {
        // Keeps the window open with the changes untouched.
        action = CloseAction::None;
    } else if (r == ui::Yes) {
        Grava();
    } else {
        Cancela();
    }
}

// Drops the cached changes as well as what the base class discards; the call is guarded because
// cancelling works on the dataset and can throw.
void DetailGridBase::DescartaAlteracoes() {
    FormBase::DescartaAlteracoes();
    data::guarded([this] { Cancela(); });
}

bool DetailGridBase::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::GridColumnsKeepMemos, e);
}

} // namespace compras::framework
