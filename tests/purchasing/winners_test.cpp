// The winners of a quotation through the workspace: closing a supplier's quotation and its undo,
// "&Obter Vencedor" with its guards and "Limpar Venced&or", changing the winner of a material,
// the winners dialog (written on OK only, nothing on Cancel) and the justification of a purchase
// quantity other than the requested one. Guards against another user are shown with a second
// session of another buyer.

#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "purchasing/U_CotacaoCompraDetalheVencedoresDialogo.h"
#include "purchasing/U_CotacaoCompraDetalheVencedoresJustificativa.h"
#include "support/screenshot.h"
#include "workspace_support.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::purchasing::TF_CotacaoCompraDetalheJustificativa;
using compras::purchasing::TF_CotacaoCompraDetalheVencedores;
using compras::purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa;
using compras::ui::MessageKind;

namespace {

// Runs the life of a quotation's winners through the workspace buttons, from closing supplier
// quotations to determining, changing, splitting and clearing winners, and compares the screen
// with the database after the steps. The constants pick the demo process whose state a test starts
// from. Answers to message boxes and handlers for modal dialogs are queued before the click that
// needs them, in the order in which they will be used. Changes by another buyer are made after
// `abre` has loaded the workspace, so that the screen holds outdated data when the button is
// pressed.
constexpr int kAbertas = 2;    // ROLPAR (prices typed), MECAPAR and DTI without prices; none closed
constexpr int kUmaFechada = 3; // LIMPEZA TOTAL closed, BRILHO and HIGIPEL open
constexpr int kFechadas = 4;   // PROTEGE EPI and UNIFORMES CG closed, no winner
constexpr int kComVencedor = 5; // winners determined; 10508 split between both suppliers

// Adds readers that go straight to the database, so a test can tell what was stored from what the
// workspace merely shows.
class WinnersTest : public WorkspaceTest {
protected:
    // Turns a process number of the year 2026 into the quotation's id, returned as text because
    // callers splice it into SQL.
    QString cotacao(int numero) {
        return scalar(QStringLiteral("select id_cotacao_compra from korva_mat.cotacao_compra where "
                                     "ano_processo = 2026 and numero_processo = %1")
                          .arg(numero));
    }
    // Counts winning lines, not materials: a material split between two suppliers counts twice.
    // The result equals the number of materials when each has exactly one winner.
    int vencedores(int numero) {
        return scalar(QStringLiteral("select count(*) from korva_mat.cotacao_compra_material m "
                                     "join korva_mat.cotacao_compra_fornecedor f using "
                                     "(id_cotacao_compra_fornecedor) where f.id_cotacao_compra = "
                                     "%1 and m.vencedor = 1")
                          .arg(cotacao(numero)))
            .toInt();
    }
    // The audit rows of a form (read as the superuser: logins do not read the log).
    QString auditoria(const QString& form) {
        // The connection and the result belong to this method, which has to release both before it
        // returns.
        PGconn* c = TestDatabase::instance().connect();
        // An aggregate without `group by` returns one row even when nothing matches, with a null
        // that libpq hands over as an empty string. A form without audit rows therefore reads as
        // "". Several rows come joined by a bar, oldest first.
        PGresult* r = PQexec(c, QStringLiteral("select string_agg(observacao, ' | ' order by "
                                               "data) from korva.log_korva where form = '%1'")
                                    .arg(form)
                                    .toUtf8()
                                    .constData());
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        // The value is already a QString of its own here; clearing the result frees the buffer
        // that `PQgetvalue` pointed to.
        PQclear(r);
        PQfinish(c);
        return v;
    }
    // The last message box shown, when it is the one expected.
    void mensagem(const QString& texto) {
        // A fatal assertion in a helper ends only the helper. It protects the line below from a
        // null pointer, and the calling test carries on, marked as failed.
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->text, texto);
    }
};

