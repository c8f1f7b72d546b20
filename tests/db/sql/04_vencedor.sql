-- Determining, cancelling and changing the winners of a quotation.
BEGIN;
SELECT plan(18);

-- A currency worth 5 reais for the whole test.
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (98, 'MOEDA CINCO');
INSERT INTO korva_fin.indice_valor VALUES (98, current_date - 30, 5);

SELECT teste.material(990301), teste.material(990302), teste.material(990303), teste.material(990304);
CREATE TEMP TABLE p AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, m, 10, 'UN') FROM p, unnest(ARRAY[990301, 990302, 990303, 990304]) m;
-- S1, S2 in reais (S2 with the shorter term), S3 in the currency worth 5, S4 still open.
CREATE TEMP TABLE f AS SELECT teste.convidar(id, 1001, 1, 10) AS s1, teste.convidar(id, 1002, 1, 5) AS s2,
                              teste.convidar(id, 1003, 98, 10) AS s3, teste.convidar(id, 1004, 1, 1) AS s4 FROM p;
-- Line totals (10 units each): A: S1 100, S2 none, S3 25 (= 125 reais); B: S1 200, S2 200;
-- C: S1 300, S2 300, both with a 10-day term; D: nobody; S4 (open) the cheapest everywhere.
SELECT teste.preco(s1, 990301, 10), teste.preco(s3, 990301, 2.5), teste.preco(s1, 990302, 20), teste.preco(s2, 990302, 20),
       teste.preco(s1, 990303, 30), teste.preco(s2, 990303, 30), teste.preco(s4, 990301, 1), teste.preco(s4, 990302, 1),
       teste.preco(s4, 990303, 1), teste.preco(s4, 990304, 1)
  FROM f;
UPDATE korva_mat.cotacao_compra_material SET prazo_entrega = 10 WHERE codigo_material = 990303;
SELECT teste.encerrar(s1), teste.encerrar(s2), teste.encerrar(s3) FROM f;

SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM p;
SELECT is(teste.vencedores(id, 990301), '1003', 'without conversion the lowest raw total wins') FROM p;
SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'S') FROM p;
SELECT results_eq(
  $$SELECT teste.vencedores(id, m) FROM p, unnest(ARRAY[990301, 990302, 990303, 990304]) WITH ORDINALITY x(m, n) ORDER BY n$$,
  $$VALUES ('1001'), ('1002'), ('1001'), ('')$$,
  'converted, lowest wins; a tie goes to the shorter term, then to the lower position; no price, no winner; an open quotation never wins');
SELECT is((SELECT count(*) FROM korva_mat.hist_vencedor_cotacao WHERE id_cotacao_compra = (SELECT id FROM p) AND operacao = 'APURACAO'),
          6::bigint, 'each determination is recorded per material');

-- Changing the winner of a material.
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s1 FROM f), 990302, '  curta demais  ')$$,
                 'A justificativa deve ter no minimo 15 caracteres', 'a justification of 14 characters is refused');
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s1 FROM f), 990302, '   ')$$,
                 'É necessário informar a justificativa!', 'an empty justification is refused');
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s2 FROM f), 990301, 'fornecedor sem preço informado')$$,
                 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !',
                 'a supplier without price cannot win');
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s4 FROM f), 990301, 'cotação ainda aberta do fornecedor')$$,
                 'A cotação deste participante não está encerrada.', 'a supplier whose quotation is open cannot win');
SELECT lives_ok($$SELECT korva_mat.pkg_cotacao_compra_material__mudar_vencedor((SELECT id FROM p), (SELECT s1 FROM f), 990302, 'quinze letras!!')$$,
                'a justification of 15 characters is accepted');
SELECT is(teste.vencedores(id, 990302), '1001', 'the chosen supplier is now the only winner') FROM p;
SELECT results_eq(
  $$SELECT vencedores_anteriores, vencedores_atuais, justificativa FROM korva_mat.hist_vencedor_cotacao
     WHERE id_cotacao_compra = (SELECT id FROM p) AND operacao = 'MUDANCA'$$,
  $$VALUES ('1002'::varchar, '1001'::varchar, 'quinze letras!!'::varchar)$$, 'the change is recorded with its justification');

