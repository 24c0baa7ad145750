#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it: ./scripts/run.sh [BOOK]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target PX2
exec "$build/bin/PX2" "$@"
