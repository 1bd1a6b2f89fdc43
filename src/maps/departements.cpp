/*
 * Places the 100 département boxes of the two France maps and turns log records into a state per
 * box. Etats_Activations scans the log file's records for one award and band and keeps the highest
 * QSL state of each box. Compter_Couleurs then counts the boxes per state for the map's totals.
 * Place_Departement and Texte_Departement give each box its position and caption.
 */
#include "maps/departements.h"

#include "log/qso.h"
#include "log/vue_colonnes.h"

namespace {

// Top-left corners (left, top) in twips of boxes 0..99 on the map per band.
constexpr std::array<std::array<short, 2>, 100> Places = {{
    {6120, 240}, {5280, 3960}, {4320, 1200}, {4080, 3720}, {5880, 5640}, {6000, 5040}, {6360, 5640}, {4800, 5160}, {4800, 1320}, {3240, 6480},
    {4560, 2280}, {3720, 6360}, {3840, 5400}, {5160, 6000}, {2280, 1680}, {3840, 4800}, {2520, 4200}, {2040, 4200}, {3720, 3240}, {3360, 4560},
    {360, 6720}, {4920, 3000}, {960, 2160}, {3480, 3960}, {2760, 4800}, {5760, 3120}, {5280, 5040}, {2880, 1680}, {3120, 2280}, {360, 2160},
    {4800, 5640}, {3120, 6000}, {2640, 5880}, {2040, 5040}, {4320, 6000}, {1560, 2400}, {3240, 3480}, {2760, 3120}, {5400, 4560}, {5520, 3480},
    {1920, 5760}, {3240, 2880}, {4560, 4320}, {4440, 4680}, {1560, 3000}, {3720, 2520}, {3360, 5160}, {2640, 5400}, {4320, 5280}, {2160, 3000},
    {1800, 1560}, {4560, 1800}, {5160, 2520}, {2040, 2400}, {5640, 1920}, {5160, 1560}, {960, 2640}, {5760, 1560}, {4320, 3120}, {4200, 720},
    {3720, 1440}, {2640, 2040}, {3480, 480}, {4080, 4320}, {1920, 6240}, {2520, 6480}, {3840, 6720}, {6360, 1920}, {6240, 2520}, {4920, 4080},
    {5640, 2760}, {4800, 3600}, {2520, 2520}, {6000, 4440}, {5880, 3960}, {360, 480}, {3000, 1200}, {4080, 1920}, {3480, 2040}, {2280, 3600},
    {3600, 960}, {3600, 5880}, {3000, 5640}, {5880, 6120}, {5280, 5520}, {1680, 3480}, {2760, 3720}, {3120, 4200}, {5760, 2280}, {4320, 2640},
    {6240, 2880}, {3840, 2160}, {0, 600}, {720, 240}, {720, 720}, {3720, 1800}, {6240, 7080}, {6720, 6720}, {360, 6360}, {360, 6120},
}};

} // namespace

QPoint Place_Departement(int n, bool activations)
{
    if (n < 0 || n >= Nombre_Cellules)
        return {};
    // Award map only: 1680 is 120 twips below the table's 1560.
    if (activations && n == 55)
        return {5160, 1680};
    return {Places[static_cast<std::size_t>(n)][0], Places[static_cast<std::size_t>(n)][1]};
}

bool Departement_Cache(int n)
{
    return n == 20 || n == 98 || n == 99;
}

std::string Texte_Departement(int n)
{
    if (Departement_Cache(n))
        return "X";
    return Cle_Cellule(n, true);
}

Comptes_Couleurs Compter_Couleurs(const Etats_Cellules &etats)
{
    Comptes_Couleurs c{};
    // Any character outside "1".."4" is skipped, including the zero a box starts with; '3' adds to
    // index 2.
    for (char e : etats)
        if (e >= '1' && e <= '4')
            ++c[static_cast<std::size_t>(e - '1')];
    return c;
}

Activations Etats_Activations(const std::vector<std::string> &records, std::string_view bande,
                              std::string_view cle)
{
    Activations a;
    // Only the exact text "Toutes QRG" selects every band; the Europe map uses "Toutes" instead.
    const bool toutes = bande == "Toutes QRG";
    for (const std::string &r : records) {
        if (Trim_Vue(Mid_Vue(r, Col::Activite.debut, Col::Activite.largeur)) != cle)
            continue;
        if (!toutes && Trim_Vue(Mid_Vue(r, Col::Bande.debut, 8)) != bande)
            continue;
        // The QSO is counted as soon as it matches award and band, before its département or state
        // is checked.
        ++a.nombre;
        // A blank département, one that names no box ("CA", "-1") and a state other than
        // "1".."4" colour nothing.
        const int n = Cellule_Departement(Mid_Vue(r, Col::Departement.debut, 2));
        // Columns are 1-based, hence debut - 1. Checking the view first means a record shorter
        // than the state column is not indexed past its end and gives no state.
        const char etat = Mid_Vue(r, Col::Etat_QSL.debut, 1).empty() ? '\0' : r[Col::Etat_QSL.debut - 1];
        if (n < 0 || n >= Nombre_Cellules || etat < '1' || etat > '4')
            continue;
        char &c = a.etats[static_cast<std::size_t>(n)];
        // States compare as characters, so the highest of "1".."4" wins: QSOs with 2, 4 and 3
        // leave '4', and the zero start loses to any state.
        if (etat > c)
            c = etat;
    }
    return a;
}
