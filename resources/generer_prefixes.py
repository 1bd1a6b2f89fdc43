#!/usr/bin/env python3
"""Builds FXXXX_Prefixe.txt, the blank prefix table installed with the program.

Source
    Debian package "hamradio-files" (version 20230502), file
    /usr/share/hamradio-files/cty.dat: the country and prefix list of Jim Reisert AD1C
    (country-files.com), shipped by Debian for the loggers tlf and others.
    See /usr/share/doc/hamradio-files/copyright. Its licence (MIT), which the generated
    FXXXX_Prefixe.txt, a work derived from that list, is under as well:

        Copyright (c) 1994- Jim Reisert AD1C

        Permission is hereby granted, free of charge, to any person obtaining a copy of this
        software and associated documentation files (the "Software"), to deal in the Software
        without restriction, including without limitation the rights to use, copy, modify,
        merge, publish, distribute, sublicense, and/or sell copies of the Software, and to
        permit persons to whom the Software is furnished to do so, subject to the following
        conditions:

        The above copyright notice and this permission notice shall be included in all copies
        or substantial portions of the Software.

        THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,
        INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A
        PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
        HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF
        CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE
        OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

To regenerate
    apt-get download hamradio-files && dpkg -x hamradio-files_*.deb x
    python3 resources/generer_prefixes.py x/usr/share/hamradio-files/cty.dat > resources/FXXXX_Prefixe.txt
    (or with the package installed: python3 resources/generer_prefixes.py > resources/FXXXX_Prefixe.txt)

What the script does
    * One entity of cty.dat is one DXCC entity. The six entries marked "*" (Worked All Europe
      entities that are not DXCC entities: Vienna International Centre, Shetland, African Italy,
      Sicily, Bear Island, European Turkey) are merged into the DXCC entity they belong to.
    * The prefixes are the entries of each entity that are not whole call signs ("=..."), with
      their zone and position overrides removed. A prefix that adds nothing (its longest shorter
      prefix in the table already names the same entity) is left out.
    * Whole call signs are not prefixes: the program compares the first 5 characters of a
      prefix with the beginning of every call sign, so a call sign written as a prefix (cut or
      not) would take every other call that begins the same way (GB100ZET of the Shetlands
      would make every GB100.. call Scottish). They are left out, the call signs of the merged
      Worked All Europe entries included, except for an entity that cty.dat gives by whole
      call signs only (Conway Reef, Rotuma, Bouvet, Peter I, ITU HQ, UN HQ, Scarborough Reef,
      North Cook, Chesterfield, Austral, Clipperton, Marquesas, Minami Torishima, Swains,
      Mount Athos, Heard, Macquarie, Ducie, South Orkney): its call signs without "/" of at
      most 5 characters stand as lines of their own; only when none of those can stand, its
      6-character call signs less their last character do, so that every DXCC entity has a
      line (ITU HQ, Minami Torishima and Mount Athos need it). A line cannot stand when its
      text is a prefix of the table, or begins a call sign that cty.dat gives to another
      entity (TX5C of Clipperton would take TX5CW of New Caledonia).
    * Country names are French, from the table below; the script stops when an entity lacks one.
    * Lines: the prefix in 7 columns, 17 band flags "0", two blanks, the country name;
      Windows-1252 bytes, CR LF line ends. Lines are sorted alphabetically except that a prefix
      always stands before every shorter prefix that begins it (FK before F), since the program
      takes the first line whose prefix begins the call sign.
"""

import re
import sys

