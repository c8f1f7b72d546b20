-- What happens outside the purchasing module, as routines that can be called from psql:
-- approval of requests and orders, receiving, writing orders off, sending orders, the web
-- portal typing prices, closing request batches, the notification sender and the accounting
-- posting's inconsistencies. See db/README.md for how each status is reached with them.

-- ---------------------------------------------------------------------------------------------
-- Requests
-- ---------------------------------------------------------------------------------------------
-- Approval of a request awaiting it ('P'): 'S' approves, 'N' rejects; the approver (the session's
-- user, who must see the request's company) and the day are recorded.
CREATE FUNCTION korva_mat.aprovar_solicitacao_compra(p_ano_solicitacao numeric, p_numero_solicitacao numeric,
                                                     p_decisao char)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_aprovado char;
BEGIN
  IF p_decisao IS NULL OR upper(p_decisao) NOT IN ('S', 'N') THEN
    RAISE EXCEPTION 'Decisão inválida: % (use S ou N).', p_decisao;
  END IF;
  SELECT s.aprovado INTO v_aprovado FROM korva_mat.solicitacao_compra s
   WHERE s.ano_solicitacao = p_ano_solicitacao AND s.numero_solicitacao = p_numero_solicitacao
     AND korva.empresa_permitida(s.codigo_empresa)
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Solicitação de compra %/% não encontrada.', p_ano_solicitacao, p_numero_solicitacao;
  END IF;
  IF v_aprovado IS DISTINCT FROM 'P' THEN
    RAISE EXCEPTION 'A solicitação de compra %/% não está aguardando aprovação.', p_ano_solicitacao, p_numero_solicitacao;
  END IF;
  UPDATE korva_mat.solicitacao_compra
     SET aprovado = upper(p_decisao), data_aprovacao = current_date, autorizante = upper(session_user::text)
   WHERE ano_solicitacao = p_ano_solicitacao AND numero_solicitacao = p_numero_solicitacao;
END $$;

-- Closes a request batch so that it may be offered to a process.
CREATE FUNCTION korva_mat.fechar_lote_solicitacao(p_id_solicitacao_lote numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE korva_mat.solicitacao_lote
     SET data_fechamento = localtimestamp(0), usuario_fechamento = upper(session_user::text)
   WHERE id_solicitacao_lote = p_id_solicitacao_lote AND data_fechamento IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de solicitações % não encontrado ou já fechado.', p_id_solicitacao_lote;
  END IF;
END $$;

-- ---------------------------------------------------------------------------------------------
-- Orders
-- ---------------------------------------------------------------------------------------------
-- Answers the next open approval level of an order released to approval. A level that names an
-- approver can only be answered by that user. 'N' rejects the order; 'S' on the last level
-- approves it (electronic approval, with the approver and the moment).
CREATE FUNCTION korva_mat.aprovar_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
                                               p_decisao char)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o record;
  n record;
  v_usuario varchar := upper(session_user::text);
BEGIN
  IF p_decisao IS NULL OR upper(p_decisao) NOT IN ('S', 'N') THEN
    RAISE EXCEPTION 'Decisão inválida: % (use S ou N).', p_decisao;
  END IF;
  SELECT oc.*, p.situacao AS situacao_processo, coalesce(pm.metodo_calc_prazo_entrega_oc, 'E') AS metodo INTO o
    FROM korva_mat.ordem_compra oc
    JOIN korva_mat.processo_compra p ON p.ano_processo = oc.ano_processo AND p.numero_processo = oc.numero_processo
    LEFT JOIN korva_mat.parametro_materiais pm ON pm.codigo_empresa = oc.codigo_empresa
   WHERE oc.ano_ordem_compra = p_ano_ordem_compra AND oc.numero_ordem_compra = p_numero_ordem_compra
     AND korva.empresa_permitida(oc.codigo_empresa)
     FOR UPDATE OF oc;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF o.situacao_processo <> 'E' THEN
    RAISE EXCEPTION 'A ordem de compra %/% ainda não foi liberada para aprovação.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF o.aprovado IS NOT NULL THEN
    RAISE EXCEPTION 'A ordem de compra %/% já foi %.', p_ano_ordem_compra, p_numero_ordem_compra,
      CASE o.aprovado WHEN 'S' THEN 'aprovada' ELSE 'reprovada' END;
  END IF;
  SELECT a.* INTO n FROM korva_mat.ordem_compra_aprovacao a
   WHERE a.ano_ordem_compra = p_ano_ordem_compra AND a.numero_ordem_compra = p_numero_ordem_compra
     AND a.situacao = 'P'
   ORDER BY a.nivel LIMIT 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A ordem de compra %/% não tem nível de aprovação pendente.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF n.aprovador IS NOT NULL AND n.aprovador <> v_usuario THEN
    RAISE EXCEPTION 'O nível % da ordem de compra %/% deve ser aprovado por %.', n.nivel, p_ano_ordem_compra,
      p_numero_ordem_compra, n.aprovador;
  END IF;
  UPDATE korva_mat.ordem_compra_aprovacao
     SET situacao = upper(p_decisao), usuario = v_usuario, data = localtimestamp(0)
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra AND nivel = n.nivel;
  IF upper(p_decisao) = 'N' OR NOT EXISTS (SELECT 1 FROM korva_mat.ordem_compra_aprovacao a
                                            WHERE a.ano_ordem_compra = p_ano_ordem_compra
                                              AND a.numero_ordem_compra = p_numero_ordem_compra AND a.situacao = 'P') THEN
    UPDATE korva_mat.ordem_compra
       SET aprovado = upper(p_decisao), data_aprovacao = localtimestamp(0), usuario_aprovacao = v_usuario,
           aprovacao_eletronica = 1,
           previsao_entrega = CASE WHEN upper(p_decisao) = 'S' AND o.metodo = 'A'
                                   THEN current_date + prazo_entrega::integer ELSE previsao_entrega END
     WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra;
  END IF;
END $$;

-- Answers every open level of every order of a process awaiting approval at once, whoever the
-- named approvers are (a shortcut of the approval for demonstrations and tests).
CREATE FUNCTION korva_mat.aprovar_ordens_processo(p_ano_processo numeric, p_numero_processo numeric, p_decisao char)
RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o record;
  v_n integer := 0;
BEGIN
  FOR o IN SELECT oc.ano_ordem_compra, oc.numero_ordem_compra FROM korva_mat.ordem_compra oc
            WHERE oc.ano_processo = p_ano_processo AND oc.numero_processo = p_numero_processo AND oc.aprovado IS NULL
            ORDER BY oc.numero_ordem_compra
  LOOP
    UPDATE korva_mat.ordem_compra_aprovacao a SET aprovador = NULL
     WHERE a.ano_ordem_compra = o.ano_ordem_compra AND a.numero_ordem_compra = o.numero_ordem_compra
       AND a.situacao = 'P';
    WHILE EXISTS (SELECT 1 FROM korva_mat.ordem_compra oc
                   WHERE oc.ano_ordem_compra = o.ano_ordem_compra AND oc.numero_ordem_compra = o.numero_ordem_compra
                     AND oc.aprovado IS NULL) LOOP
      PERFORM korva_mat.aprovar_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra, p_decisao);
    END LOOP;
    v_n := v_n + 1;
  END LOOP;
  RETURN v_n;
