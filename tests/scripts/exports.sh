#!/usr/bin/env bash
# The loadable module exports exactly its entry points (src/entry/exports.cpp, kept to them by the
# version script src/entry/exports.map) and nothing else of ours: the host's three and one per
# top-level screen other programs of the suite open.
set -euo pipefail
BUILD=$1
LIB=$BUILD/libcompras.so
[ -f "$LIB" ] || { echo "missing $LIB"; exit 1; }
got=$(nm -D --defined-only "$LIB" | awk '{print $3}' | sort | tr '\n' ' ')
want="DBSync Ex_F_CotacaoCompra Ex_F_IdentificacaoCreditoPagar Ex_F_Solicitacao_Compra2_Novo LibExit "
if [ "$got" != "$want" ]; then
  echo "exported: $got"
  echo "expected: $want"
  exit 1
fi
echo "exports ok: $got"
