-- Session state of the suite: the current company, the user's rights, the hand-over rows of the
-- host, the private selection-key lists, the configuration row and the audit log.

-- The identity of the session as the server gives it: the backend's pid and its start time in
-- microseconds since the epoch (pids are reused; the start time tells two sessions with one pid
-- apart). Nothing a client can set enters it, and it does not depend on the session's time zone,
-- so any session computes the same key for a given backend.
CREATE FUNCTION korva.identidade_sessao(p_pid integer, p_inicio timestamptz) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_pid::text || '@' || (extract(epoch FROM p_inicio) * 1000000)::bigint::text $$;

-- (With the owner's rights, which read every backend's start time: a session whose current user
-- is not the login it started with still finds its own.)
CREATE FUNCTION korva.sessao_atual() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT korva.identidade_sessao(a.pid, a.backend_start) FROM pg_stat_get_activity(pg_backend_pid()) a $$;

-- Current company: package state of the session, never stored in a table.
CREATE FUNCTION korva.pkg_korva__set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('korva.empresa', p_empresa::text, false) $$;

CREATE FUNCTION korva.pkg_korva__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('korva.empresa', true), '')::numeric $$;

-- The stand-in user administration: one row of rights per login (upper case, as USER reads).
CREATE TABLE korva.direito_usuario (
  usuario    varchar(30) PRIMARY KEY,
  no_insert  numeric(1) CHECK (no_insert IN (0, 1)),
  no_update  numeric(1) CHECK (no_update IN (0, 1)),
  no_delete  numeric(1) CHECK (no_delete IN (0, 1))
);

CREATE FUNCTION korva.pkg_korva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT no_insert FROM korva.direito_usuario WHERE usuario = upper(session_user) $$;
CREATE FUNCTION korva.pkg_korva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT no_update FROM korva.direito_usuario WHERE usuario = upper(session_user) $$;
CREATE FUNCTION korva.pkg_korva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT no_delete FROM korva.direito_usuario WHERE usuario = upper(session_user) $$;

-- Rights of the session's login for an operation ('INSERT', 'UPDATE', 'DELETE'), as the screens
-- read them: only a 1 forbids (no row, or a null, allows). The schema owner and superusers are
-- the suite's administration and may do everything.
CREATE FUNCTION korva.tem_direito(p_operacao text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT pg_has_role(session_user, 'korva', 'MEMBER')
      OR coalesce((SELECT CASE upper(p_operacao) WHEN 'INSERT' THEN d.no_insert
                                                 WHEN 'UPDATE' THEN d.no_update
                                                 WHEN 'DELETE' THEN d.no_delete END
                     FROM korva.direito_usuario d WHERE d.usuario = upper(session_user)), 0) <> 1 $$;

-- Whether the statement being checked runs inside the owner's routines (a packaged routine, a
-- trigger of the owner, a cascade of a foreign key) or as an administrator. Only direct writes of
-- the logins are checked against the rules of the screens: the routines check what they do
-- themselves. Triggers that ask this must run with the caller's rights.
CREATE FUNCTION korva.escrita_confiavel() RETURNS boolean
LANGUAGE sql STABLE AS $$ SELECT pg_has_role(current_user, 'korva', 'MEMBER') $$;

-- Refusal of a write the session's login has no right to.
CREATE FUNCTION korva.exige_direito(p_operacao text) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF NOT korva.tem_direito(p_operacao) THEN
    RAISE EXCEPTION 'Você não tem permissão para executar esta operação.' USING ERRCODE = '42501';
  END IF;
END $$;

-- Hand-over rows the host writes into its own session and DBSync reads and deletes. Each
-- session sees and writes only its own rows.
CREATE TABLE korva.korva_session (
  sessao   text NOT NULL DEFAULT korva.sessao_atual(),
  name     varchar(100) NOT NULL,
  c_value  varchar(4000),
  n_value  numeric
);
CREATE INDEX korva_session_sessao ON korva.korva_session (sessao);
ALTER TABLE korva.korva_session ENABLE ROW LEVEL SECURITY;
ALTER TABLE korva.korva_session FORCE ROW LEVEL SECURITY;
-- (The schema owner sees every row: its sweep below removes what ended sessions left.)
CREATE POLICY korva_session_own ON korva.korva_session
  USING (sessao = (SELECT korva.sessao_atual()) OR current_user = 'korva')
  WITH CHECK (sessao = (SELECT korva.sessao_atual()));

