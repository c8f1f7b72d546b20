#pragma once
// The item list's tests: a demo process's (2026) number of suppliers, and its item list opened by
// a given statement or read as the workspace reads it.

#include "data/tempquery.h"
#include "purchasing/ItemCotacaoSql.h"
#include "support/testdb.h"

#include <QDate>
#include <memory>

namespace testing_support {

class ItemSqlFixture : public DbTest {
protected:
    int fornecedores(int numero) {
        return scalar(QStringLiteral("select count(*) from korva_mat.cotacao_compra_fornecedor f "
                                     "join korva_mat.cotacao_compra c using (id_cotacao_compra) "
                                     "where c.ano_processo = 2026 and c.numero_processo = %1")
                          .arg(numero))
            .toInt();
    }

    // The list of process `numero` with `n` suppliers, by the statement `sql`; with no statement,
    // read in two results as the workspace reads it (LeItensCotacao).
    std::unique_ptr<compras::data::TempQuery> abreItens(const QStringList& sql, int numero, int n,
                                                        const char* converter = "N") {
        using namespace compras::purchasing;
        auto q = std::make_unique<compras::data::TempQuery>(sql.isEmpty() ? SqlMateriaisCotacao(n)
                                                                          : sql);
        if (sql.isEmpty())
            (*q)->setBuilder([n](compras::data::Query& x) { return LeItensCotacao(x, n); });
        (*q)->paramByName("ano_processo").setAsFloat(2026);
        (*q)->paramByName("numero_processo").setAsFloat(numero);
        if (n > 0) {
            (*q)->paramByName("data_base")
                .setAsDate(QDate::fromString(
                    scalar(QStringLiteral("select data_abertura from korva_mat.processo_compra "
                                          "where ano_processo = 2026 and numero_processo = %1")
                               .arg(numero)),
                    Qt::ISODate));
            (*q)->paramByName("converter").setAsString(converter);
        }
        (*q)->open();
        return q;
    }
};

} // namespace testing_support
