// Closing a quotation into purchase orders, as the buyer does it from the workspace: "&Fechar
// Compra" generates the orders and shows the closing window; there the instalments are adjusted,
// the orders sent to approval or the closing undone; the process list follows each step. A second
// session, of another buyer, changes the process in between to show the guards.

#include "framework/C_PesquisaGlobal5.h"
#include "purchasing/U_CotacaoCompraFechamento.h"
#include "support/screenshot.h"
#include "workspace_support.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace testing_support;
using compras::purchasing::TF_CotacaoCompraDetalheFechamento;
using compras::purchasing::TF_CotacaoCompraDetalheFechamentoCondicao;

namespace {

// Winners determined (two suppliers, one material split between them), no orders yet.
const char* const kComVencedor = "ADITIVOS E AROMAS - LINHA DE BISCOITOS";
// Orders generated, not sent to approval; one supplier's condition has no instalments.
const char* const kComOrdens = "FARINHAS - PRODUÇÃO DE BISCOITOS";

// Ending shared by the messages of the guards against another user. The tests append it to the
// specific sentence and compare the whole text, so its leading and trailing spaces matter.
const QString kSaia = QStringLiteral(" Por favor, saia e entre novamente neste Processo de Compra "
                                     "para Atualizar sua tela! ");

// A session beside the module's own: another demo buyer's, or the superuser's (empty login).
class Sessao {
public:
    explicit Sessao(const QString& login) : c_(TestDatabase::instance().connect(login)) {}
    ~Sessao() {
        if (c_)
            PQfinish(c_);
    }
    // The object owns its connection; a copy would make two destructors call PQfinish on the same
    // pointer.
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;
    // Runs a statement; the error text when it fails (empty when it succeeds).
    QString exec(const QString& sql) {
        PGresult* r = PQexec(c_, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        QString erro;
        // A select ends in PGRES_TUPLES_OK and a statement without a result set in
        // PGRES_COMMAND_OK, so both count as success. The interferences below are selects that
        // call functions and take the first path.
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
            erro = QString::fromUtf8(PQresultErrorMessage(r));
        // The error text belongs to the result, so it has to be copied into the QString before
        // this frees it.
        PQclear(r);
        return erro;
    }
    // The first column of the first row.
    QString valor(const QString& sql) {
        PGresult* r = PQexec(c_, sql.toUtf8().constData());
        // A failed statement, an empty result and a NULL all come back as an empty string, so use
        // exec when the error text matters.
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QString();
        PQclear(r);
        return v;
    }

private:
    // Owned by this object and closed in the destructor.
    PGconn* c_;
};

// Shared steps of the closing tests. A test finds its process by description, opens the workspace
// with abre and, inside that, runs its checks on the closing window through fechaCompra. The
// helpers ordens and situacao read the tables, so a test can compare what the screen shows with
// what was written.
class FechamentoTest : public WorkspaceTest {
protected:
    // Looks the process up by its description, so the tests don't depend on the number it was
    // given. If nothing matches, toInt gives 0 and the later steps have no process to work on.
    int numero(const char* descricao) {
        return scalar(QStringLiteral("select numero_processo from korva_mat.processo_compra "
                                     "where descricao = '%1'")
                          .arg(QString::fromUtf8(descricao)))
            .toInt();
    }
    TF_CotacaoCompraDetalheFechamento* fechamento() { return w->F_CotacaoCompraDetalheFechamento; }
    // The orders of the process as the window names them.
    QString ordens(int n) {
        // The separator and the order by number match the way the tests join the tab titles, so
        // the two strings can be compared directly. With no orders string_agg yields NULL, which
        // the tests expect as an empty string.
        return scalar(QStringLiteral("select string_agg(ano_ordem_compra || '/' || "
                                     "numero_ordem_compra, '; ' order by numero_ordem_compra) "
                                     "from korva_mat.ordem_compra where ano_processo = 2026 and "
                                     "numero_processo = %1")
                          .arg(n));
    }
    QString situacao(int n) {
        return scalar(QStringLiteral("select situacao from korva_mat.processo_compra where "
                                     "ano_processo = 2026 and numero_processo = %1")
                          .arg(n));
    }
    // Clicks the workspace's closing button, confirms the question and runs `naJanela` in the
    // closing window; the window is closed afterwards unless `naJanela` closed it.
    void fechaCompra(const std::function<void()>& naJanela) {
        // The answer and the window handler are both set up before the click, because the question
        // and the modal window run inside click, which returns only after the window is closed.
        ui->answer(compras::ui::Yes);
        bool aberta = false;
        modal.then([&](QWidget* janela) {
            // Set before the assertion, since a failing ASSERT returns from this lambda only. The
            // flag then still tells a window that opened from one that never did.
            aberta = true;
            ASSERT_EQ(janela, fechamento());
            naJanela();
            // Sending to approval and undoing the closing both close the window on success, so it
            // is closed here only if it is still showing. Otherwise the click below would not
            // return.
            if (fechamento()->isVisible())
                fechamento()->close();
        });
        w->b_FecharCotacao->click();
        // If the window never opened, the checks in naJanela never ran and the test would pass for
        // nothing. The messages shown and the errors collected are printed to tell what stopped
        // it.
        EXPECT_TRUE(aberta) << ui->messageTexts().join('\n').toStdString()
                            << erros.textos.join('\n').toStdString();
    }
    QStringList abas() {
        QStringList r;
        for (int i = 0; i < fechamento()->tabOC->count(); ++i)
            r << fechamento()->tabOC->tabText(i);
        return r;
    }
};

// Starts from a process with winners but no orders and follows one closing through the window, the
// workspace and the process list. The tab titles serve as keys to the generated orders, so the
// expected totals and item counts are read from the tables for the very order on display.
TEST_F(FechamentoTest, ClosingGeneratesTheOrdersAndShowsOneTabPerOrder) {
    const int n = numero(kComVencedor);
    abre(n, [&] {
        EXPECT_EQ(w->b_FecharCotacao->text(), "&Fechar Compra");
        // Declared outside the window's lambda because the titles are compared with the database
        // after the window has closed.
        QStringList vistas;
        fechaCompra([&] {
            vistas = abas();
            TF_CotacaoCompraDetalheFechamento* f = fechamento();
            EXPECT_EQ(f->tabOC->currentIndex(), 0);
            const QString oc = vistas.value(0);
            // The tab title has the form year/number, so the filter joins the two columns the same
            // way instead of splitting the title.
            const QString onde = QStringLiteral("ano_ordem_compra || '/' || numero_ordem_compra = "
                                                "'%1'")
                                     .arg(oc);
            EXPECT_EQ(f->txtOC->text(), oc);
            EXPECT_EQ(f->txtProcesso->text(), QStringLiteral("2026 / %1").arg(n));
            EXPECT_EQ(f->txtTotalCompra->text(),
                      scalar("select korva.formata_valor(valor_total) from "
                             "korva_mat.ordem_compra where " +
                             onde));
            EXPECT_EQ(
                f->Q_ItemCompra->recordCount(),
                scalar("select count(*) from korva_mat.item_compra where aprovado = 1 and " + onde)
                    .toInt());
            EXPECT_GT(f->Q_Parcelas->recordCount(), 0);
            EXPECT_TRUE(f->btnEnviarParaAprovacao->isEnabled());
            EXPECT_TRUE(f->B_AlteraServico->isEnabled());
            screenshot(f, "closing_window");
            // The second tab shows the second order.
            f->tabOC->setCurrentIndex(1);
            // value(1) gives an empty string when there is no second tab, whereas indexing would
            // abort; the count of 2 is checked after the window closes.
            EXPECT_EQ(f->txtOC->text(), vistas.value(1));
        });
        // The exact list also proves that no warning or second question appeared during the
        // closing.
        EXPECT_EQ(ui->messageTexts(), QStringList{"Deseja fechar a compra?"});
        EXPECT_EQ(vistas.join("; "), ordens(n));
        EXPECT_EQ(vistas.size(), 2);
        // The same button now offers the reverse step. Determining the winner and the suppliers'
        // buttons are locked while the orders exist.
        EXPECT_EQ(w->b_FecharCotacao->text(), "&Reabrir Compra");
        EXPECT_FALSE(w->b_vencedor->isEnabled());
        EXPECT_FALSE(painel(1)->PanelFornecedorBotoes->isEnabled());
        EXPECT_FALSE(painel(2)->PanelFornecedorBotoes->isEnabled());
        EXPECT_TRUE(w->GroupBoxOrdensCompra->isVisibleTo(w));
        // The list's row shows the orders, its status still pending.
        EXPECT_EQ(Q_Maintable->fieldByName("ORDEM_COMPRA")->asString(), ordens(n));
        // Generating the orders does not change the status in the list; sending them to approval
        // does, as the next test shows.
        EXPECT_EQ(Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(), "Pendente");
        EXPECT_EQ(Q_Maintable->fieldByName("NUMERO_PROCESSO")->asInteger(), n);
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

TEST_F(FechamentoTest, SendingToApprovalReleasesEveryOrderAndTheListShowsIt) {
    const int n = numero(kComVencedor);
    abre(n, [&] {
        fechaCompra([&] {
            // Second Yes of this test: fechaCompra used the first for the closing question, and
            // this one confirms the sending.
            ui->answer(compras::ui::Yes);
            fechamento()->btnEnviarParaAprovacao->click();
            EXPECT_FALSE(fechamento()->isVisible());
        });
        // The process is at D while its orders are only generated and moves to E once they are
        // sent.
        EXPECT_EQ(situacao(n), "E");
        // Counts orders and not approval rows, so an order with several rows still counts once.
        // The 2 means that one click released both orders, not only the one on the current tab.
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct a.numero_ordem_compra) from "
                                        "korva_mat.ordem_compra_aprovacao a join "
                                        "korva_mat.ordem_compra o using (ano_ordem_compra, "
                                        "numero_ordem_compra) where o.numero_processo = %1")
                             .arg(n)),
                  "2");
        EXPECT_EQ(Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(), "Liberado Aprovação");
        EXPECT_TRUE(lista->ckbLiberadoAprovacao->isChecked());
        EXPECT_TRUE(Q_Maintable->fieldByName("ORDEM_COMPRA_ENTER")
                        ->asString()
                        .contains("Aguardando Aprovação"));
        // Reopening shows the window again, where nothing may be sent or changed any more.
        fechaCompra([&] {
            EXPECT_FALSE(fechamento()->btnEnviarParaAprovacao->isEnabled());
            EXPECT_FALSE(fechamento()->B_AlteraServico->isEnabled());
        });
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Makes the instalments of the second order differ from its total by 0.01 after the window has
// opened, then tries to send from the first tab. The sending must stop with a warning that names
// the second order, and neither order may be released.
TEST_F(FechamentoTest, AnOrderOneCentShortBlocksSendingTheWholeProcess) {
    const int n = numero(kComVencedor);
    abre(n, [&] {
        fechaCompra([&] {
            const QStringList vistas = abas();
            // The update below uses vistas[1], so the test stops here if the second order is
            // missing.
            ASSERT_EQ(vistas.size(), 2);
            // The second order's supplier loses a cent on one instalment.
            TestDatabase::instance().exec(
                QStringLiteral(
                    "update korva_mat.pagamento_compra p set valor_parcela = valor_parcela - "
                    "0.01 from korva_mat.ordem_compra o where o.ano_ordem_compra || '/' || "
                    "o.numero_ordem_compra = '%1' and p.ano_processo = o.ano_processo and "
                    "p.numero_processo = o.numero_processo and p.codigo_fornecedor = "
                    "o.codigo_fornecedor and p.codigo_forma_pagamento = (select "
                    "min(codigo_forma_pagamento) from korva_mat.pagamento_compra x where "
                    "x.numero_processo = o.numero_processo and x.codigo_fornecedor = "
                    "o.codigo_fornecedor)")
                    .arg(vistas[1]));
            const QString total = scalar(QStringLiteral("select korva.formata_valor(valor_total) "
                                                        "from korva_mat.ordem_compra where "
                                                        "ano_ordem_compra || '/' || "
                                                        "numero_ordem_compra = '%1'")
                                             .arg(vistas[1]));
            // The database formats both amounts with the same function, so the expected message
            // follows its number format. The instalments add up to the order's total less the cent
            // taken above.
            const QString soma =
                scalar(QStringLiteral("select korva.formata_valor(valor_total - 0.01) from "
                                      "korva_mat.ordem_compra where ano_ordem_compra || '/' || "
                                      "numero_ordem_compra = '%1'")
                           .arg(vistas[1]));
            // Yes confirms the sending and Ok dismisses the warning that follows it.
            ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
            fechamento()->btnEnviarParaAprovacao->click();
            // The three messages are the closing question, the sending question and the warning.
            // The assertion also guards the use of lastMessage below.
            ASSERT_EQ(ui->messages.size(), 3u);
            EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Warning);
            EXPECT_EQ(ui->lastMessage()->text,
                      "Atenção! Ordem de Compra (" + vistas[1] +
                          "), não confere os valores das parcelas com os valores da compra, total "
                          "das parcelas (" +
                          soma + "), total da compra (" + total + ").");
            EXPECT_TRUE(fechamento()->isVisible());
        });
        // The status stays at D and no order of the process has an approval row, not even the
        // first one, whose instalments were left alone.
        EXPECT_EQ(situacao(n), "D");
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_mat.ordem_compra_aprovacao a "
                                        "join korva_mat.ordem_compra o using (ano_ordem_compra, "
                                        "numero_ordem_compra) where o.numero_processo = %1")
                             .arg(n)),
                  "0");
    });
}

