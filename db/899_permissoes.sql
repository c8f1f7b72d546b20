-- What the logins may do (see "Security model" in db/README.md).
--
-- KORVA_USER, the role of the module's users, reads the registers and the documents of the
-- companies its login may see (row-level rules below), writes the columns the screens write
-- (checked by the rules of 880_regras.sql), draws the sequence numbers the screens draw and calls
-- the routines the screens call. Orders, their items, approvals, quotation lines, winners and the
-- logs are written by the routines (which run with the owner's rights), never directly.
-- KORVA_APROVADOR answers approvals. The stand-ins of what happens outside the module are the
-- administrators'.

-- ---------------------------------------------------------------------------------------------
-- Reading
-- ---------------------------------------------------------------------------------------------
GRANT SELECT ON ALL TABLES IN SCHEMA korva_mat, korva_fis, korva_fin, korva_ven, korva_rh, korva_ger, korva_man
  TO korva_user;
GRANT SELECT ON korva.permissao_empresa, korva.empresas_permitidas, korva.usuarios_banco, korva.processo_notificacao,
                korva.auto_texto, korva.notificacao, korva.notificacao_anexo
  TO korva_user;

-- The sequences the screens draw their keys from (the routines draw their own).
GRANT USAGE ON SEQUENCE korva_mat.sq_numero_processo_compra, korva_mat.sq_cotacao_compra,
  korva_mat.sq_cotacao_compra_fornecedor, korva_mat.sq_cotacao_compra_forma_pagar, korva_mat.sq_solicitacao_compra,
  korva_mat.sq_id_solicitacao_compra, korva_mat.sq_solicitacao_compra_anexos, korva_mat.sq_condicao_pagamento_compra,
  korva_mat.sq_condicao_pagamento_compra_i, korva.sq_notificacao, korva.sq_notificacao_anexo,
  korva_fin.sq_pagamento_fatura, korva_fin.sq_credito_pagar_identificado, korva_ven.sq_entidade_email
  TO korva_user;

-- ---------------------------------------------------------------------------------------------
-- Writing: the columns each screen writes
-- ---------------------------------------------------------------------------------------------
-- Purchase processes (the quotation record is created and removed by routines).
GRANT INSERT (ano_processo, numero_processo, data_abertura, data_encerramento, descricao, situacao, codigo_usuario,
              codigo_empresa, sequencial_local_entrega, pos_for1, pos_for2, pos_for3, pos_for4, pos_for5, redespacho),
      DELETE
  ON korva_mat.processo_compra TO korva_user;
GRANT UPDATE (descricao, sequencial_local_entrega, pos_for1, pos_for2, pos_for3, pos_for4, pos_for5, redespacho)
  ON korva_mat.processo_compra TO korva_user;

-- Supplier rows, their lines and attached payment conditions, the buyer's remarks on logged
-- changes.
GRANT INSERT (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, tipo_frete,
              valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega, valor_total, data_validade,
              observacao, observacao_fornecedor, enviou_proposta, sequencial_local_entrega, id_condicao_pagamento_compra,
              nome_anexo, anexo, formato_envio),
      DELETE
  ON korva_mat.cotacao_compra_fornecedor TO korva_user;
GRANT UPDATE (codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega,
              valor_total, encerrada, data_validade, observacao, observacao_fornecedor, enviou_proposta,
              sequencial_local_entrega, id_condicao_pagamento_compra, nome_anexo, anexo, formato_envio)
  ON korva_mat.cotacao_compra_fornecedor TO korva_user;
GRANT DELETE ON korva_mat.cotacao_compra_material TO korva_user;
GRANT UPDATE (quantidade, quantidade_compra, valor_unitario, codigo_unidade_medida, tipo_imposto, valor_imposto,
              percentual_icms, valor_acrescimo, valor_desconto, valor_icms_st, valor_total, prazo_entrega, marca,
              id_contrato_fornecedor_item, justificativa_quantidade, data_justificativa_qtd, usuario_justificativa_qtd)
  ON korva_mat.cotacao_compra_material TO korva_user;
GRANT INSERT ON korva_mat.cotacao_compra_forma_pagar TO korva_user;
GRANT UPDATE (observacao) ON korva_mat.cotacao_compra_material_log TO korva_user;

-- Orders: instalments and the sending marks.
GRANT UPDATE (data_vencimento, valor_parcela, forma_pagamento, dados_pagamento) ON korva_mat.pagamento_compra TO korva_user;
GRANT UPDATE (enviada, data_envio) ON korva_mat.ordem_compra TO korva_user;

-- Requests and their attachments (the approval columns are checked by the rules).
GRANT INSERT (ano_solicitacao, numero_solicitacao, id_solicitacao_compra, codigo_empresa, tipo, forma, data,
              codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, marca, observacao, uso_interno,
              codigo_funcionario, codigo_almoxarifado, codigo_objeto_custo_orcamento, codigo_objeto_custo,
              codigo_empenho, sequencial_ordem_servico, prioridade, aprovado, data_aprovacao, autorizante,
              ano_processo, numero_processo, codigo_usuario, id_solicitacao_lote, origem),
      DELETE
  ON korva_mat.solicitacao_compra TO korva_user;
GRANT UPDATE (tipo, forma, data, codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, marca, observacao,
              uso_interno, codigo_funcionario, codigo_almoxarifado, codigo_objeto_custo_orcamento, codigo_objeto_custo,
              codigo_empenho, sequencial_ordem_servico, prioridade, aprovado, ano_processo, numero_processo,
              codigo_usuario, codigo_empresa, data_baixa, usuario_baixa)
  ON korva_mat.solicitacao_compra TO korva_user;
GRANT INSERT, DELETE ON korva_mat.solicitacao_compra_anexos TO korva_user;
GRANT UPDATE (observacao, enviar_fornecedor) ON korva_mat.solicitacao_compra_anexos TO korva_user;

-- Payment conditions.
GRANT INSERT, DELETE ON korva_mat.condicao_pagamento_compra TO korva_user;
GRANT UPDATE (descricao, desconto, codigo_fornecedor) ON korva_mat.condicao_pagamento_compra TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva_mat.condicao_pagamento_compra_item TO korva_user;

-- Contact data of a supplier, kept the same in every role of its entity.
GRANT UPDATE (razao_social, nome_fantasia, fone, fax, e_mail, nome_vendedor, forma_envio_cotacao)
  ON korva_mat.fornecedor TO korva_user;
GRANT UPDATE (nome, fantasia, fone, fax, e_mail) ON korva_ven.entidade TO korva_user;
GRANT UPDATE (razao_social, nome_fantazia, fone, fax, e_mail) ON korva_fin.cliente TO korva_user;
GRANT UPDATE (razao_social, nome_fantasia, fone, fax, e_mail) ON korva_fin.representante TO korva_user;
GRANT UPDATE (razao_social, telefone, fax) ON korva_ven.transportadora TO korva_user;
GRANT UPDATE (nome) ON korva_rh.funcionario TO korva_user;
GRANT INSERT ON korva_ven.entidade_email TO korva_user;

-- Notification queue.
GRANT INSERT ON korva.notificacao, korva.notificacao_anexo TO korva_user;

-- Supplier credits.
GRANT INSERT, DELETE ON korva_fin.pagamento_fatura TO korva_user;
GRANT UPDATE (conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2) ON korva_fin.pagamento_fatura TO korva_user;
GRANT INSERT, DELETE ON korva_fin.credito_pagar_identificado TO korva_user;
GRANT UPDATE (data_identificacao, usuario_identificacao) ON korva_fin.credito_pagar TO korva_user;

-- Accounting inconsistencies (rows private to the session).
GRANT INSERT, DELETE ON korva_fis.inconsistencia_sessao, korva_fis.inconsistencia_contabilizacao TO korva_user;

-- ---------------------------------------------------------------------------------------------
-- Routines
-- ---------------------------------------------------------------------------------------------
-- Callable by the module's users only; the stand-ins of what happens outside the module and the
-- internal steps of the routines are not.
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA korva_mat, korva_fis, korva_fin, korva_ven, korva_rh, korva_ger, korva_man
  FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION korva.so_numero(text), korva.formata_cnpj(text), korva.formata_cpf(text),
  korva.formata_valor(numeric), korva.enviar_notificacoes(numeric) FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA korva_mat, korva_fis, korva_fin, korva_ven, korva_rh, korva_ger, korva_man
  TO korva_user;
GRANT EXECUTE ON FUNCTION korva.so_numero(text), korva.formata_cnpj(text), korva.formata_cpf(text),
  korva.formata_valor(numeric) TO korva_user;
REVOKE EXECUTE ON FUNCTION
  korva_mat.trava_cotacao(numeric),
  korva_mat.trava_processo(numeric, numeric),
  korva_mat.gera_linhas_cotacao(numeric, numeric, numeric),
  korva_mat.gera_parcelas_ordem(numeric, numeric),
  korva_mat.totaliza_ordem(numeric, numeric),
  korva_mat.niveis_aprovacao_ordem(numeric, numeric),
  korva_mat.aprovar_solicitacao_compra(numeric, numeric, char),
  korva_mat.fechar_lote_solicitacao(numeric),
  korva_mat.aprovar_ordem_compra(numeric, numeric, char),
  korva_mat.aprovar_ordens_processo(numeric, numeric, char),
  korva_mat.enviar_ordem_compra(numeric, numeric, date),
  korva_mat.recebe_ordem_compra(numeric, numeric, numeric[], numeric[], date),
  korva_mat.receber_item_ordem_compra(numeric, numeric, numeric, numeric, date),
  korva_mat.receber_ordem_compra(numeric, numeric, numeric, date),
  korva_mat.baixar_ordem_compra(numeric, numeric, date)
FROM korva_user;
-- The web portal's routines are its account's only.
REVOKE EXECUTE ON FUNCTION korva_mat.web_informar_preco(numeric, numeric, numeric, numeric, numeric, numeric, varchar, numeric),
  korva_mat.web_encerrar_digitacao(numeric, varchar) FROM korva_user;

-- The approvers answer approvals (of the companies their login may see; a level that names an
-- approver only by him).
GRANT USAGE ON SCHEMA korva, korva_mat TO korva_aprovador;
GRANT EXECUTE ON FUNCTION korva_mat.aprovar_solicitacao_compra(numeric, numeric, char),
  korva_mat.aprovar_ordem_compra(numeric, numeric, char)
TO korva_aprovador;

-- ---------------------------------------------------------------------------------------------
-- Company visibility: a login reads and writes only the documents of the companies
-- KORVA.PERMISSAO_EMPRESA gives it. A document's company is its process's,
-- order's, request's or title's; a part is seen when its parent's company is the login's. The
-- schema owner and superusers are not subject to these rules.
-- ---------------------------------------------------------------------------------------------
ALTER TABLE korva.permissao_empresa ENABLE ROW LEVEL SECURITY;
CREATE POLICY permissao_empresa_propria ON korva.permissao_empresa
  USING (usuario = upper(session_user::text));

-- The company of a part, read in one step by the rules of its table: views of the owner, so the
-- rules of the tables they join are not applied again at every level.
CREATE VIEW korva_mat.empresa_cotacao AS
  SELECT c.id_cotacao_compra, p.codigo_empresa
    FROM korva_mat.cotacao_compra c
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo;
CREATE VIEW korva_mat.empresa_fornecedor_cotacao AS
  SELECT f.id_cotacao_compra_fornecedor, p.codigo_empresa
    FROM korva_mat.cotacao_compra_fornecedor f
    JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo;
CREATE VIEW korva_mat.empresa_linha_cotacao AS
  SELECT m.id_cotacao_compra_material, p.codigo_empresa
    FROM korva_mat.cotacao_compra_material m
    JOIN korva_mat.cotacao_compra_fornecedor f ON f.id_cotacao_compra_fornecedor = m.id_cotacao_compra_fornecedor
    JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = f.id_cotacao_compra
    JOIN korva_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo;
CREATE VIEW korva_mat.empresa_processo AS
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa FROM korva_mat.processo_compra p;
CREATE VIEW korva_mat.empresa_ordem AS
  SELECT o.ano_ordem_compra, o.numero_ordem_compra, o.codigo_empresa FROM korva_mat.ordem_compra o;
CREATE VIEW korva_mat.empresa_solicitacao AS
  SELECT s.ano_solicitacao, s.numero_solicitacao, s.codigo_empresa FROM korva_mat.solicitacao_compra s;
CREATE VIEW korva_fin.empresa_titulo AS
  SELECT t.sequencial_titulo_pagar, t.codigo_empresa FROM korva_fin.titulo_pagar t;
GRANT SELECT ON korva_mat.empresa_cotacao, korva_mat.empresa_fornecedor_cotacao, korva_mat.empresa_linha_cotacao,
  korva_mat.empresa_processo, korva_mat.empresa_ordem, korva_mat.empresa_solicitacao, korva_fin.empresa_titulo
  TO korva_user;

ALTER TABLE korva_mat.processo_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY processo_compra_empresa ON korva_mat.processo_compra
  USING (codigo_empresa IN (SELECT pe.codigo_empresa FROM korva.permissao_empresa pe WHERE pe.usuario = upper(session_user::text)));

ALTER TABLE korva_mat.cotacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY cotacao_compra_empresa ON korva_mat.cotacao_compra
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_processo e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.ano_processo = cotacao_compra.ano_processo AND e.numero_processo = cotacao_compra.numero_processo));

