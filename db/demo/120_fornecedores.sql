-- Demo: 40 suppliers with their entities, roles, e-mails of several types, payment preferences
-- and BRC homologations.

-- A CNPJ with valid check digits from a 12-digit base.
CREATE FUNCTION pg_temp.cnpj(p_base bigint) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := lpad(p_base::text, 12, '0');
  p1 int[] := ARRAY[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  p2 int[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  s int := 0;
  v int;
BEGIN
  FOR i IN 1 .. 12 LOOP s := s + substr(d, i, 1)::int * p1[i]; END LOOP;
  v := 11 - s % 11; IF v >= 10 THEN v := 0; END IF;
  d := d || v;
  s := 0;
  FOR i IN 1 .. 13 LOOP s := s + substr(d, i, 1)::int * p2[i]; END LOOP;
  v := 11 - s % 11; IF v >= 10 THEN v := 0; END IF;
  RETURN d || v;
END $$;

CREATE TEMP TABLE demo_fornecedor (
  codigo int, razao text, fantasia text, pessoa char(1), documento text, cidade text, uf text, pais int,
  dominio text, vendedor text, fone text, grupos text[], papeis int[], situacao char(1), ativa int, envio char(1)
) ON COMMIT DROP;
INSERT INTO demo_fornecedor VALUES
  (1001, 'MOINHO PONTA GROSSA S.A.', 'MOINHO PG', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'moinhopg.com.br', 'CLÁUDIO RIBAS', '(42) 3225-4100', '{1.1}', '{3}', 'A', 1, 'W'),
  (1002, 'AGROINDUSTRIAL CAMPOS GERAIS LTDA', 'AGRO CAMPOS GERAIS', 'J', NULL, 'Castro', 'PR', 1058, 'agrocamposgerais.com.br', 'FERNANDA KLEIN', '(42) 3232-7700', '{1.1,1.4}', '{1,3}', 'A', 1, 'E'),
  (1003, 'USINA ACUCAREIRA SAO JOSE LTDA', 'USINA SÃO JOSÉ', 'J', NULL, 'Ribeirão Preto', 'SP', 1058, 'usinasaojose.com.br', 'EDUARDO MARTINS', '(16) 3610-2200', '{1.2}', '{3}', 'A', 1, 'E'),
  (1004, 'REFINARIA DE OLEOS VEGETAIS DO PARANA S.A.', 'OLEOS PARANÁ', 'J', NULL, 'Maringá', 'PR', 1058, 'oleosparana.com.br', 'PATRÍCIA YAMADA', '(44) 3025-8800', '{1.3}', '{3}', 'A', 1, 'W'),
  (1005, 'COOPERATIVA DE LATICINIOS VALE VERDE', 'COOP VALE VERDE', 'J', NULL, 'Carambeí', 'PR', 1058, 'coopvaleverde.coop.br', 'JAN DE GEUS', '(42) 3231-1500', '{1.4}', '{3}', 'A', 1, 'E'),
  (1006, 'AROMAS E ESSENCIAS BRASIL LTDA', 'AROMAS BRASIL', 'J', NULL, 'São Paulo', 'SP', 1058, 'aromasbrasil.com.br', 'RENATA OLIVEIRA', '(11) 5090-3300', '{1.5}', '{3}', 'A', 1, 'E'),
  (1007, 'DISTRIBUIDORA DE INSUMOS ALIMENTICIOS SUL LTDA', 'INSUMOS SUL', 'J', NULL, 'Curitiba', 'PR', 1058, 'insumossul.com.br', 'GUSTAVO PEREIRA', '(41) 3333-9000', '{1.1,1.2,1.3,1.5}', '{1,3}', 'A', 1, 'W'),
  (1008, 'IMPORTADORA GLOBAL FOOD INGREDIENTS LTDA', 'GLOBAL FOOD', 'J', NULL, 'Santos', 'SP', 1058, 'globalfood.com.br', 'MICHAEL TANAKA', '(13) 3219-6000', '{1.5}', '{2,3}', 'A', 1, 'E'),
  (1009, 'PLASTICOS FLEXIVEIS CURITIBA LTDA', 'FLEXCURITIBA', 'J', NULL, 'Curitiba', 'PR', 1058, 'flexcuritiba.com.br', 'ANDRÉ BATISTA', '(41) 3347-1200', '{2.1}', '{3}', 'A', 1, 'E'),
  (1010, 'EMBALAGENS PAPELAO ONDULADO SUL S.A.', 'ONDULADO SUL', 'J', NULL, 'Joinville', 'SC', 1058, 'onduladosul.com.br', 'SILVIA HOFFMANN', '(47) 3461-5000', '{2.2}', '{3}', 'A', 1, 'E'),
  (1011, 'GRAFICA E ETIQUETAS ROTULO CERTO LTDA', 'RÓTULO CERTO', 'J', NULL, 'Curitiba', 'PR', 1058, 'rotulocerto.com.br', 'MARCELO DIAS', '(41) 3026-4400', '{2.3}', '{3}', 'A', 1, 'F'),
  (1012, 'SACARIA INDUSTRIAL PARANAENSE LTDA', 'SACARIA PARANAENSE', 'J', NULL, 'Londrina', 'PR', 1058, 'sacariapr.com.br', 'VALDIR SANTOS', '(43) 3342-7100', '{2.4}', '{3,4}', 'A', 1, 'E'),
  (1013, 'CONVERTEDORA DE FILMES TECNOPACK LTDA', 'TECNOPACK', 'J', NULL, 'Caxias do Sul', 'RS', 1058, 'tecnopack.ind.br', 'LUCIANA ZANOTTO', '(54) 3209-8800', '{2.1,2.3}', '{3}', 'A', 1, 'W'),
  (1014, 'ROLAMENTOS E TRANSMISSOES PARANA LTDA', 'ROLPAR', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'rolpar.com.br', 'SÉRGIO MACHADO', '(42) 3223-5600', '{3.1}', '{3}', 'A', 1, 'E'),
  (1015, 'ELETRICA INDUSTRIAL VOLTAGEM LTDA', 'VOLTAGEM', 'J', NULL, 'Curitiba', 'PR', 1058, 'voltagem.com.br', 'RICARDO TOLEDO', '(41) 3262-3300', '{3.2}', '{3}', 'A', 1, 'E'),
  (1016, 'LUBRIFICANTES PETROSUL DISTRIBUIDORA LTDA', 'PETROSUL', 'J', NULL, 'Araucária', 'PR', 1058, 'petrosul.com.br', 'ADRIANA CORREIA', '(41) 3642-9900', '{3.3}', '{3}', 'A', 1, 'E'),
  (1017, 'FERRAMENTAS PROFISSIONAIS FERRAMAX LTDA', 'FERRAMAX', 'J', NULL, 'São Paulo', 'SP', 1058, 'ferramax.com.br', 'PAULO ROCHA', '(11) 2227-4000', '{3.4}', '{3}', 'A', 1, 'E'),
  (1018, 'PNEUMATICA E HIDRAULICA AIRTEC LTDA', 'AIRTEC', 'J', NULL, 'Joinville', 'SC', 1058, 'airtec.ind.br', 'DANIEL KOCH', '(47) 3433-2100', '{3.5}', '{3}', 'A', 1, 'W'),
  (1019, 'COMERCIAL DE PECAS INDUSTRIAIS MECAPAR LTDA', 'MECAPAR', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'mecapar.com.br', 'ROSÂNGELA VIEIRA', '(42) 3224-6600', '{3.1,3.4,3.5}', '{3}', 'A', 1, 'E'),
  (1020, 'DISTRIBUIDORA TECNICA INDUSTRIAL DTI LTDA', 'DTI', 'J', NULL, 'Belo Horizonte', 'MG', 1058, 'dtiindustrial.com.br', 'HÉLIO CAMPOS', '(31) 3274-1800', '{3.1,3.2,3.3}', '{3}', 'A', 1, 'E'),
  (1021, 'PAPELARIA E SUPRIMENTOS OFFICE CENTER LTDA', 'OFFICE CENTER', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'officecenter.com.br', 'BRUNA LEAL', '(42) 3028-7000', '{4.1}', '{3}', 'A', 1, 'E'),
  (1022, 'INFORMATICA E TECNOLOGIA BYTECOM LTDA', 'BYTECOM', 'J', NULL, 'Curitiba', 'PR', 1058, 'bytecom.com.br', 'THIAGO NUNES', '(41) 3090-5500', '{4.2}', '{3}', 'A', 1, 'W'),
  (1023, 'ATACADAO DO ESCRITORIO LTDA', 'ATACADÃO ESCRITÓRIO', 'J', NULL, 'São Paulo', 'SP', 1058, 'atacadaodoescritorio.com.br', 'CAMILA FREITAS', '(11) 3222-8800', '{4.1,4.2}', '{3}', 'A', 1, 'E'),
  (1024, 'QUIMICA LIMPEZA TOTAL LTDA', 'LIMPEZA TOTAL', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'limpezatotal.com.br', 'OSVALDO PRADO', '(42) 3229-3100', '{5.1}', '{3}', 'A', 1, 'E'),
  (1025, 'DESCARTAVEIS HIGIPEL LTDA', 'HIGIPEL', 'J', NULL, 'Curitiba', 'PR', 1058, 'higipel.com.br', 'ELAINE MOURA', '(41) 3244-6200', '{5.2}', '{3}', 'A', 1, 'E'),
  (1026, 'DISTRIBUIDORA DE HIGIENE E LIMPEZA BRILHO LTDA', 'BRILHO', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'brilhodistribuidora.com.br', 'FÁBIO LOPES', '(42) 3236-1400', '{5.1,5.2}', '{3}', 'A', 1, 'F'),
  (1027, 'EPI SEGURANCA DO TRABALHO PROTEGE LTDA', 'PROTEGE EPI', 'J', NULL, 'Curitiba', 'PR', 1058, 'protegeepi.com.br', 'MÁRCIA TAVARES', '(41) 3287-9100', '{6.1}', '{3}', 'A', 1, 'E'),
  (1028, 'SINALIZACAO INDUSTRIAL SINALTEC LTDA', 'SINALTEC', 'J', NULL, 'São Paulo', 'SP', 1058, 'sinaltec.com.br', 'ROGÉRIO FARIAS', '(11) 4133-7300', '{6.2}', '{3}', 'A', 1, 'E'),
  (1029, 'UNIFORMES E EPIS CAMPOS GERAIS LTDA', 'UNIFORMES CG', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'uniformescg.com.br', 'SANDRA RIBEIRO', '(42) 3227-4400', '{6.1}', '{3}', 'A', 1, 'E'),
  (1030, 'ACOS PLANOS MINAS GERAIS S.A.', 'AÇOS MINAS', 'J', NULL, 'Ipatinga', 'MG', 1058, 'acosminas.com.br', 'WAGNER SILVEIRA', '(31) 3829-1000', '{7.1}', '{3}', 'A', 1, 'E'),
  (1031, 'DISTRIBUIDORA DE ACO VALE FORTE LTDA', 'VALE FORTE', 'J', NULL, 'Ipatinga', 'MG', 1058, 'valeforte.com.br', 'CRISTINA ARAÚJO', '(31) 3822-5400', '{7.1,7.2}', '{3}', 'A', 1, 'E'),
  (1032, 'PARAFUSOS E FIXADORES FIXAMAIS LTDA', 'FIXAMAIS', 'J', NULL, 'Contagem', 'MG', 1058, 'fixamais.com.br', 'ALEXANDRE MOTA', '(31) 3352-6600', '{7.3}', '{3}', 'A', 1, 'E'),
  (1033, 'METAIS E PERFIS IPATINGA LTDA', 'PERFIS IPATINGA', 'J', NULL, 'Ipatinga', 'MG', 1058, 'perfisipatinga.com.br', 'JOSÉ ROBERTO CUNHA', '(31) 3823-2900', '{7.2}', '{3}', 'A', 1, 'F'),
  (1034, 'MANUTENCAO INDUSTRIAL TECMANUT LTDA', 'TECMANUT', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'tecmanut.com.br', 'LEANDRO PIRES', '(42) 3222-0800', '{8.1}', '{3}', 'A', 1, 'E'),
  (1035, 'JOAO CARLOS DA SILVA', NULL, 'F', '52519845039', 'Ponta Grossa', 'PR', 1058, 'gmail.com', 'JOÃO CARLOS DA SILVA', '(42) 99912-3456', '{8.1,3.2}', '{3}', 'A', 1, 'E'),
  (1036, 'DISTRIBUIDORA GUARANI S.A.', 'GUARANÍ', 'J', '80045678-1', 'Asunción', NULL, 5860, 'guarani.com.py', 'CARLOS GIMÉNEZ', '(595 21) 498-300', '{4.1,5.1,5.2}', '{3}', 'A', 1, 'E'),
  (1037, 'IMPORTADORA DEL ESTE S.R.L.', 'DEL ESTE', 'J', '80098765-4', 'Ciudad del Este', NULL, 5860, 'deleste.com.py', 'MARÍA ACOSTA', '(595 61) 512-700', '{3.2,3.4,4.2}', '{3}', 'A', 1, 'E'),
  (1038, 'COMERCIAL ATACADISTA NOVA ERA LTDA', 'NOVA ERA', 'J', NULL, 'Curitiba', 'PR', 1058, 'novaera.com.br', 'ÉDSON GOMES', '(41) 3356-1100', '{4.1,5.1}', '{3}', 'B', 1, 'E'),
  (1039, 'MAGAZINE INDUSTRIAL CENTRO-SUL LTDA', 'CENTRO-SUL', 'J', NULL, 'Guarapuava', 'PR', 1058, 'centrosul.com.br', 'NILSON BARBOSA', '(42) 3623-4400', '{3.4,6.1}', '{3}', 'A', 0, 'E'),
  (1040, 'TRANSPORTES E LOGISTICA RODOSUL LTDA', 'RODOSUL', 'J', NULL, 'Ponta Grossa', 'PR', 1058, 'rodosul.com.br', 'VANESSA CARDOSO', '(42) 3219-8000', '{2.2,2.4}', '{3,4}', 'A', 1, 'E');

UPDATE demo_fornecedor SET documento = pg_temp.cnpj(10000000::bigint * codigo + 1000 + codigo % 97) WHERE documento IS NULL;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, tipo_pessoa, inscricao_estadual, endereco,
    numero, bairro, cidade, uf, cep, fone, fax, e_mail, ativa, codigo_pais)
SELECT d.codigo, d.codigo, d.razao, d.fantasia, d.documento, d.pessoa,
       CASE WHEN d.pais = 1058 AND d.pessoa = 'J' THEN lpad(((d.codigo * 7919) % 1000000000)::text, 10, '0') END,
       CASE WHEN d.pais = 5860 THEN 'Avenida España' ELSE 'Rua ' || (ARRAY['XV de Novembro', 'Sete de Setembro',
            'Marechal Deodoro', 'Barão do Rio Branco', 'Dom Pedro II', 'Tiradentes', 'das Indústrias', 'Paraná'])[1 + d.codigo % 8] END,
       (100 + (d.codigo * 37) % 1900)::text,
       CASE WHEN d.pais = 5860 THEN 'Centro' ELSE (ARRAY['Centro', 'Distrito Industrial', 'Jardim América', 'Vila Nova', 'Boa Vista'])[1 + d.codigo % 5] END,
       d.cidade, d.uf,
       CASE WHEN d.pais = 5860 THEN '1209' ELSE lpad(((d.codigo * 4271) % 99999)::text, 5, '0') || '-' || lpad((d.codigo % 1000)::text, 3, '0') END,
       d.fone, NULL,
       CASE WHEN d.pessoa = 'F' THEN 'joaocarlos.eletricista@gmail.com' ELSE 'contato@' || d.dominio END,
       d.ativa, d.pais
  FROM demo_fornecedor d;

INSERT INTO korva_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade)
SELECT d.codigo, p FROM demo_fornecedor d CROSS JOIN unnest(d.papeis) p;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, id_entidade,
    inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, fax, e_mail, nome_vendedor, forma_envio_cotacao, situacao)
