/*
 * Sends the approved purchase orders of one process to their suppliers, by mail or on paper. The
 * caller sets the process on Q_Fornecedor and opens it; the buyer picks rows and formats in the
 * grid, and b_EnviarClick splits the picked rows in two. Mail rows go one by one through
 * EnviarEmailOrdemCompra, which writes the files to a temporary folder, then queues the
 * notification and marks the order sent in one transaction. Printed rows go together to a preview,
 * whose callback marks them. Attachments are read over a second database connection, opened when
 * the form is shown.
 */
#include "U_CotacaoCompraEnviarOrdemCompra.h"

#include "EnvioOrdemCompra.h"
#include "RelatorioOrdemCompra.h"
#include "U_CotacaoCompra.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "framework/Notificacao.h"
#include "framework/U_Notify.h"
#include "module/pastatemporaria.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <libpq-fe.h>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using namespace framework;

namespace {

// One name ties three things together: the Database created under it, qryAnexos, and the TempQuery
// objects that prepare the session.
const QString kConexaoAnexos = QStringLiteral("Data_Base_Anexos");
// Keys of the two lists of order numbers that b_EnviarClick fills and the report receives in abre;
// they must differ, or printed and mailed orders would mix in one list.
constexpr int kChaveImpressas = 1;
constexpr int kChaveEmail = 2;

} // namespace

// The three labels are data as well as captions: beforeOpen binds them into FORMA_ENVIO, the
// grid's combo offers them, and b_EnviarClick compares the row's text with impresso(). Rows and
// comparison must therefore use the same translation.
QString TF_CotacaoCompraEnviarOrdemCompra::impresso() {
    return tr("Impresso");
}
QString TF_CotacaoCompraEnviarOrdemCompra::email() {
    return tr("E-Mail");
}
QString TF_CotacaoCompraEnviarOrdemCompra::web() {
    return tr("Web");
}

