-- Demo: purchase requests in every status (awaiting approval, approved, not approved, written
-- off; "in purchase" and "bought" come with the processes of the next file) and request batches.

-- Creates one request the way the request screen fills it: the material's default purchase unit,
-- its warehouse in the company, the stock account and the warehouse's cost object for a stock
-- request, the consumption account and the requester's cost object for direct application.
-- Returns its year and number.
CREATE FUNCTION pg_temp.nova_solicitacao(p_empresa int, p_material numeric, p_quantidade numeric, p_data timestamp,
    p_aprovado char, p_funcionario int, p_lote numeric DEFAULT NULL, p_origem char DEFAULT 'P',
    p_observacao text DEFAULT NULL, p_prioridade int DEFAULT 0, p_marca text DEFAULT NULL)
RETURNS TABLE (ano numeric, numero numeric)
LANGUAGE plpgsql AS $$
DECLARE
  m record;
  v_tipo int;
  v_almox numeric;
  v_empenho varchar;
  v_objeto numeric;
  v_os numeric;
BEGIN
  SELECT mat.*, g.conta_contabil, g.codigo_empenho AS empenho_consumo,
         (SELECT c.unidade_medida_conversao FROM korva_mat.conversao_unidade c
           WHERE c.codigo_material = mat.codigo_material AND c.unidade_default = 1) AS unidade
    INTO m
    FROM korva_mat.material mat
    JOIN korva_mat.grupo g ON g.codigo_familia = mat.codigo_familia AND g.codigo_grupo = mat.codigo_grupo
   WHERE mat.codigo_material = p_material;
  v_tipo := CASE WHEN m.aplicacao_direta = 1 THEN 2 ELSE 1 END;
  v_almox := CASE p_empresa WHEN 1 THEN m.codigo_almoxarifado
                            WHEN 2 THEN CASE WHEN m.codigo_familia = 7 THEN 21 ELSE 20 END
                            ELSE 30 END;
  IF v_tipo = 1 THEN
    SELECT c.conta INTO v_empenho FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = m.conta_contabil;
    SELECT coalesce(a.codigo_objeto_custo, f.codigo_objeto_custo) INTO v_objeto
      FROM korva_mat.almoxarifado a, korva_rh.funcionario f
     WHERE a.codigo_almoxarifado = v_almox AND f.codigo_funcionario = p_funcionario;
  ELSE
    v_empenho := m.empenho_consumo;
    SELECT f.codigo_objeto_custo INTO v_objeto FROM korva_rh.funcionario f WHERE f.codigo_funcionario = p_funcionario;
    v_os := CASE WHEN p_empresa = 1 AND m.codigo_familia = 8 THEN 5001 + (p_material % 2)
                 WHEN p_empresa = 2 AND m.codigo_familia = 8 THEN 5004 END;
  END IF;
  ano := extract(year FROM p_data);
  numero := nextval('korva_mat.sq_solicitacao_compra');
  INSERT INTO korva_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, tipo, forma, data,
      codigo_material, quantidade, codigo_unidade_medida, previsao_entrega, marca, observacao, uso_interno,
      codigo_funcionario, codigo_almoxarifado, codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho,
      sequencial_ordem_servico, prioridade, aprovado, data_aprovacao, autorizante, codigo_usuario,
      id_solicitacao_lote, origem)
  VALUES (ano, numero, p_empresa, v_tipo, 1, p_data, p_material, p_quantidade, m.unidade,
          p_data::date + coalesce(m.lead_time, 10)::int, p_marca, p_observacao,
          CASE WHEN p_prioridade = 1 THEN 'Linha parada aguardando o material' END,
          p_funcionario, v_almox, v_objeto, v_objeto, v_empenho, v_os, p_prioridade, p_aprovado,
          CASE WHEN p_aprovado IN ('S', 'N') THEN p_data::date + CASE WHEN m.codigo_identificacao = 2 THEN 1 ELSE 0 END END,
          CASE WHEN p_aprovado IN ('S', 'N') AND m.codigo_identificacao = 2 THEN 'APROVADOR' END,
          (SELECT f.username FROM korva_rh.funcionario f WHERE f.codigo_funcionario = p_funcionario),
          p_lote, p_origem);
  RETURN NEXT;
END $$;

-- Request batches: 1, 2 and 4 closed (4 goes into a process), 3 still open.
INSERT INTO korva_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao, descricao, data_fechamento,
                                        usuario_fechamento)
