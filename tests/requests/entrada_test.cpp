// The request entry form on the demo database: new stock and direct-application requests through
// the fields as the user fills them, what the rules store, the refusals of the field exits and of
// the save, the unified chart of accounts, and the requests that open read-only or locked.

#include "data/dbradiogroup.h"
#include "data/format.h"
#include "module/tempfiles.h"
#include "solicitacao_support.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::ui::MessageKind;

namespace {

// Each test sets numero_ from the open form, before guardada reads the stored row by it. The steps
// run in a modal handler while the form is open, and what was stored is checked after the click in
// the list has returned.
class EntradaTest : public SolicitacaoFixture {
protected:
    // Fills a new request as the buyer does: type, material, warehouse, quantity, delivery date.
    void preencheNova(int tipo, const QString& material, const QString& almoxarifado,
                      const QString& quantidade, int diasEntrega = 10) {
        auto* d = detalhe();
        // Type 1 clicks nothing and relies on a new request starting as stock; button 1 is type 2.
        // The type comes first because it decides which materials the material field accepts.
        if (tipo == 2)
            d->AdrockDBRadioGroup1->button(1)->click();
        // Filled before the material, whose exit checks it against this warehouse. An empty text
        // leaves the field untouched, which is how a test gets a request without a warehouse.
        if (!almoxarifado.isEmpty())
            preenche(d->DBEdit13, almoxarifado);
        preenche(d->DBEdit2, material);
        preenche(d->DBEdit3, quantidade);
        // A negative number leaves the date alone, for tests about a missing or calculated date; 0
        // is today.
        if (diasEntrega >= 0)
            d->AdrockDBDateTimeEdit2->setDate(QDate::currentDate().addDays(diasEntrega));
    }
    // The stored request of the number the form shows.
    QString guardada(const QString& colunas) {
        // Takes an SQL expression, so several columns can be joined with || into one text. A null
        // in any of them makes the whole result null; columns that may be null need a coalesce or
        // an "is null" test.
        return scalar("select " + colunas +
                      " from korva_mat.solicitacao_compra where "
                      "numero_solicitacao = " +
                      numero_);
    }
    // Text as shown in DBEdit7, kept here because it is needed after the form has closed.
    QString numero_;
};

// Follows a stock request from the defaults of the empty form, through the names and figures
// looked up on each field exit, to the stored row.
TEST_F(EntradaTest, EntersAStockRequestAndStoresWhatTheRulesDerive) {
    abre();
    modal.then([&](QWidget* w) {
        auto* d = detalhe();
        ASSERT_EQ(w, d);
        EXPECT_EQ(d->windowTitle(), "Detalhe Solicitação de Compra");
        EXPECT_EQ(d->PageControl1->currentIndex(), 0);
        // The number is taken from the sequence when the entry opens, before any save. A sequence
        // does not go back, so an abandoned entry leaves a gap.
        numero_ = d->DBEdit7->text();
        EXPECT_EQ(numero_, scalarSu("select last_value from korva_mat.sq_solicitacao_compra"));
        EXPECT_EQ(d->DBEdit8->text(), QString::number(QDate::currentDate().year()));
        EXPECT_EQ(d->AdrockDBRadioGroup1->itemIndex(), 0); // "Estoque"
        EXPECT_TRUE(d->AdrockDBRadioGroup1->isEnabled());
        EXPECT_EQ(d->Label8->text(), "KORVA ALIMENTOS S.A.");
        EXPECT_EQ(d->DBEdit11->text(), "101"); // the buyer's employee record
        EXPECT_EQ(d->Label21->text(), "ANA PAULA COMPRADORA");
        EXPECT_FALSE(d->edtOrdemServico->isEnabled());

        // The earliest delivery date the save accepts; a day earlier is refused in the save test
        // below.
        preencheNova(1, "20101", "11", "12", 0); // delivery on the request's day
        EXPECT_EQ(d->DBEdit4->text(), "FILME BOPP METALIZADO 20 MICRAS");
        EXPECT_EQ(d->DBEdit6->text(), "EMBALAGENS");
        EXPECT_EQ(d->DBEdit10->text(), "ROLO");
        EXPECT_EQ(d->lblAlmoxarifado->text(), "ALMOXARIFADO DE MATÉRIAS-PRIMAS");
        // The panels show the material's figures in the warehouse and the company.
        auto painel = [&](const QString& sql) {
            // Computes the expected figure in the database and gives it the panels' own format, so
            // the comparison is between two texts such as "1,234.00" in whatever separators the
            // format function uses.
            return compras::data::formatFloat("###,##0.00", scalar("select " + sql).toDouble());
        };
        EXPECT_EQ(d->stEstoqueInicial->text(),
                  painel("korva_mat.estoque_atual_almoxarifado(20101, 11, localtimestamp(0))"));
        EXPECT_EQ(d->stEstoqueMinimo->text(),
                  painel("estoque_minimo from korva_mat.estoque where codigo_material = 20101 and "
                         "codigo_almoxarifado = 11"));
        // The whole previous month: in March the range runs from 1 February to the last day of
        // February.
        EXPECT_EQ(d->stConsumoAnterior->text(),
                  painel("korva_mat.saidas(20101, date_trunc('month', localtimestamp) - interval "
                         "'1 month', date_trunc('month', localtimestamp) - interval '1 day', 1)"));
        // With nothing pending for this material, the button that would open the list of pending
        // requests is hidden too.
        EXPECT_EQ(d->stSolicitacoesPendentes->text(), "0,00");
        EXPECT_FALSE(d->B_SolicitacoesPendentes->isVisible());
        screenshot(d, "request_entry");
        d->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    // A successful save closes the form by itself; the handler never clicks B_Sair.
    EXPECT_FALSE(detalhe()->isVisible());
    semErros();
    // No message at all may have come up, neither a refusal nor a question.
    EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
    // The cast fixes the quantity at two decimals, so 12 reads as 12.00. The unit RL and employee
    // 101 were not typed: they come from the material and from the user.
    EXPECT_EQ(guardada("codigo_empresa || ' ' || tipo || ' ' || forma || ' ' || codigo_material || "
                       "' ' || quantidade::numeric(10,2) || ' ' || codigo_unidade_medida || ' ' || "
                       "codigo_almoxarifado || ' ' || codigo_funcionario"),
              "1 1 1 20101 12.00 RL 11 101");
    // The stock account of the group; the warehouse has no cost object, the requester's stays
    // (in both cost-object columns).
    EXPECT_EQ(guardada("codigo_empenho || ' ' || codigo_objeto_custo_orcamento || ' ' || "
                       "codigo_objeto_custo"),
              "1.1.3.02 1040 1040");
    // Approved at once, dated today: the identification asks for no confirmation.
    EXPECT_EQ(guardada("aprovado || ' ' || (data_aprovacao = current_date) || ' ' || "
                       "(previsao_entrega = data::date) || ' ' || coalesce(autorizante, '-')"),
              "S true true -");
    EXPECT_EQ(guardada("ano_solicitacao"), QString::number(QDate::currentDate().year()));
}

// Unlike the stock request, this one stays at P without an approval date, takes a service order
// and has its account typed by the user.
TEST_F(EntradaTest, EntersADirectApplicationRequestAwaitingApproval) {
    abre();
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        numero_ = d->DBEdit7->text();
        // The warehouse is left empty on purpose: a direct-application material is accepted
        // without one, and it is filled in only before the save.
        preencheNova(2, "80105", "", "1");
        EXPECT_TRUE(d->edtOrdemServico->isEnabled());
        EXPECT_FALSE(d->GroupBox1->isHidden());
        preenche(d->edtOrdemServico, "5003"); // closed
        EXPECT_EQ(ui->lastMessage()->text, "Ordem de Serviço Inexistente ou Encerrada!");
        ui->answer(compras::ui::Ok);
        preenche(d->edtOrdemServico, "5001");
        EXPECT_EQ(d->txtOrdemServico->text(), "TROCA DE ROLAMENTOS DA EMPACOTADORA 3");
        preenche(d->DBEdit14, "3.1.05");
        EXPECT_EQ(d->Label18->text(), "SERVIÇOS DE TERCEIROS");
        preenche(d->DBEdit13, "12");
        d->B_Grava->click();
    });
    // Given before the click, because the message for the closed order appears while the click is
    // still running.
    ui->answer(compras::ui::Ok); // the closed service order
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
    // The account typed by the user is stored as it is, while cost object 1040 and unit SV were
    // filled in by the form.
    EXPECT_EQ(guardada("tipo || ' ' || aprovado || ' ' || (data_aprovacao is null) || ' ' || "
                       "codigo_empenho || ' ' || codigo_objeto_custo_orcamento || ' ' || "
                       "sequencial_ordem_servico || ' ' || codigo_unidade_medida"),
              "2 P true 3.1.05 1040 5001 SV");
    // The list shows it in purple, awaiting approval.
    EXPECT_TRUE(numeros().contains(numero_));
}

// The type and the material must agree. A direct-application material is not accepted in a stock
// request, and once one is entered, the request cannot go back to stock.
TEST_F(EntradaTest, TheTypeFollowsADirectApplicationMaterial) {
    abre();
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        // A material for direct application is not among the stock materials.
        ui->answer(compras::ui::Ok);
        preenche(d->DBEdit2, "40201");
        EXPECT_EQ(ui->lastMessage()->text,
                  "Material não cadastrado para o almoxarifado informado ou não Existente !");
        // Touching the type switches a direct material's request to direct application.
        campo("TIPO")->setAsInteger(2);
        // Now accepted, because TIPO was set to 2 through the field just before, without going
        // through the radio group.
        preenche(d->DBEdit2, "80105");
        ui->answer(compras::ui::Ok);
        d->AdrockDBRadioGroup1->button(0)->click();
        EXPECT_EQ(ui->lastMessage()->text,
                  "Para o material informado, o tipo de Aplicação deve ser Direta.");
        EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Warning);
        // The refused click must be undone in both places: the field that would be stored and the
        // button that is shown.
        EXPECT_EQ(campo("TIPO")->asInteger(), 2);
        EXPECT_EQ(d->AdrockDBRadioGroup1->itemIndex(), 1);
        EXPECT_TRUE(d->edtOrdemServico->isEnabled());
        d->B_Sair->click();
    });
    ui->answer(compras::ui::No); // leave without saving
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

