#pragma once
// The screen fixture on a real table with a few products of a small shop: the sample list and
// record forms work on it. A test that sets `user` logs in as a user with every right.

#include "support/screentest.h"

namespace testing_support {

class FrameworkTest : public ScreenTest {
protected:
    void SetUp() override {
        // The table is made by the superuser, so that tests may log in as other users.
        if (!user.isEmpty())
            criaUsuario(user, 0, 0, 0);
        const TestDatabase& adm = TestDatabase::instance();
        adm.exec("CREATE TABLE korva_mat.exemplo_produto (codigo integer PRIMARY KEY, "
                 "nome varchar(40) NOT NULL, preco numeric(12,2), cadastro date, "
                 "ativo numeric(1) NOT NULL DEFAULT 1, observacao varchar(200))");
        adm.exec("CREATE SEQUENCE korva_mat.sq_exemplo_produto START 10");
        adm.exec("INSERT INTO korva_mat.exemplo_produto VALUES "
                 "(1, 'Arroz', 10.50, '2026-01-10', 1, NULL), "
                 "(2, 'Feijão', 7.25, '2026-02-20', 1, 'preto'), "
                 "(3, 'Açúcar', 4.10, '2026-03-01', 1, NULL), "
                 "(4, 'Café d''Oeste', 18.90, '2026-03-15', 0, 'em grão'), "
                 "(5, 'Sal', 2.00, NULL, 1, NULL)");
        adm.exec("GRANT SELECT, INSERT, UPDATE, DELETE ON korva_mat.exemplo_produto TO korva_user");
        adm.exec("GRANT USAGE, SELECT ON korva_mat.sq_exemplo_produto TO korva_user");
        ScreenTest::SetUp();
    }
    QString nomes() {
        return scalar(
            "select string_agg(nome, ',' order by codigo) from korva_mat.exemplo_produto");
    }
};

} // namespace testing_support