// Opens a process that already has orders, checks that reopening alone leaves them in place, then
// undoes the closing. Afterwards the orders and instalments must be gone, an audit row must name
// them, and the workspace must offer closing again.
TEST_F(FechamentoTest, ReopeningShowsTheOrdersAndUndoingDeletesThemWithAnAuditRow) {
    const int n = numero(kComOrdens);
    // Read before anything is undone: the rows are deleted later, and the audit text is still
    // compared with these order numbers.
    const QString antes = ordens(n);
    ASSERT_FALSE(antes.isEmpty());
    abre(n, [&] {
        EXPECT_EQ(w->b_FecharCotacao->text(), "&Reabrir Compra");
        fechaCompra([&] {
            // Reopening by itself deleted nothing.
            EXPECT_EQ(abas().join("; "), antes);
            EXPECT_EQ(ordens(n), antes);
            ui->answer(compras::ui::Yes);
            fechamento()->btnDesfazerFechamento->click();
            EXPECT_FALSE(fechamento()->isVisible());
        });
        // fechaCompra's Yes answered the first question, about reopening; the Yes queued in the
        // window answered the second, which announces the cancelling of the orders.
        EXPECT_EQ(ui->messageTexts(),
                  (QStringList{"Deseja reabrir a compra?",
                               "Este processo, cancelará as ordens de compra que foram liberadas "
                               "para aprovação, deseja continuar ?"}));
        EXPECT_EQ(ordens(n), "");
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_mat.pagamento_compra where "
                                        "numero_processo = %1")
                             .arg(n)),
                  "0");
        // The empty login reads the log as the superuser. The highest id is taken as the newest
        // row, so anything that logged after the undo would break this check. The temporary
        // session closes at the end of the statement.
        EXPECT_EQ(Sessao(QString()).valor(
                      "select usuario || ' ' || action || ' ' || form || ' ' || observacao from "
                      "korva.log_korva order by id_log_korva desc limit 1"),
                  QStringLiteral("COMPRADOR UPDATE F_CotacaoCompraDetalhe Reaberto a cotaçao do "
                                 "Processo de Compra: %1.\rExcluída as ordens de compra: %2")
                      .arg(n)
                      .arg(antes));
        EXPECT_EQ(w->b_FecharCotacao->text(), "&Fechar Compra");
        EXPECT_TRUE(w->b_vencedor->isEnabled());
        EXPECT_TRUE(painel(1)->PanelFornecedorBotoes->isEnabled());
        // The supplier's buttons come back as a group, yet ending the quotation stays disabled.
        EXPECT_FALSE(painel(1)->btnEncerrarCotacao->isEnabled());
        EXPECT_FALSE(w->GroupBoxOrdensCompra->isVisibleTo(w));
        EXPECT_EQ(Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(), "Pendente");
        EXPECT_EQ(Q_Maintable->fieldByName("ORDEM_COMPRA")->asString(), "");
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// --- guards against another user ---------------------------------------------------------------

