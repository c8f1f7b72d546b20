// The module's entry: hand-over rows, binding to the host's session, language, the clock rule
// and the module's lifetime.

#include "data/tempquery.h"
#include "entry/ModuleEntry.h"
#include "framework/GridViews.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "module/uiservice.h"
#include "support/screentest.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace compras;
using testing_support::ScreenTest;
using testing_support::TestDatabase;

namespace {

// The module starts as the host loads it: its start-up creates the search dialogs, the error form
// and the data module, and DBSync binds the data module to the session.
class EntryTest : public ScreenTest {
protected:
    // Set in the constructor, so both flags are in place before ScreenTest::SetUp runs.
    EntryTest() {
        attachDatabase = false;
        searchDialogs = false;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the module is started on a broken fixture.
        if (HasFatalFailure())
            return;
        InicializaModulo();
    }
    // The replaced clock is removed first so that it does not carry over into the next test, and
    // the module is freed before the base fixture goes. A test that calls LibExit itself starts
    // the module again before it ends.
    void TearDown() override {
        setRelogioLocal(nullptr);
        LibExit();
        ScreenTest::TearDown();
    }
    // Plays the host's part by writing a row directly on the session's connection. The order goes
    // into n_value, which decides the sequence in which the rows are read.
    void handOver(const QString& name, const QString& value, int order) {
        const QByteArray sql =
            QStringLiteral("insert into korva.korva_session (name, c_value, n_value) "
                           "values ('%1', '%2', %3)")
                .arg(name, value)
                .arg(order)
                .toUtf8();
        PQclear(PQexec(conn, sql.constData()));
    }
    // Counts every row left in the table, whatever its name, so rows without the prefix show up
    // too.
    int handOverRows() {
        PGresult* r = PQexec(conn, "select count(*) from korva.korva_session");
        const int n = atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    }
};

// The rows are inserted with orders 2, 1, 3 and 4, yet LANGUAGE comes first in the result, so
// n_value decides and not insertion. The marker is removed wherever it occurs in a name:
// "*BDE*X*BDE*Y" becomes "XY".
TEST_F(EntryTest, HandOverRowsAreReadInOrderAndConsumed) {
    handOver("*BDE*SERVER NAME", "servidor", 2);
    handOver("*BDE*LANGUAGE", "3", 1);
    handOver("*BDE*X*BDE*Y", "z", 3);
    handOver("OUTRO", "fica", 4);
    // Attached by hand instead of through DBSync, because DBSync consumes the rows itself and
    // would leave nothing to read.
    DataModule_Library->Database1->attach(conn);
    EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=3\nSERVER NAME=servidor\nXY=z");
    EXPECT_EQ(handOverRows(), 1); // only the "*BDE*" rows are consumed
}

TEST_F(EntryTest, DBSyncBindsTheSessionAndSetsTheLanguage) {
    struct Case {
        const char* value; // nullptr: no LANGUAGE row
        int language;
    } cases[] = {{"3", 3}, {"letras", 1}, {nullptr, 1}, {"2", 2}};
    // The cases run on one module without a restart, so each must replace what the one before
    // left: "letras" is no number and has to bring the language from 3 back to 1, as does the
    // missing row. The last case ends on 2, which gives the call after the loop something to
    // reset.
    for (const Case& c : cases) {
        if (c.value)
            handOver("*BDE*LANGUAGE", c.value, 1);
        handOver("*BDE*DEFAULT COMPANY", "7", 2);
        DBSync(conn);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), c.language)
            << (c.value ? c.value : "(none)");
        EXPECT_EQ(DataModule_Library->Database1->paramValue("DEFAULT COMPANY"), "7");
        EXPECT_EQ(DataModule_Library->Database1->handle(), conn);
        // Each call consumes its rows, so the next round starts from an empty table.
        EXPECT_EQ(handOverRows(), 0);
    }
    // Called again without new rows: the parameter list becomes empty, Portuguese again.
    DBSync(conn);
    EXPECT_TRUE(DataModule_Library->Database1->params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
}

