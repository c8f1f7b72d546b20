// The buyer at the keyboard in the workspace: values the database would refuse are refused where
// they are typed, a save the database refuses leaves the screen showing the truth, Esc in a cell
// only cancels the cell, and Tab and Enter go through every editable control in order.

#include "data/dbcontrols.h"
#include "data/dbradiogroup.h"
#include "finance/U_CondicaoPagamentoCompra.h"
#include "module/catalogoerros.h"
#include "workspace_support.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::DataSetState;

namespace {

// Process 2026/2: ROLPAR (1), MECAPAR (2), DTI (3), all open. Material 30102: only ROLPAR quotes.
constexpr int kProcesso = 2;
constexpr int kSemPreco = 30102;

QString mensagem(std::exception_ptr e) {
    return compras::CatalogoErros::modulo().mensagem(e);
}

// Negative quantities, prices and supplier amounts, refused as typed with a message that names
// the field; the value the field had stays.
TEST_F(WorkspaceTest, NegativeValuesAreRefusedWhereTyped) {
    struct Caso {
        int fornecedor; // 0: the item row
        const char* campo;
    };
    abre(kProcesso, [&] {
        material(kSemPreco);
        for (const Caso& c : {Caso{0, "QUANTIDADE_COMPRA_3"}, Caso{0, "VALOR_UNITARIO_2"},
                              Caso{2, "DESCONTO"}, Caso{1, "VALOR_FRETE"}}) {
            SCOPED_TRACE(c.campo);
            Query* q = c.fornecedor ? fornecedor(c.fornecedor) : w->Q_Material;
            compras::data::Field* f = q->fieldByName(c.campo);
            const QVariant antes = f->value();
            if (q->state() == DataSetState::Browse)
                q->edit();
            std::exception_ptr recusa;
            try {
                f->setAsString("-5");
            } catch (...) {
                recusa = std::current_exception();
            }
            ASSERT_TRUE(recusa) << "-5 was taken";
            const QString texto = mensagem(recusa);
            EXPECT_TRUE(texto.contains(f->displayLabel())) << texto.toStdString();
            EXPECT_TRUE(texto.contains("-5")) << texto.toStdString();
            EXPECT_TRUE(compras::data::variantsEqual(f->value(), antes));
        }
        w->Q_Material->cancel();
    });
}

// A value the database refuses at the save: the message names the column and the supplier, the
// row stays in edit with what was typed (nothing reached the database) and the supplier's grid
// has the focus on the refused cell.
TEST_F(WorkspaceTest, RefusedSaveKeepsTheRowInEditOnTheRefusedField) {
    TestDatabase::instance().exec(
        "ALTER TABLE korva_mat.cotacao_compra_material ADD CONSTRAINT "
        "cotacao_compra_material_marca_check CHECK (marca IS DISTINCT FROM 'RECUSADA')");
    abre(kProcesso, [&] {
        material(kSemPreco);
        auto* grade = painel(3)->cxGridFor;
        ASSERT_TRUE(focaliza(grade));
        grade->setFocusedColumn(painel(3)->coluna("VALOR_UNITARIO"));
        const QString precoAntes = linha(kProcesso, 3, kSemPreco, "valor_unitario");
        digitaItem("VALOR_UNITARIO_3", 7);
        digitaItem("MARCA_3", "RECUSADA");
        salva();
        QApplication::processEvents();
        ASSERT_EQ(erros.excecoes.size(), 1u) << erros.textos.join('\n').toStdString();
        const QString texto = mensagem(erros.excecoes[0]);
        EXPECT_TRUE(texto.contains(campo("MARCA_3")->displayLabel())) << texto.toStdString();
        EXPECT_FALSE(texto.contains("_check")) << texto.toStdString();
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Edit);
        EXPECT_EQ(campo("MARCA_3")->asString(), "RECUSADA");
        EXPECT_EQ(campo("VALOR_UNITARIO_3")->asFloat(), 7);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario"), precoAntes);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "marca"), "");
        EXPECT_EQ(grade->FocusedColumn(), painel(3)->coluna("MARCA"));
        EXPECT_EQ(QApplication::focusWidget(), grade);

        // Corrected, the same row saves.
        digitaItem("MARCA_3", "BOA");
        salva();
        EXPECT_EQ(erros.excecoes.size(), 1u) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Browse);
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "marca"), "BOA");
        EXPECT_EQ(linha(kProcesso, 3, kSemPreco, "valor_unitario").toDouble(), 7);
    });
}

