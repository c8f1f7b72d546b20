-- Documents of purchasing: request batches, purchase processes and their quotations, purchase
-- orders with items, approvals, instalments and deliveries, entry and outgoing notes, purchase
-- requests with attachments, and the supplier credits of finance.

CREATE TABLE korva_mat.solicitacao_lote (
  id_solicitacao_lote  numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  data_solicitacao     date NOT NULL DEFAULT current_date,
  descricao            varchar(200) NOT NULL,
  data_fechamento      timestamp(0),
  usuario_fechamento   varchar(30),
  CHECK ((data_fechamento IS NULL) = (usuario_fechamento IS NULL))
);
CREATE SEQUENCE korva_mat.sq_solicitacao_lote;

-- ---------------------------------------------------------------------------------------------
-- Purchase process and its quotation
-- ---------------------------------------------------------------------------------------------
-- SITUACAO: D while it is being quoted and closed, E once its orders were sent to approval.
-- CODIGO_USUARIO holds the login name (upper case) of the user who created it (see the trigger).
CREATE TABLE korva_mat.processo_compra (
  ano_processo              numeric(4) NOT NULL,
  numero_processo           numeric(10) NOT NULL,
  data_abertura             date NOT NULL,
  data_encerramento         date,
  descricao                 varchar(200),
  situacao                  char(1) NOT NULL DEFAULT 'D' CHECK (situacao IN ('D', 'E')),
  codigo_usuario            varchar(30),
  codigo_empresa            numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  sequencial_local_entrega  numeric(6) REFERENCES korva_mat.local_entrega,
  pos_for1                  numeric(10),
  pos_for2                  numeric(10),
  pos_for3                  numeric(10),
  pos_for4                  numeric(10),
  pos_for5                  numeric(10),
  redespacho                numeric(1) NOT NULL DEFAULT 0 CHECK (redespacho IN (0, 1)),
  PRIMARY KEY (ano_processo, numero_processo)
);
CREATE SEQUENCE korva_mat.sq_numero_processo_compra;
CREATE INDEX processo_compra_empresa_data ON korva_mat.processo_compra (codigo_empresa, data_abertura);

-- One quotation record per process.
CREATE TABLE korva_mat.cotacao_compra (
  id_cotacao_compra  numeric(12) PRIMARY KEY,
  ano_processo       numeric(4) NOT NULL,
  numero_processo    numeric(10) NOT NULL,
  UNIQUE (ano_processo, numero_processo),
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES korva_mat.processo_compra
);
CREATE SEQUENCE korva_mat.sq_cotacao_compra;

-- One row per supplier of a quotation; ORDEM is its position 1..N, kept contiguous.
CREATE TABLE korva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor  numeric(12) PRIMARY KEY,
  id_cotacao_compra             numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra ON DELETE CASCADE,
  codigo_fornecedor             numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  ordem                         numeric(4) NOT NULL CHECK (ordem > 0),
  codigo_moeda                  numeric(4) NOT NULL DEFAULT 1 REFERENCES korva_fin.indice,
  tipo_frete                    char(1) NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  valor_frete                   numeric NOT NULL DEFAULT 0 CHECK (valor_frete >= 0),
  desconto                      numeric NOT NULL DEFAULT 0 CHECK (desconto >= 0),
  tipo_desconto                 char(1) NOT NULL DEFAULT 'P' CHECK (tipo_desconto IN ('P', 'V')),
  acrescimo                     numeric NOT NULL DEFAULT 0 CHECK (acrescimo >= 0),
  tipo_acrescimo                char(1) NOT NULL DEFAULT 'V' CHECK (tipo_acrescimo IN ('P', 'V')),
  prazo_entrega                 numeric(4) CHECK (prazo_entrega >= 0),
  valor_total                   numeric NOT NULL DEFAULT 0,
  encerrada                     numeric(1) NOT NULL DEFAULT 0 CHECK (encerrada IN (0, 1)),
  encerrada_web                 numeric(1) NOT NULL DEFAULT 0 CHECK (encerrada_web IN (0, 1)),
  data_validade                 date,
  observacao                    varchar(4000),
  observacao_fornecedor         varchar(4000),
  enviou_proposta               numeric(1) NOT NULL DEFAULT 0 CHECK (enviou_proposta IN (0, 1)),
  sequencial_local_entrega      numeric(6) REFERENCES korva_mat.local_entrega,
  id_condicao_pagamento_compra  numeric(10) REFERENCES korva_mat.condicao_pagamento_compra,
  nome_anexo                    varchar(255),
  anexo                         bytea,
  formato_envio                 char(1) CHECK (formato_envio IN ('I', 'E', 'W')),
  contato_vendedor              varchar(60),     -- seller who answered this quotation
  CONSTRAINT cotacao_compra_fornecedor_unico UNIQUE (id_cotacao_compra, codigo_fornecedor),
  CONSTRAINT cotacao_compra_fornecedor_ordem UNIQUE (id_cotacao_compra, ordem) DEFERRABLE INITIALLY IMMEDIATE
);
CREATE SEQUENCE korva_mat.sq_cotacao_compra_fornecedor;
CREATE INDEX cotacao_compra_fornecedor_forn ON korva_mat.cotacao_compra_fornecedor (codigo_fornecedor, data_validade);

