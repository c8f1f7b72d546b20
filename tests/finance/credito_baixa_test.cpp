// Settling titles with a supplier credit: the quick settle and its figures (discounts, fines and
// arrears, other currencies), the detail settle with the company's rules and the account checks,
// modifying and deleting payments, the identification of the credit, the titles the search text
// names, and two users settling one credit at the same time.

#include "credito_support.h"
#include "data/format.h"
#include "framework/C_PesquisaGlobal.h"
#include "support/screenshot.h"

#include <chrono>
#include <libpq-fe.h>
#include <thread>

using namespace credito_testing;
using namespace testing_support;
using compras::ui::MessageKind;

namespace {

// The same answer for a title that does not exist, one already settled and one of another company.
const QString kInexistente = "Título pagar inexistente nesta empresa!";

} // namespace

// Settles one title per case, compares the figures on the form and in the database, and deletes
// the payment again so that the next case finds its credit as it was.
TEST_F(CreditoTest, QuickSettleComputesThePaymentFromTheTitle) {
    // A title whose early-payment discount runs until today.
    criaTitulo(110, 1007, "DESC-HOJE", "1000.00",
               "desconto = 2, tipo_desconto = 'P', data_desconto = current_date");
    // The days left until the due date are asked of the database, because the expected discount
    // changes with the day on which the test runs.
    const double diasAntes =
        scalar("SELECT data_vencimento_original - current_date FROM korva_fin.titulo_pagar "
               "WHERE sequencial_titulo_pagar = 4")
            .toDouble();
    // A fixed rebate of 100 plus 0,50 for each day before the due date: with 10 days left the
    // discount is 105,00 and the net 5.015,00.
    const QString diario = compras::data::formatFloat(",0.00", 100 + 0.5 * diasAntes);
    const QString liquidoDiario = compras::data::formatFloat(",0.00", 5120 - 100 - 0.5 * diasAntes);
    // criterio says what texto is matched against: with 0, "1" finds the title by its sequence;
    // with 1, "DESC-HOJE" finds it by its number. The net is gross plus additions less discounts:
    // 3.250,00 less 2 % (65,00) is 3.185,00, and 1.840,50 plus 73,85 is 1.914,35. An account is
    // expected only on the side that has an amount.
    const struct {
        int credito, criterio;
        QString texto, titulo, bruto, acrescimos, descontos, liquido, contaAcrescimo, contaDesconto;
    } casos[] = {
        // 2 % off until two days ahead.
        {1, 0, "1", "1", "3.250,00", "0,00", "65,00", "3.185,00", "", "3.1.07"},
        {1, 2, "23790001234500045872000000000002", "2", "3.250,00", "0,00", "0,00", "3.250,00", "",
         ""},
        // On the last day of the discount.
        {1, 1, "DESC-HOJE", "110", "1.000,00", "0,00", "20,00", "980,00", "", "3.1.07"},
        // 20 days late: 12,50 of expenses, 36,81 of fine and 20 x 1,2270 of arrears.
        {2, 1, "9921", "3", "1.840,50", "73,85", "0,00", "1.914,35", "3.1.06", ""},
        // Rebate and half a unit a day before the due date.
        {3, 1, "000778", "4", "5.120,00", "0,00", diario, liquidoDiario, "", "3.1.07"},
        // Other currencies: the payment in the title's (and the credit's) own currency.
        {4, 1, "INV-2291", "6", "1.500,00", "0,00", "0,00", "1.500,00", "", ""},
        {5, 1, "001-001-0004521", "8", "4.500.000,00", "0,00", "0,00", "4.500.000,00", "", ""},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Some credits already have payments, so the state before the case is kept for comparison
        // instead of being taken as empty.
        const QString antes = pagamentosDoCredito(c.credito);
        detalhes(c.credito, [&] {
            const int linhas = titulos()->recordCount();
            baixa(c.texto, c.criterio);
            // Stops the case if no row was added: the fields read below would belong to another
            // payment.
            ASSERT_EQ(titulos()->recordCount(), linhas + 1);
            // The quick settle writes at once; nothing may be left for a later save.
            EXPECT_EQ(titulos()->state(), compras::data::DataSetState::Browse);
            EXPECT_FALSE(titulos()->updatesPending());
            EXPECT_EQ(campoTitulo("SEQUENCIAL_TITULO_PAGAR"), c.titulo);
            EXPECT_EQ(campoTitulo("VALOR_BRUTO"), c.bruto);
            EXPECT_EQ(campoTitulo("ACRESCIMOS"), c.acrescimos);
            EXPECT_EQ(campoTitulo("DESCONTOS"), c.descontos);
            EXPECT_EQ(campoTitulo("VALOR_LIQUIDO"), c.liquido);
            EXPECT_EQ(campoTitulo("CONTA_CA1"), c.contaAcrescimo);
            EXPECT_EQ(campoTitulo("CONTA_CD1"), c.contaDesconto);
            // The search text is emptied, ready for the next title.
            EXPECT_TRUE(detalhe()->edPesquisa->text().isEmpty());
            // Stored as shown, with its link to the credit.
            const QString id = campoTitulo("ID_PAGAMENTO_FATURA");
            // The inner joins give a row only if the payment is linked to a credit. The text then
            // shows the settlement type, whether the payment carries the credit's date, and the
            // credit's number: "2 true 1" for credit 1.
            EXPECT_EQ(scalar("SELECT p.codigo_tipo_baixa || ' ' || (p.data = c.data) || ' ' || "
                             "ci.id_credito_pagar FROM korva_fin.pagamento_fatura p JOIN "
                             "korva_fin.credito_pagar_identificado ci USING (id_pagamento_fatura) "
                             "JOIN korva_fin.credito_pagar c ON c.id_credito_pagar = "
                             "ci.id_credito_pagar WHERE p.id_pagamento_fatura = " +
                             id),
                      QString("2 true %1").arg(c.credito));
            // The stored number is put in the form's format before comparing, so 3185.00 and
            // "3.185,00" agree.
            EXPECT_EQ(compras::data::formatFloat(
                          ",0.00", scalar("SELECT valor_liquido FROM korva_fin.pagamento_fatura "
                                          "WHERE id_pagamento_fatura = " +
                                          id)
                                       .toDouble()),
                      c.liquido);
            excluiPagamento();
            EXPECT_EQ(titulos()->recordCount(), linhas);
        });
        // Deleting must take the link away with the payment and give the credit back its former
        // total.
        EXPECT_EQ(pagamentosDoCredito(c.credito), antes);
    }
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// An excess is not refused when the title is settled but when the form is left, so the user can
// still put it right.
TEST_F(CreditoTest, PaymentsAboveTheCreditKeepTheFormOpenUntilCorrected) {
    abre();
    detalhes(1, [this] {
        baixa("45871/2", 1);
        EXPECT_EQ(detalhe()->DBTextTotal->text(), "3.250,00");
        // The credit is worth 1.850,00 and the title 3.250,00, so the pending amount goes below
        // zero.
        EXPECT_EQ(detalhe()->DBTextValorPendente->text(), "-1.400,00");
        // The payment is stored all the same.
        EXPECT_EQ(pagamentosDoCredito(1), "1 3250.00");
        // Queued before the click, as the message appears while the form tries to close.
        ui->answer(compras::ui::Ok);
        detalhe()->B_Sair->click();
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->text.toStdString(),
                  "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
        EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Error);
        EXPECT_TRUE(detalhe()->isVisible());
        // With the payment deleted the credit is whole again and the form may be left; otherwise
        // it would stay open.
        excluiPagamento();
        EXPECT_EQ(detalhe()->DBTextValorPendente->text(), "1.850,00");
    });
    EXPECT_EQ(pagamentosDoCredito(1), "0 0");
    // The row of the list must be read again too, not only the form.
    EXPECT_EQ(campoLista("VALOR_PENDENTE"), "1.850,00");
}

