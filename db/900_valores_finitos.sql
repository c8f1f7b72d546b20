-- Numbers a login writes are finite and of a size a document can hold. PostgreSQL's numeric takes
-- 'NaN' and 'Infinity', and a plain numeric a number of hundreds of digits; a screen that let
-- such a value through (a price typed as "NaN" or "1e308") stored it and every total that read it
-- became NaN. Every numeric column a login may insert or update (the grants above) refuses them:
-- abs() of NaN and of the infinities is not below any bound, and 10^15 is beyond any price,
-- quantity or total of a purchase while the cents of a double are still exact below it. The
-- checks are named <column>_finito; the error catalogue has one message for all of them.
DO $$
DECLARE
  c record;
BEGIN
  FOR c IN
    SELECT DISTINCT col.table_schema, col.table_name, col.column_name
      FROM information_schema.column_privileges p
      JOIN information_schema.columns col USING (table_schema, table_name, column_name)
      JOIN pg_class r ON r.relname = col.table_name AND r.relkind = 'r'
      JOIN pg_namespace n ON n.oid = r.relnamespace AND n.nspname = col.table_schema
     WHERE p.grantee = 'korva_user' AND p.privilege_type IN ('INSERT', 'UPDATE')
       AND col.data_type = 'numeric'
     ORDER BY 1, 2, 3
  LOOP
    EXECUTE format('ALTER TABLE %I.%I ADD CONSTRAINT %I CHECK (abs(%I) < 1e15)', c.table_schema,
                   c.table_name, c.column_name || '_finito', c.column_name);
  END LOOP;
END $$;

-- The name of a supplier's attachment is a file name: the module writes it into a folder of its
-- own and opens it from there, so it holds neither a folder nor a control character.
ALTER TABLE korva_mat.cotacao_compra_fornecedor ADD CONSTRAINT nome_anexo_arquivo
  CHECK (nome_anexo !~ '[/\\[:cntrl:]]' AND nome_anexo NOT IN ('.', '..'));
INSERT INTO korva.mensagem_erro (codigo, mensagem) VALUES
  ('nome_anexo_arquivo', 'O nome do anexo deve ser o nome de um arquivo, sem pastas nem caracteres de controle.');
