/*
 * Lists one company's purchase processes for a period and a set of statuses, and opens from the
 * current row the windows that edit it, send its orders or show its history. Company and dates
 * reach the list's statement as parameters filled in just before it opens, while the ticked
 * statuses travel through database rows under key 99 and must be written earlier. The list's query
 * is handed to the workspace form, and its events number a new process, create its quotation
 * record and switch the buttons. FormCreate has to run before FormShow, which sets the filters and
 * makes the first listing.
 */
#include "U_CotacaoCompra.h"

#include "EventHook.h"
#include "LinkProcessoWeb.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraEnviarOrdemCompra.h"
#include "U_CotacaoCompraHistorico.h"
#include "data/dbcontrols.h"
#include "data/tempquery.h"
#include "module/routines.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace compras::purchasing {

namespace {

// The status comes from the statement in Portuguese (this screen's rules compare it so); the grid
// and the printed list show it in the reader's language.
QString situacaoTraduzida(const QVariant& valor) {
    // These are lookup keys as well as translation sources: they must stay letter for letter equal
    // to the words the CASE in sqlMaintable produces. A word changed on one side only is no longer
    // found here and appears untranslated.
    static const char* const palavras[] = {
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Pendente"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Liberado Aprovação"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Aprovado"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Reprovado"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Aguardando Recebimento"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Recebimento em Atraso"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Recebimento Parcial"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Recebimento Integral"),
        QT_TRANSLATE_NOOP("compras::purchasing::TF_CotacaoCompra", "Baixadas")};
    // The comparison uses the stored Portuguese word, and the same array entry is then the key
    // given to the translator, so the context string must match the one in the table.
    const QString palavra = data::variantToText(valor);
    for (const char* p : palavras) {
        if (palavra == QString::fromUtf8(p))
            return QCoreApplication::translate("compras::purchasing::TF_CotacaoCompra", p);
    }
    // A word outside the table is shown as it came instead of being blanked.
    return palavra;
}

} // namespace

using data::Query;
using data::TempQuery;
using namespace framework;

// Points to the open list: FormCreate sets it and the destructor clears it.
TF_CotacaoCompra* F_CotacaoCompra = nullptr;

