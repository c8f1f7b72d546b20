-- Demo: units, families and groups, 300 materials with conversions, identifications and BRC
-- types, warehouses, stock rows, a year of stock movements and monthly balances, delivery
-- places, request rights by group.

INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA'), ('G', 'GRAMA'), ('L', 'LITRO'), ('ML', 'MILILITRO'), ('M', 'METRO'),
  ('PC', 'PEÇA'), ('CX', 'CAIXA'), ('SC', 'SACO'), ('BD', 'BALDE'), ('TB', 'TAMBOR'), ('RL', 'ROLO'),
  ('FD', 'FARDO'), ('GL', 'GALÃO'), ('PCT', 'PACOTE'), ('PAR', 'PAR'), ('JG', 'JOGO'), ('RS', 'RESMA'),
  ('TON', 'TONELADA'), ('BR', 'BARRA'), ('CT', 'CENTO'), ('SV', 'SERVIÇO');

INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES
  (1, 'MATÉRIAS-PRIMAS ALIMENTÍCIAS'), (2, 'EMBALAGENS'), (3, 'MANUTENÇÃO INDUSTRIAL'), (4, 'MATERIAL DE ESCRITÓRIO'),
  (5, 'LIMPEZA E HIGIENE'), (6, 'EPI E SEGURANÇA'), (7, 'AÇO E METAIS'), (8, 'SERVIÇOS');

INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, conta_contabil, codigo_empenho, permite_todas_contas_consumo)
VALUES
  (1, 1, 'FARINHAS E AMIDOS', 1, 1131, NULL, 1), (1, 2, 'AÇÚCARES E ADOÇANTES', 1, 1131, NULL, 1),
  (1, 3, 'ÓLEOS E GORDURAS', 1, 1131, NULL, 1), (1, 4, 'LATICÍNIOS E OVOS', 1, 1131, NULL, 1),
  (1, 5, 'ADITIVOS E AROMAS', 1, 1131, NULL, 1),
  (2, 1, 'FILMES E BOBINAS', 1, 1132, NULL, 1), (2, 2, 'CAIXAS DE PAPELÃO', 1, 1132, NULL, 1),
  (2, 3, 'ETIQUETAS E RÓTULOS', 1, 1132, NULL, 1), (2, 4, 'SACOS E SACARIAS', 1, 1132, NULL, 1),
  (3, 1, 'ROLAMENTOS E TRANSMISSÃO', 1, 1133, '3.1.01', 1), (3, 2, 'MATERIAIS ELÉTRICOS', 1, 1133, '3.1.01', 1),
  (3, 3, 'LUBRIFICANTES', 1, 1133, '3.1.01', 1), (3, 4, 'FERRAMENTAS', 1, 1133, '3.1.01', 1),
  (3, 5, 'PNEUMÁTICA E HIDRÁULICA', 1, 1133, '3.1.01', 1), (3, 6, 'TUBULAÇÕES E CONEXÕES', 1, 1133, '3.1.01', 1),
  (3, 7, 'PEÇAS DE REPOSIÇÃO DESCONTINUADAS', 0, 1133, '3.1.01', 1),
  (4, 1, 'PAPELARIA', 1, 1134, '3.1.02', 1), (4, 2, 'INFORMÁTICA', 1, 1134, '3.1.02', 1),
  (5, 1, 'PRODUTOS DE LIMPEZA', 1, 1134, '3.1.03', 1), (5, 2, 'DESCARTÁVEIS', 1, 1134, '3.1.03', 1),
  (6, 1, 'PROTEÇÃO INDIVIDUAL', 1, NULL, '3.1.04', 0), (6, 2, 'SINALIZAÇÃO E COMBATE A INCÊNDIO', 1, NULL, '3.1.04', 1),
  (7, 1, 'CHAPAS E BOBINAS', 1, NULL, NULL, 1), (7, 2, 'BARRAS E PERFIS', 1, NULL, NULL, 1),
  (7, 3, 'FIXADORES', 1, NULL, NULL, 1),
  (8, 1, 'SERVIÇOS DE MANUTENÇÃO', 1, NULL, '3.1.05', 1);

