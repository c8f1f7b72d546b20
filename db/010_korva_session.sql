-- Session state of the suite: the current company, the user's rights, the hand-over rows of the
-- host, the private selection-key lists, the configuration row and the audit log.

-- A stable identity of the session: the backend's pid and start time (pids are reused).
CREATE FUNCTION korva.sessao_atual() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v text := nullif(current_setting('korva.sessao', true), '');
BEGIN
  IF v IS NULL THEN
    SELECT pg_backend_pid()::text || '@' || to_char(backend_start, 'YYYYMMDDHH24MISSUS')
      INTO v FROM pg_stat_activity WHERE pid = pg_backend_pid();
    PERFORM set_config('korva.sessao', v, false);
  END IF;
  RETURN v;
END $$;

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

-- Hand-over rows the host writes into its own session and DBSync reads and deletes. Each
-- session sees only its own rows.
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
  USING (sessao = korva.sessao_atual() OR current_user = 'korva')
  WITH CHECK (sessao = korva.sessao_atual());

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
  USING (sessao = korva.sessao_atual() OR current_user = 'korva')
  WITH CHECK (sessao = korva.sessao_atual());

CREATE FUNCTION korva.limpa_sessoes_encerradas() RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog AS $$
  DELETE FROM korva.clausula_in c
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE c.sessao = a.pid::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS'));
  DELETE FROM korva.korva_session s
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a
                      WHERE s.sessao = a.pid::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS'));
$$;

-- The first list a session starts sweeps the rows that ended sessions left behind.
CREATE FUNCTION korva.tg_clausula_in_limpa() RETURNS trigger
LANGUAGE plpgsql AS $$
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
GRANT INSERT ON korva.log_korva TO korva_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA korva TO korva_user;
GRANT EXECUTE ON PROCEDURE korva.set_nls_parameters() TO korva_user;
