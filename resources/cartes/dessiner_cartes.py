#!/usr/bin/python3
"""Draws the map pictures of the program into this folder:

  france.png       475 x 510  the départements of metropolitan France, Corsica at the bottom
                              right and Paris with its three neighbours enlarged at the top left,
                              warped so that each département lies under its box
  carre_XX.png     ~700 x 375 the nine locator fields IM .. KO: land, sea, borders, the field's
                              10 x 10 squares and its frame, one square every 64 x 32 pixels
  europe.png       961 x 508  fields I-K x M-O: land, coastlines and borders, thick field lines,
                              thin square lines, field letters in the margins; as wide as the
                              picture area of its window, so that the right margin holds its
                              letters whole

The windows lay their boxes and labels over these pictures at fixed places (in twips, 15 per
pixel); the geometry below is derived from those places.

Data (Debian packages, needed only to run this script; the pictures are committed):
  - gmt-dcw: Digital Chart of the World country polygons as distributed with GMT
    (/usr/share/gmt-dcw/dcw-gmt.nc), LGPL-3+ (see /usr/share/doc/gmt-dcw/copyright).
    Used for land, coastlines and borders of the field maps and of the Europe map.
  - r-cran-maps: the "france" database of the R package maps (départements), GPL-2
    (see /usr/share/doc/r-cran-maps/copyright). Read through r-base-core (Rscript).
  - python3-netcdf4, python3-pil (Pillow), python3-numpy to read and draw.

Run: /usr/bin/python3 resources/cartes/dessiner_cartes.py
"""

import math
import os
import subprocess
import sys

import netCDF4
import numpy as np
from PIL import Image, ImageDraw, ImageFont

ICI = os.path.dirname(os.path.abspath(__file__))
DCW = "/usr/share/gmt-dcw/dcw-gmt.nc"
SUR = 3  # supersampling of the land drawing

MER, TERRE, BORD = 255, 214, 130
POLICE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


# ---- Digital Chart of the World ---------------------------------------------------------------

def polygones_dcw(ouest, est, sud, nord):
    """Every country polygon (list of (lon, lat), longitudes from -180 to 180) that meets the box.

    The data keeps some countries west of Greenwich (Ireland, Portugal, Morocco, the Isle of Man,
    the Channel Islands, Gibraltar, the Americas ...) with longitudes from 180 to 360: a country
    or polygon lying wholly east of 180 is brought back by -360. Polygons that straddle 180 (the
    far east of Russia) stay as they are, east of the pictures."""
    d = netCDF4.Dataset(DCW)
    d.set_auto_mask(False)
    d.set_auto_scale(False)
    polys = []
    for nom in d.variables:
        if not nom.endswith("_lon") or len(nom) != 6:
            continue
        code = nom[:2]
        vx, vy = d.variables[code + "_lon"], d.variables[code + "_lat"]
        x0, y0 = float(vx.getncattr("min")), float(vy.getncattr("min"))
        x1, y1 = float(vx.getncattr("max")), float(vy.getncattr("max"))
        decalage = -360.0 if x0 > 180 else 0.0
        if x1 + decalage < ouest or x0 + decalage > est or y1 < sud or y0 > nord:
            continue
        sx, sy = float(vx.getncattr("scale")), float(vy.getncattr("scale"))
        lon, lat = vx[:], vy[:]
        coupures = list(np.where(lon == 65535)[0]) + [len(lon)]
        for a, b in zip(coupures[:-1], coupures[1:]):
            if b - a < 3:
                continue
            x = lon[a + 1:b] / sx + x0
            if x.min() > 180:
                x = x - 360.0
            polys.append(list(zip(x, lat[a + 1:b] / sy + y0)))
    return polys


def dessiner_terres(largeur, hauteur, projeter, polys):
    """Land in light grey on a white sea, borders and coasts in grey, drawn large then reduced."""
    img = Image.new("L", (largeur * SUR, hauteur * SUR), MER)
    dr = ImageDraw.Draw(img)
    for p in polys:
        pts = [(x * SUR, y * SUR) for x, y in (projeter(lon, lat) for lon, lat in p)]
        dr.polygon(pts, fill=TERRE)
    for p in polys:
        pts = [(x * SUR, y * SUR) for x, y in (projeter(lon, lat) for lon, lat in p)]
        dr.line(pts + [pts[0]], fill=BORD, width=SUR)
    return img.resize((largeur, hauteur), Image.LANCZOS)


# ---- the nine field maps ------------------------------------------------------------------------

