// The per-position form of the item statement and the workspace's reading in two results against
// the aggregating statement, cell by cell: the same
// fields with the same types, the same materials in the same order, the same value and the same
// text in every cell, on processes of 0, 1, 3 and 30 suppliers, in one and in two currencies.

#include "itemsql_fixture.h"

#include <gtest/gtest.h>

using namespace compras::data;
using compras::purchasing::SqlItensCotacao;
using compras::purchasing::SqlItensCotacaoPorPosicao;

namespace {

class ItemSqlEqualityTest : public testing_support::ItemSqlFixture {
protected:
    // Every field and every cell of the other forms against the aggregating statement, in order.
    void confere(int numero, const char* converter) {
        const int n = fornecedores(numero);
        SCOPED_TRACE(QStringLiteral("process %1, %2 suppliers, converter %3")
                         .arg(numero)
                         .arg(n)
                         .arg(converter)
                         .toStdString());
        auto antes = abreItens(SqlItensCotacao(n), numero, n, converter);
        {
            SCOPED_TRACE("per-position form");
            compara(**antes, **abreItens(SqlItensCotacaoPorPosicao(n), numero, n, converter));
        }
        {
            SCOPED_TRACE("two results placed by the client");
            compara(**antes, **abreItens({}, numero, n, converter));
        }
    }

