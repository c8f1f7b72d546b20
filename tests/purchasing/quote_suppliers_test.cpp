// A supplier's header in the workspace: its total, freight mode, payment condition, validity on
// closing, currency and delivery place through the search dialog, and the extension of the terms
// of a closed quotation after the orders.

#include "data/dbradiogroup.h"
#include "framework/C_PesquisaGlobal2.h"
#include "workspace_support.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::data::DataSetState;
using compras::framework::F_PesquisaGlobal2;

namespace {

constexpr int kProcesso = 2; // DTI is supplier 3: freight paid by the receiver, 180.00

void respondeOk() {
    compras::ui::Button b = compras::ui::Ok;
    ScriptedUi::current().answer(b);
}

// Chooses in the open search dialog the row whose first column is `codigo`.
void escolhe(int codigo) {
    auto* q = F_PesquisaGlobal2->Query;
    ASSERT_TRUE(q->active());
    ASSERT_TRUE(q->locate(q->field(0)->fieldName(), codigo)) << codigo;
    F_PesquisaGlobal2->B_OK->click();
}

// Items of 1000.00, freight 50.00, discount 10 "%", surcharge 20 "$": 50 + 1000 + 20 − 100; the
// percentage applies to the items only.
TEST_F(WorkspaceTest, SupplierTotalWorkedExample) {
    execSql("update korva_mat.cotacao_compra_material m set valor_total = case m.codigo_material "
            "when 30106 then 1000 else 0 end from korva_mat.cotacao_compra_fornecedor f where "
            "f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor and "
            "f.codigo_fornecedor = 1020");
    abre(kProcesso, [&] {
        Query* f = fornecedor(3);
        f->edit();
        f->fieldByName("VALOR_FRETE")->setAsFloat(50);
        f->fieldByName("DESCONTO")->setAsFloat(10);
        f->fieldByName("DESCRICAO_TIPO_DESCONTO")->setAsString("%");
        f->fieldByName("ACRESCIMO")->setAsFloat(20);
        f->fieldByName("DESCRICAO_TIPO_ACRESCIMO")->setAsString("$");
        w->RecalculaTotalFornecedor(painel(3));
        EXPECT_NEAR(f->fieldByName("VALOR_TOTAL")->asFloat(), 970, 1e-9);
        EXPECT_EQ(painel(3)->txtValorTotal->text(), "970,00");
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(3); });
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(f->state(), DataSetState::Browse);
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "valor_total").toDouble(), 970);
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "tipo_desconto"), "P");
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "tipo_acrescimo"), "V");
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "formato_envio"), "W"); // as it was shown
        EXPECT_EQ(colunaFornecedor(kProcesso, 1, "formato_envio"), "E"); // untouched
    });
}

TEST_F(WorkspaceTest, FreightModeDecidesTheFreightValue) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(3);
        EXPECT_TRUE(p->edtValorFrete->isEnabled());
        EXPECT_FALSE(painel(1)->edtValorFrete->isEnabled()); // "Emitente"
        const double itens = fornecedor(3)->fieldByName("VALOR_TOTAL")->asFloat() - 180;
        p->rdgFretePorConta->button(0)->click(); // "Emitente"
        EXPECT_EQ(fornecedor(3)->state(), DataSetState::Edit);
        EXPECT_EQ(fornecedor(3)->fieldByName("TIPO_FRETE")->asString(), "C");
        EXPECT_EQ(fornecedor(3)->fieldByName("VALOR_FRETE")->asFloat(), 0);
        EXPECT_NEAR(fornecedor(3)->fieldByName("VALOR_TOTAL")->asFloat(), itens, 1e-6);
        EXPECT_FALSE(p->edtValorFrete->isEnabled());
        p->rdgFretePorConta->button(1)->click(); // "Destinatário"
        EXPECT_TRUE(p->edtValorFrete->isEnabled());
        fornecedor(3)->fieldByName("VALOR_FRETE")->setAsFloat(25);
        w->RecalculaTotalFornecedor(p);
        EXPECT_NEAR(fornecedor(3)->fieldByName("VALOR_TOTAL")->asFloat(), itens + 25, 1e-6);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A condition with a discount brings its discount in percent when it is chosen; leaving the list
