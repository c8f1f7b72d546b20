/*
 * Shows a report in a modal dialog with paging, zoom and printing, and hands the actual work to a
 * report viewer widget. Execute gives the viewer the report and enters the modal loop; showing the
 * dialog sets the zoom, and the page edit then gets the focus, which starts the page generation.
 * The Executed flag keeps that to one generation per showing, whichever trigger comes first. The
 * page edit is also the keyboard centre: an event filter on it turns keys into scrolling and page
 * changes, and the viewer's signals write the current page and status back to the controls.
 */
#include "U_Preview.h"

#include "data/guard.h"
#include "report/report.h"
#include "report/viewer.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace compras {

namespace {

// Entries of the zoom list, in order; the percentages follow the first three.
enum ZoomEntry { PageWidth, WholePage, NormalSize, FirstPercentage };
// Used by position: the fill, the captions and the change handler all add FirstPercentage to the
// index, so 25 at index 1 is list entry 4. The array's size sets the number of entries, so the
// three places stay in step.
constexpr int kPercentages[] = {10, 25, 50, 75, 100, 150};
// One Page Up or Page Down scrolls ten times the step of an arrow key.
constexpr int kPageKeyIncrements = 10;

// An icon value of zero counts as no icon. Zero is also a real QStyle::StandardPixmap value, so
// that one picture cannot be requested here.
QToolButton* toolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon = {}) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    if (icon)
        b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    // A click leaves the focus in the page edit, so its keys keep working and no focus-out jump to
    // the typed page interferes with the button's own action.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QAction* menuAction(QWidget* owner, const char* name, const QKeySequence& keys) {
    auto* a = new QAction(owner);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window itself makes its shortcut work while the popup menu is
    // closed.
    owner->addAction(a);
    return a;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    // The widgets must exist before retranslateUi, which dereferences them without a check.
    buildUi();
    retranslateUi();
}

