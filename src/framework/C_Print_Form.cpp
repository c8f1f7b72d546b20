/*
 * Gives report-option windows their tool bar, context menu, shortcuts and printer, and starts the
 * derived window's view and print handlers. A button or menu action goes through
 * VisualizaProtegido or ImprimeProtegido into runProtected, which lets the focused control store
 * its value and then calls the kept handler unless another is running. FormShow enables both
 * actions by the user's print right whenever the window is shown, and the menu follows the
 * buttons' enabled state. Derived windows put their controls in Body and override the click
 * methods.
 */
#include "C_Print_Form.h"

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/guard.h"
#include "module/routines.h"
#include "report/devices.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QToolButton* toolButton(QToolBar* bar, const char* name) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

// The action is added to the window as well as to the menu; a shortcut known only to a closed
// popup menu would not fire.
QAction* menuAction(QWidget* owner, QMenu* menu, const char* name, const QKeySequence& keys) {
    auto* a = new QAction(owner);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    owner->addAction(a);
    menu->addAction(a);
    return a;
}

} // namespace

TF_Print_Form::TF_Print_Form(QWidget* parent, const QString& name)
    : QDialog(parent), Printer(new QPrinter(QPrinter::HighResolution)) {
    setObjectName(name.isEmpty() ? QStringLiteral("F_Print_Form") : name);
    QApplication::processEvents();
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Visualiza = toolButton(ToolBar1, "B_Visualiza");
    B_Imprime = toolButton(ToolBar1, "B_Imprime");
    ToolBar1->addSeparator();
    B_Sair = toolButton(ToolBar1, "B_Sair");
    Body = new QWidget(this);
    Body->setObjectName(QStringLiteral("Body"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar1);
    layout->addWidget(Body, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = menuAction(this, PopupMenu1, "Visualiza1", QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = menuAction(this, PopupMenu1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = menuAction(this, PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    // The derived window's handlers are kept and the protected ones run in their place.
    EventoVisualizaFilho = [this] { B_VisualizaClick(); };
    // Both handlers reach the virtual method at the moment of the click, when the derived object
    // is complete, so its override runs although the assignment is made in the base constructor.
    EventoImprimeFilho = [this] { B_ImprimeClick(); };
    BotaoClicado = false;
    using data::guard;
    connect(B_Visualiza, &QToolButton::clicked, this,
            guard([this](auto&&...) { VisualizaProtegido(B_Visualiza); }));
    connect(B_Imprime, &QToolButton::clicked, this,
            guard([this](auto&&...) { ImprimeProtegido(B_Imprime); }));
    connect(B_Sair, &QToolButton::clicked, this, guard([this](auto&&...) { B_SairClick(); }));
    // The menu runs the buttons' actions only while the buttons are enabled.
    connect(Visualiza1, &QAction::triggered, this, guard([this](auto&&...) {
                if (B_Visualiza->isEnabled())
                    VisualizaProtegido(Visualiza1);
            }));
    connect(Imprime1, &QAction::triggered, this, guard([this](auto&&...) {
                if (B_Imprime->isEnabled())
                    ImprimeProtegido(Imprime1);
            }));
    connect(Sair1, &QAction::triggered, this, guard([this](auto&&...) { B_SairClick(); }));
    // Return and the keypad's Enter are different keys in Qt, so each needs its own shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, guard([this](auto&&...) { FormKeyEnter(); }));
    }
    // Comes last because it sets texts on the buttons and actions created above.
    retranslateUi();
}

// QPrinter is not a QObject, so no parent deletes it as happens with the widgets and actions.
TF_Print_Form::~TF_Print_Form() {
    delete Printer;
}

void TF_Print_Form::retranslateUi() {
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibe o relatório no vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprime o relatório"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fecha a tela"));
    Visualiza1->setText(tr("&Visualiza"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_Print_Form::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

// The rights are read again on each showing. A derived FormShow replaces the base one, so it has
// to call it to keep the print right applied.
void TF_Print_Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    data::guarded([this] { FormShow(); });
}

void TF_Print_Form::FormShow() {
    // The right is looked up by object name, so the name given to the constructor decides which
    // one applies; without a name it is that of F_Print_Form.
    const bool allowed = TemPermissao(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(allowed);
    B_Visualiza->setEnabled(allowed);
    Imprime1->setEnabled(allowed);
    Visualiza1->setEnabled(allowed);
}

// Runs one handler at a time for both actions. A handler that opens a preview or dialog keeps
// processing events, so a second click can arrive before it returns; that click ends at the flag
// test.
void TF_Print_Form::runProtected(const std::function<void()>& handler) {
    // Leaving the control stores what it holds before the report reads it.
    if (QWidget* w = focusWidget())
        w->clearFocus();
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // The destructor clears the flag even when the handler throws; otherwise both actions would
    // stay blocked. It is created after the test, so an ignored click does not clear the flag of
    // the running handler.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{BotaoClicado};
    if (handler)
        handler();
}

void TF_Print_Form::VisualizaProtegido(QObject*) {
    runProtected(EventoVisualizaFilho);
}

void TF_Print_Form::ImprimeProtegido(QObject*) {
    runProtected(EventoImprimeFilho);
}

bool TF_Print_Form::PrintDialog1Execute() {
    return report::execPrintDialog(*Printer, this);
}

// The result is not needed: the dialog works directly on Printer, which the handlers use later.
void TF_Print_Form::B_ConfiguraClick() {
    PrintDialog1Execute();
}

void TF_Print_Form::B_SairClick() {
    close();
}

// Enter moves on instead of pressing a button: to the next column inside a grid, otherwise to the
// next control.
void TF_Print_Form::FormKeyEnter() {
    QWidget* w = focusWidget();
    if (auto* grid = qobject_cast<data::DBGrid*>(w)) {
        const int count = grid->model()->columnCount();
        // Guards the modulo against zero columns. With four columns, 2 goes to 3 and 3 goes to (3
        // + 1) % 4 = 0, back to the first column of the same row.
        if (count > 0)
            grid->setSelectedColumn((grid->selectedColumn() + 1) % count);
        return;
    }
    focusNextChild();
}

} // namespace compras
