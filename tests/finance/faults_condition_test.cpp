// Fault suite, payment conditions: a condition saved with its instalments as one piece of work (a
// session ended between two instalments leaves none of it), and a second buyer's change of the
// same condition kept.

#include "data/database.h"
#include "data/datasetmodel.h"
#include "finance/U_CondicaoPagamentoCompra.h"
#include "support/screentest.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace testing_support;
using compras::data::DataSetState;
using compras::finance::TF_CondicaoPagamentoCompra;
using compras::finance::TF_CondicaoPagamentoCompraDetalhe;

namespace {

class FaultCondition : public ScreenTest {
protected:
    void abre() { lista = showForm<TF_CondicaoPagamentoCompra>(); }
    TF_CondicaoPagamentoCompraDetalhe* detalhe() { return lista->F_CondicaoPagamentoCompraDetalhe; }
    compras::data::Query* parcelas() { return detalhe()->Q_Parcelas; }
    void digitaCelula(const char* campo, const QString& texto) {
        compras::data::DatasetModel* m = detalhe()->cxGrid1DBTableView1->datasetModel();
        m->setData(m->index(parcelas()->recNo() - 1, m->columnOfField(campo)), texto, Qt::EditRole);
    }
    void adicionaParcela(const QString& forma, const QString& percentual) {
        detalhe()->B_Adiciona->click();
        digitaCelula("CODIGO_FORMA_PAGAMENTO", forma);
        digitaCelula("PERCENTUAL_PAGAMENTO", percentual);
    }
    QString condicao(const QString& id, const QString& colunas) {
        return scalar("select " + colunas +
                      " from korva_mat.condicao_pagamento_compra where "
                      "id_condicao_pagamento_compra = " +
                      id);
    }
    QString parcelasGravadas(const QString& id) {
        return scalar("select count(*) || ':' || coalesce(sum(percentual_pagamento), 0)::int from "
                      "korva_mat.condicao_pagamento_compra_item where "
                      "id_condicao_pagamento_compra = " +
                      id);
    }

    TF_CondicaoPagamentoCompra* lista = nullptr;
};

// A new condition of two instalments of 50 %, the session killed on the second instalment's
// insert: neither the condition nor its first instalment is stored (before: a condition paying
// 50 %). The form can then be left, its changes given up.
TEST_F(FaultCondition, SessionKilledBetweenTwoInstalmentsStoresNothing) {
    abre();
    QString id;
    modal.then([&](QWidget*) {
        id = detalhe()->DBText1->text();
        digita(detalhe()->DBEdit1, "METADE + METADE");
        adicionaParcela("4", "50");
        adicionaParcela("4", "50");
        auto contagem = std::make_shared<int>(0);
        const int pid = PQbackendPID(conn);
        db->beforeStatement = [=](const QByteArray& sql) {
            if (sql.contains("CONDICAO_PAGAMENTO_COMPRA_ITEM") && sql.startsWith("INSERT") &&
                ++*contagem == 2)
                TestDatabase::instance().exec(
                    QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        };
        detalhe()->B_Grava->click();
        db->beforeStatement = nullptr;
        EXPECT_EQ(*contagem, 2);
        EXPECT_EQ(erros.textos.size(), 1) << erros.textos.join('\n').toStdString();
        EXPECT_TRUE(detalhe()->isVisible());
        ui->answer(compras::ui::Yes); // save the changes? (it fails again: the session is gone)
        ui->answer(compras::ui::Yes); // close and discard what cannot be saved
        detalhe()->B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(modal.done());
    EXPECT_FALSE(detalhe()->isVisible()) << "the form cannot be left";
    PGconn* outra = TestDatabase::instance().connect();
    ASSERT_NE(outra, nullptr);
    PGresult* r = PQexec(outra, ("select (select count(*) from korva_mat.condicao_pagamento_compra "
                                 "where id_condicao_pagamento_compra = " +
                                 id +
                                 ") || ':' || (select count(*) from "
                                 "korva_mat.condicao_pagamento_compra_item where "
                                 "id_condicao_pagamento_compra = " +
                                 id + ")")
                                    .toUtf8()
                                    .constData());
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0:0") << "half of the condition was stored";
    PQclear(r);
    PQfinish(outra);
}

// A second buyer changed the discount of condition 7 while this buyer had it open; this buyer
// changes the description and an instalment's share: the discount stays the other buyer's.
TEST_F(FaultCondition, SavingKeepsAnotherBuyersDiscount) {
    abre();
    ASSERT_TRUE(lista->MainTable->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 7));
    modal.then([&](QWidget*) {
        TestDatabase::instance().exec("update korva_mat.condicao_pagamento_compra set desconto = "
                                      "3.5 where id_condicao_pagamento_compra = 7");
        digita(detalhe()->DBEdit1, " (REVISTA)");
        detalhe()->B_Grava->click();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(condicao("7", "desconto::numeric(5,2) || ' ' || (descricao like '%(REVISTA)')"),
              "3.50 true");
    EXPECT_EQ(parcelasGravadas("7"), "2:100");
}

// Both buyers changed the discount: this buyer's save is refused with what the other changed,
// nothing is written, and this buyer's value stays typed for a second try.
TEST_F(FaultCondition, TheSameDiscountChangedMeanwhileIsNotOverwritten) {
    abre();
    ASSERT_TRUE(lista->MainTable->locate("ID_CONDICAO_PAGAMENTO_COMPRA", 7));
    modal.then([&](QWidget*) {
        TestDatabase::instance().exec("update korva_mat.condicao_pagamento_compra set desconto = "
                                      "3.5 where id_condicao_pagamento_compra = 7");
        focaliza(detalhe()->DBEdit2);
        detalhe()->DBEdit2->selectAll();
        digita(detalhe()->DBEdit2, "1");
        detalhe()->B_Grava->click();
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("alterado ou excluído por outro usuário"))
            << erros.textos[0].toStdString();
        EXPECT_EQ(condicao("7", "desconto::numeric(5,2)::text"), "3.50");
        EXPECT_EQ(lista->MainTable->state(), DataSetState::Edit);
        EXPECT_DOUBLE_EQ(lista->MainTable->fieldByName("DESCONTO")->asFloat(), 1);
        detalhe()->B_Grava->click();
        EXPECT_EQ(erros.textos.size(), 1) << erros.textos.join('\n').toStdString();
        detalhe()->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(condicao("7", "desconto::numeric(5,2)::text"), "1.00");
}

} // namespace
