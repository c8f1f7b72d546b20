// The entry form's field exits: each value is checked against the registers as it is left,
// names are looked up and defaults derived (account, cost object, delivery date).

#include "U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "U_Solicitacao_Compra2_Novo.h"
#include "data/dbcontrols.h"
#include "data/dbradiogroup.h"
#include "data/tempquery.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QGroupBox>
#include <QLabel>

namespace compras::requests {

using data::Field;
using data::Query;
using data::TempQuery;

namespace {

// The accounts of a company or of the head company it is a branch of, that take postings.
const QString kContaDaEmpresa = QStringLiteral(
    "(C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    "KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
// Both this condition and the company one name the table alias C, so a query that appends them
// must join CONTA_CONTABIL as C. The company one also needs :codigo_empresa bound. An account
// passes here when the package function returns 0 for it.
const QString kContaFolha =
    QStringLiteral("KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");

} // namespace

// Refuses the value just left: it queues a return of the focus to w and then aborts the running
// handler. Callers put no return after it, so the steps that follow a refusal count on
// raiseAbort() not coming back. Show the message and clear any label before calling it.
void TF_Detalhe_Solicitacao_Compra2_Novo::recusa(QWidget* w) {
    // The exit handler runs while the focus is still moving to another widget, so the focus is set
    // from the event loop once that move has ended. With w as the context object, Qt drops the
    // queued call if w is destroyed first.
    QMetaObject::invokeMethod(
        w,
        [w] {
            // Tested when the queued call runs, not when it is posted, because the widget may have
            // been disabled or hidden in between.
            if (w->isEnabled() && w->isVisible())
                w->setFocus();
        },
        Qt::QueuedConnection);
    data::raiseAbort();
}

// Builds the text from the current row of g, which must be open on a row and carry the columns
// CODIGO_FAMILIA, FAMILIA, CODIGO_GRUPO and GRUPO. Family 3 TINTAS with group 7 ESMALTE ends in
// "(FAMILIA = 3 - TINTAS; GRUPO = 7 - ESMALTE)".
QString TF_Detalhe_Solicitacao_Compra2_Novo::mensagemGrupoDesativado(const Query& g) const {
    auto v = [&](const char* nome) { return g.fieldByName(QLatin1String(nome))->asString(); };
    return tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! ") +
           QLatin1Char('\n') + QStringLiteral("(FAMILIA = ") + v("CODIGO_FAMILIA") +
           QStringLiteral(" - ") + v("FAMILIA") + QStringLiteral("; GRUPO = ") + v("CODIGO_GRUPO") +
           QStringLiteral(" - ") + v("GRUPO") + QLatin1Char(')');
}

// --- material -----------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit2Exit() {
    // Outside an edit or insert the handler must not write to the record, and everything below may
    // do so.
    if (!editando())
        return;
    const QVariant material = campo("CODIGO_MATERIAL")->value();
    // This test comes before the one for an empty field, so Material_Bloqueado also receives a
    // null code.
    if (lista_->Material_Bloqueado(material)) {
        ui::error(tr("Não é possível realizar esta operação com um material bloqueado !"), this);
        recusa(DBEdit2);
    }
    // An empty material is accepted on leaving the field. A new record loses its delivery date,
    // which may have been derived from the previous material.
    if (data::isNull(material)) {
        if (inserindo())
            campo("PREVISAO_ENTREGA")->clear();
        return;
    }
    const double codigo = data::variantToDouble(material);
    // Type 1 is the stock request. It narrows the search below to materials without direct
    // application, and further down it lets the first permitted account be taken as the default.
    const bool estoque = campo("TIPO")->asInteger() == 1;

