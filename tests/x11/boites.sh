#!/usr/bin/env bash
# A box answered, then what the same code opens next, in one burst in a real X server with a
# window manager: the keys typed after the answer belong to that window, box or notice, then the
# rest to the main window. On a log of four QSOs on 432 Mhz, each case from a fresh start:
# - notes: the note pad typed into, closed by its close box (Alt+F4); once its question "Voulez vous
#   sauvegarder ces notes ?" is up, in one burst: Return (Oui), a file name and Return in the save
#   dialog that the answer opens, then a QSO in the main window. The notes go to that file, under
#   that name, and the QSO to the log;
# - remplacement: the same, the file already there: after the name, « o » answers « Oui » to the
#   save dialog's « … existe déjà. Voulez-vous le remplacer ? », a button Qt clicks a moment later;
#   the keys after it wait for that click. The file holds the notes alone;
# - alt+e: the same without a file before, the name typed, then Alt+E for « &Enregistrer », which
#   Qt clicks a moment later too;
# - restauration: a backup made, then in one burst its restoration (the question answered OK, the
#   box that says it is done, the log's loading notice) and a QSO. The log is the backup's and the
#   QSO;
# - import: in one burst, an ADIF file chosen in "Import ADIF" (file dialog, the log's loading
#   notices, the box before the prefix file's update), then the note pad opened and typed into.
#   The log holds the file's QSOs and the note pad the text.
# The note pad's first case twice, the others once, keys 8, 2 and 0 ms apart and at 0 ms with every core
# kept busy; no other window of the program may show, and none may stay open.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils xev xprop stdbuf
ouvrir_affichage
enregistrer_fenetres

journal="$sources/tests/data/quatre_qso_432.log"
R=Return
# The letters of a word, as xdotool names the keys.
lettres() { sed 's/./& /g; s/\. /period /g; s/   / space /g' <<<"$1"; }
# A QSO with F6ABC, already worked: its call, then Return through the département, locator,
# mode, award, both reports and the first name as proposed, the QTH typed, Return through the
# remarks and on "QSO Suivant", which records it.
qso() { echo "f 6 a b c $R $R $R $R $R $R $R $R $(lettres "$1") $R $R $R"; }
notes_ouvertes="F10 Right Right Right Right Right Right Right Right $R"

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
aucune_fenetre() { ! fenetres_ouvertes | grep -q .; }
copie() { [ "$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r')" = "$1" ]; }
qso_log() { tr -d '\r' <"$donnees/F4XYZ.log" | wc -l; }
fini() { [ "$(qso_log)" -ge "$1" ] && aucune_fenetre; }
# The QSO last in the log: its call and QTH.
dernier_qso() { champs "$(tr -d '\r' <"$donnees/F4XYZ.log" | tail -n1)" | cut -d'|' -f1,8; }

# What the keys did: the log's size, no window left, and the program's windows shown since line
# $2 of the record: $3, or from $3 to $4 where a window may go before the window manager takes it.
verifier() {
  local quoi="$1" debut="$2" montrees="$3" au_plus="$4" qso_attendus="$5"
  if ! attendre 60 fini "$qso_attendus"; then
    echec "$quoi" "$(qso_log) QSO dans le log au lieu de $qso_attendus, fenêtres : $(fenetres_ouvertes | paste -sd'|')"
    return 1
  fi
  synchroniser
  local n
  n="$(fenetres_montrees "$debut")"
  [ "$n" -ge "$montrees" ] && [ "$n" -le "$au_plus" ] ||
    echec "$quoi" "$n fenêtre(s) montrée(s) au lieu de $montrees à $au_plus"
}

