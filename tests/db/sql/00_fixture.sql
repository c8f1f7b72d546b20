-- Small builders the routine tests share, in a schema of the throwaway test database. They use
-- the base registers of the demo (units, currencies, suppliers 1001.., payment forms) and create
-- their own company, materials and processes so that each test sees exactly its own data.
CREATE SCHEMA teste;

-- Company 9 with its purchasing parameters (BRC rules and several winners per material as given;
-- null keeps what is set), a warehouse, a family and a group.
CREATE FUNCTION teste.empresa(p_brc int DEFAULT NULL, p_varios int DEFAULT NULL) RETURNS int
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf) VALUES (9, 'EMPRESA DE TESTE LTDA', 'Curitiba', 'PR')
    ON CONFLICT DO NOTHING;
  INSERT INTO korva_mat.parametro_materiais (id_parametro_materiais, codigo_empresa, utiliza_normativa_brc,
                                             permite_varios_vencedores)
  VALUES (9, 9, coalesce(p_brc, 0), coalesce(p_varios, 0))
    ON CONFLICT (id_parametro_materiais) DO UPDATE
       SET utiliza_normativa_brc = coalesce(p_brc, korva_mat.parametro_materiais.utiliza_normativa_brc),
           permite_varios_vencedores = coalesce(p_varios, korva_mat.parametro_materiais.permite_varios_vencedores);
  -- The demo's users (but JSOUZA, who works with company 1 only) work with the test company too.
  INSERT INTO korva.permissao_empresa (usuario, codigo_empresa)
  SELECT u, 9 FROM unnest(ARRAY['COMPRADOR', 'MCOSTA', 'LFERREIRA', 'CONSULTA', 'APROVADOR']) u
    ON CONFLICT DO NOTHING;
  INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (90, 9, 'ALMOXARIFADO DE TESTE')
    ON CONFLICT DO NOTHING;
  INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (9, 'FAMÍLIA DE TESTE') ON CONFLICT DO NOTHING;
  INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (9, 1, 'GRUPO DE TESTE') ON CONFLICT DO NOTHING;
  RETURN 9;
END $$;

-- A material of family 9 in unit UN, bought in boxes of p_fator (default unit).
CREATE FUNCTION teste.material(p_codigo numeric, p_fator numeric DEFAULT 12, p_brc numeric DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM teste.empresa();
  INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida,
                                  codigo_almoxarifado, id_tipo_material_brc, data_visto)
  VALUES (p_codigo, 'MATERIAL DE TESTE ' || p_codigo, 9, 1, 'UN', 90, p_brc, current_date);
  INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
  VALUES (p_codigo, 'UN', 1, 0), (p_codigo, 'CX', p_fator, 1);
  INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (p_codigo, 90);
  RETURN p_codigo;
END $$;

-- A process of company 9 opened today, with its quotation record.
CREATE FUNCTION teste.processo(OUT ano numeric, OUT numero numeric, OUT id numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM teste.empresa();
  ano := extract(year FROM current_date);
  numero := nextval('korva_mat.sq_numero_processo_compra');
  id := nextval('korva_mat.sq_cotacao_compra');
  INSERT INTO korva_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa)
  VALUES (ano, numero, current_date, 'PROCESSO DE TESTE', 9);
  INSERT INTO korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (id, ano, numero);
END $$;

-- An approved request of company 9 for the material, attached to the process (or free).
CREATE FUNCTION teste.solicitacao(p_ano numeric, p_numero numeric, p_material numeric, p_quantidade numeric,
                                  p_unidade varchar DEFAULT 'CX')
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v numeric := nextval('korva_mat.sq_solicitacao_compra');
BEGIN
  INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
      quantidade, codigo_unidade_medida, codigo_almoxarifado, aprovado, data_aprovacao, ano_processo, numero_processo)
  VALUES (extract(year FROM current_date), v, 9, localtimestamp(0), p_material, p_quantidade, p_unidade, 90, 'S',
          current_date, p_ano, p_numero);
  RETURN v;
END $$;

-- A supplier row of the quotation (no lines generated); returns its key.
CREATE FUNCTION teste.fornecedor(p_id numeric, p_fornecedor numeric, p_moeda numeric DEFAULT 1, p_prazo numeric DEFAULT 10,
                                 p_condicao numeric DEFAULT 2)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v numeric := nextval('korva_mat.sq_cotacao_compra_fornecedor');
BEGIN
  INSERT INTO korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
                                                   codigo_moeda, prazo_entrega, id_condicao_pagamento_compra)
  VALUES (v, p_id, p_fornecedor, p_moeda, p_prazo, p_condicao);
  RETURN v;
END $$;

-- A supplier row with its lines generated.
CREATE FUNCTION teste.convidar(p_id numeric, p_fornecedor numeric, p_moeda numeric DEFAULT 1, p_prazo numeric DEFAULT 10,
                               p_condicao numeric DEFAULT 2)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v numeric := teste.fornecedor(p_id, p_fornecedor, p_moeda, p_prazo, p_condicao);
BEGIN
  PERFORM korva_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_id, 'F', v);
  RETURN v;
END $$;

-- The supplier's unit price of a material (no taxes): line total = offered quantity x price.
CREATE FUNCTION teste.preco(p_fornecedor_linha numeric, p_material numeric, p_preco numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.cotacao_compra_material
     SET valor_unitario = p_preco, valor_total = quantidade_compra * p_preco
   WHERE id_cotacao_compra_fornecedor = p_fornecedor_linha AND codigo_material = p_material;
  UPDATE korva_mat.cotacao_compra_fornecedor
     SET valor_total = korva_mat.total_fornecedor_cotacao(p_fornecedor_linha)
   WHERE id_cotacao_compra_fornecedor = p_fornecedor_linha;
$$;

CREATE FUNCTION teste.encerrar(p_fornecedor_linha numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = p_fornecedor_linha;
$$;

-- The winning supplier codes of a material in a quotation.
CREATE FUNCTION teste.vencedores(p_id numeric, p_material numeric) RETURNS text
LANGUAGE sql AS $$ SELECT coalesce(korva_mat.vencedores_material(p_id, p_material), '') $$;

GRANT USAGE ON SCHEMA teste TO korva_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA teste TO korva_user;
