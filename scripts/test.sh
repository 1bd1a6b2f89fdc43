#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/setup.sh"
"$racine/scripts/build.sh"
cd "$racine/build"
ctest --output-on-failure -j "$(nproc)"