TEST_F(EntryTest, LanguageSwitchRetranslatesAndBack) {
    TsiLangDispatcher* lang = DataModule_Library->siLangDispatcher_Main;
    lang->setActiveLanguage(3);
    EXPECT_EQ(ui::standardTitle(ui::MessageKind::Warning), "Warning");
    EXPECT_EQ(ui::standardTitle(ui::MessageKind::Confirmation), "Confirm");
    lang->setActiveLanguage(2);
    // Spelled as Spanish is written, and a Spanish title where the buttons' table had none.
    EXPECT_EQ(ui::standardTitle(ui::MessageKind::Information), QStringLiteral("Información"));
    EXPECT_EQ(ui::standardTitle(ui::MessageKind::Warning), QStringLiteral("Advertencia"));
    lang->setActiveLanguage(1);
    EXPECT_EQ(ui::standardTitle(ui::MessageKind::Warning), QStringLiteral("Advertência"));
    // Language 9 does not become active: the dispatcher stays on 1.
    lang->setActiveLanguage(9);
    EXPECT_EQ(lang->activeLanguage(), 1);
}

// The server is fixed at 10:00. Local times of 13:00 and 7:00 are exactly three hours away and
// pass; 13:00:01 and 6:59:59 are one second beyond and fail. The last case has the same time of
// day on the next date, so it fails only if the date is compared too.
TEST(ClockRule, ThreeHoursApartAreAcceptedOneSecondMoreIsNot) {
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0));
    struct {
        QDateTime local;
        bool ok;
    } cases[] = {{QDateTime(QDate(2026, 12, 15), QTime(13, 0)), true},
                 {QDateTime(QDate(2026, 12, 15), QTime(13, 0, 1)), false},
                 {QDateTime(QDate(2026, 12, 15), QTime(7, 0)), true},
                 {QDateTime(QDate(2026, 12, 15), QTime(6, 59, 59)), false},
                 {QDateTime(QDate(2026, 12, 16), QTime(10, 0)), false}};
    for (const auto& c : cases)
        EXPECT_EQ(RelogiosCompativeis(server, c.local), c.ok) << c.local.toString().toStdString();
}

// A dialog that reports its fate through flags owned by the test, since the test cannot ask the
// object itself once ExibeFormulario has destroyed it. The flags must outlive the form.
class ProbeForm : public QDialog {
public:
    explicit ProbeForm(bool* shown, bool* destroyed) : destroyed_(destroyed) {
        // The zero timer fires once an event loop runs, so in a modal call it marks the form as
        // shown and rejects it, which lets the call return. With the form as its context, the
        // timer is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, [this, shown] {
            *shown = true;
            reject();
        });
    }
    ~ProbeForm() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

TEST_F(EntryTest, ModalScreenNeedsClocksThatAgree) {
    DBSync(conn);
    bool shown = false, destroyed = false;
    // The local clock is derived from the server's time, so the five-hour difference does not
    // depend on the clock of the machine running the test.
    setRelogioLocal([] { return DataHoraServidor().addSecs(5 * 3600); });
    // The answer is queued before the call, because the warning is raised inside it.
    ui->answer(ui::Ok);
    ExibeFormulario(new ProbeForm(&shown, &destroyed), true);
    // A refused form is not shown but is still destroyed: in a modal call ExibeFormulario takes
    // charge of the object either way.
    EXPECT_FALSE(shown);
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(ui->messages[0].buttons, ui::Ok);

    shown = destroyed = false;
    // Three hours is the largest difference accepted, so the form runs and closes itself.
    setRelogioLocal([] { return DataHoraServidor().addSecs(3 * 3600); });
    ExibeFormulario(new ProbeForm(&shown, &destroyed), true);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(destroyed);

    // Not modal: no clock check, the form lives on.
    setRelogioLocal([] { return DataHoraServidor().addSecs(5 * 3600); });
    shown = destroyed = false;
    // The pointer is kept this time: a form that is not modal outlives the call, and the test
    // deletes it below.
    auto* form = new ProbeForm(&shown, &destroyed);
    ExibeFormulario(form, false);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(destroyed);
    delete form;
    // Still the one warning from the first call, so neither of the two later calls asked anything.
    EXPECT_EQ(ui->messages.size(), 1u);
}

