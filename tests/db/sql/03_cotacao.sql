-- Generation of the quotation lines, supplier positions, quotation unit.
BEGIN;
SELECT plan(22);

SELECT teste.material(990201, 12), teste.material(990202, 10), teste.material(990203, 6);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
-- Two requests of 990201: 2 boxes of 12 and 24 units; the greatest unit (UN) is the quotation unit.
SELECT teste.solicitacao(ano, numero, 990201, 2, 'CX'), teste.solicitacao(ano, numero, 990201, 24, 'UN') FROM p;
SELECT teste.solicitacao(ano, numero, 990202, 3, 'CX') FROM p;
CREATE TEMP TABLE f AS
  SELECT teste.fornecedor(id, 1001) AS f1, teste.fornecedor(id, 1002) AS f2 FROM p;

SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(id, 'M', 990201) FROM p;
SELECT results_eq(
  $$SELECT id_cotacao_compra_fornecedor, codigo_unidade_medida, quantidade, quantidade_compra
      FROM korva_mat.cotacao_compra_material WHERE codigo_material = 990201 ORDER BY 1$$,
  $$SELECT f1, 'UN'::varchar, 48.0000::numeric, 48.0000::numeric FROM f UNION ALL SELECT f2, 'UN', 48.0000, 48.0000 FROM f$$,
  'M: the material goes into every supplier with the requested quantity in the quotation unit');
SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(id, 'M', 990201) FROM p;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material WHERE codigo_material = 990201), 2::bigint,
          'M again: no second line');

-- A price typed, then another request of the material arrives.
SELECT teste.preco(f1, 990201, 10) FROM f;
SELECT teste.solicitacao(ano, numero, 990201, 1, 'CX') FROM p;
SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(id, 'M', 990201) FROM p;
SELECT results_eq(
  $$SELECT quantidade, quantidade_compra, valor_unitario, valor_total FROM korva_mat.cotacao_compra_material
     WHERE codigo_material = 990201 AND id_cotacao_compra_fornecedor = (SELECT f1 FROM f)$$,
  $$VALUES (60.0000::numeric, 60.0000::numeric, 10::numeric, 600::numeric)$$,
  'a new request raises the quantity and the line total keeps the price');
SELECT is((SELECT valor_total FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = (SELECT f1 FROM f)),
          600::numeric, 'the supplier total follows its lines');

-- F: every material of the process into one supplier.
CREATE TEMP TABLE f3 AS SELECT teste.fornecedor(id, 1003) AS id FROM p;
SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p.id, 'F', f3.id) FROM p, f3;
SELECT results_eq(
  $$SELECT codigo_material, quantidade FROM korva_mat.cotacao_compra_material
     WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f3) ORDER BY 1$$,
  $$VALUES (990201::numeric, 60.0000::numeric), (990202, 3.0000)$$,
  'F: the new supplier gets every material of the process');
SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p.id, 'F', f3.id) FROM p, f3;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = (SELECT id FROM f3)),
          2::bigint, 'F again: no second line');
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material WHERE codigo_material = 990202), 1::bigint,
          'F does not touch the other suppliers');

-- Contracts: a valid contract of the process's company gives price, tax, term and link.
INSERT INTO korva_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_validade, prazo_entrega)
VALUES (-1, 1004, 9, current_date + 10, 4), (-2, 1005, 9, current_date - 1, 4), (-3, 1004, 1, current_date + 10, 9);
INSERT INTO korva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material, valor_unitario, valor_imposto)
VALUES (-1, -1, 990202, 20, 10), (-2, -2, 990202, 15, 0), (-3, -3, 990202, 1, 0);
CREATE TEMP TABLE fc AS SELECT teste.convidar(id, 1004) AS vigente, teste.convidar(id, 1005) AS vencido FROM p;
SELECT results_eq(
  $$SELECT valor_unitario, valor_imposto, prazo_entrega, id_contrato_fornecedor_item, valor_total
      FROM korva_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = (SELECT vigente FROM fc) AND codigo_material = 990202$$,
  $$VALUES (20::numeric, 10::numeric, 4::numeric, -1::numeric, 66::numeric)$$,
  'a valid contract gives the line its price, IPI, delivery term and link');