struct Interferencia {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* nome;
    // Description of the process, which also fixes the starting state: with winners but no orders
    // the workspace offers closing, with orders it offers reopening.
    const char* processo;
    // What the other buyer does meanwhile (%1 the process number, %2 its quotation).
    const char* sql;
    // Where the buyer then clicks: the workspace's button, or in the closing window.
    enum Onde { Workspace, Enviar, Desfazer } onde;
    // Only the specific sentence; the test appends kSaia to it.
    const char* mensagem;
};

// Each row pairs a screen already open with a change that makes it out of date. In the last row
// the orders are deleted and generated again, so the process has orders once more, but not the
// ones the window is showing. A guard that only asked whether orders exist would let that undo
// through.
const Interferencia kInterferencias[] = {
    {"ClosedByAnother", kComVencedor,
     "select korva_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, %1)", Interferencia::Workspace,
     "Esta Compra já foi fechada por outro usuário!"},
    {"ReopenedByAnother", kComOrdens,
     "select korva_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, %1)",
     Interferencia::Workspace, "Esta Compra já foi reaberta por outro usuário!"},
    {"WinnersClearedByAnother", kComVencedor,
     "select korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(%2)",
     Interferencia::Workspace, "Não é possível Fechar a Compra sem antes Apurar o Vencedor!"},
    {"UndoneByAnotherBeforeSending", kComOrdens,
     "select korva_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, %1)", Interferencia::Enviar,
     "Esta Compra já foi reaberta por outro usuário!"},
    {"UndoneAndClosedAgainBeforeUndoing", kComOrdens,
     "select korva_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, %1), "
     "korva_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, %1)",
     Interferencia::Desfazer, "Esta Compra já foi reaberta por outro usuário!"},
};