    // The stock rows of the material the user may request, in the warehouse typed or any.
    TempQuery e({
        QStringLiteral("SELECT /*PRG #1597*/ M.CODIGO_MATERIAL, M.NOME, M.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       E.CODIGO_ALMOXARIFADO ALMOXARIFADO_ESTOQUE"),
        QStringLiteral("  FROM KORVA_MAT.ESTOQUE E"),
        QStringLiteral("  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = "
                       "E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EA"),
        QStringLiteral("    ON EA.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = E.CODIGO_MATERIAL"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral(" WHERE E.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND G.ATIVO = 1"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO_USUARIO GU"),
        QStringLiteral("                WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND "
                       "GU.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("                  AND GU.USUARIO = UPPER(TRIM(USER)) AND "
                       "GU.SOLICITA_COMPRA = 1)"),
        QStringLiteral("   AND (:tipo <> 1 OR COALESCE(M.APLICACAO_DIRETA, 0) = 0)"),
        QStringLiteral("   AND (:codigo_almoxarifado = 0 OR E.CODIGO_ALMOXARIFADO = "
                       ":codigo_almoxarifado)"),
        QStringLiteral(" ORDER BY M.NOME, E.CODIGO_ALMOXARIFADO"),
    });
    e->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo);
    // Every type other than 1 is sent as 2, which switches off the direct application condition in
    // the query.
    e->paramByName(QStringLiteral("tipo")).setAsInteger(estoque ? 1 : 2);
    // A value of 0 switches the warehouse condition off, so stock rows from any warehouse are
    // found.
    e->paramByName(QStringLiteral("codigo_almoxarifado"))
        .setAsFloat(campo("CODIGO_ALMOXARIFADO")->asFloat());
    e->open();
    // No row means more than an unknown code. A material without a stock row, an inactive group, a
    // group the user may not request from, a direct application material in a stock request and a
    // different warehouse all end here.
    if (e->isEmpty()) {
        ui::error(lista_->baixaLigada()
                      ? tr("Material não cadastrado para o almoxarifado informado ou não "
                           "Existente !")
                      : tr("Material não Existente !"),
                  this);
        recusa(DBEdit2);
    }

    TempQuery v({
        QStringLiteral("SELECT /*PRG #1597*/ M.CODIGO_MATERIAL"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO_USUARIO GU"),
        QStringLiteral("    ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND G.ATIVO = 1"),
        QStringLiteral("   AND GU.USUARIO = UPPER(TRIM(USER))"),
        QStringLiteral("   AND GU.SOLICITA_COMPRA = 1"),
    });
    v->setObjectName(QStringLiteral("q_validacao"));
    v->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo);
    v->open();
    if (v->isEmpty()) {
        ui::error(tr("Usuário conectado não tem permissão para solicitar compra deste Material. "
                     "Verificar permissão \"Solicitar Compra\" no cadastro de grupos de "
                     "Família! !"),
                  this);
        recusa(DBEdit2);
    }
    // This column is the material's own default warehouse, not the one of the stock row, which the
    // query returns as ALMOXARIFADO_ESTOQUE. It comes from MATERIAL and is the same on each row,
    // so reading the first row is enough.
    if (e->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->isNull()) {
        ui::error(tr("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"),
                  this);
        recusa(DBEdit2);
    }
    // The search above does not compare the warehouse with the company or look at whether the
    // stock row is active, so that is checked here. With no warehouse typed, the check waits for
    // DBEdit13Exit.
    if (campo("CODIGO_ALMOXARIFADO")->asFloat() != 0)
        ValidaAlmoxarifado(campo("CODIGO_ALMOXARIFADO")->asFloat(),
                           campo("CODIGO_EMPRESA")->asFloat(), codigo);

    // The default account: the family and group's own when they have exactly one, the first of
    // them for a stock request.
    TempQuery c({
        QStringLiteral("SELECT /*PRG #1597*/ COUNT(*)"),
        QStringLiteral("  FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GOE"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M"),
        QStringLiteral("    ON M.CODIGO_FAMILIA = GOE.CODIGO_FAMILIA AND M.CODIGO_GRUPO = "
                       "GOE.CODIGO_GRUPO"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });
    c->setObjectName(QStringLiteral("Q_Checagem"));
    c->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo);
    c->open();
    // COUNT(*) without grouping returns one row even when nothing matches, so field(0) can be read
    // without an isEmpty() test. If the count is 0 and three accounts are permitted, a direct
    // request keeps the account it has, while a stock request takes the first of the three.
    if (c->field(0)->asInteger() == 0 || estoque) {
        abreContasPermitidas(false, QVariant());
        if (!Q_Verifica_conta_contabil->isEmpty() &&
            (Q_Verifica_conta_contabil->recordCount() == 1 || estoque)) {
            Q_Verifica_conta_contabil->first();
            // Column 1 is the account code and column 0 its description, so the order of the
            // select list in abreContasPermitidas matters here.
            campo("CODIGO_EMPENHO")->setValue(Q_Verifica_conta_contabil->field(1)->value());
            // Puts the default through the same checks as a typed account. The field must be set
            // first, because the handler reads the code from it and may reopen
            // Q_Verifica_conta_contabil. A refusal there also ends this handler, with the focus
            // sent to the account.
            DBEdit14Exit();
        }
    }
    // Checks the cost object as well, since the account step may have filled it or the record may
    // already hold one. It does nothing when that field is empty.
    DBEdit12Exit();

    // The description of the default conversion unit wins over that of the material's own unit.
    // UNIDADE_DEFAULT = 1 stands in the join condition, because in the WHERE clause it would drop
    // materials that have no conversion.
    TempQuery m({
        QStringLiteral("SELECT /*PRG #1597*/ M.NOME MATERIAL, F.NOME FAMILIA, G.NOME GRUPO,"),
        QStringLiteral("       F.CODIGO_FAMILIA, G.CODIGO_GRUPO,"),
        QStringLiteral("       COALESCE(UC.DESCRICAO, UE.DESCRICAO) UNIDADE_MEDIDA,"),
        QStringLiteral("       COALESCE(I.COMPRA, 0) EFETUA_COMPRA, G.ATIVO GRUPO_ATIVO, "
                       "M.LEAD_TIME"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral("  JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.IDENTIFICACAO I ON I.CODIGO_IDENTIFICACAO = "
                       "M.CODIGO_IDENTIFICACAO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.CONVERSAO_UNIDADE CU"),
        QStringLiteral("    ON CU.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND CU.UNIDADE_DEFAULT = 1"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UC ON UC.CODIGO_UNIDADE_MEDIDA = "
                       "CU.UNIDADE_MEDIDA_CONVERSAO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UE ON UE.CODIGO_UNIDADE_MEDIDA = "
                       "M.CODIGO_UNIDADE_MEDIDA"),
        QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
    });
    m->setObjectName(QStringLiteral("Q_Pesquisa_Material"));
    m->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo);
    m->open();
    if (!m->isEmpty()) {
        // The column aliases of the query equal the record's field names, so one list serves both
        // sides. Renaming an alias breaks the copy.
        for (const char* nome : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"})
            campo(nome)->setValue(m->fieldByName(QLatin1String(nome))->value());
        // The COALESCE in the query turns a missing identification into 0, so a material without
        // one is refused like one marked as not for purchase.
        if (m->fieldByName(QStringLiteral("EFETUA_COMPRA"))->asInteger() == 0) {
            ui::error(tr("ATENÇÃO: De acordo com a identificação deste material, ele não está "
                         "liberado para compra ! "),
                      this);
            recusa(DBEdit2);
        }
        if (m->fieldByName(QStringLiteral("GRUPO_ATIVO"))->asInteger() == 0) {
            ui::error(mensagemGrupoDesativado(*m.get()), this);
            recusa(DBEdit2);
        }
    }
    // Reached once the material has passed the checks above, and for edited records as well as new
    // ones.
    AtualizaPainelEstoque();
    // The delivery date is derived for new records. An edit keeps the date already stored.
    if (!inserindo())
        return;
    const bool leadTime =
        data::variantToDouble(LeConfiguracao(QStringLiteral("UTILIZA_LEAD_TIME"))) == 1;
    // With the setting on, a request dated 10 March for a material with a lead time of 15 days
    // gets 25 March. The input is then locked so that the derived date stands. Without a request
    // date there is nothing to add the days to, and the other branch applies.
    if (leadTime && !m->isEmpty() && !campo("DATA")->isNull()) {
        campo("PREVISAO_ENTREGA")
            ->setAsDate(campo("DATA")->asDate().addDays(
                m->fieldByName(QStringLiteral("LEAD_TIME"))->asInteger()));
        AdrockDBDateTimeEdit2->setEnabled(false);
    } else {
        // Opens the input again, as an earlier material may have locked it, and removes the date
        // left from that material.
        AdrockDBDateTimeEdit2->setEnabled(true);
        campo("PREVISAO_ENTREGA")->clear();
    }
}

// --- cost object and account ----------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit12Exit() {
    // isHidden() asks about the group box itself, whereas isVisible() would also be false whenever
    // a parent window is not shown. A hidden box means the cost object is not checked.
    if (!editando() || campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->isNull() || GroupBox1->isHidden())
        return;
    TempQuery o({
        QStringLiteral("SELECT /*PRG #1597*/ DESCRICAO, ATIVO"),
        QStringLiteral("  FROM KORVA_GER.OBJETO_CUSTO"),
        QStringLiteral(" WHERE CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"),
    });
    o->paramByName(QStringLiteral("codigo_objeto_custo"))
        .setAsFloat(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->asFloat());
    o->open();
    if (o->isEmpty()) {
        ui::error(tr("Objeto de Custo Inexistente !"), this);
        // Clears the description of the previous cost object, so that it does not stand next to a
        // code that was not found.
        Label17->clear();
        recusa(DBEdit12);
    }
    // Set before the test for an inactive object, so the user can see which one is being refused.
    Label17->setText(o->fieldByName(QStringLiteral("DESCRICAO"))->asString());
    if (o->fieldByName(QStringLiteral("ATIVO"))->asInteger() == 0) {
        ui::warning(tr("Objeto de Custo não esta Ativo!!"), this);
        recusa(DBEdit12);
    }
}

// Checks that the account exists and is active, then goes one of two ways. Without the unified
// chart of accounts it proposes a cost object from the group's setup. With it, the account decides
// how the cost object is entered, and a direct request must also find the account in the permitted
// list.
void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit14Exit() {
    // Trimmed first, so a code made up of spaces counts as empty.
    const QString codigo = campo("CODIGO_EMPENHO")->asString().trimmed();
    if (!editando() || codigo.isEmpty() || GroupBox1->isHidden())
        return;
    const bool unificado = plano_contas_unificado == 1;
    TempQuery e({
        QStringLiteral("SELECT /*PRG #1597*/ DESCRICAO, ATIVO"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO"),
        QStringLiteral(" WHERE CODIGO_EMPENHO = :codigo_empenho"),
    });
    e->paramByName(QStringLiteral("codigo_empenho")).setAsString(codigo);
    e->open();
    if (e->isEmpty()) {
        ui::error(unificado ? tr("Conta contábil inexistente !") : tr("Empenho Inexistente !"),
                  this);
        Label18->clear();
        recusa(DBEdit14);
    }
    Label18->setText(e->fieldByName(QStringLiteral("DESCRICAO"))->asString());
    // Fills, opens or clears the cost object according to the account, before the remaining tests
    // run.
    if (unificado)
        verifica_conta_contabil(codigo);
    if (e->fieldByName(QStringLiteral("ATIVO"))->asInteger() == 0) {
        ui::warning(tr("Empenho Desativado!!"), this);
        recusa(DBEdit14);
    }
    if (!unificado) {
        TempQuery g({
            QStringLiteral("SELECT /*PRG #1597*/ GOE.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GOE"),
            QStringLiteral("  JOIN KORVA_MAT.MATERIAL M"),
            QStringLiteral("    ON M.CODIGO_FAMILIA = GOE.CODIGO_FAMILIA AND M.CODIGO_GRUPO = "
                           "GOE.CODIGO_GRUPO"),
            QStringLiteral(" WHERE M.CODIGO_MATERIAL = :codigo_material"),
            QStringLiteral("   AND GOE.CODIGO_EMPENHO = :codigo_empenho"),
        });
        g->setObjectName(QStringLiteral("Q_Checagem3"));
        g->paramByName(QStringLiteral("codigo_material"))
            .setAsFloat(campo("CODIGO_MATERIAL")->asFloat());
        g->paramByName(QStringLiteral("codigo_empenho")).setAsString(codigo);
        g->open();
        // The group's cost object is taken when this account has one set up and the record has
        // none, so a value already entered is kept.
        if (!g->isEmpty() && !g->field(0)->isNull() &&
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->isNull()) {
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->setValue(g->field(0)->value());
            // Setting the field does not by itself look up the description or test whether the
            // object is active, so its exit handler is run for that.
            DBEdit12Exit();
        }
        return;
    }
    // The permitted list below binds direct requests, type 2. The others finish with the checks
    // already made.
    if (campo("TIPO")->asInteger() != 2)
        return;
    // Opens the list narrowed to this account; a row means it is permitted. If there is none, the
    // full list is opened to find out which message fits.
    abreContasPermitidas(true, codigo);
    if (!Q_Verifica_conta_contabil->isEmpty())
        return;
    abreContasPermitidas(false, QVariant());
    QString mensagem;
    // The order of the list puts '1' before '0', so the first row is enough to tell the cases
    // apart. An empty list gives the first message. A '1' on top means accounts tied to the
    // material's group exist and this is not one of them. A '0' on top means the account fails the
    // company's general conditions.
    if (Q_Verifica_conta_contabil->isEmpty())
        mensagem = tr("Código conta contábil informado não existe");
    else if (Q_Verifica_conta_contabil->fieldByName(QStringLiteral("MENSAGEM"))->asString() ==
             QLatin1String("1"))
        mensagem = tr("Conta contábil inválida para o material informado (Material: %1).")
                       .arg(campo("MATERIAL")->asString()) +
                   QLatin1Char('\n') +
                   tr("Só serão permitidas o uso das contas contábeis configuradas na aba "
                      "\"Consumo\" do cadastro do grupo deste material(Grupo: %1).")
                       .arg(campo("GRUPO")->asString());
    else
        mensagem = tr("Conta contábil inválida para esta empresa");
    ui::warning(mensagem, this);
    // The description was shown as soon as the account was found, so it has to be removed again on
    // refusal.
    Label18->clear();
    recusa(DBEdit14);
}

// Opens the accounts the material may use, as a union of four sources. General company accounts
// carry '0' and count when the group has no accounts of its own and is not tied to one. The
// group's configured accounts, its single account when others are not allowed, and all active
// accounts when they are, carry '1'. The outer SELECT lets the optional filter and the sort use
// the aliases over the whole union.
void TF_Detalhe_Solicitacao_Compra2_Novo::abreContasPermitidas(bool umaConta,
                                                               const QVariant& codigo_empenho) {
    // Restricted accounts ('1') first, then by code: the list's first row is always the same.
    QStringList sql{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT /*PRG #1597*/ E.DESCRICAO \"DESCRIÇÃO\", E.CODIGO_EMPENHO "
                       "\"CÓDIGO\", '0' MENSAGEM"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND ") + kContaDaEmpresa,
        QStringLiteral("   AND ") + kContaFolha,
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GOE"),
        QStringLiteral("                    WHERE GOE.CODIGO_FAMILIA = :codigo_familia AND "
                       "GOE.CODIGO_GRUPO = :codigo_grupo)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO G"),
        QStringLiteral("                    WHERE G.CODIGO_FAMILIA = :codigo_familia AND "
                       "G.CODIGO_GRUPO = :codigo_grupo"),
        QStringLiteral("                      AND G.CODIGO_EMPENHO IS NOT NULL AND "
                       "G.PERMITE_TODAS_CONTAS_CONSUMO = 0)"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT E.DESCRICAO, E.CODIGO_EMPENHO, '1'"),
        QStringLiteral("  FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GOE"),
        QStringLiteral("  JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = GOE.CODIGO_EMPENHO"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE GOE.CODIGO_FAMILIA = :codigo_familia AND GOE.CODIGO_GRUPO = "
                       ":codigo_grupo"),
        QStringLiteral("   AND ") + kContaDaEmpresa,
        QStringLiteral("   AND ") + kContaFolha,
        QStringLiteral("UNION"),
        QStringLiteral("SELECT E.DESCRICAO, E.CODIGO_EMPENHO, '1'"),
        QStringLiteral("  FROM KORVA_MAT.GRUPO G"),
        QStringLiteral("  JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = G.CODIGO_EMPENHO"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE G.CODIGO_FAMILIA = :codigo_familia AND G.CODIGO_GRUPO = "
                       ":codigo_grupo"),
        QStringLiteral("   AND G.PERMITE_TODAS_CONTAS_CONSUMO = 0"),
        QStringLiteral("   AND ") + kContaDaEmpresa,
        QStringLiteral("   AND ") + kContaFolha,
        QStringLiteral("UNION"),
        QStringLiteral("SELECT E.DESCRICAO, E.CODIGO_EMPENHO, '1'"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("  JOIN KORVA_MAT.GRUPO G"),
        QStringLiteral("    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
                       "M.CODIGO_GRUPO"),
        QStringLiteral(" WHERE G.PERMITE_TODAS_CONTAS_CONSUMO = 1 AND E.ATIVO = 1"),
        QStringLiteral(") X"),
        umaConta ? QStringLiteral("WHERE \"CÓDIGO\" = :CODIGO_EMPENHO") : QString(),
        QStringLiteral("ORDER BY MENSAGEM DESC, \"CÓDIGO\""),
    };
    // DBEdit2Exit and DBEdit14Exit share this query, and each call replaces its text and rows.
    // Take what is needed from a row before anything that may call this method again.
    Query* q = Q_Verifica_conta_contabil;
    q->close();
    q->setSql(sql);
    // The family and group are read from the material register, because the union compares them by
    // code and the record receives their names in FAMILIA and GRUPO.
    TempQuery m({QStringLiteral("SELECT /*PRG #1597*/ CODIGO_FAMILIA, CODIGO_GRUPO FROM "
                                "KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :codigo_material")});
    m->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo("CODIGO_MATERIAL")->asFloat());
    m->open();
    // An unknown material sends -1 for family and group. As long as no group has that code, the
    // sources tied to a group return nothing and the company's general accounts remain.
    q->paramByName(QStringLiteral("codigo_familia"))
        .setAsFloat(m->isEmpty() ? -1 : m->field(0)->asFloat());
    q->paramByName(QStringLiteral("codigo_grupo"))
        .setAsFloat(m->isEmpty() ? -1 : m->field(1)->asFloat());
    q->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo("CODIGO_MATERIAL")->asFloat());
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA")->asFloat());
    // The parameter is part of the SQL text when umaConta is set, so it is bound under the same
    // condition.
    if (umaConta)
        q->paramByName(QStringLiteral("CODIGO_EMPENHO"))
            .setAsString(data::variantToText(codigo_empenho).trimmed());
    q->open();
}

// Turns the account's two indicators into the state of the cost object input. If centro and
// objetos are both 1, the single object is filled in and locked. If centro is 1 and objetos is 4,
// the user picks one. If centro is 0, the object is cleared and locked.
void TF_Detalhe_Solicitacao_Compra2_Novo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    Query* q = Q_ContaContabil;
    q->close();
    q->paramByName(QStringLiteral("codigo_empenho"))
        .setAsString(data::variantToText(codigo_empenho).trimmed());
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo("CODIGO_EMPRESA")->asFloat());
    q->open();
    // While consulting, the record is not put into edit mode; labels and buttons are still updated
    // below.
    if (!consultando_)
        poeEmEdicao();
    // An account the query does not find counts as 0 in both indicators, and so ends in the branch
    // that clears and locks the cost object.
    const int centro =
        q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->asInteger());
    const int objetos =
        q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->asInteger());
    // Read after poeEmEdicao(), which may have changed the state. Each write to the record below
    // depends on it.
    const bool escreve = editando();
    if (centro == 1 && objetos == 1) {
        if (escreve)
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")
                ->setValue(q->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->value());
        Label17->setText(q->fieldByName(QStringLiteral("DESCRICAO"))->asString());
        SpeedButton4->setEnabled(false);
        DBEdit12->setEnabled(false);
    } else if (centro != 0) {
        // The value is left as it is, so a cost object already chosen survives leaving the account
        // field again.
        SpeedButton4->setEnabled(true);
        DBEdit12->setEnabled(true);
    } else {
        if (escreve && !campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->isNull())
            campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->clear();
        Label17->clear();
        SpeedButton4->setEnabled(false);
        DBEdit12->setEnabled(false);
    }
}

