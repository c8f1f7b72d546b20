#!/usr/bin/env bash
# Database benchmark on the development cluster (scripts/db): builds the database compras_bench
# from db/ with the demo registers, adds scale data (bench/db/escala.sql), prints the plan of the
# process list for one company with 100 000 processes (3 000 in the last 30 days) and the times of
# the winner determination and of the order generation on quotations of 30 x 1 000 and
# 30 x 2 000 (each the median of BENCH_REPETICOES runs). Takes a few minutes. The database is left
# for inspection (drop it when done).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DB=${BENCH_DB:-compras_bench}
PROCESSOS=${BENCH_PROCESSOS:-100000}
DIAS=${BENCH_DIAS:-1000}
REPETICOES=${BENCH_REPETICOES:-5}

"$ROOT/scripts/db" up >/dev/null
eval "$("$ROOT/scripts/db" env)"
export PGUSER=postgres PGDATABASE=$DB
PSQL=(psql -X -q -v ON_ERROR_STOP=1)

"${PSQL[@]}" -d postgres -c "DROP DATABASE IF EXISTS \"$DB\" WITH (FORCE)"
"$ROOT/scripts/db" apply "$DB" 1
"${PSQL[@]}" -f "$ROOT/bench/db/escala.sql"

echo "== scale data: company 7 with $PROCESSOS processes over $DIAS days"
start=$(date +%s.%N)
"${PSQL[@]}" -c "SELECT escala.empresa(7, $PROCESSOS, $DIAS)"
"${PSQL[@]}" -c "VACUUM ANALYZE"
echo "generated in $(echo "$(date +%s.%N) - $start" | bc) s"
"${PSQL[@]}" -At -c "SELECT 'processes: ' || count(*) || ', in the last 30 days: ' || count(*) FILTER (WHERE data_abertura >= current_date - 30)
                       FROM korva_mat.processo_compra WHERE codigo_empresa = 7"
"${PSQL[@]}" -At -c "SELECT 'orders: ' || (SELECT count(*) FROM korva_mat.ordem_compra) || ', items: ' || (SELECT count(*) FROM korva_mat.item_compra)
                       || ', supplier rows: ' || (SELECT count(*) FROM korva_mat.cotacao_compra_fornecedor)"

echo
echo "== winners and orders"
"${PSQL[@]}" -At <<SQL
CREATE FUNCTION pg_temp.ms(p_sql text) RETURNS numeric LANGUAGE plpgsql AS \$\$
DECLARE t timestamptz := clock_timestamp();
BEGIN
  EXECUTE p_sql;
  RETURN round(extract(epoch FROM clock_timestamp() - t)::numeric * 1000, 1);
END \$\$;
CREATE TEMP TABLE tempos (tamanho text, rotina text, ms numeric);
DO \$\$
DECLARE
  p record;
  m int;
BEGIN
  FOREACH m IN ARRAY ARRAY[1000, 2000] LOOP
    SELECT * INTO p FROM escala.processo(1, 30, m);
    ANALYZE korva_mat.cotacao_compra_material;
    FOR r IN 1 .. $REPETICOES LOOP
      INSERT INTO tempos VALUES ('30 x ' || m, 'APURAR_VENCEDOR',
        pg_temp.ms(format('SELECT korva_mat.pkg_cotacao_compra__apurar_vencedor(%s, current_date, %L)', p.id, 'N')));
      INSERT INTO tempos VALUES ('30 x ' || m, 'GERAR_ORDEM_COMPRA',
        pg_temp.ms(format('SELECT korva_mat.pkg_cotacao_compra__gerar_ordem_compra(%s, %s)', p.ano, p.numero)));
      IF r < $REPETICOES THEN
        PERFORM korva_mat.pkg_cotacao_compra__excluir_ordem_compra(p.ano, p.numero);
      END IF;
    END LOOP;
  END LOOP;