-- Selection-key lists: rows private to the session, gone with it (rows of sessions that ended
-- are swept when a new list is started).
CREATE TABLE korva.clausula_in (
  sessao    text NOT NULL DEFAULT korva.sessao_atual(),
  chave     integer NOT NULL,
  numero    numeric,
  data      date,
  caracter  varchar(4000)
);
CREATE INDEX clausula_in_sessao_chave ON korva.clausula_in (sessao, chave);
ALTER TABLE korva.clausula_in ENABLE ROW LEVEL SECURITY;
ALTER TABLE korva.clausula_in FORCE ROW LEVEL SECURITY;
CREATE POLICY clausula_in_own ON korva.clausula_in
  USING (sessao = (SELECT korva.sessao_atual()) OR current_user = 'korva')
  WITH CHECK (sessao = (SELECT korva.sessao_atual()));

-- Records a login inserted in this session (a process, a payment condition, a request): a user
-- with the insert right but without the update right fills in the record he is creating (the
-- record forms let him) but changes no other. Written and read only by the owner's routines.
CREATE TABLE korva.inserido_sessao (
  sessao   text NOT NULL DEFAULT korva.sessao_atual(),
  usuario  varchar(30) NOT NULL DEFAULT upper(session_user::text),
  tabela   varchar(61) NOT NULL,
  chave    varchar(100) NOT NULL,
  PRIMARY KEY (sessao, usuario, tabela, chave)
);

-- After an insert by a login: the row's key (the values of the key columns named as the
-- trigger's arguments, joined by "/") is recorded for the session. Runs with the owner's rights;
-- a trigger function cannot be called by itself.
CREATE FUNCTION korva.tg_registra_insercao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v_linha jsonb := to_jsonb(NEW);
  v_chave text;
BEGIN
  SELECT string_agg(v_linha ->> c, '/' ORDER BY n) INTO v_chave FROM unnest(TG_ARGV) WITH ORDINALITY AS x(c, n);
  INSERT INTO korva.inserido_sessao (sessao, usuario, tabela, chave)
  VALUES (korva.sessao_atual(), upper(session_user::text), TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, v_chave)
  ON CONFLICT DO NOTHING;
  RETURN NULL;
END $$;

