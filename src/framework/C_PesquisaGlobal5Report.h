#pragma once
// The search dialog for report parameters: the caller fills parametrosPesquisa; rows can be
// limited to active or inactive ones and, with multiple selection, ticked in a check column.
// Created once when the module loads; its parameters are reset after every use.

#include "GridViews.h"
#include "PesquisaBase.h"

#include <memory>

class QCheckBox;

namespace compras::framework {

struct TParametrosPesquisa {
    QString Sql;
    // Multiple selection: the column (0-based, SEL being 0) whose values are returned.
    QVariant ResultField = 1;
    // 1-based positions preselected in the column and operator lists.
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // The active-flag column (1 active, 0 inactive).
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TSpeedButton* B_Localiza;
    TMenuItem* Localizar1;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    TSpeedButton* b_SelecionarTodos;
    TSpeedButton* b_DesmarcarTodos;
    TSpeedButton* b_InverterSelecao;
    QFrame* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TcxGridColumn* grdColunSelecionado;
    TcxGridColumn* cxGrid1DBTableView1Column[11]; // 2 to 10 are the data columns
    TcxGridColumn* grdAtivo;
    data::UpdateSql* UPD_Query;

    TParametrosPesquisa parametrosPesquisa;

    // The texts chosen (owned by the caller), none on cancel or failure.
    std::unique_ptr<QStringList> Open();
    void LimpaParametros();
    void MontaConsulta();
    void B_LocalizaClick();
    // Sets SEL of every row: 1, 0, or its opposite (-1).
    void marcaTodos(int valor);

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void ligaColunas();
    std::unique_ptr<QStringList> resultado();
    void estiloDaCelula(TcxCustomDrawCell& cell);
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace compras::framework
