#include "log/etat_qsl.h"

#include "log/vue_colonnes.h"

namespace {

// List columns of the fields read (record column + 6).
constexpr int Colonne_Departement = 43; // 2 characters, as stored
constexpr int Colonne_Carre = 48;       // 4 characters
constexpr int Colonne_Bande = 56;       // 8 characters, trimmed
constexpr int Colonne_Etat = 141;       // 1 character

int Valeur_Etat(std::string_view etat)
{
    if (etat.size() != 1 || etat[0] < '0' || etat[0] > '9')
        return 0;
    return etat[0] - '0';
}

// The highest state digit of the lines whose band is `bande` and whose field at `colonne`
// (of `largeur` characters, read through `cle_de`) equals `cle`.
template <class Cle_De>
std::string Meilleur_Etat(const std::vector<std::string> &liste, std::string_view bande, int colonne,
                          int largeur, std::string_view cle, Cle_De cle_de)
{
    int meilleur = 0;
    for (const std::string &ligne : liste) {
        const std::string_view l = ligne;
        if (cle_de(Mid_Vue(l, colonne, largeur)) != cle)
            continue;
        if (Trim_Vue(Mid_Vue(l, Colonne_Bande, 8)) != bande)
            continue;
        const int v = Valeur_Etat(Mid_Vue(l, Colonne_Etat, 1));
        if (v > meilleur)
            meilleur = v;
    }
    return meilleur > 0 ? std::string(1, static_cast<char>('0' + meilleur)) : std::string();
}

} // namespace

std::string Etat_QSL_Departement(const std::vector<std::string> &liste, const std::string &cle,
                                 const std::string &bande)
{
    // Corsica stored "2a" / "2b" counts as "96" / "97"; the upper-case forms keep their text.
    return Meilleur_Etat(liste, bande, Colonne_Departement, 2, cle, [](std::string_view d) {
        if (d == "2a")
            return std::string_view("96");
        if (d == "2b")
            return std::string_view("97");
        return d;
    });
}

std::string Etat_QSL_Carre(const std::vector<std::string> &liste, const std::string &locator,
                           const std::string &bande)
{
    return Meilleur_Etat(liste, bande, Colonne_Carre, 4, Mid_Vue(locator, 1, 4),
                         [](std::string_view c) { return c; });
}
