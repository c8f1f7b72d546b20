#pragma once
// The closing window of a purchase process: the purchase orders the closing generated, one tab
// per order with its figures, items and instalments. Here the buyer moves instalment due dates
// within the company's tolerance and sets their payment data, sends every order of the process
// to approval, or undoes the closing (the orders are deleted and the quotation reopens). Created
// with the quotation workspace and kept for its lifetime; its tabs are filled anew on every use.
//
// The instalment form (TF_CotacaoCompraDetalheFechamentoCondicao) edits the current instalment of
// the window's instalment list; the window checks the new due date before the row is posted and
// the form writes it in a transaction of its own.

#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_Form5.h"
#include "framework/GridViews.h"

#include <QDate>
#include <QStringList>

class QLabel;
class QTabBar;
class QGroupBox;

namespace compras::purchasing {

class TF_CotacaoCompraDetalhe;
class TF_CotacaoCompraDetalheFechamentoCondicao;

class TF_CotacaoCompraDetalheFechamento : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_CotacaoCompraDetalheFechamento(TF_CotacaoCompraDetalhe* detalhe, QWidget* parent = nullptr);
    ~TF_CotacaoCompraDetalheFechamento() override;

    // --- toolbar ----------------------------------------------------------------------------
    framework::TSpeedButton* btnEnviarParaAprovacao;
    framework::TSpeedButton* btnDesfazerFechamento;

    // --- the orders, one tab each ("year/number") -------------------------------------------
    QTabBar* tabOC;

    // --- figures of the order shown -----------------------------------------------------------
    QGroupBox* GroupBoxOrdem;
    data::DBText *txtOC, *txtProcesso, *txtFornecedor, *txtPrazoEntrega, *txtPrevisaoEntrega,
        *txtCondicaoPagamento, *txtMoeda, *txtTipoFrete;
    data::DBText *txtSubTotal, *txtValorFrete, *txtDesconto, *txtAcrescimo, *txtIPI, *txtICMS,
        *txtST, *txtTotalCompra;
    QList<QLabel*> lblFiguras;

    // --- items and instalments ----------------------------------------------------------------
    framework::TcxGridDBTableView* cxGridItens;
    QGroupBox* GroupBoxParcelas;
    framework::TcxGridDBTableView* cxGridParcelas;
    framework::TSpeedButton* B_AlteraServico; // "Alterar Vencimentos"

    // --- datasets -------------------------------------------------------------------------------
    data::Query* Q_OrdemCompra;
    data::DataSource* DS_OrdemCompra;
    data::Query* Q_ItemCompra;
    data::DataSource* DS_ItemCompra;
    data::Query* Q_Parcelas;
    data::UpdateSql* Upd_Parcelas;
    data::DataSource* DS_Parcelas;

    TF_CotacaoCompraDetalheFechamentoCondicao* F_CotacaoCompraDetalheFechamentoCondicao;

    // The due date of the instalment when its editing began.
    QDate vDataOld;

    // Fills the tabs with the orders ("year/number", in order) before the window is shown.
    void preencheOrdens(const QStringList& ordens);
    // Loads the order of tab `indice` with its items and instalments.
    void atualizaDados(int indice);

    void tabOCChange();
    void B_AlteraServicoClick();
    void btnEnviarParaAprovacaoClick();
    void btnDesfazerFechamentoClick();
    void Q_ParcelasBeforePost();

    // Whether the company's instalments carry payment data (ATIVA_VALIDACAO_PAGAMENTO_OC).
    bool pagamentoNasParcelas() const;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void montaDados();
    void montaTela();
    QVariant processo(const QString& campo) const;
    // The orders of the process must still be those of the tabs: another user may have undone
    // the closing (and closed again) since the window was filled.
    void confereOrdens();
    // The payment-day rule of the database for a company and a date.
    QDate vencimentoProrrogado(const QVariant& empresa, const QDate& data);

    TF_CotacaoCompraDetalhe* detalhe_;
    QStringList ordens_;
};

class TF_CotacaoCompraDetalheFechamentoCondicao : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheFechamentoCondicao(
        TF_CotacaoCompraDetalheFechamento* fechamento);

    QLabel *lblVencimento, *lblValorParcela, *lblDescricao, *lblFormaPagamento, *lblDadosPagamento;
    data::DBDateEdit* edtVencimento; // DATA_VENCIMENTO
    data::DBEdit* edtValorParcela;   // VALOR_PARCELA
    data::DBText* txtDescricao;      // DESCRICAO
    data::DBText* txtFormaPagamento; // FORMA_PAGAMENTO
    data::DBEdit* edtDadosPagamento; // DADOS_PAGAMENTO
    framework::TSpeedButton* SpB_FormaPagamento;

    void SpB_FormaPagamentoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    TF_CotacaoCompraDetalheFechamento* fechamento_;
};

} // namespace compras::purchasing
