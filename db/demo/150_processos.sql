-- Demo: purchase processes in every derived status 1 to 9, built through the routines of the
-- database as the screens and the outside world would: requests attached, suppliers invited,
-- prices typed, quotations closed, winners determined, orders generated, released, approved or
-- rejected, sent, received and written off. Quotations have 1 to 6 suppliers, some in two or
-- three currencies.

-- Price in reais of one purchase unit of a material from a supplier (deterministic).
CREATE FUNCTION pg_temp.preco(p_material numeric, p_fornecedor numeric, p_unidade varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(CASE m.codigo_familia
                 WHEN 1 THEN 2 + (m.codigo_material % 23) * 0.45
                 WHEN 2 THEN CASE WHEN m.codigo_grupo = 1 THEN 14 + m.codigo_material % 9 ELSE 0.35 + (m.codigo_material % 17) * 0.12 END
                 WHEN 3 THEN 12 + (m.codigo_material % 37) * 9.5
                 WHEN 4 THEN CASE WHEN m.codigo_grupo = 1 THEN 1.5 + m.codigo_material % 19 ELSE 40 + (m.codigo_material % 13) * 160 END
                 WHEN 5 THEN 4 + (m.codigo_material % 15) * 2.2
                 WHEN 6 THEN 6 + (m.codigo_material % 21) * 4.5
                 WHEN 7 THEN CASE WHEN m.codigo_grupo = 3 THEN 0.25 + (m.codigo_material % 9) * 0.3 ELSE 5.5 + (m.codigo_material % 7) * 0.6 END
                 ELSE 350 + (m.codigo_material % 11) * 420 END
               * korva_mat.f_fator_conversao_compra(m.codigo_material, p_unidade)
               * (0.88 + ((p_fornecedor * 7 + m.codigo_material) % 25) / 100.0), 2)
    FROM korva_mat.material m WHERE m.codigo_material = p_material
$$;

-- A new process with its quotation record.
CREATE FUNCTION pg_temp.novo_processo(p_empresa int, p_descricao text, p_dias int, p_usuario text, p_local int)
RETURNS TABLE (ano numeric, numero numeric, id numeric)
LANGUAGE plpgsql AS $$
BEGIN
  ano := extract(year FROM current_date - p_dias);
  numero := nextval('korva_mat.sq_numero_processo_compra');
  id := nextval('korva_mat.sq_cotacao_compra');
  INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
                                         codigo_empresa, sequencial_local_entrega, redespacho)
  VALUES (ano, numero, current_date - p_dias, p_descricao, 'D', p_usuario, p_empresa, p_local, 0);
  INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (id, ano, numero);
  RETURN NEXT;
END $$;

-- Approved requests for the materials, attached to the process, with their quotation lines.
CREATE FUNCTION pg_temp.incluir(p record, p_materiais numeric[], p_funcionario int, p_lote numeric DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_material numeric;
  s record;
  v_empresa int;
  v_abertura date;
BEGIN
  SELECT codigo_empresa, data_abertura INTO v_empresa, v_abertura FROM korva_mat.processo_compra
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  FOREACH v_material IN ARRAY p_materiais LOOP
    SELECT * INTO s FROM pg_temp.nova_solicitacao(v_empresa, v_material, 2 + (v_material * 13) % 40,
                                                   (v_abertura - 2)::timestamp + interval '10 hours', 'S', p_funcionario, p_lote);
    UPDATE korva_mat.solicitacao_compra SET ano_processo = p.ano, numero_processo = p.numero
     WHERE ano_solicitacao = s.ano AND numero_solicitacao = s.numero;
    PERFORM korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p.id, 'M', v_material);
  END LOOP;
END $$;

-- A supplier invited into the quotation (its lines generated); returns the supplier row's key.
CREATE FUNCTION pg_temp.convidar(p record, p_fornecedor int, p_moeda int, p_prazo int, p_condicao int,
                                 p_frete char DEFAULT 'C', p_valor_frete numeric DEFAULT 0)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := nextval('korva_mat.sq_cotacao_compra_fornecedor');
