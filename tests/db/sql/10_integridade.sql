-- What the database keeps whole whatever a client sends: finite numbers, instalments that add up
-- to 100 % when the transaction commits, attachment names that are file names and columns only
-- the module's role writes, and the private rows of a lost session taken over by the session
-- that replaces it.
BEGIN;
SELECT plan(20);

SELECT teste.material(991001);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, 991001, 6) FROM p;
CREATE TEMP TABLE f AS SELECT teste.convidar(id, 1001) AS a FROM p;
GRANT SELECT ON p, f TO PUBLIC;

-- ---------------------------------------------------------------------------------------------
-- Numbers a login writes
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok(format('UPDATE korva_mat.cotacao_compra_material SET valor_unitario = %L WHERE id_cotacao_compra_fornecedor = %s',
                        x.valor, (SELECT a FROM f)),
                 '23514', NULL, x.caso)
  FROM (VALUES ('NaN', 'a price of NaN is refused'), ('Infinity', 'an infinite price is refused'),
               ('-Infinity', 'a price of minus infinity is refused'),
               ('1e308', 'a price of 309 digits is refused')) x(valor, caso);
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET valor_frete = 'NaN' WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                 '23514', NULL, 'so is a freight of NaN');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 999999999999.99999
                   WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'a large price that a purchase can hold is taken');
RESET SESSION AUTHORIZATION;
SELECT is(korva.pkg_erro__mensagem_erro(
            'ERROR:  23514: new row for relation "cotacao_compra_material" violates check constraint "valor_unitario_finito"'),
          'O valor informado para valor_unitario não é um número permitido.',
          'the refusal names the column');

-- ---------------------------------------------------------------------------------------------
-- Instalments add up to 100 % when the transaction commits
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION comprador;
INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (99101, 'METADE');
INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
                                                      codigo_forma_pagamento, percentual_pagamento)
VALUES (99101, 99101, 4, 50);
SELECT throws_ok('SET CONSTRAINTS ALL IMMEDIATE', 'P0001', 'Soma do percentual das parcelas não atingiu 100%',
                 'a condition with one instalment of 50 % does not commit');
SET CONSTRAINTS ALL DEFERRED;
INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
                                                      codigo_forma_pagamento, percentual_pagamento)
VALUES (99102, 99101, 6, 50);
SELECT lives_ok('SET CONSTRAINTS ALL IMMEDIATE', 'with its second instalment of 50 % it does');
SET CONSTRAINTS ALL DEFERRED;
UPDATE korva_mat.condicao_pagamento_compra_item SET percentual_pagamento = 49.99 WHERE id_condicao_pagamento_compra_i = 99102;
SELECT throws_ok('SET CONSTRAINTS ALL IMMEDIATE', 'P0001', 'Soma do percentual das parcelas não atingiu 100%',
                 '50 and 49.99 do not add up');
SET CONSTRAINTS ALL DEFERRED;
DELETE FROM korva_mat.condicao_pagamento_compra_item WHERE id_condicao_pagamento_compra = 99101;
SELECT lives_ok('SET CONSTRAINTS ALL IMMEDIATE', 'a condition without instalments commits');
SET CONSTRAINTS ALL DEFERRED;
INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
                                                      codigo_forma_pagamento, percentual_pagamento)
VALUES (99103, 99101, 4, 30);
DELETE FROM korva_mat.condicao_pagamento_compra WHERE id_condicao_pagamento_compra = 99101;
SELECT lives_ok('SET CONSTRAINTS ALL IMMEDIATE', 'nor does a deleted condition leave anything to add up');
SET CONSTRAINTS ALL DEFERRED;
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- Attachments
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET nome_anexo = '../.config/autostart/x.desktop'
                    WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                 '23514', NULL, 'an attachment name with folders is refused');
RESET SESSION AUTHORIZATION;
SELECT is((SELECT string_agg(DISTINCT grantee, ',' ORDER BY grantee)
             FROM information_schema.column_privileges
            WHERE table_schema = 'korva_mat' AND table_name = 'cotacao_compra_fornecedor'
              AND column_name IN ('anexo', 'nome_anexo') AND privilege_type IN ('INSERT', 'UPDATE')),
          'korva,korva_user', 'only the module''s role (and the owner) writes a supplier''s attachment');

-- ---------------------------------------------------------------------------------------------
-- A lost session's private rows
-- ---------------------------------------------------------------------------------------------
INSERT INTO korva.clausula_in (sessao, chave, numero) VALUES ('1@1', 71, 7), ('1@1', 71, 8);
INSERT INTO korva.inserido_sessao (sessao, usuario, tabela, chave)
VALUES ('1@1', 'JSOUZA', 'korva_mat.condicao_pagamento_compra', '99102'),
       ('1@1', 'MCOSTA', 'korva_mat.condicao_pagamento_compra', '99103');
CREATE TEMP TABLE viva AS
SELECT korva.identidade_sessao(a.pid, a.backend_start) AS sessao FROM pg_stat_get_activity(NULL) a
 WHERE a.pid <> pg_backend_pid() AND a.backend_start IS NOT NULL LIMIT 1;
GRANT SELECT ON viva TO PUBLIC;
INSERT INTO korva.clausula_in (sessao, chave, numero) SELECT sessao, 72, 9 FROM viva;
-- JSOUZA may insert but not update: only her own insertions of this session are hers to change.
SET SESSION AUTHORIZATION jsouza;
SELECT ok(NOT korva.pode_alterar_registro('korva_mat.condicao_pagamento_compra', '99102'),
          'before: the lost session''s insertion is not the new session''s');
SELECT is(korva.retoma_sessao('1@1'), 3, 'an ended session''s keys and the login''s own insertions come over');
SELECT results_eq($$SELECT numero FROM korva.clausula_in WHERE chave = 71 ORDER BY numero$$, ARRAY[7, 8]::numeric[],
                  'the keys are the new session''s');
SELECT ok(korva.pode_alterar_registro('korva_mat.condicao_pagamento_compra', '99102'),
          'what the login inserted before is still its to fill in');
SELECT is(korva.retoma_sessao((SELECT sessao FROM viva)), 0, 'a live session''s rows stay its own');
RESET SESSION AUTHORIZATION;
SELECT is((SELECT count(*)::int FROM korva.inserido_sessao WHERE sessao = '1@1' AND usuario = 'MCOSTA'), 1,
          'another login''s insertions stay where they were');

SELECT * FROM finish();
ROLLBACK;
