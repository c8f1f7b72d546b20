-- What each login may do directly, whatever the client: the writes the screens forbid are
-- refused by the database, tried as the login they concern on the demo data.
BEGIN;
SELECT plan(49);

-- Keys of the demo's processes by their description (read by the logins below).
CREATE TEMP TABLE d AS
SELECT p.descricao, p.ano_processo AS ano, p.numero_processo AS numero, c.id_cotacao_compra AS id
  FROM korva_mat.processo_compra p
  JOIN korva_mat.cotacao_compra c ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo;
GRANT SELECT ON d TO PUBLIC;
CREATE FUNCTION pg_temp.d(p_descricao text) RETURNS d LANGUAGE sql STABLE AS $$ SELECT * FROM d WHERE descricao = p_descricao $$;

-- Lines and supplier rows of the demo's processes, seen by the superuser.
CREATE TEMP TABLE linha AS
SELECT dd.descricao, f.id_cotacao_compra_fornecedor AS fornecedor, f.ordem, f.encerrada, m.id_cotacao_compra_material AS id,
       m.codigo_material AS material, m.vencedor, m.valor_unitario
  FROM d dd
  JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra = dd.id
  JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor;
GRANT SELECT ON linha TO PUBLIC;

-- ---------------------------------------------------------------------------------------------
-- A buyer without the update right, company 1 only (JSOUZA)
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION jsouza;
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 1
                    WHERE id_cotacao_compra_material = (SELECT id FROM linha WHERE descricao LIKE 'ROLAMENTOS%' AND ordem = 1 LIMIT 1)$$,
                 '42501', NULL, 'without the update right a unit price is not changed');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material SET vencedor = 1
                    WHERE id_cotacao_compra_material = (SELECT id FROM linha WHERE descricao LIKE 'ADITIVOS%' AND vencedor = 0 LIMIT 1)$$,
                 '42501', NULL, 'a winner is not written directly');
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor(l.id_cotacao_compra, l.fornecedor, l.material,
                      'Justificativa com mais de quinze letras')
                     FROM (SELECT (pg_temp.d(descricao)).id AS id_cotacao_compra, fornecedor, material FROM linha
                            WHERE descricao LIKE 'ADITIVOS%' AND vencedor = 0 LIMIT 1) l$$,
                 '42501', NULL, 'nor through the winner routines without the update right');
RESET SESSION AUTHORIZATION;
CREATE TEMP TABLE outras AS
SELECT l.id FROM linha l JOIN d ON d.descricao = l.descricao
  JOIN korva_mat.processo_compra p ON p.ano_processo = d.ano AND p.numero_processo = d.numero WHERE p.codigo_empresa <> 1;
GRANT SELECT ON outras TO PUBLIC;
SET SESSION AUTHORIZATION jsouza;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_material IN (SELECT id FROM outras)),
          0::bigint, 'the quotation prices of companies 2 and 3 are not read');
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_fornecedor f JOIN d ON d.id = f.id_cotacao_compra
            WHERE d.descricao IN ('CHAPAS DE AÇO - LAMINAÇÃO', 'MATERIAL DE OFICINA - ASUNCIÓN')), 0::bigint,
          'nor their supplier rows');
SELECT is((SELECT count(*) FROM korva_mat.v_situacao_processo_compra WHERE codigo_empresa <> 1), 0::bigint,
          'nor their processes through a view');
SELECT is((SELECT count(*) FROM korva_mat.processo_compra
            WHERE (ano_processo, numero_processo) = (SELECT ano, numero FROM d WHERE descricao = 'CHAPAS DE AÇO - LAMINAÇÃO')),
          0::bigint, 'a process of company 2 is not there for her');
UPDATE korva_mat.processo_compra SET descricao = 'RENOMEADO'
 WHERE (ano_processo, numero_processo) = (SELECT ano, numero FROM d WHERE descricao = 'CHAPAS DE AÇO - LAMINAÇÃO');
SELECT throws_ok($$INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa)
                   VALUES (2099, 9001, current_date, 'OUTRA EMPRESA', 2)$$,
                 '42501', NULL, 'nor is a process created in it');
RESET SESSION AUTHORIZATION;
SELECT is((SELECT p.descricao::text FROM korva_mat.processo_compra p JOIN d ON d.ano = p.ano_processo AND d.numero = p.numero_processo
            WHERE d.descricao = 'CHAPAS DE AÇO - LAMINAÇÃO'), 'CHAPAS DE AÇO - LAMINAÇÃO', 'so renaming it changes nothing');

