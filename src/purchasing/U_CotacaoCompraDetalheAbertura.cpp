// Opening and layout of the workspace: opening a process and closing it, the supplier positions
// and their panels, the item list with one block of columns per supplier, moving and scrolling
// the columns, and the grids' colours, hints and keys.

#include "CotacaoCalculos.h"
#include "ItemCotacaoSql.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompra.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using framework::TcxGridColumn;
using framework::TcxGridDBTableView;
using framework::TcxStyle;
using framework::TSpeedButton;

namespace {

// The wait window of a long step, released on every path.
class Aguarde {
public:
    // The form has a single FLoading slot, so a window still held there is deleted before the new
    // one takes its place; deleting a null pointer does nothing.
    Aguarde(TF_CotacaoCompraDetalhe* form, const QString& mensagem) : form_(form) {
        delete form_->FLoading;
        form_->FLoading = new TF_Loading();
        form_->FLoading->ExecutaLoading(form_, mensagem, 170, QColor(Qt::black));
    }
    // The slot goes back to null after the delete, so that the next Aguarde, which deletes
    // whatever it finds there, does not free the same window twice.
    ~Aguarde() {
        delete form_->FLoading;
        form_->FLoading = nullptr;
    }
    // A copy would take the wait window down at its own end, while the original step was still
    // running; hence no copies.
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    TF_CotacaoCompraDetalhe* form_;
};

} // namespace

// --- the record form's operations --------------------------------------------------------------

void TF_CotacaoCompraDetalhe::NovoRegistro(Query* query) {
    // The data source is moved to the caller's query before the base operation, which therefore
    // runs with it already in place. AlteraRegistro keeps the same order.
    DS_Maintable->setDataSet(query);
    TF_DetailGrid2::NovoRegistro(query);
}

void TF_CotacaoCompraDetalhe::AlteraRegistro(Query* query) {
    DS_Maintable->setDataSet(query);
    TF_DetailGrid2::AlteraRegistro(query);
}

// Reads the field from the main table's current row at the moment of the call, so the queries
// parametrised with it follow the open process. Without a main table it throws instead of
// returning an empty value that would pass for a real key.
QVariant TF_CotacaoCompraDetalhe::processo(const QString& campo) const {
    if (!MainTable)
        throw data::DatasetError(QStringLiteral("Processo de compra não informado"));
    return MainTable->fieldByName(campo)->value();
}

// --- creation, opening and closing -------------------------------------------------------------

void TF_CotacaoCompraDetalhe::FormCreate() {
    TF_DetailGrid2::FormCreate();
    // Counts the supplier panels built so far. CriaPainelFornecedor raises it with each panel and
    // PosicionaPaineisFornecedores uses it as its upper bound, so it has to stay equal to the size
    // of paineis_.
    FUltimoIndiceFornecedorCriado = 0;
    // A cell hint stays for five seconds (5000 ms), after which TimerHintTimer takes it away.
    TimerHint->setInterval(5000);
}

// The order of the steps matters: the permission and the parameters are read first because the
// after-open handlers use them, then the panels are built, then the item list and the supplier
// rows are opened, and the button rules come after the data they depend on.
void TF_CotacaoCompraDetalhe::FormShow() {
    somenteLeitura_ = SaveObjectsNow;
    setWindowState(windowState() | Qt::WindowMaximized);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    Aguarde aguarde(this, tr("Carregando dados. Por favor aguarde..."));
    FInserindoFornecedor = false;
    // -1 stands for "no count taken"; Q_MaterialAfterOpen replaces it with a count when the
    // parameters turn the BRC rule on and the list has rows.
    FItensRastreados = -1;
    // Needed before the suppliers are opened: mostraSituacaoDoFornecedor passes it to each panel
    // to decide what a closed quotation still lets the user change.
    v_permiteAlterar = int(data::variantToInt(BuscaValor(
        QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_PRORROGAR_ENTR_VENC"),
        QStringLiteral("USERNAME"), UsuarioAtual())));
    Q_VerificaConversao->close();
    Q_VerificaConversao->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    Q_VerificaConversao->open();
    // Has to precede the item list and the suppliers: Q_MaterialAfterOpen looks up
    // UTILIZA_NORMATIVA_BRC here, and Q_FornecedorAfterOpen takes the delivery term text from
    // here.
    abreParametros();
    const int n = TotalFornecedores(true);
    const QString formatos = FormatosEnvioProposta();
    for (int i = 1; i <= n; ++i) {
        // Panels come before the item list because building one closes Q_Material if it is open.
        CriaPainelFornecedor(i);
        PainelFornecedor* p = painelFornecedor(i);
        // A panel survives from one showing of the form to the next, so the list is emptied first;
        // otherwise each showing would add the same formats again.
        p->ComboProposta->clear();
        p->ComboProposta->addItems(formatos.split(QLatin1Char('\n')));
    }
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    for (int i = 1; i <= n; ++i)
        rdgFretePorContaClick(painelFornecedor(i));
    // Runs over all the panels built, so it must follow their creation.
    aplicaRegrasDaAbertura();
    Q_Dados_Empresa->close();
    Q_Dados_Empresa->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
    Q_Dados_Empresa->open();
    DBCkB_RedespachoClick();
    AtualizaGridsFornecedores();
    SpeedButton3Click();
    // Both branches set the state explicitly, because the same form and panels may have been shown
    // before in the other mode. The editable branch goes over all the panels, including those
    // beyond this process's supplier count.
    if (somenteLeitura_) {
        Q_Material->setReadOnly(true);
        for (int i = 1; i <= n; ++i)
            painelFornecedor(i)->somenteLeitura();
    } else {
        Q_Material->setReadOnly(false);
        for (PainelFornecedor* p : paineis_)
            p->PanelFornecedorCotacao->setEnabled(true);
    }
}

