// The error form: the database words the message, the raw text can be copied, errors of the
// accounting posting show their inconsistencies and the reset always runs.

#include "data/guard.h"
#include "data/tempquery.h"
#include "entry/ModuleEntry.h"
#include "entry/Singletons.h"
#include "entry/U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "support/printout.h"
#include "support/screenshot.h"
#include "support/screentest.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace compras;
using testing_support::ScreenTest;
using testing_support::TestDatabase;

namespace {

// The accounting-inconsistency objects, where the suite database does not bring them yet.
const char* kInconsistencias = R"(
DO $$ BEGIN
  IF to_regclass('korva_fis.inconsistencia_contabilizacao') IS NULL THEN
    CREATE TABLE korva_fis.inconsistencia_contabilizacao (
      codigo_empresa numeric(4), data date, chave varchar(100), especie varchar(30),
      documento varchar(60), descricao_erro varchar(4000));
    CREATE TABLE korva_fis.inconsistencia_sessao (LIKE korva_fis.inconsistencia_contabilizacao);
    GRANT INSERT, DELETE, SELECT ON korva_fis.inconsistencia_contabilizacao,
      korva_fis.inconsistencia_sessao TO korva_user;
  END IF;
  IF to_regprocedure('korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()') IS NULL THEN
    CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
    LANGUAGE sql AS 'INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, data,
      chave, especie, documento, descricao_erro) SELECT codigo_empresa, data, chave, especie,
      documento, descricao_erro FROM korva_fis.inconsistencia_sessao';
    CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
    LANGUAGE sql AS 'DELETE FROM korva_fis.inconsistencia_sessao';
  END IF;
END $$;
GRANT SELECT ON korva_fis.inconsistencia_contabilizacao TO korva_user;
)";

// The module's own start-up with its data module on the session, its singletons and the error
// form as the handler of every error.
class ErroTest : public ScreenTest {
protected:
    ErroTest() {
        // The error form is tried on errors of every kind, some only the administration can
        // provoke (a duplicate row of the configuration).
        user = QStringLiteral("postgres");
        // The module creates its own dialogs and SetUp attaches the session itself, so both jobs
        // are turned off in the base fixture before its SetUp runs.
        attachDatabase = false;
        searchDialogs = false;
    }
    void SetUp() override {
        // The script creates what is absent, so it can run before every test, and it comes first
        // so that the tables and functions exist before the module starts.
        TestDatabase::instance().exec(kInconsistencias);
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        InicializaModulo();
        // The order matters from here on: InicializaModulo has created the data module, which
        // needs the session before VinculaSessao can bind it. The handler goes in last, once
        // CriaSingletons has made the form in which it shows errors.
        DataModule_Library->Database1->attach(conn);
        // As DBSync does once the host's session is attached.
        DataModule_Library->VinculaSessao();
        CriaSingletons(ModuleOwner());
        InstalaTratadorErros();
    }
    // Undoes SetUp backwards. The handler is removed before LiberaSingletons destroys F_Erro, so a
    // late error cannot be sent to a form that no longer exists.
    void TearDown() override {
        destroyForms();
        data::setExceptionHandler(nullptr);
        LiberaSingletons();
        LibExit();
        ScreenTest::TearDown();
    }
    // Closes the error form once it shows, keeping what it showed.
    void fechaQuandoAbrir() {
        // The step serves one window, so a test calls this method again before each error it
        // expects.
        modal.then([this](QWidget* w) {
            EXPECT_EQ(w, F_Erro);
            mostrado << F_Erro->Memo1->toPlainText();
            F_Erro->SpeedButton1->click();
        });
    }
    // The texts in the order the windows showed them; its size also tells how many error windows
    // opened.
    QStringList mostrado;
};

