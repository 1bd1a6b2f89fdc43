#!/usr/bin/env bash
# QSOs typed in bursts into the real program, in a real X server with a window manager: every key
# must land where the operator meant it, whatever the pace. A fresh station on 432 Mhz, where the
# prefixes F and DL, the départements 35 and 22 and the squares IN97 and JO31 are new; five QSOs
# typed straight through, keys 8, 2 and 0 ms apart (0: the whole burst at once, as a loaded
# machine hands it over), across the new-prefix and new-département notices, the new-square
# warnings and both nomenclature questions (adding, default Oui; replacing, default Non); the
# reports, a first name and a département typed over the values the program proposes; a QSO with
# an already worked call and no notice at all. The log file must hold exactly what was typed.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

for outil in Xvfb xdotool openbox; do
  command -v "$outil" >/dev/null || { echo "ÉCHEC : $outil manque (scripts/setup.sh l'installe)" >&2; exit 1; }
done

t="$(mktemp -d)"
xvfb="" wm="" pid=""
fin() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$t"
}
trap fin EXIT

# A display of its own, whichever number is free.
exec 3>"$t/affichage"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$t/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$t/affichage" ] && break; sleep 0.1; done
exec 3>&-
[ -s "$t/affichage" ] || { echo "ÉCHEC : Xvfb ne démarre pas" >&2; cat "$t/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$t/affichage")"
openbox >"$t/openbox.log" 2>&1 &
wm=$!
sleep 0.5

echecs=0
echec() {
  echo "ÉCHEC ($1 ms) : $2" >&2
  echecs=$((echecs + 1))
}

# The columns of a record: call, département, locator, band, mode, reports sent and received,
# QTH, first name.
champs() {
  local l="$1"
  printf '%s|%s|%s|%s|%s|%s|%s|%s|%s\n' "$(echo "${l:10:12}" | xargs)" "$(echo "${l:36:5}" | xargs)" \
    "$(echo "${l:41:8}" | xargs)" "$(echo "${l:49:10}" | xargs)" "$(echo "${l:59:9}" | xargs)" \
    "$(echo "${l:68:10}" | xargs)" "$(echo "${l:78:10}" | xargs)" "$(echo "${l:88:22}" | xargs)" \
    "$(echo "${l:110:24}" | xargs)"
}

attendus=(
  "F6ABC|35|IN97QC|432 Mhz|SSB|59|59||"
  "DL1XYZ||JO31AA|432 Mhz|CW|599|597|ESSEN|hans"
  "F6ABC|35|IN97QC|432 Mhz|FM|59|59||"
  "DL1XYZ|||432 Mhz|FM|59|59||Jean"
  "F6ABC|22|IN97QC|432 Mhz|FM|59|59||"
)
R=Return
touches=(
  # New prefix F and département 35 (notices), new square IN97 (warning), then the nomenclature
  # question, whose default Oui adds F6ABC.
  f 6 a b c $R 3 5 $R i n 9 7 q c $R $R s s b $R $R $R $R $R $R $R $R $R
  # New prefix DL (notice), no département, new square JO31 (warning); the CW reports' tone typed
  # after the 59 at rest.
  d l 1 x y z $R $R j o 3 1 a a $R $R c w $R $R 9 $R 7 $R h a n s $R e s s e n $R $R $R
  # A call already worked: département and locator from the nomenclature, nothing new, no
  # notice, no question.
  f 6 a b c $R $R $R f m $R $R $R $R $R $R $R $R
  # The first name the log proposes (hans) typed over.
  d l 1 x y z $R $R $R $R $R $R $R shift+j e a n $R $R $R $R
  # The département the nomenclature proposes (35) typed over: the new département's notice,
  # then the question that would replace the entry, whose default is Non.
  f 6 a b c $R 2 2 $R $R $R $R $R $R $R $R $R $R $R
)

for delai in 8 2 0; do
  h="$t/home-$delai"
  donnees="$h/data/Tervane"
  mkdir -p "$h/config/Tervane" "$donnees" "$h/cache" "$h/runtime"
  chmod 700 "$h/runtime"
  cat >"$h/config/Tervane/Tervane.ini" <<EOF
[Setup]
Chemin%20Repertoire=$donnees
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
Chemin%20Sauvegarde=$donnees/F4XYZ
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
  : >"$donnees/F4XYZ.log"
  : >"$donnees/F4XYZ_Absent.txt"
  cp "$sources/resources/FXXXX_Prefixe.txt" "$donnees/F4XYZ_Prefixe.txt"

  HOME="$h" XDG_CONFIG_HOME="$h/config" XDG_DATA_HOME="$h/data" XDG_CACHE_HOME="$h/cache" \
    XDG_RUNTIME_DIR="$h/runtime" QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb \
    "$programme" >"$t/programme-$delai.log" 2>&1 &
  pid=$!
  # The main window has the keyboard and its loading notice has gone.
  fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name 'Révision' | head -n1)
  for _ in $(seq 100); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$fenetre" ] && break; sleep 0.1; done
  sleep 3

  xdotool key --delay "$delai" "${touches[@]}"

  log="$donnees/F4XYZ.log"
  for _ in $(seq 600); do
    [ "$(wc -l <"$log")" -ge ${#attendus[@]} ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""

  mapfile -t lignes < <(tr -d '\r' <"$log")
  [ ${#lignes[@]} -eq ${#attendus[@]} ] || echec "$delai" "${#lignes[@]} QSO dans le log au lieu de ${#attendus[@]}"
  for i in "${!attendus[@]}"; do
    l="${lignes[$i]:-}"
    [ ${#l} -eq 199 ] || echec "$delai" "QSO $((i + 1)) : ${#l} colonnes au lieu de 199"
    obtenu="$(champs "$l")"
    [ "$obtenu" = "${attendus[$i]}" ] ||
      echec "$delai" "QSO $((i + 1)) : « $obtenu » au lieu de « ${attendus[$i]} »"
  done
  nomenclature="$(tr -d '\r' <"$donnees/Nomenclature.txt")"
  [ "$nomenclature" = "F6ABC      35 IN97QC" ] ||
    echec "$delai" "nomenclature « $nomenclature » au lieu de « F6ABC      35 IN97QC »"
done

[ $echecs -eq 0 ] || exit 1
echo "Les QSO tapés à 8, 2 et 0 ms d'intervalle sont enregistrés comme tapés."
