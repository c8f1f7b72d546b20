// Invitations and proposals: how each supplier's proposal goes out (printed, by e-mail or on the
// web) and what its send button then says; the proposal printed or mailed from a supplier's
// column, and the invitations of every open supplier at once, handed to the notification window.

#include "PainelFornecedor.h"
#include "RelatorioProposta.h"
#include "U_CotacaoCompra.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/tempquery.h"
#include "framework/U_Notify.h"
#include "module/pastatemporaria.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace compras::purchasing {

using data::Query;
using framework::ListaEntidades;
using framework::TEntidade;

// Builds the entries of the sending combo as one string separated by line breaks. Their order is a
// contract: ExibeTipoEnvioFornecedor, ComboPropostaClick, EnviarProposta and the saving of the
// supplier all work with the bare index, 0 for print, 1 for e-mail and 2 for web.
QString TF_CotacaoCompraDetalhe::FormatosEnvioProposta() {
    if (!Q_Parametros->active())
        abreParametros();
    QStringList itens{tr("Impresso"), tr("E-Mail")};
    // The web entry goes last, so leaving it out shifts neither of the other two.
    if (!Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))->asInteger() != 0)
        itens << tr("Web");
    return itens.join(QLatin1Char('\n'));
}

// Turns the stored letter into a combo index: "I" gives 0, "E" gives 1, and "W" gives 2 when the
// web process is in use, otherwise 1. Other text keeps -1, and the combo and button stay as they
// were.
void TF_CotacaoCompraDetalhe::ExibeTipoEnvioFornecedor(const QString& Tipo, PainelFornecedor* p) {
    int indice = -1;
    if (Tipo == QLatin1String("E"))
        indice = 1;
    else if (Tipo == QLatin1String("I"))
        indice = 0;
    else if (Tipo == QLatin1String("W"))
        indice = !Q_Parametros->isEmpty() &&
                         Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))
                                 ->asInteger() == 1
                     ? 2
                     : 1;
    // A combo filled without the web entry has two items, so an index of 2 is dropped here instead
    // of clearing the selection.
    if (indice < 0 || indice >= p->ComboProposta->count())
        return;
    p->ComboProposta->setCurrentIndex(indice);
    // Called directly because setCurrentIndex signals nothing when the index is already the
    // current one, and the button would keep its old text.
    ComboPropostaClick(p);
}

// Sets the send button and the controls beside it from one row of the table, picked by the combo
// index. A new sending form needs its row at the same position as its entry in
// FormatosEnvioProposta.
void TF_CotacaoCompraDetalhe::ComboPropostaClick(PainelFornecedor* p) {
    struct Modo {
        const char* legenda;
        const char* dica;
        bool cadastro;
        bool formato;
    };
    // The table is static, so its texts are only marked for translation here; tr() translates them
    // when they are put on the button.
    static const Modo modos[] = {
        {QT_TR_NOOP("Imprimir Proposta"), QT_TR_NOOP("Imprimir a Proposta Compra"), true, false},
        {QT_TR_NOOP("Enviar Proposta"), QT_TR_NOOP("Enviar por E-mail a Proposta Compra"), true,
         true},
        {QT_TR_NOOP("Enviar Convite"), QT_TR_NOOP("Enviar Convite por E-mail da Proposta Compra"),
         false, false},
    };
    const int i = p->ComboProposta->currentIndex();
    // A QComboBox without a selection reports -1, which must not reach the table.
    if (i < 0 || i > 2)
        return;
    p->btnEnviarProposta->setText(tr(modos[i].legenda));
    p->btnEnviarProposta->setToolTip(tr(modos[i].dica));
    p->btnCadastroPrazoPagamento->setVisible(modos[i].cadastro);
    // The attachment format shows for e-mail only, the one form in which EnviarProposta produces a
    // file.
    p->cmbFormatoAnexo->setVisible(modos[i].formato);
}

// --- sending proposals and invitations ---------------------------------------------------------

bool TF_CotacaoCompraDetalhe::usaProcessoWeb() {
    if (!Q_Parametros->active())
        abreParametros();
    return !Q_Parametros->isEmpty() &&
           Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))->asInteger() == 1;
}

// Finds the link to put in the message. False means a web link was wanted and came back empty, and
// callers stop there; in the other forms the result is true even if the company has no link, and
// the message then carries an empty one.
bool TF_CotacaoCompraDetalhe::linkCotacao(PainelFornecedor* p, QString& link) {
    if (usaProcessoWeb() && p->ComboProposta->currentIndex() == 2) {
        if (!F_CotacaoCompra)
            throw Erro(tr("Erro ao comunicar com o servidor referente ao Processo WEB!"));
        F_CotacaoCompra->LinkCotacaoWebFornecedor(
            p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
                ->asFloat());
        // The link is read from a member of the shared F_CotacaoCompra, so it is copied out before
        // the call for another supplier.
        link = F_CotacaoCompra->URLcriptografado;
        return !link.isEmpty();
    }
    link = Q_Dados_Empresa->active() && !Q_Dados_Empresa->isEmpty()
               ? Q_Dados_Empresa->fieldByName(QStringLiteral("LINK_COTACAO_WEB"))->asString()
               : QString();
    return true;
}

