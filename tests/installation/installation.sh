#!/bin/sh
# The installed program. "cmake --install --strip" into a scratch prefix (with a blank in its
# path) puts the program, its desktop entry and its icon in place; the desktop entry starts the
# program by its full path, so that a menu finds it whether or not that folder is on its PATH; the
# installed program keeps no path into the source tree, and, started as the desktop entry says
# from another folder on an empty home, fills the program folder with the blank templates and the
# nomenclature it carries inside itself.
# Arguments: the cmake command, the build folder, the source folder.
set -eu
cmake="$1"
build="$2"
sources="$3"

t="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$t"' EXIT
echec() {
  echo "ÉCHEC : $*" >&2
  exit 1
}

p="$t/mon prefixe"
"$cmake" --install "$build" --prefix "$p" --strip >/dev/null
[ -x "$p/bin/tervane" ] || echec "pas de programme $p/bin/tervane"

bureau="$p/share/applications/tervane.desktop"
[ -f "$bureau" ] || echec "pas d'entrée de bureau"
# The path holds a blank: the entry quotes it.
for ligne in 'Type=Application' "Exec=\"$p/bin/tervane\"" 'Icon=tervane' 'Categories=Network;HamRadio;'; do
  grep -qxF "$ligne" "$bureau" || echec "« $ligne » manque dans tervane.desktop"
done
programme="$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$bureau")"
for cle in Name Comment; do
  grep -q "^$cle=..*" "$bureau" || echec "« $cle » manque dans tervane.desktop"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$bureau" || echec "tervane.desktop refusé par desktop-file-validate"
fi
# Each icon is a PNG picture of the size its folder names (width and height in the IHDR chunk).
for taille in 48 256; do
  icone="$p/share/icons/hicolor/${taille}x${taille}/apps/tervane.png"
  [ -f "$icone" ] || echec "pas d'icône $icone"
  entete="$(od -An -tx1 -N24 "$icone" | tr -d ' \n')"
  attendu="$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$taille" "$taille")"
  [ "$entete" = "$attendu" ] || echec "l'icône ${taille}x${taille} n'est pas une image PNG de cette taille"
done

# The resources are inside the program: no path to them in the source tree is left in it (Qt's
# string literals are UTF-16: the zero bytes are dropped before looking).
if tr -d '\000' <"$p/bin/tervane" | grep -qaF "$sources/resources"; then
  echec "le programme installé lit encore ses ressources dans $sources/resources"
fi
# Each map picture is among the program's resources (their names are stored in UTF-16 as well).
tr -d '\000' <"$p/bin/tervane" >"$t/programme.txt"
for image in "$sources"/resources/cartes/*.png; do
  grep -qaF "$(basename "$image")" "$t/programme.txt" || echec "l'image $(basename "$image") n'est pas dans le programme"
done
rm -f "$t/programme.txt"

# A first start from another folder on an empty home. The program folder gets its files at once;
# the program then asks for the station's call sign and waits.
mkdir -p "$t/home" "$t/runtime" "$t/ailleurs"
chmod 700 "$t/runtime"
dossier="$t/home/.local/share/Tervane"
modeles="FXXXX.log FXXXX_Prefixe.txt FXXXX_Departement.txt FXXXX_Locator.txt Nomenclature.txt"
cd "$t/ailleurs"
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$t/home" XDG_RUNTIME_DIR="$t/runtime" \
  "$programme" >"$t/sortie.txt" 2>&1 &
pid=$!
n=0
while :; do
  presents=0
  for f in $modeles; do
    [ -f "$dossier/$f" ] && presents=$((presents + 1))
  done
  [ "$presents" -eq 5 ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$t/sortie.txt" >&2; echec "le programme installé s'est arrêté au démarrage"; }
  n=$((n + 1))
  [ "$n" -lt 600 ] || echec "le dossier du programme n'a pas été rempli en 60 s"
  sleep 0.1
done
# Still running a moment later: the main window and the station window came up.
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$t/sortie.txt" >&2; echec "le programme installé s'est arrêté au démarrage"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

for f in $modeles; do
  cmp -s "$sources/resources/$f" "$dossier/$f" || echec "$f copié n'est pas le modèle du programme"
  [ -n "$(find "$dossier/$f" -perm -u+w)" ] || echec "$f copié n'est pas modifiable"
done
echo "installation : OK"