SELECT d.codigo, e.nome, e.fantasia, e.cgc, e.tipo_pessoa, e.id_entidade, e.inscricao_estadual, e.endereco, e.numero,
       e.bairro, e.cidade, e.uf, e.cep, e.fone,
       CASE WHEN d.codigo % 3 = 0 THEN regexp_replace(e.fone, '.$', '9') END,
       CASE WHEN d.pessoa = 'F' THEN 'joaocarlos.eletricista@gmail.com' ELSE 'vendas@' || d.dominio END,
       d.vendedor, d.envio, d.situacao
  FROM demo_fornecedor d JOIN korva_ven.entidade e ON e.id_entidade = d.codigo;

INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, fone, e_mail)
SELECT d.codigo, d.codigo, d.razao, d.fantasia, d.fone, 'financeiro@' || d.dominio FROM demo_fornecedor d WHERE 1 = ANY (d.papeis);
INSERT INTO korva_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia, fone, e_mail)
SELECT d.codigo, d.codigo, d.razao, d.fantasia, d.fone, 'comercial@' || d.dominio FROM demo_fornecedor d WHERE 2 = ANY (d.papeis);
INSERT INTO korva_ven.transportadora (codigo_transportadora, id_entidade, razao_social, telefone)
SELECT d.codigo, d.codigo, d.razao, d.fone FROM demo_fornecedor d WHERE 4 = ANY (d.papeis);

