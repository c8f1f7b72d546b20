-- What the screens enforce, held by the database for every direct write of a login: the right to
-- change a record, the states in which prices, winners, orders and instalments may change, the
-- user recorded with a change, and the approval of requests.
--
-- The rules check direct writes only. The owner's routines (SECURITY DEFINER, owner KORVA), the
-- cascades of foreign keys and the administrators run as members of KORVA and pass
-- (korva.escrita_confiavel): the routines check the caller's right, company and the record's
-- state themselves. Every trigger function below runs with the caller's rights so that it sees who
-- is writing; refusals use the texts of the screens where the screens have the same check.

-- ---------------------------------------------------------------------------------------------
-- Helpers
-- ---------------------------------------------------------------------------------------------
-- Whether a number was really changed. The screens compute in binary floating point and write
-- back every column of a row they post, so a value that returns equal to the stored one within
-- that precision (a relative difference of 1e-9) is the same value.
CREATE FUNCTION korva.valor_alterado(p_antes numeric, p_depois numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_antes IS NULL OR p_depois IS NULL THEN p_antes IS DISTINCT FROM p_depois
              ELSE abs(p_antes - p_depois) > 1e-9 * greatest(abs(p_antes), abs(p_depois)) END $$;

-- The columns among p_colunas whose value differs between two versions of a row (numbers
-- compared as above).
CREATE FUNCTION korva.colunas_alteradas(p_antes jsonb, p_depois jsonb, p_colunas text[]) RETURNS text[]
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(array_agg(x.c ORDER BY x.n), '{}')
    FROM unnest(p_colunas) WITH ORDINALITY AS x(c, n)
   WHERE CASE WHEN jsonb_typeof(p_antes -> x.c) = 'number' AND jsonb_typeof(p_depois -> x.c) = 'number'
              THEN korva.valor_alterado((p_antes ->> x.c)::numeric, (p_depois ->> x.c)::numeric)
              ELSE (p_antes -> x.c) IS DISTINCT FROM (p_depois -> x.c) END $$;

-- (The helpers run with the caller's rights: the rows they read are of the company of the row
-- being written, which the login sees.)
CREATE FUNCTION korva_mat.cotacao_tem_vencedor(p_id_cotacao_compra numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f
                   JOIN korva_mat.cotacao_compra_material m ON m.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
                  WHERE f.id_cotacao_compra = p_id_cotacao_compra AND m.vencedor = 1) $$;

-- The process of a quotation, a supplier row of it or one of its lines (the company included).
CREATE FUNCTION korva_mat.processo_da_cotacao(p_id_cotacao_compra numeric,
    OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric, OUT situacao char)
LANGUAGE sql STABLE AS $$
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa, p.situacao
    FROM korva_mat.cotacao_compra c
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id_cotacao_compra $$;

CREATE FUNCTION korva_mat.processo_tem_ordem(p_ano_processo numeric, p_numero_processo numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM korva_mat.ordem_compra o
                  WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo) $$;

-- The employee's permission to extend the delivery term and the payment condition of a closed
-- quotation.
CREATE FUNCTION korva_mat.pode_prorrogar() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT pg_has_role(session_user, 'korva', 'MEMBER')
      OR coalesce((SELECT f.permite_prorrogar_entr_venc FROM korva_rh.funcionario f
                    WHERE upper(btrim(f.username)) = upper(session_user::text)), 0) = 1 $$;

CREATE FUNCTION korva_mat.recusa_cotacao_encerrada() RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION 'Não é possível alterar os dados, a cotação está encerrada!';
END $$;

-- ---------------------------------------------------------------------------------------------
-- Purchase processes
-- ---------------------------------------------------------------------------------------------
-- A login creates processes with the insert right, in its own name, pending; changes them with
-- the right to change (korva.pode_alterar_registro); deletes them with the delete right. The
-- company is the row-level rule's (899).
CREATE FUNCTION korva_mat.tg_processo_compra_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  CASE TG_OP
    WHEN 'INSERT' THEN
      PERFORM korva.exige_direito('INSERT');
      IF NEW.codigo_usuario IS DISTINCT FROM upper(session_user::text) THEN
        RAISE EXCEPTION 'Um processo de compra só pode ser aberto em nome do usuário da sessão (%).', upper(session_user::text)
          USING ERRCODE = '42501';
      END IF;
      IF NEW.situacao <> 'D' OR NEW.data_encerramento IS NOT NULL THEN
        RAISE EXCEPTION 'Um processo de compra novo está pendente: situação D, sem data de encerramento.';
      END IF;
    WHEN 'UPDATE' THEN
      PERFORM korva.exige_alteracao_registro('korva_mat.processo_compra', OLD.ano_processo::text || '/' || OLD.numero_processo::text);
    ELSE
      PERFORM korva.exige_direito('DELETE');
  END CASE;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER processo_compra_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.processo_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_processo_compra_regras();
CREATE TRIGGER processo_compra_inserido AFTER INSERT ON korva_mat.processo_compra
  FOR EACH ROW EXECUTE FUNCTION korva.tg_registra_insercao('ano_processo', 'numero_processo');

-- ---------------------------------------------------------------------------------------------
-- Supplier rows of a quotation
-- ---------------------------------------------------------------------------------------------
-- Joining and leaving a quotation: only while it has no winner (a closed supplier does not
-- leave). Closing: with the terms given, some line priced and a validity not past. Reopening: only
-- while no winner exists. A closed row is frozen but for the delivery term and the payment
-- condition, which an employee with the permission to extend may change (the orders follow them
-- through ALTERAR_ORDEM_COMPRA; the change is kept in HIST_ALT_COTACAO_COMPRA). Its total follows
-- its frozen values: a recomputed total written back is ignored. While the quotation has a winner,
-- nothing else of an open row changes.
CREATE FUNCTION korva_mat.tg_cotacao_compra_fornecedor_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r korva_mat.cotacao_compra_fornecedor := CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  p record;
  v_congeladas text[] := ARRAY['codigo_moeda', 'tipo_frete', 'valor_frete', 'desconto', 'tipo_desconto', 'acrescimo',
                               'tipo_acrescimo', 'data_validade', 'observacao', 'observacao_fornecedor',
                               'enviou_proposta', 'sequencial_local_entrega', 'nome_anexo', 'formato_envio',
                               'encerrada_web', 'contato_vendedor'];
  v_prorrogaveis text[] := ARRAY['prazo_entrega', 'id_condicao_pagamento_compra'];
  v_alteradas text[];
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN r;
  END IF;
  SELECT * INTO p FROM korva_mat.processo_da_cotacao(r.id_cotacao_compra);
  PERFORM korva_mat.exige_alteracao_processo(p.ano_processo, p.numero_processo, p.codigo_empresa);
  IF TG_OP = 'INSERT' THEN
    IF korva_mat.cotacao_tem_vencedor(r.id_cotacao_compra) OR korva_mat.processo_tem_ordem(p.ano_processo, p.numero_processo) THEN
      PERFORM korva_mat.recusa_cotacao_encerrada();
    END IF;
    NEW.encerrada := 0;
    NEW.encerrada_web := 0;
    RETURN NEW;
  END IF;
  IF TG_OP = 'DELETE' THEN
    IF OLD.encerrada = 1 OR korva_mat.cotacao_tem_vencedor(OLD.id_cotacao_compra) THEN
      PERFORM korva_mat.recusa_cotacao_encerrada();
    END IF;
    RETURN OLD;
  END IF;

  IF OLD.encerrada = 1 AND NEW.encerrada = 1 THEN
    NEW.valor_total := OLD.valor_total;
    IF cardinality(korva.colunas_alteradas(to_jsonb(OLD), to_jsonb(NEW), v_congeladas)) > 0
       OR NEW.anexo IS DISTINCT FROM OLD.anexo THEN
      PERFORM korva_mat.recusa_cotacao_encerrada();
    END IF;
    IF cardinality(korva.colunas_alteradas(to_jsonb(OLD), to_jsonb(NEW), v_prorrogaveis)) > 0
       AND NOT korva_mat.pode_prorrogar() THEN
      RAISE EXCEPTION 'Você não tem permissão para prorrogar o prazo de entrega ou a condição de pagamento de uma cotação encerrada.'
        USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
  END IF;

  v_alteradas := korva.colunas_alteradas(to_jsonb(OLD), to_jsonb(NEW),
                                         v_congeladas || v_prorrogaveis || ARRAY['valor_total', 'encerrada']);
  IF cardinality(v_alteradas) = 0 AND NEW.anexo IS NOT DISTINCT FROM OLD.anexo THEN
    RETURN NEW;
  END IF;
  IF korva_mat.cotacao_tem_vencedor(OLD.id_cotacao_compra) THEN
    PERFORM korva_mat.recusa_cotacao_encerrada();
  END IF;
  IF OLD.encerrada = 0 AND NEW.encerrada = 1 THEN
    IF NEW.id_condicao_pagamento_compra IS NULL OR NEW.prazo_entrega IS NULL THEN
      RAISE EXCEPTION 'É necessário informar os Prazos! ';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_material m
                    WHERE m.id_cotacao_compra_fornecedor = NEW.id_cotacao_compra_fornecedor AND m.valor_total > 0) THEN
      RAISE EXCEPTION 'É necessário digitar os valores dos materiais !';
    END IF;
    IF NEW.data_validade < current_date THEN
      RAISE EXCEPTION 'A Data de Validade deve ser maior ou igual a data atual! ';
    END IF;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cotacao_compra_fornecedor_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_fornecedor_regras();

