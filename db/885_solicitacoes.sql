-- Purchase requests: what the request screens rely on beyond the rules of 880_regras.sql.

-- A request that a purchase process holds, or that an order item bought, stays: the quotation
-- keeps lines generated from it and the order item names it. It leaves the process first (the
-- requests dialog of the quotation) and is then deleted.
CREATE FUNCTION korva_mat.tg_solicitacao_compra_exclusao() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_ordem record;
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN OLD;
  END IF;
  IF OLD.id_item_compra IS NOT NULL THEN
    SELECT i.ano_ordem_compra, i.numero_ordem_compra INTO v_ordem
      FROM korva_mat.item_compra i WHERE i.id_item_compra = OLD.id_item_compra;
    RAISE EXCEPTION 'A solicitação de compra %/% já foi comprada pela ordem de compra %/% e não pode ser excluída.',
      OLD.ano_solicitacao, OLD.numero_solicitacao, v_ordem.ano_ordem_compra, v_ordem.numero_ordem_compra;
  END IF;
  IF OLD.numero_processo IS NOT NULL THEN
    RAISE EXCEPTION 'A solicitação de compra %/% pertence ao processo de compra %/% e não pode ser excluída.',
      OLD.ano_solicitacao, OLD.numero_solicitacao, OLD.ano_processo, OLD.numero_processo;
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER solicitacao_compra_exclusao BEFORE DELETE ON korva_mat.solicitacao_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_solicitacao_compra_exclusao();

-- Closing by hand: the moment is the server's, and a closed request keeps who closed it and when
-- until it is reopened (closing it again changes nothing of it). Runs before the rules, which then
-- record the session's user as the one who closed it.
CREATE FUNCTION korva_mat.tg_solicitacao_compra_baixa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF korva.escrita_confiavel() THEN
    RETURN NEW;
  END IF;
  IF OLD.data_baixa IS NOT NULL AND NEW.data_baixa IS NOT NULL
     AND (NEW.data_baixa, NEW.usuario_baixa) IS DISTINCT FROM (OLD.data_baixa, OLD.usuario_baixa) THEN
    RAISE EXCEPTION 'A solicitação de compra %/% já está baixada.', OLD.ano_solicitacao, OLD.numero_solicitacao;
  END IF;
  IF OLD.data_baixa IS NULL AND NEW.data_baixa IS NOT NULL THEN
    NEW.data_baixa := localtimestamp(0);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER solicitacao_compra_baixa BEFORE UPDATE OF data_baixa, usuario_baixa ON korva_mat.solicitacao_compra
  FOR EACH ROW EXECUTE FUNCTION korva_mat.tg_solicitacao_compra_baixa();

-- The request list reads a company's requests by status. Most requests of a company end bought by
-- an order item, so those that are not have an index of their own, by approval state and closing:
-- the statuses the list shows by default (awaiting approval, approved, in a purchase process) and
-- the requests not approved are read from it alone.
CREATE INDEX solicitacao_compra_nao_comprada ON korva_mat.solicitacao_compra (codigo_empresa, aprovado, data_baixa)
  WHERE id_item_compra IS NULL;
