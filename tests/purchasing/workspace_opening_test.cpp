// Opening a process: which actions the state of the process allows, the winners' cell styles by
// the company's rule, the hints against the ideal value, keys in the grids, and a user who may
// only view.

#include "workspace_support.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::framework::TcxGridDBTableView;

namespace {

struct Regras {
    int processo;
    const char* estado;
    const char* vencedor; // caption of b_vencedor
    bool vencedorHabilitado;
    const char* fechar; // caption of b_FecharCotacao
    bool fecharHabilitado;
    bool convites;        // "Enviar Convites" and "Incluir Participante"
    bool solicitacoes;    // "Incluir/Excluir Solicitação"
    bool encerrar;        // each supplier's "Encerrar Cotação"
    bool alterarVencedor; // each supplier's winner buttons
    bool ordens;          // " Ordens de Compras " shown, supplier buttons and redespatch closed
};

class OpeningRules : public WorkspaceTest, public ::testing::WithParamInterface<Regras> {};

TEST_P(OpeningRules, ActionsFollowTheStateOfTheProcess) {
    const Regras& r = GetParam();
    abre(r.processo, [&] {
        EXPECT_EQ(w->b_vencedor->text(), QString::fromUtf8(r.vencedor));
        EXPECT_EQ(w->b_vencedor->isEnabled(), r.vencedorHabilitado);
        EXPECT_EQ(w->b_FecharCotacao->text(), QString::fromUtf8(r.fechar));
        EXPECT_EQ(w->b_FecharCotacao->isEnabled(), r.fecharHabilitado);
        EXPECT_EQ(w->b_EnviarConvite->isEnabled(), r.convites);
        EXPECT_EQ(w->btnAdicionaFornecedor->isEnabled(), r.convites);
        EXPECT_EQ(w->b_AdicionaSolicitacao->isEnabled(), r.solicitacoes);
        EXPECT_EQ(w->b_ExcluiSolicitacao->isEnabled(), r.solicitacoes);
        EXPECT_EQ(w->GroupBoxOrdensCompra->isVisible(), r.ordens);
        EXPECT_EQ(w->DBCkB_Redespacho->isEnabled(), !r.ordens);
        if (r.ordens) {
            EXPECT_FALSE(w->DBMemoOrdensCompra->toPlainText().isEmpty());
        }
        for (int n = 1; n <= w->FUltimoIndiceFornecedorCriado; ++n) {
            PainelFornecedor* p = painel(n);
            EXPECT_EQ(p->PanelFornecedorBotoes->isEnabled(), !r.ordens) << n;
            EXPECT_EQ(p->btnEncerrarCotacao->isEnabled(), r.encerrar) << n;
            EXPECT_EQ(p->btnVencedor->isEnabled(), r.alterarVencedor) << n;
            EXPECT_EQ(p->btnAlteraVencedor->isEnabled(), r.alterarVencedor) << n;
        }
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Estados, OpeningRules,
    ::testing::Values(Regras{2, "quoting", "&Obter Vencedor", false, "&Fechar Compra", false, true,
                             true, true, false, false},
                      Regras{4, "every quotation closed", "&Obter Vencedor", true, "&Fechar Compra",
                             false, true, false, true, false, false},
                      Regras{5, "winners", "Limpar Venced&or", true, "&Fechar Compra", true, false,
                             false, false, true, false},
                      Regras{6, "orders", "Limpar Venced&or", false, "&Reabrir Compra", true, false,
                             false, false, false, true}),
    [](const ::testing::TestParamInfo<Regras>& p) {
        return "Processo" + std::to_string(p.param.processo);
    });

// Several winners allowed (company 1): a cell is the winner's when its supplier's line wins;
// otherwise (company 2) when the item's winner is the supplier's position.
TEST_F(WorkspaceTest, WinnerStylesFollowTheCompanyRule) {
    for (int processo : {5, 16}) {
        abre(processo, [&] {
            const bool varios = processo == 5;
            int vencedoras = 0;
            for (int n = 1; n <= (varios ? 2 : 6); ++n) {
                TcxGridDBTableView* v = painel(n)->cxGridFor;
                const bool impar = n % 2 != 0;
                for (int r = 0; r < w->Q_Material->recordCount(); ++r) {
                    const bool vence =
                        varios ? v->rowValue(r, QStringLiteral("VENCEDOR_%1").arg(n)).toInt() == 1
                               : v->rowValue(r, "VENCEDOR").toInt() == n;
                    vencedoras += vence;
                    const auto* esperado = vence ? (impar ? w->AzulVencedor : w->AmareloVencedor)
                                                 : (impar ? w->AzulClaro : w->AmereloClaro);
                    EXPECT_EQ(w->cxGridForStylesGetContentStyle(painel(n), r), esperado)
                        << processo << "/" << n << "/" << r;
                    const auto look = v->cellLook(r, v->Columns(1));
                    EXPECT_EQ(look.font.bold(), vence);
                    if (vence) {
                        EXPECT_EQ(look.textColor, QColor(Qt::blue));
                    }
                }
                EXPECT_EQ(painel(n)->btnAlteraVencedor->isVisibleTo(painel(n)), varios);
            }
            EXPECT_GT(vencedoras, 0) << processo;
            fecha();
        });
    }
    EXPECT_EQ(w->AzulVencedor->Color, QColor(0, 255, 255));
    EXPECT_EQ(w->AmareloVencedor->Color, QColor(255, 255, 128));
    EXPECT_EQ(w->Valor_Ideal->Color, QColor(225, 255, 225));
    EXPECT_TRUE(w->Valor_Ideal->Font.bold());
}

// Each panel keeps the supplier's BRC homologation in force; the tracked items of a company that
// follows the BRC rules show the BRC picture.
TEST_F(WorkspaceTest, BrcHomologationAndTrackedItems) {
    abre(5, [&] {
        EXPECT_EQ(painel(1)->property("Tag").toInt(), 6);
        EXPECT_EQ(painel(2)->property("Tag").toInt(), 7);
        EXPECT_GT(w->FItensRastreados, 0);
        EXPECT_TRUE(w->imgBRCFOOD->isVisible());
        // a supplier's row opened on its own reads its homologation again
        painel(2)->setProperty("Tag", -9);
        painel(2)->Q_Fornecedor->close();
        painel(2)->Q_Fornecedor->open();
        EXPECT_EQ(painel(2)->property("Tag").toInt(), 7);
        fecha();
    });
    // suppliers without homologation, untracked materials
    abre(2, [&] {
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(painel(n)->property("Tag").toInt(), 0) << n;
        EXPECT_EQ(w->FItensRastreados, 0);
        EXPECT_FALSE(w->imgBRCFOOD->isVisible());
        EXPECT_EQ(w->VerificaHologBRCFornecedor(1010), 0); // cancelled
        EXPECT_EQ(w->VerificaHologBRCFornecedor(1002), 2); // the latest is in force
        EXPECT_EQ(w->VerificaHologBRCFornecedor(0), -1);
        // several suppliers in one round trip, each with the answer it has on its own
        auto* db = w->Q_Material->database();
        db->resetCounts();
        EXPECT_EQ(w->VerificaHologBRCFornecedores({1010, 0, 1002, 1002, -1}),
                  (std::vector<int>{0, -1, 2, 2, -1}));
        EXPECT_EQ(db->counts().statements, 3u);
        EXPECT_EQ(db->counts().roundTrips, 1u);
        EXPECT_TRUE(w->VerificaHologBRCFornecedores({}).empty());
    });
}

// A process without items shows no BRC picture, also after one with tracked items.
TEST_F(WorkspaceTest, ProcessWithoutItemsShowsNoBrcPicture) {
    testing_support::TestDatabase::instance().exec(
        "insert into korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, "
        "descricao, situacao, codigo_usuario, codigo_empresa, sequencial_local_entrega, "
        "redespacho) values (2026, 900, current_date, 'SEM ITENS', 'D', 'COMPRADOR', 1, 1, 0)");
    testing_support::TestDatabase::instance().exec(
        "insert into korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, "
        "numero_processo) values (nextval('korva_mat.sq_cotacao_compra'), 2026, 900)");
    abre(5, [&] {
        ASSERT_TRUE(w->imgBRCFOOD->isVisible());
        fecha();
    });
    abre(900, [&] {
        EXPECT_TRUE(w->Q_Material->isEmpty());
        EXPECT_EQ(w->FItensRastreados, -1);
        EXPECT_FALSE(w->imgBRCFOOD->isVisible());
    });
}

// The winner button counts the suppliers of the process shown, not the rows that positions
// beyond them still hold from a process opened before with more suppliers.
TEST_F(WorkspaceTest, WinnerButtonCountsOnlyTheSuppliersOfTheProcess) {
    // three quotations, none closed
    abre(2, [&] { fecha(); });
    // two quotations, both closed
    abre(4, [&] {
        ASSERT_EQ(w->FUltimoIndiceFornecedorCriado, 3);
        EXPECT_TRUE(w->b_vencedor->isEnabled());
        EXPECT_FALSE(w->b_AdicionaSolicitacao->isEnabled());
        EXPECT_FALSE(w->b_ExcluiSolicitacao->isEnabled());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Totals 100, 0 and 120 for a material: supplier 1 is the ideal, 2 has nothing to say, 3 is 20 %
// above it; two equal lowest totals are both the ideal.
TEST_F(WorkspaceTest, HintsAgainstTheIdealValue) {
    auto totais = [&](int t1, int t2, int t3) {
        execSql(QStringLiteral(
                    "update korva_mat.cotacao_compra_material m set valor_total = case f.ordem "
                    "when 1 then %1 when 2 then %2 else %3 end from "
                    "korva_mat.cotacao_compra_fornecedor f, korva_mat.cotacao_compra c where "
                    "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor and "
                    "c.id_cotacao_compra = f.id_cotacao_compra and c.numero_processo = 2 and "
                    "m.codigo_material = 30101")
                    .arg(t1)
                    .arg(t2)
                    .arg(t3));
    };
    auto dica = [&](int n) {
        TcxGridDBTableView* v = painel(n)->cxGridFor;
        v->setFocusedColumn(painel(n)->coluna("VALOR_TOTAL"));
        return w->DicaCelula(v, w->Q_Material->recNo() - 1);
    };
    totais(100, 0, 120);
    abre(2, [&] {
        material(30101);
        EXPECT_EQ(campo("MENOR_VALOR")->asFloat(), 100);
        EXPECT_EQ(dica(1), "Valor Ideal");
        EXPECT_EQ(dica(2), "");
        EXPECT_EQ(dica(3), "20,00% maior que o ideal");
        // Shown on releasing the button over the cell, hidden by the timer after 5 seconds.
        TcxGridDBTableView* v = painel(3)->cxGridFor;
        const QRect celula = v->visualRect(v->model()->index(
            w->Q_Material->recNo() - 1, painel(3)->coluna("VALOR_TOTAL")->Index()));
        QMouseEvent solta(QEvent::MouseButtonRelease, celula.center(),
                          v->viewport()->mapToGlobal(celula.center()), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &solta);
        EXPECT_TRUE(w->FHintDisplayed);
        EXPECT_TRUE(w->TimerHint->isActive());
        EXPECT_EQ(w->TimerHint->interval(), 5000);
        w->TimerHintTimer();
        EXPECT_FALSE(w->FHintDisplayed);
        EXPECT_FALSE(w->TimerHint->isActive());
        fecha();
    });

    totais(100, 100, 120);
    abre(2, [&] {
        material(30101);
        EXPECT_EQ(dica(1), "Valor Ideal");
        EXPECT_EQ(dica(2), "Valor Ideal");
        // Over the material list: code, name, requester and requested brand.
        w->cxGridDBTableView5->setFocusedColumn(w->cxGridDBTableView5->Columns(0));
        const QString texto = w->DicaCelula(w->cxGridDBTableView5, w->Q_Material->recNo() - 1);
        EXPECT_TRUE(texto.startsWith("Código: 30101\nDescrição: ")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("\n\nSolicitante: ")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("\nMarca Solicitada: ")) << texto.toStdString();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// Enter in a price leaves the cell for the next one, with the value in.
TEST_F(WorkspaceTest, EnterInAPriceGoesToTheNextCell) {
    abre(2, [&] {
        material(30102);
        TcxGridDBTableView* v = painel(3)->cxGridFor;
        const QModelIndex preco = v->model()->index(w->Q_Material->recNo() - 1,
                                                    painel(3)->coluna("VALOR_UNITARIO")->Index());
        ASSERT_TRUE(focaliza(v));
        v->setCurrentIndex(preco);
        v->edit(preco);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, v);
        ASSERT_TRUE(v->isAncestorOf(editor));
        digita(editor, "12,5");
        tecla(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(campo("VALOR_UNITARIO_3")->asFloat(), 12.5);
        EXPECT_NEAR(campo("VALOR_TOTAL_3")->asFloat(), 100, 1e-9); // 8 x 12.5
        EXPECT_EQ(v->currentIndex().column(), preco.column() + 1);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A user without the update right views the process: nothing can be typed or saved.
class SoConsultaTest : public WorkspaceTest {
protected:
    SoConsultaTest() { user = QStringLiteral("jsouza"); }
};

TEST_F(SoConsultaTest, ViewOnlyUserTypesNothing) {
    abre(2, [&] {
        EXPECT_TRUE(w->Q_Material->readOnly());
        EXPECT_FALSE(painel(1)->PanelFornecedorCotacao->isEnabled());
        EXPECT_FALSE(
            painel(1)->cxGridFor->model()->flags(painel(1)->cxGridFor->model()->index(0, 1)) &
            Qt::ItemIsEditable);
        EXPECT_FALSE(w->B_Grava->isEnabled());
        w->B_Sair->click();
    });
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
}

} // namespace