-- ---------------------------------------------------------------------------------------------
-- Quotation lines
-- ---------------------------------------------------------------------------------------------
-- Lines are created and their winners set only by the routines. Once the process has orders no
-- line changes. What a supplier quotes (quantity offered, unit, price, taxes, discount,
-- surcharge, term, brand) changes only while its quotation is open and the quotation has no
-- winner; a recomputed total of a closed line written back is ignored. The quantity to buy
-- follows the offered quantity while no winner exists and is set in the winners dialog once they
-- do. A line leaves (its request is taken out of the process) only while there is no winner. The
-- user of a quantity justification is the session's.
CREATE FUNCTION korva_mat.tg_cotacao_compra_material_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r korva_mat.cotacao_compra_material := CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  f record;
  p record;
  v_vencedor boolean;
  v_cotadas text[] := ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario', 'tipo_imposto', 'valor_imposto',
                            'percentual_icms', 'valor_acrescimo', 'valor_desconto', 'valor_icms_st', 'prazo_entrega',
                            'marca', 'id_contrato_fornecedor_item'];
  v_alteradas text[];
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN r;
  END IF;
  SELECT cf.id_cotacao_compra, cf.encerrada INTO f
    FROM korva_mat.cotacao_compra_fornecedor cf WHERE cf.id_cotacao_compra_fornecedor = r.id_cotacao_compra_fornecedor;
  SELECT * INTO p FROM korva_mat.processo_da_cotacao(f.id_cotacao_compra);
  PERFORM korva_mat.exige_alteracao_processo(p.ano_processo, p.numero_processo, p.codigo_empresa);
  IF TG_OP = 'INSERT' THEN
    RAISE EXCEPTION 'Os itens da cotação são gerados a partir das solicitações do processo.' USING ERRCODE = '42501';
  END IF;
  v_vencedor := korva_mat.cotacao_tem_vencedor(f.id_cotacao_compra);
  IF TG_OP = 'DELETE' THEN
    PERFORM korva_mat.exige_processo_sem_ordem(p.ano_processo, p.numero_processo);
    IF v_vencedor THEN
      PERFORM korva_mat.recusa_cotacao_encerrada();
    END IF;
    RETURN OLD;
  END IF;

  IF f.encerrada = 1 OR v_vencedor THEN
    NEW.valor_total := OLD.valor_total;
  END IF;
  v_alteradas := korva.colunas_alteradas(to_jsonb(OLD), to_jsonb(NEW),
                   v_cotadas || ARRAY['valor_total', 'quantidade', 'justificativa_quantidade', 'data_justificativa_qtd',
                                      'usuario_justificativa_qtd']);
  IF cardinality(v_alteradas) = 0 THEN
    RETURN NEW;
  END IF;
  PERFORM korva_mat.exige_processo_sem_ordem(p.ano_processo, p.numero_processo);
  IF v_alteradas && (v_cotadas || ARRAY['valor_total']) AND (f.encerrada = 1 OR v_vencedor) THEN
    PERFORM korva_mat.recusa_cotacao_encerrada();
  END IF;
  IF 'quantidade' = ANY (v_alteradas) AND f.encerrada = 1 AND NOT v_vencedor THEN
    PERFORM korva_mat.recusa_cotacao_encerrada();
  END IF;
  IF v_alteradas && ARRAY['justificativa_quantidade', 'data_justificativa_qtd', 'usuario_justificativa_qtd'] THEN
    NEW.usuario_justificativa_qtd := CASE WHEN NEW.justificativa_quantidade IS NOT NULL THEN upper(session_user::text) END;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cotacao_compra_material_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_material_regras();

