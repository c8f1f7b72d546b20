-- The web quotation portal: the links handed out to suppliers and the routines of the portal's
-- page. The page's account KORVA_WEB reaches a supplier's rows only through a link's token: its
-- routines take the token, never a bare supplier-row key, and touch only that row and its lines.
-- The link service's account KORVA_LINK may only create links. Both accounts get nothing else
-- from this file (roles in cluster/roles_servicos.sql).
--
-- A token is 32 random bytes written in base64url without padding (43 characters of
-- A-Z a-z 0-9 - _). The database keeps only its SHA-256, so whoever reads the table cannot
-- rebuild a supplier's link. A supplier row may have several links (one per invitation sent);
-- they go with the row when it is deleted.

CREATE SCHEMA korva_portal;

CREATE TABLE korva_portal.link_cotacao (
  hash_token                    bytea PRIMARY KEY CHECK (octet_length(hash_token) = 32),
  id_cotacao_compra_fornecedor  numeric(12) NOT NULL
                                REFERENCES korva_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  data_criacao                  timestamptz NOT NULL DEFAULT clock_timestamp(),
  data_ultimo_acesso            timestamptz
);
CREATE INDEX link_cotacao_fornecedor ON korva_portal.link_cotacao (id_cotacao_compra_fornecedor);

-- ---------------------------------------------------------------------------------------------
-- Internal steps (not granted to anyone)
-- ---------------------------------------------------------------------------------------------
-- The supplier row of a token, or an error (no_data_found) for anything that is not a live link:
-- a malformed text, a forged or deleted token.
CREATE FUNCTION korva_portal.linha_do_token(p_token varchar) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric;
BEGIN
  IF p_token IS NOT NULL AND p_token ~ '^[A-Za-z0-9_-]{43}$' THEN
    UPDATE korva_portal.link_cotacao SET data_ultimo_acesso = clock_timestamp()
     WHERE hash_token = sha256(convert_to(p_token, 'UTF8'))
    RETURNING id_cotacao_compra_fornecedor INTO v_id;
  END IF;
  IF v_id IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'no_data_found', MESSAGE = 'Link de cotação inválido.';
  END IF;
  RETURN v_id;
END $$;

-- Whether the supplier may still type: its quotation is not closed by the buyer, it did not
-- finish typing and the process has no winners yet.
CREATE FUNCTION korva_portal.digitacao_aberta(p_id_cotacao_compra_fornecedor numeric) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT f.encerrada = 0 AND f.encerrada_web = 0
         AND NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor f2
                           JOIN korva_mat.cotacao_compra_material m
                             ON m.id_cotacao_compra_fornecedor = f2.id_cotacao_compra_fornecedor
                          WHERE f2.id_cotacao_compra = f.id_cotacao_compra AND m.vencedor = 1)
    FROM korva_mat.cotacao_compra_fornecedor f
   WHERE f.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
$$;

-- ---------------------------------------------------------------------------------------------
-- The link service (KORVA_LINK)
-- ---------------------------------------------------------------------------------------------
-- A new link for a supplier row: returns the token, keeps its hash.
CREATE FUNCTION korva_portal.gerar_link(p_id_cotacao_compra_fornecedor numeric) RETURNS varchar
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_token varchar;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_mat.cotacao_compra_fornecedor
                  WHERE id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor) THEN
    RAISE EXCEPTION USING ERRCODE = 'no_data_found',
      MESSAGE = format('Participante %s não encontrado.', p_id_cotacao_compra_fornecedor);
  END IF;
  -- gen_random_uuid() draws from the server's strong random source; two of them give 244
  -- random bits (the version and variant bits are fixed).
  v_token := rtrim(translate(encode(uuid_send(gen_random_uuid()) || uuid_send(gen_random_uuid()), 'base64'),
                             '+/', '-_'), '=');
  INSERT INTO korva_portal.link_cotacao (hash_token, id_cotacao_compra_fornecedor)
  VALUES (sha256(convert_to(v_token, 'UTF8')), p_id_cotacao_compra_fornecedor);
  RETURN v_token;
END $$;