BEGIN
  INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
      codigo_moeda, tipo_frete, valor_frete, prazo_entrega, id_condicao_pagamento_compra, data_validade, formato_envio,
      enviou_proposta, contato_vendedor, desconto, tipo_desconto)
  SELECT v_id, p.id, f.codigo_fornecedor, p_moeda, p_frete, p_valor_frete, p_prazo, p_condicao, current_date + 30,
         CASE f.forma_envio_cotacao WHEN 'F' THEN 'I' WHEN 'W' THEN 'W' ELSE 'E' END, 1, f.nome_vendedor,
         coalesce((SELECT c.desconto FROM korva_mat.condicao_pagamento_compra c
                    WHERE c.id_condicao_pagamento_compra = p_condicao), 0), 'P'
    FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = p_fornecedor;
  PERFORM korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p.id, 'F', v_id);
  RETURN v_id;
END $$;

-- The supplier's prices typed into its lines (contract prices kept), in its currency, and its
-- total; optionally its quotation closed.
CREATE FUNCTION pg_temp.cotar(p_id_fornecedor numeric, p_encerrar boolean DEFAULT true) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_mat.cotacao_compra_material l
     SET valor_unitario = x.unitario, tipo_imposto = 'P', percentual_icms = x.icms, valor_imposto = x.ipi,
         marca = x.marca,
         valor_total = korva_mat.total_item_cotacao(l.quantidade_compra, x.unitario, 'P', x.icms, x.ipi, 0, 0, 0)
    FROM (SELECT l2.id_cotacao_compra_material,
                 CASE WHEN l2.id_contrato_fornecedor_item IS NOT NULL THEN l2.valor_unitario
                      ELSE round(pg_temp.preco(l2.codigo_material, f.codigo_fornecedor, l2.codigo_unidade_medida)
                                 / korva_fin.valor_indice(f.codigo_moeda, p.data_abertura), 2) END AS unitario,
                 CASE WHEN m.codigo_familia = 8 THEN 0 WHEN f.codigo_fornecedor % 2 = 0 THEN 12 ELSE 18 END AS icms,
                 CASE WHEN l2.id_contrato_fornecedor_item IS NOT NULL THEN l2.valor_imposto
                      ELSE coalesce(m.percentual_ipi_entrada, 0) END AS ipi,
                 CASE WHEN m.codigo_familia IN (3, 4, 6) THEN upper(left(fo.nome_fantasia, 12)) END AS marca
            FROM korva_mat.cotacao_compra_material l2
            JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = l2.id_cotacao_compra_fornecedor
            JOIN korva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor
            JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
            JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
            JOIN korva_mat.material m ON m.codigo_material = l2.codigo_material
           WHERE l2.id_cotacao_compra_fornecedor = p_id_fornecedor) x
   WHERE l.id_cotacao_compra_material = x.id_cotacao_compra_material;
  UPDATE korva_mat.cotacao_compra_fornecedor
     SET valor_total = korva_mat.total_fornecedor_cotacao(p_id_fornecedor),
         encerrada = CASE WHEN p_encerrar THEN 1 ELSE encerrada END
   WHERE id_cotacao_compra_fornecedor = p_id_fornecedor;
END $$;

-- 'S' when the suppliers of the quotation quote in more than one currency.
CREATE FUNCTION pg_temp.converter(p record) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT CASE WHEN count(DISTINCT codigo_moeda) > 1 THEN 'S' ELSE 'N' END
            FROM korva_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = p.id);
END $$;

-- Determination of the winners and, up to the stage asked, the orders: 'gerar', 'liberar',
-- 'aprovar' ('S' or 'N'), 'enviar', with the orders issued on p_emissao.
CREATE FUNCTION pg_temp.fechar(p record, p_ate text, p_emissao date, p_decisao char DEFAULT 'S') RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  o record;
  v_metodo char;