namespace {

// Status codes stored under selection key 99 for each box, in the boxes' order.
const QList<QList<int>> kCodigosSituacao = {{1}, {2}, {3}, {4}, {5}, {6, 7, 8}, {9}};

// Gives one row per process and quotation record; the inner join to COTACAO_COMPRA leaves out a
// process that has no record. The lateral subqueries compute the status, the supplier counts and
// the contract counts for each process. CONTRATO is 0 as soon as one item lacks a valid contract:
// 5 items with 4 under contract give 5 - 4 = 1, hence 0. The statuses are not parameters but the
// rows under key 99. ORDER BY has to begin a line of its own, because AtualizaProcessoAtual looks
// for that line to insert its condition before it.
QStringList sqlMaintable() {
    return {
        QStringLiteral("SELECT P.*,"),
        QStringLiteral("       P.ANO_PROCESSO || '-' || P.NUMERO_PROCESSO DOCUMENTO,"),
        QStringLiteral("       P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO PROCESSO_COMPRA,"),
        QStringLiteral("       TO_CHAR(P.DATA_ABERTURA, 'MM') MES_ABERTURA,"),
        QStringLiteral("       TO_CHAR(P.DATA_ABERTURA, 'YYYY') ANO_ABERTURA,"),
        QStringLiteral("       C.ID_COTACAO_COMPRA,"), QStringLiteral("       LE.DESCRICAO_LOCAL,"),
        QStringLiteral("       U.USERNAME NOME_USUARIO,"),
        QStringLiteral(
            "       SUBSTR(KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_ORDEM_COMPRA(P.ANO_PROCESSO, "
            "P.NUMERO_PROCESSO), 1, 100) ORDEM_COMPRA,"),
        QStringLiteral("       S.CODIGO_SITUACAO_COMPRA,"),
        QStringLiteral("       CASE S.CODIGO_SITUACAO_COMPRA WHEN 1 THEN 'Pendente' WHEN 2 THEN "
                       "'Liberado Aprovação'"),
        QStringLiteral("            WHEN 3 THEN 'Aprovado' WHEN 4 THEN 'Reprovado' WHEN 5 THEN "
                       "'Aguardando Recebimento'"),
        QStringLiteral(
            "            WHEN 6 THEN 'Recebimento em Atraso' WHEN 7 THEN 'Recebimento Parcial'"),
        QStringLiteral(
            "            WHEN 8 THEN 'Recebimento Integral' ELSE 'Baixadas' END SITUACAO_COMPRA,"),
        QStringLiteral("       (SELECT COUNT(*) FROM KORVA_MAT.HIST_ALT_COTACAO_COMPRA H"),
        QStringLiteral(
            "         WHERE H.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA) EXISTE_HISTORICO,"),
        QStringLiteral("       COALESCE(Q.QTDE_ENCERRADA, 0) QTDE_ENCERRADA,"),
        QStringLiteral("       COALESCE(Q.QTDE_TOTAL, 0) QTDE_TOTAL,"),
        QStringLiteral(
            "       COALESCE(Q.QTDE_ENCERRADA, 0) || '/' || COALESCE(Q.QTDE_TOTAL, 0) QTDE_GRID,"),
        QStringLiteral("       CASE WHEN COALESCE(Q.QTDE_ENCERRADA, 0) = 0 THEN 'vermelho'"),
        QStringLiteral("            WHEN Q.QTDE_ENCERRADA = Q.QTDE_TOTAL THEN 'verde' ELSE "
                       "'amarelo' END SITUACAO_COR_GRID,"),
        QStringLiteral("       I.TEM_CONTRATO,"), QStringLiteral("       I.QTDE_ITENS_COTACAO,"),
        QStringLiteral("       CASE WHEN I.QTDE_ITENS_COTACAO - I.TEM_CONTRATO > 0 THEN 0 ELSE 1 "
                       "END CONTRATO,"),
        QStringLiteral("       COALESCE(PM.APROVAR_OC_ALCADA, 0) APROVAR_OC_ALCADA,"),
        QStringLiteral("       PO.PENDENCIAS ORDEM_COMPRA_DESCRICAO,"),
        QStringLiteral("       REPLACE(PO.PENDENCIAS, '; ', CHR(13)) ORDEM_COMPRA_ENTER"),
        QStringLiteral("  FROM KORVA_MAT.PROCESSO_COMPRA P"),
        QStringLiteral("  JOIN KORVA.USUARIOS_BANCO U ON U.USERNAME = P.CODIGO_USUARIO"),
        QStringLiteral(
            "  JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        // a process without delivery place is listed too
        QStringLiteral("  LEFT JOIN KORVA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
                       "P.SEQUENCIAL_LOCAL_ENTREGA"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO AND "
                       "C.NUMERO_PROCESSO = P.NUMERO_PROCESSO"),
        QStringLiteral(" CROSS JOIN LATERAL KORVA_MAT.SITUACAO_PROCESSO_COMPRA(P.ANO_PROCESSO, "
                       "P.NUMERO_PROCESSO, P.SITUACAO) S"),
        QStringLiteral(
            "  LEFT JOIN LATERAL (SELECT SUM(F.ENCERRADA) QTDE_ENCERRADA, COUNT(*) QTDE_TOTAL"),
        QStringLiteral("                       FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F"),
        QStringLiteral(
            "                      WHERE F.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA) Q ON TRUE"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT COUNT(*) QTDE_ITENS_COTACAO,"),
        QStringLiteral("                            COUNT(*) FILTER (WHERE EXISTS ("),
        QStringLiteral(
            "                              SELECT 1 FROM KORVA_MAT.CONTRATO_FORNECEDOR_ITEM CI"),
        QStringLiteral("                                JOIN KORVA_MAT.CONTRATO_FORNECEDOR CT ON "
                       "CT.ID_CONTRATO_FORNECEDOR = CI.ID_CONTRATO_FORNECEDOR"),
        QStringLiteral("                               WHERE CI.ID_CONTRATO_FORNECEDOR_ITEM = "
                       "M.ID_CONTRATO_FORNECEDOR_ITEM"),
        QStringLiteral("                                 AND CT.DATA_VALIDADE >= CURRENT_DATE AND "
                       "CT.SITUACAO = 'A'"),
        QStringLiteral("                                 AND CT.DATA_BAIXA IS NULL AND "
                       "CT.CODIGO_EMPRESA = P.CODIGO_EMPRESA)) TEM_CONTRATO"),
        QStringLiteral("                       FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F"),
        QStringLiteral("                       JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL M ON "
                       "M.ID_COTACAO_COMPRA_FORNECEDOR = F.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(
            "                      WHERE F.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA) I ON TRUE"),
        // the pending orders' text once per process, for both of its columns (OFFSET 0 keeps
        // the planner from copying the call into each of them)
        QStringLiteral(" CROSS JOIN LATERAL (SELECT "
                       "KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_PENDENCIAS_OC(P.ANO_PROCESSO, "
                       "P.NUMERO_PROCESSO) PENDENCIAS OFFSET 0) PO"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND P.DATA_ABERTURA BETWEEN :data_inicial AND :data_final"),
        QStringLiteral("   AND S.CODIGO_SITUACAO_COMPRA IN (SELECT K.NUMERO FROM KORVA.CLAUSULA_IN "
                       "K WHERE K.CHAVE = 99)"),
        QStringLiteral(" ORDER BY C.ID_COTACAO_COMPRA DESC")};
}

} // namespace

// The order of the steps matters: the grid binds to the data source made by montaDados, the menu's
// F9 action asks the button made by montaFiltros, and retranslateUi writes on controls and columns
// from each of the earlier steps.
TF_CotacaoCompra::TF_CotacaoCompra(QWidget* parent)
    : TF_EntryGrid2(parent, QStringLiteral("F_CotacaoCompra")) {
    montaDados();
    montaFiltros();
    montaGrade();
    montaMenu();
    resize(1180, 640);
    retranslateUi();
}

TF_CotacaoCompra::~TF_CotacaoCompra() {
    // The controls' destruction moves the focus out of the company list.
    delete saidaEmpresa_;
    // Cleared only when it still points here, so that destroying one list does not wipe the
    // pointer to another created after it.
    if (F_CotacaoCompra == this)
        F_CotacaoCompra = nullptr;
    // The workspace made in FormCreate goes here, in the destructor's body, while this form's own
    // members still exist.
    delete F_CotacaoCompraDetalhe;
}

// Creates the queries and ties their events to this form without opening any of them: the filters
// that supply the parameters do not exist yet.
void TF_CotacaoCompra::montaDados() {
    Q_Empresa = new Query(this, QStringLiteral("Q_Empresa"));
    // The label starts with the company code padded to two digits, so ordering by column 2 sorts
    // by code first: 2 becomes 02 and comes before 10, which plain text order would reverse.
    Q_Empresa->setSql(
        {QStringLiteral("SELECT E.CODIGO_EMPRESA,"),
         QStringLiteral("       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL "
                        "RAZAO_SOCIAL,"),
         QStringLiteral("       E.SMTP, E.PORTA, E.E_MAIL_COMPRADOR"),
         QStringLiteral("  FROM KORVA_FIS.EMPRESA E"),
         QStringLiteral(
             " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS)"),
         QStringLiteral(" ORDER BY 2")});
    DS_Empresa = new data::DataSource(this, QStringLiteral("DS_Empresa"));
    DS_Empresa->setDataSet(Q_Empresa);

    Q_Maintable = new Query(this, QStringLiteral("Q_Maintable"));
    Q_Maintable->setSql(sqlMaintable());
    // Posted rows stay in memory until applyUpdates sends them, which lets Q_MaintableAfterPost
    // put the process and its quotation record into one transaction.
    Q_Maintable->setCachedUpdates(true);
    // Only the displayed text is translated. The field keeps the Portuguese word, which
    // Q_MaintableAfterScroll compares to enable the buttons.
    Q_Maintable->addField(QStringLiteral("SITUACAO_COMPRA"))->onValueText = situacaoTraduzida;
    Upd_Maintable = new data::UpdateSql(this, QStringLiteral("Upd_Maintable"));
    // The process's user is the session's user identifier; the database keeps its login name.
    Upd_Maintable->insertSql = {
        QStringLiteral("INSERT INTO KORVA_MAT.PROCESSO_COMPRA"),
        QStringLiteral("  (ANO_PROCESSO, NUMERO_PROCESSO, DATA_ABERTURA, DATA_ENCERRAMENTO, "
                       "DESCRICAO, SITUACAO,"),
        QStringLiteral("   CODIGO_USUARIO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA, POS_FOR1, "
                       "POS_FOR2, POS_FOR3,"),
        QStringLiteral("   POS_FOR4, POS_FOR5)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ANO_PROCESSO, :NUMERO_PROCESSO, :DATA_ABERTURA, :DATA_ENCERRAMENTO, "
                       ":DESCRICAO, :SITUACAO,"),
        QStringLiteral(
            "   (SELECT OID::TEXT FROM PG_ROLES WHERE ROLNAME = SESSION_USER), :CODIGO_EMPRESA,"),
        QStringLiteral("   :SEQUENCIAL_LOCAL_ENTREGA, :POS_FOR1, :POS_FOR2, :POS_FOR3, :POS_FOR4, "
                       ":POS_FOR5)")};
    // An alteration writes only the description, the delivery place, the five POS_FOR columns and
    // REDESPACHO. A change made to another field of the row, such as the opening date, is not
    // stored by this statement. The OLD_ parameters find the row by the key it had before the
    // edit.
    Upd_Maintable->modifySql = {
        QStringLiteral("UPDATE KORVA_MAT.PROCESSO_COMPRA"),
        QStringLiteral(
            "   SET DESCRICAO = :DESCRICAO, SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,"),
        QStringLiteral("       POS_FOR1 = :POS_FOR1, POS_FOR2 = :POS_FOR2, POS_FOR3 = :POS_FOR3,"),
        QStringLiteral(
            "       POS_FOR4 = :POS_FOR4, POS_FOR5 = :POS_FOR5, REDESPACHO = :REDESPACHO"),
        QStringLiteral(" WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO"),
        QStringLiteral("   AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO")};
    Upd_Maintable->deleteSql = {QStringLiteral("DELETE FROM KORVA_MAT.PROCESSO_COMPRA"),
                                QStringLiteral(" WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO"),
                                QStringLiteral("   AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO")};
    Q_Maintable->setUpdateObject(Upd_Maintable);
    // Because the parameters are filled in on opening, callers only close and open the query and
    // get the company and dates of that moment.
    Q_Maintable->beforeOpen = [this](Query&) { Q_MaintableBeforeOpen(); };
    Q_Maintable->afterInsert = [this](Query&) { Q_MaintableAfterInsert(); };
    Q_Maintable->afterPost = [this](Query&) { Q_MaintableAfterPost(); };
    Q_Maintable->beforeDelete = [this](Query&) { Q_MaintableBeforeDelete(); };
    Q_Maintable->afterScroll = [this](Query&) { Q_MaintableAfterScroll(); };
    DS_Maintable = new data::DataSource(this, QStringLiteral("DS_Maintable"));
    DS_Maintable->setDataSet(Q_Maintable);

    // Holds the settings of one company. It stays closed until LinkCotacaoWebFornecedor opens it
    // with the company of the current process.
    Q_Parametros = new Query(this, QStringLiteral("Q_Parametros"));
    Q_Parametros->setSql(
        {QStringLiteral(
             "SELECT PERMITE_VARIOS_VENCEDORES, ID_PARAMETRO_MATERIAIS, UTILIZA_PROCESSO_WEB,"),
         QStringLiteral(
             "       URL_PROCESSO_WEB, URL_CRIPTOGRAFIA_COTACAO, UTILIZA_NORMATIVA_BRC,"),
         QStringLiteral(
             "       ATIVAR_ALCADAS_COMPRAS, COALESCE(APROVAR_OC_ALCADA, 0) APROVAR_OC_ALCADA"),
         QStringLiteral("  FROM KORVA_MAT.PARAMETRO_MATERIAIS"),
         QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    DS_Parametros = new data::DataSource(this, QStringLiteral("DS_Parametros"));
    DS_Parametros->setDataSet(Q_Parametros);
}

void TF_CotacaoCompra::montaFiltros() {
    auto* strip = new QHBoxLayout;
    lblEmpresa = new QLabel(this);
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(260);
    lblPeriodo = new QLabel(this);
    cxDateEdit1 = new QDateEdit(this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit2 = new QDateEdit(this);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    for (QDateEdit* d : {cxDateEdit1, cxDateEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    lblSituacao = new QLabel(this);
    // A buyer ticks several boxes in a row: one refresh after the last click, not one per box.
    TimerSituacao = new QTimer(this);
    TimerSituacao->setObjectName(QStringLiteral("TimerSituacao"));
    // Each click starts the wait again, so only the last one counts: clicks at 0, 200 and 400 ms
    // give a single refresh at 750 ms.
    TimerSituacao->setSingleShot(true);
    TimerSituacao->setInterval(350);
    // The refresh runs from the event loop, where Qt does not support exceptions leaving a slot,
    // so it goes through data::guarded.
    connect(TimerSituacao, &QTimer::timeout, this,
            [this] { data::guarded([this] { B_LocalizaClick(); }); });
    // Makes one status box. It listens to clicked and not toggled, since clicked comes only from
    // the user: the setChecked calls in FormShow therefore do not start the timer.
    auto box = [this](const char* name) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(name));
        connect(c, &QCheckBox::clicked, TimerSituacao, qOverload<>(&QTimer::start));
        return c;
    };
    ckbPendente = box("ckbPendente");
    ckbLiberadoAprovacao = box("ckbLiberadoAprovacao");
    ckbAprovado = box("ckbAprovado");
    ckbReprovado = box("ckbReprovado");
    ckbAguardandoRecebimento = box("ckbAguardandoRecebimento");
    ckbRecebidas = box("ckbRecebidas");
    ckbBaixadas = box("ckbBaixadas");
    B_Localiza = new TSpeedButton(this, QStringLiteral("B_Localiza"));
    onClick(B_Localiza, this, [this] { B_LocalizaClick(); });
    b_EnviarOrdemCompra = new TSpeedButton(this, QStringLiteral("b_EnviarOrdemCompra"));
    onClick(b_EnviarOrdemCompra, this, [this] { b_EnviarOrdemCompraClick(); });
    b_HistoricoProrrogacao = new TSpeedButton(this, QStringLiteral("b_HistoricoProrrogacao"));
    onClick(b_HistoricoProrrogacao, this, [this] { b_HistoricoProrrogacaoClick(); });
    // The activated signal also comes only from the user, so filling the list in carregaEmpresas
    // or selecting in selecionaEmpresa does not reopen the query.
    connect(DBLookupComboBox1, &QComboBox::activated, this,
            data::guard([this](int) { DBLookupComboBox1CloseUp(); }));
    // Leaving the list lists the company it shows, as choosing one from it does.
    saidaEmpresa_ = onEvent(DBLookupComboBox1, QEvent::FocusOut, [this](QEvent* e) {
        // The focus event is filtered through leavesControl first, because a FocusOut also arrives
        // in cases such as the combo opening its own popup, when the user has not gone to another
        // control.
        if (data::leavesControl(static_cast<QFocusEvent*>(e)))
            DBLookupComboBox1CloseUp();
        return false;
    });

    strip->addWidget(lblEmpresa);
    strip->addWidget(DBLookupComboBox1, 1);
    strip->addSpacing(16);
    strip->addWidget(lblPeriodo);
    strip->addWidget(cxDateEdit1);
    strip->addWidget(cxDateEdit2);
    strip->addWidget(B_Localiza);
    strip->addStretch();
    strip->addWidget(b_EnviarOrdemCompra);
    strip->addWidget(b_HistoricoProrrogacao);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(lblSituacao);
    // Placed from situacoes(), so the boxes on screen stand in the same order as their status
    // codes.
    for (QCheckBox* c : situacoes())
        boxes->addWidget(c);
    boxes->addStretch();
    mainLayout()->addLayout(strip);
    mainLayout()->addLayout(boxes);
}

// Builds the columns in a fixed order that retranslateUi relies on, since it gives the captions by
// position. A column added, removed or moved here needs the same change in the caption list there.
void TF_CotacaoCompra::montaGrade() {
    DTVMaintable = new TcxGridDBTableView(this, QStringLiteral("DTVMaintable"));
    DTVMaintable->setDataSource(DS_Maintable);
    DTVMaintable->BeginUpdate();
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableANO_ABERTURA"),
                            QStringLiteral("ANO_ABERTURA"), QString(), 40);
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableMES_ABERTURA"),
                            QStringLiteral("MES_ABERTURA"), QString(), 32);
    DTVMaintable->addColumn(QStringLiteral("DTVMaintablePROCESSO_COMPRA"),
                            QStringLiteral("PROCESSO_COMPRA"), QString(), 75);
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableDESCRICAO"), QStringLiteral("DESCRICAO"),
                            QString(), 220);
    DTVMaintable
        ->addColumn(QStringLiteral("DTVMaintableREDESPACHO"), QStringLiteral("REDESPACHO"),
                    QString(), 70)
        ->setCheckBox(1, 0);
    DTVMaintable
        ->addColumn(QStringLiteral("DTVMaintableCONTRATO"), QStringLiteral("CONTRATO"), QString(),
                    60)
        ->setCheckBox(1, 0);
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableDATA_ABERTURA"),
                            QStringLiteral("DATA_ABERTURA"), QString(), 85);
    TcxGridColumn* qtde = DTVMaintable->addColumn(QStringLiteral("DTVMaintableQTDE_GRID"),
                                                  QStringLiteral("QTDE_GRID"), QString(), 60);
    qtde->setAlignment(Qt::AlignCenter);
    // The colour comes from the word the statement computed, not from the text drawn. With three
    // suppliers, 0/3 is red, 3/3 is green and 1/3 is yellow; a quotation without suppliers reads
    // 0/0 and is red, as the test for zero comes first in the CASE.
    qtde->OnCustomDrawCell = [](TcxGridDBTableView* view, TcxCustomDrawCell& cell) {
        const QString cor =
            view->rowValue(cell.row, QStringLiteral("SITUACAO_COR_GRID")).toString();
        cell.textColor = cor == QLatin1String("vermelho") ? QColor(Qt::red)
                         : cor == QLatin1String("verde")  ? QColor(Qt::darkGreen)
                                                          : QColor(Qt::yellow);
    };
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableNOME_USUARIO"),
                            QStringLiteral("NOME_USUARIO"), QString(), 90);
    // The footer counts the listed rows under the status column.
    DTVMaintable
        ->addColumn(QStringLiteral("DTVMaintableSITUACAO_COMPRA"),
                    QStringLiteral("SITUACAO_COMPRA"), QString(), 140)
        ->setFooterSummary(TcxSummaryKind::skCount, QStringLiteral("Total: ,0"));
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableSEQUENCIAL_LOCAL_ENTREGA"),
                            QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QString(), 80);
    DTVMaintable->addColumn(QStringLiteral("DTVMaintableDESCRICAO_LOCAL"),
                            QStringLiteral("DESCRICAO_LOCAL"), QString(), 160);
    TcxGridColumn* ordens =
        DTVMaintable->addColumn(QStringLiteral("DTVMaintableORDEM_COMPRA_DESCRICAO"),
                                QStringLiteral("ORDEM_COMPRA_DESCRICAO"), QString(), 220);
    // A memo cell, because the text joins the pending orders of the process and can be long.
    ordens->setMemo();
    ordens->setReadOnly(true);
    // Hidden and kept last: retranslateUi has 13 captions for columns 0 to 12, so this one, at
    // index 13, gets none and needs none. A visible column placed after it would shift that match.
    DTVMaintable
        ->addColumn(QStringLiteral("DTVMaintableSITUACAO_COR_GRID"),
                    QStringLiteral("SITUACAO_COR_GRID"), QString())
        ->setVisible(false);
    DTVMaintable->setFooterVisible(true);
    DTVMaintable->EndUpdate();
    // Cells are not edited in place; changes go through the workspace, which a double click opens.
    DTVMaintable->setEditing(false);
    connect(DTVMaintable, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) { DTVMaintableDblClick(); }));
    mainLayout()->addWidget(DTVMaintable, 1);
}