void TF_CotacaoCompraDetalhe::abreParametros() {
    // The phrases travel as parameters so that they reach the query already translated. Closing
    // first makes the query run again with the new company.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros->paramByName(QStringLiteral("dias_emissao"))
        .setAsString(tr("dias a contar da Data Emissão da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias_aprovacao"))
        .setAsString(tr("dias a contar da Data Aprovação da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias_envio"))
        .setAsString(tr("dias a contar da Data Envio da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias")).setAsString(tr("dias"));
    Q_Parametros->open();
}

// Asks the database at each call instead of trusting comVencedor_, which holds the answer from the
// last time the button rules were applied and serves the captions.
bool TF_CotacaoCompraDetalhe::existeVencedor() {
    Q_ExisteVencedor->close();
    Q_ExisteVencedor->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    Q_ExisteVencedor->open();
    return !Q_ExisteVencedor->isEmpty();
}

// Looks the orders up by the process's year and number, unlike existeVencedor, which goes by the
// quotation's id.
bool TF_CotacaoCompraDetalhe::existeOrdemCompra() {
    Q_ExisteOrdemCompra->close();
    Q_ExisteOrdemCompra->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_ExisteOrdemCompra->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    Q_ExisteOrdemCompra->open();
    return !Q_ExisteOrdemCompra->isEmpty();
}

// Sets the buttons for one of three stages: purchase orders exist, a winner exists, or neither.
// Orders are tested first and end the method, since they lock the supplier actions whatever the
// winner query would say.
void TF_CotacaoCompraDetalhe::aplicaRegrasDaAbertura() {
    const int n = int(paineis_.size());
    comOrdens_ = existeOrdemCompra();
    if (comOrdens_) {
        for (QWidget* w :
             {static_cast<QWidget*>(b_EnviarConvite), static_cast<QWidget*>(btnAdicionaFornecedor),
              static_cast<QWidget*>(b_AdicionaSolicitacao),
              static_cast<QWidget*>(b_ExcluiSolicitacao), static_cast<QWidget*>(DBCkB_Redespacho),
              static_cast<QWidget*>(b_vencedor)})
            w->setEnabled(false);
        // Comes after comOrdens_ is set, because the captions are chosen from it. comVencedor_ is
        // not refreshed on this path and does not need to be: comOrdens_ alone selects both texts.
        legendasDosBotoes();
        for (int i = 0; i < n; ++i) {
            PainelFornecedor* p = paineis_[size_t(i)];
            p->PanelFornecedorBotoes->setEnabled(false);
            p->btnVencedor->setEnabled(false);
            p->btnAlteraVencedor->setEnabled(false);
            p->btnEncerrarCotacao->setEnabled(false);
        }
        // Stays enabled although the rest is locked: with orders present its caption is "Reabrir
        // Compra", the way back from this stage.
        b_FecharCotacao->setEnabled(true);
        GroupBoxOrdensCompra->show();
        return;
    }
    // Panels may have been disabled by an earlier pass through the orders branch, so their button
    // areas are enabled again before the finer rules below.
    for (PainelFornecedor* p : paineis_)
        p->PanelFornecedorBotoes->setEnabled(true);
    DBCkB_Redespacho->setEnabled(true);
    GroupBoxOrdensCompra->hide();
    HabilitaDesabilitaBotaoVencedor();
    const bool vencedor = existeVencedor();
    // Stored before legendasDosBotoes, which reads it to choose between "Obter Vencedor" and
    // "Limpar Vencedor".
    comVencedor_ = vencedor;
    legendasDosBotoes();
    // From here a winner splits the buttons in two groups: closing the purchase and the panels'
    // winner buttons need one, while inviting, adding suppliers and ending a supplier's quotation
    // are possible only without one.
    b_FecharCotacao->setEnabled(vencedor);
    b_EnviarConvite->setEnabled(!vencedor);
    btnAdicionaFornecedor->setEnabled(!vencedor);
    for (PainelFornecedor* p : paineis_) {
        p->btnVencedor->setEnabled(vencedor);
        p->btnAlteraVencedor->setEnabled(vencedor);
        p->btnEncerrarCotacao->setEnabled(!vencedor);
    }
}

// Chooses the captions from the two stored flags without a query. With a winner but no orders the
// buttons read "Limpar Vencedor" and "Fechar Compra"; once orders exist the second becomes
// "Reabrir Compra".
void TF_CotacaoCompraDetalhe::legendasDosBotoes() {
    b_vencedor->setText(comVencedor_ || comOrdens_ ? tr("Limpar Venced&or")
                                                   : tr("&Obter Vencedor"));
    b_FecharCotacao->setText(comOrdens_ ? tr("&Reabrir Compra") : tr("&Fechar Compra"));
}

// Saves what is still unsaved in the item list and the supplier rows, then refreshes the process
// in the list window. If the base class answers None the form stays open, so nothing is saved or
// refreshed.
void TF_CotacaoCompraDetalhe::FormClose(framework::CloseAction& action) {
    TF_DetailGrid2::FormClose(action);
    if (action == framework::CloseAction::None || !MainTable)
        return;
    // The assignment in the initialiser raises fechando_ and yields the member itself, to which
    // the reference binds; the destructor lowers it on every way out, exceptions included. While
    // it is up, reabreMaterial returns at once, so the saves below cannot make the item list
    // reload in a closing window.
    struct Fechando {
        bool& f;
        ~Fechando() { f = false; }
    } fechando{fechando_ = true};
    TimerHint->stop();
    if (!somenteLeitura_ && MainTable->active()) {
        const bool vencedor = existeVencedor();
        // Once a winner exists the item list is no longer written, even if it holds a change.
        // RegistroAlterado is asked as well as updatesPending, so either sign of a change is
        // enough to save.
        if (!vencedor && Q_Material->active() &&
            (Q_Material->updatesPending() || RegistroAlterado(Q_Material))) {
            Q_Material->edit();
            Q_Material->post();
        }
        // Limited by both numbers: panels beyond nFornecedores_ belong to no supplier of this
        // process, and a position counted but not yet built has no panel to read.
        for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
            // With a winner chosen, a supplier row is still saved if soProrrogacao accepts its
            // changes; without one, any changed row is.
            Query* q = painelFornecedor(i)->Q_Fornecedor;
            if ((!vencedor || soProrrogacao(*q)) && q->active() &&
                (q->updatesPending() || RegistroAlterado(q)))
                q->post();
        }
    }
    // Only this process's row can have changed.
    if (F_CotacaoCompra && F_CotacaoCompra->Q_Maintable == MainTable)
        F_CotacaoCompra->AtualizaProcessoAtual();
    else if (F_CotacaoCompra && F_CotacaoCompra->B_Localiza)
        F_CotacaoCompra->B_Localiza->click();
}