-- One row per supplier and material. QUANTIDADE is the quantity to buy from this supplier,
-- QUANTIDADE_COMPRA the quantity the supplier offers; totals are kept as the screens compute them.
CREATE TABLE korva_mat.cotacao_compra_material (
  id_cotacao_compra_material      numeric(12) PRIMARY KEY,
  id_cotacao_compra_fornecedor    numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  codigo_material                 numeric(10) NOT NULL REFERENCES korva_mat.material,
  codigo_unidade_medida           varchar(6) REFERENCES korva_mat.unidade_medida,
  quantidade                      numeric NOT NULL DEFAULT 0 CHECK (quantidade >= 0),
  quantidade_compra               numeric NOT NULL DEFAULT 0 CHECK (quantidade_compra >= 0),
  quantidade_solicitada           numeric,      -- requested quantity when the line was (re)generated
  valor_unitario                  numeric NOT NULL DEFAULT 0 CHECK (valor_unitario >= 0),
  tipo_imposto                    char(1) NOT NULL DEFAULT 'P' CHECK (tipo_imposto IN ('P', 'V')),
  valor_imposto                   numeric NOT NULL DEFAULT 0,
  percentual_icms                 numeric NOT NULL DEFAULT 0,
  valor_acrescimo                 numeric NOT NULL DEFAULT 0,
  valor_desconto                  numeric NOT NULL DEFAULT 0,
  valor_icms_st                   numeric NOT NULL DEFAULT 0,
  valor_total                     numeric NOT NULL DEFAULT 0,
  vencedor                        numeric(1) NOT NULL DEFAULT 0 CHECK (vencedor IN (0, 1)),
  prazo_entrega                   numeric(4),
  marca                           varchar(60),
  id_contrato_fornecedor_item     numeric(10) REFERENCES korva_mat.contrato_fornecedor_item,
  justificativa_quantidade        varchar(500),
  data_justificativa_qtd          date,
  usuario_justificativa_qtd       varchar(30),
  justificativa_vencedor          varchar(500),
  data_justificativa_vencedor     timestamp(0),
  usuario_justificativa_vencedor  varchar(30),
  CONSTRAINT cotacao_compra_material_unico UNIQUE (id_cotacao_compra_fornecedor, codigo_material)
);
CREATE SEQUENCE korva_mat.sq_cotacao_compra_material;
CREATE INDEX cotacao_compra_material_material ON korva_mat.cotacao_compra_material (codigo_material);
CREATE INDEX cotacao_compra_material_contrato ON korva_mat.cotacao_compra_material (id_contrato_fornecedor_item)
  WHERE id_contrato_fornecedor_item IS NOT NULL;