    void compara(Query& a, Query& b) {
        ASSERT_GT(a.recordCount(), 0);
        ASSERT_EQ(a.fields().size(), b.fields().size());
        for (size_t c = 0; c < a.fields().size(); ++c) {
            const Field* x = a.fields()[c];
            const Field* y = b.fields()[c];
            ASSERT_EQ(x->fieldName(), y->fieldName());
            EXPECT_EQ(x->dataType(), y->dataType()) << x->fieldName().toStdString();
            EXPECT_EQ(x->size(), y->size()) << x->fieldName().toStdString();
            EXPECT_EQ(x->scale(), y->scale()) << x->fieldName().toStdString();
        }
        ASSERT_EQ(a.recordCount(), b.recordCount());
        int diferencas = 0;
        for (a.first(), b.first(); !a.eof(); a.next(), b.next()) {
            for (size_t c = 0; c < a.fields().size(); ++c) {
                const Field* x = a.fields()[c];
                const Field* y = b.fields()[c];
                const bool igual = x->isNull() == y->isNull() && x->value() == y->value() &&
                                   x->displayText() == y->displayText();
                if (!igual && ++diferencas <= 10)
                    ADD_FAILURE() << "material "
                                  << a.fieldByName("CODIGO_MATERIAL")->asString().toStdString()
                                  << ", " << x->fieldName().toStdString() << ": "
                                  << x->displayText().toStdString() << " / "
                                  << y->displayText().toStdString();
            }
        }
        EXPECT_EQ(diferencas, 0);
    }
};

TEST_F(ItemSqlEqualityTest, DemoProcessesOfZeroOneAndThreeSuppliersInOneAndTwoCurrencies) {
    ASSERT_EQ(fornecedores(1), 0);
    ASSERT_EQ(fornecedores(19), 1);
    ASSERT_EQ(fornecedores(2), 3);
    ASSERT_EQ(fornecedores(12), 3);
    const struct {
        int numero;
        const char* converter;
    } casos[] = {{1, "N"}, {19, "N"}, {2, "N"}, {12, "N"}, {12, "S"}};
    for (const auto& caso : casos)
        confere(caso.numero, caso.converter);
}

// Process 2 grows to 30 suppliers quoting in two currencies, with the irregular rows a quotation
// collects: materials quoted by some suppliers only, one quoted by a single supplier, totals that
// are null, zero or below zero, units that differ between suppliers (with a tie), winners.
TEST_F(ItemSqlEqualityTest, ThirtySuppliersInTwoCurrenciesWithIrregularRows) {
    auto& db = testing_support::TestDatabase::instance();
    db.exec(QStringLiteral(
        "insert into korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa) "
        "select 800000 + i, 800000 + i, 'FORNECEDOR ' || i, 'J' from generate_series(1, 27) i"));
    db.exec(QStringLiteral(
        "insert into korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) "
        "select 800000 + i, 'FORNECEDOR ' || i, 800000 + i from generate_series(1, 27) i"));
    db.exec(QStringLiteral(R"(
        do $$
        declare
          v_cotacao numeric := (select id_cotacao_compra from korva_mat.cotacao_compra
                                 where ano_processo = 2026 and numero_processo = 2);
          v_moedas numeric[] := array[1, 2];
          v_id numeric;
        begin
          for i in 1 .. 27 loop
            v_id := nextval('korva_mat.sq_cotacao_compra_fornecedor');
            insert into korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor,
                id_cotacao_compra, codigo_fornecedor, codigo_moeda, prazo_entrega, data_validade,
                id_condicao_pagamento_compra,
                encerrada)
            values (v_id, v_cotacao, 800000 + i, v_moedas[1 + i % array_length(v_moedas, 1)],
                    5 + i, current_date + 30, 3, i % 2);
            perform korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(v_cotacao, 'F', v_id);
          end loop;
        end $$)"));
    const QString linhas = QStringLiteral(
        "korva_mat.cotacao_compra_material m using korva_mat.cotacao_compra_fornecedor f, "
        "korva_mat.cotacao_compra c where f.id_cotacao_compra_fornecedor = "
        "m.id_cotacao_compra_fornecedor and c.id_cotacao_compra = f.id_cotacao_compra and "
        "c.numero_processo = 2 and c.ano_processo = 2026");
    const QString materiais = QStringLiteral(
        "(select distinct codigo_material from korva_mat.solicitacao_compra where ano_processo = "
        "2026 and numero_processo = 2 order by 1)");
    // Prices varying by supplier and material; every seventh row without a total, every
    // eleventh at zero, one below zero.
    db.exec(QStringLiteral(
                "update korva_mat.cotacao_compra_material m set valor_unitario = 3 + (f.ordem * "
                "7 + m.codigo_material) %% 50, valor_total = case when (f.ordem + "
                "m.codigo_material) %% 7 = 0 then null when (f.ordem + m.codigo_material) %% 11 = "
                "0 then 0 when f.ordem = 30 then -5 else round(m.quantidade_compra * (3 + (f.ordem "
                "* 7 + m.codigo_material) %% 50), 2) end, vencedor = case when f.ordem = 4 then 1 "
                "else 0 end, marca = 'M' || f.ordem from korva_mat.cotacao_compra_fornecedor f, "
                "korva_mat.cotacao_compra c where f.id_cotacao_compra_fornecedor = "
                "m.id_cotacao_compra_fornecedor and c.id_cotacao_compra = f.id_cotacao_compra and "
                "c.numero_processo = 2 and c.ano_processo = 2026")
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    // The first material quoted by supplier 5 alone; the second by the even positions only.
    db.exec(QStringLiteral("delete from %1 and f.ordem <> 5 and m.codigo_material = (select "
                           "codigo_material from %2 x limit 1)")
                .arg(linhas, materiais));
    db.exec(QStringLiteral("delete from %1 and f.ordem %% 2 = 1 and m.codigo_material = (select "
                           "codigo_material from %2 x offset 1 limit 1)")
                .arg(linhas, materiais)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    // The third material in two units, as many rows each: the first in order is the quotation's.
    db.exec(QStringLiteral("update korva_mat.cotacao_compra_material m set codigo_unidade_medida = "
                           "case when f.ordem %% 2 = 0 then 'CX' else 'PC' end from "
                           "korva_mat.cotacao_compra_fornecedor f, korva_mat.cotacao_compra c "
                           "where f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor "
                           "and c.id_cotacao_compra = f.id_cotacao_compra and c.numero_processo = "
                           "2 and c.ano_processo = 2026 and m.codigo_material = (select "
                           "codigo_material from %1 x offset 2 limit 1)")
                .arg(materiais)
                .replace(QStringLiteral("%%"), QStringLiteral("%")));
    ASSERT_EQ(fornecedores(2), 30);
    confere(2, "S");
    confere(2, "N");
}

} // namespace
