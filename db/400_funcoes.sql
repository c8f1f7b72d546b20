-- Functions that compute values for the screens: formatting of tax ids, currency indices, due
-- dates, open values, accounts, unit conversion, stock, consumption, pending quantities.
-- They only read; none changes data.

-- ---------------------------------------------------------------------------------------------
-- Texts
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION korva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')
$$;

-- "99.999.999/9999-99" from the 14 digits of a CNPJ; any other text (a foreign tax id) unchanged.
CREATE FUNCTION korva.formata_cnpj(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN length(d) = 14
              THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' ||
                   substr(d, 9, 4) || '-' || substr(d, 13, 2)
              ELSE p_texto
         END
    FROM (SELECT korva.so_numero(p_texto) AS d) x
$$;

-- "999.999.999-99" from the 11 digits of a CPF; any other text unchanged.
CREATE FUNCTION korva.formata_cpf(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN length(d) = 11
              THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2)
              ELSE p_texto
         END
    FROM (SELECT korva.so_numero(p_texto) AS d) x
$$;

-- Money in the Brazilian form: 1.234,56
CREATE FUNCTION korva.formata_valor(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT translate(to_char(round(p_valor, 2), 'FM999G999G999G990D00'), ',.', '.,')
$$;

-- ---------------------------------------------------------------------------------------------
-- Finance
-- ---------------------------------------------------------------------------------------------
-- Value of a currency index in the national currency at a date: 1 for the national currency,
-- otherwise the latest daily value on or before the date; null when the index has none.
CREATE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_codigo_indice IS NULL OR p_data IS NULL THEN NULL
           WHEN p_codigo_indice = coalesce((SELECT moeda_nacional FROM korva.config_korva), 1) THEN 1
           ELSE (SELECT v.valor FROM korva_fin.indice_valor v
                  WHERE v.codigo_indice = p_codigo_indice AND v.data <= p_data
                  ORDER BY v.data DESC LIMIT 1)
         END
$$;

-- Is a day a payment day of the company: not Saturday or Sunday, not a national holiday and not
-- a holiday of the company.
CREATE FUNCTION korva_fin.dia_util(p_empresa numeric, p_data date) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT extract(isodow FROM p_data) < 6
     AND NOT EXISTS (SELECT 1 FROM korva_fin.feriado f
                      WHERE f.data = p_data
                        AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_empresa))
$$;

-- The next valid payment day on or after a date (the date itself when it is one).
CREATE FUNCTION korva_fin.pkg_financeiro__vencimento_prorrogado(p_empresa numeric, p_data date)
RETURNS date
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v date := p_data;
BEGIN
  IF v IS NULL THEN
    RETURN NULL;
  END IF;
  FOR i IN 1 .. 370 LOOP
    EXIT WHEN korva_fin.dia_util(p_empresa, v);
    v := v + 1;
  END LOOP;
  RETURN v;
END $$;

-- Open value of a payable title on a date: its value less the gross values of its payments dated
-- on or before the date (0 once it was settled by then). P_MOEDA_TITULO 1 gives the value in the
-- title's own index; 0 converts it to the national currency at the date, except for titles in
-- the national currency or the first foreign currency of the configuration.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric, p_data date,
                                                         p_moeda_titulo numeric DEFAULT 1)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= coalesce(p_data, t.data_baixa) THEN 0
                    ELSE greatest(t.valor - coalesce((SELECT sum(p.valor_bruto) FROM korva_fin.pagamento_fatura p
                                                       WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                                         AND (p_data IS NULL OR p.data <= p_data)), 0), 0)
               END
               * CASE WHEN coalesce(p_moeda_titulo, 1) = 1
                        OR t.codigo_indice IN (SELECT c.moeda_nacional FROM korva.config_korva c
                                               UNION ALL SELECT c.moeda_estrangeira1 FROM korva.config_korva c)
                      THEN 1
                      ELSE coalesce(korva_fin.valor_indice(t.codigo_indice, coalesce(p_data, current_date)), 1)
                 END, 2)
    FROM korva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- ---------------------------------------------------------------------------------------------
-- Accounts
-- ---------------------------------------------------------------------------------------------
-- 1 when the account has child accounts (it is not a leaf), else 0.
CREATE FUNCTION korva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                            WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil)
              THEN 1 ELSE 0 END
$$;

-- ---------------------------------------------------------------------------------------------
-- Materials and units
-- ---------------------------------------------------------------------------------------------
-- Stock units in one purchase unit of the material: 1 for the stock unit itself, for no unit and
-- for a unit without a conversion of the material.
CREATE FUNCTION korva_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT c.fator_conversao
                     FROM korva_mat.conversao_unidade c
                     JOIN korva_mat.material m ON m.codigo_material = c.codigo_material
                    WHERE c.codigo_material = p_codigo_material
                      AND c.unidade_medida_conversao = p_unidade
                      AND c.unidade_medida_conversao <> m.codigo_unidade_medida), 1)
