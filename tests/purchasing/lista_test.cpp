// The purchase-process list on the demo processes: opening, the statuses 1 to 9, the colours of
// the quotations column, a new process with its quotation record, deleting with history and
// supplier rows, and the buttons that follow the current row.

#include "lista_support.h"
#include "module/routines.h"
#include "purchasing/U_CotacaoCompra.h"
#include "support/screenshot.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace compras;
using namespace compras::purchasing;
using testing_support::DbTest;
using testing_support::ScriptedUi;

namespace {

// Drives the purchase-process list through its own widgets and handlers, and checks the outcome
// both in the list's query and directly in the database. The fixture opens the list as the demo
// buyer; a test then ticks status boxes or changes rows by SQL, calls B_LocalizaClick to read them
// again, and finds its process with locate. That refresh is needed after a change made by SQL,
// since the query holds the rows of its last opening. Windows and questions that block are given
// their answers before the click that raises them.
class ListaTest : public testing_support::ListaFixture {
protected:
    // Collects the distinct status codes listed, reading rows by number without first or next, so
    // the tests can compare whole sets whatever the row count or order.
    QSet<int> codigos() {
        QSet<int> out;
        data::Query* q = lista->Q_Maintable;
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowValue(r, q->fieldByName("CODIGO_SITUACAO_COMPRA")->index()).toInt();
        return out;
    }
    // Ticks the given box and unticks the others; nullptr unticks them all. It then refreshes by a
    // direct call, so the caller needn't wait for the delayed refresh that clicks on the boxes
    // start.
    void marcaSomente(QCheckBox* box) {
        for (QCheckBox* c : lista->findChildren<QCheckBox*>())
            c->setChecked(c == box);
        lista->B_LocalizaClick();
    }
};

TEST_F(ListaTest, OpensOnTheLast30DaysPendingProcessesOfTheSessionsCompany) {
    // The expected period is counted from DataHoraServidor, not from the local clock, which may be
    // on another day.
    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(lista->cxDateEdit2->date(), hoje);
    EXPECT_EQ(lista->cxDateEdit1->date(), hoje.addDays(-30));
    EXPECT_TRUE(lista->ckbPendente->isChecked());
    EXPECT_FALSE(lista->ckbAprovado->isChecked());
    EXPECT_EQ(lista->DBLookupComboBox1->currentText(), "( 01) KORVA ALIMENTOS S.A.");
    ASSERT_GT(lista->Q_Maintable->recordCount(), 0);
    // The equality of sets fails both on an empty list and on a row of another status.
    EXPECT_EQ(codigos(), QSet<int>{1});
    EXPECT_EQ(lista->windowTitle(), "Compra de Suprimentos");
    EXPECT_EQ(lista->DTVMaintable->FooterSummaryText(
                  lista->DTVMaintable->GetColumnByFieldName("SITUACAO_COMPRA")),
              QStringLiteral("Total: %1").arg(lista->Q_Maintable->recordCount()));
    testing_support::screenshot(lista, "purchase_process_list");
}

TEST_F(ListaTest, EachBoxListsItsStatuses) {
    // name is null for the box that covers three codes, as its current row could bear any of three
    // names; those are compared as a set after the loop.
    const struct {
        QCheckBox* box;
        QSet<int> codes;
        const char* name;
    } cases[] = {{lista->ckbPendente, {1}, "Pendente"},
                 {lista->ckbLiberadoAprovacao, {2}, "Liberado Aprovação"},
                 {lista->ckbAprovado, {3}, "Aprovado"},
                 {lista->ckbReprovado, {4}, "Reprovado"},
                 {lista->ckbAguardandoRecebimento, {5}, "Aguardando Recebimento"},
                 {lista->ckbRecebidas, {6, 7, 8}, nullptr},
                 {lista->ckbBaixadas, {9}, "Baixadas"}};
    for (const auto& c : cases) {
        marcaSomente(c.box);
        // The demo data must hold at least one process of each status, or the set would lack its
        // code.
        EXPECT_EQ(codigos(), c.codes) << c.box->text().toStdString();
        if (c.name) {
            EXPECT_EQ(lista->Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString(),
                      QString::fromUtf8(c.name));
        }
    }
    marcaSomente(lista->ckbRecebidas);
    QSet<QString> nomes;
    for (lista->Q_Maintable->first(); !lista->Q_Maintable->eof(); lista->Q_Maintable->next())
        nomes << lista->Q_Maintable->fieldByName("SITUACAO_COMPRA")->asString();
    EXPECT_EQ(nomes, (QSet<QString>{"Recebimento em Atraso", "Recebimento Parcial",
                                    "Recebimento Integral"}));
    // No box ticked means no status asked for, so the list is empty rather than unfiltered.
    marcaSomente(nullptr);
    EXPECT_TRUE(lista->Q_Maintable->isEmpty());
}

TEST_F(ListaTest, TickingSeveralBoxesRefreshesOnceAfterTheClicksSettle) {
    // Counts openings only: activeChanged(true) adds 1 and activeChanged(false) adds 0, so closing
    // and reopening in one refresh counts once.
    int aberturas = 0;
    QObject::connect(lista->Q_Maintable, &data::Query::activeChanged,
                     [&](bool ativo) { aberturas += ativo; });
    for (QCheckBox* c : {lista->ckbAprovado, lista->ckbReprovado, lista->ckbBaixadas})
        c->click();
    // The clicks run without returning to the event loop, so the delayed refresh can't have fired
    // yet.
    EXPECT_EQ(aberturas, 0);
    EXPECT_EQ(codigos(), QSet<int>{1}); // still the list of before the clicks
    EXPECT_TRUE(QTest::qWaitFor([&] { return aberturas > 0; }, 3000));
    // Leaves time for a second opening to show up, in case each click had started its own refresh.
    QTest::qWait(50);
    EXPECT_EQ(aberturas, 1);
    // The box for pending processes was ticked from the start, so code 1 stays beside the three
    // newly ticked.
    EXPECT_EQ(codigos(), (QSet<int>{1, 3, 4, 9}));
    // A refresh asked for meanwhile takes the pending one with it.
    lista->ckbAprovado->click();
    lista->B_LocalizaClick();
    EXPECT_EQ(aberturas, 2);
    // Long enough for a refresh still pending to fire and raise the count to 3.
    QTest::qWait(500);
    EXPECT_EQ(aberturas, 2);
    // The last click unticked the approved box, which takes code 3 out of the list.
    EXPECT_EQ(codigos(), (QSet<int>{1, 4, 9}));
}

TEST_F(ListaTest, SendOrdersFollowsTheStatusOfTheCurrentRow) {
    for (QCheckBox* c : lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    lista->B_LocalizaClick();
    data::Query* q = lista->Q_Maintable;
    int vistos = 0;
    for (q->first(); !q->eof(); q->next()) {
        const QString s = q->fieldByName("SITUACAO_COMPRA")->asString();
        // The button for sending orders is disabled in these three statuses and enabled in the
        // others met by the loop.
        const bool bloqueado =
            s == "Pendente" || s == QStringLiteral("Liberado Aprovação") || s == "Reprovado";
        EXPECT_EQ(lista->b_EnviarOrdemCompra->isEnabled(), !bloqueado) << s.toStdString();
        // The history button depends on the row's count of changes, not on its status.
        EXPECT_EQ(lista->b_HistoricoProrrogacao->isEnabled(),
                  q->fieldByName("EXISTE_HISTORICO")->asInteger() > 0);
        ++vistos;
    }
    // Keeps the loop from passing on a short or empty list. It counts rows, not distinct statuses.
    EXPECT_GE(vistos, 9);
}

TEST_F(ListaTest, QuotationsColumnColoursByClosedSuppliers) {
    // Process 2026/2 has three suppliers: close 0, 1 and 3 of them in turn.
    auto cor = [&] {
        // Reads the suppliers' closed flags again after each update; the row must then be found
        // anew, as the colour is asked for the current one.
        lista->B_LocalizaClick();
        EXPECT_TRUE(
            lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", QVariantList{2026, 2}));
        auto* col = lista->DTVMaintable->GetColumnByFieldName("QTDE_GRID");
        // The text is closed suppliers over all suppliers, and the - 1 turns recNo into the row
        // number that cellLook takes.
        return std::pair{
            lista->Q_Maintable->fieldByName("QTDE_GRID")->asString(),
            lista->DTVMaintable->cellLook(lista->Q_Maintable->recNo() - 1, col).textColor};
    };
    // %1 is the closed flag and %2 an optional further condition; an empty one reaches every
    // supplier of the process.
    const QString fornecedores =
        "update korva_mat.cotacao_compra_fornecedor set encerrada = %1 where "
        "id_cotacao_compra = (select id_cotacao_compra from korva_mat.cotacao_compra "
        "where ano_processo = 2026 and numero_processo = 2)%2";
    execSql(fornecedores.arg(0).arg(""));
    EXPECT_EQ(cor(), std::pair(QString("0/3"), QColor(Qt::red)));
    // Gives 1/3 only because the step before set all three suppliers back to open.
    execSql(fornecedores.arg(1).arg(" and ordem = 1"));
    EXPECT_EQ(cor(), std::pair(QString("1/3"), QColor(Qt::yellow)));
    execSql(fornecedores.arg(1).arg(""));
    EXPECT_EQ(cor(), std::pair(QString("3/3"), QColor(Qt::darkGreen)));
    // A process without suppliers.
    EXPECT_TRUE(lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", QVariantList{2026, 1}));
    EXPECT_EQ(lista->Q_Maintable->fieldByName("QTDE_GRID")->asString(), "0/0");
    // With no suppliers nothing is closed, so 0/0 is red like 0/3, although the two numbers are
    // equal.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("SITUACAO_COR_GRID")->asString(), "vermelho");
}

TEST_F(ListaTest, ANewProcessGetsItsNumberAndQuotationRecordWhenFirstSaved) {
    // The maximum is taken over all years, since the number doesn't start again with a new year.
    const int maior = scalar("select max(numero_processo) from korva_mat.processo_compra").toInt();
    data::Query* q = lista->Q_Maintable;
    // The values checked next are already filled in by append, before anything is posted.
    q->append();
    const QDate hoje = DataHoraServidor().date();
    const int proximo = int(q->fieldByName("NUMERO_PROCESSO")->asInteger());
    EXPECT_EQ(q->fieldByName("ANO_PROCESSO")->asInteger(), hoje.year());
    // Greater than, not maior + 1: a sequence may skip numbers, for instance after a rollback.
    EXPECT_GT(proximo, maior); // from the sequence, across years
    EXPECT_EQ(q->fieldByName("PROCESSO_COMPRA")->asString(),
              QStringLiteral("%1/%2").arg(hoje.year()).arg(proximo));
    EXPECT_EQ(q->fieldByName("DATA_ABERTURA")->asDate(), hoje);
    EXPECT_EQ(q->fieldByName("SITUACAO")->asString(), "D");
    EXPECT_EQ(q->fieldByName("SITUACAO_COMPRA")->asString(), "Pendente");
    EXPECT_EQ(q->fieldByName("NOME_USUARIO")->asString(), "COMPRADOR");
    EXPECT_EQ(q->fieldByName("CODIGO_EMPRESA")->asInteger(), 1);
    q->fieldByName("DESCRICAO")->setAsString("PROCESSO NOVO");
    q->post(); // the first save writes the process and its quotation record
    EXPECT_FALSE(q->fieldByName("ID_COTACAO_COMPRA")->isNull());
    const QString where = QStringLiteral(" where ano_processo = %1 and numero_processo = %2")
                              .arg(hoje.year())
                              .arg(proximo);
    // The || operator gives null if any part is null, so a column left unset would fail the whole
    // comparison.
    EXPECT_EQ(scalar("select descricao || '|' || situacao || '|' || codigo_usuario || '|' || "
                     "to_char(data_abertura, "
                     "'DD/MM/YYYY') from korva_mat.processo_compra" +
                     where),
              "PROCESSO NOVO|D|COMPRADOR|" + hoje.toString("dd/MM/yyyy"));
    // The key shown in the row must be that of the stored record, since the row is not read again
    // before this check.
    EXPECT_EQ(scalar("select id_cotacao_compra from korva_mat.cotacao_compra" + where),
              q->fieldByName("ID_COTACAO_COMPRA")->asString());
    lista->B_LocalizaClick();
    EXPECT_TRUE(q->locate("NUMERO_PROCESSO", proximo)); // listed once its record exists
    EXPECT_EQ(q->fieldByName("QTDE_GRID")->asString(), "0/0");
}

// The process and its quotation record are written together: when the record cannot be created
// the process is not left behind unlisted, and the next save writes both.
TEST_F(ListaTest, ANewProcessIsNotSavedWithoutItsQuotationRecord) {
    // setval with true marks v as already used, and with v as the maximum the next nextval raises
    // an error. ALTER SEQUENCE accepts no variable, hence the execute with format.
    auto& banco = testing_support::TestDatabase::instance();
    // The sequence of quotation keys at its end: the next key fails.
    banco.exec("do $$ declare v bigint; begin"
               "  select last_value into v from korva_mat.sq_cotacao_compra;"
               "  perform setval('korva_mat.sq_cotacao_compra', v, true);"
               "  execute format('alter sequence korva_mat.sq_cotacao_compra maxvalue %s', v);"
               " end $$");
    data::Query* q = lista->Q_Maintable;
    q->append();
    q->fieldByName("DESCRICAO")->setAsString("SEM COTACAO");
    EXPECT_ANY_THROW(q->post());
    const QString conta =
        "select count(*) from korva_mat.processo_compra where descricao = 'SEM COTACAO'";
    // A count of 0 shows that the insert of the process was undone along with the failed record.
    EXPECT_EQ(scalar(conta), "0");
    // Lifting the limit must come before the second post, which asks the same sequence for a key.
    banco.exec("alter sequence korva_mat.sq_cotacao_compra no maxvalue");
    // The row is still in the query with its description, so it is saved again without another
    // append; the count of 1 below also rules out a duplicate.
    q->edit();
    q->post();
    EXPECT_EQ(scalar(conta), "1");
    EXPECT_FALSE(q->fieldByName("ID_COTACAO_COMPRA")->isNull());
}

TEST_F(ListaTest, RefreshKeepsTheCurrentProcess) {
    for (QCheckBox* c : lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    lista->B_LocalizaClick();
    ASSERT_TRUE(lista->Q_Maintable->locate("NUMERO_PROCESSO", 9));
    lista->B_LocalizaClick();
    // There is no locate after the second refresh, so the refresh itself must have gone back to
    // process 9.
    EXPECT_EQ(lista->Q_Maintable->fieldByName("NUMERO_PROCESSO")->asInteger(), 9);
}

TEST_F(ListaTest, DeletingRemovesHistorySupplierRowsAndQuotationFirst) {
    // Process 2026/3 (pending, three suppliers) gets a change in its history.
    const QString id =
        scalar("select id_cotacao_compra from korva_mat.cotacao_compra where ano_processo = 2026 "
               "and numero_processo = 3");
    testing_support::TestDatabase::instance().exec(
        "insert into korva_mat.hist_alt_cotacao_compra (id_hist_alt_cotacao_compra, "
        "id_cotacao_compra, "
        "data_alteracao, usuario, nome_campo, valor_anterior, valor_atual) values (9901, " +
        id + ", now(), 'COMPRADOR', 'PRAZO_ENTREGA', '10', '15')");
    // Reads the rows again so that the current one knows of the change just inserted; the history
    // button is enabled by it.
    lista->B_LocalizaClick();
    ASSERT_TRUE(lista->Q_Maintable->locate("NUMERO_PROCESSO", 3));
    EXPECT_TRUE(lista->b_HistoricoProrrogacao->isEnabled());
    // The answer is queued first because the question is asked, and must be answered, inside the
    // click.
    ui->answer(ui::Yes);
    lista->B_ExcluiClick();
    // Exactly one message: the confirmation, with no error after it.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Deseja excluir registro?");
    EXPECT_EQ(scalar("select count(*) from korva_mat.processo_compra where ano_processo = 2026 and "
                     "numero_processo = 3"),
              "0");
    // The counts from here on use the id read before the deletion, as the record that linked it to
    // process 3 is gone.
    EXPECT_EQ(
        scalar("select count(*) from korva_mat.cotacao_compra where id_cotacao_compra = " + id),
        "0");
    EXPECT_EQ(
        scalar("select count(*) from korva_mat.hist_alt_cotacao_compra where id_cotacao_compra = " +
               id),
        "0");
    EXPECT_EQ(
        scalar(
            "select count(*) from korva_mat.cotacao_compra_fornecedor where id_cotacao_compra = " +
            id),
        "0");
    EXPECT_FALSE(lista->Q_Maintable->locate("NUMERO_PROCESSO", 3));
}

TEST_F(ListaTest, HistoryWindowListsTheChangesNewestFirst) {
    const QString id =
        scalar("select id_cotacao_compra from korva_mat.cotacao_compra where ano_processo = 2026 "
               "and numero_processo = 3");
    // The older change is inserted first, so a list in the order of insertion would fail. The
    // spaces around 10 and the null are there to see how the window shows such values.
    testing_support::TestDatabase::instance().exec(
        "insert into korva_mat.hist_alt_cotacao_compra (id_hist_alt_cotacao_compra, "
        "id_cotacao_compra, "
        "data_alteracao, usuario, nome_campo, valor_anterior, valor_atual) values "
        "(9901, " +
        id +
        ", '2026-12-01 10:00', 'COMPRADOR', 'PRAZO_ENTREGA', ' 10 ', '15'), "
        "(9902, " +
        id + ", '2026-12-02 10:00', 'COMPRADOR', 'ID_CONDICAO_PAGAMENTO_COMPRA', null, '3')");
    lista->B_LocalizaClick();
    ASSERT_TRUE(lista->Q_Maintable->locate("NUMERO_PROCESSO", 3));
    testing_support::ModalSteps steps;
    QStringList linhas;
    // The step is registered before the click because the window is modal: the click returns only
    // after the step has closed it.
    steps.then([&](QWidget* w) {
        auto* q = w->findChild<data::Query*>("Q_Historico");
        for (q->first(); !q->eof(); q->next())
            linhas << q->fieldByName("NOME_CAMPO")->asString() + "=" +
                          q->fieldByName("VALOR_ANTERIOR")->asString() + ">" +
                          q->fieldByName("VALOR_ATUAL")->asString();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Histórico de Alterações Efetuadas"));
        testing_support::screenshot(w, "quotation_history");
        // Closes the window; without it the call that opened it would not return.
        static_cast<QDialog*>(w)->reject();
    });
    lista->b_HistoricoProrrogacaoClick();
    // The change of 2 December comes before that of 1 December, the null previous value reads as
    // 0, and ' 10 ' loses its spaces.
    EXPECT_EQ(linhas, (QStringList{"ID_CONDICAO_PAGAMENTO_COMPRA=0>3", "PRAZO_ENTREGA=10>15"}));
}

TEST_F(ListaTest, AFailingDeleteRollsEverythingBack) {
    // Process 8 is approved: its orders keep the process from going.
    for (QCheckBox* c : lista->findChildren<QCheckBox*>())
        c->setChecked(true);
    lista->B_LocalizaClick();
    ASSERT_TRUE(lista->Q_Maintable->locate("NUMERO_PROCESSO", 8));
    // The id and the number of suppliers are taken before the attempt, to be compared with what is
    // left after it.
    const QString id = lista->Q_Maintable->fieldByName("ID_COTACAO_COMPRA")->asString();
    const QString fornecedores = scalar(
        "select count(*) from korva_mat.cotacao_compra_fornecedor where id_cotacao_compra = " + id);
    // Must exist before the click, so that it receives the error raised there.
    testing_support::ErrosRecebidos erros;
    ui->answer(ui::Yes);
    // The failure of the deletion arrives in erros as one text, and the test goes on to check the
    // database.
    data::guarded([&] { lista->B_ExcluiClick(); });
    EXPECT_EQ(erros.textos.size(), 1);
    EXPECT_EQ(
        scalar("select count(*) from korva_mat.cotacao_compra where id_cotacao_compra = " + id),
        "1");
    // The suppliers are compared with their number before the click, so a deletion that stopped
    // halfway and kept its first steps would show here.
    EXPECT_EQ(
        scalar(
            "select count(*) from korva_mat.cotacao_compra_fornecedor where id_cotacao_compra = " +
            id),
        fornecedores);
}

} // namespace