// Meant to be called before a change: it returns normally while there is no winner and otherwise
// does not return, so the caller's remaining steps are skipped.
void TF_CotacaoCompraDetalhe::VerificaCotacaoEncerrada() {
    if (existeVencedor())
        recusaAlteracaoComVencedor();
}

void TF_CotacaoCompraDetalhe::recusaAlteracaoComVencedor() {
    ui::information(tr("Não é possível alterar os dados, a cotação está encerrada!"), this);
    // The abort is raised after the message, so the user has already read the reason when the
    // operation is abandoned.
    data::raiseAbort();
}

// --- supplier positions ------------------------------------------------------------------------

int TF_CotacaoCompraDetalhe::TotalFornecedores(bool) {
    // Counts the process's suppliers and, besides returning the number, stores it in
    // nFornecedores_, which bounds the loops over panels elsewhere. Calling it therefore changes
    // which positions count as in use. The argument is ignored: the query runs each time.
    Q_TotalFornecedores->close();
    Q_TotalFornecedores->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_TotalFornecedores->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    Q_TotalFornecedores->open();
    const int total = int(Q_TotalFornecedores->fieldByName(QStringLiteral("TOTAL"))->asInteger());
    Q_TotalFornecedores->close();
    nFornecedores_ = total;
    return total;
}

// Finds a panel's component by name in the map filled by CriaPainelFornecedor, and searches the
// form's child objects only when the map has no entry. The result is null if neither knows the
// name.
QObject* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString& ANome) const {
    if (QObject* o = componentes_.value(ANome))
        return o;
    return findChild<QObject*>(ANome);
}

// Returns the part from the last underscore on, underscore included: "Upd_Fornecedor_12" gives
// "_12", which can be appended to a field name as it is. A name without an underscore comes back
// whole.
QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString& ANome) {
    const qsizetype i = ANome.lastIndexOf(QLatin1Char('_'));
    return i < 0 ? ANome : ANome.mid(i);
}

// Positions start at 1 and the vector at 0, so position 3 is paineis_[2]. A position below 1 or
// not yet built gives null, which callers outside a bounded loop must test.
PainelFornecedor* TF_CotacaoCompraDetalhe::painelFornecedor(int n) const {
    return n >= 1 && n <= int(paineis_.size()) ? paineis_[size_t(n - 1)] : nullptr;
}

// Leads from a component, such as the grid that raised an event, back to the panel that owns it;
// null for a component registered by no panel.
PainelFornecedor* TF_CotacaoCompraDetalhe::painelDe(const QObject* componente) const {
    return donos_.value(componente);
}

// Makes sure that position n exists and does nothing if it does, so it can be called freely before
// a position is used. With two panels built, a call for 4 builds 3 and then 4.
void TF_CotacaoCompraDetalhe::CriaPainelFornecedor(int n) {
    if (n < 1 || BuscaComponenteFornecedor(QStringLiteral("Upd_Fornecedor_%1").arg(n)))
        return;
    // Positions are built in order; a gap is filled on the way.
    for (int i = int(paineis_.size()) + 1; i <= n; ++i) {
        // The item list is not opened again here. Whoever adds a position has to open it
        // afterwards, with a statement that includes the new supplier's columns.
        if (Q_Material->active())
            Q_Material->close();
        auto* p = new PainelFornecedor(this, i, ScrollBoxConteudo);
        paineis_.push_back(p);
        // Both maps are filled before ligaPainelFornecedor, so lookups by name and by owner
        // already work when the panel is connected.
        for (QObject* o : p->componentes()) {
            componentes_.insert(o->objectName(), o);
            donos_.insert(o, p);
        }
        ligaPainelFornecedor(p);
        ++FUltimoIndiceFornecedorCriado;
        // Lets the wait window and the new panel paint during a long build. User input is left
        // out, because a click or key handled here would meet a half-built set of panels.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Lays the positions in use side by side in numeric order and hides the others. Panels 300 and 320
// wide start at 0 and 300 and make the content 620 wide. As it goes by position number, it also
// undoes any swap made by moveAoLado.
void TF_CotacaoCompraDetalhe::PosicionaPaineisFornecedores(bool AOcultarTodos) {
    int esquerda = 0;
    const int altura = ScrollBox1->viewport()->height();
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        if (AOcultarTodos || i > nFornecedores_) {
            p->hide();
            continue;
        }
        p->setGeometry(esquerda, 0, p->width(), altura);
        p->show();
        esquerda += p->width();
    }
    // The content takes the summed width, from which the scroll box derives its horizontal range;
    // at least 1 keeps it from having no width when no panel is shown.
    ScrollBoxConteudo->resize(std::max(esquerda, 1), altura);
}

// Hides the panels while their rows are read, so the user does not see them fill one by one, then
// writes the supplier's name and seller into each and shows the parts that need a row.
void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
    PosicionaPaineisFornecedores(true);
    // Puts the panels back on every way out, even when opening a query throws; otherwise they
    // would stay hidden. The call goes through data::guarded because an exception leaving a
    // destructor during unwinding would end the program.
    struct Reposiciona {
        TF_CotacaoCompraDetalhe* f;
        ~Reposiciona() {
            data::guarded([this] { f->PosicionaPaineisFornecedores(false); });
        }
    } reposiciona{this};
    const int n = TotalFornecedores(true);
    abreFornecedores(n);
    int esquerda = 0;
    for (int i = 1; i <= n; ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        Query* q = p->Q_Fornecedor;
        const bool temLinha = !q->isEmpty();
        // Texts are cleared when the position has no row, since the panel is reused and would
        // otherwise keep the previous supplier's name.
        p->txtRazaoFornecedor->setText(
            temLinha ? q->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString()
                     : QString());
        p->txtVendedorFornecedor->setText(
            temLinha ? q->fieldByName(QStringLiteral("VENDEDOR"))->asString() : QString());
        for (QWidget* w : {static_cast<QWidget*>(p->PanelFornecedorBotoes),
                           static_cast<QWidget*>(p->PanelFornecedorCotacao),
                           static_cast<QWidget*>(p->imgFornecedor)})
            w->setVisible(temLinha);
        if (!temLinha) {
            p->hide();
            continue;
        }
        p->move(esquerda, 0);
        p->show();
        esquerda += p->width();
        ExibeTipoEnvioFornecedor(
            q->fieldByName(QStringLiteral("TIPO_ENVIO_PROPOSTA"))->asString().trimmed(), p);
    }
}

