// The rules every request passes before it is written (the request dataset's before-post), in
// the order they run; each refusal shows its message and ends the save silently, leaving the
// record in edit.

#include "U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "U_Solicitacao_Compra2_Novo.h"
#include "data/tempquery.h"
#include "module/uiservice.h"

#include <QGroupBox>

namespace compras::requests {

using data::Field;
using data::Query;
using data::TempQuery;

namespace {

// QLatin1String wraps the literal without converting it, so the column names passed here must stay
// within Latin-1.
Field* campo(Query* q, const char* nome) {
    return q->fieldByName(QLatin1String(nome));
}

} // namespace

// The order matters because rules hand values on through the record. regraDerivacoesEstoque writes
// the account and cost object that the later rules test, regraCentroCusto fills a cost object
// still empty before regraPermissaoObjetoCusto checks it, and regraContaContabil may clear it at
// the end. A refusal raises, so the rules after it do not run. The question in regraPendencias
// comes last, so the user is asked only about a request that passed everything else.
void TF_Solicitacao_Compra2_Novo::Q_Solicitacao_CompraBeforePost() {
    regraAlmoxarifado();
    regraMaterialBloqueado();
    regraMaterialDoAlmoxarifado();
    regraDerivacoesEstoque();
    regraUnidade();
    // These starting values never reach regraAprovacao: regraLiberacaoCompra either fills both or
    // raises.
    int confirma = 0;
    QDate hoje;
    regraLiberacaoCompra(confirma, hoje);
    regraGrupoAtivo();
    regraAprovacao(confirma, hoje);
    regraCentroCusto();
    regraPermissaoObjetoCusto();
    regraQuantidade();
    regraContaContabil();
    regraPendencias();
}

bool TF_Solicitacao_Compra2_Novo::classificacaoVisivel() const {
    const TF_Detalhe_Solicitacao_Compra2_Novo* f = F_Detalhe_Solicitacao_Compra2_Novo;
    // isHidden() looks only at the box's own hidden flag, whereas isVisible() would also be false
    // while the form around it is closed. The answer thus depends on how the form set up the box,
    // not on whether the form is on screen. Without an entry form the classification rules are
    // off.
    return f && !f->GroupBox1->isHidden();
}

// The check is the entry form's own, so that form must have been created before a request is
// posted.
void TF_Solicitacao_Compra2_Novo::regraAlmoxarifado() {
    Query* q = Q_Solicitacao_Compra;
    // A request without warehouse is checked as warehouse 0, which belongs to no company.
    F_Detalhe_Solicitacao_Compra2_Novo->ValidaAlmoxarifado(
        campo(q, "CODIGO_ALMOXARIFADO")->asFloat(), campo(q, "CODIGO_EMPRESA")->asFloat(),
        campo(q, "CODIGO_MATERIAL")->asFloat());
}

// Runs on changes as well as on new requests, so a material blocked after its request was entered
// also stops later edits of that request.
void TF_Solicitacao_Compra2_Novo::regraMaterialBloqueado() {
    if (!Material_Bloqueado(campo(Q_Solicitacao_Compra, "CODIGO_MATERIAL")->value()))
        return;
    ui::error(tr("Não é possível realizar esta operação com um material bloqueado !"),
              dialogoPai());
    data::raiseAbort();
}

// Applies only while the closing feature is on. The query yields a row when the material has a
// stock record in the warehouse, its group is active and the user may request purchases for that
// group; failing any of these gives the same message. Only the presence of a row counts, so the
// LEFT JOIN to the addresses, which may repeat rows, does not change the result.
void TF_Solicitacao_Compra2_Novo::regraMaterialDoAlmoxarifado() {
    if (!baixaLigada())
        return;
    Query* q = Q_Solicitacao_Compra;
    TempQuery e({
        QStringLiteral("SELECT /*PRG #1597*/ E.CODIGO_MATERIAL"),
        QStringLiteral("  FROM KORVA_MAT.V_ALMOXARIFADO A"),
        QStringLiteral(
            "  JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EA"),
        QStringLiteral("    ON EA.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO_USUARIO GU"),
        QStringLiteral("    ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral(" WHERE E.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND A.CODIGO_ALMOXARIFADO = :codigo_almoxarifado"),
        QStringLiteral("   AND G.ATIVO = 1"),
        QStringLiteral("   AND GU.USUARIO = UPPER(TRIM(USER))"),
        QStringLiteral("   AND GU.SOLICITA_COMPRA = 1"),
        QStringLiteral("   AND (:tipo <> 1 OR COALESCE(M.APLICACAO_DIRETA, 0) = 0)"),
    });
    e->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo(q, "CODIGO_MATERIAL")->asFloat());
    e->paramByName(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(campo(q, "CODIGO_ALMOXARIFADO")->asFloat());
    // Feeds the last condition of the query: for type 1 a material with APLICACAO_DIRETA = 1 gives
    // no row and is refused, while for another type the same material passes that condition.
    e->paramByName(QStringLiteral("tipo")).setAsInteger(campo(q, "TIPO")->asInteger());
    e->open();
    if (!e->isEmpty())
        return;
    ui::information(tr("Material não pertence ao almoxarifado informado, verifique!"),
                    dialogoPai());
    data::raiseAbort();
}

// For type 1 the account and the cost object are not the user's choice: each save overwrites them
// from the material's group and from the warehouse. A lookup that finds nothing, or finds null,
// keeps the value already in the record.
void TF_Solicitacao_Compra2_Novo::regraDerivacoesEstoque() {
    Query* q = Q_Solicitacao_Compra;
    if (campo(q, "TIPO")->asInteger() != 1)
        return;
    TempQuery c;
    // With the parameter at 0 a group has a single account, held in GRUPO itself; otherwise the
    // accounts are kept per company in GRUPO_CONTA_CONTABIL. Both statements return CONTA as their
    // only column and share :codigo_material, which lets the code after the branches serve either
    // one.
    if (parametro("UTILIZA_GRUPO_CONTAS") == 0) {
        c->setSql({
            QStringLiteral("SELECT /*PRG# 2073*/ C.CONTA"),
            QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
            QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
            QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                           "M.CODIGO_GRUPO"),
            QStringLiteral(
                "  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = G.CONTA_CONTABIL"),
            QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
        });
    } else {
        // The request's company first, then the head company it is a branch of.
        c->setSql({
            QStringLiteral("SELECT /*PRG# 2073*/ C.CONTA"),
            QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
            QStringLiteral("  JOIN KORVA_MAT.GRUPO_CONTA_CONTABIL GC"),
            QStringLiteral("    ON GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = "
                           "M.CODIGO_GRUPO"),
            QStringLiteral(
                "  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = GC.CONTA_ESTOQUE"),
            QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
            QStringLiteral("   AND (GC.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("        OR GC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                           "KORVA_FIS.FILIAL F"),
            QStringLiteral("                                 WHERE F.CODIGO_EMPRESA_FILIAL = "
                           ":codigo_empresa))"),
            QStringLiteral(" ORDER BY CASE WHEN GC.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 "
                           "END"),
            QStringLiteral(" LIMIT 1"),
        });
        // Bound inside this branch because the other statement has no such parameter.
        c->paramByName(QStringLiteral("codigo_empresa"))
            .setAsFloat(campo(q, "CODIGO_EMPRESA")->asFloat());
    }
    c->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo(q, "CODIGO_MATERIAL")->asFloat());
    c->open();
    if (!c->isEmpty() && !c->field(0)->isNull())
        campo(q, "CODIGO_EMPENHO")->setValue(c->field(0)->value());