-- Payment conditions attached to a supplier's quotation.
CREATE TABLE korva_mat.cotacao_compra_forma_pagar (
  id_cotacao_compra_forma_pagar  numeric(12) PRIMARY KEY,
  id_cotacao_compra_fornecedor   numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  id_condicao_pagamento_compra   numeric(10) NOT NULL REFERENCES korva_mat.condicao_pagamento_compra,
  UNIQUE (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
);
CREATE SEQUENCE korva_mat.sq_cotacao_compra_forma_pagar;

-- Change log of the quotation lines (written by a trigger); the buyer may annotate each change.
CREATE TABLE korva_mat.cotacao_compra_material_log (
  id_cotacao_compra_material_log  numeric(12) PRIMARY KEY,
  id_cotacao_compra_material      numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra_material ON DELETE CASCADE,
  data_alteracao                  timestamp(0) NOT NULL,
  usuario                         varchar(30) NOT NULL,
  nome_campo                      varchar(30) NOT NULL,
  valor_anterior                  varchar(4000),
  valor_atual                     varchar(4000),
  observacao                      varchar(4000)
);
CREATE SEQUENCE korva_mat.sq_cotacao_compra_material_log;
CREATE INDEX cotacao_compra_material_log_linha ON korva_mat.cotacao_compra_material_log (id_cotacao_compra_material);

-- Extensions of a closed quotation: changes of delivery term or payment condition (trigger).
CREATE TABLE korva_mat.hist_alt_cotacao_compra (
  id_hist_alt_cotacao_compra    numeric(12) PRIMARY KEY,
  id_cotacao_compra             numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra ON DELETE CASCADE,
  id_cotacao_compra_fornecedor  numeric(12),
  codigo_fornecedor             numeric(10),
  data_alteracao                timestamp(0) NOT NULL,
  usuario                       varchar(30) NOT NULL,
  nome_campo                    varchar(30) NOT NULL,
  valor_anterior                varchar(100),
  valor_atual                   varchar(100)
);
CREATE SEQUENCE korva_mat.sq_hist_alt_cotacao_compra;
CREATE INDEX hist_alt_cotacao_compra_cotacao ON korva_mat.hist_alt_cotacao_compra (id_cotacao_compra);

-- Every determination and change of the winners of a material, with its justification.
CREATE TABLE korva_mat.hist_vencedor_cotacao (
  id_hist_vencedor_cotacao  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id_cotacao_compra         numeric(12) NOT NULL REFERENCES korva_mat.cotacao_compra ON DELETE CASCADE,
  codigo_material           numeric(10),
  operacao                  varchar(20) NOT NULL CHECK (operacao IN ('APURACAO', 'CANCELAMENTO', 'MUDANCA', 'ADICAO')),
  vencedores_anteriores     varchar(4000),
  vencedores_atuais         varchar(4000),
  justificativa             varchar(500),
  usuario                   varchar(30) NOT NULL,
  data                      timestamp(0) NOT NULL
);
CREATE INDEX hist_vencedor_cotacao_cotacao ON korva_mat.hist_vencedor_cotacao (id_cotacao_compra);

-- ---------------------------------------------------------------------------------------------
-- Purchase orders
-- ---------------------------------------------------------------------------------------------
-- APROVADO: null awaiting approval, 'S' approved, 'N' rejected. ENVIADA 1 once sent to the supplier.
CREATE TABLE korva_mat.ordem_compra (
  ano_ordem_compra              numeric(4) NOT NULL,
  numero_ordem_compra           numeric(10) NOT NULL,
  ano_processo                  numeric(4) NOT NULL,
  numero_processo               numeric(10) NOT NULL,
  id_cotacao_compra_fornecedor  numeric(12) REFERENCES korva_mat.cotacao_compra_fornecedor,
  codigo_fornecedor             numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  codigo_empresa                numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_indice                 numeric(4) NOT NULL REFERENCES korva_fin.indice,
  tipo_frete                    char(1) NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  data_emissao                  date NOT NULL,
  prazo_entrega                 numeric(4) NOT NULL DEFAULT 0,
  previsao_entrega              date,
  observacao                    varchar(4000),
  frete                         numeric(15, 2) NOT NULL DEFAULT 0,
  desconto                      numeric NOT NULL DEFAULT 0,     -- the quoted discount (% or value)
  tipo_desconto                 char(1) NOT NULL DEFAULT 'V' CHECK (tipo_desconto IN ('P', 'V')),
  acrescimos                    numeric NOT NULL DEFAULT 0,     -- the quoted surcharge (% or value)
  tipo_acrescimo                char(1) NOT NULL DEFAULT 'V' CHECK (tipo_acrescimo IN ('P', 'V')),
  ipi                           numeric(15, 2) NOT NULL DEFAULT 0,
  valor_descontos               numeric(15, 2) NOT NULL DEFAULT 0,
  valor_acrescimos              numeric(15, 2) NOT NULL DEFAULT 0,
  valor_total                   numeric(15, 2) NOT NULL DEFAULT 0,
  sequencial_local_entrega      numeric(6) REFERENCES korva_mat.local_entrega,
  id_condicao_pagamento_compra  numeric(10) REFERENCES korva_mat.condicao_pagamento_compra,
  aprovado                      char(1) CHECK (aprovado IN ('S', 'N')),
  data_aprovacao                timestamp(0),
  usuario_aprovacao             varchar(30),
  aprovacao_eletronica          numeric(1) NOT NULL DEFAULT 0 CHECK (aprovacao_eletronica IN (0, 1)),
  enviada                       numeric(1) NOT NULL DEFAULT 0 CHECK (enviada IN (0, 1)),
  data_envio                    date,
  data_baixa                    date,
  usuario_baixa                 varchar(30),
  codigo_usuario                varchar(30),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra),
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES korva_mat.processo_compra
);
CREATE SEQUENCE korva_mat.sq_ordem_compra;
CREATE INDEX ordem_compra_processo ON korva_mat.ordem_compra (ano_processo, numero_processo);
CREATE INDEX ordem_compra_empresa ON korva_mat.ordem_compra (codigo_empresa) WHERE data_baixa IS NULL;