INSERT INTO korva_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_estoque)
SELECT 1, g.codigo_familia, g.codigo_grupo, g.conta_contabil FROM korva_mat.grupo g WHERE g.conta_contabil IS NOT NULL;

INSERT INTO korva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho, codigo_objeto_custo) VALUES
  (3, 1, '3.1.01', 1030), (5, 1, '3.1.03', NULL), (6, 1, '3.1.04', NULL);

INSERT INTO korva_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, solicita_compra)
SELECT g.codigo_familia, g.codigo_grupo, u, 1
  FROM korva_mat.grupo g CROSS JOIN unnest(ARRAY['COMPRADOR', 'MCOSTA', 'LFERREIRA', 'POSTGRES']) u
UNION ALL
SELECT g.codigo_familia, g.codigo_grupo, 'JSOUZA', CASE WHEN g.codigo_familia = 7 THEN 0 ELSE 1 END
  FROM korva_mat.grupo g;

INSERT INTO korva_mat.identificacao (codigo_identificacao, descricao, compra, confirma) VALUES
  (1, 'COMPRA LIVRE', 1, 0),
  (2, 'COMPRA COM APROVAÇÃO', 1, 1),
  (3, 'USO INTERNO - NÃO COMPRÁVEL', 0, 0),
  (4, 'CONFIRMAÇÃO ESPECIAL', 1, 2);

INSERT INTO korva_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES
  (1, 'INGREDIENTES SECOS'), (2, 'ÓLEOS E GORDURAS'), (3, 'LATICÍNIOS E OVOS'), (4, 'ADITIVOS E AROMAS'),
  (5, 'EMBALAGEM PRIMÁRIA');

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo, codigo_objeto_custo) VALUES
  (10, 1, 'ALMOXARIFADO CENTRAL', 1, 1040),
  (11, 1, 'ALMOXARIFADO DE MATÉRIAS-PRIMAS', 1, NULL),
  (12, 1, 'ALMOXARIFADO DE MANUTENÇÃO', 1, 1030),
  (13, 1, 'ALMOXARIFADO ANTIGO (DESATIVADO)', 0, NULL),
  (20, 2, 'ALMOXARIFADO GERAL VALE DO AÇO', 1, 2030),
  (21, 2, 'DEPÓSITO DE AÇO', 1, NULL),
  (30, 3, 'DEPÓSITO ASUNCIÓN', 1, 3020);
INSERT INTO korva_mat.endereco_almoxarifado (codigo_almoxarifado, endereco, bairro, cidade, uf, cep) VALUES
  (10, 'Rodovia BR-277, Km 12 - Bloco A', 'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000'),
  (11, 'Rodovia BR-277, Km 12 - Bloco B', 'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000'),
  (12, 'Rodovia BR-277, Km 12 - Oficina', 'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000'),
  (20, 'Avenida Pedro Linhares, 1450', 'Bom Retiro', 'Ipatinga', 'MG', '35160-292'),
  (21, 'Avenida Pedro Linhares, 1600', 'Bom Retiro', 'Ipatinga', 'MG', '35160-292');

INSERT INTO korva_mat.local_entrega (sequencial_local_entrega, descricao_local, local_default, codigo_empresa, endereco,
    bairro, cidade, uf, cep, cgc, inscricao_estadual)
