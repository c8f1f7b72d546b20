#pragma once
// The entry form of one purchase request, over the request list's dataset: the fields are checked
// against the registers as they are left, the material's stock, consumption and pending
// quantities are shown, and the second tab keeps the files attached to the request. Saving goes
// through the list's rules.
//
// One file per capability: the window and its show, save and close steps (this header's .cpp),
// the field exits (...Campos.cpp), the searches (...Pesquisas.cpp), the attachments
// (...Anexos.cpp).

#include "framework/C_DetailGrid2.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace compras::data {
class DataSource;
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class UpdateSql;
} // namespace compras::data

namespace compras::framework {
class TcxGridColumn;
class TcxGridDBTableView;
} // namespace compras::framework

namespace compras::requests {

class TF_Solicitacao_Compra2_Novo;

class TF_Detalhe_Solicitacao_Compra2_Novo : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Detalhe_Solicitacao_Compra2_Novo(QWidget* parent, TF_Solicitacao_Compra2_Novo* lista);
    ~TF_Detalhe_Solicitacao_Compra2_Novo() override;

    // Header.
    QWidget* Panel1;
    data::DBEdit* DBEdit1; // CODIGO_EMPRESA
    framework::TSpeedButton* b_Empresa;
    QLabel* Label8;                          // company name
    data::DBEdit* DBEdit7;                   // NUMERO_SOLICITACAO
    data::DBEdit* DBEdit8;                   // ANO_SOLICITACAO
    data::DBDateEdit* AdrockDBDateTimeEdit1; // DATA
    data::DBRadioGroup* AdrockDBRadioGroup1; // TIPO: 1 Estoque, 2 Aplicação Direta
    QTabWidget* PageControl1;
    QWidget* TabSheet1; // Geral
    QWidget* TabSheet2; // Anexos

    // "Geral".
    data::DBEdit* DBEdit2; // CODIGO_MATERIAL
    framework::TSpeedButton* SpeedButton6;
    data::DBEdit* DBEdit4;                   // MATERIAL
    data::DBEdit* DBEdit6;                   // FAMILIA
    data::DBEdit* DBEdit9;                   // GRUPO
    data::DBEdit* DBEdit10;                  // UNIDADE_MEDIDA
    data::DBMemo* DBMemo1;                   // OBSERVACAO
    data::DBEdit* DBEdit5;                   // MARCA
    data::DBEdit* DBEdit3;                   // QUANTIDADE
    data::DBDateEdit* AdrockDBDateTimeEdit2; // PREVISAO_ENTREGA
    data::DBEdit* DBEdit11;                  // CODIGO_FUNCIONARIO
    framework::TSpeedButton* b_usuario;
    QLabel* Label21;        // requester's name
    data::DBMemo* DBMemo2;  // USO_INTERNO
    data::DBEdit* DBEdit13; // CODIGO_ALMOXARIFADO
    framework::TSpeedButton* B_Almoxarifado;
    QLabel* lblAlmoxarifado;
    data::DBEdit* edtOrdemServico; // SEQUENCIAL_ORDEM_SERVICO
    framework::TSpeedButton* btnOrdemServico;
    QLabel* txtOrdemServico;
    data::DBCheckBox* DBCheckBox1; // PRIORIDADE
    QGroupBox* GroupBox1;          // Classificação Consumo
    data::DBEdit* DBEdit12;        // CODIGO_OBJETO_CUSTO_ORCAMENTO
    framework::TSpeedButton* SpeedButton4;
    QLabel* Label17; // cost object's description
    QLabel* lblEmpenho;
    data::DBEdit* DBEdit14; // CODIGO_EMPENHO
    framework::TSpeedButton* SpeedButton5;
    QLabel* Label18; // commitment's description

    // Panels.
    QGroupBox* GrupoEstoque;
    QLabel *stEstoqueInicial, *stEstoqueMinimo, *stEstoqueMaximo;
    QGroupBox* GrupoConsumo;
    QLabel *stConsumoAtual, *stConsumoAnterior, *stConsumoTrimestral;
    QGroupBox* GroupBox2;
    QLabel *stSolicitacoesPendentes, *stOrdensPendentes, *stPrecoUltimaCompra;
    framework::TSpeedButton* B_SolicitacoesPendentes;

    // "Anexos".
    framework::TcxGridDBTableView* cxGrid5DBTableView1;
    framework::TcxGridColumn *cxGrid5OBSERVACAO, *cxGrid5NOME_ARQUIVO, *cxGrid5ENVIAR_FORNECEDOR,
        *cxGrid5USUARIO, *cxGrid5DATA;
    QLabel* lblNovoAnexo; // "Clique aqui para incluir um novo anexo"
    framework::TSpeedButton* B_AdicionaAnexo;
    framework::TSpeedButton* B_ExcluiAnexo;
    framework::TSpeedButton* B_VisualizaAnexo;
    QMenu* PopupMenu3;
    framework::TMenuItem *Adiciona2, *Exclui2, *VisualizaAnexo1;

