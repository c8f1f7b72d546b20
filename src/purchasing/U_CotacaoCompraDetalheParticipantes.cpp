// The suppliers taking part in the quotation: adding them through the participant dialog,
// removing one with its panel's "X", their contact data, their BRC homologation and the BRC
// check of an item row.

#include "AguardeDetalhe.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompraDetalhe.h"
#include "U_CotacaoCompraDetalheFornecedor.h"
#include "U_CotacaoCompraDetalheParticipante.h"
#include "data/tempquery.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QLabel>
#include <memory>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;

namespace {

// The supplier's latest BRC homologation, ready to open.
std::unique_ptr<TempQuery> consultaHologBRC(double codigoFornecedor) {
    // Sorted by final date, newest first, and cut to one row. The query is returned unopened so
    // that the caller can open several together.
    auto q = std::make_unique<TempQuery>(QStringList{
        QStringLiteral("SELECT /*PRG# 2073*/ ID_HOMOLOG_FORNECEDOR, DESCRICAO_SITUACAO"),
        QStringLiteral("  FROM KORVA_MAT.V_BRC_HOMOLOG_FORNCEDOR"),
        QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor"),
        QStringLiteral(" ORDER BY DATA_FINAL DESC"), QStringLiteral(" LIMIT 1")});
    (*q)->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    return q;
}

// The id of the homologation read by consultaHologBRC when it is in force, 0 otherwise.
int hologBRCVigente(const Query& q) {
    // Only the latest homologation counts: when its situation is not "VIGENTE", an older one is
    // not looked for. The text is trimmed and put in capitals before the comparison.
    if (q.isEmpty() ||
        q.fieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->asString().trimmed().toUpper() !=
            QLatin1String("VIGENTE"))
        return 0;
    return int(q.fieldByName(QStringLiteral("ID_HOMOLOG_FORNECEDOR"))->asInteger());
}

} // namespace

// The single case of the method below. Taking front() is valid because the answer has one entry
// for each code given.
int TF_CotacaoCompraDetalhe::VerificaHologBRCFornecedor(double codigoFornecedor) {
    return VerificaHologBRCFornecedores({codigoFornecedor}).front();
}

std::vector<int>
TF_CotacaoCompraDetalhe::VerificaHologBRCFornecedores(const std::vector<double>& codigos) {
    // The answer runs parallel to the codes. For the codes 12, 0 and 30 it holds the id or 0 for
    // the first and third, and -1 for the second, which is not looked up.
    std::vector<int> holog(codigos.size(), -1);
    // This vector owns the queries while `abrir` holds bare pointers to them, so it must live
    // until the results are read. Skipped codes leave an empty pointer, which the last loop tests.
    std::vector<std::unique_ptr<TempQuery>> consultas(codigos.size());
    std::vector<Query*> abrir;
    for (size_t i = 0; i < codigos.size(); ++i)
        if (codigos[i] > 0) {
            consultas[i] = consultaHologBRC(codigos[i]);
            abrir.push_back(consultas[i]->get());
        }
    Query::openTogether(abrir);
    for (size_t i = 0; i < codigos.size(); ++i)
        if (consultas[i])
            holog[i] = hologBRCVigente(**consultas[i]);
    return holog;
}

// --- adding ------------------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::IncluiParticipante() {
    // Changes pending in the main record are stored before suppliers are added, and the record is
    // then put back into editing for the user to go on.
    if (editando(MainTable)) {
        Grava();
        MainTable->edit();
    }
    FInserindoFornecedor = true;
    auto dialogo = std::unique_ptr<TF_CotacaoCompraDetalheParticipante>(
        framework::CriaForm<TF_CotacaoCompraDetalheParticipante>(this, this));
    // The refresh sits in a destructor because it is needed however the dialog ends: suppliers
    // inserted before a refusal stay, even if the user then cancels. It is declared after the
    // dialog and so runs while the dialog still exists.
    struct Reconstroi {
        TF_CotacaoCompraDetalhe* w;
        ~Reconstroi() {
            // Cleared first, so that the refresh below already runs outside the inserting state.
            w->FInserindoFornecedor = false;
            // An exception leaving a destructor would end the program, so the refresh runs through
            // the guard.
            data::guarded([this] {
                w->OpenQueryFornecedor();
                // Panels are numbered from 1, and a number without a panel is passed over.
                for (int i = 1; i <= w->nFornecedores_; ++i)
                    if (PainelFornecedor* p = w->painelFornecedor(i))
                        w->rdgFretePorContaClick(p);
                w->MontarAbrirQueryMaterial();
                w->HabilitaDesabilitaBotaoVencedor();
                w->AtualizaGridsFornecedores();
            });
            delete w->FLoading;
            w->FLoading = nullptr;
        }
    } reconstroi{this};
    dialogo->exec();
}

