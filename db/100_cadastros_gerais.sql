-- Registers shared by the whole suite that the purchasing screens read: companies, accounts,
-- cost objects, commitments, entities, employees, service orders, currency indices, the
-- notification queue and the configuration switches of purchasing.
--
-- Conventions of the schema: codes and keys numeric, flags numeric(1) 0/1 or char(1) 'S'/'N'
-- with check constraints, money numeric, dates date (timestamp(0) where the time matters),
-- files bytea. User names are stored as the suite reads USER: the login name in upper case.

-- Configuration switches of the suite read by the purchasing screens.
ALTER TABLE korva.config_korva
  ADD COLUMN moeda_nacional               numeric(4),
  ADD COLUMN moeda_estrangeira1           numeric(4),
  ADD COLUMN utiliza_baixa_solicit_compra numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_baixa_solicit_compra IN (0, 1)),
  ADD COLUMN plano_contas_unificado       numeric(1) NOT NULL DEFAULT 0 CHECK (plano_contas_unificado IN (0, 1)),
  ADD COLUMN utiliza_grupo_contas         numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_grupo_contas IN (0, 1)),
  ADD COLUMN data_solicitacao_compra      numeric(1) NOT NULL DEFAULT 1 CHECK (data_solicitacao_compra IN (0, 1)),
  ADD COLUMN utiliza_replicacao_dados     numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_replicacao_dados IN (0, 1)),
  ADD COLUMN utiliza_lead_time            numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_lead_time IN (0, 1)),
  ADD COLUMN mascara_cnpj                 varchar(30) DEFAULT '99.999.999/9999-99',
  ADD COLUMN codigo_pais_empresa          numeric(5) DEFAULT 1058;

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIS: companies and the chart of accounts
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_fis.empresa (
  codigo_empresa      numeric(4) PRIMARY KEY CHECK (codigo_empresa > 0),
  razao_social        varchar(100) NOT NULL,
  nome_fantasia       varchar(60),
  cgc                 varchar(20),            -- CNPJ digits (RUC outside Brazil)
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(9),
  fone                varchar(20),
  fax                 varchar(20),
  e_mail              varchar(100),
  e_mail_comprador    varchar(100),
  smtp                varchar(100),
  porta               numeric(5),
  codigo_pais         numeric(5) NOT NULL DEFAULT 1058,
  logotipo            bytea,
  condicoes_gerais_fornecimento text
);

-- A branch (filial) of a head company: accounts of the head company serve the branch.
CREATE TABLE korva_fis.filial (
  codigo_empresa         numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  codigo_empresa_filial  numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
  CHECK (codigo_empresa <> codigo_empresa_filial)
);
CREATE INDEX filial_filial ON korva_fis.filial (codigo_empresa_filial);

CREATE TABLE korva_fis.conta_contabil (
  codigo_conta_contabil      numeric(10) PRIMARY KEY,
  codigo_empresa             numeric(4) NOT NULL REFERENCES korva_fis.empresa,
  conta                      varchar(30) NOT NULL,
  descricao                  varchar(100) NOT NULL,
  codigo_conta_contabil_pai  numeric(10) REFERENCES korva_fis.conta_contabil,
  possui_centro_custo        numeric(1) NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
  ativa                      numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  UNIQUE (codigo_empresa, conta)
);
CREATE INDEX conta_contabil_pai ON korva_fis.conta_contabil (codigo_conta_contabil_pai);
CREATE INDEX conta_contabil_conta ON korva_fis.conta_contabil (conta);

-- ---------------------------------------------------------------------------------------------
-- KORVA_GER: cost objects and commitments
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  codigo_empresa       numeric(4) REFERENCES korva_fis.empresa
);

CREATE TABLE korva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  numeric(10) NOT NULL REFERENCES korva_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo    numeric(10) NOT NULL REFERENCES korva_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE TABLE korva_ger.grupo_empenho (
  codigo_grupo_empenho  numeric(6) PRIMARY KEY,
  descricao             varchar(100) NOT NULL
);