TF_CotacaoCompraEnviarOrdemCompra::TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent)
    : TF_Single_Form(parent, QStringLiteral("F_CotacaoCompraEnviarOrdemCompra")) {
    Q_Fornecedor = new Query(this, QStringLiteral("Q_Fornecedor"));
    // The rows are the approved orders of the process. When the supplier takes part in the
    // quotation, FORMATO_ENVIO decides: 'I' gives the Impresso label, 'E' E-Mail, and null or
    // another code Web. Otherwise FORMA_ENVIO_COTACAO decides: 'F' gives Impresso, the rest
    // E-Mail. The left joins keep orders that have no quotation. ENVIAR_ORDEM starts at 0 only
    // when ENVIADA is 1, so an order with a null ENVIADA is offered for sending too.
    Q_Fornecedor->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ OC.CODIGO_FORNECEDOR,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(F.NOME_FANTASIA), ''), F.RAZAO_SOCIAL) "
                       "RAZAO_SOCIAL_FORNECEDOR,"),
        QStringLiteral("       F.E_MAIL E_MAIL_FORNECEDOR, F.NOME_VENDEDOR,"),
        // The way the supplier is asked in the quotation, else its own default.
        QStringLiteral("       CASE WHEN CCF.ID_COTACAO_COMPRA_FORNECEDOR IS NOT NULL"),
        QStringLiteral("            THEN CASE COALESCE(CCF.FORMATO_ENVIO, 'W') WHEN 'I' THEN "
                       ":IMPRESSO WHEN 'E' THEN :EMAIL ELSE :WEB END"),
        QStringLiteral("            ELSE CASE F.FORMA_ENVIO_COTACAO WHEN 'F' THEN :IMPRESSO ELSE "
                       ":EMAIL END"),
        QStringLiteral("       END FORMA_ENVIO,"),
        QStringLiteral("       CASE WHEN OC.ENVIADA = 1 THEN 0 ELSE 1 END ENVIAR_ORDEM,"),
        QStringLiteral("       OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, F.ID_ENTIDADE,"),
        QStringLiteral("       OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA "
                       "ORDEM_COMPRA_FORNECEDOR"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA OC"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "OC.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ANO_PROCESSO = "
                       "OC.ANO_PROCESSO"),
        QStringLiteral("                                    AND CC.NUMERO_PROCESSO = "
                       "OC.NUMERO_PROCESSO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF ON "
                       "CCF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA"),
        QStringLiteral("                                               AND "
                       "CCF.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE OC.ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND OC.NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral("   AND OC.APROVADO = 'S'"),
        QStringLiteral(" ORDER BY OC.NUMERO_ORDEM_COMPRA"),
    });
    // FORMA_ENVIO and ENVIAR_ORDEM are computed by the SELECT and have no column to write to, so
    // the buyer's changes stay in the rows.
    Q_Fornecedor->setCachedUpdates(true);
    // The labels are bound at each opening rather than once, so the rows carry the language in
    // force at that moment.
    Q_Fornecedor->beforeOpen = [](Query& q) {
        q.paramByName(QStringLiteral("IMPRESSO")).setAsString(impresso());
        q.paramByName(QStringLiteral("EMAIL")).setAsString(email());
        q.paramByName(QStringLiteral("WEB")).setAsString(web());
    };
    DS_Fornecedor = new data::DataSource(this, QStringLiteral("DS_Fornecedor"));
    DS_Fornecedor->setDataSet(Q_Fornecedor);

    qryRemetente = new Query(this, QStringLiteral("qryRemetente"));
    // The first part gives the default sender of the notification process, the second the user's
    // own addresses; ORDER BY 1 puts the default first, where carregaRemetentes preselects it. The
    // test on TRIM also drops a null default, and UNION ALL keeps an address found in both parts
    // twice.
    qryRemetente->setSql({
        QStringLiteral("SELECT 1 ORDEM, P.REMETENTE_DEFAULT REMETENTE"),
        QStringLiteral("  FROM KORVA.PROCESSO_NOTIFICACAO P"),
        QStringLiteral(" WHERE P.ID_PROCESSO_NOTIFICACAO = 2"),
        QStringLiteral("   AND TRIM(P.REMETENTE_DEFAULT) <> ''"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 ORDEM, EE.EMAIL"),
        QStringLiteral("  FROM KORVA_VEN.ENTIDADE_EMAIL EE"),
        QStringLiteral("  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EE.ID_ENTIDADE"),
        QStringLiteral(" WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)"),
        QStringLiteral(" ORDER BY 1"),
    });

    qryDadosEmail = new Query(this, QStringLiteral("qryDadosEmail"));
    // Gathers the mail text, size limit, company and recipients for one order. Apart from the
    // recipients, everything comes by inner joins, so one missing setting, such as the company's
    // text, leaves no row at all. DESTINATARIO joins the supplier's 'CP' addresses with semicolons
    // and is null when there are none. ID_ORDEM_COMPRA glues year and number: 2024 and 15 give
    // 202415.
    qryDadosEmail->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ (OC.ANO_ORDEM_COMPRA::TEXT || "
                       "OC.NUMERO_ORDEM_COMPRA::TEXT)::NUMERIC ID_ORDEM_COMPRA,"),
        QStringLiteral("       PM.ID_AUTO_TEXTO_ORDEM_COMPRA, AT.ASSUNTO, AT.MENSAGEM,"),
        QStringLiteral("       PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, "
                       "PN.TAMANHO_MAXIMO_ANEXO,"),
        QStringLiteral("       EN.ID_ENTIDADE, EN.NOME RAZAO_SOCIAL, EN.CGC,"),
        QStringLiteral("       E.CODIGO_EMPRESA, E.CGC CNPJ_EMPRESA, E.RAZAO_SOCIAL "
                       "RAZAO_SOCIAL_EMPRESA, E.ENDERECO,"),
        QStringLiteral("       E.CEP, E.UF, E.CIDADE,"),
        QStringLiteral("       (SELECT STRING_AGG(TRIM(EE.EMAIL), ';' ORDER BY "
                       "EE.ID_ENTIDADE_EMAIL)"),
        QStringLiteral("          FROM KORVA_VEN.ENTIDADE_EMAIL EE"),
        QStringLiteral("         WHERE EE.ID_ENTIDADE = EN.ID_ENTIDADE AND EE.TIPO_MAIL = 'CP') "
                       "DESTINATARIO"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA OC"),
        QStringLiteral("  JOIN KORVA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = OC.ANO_PROCESSO "
                       "AND P.NUMERO_PROCESSO = OC.NUMERO_PROCESSO"),
        QStringLiteral("  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = "
                       "E.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KORVA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = "
                       "PM.ID_AUTO_TEXTO_ORDEM_COMPRA"),
        QStringLiteral("  JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = 2"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = :id_entidade"),
        QStringLiteral(" WHERE OC.ANO_ORDEM_COMPRA = :ano_ordem_compra"),
        QStringLiteral("   AND OC.NUMERO_ORDEM_COMPRA = :numero_ordem_compra"),
    });

    qryAnexos = new Query(this, QStringLiteral("qryAnexos"));
    // Runs on the second connection, so abreConexaoAnexos must have succeeded before this query is
    // opened.
    qryAnexos->setDatabaseName(kConexaoAnexos);
    // The attachments of the requests behind the order's items that are meant for suppliers;
    // a file over the limit is listed without its content.
    qryAnexos->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ A.ANO_SOLICITACAO, A.NUMERO_SOLICITACAO, "
                       "A.NOME_ARQUIVO,"),
        QStringLiteral("       OCTET_LENGTH(A.ANEXO) TAMANHO,"),
        // The limit in bytes need not be whole (a limit of 0,01 Mb): compared as a number.
        QStringLiteral("       CASE WHEN OCTET_LENGTH(A.ANEXO) <= CAST(:limite AS NUMERIC) THEN "
                       "A.ANEXO END ANEXO,"),
        QStringLiteral("       S.ANO_PROCESSO || '/' || S.NUMERO_PROCESSO PROCESSO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA_ANEXOS A"),
        QStringLiteral("  JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ANO_SOLICITACAO = "
                       "A.ANO_SOLICITACAO"),
        QStringLiteral("                                     AND S.NUMERO_SOLICITACAO = "
                       "A.NUMERO_SOLICITACAO"),
        QStringLiteral(" WHERE A.ENVIAR_FORNECEDOR = 1"),
        QStringLiteral("   AND S.ANO_PROCESSO = :ano_processo AND S.NUMERO_PROCESSO = "
                       ":numero_processo"),
        QStringLiteral("   AND S.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM "
                       "KORVA_MAT.ITEM_COMPRA I"),
        QStringLiteral("                              WHERE I.ANO_ORDEM_COMPRA = "
                       ":ano_ordem_compra"),
        QStringLiteral("                                AND I.NUMERO_ORDEM_COMPRA = "
                       ":numero_ordem_compra"),
        QStringLiteral("                                AND I.APROVADO = 1)"),
        QStringLiteral(" ORDER BY A.ANO_SOLICITACAO, A.NUMERO_SOLICITACAO, "
                       "A.ID_SOLICITACAO_COMPRA_ANEXOS"),
    });

    b_Enviar = toolbar.addButton(QStringLiteral("b_Enviar"), B_Sair);
    b_SelecionarTodos = toolbar.addButton(QStringLiteral("b_SelecionarTodos"), B_Sair);
    b_SelecionarTodos->setFixedWidth(110);
    toolbar.addDivider(false, B_Sair);
    onClick(b_Enviar, this, [this] { b_EnviarClick(); });
    onClick(b_SelecionarTodos, this, [this] { b_SelecionarTodosClick(); });
    Enviar1 =
        new TMenuItem(PopupMenu3, QStringLiteral("Enviar1"), QKeySequence(Qt::CTRL | Qt::Key_E));
    SelecionarTodos1 = new TMenuItem(PopupMenu3, QStringLiteral("SelecionarTodos1"),
                                     QKeySequence(Qt::CTRL | Qt::Key_L));
    onTriggered(Enviar1, this, [this] { b_EnviarClick(); });
    onTriggered(SelecionarTodos1, this, [this] { b_SelecionarTodosClick(); });

    auto* linha = new QHBoxLayout;
    lblRemetente = new QLabel(this);
    cmbRemetente = new QComboBox(this);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    linha->addWidget(lblRemetente);
    linha->addWidget(cmbRemetente, 1);
    mainLayout()->addLayout(linha);

    grdFornecedor = new TcxGridDBTableView(this, QStringLiteral("grdFornecedor"));
    grdFornecedor->setDataSource(DS_Fornecedor);
    // The order of these columns is relied on in retranslateUi, which sets captions by position
    // and the combo on column 2, FORMA_ENVIO.
    grdFornecedor->BeginUpdate();
    grdFornecedor
        ->addColumn(QStringLiteral("grdFornecedorCODIGO_FORNECEDOR"),
                    QStringLiteral("CODIGO_FORNECEDOR"), QString(), 60)
        ->setReadOnly(true);
    grdFornecedor
        ->addColumn(QStringLiteral("grdFornecedorRAZAO_SOCIAL_FORNECEDOR"),
                    QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QString(), 300)
        ->setReadOnly(true);
    // Left editable, unlike the two columns before it: the buyer may change how an order goes out,
    // and b_EnviarClick reads the changed value.
    grdFornecedor->addColumn(QStringLiteral("grdFornecedorFORMA_ENVIO"),
                             QStringLiteral("FORMA_ENVIO"), QString(), 100);
    grdFornecedor
        ->addColumn(QStringLiteral("grdFornecedorENVIAR_ORDEM"), QStringLiteral("ENVIAR_ORDEM"),
                    QString(), 60)
        ->setCheckBox(1, 0);
    grdFornecedor->EndUpdate();
    grdFornecedor->setEditing(true);
    grdFornecedor->setColumnAutoWidth(true);
    mainLayout()->addWidget(grdFornecedor, 1);
    resize(640, 380);
    // Comes last because it touches the buttons, menu entries, label and columns created above;
    // during construction the call reaches this class's own version.
    retranslateUi();
}