-- ---------------------------------------------------------------------------------------------
-- A buyer (COMPRADOR): the states of the money
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION comprador;
SELECT throws_like($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = valor_unitario * 2, valor_total = valor_total * 2
                      WHERE id_cotacao_compra_material IN (SELECT id FROM linha WHERE descricao LIKE 'ÓLEOS%' AND vencedor = 1)$$,
                   'O processo de compra % já possui ordens de compra.%', 'the price of a winning line of approved orders stays');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 0
                    WHERE id_cotacao_compra_fornecedor IN (SELECT fornecedor FROM linha WHERE descricao LIKE 'LUBRIFICANTES%')$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'a received process''s supplier rows are not reopened');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET valor_frete = valor_frete + 100
                    WHERE id_cotacao_compra_fornecedor IN (SELECT fornecedor FROM linha WHERE descricao LIKE 'EPI%')$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'nor is the freight of a closed quotation changed');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material SET quantidade_compra = quantidade_compra + 1
                    WHERE id_cotacao_compra_material IN (SELECT id FROM linha WHERE descricao LIKE 'EPI%')$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'nor a quantity of a closed quotation');
SELECT throws_like($$UPDATE korva_mat.pagamento_compra p SET dados_pagamento = 'PIX (E-mail): outro@exemplo.com', valor_parcela = valor_parcela + 100
                    FROM d WHERE d.descricao LIKE 'ÓLEOS%' AND p.ano_processo = d.ano AND p.numero_processo = d.numero$$,
                 'As parcelas do processo de compra % não podem ser alteradas: as ordens de compra já foram liberadas para aprovação.',
                 'the instalments of an approved order are not rewritten');
RESET SESSION AUTHORIZATION;

-- A winner only among closed quotations: a process of the test company with one closed and one
-- open supplier row.
SELECT teste.material(990801);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, 990801, 4) FROM p;
CREATE TEMP TABLE f AS SELECT teste.convidar(id, 1001) AS fechado, teste.convidar(id, 1002) AS aberto FROM p;
SELECT teste.preco(fechado, 990801, 10), teste.preco(aberto, 990801, 8), teste.encerrar(fechado) FROM f;
SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM p;
GRANT SELECT ON p, f TO PUBLIC;
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT aberto FROM f), 990801,
                     'O mais barato de todos os participantes')$$,
                 'A cotação deste participante não está encerrada.', 'a supplier whose quotation is open does not become the winner');
DELETE FROM korva.clausula_in;
INSERT INTO korva.clausula_in (chave, numero) SELECT 0, aberto FROM f UNION ALL SELECT 1, 990801 UNION ALL SELECT 2, fechado FROM f;
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor((SELECT id FROM p), 990801,
                     'Troca para o fornecedor aberto')$$,
                 'A cotação deste participante não está encerrada.', 'nor through the winners dialog');
RESET SESSION AUTHORIZATION;
SELECT is(teste.vencedores((SELECT id FROM p), 990801), '1001', 'the closed supplier stays the winner');

-- Requests are approved only by their approvers.
CREATE TEMP TABLE s AS
SELECT ano_solicitacao AS ano, numero_solicitacao AS numero, codigo_material AS material FROM korva_mat.solicitacao_compra
 WHERE aprovado = 'P' AND codigo_empresa = 1 ORDER BY numero_solicitacao LIMIT 1;
GRANT SELECT ON s TO PUBLIC;
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$UPDATE korva_mat.solicitacao_compra SET aprovado = 'S'
                    WHERE (ano_solicitacao, numero_solicitacao) = (SELECT ano, numero FROM s)$$,
                 '42501', NULL, 'a buyer does not approve a request by writing it');
SELECT throws_ok($$SELECT korva_mat.aprovar_solicitacao_compra(ano, numero, 'S') FROM s$$,
                 '42501', NULL, 'nor through the approval routine');
SELECT throws_ok($$INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                     quantidade, aprovado, data_aprovacao) SELECT 2099, 9002, 1, localtimestamp(0), material, 1, 'S', current_date FROM s$$,
                 '42501', NULL, 'nor saves a new request approved when its material needs approval');
RESET SESSION AUTHORIZATION;

