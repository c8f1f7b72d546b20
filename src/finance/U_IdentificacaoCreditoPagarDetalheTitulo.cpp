/*
 * Edits one payment of a supplier credit on the credit form's own query, so both forms work on the
 * same current row. Opening the form loads the company's default accounts and permissions; leaving
 * an amount recomputes the net and fills or clears the account beside it. Just before the row is
 * posted, the typed account numbers become account codes, the totals are derived and the credit is
 * locked. On commit a new payment is linked to the credit and the credit's identification is
 * reassessed. The defaults come from the opening step, so it has to run before amounts are
 * recalculated.
 */
#include "U_IdentificacaoCreditoPagarDetalheTitulo.h"

#include "IdentificacaoCreditoCalculos.h"
#include "U_IdentificacaoCreditoPagarDetalhe.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace compras::finance {

using data::DataSetState;
using data::Field;
using data::Query;
using data::TempQuery;
using framework::onClick;
using framework::TSpeedButton;

namespace {

// A null query counts as not editing. Insert counts as well as Edit, because a new payment goes
// through the same handlers as a modified one.
bool editando(const Query* q) {
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// Editable fields show the window's colour; the others the buttons' face.
void pinta(QWidget* w, bool editavel) {
    // Starts from the widget's own palette to keep its other roles, but takes both colours from a
    // default palette, so repeated calls can switch a field back and forth.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QPalette().color(editavel ? QPalette::Base : QPalette::Button));
    w->setPalette(p);
}

// The accounts of the credit's company, or of the company it is a branch of.
const QString kEmpresaDaConta =
    QStringLiteral("(C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN (SELECT "
                   "F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
                   ":CODIGO_EMPRESA))");

} // namespace

// The title part and the values part are built first, since the texts set at the end are written
// into their labels.
TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(
    QWidget* parent, TF_IdentificacaoCreditoPagarDetalhe* credito)
    : TF_DetailGrid2(parent, QStringLiteral("F_IdentificacaoCreditoPagarDetalheTitulo")),
      credito_(credito) {
    montaTitulo();
    montaValores();
    // The hook sits on the query shared with the credit form, so a payment posted from there
    // without opening this form gets the same account checks and totals.
    credito_->Q_Titulo->beforePost = [this](Query&) { Q_TituloBeforePost(); };
    // A new payment is linked to its credit, and the credit's identification follows its
    // payments, in the transaction that writes or deletes the payment.
    OnCommit = [this](bool excluindo) {
        // The link has to exist before the identification is reassessed, or a new payment would
        // not yet count towards the credit. A deletion skips the link but still needs the
        // reassessment, since the credit may no longer add up.
        if (!excluindo && inserindo_)
            credito_->InsereVinculo(
                MainTable->fieldByName(QStringLiteral("ID_PAGAMENTO_FATURA"))->value());
        credito_->AtualizaDataIdentificacao();
    };
    resize(620, 400);
    // Called here because a virtual call made by the base constructor would not reach this class's
    // override.
    retranslateUi();
}

TF_IdentificacaoCreditoPagarDetalheTitulo::~TF_IdentificacaoCreditoPagarDetalheTitulo() = default;

// Builds the read-only upper part. The texts are bound to the credit form's data source, so they
// show whichever payment is current there without being filled by hand.
void TF_IdentificacaoCreditoPagarDetalheTitulo::montaTitulo() {
    data::DataSource* ds = credito_->DS_Titulo;
    auto texto = [this, ds](const char* nome, const char* campo, bool direita = false) {
        auto* t = new data::DBText(this);
        t->setObjectName(QLatin1String(nome));
        t->bind(ds, QLatin1String(campo));
        if (direita)
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return t;
    };
    lblTitulo = new QLabel(this);
    lblVencimento = new QLabel(this);
    lblValorTitulo = new QLabel(this);
    lblValorAberto = new QLabel(this);
    lblEmBase = new QLabel(this);
    lblEmDia = new QLabel(this);
    DBTextEspecie = texto("DBTextEspecie", "CODIGO_ESPECIE");
    DBTextNumero = texto("DBTextNumero", "NUMERO_TITULO");
    DBTextVencimento = texto("DBTextVencimento", "DATA_VENCIMENTO");
    DBTextValorTitulo = texto("DBTextValorTitulo", "VALOR", true);
    DBTextValorAberto = texto("DBTextValorAberto", "VALOR_ABERTO", true);
    DBTextDataBase = texto("DBTextDataBase", "DATA_BASE");
    DBTextValorAbertoDia = texto("DBTextValorAbertoDia", "VALOR_ABERTO_DIA", true);
    DBTextDataDia = texto("DBTextDataDia", "DATA_DIA");

    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 6, 8, 0);
    grade->addWidget(lblTitulo, 0, 0);
    grade->addWidget(DBTextEspecie, 0, 1);
    grade->addWidget(DBTextNumero, 0, 2, 1, 2);
    grade->addWidget(lblVencimento, 1, 0);
    grade->addWidget(DBTextVencimento, 1, 1);
    grade->addWidget(lblValorTitulo, 1, 2);
    grade->addWidget(DBTextValorTitulo, 1, 3);
    grade->addWidget(lblValorAberto, 2, 0);
    grade->addWidget(DBTextValorAberto, 2, 1);
    grade->addWidget(lblEmBase, 2, 2);
    grade->addWidget(DBTextDataBase, 2, 3);
    grade->addWidget(DBTextValorAbertoDia, 3, 1);
    grade->addWidget(lblEmDia, 3, 2);
    grade->addWidget(DBTextDataDia, 3, 3);
    // Column 4 holds no widget here and takes the spare width, which keeps the labels next to
    // their values when the form is widened.
    grade->setColumnStretch(4, 1);
    mainLayout()->addLayout(grade);
}

