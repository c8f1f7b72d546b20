-- Registers of materials and purchasing: units, families and groups, materials and their
-- conversions, warehouses and stock, delivery places, suppliers, BRC homologations, payment
-- forms and conditions, supplier contracts, approval levels and the purchasing parameters.

CREATE TABLE korva_mat.unidade_medida (
  codigo_unidade_medida  varchar(6) PRIMARY KEY,
  descricao              varchar(60) NOT NULL
);

CREATE TABLE korva_mat.familia (
  codigo_familia  numeric(6) PRIMARY KEY,
  nome            varchar(100) NOT NULL,
  ativo           numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE korva_mat.grupo (
  codigo_familia                numeric(6) NOT NULL REFERENCES korva_mat.familia,
  codigo_grupo                  numeric(6) NOT NULL,
  nome                          varchar(100) NOT NULL,
  ativo                         numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  conta_contabil                numeric(10) REFERENCES korva_fis.conta_contabil,  -- stock account
  codigo_empenho                varchar(30) REFERENCES korva_ger.empenho,          -- consumption account
  permite_todas_contas_consumo  numeric(1) NOT NULL DEFAULT 1 CHECK (permite_todas_contas_consumo IN (0, 1)),
  PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- Stock account of a family and group per company (when the suite uses account groups).
CREATE TABLE korva_mat.grupo_conta_contabil (
  codigo_empresa  numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_familia  numeric(6) NOT NULL,
  codigo_grupo    numeric(6) NOT NULL,
  conta_estoque   numeric(10) REFERENCES korva_fis.conta_contabil,
  PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo
);

-- Consumption commitments allowed for a family and group, with the cost object they imply.
CREATE TABLE korva_mat.grupo_objeto_empenho (
  id_grupo_objeto_empenho  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_familia           numeric(6) NOT NULL,
  codigo_grupo             numeric(6) NOT NULL,
  codigo_empenho           varchar(30) NOT NULL REFERENCES korva_ger.empenho,
  codigo_objeto_custo      numeric(10) REFERENCES korva_ger.objeto_custo,
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo,
  UNIQUE (codigo_familia, codigo_grupo, codigo_empenho)
);

-- Users who may request purchases of a family and group.
CREATE TABLE korva_mat.grupo_usuario (
  codigo_familia   numeric(6) NOT NULL,
  codigo_grupo     numeric(6) NOT NULL,
  usuario          varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  solicita_compra  numeric(1) NOT NULL DEFAULT 1 CHECK (solicita_compra IN (0, 1)),
  PRIMARY KEY (codigo_familia, codigo_grupo, usuario),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo
);
CREATE INDEX grupo_usuario_usuario ON korva_mat.grupo_usuario (usuario);

-- Identification of a material: whether it may be bought and whether its requests need approval.
CREATE TABLE korva_mat.identificacao (
  codigo_identificacao  numeric(4) PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  compra                numeric(1) NOT NULL DEFAULT 1 CHECK (compra IN (0, 1)),
  confirma              numeric(1)           -- 0 approved at once, 1 awaits approval, other: none
);

CREATE TABLE korva_mat.brc_tipo_material (
  id_tipo_material_brc  numeric(6) PRIMARY KEY CHECK (id_tipo_material_brc > 0),
  descricao             varchar(100) NOT NULL
);

CREATE TABLE korva_mat.almoxarifado (
  codigo_almoxarifado  numeric(6) PRIMARY KEY,
  codigo_empresa       numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  nome                 varchar(100) NOT NULL,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  codigo_objeto_custo  numeric(10) REFERENCES korva_ger.objeto_custo
);
CREATE INDEX almoxarifado_empresa ON korva_mat.almoxarifado (codigo_empresa);

CREATE TABLE korva_mat.endereco_almoxarifado (
  codigo_almoxarifado  numeric(6) PRIMARY KEY REFERENCES korva_mat.almoxarifado ON DELETE CASCADE,
  endereco             varchar(100),
  bairro               varchar(60),
  cidade               varchar(60),
  uf                   varchar(2),
  cep                  varchar(9)
);

CREATE TABLE korva_mat.material (
  codigo_material           numeric(10) PRIMARY KEY,
  nome                      varchar(250) NOT NULL,
  codigo_familia            numeric(6) NOT NULL,
  codigo_grupo              numeric(6) NOT NULL,
  codigo_unidade_medida     varchar(6) NOT NULL REFERENCES korva_mat.unidade_medida,  -- stock unit
  codigo_identificacao      numeric(4) REFERENCES korva_mat.identificacao,
  data_visto                date,            -- released for purchase by the purchasing department
  aplicacao_direta          numeric(1) NOT NULL DEFAULT 0 CHECK (aplicacao_direta IN (0, 1)),
  tipo_material             char(1) NOT NULL DEFAULT 'N' CHECK (tipo_material IN ('N', 'S')),  -- S: stock item
  lead_time                 numeric(4),
  estoque_minimo            numeric(15, 3),
  estoque_maximo            numeric(15, 3),
  codigo_almoxarifado       numeric(6) REFERENCES korva_mat.almoxarifado,            -- default warehouse
  id_tipo_material_brc      numeric(6) REFERENCES korva_mat.brc_tipo_material,
  minimo_participante       numeric(3),
  codigo_antigo             varchar(20),
  percentual_icms_entrada   numeric(5, 2),
  percentual_ipi_entrada    numeric(5, 2),
  percentual_icms_saida     numeric(5, 2),
  percentual_ipi_saida      numeric(5, 2),
  ativo                     numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo
);
CREATE INDEX material_grupo ON korva_mat.material (codigo_familia, codigo_grupo);
CREATE INDEX material_nome ON korva_mat.material (nome);

-- Purchase units of a material: one stock-unit amount per purchase unit; one default unit.
CREATE TABLE korva_mat.conversao_unidade (
  codigo_material           numeric(10) NOT NULL REFERENCES korva_mat.material ON DELETE CASCADE,
  unidade_medida_conversao  varchar(6) NOT NULL REFERENCES korva_mat.unidade_medida,
  fator_conversao           numeric(15, 6) NOT NULL CHECK (fator_conversao > 0),
  unidade_default           numeric(1) NOT NULL DEFAULT 0 CHECK (unidade_default IN (0, 1)),
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
CREATE UNIQUE INDEX conversao_unidade_default ON korva_mat.conversao_unidade (codigo_material)
  WHERE unidade_default = 1;

CREATE TABLE korva_mat.historico_bloqueio_material (
  id_historico_bloqueio  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_material        numeric(10) NOT NULL REFERENCES korva_mat.material ON DELETE CASCADE,
  data                   timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  tipo                   char(1) NOT NULL CHECK (tipo IN ('B', 'D')),   -- B blocked, D released
  usuario                varchar(30) NOT NULL DEFAULT upper(session_user::text),
  motivo                 varchar(200)
);
CREATE INDEX historico_bloqueio_material_data ON korva_mat.historico_bloqueio_material (codigo_material, data DESC);

-- Stock row of a material in a warehouse.
CREATE TABLE korva_mat.estoque (
  codigo_material      numeric(10) NOT NULL REFERENCES korva_mat.material ON DELETE CASCADE,
  codigo_almoxarifado  numeric(6) NOT NULL REFERENCES korva_mat.almoxarifado,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  estoque_minimo       numeric(15, 3),
  estoque_maximo       numeric(15, 3),
  PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
CREATE INDEX estoque_almoxarifado ON korva_mat.estoque (codigo_almoxarifado);

-- Stock movements in the stock unit: E entries, S issues.
CREATE TABLE korva_mat.movimento_estoque (
  id_movimento_estoque  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_material       numeric(10) NOT NULL REFERENCES korva_mat.material,
  codigo_almoxarifado   numeric(6) NOT NULL REFERENCES korva_mat.almoxarifado,
  data                  timestamp(0) NOT NULL,
  tipo                  char(1) NOT NULL CHECK (tipo IN ('E', 'S')),
  quantidade            numeric(15, 3) NOT NULL CHECK (quantidade > 0),
  documento             varchar(60)
);
CREATE INDEX movimento_estoque_material ON korva_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data);

-- Monthly balances (DATA_SALDO is the first day of the month).
CREATE TABLE korva_mat.saldo_estoque (
  codigo_material      numeric(10) NOT NULL REFERENCES korva_mat.material ON DELETE CASCADE,
  codigo_almoxarifado  numeric(6) NOT NULL REFERENCES korva_mat.almoxarifado,
  data_saldo           date NOT NULL CHECK (data_saldo = date_trunc('month', data_saldo)::date),
  quantidade_entrada   numeric(15, 3) NOT NULL DEFAULT 0,
  quantidade_saida     numeric(15, 3) NOT NULL DEFAULT 0,
  saldo                numeric(15, 3) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_material, codigo_almoxarifado, data_saldo)
);

CREATE TABLE korva_mat.local_entrega (
  sequencial_local_entrega  numeric(6) PRIMARY KEY,
  descricao_local           varchar(100) NOT NULL,
  local_default             numeric(1) NOT NULL DEFAULT 0 CHECK (local_default IN (0, 1)),
  codigo_empresa            numeric(4) REFERENCES korva_fis.empresa,
  endereco                  varchar(100),
  bairro                    varchar(60),
  cidade                    varchar(60),
  uf                        varchar(2),
  cep                       varchar(9),
  cgc                       varchar(20),
  inscricao_estadual        varchar(20)
);

CREATE TABLE korva_mat.fornecedor (
  codigo_fornecedor    numeric(10) PRIMARY KEY,
  razao_social         varchar(100) NOT NULL,
  nome_fantasia        varchar(60),
  cgc                  varchar(20),
  tipo_pessoa          char(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
  id_entidade          numeric(10) UNIQUE REFERENCES korva_ven.entidade,
  inscricao_estadual   varchar(20),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  cidade               varchar(60),
  uf                   varchar(2),
  cep                  varchar(9),
  fone                 varchar(20),
  fax                  varchar(20),
  e_mail               varchar(100),
  nome_vendedor        varchar(60),
  forma_envio_cotacao  char(1) CHECK (forma_envio_cotacao IN ('F', 'E', 'W')),  -- F printed
  situacao             char(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'I', 'B'))  -- B blocked
);
CREATE INDEX fornecedor_razao_social ON korva_mat.fornecedor (razao_social);

-- Suppliers registered for a material (with the product name as the supplier knows it) and for
-- a family and group.
CREATE TABLE korva_mat.material_fornecedor (
  codigo_material    numeric(10) NOT NULL REFERENCES korva_mat.material ON DELETE CASCADE,
  codigo_fornecedor  numeric(10) NOT NULL REFERENCES korva_mat.fornecedor ON DELETE CASCADE,
  nome_material      varchar(250),
  PRIMARY KEY (codigo_material, codigo_fornecedor)
);
CREATE INDEX material_fornecedor_fornecedor ON korva_mat.material_fornecedor (codigo_fornecedor);

CREATE TABLE korva_mat.grupo_fornecedor (
  codigo_familia     numeric(6) NOT NULL,
  codigo_grupo       numeric(6) NOT NULL,
  codigo_fornecedor  numeric(10) NOT NULL REFERENCES korva_mat.fornecedor ON DELETE CASCADE,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_fornecedor),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo
);
CREATE INDEX grupo_fornecedor_fornecedor ON korva_mat.grupo_fornecedor (codigo_fornecedor);

-- BRC homologations of a supplier and the material types each one covers.
CREATE TABLE korva_mat.brc_homolog_fornecedor (
  id_homolog_fornecedor  numeric(10) PRIMARY KEY,
  codigo_fornecedor      numeric(10) NOT NULL REFERENCES korva_mat.fornecedor ON DELETE CASCADE,
  data_inicial           date NOT NULL,
  data_final             date NOT NULL,
  cancelada              numeric(1) NOT NULL DEFAULT 0 CHECK (cancelada IN (0, 1)),
  CHECK (data_final >= data_inicial)
);
CREATE INDEX brc_homolog_fornecedor_forn ON korva_mat.brc_homolog_fornecedor (codigo_fornecedor, data_final DESC);

CREATE TABLE korva_mat.brc_homolog_fornec_material (
  id_homolog_fornec_material  numeric(10) PRIMARY KEY,
  id_homolog_fornecedor       numeric(10) NOT NULL REFERENCES korva_mat.brc_homolog_fornecedor ON DELETE CASCADE,
  id_tipo_material_brc        numeric(6) NOT NULL REFERENCES korva_mat.brc_tipo_material,
  UNIQUE (id_homolog_fornecedor, id_tipo_material_brc)
);

-- Payment forms: DIAS after delivery; DATA 1 when an instalment carries its own date; TIPO 'VI' cash.
CREATE TABLE korva_mat.forma_pagamento (
  codigo_forma_pagamento  numeric(4) PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  data                    numeric(1) NOT NULL DEFAULT 0 CHECK (data IN (0, 1)),
  tipo                    varchar(2) NOT NULL DEFAULT 'PR' CHECK (tipo IN ('VI', 'PR')),  -- PR: a prazo
  dias                    numeric(4) NOT NULL DEFAULT 0 CHECK (dias >= 0)
);

CREATE TABLE korva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra  numeric(10) PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  desconto                      numeric(7, 4) NOT NULL DEFAULT 0 CHECK (desconto >= 0 AND desconto <= 100),
  codigo_fornecedor             numeric(10) REFERENCES korva_mat.fornecedor   -- null (or 0): global
);
CREATE SEQUENCE korva_mat.sq_condicao_pagamento_compra;
CREATE INDEX condicao_pagamento_compra_forn ON korva_mat.condicao_pagamento_compra (codigo_fornecedor);

