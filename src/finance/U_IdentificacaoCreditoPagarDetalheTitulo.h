#pragma once
// The payment form: one title payment of a supplier credit, with the title's figures, the gross
// value, two additions and two discounts with their accounts, and the net value. In detail mode
// (Tag 0) a new payment's values can be changed as the company's parameters allow; in quick mode
// (Tag 1: the quick settle, or a payment modified) only the accounts can.

#include "data/dbcontrols.h"
#include "framework/C_DetailGrid2.h"

class QLabel;

namespace compras::finance {

class TF_IdentificacaoCreditoPagarDetalhe;

class TF_IdentificacaoCreditoPagarDetalheTitulo : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_IdentificacaoCreditoPagarDetalheTitulo(QWidget* parent,
                                              TF_IdentificacaoCreditoPagarDetalhe* credito);
    ~TF_IdentificacaoCreditoPagarDetalheTitulo() override;

    // 0: detail mode; 1: quick mode.
    int Tag = 0;

    // The title.
    QLabel *lblTitulo, *lblVencimento, *lblValorTitulo, *lblValorAberto, *lblEmBase, *lblEmDia;
    data::DBText *DBTextEspecie, *DBTextNumero, *DBTextVencimento, *DBTextValorTitulo;
    data::DBText *DBTextValorAberto, *DBTextDataBase, *DBTextValorAbertoDia, *DBTextDataDia;
    // The payment.
    QLabel *lblBruto, *lblAcrescimo1, *lblAcrescimo2, *lblDesconto1, *lblDesconto2, *lblLiquido;
    data::DBEdit* DBEdit1;  // VALOR_BRUTO
    data::DBEdit* DBEdit7;  // ACRESCIMO1
    data::DBEdit* DBEdit8;  // ACRESCIMO2
    data::DBEdit* DBEdit9;  // DESCONTO1
    data::DBEdit* DBEdit10; // DESCONTO2
    data::DBEdit* DBEdit11; // account of addition 1 (CONTA_CA1)
    data::DBEdit* DBEdit12; // account of addition 2 (CONTA_CA2)
    data::DBEdit* DBEdit13; // account of discount 1 (CONTA_CD1)
    data::DBEdit* DBEdit14; // account of discount 2 (CONTA_CD2)
    framework::TSpeedButton *b_ca1, *b_ca2, *b_cd1, *b_cd2;
    data::DBText *DBTextContaCA1, *DBTextContaCA2, *DBTextContaCD1, *DBTextContaCD2;
    data::DBText* DBTextLiquido;

    // The default accounts of the credit's company (account numbers).
    QString v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2;

    // Net value := gross + additions − discounts; a value without account takes the default
    // one, a value of 0 loses its account.
    void Atualiza_Valor();
    // The gross value, additions and discounts open to typing (detail mode) or not.
    void ValoresEditaveis(bool editaveis);

    void Grava() override;
    void B_SairClick() override;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* e) override;
    void retranslateUi() override;

    void Q_TituloBeforePost();

private:
    // One value with its account, search button, description and default account.
    struct Par {
        data::DBEdit* valor;
        data::DBEdit* conta;
        framework::TSpeedButton* busca;
        const char* campoValor;
        const char* campoConta;     // the account number shown (CONTA_CA1 ...)
        const char* campoDescricao; // its description
        const char* campoGravado;   // the account stored (CONTA_ACRESCIMO1 ...)
        const char* permiteValor;   // PAG_..._PERMITE_VALOR
        const char* permiteConta;   // PAG_..._PERMITE_CONTA
        QString* padrao;
    };
    std::vector<Par> pares() const;
    void montaTitulo();
    void montaValores();
    void ContaExit(const Par& par);
    void ContaClick(const Par& par);
    // The account with that number of the credit's company (or of its head company).
    struct Conta {
        QVariant codigo;
        bool filhos = false;
        QString descricao;
    };
    bool buscaConta(const QString& conta, Conta& achada) const;
    void editaSeNecessario();
    void valorEditavel(data::DBEdit* e, bool editavel);

    TF_IdentificacaoCreditoPagarDetalhe* credito_;
    // The payment being saved is a new one (its link to the credit goes with it).
    bool inserindo_ = false;
};

} // namespace compras::finance