BEGIN
  PERFORM korva_mat.pkg_cotacao_compra__apurar_vencedor(p.id,
    (SELECT data_abertura FROM korva_mat.processo_compra WHERE ano_processo = p.ano AND numero_processo = p.numero),
    pg_temp.converter(p));
  IF p_ate = 'apurar' THEN RETURN; END IF;
  PERFORM korva_mat.pkg_cotacao_compra__gerar_ordem_compra(p.ano, p.numero);
  UPDATE korva_mat.ordem_compra SET data_emissao = p_emissao, previsao_entrega = p_emissao + prazo_entrega::int
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  FOR o IN SELECT * FROM korva_mat.ordem_compra WHERE ano_processo = p.ano AND numero_processo = p.numero LOOP
    PERFORM korva_mat.gera_parcelas_ordem(o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
  IF p_ate = 'gerar' THEN RETURN; END IF;
  PERFORM korva_mat.pkg_cotacao_compra__liberar_ordem_compra(p.ano, p.numero);
  IF p_ate = 'liberar' THEN RETURN; END IF;
  PERFORM korva_mat.aprovar_ordens_processo(p.ano, p.numero, p_decisao);
  SELECT pm.metodo_calc_prazo_entrega_oc INTO v_metodo FROM korva_mat.parametro_materiais pm
    JOIN korva_mat.processo_compra pc ON pc.codigo_empresa = pm.codigo_empresa
   WHERE pc.ano_processo = p.ano AND pc.numero_processo = p.numero;
  UPDATE korva_mat.ordem_compra
     SET data_aprovacao = (p_emissao + 1)::timestamp + interval '14 hours 20 minutes',
         previsao_entrega = CASE WHEN v_metodo = 'A' THEN p_emissao + 1 + prazo_entrega::int ELSE previsao_entrega END
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  UPDATE korva_mat.ordem_compra_aprovacao a SET data = (p_emissao + 1)::timestamp + interval '14 hours'
    FROM korva_mat.ordem_compra oc
   WHERE oc.ano_processo = p.ano AND oc.numero_processo = p.numero
     AND a.ano_ordem_compra = oc.ano_ordem_compra AND a.numero_ordem_compra = oc.numero_ordem_compra;
  IF p_ate = 'aprovar' OR p_decisao = 'N' THEN RETURN; END IF;
  FOR o IN SELECT * FROM korva_mat.ordem_compra WHERE ano_processo = p.ano AND numero_processo = p.numero LOOP
    PERFORM korva_mat.enviar_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra, p_emissao + 2);
  END LOOP;
END $$;

-- The orders of a process, by number.
CREATE FUNCTION pg_temp.ordens(p record) RETURNS TABLE (ano numeric, numero numeric)
LANGUAGE plpgsql AS $$
BEGIN
  RETURN QUERY SELECT o.ano_ordem_compra, o.numero_ordem_compra FROM korva_mat.ordem_compra o
                WHERE o.ano_processo = p.ano AND o.numero_processo = p.numero ORDER BY o.numero_ordem_compra;
END $$;

ALTER TABLE korva_mat.cotacao_compra_material DISABLE TRIGGER cotacao_compra_material_log;

DO $$
DECLARE
  p record;
  f1 numeric; f2 numeric; f3 numeric; f4 numeric; f5 numeric; f6 numeric;
  o record;
  n integer;