TF_CotacaoCompraEnviarOrdemCompra::~TF_CotacaoCompraEnviarOrdemCompra() {
    // The grid lets go of the data source before the queries are torn down. The connection may
    // still be open if the form is destroyed without FormClose; if it is already closed,
    // fechaConexaoAnexos does nothing.
    grdFornecedor->setDataSource(nullptr);
    fechaConexaoAnexos();
}

void TF_CotacaoCompraEnviarOrdemCompra::retranslateUi() {
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Enviar Orden(s) de Compra"));
    b_Enviar->setText(tr("&Enviar"));
    b_SelecionarTodos->setText(tr("Se&lecionar Todos"));
    Enviar1->setText(tr("&Enviar"));
    SelecionarTodos1->setText(tr("Se&lecionar Todos"));
    lblRemetente->setText(tr("Remetente"));
    const QStringList titulos{tr("Código"), tr("Fornecedor"), tr("Formato Envio"), tr("Enviar")};
    for (int i = 0; i < titulos.size(); ++i)
        grdFornecedor->Columns(i)->setCaption(titulos[i]);
    grdFornecedor->Columns(2)->setComboBox({impresso(), email(), web()});
}

// A connection problem shows up here, before the buyer picks rows; b_EnviarClick calls
// abreConexaoAnexos again, which returns at once while it is connected.
void TF_CotacaoCompraEnviarOrdemCompra::FormShow() {
    TF_Single_Form::FormShow();
    carregaRemetentes();
    abreConexaoAnexos();
}