END $$;

-- Marks an approved order as sent, as the sending dialog does when it prints the order.
CREATE FUNCTION korva_mat.enviar_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
                                              p_data date DEFAULT current_date)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE korva_mat.ordem_compra SET enviada = 1, data_envio = p_data
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
END $$;

-- Receives materials of an approved order with one entry note: for each material the quantity
-- (in the order's unit, at most what is still pending). Creates the note and its items in the
-- warehouse of the material's first request (else the material's default warehouse), the
-- deliveries of the order, the stock entries, and raises the received quantities.
-- Returns the entry note's key.
CREATE FUNCTION korva_mat.recebe_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
                                              p_materiais numeric[], p_quantidades numeric[], p_data date)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  o korva_mat.ordem_compra;
  v_nota numeric;
  v_item integer := 0;
  i record;
BEGIN
  SELECT * INTO o FROM korva_mat.ordem_compra
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF o.aprovado IS DISTINCT FROM 'S' THEN
    RAISE EXCEPTION 'A ordem de compra %/% não está aprovada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF o.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'A ordem de compra %/% está baixada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  IF cardinality(p_materiais) IS DISTINCT FROM cardinality(p_quantidades) OR cardinality(p_materiais) = 0 THEN
    RAISE EXCEPTION 'Informe um material e uma quantidade por item recebido.';
  END IF;

  v_nota := nextval('korva_mat.sq_nota_entrada');
  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor,
                                      data_emissao, data_entrada)
  VALUES (v_nota, v_nota, o.codigo_empresa, o.codigo_fornecedor, coalesce(p_data, current_date), coalesce(p_data, current_date));

  FOR i IN
    SELECT r.material, r.quantidade, ic.id_item_compra, ic.quantidade - ic.quantidade_recebida AS pendente,
           ic.codigo_unidade_medida, ic.valor_unitario,
           coalesce((SELECT s.codigo_almoxarifado FROM korva_mat.solicitacao_compra s
                      WHERE s.id_item_compra = ic.id_item_compra AND s.codigo_almoxarifado IS NOT NULL
                      ORDER BY s.ano_solicitacao, s.numero_solicitacao LIMIT 1),
                    m.codigo_almoxarifado,
                    (SELECT a.codigo_almoxarifado FROM korva_mat.almoxarifado a
                      WHERE a.codigo_empresa = o.codigo_empresa ORDER BY a.codigo_almoxarifado LIMIT 1)) AS almoxarifado
      FROM unnest(p_materiais, p_quantidades) AS r(material, quantidade)
      LEFT JOIN korva_mat.item_compra ic ON ic.ano_ordem_compra = o.ano_ordem_compra
                                        AND ic.numero_ordem_compra = o.numero_ordem_compra
                                        AND ic.codigo_material = r.material
      LEFT JOIN korva_mat.material m ON m.codigo_material = r.material
  LOOP
    IF i.id_item_compra IS NULL THEN
      RAISE EXCEPTION 'O material % não é item da ordem de compra %/%.', i.material, p_ano_ordem_compra, p_numero_ordem_compra;
    END IF;
    IF i.quantidade IS NULL OR i.quantidade <= 0 OR i.quantidade > i.pendente THEN
      RAISE EXCEPTION 'Quantidade % inválida para o material % (pendente: %).', i.quantidade, i.material, i.pendente;
    END IF;
    v_item := v_item + 1;
    INSERT INTO korva_mat.item_entrada (sequencial_nota_entrada, sequencial_item, codigo_material, codigo_almoxarifado,
        quantidade, codigo_unidade_medida, quantidade_conversao, valor_unitario, valor_total)
    VALUES (v_nota, v_item, i.material, i.almoxarifado, i.quantidade, i.codigo_unidade_medida,
            round(i.quantidade * korva_mat.f_fator_conversao_compra(i.material, i.codigo_unidade_medida), 4),
            round(i.valor_unitario, 5), round(i.quantidade * i.valor_unitario, 2));
    INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra,
        sequencial_nota_entrada, codigo_material, quantidade, data_entrega)
    VALUES (nextval('korva_mat.sq_ordem_compra_entregue'), o.ano_ordem_compra, o.numero_ordem_compra, v_nota,
            i.material, i.quantidade, coalesce(p_data, current_date));
    INSERT INTO korva_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, documento)
    VALUES (i.material, i.almoxarifado, coalesce(p_data, current_date)::timestamp, 'E',
            round(i.quantidade * korva_mat.f_fator_conversao_compra(i.material, i.codigo_unidade_medida), 3),
            'NE ' || v_nota || ' OC ' || o.ano_ordem_compra || '/' || o.numero_ordem_compra);
    UPDATE korva_mat.item_compra SET quantidade_recebida = quantidade_recebida + i.quantidade
     WHERE id_item_compra = i.id_item_compra;
  END LOOP;
  UPDATE korva_mat.nota_entrada n
     SET valor_total = (SELECT coalesce(sum(ie.valor_total), 0) FROM korva_mat.item_entrada ie
                         WHERE ie.sequencial_nota_entrada = v_nota)
   WHERE n.sequencial_nota_entrada = v_nota;
  RETURN v_nota;
