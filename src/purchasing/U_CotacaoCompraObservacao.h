#pragma once
// The observations of one supplier's quotation and the change history of its lines. The buyer's
// observation is saved with the supplier's row; the supplier's own remark (from the web portal)
// is shown only; each change of a line may carry the buyer's note. Kept by the workspace and
// bound anew to the supplier chosen each time.

#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "framework/C_DetailGrid2.h"
#include "framework/GridViews.h"

class QGroupBox;

namespace compras::purchasing {

class TF_CotacaoCompraObservacao : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraObservacao(QWidget* parent = nullptr);

    // Edits the supplier's quotation row `fornecedor` (shown through `ds`), with the change log
    // of its lines; modal.
    void Abre(data::Query* fornecedor, data::DataSource* ds, const QString& processo);

    QGroupBox* gbObservacaoProposta;
    data::DBMemo* DBMemoObservacao;
    QGroupBox* gbObservacaoFornecedor;
    data::DBMemo* DBMemoObservacaoFornecedor;
    QGroupBox* gbHistorico;
    data::Query* Q_Log;
    data::DataSource* DS_Log;
    framework::TcxGridDBTableView* cxGridLog;
    framework::TSpeedButton* B_Print;

    // Previews the conference report (U_CotacaoCompraObservacaoImpressao.cpp).
    void B_PrintClick();

protected:
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    void retranslateUi() override;

private:
    void montaLog();
    void postaLog();
    void gravaObservacaoLog(data::Query& q);
    bool encerrada() const;

    QString processo_;
};

} // namespace compras::purchasing