// Builds the editable part: the gross value in row 0, the four pairs of amount and account in rows
// 1 to 4, and the net in row 5. The edits and buttons must be created before pares() is called,
// because it copies their pointers.
void TF_IdentificacaoCreditoPagarDetalheTitulo::montaValores() {
    data::DataSource* ds = credito_->DS_Titulo;
    auto edit = [this, ds](const char* nome, const char* campo, bool numero) {
        auto* e = new data::DBEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QLatin1String(campo));
        if (numero)
            e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(numero ? 120 : 110);
        return e;
    };
    auto busca = [this](const char* nome) {
        auto* b = new TSpeedButton(this, QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    auto texto = [this, ds](const char* nome, const char* campo) {
        auto* t = new data::DBText(this);
        // The object name matters for the account descriptions: the grid loop below finds them by
        // it, so a renamed one would no longer be placed.
        t->setObjectName(QLatin1String(nome));
        t->bind(ds, QLatin1String(campo));
        return t;
    };
    lblBruto = new QLabel(this);
    lblAcrescimo1 = new QLabel(this);
    lblAcrescimo2 = new QLabel(this);
    lblDesconto1 = new QLabel(this);
    lblDesconto2 = new QLabel(this);
    lblLiquido = new QLabel(this);
    DBEdit1 = edit("DBEdit1", "VALOR_BRUTO", true);
    DBEdit7 = edit("DBEdit7", "ACRESCIMO1", true);
    DBEdit8 = edit("DBEdit8", "ACRESCIMO2", true);
    DBEdit9 = edit("DBEdit9", "DESCONTO1", true);
    DBEdit10 = edit("DBEdit10", "DESCONTO2", true);
    DBEdit11 = edit("DBEdit11", "CONTA_CA1", false);
    DBEdit12 = edit("DBEdit12", "CONTA_CA2", false);
    DBEdit13 = edit("DBEdit13", "CONTA_CD1", false);
    DBEdit14 = edit("DBEdit14", "CONTA_CD2", false);
    b_ca1 = busca("b_ca1");
    b_ca2 = busca("b_ca2");
    b_cd1 = busca("b_cd1");
    b_cd2 = busca("b_cd2");
    DBTextContaCA1 = texto("DBTextContaCA1", "DESCRICAO_CONTA_CA1");
    DBTextContaCA2 = texto("DBTextContaCA2", "DESCRICAO_CONTA_CA2");
    DBTextContaCD1 = texto("DBTextContaCD1", "DESCRICAO_CONTA_CD1");
    DBTextContaCD2 = texto("DBTextContaCD2", "DESCRICAO_CONTA_CD2");
    DBTextLiquido = texto("DBTextLiquido", "VALOR_LIQUIDO");
    DBTextLiquido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = DBTextLiquido->font();
    negrito.setBold(true);
    DBTextLiquido->setFont(negrito);

    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 10, 8, 8);
    grade->addWidget(lblBruto, 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    // Same order as pares(): the loop joins label and pair by index alone.
    QLabel* const rotulos[] = {lblAcrescimo1, lblAcrescimo2, lblDesconto1, lblDesconto2};
    const std::vector<Par> lista = pares();
    for (int i = 0; i < 4; ++i) {
        const Par& p = lista[size_t(i)];
        grade->addWidget(rotulos[i], i + 1, 0);
        grade->addWidget(p.valor, i + 1, 1);
        grade->addWidget(p.conta, i + 1, 2);
        grade->addWidget(p.busca, i + 1, 3);
        // The name is built from the index: 0 and 1 give CA1 and CA2, 2 and 3 give CD1 and CD2.
        // For i = 3 the suffix is 3 % 2 + 1 = 2, hence DBTextContaCD2.
        grade->addWidget(findChild<data::DBText*>(QStringLiteral("DBTextConta") +
                                                  QLatin1String(i < 2 ? "CA" : "CD") +
                                                  QString::number(i % 2 + 1)),
                         i + 1, 4);
        p.valor->onExit = [this](QWidget*) { Atualiza_Valor(); };
        // Captures the index and asks pares() again when it fires, because p refers into a local
        // vector that is gone once this method returns.
        p.conta->onExit = [this, i](QWidget*) { ContaExit(pares()[size_t(i)]); };
        onClick(p.busca, this, [this, i] { ContaClick(pares()[size_t(i)]); });
    }
    DBEdit1->onExit = [this](QWidget*) { Atualiza_Valor(); };
    grade->addWidget(lblLiquido, 5, 0);
    grade->addWidget(DBTextLiquido, 5, 1);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(6, 1);
    mainLayout()->addLayout(grade, 1);
    FirstTabField = DBEdit1;
}

// The table that lets one loop serve both additions and both discounts. Its order is a contract:
// the labels in montaValores and the messages in Q_TituloBeforePost are matched to it by position.
// campoGravado names a column read from the company's parameters in FormShow and written on the
// payment before posting.
std::vector<TF_IdentificacaoCreditoPagarDetalheTitulo::Par>
TF_IdentificacaoCreditoPagarDetalheTitulo::pares() const {
    // The method is const, yet its rows carry writable pointers to the default accounts, which
    // FormShow fills through them.
    auto* self = const_cast<TF_IdentificacaoCreditoPagarDetalheTitulo*>(this);
    return {
        {DBEdit7, DBEdit11, b_ca1, "ACRESCIMO1", "CONTA_CA1", "DESCRICAO_CONTA_CA1",
         "CONTA_ACRESCIMO1", "PAG_ACRESCIMO1_PERMITE_VALOR", "PAG_ACRESCIMO1_PERMITE_CONTA",
         &self->v_conta_acrescimo1},
        {DBEdit8, DBEdit12, b_ca2, "ACRESCIMO2", "CONTA_CA2", "DESCRICAO_CONTA_CA2",
         "CONTA_ACRESCIMO2", "PAG_ACRESCIMO2_PERMITE_VALOR", "PAG_ACRESCIMO2_PERMITE_CONTA",
         &self->v_conta_acrescimo2},
        {DBEdit9, DBEdit13, b_cd1, "DESCONTO1", "CONTA_CD1", "DESCRICAO_CONTA_CD1",
         "CONTA_DESCONTO1", "PAG_DESCONTO1_PERMITE_VALOR", "PAG_DESCONTO1_PERMITE_CONTA",
         &self->v_conta_desconto1},
        {DBEdit10, DBEdit14, b_cd2, "DESCONTO2", "CONTA_CD2", "DESCRICAO_CONTA_CD2",
         "CONTA_DESCONTO2", "PAG_DESCONTO2_PERMITE_VALOR", "PAG_DESCONTO2_PERMITE_CONTA",
         &self->v_conta_desconto2},
    };
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Pagamento"));
    lblTitulo->setText(tr("Título"));
    lblVencimento->setText(tr("Vencimento"));
    lblValorTitulo->setText(tr("Valor"));
    lblValorAberto->setText(tr("Valor em Aberto"));
    lblEmBase->setText(tr("em"));
    lblEmDia->setText(tr("em"));
    lblBruto->setText(tr("Bruto"));
    lblAcrescimo1->setText(tr("Acréscimo 1"));
    lblAcrescimo2->setText(tr("Acréscimo 2"));
    lblDesconto1->setText(tr("Desconto 1"));
    lblDesconto2->setText(tr("Desconto 2"));
    lblLiquido->setText(tr("Líquido"));
}

// Covers the gross value and the four amounts, not the accounts. FormShow later sets the gross
// value again from Tag, while the other four keep what is set here, though the parameters may
// still disable them.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ValoresEditaveis(bool editaveis) {
    for (data::DBEdit* e : {DBEdit1, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        valorEditavel(e, editaveis);
}

// Changes field, editor and colour together so that they cannot disagree. A field the query does
// not have is skipped, and the editor is still set.
void TF_IdentificacaoCreditoPagarDetalheTitulo::valorEditavel(data::DBEdit* e, bool editavel) {
    // The field says whether its editors take typing (they follow it when they refresh).
    if (Field* f = credito_->Q_Titulo->findField(e->link()->fieldName()))
        f->setReadOnly(!editavel);
    e->setReadOnly(!editavel);
    pinta(e, editavel);
}

// Sets what may be typed each time the form is shown, since the company's parameters and Tag can
// differ from one opening to the next.
void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow() {
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    // Only a new payment in detail mode has its gross value typed.
    valorEditavel(DBEdit1, Tag == 0);
    // Aborts with a message when the company has no parameters, so nothing below runs without
    // them.
    Query* p = credito_->parametros();
    for (const Par& par : pares()) {
        *par.padrao = p->fieldByName(QLatin1String(par.campoGravado))->asString();
        // A parameter permits typing when it equals 1; other numbers leave the control disabled.
        const bool valor = p->fieldByName(QLatin1String(par.permiteValor))->asInteger() == 1;
        const bool conta = p->fieldByName(QLatin1String(par.permiteConta))->asInteger() == 1;
        par.valor->setEnabled(valor);
        // An amount can be permitted by the parameters and still be read only through
        // ValoresEditaveis, so the editable colour needs both conditions.
        pinta(par.valor, valor && !par.valor->isReadOnly());
        par.conta->setEnabled(conta);
        par.busca->setEnabled(conta);
        pinta(par.conta, conta);
    }
    TF_DetailGrid2::FormShow();
}

// Leaves a row already in edit or insert as it is, so a new payment is not disturbed.
void TF_IdentificacaoCreditoPagarDetalheTitulo::editaSeNecessario() {
    if (MainTable && !editando(MainTable))
        MainTable->edit();
}

// Brings the net and the accounts into line with the amounts. It runs when an amount is left and
// again on exit, and does nothing outside edit, so moving through the fields does not alter a row
// being viewed.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor() {
    if (!editando(MainTable))
        return;
    auto campo = [this](const char* nome) { return MainTable->fieldByName(QLatin1String(nome)); };
    const double liquido =
        ValorLiquido(campo("VALOR_BRUTO")->asFloat(), campo("ACRESCIMO1")->asFloat(),
                     campo("ACRESCIMO2")->asFloat(), campo("DESCONTO1")->asFloat(),
                     campo("DESCONTO2")->asFloat());
    // Writes when the value really differs, to avoid needless changes to the row. Null is tested
    // apart because a null that reads as 0 would pass for a net of 0.
    if (campo("VALOR_LIQUIDO")->isNull() || campo("VALOR_LIQUIDO")->asFloat() != liquido)
        campo("VALOR_LIQUIDO")->setAsFloat(liquido);
    for (const Par& par : pares()) {
        Field* conta = campo(par.campoConta);
        if (campo(par.campoValor)->asFloat() != 0) {
            // The default goes in where the account is blank; an account the user typed stays.
            if (conta->asString().trimmed().isEmpty() && !par.padrao->isEmpty()) {
                conta->setAsString(*par.padrao);
                // Setting the field from code does not leave the editor, so the description has to
                // be fetched explicitly.
                ContaExit(par);
            }
        } else if (!conta->isNull() || !campo(par.campoDescricao)->isNull()) {
            // An account is not kept without an amount. If discount 1 goes from 10 to 0, CONTA_CD1
            // and its description are cleared; typing 10 again brings back the default, not the
            // account typed earlier.
            conta->clear();
            campo(par.campoDescricao)->clear();
        }
    }
}

// Looks up an account number in the credit's company or the company it is a branch of. For company
// 7 registered as a branch of 3, accounts of both qualify; if both have the number, the first row,
// that of 7, is used. Returns false and leaves achada untouched when there is none.
bool TF_IdentificacaoCreditoPagarDetalheTitulo::buscaConta(const QString& conta,
                                                           Conta& achada) const {
    TempQuery q({
        QStringLiteral("SELECT /*PRG # 7156*/ C.CODIGO_CONTA_CONTABIL,"),
        QStringLiteral("       KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS("
                       "C.CODIGO_CONTA_CONTABIL) FILHOS, C.DESCRICAO"),
        QStringLiteral("  FROM KORVA_FIS.CONTA_CONTABIL C"),
        QStringLiteral(" WHERE C.CONTA = :CONTA AND ") + kEmpresaDaConta,
        // The company's own account before its head company's.
        QStringLiteral(" ORDER BY CASE WHEN C.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END"),
    });
    q->paramByName(QStringLiteral("CONTA")).setAsString(conta.trimmed());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(credito_->empresaCredito());
    q->open();
    if (q->isEmpty())
        return false;
    achada.codigo = q->field(0)->value();
    achada.filhos = q->field(1)->asInteger() != 0;
    achada.descricao = q->field(2)->asString();
    return true;
}

// Refreshes the description beside an account. An unknown number just blanks it without a message,
// so the user can go on typing; the refusal comes when the row is posted.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ContaExit(const Par& par) {
    if (!editando(MainTable))
        return;
    Field* descricao = MainTable->fieldByName(QLatin1String(par.campoDescricao));
    const QString numero = MainTable->fieldByName(QLatin1String(par.campoConta))->asString();
    Conta conta;
    if (!numero.trimmed().isEmpty() && buscaConta(numero, conta))
        descricao->setAsString(conta.descricao);
    else
        descricao->clear();
}

