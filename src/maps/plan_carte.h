// Pieces shared by the map windows: the pictures shipped with the program, the boxes laid over
// them, and the département maps' picture area and colour legend.
#pragma once

#include "log/tableau.h"
#include "platform/widgets/ui.h"

#include <QPixmap>
#include <array>

// A box over a map: one square or département, centred bold text, its background the map's
// colour. Nothing reads its text, so it takes neither typing nor the focus.
class Case_Carte : public QLineEdit
{
    Q_OBJECT
public:
    Case_Carte(const QString &texte, QWidget *parent);
};

// The map picture cartes/<nom> compiled into the program, at one twip scale (pixels × 15
// twips); a plain white picture of that size when it is missing, so that the boxes still show.
QPixmap Image_Carte(const QString &nom, int largeur_pixels, int hauteur_pixels);
// A picture area placed in twips showing that picture from its top-left corner.
QLabel *Zone_Image(QWidget *parent, const QRect &place_twips, const QPixmap &image);

using Cases_Departements = std::array<Case_Carte *, Nombre_Cellules>;
// The picture of France in a picture area at (gauche, haut), 7215 × 7695 twips, with the 100
// boxes at their places (the award map's places when `activations`), the hidden ones hidden,
// and "REF" beside box 0.
QLabel *Plan_France(QWidget *parent, int gauche, int haut, bool activations, Cases_Departements &Dep,
                    QLabel *&Label2);
// Colours the boxes from their best states (the window colour for none).
void Peindre_Cases(const std::array<Case_Carte *, Nombre_Cellules> &cases, const Etats_Cellules &etats);

// One colour of the legend row (top 9240): the swatch, its right-aligned count and its text.
struct Legende_Couleur {
    QLineEdit *echantillon;
    QLabel *compte;
    QLabel *texte;
};
// The four QSL colours' legend: swatch lefts, count lefts and text lefts. Each text may run up to
// the next swatch (the last one to the window's edge), so that it shows whole in any font.
std::array<Legende_Couleur, 4> Legende_France(QWidget *parent, const std::array<int, 4> &echantillons,
                                              const std::array<int, 4> &comptes,
                                              const std::array<int, 4> &textes, int largeur_fenetre);
// The font of the lists and legends of the maps (the toolkit's default look of these windows).
QFont Police_Carte();
// Adds the band texts of the log, in their order, to a band list.
void Ajouter_Bandes(QComboBox *liste);