// All the refusals happen in one open form, so each also shows that the one before left the field
// ready for another code.
TEST_F(EntradaTest, MaterialExitRefusesWhatCannotBeRequested) {
    abre();
    // An unknown material and one of an inactive group get the same message as a material missing
    // from the warehouse; the text alone does not tell these causes apart.
    struct Caso {
        const char* material;
        const char* mensagem;
    } casos[] = {
        {"30112", "Não é possível realizar esta operação com um material bloqueado !"},
        {"40112", "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado "
                  "para compra ! "},
        {"99999", "Material não cadastrado para o almoxarifado informado ou não Existente !"},
        // The inactive group 3.7.
        {"30611", "Material não cadastrado para o almoxarifado informado ou não Existente !"},
    };
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        for (const Caso& c : casos) {
            // Counted before each attempt, so exactly one new message is accepted: a field exit
            // that ran twice and complained twice would fail.
            const size_t antes = ui->messages.size();
            ui->answer(compras::ui::Ok);
            preenche(d->DBEdit2, c.material);
            // Lets events still waiting in the queue run, among them a postponed return of the
            // focus, before the focus is checked.
            QApplication::processEvents();
            ASSERT_EQ(ui->messages.size(), antes + 1) << c.material;
            EXPECT_EQ(ui->lastMessage()->text, QString::fromUtf8(c.mensagem)) << c.material;
            EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Error) << c.material;
            EXPECT_EQ(d->focusWidget(), d->DBEdit2) << c.material; // back in the field
        }
        // The last refused code is removed first, so leaving the form brings up only its own
        // question and not the refusal of 30611 once more.
        preenche(d->DBEdit2, "");
        ui->answer(compras::ui::No);
        d->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