-- Items of an order. APROVADO is 1 for an item that is bought.
CREATE TABLE korva_mat.item_compra (
  id_item_compra               numeric(12) PRIMARY KEY,
  ano_ordem_compra             numeric(4) NOT NULL,
  numero_ordem_compra          numeric(10) NOT NULL,
  sequencia                    numeric(4) NOT NULL,
  codigo_material              numeric(10) NOT NULL REFERENCES korva_mat.material,
  quantidade                   numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  codigo_unidade_medida        varchar(6) REFERENCES korva_mat.unidade_medida,
  valor_unitario               numeric NOT NULL DEFAULT 0,
  valor_total                  numeric(15, 2) NOT NULL DEFAULT 0,
  percentual_ipi               numeric NOT NULL DEFAULT 0,
  percentual_icms              numeric NOT NULL DEFAULT 0,
  valor_icms_st                numeric(15, 2) NOT NULL DEFAULT 0,
  valor_desconto               numeric(15, 2) NOT NULL DEFAULT 0,
  valor_acrescimo              numeric(15, 2) NOT NULL DEFAULT 0,
  marca                        varchar(60),
  prazo_entrega                numeric(4),
  aprovado                     numeric(1) NOT NULL DEFAULT 1 CHECK (aprovado IN (0, 1)),
  quantidade_recebida          numeric(15, 4) NOT NULL DEFAULT 0 CHECK (quantidade_recebida >= 0),
  id_cotacao_compra_material   numeric(12),
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES korva_mat.ordem_compra ON DELETE CASCADE,
  UNIQUE (ano_ordem_compra, numero_ordem_compra, codigo_material)
);
CREATE SEQUENCE korva_mat.sq_item_compra;
CREATE INDEX item_compra_material ON korva_mat.item_compra (codigo_material);

-- Approval steps of an order (one per level); APROVADOR null means any approver.
CREATE TABLE korva_mat.ordem_compra_aprovacao (
  ano_ordem_compra     numeric(4) NOT NULL,
  numero_ordem_compra  numeric(10) NOT NULL,
  nivel                numeric(1) NOT NULL CHECK (nivel BETWEEN 1 AND 4),
  aprovador            varchar(30),
  situacao             char(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'S', 'N')),
  usuario              varchar(30),
  data                 timestamp(0),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, nivel),
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES korva_mat.ordem_compra ON DELETE CASCADE
);

