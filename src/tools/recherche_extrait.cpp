/*
 * Prints the search window's result list as an extract, or writes it as a text file in the program
 * folder. Both come from Document_Extrait, built from the lines now in the list, the station's
 * call and the current local date.
 */
#include "tools/recherche_indicatif.h"

#include "log/impression.h"
#include "log/station_courante.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {
std::vector<std::string> Document(const Recherche_Indicatif &w, bool papier)
{
    return Document_Extrait(w.QSO_Effectues->modele()->Lignes(), Depuis_QString(Indicatif_Station()),
                            services().Maintenant_Local().date(), papier);
}
} // namespace

void Recherche_Indicatif::Imprimer_Click()
{
    if (QSO_Effectues->Nombre() == 0) {
        Message(QStringLiteral("Pas de QSO a imprimer"));
        return;
    }
    Impression_Texte impression(7, Nom_Impression(QStringLiteral("extrait_log")));
    // When the print is not accepted, nothing is sent.
    if (!impression.Acceptee())
        return;
    for (const std::string &l : Document(*this, true))
        impression.Ligne(l);
    impression.Terminer();
}

void Recherche_Indicatif::Enregistrer_Click()
{
    if (QSO_Effectues->Nombre() == 0) {
        Message(QStringLiteral("Pas de QSO a enregistrer"));
        return;
    }
    const QString nom = Nom_Extrait(Indicatif_Station(), services().Maintenant_Local().date());
    std::vector<std::string> lignes = Document(*this, false);
    // Only the file gets the footer line; the printed extract ends with the document's blank line.
    lignes.push_back(Ligne_Pied_Page());
    if (!Ecrire_Lignes(Chemin_Programme(nom + QStringLiteral(".txt")), lignes)) {
        Message(QStringLiteral("L'extrait n'a pas pu être enregistré sous le nom : ") + nom +
                QStringLiteral(".txt\nUn extrait de ce nom déjà présent n'a pas été modifié."));
        return;
    }
    // The name shown leaves out ".txt".
    Message(QStringLiteral("Enregistré sous le nom : ") + nom);
}