-- Histories and the audit log.
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$DELETE FROM korva_mat.hist_alt_cotacao_compra$$, '42501', NULL, 'the extension history is not deleted');
SELECT throws_like($$SELECT korva_mat.exclui_cotacao_processo(ano, numero) FROM d WHERE descricao LIKE 'CAIXAS%'$$,
                 'O processo de compra % possui ordens de compra e não pode ser excluído.',
                 'nor with the quotation of a process that bought');
SELECT throws_ok($$DELETE FROM korva_mat.hist_vencedor_cotacao$$, '42501', NULL, 'nor the winners'' history');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material_log SET usuario = 'MCOSTA'$$, '42501', NULL,
                 'a logged change keeps its user');
SELECT throws_ok($$INSERT INTO korva.log_korva (usuario, data, form, action, observacao)
                   VALUES ('MCOSTA', localtimestamp(0), 'F_Teste', 'UPDATE', 'em nome de outro')$$,
                 '42501', NULL, 'audit rows are not written as another user');
SELECT korva.grava_log_korva('F_Teste', 'UPDATE', 'registro do próprio usuário');
SELECT set_config('korva.usuario_alteracao', 'KORVA_WEB', false);
UPDATE korva_mat.cotacao_compra_material SET valor_unitario = valor_unitario + 1
 WHERE id_cotacao_compra_material = (SELECT id FROM linha WHERE descricao LIKE 'ROLAMENTOS%' AND ordem = 1 ORDER BY material LIMIT 1);
RESET SESSION AUTHORIZATION;
SELECT is((SELECT usuario::text FROM korva.log_korva WHERE observacao = 'registro do próprio usuário'), 'COMPRADOR',
          'the audit routine logs the session''s user');
SELECT is((SELECT string_agg(DISTINCT usuario, ',') FROM korva_mat.cotacao_compra_material_log
            WHERE id_cotacao_compra_material = (SELECT id FROM linha WHERE descricao LIKE 'ROLAMENTOS%' AND ordem = 1 ORDER BY material LIMIT 1)
              AND data_alteracao >= localtimestamp(0) - interval '1 minute' AND nome_campo = 'VALOR_UNITARIO'),
          'COMPRADOR', 'a price change is logged as the session''s user whatever the session sets');

-- A process is opened in the session's user's name.
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa, codigo_usuario)
                   VALUES (2099, 9003, current_date, 'DE OUTRO', 1, (SELECT oid::text FROM pg_roles WHERE rolname = 'mcosta'))$$,
                 '42501', NULL, 'a process is not created in another user''s name');
SELECT throws_ok($$INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa, codigo_usuario)
                   VALUES (2099, 9004, current_date, 'DE OUTRO', 1, 'MCOSTA')$$,
                 '42501', NULL, 'nor by naming him');
SELECT lives_ok($$INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa, codigo_usuario)
                  VALUES (2099, 9005, current_date, 'PRÓPRIO', 1, (SELECT oid::text FROM pg_roles WHERE rolname = session_user))$$,
                'the screen''s insert with the session''s user identifier is accepted');
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- The read-only approver (APROVADOR) reads and approves
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION aprovador;
SELECT throws_ok($$INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa)
                   VALUES (2099, 9006, current_date, 'DO APROVADOR', 1)$$,
                 '42501', NULL, 'the approver creates no process');
SELECT throws_ok($$DELETE FROM korva_mat.processo_compra WHERE (ano_processo, numero_processo) = (SELECT ano, numero FROM d WHERE descricao LIKE 'MATERIAIS DE ESCRITÓRIO%')$$,
                 '42501', NULL, 'nor deletes one');
SELECT throws_ok($$SELECT korva_mat.exclui_cotacao_processo(ano, numero) FROM d WHERE descricao LIKE 'MATERIAIS DE ESCRITÓRIO%'$$,
                 '42501', NULL, 'nor its quotation');
SELECT throws_ok($$UPDATE korva_mat.pagamento_compra p SET valor_parcela = valor_parcela + 10
                    FROM d WHERE d.descricao LIKE 'FARINHAS%' AND p.ano_processo = d.ano AND p.numero_processo = d.numero$$,
                 '42501', NULL, 'nor edits the instalments of orders not yet released');