CHAMPS = {  # field: picture size in pixels
    "IM": (692, 377), "IN": (688, 372), "IO": (692, 377), "JM": (691, 375), "JN": (692, 372),
    "JO": (693, 371), "KM": (702, 374), "KN": (707, 380), "KO": (701, 372)}

# Box n of a field: left 48 + 64 a, top 32 + 32 (9 - b) pixels, 25 x 20: the square of first digit
# a and second digit b spans 64 x 32 pixels around it.
X0_CHAMP, Y0_CHAMP = 28.5, 346.0  # west and south edges of the field


def carte_champ(nom, polys):
    largeur, hauteur = CHAMPS[nom]
    lon0 = -180 + 20 * (ord(nom[0]) - ord("A"))
    lat0 = -90 + 10 * (ord(nom[1]) - ord("A"))

    def projeter(lon, lat):
        return X0_CHAMP + (lon - lon0) * 32, Y0_CHAMP - (lat - lat0) * 32

    img = dessiner_terres(largeur, hauteur, projeter, polys)
    dr = ImageDraw.Draw(img)
    for a in range(1, 10):
        x = round(X0_CHAMP + 64 * a)
        dr.line([(x, Y0_CHAMP - 320), (x, Y0_CHAMP)], fill=90, width=1)
    for b in range(1, 10):
        y = round(Y0_CHAMP - 32 * b)
        dr.line([(X0_CHAMP, y), (X0_CHAMP + 640, y)], fill=90, width=1)
    dr.rectangle([round(X0_CHAMP) - 1, round(Y0_CHAMP - 320) - 1, round(X0_CHAMP + 640) + 1,
                  round(Y0_CHAMP) + 1], outline=0, width=3)
    return img


# ---- the Europe map -----------------------------------------------------------------------------

# Left of each label column in twips (None: no label there), columns 0..29 from 20° W eastwards.
GAUCHES = [None, 840, None, None, 2160, 2640, 3120, 3600, 3960, 4440, 4920, 5400, 5880, 6360,
           6840, 7320, 7800, 8160, 8640, 9120, 9600, 9960, 10440, 10920, 11400, 11880, 12360,
           12840, 13320, 13800]


def colonnes_europe():
    """Pixel x of the 31 column edges: midway between the centres of neighbouring labels."""
    centres = [None if g is None else g / 15 + 12.5 for g in GAUCHES]
    pas = (centres[4] - centres[1]) / 3
    centres[2], centres[3] = centres[1] + pas, centres[1] + 2 * pas
    centres[0] = centres[1] - pas
    bords = [centres[0] - pas / 2]
    for c in range(29):
        bords.append((centres[c] + centres[c + 1]) / 2)
    bords.append(centres[29] + 16)
    return bords


def carte_europe(polys):
    largeur, hauteur = 961, 508
    bords = colonnes_europe()

    def projeter(lon, lat):
        c = (lon + 20) / 2
        i = min(max(int(math.floor(c)), 0), 29)
        x = bords[i] + (c - i) * (bords[i + 1] - bords[i])
        # Label row r (0 at 30° N) has its top at 480 - 16 r pixels.
        return x, 496 - 16 * (lat - 30)

    img = dessiner_terres(largeur, hauteur, projeter, polys)
    dr = ImageDraw.Draw(img)
    haut, bas = 16, 496
    # The margins hold the field letters only.
    g, d = round(bords[0]), round(bords[30])
    for boite in ((0, 0, largeur, haut), (0, bas, largeur, hauteur), (0, 0, g, hauteur), (d, 0, largeur, hauteur)):
        dr.rectangle(boite, fill=MER)
    for c in range(31):
        x = round(bords[c])
        epais = c % 10 == 0
        dr.line([(x, haut), (x, bas)], fill=0 if epais else 150, width=3 if epais else 1)
    for r in range(31):
        y = bas - 16 * r
        epais = r % 10 == 0
        dr.line([(round(bords[0]), y), (round(bords[30]), y)], fill=0 if epais else 150,
                width=3 if epais else 1)
    police = ImageFont.truetype(POLICE, 12)
    for i, lettre in enumerate("IJK"):
        x = (bords[10 * i] + bords[10 * i + 10]) / 2
        dr.text((x, haut / 2), lettre, fill=0, font=police, anchor="mm")
        dr.text((x, (bas + hauteur) / 2 + 1), lettre, fill=0, font=police, anchor="mm")
    # The right margin, between the thick line and the edge, is narrower than the left one: its
    # letters are smaller, centred on its columns with a blank one either side.
    droite = (round(bords[30]) + 2 + largeur - 1) / 2
    petite = ImageFont.truetype(POLICE, 9)
    for i, lettre in enumerate("MNO"):
        y = bas - 16 * (10 * i + 5)
        dr.text((bords[0] / 2, y), lettre, fill=0, font=police, anchor="mm")
        dr.text((droite, y), lettre, fill=0, font=petite, anchor="mm")
    return img


