#!/usr/bin/env python3
"""Draws the program's icon, tervane_48.png and tervane_256.png, beside this script.

A page of the logbook (ruled lines) on a blue tile, with an antenna mast sending waves.
Needs the Debian package python3-pil:  /usr/bin/python3 resources/bureau/dessiner_icone.py
"""
from pathlib import Path

from PIL import Image, ImageDraw

ICI = Path(__file__).resolve().parent
S = 1024  # drawn large, then scaled down smoothly


def dessiner():
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    # The tile.
    d.rounded_rectangle((40, 40, S - 40, S - 40), radius=180, fill=(28, 72, 140, 255))
    # The logbook page, ruled.
    d.rounded_rectangle((150, 300, 610, 880), radius=40, fill=(250, 250, 240, 255))
    for y in range(400, 840, 80):
        d.line((210, y, 550, y), fill=(120, 140, 170, 255), width=22)
    d.line((270, 330, 270, 850), fill=(210, 60, 50, 255), width=14)
    # The mast: a lattice tower standing on the right.
    pied_g, pied_d, haut = (650, 880), (870, 880), (760, 260)
    d.polygon((pied_g, pied_d, haut), outline=(255, 255, 255, 255), width=28)
    for t in (0.25, 0.5, 0.75):
        yg = pied_g[1] + (haut[1] - pied_g[1]) * t
        xg = pied_g[0] + (haut[0] - pied_g[0]) * t
        xd = pied_d[0] + (haut[0] - pied_d[0]) * t
        d.line((xg, yg, xd, yg), fill=(255, 255, 255, 255), width=22)
    d.ellipse((730, 225, 790, 285), fill=(255, 190, 40, 255))
    # The waves, on both sides of the top.
    for r in (110, 190):
        boite = (760 - r, 255 - r, 760 + r, 255 + r)
        d.arc(boite, start=-50, end=-10, fill=(255, 190, 40, 255), width=30)
        d.arc(boite, start=190, end=230, fill=(255, 190, 40, 255), width=30)
    return im


def main():
    im = dessiner()
    for taille in (48, 256):
        im.resize((taille, taille), Image.LANCZOS).save(ICI / f"tervane_{taille}.png", optimize=True)


if __name__ == "__main__":
    main()