// No answer is queued because neither click asks anything. Each click is stored at once, and the
// caption names what the next click will do.
TEST_F(WinnersTest, ClosingASupplierQuotationAndUndoingIt) {
    abre(kAbertas, [&] {
        painel(1)->btnEncerrarCotacao->click();
        EXPECT_EQ(colunaFornecedor(kAbertas, 1, "encerrada"), "1");
        EXPECT_EQ(painel(1)->btnEncerrarCotacao->text(), "Desfazer Encerramento Cotação");
        painel(1)->btnEncerrarCotacao->click();
        EXPECT_EQ(colunaFornecedor(kAbertas, 1, "encerrada"), "0");
        EXPECT_EQ(painel(1)->btnEncerrarCotacao->text(), "Encerrar Cotação");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Two suppliers of the same process are given different gaps, so that each panel is refused for
// its own reason: the second for missing values, the third for a missing delivery term.
TEST_F(WinnersTest, ClosingRefusals) {
    TestDatabase::instance().exec(
        "update korva_mat.cotacao_compra_material set valor_total = 0 where "
        "id_cotacao_compra_fornecedor in (select id_cotacao_compra_fornecedor from "
        "korva_mat.cotacao_compra_fornecedor where codigo_fornecedor = 1019 and "
        "id_cotacao_compra = (select id_cotacao_compra from korva_mat.cotacao_compra where "
        "ano_processo = 2026 and numero_processo = 2))");
    TestDatabase::instance().exec(
        "update korva_mat.cotacao_compra_fornecedor set prazo_entrega = null where "
        "codigo_fornecedor = 1020 and id_cotacao_compra = (select id_cotacao_compra from "
        "korva_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2)");
    abre(kAbertas, [&] {
        // The refusal box opens inside the click, so its answer has to be waiting already.
        ui->answer(compras::ui::Ok);
        painel(2)->btnEncerrarCotacao->click(); // no line with a value
        mensagem("É necessário digitar os valores dos materiais !");
        ui->answer(compras::ui::Ok);
        painel(3)->btnEncerrarCotacao->click();
        // Messages are compared whole, including the trailing space.
        mensagem("É necessário informar os Prazos! ");
        // A refusal must leave the stored flag alone, not just show a message.
        EXPECT_EQ(colunaFornecedor(kAbertas, 2, "encerrada"), "0");
        EXPECT_EQ(colunaFornecedor(kAbertas, 3, "encerrada"), "0");
    });
}

// Another buyer closed (or reopened) the supplier's quotation since the workspace was opened.
TEST_F(WinnersTest, ClosingGuardsAgainstAnotherUser) {
    abre(kAbertas, [&] {
        // Supplier 1014 is the one in the first panel. The update comes after the workspace has
        // loaded, so the button still offers to close a quotation that is already closed in the
        // database.
        outroUsuario("update korva_mat.cotacao_compra_fornecedor set encerrada = 1 where "
                     "codigo_fornecedor = 1014 and id_cotacao_compra = " +
                     cotacao(kAbertas));
        ui->answer(compras::ui::Ok);
        painel(1)->btnEncerrarCotacao->click();
        mensagem("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente "
                 "neste Processo de Compra para Atualizar a sua tela! ");
        // The refusal must not leave the supplier's data in edit mode.
        EXPECT_EQ(fornecedor(1)->state(), compras::data::DataSetState::Browse);
    });
    // The reverse case: the workspace loaded supplier 1024 as closed, so its button offers to undo
    // a closing that the other session has undone in the meantime.
    abre(kUmaFechada, [&] {
        outroUsuario("update korva_mat.cotacao_compra_fornecedor set encerrada = 0 where "
                     "codigo_fornecedor = 1024 and id_cotacao_compra = " +
                     cotacao(kUmaFechada));
        ui->answer(compras::ui::Ok);
        painel(1)->btnEncerrarCotacao->click();
        mensagem("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste "
                 "Processo de Compra para Atualizar a sua tela! ");
    });
}

// The determination, the winner colours and the buttons; then its cancellation. (The demo's
// totals fall in the band asking for three participants: two are enough here.)
TEST_F(WinnersTest, ObtainAndClearWinners) {
    TestDatabase::instance().exec("update korva_mat.parametro_cotacao_participante set "
                                  "quantidade_participante = 2 where id_parametro_materiais = 1");
    abre(kFechadas, [&] {
        // With both quotations closed the winners can be determined, and requests can no longer be
        // added.
        EXPECT_TRUE(w->b_vencedor->isEnabled());
        EXPECT_FALSE(w->b_AdicionaSolicitacao->isEnabled());
        ui->answer(compras::ui::Yes);
        w->b_vencedor->click();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        // `mensagem` reads the last box shown, so finding the question here also means that no
        // refusal followed it.
        mensagem("Deseja apurar o vencedor deste processo de compra ?");
        // One winning line for each material: nothing was left without a winner and nothing was
        // split.
        EXPECT_EQ(vencedores(kFechadas), w->Q_Material->recordCount());
        EXPECT_EQ(w->b_vencedor->text(), "Limpar Venced&or");
        EXPECT_TRUE(w->b_FecharCotacao->isEnabled());
        EXPECT_FALSE(w->btnAdicionaFornecedor->isEnabled());
        EXPECT_FALSE(w->b_EnviarConvite->isEnabled());
        // Once there are winners the supplier buttons swap roles: closing can no longer be undone,
        // and the winner of a material can be changed.
        for (int n : {1, 2}) {
            EXPECT_FALSE(painel(n)->btnEncerrarCotacao->isEnabled());
            EXPECT_TRUE(painel(n)->btnVencedor->isEnabled());
        }
        // Every row shows its winner in the winner's colour.
        w->Q_Material->first();
        // The material's row keeps its winner as the number of the supplier's panel, here 1 or 2.
        const int n = int(campo("VENCEDOR")->asInteger());
        // A 0 would mean no winner and would ask for a panel that does not exist.
        ASSERT_GE(n, 1);
        EXPECT_EQ(w->cxGridForStylesGetContentStyle(painel(n), 0),
                  n % 2 ? w->AzulVencedor : w->AmareloVencedor);
        // `3 - n` is the other of the two panels. If 1 wins, panel 1 takes `AzulVencedor` and
        // panel 2 `AmereloClaro`; if 2 wins, panel 2 takes `AmareloVencedor` and panel 1
        // `AzulClaro`. The hue goes with the panel, the shade with winning.
        EXPECT_EQ(w->cxGridForStylesGetContentStyle(painel(3 - n), 0),
                  n % 2 ? w->AmereloClaro : w->AzulClaro);
        screenshot(w, "workspace_winners");

        ui->answer(compras::ui::Yes);
        // The same button now clears the winners, with a question of its own, and the states
        // checked above have to swing back.
        w->b_vencedor->click();
        mensagem("Deseja cancelar o processo de apuração do vencedor deste processo de compra ?");
        EXPECT_EQ(vencedores(kFechadas), 0);
        EXPECT_EQ(w->b_vencedor->text(), "&Obter Vencedor");
        EXPECT_FALSE(w->b_FecharCotacao->isEnabled());
        EXPECT_TRUE(painel(1)->btnEncerrarCotacao->isEnabled());
        EXPECT_FALSE(painel(1)->btnVencedor->isEnabled());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Two refusals from two processes: one with suppliers still open, which the message names, and one
// fully closed where a material has no price from anyone.
TEST_F(WinnersTest, ObtainRefusesOpenQuotationsAndMaterialsWithoutValue) {
    abre(kUmaFechada, [&] {
        ui->answer(compras::ui::Ok);
        compras::data::guarded([&] { w->b_vencedorClick(); }); // the button is disabled
        mensagem("Os participantes (BRILHO; HIGIPEL) ainda não encerraram a cotação !");
    });
    // The total is zeroed for all suppliers of process 4, because the refusal is about a material
    // without a value in any quotation.
    TestDatabase::instance().exec(
        "update korva_mat.cotacao_compra_material set valor_total = 0 where codigo_material = "
        "60103 and id_cotacao_compra_fornecedor in (select id_cotacao_compra_fornecedor from "
        "korva_mat.cotacao_compra_fornecedor f join korva_mat.cotacao_compra c using "
        "(id_cotacao_compra) where c.numero_processo = 4)");
    const QString nome =
        scalar("select nome from korva_mat.material where codigo_material = 60103");
    abre(kFechadas, [&] {
        // The answers are used in order: Yes to the question whether to determine the winners,
        // then Ok to the refusal that follows it.
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->b_vencedor->click();
        mensagem("ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material " + nome +
                 ".");
        // One material without a value stops the whole determination; the others get no winner
        // either.
        EXPECT_EQ(vencedores(kFechadas), 0);
    });
}

// The minimum number of participants of the band of the highest supplier total; no band, no
// check.
TEST_F(WinnersTest, ParticipantBands) {
    abre(kFechadas, [&] {
        ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
        w->b_vencedor->click();
        // Only two suppliers take part in this process, while the band of its highest total asks
        // for three.
        mensagem("ATENÇÃO. De acordo com o valor das cotações deste processo será necessário "
                 "haver 3 fornecedores participantes. Por favor, adicione mais participantes ao "
                 "processo para prosseguir");
        EXPECT_EQ(vencedores(kFechadas), 0);
    });
    // With the bands gone, the same process and the same two suppliers get their winners.
    TestDatabase::instance().exec("delete from korva_mat.parametro_cotacao_participante where "
                                  "id_parametro_materiais = 1");
    abre(kFechadas, [&] {
        ui->answer(compras::ui::Yes);
        w->b_vencedor->click();
        EXPECT_GT(vencedores(kFechadas), 0);
    });
}

// Another buyer determined the winners, or cancelled them, since the workspace was opened.
TEST_F(WinnersTest, ObtainAndClearGuardAgainstAnotherUser) {
    // Without bands the participant check cannot refuse first, so the guard under test is what
    // answers.
    TestDatabase::instance().exec("delete from korva_mat.parametro_cotacao_participante");
    abre(kFechadas, [&] {
        // The other session calls the database routine directly, so the winners exist while this
        // workspace still believes there are none.
        outroUsuario("select korva_mat.pkg_cotacao_compra__apurar_vencedor(" + cotacao(kFechadas) +
                     ", current_date, 'N')");
        // Only Ok is queued, with no Yes before it: the guard speaks up before the confirmation
        // question is asked.
        ui->answer(compras::ui::Ok);
        w->b_vencedor->click();
        mensagem("O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente "
                 "neste Processo de Compra para Atualizar sua tela! ");
        // The screen is not refreshed after the refusal. The caption stays as it was loaded, which
        // is why the message tells the buyer to leave and come back.
        EXPECT_EQ(w->b_vencedor->text(), "&Obter Vencedor");
    });
    // The mirror case: the winners that the workspace loaded are cancelled by the other session
    // before the buyer tries to clear them.
    abre(kComVencedor, [&] {
        outroUsuario("select korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(" +
                     cotacao(kComVencedor) + ")");
        ui->answer(compras::ui::Ok);
        w->b_vencedor->click();
        mensagem("O processo de cancelamento da Apuração do Vencedor já foi feito por outro "
                 "usuário! Por favor, saia e entre novamente neste Processo de Compra para "
                 "Atualizar sua tela! ");
        EXPECT_EQ(w->b_vencedor->text(), "Limpar Venced&or");
    });
}

// The rule is a static function, so it is tested without the fixture, a database or a window.
TEST(JustificationRule, AtLeastFifteenCharactersAfterTrimming) {
    struct Caso {
        const char* texto;
        bool vencedor;
        const char* recusa;
    };
    // `vencedor` selects the wording for a change of winner, which spells "minimo" without the
    // accent, unlike the quantity wording. The second text has 18 characters with its spaces but
    // 14 without them and is refused, so the count comes after trimming; "quinze letras!!" has
    // exactly 15 and passes. An empty `recusa` means accepted.
    const Caso casos[] = {
        {"   ", true, "É necessário informar a justificativa!"},
        {"  14 caracteres!  ", true, "A justificativa deve ter no minimo 15 caracteres"},
        {"14 caracteres!", false, "A justificativa deve ter no mínimo 15 caracteres"},
        {" quinze letras!! ", true, ""},
        {"quinze letras!!", false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TF_CotacaoCompraDetalheJustificativa::RecusaJustificativa(
                      QString::fromUtf8(c.texto), c.vencedor),
                  QString::fromUtf8(c.recusa))
            << c.texto;
}

// The other supplier wins the current material: a short justification keeps the dialog open,
// a valid one changes the winner and writes the audit row.
TEST_F(WinnersTest, ChangingTheWinnerOfAMaterial) {
    abre(kComVencedor, [&] {
        material(10501);
        const int antes = int(campo("VENCEDOR")->asInteger());
        ASSERT_GE(antes, 1);
        // With two suppliers numbered 1 and 2, subtracting from 3 gives the other one.
        const int outro = 3 - antes;
        // Both supplier codes are read before the change, since the audit text names the previous
        // winner as well as the new one.
        const QString anterior = colunaFornecedor(kComVencedor, antes, "codigo_fornecedor");
        const QString atual = colunaFornecedor(kComVencedor, outro, "codigo_fornecedor");
        bool aberto = false;
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
            ASSERT_NE(d, nullptr);
            aberto = true;
            EXPECT_EQ(d->Label1->text(),
                      "Digite a justificativa para mudar o vencedor da proposta de compra");
            // Fourteen characters, one below the minimum.
            d->Memo1->setPlainText("curta demais!!");
            // The confirmation comes before the length check, so a short text uses up two answers:
            // Yes to the question and Ok to the refusal.
            ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
            d->B_OK->click();
            mensagem("A justificativa deve ter no minimo 15 caracteres");
            EXPECT_TRUE(d->isVisible());
            d->Memo1->setPlainText("Prazo de entrega melhor");
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
            EXPECT_FALSE(d->isVisible());
        });
        // The button belongs to the supplier who is to win, not to the present winner.
        painel(outro)->btnVencedor->click();
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(linha(kComVencedor, outro, 10501, "vencedor"), "1");
        // The win is moved, not shared: the former winner's line has to lose its mark.
        EXPECT_EQ(linha(kComVencedor, antes, 10501, "vencedor"), "0");
        EXPECT_EQ(campo("VENCEDOR")->asInteger(), outro);
        // The whole text is compared, so there must be exactly one audit row for this form. A row
        // left by the refused attempt would appear joined by a bar.
        EXPECT_EQ(auditoria("F_CotacaoCompraDetalheJustificativa"),
                  "(Alteração) Alterado o Vencedor do Processo de Compra: " +
                      w->MainTable->fieldByName("PROCESSO_COMPRA")->asString() +
                      " (Material: 10501 - Vencedor Anterior: " + anterior +
                      " - Vencedor Atual: " + atual + ")");
    });
}

// The winners dialog's choice is written only after the justification's OK, all together; the
// quantity justification appears only when the winners' total exceeds the request.
TEST_F(WinnersTest, WinnersDialogWritesEverythingOnOkAndNothingOnCancel) {
    abre(kComVencedor, [&] {
        material(10501);
        const double solicitada = campo("QUANTIDADE_SOLICITACAO")->asFloat();
        // A snapshot of quantity and winner mark for both suppliers in panel order, to be compared
        // again after the cancelled attempt.
        const QString linhasAntes =
            scalar("select string_agg(m.quantidade || '/' || m.vencedor, ' ' order by f.ordem) "
                   "from korva_mat.cotacao_compra_material m join "
                   "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) "
                   "where f.id_cotacao_compra = " +
                   cotacao(kComVencedor) + " and m.codigo_material = 10501");
        // Both win, with one unit more than requested in all; then Cancel on the justification.
        auto divide = [&](double extra, bool confirma, bool esperaQuantidade) {
            modal.then([&, extra, confirma, esperaQuantidade](QWidget* janela) {
                auto* d = qobject_cast<TF_CotacaoCompraDetalheVencedores*>(janela);
                ASSERT_NE(d, nullptr);
                compras::data::Query* q = d->Q_Vencedores;
                // The steps below edit the first row and then the next one, so there must be
                // exactly two.
                ASSERT_EQ(q->recordCount(), 2);
                q->first();
                q->edit();
                q->fieldByName("QUANTIDADE")->setAsFloat(solicitada - 1);
                q->fieldByName("VENCEDOR")->setAsInteger(1);
                q->next();
                q->edit();
                // The two quantities add up to `(solicitada - 1) + (1 + extra)`, that is the
                // request plus `extra`: 1 goes over it by one unit, 0 meets it exactly.
                q->fieldByName("QUANTIDADE")->setAsFloat(1 + extra);
                q->fieldByName("VENCEDOR")->setAsInteger(1);
                if (confirma && esperaQuantidade)
                    screenshot(d, "winners_dialog");
                // OK in the winners dialog opens the justification, so its handler is queued from
                // inside the first one, before that click.
                modal.then([&, confirma, esperaQuantidade](QWidget* j) {
                    auto* js = qobject_cast<TF_CotacaoCompraDetalheVencedoresJustificativa*>(j);
                    ASSERT_NE(js, nullptr);
                    EXPECT_TRUE(js->GroupBox1->isVisible());
                    EXPECT_EQ(js->GroupBox2->isVisible(), esperaQuantidade);
                    // The cancel button is hidden whenever the quantity justification is asked
                    // for, so the two are never on screen together.
                    EXPECT_EQ(js->B_Cancela->isVisible(), !esperaQuantidade);
                    if (!confirma) {
                        // In the cancelled run the quantity is over the request and the cancel
                        // button is hidden, so the window is dismissed through `reject`.
                        js->reject();
                        return;
                    }
                    js->Memo1->setPlainText("Dividir entre os dois fornecedores");
                    // The first OK is given with the quantity text still empty, to show that the
                    // winner's justification alone is not enough. The window stays open for the
                    // second try.
                    if (esperaQuantidade) {
                        ui->answer(compras::ui::Ok);
                        js->B_OK->click();
                        mensagem("É necessário informar a justificativa por informar quantidade "
                                 "maior que a solicitada!");
                        js->Memo2->setPlainText("Uma unidade a mais para teste");
                    }
                    js->B_OK->click();
                });
                d->B_OK->click();
            });
            painel(1)->btnAlteraVencedor->click();
        };
        // Cancelling comes first, while the lines are still as in the snapshot. Neither quantities
        // nor winner marks may change, although both rows were edited in the dialog.
        divide(1, false, true);
        EXPECT_EQ(scalar("select string_agg(m.quantidade || '/' || m.vencedor, ' ' order by "
                         "f.ordem) from korva_mat.cotacao_compra_material m join "
                         "korva_mat.cotacao_compra_fornecedor f using "
                         "(id_cotacao_compra_fornecedor) where f.id_cotacao_compra = " +
                         cotacao(kComVencedor) + " and m.codigo_material = 10501"),
                  linhasAntes);
        EXPECT_EQ(auditoria("F_CotacaoCompraDetalheVencedoresJustificativa"), "");

        divide(1, true, true);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(linha(kComVencedor, 1, 10501, "vencedor"), "1");
        EXPECT_EQ(linha(kComVencedor, 2, 10501, "vencedor"), "1");
        // The second supplier was given 1 + 1 = 2 units. The cast to float drops the decimals a
        // numeric column would print, so the text matches "2".
        EXPECT_EQ(linha(kComVencedor, 2, 10501, "quantidade::float"), QString::number(2));
        EXPECT_EQ(linha(kComVencedor, 2, 10501,
                        "justificativa_quantidade || ' ' || "
                        "usuario_justificativa_qtd"),
                  "Uma unidade a mais para teste COMPRADOR");
        EXPECT_TRUE(auditoria("F_CotacaoCompraDetalheVencedoresJustificativa")
                        .startsWith("(Alteração) Adicionado/Removido Vencedor no Processo de "
                                    "Compra: "));

        divide(0, true, false); // exactly the request: no quantity justification asked
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// The refusal is silent when company 1 allows a single winner: no message is expected and no
// dialog opens.
TEST_F(WinnersTest, AddWinnerDoesNothingWhereTheCompanyAllowsOneWinner) {
    TestDatabase::instance().exec(
        "update korva_mat.parametro_materiais set permite_varios_vencedores = 0 where "
        "codigo_empresa = 1");
    abre(kComVencedor, [&] {
        painel(1)->btnAlteraVencedor->click(); // no dialog: a modal one would fail the test
        EXPECT_TRUE(erros.textos.isEmpty());
        EXPECT_TRUE(modal.done());
    });
}

// A purchase quantity other than the request: cancelling the justification gives the old
// quantity back; a justification given is stored with the row.
TEST_F(WinnersTest, QuantityJustificationOnItemSave) {
    abre(kAbertas, [&] {
        material(30101);
        // Requested 35 boxes, quoted in boxes of 10 units: compared as units on both sides.
        const double solicitada = campo("QUANTIDADE_SOLICITACAO")->asFloat();
        // The quantities typed below are built on this request, so a change in the demo data stops
        // the test here.
        ASSERT_EQ(solicitada, 35);
        // Kept before typing, because the cancelled save has to bring this value back.
        const double anterior = campo("QUANTIDADE_COMPRA_1")->asFloat();
        digitaItem("QUANTIDADE_COMPRA_1", solicitada + 3);
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
            ASSERT_NE(d, nullptr);
            d->B_Cancela->click();
        });
        // Saving is what opens the justification window, so the handler above had to be queued
        // first.
        salva();
        EXPECT_EQ(campo("QUANTIDADE_COMPRA_1")->asFloat(), anterior);
        EXPECT_EQ(linha(kAbertas, 1, 30101, "justificativa_quantidade"), "");

        // Cancelling put the old quantity back, so the differing one has to be typed again to
        // raise the question a second time.
        digitaItem("QUANTIDADE_COMPRA_1", solicitada + 3);
        modal.then([&](QWidget* janela) {
            auto* d = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Label1->text(), "Digite a justificativa para informar quantidade "
                                         "diferente da solicitada");
            d->Memo1->setPlainText("Estoque de segurança da manutenção");
            // Here OK asks for confirmation, unlike the rewriting of a justification from the
            // item's details.
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
        });
        salva();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(linha(kAbertas, 1, 30101, "quantidade_compra::float"),
                  QString::number(solicitada + 3));
        // Text, user and date are checked in one string. Inside a concatenation PostgreSQL writes
        // the boolean as "true", and a null in any of the three would make the whole result null
        // and fail the comparison.
        EXPECT_EQ(linha(kAbertas, 1, 30101,
                        "justificativa_quantidade || ' ' || "
                        "usuario_justificativa_qtd || ' ' || "
                        "(data_justificativa_qtd = current_date)"),
                  "Estoque de segurança da manutenção COMPRADOR true");
        EXPECT_EQ(w->v_informouJustificativa, 1);

        // Back to the request: the justification goes.
        digitaItem("QUANTIDADE_COMPRA_1", solicitada);
        // No handler is queued for this save: a quantity equal to the request must not open the
        // justification window.
        salva();
        EXPECT_EQ(linha(kAbertas, 1, 30101, "justificativa_quantidade"), "");
    });
}

} // namespace