    // The cost object comes from the warehouse here, not from the employee. Once it is filled,
    // regraCentroCusto leaves it alone, but regraPermissaoObjetoCusto still checks it against the
    // user while the classification box is shown.
    TempQuery a({
        QStringLiteral("SELECT /*PRG# 2073*/ CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  FROM KORVA_MAT.V_ALMOXARIFADO"),
        QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :codigo_almoxarifado"),
    });
    a->paramByName(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(campo(q, "CODIGO_ALMOXARIFADO")->asFloat());
    a->open();
    if (!a->isEmpty() && !a->field(0)->isNull())
        campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->setValue(a->field(0)->value());
}

// The unit in the record is replaced at each save by the material's default conversion unit, so a
// unit set elsewhere does not survive. Only the first row is read and the query has no ordering,
// so the result is predictable only with one default per material.
void TF_Solicitacao_Compra2_Novo::regraUnidade() {
    Query* q = Q_Solicitacao_Compra;
    TempQuery u({
        QStringLiteral("SELECT /*PRG# 2073*/ UNIDADE_MEDIDA_CONVERSAO"),
        QStringLiteral("  FROM KORVA_MAT.CONVERSAO_UNIDADE"),
        QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND UNIDADE_DEFAULT = 1"),
    });
    u->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo(q, "CODIGO_MATERIAL")->asFloat());
    u->open();
    if (u->isEmpty()) {
        ui::error(tr("ATENÇÃO: Este material não possui uma unidade conversão default !"),
                  dialogoPai());
        data::raiseAbort();
    }
    campo(q, "CODIGO_UNIDADE_MEDIDA")->setValue(u->field(0)->value());
}