// Adds one supplier to the quotation and shows the panel for it. The database work is one
// transaction, which hands back whether the supplier was inserted and at which position; the
// screen is touched after it has ended. False means the supplier was already there.
bool TF_CotacaoCompraDetalhe::InsereFornecedor(const QVariant& codigo_material,
                                               const QVariant& codigo_fornecedor) {
    const QVariant cotacao = processo(QStringLiteral("ID_COTACAO_COMPRA"));
    bool inserido = false;
    int ordem = 0;
    // Position, row and lines together: a failure leaves no supplier without lines.
    data::emTransacao(Q_Material->database(), [&] {
        // Two buyers adding suppliers to the process take their positions one after the other.
        TempQuery trava({QStringLiteral("SELECT /*PRG# 2073*/ NUMERO_PROCESSO"),
                         QStringLiteral("  FROM KORVA_MAT.PROCESSO_COMPRA"),
                         QStringLiteral(" WHERE ANO_PROCESSO = :ano_processo"),
                         QStringLiteral("   AND NUMERO_PROCESSO = :numero_processo"),
                         QStringLiteral("   FOR UPDATE")});
        trava->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        trava->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        // Opening the query takes the row lock, which lasts to the end of the transaction. It must
        // come before the highest position is read: with 3 suppliers, two buyers could otherwise
        // both read 3 and both take position 4.
        trava->open();
        // COALESCE covers the quotation without suppliers, where MAX is null: the first one gets
        // position 1.
        TempQuery maior({QStringLiteral("SELECT /*PRG# 2073*/ COALESCE(MAX(ORDEM), 0) + 1 ORDEM"),
                         QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                         QStringLiteral(" WHERE ID_COTACAO_COMPRA = :id_cotacao_compra")});
        maior->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
        maior->open();
        ordem = int(maior->fieldByName(QStringLiteral("ORDEM"))->asInteger());
        // The key is drawn beforehand so that the row can be looked for by it after the insertion.
        const double chave =
            ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR"));
        TempQuery insere({QStringLiteral(
            "SELECT KORVA_MAT.insere_fornecedor_cotacao(:id_cotacao_compra_fornecedor, "
            ":id_cotacao_compra, :codigo_fornecedor, :ordem, :codigo_material, :codigo_empresa) "
            "FROM DUAL")});
        insere->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(chave);
        insere->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
        insere->paramByName(QStringLiteral("codigo_fornecedor")).setValue(codigo_fornecedor);
        insere->paramByName(QStringLiteral("ordem")).setAsInteger(ordem);
        insere->paramByName(QStringLiteral("codigo_material")).setValue(codigo_material);
        insere->paramByName(QStringLiteral("codigo_empresa"))
            .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
        // The insertion is a database function called through a SELECT, so opening the query is
        // what carries it out.
        insere->open();
        // Another user may have added the supplier meanwhile: then the key was never used.
        TempQuery existe({QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) N"),
                          QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
                          QStringLiteral(" WHERE ID_COTACAO_COMPRA_FORNECEDOR = "
                                         ":id_cotacao_compra_fornecedor")});
        existe->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(chave);
        existe->open();
        inserido = existe->fieldByName(QStringLiteral("N"))->asInteger() > 0;
        // Leaves just the transaction's block. No lines are generated, and the message follows
        // outside.
        if (!inserido)
            return;
        // Generates the quotation lines for the new key, so the supplier's row has to exist by
        // now.
        TempQuery gera(
            {QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra_material__gera_cotacao_material("
                            ":id_cotacao_compra, 'F', :chave) FROM DUAL")});
        gera->paramByName(QStringLiteral("id_cotacao_compra")).setValue(cotacao);
        gera->paramByName(QStringLiteral("chave")).setAsFloat(chave);
        gera->open();
    });
    // Told after the transaction, so the process row is not kept locked while the user reads the
    // message.
    if (!inserido) {
        ui::information(tr("O fornecedor %1 já participa desta cotação.")
                            .arg(data::variantToText(codigo_fornecedor)),
                        this);
        return false;
    }
    if (editando(MainTable)) {
        Grava();
        MainTable->edit();
    }
    TotalFornecedores(true);
    // The position given in the transaction is also the panel's number, by which the panel is
    // fetched right after.
    CriaPainelFornecedor(ordem);
    if (PainelFornecedor* p = painelFornecedor(ordem)) {
        // A supplier just added cannot be made the winner from here yet, but can be removed and
        // can receive documents.
        p->btnVencedor->setEnabled(false);
        p->btnAlteraVencedor->setEnabled(false);
        p->btnExcluiFornecedor->setEnabled(true);
        p->btnAdicDocumento->setEnabled(true);
        p->btnExcDocumento->setEnabled(true);
        p->PanelFornecedorBotoes->setEnabled(true);
        // Emptied first so that the formats are not listed twice; they come as one text with a
        // format on each line.
        p->ComboProposta->clear();
        p->ComboProposta->addItems(FormatosEnvioProposta().split(QLatin1Char('\n')));
    }
    return true;
}