ALTER TABLE korva_mat.cotacao_compra_fornecedor ENABLE ROW LEVEL SECURITY;
CREATE POLICY cotacao_compra_fornecedor_empresa ON korva_mat.cotacao_compra_fornecedor
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra = cotacao_compra_fornecedor.id_cotacao_compra));

ALTER TABLE korva_mat.cotacao_compra_material ENABLE ROW LEVEL SECURITY;
CREATE POLICY cotacao_compra_material_empresa ON korva_mat.cotacao_compra_material
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_fornecedor_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra_fornecedor = cotacao_compra_material.id_cotacao_compra_fornecedor));

ALTER TABLE korva_mat.cotacao_compra_forma_pagar ENABLE ROW LEVEL SECURITY;
CREATE POLICY cotacao_compra_forma_pagar_empresa ON korva_mat.cotacao_compra_forma_pagar
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_fornecedor_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra_fornecedor = cotacao_compra_forma_pagar.id_cotacao_compra_fornecedor));

ALTER TABLE korva_mat.cotacao_compra_material_log ENABLE ROW LEVEL SECURITY;
CREATE POLICY cotacao_compra_material_log_empresa ON korva_mat.cotacao_compra_material_log
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_linha_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra_material = cotacao_compra_material_log.id_cotacao_compra_material));

