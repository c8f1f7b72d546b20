#include "C_EntryGrid2.h"

#include "C_FiltroGlobal.h"
#include "GridViews.h"
#include "SqlRewrite.h"
#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "data/datasetmodel.h"
#include "data/query.h"
#include "data/tempquery.h"
#include "data/updatesql.h"
#include "module/routines.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>

namespace compras::framework {

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent, const QString& name)
    : FormBase(parent, name.isEmpty() ? QStringLiteral("F_EntryGrid2") : name) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    toolbar.build(this, QSize(67, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    B_Novo = toolbar.addButton(QStringLiteral("B_Novo"));
    B_Altera = toolbar.addButton(QStringLiteral("B_Altera"));
    B_Exclui = toolbar.addButton(QStringLiteral("B_Exclui"));
    toolbar.addDivider();
    B_Filtro = toolbar.addButton(QStringLiteral("B_Filtro"));
    B_Print = toolbar.addButton(QStringLiteral("B_Print"));
    B_Print->setEnabled(false);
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
    PopupMenu1->addSeparator();
    Permisses1 = new TMenuItem(PopupMenu1, QStringLiteral("Permisses1"));
    setPopupMenu(this, PopupMenu1);

    onClick(B_Novo, this, [this] { B_NovoClick(); });
    onClick(B_Altera, this, [this] { B_AlteraClick(); });
    onClick(B_Exclui, this, [this] { B_ExcluiClick(); });
    onClick(B_Filtro, this, [this] { B_FiltroClick(); });
    onClick(B_Print, this, [this] { B_PrintClick(); });
    onClick(B_Sair, this, [this] { B_SairClick(); });
    const std::pair<TMenuItem*, TSpeedButton*> clicks[] = {{Novo1, B_Novo},     {Altera1, B_Altera},
                                                           {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                                           {Imprime1, B_Print}, {Sair1, B_Sair}};
    for (const auto& [item, button] : clicks)
        onTriggered(item, this, [b = button] { b->click(); });
    resize(760, 480);
    TF_EntryGrid2::retranslateUi();
}

TF_EntryGrid2::~TF_EntryGrid2() {
    TF_EntryGrid2::FormDestroy();
}

void TF_EntryGrid2::retranslateUi() {
    setWindowTitle(tr("F_EntryGrid2"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    // Without update rights the edit button only opens the record for viewing.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
}

void TF_EntryGrid2::FormCreate() {
    LogAuditoriaLiberado = true;
}

void TF_EntryGrid2::FormShow() {
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sqlText();
    QApplication::processEvents();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::FormDestroy() {
    if (MainTable)
        MainTable->close();
}

bool TF_EntryGrid2::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::NextControl, e);
}

void TF_EntryGrid2::SetMaintableFiltro(data::Query* query) {
    MainTableFiltro = query;
}

void TF_EntryGrid2::B_FiltroClick() {
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& condicao) {
    filtra(condicao, true);
}

void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto) {
    if (!MainTableFiltro)
        return;
    const QString anterior = MainTableFiltro->sqlText();
    QString novo, criterio, ordem;
    std::vector<ParametroFiltro> parametros;
    {
        std::unique_ptr<TF_FiltroGlobal> dlg(CriaForm<TF_FiltroGlobal>(this));
        dlg->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dlg->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        dlg->CONDICAO_EXTRA = condicaoExtra;
        dlg->setOrdemSelecionada(sql::fromCommaText(ULTIMO_ORDER_BY_Filtro));
        novo = dlg->Filtro(MainTableFiltro, oculto);
        parametros = dlg->ParametersValues;
        criterio = dlg->MemoWhere->toPlainText();
        ordem = sql::commaText(dlg->ordemSelecionada());
    }
    if (novo.compare(anterior, Qt::CaseInsensitive) == 0)
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicaoExtra;
    WaitCursor wait;
    MainTableFiltro->setSqlText(novo);
    for (const ParametroFiltro& p : parametros) {
        if (data::Param* q = MainTableFiltro->params().find(p.nome)) {
            q->setDataTypeOnly(p.tipo);
            q->setValue(p.valor);
        }
    }
    MainTableFiltro->open();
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
    for (QObject* o = q->parent(); o && !dono; o = o->parent())
        dono = qobject_cast<TF_EntryGrid2*>(o);
    if (!dono)
        dono = this;
    if (dono->MainTableFiltro == q)
        dono->ULTIMO_ORDER_BY_Filtro = sql::quoted(campo);
}

void TF_EntryGrid2::OnCliqueTitulo(data::DBGrid* grid, int column) {
    ordena(grid, column, true);
}

void TF_EntryGrid2::OrdenaColuna(data::DBGrid* grid, int column) {
    ordena(grid, column, false);
}

void TF_EntryGrid2::B_PrintClick() {
    // This base has no translation of its own: the listing's title is Portuguese.
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid)
        TF_Listagem::Mostra(Grid, titulo, this);
    else if (cxGridTV)
        TF_Listagem5::Mostra(cxGridTV, report::GridKind::TableView, titulo, this);
    else if (cxGridBandTV)
        TF_Listagem5::Mostra(cxGridBandTV, report::GridKind::BandedView, titulo, this);
}

void TF_EntryGrid2::B_SairClick() {
    close();
}

void TF_EntryGrid2::AtualizaValueFields(const QString& chave) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty())
        return;
    data::Field* campoChave = MainTable->fieldByName(chave);
    data::TempQuery q(
        {QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral("\n ) X"),
         QStringLiteral(" WHERE ") + sql::quoted(campoChave->fieldName()) +
             QStringLiteral(" = :pChaveUnica")});
    const data::Params& origem = MainTable->params();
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
    if (q->isEmpty())
        return;
    // Only this record takes the fresh values; other pending changes of the list stay as they
    // are (writing through the update object would mark them as written).
    QVariantList valores;
    for (data::Field* f : q->fields())
        valores << f->value();
    MainTable->refreshCurrentRecord(valores);
}

} // namespace compras::framework
