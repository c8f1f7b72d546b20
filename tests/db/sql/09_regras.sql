-- The rules of the screens held for a buyer's direct writes through a process's life: closing a
-- quotation, its frozen values and their extension, winners, orders and their sending, and the
-- users the database records whatever the client writes.
BEGIN;
SELECT plan(35);

SELECT teste.material(990901);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, 990901, 6) FROM p;
-- a: priced; b: nothing priced; c: priced, validity past; d: priced, no payment condition.
CREATE TEMP TABLE f AS
SELECT teste.convidar(id, 1001) AS a, teste.convidar(id, 1002) AS b, teste.convidar(id, 1003) AS c,
       teste.convidar(id, 1004, 1, 10, NULL) AS d
  FROM p;
SELECT teste.preco(a, 990901, 10), teste.preco(c, 990901, 12), teste.preco(d, 990901, 11) FROM f;
UPDATE korva_mat.cotacao_compra_fornecedor SET data_validade = current_date - 1 WHERE id_cotacao_compra_fornecedor = (SELECT c FROM f);
GRANT SELECT ON p, f TO PUBLIC;
CREATE FUNCTION pg_temp.linha(p_fornecedor numeric) RETURNS korva_mat.cotacao_compra_material LANGUAGE sql AS $$
  SELECT * FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = p_fornecedor AND codigo_material = 990901 $$;
CREATE FUNCTION pg_temp.fornecedor(p_fornecedor numeric) RETURNS korva_mat.cotacao_compra_fornecedor LANGUAGE sql AS $$
  SELECT * FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = p_fornecedor $$;

-- ---------------------------------------------------------------------------------------------
-- Closing a supplier's quotation
-- ---------------------------------------------------------------------------------------------
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok(format('UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = %s', x.id),
                 x.mensagem, x.caso)
  FROM (VALUES ((SELECT b FROM f), 'É necessário digitar os valores dos materiais !', 'no quotation closes without a priced line'),
               ((SELECT c FROM f), 'A Data de Validade deve ser maior ou igual a data atual! ', 'nor with its validity past'),
               ((SELECT d FROM f), 'É necessário informar os Prazos! ', 'nor without its payment condition')) x(id, mensagem, caso);
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'a priced quotation with its terms closes');

-- A closed quotation keeps its values; the totals the screen recomputes and writes back are not
-- taken.
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET valor_frete = 50 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'the freight of a closed quotation stays');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 9
                    WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'so does a price');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = valor_unitario::float8, valor_total = valor_total + 1
                   WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'a line written back with its values passes');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET valor_total = valor_total * 3 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'so does the supplier row');
SELECT is((pg_temp.linha(a)).valor_total, 60::numeric, 'the line keeps its total') FROM f;
SELECT is((pg_temp.fornecedor(a)).valor_total, 60::numeric, 'the supplier row too') FROM f;

-- Extensions: only with the employee's permission, and logged.
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION mcosta;
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET prazo_entrega = 20 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                 '42501', NULL, 'a user without the permission to extend does not change the term of a closed quotation');
RESET SESSION AUTHORIZATION;
SET SESSION AUTHORIZATION comprador;
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET prazo_entrega = 20 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'one with it does');
SELECT is((SELECT usuario || ' ' || valor_anterior || '>' || valor_atual FROM korva_mat.hist_alt_cotacao_compra
            WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)), 'COMPRADOR 10>20', 'and the extension is logged as his');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'without a winner a quotation reopens');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 10.5, valor_total = 63
                   WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'and takes prices again');
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- Winners
-- ---------------------------------------------------------------------------------------------
UPDATE korva_mat.cotacao_compra_fornecedor SET data_validade = NULL, id_condicao_pagamento_compra = 2
 WHERE id_cotacao_compra_fornecedor IN ((SELECT c FROM f), (SELECT d FROM f));
