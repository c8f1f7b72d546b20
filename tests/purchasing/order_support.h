#pragma once
// The order window under test, opened as the buyer opens it: the purchase-process list shows the
// process (its company, a period from its opening day, every status), its row becomes current
// and "En&viar O.C." opens the window. The window is modal, so the test's steps run while it is
// open.

#include "lista_support.h"
#include "purchasing/U_CotacaoCompraEnviarOrdemCompra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <functional>

namespace testing_support {

using compras::purchasing::TF_CotacaoCompraEnviarOrdemCompra;

class OrdemFixture : public ListaFixture {
protected:
    // The list showing process 2026/numero as its current row.
    void mostraNaLista(int numero) { testing_support::mostraNaLista(lista, numero); }
    // Opens the order window of process 2026/numero and runs `naJanela` while it is open; the
    // window is closed afterwards unless the steps closed it.
    void abreEnvio(int numero,
                   const std::function<void(TF_CotacaoCompraEnviarOrdemCompra*)>& naJanela) {
        mostraNaLista(numero);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(lista->b_EnviarOrdemCompra->isEnabled());
        bool aberta = false;
        modal.then([&](QWidget* janela) {
            aberta = true;
            auto* w = qobject_cast<TF_CotacaoCompraEnviarOrdemCompra*>(janela);
            ASSERT_NE(w, nullptr);
            naJanela(w);
            if (w->isVisible())
                w->close();
        });
        lista->b_EnviarOrdemCompra->click();
        ASSERT_TRUE(aberta);
    }
    // Sets a row's way of sending and whether it is sent, by supplier.
    static void define(TF_CotacaoCompraEnviarOrdemCompra* w, int fornecedor, const QString& forma,
                       int enviar = 1) {
        ASSERT_TRUE(w->Q_Fornecedor->locate("CODIGO_FORNECEDOR", fornecedor)) << fornecedor;
        w->Q_Fornecedor->edit();
        w->Q_Fornecedor->fieldByName("FORMA_ENVIO")->setAsString(forma);
        w->Q_Fornecedor->fieldByName("ENVIAR_ORDEM")->setAsInteger(enviar);
        w->Q_Fornecedor->post();
    }
    // The orders of a process approved by the approver's stand-in (as the superuser): closing,
    // release and approval of every order.
    void aprovaOrdens(int numero) {
        TestDatabase::instance().exec(
            QStringLiteral("select korva_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, %1); "
                           "select korva_mat.pkg_cotacao_compra__liberar_ordem_compra(2026, %1); "
                           "select korva_mat.aprovar_ordens_processo(2026, %1, 'S')")
                .arg(numero));
    }
    // A value over the orders of process 2026/numero of a supplier.
    QString ordem(int numero, int fornecedor, const QString& coluna) {
        return scalar(QStringLiteral("select %3 from korva_mat.ordem_compra where ano_processo "
                                     "= 2026 and numero_processo = %1 and codigo_fornecedor = %2")
                          .arg(numero)
                          .arg(fornecedor)
                          .arg(coluna));
    }
};

} // namespace testing_support
