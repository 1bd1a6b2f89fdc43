#!/usr/bin/env bash
# Installs the Debian packages that are missing, only when something is missing:
#   scripts/setup.sh         what building and running the program needs
#   scripts/setup.sh tests   that, and what the tests and the benchmarks need as well
# While another installation runs, waits for the package manager instead of failing.
set -euo pipefail
# Qt's Wayland platform (qt6-wayland) lets the program open its windows on a Wayland desktop where
# X cannot be reached.
programme=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libxcb1-dev qt6-webengine-dev fonts-liberation2
           qt6-translations-l10n qt6-wayland)
# The printout tests read PDF files with poppler's tools; the typing test runs the program under
# Xvfb with openbox, types with xdotool, reads the copied texts with xclip, follows the windows
# with xev and xprop and compares pictures of them with ImageMagick; the installation test checks
# the desktop entry with desktop-file-validate; the library that makes the disk refuse the log
# under a test is C, built with gcc (which g++ brings along, named here all the same).
tests=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb xauth xdotool xclip openbox
       x11-utils imagemagick desktop-file-utils gcc)

case "${1:-}" in
  "") paquets=("${programme[@]}") ;;
  tests) paquets=("${programme[@]}" "${tests[@]}") ;;
  *) echo "usage : $0 [tests]" >&2; exit 2 ;;
esac

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
attente=1800 # seconds
apt_get() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$attente" "$@"
}

# apt-get install waits for the package manager's lock by itself (DPkg::Lock::Timeout); apt-get
# update takes the lock of the package lists without waiting, and is tried again while another
# update holds it.
debut=$SECONDS
dit=""
until erreurs="$(apt_get update -qq 2>&1 >/dev/null)"; do
  if ! grep -q 'lists/lock' <<<"$erreurs" || [ $((SECONDS - debut)) -ge "$attente" ]; then
    echo "$erreurs" >&2
    exit 1
  fi
  [ -n "$dit" ] || echo "Une autre mise à jour des listes de paquets est en cours : attente de sa fin…" >&2
  dit=1
  sleep 2
done
[ -z "$erreurs" ] || echo "$erreurs" >&2
apt_get install -y --no-install-recommends "${manquants[@]}"
