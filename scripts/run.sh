#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"
"$top/scripts/build.sh" build -DYARVO_TESTS=OFF -DYARVO_BENCH=OFF
exec "$top/build/src/yarvo" "$@"
