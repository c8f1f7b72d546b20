#pragma once
// The list-screen base of the first family: a grid of records with New, Edit, Delete, Filter,
// Print and Exit; the user's rights read at every show; the interactive criterion filter and
// filters by code; sorting by column title; refreshing one record in place.

#include "EntryGridBase.h"

namespace compras::framework {

class TF_EntryGrid2 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr, const QString& name = QString());

    TMenuItem* Permisses1;

    // Fields, in the suite's order (the rights, the grids and MainTable are the base's).
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    QPointer<data::Query> MainTableFiltro;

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

    void B_FiltroClick() override;

protected:
    void FormShow() override;
    void retranslateUi() override;
    QString tituloListagem() const override;

private:
    QString captionAltera() const;
    void filtra(const QString& condicaoExtra, bool oculto);
    void ordena(data::DBGrid* grid, int column, bool direction);
};

} // namespace compras::framework
