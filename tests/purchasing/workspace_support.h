#pragma once
// The quotation workspace under test: a process list row built as the purchase-process list
// builds it (every column of the process plus the list's own, cached updates writing the process
// back), the workspace opened on it as the list opens it, and the dialogs scripted.

#include "data/datasource.h"
#include "data/query.h"
#include "data/updatesql.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/framework_support.h"
#include "purchasing/PainelFornecedor.h"
#include "purchasing/U_CotacaoCompraDetalhe.h"

#include <QApplication>
#include <QScrollArea>
#include <memory>

namespace testing_support {

using compras::data::Query;
using compras::purchasing::PainelFornecedor;
using compras::purchasing::TF_CotacaoCompraDetalhe;

class WorkspaceTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ui = &ScriptedUi::install();
        using namespace compras::framework;
        if (!F_PesquisaGlobal2)
            F_PesquisaGlobal2 = CriaForm<TF_PesquisaGlobal2>();
        montaLista();
        w.reset(CriaForm<TF_CotacaoCompraDetalhe>());
        w->resize(1280, 900);
    }
    void TearDown() override {
        if (w && w->isVisible()) {
            ui->allowUnscripted();
            w->close();
        }
        w.reset();
        lista.reset();
        DbTest::TearDown();
    }

    // The row of the process list for process 2026/numero.
    void montaLista() {
        lista = std::make_unique<QObject>();
        Q_Maintable = new Query(lista.get(), QStringLiteral("Q_Maintable"));
        Q_Maintable->setSql(
            {"SELECT P.*, P.ANO_PROCESSO || '-' || P.NUMERO_PROCESSO DOCUMENTO,",
             "       P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO PROCESSO_COMPRA,",
             "       TO_CHAR(P.DATA_ABERTURA, 'MM') MES_ABERTURA, TO_CHAR(P.DATA_ABERTURA, 'YYYY') "
             "ANO_ABERTURA,",
             "       C.ID_COTACAO_COMPRA, L.DESCRICAO_LOCAL, P.CODIGO_USUARIO NOME_USUARIO,",
             "       SUBSTR(KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_ORDEM_COMPRA(P.ANO_PROCESSO, "
             "P.NUMERO_PROCESSO), 1, 100) ORDEM_COMPRA,",
             "       1 CODIGO_SITUACAO_COMPRA, 'Pendente' SITUACAO_COMPRA, 0 EXISTE_HISTORICO,",
             "       0 QTDE_ENCERRADA, 0 QTDE_TOTAL, '0/0' QTDE_GRID, 'vermelho' "
             "SITUACAO_COR_GRID,",
             "       0 TEM_CONTRATO, 0 QTDE_ITENS_COTACAO, 0 CONTRATO, 0 APROVAR_OC_ALCADA,",
             "       KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_PENDENCIAS_OC(P.ANO_PROCESSO, "
             "P.NUMERO_PROCESSO) ORDEM_COMPRA_DESCRICAO,",
             "       REPLACE(KORVA_MAT.PKG_COTACAO_COMPRA__CONCATENA_PENDENCIAS_OC(P.ANO_PROCESSO, "
             "P.NUMERO_PROCESSO), '; ', CHR(13)) ORDEM_COMPRA_ENTER",
             "  FROM KORVA_MAT.PROCESSO_COMPRA P",
             "  JOIN KORVA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = P.ANO_PROCESSO AND "
             "C.NUMERO_PROCESSO = P.NUMERO_PROCESSO",
             "  LEFT JOIN KORVA_MAT.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = "
             "P.SEQUENCIAL_LOCAL_ENTREGA",
             " WHERE P.ANO_PROCESSO = 2026 AND P.NUMERO_PROCESSO = :numero"});
        Q_Maintable->setCachedUpdates(true);
        Upd_Maintable = new compras::data::UpdateSql(lista.get(), QStringLiteral("Upd_Maintable"));
        Upd_Maintable->modifySql = {
            "UPDATE KORVA_MAT.PROCESSO_COMPRA SET DESCRICAO = :DESCRICAO, SEQUENCIAL_LOCAL_ENTREGA "
            "= :SEQUENCIAL_LOCAL_ENTREGA, POS_FOR1 = :POS_FOR1, POS_FOR2 = :POS_FOR2, POS_FOR3 = "
            ":POS_FOR3, POS_FOR4 = :POS_FOR4, POS_FOR5 = :POS_FOR5, REDESPACHO = :REDESPACHO",
            " WHERE ANO_PROCESSO = :OLD_ANO_PROCESSO AND NUMERO_PROCESSO = :OLD_NUMERO_PROCESSO"};
        Q_Maintable->setUpdateObject(Upd_Maintable);
    }

    // Opens process 2026/numero in the workspace as the list's "Altera" does, without the modal
    // loop (the test drives the window itself).
    void abre(int numero) {
        Q_Maintable->close();
        Q_Maintable->paramByName("numero").setAsInteger(numero);
        Q_Maintable->open();
        ASSERT_EQ(Q_Maintable->recordCount(), 1) << "process " << numero;
        w->DS_Maintable->setDataSet(Q_Maintable);
        w->MainTable = Q_Maintable;
        Q_Maintable->edit();
        w->show();
        QApplication::processEvents();
        ASSERT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    }
    // Closes the workspace as the user does (the close handler saves what is pending).
    void fecha() {
        w->close();
        QApplication::processEvents();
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

    ScriptedUi* ui = nullptr;
    ErrosRecebidos erros;
    std::unique_ptr<QObject> lista;
    Query* Q_Maintable = nullptr;
    compras::data::UpdateSql* Upd_Maintable = nullptr;
    std::unique_ptr<TF_CotacaoCompraDetalhe> w;
    ModalSteps modal;
};

} // namespace testing_support