-- Payment conditions attached to a supplier row: part of the process.
CREATE FUNCTION korva_mat.tg_cotacao_compra_forma_pagar_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := CASE TG_OP WHEN 'DELETE' THEN OLD.id_cotacao_compra_fornecedor ELSE NEW.id_cotacao_compra_fornecedor END;
  p record;
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    SELECT x.* INTO p FROM korva_mat.cotacao_compra_fornecedor cf
     CROSS JOIN LATERAL korva_mat.processo_da_cotacao(cf.id_cotacao_compra) x
     WHERE cf.id_cotacao_compra_fornecedor = v_id;
    PERFORM korva_mat.exige_alteracao_processo(p.ano_processo, p.numero_processo, p.codigo_empresa);
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER cotacao_compra_forma_pagar_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.cotacao_compra_forma_pagar
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_forma_pagar_regras();

-- ---------------------------------------------------------------------------------------------
-- Histories and logs: written by the routines and triggers, never changed or deleted by a login.
-- The buyer's own remark on a logged change (OBSERVACAO of the line log) is the one exception,
-- while the supplier's quotation is open.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION korva.tg_historico_imutavel() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    RAISE EXCEPTION 'Os registros de histórico e auditoria não podem ser alterados nem excluídos.' USING ERRCODE = '42501';
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER log_korva_imutavel BEFORE UPDATE OR DELETE ON korva.log_korva
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_historico_imutavel();
CREATE TRIGGER hist_alt_cotacao_compra_imutavel BEFORE UPDATE OR DELETE ON korva_mat.hist_alt_cotacao_compra
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_historico_imutavel();
CREATE TRIGGER hist_vencedor_cotacao_imutavel BEFORE UPDATE OR DELETE ON korva_mat.hist_vencedor_cotacao
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_historico_imutavel();