// FechamentoTest already derives from a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class OutroUsuarioTest : public FechamentoTest,
                         public ::testing::WithParamInterface<Interferencia> {};

// The workspace is opened first, then the other buyer changes the process in a session of its own,
// and only then does the first buyer click. The order matters: a change made before opening would
// simply be loaded, and the guard would never be reached.
TEST_P(OutroUsuarioTest, AnotherBuyersChangeStopsTheActionWithTheMessage) {
    const Interferencia& c = GetParam();
    const int n = numero(c.processo);
    const QString cotacao = scalar(QStringLiteral("select id_cotacao_compra from "
                                                  "korva_mat.cotacao_compra where ano_processo = "
                                                  "2026 and numero_processo = %1")
                                       .arg(n));
    Sessao outro(QStringLiteral("mcosta"));
    // replace fills every occurrence and ignores a marker that is absent. That suits this table,
    // where one statement has %1 twice and another has only %2.
    const QString sql = QString::fromUtf8(c.sql)
                            .replace(QStringLiteral("%1"), QString::number(n))
                            .replace(QStringLiteral("%2"), cotacao);
    // The orders as the other buyer left them, read straight after the change. The final check
    // compares against this and not against the state before it.
    QString depoisDoOutro;
    abre(n, [&] {
        if (c.onde == Interferencia::Workspace) {
            ASSERT_EQ(outro.exec(sql), "");
            depoisDoOutro = ordens(n);
            // Only an Ok is queued: from the workspace the guard's message comes at once, without
            // the closing or reopening question before it.
            ui->answer(compras::ui::Ok);
            w->b_FecharCotacao->click();
        } else {
            fechaCompra([&] {
                ASSERT_EQ(outro.exec(sql), "");
                depoisDoOutro = ordens(n);
                // In the window the action first asks for confirmation, so Yes goes to the
                // question and Ok to the guard's message.
                ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
                (c.onde == Interferencia::Enviar ? fechamento()->btnEnviarParaAprovacao
                                                 : fechamento()->btnDesfazerFechamento)
                    ->click();
                // A refused action leaves the window open, unlike a successful one; fechaCompra
                // closes it afterwards.
                EXPECT_TRUE(fechamento()->isVisible());
            });
        }
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text, QString::fromUtf8(c.mensagem) + kSaia);
    });
    // Nothing was generated, released or deleted after the other buyer's change.
    EXPECT_EQ(ordens(n), depoisDoOutro);
    // D is right for each row, with or without orders, since none of these changes sends anything
    // to approval.
    EXPECT_EQ(situacao(n), "D");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Makes one test per row and names it after the row, so a failure reads ClosedByAnother instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Casos, OutroUsuarioTest, ::testing::ValuesIn(kInterferencias),
                         [](const ::testing::TestParamInfo<Interferencia>& caso) {
                             return std::string(caso.param.nome);
                         });

