#!/usr/bin/env bash
# Every menu entry that opens a window, reached by the keyboard in a real X server with a window
# manager, with keys typed right after the key that opens it: they must land in that window, not
# in the main window behind it. First each entry's keys alone, the window found on screen by its
# title, then the same keys with those typed after in one burst, 8, 2 and 0 ms apart, then at 0 ms
# with every core kept busy. What is typed after, and what shows that it landed:
# - echap: Escape closes the window, and no other window shows meanwhile;
# - echap_boite: Escape closes a file dialog, Return the box that then says no file was chosen;
# - texte: letters typed into the window's first field, copied with ctrl+a ctrl+c and read back
#   (the field reached by the keys the operator would use), then Escape closes the window;
# - impression: Return on "Impression" opens Qt's print dialog, which Escape cancels; Escape then
#   closes the window;
# - notes: text typed into the note pad and copied; its close box, then Escape answering the
#   question to save with Non;
# - web: the web page takes every key, Escape included: the entry's keys alone, the window closed
#   by its close box.
# Each window counts as shown when the window manager has taken it (X's ReparentNotify, recorded
# by xev); the case is over once as many windows as it opens have shown and none is left. The
# station's files must be left as they were: nothing the keys do here writes them.
# Arguments: the program, the source folder.
set -u
programme="$1"
sources="$2"

# shellcheck source=tests/x11/commun.sh
. "$(dirname "$0")/commun.sh"
exiger_outils xev xprop stdbuf
ouvrir_affichage

enregistrer_fenetres

droite() { for _ in $(seq "$1"); do printf 'Right '; done; }
bas() { for _ in $(seq "$1"); do printf 'Down '; done; }
R=Return
# Menu entry | keys after F10 | title of the window | windows it shows (the labels' chooser shows
# the main window's loading notice first) | kind of check | keys typed after | text copied
entrees=(
  "Fichier > Remise a zéro|$R $R|^Orbel_Tervane\$|1|echap"
  "Fichier > Restauration|$R $(bas 2) $R|^Orbel_Tervane\$|1|echap"
  "Fichier > Importer EDI|$R $(bas 3) $R|^Ouvrir\$|1|echap_boite"
  "Fichier > Importer ADIF|$R $(bas 4) $R|^Ouvrir\$|1|echap_boite"
  "Fichier > Importer Tervane|$R $(bas 5) $R|^Ouvrir\$|1|echap_boite"
  "Fichier > Exporter ADIF|$R $(bas 6) $R|^Expotation format ADIF\$|1|echap"
  "Station|Right $R $R|^Identification de la station\$|1|texte|Down $R f 5 a b c ctrl+a ctrl+c|F5ABC"
  "Options > Paramètres de sauvegarde|$(droite 2) $R $(bas 4) $R|^Parametres de sauvegarde\$|1|echap"
  "Outils > Nomenclature|$(droite 3) $R Down $R|^Edition du fichier Nomenclature.txt\$|1|texte|Tab Tab $R f 5 a b c ctrl+a ctrl+c|F5ABC"
  "Outils > Ajout d'un préfixe|$(droite 3) $R $(bas 2) $R|^Ajout Préfixe\$|1|texte|f 5 a b c ctrl+a ctrl+c|f5abc"
  "Outils > Restauration de la liste diplomes|$(droite 3) $R $(bas 3) $R|^Update Activités\$|1|echap"
  "Diplômes > Ajout d'un diplôme|$(droite 4) $R $R|^Ajout d'un diplôme\$|1|echap"
  "Cartes > départements contactés|$(droite 5) $R $R|^Départements contactés\$|1|echap"
  "Cartes > locators contactés|$(droite 5) $R Down $R|^Selection Locator\$|1|echap"
  "Cartes > Europe|$(droite 5) $R $(bas 2) $R|^Carte Europe des locators contactés\$|1|echap"
  "Cartes > départements activés|$(droite 5) $R $(bas 3) $R|^Carte_Activations\$|1|echap"
  "Statistiques > générales|$(droite 6) $R $R|^Statistiques des QSO's\$|1|echap"
  "Statistiques > distances|$(droite 6) $R Down $R|^Statistiques distances\$|1|echap"
  "Statistiques > préfixes|$(droite 6) $R $(bas 2) $R|^Statistiques Préfixes\$|1|echap"
  "Statistiques > par diplômes|$(droite 6) $R $(bas 3) $R|^Statistiques des activations contactées\$|1|echap"
  "Imprimer > le log de la station|$(droite 7) $R $R|^Impression du fichier log\$|1|impression"
  "Imprimer > le log d'un diplôme|$(droite 7) $R Down $R|^Impression d'une activité\$|1|echap"
  "Imprimer > étiquettes|$(droite 7) $R $(bas 2) $R|^Selection QSO\$|2|echap"
  "Gérer les QSL|$(droite 9) $R|^Gestion QSL\$|1|echap"
  "Afficher le cluster|$(droite 10) $R|^Orbel_Tervane\$|1|echap"
  "Exporter le QSO|$(droite 11) $R|^Orbel_Tervane\$|1|echap"
  "DDFM > DDFM Simple|$(droite 12) $R $R|^Diplôme DDFM simple\$|1|echap"
  "DDFM > DDFM 5 bandes|$(droite 12) $R Down $R|^DDFM 5 bandes\$|1|echap"
  "DDFM > Reglement|$(droite 12) $R $(bas 2) $R|^Reglement du Diplôme des Départements Français de Métropole\$|1|web"
  "DPF > DPF simple|$(droite 13) $R $R|^Diplôme DPF Simple\$|1|echap"
  "DPF > DPF 5 bandes|$(droite 13) $R Down $R|^Diplôme DPF 5 bandes\$|1|echap"
  "DPF > Reglement|$(droite 13) $R $(bas 2) $R|^Reglement du Diplôme des Provinces Françaises\$|1|web"
  "Aide > Historique|$(droite 14) $R $R|^Orbel_Tervane\$|1|echap"
  "Aide > A Propos|$(droite 14) $R $(bas 2) $R|^Orbel_Tervane\$|1|echap"
  # The note pad stays open under Escape: last, closed by its close box.
  "Notes|$(droite 8) $R|^Bloc notes\$|1|notes|h e l l o ctrl+a ctrl+c|hello"
)

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
absente() { ! visible "$1"; }
aucune_fenetre() { ! fenetres_ouvertes | grep -q .; }
copie() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
# The case is over: $2 windows have shown since line $1 of the record, and none is left.
fini() { [ "$(fenetres_montrees "$1")" -ge "$2" ] && aucune_fenetre; }
# Alt+F4 typed on a window: the window manager closes it. Typed as a key of the keyboard (a key
# chained after a search would be sent to the window, which the window manager never sees).
fermer() {
  xdotool search --onlyvisible --name "$1" windowactivate --sync >/dev/null 2>&1
  xdotool key alt+F4
}

