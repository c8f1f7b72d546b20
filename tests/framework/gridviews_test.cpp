// The grid-suite views over the data grid: footer summaries, content styles and custom drawing
// per cell, hit testing, hints, cloned columns, the banded variant, and the widths of columns that
// share the view's width.

// Mouse events go through the window system, as a buyer's hand does (the views tell a dragged
// width from their own fitting by the button held).
#define QTEST_QPA_MOUSE_HANDLING

#include "data/query.h"
#include "framework/GridViews.h"
#include "module/routines.h"
#include "sample_products.h"
#include "support/screenshot.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace compras::framework;
using compras::data::DataSource;
using compras::data::Query;

namespace {

class GridViewTest : public FrameworkTest {
protected:
    // The base set-up runs first. After it the query is described but left closed: cria opens it
    // once the view and its columns exist, so a test that builds its own view may do without this
    // query.
    void SetUp() override {
        FrameworkTest::SetUp();
        // The order by codigo makes row numbers predictable for the tests: row 0 is codigo 1 and
        // row 4 is codigo 5. Without it, checks such as cellLook(4, ...) would depend on the order
        // the database happens to return.
        q.setSql(
            {"select codigo, nome, preco, ativo from korva_mat.exemplo_produto order by codigo"});
        // Posts and deletes stay pending in the query, which is what lets a test take them back
        // with cancelUpdates.
        q.setCachedUpdates(true);
        ds.setDataSet(&q);
        janela.resize(520, 260);
        new QVBoxLayout(&janela);
    }
    // Builds a view of either kind with the same four columns, at indexes 0 to 3, and shows it.
    // The view belongs to janela. Its name is always cxGridTV, and the test of dragged widths
    // relies on that: the name is part of the key under which a width is kept.
    template <class View> View* cria() {
        auto* v = new View(&janela, "cxGridTV");
        janela.layout()->addWidget(v);
        v->setDataSource(&ds);
        v->BeginUpdate();
        v->addColumn("colCodigo", "codigo", "Código", 60);
        v->addColumn("colNome", "nome", "Nome", 180);
        // The mask groups thousands and shows two decimals with Brazilian separators, so 1042.75
        // reads "1.042,75".
        v->addColumn("colPreco", "preco", "Preço", 80)->setDisplayFormat(",0.00");
        v->addColumn("colAtivo", "ativo", "Ativo", 50)->setCheckBox(1, 0);
        v->EndUpdate();
        q.open();
        janela.show();
        // Layout and first paint happen in the event loop. Rectangles and section sizes read
        // before this would not yet be those of the shown window.
        QApplication::processEvents();
        return v;
    }
    Query q{nullptr, "Q_Produto"};
    DataSource ds{nullptr, "DS_Produto"};
    // Declared last, so destroyed first: the views are children of janela and go with it while the
    // data source and the query they show still exist.
    QWidget janela;
};

TEST_F(GridViewTest, FooterSummariesFollowTheData) {
    auto* v = cria<TcxGridDBTableView>();
    // The mask may carry text before the number: a count of 5 becomes "Total: 5".
    v->Columns(1)->setFooterSummary(TcxSummaryKind::skCount, "Total: ,0");
    v->Columns(2)->setFooterSummary(TcxSummaryKind::skSum, ",0.00");
    v->setFooterVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(v->FooterSummaryText(v->Columns(1)), "Total: 5");
    EXPECT_EQ(v->FooterSummaryText(v->Columns(2)), "42,75");
    // The price of codigo 4 is 18.90, so the sum goes from 42.75 to 42.75 - 18.90 + 1018.90 =
    // 1042.75, which also brings in the thousands separator.
    q.locate("codigo", 4);
    q.edit();
    q.fieldByName("preco")->setAsFloat(1018.90);
    q.post();
    EXPECT_EQ(v->FooterSummaryText(v->Columns(2)), "1.042,75");
    v->Columns(2)->setFooterSummary(TcxSummaryKind::skMax);
    EXPECT_EQ(v->FooterSummaryValue(v->Columns(2)).toDouble(), 1018.90);
    // The footer sits under the rows, over the whole width, and hides no row.
    EXPECT_TRUE(v->footer()->isVisible());
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1: the footer
    // starts on the very next row, with no gap and no overlap.
    EXPECT_EQ(v->footer()->geometry().top(), v->viewport()->geometry().bottom() + 1);
    EXPECT_EQ(v->GetHitTest(v->footer()->geometry().center()).kind, TcxGridHitTest::htFooter);
    screenshot(&janela, "grid_view_footer");
}

// The footer keeps its summaries between paints; every way the rows change must still reach it.
TEST_F(GridViewTest, FooterSummariesFollowEveryChangeOfTheRows) {
    auto* v = cria<TcxGridDBTableView>();
    v->Columns(1)->setFooterSummary(TcxSummaryKind::skCount, ",0");
    v->Columns(2)->setFooterSummary(TcxSummaryKind::skSum, ",0.00");
    v->setFooterVisible(true);
    QApplication::processEvents();
    // Both texts are asked for again at each call, and no event is processed between a change and
    // the reading. A summary that was renewed only by the next paint would therefore fail here.
    auto rodape = [&] {
        return v->FooterSummaryText(v->Columns(1)) + " | " + v->FooterSummaryText(v->Columns(2));
    };
    ASSERT_EQ(rodape(), "5 | 42,75");
    q.locate("codigo", 4);
    q.edit();
    // The record is still being edited, yet the sum already counts the new value: 42.75 - 18.90 +
    // 100 = 123.85. The cancel that follows must bring the old sum back.
    q.fieldByName("preco")->setAsFloat(100);
    EXPECT_EQ(rodape(), "5 | 123,85") << "a value set, not yet posted";
    q.cancel();
    EXPECT_EQ(rodape(), "5 | 42,75") << "the edit cancelled";
    q.edit();
    q.fieldByName("nome")->setAsString("outro nome");
    q.post();
    EXPECT_EQ(rodape(), "5 | 42,75") << "another column's change";
    // The new row raises the count to 6 and the sum by 7, to 49.75. It stays the current record
    // after the post, so the deleteRecord below removes this row and not one of the original five.
    q.append();
    q.fieldByName("codigo")->setAsInteger(99);
    q.fieldByName("preco")->setAsFloat(7);
    q.post();
    EXPECT_EQ(rodape(), "6 | 49,75") << "a row appended";
    q.deleteRecord();
    EXPECT_EQ(rodape(), "5 | 42,75") << "a row deleted";
    // Deleting codigo 1 and cancelling at once must restore the row in the figures too. The
    // earlier change of nome is also pending and is dropped with it, which neither summary can
    // show.
    q.first();
    q.deleteRecord();
    q.cancelUpdates();
    EXPECT_EQ(rodape(), "5 | 42,75") << "the cached changes cancelled";
    v->Columns(2)->setFooterSummary(TcxSummaryKind::skMax, ",0.00");
    EXPECT_EQ(rodape(), "5 | 18,90") << "another kind of summary";
    // Without data the summaries are empty texts, not zeros, so just the separator of rodape is
    // left. The kind of summary and its mask belong to the column and outlive the closing, as the
    // reopening shows.
    q.close();
    EXPECT_EQ(rodape(), " | ") << "a closed dataset";
    q.open();
    EXPECT_EQ(rodape(), "5 | 18,90") << "opened again";
}

TEST_F(GridViewTest, StylesByParityAndPerCellColours) {
    auto* v = cria<TcxGridDBTableView>();
    TcxStyle claro(&janela, "AzulClaro", QColor(215, 255, 255));
    TcxStyle vencedor(&janela, "AzulVencedor", QColor(0, 255, 255), Qt::blue);
    vencedor.setBold(true);
    v->ContentStyle = &claro;
    // A null result means no style of its own, and the cell falls back to ContentStyle. Here the
    // price cell of a row under 5 gets the second style; the other cells keep the first.
    v->OnGetContentStyle = [&](TcxGridDBTableView* view, int row, TcxGridColumn* c) -> TcxStyle* {
        const bool barato = view->rowValue(row, "preco").toDouble() < 5;
        return barato && c == view->Columns(2) ? &vencedor : nullptr;
    };
    // The handler is set on one column and changes the look it receives by reference, after the
    // styles have been chosen. It touches the text colour alone, so the background still comes
    // from the style.
    v->Columns(0)->OnCustomDrawCell = [](TcxGridDBTableView* view, TcxCustomDrawCell& cell) {
        if (view->rowValue(cell.row, "ativo").toInt() == 0)
            cell.textColor = Qt::red;
    };
    // Row 4 is Sal, priced under 5, so its price cell takes background, text colour and bold from
    // vencedor. Row 0 costs 10.50, gets null from the handler and shows the plain style.
    const TcxCustomDrawCell sal = v->cellLook(4, v->Columns(2));
    EXPECT_EQ(sal.background, QColor(0, 255, 255));
    EXPECT_EQ(sal.textColor, QColor(Qt::blue));
    EXPECT_TRUE(sal.font.bold());
    const TcxCustomDrawCell arroz = v->cellLook(0, v->Columns(2));
    EXPECT_EQ(arroz.background, QColor(215, 255, 255));
    EXPECT_FALSE(arroz.font.bold());
    // Row 3 is codigo 4, the product whose ativo is 0, and column 0 is the one with the drawing
    // handler.
    EXPECT_EQ(v->cellLook(3, v->Columns(0)).textColor, QColor(Qt::red));
    // What the grid paints comes from there.
    const QModelIndex idx = v->model()->index(4, 2);
    // The model hands out the same look through the standard Qt roles, which the item delegate
    // reads when painting.
    EXPECT_EQ(idx.data(Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 255));
    EXPECT_TRUE(idx.data(Qt::FontRole).value<QFont>().bold());
    screenshot(&janela, "grid_view_styles");
}

TEST_F(GridViewTest, HitTestingHintsAndFocus) {
    auto* v = cria<TcxGridDBTableView>();
    const QRect cell = v->visualRect(v->model()->index(1, 1));
    // visualRect answers in viewport coordinates while GetHitTest expects those of the view, which
    // also holds the header and the footer. Without mapTo the point would be off by the height of
    // the header.
    const QPoint noView = v->viewport()->mapTo(v, cell.center());
    TcxGridHitTest hit = v->GetHitTest(noView);
    EXPECT_EQ(hit.kind, TcxGridHitTest::htCell);
    EXPECT_EQ(hit.row, 1);
    EXPECT_EQ(hit.column, v->Columns(1));
    hit = v->GetHitTest(v->horizontalHeader()->geometry().center());
    EXPECT_EQ(hit.kind, TcxGridHitTest::htColumnHeader);
    ASSERT_NE(hit.column, nullptr);
    // The columns take 60 + 180 + 80 + 50 = 370 pixels of a window 520 wide, and five rows do not
    // fill its height, so the lower right corner lies outside the cells.
    EXPECT_EQ(v->GetHitTest(QPoint(v->width() - 3, v->height() - 3)).kind, TcxGridHitTest::htNone);

    QStringList pedidos;
    v->OnGetCellHint = [&](TcxGridDBTableView* view, int row, TcxGridColumn* c) {
        pedidos << c->objectName();
        return "Código: " + view->rowValue(row, "codigo").toString();
    };
    // The event is sent straight to the viewport, so no hovering time has to pass. The first point
    // is in viewport coordinates and finds the cell; the second is on the screen and places the
    // tip.
    QHelpEvent dica(QEvent::ToolTip, cell.center(), v->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(v->viewport(), &dica);
    // The handler was asked exactly once, for the column under the pointer. The text then comes
    // from another column of that row, codigo 2.
    EXPECT_EQ(pedidos, QStringList{"colNome"});
    EXPECT_EQ(QToolTip::text(), "Código: 2");

    v->setFocusedColumn(v->Columns(2));
    EXPECT_EQ(v->FocusedColumn(), v->Columns(2));
    // Record numbers start at 1 and row indexes at 0, so record 3 is row 2. Moving the dataset
    // moves the view's current row with it.
    q.setRecNo(3);
    EXPECT_EQ(v->FocusedRecordIndex(), 2);
    EXPECT_EQ(v->currentIndex().row(), 2);
}

TEST_F(GridViewTest, ColumnsClonedAtRunTimeAndHeaderClicks) {
    auto* v = cria<TcxGridDBTableView>();
    TcxGridColumn* modelo = v->Columns(2);
    modelo->setAlignment(Qt::AlignRight);
    modelo->Sorting = false;
    TcxGridColumn* copia = v->CreateColumn("colPreco_2");
    // Assign brings over the caption, the width, the Sorting flag and the display mask, as the
    // checks below show, while the clone keeps the name it was created with. The field is set
    // afterwards.
    copia->Assign(modelo);
    copia->setFieldName("preco");
    EXPECT_EQ(copia->Caption(), "Preço");
    EXPECT_EQ(copia->Width(), 80);
    EXPECT_FALSE(copia->Sorting);
    EXPECT_EQ(copia->Index(), 4);
    EXPECT_EQ(v->model()->index(0, 4).data().toString(), "10,50");
    EXPECT_EQ(v->columnByName("colPreco_2"), copia);
    // Field names are found whatever their case.
    EXPECT_EQ(v->GetColumnByFieldName("NOME"), v->Columns(1));

    TcxGridColumn* clicada = nullptr;
    v->OnColumnHeaderClick = [&](TcxGridDBTableView*, TcxGridColumn* c) { clicada = c; };
    // The signal is emitted directly, which tests the path from the header to OnColumnHeaderClick
    // without depending on mouse positions.
    emit v->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicada, v->Columns(1));
    v->Columns(1)->setSortOrder(TcxSortOrder::soDescending);
    EXPECT_TRUE(v->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(v->horizontalHeader()->sortIndicatorSection(), 1);
    v->removeColumn(copia);
    EXPECT_EQ(v->ColumnCount(), 4);
}

TEST_F(GridViewTest, EditorsOfTheColumnKinds) {
    auto* v = cria<TcxGridDBTableView>();
    // The two added columns come after the four of cria, at indexes 4 and 5, and show fields that
    // other columns already show. The tests below use Index() instead of relying on those numbers.
    TcxGridColumn* tipo = v->addColumn("colTipo", "nome", "Tipo", 40);
    tipo->setComboBox({"%", "$"});
    TcxGridColumn* busca = v->addColumn("colBusca", "codigo", "...", 40);
    busca->setButtonEdit();
    int botoes = 0;
    busca->OnButtonClick = [&](TcxGridColumn*) { ++botoes; };
    QStringList teclas;
    // The result tells the view whether the key was dealt with. Return answers true, and the combo
    // is still the open editor afterwards: the next step chooses an item in it.
    v->OnEditKeyDown = [&](TcxGridDBTableView*, TcxGridColumn* c, QKeyEvent* e) {
        teclas << c->objectName() + ":" + QString::number(e->key());
        return e->key() == Qt::Key_Return;
    };
    v->setCurrentIndex(v->model()->index(0, tipo->Index()));
    v->edit(v->currentIndex());
    // Qt makes cell editors children of the viewport, not of the view, so that is where they are
    // looked for.
    auto* combo = v->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    tecla(combo, Qt::Key_Return);
    EXPECT_EQ(teclas, QStringList{"colTipo:" + QString::number(Qt::Key_Return)});
    combo->setCurrentIndex(1);
    v->setCurrentIndex(v->model()->index(0, busca->Index())); // commits the combo
    EXPECT_EQ(q.fieldByName("nome")->asString(), "$");
    v->edit(v->currentIndex());
    auto* edit = v->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // The button of the edit is an action inside the line edit, found by its object name.
    // Triggering it must reach OnButtonClick of the column.
    auto* reticencias = edit->findChild<QAction*>("Ellipsis");
    ASSERT_NE(reticencias, nullptr);
    reticencias->trigger();
    EXPECT_EQ(botoes, 1);
    // The check column stores its values.
    const QModelIndex ativo = v->model()->index(1, 3);
    EXPECT_EQ(ativo.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The view stood on row 0, where ativo is 1. The 0 read next through the query's current
    // record therefore shows that writing to row 1 also made it the current one.
    v->model()->setData(ativo, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(q.fieldByName("ativo")->asInteger(), 0);
}

TEST_F(GridViewTest, BandedViewDrawsBandsOverItsColumns) {
    auto* v = cria<TcxGridDBBandedTableView>();
    v->addBand("Produto");
    v->addBand("Valores");
    // Columns 0 and 1 are given no band and count as part of band 0, which is why the width of
    // Produto is compared with theirs.
    v->Columns(2)->setBandIndex(1);
    v->Columns(3)->setBandIndex(1);
    v->Columns(2)->setFooterSummary(TcxSummaryKind::skSum, ",0.00");
    v->setFooterVisible(true);
    QApplication::processEvents();
    const QRect produto = v->bandRect(0);
    const QRect valores = v->bandRect(1);
    EXPECT_EQ(produto.width(), v->columnWidth(0) + v->columnWidth(1));
    EXPECT_EQ(valores.left(), produto.right() + 1);
    // The header has two layers: 3 pixels from its top lie the bands, 3 pixels from its bottom the
    // column titles. The band rectangles are in header coordinates and are mapped to the view for
    // the hit test.
    const QPoint topo = v->horizontalHeader()->mapTo(v, QPoint(valores.center().x(), 3));
    const TcxGridHitTest hit = v->GetHitTest(topo);
    EXPECT_EQ(hit.kind, TcxGridHitTest::htBandHeader);
    EXPECT_EQ(hit.band, 1);
    const QPoint baixo = v->horizontalHeader()->mapTo(
        v, QPoint(produto.center().x(), v->horizontalHeader()->height() - 3));
    EXPECT_EQ(v->GetHitTest(baixo).kind, TcxGridHitTest::htColumnHeader);
    // A band is as wide as its visible columns together, so with both of them hidden it has no
    // area at all.
    v->Columns(2)->setVisible(false);
    v->Columns(3)->setVisible(false);
    EXPECT_TRUE(v->bandRect(1).isEmpty());
    v->Columns(2)->setVisible(true);
    screenshot(&janela, "grid_view_banded");
}

// Locking a screen's controls reaches a grid-suite view (and the controls inside it, first),
// both kinds of view; a plain grid stays as it is.
TEST_F(GridViewTest, LockingControlsDisablesGridSuiteViews) {
    auto* tabela = cria<TcxGridDBTableView>();
    // This view has no data source and no columns: locking depends on the kind of control, not on
    // what it shows.
    auto* bandas = new TcxGridDBBandedTableView(&janela, "cxGridBandTV");
    auto* simples = new compras::data::DBGrid(&janela);
    // The line edit stands in the viewport as a cell editor would. It is checked for being
    // read-only, because isEnabled() would be false merely from its disabled parent.
    auto* editor = new QLineEdit(tabela->viewport());
    compras::HabilitaControles(&janela, false);
    EXPECT_FALSE(tabela->isEnabled());
    EXPECT_FALSE(bandas->isEnabled());
    EXPECT_TRUE(simples->isEnabled());
    EXPECT_TRUE(editor->isReadOnly());
    compras::HabilitaControles(&janela, true);
    EXPECT_TRUE(tabela->isEnabled());
    EXPECT_TRUE(bandas->isEnabled());
    EXPECT_FALSE(editor->isReadOnly());
}

// Columns sharing the view's width: no title is cut, no number is cut (also once a field shows
// its values in another format), and when they cannot fit the view they run past it, each at its
// least, and say how wide the view should be.
TEST_F(GridViewTest, SharedWidthsCutNoTitleNorNumber) {
    auto* v = cria<TcxGridDBTableView>();
    // This title needs more than the 60 pixels given to the column, so the fitting has to widen it
    // at the cost of the others.
    v->Columns(0)->setCaption("Código do produto");
    v->setColumnAutoWidth(true);
    QApplication::processEvents();
    QHeaderView* h = v->horizontalHeader();
    // Qt's styles leave the focus frame margin plus one pixel on either side of an item's text.
    // With a margin of 2 that makes (2 + 1) * 2 = 6 pixels.
    const int margens = (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) * 2;
    // Titles are checked against the size hint of their section in all columns, column 1 included.
    // Cell texts are measured with the view's font, and column 1 is left out of that part alone.
    auto inteiras = [&] {
        for (int c = 0; c < h->count(); ++c) {
            SCOPED_TRACE(v->Columns(c)->Caption().toStdString());
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c));
            if (c == 1)
                continue; // text shows whole on hover
            for (int r = 0; r < v->model()->rowCount(); ++r) {
                const QString texto = v->model()->index(r, c).data().toString();
                EXPECT_LE(v->fontMetrics().horizontalAdvance(texto) + margens, h->sectionSize(c))
                    << texto.toStdString();
            }
        }
    };
    auto soma = [&] {
        int s = 0;
        for (int c = 0; c < h->count(); ++c)
            s += h->sectionSize(c);
        return s;
    };
    inteiras();
    // Equality matters in both directions: a smaller sum would leave a gap at the right, a larger
    // one would need scrolling.
    EXPECT_EQ(soma(), v->viewport()->width());

    // A format given once the data is shown.
    q.fieldByName("codigo")->setDisplayFormat("00000000000000000000");
    EXPECT_EQ(v->model()->index(0, 0).data().toString(), "00000000000000000001");
    inteiras();
    EXPECT_EQ(soma(), v->viewport()->width());

    // Too narrow a view.
    janela.resize(120, janela.height());
    QApplication::processEvents();
    inteiras();
    EXPECT_GT(soma(), v->viewport()->width());
    // The needed width adds the frame on both sides to the columns, since the sum covers the
    // inside of the view alone.
    EXPECT_EQ(v->larguraNecessaria(), soma() + 2 * v->frameWidth());
}

// A width the buyer drags is kept for the grid and column by name and is the column's least at
// the next opening; the view's own fitting is not kept.
TEST_F(GridViewTest, DraggedWidthIsKeptForTheNextOpening) {
    QTemporaryDir ajustes;
    // The path applies to QSettings objects created from now on, so it is set before the view
    // exists. The widths then go to a temporary folder and not to the settings of whoever runs the
    // tests.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    // Being declared after the folder, the guard runs before the folder is removed, so the
    // settings never point to a deleted path.
    auto restaura = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    auto* v = cria<TcxGridDBTableView>();
    v->setColumnAutoWidth(true);
    QApplication::processEvents();
    QHeaderView* h = v->horizontalHeader();
    const QString chave = QStringLiteral("larguras/cxGridTV/colNome");
    EXPECT_FALSE(QSettings().contains(chave)) << "fitting is not the buyer's";

    const int antes = h->sectionSize(1);
    const int y = h->height() / 2;
    // The last pixel of the section is close enough to its edge for the header to start a resize.
    // A press further inside would count as a click on the title.
    const int borda = h->sectionViewportPosition(1) + antes - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(borda, y));
    // The button stays down over both moves. The distance counts from the press, so the width
    // grows by 60 in all and not by 30 + 60.
    QTest::mouseMove(h->viewport(), QPoint(borda + 30, y));
    QTest::mouseMove(h->viewport(), QPoint(borda + 60, y));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(borda + 60, y));
    QApplication::processEvents();
    const int arrastada = QSettings().value(chave).toInt();
    // The kept number is the width as dragged. The section itself may end up wider, because the
    // fitting that follows treats this number as a minimum. The neighbour's width changed by
    // fitting must leave no key.
    EXPECT_EQ(arrastada, antes + 60);
    EXPECT_GE(h->sectionSize(1), arrastada);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("larguras/cxGridTV/colCodigo")));

    // The next opening.
    delete v;
    v = cria<TcxGridDBTableView>();
    v->setColumnAutoWidth(true);
    QApplication::processEvents();
    EXPECT_GE(v->horizontalHeader()->sectionSize(1), arrastada);
    // Another grid's column of the same name is not concerned.
    auto* outra = new TcxGridDBTableView(&janela, "cxGridOutra");
    janela.layout()->addWidget(outra);
    outra->setDataSource(&ds);
    // Here colNome gets the smaller of the two widths, so if the kept width were wrongly applied
    // to this grid the comparison below would show it.
    outra->addColumn("colNome", "nome", "Nome", 60);
    outra->addColumn("colPreco", "preco", "Preço", 180);
    outra->setColumnAutoWidth(true);
    QApplication::processEvents();
    EXPECT_LT(outra->horizontalHeader()->sectionSize(0), arrastada);
}

