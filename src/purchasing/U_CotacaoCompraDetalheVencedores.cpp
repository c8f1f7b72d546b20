// The winners of the quotation: closing each supplier's quotation, determining the winners
// through the database and cancelling them, changing the winner of a material, splitting a
// material among several winners, and the justification of a purchase quantity other than the
// requested one. Every step that another user may have taken meanwhile is read again from the
// database before it is taken here.

#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraDetalheJustificativa.h"
#include "U_CotacaoCompraDetalheVencedoresDialogo.h"
#include "U_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "data/tempquery.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QPlainTextEdit>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace compras::purchasing {

using data::Field;
using data::Query;
using data::TempQuery;

namespace {

double duasCasas(double v) {
    // Scales to hundredths, rounds to the nearest whole and scales back: 12.346 becomes 1234.6,
    // then 1235, then 12.35. Both quantities compared in this file pass through here, which is
    // what lets ValidaQuantidadeItem test them with ==.
    return std::round(v * 100.0) / 100.0;
}

// A quantity in the material's stock unit, as the database converts it (2 decimals).
double quantidadeConvertida(const QVariant& material, const QString& unidade, double quantidade) {
    TempQuery q({QStringLiteral("SELECT KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(:codigo_material, "
                                ":unidade) FATOR FROM DUAL")});
    q->paramByName(QStringLiteral("codigo_material")).setValue(material);
    q->paramByName(QStringLiteral("unidade")).setAsString(unidade);
    q->open();
    const double fator = q->fieldByName(QStringLiteral("FATOR"))->asFloat();
    // The factor is how many stock units one purchase unit holds: 3 boxes with a factor of 12 give
    // 36. A factor of 1 leaves the quantity as typed, apart from the rounding.
    return duasCasas(fator == 1 ? quantidade : quantidade * fator);
}

// The process's requests of a material in its stock unit (2 decimals): each request counted in
// its own unit, so that it compares with a converted purchase quantity.
double solicitadaConvertida(const QVariant& ano, const QVariant& numero, const QVariant& material) {
    // Requests may be made in different units, so each is converted before the sum, and only the
    // sum is rounded: 2 boxes at a factor of 12 plus 5 single units give 29. With no request in
    // the process the sum is null and COALESCE makes it 0.
    TempQuery q({QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(ROUND(SUM(S.QUANTIDADE * "
                                "KORVA_MAT.F_FATOR_CONVERSAO_COMPRA(S.CODIGO_MATERIAL, "
                                "S.CODIGO_UNIDADE_MEDIDA)), 2), 0) QUANTIDADE"),
                 QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
                 QStringLiteral(" WHERE S.ANO_PROCESSO = :ano_processo"),
                 QStringLiteral("   AND S.NUMERO_PROCESSO = :numero_processo"),
                 QStringLiteral("   AND S.CODIGO_MATERIAL = :codigo_material")});
    q->paramByName(QStringLiteral("ano_processo")).setValue(ano);
    q->paramByName(QStringLiteral("numero_processo")).setValue(numero);
    q->paramByName(QStringLiteral("codigo_material")).setValue(material);
    q->open();
    return duasCasas(q->fieldByName(QStringLiteral("QUANTIDADE"))->asFloat());
}

void executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores) {
    // Binds the values by name and opens the statement, without reading what it returns. Since it
    // is opened and not executed, the callers pass something that yields rows: a SELECT that calls
    // a database routine, or an UPDATE with RETURNING.
    TempQuery q({sql});
    for (const auto& [nome, valor] : valores)
        q->paramByName(nome).setValue(valor);
    q->open();
}

} // namespace

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
    int fornecedores = 0, encerrados = 0;
    // Positions beyond the process's suppliers keep the rows of the process opened before.
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        Query* q = painelFornecedor(i)->Q_Fornecedor;
        // A panel without an open supplier row counts neither as a supplier nor as an open
        // quotation, so an empty panel cannot hold the winner button back.
        if (!q->active() || q->isEmpty())
            continue;
        ++fornecedores;
        if (q->fieldByName(QStringLiteral("ENCERRADA"))->asInteger() == 1)
            ++encerrados;
    }
    // The first test is needed because with no supplier at all 0 would equal 0 and the button
    // would light up. With three suppliers and two closed the result is false, and requests can
    // still be added and taken out.
    const bool todos = fornecedores > 0 && encerrados == fornecedores;
    b_vencedor->setEnabled(todos);
    b_AdicionaSolicitacao->setEnabled(!todos);
    b_ExcluiSolicitacao->setEnabled(!todos);
}

// --- closing one supplier's quotation ----------------------------------------------------------

