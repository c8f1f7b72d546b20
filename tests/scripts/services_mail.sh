#!/usr/bin/env bash
# The notification sender against the local mail server (tests/services/mail_test.py), on a copy
# of the test template with the services of scripts/services. Arguments: <build dir> <source dir>.
set -euo pipefail
BUILD_DIR=$1 exec /usr/bin/python3 "$2/tests/services/mail_test.py"
