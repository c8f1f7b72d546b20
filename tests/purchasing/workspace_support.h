#pragma once
// The quotation workspace under test, opened as the buyer opens it: the purchase-process list
// shows the process, its row becomes current and "Altera" opens the list's own workspace on it.
// The workspace is modal, so the test's steps run while it is open.

#include "data/query.h"
#include "lista_support.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompra.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <functional>

namespace testing_support {

using compras::data::Query;
using compras::purchasing::PainelFornecedor;
using compras::purchasing::TF_CotacaoCompraDetalhe;

class WorkspaceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        lista = showForm<compras::purchasing::TF_CotacaoCompra>();
        Q_Maintable = lista->Q_Maintable;
        w = lista->F_CotacaoCompraDetalhe;
        w->resize(1280, 900);
    }

    // Opens process 2026/numero from the list and runs `naJanela` while the workspace is open.
    // Unless `naJanela` closed it, the workspace is closed afterwards, its questions let through.
    // After a fatal failure nothing opens any more: the test has ended.
    void abre(int numero, const std::function<void()>& naJanela) {
        if (HasFatalFailure())
            return;
        mostraNaLista(numero);
        if (HasFatalFailure())
            return;
        bool aberta = false;
        modal.then([&](QWidget* janela) {
            aberta = true;
            ASSERT_EQ(janela, w);
            ASSERT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
            naJanela();
            if (w->isVisible() && !HasFatalFailure())
                fechaAoFim();
        });
        lista->B_Altera->click();
        ASSERT_TRUE(aberta) << "process " << numero << " did not open";
    }
    // Closes the workspace as the user does (the close handler saves what is pending).
    void fecha() {
        w->close();
        QApplication::processEvents();
    }

    // Runs a statement in a session of another buyer (MCOSTA), committed at once: the changes
    // the guards against another user must notice.
    void outroUsuario(const QString& sql) {
        PGconn* c = TestDatabase::instance().connect("mcosta");
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const auto st = PQresultStatus(r);
        EXPECT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
    }

    PainelFornecedor* painel(int n) { return w->painelFornecedor(n); }
    Query* fornecedor(int n) { return painel(n)->Q_Fornecedor; }
    compras::data::Field* campo(const QString& nome) { return w->Q_Material->fieldByName(nome); }
    // Goes to the item list's row of a material.
    void material(int codigo) {
        ASSERT_TRUE(w->Q_Material->locate("CODIGO_MATERIAL", codigo)) << codigo;
    }
    // Sets a value of the current item row as the grid does (edit, then the field).
    void digitaItem(const QString& nome, const QVariant& valor) {
        if (w->Q_Material->state() == compras::data::DataSetState::Browse)
            w->Q_Material->edit();
        campo(nome)->setValue(valor);
    }
    // Saves the item row being typed as the workspace's handlers do (a refusal ends there).
    void salva() {
        compras::data::guarded([&] { w->AtualizaDadosMateriais(); });
    }
    // A quotation line of the database: supplier position, material, column.
    QString linha(int numero, int ordem, int codigoMaterial, const QString& coluna) {
        return scalar(
            QStringLiteral("select m.%4 from korva_mat.cotacao_compra_material m join "
                           "korva_mat.cotacao_compra_fornecedor f using "
                           "(id_cotacao_compra_fornecedor) join korva_mat.cotacao_compra c "
                           "using (id_cotacao_compra) where c.ano_processo = 2026 and "
                           "c.numero_processo = %1 and f.ordem = %2 and m.codigo_material = %3")
                .arg(numero)
                .arg(ordem)
                .arg(codigoMaterial)
                .arg(coluna));
    }
    QString colunaFornecedor(int numero, int ordem, const QString& coluna) {
        return scalar(
            QStringLiteral("select %3 from korva_mat.cotacao_compra_fornecedor f join "
                           "korva_mat.cotacao_compra c using (id_cotacao_compra) where "
                           "c.ano_processo = 2026 and c.numero_processo = %1 and f.ordem = %2")
                .arg(numero)
                .arg(ordem)
                .arg(coluna));
    }

    compras::purchasing::TF_CotacaoCompra* lista = nullptr;
    // The list's process rows; the current one is the workspace's process.
    Query* Q_Maintable = nullptr;
    TF_CotacaoCompraDetalhe* w = nullptr;

    // The list showing process 2026/numero as its current row.
    void mostraNaLista(int numero) { testing_support::mostraNaLista(lista, numero); }

private:
    // What the end of a test did before the workspace was modal: a close that lets its questions
    // through; a close refused by the window ends the modal run anyway.
    void fechaAoFim() {
        ui->allowUnscripted();
        w->close();
        ui->allowUnscripted(false);
        if (w->isVisible())
            w->QDialog::done(QDialog::Rejected);
    }
};

} // namespace testing_support
