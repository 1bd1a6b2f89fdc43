// The layout of QSL labels: the texts of one row of two labels and the printer lines that carry
// them, for the four A4 sheets of 16 labels (2 across, 8 down) in the fixed-pitch "Courier New".
//
// A label's input is one chosen QSO line (Ligne_Marques_QSL): date at 7-14, call sign at 17-28,
// start time at 29-33, band at 56-63, mode at 66-72, report received at 85-92, QTH or award
// reference at 95-106, QSL-sent flag at 120, QSL-received flag at 128. Horizontal positions come
// from counting characters; vertical positions from the font size of each printer line.
#pragma once

#include <array>
#include <string>
#include <vector>

// The options of the label window that shape a label.
struct Options_Etiquettes {
    int planche = 1;              // sheet format 1 to 4
    bool francais = true;         // "Francais" / "Anglais"
    bool simple = true;           // plain-QSO label; false: activation label
    std::string transceiver;      // blanks trimmed, at most 15 characters
    std::string antenne;          // blanks trimmed, at most 15 characters
    std::string indicatif;        // the station's call sign as printed ("/" not "_")
};

// One sheet format: everything that sets one sheet apart from another.
struct Planche {
    const char *legende;            // the caption of its option in the label window
    int largeur_appel;              // width of the call line
    int largeur_autres;             // width of the other lines
    int blancs_date;                // blanks on each side of the date line
    int retrait_gauche;             // blanks in front of the left label's first word, not centred
    int cellule_appel;              // the left cell of the call line, in characters
    int cellule_autres;             // the left cell of the other lines
    std::vector<double> marge_haut; // the sheet's top margin: empty lines at these sizes
    double vide_1, vide_2;          // the two empty lines inside a label
    double intervalle;              // the empty line after a row
    int rangees;                    // rows of labels on a sheet
    int blancs_page_suivante;       // blanks in front of "Page suivante ?"
    double pas_mm;                  // the labels' vertical pitch on the sheet
    double haut_mm;                 // where the first row is printed, from the sheet's top edge
};
// Sheet 1 to 4 (any other number gives sheet 1).
const Planche &Planche_Etiquettes(int planche);

// Where the printer puts the lines of a sheet: the top of its first line, from the sheet's edge,
// and the factor on line heights that make the top margin end at the first row of labels and
// each row (its seven lines and the gap after it) take exactly one label pitch, so that the last
// row lands on the last label.
struct Geometrie_Planche {
    double marge_haut_mm;
    double echelle_lignes;
};
Geometrie_Planche Geometrie_Etiquettes(const Planche &p);

// One printer line: its text (empty: an empty line), font size in points, bold.
struct Ligne_Imprimante {
    std::string texte;
    double taille;
    bool gras;
    bool operator==(const Ligne_Imprimante &) const = default;
};

// Two parts centred in `largeur` characters: n = largeur minus both lengths; n even: two blanks
// between the parts and n/2 - 1 side blanks, n odd: one blank and (n - 1)/2 side blanks; the
// text is exactly `largeur` long. When the parts leave no room (n < 1) they are joined by one
// blank with no side blanks and cut to `largeur`. `cote` receives the number of side blanks.
std::string Centrage_Etiquette(const std::string &premiere, const std::string &seconde, int largeur,
                               int *cote = nullptr);

// The thank-you text of one label (`droite`: the right label of its row) from the label type,
// the language and the QSO's QSL flags (received at 128, sent at 120) and its reference.
std::string Texte_Remerciement(const std::string &ligne, bool droite, const Options_Etiquettes &o);

// The seven printer lines of one row: call lines (15, bold), an empty line, date lines (11),
// band lines (11), an empty line, station lines (11), thank-you lines (11, bold). The right line
// may be empty (last row of an odd count): its label is then left blank.
std::array<Ligne_Imprimante, 7> Rangee_Etiquettes(const std::string &gauche, const std::string &droite,
                                                  const Options_Etiquettes &o);
