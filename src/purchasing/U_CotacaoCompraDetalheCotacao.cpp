// Quote entry of the workspace: item totals and the ideal value while prices are typed, the
// saving of item rows and supplier rows with their checks, a supplier's header data (freight,
// currency, delivery place, payment condition, total, attachment) and the process's own header
// fields.

#include "CotacaoCalculos.h"
#include "GravacaoItemCotacao.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompra.h"
#include "U_CotacaoCompraDetalhe.h"
#include "data/dbradiogroup.h"
#include "data/tempquery.h"
#include "finance/U_CondicaoPagamentoCompra.h"
#include "framework/C_PesquisaGlobal2.h"
#include "module/catalogoerros.h"
#include "module/routines.h"
#include "module/tempfiles.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace compras::purchasing {

using data::Field;
using data::Query;
using data::TempQuery;

namespace {

// The fields of a supplier's item that change its total.
const char* const kCamposDoTotal[] = {"QUANTIDADE_COMPRA", "VALOR_UNITARIO", "PERCENTUAL_ICMS",
                                      "VALOR_IMPOSTO",     "TIPO_IMPOSTO",   "VALOR_ICMS_ST",
                                      "VALOR_DESCONTO",    "VALOR_ACRESCIMO"};

// Quotes a column title for use as an SQL alias, doubling quotes inside it: a"b becomes "a""b".
// Accented or translated titles need this.
QString aspas(const QString& titulo) {
    return QLatin1Char('"') + QString(titulo).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The word search over a code and a description; the chosen code, or Null.
QVariant pesquisa(const QString& codigo, const QString& descricao, const QString& tabela) {
    // The dialog is one shared object created elsewhere, so its absence is reported as an error
    // instead of being dereferenced.
    if (!framework::F_PesquisaGlobal2)
        throw data::DatasetError(QStringLiteral("Diálogo de pesquisa não criado"));
    // Table and column names cannot be bound as parameters and are put into the text; callers pass
    // fixed names only, never typed input. The currency search gives SELECT CODIGO_INDICE
    // "Código", DESCRICAO "Descrição" FROM KORVA_FIN.INDICE.
    const QString sql = QStringLiteral("SELECT %1 %2, %3 %4 FROM %5")
                            .arg(codigo,
                                 aspas(QCoreApplication::translate(
                                     "compras::purchasing::TF_CotacaoCompraDetalhe", "Código")),
                                 descricao,
                                 aspas(QCoreApplication::translate(
                                     "compras::purchasing::TF_CotacaoCompraDetalhe", "Descrição")),
                                 tabela);
    return framework::F_PesquisaGlobal2->Open(sql, 1, framework::pgWordSearch, 1, 2);
}

// F3 in a code field presses its search button when that button can be used.
bool pressionaPesquisa(QKeyEvent* e, framework::TSpeedButton* botao) {
    // True tells the caller that the key was used. F3 with Shift, Ctrl or Alt is not taken, nor is
    // it when the button is disabled.
    if (e->key() != Qt::Key_F3 || e->modifiers() != Qt::NoModifier || !botao->isEnabled())
        return false;
    botao->click();
    return true;
}

} // namespace

// --- item totals -------------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::ligaCamposDoMaterial() {
    // Wires the fields of each supplier's block, named with the position as suffix
    // (VALOR_UNITARIO_1, VALOR_UNITARIO_2). Only the inputs of the total get the recalculation;
    // the totals that RecalculaTotalItem writes are left out of that list.
    for (int i = 1; i <= nFornecedores_; ++i) {
        for (const char* campo : kCamposDoTotal)
            Q_Material->fieldByName(QString::fromLatin1(campo) + QStringLiteral("_%1").arg(i))
                ->onChange = [this](Field&) { RecalculaTotalItem(); };
        // A value refused where it is typed names the column and the supplier.
        for (const ColunaItemCotacao& c : ColunasItemCotacao()) {
            const QString campo = QString::fromLatin1(c.campo);
            Q_Material->fieldByName(campo + QStringLiteral("_%1").arg(i))
                ->setDisplayLabel(rotuloItem(i, campo));
        }
        // What the database refuses is refused where it is typed.
        for (const char* campo : {"QUANTIDADE", "QUANTIDADE_COMPRA", "VALOR_UNITARIO"})
            Q_Material->fieldByName(QString::fromLatin1(campo) + QStringLiteral("_%1").arg(i))
                ->setMinValue(0);
    }
}

// Gives the factor that converts supplier n's currency, remembered by conversion flag and
// currency, because RecalculaTotalItem asks for it for every supplier on each value typed.
double TF_CotacaoCompraDetalhe::valorIndice(int n) {
    const QString converter = Q_Material->params().find(QStringLiteral("converter"))
                                  ? Q_Material->paramByName(QStringLiteral("converter")).asString()
                                  : QStringLiteral("N");
    const QVariant moeda =
        Q_Material->fieldByName(QStringLiteral("CODIGO_MOEDA_%1").arg(n))->value();
    // The index of a currency at the opening date does not change while the list is open.
    const QString chave = converter + QLatin1Char('|') + data::variantToText(moeda);
    // The key joins both parts, so currency 2 has separate entries "S|2" and "N|2".
    // Q_FornecedorBeforePost empties the cache when it sets the conversion flag.
    if (auto it = indices_.constFind(chave); it != indices_.constEnd())
        return *it;
    // Closed before the parameters change and again after reading, so that each miss runs the
    // query with its own values.
    Q_ValorIndice->close();
    Q_ValorIndice->paramByName(QStringLiteral("converter")).setAsString(converter);
    Q_ValorIndice->paramByName(QStringLiteral("codigo_moeda")).setValue(moeda);
    Q_ValorIndice->paramByName(QStringLiteral("data_base"))
        .setAsDate(processo(QStringLiteral("DATA_ABERTURA")).toDate());
    Q_ValorIndice->open();
    const double valor = Q_ValorIndice->fieldByName(QStringLiteral("VALOR_INDICE"))->asFloat();
    Q_ValorIndice->close();
    indices_.insert(chave, valor);
    return valor;
}

