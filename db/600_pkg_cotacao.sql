-- Routines of the quotation: generation of the quotation lines, supplier positions, the
-- determination of the winners and their changes.
--
-- Packaged routines run with the rights of the schema owner (SECURITY DEFINER, fixed
-- search_path), as the suite's packages do; the application role may only call them. None of
-- them commits: they run inside the caller's transaction. Refusals raise an error with a
-- Portuguese text.

-- ---------------------------------------------------------------------------------------------
-- Helpers
-- ---------------------------------------------------------------------------------------------
-- Supplier total of a quotation as the quotation screen computes it: freight + items + surcharge
-- - discount; a percentage discount or surcharge applies to the items only.
CREATE FUNCTION korva_mat.total_fornecedor_cotacao(p_id_cotacao_compra_fornecedor numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT f.valor_frete + s.itens
         + CASE WHEN f.acrescimo = 0 THEN 0 WHEN f.tipo_acrescimo = 'P' THEN f.acrescimo / 100 * s.itens ELSE f.acrescimo END
         - CASE WHEN f.desconto = 0 THEN 0 WHEN f.tipo_desconto = 'P' THEN f.desconto / 100 * s.itens ELSE f.desconto END
    FROM korva_mat.cotacao_compra_fornecedor f
   CROSS JOIN LATERAL (SELECT coalesce(sum(m.valor_total), 0) AS itens FROM korva_mat.cotacao_compra_material m
                        WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor) s
   WHERE f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
$$;

-- The routines a buyer calls work on a process of a company the login may see (another company's
-- process reads as missing) and only with the right to change it: the update right, or the
-- insert right for the process the login created in this session.
CREATE FUNCTION korva_mat.exige_alteracao_processo(p_ano_processo numeric, p_numero_processo numeric,
                                                   p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF p_codigo_empresa IS NULL OR NOT korva.empresa_permitida(p_codigo_empresa) THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  PERFORM korva.exige_alteracao_registro('korva_mat.processo_compra', p_ano_processo::text || '/' || p_numero_processo::text);
END $$;

-- The quotation and its process, locked against a second routine working on it at the same time;
-- refused to a login that may not change the process.
CREATE FUNCTION korva_mat.trava_cotacao(p_id_cotacao_compra numeric,
    OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric, OUT data_abertura date)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa, p.data_abertura
    INTO ano_processo, numero_processo, codigo_empresa, data_abertura
    FROM korva_mat.cotacao_compra c
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
     FOR UPDATE OF c;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra;
  END IF;
  PERFORM korva_mat.exige_alteracao_processo(ano_processo, numero_processo, codigo_empresa);
END $$;

CREATE FUNCTION korva_mat.exige_processo_sem_ordem(p_ano_processo numeric, p_numero_processo numeric) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM korva_mat.ordem_compra o
              WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'O processo de compra %/% já possui ordens de compra. Desfaça o fechamento antes de alterar a cotação.',
      p_ano_processo, p_numero_processo;
  END IF;
END $$;

-- Latest BRC homologation of a supplier when it is in force, else null.
CREATE FUNCTION korva_mat.homologacao_brc_vigente(p_codigo_fornecedor numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN upper(h.descricao_situacao) = 'VIGENTE' THEN h.id_homolog_fornecedor END
    FROM korva_mat.v_brc_homolog_forncedor h
   WHERE h.codigo_fornecedor = p_codigo_fornecedor
   ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
   LIMIT 1
$$;

-- The supplier codes of the winners of a material in a quotation, in position order.
CREATE FUNCTION korva_mat.vencedores_material(p_id_cotacao_compra numeric, p_codigo_material numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(f.codigo_fornecedor::text, ', ' ORDER BY f.ordem)
    FROM korva_mat.cotacao_compra_fornecedor f
    JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
   WHERE f.id_cotacao_compra = p_id_cotacao_compra AND m.codigo_material = p_codigo_material AND m.vencedor = 1
$$;

-- Creates (or brings up to date) the quotation lines of a quotation for the requests of its
-- process: for one supplier row or all (p_id_fornecedor null) and one material or all
-- (p_codigo_material null). A line gets the requested quantity in the quotation unit; a new
-- line of a supplier holding a valid contract for the material takes the contract's price, tax,
-- delivery term and link. An existing line is changed only when the requested quantity changed.
-- Returns the number of lines created or changed.
CREATE FUNCTION korva_mat.gera_linhas_cotacao(p_id_cotacao_compra numeric, p_id_fornecedor numeric,
                                              p_codigo_material numeric)
RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
  v_n integer;
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  IF EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f
               JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
              WHERE f.id_cotacao_compra = p_id_cotacao_compra AND m.vencedor = 1) THEN
    RAISE EXCEPTION 'Não é possível alterar os dados, a cotação está encerrada!';
  END IF;

  WITH sol AS (
    SELECT s.codigo_material, s.quantidade, s.codigo_unidade_medida
      FROM korva_mat.solicitacao_compra s
     WHERE s.ano_processo = v_proc.ano_processo AND s.numero_processo = v_proc.numero_processo
       AND (p_codigo_material IS NULL OR s.codigo_material = p_codigo_material)),
  uni AS (
    SELECT s.codigo_material,
           korva_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(p_id_cotacao_compra, s.codigo_material,
                                                                          max(s.codigo_unidade_medida)) AS unidade
      FROM sol s GROUP BY s.codigo_material),
  qtd AS (
    SELECT u.codigo_material, u.unidade,
           round(sum(s.quantidade * korva_mat.f_fator_conversao_compra(s.codigo_material, s.codigo_unidade_medida)
                     / korva_mat.f_fator_conversao_compra(u.codigo_material, u.unidade)), 4) AS quantidade
      FROM uni u JOIN sol s ON s.codigo_material = u.codigo_material
     GROUP BY u.codigo_material, u.unidade),
  novas AS (
    SELECT f.id_cotacao_compra_fornecedor, q.codigo_material, q.unidade, q.quantidade,
           ct.id_contrato_fornecedor_item, ct.valor_unitario, ct.valor_imposto, ct.prazo_entrega
      FROM korva_mat.cotacao_compra_fornecedor f
     CROSS JOIN qtd q
      LEFT JOIN LATERAL (
        SELECT ci.id_contrato_fornecedor_item, ci.valor_unitario, ci.valor_imposto, c.prazo_entrega
          FROM korva_mat.contrato_fornecedor c
          JOIN korva_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = c.id_contrato_fornecedor
         WHERE c.codigo_fornecedor = f.codigo_fornecedor AND c.codigo_empresa = v_proc.codigo_empresa
           AND ci.codigo_material = q.codigo_material
           AND c.data_validade >= current_date AND c.situacao = 'A' AND c.data_baixa IS NULL
         ORDER BY c.data_validade, ci.id_contrato_fornecedor_item
         LIMIT 1) ct ON true
     WHERE f.id_cotacao_compra = p_id_cotacao_compra
       AND (p_id_fornecedor IS NULL OR f.id_cotacao_compra_fornecedor = p_id_fornecedor))
  INSERT INTO korva_mat.cotacao_compra_material AS t
         (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
          quantidade, quantidade_compra, quantidade_solicitada, valor_unitario, tipo_imposto, valor_imposto,
          prazo_entrega, id_contrato_fornecedor_item, valor_total)
  SELECT nextval('korva_mat.sq_cotacao_compra_material'), n.id_cotacao_compra_fornecedor, n.codigo_material, n.unidade,
         n.quantidade, n.quantidade, n.quantidade, coalesce(n.valor_unitario, 0), 'P', coalesce(n.valor_imposto, 0),
         n.prazo_entrega, n.id_contrato_fornecedor_item,
         korva_mat.total_item_cotacao(n.quantidade, coalesce(n.valor_unitario, 0), 'P', 0, coalesce(n.valor_imposto, 0), 0, 0, 0)
    FROM novas n
  ON CONFLICT ON CONSTRAINT cotacao_compra_material_unico DO UPDATE
     SET quantidade = excluded.quantidade,
         quantidade_compra = excluded.quantidade,
         quantidade_solicitada = excluded.quantidade,
         codigo_unidade_medida = coalesce(t.codigo_unidade_medida, excluded.codigo_unidade_medida),
         valor_total = korva_mat.total_item_cotacao(excluded.quantidade, t.valor_unitario, t.tipo_imposto,
                         t.percentual_icms, t.valor_imposto, t.valor_icms_st, t.valor_desconto, t.valor_acrescimo)
   WHERE t.quantidade_solicitada IS DISTINCT FROM excluded.quantidade;
  GET DIAGNOSTICS v_n = ROW_COUNT;

  -- Supplier totals follow their lines.
  UPDATE korva_mat.cotacao_compra_fornecedor f
     SET valor_total = korva_mat.total_fornecedor_cotacao(f.id_cotacao_compra_fornecedor)
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND (p_id_fornecedor IS NULL OR f.id_cotacao_compra_fornecedor = p_id_fornecedor)
     AND f.valor_total IS DISTINCT FROM korva_mat.total_fornecedor_cotacao(f.id_cotacao_compra_fornecedor);
  RETURN v_n;
END $$;

-- ---------------------------------------------------------------------------------------------
-- KORVA_MAT.PKG_COTACAO_COMPRA_MATERIAL
-- ---------------------------------------------------------------------------------------------
-- GERA_COTACAO_MATERIAL(quotation, 'M', material): the material's line for every supplier of the
-- quotation. GERA_COTACAO_MATERIAL(quotation, 'F', supplier row): the lines of every material of
-- the process's requests for that supplier. Never creates a second line of the same supplier and
-- material.
CREATE FUNCTION korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_id_cotacao_compra numeric,
    p_tipo varchar, p_chave numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  CASE upper(btrim(p_tipo))
    WHEN 'M' THEN
      IF NOT EXISTS (SELECT 1 FROM korva_mat.solicitacao_compra s
                      WHERE s.ano_processo = v_proc.ano_processo AND s.numero_processo = v_proc.numero_processo
                        AND s.codigo_material = p_chave) THEN
        RAISE EXCEPTION 'O material % não possui solicitação de compra no processo %/%.',
          p_chave, v_proc.ano_processo, v_proc.numero_processo;
      END IF;
      PERFORM korva_mat.gera_linhas_cotacao(p_id_cotacao_compra, NULL, p_chave);
    WHEN 'F' THEN
      IF NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f
                      WHERE f.id_cotacao_compra_fornecedor = p_chave AND f.id_cotacao_compra = p_id_cotacao_compra) THEN
        RAISE EXCEPTION 'O participante % não pertence à cotação %.', p_chave, p_id_cotacao_compra;
      END IF;
      PERFORM korva_mat.gera_linhas_cotacao(p_id_cotacao_compra, p_chave, NULL);
    ELSE
      RAISE EXCEPTION 'Tipo de geração inválido: % (use M ou F).', p_tipo;
  END CASE;
END $$;

-- Justifications must say something: at least 15 characters after trimming.
CREATE FUNCTION korva_mat.exige_justificativa(p_justificativa varchar, p_mensagem_vazia varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF btrim(coalesce(p_justificativa, '')) = '' THEN
    RAISE EXCEPTION '%', p_mensagem_vazia;
  END IF;
  IF length(btrim(p_justificativa)) < 15 THEN
    RAISE EXCEPTION 'A justificativa deve ter no minimo 15 caracteres';
  END IF;
  RETURN btrim(p_justificativa);
END $$;

-- MUDAR_VENCEDOR: the given supplier line becomes the only winner of the material.
CREATE FUNCTION korva_mat.pkg_cotacao_compra_material__mudar_vencedor(p_id_cotacao_compra numeric,
    p_id_cotacao_compra_fornecedor numeric, p_codigo_material numeric, p_justificativa varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
  v_linha record;
  v_just varchar;
  v_anteriores varchar;
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  PERFORM korva_mat.exige_processo_sem_ordem(v_proc.ano_processo, v_proc.numero_processo);
  v_just := korva_mat.exige_justificativa(p_justificativa, 'É necessário informar a justificativa!');

  SELECT m.id_cotacao_compra_material, m.valor_total, f.encerrada INTO v_linha
    FROM korva_mat.cotacao_compra_material m
    JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   WHERE f.id_cotacao_compra = p_id_cotacao_compra
     AND m.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
     AND m.codigo_material = p_codigo_material;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O participante % não cotou o material % nesta cotação.', p_id_cotacao_compra_fornecedor, p_codigo_material;
  END IF;
  IF v_linha.encerrada <> 1 THEN
    RAISE EXCEPTION 'A cotação deste participante não está encerrada.';
  END IF;
  IF v_linha.valor_total <= 0 THEN
    RAISE EXCEPTION 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !';
  END IF;

  v_anteriores := korva_mat.vencedores_material(p_id_cotacao_compra, p_codigo_material);
  UPDATE korva_mat.cotacao_compra_material m
     SET vencedor = CASE WHEN m.id_cotacao_compra_material = v_linha.id_cotacao_compra_material THEN 1 ELSE 0 END,
         justificativa_vencedor = CASE WHEN m.id_cotacao_compra_material = v_linha.id_cotacao_compra_material
                                       THEN v_just ELSE m.justificativa_vencedor END,
         data_justificativa_vencedor = CASE WHEN m.id_cotacao_compra_material = v_linha.id_cotacao_compra_material
                                            THEN localtimestamp(0) ELSE m.data_justificativa_vencedor END,
         usuario_justificativa_vencedor = CASE WHEN m.id_cotacao_compra_material = v_linha.id_cotacao_compra_material
                                               THEN upper(session_user::text) ELSE m.usuario_justificativa_vencedor END
    FROM korva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     AND f.id_cotacao_compra = p_id_cotacao_compra
     AND m.codigo_material = p_codigo_material
     AND (m.vencedor = 1 OR m.id_cotacao_compra_material = v_linha.id_cotacao_compra_material);

  INSERT INTO korva_mat.hist_vencedor_cotacao (id_cotacao_compra, codigo_material, operacao, vencedores_anteriores,
                                               vencedores_atuais, justificativa, usuario, data)
  VALUES (p_id_cotacao_compra, p_codigo_material, 'MUDANCA', v_anteriores,
          korva_mat.vencedores_material(p_id_cotacao_compra, p_codigo_material), v_just,
          upper(session_user::text), localtimestamp(0));
END $$;

-- The work of ADICIONAR_VENCEDOR with the choice given as lists of supplier rows.
CREATE FUNCTION korva_mat.define_vencedores_material(p_id_cotacao_compra numeric, p_codigo_material numeric,
    p_justificativa varchar, p_vencedores numeric[], p_nao_vencedores numeric[])
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
  v_just varchar;
  v_anteriores varchar;
  v_varios numeric;
  v_estranho numeric;
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  PERFORM korva_mat.exige_processo_sem_ordem(v_proc.ano_processo, v_proc.numero_processo);
  IF btrim(coalesce(p_justificativa, '')) = '' THEN
    RAISE EXCEPTION 'É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!';
  END IF;
  v_just := btrim(p_justificativa);

  SELECT coalesce(pm.permite_varios_vencedores, 0) INTO v_varios
    FROM korva_mat.parametro_materiais pm WHERE pm.codigo_empresa = v_proc.codigo_empresa;
  IF coalesce(v_varios, 0) <> 1 AND cardinality(coalesce(p_vencedores, '{}')) > 1 THEN
    RAISE EXCEPTION 'A empresa % não permite vários vencedores por material.', v_proc.codigo_empresa;
  END IF;

  -- Every supplier row named must quote this material in this quotation.
  SELECT x.id INTO v_estranho
    FROM unnest(coalesce(p_vencedores, '{}') || coalesce(p_nao_vencedores, '{}')) AS x(id)
   WHERE NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f
                       JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
                      WHERE f.id_cotacao_compra = p_id_cotacao_compra AND f.id_cotacao_compra_fornecedor = x.id
                        AND m.codigo_material = p_codigo_material)
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O participante % não cotou o material % nesta cotação.', v_estranho, p_codigo_material;
  END IF;
  -- A winner only among the suppliers whose quotation is closed.
  IF EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f
              WHERE f.id_cotacao_compra_fornecedor = ANY (p_vencedores) AND f.encerrada <> 1) THEN
    RAISE EXCEPTION 'A cotação deste participante não está encerrada.';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_material m
              WHERE m.id_cotacao_compra_fornecedor = ANY (p_vencedores) AND m.codigo_material = p_codigo_material
                AND m.valor_total <= 0) THEN
    RAISE EXCEPTION 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !';
  END IF;

  v_anteriores := korva_mat.vencedores_material(p_id_cotacao_compra, p_codigo_material);
  UPDATE korva_mat.cotacao_compra_material m
     SET vencedor = CASE WHEN m.id_cotacao_compra_fornecedor = ANY (p_vencedores) THEN 1 ELSE 0 END,
         justificativa_vencedor = CASE WHEN m.id_cotacao_compra_fornecedor = ANY (p_vencedores) THEN v_just
                                       ELSE m.justificativa_vencedor END,
         data_justificativa_vencedor = CASE WHEN m.id_cotacao_compra_fornecedor = ANY (p_vencedores) THEN localtimestamp(0)
                                            ELSE m.data_justificativa_vencedor END,
         usuario_justificativa_vencedor = CASE WHEN m.id_cotacao_compra_fornecedor = ANY (p_vencedores)
                                               THEN upper(session_user::text) ELSE m.usuario_justificativa_vencedor END
    FROM korva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     AND f.id_cotacao_compra = p_id_cotacao_compra
     AND m.codigo_material = p_codigo_material;

  INSERT INTO korva_mat.hist_vencedor_cotacao (id_cotacao_compra, codigo_material, operacao, vencedores_anteriores,
                                               vencedores_atuais, justificativa, usuario, data)
  VALUES (p_id_cotacao_compra, p_codigo_material, 'ADICAO', v_anteriores,
          korva_mat.vencedores_material(p_id_cotacao_compra, p_codigo_material), v_just,
          upper(session_user::text), localtimestamp(0));
END $$;

-- ADICIONAR_VENCEDOR: reads the session's selection keys (0: supplier rows marked as winners,
-- 1: the material, 2: supplier rows not marked); afterwards the winners of the material are the
-- rows under key 0. Runs with the caller's rights so that it sees the caller's own keys.
CREATE FUNCTION korva_mat.pkg_cotacao_compra_material__adicionar_vencedor(p_id_cotacao_compra numeric,
    p_codigo_material numeric, p_justificativa varchar)
