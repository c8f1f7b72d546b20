/*
 * Builds the toolbar and context menu of the list screens and leads both into the same virtual
 * click handlers. A menu item does nothing of its own: it clicks its toolbar button, so enabling
 * or disabling the button governs the mouse, the menu and the shortcut alike. The constructor
 * leaves buttons and items without captions until a derived class calls aplicaTextos, and the
 * rights flags stay false until it calls leDireitos. Printing and closing work on the grid and
 * query pointers that the screen sets.
 */
#include "EntryGridBase.h"

#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "module/routines.h"

#include <QMenu>

namespace compras::framework {

EntryGridBase::EntryGridBase(QWidget* parent, const QString& name, Familia familia)
    : FormBase(parent, name), familia_(familia) {
    const bool cinco = familia == Familia::Cinco;
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    toolbar.build(this, QSize(cinco ? 70 : 67, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    if (cinco)
        toolbar.addDivider(true);
    // Buttons and dividers appear from left to right in the order they are added here.
    B_Novo = toolbar.addButton(QStringLiteral("B_Novo"));
    B_Altera = toolbar.addButton(QStringLiteral("B_Altera"));
    B_Exclui = toolbar.addButton(QStringLiteral("B_Exclui"));
    toolbar.addDivider();
    B_Filtro = toolbar.addButton(QStringLiteral("B_Filtro"));
    B_Print = toolbar.addButton(QStringLiteral("B_Print"));
    toolbar.addDivider();
    B_Sair = toolbar.addButton(QStringLiteral("B_Sair"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = new TMenuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Altera1 = new TMenuItem(PopupMenu1, QStringLiteral("Altera1"),
                            QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new TMenuItem(PopupMenu1, QStringLiteral("Exclui1"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 =
        new TMenuItem(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 =
        new TMenuItem(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = new TMenuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(this, PopupMenu1);

    onClick(B_Novo, this, [this] { B_NovoClick(); });
    onClick(B_Altera, this, [this] { B_AlteraClick(); });
    onClick(B_Exclui, this, [this] { B_ExcluiClick(); });
    onClick(B_Filtro, this, [this] { B_FiltroClick(); });
    B_Filtro->setCheckable(true); // pressed while a filter is active
    onClick(B_Print, this, [this] { B_PrintClick(); });
    onClick(B_Sair, this, [this] { B_SairClick(); });
    const std::pair<TMenuItem*, TSpeedButton*> clicks[] = {{Novo1, B_Novo},     {Altera1, B_Altera},
                                                           {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                                           {Imprime1, B_Print}, {Sair1, B_Sair}};
    // click() does nothing on a disabled button, which is how a shortcut obeys the rights. On the
    // checkable B_Filtro it also flips the pressed state before the handler runs, so the handler
    // has to set the state that really applies.
    for (const auto& [item, button] : clicks)
        onTriggered(item, this, [b = button] { b->click(); });
    resize(760, 480);
}

EntryGridBase::~EntryGridBase() {
    // The derived part is already gone here, so an override of FormDestroy is not reached from
    // this destructor; a derived class with its own cleanup must run it itself.
    EntryGridBase::FormDestroy();
}

void EntryGridBase::aplicaTextos(const Textos& t) {
    // The rows refer to the strings of t without copying them, which holds because the table does
    // not outlive the call.
    const struct {
        TSpeedButton* botao;
        TMenuItem* item;
        const QString &texto, &dica;
    } botoes[] = {
        {B_Novo, Novo1, t.novo, t.dicaNovo},           {B_Altera, Altera1, t.altera, t.dicaAltera},
        {B_Exclui, Exclui1, t.exclui, t.dicaExclui},   {B_Filtro, Filtro1, t.filtro, t.dicaFiltro},
        {B_Print, Imprime1, t.imprime, t.dicaImprime}, {B_Sair, Sair1, t.sair, t.dicaSair}};
    for (const auto& b : botoes) {
        b.botao->setText(b.texto);
        b.botao->setToolTip(b.dica);
        b.item->setText(b.texto);
    }
}

void EntryGridBase::FormCreate() {
    LogAuditoriaLiberado = true;
}

void EntryGridBase::leDireitos() {
    // The rights are queried anew at each call. If the query throws, the three flags keep their
    // earlier values.
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void EntryGridBase::FormDestroy() {
    if (MainTable)
        MainTable->close();
}

bool EntryGridBase::FormKeyPress(QKeyEvent* e) {
    // In a plain grid, Enter leaves for the next control in the Dois family and steps to the next
    // visible column in Cinco.
    return applyEnterRule(
        familia_ == Familia::Dois ? EnterRule::NextControl : EnterRule::GridColumns, e);
}

void EntryGridBase::B_PrintClick() {
    const QString titulo = tituloListagem();
    if (Grid) {
        // The first family lists a plain grid as the grid aligns it; the second always uses its
        // own listing.
        if (familia_ == Familia::Dois)
            TF_Listagem::Mostra(Grid, titulo, this);
        else
            TF_Listagem5::Mostra(Grid, report::GridKind::Plain, titulo, this);
    } else if (cxGridTV) {
        // Reached only when no plain Grid is set, since Grid takes precedence over both views.
        TF_Listagem5::Mostra(cxGridTV, report::GridKind::TableView, titulo, this);
    } else if (cxGridBandTV) {
        TF_Listagem5::Mostra(cxGridBandTV, report::GridKind::BandedView, titulo, this);
    }
}

void EntryGridBase::B_SairClick() {
    // Goes through FormClose, which can still refuse.
    close();
}

} // namespace compras::framework