// The credit list's entry point behaves as the purchase screen's: modal under the clock rule and
// gone afterwards, or left open and freed when the user closes it.
TEST_F(EntryTest, TheCreditListOpensModalUnderTheClockRuleOrStaysOpen) {
    DBSync(conn);
    const QString nome = QStringLiteral("F_IdentificacaoCreditoPagar");
    // Counts top-level windows by object name, each match adding 1. It includes hidden windows, so
    // a closed window that was not freed would still be found.
    const auto abertas = [&] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == nome;
        return n;
    };

    setRelogioLocal([] { return DataHoraServidor().addSecs(5 * 3600); });
    ui->answer(ui::Ok);
    Ex_F_IdentificacaoCreditoPagar(true);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(abertas(), 0);

    // Drops the replacement clock, so the next modal call is no longer refused.
    setRelogioLocal(nullptr);
    QString mostrada;
    // Registered before the call, which does not return until the window closes; rejecting the
    // dialog here is what ends it.
    modal.then([&](QWidget* w) {
        mostrada = w->objectName();
        static_cast<QDialog*>(w)->reject();
    });
    Ex_F_IdentificacaoCreditoPagar(true);
    EXPECT_EQ(mostrada, nome);
    EXPECT_EQ(abertas(), 0);

    Ex_F_IdentificacaoCreditoPagar(false);
    // The window is looked up by name among the top-level widgets because the test receives no
    // pointer from the entry point.
    QWidget* lista = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome)
            lista = w;
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(lista->isModal());
    // A QPointer turns null when its object is destroyed, so it can be checked after the window is
    // gone.
    QPointer<QWidget> guarda(lista);
    lista->close();
    // A deferred deletion waits for an event loop, and none is running in the test body, so the
    // pending delete events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    EXPECT_EQ(ui->messages.size(), 1u);
}

// The request list opens as the purchase screen does: modal only when the clocks agree, the
// window freed afterwards; not modal it stays open until it is closed or the module unloaded.
TEST_F(EntryTest, RequestListOpensAsThePurchaseScreenDoes) {
    DBSync(conn);
    setRelogioLocal([] { return DataHoraServidor().addSecs(5 * 3600); });
    ui->answer(ui::Ok);
    Ex_F_Solicitacao_Compra2_Novo(true);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("Data/hora do servidor é muito diferente do computador local."));

    setRelogioLocal(nullptr);
    // Filled in by the modal callback, and later reused for the window that stays open; in both
    // uses it becomes null once the window is destroyed.
    QPointer<QWidget> lista;
    modal.then([&](QWidget* w) {
        lista = w;
        EXPECT_EQ(w->objectName(), QStringLiteral("F_Solicitacao_Compra2_Novo"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Solicitação de Compra"));
        w->close();
    });
    Ex_F_Solicitacao_Compra2_Novo(true);
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(lista.isNull()); // freed when it closed
    EXPECT_EQ(ui->messages.size(), 1u);

    Ex_F_Solicitacao_Compra2_Novo(false);
    QWidget* aberta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Solicitacao_Compra2_Novo") && w->isVisible())
            aberta = w;
    ASSERT_NE(aberta, nullptr);
    // From here the QPointer follows the open window through the unloading of the module, which
    // must free it without the user closing it.
    lista = aberta;
    // Unloading the module frees a screen still open.
    LibExit();
    FinalizaModulo();
    EXPECT_TRUE(lista.isNull());
    InicializaModulo(); // TearDown frees again
}

TEST_F(EntryTest, LibExitTwiceFreesOnce) {
    DBSync(conn);
    LibExit();
    // LibExit also clears the global pointer, so the second call meets a module that is already
    // gone.
    EXPECT_EQ(DataModule_Library, nullptr);
    LibExit();
    InicializaModulo(); // the next test's TearDown frees again
}

} // namespace

