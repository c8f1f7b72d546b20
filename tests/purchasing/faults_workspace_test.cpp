// Fault suite, quotation workspace: a second buyer (another demo login, in a session of its own)
// saving the same quotation, a session ended by the server at a chosen statement of a save, and
// hostile values typed into the item list. Each case lost, hid or overwrote a buyer's work before.

#include "data/database.h"
#include "data/errors.h"
#include "data/guard.h"
#include "purchasing/U_CotacaoCompraDetalheJustificativa.h"
#include "workspace_support.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace testing_support;
using compras::data::DataSetState;

namespace {

// Process 2026/2 (company 1): ROLPAR (1), MECAPAR (2), DTI (3), all open. Material 30101: ROLPAR
// 11670.75 (a contract price, which the buyer cannot change), MECAPAR 10286.325, DTI nothing.
constexpr int kProcesso = 2;
constexpr int kMaterial = 30101;

class FaultWorkspace : public WorkspaceTest {
protected:
    // A purchase quantity other than the requested one asks for its justification on every save
    // of the row: answered `vezes` times.
    void justificaQuantidades(int vezes) {
        for (int i = 0; i < vezes; ++i)
            modal.then([this](QWidget* janela) {
                auto* d = qobject_cast<compras::purchasing::TF_CotacaoCompraDetalheJustificativa*>(
                    janela);
                ASSERT_NE(d, nullptr);
                d->Memo1->setPlainText("Quantidade da embalagem do fornecedor");
                ui->answer(compras::ui::Yes);
                d->B_OK->click();
            });
    }

    // Another buyer (MCOSTA, same rights, same company) commits a statement in a session of its
    // own; it must touch a row.
    void outroComprador(const QString& sql) {
        PGconn* c = TestDatabase::instance().connect(QStringLiteral("mcosta"));
        ASSERT_NE(c, nullptr);
        PGresult* r = PQexec(c, "select korva.pkg_korva__set_empresa(1)");
        PQclear(r);
        r = PQexec(c, sql.toUtf8().constData());
        const QString linhas = QString::fromUtf8(PQcmdTuples(r));
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        EXPECT_EQ(linhas, "1") << sql.toStdString();
        PQclear(r);
        PQfinish(c);
    }
    // The line of supplier `ordem` for material `codigo` of process 2, as an UPDATE's target.
    static QString linhaSql(int ordem, int codigo) {
        return QStringLiteral(
                   "id_cotacao_compra_fornecedor = (select f.id_cotacao_compra_fornecedor from "
                   "korva_mat.cotacao_compra_fornecedor f join korva_mat.cotacao_compra c using "
                   "(id_cotacao_compra) where c.ano_processo = 2026 and c.numero_processo = %1 "
                   "and f.ordem = %2) and codigo_material = %3")
            .arg(kProcesso)
            .arg(ordem)
            .arg(codigo);
    }
    // Ends the workspace's session on the server just before the n-th statement that starts
    // with `inicio`.
    void terminaNa(const QByteArray& inicio, int n) {
        auto contagem = std::make_shared<int>(0);
        const int pid = PQbackendPID(conn);
        db->beforeStatement = [=](const QByteArray& sql) {
            if (sql.trimmed().startsWith(inicio) && ++*contagem == n)
                TestDatabase::instance().exec(
                    QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        };
    }
    // The material's three lines (quantity and price), read in a session of their own (the
    // workspace's may be gone).
    static QString linhaFora() {
        PGconn* c = TestDatabase::instance().connect();
        PGresult* r = PQexec(
            c, ("select string_agg(f.ordem || ':' || m.quantidade_compra || ':' || "
                "coalesce(m.valor_unitario, 0), ' ' order by f.ordem) from "
                "korva_mat.cotacao_compra_material m join korva_mat.cotacao_compra_fornecedor f "
                "using (id_cotacao_compra_fornecedor) join korva_mat.cotacao_compra c using "
                "(id_cotacao_compra) where c.ano_processo = 2026 and c.numero_processo = " +
                QByteArray::number(kProcesso) +
                " and m.codigo_material = " + QByteArray::number(kMaterial))
                   .constData());
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        PQfinish(c);
        return v;
    }
    double preco(int ordem) {
        return linha(kProcesso, ordem, kMaterial, "valor_unitario").toDouble();
    }
};

// A buyer who opened the process before another buyer saved supplier 2's price types only
// supplier 3's: supplier 2 keeps the other buyer's 77.77 (it went back to the value read).
TEST_F(FaultWorkspace, SavingOneSupplierKeepsAnotherBuyersPriceOfTheSameItem) {
    abre(kProcesso, [&] {
        material(kMaterial);
        outroComprador(
            "update korva_mat.cotacao_compra_material set valor_unitario = 77.77 where " +
            linhaSql(2, kMaterial));
        digitaItem("VALOR_UNITARIO_3", 300);
        salva();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(preco(3), 300);
        EXPECT_EQ(preco(2), 77.77);
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from korva_mat.cotacao_compra_material_log "
                                  "where usuario = 'COMPRADOR' and valor_anterior like '77.77%'")),
            "0")
            << "the change log blames this buyer for undoing the other's price";
    });
}

