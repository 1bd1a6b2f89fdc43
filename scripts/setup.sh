#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages), only when something is missing.
set -euo pipefail
paquets=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libxcb1-dev qt6-webengine-dev libgtest-dev libgmock-dev
         libbenchmark-dev fonts-liberation2 poppler-utils xvfb xauth xdotool openbox clang libclang-rt-14-dev
         qt6-translations-l10n)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${manquants[@]}"
fi
