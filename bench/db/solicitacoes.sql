-- Scale data of the request screens (applied after escala.sql, to a benchmark database only):
-- a company whose requests are mostly bought, and one material with ten years of movements.
-- Deterministic.

-- p_quantidade requests of the company over the last p_dias days: 97 in 100 bought by an order
-- item of the company (escala.empresa gives the orders), and one each awaiting approval, approved
-- and free, and in a purchase process: the statuses the list shows by default hold 3 in 100.
CREATE OR REPLACE FUNCTION escala.solicitacoes(p_empresa int, p_quantidade int, p_dias int) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n int;
BEGIN
  PERFORM escala.materiais(1000);
  PERFORM escala.empresa(p_empresa, 2000, p_dias);
  INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome)
  VALUES (p_empresa * 10, p_empresa, 'ALMOXARIFADO DE ESCALA') ON CONFLICT DO NOTHING;
  CREATE TEMP TABLE escala_item ON COMMIT DROP AS
  SELECT row_number() OVER (ORDER BY i.id_item_compra) - 1 AS k, i.id_item_compra, i.codigo_material,
         o.ano_processo, o.numero_processo
    FROM korva_mat.item_compra i
    JOIN korva_mat.ordem_compra o USING (ano_ordem_compra, numero_ordem_compra)
   WHERE o.codigo_empresa = p_empresa;
  SELECT count(*) INTO n FROM escala_item;
  INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
      codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, codigo_almoxarifado, aprovado,
      data_aprovacao, ano_processo, numero_processo, id_item_compra)
  SELECT extract(year FROM x.d), nextval('korva_mat.sq_solicitacao_compra'), p_empresa, x.d,
         CASE WHEN x.c < 97 THEN it.codigo_material ELSE 9900001 + g % 1000 END,
         1 + g % 50, 'UN', x.d::date + 10, p_empresa * 10,
         CASE WHEN x.c = 97 THEN 'P' ELSE 'S' END,
         CASE WHEN x.c <> 97 THEN x.d::date END,
         CASE WHEN x.c < 97 OR x.c = 99 THEN it.ano_processo END,
         CASE WHEN x.c < 97 OR x.c = 99 THEN it.numero_processo END,
         CASE WHEN x.c < 97 THEN it.id_item_compra END
    FROM generate_series(1, p_quantidade) g
   CROSS JOIN LATERAL (SELECT localtimestamp(0) - make_interval(days => ((g - 1)::bigint * p_dias / p_quantidade)::int) AS d,
                              g % 100 AS c) x
    JOIN escala_item it ON it.k = g % n;
END $$;

-- Material 9900500 in the company: monthly balances over p_anos years in its warehouse, a receipt
-- a week (each of a delivered order of the company) and p_solicitacoes requests over the period.
CREATE OR REPLACE FUNCTION escala.historico(p_empresa int, p_anos int, p_solicitacoes int) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_material numeric := 9900500;
  v_almox numeric := p_empresa * 10;
BEGIN
  INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (v_material, v_almox)
    ON CONFLICT DO NOTHING;
  INSERT INTO korva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada,
                                       quantidade_saida, saldo)
  SELECT v_material, v_almox, (date_trunc('month', current_date) - make_interval(months => m))::date,
         100 + m % 7, 90 + m % 11, 500
    FROM generate_series(0, 12 * p_anos - 1) m
  ON CONFLICT DO NOTHING;
  CREATE TEMP TABLE escala_nota ON COMMIT DROP AS
  SELECT w, nextval('korva_mat.sq_nota_entrada') AS seq, current_date - 7 * w AS d, o.ano_ordem_compra, o.numero_ordem_compra
    FROM generate_series(0, 52 * p_anos - 1) w
    JOIN LATERAL (SELECT ano_ordem_compra, numero_ordem_compra FROM korva_mat.ordem_compra
                   WHERE codigo_empresa = p_empresa ORDER BY numero_ordem_compra OFFSET w LIMIT 1) o ON true;
  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
                                      data_emissao, data_entrada, valor_total)
  SELECT seq, 100000 + w, p_empresa, 800001, d, d, 100 FROM escala_nota;
  INSERT INTO korva_mat.item_entrada (sequencial_nota_entrada, sequencial_item, codigo_material, codigo_almoxarifado,
                                      quantidade, codigo_unidade_medida, quantidade_conversao, valor_unitario, valor_total)
  SELECT seq, 1, v_material, v_almox, 10, 'UN', 10, 10 + w % 5, 100 + 10 * (w % 5) FROM escala_nota;
  INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra,
                                               sequencial_nota_entrada, codigo_material, quantidade, data_entrega)
  SELECT nextval('korva_mat.sq_ordem_compra_entregue'), ano_ordem_compra, numero_ordem_compra, seq, v_material, 10, d
    FROM escala_nota;
  INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data,
      codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, codigo_almoxarifado, aprovado, data_aprovacao)
  SELECT extract(year FROM x.d), nextval('korva_mat.sq_solicitacao_compra'), p_empresa, x.d, v_material, 1 + g % 20,
         'UN', x.d::date + 10, v_almox, 'S', x.d::date
    FROM generate_series(1, p_solicitacoes) g
   CROSS JOIN LATERAL (SELECT localtimestamp(0) - make_interval(days => ((g - 1)::bigint * 365 * p_anos
                                                                         / p_solicitacoes)::int) AS d) x;
END $$;
