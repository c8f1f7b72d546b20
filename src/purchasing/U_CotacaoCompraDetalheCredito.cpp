/*
 * Lists one supplier's credits that have no identification date yet, each with its full value and
 * what is left of it. The constructor builds the query, its data source and the read-only grid but
 * opens nothing: Abre has to supply the supplier and run the query. The button and a double click
 * on a row then share one handler, which opens the identification window for the query's current
 * credit.
 */
#include "U_CotacaoCompraDetalheCredito.h"

#include "finance/U_IdentificacaoCreditoPagar.h"

#include <QVBoxLayout>

namespace compras::purchasing {

using framework::TcxGridDBTableView;

TF_CotacaoCompraDetalheCredito::TF_CotacaoCompraDetalheCredito(QWidget* parent)
    : TF_Single_Form(parent, QStringLiteral("F_CotacaoCompraDetalheCredito")) {
    // The inner joins leave out a credit that lacks its return note, outgoing note or index.
    // COALESCE covers a credit with no payments, whose SUM is null: a credit of 1000 with payments
    // of 300 and 200 has 500 pending, and one with no payments has the whole 1000.
    Q_Credito = new data::Query(this, QStringLiteral("Q_Credito"));
    // What is pending is the value less the net amounts of the payments already identified
    // against the credit.
    Q_Credito->setSql({
        QStringLiteral("SELECT C.ID_CREDITO_PAGAR, C.CODIGO_FORNECEDOR, C.DATA,"),
        QStringLiteral("       S.NUMERO_NOTA_SAIDA DOCUMENTO, I.CIFRA CIFRA_INDICE, C.VALOR,"),
        QStringLiteral("       C.VALOR - COALESCE((SELECT SUM(P.VALOR_LIQUIDO)"),
        QStringLiteral("                             FROM KORVA_FIN.CREDITO_PAGAR_IDENTIFICADO CI"),
        QStringLiteral("                             JOIN KORVA_FIN.PAGAMENTO_FATURA P"),
        QStringLiteral("                               ON P.ID_PAGAMENTO_FATURA = "
                       "CI.ID_PAGAMENTO_FATURA"),
        QStringLiteral(
            "                            WHERE CI.ID_CREDITO_PAGAR = C.ID_CREDITO_PAGAR), "
            "0) VALOR_PENDENTE"),
        QStringLiteral("  FROM KORVA_FIN.CREDITO_PAGAR C"),
        QStringLiteral(
            "  JOIN KORVA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = C.ID_NOTA_DEVOLUCAO"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = "
                       "D.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = S.CODIGO_INDICE"),
        QStringLiteral(" WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
        QStringLiteral("   AND C.DATA_IDENTIFICACAO IS NULL"),
        QStringLiteral(" ORDER BY C.CODIGO_FORNECEDOR, C.DATA, S.NUMERO_NOTA_SAIDA"),
    });
    // The formats are set on each opening, when the result's fields are there to be found by name.
    Q_Credito->afterOpen = [](data::Query& q) {
        for (const char* campo : {"VALOR", "VALOR_PENDENTE"})
            q.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Credito = new data::DataSource(this, QStringLiteral("DS_Credito"));
    DS_Credito->setDataSet(Q_Credito);

    b_detalhes = toolbar.addButton(QStringLiteral("b_detalhes"), B_Sair);
    framework::onClick(b_detalhes, this, [this] { b_detalhesClick(); });

    cxGridCredito = new TcxGridDBTableView(this, QStringLiteral("cxGridCredito"));
    cxGridCredito->setDataSource(DS_Credito);
    cxGridCredito->BeginUpdate();
    // A column's name is the grid's name plus its field, as in cxGridCreditoDATA. The empty
    // caption is filled later by retranslateUi.
    for (const auto& [campo, largura] :
         QList<QPair<QString, int>>{{QStringLiteral("DATA"), 90},
                                    {QStringLiteral("DOCUMENTO"), 100},
                                    {QStringLiteral("CIFRA_INDICE"), 50},
                                    {QStringLiteral("VALOR"), 110},
                                    {QStringLiteral("VALOR_PENDENTE"), 110}})
        cxGridCredito->addColumn(QStringLiteral("cxGridCredito") + campo, campo, QString(),
                                 largura);
    cxGridCredito->EndUpdate();
    cxGridCredito->setEditing(false);
    connect(cxGridCredito, &QAbstractItemView::doubleClicked, this,
            data::guard([this](const QModelIndex&) { b_detalhesClick(); }));
    mainLayout()->addWidget(cxGridCredito, 1);
    resize(560, 320);
    retranslateUi();
}

void TF_CotacaoCompraDetalheCredito::Abre(const QVariant& codigoFornecedor) {
    // Closing first lets a second call point the same window at another supplier.
    Q_Credito->close();
    Q_Credito->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigoFornecedor);
    Q_Credito->open();
}

void TF_CotacaoCompraDetalheCredito::b_detalhesClick() {
    // With no open query or no credits there is no current record to take an id from, so the click
    // does nothing.
    if (!Q_Credito->active() || Q_Credito->isEmpty())
        return;
    finance::TF_IdentificacaoCreditoPagar::ConsultaCredito(
        Q_Credito->fieldByName(QStringLiteral("ID_CREDITO_PAGAR"))->asFloat(), this);
}

void TF_CotacaoCompraDetalheCredito::retranslateUi() {
    TF_Single_Form::retranslateUi();
    setWindowTitle(tr("Detalhes Créditos"));
    b_detalhes->setText(tr("&Detalhes"));
    b_detalhes->setToolTip(tr("Exibir detalhes do titulo"));
    const QStringList legendas = {tr("Data"), tr("Documento"), tr("Moeda"), tr("Valor"),
                                  tr("Valor Pendente")};
    // Captions are matched by position, so the list above must keep the column order of the
    // constructor; a column inserted there without its caption here would shift the titles after
    // it.
    for (int i = 0; i < legendas.size() && i < cxGridCredito->ColumnCount(); ++i)
        cxGridCredito->Columns(i)->setCaption(legendas[i]);
}

} // namespace compras::purchasing