BEGIN
  -- 1 Pendente: no supplier yet.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'MATERIAIS DE ESCRITÓRIO - REPOSIÇÃO', 2, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[40101, 40102, 40103, 40104], 103);

  -- 1 Pendente: three suppliers invited, none closed; one holds a contract; two use the web portal.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'ROLAMENTOS E CORREIAS - MANUTENÇÃO PREVENTIVA', 5, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[30101, 30102, 30106, 30107], 106);
  f1 := pg_temp.convidar(p, 1014, 1, 5, 2);
  f2 := pg_temp.convidar(p, 1019, 1, 7, 7, 'R');
  f3 := pg_temp.convidar(p, 1020, 1, 10, 3, 'F', 180);
  PERFORM pg_temp.cotar(f1, false);
  UPDATE korva_mat.cotacao_compra_fornecedor SET formato_envio = 'W' WHERE id_cotacao_compra_fornecedor IN (f2, f3);

  -- 1 Pendente: one of three quotations closed; an attachment on one supplier.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'PRODUTOS DE LIMPEZA - FÁBRICA', 8, 'MCOSTA', 1);
  PERFORM pg_temp.incluir(p, ARRAY[50101, 50102, 50103, 50104, 50105], 103);
  f1 := pg_temp.convidar(p, 1024, 1, 3, 2);
  f2 := pg_temp.convidar(p, 1026, 1, 5, 7);
  f3 := pg_temp.convidar(p, 1025, 1, 4, 1);
  PERFORM pg_temp.cotar(f1, true);
  PERFORM pg_temp.cotar(f2, false);
  PERFORM pg_temp.cotar(f3, false);
  UPDATE korva_mat.cotacao_compra_fornecedor
     SET nome_anexo = 'proposta_brilho.txt', anexo = convert_to('Proposta comercial Brilho - validade 30 dias', 'UTF8'),
         observacao = 'Frete incluso para pedidos acima de R$ 1.000,00'
   WHERE id_cotacao_compra_fornecedor = f2;

  -- 1 Pendente: every quotation closed, winners not yet determined (a closed batch's requests).
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'EPI - REPOSIÇÃO DO SETOR DE PRODUÇÃO', 10, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[60101, 60102, 60103, 60104, 60105], 103, 4);
  f1 := pg_temp.convidar(p, 1027, 1, 10, 2);
  f2 := pg_temp.convidar(p, 1029, 1, 7, 7);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);

  -- 1 Pendente with winners (tracked BRC items), a changed winner and two winners of one material.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'ADITIVOS E AROMAS - LINHA DE BISCOITOS', 12, 'COMPRADOR', 2);
  PERFORM pg_temp.incluir(p, ARRAY[10501, 10502, 10503, 10505, 10506, 10508], 101);
  f1 := pg_temp.convidar(p, 1006, 1, 12, 3);
  f2 := pg_temp.convidar(p, 1007, 1, 8, 11);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'apurar', NULL);
  PERFORM korva_mat.pkg_cotacao_compra_material__mudar_vencedor(p.id,
    (SELECT m.id_cotacao_compra_fornecedor FROM korva_mat.cotacao_compra_material m
      JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
     WHERE f.id_cotacao_compra = p.id AND m.codigo_material = 10506 AND m.vencedor = 0),
    10506, 'Fornecedor com melhor histórico de qualidade do aroma');
  UPDATE korva_mat.cotacao_compra_material SET quantidade = round(quantidade_compra * 0.6)
   WHERE id_cotacao_compra_fornecedor = f1 AND codigo_material = 10508;
  UPDATE korva_mat.cotacao_compra_material SET quantidade = quantidade_compra - round(quantidade_compra * 0.6) + 2,
         justificativa_quantidade = 'Compra de duas unidades a mais para o teste piloto', data_justificativa_qtd = current_date,
         usuario_justificativa_qtd = 'COMPRADOR'
   WHERE id_cotacao_compra_fornecedor = f2 AND codigo_material = 10508;
  PERFORM korva_mat.define_vencedores_material(p.id, 10508, 'Divisão do fornecimento entre dois fornecedores homologados',
                                               ARRAY[f1, f2], '{}');

  -- 1 Pendente with orders generated but not sent to approval; one supplier has a condition
  -- without instalments.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'FARINHAS - PRODUÇÃO DE BISCOITOS', 14, 'COMPRADOR', 2);
  PERFORM pg_temp.incluir(p, ARRAY[10101, 10102, 10103, 10104], 101);
  f1 := pg_temp.convidar(p, 1001, 1, 7, 10);
  f2 := pg_temp.convidar(p, 1002, 1, 5, 9);
  f3 := pg_temp.convidar(p, 1007, 1, 6, 11, 'F', 350);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.cotar(f3);
  PERFORM pg_temp.fechar(p, 'gerar', current_date - 1);

  -- 2 Liberado Aprovação.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'AÇÚCARES - ESTOQUE DE SEGURANÇA', 16, 'MCOSTA', 2);
  PERFORM pg_temp.incluir(p, ARRAY[10201, 10202, 10203, 10204], 101);
  f1 := pg_temp.convidar(p, 1003, 1, 10, 3);
  f2 := pg_temp.convidar(p, 1007, 1, 6, 11);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'liberar', current_date - 3);

  -- 3 Aprovado.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'ÓLEOS E GORDURAS - RECHEIOS', 18, 'COMPRADOR', 2);
  PERFORM pg_temp.incluir(p, ARRAY[10301, 10302, 10303, 10304], 101);
  f1 := pg_temp.convidar(p, 1004, 1, 12, 3);
  f2 := pg_temp.convidar(p, 1007, 1, 8, 4);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'aprovar', current_date - 4);

  -- 4 Reprovado.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'EMBALAGENS FLOWPACK - NOVO LAYOUT', 20, 'COMPRADOR', 2);
  PERFORM pg_temp.incluir(p, ARRAY[20107, 20108, 20109, 20110], 102);
  f1 := pg_temp.convidar(p, 1009, 1, 15, 7);
  f2 := pg_temp.convidar(p, 1013, 1, 20, 3);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'aprovar', current_date - 6, 'N');

  -- 5 Aguardando Recebimento; the delivery term of a closed quotation was extended afterwards.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'CAIXAS DE PAPELÃO - EXPEDIÇÃO', 22, 'MCOSTA', 1);
  PERFORM pg_temp.incluir(p, ARRAY[20201, 20202, 20203, 20204, 20205], 102);
  f1 := pg_temp.convidar(p, 1010, 1, 15, 2);
  f2 := pg_temp.convidar(p, 1040, 1, 12, 7, 'F', 220);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 5);
  UPDATE korva_mat.cotacao_compra_fornecedor SET prazo_entrega = prazo_entrega + 5 WHERE id_cotacao_compra = p.id;
  PERFORM korva_mat.pkg_cotacao_compra__alterar_ordem_compra(p.ano, p.numero);

  -- 6 Recebimento em Atraso.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'ETIQUETAS E RIBBONS', 28, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[20301, 20302, 20303, 20305, 20306], 102);
  f1 := pg_temp.convidar(p, 1011, 1, 5, 2);
  f2 := pg_temp.convidar(p, 1013, 1, 8, 7);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 25);

  -- 7 Recebimento Parcial; three suppliers in two currencies.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'MATERIAIS ELÉTRICOS - QUADRO GERAL', 25, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[30201, 30202, 30203, 30204, 30205, 30206], 106);
  f1 := pg_temp.convidar(p, 1015, 1, 10, 2);
  f2 := pg_temp.convidar(p, 1020, 1, 12, 3, 'F', 95);
  f3 := pg_temp.convidar(p, 1037, 3, 20, 2);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.cotar(f3);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 20);
  FOR o IN SELECT * FROM pg_temp.ordens(p) LIMIT 1 LOOP
    PERFORM korva_mat.receber_ordem_compra(o.ano, o.numero, 50, current_date - 6);
  END LOOP;

  -- 8 Recebimento Integral.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'LUBRIFICANTES - PLANO ANUAL', 26, 'MCOSTA', 1);
  PERFORM pg_temp.incluir(p, ARRAY[30301, 30302, 30303, 30304, 30305], 106);
  f1 := pg_temp.convidar(p, 1016, 1, 7, 2);
  f2 := pg_temp.convidar(p, 1020, 1, 10, 7);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 22);
  FOR o IN SELECT * FROM pg_temp.ordens(p) LOOP
    PERFORM korva_mat.receber_ordem_compra(o.ano, o.numero, 100, current_date - 12);
  END LOOP;

  -- 9 Baixadas: received in part and written off with an item never delivered.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'FERRAMENTAS - OFICINA DE MANUTENÇÃO', 27, 'COMPRADOR', 1);
  PERFORM pg_temp.incluir(p, ARRAY[30401, 30402, 30403, 30405, 30406], 106);
  f1 := pg_temp.convidar(p, 1017, 1, 6, 2);
  f2 := pg_temp.convidar(p, 1019, 1, 4, 1);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 24);
  FOR o IN SELECT * FROM pg_temp.ordens(p) LOOP
    SELECT count(*) INTO n FROM korva_mat.item_compra i
     WHERE i.ano_ordem_compra = o.ano AND i.numero_ordem_compra = o.numero;
    PERFORM korva_mat.recebe_ordem_compra(o.ano, o.numero,
      (SELECT array_agg(i.codigo_material ORDER BY i.sequencia) FROM korva_mat.item_compra i
        WHERE i.ano_ordem_compra = o.ano AND i.numero_ordem_compra = o.numero AND (n = 1 OR i.sequencia > 1)),
      (SELECT array_agg(CASE WHEN n = 1 THEN round(i.quantidade / 2) ELSE i.quantidade END ORDER BY i.sequencia)
         FROM korva_mat.item_compra i
        WHERE i.ano_ordem_compra = o.ano AND i.numero_ordem_compra = o.numero AND (n = 1 OR i.sequencia > 1)),
      current_date - 10);
    IF n > 1 THEN
      PERFORM korva_mat.baixar_ordem_compra(o.ano, o.numero, current_date - 2);
    END IF;
  END LOOP;

  -- 8 Recebimento Integral, opened 50 days ago: services on direct application.
  SELECT * INTO p FROM pg_temp.novo_processo(1, 'SERVIÇOS DE MANUTENÇÃO - PARADA PROGRAMADA', 50, 'MCOSTA', 1);
  PERFORM pg_temp.incluir(p, ARRAY[80101, 80106, 80107], 106);
  f1 := pg_temp.convidar(p, 1034, 1, 10, 2);
  f2 := pg_temp.convidar(p, 1035, 1, 7, 1);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 45);
  FOR o IN SELECT * FROM pg_temp.ordens(p) LOOP
    PERFORM korva_mat.receber_ordem_compra(o.ano, o.numero, 100, current_date - 30);
  END LOOP;

  -- Company 2: 1 Pendente with winners, six suppliers quoting in reais, guaranis and dollars.
  SELECT * INTO p FROM pg_temp.novo_processo(2, 'CHAPAS DE AÇO - LAMINAÇÃO', 6, 'LFERREIRA', 3);
  PERFORM pg_temp.incluir(p, ARRAY[70101, 70102, 70103, 70105, 70106], 104);
  f1 := pg_temp.convidar(p, 1030, 1, 15, 12, 'F', 1200);
  f2 := pg_temp.convidar(p, 1031, 1, 10, 3);
  f3 := pg_temp.convidar(p, 1033, 1, 12, 2);
  f4 := pg_temp.convidar(p, 1032, 1, 7, 2);
  f5 := pg_temp.convidar(p, 1037, 3, 25, 2);
  f6 := pg_temp.convidar(p, 1020, 2, 20, 7);
  PERFORM pg_temp.cotar(f1); PERFORM pg_temp.cotar(f2); PERFORM pg_temp.cotar(f3);
  PERFORM pg_temp.cotar(f4); PERFORM pg_temp.cotar(f5); PERFORM pg_temp.cotar(f6);
  PERFORM pg_temp.fechar(p, 'apurar', NULL);

  -- Company 2: 5 Aguardando Recebimento (term counted from the approval).
  SELECT * INTO p FROM pg_temp.novo_processo(2, 'FIXADORES - ESTOQUE DA USINAGEM', 9, 'LFERREIRA', 3);
  PERFORM pg_temp.incluir(p, ARRAY[70302, 70304, 70306, 70307], 104);
  f1 := pg_temp.convidar(p, 1032, 1, 10, 2);
  f2 := pg_temp.convidar(p, 1031, 1, 14, 7);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'enviar', current_date - 4);

  -- Company 3: 3 Aprovado, in guaranis and reais.
  SELECT * INTO p FROM pg_temp.novo_processo(3, 'ARTÍCULOS DE LIMPIEZA - ASUNCIÓN', 7, 'COMPRADOR', 4);
  PERFORM pg_temp.incluir(p, ARRAY[50101, 50102, 50103, 50104], 108);
  f1 := pg_temp.convidar(p, 1036, 3, 5, 1);
  f2 := pg_temp.convidar(p, 1026, 1, 15, 2);
  PERFORM pg_temp.cotar(f1);
  PERFORM pg_temp.cotar(f2);
  PERFORM pg_temp.fechar(p, 'aprovar', current_date - 2);

  -- Company 3: 1 Pendente, one supplier still quoting.
  SELECT * INTO p FROM pg_temp.novo_processo(3, 'MATERIAL DE OFICINA - ASUNCIÓN', 3, 'COMPRADOR', 4);
  PERFORM pg_temp.incluir(p, ARRAY[40102, 40104, 40106], 108);
  f1 := pg_temp.convidar(p, 1036, 3, 5, 1);
