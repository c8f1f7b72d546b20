// The workspace's layout: one panel per supplier position built once and reused, parity colours,
// the item list with one column block per supplier, rows kept level, panel moves.

#include "support/screenshot.h"
#include "workspace_support.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::framework::TcxGridDBTableView;

namespace {

QColor fundo(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

TEST_F(WorkspaceTest, ThreeSuppliersSideBySideInParityColours) {
    abre(2, [&] {
        screenshot(w, "workspace_3_suppliers");
        ASSERT_EQ(w->FUltimoIndiceFornecedorCriado, 3);
        const QColor azul(215, 255, 255), amarelo(255, 255, 206);
        for (int n = 1; n <= 3; ++n) {
            PainelFornecedor* p = painel(n);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->isVisible()) << n;
            // Side by side, each at least 380 wide (wider when its numbers need it).
            EXPECT_EQ(p->x(), n == 1 ? 0 : painel(n - 1)->x() + painel(n - 1)->width()) << n;
            EXPECT_GE(p->width(), 380);
            EXPECT_EQ(fundo(p), n % 2 ? azul : amarelo) << n;
            EXPECT_EQ(fundo(p->PanelFornecedor), n % 2 ? QColor(0, 255, 255) : QColor(255, 255, 0));
            EXPECT_EQ(p->cxGridFor->ContentStyle, n % 2 ? w->AzulClaro : w->AmereloClaro);
            // Every object of the set is named after its template and found again by that name.
            for (const char* nome : {"Q_Fornecedor", "Upd_Fornecedor", "DS_Fornecedor",
                                     "Q_PrazoPagamento", "pnlFornecedor", "cxGridFor", "edtMoeda",
                                     "btnEncerrarCotacao", "ComboProposta", "txtAnexo"}) {
                const QString completo = QStringLiteral("%1_%2").arg(nome).arg(n);
                QObject* o = w->BuscaComponenteFornecedor(completo);
                ASSERT_NE(o, nullptr) << completo.toStdString();
                EXPECT_EQ(w->painelDe(o), p);
            }
            EXPECT_FALSE(p->txtRazaoFornecedor->text().isEmpty());
            EXPECT_EQ(p->cxGridFor->Columns(1)->FieldName(),
                      QStringLiteral("VALOR_UNITARIO_%1").arg(n));
        }
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Q_Fornecedor_12"), "_12");
        EXPECT_EQ(TF_CotacaoCompraDetalhe::SufixoNomeComponente("Painel"), "Painel");
        EXPECT_EQ(w->Q_Material->recordCount(), 4);
        EXPECT_NE(w->Q_Material->findField("VALOR_TOTAL_CONVERTIDO_3"), nullptr);
        EXPECT_EQ(w->Q_Material->findField("VALOR_TOTAL_4"), nullptr);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A blank trade name or seller of the supplier's register counts as none.
TEST_F(WorkspaceTest, BlankTradeNameAndSellerOfASupplier) {
    execSql("update korva_mat.fornecedor set nome_fantasia = ' ', nome_vendedor = '', "
            "fone = '(11) 5555-0101' where codigo_fornecedor = 1014");
    abre(2, [&] {
        EXPECT_EQ(painel(1)->txtRazaoFornecedor->text(),
                  scalar("select razao_social from korva_mat.fornecedor where codigo_fornecedor = "
                         "1014"));
        EXPECT_EQ(painel(1)->txtVendedorFornecedor->text(), "(11) 5555-0101");
    });
}

TEST_F(WorkspaceTest, WithoutSuppliersOnlyTheMaterialsWithIdealValueZero) {
    abre(1, [&] {
        EXPECT_EQ(w->FUltimoIndiceFornecedorCriado, 0);
        ASSERT_GT(w->Q_Material->recordCount(), 0);
        for (int r = 0; r < w->Q_Material->recordCount(); ++r)
            EXPECT_EQ(w->cxGridTotal->rowValue(r, "MENOR_VALOR").toDouble(), 0);
        EXPECT_EQ(w->cxGridTotal->FooterSummaryText(w->cxGridTotal->Columns(0)), "0,00");
        EXPECT_FALSE(w->b_vencedor->isEnabled());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Six suppliers build six panels; a process with three reuses the first three and hides the
// others; a supplier removed leaves the last position's panel built and hidden.
TEST_F(WorkspaceTest, PanelsAreBuiltOncePerPositionAndReused) {
    std::vector<PainelFornecedor*> antes;
    abre(16, [&] {
        ASSERT_EQ(w->FUltimoIndiceFornecedorCriado, 6);
        for (int n = 1; n <= 6; ++n)
            antes.push_back(painel(n));
        fecha();
    });
    abre(2, [&] {
        EXPECT_EQ(w->FUltimoIndiceFornecedorCriado, 6);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(painel(n), antes[size_t(n - 1)]) << n;
            EXPECT_EQ(painel(n)->isVisible(), n <= 3) << n;
        }
        EXPECT_EQ(painel(2)->txtRazaoFornecedor->text(), "MECAPAR");
        // Supplier 2 leaves the process; the positions close up.
        execSql(
            "delete from korva_mat.cotacao_compra_fornecedor where codigo_fornecedor = 1019 and "
            "id_cotacao_compra = (select id_cotacao_compra from korva_mat.cotacao_compra where "
            "ano_processo = 2026 and numero_processo = 2)");
        execSql(
            "select korva_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(id_cotacao_compra) "
            "from korva_mat.cotacao_compra where ano_processo = 2026 and numero_processo = 2");
        const QString terceiro = painel(3)->txtRazaoFornecedor->text();
        w->B_LocalizaClick();
        EXPECT_EQ(painel(2)->txtRazaoFornecedor->text(), terceiro);
        EXPECT_TRUE(painel(1)->isVisible());
        EXPECT_TRUE(painel(2)->isVisible());
        EXPECT_FALSE(painel(3)->isVisible());
        EXPECT_EQ(w->BuscaComponenteFornecedor("pnlFornecedor_3"), antes[2]);
        EXPECT_EQ(w->Q_Material->findField("VALOR_TOTAL_3"), nullptr);
        EXPECT_EQ(painel(2)->x(), painel(1)->x() + painel(1)->width());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

TEST_F(WorkspaceTest, PanelMovesAndTheEndOfTheSuppliers) {
    abre(16, [&] {
        // Panels grow to fit their columns, so they sit side by side at their own widths.
        painel(1)->btnAvanca->click();
        EXPECT_EQ(painel(1)->x(), painel(2)->width());
        EXPECT_EQ(painel(2)->x(), 0);
        EXPECT_EQ(w->Painel, painel(1));
        painel(1)->btnVolta->click();
        EXPECT_EQ(painel(1)->x(), 0);
        EXPECT_EQ(painel(2)->x(), painel(1)->width());
        painel(1)->btnVolta->click(); // already the first
        EXPECT_EQ(painel(1)->x(), 0);
        w->SpeedButton2->click();
        EXPECT_GT(w->ScrollBox1->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(w->ScrollBox1->horizontalScrollBar()->value(),
                  w->ScrollBox1->horizontalScrollBar()->maximum());
        w->SpeedButton3->click();
        EXPECT_EQ(w->ScrollBox1->horizontalScrollBar()->value(), 0);
        // The order on screen is not kept: reopening lays the panels out by position.
        painel(3)->btnVolta->click();
        w->B_LocalizaClick();
        EXPECT_EQ(painel(1)->x(), 0);
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(painel(n)->x(), painel(n - 1)->x() + painel(n - 1)->width()) << n;
    });
}

// The rows of the material list, the ideal values and every supplier grid stay level, also when
// the suppliers' horizontal scroll bar takes room and when one of them scrolls.
TEST_F(WorkspaceTest, RowsStayLevelAcrossTheColumns) {
    abre(16, [&] {
        // Room for a few rows only, and a scroll bar under the suppliers.
        w->setWindowState(Qt::WindowNoState);
        w->resize(900, 540);
        QApplication::processEvents();
        ASSERT_TRUE(w->ScrollBox1->horizontalScrollBar()->isVisible());
        auto topo = [](TcxGridDBTableView* v, int linha) {
            return v->viewport()
                ->mapToGlobal(v->visualRect(v->model()->index(linha, 0)).topLeft())
                .y();
        };
        auto base = [](TcxGridDBTableView* v) {
            return v->mapToGlobal(QPoint(0, v->height())).y();
        };
        QList<TcxGridDBTableView*> grades{w->cxGridDBTableView5, w->cxGridTotal};
        for (int n = 1; n <= 6; ++n)
            grades << painel(n)->cxGridFor;
        const int linhas = w->Q_Material->recordCount();
        ASSERT_GT(linhas, 3);
        for (TcxGridDBTableView* v : grades) {
            EXPECT_EQ(topo(v, 0), topo(w->cxGridDBTableView5, 0)) << v->objectName().toStdString();
            EXPECT_EQ(topo(v, 2), topo(w->cxGridDBTableView5, 2)) << v->objectName().toStdString();
            EXPECT_EQ(base(v), base(w->cxGridDBTableView5)) << v->objectName().toStdString();
        }
        QScrollBar* barra = w->cxGridDBTableView5->verticalScrollBar();
        ASSERT_GT(barra->maximum(), 0);
        barra->setValue(barra->maximum());
        for (TcxGridDBTableView* v : grades)
            EXPECT_EQ(topo(v, linhas - 1), topo(w->cxGridDBTableView5, linhas - 1))
                << v->objectName().toStdString();
        painel(4)->cxGridFor->verticalScrollBar()->setValue(0);
        EXPECT_EQ(barra->value(), 0);
    });
}

} // namespace