// again without changing the condition keeps what the buyer typed meanwhile.
TEST_F(WorkspaceTest, PaymentConditionDiscount) {
    execSql("insert into korva_mat.condicao_pagamento_compra values (50, '28 DDL - 3% DESC', 3, "
            "null)");
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(3);
        Query* f = fornecedor(3);
        EXPECT_TRUE(p->Q_PrazoPagamento->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 50));
        EXPECT_FALSE(p->Q_PrazoPagamento->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 11)); // 1007's
        w->cmbPrazoPagamentoEnter(p);
        EXPECT_EQ(w->oldCondicaoPagamento.toInt(), 3);
        f->edit();
        f->fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")->setValue(50);
        w->cmbPrazoPagamentoExit(p);
        EXPECT_EQ(f->fieldByName("DESCONTO")->asFloat(), 3);
        EXPECT_EQ(f->fieldByName("DESCRICAO_TIPO_DESCONTO")->asString(), "%");
        EXPECT_EQ(f->fieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->asString(), "28 DDL - 3% DESC");
        const double itens =
            scalar("select sum(m.valor_total) from korva_mat.cotacao_compra_material "
                   "m join korva_mat.cotacao_compra_fornecedor f using "
                   "(id_cotacao_compra_fornecedor) where f.codigo_fornecedor = 1020 "
                   "and f.id_cotacao_compra = (select id_cotacao_compra from "
                   "korva_mat.cotacao_compra where numero_processo = 2)")
                .toDouble();
        EXPECT_NEAR(f->fieldByName("VALOR_TOTAL")->asFloat(), 180 + itens - itens * 0.03, 1e-6);

        w->cmbPrazoPagamentoEnter(p);
        f->fieldByName("DESCONTO")->setAsFloat(1);
        w->cmbPrazoPagamentoExit(p);
        EXPECT_EQ(f->fieldByName("DESCONTO")->asFloat(), 1);

        // No condition: no description.
        f->fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")->clear();
        w->cmbPrazoPagamentoExit(p);
        EXPECT_TRUE(f->fieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->isNull());

        // Another supplier's condition is refused.
        f->fieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")->setValue(11);
        respondeOk();
        compras::data::guarded([&] { w->cmbPrazoPagamentoExit(p); });
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text, "Prazo Pagamento não localizado para o Fornecedor!");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// The conditions offered in "Prazo Pagamento" come by their days: cash first, a fixed date by its
// days from today, conditions without instalments last.
TEST_F(WorkspaceTest, PaymentConditionsComeInTheOrderOfTheirDays) {
    abre(kProcesso, [&] {
        Query* prazos = painel(3)->Q_PrazoPagamento;
        QStringList ordem;
        for (prazos->first(); !prazos->eof(); prazos->next())
            ordem << prazos->fieldByName("DESCRICAO")->asString();
        ASSERT_GE(ordem.size(), 4);
        EXPECT_EQ(ordem.first(), QString::fromUtf8("À VISTA")) << ordem.join(" | ").toStdString();
        EXPECT_EQ(ordem.last(), "A COMBINAR (SEM PARCELAS)");
        // 50 % in advance and 50 % at 30 days (15 days) before 30 days, which is before the fixed
        // date 40 days ahead.
        EXPECT_LT(ordem.indexOf("50% ANTECIPADO + 50% 30 DIAS"), ordem.indexOf("30 DIAS"));
        EXPECT_LT(ordem.indexOf("30 DIAS"), ordem.indexOf("DATA FIXA"));
    });
}

// Closing a quotation needs a validity still running: the closing flag goes back and nothing is
// saved; with a valid date the closing is saved.
TEST_F(WorkspaceTest, ValidityWhenClosingAQuotation) {
    abre(kProcesso, [&] {
        Query* f = fornecedor(3);
        const QString validade = colunaFornecedor(kProcesso, 3, "data_validade");
        f->edit();
        f->fieldByName("DATA_VALIDADE")->setAsDate(QDate::currentDate().addDays(-1));
        f->fieldByName("ENCERRADA")->setAsInteger(1);
        respondeOk();
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(3); });
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text,
                  "A Data de Validade deve ser maior ou igual a data atual! ");
        EXPECT_EQ(f->state(), DataSetState::Edit);
        EXPECT_EQ(f->fieldByName("ENCERRADA")->asInteger(), 0);
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "encerrada"), "0");
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "data_validade"), validade);

        f->fieldByName("DATA_VALIDADE")->setAsDate(QDate::currentDate());
        f->fieldByName("ENCERRADA")->setAsInteger(1);
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(3); });
        EXPECT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "encerrada"), "1");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A new currency is looked up and described; saving it makes the quotation one of two currencies,
