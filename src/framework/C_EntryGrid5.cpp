#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "SqlRewrite.h"
#include "U_Listagem5.h"
#include "module/routines.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMenu>

namespace compras::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent, const QString& name)
    : FormBase(parent, name.isEmpty() ? QStringLiteral("F_EntryGrid5") : name) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    toolbar.build(this, QSize(70, 26));
    Panel_ToolBar = toolbar.Panel_ToolBar;
    Bevel_Panel = toolbar.Bevel_Panel;
    Panel_TopToolBar = toolbar.Panel_TopToolBar;
    ToolBar1 = toolbar.ToolBar1;
    Template_Panel1 = new QFrame(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    auto* holder = new QVBoxLayout(Template_Panel1);
    holder->setContentsMargins(0, 0, 0, 0);
    mainLayout()->removeWidget(Panel_ToolBar);
    holder->addWidget(Panel_ToolBar);
    mainLayout()->insertWidget(0, Template_Panel1);

    toolbar.addDivider(true);
    B_Novo = toolbar.addButton(QStringLiteral("B_Novo"));
    B_Altera = toolbar.addButton(QStringLiteral("B_Altera"));
    B_Exclui = toolbar.addButton(QStringLiteral("B_Exclui"));
    toolbar.addDivider();
    B_Localiza = toolbar.addButton(QStringLiteral("B_Localiza"));
    B_Pesquisa_Principal = toolbar.addButton(QStringLiteral("B_Pesquisa_Principal"));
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

    MainTable = new data::Query(this, QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_base"));
    MainTable->setCachedUpdates(true);
    UPD_MainTable = new data::UpdateSql(this, QStringLiteral("UPD_MainTable"));
    MainTable->setUpdateObject(UPD_MainTable);
    DS_MainTable = new data::DataSource(this, QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);
    MainTable->afterOpen = [this](data::Query&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](data::Query&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](data::Query&) { MainTableAfterDelete(); };

    Q_Criterio_Filtro2 = new data::Query(this, QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2->setSql(sqlCriterios());
    Q_Criterio_Filtro2->setCachedUpdates(true);
    Upd_Criterio = new data::UpdateSql(this, QStringLiteral("Upd_Criterio"));
    Upd_Criterio->modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio->insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio->deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio_Filtro2->setUpdateObject(Upd_Criterio);

    onClick(B_Novo, this, [this] { B_NovoClick(); });
    onClick(B_Altera, this, [this] { B_AlteraClick(); });
    onClick(B_Exclui, this, [this] { B_ExcluiClick(); });
    onClick(B_Localiza, this, [this] { B_LocalizaClick(); });
    onClick(B_Pesquisa_Principal, this, [this] { B_Pesquisa_PrincipalClick(); });
    onClick(B_Filtro, this, [this] { B_FiltroClick(); });
    onClick(B_Print, this, [this] { B_PrintClick(); });
    onClick(B_Sair, this, [this] { B_SairClick(); });
    const std::pair<TMenuItem*, TSpeedButton*> clicks[] = {{Novo1, B_Novo},     {Altera1, B_Altera},
                                                           {Exclui1, B_Exclui}, {Filtro1, B_Filtro},
                                                           {Imprime1, B_Print}, {Sair1, B_Sair}};
    for (const auto& [item, button] : clicks)
        onTriggered(item, this, [b = button] { b->click(); });
    resize(760, 480);
    TF_EntryGrid5::retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    TF_EntryGrid5::FormDestroy();
}

void TF_EntryGrid5::retranslateUi() {
    setWindowTitle(tr("EntryGrid5"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

QString TF_EntryGrid5::IDS_0() const {
    return tr("Listagem ");
}

void TF_EntryGrid5::FormCreate() {
    LogAuditoriaLiberado = true;
}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->open();
    QApplication::processEvents();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(CloseAction& action) {
    Q_UNUSED(action);
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable->close();
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* e) {
    return applyEnterRule(EnterRule::GridColumns, e);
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
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void copiaCriterios(data::Query* origem, data::Query* destino) {
    destino->close();
    destino->open();
    if (!origem->active())
        return;
    origem->checkBrowseMode();
    const int campos = std::min(origem->fieldCount(), destino->fieldCount());
    for (int r = 0; r < origem->recordCount(); ++r) {
        destino->append();
        for (int c = 0; c < campos; ++c)
            destino->field(c)->setValue(origem->rowValue(r, c));
        destino->post();
    }
    if (!destino->isEmpty())
        destino->first();
}

void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TF_FiltroGlobal2> dlg(CriaForm<TF_FiltroGlobal2>(this));
    F_FiltroGlobal2 = dlg.get();
    copiaCriterios(Q_Criterio_Filtro2, dlg->Q_Criterio);
    dlg->Filtro(MainTable);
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
    const bool desc = column->SortOrder() == TcxSortOrder::soAscending;
    q->setSql(sql::ordenaComMarcas(q->sql(),
                                   QStringLiteral("ORDER BY ") + sql::quoted(campo) +
                                       (desc ? QStringLiteral(" DESC") : QStringLiteral(" ASC")),
                                   false));
    q->open();
    // The view shows the order the rows now have, so the next click reverses it.
    view->BeginUpdate();
    for (TcxGridColumn* c : view->columnList())
        c->setSortOrder(TcxSortOrder::soNone);
    column->setSortOrder(desc ? TcxSortOrder::soDescending : TcxSortOrder::soAscending);
    view->EndUpdate();
}

void TF_EntryGrid5::B_PrintClick() {
    // Always the listing of the second family, a plain grid included. The Portuguese word ends
    // in a space and its translations do not: a space is put in whatever the language.
    QString prefixo = IDS_0();
    if (!prefixo.isEmpty() && !prefixo.endsWith(QLatin1Char(' ')))
        prefixo += QLatin1Char(' ');
    const QString titulo = prefixo + windowTitle();
    if (Grid)
        TF_Listagem5::Mostra(Grid, report::GridKind::Plain, titulo, this);
    else if (cxGridTV)
        TF_Listagem5::Mostra(cxGridTV, report::GridKind::TableView, titulo, this);
    else if (cxGridBandTV)
        TF_Listagem5::Mostra(cxGridBandTV, report::GridKind::BandedView, titulo, this);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

} // namespace compras::framework