VALUES
  (1, 'KORVA ALIMENTOS - PORTARIA 1', 1, 1, 'Rodovia BR-277, Km 12', 'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000', '12345678000195', '254123987'),
  (2, 'KORVA ALIMENTOS - DOCA DE MATÉRIAS-PRIMAS', 0, 1, 'Rodovia BR-277, Km 12 - Doca 3', 'Distrito Industrial', 'Ponta Grossa', 'PR', '84043-000', '12345678000195', '254123987'),
  (3, 'VALE DO AÇO - ALMOXARIFADO GERAL', 0, 2, 'Avenida Pedro Linhares, 1450', 'Bom Retiro', 'Ipatinga', 'MG', '35160-292', '23456789000106', '0623451230011'),
  (4, 'KORVA PARAGUAY - DEPÓSITO', 0, 3, 'Avenida Mariscal López, 3500', 'Villa Morra', 'Asunción', NULL, '1209', '80012345-6', NULL),
  (5, 'CENTRO DE DISTRIBUIÇÃO CURITIBA', 0, 1, 'Rua João Bettega, 3900', 'Cidade Industrial', 'Curitiba', 'PR', '81350-000', '12345678000276', '254123988');

-- Materials: 12 per group (two of group 3.6 belong to the inactive group 3.7).
CREATE TEMP TABLE demo_grupo (
  familia int, grupo int, un_estoque text, un_compra text, fator numeric, brc int, nomes text[]
) ON COMMIT DROP;
INSERT INTO demo_grupo VALUES
  (1, 1, 'KG', 'SC', 25, 1, '{"FARINHA DE TRIGO TIPO 1","FARINHA DE TRIGO INTEGRAL","FARINHA DE TRIGO ESPECIAL PARA BISCOITO","FARINHA DE MILHO FLOCADA","FUBÁ MIMOSO","AMIDO DE MILHO","FÉCULA DE MANDIOCA","FARINHA DE ARROZ","FARINHA DE CENTEIO","FARELO DE TRIGO","SÊMOLA DE TRIGO DURUM","AVEIA EM FLOCOS FINOS"}'),
  (1, 2, 'KG', 'SC', 50, 1, '{"AÇÚCAR CRISTAL","AÇÚCAR REFINADO","AÇÚCAR DE CONFEITEIRO","AÇÚCAR MASCAVO","AÇÚCAR INVERTIDO LÍQUIDO","XAROPE DE GLICOSE","MALTODEXTRINA","DEXTROSE ANIDRA","SORBITOL LÍQUIDO","MEL DE ABELHA","SUCRALOSE","XAROPE DE MALTE"}'),
  (1, 3, 'KG', 'BD', 20, 2, '{"GORDURA VEGETAL HIDROGENADA","GORDURA DE PALMA","ÓLEO DE SOJA REFINADO","ÓLEO DE GIRASSOL","ÓLEO DE CANOLA","MARGARINA INDUSTRIAL 80%","MANTEIGA SEM SAL","GORDURA PARA RECHEIO","ÓLEO DE COCO","AZEITE DE OLIVA","ÓLEO DESMOLDANTE","GORDURA LÁURICA"}'),
  (1, 4, 'KG', 'CX', 10, 3, '{"LEITE EM PÓ INTEGRAL","LEITE EM PÓ DESNATADO","SORO DE LEITE EM PÓ","OVO INTEGRAL PASTEURIZADO","OVO EM PÓ","CREME DE LEITE","QUEIJO PARMESÃO RALADO","LEITE CONDENSADO","CASEINATO DE SÓDIO","IOGURTE EM PÓ","MANTEIGA CLARIFICADA","CLARA DE OVO EM PÓ"}'),
  (1, 5, 'KG', 'BD', 5, 4, '{"FERMENTO QUÍMICO EM PÓ","FERMENTO BIOLÓGICO SECO","BICARBONATO DE SÓDIO","BICARBONATO DE AMÔNIO","LECITINA DE SOJA","AROMA DE BAUNILHA","AROMA DE CHOCOLATE","CACAU EM PÓ ALCALINO","SAL REFINADO","CORANTE CARAMELO","ÁCIDO CÍTRICO","PROPIONATO DE CÁLCIO"}'),
  (2, 1, 'KG', 'RL', 50, 5, '{"FILME BOPP METALIZADO 20 MICRAS","FILME BOPP TRANSPARENTE 30 MICRAS","FILME PEBD TERMOENCOLHÍVEL","BOBINA LAMINADA PET/PE IMPRESSA","FILME STRETCH 25 MICRAS","FILME PP PEROLIZADO","BOBINA FLOWPACK BISCOITO MAISENA","BOBINA FLOWPACK BISCOITO RECHEADO","BOBINA FLOWPACK MASSA ESPAGUETE","BOBINA FLOWPACK MASSA PARAFUSO","FILME PVC ESTICÁVEL","FITA ADESIVA TRANSPARENTE 48 MM"}'),
  (2, 2, 'UN', 'FD', 25, NULL, '{"CAIXA DE PAPELÃO 30X20X15","CAIXA DE PAPELÃO 40X30X25","CAIXA DE PAPELÃO 50X40X30","CAIXA DISPLAY BISCOITO","CAIXA MASTER MASSAS 20 PACOTES","CAIXA DE PAPELÃO PARDA 60X40X40","CHAPA DE PAPELÃO ONDULADO","DIVISÓRIA DE PAPELÃO","CANTONEIRA DE PAPELÃO","BANDEJA DE PAPELÃO","CAIXA PARA EXPORTAÇÃO","TUBO DE PAPELÃO"}'),
  (2, 3, 'UN', 'RL', 1000, NULL, '{"ETIQUETA ADESIVA 100X50","ETIQUETA ADESIVA 100X150","ETIQUETA CÓDIGO DE BARRAS","RÓTULO BOPP POTE","RIBBON DE CERA 110X300","RIBBON MISTO 110X450","ETIQUETA TÉRMICA 60X40","LACRE DE SEGURANÇA NUMERADO","ETIQUETA DE PALETE","RÓTULO TAMPA POTE","ETIQUETA DE VALIDADE","ETIQUETA VOID"}'),
  (2, 4, 'UN', 'FD', 100, NULL, '{"SACO KRAFT 25 KG","SACO PLÁSTICO 40X60","SACO DE RÁFIA 50 KG","SACO VALVULADO","SACO DE LIXO 100 L","BIG BAG 1000 KG","SACO ZIP 20X30","SACO PARA PÃO","SACO TRANSPARENTE 30X40","SACO LAMINADO STAND UP","SACO DE PAPEL MONOLÚCIDO","SACOLA PLÁSTICA"}'),
  (3, 1, 'UN', 'CX', 10, NULL, '{"ROLAMENTO 6205 2RS","ROLAMENTO 6305 ZZ","ROLAMENTO 6206 2RS","ROLAMENTO AUTOCOMPENSADOR 22210","MANCAL UCP 205","CORREIA EM V A-42","CORREIA EM V B-55","CORREIA SINCRONIZADORA HTD 8M","CORRENTE DE ROLOS ASA 60","ENGRENAGEM Z-20","ACOPLAMENTO ELÁSTICO","RETENTOR 45X62X8"}'),
  (3, 2, 'UN', 'CX', 10, NULL, '{"CABO FLEXÍVEL 2,5 MM² (ROLO 100 M)","CABO FLEXÍVEL 4 MM² (ROLO 100 M)","DISJUNTOR TRIPOLAR 32 A","CONTATOR 25 A 220 V","RELÉ TÉRMICO 10-16 A","LÂMPADA LED TUBULAR 18 W","REFLETOR LED 100 W","SENSOR INDUTIVO M18","FUSÍVEL NH 100 A","TOMADA INDUSTRIAL 3P+T","INVERSOR DE FREQUÊNCIA 5 CV","MOTOR ELÉTRICO 3 CV"}'),
  (3, 3, 'L', 'BD', 20, NULL, '{"ÓLEO HIDRÁULICO ISO 68","ÓLEO LUBRIFICANTE ISO 220","GRAXA DE LÍTIO EP2","GRAXA GRAU ALIMENTÍCIO H1","ÓLEO DE CORRENTE H1","ÓLEO DE COMPRESSOR","ÓLEO DE ENGRENAGEM 320","DESENGRIPANTE SPRAY","ÓLEO SOLÚVEL DE CORTE","FLUIDO DE FREIO DOT 4","ÓLEO MOTOR 15W40","GRAXA DE ALTA TEMPERATURA"}'),
  (3, 4, 'UN', 'CX', 5, NULL, '{"CHAVE COMBINADA 13 MM","JOGO DE CHAVES ALLEN","ALICATE UNIVERSAL 8 POL","MARTELO DE BORRACHA","FURADEIRA DE IMPACTO","BROCA AÇO RÁPIDO 8 MM","DISCO DE CORTE 7 POL","LIXA FERRO GRÃO 80","TRENA 5 M","PAQUÍMETRO DIGITAL 150 MM","CHAVE DE FENDA 1/4","SERRA COPO BIMETAL 50 MM"}'),
  (3, 5, 'UN', 'CX', 5, NULL, '{"CILINDRO PNEUMÁTICO 50X100","VÁLVULA SOLENOIDE 5/2 VIAS","MANGUEIRA PNEUMÁTICA 8 MM","CONEXÃO ENGATE RÁPIDO 8 MM","LUBRIFIL 1/2 POL","REGULADOR DE PRESSÃO","MANGUEIRA HIDRÁULICA R2 1/2 POL","BOMBA DE ENGRENAGEM","FILTRO DE AR COMPRIMIDO","VÁLVULA DE ESFERA 1 POL","MANÔMETRO 0-10 BAR","SILENCIADOR PNEUMÁTICO"}'),
  (3, 6, 'UN', 'CX', 10, NULL, '{"TUBO PVC SOLDÁVEL 25 MM","TUBO AÇO INOX 1 POL","JOELHO PVC 90 GRAUS 25 MM","LUVA PVC 25 MM","REGISTRO DE GAVETA 3/4 POL","FITA VEDA ROSCA","ABRAÇADEIRA TIPO D 1 POL","TUBO DE COBRE 1/2 POL","CURVA INOX 90 GRAUS 1 POL","VÁLVULA DE RETENÇÃO 1 POL","ADESIVO PVC 175 G","MANGUEIRA DE JARDIM 1/2 POL"}'),
  (4, 1, 'UN', 'CX', 12, NULL, '{"PAPEL SULFITE A4 75 G (RESMA)","CANETA ESFEROGRÁFICA AZUL","CANETA ESFEROGRÁFICA PRETA","LÁPIS PRETO Nº 2","BORRACHA BRANCA","GRAMPEADOR DE MESA","GRAMPO 26/6","CLIPE Nº 2/0","PASTA SUSPENSA","BLOCO DE ANOTAÇÕES","MARCADOR DE TEXTO AMARELO","CAIXA ARQUIVO MORTO"}'),
  (4, 2, 'UN', NULL, NULL, NULL, '{"MOUSE ÓPTICO USB","TECLADO USB ABNT2","MONITOR LED 24 POL","CARTUCHO DE TONER PRETO","PEN DRIVE 32 GB","CABO DE REDE CAT6","NOTEBOOK CORPORATIVO","HEADSET USB","NOBREAK 1400 VA","ETIQUETADORA ELETRÔNICA","HD EXTERNO 1 TB","ADAPTADOR HDMI"}'),
  (5, 1, 'L', 'GL', 5, NULL, '{"DETERGENTE NEUTRO","DESINFETANTE CLORADO","ÁLCOOL 70%","SABONETE LÍQUIDO BACTERICIDA","HIPOCLORITO DE SÓDIO 12%","DESENGORDURANTE ALCALINO","DETERGENTE CIP ALCALINO","SANITIZANTE QUATERNÁRIO","LIMPA VIDROS","CERA LÍQUIDA","ÁLCOOL EM GEL 70%","SABÃO LÍQUIDO"}'),
  (5, 2, 'UN', 'FD', 10, NULL, '{"PAPEL TOALHA INTERFOLHADO","PAPEL HIGIÊNICO ROLÃO","COPO DESCARTÁVEL 200 ML","TOUCA DESCARTÁVEL","LUVA NITRÍLICA DESCARTÁVEL","MÁSCARA DESCARTÁVEL","AVENTAL DESCARTÁVEL","PRO-PÉ DESCARTÁVEL","GUARDANAPO DE PAPEL","SACO PARA LIXO 60 L","PANO MULTIUSO","ESPONJA DUPLA FACE"}'),
  (6, 1, 'PAR', 'CX', 12, NULL, '{"LUVA DE RASPA","LUVA NITRÍLICA REUTILIZÁVEL","ÓCULOS DE PROTEÇÃO INCOLOR","PROTETOR AURICULAR PLUG","PROTETOR AURICULAR CONCHA","CAPACETE DE SEGURANÇA","BOTINA DE SEGURANÇA","MÁSCARA PFF2","AVENTAL DE PVC","CINTO PARAQUEDISTA","LUVA TÉRMICA","MANGOTE DE RASPA"}'),
  (6, 2, 'UN', NULL, NULL, NULL, '{"PLACA SAÍDA DE EMERGÊNCIA","PLACA EXTINTOR","FITA ZEBRADA","CONE DE SINALIZAÇÃO","CORRENTE PLÁSTICA ZEBRADA","PLACA USO OBRIGATÓRIO DE EPI","PLACA PERIGO ALTA TENSÃO","FITA DE DEMARCAÇÃO DE PISO","LUMINÁRIA DE EMERGÊNCIA","EXTINTOR PQS 6 KG","EXTINTOR CO2 6 KG","KIT PRIMEIROS SOCORROS"}'),
  (7, 1, 'KG', 'TON', 1000, NULL, '{"CHAPA AÇO CARBONO 1/4 POL","CHAPA AÇO CARBONO 3/16 POL","CHAPA AÇO INOX 304 2 MM","CHAPA GALVANIZADA 0,95 MM","BOBINA LAMINADA A FRIO","BOBINA LAMINADA A QUENTE","CHAPA XADREZ 3/16 POL","CHAPA AÇO SAE 1045","TIRA DE AÇO 2 POL","CHAPA DE ALUMÍNIO 2 MM","CHAPA PERFURADA","BOBINA DE AÇO SILÍCIO"}'),
  (7, 2, 'KG', 'TON', 1000, NULL, '{"BARRA CHATA 1 1/2 X 1/4","BARRA REDONDA SAE 1020 1 POL","BARRA REDONDA SAE 1045 2 POL","CANTONEIRA 1 1/2 X 1/8","PERFIL U 4 POL","VIGA I 6 POL","TUBO QUADRADO 40X40","TUBO RETANGULAR 50X30","BARRA ROSCADA 1/2 POL","TUBO REDONDO SCH 40 2 POL","BARRA SEXTAVADA 1 POL","PERFIL W 150"}'),
  (7, 3, 'UN', 'CX', 100, NULL, '{"PARAFUSO SEXTAVADO M10X40","PARAFUSO SEXTAVADO M12X50","PORCA SEXTAVADA M10","PORCA SEXTAVADA M12","ARRUELA LISA M10","ARRUELA DE PRESSÃO M12","PARAFUSO ALLEN M8X30","CHUMBADOR PARABOLT 3/8","REBITE POP 4,0X12","PARAFUSO AUTOBROCANTE","PINO ELÁSTICO 6X40","PRISIONEIRO M16"}'),
  (8, 1, 'SV', NULL, NULL, NULL, '{"SERVIÇO DE USINAGEM DE EIXO","SERVIÇO DE REBOBINAMENTO DE MOTOR","SERVIÇO DE CALIBRAÇÃO DE BALANÇA","SERVIÇO DE MANUTENÇÃO DE CALDEIRA","SERVIÇO DE LIMPEZA DE DUTOS","SERVIÇO DE SOLDA INOX","SERVIÇO DE INSTALAÇÃO ELÉTRICA","SERVIÇO DE DEDETIZAÇÃO","SERVIÇO DE ANÁLISE DE ÁGUA","SERVIÇO DE MANUTENÇÃO DE EMPILHADEIRA","SERVIÇO DE BALANCEAMENTO","SERVIÇO DE PINTURA INDUSTRIAL"}');

