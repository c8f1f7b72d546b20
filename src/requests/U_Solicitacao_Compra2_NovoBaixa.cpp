// Closing requests by hand and reopening them, by the numbers collected in the closing box, and
// the requests that cannot be deleted.

#include "SolicitacaoRegras.h"
#include "U_Solicitacao_Compra2_Novo.h"
#include "data/database.h"
#include "data/tempquery.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QLineEdit>

namespace compras::requests {

using data::Query;
using data::TempQuery;

// The current row only decides whether the chosen direction is allowed; the requests actually
// changed are the numbers typed in Edit_Solicitacao. With a closed or empty list there is no row
// to compare, so atualBaixada is false and only "Baixar" gets past the check.
void TF_Solicitacao_Compra2_Novo::b_baixarClick() {
    if (!baixaLigada())
        return;
    const bool atualBaixada =
        Q_Solicitacao_Compra->active() && !Q_Solicitacao_Compra->isEmpty() &&
        !Q_Solicitacao_Compra->fieldByName(QStringLiteral("DATA_BAIXA"))->isNull();
    // Index 0 is "Baixar"; every other index means reopening, also the -1 a combo box reports when
    // nothing is selected. The order of the items in Combo_Tipo is therefore part of the logic.
    const bool baixar = Combo_Tipo->currentIndex() == 0;
    // The type follows the current row: closing from a closed one, reopening from an open one,
    // is a mistaken choice.
    if (baixar == atualBaixada) {
        ui::warning(tr("Tipo selecionado incorreto!! Selecione outro."), this);
        return;
    }
    baixaSolicitacoes(baixar);
}

// Closes or reopens the typed numbers with one UPDATE whose RETURNING tells which rows really
// changed; the final message is built from the difference between the two lists. The checks and
// the question come first, so each early return leaves both the database and the typed text as
// they were.
void TF_Solicitacao_Compra2_Novo::baixaSolicitacoes(bool baixar) {
    const NumerosSolicitacao lidos = LeNumerosSolicitacao(Edit_Solicitacao->text());
    // One unreadable entry refuses the whole list, so a typing error never leads to part of the
    // numbers being processed. The text stays in the box for correction.
    if (!lidos.invalidos.isEmpty()) {
        ui::error(tr("Solicitação(ões) inválida(s): %1. Informe apenas números de solicitação "
                     "separados por vírgula.")
                      .arg(lidos.invalidos.join(QStringLiteral(", "))),
                  this);
        Edit_Solicitacao->setFocus();
        return;
    }
    if (lidos.numeros.isEmpty()) {
        ui::warning(tr("Selecione a(s) solicitação(ões) primeiro!"), this);
        return;
    }
    const QString pergunta = baixar ? tr("Deseja baixar o(s) registro(s) selecionado(s) ?")
                                    : tr("Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?");
    if (!ui::confirm(pergunta, this)) {
        ui::information(baixar ? tr("Registro(s) não baixado(s)!") : tr("Baixa(s) cancelada(s)!"),
                        this);
        return;
    }
    // Only requests of the companies the user sees (the database's rules) and only those in the
    // other state: closing again keeps who closed a request and when.
    TempQuery u({
        QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.SOLICITACAO_COMPRA"),
        baixar
            ? QStringLiteral("   SET DATA_BAIXA = LOCALTIMESTAMP(0), USUARIO_BAIXA = UPPER(USER)")
            : QStringLiteral("   SET DATA_BAIXA = NULL, USUARIO_BAIXA = NULL"),
        QStringLiteral(" WHERE NUMERO_SOLICITACAO = ANY (CAST(:numeros AS NUMERIC[]))"),
        baixar ? QStringLiteral("   AND DATA_BAIXA IS NULL")
               : QStringLiteral("   AND DATA_BAIXA IS NOT NULL"),
        QStringLiteral(" RETURNING NUMERO_SOLICITACAO"),
    });
    // The numbers travel as a single text parameter that the statement casts to NUMERIC[], so the
    // SQL stays the same however many were typed. ListaParaArray must keep producing text that
    // this cast accepts.
    u->paramByName(QStringLiteral("numeros")).setAsString(ListaParaArray(lidos.numeros));
    QList<qlonglong> alterados;
    {
        // The UPDATE is run with open() because RETURNING makes it deliver rows like a SELECT.
        // They are read to the end and the query is closed before the commit.
        data::TransactionScope transacao(*Q_Solicitacao_Compra->database());
        u->open();
        for (u->first(); !u->eof(); u->next())
            alterados << u->field(0)->asInteger();
        u->close();
        transacao.commit();
    }
    Edit_Solicitacao->clear();
    QString mensagem = baixar ? tr("Registro(s) baixado(s)!!") : tr("Registro(s) cancelado(s)!!");
    QStringList restantes;
    // Whatever the UPDATE did not return was left untouched. With 10, 11 and 12 typed for closing
    // and 11 already closed, alterados holds 10 and 12, and the message names 11.
    for (qlonglong n : lidos.numeros)
        if (!alterados.contains(n))
            restantes << QString::number(n);
    if (!restantes.isEmpty())
        mensagem += QLatin1Char('\n') +
                    (baixar ? tr("Não baixada(s) (inexistentes, de empresas sem permissão ou já "
                                 "baixadas): %1")
                            : tr("Não reabertas (inexistentes, de empresas sem permissão ou não "
                                 "baixadas): %1"))
                        .arg(restantes.join(QStringLiteral(", ")));
    ui::information(mensagem, this);
}

// Returns normally when the request may be deleted and raises otherwise, so it has to run before
// the deletion. The LEFT JOIN keeps requests that have no order item yet; for those the order
// columns come back null and the process test still applies.
void TF_Solicitacao_Compra2_Novo::verificaExclusao() {
    // Read afresh: the process may have taken the request since the list was read.
    TempQuery s({
        QStringLiteral("SELECT /*PRG# 2073*/ S.ANO_PROCESSO, S.NUMERO_PROCESSO, "
                       "I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral(
            "  LEFT JOIN KORVA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = S.ID_ITEM_COMPRA"),
        QStringLiteral(" WHERE S.ANO_SOLICITACAO = :ano_solicitacao"),
        QStringLiteral("   AND S.NUMERO_SOLICITACAO = :numero_solicitacao"),
    });
    const QString ano =
        Q_Solicitacao_Compra->fieldByName(QStringLiteral("ANO_SOLICITACAO"))->asString();
    const QString numero =
        Q_Solicitacao_Compra->fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))->asString();
    s->paramByName(QStringLiteral("ano_solicitacao"))
        .setValue(Q_Solicitacao_Compra->fieldByName(QStringLiteral("ANO_SOLICITACAO"))->value());
    s->paramByName(QStringLiteral("numero_solicitacao"))
        .setValue(Q_Solicitacao_Compra->fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))->value());
    s->open();
    if (s->isEmpty())
        return;
    auto v = [&](const char* nome) { return s->fieldByName(QLatin1String(nome))->asString(); };
    QString mensagem;
    // The order is tested before the process, so a request that has both is reported with its
    // purchase order, the later stage of the two.
    if (!s->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))->isNull())
        mensagem = tr("A solicitação de compra %1/%2 já foi comprada pela ordem de compra %3/%4 e "
                      "não pode ser excluída.")
                       .arg(ano, numero, v("ANO_ORDEM_COMPRA"), v("NUMERO_ORDEM_COMPRA"));
    else if (!s->fieldByName(QStringLiteral("NUMERO_PROCESSO"))->isNull())
        mensagem = tr("A solicitação de compra %1/%2 pertence ao processo de compra %3/%4 e não "
                      "pode ser excluída.")
                       .arg(ano, numero, v("ANO_PROCESSO"), v("NUMERO_PROCESSO"));
    if (mensagem.isEmpty())
        return;
    ui::error(mensagem, this);
    // The user has already read the reason, so the abort only has to stop the caller from going on
    // to delete.
    data::raiseAbort();
}

} // namespace compras::requests