// The credit becomes identified when its payments add up to its value, and loses that mark when
// they no longer do.
TEST_F(CreditoTest, PaymentsMatchingTheCreditIdentifyItAndADeletionMakesItPendingAgain) {
    // Worth exactly the credit and without a discount, so that the net equals the 1.850,00 to be
    // covered.
    criaTitulo(120, 1007, "NF-1850", "1850.00");
    abre();
    detalhes(1, [this] {
        baixa("NF-1850", 1);
        EXPECT_EQ(detalhe()->DBTextValorPendente->text(), "0,00");
        screenshot(detalhe(), "credit_identification");
    });
    // The mark carries the day and the user who completed the credit.
    EXPECT_EQ(identificacao(1), hoje() + " - COMPRADOR");
    // The list's row shows the credit as it now is.
    EXPECT_EQ(campoLista("ID_CREDITO_PAGAR"), "1");
    EXPECT_EQ(campoLista("SITUACAO"), "Identificado");
    EXPECT_EQ(campoLista("DATA_USUARIO_IDENTIFICACAO"), hoje() + " - COMPRADOR");
    EXPECT_EQ(campoLista("VALOR_PENDENTE"), "0,00");

    // Opened a second time on an identified credit: its payment can still be deleted.
    detalhes(1, [this] {
        ASSERT_EQ(titulos()->recordCount(), 1);
        excluiPagamento();
    });
    EXPECT_EQ(identificacao(1), "pendente");
    EXPECT_EQ(campoLista("SITUACAO"), "Pendente");
    EXPECT_EQ(campoLista("VALOR_PENDENTE"), "1.850,00");
    // The payment itself must be gone; with only its link removed, the title would still count as
    // paid.
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.pagamento_fatura WHERE "
                     "sequencial_titulo_pagar = 120"),
              "0");
}

