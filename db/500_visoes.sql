-- Views the screens read.

-- Purchase units of each material, with the stock unit itself (factor 1) when no conversion
-- row names it.
CREATE VIEW korva_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator_conversao, c.unidade_default,
         u.descricao
    FROM korva_mat.conversao_unidade c
    JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = c.unidade_medida_conversao
  UNION ALL
  SELECT m.codigo_material, m.codigo_unidade_medida, 1::numeric, 0::numeric, u.descricao
    FROM korva_mat.material m
    JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
   WHERE NOT EXISTS (SELECT 1 FROM korva_mat.conversao_unidade c
                      WHERE c.codigo_material = m.codigo_material
                        AND c.unidade_medida_conversao = m.codigo_unidade_medida);

-- Active warehouses.
CREATE VIEW korva_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa, a.codigo_objeto_custo,
         oc.descricao AS descricao_objeto_custo, a.ativo
    FROM korva_mat.almoxarifado a
    LEFT JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = a.codigo_objeto_custo
   WHERE a.ativo = 1;

-- BRC homologations of the suppliers with their situation today: VIGENTE, VENCIDA, CANCELADA
-- or AGUARDANDO (not yet started).
CREATE VIEW korva_mat.v_brc_homolog_forncedor AS
  SELECT h.codigo_fornecedor, h.id_homolog_fornecedor, h.data_inicial, h.data_final,
         CASE WHEN h.cancelada = 1 THEN 'CANCELADA'
              WHEN current_date < h.data_inicial THEN 'AGUARDANDO'
              WHEN current_date > h.data_final THEN 'VENCIDA'
              ELSE 'VIGENTE' END::varchar(20) AS descricao_situacao,
         f.razao_social
    FROM korva_mat.brc_homolog_fornecedor h
    JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = h.codigo_fornecedor;

-- Suppliers taking part in a purchase process.
CREATE VIEW korva_mat.participante_compra AS
  SELECT c.ano_processo, c.numero_processo, cf.codigo_fornecedor, cf.id_cotacao_compra_fornecedor,
         cf.ordem, cf.contato_vendedor AS vendedor
    FROM korva_mat.cotacao_compra_fornecedor cf
    JOIN korva_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra;

-- Entities with their tax id formatted and their roles.
CREATE VIEW korva_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.cgc,
         CASE WHEN e.tipo_pessoa = 'J' THEN korva.formata_cnpj(e.cgc) ELSE korva.formata_cpf(e.cgc) END AS cgc_formatado,
         e.tipo_pessoa, e.inscricao_estadual, e.endereco, e.numero, e.bairro, e.cidade, e.uf, e.cep,
         e.fone, e.fax, e.e_mail, e.ativa,
         (SELECT string_agg(r.codigo_tipo_entidade::text, ',' ORDER BY r.codigo_tipo_entidade)
            FROM korva_ven.relacionamento_entidade r WHERE r.id_entidade = e.id_entidade) AS tipos_entidade
    FROM korva_ven.entidade e;

-- Payment preferences of the suppliers with the wording of the PIX key type and the payment data
-- as one text.
CREATE VIEW korva_fin.v_dados_forma_pagamento AS
  SELECT p.codigo_fornecedor, p.sequencial, p.forma_pagamento, p.codigo_banco, p.agencia, p.digito_agencia,
         p.conta, p.digito_conta, p.tipo_conta, p.tipo_chave,
         CASE p.tipo_chave WHEN '01' THEN 'CPF/CNPJ' WHEN '02' THEN 'Telefone' WHEN '03' THEN 'E-mail'
                           WHEN '04' THEN 'Chave Aleatória' WHEN '05' THEN 'Dados Bancários' END::varchar(30)
           AS descricao_tipo_chave,
         p.chave_pix, p.nome_favorecido, p.cpf_cnpj_favorecido, p.tipo_pessoa, p.forma_lancamento,
         substr(CASE
                  WHEN p.forma_lancamento = 'B' THEN 'Boleto bancário'
                  WHEN p.tipo_conta = 3 AND p.tipo_chave IS DISTINCT FROM '05'
                    THEN 'PIX (' || coalesce(CASE p.tipo_chave WHEN '01' THEN 'CPF/CNPJ' WHEN '02' THEN 'Telefone'
                                                  WHEN '03' THEN 'E-mail' WHEN '04' THEN 'Chave Aleatória' END, '')
                         || '): ' || coalesce(p.chave_pix, '')
                  ELSE 'Banco ' || coalesce(p.codigo_banco, '') || ' Ag. ' || coalesce(p.agencia, '')
                       || coalesce('-' || nullif(p.digito_agencia, ''), '')
                       || ' Conta ' || coalesce(p.conta, '') || coalesce('-' || nullif(p.digito_conta, ''), '')
                END
                || coalesce(' - ' || p.nome_favorecido, '')
                || coalesce(' (' || p.cpf_cnpj_favorecido || ')', ''), 1, 400)::varchar(400) AS dados_pagamentos
    FROM korva_fin.preferencia_pagamento p;