// --- removing ----------------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::ExcluiParticipante(PainelFornecedor* p) {
    // A main record not stored yet is saved first, since the removal works on rows already in the
    // database.
    if (MainTable && MainTable->state() == data::DataSetState::Insert) {
        Grava();
        MainTable->edit();
    }
    Query* q = p->Q_Fornecedor;
    if (!q->active() || q->isEmpty())
        return;
    const QString nome = q->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString();
    // The preset answer is No, so a hasty Enter removes nothing.
    if (ui::message(ui::MessageKind::Confirmation,
                    tr("Deseja excluir o participante ") + nome + QStringLiteral(" ?"),
                    ui::Yes | ui::No, ui::No, this) != ui::Yes)
        return;
    // The notice is tied to this object and stays until the method ends, the refresh included.
    const AguardeDetalhe aguarde(this, tr("Excluindo participante. Por favor aguarde..."));
    // An edit left open on the supplier is dropped, as its row is about to be deleted.
    if (editando(q))
        q->cancel();
    // The row goes and the others close up together: positions stay 1..N whatever fails.
    data::emTransacao(
        q->database(),
        [&] {
            q->deleteRecord();
            // Sends the deletion to the database before the positions are closed up, so the
            // function no longer finds the row: of 1, 2, 3 and 4, removing 2 leaves 1, 2 and 3.
            q->applyUpdates();
            TempQuery reorganiza(
                {QStringLiteral("SELECT KORVA_MAT.pkg_cotacao_compra_fornecedor__reorganiza_ordem("
                                ":id_cotacao_compra) FROM DUAL")});
            reorganiza->paramByName(QStringLiteral("id_cotacao_compra"))
                .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
            reorganiza->open();
        },
        [q] { q->cancelUpdates(); });
    // The pending changes are let go only once the transaction has succeeded; on a failure
    // cancelUpdates has brought the record back instead.
    q->commitUpdates();
    p->hide();
    // The suppliers behind the removed one now have other positions, so materials, suppliers,
    // buttons and grids are all read or set anew.
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    HabilitaDesabilitaBotaoVencedor();
    AtualizaGridsFornecedores();
}

// --- contact data ------------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::txtRazaoFornecedorClick(PainelFornecedor* p) {
    if (!p->Q_Fornecedor->active() || p->Q_Fornecedor->isEmpty())
        return;
    AtualizaDadosMateriais();
    AlteraParticipante(p);
}

// Opens the supplier's own form and then brings the panel up to date with whatever was changed
// there. The inner block destroys the form before the query is read again.
void TF_CotacaoCompraDetalhe::AlteraParticipante(PainelFornecedor* p) {
    Query* q = p->Q_Fornecedor;
    {
        auto form = std::unique_ptr<TF_CotacaoCompraDetalheFornecedor>(
            framework::CriaForm<TF_CotacaoCompraDetalheFornecedor>(this));
        form->Abre(q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    }
    // An open edit is posted first, because closing the query would otherwise end it; the
    // reopening then fetches the stored data.
    if (editando(q))
        q->post();
    q->close();
    q->open();
    // The two labels are filled by hand, and are emptied when the supplier's row is no longer
    // found.
    p->txtRazaoFornecedor->setText(
        q->isEmpty() ? QString()
                     : q->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString());
    p->txtVendedorFornecedor->setText(
        q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("VENDEDOR"))->asString());
}

// --- the BRC check of an item row --------------------------------------------------------------

void TF_CotacaoCompraDetalhe::ValidaMaterialBRC() {
    // Without a parameter row, or with the setting other than 1, tracked and untracked items may
    // be mixed.
    if (Q_Parametros->isEmpty() ||
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))->asInteger() != 1)
        return;
    const QVariant tipo = Q_Material->fieldByName(QStringLiteral("ID_TIPO_MATERIAL_BRC"))->value();
    // An item counts as tracked when it has a BRC type; null and 0 both mean that it has none.
    const bool rastreado = !data::isNull(tipo) && data::variantToDouble(tipo) != 0;
    // Keeps a quotation to one kind of item. With 2 tracked items, one without a type is refused;
    // with the count at exactly 0, one with a type is refused. A count below 0 would pass both
    // tests.
    if (FItensRastreados > 0 && !rastreado) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item "
                     "não rastreado. Por favor verifique."),
                  this);
        data::raiseAbort();
    }
    if (FItensRastreados == 0 && rastreado) {
        ui::error(tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um "
                     "item rastreado. Por favor verifique."),
                  this);
        // The abort, like the one above, stops the caller's operation after the message has been
        // shown.
        data::raiseAbort();
    }
}

} // namespace compras::purchasing
