-- Demo: payment forms and conditions, purchasing parameters of the companies, participant bands,
-- supplier contracts and approval levels.

INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, data, tipo, dias) VALUES
  (1, 'À VISTA', 0, 'VI', 0), (2, 'ANTECIPADO', 0, 'VI', 0), (3, '28 DDL', 0, 'PR', 28), (4, '30 DDL', 0, 'PR', 30),
  (5, '45 DDL', 0, 'PR', 45), (6, '60 DDL', 0, 'PR', 60), (7, '90 DDL', 0, 'PR', 90), (8, 'DATA FIXA', 1, 'PR', 0),
  (9, '56 DDL', 0, 'PR', 56), (10, '84 DDL', 0, 'PR', 84), (11, '120 DDL', 0, 'PR', 120);

INSERT INTO korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor) VALUES
  (1, 'À VISTA', 0, NULL), (2, '30 DIAS', 0, NULL), (3, '30/60/90 DIAS', 0, NULL), (4, '28/56/84 DDL', 0, NULL),
  (5, '50% ANTECIPADO + 50% 30 DIAS', 0, NULL), (6, '45 DIAS', 0, NULL), (7, '30/60 DIAS', 0, NULL),
  (8, 'DATA FIXA', 0, NULL), (9, 'A COMBINAR (SEM PARCELAS)', 0, NULL),
  (10, '60 DIAS - MOINHO PG', 2, 1001), (11, '28 DDL COM 3% DE DESCONTO', 3, 1007),
  (12, '30/60/90/120 DIAS - AÇOS MINAS', 0, 1030), (13, 'À VISTA COM 5% DE DESCONTO', 5, 1021);
SELECT setval('korva_mat.sq_condicao_pagamento_compra', 100);

INSERT INTO korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra,
    codigo_forma_pagamento, data, percentual_pagamento, gerar_adiantamento)
VALUES
  (1, 1, 1, NULL, 100, 0), (2, 2, 4, NULL, 100, 0),
  (3, 3, 4, NULL, 33.33, 0), (4, 3, 6, NULL, 33.33, 0), (5, 3, 7, NULL, 33.34, 0),
  (6, 4, 3, NULL, 33.33, 0), (7, 4, 9, NULL, 33.33, 0), (8, 4, 10, NULL, 33.34, 0),
  (9, 5, 2, NULL, 50, 1), (10, 5, 4, NULL, 50, 0),
  (11, 6, 5, NULL, 100, 0), (12, 7, 4, NULL, 50, 0), (13, 7, 6, NULL, 50, 0),
  (14, 8, 8, current_date + 40, 100, 0),
  (15, 10, 6, NULL, 100, 0), (16, 11, 3, NULL, 100, 0),
  (17, 12, 4, NULL, 25, 0), (18, 12, 6, NULL, 25, 0), (19, 12, 7, NULL, 25, 0), (20, 12, 11, NULL, 25, 0),
  (21, 13, 1, NULL, 100, 0);
SELECT setval('korva_mat.sq_condicao_pagamento_compra_i', 100);

-- Company 1 uses the web portal, the BRC rules, approval levels and payment data on the
-- instalments, and allows several winners per material; company 2 counts delivery terms from the
-- approval; company 3 from the sending of the order.
INSERT INTO korva_mat.parametro_materiais (id_parametro_materiais, codigo_empresa, permite_varios_vencedores,
    utiliza_processo_web, url_processo_web, url_criptografia_cotacao, link_cotacao_web, utiliza_normativa_brc,
    ativar_alcadas_compras, aprovar_oc_alcada, utiliza_alcada_minimo, ativa_validacao_pagamento_oc,
    tipo_tolerancia_prazo_pagto, valor_tolerancia_prazo_pagto, metodo_calc_prazo_entrega_oc, imprime_prazo_pgto_oc,
    id_auto_texto_cotacao, id_auto_texto_ordem_compra, id_auto_texto_processo_web)
VALUES
  (1, 1, 1, 1, 'https://cotacoes.korvaalimentos.com.br/cotacao/', 'https://cotacoes.korvaalimentos.com.br/api/link/',
   'https://cotacoes.korvaalimentos.com.br', 1, 1, 1, 0, 1, 'D', 5, 'E', 'D', 1, 2, 3),
  (2, 2, 0, 0, NULL, NULL, 'https://www.valedoaco.ind.br/fornecedores', 0, 0, 0, 0, 0, 'P', 10, 'A', 'P', 1, 2, NULL),
  (3, 3, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 'D', 3, 'V', 'D', 1, NULL, NULL);

INSERT INTO korva_mat.parametro_cotacao_participante (id_param_cotacao_participante, id_parametro_materiais, valor_inicial,
    valor_final, quantidade_participante)
VALUES (1, 1, 0, 5000, 1), (2, 1, 5000.01, 50000, 2), (3, 1, 50000.01, 99999999, 3), (4, 2, 100000, 999999999, 3);

