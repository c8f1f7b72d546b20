/*
 * Shows the supplier lines of one material of a quotation and lets the buyer mark winners among
 * them. Abre binds the two keys and reopens Q_Vencedores, whose rows reach the grid through
 * DS_Vencedores. A change of VENCEDOR posts its row at once, and the grid's colour hook reads that
 * value back. B_OKClick posts an edit still open and closes with mrOk, leaving the caller to read
 * the rows.
 */
#include "U_CotacaoCompraDetalheVencedoresDialogo.h"

#include "data/field.h"

#include <QColor>
#include <QVBoxLayout>

namespace compras::purchasing {

TF_CotacaoCompraDetalheVencedores::TF_CotacaoCompraDetalheVencedores(QWidget* parent)
    : TFilter(parent, QStringLiteral("F_CotacaoCompraDetalheVencedores")) {
    Q_Vencedores = new data::Query(this, QStringLiteral("Q_Vencedores"));
    // The trade name is shown when it has text; one that is null or only blanks becomes null
    // through NULLIF and falls back to the legal name. Lines with a quantity of zero or null are
    // left out.
    Q_Vencedores->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CCF.ID_COTACAO_COMPRA_FORNECEDOR, "
                       "CCF.CODIGO_FORNECEDOR, CCF.ORDEM,"),
        QStringLiteral("       COALESCE(NULLIF(TRIM(F.NOME_FANTASIA), ''), F.RAZAO_SOCIAL) "
                       "FORNECEDOR,"),
        QStringLiteral("       CCM.QUANTIDADE, CCM.VENCEDOR, CCM.CODIGO_UNIDADE_MEDIDA, "
                       "CCM.CODIGO_MATERIAL"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("    ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCM.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                       "CCF.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("   AND CCM.CODIGO_MATERIAL = :codigo_material"),
        QStringLiteral("   AND CCM.QUANTIDADE > 0"),
        QStringLiteral(" ORDER BY CCF.ORDEM"),
    });
    // Kept in the rows until the caller stores them (no update object).
    Q_Vencedores->setCachedUpdates(true);
    DS_Vencedores = new data::DataSource(this, QStringLiteral("DS_Vencedores"));
    DS_Vencedores->setDataSet(Q_Vencedores);
    cxGridVencedores = new data::DBGrid(this);
    cxGridVencedores->setObjectName(QStringLiteral("cxGridVencedores"));
    cxGridVencedores->setDataSource(DS_Vencedores);
    data::GridColumn marca{QStringLiteral("VENCEDOR"), QString(), 70};
    marca.checkBox = true;
    cxGridVencedores->setColumns({{QStringLiteral("CODIGO_FORNECEDOR"), QString(), 70, true},
                                  {QStringLiteral("FORNECEDOR"), QString(), 240, true},
                                  {QStringLiteral("QUANTIDADE"), QString(), 90},
                                  marca});
    // The winners' rows in light blue.
    cxGridVencedores->datasetModel()->styleHook = [this](int row, int, int role) -> QVariant {
        // An empty QVariant leaves the other roles, and a closed query, to the default look.
        if (role != Qt::BackgroundRole || !Q_Vencedores->active())
            return QVariant();
        const int f = Q_Vencedores->fieldByName(QStringLiteral("VENCEDOR"))->index();
        if (data::variantToInt(Q_Vencedores->rowValue(row, f)) == 1)
            return QColor(215, 255, 255);
        return QVariant();
    };
    mainLayout()->addWidget(cxGridVencedores, 1);
    resize(540, 300);
    retranslateUi();
}

void TF_CotacaoCompraDetalheVencedores::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Vencedores"));
    const QStringList titulos{tr("Código"), tr("Fornecedor"), tr("Quantidade"), tr("Vencedor")};
    QList<data::GridColumn> colunas = cxGridVencedores->datasetModel()->columns();
    // Captions go by position, so titulos must keep the order of the columns set in the
    // constructor; the loop stops at the shorter of the two lists.
    for (int i = 0; i < colunas.size() && i < titulos.size(); ++i)
        colunas[i].caption = titulos[i];
    cxGridVencedores->setColumns(colunas);
}

// The query is closed before its parameters change, so the dialog can be opened again for another
// material; the VENCEDOR handler is set anew after each open.
void TF_CotacaoCompraDetalheVencedores::Abre(const QVariant& idCotacaoCompra,
                                             const QVariant& codigoMaterial) {
    Q_Vencedores->close();
    Q_Vencedores->paramByName(QStringLiteral("id_cotacao_compra")).setValue(idCotacaoCompra);
    Q_Vencedores->paramByName(QStringLiteral("codigo_material")).setValue(codigoMaterial);
    Q_Vencedores->open();
    // A mark is posted at once, so the row's colour follows it.
    Q_Vencedores->fieldByName(QStringLiteral("VENCEDOR"))->onChange = [this](data::Field&) {
        if (Q_Vencedores->state() == data::DataSetState::Edit)
            Q_Vencedores->post();
    };
}

void TF_CotacaoCompraDetalheVencedores::B_OKClick() {
    // Only VENCEDOR posts by itself: a quantity just typed can still be in an open edit, which is
    // posted before the dialog closes.
    if (Q_Vencedores->state() == data::DataSetState::Edit)
        Q_Vencedores->post();
    setModalResult(framework::mrOk);
}

} // namespace compras::purchasing
