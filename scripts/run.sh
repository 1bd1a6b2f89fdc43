#!/usr/bin/env bash
# Installs what the program needs and is missing, builds the program alone and starts it.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/setup.sh"
"$racine/scripts/build.sh" tervane
exec "$racine/build/tervane" "$@"