SELECT is((SELECT id_contrato_fornecedor_item FROM korva_mat.cotacao_compra_material
            WHERE id_cotacao_compra_fornecedor = (SELECT vencido FROM fc) AND codigo_material = 990202),
          NULL, 'an expired contract gives nothing');

-- Refusals.
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material((SELECT id FROM p), 'X', 1)$$,
                 'Tipo de geração inválido: X (use M ou F).', 'an unknown kind is refused');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material((SELECT id FROM p), 'M', 990203)$$,
                   'O material 990203 não possui solicitação de compra no processo %', 'a material without request is refused');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material((SELECT id FROM p), 'F', 1)$$,
                   'O participante 1 não pertence à cotação %', 'a supplier row of another quotation is refused');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(-1, 'M', 990201)$$,
                   'Cotação de compra -1 não encontrada.', 'an unknown quotation is refused');

-- Quantity to buy follows the offered quantity while there is no winner.
UPDATE korva_mat.cotacao_compra_material SET quantidade_compra = 3, quantidade = 5
 WHERE codigo_material = 990201 AND id_cotacao_compra_fornecedor = (SELECT f2 FROM f);
SELECT is((SELECT quantidade FROM korva_mat.cotacao_compra_material
            WHERE codigo_material = 990201 AND id_cotacao_compra_fornecedor = (SELECT f2 FROM f)),
          3::numeric, 'without a winner the quantity to buy is the offered quantity');

-- The buyer's change of a price is logged with the user.
SELECT is((SELECT string_agg(nome_campo || ':' || valor_anterior || '>' || valor_atual || ':' || usuario, ',' ORDER BY nome_campo)
             FROM korva_mat.cotacao_compra_material_log l
             JOIN korva_mat.cotacao_compra_material m USING (id_cotacao_compra_material)
            WHERE m.id_cotacao_compra_fornecedor = (SELECT f1 FROM f)),
          'QUANTIDADE_COMPRA:48.0000>60.0000:POSTGRES,VALOR_UNITARIO:0>10:POSTGRES', 'changes of a line are logged with who made them');

-- With a winner nothing more is generated.
UPDATE korva_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = (SELECT f1 FROM f);
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__gera_cotacao_material((SELECT id FROM p), 'M', 990201)$$,
                 'Não é possível alterar os dados, a cotação está encerrada!', 'lines are not generated once winners exist');
UPDATE korva_mat.cotacao_compra_material SET quantidade = 2
 WHERE codigo_material = 990201 AND id_cotacao_compra_fornecedor = (SELECT f2 FROM f);
SELECT is((SELECT quantidade FROM korva_mat.cotacao_compra_material
            WHERE codigo_material = 990201 AND id_cotacao_compra_fornecedor = (SELECT f2 FROM f)),
          2::numeric, 'with winners the quantity to buy is set on its own');
UPDATE korva_mat.cotacao_compra_material SET vencedor = 0 WHERE id_cotacao_compra_fornecedor = (SELECT f1 FROM f);

-- Positions 1..N without gaps, order kept.
SELECT is((SELECT string_agg(codigo_fornecedor || '@' || ordem, ',' ORDER BY ordem) FROM korva_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra = (SELECT id FROM p)), '1001@1,1002@2,1003@3,1004@4,1005@5', 'suppliers take positions in order');
DELETE FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor IN ((SELECT f2 FROM f), (SELECT vigente FROM fc));
SELECT korva_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(id) FROM p;
SELECT is((SELECT string_agg(codigo_fornecedor || '@' || ordem, ',' ORDER BY ordem) FROM korva_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra = (SELECT id FROM p)), '1001@1,1003@2,1005@3', 'after removals the positions are 1..N in the same order');
SELECT korva_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(id) FROM p;
SELECT is((SELECT string_agg(codigo_fornecedor || '@' || ordem, ',' ORDER BY ordem) FROM korva_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra = (SELECT id FROM p)), '1001@1,1003@2,1005@3', 'renumbering contiguous positions changes nothing');

-- Quotation unit.
SELECT is(korva_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao((SELECT id FROM p), 990201, 'CX'), 'UN',
          'a material already quoted keeps the unit of its lines');
SELECT is(korva_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao((SELECT id FROM p), 990203, NULL), 'CX',
          'a new material without unit given takes its default purchase unit');

SELECT * FROM finish();
ROLLBACK;