CREATE TEMP TABLE demo_material ON COMMIT DROP AS
SELECT g.familia * 10000 + g.grupo * 100 + n.i AS codigo, n.nome, g.familia,
       CASE WHEN g.familia = 3 AND g.grupo = 6 AND n.i > 10 THEN 7 ELSE g.grupo END AS grupo,
       g.un_estoque, g.un_compra, g.fator, g.brc, n.i
  FROM demo_grupo g CROSS JOIN LATERAL unnest(g.nomes) WITH ORDINALITY AS n(nome, i);

INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida,
    codigo_identificacao, data_visto, aplicacao_direta, tipo_material, lead_time, estoque_minimo, estoque_maximo,
    codigo_almoxarifado, id_tipo_material_brc, minimo_participante, codigo_antigo, percentual_icms_entrada,
    percentual_ipi_entrada, percentual_icms_saida, percentual_ipi_saida)
SELECT m.codigo, m.nome, m.familia, m.grupo, m.un_estoque,
       CASE WHEN m.familia = 8 THEN 2 WHEN m.codigo = 40112 THEN 3 WHEN m.codigo = 50112 THEN 4
            WHEN m.i = 11 THEN 2 ELSE 1 END,
       CASE WHEN m.codigo = 10512 THEN NULL ELSE current_date - 400 END,
       CASE WHEN m.familia = 8 OR (m.familia = 4 AND m.grupo = 2) THEN 1 ELSE 0 END,
       CASE WHEN m.familia = 4 AND m.grupo = 2 AND m.i <= 6 THEN 'S' ELSE 'N' END,
       5 + (m.codigo % 26),
       CASE WHEN m.familia = 8 THEN NULL ELSE (10 + m.codigo % 90) * CASE WHEN m.un_estoque = 'KG' THEN 10 ELSE 1 END END,
       CASE WHEN m.familia = 8 THEN NULL ELSE (100 + m.codigo % 400) * CASE WHEN m.un_estoque = 'KG' THEN 10 ELSE 1 END END,
       CASE WHEN m.familia IN (1, 2) THEN 11 WHEN m.familia IN (3, 6, 8) THEN 12 WHEN m.familia IN (4, 5) THEN 10 ELSE 21 END,
       m.brc,
       CASE WHEN m.familia = 1 THEN 3 END,
       CASE WHEN m.i % 4 = 0 THEN 'ANT-' || (m.codigo - 5000) END,
       CASE WHEN m.familia = 8 THEN 0 ELSE 12 + (m.codigo % 3) * 3 END,
       CASE WHEN m.familia IN (3, 7) THEN 5 WHEN m.familia = 4 THEN 10 ELSE 0 END,
       CASE WHEN m.familia = 8 THEN 0 ELSE 18 END,
       0
  FROM demo_material m;

