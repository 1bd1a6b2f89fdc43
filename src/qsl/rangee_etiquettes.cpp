#include "qsl/rangee_etiquettes.h"

#include "platform/colonnes.h"
#include "platform/imprimante.h"

#include <algorithm>

const Planche &Planche_Etiquettes(int planche)
{
    // Eight rows of labels centred on the 297 mm of an A4 sheet (12.9 mm above the first row of
    // the AVERY L7162, as its maker gives it). The labels of the DP 167 begin 0.5 mm from the
    // sheet's edge, where no printer prints: its rows are printed from the printable top, 4.5 mm
    // into their labels, which leaves the last row 6 mm of its label.
    // The left cell is the left label's text and one blank, so that the right label's words
    // stand 43 characters (31 on the call line) right of the same words of the left label; on
    // the DLW 1799 the left label's words move two characters right, the right label's do not.
    static const std::array<Planche, 4> planches = {{
        // caption; call and other widths; date blanks; left shift; left cells (call, others);
        // top margin; empty lines; gap; rows; blanks before the question; pitch; first row
        {"AVERY L7162                99.1 x 33.9     16 Etiquettes", 31, 42, 6, 0, 31, 43, {10, 10, 8}, 9, 10,
         10, 8, 0, 33.9, 12.9},
        {"DECADRY OLW 4732       99.1 x 34     16 Etiquettes", 31, 42, 6, 0, 31, 43, {10, 10, 8}, 9, 10, 10, 8, 0,
         34, 12.5},
        {"AVERY DP 167                  105 x 37      16 Etiquettes", 31, 42, 6, 0, 31, 43, {}, 5, 5, 27, 8, 15,
         37, Imprimante::Marge_Page_mm},
        {"DECADRY DLW 1799        105 x 35      16 Etiquettes", 29, 40, 5, 2, 32, 43, {10, 10}, 9, 10, 13, 8, 15,
         35, 8.5},
    }};
    return planches[planche >= 1 && planche <= 4 ? planche - 1 : 0];
}

Geometrie_Planche Geometrie_Etiquettes(const Planche &p)
{
    constexpr double mm_par_point = 25.4 / 72;
    const double rangee_pt = 15 + p.vide_1 + 11 + 11 + p.vide_2 + 11 + 11 + p.intervalle;
    double marge_pt = 0;
    for (double t : p.marge_haut)
        marge_pt += t;
    const double echelle = p.pas_mm / (Imprimante::Hauteur_Ligne(rangee_pt) * mm_par_point);
    const double marge = p.haut_mm - Imprimante::Hauteur_Ligne(marge_pt) * mm_par_point * echelle;
    return {std::max(0.0, marge), echelle};
}

std::string Centrage_Etiquette(const std::string &premiere, const std::string &seconde, int largeur, int *cote)
{
    const int n = largeur - static_cast<int>(premiere.size() + seconde.size());
    if (n < 1) {
        if (cote)
            *cote = 0;
        return Left(premiere + " " + seconde, largeur);
    }
    const int blancs = n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2;
    const std::string cotes(static_cast<std::size_t>(blancs), ' ');
    if (cote)
        *cote = blancs;
    return cotes + premiere + (n % 2 == 0 ? "  " : " ") + seconde + cotes;
}

std::string Texte_Remerciement(const std::string &ligne, bool droite, const Options_Etiquettes &o)
{
    const bool recue = Car(ligne, 128) == 'X';
    if (o.simple) {
        if (recue)
            return o.francais ? "Merci pour le QSO et pour la QSL" : "Tnx for the QSO and for your QSL";
        if (!o.francais)
            return "Tnx for the QSO  Pse QSL";
        return droite && Car(ligne, 120) == 'X' ? "Merci  pour le QSO Pse QSL" : "Merci pour le QSO  Pse QSL";
    }
    const std::string reference = Trim(Mid(ligne, 95, 12));
    if (recue)
        return (o.francais ? "pour le " : "for the ") + reference + (o.francais ? " et la QSL" : " and your QSL");
    return (o.francais ? "Pour le " : "for the ") + reference + " Pse QSL";
}