-- E-mails: purchasing (CP) for every supplier but one, finance (FI), and some personal,
-- invoicing, commercial and export addresses; two suppliers have two purchasing addresses.
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('korva_ven.sq_entidade_email'), x.id, x.tipo, x.email
  FROM (
    SELECT d.codigo AS id, 'CP' AS tipo,
           CASE WHEN d.pessoa = 'F' THEN 'joaocarlos.eletricista@gmail.com' ELSE 'vendas@' || d.dominio END AS email, 1 AS o
      FROM demo_fornecedor d WHERE d.codigo <> 1033
    UNION ALL SELECT d.codigo, 'CP', lower(translate(split_part(d.vendedor, ' ', 1), 'ÁÉÍÓÚÂÊÔÃÕÇ', 'AEIOUAEOAOC')) || '.vendas@' || d.dominio, 2
      FROM demo_fornecedor d WHERE d.codigo IN (1007, 1014)
    UNION ALL SELECT d.codigo, 'FI', 'financeiro@' || d.dominio, 3 FROM demo_fornecedor d WHERE d.pessoa = 'J'
    UNION ALL SELECT d.codigo, 'PE', lower(translate(split_part(d.vendedor, ' ', 1), 'ÁÉÍÓÚÂÊÔÃÕÇ', 'AEIOUAEOAOC')) || '@' || d.dominio, 4
      FROM demo_fornecedor d WHERE d.codigo % 4 = 0
    UNION ALL SELECT d.codigo, 'FA', 'nfe@' || d.dominio, 5 FROM demo_fornecedor d WHERE d.codigo % 5 = 0
    UNION ALL SELECT d.codigo, 'CO', 'comercial@' || d.dominio, 6 FROM demo_fornecedor d WHERE d.codigo % 6 = 1
    UNION ALL SELECT 1008, 'EX', 'export@globalfood.com.br', 7
    UNION ALL SELECT 1013, 'TA', 'edi@tecnopack.ind.br', 8
  ) x
 ORDER BY x.id, x.o;

