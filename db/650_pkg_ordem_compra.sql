-- Routines that turn a quotation with winners into purchase orders and manage them: generation,
-- release to approval, undoing, carrying changed terms, and the order texts of the process list.

-- Instalments of an order's supplier in its process (KORVA_MAT.PAGAMENTO_COMPRA), rebuilt from
-- the order's payment condition: one per payment form; the due date is the form's own date when
-- the form asks for one and the condition item has it, else the delivery forecast plus the form's
-- days, moved to the next valid payment day; the value is the share of the order total rounded to
-- cents, the last instalment taking the rounding difference when the shares add up to 100.
-- Two items of the condition with the same payment form become one instalment (values added,
-- earlier due date).
CREATE FUNCTION korva_mat.gera_parcelas_ordem(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o record;
BEGIN
  SELECT * INTO o FROM korva_mat.ordem_compra
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  DELETE FROM korva_mat.pagamento_compra p
   WHERE p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo
     AND p.codigo_fornecedor = o.codigo_fornecedor;
  IF o.id_condicao_pagamento_compra IS NULL THEN
    RETURN;
  END IF;

  WITH itens AS (
    SELECT ci.codigo_forma_pagamento, ci.percentual_pagamento,
           CASE WHEN fp.data = 1 AND ci.data IS NOT NULL THEN ci.data
                ELSE coalesce(o.previsao_entrega, o.data_emissao) + fp.dias::integer END AS base,
           row_number() OVER (ORDER BY fp.dias, ci.id_condicao_pagamento_compra_i) AS posicao,
           count(*) OVER () AS quantidade,
           sum(ci.percentual_pagamento) OVER () AS soma
      FROM korva_mat.condicao_pagamento_compra_item ci
      JOIN korva_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = ci.codigo_forma_pagamento
     WHERE ci.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra),
  valores AS (
    SELECT i.*, round(o.valor_total * i.percentual_pagamento / 100, 2) AS valor,
           coalesce(sum(round(o.valor_total * i.percentual_pagamento / 100, 2))
                      OVER (ORDER BY i.posicao ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
      FROM itens i)
  INSERT INTO korva_mat.pagamento_compra (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento,
                                          data_vencimento, valor_parcela)
  SELECT o.ano_processo, o.numero_processo, o.codigo_fornecedor, v.codigo_forma_pagamento,
         min(korva_fin.pkg_financeiro__vencimento_prorrogado(o.codigo_empresa, v.base)),
         sum(CASE WHEN v.posicao = v.quantidade AND v.soma = 100 THEN o.valor_total - v.anteriores ELSE v.valor END)
    FROM valores v
   GROUP BY v.codigo_forma_pagamento;
END $$;

-- Totals of an order from its items: IPI and ICMS are the items' percentages on quantity times
-- unit value, each rounded to cents; a percentage discount or surcharge applies to the items with
-- their taxes (as the quotation computes the supplier's total), never to the freight.
CREATE FUNCTION korva_mat.totaliza_ordem(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  UPDATE korva_mat.ordem_compra o
     SET ipi = s.ipi,
         valor_descontos = CASE WHEN o.tipo_desconto = 'P' THEN round((s.itens + s.ipi + s.icms + s.st) * o.desconto / 100, 2)
                                ELSE round(o.desconto, 2) END,
         valor_acrescimos = CASE WHEN o.tipo_acrescimo = 'P' THEN round((s.itens + s.ipi + s.icms + s.st) * o.acrescimos / 100, 2)
                                 ELSE round(o.acrescimos, 2) END,
         valor_total = s.itens + s.ipi + s.icms + s.st + o.frete
                       - CASE WHEN o.tipo_desconto = 'P' THEN round((s.itens + s.ipi + s.icms + s.st) * o.desconto / 100, 2)
                              ELSE round(o.desconto, 2) END
                       + CASE WHEN o.tipo_acrescimo = 'P' THEN round((s.itens + s.ipi + s.icms + s.st) * o.acrescimos / 100, 2)
                              ELSE round(o.acrescimos, 2) END
    FROM (SELECT coalesce(sum(i.valor_total), 0) AS itens,
                 coalesce(sum(round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2)), 0) AS ipi,
                 coalesce(sum(round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)), 0) AS icms,
                 coalesce(sum(i.valor_icms_st), 0) AS st
            FROM korva_mat.item_compra i
           WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
             AND i.aprovado = 1) s
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra;
$$;

-- The process row, locked; refused to a login that may not change the process.
CREATE FUNCTION korva_mat.trava_processo(p_ano_processo numeric, p_numero_processo numeric)
RETURNS korva_mat.processo_compra
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p korva_mat.processo_compra;
BEGIN
  SELECT * INTO p FROM korva_mat.processo_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  PERFORM korva_mat.exige_alteracao_processo(p.ano_processo, p.numero_processo, p.codigo_empresa);
  RETURN p;
END $$;

-- ---------------------------------------------------------------------------------------------
-- KORVA_MAT.PKG_COTACAO_COMPRA: orders
-- ---------------------------------------------------------------------------------------------
-- GERAR_ORDEM_COMPRA: one order per supplier that wins at least one material, numbered by the
-- sequence SQ_ORDEM_COMPRA in the year of the server date, with the supplier's currency, freight,
-- delivery term and forecast (issue date plus term), delivery place (the supplier's, else the
-- process's), payment condition, observation, discount and surcharge; one item per winning line
-- with quantity > 0 (the quantity to buy; item discount, surcharge, ST and a tax given as an
-- amount are prorated when it differs from the offered quantity; taxes become percentages on the
-- goods value); totals; the instalments of the supplier; and each request of the process linked
-- to the item of its material (the one with the largest quantity when several suppliers win it).
CREATE FUNCTION korva_mat.pkg_cotacao_compra__gerar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p korva_mat.processo_compra;
  v_id_cotacao numeric;
  v_abertos varchar;
  f record;
  v_ano numeric := extract(year FROM current_date);
  v_numero numeric;
BEGIN
  p := korva_mat.trava_processo(p_ano_processo, p_numero_processo);
  SELECT c.id_cotacao_compra INTO v_id_cotacao FROM korva_mat.cotacao_compra c
   WHERE c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O processo de compra %/% não possui cotação.', p.ano_processo, p.numero_processo;
  END IF;
  PERFORM korva_mat.exige_processo_sem_ordem(p.ano_processo, p.numero_processo);
  IF NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor cf
                   JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                  WHERE cf.id_cotacao_compra = v_id_cotacao AND m.vencedor = 1 AND m.quantidade > 0) THEN
    RAISE EXCEPTION 'Não é possível fechar a compra sem antes apurar o vencedor.';
  END IF;
  SELECT string_agg(upper(fo.razao_social), '; ' ORDER BY cf.ordem) INTO v_abertos
    FROM korva_mat.cotacao_compra_fornecedor cf
    JOIN korva_mat.fornecedor fo ON fo.codigo_fornecedor = cf.codigo_fornecedor
   WHERE cf.id_cotacao_compra = v_id_cotacao AND cf.encerrada = 0;
  IF v_abertos IS NOT NULL THEN
    RAISE EXCEPTION 'Os participantes (%) ainda não encerraram a cotação !', v_abertos;
  END IF;

  FOR f IN
    SELECT cf.*
      FROM korva_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = v_id_cotacao
       AND EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_material m
                    WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                      AND m.vencedor = 1 AND m.quantidade > 0)
     ORDER BY cf.ordem
  LOOP
    v_numero := nextval('korva_mat.sq_ordem_compra');
    INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
        id_cotacao_compra_fornecedor, codigo_fornecedor, codigo_empresa, codigo_indice, tipo_frete, data_emissao,
        prazo_entrega, previsao_entrega, observacao, frete, desconto, tipo_desconto, acrescimos, tipo_acrescimo,
        sequencial_local_entrega, id_condicao_pagamento_compra, codigo_usuario)
    VALUES (v_ano, v_numero, p.ano_processo, p.numero_processo, f.id_cotacao_compra_fornecedor, f.codigo_fornecedor,
        p.codigo_empresa, f.codigo_moeda, f.tipo_frete, current_date, coalesce(f.prazo_entrega, 0),
        current_date + coalesce(f.prazo_entrega, 0)::integer, f.observacao, round(f.valor_frete, 2),
        f.desconto, f.tipo_desconto, f.acrescimo, f.tipo_acrescimo,
        coalesce(f.sequencial_local_entrega, p.sequencial_local_entrega), f.id_condicao_pagamento_compra,
        upper(session_user::text));

    INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, sequencia,
        codigo_material, quantidade, codigo_unidade_medida, valor_unitario, valor_total, percentual_ipi,
        percentual_icms, valor_icms_st, valor_desconto, valor_acrescimo, marca, prazo_entrega, aprovado,
        id_cotacao_compra_material)
    SELECT nextval('korva_mat.sq_item_compra'), v_ano, v_numero,
           row_number() OVER (ORDER BY mat.nome, l.codigo_material),
           l.codigo_material, l.quantidade, l.codigo_unidade_medida, l.valor_unitario,
           round(l.bens - round(l.valor_desconto * l.fator, 2) + round(l.valor_acrescimo * l.fator, 2), 2),
           CASE WHEN l.tipo_imposto = 'P' THEN l.valor_imposto
                WHEN l.bens > 0 THEN l.valor_imposto * l.fator * 100 / l.bens ELSE 0 END,
           CASE WHEN l.tipo_imposto = 'P' THEN l.percentual_icms
                WHEN l.bens > 0 THEN l.percentual_icms * l.fator * 100 / l.bens ELSE 0 END,
           round(l.valor_icms_st * l.fator, 2), round(l.valor_desconto * l.fator, 2),
           round(l.valor_acrescimo * l.fator, 2), l.marca, coalesce(l.prazo_entrega, f.prazo_entrega), 1,
           l.id_cotacao_compra_material
      FROM (SELECT m.*, m.quantidade * m.valor_unitario AS bens,
                   CASE WHEN m.quantidade_compra > 0 THEN m.quantidade / m.quantidade_compra ELSE 1 END AS fator
              FROM korva_mat.cotacao_compra_material m
             WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
               AND m.vencedor = 1 AND m.quantidade > 0) l
      JOIN korva_mat.material mat ON mat.codigo_material = l.codigo_material;

    PERFORM korva_mat.totaliza_ordem(v_ano, v_numero);
    PERFORM korva_mat.gera_parcelas_ordem(v_ano, v_numero);
  END LOOP;

  UPDATE korva_mat.solicitacao_compra s
     SET id_item_compra = x.id_item_compra
    FROM (SELECT DISTINCT ON (i.codigo_material) i.codigo_material, i.id_item_compra
            FROM korva_mat.item_compra i
            JOIN korva_mat.ordem_compra o ON o.ano_ordem_compra = i.ano_ordem_compra
                                         AND o.numero_ordem_compra = i.numero_ordem_compra
           WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
           ORDER BY i.codigo_material, i.quantidade DESC, o.numero_ordem_compra) x
   WHERE s.ano_processo = p.ano_processo AND s.numero_processo = p.numero_processo
     AND s.codigo_material = x.codigo_material;

  UPDATE korva_mat.processo_compra SET data_encerramento = current_date
   WHERE ano_processo = p.ano_processo AND numero_processo = p.numero_processo;