# ---- the map of France --------------------------------------------------------------------------

NUMEROS = {
    "Ain": 1, "Aisne": 2, "Allier": 3, "Alpes-de-Haute-Provence": 4, "Hautes-Alpes": 5,
    "Alpes-Maritimes": 6, "Ardeche": 7, "Ardennes": 8, "Ariege": 9, "Aube": 10, "Aude": 11,
    "Aveyron": 12, "Bouches-du-Rhone": 13, "Calvados": 14, "Cantal": 15, "Charente": 16,
    "Charente-Maritime": 17, "Cher": 18, "Correze": 19, "Cote-Dor": 21, "Cotes-Darmor": 22,
    "Creuse": 23, "Dordogne": 24, "Doubs": 25, "Drome": 26, "Eure": 27, "Eure-et-Loir": 28,
    "Finistere": 29, "Gard": 30, "Haute-Garonne": 31, "Gers": 32, "Gironde": 33, "Herault": 34,
    "Ille-et-Vilaine": 35, "Indre": 36, "Indre-et-Loire": 37, "Isere": 38, "Jura": 39,
    "Landes": 40, "Loir-et-Cher": 41, "Loire": 42, "Haute-Loire": 43, "Loire-Atlantique": 44,
    "Loiret": 45, "Lot": 46, "Lot-et-Garonne": 47, "Lozere": 48, "Maine-et-Loire": 49,
    "Manche": 50, "Marne": 51, "Haute-Marne": 52, "Mayenne": 53, "Meurthe-et-Moselle": 54,
    "Meuse": 55, "Morbihan": 56, "Moselle": 57, "Nievre": 58, "Nord": 59, "Oise": 60, "Orne": 61,
    "Pas-de-Calais": 62, "Puy-de-Dome": 63, "Pyrenees-Atlantiques": 64, "Hautes-Pyrenees": 65,
    "Pyrenees-Orientales": 66, "Bas-Rhin": 67, "Haut-Rhin": 68, "Rhone": 69, "Haute-Saone": 70,
    "Saone-et-Loire": 71, "Sarthe": 72, "Savoie": 73, "Haute-Savoie": 74, "Paris": 75,
    "Seine-Maritime": 76, "Seine-et-Marne": 77, "Yvelines": 78, "Deux-Sevres": 79, "Somme": 80,
    "Tarn": 81, "Tarn-et-Garonne": 82, "Var": 83, "Vaucluse": 84, "Vendee": 85, "Vienne": 86,
    "Haute-Vienne": 87, "Vosges": 88, "Yonne": 89, "Territoire de Belfort": 90, "Essonne": 91,
    "Hauts-de-Seine": 92, "Seine-Saint-Denis": 93, "Val-de-Marne": 94, "Val-Doise": 95,
    "Corse du Sud": 96, "Haute-Corse": 97}

# Top-left corners of the boxes in twips (the map per band), for the départements drawn.
PLACES = {
    1: (5280, 3960), 2: (4320, 1200), 3: (4080, 3720), 4: (5880, 5640), 5: (6000, 5040),
    6: (6360, 5640), 7: (4800, 5160), 8: (4800, 1320), 9: (3240, 6480), 10: (4560, 2280),
    11: (3720, 6360), 12: (3840, 5400), 13: (5160, 6000), 14: (2280, 1680), 15: (3840, 4800),
    16: (2520, 4200), 17: (2040, 4200), 18: (3720, 3240), 19: (3360, 4560), 21: (4920, 3000),
    22: (960, 2160), 23: (3480, 3960), 24: (2760, 4800), 25: (5760, 3120), 26: (5280, 5040),
    27: (2880, 1680), 28: (3120, 2280), 29: (360, 2160), 30: (4800, 5640), 31: (3120, 6000),
    32: (2640, 5880), 33: (2040, 5040), 34: (4320, 6000), 35: (1560, 2400), 36: (3240, 3480),
    37: (2760, 3120), 38: (5400, 4560), 39: (5520, 3480), 40: (1920, 5760), 41: (3240, 2880),
    42: (4560, 4320), 43: (4440, 4680), 44: (1560, 3000), 45: (3720, 2520), 46: (3360, 5160),
    47: (2640, 5400), 48: (4320, 5280), 49: (2160, 3000), 50: (1800, 1560), 51: (4560, 1800),
    52: (5160, 2520), 53: (2040, 2400), 54: (5640, 1920), 55: (5160, 1560), 56: (960, 2640),
    57: (5760, 1560), 58: (4320, 3120), 59: (4200, 720), 60: (3720, 1440), 61: (2640, 2040),
    62: (3480, 480), 63: (4080, 4320), 64: (1920, 6240), 65: (2520, 6480), 66: (3840, 6720),
    67: (6360, 1920), 68: (6240, 2520), 69: (4920, 4080), 70: (5640, 2760), 71: (4800, 3600),
    72: (2520, 2520), 73: (6000, 4440), 74: (5880, 3960), 75: (360, 480), 76: (3000, 1200),
    77: (4080, 1920), 78: (3480, 2040), 79: (2280, 3600), 80: (3600, 960), 81: (3600, 5880),
    82: (3000, 5640), 83: (5880, 6120), 84: (5280, 5520), 85: (1680, 3480), 86: (2760, 3720),
    87: (3120, 4200), 88: (5760, 2280), 89: (4320, 2640), 90: (6240, 2880), 91: (3840, 2160),
    92: (0, 600), 93: (720, 240), 94: (720, 720), 95: (3720, 1800), 96: (6240, 7080),
    97: (6720, 6720)}
