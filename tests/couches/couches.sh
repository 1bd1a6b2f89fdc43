#!/bin/sh
# The folders of src/ include one another one way, as their libraries link:
#   platform <- log <- interchange <- qsl, awards, award_progress, maps, tools <- main_window <- app
# The windows of qsl, awards, award_progress, maps and tools use the main window only through
# log/services_principaux.h, and none of them includes another of the five.
# Fails, naming each include that goes the wrong way.
# Argument: the source folder.
set -eu
racine="$1"

# The folders each folder may include, besides its own.
permis() {
  case "$1" in
  platform) echo "" ;;
  log) echo "platform" ;;
  interchange) echo "platform log" ;;
  qsl | awards | award_progress | maps | tools) echo "platform log interchange" ;;
  main_window) echo "platform log interchange qsl awards award_progress maps tools" ;;
  app) echo "platform log interchange qsl awards award_progress maps tools main_window" ;;
  *) echo "?" ;;
  esac
}

fautes="$(
  cd "$racine"
  for d in src/*/; do
    dossier="$(basename "$d")"
    if [ "$(permis "$dossier")" = "?" ]; then
      echo "src/$dossier n'a pas de place dans l'ordre des bibliothèques (tests/couches/couches.sh)"
      continue
    fi
    autorises=" $dossier $(permis "$dossier") "
    # Every include of a header of a folder of src/: "folder/file.h" or <folder/file.h>.
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+/' "$d"*.h "$d"*.cpp 2>/dev/null |
      while IFS= read -r ligne; do
        inclus="$(echo "$ligne" | sed -E 's/^[^"<]*["<]([A-Za-z0-9_]+)\/.*/\1/')"
        # <QtCore/…>, <sys/…>: not a folder of src/.
        [ -d "src/$inclus" ] || continue
        case "$autorises" in
        *" $inclus "*) ;;
        *) echo "$ligne : $inclus/ n'est pas en dessous de $dossier/" ;;
        esac
      done
  done
)"
if [ -n "$fautes" ]; then
  echo "ÉCHEC : des inclusions vont à contre-sens des bibliothèques :" >&2
  echo "$fautes" >&2
  exit 1
fi