void TF_CotacaoCompraEnviarOrdemCompra::FormClose(CloseAction& action) {
    TF_Single_Form::FormClose(action);
    // The base class may turn the action into None, which keeps the form open; the connection is
    // then still needed.
    if (action != CloseAction::None)
        fechaConexaoAnexos();
}

// Refills the combo from scratch and preselects the first address, the process default when there
// is one. With no address the index is -1, the current text is empty and EnviarEmailOrdemCompra
// refuses to send.
void TF_CotacaoCompraEnviarOrdemCompra::carregaRemetentes() {
    qryRemetente->close();
    qryRemetente->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual().trimmed());
    qryRemetente->open();
    cmbRemetente->clear();
    for (int r = 0; r < qryRemetente->recordCount(); ++r)
        cmbRemetente->addItem(qryRemetente->rowValue(r, 1).toString());
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
    qryRemetente->close();
}

// --- the connection of the attachments --------------------------------------------------------

void TF_CotacaoCompraEnviarOrdemCompra::abreConexaoAnexos() {
    if (DatabaseAnexos && DatabaseAnexos->connected())
        return;
    data::Database* principal = data::Database::find(QStringLiteral("Data_Base"));
    if (!principal || !principal->connected())
        throw Erro(tr("Não há conexão com o banco de dados."));
    // The same server, database, user and credentials as the session the module runs in:
    // libpq tells what that session was opened with.
    std::vector<QByteArray> chaves, valores;
    // PQconninfo returns an allocated array that ends at a null keyword; its strings are copied
    // into byte arrays because PQconninfoFree releases them too. Options without a value are
    // skipped, so libpq applies its own defaults to them.
    PQconninfoOption* opcoes = PQconninfo(principal->handle());
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o)
        if (o->val && *o->val) {
            chaves.emplace_back(o->keyword);
            valores.emplace_back(o->val);
        }
    PQconninfoFree(opcoes);
    // These pointers borrow from chaves and valores, which must stay alive and unchanged until
    // PQconnectdbParams returns.
    std::vector<const char*> k, v;
    for (size_t i = 0; i < chaves.size(); ++i) {
        k.push_back(chaves[i].constData());
        v.push_back(valores[i].constData());
    }
    // libpq finds the end of the lists by the null keyword; the 0 passed below makes it take
    // dbname as a plain name, not as a connection string.
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    if (PQstatus(c) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish, which must be
        // called even for a connection that failed.
        const QString motivo = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw Erro(tr("Não foi possível abrir a conexão dos anexos: %1").arg(motivo));
    }
    DatabaseAnexos = std::make_unique<data::Database>(kConexaoAnexos);
    // From here the handle is held by DatabaseAnexos and given back by detach in
    // fechaConexaoAnexos, so a later failure is cleaned up there, not by a PQfinish here.
    DatabaseAnexos->attach(c);
    try {
        // The application's rights come with the login's membership of its role: the
        // installation gives no role a password of its own.
        TempQuery membro = TempQuery::on(kConexaoAnexos);
        membro->setSql(
            {QStringLiteral("SELECT PG_HAS_ROLE(SESSION_USER, 'korva_user', 'MEMBER') FROM DUAL")});
        membro->open();
        if (membro->field(0)->asString() != QLatin1String("true") &&
            membro->field(0)->asInteger() != 1)
            throw Erro(tr("O usuário não pertence ao papel da aplicação."));
        // These settings belong to a database session, so the new connection does not take them
        // from the main one and has to be given both, the second with the current company.
        DatabaseAnexos->execScript(QStringLiteral("CALL KORVA.SET_NLS_PARAMETERS()"));
        TempQuery empresa = TempQuery::on(kConexaoAnexos);
        empresa->setSql({QStringLiteral("SELECT KORVA.PKG_KORVA__SET_EMPRESA(:empresa)")});
        empresa->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
        empresa->open();
    } catch (...) {
        // A half-prepared connection must not remain: the check at the top would take it for ready
        // on the next call.
        fechaConexaoAnexos();
        throw;
    }
}

void TF_CotacaoCompraEnviarOrdemCompra::fechaConexaoAnexos() {
    if (!DatabaseAnexos)
        return;
    // Order matters: the query is closed while its connection still exists, the handle is taken
    // out of the Database before that object is destroyed, and PQfinish comes last.
    qryAnexos->close();
    DatabaseAnexos->closeDatasets();
    PGconn* c = DatabaseAnexos->detach();
    DatabaseAnexos.reset();
    if (c)
        PQfinish(c);
}

// --- sending ------------------------------------------------------------------------------------

