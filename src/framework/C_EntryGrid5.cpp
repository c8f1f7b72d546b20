/*
 * Keeps a list screen's buttons in step with its main query and runs the filter dialog on a copy
 * of the criteria rows. Showing the form opens the criteria query, reads the rights and then opens
 * MainTable, whose open, post and delete events lead to Ativa_Desativa_Botoes. A filter click
 * copies the kept criteria into a new dialog and copies them back only when the dialog ends with
 * OK. Title clicks take another path: for grid-suite views the ORDER BY of the statement is
 * rewritten and the query opened again.
 */
#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "Legendas.h"
#include "SqlRewrite.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScopeGuard>

namespace compras::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent, const QString& name)
    : EntryGridBase(parent, name.isEmpty() ? QStringLiteral("F_EntryGrid5") : name,
                    Familia::Cinco) {
    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    auto* holder = new QVBoxLayout(Template_Panel1);
    holder->setContentsMargins(0, 0, 0, 0);
    // The tool bar panel leaves the main layout before it enters the frame's own, since a widget
    // should be managed by one layout only. The frame then takes index 0, so the bar stays above
    // everything else.
    mainLayout()->removeWidget(Panel_ToolBar);
    holder->addWidget(Panel_ToolBar);
    mainLayout()->insertWidget(0, Template_Panel1);
    B_Localiza = toolbar.addButton(QStringLiteral("B_Localiza"), B_Filtro);
    B_Pesquisa_Principal = toolbar.addButton(QStringLiteral("B_Pesquisa_Principal"), B_Filtro);

    MainTable = new data::Query(this, QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_base"));
    MainTable->setCachedUpdates(true);
    UPD_MainTable = new data::UpdateSql(this, QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = new data::DataSource(this, QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);
    // The three events go through virtual methods. A screen that overrides one must call the base
    // method, or the buttons stop following the query after that event.
    MainTable->afterOpen = [this](data::Query&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](data::Query&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](data::Query&) { MainTableAfterDelete(); };
    Q_Criterio_Filtro2 =
        criaTabelaCriterios(this, QStringLiteral("Q_Criterio_Filtro2"), Upd_Criterio);

    onClick(B_Localiza, this, [this] { B_LocalizaClick(); });
    onClick(B_Pesquisa_Principal, this, [this] { B_Pesquisa_PrincipalClick(); });
    // Called with the class name because a derived override cannot be reached from this
    // constructor. The buttons must exist by now, as their texts are set here.
    TF_EntryGrid5::retranslateUi();
}

void TF_EntryGrid5::retranslateUi() {
    setWindowTitle(tr("EntryGrid5"));
    aplicaTextos({tr("&Novo"), tr("Cria um novo registro"), tr("&Altera"),
                  tr("Altera o registro corrente"), tr("&Exclui"), tr("Exclui o registro corrente"),
                  tr("&Filtro"), tr("Filtra os dados"), tr("&Imprime"),
                  tr("Imprime relatório de conferência"), tr("&Sair"), tr("Fechar a janela")});
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    // The search button shares the find button's hint, as it always has.
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
}

QString TF_EntryGrid5::IDS_0() const {
    return tr("Listagem ");
}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->open();
    // Pending events, such as painting the window, are handled before the main query runs.
    QApplication::processEvents();
    // The rights come before MainTable opens, because its open event already sets the buttons from
    // NO_Insert and NO_Delete.
    leDireitos();
    MainTable->open();
    // Repeated after the open, so the buttons are right even when a derived MainTableAfterOpen
    // does not set them.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(CloseAction& action) {
    Q_UNUSED(action);
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

// For an open but empty list with NO_Insert and NO_Delete both false, New is enabled while Edit,
// Print and Delete are disabled if shown. isHidden is true only for a widget hidden explicitly, so
// the tests also work before the window itself is visible, when isVisible would still be false.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool registro = MainTable->active() && !MainTable->isEmpty();
    // Hidden buttons keep their state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(registro);
    if (!B_Print->isHidden())
        B_Print->setEnabled(registro);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(registro && !NO_Delete);
    // The menu items copy the buttons, so this must come last. The item of a hidden button takes
    // whatever state that button was left in.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void copiaCriterios(data::Query* origem, data::Query* destino) {
    destino->close();
    destino->open();
    // A closed source leaves the destination open with no rows added.
    if (!origem->active())
        return;
    origem->checkBrowseMode();
    // Only the fields both sides have are copied: with 6 in the source and 5 in the destination,
    // positions 0 to 4 are filled. Both queries must therefore list their columns in the same
    // order.
    const int campos = std::min(origem->fieldCount(), destino->fieldCount());
    for (int r = 0; r < origem->recordCount(); ++r) {
        destino->append();
        for (int c = 0; c < campos; ++c)
            destino->field(c)->setValue(origem->rowValue(r, c));
        destino->post();
    }
    // The appends leave the destination on its last row.
    if (!destino->isEmpty())
        destino->first();
}

namespace {
// A null, a closed and an empty query all count as no criterion.
bool temCriterio(const data::Query* criterios) {
    return criterios && criterios->active() && !criterios->isEmpty();
}
} // namespace

void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TF_FiltroGlobal2> dlg(CriaForm<TF_FiltroGlobal2>(this));
    // The dialog belongs to the unique_ptr. F_FiltroGlobal2 only observes it and, being a
    // QPointer, turns null when the dialog is destroyed at the end of the click.
    F_FiltroGlobal2 = dlg.get();
    copiaCriterios(Q_Criterio_Filtro2, dlg->Q_Criterio);
    // Also when the dialog is cancelled or fails: the click toggled the button.
    const auto estado = qScopeGuard(
        [this] { mostraFiltroAtivo(B_Filtro, Filtro1, temCriterio(Q_Criterio_Filtro2)); });
    dlg->Filtro(MainTable);
    // On cancel the rows kept from the last accepted filter stay as they were.
    if (dlg->OK)
        copiaCriterios(dlg->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::CliqueTitulo(data::DBGrid* grid, int column) {
    ordenaPorMarcas(grid, column, false);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView* view, TcxGridColumn* column) {
    WaitCursor wait;
    data::Query* q = view->dataSet();
    if (!q || !column)
        return;
    data::Field* f = column->Field();
    const QString campo = f ? f->fieldName() : column->FieldName();
    // An unsorted or descending column becomes ascending, and an ascending one descending, so
    // repeated clicks on a fresh column give ASC, DESC, ASC.
    const bool desc = column->SortOrder() == TcxSortOrder::soAscending;
    q->setSql(sql::ordenaComMarcas(q->sql(),
                                   QStringLiteral("ORDER BY ") + sql::quoted(campo) +
                                       (desc ? QStringLiteral(" DESC") : QStringLiteral(" ASC")),
                                   false));
    q->open();
    // The view shows the order the rows now have, so the next click reverses it.
    view->BeginUpdate();
    // The statement sorts by one column, so the other arrows go first. This runs after the query
    // has opened: if that raises, the view keeps the arrows it had.
    for (TcxGridColumn* c : view->columnList())
        c->setSortOrder(TcxSortOrder::soNone);
    column->setSortOrder(desc ? TcxSortOrder::soDescending : TcxSortOrder::soAscending);
    view->EndUpdate();
}

QString TF_EntryGrid5::tituloListagem() const {
    // The Portuguese word ends in a space and its translations do not: a space is put in
    // whatever the language.
    QString prefixo = IDS_0();
    // A translation "List" becomes "List " before the window title is added, while an empty prefix
    // stays empty and leaves the title alone.
    if (!prefixo.isEmpty() && !prefixo.endsWith(QLatin1Char(' ')))
        prefixo += QLatin1Char(' ');
    return prefixo + windowTitle();
}

} // namespace compras::framework
