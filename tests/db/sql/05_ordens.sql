-- Purchase orders: generation, release to approval with approval levels, approval, undoing,
-- carrying changed terms, the texts of the process list and the derived status along the way.
BEGIN;
SELECT plan(36);

SELECT teste.material(990401), teste.material(990402), teste.material(990403);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
CREATE TEMP TABLE sol AS
  SELECT m AS material, teste.solicitacao(ano, numero, m, 10, 'UN') AS numero FROM p, unnest(ARRAY[990401, 990402, 990403]) m;
-- S1: 30/60/90 days, term 10. S2: 30 days, term 5, freight 50 paid by us, discount 10 %. S3 wins nothing.
CREATE TEMP TABLE f AS SELECT teste.convidar(id, 1001, 1, 10, 3) AS s1, teste.convidar(id, 1002, 1, 5, 2) AS s2,
                              teste.convidar(id, 1003, 1, 5, 2) AS s3 FROM p;
UPDATE korva_mat.cotacao_compra_fornecedor SET tipo_frete = 'F', valor_frete = 50, desconto = 10, tipo_desconto = 'P'
 WHERE id_cotacao_compra_fornecedor = (SELECT s2 FROM f);
-- Lines: M1 S1 10/unit with ST 2, discount 4, surcharge 1 (wins); M2 S2 20/unit with ICMS 18 % and IPI 5 % (wins,
-- S1 does not quote it); M3 S1 5/unit (wins); the others dearer.
UPDATE korva_mat.cotacao_compra_material m
   SET valor_unitario = x.u, percentual_icms = x.icms, valor_imposto = x.ipi, valor_icms_st = x.st, valor_desconto = x.d,
       valor_acrescimo = x.a, valor_total = korva_mat.total_item_cotacao(m.quantidade_compra, x.u, 'P', x.icms, x.ipi, x.st, x.d, x.a)
  FROM (SELECT s1 AS forn, 990401 AS mat, 10 AS u, 0 AS icms, 0 AS ipi, 2 AS st, 4 AS d, 1 AS a FROM f
        UNION ALL SELECT s1, 990403, 5, 0, 0, 0, 0, 0 FROM f
        UNION ALL SELECT s2, 990401, 12, 0, 0, 0, 0, 0 FROM f UNION ALL SELECT s2, 990402, 20, 18, 5, 0, 0, 0 FROM f
        UNION ALL SELECT s2, 990403, 6, 0, 0, 0, 0, 0 FROM f UNION ALL SELECT s3, 990401, 50, 0, 0, 0, 0, 0 FROM f) x
 WHERE m.id_cotacao_compra_fornecedor = x.forn AND m.codigo_material = x.mat;
UPDATE korva_mat.cotacao_compra_fornecedor SET valor_total = korva_mat.total_fornecedor_cotacao(id_cotacao_compra_fornecedor)
 WHERE id_cotacao_compra = (SELECT id FROM p);

CREATE FUNCTION pg_temp.st() RETURNS numeric LANGUAGE sql AS $$
  SELECT korva_mat.codigo_situacao_compra(ano, numero) FROM p $$;
CREATE FUNCTION pg_temp.ordem(p_fornecedor numeric) RETURNS korva_mat.ordem_compra LANGUAGE sql AS $$
  SELECT o.* FROM korva_mat.ordem_compra o, p
   WHERE o.ano_processo = p.ano AND o.numero_processo = p.numero AND o.codigo_fornecedor = p_fornecedor $$;

SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra((SELECT ano FROM p), (SELECT numero FROM p))$$,
                 'Não é possível fechar a compra sem antes apurar o vencedor.', 'no orders without winners');
SELECT teste.encerrar(s1), teste.encerrar(s2) FROM f;
SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM p;
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra((SELECT ano FROM p), (SELECT numero FROM p))$$,
                 'Os participantes (USINA ACUCAREIRA SAO JOSE LTDA) ainda não encerraram a cotação !',
                 'no orders while a supplier''s quotation is open');
SELECT teste.encerrar(s3) FROM f;
SELECT is(pg_temp.st(), 1::numeric, 'with winners and no order the process is pending');

SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra(ano, numero) FROM p;
SELECT is((SELECT string_agg(codigo_fornecedor::text, ',' ORDER BY codigo_fornecedor) FROM korva_mat.ordem_compra o, p
            WHERE o.ano_processo = p.ano AND o.numero_processo = p.numero), '1001,1002', 'one order per winning supplier');
