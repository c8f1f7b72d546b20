-- Demo: users, companies, configuration, currencies, holidays, accounts, cost objects, employees.
-- Dates are relative to the day the database is built, so the demo always looks current.

-- Login roles of the demo (cluster-wide, created once). The buyers have every right; JSOUZA may
-- not change records, LFERREIRA may not delete; CONSULTA only reads; APROVADOR reads and approves
-- requests and orders; KORVA_WEB is the account of the web quotation portal and reaches only the
-- portal's routines. No passwords: the demo cluster trusts its own socket.
DO $$
DECLARE
  r text;
BEGIN
  FOREACH r IN ARRAY ARRAY['comprador', 'mcosta', 'jsouza', 'lferreira', 'consulta', 'aprovador', 'korva_web'] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN
      EXECUTE format('CREATE ROLE %I LOGIN', r);
    END IF;
  END LOOP;
  FOREACH r IN ARRAY ARRAY['comprador', 'mcosta', 'jsouza', 'lferreira', 'consulta', 'aprovador'] LOOP
    EXECUTE format('GRANT korva_user TO %I', r);
  END LOOP;
  GRANT korva_aprovador TO aprovador;
  -- The portal's account is no user of the module (a cluster built before may have made it one).
  FOR r IN SELECT g.rolname || ' FROM ' || m.rolname
              FROM pg_auth_members a
              JOIN pg_roles g ON g.oid = a.roleid
              JOIN pg_roles m ON m.oid = a.member
             WHERE (m.rolname = 'korva_web' AND g.rolname IN ('korva_user', 'korva_externo'))
                OR (m.rolname = 'aprovador' AND g.rolname = 'korva_externo') LOOP
    EXECUTE 'REVOKE ' || r;
  END LOOP;
END $$;

-- The portal's account reaches only the routines of its links (910_portal_web.sql).

INSERT INTO korva.direito_usuario (usuario, no_insert, no_update, no_delete) VALUES
  ('COMPRADOR', 0, 0, 0), ('MCOSTA', 0, 0, 0), ('JSOUZA', 0, 1, 0), ('LFERREIRA', 0, 0, 1),
  ('CONSULTA', 1, 1, 1), ('APROVADOR', 1, 1, 1), ('POSTGRES', 0, 0, 0), ('KORVA', 0, 0, 0)
ON CONFLICT (usuario) DO NOTHING;

UPDATE korva.config_korva
   SET moeda_nacional = 1, moeda_estrangeira1 = 2, utiliza_baixa_solicit_compra = 1, plano_contas_unificado = 0,
       utiliza_grupo_contas = 0, data_solicitacao_compra = 1, utiliza_replicacao_dados = 0, utiliza_lead_time = 0,
       mascara_cnpj = '99.999.999/9999-99', codigo_pais_empresa = 1058;

-- Companies: 1 follows the BRC rules; 3 is in Paraguay (country code 5860).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
    bairro, cidade, uf, cep, fone, fax, e_mail, e_mail_comprador, smtp, porta, codigo_pais, condicoes_gerais_fornecimento)
VALUES
  (1, 'KORVA ALIMENTOS S.A.', 'KORVA ALIMENTOS', '12345678000195', '254123987', 'Rodovia BR-277', 'Km 12',
   'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000', '(42) 3220-1000', '(42) 3220-1001',
   'contato@korvaalimentos.com.br', 'compras@korvaalimentos.com.br', 'smtp.korvaalimentos.com.br', 587, 1058,
   'Entregas de segunda a sexta-feira, das 8h às 16h. Toda nota fiscal deve citar o número da ordem de compra. '
   || 'Produtos alimentícios devem vir com laudo de análise e lote rastreável.'),
  (2, 'METALURGICA VALE DO ACO LTDA', 'VALE DO AÇO', '23456789000106', '0623451230011', 'Avenida Pedro Linhares', '1450',
   'Bom Retiro', 'Ipatinga', 'MG', '35160-292', '(31) 3821-4500', '(31) 3821-4501',
   'contato@valedoaco.ind.br', 'suprimentos@valedoaco.ind.br', 'smtp.valedoaco.ind.br', 587, 1058,
   'Entregas de segunda a sexta-feira, das 7h às 17h. Materiais sem certificado de qualidade serão devolvidos.'),
  (3, 'KORVA PARAGUAY S.A.', 'KORVA PY', '80012345-6', NULL, 'Avenida Mariscal López', '3500',
   'Villa Morra', 'Asunción', NULL, '1209', '(595 21) 600-100', '(595 21) 600-101',
   'contacto@korva.com.py', 'compras@korva.com.py', 'smtp.korva.com.py', 587, 5860,
   'Entregas de lunes a viernes, de 8h a 16h.');

INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

INSERT INTO korva.permissao_empresa (usuario, codigo_empresa)
SELECT u, e FROM unnest(ARRAY['COMPRADOR', 'MCOSTA', 'LFERREIRA', 'CONSULTA', 'APROVADOR', 'KORVA_WEB']) u CROSS JOIN generate_series(1, 3) e
UNION ALL SELECT 'JSOUZA', 1;

-- Currency indices with daily values from two years back to a month ahead.
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra, sigla) VALUES
  (1, 'REAL', 'R$', 'BRL'), (2, 'DOLAR', 'US$', 'USD'), (3, 'GUARANI', 'Gs', 'PYG'), (4, 'EURO', '€', 'EUR');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, d, round((5.10 + 0.25 * sin((d - date '2000-01-01') / 45.0) + 0.0004 * (d - current_date))::numeric, 4)
  FROM generate_series(current_date - 730, current_date + 30, interval '1 day') g(d0), LATERAL (SELECT g.d0::date AS d) x
UNION ALL
SELECT 3, d, round((0.00068 + 0.00003 * cos((d - date '2000-01-01') / 60.0))::numeric, 8)
  FROM generate_series(current_date - 730, current_date + 30, interval '1 day') g(d0), LATERAL (SELECT g.d0::date AS d) x
UNION ALL
SELECT 4, d, round((5.60 + 0.20 * sin((d - date '2000-01-01') / 50.0))::numeric, 4)
  FROM generate_series(current_date - 730, current_date + 30, interval '1 day') g(d0), LATERAL (SELECT g.d0::date AS d) x;

-- National holidays of last, this and next year; one holiday of company 1's city.
INSERT INTO korva_fin.feriado (codigo_empresa, data, descricao)
SELECT NULL, make_date(y, m, d), nome
  FROM generate_series(extract(year FROM current_date)::int - 1, extract(year FROM current_date)::int + 1) y,
       (VALUES (1, 1, 'Confraternização Universal'), (4, 21, 'Tiradentes'), (5, 1, 'Dia do Trabalho'),
               (9, 7, 'Independência do Brasil'), (10, 12, 'Nossa Senhora Aparecida'), (11, 2, 'Finados'),
               (11, 15, 'Proclamação da República'), (11, 20, 'Dia da Consciência Negra'), (12, 25, 'Natal')) f(m, d, nome)
UNION ALL
SELECT 1, make_date(y, 9, 15), 'Aniversário de Ponta Grossa'
  FROM generate_series(extract(year FROM current_date)::int - 1, extract(year FROM current_date)::int + 1) y;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES
  (1, 'PAGAMENTO NORMAL'), (2, 'COMPENSAÇÃO DE CRÉDITO'), (3, 'DEVOLUÇÃO DE MERCADORIA');
INSERT INTO korva_fin.especie_titulo (codigo_especie, descricao) VALUES
  ('DP', 'DUPLICATA'), ('NF', 'NOTA FISCAL'), ('BL', 'BOLETO'), ('RC', 'RECIBO');

-- Chart of accounts of companies 1 and 3 (company 2 is a branch of 1 and uses its accounts).
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai,
                                      possui_centro_custo)