// Adds the keyboard routes to the actions that the buttons offer, calling the same methods so that
// both behave alike.
void TF_CotacaoCompra::montaMenu() {
    Localiza1 = new TMenuItem(PopupMenu1, QStringLiteral("Localiza1"), QKeySequence(Qt::Key_F9));
    EnviarOC1 =
        new TMenuItem(PopupMenu1, QStringLiteral("EnviarOC1"), QKeySequence(Qt::CTRL | Qt::Key_O));
    HistricoProrrogao1 = new TMenuItem(PopupMenu1, QStringLiteral("HistricoProrrogao1"),
                                       QKeySequence(Qt::CTRL | Qt::Key_H));
    // F9 refreshes only while the button may.
    onTriggered(Localiza1, this, [this] {
        if (B_Localiza->isEnabled())
            B_LocalizaClick();
    });
    onTriggered(EnviarOC1, this, [this] { b_EnviarOrdemCompraClick(); });
    onTriggered(HistricoProrrogao1, this, [this] { b_HistoricoProrrogacaoClick(); });
    // These two inherited entries are not offered on this screen; they are disabled as well as
    // hidden.
    for (QAction* a : {static_cast<QAction*>(Imprime1), static_cast<QAction*>(Permisses1)}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
}

// Sets the texts again from scratch, so it can run both at construction and at a change of
// language. The base class goes first, which lets this form's texts replace the ones it gave.
void TF_CotacaoCompra::retranslateUi() {
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Compra de Suprimentos"));
    lblEmpresa->setText(tr("Empresa"));
    lblPeriodo->setText(tr("Período"));
    lblSituacao->setText(tr("Situação"));
    ckbPendente->setText(tr("Pendente"));
    ckbLiberadoAprovacao->setText(tr("Liberado Aprovação"));
    ckbAprovado->setText(tr("Aprovado"));
    ckbReprovado->setText(tr("Reprovado"));
    ckbAguardandoRecebimento->setText(tr("Aguardando Recebimento"));
    ckbRecebidas->setText(tr("Recebidas"));
    ckbBaixadas->setText(tr("Baixadas"));
    // Given on showing; set here too so that it follows a change of language.
    if (!b_HistoricoProrrogacao->toolTip().isEmpty())
        b_HistoricoProrrogacao->setToolTip(tr("Histórico de Prorrogação do processo selecionado"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_EnviarOrdemCompra->setText(tr("En&viar O.C."));
    b_EnviarOrdemCompra->setToolTip(tr("Enviar a(s) orden(s) de compra do processo selecionado"));
    b_HistoricoProrrogacao->setText(tr("Histórico Prorrogação"));
    Localiza1->setText(tr("&Localiza"));
    EnviarOC1->setText(tr("Enviar O.C."));
    HistricoProrrogao1->setText(tr("Histórico Prorrogação"));
    const QStringList captions = {tr("Ano"),
                                  tr("Mês"),
                                  tr("Processo"),
                                  tr("Descrição"),
                                  tr("Redespacho"),
                                  tr("Contrato"),
                                  tr("Abertura"),
                                  tr("Cotações"),
                                  tr("Usuário"),
                                  tr("Situação"),
                                  tr("Local Entrega"),
                                  tr("Descrição"),
                                  tr("Orden(s) Compra")};
    // Captions go by column index, so the list above must keep the order of montaGrade and must
    // not be longer than the number of columns.
    for (int i = 0; i < captions.size(); ++i)
        DTVMaintable->Columns(i)->setCaption(captions[i]);
}

// The order is a contract with kCodigosSituacao: B_LocalizaClick takes the codes at the position
// of each box. The sixth box, ckbRecebidas, stands for three codes (6, 7 and 8), the others for
// one each.
QList<QCheckBox*> TF_CotacaoCompra::situacoes() const {
    return {ckbPendente,  ckbLiberadoAprovacao, ckbAprovado, ckbReprovado, ckbAguardandoRecebimento,
            ckbRecebidas, ckbBaixadas};
}

// Hands the query and the grid to the base class through MainTable and cxGridTV.
void TF_CotacaoCompra::FormCreate() {
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Maintable;
    cxGridTV = DTVMaintable;
    F_CotacaoCompra = this;
    // The inherited listing of the grid is offered from the toolbar.
    B_Print->setEnabled(true);
    // One workspace is created with the list and used again for new, altered and deleted
    // processes, so B_NovoClick, B_AlteraClick and B_ExcluiClick need this line to have run.
    F_CotacaoCompraDetalhe = CriaForm<TF_CotacaoCompraDetalhe>(this);
}

// Reads the permitted companies again and rebuilds the list, with the label as the item's text and
// the company code as its data. It restores no selection, so selecionaEmpresa has to follow.
void TF_CotacaoCompra::carregaEmpresas() {
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->clear();
    data::Field* codigo = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    data::Field* nome = Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL"));
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->rowValue(r, nome->index()).toString(),
                                   Q_Empresa->rowValue(r, codigo->index()));
}

// Keeps two things in step: the item shown in the combo and the current row of Q_Empresa. A code
// that is not in the list leaves both as they were.
void TF_CotacaoCompra::selecionaEmpresa(const QVariant& codigo) {
    for (int i = 0; i < DBLookupComboBox1->count(); ++i)
        if (data::variantsEqual(DBLookupComboBox1->itemData(i), codigo)) {
            DBLookupComboBox1->setCurrentIndex(i);
            // Needed because Q_MaintableBeforeOpen and Q_MaintableAfterInsert read the company
            // from this query and not from the combo; without it the screen would show one company
            // and list another.
            Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
            return;
        }
}

// Puts the filters at their starting values before the first listing reads them: the last 30 days,
// the current company and pending processes only.
void TF_CotacaoCompra::FormShow() {
    b_HistoricoProrrogacao->setToolTip(tr("Histórico de Prorrogação do processo selecionado"));
    // The date comes from the server, so a wrong clock on the workstation does not move the
    // period. Both ends are included in the search: on 31 March the period runs from 1 to 31
    // March.
    const QDate hoje = DataHoraServidor().date();
    cxDateEdit2->setDate(hoje);
    cxDateEdit1->setDate(hoje.addDays(-30));
    // The companies must be loaded before one can be selected, as selecionaEmpresa searches the
    // combo's items.
    carregaEmpresas();
    selecionaEmpresa(EmpresaAtual());
    // Sets each box, not just the first, so that ticks left from an earlier showing are removed.
    for (QCheckBox* c : situacoes())
        c->setChecked(c == ckbPendente);
    TF_EntryGrid2::FormShow();
    B_LocalizaClick();
}

// Runs at each opening of the list. Without an open company query or without permitted companies
// the code becomes 0, which avoids reading a field of an empty query. The status filter is not
// touched here: it stays as B_LocalizaClick last wrote it.
void TF_CotacaoCompra::Q_MaintableBeforeOpen() {
    Q_Maintable->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(Q_Empresa->active() && !Q_Empresa->isEmpty()
                        ? Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat()
                        : 0);
    Q_Maintable->paramByName(QStringLiteral("data_inicial")).setAsDate(cxDateEdit1->date());
    Q_Maintable->paramByName(QStringLiteral("data_final")).setAsDate(cxDateEdit2->date());
}

// Makes a full refresh: stores the ticked statuses, reads the list again and returns to the
// process that was current.
void TF_CotacaoCompra::B_LocalizaClick() {
    // A box clicked just before would otherwise start a second, identical refresh when its wait
    // ends.
    TimerSituacao->stop();
    // The current process stays current when it is still listed.
    QVariantList chave;
    // The key is taken before the query closes, since the row's values are gone afterwards. Year
    // and number are needed together to identify a process.
    if (Q_Maintable->active() && !Q_Maintable->isEmpty())
        chave = {Q_Maintable->fieldByName(QStringLiteral("ANO_PROCESSO"))->value(),
                 Q_Maintable->fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value()};
    // The codes of the previous search are removed first, or they would add to the new ones. With
    // no box ticked nothing is stored and the list comes out empty.
    LimpaClausulaIn(99);
    const QList<QCheckBox*> boxes = situacoes();
    // Ticking Aprovado and Recebidas, for example, stores 3, 6, 7 and 8.
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            for (int codigo : kCodigosSituacao[i])
                InsereClausulaIn(99, codigo);
    Q_Maintable->close();
    Q_Maintable->open();
    if (!chave.isEmpty()) {
        // Going back to the row is a convenience: if it fails, the list has already been read and
        // stays as it is, so the failure is dropped.
        try {
            Q_Maintable->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), chave);
        } catch (...) {
        }
    }
}