-- Supply contracts (prices per purchase unit): in force, expired, cancelled and written off.
INSERT INTO korva_mat.contrato_fornecedor (id_contrato_fornecedor, numero_contrato, codigo_fornecedor, codigo_empresa, data_inicio,
    data_validade, tipo_frete, prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega, situacao, data_baixa)
VALUES
  (1, 'CT-2024/011', 1001, 1, current_date - 270, current_date + 90, 'C', 7, 10, 2, 'A', NULL),
  (2, 'CT-2024/018', 1014, 1, current_date - 120, current_date + 60, 'C', 5, 2, 1, 'A', NULL),
  (3, 'CT-VA-0042', 1030, 2, current_date - 60, current_date + 120, 'F', 15, 12, 3, 'A', NULL),
  (4, 'CT-2023/090', 1024, 1, current_date - 400, current_date - 10, 'C', 3, 2, 1, 'A', NULL),
  (5, 'CT-2024/025', 1021, 1, current_date - 30, current_date + 180, 'C', 2, 13, 1, 'C', NULL),
  (6, 'CT-2024/031', 1019, 1, current_date - 15, current_date + 30, 'R', 3, 7, 1, 'A', NULL),
  (7, 'CT-2024/007', 1027, 1, current_date - 200, current_date + 200, 'C', 10, 2, 1, 'A', current_date - 20);
INSERT INTO korva_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material,
    valor_unitario, valor_imposto)
VALUES
  (1, 1, 10101, 77.50, 0), (2, 1, 10102, 95.00, 0),
  (3, 2, 30101, 285.00, 5), (4, 2, 30102, 312.00, 5), (5, 2, 30103, 330.00, 5),
  (6, 3, 70101, 7200.00, 5), (7, 3, 70102, 7350.00, 5),
  (8, 4, 50101, 42.00, 0),
  (9, 5, 40101, 290.00, 10),
  (10, 6, 30101, 279.90, 5), (11, 6, 30105, 149.00, 5),
  (12, 7, 60101, 198.00, 0);

-- Approval levels of company 1: raw materials and packaging by value bands, the other stock
-- groups by level; two groups (3.6 and 5.2) have no rule. Direct application by cost object.
INSERT INTO korva_ger.alcada_wf (id_alcada_wf, codigo_empresa, descricao) VALUES (1, 1, 'ALÇADAS KORVA ALIMENTOS');
INSERT INTO korva_ger.alcada_wf_grupo (id_alcada_wf_grupo, id_alcada_wf, codigo_familia, codigo_grupo, alcada_valor,
    nivel_1, nivel_2, nivel_3, nivel_4, condicoes_fornecimento)
SELECT row_number() OVER (ORDER BY g.codigo_familia, g.codigo_grupo), 1, g.codigo_familia, g.codigo_grupo,
       CASE WHEN g.codigo_familia IN (1, 2) THEN 1 ELSE 0 END,
       CASE WHEN g.codigo_familia IN (1, 2) THEN NULL ELSE 'APROVADOR' END, NULL, NULL, NULL,
       CASE WHEN g.codigo_familia = 1
            THEN 'Produtos alimentícios: enviar laudo de análise (COA) de cada lote; transporte em veículo higienizado '
                 || 'e com temperatura controlada quando aplicável; validade mínima de 2/3 da vida útil na entrega.' END
  FROM korva_mat.grupo g
 WHERE g.codigo_familia IN (1, 2, 3, 4, 5, 6) AND (g.codigo_familia, g.codigo_grupo) NOT IN ((3, 6), (5, 2), (3, 7));
INSERT INTO korva_ger.alcada_wf_grupo_valor (id_alcada_wf_grupo_valor, id_alcada_wf_grupo, alcada_valor, nivel_1, nivel_2)
SELECT row_number() OVER (ORDER BY g.id_alcada_wf_grupo, b.limite), g.id_alcada_wf_grupo, b.limite, b.n1, b.n2
  FROM korva_ger.alcada_wf_grupo g
 CROSS JOIN (VALUES (10000, 'APROVADOR', NULL), (100000, 'APROVADOR', 'MCOSTA'), (99999999, 'MCOSTA', 'APROVADOR')) b(limite, n1, n2)
 WHERE g.alcada_valor = 1;
INSERT INTO korva_ger.alcada_wf_custo (id_alcada_wf_custo, id_alcada_wf, codigo_objeto_custo, alcada_valor, nivel_1) VALUES
  (1, 1, 1030, 0, 'APROVADOR'), (2, 1, 1040, 1, NULL), (3, 1, 1010, 0, 'APROVADOR');
INSERT INTO korva_ger.alcada_wf_custo_valor (id_alcada_wf_custo_valor, id_alcada_wf_custo, alcada_valor, nivel_1, nivel_2)
VALUES (1, 2, 5000, 'APROVADOR', NULL), (2, 2, 50000, 'APROVADOR', 'MCOSTA');
