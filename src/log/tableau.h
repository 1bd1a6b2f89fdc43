// The worked board without its widgets: which of the 100 cells a QSO of the log list falls in,
// the best QSL state of each cell on one band, the texts and keys of the cells, and the QSO
// lines of one cell.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

constexpr int Nombre_Cellules = 100;

// Best QSL state of each cell: '1' to '4', or '\0' when no QSO of the band falls in it.
using Etats_Cellules = std::array<char, Nombre_Cellules>;

// The cell of a département field (two characters as stored): a number of one or two digits
// (blanks around it ignored) is its cell, "2a"/"2A" is 96 and "2b"/"2B" is 97; anything else
// (blank, "CA", "-1", "5x") is on no cell: -1.
int Cellule_Departement(std::string_view departement);
// The cell of a locator's square digits (the two characters after the field letters): a number
// of one or two digits, else -1.
int Cellule_Carre(std::string_view chiffres);

// The band of a list line (list columns 56-63 without blanks at either end).
std::string_view Bande_De_Ligne(std::string_view ligne);

// Département mode: the best state of each cell among the list lines of that band.
Etats_Cellules Etats_Departements(const std::vector<std::string> &lignes, std::string_view bande);
// Locator mode: the same for the lines whose locator begins with the two letters of the field.
Etats_Cellules Etats_Carres(const std::vector<std::string> &lignes, std::string_view bande,
                            std::string_view champ);
// Number of cells that hold a state.
int Cellules_Contactees(const Etats_Cellules &etats);

// Text shown in cell n: "00".."95", "X" for 20, "2a"/"2b" for 96/97, nothing for 98/99 in
// département mode; the two digits of n in locator mode.
std::string Texte_Cellule(int n, bool departements);
// Key of cell n compared with the stored fields by the cell's double-click: the two digits of n,
// "2a"/"2b" for 96/97 in département mode.
std::string Cle_Cellule(int n, bool departements);

// The Ligne_Marques_QSL of every list line of cell n, in list order, whatever its band:
// département mode compares the stored département (list columns 43-44) with the key exactly;
// locator mode compares the field letters (48-49) with the field and the digits (50-51) with the
// key.
std::vector<std::string> Lignes_Cellule(const std::vector<std::string> &lignes, int n, bool departements,
                                        std::string_view champ);
// Heading of the cell's QSO list: the count with a leading blank, then the département ("05"
// written " 5", "2a" as it stands) or the field.
QString Titre_Cellule(int nombre, int n, bool departements, const QString &champ);

// "1.8 Mhz" to "28 Mhz": no locator squares on these bands.
bool Bande_HF(std::string_view bande);
// "50 Mhz" and above: the bands of the département estimate and of the new-square message.
bool Bande_VHF(std::string_view bande);