// A currency or delivery place code that does not exist is refused when the field is left, naming
// the field, with the focus back in it.
TEST_F(WorkspaceTest, UnknownCodesAreRefusedWhenTheFieldIsLeft) {
    struct Caso {
        const char* campo;
        compras::data::DBEdit* PainelFornecedor::*editor;
    };
    abre(kProcesso, [&] {
        for (const Caso& c :
             {Caso{"CODIGO_MOEDA", &PainelFornecedor::edtMoeda},
              Caso{"SEQUENCIAL_LOCAL_ENTREGA", &PainelFornecedor::edtLocalEntrega}}) {
            SCOPED_TRACE(c.campo);
            QLineEdit* editor = painel(2)->*c.editor;
            ASSERT_TRUE(focaliza(editor));
            editor->selectAll();
            digita(editor, "9999");
            ui->answer(compras::ui::Ok);
            ASSERT_TRUE(focaliza(painel(2)->edtObservacao));
            QApplication::processEvents();
            ASSERT_NE(ui->lastMessage(), nullptr);
            EXPECT_EQ(ui->lastMessage()->text,
                      QString("O código 9999 informado em %1 não está cadastrado.")
                          .arg(fornecedor(2)->fieldByName(c.campo)->displayLabel()));
            EXPECT_EQ(QApplication::focusWidget(), editor);
            fornecedor(2)->cancel();
            ui->messages.clear();
        }
    });
}

// A payment condition registered from a supplier panel (supplier 2), then chosen there.
class CondicaoDoPainelTest : public WorkspaceTest {
protected:
    // Chooses "NOVA COM DESCONTO" (7,5 %) in the panel's list and leaves it: the discount is
    // the condition's, without a message.
    void escolheNovaCondicao(PainelFornecedor* p) {
        QApplication::processEvents();
        ASSERT_TRUE(focaliza(p->cmbPrazoPagamento));
        const int i = p->cmbPrazoPagamento->findText("NOVA COM DESCONTO");
        ASSERT_GE(i, 0) << "the new condition is offered";
        p->cmbPrazoPagamento->setCurrentIndex(i);
        emit p->cmbPrazoPagamento->activated(i);
        ASSERT_TRUE(focaliza(p->edtObservacao));
        EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(fornecedor(2)->fieldByName("DESCONTO")->asFloat(), 7.5);
        EXPECT_EQ(fornecedor(2)->fieldByName("DESCRICAO_TIPO_DESCONTO")->asString(), "%");
    }
};

// A payment condition registered through the panel's button and then chosen gives its discount,
// as one chosen in a workspace opened after it.
TEST_F(CondicaoDoPainelTest, ConditionRegisteredFromThePanelGivesItsDiscount) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(2);
        ASSERT_TRUE(focaliza(p->cmbPrazoPagamento));
        modal.then([&](QWidget* cadastro) {
            TestDatabase::instance().exec(
                "INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, "
                "descricao, desconto) VALUES (nextval('korva_mat.sq_condicao_pagamento_compra'), "
                "'NOVA COM DESCONTO', 7.5)");
            cadastro->close();
        });
        p->btnCadastroPrazoPagamento->click();
        EXPECT_TRUE(modal.done());
        escolheNovaCondicao(p);
    });
}