void TF_CotacaoCompraDetalhe::EncerrarCotacao(PainelFornecedor* p) {
    // One button serves both directions: a closed quotation is opened again and an open one is
    // closed, according to the state on screen. The item data is brought up to date first, because
    // the checks below read the lines from the database.
    AtualizaDadosMateriais();
    Query* q = p->Q_Fornecedor;
    if (!q->active() || q->isEmpty())
        return;
    // Tested before the direction is known, so both the payment terms and the delivery time are
    // required for reopening as well as for closing. The abort leaves the method before the row
    // has been put in edit mode.
    if (q->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))->isNull() ||
        q->fieldByName(QStringLiteral("PRAZO_ENTREGA"))->isNull()) {
        ui::error(tr("É necessário informar os Prazos! "), this);
        data::raiseAbort();
    }
    // What the database holds of the quotation, in one round trip: whether it is closed (-1: the
    // row is gone), how many of its lines carry a value and their sum (the supplier's total).
    TempQuery banco({QStringLiteral("SELECT /*PRG# 2073*/ (SELECT ENCERRADA"),
                     QStringLiteral("          FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                     QStringLiteral("         WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                    ":id_cotacao_compra_fornecedor) ENCERRADA,"),
                     QStringLiteral("       COUNT(*) FILTER (WHERE VALOR_TOTAL > 0) COM_VALOR,"),
                     QStringLiteral("       COALESCE(SUM(VALOR_TOTAL), 0) TOTAL"),
                     QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
                     QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                    ":id_cotacao_compra_fornecedor")});
    banco->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(q->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    banco->open();
    Field* noBanco = banco->fieldByName(QStringLiteral("ENCERRADA"));
    const int encerradaNoBanco = noBanco->isNull() ? -1 : int(noBanco->asInteger());
    if (!editando(q))
        q->edit();
    Field* encerrada = q->fieldByName(QStringLiteral("ENCERRADA"));
    // The screen says closed, so this click reopens. If the database already says 0, another user
    // has reopened it first: the edit is cancelled and nothing is written.
    if (encerrada->asInteger() != 0) {
        if (encerradaNoBanco == 0) {
            ui::warning(tr("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre "
                           "novamente neste Processo de Compra para Atualizar a sua tela! "),
                        this);
            q->cancel();
            return;
        }
        encerrada->setAsInteger(0);
    } else {
        // Closing needs at least one line with a value above zero. A quotation with ten lines of
        // which one is priced passes; one whose lines are all null or 0 is refused.
        if (banco->fieldByName(QStringLiteral("COM_VALOR"))->asInteger() == 0) {
            ui::error(tr("É necessário digitar os valores dos materiais !"), this);
            data::raiseAbort();
        }
        if (encerradaNoBanco == 1) {
            ui::warning(tr("Cotação já encerrada por Outro Usuário! Por favor, saia e entre "
                           "novamente neste Processo de Compra para Atualizar a sua tela! "),
                        this);
            q->cancel();
            return;
        }
        // The total comes from the sum of the stored lines, read in the same statement as the
        // state, and is set before the row is marked closed so that both go out in the same post.
        ValorTotalFornecedor(q, banco->fieldByName(QStringLiteral("TOTAL"))->asFloat());
        encerrada->setAsInteger(1);
    }
    // The save reads the supplier's row again with its item columns (atualizaFornecedor); read
    // here only when it did not. Its payment terms and homologation do not change with it.
    linhaRelida_ = false;
    q->post();
    // The exchange reads the flag and lowers it again in one step. Still false means the post did
    // not bring the row back, and the query is then closed and opened to show what was stored.
    if (!std::exchange(linhaRelida_, false)) {
        q->close();
        q->open();
    }
    HabilitaDesabilitaBotaoVencedor();
}

// --- determining the winners and cancelling them ---------------------------------------------

void TF_CotacaoCompraDetalhe::aplicaEstadoVencedor(bool comVencedor) {
    // This member is what b_vencedorClick later reads to decide between determining and
    // cancelling, so it must change together with the buttons. It is set before the captions are
    // made again.
    comVencedor_ = comVencedor;
    legendasDosBotoes();
    // The two states exclude each other: while winners exist no supplier can be invited, added or
    // have its quotation closed or reopened, and only then can the purchase be concluded or a
    // winner changed.
    b_EnviarConvite->setEnabled(!comVencedor);
    btnAdicionaFornecedor->setEnabled(!comVencedor);
    b_FecharCotacao->setEnabled(comVencedor);
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        p->btnEncerrarCotacao->setEnabled(!comVencedor);
        p->btnVencedor->setEnabled(comVencedor);
        p->btnAlteraVencedor->setEnabled(comVencedor);
    }
}