CREATE TABLE korva_mat.condicao_pagamento_compra_item (
  id_condicao_pagamento_compra_i  numeric(10) PRIMARY KEY,
  id_condicao_pagamento_compra    numeric(10) NOT NULL REFERENCES korva_mat.condicao_pagamento_compra ON DELETE CASCADE,
  codigo_forma_pagamento          numeric(4) NOT NULL REFERENCES korva_mat.forma_pagamento,
  data                            date,
  percentual_pagamento            numeric(7, 4) NOT NULL DEFAULT 0 CHECK (percentual_pagamento >= 0 AND percentual_pagamento <= 100),
  gerar_adiantamento              numeric(1) DEFAULT 0 CHECK (gerar_adiantamento IN (0, 1))
);
CREATE SEQUENCE korva_mat.sq_condicao_pagamento_compra_i;
CREATE INDEX condicao_pagamento_compra_item_cond ON korva_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra);

-- Supply contracts: a supplier's prices for materials of one company until DATA_VALIDADE.
CREATE TABLE korva_mat.contrato_fornecedor (
  id_contrato_fornecedor        numeric(10) PRIMARY KEY,
  numero_contrato               varchar(30),
  codigo_fornecedor             numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  codigo_empresa                numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  data_inicio                   date NOT NULL DEFAULT current_date,
  data_validade                 date NOT NULL,
  tipo_frete                    char(1) NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  prazo_entrega                 numeric(4),
  id_condicao_pagamento_compra  numeric(10) REFERENCES korva_mat.condicao_pagamento_compra,
  sequencial_local_entrega      numeric(6) REFERENCES korva_mat.local_entrega,
  situacao                      char(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'C')),  -- C cancelled
  data_baixa                    date
);
CREATE INDEX contrato_fornecedor_forn ON korva_mat.contrato_fornecedor (codigo_fornecedor, codigo_empresa);