// The same with the condition typed in the register window itself, as the buyer does: a new
// global condition with its discount and one instalment, saved, the window closed, then chosen.
TEST_F(CondicaoDoPainelTest, ConditionTypedInTheRegisterWindowGivesItsDiscount) {
    using compras::finance::TF_CondicaoPagamentoCompra;
    using compras::finance::TF_CondicaoPagamentoCompraDetalhe;
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(2);
        ASSERT_TRUE(focaliza(p->cmbPrazoPagamento));
        modal.then([&](QWidget* janela) {
            auto* cadastro = qobject_cast<TF_CondicaoPagamentoCompra*>(janela);
            ASSERT_NE(cadastro, nullptr);
            modal.then([&](QWidget* j) {
                auto* d = qobject_cast<TF_CondicaoPagamentoCompraDetalhe*>(j);
                ASSERT_NE(d, nullptr);
                digita(d->DBEdit1, "NOVA COM DESCONTO");
                focaliza(d->DBEdit2);
                digita(d->DBEdit2, "7,5");
                d->B_Adiciona->click();
                compras::data::DatasetModel* m = d->cxGrid1DBTableView1->datasetModel();
                const int linha = d->Q_Parcelas->recNo() - 1;
                m->setData(m->index(linha, m->columnOfField("CODIGO_FORMA_PAGAMENTO")), "1",
                           Qt::EditRole);
                m->setData(m->index(linha, m->columnOfField("PERCENTUAL_PAGAMENTO")), "100",
                           Qt::EditRole);
                d->B_Grava->click();
            });
            cadastro->B_Novo->click();
            EXPECT_TRUE(modal.done());
            cadastro->close();
        });
        p->btnCadastroPrazoPagamento->click();
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(ui->messages.empty()) << ui->messageTexts().join('\n').toStdString();
        // Stored as a global condition (no supplier) with its discount.
        EXPECT_EQ(scalar("select coalesce(codigo_fornecedor, 0) || ' ' || desconto::numeric(5, 2) "
                         "from korva_mat.condicao_pagamento_compra where descricao = "
                         "'NOVA COM DESCONTO'"),
                  "0 7.50");
        escolheNovaCondicao(p);
    });
}

// Searching again ("Localiza") lays the suppliers out as the opening did: their grids keep their
// height, level with the material list.
TEST_F(WorkspaceTest, SearchingAgainKeepsTheSupplierGridsHeight) {
    abre(kProcesso, [&] {
        QApplication::processEvents();
        std::vector<int> antes;
        for (int n = 1; n <= 3; ++n)
            antes.push_back(painel(n)->cxGridFor->height());
        const int material = w->cxGridDBTableView5->viewport()->height();
        w->B_Localiza->click();
        QApplication::processEvents();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(painel(n)->cxGridFor->height(), antes[size_t(n - 1)]) << n;
        EXPECT_EQ(w->cxGridDBTableView5->viewport()->height(), material);
    });
}

// A number is never cut: a price with many digits widens its column, and the supplier's panel
// grows (the workspace scrolls) instead of squeezing the other columns.
TEST_F(WorkspaceTest, NumbersAreNeverCut) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        digitaItem("QUANTIDADE_COMPRA_3", 35);
        digitaItem("VALOR_UNITARIO_3", 999999999.12345);
        QApplication::processEvents();
        auto* grade = painel(3)->cxGridFor;
        const int margens =
            (grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1) * 2;
        for (const char* nome : {"VALOR_UNITARIO", "VALOR_TOTAL", "QUANTIDADE_COMPRA"}) {
            SCOPED_TRACE(nome);
            const int coluna = painel(3)->coluna(nome)->Index();
            for (int r = 0; r < grade->model()->rowCount(); ++r) {
                const QString texto = grade->model()->index(r, coluna).data().toString();
                EXPECT_LE(grade->fontMetrics().horizontalAdvance(texto) + margens,
                          grade->columnWidth(coluna))
                    << texto.toStdString();
            }
        }
        EXPECT_GT(painel(3)->width(), compras::purchasing::layout::kLarguraPainel);
        // The panels stay side by side.
        EXPECT_EQ(painel(2)->x() + painel(2)->width(), painel(3)->x());
        w->Q_Material->cancel();
    });
}