// Answers without a message and without reading the form's record, so the caller supplies the
// company and decides what to do. The conditions are those of the general accounts in
// abreContasPermitidas, without the restrictions of a material's group.
bool TF_Detalhe_Solicitacao_Compra2_Novo::contaFinanceiraValida(const QString& conta,
                                                                double codigo_empresa) {
    TempQuery c({
        QStringLiteral("SELECT /*PRG #1597*/ E.CODIGO_EMPENHO"),
        QStringLiteral("  FROM KORVA_GER.EMPENHO E"),
        QStringLiteral("  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :codigo_empenho"),
        QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND ") + kContaDaEmpresa,
        QStringLiteral("   AND ") + kContaFolha,
    });
    c->paramByName(QStringLiteral("codigo_empenho")).setAsString(conta.trimmed());
    c->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    c->open();
    return !c->isEmpty();
}

// --- warehouse, requester, company, service order ----------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::ValidaAlmoxarifado(double codigo_almoxarifado,
                                                             double codigo_empresa,
                                                             double codigo_material) {
    // A material code of 0 switches the material condition off, and the question becomes whether
    // the warehouse belongs to the company and holds any stock row. Each row tells whether that
    // material is active in that warehouse.
    TempQuery a({
        QStringLiteral("SELECT /*PRG #1597*/ E.ATIVO"),
        QStringLiteral("  FROM KORVA_MAT.V_ALMOXARIFADO A"),
        QStringLiteral(
            "  JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE A.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND A.CODIGO_ALMOXARIFADO = :codigo_almoxarifado"),
        QStringLiteral("   AND (:codigo_material = 0 OR E.CODIGO_MATERIAL = :codigo_material)"),
        QStringLiteral(" ORDER BY E.CODIGO_MATERIAL"),
    });
    a->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    a->paramByName(QStringLiteral("codigo_almoxarifado")).setAsFloat(codigo_almoxarifado);
    a->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigo_material);
    a->open();
    // The message needs a visible parent, so the list window takes over when this form is not
    // shown. The cast gives both sides of the conditional one common pointer type.
    QWidget* pai = isVisible() ? static_cast<QWidget*>(this) : lista_;
    // Codes travel as double, and QString::number() on a double would print 1234567 as
    // 1.23457e+06. Going through qlonglong keeps all the digits.
    auto numero = [](double v) { return QString::number(qlonglong(v)); };
    if (a->isEmpty()) {
        ui::error(
            tr("ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao "
               "material %3! Por favor, verifique! ")
                .arg(numero(codigo_almoxarifado), numero(codigo_empresa), numero(codigo_material)),
            pai);
        // Aborts without moving the focus, because both the material and the warehouse handlers
        // call this method and it does not know which field to return to.
        data::raiseAbort();
    }
    // Judged on the first row. With a material code of 0, that is the row with the lowest material
    // code.
    if (a->field(0)->asInteger() == 0) {
        ui::error(tr("Operação não permitida! Almoxarifado %1 desativado para o Material %2! "
                     "Verifique o cadastro de Materiais!")
                      .arg(numero(codigo_almoxarifado), numero(codigo_material)),
                  pai);
        data::raiseAbort();
    }
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit13Exit() {
    if (!editando())
        return;
    if (campo("CODIGO_ALMOXARIFADO")->isNull()) {
        lblAlmoxarifado->clear();
        return;
    }
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"),
                   QStringLiteral("CODIGO_ALMOXARIFADO"), campo("CODIGO_ALMOXARIFADO")->value());
    if (data::isNull(nome)) {
        ui::warning(tr("Almoxarifado não cadastrado ou inativo no Sistema!"), this);
        // Unlike the handlers that use recusa(), this one empties the field and then aborts
        // without asking for the focus back.
        campo("CODIGO_ALMOXARIFADO")->clear();
        lblAlmoxarifado->clear();
        data::raiseAbort();
    }
    lblAlmoxarifado->setText(data::variantToText(nome));
    // Without a material there is no pair to check yet. DBEdit2Exit makes the same call once the
    // material is entered, so either order of typing is covered.
    if (!campo("CODIGO_MATERIAL")->isNull())
        ValidaAlmoxarifado(campo("CODIGO_ALMOXARIFADO")->asFloat(),
                           campo("CODIGO_EMPRESA")->asFloat(), campo("CODIGO_MATERIAL")->asFloat());
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit11Exit() {
    // There is no editando() test here, so the requester's name is also looked up when the record
    // is merely shown. A code of 0 is treated as no requester.
    if (campo("CODIGO_FUNCIONARIO")->asFloat() == 0) {
        Label21->clear();
        return;
    }
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                   QStringLiteral("CODIGO_FUNCIONARIO"), campo("CODIGO_FUNCIONARIO")->value());
    if (!data::isNull(nome)) {
        Label21->setText(data::variantToText(nome));
        return;
    }
    Label21->clear();
    ui::error(tr("Funcionário Inexistente !"), this);
    recusa(DBEdit11);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::DBEdit1Exit() {
    if (!editando())
        return;
    // The extra condition limits the search to the companies the user may work with. An unknown
    // company and one that is not permitted both give no name, and therefore the same message.
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")->value(),
                   QStringLiteral("CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                                  "KORVA.EMPRESAS_PERMITIDAS)"));
    if (!data::isNull(nome)) {
        Label8->setText(data::variantToText(nome));
        return;
    }
    ui::warning(tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), this);
    Label8->clear();
    recusa(DBEdit1);
}