VALUES
  (100, 1, '1', 'ATIVO', NULL, 0),
  (110, 1, '1.1', 'ATIVO CIRCULANTE', 100, 0),
  (113, 1, '1.1.3', 'ESTOQUES', 110, 0),
  (1131, 1, '1.1.3.01', 'ESTOQUE DE MATÉRIAS-PRIMAS', 113, 0),
  (1132, 1, '1.1.3.02', 'ESTOQUE DE EMBALAGENS', 113, 0),
  (1133, 1, '1.1.3.03', 'ESTOQUE DE MATERIAIS DE MANUTENÇÃO', 113, 0),
  (1134, 1, '1.1.3.04', 'ESTOQUE DE MATERIAIS DE ESCRITÓRIO E LIMPEZA', 113, 0),
  (300, 1, '3', 'DESPESAS', NULL, 0),
  (310, 1, '3.1', 'DESPESAS OPERACIONAIS', 300, 0),
  (3101, 1, '3.1.01', 'MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS', 310, 1),
  (3102, 1, '3.1.02', 'MATERIAL DE ESCRITÓRIO', 310, 1),
  (3103, 1, '3.1.03', 'MATERIAL DE LIMPEZA E HIGIENE', 310, 1),
  (3104, 1, '3.1.04', 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', 310, 1),
  (3105, 1, '3.1.05', 'SERVIÇOS DE TERCEIROS', 310, 1),
  (3106, 1, '3.1.06', 'JUROS E MULTAS PAGOS', 310, 0),
  (3107, 1, '3.1.07', 'DESCONTOS OBTIDOS', 310, 0),
  (3108, 1, '3.1.08', 'DESPESAS BANCÁRIAS', 310, 0),
  (5300, 3, '3', 'GASTOS', NULL, 0),
  (5301, 3, '3.1.01', 'MANTENIMIENTO', 5300, 1),
  (5302, 3, '3.1.02', 'MATERIAL DE OFICINA', 5300, 1),
  (5306, 3, '3.1.06', 'INTERESES Y MULTAS', 5300, 0),
  (5307, 3, '3.1.07', 'DESCUENTOS OBTENIDOS', 5300, 0);

INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, codigo_empresa) VALUES
  (1010, 'PRODUÇÃO - LINHA DE BISCOITOS', 1, 1),
  (1020, 'PRODUÇÃO - LINHA DE MASSAS', 1, 1),
  (1030, 'MANUTENÇÃO INDUSTRIAL', 1, 1),
  (1040, 'ADMINISTRATIVO', 1, 1),
  (1050, 'LOGÍSTICA E EXPEDIÇÃO', 1, 1),
  (1060, 'QUALIDADE', 1, 1),
  (1090, 'PROJETO AMPLIAÇÃO (ENCERRADO)', 0, 1),
  (2010, 'LAMINAÇÃO', 1, 2),
  (2020, 'USINAGEM', 1, 2),
  (2030, 'MANUTENÇÃO MECÂNICA', 1, 2),
  (2040, 'ADMINISTRATIVO VALE DO AÇO', 1, 2),
  (3010, 'ADMINISTRACIÓN ASUNCIÓN', 1, 3),
  (3020, 'DEPÓSITO ASUNCIÓN', 1, 3);

INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (3101, 1030), (3101, 2030), (3102, 1040), (3103, 1040), (3103, 1050), (3104, 1030);

INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao) VALUES
  (1, 'MATERIAIS DE CONSUMO'), (2, 'MANUTENÇÃO'), (3, 'ESTOQUE');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
  ('1.1.3.01', 'ESTOQUE DE MATÉRIAS-PRIMAS', 1, 1, 3),
  ('1.1.3.02', 'ESTOQUE DE EMBALAGENS', 1, 1, 3),
  ('1.1.3.03', 'ESTOQUE DE MATERIAIS DE MANUTENÇÃO', 1, 1, 3),
  ('1.1.3.04', 'ESTOQUE DE MATERIAIS DE ESCRITÓRIO E LIMPEZA', 1, 1, 3),
  ('3.1.01', 'MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS', 1, 1, 2),
  ('3.1.02', 'MATERIAL DE ESCRITÓRIO', 1, 1, 1),
  ('3.1.03', 'MATERIAL DE LIMPEZA E HIGIENE', 1, 1, 1),
  ('3.1.04', 'EQUIPAMENTOS DE PROTEÇÃO INDIVIDUAL', 1, 1, 1),
  ('3.1.05', 'SERVIÇOS DE TERCEIROS', 1, 1, 2),
  ('3.1.09', 'BRINDES E EVENTOS (DESATIVADO)', 0, 1, 1);

