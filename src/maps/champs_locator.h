// The nine locator-field maps without their widgets: each field's window geometry and picture,
// and where the box of each of its 100 squares stands.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

// One field window (twips unless said otherwise).
struct Champ_Carte {
    const char *nom;               // "IM" .. "KO"
    int largeur, hauteur;          // inner area
    int largeur_cadre;             // top frame
    int gauche_texte;              // "Carrés moyens du carré ..." label, in the top frame
    int gauche_bande;              // Bande_Carre, in the top frame
    QRect image;                   // picture area
    int pixels_largeur, pixels_hauteur;  // the picture
};

constexpr int Nombre_Champs = 9;
// The fields in the order of the chooser's list: IM, IN, IO, JM, JN, JO, KM, KN, KO.
const std::array<Champ_Carte, Nombre_Champs> &Champs_Carte();
// Index of a field name in that table (exact comparison), -1 when it names none.
int Index_Champ(const QString &nom);

// Box n (0..99) of field i: its top-left corner and size in twips inside the picture area.
// Column n div 10 runs west to east from the left, row n mod 10 south to north from the bottom.
QRect Place_Carre(int champ, int n);