// Rereads only the current row by running the list's own statement narrowed to one process, which
// spares the cost of the whole list. Wherever a single row cannot be replaced, it falls back to
// B_LocalizaClick.
void TF_CotacaoCompra::AtualizaProcessoAtual() {
    Query& q = *Q_Maintable;
    // A copy of the statement: the condition inserted below does not reach the list's own query.
    QStringList sql = q.sql();
    const auto ordem = std::find_if(sql.begin(), sql.end(), [](const QString& linha) {
        return linha.trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive);
    });
    // The workspace leaves its process's row in edit: unchanged, it is put back to browsing (as
    // the workspace does itself once it has closed).
    if (q.active() && q.state() == data::DataSetState::Edit && !q.modified())
        q.cancel();
    // One row can be replaced only while the list is browsing, has a current row and holds no
    // changes still to be sent, and only if the ORDER BY line was found. Testing ordem here also
    // keeps the insertion below from using the end iterator.
    if (!q.active() || q.isEmpty() || q.state() != data::DataSetState::Browse ||
        q.updatesPending() || ordem == sql.end()) {
        B_LocalizaClick();
        return;
    }
    // Placed before ORDER BY, the line joins the WHERE clause. The other filters still apply, so a
    // process whose status has left the ticked ones returns no row.
    sql.insert(ordem, QStringLiteral("   AND P.ANO_PROCESSO = :ano_processo_atual AND "
                                     "P.NUMERO_PROCESSO = :numero_processo_atual"));
    TempQuery linha(sql);
    // Copies the company and the dates the list was opened with, not what the date boxes show now,
    // so the row is judged by the same period as its neighbours. The two key parameters exist only
    // in this statement and are set next.
    linha->params().assignValues(q.params());
    linha->paramByName(QStringLiteral("ano_processo_atual"))
        .setValue(q.fieldByName(QStringLiteral("ANO_PROCESSO"))->value());
    linha->paramByName(QStringLiteral("numero_processo_atual"))
        .setValue(q.fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value());
    linha->open();
    // Besides the single row, the number of fields must match, because the values are handed over
    // by position.
    if (linha->recordCount() != 1 || linha->fields().size() != q.fields().size()) {
        B_LocalizaClick(); // no longer listed (another status, deleted) or never saved
        return;
    }
    // Collected in the order of the statement's columns, which the list shares.
    QVariantList valores;
    for (const data::Field* f : linha->fields())
        valores << f->value();
    q.refreshCurrentRecord(valores);
    Q_MaintableAfterScroll(); // the buttons that follow the row's status
}

