// The print-options window base (one action at a time, the user's print right, Enter) and the
// waiting overlay.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/guard.h"
#include "data/query.h"
#include "framework/C_Print_Form.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "support/screenshot.h"
#include "support/screentest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace compras;
using testing_support::ScreenTest;
using testing_support::TestDatabase;

namespace {

// A report-option window as screens derive it: its view handler takes a while, during which
// the user clicks again.
class TF_OpcoesTeste : public TF_Print_Form {
public:
    // The name handed to the base is the one the rights table uses in its form column, so the
    // rights test must insert its row under exactly this text.
    explicit TF_OpcoesTeste(QWidget* parent = nullptr)
        : TF_Print_Form(parent, QStringLiteral("F_OpcoesTeste")) {
        // The order of the two edits in the layout is the order Enter is expected to follow. A
        // test also adds a grid to this layout later.
        auto* layout = new QVBoxLayout(Body);
        Edit1 = new QLineEdit(Body);
        Edit2 = new QLineEdit(Body);
        layout->addWidget(Edit1);
        layout->addWidget(Edit2);
    }
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    // Counts runs of the handler and not clicks, which is how an ignored click becomes visible.
    int views = 0;
    int prints = 0;
    bool failView = false;

protected:
    // Clicks its own button and triggers its own menu action while still running. The base must
    // swallow both, otherwise the handler would call itself without end. The optional throw comes
    // last, after both attempts were made.
    void B_VisualizaClick() override {
        ++views;
        B_Visualiza->click(); // a second click while the report runs
        Visualiza1->trigger();
        if (failView)
            throw Erro("falhou");
    }
    void B_ImprimeClick() override { ++prints; }
};

class PrintFormTest : public ScreenTest {};

TEST_F(PrintFormTest, ASecondClickWhileTheReportRunsIsIgnored) {
    auto& w = *createForm<TF_OpcoesTeste>();
    w.show();
    w.B_Visualiza->click();
    // Three requests reached the window, one click from the test and two from inside the handler,
    // and one of them ran.
    EXPECT_EQ(w.views, 1);
    EXPECT_FALSE(w.BotaoClicado);
    w.B_Imprime->click();
    EXPECT_EQ(w.prints, 1);
    // A failing handler still frees the buttons.
    data::setExceptionHandler([](std::exception_ptr) {});
    w.failView = true;
    w.B_Visualiza->click();
    data::setExceptionHandler(nullptr);
    // One more run, from 1 to 2, and the flag is down again although the handler ended by
    // throwing. Were it left up, every later click would be ignored.
    EXPECT_EQ(w.views, 2);
    EXPECT_FALSE(w.BotaoClicado);
    // The menu action leads to the same handler as the button.
    w.Visualiza1->trigger();
    EXPECT_EQ(w.views, 3);
    testing_support::screenshot(&w, "print_form");
}

TEST_F(PrintFormTest, ThePrintRightEnablesViewAndPrintAtEveryShow) {
    // The rights are the administration's: granted as the superuser to the session's login.
    TestDatabase::instance().exec("INSERT INTO korva.direito_acao (usuario, form, acao, permitido) "
                                  "VALUES ('COMPRADOR', 'F_OpcoesTeste', 'print', 0)");
    auto& w = *createForm<TF_OpcoesTeste>();
    w.show();
    EXPECT_FALSE(w.B_Visualiza->isEnabled());
    EXPECT_FALSE(w.B_Imprime->isEnabled());
    EXPECT_TRUE(w.B_Sair->isEnabled());
    // The menu action must obey the right as well, since it could otherwise print while the button
    // is disabled.
    w.Imprime1->trigger();
    EXPECT_EQ(w.prints, 0);
    // Hiding and showing the same window makes it read the right again, so a changed right takes
    // effect without creating a new one.
    w.hide();
    TestDatabase::instance().exec("UPDATE korva.direito_acao SET permitido = 1");
    w.show();
    EXPECT_TRUE(w.B_Visualiza->isEnabled());
    EXPECT_TRUE(w.B_Imprime->isEnabled());
}

// Texts are compared exactly. The ampersand in the button's text is Qt's mark for its Alt key and
// belongs to the expected value.
TEST_F(PrintFormTest, TextsAndShortcuts) {
    auto& w = *createForm<TF_OpcoesTeste>();
    EXPECT_EQ(w.windowTitle(), "Relatorio");
    EXPECT_EQ(w.B_Visualiza->text(), "&Visualiza");
    EXPECT_EQ(w.B_Visualiza->toolTip(), "Exibe o relatório no vídeo");
    EXPECT_EQ(w.B_Imprime->toolTip(), "Imprime o relatório");
    EXPECT_EQ(w.B_Sair->toolTip(), "Fecha a tela");
    EXPECT_EQ(w.Visualiza1->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(w.Imprime1->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(w.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(PrintFormTest, EnterMovesToTheNextControlAndAlongAGridsColumns) {
    // Created through the administrative connection, so korva_user needs the grant before the
    // query can read the table.
    TestDatabase::instance().exec(
        "CREATE TABLE opcao (a integer, b integer, c integer); INSERT "
        "INTO opcao VALUES (1, 2, 3); GRANT SELECT ON opcao TO korva_user");
    data::Query q;
    q.setSql({"select * from opcao"});
    data::DataSource ds;
    ds.setDataSet(&q);
    auto& w = *createForm<TF_OpcoesTeste>();
    auto* grid = new data::DBGrid(w.Body);
    w.Body->layout()->addWidget(grid);
    grid->setDataSource(&ds);
    q.open();
    w.show();
    // Qt gives keyboard focus to widgets of the active window, so the window is activated and the
    // events processed before the focus is checked. A platform that grants none skips the test.
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    w.Edit1->setFocus();
    QApplication::processEvents();
    if (!w.Edit1->hasFocus())
        GTEST_SKIP() << "the platform gives the window no focus";
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_TRUE(w.Edit2->hasFocus());
    grid->setFocus();
    // The grid has columns 0 to 2. From 1, Enter goes to 2, and from the last column it wraps
    // round to 0 while the focus stays in the grid.
    grid->setSelectedColumn(1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedColumn(), 0);
}

TEST(Loading, CoversTheOwnerWithTheMessage) {
    QWidget owner;
    owner.setGeometry(100, 120, 640, 400);
    owner.show();
    // Lets the owner take its final place on the screen before the overlay copies its geometry.
    QApplication::processEvents();
    TF_Loading loading;
    loading.ExecutaLoading(&owner, "Carregando dados. Por favor aguarde...", 170, Qt::black);
    EXPECT_TRUE(loading.isVisible());
    EXPECT_EQ(loading.size(), owner.size());
    // The overlay is a window of its own, so its position is in screen coordinates and is compared
    // with the owner's inner corner mapped to the screen.
    EXPECT_EQ(loading.pos(), owner.mapToGlobal(QPoint(0, 0)));
    // Opacity is given from 0 to 255 and Qt holds it from 0 to 1: 170 / 255 is about 0.667. The
    // tolerance allows for rounding on the way.
    EXPECT_NEAR(loading.windowOpacity(), 170 / 255.0, 0.01);
    EXPECT_EQ(loading.pnlMsg->text(), "Carregando dados. Por favor aguarde...");
    EXPECT_EQ(loading.pnlMsg->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(loading.imgLoading->width(), loading.width());
    EXPECT_EQ(loading.imgLoading->x(), 0);
    // The image spans the full width and starts in the lower half, below 200 for a height of 400.
    EXPECT_GT(loading.imgLoading->y(), loading.height() / 2);
    EXPECT_FALSE(loading.imgLoading->pixmap().isNull());
    testing_support::screenshot(&loading, "loading");
}

} // namespace
