-- Stand-ins of what happens outside the module, the session-private inconsistency rows, views
-- that depend on the user, and what the application role may and may not do.
BEGIN;
SELECT plan(22);

SELECT teste.material(990501), teste.material(990502);

-- Approval of requests.
CREATE TEMP TABLE s AS SELECT teste.solicitacao(NULL, NULL, 990501, 5) AS a, teste.solicitacao(NULL, NULL, 990501, 3) AS b;
UPDATE korva_mat.solicitacao_compra SET aprovado = 'P', data_aprovacao = NULL WHERE numero_solicitacao IN ((SELECT a FROM s), (SELECT b FROM s));
SELECT korva_mat.aprovar_solicitacao_compra(extract(year FROM current_date), a, 'S') FROM s;
SELECT korva_mat.aprovar_solicitacao_compra(extract(year FROM current_date), b, 'n') FROM s;
SELECT results_eq(
  $$SELECT aprovado, data_aprovacao, autorizante FROM korva_mat.solicitacao_compra
     WHERE numero_solicitacao IN (SELECT a FROM s UNION ALL SELECT b FROM s) ORDER BY numero_solicitacao$$,
  $$VALUES ('S'::char, current_date, 'POSTGRES'::varchar), ('N', current_date, 'POSTGRES')$$,
  'a request awaiting approval is approved or rejected with approver and day');
SELECT throws_like($$SELECT korva_mat.aprovar_solicitacao_compra(extract(year FROM current_date), (SELECT a FROM s), 'S')$$,
                   'A solicitação de compra % não está aguardando aprovação.', 'only a request awaiting approval can be approved');
SELECT throws_ok($$SELECT korva_mat.aprovar_solicitacao_compra(extract(year FROM current_date), (SELECT a FROM s), 'X')$$,
                 'Decisão inválida: X (use S ou N).', 'the decision is S or N');

-- A request bought by an order cannot leave its process.
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, 990502, 4, 'UN') FROM p;
CREATE TEMP TABLE f AS SELECT teste.convidar(id, 1001) AS s1 FROM p;
SELECT teste.preco(s1, 990502, 7.5), teste.encerrar(s1) FROM f;

-- The web portal types prices in a session of its account KORVA_WEB, logged so; a closed
-- quotation takes no more prices.
CREATE TEMP TABLE fw AS SELECT teste.convidar(id, 1002) AS w FROM p;
ALTER TABLE fw ADD COLUMN t varchar;
UPDATE fw SET t = korva_portal.gerar_link(w);
GRANT SELECT ON fw TO korva_web;
SET SESSION AUTHORIZATION korva_web;
SELECT korva_portal.informar_preco(t, 990502, 6.25, NULL, NULL, NULL, 'MARCA WEB') FROM fw;
RESET SESSION AUTHORIZATION;
SELECT results_eq(
  $$SELECT usuario, nome_campo, valor_atual FROM korva_mat.cotacao_compra_material_log l
      JOIN korva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)
     WHERE m.id_cotacao_compra_fornecedor = (SELECT w FROM fw) ORDER BY nome_campo$$,
  $$VALUES ('KORVA_WEB'::varchar, 'MARCA'::varchar, 'MARCA WEB'::varchar), ('KORVA_WEB', 'VALOR_UNITARIO', '6.25')$$,
  'prices typed on the portal are logged as KORVA_WEB');
SELECT is((SELECT valor_total FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT w FROM fw)),
          25.0000::numeric, 'the portal''s prices update the supplier total');
UPDATE korva_mat.cotacao_compra_material SET marca = 'OUTRA' WHERE id_cotacao_compra_fornecedor = (SELECT w FROM fw);
SELECT is((SELECT usuario FROM korva_mat.cotacao_compra_material_log l JOIN korva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)
            WHERE m.id_cotacao_compra_fornecedor = (SELECT w FROM fw) AND valor_atual = 'OUTRA'), 'POSTGRES',
          'later changes in the same transaction are the session user''s again');