-- Instalments of a process's supplier, one per payment form.
CREATE TABLE korva_mat.pagamento_compra (
  ano_processo            numeric(4) NOT NULL,
  numero_processo         numeric(10) NOT NULL,
  codigo_fornecedor       numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  codigo_forma_pagamento  numeric(4) NOT NULL REFERENCES korva_mat.forma_pagamento,
  data_vencimento         date NOT NULL,
  valor_parcela           numeric(15, 2) NOT NULL CHECK (valor_parcela >= 0),
  forma_pagamento         varchar(30),
  dados_pagamento         varchar(400),
  PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento),
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES korva_mat.processo_compra
);

-- ---------------------------------------------------------------------------------------------
-- Entry notes (receipts), deliveries of orders, outgoing notes and returns
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_mat.nota_entrada (
  sequencial_nota_entrada  numeric(12) PRIMARY KEY,
  nota_entrada             numeric(10) NOT NULL,         -- note number
  serie                    varchar(3) NOT NULL DEFAULT '1',
  codigo_empresa           numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_fornecedor        numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  data_emissao             date NOT NULL,
  data_entrada             date NOT NULL,
  valor_total              numeric(15, 2) NOT NULL DEFAULT 0
);
CREATE SEQUENCE korva_mat.sq_nota_entrada;
CREATE INDEX nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);

CREATE TABLE korva_mat.item_entrada (
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  sequencial_item          numeric(4) NOT NULL,
  codigo_material          numeric(10) NOT NULL REFERENCES korva_mat.material,
  codigo_almoxarifado      numeric(6) REFERENCES korva_mat.almoxarifado,
  quantidade               numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  codigo_unidade_medida    varchar(6) REFERENCES korva_mat.unidade_medida,
  quantidade_conversao     numeric(15, 4) NOT NULL,      -- in the stock unit
  valor_unitario           numeric(18, 5) NOT NULL,
  valor_total              numeric(15, 2) NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, sequencial_item)
);
CREATE INDEX item_entrada_material ON korva_mat.item_entrada (codigo_material);

-- A delivery of an order's material, received with an entry note.
CREATE TABLE korva_mat.ordem_compra_entregue (
  id_ordem_compra_entregue  numeric(12) PRIMARY KEY,
  ano_ordem_compra          numeric(4) NOT NULL,
  numero_ordem_compra       numeric(10) NOT NULL,
  sequencial_nota_entrada   numeric(12) REFERENCES korva_mat.nota_entrada,
  codigo_material           numeric(10) NOT NULL REFERENCES korva_mat.material,
  quantidade                numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  data_entrega              date NOT NULL,
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES korva_mat.ordem_compra
);
CREATE SEQUENCE korva_mat.sq_ordem_compra_entregue;
CREATE INDEX ordem_compra_entregue_ordem ON korva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_entregue_nota ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada);

CREATE TABLE korva_mat.nota_saida (
  sequencial_nota_saida  numeric(12) PRIMARY KEY,
  numero_nota_saida      numeric(10) NOT NULL,
  serie                  varchar(3) NOT NULL DEFAULT '1',
  codigo_empresa         numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_indice          numeric(4) NOT NULL REFERENCES korva_fin.indice,
  codigo_fornecedor      numeric(10) REFERENCES korva_mat.fornecedor,
  data_emissao           date NOT NULL,
  valor_total            numeric(15, 2) NOT NULL DEFAULT 0
);

-- A return of goods to a supplier: the outgoing note that carries it.
CREATE TABLE korva_mat.nota_devolucao (
  id_nota_devolucao        numeric(12) PRIMARY KEY,
  sequencial_nota_saida    numeric(12) NOT NULL REFERENCES korva_mat.nota_saida,
  sequencial_nota_entrada  numeric(12) REFERENCES korva_mat.nota_entrada,
  codigo_fornecedor        numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  data                     date NOT NULL
);