END $$;

ALTER TABLE korva_mat.cotacao_compra_material ENABLE TRIGGER cotacao_compra_material_log;

-- Change log: the web portal's account typed prices of two suppliers (one finished typing) and
-- the buyer corrected a price of the third. The supplier types through its link, in a session of
-- the portal's account, so the log names KORVA_WEB.
SELECT string_agg(korva_portal.gerar_link(cf.id_cotacao_compra_fornecedor), ',' ORDER BY cf.ordem) AS links_web
  FROM korva_mat.cotacao_compra_fornecedor cf
  JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
  JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
 WHERE p.descricao = 'ROLAMENTOS E CORREIAS - MANUTENÇÃO PREVENTIVA' AND cf.ordem > 1 \gset
SET SESSION AUTHORIZATION korva_web;
SELECT korva_portal.informar_preco(w.t, 30106, 89.90 + w.n + 1, NULL, 18, 5, 'GATES'),
       korva_portal.informar_preco(w.t, 30107, 112.50 + w.n + 1, NULL, 18, 5, 'GATES')
  FROM unnest(string_to_array(:'links_web', ',')) WITH ORDINALITY AS w(t, n);
SELECT korva_portal.encerrar_digitacao((string_to_array(:'links_web', ','))[2],
                                       'Preços válidos por 15 dias. Entrega imediata dos itens em estoque.');