// Every supplier grid shows all its columns inside its panel, none narrower than its title: the
// last one ("Total", "Marca") is not pushed out by the others.
TEST_F(WorkspaceTest, SupplierColumnsFitTheirPanelWithTheirTitles) {
    abre(kProcesso, [&] {
        QApplication::processEvents();
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            auto* grade = painel(n)->cxGridFor;
            QHeaderView* h = grade->horizontalHeader();
            int soma = 0;
            for (int i = 0; i < h->count(); ++i) {
                if (grade->isColumnHidden(i))
                    continue;
                soma += h->sectionSize(i);
                EXPECT_GE(h->sectionSize(i), h->sectionSizeHint(i))
                    << grade->Columns(i)->Caption().toStdString();
            }
            EXPECT_LE(soma, grade->viewport()->width());
            EXPECT_LE(grade->width(), painel(n)->width());
        }
    });
}

// Esc in a cell's editor cancels the cell's edit only; the window stays open.
TEST_F(WorkspaceTest, EscInACellCancelsOnlyTheCell) {
    abre(kProcesso, [&] {
        material(kSemPreco);
        auto* grade = painel(3)->cxGridFor;
        ASSERT_TRUE(focaliza(grade));
        const QModelIndex celula = grade->model()->index(
            w->Q_Material->recNo() - 1, painel(3)->coluna("VALOR_UNITARIO")->Index());
        grade->setCurrentIndex(celula);
        grade->edit(celula);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(grade->isAncestorOf(editor));
        const double antes = campo("VALOR_UNITARIO_3")->asFloat();
        editor->selectAll();
        digita(editor, "12");
        tecla(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(campo("VALOR_UNITARIO_3")->asFloat(), antes);
        EXPECT_EQ(QApplication::focusWidget(), grade);
    });
}

// Tab from the process's description goes through the header, the material list, then each
// supplier in the order they stand on the screen (its grid's editable cells, then its header) and
// back to the first control; Tab at the last editable cell of a grid's last row leaves the grid.
TEST_F(WorkspaceTest, TabGoesThroughEveryEditableControlInOrder) {
    abre(kProcesso, [&] {
        // MECAPAR moved to the first place: the order follows the screen.
        w->btnVoltaClick(painel(2));
        QList<QWidget*> esperado;
        for (QWidget* c :
             QList<QWidget*>{w->DBEdit1, w->DBEdit3, w->DBCkB_Redespacho, w->cxGridDBTableView5})
            if (c->isEnabled())
                esperado << c;
        for (int n : {2, 1, 3}) {
            PainelFornecedor* p = painel(n);
            for (QWidget* c : QList<QWidget*>{p->cxGridFor, p->edtLocalEntrega, p->edtPrazoEntrega,
                                              p->edtValidade, p->cmbPrazoPagamento, p->edtMoeda,
                                              p->rdgFretePorConta, p->edtValorFrete,
                                              p->edtObservacao, p->edtDesconto, p->edtTipoDesconto,
                                              p->edtAcrescimo, p->edtTipoAcrescimo})
                if (c->isEnabled())
                    esperado << c;
        }
        ui->allowUnscripted(); // the saves on the way may ask for justifications
        ASSERT_TRUE(focaliza(w->DBEdit1));
        QList<QWidget*> visitados{w->DBEdit1};
        int celulas = 0;
        for (int passo = 0; passo < 2000; ++passo) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            tecla(foco, Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* agora = QApplication::focusWidget();
            ASSERT_NE(agora, nullptr);
            QWidget* controle = nullptr;
            for (QWidget* c : esperado)
                if (c == agora || c->isAncestorOf(agora))
                    controle = c;
            ASSERT_NE(controle, nullptr) << agora->objectName().toStdString();
            if (controle == w->DBEdit1)
                break;
            if (controle != visitados.last())
                visitados << controle;
            else
                ++celulas;
        }
        EXPECT_EQ(visitados, esperado);
        EXPECT_GT(celulas, 0) << "Tab went through the grids' cells";
        ui->allowUnscripted(false);
    });
}

} // namespace