-- ---------------------------------------------------------------------------------------------
-- The portal's page (KORVA_WEB)
-- ---------------------------------------------------------------------------------------------
-- Heading of the supplier's quotation.
CREATE FUNCTION korva_portal.cotacao(p_token varchar)
RETURNS TABLE (razao_social_empresa varchar, e_mail_comprador varchar, ano_processo numeric, numero_processo numeric,
               descricao varchar, data_abertura date, razao_social_fornecedor varchar, moeda varchar,
               prazo_entrega numeric, data_validade date, observacao_fornecedor varchar, digitacao_aberta boolean,
               encerrada_web numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric := korva_portal.linha_do_token(p_token);
BEGIN
  RETURN QUERY
  SELECT e.razao_social, e.e_mail_comprador, p.ano_processo, p.numero_processo, p.descricao, p.data_abertura,
         coalesce(nullif(btrim(fo.nome_fantasia), ''), fo.razao_social)::varchar, i.descricao, f.prazo_entrega,
         f.data_validade, f.observacao_fornecedor, korva_portal.digitacao_aberta(f.id_cotacao_compra_fornecedor),
         f.encerrada_web
    FROM korva_mat.cotacao_compra_fornecedor f
    JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    JOIN korva_mat.fornecedor fo ON fo.codigo_fornecedor = f.codigo_fornecedor
    LEFT JOIN korva_fin.indice i ON i.codigo_indice = f.codigo_moeda
   WHERE f.id_cotacao_compra_fornecedor = v_id;
END $$;

-- The supplier's lines, by product name as the supplier knows it.
CREATE FUNCTION korva_portal.itens(p_token varchar)
RETURNS TABLE (codigo_material numeric, nome_material varchar, unidade varchar, quantidade_compra numeric,
               valor_unitario numeric, tipo_imposto char, valor_imposto numeric, percentual_icms numeric,
               marca varchar, prazo_entrega numeric, valor_total numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric := korva_portal.linha_do_token(p_token);
BEGIN
  RETURN QUERY
  SELECT m.codigo_material, korva_mat.nome_material(m.codigo_material, f.codigo_fornecedor),
         m.codigo_unidade_medida, m.quantidade_compra, m.valor_unitario, m.tipo_imposto, m.valor_imposto,
         m.percentual_icms, m.marca, m.prazo_entrega, m.valor_total
    FROM korva_mat.cotacao_compra_material m
    JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
   WHERE m.id_cotacao_compra_fornecedor = v_id
   ORDER BY 2, 1;
END $$;

-- The supplier types one line (null keeps a value); logged as the portal's user.
CREATE FUNCTION korva_portal.informar_preco(p_token varchar, p_codigo_material numeric, p_valor_unitario numeric,
    p_quantidade_compra numeric DEFAULT NULL, p_percentual_icms numeric DEFAULT NULL,
    p_valor_imposto numeric DEFAULT NULL, p_marca varchar DEFAULT NULL, p_prazo_entrega numeric DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric := korva_portal.linha_do_token(p_token);
BEGIN
  IF p_valor_unitario < 0 OR p_quantidade_compra < 0 OR p_percentual_icms < 0 OR p_valor_imposto < 0
     OR p_prazo_entrega < 0 THEN
    RAISE EXCEPTION 'Os valores informados não podem ser negativos.';
  END IF;
  IF NOT korva_portal.digitacao_aberta(v_id) THEN
    RAISE EXCEPTION 'A digitação de preços deste participante já foi encerrada.';
  END IF;
  PERFORM korva_mat.web_informar_preco(v_id, p_codigo_material, p_valor_unitario, p_quantidade_compra,
                                       p_percentual_icms, p_valor_imposto, nullif(btrim(p_marca), ''),
                                       p_prazo_entrega);
END $$;

-- The supplier's remark on its quotation, while it may still type.
CREATE FUNCTION korva_portal.informar_observacao(p_token varchar, p_observacao varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric := korva_portal.linha_do_token(p_token);
BEGIN
  IF NOT korva_portal.digitacao_aberta(v_id) THEN
    RAISE EXCEPTION 'A digitação de preços deste participante já foi encerrada.';
  END IF;
  UPDATE korva_mat.cotacao_compra_fornecedor SET observacao_fornecedor = nullif(btrim(p_observacao), '')
   WHERE id_cotacao_compra_fornecedor = v_id;
END $$;

-- The supplier finishes typing; afterwards its link only shows what it typed.
CREATE FUNCTION korva_portal.encerrar_digitacao(p_token varchar, p_observacao varchar DEFAULT NULL) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id numeric := korva_portal.linha_do_token(p_token);
BEGIN
  IF NOT korva_portal.digitacao_aberta(v_id) THEN
    RAISE EXCEPTION 'A digitação de preços deste participante já foi encerrada.';
  END IF;
  PERFORM korva_mat.web_encerrar_digitacao(v_id, nullif(btrim(p_observacao), ''));
END $$;

-- ---------------------------------------------------------------------------------------------
-- Rights
-- ---------------------------------------------------------------------------------------------
DO $$
BEGIN
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO korva_web, korva_link', current_database());
END $$;
REVOKE ALL ON SCHEMA korva_portal FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA korva_portal FROM PUBLIC;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA korva_portal FROM PUBLIC;
GRANT USAGE ON SCHEMA korva_portal TO korva_web, korva_link;
GRANT EXECUTE ON FUNCTION
  korva_portal.cotacao(varchar),
  korva_portal.itens(varchar),
  korva_portal.informar_preco(varchar, numeric, numeric, numeric, numeric, numeric, varchar, numeric),
  korva_portal.informar_observacao(varchar, varchar),
  korva_portal.encerrar_digitacao(varchar, varchar)
TO korva_web;
GRANT EXECUTE ON FUNCTION korva_portal.gerar_link(numeric) TO korva_link;

-- The stand-ins that take a bare supplier-row key are for psql only (see 800_substitutos.sql):
-- neither the application role nor the portal's account may call them.
REVOKE EXECUTE ON FUNCTION
  korva_mat.web_informar_preco(numeric, numeric, numeric, numeric, numeric, numeric, varchar, numeric),
  korva_mat.web_encerrar_digitacao(numeric, varchar)
FROM PUBLIC, korva_user;