VALUES
  (1, 1, current_date - 9, 'REPOSIÇÃO MENSAL DE LIMPEZA', localtimestamp(0) - interval '8 days', 'MCOSTA'),
  (2, 1, current_date - 7, 'MANUTENÇÃO PREVENTIVA DO FORNO 1', localtimestamp(0) - interval '6 days', 'COMPRADOR'),
  (3, 1, current_date - 3, 'MATERIAL DE ESCRITÓRIO - SEGUNDO SEMESTRE', NULL, NULL),
  (4, 1, current_date - 15, 'REPOSIÇÃO DE EPIS - SETOR DE PRODUÇÃO', localtimestamp(0) - interval '13 days', 'COMPRADOR'),
  (5, 2, current_date - 4, 'CONSUMO DA USINAGEM', localtimestamp(0) - interval '3 days', 'LFERREIRA');
SELECT setval('korva_mat.sq_solicitacao_lote', 100);

-- Approved requests of company 1 still free to enter a process (tracked and untracked items,
-- priorities, requests from the console, a material asked for twice, direct application).
SELECT pg_temp.nova_solicitacao(1, x.material, x.qtd, localtimestamp(0) - make_interval(days => x.dias), 'S', x.func,
                                NULL, x.origem, x.obs, x.prio, x.marca)
  FROM (VALUES
    (10105, 500, 6, 101, 'P', NULL, 0, NULL), (10106, 250, 6, 101, 'P', NULL, 0, NULL),
    (10107, 300, 5, 106, 'C', 'Consumo da linha 2', 0, NULL), (10108, 150, 5, 101, 'P', NULL, 1, NULL),
    (10207, 1000, 4, 101, 'P', NULL, 0, NULL), (10208, 200, 4, 102, 'P', NULL, 0, 'GLOBAL SWEET'),
    (10405, 120, 3, 101, 'P', 'Manter sob refrigeração', 0, NULL), (10406, 80, 3, 101, 'P', NULL, 0, NULL),
    (20401, 2000, 6, 102, 'P', NULL, 0, NULL), (20402, 5000, 6, 102, 'P', NULL, 0, NULL),
    (20403, 800, 5, 102, 'C', NULL, 0, NULL), (20404, 300, 5, 102, 'P', NULL, 0, NULL),
    (20405, 1500, 4, 102, 'P', 'Impressão conforme arte aprovada', 0, NULL), (20406, 10, 4, 102, 'P', NULL, 1, NULL),
    (30108, 4, 6, 106, 'P', 'Forno contínuo 1', 0, NULL), (30108, 2, 2, 106, 'P', 'Empacotadora 3', 1, NULL),
    (30109, 10, 5, 106, 'P', NULL, 0, NULL), (30110, 6, 5, 106, 'P', NULL, 0, 'SKF'),
    (30503, 8, 4, 106, 'P', NULL, 0, NULL), (30504, 50, 4, 106, 'P', NULL, 0, NULL),
    (30601, 30, 3, 106, 'P', 'Reforma do vestiário', 0, NULL), (30602, 5, 3, 106, 'P', NULL, 0, NULL),
    (40105, 24, 2, 103, 'P', NULL, 0, NULL), (40106, 12, 2, 103, 'P', NULL, 0, NULL),
    (60106, 40, 3, 103, 'P', NULL, 0, NULL), (60108, 100, 3, 103, 'P', NULL, 0, '3M'),
    (60109, 4, 2, 103, 'P', 'Trabalho em altura na cobertura', 1, NULL), (60110, 20, 2, 103, 'P', NULL, 0, NULL),
    (40201, 5, 2, 102, 'P', 'Novos postos do faturamento', 0, 'LOGITECH'), (40207, 2, 1, 102, 'P', NULL, 0, NULL),
    (80104, 1, 2, 106, 'P', 'Caldeira 2 - inspeção NR-13', 1, NULL)
  ) x(material, qtd, dias, func, origem, obs, prio, marca);