// The rows of positions 1 to n and their payment conditions, in two round trips (not two per
// supplier).
void TF_CotacaoCompraDetalhe::abreFornecedores(int n) {
    const QVariant ano = processo(QStringLiteral("ANO_PROCESSO"));
    const QVariant numero = processo(QStringLiteral("NUMERO_PROCESSO"));
    std::vector<Query*> fornecedores, prazos;
    for (int i = 1; i <= n; ++i) {
        // The supplier count may have grown since the panels were built, so a missing one is
        // created here before its query is used.
        CriaPainelFornecedor(i);
        PainelFornecedor* p = painelFornecedor(i);
        Query* q = p->Q_Fornecedor;
        q->close();
        q->paramByName(QStringLiteral("ano_processo")).setValue(ano);
        q->paramByName(QStringLiteral("numero_processo")).setValue(numero);
        q->paramByName(QStringLiteral("ordem")).setAsInteger(i);
        fornecedores.push_back(q);
        prazos.push_back(p->Q_PrazoPagamento);
    }
    {
        // While the flag is up, Q_FornecedorAfterOpen sets the payment query's supplier but
        // neither opens it nor reads the homologation. The block ends before those two steps are
        // done below for all the positions, so a later single reopening does them by itself again.
        struct Juntos {
            bool& f;
            ~Juntos() { f = false; }
        } juntos{abrindoFornecedores_ = true};
        Query::openTogether(fornecedores);
    }
    marcaHologBRC(fornecedores);
    // Has to follow the supplier queries: each payment query gets its codigo_fornecedor from the
    // after-open handler of its own supplier.
    Query::openTogether(prazos);
}

// Each opened supplier's BRC homologation into its panel's tag, all read in one round trip.
void TF_CotacaoCompraDetalhe::marcaHologBRC(const std::vector<Query*>& fornecedores) {
    // The two vectors run in parallel because positions without a row are skipped. With suppliers
    // in positions 1 and 3, posicoes holds 1 and 3, and the second answer goes to panel 3, not 2.
    // This relies on the answers coming in the order of the codes.
    std::vector<double> codigos;
    std::vector<int> posicoes;
    for (size_t i = 0; i < fornecedores.size(); ++i)
        if (!fornecedores[i]->isEmpty()) {
            codigos.push_back(
                fornecedores[i]->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asFloat());
            posicoes.push_back(int(i) + 1);
        }
    const std::vector<int> holog = VerificaHologBRCFornecedores(codigos);
    for (size_t i = 0; i < holog.size(); ++i)
        painelFornecedor(posicoes[i])->setProperty("Tag", holog[i]);
}

