-- The mail sender of the notification queue (services/mailer): what it needs in the queue, how it
-- is woken, and its account KORVA_NOTIFICADOR, which gets nothing but what is granted here.
--
-- A queued row (ENVIADO = 0) is taken by one sender at a time (SELECT ... FOR UPDATE SKIP
-- LOCKED), sent over SMTP and marked sent in the same transaction once the mail server accepted
-- it. A failure leaves the row queued and records, for the users to see:
--   TENTATIVAS_ENVIO   attempts that failed so far
--   ERRO_ENVIO         why the last attempt failed (cleared once the row is sent)
--   DATA_ERRO_ENVIO    when it failed (the sender's session time, like DATA_ENVIO)
--   PROXIMA_TENTATIVA  not retried before this moment; the delay doubles with every failure
-- DATA_INCLUSAO of both tables is when the row was written: the screens commit a notification
-- before they store its attachments, so the sender leaves a row alone until neither it nor an
-- attachment of it changed for a few seconds (its setting SETTLE_SECONDS).

ALTER TABLE korva.notificacao
  ADD COLUMN data_inclusao      timestamptz NOT NULL DEFAULT clock_timestamp(),
  ADD COLUMN tentativas_envio   integer NOT NULL DEFAULT 0,
  ADD COLUMN erro_envio         varchar(2000),
  ADD COLUMN data_erro_envio    timestamp(0),
  ADD COLUMN proxima_tentativa  timestamptz;
ALTER TABLE korva.notificacao_anexo
  ADD COLUMN data_inclusao      timestamptz NOT NULL DEFAULT clock_timestamp();

-- Attachments are read in slices while they are sent; uncompressed out-of-line storage lets
-- the server fetch a slice without decompressing the whole file (documents compress little).
ALTER TABLE korva.notificacao_anexo ALTER COLUMN anexo SET STORAGE EXTERNAL;

-- A committed notification or attachment wakes the senders (LISTEN korva_notificacao); the
-- notification is delivered on commit only, and several in one transaction arrive as one.
CREATE FUNCTION korva.tg_notificacao_aviso() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_notify('korva_notificacao', '');
  RETURN NULL;
END $$;
CREATE TRIGGER notificacao_aviso AFTER INSERT ON korva.notificacao
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_notificacao_aviso();
CREATE TRIGGER notificacao_anexo_aviso AFTER INSERT ON korva.notificacao_anexo
  FOR EACH STATEMENT EXECUTE FUNCTION korva.tg_notificacao_aviso();

-- The sender's account: read what it sends, write only the sending marks.
DO $$
BEGIN
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO korva_notificador', current_database());
END $$;
GRANT USAGE ON SCHEMA korva TO korva_notificador;
GRANT SELECT (id_notificacao, remetente, destinatario, assunto, mensagem, enviado, data_inclusao, tentativas_envio,
              erro_envio,
              proxima_tentativa)
  ON korva.notificacao TO korva_notificador;
GRANT UPDATE (enviado, data_envio, tentativas_envio, erro_envio, data_erro_envio, proxima_tentativa)
  ON korva.notificacao TO korva_notificador;
GRANT SELECT (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo, data_inclusao)
  ON korva.notificacao_anexo TO korva_notificador;
