/*
 * Numbers the labelled squares of the nine fields IM..KO, finds where each label goes on the
 * Europe picture, and scans the log list for one band. The square table is built once on first use
 * from the field rows, with the ten squares of Derniers moved to the end. Carre_Cel, Cel_De_Carre
 * and Place_Cel read that table, and Colonne_Rangee turns a square into a 30 by 30 grid position.
 * Tracer_Europe marks the labels of worked squares and keeps the log-list lines of squares without
 * one, with KM's after the rest.
 */
#include "maps/europe.h"

#include "log/qso.h"
#include "log/vue_colonnes.h"

#include <array>

namespace {

// Squares with a label, field by field in numbering order; for each field its rows from digit 9
// (north) down to 0, each listing the third characters present.
struct Champ_Europe {
    const char *nom;
    std::array<const char *, 10> rangees;
};
// The fields are listed in numbering order, so IO's labels come first, then IN, IM, JO and so on.
constexpr std::array<Champ_Europe, 9> Champs = {{
    {"IO", {"8", "678", "6789", "678", "56789", "456789", "456789", "456789", "456789", "789"}},
    {"IN", {"789", "789", "789", "89", "9", "9", "56789", "56789", "56789", "56789"}},
    {"IM", {"56789", "56789", "56789", "56789", "6789", "6789", "156789", "156789", "56789", "56789"}},
    {"JO", {"23456789", "23456789", "456789", "456789", "4567", "456789", "023456789", "023456789",
            "0123456789", "0123456789"}},
    {"JN", {"0123456789", "0123456789", "0123456789", "0123456789", "0123456789", "0123456789",
            "0123456789", "01456789", "0146789", "01246789"}},
    {"JM", {"0124789", "04678", "345678", "01234567", "01234567", "012345", "012345", "01234567",
            "012345678", "0123456789"}},
    {"KO", {"123456789", "0123456789", "0123456789", "0123456789", "0123456789", "0123456789",
            "0123456789", "0123456789", "0123456789", "0123456789"}},
    {"KN", {"0123456789", "0123456789", "0123456789", "0123456789", "0123456789", "012346789",
            "012349", "0123", "0123456789", "0123456789"}},
    {"KM", {"0123456789", "013456789", "013456789", "013456789", "1236789", "26789", "789", "01789",
            "0123456789", "0123456789"}},
}};
// Taken out of the order above: labels 624 to 633.
constexpr std::array<const char *, 10> Derniers = {"IN89", "JN10", "JN20", "JN60", "JM29",
                                                    "JM65", "JM66", "JM75", "KM24", "IN79"};

// Left of each column in twips; -1 for the columns without a label.
constexpr std::array<short, 30> Gauches = {-1,   840,  -1,   -1,   2160, 2640, 3120, 3600, 3960, 4440,
                                           4920, 5400, 5880, 6360, 6840, 7320, 7800, 8160, 8640, 9120,
                                           9600, 9960, 10440, 10920, 11400, 11880, 12360, 12840, 13320, 13800};

struct Table {
    std::vector<std::string> carres;            // index k = label k; 0 unused
    std::array<short, 30 * 30> cel{};           // column * 30 + row -> label
    Table()
    {
        // Slot 0 stays empty so that label k sits at index k, and so that Carre_Cel has a blank
        // square to return for an out-of-range k.
        carres.emplace_back();
        auto derniers = [](const std::string &c) {
            for (const char *d : Derniers)
                if (c == d)
                    return true;
            return false;
        };
        for (const auto &f : Champs)
            for (int i = 0; i < 10; ++i)
                for (const char *t = f.rangees[static_cast<std::size_t>(i)]; *t; ++t) {
                    // The row digit is '9' - i because rows are listed north first: for IO, i 0
                    // and "8" make "IO89", label 1.
                    std::string c = std::string(f.nom) + *t + static_cast<char>('9' - i);
                    // A square of Derniers is skipped here and appended after the loop, which
                    // gives those ten the last labels.
                    if (!derniers(c))
                        carres.push_back(std::move(c));
                }
        for (const char *d : Derniers)
            carres.emplace_back(d);
        for (std::size_t k = 1; k < carres.size(); ++k) {
            int c = 0, r = 0;
            Colonne_Rangee(carres[k], c, r);
            // Grid cells with no labelled square keep 0, which Cel_De_Carre returns as no label.
            cel[static_cast<std::size_t>(c * 30 + r)] = static_cast<short>(k);
        }
    }
};

const Table &La_Table()
{
    // Built on the first call and kept for the program's life, so the references Carre_Cel returns
    // stay valid.
    static const Table t;
    return t;
}

bool Champ_Premier_Passage(std::string_view champ)
{
    // True for eight of the nine names; Tracer_Europe handles KM's squares apart.
    for (const auto &f : Champs)
        if (champ == f.nom && champ != "KM")
            return true;
    return false;
}

std::string Ligne_Non_Referencee(std::string_view ligne, std::string_view carre)
{
    // Each Col position is moved by Decalage_Liste, as in Tracer_Europe, since these lines come
    // from the same log list.
    constexpr int d = Decalage_Liste;
    std::string l = "QSO du ";
    l += Trim_Vue(Mid_Vue(ligne, Col::Date.debut + d, 8));
    l += " station ";
    l += Trim_Vue(Mid_Vue(ligne, Col::Indicatif.debut + d, 12));
    l += " carr\xE9 locator "; // Windows-1252: the é is one byte
    l += carre;
    return l;
}

} // namespace

