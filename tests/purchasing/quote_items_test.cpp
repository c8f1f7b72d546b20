// Typing a supplier's prices into the item list: the item total, the ideal value and every
// supplier's distance from it while typing, the row's checks when it is saved, and what reaches
// the database.

#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "workspace_support.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::DataSetState;

namespace {

// Process 2026/2: ROLPAR (1), MECAPAR (2), DTI (3), all open, one currency. Material 30102: ROLPAR
// quotes 2920.32 (a contract item), the others nothing.
constexpr int kProcesso = 2;
constexpr int kSemPreco = 30102;

struct ExemploItem {
    const char* tipo;
    double total;
};

class QuoteItemTotals : public WorkspaceTest, public ::testing::WithParamInterface<ExemploItem> {};

// Q = 10, U = 2.5, ICMS 18, IPI 5, ST 1.20, discount 2: with "%" the taxes apply to the goods
// (5.75 + 25 + 1.20 − 2), with "$" they are amounts (23 + 25 + 1.20 − 2).
TEST_P(QuoteItemTotals, WorkedExampleThroughTheGrid) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        digitaItem("QUANTIDADE_COMPRA_2", 10);
        digitaItem("VALOR_UNITARIO_2", 2.5);
        digitaItem("PERCENTUAL_ICMS_2", 18);
        digitaItem("VALOR_IMPOSTO_2", 5);
        digitaItem("VALOR_ICMS_ST_2", 1.20);
        digitaItem("VALOR_DESCONTO_2", 2);
        digitaItem("VALOR_ACRESCIMO_2", 0);
        digitaItem("TIPO_IMPOSTO_2", QString::fromLatin1(GetParam().tipo));
        EXPECT_NEAR(campo("VALOR_TOTAL_2")->asFloat(), GetParam().total, 1e-9);
        EXPECT_NEAR(campo("VALOR_TOTAL_CONVERTIDO_2")->asFloat(), GetParam().total, 1e-9);
        // The only other quote of the material is ROLPAR's: the new one is the ideal value.
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), GetParam().total, 1e-9);
        EXPECT_EQ(campo("PERCENTUAL_MENOR_VALOR_2")->asFloat(), 0);
        EXPECT_GT(campo("PERCENTUAL_MENOR_VALOR_1")->asFloat(), 0);
        EXPECT_TRUE(campo("PERCENTUAL_MENOR_VALOR_3")->isNull());

        // 10 instead of the requested quantity: the save asks for its justification.
        modal.then([&](QWidget* janela) {
            auto* d =
                qobject_cast<compras::purchasing::TF_CotacaoCompraDetalheJustificativa*>(janela);
            ASSERT_NE(d, nullptr);
            d->Memo1->setPlainText("Quantidade da embalagem do fornecedor");
            ui->answer(compras::ui::Yes);
            d->B_OK->click();
        });
        salva();
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Browse);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_NEAR(linha(kProcesso, 2, kSemPreco, "valor_total").toDouble(), GetParam().total,
                    1e-9);
        EXPECT_EQ(linha(kProcesso, 2, kSemPreco, "tipo_imposto"),
                  GetParam().tipo[0] == '%' ? "P" : "V");
        EXPECT_EQ(linha(kProcesso, 2, kSemPreco, "valor_unitario").toDouble(), 2.5);
        // The supplier's total follows the stored lines at once (not yet saved).
        const double soma =
            scalar(
                "select sum(m.valor_total) from korva_mat.cotacao_compra_material m join "
                "korva_mat.cotacao_compra_fornecedor f using (id_cotacao_compra_fornecedor) where "
                "f.codigo_fornecedor = 1019 and f.id_cotacao_compra = (select id_cotacao_compra "
                "from korva_mat.cotacao_compra where numero_processo = 2)")
                .toDouble();
        EXPECT_NEAR(fornecedor(2)->fieldByName("VALOR_TOTAL")->asFloat(), soma, 1e-6);
        EXPECT_EQ(fornecedor(2)->state(), DataSetState::Edit);
    });
}

INSTANTIATE_TEST_SUITE_P(Imposto, QuoteItemTotals,
                         ::testing::Values(ExemploItem{"%", 29.95}, ExemploItem{"$", 47.20}));