CREATE FUNCTION korva_mat.tg_cotacao_compra_material_log_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  f record;
  p record;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP <> 'UPDATE' OR (to_jsonb(NEW) - 'observacao') IS DISTINCT FROM (to_jsonb(OLD) - 'observacao') THEN
    RAISE EXCEPTION 'Os registros de histórico e auditoria não podem ser alterados nem excluídos.' USING ERRCODE = '42501';
  END IF;
  SELECT cf.id_cotacao_compra, cf.encerrada INTO f
    FROM korva_mat.cotacao_compra_material m
    JOIN korva_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   WHERE m.id_cotacao_compra_material = NEW.id_cotacao_compra_material;
  SELECT * INTO p FROM korva_mat.processo_da_cotacao(f.id_cotacao_compra);
  PERFORM korva_mat.exige_alteracao_processo(p.ano_processo, p.numero_processo, p.codigo_empresa);
  IF f.encerrada = 1 AND NEW.observacao IS DISTINCT FROM OLD.observacao THEN
    PERFORM korva_mat.recusa_cotacao_encerrada();
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER cotacao_compra_material_log_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.cotacao_compra_material_log
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_cotacao_compra_material_log_regras();

-- ---------------------------------------------------------------------------------------------
-- Orders and instalments
-- ---------------------------------------------------------------------------------------------
-- Orders and their items are written by the routines. A login only marks an approved order sent
-- (printing it), with today's date, and never unmarks it.
CREATE FUNCTION korva_mat.tg_ordem_compra_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP <> 'UPDATE' THEN
    RAISE EXCEPTION 'As ordens de compra são geradas e excluídas pelo fechamento da compra.' USING ERRCODE = '42501';
  END IF;
  SELECT p.codigo_empresa INTO v_empresa FROM korva_mat.processo_compra p
   WHERE p.ano_processo = OLD.ano_processo AND p.numero_processo = OLD.numero_processo;
  PERFORM korva_mat.exige_alteracao_processo(OLD.ano_processo, OLD.numero_processo, v_empresa);
  IF OLD.enviada = 1 AND NEW.enviada = 0 THEN
    RAISE EXCEPTION 'A ordem de compra %/% já foi enviada ao fornecedor.', OLD.ano_ordem_compra, OLD.numero_ordem_compra;
  END IF;
  IF NEW.data_envio IS DISTINCT FROM OLD.data_envio AND NEW.data_envio IS DISTINCT FROM current_date THEN
    RAISE EXCEPTION 'A data de envio da ordem de compra %/% é a data de hoje.', OLD.ano_ordem_compra, OLD.numero_ordem_compra;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER ordem_compra_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.ordem_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_ordem_compra_regras();