-- Purchase units: the stock unit (factor 1) and the usual purchase unit (default); materials
-- without a purchase unit buy in the stock unit. Two materials have no default unit at all.
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT m.codigo, m.un_estoque, 1, CASE WHEN m.un_compra IS NULL AND m.codigo NOT IN (40212, 60212) THEN 1 ELSE 0 END
  FROM demo_material m
UNION ALL
SELECT m.codigo, m.un_compra, m.fator, 1 FROM demo_material m WHERE m.un_compra IS NOT NULL
UNION ALL
SELECT m.codigo, 'TON', 1000, 0 FROM demo_material m WHERE m.familia = 1 AND m.grupo IN (1, 2);

-- Stock rows: each material in its default warehouse; office, cleaning and maintenance items also
-- in company 2's general warehouse and office and cleaning items in Asunción; some rows inactive.
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo, estoque_minimo, estoque_maximo)
SELECT m.codigo_material, m.codigo_almoxarifado, CASE WHEN m.codigo_material = 30112 THEN 0 ELSE 1 END,
       m.estoque_minimo, m.estoque_maximo
  FROM korva_mat.material m
UNION ALL
SELECT m.codigo_material, 20, CASE WHEN m.codigo_material % 100 = 10 THEN 0 ELSE 1 END, m.estoque_minimo / 2, m.estoque_maximo / 2
  FROM korva_mat.material m WHERE m.codigo_familia IN (3, 4, 5, 6)