-- Several winners through the selection keys 0 (winners), 1 (material), 2 (not winners).
DELETE FROM korva.clausula_in WHERE chave IN (0, 1, 2);
INSERT INTO korva.clausula_in (chave, numero) SELECT 0, s1 FROM f UNION ALL SELECT 0, s2 FROM f UNION ALL SELECT 2, s3 FROM f
  UNION ALL SELECT 1, 990303;
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor((SELECT id FROM p), 990303, 'dividir entre dois fornecedores')$$,
                   'A empresa 9 não permite vários vencedores por material.', 'several winners only where the company allows them');
SELECT teste.empresa(0, 1);
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor((SELECT id FROM p), 990303, ' ')$$,
                 'É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!',
                 'adding winners needs a justification');
SELECT throws_like($$SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor((SELECT id FROM p), 990302, 'dividir entre dois fornecedores')$$,
                   'A seleção de vencedores não é do material 990302.', 'the keys must be of the material');
SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor(id, 990303, 'dividir entre dois fornecedores') FROM p;
SELECT is(teste.vencedores(id, 990303), '1001, 1002', 'the winners are the rows under key 0') FROM p;
DELETE FROM korva.clausula_in WHERE chave IN (0, 1, 2);
INSERT INTO korva.clausula_in (chave, numero) SELECT 0, s2 FROM f UNION ALL SELECT 2, s1 FROM f UNION ALL SELECT 1, 990301;
SELECT throws_ok($$SELECT korva_mat.pkg_cotacao_compra_material__adicionar_vencedor((SELECT id FROM p), 990301, 'fornecedor sem preço')$$,
                 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !',
                 'a row without price under key 0 is refused');

-- Cancelling the determination.
SELECT korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(id) FROM p;
SELECT is((SELECT count(*) FROM korva_mat.cotacao_compra_material m JOIN korva_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
            WHERE cf.id_cotacao_compra = (SELECT id FROM p) AND m.vencedor = 1), 0::bigint, 'cancelling clears every winner');

-- BRC rules: a tracked material is won only by a supplier whose latest homologation is in force
-- and covers the material's type.
SELECT teste.empresa(1, 0);
SELECT teste.material(990305, 12, 1), teste.material(990306, 12, 5), teste.material(990307, 12, 3);
CREATE TEMP TABLE pb AS SELECT * FROM teste.processo();
SELECT teste.solicitacao(ano, numero, m, 10, 'UN') FROM pb, unnest(ARRAY[990305, 990306, 990307]) m;
-- 1001: type 1 in force; 1008: expired; 1009: type 5 in force; 1010: cancelled.
CREATE TEMP TABLE fb AS SELECT teste.convidar(id, 1001) AS h1, teste.convidar(id, 1008) AS h8,
                               teste.convidar(id, 1009) AS h9, teste.convidar(id, 1010) AS h10 FROM pb;
SELECT teste.preco(h1, 990305, 10), teste.preco(h8, 990305, 5), teste.preco(h9, 990306, 8), teste.preco(h10, 990306, 7),
       teste.preco(h8, 990307, 3), teste.encerrar(h1), teste.encerrar(h8), teste.encerrar(h9), teste.encerrar(h10)
  FROM fb;
SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM pb;
SELECT results_eq(
  $$SELECT teste.vencedores(id, m) FROM pb, unnest(ARRAY[990305, 990306, 990307]) WITH ORDINALITY x(m, n) ORDER BY n$$,
  $$VALUES ('1001'), ('1009'), ('')$$,
  'an expired or cancelled homologation does not win; a type not covered gets no winner');
SELECT teste.empresa(0, 0);
SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(id, current_date, 'N') FROM pb;
SELECT is(teste.vencedores(id, 990305), '1008', 'without the BRC rules the lowest total wins') FROM pb;

SELECT * FROM finish();
ROLLBACK;