// Two separate releases are needed: the material's DATA_VISTO must be filled and its
// identification must allow purchase. The same query also brings what regraAprovacao needs,
// including the date, which is taken from the database server so that an approval date does not
// depend on the workstation's clock.
void TF_Solicitacao_Compra2_Novo::regraLiberacaoCompra(int& confirma, QDate& hoje) {
    Query* q = Q_Solicitacao_Compra;
    TempQuery m({
        QStringLiteral("SELECT /*PRG# 2073*/ M.DATA_VISTO, COALESCE(I.COMPRA, 0) COMPRA,"),
        QStringLiteral("       COALESCE(I.CONFIRMA, 0) CONFIRMA, CURRENT_DATE HOJE"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.IDENTIFICACAO I ON I.CODIGO_IDENTIFICACAO = "
                       "M.CODIGO_IDENTIFICACAO"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });
    m->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo(q, "CODIGO_MATERIAL")->asFloat());
    m->open();
    if (m->isEmpty() || m->fieldByName(QStringLiteral("DATA_VISTO"))->isNull()) {
        ui::error(tr("ATENÇÃO: Este material não está liberado para compra.") + QLatin1Char('\n') +
                      tr("Por favor entre em contato com o Departamento de Compras."),
                  dialogoPai());
        data::raiseAbort();
    }
    // A material without identification ends up here too: the LEFT JOIN gives null, COALESCE turns
    // it into 0 and the purchase is refused. Past this point CONFIRMA therefore comes from an
    // existing identification, where 0 also stands for a null column.
    if (m->fieldByName(QStringLiteral("COMPRA"))->asInteger() == 0) {
        ui::error(tr("ATENÇÃO: De acordo com a identificação deste material, ele não está "
                     "liberado para compra ! "),
                  dialogoPai());
        data::raiseAbort();
    }
    confirma = int(m->fieldByName(QStringLiteral("CONFIRMA"))->asInteger());
    hoje = m->fieldByName(QStringLiteral("HOJE"))->asDate();
}

