// The files attached to a request: added from a file (the request is saved first, with all its
// rules), described and flagged for the suppliers in the grid (each change written at once),
// deleted, and opened from a private temporary folder.

#include "SolicitacaoRegras.h"
#include "U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "U_Solicitacao_Compra2_Novo.h"
#include "data/database.h"
#include "data/datasource.h"
#include "data/tempquery.h"
#include "framework/GridViews.h"
#include "module/routines.h"
#include "module/tempfiles.h"
#include "module/uiservice.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace compras::requests {

using data::DataSetState;
using data::Query;
using data::TempQuery;
using framework::onClick;
using framework::onTriggered;
using framework::TMenuItem;
using framework::TSpeedButton;

namespace {

// A label that acts as a button (the grid's line for a new attachment).
class RotuloClicavel : public QLabel {
public:
    using QLabel::QLabel;
    // Stays empty until the owner assigns it, and while it is empty a click does nothing.
    std::function<void()> aoClicar;

protected:
    // QLabel has no click signal of its own, so the release of the left button stands in for one.
    // The base class handles the event first. The handler then runs through data::guarded, because
    // it is called straight from a Qt event, which an exception must not leave.
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && aoClicar && isEnabled())
            data::guarded(aoClicar);
    }
};

} // namespace

// Needs TabSheet2 and DS_Anexos to exist already, as the layout and the grid are bound to them at
// once. The add and delete actions each have a single entry point, their button: the label and the
// menu items go through it, so disabling the button closes the other ways in too.
void TF_Detalhe_Solicitacao_Compra2_Novo::montaAnexos() {
    auto* h = new QHBoxLayout(TabSheet2);
    auto* coluna = new QVBoxLayout;
    cxGrid5DBTableView1 =
        new framework::TcxGridDBTableView(TabSheet2, QStringLiteral("cxGrid5DBTableView1"));
    cxGrid5DBTableView1->setDataSource(DS_Anexos);
    // Every column is added between BeginUpdate and EndUpdate, so the pair must stay around any
    // new one.
    cxGrid5DBTableView1->BeginUpdate();
    cxGrid5OBSERVACAO = cxGrid5DBTableView1->addColumn(
        QStringLiteral("cxGrid5OBSERVACAO"), QStringLiteral("OBSERVACAO"), QString(), 260);
    cxGrid5NOME_ARQUIVO = cxGrid5DBTableView1->addColumn(
        QStringLiteral("cxGrid5NOME_ARQUIVO"), QStringLiteral("NOME_ARQUIVO"), QString(), 200);
    // The file name, the user and the date are filled by the insert in B_AdicionaAnexoClick and
    // cannot be changed here. Only the description and the supplier flag are left open to editing.
    cxGrid5NOME_ARQUIVO->setReadOnly(true);
    cxGrid5ENVIAR_FORNECEDOR =
        cxGrid5DBTableView1->addColumn(QStringLiteral("cxGrid5ENVIAR_FORNECEDOR"),
                                       QStringLiteral("ENVIAR_FORNECEDOR"), QString(), 120);
    // The insert of a new attachment stores 1, the first of these two values.
    cxGrid5ENVIAR_FORNECEDOR->setCheckBox(1, 0);
    cxGrid5USUARIO = cxGrid5DBTableView1->addColumn(QStringLiteral("cxGrid5USUARIO"),
                                                    QStringLiteral("USUARIO"), QString(), 100);
    cxGrid5USUARIO->setReadOnly(true);
    cxGrid5DATA = cxGrid5DBTableView1->addColumn(QStringLiteral("cxGrid5DATA"),
                                                 QStringLiteral("DATA"), QString(), 80);
    cxGrid5DATA->setReadOnly(true);
    cxGrid5DBTableView1->EndUpdate();
    coluna->addWidget(cxGrid5DBTableView1, 1);
    auto* novo = new RotuloClicavel(TabSheet2);
    novo->setObjectName(QStringLiteral("lblNovoAnexo"));
    novo->setCursor(Qt::PointingHandCursor);
    // The button is created further down. The lambda captures the form and reads the member only
    // when clicked, and by then it is set.
    novo->aoClicar = [this] {
        if (B_AdicionaAnexo->isEnabled())
            B_AdicionaAnexo->click();
    };
    // The member is a plain QLabel pointer, so the click handler has to be set through the local
    // variable.
    lblNovoAnexo = novo;
    coluna->addWidget(lblNovoAnexo);
    h->addLayout(coluna, 1);

    auto* botoes = new QVBoxLayout;
    B_AdicionaAnexo = new TSpeedButton(TabSheet2, QStringLiteral("B_AdicionaAnexo"));
    B_ExcluiAnexo = new TSpeedButton(TabSheet2, QStringLiteral("B_ExcluiAnexo"));
    B_VisualizaAnexo = new TSpeedButton(TabSheet2, QStringLiteral("B_VisualizaAnexo"));
    for (TSpeedButton* b : {B_AdicionaAnexo, B_ExcluiAnexo, B_VisualizaAnexo}) {
        b->setMinimumWidth(120);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    h->addLayout(botoes);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 =
        new TMenuItem(PopupMenu3, QStringLiteral("Adiciona2"), QKeySequence(Qt::Key_Insert));
    Exclui2 = new TMenuItem(PopupMenu3, QStringLiteral("Exclui2"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    VisualizaAnexo1 = new TMenuItem(PopupMenu3, QStringLiteral("VisualizaAnexo1"));
    setPopupMenu(cxGrid5DBTableView1, PopupMenu3);

    onClick(B_AdicionaAnexo, this, [this] { B_AdicionaAnexoClick(); });
    onClick(B_ExcluiAnexo, this, [this] { B_ExcluiAnexoClick(); });
    onClick(B_VisualizaAnexo, this, [this] { B_VisualizaAnexoClick(); });
    // Checking the button here makes its disabled state hold for the Insert shortcut as well.
    onTriggered(Adiciona2, this, [this] {
        if (B_AdicionaAnexo->isEnabled())
            B_AdicionaAnexo->click();
    });
    onTriggered(Exclui2, this, [this] {
        if (B_ExcluiAnexo->isEnabled())
            B_ExcluiAnexo->click();
    });
    onTriggered(VisualizaAnexo1, this, [this] { B_VisualizaAnexo->click(); });
}

// Lists the attachments of the current request, found by year and number together. The query is
// closed first so that the new parameters take effect on opening. The reopening loses the current
// row, so a caller that needs one must locate it again.
void TF_Detalhe_Solicitacao_Compra2_Novo::abreAnexos() {
    Q_Anexos->close();
    Q_Anexos->paramByName(QStringLiteral("ano_solicitacao"))
        .setAsFloat(campo("ANO_SOLICITACAO")->asFloat());
    Q_Anexos->paramByName(QStringLiteral("numero_solicitacao"))
        .setAsFloat(campo("NUMERO_SOLICITACAO")->asFloat());
    Q_Anexos->open();
}

// The result is in megabytes, while file sizes are in bytes. It is 0 when the notification row
// does not exist.
double TF_Detalhe_Solicitacao_Compra2_Novo::limiteAnexoNotificacao() const {
    // What the mail of the purchase orders takes per file.
    TempQuery t({QStringLiteral("SELECT /*PRG #1597*/ TAMANHO_MAXIMO_ANEXO FROM "
                                "KORVA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 2")});
    t->open();
    return t->isEmpty() ? 0 : t->field(0)->asFloat();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_AdicionaAnexoClick() {
    // The attachment needs its request in the database: saved now, with every rule.
    if (editando()) {
        // The save comes before the file is chosen, so cancelling the dialog leaves the request
        // saved without a new attachment. A refusal thrown by the save ends the handler here,
        // before the dialog opens.
        Grava();
        Altera();
    }
    const QString arquivo =
        ui::openFileName(tr("Abrir"), QString(), QStringLiteral("All Files (*.*)"), this);
    if (arquivo.isEmpty())
        return;
    const QFileInfo info(arquivo);
    // A missing file, a folder or a blank name ends quietly, before anything is read or written.
    if (!info.exists() || !info.isFile() || info.fileName().trimmed().isEmpty())
        return;
    const double limite = limiteAnexoNotificacao();
    // The size goes in as bytes and the notification limit as megabytes. For the messages bytes
    // are divided by 1048576, so a file of 5242880 bytes shows as 5 MB.
    switch (AvaliaTamanhoAnexo(info.size(), limite, true)) {
    case TamanhoAnexo::Excessivo:
        ui::error(tr("O arquivo %1 é grande demais para ser anexado (%2 MB; o limite é de %3 MB).")
                      .arg(info.fileName(), TextoMegabytes(info.size() / 1048576.0),
                           TextoMegabytes(kTamanhoMaximoAnexo / 1048576.0)),
                  this);
        // Leaves the handler by an exception, which is why no break follows. Nothing has been
        // inserted at this point.
        data::raiseAbort();
    case TamanhoAnexo::AcimaDoLimiteNotificacao:
        // Only a warning: the file is still attached.
        ui::warning(tr("O arquivo %1 tem %2 MB, acima do limite de %3 MB por arquivo das "
                       "notificações: ele não será enviado aos fornecedores com a ordem de "
                       "compra.")
                        .arg(info.fileName(), TextoMegabytes(info.size() / 1048576.0),
                             TextoMegabytes(limite)),
                    this);
        break;
    case TamanhoAnexo::Aceito:
        break;
    }
    QFile f(arquivo);
    // Opened before the sequence number is drawn, so an unreadable file does not use one up.
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(tr("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
    const QByteArray conteudo = f.readAll();
    // Drawn ahead of the insert because the same number finds the new row in the list afterwards.
    const double id = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"));
    {
        // An insert that throws leaves this block before the commit. The block closes before the
        // list is read again, so the reading comes after the commit.
        data::TransactionScope transacao(*Q_Anexos->database());
        // The description starts as NULL, and the user and date come from the database session,
        // not from this machine.
        TempQuery i({
            QStringLiteral("INSERT INTO KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
            QStringLiteral("  (ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO,"),
            QStringLiteral("   NOME_ARQUIVO, OBSERVACAO, ANEXO, ENVIAR_FORNECEDOR, USUARIO, DATA)"),
            QStringLiteral(
                "VALUES (:id, :ano_solicitacao, :numero_solicitacao, :nome_arquivo, NULL,"),
            QStringLiteral("        :anexo, 1, UPPER(USER), CURRENT_DATE)"),
        });
        i->paramByName(QStringLiteral("id")).setAsFloat(id);
        i->paramByName(QStringLiteral("ano_solicitacao"))
            .setAsFloat(campo("ANO_SOLICITACAO")->asFloat());
        i->paramByName(QStringLiteral("numero_solicitacao"))
            .setAsFloat(campo("NUMERO_SOLICITACAO")->asFloat());
        i->paramByName(QStringLiteral("nome_arquivo")).setAsString(info.fileName());
        i->paramByName(QStringLiteral("anexo")).setAsBlob(conteudo);
        i->execSql();
        transacao.commit();
    }
    // The insert did not pass through Q_Anexos, so the list shows the new row only once it is
    // reopened.
    abreAnexos();
    // The user describes the file next.
    if (Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), id))
        Q_Anexos->edit();
    cxGrid5DBTableView1->setFocus();
    cxGrid5DBTableView1->setFocusedColumn(cxGrid5OBSERVACAO);
}

// Each posted row is written right away. A row put back into edit after a failure comes through
// here again when it is next posted.
void TF_Detalhe_Solicitacao_Compra2_Novo::Q_AnexosAfterPost() {
    gravaAnexos();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::gravaAnexos() {
    // A change that cannot be written goes back into edit for the user to correct.
    data::emTransacao(
        Q_Anexos->database(), [this] { Q_Anexos->applyUpdates(); },
        [this] {
            // An empty dataset has no row to put into edit.
            if (Q_Anexos->recordCount() > 0)
                Q_Anexos->edit();
        });
    Q_Anexos->commitUpdates();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_ExcluiAnexoClick() {
    // Without an identifier there is no stored attachment to delete.
    if (!Q_Anexos->active() || Q_Anexos->isEmpty() ||
        Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"))->isNull())
        return;
    if (!ui::confirm(tr("Deseja excluir o arquivo?"), this))
        return;
    // The deletion is first made in the dataset and then sent by applyUpdates. If that fails,
    // cancelUpdates brings the row back into the list, unlike gravaAnexos, which keeps the change
    // open for correction.
    data::emTransacao(
        Q_Anexos->database(),
        [this] {
            Q_Anexos->deleteRecord();
            Q_Anexos->applyUpdates();
        },
        [this] { Q_Anexos->cancelUpdates(); });
    Q_Anexos->commitUpdates();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick() {
    if (!Q_Anexos->active() || Q_Anexos->isEmpty())
        return;
    const QVariant id =
        Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"))->value();
    // The content is read by identifier, for the chosen attachment alone.
    TempQuery a({
        QStringLiteral("SELECT /*PRG #1597*/ NOME_ARQUIVO, ANEXO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS"),
        QStringLiteral(" WHERE ID_SOLICITACAO_COMPRA_ANEXOS = :id"),
    });
    a->paramByName(QStringLiteral("id")).setValue(id);
    a->open();
    // The row may have been deleted by someone else since the list was opened.
    if (a->isEmpty())
        return;
    // Each attachment in a folder of its own: two files of the same name stay apart.
    const QString caminho = GravaArquivoTemporario(
        data::variantToText(id), a->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString(),
        a->fieldByName(QStringLiteral("ANEXO"))->asBytes());
    // What opens is a temporary copy, and changes made to it are not written back to the
    // attachment.
    ui::openWithSystem(caminho);
}

} // namespace compras::requests