// Recomputes the current item for all suppliers in two passes: first each total and its converted
// value, then each distance from the least value, which is known only after the first pass. It
// acts only while the row is being edited.
void TF_CotacaoCompraDetalhe::RecalculaTotalItem() {
    if (!editando(Q_Material) || recalculando_)
        return;
    recalculando_ = true;
    // Clears the flag on every way out. If a query in valorIndice threw and the flag stayed set,
    // no total would be recomputed again.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{recalculando_};
    // Every supplier's total and distance from the ideal value reach the grids as one change.
    Query::ChangesBatch lote(*Q_Material);
    const int n = nFornecedores_;
    auto campo = [this](const char* nome, int i) {
        return Q_Material->fieldByName(QString::fromLatin1(nome) + QStringLiteral("_%1").arg(i));
    };
    // One slot more than there are suppliers, so the index equals the position. Slot 0 stays at
    // zero, and zeros do not compete for the least value.
    std::vector<double> convertido(size_t(n) + 1, 0.0);
    bool algum = false;
    for (int i = 1; i <= n; ++i) {
        const double indice = valorIndice(i);
        ItemCotado item;
        item.quantidade = campo("QUANTIDADE_COMPRA", i)->asFloat();
        item.valorUnitario = campo("VALOR_UNITARIO", i)->asFloat();
        item.percentualIcms = campo("PERCENTUAL_ICMS", i)->asFloat();
        item.valorImposto = campo("VALOR_IMPOSTO", i)->asFloat();
        // Only "%" makes the tax a percentage; "$" and a blank type both count as an amount.
        item.impostoPercentual =
            campo("TIPO_IMPOSTO", i)->asString().trimmed() == QLatin1String("%");
        item.valorIcmsSt = campo("VALOR_ICMS_ST", i)->asFloat();
        item.valorDesconto = campo("VALOR_DESCONTO", i)->asFloat();
        item.valorAcrescimo = campo("VALOR_ACRESCIMO", i)->asFloat();
        const double total = TotalItem(item);
        // Suppliers are compared in converted values: with an index of 5 a total of 100 counts as
        // 500, while VALOR_TOTAL keeps 100.
        convertido[size_t(i)] = indice * total;
        campo("VALOR_TOTAL", i)->setAsFloat(total);
        campo("VALOR_TOTAL_CONVERTIDO", i)->setAsFloat(convertido[size_t(i)]);
        algum = algum || convertido[size_t(i)] != 0;
    }
    Field* menor = Q_Material->fieldByName(QStringLiteral("MENOR_VALOR"));
    // With no price at all the previous ideal value stays. Otherwise the sum over the list is
    // corrected by the difference instead of being added up again: a sum of 1000 with this item
    // going from 100 to 90 becomes 990.
    if (algum) {
        const double anterior = menor->asFloat();
        // The least of the non-zero totals, worked out here: asking the database for it cost a
        // round trip on every value typed and on every save.
        const double novo = MenorValorConvertido(convertido);
        menor->setAsFloat(novo);
        Field* total = Q_Material->fieldByName(QStringLiteral("TOTAL_MENOR_VALOR"));
        total->setAsFloat(total->asFloat() - anterior + novo);
    }
    // Read back from the field because the block above may not have run.
    const double m = menor->asFloat();
    for (int i = 1; i <= n; ++i)
        campo("PERCENTUAL_MENOR_VALOR", i)
            ->setValue(PercentualMenorValor(convertido[size_t(i)], m));
}

// --- saving an item row ------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::Q_MaterialBeforePost() {
    // Checks the row before it is saved, starting with what needs no database. A refused tax type
    // or unit shows its message and aborts the post, so nothing has been written and the buyer can
    // correct the value.
    const int n = nFornecedores_;
    for (int i = 1; i <= n; ++i) {
        const QString tipo =
            Q_Material->fieldByName(QStringLiteral("TIPO_IMPOSTO_%1").arg(i))->asString().trimmed();
        // A blank type is accepted here; gravaLinhaItem stores a changed blank as an amount.
        if (!tipo.isEmpty() && tipo != QLatin1String("%") && tipo != QLatin1String("$")) {
            ui::error(tr("Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"), this);
            data::raiseAbort();
        }
    }
    // The item's own unit is trimmed, as is each supplier's below, so padding does not make equal
    // units look different.
    const QString unidadeItem =
        Q_Material->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->asString().trimmed();
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    for (int i = 1; i <= n; ++i) {
        const QString unidade = Q_Material->fieldByName(QStringLiteral("UNIDADE_COMPRA_%1").arg(i))
                                    ->asString()
                                    .trimmed();
        // A blank unit or the item's own unit needs no conversion, which saves the query for most
        // rows that have nothing special.
        if (unidade.isEmpty() || unidade == unidadeItem)
            continue;
        // Any other unit must be registered as a conversion of this very material; being
        // registered for another material is not enough.
        TempQuery q({QStringLiteral("SELECT /*PRG# 2073*/ UNIDADE_MEDIDA_CONVERSAO"),
                     QStringLiteral("  FROM KORVA_MAT.V_CONVERSAO_UNIDADE"),
                     QStringLiteral(" WHERE CODIGO_MATERIAL = :codigo_material"),
                     QStringLiteral("   AND UNIDADE_MEDIDA_CONVERSAO = :unidade")});
        q->paramByName(QStringLiteral("codigo_material")).setValue(material);
        q->paramByName(QStringLiteral("unidade")).setAsString(unidade);
        q->open();
        if (!q->isEmpty())
            continue;
        ui::error(tr("A unidade de medida informada não está cadastrada para o material ") +
                      data::variantToText(material) + QStringLiteral("!\n") +
                      tr("Por favor informe uma unidade válida ou cadastre-a no Cadastro de "
                         "Materiais, aba Compras , grupo Conversão de Unidades!"),
                  this);
        // Focus goes to the grid of the supplier at fault, but only when it is on screen.
        if (PainelFornecedor* p = painelFornecedor(i); p && p->cxGridFor->isVisible())
            p->cxGridFor->setFocus();
        data::raiseAbort();
    }
    // The item's BRC and requested-quantity checks come here, ahead of the contract price.
    ValidaMaterialBRC();
    ValidaQuantidadeItem();
    ValidaValorItem();
    // ValidaValorItem may have put a price back, so the totals are worked out once more over the
    // values that will be saved.
    RecalculaTotalItem();
    VerificaCotacaoEncerrada();
}

