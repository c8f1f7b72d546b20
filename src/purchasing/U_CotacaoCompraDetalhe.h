#pragma once
// The quotation workspace of one purchase process: the materials of its requests in rows, one
// column block per invited supplier, the ideal value per material, and each supplier's quotation
// header. Created once by the purchase-process list and reused for every process it opens.
//
// Everything of the supplier at position n lives in one PainelFornecedor named pnlFornecedor_<n>
// (its datasets, update object and controls, each named <template>_<n>). A position's set is
// built the first time a process has a supplier there and kept for the life of the form; the
// item list Q_Material carries one block of columns per position (VALOR_TOTAL_<n> ...) and is
// shared by every supplier grid. A handler of a supplier's column receives that column's
// PainelFornecedor, bound when the column's events are connected (ligaPainelFornecedor); none
// looks its supplier up by name.
//
// One class, one file per capability; the members below are grouped the same way:
//   U_CotacaoCompraDetalhe.cpp               the window: its controls, datasets, styles and
//                                            pictures, and the one place where every event of
//                                            the window and of each supplier's column is bound
//                                            to its handler
//   U_CotacaoCompraDetalheAbertura.cpp       opening and layout: opening and closing a process,
//                                            supplier positions and panels, the item list,
//                                            moving and scrolling the columns, the grids'
//                                            colours, hints and keys
//   U_CotacaoCompraDetalheCotacao.cpp        quote entry: item totals and the ideal value while
//                                            prices are typed, saving item and supplier rows,
//                                            a supplier's header data and attachment, the
//                                            process's own header fields
//   U_CotacaoCompraDetalheParticipantes.cpp  the suppliers taking part (their BRC homologation)
//   U_CotacaoCompraDetalheVencedores.cpp     the winners (when they may be determined)
//   U_CotacaoCompraDetalheConvites.cpp       invitations and proposals (how each supplier's
//                                            proposal goes out)
//   U_CotacaoCompraDetalheFechamento.cpp     closing the quotation into purchase orders (the
//                                            closing window itself is U_CotacaoCompraFechamento)
// Adding and removing participants, the winners' buttons and the sending of invitations and
// proposals join the participants', winners' and invitations' files; the requests of the process
// and the side dialogs (observation, credits, last purchases) each get a file of their own,
// U_CotacaoCompraDetalheSolicitacoes.cpp and U_CotacaoCompraDetalheDialogos.cpp, with a section
// of their own below; their controls' events are bound in ligaEventos and ligaPainelFornecedor
// with the others.

#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/C_DetailGrid2.h"
#include "framework/GridViews.h"
#include "framework/Notificacao.h"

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
class TF_CotacaoCompraDetalheFechamento;
struct ColunaItemCotacao;
class TF_CotacaoCompraObservacao;