// Payment and link are two inserts that must succeed or fail together. A trigger refuses the
// second, when the first has already been made.
TEST_F(CreditoTest, AQuickSettleThatFailsLeavesNeitherPaymentNorLink) {
    // The link cannot be written: the payment must not stay without it.
    TestDatabase::instance().exec(
        "CREATE FUNCTION public.recusa_vinculo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'vinculo recusado'; END $$; CREATE TRIGGER recusa_vinculo BEFORE INSERT "
        "ON korva_fin.credito_pagar_identificado FOR EACH ROW EXECUTE FUNCTION "
        "public.recusa_vinculo()");
    abre();
    detalhes(1, [this] {
        baixa("2");
        // The form must drop the row as well, or it would show a payment that the database does
        // not have.
        EXPECT_EQ(titulos()->recordCount(), 0);
        EXPECT_FALSE(titulos()->updatesPending());
        EXPECT_EQ(titulos()->state(), compras::data::DataSetState::Browse);
    });
    // One error and no more; its text proves that the failure came from the trigger and not from
    // an earlier step.
    ASSERT_EQ(erros.textos.size(), 1);
    EXPECT_TRUE(erros.textos.front().contains("vinculo recusado"));
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_fin.pagamento_fatura WHERE "
                     "sequencial_titulo_pagar = 2"),
              "0");
    EXPECT_EQ(identificacao(1), "pendente");
}