// Runs after a supplier's row is read, either alone or as part of abreFornecedores;
// abrindoFornecedores_ tells the two apart. In both cases it points the payment query at the
// supplier and refreshes the panel's state.
void TF_CotacaoCompraDetalhe::Q_FornecedorAfterOpen(PainelFornecedor* p) {
    Query& DataSet = *p->Q_Fornecedor;
    p->Q_PrazoPagamento->close();
    // A position without a row asks for supplier 0, so that the payment query does not keep the
    // previous supplier's code.
    p->Q_PrazoPagamento->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(DataSet.isEmpty()
                      ? QVariant(0)
                      : DataSet.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    if (!abrindoFornecedores_) // otherwise opened with the other positions' (abreFornecedores)
        p->Q_PrazoPagamento->open();
    if (DataSet.isEmpty())
        return;
    mostraSituacaoDoFornecedor(p);
    const double codigo = DataSet.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asFloat();
    if (!abrindoFornecedores_) // otherwise read with the other positions' (marcaHologBRC)
        p->setProperty("Tag", VerificaHologBRCFornecedor(codigo));
    if (!Q_Parametros->isEmpty())
        p->txtPrazoEntrega->setText(
            Q_Parametros->fieldByName(QStringLiteral("DESCRICAO_PRAZO_ENTREGA"))->asString());
}

// Shows one state per supplier, the first that applies: closed, finished by the supplier on the
// web, released for typing prices, or none. A row with ENCERRADA 0 but both ENCERRADA_WEB and
// ENVIOU_PROPOSTA 1 gets the web picture. impar() selects the blue or the yellow version, to match
// the grid's colours.
void TF_CotacaoCompraDetalhe::mostraSituacaoDoFornecedor(PainelFornecedor* p) {
    const Query& DataSet = *p->Q_Fornecedor;
    auto inteiro = [&](const char* campo) {
        return DataSet.fieldByName(QString::fromLatin1(campo))->asInteger();
    };
    const bool encerrada = inteiro("ENCERRADA") == 1;
    p->aplicaEncerrada(encerrada, v_permiteAlterar != 0);
    const bool impar = p->impar();
    if (encerrada) {
        p->imgFornecedor->setPixmap(impar ? ImageEncerradoAzul : ImageEncerradoAmarelo);
        p->imgFornecedor->setToolTip(tr("Cotação encerrada"));
    } else if (inteiro("ENCERRADA_WEB") == 1) {
        p->imgFornecedor->setPixmap(impar ? ImageEncerradoWebAzul : ImageEncerradoWebAmarelo);
        p->imgFornecedor->setToolTip(tr("Fornecedor finalizou digitação"));
    } else if (inteiro("ENVIOU_PROPOSTA") == 1) {
        p->imgFornecedor->setPixmap(impar ? ImageCotacaoAzul : ImageCotacaoAmarelo);
        p->imgFornecedor->setToolTip(tr("Liberado para digitação de preços"));
    } else {
        // The picture and its hint are cleared explicitly, since the panel may still show those of
        // the row read before.
        p->imgFornecedor->setPixmap(QPixmap());
        p->imgFornecedor->setToolTip(QString());
    }
    p->aplicaFrete(DataSet.fieldByName(QStringLiteral("TIPO_FRETE"))->asString().trimmed() ==
                   QLatin1String("F"));
    p->lblCreditoFornecedor->setVisible(inteiro("TEM_CREDITO") > 0);
}

// --- the item list -----------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::MontarAbrirQueryMaterial() {
    // Builds the item statement again because its columns depend on the number of suppliers;
    // reabreMaterial is the lighter way when that number has not changed. The current material's
    // code is kept so that the cursor can return to it after the reload.
    const int n = TotalFornecedores(true);
    const QString codigoAtual =
        Q_Material->active() && !Q_Material->isEmpty()
            ? Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->asString()
            : QString();
    Q_Material->close();
    // The list is read in two results and placed into the suppliers' columns here (unless a
    // benchmark sets a statement to compare with); the narrow statement gives the parameters.
    if (FSqlItens) {
        // An empty builder removes one set by an earlier opening, so that the given statement is
        // really the one that supplies the rows.
        Q_Material->setBuilder({});
        Q_Material->setSql(FSqlItens(n));
    } else {
        // n is captured by value: the builder runs when the list is opened, now or in a later
        // reabreMaterial, and by then this local variable may be gone.
        Q_Material->setBuilder([n](data::Query& q) { return LeItensCotacao(q, n); });
        Q_Material->setSql(SqlMateriaisCotacao(n));
    }
    Q_Material->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_Material->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    // These two parameters are set only when there are suppliers. The conversion query is run
    // again so that CONVERTER is the one for the process now open.
    if (n > 0) {
        Q_VerificaConversao->close();
        Q_VerificaConversao->paramByName(QStringLiteral("id_cotacao_compra"))
            .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
        Q_VerificaConversao->open();
        Q_Material->paramByName(QStringLiteral("data_base"))
            .setAsDate(processo(QStringLiteral("DATA_ABERTURA")).toDate());
        Q_Material->paramByName(QStringLiteral("converter"))
            .setAsString(Q_VerificaConversao->fieldByName(QStringLiteral("CONVERTER"))->asString());
    }
    // Cleared before the list is opened with what may be a different set of columns, so that
    // nothing kept from the previous one is used; reabreMaterial does the same.
    indices_.clear();
    formataCamposDoMaterial(n);
    Q_Material->open();
    if (!codigoAtual.isEmpty())
        Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), codigoAtual);
}

// Runs the item query again with the statement and parameters it already has, and returns to the
// same material. It does not take in a new supplier count; that needs MontarAbrirQueryMaterial.
void TF_CotacaoCompraDetalhe::reabreMaterial() {
    if (fechando_)
        return;
    // Inside comReaberturaUnica the request is only noted, however often it comes, and is carried
    // out once at the end.
    if (adiaReabertura_ > 0) {
        reaberturaPendente_ = true;
        return;
    }
    const QVariant codigo =
        Q_Material->active() && !Q_Material->isEmpty()
            ? Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value()
            : QVariant();
    Q_Material->close();
    indices_.clear();
    Q_Material->open();
    // If the list was closed or empty there is no code to look for, and the cursor stays where the
    // opening left it.
    if (!data::isNull(codigo))
        Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), codigo);
}

// Runs f and joins the reopenings it asks for into one: three calls to reabreMaterial inside f
// cause a single reload after it. It may be nested; the counter lets only the outermost call
// reload.
void TF_CotacaoCompraDetalhe::comReaberturaUnica(const std::function<void()>& f) {
    ++adiaReabertura_;
    try {
        f();
    } catch (...) {
        // The reload still happens after a failure, as f may have changed data before it threw. It
        // is guarded so that an error in it does not replace the exception rethrown below.
        if (--adiaReabertura_ == 0 && std::exchange(reaberturaPendente_, false))
            data::guarded([this] { reabreMaterial(); });
        throw;
    }
    // The counter is tested first, so an inner level leaves the pending flag untouched for the
    // outer one. std::exchange reads the flag and clears it in one step, before the reload starts.
    if (--adiaReabertura_ == 0 && std::exchange(reaberturaPendente_, false))
        reabreMaterial();
}

