// The two read-only views that help judge a request: the pending requests of a material (alone and
// from the entry form, whose panel must count as the dialog does) and the purchase history search
// with its report.

#include "data/datasetmodel.h"
#include "framework/GridViews.h"
#include "framework/U_Preview.h"
#include "framework/report/devices.h"
#include "framework/report/viewer.h"
#include "requests/U_Historico_Consumo_Compras.h"
#include "requests/U_Rel_Historico_Consumo_Compras.h"
#include "requests/U_SolicitacoesPendentes.h"
#include "solicitacao_support.h"
#include "support/printout.h"
#include "support/screenshot.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::requests::TF_Historico_Consumo_Compras;
using compras::requests::TF_Rel_Historico_Consumo_Compras;
using compras::requests::TF_SolicitacoesPendentes;

namespace {

// Material 30108 has two approved, open requests in company 1, warehouse 12: the older of 4 units
// (six days ago) and one of 2 units (two days ago).
class ConsultaTest : public SolicitacaoFixture {
protected:
    // The two requests are told apart only by material and quantity, so the tests never hold a
    // fixed request number. Both must exist in the demo data; an empty number ends the test here
    // instead of letting it compare against blanks.
    void SetUp() override {
        SolicitacaoFixture::SetUp();
        velha_ = numeroOnde("s.codigo_material = 30108 and s.quantidade = 4");
        nova_ = numeroOnde("s.codigo_material = 30108 and s.quantidade = 2");
        // The year comes from the stored older request, not from today's date. The tests then use
        // it for both requests, so both are expected to bear the same year.
        ano_ = scalar("select ano_solicitacao from korva_mat.solicitacao_compra where "
                      "numero_solicitacao = " +
                      velha_)
                   .toInt();
        ASSERT_FALSE(velha_.isEmpty());
        ASSERT_FALSE(nova_.isEmpty());
    }
    // A copy of the older request with other values (a jsonb object of columns).
    void copiaVelha(const QString& valores) {
        // The right side of || wins in a jsonb merge, so the given keys replace the older
        // request's columns and the others, such as date and material, stay as they are. A copy
        // therefore needs its own number and id in the object. The text is placed between single
        // quotes in the SQL and must not contain one.
        TestDatabase::instance().exec(
            "INSERT INTO korva_mat.solicitacao_compra SELECT * FROM jsonb_populate_record("
            "NULL::korva_mat.solicitacao_compra, (SELECT to_jsonb(s) || '" +
            valores + "'::jsonb FROM korva_mat.solicitacao_compra s WHERE numero_solicitacao = " +
            velha_ + "))");
    }
    // Kept as text because they are spliced into SQL and into the expected "number:quantity" and
    // "year/number" strings.
    QString velha_, nova_;
    int ano_ = 0;
};

// --- pending requests -------------------------------------------------------------------------

class PendentesTest : public ConsultaTest {};

// One dialog serves all the cases, so each call of atualiza_Grid must also replace the rows and
// the total left by the case before.
TEST_F(PendentesTest, ListsTheOpenRequestsOfTheMaterialOnTheBaseDate) {
    // A third one in another warehouse of the company, and a closed one closed yesterday.
    copiaVelha(
        R"({"numero_solicitacao": 9001, "id_solicitacao_compra": 9001, "codigo_almoxarifado": 11,)"
        R"( "quantidade": 3})");
    // Closed yesterday at 10:00: seen from today it is listed with quantity 0, seen from a base
    // date three days back it was still open and counts its full 7.
    copiaVelha(R"({"numero_solicitacao": 9002, "id_solicitacao_compra": 9002, "quantidade": 7,)"
               R"( "usuario_baixa": "COMPRADOR", "data_baixa": ")" +
               QDate::currentDate().addDays(-1).toString(Qt::ISODate) + R"(T10:00:00"})");
    // The copies keep the older request's date, so they sort between it and the newer one. With
    // warehouse 0 the total is 4 + 3 + 0 + 2 = 9; warehouse 12 drops the 3 of warehouse 11 and
    // gives 6.
    struct Caso {
        const char* nome;
        double almoxarifado;
        int diasAtras;         // base date
        QString numeroProprio; // the request being entered
        QStringList esperados; // number:quantity, in the dialog's order
        double total;
    } casos[] = {
        {"warehouse 0 covers every warehouse of the company",
         0,
         0,
         "0",
         {velha_ + ":4", "9001:3", "9002:0", nova_ + ":2"},
         9},
        {"one warehouse", 12, 0, "0", {velha_ + ":4", "9002:0", nova_ + ":2"}, 6},
        {"the request being entered is left out", 12, 0, nova_, {velha_ + ":4", "9002:0"}, 4},
        {"a request closed after the base date still counts",
         12,
         3,
         "0",
         {velha_ + ":4", "9002:7"},
         11},
    };
    auto* f = createForm<TF_SolicitacoesPendentes>();
    for (const Caso& c : casos) {
        // Three days back falls between the two demo requests, six and two days old. The newer one
        // is then not yet made and leaves the list, and the total becomes 4 + 7 = 11.
        const QDateTime base = QDateTime::currentDateTime().addDays(-c.diasAtras);
        // The own number goes in together with its year; 0 stands for no request of one's own, so
        // nothing is left out.
        f->atualiza_Grid(c.numeroProprio.toDouble(), ano_, base, c.almoxarifado, 1, 30108);
        QStringList linhas;
        compras::data::Query* q = f->Q_SolicitacoesPendentes;
        for (q->first(); !q->eof(); q->next())
            linhas << q->fieldByName("NUMERO_SOLICITACAO")->asString() + ":" +
                          QString::number(q->fieldByName("QUANTIDADE")->asFloat());
        EXPECT_EQ(linhas, c.esperados) << c.nome;
        EXPECT_DOUBLE_EQ(f->total(), c.total) << c.nome;
    }
    // Without the closing feature the closed request is simply open.
    TestDatabase::instance().exec("UPDATE korva.config_korva SET utiliza_baixa_solicit_compra = 0");
    // Warehouse 12 again, now with the closed request at its full quantity: 4 + 7 + 2 = 13. The 3
    // units of warehouse 11 stay out.
    f->atualiza_Grid(0, ano_, QDateTime::currentDateTime(), 12, 1, 30108);
    EXPECT_DOUBLE_EQ(f->total(), 13);
    semErros();
}