-- ---------------------------------------------------------------------------------------------
-- Purchase requests
-- ---------------------------------------------------------------------------------------------
-- APROVADO: 'P' awaiting approval, 'S' approved, 'N' not approved (null before the first save).
-- ANO_PROCESSO/NUMERO_PROCESSO: the process holding the request (0 is stored as null).
-- ID_ITEM_COMPRA: the order item that bought it.
CREATE TABLE korva_mat.solicitacao_compra (
  ano_solicitacao                numeric(4) NOT NULL,
  numero_solicitacao             numeric(10) NOT NULL,
  id_solicitacao_compra          numeric(12) NOT NULL UNIQUE,
  codigo_empresa                 numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  tipo                           numeric(1) NOT NULL DEFAULT 1 CHECK (tipo IN (1, 2)),
  forma                          numeric(1) NOT NULL DEFAULT 1 CHECK (forma > 0),
  data                           timestamp(0) NOT NULL,
  codigo_material                numeric(10) NOT NULL REFERENCES korva_mat.material,
  quantidade                     numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  codigo_unidade_medida          varchar(6) REFERENCES korva_mat.unidade_medida,
  previsao_entrega               date,
  marca                          varchar(60),
  observacao                     varchar(1024),
  uso_interno                    varchar(250),
  codigo_funcionario             numeric(10) REFERENCES korva_rh.funcionario,
  codigo_almoxarifado            numeric(6) REFERENCES korva_mat.almoxarifado,
  codigo_objeto_custo_orcamento  numeric(10) REFERENCES korva_ger.objeto_custo,
  codigo_objeto_custo            numeric(10) REFERENCES korva_ger.objeto_custo,
  codigo_empenho                 varchar(30) REFERENCES korva_ger.empenho,
  sequencial_ordem_servico       numeric(10) REFERENCES korva_man.ordem_servico,
  prioridade                     numeric(1) NOT NULL DEFAULT 0 CHECK (prioridade IN (0, 1)),
  aprovado                       char(1) CHECK (aprovado IN ('P', 'S', 'N')),
  data_aprovacao                 date,
  autorizante                    varchar(30),
  ano_processo                   numeric(4),
  numero_processo                numeric(10),
  codigo_usuario                 varchar(30),
  data_baixa                     timestamp(0),
  usuario_baixa                  varchar(30),
  id_solicitacao_lote            numeric(10) REFERENCES korva_mat.solicitacao_lote,
  id_item_compra                 numeric(12) REFERENCES korva_mat.item_compra ON DELETE SET NULL,
  origem                         char(1) NOT NULL DEFAULT 'P' CHECK (origem IN ('P', 'C')),  -- C console
  bk_usuario                     varchar(30),
  usuario_redirecionamento       varchar(30),
  data_redirecionamento          timestamp(0),
  PRIMARY KEY (ano_solicitacao, numero_solicitacao),
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES korva_mat.processo_compra ON DELETE SET NULL,
  CHECK ((ano_processo IS NULL) = (numero_processo IS NULL)),
  CHECK ((data_baixa IS NULL) = (usuario_baixa IS NULL))
);
CREATE SEQUENCE korva_mat.sq_solicitacao_compra;
CREATE SEQUENCE korva_mat.sq_id_solicitacao_compra;
ALTER TABLE korva_mat.solicitacao_compra
  ALTER COLUMN id_solicitacao_compra SET DEFAULT nextval('korva_mat.sq_id_solicitacao_compra');
CREATE INDEX solicitacao_compra_processo ON korva_mat.solicitacao_compra (ano_processo, numero_processo, codigo_material)
  WHERE numero_processo IS NOT NULL;
CREATE INDEX solicitacao_compra_material ON korva_mat.solicitacao_compra (codigo_material, codigo_empresa);
CREATE INDEX solicitacao_compra_empresa_data ON korva_mat.solicitacao_compra (codigo_empresa, data);
CREATE INDEX solicitacao_compra_item ON korva_mat.solicitacao_compra (id_item_compra) WHERE id_item_compra IS NOT NULL;
CREATE INDEX solicitacao_compra_lote ON korva_mat.solicitacao_compra (id_solicitacao_lote) WHERE id_solicitacao_lote IS NOT NULL;
CREATE INDEX solicitacao_compra_numero ON korva_mat.solicitacao_compra (numero_solicitacao);
-- Requests that may still enter a process.
CREATE INDEX solicitacao_compra_pendente ON korva_mat.solicitacao_compra (codigo_empresa, codigo_material)
  WHERE aprovado = 'S' AND numero_processo IS NULL AND data_baixa IS NULL;