TEST_F(ErroTest, TheDatabaseWordsTheMessageAndTheRawTextCanBeCopied) {
    QString bruto;
    // The same failing insert is run twice: here it is caught directly to obtain the raw text, and
    // later it goes through the handler, so the two texts can be compared.
    try {
        data::TempQuery q({"insert into korva.config_korva (id) values (1)"});
        q->execSql();
    } catch (const data::DatabaseError& e) {
        bruto = e.text();
    }
    // 23505 is PostgreSQL's code for a unique violation, which confirms that the insert failed for
    // the intended reason.
    ASSERT_TRUE(bruto.contains("23505"));
    // The expected wording is asked of the database function itself, so the test does not depend
    // on the words in the catalogue.
    data::TempQuery esperado({"select korva.pkg_erro__mensagem_erro(:t)"});
    esperado->paramByName("t").setAsString(bruto);
    esperado->open();
    // The technical copy is triggered while the form is open, and clicking the button then closes
    // it so that the guarded call can return.
    modal.then([&](QWidget*) {
        EXPECT_EQ(F_Erro->windowTitle(), "Mensagem");
        testing_support::screenshot(F_Erro, "error_form");
        F_Erro->Copiarinformaestcnicas1->trigger();
        mostrado << F_Erro->Memo1->toPlainText();
        F_Erro->SpeedButton1->click();
    });
    // Raised inside a handler: it reaches the error form through the installed handler.
    data::guarded([] {
        data::TempQuery q({"insert into korva.config_korva (id) values (1)"});
        q->execSql();
    });
    ASSERT_EQ(mostrado.size(), 1);
    EXPECT_EQ(mostrado[0], esperado->field(0)->asString());
    EXPECT_EQ(F_Erro->sMensagemTecnica, bruto);
    // The clipboard holds a heading, the shown message, an empty line, a second heading and the
    // raw text. The raw text may span several lines, so everything from index 4 on is joined again
    // before it is compared.
    const QStringList copia = ui->clipboard.split('\n');
    ASSERT_GE(copia.size(), 5);
    EXPECT_EQ(copia[0], "****** Mensagem Exibida ******");
    EXPECT_EQ(copia[1], mostrado[0]);
    EXPECT_EQ(copia[2], "");
    EXPECT_EQ(copia[3], QStringLiteral("****** Mensagem Técnica ******"));
    EXPECT_EQ(copia.mid(4).join('\n'), bruto);
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErroTest, SecondErrorOverwritesTheFirstAndAbortIsSilent) {
    fechaQuandoAbrir();
    data::guarded([] { throw Erro("Primeiro problema"); });
    fechaQuandoAbrir();
    data::guarded([] { throw Erro("Segundo problema"); });
    EXPECT_EQ(mostrado, (QStringList{"Primeiro problema", "Segundo problema"}));
    // The form keeps the technical text of the latest error alone, while mostrado has collected
    // both messages.
    EXPECT_EQ(F_Erro->sMensagemTecnica, "Segundo problema");
    // No modal step is queued here, because an abort ends the action without a window; the size
    // stays at 2.
    data::guarded([] { data::raiseAbort(); }); // no form
    EXPECT_EQ(mostrado.size(), 2);
    EXPECT_TRUE(ui->messages.empty());
}

// The message of an error never depends on the session: with the session gone the window still
// shows the catalogue's words (read when the module bound to the session), and for a lost
// connection offers to connect again; the new session is bound as the first one.
TEST_F(ErroTest, ALostSessionIsWordedWithoutTheDatabaseAndCanBeReconnected) {
    // The session's key is noted before the connection is cut, to prove later that a different
    // session took its place.
    data::TempQuery antes({"select korva.sessao_atual()"});
    antes->open();
    const QString chave = antes->field(0)->asString();
    antes->close();
    // The backend is ended from another connection. PQbackendPID reads the number libpq already
    // holds for the session under test.
    TestDatabase::instance().exec(
        QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
    // The replies are queued in the order the dialogs come: the error form is closed, the offer to
    // reconnect gets Yes, and the notice of success gets Ok.
    fechaQuandoAbrir();
    ui->answer(ui::Yes);
    ui->answer(ui::Ok);
    // The client learns of the lost session when it next uses it, so a trivial query is enough to
    // raise the error.
    data::guarded([] {
        data::TempQuery q({"select 1"});
        q->open();
    });
    ASSERT_EQ(mostrado.size(), 1);
    EXPECT_EQ(mostrado[0], QStringLiteral("A conexão com o banco de dados foi perdida."));
    // Two codes are accepted: 57P01 is the server's notice that an administrator ended the
    // session, 08006 a connection failure. Which one arrives depends on whether the notice was
    // received before the connection broke.
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains("57P01") ||
                F_Erro->sMensagemTecnica.contains("08006"))
        << F_Erro->sMensagemTecnica.toStdString();
    ASSERT_EQ(ui->messages.size(), 2u) << ui->messageTexts().join('\n').toStdString();
    EXPECT_TRUE(ui->messages[0].text.startsWith(
        QStringLiteral("A conexão com o banco de dados foi perdida. Deseja conectar novamente?")));
    EXPECT_EQ(ui->messages[1].text,
              QStringLiteral("A conexão com o banco de dados foi restabelecida."));
    EXPECT_FALSE(DataModule_Library->Database1->connectionLost());
    data::TempQuery depois({"select korva.sessao_atual()"});
    depois->open();
    // A different key proves that this is a new session, and the match with Vinculo below shows
    // that the module was bound to it again, not merely reconnected.
    EXPECT_NE(depois->field(0)->asString(), chave);
    EXPECT_EQ(DataModule_Library->Vinculo.chave(), depois->field(0)->asString());
}

