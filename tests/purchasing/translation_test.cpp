// The purchasing screens in Spanish and English: the process list, the quotation workspace (its
// own texts, a supplier panel's and the ideal-value hint) and the payment-condition register of
// the finance layer follow the active language together with the bases' texts, and come back to
// Portuguese.

#include "finance/U_CondicaoPagamentoCompra.h"
#include "framework/report/measure.h"
#include "lista_support.h"
#include "module/language.h"
#include "purchasing/CotacaoCalculos.h"
#include "purchasing/RelatorioOrdemCompra.h"
#include "purchasing/U_CotacaoCompra.h"
#include "support/screenshot.h"
#include "support/textosvisiveis.h"
#include "workspace_support.h"

#include <QComboBox>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

using namespace compras;
using namespace testing_support;

namespace {

struct Idioma {
    int numero;
    const char* nome;
};
// Portuguese last, so every screen is seen going back as well.
const Idioma kIdiomas[] = {{2, "es"}, {3, "en"}, {1, "pt"}};

// Switches the language and lets the open windows hear of it.
void ativa(TsiLangDispatcher& idioma, int numero) {
    idioma.setActiveLanguage(numero);
    QApplication::processEvents();
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Every caption of the windows in Spanish and in English, against Portuguese: those that read the
// same and never went through the translator, prefixed with the language. `traduzidos` is best
// installed before the windows open (texts set once, at opening, are asked then). Labels that show
// the data (`dados`, by object name) and names every language writes alike are not counted.
QStringList captionsNotFollowing(const std::vector<QWidget*>& janelas, TextosTraduzidos& traduzidos,
                                 const QStringList& dados = {}) {
    TsiLangDispatcher idioma;
    auto textos = [&](int numero) {
        ativa(idioma, numero);
        traduzidos.reinstala();
        QApplication::processEvents();
        QList<TextoVisivel> r;
        for (QWidget* j : janelas)
            r += textosVisiveis(j);
        return r;
    };
    const QSet<QString> iguais{QStringLiteral("PDF"), QStringLiteral("Excel"),
                               QStringLiteral("E-Mail"), QStringLiteral("Web")};
    const QList<TextoVisivel> portugues = textos(1);
    QStringList r;
    for (const Idioma& i : kIdiomas) {
        if (i.numero == 1)
            continue;
        for (const QString& t : naoTraduzidos(portugues, textos(i.numero), traduzidos, iguais)) {
            const bool dado = std::any_of(dados.begin(), dados.end(),
                                          [&](const QString& d) { return t.startsWith(d); });
            if (!dado)
                r << QString::fromLatin1(i.nome) + QStringLiteral(": ") + t;
        }
    }
    ativa(idioma, 1);
    return r;
}

class ListaIdiomaTest : public ListaFixture {};

TEST_F(ListaIdiomaTest, EveryCaptionOfTheProcessListFollowsTheLanguage) {
    TextosTraduzidos traduzidos;
    // The companies to choose from are data.
    EXPECT_EQ(captionsNotFollowing({lista}, traduzidos, {QStringLiteral("DBLookupComboBox1")})
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

// Opened in each language as a buyer of that language opens them (the language is chosen before):
// every caption fits its control.
TEST_F(ListaIdiomaTest, NoCaptionOfTheProcessListIsClippedInAnyLanguage) {
    TsiLangDispatcher idioma;
    for (const Idioma& i : kIdiomas) {
        ativa(idioma, i.numero);
        SCOPED_TRACE(i.nome);
        EXPECT_EQ(legendasCortadas(lista).join(QLatin1Char('\n')).toStdString(), "");
    }
}

TEST_F(WorkspaceTest, NoCaptionOfTheWorkspaceIsClippedInAnyLanguage) {
    TsiLangDispatcher idioma;
    for (const Idioma& i : kIdiomas) {
        ativa(idioma, i.numero);
        SCOPED_TRACE(i.nome);
        abre(2, [&] {
            ASSERT_NE(painel(1), nullptr);
            EXPECT_EQ(legendasCortadas(w).join(QLatin1Char('\n')).toStdString(), "");
            if (i.numero != 1)
                screenshot(w, QStringLiteral("workspace_") + QString::fromLatin1(i.nome));
            fecha();
        });
    }
}

TEST_F(WorkspaceTest, EveryCaptionOfTheWorkspaceFollowsTheLanguage) {
    TextosTraduzidos traduzidos;
    abre(2, [&] {
        ASSERT_NE(painel(1), nullptr);
        // The supplier's name and seller are data.
        EXPECT_EQ(captionsNotFollowing({w}, traduzidos,
                                       {QStringLiteral("txtRazaoFornecedor_"),
                                        QStringLiteral("txtVendedorFornecedor_")})
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  "");
        fecha();
    });
}

TEST_F(ListaIdiomaTest, ProcessListFollowsTheLanguage) {
    TsiLangDispatcher idioma;
    const struct {
        const char *titulo, *aguardando, *enviar, *cotacoes, *novo;
    } esperado[] = {
        {"Compra de Suministros", "Esperando Recepción", "En&viar O.C.", "Cotizaciones", "&Nuevo"},
        {"Supply Purchasing", "Awaiting Receipt", "Send P.&O.", "Quotations", "&New"},
        {"Compra de Suprimentos", "Aguardando Recebimento", "En&viar O.C.", "Cotações", "&Novo"},
    };
    for (size_t i = 0; i < std::size(kIdiomas); ++i) {
        ativa(idioma, kIdiomas[i].numero);
        const auto& e = esperado[i];
        SCOPED_TRACE(kIdiomas[i].nome);
        EXPECT_EQ(lista->windowTitle(), u(e.titulo));
        EXPECT_EQ(lista->ckbAguardandoRecebimento->text(), u(e.aguardando));
        EXPECT_EQ(lista->b_EnviarOrdemCompra->text(), u(e.enviar));
        EXPECT_EQ(lista->DTVMaintable->Columns(7)->Caption(), u(e.cotacoes));
        EXPECT_EQ(lista->B_Novo->text(), u(e.novo)); // the base's own text
    }
}

// The status words come from the database in Portuguese; every row shows them in the reader's
// language, not only the current one, while the screen's rules still read the stored word.
TEST_F(ListaIdiomaTest, StatusOfEveryRowFollowsTheLanguage) {
    lista->cxDateEdit1->setDate(QDate(2000, 1, 1));
    for (QCheckBox* situacao : lista->findChildren<QCheckBox*>())
        situacao->setChecked(true);
    lista->B_Localiza->click();
    Query* q = lista->Q_Maintable;
    ASSERT_GT(q->recordCount(), 1);
    const int coluna = lista->DTVMaintable->GetColumnByFieldName("SITUACAO_COMPRA")->Index();
    const int situacao = q->fieldByName("SITUACAO_COMPRA")->index();
    TsiLangDispatcher idioma;
    ativa(idioma, 3);
    int pendentes = 0;
    for (int r = 0; r < q->recordCount(); ++r) {
        const QString guardada = q->rowValue(r, situacao).toString();
        const QString vista = lista->DTVMaintable->model()->index(r, coluna).data().toString();
        SCOPED_TRACE(guardada.toStdString());
        EXPECT_EQ(vista, QCoreApplication::translate("compras::purchasing::TF_CotacaoCompra",
                                                     guardada.toUtf8().constData()));
        EXPECT_NE(vista, guardada);
        if (guardada == "Pendente") {
            EXPECT_EQ(vista, "Pending");
            ++pendentes;
        }
    }
    EXPECT_GT(pendentes, 0);
    EXPECT_EQ(q->fieldByName("SITUACAO_COMPRA")->displayText(),
              QCoreApplication::translate("compras::purchasing::TF_CotacaoCompra",
                                          q->fieldByName("SITUACAO_COMPRA")->asString().toUtf8()));
    ativa(idioma, 1);
}

TEST_F(WorkspaceTest, WorkspaceAndSupplierPanelsFollowTheLanguage) {
    TsiLangDispatcher idioma;
    abre(2, [&] {
        ASSERT_NE(painel(1), nullptr);
        const struct {
            const char *titulo, *frete, *encerrar, *anexo, *acima;
        } esperado[] = {
            {"Detalles Compra de Suministros", "Flete por Cuenta", "Cerrar Cotización", "Adjunto",
             "20,00% mayor que el ideal"},
            {"Supply Purchase Details", "Freight Paid By", "Close Quotation", "Attachment",
             "20,00% above the ideal"},
            {"Detalhes Compra de Suprimentos", "Frete por Conta", "Encerrar Cotação", "Anexo",
             "20,00% maior que o ideal"},
        };
        for (size_t i = 0; i < std::size(kIdiomas); ++i) {
            ativa(idioma, kIdiomas[i].numero);
            const auto& e = esperado[i];
            SCOPED_TRACE(kIdiomas[i].nome);
            EXPECT_EQ(w->windowTitle(), u(e.titulo));
            EXPECT_EQ(w->lblCabecalhos[5]->text(), u(e.frete));
            EXPECT_EQ(painel(1)->btnEncerrarCotacao->text(), u(e.encerrar));
            EXPECT_EQ(painel(1)->lblAnexo->text(), u(e.anexo));
            // Looked up under the workspace's plain class name, not its namespaced one.
            EXPECT_EQ(purchasing::DicaMenorValor(20.0), u(e.acima));
        }
        fecha();
    });
}

class CondicaoIdiomaTest : public ScreenTest {
protected:
    CondicaoIdiomaTest() { user = QStringLiteral("comprador"); }
    void SetUp() override {
        ScreenTest::SetUp();
        if (!HasFatalFailure())
            lista = showForm<finance::TF_CondicaoPagamentoCompra>();
    }
    finance::TF_CondicaoPagamentoCompra* lista = nullptr;
};

TEST_F(CondicaoIdiomaTest, EveryCaptionOfThePaymentConditionsFollowsTheLanguage) {
    TextosTraduzidos traduzidos;
    // The supplier groups to choose from are data.
    EXPECT_EQ(captionsNotFollowing({lista}, traduzidos, {QStringLiteral("DBLookupComboBox1")})
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

TEST_F(CondicaoIdiomaTest, PaymentConditionRegisterFollowsTheLanguage) {
    TsiLangDispatcher idioma;
    const struct {
        const char *titulo, *desconto, *globais, *detalhe, *novo;
    } esperado[] = {
        {"Condiciones Pago", "Descuento(%)", "Globales", "Detalles Condición Pago", "&Nuevo"},
        {"Payment Conditions", "Discount(%)", "Global", "Payment Condition Details", "&New"},
        {"Condições Pagamento", "Desconto(%)", "Globais", "Detalhes Condição Pagamento", "&Novo"},
    };
    for (size_t i = 0; i < std::size(kIdiomas); ++i) {
        ativa(idioma, kIdiomas[i].numero);
        const auto& e = esperado[i];
        SCOPED_TRACE(kIdiomas[i].nome);
        EXPECT_EQ(lista->windowTitle(), u(e.titulo));
        EXPECT_EQ(lista->DBGrid1->model()->headerData(2, Qt::Horizontal).toString(), u(e.desconto));
        const int globais = lista->DBLookupComboBox1->findData(0.0);
        ASSERT_GE(globais, 0);
        EXPECT_EQ(lista->DBLookupComboBox1->itemText(globais), u(e.globais));
        EXPECT_EQ(lista->F_CondicaoPagamentoCompraDetalhe->windowTitle(), u(e.detalhe));
        EXPECT_EQ(lista->B_Novo->text(), u(e.novo));
    }
}

// The printed order's captions ("Faturar para:", "Condições de Pagamento:") are whole in every
// language: a longer caption takes its room from the value beside it, and nothing on its line
// overlaps.
TEST_F(ListaIdiomaTest, CaptionsOfThePrintedOrderAreWholeInEveryLanguage) {
    using compras::report::Element;
    using compras::report::Label;
    TsiLangDispatcher idioma;
    for (const Idioma& i : kIdiomas) {
        ativa(idioma, i.numero);
        SCOPED_TRACE(i.nome);
        purchasing::RelatorioOrdemCompra r(nullptr);
        const auto& elementos = r.GrupoOrdem->header->elements();
        for (Element* e : elementos) {
            auto* l = qobject_cast<Label*>(e);
            if (!l || l->text.isEmpty() || l->top() >= 300)
                continue;
            EXPECT_LE(report::textWidth(l->font, l->text) + 2 * report::kTextPadding,
                      l->width() + 0.01)
                << l->objectName().toStdString() << " " << l->text.toStdString();
            for (Element* o : elementos) {
                if (o != e && std::abs(o->top() - e->top()) < 0.5 && o->left() > e->left()) {
                    EXPECT_LE(e->right(), o->left() + 0.01)
                        << e->objectName().toStdString() << " / " << o->objectName().toStdString();
                }
            }
        }
    }
}

} // namespace
