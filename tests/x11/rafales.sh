#!/usr/bin/env bash
# A session typed in one burst into the real program, in a real X server with a window manager:
# every key must land where the operator meant it, whatever the pace, from the first second. The
# keys go out as soon as the main window shows, while the program still loads its log; keys 8, 2
# and 0 ms apart (0: the whole burst at once, as a loaded machine hands it over), and once more at
# 0 ms with the machine made busy, so that the start-up and every window come late; then in runs
# of a few keys with pauses of random length between them.
#
# On a fresh station on 432 Mhz, where the prefixes F, DL and W, the départements 35 and 22 and
# the squares IN97 and JO31 are new:
# - six QSOs typed straight through the new-prefix and new-département notices, the new-square
#   warnings and both nomenclature questions (adding, default Oui; replacing, default Non);
# - a CW QSO whose reports get their tone typed after the 59 at rest ("9" and "7");
# - a first name, a département and a US state's name proposed by the program, typed over; the
#   département after a visit to the menu bar (F10, Escape), which leaves it as it was;
# - Alt with a letter typed before the program is ready, during a notice and inside the burst: it
#   neither types nor opens the menu bar;
# - a QSO with an already worked call and no notice at all;
# - then, by the menu bar, the QSL window, its several-QSO window, a call typed and searched there
#   and its first QSO marked as QSL received, the window closed by the reload;
# - and the note pad, opened by the menu bar and typed into at once, its text copied.
# The log file, the nomenclature and the note pad's text must hold exactly what was typed.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils
ouvrir_affichage

attendus=(
  "F6ABC|35|IN97QC|432 Mhz|SSB|59|59|||3"
  "DL1XYZ||JO31AA|432 Mhz|CW|599|597|ESSEN|hans|1"
  "F6ABC|35|IN97QC|432 Mhz|FM|59|59|||1"
  "DL1XYZ|||432 Mhz|FM|59|59||Jean|1"
  "F6ABC|22|IN97QC|432 Mhz|FM|59|59|||1"
  "W1AW|||432 Mhz|FM|59|59|BOSTON||1"
)
notes_attendues="hello world"
R=Return
droite() { for _ in $(seq "$1"); do printf 'Right '; done; }
touches=(
  # Typed before the program is ready: Alt with a letter does nothing.
  alt+x
  # New prefix F (notice, during which Alt with a letter is typed) and département 35 (notice),
  # new square IN97 (warning), then the nomenclature question, whose default Oui adds F6ABC.
  f 6 a b c $R alt+x 3 5 $R i n 9 7 q c $R $R s s b $R $R $R $R $R $R $R $R $R
  # New prefix DL (notice), no département, new square JO31 (warning); the CW reports' tone typed
  # after the 59 at rest.
  d l 1 x y z $R $R j o 3 1 a a $R $R c w $R $R 9 $R 7 $R h a n s $R e s s e n $R $R $R
  # A call already worked: département and locator from the nomenclature, nothing new, no
  # notice, no question; Alt with a letter inside the burst.
  f 6 a b c alt+x $R $R $R f m $R $R $R $R $R $R $R $R
  # The first name the log proposes (hans) typed over.
  d l 1 x y z $R $R $R $R $R $R $R shift+j e a n $R $R $R $R
  # The département the nomenclature proposes (35) typed over after a visit to the menu bar:
  # the new département's notice, then the question that would replace the entry, whose default
  # is Non.
  f 6 a b c $R F10 Escape 2 2 $R $R $R $R $R $R $R $R $R $R $R
  # New prefix W (notice); the state code "ny" puts the state's name in the QTH, typed over.
  w 1 a w $R n y $R $R $R $R $R $R $R b o s t o n $R $R $R
  # "Gérer les QSL", its several-QSO window; the QSOs of F6ABC whose QSL is not received, the
  # first one ticked and marked received; the log reloads and the window closes; Escape closes
  # the QSL window.
  F10 $(droite 9) $R $R f 6 a b c $R Tab Tab space Tab $R Escape
  # "Notes", typed into at once, its text copied.
  F10 $(droite 8) $R h e l l o space w o r l d ctrl+a ctrl+c
)

passe() {
  local nom="$1" delai="$2"
  preparer_station "$nom"
  lancer "$nom"
  if [ "$delai" = hasard ]; then
    # Keys 2 ms apart in runs of 1 to 8, with pauses of 0 to 400 ms between the runs.
    local commande=() i=0
    while [ $i -lt ${#touches[@]} ]; do
      local n=$((RANDOM % 8 + 1))
      commande+=(key --delay 2 "${touches[@]:$i:$n}" sleep "0.$(printf '%03d' $((RANDOM % 400)))")
      i=$((i + n))
    done
    xdotool "${commande[@]}"
  else
    # shellcheck disable=SC2046
    xdotool key --delay "$delai" $(printf '%s ' "${touches[@]}")
  fi

  # The session is over once the note pad's text has been copied.
  local notes=""
  for _ in $(seq 1200); do
    notes="$(xclip -selection clipboard -o 2>/dev/null)"
    [ "$notes" = "$notes_attendues" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  arreter_programme

  [ "$notes" = "$notes_attendues" ] || echec "$nom" "bloc-notes « $notes » au lieu de « $notes_attendues »"
  local log="$donnees/F4XYZ.log"
  mapfile -t lignes < <(tr -d '\r' <"$log")
  [ ${#lignes[@]} -eq ${#attendus[@]} ] || echec "$nom" "${#lignes[@]} QSO dans le log au lieu de ${#attendus[@]}"
  for i in "${!attendus[@]}"; do
    local l="${lignes[$i]:-}"
    [ ${#l} -eq 199 ] || echec "$nom" "QSO $((i + 1)) : ${#l} colonnes au lieu de 199"
    local obtenu
    obtenu="$(champs "$l")"
    [ "$obtenu" = "${attendus[$i]}" ] ||
      echec "$nom" "QSO $((i + 1)) : « $obtenu » au lieu de « ${attendus[$i]} »"
  done
  # The QSL received is dated (the day of the QSO, from the same clock).
  local premiere="${lignes[0]:-}"
  [ -n "$premiere" ] && [ "${premiere:145:8}" = "${premiere:0:8}" ] ||
    echec "$nom" "date de QSL reçue « ${premiere:145:8} » au lieu de « ${premiere:0:8} »"
  local nomenclature
  nomenclature="$(tr -d '\r' <"$donnees/Nomenclature.txt")"
  [ "$nomenclature" = "F6ABC      35 IN97QC" ] ||
    echec "$nom" "nomenclature « $nomenclature » au lieu de « F6ABC      35 IN97QC »"
}

for delai in 8 2 0; do
  passe "$delai ms" "$delai"
done
passe "pauses au hasard" hasard
# Once more at 0 ms, every core kept busy by a loop of its own.
charger
passe "0 ms, machine chargée" 0
arreter_charge

[ $echecs -eq 0 ] || exit 1
echo "La session tapée d'un trait, à 8, 2 et 0 ms d'intervalle, machine chargée et avec des pauses, est enregistrée comme tapée."