SELECT throws_ok($$UPDATE korva_mat.pagamento_compra p SET valor_parcela = valor_parcela + 10
                    FROM d WHERE d.descricao LIKE 'AÇÚCARES%' AND p.ano_processo = d.ano AND p.numero_processo = d.numero$$,
                 '42501', NULL, 'nor of orders awaiting his approval');
SELECT lives_ok($$SELECT korva_mat.aprovar_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra, 'S')
                    FROM korva_mat.ordem_compra o JOIN d ON d.ano = o.ano_processo AND d.numero = o.numero_processo
                   WHERE d.descricao LIKE 'AÇÚCARES%'$$,
                'but approves them');
SELECT lives_ok($$SELECT korva_mat.aprovar_solicitacao_compra(ano, numero, 'S') FROM s$$, 'and approves requests');
SELECT throws_ok($$SELECT korva_mat.enviar_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra)
                     FROM korva_mat.ordem_compra o JOIN d ON d.ano = o.ano_processo AND d.numero = o.numero_processo
                    WHERE d.descricao LIKE 'AÇÚCARES%'$$,
                 '42501', NULL, 'what the outside world does is not the approver''s');
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- Bank data: only to a user who may change instalments, for suppliers with instalments still
-- being adjusted (the FARINHAS process: orders generated, not released).
-- ---------------------------------------------------------------------------------------------
CREATE TEMP TABLE fornecedores_parcelas AS
SELECT DISTINCT pc.codigo_fornecedor FROM korva_mat.pagamento_compra pc JOIN d ON d.ano = pc.ano_processo AND d.numero = pc.numero_processo
 WHERE d.descricao LIKE 'FARINHAS%' AND EXISTS (SELECT 1 FROM korva_fin.preferencia_pagamento pp WHERE pp.codigo_fornecedor = pc.codigo_fornecedor);
GRANT SELECT ON fornecedores_parcelas TO PUBLIC;
SET SESSION AUTHORIZATION comprador;
SELECT set_eq($$SELECT DISTINCT codigo_fornecedor FROM korva_fin.v_dados_forma_pagamento$$,
              $$SELECT codigo_fornecedor FROM fornecedores_parcelas$$,
              'a buyer reads the bank data of the suppliers whose instalments he adjusts');
RESET SESSION AUTHORIZATION;
SELECT isnt((SELECT count(*) FROM fornecedores_parcelas), 0::bigint, 'sanity: such suppliers exist');
SET SESSION AUTHORIZATION consulta;
SELECT is((SELECT count(*) FROM korva_fin.preferencia_pagamento), 0::bigint, 'a read-only user reads no bank data');
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION aprovador;
SELECT is((SELECT count(*) FROM korva_fin.v_dados_forma_pagamento), 0::bigint, 'nor does the approver');
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION korva_web;
SELECT throws_ok($$SELECT count(*) FROM korva_fin.preferencia_pagamento$$, '42501', NULL, 'nor the portal''s account');
SELECT throws_ok($$SELECT count(*) FROM korva_mat.processo_compra$$, '42501', NULL, 'which reads nothing of the module');
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- Rights to records: a user with the insert right but not the update right fills in the process
-- he is creating and changes no other; a user without the delete right deletes none.
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION jsouza;
INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa)
VALUES (2099, 9007, current_date, 'NOVO DA JULIANA', 1);
SELECT lives_ok($$SELECT korva_mat.cria_cotacao_compra(2099, 9007)$$, 'her new process gets its quotation record');
SELECT lives_ok($$UPDATE korva_mat.processo_compra SET descricao = 'NOVO DA JULIANA - REVISTO' WHERE numero_processo = 9007$$,
                'and she changes it');
SELECT throws_ok($$UPDATE korva_mat.processo_compra SET descricao = 'ALTERADO' WHERE numero_processo = 9005$$,
                 '42501', NULL, 'but not another process');
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION lferreira;
SELECT throws_ok($$DELETE FROM korva_mat.processo_compra WHERE numero_processo = 9005$$, '42501', NULL,
                 'a user without the delete right deletes no process');
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION mcosta;
SELECT lives_ok($$SELECT korva_mat.exclui_cotacao_processo(2099, 9007); DELETE FROM korva_mat.processo_compra WHERE numero_processo = 9007$$,
                'one with it deletes a process without orders and its quotation');
RESET SESSION AUTHORIZATION;

SELECT * FROM finish();
ROLLBACK;