// Lists the chosen company with the dates now on screen and the statuses of the last refresh.
// Unlike B_LocalizaClick it does not look for the former process, which belongs to the company
// being left.
void TF_CotacaoCompra::DBLookupComboBox1CloseUp() {
    selecionaEmpresa(DBLookupComboBox1->currentData());
    Q_Maintable->close();
    Q_Maintable->open();
}

// Needs no check for an empty list, unlike altering and deleting: a new process does not depend on
// a current row.
void TF_CotacaoCompra::B_NovoClick() {
    F_CotacaoCompraDetalhe->NovoRegistro(Q_Maintable);
}

// The base class's step comes first and the emptiness is checked after it, so the workspace is not
// opened without a row.
void TF_CotacaoCompra::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    if (Q_Maintable->isEmpty())
        return;
    F_CotacaoCompraDetalhe->AlteraRegistro(Q_Maintable);
}

// Follows the button's state, so a double click cannot open for alteration what the button does
// not allow.
void TF_CotacaoCompra::DTVMaintableDblClick() {
    if (B_Altera->isEnabled())
        B_AlteraClick();
}

void TF_CotacaoCompra::B_ExcluiClick() {
    TF_EntryGrid2::B_ExcluiClick();
    if (Q_Maintable->isEmpty())
        return;
    F_CotacaoCompraDetalhe->ExcluiRegistro(Q_Maintable);
}

