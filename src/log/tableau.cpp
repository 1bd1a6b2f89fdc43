/*
 * Turns the fixed-column lines of the log list into a 10 by 10 board of QSL states and back again.
 * Each line's band, département or locator is cut from its columns with Mid_Vue, mapped to a cell
 * number from 0 to 99, and the highest state seen for that cell is kept. In the other direction,
 * Cle_Cellule turns a cell number back into the two characters stored in a line. Lignes_Cellule
 * and Titre_Cellule use that key to build the list window of one cell, and Texte_Cellule uses it
 * for the board's captions.
 */
#include "log/tableau.h"

#include "log/marques_qsl.h"
#include "log/qso.h"
#include "log/vue_colonnes.h"
#include "platform/colonnes.h"

namespace {

// Plain ASCII digits only, with no locale, so a sign, a blank or a letter is not a digit.
bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// A number of one or two digits, else -1.
int Nombre_Cellule(std::string_view t)
{
    // Trimming first lets " 5", "5 " and "5" all give 5.
    t = Trim_Vue(t);
    if (t.size() == 1 && Chiffre(t[0]))
        return t[0] - '0';
    // Two digits are read as tens and units, so "43" gives 4*10+3 = 43; the result is always
    // between 0 and 99, a valid cell.
    if (t.size() == 2 && Chiffre(t[0]) && Chiffre(t[1]))
        return (t[0] - '0') * 10 + (t[1] - '0');
    // Empty text, "-1", "5x" and any text of three or more characters end here.
    return -1;
}

constexpr int Col_Departement = Col::Departement.debut + Decalage_Liste; // 43
// The locator's first two characters are the field letters, and the two at Col_Locator + 2 are the
// square digits.
constexpr int Col_Locator = Col::Locator.debut + Decalage_Liste;         // 48
constexpr int Col_Etat = Col::Etat_QSL.debut + Decalage_Liste;           // 141

// A state worth a colour: "1" to "4".
bool Etat_Valide(char e)
{
    // Because '1' to '4' are consecutive characters, a greater character means a better state,
    // which is what Garder_Meilleur relies on.
    return e >= '1' && e <= '4';
}

void Garder_Meilleur(Etats_Cellules &etats, int cellule, char etat)
{
    // A line on no cell (-1) or with a state outside '1'..'4' leaves the board untouched.
    if (cellule < 0 || cellule >= Nombre_Cellules || !Etat_Valide(etat))
        return;
    char &c = etats[static_cast<std::size_t>(cellule)];
    // Cells start at '\0', which is below '1', so the first valid state always takes; after states
    // '2', '4' and '1' the cell holds '4'.
    if (etat > c)
        c = etat;
}

} // namespace

int Cellule_Departement(std::string_view departement)
{
    const std::string_view t = Trim_Vue(departement);
    // The lettered codes are tested before the numeric parse, which would otherwise return -1 for
    // them.
    if (t == "2a" || t == "2A")
        return 96;
    if (t == "2b" || t == "2B")
        return 97;
    return Nombre_Cellule(t);
}

int Cellule_Carre(std::string_view chiffres)
{
    return Nombre_Cellule(chiffres);
}

std::string_view Bande_De_Ligne(std::string_view ligne)
{
    // The band is cut as eight characters and trimmed, so a padded band compares equal to the
    // unpadded band name.
    return Trim_Vue(Mid_Vue(ligne, Col::Bande.debut + Decalage_Liste, 8));
}

Etats_Cellules Etats_Departements(const std::vector<std::string> &lignes, std::string_view bande)
{
    // Value-initialised, so every cell starts at '\0', meaning not worked.
    Etats_Cellules etats{};
    for (const std::string &l : lignes) {
        // Lines of other bands are skipped before any column is parsed.
        if (Bande_De_Ligne(l) != bande)
            continue;
        Garder_Meilleur(etats, Cellule_Departement(Mid_Vue(l, Col_Departement, 2)), Car(l, Col_Etat));
    }
    return etats;
}

Etats_Cellules Etats_Carres(const std::vector<std::string> &lignes, std::string_view bande, std::string_view champ)
{
    Etats_Cellules etats{};
    for (const std::string &l : lignes) {
        if (Mid_Vue(l, Col_Locator, 2) != champ || Bande_De_Ligne(l) != bande)
            continue;
        // For example, locator "JN18EU" in field "JN" gives square digits "18" and so cell 18.
        Garder_Meilleur(etats, Cellule_Carre(Mid_Vue(l, Col_Locator + 2, 2)), Car(l, Col_Etat));
    }
    return etats;
}

int Cellules_Contactees(const Etats_Cellules &etats)
{
    int n = 0;
    // Only Garder_Meilleur writes cells, and only '1' to '4', so a nonzero cell means at least one
    // line of the band fell in it.
    for (char e : etats)
        if (e)
            ++n;
    return n;
}

std::string Texte_Cellule(int n, bool departements)
{
    if (departements) {
        // In département mode, cell 20 shows "X" while its key stays "20".
        if (n == 20)
            return "X";
        if (n == 98 || n == 99)
            return {};
    }
    return Cle_Cellule(n, departements);
}

std::string Cle_Cellule(int n, bool departements)
{
    if (departements && n == 96)
        return "2a";
    if (departements && n == 97)
        return "2b";
    std::string t = std::to_string(n);
    // A single digit is padded to two characters, so 5 gives "05" and 42 stays "42".
    return t.size() == 1 ? "0" + t : t;
}

std::vector<std::string> Lignes_Cellule(const std::vector<std::string> &lignes, int n, bool departements,
                                        std::string_view champ)
{
    // The key is built once; the stored columns are compared untrimmed, so a stored "5 " does not
    // match "05".
    const std::string cle = Cle_Cellule(n, departements);
    std::vector<std::string> r;
    for (const std::string &l : lignes) {
        // Unlike the state functions, no band filter is applied here.
        const bool dedans = departements
                                ? Mid_Vue(l, Col_Departement, 2) == cle
                                : Mid_Vue(l, Col_Locator, 2) == champ && Mid_Vue(l, Col_Locator + 2, 2) == cle;
        if (dedans)
            r.push_back(Ligne_Marques_QSL(l));
    }
    return r;
}

QString Titre_Cellule(int nombre, int n, bool departements, const QString &champ)
{
    // The count comes first, after a blank, e.g. " 12".
    QString t = QStringLiteral(" ") + QString::number(nombre);
    if (!departements)
        return t + QStringLiteral("  QSO's effectués avec le carré locator  ") + champ;
    t += QStringLiteral("  QSO's effectués avec le département ");
    // The lettered cells show their key; numeric cells show the plain number, so 5 gives "5" and
    // not "05".
    if (n == 96 || n == 97)
        return t + QString::fromStdString(Cle_Cellule(n, true));
    return t + QStringLiteral(" ") + QString::number(n);
}

bool Bande_HF(std::string_view bande)
{
    // An unknown band gives a negative index, which is neither HF here nor VHF below.
    const int i = Index_Bande_De(bande);
    return i >= 0 && i <= 8;
}

bool Bande_VHF(std::string_view bande)
{
    return Index_Bande_De(bande) >= 9;
}