CREATE TABLE korva_mat.contrato_fornecedor_item (
  id_contrato_fornecedor_item  numeric(10) PRIMARY KEY,
  id_contrato_fornecedor       numeric(10) NOT NULL REFERENCES korva_mat.contrato_fornecedor ON DELETE CASCADE,
  codigo_material              numeric(10) NOT NULL REFERENCES korva_mat.material,
  valor_unitario               numeric(18, 5) NOT NULL CHECK (valor_unitario >= 0),
  valor_imposto                numeric(7, 4) NOT NULL DEFAULT 0 CHECK (valor_imposto >= 0),   -- IPI percentage
  UNIQUE (id_contrato_fornecedor, codigo_material)
);
CREATE INDEX contrato_fornecedor_item_mat ON korva_mat.contrato_fornecedor_item (codigo_material);

-- Purchasing parameters of a company.
CREATE TABLE korva_mat.parametro_materiais (
  id_parametro_materiais        numeric(6) PRIMARY KEY,
  codigo_empresa                numeric(4) NOT NULL UNIQUE REFERENCES korva_fis.empresa,
  permite_varios_vencedores     numeric(1) NOT NULL DEFAULT 0 CHECK (permite_varios_vencedores IN (0, 1)),
  utiliza_processo_web          numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_processo_web IN (0, 1)),
  url_processo_web              varchar(400),
  url_criptografia_cotacao      varchar(400),
  link_cotacao_web              varchar(400),
  utiliza_normativa_brc         numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_normativa_brc IN (0, 1)),
  ativar_alcadas_compras        numeric(1) DEFAULT 0 CHECK (ativar_alcadas_compras IN (0, 1)),
  aprovar_oc_alcada             numeric(1) DEFAULT 0 CHECK (aprovar_oc_alcada IN (0, 1)),
  utiliza_alcada_minimo         numeric(1) DEFAULT 0 CHECK (utiliza_alcada_minimo IN (0, 1)),
  ativa_validacao_pagamento_oc  numeric(1) DEFAULT 0 CHECK (ativa_validacao_pagamento_oc IN (0, 1)),
  tipo_tolerancia_prazo_pagto   char(1) NOT NULL DEFAULT 'D' CHECK (tipo_tolerancia_prazo_pagto IN ('D', 'P')),
  valor_tolerancia_prazo_pagto  numeric(7, 2) NOT NULL DEFAULT 0 CHECK (valor_tolerancia_prazo_pagto >= 0),
  metodo_calc_prazo_entrega_oc  char(1) DEFAULT 'E' CHECK (metodo_calc_prazo_entrega_oc IN ('E', 'A', 'V')),
  imprime_prazo_pgto_oc         char(1) NOT NULL DEFAULT 'P' CHECK (imprime_prazo_pgto_oc IN ('D', 'P')),
  id_auto_texto_cotacao         numeric(10) REFERENCES korva.auto_texto,
  id_auto_texto_ordem_compra    numeric(10) REFERENCES korva.auto_texto,
  id_auto_texto_processo_web    numeric(10) REFERENCES korva.auto_texto
);