# After a failure the program starts again, so that the next case finds the main window alone.
recommencer() {
  arreter_programme
  lancer_et_attendre "$1"
}

# One entry typed at one pace ("seules": the entry's keys alone).
cas() {
  local nom="$1" delai="$2" libelle chemin titre montrees genre apres texte
  IFS='|' read -r libelle chemin titre montrees genre apres texte <<<"$3"
  local quoi="$nom, $libelle"
  local debut attendues="$montrees"
  debut="$(ligne_xev)"
  printf '' | xclip -selection clipboard
  # shellcheck disable=SC2086
  if [ "$delai" = seules ]; then
    xdotool key --delay 8 F10 $chemin
    if ! attendre 30 visible "$titre"; then
      echec "$quoi" "la fenêtre « $titre » ne s'ouvre pas (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
      recommencer "$nom"
      return
    fi
    case "$genre" in
      echap_boite) xdotool key Escape Return; attendues=$((montrees + 1)) ;;
      notes) fermer "$titre"; attendre 30 visible '^Orbel_Tervane$' && xdotool key Escape; attendues=$((montrees + 1)) ;;
      web) fermer "$titre" ;;
      *) xdotool key Escape ;;
    esac
  else
    case "$genre" in
      echap) xdotool key --delay "$delai" F10 $chemin Escape ;;
      echap_boite) xdotool key --delay "$delai" F10 $chemin Escape Return; attendues=$((montrees + 1)) ;;
      texte | notes)
        xdotool key --delay "$delai" F10 $chemin $apres
        if ! attendre 30 copie "$texte" || ! visible "$titre"; then
          echec "$quoi" "« $(xclip -selection clipboard -o 2>/dev/null) » copié au lieu de « $texte » dans « $titre » (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
          recommencer "$nom"
          return
        fi
        if [ "$genre" = notes ]; then
          fermer "$titre"
          attendre 30 visible '^Orbel_Tervane$' && xdotool key Escape
          attendues=$((montrees + 1))
        else
          xdotool key Escape
        fi
        ;;
      impression)
        xdotool key --delay "$delai" F10 $chemin Return
        if ! attendre 30 visible '^Imprimer$'; then
          echec "$quoi" "Return n'ouvre pas le dialogue « Imprimer » (fenêtres : $(fenetres_ouvertes | paste -sd'|'))"
          recommencer "$nom"
          return
        fi
        xdotool key Escape
        attendre 30 absente '^Imprimer$' && xdotool key Escape
        attendues=$((montrees + 1))
        ;;
      web) return ;;
    esac
  fi
  if ! attendre 30 fini "$debut" "$attendues"; then
    echec "$quoi" "restent ouvertes : « $(fenetres_ouvertes | paste -sd'|') », $(fenetres_montrees "$debut") fenêtre(s) montrée(s) sur $attendues"
    recommencer "$nom"
    return
  fi
  synchroniser
  local n
  n="$(fenetres_montrees "$debut")"
  [ "$n" -eq "$attendues" ] || echec "$quoi" "$n fenêtres montrées au lieu de $attendues"
}

# The station's files, and the nomenclature; not its award list, which the award window writes
# afresh as it closes.
fichiers_station() { (cd "$donnees" && ls F4XYZ* Nomenclature.txt | grep -v '_Activite\.txt$' | xargs md5sum); }

preparer_station fenetres "$sources/tests/data/quatre_qso_432.log" "F|DL|OK"
# A saved award list, so that its restoration shows its window.
printf 'QSO\r\nDFCF\r\nDMF\r\n' >"$donnees/F4XYZ_Activite.bak"
printf 'F6ABC      35 IN97QC\r\n' >"$donnees/Nomenclature.txt"
avant="$(fichiers_station)"
passe() {
  local nom="$1" delai="$2"
  lancer_et_attendre "$nom"
  for e in "${entrees[@]}"; do
    cas "$nom" "$delai" "$e"
  done
  arreter_programme
  local apres
  apres="$(fichiers_station)"
  [ "$apres" = "$avant" ] || echec "$nom" "fichiers de la station changés : $(diff <(echo "$avant") <(echo "$apres") | grep '^[<>]' | paste -sd' ')"
}

passe "touches de l'entrée seules" seules
passes_et_verdict "Chaque fenêtre ouverte par le menu, à 8, 2 et 0 ms et machine chargée, prend les touches tapées juste après."