// A price that makes DTI the lowest turns its distance to 0 and puts the others against the new
// minimum at once, before anything is saved; the footer's sum follows.
TEST_F(WorkspaceTest, TypingTheLowestPriceMovesTheIdealValueAtOnce) {
    abre(kProcesso, [&] {
        material(30101); // ROLPAR 11670.75, MECAPAR 10286.325, DTI nothing
        const double totalAntes = campo("TOTAL_MENOR_VALOR")->asFloat();
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), 10286.325, 1e-9);
        digitaItem("VALOR_UNITARIO_3", 250); // 35 x 250, no taxes
        EXPECT_NEAR(campo("VALOR_TOTAL_3")->asFloat(), 8750, 1e-9);
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), 8750, 1e-9);
        EXPECT_NEAR(campo("TOTAL_MENOR_VALOR")->asFloat(), totalAntes - 10286.325 + 8750, 1e-6);
        EXPECT_EQ(campo("PERCENTUAL_MENOR_VALOR_3")->asFloat(), 0);
        EXPECT_NEAR(campo("PERCENTUAL_MENOR_VALOR_2")->asFloat(), (10286.325 - 8750) * 100 / 8750,
                    1e-9);
        EXPECT_NEAR(campo("PERCENTUAL_MENOR_VALOR_1")->asFloat(), (11670.75 - 8750) * 100 / 8750,
                    1e-9);
        EXPECT_EQ(w->DicaCelula(painel(3)->cxGridFor, w->Q_Material->recNo() - 1), QString())
            << "no hint while the focused column is another";
        painel(3)->cxGridFor->setFocusedColumn(painel(3)->coluna("VALOR_UNITARIO"));
        EXPECT_EQ(w->DicaCelula(painel(3)->cxGridFor, w->Q_Material->recNo() - 1), "Valor Ideal");
        // Every total back to 0: the ideal value keeps what it had.
        digitaItem("VALOR_UNITARIO_3", 0);
        digitaItem("QUANTIDADE_COMPRA_1", 0);
        digitaItem("QUANTIDADE_COMPRA_2", 0);
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), 10286.325, 1e-9);
        EXPECT_TRUE(campo("PERCENTUAL_MENOR_VALOR_1")->isNull());
        // Not kept: quantities of 0 would ask for their justifications on closing.
        w->Q_Material->cancel();
    });
}

// A price typed reaches every grid showing the row as one change of it, however many of the row's
// values the step recomputes (its total, the ideal value, every supplier's distance from it): one
// repaint of the row, and the text of the columns that changed, each once - the price and its
// total in its own supplier's grid, nothing in the others'.
TEST_F(WorkspaceTest, APriceTellsEachGridOnce) {
    abre(kProcesso, [&] {
        material(30101); // ROLPAR 11670.75, MECAPAR 10286.325, DTI nothing
        w->Q_Material->edit();
        struct Avisos {
            int pintura = 0;
            QStringList texto;
        };
        std::vector<Avisos> avisos(4);
        QObject ouvinte;
        auto escuta = [&](compras::data::DBGrid* grade, Avisos& a) {
            compras::data::DatasetModel* m = grade->datasetModel();
            QObject::connect(
                m, &QAbstractItemModel::dataChanged, &ouvinte,
                [&a, m](const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis) {
                    if (!papeis.isEmpty() && !papeis.contains(Qt::DisplayRole)) {
                        ++a.pintura;
                        return;
                    }
                    for (int c = de.column(); c <= ate.column(); ++c)
                        if (compras::data::Field* f = m->fieldAt(c))
                            a.texto << f->fieldName().toUpper();
                });
        };
        escuta(w->cxGridDBTableView5, avisos[0]);
        for (int i = 1; i <= 3; ++i)
            escuta(painel(i)->cxGridFor, avisos[size_t(i)]);

        digitaItem("VALOR_UNITARIO_3", 250); // DTI becomes the ideal value
        ASSERT_NEAR(campo("MENOR_VALOR")->asFloat(), 8750, 1e-9);
        for (const Avisos& a : avisos)
            EXPECT_EQ(a.pintura, 1);
        EXPECT_TRUE(avisos[1].texto.isEmpty()) << avisos[1].texto.join(',').toStdString();
        EXPECT_TRUE(avisos[2].texto.isEmpty()) << avisos[2].texto.join(',').toStdString();
        EXPECT_EQ(avisos[3].texto, QStringList({"VALOR_UNITARIO_3", "VALOR_TOTAL_3"}));
        EXPECT_EQ(avisos[0].texto.removeDuplicates(), 0) << avisos[0].texto.join(',').toStdString();
        w->Q_Material->cancel();
    });
}

// The checks of a row before it is saved, each with its message; the row stays in edit and the
// database unchanged.
TEST_F(WorkspaceTest, ItemRowChecksRefuseTheRow) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        const QString antes = linha(kProcesso, 3, kSemPreco, "valor_unitario");
        digitaItem("VALOR_UNITARIO_3", 7);
        digitaItem("TIPO_IMPOSTO_3", "X");
        ui->answer(compras::ui::Ok);
        salva();
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text,
                  "Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !");
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Edit);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario"), antes);

        digitaItem("TIPO_IMPOSTO_3", "%");
        digitaItem("UNIDADE_COMPRA_3", "KG"); // 30102 converts to UN and CX only
        ui->answer(compras::ui::Ok);
        salva();
        EXPECT_EQ(
            ui->lastMessage()->text,
            "A unidade de medida informada não está cadastrada para o material 30102!\n"
            "Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba "
            "Compras , grupo Conversão de Unidades!");
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Edit);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario"), antes);

        digitaItem("UNIDADE_COMPRA_3", "UN"); // a conversion of the material
        salva();
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Browse);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 7);
        EXPECT_EQ(ui->messages.size(), 2u);
    });
}