-- Minimum number of participants of a quotation by value band.
CREATE TABLE korva_mat.parametro_cotacao_participante (
  id_param_cotacao_participante  numeric(10) PRIMARY KEY,
  id_parametro_materiais         numeric(6) NOT NULL REFERENCES korva_mat.parametro_materiais ON DELETE CASCADE,
  valor_inicial                  numeric(15, 2) NOT NULL,
  valor_final                    numeric(15, 2) NOT NULL,
  quantidade_participante        numeric(3) NOT NULL CHECK (quantidade_participante > 0),
  CHECK (valor_final >= valor_inicial)
);

-- ---------------------------------------------------------------------------------------------
-- Approval levels (KORVA_GER): one rule set per company; stock purchases by family and group,
-- direct-application purchases by cost object; by level (ALCADA_VALOR 0) or by value bands (1).
-- NIVEL_1..NIVEL_4 name the approvers (login names, upper case) in order.
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_ger.alcada_wf (
  id_alcada_wf    numeric(10) PRIMARY KEY,
  codigo_empresa  numeric(4) NOT NULL UNIQUE REFERENCES korva_fis.empresa,
  descricao       varchar(100)
);

CREATE TABLE korva_ger.alcada_wf_grupo (
  id_alcada_wf_grupo      numeric(10) PRIMARY KEY,
  id_alcada_wf            numeric(10) NOT NULL REFERENCES korva_ger.alcada_wf ON DELETE CASCADE,
  codigo_familia          numeric(6) NOT NULL,
  codigo_grupo            numeric(6) NOT NULL,
  alcada_valor            numeric(1) NOT NULL DEFAULT 0 CHECK (alcada_valor IN (0, 1)),
  nivel_1                 varchar(30),
  nivel_2                 varchar(30),
  nivel_3                 varchar(30),
  nivel_4                 varchar(30),
  condicoes_fornecimento  text,      -- special supply conditions printed on the orders
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES korva_mat.grupo,
  UNIQUE (id_alcada_wf, codigo_familia, codigo_grupo)
);

