// The Europe map without its widgets: the 633 squares that have a label, their numbering and
// places, and the drawing's two scans of the log list.
#pragma once

#include <QPoint>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

constexpr int Nombre_Cel = 633;
// The picture fills the width of its area (14415 twips), so that the field letters of its right
// margin stand whole.
constexpr int Largeur_Image_Europe = 961;
constexpr int Hauteur_Image_Europe = 508;

// The square of label k (1..633), e.g. "IO89" for 1; "" out of range.
const std::string &Carre_Cel(int k);
// The label of a 4-character square (exact, upper-case letters), 0 when it has none.
int Cel_De_Carre(std::string_view carre);
// Top-left corner in twips inside the picture area of the label of square k (1..633).
QPoint Place_Cel(int k);
// Column (0..29, west to east) and row (0..29, south to north) of a square of the nine fields,
// false when the text is not one.
bool Colonne_Rangee(std::string_view carre, int &colonne, int &rangee);

// What a drawing finds: which labels are marked (index k for label k) and the lines of the
// squares of the nine fields that have no label, the eight first fields' lines first, then KM's.
struct Trace_Europe {
    std::bitset<Nombre_Cel + 1> marques;
    std::vector<std::string> non_references;
    int Nombre() const { return static_cast<int>(marques.count()); }
};
// The scans over the log list lines for `bande` ("Toutes": every QSO).
Trace_Europe Tracer_Europe(const std::vector<std::string> &lignes, std::string_view bande);
