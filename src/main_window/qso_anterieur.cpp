#include "main_window/qso_anterieur.h"

#include "log/qso.h"

namespace {

std::string_view Champ_Sans_Blancs(std::string_view ligne, int debut, int largeur)
{
    const auto d = static_cast<std::size_t>(debut - 1);
    if (d >= ligne.size())
        return {};
    std::string_view t = ligne.substr(d, static_cast<std::size_t>(largeur));
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

} // namespace

QSO_Anterieur Chercher_QSO_Anterieur(const std::vector<std::string> &lignes, std::string_view indicatif)
{
    QSO_Anterieur r;
    for (const std::string &l : lignes) {
        if (Champ_Sans_Blancs(l, Col::Indicatif.debut + Decalage_Liste, Col::Indicatif.largeur) != indicatif)
            continue;
        r.trouve = true;
        r.prenom = std::string(Champ_Sans_Blancs(l, Col::Prenom.debut + Decalage_Liste, 15));
        if (!r.prenom.empty()) {
            r.date = std::string(Champ_Sans_Blancs(l, Col::Date.debut + Decalage_Liste, Col::Date.largeur));
            break;
        }
    }
    return r;
}
