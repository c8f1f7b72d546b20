#pragma once
// "Adiciona Solicitação na Cotação de Compra": the approved, open purchase requests of the
// companies the user may see, by family and group or by closed request batch, attached to the
// workspace's process. Each chosen request (or batch) goes in with its quotation lines and the
// suppliers holding a valid contract for its material in one transaction; a refusal stops the
// walk at that row, the rows before it stay attached. The dialog stays open after adding. A filter
// of the pending requests also narrows the families and groups listed above them.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Filter.h"

#include <QVariantList>

class QCheckBox;
class QComboBox;
class QTabBar;

namespace compras::purchasing {

class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraDetalheSolicitacao : public framework::TFilter {
    Q_OBJECT
public:
    TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe* workspace,
                                       QWidget* parent = nullptr);

    QComboBox* DBLookupComboBox1; // "Empresa"
    QCheckBox *cbEstoque, *cbAplicacaoDireta, *cbItensComContrato, *cbItensSemContrato;
    QTabBar* PageControl1; // 0 "Família / Grupo", 1 "Solicitações Agrupadas"
    data::DBGrid* DBGrid3; // the upper list
    data::DBGrid* DBGrid1; // "Solicitações de Compra Pendentes"
    framework::TSpeedButton *BtnDetalhe, *b_UltimaCompra, *B_Filtro;
    data::Query *Q_Empresa, *Q_Familia_Grupo, *Q_Solicitacao_Pendente;
    data::DataSource *DS_Familia_Grupo, *DS_Solicitacao_Pendente;

    // Reopens the upper list (and with it the lower one) for the company, types and tab chosen.
    void AbreListas();
    void AbreSolicitacoes();
    void DBLookupComboBox1CloseUp();
    void PageControl1Change();
    void cbContratoClick();
    void BtnDetalheClick();
    void b_UltimaCompraClick();
    void B_FiltroClick();
    void DBGridTitleClick(data::DBGrid* grade, int coluna);

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;

private:
    double empresaEscolhida() const;
    // The company, type and contract boxes into the parameters of a list that has them.
    void ligaEscolhas(data::Query* q) const;
    // The chosen rows of the lower list as record numbers, in list order (on the batch tab the
    // current row counts as chosen).
    QList<int> linhasEscolhidas();
    // Steps of one chosen row; false when a refusal (already shown) stops the walk.
    bool validaBrc();
    bool validaAlcadas(int ativarAlcadas);
    // Attaches the current row (a batch: every request of it the dialog offers) with its lines
    // and the contract suppliers of its materials, all or nothing. False when nothing was
    // attached (the requests went elsewhere meanwhile; a message said so).
    bool anexaSolicitacao();
    bool anexaLote();
    // The contract suppliers of the materials that are not in the quotation yet join it;
    // the message to show once the transaction is committed.
    QString IncluirFornecedoresComContrato(const QVariantList& materiais);
    void mostraAvisoContrato(const QString& aviso);
    QString avisoLimiteFornecedores() const;
    QVariant chaveProcesso(const char* campo) const;
    QVariant campo(const char* nome) const;

    TF_CotacaoCompraDetalhe* workspace_;
    QStringList sqlFamiliaGrupo_;
    QStringList sqlPendentesInicial_;
    QString filtroCriterio_, filtroExtra_, filtroOrdem_;
};

} // namespace compras::purchasing