RETURNS void
LANGUAGE plpgsql SECURITY INVOKER AS $$
DECLARE
  v_vencedores numeric[];
  v_nao_vencedores numeric[];
BEGIN
  IF EXISTS (SELECT 1 FROM korva.clausula_in c WHERE c.chave = 1)
     AND NOT EXISTS (SELECT 1 FROM korva.clausula_in c WHERE c.chave = 1 AND c.numero = p_codigo_material) THEN
    RAISE EXCEPTION 'A seleção de vencedores não é do material %.', p_codigo_material;
  END IF;
  SELECT array_agg(DISTINCT c.numero) INTO v_vencedores FROM korva.clausula_in c
   WHERE c.chave = 0 AND c.numero IS NOT NULL;
  SELECT array_agg(DISTINCT c.numero) INTO v_nao_vencedores FROM korva.clausula_in c
   WHERE c.chave = 2 AND c.numero IS NOT NULL;
  IF v_vencedores && v_nao_vencedores THEN
    RAISE EXCEPTION 'Um participante não pode estar entre os vencedores e os não vencedores ao mesmo tempo.';
  END IF;
  PERFORM korva_mat.define_vencedores_material(p_id_cotacao_compra, p_codigo_material, p_justificativa,
                                               coalesce(v_vencedores, '{}'), coalesce(v_nao_vencedores, '{}'));