SELECT korva_mat.web_encerrar_digitacao(w, 'Entrega em 3 dias') FROM fw;
SELECT is((SELECT encerrada_web::text || observacao_fornecedor FROM korva_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra_fornecedor = (SELECT w FROM fw)), '1Entrega em 3 dias', 'the supplier finishes typing');
SELECT throws_ok($$SELECT korva_mat.web_informar_preco((SELECT w FROM fw), 990502, 1)$$,
                 'A digitação de preços deste participante já foi encerrada.', 'no prices after the supplier finished');
SELECT teste.encerrar(w) FROM fw;

SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM p;
SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra(ano, numero) FROM p;
SELECT throws_like($$UPDATE korva_mat.solicitacao_compra SET ano_processo = NULL, numero_processo = NULL
                      WHERE codigo_material = 990502$$,
                   'A solicitação % já foi comprada por uma ordem de compra e não pode sair do processo %', 'a bought request stays in its process');
SELECT is(korva_mat.pkg_ordem_compra__quantidade_pendente(990502, 9), 4::numeric, 'an order not received is pending');
SELECT is(korva_mat.f_condicao_pagamento(o.ano_ordem_compra, o.numero_ordem_compra)::text,
          to_char(korva_fin.pkg_financeiro__vencimento_prorrogado(9, o.previsao_entrega + 30), 'DD/MM/YYYY') || ' - 25,00',
          'the payment terms of an order as printed')
  FROM korva_mat.ordem_compra o, p WHERE o.numero_processo = p.numero;
SELECT throws_like($$SELECT korva_mat.receber_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra) FROM korva_mat.ordem_compra o, p WHERE o.numero_processo = p.numero$$,
                   'A ordem de compra % não está aprovada.', 'an order not approved cannot be received');

-- Session-private accounting inconsistencies.
SELECT korva_fis.registra_inconsistencia_contabil(9, current_date, 'NF 123', 'NFE', '123', 'Conta sem contrapartida');
SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia();
SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia();
SELECT is((SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao), 1::bigint, 'the posting''s inconsistencies are recorded once');
SELECT korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
SELECT is((SELECT count(*) FROM korva_fis.inconsistencia_sessao), 0::bigint, 'resetting forgets them');

-- Notification queue and its sender.
INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, remetente, destinatario, assunto, mensagem)
VALUES (nextval('korva.sq_notificacao'), 2, 'compras@teste.com.br', 'vendas@fornecedor.com.br', 'Assunto', 'Mensagem');
SELECT is(korva.enviar_notificacoes(2) >= 1, true, 'the sender sends the queued rows');
SELECT is((SELECT count(*) FROM korva.notificacao WHERE enviado = 0), 0::bigint, 'nothing is left queued');

-- Views that depend on the user.
SET SESSION AUTHORIZATION jsouza;
SELECT is((SELECT string_agg(codigo_empresa::text, ',') FROM korva.empresas_permitidas), '1', 'a user sees the companies he was given');
RESET SESSION AUTHORIZATION;
SELECT is((SELECT descricao_situacao FROM korva_mat.v_brc_homolog_forncedor WHERE id_homolog_fornecedor = 8)::text, 'VENCIDA',
          'a homologation past its end date is expired');

-- What the application role may not do.
SET LOCAL ROLE comprador;
SELECT throws_ok($$INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                     codigo_fornecedor, codigo_empresa, codigo_indice, data_emissao) VALUES (1, 1, 1, 1, 1001, 1, 1, current_date)$$,
                 '42501', NULL, 'orders are written only by the routines');
SELECT throws_ok($$UPDATE korva_mat.cotacao_compra_material SET vencedor = 1$$, '42501', NULL, 'winners are set only by the routines');
SELECT throws_ok($$SELECT korva_mat.aprovar_ordens_processo(1, 1, 'S')$$, '42501', NULL,
                 'the application role cannot run the outside world''s stand-ins');
SELECT lives_ok($$UPDATE korva_mat.cotacao_compra_material SET marca = marca WHERE codigo_material = 990502$$,
                'but it writes the columns of the quotation lines the screens type');
RESET ROLE;

SELECT * FROM finish();
ROLLBACK;
