-- Scale data for the supplier-credit benchmark (applied to a benchmark database only, after
-- escala.sql): a company's payable titles, the returns of goods with the credits they created
-- and the title payments that identify them. Deterministic: random() is seeded.

-- p_titulos titles of company p_empresa (local company too) over p_dias days, spread over the
-- scale suppliers 800001..800000 + p_fornecedores, in reais, one in ten in dollars; half settled.
-- p_creditos credits over the same days, each from a return note of its supplier; each paid by
-- one to three titles of its supplier and currency, three in five identified (paid exactly).
CREATE OR REPLACE FUNCTION escala.creditos(p_empresa int, p_fornecedores int, p_titulos int,
                                           p_creditos int, p_dias int) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo0 numeric;
  v_nota0 numeric;
  v_credito0 numeric;
  v_pagamento0 numeric;
BEGIN
  PERFORM setseed(0.17);
  PERFORM escala.fornecedores(p_fornecedores);
  INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (p_empresa, 'EMPRESA DE ESCALA ' || p_empresa)
    ON CONFLICT DO NOTHING;

  v_titulo0 := (SELECT coalesce(max(sequencial_titulo_pagar), 0) FROM korva_fin.titulo_pagar);
  INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
      codigo_especie, numero_titulo, numero_titulo_banco, codigo_indice, valor, data_emissao, data_vencimento,
      data_vencimento_original, data_baixa, despesas, multa, mora_diaria, desconto, tipo_desconto, data_desconto)
  SELECT v_titulo0 + g, p_empresa, p_empresa, 800000 + 1 + g % p_fornecedores, 'DP', 'E' || g || '/1',
         lpad(g::text, 32, '0'), CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END,
         round((100 + random() * 4900)::numeric, 2), d, d + 30, d + 30,
         CASE WHEN g % 2 = 0 THEN d + 25 END, 0, CASE WHEN g % 7 = 0 THEN 12.5 ELSE 0 END,
         CASE WHEN g % 7 = 0 THEN 0.35 ELSE 0 END, CASE WHEN g % 5 = 0 THEN 2 ELSE 0 END,
         CASE WHEN g % 5 = 0 THEN 'P' ELSE 'V' END, CASE WHEN g % 5 = 0 THEN d + 20 END
    FROM generate_series(1, p_titulos) g,
         LATERAL (SELECT current_date - ((g - 1)::bigint * p_dias / p_titulos)::int AS d) x;

  -- Credits: one return note each (its outgoing note carries the number, company and currency).
  v_nota0 := (SELECT coalesce(max(sequencial_nota_saida), 0) FROM korva_mat.nota_saida);
  v_credito0 := (SELECT coalesce(max(id_credito_pagar), 0) FROM korva_fin.credito_pagar);
  CREATE TEMP TABLE escala_credito ON COMMIT DROP AS
  SELECT g, v_credito0 + g AS id, 800000 + 1 + g % p_fornecedores AS fornecedor,
         CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END AS indice, 1 + g % 3 AS pagamentos, g % 5 < 3 AS identificado,
         current_date - ((g - 1)::bigint * p_dias / p_creditos)::int AS d
    FROM generate_series(1, p_creditos) g;
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, codigo_indice,
                                    codigo_fornecedor, data_emissao, valor_total)
  SELECT v_nota0 + g, 500000 + g, p_empresa, indice, fornecedor, d, 0 FROM escala_credito;
  INSERT INTO korva_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data)
  SELECT v_nota0 + g, v_nota0 + g, fornecedor, d FROM escala_credito;

  -- Payments: titles of the credit's supplier (and currency, with a number of suppliers that is a
  -- multiple of ten).
  v_pagamento0 := (SELECT coalesce(max(id_pagamento_fatura), 0) FROM korva_fin.pagamento_fatura);
  CREATE TEMP TABLE escala_pagamento ON COMMIT DROP AS
  SELECT row_number() OVER (ORDER BY c.g, k) AS n, c.id AS credito, c.d, t.sequencial_titulo_pagar AS titulo,
         round((50 + random() * 950)::numeric, 2) AS valor
    FROM escala_credito c
   CROSS JOIN generate_series(1, 3) k
    JOIN korva_fin.titulo_pagar t
      ON t.sequencial_titulo_pagar
         = v_titulo0 + c.g % p_fornecedores + p_fornecedores * (1 + (c.g * 3 + k) % (p_titulos / p_fornecedores - 1))
   WHERE k <= c.pagamentos;
  ALTER TABLE korva_fin.credito_pagar DISABLE TRIGGER USER;
  INSERT INTO korva_fin.credito_pagar (id_credito_pagar, data, codigo_fornecedor, codigo_tipo_baixa, valor,
                                       id_nota_devolucao, data_identificacao, usuario_identificacao)
  SELECT c.id, c.d, c.fornecedor, 2, CASE WHEN c.identificado THEN p.total ELSE p.total + 100 END, v_nota0 + c.g,
         CASE WHEN c.identificado THEN c.d + 3 END, CASE WHEN c.identificado THEN 'COMPRADOR' END
    FROM escala_credito c
    JOIN (SELECT credito, sum(valor) AS total FROM escala_pagamento GROUP BY credito) p ON p.credito = c.id;
  ALTER TABLE korva_fin.credito_pagar ENABLE TRIGGER USER;
  INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                          valor_bruto, valor_liquido)
  SELECT v_pagamento0 + n, titulo, 2, d, valor, valor FROM escala_pagamento;
  INSERT INTO korva_fin.credito_pagar_identificado (id_credito_pagar_identificado, id_credito_pagar, id_pagamento_fatura)
  SELECT nextval('korva_fin.sq_credito_pagar_identificado'), credito, v_pagamento0 + n FROM escala_pagamento;

  PERFORM setval('korva_fin.sq_pagamento_fatura', (SELECT max(id_pagamento_fatura) FROM korva_fin.pagamento_fatura)::bigint);
  PERFORM setval('korva_fin.sq_credito_pagar', (SELECT max(id_credito_pagar) FROM korva_fin.credito_pagar)::bigint);
END $$;