// Each case opens a new entry, breaks one rule and saves. The save must give exactly one message,
// leave the form open and write nothing.
TEST_F(EntradaTest, SaveRefusesAndKeepsTheRequestInEdit) {
    abre();
    // prepara runs only once the form is open, so it looks up detalhe() at that moment. A null
    // mensagem means that only the kind of message is compared in the loop; the delivery warning's
    // text, which holds dates, is checked after it.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;
        MessageKind tipo;
    } casos[] = {
        {"no delivery date", [this] { preencheNova(1, "50101", "10", "3", -1); },
         "Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!",
         MessageKind::Error},
        {"delivery before the request",
         [this] {
             // The date is skipped by preencheNova and then set to yesterday, one day before the
             // request's own date.
             preencheNova(1, "50101", "10", "3", -1);
             detalhe()->AdrockDBDateTimeEdit2->setDate(QDate::currentDate().addDays(-1));
         },
         nullptr, MessageKind::Warning},
        {"zero quantity", [this] { preencheNova(1, "50101", "10", "0"); },
         "A quantidade deve ser maior ZERO !", MessageKind::Error},
        {"no warehouse", [this] { preencheNova(1, "50101", "", "2"); },
         "ATENÇÃO: O almoxarifado 0 não pertence a empresa 1, ou não pertence ao material 50101! "
         "Por favor, verifique! ",
         MessageKind::Error},
        {"not released by purchasing", [this] { preencheNova(1, "10512", "11", "2"); },
         "ATENÇÃO: Este material não está liberado para compra.\nPor favor entre em contato com o "
         "Departamento de Compras.",
         MessageKind::Error},
        {"no default unit", [this] { preencheNova(1, "60212", "12", "2"); },
         "ATENÇÃO: Este material não possui uma unidade conversão default !", MessageKind::Error},
        {"a cost object the user may not use",
         [this] {
             preencheNova(1, "10101", "11", "2");
             // Typed last, on a request that is otherwise complete, so the cost object is the only
             // thing the save can object to.
             preenche(detalhe()->DBEdit12, "1090");
         },
         nullptr, MessageKind::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        modal.then([&](QWidget*) {
            auto* d = detalhe();
            // Questions raised while the fields are being filled are let through, as they are not
            // what the case is about. This ends before the save, whose message must be the
            // expected one.
            ui->allowUnscripted();
            c.prepara();
            ui->allowUnscripted(false);
            // Taken after the filling, so messages from the field exits do not count toward the
            // one expected from the save.
            const size_t antes = ui->messages.size();
            ui->answer(compras::ui::Ok);
            d->B_Grava->click();
            ASSERT_EQ(ui->messages.size(), antes + 1);
            if (c.mensagem) {
                EXPECT_EQ(ui->lastMessage()->text, QString::fromUtf8(c.mensagem));
            }
            EXPECT_EQ(ui->lastMessage()->kind, c.tipo);
            EXPECT_TRUE(d->isVisible());
            // Still an insert: the user can correct the entry and save it again without typing it
            // anew.
            EXPECT_EQ(solicitacoes()->state(), compras::data::DataSetState::Insert);
            // Asks the database and not the form, whose dataset would hold the unsaved row in
            // either case.
            EXPECT_EQ(scalar("select count(*) from korva_mat.solicitacao_compra where "
                             "numero_solicitacao = " +
                             d->DBEdit7->text()),
                      "0");
            ui->answer(compras::ui::No);
            d->B_Sair->click();
        });
        lista->B_Novo->click();
        EXPECT_TRUE(modal.done());
    }
    // The date texts of the delivery warning.
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
    // messageTexts holds the messages of all the cases, so the warning of the second one can still
    // be found here. Its dates are today for the request and yesterday for the delivery.
    EXPECT_TRUE(ui->messageTexts().contains("A data de solicitação (" + hoje +
                                            ")\nnão pode ser maior do que a\ndata prevista para "
                                            "entrega (" +
                                            ontem + ")."))
        << ui->messageTexts().join("|").toStdString();
    semErros();
}