-- Instalments are adjusted in the closing dialog while the orders await release; once the process
-- is released for approval they change only through the routines (undoing the closing, carrying
-- an extension).
CREATE FUNCTION korva_mat.tg_pagamento_compra_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r korva_mat.pagamento_compra := CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  p record;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN r;
  END IF;
  SELECT pc.codigo_empresa, pc.situacao INTO p FROM korva_mat.processo_compra pc
   WHERE pc.ano_processo = r.ano_processo AND pc.numero_processo = r.numero_processo;
  PERFORM korva_mat.exige_alteracao_processo(r.ano_processo, r.numero_processo, p.codigo_empresa);
  IF TG_OP <> 'UPDATE' THEN
    RAISE EXCEPTION 'As parcelas são geradas e excluídas pelo fechamento da compra.' USING ERRCODE = '42501';
  END IF;
  IF p.situacao <> 'D' OR EXISTS (SELECT 1 FROM korva_mat.ordem_compra o
                                   WHERE o.ano_processo = r.ano_processo AND o.numero_processo = r.numero_processo
                                     AND o.aprovado IS NOT NULL) THEN
    RAISE EXCEPTION 'As parcelas do processo de compra %/% não podem ser alteradas: as ordens de compra já foram liberadas para aprovação.',
      r.ano_processo, r.numero_processo;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pagamento_compra_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.pagamento_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_pagamento_compra_regras();

-- ---------------------------------------------------------------------------------------------
-- Purchase requests
-- ---------------------------------------------------------------------------------------------
-- The approval state a request may be saved with: approved at once when its material's
-- identification needs no confirmation (CONFIRMA 0), awaiting approval when it does (1), none
-- otherwise.
CREATE FUNCTION korva_mat.aprovacao_inicial(p_codigo_material numeric) RETURNS char
LANGUAGE sql STABLE AS $$
  SELECT CASE coalesce(i.confirma, 0) WHEN 0 THEN 'S' WHEN 1 THEN 'P' END::char
    FROM korva_mat.material m
    LEFT JOIN korva_mat.identificacao i ON i.codigo_identificacao = m.codigo_identificacao
   WHERE m.codigo_material = p_codigo_material $$;

