#!/usr/bin/env bash
# Drop-down lists in a real X server with a window manager: while a list is open, every key typed
# belongs to it, whatever opened it and at any pace. The band lists of "Diplôme DDFM simple" and
# of "Impression d'une activité", the printer list of Qt's print dialog ("Imprimer", from
# "Impression du fichier log") and the paper size list of its "Propriétés de l'imprimante", each
# opened by a click, or by the keyboard in the same burst as the keys that open its window; then:
# - Escape: only the list closes, its window stays as it was;
# - Down and Return: the entry below is chosen, its window stays, no button is pressed (no window
#   shows, nothing is printed).
# First at a slow pace, a key every 400 ms, whose outcome is the reference (Down having moved the
# choice by exactly one entry: Up brings the window back as Escape left it); then 8, 2 and 0 ms
# apart, and at 0 ms with every core kept busy: the window must look exactly as in the reference
# (its picture compared, with ImageMagick) and no other window may have shown. Nothing is printed
# but for the paper size chosen, confirmed in both dialogs: the PDF then has that size, which is
# not A4, the size proposed.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils xev xprop stdbuf import compare pdfinfo
ouvrir_affichage
enregistrer_fenetres

droite() { for _ in $(seq "$1"); do printf 'Right '; done; }
imprimer="F10 $(droite 7) Return Return Return"
# List | keys that open its window from the main window | title of that window | windows they
# show | keys that close them | where a click opens the list, in the window | keys that open it
listes=(
  "DDFM simple, bandes|F10 $(droite 12) Return Return|^Diplôme DDFM simple\$|1|Escape|88 76|alt+Down"
  "Impression d'une activité, bandes|F10 $(droite 7) Return Down Return|^Impression d'une activité\$|1|Escape|90 77|F4"
  "Imprimer, imprimantes|$imprimer|^Imprimer\$|2|Escape Escape|240 49|F4"
  "Propriétés de l'imprimante, dimensions|$imprimer Tab space|^Propriétés de l'imprimante\$|3|Escape Escape Escape|250 114|Tab alt+Down"
)
# Where the dialogs are confirmed, by a click: "OK" of the properties, "Imprimer" of the dialog.
ok_proprietes="418 574"
bouton_imprimer="315 159"

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
absente() { ! visible "$1"; }
aucune_fenetre() { ! fenetres_ouvertes | grep -q .; }
id_fenetre() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# A picture of the window; a window gone gives none (import never asks to pick one).
photo() { timeout 20 import -silent -window "$1" "$2" 2>/dev/null; }
# Two pictures alike but for faint shades: the hover shade of a box the pointer has left may stay
# on a loaded machine (a few levels of grey), while another entry, a focus frame or a list still
# open differ far more.
ecart() { compare -fuzz 5% -metric AE "$1" "$2" null: 2>&1; }
pareilles() { [ "$(ecart "$1" "$2")" = 0 ]; }
# A list has opened in the window and closed.
liste_refermee() { [ "$(surgissantes "$1")" != "0 0" ] && [ "$(surgissantes "$1" | cut -d' ' -f2)" = 0 ]; }
# The picture of the window once it holds still (two pictures alike in a row).
photo_stable() {
  local w="$1" image="$2"
  local encore="${image%.png}-encore.png"
  photo "$w" "$image" || return 1
  for _ in $(seq 100); do
    photo "$w" "$encore" || return 1
    pareilles "$image" "$encore" && return 0
    mv "$encore" "$image"
  done
  return 1
}
comme_reference() { photo "$1" "$2" && pareilles "$3" "$2"; }
# The paper size printed in the reference, for each way the list was opened: the print dialog
# keeps the size chosen for the next printout.
pdf=""
declare -A taille_reference
taille_pdf() { pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Page size: *//p'; }
pdf_ecrit() { [ -n "$(taille_pdf)" ]; }

recommencer() {
  arreter_programme
  lancer_et_attendre "$1"
}

# One list, opened one way, one action, at one pace ("lent": the reference).
cas() {
  local nom="$1" mode="$2" action="$3" delai="$4" liste chemin titre montrees fermeture position clavier
  IFS='|' read -r liste chemin titre montrees fermeture position clavier <<<"$5"
  local quoi="$nom, $liste, $mode, $action"
  local rythme="$delai" pause
  [ "$delai" = lent ] && rythme=400
  pause="$(printf '0.%03d' "$rythme")"
  local image="$t/${liste%%,*}-$mode-${action// /}"
  image="${image// /_}"
  local debut w
  debut="$(ligne_xev)"
  rm -f "$pdf"
  # shellcheck disable=SC2086
  if [ "$mode" = clavier ] && [ "$delai" != lent ]; then
    xdotool key --delay "$rythme" $chemin $clavier $action
  else
    xdotool key --delay 8 $chemin
    attendre 30 visible "$titre"
    w="$(id_fenetre "$titre")"
    if [ "$mode" = clavier ]; then
      xdotool key --delay "$rythme" $clavier $action
    else
      # The pointer leaves at once: Qt's list highlights the entry under a pointer resting on it.
      xdotool mousemove --window "$w" $position click 1 mousemove 0 0 sleep "$pause" key --delay "$rythme" $action
    fi
  fi

  if ! attendre 30 liste_refermee "$debut"; then
    echec "$quoi" "la liste ne s'est pas ouverte et refermée ($(surgissantes "$debut")), fenêtres : $(fenetres_ouvertes | paste -sd'|')"
    recommencer "$nom"
    return
  fi
  w="$(id_fenetre "$titre")"
  if [ -z "$w" ]; then
    echec "$quoi" "la fenêtre « $titre » s'est fermée (restent : $(fenetres_ouvertes | paste -sd'|'))"
    recommencer "$nom"
    return
  fi
  if [ "$delai" = lent ]; then
    photo_stable "$w" "$image.png" || echec "$quoi" "la fenêtre ne se laisse pas photographier"
    # The entry below shows in the list's box (the printer list has but one entry), and it is the
    # next one: Up from it gives back the window as Escape left it.
    if [ "$action" != Escape ] && [[ "$liste" != *imprimantes ]]; then
      if pareilles "$image.png" "${image%-*}-Escape.png"; then
        echec "$quoi" "l'entrée choisie ne paraît pas"
      else
        xdotool key --delay 400 alt+Down Up Return
        photo_stable "$w" "$image-remontee.png" || echec "$quoi" "la fenêtre ne se laisse pas photographier"
        pareilles "$image-remontee.png" "${image%-*}-Escape.png" ||
          echec "$quoi" "Bas a déplacé le choix de plus d'une entrée (Haut n'y ramène pas)"
        xdotool key --delay 400 alt+Down Down Return
        attendre 10 comme_reference "$w" "$image-rechoisie.png" "$image.png" ||
          echec "$quoi" "Bas, de nouveau, ne rechoisit pas la même entrée"
      fi
    fi
  elif ! attendre 10 comme_reference "$w" "$image-$delai.png" "$image.png"; then
    echec "$quoi" "la fenêtre diffère de la référence en $(ecart "$image.png" "$image-$delai.png") points"
  fi
  synchroniser
  local n
  n="$(fenetres_montrees "$debut")"
  [ "$n" -eq "$montrees" ] || echec "$quoi" "$n fenêtres montrées au lieu de $montrees"
  pdf_ecrit && echec "$quoi" "un PDF a été imprimé"

  if [ "$action" != Escape ] && [[ "$liste" == Propriétés* ]]; then
    # The paper size chosen, confirmed in both dialogs: the printout has it.
    # shellcheck disable=SC2086
    xdotool mousemove --window "$w" $ok_proprietes click 1
    attendre 30 absente "$titre"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$(id_fenetre '^Imprimer$')" $bouton_imprimer click 1
    if ! attendre 60 pdf_ecrit; then
      echec "$quoi" "rien n'est imprimé"
    elif [ "$delai" = lent ]; then
      taille_reference[$mode]="$(taille_pdf)"
      [[ "${taille_reference[$mode]}" == *A4* ]] && echec "$quoi" "papier « ${taille_reference[$mode]} » : le choix n'est pas pris"
    else
      [ "$(taille_pdf)" = "${taille_reference[$mode]}" ] || echec "$quoi" "papier « $(taille_pdf) » au lieu de « ${taille_reference[$mode]} »"
    fi
    fermeture=Escape
  fi
  # shellcheck disable=SC2086
  xdotool key $fermeture
  if ! attendre 30 aucune_fenetre; then
    echec "$quoi" "les fenêtres ne se ferment pas : $(fenetres_ouvertes | paste -sd'|')"
    recommencer "$nom"
  fi
}

preparer_station listes "$sources/tests/data/quatre_qso_432.log" "F|DL|OK"
pdf="$h/F4XYZ_log.pdf"
passe() {
  local nom="$1" delai="$2"
  lancer_et_attendre "$nom"
  for l in "${listes[@]}"; do
    for mode in souris clavier; do
      for action in Escape "Down Return"; do
        cas "$nom" "$mode" "$action" "$delai" "$l"
      done
    done
  done
  arreter_programme
}

passe référence lent
passes_et_verdict "Les listes déroulantes, ouvertes à la souris ou au clavier, prennent Échap, les flèches et Entrée, à 8, 2 et 0 ms et machine chargée."
