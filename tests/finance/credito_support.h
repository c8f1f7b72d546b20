#pragma once
// The supplier-credit screens on the demo database, as the demo buyer on company 1: the list
// over the last 30 days, the credit form opened from it, and the user's settling of a title.
//
// Demo credits: 1 (supplier 1007, R$ 1.850,00), 2 (1002, R$ 420,00), 3 (1004, R$ 2.300,00,
// identified by a payment of title 5), 4 (1008, US$ 350,00), 5 (1036, company 3, Gs 750.000).
// Open titles: 1 and 2 of 1007 ("45871/1" with 2 % off until two days ahead, "45871/2"), 3 of
// 1002 ("9921", 20 days late with expenses, fine and arrears), 4 of 1004 (due on a Saturday,
// rebate and daily discount), 6 of 1008 in dollars, 8 of 1036 in guaranis; 7 is settled.

#include "data/datasetmodel.h"
#include "finance/U_IdentificacaoCreditoPagar.h"
#include "finance/U_IdentificacaoCreditoPagarDetalhe.h"
#include "finance/U_IdentificacaoCreditoPagarDetalheTitulo.h"
#include "framework/C_PesquisaGlobal2.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace credito_testing {

using compras::finance::TF_IdentificacaoCreditoPagar;
using compras::finance::TF_IdentificacaoCreditoPagarDetalhe;
using compras::finance::TF_IdentificacaoCreditoPagarDetalheTitulo;

class CreditoTest : public testing_support::ScreenTest {
protected:
    CreditoTest() {
        user = QStringLiteral("comprador");
        company = 1;
    }

    // The list over the last `dias` days with both situations ticked.
    void abre(int dias = 30) {
        lista = showForm<TF_IdentificacaoCreditoPagar>();
        lista->AdrockDateTimeEdit1->setDate(lista->AdrockDateTimeEdit2->date().addDays(-dias));
        lista->CheckBox2->setChecked(true);
        lista->b_executaClick();
    }
    TF_IdentificacaoCreditoPagarDetalhe* detalhe() const {
        return lista->F_IdentificacaoCreditoPagarDetalhe;
    }
    TF_IdentificacaoCreditoPagarDetalheTitulo* pagamento() const {
        return detalhe()->F_IdentificacaoCreditoPagarDetalheTitulo;
    }
    compras::data::Query* titulos() const { return detalhe()->Q_Titulo; }

    // The list's keys in order.
    QStringList creditos() const {
        QStringList out;
        compras::data::Query* q = lista->Q_Maintable;
        const int c = q->fieldByName("ID_CREDITO_PAGAR")->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowDisplayText(r, c);
        return out;
    }
    QString campoLista(const char* campo) const {
        return lista->Q_Maintable->fieldByName(campo)->displayText();
    }
    QString campoTitulo(const char* campo) const {
        return titulos()->fieldByName(campo)->displayText();
    }

    // "Detalhes" of a credit; `passos` run while its form is open, which is closed afterwards
    // (the steps must leave it closable).
    void detalhes(int credito, const std::function<void()>& passos) {
        ASSERT_TRUE(lista->Q_Maintable->locate("ID_CREDITO_PAGAR", credito)) << credito;
        modal.then([this, passos](QWidget* w) {
            ASSERT_EQ(w, detalhe());
            passos();
            if (w->isVisible())
                detalhe()->B_Sair->click();
        });
        lista->B_Altera->click();
        EXPECT_TRUE(modal.done());
        EXPECT_FALSE(detalhe()->isVisible());
    }

    // Types the search text under the criterion (0 key, 1 number, 2 bank number).
    void pesquisa(const QString& texto, int criterio = 0) {
        detalhe()->ComboBox1->setCurrentIndex(criterio);
        detalhe()->edPesquisa->setText(texto);
    }
    void baixa(const QString& texto, int criterio = 0) {
        pesquisa(texto, criterio);
        detalhe()->b_baixar->click();
    }
    // Deletes the current payment, answering the question.
    void excluiPagamento() {
        ui->answer(compras::ui::Yes);
        detalhe()->b_exclui->click();
    }

    // A title of company 1 (superuser), without charges unless given.
    static void criaTitulo(int chave, int fornecedor, const QString& numero, const QString& valor,
                           const QString& extra = QString()) {
        testing_support::TestDatabase::instance().exec(
            QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, "
                           "codigo_empresa, codigo_empresa_local, codigo_fornecedor, "
                           "codigo_especie, numero_titulo, codigo_indice, valor, data_emissao, "
                           "data_vencimento, data_vencimento_original) VALUES (%1, 1, 1, %2, "
                           "'DP', '%3', 1, %4, current_date - 10, current_date + 30, "
                           "current_date + 30)")
                .arg(chave)
                .arg(fornecedor)
                .arg(numero, valor));
        if (!extra.isEmpty())
            testing_support::TestDatabase::instance().exec(
                QStringLiteral("UPDATE korva_fin.titulo_pagar SET %1 WHERE "
                               "sequencial_titulo_pagar = %2")
                    .arg(extra)
                    .arg(chave));
    }
    // A payment of the title for the credit, written by the superuser.
    static void criaPagamento(int credito, int titulo, const QString& valor) {
        testing_support::TestDatabase::instance().exec(
            QStringLiteral("INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, "
                           "sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, "
                           "valor_liquido) VALUES (nextval('korva_fin.sq_pagamento_fatura'), %1, "
                           "2, current_date, %2, %2); INSERT INTO "
                           "korva_fin.credito_pagar_identificado VALUES "
                           "(nextval('korva_fin.sq_credito_pagar_identificado'), %3, "
                           "currval('korva_fin.sq_pagamento_fatura'))")
                .arg(titulo)
                .arg(valor)
                .arg(credito));
    }

    QString pagamentosDoCredito(int credito) {
        return scalar(QStringLiteral("SELECT count(*) || ' ' || coalesce(sum(p.valor_liquido), 0) "
                                     "FROM korva_fin.credito_pagar_identificado ci JOIN "
                                     "korva_fin.pagamento_fatura p USING (id_pagamento_fatura) "
                                     "WHERE ci.id_credito_pagar = %1")
                          .arg(credito));
    }
    QString identificacao(int credito) {
        return scalar(QStringLiteral("SELECT coalesce(to_char(data_identificacao, 'DD/MM/YYYY') "
                                     "|| ' - ' || usuario_identificacao, 'pendente') FROM "
                                     "korva_fin.credito_pagar WHERE id_credito_pagar = %1")
                          .arg(credito));
    }
    QString hoje() { return scalar("SELECT to_char(current_date, 'DD/MM/YYYY')"); }

    compras::framework::TF_PesquisaGlobal2*& busca = compras::framework::F_PesquisaGlobal2;
    TF_IdentificacaoCreditoPagar* lista = nullptr;
};

} // namespace credito_testing
