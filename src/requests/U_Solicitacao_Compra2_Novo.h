#pragma once
// The purchase-request list: the requests of a company in the statuses ticked, coloured by status;
// from here a request is entered, changed, viewed or deleted through the entry form, and, while the
// suite's closing feature is on, requests are closed and reopened by number. The list owns the
// request dataset and the rules every request passes before it is written.

#include "framework/C_EntryGrid2.h"
#include "framework/C_Form.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace compras::data {
class DataSource;
class UpdateSql;
} // namespace compras::data

namespace compras::requests {

class TF_Detalhe_Solicitacao_Compra2_Novo;

class TF_Solicitacao_Compra2_Novo : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Solicitacao_Compra2_Novo(QWidget* parent = nullptr);
    ~TF_Solicitacao_Compra2_Novo() override;

    // Filter panel.
    QFrame* Panel1;
    QLabel* lblEmpresa;
    QComboBox* DBLookupComboBox1; // over Q_Empresa; 0 "<Todos>" lists every company
    QCheckBox* CheckBox1;         // Aguardando Aprovação
    QCheckBox* CheckBox2;         // Aprovadas
    QCheckBox* CheckBox3;         // Não Aprovadas
    QCheckBox* CheckBox4;         // Em Compra
    QCheckBox* CheckBox5;         // Compradas
    QCheckBox* CheckBox6;         // Baixadas (closing feature only)
    framework::TSpeedButton* b_executa;
    framework::TSpeedButton* b_legenda;
    // Closing panel (closing feature only).
    QFrame* Bevel_Baixa;
    QLabel* lblTipo;
    QComboBox* Combo_Tipo; // "Baixar", "Cancelar"
    QLabel* lblSolicitacoes;
    QLineEdit* Edit_Solicitacao;
    framework::TSpeedButton* b_baixar;
    QFrame* Bevel_Limpar;
    framework::TSpeedButton* b_LimparSolicitacoes;

    data::DBGrid* DBGrid1;
    QMenu* PopupMenu2;                       // the grid's
    framework::TMenuItem* ExecutarConsulta1; // form's popup, F9
    framework::TMenuItem* ExecutarConsulta2; // grid's popup, F9

    // Datasets (all on "Data_Base").
    data::Query* Q_Solicitacao_Compra;
    data::UpdateSql* Upd_Solicitacao_Compra;
    data::DataSource* DS_Solicitacao_Compra;
    // Holds the statement with the "Baixadas" status, used while the closing feature is on.
    data::Query* Q_Bkp_Solicitacao_Compra;
    data::Query* Q_Parametros;
    data::Query* Q_Empresa;

    // 'N' while a new request is entered, 'A' while an existing one is changed (the entry form
    // reads it).
    QString situacao;

    // The entry form, created once and working on Q_Solicitacao_Compra.
    TF_Detalhe_Solicitacao_Compra2_Novo* F_Detalhe_Solicitacao_Compra2_Novo = nullptr;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_FiltroClick() override;
    void b_executaClick();
    void b_legendaClick();
    void b_baixarClick();
    void b_LimparSolicitacoesClick();
    void DBLookupComboBox1CloseUp();
    void DBGrid1DblClick();

    // Whether the latest entry of the material's blocking history blocks it.
    bool Material_Bloqueado(const QVariant& codigo_material);
    // While a stored request is edited: the approval state the database holds now (given
    // elsewhere meanwhile) replaces the record's.
    void atualizaAprovacaoSolicitacaoCompra();
    // The suite's closing feature (UTILIZA_BAIXA_SOLICIT_COMPRA = 1), as read when the list showed.
    bool baixaLigada() const;
    // Configuration read by Q_Parametros.
    int parametro(const char* coluna) const;

    // The company chosen in the box (0: every company).
    double empresaEscolhida() const;

    // Shows one request in the entry form, read-only (the requests dialog of a purchase process):
    // the list's dataset is narrowed to the request, reopened as it was afterwards.
    void ConsultaSolicitacao(const QVariant& ano, const QVariant& numero);

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* e) override;
    void retranslateUi() override;

    void Q_Solicitacao_CompraAfterInsert();
    void Q_Solicitacao_CompraBeforePost();
    void Q_Solicitacao_CompraAfterScroll();

private:
    void montaDados();
    void montaTela();
    void montaGrade();
    void montaMenu();
    void carregaEmpresas();
    void selecionaEmpresa(const QVariant& codigo);
    void ajustaPainelBaixa();
    // "&Baixar" on an open request, "&Cancelar baixa" on a closed one.
    void atualizaBotaoBaixar();
    void defineParametros();
    QList<QCheckBox*> situacoes() const;
    QVariant estiloLinha(int row, int column, int role) const;
    QString tituloEmpenho() const;

    // Save rules (U_Solicitacao_Compra2_NovoRegras.cpp), in the order they run.
    void regraAlmoxarifado();
    void regraMaterialBloqueado();
    void regraMaterialDoAlmoxarifado();
    void regraDerivacoesEstoque();
    void regraUnidade();
    // Fills `confirma` (the identification's CONFIRMA) and `hoje` (the server's date).
    void regraLiberacaoCompra(int& confirma, QDate& hoje);
    void regraGrupoAtivo();
    void regraAprovacao(int confirma, const QDate& hoje);
    void regraCentroCusto();
    void regraPermissaoObjetoCusto();
    void regraQuantidade();
    void regraContaContabil();
    void regraPendencias();
    // The entry form's classification box is shown (the account and cost-object rules apply).
    bool classificacaoVisivel() const;

    // Closing and reopening (U_Solicitacao_Compra2_NovoBaixa.cpp).
    void baixaSolicitacoes(bool baixar);
    // Refuses (message, silent abort) a request a process holds or an order item bought.
    void verificaExclusao();

    QWidget* dialogoPai() const;
};

// The legend of the list's colours.
class TF_Solicitacao_Compra2_Novo_Legenda : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Solicitacao_Compra2_Novo_Legenda(QWidget* parent = nullptr);

    QList<QLabel*> Amostras;
    QList<QLabel*> Textos;

protected:
    void retranslateUi() override;
};

} // namespace compras::requests
