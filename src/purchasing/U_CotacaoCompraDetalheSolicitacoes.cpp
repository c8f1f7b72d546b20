// The requests of the process: gathering them with the requests dialog and taking those behind an
// item out again.

#include "AguardeDetalhe.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraDetalheSolicitacao.h"
#include "data/database.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_Loading.h"
#include "module/uiservice.h"

#include <memory>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;

// Pending edits of the process are stored before the dialog opens, and the row goes straight back
// into edit mode, so the screen stays editable behind the dialog. When the row is not being edited
// there is nothing to store and the dialog opens at once.
void TF_CotacaoCompraDetalhe::b_AdicionaSolicitacaoClick() {
    if (editando(MainTable)) {
        Grava();
        MainTable->edit();
    }
    auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheSolicitacao>(
        framework::CriaForm<TF_CotacaoCompraDetalheSolicitacao>(this, this));
    dialogo->exec();
    // The dialog is destroyed here rather than at the end of the method, so that it is gone before
    // FLoading is deleted and the process reloaded.
    dialogo.reset();
    delete FLoading;
    // The pointer is shared beyond this method, so it is cleared after the delete; left as it was,
    // it would point at freed memory. Deleting a null FLoading does nothing.
    FLoading = nullptr;
    RecarregarProcesso();
}

void TF_CotacaoCompraDetalhe::AtualizaAposSolicitacoes() {
    // The order counts: the material and supplier queries are opened again first, because the
    // freight option of each panel, the button state and the grids are then worked out over the
    // fresh rows. b_ExcluiSolicitacaoClick calls this once its transaction is over.
    MontarAbrirQueryMaterial();
    // The stored supplier totals followed their lines on the server; the columns read them.
    OpenQueryFornecedor();
    for (int i = 1; i <= nFornecedores_; ++i)
        if (PainelFornecedor* p = painelFornecedor(i))
            rdgFretePorContaClick(p);
    HabilitaDesabilitaBotaoVencedor();
    AtualizaGridsFornecedores();
}

void TF_CotacaoCompraDetalhe::RecarregarProcesso() {
    atualizaProcessoNaLista();
    // Leaves the process in edit mode whichever way it came in. A row already being edited is left
    // alone, so its pending changes stay.
    if (MainTable && !editando(MainTable))
        MainTable->edit();
}

namespace {

// Which requests of the process leave: a batch (`lote` set) or one request, or every request of
// the material.
struct SolicitacoesQueSaem {
    // The three choices are tried in this order by desanexa: `lote` first, then `ano` with
    // `numero`, and `material` only when both others are null. A request that belongs to a batch
    // may therefore have all of them set, and the batch decides.
    QVariant lote;
    QVariant ano, numero;
    QVariant material;
};

// The requests leave the process; the lines of each material they were for follow the requests
// still in (the remaining quantity) or go with the last one. One transaction.
void desanexa(data::Database* db, const QVariant& cotacao, const QVariant& anoProcesso,
              const QVariant& numeroProcesso, const SolicitacoesQueSaem& s);

} // namespace

