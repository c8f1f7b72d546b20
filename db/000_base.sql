-- Schemas of the suite and the one-row table that Oracle-style statements select from.
CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_mat;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_fin;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_rh;
CREATE SCHEMA IF NOT EXISTS korva_ger;
CREATE SCHEMA IF NOT EXISTS korva_man;

GRANT USAGE ON SCHEMA korva, korva_mat, korva_fis, korva_fin, korva_ven, korva_rh, korva_ger, korva_man
  TO korva_user;

-- DUAL: statements of the screens keep their "FROM DUAL" form; "UPDATE DUAL SET DUMMY = DUMMY"
-- is the harmless statement used to refresh a cached record, so the table is updatable.
CREATE TABLE public.dual (dummy varchar(1) NOT NULL DEFAULT 'X');
INSERT INTO public.dual VALUES ('X');
CREATE RULE dual_no_insert AS ON INSERT TO public.dual DO INSTEAD NOTHING;
CREATE RULE dual_no_delete AS ON DELETE TO public.dual DO INSTEAD NOTHING;
GRANT SELECT, UPDATE ON public.dual TO korva_user;