-- May the session's login change this record: with the update right, or with the insert right
-- when the record was inserted in this session.
CREATE FUNCTION korva.pode_alterar_registro(p_tabela text, p_chave text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT korva.tem_direito('UPDATE')
      OR (korva.tem_direito('INSERT')
          AND EXISTS (SELECT 1 FROM korva.inserido_sessao i
                       WHERE i.sessao = korva.sessao_atual() AND i.usuario = upper(session_user::text)
                         AND i.tabela = p_tabela AND i.chave = p_chave)) $$;

CREATE FUNCTION korva.exige_alteracao_registro(p_tabela text, p_chave text) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF NOT korva.pode_alterar_registro(p_tabela, p_chave) THEN
    RAISE EXCEPTION 'Você não tem permissão para executar esta operação.' USING ERRCODE = '42501';
  END IF;
END $$;

-- Removes what sessions that ended left behind. Only the schema owner runs it (through the
-- trigger below); the live sessions are read afresh (not from the statistics snapshot the
-- transaction may hold) and compared by the server's identity of each backend, so a live
-- session's rows are never touched, whatever the time zones of the sessions.
CREATE FUNCTION korva.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v_vivas text[];
BEGIN
  PERFORM pg_stat_clear_snapshot();
  v_vivas := ARRAY(SELECT korva.identidade_sessao(a.pid, a.backend_start) FROM pg_stat_get_activity(NULL) a
                    WHERE a.backend_start IS NOT NULL);
  DELETE FROM korva.clausula_in WHERE sessao <> ALL (v_vivas);
  DELETE FROM korva.korva_session WHERE sessao <> ALL (v_vivas);
  DELETE FROM korva.inserido_sessao WHERE sessao <> ALL (v_vivas);
END $$;
REVOKE EXECUTE ON FUNCTION korva.limpa_sessoes_encerradas() FROM PUBLIC;

-- A session that replaces one whose connection was lost (the module reconnects with the same
-- parameters) takes over the rows private to the lost session: its selection keys and what its
-- login inserted in it. Only the rows of a session that has ended are taken, and of what was
-- inserted only the rows of the same login (they give the right to go on filling in a record);
-- selection keys give no right, so whose they were does not matter. (The inconsistencies of a
-- failed posting are read by the error window at once, in the session that recorded them.)
-- Returns how many rows came over.
CREATE FUNCTION korva.retoma_sessao(p_anterior text) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_atual text := korva.sessao_atual();
  v_linhas integer := 0;
  n integer;
BEGIN
  IF p_anterior IS NULL OR p_anterior = v_atual THEN
    RETURN 0;
  END IF;
  PERFORM pg_stat_clear_snapshot();
  IF EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) a
              WHERE a.backend_start IS NOT NULL
                AND korva.identidade_sessao(a.pid, a.backend_start) = p_anterior) THEN
    RETURN 0; -- still alive: its rows are its own
  END IF;
  UPDATE korva.clausula_in SET sessao = v_atual WHERE sessao = p_anterior;
  GET DIAGNOSTICS n = ROW_COUNT;
  v_linhas := v_linhas + n;
  INSERT INTO korva.inserido_sessao (sessao, usuario, tabela, chave)
  SELECT v_atual, i.usuario, i.tabela, i.chave FROM korva.inserido_sessao i
   WHERE i.sessao = p_anterior AND i.usuario = upper(session_user::text)
  ON CONFLICT DO NOTHING;
  GET DIAGNOSTICS n = ROW_COUNT;
  v_linhas := v_linhas + n;
  DELETE FROM korva.inserido_sessao WHERE sessao = p_anterior AND usuario = upper(session_user::text);
  RETURN v_linhas;
END $$;

-- The first list a session starts sweeps the rows that ended sessions left behind.
CREATE FUNCTION korva.tg_clausula_in_limpa() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  IF nullif(current_setting('korva.limpeza_feita', true), '') IS NULL THEN
    PERFORM korva.limpa_sessoes_encerradas();
    PERFORM set_config('korva.limpeza_feita', '1', false);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER clausula_in_limpa BEFORE INSERT ON korva.clausula_in
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_clausula_in_limpa();
CREATE TRIGGER korva_session_limpa BEFORE INSERT ON korva.korva_session
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_clausula_in_limpa();

-- Single-row configuration of the suite: one column per switch.
CREATE TABLE korva.config_korva (
  id                   integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  ativa_log_auditoria  numeric(1) CHECK (ativa_log_auditoria IN (0, 1))
);
INSERT INTO korva.config_korva (id, ativa_log_auditoria) VALUES (1, 0);

-- Audit log.
CREATE TABLE korva.log_korva (
  id_log_korva  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  usuario       varchar(30) NOT NULL,
  data          timestamp(0) NOT NULL,
  form          varchar(100),
  action        varchar(30),
  observacao    varchar(4000)
);

-- Language and number settings of a session the module opens itself.
CREATE PROCEDURE korva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('lc_monetary', 'C', false);
END $$;

GRANT SELECT ON korva.config_korva TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva.korva_session, korva.clausula_in TO korva_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA korva TO korva_user;
REVOKE EXECUTE ON FUNCTION korva.limpa_sessoes_encerradas() FROM korva_user;
GRANT EXECUTE ON PROCEDURE korva.set_nls_parameters() TO korva_user;