ALTER TABLE korva_mat.hist_alt_cotacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY hist_alt_cotacao_compra_empresa ON korva_mat.hist_alt_cotacao_compra
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra = hist_alt_cotacao_compra.id_cotacao_compra));

ALTER TABLE korva_mat.hist_vencedor_cotacao ENABLE ROW LEVEL SECURITY;
CREATE POLICY hist_vencedor_cotacao_empresa ON korva_mat.hist_vencedor_cotacao
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_cotacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.id_cotacao_compra = hist_vencedor_cotacao.id_cotacao_compra));

ALTER TABLE korva_mat.ordem_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY ordem_compra_empresa ON korva_mat.ordem_compra
  USING (codigo_empresa IN (SELECT pe.codigo_empresa FROM korva.permissao_empresa pe WHERE pe.usuario = upper(session_user::text)));

ALTER TABLE korva_mat.item_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY item_compra_empresa ON korva_mat.item_compra
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_ordem e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.ano_ordem_compra = item_compra.ano_ordem_compra AND e.numero_ordem_compra = item_compra.numero_ordem_compra));

ALTER TABLE korva_mat.ordem_compra_aprovacao ENABLE ROW LEVEL SECURITY;
CREATE POLICY ordem_compra_aprovacao_empresa ON korva_mat.ordem_compra_aprovacao
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_ordem e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.ano_ordem_compra = ordem_compra_aprovacao.ano_ordem_compra
                    AND e.numero_ordem_compra = ordem_compra_aprovacao.numero_ordem_compra));