void TF_Detalhe_Solicitacao_Compra2_Novo::edtOrdemServicoExit() {
    if (!editando())
        return;
    if (campo("SEQUENCIAL_ORDEM_SERVICO")->isNull()) {
        txtOrdemServico->clear();
        return;
    }
    // An order counts as open while both closing dates are empty; a preliminary closing is enough
    // to exclude it. That is why the message below covers missing and closed orders together.
    TempQuery o({
        QStringLiteral("SELECT /*PRG #1597*/ DESCRICAO_ORDEM_SERVICO"),
        QStringLiteral("  FROM KORVA_MAN.ORDEM_SERVICO"),
        QStringLiteral(" WHERE SEQUENCIAL_ORDEM_SERVICO = :sequencial_ordem_servico"),
        QStringLiteral("   AND DATA_PRE_ENCERRAMENTO IS NULL"),
        QStringLiteral("   AND DATA_ENCERRAMENTO IS NULL"),
    });
    o->paramByName(QStringLiteral("sequencial_ordem_servico"))
        .setAsFloat(campo("SEQUENCIAL_ORDEM_SERVICO")->asFloat());
    o->open();
    if (!o->isEmpty()) {
        txtOrdemServico->setText(o->field(0)->asString());
        // The description goes into the record as well as the label, so it is kept together with
        // the order number.
        campo("DESCRICAO_ORDEM_SERVICO")->setValue(o->field(0)->value());
        return;
    }
    ui::error(tr("Ordem de Serviço Inexistente ou Encerrada!"), this);
    txtOrdemServico->clear();
    recusa(edtOrdemServico);
}