void TF_CotacaoCompraDetalhe::Q_MaterialBeforeOpen() {
    // While this is up, the grids' style, key, hint and exit handlers return at once, because they
    // would otherwise read a list that is being replaced. Q_MaterialAfterOpen lowers it.
    FConsultandoMaterial = true;
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen() {
    // Lowers the flag when this handler ends, on the early return as well; left up, the grids
    // would stay without colours, hints and saving on exit.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{FConsultandoMaterial};
    // During the insertion of a supplier the formats, column rights and BRC picture are left
    // alone.
    if (FInserindoFornecedor)
        return;
    const int n = nFornecedores_;
    formataCamposDoMaterial(n);
    const bool vazio = Q_Material->isEmpty();
    for (int i = 1; i <= n; ++i)
        aplicaColunasEditaveis(i);
    ligaCamposDoMaterial();
    // The empty test comes first, since without a parameter row there is no field value to judge
    // by.
    if (Q_Parametros->isEmpty() ||
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))->asInteger() != 1) {
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else if (vazio) {
        // No item is tracked: the picture of the process opened before must not stay.
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else {
        // The count is read from the row the list opens on. Here 0 means that the rule applies and
        // no item is tracked, which is different from the -1 set above.
        const int rastreados =
            int(Q_Material->fieldByName(QStringLiteral("ITENS_BRC_RASTREADO"))->asInteger());
        imgBRCFOOD->setVisible(rastreados > 0);
        FItensRastreados = rastreados;
    }
}

// The money columns' formats. Given before the list is opened as well: a format given to an open
// list has every grid showing the column measure its 1 000 texts again.
void TF_CotacaoCompraDetalhe::formataCamposDoMaterial(int n) {
    const QString dinheiro = QStringLiteral(",0.00");
    for (const char* campo : {"MENOR_VALOR", "TOTAL_MENOR_VALOR", "VALOR_ULTIMA_COMPRA"})
        Q_Material->addField(QString::fromLatin1(campo))->setDisplayFormat(dinheiro);
    static const char* const kDinheiro[] = {"VALOR_IMPOSTO",   "PERCENTUAL_ICMS", "VALOR_TOTAL",
                                            "VALOR_ACRESCIMO", "VALOR_DESCONTO",  "VALOR_ICMS_ST"};
    // Each supplier has its own set of columns, told apart by the position: for supplier 2 the
    // fields are VALOR_TOTAL_2, VALOR_UNITARIO_2 and so on. Unit prices show five decimals, where
    // the other amounts show two.
    for (int i = 1; i <= n; ++i) {
        const QString s = QStringLiteral("_%1").arg(i);
        for (const char* campo : kDinheiro)
            Q_Material->addField(QString::fromLatin1(campo) + s)->setDisplayFormat(dinheiro);
        Q_Material->addField(QStringLiteral("VALOR_UNITARIO") + s)
            ->setDisplayFormat(QStringLiteral(",0.00000"));
    }
}

// Sets supplier n's typing columns for the whole list according to its quotation's state, without
// moving the current row. HabilitaDesabilitaGrid later decides again from the row being edited.
void TF_CotacaoCompraDetalhe::aplicaColunasEditaveis(int n) {
    static const char* const kEditaveis[] = {
        "QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
        "PERCENTUAL_ICMS",   "TIPO_IMPOSTO",   "MARCA",          "PRAZO_ENTREGA",
        "VALOR_ACRESCIMO",   "VALOR_DESCONTO", "VALOR_ICMS_ST",  "CODIGO_MOEDA"};
    const QString s = QStringLiteral("_%1").arg(n);
    // Open quotations of the first row's supplier take prices; closed ones do not.
    const QVariant encerrada =
        Q_Material->isEmpty()
            ? QVariant()
            : Q_Material->rowValue(
                  0, Q_Material->fieldByName(QStringLiteral("ENCERRADA") + s)->index());
    // Null is tested apart so that it is not taken for 0. ENCERRADA_n of 0 opens the columns, 1
    // locks them, and null, as in an empty list, locks them too.
    const bool editavel = !data::isNull(encerrada) && data::variantToInt(encerrada) <= 0;
    for (const char* campo : kEditaveis)
        Q_Material->fieldByName(QString::fromLatin1(campo) + s)->setReadOnly(!editavel);
}

// Refreshes the read-only state from the current row just before typing. It ignores which grid
// called and goes over every supplier in use, acting on those whose focused column is one of the
// listed fields. Delivery term is not in the list and keeps what aplicaColunasEditaveis gave it.
void TF_CotacaoCompraDetalhe::HabilitaDesabilitaGrid(QObject*) {
    static const char* const kCampos[] = {
        "QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
        "PERCENTUAL_ICMS",   "TIPO_IMPOSTO",   "MARCA",          "VALOR_ACRESCIMO",
        "VALOR_DESCONTO",    "VALOR_ICMS_ST"};
    if (!Q_Material->active() || Q_Material->isEmpty())
        return;
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        const QString s = QStringLiteral("_%1").arg(i);
        TcxGridColumn* focada = painelFornecedor(i)->cxGridFor->FocusedColumn();
        if (!focada)
            continue;
        bool doItem = false;
        for (const char* campo : kCampos)
            doItem = doItem || focada->FieldName().compare(QString::fromLatin1(campo) + s,
                                                           Qt::CaseInsensitive) == 0;
        if (!doItem)
            continue;
        // Compared as text with "0", so a null state, where the row has no quotation from this
        // supplier, does not count as open.
        const bool aberta = Q_Material->fieldByName(QStringLiteral("ENCERRADA") + s)->asString() ==
                            QLatin1String("0");
        for (const char* campo : kCampos)
            Q_Material->fieldByName(QString::fromLatin1(campo) + s)->setReadOnly(!aberta);
        // The currency follows the same state, although having the focus on it does not trigger
        // the check.
        Q_Material->fieldByName(QStringLiteral("CODIGO_MOEDA") + s)->setReadOnly(!aberta);
    }
}

void TF_CotacaoCompraDetalhe::AtualizaGridsFornecedores() {
    // The viewport is updated, not the grid itself, because a scroll area draws its cells there.
    // This repaints without reading any data.
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
        painelFornecedor(i)->cxGridFor->viewport()->update();
    cxGridTotal->viewport()->update();
    if (QWidget* rodape = cxGridTotal->footer())
        rodape->update();
}

// --- layout, moving and scrolling --------------------------------------------------------------

void TF_CotacaoCompraDetalhe::alinhaColunas() {
    // A horizontal scroll bar under the suppliers shortens their grids: the left columns leave
    // the same room at the bottom, so that every row stays level.
    const int margem = ScrollBox1->height() - ScrollBox1->viewport()->height();
    // The difference in height is what the scroll bar takes: a box 600 high with a viewport of 583
    // gives the side columns a bottom margin of 17. Without a bar the margin falls back to the
    // plain difference, and never below 0.
    for (QFrame* coluna : {pnlLabels, pnlFornecedorTotal})
        coluna->layout()->setContentsMargins(0, 0, 0, std::max(margem, 0));
}