-- A login creates requests with the insert right, changes them with the right to change the
-- request, deletes them with the delete right. Approval is the approver's (the routine of the
-- approval): a login saves only the state the material's identification gives a new request,
-- never an approver. Attaching a request to a process and taking it out is a change of the
-- process: only for approved, open requests of the process's company, while the process has no
-- orders. Whoever writes a request off is the session's user.
CREATE FUNCTION korva_mat.tg_solicitacao_compra_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_inicial char;
  v_empresa numeric;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    PERFORM korva.exige_direito('DELETE');
    RETURN OLD;
  END IF;

  IF TG_OP = 'INSERT' THEN
    PERFORM korva.exige_direito('INSERT');
  ELSIF (to_jsonb(NEW) - ARRAY['ano_processo', 'numero_processo']) IS DISTINCT FROM
        (to_jsonb(OLD) - ARRAY['ano_processo', 'numero_processo']) THEN
    PERFORM korva.exige_alteracao_registro('korva_mat.solicitacao_compra',
                                           OLD.ano_solicitacao::text || '/' || OLD.numero_solicitacao::text);
  END IF;

  v_inicial := korva_mat.aprovacao_inicial(NEW.codigo_material);
  IF TG_OP = 'INSERT' OR OLD.aprovado IS NULL THEN
    IF NEW.aprovado IS NOT NULL AND NEW.aprovado IS DISTINCT FROM v_inicial AND NEW.aprovado <> 'P' THEN
      RAISE EXCEPTION 'A solicitação de compra só pode ser aprovada pelo aprovador.' USING ERRCODE = '42501';
    END IF;
  ELSIF NEW.aprovado IS DISTINCT FROM OLD.aprovado THEN
    RAISE EXCEPTION 'A solicitação de compra só pode ser aprovada pelo aprovador.' USING ERRCODE = '42501';
  END IF;
  IF (TG_OP = 'INSERT' AND NEW.autorizante IS NOT NULL)
     OR (TG_OP = 'UPDATE' AND NEW.autorizante IS DISTINCT FROM OLD.autorizante) THEN
    RAISE EXCEPTION 'A solicitação de compra só pode ser aprovada pelo aprovador.' USING ERRCODE = '42501';
  END IF;
  IF NEW.aprovado IS DISTINCT FROM 'S' AND NEW.data_aprovacao IS NOT NULL
     AND (TG_OP = 'INSERT' OR NEW.data_aprovacao IS DISTINCT FROM OLD.data_aprovacao) THEN
    RAISE EXCEPTION 'A solicitação de compra só pode ser aprovada pelo aprovador.' USING ERRCODE = '42501';
  END IF;

  IF NEW.ano_processo IS NOT NULL
     AND (TG_OP = 'INSERT' OR (NEW.ano_processo, NEW.numero_processo) IS DISTINCT FROM (OLD.ano_processo, OLD.numero_processo)) THEN
    SELECT p.codigo_empresa INTO v_empresa FROM korva_mat.processo_compra p
     WHERE p.ano_processo = NEW.ano_processo AND p.numero_processo = NEW.numero_processo;
    PERFORM korva_mat.exige_alteracao_processo(NEW.ano_processo, NEW.numero_processo, v_empresa);
    PERFORM korva_mat.exige_processo_sem_ordem(NEW.ano_processo, NEW.numero_processo);
    IF v_empresa IS DISTINCT FROM NEW.codigo_empresa THEN
      RAISE EXCEPTION 'A solicitação de compra %/% é de outra empresa que o processo de compra %/%.',
        NEW.ano_solicitacao, NEW.numero_solicitacao, NEW.ano_processo, NEW.numero_processo;
    END IF;
    IF NEW.aprovado IS DISTINCT FROM 'S' OR NEW.data_baixa IS NOT NULL THEN
      RAISE EXCEPTION 'Somente uma solicitação de compra aprovada e não baixada entra em um processo de compra.';
    END IF;
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.ano_processo IS NOT NULL
     AND (NEW.ano_processo, NEW.numero_processo) IS DISTINCT FROM (OLD.ano_processo, OLD.numero_processo) THEN
    SELECT p.codigo_empresa INTO v_empresa FROM korva_mat.processo_compra p
     WHERE p.ano_processo = OLD.ano_processo AND p.numero_processo = OLD.numero_processo;
    PERFORM korva_mat.exige_alteracao_processo(OLD.ano_processo, OLD.numero_processo, v_empresa);
    PERFORM korva_mat.exige_processo_sem_ordem(OLD.ano_processo, OLD.numero_processo);
  END IF;

  IF TG_OP = 'INSERT' OR NEW.data_baixa IS DISTINCT FROM OLD.data_baixa OR NEW.usuario_baixa IS DISTINCT FROM OLD.usuario_baixa THEN
    NEW.usuario_baixa := CASE WHEN NEW.data_baixa IS NOT NULL THEN upper(session_user::text) END;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER solicitacao_compra_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.solicitacao_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_solicitacao_compra_regras();
CREATE TRIGGER solicitacao_compra_inserido AFTER INSERT ON korva_mat.solicitacao_compra
  FOR EACH ROW EXECUTE FUNCTION korva.tg_registra_insercao('ano_solicitacao', 'numero_solicitacao');

