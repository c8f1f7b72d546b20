/*
 * Provides two small list screens over the sample products, each with a record form that edits the
 * list's current row. A list's constructor sets up the statements, grid and columns, and
 * FormCreate then names the grid and creates the record form on the same data source, so grid and
 * form share one query and one current row. The list's buttons only hand that query to the record
 * form, which does the inserting, changing and deleting. Until FormCreate has run the pointer to
 * the record form is null, so the buttons must not be used before it. The first pair builds its
 * own query and update statements, while the second fills in those of its base.
 */
#pragma once
// A list screen and its record form over the sample products, built on the bases the way the
// module's screens are: the list creates its record form once and hands it its main query.

#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QFormLayout>

namespace sample {

using namespace compras;
using namespace compras::framework;

// The form holds no data of its own: its controls are bound to the list's data source, so what is
// typed goes into the list's query.
class TF_ExemploDetalhe : public TF_DetailGrid2 {
public:
    TF_ExemploDetalhe(QWidget* parent, data::DataSource* ds)
        : TF_DetailGrid2(parent, QStringLiteral("F_ExemploDetalhe")) {
        auto* form = new QFormLayout;
        mainLayout()->addLayout(form);
        DBText1 = new data::DBText(this);
        DBText1->setObjectName("DBText1");
        // The code is only shown, not edited: Novo assigns it, and the update statements find the
        // row by it.
        DBText1->bind(ds, "codigo");
        DBEdit1 = new data::DBEdit(this);
        DBEdit1->setObjectName("DBEdit1");
        DBEdit1->bind(ds, "nome");
        DBEdit2 = new data::DBEdit(this);
        DBEdit2->setObjectName("DBEdit2");
        DBEdit2->bind(ds, "preco");
        DBMemo1 = new data::DBMemo(this);
        DBMemo1->setObjectName("DBMemo1");
        DBMemo1->bind(ds, "observacao");
        form->addRow("Código", DBText1);
        form->addRow("Nome", DBEdit1);
        form->addRow("Preço", DBEdit2);
        form->addRow("Observação", DBMemo1);
        b_Busca = new TSpeedButton(this, "b_Busca");
        b_Busca->setText("...");
        form->addRow("Busca", b_Busca);
        setWindowTitle("Detalhes do Produto");
        DBEdit1->setFocus();
        FirstTabField = DBEdit1;
        // The exit validation of the price (counted: it must run once per save).
        DBEdit2->onExit = [this](QWidget*) {
            ++validacoes;
            // The first test covers leaving the price field while no query has been handed to the
            // form.
            if (MainTable && MainTable->fieldByName("preco")->asFloat() < 0) {
                ui::error("Preço inválido!", this);
                // Comes after the message because it leaves the handler, which keeps a save from
                // going on with a negative price.
                data::raiseAbort();
            }
        };
    }
    // The base goes first so that the new record exists before its fields are filled in. The code
    // is drawn from the sequence at this point, not when saving, so a cancelled record leaves a
    // gap in the numbers. The fixture starts the sequence at 10, clear of its own codes 1 to 5.
    void Novo() override {
        TF_DetailGrid2::Novo();
        MainTable->fieldByName("codigo")->setAsFloat(
            ProximoSequencial("korva_mat.sq_exemplo_produto"));
        // The insert statement names ativo, so the table's default would not apply: a field left
        // empty would be sent as null and refused by the NOT NULL column.
        MainTable->fieldByName("ativo")->setAsInteger(1);
    }
    data::DBText* DBText1;
    data::DBEdit* DBEdit1;
    data::DBEdit* DBEdit2;
    data::DBMemo* DBMemo1;
    TSpeedButton* b_Busca;
    int validacoes = 0;
};

class TF_ExemploLista : public TF_EntryGrid2 {
public:
    explicit TF_ExemploLista(QWidget* parent = nullptr)
        : TF_EntryGrid2(parent, QStringLiteral("F_ExemploLista")) {
        Q_Maintable = new data::Query(this, "Q_Maintable");
        Q_Maintable->setSql({"select /*PRG# 9001*/ p.codigo, p.nome, p.preco, p.cadastro, "
                             "p.ativo, p.observacao",
                             "  from korva_mat.exemplo_produto p",
                             " where p.ativo >= :ativo_minimo"});
        // The lower limit 0 lets inactive (0) and active (1) products through; with 1 only the
        // active ones would be listed.
        Q_Maintable->paramByName("ativo_minimo").setAsInteger(0);
        // Changes are held in the query until they are applied, and the statements of the update
        // object then write them to the table.
        Q_Maintable->setCachedUpdates(true);
        Upd_Maintable = new data::UpdateSql(this, "Upd_Maintable");
        Upd_Maintable->insertSql = {
            "insert into korva_mat.exemplo_produto (codigo, nome, preco, cadastro, ativo, "
            "observacao)",
            "values (:codigo, :nome, :preco, :cadastro, :ativo, :observacao)"};
        // The row is found by the code it had before the edit. The columns cadastro and ativo are
        // not in the statement, so a change to them in the query would not reach the table.
        Upd_Maintable->modifySql = {"update korva_mat.exemplo_produto set nome = :nome, preco = "
                                    ":preco, observacao = :observacao",
                                    " where codigo = :old_codigo"};
        Upd_Maintable->deleteSql = {"delete from korva_mat.exemplo_produto where codigo = "
                                    ":old_codigo"};
        Q_Maintable->setUpdateObject(Upd_Maintable);
        DS_Maintable = new data::DataSource(this, "DS_Maintable");
        DS_Maintable->setDataSet(Q_Maintable);
        DBGrid1 = new data::DBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setDataSource(DS_Maintable);
        DBGrid1->setColumns({{"codigo", "Código", 60},
                             {"nome", "Nome", 200},
                             {"preco", "Preço", 80},
                             {"cadastro", "Cadastro", 90}});
        // Rows are changed through the record form alone, so its price validation cannot be passed
        // by in the grid.
        DBGrid1->setReadOnlyGrid(true);
        mainLayout()->addWidget(DBGrid1);
        connect(DBGrid1, &data::DBGrid::titleClicked, this,
                data::guard([this](int column) { OnCliqueTitulo(DBGrid1, column); }));
        setWindowTitle("Produtos");
    }
    void FormCreate() override {
        TF_EntryGrid2::FormCreate();
        MainTable = Q_Maintable;
        Grid = DBGrid1;
        // The data source already exists from the constructor, so the record form can bind its
        // controls to it while being built.
        F_ExemploDetalhe = CriaForm<TF_ExemploDetalhe>(this, DS_Maintable);
    }
    void B_NovoClick() override { F_ExemploDetalhe->NovoRegistro(Q_Maintable); }
    void B_AlteraClick() override {
        // The base handler runs first, so if it throws, the record form is not reached.
        TF_EntryGrid2::B_AlteraClick();
        F_ExemploDetalhe->AlteraRegistro(Q_Maintable);
    }
    void B_ExcluiClick() override {
        TF_EntryGrid2::B_ExcluiClick();
        F_ExemploDetalhe->ExcluiRegistro(Q_Maintable);
    }

