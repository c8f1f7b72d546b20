-- Cluster-wide roles. Run as the superuser before the numbered files; safe to run again.
DO $$
BEGIN
  -- Owner of every schema of the suite (the schema owner is never audited).
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva') THEN
    CREATE ROLE korva LOGIN CREATEROLE;
  END IF;
  -- Application role: what the module's users may do, granted to every login of the suite that
  -- uses the module; its rights table and its companies narrow it per login.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
    CREATE ROLE korva_user NOLOGIN;
  END IF;
  -- The approvers of requests and orders.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_aprovador') THEN
    CREATE ROLE korva_aprovador NOLOGIN;
  END IF;
END $$;
-- The sweep of rows left by ended sessions reads every session's start time.
GRANT pg_read_all_stats TO korva;