void TF_CotacaoCompraEnviarOrdemCompra::b_SelecionarTodosClick() {
    Q_Fornecedor->checkBrowseMode();
    if (!Q_Fornecedor->active() || Q_Fornecedor->isEmpty())
        return;
    // Marks every row, also orders already sent, whose box starts cleared. The cursor moves
    // through the rows, so its place is kept and restored, and the controls are off meanwhile so
    // that the grid does not follow each step.
    const int atual = Q_Fornecedor->recNo();
    Q_Fornecedor->disableControls();
    for (int r = 1; r <= Q_Fornecedor->recordCount(); ++r) {
        Q_Fornecedor->setRecNo(r);
        Q_Fornecedor->edit();
        Q_Fornecedor->fieldByName(QStringLiteral("ENVIAR_ORDEM"))->setAsInteger(1);
        Q_Fornecedor->post();
    }
    Q_Fornecedor->setRecNo(atual);
    Q_Fornecedor->enableControls();
}

void TF_CotacaoCompraEnviarOrdemCompra::b_EnviarClick() {
    Q_Fornecedor->checkBrowseMode();
    // Numbers left by an earlier click would otherwise join this run's lists.
    LimpaClausulaIn(kChaveImpressas);
    LimpaClausulaIn(kChaveEmail);
    bool algum = false, porEmail = false;
    const int enviar = Q_Fornecedor->fieldByName(QStringLiteral("ENVIAR_ORDEM"))->index();
    const int forma = Q_Fornecedor->fieldByName(QStringLiteral("FORMA_ENVIO"))->index();
    const int numero = Q_Fornecedor->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->index();
    const int ano = Q_Fornecedor->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->index();
    for (int r = 0; r < Q_Fornecedor->recordCount(); ++r) {
        // Rows are counted from 0 for rowValue but from 1 for setRecNo in the mail loop below: the
        // first order is row 0 here and record 1 there.
        if (data::variantToInt(Q_Fornecedor->rowValue(r, enviar)) != 1)
            continue;
        algum = true;
        // Anything but Impresso goes by mail, so a Web row is mailed as well.
        const bool email = Q_Fornecedor->rowValue(r, forma).toString() != impresso();
        porEmail = porEmail || email;
        InsereClausulaIn(email ? kChaveEmail : kChaveImpressas, Q_Fornecedor->rowValue(r, numero));
    }
    if (!algum) {
        ui::error(tr("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de "
                     "compra !"),
                  this);
        return;
    }
    // Answering no skips only the mails; the printed orders below are still handled.
    if (porEmail &&
        ui::confirm(tr("Deseja enviar o E-Mail para todos os fornecedores selecionados ?"), this)) {
        WaitCursor espera;
        if (!ppReport1)
            ppReport1 = std::make_unique<RelatorioOrdemCompra>(this);
        // The orders' files are written in a folder of this run only, removed afterwards.
        PastaTemporaria pasta;
        abreConexaoAnexos();
        for (int r = 1; r <= Q_Fornecedor->recordCount(); ++r) {
            Q_Fornecedor->setRecNo(r);
            // The same test as in the first loop, read this time from the current record, because
            // EnviarEmailOrdemCompra works on the record Q_Fornecedor stands on.
            if (Q_Fornecedor->fieldByName(QStringLiteral("ENVIAR_ORDEM"))->asInteger() != 1 ||
                Q_Fornecedor->fieldByName(QStringLiteral("FORMA_ENVIO"))->asString() == impresso())
                continue;
            // Parar ends the mails of this run, but not the printing; after Recusada the loop goes
            // on with the next order.
            if (EnviarEmailOrdemCompra(pasta) == Resultado::Parar)
                break;
        }
    }
    // The printed ones: every number under their key, in the preview (which marks them sent).
    if (Q_Fornecedor->isEmpty())
        return;
    if (!ppReport1)
        ppReport1 = std::make_unique<RelatorioOrdemCompra>(this);
    // The report gets the year of the last row and 0 as number, with the orders themselves listed
    // under kChaveImpressas. With three rows recNo is 3 and row 2 is read, as rowValue counts from
    // 0.
    Q_Fornecedor->last();
    if (ppReport1->abre(Q_Fornecedor->rowValue(Q_Fornecedor->recNo() - 1, ano).toDouble(), 0,
                        kChaveImpressas)) {
        // The report passes year then number, AtualizarOrdemCompra takes number then year, hence
        // the swap. The callback is cleared after the preview because ppReport1 is kept and reused
        // for the PDFs, whose orders are marked elsewhere.
        ppReport1->OnCabecalhoImpresso = [this](double a, double n) { AtualizarOrdemCompra(n, a); };
        ppReport1->Preview(this);
        ppReport1->OnCabecalhoImpresso = nullptr;
    }
}