DELETE FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT b FROM f);
SET SESSION AUTHORIZATION comprador;
UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1
 WHERE id_cotacao_compra_fornecedor IN ((SELECT a FROM f), (SELECT c FROM f), (SELECT d FROM f));
SELECT lives_ok($$SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM p$$,
                'a buyer determines the winners through the routine');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra_fornecedor = (SELECT c FROM f)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'with a winner no quotation reopens');
SELECT throws_ok($$DELETE FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = (SELECT c FROM f)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'nor does a request leave the process');
SELECT throws_ok($$INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor)
                   VALUES (nextval('korva_mat.sq_cotacao_compra_fornecedor'), (SELECT id FROM p), 1005)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'nor does a participant join');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_material SET quantidade = 4, justificativa_quantidade = 'Compra menor para teste piloto',
                     data_justificativa_qtd = current_date, usuario_justificativa_qtd = 'MCOSTA'
                   WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                'the winners dialog sets the quantity to buy with its justification');
SELECT is((pg_temp.linha(a)).usuario_justificativa_qtd::text, 'COMPRADOR', 'justified by the session''s user') FROM f;
SELECT lives_ok($$SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra(ano, numero) FROM p$$, 'and closes the purchase');

-- ---------------------------------------------------------------------------------------------
-- Orders and instalments
-- ---------------------------------------------------------------------------------------------
SELECT throws_like($$UPDATE korva_mat.cotacao_compra_material SET quantidade = 5 WHERE id_cotacao_compra_fornecedor = (SELECT a FROM f)$$,
                   'O processo de compra % já possui ordens de compra.%', 'with orders no line changes');
SELECT lives_ok($$UPDATE korva_mat.pagamento_compra SET data_vencimento = data_vencimento + 1, dados_pagamento = 'Boleto bancário'
                   WHERE numero_processo = (SELECT numero FROM p)$$,
                'instalments are adjusted while the orders await release');
SELECT throws_like($$UPDATE korva_mat.ordem_compra SET enviada = 1, data_envio = current_date WHERE numero_processo = (SELECT numero FROM p)$$,
                   'A ordem de compra % não está aprovada e não pode ser enviada ao fornecedor.', 'an order not approved is not sent');
SELECT lives_ok($$SELECT korva_mat.pkg_cotacao_compra__liberar_ordem_compra(ano, numero) FROM p$$, 'the orders go to approval');
RESET SESSION AUTHORIZATION;
SELECT korva_mat.aprovar_ordens_processo(ano, numero, 'S') FROM p;
SET SESSION AUTHORIZATION comprador;
SELECT throws_like($$UPDATE korva_mat.ordem_compra SET enviada = 1, data_envio = current_date - 3 WHERE numero_processo = (SELECT numero FROM p)$$,
                   'A data de envio da ordem de compra % é a data de hoje.', 'an order is sent today, not on another day');
SELECT lives_ok($$UPDATE korva_mat.ordem_compra SET enviada = 1, data_envio = current_date WHERE numero_processo = (SELECT numero FROM p)$$,
                'an approved order is marked sent');
SELECT throws_like($$UPDATE korva_mat.ordem_compra SET enviada = 0, data_envio = NULL WHERE numero_processo = (SELECT numero FROM p)$$,
                   'A ordem de compra % já foi enviada ao fornecedor.', 'and stays sent');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra__excluir_ordem_compra(ano, numero) FROM p$$,
                   'Não é possível desfazer o fechamento: a ordem de compra % já foi enviada%', 'so the closing of a sent order is not undone');
RESET SESSION AUTHORIZATION;

-- ---------------------------------------------------------------------------------------------
-- Requests into the process
-- ---------------------------------------------------------------------------------------------
CREATE TEMP TABLE p2 AS SELECT * FROM teste.processo();
CREATE TEMP TABLE s AS
SELECT (SELECT numero_solicitacao FROM korva_mat.solicitacao_compra WHERE codigo_empresa = 1 AND aprovado = 'S' AND numero_processo IS NULL
         AND data_baixa IS NULL ORDER BY 1 LIMIT 1) AS outra_empresa,
       teste.solicitacao(NULL, NULL, 990901, 2) AS livre,
       teste.solicitacao(NULL, NULL, 990901, 3) AS pendente;