END $$;

-- ---------------------------------------------------------------------------------------------
-- KORVA_MAT.PKG_COTACAO_COMPRA_FORNECEDOR
-- ---------------------------------------------------------------------------------------------
-- REORGANIZA_ORDEM: positions 1..N without gaps, keeping the suppliers' order.
CREATE FUNCTION korva_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(p_id_cotacao_compra numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM korva_mat.trava_cotacao(p_id_cotacao_compra);
  UPDATE korva_mat.cotacao_compra_fornecedor f
     SET ordem = n.nova
    FROM (SELECT id_cotacao_compra_fornecedor,
                 row_number() OVER (ORDER BY ordem, id_cotacao_compra_fornecedor) AS nova
            FROM korva_mat.cotacao_compra_fornecedor
           WHERE id_cotacao_compra = p_id_cotacao_compra) n
   WHERE f.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
     AND f.ordem <> n.nova;
END $$;

-- ---------------------------------------------------------------------------------------------
-- KORVA_MAT.PKG_COTACAO_COMPRA: winners
-- ---------------------------------------------------------------------------------------------
-- APURAR_VENCEDOR: for every material, among the supplier rows whose quotation is closed and
-- whose line total is above 0, the lowest total wins (converted by the supplier's currency index
-- at the base date and rounded to 2 decimals when p_converter is 'S'). Ties: the shorter delivery
-- term (the line's, else the supplier's), then the supplier in the lower position. When the
-- company follows the BRC rules, a tracked material (with a BRC type) may only be won by a
-- supplier whose latest homologation is in force and covers the material's type; a material
-- without such a candidate gets no winner. Earlier winners of the quotation are cleared first.
-- The work grows linearly with the number of lines (lookups by supplier row, hashed minimums).
CREATE FUNCTION korva_mat.pkg_cotacao_compra__apurar_vencedor(p_id_cotacao_compra numeric, p_data_base date,
                                                              p_converter varchar)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
  v_brc boolean;
  v_converter boolean := upper(coalesce(btrim(p_converter), 'N')) = 'S';
  v_fornecedores numeric[];
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  PERFORM korva_mat.exige_processo_sem_ordem(v_proc.ano_processo, v_proc.numero_processo);
  SELECT coalesce(pm.utiliza_normativa_brc, 0) = 1 INTO v_brc
    FROM korva_mat.parametro_materiais pm WHERE pm.codigo_empresa = v_proc.codigo_empresa;
  v_brc := coalesce(v_brc, false);
  v_fornecedores := ARRAY(SELECT f.id_cotacao_compra_fornecedor FROM korva_mat.cotacao_compra_fornecedor f
                           WHERE f.id_cotacao_compra = p_id_cotacao_compra);

  UPDATE korva_mat.cotacao_compra_material m
     SET vencedor = 0
   WHERE m.id_cotacao_compra_fornecedor = ANY (v_fornecedores)
     AND m.vencedor = 1;

  WITH forn AS (
    SELECT f.id_cotacao_compra_fornecedor, f.codigo_fornecedor, f.ordem, f.prazo_entrega,
           CASE WHEN v_converter
                THEN korva_fin.valor_indice(f.codigo_moeda, coalesce(p_data_base, v_proc.data_abertura))
                ELSE 1 END AS fator,
           CASE WHEN v_brc THEN korva_mat.homologacao_brc_vigente(f.codigo_fornecedor) END AS homologacao
      FROM korva_mat.cotacao_compra_fornecedor f
     WHERE f.id_cotacao_compra = p_id_cotacao_compra
       AND f.encerrada = 1),
  candidatos AS MATERIALIZED (
    SELECT l.id_cotacao_compra_material, l.codigo_material, l.total, l.prazo, f.ordem
      FROM forn f
     CROSS JOIN LATERAL (
       SELECT m.id_cotacao_compra_material, m.codigo_material,
              CASE WHEN v_converter THEN round(m.valor_total * f.fator, 2) ELSE m.valor_total END AS total,
              coalesce(m.prazo_entrega, f.prazo_entrega, 0) AS prazo
         FROM korva_mat.cotacao_compra_material m
        WHERE m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
          AND m.valor_total > 0
          AND (NOT v_brc
               OR NOT EXISTS (SELECT 1 FROM korva_mat.material mat
                               WHERE mat.codigo_material = m.codigo_material AND mat.id_tipo_material_brc > 0
                                 AND NOT EXISTS (SELECT 1 FROM korva_mat.brc_homolog_fornec_material h
                                                  WHERE h.id_homolog_fornecedor = f.homologacao
                                                    AND h.id_tipo_material_brc = mat.id_tipo_material_brc)))) l
     WHERE l.total > 0),
  menor_total AS (
    SELECT c.codigo_material, min(c.total) AS total FROM candidatos c GROUP BY c.codigo_material),
  empate_total AS (
    SELECT c.* FROM candidatos c JOIN menor_total t ON t.codigo_material = c.codigo_material AND t.total = c.total),
  menor_prazo AS (
    SELECT e.codigo_material, min(e.prazo) AS prazo FROM empate_total e GROUP BY e.codigo_material),
  vencedores AS (
    SELECT DISTINCT ON (e.codigo_material) e.id_cotacao_compra_material
      FROM empate_total e JOIN menor_prazo p ON p.codigo_material = e.codigo_material AND p.prazo = e.prazo
     ORDER BY e.codigo_material, e.ordem),
  marcados AS (
    UPDATE korva_mat.cotacao_compra_material m
       SET vencedor = 1
      FROM vencedores v
     WHERE m.id_cotacao_compra_material = v.id_cotacao_compra_material
    RETURNING m.codigo_material, m.id_cotacao_compra_fornecedor)
  INSERT INTO korva_mat.hist_vencedor_cotacao (id_cotacao_compra, codigo_material, operacao, vencedores_atuais,
                                               usuario, data)
  SELECT p_id_cotacao_compra, x.codigo_material, 'APURACAO', f.codigo_fornecedor::text,
         upper(session_user::text), localtimestamp(0)
    FROM marcados x JOIN forn f ON f.id_cotacao_compra_fornecedor = x.id_cotacao_compra_fornecedor;
END $$;

-- CANCELAR_APURACAO_VENCEDOR: clears every winner of the quotation (refused once orders exist).
CREATE FUNCTION korva_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(p_id_cotacao_compra numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proc record;
BEGIN
  SELECT * INTO v_proc FROM korva_mat.trava_cotacao(p_id_cotacao_compra);
  PERFORM korva_mat.exige_processo_sem_ordem(v_proc.ano_processo, v_proc.numero_processo);
  UPDATE korva_mat.cotacao_compra_material m
     SET vencedor = 0
    FROM korva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     AND f.id_cotacao_compra = p_id_cotacao_compra
     AND m.vencedor = 1;
  INSERT INTO korva_mat.hist_vencedor_cotacao (id_cotacao_compra, operacao, usuario, data)
  VALUES (p_id_cotacao_compra, 'CANCELAMENTO', upper(session_user::text), localtimestamp(0));
END $$;