// Keeps the price of a line that comes from a contract still in force. It does not abort: the
// price goes back to its old value after the message, and the other changes of the row go on to be
// saved.
void TF_CotacaoCompraDetalhe::ValidaValorItem() {
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    for (int i = 1; i <= nFornecedores_; ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        Field* preco = Q_Material->fieldByName(QStringLiteral("VALOR_UNITARIO_%1").arg(i));
        // Only a price that differs from its value before the edit is checked, so untouched
        // suppliers cost no query.
        if (!p || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty() ||
            data::variantsEqual(preco->value(), preco->oldValue()))
            continue;
        // Material, supplier and company must all match the contract, and its validity must not
        // have passed. The last day still counts: a contract valid until today holds the price,
        // one that ended yesterday does not.
        TempQuery q({
            QStringLiteral("SELECT /*PRG# 2073*/ CFI.ID_CONTRATO_FORNECEDOR_ITEM"),
            QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
            QStringLiteral("  JOIN KORVA_MAT.CONTRATO_FORNECEDOR_ITEM CFI"),
            QStringLiteral("    ON CFI.ID_CONTRATO_FORNECEDOR_ITEM = "
                           "CCM.ID_CONTRATO_FORNECEDOR_ITEM"),
            QStringLiteral("  JOIN KORVA_MAT.CONTRATO_FORNECEDOR CF ON CF.ID_CONTRATO_FORNECEDOR "
                           "= CFI.ID_CONTRATO_FORNECEDOR"),
            QStringLiteral(
                " WHERE CCM.ID_COTACAO_COMPRA_FORNECEDOR = :id_cotacao_compra_fornecedor"),
            QStringLiteral("   AND CCM.CODIGO_MATERIAL = :codigo_material"),
            QStringLiteral("   AND CFI.CODIGO_MATERIAL = CCM.CODIGO_MATERIAL"),
            QStringLiteral("   AND CF.CODIGO_FORNECEDOR = :codigo_fornecedor"),
            QStringLiteral("   AND CF.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral("   AND CF.DATA_VALIDADE >= CURRENT_DATE"),
        });
        Query* f = p->Q_Fornecedor;
        q->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
            .setValue(f->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
        q->paramByName(QStringLiteral("codigo_material")).setValue(material);
        q->paramByName(QStringLiteral("codigo_fornecedor"))
            .setValue(f->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
        q->paramByName(QStringLiteral("codigo_empresa"))
            .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
        q->open();
        if (q->isEmpty())
            continue;
        ui::error(tr("Não é possível alterar o valor do item, pois o mesmo é de origem de um "
                     "contrato!"),
                  this);
        preco->setValue(preco->oldValue());
    }
}

// Names a cell for messages as column and supplier. Without a panel the field name and the
// position stand in, as in "VALOR_UNITARIO - fornecedor 3" before translation.
QString TF_CotacaoCompraDetalhe::rotuloItem(int n, const QString& campo) const {
    QString coluna = campo;
    if (PainelFornecedor* p = painelFornecedor(n))
        if (framework::TcxGridColumn* c = p->coluna(campo); c && !c->Caption().isEmpty())
            coluna = c->Caption();
    PainelFornecedor* p = painelFornecedor(n);
    const QString fornecedor =
        p && p->Q_Fornecedor->active() && !p->Q_Fornecedor->isEmpty()
            ? p->Q_Fornecedor->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString()
            : tr("fornecedor %1").arg(n);
    return coluna + QStringLiteral(" - ") + fornecedor;
}

// Writes the posted item to the database. What changed is found by comparing each value with its
// old value, so the old values must stay untouched until the commitUpdates at the end; committing
// earlier would leave nothing to write.
void TF_CotacaoCompraDetalhe::Q_MaterialAfterPost() {
    // Of each supplier whose line of the material the buyer changed, only the changed columns,
    // all of the row in one transaction: every supplier's new values, or none.
    struct Linha {
        PainelFornecedor* p;
        QList<ColunaItemCotacao> colunas;
        double somaItens = 0;
    };
    std::vector<Linha> linhas;
    for (int i = 1; i <= nFornecedores_; ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        if (!p || !p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
            continue;
        // A supplier without a line of the material has nothing to write.
        if (data::isNull(
                Q_Material->fieldByName(QStringLiteral("ENCERRADA_%1").arg(i))->oldValue()))
            continue;
        Linha linha{p, {}};
        for (const ColunaItemCotacao& c : ColunasItemCotacao()) {
            Field* f = Q_Material->fieldByName(QString::fromLatin1(c.campo) +
                                               QStringLiteral("_%1").arg(i));
            if (!data::variantsEqual(f->value(), f->oldValue()))
                linha.colunas << c;
        }
        if (!linha.colunas.isEmpty())
            linhas.push_back(linha);
    }
    if (!linhas.empty()) {
        // recNo counts from 1 and the stored rows from 0, hence the subtraction. The position is
        // taken before the saving starts and is needed only if a line turns out to have been
        // changed by someone else.
        const int registro = Q_Material->recNo() - 1;
        // The second function runs when the saving fails: the transaction is undone and the row
        // returns to edit with the typed values.
        data::emTransacao(
            Q_Material->database(),
            [&] {
                for (Linha& l : linhas)
                    l.somaItens = gravaLinhaItem(l.p, registro, l.colunas);
            },
            [this] { retomaItem(); });
        // Totals are renewed only after all lines are saved, from the sum each save returned,
        // which spares a query per supplier. The supplier rows are left in edit and not posted
        // here.
        for (const Linha& l : linhas)
            ValorTotalFornecedor(l.p->Q_Fornecedor, l.somaItens);
    }
    GravaJustificativasQuantidade();
    // The row is now what the database holds: "before the edit" starts from here.
    Q_Material->commitUpdates();
}

// Saves one supplier's line and returns the new sum of that supplier's items. The statement gets
// each changed column twice, as typed and as read, so that a line someone else changed meanwhile
// is not overwritten without notice.
double TF_CotacaoCompraDetalhe::gravaLinhaItem(PainelFornecedor* p, int registro,
                                               const QList<ColunaItemCotacao>& colunas) {
    const QString s = p->sufixo();
    const QVariant fornecedor =
        p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value();
    const QVariant material = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
    TempQuery q(SqlGravaItemCotacao(colunas));
    for (const ColunaItemCotacao& c : colunas) {
        // Parameter names come from the database column in lower case, so VALOR_UNITARIO would be
        // bound as novo_valor_unitario and lido_valor_unitario. The value itself comes from the
        // field name plus the supplier's suffix, which may be spelled differently.
        const QString coluna = QString::fromLatin1(c.coluna).toLower();
        Field* f = Q_Material->fieldByName(QString::fromLatin1(c.campo) + s);
        QVariant novo = f->value();
        // The grid shows "%" or "$" while the new value is stored as "P" or "V".
        if (c.tipo == ColunaItemCotacao::Tipo::TipoImposto)
            novo = f->asString().trimmed() == QLatin1String("%") ? QStringLiteral("P")
                                                                 : QStringLiteral("V");
        q->paramByName(QStringLiteral("novo_") + coluna).setValue(novo);
        q->paramByName(QStringLiteral("lido_") + coluna).setValue(f->oldValue());
    }
    q->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setValue(fornecedor);
    q->paramByName(QStringLiteral("codigo_material")).setValue(material);
    try {
        q->open();
    } catch (const data::DatabaseError& e) {
        // A refused value names the supplier's column and keeps the focus there.
        Q_Material->refuseField(e, s);
        // Thrown on so that the transaction is undone for the suppliers already written in the
        // same round.
        throw;
    }
    // Zero means that the line no longer matched what was read. linhaItemAlterada always ends in
    // an exception, so the return below is reached only for a line that was written.
    if (q->fieldByName(QStringLiteral("ALTERADAS"))->asInteger() == 0)
        linhaItemAlterada(p, registro);
    return q->fieldByName(QStringLiteral("TOTAL_FORNECEDOR"))->asFloat();
}

// Explains a save that found the line changed: it reads the line again, lists what differs from
// what this row had read, and takes the present values as the new old values. It never returns
// normally, and its exception is what undoes the transaction.
void TF_CotacaoCompraDetalhe::linhaItemAlterada(PainelFornecedor* p, int registro) {
    const QString s = p->sufixo();
    TempQuery atual(SqlLeItemCotacao());
    atual->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(
            p->Q_Fornecedor->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    atual->paramByName(QStringLiteral("codigo_material"))
        .setValue(Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value());
    atual->open();
    // The line itself is gone, so there are no columns to list.
    if (atual->isEmpty())
        throw data::RecordChangedError({}, true);
    QHash<int, QVariant> agora;
    QList<data::RecordChangedError::Change> diferencas;
    // Handles one column: its present value always goes into the set to be stored, and into the
    // list of differences only when it is not equal to what was read.
    auto toma = [&](const QString& campo, const QString& coluna) {
        Field* f = Q_Material->fieldByName(campo + s);
        QVariant v = atual->fieldByName(coluna)->value();
        // The fresh value may come in another type than the list's field has. One that cannot be
        // converted is kept as it came, so the conflict is still reported.
        try {
            v = data::convertToType(v, f->dataType());
        } catch (const std::invalid_argument&) {
        }
        agora.insert(f->index(), v);
        const QVariant lido = f->oldValue();
        // Numbers are compared as numbers, so 10 and 10.00 are equal; everything else is compared
        // as text.
        const bool numero = f->isNumeric();
        const bool igual = numero ? data::variantToDouble(lido) == data::variantToDouble(v)
                                  : data::variantToText(lido) == data::variantToText(v);
        if (!igual)
            diferencas.append({f->fieldName(), rotuloItem(p->indice(), campo), lido, v});
    };
    for (const ColunaItemCotacao& c : ColunasItemCotacao())
        toma(QString::fromLatin1(c.campo), QString::fromLatin1(c.coluna));
    // The closed flag is not something typed in the row, but a quotation closed by someone else
    // meanwhile must appear among the differences.
    toma(QStringLiteral("ENCERRADA"), QStringLiteral("ENCERRADA"));
    // What the others wrote is what the row holds from now on; what the buyer typed over it stays
    // typed, to be saved again.
    Q_Material->refreshStoredValues(registro, agora);
    throw data::RecordChangedError(diferencas);
}

// Runs when the saving in Q_MaterialAfterPost fails. The edit must come before the recalculation,
// which does nothing on a row that is not being edited.
void TF_CotacaoCompraDetalhe::retomaItem() {
    // The row goes back into edit with what the buyer typed, its totals recomputed over what the
    // database holds now, for a second save.
    if (!Q_Material->active() || editando(Q_Material))
        return;
    Q_Material->edit();
    RecalculaTotalItem();
}

// A row added by the grid is removed at once, since the list shows only the materials of the
// process.
void TF_CotacaoCompraDetalhe::Q_MaterialAfterInsert() {
    Q_Material->deleteRecord();
}

// Posts the item row if it is being edited, with all the checks of a normal save. Commands that
// open a dialog, a report or a window call it first, and an aborted post stops them too.
void TF_CotacaoCompraDetalhe::AtualizaDadosMateriais() {
    if (editando(Q_Material))
        Q_Material->post();
}

// --- the supplier's total and saving a supplier ------------------------------------------------

void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(Query* DataSet) {
    // For callers that do not have the sum at hand: it adds up the saved lines, with 0 when there
    // are none, and passes the result to the overload below. Values still being typed in the item
    // list are not in this sum.
    if (!DataSet || !DataSet->active() || DataSet->isEmpty())
        return;
    TempQuery q({QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(SUM(VALOR_TOTAL), 0) TOTAL"),
                 QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL"),
                 QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                ":id_cotacao_compra_fornecedor")});
    q->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(DataSet->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    q->open();
    ValorTotalFornecedor(DataSet, q->fieldByName(QStringLiteral("TOTAL"))->asFloat());
}

// Computes the supplier's total from the sum of its items plus freight, discount and surcharge. It
// puts the row into edit if needed and leaves it there, so the total reaches the database only
// when the supplier is posted.
void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(Query* DataSet, double somaItens) {
    if (!DataSet || !DataSet->active() || DataSet->isEmpty())
        return;
    if (!editando(DataSet))
        DataSet->edit();
    AjusteFornecedor ajuste;
    ajuste.valorFrete = DataSet->fieldByName(QStringLiteral("VALOR_FRETE"))->asFloat();
    ajuste.desconto = DataSet->fieldByName(QStringLiteral("DESCONTO"))->asFloat();
    // Discount and surcharge each have their own type: "%" makes it a percentage, any other text
    // an amount.
    ajuste.descontoPercentual =
        DataSet->fieldByName(QStringLiteral("DESCRICAO_TIPO_DESCONTO"))->asString().trimmed() ==
        QLatin1String("%");
    ajuste.acrescimo = DataSet->fieldByName(QStringLiteral("ACRESCIMO"))->asFloat();
    ajuste.acrescimoPercentual =
        DataSet->fieldByName(QStringLiteral("DESCRICAO_TIPO_ACRESCIMO"))->asString().trimmed() ==
        QLatin1String("%");
    DataSet->fieldByName(QStringLiteral("VALOR_TOTAL"))
        ->setAsFloat(TotalFornecedor(somaItens, ajuste));
}

// A positive index posts that supplier if it is being edited; 0 posts all of them, by calling
// itself for each position.
void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int AIndiceFornecedor) {
    if (AIndiceFornecedor > 0) {
        PainelFornecedor* p = painelFornecedor(AIndiceFornecedor);
        if (p && editando(p->Q_Fornecedor))
            p->Q_Fornecedor->post();
        return;
    }
    // Each post may ask for the item list to be read again, so the whole series runs inside
    // comReaberturaUnica.
    comReaberturaUnica([this] {
        for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
            AtualizaDadosFornecedor(i);
    });
}

void TF_CotacaoCompraDetalhe::PanelFornecedorCotacaoExit(PainelFornecedor* p) {
    AtualizaDadosFornecedor(p->indice());
}

// Prepares and checks a supplier's row before it is saved. It decides whether the list must
// convert currencies, fills in the stored codes that follow from what is on screen, and then
// refuses an expired validity on closing, or a change made after winners exist.
void TF_CotacaoCompraDetalhe::Q_FornecedorBeforePost(PainelFornecedor* p) {
    Query& DataSet = *p->Q_Fornecedor;
    // What the save asks the database, in one round trip: whether the quotation will mix
    // currencies, whether winners exist (nothing changes then) and the server's time (a validity
    // still running).
    TempQuery conversao({
        QStringLiteral("SELECT /*PRG# 2073*/ CASE WHEN COUNT(DISTINCT M.CODIGO_MOEDA) > 1 THEN "
                       "'S' ELSE 'N' END CONVERTER,"),
        QStringLiteral("       EXISTS (SELECT 1 FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("                 JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("                   ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCM.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("                WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("                  AND CCM.VENCEDOR = 1) COM_VENCEDOR,"),
        QStringLiteral("       LOCALTIMESTAMP(0) AGORA"),
        QStringLiteral("  FROM (SELECT CODIGO_MOEDA FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral("         WHERE ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("           AND ID_COTACAO_COMPRA_FORNECEDOR <> "
                       ":id_cotacao_compra_fornecedor"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT CAST(:codigo_moeda AS NUMERIC) FROM DUAL) M"),
    });
    // The query takes the other suppliers' currencies from the database and this one's from the
    // row, because the new currency is not saved yet. If the others use currency 1 and the buyer
    // typed 2, two distinct currencies give 'S'; a blank currency is not counted.
    conversao->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(DataSet.fieldByName(QStringLiteral("ID_COTACAO_COMPRA"))->value());
    conversao->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(DataSet.fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    conversao->paramByName(QStringLiteral("codigo_moeda"))
        .setValue(DataSet.fieldByName(QStringLiteral("CODIGO_MOEDA"))->value());
    conversao->open();
    // Kept for Q_FornecedorAfterPost, which compares it with the new flag. It must be read before
    // the parameter is overwritten just below.
    converterAntes_ = converterAtual();
    if (data::Param* converter = Q_Material->params().find(QStringLiteral("converter"))) {
        converter->setAsString(conversao->field(0)->asString());
        indices_.clear();
    }

    // The reverse of ExibeTipoEnvioFornecedor: index 0 is stored as "I", 1 as "E" and the web
    // entry as "W".
    const int formato = p->ComboProposta->currentIndex();
    const QString envio = formato == 0   ? QStringLiteral("I")
                          : formato == 1 ? QStringLiteral("E")
                                         : QStringLiteral("W");
    // Writes only a value that really differs. Setting an equal one could make an untouched row
    // look changed to the checks further down.
    auto grava = [&](const char* campo, const QString& valor) {
        Field* f = DataSet.fieldByName(QString::fromLatin1(campo));
        if (f->asString().trimmed() != valor)
            f->setAsString(valor);
    };
    grava("FORMATO_ENVIO", envio);
    // The stored code follows the first character of the text on screen: "%" gives "P", anything
    // else "V".
    auto tipo = [&](const char* descricao) {
        return DataSet.fieldByName(QString::fromLatin1(descricao))
                       ->asString()
                       .startsWith(QLatin1Char('%'))
                   ? QStringLiteral("P")
                   : QStringLiteral("V");
    };
    grava("TIPO_DESCONTO", tipo("DESCRICAO_TIPO_DESCONTO"));
    grava("TIPO_ACRESCIMO", tipo("DESCRICAO_TIPO_ACRESCIMO"));

    // Only closing the quotation asks for a validity still running: an extension of a quotation
    // closed before must not reopen it.
    Field* encerrada = DataSet.fieldByName(QStringLiteral("ENCERRADA"));
    Field* validade = DataSet.fieldByName(QStringLiteral("DATA_VALIDADE"));
    // The old value tells closing from already closed: going from 0 to 1 with a validity of
    // yesterday is refused, while a row that was 1 before passes. Today's date comes from the
    // server, so a wrong clock on the workstation does not decide. A blank validity is accepted.
    if (RegistroAlterado(&DataSet) && encerrada->asInteger() == 1 &&
        data::variantToInt(encerrada->oldValue()) != 1 && !validade->isNull() &&
        validade->asDate() < conversao->fieldByName(QStringLiteral("AGORA"))->asDateTime().date()) {
        ui::error(tr("A Data de Validade deve ser maior ou igual a data atual! "), this);
        // The flag goes back to open before the abort, so the row still in edit does not claim to
        // be closed.
        encerrada->setAsInteger(0);
        data::raiseAbort();
    }
    // Once there are winners, the only change let through is an extension of terms on a quotation
    // that stays closed.
    if (!soProrrogacao(DataSet) &&
        conversao->fieldByName(QStringLiteral("COM_VENCEDOR"))->asBoolean())
        recusaAlteracaoComVencedor();
}

// True when the row being edited was closed and stays closed, and its only real changes are the
// delivery time or the payment condition. v_permiteAlterar at 0 rules it out from the start.
bool TF_CotacaoCompraDetalhe::soProrrogacao(const Query& DataSet) const {
    if (v_permiteAlterar == 0 || !editando(&DataSet))
        return false;
    Field* encerrada = DataSet.fieldByName(QStringLiteral("ENCERRADA"));
    if (encerrada->asInteger() != 1 || data::variantToInt(encerrada->oldValue()) != 1)
        return false;
    // What the save itself derives from the terms may change along with them.
    static const QStringList derivados{
        QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"), QStringLiteral("FORMATO_ENVIO"),
        QStringLiteral("TIPO_DESCONTO"), QStringLiteral("TIPO_ACRESCIMO")};
    // Stays false until one of the two terms is seen to change, so a row without any change does
    // not count as an extension.
    bool prazos = false;
    for (Field* f : DataSet.fields()) {
        // Blob contents are not compared, so a change there does not decide the answer. Other
        // values are compared as text.
        if (f->isBlob() || data::variantToText(f->value()) == data::variantToText(f->oldValue()))
            continue;
        const QString nome = f->fieldName().toUpper();
        // These two are the terms that may change. For the total, 100.00 against 100.004 passes as
        // the same amount, while 100.01 ends the check with false.
        if (nome == QLatin1String("PRAZO_ENTREGA") ||
            nome == QLatin1String("ID_CONDICAO_PAGAMENTO_COMPRA"))
            prazos = true;
        else if (nome == QLatin1String("VALOR_TOTAL")) {
            // Recomputed on leaving the list; the same total up to the cent is no change.
            if (std::abs(f->asFloat() - data::variantToDouble(f->oldValue())) >= 0.005)
                return false;
        } else if (!derivados.contains(nome)) {
            // Any other changed field, such as the freight or the currency, makes it an ordinary
            // change.
            return false;
        }
    }
    return prazos;
}

// Sends the posted supplier row to the database and then refreshes the item list no more than
// needed. What changed is worked out first, because after commitUpdates old and new values no
// longer differ.
void TF_CotacaoCompraDetalhe::Q_FornecedorAfterPost(Query& DataSet) {
    auto mudou = [&](const char* campo) {
        Field* f = DataSet.fieldByName(QString::fromLatin1(campo));
        return !data::variantsEqual(f->value(), f->oldValue());
    };
    const bool prazos = mudou("PRAZO_ENTREGA") || mudou("ID_CONDICAO_PAGAMENTO_COMPRA");
    // The item list carries of the supplier's row only its currency and whether it is closed
    // (and the conversion that the currencies decide): other changes leave it as it is.
    const bool conversao = converterAntes_ != converterAtual();
    // Only the currency and the closed flag make the list renew this supplier's columns. If
    // posicaoDoFornecedor finds no panel and gives 0, atualizaFornecedor falls back to reading the
    // whole list.
    const bool itens = mudou("CODIGO_MOEDA") || mudou("ENCERRADA");
    data::emTransacao(
        DataSet.database(),
        [&] {
            DataSet.applyUpdates();
            // The orders follow the new terms in the same transaction: both or neither.
            if (prazos && existeOrdemCompra()) {
                // The database function does its work as part of a SELECT, which is why it is run
                // with open() and its result is not read. It runs only when a term changed and
                // purchase orders already exist.
                TempQuery q(
                    {QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra__alterar_ordem_"
                                    "compra( :ano_processo, :numero_processo ) FROM DUAL")});
                q->paramByName(QStringLiteral("ano_processo"))
                    .setValue(processo(QStringLiteral("ANO_PROCESSO")));
                q->paramByName(QStringLiteral("numero_processo"))
                    .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
                q->open();
            }
        },
        [&] {
            // Back into edit with what the buyer typed; the total over the lines as they are now
            // (another user's save may have been what stopped this one).
            DataSet.edit();
            ValorTotalFornecedor(&DataSet);
        });
    // Reached only when the transaction went through; on a failure the old values must survive for
    // the next attempt.
    DataSet.commitUpdates();
    // The conversion changes every supplier's converted totals; the rest is this supplier's.
    if (conversao)
        reabreMaterial();
    else if (itens)
        atualizaFornecedor(posicaoDoFornecedor(&DataSet));
}

// Empty when the list's query has no such parameter; callers treat that as no conversion or simply
// compare it.
QString TF_CotacaoCompraDetalhe::converterAtual() const {
    const data::Param* p = Q_Material->params().find(QStringLiteral("converter"));
    return p ? p->asString() : QString();
}

// --- freight, currency, delivery place, payment condition --------------------------------------

void TF_CotacaoCompraDetalhe::rdgFretePorContaClick(PainelFornecedor* p) {
    // Applies the choice of who pays the freight. Any choice but the second clears the freight
    // value, and the supplier's total follows.
    if (!p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
        return;
    Query* q = p->Q_Fornecedor;
    const bool destinatario = p->rdgFretePorConta->itemIndex() == 1;
    if (!destinatario && editando(q)) {
        Field* frete = q->fieldByName(QStringLiteral("VALOR_FRETE"));
        // Zero is written only over another value or a null, so choosing the same option again
        // does not mark the row as changed.
        if (frete->asFloat() != 0 || frete->isNull())
            frete->setAsFloat(0);
    }
    // The panel follows the choice even when the row is not being edited; the values do not.
    p->aplicaFrete(destinatario);
    if (editando(q))
        ValorTotalFornecedor(q);
}

void TF_CotacaoCompraDetalhe::RecalculaTotalFornecedor(PainelFornecedor* p) {
    ValorTotalFornecedor(p->Q_Fornecedor);
}

// Searches for a currency and puts it in the supplier's row. Setting the field by code does not
// pass through the edit box, so edtMoedaExit is called to fill in the description and symbol. A
// cancelled search changes nothing.
void TF_CotacaoCompraDetalhe::btnMoedaClick(PainelFornecedor* p) {
    AtualizaDadosMateriais();
    p->edtMoeda->setFocus();
    const QVariant moeda = pesquisa(QStringLiteral("CODIGO_INDICE"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("KORVA_FIN.INDICE"));
    if (data::isNull(moeda))
        return;
    Query* q = p->Q_Fornecedor;
    if (!editando(q))
        q->edit();
    q->fieldByName(QStringLiteral("CODIGO_MOEDA"))->setValue(moeda);
    edtMoedaExit(p);
}

// Fills in the currency's description and symbol from its code. For an unknown code both are
// blanked before the error, so the old currency's name does not remain beside the new code.
void TF_CotacaoCompraDetalhe::edtMoedaExit(PainelFornecedor* p) {
    if (!editando(p->Q_Fornecedor))
        return;
    Query* q = p->Q_Fornecedor;
    TempQuery indice({QStringLiteral("SELECT /*PRG# 2073*/ DESCRICAO, CIFRA FROM "
                                     "KORVA_FIN.INDICE WHERE CODIGO_INDICE = :codigo_indice")});
    indice->paramByName(QStringLiteral("codigo_indice"))
        .setValue(q->fieldByName(QStringLiteral("CODIGO_MOEDA"))->value());
    indice->open();
    const bool existe = !indice->isEmpty();
    q->fieldByName(QStringLiteral("DESCRICAO_MOEDA"))
        ->setAsString(existe ? indice->field(0)->asString() : QString());
    q->fieldByName(QStringLiteral("CIFRA_MOEDA"))
        ->setAsString(existe ? indice->field(1)->asString() : QString());
    if (!existe)
        codigoNaoCadastrado(q->fieldByName(QStringLiteral("CODIGO_MOEDA")));
}

// Ends in an abort for a code that was typed but does not exist, so nothing after the call runs. A
// blank code is no error and returns quietly.
void TF_CotacaoCompraDetalhe::codigoNaoCadastrado(Field* codigo) {
    // The save would be refused: said now, naming the field, with the focus back in it.
    if (codigo->isNull())
        return;
    ui::error(tr("O código %1 informado em %2 não está cadastrado.")
                  .arg(codigo->asString(), codigo->displayLabel()),
              this);
    codigo->focusControl();
    data::raiseAbort();
}

bool TF_CotacaoCompraDetalhe::edtMoedaKeyDown(PainelFornecedor* p, QKeyEvent* Key) {
    return pressionaPesquisa(Key, p->btnMoeda);
}

// Works as the currency search does: the chosen place is set in the row, and edtLocalEntregaExit
// fetches its name.
void TF_CotacaoCompraDetalhe::btnLocalEntregaClick(PainelFornecedor* p) {
    AtualizaDadosMateriais();
    p->edtLocalEntrega->setFocus();
    const QVariant local =
        pesquisa(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                 QStringLiteral("KORVA_MAT.LOCAL_ENTREGA"));
    if (data::isNull(local))
        return;
    Query* q = p->Q_Fornecedor;
    if (!editando(q))
        q->edit();
    q->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->setValue(local);
    edtLocalEntregaExit(p);
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit(PainelFornecedor* p) {
    if (!editando(p->Q_Fornecedor))
        return;
    Query* q = p->Q_Fornecedor;
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                   QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"),
                   q->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->value());
    // The name is written before the check, so an unknown code shows a blank name and then the
    // error.
    q->fieldByName(QStringLiteral("DESCRICAO_LOCAL"))->setAsString(data::variantToText(nome));
    if (data::isNull(nome))
        codigoNaoCadastrado(q->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")));
}

bool TF_CotacaoCompraDetalhe::edtLocalEntregaKeyDown(PainelFornecedor* p, QKeyEvent* Key) {
    return pressionaPesquisa(Key, p->btnLocalEntrega);
}

// Remembers the condition on entering the field, so that leaving it can tell a new choice from
// merely passing through.
void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoEnter(PainelFornecedor* p) {
    if (p->Q_Fornecedor->active() && !p->Q_Fornecedor->isEmpty())
        oldCondicaoPagamento =
            p->Q_Fornecedor->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))->value();
}

// Checks the payment condition on leaving the field and brings over its description and discount.
// It must be a general condition or one of this supplier's own; otherwise the focus returns to the
// field and the exit is aborted.
void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoExit(PainelFornecedor* p) {
    if (!editando(p->Q_Fornecedor))
        return;
    Query* q = p->Q_Fornecedor;
    const QVariant condicao =
        q->fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"))->value();
    Field* descricao = q->fieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"));
    // Null, zero and negative ids all mean no condition: only the description is cleared, and a
    // discount already in the row stays.
    if (data::isNull(condicao) || data::variantToDouble(condicao) <= 0) {
        descricao->clear();
    } else {
        TempQuery c({
            QStringLiteral(
                "SELECT /*PRG# 2073*/ ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, DESCONTO"),
            QStringLiteral("  FROM KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA"),
            QStringLiteral(" WHERE ID_CONDICAO_PAGAMENTO_COMPRA = :id_condicao_pagamento_compra"),
            QStringLiteral("   AND (CODIGO_FORNECEDOR IS NULL OR CODIGO_FORNECEDOR = "
                           ":codigo_fornecedor)"),
        });
        c->paramByName(QStringLiteral("id_condicao_pagamento_compra")).setValue(condicao);
        c->paramByName(QStringLiteral("codigo_fornecedor"))
            .setValue(q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
        c->open();
        if (c->isEmpty()) {
            ui::error(tr("Prazo Pagamento não localizado para o Fornecedor!"), this);
            p->cmbPrazoPagamento->setFocus();
            data::raiseAbort();
        }
        descricao->setAsString(c->fieldByName(QStringLiteral("DESCRICAO"))->asString());
        const double desconto = c->fieldByName(QStringLiteral("DESCONTO"))->asFloat();
        // The discount is copied only when the condition changed, so a discount typed by hand
        // survives a walk through the field. Choosing a condition with 5 sets DESCONTO to 5 and
        // its type to "%"; one with 0 leaves the present discount.
        if (!data::variantsEqual(condicao, oldCondicaoPagamento) && desconto > 0) {
            q->fieldByName(QStringLiteral("DESCONTO"))->setAsFloat(desconto);
            q->fieldByName(QStringLiteral("DESCRICAO_TIPO_DESCONTO"))
                ->setAsString(QStringLiteral("%"));
        }
    }
    // The discount may have changed, so the total is worked out again from the saved items.
    ValorTotalFornecedor(q);
}

void TF_CotacaoCompraDetalhe::btnCadastroPrazoPagamentoClick(PainelFornecedor* p) {
    AtualizaDadosMateriais();
    finance::TF_CondicaoPagamentoCompra::Executa(this);
    // A condition just registered can be chosen at once.
    if (p->Q_PrazoPagamento->active()) {
        p->Q_PrazoPagamento->close();
        p->Q_PrazoPagamento->open();
    }
}

// --- attachments -------------------------------------------------------------------------------

bool TF_CotacaoCompraDetalhe::postaFornecedor(PainelFornecedor* p) {
    // Saves what is pending in the supplier's row and opens it for editing again. The attachment
    // commands call it first because they update the same database row directly. False means that
    // there is no supplier row to work on.
    Query* q = p->Q_Fornecedor;
    if (!q->active() || q->isEmpty())
        return false;
    if (editando(q))
        q->post();
    q->commitUpdates();
    q->edit();
    return true;
}

QString TF_CotacaoCompraDetalhe::pastaAnexos() const {
    return PastaTemporariaPrivada();
}

// Stores a chosen file in the supplier's database row. A cancelled dialog ends it before anything
// is posted. The file is written by a direct UPDATE and not through the row on screen, which
// afterwards only learns the new name.
void TF_CotacaoCompraDetalhe::AnexaDocumento(PainelFornecedor* p) {
    const QString arquivo =
        ui::openFileName(tr("Abrir"), QString(), QStringLiteral("All Files (*.*)"), this);
    if (arquivo.isEmpty())
        return;
    if (!QFileInfo::exists(arquivo)) {
        ui::error(tr("O arquivo não foi encontrado!"), this);
        data::raiseAbort();
    }
    if (!postaFornecedor(p))
        return;
    Query* q = p->Q_Fornecedor;
    Field* nome = q->fieldByName(QStringLiteral("NOME_ANEXO"));
    const QString nomeArquivo = QFileInfo(arquivo).fileName();
    if (nomeArquivo.trimmed().isEmpty()) {
        nome->setAsString(QStringLiteral("Nenhum"));
        return;
    }
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Erro(f.errorString());
        // Content and name go in one statement, so the name always belongs to the stored file. The
        // whole file is read into memory for it.
        TempQuery u({QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                     QStringLiteral("   SET ANEXO = :anexo, NOME_ANEXO = :nome_anexo"),
                     QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                    ":id_cotacao_compra_fornecedor")});
        u->paramByName(QStringLiteral("anexo")).setAsBlob(f.readAll());
        u->paramByName(QStringLiteral("nome_anexo")).setAsString(nomeArquivo);
        u->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
            .setValue(q->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
        u->execSql();
        // No row updated means that the supplier was removed meanwhile; the handler below reports
        // this like a failure to read the file.
        if (u->rowsAffected() == 0)
            throw data::RecordChangedError({}, true);
    } catch (...) {
        ui::error(tr("Erro ao Anexar o Arquivo. Por favor verifique.") +
                      textoBruto(std::current_exception()),
                  this);
        nome->setAsString(QStringLiteral("Nenhum"));
        return;
    }
    anexoGravado(p, nomeArquivo);
}

// Called right after the UPDATE, with nothing typed since postaFornecedor posted the row, so the
// cancel below loses no input. The edit is closed first, then the stored name is replaced, and
// then the row is opened again.
void TF_CotacaoCompraDetalhe::anexoGravado(PainelFornecedor* p, const QString& nome) {
    // The row holds the name the database now holds as read, so that the next save of the
    // supplier does not write it again (nor find it changed by someone else).
    Query* q = p->Q_Fornecedor;
    if (editando(q))
        q->cancel();
    q->refreshStoredValues(q->recNo() - 1,
                           {{q->fieldByName(QStringLiteral("NOME_ANEXO"))->index(), nome}});
    q->edit();
}

// Clears file and name in the database together, while the row on screen shows "Nenhum". Unlike in
// AnexaDocumento, an error here goes on to the caller.
void TF_CotacaoCompraDetalhe::RemoveAnexo(PainelFornecedor* p) {
    if (!postaFornecedor(p))
        return;
    Query* q = p->Q_Fornecedor;
    TempQuery u({QStringLiteral("UPDATE KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                 QStringLiteral("   SET ANEXO = NULL, NOME_ANEXO = NULL"),
                 QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                ":id_cotacao_compra_fornecedor")});
    u->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(q->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    u->execSql();
    if (u->rowsAffected() == 0)
        throw data::RecordChangedError({}, true);
    anexoGravado(p, QStringLiteral("Nenhum"));
}

bool TF_CotacaoCompraDetalhe::AnexoSeguro(const QString& nome) {
    // Documents and pictures, which the programs that open them show without running anything
    // of theirs (macro-enabled office files excepted); whatever else the system might run (a
    // ".desktop" launcher, a script, a program) is not opened from here.
    static const QStringList seguros{
        QStringLiteral("pdf"),  QStringLiteral("txt"),  QStringLiteral("csv"),
        QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"),  QStringLiteral("bmp"),  QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ods"),  QStringLiteral("doc"),
        QStringLiteral("docx"), QStringLiteral("odt"),  QStringLiteral("rtf"),
        QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("odp")};
    // Only the text after the last dot counts, in lower case: "A.PDF" is accepted, "a.pdf.exe" is
    // judged as "exe". A name that has no dot, or has its only dot at the start as in ".pdf", is
    // refused.
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return ponto > 0 && seguros.contains(nome.mid(ponto + 1).trimmed().toLower());
}

// Copies the stored attachment to the private temporary folder and opens it with the system's
// program. Content and name are read from the database, so a file attached by another user after
// this row was read is the one opened.
void TF_CotacaoCompraDetalhe::AbreAnexo(PainelFornecedor* p) {
    if (!postaFornecedor(p))
        return;
    Query* q = p->Q_Fornecedor;
    TempQuery a({QStringLiteral("SELECT /*PRG# 2073*/ ANEXO, NOME_ANEXO"),
                 QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                 QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                ":id_cotacao_compra_fornecedor")});
    a->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setValue(q->fieldByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))->value());
    a->open();
    // Without a stored file there is nothing to open.
    if (a->isEmpty() || a->fieldByName(QStringLiteral("ANEXO"))->isNull())
        return;
    // The name comes from stored data, so it goes through NomeArquivoSeguro before it is used. The
    // type check and the path both take that same result.
    const QString nome =
        NomeArquivoSeguro(a->fieldByName(QStringLiteral("NOME_ANEXO"))->asString());
    if (!AnexoSeguro(nome)) {
        ui::warning(tr("O anexo \"%1\" não foi aberto: arquivos deste tipo podem executar "
                       "programas no computador. Abra-o fora do sistema, somente se confiar na "
                       "sua origem.")
                        .arg(nome),
                    this);
        return;
    }
    const QString caminho = QDir(pastaAnexos()).filePath(nome);
    // A copy left by an earlier opening under the same name is removed, so the file is created
    // anew.
    QFile::remove(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(a->fieldByName(QStringLiteral("ANEXO"))->asBytes()) < 0)
        throw Erro(tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, f.errorString()));
    // Closed before the other program starts, so that it finds all the bytes written. The copy is
    // then limited to reading and writing by its owner.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ui::openWithSystem(caminho, this);
}

// --- the process header ------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::b_LocalClick() {
    // Chooses the delivery place of the process itself, in MainTable, and has DBEdit3Exit fetch
    // its name.
    DBEdit3->setFocus();
    const QVariant local =
        pesquisa(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                 QStringLiteral("KORVA_MAT.LOCAL_ENTREGA"));
    if (data::isNull(local) || !MainTable)
        return;
    if (!editando(MainTable))
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->setValue(local);
    DBEdit3Exit();
}

// Shows the name for the typed place. Unlike edtLocalEntregaExit, it raises no error for an
// unknown code; the name just becomes blank.
void TF_CotacaoCompraDetalhe::DBEdit3Exit() {
    if (!editando(MainTable))
        return;
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_MAT.LOCAL_ENTREGA"), QStringLiteral("DESCRICAO_LOCAL"),
                   QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"),
                   MainTable->fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->value());
    MainTable->fieldByName(QStringLiteral("DESCRICAO_LOCAL"))
        ->setAsString(data::variantToText(nome));
}

bool TF_CotacaoCompraDetalhe::DBEdit3KeyDown(QKeyEvent* Key) {
    return pressionaPesquisa(Key, b_Local);
}

// Shows the destination company while REDESPACHO is checked. The name comes from the company query
// already open in F_CotacaoCompra when there is one, and otherwise from a lookup by company code.
void TF_CotacaoCompraDetalhe::DBCkB_RedespachoClick() {
    const bool redespacho = MainTable && MainTable->active() &&
                            MainTable->fieldByName(QStringLiteral("REDESPACHO"))->asInteger() == 1;
    if (redespacho) {
        QString empresa;
        if (F_CotacaoCompra && F_CotacaoCompra->Q_Empresa && F_CotacaoCompra->Q_Empresa->active())
            empresa =
                F_CotacaoCompra->Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
        else
            empresa = NomeEmpresa(processo(QStringLiteral("CODIGO_EMPRESA")).toDouble());
        lblDestino->setText(tr("Destino: ") + empresa);
    }
    // Runs in both cases, so clearing the box hides the label again.
    lblDestino->setVisible(redespacho);
}

} // namespace compras::purchasing