CREATE TABLE korva_ger.alcada_wf_grupo_valor (
  id_alcada_wf_grupo_valor  numeric(10) PRIMARY KEY,
  id_alcada_wf_grupo        numeric(10) NOT NULL REFERENCES korva_ger.alcada_wf_grupo ON DELETE CASCADE,
  alcada_valor              numeric(15, 2) NOT NULL CHECK (alcada_valor > 0),   -- upper limit of the band
  nivel_1                   varchar(30),
  nivel_2                   varchar(30),
  nivel_3                   varchar(30),
  nivel_4                   varchar(30),
  UNIQUE (id_alcada_wf_grupo, alcada_valor)
);

CREATE TABLE korva_ger.alcada_wf_custo (
  id_alcada_wf_custo   numeric(10) PRIMARY KEY,
  id_alcada_wf         numeric(10) NOT NULL REFERENCES korva_ger.alcada_wf ON DELETE CASCADE,
  codigo_objeto_custo  numeric(10) NOT NULL REFERENCES korva_ger.objeto_custo,
  alcada_valor         numeric(1) NOT NULL DEFAULT 0 CHECK (alcada_valor IN (0, 1)),
  nivel_1              varchar(30),
  nivel_2              varchar(30),
  nivel_3              varchar(30),
  nivel_4              varchar(30),
  UNIQUE (id_alcada_wf, codigo_objeto_custo)
);

