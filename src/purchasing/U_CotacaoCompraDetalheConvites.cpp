// Invitations and proposals: how each supplier's proposal goes out (printed, by e-mail or on the
// web) and what its send button then says.

#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"

#include <QComboBox>

namespace compras::purchasing {

QString TF_CotacaoCompraDetalhe::FormatosEnvioProposta() {
    if (!Q_Parametros->active())
        abreParametros();
    QStringList itens{tr("Impresso"), tr("E-Mail")};
    if (!Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))->asInteger() != 0)
        itens << tr("Web");
    return itens.join(QLatin1Char('\n'));
}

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
    if (indice < 0 || indice >= p->ComboProposta->count())
        return;
    p->ComboProposta->setCurrentIndex(indice);
    ComboPropostaClick(p);
}

void TF_CotacaoCompraDetalhe::ComboPropostaClick(PainelFornecedor* p) {
    struct Modo {
        const char* legenda;
        const char* dica;
        bool cadastro;
        bool formato;
    };
    static const Modo modos[] = {
        {QT_TR_NOOP("Imprimir Proposta"), QT_TR_NOOP("Imprimir a Proposta Compra"), true, false},
        {QT_TR_NOOP("Enviar Proposta"), QT_TR_NOOP("Enviar por E-mail a Proposta Compra"), true,
         true},
        {QT_TR_NOOP("Enviar Convite"), QT_TR_NOOP("Enviar Convite por E-mail da Proposta Compra"),
         false, false},
    };
    const int i = p->ComboProposta->currentIndex();
    if (i < 0 || i > 2)
        return;
    p->btnEnviarProposta->setText(tr(modos[i].legenda));
    p->btnEnviarProposta->setToolTip(tr(modos[i].dica));
    p->btnCadastroPrazoPagamento->setVisible(modos[i].cadastro);
    p->cmbFormatoAnexo->setVisible(modos[i].formato);
}

} // namespace compras::purchasing