-- Business entity roles.
INSERT INTO korva_ven.tipo_entidade (codigo_tipo_entidade, descricao) VALUES
  (1, 'CLIENTE'), (2, 'REPRESENTANTE'), (3, 'FORNECEDOR'), (4, 'TRANSPORTADORA'), (7, 'FUNCIONÁRIO');

-- Employees, each with an entity and e-mails (the buyers' purchasing addresses are senders).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, tipo_pessoa, cidade, uf, fone, e_mail, ativa)
VALUES
  (9001, 9001, 'ANA PAULA COMPRADORA', NULL, '52998224725', 'F', 'Ponta Grossa', 'PR', '(42) 3220-1010', 'ana.paula@korvaalimentos.com.br', 1),
  (9002, 9002, 'MARCOS COSTA', NULL, '11144477735', 'F', 'Ponta Grossa', 'PR', '(42) 3220-1011', 'marcos.costa@korvaalimentos.com.br', 1),
  (9003, 9003, 'JULIANA SOUZA', NULL, '39053344705', 'F', 'Ponta Grossa', 'PR', '(42) 3220-1012', 'juliana.souza@korvaalimentos.com.br', 1),
  (9004, 9004, 'LUCAS FERREIRA', NULL, '74682489070', 'F', 'Ipatinga', 'MG', '(31) 3821-4510', 'lucas.ferreira@valedoaco.ind.br', 1),
  (9005, 9005, 'ROBERTO ALMEIDA', NULL, '28625587887', 'F', 'Ponta Grossa', 'PR', '(42) 3220-1020', 'roberto.almeida@korvaalimentos.com.br', 1),
  (9006, 9006, 'CARLA MENDES', NULL, '83819745000', 'F', 'Ponta Grossa', 'PR', '(42) 3220-1030', 'carla.mendes@korvaalimentos.com.br', 1),
  (9007, 9007, 'PEDRO HENRIQUE LIMA', NULL, '06790757051', 'F', 'Ipatinga', 'MG', '(31) 3821-4520', 'pedro.lima@valedoaco.ind.br', 1),
  (9008, 9008, 'SOFÍA BENÍTEZ', NULL, '4567890', 'F', 'Asunción', NULL, '(595 21) 600-110', 'sofia.benitez@korva.com.py', 1);
INSERT INTO korva_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade)
SELECT id_entidade, 7 FROM korva_ven.entidade WHERE id_entidade BETWEEN 9001 AND 9008;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('korva_ven.sq_entidade_email'), e.id_entidade, t.tipo, t.email
  FROM (VALUES (9001, 'CP', 'ana.paula@korvaalimentos.com.br'), (9001, 'PE', 'anapaula.compras@gmail.com'),
               (9002, 'CP', 'marcos.costa@korvaalimentos.com.br'), (9003, 'CP', 'juliana.souza@korvaalimentos.com.br'),
               (9004, 'CP', 'lucas.ferreira@valedoaco.ind.br'), (9005, 'FI', 'roberto.almeida@korvaalimentos.com.br'),
               (9008, 'CP', 'sofia.benitez@korva.com.py')) t(id, tipo, email)
  JOIN korva_ven.entidade e ON e.id_entidade = t.id;

INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, id_entidade, codigo_empresa, codigo_objeto_custo,
                                  permite_prorrogar_entr_venc, alterar_empenho_solicit_compra)
VALUES
  (101, 'ANA PAULA COMPRADORA', 'COMPRADOR', 9001, 1, 1040, 1, 1),
  (102, 'MARCOS COSTA', 'MCOSTA', 9002, 1, 1040, 0, 1),
  (103, 'JULIANA SOUZA', 'JSOUZA', 9003, 1, 1060, 0, 0),
  (104, 'LUCAS FERREIRA', 'LFERREIRA', 9004, 2, 2040, 0, 0),
  (105, 'ROBERTO ALMEIDA', 'APROVADOR', 9005, 1, 1040, 0, 0),
  (106, 'CARLA MENDES', NULL, 9006, 1, 1030, 0, 0),
  (107, 'PEDRO HENRIQUE LIMA', NULL, 9007, 2, 2030, 0, 0),
  (108, 'SOFÍA BENÍTEZ', NULL, 9008, 3, 3010, 0, 0);

INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (1010, 101), (1020, 101), (1030, 101), (1050, 101), (1060, 101), (2030, 101),
  (1010, 102), (1030, 102), (1060, 103), (2010, 104), (2020, 104), (2030, 104),
  (1030, 106), (2030, 107), (3010, 108), (3020, 108);

INSERT INTO korva_man.ordem_servico (sequencial_ordem_servico, codigo_empresa, descricao_ordem_servico, data_abertura,
                                     data_pre_encerramento, data_encerramento)
VALUES
  (5001, 1, 'TROCA DE ROLAMENTOS DA EMPACOTADORA 3', current_date - 20, NULL, NULL),
  (5002, 1, 'REVISÃO DO FORNO CONTÍNUO 1', current_date - 12, NULL, NULL),
  (5003, 1, 'REFORMA DO PISO DA EXPEDIÇÃO', current_date - 90, current_date - 30, current_date - 25),
  (5004, 2, 'MANUTENÇÃO DO LAMINADOR 2', current_date - 8, NULL, NULL),
  (5005, 2, 'TROCA DAS CORREIAS DO TORNO CNC', current_date - 40, current_date - 2, NULL);

-- Notification processes and mail texts.
INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default, tamanho_maximo_anexo) VALUES
  (1, 'FINANCEIRO', 'financeiro@korvaalimentos.com.br', 5),
  (2, 'COMPRAS', 'compras@korvaalimentos.com.br', 5);
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (1, 2, 'SOLICITAÇÃO DE COTAÇÃO', 'Solicitação de cotação - Processo <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'A <RAZAO_SOCIAL_EMPRESA> solicita à <RAZAO_SOCIAL_FORNECEDOR> cotação dos materiais do processo de compra <NUMERO_PROCESSO>, '
   || 'conforme arquivo anexo (<LISTA_ANEXO>).' || chr(10) ||
   'Cotação on-line: <LINK_COTACAO>' || chr(10) || chr(10) ||
   'Atenciosamente,' || chr(10) || '<NOME_COMPRADOR>' || chr(10) || '<E_MAIL_COMPRADOR> - <FONE_EMPRESA>' || chr(10) ||
   '<ENDERECO_EMPRESA>'),
  (2, 2, 'ORDEM DE COMPRA', 'Ordem de compra <NUMERO_ORDEM_COMPRA> - <RAZAO_SOCIAL_EMPRESA>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'Segue a ordem de compra <NUMERO_ORDEM_COMPRA> referente ao processo <NUMERO_PROCESSO>. Arquivos: <LISTA_ANEXO>.' ||
   chr(10) || 'Favor confirmar o recebimento e o prazo de entrega.' || chr(10) || chr(10) ||
   'Atenciosamente,' || chr(10) || '<NOME_COMPRADOR>' || chr(10) || '<E_MAIL_COMPRADOR>'),
  (3, 2, 'CONVITE PORTAL DE COTAÇÕES', 'Convite para cotação on-line - Processo <NUMERO_PROCESSO>',
   'Prezado(a) <NOME_VENDEDOR>,' || chr(10) || chr(10) ||
   'A <RAZAO_SOCIAL_EMPRESA> convida a <RAZAO_SOCIAL_FORNECEDOR> a informar seus preços no portal de cotações:' ||
   chr(10) || '<LINK_COTACAO>' || chr(10) || chr(10) || 'Atenciosamente,' || chr(10) || '<NOME_COMPRADOR>'),
  (4, 1, 'AVISO DE PAGAMENTO', 'Aviso de pagamento - <RAZAO_SOCIAL_EMPRESA>',
   'Informamos que o pagamento referente aos títulos listados foi programado.');

-- Financial parameters: fines, arrears and other expenses go to addition 1; early-payment,
-- rebate and daily discounts to discount 1.
INSERT INTO korva_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
    pag_acrescimo1_multa, pag_acrescimo1_mora, pag_acrescimo1_outros, pag_acrescimo2_permite_valor,
    pag_desconto1_desconto_ate, pag_desconto1_abatimento, pag_desconto1_desconto_diario, pag_desconto2_permite_conta)
VALUES
  (1, 3106, 3108, 3107, NULL, 1, 1, 1, 0, 1, 1, 1, 0),
  (3, 5306, NULL, 5307, NULL, 1, 1, 1, 0, 1, 1, 1, 0);