-- A commitment; under a unified chart of accounts its code equals the account's CONTA.
CREATE TABLE korva_ger.empenho (
  codigo_empenho           varchar(30) PRIMARY KEY,
  descricao                varchar(100) NOT NULL,
  ativo                    numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  tipo_empenho_financeiro  numeric(1) NOT NULL DEFAULT 1 CHECK (tipo_empenho_financeiro IN (0, 1)),
  codigo_grupo_empenho     numeric(6) REFERENCES korva_ger.grupo_empenho
);

-- ---------------------------------------------------------------------------------------------
-- KORVA_VEN: business entities (suppliers, customers, carriers, employees share them)
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_ven.tipo_entidade (
  codigo_tipo_entidade  numeric(2) PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE TABLE korva_ven.entidade (
  id_entidade         numeric(10) PRIMARY KEY,
  codigo_entidade     numeric(10) NOT NULL UNIQUE,
  nome                varchar(100) NOT NULL,
  fantasia            varchar(60),
  cgc                 varchar(20),
  tipo_pessoa         char(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(9),
  fone                varchar(20),
  fax                 varchar(20),
  e_mail              varchar(100),
  ativa               numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  codigo_pais         numeric(5) NOT NULL DEFAULT 1058
);
CREATE SEQUENCE korva_ven.sq_entidade;

CREATE TABLE korva_ven.relacionamento_entidade (
  id_entidade           numeric(10) NOT NULL REFERENCES korva_ven.entidade ON DELETE CASCADE,
  codigo_tipo_entidade  numeric(2) NOT NULL REFERENCES korva_ven.tipo_entidade,
  PRIMARY KEY (id_entidade, codigo_tipo_entidade)
);

-- E-mail addresses of an entity by purpose: FI finance, CP purchasing, PE personal, FA invoicing,
-- CO commercial, EX export, other two-letter types file transfer.
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email  numeric(12) PRIMARY KEY,
  id_entidade        numeric(10) NOT NULL REFERENCES korva_ven.entidade ON DELETE CASCADE,
  tipo_mail          varchar(2) NOT NULL DEFAULT 'PE' CHECK (tipo_mail ~ '^[A-Z]{2}$'),
  email              varchar(200) NOT NULL CHECK (btrim(email) <> '')
);
CREATE SEQUENCE korva_ven.sq_entidade_email;
CREATE UNIQUE INDEX entidade_email_unico ON korva_ven.entidade_email (id_entidade, tipo_mail, lower(email));

CREATE TABLE korva_ven.transportadora (
  codigo_transportadora  numeric(10) PRIMARY KEY,
  id_entidade            numeric(10) NOT NULL UNIQUE REFERENCES korva_ven.entidade,
  razao_social           varchar(100) NOT NULL,
  telefone               varchar(20),
  fax                    varchar(20)
);

-- ---------------------------------------------------------------------------------------------
-- KORVA_RH: employees (the requester of a request, the buyer, the approver)
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_rh.funcionario (
  codigo_funcionario              numeric(10) PRIMARY KEY,
  nome                            varchar(100) NOT NULL,
  username                        varchar(30),            -- login name, upper case
  id_entidade                     numeric(10) REFERENCES korva_ven.entidade,
  codigo_empresa                  numeric(4) REFERENCES korva_fis.empresa,
  codigo_objeto_custo             numeric(10) REFERENCES korva_ger.objeto_custo,
  permite_prorrogar_entr_venc     numeric(1) NOT NULL DEFAULT 0 CHECK (permite_prorrogar_entr_venc IN (0, 1)),
  alterar_empenho_solicit_compra  numeric(1) NOT NULL DEFAULT 0 CHECK (alterar_empenho_solicit_compra IN (0, 1)),
  ativo                           numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);
CREATE UNIQUE INDEX funcionario_username ON korva_rh.funcionario (upper(btrim(username)));
CREATE INDEX funcionario_entidade ON korva_rh.funcionario (id_entidade);

CREATE TABLE korva_ger.objeto_custo_funcionario (
  codigo_objeto_custo  numeric(10) NOT NULL REFERENCES korva_ger.objeto_custo,
  codigo_funcionario   numeric(10) NOT NULL REFERENCES korva_rh.funcionario ON DELETE CASCADE,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
CREATE INDEX objeto_custo_funcionario_func ON korva_ger.objeto_custo_funcionario (codigo_funcionario);

-- ---------------------------------------------------------------------------------------------
-- KORVA_MAN: maintenance service orders (direct-application requests may name one)
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_man.ordem_servico (
  sequencial_ordem_servico  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(4) REFERENCES korva_fis.empresa,
  descricao_ordem_servico   varchar(200) NOT NULL,
  data_abertura             date NOT NULL DEFAULT current_date,
  data_pre_encerramento     date,
  data_encerramento         date
);

-- ---------------------------------------------------------------------------------------------
-- KORVA: companies a user may work with, database users, notification queue
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva.permissao_empresa (
  usuario         varchar(30) NOT NULL CHECK (usuario = upper(usuario)),
  codigo_empresa  numeric(4) NOT NULL REFERENCES korva_fis.empresa ON DELETE CASCADE,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- The companies the session's user may see. The schema owner and superusers see every company.
CREATE VIEW korva.empresas_permitidas AS
  SELECT e.codigo_empresa
    FROM korva_fis.empresa e
   WHERE EXISTS (SELECT 1 FROM korva.permissao_empresa p
                  WHERE p.usuario = upper(session_user::text) AND p.codigo_empresa = e.codigo_empresa)
      OR upper(session_user::text) = 'KORVA'
      OR EXISTS (SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = session_user AND r.rolsuper);

-- The companies granted to the session's login.
CREATE FUNCTION korva.empresas_usuario() RETURNS numeric[]
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT coalesce(array_agg(p.codigo_empresa), '{}') FROM korva.permissao_empresa p WHERE p.usuario = upper(session_user) $$;

-- Whether the session's login may work with a company; the routines that run with the owner's
-- rights ask it for the company of what they change.
CREATE FUNCTION korva.empresa_permitida(p_codigo_empresa numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT pg_has_role(session_user, 'korva', 'MEMBER') OR p_codigo_empresa = ANY (korva.empresas_usuario()) $$;

-- The database's list of users (login roles), named as USER reads them.
CREATE VIEW korva.usuarios_banco AS
  SELECT upper(r.rolname::text)::varchar(30) AS username,
         r.oid::text::numeric AS user_id
    FROM pg_catalog.pg_roles r
   WHERE r.rolcanlogin;

CREATE TABLE korva.processo_notificacao (
  id_processo_notificacao  numeric(4) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  remetente_default        varchar(200),
  tamanho_maximo_anexo     numeric(8, 2) NOT NULL DEFAULT 5 CHECK (tamanho_maximo_anexo > 0)  -- Mb per file
);

CREATE TABLE korva.auto_texto (
  id_auto_texto            numeric(10) PRIMARY KEY,
  id_processo_notificacao  numeric(4) NOT NULL REFERENCES korva.processo_notificacao,
  nome                     varchar(100) NOT NULL,
  assunto                  varchar(400) NOT NULL,
  mensagem                 text NOT NULL
);

-- The queue the server-side sender consumes: a row with ENVIADO = 0 is still to be sent.
CREATE TABLE korva.notificacao (
  id_notificacao           numeric(12) PRIMARY KEY,
  id_processo_notificacao  numeric(4) REFERENCES korva.processo_notificacao,
  data_criacao             timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  usuario_criacao          varchar(30) NOT NULL DEFAULT upper(session_user::text),
  tipo                     char(1) NOT NULL DEFAULT 'E' CHECK (tipo IN ('E')),
  remetente                varchar(200) NOT NULL,
  destinatario             varchar(4000) NOT NULL,
  assunto                  varchar(400) NOT NULL,
  mensagem                 text NOT NULL,
  enviado                  numeric(1) NOT NULL DEFAULT 0 CHECK (enviado IN (0, 1)),
  data_envio               timestamp(0),
  tabela                   varchar(100),
  chave                    numeric(20),
  codigo_empresa           numeric(4) REFERENCES korva_fis.empresa
);
CREATE SEQUENCE korva.sq_notificacao;
CREATE INDEX notificacao_pendente ON korva.notificacao (id_notificacao) WHERE enviado = 0;

CREATE TABLE korva.notificacao_anexo (
  id_notificacao_anexo  numeric(12) PRIMARY KEY,
  id_notificacao        numeric(12) NOT NULL REFERENCES korva.notificacao ON DELETE CASCADE,
  anexo                 bytea,
  nome_arquivo          varchar(255) NOT NULL
);
CREATE SEQUENCE korva.sq_notificacao_anexo;
CREATE INDEX notificacao_anexo_notificacao ON korva.notificacao_anexo (id_notificacao);

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIN: currency indices, holidays, settlement types, finance registers
-- ---------------------------------------------------------------------------------------------
CREATE TABLE korva_fin.indice (
  codigo_indice  numeric(4) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  cifra          varchar(5),
  sigla          varchar(3)
);

-- Daily value of an index in the national currency.
CREATE TABLE korva_fin.indice_valor (
  codigo_indice  numeric(4) NOT NULL REFERENCES korva_fin.indice ON DELETE CASCADE,
  data           date NOT NULL,
  valor          numeric(18, 8) NOT NULL CHECK (valor > 0),
  PRIMARY KEY (codigo_indice, data)
);

-- Days without payment: national (no company) or of one company.
CREATE TABLE korva_fin.feriado (
  id_feriado      integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_empresa  numeric(4) REFERENCES korva_fis.empresa ON DELETE CASCADE,
  data            date NOT NULL,
  descricao       varchar(100) NOT NULL
);
CREATE UNIQUE INDEX feriado_unico ON korva_fin.feriado (data, coalesce(codigo_empresa, 0));

CREATE TABLE korva_fin.tipo_baixa (
  codigo_tipo_baixa  numeric(4) PRIMARY KEY,
  descricao          varchar(60) NOT NULL
);

CREATE TABLE korva_fin.especie_titulo (
  codigo_especie  varchar(5) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);

CREATE TABLE korva_fin.cliente (
  codigo_cliente  numeric(10) PRIMARY KEY,
  id_entidade     numeric(10) NOT NULL UNIQUE REFERENCES korva_ven.entidade,
  razao_social    varchar(100) NOT NULL,
  nome_fantazia   varchar(60),
  fone            varchar(20),
  fax             varchar(20),
  e_mail          varchar(100)
);

CREATE TABLE korva_fin.representante (
  codigo_representante  numeric(10) PRIMARY KEY,
  id_entidade           numeric(10) NOT NULL UNIQUE REFERENCES korva_ven.entidade,
  razao_social          varchar(100) NOT NULL,
  nome_fantasia         varchar(60),
  fone                  varchar(20),
  fax                   varchar(20),
  e_mail                varchar(100)
);

-- Financial parameters of a company: default accounts of the additions and discounts of a title
-- payment, what each one collects and whether the user may change it.
CREATE TABLE korva_fin.parametros (
  codigo_empresa                   numeric(4) PRIMARY KEY REFERENCES korva_fis.empresa,
  pag_acrescimo1                   numeric(10) REFERENCES korva_fis.conta_contabil,
  pag_acrescimo2                   numeric(10) REFERENCES korva_fis.conta_contabil,
  pag_desconto1                    numeric(10) REFERENCES korva_fis.conta_contabil,
  pag_desconto2                    numeric(10) REFERENCES korva_fis.conta_contabil,
  pag_acrescimo1_multa             numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_multa IN (0, 1)),
  pag_acrescimo1_mora              numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_mora IN (0, 1)),
  pag_acrescimo1_outros            numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_outros IN (0, 1)),
  pag_acrescimo1_permite_valor     numeric(1) NOT NULL DEFAULT 1 CHECK (pag_acrescimo1_permite_valor IN (0, 1)),
  pag_acrescimo1_permite_conta     numeric(1) NOT NULL DEFAULT 1 CHECK (pag_acrescimo1_permite_conta IN (0, 1)),
  pag_acrescimo2_multa             numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_multa IN (0, 1)),
  pag_acrescimo2_mora              numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_mora IN (0, 1)),
  pag_acrescimo2_outros            numeric(1) NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_outros IN (0, 1)),
  pag_acrescimo2_permite_valor     numeric(1) NOT NULL DEFAULT 1 CHECK (pag_acrescimo2_permite_valor IN (0, 1)),
  pag_acrescimo2_permite_conta     numeric(1) NOT NULL DEFAULT 1 CHECK (pag_acrescimo2_permite_conta IN (0, 1)),
  pag_desconto1_desconto_ate       numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto1_desconto_ate IN (0, 1)),
  pag_desconto1_abatimento         numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto1_abatimento IN (0, 1)),
  pag_desconto1_desconto_diario    numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto1_desconto_diario IN (0, 1)),
  pag_desconto1_permite_valor      numeric(1) NOT NULL DEFAULT 1 CHECK (pag_desconto1_permite_valor IN (0, 1)),
  pag_desconto1_permite_conta      numeric(1) NOT NULL DEFAULT 1 CHECK (pag_desconto1_permite_conta IN (0, 1)),
  pag_desconto2_desconto_ate       numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto2_desconto_ate IN (0, 1)),
  pag_desconto2_abatimento         numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto2_abatimento IN (0, 1)),
  pag_desconto2_desconto_diario    numeric(1) NOT NULL DEFAULT 0 CHECK (pag_desconto2_desconto_diario IN (0, 1)),
  pag_desconto2_permite_valor      numeric(1) NOT NULL DEFAULT 1 CHECK (pag_desconto2_permite_valor IN (0, 1)),
  pag_desconto2_permite_conta      numeric(1) NOT NULL DEFAULT 1 CHECK (pag_desconto2_permite_conta IN (0, 1))
);

