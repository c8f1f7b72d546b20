// The entry form's searches: the module's search dialogs over the registers a field takes; the
// value chosen is written into the request and the field's exit runs. Values of the request go
// into the statements as bound parameters.

#include "U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "U_Solicitacao_Compra2_Novo.h"
#include "data/dbcontrols.h"
#include "data/tempquery.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "module/routines.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace compras::requests {

using data::Query;
using framework::F_PesquisaGlobal;
using framework::F_PesquisaGlobal2;

namespace {

using Valores = std::vector<std::pair<QString, QVariant>>;

// The word-search dialog over a statement of ours; its parameters keep the values given when the
// dialog wraps the statement with its own condition.
QVariant pesquisa2(const QString& sql, const Valores& valores, int resultado, int operador,
                   int coluna) {
    // The dialog is a global pointer that may still be null; throwing here names the missing
    // dialog instead of letting the next line dereference it.
    if (!F_PesquisaGlobal2)
        throw Erro(QStringLiteral("F_PesquisaGlobal2 não foi criado"));
    Query* q = F_PesquisaGlobal2->Query;
    q->close();
    q->setSql({sql});
    for (const auto& [nome, valor] : valores)
        q->paramByName(nome).setValue(valor);
    // resultado counts the select list from 1 and picks the value handed back: the material search
    // passes 1 because its code is the first column, the warehouse search 2 because the name comes
    // first. Reordering a select list means changing the numbers passed with it.
    return F_PesquisaGlobal2->Open(sql, resultado, framework::pgWordSearch, operador, coluna);
}

// The search dialog whose statement binds :WordSearch itself.
QVariant pesquisa(const QStringList& sql, const Valores& valores, int resultado) {
    if (!F_PesquisaGlobal)
        throw Erro(QStringLiteral("F_PesquisaGlobal não foi criado"));
    Query* q = F_PesquisaGlobal->Query;
    q->close();
    q->setSql(sql);
    for (const auto& [nome, valor] : valores)
        q->paramByName(nome).setValue(valor);
    // The purchase-history form sets the same two members on this shared dialog, so both are
    // assigned again before Open and nothing left by an earlier search applies.
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->ResultField = resultado;
    return F_PesquisaGlobal->Open();
}

} // namespace

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton6Click() {
    // DISTINCT folds the stock rows of several warehouses into one line per material. The latest
    // block record decides, by date and then by id: 'B' leaves the material out, while one without
    // history counts as 'D' and is offered.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #1597*/ DISTINCT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" "
        "FROM KORVA_MAT.ESTOQUE E "
        "JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO "
        "JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL "
        "JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
        "M.CODIGO_GRUPO "
        "WHERE G.ATIVO = 1 "
        "AND EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO_USUARIO GU WHERE GU.CODIGO_FAMILIA = "
        "M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = UPPER(TRIM(USER)) "
        "AND GU.SOLICITA_COMPRA = 1) "
        "AND (:tipo <> 1 OR COALESCE(M.APLICACAO_DIRETA, 0) = 0) "
        "AND (:codigo_almoxarifado = 0 OR E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado) "
        "AND COALESCE((SELECT H.TIPO FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL H WHERE "
        "H.CODIGO_MATERIAL = M.CODIGO_MATERIAL ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC "
        "LIMIT 1), 'D') <> 'B' "
        "ORDER BY 2");
    // TIPO 2 is passed as 2, which switches the APLICACAO_DIRETA condition off; other values
    // become 1 and keep out the materials where that column is neither null nor 0. A warehouse of
    // 0 lifts the warehouse condition.
    const QVariant codigo = pesquisa2(
        sql,
        {{QStringLiteral("tipo"), campo("TIPO")->asInteger() == 2 ? 2 : 1},
         {QStringLiteral("codigo_almoxarifado"), campo("CODIGO_ALMOXARIFADO")->asFloat()}},
        1, 1, 2);
    // Null means that nothing was chosen, and returning before poeEmEdicao and setValue leaves the
    // request as it was. The other searches keep the same order: test, edit, assign, run the exit.
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_MATERIAL")->setValue(codigo);
    DBEdit2->setFocus();
    DBEdit2Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton4Click() {
    // The account check runs first because the test below reads POSSUI_OBJETO_CUSTO from
    // Q_ContaContabil; swapping the two would test the state from before the check.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO")->value());
    // Under a unified chart an account with several allowed cost objects offers only those.
    const bool restrito =
        plano_contas_unificado == 1 && Q_ContaContabil->active() && !Q_ContaContabil->isEmpty() &&
        Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->asInteger() > 1;
    // Zero stands for no restriction, matching the :codigo_conta_contabil = 0 test in the
    // statement. With POSSUI_OBJETO_CUSTO at 3 the account code is passed and the list shrinks to
    // its linked objects; at 1 a 0 is passed and the account plays no part.
    const QVariant conta =
        restrito ? Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->value()
                 : QVariant(0);
    // Offered are the cost object on the user's own FUNCIONARIO row and those listed for them in
    // OBJETO_CUSTO_FUNCIONARIO. The join is an inner one, so a database user without a matching
    // USERNAME gets an empty list.
    const QVariant codigo = pesquisa(
        {
            QStringLiteral("SELECT /*PRG #1597*/ DISTINCT O.DESCRICAO \"Descrição\", "
                           "O.CODIGO_OBJETO_CUSTO \"Objeto de Custo\""),
            QStringLiteral("  FROM KORVA_GER.OBJETO_CUSTO O"),
            QStringLiteral("  JOIN KORVA_RH.FUNCIONARIO F ON UPPER(F.USERNAME) = UPPER(USER)"),
            QStringLiteral(" WHERE O.ATIVO = 1"),
            QStringLiteral("   AND UPPER(O.DESCRICAO) LIKE :WordSearch"),
            QStringLiteral("   AND (O.CODIGO_OBJETO_CUSTO = F.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO "
                           "OCF"),
            QStringLiteral("                    WHERE OCF.CODIGO_FUNCIONARIO = "
                           "F.CODIGO_FUNCIONARIO"),
            QStringLiteral("                      AND OCF.CODIGO_OBJETO_CUSTO = "
                           "O.CODIGO_OBJETO_CUSTO))"),
            QStringLiteral("   AND (:codigo_conta_contabil = 0 OR EXISTS (SELECT 1 FROM "
                           "KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
            QStringLiteral("        WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil AND "
                           "CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))"),
            QStringLiteral(" ORDER BY 1"),
        },
        {{QStringLiteral("codigo_conta_contabil"), conta}}, 2);
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->setValue(codigo);
    DBEdit12Exit();
}

// Both branches end in CODIGO_EMPENHO, so what that field holds depends on plano_contas_unificado:
// a code from EMPENHO without the unified chart, a code from the allowed accounts with it.
void TF_Detalhe_Solicitacao_Compra2_Novo::SpeedButton5Click() {
    QVariant codigo;
    if (plano_contas_unificado != 1) {
        codigo = pesquisa(
            {
                QStringLiteral("SELECT /*PRG #1597*/ DESCRICAO \"Descrição\", CODIGO_EMPENHO "
                               "\"Código\""),
                QStringLiteral("  FROM KORVA_GER.EMPENHO"),
                QStringLiteral(" WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1"),
                QStringLiteral("   AND UPPER(TRIM(DESCRICAO)) LIKE :WordSearch"),
                QStringLiteral(" ORDER BY 1"),
            },
            {}, 2);
    } else {
        // The allowed accounts of the request, as the account's exit checks them.
        abreContasPermitidas(false, QVariant());
        // Working on a copy leaves the form's own statement unchanged. The word condition goes in
        // before the last line: a five-line text gets it at index 4, and the old fifth line
        // becomes the sixth. The last line must therefore be a clause that can follow WHERE, such
        // as ORDER BY.
        QStringList sql = Q_Verifica_conta_contabil->sql();
        sql.insert(sql.size() - 1, QStringLiteral("WHERE UPPER(\"DESCRIÇÃO\") LIKE :WordSearch"));
        // The dialog runs the text on its own query object, so the values bound to
        // Q_Verifica_conta_contabil are carried over by name. :WordSearch is not among them, since
        // it was added to the copy alone.
        Valores valores;
        for (const data::Param& p : Q_Verifica_conta_contabil->params())
            valores.emplace_back(p.name(), p.value());
        codigo = pesquisa(sql, valores, 2);
    }
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_EMPENHO")->setValue(codigo);
    DBEdit14Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_usuarioClick() {
    const QVariant codigo = pesquisa(
        {
            QStringLiteral("SELECT /*PRG #1597*/ NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\""),
            QStringLiteral("  FROM KORVA_RH.FUNCIONARIO"),
            QStringLiteral(" WHERE UPPER(NOME) LIKE :WordSearch"),
            QStringLiteral(" ORDER BY 1"),
        },
        {}, 2);
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_FUNCIONARIO")->setValue(codigo);
    DBEdit11Exit();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::b_EmpresaClick() {
    const QVariant codigo = pesquisa2(
        QStringLiteral("SELECT /*PRG #1597*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL "
                       "\"Razão Social\" FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN "
                       "(SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS)"),
        {}, 1, 1, 2);
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_EMPRESA")->setValue(codigo);
    DBEdit1Exit();
}

// The counterpart of the material search: there the warehouse narrows the materials, here the
// material narrows the warehouses, and 0 lifts the condition on either side. The company has no
// such escape value. DISTINCT is needed because the join gives a row per stocked material.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_AlmoxarifadoClick() {
    const QVariant codigo = pesquisa2(
        QStringLiteral("SELECT /*PRG #1597*/ DISTINCT A.NOME \"Nome\", A.CODIGO_ALMOXARIFADO "
                       "\"Almoxarifado\" FROM KORVA_MAT.V_ALMOXARIFADO A "
                       "JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO "
                       "AND E.ATIVO = 1 "
                       "WHERE A.CODIGO_EMPRESA = :codigo_empresa "
                       "AND (:codigo_material = 0 OR E.CODIGO_MATERIAL = :codigo_material)"),
        {{QStringLiteral("codigo_empresa"), campo("CODIGO_EMPRESA")->asFloat()},
         {QStringLiteral("codigo_material"), campo("CODIGO_MATERIAL")->asFloat()}},
        2, 1, 1);
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("CODIGO_ALMOXARIFADO")->setValue(codigo);
    DBEdit13Exit();
}

// An order with either of its two closing dates filled is left out. Both positions passed are 1,
// the code column, unlike the other word searches, where the last argument points at the name.
void TF_Detalhe_Solicitacao_Compra2_Novo::btnOrdemServicoClick() {
    const QVariant codigo = pesquisa2(
        QStringLiteral("SELECT /*PRG #1597*/ SEQUENCIAL_ORDEM_SERVICO \"Código\", DATA_ABERTURA "
                       "\"Data Abertura\", DESCRICAO_ORDEM_SERVICO \"Descrição\" "
                       "FROM KORVA_MAN.ORDEM_SERVICO WHERE DATA_PRE_ENCERRAMENTO IS NULL AND "
                       "DATA_ENCERRAMENTO IS NULL ORDER BY DATA_ABERTURA DESC, "
                       "SEQUENCIAL_ORDEM_SERVICO DESC"),
        {}, 1, 1, 1);
    if (data::isNull(codigo))
        return;
    poeEmEdicao();
    campo("SEQUENCIAL_ORDEM_SERVICO")->setValue(codigo);
    edtOrdemServicoExit();
}

} // namespace compras::requests