// Fills in a new row with its key, its defaults and the columns that the statement would otherwise
// compute, so that the grid shows it complete before the list is read again.
void TF_CotacaoCompra::Q_MaintableAfterInsert() {
    Query& q = *Q_Maintable;
    // The server's time is read once and used for year, month and date, which therefore agree even
    // when the insertion falls at the turn of the year.
    const QDateTime agora = DataHoraServidor();
    const double numero = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NUMERO_PROCESSO_COMPRA"));
    const int ano = agora.date().year();
    q.fieldByName(QStringLiteral("NUMERO_PROCESSO"))->setAsFloat(numero);
    q.fieldByName(QStringLiteral("ANO_PROCESSO"))->setAsInteger(ano);
    // Built in the form the statement gives, such as 2024/1234567. The cast to an integer matters:
    // QString::number on the double itself keeps six significant digits and would give
    // 1.23457e+06.
    q.fieldByName(QStringLiteral("PROCESSO_COMPRA"))
        ->setAsString(QString::number(ano) + QLatin1Char('/') + QString::number(qlonglong(numero)));
    TempQuery local(
        {QStringLiteral(
             "SELECT SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL FROM KORVA_MAT.Local_Entrega"),
         QStringLiteral("WHERE  Local_Default=1")});
    local->open();
    // Without a default place: 0 and empty (stored as no place).
    q.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))
        ->setValue(local->isEmpty() ? QVariant(0) : local->field(0)->value());
    q.fieldByName(QStringLiteral("DESCRICAO_LOCAL"))
        ->setAsString(local->isEmpty() ? QString() : local->field(1)->asString());
    q.fieldByName(QStringLiteral("DATA_ABERTURA"))->setAsDate(agora.date());
    // Takes the company from the row that filters the list, so the new process belongs to the
    // listed company.
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
        ->setValue(Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    q.fieldByName(QStringLiteral("NOME_USUARIO"))->setAsString(UsuarioAtual());
    q.fieldByName(QStringLiteral("SITUACAO"))->setAsString(QStringLiteral("D"));
    // Two digits for the month and four for the year, as TO_CHAR gives them: March 2024 becomes 03
    // and 2024, the same text as in the rows that were read.
    q.fieldByName(QStringLiteral("MES_ABERTURA"))
        ->setAsString(agora.date().toString(QStringLiteral("MM")));
    q.fieldByName(QStringLiteral("ANO_ABERTURA"))
        ->setAsString(agora.date().toString(QStringLiteral("yyyy")));
    // Written in Portuguese and not translated, because the button rules compare this word.
    q.fieldByName(QStringLiteral("SITUACAO_COMPRA"))->setAsString(QStringLiteral("Pendente"));
    q.fieldByName(QStringLiteral("REDESPACHO"))->setAsInteger(0);
}