-- Attachments of a request: part of the request; the user who attached is the session's.
CREATE FUNCTION korva_mat.tg_solicitacao_compra_anexos_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  r korva_mat.solicitacao_compra_anexos := CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN r;
  END IF;
  PERFORM korva.exige_alteracao_registro('korva_mat.solicitacao_compra',
                                         r.ano_solicitacao::text || '/' || r.numero_solicitacao::text);
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  NEW.usuario := CASE TG_OP WHEN 'INSERT' THEN upper(session_user::text) ELSE OLD.usuario END;
  RETURN NEW;
END $$;
CREATE TRIGGER solicitacao_compra_anexos_regras BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.solicitacao_compra_anexos
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_solicitacao_compra_anexos_regras();

-- ---------------------------------------------------------------------------------------------
-- Registers and finance
-- ---------------------------------------------------------------------------------------------
-- A statement on a register needs the right of its operation; one on a part of a record (an
-- instalment of a payment condition, the contact data of a supplier typed while working on a
-- process, a payment of a supplier credit) needs the right to change (the argument 'ALTERACAO').
CREATE FUNCTION korva.tg_exige_direito() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    PERFORM korva.exige_direito(CASE WHEN TG_NARGS > 0 THEN 'UPDATE' ELSE TG_OP END);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER condicao_pagamento_compra_direito BEFORE INSERT OR DELETE ON korva_mat.condicao_pagamento_compra
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito();
CREATE TRIGGER condicao_pagamento_compra_inserido AFTER INSERT ON korva_mat.condicao_pagamento_compra
  FOR EACH ROW EXECUTE FUNCTION korva.tg_registra_insercao('id_condicao_pagamento_compra');

-- A condition and its instalments change with the right to change the condition.
CREATE FUNCTION korva_mat.tg_condicao_pagamento_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := CASE TG_OP WHEN 'DELETE' THEN OLD.id_condicao_pagamento_compra ELSE NEW.id_condicao_pagamento_compra END;
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    PERFORM korva.exige_alteracao_registro('korva_mat.condicao_pagamento_compra', v_id::text);
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER condicao_pagamento_compra_regras BEFORE UPDATE ON korva_mat.condicao_pagamento_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_condicao_pagamento_regras();
CREATE TRIGGER condicao_pagamento_compra_item_regras BEFORE INSERT OR UPDATE OR DELETE
  ON korva_mat.condicao_pagamento_compra_item
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_condicao_pagamento_regras();

CREATE TRIGGER fornecedor_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_mat.fornecedor
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER entidade_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.entidade
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER entidade_email_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.entidade_email
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER cliente_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.cliente
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER representante_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.representante
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER transportadora_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_ven.transportadora
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER funcionario_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_rh.funcionario
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER pagamento_fatura_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.pagamento_fatura
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER credito_pagar_identificado_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.credito_pagar_identificado
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
CREATE TRIGGER credito_pagar_direito BEFORE INSERT OR UPDATE OR DELETE ON korva_fin.credito_pagar
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');

-- Whoever identifies a supplier credit is the session's user.
CREATE FUNCTION korva_fin.tg_credito_pagar_identificacao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    NEW.usuario_identificacao := CASE WHEN NEW.data_identificacao IS NOT NULL THEN upper(session_user::text) END;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER credito_pagar_identificacao BEFORE UPDATE ON korva_fin.credito_pagar
  FOR EACH ROW EXECUTE FUNCTION korva_fin.tg_credito_pagar_identificacao();

-- ---------------------------------------------------------------------------------------------
-- Notification queue: a login queues a notification to be sent, in its own name; sending it is
-- the sender's.
-- ---------------------------------------------------------------------------------------------
CREATE FUNCTION korva.tg_notificacao_regras() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT korva.escrita_confiavel() THEN
    PERFORM korva.exige_direito('UPDATE');
    NEW.usuario_criacao := upper(session_user::text);
    IF NEW.enviado <> 0 OR NEW.data_envio IS NOT NULL THEN
      RAISE EXCEPTION 'Uma notificação entra na fila para ser enviada; quem a envia é o servidor.' USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER notificacao_regras BEFORE INSERT ON korva.notificacao
  FOR EACH ROW EXECUTE FUNCTION korva.tg_notificacao_regras();
CREATE TRIGGER notificacao_anexo_direito BEFORE INSERT ON korva.notificacao_anexo
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_exige_direito('ALTERACAO');
