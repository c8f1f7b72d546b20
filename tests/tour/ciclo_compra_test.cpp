// The whole purchasing cycle in one scenario, through the screens on the test's database with the
// real services beside it (local mail server, notification sender, portal and link service): two
// requests entered and approved, a process that gathers the stock one (the direct-application one
// refused beside it, as the two kinds never share a process) with the contract's supplier joining
// by itself, three suppliers invited on paper, by e-mail and through the portal, their prices, the
// winner, the purchase order closed, approved and mailed, and what the list, the audit log and the
// history keep of it. scripts/tour runs this same scenario under Xvfb at a human pace and keeps a
// numbered picture of each step.

#include "data/dbcontrols.h"
#include "data/dbradiogroup.h"
#include "framework/U_Notify.h"
#include "framework/U_Preview.h"
#include "passeio.h"
#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "purchasing/U_CotacaoCompraDetalheParticipante.h"
#include "purchasing/U_CotacaoCompraDetalheSolicitacao.h"
#include "purchasing/U_CotacaoCompraEnviarOrdemCompra.h"
#include "purchasing/U_CotacaoCompraFechamento.h"
#include "purchasing/servicos_support.h"
#include "purchasing/workspace_support.h"
#include "requests/U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "requests/U_Solicitacao_Compra2_Novo.h"
#include "support/printout.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

using namespace testing_support;
using compras::framework::TF_Notify;
using compras::purchasing::TF_CotacaoCompraDetalheFechamento;
using compras::purchasing::TF_CotacaoCompraDetalheFechamentoCondicao;
using compras::purchasing::TF_CotacaoCompraDetalheJustificativa;
using compras::purchasing::TF_CotacaoCompraDetalheParticipante;
using compras::purchasing::TF_CotacaoCompraDetalheSolicitacao;
using compras::purchasing::TF_CotacaoCompraEnviarOrdemCompra;
using compras::requests::TF_Solicitacao_Compra2_Novo;

namespace {

// What the scenario buys: a bearing for stock, under a contract of ROLPAR's; a service for direct
// application on a service order is requested too and stays pending. The suppliers: ROLPAR
// (contract, e-mail), MECAPAR (paper) and DTI (portal).
constexpr int kRolamento = 30102;
constexpr int kServico = 80105;
constexpr int kRolpar = 1014;
constexpr int kMecapar = 1019;
constexpr int kDti = 1020;
// Typed as the description of the new process and used afterwards to look up its number, so no
// other process in the template may carry it.
const char* const kDescricao = "ROLAMENTOS E SERVIÇOS DA EMPACOTADORA";

// Adds the local services to the workspace fixture, along with helpers that work the windows. A
// click that opens a modal window returns only when that window has closed, so what is to happen
// inside is queued with modal.then() before the click, and dialog answers are queued with
// ui->answer() before the action that asks. Most results are then read back from the database and
// not from the screen. An ASSERT inside a helper or a lambda leaves just that function, not the
// whole test.
class CicloCompraTest : public WorkspaceTest {
protected:
    // Set in the constructor because the base SetUp reads both when it opens the session.
    CicloCompraTest() {
        user = QStringLiteral("comprador");
        company = 1;
    }
    void SetUp() override {
        WorkspaceTest::SetUp();
        // A fatal failure in the base SetUp merely returns from it, so without this test the code
        // below would go on with a fixture that is half built.
        if (HasFatalFailure())
            return;
        servicos_ = std::make_unique<ServicosLocais>();
        ASSERT_TRUE(servicos_->ativos()) << "the services did not start";
        w->resize(1280, 960);
    }
    void TearDown() override {
        // The services work beside the screens on the same database, so they go before the base
        // fixture closes the windows and the session.
        servicos_.reset();
        WorkspaceTest::TearDown();
    }

    // --- the user's hands on the request form --------------------------------------------------

    // Types into a bound field and leaves it for `proximo`, as the user does (its exit runs).
    void preenche(compras::data::DBEdit* e, const QString& texto, QWidget* proximo) {
        // The keys need a control that has the focus. The helper gives up here when the focus does
        // not come, and the caller goes on.
        ASSERT_TRUE(focaliza(e));
        // With the old content selected, the first key replaces it; otherwise the text would be
        // added to a value already there.
        e->selectAll();
        digita(e, texto);
        // Moving on is what runs the exit of the field. The pending events are handled afterwards,
        // so that whatever the exit sets off is finished before the next field is filled.
        ASSERT_TRUE(focaliza(proximo));
        QApplication::processEvents();
    }
    // Looked up on each call, because `solicitacoes` is null until the first step of the scenario
    // shows the list.
    compras::requests::TF_Detalhe_Solicitacao_Compra2_Novo* detalhe() {
        return solicitacoes->F_Detalhe_Solicitacao_Compra2_Novo;
    }
    // Enters a new request through the list's "Novo"; `antes` runs once the fields are filled,
    // before the save. Returns the request's number.
    QString novaSolicitacao(int tipo, const QString& almoxarifado, int material,
                            const QString& quantidade, const std::function<void()>& antes) {
        QString numero;
        // Captures by reference are sound here: the step runs inside the click on B_Novo below,
        // while this function and its arguments are still alive.
        modal.then([&](QWidget* janela) {
            auto* d = detalhe();
            ASSERT_EQ(janela, d);
            // Read as soon as the form opens, since the save further down closes it.
            numero = d->DBEdit7->text();
            // Type 2, direct application, is chosen by a click on the second button. Type 1 keeps
            // the choice the form opens with.
            if (tipo == 2)
                d->AdrockDBRadioGroup1->button(1)->click();
            // DBEdit5 takes the focus after each field for one reason: leaving the field runs its
            // exit.
            preenche(d->DBEdit13, almoxarifado, d->DBEdit5);
            preenche(d->DBEdit2, QString::number(material), d->DBEdit5);
            preenche(d->DBEdit3, quantidade, d->DBEdit5);
            d->AdrockDBDateTimeEdit2->setDate(QDate::currentDate().addDays(20));
            // Runs with the fields filled and the form still open. The callback may cause a save
            // of its own, as adding an attachment does.
            antes();
            Passeio::pausa();
            d->B_Grava->click();
            // A refused save would keep the form open, so its visibility is the test, and the
            // messages collected so far explain a refusal.
            EXPECT_FALSE(d->isVisible()) << ui->messageTexts().join('\n').toStdString();
        });
        solicitacoes->B_Novo->click();
        // A step still in the queue means that no modal window came up during the click.
        EXPECT_TRUE(modal.done()) << "the request form did not open";
        EXPECT_FALSE(numero.isEmpty());
        return numero;
    }
    // `colunas` is an SQL expression put into the query as it stands. scalar() returns a single
    // column, so callers join several with ||, as in "1 S 30102 20".
    QString solicitacao(const QString& numero, const QString& colunas) {
        return scalar(QStringLiteral("select %1 from korva_mat.solicitacao_compra where "
                                     "ano_solicitacao = %2 and numero_solicitacao = %3")
                          .arg(colunas)
                          .arg(QDate::currentDate().year())
                          .arg(numero));
    }