// --- instalments
// -----------------------------------------------------------------------------------

// Company 1 allows 5 days either way from the expected due date: one day more is refused with the
// message; within it the date is accepted and moved to the next payment day, written at once.
TEST_F(FechamentoTest, ADueDateMovesWithinTheToleranceToAPaymentDay) {
    const int n = numero(kComVencedor);
    abre(n, [&] {
        fechaCompra([&] {
            TF_CotacaoCompraDetalheFechamento* f = fechamento();
            // The instalment form works on this same dataset, so a field set here is what the form
            // saves.
            Query* parcelas = f->Q_Parcelas;
            ASSERT_GT(parcelas->recordCount(), 0);
            parcelas->first();
            // Copied before any edit, because both the refused and the accepted date are counted
            // from the original due date.
            const QDate esperada = parcelas->fieldByName("DATA_VENCIMENTO")->asDate();
            const int forma = int(parcelas->fieldByName("CODIGO_FORMA_PAGAMENTO")->asInteger());
            const QString fornecedor = parcelas->fieldByName("CODIGO_FORNECEDOR")->asString();
            // A Saturday within the tolerance becomes the Monday after it.
            QDate dentro = esperada.addDays(1);
            // Day 6 is Saturday in Qt. From a Wednesday the search starts on Thursday and stops
            // two days later, 3 days after the due date.
            while (dentro.dayOfWeek() != 6)
                dentro = dentro.addDays(1);
            // Holds for a due date from Monday, 5 days before Saturday, to Friday, 1 day before.
            // From a Saturday or Sunday the next Saturday is 7 or 6 days away, and the test stops
            // here instead of failing later for the wrong reason.
            ASSERT_LE(esperada.daysTo(dentro), 5);
            // The expected payment day comes from the database function for company 1, so the test
            // keeps no calendar of its own.
            const QString prorrogada =
                scalar(QStringLiteral("select korva_fin.pkg_financeiro__vencimento_prorrogado(1, "
                                      "'%1')")
                           .arg(dentro.toString(Qt::ISODate)));
            modal.then([&](QWidget* janela) {
                auto* form = qobject_cast<TF_CotacaoCompraDetalheFechamentoCondicao*>(janela);
                ASSERT_NE(form, nullptr);
                EXPECT_EQ(f->vDataOld, esperada);
                // Six days is the first distance beyond the tolerance of 5. The field and the date
                // editor are set to the same date so that they agree when the form saves.
                parcelas->fieldByName("DATA_VENCIMENTO")->setAsDate(esperada.addDays(6));
                form->edtVencimento->setDate(esperada.addDays(6));
                ui->answer(compras::ui::Ok);
                form->B_Grava->click();
                // The refusal keeps the form open, which lets the same form be corrected and saved
                // below.
                ASSERT_TRUE(form->isVisible());
                ASSERT_NE(ui->lastMessage(), nullptr);
                EXPECT_EQ(ui->lastMessage()->text,
                          "Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de "
                          "tolerância parametrizado (5 dias) nos parâmetros de Compra.");
                parcelas->fieldByName("DATA_VENCIMENTO")->setAsDate(dentro);
                form->edtVencimento->setDate(dentro);
                form->B_Grava->click();
                EXPECT_FALSE(form->isVisible());
            });
            f->B_AlteraServico->click();
            // Proves that the form opened. Without it, a click that did nothing would skip the
            // checks in the handler unnoticed.
            EXPECT_TRUE(modal.done());
            // Read from the table while the closing window is still open, which shows that saving
            // the form writes the date without waiting for the window to close. The supplier and
            // the payment number pick out the one instalment edited.
            EXPECT_EQ(scalar(QStringLiteral("select data_vencimento from "
                                            "korva_mat.pagamento_compra where numero_processo = "
                                            "%1 and codigo_fornecedor = %2 and "
                                            "codigo_forma_pagamento = %3")
                                 .arg(n)
                                 .arg(fornecedor)
                                 .arg(forma)),
                      prorrogada);
        });
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// The payment data of an instalment come from the supplier's preferences, chosen in the search:
// an incomplete preference is refused with the message and clears what was there; a complete one
// fills the instalment, written with it.
TEST_F(FechamentoTest, PaymentDataComeFromACompletePreferenceOnly) {
    const int n = numero(kComVencedor);
    // Supplier 1007 pays by bank slip, account credit (made incomplete here) or PIX.
    TestDatabase::instance().exec("update korva_fin.preferencia_pagamento set digito_conta = null "
                                  "where codigo_fornecedor = 1007 and sequencial = 2");
    // The expected text is read from the view and not spelled out, so the test checks that the
    // form copies the preference as the database presents it.
    const QString dadosPix =
        scalar("select dados_pagamentos from korva_fin.v_dados_forma_pagamento "
               "where codigo_fornecedor = 1007 and sequencial = 3");
    auto* pesquisa = compras::framework::F_PesquisaGlobal5;
    // Prepares the answer to the next search: it types the word and clicks the locate button once
    // the search window opens. It must be called before each click that opens the search. The
    // handler runs after busca has returned, so it captures copies; a reference to the parameter
    // would dangle.
    auto busca = [&](const char* palavra) {
        modal.then([=](QWidget* janela) {
            ASSERT_EQ(janela, pesquisa);
            pesquisa->Word_Search->setText(QString::fromUtf8(palavra));
            pesquisa->B_Localiza->click();
        });
    };
    abre(n, [&] {
        fechaCompra([&] {
            TF_CotacaoCompraDetalheFechamento* f = fechamento();
            // The tab order does not tell which supplier comes first, so the tabs are selected in
            // turn until the current order belongs to 1007. The assertion below stops the test if
            // none does.
            for (int i = 0; i < f->tabOC->count(); ++i) {
                f->tabOC->setCurrentIndex(i);
                if (f->Q_OrdemCompra->fieldByName("CODIGO_FORNECEDOR")->asInteger() == 1007)
                    break;
            }
            Query* parcelas = f->Q_Parcelas;
            ASSERT_EQ(parcelas->fieldByName("CODIGO_FORNECEDOR")->asInteger(), 1007);
            // Kept as the key of the instalment being edited, for reading the saved row back at
            // the end.
            const QString forma = parcelas->fieldByName("CODIGO_FORMA_PAGAMENTO")->asString();
            modal.then([&](QWidget* janela) {
                auto* form = qobject_cast<TF_CotacaoCompraDetalheFechamentoCondicao*>(janela);
                ASSERT_NE(form, nullptr);
                EXPECT_TRUE(form->SpB_FormaPagamento->isVisible());
                // Queued while the instalment form's own handler is running, because the search
                // opens as a second modal window on top of that form.
                busca("PIX");
                form->SpB_FormaPagamento->click();
                EXPECT_EQ(parcelas->fieldByName("FORMA_PAGAMENTO")->asString(), "PIX");
                // PIX is already filled in at this point, so the null checks below prove that the
                // incomplete choice clears the earlier data and does not merely leave the fields
                // untouched.
                busca("CRÉDITO");
                ui->answer(compras::ui::Ok);
                form->SpB_FormaPagamento->click();
                ASSERT_NE(ui->lastMessage(), nullptr);
                EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Warning);
                EXPECT_EQ(ui->lastMessage()->text,
                          "Não é possível utilizar essa Forma de Pagamento porque o Fornecedor "
                          "1007 está com a Preferência de Pagamento e Dados Bancários "
                          "incompletos! Por favor, preencha essas informações no Cadastro da "
                          "Entidade / Fornecedor para prosseguir!");
                EXPECT_TRUE(parcelas->fieldByName("FORMA_PAGAMENTO")->isNull());
                EXPECT_TRUE(parcelas->fieldByName("DADOS_PAGAMENTO")->isNull());
                // Choosing the complete preference again shows that the refusal does not block the
                // form, and gives it valid data to save.
                busca("PIX");
                form->SpB_FormaPagamento->click();
                EXPECT_EQ(parcelas->fieldByName("DADOS_PAGAMENTO")->asString(), dadosPix);
                form->B_Grava->click();
                EXPECT_FALSE(form->isVisible());
            });
            f->B_AlteraServico->click();
            EXPECT_TRUE(modal.done());
            // In SQL, joining with a NULL gives NULL, so the comparison fails if either column was
            // left unwritten.
            EXPECT_EQ(scalar(QStringLiteral("select forma_pagamento || ' ' || dados_pagamento from "
                                            "korva_mat.pagamento_compra where numero_processo = "
                                            "%1 and codigo_fornecedor = 1007 and "
                                            "codigo_forma_pagamento = %2")
                                 .arg(n)
                                 .arg(forma)),
                      "PIX " + dadosPix);
        });
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

} // namespace
