#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; arguments go to the program. It builds in
# build-run, a folder of its own: a tree without tests shared with scripts/test.sh would leave that one
# building and running no test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"
"$top/scripts/build.sh" build-run -DYARVO_TESTS=OFF -DYARVO_BENCH=OFF
exec "$top/build-run/src/yarvo" "$@"