// Both buyers typed supplier 3's price: nothing of this buyer's row is written (not even supplier
// 2's quantity, written first), the buyer is told what the other changed, the row shows the stored
// price as read and keeps the typed ones for a second save, which then goes through.
TEST_F(FaultWorkspace, APriceChangedMeanwhileIsNotOverwrittenAndTheTypedRowIsKept) {
    abre(kProcesso, [&] {
        material(kMaterial);
        const QString antes2 = linha(kProcesso, 2, kMaterial, "quantidade_compra");
        outroComprador(
            "update korva_mat.cotacao_compra_material set valor_unitario = 77.77 where " +
            linhaSql(3, kMaterial));
        digitaItem("QUANTIDADE_COMPRA_2", 36);
        digitaItem("VALOR_UNITARIO_3", 290);
        justificaQuantidades(1);
        salva();
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("alterado ou excluído por outro usuário"))
            << erros.textos[0].toStdString();
        EXPECT_EQ(linha(kProcesso, 2, kMaterial, "quantidade_compra"), antes2)
            << "half of the row was written";
        EXPECT_EQ(preco(3), 77.77);
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Edit);
        EXPECT_EQ(campo("QUANTIDADE_COMPRA_2")->asFloat(), 36);
        EXPECT_EQ(campo("VALOR_UNITARIO_3")->asFloat(), 290);
        EXPECT_NEAR(campo("VALOR_UNITARIO_3")->oldValue().toDouble(), 77.77, 1e-9);
        erros.textos.clear();
        justificaQuantidades(1);
        salva();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(linha(kProcesso, 2, kMaterial, "quantidade_compra").toDouble(), 36);
        EXPECT_EQ(preco(3), 290);
    });
}

// The line was deleted by someone else while the buyer typed over it: the save fails with the
// message instead of reporting success.
TEST_F(FaultWorkspace, PriceOfALineDeletedMeanwhileIsNotReportedAsSaved) {
    abre(kProcesso, [&] {
        material(kMaterial);
        TestDatabase::instance().exec("delete from korva_mat.cotacao_compra_material where " +
                                      linhaSql(2, kMaterial));
        digitaItem("VALOR_UNITARIO_2", 290);
        salva();
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("alterado ou excluído por outro usuário"));
        EXPECT_EQ(w->Q_Material->state(), DataSetState::Edit);
        ui->allowUnscripted();
        w->Q_Material->cancelUpdates();
    });
}

// The session killed on the second supplier's update of a row where all three changed (ROLPAR's
// and MECAPAR's quantities, DTI's price): nothing of the row is stored; the workspace can still be
// left, giving up what it could not save.
TEST_F(FaultWorkspace, SessionKilledOnTheSecondSupplierLeavesNoneOfTheRow) {
    abre(kProcesso, [&] {
        material(kMaterial);
        const QString antes = linhaFora();
        digitaItem("QUANTIDADE_COMPRA_1", 36);
        digitaItem("QUANTIDADE_COMPRA_2", 37);
        digitaItem("VALOR_UNITARIO_3", 303);
        terminaNa("WITH ALTERADA", 2);
        justificaQuantidades(2);
        salva();
        db->beforeStatement = nullptr;
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(db->connectionLost());
        EXPECT_EQ(linhaFora(), antes) << "half of the row was stored";
        EXPECT_EQ(campo("QUANTIDADE_COMPRA_2")->asFloat(), 37) << "the typed row was lost";

        // Leaving: the save fails again (the session is gone); the buyer is asked whether to
        // discard and the window goes.
        ui->answer(compras::ui::Yes);
        fecha();
        EXPECT_FALSE(w->isVisible()) << "the workspace cannot be left";
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_TRUE(ui->lastMessage()->text.contains("descartar"))
            << ui->lastMessage()->text.toStdString();
    });
}

