-- Triggers: values the screens write as 0 or leave null where the suite means "none" or the
-- default, the user who created a process, the quantity to buy following the offered quantity
-- while a quotation has no winner, and the change logs of quotations.

-- The login name (upper case) a process's CODIGO_USUARIO stands for: the session's user when the
-- insert gives none, the role whose id the insert gives (the session's user identifier), or the
-- name given.
CREATE FUNCTION korva_mat.nome_usuario_banco(p_valor varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN btrim(coalesce(p_valor, '')) = '' THEN upper(session_user::text)
           WHEN btrim(p_valor) ~ '^[0-9]+$'
             THEN coalesce((SELECT upper(r.rolname::text) FROM pg_catalog.pg_roles r
                             WHERE r.oid::text = btrim(p_valor)), btrim(p_valor))
           ELSE upper(btrim(p_valor))
         END::varchar(30)
$$;

CREATE FUNCTION korva_mat.tg_processo_compra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.codigo_usuario := korva_mat.nome_usuario_banco(NEW.codigo_usuario);
    NEW.situacao := coalesce(NEW.situacao, 'D');
  END IF;
  IF NEW.sequencial_local_entrega = 0 THEN
    NEW.sequencial_local_entrega := NULL;
  END IF;
  NEW.redespacho := coalesce(NEW.redespacho, 0);
  RETURN NEW;
END $$;
CREATE TRIGGER processo_compra_normaliza BEFORE INSERT OR UPDATE ON korva_mat.processo_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_processo_compra();

-- Requests: 0 means none for the process key, requester, warehouse, cost objects, service order
-- and commitment. A request bought by an order item cannot leave its process.
CREATE FUNCTION korva_mat.tg_solicitacao_compra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(NEW.numero_processo, 0) = 0 OR coalesce(NEW.ano_processo, 0) = 0 THEN
    NEW.ano_processo := NULL;
    NEW.numero_processo := NULL;
  END IF;
  IF NEW.codigo_funcionario = 0 THEN NEW.codigo_funcionario := NULL; END IF;
  IF NEW.codigo_almoxarifado = 0 THEN NEW.codigo_almoxarifado := NULL; END IF;
  IF NEW.codigo_objeto_custo_orcamento = 0 THEN NEW.codigo_objeto_custo_orcamento := NULL; END IF;
  IF NEW.codigo_objeto_custo = 0 THEN NEW.codigo_objeto_custo := NULL; END IF;
  IF NEW.sequencial_ordem_servico = 0 THEN NEW.sequencial_ordem_servico := NULL; END IF;
  IF btrim(NEW.codigo_empenho) IN ('', '0') THEN NEW.codigo_empenho := NULL; END IF;
  IF NEW.id_solicitacao_lote = 0 THEN NEW.id_solicitacao_lote := NULL; END IF;
  NEW.prioridade := coalesce(NEW.prioridade, 0);
  NEW.tipo := coalesce(NEW.tipo, 1);
  NEW.forma := coalesce(NEW.forma, 1);
  NEW.origem := coalesce(NEW.origem, 'P');
  NEW.id_solicitacao_compra := coalesce(NEW.id_solicitacao_compra, nextval('korva_mat.sq_id_solicitacao_compra'));
  IF TG_OP = 'UPDATE' AND OLD.id_item_compra IS NOT NULL
     AND (NEW.ano_processo, NEW.numero_processo) IS DISTINCT FROM (OLD.ano_processo, OLD.numero_processo) THEN
    RAISE EXCEPTION 'A solicitação %/% já foi comprada por uma ordem de compra e não pode sair do processo %/%.',
      OLD.ano_solicitacao, OLD.numero_solicitacao, OLD.ano_processo, OLD.numero_processo;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER solicitacao_compra_normaliza BEFORE INSERT OR UPDATE ON korva_mat.solicitacao_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_solicitacao_compra();

-- Supplier rows of a quotation: defaults for what the screen leaves null; 0 means no delivery
-- place and no payment condition; a row inserted without position goes last.
CREATE FUNCTION korva_mat.tg_cotacao_compra_fornecedor() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.codigo_moeda := coalesce(nullif(NEW.codigo_moeda, 0), (SELECT c.moeda_nacional FROM korva.config_korva c), 1);
  NEW.tipo_frete := coalesce(NEW.tipo_frete, 'C');
  NEW.valor_frete := coalesce(NEW.valor_frete, 0);
  NEW.desconto := coalesce(NEW.desconto, 0);
  NEW.tipo_desconto := coalesce(NEW.tipo_desconto, 'P');
  NEW.acrescimo := coalesce(NEW.acrescimo, 0);
  NEW.tipo_acrescimo := coalesce(NEW.tipo_acrescimo, 'V');
  NEW.valor_total := coalesce(NEW.valor_total, 0);
  NEW.encerrada := coalesce(NEW.encerrada, 0);
  NEW.encerrada_web := coalesce(NEW.encerrada_web, 0);
  NEW.enviou_proposta := coalesce(NEW.enviou_proposta, 0);
  IF NEW.sequencial_local_entrega = 0 THEN NEW.sequencial_local_entrega := NULL; END IF;
  IF NEW.id_condicao_pagamento_compra = 0 THEN NEW.id_condicao_pagamento_compra := NULL; END IF;
  IF TG_OP = 'INSERT' AND NEW.ordem IS NULL THEN
    SELECT coalesce(max(f.ordem), 0) + 1 INTO NEW.ordem
      FROM korva_mat.cotacao_compra_fornecedor f WHERE f.id_cotacao_compra = NEW.id_cotacao_compra;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cotacao_compra_fornecedor_normaliza BEFORE INSERT OR UPDATE ON korva_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_fornecedor();

-- Extensions of a closed quotation are kept in HIST_ALT_COTACAO_COMPRA.
CREATE FUNCTION korva_mat.tg_cotacao_compra_fornecedor_hist() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF OLD.encerrada = 1 THEN
    INSERT INTO korva_mat.hist_alt_cotacao_compra (id_hist_alt_cotacao_compra, id_cotacao_compra,
        id_cotacao_compra_fornecedor, codigo_fornecedor, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)
    SELECT nextval('korva_mat.sq_hist_alt_cotacao_compra'), NEW.id_cotacao_compra, NEW.id_cotacao_compra_fornecedor,
           NEW.codigo_fornecedor, localtimestamp(0), upper(session_user::text), c.campo, c.anterior, c.atual
      FROM (VALUES ('PRAZO_ENTREGA', OLD.prazo_entrega::text, NEW.prazo_entrega::text),
                   ('ID_CONDICAO_PAGAMENTO_COMPRA', OLD.id_condicao_pagamento_compra::text,
                    NEW.id_condicao_pagamento_compra::text)) AS c(campo, anterior, atual)
     WHERE c.anterior IS DISTINCT FROM c.atual;
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER cotacao_compra_fornecedor_hist AFTER UPDATE OF prazo_entrega, id_condicao_pagamento_compra
  ON korva_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_fornecedor_hist();

-- Quotation lines: missing values read as 0. While no line of the quotation has a winner, the
-- quantity to buy is the quantity the supplier offers; once winners exist it is set on its own
-- (the winners dialog splits quantities). Only routines set VENCEDOR, always to 0 or 1, so marking
-- winners does not run this trigger.
CREATE INDEX cotacao_compra_material_vencedor ON korva_mat.cotacao_compra_material (id_cotacao_compra_fornecedor)
  WHERE vencedor = 1;

CREATE FUNCTION korva_mat.tg_cotacao_compra_material() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.quantidade := coalesce(NEW.quantidade, 0);
  NEW.quantidade_compra := coalesce(NEW.quantidade_compra, 0);
  NEW.valor_unitario := coalesce(NEW.valor_unitario, 0);
  NEW.tipo_imposto := coalesce(NEW.tipo_imposto, 'P');
  NEW.valor_imposto := coalesce(NEW.valor_imposto, 0);
  NEW.percentual_icms := coalesce(NEW.percentual_icms, 0);
  NEW.valor_acrescimo := coalesce(NEW.valor_acrescimo, 0);
  NEW.valor_desconto := coalesce(NEW.valor_desconto, 0);
  NEW.valor_icms_st := coalesce(NEW.valor_icms_st, 0);
  NEW.valor_total := coalesce(NEW.valor_total, 0);
  NEW.vencedor := coalesce(NEW.vencedor, 0);
  IF NEW.id_contrato_fornecedor_item = 0 THEN NEW.id_contrato_fornecedor_item := NULL; END IF;
  IF TG_OP = 'UPDATE'
     AND (NEW.quantidade IS DISTINCT FROM OLD.quantidade OR NEW.quantidade_compra IS DISTINCT FROM OLD.quantidade_compra)
     AND NEW.quantidade <> NEW.quantidade_compra
     AND NOT EXISTS (SELECT 1
                       FROM korva_mat.cotacao_compra_fornecedor f1
                       JOIN korva_mat.cotacao_compra_fornecedor f2 ON f2.id_cotacao_compra = f1.id_cotacao_compra
                       JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f2.id_cotacao_compra_fornecedor
                      WHERE f1.id_cotacao_compra_fornecedor = NEW.id_cotacao_compra_fornecedor
                        AND m.vencedor = 1) THEN
    NEW.quantidade := NEW.quantidade_compra;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cotacao_compra_material_normaliza BEFORE INSERT OR UPDATE OF quantidade, quantidade_compra, valor_unitario,
    codigo_unidade_medida, tipo_imposto, valor_imposto, percentual_icms, valor_acrescimo, valor_desconto, valor_icms_st,
    valor_total, id_contrato_fornecedor_item
  ON korva_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_material();

-- Every change of what a supplier quotes for a line goes to COTACAO_COMPRA_MATERIAL_LOG, with the
-- login of the session that made it: the user as the server knows him, never a value the client
-- sets (the web portal's prices are logged as KORVA_WEB because the portal logs in as KORVA_WEB).
CREATE FUNCTION korva_mat.tg_cotacao_compra_material_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_antes jsonb := to_jsonb(OLD);
  v_depois jsonb := to_jsonb(NEW);
  v_usuario varchar := upper(session_user::text);
BEGIN
  INSERT INTO korva_mat.cotacao_compra_material_log (id_cotacao_compra_material_log, id_cotacao_compra_material,
      data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)
  SELECT nextval('korva_mat.sq_cotacao_compra_material_log'), NEW.id_cotacao_compra_material, localtimestamp(0),
         v_usuario, upper(c.campo), v_antes ->> c.campo, v_depois ->> c.campo
    FROM unnest(ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario', 'tipo_imposto', 'valor_imposto',
                      'percentual_icms', 'valor_icms_st', 'valor_desconto', 'valor_acrescimo', 'prazo_entrega',
                      'marca']) WITH ORDINALITY AS c(campo, n)
   WHERE (v_antes -> c.campo) IS DISTINCT FROM (v_depois -> c.campo)
   ORDER BY c.n;
  RETURN NULL;
END $$;
CREATE TRIGGER cotacao_compra_material_log AFTER UPDATE OF quantidade_compra, codigo_unidade_medida, valor_unitario,
    tipo_imposto, valor_imposto, percentual_icms, valor_icms_st, valor_desconto, valor_acrescimo, prazo_entrega, marca
  ON korva_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_material_log();

-- Payment conditions: supplier 0 means a global condition.
CREATE FUNCTION korva_mat.tg_condicao_pagamento_compra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.codigo_fornecedor = 0 THEN NEW.codigo_fornecedor := NULL; END IF;
  NEW.desconto := coalesce(NEW.desconto, 0);
  RETURN NEW;
END $$;
CREATE TRIGGER condicao_pagamento_compra_normaliza BEFORE INSERT OR UPDATE ON korva_mat.condicao_pagamento_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_condicao_pagamento_compra();

-- An advance payment only with a cash payment form.
CREATE FUNCTION korva_mat.tg_condicao_pagamento_compra_item() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.percentual_pagamento := coalesce(NEW.percentual_pagamento, 0);
  IF NEW.gerar_adiantamento = 1 AND NOT EXISTS (SELECT 1 FROM korva_mat.forma_pagamento fp
                                                 WHERE fp.codigo_forma_pagamento = NEW.codigo_forma_pagamento
                                                   AND fp.tipo = 'VI') THEN
    RAISE EXCEPTION 'Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento diferente de à vista';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER condicao_pagamento_compra_item_valida BEFORE INSERT OR UPDATE ON korva_mat.condicao_pagamento_compra_item
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_condicao_pagamento_compra_item();

-- The instalments of a condition add up to exactly 100 % whenever it has any: checked when the
-- transaction commits, so that a condition and its instalments are written in any order within
-- one transaction, and a transaction that ends halfway (a session lost after the first of two
-- instalments) leaves nothing behind instead of a condition that pays half.
CREATE FUNCTION korva_mat.tg_condicao_pagamento_compra_parcelas() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_ids numeric[];
  v_id numeric;
  v_parcelas bigint;
  v_soma numeric;
BEGIN
  v_ids := CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.id_condicao_pagamento_compra]
                      WHEN 'DELETE' THEN ARRAY[OLD.id_condicao_pagamento_compra]
                      ELSE ARRAY[OLD.id_condicao_pagamento_compra, NEW.id_condicao_pagamento_compra] END;
  FOREACH v_id IN ARRAY v_ids LOOP
    -- A condition deleted with its instalments has nothing left to add up.
    CONTINUE WHEN NOT EXISTS (SELECT 1 FROM korva_mat.condicao_pagamento_compra c
                               WHERE c.id_condicao_pagamento_compra = v_id);
    SELECT count(*), sum(i.percentual_pagamento) INTO v_parcelas, v_soma
      FROM korva_mat.condicao_pagamento_compra_item i WHERE i.id_condicao_pagamento_compra = v_id;
    IF v_parcelas > 0 AND v_soma IS DISTINCT FROM 100 THEN
      RAISE EXCEPTION 'Soma do percentual das parcelas não atingiu 100%%'
        USING DETAIL = format('Condição %s: %s parcela(s), %s%%.', v_id, v_parcelas, coalesce(v_soma, 0));
    END IF;
  END LOOP;
  RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER condicao_pagamento_compra_item_100 AFTER INSERT OR UPDATE OR DELETE
  ON korva_mat.condicao_pagamento_compra_item DEFERRABLE INITIALLY DEFERRED
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_condicao_pagamento_compra_parcelas();

-- Orders: only approved orders are sent; when the company counts the delivery term from the
-- sending date, sending sets the forecast.
CREATE FUNCTION korva_mat.tg_ordem_compra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.enviada = 1 AND OLD.enviada IS DISTINCT FROM 1 AND NEW.aprovado IS DISTINCT FROM 'S' THEN
    RAISE EXCEPTION 'A ordem de compra %/% não está aprovada e não pode ser enviada ao fornecedor.',
      NEW.ano_ordem_compra, NEW.numero_ordem_compra;
  END IF;
  IF NEW.data_envio IS NOT NULL AND NEW.data_envio IS DISTINCT FROM OLD.data_envio
     AND (SELECT pm.metodo_calc_prazo_entrega_oc FROM korva_mat.parametro_materiais pm
           WHERE pm.codigo_empresa = NEW.codigo_empresa) = 'V' THEN
    NEW.previsao_entrega := NEW.data_envio + NEW.prazo_entrega::integer;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER ordem_compra_envio BEFORE UPDATE ON korva_mat.ordem_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_ordem_compra();