END \$\$;
SELECT tamanho || '  ' || rotina || ': min ' || min(ms) || ' ms, median ' || percentile_disc(0.5) WITHIN GROUP (ORDER BY ms)
       || ' ms  (runs: ' || string_agg(ms::text, ' ' ORDER BY ms) || ')'
  FROM tempos GROUP BY tamanho, rotina ORDER BY rotina, tamanho;
SELECT 'ratio 30 x 2000 / 30 x 1000  ' || rotina || ': ' || round(max(mn) FILTER (WHERE tamanho = '30 x 2000')
                                                        / max(mn) FILTER (WHERE tamanho = '30 x 1000'), 2)
       || ' (minimums), ' || round(max(med) FILTER (WHERE tamanho = '30 x 2000')
                                   / max(med) FILTER (WHERE tamanho = '30 x 1000'), 2) || ' (medians)'
  FROM (SELECT tamanho, rotina, min(ms) mn, percentile_disc(0.5) WITHIN GROUP (ORDER BY ms) med FROM tempos GROUP BY 1, 2) x
 GROUP BY rotina ORDER BY rotina;
SELECT 'orders of the 30 x 2000 process: ' || count(*) || ', items: ' || sum(n)
  FROM (SELECT o.numero_ordem_compra, count(*) n FROM korva_mat.ordem_compra o
          JOIN korva_mat.item_compra i USING (ano_ordem_compra, numero_ordem_compra)
          JOIN korva_mat.processo_compra p USING (ano_processo, numero_processo)
         WHERE p.descricao = 'ESCALA 30 X 2000' GROUP BY 1) x;
SQL

"${PSQL[@]}" -c "VACUUM ANALYZE"
echo
echo "== process list: company 7, last 30 days, every status ticked"
{
  echo "INSERT INTO korva.clausula_in (chave, numero) SELECT 99, g FROM generate_series(1, 9) g;"
  echo "SELECT 'rows: ' || count(*) FROM ("; cat "$ROOT/bench/db/lista_processos.sql"; echo ") x;"
  echo "SELECT 'by status: ' || string_agg(codigo_situacao_compra || '=' || n, ' ' ORDER BY codigo_situacao_compra)"
  echo "  FROM (SELECT codigo_situacao_compra, count(*) n FROM ("; cat "$ROOT/bench/db/lista_processos.sql"
  echo ") x GROUP BY 1) y;"
  echo "EXPLAIN (ANALYZE, BUFFERS)"; cat "$ROOT/bench/db/lista_processos.sql"; echo ";"
  echo "\\echo every row read whole, every status:"
  echo "\\timing on"
  for _ in $(seq "$REPETICOES"); do cat "$ROOT/bench/db/lista_processos.sql"; echo "\\g /dev/null"; done
  echo "\\timing off"
  echo "DELETE FROM korva.clausula_in WHERE chave = 99; INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 1);"
  echo "\\echo only Pendente ticked (as the screen opens):"
  echo "\\timing on"
  for _ in $(seq "$REPETICOES"); do cat "$ROOT/bench/db/lista_processos.sql"; echo "\\g /dev/null"; done
} | "${PSQL[@]}" -At -v empresa=7 -v inicio="$(date -d '-30 days' +%F)" -v fim="$(date +%F)"

echo
echo "== process list, every status, as the superuser and as a buyer given company 7 (the buyer's"
echo "   session reads under the row-level rules of the companies)"
"${PSQL[@]}" -c "INSERT INTO korva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR', 7) ON CONFLICT DO NOTHING"
for papel in postgres comprador postgres comprador; do
  {
    echo "INSERT INTO korva.clausula_in (chave, numero) SELECT 99, g FROM generate_series(1, 9) g;"
    echo "\\echo as $papel:"
    echo "\\timing on"
    for _ in $(seq "$REPETICOES"); do cat "$ROOT/bench/db/lista_processos.sql"; echo "\\g /dev/null"; done
  } | "${PSQL[@]}" -U "$papel" -At -v empresa=7 -v inicio="$(date -d '-30 days' +%F)" -v fim="$(date +%F)"
done