SELECT results_eq(
  $$SELECT i.codigo_material, i.quantidade, i.valor_total, i.valor_icms_st, i.percentual_ipi, i.percentual_icms
      FROM korva_mat.item_compra i, pg_temp.ordem(1001) o
     WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra ORDER BY 1$$,
  $$VALUES (990401::numeric, 10.0000::numeric, 97.00::numeric, 2.00::numeric, 0::numeric, 0::numeric),
           (990403, 10.0000, 50.00, 0.00, 0, 0)$$,
  'items: the winning lines with their quantity, goods less discount plus surcharge, ST and taxes');
SELECT results_eq(
  $$SELECT valor_total, ipi, valor_descontos, frete, prazo_entrega, previsao_entrega, aprovado, enviada FROM pg_temp.ordem(1002)$$,
  $$VALUES (271.40::numeric, 10.00::numeric, 24.60::numeric, 50.00::numeric, 5::numeric, current_date + 5, NULL::char, 0::numeric)$$,
  'totals: items, IPI, ICMS and ST, freight, less the discount on the items with taxes; forecast from the term');
SELECT is((SELECT valor_total FROM pg_temp.ordem(1001)),
          (SELECT valor_total::numeric(15, 2) FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT s1 FROM f)),
          'an order of every line of a supplier costs what its quotation totals');
SELECT results_eq(
  $$SELECT c.codigo_forma_pagamento, c.valor_parcela, c.data_vencimento = korva_fin.pkg_financeiro__vencimento_prorrogado(9, o.previsao_entrega + fp.dias::int),
           korva_fin.dia_util(9, c.data_vencimento)
      FROM korva_mat.pagamento_compra c JOIN korva_mat.forma_pagamento fp USING (codigo_forma_pagamento), pg_temp.ordem(1001) o
     WHERE c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo AND c.codigo_fornecedor = 1001
     ORDER BY c.data_vencimento$$,
  $$VALUES (4::numeric, 49.66::numeric, true, true), (6, 49.66, true, true), (7, 49.68, true, true)$$,
  'instalments from the condition, on valid payment days, the last taking the rounding difference');
SELECT is((SELECT count(*) FROM korva_mat.solicitacao_compra s JOIN korva_mat.item_compra i USING (id_item_compra)
            WHERE s.numero_solicitacao IN (SELECT numero FROM sol) AND i.codigo_material = s.codigo_material), 3::bigint,
          'every request is linked to the item of its material');
SELECT is(pg_temp.st(), 1::numeric, 'orders not yet released: pending');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra((SELECT ano FROM p), (SELECT numero FROM p))$$,
                   'O processo de compra % já possui ordens de compra.%', 'orders are generated once');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor((SELECT id FROM p), current_date, 'N')$$,
                   'O processo de compra % já possui ordens de compra.%', 'winners cannot be determined again while orders exist');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s2 FROM f), 990401, 'troca depois das ordens')$$,
                   'O processo de compra % já possui ordens de compra.%', 'winners cannot change while orders exist');
SELECT is(korva_mat.pkg_cotacao_compra__concatena_ordem_compra(ano, numero)::text,
          (SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, '; ' ORDER BY numero_ordem_compra)
             FROM korva_mat.ordem_compra o WHERE o.numero_processo = p.numero), 'the orders of the process as text')
  FROM p;

-- Release to approval with approval levels by value: up to 200 one level, up to 1000 two.
UPDATE korva_mat.parametro_materiais SET aprovar_oc_alcada = 1 WHERE codigo_empresa = 9;
INSERT INTO korva_ger.alcada_wf VALUES (-9, 9, 'TESTE');
INSERT INTO korva_ger.alcada_wf_grupo (id_alcada_wf_grupo, id_alcada_wf, codigo_familia, codigo_grupo, alcada_valor) VALUES (-9, -9, 9, 1, 1);
INSERT INTO korva_ger.alcada_wf_grupo_valor (id_alcada_wf_grupo_valor, id_alcada_wf_grupo, alcada_valor, nivel_1, nivel_2)
VALUES (-1, -9, 200, 'APROVADOR', NULL), (-2, -9, 1000, 'APROVADOR', 'MCOSTA');
UPDATE korva_mat.pagamento_compra SET valor_parcela = valor_parcela - 0.01 WHERE codigo_fornecedor = 1002 AND numero_processo = (SELECT numero FROM p);
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra__liberar_ordem_compra((SELECT ano FROM p), (SELECT numero FROM p))$$,
                   'Ordem de Compra (%): o total das parcelas (271.39) não confere com o total da compra (271.40).',
                   'instalments one cent short of the total block the release');