# French name of every DXCC entity, by the entity's main prefix in cty.dat.
NOMS = {
    "1A": "Ordre souverain de Malte",
    "1S": "Îles Spratly",
    "3A": "Monaco",
    "3B6": "Agaléga et Saint-Brandon",
    "3B8": "Maurice",
    "3B9": "Île Rodrigues",
    "3C": "Guinée équatoriale",
    "3C0": "Île Annobón",
    "3D2": "Fidji",
    "3D2/c": "Récif Conway",
    "3D2/r": "Île Rotuma",
    "3DA": "Eswatini",
    "3V": "Tunisie",
    "3W": "Viêt Nam",
    "3X": "Guinée",
    "3Y/b": "Île Bouvet",
    "3Y/p": "Île Pierre Ier",
    "4J": "Azerbaïdjan",
    "4L": "Géorgie",
    "4O": "Monténégro",
    "4S": "Sri Lanka",
    "4U1I": "Siège de l'UIT, Genève",
    "4U1U": "Siège de l'ONU, New York",
    "4W": "Timor oriental",
    "4X": "Israël",
    "5A": "Libye",
    "5B": "Chypre",
    "5H": "Tanzanie",
    "5N": "Nigeria",
    "5R": "Madagascar",
    "5T": "Mauritanie",
    "5U": "Niger",
    "5V": "Togo",
    "5W": "Samoa",
    "5X": "Ouganda",
    "5Z": "Kenya",
    "6W": "Sénégal",
    "6Y": "Jamaïque",
    "7O": "Yémen",
    "7P": "Lesotho",
    "7Q": "Malawi",
    "7X": "Algérie",
    "8P": "Barbade",
    "8Q": "Maldives",
    "8R": "Guyana",
    "9A": "Croatie",
    "9G": "Ghana",
    "9H": "Malte",
    "9J": "Zambie",
    "9K": "Koweït",
    "9L": "Sierra Leone",
    "9M2": "Malaisie occidentale",
    "9M6": "Malaisie orientale",
    "9N": "Népal",
    "9Q": "République démocratique du Congo",
    "9U": "Burundi",
    "9V": "Singapour",
    "9X": "Rwanda",
    "9Y": "Trinité-et-Tobago",
    "A2": "Botswana",
    "A3": "Tonga",
    "A4": "Oman",
    "A5": "Bhoutan",
    "A6": "Émirats arabes unis",
    "A7": "Qatar",
    "A9": "Bahreïn",
    "AP": "Pakistan",
    "BS7": "Récif de Scarborough",
    "BV": "Taïwan",
    "BV9P": "Îles Pratas",
    "BY": "Chine",
    "C2": "Nauru",
    "C3": "Andorre",
    "C5": "Gambie",
    "C6": "Bahamas",
    "C9": "Mozambique",
    "CE": "Chili",
    "CE0X": "Îles San Félix et San Ambrosio",
    "CE0Y": "Île de Pâques",
    "CE0Z": "Îles Juan Fernández",
    "CE9": "Antarctique",
    "CM": "Cuba",
    "CN": "Maroc",
    "CP": "Bolivie",
    "CT": "Portugal",
    "CT3": "Madère",
    "CU": "Açores",
    "CX": "Uruguay",
    "CY0": "Île de Sable",
    "CY9": "Île Saint-Paul",
    "D2": "Angola",
    "D4": "Cap-Vert",
    "D6": "Comores",
    "DL": "Allemagne",
    "DU": "Philippines",
    "E3": "Érythrée",
    "E4": "Palestine",
    "E5/n": "Îles Cook du Nord",
    "E5/s": "Îles Cook du Sud",
    "E6": "Niue",
    "E7": "Bosnie-Herzégovine",
    "EA": "Espagne",
    "EA6": "Îles Baléares",
    "EA8": "Îles Canaries",
    "EA9": "Ceuta et Melilla",
    "EI": "Irlande",
    "EK": "Arménie",
    "EL": "Liberia",
    "EP": "Iran",
    "ER": "Moldavie",
    "ES": "Estonie",
    "ET": "Éthiopie",
    "EU": "Biélorussie",
    "EX": "Kirghizistan",
    "EY": "Tadjikistan",
    "EZ": "Turkménistan",
    "F": "France",
    "FG": "Guadeloupe",
    "FH": "Mayotte",
    "FJ": "Saint-Barthélemy",
    "FK": "Nouvelle-Calédonie",
    "FK/c": "Îles Chesterfield",
    "FM": "Martinique",
    "FO": "Polynésie française",
    "FO/a": "Îles Australes",
    "FO/c": "Île Clipperton",
    "FO/m": "Îles Marquises",
    "FP": "Saint-Pierre-et-Miquelon",
    "FR": "La Réunion",
    "FS": "Saint-Martin",
    "FT/g": "Îles Glorieuses",
    "FT/j": "Juan de Nova et Europa",
    "FT/t": "Île Tromelin",
    "FT/w": "Îles Crozet",
    "FT/x": "Îles Kerguelen",
    "FT/z": "Îles Amsterdam et Saint-Paul",
    "FW": "Wallis-et-Futuna",
    "FY": "Guyane française",
    "G": "Angleterre",
    "GD": "Île de Man",
    "GI": "Irlande du Nord",
    "GJ": "Jersey",
    "GM": "Écosse",
    "GU": "Guernesey",
    "GW": "Pays de Galles",
    "H4": "Îles Salomon",
    "H40": "Province de Temotu",
    "HA": "Hongrie",
    "HB": "Suisse",
    "HB0": "Liechtenstein",
    "HC": "Équateur",
    "HC8": "Îles Galápagos",
    "HH": "Haïti",
    "HI": "République dominicaine",
    "HK": "Colombie",
    "HK0/a": "San Andrés et Providencia",
    "HK0/m": "Île Malpelo",
    "HL": "Corée du Sud",
    "HP": "Panama",
    "HR": "Honduras",
    "HS": "Thaïlande",
    "HV": "Vatican",
    "HZ": "Arabie saoudite",
    "I": "Italie",
    "IS": "Sardaigne",
    "J2": "Djibouti",
    "J3": "Grenade",
    "J5": "Guinée-Bissau",
    "J6": "Sainte-Lucie",
    "J7": "Dominique",
    "J8": "Saint-Vincent-et-les-Grenadines",
    "JA": "Japon",
    "JD/m": "Minami-Torishima",
    "JD/o": "Îles Ogasawara",
    "JT": "Mongolie",
    "JW": "Svalbard",
    "JX": "Jan Mayen",
    "JY": "Jordanie",
    "K": "États-Unis",
    "KG4": "Guantánamo",
    "KH0": "Îles Mariannes du Nord",
    "KH1": "Îles Baker et Howland",
    "KH2": "Guam",
    "KH3": "Atoll Johnston",
    "KH4": "Îles Midway",
    "KH5": "Palmyra et Jarvis",
    "KH6": "Hawaï",
    "KH7K": "Atoll Kure",
    "KH8": "Samoa américaines",
    "KH8/s": "Île Swains",
    "KH9": "Île de Wake",
    "KL": "Alaska",
    "KP1": "Île de la Navasse",
    "KP2": "Îles Vierges américaines",
    "KP4": "Porto Rico",
    "KP5": "Île Desecheo",
    "LA": "Norvège",
    "LU": "Argentine",
    "LX": "Luxembourg",
    "LY": "Lituanie",
    "LZ": "Bulgarie",
    "OA": "Pérou",
    "OD": "Liban",
    "OE": "Autriche",
    "OH": "Finlande",
    "OH0": "Îles Åland",
    "OJ0": "Market Reef",
    "OK": "République tchèque",
    "OM": "Slovaquie",
    "ON": "Belgique",
    "OX": "Groenland",
    "OY": "Îles Féroé",
    "OZ": "Danemark",
    "P2": "Papouasie-Nouvelle-Guinée",
    "P4": "Aruba",
    "P5": "Corée du Nord",
    "PA": "Pays-Bas",
    "PJ2": "Curaçao",
    "PJ4": "Bonaire",
    "PJ5": "Saba et Saint-Eustache",
    "PJ7": "Sint Maarten",
    "PY": "Brésil",
    "PY0F": "Fernando de Noronha",
    "PY0S": "Rochers Saint-Pierre et Saint-Paul",
    "PY0T": "Trindade et Martim Vaz",
    "PZ": "Suriname",
    "R1FJ": "Terre François-Joseph",
    "S0": "Sahara occidental",
    "S2": "Bangladesh",
    "S5": "Slovénie",
    "S7": "Seychelles",
    "S9": "Sao Tomé-et-Principe",
    "SM": "Suède",
    "SP": "Pologne",
    "ST": "Soudan",
    "SU": "Égypte",
    "SV": "Grèce",
    "SV/a": "Mont Athos",
    "SV5": "Dodécanèse",
    "SV9": "Crète",
    "T2": "Tuvalu",
    "T30": "Kiribati occidental",
    "T31": "Kiribati central",
    "T32": "Kiribati oriental",
    "T33": "Île Banaba",
    "T5": "Somalie",
    "T7": "Saint-Marin",
    "T8": "Palaos",
    "TA": "Turquie",
    "TF": "Islande",
    "TG": "Guatemala",
    "TI": "Costa Rica",
    "TI9": "Île Cocos",
    "TJ": "Cameroun",
    "TK": "Corse",
    "TL": "République centrafricaine",
    "TN": "République du Congo",
    "TR": "Gabon",
    "TT": "Tchad",
    "TU": "Côte d'Ivoire",
    "TY": "Bénin",
    "TZ": "Mali",
    "UA": "Russie d'Europe",
    "UA2": "Kaliningrad",
    "UA9": "Russie d'Asie",
    "UK": "Ouzbékistan",
    "UN": "Kazakhstan",
    "UR": "Ukraine",
    "V2": "Antigua-et-Barbuda",
    "V3": "Belize",
    "V4": "Saint-Christophe-et-Niévès",
    "V5": "Namibie",
    "V6": "Micronésie",
    "V7": "Îles Marshall",
    "V8": "Brunei",
    "VE": "Canada",
    "VK": "Australie",
    "VK0H": "Île Heard",
    "VK0M": "Île Macquarie",
    "VK9C": "Îles Cocos (Keeling)",
    "VK9L": "Île Lord Howe",
    "VK9M": "Récif Mellish",
    "VK9N": "Île Norfolk",
    "VK9W": "Île Willis",
    "VK9X": "Île Christmas",
    "VP2E": "Anguilla",
    "VP2M": "Montserrat",
    "VP2V": "Îles Vierges britanniques",
    "VP5": "Îles Turques-et-Caïques",
    "VP6": "Île Pitcairn",
    "VP6/d": "Île Ducie",
    "VP8": "Îles Malouines",
    "VP8/g": "Géorgie du Sud",
    "VP8/h": "Shetland du Sud",
    "VP8/o": "Orcades du Sud",
    "VP8/s": "Îles Sandwich du Sud",
    "VP9": "Bermudes",
    "VQ9": "Archipel des Chagos",
    "VR": "Hong Kong",
    "VU": "Inde",
    "VU4": "Îles Andaman et Nicobar",
    "VU7": "Laquedives",
    "XE": "Mexique",
    "XF4": "Îles Revillagigedo",
    "XT": "Burkina Faso",
    "XU": "Cambodge",
    "XW": "Laos",
    "XX9": "Macao",
    "XZ": "Birmanie",
    "YA": "Afghanistan",
    "YB": "Indonésie",
    "YI": "Irak",
    "YJ": "Vanuatu",
    "YK": "Syrie",
    "YL": "Lettonie",
    "YN": "Nicaragua",
    "YO": "Roumanie",
    "YS": "Salvador",
    "YU": "Serbie",
    "YV": "Venezuela",
    "YV0": "Île Aves",
    "Z2": "Zimbabwe",
    "Z3": "Macédoine du Nord",
    "Z6": "Kosovo",
    "Z8": "Soudan du Sud",
    "ZA": "Albanie",
    "ZB": "Gibraltar",
    "ZC4": "Zones souveraines britanniques de Chypre",
    "ZD7": "Sainte-Hélène",
    "ZD8": "Île de l'Ascension",
    "ZD9": "Tristan da Cunha et Gough",
    "ZF": "Îles Caïmans",
    "ZK3": "Tokelau",
    "ZL": "Nouvelle-Zélande",
    "ZL7": "Îles Chatham",
    "ZL8": "Îles Kermadec",
    "ZL9": "Îles subantarctiques de Nouvelle-Zélande",
    "ZP": "Paraguay",
    "ZS": "Afrique du Sud",
    "ZS8": "Îles du Prince-Édouard et Marion",
}