// Refuses when the material's group is found and its ATIVO is not 1; when the joins give no row
// the rule lets the request pass. The family and group columns are selected for the message, which
// the entry form builds from the query itself.
void TF_Solicitacao_Compra2_Novo::regraGrupoAtivo() {
    TempQuery g({
        QStringLiteral("SELECT /*PRG# 2076*/ G.ATIVO, F.CODIGO_FAMILIA, F.NOME FAMILIA,"),
        QStringLiteral("       G.CODIGO_GRUPO, G.NOME GRUPO"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral("  JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });
    g->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo(Q_Solicitacao_Compra, "CODIGO_MATERIAL")->asFloat());
    g->open();
    if (g->isEmpty() || g->fieldByName(QStringLiteral("ATIVO"))->asInteger() == 1)
        return;
    ui::error(F_Detalhe_Solicitacao_Compra2_Novo->mensagemGrupoDesativado(*g.get()), dialogoPai());
    data::raiseAbort();
}

// Sets the initial approval from the identification's CONFIRMA: 0 gives "S" with the server's
// date, 1 gives "P" without a date, and another value leaves the field blank.
void TF_Solicitacao_Compra2_Novo::regraAprovacao(int confirma, const QDate& hoje) {
    // Must come before the test below: an approval given elsewhere while the record was being
    // edited is brought in first, so the save keeps it instead of writing an outdated state or a
    // fresh default over it.
    atualizaAprovacaoSolicitacaoCompra();
    Query* q = Q_Solicitacao_Compra;
    if (!campo(q, "APROVADO")->asString().trimmed().isEmpty())
        return;
    if (confirma == 0) {
        campo(q, "APROVADO")->setAsString(QStringLiteral("S"));
        campo(q, "DATA_APROVACAO")->setAsDate(hoje);
    } else if (confirma == 1) {
        campo(q, "APROVADO")->setAsString(QStringLiteral("P"));
    }
}

// Supplies the employee's cost object when the account requires a cost centre and the record has
// none. It applies only with the unified chart of accounts and the classification box shown.
void TF_Solicitacao_Compra2_Novo::regraCentroCusto() {
    if (parametro("PLANO_CONTAS_UNIFICADO") != 1 || !classificacaoVisivel())
        return;
    Query* q = Q_Solicitacao_Compra;
    // Considers only accounts without children, and prefers the request's company to its head
    // company. For company 5, a branch of 1, an account row of 5 sorts as 0 and one of 1 as 1, so
    // LIMIT 1 takes the row of 5 and falls back to that of 1 only when 5 has none.
    TempQuery c({
        QStringLiteral("SELECT /*PRG# 2073*/ C.POSSUI_CENTRO_CUSTO"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :codigo_empenho"),
        QStringLiteral("   AND (C.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                       "KORVA_FIS.FILIAL F"),
        QStringLiteral("                                WHERE F.CODIGO_EMPRESA_FILIAL = "
                       ":codigo_empresa))"),
        QStringLiteral(
            "   AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) "
            "= 0"),
        QStringLiteral(" ORDER BY CASE WHEN C.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 END"),
        QStringLiteral(" LIMIT 1"),
    });
    c->paramByName(QStringLiteral("codigo_empenho"))
        .setAsString(campo(q, "CODIGO_EMPENHO")->asString());
    c->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(campo(q, "CODIGO_EMPRESA")->asFloat());
    c->open();
    if (c->isEmpty() || c->field(0)->asInteger() != 1 ||
        !campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->isNull())
        return;
    Query* f = F_Detalhe_Solicitacao_Compra2_Novo->abreFuncionario();
    // A user without an employee record is let through with the cost object still empty, and
    // regraPermissaoObjetoCusto skips an empty one. An employee who exists but has no cost object
    // is refused below.
    if (f->isEmpty())
        return;
    if (f->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->isNull()) {
        ui::error(tr("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"),
                  dialogoPai());
        data::raiseAbort();
    }
    campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")
        ->setValue(f->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->value());
}

// Accepts a cost object that is the employee's own or is linked to the employee in
// OBJETO_CUSTO_FUNCIONARIO. An empty one passes unchecked; with a filled one, a user who has no
// employee record is refused, since the query then finds no row.
void TF_Solicitacao_Compra2_Novo::regraPermissaoObjetoCusto() {
    Query* q = Q_Solicitacao_Compra;
    if (campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->isNull() || !classificacaoVisivel())
        return;
    TempQuery p({
        QStringLiteral("SELECT /*PRG# 2073*/ F.CODIGO_FUNCIONARIO"),
        QStringLiteral("  FROM KORVA_RH.FUNCIONARIO F"),
        QStringLiteral(" WHERE UPPER(F.USERNAME) = UPPER(USER)"),
        QStringLiteral("   AND (F.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"),
        QStringLiteral("                    WHERE OCF.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"),
        QStringLiteral(
            "                      AND OCF.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo))"),
    });
    p->paramByName(QStringLiteral("codigo_objeto_custo"))
        .setAsFloat(campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->asFloat());
    p->open();
    if (!p->isEmpty())
        return;
    ui::error(tr("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo "
                 "informado !"),
              dialogoPai());
    data::raiseAbort();
}

void TF_Solicitacao_Compra2_Novo::regraQuantidade() {
    // An empty quantity reads as 0 and is refused just like a typed zero or a negative number; a
    // fraction such as 0.5 passes.
    if (campo(Q_Solicitacao_Compra, "QUANTIDADE")->asFloat() > 0)
        return;
    ui::error(tr("A quantidade deve ser maior ZERO !"), dialogoPai());
    data::raiseAbort();
}

// Works in three steps that must keep their order: test the cost object against the account, clear
// it where the account takes none, then validate the account itself for the company.
void TF_Solicitacao_Compra2_Novo::regraContaContabil() {
    if (parametro("PLANO_CONTAS_UNIFICADO") != 1 || !classificacaoVisivel())
        return;
    Query* q = Q_Solicitacao_Compra;
    TF_Detalhe_Solicitacao_Compra2_Novo* f = F_Detalhe_Solicitacao_Compra2_Novo;
    // Positions the form's Q_ContaContabil on the record's account; the reads below depend on this
    // call having just run for the same CODIGO_EMPENHO.
    f->verifica_conta_contabil(campo(q, "CODIGO_EMPENHO")->value());
    Query* conta = f->Q_ContaContabil;
    const bool achou = conta->active() && !conta->isEmpty();
    // An account with POSSUI_OBJETO_CUSTO of 1 or more accepts only active cost objects linked to
    // it in CONTA_CONTABIL_OBJETO_CUSTO. An empty cost object is looked up as 0.
    if (achou && campo(conta, "POSSUI_OBJETO_CUSTO")->asInteger() >= 1) {
        TempQuery p({
            QStringLiteral("SELECT /*PRG# 2073*/ CO.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
            QStringLiteral("  JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                           "CO.CODIGO_OBJETO_CUSTO"),
            QStringLiteral(" WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil"),
            QStringLiteral("   AND CO.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"),
            QStringLiteral("   AND O.ATIVO = 1"),
        });
        p->paramByName(QStringLiteral("codigo_conta_contabil"))
            .setAsFloat(campo(conta, "CODIGO_CONTA_CONTABIL")->asFloat());
        p->paramByName(QStringLiteral("codigo_objeto_custo"))
            .setAsFloat(campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->asFloat());
        p->open();
        if (p->isEmpty()) {
            ui::error(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar "
                         "Tabela de Rateio! "),
                      dialogoPai());
            data::raiseAbort();
        }
    }
    // Without a known account, or with one that has no cost centre, the request is stored with no
    // cost object, even if the user or an earlier rule filled it. This has to follow the test
    // above, which still needs the value.
    if (!achou || campo(conta, "POSSUI_CENTRO_CUSTO")->asInteger() == 0)
        campo(q, "CODIGO_OBJETO_CUSTO_ORCAMENTO")->clear();
    // A blank account is accepted; only a filled one must be valid for the request's company.
    if (campo(q, "CODIGO_EMPENHO")->asString().trimmed().isEmpty())
        return;
    if (f->contaFinanceiraValida(campo(q, "CODIGO_EMPENHO")->asString(),
                                 campo(q, "CODIGO_EMPRESA")->asFloat()))
        return;
    ui::error(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                 "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
              dialogoPai());
    data::raiseAbort();
}

// Asks only when a new request is inserted, so changing a stored one never brings up the question.
// Both counts come from the entry form; nothing is queried here.
void TF_Solicitacao_Compra2_Novo::regraPendencias() {
    const TF_Detalhe_Solicitacao_Compra2_Novo* f = F_Detalhe_Solicitacao_Compra2_Novo;
    if (Q_Solicitacao_Compra->state() != data::DataSetState::Insert)
        return;
    if (f->solicitacoesPendentes() == 0 && f->ordensPendentes() == 0)
        return;
    // Agreeing ends the rule and the save goes on; declining aborts it without a further message.
    if (ui::confirm(tr("Já existem Solicitações de Compra/Ordens de Compra pendentes deste "
                       "material. Realmente deseja continuar? "),
                    dialogoPai()))
        return;
    data::raiseAbort();
}

} // namespace compras::requests
