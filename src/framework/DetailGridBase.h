#pragma once
// What the two record-form bases share. A record form edits one record of a list screen's main
// query (cached updates) and writes the cache to the database in a transaction when the user
// saves; a user without update rights only views the record (its controls disabled until the
// next new record).

#include "FormBase.h"
#include "data/query.h"

#include <QPointer>
#include <functional>
#include <vector>

class QMenu;

namespace compras::framework {

// A control disabled for a view-only use, with the state it had. Entry 0 keeps the window's
// show handler.
struct TSavedObject {
    QPointer<QObject> Objeto;
    QString ClassName;
    bool Enabled = true;
    bool ReadOnly = false;
    std::function<void()> ShowHandler;
};

class DetailGridBase : public FormBase {
    Q_OBJECT
public:
    ~DetailGridBase() override;

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
    TMenuItem *Novo1, *Grava1, *Sair1;
    QAction* N1;
    // For grids of detail rows inside a screen; no actions of its own.
    QMenu* PopupMenu2;
    TMenuItem *Adiciona1, *Modifica1, *Exclui1;

    QString LogKorva;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    QPointer<data::Query> MainTable;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the transaction after the cache is written: false when saving, true when
    // deleting. Screens put their additional statements here.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;

    // The list's New, Edit and Delete: insert and show, edit (or only view) and show, delete
    // after confirmation. Consulta shows the record with New and Save disabled.
    virtual void NovoRegistro(data::Query* query);
    virtual void AlteraRegistro(data::Query* query);
    virtual void ConsultaRegistro(data::Query* query);

    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    void Cancela();
    // Runs the exit validation of the focused editor once, after its text went into the field.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

protected:
    enum class Familia { Dois, Cinco };
    DetailGridBase(QWidget* parent, const QString& name, Familia familia);

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    bool FormKeyPress(QKeyEvent* e) override;
    // The record (the list's) goes back to what was last written, with the window's own data.
    void DescartaAlteracoes() override;

    // Whether the window holds changes not saved (the close question asks only then): pending
    // changes of the record or a record typed over. Screens with data of their own add theirs.
    virtual bool DadosAlterados();
    // Delete with the question asked or (without) `retorno` standing for the answer.
    void excluiRegistro(data::Query* query, bool pergunta, int retorno);
    virtual QString perguntaExcluir() const = 0;
    virtual QString perguntaGravar() const = 0;

    void leDireitos();
    // The captions of the menu items, in the screen's language.
    void aplicaTextosMenus(const QString& novo, const QString& grava, const QString& sair,
                           const QString& adiciona, const QString& modifica, const QString& exclui);
    // Puts back what a view-only use saved.
    void restauraSalvos();

    ToolbarStrip toolbar;
    Familia familia_;
};

} // namespace compras::framework
