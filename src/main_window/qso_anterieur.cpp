/*
 * Scans the log list lines for earlier QSOs of a call, keeping the first name and date of the
 * first QSO that has a first name. Each column is read as a trimmed fixed-width slice.
 */
#include "main_window/qso_anterieur.h"

#include "log/qso.h"
#include "log/vue_colonnes.h"

namespace {

std::string_view Champ_Sans_Blancs(std::string_view ligne, int debut, int largeur)
{
    return Trim_Vue(Mid_Vue(ligne, debut, largeur));
}

} // namespace

QSO_Anterieur Chercher_QSO_Anterieur(const std::vector<std::string> &lignes, std::string_view indicatif)
{
    QSO_Anterieur r;
    for (const std::string &l : lignes) {
        if (Champ_Sans_Blancs(l, Col::Indicatif.debut + Decalage_Liste, Col::Indicatif.largeur) != indicatif)
            continue;
        r.trouve = true;
        // This is overwritten at each match, so when no matching QSO has a first name it ends
        // empty, and the date stays empty.
        r.prenom = std::string(Champ_Sans_Blancs(l, Col::Prenom.debut + Decalage_Liste, 15));
        if (!r.prenom.empty()) {
            r.date = std::string(Champ_Sans_Blancs(l, Col::Date.debut + Decalage_Liste, Col::Date.largeur));
            break;
        }
    }
    return r;
}