// Two modal windows are nested here: the entry form opened from the list, and the dialog opened
// from the form. Each handler runs inside the click that opens its window.
TEST_F(PendentesTest, TheEntryFormsPanelAndTheDialogCountTheSameRequests) {
    // Awaiting approval, so that it opens for editing.
    TestDatabase::instance().exec("UPDATE korva_mat.solicitacao_compra SET aprovado = 'P', "
                                  "data_aprovacao = NULL WHERE numero_solicitacao = " +
                                  nova_);
    // The list is opened after the update, so it already shows the request as awaiting approval.
    abre();
    posiciona(nova_);
    // Set only in the innermost handler, so the test also fails if that dialog never opened or an
    // assertion ended its handler early.
    bool viu = false;
    modal.then([&](QWidget*) {
        auto* d = detalhe();
        // The request being edited is not pending for itself: only the older one.
        EXPECT_EQ(d->stSolicitacoesPendentes->text(), "4,00");
        ASSERT_TRUE(d->B_SolicitacoesPendentes->isVisible());
        // Registered before the click further down, because that click does not return until the
        // dialog is closed.
        modal.then([&](QWidget* w) {
            auto* p = qobject_cast<TF_SolicitacoesPendentes*>(w);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle(), "Solicitações Pendentes");
            EXPECT_EQ(p->Q_SolicitacoesPendentes->recordCount(), 1);
            EXPECT_DOUBLE_EQ(p->total(), 4);
            screenshot(p, "pending_requests");
            viu = true;
            // Ends the inner modal run; only then does the form's handler go on to close the form
            // itself.
            p->B_Sair->click();
        });
        d->B_SolicitacoesPendentes->click();
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(modal.done());
    EXPECT_TRUE(viu);
    semErros();
}

// --- purchase history -------------------------------------------------------------------------

class HistoricoTest : public ConsultaTest {
protected:
    // Gives the form a period of 30 days, wide enough for both demo requests, and the material. It
    // does not search: the caller clicks SpeedButton2 when its own criteria are set.
    TF_Historico_Consumo_Compras* abreHistorico() {
        auto* h = showForm<TF_Historico_Consumo_Compras>();
        h->DateEdit1->setText(QDate::currentDate().addDays(-30).toString("dd/MM/yyyy"));
        h->DateEdit2->setText(QDate::currentDate().toString("dd/MM/yyyy"));
        h->Edit1->setText("30108");
        // Setting the text does not leave the field, so the exit handler is called directly; it
        // looks up the material's name for Label4.
        h->Edit1Exit();
        return h;
    }
    // Reads the rows in the order the search gave them and leaves the dataset at its end, so a
    // caller that needs a current row must position it again.
    static QStringList listadas(TF_Historico_Consumo_Compras* h) {
        QStringList out;
        compras::data::Query* q = h->Q_Solicitacao;
        for (q->first(); !q->eof(); q->next())
            out << q->fieldByName("ANO_SOLICITACAO")->asString() + "/" +
                       q->fieldByName("NUMERO_SOLICITACAO")->asString();
        return out;
    }
    // Previews the selected rows; returns the requests the report holds (year/number).
    QStringList visualiza(TF_Historico_Consumo_Compras* h, const char* foto = nullptr) {
        QStringList out;
        // The list is filled while the preview is open, from the dataset of the report the viewer
        // holds, and is returned once the click has ended. If an assertion in the handler fails,
        // the list comes back empty.
        modal.then([&](QWidget* w) {
            auto* p = qobject_cast<compras::TF_Preview*>(w);
            ASSERT_NE(p, nullptr);
            auto* r = qobject_cast<TF_Rel_Historico_Consumo_Compras*>(p->ppViewer1->report());
            ASSERT_NE(r, nullptr);
            compras::data::Query* q = r->Q_Relatorio;
            for (q->first(); !q->eof(); q->next())
                out << q->fieldByName("ANO_SOLICITACAO")->asString() + "/" +
                           q->fieldByName("NUMERO_SOLICITACAO")->asString();
            if (foto)
                screenshot(p, foto);
            // The preview is modal: without this the click on B_Visualiza would not return.
            p->B_Sair->click();
        });
        h->B_Visualiza->click();
        EXPECT_TRUE(modal.done());
        return out;
    }
};

// With 2025 as the current year, joined digits would put 2024/15 at 202415, between 20251 and
// 2025999999. Compared as pairs, 2024 comes before 2025 whatever the number is.
TEST_F(HistoricoTest, TheRequestRangeComparesYearAndNumberPairs) {
    // Number 15 of the year before: by the digits of year and number it would lie inside this
    // year's range from 1 to 999999.
    copiaVelha(
        QStringLiteral(
            R"({"ano_solicitacao": %1, "numero_solicitacao": 15, "id_solicitacao_compra": 9003})")
            .arg(ano_ - 1));
    const QString anterior = QString::number(ano_ - 1) + "/15";
    const QString velha = QString::number(ano_) + "/" + velha_;
    const QString nova = QString::number(ano_) + "/" + nova_;
    // Both ends of the range belong to it: the fourth case starts and ends at the newer request
    // and still finds it. The third ends at the older request and expects the newer one to be
    // missing, which relies on the newer having the higher number.
    struct Caso {
        int anoInicial, numeroInicial, anoFinal, numeroFinal;
        QStringList esperadas;
    } casos[] = {
        {ano_, 1, ano_, 999999, {velha, nova}},
        {ano_ - 1, 1, ano_ - 1, 999999, {anterior}},
        {ano_ - 1, 15, ano_, velha_.toInt(), {anterior, velha}},
        {ano_, nova_.toInt(), ano_, nova_.toInt(), {nova}},
        {2000, 0, 9999, 999999999, {anterior, velha, nova}},
    };
    auto* h = abreHistorico();
    for (const Caso& c : casos) {
        h->Edit_Ano_Sol_Inicial->setValue(c.anoInicial);
        h->Edit_Numero_Sol_Inicial->setValue(c.numeroInicial);
        h->Edit_Ano_Sol_Final->setValue(c.anoFinal);
        h->Edit_Numero_Sol_Final->setValue(c.numeroFinal);
        // The same form searches again for each case, so rows of an earlier range must not remain.
        h->SpeedButton2->click();
        EXPECT_EQ(listadas(h), c.esperadas) << c.anoInicial << "/" << c.numeroInicial << " - "
                                            << c.anoFinal << "/" << c.numeroFinal;
    }
    EXPECT_TRUE(h->Button1->isEnabled());
    semErros();
}

// Covers the refusals before a search and before a preview. Each bad period must leave the dataset
// closed, and the good period afterwards shows that a refusal does not block the form.
TEST_F(HistoricoTest, DatesAreRequiredInOrderAndARequestMustBeSelected) {
    auto* h = abreHistorico();
    EXPECT_EQ(h->Label4->text(), scalar("select substr(nome, 1, 60) from korva_mat.material "
                                        "where codigo_material = 30108"));
    struct Caso {
        QString inicial, final;
        const char* mensagem;
    } casos[] = {
        {"", QDate::currentDate().toString("dd/MM/yyyy"),
         "Data Inicial ou Data Final não pode ser nula !"},
        {QDate::currentDate().toString("dd/MM/yyyy"),
         QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"),
         "Data Inicial não pode ser maior que Data Final !"},
    };
    for (const Caso& c : casos) {
        h->DateEdit1->setText(c.inicial);
        h->DateEdit2->setText(c.final);
        // The answer is given before the click, as the message comes up while the click is still
        // running.
        ui->answer(compras::ui::Ok);
        h->SpeedButton2->click();
        // Ends the test when no message came, since the next lines dereference the pointer.
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_FALSE(h->Q_Solicitacao->active());
    }
    // The loop left the period reversed, so a valid one is typed again before the search.
    h->DateEdit1->setText(QDate::currentDate().addDays(-30).toString("dd/MM/yyyy"));
    h->DateEdit2->setText(QDate::currentDate().toString("dd/MM/yyyy"));
    h->SpeedButton2->click();
    // With two rows listed, the refusal that follows can only concern the selection and not an
    // empty list.
    ASSERT_EQ(h->Q_Solicitacao->recordCount(), 2);
    h->DBGrid1->clearSelection();
    ui->answer(compras::ui::Ok);
    h->B_Visualiza->click();
    EXPECT_EQ(ui->lastMessage()->text, "É necessário selecionar as solicitações !");
    semErros();
}

// Three previews are made from one form without a new search. A selection kept from the preview
// before would show up as an extra request in the second or third.
TEST_F(HistoricoTest, EachReportHoldsOnlyItsOwnSelection) {
    auto* h = abreHistorico();
    h->SpeedButton2->click();
    ASSERT_EQ(h->Q_Solicitacao->recordCount(), 2);
    const QString velha = QString::number(ano_) + "/" + velha_;
    const QString nova = QString::number(ano_) + "/" + nova_;
    // Selects every listed row, as the first preview shows by holding both requests.
    h->Button1->click();
    EXPECT_EQ(visualiza(h, "purchase_history_preview"), QStringList({velha, nova}));
    h->DBGrid1->clearSelection();
    // Grid rows count from 0 in the list's order: 0 is the older request, 1 the newer.
    h->DBGrid1->selectRow(1);
    EXPECT_EQ(visualiza(h), QStringList({nova}));
    h->DBGrid1->clearSelection();
    h->DBGrid1->selectRow(0);
    EXPECT_EQ(visualiza(h), QStringList({velha}));
    semErros();
}

TEST_F(HistoricoTest, PrintsTheSelectedRequestsWithTheirFigures) {
    auto* h = abreHistorico();
    h->SpeedButton2->click();
    h->Button1->click();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("historico.pdf");
    // Takes the place of the print dialog: it directs the printer to a PDF file, and true stands
    // for a dialog accepted by the user.
    compras::report::setPrintDialogHandler([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    h->B_Imprime->click();
    // The handler refers to the local path, so it is removed before that goes out of scope and
    // before another test prints.
    compras::report::setPrintDialogHandler(nullptr);
    // The expected texts are matched as regular expressions, with \s+ where the spacing in the
    // extracted text may vary.
    const QString texto = print_testing::pdfText(pdf);
    // Each request with its figures and its two lists; the requests outside a process are the
    // material's latest.
    for (const QString& t :
         {QString("Solicitação de Compras"), QString("Consumo nos últimos 6 meses"),
          QString("Solicitação:\\s+%1/%2").arg(ano_).arg(velha_),
          QString("Solicitação:\\s+%1/%2").arg(ano_).arg(nova_), QString("3 Últimas Compras"),
          QString("4 Últimas Solicitações"), QString("Média de Consumo:"),
          QString("PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:%1/%2").arg(ano_).arg(nova_)})
        EXPECT_TRUE(texto.contains(QRegularExpression(t))) << t.toStdString() << "\n"
                                                           << texto.toStdString();
    semErros();
}

} // namespace
