-- Demo: earlier receipts of materials (last purchases), payable titles of suppliers, returns of
-- goods with the supplier credits they created, one of them identified by a title payment.

-- Earlier receipts: a note per supplier and month for the materials it is registered for.
DO $$
DECLARE
  r record;
  v_nota numeric;
  v_item int;
BEGIN
  FOR r IN
    SELECT mf.codigo_fornecedor, k, array_agg(mf.codigo_material ORDER BY mf.codigo_material) AS materiais
      FROM korva_mat.material_fornecedor mf
      JOIN korva_mat.material m ON m.codigo_material = mf.codigo_material
      JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = mf.codigo_fornecedor
     CROSS JOIN generate_series(1, 2) k
     WHERE m.codigo_familia IN (1, 2, 3, 5, 6) AND f.situacao = 'A'
       AND (mf.codigo_fornecedor + k) % 2 = 0 OR (k = 1 AND m.codigo_familia IN (1, 2) AND f.situacao = 'A')
     GROUP BY mf.codigo_fornecedor, k
  LOOP
    v_nota := nextval('korva_mat.sq_nota_entrada');
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
                                        data_emissao, data_entrada)
    VALUES (v_nota, 10000 + v_nota, 1, r.codigo_fornecedor, current_date - (35 * r.k + 2 + r.codigo_fornecedor % 5)::int,
            current_date - (35 * r.k + r.codigo_fornecedor % 5)::int);
    v_item := 0;
    INSERT INTO korva_mat.item_entrada (sequencial_nota_entrada, sequencial_item, codigo_material, codigo_almoxarifado,
        quantidade, codigo_unidade_medida, quantidade_conversao, valor_unitario, valor_total)
    SELECT v_nota, row_number() OVER (ORDER BY m.codigo_material), m.codigo_material, m.codigo_almoxarifado,
           q.qtd, cu.unidade_medida_conversao, q.qtd * cu.fator_conversao, q.preco, round(q.qtd * q.preco, 2)
      FROM unnest(r.materiais) x(codigo)
      JOIN korva_mat.material m ON m.codigo_material = x.codigo
      JOIN korva_mat.conversao_unidade cu ON cu.codigo_material = m.codigo_material AND cu.unidade_default = 1
     CROSS JOIN LATERAL (SELECT (3 + (m.codigo_material + r.k) % 20)::numeric AS qtd,
                                pg_temp.preco(m.codigo_material, r.codigo_fornecedor, cu.unidade_medida_conversao)
                                  * (0.95 + r.k * 0.02) AS preco) q
     WHERE m.codigo_almoxarifado IS NOT NULL;
    UPDATE korva_mat.nota_entrada SET valor_total = (SELECT sum(valor_total) FROM korva_mat.item_entrada
                                                     WHERE sequencial_nota_entrada = v_nota)
     WHERE sequencial_nota_entrada = v_nota;
  END LOOP;
END $$;

-- Payable titles: open ones of several suppliers (one overdue with fine and arrears, one with an
-- early-payment discount, one due on a Saturday, one in dollars), and a settled one.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    codigo_especie, numero_titulo, numero_titulo_banco, codigo_indice, valor, data_emissao, data_vencimento,
    data_vencimento_original, data_baixa, despesas, valor_juros, multa, mora_diaria, abatimento, desconto_diario,
    desconto, tipo_desconto, data_desconto)
VALUES
  (1, 1, 1, 1007, 'DP', '45871/1', '23790001234500045871000000000001', 1, 3250.00, current_date - 40, current_date + 5,
   current_date + 5, NULL, 0, 0, 0, 0, 0, 0, 2, 'P', current_date + 2),
  (2, 1, 1, 1007, 'DP', '45871/2', '23790001234500045872000000000002', 1, 3250.00, current_date - 40, current_date + 35,
   current_date + 35, NULL, 0, 0, 0, 0, 0, 0, 0, 'V', NULL),
  (3, 1, 1, 1002, 'DP', '9921', '34190009921000000000000000000099', 1, 1840.50, current_date - 50, current_date - 20,
   current_date - 20, NULL, 12.50, 0, 36.81, 1.2270, 0, 0, 0, 'V', NULL),
  (4, 1, 1, 1004, 'NF', '000778', NULL, 1, 5120.00, current_date - 30,
   current_date + (6 - extract(isodow FROM current_date)::int + 7), current_date + (6 - extract(isodow FROM current_date)::int + 7),
   NULL, 0, 0, 0, 0, 100.00, 0.50, 0, 'V', NULL),
  (5, 1, 1, 1004, 'NF', '000779', NULL, 1, 2300.00, current_date - 30, current_date + 20, current_date + 20, NULL,
   0, 0, 0, 0, 0, 0, 0, 'V', NULL),
  (6, 1, 1, 1008, 'DP', 'INV-2291', NULL, 2, 1500.00, current_date - 15, current_date + 15, current_date + 15, NULL,
   0, 0, 0, 0, 0, 0, 0, 'V', NULL),
  (7, 1, 1, 1014, 'BL', '55120', '00190000090551200000000000000550', 1, 890.00, current_date - 60, current_date - 30,
   current_date - 30, current_date - 30, 0, 0, 0, 0, 0, 0, 0, 'V', NULL),
  (8, 3, 3, 1036, 'DP', '001-001-0004521', NULL, 3, 4500000, current_date - 10, current_date + 20, current_date + 20,
   NULL, 0, 0, 0, 0, 0, 0, 0, 'V', NULL);
SELECT setval('korva_fin.sq_titulo_pagar', 100);

-- Returns of goods and the credits they created.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, codigo_indice, codigo_fornecedor,
                                  data_emissao, valor_total)
VALUES (1, 30211, 1, 1, 1007, current_date - 12, 1850.00), (2, 30214, 1, 1, 1002, current_date - 8, 420.00),
       (3, 30190, 1, 1, 1004, current_date - 25, 2300.00), (4, 30220, 1, 2, 1008, current_date - 5, 350.00),
       (5, 455, 3, 3, 1036, current_date - 6, 750000);
INSERT INTO korva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data) VALUES
  (1, 1, 1007, current_date - 12), (2, 2, 1002, current_date - 8), (3, 3, 1004, current_date - 25),
  (4, 4, 1008, current_date - 5), (5, 5, 1036, current_date - 6);
INSERT INTO korva_fin.credito_pagar (id_credito_pagar, data, codigo_fornecedor, codigo_tipo_baixa, valor, id_nota_devolucao,
                                     data_identificacao, usuario_identificacao)
VALUES (1, current_date - 12, 1007, 2, 1850.00, 1, NULL, NULL),
       (2, current_date - 8, 1002, 2, 420.00, 2, NULL, NULL),
       (3, current_date - 25, 1004, 2, 2300.00, 3, current_date - 20, 'ROBERTO'),
       (4, current_date - 5, 1008, 2, 350.00, 4, NULL, NULL),
       (5, current_date - 6, 1036, 2, 750000, 5, NULL, NULL);
SELECT setval('korva_fin.sq_credito_pagar', 100);

-- Credit 3 identified: it paid title 5 in full.
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
    acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
VALUES (nextval('korva_fin.sq_pagamento_fatura'), 5, 2, current_date - 25, 2300.00, 0, 0, 0, 0, 2300.00);
INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
VALUES (nextval('korva_fin.sq_credito_pagar_identificado'), 3, currval('korva_fin.sq_pagamento_fatura'));
UPDATE korva_fin.credito_pagar SET usuario_identificacao = 'APROVADOR' WHERE id_credito_pagar = 3;