UPDATE korva_mat.solicitacao_compra SET aprovado = 'P', data_aprovacao = NULL WHERE numero_solicitacao = (SELECT pendente FROM s);
GRANT SELECT ON p2, s TO PUBLIC;
SET SESSION AUTHORIZATION comprador;
SELECT throws_like(format('UPDATE korva_mat.solicitacao_compra SET ano_processo = %s, numero_processo = %s WHERE numero_solicitacao = %s',
                          (SELECT ano FROM p2), (SELECT numero FROM p2), x.numero), x.mensagem, x.caso)
  FROM (VALUES ((SELECT outra_empresa FROM s), 'A solicitação de compra % é de outra empresa que o processo de compra %',
                'a request of another company does not enter the process'),
               ((SELECT pendente FROM s), 'Somente uma solicitação de compra aprovada e não baixada entra em um processo de compra.',
                'nor does one awaiting approval')) x(numero, mensagem, caso);
SELECT lives_ok(format('UPDATE korva_mat.solicitacao_compra SET ano_processo = %s, numero_processo = %s WHERE numero_solicitacao = %s',
                       (SELECT ano FROM p2), (SELECT numero FROM p2), (SELECT livre FROM s)),
                'an approved open request of the company does');

-- Users recorded by the database whatever the client writes.
UPDATE korva_mat.solicitacao_compra SET ano_processo = NULL, numero_processo = NULL, data_baixa = localtimestamp(0), usuario_baixa = 'MCOSTA'
 WHERE numero_solicitacao = (SELECT livre FROM s);
INSERT INTO korva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, usuario)
SELECT nextval('korva_mat.sq_solicitacao_compra_anexos'), extract(year FROM current_date), livre, 'orcamento.pdf', 'MCOSTA' FROM s;
INSERT INTO korva.notificacao (id_notificacao, remetente, destinatario, assunto, mensagem, usuario_criacao)
VALUES (nextval('korva.sq_notificacao'), 'compras@teste.com.br', 'vendas@fornecedor.com.br', 'Cotação 990901', 'Prezado', 'MCOSTA');
UPDATE korva_fin.credito_pagar SET data_identificacao = current_date, usuario_identificacao = 'MCOSTA' WHERE id_credito_pagar = 3;
RESET SESSION AUTHORIZATION;
SELECT results_eq(
  $$SELECT (SELECT usuario_baixa FROM korva_mat.solicitacao_compra WHERE numero_solicitacao = (SELECT livre FROM s)),
           (SELECT usuario FROM korva_mat.solicitacao_compra_anexos WHERE numero_solicitacao = (SELECT livre FROM s)),
           (SELECT usuario_criacao FROM korva.notificacao WHERE assunto = 'Cotação 990901'),
           (SELECT usuario_identificacao FROM korva_fin.credito_pagar WHERE id_credito_pagar = 3)$$,
  $$VALUES ('COMPRADOR'::varchar, 'COMPRADOR'::varchar, 'COMPRADOR'::varchar, 'COMPRADOR'::varchar)$$,
  'the writing-off, the attachment, the queued notification and the credit''s identification are the session''s user''s');
SET SESSION AUTHORIZATION comprador;
SELECT throws_ok($$INSERT INTO korva.notificacao (id_notificacao, remetente, destinatario, assunto, mensagem, enviado)
                   VALUES (nextval('korva.sq_notificacao'), 'compras@teste.com.br', 'vendas@fornecedor.com.br', 'Já enviada', 'x', 1)$$,
                 '42501', NULL, 'a notification is queued, never written as sent');
RESET SESSION AUTHORIZATION;

SELECT * FROM finish();
ROLLBACK;
