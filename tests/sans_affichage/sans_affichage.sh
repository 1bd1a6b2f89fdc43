#!/bin/sh
# The program started where it cannot open a window: no DISPLAY and no WAYLAND_DISPLAY, then an X
# display where no server answers. Each time it says so in French on its error output and ends
# with status 1, without Qt's English text, without a core, and without writing a file.
# Argument: the built program.
set -u
programme="$1"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}
mkdir -p "$t/home" "$t/runtime"
chmod 700 "$t/runtime"
ulimit -c 0
for ecran in "" ":1999"; do
  if [ -z "$ecran" ]; then
    cas="sans DISPLAY ni WAYLAND_DISPLAY"
    set -- -u DISPLAY
  else
    cas="DISPLAY=$ecran, où aucun serveur ne répond"
    set -- DISPLAY="$ecran"
  fi
  env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u XDG_CACHE_HOME "$@" HOME="$t/home" XDG_RUNTIME_DIR="$t/runtime" "$programme" >"$t/sortie" 2>"$t/erreurs" </dev/null
  statut=$?
  cat "$t/erreurs" >&2
  [ "$statut" -eq 1 ] || echec "$cas : statut $statut au lieu de 1"
  grep -q "Tervane ne trouve aucun affichage où ouvrir ses fenêtres" "$t/erreurs" ||
    echec "$cas : le message en français manque"
  if grep -qi "qt\.qpa\|platform plugin" "$t/erreurs"; then
    echec "$cas : Qt a écrit son propre message"
  fi
  [ -z "$(ls -A "$t/home")" ] || echec "$cas : le programme a écrit dans le dossier personnel"
done
echo "sans affichage : OK"
