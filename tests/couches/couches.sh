#!/bin/sh
# The folders of src/ include one another one way, as their libraries link:
#   platform <- log <- interchange <- qsl, awards, award_progress, maps, tools <- main_window <- app
#   platform <- platform/widgets <- interchange
# The log needs no widget: platform/widgets (controls, notices, keyboard, printer, dialogs) is for
# the windows, from the interchange up.
# The windows of qsl, awards, award_progress, maps and tools use the main window only through
# log/services_principaux.h, and none of them includes another of the five.
# Fails, naming each include that goes the wrong way.
# Argument: the source folder.
set -eu
cd "$1"

# The folders each folder may include, besides its own.
permis() {
  case "$1" in
  platform) echo "" ;;
  platform/widgets) echo "platform" ;;
  log) echo "platform" ;;
  interchange) echo "platform platform/widgets log" ;;
  qsl | awards | award_progress | maps | tools) echo "platform platform/widgets log interchange" ;;
  main_window) echo "platform platform/widgets log interchange qsl awards award_progress maps tools" ;;
  app) echo "platform platform/widgets log interchange qsl awards award_progress maps tools main_window" ;;
  *) echo "?" ;;
  esac
}

# Every folder of src/ and its sub-folders, each with the folders it may include
# ("folder:allowed ..."), and the headers and sources of the folders that have a place; all their
# lines are then read in one pass.
dossiers="" regles="" sans_place=""
set --
for d in src/*/ src/*/*/; do
  [ -d "$d" ] || continue
  dossier="${d%/}"
  dossier="${dossier#src/}"
  dossiers="$dossiers $dossier"
  autorises="$(permis "$dossier")"
  if [ "$autorises" = "?" ]; then
    sans_place="${sans_place}src/$dossier n'a pas de place dans l'ordre des bibliothèques (tests/couches/couches.sh)
"
    continue
  fi
  regles="$regles;$dossier:$dossier $autorises"
  for f in "$d"*.h "$d"*.cpp; do
    if [ -f "$f" ]; then set -- "$@" "$f"; fi
  done
done

fautes="$(
  printf '%s' "$sans_place"
  # Every include of a header of a folder of src/: "folder/file.h", "folder/sub-folder/file.h" or
  # the same in <>; <QtCore/…>, <sys/…> name no folder of src/.
  [ $# -eq 0 ] || awk -v dossiers="$dossiers" -v regles="$regles" '
    BEGIN {
      n = split(dossiers, d, " ")
      for (i = 1; i <= n; i++) existe[d[i]] = 1
      n = split(regles, r, ";")
      for (i = 1; i <= n; i++) {
        if (r[i] == "") continue
        split(r[i], p, ":")
        m = split(p[2], a, " ")
        for (j = 1; j <= m; j++) permis[p[1] SUBSEP a[j]] = 1
      }
    }
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+\// {
      match($0, /["<][A-Za-z0-9_\/]+\//)
      inclus = substr($0, RSTART + 1, RLENGTH - 2)
      if (!(inclus in existe)) next
      dossier = FILENAME
      sub(/^src\//, "", dossier)
      sub(/\/[^\/]*$/, "", dossier)
      if (!((dossier SUBSEP inclus) in permis))
        printf "%s:%d:%s : %s/ n'\''est pas en dessous de %s/\n", FILENAME, FNR, $0, inclus, dossier
    }' "$@"
)"
if [ -n "$fautes" ]; then
  echo "ÉCHEC : des inclusions vont à contre-sens des bibliothèques :" >&2
  echo "$fautes" >&2
  exit 1
fi

# The values the program shares through G() (log/globales.h) are held by the log and the main
# window; the other folders read them through the functions of log/station_courante.h and
# log/prefixe.h. Fails, naming each include of log/globales.h outside log/ and main_window/.
partagees="$(
  [ $# -eq 0 ] || awk '
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]log\/globales\.h[">]/ {
      split(FILENAME, chemin, "/")
      if (chemin[2] != "log" && chemin[2] != "main_window")
        printf "%s:%d:%s : seuls log/ et main_window/ incluent log/globales.h\n", FILENAME, FNR, $0
    }' "$@"
)"
if [ -n "$partagees" ]; then
  echo "ÉCHEC : des valeurs partagées lues hors de log/ et main_window/ :" >&2
  echo "$partagees" >&2
  exit 1
fi
