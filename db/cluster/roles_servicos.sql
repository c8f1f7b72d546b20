-- Login roles of the programs that run beside the suite's database. Run as the superuser after
-- roles.sql; safe to run again. Each one gets, in its own numbered file, only what it needs:
--   korva_notificador  the mail sender of the notification queue (920_notificador.sql)
--   korva_link         the service that hands out the suppliers' portal links (910_portal_web.sql)
--   korva_web          the portal's quotation page, which reaches a supplier's rows only through
--                      the routines that take the supplier's link (910_portal_web.sql)
-- No passwords here: an installation sets them (ALTER ROLE ... PASSWORD) and gives them to the
-- programs through libpq's password file; the private clusters trust their own socket.
DO $$
DECLARE
  r text;
BEGIN
  FOREACH r IN ARRAY ARRAY['korva_notificador', 'korva_link', 'korva_web'] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN
      EXECUTE format('CREATE ROLE %I LOGIN', r);
    END IF;
  END LOOP;
END $$;
