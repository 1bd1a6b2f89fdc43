#!/usr/bin/env bash
# QSOs whose recording the disk refuses, in a real X server with a window manager: once the box is
# answered, Return records the QSO that stayed in the entry, and the keys typed on in one burst
# land where the operator meant them. On a log of four QSOs on 432 Mhz, from the first second:
# - a QSO with F6ABC typed from the keyboard and recorded by Return on « QSO Suivant » while the
#   log's sync fails (fdatasync: EIO); once the box « … Le QSO n'est pas enregistré … » is up, in
#   one burst: Return (the box), the disk mended, Return again (the QSO recorded), then a second
#   QSO typed up to « QSO Suivant »;
# - that QSO recorded while the disk is full (write to the log: ENOSPC); once the box is up, in one
#   burst: Return, Return (the QSO recorded), and a third QSO typed and recorded.
# The log then holds its four QSOs and the three typed, each once, in order: a Return after a box
# never reaches « Annuler la saisie en cours », which would empty the entry the box says is kept.
# The disk's refusals come from a small library loaded into the program (LD_PRELOAD), which
# refuses the log while a control file says so and notes each refusal beside that file. Keys 8, 2
# and 0 ms apart, and at 0 ms with every core kept busy.
# Arguments: the program, the source folder, the library that makes the disk refuse.
set -u
programme_reel="$1"
sources="$2"
panne="$3"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils
ouvrir_affichage

# The program started with the library, under its own process id (lancer follows it by its id).
controle="$t/panne"
programme="$t/tervane_disque"
cat >"$programme" <<EOF
#!/bin/sh
LD_PRELOAD="$panne" TERVANE_PANNE_DISQUE="$controle" exec "$programme_reel" "\$@"
EOF
chmod +x "$programme"

journal="$sources/tests/data/quatre_qso_432.log"
mapfile -t avant < <(tr -d '\r' <"$journal")
R=Return
# The letters of a word, as xdotool names the keys.
lettres() { sed 's/./& /g' <<<"$1"; }
# A QSO with F6ABC, already worked, up to the record button: its call, then Return through the
# département, locator, mode, award, both reports and the first name as proposed, the QTH typed,
# Return on it and through the remarks, which leaves the keyboard on « QSO Suivant ».
qso() { echo "f 6 a b c $R $R $R $R $R $R $R $R $(lettres "$1") $R $R"; }

qso_log() { tr -d '\r' <"$donnees/F4XYZ.log" | wc -l; }
au_moins() { [ "$(qso_log)" -ge "$1" ]; }
refus() { uniq "$controle.refus" 2>/dev/null | paste -sd' '; }
# The box of the refusal is up, after the refusal `$1` (the refusals so far, in order).
boite_du_refus() {
  [ "$(refus)" = "$1" ] && xdotool search --onlyvisible --name '^Orbel_Tervane$' >/dev/null 2>&1
}

# The QSO typed and recorded while the disk refuses `$2` (the refusals expected so far: `$3`); once
# its box is up, the disk mended, then in one burst the answer, Return on the record button and the
# keys `$4`. The log must then hold `$5` QSOs.
refuser_puis_reessayer() {
  local quoi="$1" mode="$2" refus_attendus="$3" suite="$4" qso_attendus="$5"
  printf '%s' "$mode" >"$controle"
  xdotool key --delay "$delai" $R
  if ! attendre 60 boite_du_refus "$refus_attendus"; then
    echec "$quoi" "la boîte du refus ne vient pas (refus : « $(refus) », fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
    return 1
  fi
  : >"$controle"
  # shellcheck disable=SC2086
  xdotool key --delay "$delai" $R $R $suite
  if ! attendre 30 au_moins "$qso_attendus"; then
    echec "$quoi" "$(qso_log) QSO dans le log au lieu de $qso_attendus : le QSO refusé n'est pas enregistré par Entrée après la boîte (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
    return 1
  fi
}

passe() {
  local nom="$1"
  delai="$2"
  preparer_station "$nom" "$journal" "F|DL|OK"
  rm -f "$controle" "$controle.refus"
  lancer "$nom"
  # shellcheck disable=SC2046
  xdotool key --delay "$delai" $(qso lyon)
  refuser_puis_reessayer "$nom, synchronisation" sync "sync" "$(qso paris)" 5 &&
    refuser_puis_reessayer "$nom, disque plein" plein "sync plein" "$(qso nice) $R" 7
  # The third QSO recorded, nothing left open.
  fini() { au_moins 7 && ! fenetres_ouvertes | grep -q .; }
  attendre 30 fini
  arreter_programme

  mapfile -t apres < <(tr -d '\r' <"$donnees/F4XYZ.log")
  # The three QSOs as typed: no département or locator (the nomenclature gives none), the station's
  # first mode, the QTH in capitals.
  local attendus=("${avant[@]}")
  local qth
  for qth in LYON PARIS NICE; do
    attendus+=("F6ABC|||432 Mhz|AM|59|59|$qth||1")
  done
  [ ${#apres[@]} -eq ${#attendus[@]} ] || echec "$nom" "${#apres[@]} QSO dans le log au lieu de ${#attendus[@]}"
  local i
  for i in "${!attendus[@]}"; do
    local l="${apres[$i]:-}" obtenu
    if [ "$i" -lt ${#avant[@]} ]; then
      [ "$l" = "${avant[$i]}" ] || echec "$nom" "QSO $((i + 1)) changé : « $(champs "$l") »"
      continue
    fi
    [ ${#l} -eq 199 ] || echec "$nom" "QSO $((i + 1)) : ${#l} colonnes au lieu de 199"
    obtenu="$(champs "$l")"
    [ "$obtenu" = "${attendus[$i]}" ] || echec "$nom" "QSO $((i + 1)) : « $obtenu » au lieu de « ${attendus[$i]} »"
  done
  [ "$(refus)" = "sync plein" ] || echec "$nom" "refus du disque « $(refus) » au lieu de « sync plein »"
}

passes_et_verdict "Refusés par le disque (synchronisation, disque plein), les QSO sont enregistrés une fois par Entrée après la boîte, et les touches tapées ensuite arrivent où l'opérateur les tape, à 8, 2 et 0 ms et machine chargée."
