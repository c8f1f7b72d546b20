/*
 * Edits the contact data of one supplier through a cached dataset whose changes are stored by a
 * database function, not by the dataset itself. Abre loads the supplier and puts the record in
 * edit mode, and the bound controls then write into that record. On post, the before hook
 * normalises the e-mail and the after hook passes the record's values to the function inside a
 * transaction. The names are displayed but locked, and the form's buttons for a new record are
 * disabled.
 */
#include "U_CotacaoCompraDetalheFornecedor.h"

#include "data/tempquery.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace compras::purchasing {

using data::TempQuery;

TF_CotacaoCompraDetalheFornecedor::TF_CotacaoCompraDetalheFornecedor(QWidget* parent)
    : TF_DetailGrid2(parent, QStringLiteral("F_CotacaoCompraDetalheFornecedor")) {
    Q_Fornecedor = new data::Query(this, QStringLiteral("Q_Fornecedor"));
    Q_Fornecedor->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ ID_ENTIDADE, CODIGO_FORNECEDOR, CGC, RAZAO_SOCIAL, "
                       "NOME_FANTASIA,"),
        QStringLiteral("       FONE, FAX, E_MAIL, NOME_VENDEDOR"),
        QStringLiteral("  FROM KORVA_MAT.FORNECEDOR"),
        QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"),
    });
    // The record is written by the contact block after the post, not by the dataset.
    Q_Fornecedor->setCachedUpdates(true);
    // The order of the two hooks matters: the first changes the e-mail while the record can still
    // be edited, and the second reads the posted values, so it sends the e-mail already in lower
    // case.
    Q_Fornecedor->beforePost = [this](data::Query&) { Q_FornecedorBeforePost(); };
    Q_Fornecedor->afterPost = [this](data::Query&) { Q_FornecedorAfterPost(); };
    DS_Fornecedor = new data::DataSource(this, QStringLiteral("DS_Fornecedor"));
    DS_Fornecedor->setDataSet(Q_Fornecedor);

    auto* grade = new QGridLayout;
    mainLayout()->addLayout(grade);
    int linha = 0;
    // Places a label in the current row without moving on; the control created next fills column 1
    // of that row and advances the counter. Each label must therefore come before its control:
    // lblCodigo and DBTextCodigo share row 0, lblCNPJ and DBTextCNPJ row 1.
    auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        grade->addWidget(l, linha, 0);
        return l;
    };
    auto texto = [&](const char* nome, const char* campo) {
        auto* t = new data::DBText(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->bind(DS_Fornecedor, QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        grade->addWidget(t, linha++, 1);
        return t;
    };
    // A maximo of 0 sets no length limit here; only the telephone and the fax pass one, 15
    // characters.
    auto edita = [&](const char* nome, const char* campo, bool maiusculas, int maximo) {
        auto* e = new data::DBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->bind(DS_Fornecedor, QString::fromLatin1(campo));
        e->setUpperCase(maiusculas);
        if (maximo > 0)
            e->setMaxLength(maximo);
        grade->addWidget(e, linha++, 1);
        return e;
    };
    lblCodigo = rotulo("lblCodigo");
    DBTextCodigo = texto("DBTextCodigo", "CODIGO_FORNECEDOR");
    lblCNPJ = rotulo("lblCNPJ");
    DBTextCNPJ = texto("DBTextCNPJ", "CGC");
    lblRazaoSocial = rotulo("lblRazaoSocial");
    DBEditRazaoSocial = edita("DBEditRazaoSocial", "RAZAO_SOCIAL", true, 0);
    lblNomeFantasia = rotulo("lblNomeFantasia");
    DBEditNomeFantasia = edita("DBEditNomeFantasia", "NOME_FANTASIA", true, 0);
    lblTelefone = rotulo("lblTelefone");
    DBEditTelefone = edita("DBEditTelefone", "FONE", false, 15);
    lblFax = rotulo("lblFax");
    DBEditFax = edita("DBEditFax", "FAX", false, 15);
    lblEMail = rotulo("lblEMail");
    DBEditEMail = edita("DBEditEMail", "E_MAIL", false, 0);
    lblVendedor = rotulo("lblVendedor");
    DBEditVendedor = edita("DBEditVendedor", "NOME_VENDEDOR", true, 0);
    // The names are shown, in the menu colour, not typed here.
    for (data::DBEdit* e : {DBEditRazaoSocial, DBEditNomeFantasia}) {
        // Disabling blocks typing only: both names stay bound to the record, and their values
        // still go to the database function on saving.
        e->setEnabled(false);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        e->setPalette(pal);
    }
    grade->setColumnStretch(1, 1);
    mainLayout()->addStretch(1);
    // The first field to receive the focus is the last one on the form, the salesperson; FormShow
    // focuses the same one.
    FirstTabField = DBEditVendedor;
    resize(520, 300);
    retranslateUi();
}

void TF_CotacaoCompraDetalheFornecedor::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Participante"));
    lblCodigo->setText(tr("Código"));
    lblCNPJ->setText(tr("CNPJ"));
    lblRazaoSocial->setText(tr("Razão Social"));
    lblNomeFantasia->setText(tr("Nome Fantasia"));
    lblTelefone->setText(tr("Telefone"));
    lblFax->setText(tr("Fax"));
    lblEMail->setText(tr("E-Mail"));
    lblVendedor->setText(tr("Vendedor"));
}

