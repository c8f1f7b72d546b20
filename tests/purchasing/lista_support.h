#pragma once
// The purchase-process list opened as the demo buyer on company 1, for the tests that start
// from it.

#include "purchasing/U_CotacaoCompra.h"
#include "support/screentest.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <libpq-fe.h>

namespace testing_support {

class ListaFixture : public ScreenTest {
protected:
    ListaFixture() {
        user = QStringLiteral("comprador");
        company = 1;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        lista = showForm<compras::purchasing::TF_CotacaoCompra>(); // the show handler opens it
    }
    compras::purchasing::TF_CotacaoCompra* lista = nullptr;
};

// The list as the buyer sets it to find process 2026/numero: its company, a period from its
// opening day, every status; then its row made current. The process is read as the superuser,
// so a test can look for a process the list's user may not see.
inline void mostraNaLista(compras::purchasing::TF_CotacaoCompra* lista, int numero) {
    PGconn* c = TestDatabase::instance().connect();
    const QByteArray n = QByteArray::number(numero);
    const char* valores[] = {n.constData()};
    PGresult* r = PQexecParams(c,
                               "select codigo_empresa, to_char(data_abertura, 'YYYY-MM-DD') "
                               "from korva_mat.processo_compra "
                               "where ano_processo = 2026 and numero_processo = $1::int",
                               1, nullptr, valores, nullptr, nullptr, 0);
    const bool achou = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    const int codigoEmpresa = achou ? QByteArray(PQgetvalue(r, 0, 0)).toInt() : 0;
    const QDate abertura =
        achou ? QDate::fromString(QString::fromUtf8(PQgetvalue(r, 0, 1)), Qt::ISODate) : QDate();
    PQclear(r);
    PQfinish(c);
    ASSERT_TRUE(achou) << "process " << numero;
    QComboBox* empresa = lista->DBLookupComboBox1;
    int indice = empresa->count() - 1;
    while (indice >= 0 && empresa->itemData(indice).toInt() != codigoEmpresa)
        --indice;
    ASSERT_GE(indice, 0) << "company " << codigoEmpresa;
    empresa->setCurrentIndex(indice);
    emit empresa->activated(indice);
    lista->cxDateEdit1->setDate(abertura);
    for (QCheckBox* situacao : lista->findChildren<QCheckBox*>())
        situacao->setChecked(true);
    lista->B_Localiza->click();
    ASSERT_TRUE(
        lista->Q_Maintable->locate("ANO_PROCESSO;NUMERO_PROCESSO", QVariantList{2026, numero}))
        << "process " << numero << " is not listed";
}

} // namespace testing_support