class TF_CotacaoCompraDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);
    ~TF_CotacaoCompraDetalhe() override;

    // ======== The window (U_CotacaoCompraDetalhe.cpp) ========================================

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

    // --- styles and pictures --------------------------------------------------------------------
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

    // ======== Opening and layout (U_CotacaoCompraDetalheAbertura.cpp) ========================

    int FUltimoIndiceFornecedorCriado = 0;
    // The item list's statement for N suppliers, when a benchmark sets one to compare with (else
    // the list is read by LeItensCotacao).
    std::function<QStringList(int)> FSqlItens;
    bool FInserindoFornecedor = false;
    bool FConsultandoMaterial = false;
    int FItensRastreados = -1;
    int v_permiteAlterar = 0;
    TF_Loading* FLoading = nullptr;
    bool FHintDisplayed = false;
    int FGridRecord = -1;
    framework::TcxGridColumn* FItem = nullptr;
    QPointer<PainelFornecedor> Painel; // the column last moved

    // --- the record form's operations (the list hands its Q_Maintable) ----------------------
    void NovoRegistro(data::Query* query) override;
    void AlteraRegistro(data::Query* query) override;

    // --- supplier positions and their panels ----------------------------------------------
    int TotalFornecedores(bool AForcaAtualizacao = false);
    QObject* BuscaComponenteFornecedor(const QString& ANome) const;
    template <class T> T* BuscaComponenteFornecedor(const QString& ANome) const {
        return qobject_cast<T*>(BuscaComponenteFornecedor(ANome));
    }
    static QString SufixoNomeComponente(const QString& ANome);
    // The panel of position n (null when not built); the panel an object of a supplier's set
    // belongs to (null for the window's own objects).
    PainelFornecedor* painelFornecedor(int n) const;
    PainelFornecedor* painelDe(const QObject* componente) const;
    void CriaPainelFornecedor(int n);
    void PosicionaPaineisFornecedores(bool AOcultarTodos);
    void OpenQueryFornecedor();
    void Q_FornecedorAfterOpen(PainelFornecedor* p);
    void abreFornecedores(int n);
    void marcaHologBRC(const std::vector<data::Query*>& fornecedores);
    // The panel as its supplier's row stands: closed or open, status picture, freight, credit.
    void mostraSituacaoDoFornecedor(PainelFornecedor* p);

    // --- the item list --------------------------------------------------------------------
    void MontarAbrirQueryMaterial();
    void AtualizaGridsFornecedores();
    void HabilitaDesabilitaGrid(QObject* Sender);
    void VerificaCotacaoEncerrada();
    // Refuses a change of the quotation once winners exist (its message, then abort).
    void recusaAlteracaoComVencedor();
    void Q_MaterialBeforeOpen();
    void Q_MaterialAfterOpen();

    // --- moving and scrolling the columns ---------------------------------------------------
    void B_LocalizaClick();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void btnVoltaClick(PainelFornecedor* p);
    void btnAvancaClick(PainelFornecedor* p);
    // A supplier panel changed height: the rows of every column kept level.
    void pnlFornecedorResize(PainelFornecedor* p);

    // --- the grids: colours, hints, keys --------------------------------------------------
    framework::TcxStyle* cxGridForStylesGetContentStyle(PainelFornecedor* p, int Row);
    void cxGridExit(PainelFornecedor* p);
    bool cxGridForEditKeyDown(framework::TcxGridDBTableView* Sender, QKeyEvent* Key);
    void cxGridForEditKeyPress(framework::TcxGridDBTableView* Sender);
    // The hint over a cell at `pos` (view coordinates): on moving over the material list, on
    // releasing the button over a supplier's grid.
    void cxGridForMouseMove(framework::TcxGridDBTableView* Sender, const QPoint& pos);
    void cxGridForMouseUp(PainelFornecedor* p, const QPoint& pos);
    void TimerHintTimer();
    // The hint text of a cell of the material list or of a supplier's grid (empty: none).
    QString DicaCelula(framework::TcxGridDBTableView* Sender, int Row);

    // ======== Quote entry (U_CotacaoCompraDetalheCotacao.cpp) ================================

    QVariant oldCondicaoPagamento;

    // --- items ------------------------------------------------------------------------------
    void RecalculaTotalItem();
    void ValidaValorItem();
    void AtualizaDadosMateriais();
    void Q_MaterialBeforePost();
    void Q_MaterialAfterPost();
    void Q_MaterialAfterInsert();

    // --- a supplier's header ------------------------------------------------------------------
    void ValorTotalFornecedor(data::Query* DataSet);
    // The same from the sum of the supplier's stored lines when it is known (a line's save
    // returns it).
    void ValorTotalFornecedor(data::Query* DataSet, double somaItens);
    void AtualizaDadosFornecedor(int AIndiceFornecedor);
    void Q_FornecedorBeforePost(PainelFornecedor* p);
    void Q_FornecedorAfterPost(data::Query& DataSet);
    void PanelFornecedorCotacaoExit(PainelFornecedor* p);
    void btnLocalEntregaClick(PainelFornecedor* p);
    void edtLocalEntregaExit(PainelFornecedor* p);
    bool edtLocalEntregaKeyDown(PainelFornecedor* p, QKeyEvent* Key);
    void btnMoedaClick(PainelFornecedor* p);
    void edtMoedaExit(PainelFornecedor* p);
    void codigoNaoCadastrado(data::Field* codigo);
    bool edtMoedaKeyDown(PainelFornecedor* p, QKeyEvent* Key);
    void cmbPrazoPagamentoEnter(PainelFornecedor* p);
    void cmbPrazoPagamentoExit(PainelFornecedor* p);
    void btnCadastroPrazoPagamentoClick(PainelFornecedor* p);
    void rdgFretePorContaClick(PainelFornecedor* p);
    // Leaving the freight value, the discount or the surcharge (or their types) recomputes the
    // supplier's total.
    void edtValorFreteExit(PainelFornecedor* p) { RecalculaTotalFornecedor(p); }
    void edtDescontoExit(PainelFornecedor* p) { RecalculaTotalFornecedor(p); }
    void edtTipoDescontoExit(PainelFornecedor* p) { RecalculaTotalFornecedor(p); }
    void edtAcrescimoExit(PainelFornecedor* p) { RecalculaTotalFornecedor(p); }
    void edtTipoAcrescimoExit(PainelFornecedor* p) { RecalculaTotalFornecedor(p); }
    void RecalculaTotalFornecedor(PainelFornecedor* p);
    void btnAdicDocumentoClick(PainelFornecedor* p) { AnexaDocumento(p); }
    void btnExcDocumentoClick(PainelFornecedor* p) { RemoveAnexo(p); }
    void txtAnexoClick(PainelFornecedor* p) { AbreAnexo(p); }
    void AnexaDocumento(PainelFornecedor* p);
    void RemoveAnexo(PainelFornecedor* p);
    void AbreAnexo(PainelFornecedor* p);
    // Whether an attachment of this name is opened with the system's program: only types that
    // cannot run code on the user's machine without asking.
    static bool AnexoSeguro(const QString& nome);

    // --- the process header -------------------------------------------------------------------
    void b_LocalClick();
    void DBEdit3Exit();
    bool DBEdit3KeyDown(QKeyEvent* Key);
    void DBCkB_RedespachoClick();

    // ======== Supplier participants (U_CotacaoCompraDetalheParticipantes.cpp) ================

    // The id of the supplier's BRC homologation in force (−1 without a supplier, 0 when its
    // latest homologation is not in force); kept in the tag of the supplier's panel.
    int VerificaHologBRCFornecedor(double codigoFornecedor);
    // The same for several suppliers in one round trip, in the order of the codes.
    std::vector<int> VerificaHologBRCFornecedores(const std::vector<double>& codigos);

    // "Incluir Participante": the participant dialog, then the workspace rebuilt.
    void btnAdicionaFornecedorClick() { IncluiParticipante(); }
    void IncluiParticipante();
    // One supplier into the process at the next position, with its lines. False (after a plain
    // message) when the supplier is in the quotation already.
    bool InsereFornecedor(const QVariant& codigo_material, const QVariant& codigo_fornecedor);
    // The panel's "X": the supplier leaves and the others close up, in one transaction.
    void btnExcluiFornecedorClick(PainelFornecedor* p) { ExcluiParticipante(p); }
    void ExcluiParticipante(PainelFornecedor* p);
    // A click on the supplier's name: its contact data.
    void txtRazaoFornecedorClick(PainelFornecedor* p);
    void AlteraParticipante(PainelFornecedor* p);
    // Tracked and untracked materials are not mixed in a process (item save).
    void ValidaMaterialBRC();

    // ======== Winners (U_CotacaoCompraDetalheVencedores.cpp) =================================

    int v_informouJustificativa = 0;
    void HabilitaDesabilitaBotaoVencedor();
    // A supplier's "Encerrar Cotação" and its undo.
    void EncerrarCotacao(PainelFornecedor* p);
    // "&Obter Vencedor" and, once winners exist, "Limpar Venced&or".
    void b_vencedorClick();
    // "Alterar Vencedor": the supplier wins the current material, with a justification.
    void AlterarVencedor(PainelFornecedor* p);
    // "Adicionar Vencedor": the winners dialog of the current material.
    void AdicionarRemoverVencedor(PainelFornecedor* p);
    // Item save: a purchase quantity other than the requested one needs a justification, which
    // is stored with the row (GravaJustificativasQuantidade, after the row's own statements).
    void ValidaQuantidadeItem();
    void GravaJustificativasQuantidade();

    // ======== Invitations and proposals (U_CotacaoCompraDetalheConvites.cpp) =================

    QString FormatosEnvioProposta();
    void ExibeTipoEnvioFornecedor(const QString& Tipo, PainelFornecedor* p);
    void ComboPropostaClick(PainelFornecedor* p);
    // The supplier's send button: prints its proposal, or mails it (the proposal attached) or
    // its invitation to the web portal; the proposal counts as sent once printed or queued.
    void EnviarProposta(PainelFornecedor* p);
    // Invites every open supplier on "E-Mail" or "Web" in one notification window.
    void b_EnviarConviteClick();
    // Stores the supplier's default way of receiving proposals.
    void AtualizaTipoEnvioFornecedor(const QString& Tipo, double CodigoFornecedor);
    // The notification window for the recipients, with the file attached when one is given;
    // answers the entities whose notification was queued.
    QVariantList EnviarNotificacao(const framework::ListaEntidades& destinatarios,
                                   const QString& arquivo = QString());
    // The recipient of a supplier with every variable of the invitation texts ("<LINK_COTACAO>"
    // the link given).
    std::shared_ptr<framework::TEntidade> DestinatarioFornecedor(PainelFornecedor* p,
                                                                 const QString& link);

    // ======== Closing the quotation (U_CotacaoCompraDetalheFechamento.cpp) ====================

    // The closing window, created with the workspace and freed with it.
    TF_CotacaoCompraDetalheFechamento* F_CotacaoCompraDetalheFechamento = nullptr;
    void b_FecharCotacaoClick();
    // The closing window released or deleted the orders: the workspace's controls follow the
    // process's orders and the list shows its new status.
    void fechamentoAlterado();

    // ======== Requests of the process (U_CotacaoCompraDetalheSolicitacoes.cpp) ===============

    // "Incluir Solicitação": the requests dialog, then the process shown again in the list.
    void b_AdicionaSolicitacaoClick();
    // "Excluir Solicitação": the requests behind the current item leave the process (a batch
    // whole), the lines of materials left without a request go, the others follow the
    // remaining requested quantity; all in one transaction.
    void b_ExcluiSolicitacaoClick();
    // The list shows the process again (its status ticked) and the workspace edits it again.
    void RecarregarProcesso();
    // The item list and every supplier's column read again after requests came or went.
    void AtualizaAposSolicitacoes();

    // ======== Side dialogs (U_CotacaoCompraDetalheDialogos.cpp) ==============================

    // Kept for the window's life, bound to the chosen supplier each time.
    TF_CotacaoCompraObservacao* F_CotacaoCompraObservacao = nullptr;
    void cxGridDBTableView5DETALHESButtonClick();
    void AlterarObservacao(PainelFornecedor* p);
    void VerificarCreditos(PainelFornecedor* p);