    // Datasets.
    data::Query* Q_Anexos;
    data::UpdateSql* Upd_Anexos;
    data::DataSource* DS_Anexos;
    data::Query* Q_ContaContabil;
    data::Query* Q_Verifica_conta_contabil;
    data::Query* Q_Funcionario;

    // The chart of accounts read when the form showed (PLANO_CONTAS_UNIFICADO).
    int plano_contas_unificado = 0;

    // Creates a request with the values given and shows the form (for other screens).
    void CriaSolicitacao(data::Query* MTable, const QVariant& CodigoMaterial,
                         const QVariant& Quantidade, const QVariant& CodigoObjetoCusto,
                         const QVariant& CodigoSolicitante);
    // Shows the current request read-only: every control disabled or read-only, the memos only
    // read, the attachments listed and their files opened (the requests dialog of a process).
    void ConsultaSomenteLeitura(data::Query* query);

    // Refuses (message, silent abort) a warehouse that is not the company's or does not hold the
    // material in an active stock row (material 0: any).
    void ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                            double codigo_material);
    // Reads the account's data (Q_ContaContabil) for the request's company and adjusts the
    // cost-object field.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    void ValidaTipoAplicacao();
    void AtualizaPainelEstoque();
    void HabilitaEdicaoSolicitacao(bool habilitar);
    void VerificaPermissaoEmpenho();

    // The pending quantities of the panel.
    double solicitacoesPendentes() const { return solicitacoesPendentes_; }
    double ordensPendentes() const { return ordensPendentes_; }
    // The current user's employee record (Q_Funcionario), read afresh.
    data::Query* abreFuncionario();
    // An active financial commitment whose account belongs to the company (or to its head
    // company) and takes postings (no account below it).
    bool contaFinanceiraValida(const QString& conta, double codigo_empresa);
    // The text of a deactivated group (family and group with codes and names of `g`).
    QString mensagemGrupoDesativado(const data::Query& g) const;

    // Field exits.
    void DBEdit2Exit();
    void DBEdit12Exit();
    void DBEdit14Exit();
    void DBEdit13Exit();
    void DBEdit11Exit();
    void DBEdit1Exit();
    void edtOrdemServicoExit();
    void AdrockDBRadioGroup1Click();

    // Searches.
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void b_usuarioClick();
    void b_EmpresaClick();
    void B_AlmoxarifadoClick();
    void btnOrdemServicoClick();

    // Attachments.
    void B_AdicionaAnexoClick();
    void B_ExcluiAnexoClick();
    void B_VisualizaAnexoClick();

    void B_SolicitacoesPendentesClick();
    void B_NovoClick() override;
    void B_GravaClick() override;

protected:
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* e) override;
    void retranslateUi() override;

    void Q_AnexosAfterPost();

private:
    void montaConsultas();
    void montaCabecalho();
    void montaGeral();
    void montaPaineis(QWidget* pai);
    void montaAnexos();
    void ligaEventos();

    data::Query* registro() const;
    bool editando() const;
    bool inserindo() const;
    data::Field* campo(const char* nome) const;
    void poeEmEdicao();
    // Number, year, type, form and date of a new request.
    void preencheNovo();
    void mostraNomes();
    void limpaNomes();
    // The classification box by the chart of accounts and the type; the form's height with it.
    void ajustaClassificacao();
    void ajustaOrdemServico();
    void ajustaDataSolicitacao();
    // The delivery date is required and not before the request's day.
    void verificaPrevisaoEntrega();
    // The account (while the classification box shows) and the requester are required.
    void verificaObrigatorios();
    // Applies the read-only state of a consultation.
    void aplicaConsulta();
    // The focus goes back to the field (once the focus change in progress is over), and the
    // handler ends silently.
    [[noreturn]] void recusa(QWidget* campo);
    // The allowed accounts of the request's company and the material's family and group, with the
    // line that narrows them to one account in place or blanked.
    void abreContasPermitidas(bool umaConta, const QVariant& codigo_empenho);
    void pesquisaConta(const QString& sql, QLabel* descricao, data::DBEdit* campo);
    bool pressionaPesquisa(QKeyEvent* e, QWidget* campo, framework::TSpeedButton* botao);
    void gravaAnexos();
    void abreAnexos();
    double limiteAnexoNotificacao() const;

    TF_Solicitacao_Compra2_Novo* lista_;
    double solicitacoesPendentes_ = 0;
    double ordensPendentes_ = 0;
    bool consultando_ = false;
};

} // namespace compras::requests
