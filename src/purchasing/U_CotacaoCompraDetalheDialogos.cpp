// The quotation workspace's side dialogs: the current item's details (last purchases, stock,
// adjusted quantities) behind the item grid's "DETALHES" column, a supplier's observations and
// change history behind its "..." button, and its pending credits behind "Existem Créditos...".

#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraDetalheCredito.h"
#include "U_CotacaoCompraObservacao.h"
#include "U_CotacaoCompraUltimasCompras.h"

#include <QLabel>
#include <QMouseEvent>
#include <memory>

namespace compras::purchasing {

using framework::CriaForm;
using framework::TcxGridColumn;

void TF_CotacaoCompraDetalhe::ligaDialogosLaterais() {
    TcxGridColumn* detalhes =
        cxGridDBTableView5->columnByName(QStringLiteral("cxGridDBTableView5DETALHES"));
    detalhes->OnButtonClick = [this](TcxGridColumn*) { cxGridDBTableView5DETALHESButtonClick(); };
    // The list is read only, so its cells never open the button's editor: a click on the
    // column's cell stands for the button.
    connect(cxGridDBTableView5, &QAbstractItemView::clicked, this,
            data::guard([this, detalhes](const QModelIndex& indice) {
                if (cxGridDBTableView5->Columns(indice.column()) == detalhes)
                    cxGridDBTableView5DETALHESButtonClick();
            }));
}

void TF_CotacaoCompraDetalhe::ligaDialogosLaterais(PainelFornecedor* p) {
    framework::onClick(p->btnObservacao, this, [this, p] { AlterarObservacao(p); });
    gancho(p->lblCreditoFornecedor, QEvent::MouseButtonRelease, [this, p](QEvent* e) {
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            data::guarded([this, p] { VerificarCreditos(p); });
        return false;
    });
}

void TF_CotacaoCompraDetalhe::cxGridDBTableView5DETALHESButtonClick() {
    if (!Q_Material->active() || Q_Material->isEmpty())
        return;
    // What is typed goes in first, so that the details show the lines as they stand.
    if (editando(Q_Material))
        AtualizaDadosMateriais();
    AtualizaDadosFornecedor(0);
    auto campo = [this](const char* nome) {
        return Q_Material->fieldByName(QString::fromLatin1(nome))->value();
    };
    std::unique_ptr<TF_CotacaoCompraUltimasCompras> f(
        CriaForm<TF_CotacaoCompraUltimasCompras>(this));
    f->Abre(campo("CODIGO_MATERIAL"), campo("NOME_MATERIAL").toString(),
            campo("QUANTIDADE_SOLICITACAO"), campo("CODIGO_UNIDADE_MEDIDA").toString(),
            processo(QStringLiteral("ID_COTACAO_COMPRA")));
    f->exec();
}

void TF_CotacaoCompraDetalhe::AlterarObservacao(PainelFornecedor* p) {
    if (editando(Q_Material))
        Q_Material->post();
    if (!F_CotacaoCompraObservacao)
        F_CotacaoCompraObservacao = CriaForm<TF_CotacaoCompraObservacao>(this);
    F_CotacaoCompraObservacao->Abre(p->Q_Fornecedor, p->DS_Fornecedor,
                                    processo(QStringLiteral("PROCESSO_COMPRA")).toString());
}

void TF_CotacaoCompraDetalhe::VerificarCreditos(PainelFornecedor* p) {
    if (editando(Q_Material))
        Q_Material->post();
    std::unique_ptr<TF_CotacaoCompraDetalheCredito> f(
        CriaForm<TF_CotacaoCompraDetalheCredito>(this));
    f->Abre(p->Q_Fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    f->exec();
}

} // namespace compras::purchasing
