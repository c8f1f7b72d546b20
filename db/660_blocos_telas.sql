-- The server-side blocks the purchasing screens run with parameters, as functions (a block with
-- parameters cannot be sent as such), inside the caller's transaction. Those that write what a
-- login may write run with the caller's rights, so the rules of the tables apply to them; the two
-- that create and remove a quotation record run with the owner's rights and check the caller's
-- right, company and the process's state themselves.

-- The quotation record of a process, created when the process has none; returns its key.
CREATE FUNCTION korva_mat.cria_cotacao_compra(p_ano_processo numeric, p_numero_processo numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric;
  v_empresa numeric;
BEGIN
  SELECT p.codigo_empresa INTO v_empresa FROM korva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo AND p.numero_processo = p_numero_processo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  PERFORM korva_mat.exige_alteracao_processo(p_ano_processo, p_numero_processo, v_empresa);
  SELECT c.id_cotacao_compra INTO v_id FROM korva_mat.cotacao_compra c
   WHERE c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo;
  IF NOT FOUND THEN
    INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
    VALUES (nextval('korva_mat.sq_cotacao_compra'), p_ano_processo, p_numero_processo)
    ON CONFLICT (ano_processo, numero_processo) DO NOTHING;
    SELECT c.id_cotacao_compra INTO v_id FROM korva_mat.cotacao_compra c
     WHERE c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo;
  END IF;
  RETURN v_id;
END $$;

-- What goes before a process is deleted: the history of its quotation, its supplier rows (with
-- their lines) and its quotation record. Only for a login with the delete right, on a process of
-- a company it may see that has no purchase orders (the history of a process that bought stays).
CREATE FUNCTION korva_mat.exclui_cotacao_processo(p_ano_processo numeric, p_numero_processo numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
BEGIN
  SELECT p.codigo_empresa INTO v_empresa FROM korva_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo AND p.numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND OR NOT korva.empresa_permitida(v_empresa) THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  PERFORM korva.exige_direito('DELETE');
  IF EXISTS (SELECT 1 FROM korva_mat.ordem_compra o
              WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'O processo de compra %/% possui ordens de compra e não pode ser excluído.',
      p_ano_processo, p_numero_processo;
  END IF;
  DELETE FROM korva_mat.hist_alt_cotacao_compra h
   USING korva_mat.cotacao_compra c
   WHERE h.id_cotacao_compra = c.id_cotacao_compra
     AND c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo;
  DELETE FROM korva_mat.cotacao_compra_fornecedor f
   USING korva_mat.cotacao_compra c
   WHERE f.id_cotacao_compra = c.id_cotacao_compra
     AND c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo;
  DELETE FROM korva_mat.cotacao_compra c
   WHERE c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo;
END $$;

-- A supplier joins a quotation. Defaults: the supplier's latest quotation row in any process
-- still valid today (latest validity first): its currency, discount and type, freight mode and
-- value, delivery term, delivery place, payment condition and validity; without one: currency 1,
-- discount 0 in percent, freight 'C' of 0, term 0, nothing else. A contract of the process's
-- company for the material valid today (in force, not written off; earliest validity first)
-- replaces freight mode, term, payment condition, delivery place and validity, and gives the
-- supplier's line of the material, when it exists, the contract's price, a total of quantity x
-- price, its tax and term and the link. The row is inserted only when the supplier is not yet in
-- the quotation; the payment conditions attached to the default row are copied to it.
CREATE FUNCTION korva_mat.insere_fornecedor_cotacao(p_id_cotacao_compra_fornecedor numeric, p_id_cotacao_compra numeric,
    p_codigo_fornecedor numeric, p_ordem numeric, p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_origem numeric := 0;
  v_moeda numeric := 1;
  v_desconto numeric := 0;
  v_tipo_desconto char := 'P';
  v_tipo_frete char := 'C';
  v_valor_frete numeric := 0;
  v_prazo numeric := 0;
  v_local numeric;
  v_condicao numeric;
  v_validade date;
  d record;
  c record;
  v_inserida boolean;
BEGIN
  SELECT f.* INTO d FROM korva_mat.cotacao_compra_fornecedor f
   WHERE f.codigo_fornecedor = p_codigo_fornecedor AND f.data_validade >= current_date
   ORDER BY f.data_validade DESC, f.id_cotacao_compra_fornecedor DESC
   LIMIT 1;
  IF FOUND THEN
    v_origem := d.id_cotacao_compra_fornecedor;
    v_moeda := d.codigo_moeda;
    v_desconto := d.desconto;
    v_tipo_desconto := d.tipo_desconto;
    v_tipo_frete := d.tipo_frete;
    v_valor_frete := d.valor_frete;
    v_prazo := d.prazo_entrega;
    v_local := d.sequencial_local_entrega;
    v_condicao := d.id_condicao_pagamento_compra;
    v_validade := d.data_validade;
  END IF;

  SELECT ct.tipo_frete, ct.prazo_entrega, ct.id_condicao_pagamento_compra, ct.sequencial_local_entrega, ct.data_validade,
         ci.id_contrato_fornecedor_item, ci.valor_unitario, ci.valor_imposto
    INTO c
    FROM korva_mat.contrato_fornecedor ct
    JOIN korva_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = ct.id_contrato_fornecedor
   WHERE ct.codigo_fornecedor = p_codigo_fornecedor AND ct.codigo_empresa = p_codigo_empresa
     AND ci.codigo_material = p_codigo_material
     AND ct.data_validade >= current_date AND ct.situacao = 'A' AND ct.data_baixa IS NULL
   ORDER BY ct.data_validade, ci.id_contrato_fornecedor_item
   LIMIT 1;
  IF FOUND THEN
    v_tipo_frete := c.tipo_frete;
    v_prazo := c.prazo_entrega;
    v_condicao := c.id_condicao_pagamento_compra;
    v_local := c.sequencial_local_entrega;
    v_validade := c.data_validade;
  END IF;

  INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem,
      codigo_moeda, desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega,
      id_condicao_pagamento_compra, data_validade)
  VALUES (p_id_cotacao_compra_fornecedor, p_id_cotacao_compra, p_codigo_fornecedor, p_ordem, v_moeda, v_desconto,
          v_tipo_desconto, v_tipo_frete, v_valor_frete, v_prazo, v_local, v_condicao, v_validade)
  ON CONFLICT ON CONSTRAINT cotacao_compra_fornecedor_unico DO NOTHING;
  v_inserida := FOUND;

  IF v_inserida AND v_origem > 0 THEN
    INSERT INTO korva_mat.cotacao_compra_forma_pagar (id_cotacao_compra_forma_pagar, id_cotacao_compra_fornecedor,
                                                      id_condicao_pagamento_compra)
    SELECT nextval('korva_mat.sq_cotacao_compra_forma_pagar'), p_id_cotacao_compra_fornecedor, fp.id_condicao_pagamento_compra
      FROM korva_mat.cotacao_compra_forma_pagar fp
     WHERE fp.id_cotacao_compra_fornecedor = v_origem;
  END IF;

  IF c.id_contrato_fornecedor_item IS NOT NULL THEN
    UPDATE korva_mat.cotacao_compra_material m
       SET valor_unitario = c.valor_unitario, valor_total = m.quantidade * c.valor_unitario, valor_imposto = c.valor_imposto,
           prazo_entrega = c.prazo_entrega, id_contrato_fornecedor_item = c.id_contrato_fornecedor_item
      FROM korva_mat.cotacao_compra_fornecedor f
     WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
       AND f.id_cotacao_compra = p_id_cotacao_compra AND f.codigo_fornecedor = p_codigo_fornecedor
       AND m.codigo_material = p_codigo_material;
  END IF;
END $$;

-- A supplier's contact data typed in the participant form, kept the same in its entity and in
-- every role of the entity: customer (1), representative (2), supplier (3), carrier (4),
-- employee (7).
CREATE FUNCTION korva_mat.altera_contato_fornecedor(p_id_entidade numeric, p_razao_social varchar, p_nome_fantasia varchar,
    p_telefone varchar, p_fax varchar, p_e_mail varchar, p_nome_vendedor varchar)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_papel numeric;
BEGIN
  UPDATE korva_ven.entidade
     SET nome = p_razao_social, fantasia = p_nome_fantasia, fone = p_telefone, fax = p_fax, e_mail = p_e_mail
   WHERE id_entidade = p_id_entidade;
  FOR v_papel IN SELECT r.codigo_tipo_entidade FROM korva_ven.relacionamento_entidade r
                  WHERE r.id_entidade = p_id_entidade AND r.codigo_tipo_entidade IN (1, 2, 3, 4, 7)
  LOOP
    CASE v_papel
      WHEN 1 THEN
        UPDATE korva_fin.cliente SET razao_social = p_razao_social, nome_fantazia = p_nome_fantasia, fone = p_telefone,
               fax = p_fax, e_mail = p_e_mail WHERE id_entidade = p_id_entidade;
      WHEN 2 THEN
        UPDATE korva_fin.representante SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_telefone,
               fax = p_fax, e_mail = p_e_mail WHERE id_entidade = p_id_entidade;
      WHEN 3 THEN
        UPDATE korva_mat.fornecedor SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_telefone,
               fax = p_fax, e_mail = p_e_mail, nome_vendedor = p_nome_vendedor WHERE id_entidade = p_id_entidade;
      WHEN 4 THEN
        UPDATE korva_ven.transportadora SET razao_social = p_razao_social, telefone = p_telefone, fax = p_fax
         WHERE id_entidade = p_id_entidade;
      ELSE
        UPDATE korva_rh.funcionario SET nome = p_razao_social WHERE id_entidade = p_id_entidade;
    END CASE;
  END LOOP;
END $$;

-- The quotation lines of the materials of a request batch attached to the quotation's process
-- (the batch's requests seen by the user).
CREATE FUNCTION korva_mat.gera_cotacao_lote(p_id_cotacao_compra numeric, p_id_solicitacao_lote numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_material numeric;
BEGIN
  FOR v_material IN
    SELECT DISTINCT v.codigo_material
      FROM korva_mat.v_solicitacao_compra_usuario v
      JOIN korva_mat.cotacao_compra c ON c.ano_processo = v.ano_processo AND c.numero_processo = v.numero_processo
     WHERE v.id_solicitacao_lote = p_id_solicitacao_lote AND c.id_cotacao_compra = p_id_cotacao_compra
     ORDER BY v.codigo_material
  LOOP
    PERFORM korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_id_cotacao_compra, 'M', v_material);
  END LOOP;
END $$;
