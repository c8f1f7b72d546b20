#pragma once
// "Detalhes" of one item of the quotation workspace: its latest receipts, its stock by warehouse
// and the supplier lines of the process whose quantity was adjusted, with the justification the
// buyer gave (which can be rewritten here).

#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "framework/C_Form.h"
#include "framework/GridViews.h"

class QLabel;
class QTabWidget;

namespace compras::purchasing {

class TF_CotacaoCompraUltimasCompras : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraUltimasCompras(QWidget* parent = nullptr);

    // The item shown: material, its name, the requested quantity with its unit, and the
    // quotation whose adjusted lines are listed. Opens the three lists.
    void Abre(const QVariant& codigoMaterial, const QString& nomeMaterial,
              const QVariant& quantidade, const QString& unidade, const QVariant& idCotacaoCompra);

    QLabel *lblMaterial, *lblDescricao, *lblQtdeSolicitada;
    QLabel *txtMaterial, *txtDescricao, *txtQtdeSolicitada;
    QTabWidget* PageControl1;
    QWidget *tsUltimasCompras, *tsEstoque, *tsQuantidadesAjustadas;

    data::Query* Q_UltimasCompras;
    data::DataSource* DS_UltimasCompras;
    framework::TcxGridDBTableView* cxGridUltimasCompras;

    data::Query* Q_Estoque;
    data::DataSource* DS_Estoque;
    framework::TcxGridDBTableView* cxGridEstoque;

    data::Query* Q_QtdeAjustada;
    data::DataSource* DS_QtdeAjustada;
    framework::TcxGridDBTableView* cxGridQtdeAjustada;
    QLabel* lblJustificativa;
    data::DBMemo* DBMemoJustificativa;
    framework::TSpeedButton* btnAlterar;

    // Rewrites the justification of the current adjusted line.
    void btnAlterarClick();

protected:
    void retranslateUi() override;

private:
    void montaCabecalho();
    void montaUltimasCompras();
    void montaEstoque();
    void montaQtdeAjustada();
    static void formata(data::Query& q, const QStringList& campos);

    QVariant material_;
    QVariant cotacao_;
};

} // namespace compras::purchasing