# Worked All Europe entries of cty.dat and the DXCC entity each belongs to.
RATTACHEMENTS = {"*4U1V": "OE", "*GM/s": "GM", "*IG9": "I", "*IT9": "I", "*JW/b": "JW", "*TA1": "TA"}

LARGEUR_PREFIXE = 5
DRAPEAUX = "0" * 17


def lire_entites(texte):
    """[(main prefix, [entries])] in the order of the file."""
    entites = []
    for ligne in texte.splitlines():
        if not ligne.strip():
            continue
        if not ligne[0].isspace():
            champs = [c.strip() for c in ligne.split(":")]
            entites.append((champs[7], []))
        else:
            entites[-1][1].extend(e.strip() for e in ligne.strip().rstrip(";").split(",") if e.strip())
    return entites


def sans_options(entree):
    return re.sub(r"\(.*?\)|\[.*?\]|<.*?>|\{.*?\}|~.*?~", "", entree)


def plus_long_prefixe_present(prefixe, table):
    for n in range(len(prefixe) - 1, 0, -1):
        if prefixe[:n] in table:
            return prefixe[:n]
    return None


def construire(texte):
    entites = lire_entites(texte)
    proprietaire = {}   # prefix -> entity
    indicatifs_de = {}  # entity -> whole call signs of its own entries
    sans_prefixe = []   # entities that cty.dat gives by whole call signs only
    for principal, entrees in entites:
        entite = RATTACHEMENTS.get(principal, principal)
        if entite not in NOMS:
            sys.exit(f"pas de nom français pour l'entité {principal}")
        indicatifs = []
        for e in entrees:
            e = sans_options(e)
            if e.startswith("="):
                indicatifs.append(e[1:])
                continue
            if not re.fullmatch(r"[A-Z0-9]+", e) or len(e) > LARGEUR_PREFIXE:
                sys.exit(f"préfixe inattendu {e!r} ({principal})")
            if proprietaire.setdefault(e, entite) != entite:
                sys.exit(f"préfixe {e} de deux entités")
        indicatifs_de.setdefault(entite, []).extend(indicatifs)
        if len(indicatifs) == len(entrees) and entite == principal:
            sans_prefixe.append(entite)

    table = dict(proprietaire)

    # Entities without a prefix: their own call signs stand as lines.
    def commence_indicatif_d_une_autre(texte, entite):
        return any(i.startswith(texte)
                   for autre, liste in indicatifs_de.items() if autre != entite for i in liste)

    for entite in sans_prefixe:
        simples = [i for i in indicatifs_de[entite] if re.fullmatch(r"[A-Z0-9]+", i)]
        courts = [i for i in simples if len(i) <= LARGEUR_PREFIXE]
        coupes = sorted({i[:LARGEUR_PREFIXE] for i in simples if len(i) == LARGEUR_PREFIXE + 1})
        for candidats in (courts, coupes):
            retenus = [c for c in candidats
                       if c not in table and not commence_indicatif_d_une_autre(c, entite)]
            if retenus:
                for c in retenus:
                    table[c] = entite
                break

    # Keep only the lines that change the answer.
    utiles = {p: e for p, e in table.items()
              if not ((q := plus_long_prefixe_present(p, table)) and table[q] == e)}
    for entite in NOMS:
        if entite not in utiles.values():
            sys.exit(f"aucune ligne pour l'entité {entite}")

    # A prefix stands before every shorter prefix that begins it: sort on the prefix followed
    # by a character above every letter and digit.
    ordre = sorted(utiles, key=lambda p: p + "~")
    lignes = []
    for p in ordre:
        ligne = p.ljust(7) + DRAPEAUX + "  " + NOMS[utiles[p]]
        lignes.append(ligne)
    return lignes


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hamradio-files/cty.dat"
    with open(source, encoding="latin-1") as f:
        lignes = construire(f.read())
    sortie = "".join(l + "\r\n" for l in lignes).encode("cp1252")
    sys.stdout.buffer.write(sortie)


if __name__ == "__main__":
    main()