// Picks an account in the shared search dialog. The query lists accounts that are no other
// account's parent, so that a choice made here meets the last-level rule applied on posting.
void TF_IdentificacaoCreditoPagarDetalheTitulo::ContaClick(const Par& par) {
    framework::TF_PesquisaGlobal* f = framework::F_PesquisaGlobal;
    if (!f)
        throw Erro(QStringLiteral("F_PesquisaGlobal não foi criado"));
    f->Query->close();
    f->Query->setSql({
        QStringLiteral("SELECT /*PRG # 7156*/ C.DESCRICAO \"%1\", C.CONTA \"%2\"")
            .arg(tr("Descrição"), tr("Conta Contábil")),
        QStringLiteral("  FROM KORVA_FIS.CONTA_CONTABIL C"),
        QStringLiteral(" WHERE ") + kEmpresaDaConta,
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL S WHERE "
                       "S.CODIGO_CONTA_CONTABIL_PAI = C.CODIGO_CONTA_CONTABIL)"),
        QStringLiteral("   AND UPPER(C.DESCRICAO) LIKE :WordSearch"),
        QStringLiteral(" ORDER BY C.DESCRICAO"),
    });
    f->Query->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(credito_->empresaCredito());
    // The second column, CONTA, is what the account field holds; the description is there for
    // searching.
    f->ResultField = 2;
    f->WordSearch = true;
    const QVariant conta = f->Open();
    // Returns before the row is put into edit, so a search that yields nothing leaves the payment
    // unchanged.
    if (data::isNull(conta))
        return;
    // Must come before the calls below, as ContaExit returns at once when the row is not being
    // edited.
    editaSeNecessario();
    MainTable->fieldByName(QLatin1String(par.campoConta))->setValue(conta);
    ContaExit(par);
}