namespace {

TEST(GridTexts, OptionalFileSelectsItsSecondLanguage) {
    GridLocalizer l;
    // A missing file makes load return false, and text then hands back the default given by the
    // caller.
    EXPECT_FALSE(l.load("/nonexistent/traducaodevexpress.ini", 1));
    EXPECT_EQ(l.text("NoData", "<Sem dados>"), "<Sem dados>");
    QTemporaryDir dir;
    QFile f(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The Languages section maps numbers to section names, so loading with 1 reads the texts under
    // Portugues.
    f.write("[Languages]\n0=English\n1=Portugues\n[English]\nNoData=<No data to display>\n"
            "[Portugues]\nNoData=<Nenhum registro>\nNoDataToDisplay=<Vazio>\n");
    f.close();
    ASSERT_TRUE(l.load(f.fileName(), 1));
    EXPECT_EQ(l.text("NoData", "x"), "<Nenhum registro>");
    EXPECT_EQ(l.text("Other", "fallback"), "fallback");
    // Numbers 0 and 1 are present, so 7 is brought down to 1, Portugues again.
    ASSERT_TRUE(l.load(f.fileName(), 7)); // clamped to the languages present
    EXPECT_EQ(l.language(), "Portugues");
    // The grids word their own texts from it.
    EXPECT_EQ(framework::TcxGridDBTableView::textoSemDados(), "<Nenhum registro para exibir>");
    // Loading a file does not change the grids; until this call they show their built-in text.
    // They look up the key NoDataToDisplay, not NoData.
    GridLocalizer::setCurrent(&l);
    EXPECT_EQ(framework::TcxGridDBTableView::textoSemDados(), "<Vazio>");
    // The localizer is a local object, so it is withdrawn before it is destroyed and the grids are
    // left with a dangling pointer.
    GridLocalizer::setCurrent(nullptr);
}

TEST(OwnConnection, TakesTheApplicationRoleAndTheDefaultCompany) {
    TestDatabase& tdb = TestDatabase::instance();
    // Roles belong to the whole PostgreSQL server and outlive a single database, and CREATE ROLE
    // has no IF NOT EXISTS form, hence the check in a block. The role may log in and is a member
    // of korva_user.
    tdb.exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'usuario_proprio') "
             "THEN CREATE ROLE usuario_proprio LOGIN IN ROLE korva_user; END IF; END $$");
    // The parameter list below carries no port; libpq takes it from PGPORT when the connection
    // does not name one.
    qputenv("PGPORT", qgetenv("COMPRAS_TEST_PGPORT"));
    TDataModule_Library dm;
    data::Database* db = dm.Database1;
    // A numeric company is taken as it stands, 5 giving 5, while "x" is no number and falls back
    // to 1.
    for (const auto& [company, expected] : {std::pair{"5", "5"}, std::pair{"x", "1"}}) {
        db->params() = QStringList{"SERVER NAME=" + qEnvironmentVariable("COMPRAS_TEST_PGHOST"),
                                   "USER NAME=usuario_proprio", "DATABASE NAME=" + tdb.name(),
                                   QStringLiteral("DEFAULT COMPANY=") + company};
        db->open();
        ASSERT_TRUE(db->connected());
        data::TempQuery q(
            {"select current_user as papel, korva.pkg_korva__get_empresa() as empresa, "
             "current_setting('DateStyle') as estilo"});
        q->open();
        // The login is usuario_proprio, but current_user reports korva_user, so opening the
        // connection also switched the role.
        EXPECT_EQ(q->fieldByName("papel")->asString(), "korva_user");
        EXPECT_EQ(q->fieldByName("empresa")->asString(), expected);
        EXPECT_EQ(q->fieldByName("estilo")->asString(), "ISO, DMY");
        // Closed so that the next round opens a new session and applies its own company.
        db->close();
    }
}

} // namespace