namespace {

// The suppliers whose quotation is still open, by position ("NOMES", empty when none).
QString sqlAbertos() {
    // A fragment to be placed in a SELECT list; the statement around it must bind
    // :id_cotacao_compra. Names come joined as "ALFA; BETA". A trade name made only of blanks is
    // turned into null by NULLIF and gives way to the company name. Over no rows STRING_AGG gives
    // null, which reads as an empty text.
    return QStringLiteral(
        "(SELECT STRING_AGG(UPPER(COALESCE(NULLIF(TRIM(F.NOME_FANTASIA), ''), F.RAZAO_SOCIAL)), "
        "'; ' ORDER BY CCF.ORDEM) FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF JOIN "
        "KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CCF.CODIGO_FORNECEDOR WHERE "
        "CCF.ID_COTACAO_COMPRA = :id_cotacao_compra AND CCF.ENCERRADA = 0) NOMES");
}

} // namespace

void TF_CotacaoCompraDetalhe::b_vencedorClick() {
    // The button toggles: without winners on screen it determines them, with winners it cancels
    // them. Either way the database is asked first, the user confirms, the work runs in a
    // transaction, and only after it succeeds do the buttons and grids change state.
    const QVariant cotacao = processo(QStringLiteral("ID_COTACAO_COMPRA"));
    // What this screen shows: winners determined or not (the button's caption).
    const bool obter = !comVencedor_;
    // Whether the database holds winners, and (to determine them) who has not closed yet: one
    // round trip.
    TempQuery estado({QStringLiteral("SELECT /*PRG# 2073*/ EXISTS (SELECT 1 FROM "
                                     "KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM JOIN "
                                     "KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF ON "
                                     "CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                                     "CCM.ID_COTACAO_COMPRA_FORNECEDOR WHERE "
                                     "CCF.ID_COTACAO_COMPRA = :id_cotacao_compra AND "
                                     "CCM.VENCEDOR = 1) EXISTE,"),
                      QStringLiteral("       ") +
                          (obter ? sqlAbertos() : QStringLiteral("CAST(NULL AS TEXT) NOMES")),
                      QStringLiteral("  FROM DUAL")});
    estado->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
    estado->open();
    const bool existe = estado->fieldByName(QStringLiteral("EXISTE"))->asBoolean();
    // Screen and database must agree before going on. Cancelling needs winners in the database and
    // determining needs none; the two crossed cases mean that another user got there first, and
    // both end in an abort that asks for the process to be opened again.
    if (!existe && !obter) {
        ui::error(tr("O processo de cancelamento da Apuração do Vencedor já foi feito por outro "
                     "usuário! Por favor, saia e entre novamente neste Processo de Compra para "
                     "Atualizar sua tela! "),
                  this);
        data::raiseAbort();
    }
    if (existe && obter) {
        ui::error(tr("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre "
                     "novamente neste Processo de Compra para Atualizar sua tela! "),
                  this);
        data::raiseAbort();
    }
    if (!obter) {
        if (!ui::confirm(tr("Deseja cancelar o processo de apuração do vencedor deste processo de "
                            "compra ?"),
                         this))
            return;
        // One statement, whole or not at all; afterwards every flag is 0, nothing to read.
        try {
            data::emTransacao(Q_Material->database(), [&] {
                executa(QStringLiteral(
                            "SELECT KORVA_MAT.pkg_cotacao_compra__cancelar_apuracao_vencedor("
                            ":id_cotacao_compra) FROM DUAL"),
                        {{QStringLiteral("id_cotacao_compra"), cotacao}});
            });
        } catch (...) {
            // After a failure the winners are read again so the screen shows what the database
            // really holds. The reading goes through data::guarded because the error worth
            // reporting is the original one, which is rethrown below.
            data::guarded([this] { atualizaVencedores(); });
            throw;
        }
        // Runs only when the cancellation went through: the flags are cleared in memory, then the
        // buttons return to the state without winners, and the grids are redrawn last.
        limpaVencedores();
        aplicaEstadoVencedor(false);
        AtualizaGridsFornecedores();
        return;
    }

    // Every supplier must have closed its quotation (as the database holds it).
    auto abertos = [&](const QString& nomes) {
        // Called twice, with the names read on the click and again with those read after the
        // confirmation, since a supplier's quotation may be reopened while the question is on
        // screen.
        if (nomes.isEmpty())
            return;
        ui::error(tr("Os participantes (") + nomes + tr(") ainda não encerraram a cotação !"),
                  this);
        data::raiseAbort();
    };
    abertos(estado->fieldByName(QStringLiteral("NOMES"))->asString());
    if (!ui::confirm(tr("Deseja apurar o vencedor deste processo de compra ?"), this))
        return;
    // Supplier rows still being edited are posted now, because the checks and the determination
    // work on the stored totals and would not see what is only on screen.
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
        if (editando(painelFornecedor(i)->Q_Fornecedor))
            painelFornecedor(i)->Q_Fornecedor->post();

    // The checks before the determination, in one round trip: who is still open and the
    // minimum number of participants of the band of the highest supplier total.
    TempQuery checagem({
        QStringLiteral("SELECT /*PRG# 2073*/ ") + sqlAbertos() + QStringLiteral(","),
        QStringLiteral("       FX.QUANTIDADE_PARTICIPANTE, FX.PARTICIPANTES"),
        QStringLiteral("  FROM DUAL"),
        QStringLiteral("  LEFT JOIN (SELECT P.QUANTIDADE_PARTICIPANTE,"),
        QStringLiteral("                    (SELECT COUNT(CCF.VALOR_TOTAL) FROM "
                       "KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("                      WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra) "
                       "PARTICIPANTES"),
        QStringLiteral("               FROM KORVA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P"),
        QStringLiteral("              WHERE P.ID_PARAMETRO_MATERIAIS = :id_parametro_materiais"),
        QStringLiteral("                AND (SELECT COALESCE(MAX(CCF.VALOR_TOTAL), 0) FROM "
                       "KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("                      WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra)"),
        QStringLiteral("                    BETWEEN P.VALOR_INICIAL AND P.VALOR_FINAL"),
        QStringLiteral("              ORDER BY P.VALOR_INICIAL"),
        QStringLiteral("              LIMIT 1) FX ON TRUE"),
    });
    // The band comes through a LEFT JOIN on TRUE, so one row returns even when no band fits; the
    // minimum is then null and not enforced. If the highest total is 12,000 and its band runs from
    // 10,000 to 50,000 with a minimum of 3, two participants are refused. Only suppliers with a
    // total count, and among overlapping bands the one that starts lowest is used.
    checagem->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
    // Without a parameter row the value is null, which equals no band's key, so no minimum
    // applies.
    checagem->paramByName(QStringLiteral("id_parametro_materiais"))
        .setValue(
            Q_Parametros->isEmpty()
                ? QVariant()
                : Q_Parametros->fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS"))->value());
    checagem->open();
    abertos(checagem->fieldByName(QStringLiteral("NOMES"))->asString());
    Field* exigidos = checagem->fieldByName(QStringLiteral("QUANTIDADE_PARTICIPANTE"));
    const bool faltamParticipantes =
        !exigidos->isNull() &&
        checagem->fieldByName(QStringLiteral("PARTICIPANTES"))->asInteger() < exigidos->asInteger();
    const QString recusaParticipantes =
        tr("ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %s "
           "fornecedores participantes. Por favor, adicione mais participantes ao processo para "
           "prosseguir")
            .replace(QStringLiteral("%s"), QString::number(exigidos->asInteger()));
    // A material without a value in any quotation is refused before the band. Reading every
    // item row for it costs more than the determination itself (as a login, each row passes the
    // company rules): it is looked for only when a material is left without a winner, or when
    // the band refuses anyway.
    if (faltamParticipantes) {
        // Of the two possible refusals the unpriced material is shown first, since more
        // participants would not settle it. The test is for null and not for empty, because an
        // empty text stands for a material found without a name.
        const QString material = materialSemValor(cotacao);
        ui::error(material.isNull() ? recusaParticipantes : recusaSemValor(material), this);
        data::raiseAbort();
    }

    // Read before the transaction and used inside it: it decides whether a material left without a
    // winner blocks the whole determination.
    const bool brc =
        !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))->asInteger() == 1;
    // Carries the refusal text out of the transaction. It stays empty for other aborts, and that
    // is how the handler below knows whether it has something to show.
    QString recusa;
    try {
        // The determination and the inspection of its result share one transaction, so that a
        // refusal raised after the routine has run also undoes the winners it wrote.
        data::emTransacao(
            Q_Material->database(),
            [&] {
                executa(QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra__apurar_vencedor("
                                       ":id_cotacao_compra, :data_base::date, :converter) FROM "
                                       "DUAL"),
                        {{QStringLiteral("id_cotacao_compra"), cotacao},
                         {QStringLiteral("data_base"), processo(QStringLiteral("DATA_ABERTURA"))},
                         {QStringLiteral("converter"),
                          converterAtual().isEmpty() ? QStringLiteral("N") : converterAtual()}});
                // The winners just written are read back within the transaction, because the loop
                // below looks for gaps in the rows of Q_Material and those still hold the earlier
                // values.
                atualizaVencedores();
                const int vencedor = Q_Material->fieldByName(QStringLiteral("VENCEDOR"))->index();
                int semVencedor = -1;
                // VENCEDOR holds the position of the winning supplier, counted from 1, so 0 or
                // less means the material has none. The loop stops at the first such row; -1
                // afterwards means each material has a winner.
                for (int r = 0; r < Q_Material->recordCount() && semVencedor < 0; ++r)
                    if (data::variantToDouble(Q_Material->rowValue(r, vencedor)) <= 0)
                        semVencedor = r;
                if (semVencedor < 0)
                    return;
                // Shown once the transaction is gone (the routine holds the quotation).
                const QString material = materialSemValor(cotacao);
                if (!material.isNull()) {
                    // The text is only stored here and the abort takes the flow out of the
                    // transaction; the handler shows it afterwards, so no message box keeps the
                    // transaction open while the user reads.
                    recusa = recusaSemValor(material);
                    data::raiseAbort();
                }
                // A priced material without a winner is accepted unless the BRC rule is in use and
                // there are tracked items. In that case the determination is refused as a whole,
                // naming the first such material.
                if (!brc || FItensRastreados <= 0)
                    return;
                const int codigo =
                    Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->index();
                const int nome = Q_Material->fieldByName(QStringLiteral("NOME_MATERIAL"))->index();
                // This error brings its own text, so `recusa` stays empty and the handler for
                // aborts has nothing to add.
                throw Erro(tr("ATENÇÃO. Não foi possível obter o Vendedor para o Material (") +
                           data::variantToText(Q_Material->rowValue(semVencedor, codigo)) +
                           QStringLiteral("-") +
                           data::variantToText(Q_Material->rowValue(semVencedor, nome)) +
                           tr(", não há fornecedor(es) informado(s) com homologação BRC "
                              "Vigente."));
            },
            [this] { data::guarded([this] { atualizaVencedores(); }); });
    } catch (const data::Abort&) {
        // The abort is rethrown after the message, so the buttons below are not switched to the
        // state with winners.
        if (!recusa.isEmpty())
            ui::error(recusa, this);
        throw;
    }
    aplicaEstadoVencedor(true);
    AtualizaGridsFornecedores();
}

