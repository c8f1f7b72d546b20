#!/usr/bin/env bash
# Database routine tests: the pgTAP files of tests/db/sql, run in name order on a fresh copy of
# the test template (schema, routines and demo data). Fails on any "not ok", on a plan that does
# not match, and on any SQL error. Arguments: <build dir> <source dir> (as the test harness gives).
set -uo pipefail
SRC=${2:-$(cd "$(dirname "$0")/../.." && pwd)}
: "${COMPRAS_TEST_PGHOST:?run the tests through scripts/test}"
: "${COMPRAS_TEST_PGPORT:?run the tests through scripts/test}"
TEMPLATE=${COMPRAS_TEST_TEMPLATE:-compras_template}
PSQL=(psql -X -q -A -t -v ON_ERROR_STOP=1 -h "$COMPRAS_TEST_PGHOST" -p "$COMPRAS_TEST_PGPORT" -U postgres)
DB="t_db_routines_$$"

"${PSQL[@]}" -d postgres -c "CREATE DATABASE \"$DB\" TEMPLATE \"$TEMPLATE\"" || exit 1
trap '"${PSQL[@]}" -d postgres -c "DROP DATABASE IF EXISTS \"$DB\" WITH (FORCE)" >/dev/null 2>&1' EXIT
"${PSQL[@]}" -d "$DB" -c "CREATE EXTENSION IF NOT EXISTS pgtap" || exit 1

failed=0
for f in "$SRC"/tests/db/sql/[0-9]*.sql; do
  name=$(basename "$f")
  out=$(PGOPTIONS="-c client_min_messages=warning" "${PSQL[@]}" -d "$DB" -f "$f" 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || grep -q -E '^not ok|^# Looks like|ERROR:' <<<"$out"; then
    echo "FAILED: $name"
    echo "$out" | sed 's/^/    /'
    failed=1
  else
    echo "ok: $name ($(grep -c '^ok' <<<"$out") tests)"
  fi
done
exit $failed