// The material is blocked after its request was made, so the check on entering a material cannot
// have caught it. The save has to look at the block again, although only the quantity was changed.
TEST_F(EntradaTest, ABlockedMaterialIsNotSavedAgain) {
    abre();
    // Awaiting approval, so still editable.
    const QString numero = numeroOnde("s.codigo_empresa = 1 and s.aprovado = 'P' and "
                                      "s.codigo_material = 10111");
    posiciona(numero);
    TestDatabase::instance().exec("INSERT INTO korva_mat.historico_bloqueio_material "
                                  "(codigo_material, tipo, motivo) VALUES (10111, 'B', 'teste')");
    modal.then([&](QWidget*) {
        ui->answer(compras::ui::Ok);
        preenche(detalhe()->DBEdit3, "7");
        detalhe()->B_Grava->click();
        EXPECT_EQ(ui->lastMessage()->text,
                  "Não é possível realizar esta operação com um material bloqueado !");
        ui->answer(compras::ui::No);
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    // The 7 typed above must not have reached the table; 100 is the quantity from the demo data.
    EXPECT_EQ(scalar("select quantidade::int from korva_mat.solicitacao_compra where "
                     "numero_solicitacao = " +
                     numero),
              "100");
}

// Opens two requests from the same list: an approved one, in which nothing can be changed, and one
// awaiting approval inside a process, in which only the material and the quantity are fixed.
TEST_F(EntradaTest, ApprovedRequestsOpenReadOnlyAndOnesInAProcessKeepMaterialAndQuantity) {
    abre();
    posiciona(numeroOnde("s.codigo_empresa = 1 and s.aprovado = 'S' and s.numero_processo is null "
                         "and s.data_baixa is null"));
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        // The list's type is written out because the fields are of different classes, and a braced
        // list of mixed pointer types could not be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{d->DBEdit2, d->DBEdit3, d->DBEdit13,
                                                          d->DBMemo1, d->AdrockDBDateTimeEdit2,
                                                          d->B_Grava, d->B_AdicionaAnexo})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d->B_Sair->isEnabled());
        // Reading is still allowed in an approved request: its attachments can be viewed but none
        // can be added.
        EXPECT_TRUE(d->B_VisualizaAnexo->isEnabled());
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());

    // Awaiting approval: editable; in a process: material and quantity stay.
    TestDatabase::instance().exec(
        "UPDATE korva_mat.solicitacao_compra SET aprovado = 'P', data_aprovacao = NULL WHERE "
        "numero_solicitacao = (SELECT min(numero_solicitacao) FROM korva_mat.solicitacao_compra "
        "WHERE codigo_empresa = 1 AND numero_processo IS NOT NULL AND id_item_compra IS NULL)");
    // The row was changed directly in the database, so the list is queried again before the
    // request is looked for in it.
    lista->b_executa->click();
    posiciona(numeroOnde("s.codigo_empresa = 1 and s.numero_processo is not null and "
                         "s.id_item_compra is null and s.aprovado = 'P'"));
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        EXPECT_FALSE(d->DBEdit2->isEnabled());
        EXPECT_FALSE(d->DBEdit3->isEnabled());
        EXPECT_FALSE(d->SpeedButton6->isEnabled());
        // The brand can still be changed, and with it the save stays available.
        EXPECT_TRUE(d->DBEdit5->isEnabled());
        EXPECT_TRUE(d->B_Grava->isEnabled());
        // Nothing was edited, so no answer to a question about leaving is prepared.
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