// --- type
// ------------------------------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra2_Novo::AdrockDBRadioGroup1Click() {
    // Runs first because it may change the type to 2. The two adjustments that follow then start
    // from the corrected type.
    ValidaTipoAplicacao();
    ajustaClassificacao();
    ajustaOrdemServico();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::ValidaTipoAplicacao() {
    if (!editando() || campo("CODIGO_MATERIAL")->isNull())
        return;
    TempQuery m({
        QStringLiteral("SELECT /*PRG #1597*/ TIPO_MATERIAL, COALESCE(APLICACAO_DIRETA, 0) "
                       "APLICACAO_DIRETA"),
        QStringLiteral("  FROM KORVA_MAT.MATERIAL"),
        QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
    });
    m->paramByName(QStringLiteral("codigo_material"))
        .setAsFloat(campo("CODIGO_MATERIAL")->asFloat());
    m->open();
    // Nothing changes unless the material has direct application set to 1, its type is not S, and
    // the first option of the radio group is selected.
    if (m->isEmpty() || m->field(0)->asString() == QLatin1String("S") ||
        m->field(1)->asInteger() != 1 || AdrockDBRadioGroup1->itemIndex() != 0)
        return;
    // Corrects the type instead of refusing it: no abort follows, so the click handler goes on
    // with its adjustments after the warning.
    campo("TIPO")->setAsInteger(2);
    AdrockDBRadioGroup1->setFocus();
    ui::warning(tr("Para o material informado, o tipo de Aplicação deve ser Direta."), this);
}

} // namespace compras::requests
