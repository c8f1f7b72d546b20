#pragma once
// "Detalhes Participante": the contact data of a supplier of the quotation. Saving writes them
// to the supplier's entity and to every role of it (customer, representative, supplier, carrier,
// employee) in one transaction; closing without saving drops them without a question.

#include "data/dbcontrols.h"
#include "data/query.h"
#include "framework/C_DetailGrid2.h"

class QLabel;

namespace compras::purchasing {

class TF_CotacaoCompraDetalheFornecedor : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalheFornecedor(QWidget* parent = nullptr);

    data::Query* Q_Fornecedor;
    data::DataSource* DS_Fornecedor;
    QLabel *lblCodigo, *lblCNPJ, *lblRazaoSocial, *lblNomeFantasia, *lblTelefone, *lblFax,
        *lblEMail, *lblVendedor;
    data::DBText *DBTextCodigo, *DBTextCNPJ;
    data::DBEdit *DBEditRazaoSocial, *DBEditNomeFantasia, *DBEditTelefone, *DBEditFax, *DBEditEMail,
        *DBEditVendedor;

    // Opens Q_Fornecedor on the supplier and edits it as the record forms do.
    void Abre(const QVariant& codigoFornecedor);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    void retranslateUi() override;

private:
    void Q_FornecedorBeforePost();
    void Q_FornecedorAfterPost();
};

} // namespace compras::purchasing