-- Suppliers registered for families and groups.
INSERT INTO korva_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor)
SELECT split_part(g, '.', 1)::numeric, split_part(g, '.', 2)::numeric, d.codigo
  FROM demo_fornecedor d CROSS JOIN unnest(d.grupos) g;

-- Payment preferences: bank slip, account credit and PIX; supplier 1017's bank data are
-- incomplete (no account digit), supplier 1029 has a PIX preference without key.
INSERT INTO korva_fin.preferencia_pagamento (codigo_fornecedor, sequencial, forma_pagamento, forma_lancamento, codigo_banco,
    agencia, digito_agencia, conta, digito_conta, tipo_conta, tipo_chave, chave_pix, nome_favorecido, cpf_cnpj_favorecido, tipo_pessoa)
SELECT d.codigo, 1, 'BOLETO', 'B', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d.razao, d.documento, d.pessoa
  FROM demo_fornecedor d WHERE d.pais = 1058
UNION ALL
SELECT d.codigo, 2, 'CRÉDITO EM CONTA', 'C', (ARRAY['001', '237', '341', '104', '033', '748'])[1 + d.codigo % 6],
       lpad(((d.codigo * 13) % 9999)::text, 4, '0'), ((d.codigo % 9))::text, lpad(((d.codigo * 7777) % 999999)::text, 6, '0'),
       CASE WHEN d.codigo = 1017 THEN NULL ELSE ((d.codigo * 3) % 10)::text END, 1, NULL, NULL, d.razao, d.documento, d.pessoa
  FROM demo_fornecedor d WHERE d.pais = 1058 AND d.codigo % 2 = 1
