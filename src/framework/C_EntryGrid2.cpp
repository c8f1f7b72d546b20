/*
 * Runs a list screen: applies the user's rights to the buttons, opens the list, filters and sorts
 * it, and refreshes a single record. FormShow keeps the statement of the filtered query as it
 * stood before any filter; filtering and the refresh of a record both start from that text. The
 * last criterion, sort and extra condition are remembered between filters, so a later one can
 * build on them.
 */
#include "C_EntryGrid2.h"

#include "C_FiltroGlobal.h"
#include "GridViews.h"
#include "Legendas.h"
#include "SqlRewrite.h"
#include "data/datasetmodel.h"
#include "data/query.h"
#include "data/tempquery.h"
#include "data/updatesql.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace compras::framework {

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent, const QString& name)
    : EntryGridBase(parent, name.isEmpty() ? QStringLiteral("F_EntryGrid2") : name, Familia::Dois) {
    // Printing starts disabled; a screen that offers it has to enable the button.
    B_Print->setEnabled(false);
    PopupMenu1->addSeparator();
    Permisses1 = new TMenuItem(PopupMenu1, QStringLiteral("Permisses1"));
    TF_EntryGrid2::retranslateUi();
}

void TF_EntryGrid2::retranslateUi() {
    setWindowTitle(tr("F_EntryGrid2"));
    aplicaTextos({tr("&Novo"), tr("Cria um novo registro"), tr("&Altera"),
                  tr("Altera o registro corrente"), tr("&Exclui"), tr("Exclui o registro corrente"),
                  tr("&Filtro"), tr("Filtra os dados"), tr("&Imprime"),
                  tr("Imprime relatório de conferência"), tr("&Sair"), tr("Fechar a tela")});
    B_Altera->setText(captionAltera());
    Permisses1->setText(tr("Permissões"));
}

// Without update rights the edit button only opens the record for viewing.
QString TF_EntryGrid2::captionAltera() const {
    return NO_Update ? tr("&Visualiza") : tr("&Altera");
}

void TF_EntryGrid2::FormShow() {
    // The main table is the default filter target. A screen that filters another query must call
    // SetMaintableFiltro before this point, or the statement saved below is that of the wrong
    // query.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    // Lets pending events, such as the window's painting, run before the query is opened.
    QApplication::processEvents();
    leDireitos();
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setText(captionAltera());
    B_Exclui->setEnabled(!NO_Delete);
    // The menu items copy the buttons' state, so this has to follow the lines that set it.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::SetMaintableFiltro(data::Query* query) {
    MainTableFiltro = query;
}

void TF_EntryGrid2::B_FiltroClick() {
    // Also when the dialog is cancelled or the criterion fails: the click toggled the button.
    const auto estado = qScopeGuard([this] {
        mostraFiltroAtivo(B_Filtro, Filtro1, !ULTIMO_CRITERIO_Filtro.trimmed().isEmpty());
    });
    // The condition last given through AplicaFiltro is passed again, so the user's own filter does
    // not drop it.
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& condicao) {
    filtra(condicao, true);
}

void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto) {
    if (!MainTableFiltro)
        return;
    // An empty result ends the method without changing the remembered extra condition.
    if (FiltraLista(this, MainTableFiltro, SQL_INICIAL_Filtro, condicaoExtra, oculto,
                    ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro)
            .isEmpty())
        return;
    // Only a filter applied by code replaces the condition; one from the dialog merely reuses it.
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicaoExtra;
}

void TF_EntryGrid2::ordena(data::DBGrid* grid, int column, bool direction) {
    WaitCursor wait;
    data::Query* q = grid->datasetModel()->dataSet();
    const QString campo = campoDaColuna(grid, column);
    if (!q || campo.isEmpty())
        return;
    q->setSqlText(sql::ordenaPorColuna(q->sqlText(), campo, direction));
    q->open();
    if (!direction)
        return;
    // The filter dialog then opens with this sort selected.
    TF_EntryGrid2* dono = nullptr;
    // The query may belong to another list screen than the one handling the click, so its chain of
    // parents is searched for the nearest one; without any, this screen is taken.
    for (QObject* o = q->parent(); o && !dono; o = o->parent())
        dono = qobject_cast<TF_EntryGrid2*>(o);
    if (!dono)
        dono = this;
    // The sort is remembered only for the query that the filter dialog works on.
    if (dono->MainTableFiltro == q)
        dono->ULTIMO_ORDER_BY_Filtro = sql::quoted(campo);
}

void TF_EntryGrid2::OnCliqueTitulo(data::DBGrid* grid, int column) {
    ordena(grid, column, true);
}

void TF_EntryGrid2::OrdenaColuna(data::DBGrid* grid, int column) {
    ordena(grid, column, false);
}

QString TF_EntryGrid2::tituloListagem() const {
    // This base has no translation of its own: the listing's title is Portuguese.
    return QStringLiteral("Listagem ") + windowTitle();
}

// Reads the current record again by its key from the unfiltered statement, so it is found even if
// its new values no longer meet the filter.
void TF_EntryGrid2::AtualizaValueFields(const QString& chave) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return;
    data::Field* campoChave = MainTable->fieldByName(chave);
    // The line break before the parenthesis keeps a trailing "--" comment in the statement from
    // swallowing it.
    data::TempQuery q(
        {QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral("\n ) X"),
         QStringLiteral(" WHERE ") + sql::quoted(campoChave->fieldName()) +
             QStringLiteral(" = :pChaveUnica")});
    const data::Params& origem = MainTable->params();
    // The key parameter is recognised by name and the others are copied by position. With two
    // parameters in the list's statement, 0 and 1 come from the list and 2 is the key.
    for (int i = 0; i < q->params().count(); ++i) {
        data::Param& p = q->params()[i];
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            p.setDataTypeOnly(campoChave->dataType());
            p.setValue(campoChave->value());
        } else if (i < origem.count()) {
            p.setDataTypeOnly(origem[i].dataType());
            p.setValue(origem[i].value());
        }
    }
    q->open();
    // A record no longer found leaves the row in the list as it was.
    if (q->isEmpty())
        return;
    // Only this record takes the fresh values; other pending changes of the list stay as they
    // are (writing through the update object would mark them as written).
    QVariantList valores;
    // The values are handed over in field order without names, so the order of the columns read
    // here matters.
    for (data::Field* f : q->fields())
        valores << f->value();
    MainTable->refreshCurrentRecord(valores);
}

} // namespace compras::framework
