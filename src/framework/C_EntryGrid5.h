#pragma once
// The list-screen base of the second family: its own main query (cached updates) whose buttons
// follow whether there is a current record, the criteria-table filter that remembers its rows,
// search and print buttons, sorting by column title of plain grids and grid-suite views.

#include "FormBase.h"
#include "GridViews.h"
#include "data/datasetmodel.h"
#include "data/query.h"
#include "data/updatesql.h"

#include <QPointer>

class QMenu;

namespace compras::framework {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public FormBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr, const QString& name = QString());
    ~TF_EntryGrid5() override;

    QFrame* Template_Panel1;
    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TSpeedButton* B_Localiza;
    TSpeedButton* B_Pesquisa_Principal;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
    TMenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;

    // The screen's main query: screens give it its statement and update statements.
    data::Query* MainTable;
    data::UpdateSql* UPD_MainTable;
    data::DataSource* DS_MainTable;
    // The criteria rows of the filter dialog, kept between filters.
    data::Query* Q_Criterio_Filtro2;
    data::UpdateSql* Upd_Criterio;

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QObject> Report;
    QPointer<data::DBGrid> Grid;
    QPointer<TcxGridDBTableView> cxGridTV;
    QPointer<TcxGridDBBandedTableView> cxGridBandTV;
    QStringList ReportFields;
    QString Log_Korva;

    // The buttons and menu items follow whether MainTable has a current record.
    void Ativa_Desativa_Botoes();
    // Title click of a plain data grid / of a grid-suite view.
    void CliqueTitulo(data::DBGrid* grid, int column);
    void CliqueTituloCxGrid(TcxGridDBTableView* view, TcxGridColumn* column);
    // "Listagem " in the active language.
    QString IDS_0() const;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_Pesquisa_PrincipalClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    virtual void FormDestroy();
    bool FormKeyPress(QKeyEvent* e) override;
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    void retranslateUi() override;

    ToolbarStrip toolbar;
};

// Appends every row of `origem` to `destino` (closed and reopened first), field by position.
void copiaCriterios(data::Query* origem, data::Query* destino);

} // namespace compras::framework
