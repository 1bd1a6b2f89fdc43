#!/usr/bin/env bash
# Installs what the program, the tests and the benchmarks need and is missing, builds everything
# and runs every test through CTest.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/setup.sh" tests
"$racine/scripts/build.sh" --tests
cd "$racine/build"
ctest --output-on-failure -j "$(nproc)"