void TF_Preview::buildUi() {
    resize(900, 700);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Sair = toolButton(this, "B_Sair", QStyle::SP_DialogCloseButton);
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Imprime = toolButton(this, "B_Imprime");
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->addWidget(B_Sair);
    ToolBar1->addWidget(B_Imprime);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(buildPaging());
    ToolBar1->addWidget(buildZoom());

    ppViewer1 = new report::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);
    buildMenu();

    using data::guard;
    connect(B_Sair, &QToolButton::clicked, this, guard([this](auto&&...) { B_SairClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, guard([this](auto&&...) { B_ImprimeClick(); }));
    connect(SpeedButton3, &QToolButton::clicked, this,
            guard([this](auto&&...) { SpeedButton3Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this,
            guard([this](auto&&...) { SpeedButton4Click(); }));
    connect(SpeedButton5, &QToolButton::clicked, this,
            guard([this](auto&&...) { SpeedButton5Click(); }));
    connect(SpeedButton6, &QToolButton::clicked, this,
            guard([this](auto&&...) { SpeedButton6Click(); }));
    // Connected after buildZoom has filled the list: the first item added moves the current index
    // from -1 to 0, and the handler would then use ppViewer1 before it is created.
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            guard([this](int) { AdrockComboBox1Change(); }));
    connect(ppViewer1, &report::ReportViewer::pageChanged, this,
            guard([this](int page) { ppViewer1PageChange(page); }));
    connect(ppViewer1, &report::ReportViewer::statusChanged, this,
            guard([this](const QString& s) { ppViewer1StatusChange(s); }));
    NumEdit1->installEventFilter(this);
}

QWidget* TF_Preview::buildPaging() {
    pnlPaginacao = new QGroupBox(this);
    pnlPaginacao->setObjectName(QStringLiteral("pnlPaginacao"));
    SpeedButton3 = toolButton(this, "SpeedButton3", QStyle::SP_MediaSkipBackward);
    SpeedButton4 = toolButton(this, "SpeedButton4", QStyle::SP_MediaSeekBackward);
    SpeedButton5 = toolButton(this, "SpeedButton5", QStyle::SP_MediaSeekForward);
    SpeedButton6 = toolButton(this, "SpeedButton6", QStyle::SP_MediaSkipForward);
    NumEdit1 = new QLineEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    // The validator restricts typing to at most 999999, but still lets the edit be left empty;
    // NumEdit1Exit deals with that case.
    NumEdit1->setValidator(new QIntValidator(0, 999999, NumEdit1));
    NumEdit1->setAlignment(Qt::AlignRight);
    NumEdit1->setFixedWidth(60);
    // Kept at their natural size: the tool bar would otherwise stretch the paging panel.
    pnlPaginacao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(pnlPaginacao);
    row->setContentsMargins(4, 0, 4, 2);
    row->addWidget(SpeedButton3);
    row->addWidget(SpeedButton4);
    row->addWidget(NumEdit1);
    row->addWidget(SpeedButton5);
    row->addWidget(SpeedButton6);
    return pnlPaginacao;
}

QWidget* TF_Preview::buildZoom() {
    pnlZoom = new QGroupBox(this);
    pnlZoom->setObjectName(QStringLiteral("pnlZoom"));
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    pnlZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Reserves 3 + 6 = 9 blank entries. retranslateUi sets their captions by index, so a language
    // change keeps the selection.
    for (int i = 0; i < FirstPercentage + int(std::size(kPercentages)); ++i)
        AdrockComboBox1->addItem(QString());
    auto* row = new QHBoxLayout(pnlZoom);
    row->setContentsMargins(4, 0, 4, 2);
    row->addWidget(AdrockComboBox1);
    return pnlZoom;
}

void TF_Preview::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = menuAction(this, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapagina1 = menuAction(this, "Irparapagina1", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = menuAction(this, "Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = menuAction(this, "Sair1", QKeySequence(Qt::Key_Escape));
    PopupMenu1->addActions({Imprime1, Irparapagina1, Zoom1, Sair1});
    using data::guard;
    connect(Imprime1, &QAction::triggered, this, guard([this](auto&&...) { B_ImprimeClick(); }));
    connect(Irparapagina1, &QAction::triggered, this,
            guard([this](auto&&...) { Irparapagina1Click(); }));
    connect(Zoom1, &QAction::triggered, this, guard([this](auto&&...) { Zoom1Click(); }));
    connect(Sair1, &QAction::triggered, this, guard([this](auto&&...) { B_SairClick(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position relative to the dialog, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

void TF_Preview::retranslateUi() {
    setWindowTitle(tr("Visualização"));
    L_Status->setText(tr("..."));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    pnlPaginacao->setTitle(tr("Paginação"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    pnlZoom->setTitle(tr("Zoom"));
    AdrockComboBox1->setItemText(PageWidth, tr("Largura da Página"));
    AdrockComboBox1->setItemText(WholePage, tr("Página Inteira"));
    AdrockComboBox1->setItemText(NormalSize, tr("Tamanho Normal"));
    // Percentage captions start at entry 3: kPercentages[0] gives "10%". The final % of the
    // pattern has no digit after it, so arg leaves it as text.
    for (size_t i = 0; i < std::size(kPercentages); ++i)
        AdrockComboBox1->setItemText(FirstPercentage + int(i),
                                     QStringLiteral("%1%").arg(kPercentages[i]));
    Imprime1->setText(tr("Imprime"));
    Irparapagina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}

void TF_Preview::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

// The report must stay alive until exec returns, because its pages are generated inside the modal
// loop, not here.
void TF_Preview::Execute(report::Report& report) {
    ppViewer1->setReport(&report);
    exec();
}

void TF_Preview::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    data::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow() {
    Executed = false;
    {
        // With signals blocked, the handler runs once, through the direct call below. Relying on
        // the signal would fail when the index is already PageWidth, since no change would be
        // emitted.
        const QSignalBlocker block(AdrockComboBox1);
        AdrockComboBox1->setCurrentIndex(PageWidth);
    }
    AdrockComboBox1Change();
    // The edit's focus generates the pages; a window shown without becoming active gets none.
    QTimer::singleShot(0, this, data::guard([this](auto&&...) {
                           // Tested when the timer fires, after control is back in the event loop,
                           // so a generation already started by the focus is not repeated.
                           if (!Executed)
                               NumEdit1Enter();
                       }));
}

void TF_Preview::NumEdit1Enter() {
    if (Executed)
        return;
    ppViewer1->generate();
    // Set after generate returns: if it throws, the flag stays false and the next focus on the
    // edit tries again.
    Executed = true;
}

// Runs on focus loss and on Enter. A blank edit leaves the page as it is; otherwise the number
// goes to the viewer without a check against the page count.
void TF_Preview::NumEdit1Exit() {
    if (!NumEdit1->text().trimmed().isEmpty())
        ppViewer1->gotoPage(NumEdit1->text().toInt());
}

// Returns true for a key that must not reach the edit, even when it moved nothing, as Page Up at
// the top of page 1. Digits and editing keys fall to the default and are typed as usual.
bool TF_Preview::NumEdit1KeyDown(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    report::ReportViewer* v = ppViewer1;
    switch (e->key()) {
    case Qt::Key_PageUp:
        if (!v->atTop()) {
            v->scrollVertically(-kPageKeyIncrements);
        } else if (v->currentPage() > 1) {
            // Paging back continues the reading: from the top of page 3 it goes to the bottom of
            // page 2. The page changes first so that the scroll applies to the new page.
            v->priorPage();
            v->scrollToBottom();
        }
        return true;
    case Qt::Key_PageDown:
        if (!v->atBottom()) {
            v->scrollVertically(kPageKeyIncrements);
        } else if (v->currentPage() < v->pageCount()) {
            v->nextPage();
            v->scrollToTop();
        }
        return true;
    case Qt::Key_End:
        // Ctrl widens the key's reach from the current page to the whole report; Home does the
        // same.
        ctrl ? v->lastPage() : v->scrollToBottom();
        return true;
    case Qt::Key_Home:
        ctrl ? v->firstPage() : v->scrollToTop();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        v->scrollHorizontally(e->key() == Qt::Key_Left ? -1 : 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        v->scrollVertically(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        return true;
    default:
        return false;
    }
}

// Focus events are observed and still passed on, so the edit keeps its normal caret and selection
// behaviour. A key press is withheld from it when NumEdit1KeyDown used it.
bool TF_Preview::eventFilter(QObject* watched, QEvent* e) {
    if (watched != NumEdit1)
        return QDialog::eventFilter(watched, e);
    bool used = false;
    switch (e->type()) {
    case QEvent::FocusIn:
        data::guarded([this] { NumEdit1Enter(); });
        break;
    case QEvent::FocusOut:
        data::guarded([this] { NumEdit1Exit(); });
        break;
    case QEvent::ShortcutOverride: {
        // The window's shortcuts win over the edit's own (Ctrl+Z is the zoom, not undo).
        auto* k = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(k->keyCombination());
        for (QAction* a : {Imprime1, Irparapagina1, Zoom1, Sair1})
            if (a->shortcut() == pressed) {
                // Returning true keeps the edit from accepting the override, and the ignored event
                // lets Qt go on to trigger the matching shortcut.
                e->ignore();
                return true;
            }
        break;
    }
    case QEvent::KeyPress:
        data::guarded([&] { used = NumEdit1KeyDown(static_cast<QKeyEvent*>(e)); });
        break;
    default:
        break;
    }
    return used || QDialog::eventFilter(watched, e);
}

// Entry 5, for example, gives kPercentages[2], a zoom of 50. With no selection (-1) no branch
// applies and the zoom stays.
void TF_Preview::AdrockComboBox1Change() {
    const int entry = AdrockComboBox1->currentIndex();
    if (entry == PageWidth)
        ppViewer1->setZoomMode(report::ZoomMode::PageWidth);
    else if (entry == WholePage)
        ppViewer1->setZoomMode(report::ZoomMode::WholePage);
    else if (entry == NormalSize)
        ppViewer1->setZoomPercent(100);
    else if (entry >= FirstPercentage)
        ppViewer1->setZoomPercent(kPercentages[entry - FirstPercentage]);
    // Returns the keyboard to page navigation after a choice; during FormShow this is also the
    // focus that can start the generation.
    NumEdit1->setFocus();
}

void TF_Preview::B_ImprimeClick() {
    ppViewer1->print();
}

void TF_Preview::B_SairClick() {
    // Closing ends the modal loop, so Execute returns to its caller.
    close();
}

void TF_Preview::SpeedButton3Click() {
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click() {
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click() {
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click() {
    ppViewer1->lastPage();
}

void TF_Preview::ppViewer1PageChange(int page) {
    // Replaces whatever was being typed. No handler listens to text changes, so this does not
    // cause another page jump.
    NumEdit1->setText(QString::number(page));
}

void TF_Preview::ppViewer1StatusChange(const QString& status) {
    L_Status->setText(status);
}

void TF_Preview::Irparapagina1Click() {
    NumEdit1->setFocus();
    // With the old number selected, typing replaces it; Enter or leaving the edit then makes the
    // jump.
    NumEdit1->selectAll();
}

void TF_Preview::Zoom1Click() {
    // Taking the focus from the page edit runs NumEdit1Exit, so a number typed there is applied
    // first.
    AdrockComboBox1->setFocus();
}

} // namespace compras
