#!/usr/bin/env bash
# Installs what is missing, builds the editor with everything it runs and starts it:
# ./scripts/run.sh [BOOK]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
build="${BUILD_DIR:-$here/build}"
# Configured once; afterwards the build itself reruns CMake when a CMakeLists.txt changes.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# The PX2 target brings the converter and previewer stand-ins, srcpeel and the translations.
cmake --build "$build" -j"$(nproc)" --target PX2
exec "$build/bin/PX2" "$@"
