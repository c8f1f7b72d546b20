#pragma once
// The list-screen base of the second family: its own main query (cached updates) whose buttons
// follow whether there is a current record, the criteria-table filter that remembers its rows,
// search and print buttons, sorting by column title of plain grids and grid-suite views.

#include "EntryGridBase.h"
#include "data/updatesql.h"

namespace compras::framework {

class TF_FiltroGlobal2;

class TF_EntryGrid5 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr, const QString& name = QString());

    QFrame* Template_Panel1;
    TSpeedButton* B_Localiza;
    TSpeedButton* B_Pesquisa_Principal;

    // MainTable is the screen's own query: screens give it its statement and update statements.
    data::UpdateSql* UPD_MainTable;
    data::DataSource* DS_MainTable;
    // The criteria rows of the filter dialog, kept between filters.
    data::Query* Q_Criterio_Filtro2;
    data::UpdateSql* Upd_Criterio;

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;

    // The buttons and menu items follow whether MainTable has a current record.
    void Ativa_Desativa_Botoes();
    // Title click of a plain data grid / of a grid-suite view.
    void CliqueTitulo(data::DBGrid* grid, int column);
    void CliqueTituloCxGrid(TcxGridDBTableView* view, TcxGridColumn* column);
    // "Listagem " in the active language.
    QString IDS_0() const;

    virtual void B_LocalizaClick() {}
    virtual void B_Pesquisa_PrincipalClick() {}
    void B_FiltroClick() override;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    void retranslateUi() override;
    QString tituloListagem() const override;
};

// Appends every row of `origem` to `destino` (closed and reopened first), field by position.
void copiaCriterios(data::Query* origem, data::Query* destino);

} // namespace compras::framework