RESET SESSION AUTHORIZATION;
SET ROLE korva;

DO $$
DECLARE
  v_id numeric;
BEGIN
  SELECT c.id_cotacao_compra INTO v_id FROM korva_mat.cotacao_compra c
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE p.descricao = 'ROLAMENTOS E CORREIAS - MANUTENÇÃO PREVENTIVA';
  UPDATE korva_mat.cotacao_compra_material m
     SET valor_unitario = valor_unitario + 1, valor_total = korva_mat.total_item_cotacao(quantidade_compra, valor_unitario + 1,
         tipo_imposto, percentual_icms, valor_imposto, valor_icms_st, valor_desconto, valor_acrescimo)
    FROM korva_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND cf.id_cotacao_compra = v_id AND cf.ordem = 1
     AND m.codigo_material = 30106;
  UPDATE korva_mat.cotacao_compra_material_log SET observacao = 'Preço reajustado conforme tabela nova do fornecedor'
   WHERE nome_campo = 'VALOR_UNITARIO' AND usuario <> 'KORVA_WEB';
END $$;

-- Notifications queued for the suppliers of a process (one already sent, with its attachment).
INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
    destinatario, assunto, mensagem, enviado, data_envio, tabela, chave, codigo_empresa)
SELECT nextval('korva.sq_notificacao'), 2, localtimestamp(0) - make_interval(days => x.dias), 'COMPRADOR', 'E',
       'compras@korvaalimentos.com.br', x.destino, x.assunto, x.mensagem, x.enviado,
       CASE WHEN x.enviado = 1 THEN localtimestamp(0) - make_interval(days => x.dias) + interval '5 minutes' END,
       x.tabela, x.chave, 1
  FROM (VALUES
    (4, 'vendas@rolpar.com.br', 'Convite para cotação on-line - Processo de rolamentos',
     'Prezado(a) SÉRGIO MACHADO, a KORVA ALIMENTOS S.A. convida a ROLPAR a informar seus preços no portal.', 0,
     'KORVA_MAT.PROCESSO_COMPRA', 1014::numeric),
    (4, 'vendas@mecapar.com.br', 'Convite para cotação on-line - Processo de rolamentos',
     'Prezado(a) ROSÂNGELA VIEIRA, a KORVA ALIMENTOS S.A. convida a MECAPAR a informar seus preços no portal.', 0,
     'KORVA_MAT.PROCESSO_COMPRA', 1019),
    (3, 'vendas@onduladosul.com.br', 'Ordem de compra - KORVA ALIMENTOS S.A.',
     'Prezado(a) SILVIA HOFFMANN, segue a ordem de compra. Arquivos: ORDEM_COMPRA.PDF.', 1,
     'KORVA_MAT.ORDEM_COMPRA', 0)
  ) x(dias, destino, assunto, mensagem, enviado, tabela, chave);