// Changes heights only; widths and positions stay with PosicionaPaineisFornecedores. Hidden panels
// are resized too, so they fit when shown.
void TF_CotacaoCompraDetalhe::ajustaAlturaDosFornecedores() {
    const int altura = ScrollBox1->viewport()->height();
    ScrollBoxConteudo->resize(ScrollBoxConteudo->width(), altura);
    for (PainelFornecedor* p : paineis_)
        p->resize(p->width(), altura);
    alinhaColunas();
}

// A panel that changes width can make the horizontal scroll bar appear or go, which alters the
// room the side columns must leave.
void TF_CotacaoCompraDetalhe::pnlFornecedorResize(PainelFornecedor*) {
    alinhaColunas();
}

// Brings every grid to the same vertical position, so that a material's row stays level across
// item list, suppliers and totals.
void TF_CotacaoCompraDetalhe::sincronizaRolagem(int valor) {
    if (rolando_)
        return;
    // Setting a scroll bar makes it signal its new value, which would lead back here; the flag
    // stops that return call.
    rolando_ = true;
    for (TcxGridDBTableView* v : {cxGridDBTableView5, cxGridTotal})
        v->verticalScrollBar()->setValue(valor);
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
        painelFornecedor(i)->cxGridFor->verticalScrollBar()->setValue(valor);
    rolando_ = false;
}

void TF_CotacaoCompraDetalhe::SpeedButton3Click() {
    ScrollBox1->horizontalScrollBar()->setValue(0);
}

// "Final dos Fornecedores": the end of the box. A fixed position reached the end only while every
// panel had the same width; panels now grow to fit their numbers.
void TF_CotacaoCompraDetalhe::SpeedButton2Click() {
    ScrollBox1->horizontalScrollBar()->setValue(ScrollBox1->horizontalScrollBar()->maximum());
}

// Swaps a panel with its neighbour on screen, sentido being -1 for left and +1 for right, then
// lays them all out again since widths may differ. With panels 1, 2 and 3, moving 1 to the right
// gives 2, 1, 3. Only the screen order changes: paineis_ and the position numbers stay, and the
// next full layout restores numeric order.
void TF_CotacaoCompraDetalhe::moveAoLado(PainelFornecedor* p, int sentido) {
    if (!p)
        return;
    // Recorded even when the panel turns out to have nowhere to move.
    Painel = p;
    std::vector<PainelFornecedor*> visiveis = paineisNaTela();
    const auto it = std::find(visiveis.begin(), visiveis.end(), p);
    if (it == visiveis.end())
        return;
    const auto i = it - visiveis.begin();
    const auto j = i + sentido;
    // The first panel cannot go left nor the last one right. std::ssize is signed, like j, so the
    // comparison does not mix signed and unsigned numbers.
    if (j < 0 || j >= std::ssize(visiveis))
        return;
    std::swap(visiveis[size_t(i)], visiveis[size_t(j)]);
    int esquerda = 0;
    for (PainelFornecedor* q : visiveis) {
        q->move(esquerda, 0);
        esquerda += q->width();
    }
}

void TF_CotacaoCompraDetalhe::btnVoltaClick(PainelFornecedor* p) {
    moveAoLado(p, -1);
}

void TF_CotacaoCompraDetalhe::btnAvancaClick(PainelFornecedor* p) {
    moveAoLado(p, +1);
}

void TF_CotacaoCompraDetalhe::B_LocalizaClick() {
    Aguarde aguarde(this, tr("Carregando dados. Por favor aguarde..."));
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    AtualizaGridsFornecedores();
}

// --- grid events -------------------------------------------------------------------------------

TcxStyle* TF_CotacaoCompraDetalhe::cxGridForStylesGetContentStyle(PainelFornecedor* p, int Row) {
    // Without a style the grid falls back on its own look; the row values cannot be relied on
    // while the list is being opened.
    if (FConsultandoMaterial)
        return nullptr;
    TcxGridDBTableView* grade = p->cxGridFor;
    const int n = p->indice();
    const bool impar = p->impar();
    const bool varios =
        Q_Parametros->active() && !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("PERMITE_VARIOS_VENCEDORES"))->asInteger() != 0;
    bool vence = false;
    // The winner is stored in two ways. With several winners allowed, each supplier has its own
    // mark, so supplier 3 wins a row where VENCEDOR_3 is 1. Otherwise the row holds one winner,
    // and supplier 3 wins where VENCEDOR is 3.
    if (varios) {
        vence = data::variantToInt(grade->rowValue(Row, QStringLiteral("VENCEDOR_%1").arg(n))) == 1;
    } else {
        vence = data::variantToInt(grade->rowValue(Row, QStringLiteral("VENCEDOR"))) == n;
    }
    // This runs for each cell painted, so the button is touched only when its state differs.
    // isVisibleTo(p) is used because isVisible would answer false whenever the panel itself is
    // hidden, and the test would then never settle.
    if (p->btnAlteraVencedor->isVisibleTo(p) != varios)
        p->btnAlteraVencedor->setVisible(varios);
    if (vence)
        return impar ? AzulVencedor : AmareloVencedor;
    return impar ? AzulClaro : AmereloClaro;
}

bool TF_CotacaoCompraDetalhe::cxGridForEditKeyDown(TcxGridDBTableView* Sender, QKeyEvent* Key) {
    if (FConsultandoMaterial || !framework::isEnterKey(Key))
        return false;
    // Enter leaves the cell as Tab does: the editor's value goes in and the next cell follows.
    QWidget* editor = QApplication::focusWidget();
    // With no editor, or with the focus outside this grid, the key is left to the normal handling.
    if (!editor || !Sender->isAncestorOf(editor))
        return false;
    // sendEvent delivers the key before it returns, so an event on the stack is enough. Returning
    // true afterwards marks Enter as used, so that it does not also move the focus.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    return true;
}

// The window sees keys before its controls: Enter in a supplier grid's editor must leave the cell
// (cxGridForEditKeyDown) before the window's own Enter rule moves to the next control.
bool TF_CotacaoCompraDetalhe::FormKeyDown(QKeyEvent* e) {
    // The compras_column property marks a cell editor. Other controls fail this test and keep the
    // window's usual Enter rule, as do editors outside the supplier grids, which the loop below
    // does not find.
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !framework::isEnterKey(e) || !foco->property("compras_column").isValid())
        return false;
    for (PainelFornecedor* p : paineis_)
        if (p->cxGridFor->isAncestorOf(foco))
            return cxGridForEditKeyDown(p->cxGridFor, e);
    return false;
}