END $$;

-- Receives one material of an order.
CREATE FUNCTION korva_mat.receber_item_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
    p_codigo_material numeric, p_quantidade numeric, p_data date DEFAULT current_date)
RETURNS numeric
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT korva_mat.recebe_ordem_compra(p_ano_ordem_compra, p_numero_ordem_compra, ARRAY[p_codigo_material],
                                       ARRAY[p_quantidade], p_data)
$$;

-- Receives a share (percent, default everything) of what is still pending of every item of an order.
CREATE FUNCTION korva_mat.receber_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
    p_percentual numeric DEFAULT 100, p_data date DEFAULT current_date)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_materiais numeric[];
  v_quantidades numeric[];
BEGIN
  IF p_percentual IS NULL OR p_percentual <= 0 OR p_percentual > 100 THEN
    RAISE EXCEPTION 'Percentual inválido: %.', p_percentual;
  END IF;
  SELECT array_agg(i.codigo_material ORDER BY i.sequencia),
         array_agg(round((i.quantidade - i.quantidade_recebida) * p_percentual / 100, 4) ORDER BY i.sequencia)
    INTO v_materiais, v_quantidades
    FROM korva_mat.item_compra i
   WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
     AND i.aprovado = 1
     AND round((i.quantidade - i.quantidade_recebida) * p_percentual / 100, 4) > 0;
  IF v_materiais IS NULL THEN
    RAISE EXCEPTION 'A ordem de compra %/% não tem quantidade pendente de recebimento.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
  RETURN korva_mat.recebe_ordem_compra(p_ano_ordem_compra, p_numero_ordem_compra, v_materiais, v_quantidades, p_data);
