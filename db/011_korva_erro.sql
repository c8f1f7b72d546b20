-- Audit log writing, the print right and the catalogue that turns database errors into the
-- messages users read.

-- One audit row; a failure of the insert is swallowed (logging never raises).
CREATE FUNCTION korva.grava_log_korva(p_form text, p_action text, p_log text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  BEGIN
    INSERT INTO korva.log_korva (usuario, data, form, action, observacao)
    VALUES (upper(session_user), localtimestamp(0), p_form, p_action, p_log);
  EXCEPTION WHEN others THEN
    NULL;
  END;
END $$;

-- Rights to actions on screens (the module asks only for 'print'). No row: allowed.
CREATE TABLE korva.direito_acao (
  usuario    varchar(30) NOT NULL,
  form       varchar(100) NOT NULL,
  acao       varchar(30) NOT NULL,
  permitido  numeric(1) NOT NULL CHECK (permitido IN (0, 1)),
  PRIMARY KEY (usuario, form, acao)
);

CREATE FUNCTION korva.pkg_korva__tem_permissao(p_acao text, p_form text) RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT coalesce((SELECT d.permitido FROM korva.direito_acao d
                    WHERE d.usuario = upper(session_user)
                      AND upper(d.form) = upper(p_form)
                      AND lower(d.acao) = lower(p_acao)), 1) $$;

-- Message catalogue: by constraint name first (a message written for that rule), then by
-- SQLSTATE, then by SQLSTATE class. %1 is replaced by the constraint or column named in the
-- error, %2 by the server's own message. The checks that keep numbers finite are named
-- <column>_finito and share one message ('23514-FINITO', %1 the column).
--
-- The module reads this table once, when it binds to the session, and words its messages itself
-- with the same rules (src/module/catalogoerros.cpp): a message must be shown also when the
-- session that failed is gone. Keep both in step (tests/module/errorcatalogue_test.cpp).
CREATE TABLE korva.mensagem_erro (
  codigo    varchar(63) PRIMARY KEY,
  mensagem  varchar(4000) NOT NULL
);

INSERT INTO korva.mensagem_erro (codigo, mensagem) VALUES
  ('23505', 'Já existe um registro com estes dados (%1).'),
  ('23503-PAI', 'Não é possível excluir ou alterar este registro: há registros que dependem dele (%1).'),
  ('23503', 'O registro relacionado não existe (%1).'),
  ('23514', 'Valor não permitido: a regra %1 não foi atendida.'),
  ('23502', 'O campo %1 deve ser informado.'),
  ('22', 'Valor inválido: %2'),
  ('42501', 'Você não tem permissão para executar esta operação.'),
  ('40P01', 'O registro está em uso por outro usuário. Tente novamente.'),
  ('55P03', 'O registro está em uso por outro usuário. Tente novamente.'),
  ('08', 'A conexão com o banco de dados foi perdida.'),
  ('57P01', 'A conexão com o banco de dados foi perdida.'),
  ('23514-FINITO', 'O valor informado para %1 não é um número permitido.'),
  ('57014', 'A operação foi cancelada.'),
  ('P0001', '%2');

-- Turns a raw error text ("ERROR:  <SQLSTATE>: message", DETAIL/HINT lines) into the message the
-- user reads. A text that is no database error (a message of the module itself) comes back
-- unchanged; an error the catalogue does not know comes back as the server worded it.
CREATE FUNCTION korva.pkg_erro__mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  m          text[];
  v_estado   text;
  v_mensagem text;
  v_nome     text;
  v_texto    text;
BEGIN
  IF p_texto IS NULL THEN
    RETURN NULL;
  END IF;
  m := regexp_match(p_texto, '^(?:ERROR|FATAL|PANIC):  ([0-9A-Z]{5}): ([^\n]*)');
  IF m IS NULL THEN
    IF p_texto ~* '(server closed the connection|no connection to the server|connection to server .* failed)' THEN
      SELECT mensagem INTO v_texto FROM korva.mensagem_erro WHERE codigo = '08';
      RETURN v_texto;
    END IF;
    RETURN p_texto;
  END IF;
  v_estado := m[1];
  v_mensagem := m[2];
  v_nome := coalesce((regexp_match(v_mensagem, 'constraint "([^"]+)"'))[1],
                     (regexp_match(v_mensagem, 'column "([^"]+)"'))[1], '');
  SELECT e.mensagem INTO v_texto FROM korva.mensagem_erro e WHERE e.codigo = v_nome AND v_nome <> '';
  IF v_texto IS NULL AND v_estado = '23514' AND v_nome LIKE '%\_finito' THEN
    SELECT e.mensagem INTO v_texto FROM korva.mensagem_erro e WHERE e.codigo = '23514-FINITO';
    v_nome := left(v_nome, -length('_finito'));
  END IF;
  IF v_texto IS NULL AND v_estado = '23503' AND v_mensagem LIKE 'update or delete on table%' THEN
    SELECT e.mensagem INTO v_texto FROM korva.mensagem_erro e WHERE e.codigo = '23503-PAI';
  END IF;
  IF v_texto IS NULL THEN
    SELECT e.mensagem INTO v_texto FROM korva.mensagem_erro e WHERE e.codigo = v_estado;
  END IF;
  IF v_texto IS NULL THEN
    SELECT e.mensagem INTO v_texto FROM korva.mensagem_erro e WHERE e.codigo = left(v_estado, 2);
  END IF;
  IF v_texto IS NULL THEN
    RETURN v_mensagem;
  END IF;
  RETURN replace(replace(v_texto, '%1', v_nome), '%2', v_mensagem);
END $$;

GRANT EXECUTE ON FUNCTION korva.grava_log_korva(text, text, text),
  korva.pkg_korva__tem_permissao(text, text), korva.pkg_erro__mensagem_erro(text) TO korva_user;
-- The module reads the catalogue once and keeps it (see above).
GRANT SELECT ON korva.mensagem_erro TO korva_user;