UNION ALL
SELECT m.codigo_material, 30, 1, m.estoque_minimo / 4, m.estoque_maximo / 4
  FROM korva_mat.material m WHERE m.codigo_familia IN (4, 5)
UNION ALL
SELECT m.codigo_material, 13, 1, NULL, NULL
  FROM korva_mat.material m WHERE m.codigo_familia = 4 AND m.codigo_grupo = 1;

-- A year of movements: an entry on the first day of each month and four issues in it.
INSERT INTO korva_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, documento)
SELECT e.codigo_material, e.codigo_almoxarifado,
       (date_trunc('month', current_date) - make_interval(months => k) + make_interval(days => d.dia))::timestamp
         + interval '9 hours',
       CASE WHEN d.dia = 0 THEN 'E' ELSE 'S' END,
       CASE WHEN d.dia = 0 THEN q.base * 4
            ELSE round(q.base * (0.6 + ((e.codigo_material + k * 7 + d.dia) % 9) / 10.0), 0) END,
       CASE WHEN d.dia = 0 THEN 'NE INICIAL' ELSE 'REQUISIÇÃO' END
  FROM korva_mat.estoque e
  JOIN korva_mat.material m ON m.codigo_material = e.codigo_material
  JOIN korva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado AND a.ativo = 1
  CROSS JOIN LATERAL (SELECT (5 + e.codigo_material % 40) * CASE WHEN m.codigo_unidade_medida = 'KG' THEN 20 ELSE 1 END
                               * CASE WHEN e.codigo_almoxarifado IN (20, 30) THEN 0.5 ELSE 1 END AS base) q
  CROSS JOIN generate_series(0, 11) k
  CROSS JOIN (VALUES (0), (4), (11), (18), (25)) d(dia)
 WHERE m.codigo_familia <> 8
   AND (date_trunc('month', current_date) - make_interval(months => k) + make_interval(days => d.dia)) <= current_date;

INSERT INTO korva_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada, quantidade_saida, saldo)
SELECT codigo_material, codigo_almoxarifado, mes, ent, sai,
       sum(ent - sai) OVER (PARTITION BY codigo_material, codigo_almoxarifado ORDER BY mes)
  FROM (SELECT codigo_material, codigo_almoxarifado, date_trunc('month', data)::date AS mes,
               sum(quantidade) FILTER (WHERE tipo = 'E') AS ent, coalesce(sum(quantidade) FILTER (WHERE tipo = 'S'), 0) AS sai
          FROM korva_mat.movimento_estoque GROUP BY 1, 2, 3) x;

-- Blocking history: one material blocked, one blocked and released again.
INSERT INTO korva_mat.historico_bloqueio_material (codigo_material, data, tipo, usuario, motivo) VALUES
  (30112, localtimestamp(0) - interval '10 days', 'B', 'COMPRADOR', 'Fornecedor único descontinuou o item'),
  (30111, localtimestamp(0) - interval '40 days', 'B', 'COMPRADOR', 'Aguardando homologação técnica'),
  (30111, localtimestamp(0) - interval '5 days', 'D', 'COMPRADOR', 'Homologação concluída');
