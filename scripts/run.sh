#!/usr/bin/env bash
# Installs what is missing, builds and starts the logbook.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/setup.sh"
"$racine/scripts/build.sh"
exec "$racine/build/tervane" "$@"