// The detail settle opens a form in which the figures can be changed before the payment is stored.
// Nothing is written until its accounts pass the checks.
TEST_F(CreditoTest, DetailSettleFollowsTheCompanysRulesAndChecksTheAccounts) {
    abre();
    // The payment is expected to take the credit's date as its base and not the current day.
    const QString dataCredito = scalar("SELECT to_char(current_date - 8, 'DD/MM/YYYY')");
    detalhes(2, [&] {
        // Only fills in the search; the title is settled by the button clicked after the handler
        // has been queued.
        pesquisa("9921", 1);
        modal.then([&](QWidget* w) {
            ASSERT_EQ(w, pagamento());
            TF_IdentificacaoCreditoPagarDetalheTitulo* f = pagamento();
            EXPECT_EQ(f->DBTextNumero->text(), "9921");
            EXPECT_EQ(f->DBTextValorAberto->text(), "1.840,50");
            EXPECT_EQ(f->DBTextDataBase->text(), dataCredito);
            EXPECT_EQ(f->DBTextDataDia->text(), hoje());
            EXPECT_FALSE(f->B_Novo->isEnabled());
            // Gross value typed in detail mode; addition 2 and the account of discount 2 are
            // closed by the company's parameters.
            EXPECT_FALSE(f->DBEdit1->isReadOnly());
            EXPECT_FALSE(f->DBEdit8->isEnabled());
            EXPECT_TRUE(f->DBEdit12->isEnabled());
            EXPECT_TRUE(f->DBEdit10->isEnabled());
            EXPECT_FALSE(f->DBEdit14->isEnabled());
            EXPECT_FALSE(f->b_cd2->isEnabled());
            // The same 73,85 that the quick settle computes for this title: both ways start from
            // one calculation.
            EXPECT_EQ(f->DBEdit7->text(), "73,85");
            EXPECT_EQ(f->DBEdit11->text(), "3.1.06");
            EXPECT_EQ(f->DBTextContaCA1->text(), "JUROS E MULTAS PAGOS");
            EXPECT_EQ(f->DBTextLiquido->text(), "1.914,35");
            screenshot(f, "credit_payment");

            // A discount typed: the net follows when the field is left.
            focaliza(f->DBEdit10);
            // Without selecting first, the digits would join the amount already in the field.
            f->DBEdit10->selectAll();
            digita(f->DBEdit10, "10");
            focaliza(f->DBEdit1);
            // 1.840,50 + 73,85 - 10,00 = 1.904,35.
            EXPECT_EQ(f->DBTextLiquido->text(), "1.904,35");

            // Accounts: one with children, one the company does not have, then a leaf.
            const struct {
                // Two different refusals: 3.1 exists but has accounts below it, 9.9.9 does not
                // exist in the company.
                QString conta, mensagem;
            } contas[] = {{"3.1", "A conta acréscimo 1 não é do último nível !"},
                          {"9.9.9", "A conta acréscimo 1 não está cadastrada nesta empresa !"}};
            for (const auto& c : contas) {
                focaliza(f->DBEdit11);
                f->DBEdit11->selectAll();
                digita(f->DBEdit11, c.conta);
                // The accounts are checked on saving, so the reply is queued before B_Grava.
                ui->answer(compras::ui::Ok);
                f->B_Grava->click();
                ASSERT_NE(ui->lastMessage(), nullptr);
                EXPECT_EQ(ui->lastMessage()->text, c.mensagem);
                EXPECT_TRUE(f->isVisible());
                // A refused account must leave neither a payment nor a link.
                EXPECT_EQ(pagamentosDoCredito(2), "0 0");
            }
            // F3 searches the company's last-level accounts by description.
            focaliza(f->DBEdit11);
            // F3 opens the search over this form, so a third handler is queued from within the
            // second.
            modal.then([](QWidget* janela) {
                compras::framework::TF_PesquisaGlobal* plano = compras::framework::F_PesquisaGlobal;
                ASSERT_EQ(janela, plano);
                plano->Word_Search->setText("bancárias");
                plano->B_Pesquisa->click();
                // A single account found means that OK takes the expected one, without moving in
                // the list.
                ASSERT_EQ(plano->Query->recordCount(), 1);
                plano->B_OK->click();
            });
            tecla(f->DBEdit11, Qt::Key_F3);
            EXPECT_EQ(f->DBEdit11->text(), "3.1.08");
            EXPECT_EQ(f->DBTextContaCA1->text(), "DESPESAS BANCÁRIAS");
            // 3.1.08 is a last-level account of the company, so the same click that was refused
            // twice now stores the payment.
            f->B_Grava->click();
            EXPECT_FALSE(f->isVisible());
        });
        detalhe()->b_baixardetalhe->click();
        EXPECT_TRUE(modal.done());
        ASSERT_EQ(titulos()->recordCount(), 1);
        // The account is stored without its dots: 3.1.08 becomes 3108. The account of discount 2
        // stays null, as its field is closed, and the coalesce keeps that null from blanking the
        // whole text.
        EXPECT_EQ(scalar("SELECT valor_bruto || ' ' || acrescimo1 || ' ' || desconto2 || ' ' || "
                         "valor_liquido || ' ' || conta_acrescimo1 || ' ' || "
                         "coalesce(conta_desconto2::text, '-') FROM korva_fin.pagamento_fatura "
                         "WHERE sequencial_titulo_pagar = 3"),
                  "1840.50 73.85 10.00 1904.35 3108 -");
        EXPECT_EQ(pagamentosDoCredito(2), "1 1904.35");
        EXPECT_EQ(detalhe()->DBTextTotal->text(), "1.904,35");
        EXPECT_TRUE(detalhe()->edPesquisa->text().isEmpty());
        excluiPagamento();
    });
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// Once stored, a payment keeps its amounts; the form that created it opens again for the accounts
// alone.
TEST_F(CreditoTest, ModifyingAPaymentWritesOnlyItsAccounts) {
    abre();
    detalhes(3, [this] {
        ASSERT_EQ(titulos()->recordCount(), 1);
        modal.then([this](QWidget* w) {
            ASSERT_EQ(w, pagamento());
            TF_IdentificacaoCreditoPagarDetalheTitulo* f = pagamento();
            // The three edits are brought to their common base type so that one list can hold
            // them.
            for (QLineEdit* e :
                 {static_cast<QLineEdit*>(f->DBEdit1), static_cast<QLineEdit*>(f->DBEdit7),
                  static_cast<QLineEdit*>(f->DBEdit9)})
                EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            focaliza(f->DBEdit13);
            digita(f->DBEdit13, "3.1.07");
            f->B_Grava->click();
            EXPECT_FALSE(f->isVisible());
        });
        detalhe()->b_modifica->click();
        EXPECT_TRUE(modal.done());
    });
    // The gross and the net are as before, and only the account has changed.
    EXPECT_EQ(scalar("SELECT valor_bruto || ' ' || valor_liquido || ' ' || conta_desconto1 FROM "
                     "korva_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 5"),
              "2300.00 2300.00 3107");
    // The change of account must not make the credit pending.
    EXPECT_EQ(identificacao(3), hoje() + " - COMPRADOR");
}

// The ways in which a title can be unfit, with the message expected for each one. None of them may
// leave a payment behind.
TEST_F(CreditoTest, ATitleTheCreditMayNotSettleIsRefusedAndLeavesNoPayment) {
    // With criterion 0 the text should be a number, and "abc" has to end as a title not found and
    // not as a database error, hence the check on erros at the end. The last two titles exist: one
    // is in another currency, the other belongs to another supplier.
    const struct {
        int credito, criterio;
        QString texto, mensagem;
    } casos[] = {
        {1, 0, "999", kInexistente},
        {1, 0, "abc", kInexistente},
        {1, 1, "55120", kInexistente},           // settled
        {1, 1, "001-001-0004521", kInexistente}, // another company's
        {4, 1, "45871/1", "Título pagar de moeda diferente do crédito !"},
        {1, 1, "9921", "Este título não pertence ao fornecedor do crédito !"},
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        detalhes(c.credito, [&] {
            ui->answer(compras::ui::Ok);
            baixa(c.texto, c.criterio);
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text, c.mensagem);
            EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Error);
            EXPECT_TRUE(detalhe()->edPesquisa->text().isEmpty());
            EXPECT_EQ(titulos()->recordCount(), 0);
            // No half-made row may stay in insertion after the refusal.
            EXPECT_EQ(titulos()->state(), compras::data::DataSetState::Browse);
        });
        EXPECT_EQ(pagamentosDoCredito(c.credito), "0 0");
    }
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

