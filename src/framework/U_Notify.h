#pragma once
// The notification window: one e-mail per recipient entity about a record of the system. The
// user reviews the recipients and their addresses, picks the sender, subject and text (typed or
// taken from a stored text) and the attachments, and sends: one notification per selected
// recipient is queued for the mail sender (Notificacao.h), each with its attachments in one
// transaction.
//
// The caller builds the recipients (TEntidade with their variables), calls
// gerenciarNotificacoes, may add an attachment and fill subject and text, shows the window
// modally and afterwards asks entidadesNotificadas() which recipients were queued.

#include "C_Form5.h"
#include "GridViews.h"
#include "Notificacao.h"
#include "data/datasource.h"
#include "data/query.h"

#include <QVariantList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace compras::framework {

class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    // --- controls ---------------------------------------------------------------------------
    TSpeedButton* btnEnviar;
    QLabel* lblRemetente;
    QComboBox* cmbRemetente;
    QLabel* lblAssunto;
    QLineEdit* edtAssunto;
    TSpeedButton* btnLocalizarAssunto;
    QLabel* lblMensagem;
    QPlainTextEdit* meMensagens;
    QGroupBox* grpDestinatarios;
    TcxGridDBTableView* grdDestinatario;
    TSpeedButton* btnEmailDestinatario;
    TSpeedButton* b_SelecionarTodos;
    TSpeedButton* b_DesmarcarTodos;
    TSpeedButton* b_InverterSelecao;
    QGroupBox* pnlAnexo;
    QTreeWidget* lvAnexos;
    TSpeedButton* btnAnexarArquivo;
    TSpeedButton* btnRemoverAnexo;

    // --- datasets -------------------------------------------------------------------------------
    // The recipients: a statement that never returns rows; the window adds them in its cache,
    // which is never written back.
    data::Query* qryDestinatario;
    data::DataSource* dsDestinatario;
    data::Query* qryRemetente;
    data::Query* qryEntidade;

    // --- state ----------------------------------------------------------------------------------
    double idProcesso = 0; // 1 financial, 2 purchasing
    double codigoEmpresa = 0;
    QString vTabela;
    std::vector<std::shared_ptr<TAnexo>> listaAnexos;
    ListaEntidades listaEntidades; // the caller's

    // --- what callers use -------------------------------------------------------------------
    void gerenciarNotificacoes(const QString& tabela, const ListaEntidades& lista,
                               bool vExibiListaAnexos, double vCodigoEmpresa,
                               double idTipoProcesso);
    // Adds a copy for that entity (0: everybody); refuses a name already attached.
    bool adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade);
    void removerAnexo(const QString& nomeArquivo);
    static QString getTamanhoArquivoFormatado(const QString& caminho);
    // -1 when the file cannot be found.
    static qint64 TamanhoArquivoBytes(const QString& caminho);
    // The recipients whose notification this window queued (their ID_ENTIDADE).
    const QVariantList& entidadesNotificadas() const { return notificadas_; }

    // Queues each notification in a transaction of its own: one that fails is rolled back and
    // reported, the next ones are still queued. True when every one of them was queued; the
    // entities queued are added to `enfileiradas`.
    static bool notificar(const std::vector<TNotificacoes>& lista, QWidget* parent = nullptr,
                          QVariantList* enfileiradas = nullptr);

    // --- steps of the sending -------------------------------------------------------------
    void alimentarGridDestinatario(const ListaEntidades& lista);
    std::vector<TNotificacoes> alimentarListaNotificacoes();
    bool validarListaDeEmail(const std::vector<TNotificacoes>& lista);
    void GravaEmailsEntidade(const std::vector<TNotificacoes>& lista);
    bool ExisteSelecionado() const;

    // --- handlers -----------------------------------------------------------------------------
    void btnEnviarClick();
    void btnEmailDestinatarioClick();
    void btnLocalizarAssuntoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void montaCabecalho();
    void montaDestinatarios();
    void montaAnexos();
    void montaDados();
    // Sets SELECIONADO of every recipient row.
    void marca(const std::function<int(int)>& novo);
    void desmarcaEntidade(const QVariant& idEntidade);
    // E-mail type of the notification process: "FI" financial, "CP" purchasing, else "PE".
    QString tipoEmail() const;
    void preencheListaAnexos();

    QVariantList notificadas_;
};

} // namespace compras::framework