$$;

-- The product name as the supplier knows it, else the material's name.
CREATE FUNCTION korva_mat.nome_material(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT nullif(btrim(mf.nome_material), '') FROM korva_mat.material_fornecedor mf
                    WHERE mf.codigo_material = p_codigo_material AND mf.codigo_fornecedor = p_codigo_fornecedor),
                  (SELECT m.nome FROM korva_mat.material m WHERE m.codigo_material = p_codigo_material))
$$;

-- Situation of a supplier: 'A' active, 'I' inactive, 'B' blocked; null for an unknown code.
CREATE FUNCTION korva_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS char
LANGUAGE sql STABLE AS $$
  SELECT f.situacao FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;

-- Upper end of a period given as a date or a date and time: a bare date covers its whole day.
CREATE FUNCTION korva_mat.fim_periodo(p_fim timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_fim = date_trunc('day', p_fim) THEN p_fim + interval '1 day' - interval '1 second'
              ELSE p_fim END
$$;

-- Stock of a material in a warehouse at a moment (entries less issues up to it), stock unit.
CREATE FUNCTION korva_mat.estoque_atual_almoxarifado(p_codigo_material numeric, p_codigo_almoxarifado numeric,
                                                      p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE m.tipo WHEN 'E' THEN m.quantidade ELSE -m.quantidade END), 0)
    FROM korva_mat.movimento_estoque m
   WHERE m.codigo_material = p_codigo_material
     AND m.codigo_almoxarifado = p_codigo_almoxarifado
     AND m.data <= korva_mat.fim_periodo(coalesce(p_data, localtimestamp(0)))
$$;

