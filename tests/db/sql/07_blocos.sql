-- The blocks the screens run: quotation record, supplier joining, deleting a process's quotation,
-- contact data, batch lines.
BEGIN;
SELECT plan(13);

SELECT teste.material(990601), teste.material(990602);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();

-- Quotation record.
SELECT is(korva_mat.cria_cotacao_compra(ano, numero), id, 'the process''s quotation record is found, not created again') FROM p;
INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa) VALUES (2024, -7, current_date, 9);
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra WHERE numero_processo = -7), 0::bigint, 'a new process has no quotation record');
SELECT ok(korva_mat.cria_cotacao_compra(2024, -7) = korva_mat.cria_cotacao_compra(2024, -7), 'it is created once');

-- A supplier joining: defaults from its latest quotation still valid elsewhere, with its payment conditions.
CREATE TEMP TABLE outro AS SELECT * FROM teste.processo();
CREATE TEMP TABLE anterior AS SELECT teste.fornecedor(id, 1005) AS id FROM outro;
UPDATE korva_mat.cotacao_compra_fornecedor
   SET codigo_moeda = 2, desconto = 5, tipo_desconto = 'V', tipo_frete = 'F', valor_frete = 30, prazo_entrega = 12,
       sequencial_local_entrega = 2, id_condicao_pagamento_compra = 3, data_validade = current_date + 3
 WHERE id_cotacao_compra_fornecedor = (SELECT id FROM anterior);
INSERT INTO korva_mat.cotacao_compra_forma_pagar VALUES (-1, (SELECT id FROM anterior), 2), (-2, (SELECT id FROM anterior), 3);
CREATE TEMP TABLE novo AS SELECT nextval('korva_mat.sq_cotacao_compra_fornecedor') AS a, nextval('korva_mat.sq_cotacao_compra_fornecedor') AS b;
SELECT korva_mat.insere_fornecedor_cotacao(novo.a, p.id, 1005, 1, 990601, 9) FROM novo, p;
SELECT results_eq(
  $$SELECT ordem, codigo_moeda, desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega,
           id_condicao_pagamento_compra, data_validade
      FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT a FROM novo)$$,
  $$VALUES (1::numeric, 2::numeric, 5::numeric, 'V'::char, 'F'::char, 30::numeric, 12::numeric, 2::numeric, 3::numeric, current_date + 3)$$,
  'a supplier starts from its latest quotation still valid');
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_forma_pagar WHERE id_cotacao_compra_fornecedor = (SELECT a FROM novo)),
          2::bigint, 'with the payment conditions attached to it');
SELECT korva_mat.insere_fornecedor_cotacao(novo.b, p.id, 1005, 2, 990601, 9) FROM novo, p;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = (SELECT id FROM p)), 1::bigint,
          'a supplier already in the quotation is not inserted again');

-- Without a valid earlier quotation: the fixed defaults; a contract for the material overrides them.
INSERT INTO korva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_validade, tipo_frete,
                                           prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega)
VALUES (-1, 1018, 9, current_date + 20, 'R', 4, 7, 5);
INSERT INTO korva_mat.contrato_fornecedor_item VALUES (-1, -1, 990602, 8.5, 5);
SELECT korva_mat.insere_fornecedor_cotacao(nextval('korva_mat.sq_cotacao_compra_fornecedor'), id, 1018, 2, 990601, 9) FROM p;
SELECT results_eq(
  $$SELECT codigo_moeda, desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega,
           id_condicao_pagamento_compra, data_validade
      FROM korva_mat.cotacao_compra_fornecedor WHERE codigo_fornecedor = 1018 AND id_cotacao_compra = (SELECT id FROM p)$$,
  $$VALUES (1::numeric, 0::numeric, 'P'::char, 'C'::char, 0::numeric, 0::numeric, NULL::numeric, NULL::numeric, NULL::date)$$,
  'without a valid earlier quotation: currency 1, discount 0 in percent, freight by the issuer, nothing else');
SELECT teste.solicitacao(ano, numero, 990602, 2, 'UN') FROM p;
SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(id, 'M', 990602) FROM p;
UPDATE korva_mat.cotacao_compra_material SET valor_unitario = 0, valor_total = 0, id_contrato_fornecedor_item = NULL
 WHERE codigo_material = 990602;