END $$;

-- Writes an order off (what was not received will not be).
CREATE FUNCTION korva_mat.baixar_ordem_compra(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric,
                                              p_data date DEFAULT current_date)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE korva_mat.ordem_compra SET data_baixa = coalesce(p_data, current_date), usuario_baixa = upper(session_user::text)
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra AND data_baixa IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada ou já baixada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;
END $$;

-- ---------------------------------------------------------------------------------------------
-- Web quotation portal (the supplier types its prices as the database user KORVA_WEB)
-- ---------------------------------------------------------------------------------------------
-- Prices of one line typed by the supplier: the values given replace the line's (null keeps
-- them); the line total and the supplier total are recomputed; the change log shows the session's
-- login (KORVA_WEB when the portal calls it).
CREATE FUNCTION korva_mat.web_informar_preco(p_id_cotacao_compra_fornecedor numeric, p_codigo_material numeric,
    p_valor_unitario numeric, p_quantidade_compra numeric DEFAULT NULL, p_percentual_icms numeric DEFAULT NULL,
    p_valor_imposto numeric DEFAULT NULL, p_marca varchar DEFAULT NULL, p_prazo_entrega numeric DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  f record;
BEGIN
  SELECT cf.* INTO f FROM korva_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Participante % não encontrado.', p_id_cotacao_compra_fornecedor;
  END IF;
  IF f.encerrada = 1 OR f.encerrada_web = 1 THEN
    RAISE EXCEPTION 'A digitação de preços deste participante já foi encerrada.';
  END IF;
  IF EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f2
               JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f2.id_cotacao_compra_fornecedor
              WHERE f2.id_cotacao_compra = f.id_cotacao_compra AND m.vencedor = 1) THEN
    RAISE EXCEPTION 'Não é possível alterar os dados, a cotação está encerrada!';
  END IF;
  UPDATE korva_mat.cotacao_compra_material m
     SET valor_unitario = coalesce(p_valor_unitario, m.valor_unitario),
         quantidade_compra = coalesce(p_quantidade_compra, m.quantidade_compra),
         percentual_icms = coalesce(p_percentual_icms, m.percentual_icms),
         valor_imposto = coalesce(p_valor_imposto, m.valor_imposto),
         marca = coalesce(p_marca, m.marca),
         prazo_entrega = coalesce(p_prazo_entrega, m.prazo_entrega),
         valor_total = korva_mat.total_item_cotacao(coalesce(p_quantidade_compra, m.quantidade_compra),
                         coalesce(p_valor_unitario, m.valor_unitario), m.tipo_imposto,
                         coalesce(p_percentual_icms, m.percentual_icms), coalesce(p_valor_imposto, m.valor_imposto),
                         m.valor_icms_st, m.valor_desconto, m.valor_acrescimo)
   WHERE m.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor AND m.codigo_material = p_codigo_material;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O material % não está na cotação deste participante.', p_codigo_material;
  END IF;
  UPDATE korva_mat.cotacao_compra_fornecedor
     SET valor_total = korva_mat.total_fornecedor_cotacao(p_id_cotacao_compra_fornecedor)
   WHERE id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor;
