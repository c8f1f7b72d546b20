-- Fifty approved orders in one process, for bench/purchasing_envio_bench.cpp: the demo's
-- process 2026/7 approved, and the order of supplier 1003 copied 49 times (numbers 990001..)
-- with its items. Run as the superuser on a copy of the demo database; running it again starts
-- over (the copies are replaced, every order of the process unsent again).
BEGIN;
SELECT korva_mat.aprovar_ordens_processo(2026, 7, 'S')
 WHERE EXISTS (SELECT 1 FROM korva_mat.ordem_compra
                WHERE ano_processo = 2026 AND numero_processo = 7 AND aprovado IS DISTINCT FROM 'S');
DELETE FROM korva_mat.ordem_compra WHERE ano_processo = 2026 AND numero_processo = 7
   AND numero_ordem_compra >= 990001;
-- The other supplier's order stays out: fifty orders of one supplier, each mailed on its own.
UPDATE korva_mat.ordem_compra SET aprovado = 'N'
 WHERE ano_processo = 2026 AND numero_processo = 7 AND codigo_fornecedor <> 1003;
INSERT INTO korva_mat.ordem_compra
SELECT (jsonb_populate_record(NULL::korva_mat.ordem_compra,
          to_jsonb(o) || jsonb_build_object('numero_ordem_compra', 990000 + g))).*
  FROM korva_mat.ordem_compra o, generate_series(1, 49) g
 WHERE o.ano_processo = 2026 AND o.numero_processo = 7 AND o.codigo_fornecedor = 1003
   AND o.numero_ordem_compra < 990001;
INSERT INTO korva_mat.item_compra
SELECT (jsonb_populate_record(NULL::korva_mat.item_compra,
          to_jsonb(i) || jsonb_build_object('numero_ordem_compra', 990000 + g,
                                            'id_item_compra', nextval('korva_mat.sq_item_compra')))).*
  FROM korva_mat.item_compra i
  JOIN korva_mat.ordem_compra o USING (ano_ordem_compra, numero_ordem_compra),
       generate_series(1, 49) g
 WHERE o.ano_processo = 2026 AND o.numero_processo = 7 AND o.codigo_fornecedor = 1003
   AND o.numero_ordem_compra < 990001;
UPDATE korva_mat.ordem_compra SET enviada = 0, data_envio = NULL
 WHERE ano_processo = 2026 AND numero_processo = 7;
SELECT count(*) AS ordens_aprovadas FROM korva_mat.ordem_compra
 WHERE ano_processo = 2026 AND numero_processo = 7 AND aprovado = 'S';
COMMIT;