-- Awaiting approval, not approved and written off.
SELECT pg_temp.nova_solicitacao(x.empresa, x.material, x.qtd, localtimestamp(0) - make_interval(days => x.dias), x.aprovado,
                                x.func, NULL, 'P', x.obs)
  FROM (VALUES
    (1, 10111, 100, 2, 'P', 101, NULL), (1, 20211, 500, 2, 'P', 102, NULL), (1, 30211, 3, 1, 'P', 106, NULL),
    (1, 40211, 2, 1, 'P', 103, 'Backup do servidor de arquivos'), (1, 80102, 1, 1, 'P', 106, NULL),
    (1, 80103, 1, 3, 'P', 106, 'Balanças da expedição'), (2, 30211, 2, 2, 'P', 104, NULL),
    (1, 30311, 40, 12, 'N', 106, NULL), (1, 50211, 300, 10, 'N', 103, 'Quantidade acima do consumo'),
    (1, 60211, 10, 9, 'N', 103, NULL), (2, 60111, 12, 8, 'N', 104, NULL)
  ) x(empresa, material, qtd, dias, aprovado, func, obs);

-- A material whose identification asks for a special confirmation: saved without approval state.
SELECT pg_temp.nova_solicitacao(1, 50112, 30, localtimestamp(0) - interval '2 days', NULL, 103);

-- Batches 1, 2 (closed, offered), 3 (open) and 5 (company 2).
SELECT pg_temp.nova_solicitacao(x.empresa, x.material, x.qtd, localtimestamp(0) - make_interval(days => x.dias), 'S', x.func, x.lote)
  FROM (VALUES
    (1, 50106, 60, 9, 103, 1), (1, 50107, 40, 9, 103, 1), (1, 50108, 25, 9, 103, 1), (1, 50109, 20, 9, 103, 1),
    (1, 50110, 15, 9, 103, 1),
    (1, 30501, 2, 7, 106, 2), (1, 30502, 4, 7, 106, 2), (1, 30306, 40, 7, 106, 2), (1, 30307, 20, 7, 106, 2),
    (1, 40108, 50, 3, 103, 3), (1, 40109, 100, 3, 103, 3), (1, 40110, 60, 3, 103, 3),
    (2, 70301, 500, 4, 104, 5), (2, 70303, 500, 4, 104, 5), (2, 70305, 1000, 4, 104, 5)
  ) x(empresa, material, qtd, dias, func, lote);

-- Written off by hand (two approved, one awaiting approval, one not approved).
SELECT pg_temp.nova_solicitacao(1, x.material, x.qtd, localtimestamp(0) - make_interval(days => x.dias), x.aprovado, x.func)
  FROM (VALUES (20407, 100, 20, 'S', 102), (40107, 10, 18, 'P', 103), (60107, 15, 25, 'N', 103),
               (60112, 5, 14, 'S', 103)) x(material, qtd, dias, aprovado, func);
UPDATE korva_mat.solicitacao_compra
   SET data_baixa = localtimestamp(0) - interval '1 day', usuario_baixa = 'COMPRADOR'
 WHERE codigo_material IN (20407, 40107, 60107, 60112) AND ano_processo IS NULL;

-- Company 2 and company 3 requests free to enter a process.
SELECT pg_temp.nova_solicitacao(x.empresa, x.material, x.qtd, localtimestamp(0) - make_interval(days => x.dias), 'S', x.func)
  FROM (VALUES (2, 70104, 2000, 5, 104), (2, 70107, 800, 5, 104), (2, 70201, 1200, 3, 107), (2, 70208, 400, 3, 107),
               (2, 30101, 6, 2, 107), (2, 60101, 24, 2, 104), (3, 40101, 20, 2, 108), (3, 50105, 40, 2, 108))
       x(empresa, material, qtd, dias, func);

-- Attachments of some requests (the supplier receives those marked to be sent).
INSERT INTO korva_mat.solicitacao_compra_anexos (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao,
    nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
SELECT nextval('korva_mat.sq_solicitacao_compra_anexos'), s.ano_solicitacao, s.numero_solicitacao, a.nome, a.obs,
       convert_to(a.conteudo, 'UTF8'), a.enviar, 'COMPRADOR', s.data::date
  FROM korva_mat.solicitacao_compra s
  JOIN (VALUES (20405, 'arte_saco_laminado.txt', 'Arte aprovada pelo marketing', 'Arte do saco laminado stand up - versão 3', 1),
               (20405, 'memorial_interno.txt', 'Uso interno', 'Memorial de custos - não enviar', 0),
               (80104, 'escopo_inspecao_caldeira.txt', 'Escopo do serviço', 'Inspeção de segurança NR-13 da caldeira 2', 1),
               (40201, 'especificacao_mouse.txt', NULL, 'Mouse óptico USB, 1600 dpi, cabo de 1,8 m', 1))
       a(material, nome, obs, conteudo, enviar) ON a.material = s.codigo_material
 WHERE s.ano_processo IS NULL;