UPDATE korva.notificacao n SET chave = (SELECT (o.ano_ordem_compra::text || o.numero_ordem_compra::text)::numeric
                                          FROM korva_mat.ordem_compra o WHERE o.codigo_fornecedor = 1010 LIMIT 1)
 WHERE n.tabela = 'KORVA_MAT.ORDEM_COMPRA';
INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
SELECT nextval('korva.sq_notificacao_anexo'), n.id_notificacao, convert_to('%PDF-1.4 ordem de compra', 'UTF8'), 'ORDEM_COMPRA.PDF'
  FROM korva.notificacao n WHERE n.tabela = 'KORVA_MAT.ORDEM_COMPRA';

-- What the routines recorded as the user who builds the demo is recorded as the demo's users.
UPDATE korva_mat.ordem_compra SET usuario_aprovacao = 'APROVADOR' WHERE usuario_aprovacao = 'POSTGRES';
UPDATE korva_mat.ordem_compra o SET codigo_usuario = p.codigo_usuario
  FROM korva_mat.processo_compra p WHERE p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo;
UPDATE korva_mat.ordem_compra SET usuario_baixa = 'COMPRADOR' WHERE usuario_baixa = 'POSTGRES';
UPDATE korva_mat.ordem_compra_aprovacao SET usuario = 'APROVADOR', aprovador = 'APROVADOR' WHERE usuario = 'POSTGRES';
UPDATE korva_mat.hist_vencedor_cotacao SET usuario = 'COMPRADOR' WHERE usuario = 'POSTGRES';
UPDATE korva_mat.hist_alt_cotacao_compra SET usuario = 'MCOSTA' WHERE usuario = 'POSTGRES';
UPDATE korva_mat.cotacao_compra_material_log SET usuario = 'COMPRADOR' WHERE usuario = 'POSTGRES';
UPDATE korva_mat.cotacao_compra_material SET usuario_justificativa_vencedor = 'COMPRADOR'
 WHERE usuario_justificativa_vencedor = 'POSTGRES';