-- Stock of a material in the warehouses of a company (0: every company) at a moment.
CREATE FUNCTION korva_mat.estoque_atual(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE m.tipo WHEN 'E' THEN m.quantidade ELSE -m.quantidade END), 0)
    FROM korva_mat.movimento_estoque m
    JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
   WHERE m.codigo_material = p_codigo_material
     AND (coalesce(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND m.data <= korva_mat.fim_periodo(coalesce(p_data, localtimestamp(0)))
$$;

-- Issues of a material in the warehouses of a company (0: every company) in a period, both ends
-- included (a bare end date covers its whole day).
CREATE FUNCTION korva_mat.saidas(p_codigo_material numeric, p_data_inicial timestamp, p_data_final timestamp,
                                 p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(m.quantidade), 0)
    FROM korva_mat.movimento_estoque m
    JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
   WHERE m.codigo_material = p_codigo_material
     AND m.tipo = 'S'
     AND (coalesce(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND m.data >= p_data_inicial
     AND m.data <= korva_mat.fim_periodo(p_data_final)
$$;

-- ---------------------------------------------------------------------------------------------
-- Requests and orders
-- ---------------------------------------------------------------------------------------------
-- Average monthly issues of the three whole months before the month of the date.
CREATE FUNCTION korva_mat.pkg_solicitacao_compra__consumo_medio_trimestre(p_codigo_material numeric, p_data date,
                                                                          p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(korva_mat.saidas(p_codigo_material,
                                (date_trunc('month', p_data) - interval '3 months')::timestamp,
                                (date_trunc('month', p_data) - interval '1 second')::timestamp,
                                p_codigo_empresa) / 3, 4)
$$;

-- Quantity of the other requests of a material still waiting to be bought: approved or awaiting
-- approval, not written off, not yet in a purchase order item, dated on or before the date;
-- warehouse 0 and company 0 mean all; the request (year, number) given is left out.
CREATE FUNCTION korva_mat.pkg_solicitacao_compra__quantidade_solicitacao(p_codigo_material numeric,
    p_codigo_almoxarifado numeric, p_codigo_empresa numeric, p_data date, p_ano_solicitacao numeric,
    p_numero_solicitacao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(s.quantidade), 0)
    FROM korva_mat.solicitacao_compra s
   WHERE s.codigo_material = p_codigo_material
     AND (coalesce(p_codigo_empresa, 0) = 0 OR s.codigo_empresa = p_codigo_empresa)
     AND (coalesce(p_codigo_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_codigo_almoxarifado)
     AND s.aprovado IN ('S', 'P')
     AND s.data_baixa IS NULL
     AND s.id_item_compra IS NULL
     AND s.data::date <= coalesce(p_data, current_date)
     AND NOT (s.ano_solicitacao = coalesce(p_ano_solicitacao, -1) AND s.numero_solicitacao = coalesce(p_numero_solicitacao, -1))
$$;

-- Unit value (item total over quantity) of the latest receipt of a material in a company
-- (0: every company) on or before the date; null when it was never received.
CREATE FUNCTION korva_mat.pkg_solicitacao_compra__valor_ultima_compra(p_codigo_material numeric, p_data date,
                                                                      p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(i.valor_total / CASE WHEN i.quantidade = 0 THEN 1 ELSE i.quantidade END, 5)
    FROM korva_mat.item_entrada i
    JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material
     AND (coalesce(p_codigo_empresa, 0) = 0 OR n.codigo_empresa = p_codigo_empresa)
     AND n.data_entrada <= coalesce(p_data, current_date)
   ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC, i.sequencial_item DESC
   LIMIT 1
$$;

-- The observations of a process's requests of a material, in request order, joined by "; ".
CREATE FUNCTION korva_mat.pkg_solicitacao_compra__observacao(p_ano_processo numeric, p_numero_processo numeric,
                                                             p_codigo_material numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT substr(string_agg(btrim(s.observacao), '; ' ORDER BY s.ano_solicitacao, s.numero_solicitacao), 1, 4000)
    FROM korva_mat.solicitacao_compra s
   WHERE s.ano_processo = p_ano_processo AND s.numero_processo = p_numero_processo
     AND s.codigo_material = p_codigo_material
     AND btrim(coalesce(s.observacao, '')) <> ''
$$;

-- Quantity of a material ordered and not yet received: bought items of orders of the company
-- (0: every company) that are not rejected and not written off.
CREATE FUNCTION korva_mat.pkg_ordem_compra__quantidade_pendente(p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(greatest(i.quantidade - i.quantidade_recebida, 0)), 0)
    FROM korva_mat.item_compra i
    JOIN korva_mat.ordem_compra o ON o.ano_ordem_compra = i.ano_ordem_compra
                                 AND o.numero_ordem_compra = i.numero_ordem_compra
   WHERE i.codigo_material = p_codigo_material
     AND i.aprovado = 1
     AND (coalesce(p_codigo_empresa, 0) = 0 OR o.codigo_empresa = p_codigo_empresa)
     AND o.data_baixa IS NULL
     AND o.aprovado IS DISTINCT FROM 'N'
$$;

-- Payment terms of an order as printed on it: its instalments by due date, "dd/mm/yyyy - value",
-- joined by "; "; null when it has none.
CREATE FUNCTION korva_mat.f_condicao_pagamento(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT substr(string_agg(to_char(p.data_vencimento, 'DD/MM/YYYY') || ' - ' || korva.formata_valor(p.valor_parcela),
                           '; ' ORDER BY p.data_vencimento, p.codigo_forma_pagamento), 1, 4000)
    FROM korva_mat.ordem_compra o
    JOIN korva_mat.pagamento_compra p ON p.ano_processo = o.ano_processo
                                     AND p.numero_processo = o.numero_processo
                                     AND p.codigo_fornecedor = o.codigo_fornecedor
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra
$$;

-- ---------------------------------------------------------------------------------------------
-- Quotation lines
-- ---------------------------------------------------------------------------------------------
-- Total of a quotation line, as the quotation screen computes it: with tax type 'P' the ICMS and
-- IPI percentages apply to the goods value; with 'V' (or none) both are amounts. Not rounded to
-- cents. The screen works in binary floating point and stores its total as the shortest decimal
-- that reads back as the same number; this does the same, in the same order, so that a line
-- totalled here and one typed on the screen hold the same value for the same figures (three at
-- 0.075 is 0.22499999999999998 in both, not 0.225 in one of them), and equal quotes tie.
-- A float8 is written in that shortest form only while extra_float_digits is above 0: fixed here
-- whatever the session says.
CREATE FUNCTION korva_mat.total_item_cotacao(p_quantidade numeric, p_valor_unitario numeric, p_tipo_imposto char,
    p_percentual_icms numeric, p_valor_imposto numeric, p_valor_icms_st numeric, p_valor_desconto numeric,
    p_valor_acrescimo numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE
SET extra_float_digits = 1
AS $$
  SELECT (CASE WHEN p_tipo_imposto = 'P'
               THEN (coalesce(p_valor_unitario, 0)::float8 * coalesce(p_quantidade, 0)::float8)
                    * ((coalesce(p_percentual_icms, 0)::float8 + coalesce(p_valor_imposto, 0)::float8) / 100)
               ELSE coalesce(p_valor_imposto, 0)::float8 + coalesce(p_percentual_icms, 0)::float8 END
          + coalesce(p_valor_unitario, 0)::float8 * coalesce(p_quantidade, 0)::float8
          + coalesce(p_valor_icms_st, 0)::float8 - coalesce(p_valor_desconto, 0)::float8
          + coalesce(p_valor_acrescimo, 0)::float8)::text::numeric
$$;

-- The unit a material is quoted in: the unit of its lines already in the quotation, else the
-- unit given (the requests' unit), else its default purchase unit, else its stock unit.
CREATE FUNCTION korva_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(p_id_cotacao_compra numeric,
    p_codigo_material numeric, p_codigo_unidade_medida varchar)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT cm.codigo_unidade_medida
       FROM korva_mat.cotacao_compra_material cm
       JOIN korva_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
      WHERE cf.id_cotacao_compra = p_id_cotacao_compra AND cm.codigo_material = p_codigo_material
        AND cm.codigo_unidade_medida IS NOT NULL
      GROUP BY cm.codigo_unidade_medida
      ORDER BY count(*) DESC, cm.codigo_unidade_medida
      LIMIT 1),
    nullif(btrim(p_codigo_unidade_medida), ''),
    (SELECT c.unidade_medida_conversao FROM korva_mat.conversao_unidade c
      WHERE c.codigo_material = p_codigo_material AND c.unidade_default = 1),
    (SELECT m.codigo_unidade_medida FROM korva_mat.material m WHERE m.codigo_material = p_codigo_material))
$$;

-- ---------------------------------------------------------------------------------------------
-- Status of a purchase process, derived from its orders (codes 1 to 9; null when no rule holds)
-- ---------------------------------------------------------------------------------------------
-- As a one-row set of the process key and SITUACAO, so that a list can join it laterally and the
-- planner inlines it (the lookups of the orders, items and deliveries then show in its plan).
CREATE FUNCTION korva_mat.situacao_processo_compra(p_ano_processo numeric, p_numero_processo numeric, p_situacao char)
RETURNS TABLE (codigo_situacao_compra numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN s.r9 THEN 9
           WHEN s.n > 0 AND s.r8 THEN 8
           WHEN s.r7 THEN 7
           WHEN s.r6 THEN 6
           WHEN s.r5 THEN 5
           WHEN s.n > 0 AND s.r4 THEN 4
           WHEN s.r3 THEN 3
           WHEN p_situacao = 'E' AND s.r2 THEN 2
           WHEN s.n = 0 OR p_situacao IS DISTINCT FROM 'E' THEN 1
         END::numeric
    FROM (
     SELECT count(*) AS n,
            coalesce(bool_or(o.data_baixa IS NOT NULL AND i.tem_zero), false) AS r9,
            coalesce(bool_and(o.data_baixa IS NOT NULL OR NOT i.tem_diferente), true) AS r8,
            coalesce(bool_or(o.data_baixa IS NULL AND i.tem_menor AND e.tem_entrega), false) AS r7,
            coalesce(bool_or(o.enviada = 1 AND o.previsao_entrega < current_date AND NOT e.tem_entrega), false) AS r6,
            coalesce(bool_or(o.enviada = 1 AND o.previsao_entrega >= current_date AND NOT e.tem_entrega), false) AS r5,
            coalesce(bool_and(o.aprovado IS NOT DISTINCT FROM 'N'), false) AS r4,
            coalesce(bool_or(o.aprovado = 'S' AND o.enviada = 0), false) AS r3,
            coalesce(bool_or(o.aprovado IS NULL), false) AS r2
       FROM korva_mat.ordem_compra o
      CROSS JOIN LATERAL (
        SELECT coalesce(bool_or(ic.quantidade_recebida = 0), false) AS tem_zero,
               coalesce(bool_or(ic.quantidade_recebida <> ic.quantidade), false) AS tem_diferente,
               coalesce(bool_or(ic.quantidade_recebida < ic.quantidade), false) AS tem_menor
          FROM korva_mat.item_compra ic
         WHERE ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra) i
      CROSS JOIN LATERAL (
        SELECT EXISTS (SELECT 1 FROM korva_mat.ordem_compra_entregue oe
                        WHERE oe.ano_ordem_compra = o.ano_ordem_compra
                          AND oe.numero_ordem_compra = o.numero_ordem_compra) AS tem_entrega) e
      WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo) s
$$;

-- The same for a process given by its key.
CREATE FUNCTION korva_mat.codigo_situacao_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_situacao_compra
    FROM korva_mat.processo_compra p
   CROSS JOIN LATERAL korva_mat.situacao_processo_compra(p.ano_processo, p.numero_processo, p.situacao) s
   WHERE p.ano_processo = p_ano_processo AND p.numero_processo = p_numero_processo
$$;

CREATE FUNCTION korva_mat.descricao_situacao_compra(p_codigo numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_codigo
           WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Liberado Aprovação' WHEN 3 THEN 'Aprovado'
           WHEN 4 THEN 'Reprovado' WHEN 5 THEN 'Aguardando Recebimento' WHEN 6 THEN 'Recebimento em Atraso'
           WHEN 7 THEN 'Recebimento Parcial' WHEN 8 THEN 'Recebimento Integral' ELSE 'Baixadas' END
$$;