CREATE TABLE korva_ger.alcada_wf_custo_valor (
  id_alcada_wf_custo_valor  numeric(10) PRIMARY KEY,
  id_alcada_wf_custo        numeric(10) NOT NULL REFERENCES korva_ger.alcada_wf_custo ON DELETE CASCADE,
  alcada_valor              numeric(15, 2) NOT NULL CHECK (alcada_valor > 0),
  nivel_1                   varchar(30),
  nivel_2                   varchar(30),
  nivel_3                   varchar(30),
  nivel_4                   varchar(30),
  UNIQUE (id_alcada_wf_custo, alcada_valor)
);

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIN: payables of suppliers and their payment preferences
-- ---------------------------------------------------------------------------------------------
-- Payment preference and bank data of a supplier. FORMA_LANCAMENTO: B bank slip, C credit to an
-- account, P PIX. TIPO_CONTA: 1 checking, 2 savings, 3 payment account. TIPO_CHAVE (PIX):
-- 01 CPF/CNPJ, 02 phone, 03 e-mail, 04 random key, 05 by bank data.
CREATE TABLE korva_fin.preferencia_pagamento (
  codigo_fornecedor    numeric(10) NOT NULL REFERENCES korva_mat.fornecedor ON DELETE CASCADE,
  sequencial           numeric(4) NOT NULL,
  forma_pagamento      varchar(30) NOT NULL,
  forma_lancamento     char(1) NOT NULL CHECK (forma_lancamento IN ('B', 'C', 'P')),
  codigo_banco         varchar(5),
  agencia              varchar(10),
  digito_agencia       varchar(2),
  conta                varchar(20),
  digito_conta         varchar(2),
  tipo_conta           numeric(1) CHECK (tipo_conta IN (1, 2, 3)),
  tipo_chave           varchar(2) CHECK (tipo_chave IN ('01', '02', '03', '04', '05')),
  chave_pix            varchar(100),
  nome_favorecido      varchar(100),
  cpf_cnpj_favorecido  varchar(20),
  tipo_pessoa          char(1) CHECK (tipo_pessoa IN ('J', 'F')),
  PRIMARY KEY (codigo_fornecedor, sequencial)
);

CREATE TABLE korva_fin.titulo_pagar (
  sequencial_titulo_pagar   numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_empresa_local      numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_fornecedor         numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  codigo_especie            varchar(5) NOT NULL REFERENCES korva_fin.especie_titulo,
  numero_titulo             varchar(30) NOT NULL,
  numero_titulo_banco       varchar(60),
  codigo_indice             numeric(4) NOT NULL REFERENCES korva_fin.indice,
  valor                     numeric(15, 2) NOT NULL CHECK (valor > 0),
  data_emissao              date NOT NULL,
  data_vencimento           date NOT NULL,
  data_vencimento_original  date NOT NULL,
  data_baixa                date,
  despesas                  numeric(15, 2) DEFAULT 0,
  valor_juros               numeric(15, 2) DEFAULT 0,
  multa                     numeric(15, 2) DEFAULT 0,
  mora_diaria               numeric(15, 4) DEFAULT 0,
  abatimento                numeric(15, 2) DEFAULT 0,
  desconto_diario           numeric(15, 4) DEFAULT 0,
  desconto                  numeric(15, 2) DEFAULT 0,
  tipo_desconto             char(1) DEFAULT 'V' CHECK (tipo_desconto IN ('P', 'V')),
  data_desconto             date
);
CREATE SEQUENCE korva_fin.sq_titulo_pagar;
CREATE INDEX titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor, codigo_indice) WHERE data_baixa IS NULL;
CREATE INDEX titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX titulo_pagar_numero_banco ON korva_fin.titulo_pagar (numero_titulo_banco);
