// The two département maps without their widgets: where each of the 100 boxes stands on the
// picture of France, the best QSL state of each box for one band (in-memory log) or for one
// award (log file), and the number of boxes of each QSL colour.
#pragma once

#include "log/tableau.h"

#include <QPoint>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// Size of the picture of metropolitan France, in pixels (15 twips each).
constexpr int Largeur_Image_France = 475;
constexpr int Hauteur_Image_France = 510;

// Top-left corner, in twips inside the picture area, of box n (0..99) of the map per band; the
// award map moves box 55 down by 120 twips. Out-of-range boxes give (0, 0).
QPoint Place_Departement(int n, bool activations = false);
// Boxes 20, 98 and 99 stand for no département: they exist but stay hidden.
bool Departement_Cache(int n);
// Caption of box n: "00".."95", "2a"/"2b" for 96/97, "X" for the hidden boxes.
std::string Texte_Departement(int n);

// Number of boxes holding each state "1".."4" (index 0 for "1").
using Comptes_Couleurs = std::array<int, 4>;
Comptes_Couleurs Compter_Couleurs(const Etats_Cellules &etats);

// The award map's scan of the log file: the best state of each box among the QSOs whose award
// index (record columns 165-168, blanks removed) equals `cle` as text, on `bande` or on every
// band when `bande` is "Toutes QRG"; `nombre` counts every matching QSO, those whose
// département is blank or whose state is not "1".."4" included.
struct Activations {
    Etats_Cellules etats{};
    int nombre = 0;
};
Activations Etats_Activations(const std::vector<std::string> &records, std::string_view bande,
                              std::string_view cle);
