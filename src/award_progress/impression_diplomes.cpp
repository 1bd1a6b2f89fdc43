/*
 * Prints the result list of an award window as text. The title names the station and the band and
 * mode of the count shown; the printout's column header follows, then each result line, then the
 * two verdict lines, each set apart by blank lines.
 */
#include "award_progress/fenetres_diplomes.h"

#include "log/impression.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/services.h"

void Fenetre_Diplome::Imprimer_Click()
{
    // An empty list is only reported; no printout is opened.
    if (Resultat->Nombre() == 0) {
        Message(QStringLiteral("Rien a imprimer"));
        return;
    }
    Impression_Texte impression(9, Nom_Impression(forme_.impression));
    // When Acceptee is false, the method stops before any line is written.
    if (!impression.Acceptee())
        return;
    // The title names the band (and mode) of the count printed, not whatever the boxes show now.
    QString titre = QString(forme_.retrait, QLatin1Char(' ')) + Indicatif_Station() + forme_.titre_impression +
                    bande_comptee_;
    if (!mode_comptee_.isEmpty())
        titre += QLatin1Char(' ') + mode_comptee_;
    titre += QStringLiteral(" le ") + services().Maintenant_Local().toString(QStringLiteral("dd/MM/yyyy"));
    impression.Ligne(titre);
    impression.Ligne(std::string_view());
    impression.Ligne(std::string_view(forme_.entete_impression));
    impression.Ligne(std::string_view());
    for (const std::string &l : Resultat->modele()->Lignes())
        impression.Ligne(std::string_view(Left(l, 87)));
    impression.Ligne(std::string_view());
    impression.Ligne(QLatin1Char(' ') + Label1->text());
    impression.Ligne(QLatin1Char(' ') + Label4->text());
    impression.Ligne(std::string_view());
    impression.Terminer(true);
}