void TF_CotacaoCompraDetalhe::b_ExcluiSolicitacaoClick() {
    if (!Q_Material->active() || Q_Material->isEmpty())
        return;
    // The three keys are copied into locals because the process is saved and the queries are
    // opened again further down, while the same values must serve the checks, the list of requests
    // and the detachment.
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    const QVariant ano = processo(QStringLiteral("ANO_PROCESSO"));
    const QVariant numero = processo(QStringLiteral("NUMERO_PROCESSO"));
    // Binds the three parameters of the `daMaterial` condition, so each query built on that text
    // must be passed through here before it is opened.
    auto liga = [&](Query* q) {
        q->paramByName(QStringLiteral("ano_processo")).setValue(ano);
        q->paramByName(QStringLiteral("numero_processo")).setValue(numero);
        q->paramByName(QStringLiteral("codigo_material")).setValue(material);
    };
    const QString daMaterial = QStringLiteral(
        " WHERE ANO_PROCESSO = :ano_processo AND NUMERO_PROCESSO = :numero_processo AND "
        "CODIGO_MATERIAL = :codigo_material");
    // Finds the batches among this material's requests in the process. An empty result picks the
    // simple question; otherwise the user is warned that the whole batch goes. The first row also
    // supplies the batch number when there is no choice to make.
    TempQuery agrupada({QStringLiteral("SELECT /*PRG# 2073*/ ID_SOLICITACAO_LOTE FROM "
                                       "KORVA_MAT.SOLICITACAO_COMPRA") +
                        daMaterial +
                        QStringLiteral(" AND ID_SOLICITACAO_LOTE IS NOT NULL ORDER BY "
                                       "ANO_SOLICITACAO, NUMERO_SOLICITACAO")});
    liga(agrupada.get());
    agrupada->open();
    const QString pergunta =
        agrupada->isEmpty()
            ? tr("Deseja excluir a solicitação?")
            : tr("Itens de Solicitações originados de Lote são agrupados e não poderão ser "
                 "excluídos individualmente. Ao confirmar, todos os itens relacionadas ao Lote "
                 "serão excluídos! Deseja continuar?");
    if (ui::message(ui::MessageKind::Confirmation, pergunta, ui::Yes | ui::No, ui::No, this) !=
        ui::Yes)
        return;
    // One row per batch, with the requests outside a batch sharing the group of the null. One
    // batch plus one loose request gives two rows; three loose requests give one row with 3. Both
    // count as several, while a single row with 1 does not.
    TempQuery verifica({QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) CONTADOR FROM "
                                       "KORVA_MAT.SOLICITACAO_COMPRA") +
                        daMaterial + QStringLiteral(" GROUP BY ID_SOLICITACAO_LOTE")});
    liga(verifica.get());
    verifica->open();
    const bool varias = verifica->recordCount() > 1 ||
                        (verifica->recordCount() == 1 && verifica->field(0)->asInteger() > 1);
    SolicitacoesQueSaem saida;
    if (varias) {
        // Which one: the requests of this material in this process (numbers read from the
        // database, not typed).
        const QString sql =
            QStringLiteral(
                "SELECT CASE WHEN S.ID_SOLICITACAO_LOTE IS NOT NULL THEN 'Lote' WHEN S.ORIGEM = "
                "'P' THEN 'Padrão' ELSE 'Console' END \"%1\", S.ID_SOLICITACAO_LOTE \"%2\", "
                "SUBSTR(TO_CHAR(S.ANO_SOLICITACAO, '0000') || '/' || S.NUMERO_SOLICITACAO, 1, 20) "
                "\"%3\", S.DATA \"%4\", S.QUANTIDADE \"%5\", S.CODIGO_FUNCIONARIO \"%6\", "
                "F.NOME \"%7\" FROM KORVA_MAT.SOLICITACAO_COMPRA S LEFT JOIN KORVA_RH.FUNCIONARIO "
                "F ON F.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO WHERE S.CODIGO_MATERIAL = %8 "
                "AND S.ANO_PROCESSO = %9 AND S.NUMERO_PROCESSO = %10")
                .arg(tr("Origem"), tr("Chave"), tr("Número"), tr("Data"), tr("Quantidade"),
                     tr("Código"), tr("Solicitante"))
                .arg(QString::number(data::variantToDouble(material), 'f', 0),
                     QString::number(data::variantToDouble(ano), 'f', 0),
                     QString::number(data::variantToDouble(numero), 'f', 0));
        // The choice is read back as the text of the year/number column, because the code below
        // splits it at the slash. Leaving the search without a choice gives null and ends the
        // method before anything has been saved or detached.
        const QVariant escolhida =
            framework::F_PesquisaGlobal2->Open(sql, 3, framework::pgWordSearch, 1, 3);
        if (data::isNull(escolhida))
            return;
        const QStringList partes = escolhida.toString().split(QLatin1Char('/'));
        if (partes.size() != 2)
            return;
        // TO_CHAR with the '0000' mask keeps a place for the sign, so the text comes as "
        // 2024/15". Trimming the two parts gives 2024 and 15.
        saida.ano = partes[0].trimmed().toDouble();
        saida.numero = partes[1].trimmed().toDouble();
        // The request picked may itself belong to a batch. In that case `lote` is filled too and,
        // since it takes precedence, the whole batch leaves as the question announced. COALESCE
        // turns "no batch" into 0, which the test below leaves out.
        TempQuery lote({QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(ID_SOLICITACAO_LOTE, 0) "
                                       "FROM KORVA_MAT.SOLICITACAO_COMPRA WHERE ANO_SOLICITACAO "
                                       "= :ano AND NUMERO_SOLICITACAO = :numero")});
        lote->paramByName(QStringLiteral("ano")).setValue(saida.ano);
        lote->paramByName(QStringLiteral("numero")).setValue(saida.numero);
        lote->open();
        if (!lote->isEmpty() && lote->field(0)->asFloat() > 0)
            saida.lote = lote->field(0)->value();
    } else if (!agrupada->isEmpty()) {
        saida.lote = agrupada->field(0)->value();
    } else {
        // Reached when the material has no batch and no more than one request, so naming the
        // material is enough to identify what leaves.
        saida.material = material;
    }
    // From here on the user has confirmed and chosen. The process is saved before the requests are
    // detached, and the lists are read again only after the transaction has ended.
    salvaProcesso();
    const AguardeDetalhe aguarde(this, tr("Excluindo material(is). Por favor aguarde..."));
    desanexa(Q_Material->database(), processo(QStringLiteral("ID_COTACAO_COMPRA")), ano, numero,
             saida);
    AtualizaAposSolicitacoes();
    RecarregarProcesso();
}