// Handles the order on the current record of Q_Fornecedor; ppReport1 must exist and the attachment
// connection must be open. Parar means that mail data, sender or text is missing, Recusada that
// this order did not go and stays ticked, Enviada that it was queued and marked. An attachment
// that cannot be written to disk raises an error instead, which ends the whole run.
TF_CotacaoCompraEnviarOrdemCompra::Resultado
TF_CotacaoCompraEnviarOrdemCompra::EnviarEmailOrdemCompra(const PastaTemporaria& pasta) {
    const double ano = Q_Fornecedor->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA"))->asFloat();
    const double numero =
        Q_Fornecedor->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->asFloat();
    const QString ordem =
        Q_Fornecedor->fieldByName(QStringLiteral("ORDEM_COMPRA_FORNECEDOR"))->asString();
    // May be null; the company and process tags below then stay empty and the mail still goes out.
    TF_CotacaoCompra* lista = F_CotacaoCompra;
    // The company's data and texts (those of the workspace), for the process's company.
    data::Query* empresa = lista ? lista->F_CotacaoCompraDetalhe->Q_Dados_Empresa : nullptr;
    // Reopened for each order with the company of the list's current process, so the company tags
    // do not come from an earlier selection.
    if (empresa && lista->Q_Maintable->active() && !lista->Q_Maintable->isEmpty()) {
        empresa->close();
        empresa->paramByName(QStringLiteral("codigo_empresa"))
            .setValue(lista->Q_Maintable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
        empresa->open();
    }

    qryDadosEmail->close();
    qryDadosEmail->paramByName(QStringLiteral("id_entidade"))
        .setValue(Q_Fornecedor->fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
    qryDadosEmail->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(ano);
    qryDadosEmail->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(numero);
    qryDadosEmail->open();
    if (qryDadosEmail->isEmpty()) {
        // Looks only for the reason: without a text id in the material parameters the user is told
        // so, otherwise the message points to the company's data.
        TempQuery texto({QStringLiteral("SELECT PM.ID_AUTO_TEXTO_ORDEM_COMPRA"),
                         QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA OC"),
                         QStringLiteral("  JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON "
                                        "PM.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"),
                         QStringLiteral(" WHERE OC.ANO_ORDEM_COMPRA = :ano"),
                         QStringLiteral("   AND OC.NUMERO_ORDEM_COMPRA = :numero")});
        texto->paramByName(QStringLiteral("ano")).setAsFloat(ano);
        texto->paramByName(QStringLiteral("numero")).setAsFloat(numero);
        texto->open();
        if (texto->isEmpty() || texto->field(0)->isNull())
            ui::error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba "
                         "Compras nos Parâmetros Materiais. Por favor verifique."),
                      this);
        else
            ui::warning(tr("ATENÇÃO: Não existe dados para o Envio do email. Por favor "
                           "verifique os parâmetros no Cadastro de Empresa."),
                        this);
        return Resultado::Parar;
    }
    const QString remetente = cmbRemetente->currentText().trimmed();
    if (remetente.isEmpty()) {
        ui::error(tr("ATENÇÃO! O Remetente não foi informado no cadastro de Processo "
                     "notificação. Por favor verifique."),
                  this);
        return Resultado::Parar;
    }
    auto dado = [this](const char* c) {
        return qryDadosEmail->fieldByName(QString::fromLatin1(c));
    };
    // A null id cannot get here, as the inner join on AUTO_TEXTO would have dropped the row; this
    // catches an id of zero or below.
    if (dado("ID_AUTO_TEXTO_ORDEM_COMPRA")->asFloat() <= 0) {
        ui::error(tr("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos "
                     "Parâmetros Materiais. Por favor verifique."),
                  this);
        return Resultado::Parar;
    }
    // A mail no address takes would be marked sent and never arrive.
    const QString destinatario = destinatarioNormalizado(dado("DESTINATARIO")->asString());
    // Every address must pass: with two recipients and one that fails ValidaEmail, the whole mail
    // is refused. An empty list is refused by the starting value.
    bool enderecoValido = !destinatario.isEmpty();
    for (const QString& e : partesEmail(destinatario))
        enderecoValido = enderecoValido && ValidaEmail(e);
    if (!enderecoValido) {
        ui::warning(
            tr("ATENÇÃO! O fornecedor %1 - %2 não possui e-mail de compras válido. A "
               "ordem de compra %3 não foi enviada.")
                .arg(Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asString(),
                     dado("RAZAO_SOCIAL")->asString(), ordem),
            this);
        return Resultado::Recusada;
    }
    const double limite = dado("TAMANHO_MAXIMO_ANEXO")->asFloat();
    const QString limiteTexto = data::floatToStr(limite);

    // Each order's files in a folder of its own (the PDF always has the same name).
    const QString pastaOrdem = QDir(pasta.caminho()).filePath(QString::number(qlonglong(numero)));
    QDir().mkpath(pastaOrdem);
    const QString pdf = QDir(pastaOrdem).filePath(QStringLiteral("ORDEM_COMPRA.PDF"));
    // The report is shared by all orders and by the preview, so its data, callback, device and
    // target file are set again before each print. The PDF must exist before its size is read
    // below.
    ppReport1->abre(ano, numero, kChaveEmail);
    ppReport1->OnCabecalhoImpresso = nullptr; // the mail's transaction marks it
    ppReport1->deviceType = report::Device::PDF;
    ppReport1->textFileName = pdf;
    ppReport1->showPrintDialog = false;
    ppReport1->print(this);

    auto destino = std::make_shared<TEntidade>(dado("ID_ENTIDADE")->value());
    // Gives a null value instead of failing when the company's query is missing, closed or empty.
    auto daEmpresa = [empresa](const char* c) {
        return empresa && empresa->active() && !empresa->isEmpty()
                   ? empresa->fieldByName(QString::fromLatin1(c))->value()
                   : QVariant();
    };
    const QVariant processoLista =
        lista && lista->Q_Maintable->active() && !lista->Q_Maintable->isEmpty()
            ? lista->Q_Maintable->fieldByName(QStringLiteral("PROCESSO_COMPRA"))->value()
            : QVariant();
    destino->adicionarTag(QStringLiteral("<NUMERO_PROCESSO>"), processoLista);
    destino->adicionarTag(QStringLiteral("<NUMERO_ORDEM_COMPRA>"), ordem);
    destino->adicionarTag(QStringLiteral("<NOME_COMPRADOR>"), daEmpresa("NOME_COMPRADOR"));
    destino->adicionarTag(QStringLiteral("<E_MAIL_COMPRADOR>"), daEmpresa("E_MAIL_COMPRADOR"));
    destino->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_EMPRESA>"),
                          daEmpresa("RAZAO_SOCIAL_EMPRESA"));
    destino->adicionarTag(QStringLiteral("<ENDERECO_EMPRESA>"), daEmpresa("ENDERECO_EMPRESA"));
    destino->adicionarTag(QStringLiteral("<FONE_EMPRESA>"), daEmpresa("FONE_EMPRESA"));
    destino->adicionarTag(
        QStringLiteral("<RAZAO_SOCIAL_FORNECEDOR>"),
        Q_Fornecedor->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->value());
    destino->adicionarTag(QStringLiteral("<NOME_VENDEDOR>"),
                          Q_Fornecedor->fieldByName(QStringLiteral("NOME_VENDEDOR"))->value());
    destino->adicionarTag(QStringLiteral("<LINK_COTACAO>"), daEmpresa("LINK_COTACAO_WEB"));
    destino->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QStringLiteral("ORDEM_COMPRA.PDF"));

    TNotificacoes n;
    n.chave = dado("ID_ORDEM_COMPRA")->value();
    n.tabela = QStringLiteral("KORVA_MAT.ORDEM_COMPRA");
    n.remetente = remetente;
    n.destinatario = destinatario;
    n.assunto = dado("ASSUNTO")->asString();
    n.mensagem = dado("MENSAGEM")->asString();
    n.nome = dado("RAZAO_SOCIAL")->asString();
    n.codigoEmpresa = dado("CODIGO_EMPRESA")->value();
    n.idProcesso = dado("ID_PROCESSO_NOTIFICACAO")->value();
    n.Entidade = destino;

    QStringList recusados;
    qryAnexos->close();
    // The limit is kept in megabytes and compared in bytes: 0.01 gives 10485.76, so a file of
    // 10485 bytes brings its content and one of 10486 comes without it.
    qryAnexos->paramByName(QStringLiteral("limite")).setAsFloat(limite * 1048576.0);
    // The process is taken from the parameters the supplier list was opened with, not from the
    // list form, so it matches the orders shown.
    qryAnexos->paramByName(QStringLiteral("ano_processo"))
        .setValue(Q_Fornecedor->paramByName(QStringLiteral("ano_processo")).value());
    qryAnexos->paramByName(QStringLiteral("numero_processo"))
        .setValue(Q_Fornecedor->paramByName(QStringLiteral("numero_processo")).value());
    qryAnexos->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(ano);
    qryAnexos->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(numero);
    qryAnexos->open();

    const qint64 tamanhoPdf = QFileInfo(pdf).size();
    // The attachments query is already open here because the message names the process from its
    // first row; without attachments that name is left empty.
    if (!cabeNoEmail(tamanhoPdf, limite)) {
        // The order is the mail: without it nothing goes and the order is not marked.
        const QString processo =
            qryAnexos->isEmpty() ? QString()
                                 : qryAnexos->fieldByName(QStringLiteral("PROCESSO"))->asString();
        ui::warning(tr("ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.\r"
                       "Os Arquivos abaixo não serão anexados.\r%2")
                        .arg(limiteTexto, tr("Arquivo: %1 Processo: %2")
                                              .arg(QStringLiteral("ORDEM_COMPRA.PDF"), processo)),
                    this);
        return Resultado::Recusada;
    }
    auto anexo = [](const QString& caminho, const QString& nome) {
        auto a = std::make_shared<TAnexo>();
        a->caminhoArquivo = caminho;
        a->nomeArquivo = nome;
        a->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        return a;
    };
    n.ListaAnexos.push_back(anexo(pdf, QStringLiteral("ORDEM_COMPRA.PDF")));
    int seq = 0;
    for (int r = 1; r <= qryAnexos->recordCount(); ++r) {
        qryAnexos->setRecNo(r);
        // The stored name becomes part of a path, so it passes through nomeArquivoSeguro first.
        const QString nome =
            nomeArquivoSeguro(qryAnexos->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString());
        const qint64 tamanho = qryAnexos->fieldByName(QStringLiteral("TAMANHO"))->asInteger();
        // Must come before ANEXO is read: over the limit the query gives no content, and an empty
        // file would be attached. The refused names are collected for one message after the loop.
        if (!cabeNoEmail(tamanho, limite)) {
            recusados
                << tr("Arquivo: %1 Solicitação: %2/%3")
                       .arg(nome,
                            qryAnexos->fieldByName(QStringLiteral("ANO_SOLICITACAO"))->asString(),
                            qryAnexos->fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))
                                ->asString());
            continue;
        }
        // Two requests may attach files of one name: each gets a folder of its own.
        const QString sub = QDir(pastaOrdem).filePath(QStringLiteral("anexo%1").arg(++seq));
        // seq grows only for accepted files, so the first two of order 15 land in 15/anexo1 and
        // 15/anexo2.
        QDir().mkpath(sub);
        const QString caminho = QDir(sub).filePath(nome);
        QFile f(caminho);
        const QByteArray conteudo = qryAnexos->fieldByName(QStringLiteral("ANEXO"))->asBytes();
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            throw Erro(
                tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, f.errorString()));
        // Closed before anexo() measures the file, so that buffered bytes are counted.
        f.close();
        n.ListaAnexos.push_back(anexo(caminho, nome));
    }
    qryAnexos->close();
    // Oversized attachments only bring a warning; the mail still goes with the rest, unlike with
    // an oversized PDF.
    if (!recusados.isEmpty())
        ui::warning(tr("ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.\r"
                       "Os Arquivos abaixo não serão anexados.\r%2")
                        .arg(limiteTexto, recusados.join(QStringLiteral(", "))),
                    this);

    // The mail with every file, and the order marked sent: both or neither.
    try {
        // The queued mail and the mark belong to this one transaction; commit() comes after both,
        // so an error in either leaves the block before it.
        data::TransactionScope transacao(*Q_Fornecedor->database());
        enfileiraNotificacao(n);
        marcaEnviada(numero, ano);
        transacao.commit();
    } catch (const data::Abort&) {
        // Caught ahead of std::exception so that an abort passes on without the messages below; it
        // also ends the loop in b_EnviarClick.
        throw;
    } catch (const std::exception& e) {
        // An attachment that could not be stored is reported with its name and reason, other
        // errors by their message. The order stays ticked, so the next click tries it again.
        const AnexoNaoGravado* a = dynamic_cast<const AnexoNaoGravado*>(&e);
        ui::error(a ? TF_Notify::tr("Erro ao gerar Anexo Notificação. Erro: %1")
                          .arg(a->nome() + QStringLiteral(": ") + a->motivo())
                    : TF_Notify::tr("Erro ao gerar Notificação. Erro: %1").arg(mensagemDoErro(e)),
                  this);
        ui::error(tr("ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente."),
                  this);
        return Resultado::Recusada;
    }
    // Runs after the commit, so an order that failed does not change the status in the list.
    mostraAguardandoRecebimento();
    Q_Fornecedor->edit();
    // Unticks the order in the rows only, so another click does not mail it twice.
    Q_Fornecedor->fieldByName(QStringLiteral("ENVIAR_ORDEM"))->setAsInteger(0);
    Q_Fornecedor->post();
    return Resultado::Enviada;
}