UNION ALL
SELECT d.codigo, 3, 'PIX', 'P', NULL, NULL, NULL, NULL, NULL, 3, CASE WHEN d.pessoa = 'F' THEN '01' ELSE '01' END,
       CASE WHEN d.codigo = 1029 THEN NULL ELSE d.documento END, d.razao, d.documento, d.pessoa
  FROM demo_fornecedor d WHERE d.pais = 1058 AND d.codigo % 3 = 2;

-- BRC homologations of the food and packaging suppliers of company 1: most in force, two
-- expired, one cancelled.
INSERT INTO korva_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial, data_final, cancelada)
VALUES
  (1, 1001, current_date - 200, current_date + 165, 0),
  (2, 1002, current_date - 100, current_date + 265, 0),
  (3, 1003, current_date - 300, current_date + 65, 0),
  (4, 1004, current_date - 50, current_date + 315, 0),
  (5, 1005, current_date - 150, current_date + 215, 0),
  (6, 1006, current_date - 20, current_date + 345, 0),
  (7, 1007, current_date - 120, current_date + 245, 0),
  (8, 1008, current_date - 500, current_date - 135, 0),
  (9, 1009, current_date - 90, current_date + 275, 0),
  (10, 1013, current_date - 60, current_date + 305, 0),
  (11, 1012, current_date - 400, current_date - 35, 0),
  (12, 1002, current_date - 465, current_date - 100, 0),
  (13, 1010, current_date - 30, current_date + 335, 1);

-- Material types each homologation covers.
INSERT INTO korva_mat.brc_homolog_fornec_material (id_homolog_fornec_material, id_homolog_fornecedor, id_tipo_material_brc)
VALUES (1, 1, 1), (2, 2, 1), (3, 2, 3), (4, 3, 1), (5, 4, 2), (6, 5, 3), (7, 6, 4), (8, 7, 1), (9, 7, 2), (10, 7, 4),
       (11, 8, 4), (12, 9, 5), (13, 10, 5), (14, 11, 5), (15, 12, 1), (16, 13, 5);

-- Suppliers registered for single materials, some with their own product names.
INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material)
SELECT m.codigo_material, gf.codigo_fornecedor,
       CASE WHEN (m.codigo_material + gf.codigo_fornecedor) % 3 = 0
            THEN substr(m.nome || ' - REF. ' || upper(left(f.nome_fantasia, 6)) || '-' || (m.codigo_material % 1000), 1, 250) END
  FROM korva_mat.grupo_fornecedor gf
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = gf.codigo_fornecedor
  JOIN korva_mat.material m ON m.codigo_familia = gf.codigo_familia AND m.codigo_grupo = gf.codigo_grupo
 WHERE m.codigo_material % 100 <= 4;
