#!/usr/bin/env bash
# The supplier-credit list benchmark, in one command (from the repository root, a few minutes):
# builds the database compras_bench_creditos on the development cluster (scripts/db) from db/ with
# the demo registers, adds a company (7) with 100 000 payable titles and 20 000 credits over
# 1 000 days with their payments (bench/db/escala_creditos.sql), gives the demo buyer that
# company, builds bench/finance_creditos_bench and runs it as the buyer: the plan of the list's
# statement, then the screen's refresh against the statement alone. The database is left for
# inspection (drop it when done). BENCH_TITULOS, BENCH_CREDITOS, BENCH_DIAS, BENCH_DIAS_LISTA (the
# list's period, 30 days), BENCH_DB and BUILD_DIR change the sizes and places; BENCH_REUSE=1 keeps
# a database already built.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DB=${BENCH_DB:-compras_bench_creditos}
TITULOS=${BENCH_TITULOS:-100000}
CREDITOS=${BENCH_CREDITOS:-20000}
DIAS=${BENCH_DIAS:-1000}
BUILD=${BUILD_DIR:-$ROOT/build}

"$ROOT/scripts/db" up >/dev/null
eval "$("$ROOT/scripts/db" env)"
PSQL=(psql -X -q -v ON_ERROR_STOP=1 -U postgres -d "$DB")

if [ "${BENCH_REUSE:-0}" != 1 ] || ! psql -X -q -U postgres -d "$DB" -c "SELECT 1" >/dev/null 2>&1; then
  psql -X -q -v ON_ERROR_STOP=1 -U postgres -d postgres -c "DROP DATABASE IF EXISTS \"$DB\" WITH (FORCE)"
  "$ROOT/scripts/db" apply "$DB" 1
  "${PSQL[@]}" -f "$ROOT/bench/db/escala.sql" -f "$ROOT/bench/db/escala_creditos.sql"
  echo "== scale data: company 7, $TITULOS titles and $CREDITOS credits over $DIAS days"
  start=$(date +%s.%N)
  "${PSQL[@]}" -c "SELECT escala.creditos(7, 200, $TITULOS, $CREDITOS, $DIAS)"
  "${PSQL[@]}" -c "INSERT INTO korva.permissao_empresa (usuario, codigo_empresa) VALUES ('COMPRADOR', 7) ON CONFLICT DO NOTHING"
  "${PSQL[@]}" -c "VACUUM ANALYZE"
  echo "generated in $(echo "$(date +%s.%N) - $start" | bc) s"
fi
"${PSQL[@]}" -At -c "SELECT 'titles: ' || (SELECT count(*) FROM korva_fin.titulo_pagar) || ', credits: '
                       || (SELECT count(*) FROM korva_fin.credito_pagar) || ', payments: '
                       || (SELECT count(*) FROM korva_fin.pagamento_fatura) || ', links: '
                       || (SELECT count(*) FROM korva_fin.credito_pagar_identificado)"
echo "== load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

cmake --build "$BUILD" --target finance_creditos_bench -j "${JOBS:-2}" >/dev/null
PGUSER=comprador PGDATABASE=$DB QT_QPA_PLATFORM=offscreen "$BUILD/bench/finance_creditos_bench"