QString TF_CotacaoCompraDetalhe::recusaSemValor(const QString& material) const {
    // Worded once for the two places that refuse for this reason: before the determination, when
    // participants are lacking, and after it, when a material was left without a winner.
    return tr("ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material ") + material +
           QStringLiteral(".");
}

QString TF_CotacaoCompraDetalhe::materialSemValor(const QVariant& cotacao) const {
    // Each supplier's rows through its index, summed per material before the one name is read.
    TempQuery q({
        QStringLiteral("SELECT /*PRG# 2073*/ (SELECT M.NOME FROM KORVA_MAT.MATERIAL M"),
        QStringLiteral("                      WHERE M.CODIGO_MATERIAL = G.CODIGO_MATERIAL) NOME"),
        QStringLiteral("  FROM (SELECT L.CODIGO_MATERIAL"),
        QStringLiteral("          FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("         CROSS JOIN LATERAL (SELECT CCM.CODIGO_MATERIAL, CCM.VALOR_TOTAL"),
        QStringLiteral("                               FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("                              WHERE CCM.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCF.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("                             OFFSET 0) L"),
        QStringLiteral("         WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("         GROUP BY L.CODIGO_MATERIAL"),
        QStringLiteral("        HAVING COALESCE(SUM(L.VALOR_TOTAL), 0) = 0) G"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL "
                       "= G.CODIGO_MATERIAL)"),
        QStringLiteral(" ORDER BY G.CODIGO_MATERIAL"),
        QStringLiteral(" LIMIT 1"),
    });
    // A material is returned when its values over all suppliers add up to 0 or are null: null and
    // 0 qualify, null and 10 do not. The one with the lowest code wins, and codes without a
    // material record are passed over. OFFSET 0 keeps PostgreSQL from merging the inner query into
    // the outer one.
    q->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
    q->open();
    // The result has three cases that callers tell apart with isNull: null when each material has
    // a value somewhere, a name when one has not, and an empty but non-null text when that
    // material has no name.
    if (q->isEmpty())
        return QString();
    const QString nome = q->fieldByName(QStringLiteral("NOME"))->asString();
    return nome.isNull() ? QStringLiteral("") : nome;
}

// --- changing the winner of a material ---------------------------------------------------------

QString TF_CotacaoCompraDetalhe::codigoFornecedorNaPosicao(int n) const {
    PainelFornecedor* p = painelFornecedor(n);
    // A position without a panel, or a panel without an open supplier row, gives a null text.
    // Callers can therefore pass the stored winner position directly, even when the material has
    // no winner yet.
    if (!p || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
        return QString();
    return p->Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asString();
}

void TF_CotacaoCompraDetalhe::AlterarVencedor(PainelFornecedor* p) {
    AtualizaDadosMateriais();
    if (!Q_Material->active() || Q_Material->isEmpty() || !p->Q_Fornecedor->active() ||
        p->Q_Fornecedor->isEmpty())
        return;
    const int n = p->indice();
    // The columns of Q_Material are numbered by panel position, so panel 2 reads VALOR_TOTAL_2. A
    // supplier without a value for this material cannot win it, and the abort comes before the
    // dialog is created.
    if (Q_Material->fieldByName(QStringLiteral("VALOR_TOTAL_%1").arg(n))->asFloat() <= 0) {
        ui::error(tr("Este fornecedor não poderá ser o vencedor, pois não foram digitados os "
                     "valores para o mesmo !"),
                  this);
        data::raiseAbort();
    }
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    // The earlier winner is resolved now because the audit text needs it, and the winner column is
    // read again once the change is stored.
    const QString anterior = codigoFornecedorNaPosicao(
        int(Q_Material->fieldByName(QStringLiteral("VENCEDOR"))->asInteger()));
    const QString atual =
        p->Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asString();
    auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheJustificativa>(
        framework::CriaForm<TF_CotacaoCompraDetalheJustificativa>(this));
    dialogo->vencedor = true;
    dialogo->QueryFornecedor = p->Q_Fornecedor;
    dialogo->nomeMaterial = Q_Material->fieldByName(QStringLiteral("NOME_MATERIAL"))->asString();
    // The dialog receives the storing step as a callback and hands it the justification. It
    // captures the locals by reference, which holds because the dialog runs and is destroyed
    // before this method returns. An error in either statement undoes both.
    dialogo->Grava = [&](const QString& texto) {
        // The change and its audit row together.
        data::emTransacao(Q_Material->database(), [&] {
            executa(QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra_material__mudar_vencedor("
                                   ":id_cotacao_compra, :id_cotacao_compra_fornecedor, "
                                   ":codigo_material, :justificativa) FROM DUAL"),
                    {{QStringLiteral("id_cotacao_compra"),
                      processo(QStringLiteral("ID_COTACAO_COMPRA"))},
                     {QStringLiteral("id_cotacao_compra_fornecedor"),
                      p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
                          ->value()},
                     {QStringLiteral("codigo_material"), material},
                     {QStringLiteral("justificativa"), texto}});
            GravaLogAuditoria(
                QStringLiteral("(Alteração) Alterado o Vencedor do Processo de Compra: ") +
                    processo(QStringLiteral("PROCESSO_COMPRA")).toString() +
                    QStringLiteral(" (Material: ") + data::variantToText(material) +
                    QStringLiteral(" - Vencedor Anterior: ") + anterior +
                    QStringLiteral(" - Vencedor Atual: ") + atual + QStringLiteral(")"),
                QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
        });
    };
    // The outcome is not tested: whether or not the change was stored, the winners of this one
    // material are read again and the grids follow the database.
    dialogo->exec();
    dialogo.reset();
    atualizaVencedoresDoMaterial(material);
    AtualizaGridsFornecedores();
}

// --- several winners of a material ---------------------------------------------------------------

void TF_CotacaoCompraDetalhe::AdicionarRemoverVencedor(PainelFornecedor*) {
    // Splitting a material is an option of the parameters; without a parameter row, or with the
    // option off, the click does nothing.
    if (Q_Parametros->isEmpty() ||
        Q_Parametros->fieldByName(QStringLiteral("PERMITE_VARIOS_VENCEDORES"))->asInteger() != 1)
        return;
    AtualizaDadosMateriais();
    if (!Q_Material->active() || Q_Material->isEmpty())
        return;
    const QVariant cotacao = processo(QStringLiteral("ID_COTACAO_COMPRA"));
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheVencedores>(
        framework::CriaForm<TF_CotacaoCompraDetalheVencedores>(this));
    dialogo->vencedor = true;
    // The suppliers of the material are loaded before the dialog is shown. Leaving it without OK
    // ends the method here, with nothing written.
    dialogo->Abre(cotacao, material);
    if (dialogo->exec() != framework::mrOk)
        return;

    // The grid columns still hold the winners from before the dialog, since nothing has been
    // stored yet. If the flags of positions 1 and 3 are set, the codes of those two suppliers are
    // joined with a comma for the audit text.
    QStringList anteriores;
    for (int i = 1; i <= nFornecedores_; ++i)
        if (Q_Material->fieldByName(QStringLiteral("VENCEDOR_%1").arg(i))->asInteger() == 1)
            anteriores << codigoFornecedorNaPosicao(i);
    dialogo->vencedores_anteriores = anteriores.join(QStringLiteral(", "));

    // A copy of what was chosen for each supplier, so that the transaction further down works from
    // plain values and need not walk the dialog's query again.
    struct Linha {
        QVariant id;
        QVariant quantidade;
        // True only when the quantity differs from the one loaded, so that untouched lines are not
        // updated.
        bool mudouQuantidade;
        bool vence;
    };
    std::vector<Linha> linhas;
    double total = 0;
    Query* v = dialogo->Q_Vencedores;
    for (v->first(); !v->eof(); v->next()) {
        Field* q = v->fieldByName(QStringLiteral("QUANTIDADE"));
        const bool vence = v->fieldByName(QStringLiteral("VENCEDOR"))->asInteger() == 1;
        linhas.push_back({v->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value(),
                          q->value(), !data::variantsEqual(q->value(), q->oldValue()), vence});
        // Losing suppliers stay in the list, because their quantity may have changed and their key
        // is needed below, but they add nothing to the names or to the total.
        if (!vence)
            continue;
        dialogo->vencedores_atuais +=
            v->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->asString() + QStringLiteral(", ");
        // Each winner may quote in its own unit, so the quantities are converted before being
        // added: 10 boxes at a factor of 12 plus 30 single units make 150.
        total += quantidadeConvertida(
            material, v->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->asString(),
            q->asFloat());
    }
    const double solicitada =
        solicitadaConvertida(processo(QStringLiteral("ANO_PROCESSO")),
                             processo(QStringLiteral("NUMERO_PROCESSO")), material);
    // Only an excess asks for the quantity justification. With 100 requested, winners of 60 and 50
    // add up to 110 and need one; 60 and 40, or less, do not.
    dialogo->quantidade = solicitada < duasCasas(total);

    auto justificativa = std::unique_ptr<TF_CotacaoCompraDetalheVencedoresJustificativa>(
        framework::CriaForm<TF_CotacaoCompraDetalheVencedoresJustificativa>(this));
    justificativa->vencedor = dialogo->vencedor;
    justificativa->quantidade = dialogo->quantidade;
    // Leaving the justification without OK stores nothing of the dialog's choice.
    if (justificativa->exec() != framework::mrOk)
        return;
    // The texts are taken out before the transaction begins, so no dialog is waited for while it
    // is open.
    const QString textoVencedor = justificativa->Memo1->toPlainText().trimmed();
    const QString textoQuantidade = justificativa->Memo2->toPlainText().trimmed();

    // Quantities, winners, the quantity justification and the audit row: all or nothing.
    data::emTransacao(Q_Material->database(), [&] {
        // Stored before the winner routine is called, so that the routine finds the new
        // quantities. RETURNING is there because executa opens the statement and needs rows back.
        for (const Linha& l : linhas)
            if (l.mudouQuantidade)
                executa(QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL SET QUANTIDADE = "
                                       ":quantidade WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                       ":id_cotacao_compra_fornecedor AND CODIGO_MATERIAL = "
                                       ":codigo_material RETURNING QUANTIDADE"),
                        {{QStringLiteral("quantidade"), l.quantidade},
                         {QStringLiteral("id_cotacao_compra_fornecedor"), l.id},
                         {QStringLiteral("codigo_material"), material}});
        // The three lists are emptied first, since keys left from an earlier use would otherwise
        // be taken as part of this choice.
        for (int chave : {0, 1, 2})
            LimpaClausulaIn(chave);
        for (const Linha& l : linhas) {
            // List 0 receives the suppliers that win, list 2 those that do not, and list 1 the
            // material. The routine below gets no supplier among its parameters, and the last
            // UPDATE picks its rows from lists 0 and 1. The material is inserted once per
            // supplier, which makes no difference to an IN test.
            InsereClausulaIn(l.vence ? 0 : 2, l.id);
            InsereClausulaIn(1, material);
        }
        if (dialogo->vencedor) {
            executa(QStringLiteral("SELECT "
                                   "KORVA_MAT.pkg_cotacao_compra_material__adicionar_vencedor("
                                   ":id_cotacao_compra, :codigo_material, :justificativa) FROM "
                                   "DUAL"),
                    {{QStringLiteral("id_cotacao_compra"), cotacao},
                     {QStringLiteral("codigo_material"), material},
                     {QStringLiteral("justificativa"), textoVencedor}});
            GravaLogAuditoria(
                QStringLiteral("(Alteração) Adicionado/Removido Vencedor no Processo de Compra: ") +
                    processo(QStringLiteral("PROCESSO_COMPRA")).toString() +
                    QStringLiteral(" (Material: ") + data::variantToText(material) +
                    QStringLiteral(" - Vencedor(es) Anterior(es): ") +
                    dialogo->vencedores_anteriores + QStringLiteral(" - Vencedores Atuais: ") +
                    dialogo->vencedores_atuais + QStringLiteral(")"),
                QStringLiteral("UPDATE"),
                QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
        }
        // Only the winners' lines of this material get the justification, with the current date
        // and the database user. It stays in this transaction because its condition depends on the
        // lists filled above.
        if (dialogo->quantidade)
            executa(QStringLiteral(
                        "UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL SET JUSTIFICATIVA_QUANTIDADE = "
                        ":justificativa, DATA_JUSTIFICATIVA_QTD = CURRENT_DATE, "
                        "USUARIO_JUSTIFICATIVA_QTD = UPPER(TRIM(USER)) WHERE "
                        "ID_COTACAO_COMPRA_FORNECEDOR IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN "
                        "WHERE CHAVE = 0) AND CODIGO_MATERIAL IN (SELECT NUMERO FROM "
                        "KORVA.CLAUSULA_IN WHERE CHAVE = 1) RETURNING CODIGO_MATERIAL"),
                    {{QStringLiteral("justificativa"), textoQuantidade}});
    });
    atualizaVencedoresDoMaterial(material);
    AtualizaGridsFornecedores();
}

// --- a purchase quantity other than the requested one ---------------------------------------

void TF_CotacaoCompraDetalhe::ValidaQuantidadeItem() {
    // Works on the row before it is stored, while the old values are still available for
    // comparison. Each changed quantity ends in one of three ways: equal to the request, justified
    // by the user, or put back. Entries left from an earlier row are dropped first.
    justificativasPendentes_.clear();
    v_informouJustificativa = 0;
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    // Read only when a quantity changed: a row saved after a typed price asks nothing more.
    std::optional<double> solicitada;
    for (int n = 1; n <= std::min(nFornecedores_, int(paineis_.size())); ++n) {
        PainelFornecedor* p = painelFornecedor(n);
        Field* quantidade = Q_Material->fieldByName(QStringLiteral("QUANTIDADE_COMPRA_%1").arg(n));
        // Positions without a supplier row are skipped, and so are quantities that did not change,
        // which avoids both the conversion query and the question.
        if (!p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty() ||
            data::variantsEqual(quantidade->value(), quantidade->oldValue()))
            continue;
        const QVariant linha =
            p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value();
        const double convertida = quantidadeConvertida(
            material,
            Q_Material->fieldByName(QStringLiteral("UNIDADE_COMPRA_%1").arg(n))->asString(),
            quantidade->asFloat());
        // Depends only on the process and the material, so it is read at the first changed
        // quantity and used again for the other suppliers.
        if (!solicitada)
            solicitada =
                solicitadaConvertida(processo(QStringLiteral("ANO_PROCESSO")),
                                     processo(QStringLiteral("NUMERO_PROCESSO")), material);
        // Two boxes at a factor of 12 against a request for 24 match, so no reason is needed; the
        // entry marked true clears any justification stored earlier. Unlike the check for several
        // winners, a quantity below the request also asks for a reason here.
        if (convertida == *solicitada) {
            justificativasPendentes_.push_back({linha, material, QString(), true});
            continue;
        }
        bool informou = false;
        {
            auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheJustificativa>(
                framework::CriaForm<TF_CotacaoCompraDetalheJustificativa>(this));
            dialogo->vencedor = false;
            dialogo->QueryFornecedor = p->Q_Fornecedor;
            dialogo->nomeMaterial =
                Q_Material->fieldByName(QStringLiteral("NOME_MATERIAL"))->asString();
            // Kept until the row itself is stored (GravaJustificativasQuantidade).
            dialogo->Grava = [&](const QString& texto) {
                // Nothing is written to the database at this point: the text waits in the list
                // together with the supplier's key and the material. `informou` records that the
                // callback ran, which is how the code after the dialog knows a reason was given.
                justificativasPendentes_.push_back({linha, material, texto, false});
                informou = true;
            };
            dialogo->exec();
        }
        // Without a reason the quantity goes back to its old value, so the row is then stored as
        // if it had not been changed. The member becomes 1 as soon as one supplier's quantity has
        // been justified, and a later refusal does not lower it.
        if (informou)
            v_informouJustificativa = 1;
        else
            quantidade->setValue(quantidade->oldValue());
    }
}

void TF_CotacaoCompraDetalhe::GravaJustificativasQuantidade() {
    // The list is taken over into a local and the member emptied before the first UPDATE, so an
    // error halfway does not leave entries to be written again with the next row. The clear is
    // needed because a moved-from vector is not guaranteed to be empty.
    const std::vector<JustificativaQuantidade> pendentes = std::move(justificativasPendentes_);
    justificativasPendentes_.clear();
    for (const JustificativaQuantidade& j : pendentes) {
        TempQuery q({QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
                     QStringLiteral("   SET JUSTIFICATIVA_QUANTIDADE = :justificativa,"),
                     QStringLiteral("       DATA_JUSTIFICATIVA_QTD = CASE WHEN :limpa = 1 THEN "
                                    "NULL ELSE CURRENT_DATE END,"),
                     QStringLiteral("       USUARIO_JUSTIFICATIVA_QTD = CASE WHEN :limpa = 1 "
                                    "THEN NULL ELSE UPPER(TRIM(USER)) END"),
                     QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                    ":id_cotacao_compra_fornecedor"),
                     QStringLiteral("   AND CODIGO_MATERIAL = :codigo_material")});
        // A cleared justification is written as null, and the flag bound below makes the date and
        // the user null with it, so the three columns are filled or emptied together.
        if (j.limpa)
            q->paramByName(QStringLiteral("justificativa")).clear();
        else
            q->paramByName(QStringLiteral("justificativa")).setAsString(j.texto);
        q->paramByName(QStringLiteral("limpa")).setAsInteger(j.limpa ? 1 : 0);
        q->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setValue(j.idFornecedor);
        q->paramByName(QStringLiteral("codigo_material")).setValue(j.material);
        q->execSql();
    }
}

} // namespace compras::purchasing