# The note pad typed into and closed by its close box; once its question is up, in one burst:
# Return, the file name, the keys $4 that save it, and a QSO. $3: the file's content before (none
# when empty); $5: the windows the burst shows.
notes_et_qso() {
  local quoi="$1" delai="$2" avant="$3" enregistrer="$4" montrees="$5"
  [ -n "$avant" ] && printf '%s' "$avant" >"$h/notes1.not"
  # shellcheck disable=SC2046
  xdotool key --delay "$delai" $notes_ouvertes $(lettres "ligne un") $R d e u x ctrl+a ctrl+c
  if ! attendre 30 copie $'ligne un\ndeux'; then
    echec "$quoi" "le bloc-notes ne prend pas son texte (« $(xclip -selection clipboard -o 2>/dev/null) »)"
    return
  fi
  xdotool search --onlyvisible --name '^Bloc notes$' windowactivate --sync >/dev/null 2>&1
  xdotool key alt+F4
  if ! attendre 30 visible '^Orbel_Tervane$'; then
    echec "$quoi" "la question ne vient pas (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
    return
  fi
  local debut
  debut="$(ligne_xev)"
  # shellcheck disable=SC2046
  xdotool key --delay "$delai" $R $(lettres notes1.not) $enregistrer $(qso lyon)
  verifier "$quoi" "$debut" "$montrees" "$montrees" 5 || return
  local fichiers
  fichiers="$(cd "$h" && ls -p | grep -v / | paste -sd' ')"
  [ "$fichiers" = notes1.not ] || echec "$quoi" "fichiers écrits : « $fichiers » au lieu de « notes1.not »"
  cmp -s "$h/notes1.not" <(printf 'ligne un\r\ndeux\r\n') ||
    echec "$quoi" "notes « $(od -c "$h/notes1.not" 2>/dev/null | paste -sd' ') » au lieu de « ligne un␍␊deux␍␊ »"
  [ "$(dernier_qso)" = "F6ABC|LYON" ] || echec "$quoi" "dernier QSO « $(dernier_qso) » au lieu de « F6ABC|LYON »"
}

# The save dialog after the question; with a file already there, the box that asks to replace it.
cas_notes() { notes_et_qso "$1, notes" "$2" "" "$R" 1; }
cas_remplacement() { notes_et_qso "$1, remplacement" "$2" $'ancien\r\n' "$R o" 2; }
cas_enregistrer() { notes_et_qso "$1, alt+e" "$2" "" "alt+e" 1; }

cas_restauration() {
  local quoi="$1, restauration" delai="$2"
  xdotool key --delay "$delai" F10 $R Down $R
  # Done once its notice has gone.
  if ! attendre 30 test -s "$donnees/F4XYZ.bak" || ! attendre 30 aucune_fenetre; then
    echec "$quoi" "la sauvegarde n'est pas faite (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
    return
  fi
  local debut
  debut="$(ligne_xev)"
  # The question's default is Annuler: Tab goes to OK.
  # shellcheck disable=SC2046
  xdotool key --delay "$delai" F10 $R Down Down $R Tab $R $R $(qso paris)
  # The question, the box that says it is done, the loading notice.
  verifier "$quoi" "$debut" 3 3 5 || return
  [ "$(tr -d '\r' <"$donnees/F4XYZ.log" | head -n4)" = "$(tr -d '\r' <"$journal")" ] ||
    echec "$quoi" "le log restauré n'est pas celui de la sauvegarde"
  [ "$(dernier_qso)" = "F6ABC|PARIS" ] || echec "$quoi" "dernier QSO « $(dernier_qso) » au lieu de « F6ABC|PARIS »"
}

cas_import() {
  local quoi="$1, import" delai="$2"
  cp "$sources/tests/data/adif_bureau.adi" "$h/import.adi"
  local debut
  debut="$(ligne_xev)"
  # shellcheck disable=SC2046
  xdotool key --delay "$delai" F10 $R Down Down Down Down $R $(lettres import.adi) $R $R \
    $notes_ouvertes $(lettres fin) ctrl+a ctrl+c
  if ! attendre 60 copie fin; then
    echec "$quoi" "« $(xclip -selection clipboard -o 2>/dev/null) » copié au lieu de « fin » (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
    return
  fi
  xdotool search --onlyvisible --name '^Bloc notes$' windowactivate --sync >/dev/null 2>&1
  xdotool key alt+F4
  attendre 30 visible '^Orbel_Tervane$' && xdotool key Escape
  # The file dialog, the two loading notices (the log loaded, then sorted), the box before the
  # prefix file's update and its progress notice, the note pad and its question. The progress
  # notice of an update of two QSOs may have gone before the window manager takes it.
  verifier "$quoi" "$debut" 6 7 6
}

passe() {
  local nom="$1" delai="$2"
  for c in notes notes remplacement enregistrer restauration import; do
    preparer_station "$nom-$c" "$journal" "F|DL|OK"
    lancer_et_attendre "$nom-$c"
    "cas_$c" "$nom" "$delai"
    arreter_programme
  done
}

passes_et_verdict "Une boîte répondue, ce que le même code ouvre ensuite prend les touches tapées après la réponse, à 8, 2 et 0 ms et machine chargée."