TEST_F(ErroTest, AccountingErrorsShowTheInconsistenciesAndTheResetAlwaysRuns) {
    // The rows go into the session's table, with the later date first so that the order in the
    // window can be checked.
    data::TempQuery ins({"insert into korva_fis.inconsistencia_sessao (codigo_empresa, data, "
                         "chave, especie, documento, descricao_erro) values "
                         "(1, date '2026-03-02', 'NF-1', 'NFE', '123', 'Conta contábil 1.1 "
                         "inexistente'), (1, date '2026-03-01', 'NF-2', 'NFE', '124', 'Centro "
                         "de custo bloqueado')"});
    ins->execSql();
    // Starts at -1 so that a window that did not open cannot be mistaken for one that opened
    // without rows.
    int linhas = -1;
    modal.then([&](QWidget* w) {
        // The cast gives null for any other window, the error form included, so the assertion
        // checks which window the error led to.
        auto* janela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        ASSERT_NE(janela, nullptr);
        linhas = janela->Q_Inconsistencia->recordCount();
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        // NF-2 was inserted second but is dated one day earlier, and it comes first.
        EXPECT_EQ(janela->Q_Inconsistencia->fieldByName("chave")->asString(), "NF-2");
        EXPECT_EQ(
            janela->cxGrid1DBTableView1->FooterSummaryText(janela->cxGrid1DBTableView1->Columns(0)),
            "Total:2");
        EXPECT_TRUE(janela->sPeriodoContabil.contains(" a "));
        testing_support::screenshot(janela, "accounting_inconsistencies");
        janela->B_Sair->click();
    });
    // The text contains CTB_ONLINE, which leads to the inconsistency window in place of the error
    // form; that is why the form's technical text is still empty afterwards.
    data::guarded([] { throw Erro("ORA-20001: CTB_ONLINE falha na contabilização"); });
    EXPECT_EQ(linhas, 2);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
    // The window showed two rows, yet both tables are empty once the call is over, so neither the
    // posting's session rows nor their copies are left for the next error.
    EXPECT_EQ(scalar("select count(*) from korva_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(scalar("select count(*) from korva_fis.inconsistencia_sessao"), "0");
    // Without inconsistencies: nothing shows at all.
    data::guarded([] { throw Erro("CTB_ONLINE"); });
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErroTest, SingletonsAreCreatedOnceAndFreedOnce) {
    // QPointers notice when the windows are destroyed, which tells a window that was freed from
    // one that merely lost its global pointer.
    QPointer<QWidget> erro = F_Erro;
    QPointer<QWidget> relatorio = framework::F_PesquisaGlobal5Report;
    ASSERT_TRUE(erro && relatorio && framework::F_PesquisaGlobal && framework::F_PesquisaGlobal2 &&
                framework::F_PesquisaGlobal5);
    CriaSingletons(ModuleOwner()); // again: the same objects
    EXPECT_EQ(F_Erro, erro.data());
    LiberaSingletons();
    // The second call finds the singletons already released and must do no harm.
    LiberaSingletons();
    EXPECT_FALSE(erro);
    EXPECT_EQ(framework::F_PesquisaGlobal, nullptr);
    EXPECT_TRUE(relatorio); // stays with its owner
    // The released windows are created anew while the surviving report is taken up again, not
    // duplicated. TearDown then has singletons to free.
    CriaSingletons(ModuleOwner());
    EXPECT_EQ(framework::F_PesquisaGlobal5Report, relatorio.data());
}

} // namespace

namespace {

TEST_F(ErroTest, InconsistencyReportHoldsTheFullDescriptions) {
    // One sentence of 27 characters with its space, repeated 15 times and trimmed, gives 404
    // characters, well past the 250 the window's field holds.
    const QString longa = QString("Conta contábil sem rateio. ").repeated(15).trimmed();
    data::TempQuery ins({"insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, "
                         "data, chave, especie, documento, descricao_erro) values "
                         "(1, date '2026-03-02', 'NF-9', 'NFE', '999', :d)"});
    ins->paramByName("d").setAsString(longa);
    ins->execSql();
    auto* janela = createForm<TF_ProcessarContabilizacaoInconsistencia>();
    janela->Q_Inconsistencia->open();
    // The field descricao is cut to 250 characters, so the report has to get its text from
    // somewhere longer than this field.
    EXPECT_EQ(janela->Q_Inconsistencia->fieldByName("descricao")->asString().size(), 250);
    QTemporaryDir dir;
    // Printing to a PDF file without the dialog lets print run with no user present, and the file
    // can be read back as text.
    janela->Relatorio->deviceType = report::Device::PDF;
    janela->Relatorio->showPrintDialog = false;
    janela->Relatorio->textFileName = dir.filePath("inconsistencias.pdf");
    janela->Relatorio->print();
    QString texto = print_testing::pdfText(janela->Relatorio->textFileName);
    // Runs of spaces and line breaks become single spaces, so a phrase that was wrapped in the
    // report is still found.
    texto = texto.simplified();
    for (const char* esperado :
         {"Relação Inconsistências Contabilização", "Empresa:", "Período:", "Espécie", "NF-9",
          "Korva - Sistemas Corporativos - RB", "Emissão:", "Pag.:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_TRUE(texto.contains(janela->sPeriodoContabil));
    // The whole description, wrapped over several lines.
    EXPECT_EQ(texto.count("sem rateio"), 15);
}

} // namespace