SELECT korva_mat.insere_fornecedor_cotacao(nextval('korva_mat.sq_cotacao_compra_fornecedor'), id, 1018, 3, 990602, 9) FROM p;
SELECT results_eq(
  $$SELECT m.valor_unitario, m.valor_total, m.valor_imposto, m.prazo_entrega, m.id_contrato_fornecedor_item
      FROM korva_mat.cotacao_compra_material m JOIN korva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
     WHERE f.codigo_fornecedor = 1018 AND m.codigo_material = 990602$$,
  $$VALUES (8.5::numeric, 17.0::numeric, 5::numeric, 4::numeric, -1::numeric)$$,
  'a valid contract gives the supplier''s existing line its price, total, tax, term and link');

-- Contact data in every role of the entity.
SELECT korva_mat.altera_contato_fornecedor(1040, 'RODOSUL LOGISTICA LTDA', 'RODOSUL', '(42) 3000-0000', '(42) 3000-0001',
                                           'contato@rodosul.com.br', 'NOVA VENDEDORA');
SELECT results_eq(
  $$SELECT (SELECT nome FROM korva_ven.entidade WHERE id_entidade = 1040),
           (SELECT razao_social || '|' || nome_vendedor || '|' || e_mail FROM korva_mat.fornecedor WHERE id_entidade = 1040),
           (SELECT razao_social || '|' || telefone FROM korva_ven.transportadora WHERE id_entidade = 1040)$$,
  $$VALUES ('RODOSUL LOGISTICA LTDA'::varchar, 'RODOSUL LOGISTICA LTDA|NOVA VENDEDORA|contato@rodosul.com.br'::text,
            'RODOSUL LOGISTICA LTDA|(42) 3000-0000'::text)$$,
  'the entity, the supplier and the carrier of the entity take the new data');
SELECT korva_mat.altera_contato_fornecedor(1002, 'AGRO CG LTDA', 'AGRO CG', NULL, NULL, 'agro@cg.com.br', NULL);
SELECT is((SELECT razao_social || '|' || nome_fantazia FROM korva_fin.cliente WHERE id_entidade = 1002), 'AGRO CG LTDA|AGRO CG',
          'so does the customer of an entity that is also a customer');

-- Lines of a batch's materials.
INSERT INTO korva_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, descricao) VALUES (-1, 9, 'LOTE DE TESTE');
CREATE TEMP TABLE pl AS SELECT * FROM teste.processo();
CREATE TEMP TABLE sl AS SELECT teste.solicitacao(ano, numero, m, 3, 'UN') AS numero FROM pl, unnest(ARRAY[990601, 990602]) m;
UPDATE korva_mat.solicitacao_compra SET id_solicitacao_lote = -1 WHERE numero_solicitacao IN (SELECT numero FROM sl);
SELECT teste.fornecedor(id, 1001) FROM pl;
SELECT korva_mat.gera_cotacao_lote(id, -1) FROM pl;
SELECT is((SELECT string_agg(m.codigo_material::text, ',' ORDER BY m.codigo_material) FROM korva_mat.cotacao_compra_material m
             JOIN korva_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor) WHERE f.id_cotacao_compra = (SELECT id FROM pl)),
          '990601,990602', 'every material of the batch gets its lines');

-- Deleting the quotation of a process before the process.
UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1, prazo_entrega = 1 WHERE id_cotacao_compra = (SELECT id FROM p);
UPDATE korva_mat.cotacao_compra_fornecedor SET prazo_entrega = 2 WHERE id_cotacao_compra = (SELECT id FROM p);
SELECT korva_mat.exclui_cotacao_processo(ano, numero) FROM p;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra WHERE numero_processo = (SELECT numero FROM p))
          + (SELECT count(*) FROM korva_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = (SELECT id FROM p))
          + (SELECT count(*) FROM korva_mat.cotacao_compra_material m JOIN korva_mat.cotacao_compra_fornecedor f
                 USING (id_cotacao_compra_fornecedor) WHERE f.id_cotacao_compra = (SELECT id FROM p)), 0::bigint,
          'history, suppliers, lines and quotation record are gone');
DELETE FROM korva_mat.processo_compra WHERE numero_processo = (SELECT numero FROM p);
SELECT is((SELECT ROW(ano_processo, numero_processo)::text FROM korva_mat.solicitacao_compra
            WHERE codigo_material = 990602 AND id_solicitacao_lote IS NULL), '(,)', 'the requests of a deleted process are free again');

SELECT * FROM finish();
ROLLBACK;