END $$;

-- Approvers of an order, level by level. Without approval by levels (the company's
-- APROVAR_OC_ALCADA not 1) there is one level that any approver may answer. With it, the rule of
-- the order's first item decides: by cost object for a direct-application request, else by the
-- material's family and group; a rule by level gives its NIVEL_1..NIVEL_4, a rule by value the
-- levels of the smallest band whose limit covers the order total (the highest band above all).
-- No rule or no named approver: one level open to any approver.
CREATE FUNCTION korva_mat.niveis_aprovacao_ordem(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS TABLE (nivel integer, aprovador varchar)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o record;
  s record;
  r record;
  v_por_nivel boolean;
  v_niveis varchar[];
BEGIN
  SELECT oc.codigo_empresa, oc.valor_total, coalesce(pm.aprovar_oc_alcada, 0) AS por_alcada, wf.id_alcada_wf
    INTO o
    FROM korva_mat.ordem_compra oc
    LEFT JOIN korva_mat.parametro_materiais pm ON pm.codigo_empresa = oc.codigo_empresa
    LEFT JOIN korva_ger.alcada_wf wf ON wf.codigo_empresa = oc.codigo_empresa
   WHERE oc.ano_ordem_compra = p_ano_ordem_compra AND oc.numero_ordem_compra = p_numero_ordem_compra;

  IF o.por_alcada = 1 AND o.id_alcada_wf IS NOT NULL THEN
    SELECT coalesce(sc.tipo, 1) AS tipo, sc.codigo_objeto_custo_orcamento, m.codigo_familia, m.codigo_grupo
      INTO s
      FROM korva_mat.item_compra i
      JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
      LEFT JOIN korva_mat.solicitacao_compra sc ON sc.id_item_compra = i.id_item_compra
     WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
     ORDER BY i.sequencia, sc.ano_solicitacao, sc.numero_solicitacao
     LIMIT 1;

    IF s.tipo = 2 THEN
      SELECT c.id_alcada_wf_custo AS id, c.alcada_valor, ARRAY[c.nivel_1, c.nivel_2, c.nivel_3, c.nivel_4] AS niveis
        INTO r FROM korva_ger.alcada_wf_custo c
       WHERE c.id_alcada_wf = o.id_alcada_wf AND c.codigo_objeto_custo = s.codigo_objeto_custo_orcamento;
      IF FOUND THEN
        v_por_nivel := r.alcada_valor = 0;
        IF v_por_nivel THEN
          v_niveis := r.niveis;
        ELSE
          SELECT ARRAY[b.nivel_1, b.nivel_2, b.nivel_3, b.nivel_4] INTO v_niveis
            FROM korva_ger.alcada_wf_custo_valor b WHERE b.id_alcada_wf_custo = r.id
           ORDER BY (b.alcada_valor >= o.valor_total) DESC,
                    CASE WHEN b.alcada_valor >= o.valor_total THEN b.alcada_valor END,
                    b.alcada_valor DESC
           LIMIT 1;
        END IF;
      END IF;
    ELSE
      SELECT g.id_alcada_wf_grupo AS id, g.alcada_valor, ARRAY[g.nivel_1, g.nivel_2, g.nivel_3, g.nivel_4] AS niveis
        INTO r FROM korva_ger.alcada_wf_grupo g
       WHERE g.id_alcada_wf = o.id_alcada_wf AND g.codigo_familia = s.codigo_familia AND g.codigo_grupo = s.codigo_grupo;
      IF FOUND THEN
        v_por_nivel := r.alcada_valor = 0;
        IF v_por_nivel THEN
          v_niveis := r.niveis;
        ELSE
          SELECT ARRAY[b.nivel_1, b.nivel_2, b.nivel_3, b.nivel_4] INTO v_niveis
            FROM korva_ger.alcada_wf_grupo_valor b WHERE b.id_alcada_wf_grupo = r.id
           ORDER BY (b.alcada_valor >= o.valor_total) DESC,
                    CASE WHEN b.alcada_valor >= o.valor_total THEN b.alcada_valor END,
                    b.alcada_valor DESC
           LIMIT 1;
        END IF;
      END IF;
    END IF;
  END IF;

  v_niveis := array_remove(coalesce(v_niveis, '{}'), NULL);
  IF cardinality(v_niveis) = 0 THEN
    v_niveis := ARRAY[NULL::varchar];
  END IF;
  RETURN QUERY SELECT x.n::integer, upper(x.a)::varchar FROM unnest(v_niveis) WITH ORDINALITY AS x(a, n);
END $$;

-- LIBERAR_ORDEM_COMPRA: sends every order of the process that awaits approval to approval (its
-- approval levels are set up anew) and marks the process as released (SITUACAO 'E'). Refused
-- when the process has no orders or when the instalments of an order do not add up to its total.
CREATE FUNCTION korva_mat.pkg_cotacao_compra__liberar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p korva_mat.processo_compra;
  o record;
BEGIN
  p := korva_mat.trava_processo(p_ano_processo, p_numero_processo);
  IF NOT EXISTS (SELECT 1 FROM korva_mat.ordem_compra oc
                  WHERE oc.ano_processo = p.ano_processo AND oc.numero_processo = p.numero_processo) THEN
    RAISE EXCEPTION 'O processo de compra %/% não possui ordens de compra.', p.ano_processo, p.numero_processo;
  END IF;
  FOR o IN
    SELECT oc.ano_ordem_compra, oc.numero_ordem_compra, oc.valor_total,
           (SELECT coalesce(sum(pc.valor_parcela), 0) FROM korva_mat.pagamento_compra pc
             WHERE pc.ano_processo = oc.ano_processo AND pc.numero_processo = oc.numero_processo
               AND pc.codigo_fornecedor = oc.codigo_fornecedor) AS parcelas
      FROM korva_mat.ordem_compra oc
     WHERE oc.ano_processo = p.ano_processo AND oc.numero_processo = p.numero_processo
       AND oc.aprovado IS NULL
     ORDER BY oc.numero_ordem_compra
  LOOP
    IF o.parcelas <> o.valor_total THEN
      RAISE EXCEPTION 'Ordem de Compra (%/%): o total das parcelas (%) não confere com o total da compra (%).',
        o.ano_ordem_compra, o.numero_ordem_compra, o.parcelas, o.valor_total;
    END IF;
    DELETE FROM korva_mat.ordem_compra_aprovacao a
     WHERE a.ano_ordem_compra = o.ano_ordem_compra AND a.numero_ordem_compra = o.numero_ordem_compra;
    INSERT INTO korva_mat.ordem_compra_aprovacao (ano_ordem_compra, numero_ordem_compra, nivel, aprovador)
    SELECT o.ano_ordem_compra, o.numero_ordem_compra, n.nivel, n.aprovador
      FROM korva_mat.niveis_aprovacao_ordem(o.ano_ordem_compra, o.numero_ordem_compra) n;
  END LOOP;
  UPDATE korva_mat.processo_compra SET situacao = 'E'
   WHERE ano_processo = p.ano_processo AND numero_processo = p.numero_processo;
END $$;

-- EXCLUIR_ORDEM_COMPRA: deletes the orders of the process with their items, approval steps and
-- the process's instalments; the requests lose their link to the items; the process is pending
-- again (SITUACAO 'D', no closing date) and keeps its winners. Refused when an order was already
-- sent, received or written off.
CREATE FUNCTION korva_mat.pkg_cotacao_compra__excluir_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p korva_mat.processo_compra;
  o record;
BEGIN
  p := korva_mat.trava_processo(p_ano_processo, p_numero_processo);
  SELECT oc.ano_ordem_compra, oc.numero_ordem_compra INTO o
    FROM korva_mat.ordem_compra oc
   WHERE oc.ano_processo = p.ano_processo AND oc.numero_processo = p.numero_processo
     AND (oc.enviada = 1 OR oc.data_baixa IS NOT NULL
          OR EXISTS (SELECT 1 FROM korva_mat.ordem_compra_entregue e
                      WHERE e.ano_ordem_compra = oc.ano_ordem_compra AND e.numero_ordem_compra = oc.numero_ordem_compra))
   ORDER BY oc.numero_ordem_compra
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Não é possível desfazer o fechamento: a ordem de compra %/% já foi enviada ao fornecedor, recebida ou baixada.',
      o.ano_ordem_compra, o.numero_ordem_compra;
  END IF;
  DELETE FROM korva_mat.pagamento_compra pc
   WHERE pc.ano_processo = p.ano_processo AND pc.numero_processo = p.numero_processo;
  DELETE FROM korva_mat.ordem_compra oc
   WHERE oc.ano_processo = p.ano_processo AND oc.numero_processo = p.numero_processo;
  UPDATE korva_mat.processo_compra SET situacao = 'D', data_encerramento = NULL
   WHERE ano_processo = p.ano_processo AND numero_processo = p.numero_processo;
END $$;

-- ALTERAR_ORDEM_COMPRA: carries the suppliers' current delivery term and payment condition into
-- the process's orders that are not written off. The forecast is recomputed from the base of the
-- company's method (issue date; approval date for 'A', sending date for 'V', when there is one).
-- A new condition rebuilds the supplier's instalments; a moved forecast moves the due dates of the
-- instalments (forms with their own date excepted) by as many days, to valid payment days.
CREATE FUNCTION korva_mat.pkg_cotacao_compra__alterar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p korva_mat.processo_compra;
  o record;
  v_previsao date;
BEGIN
  p := korva_mat.trava_processo(p_ano_processo, p_numero_processo);
  FOR o IN
    SELECT oc.*, coalesce(f.prazo_entrega, 0) AS novo_prazo, f.id_condicao_pagamento_compra AS nova_condicao,
           coalesce(pm.metodo_calc_prazo_entrega_oc, 'E') AS metodo
      FROM korva_mat.ordem_compra oc
      JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = oc.id_cotacao_compra_fornecedor
      LEFT JOIN korva_mat.parametro_materiais pm ON pm.codigo_empresa = oc.codigo_empresa
     WHERE oc.ano_processo = p.ano_processo AND oc.numero_processo = p.numero_processo
       AND oc.data_baixa IS NULL
  LOOP
    v_previsao := CASE o.metodo
                    WHEN 'A' THEN coalesce(o.data_aprovacao::date, o.data_emissao)
                    WHEN 'V' THEN coalesce(o.data_envio, o.data_emissao)
                    ELSE o.data_emissao END + o.novo_prazo::integer;
    CONTINUE WHEN o.novo_prazo = o.prazo_entrega AND v_previsao IS NOT DISTINCT FROM o.previsao_entrega
                  AND o.nova_condicao IS NOT DISTINCT FROM o.id_condicao_pagamento_compra;
    UPDATE korva_mat.ordem_compra
       SET prazo_entrega = o.novo_prazo, previsao_entrega = v_previsao,
           id_condicao_pagamento_compra = o.nova_condicao
     WHERE ano_ordem_compra = o.ano_ordem_compra AND numero_ordem_compra = o.numero_ordem_compra;
    IF o.nova_condicao IS DISTINCT FROM o.id_condicao_pagamento_compra THEN
      PERFORM korva_mat.gera_parcelas_ordem(o.ano_ordem_compra, o.numero_ordem_compra);
    ELSIF v_previsao IS DISTINCT FROM o.previsao_entrega THEN
      UPDATE korva_mat.pagamento_compra pc
         SET data_vencimento = korva_fin.pkg_financeiro__vencimento_prorrogado(o.codigo_empresa,
                                 pc.data_vencimento + (v_previsao - coalesce(o.previsao_entrega, o.data_emissao)))
        FROM korva_mat.forma_pagamento fp
       WHERE fp.codigo_forma_pagamento = pc.codigo_forma_pagamento AND fp.data = 0
         AND pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo
         AND pc.codigo_fornecedor = o.codigo_fornecedor;
    END IF;
  END LOOP;
END $$;

-- ---------------------------------------------------------------------------------------------
-- Texts of the process list
-- ---------------------------------------------------------------------------------------------
-- CONCATENA_ORDEM_COMPRA: the process's orders as "year/number", by number, joined by "; ".
CREATE FUNCTION korva_mat.pkg_cotacao_compra__concatena_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.ano_ordem_compra::text || '/' || o.numero_ordem_compra::text, '; ' ORDER BY o.numero_ordem_compra)
    FROM korva_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo
$$;

-- Where each order of a process stands, in words (one set, so that callers can have it inlined).
CREATE FUNCTION korva_mat.situacoes_ordens_processo(p_ano_processo numeric, p_numero_processo numeric)
RETURNS TABLE (ano_ordem_compra numeric, numero_ordem_compra numeric, situacao varchar)
LANGUAGE sql STABLE AS $$
  SELECT o.ano_ordem_compra, o.numero_ordem_compra,
         CASE
           WHEN o.data_baixa IS NOT NULL THEN 'Baixada'
           WHEN NOT coalesce(i.pendente, false) THEN 'Recebida'
           WHEN o.aprovado = 'N' THEN 'Reprovada'
           WHEN o.aprovado IS NULL AND p.situacao <> 'E' THEN 'Aguardando Liberação'
           WHEN o.aprovado IS NULL THEN 'Aguardando Aprovação'
           WHEN o.enviada = 0 THEN 'Aprovada'
           WHEN EXISTS (SELECT 1 FROM korva_mat.ordem_compra_entregue e
                         WHERE e.ano_ordem_compra = o.ano_ordem_compra AND e.numero_ordem_compra = o.numero_ordem_compra)
             THEN 'Recebimento Parcial'
           WHEN o.previsao_entrega < current_date THEN 'Entrega em Atraso'
           ELSE 'Aguardando Entrega'
         END::varchar
    FROM korva_mat.ordem_compra o
    JOIN korva_mat.processo_compra p ON p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo
   CROSS JOIN LATERAL (SELECT bool_or(ic.quantidade_recebida < ic.quantidade) AS pendente
                         FROM korva_mat.item_compra ic
                        WHERE ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra) i
   WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo
$$;

-- Where one order stands.
CREATE FUNCTION korva_mat.situacao_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT s.situacao
    FROM korva_mat.ordem_compra o
   CROSS JOIN LATERAL korva_mat.situacoes_ordens_processo(o.ano_processo, o.numero_processo) s
   WHERE o.ano_ordem_compra = p_ano_ordem_compra AND o.numero_ordem_compra = p_numero_ordem_compra
     AND s.ano_ordem_compra = o.ano_ordem_compra AND s.numero_ordem_compra = o.numero_ordem_compra
$$;

-- CONCATENA_PENDENCIAS_OC: the orders of the process still pending (not written off and not
-- wholly received) as "year/number - where it stands", by number, joined by "; ".
CREATE FUNCTION korva_mat.pkg_cotacao_compra__concatena_pendencias_oc(p_ano_processo numeric, p_numero_processo numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(s.ano_ordem_compra::text || '/' || s.numero_ordem_compra::text || ' - ' || s.situacao,
                    '; ' ORDER BY s.numero_ordem_compra)
    FROM korva_mat.situacoes_ordens_processo(p_ano_processo, p_numero_processo) s
   WHERE s.situacao NOT IN ('Baixada', 'Recebida')
$$;
