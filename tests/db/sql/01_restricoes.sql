-- Constraints refuse bad rows; values the screens write as 0 or null are normalised.
BEGIN;
SELECT plan(21);

SELECT teste.material(990001);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
CREATE TEMP TABLE f AS SELECT teste.fornecedor((SELECT id FROM p), 1001) AS id;

-- Flags outside their values.
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 2 WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f)$$,
                 '23514', NULL, 'a supplier quotation closed flag of 2 is refused');
SELECT throws_ok($$UPDATE korva_mat.processo_compra SET redespacho = 2 WHERE numero_processo = (SELECT numero FROM p)$$,
                 '23514', NULL, 'a redespatch flag of 2 is refused');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET tipo_frete = 'X' WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f)$$,
                 '23514', NULL, 'an unknown freight mode is refused');
SELECT throws_ok($$UPDATE korva_mat.solicitacao_compra SET aprovado = 'X' WHERE codigo_empresa = 1$$,
                 '23514', NULL, 'an unknown approval state of a request is refused');

-- Uniqueness the screens rely on.
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra VALUES (nextval('korva_mat.sq_cotacao_compra'), (SELECT ano FROM p), (SELECT numero FROM p))$$,
                 '23505', NULL, 'a second quotation record for a process is refused');
SELECT throws_ok($$SELECT teste.fornecedor((SELECT id FROM p), 1001)$$,
                 '23505', NULL, 'the same supplier twice in a quotation is refused');
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
                   VALUES (nextval('korva_mat.sq_cotacao_compra_fornecedor'), (SELECT id FROM p), 1002, 1)$$,
                 '23505', NULL, 'two suppliers at the same position are refused');
INSERT INTO korva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material)
VALUES (nextval('korva_mat.sq_cotacao_compra_material'), (SELECT id FROM f), 990001);
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material)
                   VALUES (nextval('korva_mat.sq_cotacao_compra_material'), (SELECT id FROM f), 990001)$$,
                 '23505', NULL, 'a second line of one supplier and material is refused');

-- Referential integrity.
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material)
                   VALUES (nextval('korva_mat.sq_cotacao_compra_material'), -1, 990001)$$,
                 '23503', NULL, 'a line of a supplier that is not in the quotation is refused');
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (-1, 1999, -1)$$,
                 '23503', NULL, 'a quotation record of no process is refused');
SELECT throws_ok($$INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade)
                   VALUES (2024, -1, 9, localtimestamp, 990001, 0)$$,
                 '23514', NULL, 'a request for quantity 0 is refused');

-- Deleting a supplier row takes its lines with it; the orders of a process protect it.
DELETE FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f);
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f)),
          0::bigint, 'the lines of a deleted supplier row are deleted with it');

-- What the screens write as 0 or leave null.
UPDATE korva_mat.processo_compra SET sequencial_local_entrega = 0 WHERE numero_processo = (SELECT numero FROM p);
SELECT is((SELECT sequencial_local_entrega FROM korva_mat.processo_compra WHERE numero_processo = (SELECT numero FROM p)),
          NULL, 'delivery place 0 of a process is stored as none');
SELECT is((SELECT codigo_usuario FROM korva_mat.processo_compra WHERE numero_processo = (SELECT numero FROM p)),
          'POSTGRES', 'a process inserted without user records the session''s login name');
INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, codigo_usuario)
VALUES (2024, -5, current_date, 9, (SELECT oid::text FROM pg_roles WHERE rolname = 'comprador'));
SELECT is((SELECT codigo_usuario FROM korva_mat.processo_compra WHERE numero_processo = -5),
          'COMPRADOR', 'a process inserted with a user id records that user''s login name');
SELECT is((SELECT count(*) FROM korva.usuarios_banco u JOIN korva_mat.processo_compra pc ON pc.codigo_usuario = u.username
            WHERE pc.numero_processo = -5), 1::bigint, 'the process joins the list of database users on the login name');

CREATE TEMP TABLE s AS SELECT teste.solicitacao(0, 0, 990001, 3) AS numero;
SELECT is((SELECT ROW(ano_processo, numero_processo)::text FROM korva_mat.solicitacao_compra WHERE numero_solicitacao = (SELECT numero FROM s)),
          '(,)', 'a request with process 0/0 is free');
UPDATE korva_mat.solicitacao_compra SET codigo_funcionario = 0, codigo_almoxarifado = 0, prioridade = NULL
 WHERE numero_solicitacao = (SELECT numero FROM s);
SELECT is((SELECT ROW(codigo_funcionario, codigo_almoxarifado, prioridade)::text FROM korva_mat.solicitacao_compra
            WHERE numero_solicitacao = (SELECT numero FROM s)), '(,,0)', 'requester and warehouse 0 mean none, priority null means 0');

INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, codigo_fornecedor) VALUES (-1, 'GLOBAL', 0);
SELECT is((SELECT codigo_fornecedor FROM korva_mat.condicao_pagamento_compra WHERE id_condicao_pagamento_compra = -1),
          NULL, 'a payment condition of supplier 0 is global');
SELECT throws_ok($$INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
                     codigo_forma_pagamento, percentual_pagamento, gerar_adiantamento) VALUES (-1, -1, 4, 100, 1)$$,
                 'Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento diferente de à vista',
                 'an advance payment is refused on a form that is not cash');
SELECT lives_ok($$INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
                    codigo_forma_pagamento, percentual_pagamento, gerar_adiantamento) VALUES (-2, -1, 1, 100, 1)$$,
                'an advance payment is accepted on a cash form');

SELECT * FROM finish();
ROLLBACK;
