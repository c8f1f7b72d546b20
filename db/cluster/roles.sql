-- Cluster-wide roles. Run as the superuser before the numbered files; safe to run again.
DO $$
BEGIN
  -- Owner of every schema of the suite (the schema owner is never audited).
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva') THEN
    CREATE ROLE korva LOGIN CREATEROLE;
  END IF;
  -- Application role: what the module's statements may do, granted to every user of the suite.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
    CREATE ROLE korva_user NOLOGIN;
  END IF;
END $$;
-- The sweep of rows left by ended sessions reads every session's start time.
GRANT pg_read_all_stats TO korva;