# The award map has box 55 between 1560 and 1680 twips from the top: aim at the middle.
PLACES[55] = (5160, 1620)
PARIS = (75, 92, 93, 94)
CORSE = (96, 97)

SCRIPT_R = r"""
library(maps)
m <- map("france", plot=FALSE, fill=TRUE)
noms <- m$names; k <- 1
cat("#", noms[1], "\n", sep="")
for (i in seq_along(m$x)) {
  if (is.na(m$x[i])) { k <- k + 1; cat("#", noms[k], "\n", sep="") }
  else cat(m$x[i], m$y[i], "\n")
}
"""


def departements():
    """{number: [polygon, ...]} from the maps package, islands joined to their département."""
    sortie = subprocess.run(["Rscript", "-e", SCRIPT_R], check=True, capture_output=True,
                            text=True).stdout
    deps, courant = {}, None
    for ligne in sortie.splitlines():
        if ligne.startswith("#"):
            nom = ligne[1:].split(":")[0]
            courant = []
            deps.setdefault(NUMEROS[nom], []).append(courant)
        elif ligne.strip():
            x, y = ligne.split()
            courant.append((float(x), float(y)))
    return deps


def centre_boite(n):
    g, h = PLACES[n]
    return np.array([g / 15 + 12.5, h / 15 + 10.0])


def aire_centroide(pts):
    p = np.array(pts)
    x, y = p[:, 0], p[:, 1]
    x1, y1 = np.roll(x, -1), np.roll(y, -1)
    c = x * y1 - x1 * y
    a = c.sum() / 2
    if abs(a) < 1e-12:
        return 0.0, p.mean(axis=0)
    return abs(a), np.array([((x + x1) * c).sum() / (6 * a), ((y + y1) * c).sum() / (6 * a)])


def point_dans(p, pts):
    x, y = p
    dedans = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            dedans = not dedans
    return dedans


def repere(polys):
    """A point well inside the largest polygon (the centroid, or the middle of the widest
    inner stretch of the row through it when the centroid falls outside)."""
    grand = max(polys, key=lambda p: aire_centroide(p)[0])
    c = aire_centroide(grand)[1]
    if point_dans(c, grand):
        return c
    xs = []
    for i in range(len(grand)):
        (x1, y1), (x2, y2) = grand[i], grand[(i + 1) % len(grand)]
        if (y1 > c[1]) != (y2 > c[1]):
            xs.append(x1 + (c[1] - y1) * (x2 - x1) / (y2 - y1))
    xs.sort()
    a, b = max(zip(xs[::2], xs[1::2]), key=lambda s: s[1] - s[0])
    return np.array([(a + b) / 2, c[1]])


class Deformation:
    """Least-squares scale and shift (x and y apart) from the projected plane to the pixels, then
    a smooth correction that brings each reference point exactly onto its target."""

    def __init__(self, sources, cibles, puissance=2.0):
        s, t = np.array(sources), np.array(cibles)
        self.ax = np.polyfit(s[:, 0], t[:, 0], 1)
        self.ay = np.polyfit(s[:, 1], t[:, 1], 1)
        self.s = s
        self.r = t - self.affine(s)
        self.p = puissance

    def affine(self, s):
        return np.stack([np.polyval(self.ax, s[:, 0]), np.polyval(self.ay, s[:, 1])], axis=1)

    def __call__(self, pts):
        pts = np.array(pts)
        base = self.affine(pts)
        d2 = ((pts[:, None, :] - self.s[None, :, :]) ** 2).sum(axis=2)
        w = 1.0 / np.maximum(d2, 1e-12) ** (self.p / 2)
        corr = (w[:, :, None] * self.r[None, :, :]).sum(axis=1) / w.sum(axis=1)[:, None]
        return base + corr


