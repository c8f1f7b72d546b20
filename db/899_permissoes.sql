-- What the application role KORVA_USER may do: read the registers and documents, write the
-- columns the screens write, draw sequence numbers and call the routines. Orders, their items
-- and instalments, quotation lines, winners and the logs are written by the routines (which run
-- with the owner's rights), never directly.

GRANT SELECT ON ALL TABLES IN SCHEMA korva_mat, korva_fis, korva_fin, korva_ven, korva_rh, korva_ger, korva_man
  TO korva_user;
GRANT SELECT ON korva.permissao_empresa, korva.empresas_permitidas, korva.usuarios_banco, korva.processo_notificacao,
                korva.auto_texto, korva.notificacao, korva.notificacao_anexo
  TO korva_user;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA korva, korva_mat, korva_fin, korva_ven TO korva_user;

-- Purchase processes and quotations.
GRANT INSERT, DELETE ON korva_mat.processo_compra TO korva_user;
GRANT UPDATE (descricao, sequencial_local_entrega, pos_for1, pos_for2, pos_for3, pos_for4, pos_for5, redespacho)
  ON korva_mat.processo_compra TO korva_user;
GRANT INSERT, DELETE ON korva_mat.cotacao_compra TO korva_user;
GRANT INSERT, DELETE ON korva_mat.cotacao_compra_fornecedor TO korva_user;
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
GRANT DELETE ON korva_mat.hist_alt_cotacao_compra TO korva_user;

-- Orders: instalments and the sending marks.
GRANT UPDATE (data_vencimento, valor_parcela, forma_pagamento, dados_pagamento) ON korva_mat.pagamento_compra TO korva_user;
GRANT UPDATE (enviada, data_envio) ON korva_mat.ordem_compra TO korva_user;

-- Requests and their attachments.
GRANT INSERT, UPDATE, DELETE ON korva_mat.solicitacao_compra TO korva_user;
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

-- Routines: callable by the application role only; the stand-ins of what happens outside the
-- module and the internal steps of the routines are not.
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
-- The portal's stand-ins and its own routines: 910_portal_web.sql.
