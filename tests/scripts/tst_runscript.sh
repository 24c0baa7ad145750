#!/usr/bin/env bash
# tst_runscript.sh SOURCE_DIR BUILD_DIR CMAKE
# The start script builds everything the editor runs, configures only a build folder without a
# cache, and starts the editor with the user's arguments.
set -euo pipefail
source_dir=$1
real_build=$2
real_cmake=$3

generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$real_build/CMakeCache.txt")
if [ "$generator" != "Unix Makefiles" ]; then
  echo "SKIP: the dry run reads the Makefile generator's output, this build uses $generator"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/scripts" "$work/stubs"
cp "$source_dir/scripts/run.sh" "$work/src/scripts/"
log="$work/calls.log"
dry="$work/dryrun.log"

cat > "$work/src/scripts/install-deps.sh" <<STUB
#!/usr/bin/env bash
echo "install-deps" >> "$log"
STUB
# Configuring writes a cache; building dry-runs the same targets in the real build tree and
# leaves a program that records how it was started.
cat > "$work/stubs/cmake" <<STUB
#!/usr/bin/env bash
set -e
if [ "\$1" = "--build" ]; then
  dir=\$2; shift 2
  echo "build \$*" >> "$log"
  "$real_cmake" --build "$real_build" "\$@" -- -n > "$dry"
  mkdir -p "\$dir/bin"
  printf '#!/bin/sh\necho "started \$*" >> "%s"\n' "$log" > "\$dir/bin/PX2"
  chmod +x "\$dir/bin/PX2"
  exit 0
fi
echo "configure \$*" >> "$log"
while [ \$# -gt 0 ]; do
  if [ "\$1" = "-B" ]; then mkdir -p "\$2"; touch "\$2/CMakeCache.txt"; fi
  shift
done
STUB
chmod +x "$work/src/scripts/install-deps.sh" "$work/stubs/cmake"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export PATH="$work/stubs:$PATH"
export BUILD_DIR="$work/build"
bash "$work/src/scripts/run.sh" book.opf

grep -q '^install-deps$' "$log" || fail "the first run did not install what is missing"
[ "$(grep -c '^configure ' "$log")" = 1 ] || fail "the first run did not configure the empty build folder"
grep -q '^started book.opf$' "$log" || fail "the editor was not started with the book"
for target in PX2 voravaziz divivarudodavav srcpeel px2_tools px2_translations; do
  grep -q "\"Built target $target\"" "$dry" || fail "the build leaves out $target"
done

: > "$log"
bash "$work/src/scripts/run.sh"
grep -q '^configure ' "$log" && fail "the second run configured again"
grep -q '^build ' "$log" || fail "the second run did not bring the build up to date"
grep -q '^started $' "$log" || fail "the second run did not start the editor"

[ "$failures" = 0 ] && echo "PASS"
exit "$failures"
