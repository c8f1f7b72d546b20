// Views and editors bound to datasets stay in step with the current record and write into it.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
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

// A refused cell edit keeps its editor open with what was typed and the focus in it, on Tab and
// Enter alike (the value never reaches the record); Esc closes it with the stored value back.
TEST_F(ControlsTest, RefusedCellEditKeepsTheEditorAndTheTypedText) {
    q.open();
    q.fieldByName("valor")->setMinValue(0);
    struct Caso {
        const char* digitado;
        Qt::Key tecla;
    };
    for (const Caso& caso :
         {Caso{"abc", Qt::Key_Tab}, Caso{"-5", Qt::Key_Return}, Caso{"1e20", Qt::Key_Tab}}) {
        SCOPED_TRACE(caso.digitado);
        DBGrid grid;
        grid.setDataSource(&ds);
        grid.setColumns({GridColumn{"nome", "Nome"}, GridColumn{"valor", "Valor"}});
        grid.show();
        QApplication::setActiveWindow(&grid);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        const QModelIndex celula = grid.model()->index(0, 1);
        grid.setCurrentIndex(celula);
        grid.edit(celula);
        auto* editor = qobject_cast<QLineEdit*>(
            grid.indexWidget(celula) ? grid.indexWidget(celula) : QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, caso.digitado);
        QTest::keyClick(editor, caso.tecla);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), caso.digitado);
        EXPECT_EQ(grid.currentIndex(), celula);
        EXPECT_DOUBLE_EQ(q.fieldByName("valor")->asFloat(), 1.5);
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &grid);
        EXPECT_EQ(grid.model()->data(celula).toString(), "1,5");
    }
}

// A value the database refuses at the save names the field it was typed into (its label), and
// the grid showing the field puts the focus on its cell; other errors stay the database's.
TEST_F(ControlsTest, DatabaseRefusalNamesTheFieldAndFocusesIt) {
    execSql("ALTER TABLE ficha ADD CHECK (valor >= 0), ADD COLUMN tipo_ref integer REFERENCES "
            "ficha");
    UpdateSql upd;
    upd.setTable("ficha", {"id"}, {{"nome"}, {"valor"}, {"tipo_ref"}});
    q.setUpdateObject(&upd);
    q.open();
    q.fieldByName("valor")->setDisplayLabel("Valor unitário");
    q.fieldByName("tipo_ref")->setDisplayLabel("Referência");
    DBGrid grid;
    grid.setDataSource(&ds);
    grid.setColumns({GridColumn{"nome", "Nome"}, GridColumn{"valor", "Valor"}});
    grid.show();
    QApplication::setActiveWindow(&grid);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));

    struct Caso {
        const char* campo;
        QVariant valor;
        const char* rotulo;
        const char* estado;
        int coluna; // of the grid that shows the field; -1: none does
    };
    for (const Caso& caso : {Caso{"valor", -5, "Valor unitário", "23514", 1},
                             Caso{"tipo_ref", 99, "Referência", "23503", -1}}) {
        SCOPED_TRACE(caso.campo);
        grid.setCurrentIndex(grid.model()->index(0, 0));
        q.setRecNo(2);
        q.edit();
        q.fieldByName(caso.campo)->setValue(caso.valor);
        q.post();
        try {
            q.applyUpdates();
            ADD_FAILURE() << "saved";
        } catch (const FieldRefusedError& e) {
            EXPECT_EQ(e.label(), caso.rotulo);
            EXPECT_EQ(e.fieldName().toLower(), caso.campo);
            EXPECT_EQ(e.sqlState(), caso.estado);
        }
        // The refused value's cell, on the record's row (once the save is over).
        QApplication::processEvents();
        EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, std::max(caso.coluna, 0)));
        q.cancelUpdates();
    }

    // A refusal that names no field of the dataset stays the database's error.
    execSql("ALTER TABLE ficha ADD CONSTRAINT nome_curto CHECK (length(nome) < 6)");
    q.setRecNo(1);
    q.edit();
    q.fieldByName("nome")->setAsString("comprido");
    q.post();
    EXPECT_THROW(q.applyUpdates(), DatabaseError);
}

// The column a refusal names, as the server names constraints.
TEST(DatabaseErrorColumn, FromTheConstraintOrTheColumn) {
    struct Caso {
        const char* estado;
        const char* primaria;
        const char* restricao;
        const char* tabela;
        const char* coluna;
        const char* esperada;
    };
    const Caso casos[] = {
        {"23514", "new row violates check", "cotacao_compra_material_quantidade_check",
         "cotacao_compra_material", "", "quantidade"},
        {"23503", "insert or update on table", "cotacao_compra_fornecedor_codigo_moeda_fkey",
         "cotacao_compra_fornecedor", "", "codigo_moeda"},
        {"23514", "new row violates check", "valor_frete_finito", "cotacao_compra_fornecedor", "",
         "valor_frete"},
        {"23502", "null value in column", "", "ficha", "nome", "nome"},
        {"23503", "update or delete on table \"pai\"", "filho_pai_fkey", "filho", "", ""},
        {"23514", "new row violates check", "nome_anexo_arquivo", "cotacao_compra_fornecedor", "",
         ""},
        {"23505", "duplicate key", "ficha_pkey", "ficha", "", ""},
    };
    for (const Caso& c : casos) {
        const DatabaseError e("ERROR", c.estado, c.primaria, QString(), c.restricao, c.tabela,
                              c.coluna);
        EXPECT_EQ(e.refusedColumn(), c.esperada) << c.restricao;
    }
}

// A value whose consequences a field cannot hold is refused with them: the typed field and the
// fields that follow from it keep what they had.
TEST_F(ControlsTest, ValueWhoseConsequenceIsRefusedIsRefusedItself) {
    q.open();
    q.fieldByName("tipo")->onChange = [](Field& f) {
        f.dataSet()->fieldByName("valor")->setAsFloat(f.asFloat() * 1000); // numeric(10,2)
    };
    q.edit();
    q.fieldByName("tipo")->setAsInteger(20);
    EXPECT_DOUBLE_EQ(q.fieldByName("valor")->asFloat(), 20000);
    EXPECT_THROW(q.fieldByName("tipo")->setAsInteger(1000000), InvalidValueError);
    EXPECT_EQ(q.fieldByName("tipo")->asInteger(), 20);
    EXPECT_DOUBLE_EQ(q.fieldByName("valor")->asFloat(), 20000);
}

// A value wider than its place is known to be cut (drawn with an ellipsis, whole on hover); one
// that fits is not.
TEST_F(ControlsTest, CutTextsAreKnown) {
    execSql("UPDATE ficha SET nome = 'FARINHA DE TRIGO ESP' WHERE id = 1");
    q.open();
    struct Grade : DBGrid {
        using DBGrid::textCut;
    } grid;
    grid.setDataSource(&ds);
    grid.setColumns({GridColumn{"nome", "Nome"}, GridColumn{"valor", "Valor"}});
    grid.show();
    QWidget janela;
    auto* texto = new DBText(&janela);
    texto->bind(&ds, "NOME");
    janela.show();
    struct Caso {
        int largura;
        bool cortado;
    };
    for (const Caso& c : {Caso{30, true}, Caso{600, false}}) {
        SCOPED_TRACE(c.largura);
        grid.setColumnWidth(0, c.largura);
        texto->resize(c.largura, 20);
        EXPECT_EQ(grid.textCut(grid.model()->index(0, 0)), c.cortado);
        EXPECT_EQ(texto->textCut(), c.cortado);
        EXPECT_EQ(texto->text(), "FARINHA DE TRIGO ESP"); // the value itself is whole
    }
}