// The path of the printed orders: the mark is written first, so an error there leaves the list
// untouched.
void TF_CotacaoCompraEnviarOrdemCompra::AtualizarOrdemCompra(double Numero, double Ano) {
    marcaEnviada(Numero, Ano);
    mostraAguardandoRecebimento();
}

// Sending an order again overwrites DATA_ENVIO with the current day. In the mail path this runs
// inside the caller's transaction, so it must not commit by itself.
void TF_CotacaoCompraEnviarOrdemCompra::marcaEnviada(double Numero, double Ano) {
    TempQuery q({QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.ORDEM_COMPRA"),
                 QStringLiteral("   SET ENVIADA = 1, DATA_ENVIO = CURRENT_DATE"),
                 QStringLiteral(" WHERE ANO_ORDEM_COMPRA = :ano_ordem_compra"),
                 QStringLiteral("   AND NUMERO_ORDEM_COMPRA = :numero_ordem_compra")});
    q->paramByName(QStringLiteral("ano_ordem_compra")).setAsFloat(Ano);
    q->paramByName(QStringLiteral("numero_ordem_compra")).setAsFloat(Numero);
    q->execSql();
}

void TF_CotacaoCompraEnviarOrdemCompra::mostraAguardandoRecebimento() {
    // The list shows the new status until it reads the process again (its status is derived,
    // nothing of it is written).
    TF_CotacaoCompra* lista = F_CotacaoCompra;
    // The list form may be absent, closed or empty; sending does not depend on it.
    if (!lista || !lista->Q_Maintable->active() || lista->Q_Maintable->isEmpty())
        return;
    data::Field* situacao = lista->Q_Maintable->fieldByName(QStringLiteral("SITUACAO_COMPRA"));
    // Only a process shown as approved moves on; one in another status keeps it, so calling this
    // for several orders of a process changes the list once.
    if (situacao->asString() != QLatin1String("Aprovado"))
        return;
    lista->Q_Maintable->edit();
    situacao->setAsString(QStringLiteral("Aguardando Recebimento"));
    lista->Q_Maintable->post();
    lista->Q_Maintable->commitUpdates();
}

} // namespace compras::purchasing