UPDATE korva_mat.pagamento_compra SET valor_parcela = valor_parcela + 0.01 WHERE codigo_fornecedor = 1002 AND numero_processo = (SELECT numero FROM p);
SELECT throws_like($$UPDATE korva_mat.ordem_compra SET enviada = 1 WHERE numero_processo = (SELECT numero FROM p)$$,
                   'A ordem de compra % não está aprovada e não pode ser enviada ao fornecedor.', 'an order not approved cannot be sent');
SELECT korva_mat.pkg_cotacao_compra__liberar_ordem_compra(ano, numero) FROM p;
SELECT is(pg_temp.st(), 2::numeric, 'released: awaiting approval');
SELECT results_eq(
  $$SELECT o.codigo_fornecedor, a.nivel, a.aprovador FROM korva_mat.ordem_compra_aprovacao a
      JOIN korva_mat.ordem_compra o USING (ano_ordem_compra, numero_ordem_compra), p
     WHERE o.numero_processo = p.numero ORDER BY 1, 2$$,
  $$VALUES (1001::numeric, 1::numeric, 'APROVADOR'::varchar), (1002, 1, 'APROVADOR'), (1002, 2, 'MCOSTA')$$,
  'each order gets the approvers of the band that covers its total');

-- Approval level by level, each by its approver.
SELECT throws_like($$SELECT korva_mat.aprovar_ordem_compra((pg_temp.ordem(1002)).ano_ordem_compra, (pg_temp.ordem(1002)).numero_ordem_compra, 'S')$$,
                   'O nível 1 da ordem de compra % deve ser aprovado por APROVADOR.', 'only the named approver answers a level');
SELECT set_config('teste.oc_ano', ano_ordem_compra::text, false), set_config('teste.oc_numero', numero_ordem_compra::text, false)
  FROM pg_temp.ordem(1002);
SET SESSION AUTHORIZATION aprovador;
DO $$
BEGIN
  PERFORM korva_mat.aprovar_ordem_compra(current_setting('teste.oc_ano')::numeric, current_setting('teste.oc_numero')::numeric, 'S');
  BEGIN
    PERFORM korva_mat.aprovar_ordem_compra(current_setting('teste.oc_ano')::numeric, current_setting('teste.oc_numero')::numeric, 'S');
    PERFORM set_config('teste.erro', '', false);
  EXCEPTION WHEN OTHERS THEN
    PERFORM set_config('teste.erro', SQLERRM, false);
  END;
END $$;
RESET SESSION AUTHORIZATION;
SELECT is((pg_temp.ordem(1002)).aprovado, NULL, 'after the first of two levels the order still awaits approval');
SELECT matches(current_setting('teste.erro'), '^O nível 2 da ordem de compra .* deve ser aprovado por MCOSTA\.$',
               'the second level waits for its own approver');

-- Rejected, then undone: the process is pending again with its winners.
SELECT korva_mat.aprovar_ordens_processo(ano, numero, 'N') FROM p;
SELECT is(pg_temp.st(), 4::numeric, 'every order rejected: rejected');
SELECT korva_mat.pkg_cotacao_compra__excluir_ordem_compra(ano, numero) FROM p;
SELECT results_eq(
  $$SELECT (SELECT count(*) FROM korva_mat.ordem_compra o WHERE o.numero_processo = p.numero),
           (SELECT count(*) FROM korva_mat.pagamento_compra c WHERE c.numero_processo = p.numero),
           (SELECT count(id_item_compra) FROM korva_mat.solicitacao_compra s WHERE s.numero_processo = p.numero),
           (SELECT situacao FROM korva_mat.processo_compra x WHERE x.numero_processo = p.numero),
           teste.vencedores(p.id, 990402)
      FROM p$$,
  $$VALUES (0::bigint, 0::bigint, 0::bigint, 'D'::char, '1002'::text)$$,
  'undoing deletes orders and instalments, frees the requests, keeps the winners');
SELECT is(pg_temp.st(), 1::numeric, 'undone: pending');