void TF_CotacaoCompraDetalheFornecedor::FormCreate() {
    TF_DetailGrid2::FormCreate();
    B_Novo->setEnabled(false);
}

void TF_CotacaoCompraDetalheFornecedor::FormShow() {
    TF_DetailGrid2::FormShow();
    // Repeated after the base's FormShow, so that the button ends up disabled whatever the base
    // does to it on showing.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    DBEditVendedor->setFocus();
}

// Closing without "&Grava" drops what was typed: no question.
void TF_CotacaoCompraDetalheFornecedor::FormClose(framework::CloseAction&) {}

void TF_CotacaoCompraDetalheFornecedor::Abre(const QVariant& codigoFornecedor) {
    // The query is closed before its parameter changes, so a repeated call reads the new supplier
    // afresh. Editing starts only after the opening, since it needs a loaded record.
    Q_Fornecedor->close();
    Q_Fornecedor->paramByName(QStringLiteral("codigo_fornecedor")).setValue(codigoFornecedor);
    Q_Fornecedor->open();
    AlteraRegistro(Q_Fornecedor);
}

// A null e-mail stays null, and the field is written only when lower case would change it, so a
// value already in lower case is not assigned again.
void TF_CotacaoCompraDetalheFornecedor::Q_FornecedorBeforePost() {
    data::Field* email = Q_Fornecedor->fieldByName(QStringLiteral("E_MAIL"));
    if (!email->isNull() && email->asString() != email->asString().toLower())
        email->setAsString(email->asString().toLower());
}

void TF_CotacaoCompraDetalheFornecedor::Q_FornecedorAfterPost() {
    auto valor = [this](const char* campo) {
        return Q_Fornecedor->fieldByName(QString::fromLatin1(campo))->value();
    };
    // The values come from the dataset's current record, including the names that cannot be typed
    // here. The function identifies the record by ID_ENTIDADE, not by the supplier code that Abre
    // searched with.
    data::emTransacao(Q_Fornecedor->database(), [&] {
        TempQuery q({QStringLiteral(
            "SELECT KORVA_MAT.altera_contato_fornecedor(:id_entidade, :razao_social, "
            ":nome_fantasia, :telefone, :fax, :e_mail, :nome_vendedor) FROM DUAL")});
        q->paramByName(QStringLiteral("id_entidade")).setValue(valor("ID_ENTIDADE"));
        q->paramByName(QStringLiteral("razao_social")).setValue(valor("RAZAO_SOCIAL"));
        q->paramByName(QStringLiteral("nome_fantasia")).setValue(valor("NOME_FANTASIA"));
        q->paramByName(QStringLiteral("telefone")).setValue(valor("FONE"));
        q->paramByName(QStringLiteral("fax")).setValue(valor("FAX"));
        q->paramByName(QStringLiteral("e_mail")).setValue(valor("E_MAIL"));
        q->paramByName(QStringLiteral("nome_vendedor")).setValue(valor("NOME_VENDEDOR"));
        // Opening the SELECT is what runs the function; its result is not read.
        q->open();
    });
}

} // namespace compras::purchasing