    data::Query* Q_Maintable;
    data::UpdateSql* Upd_Maintable;
    data::DataSource* DS_Maintable;
    data::DBGrid* DBGrid1;
    TF_ExemploDetalhe* F_ExemploDetalhe = nullptr;
};

} // namespace sample

namespace sample {

class TF_ExemploCondicaoDetalhe : public compras::framework::TF_DetailGrid5 {
public:
    TF_ExemploCondicaoDetalhe(QWidget* parent, compras::data::DataSource* ds)
        : TF_DetailGrid5(parent, QStringLiteral("F_ExemploCondicaoDetalhe")) {
        auto* form = new QFormLayout;
        mainLayout()->addLayout(form);
        DBEdit1 = new compras::data::DBEdit(this);
        DBEdit1->setObjectName("DBEdit1");
        DBEdit1->bind(ds, "nome");
        form->addRow("Nome", DBEdit1);
        DBEdit1->setFocus(); // the designed active control
        setWindowTitle("Detalhes");
    }
    // Only the code is filled in here. The insert statement of this list names just codigo and
    // nome, so ativo gets the table's default of 1.
    void Novo() override {
        TF_DetailGrid5::Novo();
        MainTable->fieldByName("codigo")->setAsFloat(
            compras::ProximoSequencial("korva_mat.sq_exemplo_produto"));
    }
    compras::data::DBEdit* DBEdit1;
};

// A list of the second family: its own main query with markers, a plain grid and a grid-suite
// view over the same rows.
class TF_ExemploCondicoes : public compras::framework::TF_EntryGrid5 {
public:
    explicit TF_ExemploCondicoes(QWidget* parent = nullptr)
        : TF_EntryGrid5(parent, QStringLiteral("F_ExemploCondicoes")) {
        // The two marker comments stand on lines of their own where a condition and an order can
        // go. The statement is valid as it stands, sorted by codigo.
        MainTable->setSql({"select /* PRG #9002 */ codigo, nome, preco, cadastro, ativo",
                           "  from korva_mat.exemplo_produto", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "order by codigo"});
        // The list shows five columns, but these statements write only the name and, on insert,
        // the code.
        UPD_MainTable->insertSql = {"insert into korva_mat.exemplo_produto (codigo, nome) "
                                    "values (:codigo, :nome)"};
        UPD_MainTable->modifySql = {"update korva_mat.exemplo_produto set nome = :nome "
                                    "where codigo = :old_codigo"};
        UPD_MainTable->deleteSql = {"delete from korva_mat.exemplo_produto where codigo = "
                                    ":old_codigo"};
        DBGrid1 = new compras::data::DBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->setDataSource(DS_MainTable);
        DBGrid1->setReadOnlyGrid(true);
        mainLayout()->addWidget(DBGrid1);
        cxGrid1DBTableView1 =
            new compras::framework::TcxGridDBTableView(this, "cxGrid1DBTableView1");
        // Both grids hang on one data source, so moving in one moves the current row of the other.
        cxGrid1DBTableView1->setDataSource(DS_MainTable);
        cxGrid1DBTableView1->addColumn("cxGridColCodigo", "codigo", "Código", 60);
        cxGrid1DBTableView1->addColumn("cxGridColNome", "nome", "Nome", 200);
        mainLayout()->addWidget(cxGrid1DBTableView1);
        connect(DBGrid1, &compras::data::DBGrid::titleClicked, this,
                compras::data::guard([this](int c) { CliqueTitulo(DBGrid1, c); }));
        // This view reports a click with the column object, where the plain grid passes a column
        // index, hence the second handler.
        cxGrid1DBTableView1->OnColumnHeaderClick = [this](auto* v, auto* c) {
            CliqueTituloCxGrid(v, c);
        };
        setWindowTitle("Condições");
    }
    // Unlike the first list, this one does not set MainTable, because the constructor already
    // works on the one from its base.
    void FormCreate() override {
        TF_EntryGrid5::FormCreate();
        Grid = DBGrid1;
        F_Detalhe = compras::framework::CriaForm<TF_ExemploCondicaoDetalhe>(this, DS_MainTable);
    }
    void B_NovoClick() override { F_Detalhe->NovoRegistro(MainTable); }
    void B_ExcluiClick() override { F_Detalhe->ExcluiRegistro(MainTable, false, compras::ui::Yes); }
    compras::data::DBGrid* DBGrid1;
    compras::framework::TcxGridDBTableView* cxGrid1DBTableView1;
    TF_ExemploCondicaoDetalhe* F_Detalhe = nullptr;
};

} // namespace sample