CREATE TABLE korva_mat.solicitacao_compra_anexos (
  id_solicitacao_compra_anexos  numeric(12) PRIMARY KEY,
  ano_solicitacao               numeric(4) NOT NULL,
  numero_solicitacao            numeric(10) NOT NULL,
  nome_arquivo                  varchar(255) NOT NULL,
  observacao                    varchar(400),
  anexo                         bytea,
  enviar_fornecedor             numeric(1) NOT NULL DEFAULT 1 CHECK (enviar_fornecedor IN (0, 1)),
  usuario                       varchar(30) NOT NULL DEFAULT upper(session_user::text),
  data                          date NOT NULL DEFAULT current_date,
  FOREIGN KEY (ano_solicitacao, numero_solicitacao) REFERENCES korva_mat.solicitacao_compra ON DELETE CASCADE
);
CREATE SEQUENCE korva_mat.sq_solicitacao_compra_anexos;
CREATE INDEX solicitacao_compra_anexos_sol ON korva_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao);

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIN: supplier credits and the title payments that identify them
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_fin.credito_pagar (
  id_credito_pagar       numeric(12) PRIMARY KEY,
  data                   date NOT NULL,
  codigo_fornecedor      numeric(10) NOT NULL REFERENCES korva_mat.fornecedor,
  codigo_tipo_baixa      numeric(4) NOT NULL REFERENCES korva_fin.tipo_baixa,
  valor                  numeric(15, 2) NOT NULL CHECK (valor > 0),
  id_nota_devolucao      numeric(12) REFERENCES korva_mat.nota_devolucao,
  data_identificacao     date,
  usuario_identificacao  varchar(30)
);
CREATE SEQUENCE korva_fin.sq_credito_pagar;
CREATE INDEX credito_pagar_fornecedor ON korva_fin.credito_pagar (codigo_fornecedor, data);

CREATE TABLE korva_fin.pagamento_fatura (
  id_pagamento_fatura      numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES korva_fin.titulo_pagar,
  codigo_tipo_baixa        numeric(4) NOT NULL REFERENCES korva_fin.tipo_baixa,
  data                     date NOT NULL,
  valor_bruto              numeric(15, 2) NOT NULL DEFAULT 0,
  acrescimo1               numeric(15, 2) NOT NULL DEFAULT 0,
  acrescimo2               numeric(15, 2) NOT NULL DEFAULT 0,
  desconto1                numeric(15, 2) NOT NULL DEFAULT 0,
  desconto2                numeric(15, 2) NOT NULL DEFAULT 0,
  valor_liquido            numeric(15, 2) NOT NULL DEFAULT 0,
  conta_acrescimo1         numeric(10) REFERENCES korva_fis.conta_contabil,
  conta_acrescimo2         numeric(10) REFERENCES korva_fis.conta_contabil,
  conta_desconto1          numeric(10) REFERENCES korva_fis.conta_contabil,
  conta_desconto2          numeric(10) REFERENCES korva_fis.conta_contabil
);
CREATE SEQUENCE korva_fin.sq_pagamento_fatura;
CREATE INDEX pagamento_fatura_titulo ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);

CREATE TABLE korva_fin.credito_pagar_identificado (
  id_credito_pagar_identificado  numeric(12) PRIMARY KEY,
  id_credito_pagar               numeric(12) NOT NULL REFERENCES korva_fin.credito_pagar,
  id_pagamento_fatura            numeric(12) NOT NULL UNIQUE REFERENCES korva_fin.pagamento_fatura ON DELETE CASCADE
);
CREATE SEQUENCE korva_fin.sq_credito_pagar_identificado;
CREATE INDEX credito_pagar_identificado_cred ON korva_fin.credito_pagar_identificado (id_credito_pagar);
