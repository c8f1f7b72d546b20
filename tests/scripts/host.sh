#!/usr/bin/env bash
# A non-Qt host process loads the built module, hands over its session, calls DBSync, the screen
# entries (non-modal: the purchase screen, the request list) and LibExit twice; the hand-over rows
# must be consumed and nothing may crash. It runs as the superuser and as the demo's buyer,
# read-only user and approver.
set -euo pipefail
BUILD=$1
db=host_$$
PSQL=(psql -X -q -h "$COMPRAS_TEST_PGHOST" -p "$COMPRAS_TEST_PGPORT" -U postgres -d postgres)
"${PSQL[@]}" -c "CREATE DATABASE $db TEMPLATE ${COMPRAS_TEST_TEMPLATE:-compras_template}"
trap '"${PSQL[@]}" -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null' EXIT
for user in postgres comprador consulta aprovador; do
  echo "as $user:"
  for entry in Ex_F_CotacaoCompra Ex_F_Solicitacao_Compra2_Novo; do
    PGHOST=$COMPRAS_TEST_PGHOST PGPORT=$COMPRAS_TEST_PGPORT PGUSER=$user PGDATABASE=$db \
      QT_QPA_PLATFORM=offscreen "$BUILD/tests/minihost" "$BUILD/libcompras.so" show "$entry"
  done
done
