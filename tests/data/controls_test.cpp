// Views and editors bound to datasets stay in step with the current record and write into it.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "support/testdb.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace compras::data;
using testing_support::DbTest;

namespace {

class ControlsTest : public DbTest {
protected:
    // The dataset layer is tried on tables of its own, which only an administrator creates.
    ControlsTest() { user = QStringLiteral("postgres"); }
    void SetUp() override {
        DbTest::SetUp();
        execSql("CREATE TABLE ficha (id integer PRIMARY KEY, nome varchar(20), ativo numeric(1), "
                "tipo integer, valor numeric(10,2))");
        execSql("INSERT INTO ficha VALUES (1, 'um', 1, 10, 1.5), (2, 'dois', 0, 20, 2), (3, "
                "'tres', 1, NULL, 3)");
        execSql("CREATE TABLE tipo (codigo integer, descricao varchar(20))");
        execSql("INSERT INTO tipo VALUES (10, 'Dez'), (20, 'Vinte')");
        q.setSql({"select * from ficha order by id"});
        q.setCachedUpdates(true);
        ds.setDataSet(&q);
        tipos.setSql({"select codigo, descricao from tipo order by codigo"});
        dsTipos.setDataSet(&tipos);
    }
    Query q{nullptr, "Q_Ficha"};
    DataSource ds{nullptr, "DS_Ficha"};
    Query tipos{nullptr, "Q_Tipo"};
    DataSource dsTipos;
};

TEST_F(ControlsTest, GridFollowsTheDatasetBothWays) {
    DBGrid grid;
    grid.setDataSource(&ds);
    q.open();
    grid.show();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    q.last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 1));
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 1)).toString(), "dois");
    q.fieldByName("valor")->setDisplayFormat(",0.00");
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 4)).toString(), "1,50");
}

TEST_F(ControlsTest, EditingACellEditsTheRecordAndMovingPostsIt) {
    DBGrid grid;
    grid.setDataSource(&ds);
    grid.setColumns({GridColumn{"nome", "Nome"}, GridColumn{"valor", "Valor"}});
    q.open();
    QAbstractItemModel* m = grid.model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Nome");
    EXPECT_TRUE(m->setData(m->index(1, 1), "12,5", Qt::EditRole));
    EXPECT_EQ(q.state(), DataSetState::Edit);
    EXPECT_DOUBLE_EQ(q.fieldByName("valor")->asFloat(), 12.5);
    grid.setCurrentIndex(m->index(2, 0)); // leaving the row posts it
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_TRUE(q.updatesPending());
    // a value the field refuses is reported, not written
    q.setRecNo(1);
    EXPECT_FALSE(m->setData(m->index(0, 1), "abc", Qt::EditRole));
}

TEST_F(ControlsTest, CheckColumnsStoreTheirValues) {
    DBGrid grid;
    grid.setDataSource(&ds);
    GridColumn check{"ativo", "Ativo"};
    check.checkBox = true;
    grid.setColumns({check});
    q.open();
    QAbstractItemModel* m = grid.model();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(q.fieldByName("ativo")->asInteger(), 1);
}

TEST_F(ControlsTest, EditWritesItsTextWhenTheRecordIsPosted) {
    QWidget form;
    auto* edit = new DBEdit(&form);
    auto* other = new QLineEdit(&form);
    edit->bind(&ds, "NOME");
    edit->setUpperCase(true);
    q.open();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(edit->text(), "um");
    EXPECT_EQ(edit->maxLength(), 20);
    edit->setFocus();
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(q.state(), DataSetState::Edit); // the first keystroke starts editing
    q.post(); // the dataset asks the editor for its text before posting
    EXPECT_EQ(q.fieldByName("nome")->asString(), "UMX");
    int exits = 0;
    edit->onExit = [&](QWidget*) { ++exits; };
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Backspace);
    other->setFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(q.fieldByName("nome")->asString(), "UM");
    q.next();
    EXPECT_EQ(edit->text(), "dois");
}

// A text longer than its box shows its beginning, when read and after the user left the box.
TEST_F(ControlsTest, ALongTextShowsItsBeginning) {
    execSql("UPDATE ficha SET nome = 'Entregar no portão 3' WHERE id = 2");
    QWidget form;
    auto* edit = new DBEdit(&form);
    auto* other = new QLineEdit(&form);
    edit->setFixedWidth(40);
    edit->bind(&ds, "NOME");
    q.open();
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other->setFocus();
    q.next();
    EXPECT_EQ(edit->text(), QString::fromUtf8("Entregar no portão 3"));
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->setFocus();
    edit->end(false);
    other->setFocus();
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(ControlsTest, CheckBoxAndLookupWriteValues) {
    QWidget form;
    auto* check = new DBCheckBox(&form);
    check->bind(&ds, "ativo", 1, 0);
    auto* combo = new DBLookupComboBox(&form);
    combo->bind(&ds, "tipo");
    combo->setListSource(&dsTipos, "codigo", "descricao");
    tipos.open();
    q.open();
    form.show();
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(combo->currentText(), "Dez");
    check->click();
    EXPECT_EQ(q.fieldByName("ativo")->asInteger(), 0);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(q.fieldByName("tipo")->asInteger(), 20);
    q.post();
    q.last();
    EXPECT_EQ(combo->currentIndex(), -1); // a Null key shows nothing
    q.setReadOnly(true);
    q.first();
    check->click();
    EXPECT_EQ(q.fieldByName("ativo")->asInteger(), 0); // read-only: unchanged
}

TEST_F(ControlsTest, FixedItemComboWritesTextOrStoredValue) {
    QWidget form;
    auto* combo = new DBComboBox(&form);
    combo->setItems({"Um", "Dois"}, {"um", "dois"});
    combo->bind(&ds, "nome");
    q.open();
    form.show();
    EXPECT_EQ(combo->currentText(), "Um");
    q.last();
    EXPECT_EQ(combo->currentIndex(), -1); // "tres" is no item
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(q.fieldByName("nome")->asString(), "dois");
    combo->setItems({"A", "B"});
    emit combo->activated(0);
    EXPECT_EQ(q.fieldByName("nome")->asString(), "A");
}

} // namespace
