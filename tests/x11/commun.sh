# shellcheck shell=bash disable=SC2154
# What the X tests of this folder share, sourced by each of them: a display of its own with a
# window manager, a station F4XYZ on 432 Mhz in a home of its own, the program started on it, busy
# loops, the failures counted, the columns of a record.
# The test sets `programme` (the program) and `sources` (the source folder) first, then calls
# exiger_outils with the tools it needs besides those of every test, then ouvrir_affichage.

exiger_outils() {
  for outil in Xvfb xdotool openbox xclip "$@"; do
    command -v "$outil" >/dev/null || { echo "ÉCHEC : $outil manque (scripts/setup.sh tests l'installe)" >&2; exit 1; }
  done
}

t="$(mktemp -d)"
xvfb="" wm="" pid="" charge=() autres=()
arreter_charge() {
  [ ${#charge[@]} -gt 0 ] && kill "${charge[@]}" 2>/dev/null
  charge=()
}
# Busy loops, one a core unless told how many, each in a process of its own.
charger() {
  for _ in $(seq "${1:-$(nproc)}"); do
    (while :; do :; done) &
    charge+=($!)
  done
}
arreter_programme() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
}
fin() {
  arreter_charge
  arreter_programme
  [ ${#autres[@]} -gt 0 ] && kill "${autres[@]}" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$t"
}
trap fin EXIT

# A display of its own, whichever number is free, and openbox on it. The keyboard does not repeat
# a key held down (-r): on a busy machine xdotool may hold a key longer than the server's repeat
# delay, and the key would come twice.
ouvrir_affichage() {
  exec 3>"$t/affichage"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -r >"$t/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$t/affichage" ] && break; sleep 0.1; done
  exec 3>&-
  [ -s "$t/affichage" ] || { echo "ÉCHEC : Xvfb ne démarre pas" >&2; cat "$t/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$t/affichage")"
  openbox >"$t/openbox.log" 2>&1 &
  wm=$!
  sleep 0.5
}

echecs=0
echec() {
  echo "ÉCHEC ($1) : $2" >&2
  echecs=$((echecs + 1))
}

# The passes each test makes with its function passe (name, delay): keys 8, 2 and 0 ms apart, then
# at 0 ms with every core kept busy; then the verdict: the message given when every pass held.
passes_et_verdict() {
  for delai in 8 2 0; do
    passe "$delai ms" "$delai"
  done
  charger
  passe "0 ms, machine chargée" 0
  arreter_charge
  [ $echecs -eq 0 ] || exit 1
  echo "$1"
}

# The folders in the settings are quoted: a pass's name may hold a comma, which would make an
# unquoted value a list.
# A fresh home for the station F4XYZ (locator JN18EU, on 432 Mhz, date and time automatic): its
# settings, an empty log and a blank prefix file; or a log to start from, with the prefixes of its
# QSOs ("F|DL") marked worked on 432 Mhz. Sets `h` (the home) and `donnees` (the program folder).
preparer_station() {
  h="$t/home-$1"
  donnees="$h/data/Tervane"
  rm -rf "$h"
  mkdir -p "$h/config/Tervane" "$donnees" "$h/cache" "$h/runtime"
  chmod 700 "$h/runtime"
  cat >"$h/config/Tervane/Tervane.ini" <<EOF
[Setup]
Chemin%20Repertoire="$donnees"
Indicatif%20Station=F4XYZ
Indicatif1=F4XYZ        JN18EU
Locator%20Station=JN18EU
Nombre%20Indicatif=1

[Setup%20F4XYZ]
Activite=0
Activite0=QSO
Activite1=DFCF
Activite2=DMF
Activite3=DIFI
Activite4=DIFM
Chemin%20Sauvegarde="$donnees/F4XYZ"
Date%20Automatique=True
Delta%20Sauvegarde=100
Heure%20UTC=True
Indicatif%20Station=F4XYZ
Locator%20Station=JN18EU
Mode%20Utilise=0
NB%20Activite=5
Revision=" 6.4.3n"
bande%20Utilisee=11
EOF
  : >"$donnees/F4XYZ_Absent.txt"
  cp "$sources/resources/FXXXX_Prefixe.txt" "$donnees/F4XYZ_Prefixe.txt"
  if [ -n "${2:-}" ]; then
    cp "$2" "$donnees/F4XYZ.log"
    # 432 Mhz is the twelfth band of a prefix's marks, as the program marks it on recording.
    sed -i -E "s/^(($3) +[0-9]{11})0/\11/" "$donnees/F4XYZ_Prefixe.txt"
  else
    : >"$donnees/F4XYZ.log"
  fi
  printf '' | xclip -selection clipboard
}

# Starts the program on the station's home (preparer_station) and returns as soon as its main
# window shows, while it still loads its log. Notes the program's X client (`client`): the X server
# gives each client's windows identifiers of its own, the same above the low 21 bits.
client=-1
lancer() {
  HOME="$h" XDG_CONFIG_HOME="$h/config" XDG_DATA_HOME="$h/data" XDG_CACHE_HOME="$h/cache" \
    XDG_RUNTIME_DIR="$h/runtime" QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb \
    "$programme" >>"$t/programme-$1.log" 2>&1 &
  pid=$!
  # xdotool stops at an error when a window goes while it searches: it searches again.
  local principale=""
  for _ in $(seq 600); do
    principale="$(xdotool search --all --onlyvisible --pid "$pid" --name 'Révision' 2>/dev/null | head -n1)"
    [ -n "$principale" ] && break
    sleep 0.1
  done
  client=-1
  [ -n "$principale" ] && client=$((principale >> 21))
}

# Starts the program (lancer) and returns once the start-up is over: the main window and the
# start-up's loading notice have shown, and the notice has gone (read in the record of windows,
# enregistrer_fenetres).
lancer_et_attendre() {
  local debut
  debut="$(ligne_xev)"
  lancer "$1"
  demarre() { [ "$(fenetres_montrees "$debut")" -ge 2 ] && ! fenetres_ouvertes | grep -q .; }
  attendre 60 demarre || echec "$1" "le démarrage ne finit pas (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
}

# Polls a command (a shell function or a command line) every 0.1 s until it succeeds, for at most
# the seconds given; true when it succeeded.
attendre() {
  local secondes="$1"
  shift
  local n=$((secondes * 10))
  for _ in $(seq "$n"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# The columns of a record: call, département, locator, band, mode, reports sent and received,
# QTH, first name, QSL state.
champs() {
  local l="$1"
  printf '%s|%s|%s|%s|%s|%s|%s|%s|%s|%s\n' "$(echo "${l:10:12}" | xargs)" "$(echo "${l:36:5}" | xargs)" \
    "$(echo "${l:41:8}" | xargs)" "$(echo "${l:49:10}" | xargs)" "$(echo "${l:59:9}" | xargs)" \
    "$(echo "${l:68:10}" | xargs)" "$(echo "${l:78:10}" | xargs)" "$(echo "${l:88:22}" | xargs)" \
    "$(echo "${l:110:24}" | xargs)" "$(echo "${l:134:2}" | xargs)"
}

# The names of the windows on screen other than the main window, one a line. xdotool stops at an
# error when a window goes while it reads the list (the main window is always there): it reads
# again.
fenetres_ouvertes() {
  local noms
  for _ in $(seq 20); do
    noms="$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)" && break
  done
  grep -v 'Révision' <<<"$noms" | grep -v '^$'
}

# A record of what comes and goes on the root window (xev): the windows the window manager takes
# (ReparentNotify into its frame) and the pop-up windows (drop-down lists, menus: mapped with
# override-redirect). The checks below read it from a line noted before the keys went out, and
# count the program's windows only (not a window the window manager makes for itself, such as
# its question about a window that is slow to close).
enregistrer_fenetres() {
  stdbuf -oL xev -root -event substructure -event property >"$t/xev.log" 2>&1 &
  autres+=($!)
}
ligne_xev() { wc -l <"$t/xev.log"; }
# The part of the record from line $1 on, read by awk with the program's client in `client` and
# a function telling whether a window ("0x…") is the program's.
lire_xev() {
  tail -n +"$(($1 + 1))" "$t/xev.log" | awk -v client="$client" '
    function du_programme(id,   i, n) {
      n = 0
      for (i = 3; i <= length(id); i++) n = n * 16 + index("0123456789abcdef", substr(id, i, 1)) - 1
      return int(n / 2097152) == client
    }
    '"$2"
}
# The program's windows the window manager has taken since line $1 of the record.
fenetres_montrees() {
  lire_xev "$1" '
    /^ReparentNotify/ { r = 1; next }
    r { r = 0; if (match($0, /event 0x[0-9a-f]+/)) { e = substr($0, RSTART + 6, RLENGTH - 6) }
        if (match($0, /parent 0x[0-9a-f]+/)) { p = substr($0, RSTART + 7, RLENGTH - 7) }
        if (match($0, / window 0x[0-9a-f]+/)) { w = substr($0, RSTART + 8, RLENGTH - 8) }
        if (p != e && du_programme(w)) n++ }
    END { print n + 0 }'
}
# The pop-up windows mapped since line $1 of the record after the window manager has taken a
# window, and how many of them are still mapped: "mapped open".
surgissantes() {
  lire_xev "$1" '
    /^ReparentNotify/ { r = 1; next }
    /^MapNotify/ { m = 1; next }
    /^UnmapNotify/ { u = 1; next }
    r { r = 0; if (match($0, /event 0x[0-9a-f]+/)) { e = substr($0, RSTART + 6, RLENGTH - 6) }
        if (match($0, /parent 0x[0-9a-f]+/)) { p = substr($0, RSTART + 7, RLENGTH - 7) }
        if (match($0, / window 0x[0-9a-f]+/)) { w = substr($0, RSTART + 8, RLENGTH - 8) }
        if (p != e && du_programme(w)) prise = 1; next }
    m { m = 0; if (prise && /override YES/ && match($0, /window 0x[0-9a-f]+/) && du_programme(substr($0, RSTART + 7, RLENGTH - 7))) { ouvertes[substr($0, RSTART + 7, RLENGTH - 7)] = 1; n++ }; next }
    u { u = 0; if (match($0, /window 0x[0-9a-f]+/)) delete ouvertes[substr($0, RSTART + 7, RLENGTH - 7)]; next }
    END { o = 0; for (w in ouvertes) o++; print n + 0, o }'
}
# Waits until the record holds every event that came before now: a mark set on the root window
# comes back after them.
repere=0
marques_lues() { [ "$(grep -c '(_TERVANE_REPERE)' "$t/xev.log")" -ge "$1" ]; }
synchroniser() {
  repere=$((repere + 1))
  xprop -root -f _TERVANE_REPERE 32c -set _TERVANE_REPERE "$repere"
  attendre 30 marques_lues "$repere"
}
