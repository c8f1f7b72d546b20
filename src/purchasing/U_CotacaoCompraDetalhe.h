#pragma once
// The quotation workspace of one purchase process: the materials of its requests in rows, one
// column block per invited supplier, the ideal value per material, and each supplier's quotation
// header. Created once by the purchase-process list and reused for every process it opens.
//
// Everything of the supplier at position n lives in one PainelFornecedor named pnlFornecedor_<n>
// (its datasets, update object and controls, each named <template>_<n>). A position's set is
// built the first time a process has a supplier there and kept for the life of the form; the
// item list Q_Material carries one block of columns per position (VALOR_TOTAL_<n> ...) and is
// shared by every supplier grid.

#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/C_DetailGrid2.h"
#include "framework/GridViews.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTimer;

namespace compras {
class TF_Loading;
}

namespace compras::purchasing {

class PainelFornecedor;

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);
    ~TF_CotacaoCompraDetalhe() override;

    // --- the process record (the list's current row) ----------------------------------------
    data::DataSource* DS_Maintable;
    QLabel *lblProcessoCompra, *lblDataAbertura, *lblDescricao, *lblLocalEntregaProcesso;
    data::DBText* DBText1; // PROCESSO_COMPRA
    data::DBText* DBText2; // DATA_ABERTURA
    data::DBEdit* DBEdit1; // DESCRICAO
    data::DBEdit* DBEdit3; // SEQUENCIAL_LOCAL_ENTREGA
    framework::TSpeedButton* b_Local;
    data::DBText* DBText3; // DESCRICAO_LOCAL
    data::DBCheckBox* DBCkB_Redespacho;
    QLabel* lblDestino;
    data::DBCheckBox* DBCkB_Contrato;
    QGroupBox* GroupBoxOrdensCompra;
    data::DBMemo* DBMemoOrdensCompra; // ORDEM_COMPRA_ENTER

    // --- toolbar ------------------------------------------------------------------------------
    framework::TSpeedButton* B_Localiza;
    framework::TSpeedButton* b_EnviarConvite;
    framework::TSpeedButton* b_vencedor;
    framework::TSpeedButton* b_FecharCotacao;
    framework::TSpeedButton* SpeedButton3; // start of the suppliers
    framework::TSpeedButton* SpeedButton2; // end of the suppliers

    // --- left column: material list and the labels of the supplier headers ------------------
    QFrame* pnlLabels;
    framework::TSpeedButton* b_AdicionaSolicitacao;
    framework::TSpeedButton* b_ExcluiSolicitacao;
    framework::TSpeedButton* btnAdicionaFornecedor;
    QLabel* imgBRCFOOD;
    framework::TcxGridDBTableView* cxGridDBTableView5;
    QList<QLabel*> lblCabecalhos; // "Local Entrega" ... "Formato Envio"

    // --- ideal-value column -------------------------------------------------------------------
    QFrame* pnlFornecedorTotal;
    framework::TcxGridDBTableView* cxGridTotal;

    // --- the suppliers' columns ---------------------------------------------------------------
    QScrollArea* ScrollBox1;
    QWidget* ScrollBoxConteudo;

    // --- datasets -------------------------------------------------------------------------------
    data::Query* Q_Material;
    data::UpdateSql* Upd_Material;
    data::DataSource* DS_Material;
    data::Query* Q_Parametros;
    data::Query* Q_Dados_Empresa;
    data::Query* Q_ExisteVencedor;
    data::Query* Q_ExisteOrdemCompra;
    data::Query* Q_VerificaConversao;
    data::Query* Q_TotalFornecedores;
    data::Query* Q_ValorIndice;

    // --- styles ---------------------------------------------------------------------------------
    framework::TcxStyle* AzulClaro;
    framework::TcxStyle* AmereloClaro;
    framework::TcxStyle* AzulVencedor;
    framework::TcxStyle* AmareloVencedor;
    framework::TcxStyle* Valor_Ideal;
    framework::TcxStyle* Padrao;

    // Pictures the panels take their status image and close-button glyph from.
    QPixmap Image1, Image2;
    QPixmap ImageEncerradoAzul, ImageEncerradoAmarelo;
    QPixmap ImageEncerradoWebAzul, ImageEncerradoWebAmarelo;
    QPixmap ImageCotacaoAzul, ImageCotacaoAmarelo;

    QTimer* TimerHint;

    // --- form state -------------------------------------------------------------------------
    int FUltimoIndiceFornecedorCriado = 0;
    bool FInserindoFornecedor = false;
    bool FConsultandoMaterial = false;
    int FItensRastreados = -1;
    int v_permiteAlterar = 0;
    int v_informouJustificativa = 0;
    QVariant oldCondicaoPagamento;
    TF_Loading* FLoading = nullptr;
    bool FHintDisplayed = false;
    int FGridRecord = -1;
    framework::TcxGridColumn* FItem = nullptr;
    QPointer<PainelFornecedor> Painel;

    // --- the record form's operations (the list hands its Q_Maintable) ----------------------
    void NovoRegistro(data::Query* query) override;
    void AlteraRegistro(data::Query* query) override;

    // --- supplier positions ---------------------------------------------------------------------
    int TotalFornecedores(bool AForcaAtualizacao = false);
    QObject* BuscaComponenteFornecedor(const QString& ANome) const;
    template <class T> T* BuscaComponenteFornecedor(const QString& ANome) const {
        return qobject_cast<T*>(BuscaComponenteFornecedor(ANome));
    }
    static QString SufixoNomeComponente(const QString& ANome);
    // The panel of position n (null when not built); the panel a component of it belongs to.
    PainelFornecedor* painelFornecedor(int n) const;
    PainelFornecedor* painelDe(const QObject* componente) const;
    void CriaPainelFornecedor(int n);
    void PosicionaPaineisFornecedores(bool AOcultarTodos);
    void OpenQueryFornecedor();
    void MontarAbrirQueryMaterial();
    void AtualizaGridsFornecedores();
    void HabilitaDesabilitaGrid(QObject* Sender);
    QString FormatosEnvioProposta();
    void VerificaCotacaoEncerrada();
    void HabilitaDesabilitaBotaoVencedor();
    void ExibeTipoEnvioFornecedor(const QString& Tipo, QComboBox* SenderCombo);
    // The id of the supplier's BRC homologation in force (−1 without a supplier, 0 when its
    // latest homologation is not in force); kept in the tag of the supplier's panel.
    int VerificaHologBRCFornecedor(double codigoFornecedor);
    void ComboPropostaClick(QObject* Sender);

    void B_LocalizaClick();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void btnVoltaClick(QObject* Sender);
    void btnAvancaClick(QObject* Sender);

    // --- item entry -------------------------------------------------------------------------
    void RecalculaTotalItem();
    void ValidaValorItem();
    void AtualizaDadosMateriais();

    // --- supplier entry ---------------------------------------------------------------------
    void ValorTotalFornecedor(data::Query* DataSet);
    void AtualizaDadosFornecedor(int AIndiceFornecedor);
    void PanelFornecedorCotacaoExit(QObject* Sender);
    void btnLocalEntregaClick(QObject* Sender);
    void edtLocalEntregaExit(QObject* Sender);
    bool edtLocalEntregaKeyDown(QObject* Sender, QKeyEvent* Key);
    void btnMoedaClick(QObject* Sender);
    void edtMoedaExit(QObject* Sender);
    bool edtMoedaKeyDown(QObject* Sender, QKeyEvent* Key);
    void cmbPrazoPagamentoEnter(QObject* Sender);
    void cmbPrazoPagamentoExit(QObject* Sender);
    void btnCadastroPrazoPagamentoClick(QObject* Sender);
    void rdgFretePorContaClick(QObject* Sender);
    // Leaving the freight value, the discount or the surcharge (or their types) recomputes the
    // supplier's total.
    void edtValorFreteExit(QObject* Sender) { RecalculaTotalFornecedor(Sender); }
    void edtDescontoExit(QObject* Sender) { RecalculaTotalFornecedor(Sender); }
    void edtTipoDescontoExit(QObject* Sender) { RecalculaTotalFornecedor(Sender); }
    void edtAcrescimoExit(QObject* Sender) { RecalculaTotalFornecedor(Sender); }
    void edtTipoAcrescimoExit(QObject* Sender) { RecalculaTotalFornecedor(Sender); }
    void RecalculaTotalFornecedor(QObject* Sender);
    void btnAdicDocumentoClick(QObject* Sender) { AnexaDocumento(Sender); }
    void btnExcDocumentoClick(QObject* Sender) { RemoveAnexo(Sender); }
    void txtAnexoClick(QObject* Sender) { AbreAnexo(Sender); }
    void AnexaDocumento(QObject* Sender);
    void RemoveAnexo(QObject* Sender);
    void AbreAnexo(QObject* Sender);

    // --- process header ---------------------------------------------------------------------
    void b_LocalClick();
    void DBEdit3Exit();
    bool DBEdit3KeyDown(QKeyEvent* Key);
    void DBCkB_RedespachoClick();

    // --- dataset events -----------------------------------------------------------------------
    void Q_MaterialBeforeOpen();
    void Q_MaterialAfterOpen();
    void Q_MaterialBeforePost();
    void Q_MaterialAfterPost();
    void Q_MaterialAfterInsert();
    void Q_FornecedorAfterOpen(data::Query& DataSet);
    void Q_FornecedorBeforePost(data::Query& DataSet);
    void Q_FornecedorAfterPost(data::Query& DataSet);

    // --- grid events --------------------------------------------------------------------------
    void cxGridExit(QObject* Sender);
    bool cxGridForEditKeyDown(framework::TcxGridDBTableView* Sender, QKeyEvent* Key);
    void cxGridForEditKeyPress(framework::TcxGridDBTableView* Sender);
    framework::TcxStyle* cxGridForStylesGetContentStyle(framework::TcxGridDBTableView* Sender,
                                                        int Row);
    // The hint over a cell of the material list or of a supplier grid at `pos` (view
    // coordinates); runs on moving over the material list, on releasing the button elsewhere.
    void cxGridForMouseMove(framework::TcxGridDBTableView* Sender, const QPoint& pos);
    void cxGridForMouseUp(framework::TcxGridDBTableView* Sender, const QPoint& pos) {
        cxGridForMouseMove(Sender, pos);
    }
    // A supplier panel changed height: the rows of every column kept level.
    void pnlFornecedorResize(QObject* Sender);
    void TimerHintTimer();
    // The hint text of a cell (empty: none).
    QString DicaCelula(framework::TcxGridDBTableView* Sender, int Row);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* e) override;
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class PainelFornecedor;
    void montaCabecalho();
    void montaBarra();
    void montaColunaMateriais();
    void montaColunaValorIdeal();
    void montaDados();
    void montaEstilos();
    void montaImagens();
    void ligaEventos();

    QVariant processo(const QString& campo) const;
    void abreParametros();
    void aplicaRegrasDaAbertura();
    // Whether the process has purchase orders (reads them again).
    bool existeOrdemCompra();
    void alinhaColunas();
    void sincronizaRolagem(int valor);
    void focoMudou(QWidget* antes, QWidget* agora);
    QMetaObject::Connection focoConexao_;
    void ligaCamposDoMaterial();
    void reabreMaterial();
    double valorIndice(int n);
    bool existeVencedor();
    PainelFornecedor* painelDoDataset(const data::Query* q) const;
    bool postaFornecedor(PainelFornecedor* p);
    // A closed quotation whose delivery term or payment condition alone is being extended.
    bool soProrrogacao(const data::Query& DataSet) const;
    QString converterAtual() const;
    void legendasDosBotoes();
    void moveAoLado(PainelFornecedor* p, int sentido);
    QString pastaAnexos() const;

    std::vector<PainelFornecedor*> paineis_; // index n - 1
    QHash<QString, QPointer<QObject>> componentes_;
    QHash<QString, double> indices_; // currency index values of the open item list
    int nFornecedores_ = 0;          // as last counted
    bool recalculando_ = false;
    bool somenteLeitura_ = false;
    bool fechando_ = false;
    int adiaReabertura_ = 0;
    bool reaberturaPendente_ = false;
    bool rolando_ = false;
    QString converterAntes_;
    bool comVencedor_ = false;
    bool comOrdens_ = false;

    // Runs f with the reopening of the item list that each saved supplier asks for done once,
    // at the end (also when f fails).
    void comReaberturaUnica(const std::function<void()>& f);
};

} // namespace compras::purchasing
