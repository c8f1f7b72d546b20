#pragma once
// The register of purchase payment conditions: the list of the global conditions or of one
// supplier's, and the record form of a condition with its instalments, whose percentages must add
// up to 100 before the form lets the buyer go.

#include "data/dbcontrols.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace compras::finance {

class TF_CondicaoPagamentoCompraDetalhe;

class TF_CondicaoPagamentoCompra : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_CondicaoPagamentoCompra(QWidget* parent = nullptr);
    ~TF_CondicaoPagamentoCompra() override;

    // Shows the register modally (the quotation workspace's "Cadastrar Condições de Pagamento")
    // and frees it afterwards; returns the modal result.
    static int Executa(QWidget* parent = nullptr);

    QLabel* lblGrupo;
    // "Globais" (key 0) or one supplier that has conditions.
    QComboBox* DBLookupComboBox1;
    data::DBGrid* DBGrid1;
    data::Query* Q_Grupo;
    data::DataSource* DS_Grupo;

    // Created once, works on MainTable.
    TF_CondicaoPagamentoCompraDetalhe* F_CondicaoPagamentoCompraDetalhe = nullptr;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void DBLookupComboBox1CloseUp();
    void DBGrid1DblClick();

    // The supplier's entity must be active; otherwise the message and a silent abort.
    void ValidaFornecedorAtivo(const QVariant& codigoFornecedor);

protected:
    void FormCreate() override;
    void FormShow() override;
    void retranslateUi() override;

    void MainTableAfterInsert();
    void MainTableBeforePost();

private:
    void montaConsultas();
    void montaTela();
    // Reopens the group list keeping the group chosen, or back on Globais (and its conditions)
    // when the chosen supplier has no condition left.
    void reabreGrupos();
    // Fills the combo from Q_Grupo; false when the group chosen before is no longer there.
    bool preencheGrupos();
    QVariant grupoEscolhido() const;
};

class TF_CondicaoPagamentoCompraDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_CondicaoPagamentoCompraDetalhe(QWidget* parent, TF_CondicaoPagamentoCompra* lista);
    ~TF_CondicaoPagamentoCompraDetalhe() override;

    QLabel *lblCodigo, *lblDescricao, *lblDesconto, *lblPercentual, *lblFornecedor;
    data::DBText* DBText1;
    data::DBEdit* DBEdit1;
    data::DBEdit* DBEdit2;
    data::DBEdit* DBEdit3;
    framework::TSpeedButton* b_fornecedor;
    data::DBText* DBText2;
    QGroupBox* GroupBox1;
    framework::TcxGridDBTableView* cxGrid1DBTableView1;
    framework::TcxGridColumn* cxGrid1DBTableView1CODIGO_FORMA_PAGAMENTO;
    framework::TcxGridColumn* cxGrid1DBTableView1DESCRICAO_FORMA_PAGAMENTO;
    framework::TcxGridColumn* cxGrid1DBTableView1PERCENTUAL_PAGAMENTO;
    framework::TcxGridColumn* cxGrid1DBTableView1DATA;
    framework::TcxGridColumn* cxGrid1DBTableView1GERAR_ADIANTAMENTO;
    framework::TSpeedButton* B_Adiciona;
    framework::TSpeedButton* B_Exclui;

    data::Query* Q_Parcelas;
    data::UpdateSql* Upd_Parcelas;
    data::DataSource* DS_Parcelas;

    // Looks the payment form up and fills the instalment with it; the "Data" column follows
    // whether the form asks for a date.
    void ValidaFormaPagamento(const QVariant& codigo);

    void DBEdit3Exit();
    void b_fornecedorClick();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void FormaPagamentoButtonClick();
    void B_NovoClick() override;
    void B_GravaClick() override;
    // Saves the condition with its instalments in one transaction, refused (message and silent
    // abort) while they do not add up to 100.
    void Grava() override;
    // Whether the instalments add up to exactly 100 % (as the database keeps and adds them).
    static bool SomaCemPorCento(data::Query* parcelas);
    // The instalments' sum in ten-thousandths of a percent, as the database adds them.
    static long long SomaParcelas(data::Query* parcelas);

protected:
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* e) override;
    void retranslateUi() override;

    void Q_ParcelasAfterInsert();
    void Q_ParcelasBeforePost();
    void Q_ParcelasAfterScroll();
    // The instalments count among the changes the close question asks about.
    bool DadosAlterados() override;

private:
    void montaTela();
    void montaGrade();
    void montaConsulta();
    void abreParcelas();
    // Posts the instalment being edited when it has a payment form, then refuses (message and
    // silent abort, the condition back in edit) when the instalments in the database do not add
    // up to exactly 100.
    void VerificaPercentual();
    // The "Data" cell of the current instalment is editable only for a form that asks for a date.
    void ajustaColunaData(bool formaPedeData);
    double idCondicao() const;

    TF_CondicaoPagamentoCompra* lista_;
    // ValidaFormaPagamento writes the code itself; its own write must not validate again.
    bool validandoForma_ = false;
};

} // namespace compras::finance
