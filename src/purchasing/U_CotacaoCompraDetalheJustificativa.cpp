/*
 * Asks for the written reason behind one of two decisions, a changed winner or a quantity that
 * differs from the requested one; the vencedor flag picks the texts. On OK the user first confirms
 * the decision, unless only the justification is being altered, then the text is checked and
 * handed to the Grava callback. The dialog is accepted only after that.
 */
#include "U_CotacaoCompraDetalheJustificativa.h"

#include "module/uiservice.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace compras::purchasing {

// Cuts whatever exceeds maximo from the end: with a limit of 500, pasting 510 characters keeps the
// first 500. Setting the text fires textChanged again, but that nested call finds the length
// within the limit and returns, so it does not loop. The cursor is moved to the end because
// setPlainText resets it to the start.
void limitaTexto(QPlainTextEdit* memo, int maximo) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        const QString texto = memo->toPlainText();
        if (texto.size() <= maximo)
            return;
        memo->setPlainText(texto.left(maximo));
        QTextCursor c = memo->textCursor();
        c.movePosition(QTextCursor::End);
        memo->setTextCursor(c);
    });
}

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(QWidget* parent)
    : TFilter(parent, QStringLiteral("F_CotacaoCompraDetalheJustificativa")) {
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    limitaTexto(Memo1, 500);
    mainLayout()->addWidget(Label1);
    mainLayout()->addWidget(Memo1, 1);
    resize(460, 220);
    retranslateUi();
}

void TF_CotacaoCompraDetalheJustificativa::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Justificativa"));
    Label1->setText(vencedor ? tr("Digite a justificativa para mudar o vencedor da proposta de "
                                  "compra")
                             : tr("Digite a justificativa para informar quantidade diferente da "
                                  "solicitada"));
}

void TF_CotacaoCompraDetalheJustificativa::FormShow() {
    TFilter::FormShow();
    // The label depends on vencedor, which may have been set after the constructor wrote the
    // texts, so they are written again on showing.
    retranslateUi();
    Memo1->setFocus();
}

// Returns the message to show, or an empty string when the text is accepted. Outer spaces do not
// count: 14 characters padded with blanks are refused, 15 pass.
QString TF_CotacaoCompraDetalheJustificativa::RecusaJustificativa(const QString& texto,
                                                                  bool vencedor) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return tr("É necessário informar a justificativa!");
    if (t.size() < 15)
        return vencedor ? tr("A justificativa deve ter no minimo 15 caracteres")
                        : tr("A justificativa deve ter no mínimo 15 caracteres");
    return QString();
}

void TF_CotacaoCompraDetalheJustificativa::B_OKClick() {
    const QString texto = Memo1->toPlainText().trimmed();
    if (!alteracaoJustificativa) {
        const QString pergunta =
            vencedor
                ? tr("Deseja mudar o vencedor do material ") + nomeMaterial + QStringLiteral(" ?")
                : tr("Deseja realmente informar uma quantidade diferente da solicitada do "
                     "material ") +
                      nomeMaterial + QStringLiteral(" ?");
        if (!ui::confirm(pergunta, this)) {
            // No closes the dialog without storing anything.
            setModalResult(framework::mrCancel);
            return;
        }
    }
    const QString recusa = RecusaJustificativa(texto, vencedor);
    if (!recusa.isEmpty()) {
        ui::error(recusa, this);
        Memo1->setFocus();
        // The abort leaves the handler before Grava and before the result is set, so the user can
        // correct the text.
        data::raiseAbort();
    }
    // The callback is optional and receives the trimmed text.
    if (Grava)
        Grava(texto);
    setModalResult(framework::mrOk);
}

} // namespace compras::purchasing
