#!/usr/bin/env bash
# The link service and the suppliers' quotation page in headless Chromium
# (tests/services/portal_test.py). Arguments: <build dir> <source dir>.
set -euo pipefail
BUILD_DIR=$1 exec /usr/bin/python3 "$2/tests/services/portal_test.py"