// and the item list compares the totals after conversion by the index at the opening date.
TEST_F(WorkspaceTest, CurrencyFromTheSearchAndTotalsComparedAfterConversion) {
    abre(kProcesso, [&] {
        EXPECT_EQ(w->Q_Material->paramByName("converter").asString(), "N");
        modal.then([](QWidget*) { escolhe(2); });
        w->btnMoedaClick(painel(3));
        EXPECT_TRUE(modal.done());
        Query* f = fornecedor(3);
        EXPECT_EQ(f->fieldByName("CODIGO_MOEDA")->asInteger(), 2);
        EXPECT_EQ(f->fieldByName("DESCRICAO_MOEDA")->asString(), "DOLAR");
        EXPECT_EQ(f->fieldByName("CIFRA_MOEDA")->asString(), "US$");
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(3); });
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "codigo_moeda"), "2");
        EXPECT_EQ(w->Q_Material->paramByName("converter").asString(), "S");
        const double dolar =
            scalar("select korva_fin.valor_indice(2, data_abertura) from korva_mat.processo_compra "
                   "where ano_processo = 2026 and numero_processo = 2")
                .toDouble();
        ASSERT_GT(dolar, 1);
        material(30106); // ROLPAR 53735.76, MECAPAR 2260.74, DTI 2285.34
        EXPECT_NEAR(campo("VALOR_TOTAL_CONVERTIDO_3")->asFloat(),
                    std::round(2285.34 * dolar * 100) / 100, 1e-9);
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), 2260.74, 1e-9);
        // 10 dollars a unit: 20 x 10 x 1.23 = 246 dollars, the ideal value once converted.
        digitaItem("VALOR_UNITARIO_3", 10);
        EXPECT_NEAR(campo("VALOR_TOTAL_3")->asFloat(), 246, 1e-9);
        EXPECT_NEAR(campo("VALOR_TOTAL_CONVERTIDO_3")->asFloat(), 246 * dolar, 1e-9);
        EXPECT_NEAR(campo("MENOR_VALOR")->asFloat(), 246 * dolar, 1e-9);
        EXPECT_EQ(campo("PERCENTUAL_MENOR_VALOR_3")->asFloat(), 0);
    });
}

// The delivery place from the search (F3 presses the search button), described on leaving.
TEST_F(WorkspaceTest, DeliveryPlaceOfASupplierAndOfTheProcess) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(3);
        ASSERT_TRUE(focaliza(p->edtLocalEntrega));
        modal.then([](QWidget*) { escolhe(2); });
        tecla(p->edtLocalEntrega, Qt::Key_F3);
        EXPECT_TRUE(modal.done());
        EXPECT_EQ(fornecedor(3)->fieldByName("SEQUENCIAL_LOCAL_ENTREGA")->asInteger(), 2);
        EXPECT_EQ(fornecedor(3)->fieldByName("DESCRICAO_LOCAL")->asString(),
                  "KORVA ALIMENTOS - DOCA DE MATÉRIAS-PRIMAS");
        // An unknown place is refused, naming the field; its description is cleared.
        fornecedor(3)->fieldByName("SEQUENCIAL_LOCAL_ENTREGA")->setAsInteger(99);
        ui->answer(compras::ui::Ok);
        // As the control's exit event runs it: the refusal ends the event silently.
        compras::data::guarded([&] { w->edtLocalEntregaExit(p); });
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_TRUE(ui->lastMessage()->text.startsWith("O código 99 informado em"))
            << ui->lastMessage()->text.toStdString();
        EXPECT_EQ(fornecedor(3)->fieldByName("DESCRICAO_LOCAL")->asString(), "");
        fornecedor(3)->fieldByName("SEQUENCIAL_LOCAL_ENTREGA")->setAsInteger(2);
        w->edtLocalEntregaExit(p);

        modal.then([](QWidget*) { escolhe(5); });
        w->b_Local->click();
        EXPECT_TRUE(modal.done());
        EXPECT_EQ(Q_Maintable->fieldByName("SEQUENCIAL_LOCAL_ENTREGA")->asInteger(), 5);
        EXPECT_EQ(w->DBText3->text(), "CENTRO DE DISTRIBUIÇÃO CURITIBA");
        // "Destino" shows only with redespatch ticked.
        EXPECT_FALSE(w->lblDestino->isVisible());
        w->DBCkB_Redespacho->click();
        EXPECT_EQ(Q_Maintable->fieldByName("REDESPACHO")->asInteger(), 1);
        EXPECT_TRUE(w->lblDestino->isVisible());
        EXPECT_TRUE(w->lblDestino->text().contains("KORVA ALIMENTOS"))
            << w->lblDestino->text().toStdString();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// With the right to extend, the delivery term of a closed quotation can change after the winners
// and the orders; the orders follow it. Without the right the field is closed.
class ExtensaoTest : public WorkspaceTest {
protected:
    ExtensaoTest() { user = QStringLiteral("comprador"); }
};

