#pragma once
// The list-screen base of the first family: a grid of records with New, Edit, Delete, Filter,
// Print and Exit; the user's rights read at every show; the interactive criterion filter and
// filters by code; sorting by column title; refreshing one record in place.

#include "FormBase.h"
#include "GridViews.h"
#include "data/datasetmodel.h"
#include "data/query.h"

#include <QPointer>

class QMenu;

namespace compras::framework {

class TF_EntryGrid2 : public FormBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr, const QString& name = QString());
    ~TF_EntryGrid2() override;

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
    TMenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1, *Permisses1;

    // Fields, in the suite's order.
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<data::Query> MainTableFiltro;
    QPointer<QObject> Report;
    QPointer<data::DBGrid> Grid;
    QPointer<TcxGridDBTableView> cxGridTV;
    QPointer<TcxGridDBBandedTableView> cxGridBandTV;
    QPointer<data::Query> MainTable;
    QStringList ReportFields;
    QString Log_Korva;

    void SetMaintableFiltro(data::Query* query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters by code, on top of the user's criterion, without showing the dialog.
    void AplicaFiltro(const QString& condicao);
    // Reloads the current record of MainTable from the database (key column `chave`).
    void AtualizaValueFields(const QString& chave);
    // Title click of a plain data grid: sorts by the column, a second click descending.
    void OnCliqueTitulo(data::DBGrid* grid, int column);
    // Sorts by the column, without direction.
    void OrdenaColuna(data::DBGrid* grid, int column);

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    // Closes MainTable (also run when the window is destroyed).
    virtual void FormDestroy();
    bool FormKeyPress(QKeyEvent* e) override;
    void retranslateUi() override;

    ToolbarStrip toolbar;

private:
    void filtra(const QString& condicaoExtra, bool oculto);
    void ordena(data::DBGrid* grid, int column, bool direction);
};

} // namespace compras::framework