void TF_CotacaoCompraDetalhe::cxGridForEditKeyPress(TcxGridDBTableView* Sender) {
    if (FConsultandoMaterial)
        return;
    HabilitaDesabilitaGrid(Sender);
}

// Saves the row being typed when the focus leaves a supplier grid. The winner query is asked only
// when something is being edited, so merely passing through a grid costs no database call.
void TF_CotacaoCompraDetalhe::cxGridExit(PainelFornecedor*) {
    if (FConsultandoMaterial || !editando(Q_Material))
        return;
    if (!existeVencedor())
        Q_Material->post();
}

// Builds the hint for a hovered row; an empty text means no hint. The column is the focused one,
// not the hovered one, so a hint appears only after the user has entered a column that has one.
QString TF_CotacaoCompraDetalhe::DicaCelula(TcxGridDBTableView* Sender, int Row) {
    if (!Q_Material->active() || Row < 0 || Row >= Q_Material->recordCount())
        return QString();
    TcxGridColumn* focada = Sender->FocusedColumn();
    if (!focada)
        return QString();
    if (Sender == cxGridDBTableView5) {
        if (focada->FieldName().compare(QStringLiteral("NOME_MATERIAL"), Qt::CaseInsensitive))
            return QString();
        // If the grid gives no numeric code for the hovered row, the code of the list's current
        // row is used for the query instead.
        QVariant codigo = Sender->rowValue(Row, QStringLiteral("CODIGO_MATERIAL"));
        bool numero = false;
        data::variantToDouble(codigo, &numero);
        if (!numero)
            codigo = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
        // A material may come from several requests in the process; the order and LIMIT 1 pick the
        // oldest. The query runs while the mouse waits, which is why cxGridForMouseMove calls this
        // once per cell and not at each movement.
        TempQuery q({
            QStringLiteral("SELECT /*PRG# 2073*/ F.CODIGO_FUNCIONARIO || ' - ' || F.NOME "
                           "SOLICITANTE"),
            QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
            QStringLiteral("  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = "
                           "S.CODIGO_FUNCIONARIO"),
            QStringLiteral(" WHERE S.ANO_PROCESSO = :ano_processo"),
            QStringLiteral("   AND S.NUMERO_PROCESSO = :numero_processo"),
            QStringLiteral("   AND S.CODIGO_MATERIAL = :codigo_material"),
            QStringLiteral(" ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO"),
            QStringLiteral(" LIMIT 1"),
        });
        q->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        q->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        q->paramByName(QStringLiteral("codigo_material")).setValue(codigo);
        q->open();
        const QString solicitante = q->isEmpty() ? QString() : q->field(0)->asString();
        return tr("Código: ") +
               data::variantToText(Sender->rowValue(Row, QStringLiteral("CODIGO_MATERIAL"))) +
               QLatin1Char('\n') + tr("Descrição: ") +
               data::variantToText(Sender->rowValue(Row, QStringLiteral("NOME_MATERIAL"))) +
               QStringLiteral("\n\n") + tr("Solicitante: ") + solicitante + QLatin1Char('\n') +
               tr("Marca Solicitada: ") +
               Q_Material->fieldByName(QStringLiteral("MARCA_SOLICITACAO"))->asString();
    }
    // Grids that belong to no supplier panel have no hint.
    PainelFornecedor* p = painelDe(Sender);
    if (!p)
        return QString();
    const QString s = p->sufixo();
    // Put in upper case to compare with the suffixed names: in the panel of position 2 only
    // VALOR_UNITARIO_2 and VALOR_TOTAL_2 lead to a hint.
    const QString campo = focada->FieldName().toUpper();
    if (campo != QStringLiteral("VALOR_UNITARIO") + s && campo != QStringLiteral("VALOR_TOTAL") + s)
        return QString();
    // Read from the hovered row itself: moving the item list there would save the row being
    // typed and take the focus away from it.
    return DicaMenorValor(Sender->rowValue(Row, QStringLiteral("PERCENTUAL_MENOR_VALOR") + s));
}

// Shows a hint when the mouse comes to a new cell and removes it when the mouse leaves the cells.
// FGridRecord and FItem remember the cell, so small movements within it neither flicker nor query
// the database again.
void TF_CotacaoCompraDetalhe::cxGridForMouseMove(TcxGridDBTableView* Sender, const QPoint& pos) {
    if (FConsultandoMaterial)
        return;
    const framework::TcxGridHitTest hit = Sender->GetHitTest(pos);
    if (hit.kind != framework::TcxGridHitTest::htCell) {
        TimerHint->stop();
        Sender->HideHint();
        return;
    }
    if (FHintDisplayed && hit.row == FGridRecord && hit.column == FItem)
        return;
    Sender->HideHint();
    TimerHint->stop();
    FGridRecord = hit.row;
    FItem = hit.column;
    const QString texto = DicaCelula(Sender, hit.row);
    if (texto.isEmpty())
        return;
    Sender->ShowHint(texto, Sender->mapToGlobal(pos));
    FHintDisplayed = true;
    // Starting the timer anew gives this hint its full time, whatever was left of the previous
    // one.
    TimerHint->start();
}

// A click can change the focused column, on which DicaCelula depends, so the check is made again
// when the button is released.
void TF_CotacaoCompraDetalhe::cxGridForMouseUp(PainelFornecedor* p, const QPoint& pos) {
    cxGridForMouseMove(p->cxGridFor, pos);
}

void TF_CotacaoCompraDetalhe::TimerHintTimer() {
    // A QTimer repeats by default; it is stopped here and started again with the next hint.
    TimerHint->stop();
    QToolTip::hideText();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Cleared so that the next movement over the same cell may show its hint again.
    FHintDisplayed = false;
}

} // namespace compras::purchasing
