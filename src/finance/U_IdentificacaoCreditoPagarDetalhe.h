#pragma once
// The credit form: one supplier credit (the list's current row) with the title payments that
// identify it. A title is found by its key, number or bank number and settled at once ("Baixar")
// or through the payment form ("Baixar(Detalhes)"); payments are modified (their accounts) and
// deleted here. The credit is identified while its payments add up to its value, and the form
// does not let the user go while they add up to more.

#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/updatesql.h"
#include "framework/C_DetailGrid2.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace compras::finance {

class TF_IdentificacaoCreditoPagar;
class TF_IdentificacaoCreditoPagarDetalheTitulo;

class TF_IdentificacaoCreditoPagarDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_IdentificacaoCreditoPagarDetalhe(QWidget* parent, TF_IdentificacaoCreditoPagar* lista);
    ~TF_IdentificacaoCreditoPagarDetalhe() override;

    // The credit.
    QLabel *lblData, *lblFornecedor, *lblDocumento, *lblTipoBaixa, *lblValor, *lblValorPendente;
    data::DBText *DBTextData, *DBTextFornecedor, *DBTextRazaoSocial, *DBTextDocumento;
    data::DBText *DBTextTipoBaixa, *DBTextDescricaoTipoBaixa;
    data::DBText *DBTextCifraValor, *DBTextValor, *DBTextCifraPendente, *DBTextValorPendente;

    // Its payments.
    QGroupBox* GroupBox1; // Títulos
    QLabel* lblCriterio;
    QComboBox* ComboBox1; // Chave, Número Título, Código Barras
    QLineEdit* edPesquisa;
    framework::TSpeedButton* b_titulos;
    framework::TSpeedButton* b_baixar;
    framework::TSpeedButton* b_baixardetalhe;
    data::DBGrid* DBGrid1;
    framework::TSpeedButton* b_modifica;
    framework::TSpeedButton* b_exclui;
    QLabel* lblTotal;
    data::DBText* DBTextTotal;

    data::Query* Q_Titulo; // the credit's payments, with their titles and accounts
    data::UpdateSql* Upd_Titulo;
    data::DataSource* DS_Titulo;
    data::Query* Q_Total; // the net total of the credit's payments
    data::DataSource* DS_Total;
    data::Query* Q_Titulo_Selecionado; // the figures of one title on the credit's date
    data::Query* Q_Parametros;         // the financial parameters of the credit's company

    // Created once; works on Q_Titulo.
    TF_IdentificacaoCreditoPagarDetalheTitulo* F_IdentificacaoCreditoPagarDetalheTitulo = nullptr;

    // Shown to be read only (another screen's "Detalhes" of a credit): every control locked but
    // the exit, and the form always closes.
    void ConsultaSomenteLeitura(data::Query* query);
    bool somenteLeitura() const { return somenteLeitura_; }

    void b_baixarClick();
    void b_baixardetalheClick();
    void b_modificaClick();
    void b_excluiClick();
    void b_titulosClick();
    void edPesquisaExit();

    // "Total" reopened and the list's pending value of the credit set from it (in the list only).
    void AtualizaTotal();
    // The credit identified (today, the session's user) when its payments add up to its value,
    // pending otherwise. Runs inside the transaction that changed the payments.
    void AtualizaDataIdentificacao();
    // Links a new payment to the credit.
    void InsereVinculo(const QVariant& idPagamento);
    // Locks the credit for the transaction that changes its payments, so that two users settling
    // the same credit take turns and each sees the other's payments.
    void TravaCredito();

    // The credit (the list's current row).
    QVariant idCredito() const;
    double empresaCredito() const;
    double indiceCredito() const;
    double fornecedorCredito() const;
    double valorCredito() const;
    QDate dataCredito() const;
    // The financial parameters of the credit's company, opened; the message and a silent abort
    // when the company has none.
    data::Query* parametros();

protected:
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void retranslateUi() override;

    void Q_TituloAfterInsert();
    void Q_TituloBeforeDelete();

private:
    void montaConsultas();
    void montaCredito();
    void montaTitulos();
    void abreTitulos();
    // Saves the credit when it is being edited (the settle buttons do it first), and puts it
    // back into edit.
    void gravaCredito();
    // The title the search text names: messages and a silent abort (the new row removed, the
    // search field cleared) when there is none the credit may settle.
    double localizaTitulo();
    // Fills the new payment of the title from its figures and the company's parameters.
    void calculaPagamento(double titulo);
    [[noreturn]] void falhaPesquisa(const QString& mensagem);
    // The search dialog over the open titles of the credit's supplier, currency and company (and
    // `condicao`, with the search text bound as :PESQUISA); returns column `resultado`.
    QVariant pesquisaTitulos(const QString& condicao, int resultado, int estilo,
                             const QString& texto);
    void habilitaBaixa();

    TF_IdentificacaoCreditoPagar* lista_;
    bool somenteLeitura_ = false;
};

} // namespace compras::finance