// A title's number is unique neither within a supplier nor across suppliers, so a search by number
// may need the user to decide.
TEST_F(CreditoTest, WhenTheSupplierHasTwoTitlesOfOneNumberTheUserChooses) {
    // Title 1 is "45871/1" too, due earlier; another supplier's title of that number does not
    // count.
    criaTitulo(130, 1007, "45871/1", "500.00");
    // The decoy: were it counted, the dialog would show three titles instead of two.
    criaTitulo(131, 1002, "45871/1", "700.00");
    abre();
    detalhes(1, [this] {
        modal.then([this](QWidget* w) {
            ASSERT_EQ(w, busca);
            ASSERT_EQ(busca->Query->recordCount(), 2);
            busca->Query->first();
            EXPECT_EQ(busca->Query->field(0)->asString(), "1");
            // Moves to the later title on purpose: taking the first row by default would settle
            // title 1 and be noticed below.
            busca->Query->last();
            EXPECT_EQ(busca->Query->field(0)->asString(), "130");
            busca->B_OK->click();
        });
        baixa("45871/1", 1);
        EXPECT_TRUE(modal.done());
        EXPECT_EQ(campoTitulo("SEQUENCIAL_TITULO_PAGAR"), "130");
        EXPECT_EQ(campoTitulo("VALOR_BRUTO"), "500,00");

        // Cancelled: nothing is settled and nothing is said.
        modal.then([this](QWidget* w) {
            ASSERT_EQ(w, busca);
            busca->B_Cancela->click();
        });
        baixa("45871/1", 1);
        EXPECT_TRUE(modal.done());
        // Still just the payment made before the search was cancelled.
        EXPECT_EQ(titulos()->recordCount(), 1);
        EXPECT_TRUE(detalhe()->edPesquisa->text().isEmpty());
    });
    EXPECT_EQ(pagamentosDoCredito(1), "1 500.00");
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
}