bool Colonne_Rangee(std::string_view carre, int &colonne, int &rangee)
{
    // Only upper-case I..K and M..O pass, so a lower-case locator has no grid place.
    if (carre.size() != 4 || carre[0] < 'I' || carre[0] > 'K' || carre[1] < 'M' || carre[1] > 'O' ||
        carre[2] < '0' || carre[2] > '9' || carre[3] < '0' || carre[3] > '9')
        return false;
    // For example, "JN18" gives column 10 + 1 = 11 and row 10 + 8 = 18.
    colonne = 10 * (carre[0] - 'I') + (carre[2] - '0');
    rangee = 10 * (carre[1] - 'M') + (carre[3] - '0');
    return true;
}

const std::string &Carre_Cel(int k)
{
    const auto &c = La_Table().carres;
    return k >= 1 && k < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(k)] : c[0];
}

int Cel_De_Carre(std::string_view carre)
{
    int c = 0, r = 0;
    if (!Colonne_Rangee(carre, c, r))
        return 0;
    return La_Table().cel[static_cast<std::size_t>(c * 30 + r)];
}

QPoint Place_Cel(int k)
{
    int c = 0, r = 0;
    if (!Colonne_Rangee(Carre_Cel(k), c, r))
        return {};
    // Rows rise 240 twips each from 7200. "JN18" has column 11, so its left is 5400, and row 18,
    // so its top is 7200 − 4320 = 2880. An invalid k gives the empty square and so (0, 0).
    return {Gauches[static_cast<std::size_t>(c)], 7200 - 240 * r};
}

Trace_Europe Tracer_Europe(const std::vector<std::string> &lignes, std::string_view bande)
{
    // One pass does both scans: the squares of KM are set aside and their lines follow the others.
    Trace_Europe t;
    // Only the exact text "Toutes" skips the band test.
    const bool toutes = bande == "Toutes";
    std::vector<std::string> km;
    for (const std::string &l : lignes) {
        if (!toutes && Trim_Vue(Mid_Vue(l, Col::Bande.debut + Decalage_Liste, 8)) != bande)
            continue;
        // Only the first four characters are taken. A line too short gives a shorter view that
        // Colonne_Rangee rejects, so when its first two characters still name a field it lands
        // among the unlabelled lines.
        const std::string_view carre = Mid_Vue(l, Col::Locator.debut + Decalage_Liste, 4);
        const std::string_view champ = carre.substr(0, 2);
        const bool dans_km = champ == "KM";
        if (!dans_km && !Champ_Premier_Passage(champ))
            continue;
        // A square worked several times sets its bit once, so Nombre counts squares, while an
        // unlabelled square adds one line per QSO.
        if (const int k = Cel_De_Carre(carre))
            t.marques.set(static_cast<std::size_t>(k));
        else
            (dans_km ? km : t.non_references).push_back(Ligne_Non_Referencee(l, carre));
    }
    t.non_references.insert(t.non_references.end(), km.begin(), km.end());
    return t;
}