// Sends a new process to the database at once and brings back the key of its quotation record.
// Rows that already have that key are left to whoever posted them to apply.
void TF_CotacaoCompra::Q_MaintableAfterPost() {
    Query& q = *Q_Maintable;
    // This test also ends the recursion: the post at the end of this method raises the same event
    // again, and by then the key is filled in.
    if (!q.fieldByName(QStringLiteral("ID_COTACAO_COMPRA"))->isNull())
        return;
    data::Database* db = q.database();
    const QVariant ano = q.fieldByName(QStringLiteral("ANO_PROCESSO"))->value();
    const QVariant numero = q.fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value();
    QVariant idCotacao;
    {
        // Covers the insertion of the process and the creation of its record; commit is reached
        // only when both have succeeded.
        data::TransactionScope transacao(*db);
        q.applyUpdates();
        // Creates the quotation record when the process has none and gives its key either way.
        // Committed together with the process: a process without its record would never be
        // listed again.
        TempQuery cria({QStringLiteral(
            "SELECT KORVA_MAT.CRIA_COTACAO_COMPRA(:ano_processo, :numero_processo)")});
        cria->paramByName(QStringLiteral("ano_processo")).setValue(ano);
        cria->paramByName(QStringLiteral("numero_processo")).setValue(numero);
        cria->open();
        idCotacao = cria->field(0)->value();
        transacao.commit();
    }
    // The row stops counting as pending only after the database has committed it. If a step above
    // throws, this line is not reached.
    q.commitUpdates();
    // The key goes into the row in memory, where the history window and the test at the top of
    // this method need it. With a null key the row is left unchanged.
    if (!data::isNull(idCotacao)) {
        q.edit();
        q.fieldByName(QStringLiteral("ID_COTACAO_COMPRA"))->setValue(idCotacao);
        q.post();
    }
}

