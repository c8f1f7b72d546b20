#pragma once
// Sending the approved purchase orders of a process: one row per order with the way its supplier
// receives it. Orders to be mailed are printed to a PDF and queued, with the request attachments
// meant for suppliers, as a mail to the supplier's purchasing addresses, and marked sent in the
// same transaction; the printed ones are shown in the preview, which marks each one it shows.
//
// Opened from the purchase-process list for its current process.

#include "data/database.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Form.h"
#include "framework/GridViews.h"

#include <memory>

class QComboBox;
class QLabel;

namespace compras {
class PastaTemporaria;
}

namespace compras::purchasing {

class RelatorioOrdemCompra;

class TF_CotacaoCompraEnviarOrdemCompra : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent = nullptr);
    ~TF_CotacaoCompraEnviarOrdemCompra() override;

    framework::TSpeedButton* b_Enviar;
    framework::TSpeedButton* b_SelecionarTodos;
    framework::TMenuItem* Enviar1;
    framework::TMenuItem* SelecionarTodos1;
    QLabel* lblRemetente;
    QComboBox* cmbRemetente;
    framework::TcxGridDBTableView* grdFornecedor;

    // The approved orders of the process (parameters ano_processo, numero_processo); kept in the
    // cache, never written back.
    data::Query* Q_Fornecedor;
    data::DataSource* DS_Fornecedor;
    data::Query* qryRemetente;
    data::Query* qryDadosEmail;
    // The request attachments, read on the window's own connection.
    data::Query* qryAnexos;
    std::unique_ptr<RelatorioOrdemCompra> ppReport1;

    // The second connection, on the parameters of the first (name "Data_Base_Anexos").
    std::unique_ptr<data::Database> DatabaseAnexos;

    void b_EnviarClick();
    void b_SelecionarTodosClick();
    // Marks one order sent today; the process list's row then shows it is awaiting receipt.
    void AtualizarOrdemCompra(double Numero, double Ano);

    // The way an order goes, as the grid shows it.
    static QString impresso();
    static QString email();
    static QString web();

protected:
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    void retranslateUi() override;

private:
    enum class Resultado { Enviada, Recusada, Parar };
    // Prints the current row's order to a PDF and queues its mail; the order is marked sent in
    // the same transaction.
    Resultado EnviarEmailOrdemCompra(const PastaTemporaria& pasta);
    void marcaEnviada(double Numero, double Ano);
    void mostraAguardandoRecebimento();
    void abreConexaoAnexos();
    void fechaConexaoAnexos();
    void carregaRemetentes();

    bool emailRecusado_ = false;
};

} // namespace compras::purchasing