namespace {

void desanexa(data::Database* db, const QVariant& cotacao, const QVariant& anoProcesso,
              const QVariant& numeroProcesso, const SolicitacoesQueSaem& s) {
    data::emTransacao(db, [&] {
        // The process keys stay in the condition for all three choices, so a request that has
        // meanwhile left this process, or sits in another one, is not touched.
        QStringList sql{QStringLiteral("UPDATE /*PRG# 2073*/ KORVA_MAT.SOLICITACAO_COMPRA"),
                        QStringLiteral("   SET ANO_PROCESSO = NULL, NUMERO_PROCESSO = NULL"),
                        QStringLiteral(" WHERE ANO_PROCESSO = :ano_processo AND NUMERO_PROCESSO "
                                       "= :numero_processo")};
        if (!data::isNull(s.lote))
            sql << QStringLiteral("   AND ID_SOLICITACAO_LOTE = :id_solicitacao_lote");
        else if (!data::isNull(s.ano))
            sql << QStringLiteral("   AND ANO_SOLICITACAO = :ano_solicitacao AND "
                                  "NUMERO_SOLICITACAO = :numero_solicitacao");
        else
            sql << QStringLiteral("   AND CODIGO_MATERIAL = :codigo_material");
        // A batch can span several materials, so the materials affected are taken from the rows
        // actually updated and not from the one on screen. Because rows come back, the statement
        // is opened instead of executed.
        sql << QStringLiteral(" RETURNING CODIGO_MATERIAL");
        TempQuery sai(sql);
        sai->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso);
        sai->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso);
        if (!data::isNull(s.lote)) {
            sai->paramByName(QStringLiteral("id_solicitacao_lote")).setValue(s.lote);
        } else if (!data::isNull(s.ano)) {
            sai->paramByName(QStringLiteral("ano_solicitacao")).setValue(s.ano);
            sai->paramByName(QStringLiteral("numero_solicitacao")).setValue(s.numero);
        } else {
            sai->paramByName(QStringLiteral("codigo_material")).setValue(s.material);
        }
        sai->open();
        QVariantList materiais;
        // Several requests of the same material return its code several times: 10, 10, 20 becomes
        // 10, 20. Each material is then handled once. If no row was updated the list is empty and
        // only the totals are checked.
        for (sai->first(); !sai->eof(); sai->next())
            if (!materiais.contains(sai->field(0)->value()))
                materiais << sai->field(0)->value();
        for (const QVariant& m : materiais) {
            // Counted inside the same transaction and after the update, so the requests just
            // detached are no longer included.
            TempQuery resta({QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) FROM "
                                            "KORVA_MAT.SOLICITACAO_COMPRA WHERE ANO_PROCESSO = "
                                            ":ano_processo AND NUMERO_PROCESSO = "
                                            ":numero_processo AND CODIGO_MATERIAL = :material")});
            resta->paramByName(QStringLiteral("ano_processo")).setValue(anoProcesso);
            resta->paramByName(QStringLiteral("numero_processo")).setValue(numeroProcesso);
            resta->paramByName(QStringLiteral("material")).setValue(m);
            resta->open();
            // Another request still needs the material, so its lines are generated again by the
            // database routine instead of being deleted, and the loop goes on to the next
            // material.
            if (resta->field(0)->asInteger() > 0) {
                TempQuery gera({QStringLiteral(
                    "SELECT KORVA_MAT.pkg_cotacao_compra_material__gera_cotacao_material("
                    ":id_cotacao_compra, 'M', :chave) FROM DUAL")});
                gera->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
                gera->paramByName(QStringLiteral("chave")).setValue(m);
                gera->open();
                continue;
            }
            // No request wants the material any more, so its line goes from each supplier of this
            // quotation. The lines carry only the supplier's quotation key, hence the subquery
            // that ties them to the quotation; without it, the same material would be deleted from
            // other quotations.
            TempQuery apaga(
                {QStringLiteral("DELETE /*PRG# 2073*/ FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
                 QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
                 QStringLiteral("   AND ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT "
                                "F.ID_COTACAO_COMPRA_FORNECEDOR FROM "
                                "KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F WHERE "
                                "F.ID_COTACAO_COMPRA = :id_cotacao_compra)")});
            apaga->paramByName(QStringLiteral("codigo_material")).setValue(m);
            apaga->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
            apaga->execSql();
        }
        // Supplier totals follow the lines that went.
        TempQuery totais({QStringLiteral(
            "UPDATE /*PRG# 2073*/ KORVA_MAT.COTACAO_COMPRA_FORNECEDOR F SET VALOR_TOTAL = "
            "KORVA_MAT.TOTAL_FORNECEDOR_COTACAO(F.ID_COTACAO_COMPRA_FORNECEDOR) WHERE "
            "F.ID_COTACAO_COMPRA = :id_cotacao_compra AND F.VALOR_TOTAL IS DISTINCT FROM "
            "KORVA_MAT.TOTAL_FORNECEDOR_COTACAO(F.ID_COTACAO_COMPRA_FORNECEDOR)")});
        // IS DISTINCT FROM leaves alone the suppliers whose total already matches, and it also
        // compares nulls: a stored null against a computed 0 is a difference, null against null is
        // not.
        totais->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
        totais->execSql();
    });
}

} // namespace

} // namespace compras::purchasing