def plan(lon, lat):
    """Equal scale in both directions around 46.5° N."""
    return np.stack([np.asarray(lon) * math.cos(math.radians(46.5)), -np.asarray(lat)], axis=1)


def carte_france():
    largeur, hauteur = 475, 510
    deps = departements()
    reperes = {}
    for n, p in deps.items():
        r = repere(p)
        reperes[n] = plan([r[0]], [r[1]])[0]
    groupes = {
        "metropole": [n for n in deps if n not in PARIS and n not in CORSE],
        "paris": list(PARIS),
        "corse": list(CORSE)}
    img = Image.new("L", (largeur * SUR, hauteur * SUR), 255)
    dr = ImageDraw.Draw(img)
    traces = {}
    for nom, membres in groupes.items():
        sources = [reperes[n] for n in membres]
        cibles = [centre_boite(n) for n in membres]
        f = Deformation(sources, cibles)
        if nom == "corse":
            # Corsica keeps the mainland's scale, moved under its two boxes.
            base = traces["metropole_def"]
            decalage = (np.array(cibles) - base.affine(np.array(sources))).mean(axis=0)
            f.ax, f.ay = base.ax.copy(), base.ay.copy()
            f.ax[1] += decalage[0]
            f.ay[1] += decalage[1]
            f.r = np.array(cibles) - f.affine(np.array(sources))
        elif nom == "paris":
            # Paris and its neighbours keep their shapes: one scale, no correction.
            src, cib = np.array(sources), np.array(cibles)
            ms, mc = src.mean(axis=0), cib.mean(axis=0)
            k = ((src - ms) * (cib - mc)).sum() / ((src - ms) ** 2).sum()
            f.ax = np.array([k, mc[0] - k * ms[0]])
            f.ay = np.array([k, mc[1] - k * ms[1]])
            f.r = np.zeros_like(f.r)
        traces[nom + "_def"] = f
        for n in membres:
            for poly in deps[n]:
                p = f(plan([q[0] for q in poly], [q[1] for q in poly]))
                traces.setdefault(n, []).append(p)
    def dessiner(calque, numeros, fond):
        d = ImageDraw.Draw(calque)
        for n in numeros:
            for p in traces[n]:
                d.polygon([(x * SUR, y * SUR) for x, y in p], fill=fond)
        for n in numeros:
            for p in traces[n]:
                pts = [(x * SUR, y * SUR) for x, y in p]
                d.line(pts + [pts[0]], fill=70, width=SUR)

    dessiner(img, [n for n in deps if n not in PARIS], 232)
    # The inset of Paris in its frame at the top left, over the sea of the Channel.
    cadre = (0, 0, 88 * SUR, 82 * SUR)
    encart = Image.new("L", (cadre[2], cadre[3]), 246)
    dessiner(encart, PARIS, 228)
    img.paste(encart, (0, 0))
    dr.rectangle(cadre, outline=60, width=SUR)
    img = img.resize((largeur, hauteur), Image.LANCZOS)
    dr = ImageDraw.Draw(img)
    # Corsica's frame, as on printed maps.
    xs = [x for n in CORSE for p in traces[n] for x, _ in p]
    ys = [y for n in CORSE for p in traces[n] for _, y in p]
    dr.rectangle([min(xs) - 6, min(ys) - 6, min(max(xs) + 6, largeur - 1), min(max(ys) + 6, hauteur - 1)],
                 outline=60, width=1)
    # Every box centre must lie in its département.
    hors = []
    for n in PLACES:
        if not any(point_dans(centre_boite(n), p) for p in traces[n]):
            hors.append(n)
    return img, hors


def main():
    os.chdir(ICI)
    champs = polygones_dcw(-45, 65, 20, 75)
    for nom in CHAMPS:
        carte_champ(nom, champs).save("carre_%s.png" % nom, optimize=True)
    carte_europe(champs).save("europe.png", optimize=True)
    france, hors = carte_france()
    france.save("france.png", optimize=True)
    if hors:
        print("boxes off their département:", sorted(hors), file=sys.stderr)
    for f in sorted(os.listdir(".")):
        if f.endswith(".png"):
            print(f, os.path.getsize(f))


if __name__ == "__main__":
    main()