-- Every purchase request with the names of its material, family, group, units, commitment and
-- service order, and ORDEM_COMPRA: the number of the order that bought it (0 when none).
CREATE VIEW korva_mat.v_solicitacao_compra_aberto AS
  SELECT s.*,
         m.nome AS material,
         m.codigo_familia,
         fa.nome AS familia,
         m.codigo_grupo,
         gr.nome AS grupo,
         m.codigo_antigo,
         m.codigo_unidade_medida AS unidade_medida_material,
         um.descricao AS unidade_medida,
         em.descricao AS empenho,
         em.codigo_grupo_empenho,
         ge.descricao AS grupo_empenho,
         os.descricao_ordem_servico,
         coalesce(ic.numero_ordem_compra, 0) AS ordem_compra
    FROM korva_mat.solicitacao_compra s
    JOIN korva_mat.material m ON m.codigo_material = s.codigo_material
    JOIN korva_mat.familia fa ON fa.codigo_familia = m.codigo_familia
    JOIN korva_mat.grupo gr ON gr.codigo_familia = m.codigo_familia AND gr.codigo_grupo = m.codigo_grupo
    LEFT JOIN korva_mat.unidade_medida um ON um.codigo_unidade_medida = s.codigo_unidade_medida
    LEFT JOIN korva_ger.empenho em ON em.codigo_empenho = s.codigo_empenho
    LEFT JOIN korva_ger.grupo_empenho ge ON ge.codigo_grupo_empenho = em.codigo_grupo_empenho
    LEFT JOIN korva_man.ordem_servico os ON os.sequencial_ordem_servico = s.sequencial_ordem_servico
    LEFT JOIN korva_mat.item_compra ic ON ic.id_item_compra = s.id_item_compra;

-- The requests of the companies the session's user may see.
CREATE VIEW korva_mat.v_solicitacao_compra_usuario AS
  SELECT v.*
    FROM korva_mat.v_solicitacao_compra_aberto v
   WHERE v.codigo_empresa IN (SELECT p.codigo_empresa FROM korva.empresas_permitidas p);

-- One row per request for the consumption and purchase history report. SEQUENCIAL_SOLICITACAO
-- is the number written with the year's digits followed by the request number's digits.
CREATE VIEW korva_mat.v_historico_consumo_compra AS
  SELECT ((s.ano_solicitacao::text || s.numero_solicitacao::text)::numeric) AS sequencial_solicitacao,
         s.ano_solicitacao, s.numero_solicitacao, s.codigo_empresa, s.data, s.previsao_entrega,
         fu.nome AS solicitante,
         s.codigo_material, m.nome AS material, fa.nome AS familia, gr.nome AS grupo,
         s.quantidade, s.codigo_unidade_medida,
         coalesce(m.percentual_icms_entrada, 0) AS icms_entrada,
         coalesce(m.percentual_ipi_entrada, 0) AS ipi_entrada,
         coalesce(m.percentual_icms_saida, 0) AS icms_saida,
         coalesce(m.percentual_ipi_saida, 0) AS ipi_saida,
         s.observacao
    FROM korva_mat.solicitacao_compra s
    JOIN korva_mat.material m ON m.codigo_material = s.codigo_material
    JOIN korva_mat.familia fa ON fa.codigo_familia = m.codigo_familia
    JOIN korva_mat.grupo gr ON gr.codigo_familia = m.codigo_familia AND gr.codigo_grupo = m.codigo_grupo
    LEFT JOIN korva_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario;
CREATE INDEX solicitacao_compra_sequencial ON korva_mat.solicitacao_compra
  (((ano_solicitacao::text || numero_solicitacao::text)::numeric));

-- Derived status of every purchase process (see situacao_processo_compra); a filter on the
-- company and the opening date reaches the process table's index.
CREATE VIEW korva_mat.v_situacao_processo_compra AS
  SELECT p.ano_processo, p.numero_processo, p.codigo_empresa, p.data_abertura, s.codigo_situacao_compra,
         korva_mat.descricao_situacao_compra(s.codigo_situacao_compra) AS situacao_compra
    FROM korva_mat.processo_compra p
   CROSS JOIN LATERAL korva_mat.situacao_processo_compra(p.ano_processo, p.numero_processo, p.situacao) s;
