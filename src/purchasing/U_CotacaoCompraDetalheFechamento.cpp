// Closing the quotation: "&Fechar Compra" has the database generate the purchase orders and shows
// the closing window; "&Reabrir Compra" shows it again for a process that has orders. Another
// user may have closed or reopened the process since this workspace read it: the orders and the
// winners are read again before anything is done.

#include "PainelFornecedor.h"
#include "U_CotacaoCompra.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraFechamento.h"
#include "data/database.h"
#include "data/tempquery.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QCheckBox>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;

void TF_CotacaoCompraDetalhe::b_FecharCotacaoClick() {
    salvaProcesso();
    const QStringList ordens = ordensCompra();
    const bool vencedor = existeVencedor();
    // The caption tells what this workspace last knew of the process.
    const bool fechar = !comOrdens_;
    const QString saia = tr(" Por favor, saia e entre novamente neste Processo de Compra para "
                            "Atualizar sua tela! ");
    if (fechar && ordens.isEmpty() && !vencedor) {
        ui::error(tr("Não é possível Fechar a Compra sem antes Apurar o Vencedor!") + saia, this);
        data::raiseAbort();
    }
    if (!fechar && ordens.isEmpty()) {
        ui::error(tr("Esta Compra já foi reaberta por outro usuário!") + saia, this);
        data::raiseAbort();
    }
    if (fechar && !ordens.isEmpty()) {
        ui::error(tr("Esta Compra já foi fechada por outro usuário!") + saia, this);
        data::raiseAbort();
    }
    if (!ui::confirm(ordens.isEmpty() ? tr("Deseja fechar a compra?")
                                      : tr("Deseja reabrir a compra?"),
                     this))
        return;

    TempQuery abertos({
        QStringLiteral("SELECT /*PRG# 2073*/ STRING_AGG(UPPER(F.RAZAO_SOCIAL), '; ' ORDER BY "
                       "CF.ORDEM)"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "CF.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE CF.ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("   AND CF.ENCERRADA = 0"),
    });
    abertos->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    abertos->open();
    const QString nomes = abertos->field(0)->asString();
    if (!nomes.isEmpty()) {
        ui::warning(tr("Os participantes (") + nomes + tr(") ainda não encerraram a cotação !"),
                    this);
        data::raiseAbort();
    }
    if (fechar && (!Q_Material->active() || Q_Material->isEmpty())) {
        ui::warning(tr("! Atenção! Não é possível fechar a compra sem os itens informados! "),
                    this);
        data::raiseAbort();
    }

    if (ordens.isEmpty()) {
        delete FLoading;
        FLoading = new TF_Loading();
        FLoading->ExecutaLoading(this, tr("Gerando as ordens de compra. Por favor aguarde..."), 170,
                                 QColor(Qt::black));
        struct Fim {
            TF_CotacaoCompraDetalhe* f;
            ~Fim() {
                delete f->FLoading;
                f->FLoading = nullptr;
            }
        } fim{this};
        data::TransactionScope transacao(*Q_Material->database());
        TempQuery gera({QStringLiteral("SELECT /*PRG# 2073*/ "
                                       "KORVA_MAT.PKG_COTACAO_COMPRA__GERAR_ORDEM_COMPRA("
                                       ":ano_processo, :numero_processo)")});
        gera->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        gera->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        gera->open();
        transacao.commit();
    }
    // The item list is not read again: the generation changes no quotation line (it writes
    // orders, their items and instalments, and links the requests), and reading every supplier's
    // columns of every material again took most of the click's time on large processes.

    const QStringList geradas = ordensCompra();
    aplicaFechamento();
    // The list follows once the window closes; sending or undoing in the window has it follow
    // at once.
    bool seguiu = false;
    if (!geradas.isEmpty()) {
        F_CotacaoCompraDetalheFechamento->preencheOrdens(geradas);
        seguiu = F_CotacaoCompraDetalheFechamento->exec() == framework::mrOk;
    }
    if (!seguiu)
        atualizaProcessoNaLista();
}

void TF_CotacaoCompraDetalhe::fechamentoAlterado() {
    aplicaFechamento();
    atualizaProcessoNaLista();
}

void TF_CotacaoCompraDetalhe::aplicaFechamento() {
    aplicaRegrasDaAbertura();
    if (!comOrdens_) {
        // Winners stay after the orders are gone: the suppliers' quotations are not reopened.
        for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
            painelFornecedor(i)->btnEncerrarCotacao->setEnabled(false);
    }
    DBCkB_Redespacho->setEnabled(!comOrdens_);
}

void TF_CotacaoCompraDetalhe::salvaProcesso() {
    if (!MainTable || !editando(MainTable))
        return;
    MainTable->updateRecord();
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    Grava();
    Altera();
}

QStringList TF_CotacaoCompraDetalhe::ordensCompra() {
    QStringList ordens;
    if (!existeOrdemCompra())
        return ordens;
    for (Q_ExisteOrdemCompra->first(); !Q_ExisteOrdemCompra->eof(); Q_ExisteOrdemCompra->next())
        ordens << Q_ExisteOrdemCompra->fieldByName(QStringLiteral("ORDEM_COMPRA"))->asString();
    return ordens;
}

void TF_CotacaoCompraDetalhe::atualizaProcessoNaLista() {
    if (!F_CotacaoCompra || !MainTable || MainTable != F_CotacaoCompra->Q_Maintable)
        return;
    const QVariantList chave{processo(QStringLiteral("ANO_PROCESSO")),
                             processo(QStringLiteral("NUMERO_PROCESSO"))};
    const bool editava = editando(MainTable);
    if (editava) {
        salvaProcesso();
        MainTable->cancel();
    }
    TempQuery situacao({QStringLiteral("SELECT /*PRG# 2073*/ "
                                       "KORVA_MAT.CODIGO_SITUACAO_COMPRA(:ano_processo, "
                                       ":numero_processo)")});
    situacao->paramByName(QStringLiteral("ano_processo")).setValue(chave[0]);
    situacao->paramByName(QStringLiteral("numero_processo")).setValue(chave[1]);
    situacao->open();
    // The box of the process's new status is ticked, so that the list keeps showing it.
    const int codigo = int(situacao->field(0)->asInteger());
    QCheckBox* caixa = codigo == 1   ? F_CotacaoCompra->ckbPendente
                       : codigo == 2 ? F_CotacaoCompra->ckbLiberadoAprovacao
                       : codigo == 3 ? F_CotacaoCompra->ckbAprovado
                                     : nullptr;
    if (caixa)
        caixa->setChecked(true);
    F_CotacaoCompra->B_LocalizaClick();
    if (!MainTable->locate(QStringLiteral("ANO_PROCESSO;NUMERO_PROCESSO"), chave))
        throw data::DatasetError(QStringLiteral("Processo de compra não encontrado na lista"));
    if (editava)
        Altera();
}

} // namespace compras::purchasing