// The search serves the three criteria with one list: whichever title is chosen, the value handed
// back is the one that the current criterion looks for.
TEST_F(CreditoTest, TheTitleSearchListsTheSuppliersOpenTitlesAndGivesTheCriterionsValue) {
    abre();
    detalhes(1, [this] {
        const struct {
            int criterio;
            // Three ways of naming the same title, the last row of the list: its sequence, its
            // number and its long code.
            QString esperado;
        } casos[] = {{0, "2"}, {1, "45871/2"}, {2, "23790001234500045872000000000002"}};
        for (const auto& c : casos) {
            detalhe()->ComboBox1->setCurrentIndex(c.criterio);
            modal.then([this](QWidget* w) {
                ASSERT_EQ(w, busca);
                // Titles 1 and 2 of the credit's supplier, in reais, open.
                ASSERT_EQ(busca->Query->recordCount(), 2);
                // findText gives -1 for an entry that is missing.
                EXPECT_NE(busca->ComboBox1->findText("Valor Aberto"), -1);
                EXPECT_EQ(busca->ComboBox1->currentText(), "Número Título");
                busca->Query->last();
                busca->B_OK->click();
            });
            detalhe()->b_titulos->click();
            EXPECT_TRUE(modal.done());
            EXPECT_EQ(detalhe()->edPesquisa->text(), c.esperado);
            // Choosing a title makes it ready to be settled but settles nothing, as the count at
            // the end shows. The buttons follow the text and are closed again once it is cleared.
            EXPECT_TRUE(detalhe()->b_baixar->isEnabled());
        }
        detalhe()->edPesquisa->clear();
        EXPECT_FALSE(detalhe()->b_baixar->isEnabled());
        EXPECT_FALSE(detalhe()->b_baixardetalhe->isEnabled());
    });
    EXPECT_EQ(pagamentosDoCredito(1), "0 0");
}

// Both payments must be counted, whichever user finishes last. Without the wait, this user would
// see only the 850, find 1.000 still missing and leave the credit pending although it is fully
// paid.
TEST_F(CreditoTest, TwoUsersSettlingOneCreditTakeTurnsAndSeeEachOthersPayments) {
    criaTitulo(140, 1007, "A-1000", "1000.00");
    criaTitulo(141, 1007, "A-850", "850.00");
    abre();
    // Another buyer settles 1 000 of the same credit and has not committed yet.
    PGconn* outro = TestDatabase::instance().connect("mcosta");
    ASSERT_NE(outro, nullptr);
    // Runs one statement on the other user's connection; the result is freed here, after its
    // message has been used.
    const auto executa = [outro](const char* sql) {
        PGresult* r = PQexec(outro, sql);
        const ExecStatusType st = PQresultStatus(r);
        EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)
            << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
    };
    // Opens the transaction that holds the lock and hides the payment from others until it is
    // committed.
    executa("BEGIN");
    // Locks the credit's row. The settle further down has to wait for this lock, and that is what
    // makes the two users take turns.
    executa("SELECT id_credito_pagar FROM korva_fin.credito_pagar WHERE id_credito_pagar = 1 "
            "FOR UPDATE");
    executa("INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, "
            "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES "
            "(nextval('korva_fin.sq_pagamento_fatura'), 140, 2, current_date - 12, 1000, 1000)");
    // currval gives the number just drawn by nextval on this same connection, which ties the link
    // to the payment above.
    executa("INSERT INTO korva_fin.credito_pagar_identificado VALUES "
            "(nextval('korva_fin.sq_credito_pagar_identificado'), 1, "
            "currval('korva_fin.sq_pagamento_fatura'))");
    // 1.000 of 1.850 leaves the credit pending, so the other user records no identification.
    executa("UPDATE korva_fin.credito_pagar SET data_identificacao = NULL WHERE "
            "id_credito_pagar = 1");
    // The commit needs a thread of its own, because the main one will be blocked inside the
    // settle. The half second gives the settle time to reach the lock first. From here until the
    // join, the connection belongs to this thread.
    std::thread confirma([outro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        PQclear(PQexec(outro, "COMMIT"));
    });
    // This buyer settles the remaining 850 meanwhile: it waits for the other, then counts both.
    detalhes(1, [this] { baixa("A-850", 1); });
    // Joined before the connection is closed, since the thread still uses it for the commit.
    confirma.join();
    PQfinish(outro);
    // 1.000 + 850 = 1.850, so the second user to finish completes the credit and is the one named
    // in the identification.
    EXPECT_EQ(pagamentosDoCredito(1), "2 1850.00");
    EXPECT_EQ(identificacao(1), hoje() + " - COMPRADOR");
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}