    // --- the workspace ------------------------------------------------------------------------

    // In the requests dialog, selects the pending request `numero` of this year under its family
    // and group, as the user clicks it.
    void escolheSolicitacao(TF_CotacaoCompraDetalheSolicitacao* d, int familia, int grupo,
                            const QString& numero) {
        // The family and group come first because the pending requests are looked up beneath them.
        ASSERT_TRUE(
            d->Q_Familia_Grupo->locate("CODIGO_FAMILIA;CODIGO_GRUPO", QVariantList{familia, grupo}))
            << familia << "." << grupo;
        Query* q = d->Q_Solicitacao_Pendente;
        // The request is found by year and number in one text: number 57 entered in 2030 is
        // "2030/57".
        const QString chave = QStringLiteral("%1/%2").arg(QDate::currentDate().year()).arg(numero);
        ASSERT_TRUE(q->locate("SOLICITACAO", chave)) << chave.toStdString();
        QItemSelectionModel* selecao = d->DBGrid1->selectionModel();
        // Without this, an earlier choice would stay selected and go along with the new one.
        selecao->clearSelection();
        // recNo() counts from 1 and the rows of the model from 0, so record 3 is row 2.
        selecao->select(d->DBGrid1->datasetModel()->index(q->recNo() - 1, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The panel of a supplier of the process, by its code.
    int posicao(int codigoFornecedor) {
        // Positions start at 1. Hidden panels are passed over, so a supplier is found only where
        // its panel can be seen.
        for (int n = 1; n <= w->FUltimoIndiceFornecedorCriado; ++n)
            if (painel(n)->isVisible() &&
                fornecedor(n)->fieldByName("CODIGO_FORNECEDOR")->asInteger() == codigoFornecedor)
                return n;
        ADD_FAILURE() << "supplier " << codigoFornecedor << " is not in the workspace";
        // The failure is already recorded; position 1 just gives the caller a number to go on
        // with.
        return 1;
    }
    // Sets the supplier header values the quotation needs to be closed, as typed in its panel.
    void cabecalho(int n, int prazoEntrega, int condicao) {
        // The values go straight into the supplier's query and not through the controls of the
        // panel, so AtualizaDadosFornecedor() has to be called by hand at the end for this
        // position.
        Query* f = fornecedor(n);
        f->edit();
        f->fieldByName("PRAZO_ENTREGA")->setAsInteger(prazoEntrega);
        f->fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")->setAsInteger(condicao);
        f->fieldByName("DATA_VALIDADE")->setAsDate(QDate::currentDate().addDays(30));
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(n); });
    }
    // Answers the notification window the next click opens: `passos` run in it, then it sends.
    void enviaNotificacao(const QString& foto, const std::function<void(TF_Notify*)>& passos) {
        // Captured by value, unlike in the steps written inside the scenario: this function has
        // returned by the time the caller's click opens the window, and references to its
        // parameters would dangle.
        modal.then([this, foto, passos](QWidget* janela) {
            auto* n = qobject_cast<TF_Notify*>(janela);
            ASSERT_NE(n, nullptr) << janela->metaObject()->className();
            passos(n);
            passeio.foto(n, foto);
            // Two answers for one click: the first message box gets Yes, the next one Ok. They are
            // queued after `passos` has run, so answers that it queues itself are used first.
            ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
            n->btnEnviar->click();
        });
    }
    // The notifications queued since `desde`, in order.
    QStringList notificacoes(const QString& desde) {
        // Without rows string_agg gives null and scalar() an empty string. SkipEmptyParts turns
        // that into an empty list, where a plain split would give one empty entry.
        return scalar(QStringLiteral("select string_agg(id_notificacao::text, ' ' order by "
                                     "id_notificacao) from korva.notificacao where "
                                     "id_notificacao > %1")
                          .arg(desde))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    QString ultimaNotificacao() {
        // The highest number so far, or 0 for an empty table. Taken before an action, it marks off
        // the notifications which that action adds.
        return scalar("select coalesce(max(id_notificacao), 0) from korva.notificacao");
    }
    // Waits until the sender marked every notification since `desde` sent.
    bool entregues(const QString& desde) {
        // Also true at once when there is no notification after `desde`, so callers check the
        // number of notifications first.
        return ServicosLocais::espera([&] {
            return scalar(QStringLiteral("select count(*) from korva.notificacao where "
                                         "id_notificacao > %1 and enviado = 0")
                              .arg(desde)) == QLatin1String("0");
        });
    }
    // The one message the mail server received for a notification.
    MensagemRecebida mensagem(const QString& idNotificacao) {
        const QList<MensagemRecebida> m = servicos_->mensagensDa(idNotificacao);
        EXPECT_EQ(m.size(), 1) << "notification " << idNotificacao.toStdString();
        // value(0) gives an empty message when the list is empty, so a missing mail fails the
        // expectation above without a crash.
        return m.value(0);
    }
    // The audit rows of the session's user since the scenario began (the superuser reads them).
    QString auditoria(const QString& condicao) {
        // Uses a session of its own that it opens and closes here. The rows are narrowed by the
        // starting number and by `condicao` alone; the brackets around %2 keep an "or" in the
        // condition from reaching past the starting number.
        PGconn* c = TestDatabase::instance().connect();
        PGresult* r = PQexec(
            c, QStringLiteral("select coalesce(string_agg(form || ': ' || observacao, ' | ' order "
                              "by id_log_korva), '') from korva.log_korva where id_log_korva > "
                              "%1 and (%2)")
                   .arg(logAntes_, condicao)
                   .toUtf8()
                   .constData());
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QString();
        PQclear(r);
        PQfinish(c);
        return v;
    }
    // The list is emptied after the check, so an error counts against the step in which it arose
    // and not against each later one.
    void semErros() {
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        erros.textos.clear();
    }

    std::unique_ptr<ServicosLocais> servicos_;
    Passeio passeio;
    // Not owned here: showForm() creates the form and the fixture destroys it.
    TF_Solicitacao_Compra2_Novo* solicitacoes = nullptr;
    // The highest audit number before the scenario, kept as text because it only goes into SQL.
    QString logAntes_;
};

// The steps depend on their order. Each works on what the earlier ones left in the database, and
// the variables declared here carry the request numbers, the process number, the notification
// marks and the portal link from one step to the next. Moving or removing a step therefore changes
// what the later ones find.
TEST_F(CicloCompraTest, FromTheRequestsToTheOrdersInTheSuppliersMailboxes) {
    // Holds the drawing that is attached and goes with the order; the folder is removed when the
    // test ends.
    QTemporaryDir pasta;
    int numero = 0; // the process
    QString estoque, direta;
    QString convitesDesde, ordensDesde, link;
    // Read before the first screen opens, so that the rows which the template already holds are
    // left out of the check in the last step.
    logAntes_ = [] {
        PGconn* c = TestDatabase::instance().connect();
        PGresult* r = PQexec(c, "select coalesce(max(id_log_korva), 0) from korva.log_korva");
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        PQfinish(c);
        return v;
    }();

    passeio.etapa("a stock request with a drawing for the supplier", [&] {
        solicitacoes = showForm<TF_Solicitacao_Compra2_Novo>();
        const QString desenho = pasta.filePath(QStringLiteral("desenho rolamento.txt"));
        QFile f(desenho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rolamento 6305 ZZ: folga C3, graxa alimenticia H1");
        // Closing writes the buffered text to disk before the form reads the file.
        f.close();
        // Queued ahead of the call, because the question comes up while the form is being filled
        // or saved.
        ui->answer(compras::ui::Yes); // other requests of the bearing are pending: go on
        estoque = novaSolicitacao(1, "12", kRolamento, "20", [&] {
            auto* d = detalhe();
            d->PageControl1->setCurrentIndex(1);
            // The file dialog opens inside the click below, so its answer has to be waiting.
            ui->answerFile(desenho);
            d->B_AdicionaAnexo->click(); // saves the request first
            Query* a = d->Q_Anexos;
            // The new attachment is already being edited after the click, so the remark can be set
            // and posted without a call to edit().
            ASSERT_EQ(a->state(), compras::data::DataSetState::Edit);
            a->fieldByName("OBSERVACAO")->setAsString("Desenho do rolamento");
            a->post();
            passeio.foto(d, "solicitacao-anexo");
            d->PageControl1->setCurrentIndex(0);
            passeio.foto(d, "solicitacao-estoque");
        });
        // Approved at once: the material needs no approval.
        EXPECT_EQ(solicitacao(estoque, "tipo || ' ' || aprovado || ' ' || codigo_material || ' ' "
                                       "|| quantidade::int"),
                  "1 S 30102 20");
        // The scenario does not set enviar_fornecedor, so the 1 is what a new attachment starts
        // with. The drawing is expected beside the order in the supplier's mail later on.
        EXPECT_EQ(scalar("select string_agg(nome_arquivo || ':' || enviar_fornecedor, ',') from "
                         "korva_mat.solicitacao_compra_anexos where numero_solicitacao = " +
                         estoque),
                  "desenho rolamento.txt:1");
        semErros();
    });

    passeio.etapa("a direct-application request on a service order", [&] {
        // The service order and DBEdit14 are filled in the callback, because they belong to this
        // kind of request and not to the one before.
        direta = novaSolicitacao(2, "12", kServico, "1", [&] {
            auto* d = detalhe();
            preenche(d->edtOrdemServico, "5001", d->DBEdit5);
            preenche(d->DBEdit14, "3.1.05", d->DBEdit5);
            passeio.foto(d, "solicitacao-aplicacao-direta");
        });
        // P, where the stock request had S at once: this request waits for the approval of the
        // next step.
        EXPECT_EQ(solicitacao(direta, "tipo || ' ' || aprovado || ' ' || "
                                      "sequencial_ordem_servico"),
                  "2 P 5001");
        semErros();
    });

    passeio.etapa("the approver approves the direct-application request", [&] {
        // The suite's approval screen stands beside the module: its routine, in the approver's
        // own session.
        PGconn* aprovador = TestDatabase::instance().connect("aprovador");
        // The login matters, since the request records who approved it: the check below expects
        // APROVADOR as `autorizante`. No transaction is opened, so the call commits by itself and
        // the buyer's session sees the result.
        PGresult* r = PQexec(
            aprovador, QStringLiteral("select korva_mat.aprovar_solicitacao_compra(%1, %2, 'S')")
                           .arg(QDate::currentDate().year())
                           .arg(direta)
                           .toUtf8()
                           .constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(aprovador);
        EXPECT_EQ(solicitacao(direta, "aprovado || ' ' || autorizante"), "S APROVADOR");
        solicitacoes->b_executa->click();
        passeio.foto(solicitacoes, "solicitacoes-aprovadas");
        solicitacoes->close();
        semErros();
    });

    passeio.etapa("the buyer opens a purchase process", [&] {
        modal.then([&](QWidget* janela) {
            // The workspace is one window that the fixture holds and that is used again for each
            // process, so identity is compared and not just the type.
            ASSERT_EQ(janela, w);
            EXPECT_EQ(w->MainTable->state(), compras::data::DataSetState::Insert);
            digita(w->DBEdit1, QString::fromUtf8(kDescricao));
            passeio.foto(w, "processo-novo");
            w->B_Grava->click();
            // The test does not assume that saving closes the window. Left open, it would keep the
            // click on B_Novo from returning.
            if (w->isVisible())
                fecha();
        });
        lista->B_Novo->click();
        EXPECT_TRUE(modal.done()) << "the workspace did not open";
        // The number is found through the description typed above. No matching row gives an empty
        // text, which toInt() turns into 0, and the check on the next line catches that.
        numero = scalar(QStringLiteral("select numero_processo from korva_mat.processo_compra "
                                       "where descricao = '%1'")
                            .arg(QString::fromUtf8(kDescricao)))
                     .toInt();
        ASSERT_GT(numero, 0) << "the process was not saved";
        semErros();
    });

    passeio.etapa("the requests are gathered into the process", [&] {
        abre(numero, [&] {
            bool aberto = false;
            modal.then([&](QWidget* janela) {
                auto* d = qobject_cast<TF_CotacaoCompraDetalheSolicitacao*>(janela);
                ASSERT_NE(d, nullptr) << janela->metaObject()->className();
                // Set after the cast has been checked, so that some other window coming up does
                // not pass for the requests dialog.
                aberto = true;
                // Emptied so that the exact comparison below sees just the messages of this
                // dialog.
                ui->messages.clear();
                // The stock request, among the other pending bearings: ROLPAR holds a contract
                // for it and joins by itself.
                escolheSolicitacao(d, 3, 1, estoque);
                passeio.foto(d, "incluir-solicitacao");
                ui->answer(compras::ui::Ok);
                // The dialog stays open after an accepted request, which allows the second one to
                // be tried in it.
                d->B_OK->click();
                EXPECT_EQ(ui->messageTexts().join('|'),
                          "Existe fornecedor com contrato para esse material. Será incluso "
                          "automaticamente.");
                // The direct-application request cannot join a process of stock requests.
                escolheSolicitacao(d, 8, 1, direta);
                ui->answer(compras::ui::Ok);
                d->B_OK->click();
                ASSERT_NE(ui->lastMessage(), nullptr);
                // Only the last message is compared, as the one about the contract is still in the
                // list.
                EXPECT_EQ(ui->lastMessage()->text,
                          "Não é permitido misturar solicitações de compras de \"Aplicação "
                          "Direta\" e \"Estoque\"  no memso processo de compras");
                passeio.foto(d, "solicitacao-recusada");
                // Cancelling closes the dialog without undoing the request already taken in: the
                // process holds one material afterwards.
                d->B_Cancela->click();
            });
            w->b_AdicionaSolicitacao->click();
            ASSERT_TRUE(aberto) << "the requests dialog did not open";
            EXPECT_EQ(w->Q_Material->recordCount(), 1);
            // The contract's supplier quotes the bearing at the contract's price.
            const int rolpar = posicao(kRolpar);
            // The link to the contract item and the price both come from the contract, since
            // nobody has typed a price so far. The cast to two decimals fixes the form of the
            // text, so that 312 reads "312.00".
            EXPECT_EQ(linha(numero, rolpar, kRolamento, "id_contrato_fornecedor_item"), "4");
            EXPECT_EQ(linha(numero, rolpar, kRolamento, "valor_unitario::numeric(10,2)"), "312.00");
            passeio.foto(w, "processo-com-solicitacoes");
        });
        EXPECT_EQ(solicitacao(estoque, "numero_processo"), QString::number(numero));
        // coalesce gives the null of a request without a process a visible word; scalar() would
        // return an empty text for it, the same as for a request that does not exist.
        EXPECT_EQ(solicitacao(direta, "coalesce(numero_processo::text, 'pendente')"), "pendente");
        semErros();
    });

    passeio.etapa("two more suppliers join the contract's", [&] {
        abre(numero, [&] {
            bool aberto = false;
            modal.then([&](QWidget* janela) {
                auto* d = qobject_cast<TF_CotacaoCompraDetalheParticipante*>(janela);
                ASSERT_NE(d, nullptr) << janela->metaObject()->className();
                aberto = true;
                // The suppliers registered for the bearings' group are the suggested ones, but
                // ROLPAR, in the process already.
                compras::data::DBGrid* grade = d->DBGrid1;
                Query* todos = d->Q_Sugerido;
                // A supplier already in the process must not be offered a second time.
                EXPECT_FALSE(todos->locate("Fornecedor", kRolpar));
                // Both rows are found before either is selected, because locate() moves the
                // current record of the data behind the grid. The selection is cleared after that
                // and built up in one go.
                QList<int> linhas;
                for (int f : {kMecapar, kDti}) {
                    ASSERT_TRUE(todos->locate("Fornecedor", f)) << f;
                    linhas << todos->recNo() - 1;
                }
                ASSERT_TRUE(focaliza(grade));
                grade->selectionModel()->clearSelection();
                // Select without a clear adds each row to the selection, so one click on B_OK
                // brings in both suppliers.
                for (int l : linhas)
                    grade->selectionModel()->select(grade->datasetModel()->index(l, 0),
                                                    QItemSelectionModel::Select |
                                                        QItemSelectionModel::Rows);
                passeio.foto(d, "participantes");
                d->B_OK->click();
                EXPECT_FALSE(d->isVisible()) << ui->messageTexts().join('\n').toStdString();
            });
            w->btnAdicionaFornecedor->click();
            ASSERT_TRUE(aberto) << "the participant dialog did not open";
            // The contract's price stays with its supplier only.
            EXPECT_EQ(
                linha(numero, posicao(kMecapar), kRolamento, "id_contrato_fornecedor_item is null"),
                "t");
            // Delivery time and payment condition for each supplier, by position. They are set now
            // because the quotations cannot be closed later without them.
            cabecalho(posicao(kRolpar), 5, 2);
            cabecalho(posicao(kMecapar), 3, 7);
            cabecalho(posicao(kDti), 10, 2);
            passeio.foto(w, "fornecedores");
        });
        semErros();
    });

    passeio.etapa("invitations on paper, by e-mail with the PDF and by portal link", [&] {
        // Taken before the first invitation. The e-mail and the portal's invitation come after
        // this mark and the paper one adds no notification, hence the two expected in the next
        // step.
        convitesDesde = ultimaNotificacao();
        abre(numero, [&] {
            // ROLPAR by e-mail, the proposal as PDF.
            PainelFornecedor* p = painel(posicao(kRolpar));
            p->ComboProposta->setCurrentIndex(1);
            // Qt emits activated() only for a choice made by the user and not for
            // setCurrentIndex(), so it is emitted by hand to run the handler of the panel.
            emit p->ComboProposta->activated(1);
            p->cmbFormatoAnexo->setCurrentIndex(0);
            // Queued before the click that opens the window. The one attachment, COTACAO.PDF,
            // shows that format 0 was applied.
            enviaNotificacao("convite-email", [](TF_Notify* n) {
                EXPECT_EQ(n->lvAnexos->topLevelItemCount(), 1);
                EXPECT_EQ(n->lvAnexos->topLevelItem(0)->text(0), "COTACAO.PDF");
            });
            p->btnEnviarProposta->click();
            EXPECT_TRUE(modal.done()) << "no notification window for the e-mail";

            // MECAPAR on paper: the proposal's preview.
            p = painel(posicao(kMecapar));
            p->ComboProposta->setCurrentIndex(0);
            emit p->ComboProposta->activated(0);
            // The caption follows the way of sending, so this also shows that the emitted signal
            // reached the panel.
            EXPECT_EQ(p->btnEnviarProposta->text(), "Imprimir Proposta");
            // Closing the preview ends the modal window; until then the click on btnEnviarProposta
            // does not return.
            modal.then([&](QWidget* janela) {
                auto* preview = qobject_cast<compras::TF_Preview*>(janela);
                ASSERT_NE(preview, nullptr) << janela->metaObject()->className();
                passeio.foto(preview, "convite-papel");
                preview->close();
            });
            p->btnEnviarProposta->click();
            EXPECT_TRUE(modal.done()) << "no preview of the printed proposal";
        });
        // The portal's invitation from a workspace opened again: the link is awaited with the
        // events running, and no other window may take its place meanwhile.
        abre(numero, [&] {
            // DTI through the portal: the link service's link, mailed.
            PainelFornecedor* p = painel(posicao(kDti));
            p->ComboProposta->setCurrentIndex(2);
            emit p->ComboProposta->activated(2);
            EXPECT_EQ(p->btnEnviarProposta->text(), "Enviar Convite");
            // No attachment here: the supplier gets a link and types the prices on the web.
            enviaNotificacao("convite-portal",
                             [](TF_Notify* n) { EXPECT_EQ(n->lvAnexos->topLevelItemCount(), 0); });
            p->btnEnviarProposta->click();
            EXPECT_TRUE(modal.done()) << "no notification window for the portal's invitation";
            // All three ways of inviting leave the same mark, the printed proposal included.
            for (int f : {kRolpar, kMecapar, kDti})
                EXPECT_EQ(colunaFornecedor(numero, posicao(f), "enviou_proposta"), "1") << f;
            passeio.foto(w, "convites-enviados");
        });
        semErros();
    });

    passeio.etapa("the invitations arrive in the mailbox", [&] {
        // The numbers come in ascending order and the e-mail was sent before the portal's
        // invitation, so ids[0] is the e-mail and ids[1] the invitation.
        const QStringList ids = notificacoes(convitesDesde);
        ASSERT_EQ(ids.size(), 2) << "the e-mail and the portal's invitation";
        // Stops the step, because the messages read below exist only once they have been
        // delivered.
        ASSERT_TRUE(entregues(convitesDesde)) << "the invitations were not delivered";
        const MensagemRecebida email = mensagem(ids[0]);
        EXPECT_EQ(email.destinatarios, "vendas@rolpar.com.br, sergio.vendas@rolpar.com.br");
        ASSERT_EQ(email.anexos.size(), 1);
        EXPECT_EQ(email.anexos[0].nome, "COTACAO.PDF");
        // The text of the PDF is searched, which shows that the attachment is a filled proposal
        // and not just a file of the right name.
        const QString proposta = print_testing::pdfText(email.anexos[0].caminho);
        EXPECT_TRUE(proposta.contains("ROLAMENTO 6305 ZZ")) << proposta.toStdString();
        const MensagemRecebida convite = mensagem(ids[1]);
        EXPECT_EQ(convite.destinatarios, "vendas@dtiindustrial.com.br");
        EXPECT_TRUE(convite.anexos.isEmpty());
        // The link is taken from the mail as received, so the next step opens what the supplier
        // would. The port is asked of the running service, and the dots are escaped so that they
        // match dots alone.
        const QRegularExpressionMatch achado =
            QRegularExpression(QStringLiteral("http://127\\.0\\.0\\.1:%1/cotacao/[A-Za-z0-9_-]{43}")
                                   .arg(servicos_->porta(QStringLiteral("portal"))))
                .match(convite.texto);
        ASSERT_TRUE(achado.hasMatch()) << convite.texto.toStdString();
        link = achado.captured(0);
    });

    passeio.etapa("the portal supplier types its prices in the browser", [&] {
        QProcess navegador;
        // A copy of the current environment, because setProcessEnvironment() replaces the whole of
        // it and the script would otherwise see only the picture's path.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("COMPRAS_TOUR_PICTURE"), passeio.proximaFoto("portal"));
        navegador.setProcessEnvironment(env);
        // The price goes as material=price with a decimal comma, here "30102=330,00".
        navegador.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(COMPRAS_SOURCE_DIR "/tests/tour/fornecedor_portal.py"),
                         link, QStringLiteral("%1=330,00").arg(kRolamento)});
        // Waits up to 90 seconds. A script that could not be started also ends up here, since
        // waitForFinished() returns false for it too.
        ASSERT_TRUE(navegador.waitForFinished(90000)) << "the browser did not finish";
        ASSERT_EQ(navegador.exitCode(), 0) << navegador.readAllStandardError().toStdString();
        // The script's exit code tells only that it ran through; this row shows that the quotation
        // was closed on the web side.
        EXPECT_EQ(scalar(QStringLiteral("select f.encerrada_web from "
                                        "korva_mat.cotacao_compra_fornecedor f join "
                                        "korva_mat.cotacao_compra c using (id_cotacao_compra) "
                                        "where c.ano_processo = 2026 and c.numero_processo = %1 "
                                        "and f.codigo_fornecedor = %2")
                             .arg(numero)
                             .arg(kDti)),
                  "1");
    });

    passeio.etapa("the buyer types the price answered on paper", [&] {
        abre(numero, [&] {
            const int dti = posicao(kDti);
            material(kRolamento);
            // The name of the field carries the supplier's position in the workspace, not its
            // code: at position 3 it is VALOR_UNITARIO_3. The 330 is the price typed in the
            // browser.
            EXPECT_EQ(campo(QStringLiteral("VALOR_UNITARIO_%1").arg(dti))->asFloat(), 330.0);
            const int mecapar = posicao(kMecapar);
            digitaItem(QStringLiteral("VALOR_UNITARIO_%1").arg(mecapar), 298.0);
            salva();
            // Read from the database after salva(), so it shows the price as stored and not just
            // as displayed.
            EXPECT_EQ(linha(numero, mecapar, kRolamento, "valor_unitario::numeric(10,2)"),
                      "298.00");
            passeio.foto(w, "precos");
        });
        semErros();
    });

    passeio.etapa("every supplier's quotation is closed", [&] {
        abre(numero, [&] {
            for (int f : {kRolpar, kMecapar, kDti}) {
                // The position is asked again for each supplier, so the loop does not depend on
                // the order of the panels. Closing relies on the header values set by cabecalho()
                // two steps of the buyer earlier.
                PainelFornecedor* p = painel(posicao(f));
                p->btnEncerrarCotacao->click();
                EXPECT_EQ(colunaFornecedor(numero, posicao(f), "encerrada"), "1")
                    << f << ui->messageTexts().join('\n').toStdString();
            }
            passeio.foto(w, "cotacoes-encerradas");
        });
        semErros();
    });

    passeio.etapa("the winners are determined and one is changed with a justification", [&] {
        abre(numero, [&] {
            ui->answer(compras::ui::Yes);
            w->b_vencedor->click();
            // The button turns into the one that clears the winners, which shows that they have
            // been determined.
            EXPECT_EQ(w->b_vencedor->text(), "Limpar Venced&or")
                << ui->messageTexts().join('\n').toStdString();
            // MECAPAR's lower price wins; the bearing goes to the contract instead.
            const int mecapar = posicao(kMecapar), rolpar = posicao(kRolpar);
            // The prices stand at 312.00 under the contract, 298.00 on paper and 330.00 from the
            // portal, so 298.00 wins.
            EXPECT_EQ(linha(numero, mecapar, kRolamento, "vencedor"), "1");
            passeio.foto(w, "vencedores");
            material(kRolamento);
            bool aberto = false;
            modal.then([&](QWidget* janela) {
                auto* d = qobject_cast<TF_CotacaoCompraDetalheJustificativa*>(janela);
                ASSERT_NE(d, nullptr) << janela->metaObject()->className();
                aberto = true;
                // A reason is written before the confirmation; the dialog must then close, which
                // the check after the click verifies.
                d->Memo1->setPlainText(QStringLiteral("Contrato CT-2024/018 vigente com a ROLPAR"));
                passeio.foto(d, "justificativa");
                ui->answer(compras::ui::Yes);
                d->B_OK->click();
                EXPECT_FALSE(d->isVisible()) << ui->messageTexts().join('\n').toStdString();
            });
            // Naming another winner by hand is what opens the justification; the dialog is over
            // when this click returns.
            painel(rolpar)->btnVencedor->click();
            EXPECT_TRUE(aberto) << "no justification was asked";
            // Both lines are checked, since the old winner has to lose its mark when the new one
            // gains it. This change is also the one the audit log is asked about at the end.
            EXPECT_EQ(linha(numero, rolpar, kRolamento, "vencedor"), "1");
            EXPECT_EQ(linha(numero, mecapar, kRolamento, "vencedor"), "0");
            passeio.foto(w, "vencedor-alterado");
        });
        semErros();
    });

    passeio.etapa("the purchase is closed into orders, a due date moved, sent to approval", [&] {
        abre(numero, [&] {
            TF_CotacaoCompraDetalheFechamento* f = w->F_CotacaoCompraDetalheFechamento;
            bool aberta = false;
            modal.then([&](QWidget* janela) {
                ASSERT_EQ(janela, f);
                aberta = true;
                EXPECT_EQ(f->tabOC->count(), 1) << "one order per winning supplier";
                passeio.foto(f, "fechamento");
                // One instalment moved a few days, within the company's tolerance of 5.
                Query* parcelas = f->Q_Parcelas;
                // Makes sure there is an instalment to stand on before its fields are read.
                ASSERT_GT(parcelas->recordCount(), 0);
                parcelas->first();
                const QDate esperada = parcelas->fieldByName("DATA_VENCIMENTO")->asDate();
                // Picks out the instalment in the SQL below. It is built now, while the query
                // stands on the record that is about to be changed.
                const QString parcela =
                    QStringLiteral("numero_processo = %1 and codigo_fornecedor = %2 and "
                                   "codigo_forma_pagamento = %3")
                        .arg(numero)
                        .arg(parcelas->fieldByName("CODIGO_FORNECEDOR")->asString(),
                             parcelas->fieldByName("CODIGO_FORMA_PAGAMENTO")->asString());
                // Three days later, then back to Friday if that falls on a weekend (6 is Saturday,
                // 7 Sunday). A Wednesday gives Saturday and so Friday, 2 days on; a Thursday gives
                // Sunday and so Friday, 1 day on. The shift is thus 1 to 3 days, inside the
                // tolerance.
                QDate nova = esperada.addDays(3);
                while (nova.dayOfWeek() > 5)
                    nova = nova.addDays(-1);
                // Queued from within a running step: it takes the instalment window that opens
                // above the closing window, which is skipped as the window of the previous step.
                modal.then([&](QWidget* condicao) {
                    auto* c = qobject_cast<TF_CotacaoCompraDetalheFechamentoCondicao*>(condicao);
                    ASSERT_NE(c, nullptr) << condicao->metaObject()->className();
                    // The date goes into the field and into the editor, so that both hold the same
                    // value when B_Grava is clicked.
                    parcelas->fieldByName("DATA_VENCIMENTO")->setAsDate(nova);
                    c->edtVencimento->setDate(nova);
                    passeio.foto(c, "vencimento");
                    c->B_Grava->click();
                    EXPECT_FALSE(c->isVisible()) << ui->messageTexts().join('\n').toStdString();
                });
                f->B_AlteraServico->click();
                EXPECT_TRUE(modal.done()) << "the instalment window did not open";
                // Written at once, moved to the next payment day when it is none.
                EXPECT_EQ(scalar("select data_vencimento from korva_mat.pagamento_compra where " +
                                 parcela),
                          scalar(QStringLiteral("select korva_fin.pkg_financeiro__vencimento_"
                                                "prorrogado(1, '%1')")
                                     .arg(nova.toString(Qt::ISODate))));
                // Queued here and not together with the answer before the click on
                // b_FecharCotacao, so that each stands beside the action whose question it
                // answers.
                ui->answer(compras::ui::Yes);
                f->btnEnviarParaAprovacao->click();
                EXPECT_FALSE(f->isVisible()) << ui->messageTexts().join('\n').toStdString();
            });
            // Used by the question asked on the way to the closing window. The step queued above
            // runs after that, when the window is open.
            ui->answer(compras::ui::Yes);
            w->b_FecharCotacao->click();
            EXPECT_TRUE(aberta) << "the closing window did not open: "
                                << ui->messageTexts().join('\n').toStdString();
        });
        // Read in the list after the workspace has closed, so it shows that the list has taken up
        // the new state.
        EXPECT_EQ(Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(), "Liberado Aprovação");
        semErros();
    });

    passeio.etapa("the orders are approved", [&] {
        // The suite's approval of purchase orders stands beside the module: its stand-in routine.
        TestDatabase::instance().exec(
            QStringLiteral("select korva_mat.aprovar_ordens_processo(2026, %1, 'S')").arg(numero));
        // Gives a lone "S" only if all the orders of the process have it; a mixture would read as
        // a list such as "P,S".
        EXPECT_EQ(scalar(QStringLiteral("select string_agg(distinct aprovado, ',') from "
                                        "korva_mat.ordem_compra where ano_processo = 2026 and "
                                        "numero_processo = %1")
                             .arg(numero)),
                  "S");
    });

    passeio.etapa("En&viar O.C. mails every approved order", [&] {
        // From here on new notifications can only be those of the orders, so the invitations are
        // not counted again.
        ordensDesde = ultimaNotificacao();
        mostraNaLista(numero);
        // The button is expected to be enabled once the process shown in the list has approved
        // orders.
        ASSERT_TRUE(lista->b_EnviarOrdemCompra->isEnabled());
        bool aberta = false;
        modal.then([&](QWidget* janela) {
            auto* o = qobject_cast<TF_CotacaoCompraEnviarOrdemCompra*>(janela);
            ASSERT_NE(o, nullptr) << janela->metaObject()->className();
            aberta = true;
            Query* q = o->Q_Fornecedor;
            ASSERT_EQ(q->recordCount(), 1);
            // Each supplier is set to e-mail and marked for sending, and its row is posted before
            // the next one is reached, so that the click on b_Enviar finds the choices stored.
            for (q->first(); !q->eof(); q->next()) {
                q->edit();
                q->fieldByName("FORMA_ENVIO")->setAsString("E-Mail");
                q->fieldByName("ENVIAR_ORDEM")->setAsInteger(1);
                q->post();
            }
            passeio.foto(o, "enviar-ordens");
            ui->answer(compras::ui::Yes);
            o->b_Enviar->click();
            // As with the workspace, a window left open would keep the click on
            // b_EnviarOrdemCompra from returning.
            if (o->isVisible())
                o->close();
        });
        lista->b_EnviarOrdemCompra->click();
        ASSERT_TRUE(aberta) << "the order window did not open";
        semErros();
    });

    passeio.etapa("the winner receives its order as ORDEM_COMPRA.PDF with the drawing", [&] {
        const QStringList ids = notificacoes(ordensDesde);
        // One supplier won, so there is one order and one message. The count is checked before the
        // wait, which would pass at once with nothing queued.
        ASSERT_EQ(ids.size(), 1) << "one message per order";
        ASSERT_TRUE(entregues(ordensDesde)) << "the orders were not delivered";
        // One entry for each winning supplier. A second winner needs a row here and also changes
        // the counts of orders and messages expected above.
        struct Esperado {
            int fornecedor;
            const char* endereco;
            const char* material;
            bool desenho;
        } esperados[] = {
            {kRolpar, "vendas@rolpar.com.br", "ROLAMENTO 6305 ZZ", true},
        };
        QList<MensagemRecebida> recebidas;
        for (const QString& id : ids)
            recebidas << mensagem(id);
        for (const Esperado& e : esperados) {
            SCOPED_TRACE(e.fornecedor);
            // Year and number as "2030/15", the form in which the subject of the message names the
            // order.
            const QString ordemCompra =
                scalar(QStringLiteral("select ano_ordem_compra || '/' || numero_ordem_compra from "
                                      "korva_mat.ordem_compra where ano_processo = 2026 and "
                                      "numero_processo = %1 and codigo_fornecedor = %2")
                           .arg(numero)
                           .arg(e.fornecedor));
            const MensagemRecebida* m = nullptr;
            // Matched by subject, so the order of arrival plays no part. The pointer stays good
            // because `recebidas` is not changed after this.
            for (const MensagemRecebida& r : recebidas)
                if (r.assunto.contains(ordemCompra))
                    m = &r;
            ASSERT_NE(m, nullptr) << "no message of order " << ordemCompra.toStdString();
            // Only the beginning is compared, since further addresses of the supplier may follow.
            EXPECT_TRUE(m->destinatarios.startsWith(QString::fromLatin1(e.endereco)))
                << m->destinatarios.toStdString();
            // Two attachments with the drawing, otherwise one. A wrong number stops the step here,
            // before the attachments are read by index.
            ASSERT_EQ(m->anexos.size(), e.desenho ? 2 : 1);
            EXPECT_EQ(m->anexos[0].nome, "ORDEM_COMPRA.PDF");
            const QString pdf = print_testing::pdfText(m->anexos[0].caminho);
            // Formatted by the database's own routine, so the text can be searched for in the PDF
            // as it is printed.
            const QString total = scalar(QStringLiteral("select korva.formata_valor(valor_total) "
                                                        "from korva_mat.ordem_compra where "
                                                        "ano_ordem_compra || '/' || "
                                                        "numero_ordem_compra = '%1'")
                                             .arg(ordemCompra));
            // The earliest due date, which is read after the instalment was moved, so the PDF has
            // to show the date now in force.
            const QString vencimento =
                scalar(QStringLiteral("select to_char(min(data_vencimento), 'DD/MM/YYYY') from "
                                      "korva_mat.pagamento_compra where numero_processo = %1 and "
                                      "codigo_fornecedor = %2")
                           .arg(numero)
                           .arg(e.fornecedor));
            for (const QString& texto :
                 {ordemCompra, QString::fromUtf8(e.material), total, vencimento})
                EXPECT_TRUE(pdf.contains(texto)) << texto.toStdString() << " not in:\n"
                                                 << pdf.toStdString();
            if (e.desenho) {
                EXPECT_EQ(m->anexos[1].nome, "desenho rolamento.txt");
                // Opened from the file the mail server kept, so the content is checked as it
                // arrived and not as it was attached.
                QFile f(m->anexos[1].caminho);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_TRUE(f.readAll().startsWith("Rolamento 6305 ZZ"));
            }
        }
    });

    passeio.etapa("the list shows the process awaiting receipt", [&] {
        mostraNaLista(numero);
        // With the order sent, the state moves on from the "Liberado Aprovação" seen after the
        // closing.
        EXPECT_EQ(Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(),
                  "Aguardando Recebimento");
        passeio.foto(lista, "aguardando-recebimento");
    });

    // Checks two records. The audit log must hold exactly one entry since the start, the change of
    // winner, as "true" lets each row through. The price history must read "1019:30102:COMPRADOR
    // 1020:30102:KORVA_WEB": `distinct` merges repeated entries and sorts the texts, and %2 stands
    // twice in the pattern, so the material fills both places. The contract's supplier is missing
    // there because its price was not typed.
    passeio.etapa("the audit log and the quotation history hold every step", [&] {
        EXPECT_EQ(auditoria("true"),
                  QStringLiteral("F_CotacaoCompraDetalheJustificativa: (Alteração) Alterado o "
                                 "Vencedor do Processo de Compra: 2026/%1 (Material: %2 - "
                                 "Vencedor Anterior: %3 - Vencedor Atual: %4)")
                      .arg(numero)
                      .arg(kRolamento)
                      .arg(kMecapar)
                      .arg(kRolpar));
        // Every price typed into a quotation line, with who typed it: the buyer, or the portal's
        // account for the supplier who typed on the web (the contract's price is no typing).
        EXPECT_EQ(scalar(QStringLiteral(
                             "select string_agg(distinct f.codigo_fornecedor || ':' || "
                             "m.codigo_material || ':' || l.usuario, ' ') from "
                             "korva_mat.cotacao_compra_material_log l join "
                             "korva_mat.cotacao_compra_material m using "
                             "(id_cotacao_compra_material) join "
                             "korva_mat.cotacao_compra_fornecedor f using "
                             "(id_cotacao_compra_fornecedor) join korva_mat.cotacao_compra c "
                             "using (id_cotacao_compra) where c.ano_processo = 2026 and "
                             "c.numero_processo = %1 and upper(l.nome_campo) = 'VALOR_UNITARIO'")
                             .arg(numero)),
                  QStringLiteral("%1:%2:COMPRADOR %3:%2:KORVA_WEB")
                      .arg(kMecapar)
                      .arg(kRolamento)
                      .arg(kDti));
        semErros();
    });
}

} // namespace