namespace {

// One label's text on one line, before it is placed in its cell.
struct Texte_Label {
    std::string texte; // the whole centred text, side blanks on both sides
    int cote;          // side blanks in front
};

// The five text lines of one label.
std::array<Texte_Label, 5> Textes_Label(const std::string &l, bool droite, const Options_Etiquettes &o,
                                        const Planche &p)
{
    const int w = p.largeur_autres;
    std::array<Texte_Label, 5> t;

    // Call line; a pair of call signs too long for the words around them is printed alone.
    const std::string appel = Trim(Mid(l, 17, 12));
    std::string de = (o.francais ? "De " : "From ") + o.indicatif;
    std::string pour = (o.francais ? "pour " : "to ") + appel;
    if (static_cast<int>(de.size() + pour.size()) >= p.largeur_appel) {
        de = o.indicatif;
        pour = appel;
    }
    t[0].texte = Centrage_Etiquette(de, pour, p.largeur_appel, &t[0].cote);

    // Date line: fixed side blanks.
    const std::string cotes(static_cast<std::size_t>(p.blancs_date), ' ');
    t[1].texte = cotes + "Date " + Cadre(Mid(l, 7, 8), 8) + "   Time " + Cadre(Mid(l, 29, 5), 5) + " UTC" + cotes;
    t[1].cote = p.blancs_date;

    // Band line.
    t[2].texte = Centrage_Etiquette((o.francais ? "Bande " : "Band ") + Trim(Mid(l, 56, 8)) + " RST " + Trim(Mid(l, 85, 8)),
                                   "Mode " + Trim(Mid(l, 66, 7)), w, &t[2].cote);

    // Station line.
    t[3].texte = Centrage_Etiquette("TX " + o.transceiver, "Ant " + o.antenne, w, &t[3].cote);

    // Thank-you line.
    const std::string merci = Texte_Remerciement(l, droite, o);
    if (o.simple) {
        const int cote = std::max(0, (w - static_cast<int>(merci.size())) / 2);
        const std::string blancs(static_cast<std::size_t>(cote), ' ');
        t[4].texte = blancs + merci + blancs;
        t[4].cote = cote;
    } else {
        t[4].texte = Centrage_Etiquette(o.francais ? "Merci" : "Tnx", merci, w, &t[4].cote);
    }
    return t;
}

// The left cell: the centred text, the sheet's blanks in front of its first word, and blanks up
// to the cell's width.
std::string Cellule_Gauche(const Texte_Label &t, int largeur, const Planche &p)
{
    std::string c = t.texte;
    c.insert(static_cast<std::size_t>(t.cote), static_cast<std::size_t>(p.retrait_gauche), ' ');
    if (static_cast<int>(c.size()) < largeur)
        c.resize(static_cast<std::size_t>(largeur), ' ');
    return c;
}

// The right cell: the centred text without its trailing side blanks.
std::string Cellule_Droite(const Texte_Label &t)
{
    return t.texte.substr(0, t.texte.size() - static_cast<std::size_t>(t.cote));
}

} // namespace

std::array<Ligne_Imprimante, 7> Rangee_Etiquettes(const std::string &gauche, const std::string &droite,
                                                  const Options_Etiquettes &o)
{
    const Planche &p = Planche_Etiquettes(o.planche);
    const auto g = Textes_Label(gauche, false, o, p);
    std::array<std::string, 5> textes;
    for (std::size_t i = 0; i < textes.size(); ++i)
        textes[i] = Cellule_Gauche(g[i], i == 0 ? p.cellule_appel : p.cellule_autres, p);
    if (!droite.empty()) {
        const auto d = Textes_Label(droite, true, o, p);
        for (std::size_t i = 0; i < textes.size(); ++i)
            textes[i] += Cellule_Droite(d[i]);
    }
    return {{
        {textes[0], 15, true},
        {"", p.vide_1, false},
        {textes[1], 11, false},
        {textes[2], 11, false},
        {"", p.vide_2, false},
        {textes[3], 11, false},
        {textes[4], 11, true},
    }};
}
