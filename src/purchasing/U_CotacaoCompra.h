#pragma once
// The purchase-process list: the processes of a company opened in a period whose derived status
// is among those ticked; from here a process is created, opened in the quotation workspace,
// deleted, its purchase orders sent, and the history of its quotation viewed.

#include "data/datasource.h"
#include "data/updatesql.h"
#include "framework/C_EntryGrid2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>

class QLabel;
class QTimer;

namespace compras::purchasing {

class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompra : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompra(QWidget* parent = nullptr);
    ~TF_CotacaoCompra() override;

    // Filter strip.
    QLabel* lblEmpresa;
    // The company list over Q_Empresa: choosing a company moves Q_Empresa to it.
    QComboBox* DBLookupComboBox1;
    QLabel* lblPeriodo;
    QDateEdit* cxDateEdit1;
    QDateEdit* cxDateEdit2;
    QLabel* lblSituacao;
    QCheckBox* ckbPendente;
    QCheckBox* ckbLiberadoAprovacao;
    QCheckBox* ckbAprovado;
    QCheckBox* ckbReprovado;
    QCheckBox* ckbAguardandoRecebimento;
    QCheckBox* ckbRecebidas;
    QCheckBox* ckbBaixadas;
    framework::TSpeedButton* B_Localiza;
    framework::TSpeedButton* b_EnviarOrdemCompra;
    framework::TSpeedButton* b_HistoricoProrrogacao;
    framework::TMenuItem* Localiza1;
    framework::TMenuItem* EnviarOC1;
    framework::TMenuItem* HistricoProrrogao1;

    // The list.
    framework::TcxGridDBTableView* DTVMaintable;

    // Datasets (all on "Data_Base").
    data::Query* Q_Empresa;
    data::DataSource* DS_Empresa;
    data::Query* Q_Maintable;
    data::UpdateSql* Upd_Maintable;
    data::DataSource* DS_Maintable;
    data::Query* Q_Parametros;
    data::DataSource* DS_Parametros;

    // The supplier's web-quotation link built for the last invitation.
    QString URLcriptografado;
    // Asks the company's link service for a new link of a supplier's quotation row (of the
    // current process) into URLcriptografado; raises "Erro ao comunicar com o servidor
    // referente ao Processo WEB!" when no link comes back.
    void LinkCotacaoWebFornecedor(double IdCotacaoCompra);

    // The quotation workspace, created once and reused.
    TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe = nullptr;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick();
    void b_EnviarOrdemCompraClick();
    void b_HistoricoProrrogacaoClick();
    void DBLookupComboBox1CloseUp();
    void DTVMaintableDblClick();
    // Gives the current process's row what the database now holds (the workspace closed on
    // it); the whole list is read again when the row is no longer listed.
    void AtualizaProcessoAtual();

    // Ticking status boxes refreshes the list once the clicks settle.
    QTimer* TimerSituacao;

protected:
    void FormCreate() override;
    void FormShow() override;
    void retranslateUi() override;

    void Q_MaintableBeforeOpen();
    void Q_MaintableAfterInsert();
    void Q_MaintableAfterPost();
    void Q_MaintableBeforeDelete();
    void Q_MaintableAfterScroll();

private:
    void montaDados();
    void montaFiltros();
    void montaGrade();
    void montaMenu();
    void carregaEmpresas();
    void selecionaEmpresa(const QVariant& codigo);
    QList<QCheckBox*> situacoes() const;

    QPointer<QObject> saidaEmpresa_; // runs DBLookupComboBox1CloseUp on leaving the list
};

// The list while it is open (other screens of the process read the current process and company
// from it and refresh it).
extern TF_CotacaoCompra* F_CotacaoCompra;

} // namespace compras::purchasing
