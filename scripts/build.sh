#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug information):
#   scripts/build.sh                     everything configured (the tests where GoogleTest is installed)
#   scripts/build.sh tervane             the program alone
#   scripts/build.sh --tests [TARGET...] with the tests and the benchmarks switched on first
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
options=()
if [ "${1:-}" = "--tests" ]; then
  options=(-DTERVANE_TESTS=ON -DTERVANE_BENCH=ON)
  shift
fi
cibles=()
for c in "$@"; do cibles+=(--target "$c"); done
# Qt's generated code of a folder is not made again when a header with a new window class comes
# in (after an update of the sources): when the list of headers has changed since the last build,
# the generated code is made afresh.
liste="$(cd "$racine" && find src tests bench -name '*.h' | sort | md5sum)"
if [ -f "$racine/build/.entetes" ] && [ "$(cat "$racine/build/.entetes")" != "$liste" ]; then
  rm -rf "$racine"/build/*_autogen
fi
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
echo "$liste" >"$racine/build/.entetes"
cmake --build "$racine/build" "${cibles[@]}"
