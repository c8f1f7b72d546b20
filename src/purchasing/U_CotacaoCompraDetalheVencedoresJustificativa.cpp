/*
 * Asks for the written reasons behind a change of winners, in one or two memo boxes. The vencedor
 * and quantidade flags, set before the dialog is shown, decide in FormShow which boxes appear and
 * in B_OKClick which texts are required.
 */
#include "U_CotacaoCompraDetalheVencedoresJustificativa.h"

#include "U_CotacaoCompraDetalheJustificativa.h"
#include "module/uiservice.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace compras::purchasing {

TF_CotacaoCompraDetalheVencedoresJustificativa::TF_CotacaoCompraDetalheVencedoresJustificativa(
    QWidget* parent)
    : TFilter(parent, QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa")) {
    // Builds one box with its memo; the memo comes back through the reference m, the box as the
    // result.
    auto caixa = [this](const char* nome, const char* memo, QPlainTextEdit*& m) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QString::fromLatin1(nome));
        auto* l = new QVBoxLayout(g);
        m = new QPlainTextEdit(g);
        m->setObjectName(QString::fromLatin1(memo));
        limitaTexto(m, 200);
        l->addWidget(m);
        mainLayout()->addWidget(g, 1);
        return g;
    };
    GroupBox1 = caixa("GroupBox1", "Memo1", Memo1);
    GroupBox2 = caixa("GroupBox2", "Memo2", Memo2);
    resize(520, 150);
    retranslateUi();
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Justificativa"));
    GroupBox1->setTitle(
        tr("Digite a justificativa por adicionar/remover vencedores na proposta de compra"));
    GroupBox2->setTitle(
        tr("Digite a justificativa por informar quantidade maior que a solicitada"));
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::FormShow() {
    TFilter::FormShow();
    // The flags are read on showing, not in the constructor, so the caller can set them in
    // between.
    GroupBox1->setVisible(vencedor);
    GroupBox2->setVisible(quantidade);
    // A quantity above the request must be justified: no way out but OK.
    B_Cancela->setVisible(!quantidade);
    resize(width(), quantidade ? 228 : 150);
    (vencedor ? Memo1 : Memo2)->setFocus();
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::B_OKClick() {
    // Ends B_OKClick by raising an abort when a required memo holds only blanks, so mrOk is not
    // set; with both texts missing, only the first is reported.
    auto exige = [this](bool ativo, QPlainTextEdit* memo, const QString& mensagem) {
        if (!ativo || !memo->toPlainText().trimmed().isEmpty())
            return;
        ui::error(mensagem, this);
        memo->setFocus();
        data::raiseAbort();
    };
    exige(vencedor, Memo1,
          tr("É necessário informar a justificativa por adicionar/remover vencedores no Processo "
             "de Compra!"));
    exige(quantidade, Memo2,
          tr("É necessário informar a justificativa por informar quantidade maior que a "
             "solicitada!"));
    setModalResult(framework::mrOk);
}

} // namespace compras::purchasing