ALTER TABLE korva_mat.pagamento_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY pagamento_compra_empresa ON korva_mat.pagamento_compra
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_processo e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.ano_processo = pagamento_compra.ano_processo AND e.numero_processo = pagamento_compra.numero_processo));

ALTER TABLE korva_mat.solicitacao_compra ENABLE ROW LEVEL SECURITY;
CREATE POLICY solicitacao_compra_empresa ON korva_mat.solicitacao_compra
  USING (codigo_empresa IN (SELECT pe.codigo_empresa FROM korva.permissao_empresa pe WHERE pe.usuario = upper(session_user::text)));

ALTER TABLE korva_mat.solicitacao_compra_anexos ENABLE ROW LEVEL SECURITY;
CREATE POLICY solicitacao_compra_anexos_empresa ON korva_mat.solicitacao_compra_anexos
  USING (EXISTS (SELECT 1 FROM korva_mat.empresa_solicitacao e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.ano_solicitacao = solicitacao_compra_anexos.ano_solicitacao
                    AND e.numero_solicitacao = solicitacao_compra_anexos.numero_solicitacao));

ALTER TABLE korva_fin.titulo_pagar ENABLE ROW LEVEL SECURITY;
CREATE POLICY titulo_pagar_empresa ON korva_fin.titulo_pagar
  USING (codigo_empresa IN (SELECT pe.codigo_empresa FROM korva.permissao_empresa pe WHERE pe.usuario = upper(session_user::text)));