// F3 in an account field acts as its search button. When the parameters disable that button the
// key falls through to the base form.
bool TF_IdentificacaoCreditoPagarDetalheTitulo::FormKeyDown(QKeyEvent* e) {
    if (e->key() == Qt::Key_F3) {
        for (const Par& par : pares())
            if (focusWidget() == par.conta && par.busca->isEnabled()) {
                par.busca->click();
                return true;
            }
    }
    return TF_DetailGrid2::FormKeyDown(e);
}

// Recalculates first, so that the base exit deals with a row whose net and accounts already match
// its amounts.
void TF_IdentificacaoCreditoPagarDetalheTitulo::B_SairClick() {
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick();
}

// Notes whether the payment is new before the base saves it, because saving can change both the
// state and the update status. The second test covers a row already posted but still marked as
// inserted. The commit handler reads the flag to decide on the link.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Grava() {
    inserindo_ = MainTable->state() == DataSetState::Insert ||
                 MainTable->updateStatus() == data::UpdateStatus::Inserted;
    TF_DetailGrid2::Grava();
}

// Last check before a payment is written. It turns each typed account number into the code that is
// stored, refuses unusable accounts by aborting the post, and derives the totals.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Q_TituloBeforePost() {
    Query* q = credito_->Q_Titulo;
    const QString mensagens[] = {
        tr("A conta acréscimo 1 não é do último nível !"),
        tr("A conta acréscimo 2 não é do último nível !"),
        tr("A conta desconto 1 não é do último nível !"),
        tr("A conta desconto 2 não é do último nível !"),
    };
    const QString inexistentes[] = {
        tr("A conta acréscimo 1 não está cadastrada nesta empresa !"),
        tr("A conta acréscimo 2 não está cadastrada nesta empresa !"),
        tr("A conta desconto 1 não está cadastrada nesta empresa !"),
        tr("A conta desconto 2 não está cadastrada nesta empresa !"),
    };
    // Both message lists above are indexed by the position of the pair in this list.
    const std::vector<Par> lista = pares();
    for (size_t i = 0; i < lista.size(); ++i) {
        const QString numero =
            q->fieldByName(QLatin1String(lista[i].campoConta))->asString().trimmed();
        Field* gravada = q->fieldByName(QLatin1String(lista[i].campoGravado));
        // Blank and "0" both mean no account, so the stored code is cleared in case an earlier one
        // is still there.
        if (numero.isEmpty() || numero == QLatin1String("0")) {
            gravada->clear();
            continue;
        }
        Conta conta;
        // An account typed that the company does not have is refused, not dropped.
        if (!buscaConta(numero, conta)) {
            ui::error(inexistentes[i], this);
            // The abort ends the post here; codes already set for earlier pairs are worked out
            // again on the next attempt.
            data::raiseAbort();
        }
        // An account with children is a grouping level and cannot receive a payment's amount.
        if (conta.filhos) {
            ui::error(mensagens[i], this);
            data::raiseAbort();
        }
        gravada->setValue(conta.codigo);
    }
    auto valor = [q](const char* nome) { return q->fieldByName(QLatin1String(nome))->asFloat(); };
    // The totals and the net are derived here from the five amounts, because a post need not have
    // passed through Atualiza_Valor.
    q->fieldByName(QStringLiteral("ACRESCIMOS"))
        ->setAsFloat(Centavos(valor("ACRESCIMO1") + valor("ACRESCIMO2")));
    q->fieldByName(QStringLiteral("DESCONTOS"))
        ->setAsFloat(Centavos(valor("DESCONTO1") + valor("DESCONTO2")));
    q->fieldByName(QStringLiteral("VALOR_LIQUIDO"))
        ->setAsFloat(ValorLiquido(valor("VALOR_BRUTO"), valor("ACRESCIMO1"), valor("ACRESCIMO2"),
                                  valor("DESCONTO1"), valor("DESCONTO2")));
    // Locking comes last, so a refused account never reaches it and this handler shows none of its
    // messages while holding the lock it takes here.
    credito_->TravaCredito();
}

} // namespace compras::finance