-- Again, approved and sent.
SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra(ano, numero) FROM p;
SELECT korva_mat.pkg_cotacao_compra__liberar_ordem_compra(ano, numero) FROM p;
SELECT korva_mat.aprovar_ordens_processo(ano, numero, 'S') FROM p;
SELECT is(pg_temp.st(), 3::numeric, 'approved and not sent: approved');
SELECT korva_mat.enviar_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra) FROM korva_mat.ordem_compra o, p WHERE o.numero_processo = p.numero;
SELECT is(pg_temp.st(), 5::numeric, 'sent, delivery due later: awaiting delivery');
SELECT is(korva_mat.pkg_cotacao_compra__concatena_pendencias_oc(ano, numero)::text,
          (SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra || ' - Aguardando Entrega', '; ' ORDER BY numero_ordem_compra)
             FROM korva_mat.ordem_compra o WHERE o.numero_processo = p.numero), 'the pending orders with where they stand')
  FROM p;
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra__excluir_ordem_compra((SELECT ano FROM p), (SELECT numero FROM p))$$,
                   'Não é possível desfazer o fechamento: a ordem de compra % já foi enviada ao fornecedor, recebida ou baixada.',
                   'orders already sent cannot be undone');

-- A longer delivery term of S1 moves the forecast and the due dates; a new condition rebuilds the instalments.
CREATE TEMP TABLE antes AS SELECT c.codigo_forma_pagamento, c.data_vencimento, o.previsao_entrega
  FROM korva_mat.pagamento_compra c, pg_temp.ordem(1001) o WHERE c.numero_processo = o.numero_processo AND c.codigo_fornecedor = 1001;
UPDATE korva_mat.cotacao_compra_fornecedor SET prazo_entrega = 20 WHERE id_cotacao_compra_fornecedor = (SELECT s1 FROM f);
SELECT korva_mat.pkg_cotacao_compra__alterar_ordem_compra(ano, numero) FROM p;
SELECT is((pg_temp.ordem(1001)).previsao_entrega, current_date + 20, 'a longer term moves the forecast');
SELECT ok(NOT EXISTS (SELECT 1 FROM korva_mat.pagamento_compra c JOIN antes a USING (codigo_forma_pagamento), p
                       WHERE c.numero_processo = p.numero AND c.codigo_fornecedor = 1001
                         AND c.data_vencimento <> korva_fin.pkg_financeiro__vencimento_prorrogado(9, a.data_vencimento + 10)),
          'and every due date by as many days, to a valid payment day');
SELECT is((SELECT count(*) FROM korva_mat.hist_alt_cotacao_compra h, p WHERE h.id_cotacao_compra = p.id AND h.nome_campo = 'PRAZO_ENTREGA'),
          1::bigint, 'the extension of a closed quotation is kept in its history');
UPDATE korva_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 2 WHERE id_cotacao_compra_fornecedor = (SELECT s1 FROM f);
SELECT korva_mat.pkg_cotacao_compra__alterar_ordem_compra(ano, numero) FROM p;
SELECT results_eq(
  $$SELECT c.codigo_forma_pagamento, c.valor_parcela FROM korva_mat.pagamento_compra c, p
     WHERE c.numero_processo = p.numero AND c.codigo_fornecedor = 1001$$,
  $$VALUES (4::numeric, 149.00::numeric)$$, 'a new payment condition rebuilds the instalments');

-- Deliveries: overdue, partial, complete, written off.
UPDATE korva_mat.ordem_compra SET previsao_entrega = current_date - 1 WHERE numero_processo = (SELECT numero FROM p);
SELECT is(pg_temp.st(), 6::numeric, 'sent, delivery overdue and nothing received: delivery late');
SELECT korva_mat.receber_item_ordem_compra((pg_temp.ordem(1001)).ano_ordem_compra, (pg_temp.ordem(1001)).numero_ordem_compra, 990401, 4);
SELECT is(pg_temp.st(), 7::numeric, 'part received: partial delivery');
SELECT korva_mat.receber_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra) FROM korva_mat.ordem_compra o, p WHERE o.numero_processo = p.numero;
SELECT is(pg_temp.st(), 8::numeric, 'all received: delivered');
UPDATE korva_mat.item_compra SET quantidade_recebida = 0
 WHERE (ano_ordem_compra, numero_ordem_compra) = (SELECT ano_ordem_compra, numero_ordem_compra FROM pg_temp.ordem(1002));
SELECT korva_mat.baixar_ordem_compra((pg_temp.ordem(1002)).ano_ordem_compra, (pg_temp.ordem(1002)).numero_ordem_compra);
SELECT is(pg_temp.st(), 9::numeric, 'an order written off with an item never received: written off');

SELECT * FROM finish();
ROLLBACK;