ALTER TABLE korva_fin.pagamento_fatura ENABLE ROW LEVEL SECURITY;
CREATE POLICY pagamento_fatura_empresa ON korva_fin.pagamento_fatura
  USING (EXISTS (SELECT 1 FROM korva_fin.empresa_titulo e JOIN korva.permissao_empresa pe ON pe.codigo_empresa = e.codigo_empresa
                  WHERE pe.usuario = upper(session_user::text) AND e.sequencial_titulo_pagar = pagamento_fatura.sequencial_titulo_pagar));

-- Suppliers' payment preferences and bank data are shown where an instalment's payment data is
-- chosen (the closing dialog, while the orders await release): a login reads them only with the
-- update right and only for a supplier with instalments of such a process of its companies.
ALTER TABLE korva_fin.preferencia_pagamento ENABLE ROW LEVEL SECURITY;
CREATE POLICY preferencia_pagamento_parcelas ON korva_fin.preferencia_pagamento FOR SELECT
  USING ((SELECT korva.tem_direito('UPDATE'))
         AND EXISTS (SELECT 1 FROM korva_mat.pagamento_compra pc
                       JOIN korva_mat.processo_compra p ON p.ano_processo = pc.ano_processo
                                                       AND p.numero_processo = pc.numero_processo
                      WHERE pc.codigo_fornecedor = preferencia_pagamento.codigo_fornecedor AND p.situacao = 'D'));

-- Views read with the rights and rules of the reader.
ALTER VIEW korva_mat.participante_compra SET (security_invoker = true);
ALTER VIEW korva_mat.v_solicitacao_compra_aberto SET (security_invoker = true);
ALTER VIEW korva_mat.v_solicitacao_compra_usuario SET (security_invoker = true);
ALTER VIEW korva_mat.v_historico_consumo_compra SET (security_invoker = true);
ALTER VIEW korva_mat.v_situacao_processo_compra SET (security_invoker = true);
ALTER VIEW korva_fin.v_dados_forma_pagamento SET (security_invoker = true);
-- The portal's stand-ins and its own routines: 910_portal_web.sql.