// Builds the recipient of the notification from the supplier's entity id, with the tags and their
// values for the message. Without an open company row the company tags get an empty value, so a
// missing record does not stop the sending.
std::shared_ptr<TEntidade> TF_CotacaoCompraDetalhe::DestinatarioFornecedor(PainelFornecedor* p,
                                                                           const QString& link) {
    Query* f = p->Q_Fornecedor;
    auto e = std::make_shared<TEntidade>(f->fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
    auto empresa = [this](const char* campo) {
        return Q_Dados_Empresa->active() && !Q_Dados_Empresa->isEmpty()
                   ? Q_Dados_Empresa->fieldByName(QString::fromLatin1(campo))->value()
                   : QVariant();
    };
    e->adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"),
                    processo(QStringLiteral("PROCESSO_COMPRA")));
    e->adicionarTag(QStringLiteral("<NUMERO_ORDEM_COMPRA>"),
                    processo(QStringLiteral("ORDEM_COMPRA")));
    e->adicionarTag(QStringLiteral("<NOME_COMPRADOR>"), empresa("NOME_COMPRADOR"));
    e->adicionarTag(QStringLiteral("<E_MAIL_COMPRADOR>"), empresa("E_MAIL_COMPRADOR"));
    e->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_EMPRESA>"), empresa("RAZAO_SOCIAL_EMPRESA"));
    e->adicionarTag(QStringLiteral("<ENDERECO_EMPRESA>"), empresa("ENDERECO_EMPRESA"));
    e->adicionarTag(QStringLiteral("<FONE_EMPRESA>"), empresa("FONE_EMPRESA"));
    e->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"),
                    f->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->value());
    e->adicionarTag(QStringLiteral("<NOME_VENDEDOR>"),
                    f->fieldByName(QStringLiteral("NOME_VENDEDOR"))->value());
    e->adicionarTag(QStringLiteral("<LINK_COTACAO>"), link);
    return e;
}

// Sends one supplier's proposal in the form chosen in its combo. The item row being typed is
// posted first, so the report reads saved values. Print ends early; e-mail creates a file and web
// does not, and both then go through linkCotacao and EnviarNotificacao.
void TF_CotacaoCompraDetalhe::EnviarProposta(PainelFornecedor* p) {
    AtualizaDadosMateriais();
    Query* f = p->Q_Fornecedor;
    if (!f->active() || f->isEmpty())
        return;
    const double id = f->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->asFloat();
    const int forma = p->ComboProposta->currentIndex();
    if (forma == 0) {
        RelatorioProposta ppReport1(this, QStringLiteral("ppReport1"));
        ppReport1.abre(id);
        ppReport1.Preview(this);
        AtualizaTipoEnvioFornecedor(QStringLiteral("F"),
                                    f->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asFloat());
        // The proposal counts as sent once the preview returns; nothing here asks whether paper
        // came out.
        marcaPropostaEnviada(p);
        return;
    }
    // The proposal's file lives in a folder of this sending only, gone when it is done.
    std::unique_ptr<PastaTemporaria> pasta;
    QString arquivo;
    if (forma == 1) {
        // The pointer is declared outside this block so that the folder, and the file in it, last
        // until EnviarNotificacao has returned.
        pasta = std::make_unique<PastaTemporaria>();
        const bool planilha = p->cmbFormatoAnexo->currentIndex() == 1;
        // The spreadsheet is a workbook of today's format: its name says so, or the supplier's
        // program warns about (or refuses) a file whose content does not match its name.
        arquivo = pasta->arquivo(planilha ? QStringLiteral("COTACAO.XLSX")
                                          : QStringLiteral("COTACAO.PDF"));
        RelatorioProposta ppReportMail(this, QStringLiteral("ppReportMail"));
        ppReportMail.abre(id);
        ppReportMail.deviceType = planilha ? report::Device::ExcelFile : report::Device::PDF;
        ppReportMail.textFileName = arquivo;
        ppReportMail.showPrintDialog = false;
        ppReportMail.print(this);
    }
    QString link;
    if (!linkCotacao(p, link))
        return;
    std::shared_ptr<TEntidade> destinatario = DestinatarioFornecedor(p, link);
    if (!arquivo.isEmpty())
        destinatario->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QFileInfo(arquivo).fileName());
    // The ids returned are compared with this recipient's own id, and the row is marked only on a
    // match.
    const QVariantList enviadas = EnviarNotificacao({destinatario}, arquivo);
    // Only a proposal that was queued was sent (the buyer may have closed the window instead).
    for (const QVariant& e : enviadas)
        if (data::variantsEqual(e, destinatario->idEntidade))
            marcaPropostaEnviada(p);
}