// The form read the request while it was still P. Saving must write the buyer's change without
// putting that old approval state back over the approver's answer.
TEST_F(EntradaTest, AnEditedRequestKeepsTheApprovalGivenMeanwhile) {
    abre();
    const QString numero = numeroOnde("s.codigo_empresa = 1 and s.aprovado = 'P' and "
                                      "s.codigo_material = 10111");
    posiciona(numero);
    modal.then([&](QWidget*) {
        preenche(detalhe()->DBEdit5, "MARCA NOVA", detalhe()->DBEdit3);
        // The approver answers while the buyer still has the request open.
        PGconn* aprovador = TestDatabase::instance().connect("aprovador");
        // Runs in a session of its own and is committed at once, so the approval is already stored
        // when the buyer saves. The temporary UTF-8 text lives until the call has ended, which is
        // long enough for PQexec.
        PGresult* r =
            PQexec(aprovador, ("select korva_mat.aprovar_solicitacao_compra(ano_solicitacao, "
                               "numero_solicitacao, 'S') from korva_mat.solicitacao_compra where "
                               "numero_solicitacao = " +
                               numero)
                                  .toUtf8()
                                  .constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(aprovador);
        detalhe()->B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    semErros();
    // One value from each side: the brand comes from the buyer, S and the approver's name from the
    // other session. A P here would mean the save had overwritten the approval.
    EXPECT_EQ(scalar("select aprovado || ' ' || marca || ' ' || autorizante from "
                     "korva_mat.solicitacao_compra where numero_solicitacao = " +
                     numero),
              "S MARCA NOVA APROVADOR");
}

// The question is asked at the save and not when the material is entered. No returns to the open
// form with the entry intact; Yes saves it on the second click.
TEST_F(EntradaTest, PendingRequestsOfTheMaterialAskBeforeANewOne) {
    abre();
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        numero_ = d->DBEdit7->text();
        preencheNova(1, "30108", "12", "1");
        // 4 + 2 of the material are open in company 1.
        EXPECT_EQ(d->stSolicitacoesPendentes->text(), "6,00");
        EXPECT_TRUE(d->B_SolicitacoesPendentes->isVisible());
        ui->answer(compras::ui::No);
        d->B_Grava->click();
        EXPECT_EQ(ui->lastMessage()->text,
                  "Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. "
                  "Realmente deseja continuar? ");
        EXPECT_TRUE(d->isVisible());
        ui->answer(compras::ui::Yes);
        d->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    // The row is found by its number, which shows that the second save went through after the
    // first had been given up.
    EXPECT_EQ(guardada("codigo_material"), "30108");
    semErros();
}

// The setting is read again each time a material is entered, not once for the form: the test turns
// it off while the form is open and expects the next material to behave differently.
TEST_F(EntradaTest, LeadTimeGivesTheDeliveryDate) {
    TestDatabase::instance().exec("UPDATE korva.config_korva SET utiliza_lead_time = 1");
    abre();
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        // No delivery date is typed (-1). The 30 days come from the material's lead time, and the
        // date field is locked because the date is calculated.
        preencheNova(1, "50101", "10", "1", -1);
        EXPECT_EQ(campo("PREVISAO_ENTREGA")->asDate(), QDate::currentDate().addDays(30));
        EXPECT_FALSE(d->AdrockDBDateTimeEdit2->isEnabled());
        TestDatabase::instance().exec("UPDATE korva.config_korva SET utiliza_lead_time = 0");
        // With the setting off, the date calculated for the previous material must not stay
        // behind: the field is emptied and opened for typing.
        preenche(d->DBEdit2, "50102");
        EXPECT_TRUE(campo("PREVISAO_ENTREGA")->isNull());
        EXPECT_TRUE(d->AdrockDBDateTimeEdit2->isEnabled());
        ui->answer(compras::ui::No);
        d->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

// The same entry form with the unified chart of accounts switched on, where an account also limits
// the cost objects that may go with it.
class PlanoUnificadoTest : public EntradaTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so the setting is already in force when the fixture and its
        // forms start.
        TestDatabase::instance().exec("UPDATE korva.config_korva SET plano_contas_unificado = 1");
        EntradaTest::SetUp();
    }
};

// Enters two direct requests. In the first the account settles the cost object by itself; in the
// second it leaves a choice, and the save must refuse a cost object outside it.
TEST_F(PlanoUnificadoTest, StockRequestsHideTheClassificationAndDirectOnesCheckTheAccount) {
    abre();
    // Columns count from 0, so this is the twelfth; its title changes with the chart of accounts
    // in use.
    EXPECT_EQ(lista->DBGrid1->datasetModel()->headerData(11, Qt::Horizontal, Qt::DisplayRole),
              "Conta Contábil");
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        numero_ = d->DBEdit7->text();
        // isHidden looks at the group's own state, so the answer does not depend on whether its
        // page or window is showing.
        EXPECT_TRUE(d->GroupBox1->isHidden());
        // Clicked here to see the group appear. preencheNova clicks the same button again, which
        // leaves a radio button that is already checked as it is.
        d->AdrockDBRadioGroup1->button(1)->click();
        EXPECT_FALSE(d->GroupBox1->isHidden());
        EXPECT_EQ(d->lblEmpenho->text(), "Conta Contábil");
        preencheNova(2, "60101", "12", "4");
        // The group allows only its own consumption account.
        ui->answer(compras::ui::Ok);
        preenche(d->DBEdit14, "3.1.02");
        EXPECT_EQ(ui->lastMessage()->text,
                  "Conta contábil inválida para o material informado (Material: LUVA DE RASPA).\n"
                  "Só serão permitidas o uso das contas contábeis configuradas na aba "
                  "\"Consumo\" do cadastro do grupo deste material(Grupo: PROTEÇÃO INDIVIDUAL).");
        // A refused account must not leave a description beside the field as if it had been
        // accepted.
        EXPECT_EQ(d->Label18->text(), "");
        // Its account has one cost object: it is taken and the field is locked.
        preenche(d->DBEdit14, "3.1.04");
        EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->asInteger(), 1030);
        EXPECT_FALSE(d->DBEdit12->isEnabled());
        EXPECT_EQ(d->Label17->text(), "MANUTENÇÃO INDUSTRIAL");
        ui->answer(compras::ui::Yes); // other requests of the material are pending
        d->B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
    EXPECT_EQ(guardada("tipo || ' ' || codigo_empenho || ' ' || codigo_objeto_custo_orcamento"),
              "2 3.1.04 1030");

    // A cost object the account does not allow.
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        d->AdrockDBRadioGroup1->button(1)->click();
        preencheNova(2, "80105", "12", "1");
        preenche(d->DBEdit14, "3.1.01"); // two cost objects allowed: 1030 and 2030
        // Only a single allowed cost object is filled in and locked; with two of them the user has
        // to choose, so the field stays open.
        EXPECT_TRUE(d->DBEdit12->isEnabled());
        // Set through the dataset field, past the exit of the edit box, so that the save itself
        // has to notice that 1010 is neither 1030 nor 2030.
        campo("CODIGO_OBJETO_CUSTO_ORCAMENTO")->setAsInteger(1010);
        ui->answer(compras::ui::Ok);
        d->B_Grava->click();
        EXPECT_EQ(ui->lastMessage()->text, "Objeto de Custo não permitido para esta Conta "
                                           "Contábil! Verificar Tabela de Rateio! ");
        ui->answer(compras::ui::No);
        d->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

// Attachments of a new request: adding one saves the request first; files of one name stay
// apart when opened; a file over the notification limit is warned about; a stored name cannot
// lead out of the private folder; each change and deletion is written at once.
TEST_F(EntradaTest, AttachmentsAreAddedDescribedFlaggedOpenedAndDeleted) {
    TestDatabase::instance().exec("UPDATE korva.processo_notificacao SET tamanho_maximo_anexo = "
                                  "0.01 WHERE id_processo_notificacao = 2");
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    // Writes a file and returns its full path. The file object closes on return, so the content is
    // on disk before the form reads it.
    auto arquivo = [&](const QString& nome, const QByteArray& conteudo) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    };
    // Both files are called nota.txt and differ only in folder and content, which tests that the
    // name alone does not identify an attachment. The second has 20480 bytes, about 0.02 MB
    // against a limit of 0.01; the first has 8.
    const QString primeiro = arquivo("a/nota.txt", "primeira");
    const QString segundo = arquivo("b/nota.txt", QByteArray(20 * 1024, 'x')); // over 0,01 MB
    abre();
    // Gives all the request's attachments as one text, in the order they were added: name, remark,
    // supplier flag, user and whether dated today. Without the inner coalesce an empty remark
    // would make its row null, and string_agg would silently drop that attachment. The number is
    // read at each call, so numero_ must be set first.
    auto anexos = [&] {
        return scalar("select coalesce(string_agg(nome_arquivo || ':' || coalesce(observacao, "
                      "'-') || ':' || enviar_fornecedor || ':' || usuario || ':' || (data = "
                      "current_date), ',' order by id_solicitacao_compra_anexos), '') from "
                      "korva_mat.solicitacao_compra_anexos where numero_solicitacao = " +
                      numero_);
    };
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        numero_ = d->DBEdit7->text();
        preencheNova(1, "20101", "11", "12");
        d->PageControl1->setCurrentIndex(1);
        // The file is chosen in advance, because the dialog asking for it comes up during the
        // click.
        ui->answerFile(primeiro);
        d->B_AdicionaAnexo->click();
        // The request went to the database first, with what its rules derive.
        EXPECT_EQ(guardada("codigo_material || ' ' || aprovado"), "20101 S");
        // Already in the database although the remark is still to be typed: a new attachment
        // starts flagged for the supplier, with the user and today's date.
        EXPECT_EQ(anexos(), "nota.txt:-:1:COMPRADOR:true");
        compras::data::Query* a = d->Q_Anexos;
        ASSERT_EQ(a->state(), compras::data::DataSetState::Edit); // the user describes it next
        a->fieldByName("OBSERVACAO")->setAsString("Desenho da peça");
        // Stores the remark at once; the request itself is not saved again.
        a->post();
        EXPECT_EQ(anexos(), "nota.txt:Desenho da peça:1:COMPRADOR:true");

        // The size limit only warns: after the Ok the file is attached all the same, as the two
        // rows below show.
        ui->answerFile(segundo).answer(compras::ui::Ok);
        d->B_AdicionaAnexo->click();
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Warning);
        EXPECT_TRUE(ui->lastMessage()->text.contains("acima do limite"))
            << ui->lastMessage()->text.toStdString();
        // Needs no call to edit(), because adding an attachment leaves its row current and in
        // edit.
        a->fieldByName("ENVIAR_FORNECEDOR")->setAsInteger(0);
        a->post();
        EXPECT_EQ(anexos(), "nota.txt:Desenho da peça:1:COMPRADOR:true,"
                            "nota.txt:-:0:COMPRADOR:true");

        // Opened: each from a folder of its own inside the private one.
        QStringList conteudos;
        // Opens the attachments one by one; the last entry of ui->opened is the path handed over
        // by the click just made.
        for (a->first(); !a->eof(); a->next()) {
            d->B_VisualizaAnexo->click();
            const QString aberto = ui->opened.last();
            EXPECT_TRUE(aberto.startsWith(compras::PastaTemporariaPrivada() + "/"))
                << aberto.toStdString();
            QFile f(aberto);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            // Eight characters are enough to tell the files apart: "primeira" is the whole first
            // file, and the second is nothing but x.
            conteudos << QString::fromLatin1(f.readAll().left(8));
        }
        EXPECT_EQ(conteudos, QStringList({"primeira", "xxxxxxxx"}));
        EXPECT_NE(ui->opened[0], ui->opened[1]);

        // The loop ended behind the last row, so the first attachment is made current again before
        // the deletion.
        a->first();
        ui->answer(compras::ui::No);
        d->B_ExcluiAnexo->click();
        EXPECT_EQ(ui->lastMessage()->text, "Deseja excluir o arquivo?");
        // Answering No must keep both rows.
        EXPECT_EQ(a->recordCount(), 2);
        ui->answer(compras::ui::Yes);
        d->B_ExcluiAnexo->click();
        // Only the second nota.txt is left, so the deletion went by the current row and not by the
        // file name, and it was written without saving the request.
        EXPECT_EQ(anexos(), "nota.txt:-:0:COMPRADOR:true");

        // A name stored by another program that names folders.
        TestDatabase::instance().exec(
            "INSERT INTO korva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, "
            "ano_solicitacao, numero_solicitacao, nome_arquivo, anexo, enviar_fornecedor, "
            "usuario, data) SELECT 9100, ano_solicitacao, numero_solicitacao, '../../fora.txt', "
            "'x', 0, 'OUTRO', current_date FROM korva_mat.solicitacao_compra WHERE "
            "numero_solicitacao = " +
            numero_);
        // The row was inserted behind the dataset's back, so it is reopened to see it.
        a->close();
        a->open();
        // Ends the handler if the row is missing; otherwise the click would open the other
        // attachment.
        ASSERT_TRUE(a->locate("ID_SOLICITACAO_COMPRA_ANEXOS", 9100));
        d->B_VisualizaAnexo->click();
        EXPECT_TRUE(ui->opened.last().startsWith(compras::PastaTemporariaPrivada() + "/"));
        EXPECT_TRUE(ui->opened.last().endsWith("/fora.txt"));
        d->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    semErros();
}

} // namespace
