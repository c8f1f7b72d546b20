-- Scale data of the requests dialog (applied after escala.sql, to a benchmark database only): an
-- empty process of company 1 with p_fornecedores suppliers (their quotations open) and a closed
-- request batch of the company with p_solicitacoes approved, pending requests, one material each
-- (family 99, which gets a stock approval rule of company 1). escala.lote_processo_desfaz takes
-- the batch out of the process again, so that the next attachment starts from the same state.
CREATE OR REPLACE FUNCTION escala.lote_processo(p_fornecedores int, p_solicitacoes int,
                                                OUT ano numeric, OUT numero numeric, OUT id numeric,
                                                OUT lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM escala.materiais(p_solicitacoes);
  PERFORM escala.fornecedores(p_fornecedores);
  INSERT INTO korva_ger.alcada_wf_grupo (id_alcada_wf_grupo, id_alcada_wf, codigo_familia, codigo_grupo, alcada_valor,
                                         nivel_1)
  VALUES (9901, 1, 99, 1, 0, 'APROVADOR') ON CONFLICT DO NOTHING;
  ano := extract(year FROM current_date);
  numero := nextval('korva_mat.sq_numero_processo_compra');
  id := nextval('korva_mat.sq_cotacao_compra');
  INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_usuario,
                                         codigo_empresa, sequencial_local_entrega)
  VALUES (ano, numero, current_date, format('LOTE %s X %s', p_fornecedores, p_solicitacoes), 'COMPRADOR', 1, 1);
  INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (id, ano, numero);
  INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
      ordem, codigo_moeda, prazo_entrega, id_condicao_pagamento_compra, data_validade)
  SELECT nextval('korva_mat.sq_cotacao_compra_fornecedor'), id, 800000 + f, f, 1, 5 + f % 20, 3, current_date + 30
    FROM generate_series(1, p_fornecedores) f;
  lote := nextval('korva_mat.sq_solicitacao_lote');
  INSERT INTO korva_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao,
                                          data_fechamento, usuario_fechamento)
  VALUES (lote, 1, current_date, format('LOTE DE ESCALA %s', p_solicitacoes), localtimestamp(0), 'COMPRADOR');
  INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
      quantidade, codigo_unidade_medida, codigo_almoxarifado, aprovado, data_aprovacao, id_solicitacao_lote)
  SELECT ano, nextval('korva_mat.sq_solicitacao_compra'), 1, localtimestamp(0), 9900000 + i, 1 + i % 50, 'UN', 10,
         'S', current_date, lote
    FROM generate_series(1, p_solicitacoes) i;
END $$;

CREATE OR REPLACE FUNCTION escala.lote_processo_desfaz(p_id_cotacao_compra numeric, p_lote numeric) RETURNS void
LANGUAGE sql AS $$
  DELETE FROM korva_mat.cotacao_compra_material m
   USING korva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor AND f.id_cotacao_compra = p_id_cotacao_compra;
  UPDATE korva_mat.cotacao_compra_fornecedor SET valor_total = 0 WHERE id_cotacao_compra = p_id_cotacao_compra;
  UPDATE korva_mat.solicitacao_compra SET ano_processo = NULL, numero_processo = NULL
   WHERE id_solicitacao_lote = p_lote;
$$;