// Sets ENVIOU_PROPOSTA once. A row already marked is left alone, so sending again causes no
// further save.
void TF_CotacaoCompraDetalhe::marcaPropostaEnviada(PainelFornecedor* p) {
    Query* f = p->Q_Fornecedor;
    if (f->fieldByName(QStringLiteral("ENVIOU_PROPOSTA"))->asInteger() != 0)
        return;
    // If the buyer is already editing the supplier, the mark joins that edit and the post below
    // saves both.
    if (!editando(f))
        f->edit();
    f->fieldByName(QStringLiteral("ENVIOU_PROPOSTA"))->setAsInteger(1);
    f->post();
    const bool par = !p->impar();
    p->imgFornecedor->setPixmap(par ? ImageCotacaoAmarelo : ImageCotacaoAzul);
    p->imgFornecedor->setToolTip(tr("Liberado para digitação de preços"));
}

// Invites every supplier that has an open quotation and sends by e-mail or web, all in one
// notification. Pending edits of the item row and of all suppliers (index 0) are posted first,
// because the supplier query is read again at the end.
void TF_CotacaoCompraDetalhe::b_EnviarConviteClick() {
    AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    ListaEntidades destinatarios;
    for (int n = 1; n <= std::min(nFornecedores_, int(paineis_.size())); ++n) {
        PainelFornecedor* p = painelFornecedor(n);
        if (!p || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
            continue;
        const int forma = p->ComboProposta->currentIndex();
        if ((forma != 1 && forma != 2) ||
            p->Q_Fornecedor->fieldByName(QStringLiteral("ENCERRADA"))->asInteger() != 0)
            continue;
        QString link;
        // One missing web link ends the whole round: the window has not opened yet, so no supplier
        // is notified.
        if (!linkCotacao(p, link))
            return;
        destinatarios.push_back(DestinatarioFornecedor(p, link));
    }
    EnviarNotificacao(destinatarios);
    OpenQueryFornecedor();
}

// Records the form on the supplier's own register, not on this quotation, in a transaction of its
// own.
void TF_CotacaoCompraDetalhe::AtualizaTipoEnvioFornecedor(const QString& Tipo,
                                                          double CodigoFornecedor) {
    data::TempQuery q({QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.FORNECEDOR"),
                       QStringLiteral("   SET FORMA_ENVIO_COTACAO = :tipo"),
                       QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor")});
    q->paramByName(QStringLiteral("tipo")).setAsString(Tipo);
    q->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(CodigoFornecedor);
    data::emTransacao(q->database(), [&] { q->execSql(); });
}

// Shows the notification window with recipients, attachment and company text filled in, and
// returns the ids notified. The result is empty when there are no recipients.
QVariantList TF_CotacaoCompraDetalhe::EnviarNotificacao(const ListaEntidades& destinatarios,
                                                        const QString& arquivo) {
    if (destinatarios.empty()) {
        ui::warning(tr("ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s)."), this);
        return {};
    }
    std::unique_ptr<framework::TF_Notify> notificacao(
        framework::CriaForm<framework::TF_Notify>(this));
    notificacao->gerenciarNotificacoes(QStringLiteral("KORVA_MAT.PROCESSO_COMPRA"), destinatarios,
                                       true, processo(QStringLiteral("CODIGO_EMPRESA")).toDouble(),
                                       2);
    if (!arquivo.isEmpty()) {
        framework::TAnexo anexo;
        anexo.caminhoArquivo = arquivo;
        anexo.nomeArquivo = QFileInfo(arquivo).fileName();
        anexo.tamanhoArquivo = framework::TF_Notify::getTamanhoArquivoFormatado(arquivo);
        notificacao->adicionarAnexo(anexo, 0);
    }
    if (Q_Dados_Empresa->active() && !Q_Dados_Empresa->isEmpty()) {
        auto texto = [this](const char* campo) {
            return Q_Dados_Empresa->fieldByName(QString::fromLatin1(campo))->asString();
        };
        // Outside the web process the company's text is optional and is added after whatever the
        // message already holds; in the web process it replaces the message.
        if (!usaProcessoWeb()) {
            if (Q_Dados_Empresa->fieldByName(QStringLiteral("ID_AUTO_TEXTO_COTACAO"))->asFloat() >
                0) {
                notificacao->edtAssunto->setText(texto("ASSUNTO_AT_COTACAO"));
                notificacao->meMensagens->appendPlainText(texto("MENSAGEM_AT_COTACAO"));
            }
        } else {
            notificacao->edtAssunto->setText(texto("ASSUNTO_AT_PROCESSO_WEB"));
            notificacao->meMensagens->setPlainText(texto("MENSAGEM_AT_PROCESSO_WEB"));
        }
    }
    // exec() blocks until the window closes. The list is read after that and before the unique_ptr
    // destroys the form.
    notificacao->exec();
    return notificacao->entidadesNotificadas();
}

} // namespace compras::purchasing