TEST_F(ExtensaoTest, TermOfAClosedQuotationReachesTheOrders) {
    // orders sent; both quotations closed
    abre(10, [&] {
        PainelFornecedor* p = painel(1);
        EXPECT_TRUE(p->edtPrazoEntrega->isEnabled());
        EXPECT_TRUE(p->cmbPrazoPagamento->isEnabled());
        EXPECT_FALSE(p->edtMoeda->isEnabled());
        EXPECT_FALSE(p->edtValidade->isEnabled());
        EXPECT_EQ(p->btnEncerrarCotacao->text(), "Desfazer Encerramento Cotação");
        EXPECT_EQ(p->imgFornecedor->toolTip(), "Cotação encerrada");
        Query* f = fornecedor(1);
        const int prazo = int(f->fieldByName("PRAZO_ENTREGA")->asInteger());
        const QString codigo = f->fieldByName("CODIGO_FORNECEDOR")->asString();
        f->edit();
        f->fieldByName("PRAZO_ENTREGA")->setAsInteger(prazo + 3);
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(1); });
        EXPECT_TRUE(ui->messages.empty());
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(colunaFornecedor(10, 1, "prazo_entrega").toInt(), prazo + 3);
        EXPECT_EQ(
            scalar("select prazo_entrega from korva_mat.ordem_compra where ano_processo = 2026 "
                   "and numero_processo = 10 and codigo_fornecedor = " +
                   codigo)
                .toInt(),
            prazo + 3);
        EXPECT_FALSE(db->inTransaction());
        // Anything else of a quotation with winners is still refused.
        f->edit();
        f->fieldByName("OBSERVACAO")->setAsString("OUTRA");
        respondeOk();
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(1); });
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->text,
                  "Não é possível alterar os dados, a cotação está encerrada!");
    });
}

class SemExtensaoTest : public WorkspaceTest {
protected:
    SemExtensaoTest() { user = QStringLiteral("mcosta"); }
};

TEST_F(SemExtensaoTest, ClosedQuotationIsReadOnly) {
    // ROLPAR's quotation is closed, the others open
    abre(3, [&] {
        PainelFornecedor* p = painel(1);
        for (QWidget* c :
             {static_cast<QWidget*>(p->edtPrazoEntrega),
              static_cast<QWidget*>(p->cmbPrazoPagamento), static_cast<QWidget*>(p->edtMoeda),
              static_cast<QWidget*>(p->btnMoeda), static_cast<QWidget*>(p->edtLocalEntrega),
              static_cast<QWidget*>(p->btnAdicDocumento),
              static_cast<QWidget*>(p->rdgFretePorConta)})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(painel(2)->edtPrazoEntrega->isEnabled());
        EXPECT_TRUE(painel(2)->cmbPrazoPagamento->isEnabled());
        // The closed supplier's prices are read-only, the open ones' not.
        EXPECT_TRUE(campo("VALOR_UNITARIO_1")->readOnly());
        EXPECT_FALSE(campo("VALOR_UNITARIO_2")->readOnly());
        EXPECT_FALSE(
            painel(1)->cxGridFor->model()->flags(painel(1)->cxGridFor->model()->index(0, 1)) &
            Qt::ItemIsEditable);
        EXPECT_TRUE(
            painel(2)->cxGridFor->model()->flags(painel(2)->cxGridFor->model()->index(0, 1)) &
            Qt::ItemIsEditable);
    });
}

} // namespace

namespace {

// Leaving a supplier's header panel saves the supplier; a dialog taking the focus is no exit.
TEST_F(WorkspaceTest, LeavingTheHeaderSavesTheSupplier) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(3);
        ASSERT_TRUE(focaliza(p->edtObservacao));
        p->edtObservacao->selectAll();
        digita(p->edtObservacao, "ENTREGA PARCIAL");
        EXPECT_EQ(fornecedor(3)->state(), DataSetState::Edit);
        ASSERT_TRUE(focaliza(p->edtDesconto)); // still inside the panel
        EXPECT_EQ(fornecedor(3)->state(), DataSetState::Edit);
        ASSERT_TRUE(focaliza(w->DBEdit1));
        EXPECT_EQ(fornecedor(3)->state(), DataSetState::Browse);
        EXPECT_EQ(colunaFornecedor(kProcesso, 3, "observacao_fornecedor"), "ENTREGA PARCIAL");
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

} // namespace

namespace {

// The register of payment conditions opens over the workspace; a condition registered there can
// be chosen for the supplier at once.
TEST_F(WorkspaceTest, PaymentConditionRegisterFromTheSupplier) {
    abre(kProcesso, [&] {
        PainelFornecedor* p = painel(3);
        material(30102);
        digitaItem("VALOR_UNITARIO_3", 3);
        modal.then([&](QWidget* janela) {
            EXPECT_EQ(janela->objectName(), "F_CondicaoPagamentoCompra");
            // The typed price was saved before.
            EXPECT_EQ(linha(kProcesso, 3, 30102, "valor_unitario").toDouble(), 3);
            execSql("insert into korva_mat.condicao_pagamento_compra values (51, 'NOVA', 0, null)");
            janela->close();
        });
        p->btnCadastroPrazoPagamento->click();
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(p->Q_PrazoPagamento->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 51));
        EXPECT_GE(p->cmbPrazoPagamento->findText("NOVA"), 0);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

} // namespace