// ROLPAR's 30101 comes from its contract: the price goes back, the rest of the row is saved.
TEST_F(WorkspaceTest, ContractItemKeepsItsPrice) {
    abre(kProcesso, [&] {
        material(30101);
        digitaItem("VALOR_UNITARIO_1", 100);
        digitaItem("MARCA_1", "GATES");
        ui->answer(compras::ui::Ok);
        salva();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(
            ui->lastMessage()->text,
            "Não é possível alterar o valor do item, pois o mesmo é de origem de um contrato!");
        EXPECT_EQ(campo("VALOR_UNITARIO_1")->asFloat(), 285);
        EXPECT_NEAR(campo("VALOR_TOTAL_1")->asFloat(), 11670.75, 1e-9);
        EXPECT_EQ(linha(kProcesso, 1, 30101, "valor_unitario").toDouble(), 285);
        EXPECT_EQ(linha(kProcesso, 1, 30101, "marca"), "GATES");
        // Another field of the same item is no change of price: no message.
        material(30101);
        digitaItem("MARCA_1", "DAYCO");
        salva();
        EXPECT_EQ(ui->messages.size(), 1u);
    });
}

// Once any item has a winner nothing is saved: information, and the save ends silently.
TEST_F(WorkspaceTest, ItemOfAQuotationWithAWinnerIsNotSaved) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        testing_support::TestDatabase::instance().exec(
            "update korva_mat.cotacao_compra_material m set vencedor = 1 from "
            "korva_mat.cotacao_compra_fornecedor f, korva_mat.cotacao_compra c where "
            "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor and "
            "c.id_cotacao_compra = f.id_cotacao_compra and c.numero_processo = 2 and f.ordem = 2 "
            "and m.codigo_material = 30101");
        digitaItem("VALOR_UNITARIO_3", 9);
        ui->answer(compras::ui::Ok);
        salva();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Information);
        EXPECT_EQ(ui->lastMessage()->text,
                  "Não é possível alterar os dados, a cotação está encerrada!");
        EXPECT_TRUE(erros.textos.isEmpty()) << "the abort is silent";
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 0);
        // Closing then saves nothing and asks nothing more.
        fecha();
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 0);
        EXPECT_EQ(ui->messages.size(), 1u);
    });
}

// A row left in edit is saved when the workspace closes.
TEST_F(WorkspaceTest, ClosingSavesTheRowBeingTyped) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        digitaItem("VALOR_UNITARIO_3", 11);
        fecha();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 11);
        EXPECT_NEAR(linha(kProcesso, 3, kSemPreco, "valor_total").toDouble(), 88, 1e-9);
        // The supplier's total, recomputed from the lines, went in with the supplier's row.
        EXPECT_NEAR(
            colunaFornecedor(kProcesso, 3, "valor_total").toDouble(),
            scalar("select 180 + sum(m.valor_total) from korva_mat.cotacao_compra_material m "
                   "join korva_mat.cotacao_compra_fornecedor f using "
                   "(id_cotacao_compra_fornecedor) where f.codigo_fornecedor = 1020 and "
                   "f.id_cotacao_compra = (select id_cotacao_compra from "
                   "korva_mat.cotacao_compra where numero_processo = 2)")
                .toDouble(),
            1e-6);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

} // namespace

namespace {

// A key in a price re-decides, for the current row, whether the supplier's columns take values:
// not where the supplier has no line for the material, nor where its quotation is closed.
TEST_F(WorkspaceTest, KeyInAPriceDecidesTheRowsEditability) {
    execSql("delete from korva_mat.cotacao_compra_material m using "
            "korva_mat.cotacao_compra_fornecedor f where f.id_cotacao_compra_fornecedor = "
            "m.id_cotacao_compra_fornecedor and f.codigo_fornecedor = 1019 and m.codigo_material "
            "= 30102");
    abre(kProcesso, [&] {
        ASSERT_NE(w->Q_Material->fieldByName("CODIGO_MATERIAL")->asInteger(), kSemPreco);
        EXPECT_FALSE(campo("VALOR_UNITARIO_2")->readOnly());
        auto* grade = painel(2)->cxGridFor;
        grade->setFocusedColumn(painel(2)->coluna("VALOR_UNITARIO"));
        material(kSemPreco);
        w->cxGridForEditKeyPress(grade);
        EXPECT_TRUE(campo("VALOR_UNITARIO_2")->readOnly());
        EXPECT_TRUE(campo("MARCA_2")->readOnly());
        EXPECT_FALSE(campo("VALOR_UNITARIO_3")->readOnly()); // another supplier's columns stay
        material(30106);
        w->cxGridForEditKeyPress(grade);
        EXPECT_FALSE(campo("VALOR_UNITARIO_2")->readOnly());
    });
}

// Leaving a supplier's grid saves the row being typed.
TEST_F(WorkspaceTest, LeavingTheGridSavesTheRow) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        auto* grade = painel(3)->cxGridFor;
        ASSERT_TRUE(focaliza(grade));
        digitaItem("VALOR_UNITARIO_3", 4);
        ASSERT_TRUE(focaliza(w->DBEdit1));
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Browse);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 4);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

} // namespace