protected:
    // Opening and layout.
    void FormCreate() override;
    void FormShow() override;
    void FormClose(framework::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* e) override;
    QList<QWidget*> ordemTabulacao() const override;
    // The visible supplier panels side by side again, in the order they stand.
    void encostaPaineis();
    // The visible supplier panels from left to right, as they stand (the buyer moves them).
    std::vector<PainelFornecedor*> paineisNaTela() const;
    // The window.
    void retranslateUi() override;

private:
    // --- the window ---------------------------------------------------------------------------
    void montaCabecalho();
    void montaBarra();
    void montaColunaMateriais();
    void montaColunaValorIdeal();
    void montaDados();
    void montaEstilos();
    void montaImagens();
    void ligaEventos();
    void ligaPainelFornecedor(PainelFornecedor* p);
    void ligaDialogosLaterais();
    void ligaDialogosLaterais(PainelFornecedor* p);
    // Runs `handler` on events of `tipo` of `alvo` (true swallows the event); undone before
    // the window goes.
    void gancho(QObject* alvo, QEvent::Type tipo, std::function<bool(QEvent*)> handler);
    // Runs `handler` when the focus leaves `area` for another control of the window.
    void aoSair(QWidget* area, std::function<void()> handler);
    void focoMudou(QWidget* antes, QWidget* agora);
    static bool editando(const data::Query* q);

    QMetaObject::Connection focoConexao_;
    std::vector<QPointer<QObject>> ganchos_;
    struct Saida {
        QPointer<QWidget> area;
        std::function<void()> handler;
    };
    std::vector<Saida> saidas_;

    // --- opening and layout -----------------------------------------------------------------
    QVariant processo(const QString& campo) const;
    void abreParametros();
    void aplicaRegrasDaAbertura();
    // Whether the process has purchase orders (reads them again).
    bool existeOrdemCompra();
    bool existeVencedor();
    void legendasDosBotoes();
    void alinhaColunas();
    // The supplier box changed height: its columns take it.
    void ajustaAlturaDosFornecedores();
    void sincronizaRolagem(int valor);
    void moveAoLado(PainelFornecedor* p, int sentido);
    void reabreMaterial();
    // Runs f with the reopening of the item list that each saved supplier asks for done once,
    // at the end (also when f fails).
    void comReaberturaUnica(const std::function<void()>& f);
    // The formats of the item list's money columns for n suppliers (before or after it opens).
    void formataCamposDoMaterial(int n);
    // Which of position n's item columns take typing: those of an open quotation (as the first
    // row shows it).
    void aplicaColunasEditaveis(int n);

    // --- refreshing the item list in place (U_CotacaoCompraDetalheAtualizacao.cpp) ---------
    // Whether the item list may be refreshed now (open, the window not closing, no single
    // reading put off till later: then that reading is asked for instead).
    bool listaAtualizavel();
    // The winner flags of every position and each material's winner, read again.
    void atualizaVencedores();
    // Every winner flag 0 (the winners were cleared): nothing to read.
    void limpaVencedores();
    // One material's winner flags and, per position, what the winners dialog writes (the
    // quantity), read again.
    void atualizaVencedoresDoMaterial(const QVariant& material);
    // Position n's columns read again from its own item rows, and its supplier's row with them
    // (one round trip); the whole list is read again when what moved feeds other columns (its
    // converted totals, units or winners). Sets linhaRelida_ when the supplier's row was read.
    void atualizaFornecedor(int n);
    // Gives the panel's supplier row the values of `linha` (the same statement read again).
    void aplicaLinhaDoFornecedor(PainelFornecedor* p, const data::Query& linha);
    // The position of a supplier panel's dataset (0: none).
    int posicaoDoFornecedor(const data::Query* q) const;

    std::vector<PainelFornecedor*> paineis_; // index n - 1
    QHash<QString, QPointer<QObject>> componentes_;
    QHash<const QObject*, PainelFornecedor*> donos_; // every object of a set, to its panel
    int nFornecedores_ = 0;                          // as last counted
    bool somenteLeitura_ = false;
    bool fechando_ = false;
    bool abrindoFornecedores_ = false; // the positions' rows are being opened together
    int adiaReabertura_ = 0;
    bool reaberturaPendente_ = false;
    bool linhaRelida_ = false; // atualizaFornecedor read the supplier's row again
    bool rolando_ = false;
    bool comVencedor_ = false;
    bool comOrdens_ = false;

    // --- invitations ------------------------------------------------------------------------
    // The "<LINK_COTACAO>" of a supplier: its portal link when it is invited on the web and the
    // company uses the portal, else the company's fixed link. False when no link came back.
    bool linkCotacao(PainelFornecedor* p, QString& link);
    bool usaProcessoWeb();
    void marcaPropostaEnviada(PainelFornecedor* p);

    // --- quote entry --------------------------------------------------------------------------
    void ligaCamposDoMaterial();
    // How the buyer knows a field of supplier n's block: the grid's caption and the supplier.
    QString rotuloItem(int n, const QString& campo) const;
    // Writes supplier p's changed columns of the current row (record `registro`); returns the sum
    // of the supplier's lines. A line not as read is refreshed and RecordChangedError raised.
    double gravaLinhaItem(PainelFornecedor* p, int registro,
                          const QList<ColunaItemCotacao>& colunas);
    [[noreturn]] void linhaItemAlterada(PainelFornecedor* p, int registro);
    void retomaItem();
    double valorIndice(int n);
    bool postaFornecedor(PainelFornecedor* p);
    // A closed quotation whose delivery term or payment condition alone is being extended.
    bool soProrrogacao(const data::Query& DataSet) const;
    QString converterAtual() const;
    QString pastaAnexos() const;
    void anexoGravado(PainelFornecedor* p, const QString& nome);

    QHash<QString, double> indices_; // currency index values of the open item list

    // --- closing the quotation ------------------------------------------------------------------
    // The workspace's controls follow whether the process has orders.
    void aplicaFechamento();
    // The process record saved when it holds changes (it stays in editing).
    void salvaProcesso();
    // The orders of the process as "year/number", by number (read again).
    QStringList ordensCompra();
    // The list reads the process's row again, its status ticked so that it stays listed, and the
    // workspace edits it again.
    void atualizaProcessoNaLista();
    // --- winners ------------------------------------------------------------------------------
    // A quantity justification of the item row being saved: a text to store or (null) the old
    // one to clear, for the supplier line of a position.
    struct JustificativaQuantidade {
        QVariant idFornecedor;
        QVariant material;
        QString texto;
        bool limpa = false;
    };
    std::vector<JustificativaQuantidade> justificativasPendentes_;
    void aplicaEstadoVencedor(bool comVencedor);
    // The first material (by code) without a value in any quotation of the process, by name;
    // a null text when every material has one.
    QString materialSemValor(const QVariant& cotacao) const;
    QString recusaSemValor(const QString& material) const;
    QString codigoFornecedorNaPosicao(int n) const;
    bool recalculando_ = false;
    QString converterAntes_;
};

} // namespace compras::purchasing