-- ---------------------------------------------------------------------------------------------
-- KORVA_FIS: inconsistencies of the on-line accounting posting (private to the session)
-- ---------------------------------------------------------------------------------------------
-- A posting that fails records what it found in INCONSISTENCIA_SESSAO (in a step of its own that
-- is committed) and then raises an error whose text carries CTB_ONLINE.
-- GRAVA_INCONSISTENCIA moves those rows into INCONSISTENCIA_CONTABILIZACAO, which the error
-- window lists; ZERA_INCONSISTENCIA empties the staging rows.
CREATE TABLE korva_fis.inconsistencia_sessao (
  sessao          text NOT NULL DEFAULT korva.sessao_atual(),
  codigo_empresa  numeric(4),
  data            date,
  chave           varchar(100),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE TABLE korva_fis.inconsistencia_contabilizacao (
  sessao          text NOT NULL DEFAULT korva.sessao_atual(),
  codigo_empresa  numeric(4),
  data            date,
  chave           varchar(100),
  especie         varchar(30),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_sessao_sessao ON korva_fis.inconsistencia_sessao (sessao);
CREATE INDEX inconsistencia_contabilizacao_sessao ON korva_fis.inconsistencia_contabilizacao (sessao);
ALTER TABLE korva_fis.inconsistencia_sessao ENABLE ROW LEVEL SECURITY;
ALTER TABLE korva_fis.inconsistencia_sessao FORCE ROW LEVEL SECURITY;
CREATE POLICY inconsistencia_sessao_own ON korva_fis.inconsistencia_sessao
  USING (sessao = korva.sessao_atual()) WITH CHECK (sessao = korva.sessao_atual());
ALTER TABLE korva_fis.inconsistencia_contabilizacao ENABLE ROW LEVEL SECURITY;
ALTER TABLE korva_fis.inconsistencia_contabilizacao FORCE ROW LEVEL SECURITY;
CREATE POLICY inconsistencia_contabilizacao_own ON korva_fis.inconsistencia_contabilizacao
  USING (sessao = korva.sessao_atual()) WITH CHECK (sessao = korva.sessao_atual());
