/*
 * Shows and edits the buyer's observation on a supplier's quotation, next to the supplier's remark
 * and the log of line changes. Two saving paths run side by side: the observation belongs to the
 * supplier's row held by the base form, while a note typed in the log grid is posted on Q_Log and
 * written by its own UPDATE. Abre binds the memos, loads the log and hands the row to the base
 * form; FormShow then decides from ENCERRADA what can be edited. A pending note is posted when
 * focus leaves the grid, before printing and on closing.
 */
#include "U_CotacaoCompraObservacao.h"

#include "data/database.h"
#include "data/errors.h"

#include <QApplication>
#include <QGroupBox>
#include <QVBoxLayout>

namespace compras::purchasing {

using framework::TcxGridDBTableView;

TF_CotacaoCompraObservacao::TF_CotacaoCompraObservacao(QWidget* parent)
    : TF_DetailGrid2(parent, QStringLiteral("F_CotacaoCompraObservacao")) {
    gbObservacaoProposta = new QGroupBox(this);
    gbObservacaoProposta->setObjectName(QStringLiteral("gbObservacaoProposta"));
    DBMemoObservacao = new data::DBMemo(gbObservacaoProposta);
    DBMemoObservacao->setObjectName(QStringLiteral("DBMemoObservacao"));
    (new QVBoxLayout(gbObservacaoProposta))->addWidget(DBMemoObservacao);

    gbObservacaoFornecedor = new QGroupBox(this);
    gbObservacaoFornecedor->setObjectName(QStringLiteral("gbObservacaoFornecedor"));
    DBMemoObservacaoFornecedor = new data::DBMemo(gbObservacaoFornecedor);
    DBMemoObservacaoFornecedor->setObjectName(QStringLiteral("DBMemoObservacaoFornecedor"));
    DBMemoObservacaoFornecedor->setReadOnly(true);
    (new QVBoxLayout(gbObservacaoFornecedor))->addWidget(DBMemoObservacaoFornecedor);

    // Must come before the layout and retranslateUi, since it creates gbHistorico and the log grid
    // that both of them use.
    montaLog();
    B_Print = toolbar.addButton(QStringLiteral("B_Print"), B_Sair);
    framework::onClick(B_Print, this, [this] { B_PrintClick(); });

    // The stretch factors 1, 1 and 2 give the history about half of the height, 2 parts of 4.
    mainLayout()->addWidget(gbObservacaoProposta, 1);
    mainLayout()->addWidget(gbObservacaoFornecedor, 1);
    mainLayout()->addWidget(gbHistorico, 2);
    resize(860, 600);
    retranslateUi();
}

// Builds the log group without opening its query: both parameters get their values in Abre.
void TF_CotacaoCompraObservacao::montaLog() {
    gbHistorico = new QGroupBox(this);
    gbHistorico->setObjectName(QStringLiteral("gbHistorico"));
    // The FORNECEDOR parameter is not a filter but the text displayed in place of the user
    // KORVA_WEB; the rows are chosen by ID_COTACAO_COMPRA_FORNECEDOR alone.
    Q_Log = new data::Query(this, QStringLiteral("Q_Log"));
    // The web portal changes lines under its own database user: to the buyer that is the
    // supplier.
    Q_Log->setSql({
        QStringLiteral("SELECT L.ID_COTACAO_COMPRA_MATERIAL_LOG, M.NOME NOME_MATERIAL, "
                       "L.DATA_ALTERACAO,"),
        QStringLiteral("       CASE WHEN L.USUARIO = 'KORVA_WEB' THEN :FORNECEDOR "
                       "ELSE L.USUARIO END USUARIO,"),
        QStringLiteral("       L.NOME_CAMPO, L.VALOR_ANTERIOR, L.VALOR_ATUAL,"),
        QStringLiteral("       SUBSTR(L.OBSERVACAO, 1, 250) OBSERVACAO"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL_LOG L"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("    ON CCM.ID_COTACAO_COMPRA_MATERIAL = L.ID_COTACAO_COMPRA_MATERIAL"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = CCM.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE CCM.ID_COTACAO_COMPRA_FORNECEDOR = :ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" ORDER BY M.NOME, L.DATA_ALTERACAO, L.ID_COTACAO_COMPRA_MATERIAL_LOG"),
    });
    // The log is the database's record of what changed: a row added in the grid goes at once.
    Q_Log->beforeInsert = [](data::Query&) { data::raiseAbort(); };
    // Posting a row of this joined query is only the trigger; the note reaches its table through
    // the UPDATE in gravaObservacaoLog.
    Q_Log->afterPost = [this](data::Query& q) { gravaObservacaoLog(q); };
    // Set at each opening, so the format is in place again whenever Abre reopens the log for
    // another supplier.
    Q_Log->afterOpen = [](data::Query& q) {
        q.fieldByName(QStringLiteral("DATA_ALTERACAO"))
            ->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    };
    DS_Log = new data::DataSource(this, QStringLiteral("DS_Log"));
    DS_Log->setDataSet(Q_Log);
    cxGridLog = new TcxGridDBTableView(gbHistorico, QStringLiteral("cxGridLog"));
    cxGridLog->setDataSource(DS_Log);
    cxGridLog->BeginUpdate();
    // The captions in retranslateUi are assigned by position, so a column added or moved here
    // needs the same change there.
    for (const auto& [campo, largura] :
         QList<QPair<QString, int>>{{QStringLiteral("NOME_MATERIAL"), 180},
                                    {QStringLiteral("DATA_ALTERACAO"), 110},
                                    {QStringLiteral("USUARIO"), 90},
                                    {QStringLiteral("NOME_CAMPO"), 110},
                                    {QStringLiteral("VALOR_ANTERIOR"), 90},
                                    {QStringLiteral("VALOR_ATUAL"), 90},
                                    {QStringLiteral("OBSERVACAO"), 220}}) {
        framework::TcxGridColumn* c =
            cxGridLog->addColumn(QStringLiteral("cxGridLog") + campo, campo, QString(), largura);
        // Only the note accepts typing. This works per column; FormShow switches editing for the
        // grid as a whole, so on a closed quotation the note is locked too.
        c->setReadOnly(campo != QLatin1String("OBSERVACAO"));
    }
    cxGridLog->EndUpdate();
    (new QVBoxLayout(gbHistorico))->addWidget(cxGridLog);
    // What is typed in a note is kept once the grid is left.
    connect(qApp, &QApplication::focusChanged, this,
            data::guard([this](QWidget* antes, QWidget* agora) {
                // A cell editor is a descendant of the grid, so focus inside an editor also counts
                // as inside. The null test matters because Qt passes a null widget when nothing in
                // the application has the focus.
                const auto dentro = [this](QWidget* w) {
                    return w && (w == cxGridLog || cxGridLog->isAncestorOf(w));
                };
                // Moving from one cell to another keeps both widgets inside and posts nothing.
                // Going to a memo, or to another application (agora is null), posts the note.
                if (dentro(antes) && !dentro(agora))
                    postaLog();
            }));
}

void TF_CotacaoCompraObservacao::Abre(data::Query* fornecedor, data::DataSource* ds,
                                      const QString& processo) {
    // Kept for the title of the printed report.
    processo_ = processo;
    DBMemoObservacao->bind(ds, QStringLiteral("OBSERVACAO"));
    DBMemoObservacaoFornecedor->bind(ds, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    // The form is reused, so the log of the previous supplier may still be open; it is closed
    // before the parameters change and reopened with the new ones.
    Q_Log->close();
    Q_Log->paramByName(QStringLiteral("FORNECEDOR")).setValue(tr("Fornecedor"));
    Q_Log->paramByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
        .setValue(fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    Q_Log->open();
    // Comes last, so the memos are bound and the log is loaded before the base form takes over the
    // row.
    AlteraRegistro(fornecedor);
}

// Any value of ENCERRADA other than 0 means closed. Without a MainTable the answer is false, that
// is, open.
bool TF_CotacaoCompraObservacao::encerrada() const {
    return MainTable && MainTable->fieldByName(QStringLiteral("ENCERRADA"))->asFloat() != 0;
}

// The base class goes first, so the enabling and read-only states set below have the last word.
// The supplier's row must already be in MainTable, as the title is read from it.
void TF_CotacaoCompraObservacao::FormShow() {
    TF_DetailGrid2::FormShow();
    setWindowTitle(tr("Observações e Histórico - ") +
                   MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString());
    // A closed quotation is read and printed, never changed.
    const bool aberta = !encerrada();
    // B_Grava and Grava1 get the same state, so neither stays enabled on a closed quotation.
    B_Grava->setEnabled(aberta);
    Grava1->setEnabled(aberta);
    DBMemoObservacao->setReadOnly(!aberta);
    // Binding the memo follows the field's state: the supplier's remark stays the supplier's.
    DBMemoObservacaoFornecedor->setReadOnly(true);
    cxGridLog->setEditing(aberta);
    // Disabled even while the quotation is open: the form edits the one row it was given and adds
    // none.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    gbHistorico->setFocus();
    cxGridLog->setFocus();
}

// The window can be closed with the focus still in the grid, so a pending note is posted here
// before the base class handles the closing.
void TF_CotacaoCompraObservacao::FormClose(framework::CloseAction& action) {
    postaLog();
    TF_DetailGrid2::FormClose(action);
}

// Posting fires afterPost, which writes the note. The state test makes repeated calls harmless:
// when leaving the grid has already posted the note, the call on closing finds no edit and does
// nothing.
void TF_CotacaoCompraObservacao::postaLog() {
    if (Q_Log->state() == data::DataSetState::Edit)
        Q_Log->post();
}

// A posted note goes straight to its log entry: the notes belong to the log, not to the
// supplier's row that the form saves.
void TF_CotacaoCompraObservacao::gravaObservacaoLog(data::Query& q) {
    // The log id picks exactly the entry whose note was posted. This write does not wait for
    // B_Grava, so a note is stored even if the supplier's row is not saved afterwards.
    data::Query u(nullptr);
    u.setSql({QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL_LOG"),
              QStringLiteral("   SET OBSERVACAO = :OBSERVACAO"),
              QStringLiteral(" WHERE ID_COTACAO_COMPRA_MATERIAL_LOG = :ID")});
    u.paramByName(QStringLiteral("OBSERVACAO"))
        .setValue(q.fieldByName(QStringLiteral("OBSERVACAO"))->value());
    u.paramByName(QStringLiteral("ID"))
        .setValue(q.fieldByName(QStringLiteral("ID_COTACAO_COMPRA_MATERIAL_LOG"))->value());
    data::emTransacao(u.database(), [&] { u.execSql(); });
}

void TF_CotacaoCompraObservacao::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    // A title without the supplier; FormShow replaces it with one that ends in the supplier's
    // name.
    setWindowTitle(tr("Observações e Histórico"));
    gbObservacaoProposta->setTitle(tr("Observações &Proposta"));
    gbObservacaoFornecedor->setTitle(tr("Observações &Fornecedor"));
    gbHistorico->setTitle(tr("&Histórico Alterações Materiais"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    const QStringList legendas = {tr("Material"),   tr("Data"),           tr("Usuário"),
                                  tr("Campo"),      tr("Valor Anterior"), tr("Valor Novo"),
                                  tr("Observações")};
    // Captions go by position, seven for the seven columns made in montaLog.
    for (int i = 0; i < legendas.size() && i < cxGridLog->ColumnCount(); ++i)
        cxGridLog->Columns(i)->setCaption(legendas[i]);
}

} // namespace compras::purchasing