// Calls the database function for the quotation of the process while the row is still current,
// since its key comes from there. The function is called by a SELECT, so opening the query is what
// runs it.
void TF_CotacaoCompra::Q_MaintableBeforeDelete() {
    TempQuery exclui({QStringLiteral(
        "SELECT KORVA_MAT.EXCLUI_COTACAO_PROCESSO(:ano_processo, :numero_processo)")});
    exclui->paramByName(QStringLiteral("ano_processo"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("ANO_PROCESSO"))->value());
    exclui->paramByName(QStringLiteral("numero_processo"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value());
    exclui->open();
}

// Sets the buttons by the current row. It runs on each move and is also called by
// AtualizaProcessoAtual, whose reread can change the status without a move.
void TF_CotacaoCompra::Q_MaintableAfterScroll() {
    const bool vazio = Q_Maintable->isEmpty();
    const QString situacao =
        vazio ? QString() : Q_Maintable->fieldByName(QStringLiteral("SITUACAO_COMPRA"))->asString();
    // Sending is offered from approval onwards: Aprovado, the four receiving statuses and Baixadas
    // pass, while an empty list and the three words named here do not.
    b_EnviarOrdemCompra->setEnabled(!vazio && situacao != QStringLiteral("Pendente") &&
                                    situacao != QStringLiteral("Liberado Aprovação") &&
                                    situacao != QStringLiteral("Reprovado"));
    // EXISTE_HISTORICO is a count and not a flag, hence the comparison with zero.
    const bool historico =
        !vazio && Q_Maintable->fieldByName(QStringLiteral("EXISTE_HISTORICO"))->asInteger() > 0;
    b_HistoricoProrrogacao->setEnabled(historico);
    HistricoProrrogao1->setEnabled(historico);
}

// Opens the sending window with the suppliers of the current process. On an empty list it returns
// before the guard object exists, so nothing is read again.
void TF_CotacaoCompra::b_EnviarOrdemCompraClick() {
    if (Q_Maintable->isEmpty())
        return;
    // The list is read again when the window goes, also when a failure ends it.
    struct Atualiza {
        // Declared before the window, this object is destroyed after it, as C++ destroys locals in
        // reverse order. The list is therefore read again only once the window is gone.
        TF_CotacaoCompra* lista;
        ~Atualiza() {
            // A destructor may run while another exception is on its way, and one escaping from it
            // would end the program, so the refresh goes through data::guarded.
            data::guarded([this] { lista->B_LocalizaClick(); });
        }
    } atualiza{this};
    std::unique_ptr<TF_CotacaoCompraEnviarOrdemCompra> f(
        CriaForm<TF_CotacaoCompraEnviarOrdemCompra>(this));
    // Closed first so that opening it below runs the statement with the new parameters.
    f->Q_Fornecedor->close();
    f->Q_Fornecedor->paramByName(QStringLiteral("ano_processo"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("ANO_PROCESSO"))->value());
    f->Q_Fornecedor->paramByName(QStringLiteral("numero_processo"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value());
    f->Q_Fornecedor->open();
    f->exec();
}

// Leaves its result in URLcriptografado: the company's web address followed by a token requested
// for this quotation. A failure is reported by throwing Erro, so a caller should read the member
// only after a normal return.
void TF_CotacaoCompra::LinkCotacaoWebFornecedor(double IdCotacaoCompra) {
    // Emptied before anything can fail, so the link of an earlier quotation is not taken for this
    // one.
    URLcriptografado.clear();
    Q_Parametros->close();
    // Uses the company of the process and not the one in the filter, since the addresses are kept
    // per company.
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    Q_Parametros->open();
    const QString falha = tr("Erro ao comunicar com o servidor referente ao Processo WEB!");
    if (Q_Parametros->isEmpty())
        throw Erro(falha);
    CredenciaisLink credenciais;
    try {
        // Caught here to put the general message in front of the specific reason; the failures
        // below give only the general one.
        credenciais = credenciaisDaInstalacao();
    } catch (const Erro& e) {
        // The installation's settings are wrong: the administrator reads why.
        throw Erro(falha + QLatin1Char('\n') + e.text());
    }
    const QString servico =
        Q_Parametros->fieldByName(QStringLiteral("URL_CRIPTOGRAFIA_COTACAO"))->asString().trimmed();
    // The key goes at the end of the service address as plain digits. Passed through an integer,
    // 1234567 stays 1234567 instead of turning into exponent notation.
    const QUrl url(servico + QString::number(qlonglong(IdCotacaoCompra)));
    const QString token = pedeTokenLink(url, credenciais, tempoLimiteLinkMs);
    // An empty answer counts as a failure; otherwise the link would be built without its token.
    if (token.isEmpty())
        throw Erro(falha);
    URLcriptografado =
        Q_Parametros->fieldByName(QStringLiteral("URL_PROCESSO_WEB"))->asString().trimmed() + token;
}

// Shows the history of the current process's quotation. The list is not read again afterwards,
// unlike after sending orders.
void TF_CotacaoCompra::b_HistoricoProrrogacaoClick() {
    if (Q_Maintable->isEmpty())
        return;
    std::unique_ptr<TF_CotacaoCompraHistorico> f(CriaForm<TF_CotacaoCompraHistorico>(this));
    f->Q_Historico->paramByName(QStringLiteral("ID_COTACAO_COMPRA"))
        .setValue(Q_Maintable->fieldByName(QStringLiteral("ID_COTACAO_COMPRA"))->value());
    f->Q_Historico->open();
    f->exec();
}

} // namespace compras::purchasing