// A column of numbers is as wide as its widest text, whatever decides it: the most negative value,
// a value that rounds to one more digit, a negative that rounds to zero (no sign), whole numbers
// without a mask (also in floating point, unless one of them is not whole), or texts that do not
// follow the magnitude (decimals without a mask or that vary, a text after the number) - and no
// wider. The view is too narrow, so each column is at its least; the titles are narrower than the
// numbers.
TEST_F(GridViewTest, NumberColumnIsAsWideAsItsWidestText) {
    Query numeros(nullptr, "Q_Numeros");
    // Each column of the values is one case. The cast to float8 matters: plain decimals are
    // numeric in PostgreSQL, and the cases of whole numbers in floating point need the other type.
    // The nulls check that empty cells do not disturb the measure.
    numeros.setSql(
        {"select * from (values",
         "  (12.5, 1, 7, 0.125::float8, 2.5, 1.25, -0.001, 40::float8, 2.125::float8),",
         "  (-999.996, 999999.995, -12, 1000.5::float8, 10, 100.5, null, -12345::float8, "
         "10::float8),",
         "  (999.994, 5, 123456, 3::float8, null, 7, null, 99999::float8, 3::float8),",
         "  (null, null, null, null, 100.25, null, 0.5, null, null))",
         "  t(dinheiro, arredonda, inteiro, fracao, peso, variavel, quasezero, inteirofloat,",
         "    quebrado)"});
    DataSource fonte(nullptr, "DS_Numeros");
    fonte.setDataSet(&numeros);
    struct Caso {
        const char* campo;
        const char* mascara;
        const char* maisLargo;
    };
    // The widest text need not come from the largest value: -999.996 rounds to "-1.000,00",
    // 999999.995 gains a digit and a separator, and in quebrado "2,125" is wider than "10". In
    // quasezero, -0.001 shows as zero without a sign, leaving "0,50" as the widest.
    const Caso casos[] = {
        {"dinheiro", ",0.00", "-1.000,00"}, {"arredonda", ",0.00", "1.000.000,00"},
        {"inteiro", "", "123456"},          {"fracao", "", "1000,5"},
        {"peso", "0.00' kg'", "100,25 kg"}, {"variavel", "0.##", "100,5"},
        {"quasezero", ",0.00", "0,50"},     {"inteirofloat", "", "-12345"},
        {"quebrado", "", "2,125"},
    };
    auto* v = new TcxGridDBTableView(&janela, "cxGridNumeros");
    janela.layout()->addWidget(v);
    v->setDataSource(&fonte);
    v->BeginUpdate();
    for (const Caso& c : casos)
        v->addColumn(QStringLiteral("col_") + c.campo, c.campo, "n", 10)
            ->setDisplayFormat(QString::fromLatin1(c.mascara));
    v->EndUpdate();
    v->setColumnAutoWidth(true);
    numeros.open();
    // Nine columns cannot fit in 60 pixels, so there is no spare width to share and each section
    // shows its least.
    janela.resize(60, janela.height());
    janela.show();
    QApplication::processEvents();
    // The same text margins as in the previous fitting test, plus 2 pixels that the view adds to a
    // column of numbers.
    const int margens =
        (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) * 2 + 2;
    for (int c = 0; c < int(std::size(casos)); ++c) {
        SCOPED_TRACE(casos[c].campo);
        int maior = 0;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            maior = std::max(maior, v->fontMetrics().horizontalAdvance(
                                        v->model()->index(r, c).data().toString()));
        // First the expected text is confirmed to be the widest one shown, then that the number
        // and not the title decides, and last that the section has exactly that width: one pixel
        // more would fail as well.
        EXPECT_EQ(maior, v->fontMetrics().horizontalAdvance(casos[c].maisLargo));
        EXPECT_GT(maior + margens, v->horizontalHeader()->sectionSizeHint(c));
        EXPECT_EQ(v->horizontalHeader()->sectionSize(c), maior + margens);
    }
}

} // namespace