END $$;

-- The supplier finishes typing on the portal (with an optional remark of its own).
CREATE FUNCTION korva_mat.web_encerrar_digitacao(p_id_cotacao_compra_fornecedor numeric,
                                                 p_observacao_fornecedor varchar DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE korva_mat.cotacao_compra_fornecedor
     SET encerrada_web = 1, observacao_fornecedor = coalesce(p_observacao_fornecedor, observacao_fornecedor)
   WHERE id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor AND encerrada = 0;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Participante % não encontrado ou com a cotação encerrada.', p_id_cotacao_compra_fornecedor;
  END IF;
END $$;

-- ---------------------------------------------------------------------------------------------
-- Notification sender: marks the queued notifications as sent (all, or those of one process).
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION korva.enviar_notificacoes(p_id_processo_notificacao numeric DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_n integer;
BEGIN
  UPDATE korva.notificacao SET enviado = 1, data_envio = localtimestamp(0)
   WHERE enviado = 0
     AND (p_id_processo_notificacao IS NULL OR id_processo_notificacao = p_id_processo_notificacao);
  GET DIAGNOSTICS v_n = ROW_COUNT;
  RETURN v_n;
END $$;

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL (rows private to the session; caller's rights)
-- ---------------------------------------------------------------------------------------------
-- What an accounting posting calls for each inconsistency it finds, before failing.
CREATE FUNCTION korva_fis.registra_inconsistencia_contabil(p_codigo_empresa numeric, p_data date, p_chave varchar,
    p_especie varchar, p_documento varchar, p_descricao_erro varchar)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_fis.inconsistencia_sessao (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro);
$$;

-- GRAVA_INCONSISTENCIA: the inconsistencies of the session's failed posting into the table the
-- error window lists.
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT s.codigo_empresa, s.data, s.chave, s.especie, s.documento, s.descricao_erro
    FROM korva_fis.inconsistencia_sessao s
   WHERE NOT EXISTS (SELECT 1 FROM korva_fis.inconsistencia_contabilizacao c
                      WHERE c.codigo_empresa IS NOT DISTINCT FROM s.codigo_empresa
                        AND c.data IS NOT DISTINCT FROM s.data AND c.chave IS NOT DISTINCT FROM s.chave
                        AND c.especie IS NOT DISTINCT FROM s.especie AND c.documento IS NOT DISTINCT FROM s.documento
                        AND c.descricao_erro IS NOT DISTINCT FROM s.descricao_erro);
$$;

-- ZERA_INCONSISTENCIA: forgets the session's recorded inconsistencies.
CREATE FUNCTION korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM korva_fis.inconsistencia_sessao;
$$;