// Saving a row after one typed price: a bounded number of statements and one commit, whatever
// the number of suppliers (before: an update and a sum per supplier, each committed alone).
TEST_F(FaultWorkspace, SavingARowAfterOneTypedPriceIsAFewStatementsAndOneCommit) {
    abre(kProcesso, [&] {
        material(kMaterial);
        const double antes = fornecedor(3)->fieldByName("VALOR_TOTAL")->asFloat();
        digitaItem("VALOR_UNITARIO_3", 250); // 35 x 250, no taxes
        db->resetCounts();
        salva();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_LE(db->counts().statements, 3u);
        EXPECT_EQ(db->counts().commits, 1u);
        EXPECT_EQ(preco(3), 250);
        // The supplier's total follows from the sum the save returned.
        EXPECT_NEAR(fornecedor(3)->fieldByName("VALOR_TOTAL")->asFloat(), antes + 8750, 1e-6);
    });
}

// Values no quotation can hold are refused where they are typed, with the supplier's column
// named; nothing reaches the database.
TEST_F(FaultWorkspace, ImpossiblePricesAreRefusedNamingTheColumn) {
    abre(kProcesso, [&] {
        material(kMaterial);
        const double antes = preco(1);
        // The last: more integer digits than a price shown with five decimals holds exactly.
        for (const char* valor : {"NaN", "inf", "1e308", "99999999999999"}) {
            SCOPED_TRACE(valor);
            erros.textos.clear();
            compras::data::guarded([&] { digitaItem("VALOR_UNITARIO_1", QString(valor)); });
            ASSERT_EQ(erros.textos.size(), 1);
            EXPECT_TRUE(erros.textos[0].contains(valor)) << erros.textos[0].toStdString();
            EXPECT_TRUE(erros.textos[0].contains("Unitário")) << erros.textos[0].toStdString();
        }
        EXPECT_FALSE(std::isnan(campo("TOTAL_MENOR_VALOR")->asFloat()));
        erros.textos.clear();
        salva();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(preco(1), antes);
    });
}

// The buyer closes the workspace while it still builds (its item list being read): the window
// goes once the load is over and its modal run ends with it (before, the loop went on with the
// window hidden and the program could not be used).
TEST_F(FaultWorkspace, ClosingWhileTheWorkspaceLoadsEndsItsModalRun) {
    bool fechou = false;
    const auto abreItens = w->Q_Material->beforeOpen;
    w->Q_Material->beforeOpen = [&, abreItens](compras::data::Query& q) {
        if (!fechou) {
            fechou = true;
            w->close();
        }
        if (abreItens)
            abreItens(q);
    };
    // A run that never ends fails here rather than at the test's time-out.
    bool preso = false;
    QTimer guarda;
    guarda.setInterval(200);
    int voltas = 0;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        if (w->isVisible() || ++voltas < 25)
            return;
        preso = true;
        w->QDialog::done(QDialog::Rejected);
    });
    guarda.start();
    mostraNaLista(kProcesso);
    ASSERT_FALSE(HasFatalFailure());
    ui->allowUnscripted();
    lista->B_Altera->click();
    guarda.stop();
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(preso) << "the modal run went on with the window hidden";
    EXPECT_FALSE(w->isVisible());
}

// Opening an attachment: documents and pictures open with the system's program; anything that
// could run (a launcher, a script, a program) is not handed to it.
TEST(FaultAttachment, OnlyTypesThatCannotRunCodeAreOpened) {
    struct {
        const char* nome;
        bool abre;
    } casos[] = {{"Proposta.pdf", true},   {"tabela.XLSX", true},
                 {"foto.jpeg", true},      {"relatorio.pdf.desktop", false},
                 {"instala.sh", false},    {"programa.exe", false},
                 {"planilha.xlsm", false}, {"sem_extensao", false},
                 {".pdf", false},          {"atalho.lnk", false}};
    for (const auto& c : casos)
        EXPECT_EQ(TF_CotacaoCompraDetalhe::AnexoSeguro(c.nome), c.abre) << c.nome;
}

} // namespace
