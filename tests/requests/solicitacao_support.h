#pragma once
// The purchase-request list opened as a user of the demo (the buyer on company 1 unless a test
// says otherwise), with the user's hands on the list and on its entry form.

#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "requests/U_Detalhe_Solicitacao_Compra2_Novo.h"
#include "requests/U_Solicitacao_Compra2_Novo.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <ostream>

// Readable texts in the failures of these tests.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace testing_support {

class SolicitacaoFixture : public ScreenTest {
protected:
    SolicitacaoFixture() {
        user = QStringLiteral("comprador");
        company = 1;
    }
    // Shows the list (its show handler reads the configuration and opens the requests).
    void abre() { lista = showForm<compras::requests::TF_Solicitacao_Compra2_Novo>(); }

    compras::requests::TF_Detalhe_Solicitacao_Compra2_Novo* detalhe() const {
        return lista->F_Detalhe_Solicitacao_Compra2_Novo;
    }
    compras::data::Query* solicitacoes() const { return lista->Q_Solicitacao_Compra; }
    compras::data::Field* campo(const char* nome) const {
        return solicitacoes()->fieldByName(QLatin1String(nome));
    }

    // The request numbers the list shows, in its order.
    QStringList numeros() const {
        QStringList out;
        compras::data::Query* q = solicitacoes();
        const int c = q->fieldByName(QStringLiteral("NUMERO_SOLICITACAO"))->index();
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->rowValue(r, c).toString();
        return out;
    }
    // The same numbers as the database gives them for a condition on KORVA_MAT.SOLICITACAO_COMPRA
    // S.
    QStringList numerosOnde(const QString& condicao) {
        const QString lista = scalar(
            "select coalesce(string_agg(numero_solicitacao::text, ',' order by ano_solicitacao, "
            "numero_solicitacao), '') from korva_mat.solicitacao_compra s where " +
            condicao);
        return lista.isEmpty() ? QStringList() : lista.split(',');
    }
    QString numeroOnde(const QString& condicao) {
        return scalar("select min(numero_solicitacao) from korva_mat.solicitacao_compra s where " +
                      condicao);
    }
    // Makes the request of that number the list's current row (ticking every status first when
    // it is not listed).
    void posiciona(const QString& numero) {
        if (!solicitacoes()->locate(QStringLiteral("NUMERO_SOLICITACAO"), numero.toDouble())) {
            marcaSituacoes({true, true, true, true, true, true});
            ASSERT_TRUE(
                solicitacoes()->locate(QStringLiteral("NUMERO_SOLICITACAO"), numero.toDouble()))
                << numero.toStdString();
        }
    }
    // Ticks the status boxes (in their order) and runs the query.
    void marcaSituacoes(std::initializer_list<bool> marcas) {
        const QList<QCheckBox*> caixas = {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3,
                                          lista->CheckBox4, lista->CheckBox5, lista->CheckBox6};
        int i = 0;
        for (bool m : marcas)
            caixas[i++]->setChecked(m);
        lista->b_executa->click();
    }
    // Chooses a company in the box as the user does (0: "<Todos>").
    void escolheEmpresa(double codigo) {
        QComboBox* c = lista->DBLookupComboBox1;
        const int i = c->findData(codigo);
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Types into a bound field and leaves it, as the user does (its exit runs).
    void preenche(compras::data::DBEdit* e, const QString& texto, QWidget* proximo = nullptr) {
        ASSERT_TRUE(focaliza(e));
        e->selectAll();
        if (texto.isEmpty())
            tecla(e, Qt::Key_Delete);
        else
            digita(e, texto);
        ASSERT_TRUE(focaliza(proximo ? proximo : detalhe()->DBEdit5));
        QApplication::processEvents();
    }
    // The first column of the first row as the superuser sees it (every company).
    QString scalarSu(const QString& sql) {
        PGconn* su = TestDatabase::instance().connect();
        PGresult* r = PQexec(su, sql.toUtf8().constData());
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0
                              ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                              : QString();
        PQclear(r);
        PQfinish(su);
        return v;
    }
    QString ultimaMensagem() const {
        return ui->lastMessage() ? ui->lastMessage()->text : QString();
    }
    void semErros() {
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    }

    compras::requests::TF_Solicitacao_Compra2_Novo* lista = nullptr;
};

} // namespace testing_support
