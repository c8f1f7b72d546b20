// The purchase-request list on the demo database: requests by company and status, the closing
// feature's panel, colours and legend, numbers collected with Ctrl+A, closing and reopening by
// number, and the requests that cannot be deleted.

#include "framework/C_FiltroGlobal.h"
#include "solicitacao_support.h"
#include "support/screenshot.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

using namespace testing_support;
using compras::ui::MessageKind;

namespace {

// The statuses of the list, as conditions on the table, with the closing feature on.
const QString kAguardando = "(s.aprovado = 'P' and s.data_baixa is null)";
// The conditions name the table by the alias s, so a query that takes one in must declare that
// alias, as the one for outraEmpresa does further down.
const QString kAprovadas =
    "(s.aprovado = 'S' and s.numero_processo is null and s.data_baixa is null)";
const QString kNaoAprovadas = "(s.aprovado = 'N' and s.data_baixa is null)";
// The approval state is not looked at here: a process number without a bought item is enough. Once
// id_item_compra is filled, the request passes to kCompradas.
const QString kEmCompra =
    "(s.numero_processo is not null and s.id_item_compra is null and s.data_baixa is null)";
const QString kCompradas = "(s.id_item_compra is not null and s.data_baixa is null)";
// Closing wins over the other statuses: the five conditions above all ask for a null data_baixa,
// so a closed request matches this one alone, whatever its approval or purchase state.
const QString kBaixadas = "(s.data_baixa is not null)";

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ListaSolicitacaoTest : public SolicitacaoFixture {};

TEST_F(ListaSolicitacaoTest, ListsTheCompanysRequestsInTheStatusesTicked) {
    abre();
    screenshot(lista, "request_list");
    EXPECT_EQ(lista->windowTitle(), "Solicitação de Compra");
    EXPECT_EQ(lista->DBLookupComboBox1->currentData().toDouble(), 1.0);
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_TRUE(lista->CheckBox2->isChecked());
    EXPECT_FALSE(lista->CheckBox3->isChecked());
    EXPECT_TRUE(lista->CheckBox4->isChecked());
    EXPECT_FALSE(lista->CheckBox5->isChecked());
    // The expected numbers come from a query on the table, not from a fixed list. The three
    // conditions match the boxes found ticked above: first, second and fourth.
    EXPECT_EQ(numeros(), numerosOnde("s.codigo_empresa = 1 and (" + kAguardando + " or " +
                                     kAprovadas + " or " + kEmCompra + ")"));
    // The day of the request, without its time.
    EXPECT_EQ(campo("DATA")->displayText(),
              campo("DATA")->asDateTime().date().toString("dd/MM/yyyy"));

    struct Caso {
        const char* nome;
        double empresa;
        // One flag per status box, in the order awaiting, approved, not approved, in purchase,
        // bought, closed. So {false, false, true, false, false, false} leaves only the requests
        // not approved.
        std::initializer_list<bool> caixas;
        // Goes into the where clause as it stands, so "true" expects every request of the company
        // and "false" expects none: with no box ticked the list is empty, not unfiltered.
        QString condicao;
    } casos[] = {
        {"not approved", 1, {false, false, true, false, false, false}, kNaoAprovadas},
        {"bought", 1, {false, false, false, false, true, false}, kCompradas},
        {"closed", 1, {false, false, false, false, false, true}, kBaixadas},
        {"every status of company 2", 2, {true, true, true, true, true, true}, "true"},
        {"nothing ticked", 1, {false, false, false, false, false, false}, "false"},
    };
    // Each pass sets both the company and all six boxes, so no case depends on what the one before
    // it left.
    for (const Caso& c : casos) {
        escolheEmpresa(c.empresa);
        marcaSituacoes(c.caixas);
        EXPECT_EQ(
            numeros(),
            numerosOnde(
                QStringLiteral("s.codigo_empresa = %1 and (%2)").arg(c.empresa).arg(c.condicao)))
            << c.nome;
    }
    // "<Todos>": every company the buyer may see.
    escolheEmpresa(0);
    marcaSituacoes({true, true, false, true, false, false});
    EXPECT_EQ(numeros(), numerosOnde(kAguardando + " or " + kAprovadas + " or " + kEmCompra));
    // Keeps the comparison above from passing on too little data: there must be a request in
    // purchase in company 3, which the earlier cases never select.
    EXPECT_TRUE(numerosOnde("s.codigo_empresa = 3 and " + kEmCompra).size() > 0);
    semErros();
}

TEST_F(ListaSolicitacaoTest, WithoutTheClosingFeatureClosedRequestsKeepTheirStatus) {
    // The feature is switched off before abre(), so the list opens with the setting already in
    // place.
    TestDatabase::instance().exec("UPDATE korva.config_korva SET utiliza_baixa_solicit_compra = 0");
    abre();
    // isHidden() is true only for a widget hidden explicitly, while isVisible() would also be
    // false under a parent not yet shown. The element type is spelled out because the controls are
    // of different classes, from which no common type could be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lista->CheckBox6, lista->b_baixar, lista->Edit_Solicitacao,
                                         lista->Combo_Tipo, lista->b_LimparSolicitacoes})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(lista->Panel1->height(), 60);
    // Awaiting approval and approved by their approval state alone, closed or not.
    EXPECT_EQ(numeros(),
              numerosOnde("s.codigo_empresa = 1 and ((s.aprovado = 'P' and s.data_aprovacao is "
                          "null) or (s.aprovado = 'S' and s.numero_processo is null and "
                          "s.data_aprovacao is not null) or (s.numero_processo is not null and "
                          "s.id_item_compra is null))"));
    // A closed and approved request must still be listed. With the feature on it would count as
    // closed only, and the sixth box starts unticked there.
    EXPECT_TRUE(numeros().contains(numeroOnde("s.data_baixa is not null and s.aprovado = 'S'")));
    // The database's rows of the closing variant are not there.
    lista->b_baixar->click(); // hidden, and nothing happens
    // In Qt, click() still fires on a hidden button as long as it is enabled. With the feature on,
    // the same click on an empty box brings a message, so no message here shows that the closing
    // code was not reached.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ListaSolicitacaoTest, ColoursFollowTheStatusAndTheLegendExplainsThem) {
    abre();
    // Every status has to be listed, because cor() below looks for its request among the rows of
    // the grid.
    marcaSituacoes({true, true, true, true, true, true});
    compras::data::DatasetModel* m = lista->DBGrid1->datasetModel();
    // Takes the number of one request that meets the condition, finds its row in the dataset and
    // reads the text colour of that row's first column from the grid's model.
    auto cor = [&](const QString& condicao) {
        const QString numero = numeroOnde("s.codigo_empresa = 1 and " + condicao);
        for (int r = 0; r < solicitacoes()->recordCount(); ++r)
            if (solicitacoes()->rowValue(r, campo("NUMERO_SOLICITACAO")->index()).toString() ==
                numero)
                return m->data(m->index(r, 0), Qt::ForegroundRole).value<QColor>();
        // ASSERT_ macros return void and cannot be used in a lambda that returns a colour. The
        // failure is recorded and the invalid QColor returned next equals none of the expected
        // colours, black included.
        ADD_FAILURE() << "not listed: " << condicao.toStdString();
        return QColor();
    };
    EXPECT_EQ(cor(kAguardando), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(cor(kAprovadas), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(cor(kNaoAprovadas), QColor(Qt::red));
    EXPECT_EQ(cor(kEmCompra), QColor(Qt::blue));
    EXPECT_EQ(cor(kCompradas), QColor(Qt::black));
    // The request is closed and also not approved, so grey here shows that closing takes
    // precedence over the red of the approval state.
    EXPECT_EQ(cor(kBaixadas + " and s.aprovado = 'N'"), QColor(0xC0, 0xC0, 0xC0));

    QStringList textos;
    // The handler is set before the click because the legend is modal: it runs while click() is
    // still waiting, and has to close the window itself for the test to go on.
    modal.then([&](QWidget* w) {
        auto* legenda = qobject_cast<compras::requests::TF_Solicitacao_Compra2_Novo_Legenda*>(w);
        ASSERT_NE(legenda, nullptr);
        EXPECT_EQ(legenda->windowTitle(), "Legenda");
        // Text and sample are paired by index. name() writes the colour as lower-case hexadecimal,
        // so 0x80, 0x00, 0x80 becomes "#800080".
        for (int i = 0; i < legenda->Textos.size(); ++i)
            textos << legenda->Textos[i]->text() + ":" +
                          legenda->Amostras[i]->palette().color(QPalette::Window).name();
        legenda->B_Sair->click();
    });
    lista->b_legenda->click();
    // These are the colours checked on the grid above, in the order of the status boxes, so a
    // colour changed in the grid has to change in the legend too.
    EXPECT_EQ(textos, (QStringList{"Aguardando Aprovação:#800080", "Aprovadas:#008000",
                                   "Não Aprovadas:#ff0000", "Em Compra:#0000ff",
                                   "Compradas:#000000", "Baixadas:#c0c0c0"}));
}

TEST_F(ListaSolicitacaoTest, CtrlACollectsTheCurrentRowsNumber) {
    abre();
    // next() below must reach a second request, otherwise segundo would not be another row's
    // number.
    ASSERT_GE(solicitacoes()->recordCount(), 2);
    ASSERT_TRUE(focaliza(lista->DBGrid1));
    solicitacoes()->first();
    const QString primeiro = campo("NUMERO_SOLICITACAO")->asString();
    tecla(lista->DBGrid1, Qt::Key_A, Qt::ControlModifier);
    // Shift does not stop the shortcut: this press adds the same number a second time.
    tecla(lista->DBGrid1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    solicitacoes()->next();
    const QString segundo = campo("NUMERO_SOLICITACAO")->asString();
    tecla(lista->DBGrid1, Qt::Key_A, Qt::ControlModifier);
    // Numbers are joined by commas in the order of the presses, and repeats are kept: with rows 10
    // and 11 the box holds "10,10,11".
    EXPECT_EQ(lista->Edit_Solicitacao->text(), primeiro + "," + primeiro + "," + segundo);
    EXPECT_EQ(solicitacoes()->recordCount(), numeros().size()); // the rows stay
    lista->b_LimparSolicitacoes->click();
    EXPECT_EQ(lista->Edit_Solicitacao->text(), "");
}

TEST_F(ListaSolicitacaoTest, ClosingAndReopeningByNumber) {
    // The buyer works with company 1 only in this test.
    TestDatabase::instance().exec(
        "DELETE FROM korva.permissao_empresa WHERE usuario = 'COMPRADOR' AND codigo_empresa <> 1");
    abre();
    const QString a = numeroOnde("s.codigo_empresa = 1 and " + kAprovadas);
    const QString b = numeroOnde("s.codigo_empresa = 1 and " + kAguardando);
    const QString fechada = numeroOnde("s.codigo_empresa = 1 and " + kBaixadas);
    // Read with scalarSu because, after the delete above, company 2 is outside what the buyer
    // works with.
    const QString outraEmpresa = scalarSu("select min(numero_solicitacao) from "
                                          "korva_mat.solicitacao_compra s where "
                                          "s.codigo_empresa = 2 and " +
                                          kAprovadas);
    // Gives the closed request a user and a time that closing it in this test would not write, so
    // an overwrite would show up below.
    TestDatabase::instance().exec("UPDATE korva_mat.solicitacao_compra SET data_baixa = "
                                  "timestamp '2024-03-01 10:00', usuario_baixa = 'MCOSTA' "
                                  "WHERE numero_solicitacao = " +
                                  fechada);
    // Returns the closing user and time as one text, or "-". Joining with a null gives null, so
    // "-" appears as soon as either column is empty.
    auto baixa = [&](const QString& n) {
        return scalar("select coalesce(usuario_baixa || ' ' || to_char(data_baixa, "
                      "'YYYY-MM-DD HH24:MI'), '-') from korva_mat.solicitacao_compra where "
                      "numero_solicitacao = " +
                      n);
    };

    // Entries that are not numbers are named, and nothing is closed.
    posiciona(a);
    lista->Edit_Solicitacao->setText(a + ", 12a, 3.5");
    // Answers are queued before the click, since the messages come up while click() is running.
    ui->answer(compras::ui::Ok);
    lista->b_baixar->click();
    EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Error);
    EXPECT_TRUE(ultimaMensagem().contains("12a, 3.5")) << ultimaMensagem().toStdString();
    // The valid number stood in the same box, so one bad entry holds back the whole batch.
    EXPECT_EQ(baixa(a), "-");

    // Two open requests, one closed already and one of a company the buyer does not see.
    lista->Edit_Solicitacao->setText(QStringList{a, b, fechada, outraEmpresa, a}.join(","));
    // Two messages are expected, the question and then the result. The number a is in the box
    // twice, which must not disturb the closing.
    ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
    lista->b_baixar->click();
    // The result is the last message, so the question is the one before it.
    EXPECT_EQ(ui->messages[ui->messages.size() - 2].text,
              "Deseja baixar o(s) registro(s) selecionado(s) ?");
    EXPECT_TRUE(ultimaMensagem().startsWith("Registro(s) baixado(s)!!"));
    // The message ends with the numbers that were not closed, in the order of the box. The
    // repeated a, last in the box, does not follow them.
    EXPECT_TRUE(ultimaMensagem().endsWith(fechada + ", " + outraEmpresa))
        << ultimaMensagem().toStdString();
    // Only the user and the day are compared, because the minute of closing is not known
    // beforehand.
    EXPECT_TRUE(baixa(a).startsWith("COMPRADOR " + QDate::currentDate().toString("yyyy-MM-dd")));
    EXPECT_TRUE(baixa(b).startsWith("COMPRADOR "));
    EXPECT_EQ(baixa(fechada), "MCOSTA 2024-03-01 10:00"); // closed again: who and when stay
    EXPECT_EQ(lista->Edit_Solicitacao->text(), "");
    EXPECT_EQ(scalarSu("select count(*) from korva_mat.solicitacao_compra where data_baixa is "
                       "null and numero_solicitacao = " +
                       outraEmpresa),
              "1");

    // The list shows the new state when the query runs again.
    lista->b_executa->click();
    // The boxes are still as the list opened, with closed requests left out, so a disappears once
    // the query has run.
    EXPECT_FALSE(numeros().contains(a));
    marcaSituacoes({false, false, false, false, false, true});
    posiciona(a);
    // With a closed request as the current row, the button offers to undo the closing.
    EXPECT_EQ(lista->b_baixar->text(), "&Cancelar baixa");

    // "Baixar" on a closed row is the wrong type, whatever the box holds.
    lista->Edit_Solicitacao->setText(b);
    // A single answer is enough: the type is refused before any question. The box holds b while
    // the current row is a, so the refusal comes from the row.
    ui->answer(compras::ui::Ok);
    lista->b_baixar->click();
    EXPECT_EQ(ultimaMensagem(), "Tipo selecionado incorreto!! Selecione outro.");

    // Reopening: only closed requests change; the answer No changes nothing.
    lista->Combo_Tipo->setCurrentIndex(1);
    lista->Edit_Solicitacao->setText(a + "," + b);
    ui->answer(compras::ui::No).answer(compras::ui::Ok);
    lista->b_baixar->click();
    // This wording means that the operation was given up, not that a closing was undone; the text
    // after a real reopening is "Registro(s) cancelado(s)!!".
    EXPECT_EQ(ultimaMensagem(), "Baixa(s) cancelada(s)!");
    EXPECT_NE(baixa(a), "-");
    // The box is not filled again, so this click relies on the answer No having left its numbers
    // there.
    ui->answer(compras::ui::Yes).answer(compras::ui::Ok);
    lista->b_baixar->click();
    EXPECT_EQ(ultimaMensagem(), "Registro(s) cancelado(s)!!");
    EXPECT_EQ(baixa(a), "-");
    EXPECT_EQ(baixa(b), "-");

    // An empty box.
    ui->answer(compras::ui::Ok);
    // Nothing clears the box in the test itself: it is empty because the reopening just done
    // emptied it, as closing did earlier.
    lista->b_baixar->click();
    EXPECT_EQ(ultimaMensagem(), "Selecione a(s) solicitação(ões) primeiro!");
    semErros();
}

TEST_F(ListaSolicitacaoTest, ARequestOfAProcessOrBoughtIsNotDeleted) {
    abre();
    struct Caso {
        QString condicao;
        // A part of the expected message, looked for anywhere in it, since the text also carries
        // the year and number of the request.
        QString inicio;
    } casos[] = {
        {kEmCompra, "pertence ao processo de compra"},
        {kCompradas, "já foi comprada pela ordem de compra"},
    };
    for (const Caso& c : casos) {
        const QString numero = numeroOnde("s.codigo_empresa = 1 and " + c.condicao);
        posiciona(numero);
        // Only an Ok is queued: the request is refused outright, without the question that a free
        // one brings.
        ui->answer(compras::ui::Ok);
        lista->B_Exclui->click();
        EXPECT_EQ(ui->lastMessage()->kind, MessageKind::Error);
        EXPECT_TRUE(ultimaMensagem().contains(c.inicio)) << ultimaMensagem().toStdString();
        EXPECT_TRUE(ultimaMensagem().contains(campo("ANO_SOLICITACAO")->asString() + "/" + numero));
        EXPECT_EQ(scalar("select count(*) from korva_mat.solicitacao_compra where "
                         "numero_solicitacao = " +
                         numero),
                  "1");
    }

    // A free request goes with its attachments, after the question.
    const QString livre =
        scalar("select min(s.numero_solicitacao) from korva_mat.solicitacao_compra "
               "s join korva_mat.solicitacao_compra_anexos a using "
               "(ano_solicitacao, numero_solicitacao) where s.codigo_empresa = 1 "
               "and s.numero_processo is null");
    // min() over no rows gives null, and an empty number would break the statements built from it
    // below, so the test stops here.
    ASSERT_FALSE(livre.isEmpty());
    posiciona(livre);
    ui->answer(compras::ui::Yes);
    lista->B_Exclui->click();
    // The question is still the last message, so a successful deletion reports nothing more.
    EXPECT_EQ(ultimaMensagem(), "Deseja excluir registro?");
    EXPECT_EQ(scalar("select count(*) from korva_mat.solicitacao_compra where numero_solicitacao "
                     "= " +
                     livre),
              "0");
    EXPECT_EQ(scalar("select count(*) from korva_mat.solicitacao_compra_anexos where "
                     "numero_solicitacao = " +
                     livre),
              "0");
    // The query is not run again by hand here, unlike after closing: the deletion itself has to
    // take the row off the list.
    EXPECT_FALSE(numeros().contains(livre));
    EXPECT_FALSE(db->inTransaction());
    semErros();
}

// The framework's filter and sort work over the request statement; after a filter the company
// box follows the current row.
TEST_F(ListaSolicitacaoTest, FilterAndSortNarrowAndOrderTheRequests) {
    abre();
    escolheEmpresa(0);
    // Starts from all companies and statuses, so that the narrowing checked below comes from the
    // filter alone.
    marcaSituacoes({true, true, true, true, true, true});
    modal.then([](QWidget* w) {
        auto* f = qobject_cast<compras::framework::TF_FiltroGlobal*>(w);
        ASSERT_NE(f, nullptr);
        // The filter is written with the column names of the list's statement, such as material,
        // while the expected numbers below reach the same requests through the material table.
        f->MemoWhere->setPlainText("codigo_empresa = 1 and material like 'SACO%'");
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    // Without this, a filter window that never opened would only show up later as a wrong list.
    ASSERT_TRUE(modal.done());
    EXPECT_EQ(numeros(), numerosOnde("s.codigo_empresa = 1 and s.codigo_material in (select "
                                     "codigo_material from korva_mat.material where nome like "
                                     "'SACO%')"));
    // Two empty lists would also be equal, so the filter must leave at least one request.
    ASSERT_FALSE(numeros().isEmpty());
    EXPECT_EQ(lista->DBLookupComboBox1->currentData().toDouble(), 1.0);

    // A title click sorts by that column (Quantidade), keeping the filter.
    emit lista->DBGrid1->titleClicked(8);
    // If the sorted statement failed, the dataset would not be active; the collected errors are
    // printed to tell why.
    ASSERT_TRUE(solicitacoes()->active()) << erros.textos.join('\n').toStdString();
    QList<double> quantidades;
    compras::data::Query* q = solicitacoes();
    const int c = q->fieldByName(QStringLiteral("QUANTIDADE"))->index();
    // The values are compared as numbers, because as text "10" would come before "9". Equal
    // neighbours are accepted by is_sorted.
    for (int r = 0; r < q->recordCount(); ++r)
        quantidades << q->rowValue(r, c).toDouble();
    EXPECT_TRUE(std::is_sorted(quantidades.begin(), quantidades.end()));
    EXPECT_EQ(quantidades.size(), numeros().size());
    semErros();
}

} // namespace
