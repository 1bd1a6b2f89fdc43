#!/usr/bin/env bash
# The several-QSO QSL window from the first second, in a real X server with a window manager: on a
# log of four QSOs on 432 Mhz (F6ABC, DL1XYZ, OK1DIG, F1TGO, none with its QSL received), keys go
# out as soon as the main window shows, while the program still loads its log: "Gérer les QSL" by
# the menu bar, its "QSL's à multiples QSO's" button, "ig" typed and searched, the first line found
# ticked and "MAJ du log", then Escape closing the QSL window. Only OK1DIG's QSL is then received,
# dated the day it was marked (UTC, the station's clock); every other record is left byte for byte. Keys 8, 2 and 0 ms apart,
# and at 0 ms with every core kept busy.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils
ouvrir_affichage

journal="$sources/tests/data/quatre_qso_432.log"
mapfile -t avant < <(tr -d '\r' <"$journal")
R=Return
touches=(F10 Right Right Right Right Right Right Right Right Right $R $R i g $R Tab Tab space Tab $R Escape)

passe() {
  local nom="$1" delai="$2"
  preparer_station "$nom" "$journal" "F|DL|OK"
  local log="$donnees/F4XYZ.log"
  lancer "$nom"
  local jour_avant
  jour_avant="$(date -u +%d/%m/%y)"
  xdotool key --delay "$delai" "${touches[@]}"

  # Done once the log has been written and the QSL windows are closed.
  log_ecrit() { ! cmp -s "$log" "$journal" && ! fenetres_ouvertes | grep -q .; }
  attendre 60 log_ecrit || echec "$nom" "log non écrit ou fenêtre restée ouverte : $(fenetres_ouvertes | paste -sd'|')"
  arreter_programme
  local jour_apres
  jour_apres="$(date -u +%d/%m/%y)"

  mapfile -t apres < <(tr -d '\r' <"$log")
  [ ${#apres[@]} -eq ${#avant[@]} ] || echec "$nom" "${#apres[@]} QSO dans le log au lieu de ${#avant[@]}"
  for i in "${!avant[@]}"; do
    local a="${avant[$i]}" l="${apres[$i]:-}"
    if [ "${a:10:6}" = OK1DIG ]; then
      # The QSL state received, dated the day it was marked (either side of midnight when the
      # pass straddles it); nothing else changed.
      local attendu="${a:0:134}3${a:135:10}${jour_avant}${a:153}"
      local attendu_apres="${a:0:134}3${a:135:10}${jour_apres}${a:153}"
      [ "$l" = "$attendu" ] || [ "$l" = "$attendu_apres" ] ||
        echec "$nom" "QSO $((i + 1)) : « $(champs "$l") » reçue le « ${l:145:8} » au lieu de « $(champs "$attendu") » reçue le « $jour_avant »"
    else
      [ "$l" = "$a" ] || echec "$nom" "QSO $((i + 1)) changé : « $(champs "$l") » au lieu de « $(champs "$a") »"
    fi
  done
}

passes_et_verdict "Tapée dès la première seconde, à 8, 2 et 0 ms d'intervalle et machine chargée, la QSL de OK1DIG seule est marquée reçue."
