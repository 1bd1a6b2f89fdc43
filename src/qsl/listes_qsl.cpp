/*
 * Picks QSO list lines by their QSL state character, read at the list column Col::Etat_QSL.debut +
 * Decalage_Liste. Four named lists each map a type to the set of states they accept. A search
 * narrows these by part of the call. Feuille_Confirmation lays out the ticked QSOs in blocks of 24
 * lines, each block followed by a signature line.
 */
#include "qsl/listes_qsl.h"

#include "log/marques_qsl.h"
#include "log/qso.h"
#include "platform/colonnes.h"

namespace {

constexpr int Colonne_Etat = Col::Etat_QSL.debut + Decalage_Liste;

bool Etat_Dans(std::string_view ligne, std::string_view etats)
{
    const char c = Car(ligne, Colonne_Etat);
    // A missing or blank state never matches, even when the state set holds a blank.
    return c != '\0' && c != ' ' && etats.find(c) != std::string_view::npos;
}

} // namespace

const Liste_QSL_Definie *Definition_Liste_QSL(const QString &type)
{
    // With '1' none, '2' sent, '3' received and '4' both, "13" means not sent and "12" means not
    // received.
    static const Liste_QSL_Definie listes[] = {
        {"Non_Env", QStringLiteral("QSL's non envoyées"), "13"},
        {"Non_Rec", QStringLiteral("QSL's non reçues"), "12"},
        {"Env_non_Rec", QStringLiteral("QSL's envoyées mais non reçues"), "2"},
        {"Rec_non_Env", QStringLiteral("QSL's reçues mais non envoyées"), "3"},
    };
    for (const auto &l : listes)
        if (type == QLatin1String(l.type))
            return &l;
    // An unknown type gives nullptr, so callers must check the result.
    return nullptr;
}

std::vector<std::string> Lignes_Liste_QSL(const std::vector<std::string> &liste_qso, std::string_view etats)
{
    std::vector<std::string> r;
    for (const auto &l : liste_qso)
        if (Etat_Dans(l, etats))
            r.push_back(Ligne_Marques_QSL(l));
    return r;
}

std::vector<std::string> Recherche_QSL(const std::vector<std::string> &liste_qso, const std::string &texte,
                                       bool non_envoyees)
{
    const std::string_view etats = non_envoyees ? "13" : "12";
    std::vector<std::string> r;
    for (const auto &l : liste_qso) {
        if (!Etat_Dans(l, etats))
            continue;
        const std::string indicatif =
            Trim(Mid(l, Col::Indicatif.debut + Decalage_Liste, Col::Indicatif.largeur));
        // The match is on any part of the trimmed call and is case-sensitive; an empty text
        // matches every line in the state set.
        if (indicatif.find(texte) != std::string::npos)
            r.push_back(l);
    }
    return r;
}

std::vector<std::string> Feuille_Confirmation(const std::vector<std::string> &cochees,
                                              const std::string &indicatif_saisi,
                                              const std::string &indicatif_station)
{
    const std::string entete = "  Date    Indicatif   Debut  Dpt  Locator Bande     Mode     RstE      RstR      "
                               "N\xb0" "activit\xe9";
    const std::string signature =
        "    " + indicatif_saisi + " confirme les QSO's ci-dessus avec la station " + indicatif_station +
        "  signature :";
    std::vector<std::string> f = {entete, ""};
    int compte = 0;
    for (const auto &l : cochees) {
        const std::string r = Record_De_Ligne(l);
        // Record columns 1 to 29 are followed by 74 columns starting at Departement, each padded
        // to width.
        f.push_back(Cadre(Mid(r, 1, 29), 29) + Cadre(Mid(r, Col::Departement.debut, 74), 74));
        if (++compte == 24) {
            // After every 24 QSOs come a blank line, the signature, a separator line, the header
            // again and blank lines.
            f.insert(f.end(), {"", signature, "", "-", "", entete, ""});
            compte = 0;
        }
    }
    // The last block is padded with 25 - compte blank lines: 10 QSOs give 15 blanks, and a full
    // block gives 25 blanks before a repeated signature.
    f.insert(f.end(), static_cast<std::size_t>(25 - compte), "");
    f.push_back(signature);
    return f;
}
