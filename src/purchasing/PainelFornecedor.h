#pragma once
// The column of one supplier position in the quotation workspace: its quotation row
// (Q_Fornecedor_<n> with Upd_Fornecedor_<n> and DS_Fornecedor_<n>), the payment conditions it
// may use (Q_PrazoPagamento_<n>), its strip with name and status, its price grid over the shared
// item list, its header data and its buttons. Every object is named after its template plus
// "_<n>" and is found again by that name. The column only builds its controls: the workspace
// binds their events to its handlers, handing each handler this column.

#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/FormBase.h"
#include "framework/GridViews.h"

#include <QColor>
#include <QFrame>
#include <QStringList>

class QComboBox;
class QLabel;

namespace compras::data {
class DBRadioGroup;
}

namespace compras::purchasing {

using data::DBRadioGroup;
class TF_CotacaoCompraDetalhe;

// Geometry shared by the supplier columns and the left column, so that the rows of the grids and
// the labels of the header fields stay level.
namespace layout {
constexpr int kLarguraPainel = 380;
constexpr int kAlturaMovimentacao = 16;
constexpr int kAlturaFaixa = 40;
constexpr int kAlturaCabecalho = kAlturaMovimentacao + kAlturaFaixa;
constexpr int kAlturaDados = 262;
constexpr int kAlturaBotoes = 85;
constexpr int kAlturaRodape = kAlturaDados + kAlturaBotoes;
constexpr int kAlturaLinhaGrade = 19;
constexpr int kAlturaTitulosGrade = 22;
// Rows of the header data: Local Entrega, Prazo Entrega, Validade, Prazo Pagamento, Moeda,
// Frete por Conta, Valor Frete, Observações, Total, Desconto, Acréscimo, Anexo.
constexpr int kLinhasDados = 12;
constexpr int kAlturaLinhaDados = 21;
constexpr int linhaDados(int i) {
    return 2 + i * kAlturaLinhaDados;
}
constexpr int kLinhaFormatoEnvio = 4; // inside the button panel
} // namespace layout

// The colours of a position by parity (odd: blue, even: yellow).
QColor corPainel(int n);
QColor corFaixa(int n);

class PainelFornecedor : public QFrame {
    Q_OBJECT
public:
    PainelFornecedor(TF_CotacaoCompraDetalhe* form, int n, QWidget* parent);

    int indice() const { return n_; }
    QString sufixo() const { return QStringLiteral("_%1").arg(n_); }
    bool impar() const { return n_ % 2 != 0; }

    // The statements of the supplier's quotation row.
    static QStringList sqlFornecedor();
    static QList<data::UpdateSql::Column> colunasGravadas();
    static QStringList sqlInsere();
    static QStringList sqlExclui();
    static QStringList sqlPrazoPagamento();

    // --- datasets -------------------------------------------------------------------------------
    data::UpdateSql* Upd_Fornecedor;
    data::Query* Q_Fornecedor;
    data::DataSource* DS_Fornecedor;
    data::Query* Q_PrazoPagamento;
    data::DataSource* DS_PrazoPagamento;

    // --- move strip -------------------------------------------------------------------------
    QFrame* pnlMovimentacao;
    framework::TSpeedButton* btnVolta;
    framework::TSpeedButton* btnAvanca;

    // --- supplier strip ---------------------------------------------------------------------
    QFrame* PanelFornecedor;
    QLabel* txtRazaoFornecedor;
    QLabel* txtVendedorFornecedor;
    QFrame* pnlBotoesFornecedor;
    QLabel* imgFornecedor;
    framework::TSpeedButton* btnExcluiFornecedor;

    // --- the price grid over the item list ----------------------------------------------------
    QFrame* cxGrid;
    framework::TcxGridDBTableView* cxGridFor;
    // The column of a field of this position (VALOR_UNITARIO for VALOR_UNITARIO_<n>).
    framework::TcxGridColumn* coluna(const QString& campo) const;

    // --- header data ----------------------------------------------------------------------------
    QFrame* PanelFornecedorCotacao;
    QFrame* PanelFornecedorDados;
    QFrame* pnlAnexoFornecedor;
    data::DBEdit* edtLocalEntrega;
    framework::TSpeedButton* btnLocalEntrega;
    data::DBText* txtLocalEntrega;
    data::DBEdit* edtPrazoEntrega;
    QLabel* txtPrazoEntrega;
    data::DBDateEdit* edtValidade;
    data::DBLookupComboBox* cmbPrazoPagamento;
    framework::TSpeedButton* btnCadastroPrazoPagamento;
    data::DBEdit* edtMoeda;
    framework::TSpeedButton* btnMoeda;
    data::DBText* txtMoeda;
    DBRadioGroup* rdgFretePorConta;
    data::DBEdit* edtValorFrete;
    data::DBEdit* edtObservacao;
    framework::TSpeedButton* btnObservacao;
    data::DBEdit* edtDesconto;
    data::DBComboBox* edtTipoDesconto;
    data::DBEdit* edtAcrescimo;
    data::DBComboBox* edtTipoAcrescimo;
    data::DBText* txtValorTotal;
    data::DBText* txtCifraMoeda;
    QLabel* lblAnexo;
    framework::TSpeedButton* btnAdicDocumento;
    framework::TSpeedButton* btnExcDocumento;
    data::DBText* txtAnexo;

    // --- buttons ----------------------------------------------------------------------------
    QFrame* PanelFornecedorBotoes;
    framework::TSpeedButton* btnEnviarProposta;
    framework::TSpeedButton* btnEncerrarCotacao;
    framework::TSpeedButton* btnAlteraVencedor;
    QLabel* lblCreditoFornecedor;
    framework::TSpeedButton* btnVencedor;
    QFrame* pnlLinha;
    QComboBox* ComboProposta;
    QComboBox* cmbFormatoAnexo;

    // The state of the header for a closed quotation or an open one (with or without the right
    // to extend delivery term and payment condition of a closed one).
    void aplicaEncerrada(bool encerrada, bool permiteAlterar);
    // The freight value is editable only for "Destinatário" on an open quotation.
    void aplicaFrete(bool destinatario);
    // Every field of the header read-only (a user who only views the process).
    void somenteLeitura();
    void retranslateUi();

    // Every object of the set, by name (for the workspace's look-up).
    QList<QObject*> componentes() const;

private:
    template <class T> T* cria(QWidget* parent, const QString& nome);
    void criaDados();
    void criaMovimentacao();
    void criaFaixa();
    void criaGrade();
    void criaCabecalho();
    void criaBotoes();
    void pinta(QWidget* w, const QColor& c);
    void rotulaCampos();

    TF_CotacaoCompraDetalhe* form_;
    int n_;
    bool encerrada_ = false;
    QList<QObject*> componentes_;
};

} // namespace compras::purchasing
