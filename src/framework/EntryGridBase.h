#pragma once
// What the list-screen bases of both families share: the toolbar (New, Edit, Delete, Filter,
// Print, Exit) with its context menu, the session user's rights read at every show, the main
// query closed with the window, the standard listing of the screen's grid, and the audit log
// switched on by the first list screen. The bases differ in their filter (criterion editor /
// criteria table), in how the buttons follow the rights and the records, in their extra
// buttons, their sorting by column title and their Enter rule.

#include "FormBase.h"
#include "GridViews.h"
#include "data/datasetmodel.h"
#include "data/query.h"

#include <QPointer>

class QMenu;

namespace compras::framework {

class EntryGridBase : public FormBase {
    Q_OBJECT
public:
    ~EntryGridBase() override;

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
    TMenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QObject> Report;
    // The screen's grid for the standard listing: a plain data grid or a grid-suite view.
    QPointer<data::DBGrid> Grid;
    QPointer<TcxGridDBTableView> cxGridTV;
    QPointer<TcxGridDBBandedTableView> cxGridBandTV;
    // The screen's main query.
    QPointer<data::Query> MainTable;
    QStringList ReportFields;
    QString Log_Korva;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() = 0;
    // The standard listing of Grid, cxGridTV or cxGridBandTV (the first one set).
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    enum class Familia { Dois, Cinco };
    EntryGridBase(QWidget* parent, const QString& name, Familia familia);

    void FormCreate() override;
    // Closes MainTable (also run when the window is destroyed).
    virtual void FormDestroy();
    bool FormKeyPress(QKeyEvent* e) override;

    void leDireitos();
    // Captions and hints of the buttons; each menu item takes its button's caption.
    struct Textos {
        QString novo, dicaNovo, altera, dicaAltera, exclui, dicaExclui, filtro, dicaFiltro, imprime,
            dicaImprime, sair, dicaSair;
    };
    void aplicaTextos(const Textos& t);
    // "Listagem " and the window's caption, in the base's own way.
    virtual QString tituloListagem() const = 0;

    ToolbarStrip toolbar;
    Familia familia_;
};

} // namespace compras::framework
