#!/bin/sh
# The command-line counter on a small log: its count per band and mode class, and the libraries it
# needs: Qt Core, no widget, printing or web library.
# Arguments: the program, the test data folder.
set -eu
programme="$1"
donnees="$2"
sortie="$(mktemp)"
trap 'rm -f "$sortie" "$sortie.err"' EXIT

# compte_ddfm.log: 75 twice and 92 in FM on 144 Mhz SSB, 13 in CW (69 not confirmed); 2a and 2A
# once on 432 Mhz SSB (97 and 20 are no départements); 35 on 14 Mhz CW (RTTY counts in neither);
# 01 on 24 Mhz SSB; a damaged line and a last line without its end.
"$programme" "$donnees/compte_ddfm.log" >"$sortie"
attendu='1.8 Mhz  SSB  0  CW  0
3.5 Mhz  SSB  0  CW  0
7.0 Mhz  SSB  0  CW  0
10 Mhz   SSB  0  CW  0
14 Mhz   SSB  0  CW  1
18 Mhz   SSB  0  CW  0
21 Mhz   SSB  0  CW  0
24 Mhz   SSB  1  CW  0
28 Mhz   SSB  0  CW  0
50 Mhz   SSB  0  CW  0
144 Mhz  SSB  2  CW  1
432 Mhz  SSB  1  CW  0
1.3 Ghz  SSB  0  CW  0
2.3 Ghz  SSB  0  CW  0
5.7 Ghz  SSB  0  CW  0
10 Ghz   SSB  0  CW  0
24 Ghz   SSB  0  CW  0'
if [ "$(cat "$sortie")" != "$attendu" ]; then
  echo "ÉCHEC : compte_ddfm a écrit :" >&2
  cat "$sortie" >&2
  echo "au lieu de :" >&2
  echo "$attendu" >&2
  exit 1
fi

# A missing log: told in French, nothing written on the standard output, a failure status.
if "$programme" "$donnees/absent.log" >"$sortie" 2>"$sortie.err"; then
  echo "ÉCHEC : compte_ddfm réussit sur un log absent" >&2
  exit 1
fi
grep -q "absent" "$sortie.err" || { echo "ÉCHEC : pas de message pour un log absent" >&2; exit 1; }
[ ! -s "$sortie" ] || { echo "ÉCHEC : compte_ddfm écrit un compte sans log" >&2; exit 1; }

# The libraries the program needs, as the dynamic loader reads them.
besoins="$(readelf -d "$programme" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
echo "$besoins" | grep -q '^libQt6Core\.so' || { echo "ÉCHEC : readelf ne lit pas les bibliothèques de $programme" >&2; exit 1; }
if echo "$besoins" | grep -E '^libQt6(Widgets|PrintSupport|WebEngine)'; then
  echo "ÉCHEC : compte_ddfm a besoin des bibliothèques ci-dessus" >&2
  exit 1
fi
