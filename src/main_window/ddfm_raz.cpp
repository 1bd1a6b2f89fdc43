// Reset of the running station's files to the blank templates.
#include "main_window/ddfm.h"

#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/journal.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The copies a reset keeps of each file, beside it: "<file>.avant_raz" the first time, then
// "<file>.avant_raz.2", ".3"… so that no reset ever replaces the copy an earlier one made.
const QString Suffixe_Avant_RAZ = QStringLiteral(".avant_raz");

// The suffix of this reset's copies: the first whose copies of the four files are all still
// free (nothing at all stands under their names, not even a link that names nothing), so that the
// copies of one reset bear one number.
QString Suffixe_Copies(const std::vector<Copie_Modele> &copies)
{
    for (int n = 1;; ++n) {
        const QString suffixe = n == 1 ? Suffixe_Avant_RAZ : Suffixe_Avant_RAZ + QLatin1Char('.') + QString::number(n);
        if (std::none_of(copies.begin(), copies.end(),
                         [&](const Copie_Modele &c) {
                             return Examiner_Nom(c.cible + suffixe, Taille_Max_Contenu) != Etat_Nom::Absent;
                         }))
            return suffixe;
    }
}

QString Question_Remise_A_Zero(const QString &indicatif, const QString &suffixe)
{
    // Short lines, and "Continuer ?" on a line of its own with a non-breaking blank, so that the
    // box never wraps a word alone.
    return QStringLiteral("!!! ATTENTION !!! tout les fichiers ") + indicatif +
           QStringLiteral(" vont etre effacé.\r\n\r\nUne copie de chaque fichier est d'abord gardée à côté de lui,\r\n"
                          "sous le nom « <fichier>") +
           suffixe + QStringLiteral(" », dans le dossier\r\n") + QDir::toNativeSeparators(Dossier_Programme()) +
           QStringLiteral("\r\n(les copies des remises à zéro précédentes sont gardées) ;\r\n"
                          "les sauvegardes de la station ne sont pas modifiées.\r\n\r\nContinuer\u00a0?");
}

} // namespace

void DDFM::Mnu_RAZ_All_Click()
{
    Globales &g = G();
    // The blank prefix file goes in place before the blank log, and comes back after the log when
    // the reset is undone: stopped at any point, the program leaves the prefix file behind the
    // log, never ahead.
    const std::vector<Copie_Modele> copies = {
        {Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")), Fichier_Station(QStringLiteral("_Prefixe.txt"))},
        {Chemin_Ressource(QStringLiteral("FXXXX.log")), Fichier_Station(QStringLiteral(".log"))},
        {Chemin_Ressource(QStringLiteral("FXXXX_Departement.txt")), Fichier_Station(QStringLiteral("_Departement.txt"))},
        {Chemin_Ressource(QStringLiteral("FXXXX_Locator.txt")), Fichier_Station(QStringLiteral("_Locator.txt"))},
    };
    const QString suffixe = Suffixe_Copies(copies);
    if (services().Message_Refus_Par_Defaut(Question_Remise_A_Zero(g.Indicatif_Station, suffixe),
                                            Boutons::OK_Annuler, Icone::Critique) != Reponse::OK)
        return;
    // A file that ends with the beginning of a line is left for the start that sets it aside.
    if (!Aucun_Debut_De_Ligne_Laisse())
        return;

    // Every template must be there before anything is touched.
    for (const Copie_Modele &c : copies) {
        if (!QFileInfo(c.modele).isFile()) {
            services().Message(QStringLiteral("Erreur : le fichier modèle ") + c.modele +
                                   QStringLiteral(" est introuvable. La remise à zéro n'a pas été faite, aucun "
                                                  "fichier n'a été modifié."),
                               Boutons::OK, Icone::Critique);
            return;
        }
    }

    // A copy of each file beside itself comes first, under its own name: the station's backup
    // set stays as it was. A copy is a name the program keeps for itself, written only where
    // nothing stands (never through a link), never over anything.
    for (const Copie_Modele &c : copies) {
        if (!QFileInfo::exists(c.cible))
            continue;
        const QString copie = c.cible + suffixe;
        const auto octets = Lire_Octets(c.cible);
        if (!octets || !Creer_Fichier_Propre(copie, *octets)) {
            services().Message(QStringLiteral("Erreur : la copie de sécurité ") + QDir::toNativeSeparators(copie) +
                                   QStringLiteral(" n'a pas pu être écrite. La remise à zéro n'a pas été "
                                                  "faite, aucun fichier n'a été modifié."),
                               Boutons::OK, Icone::Critique);
            return;
        }
    }

    QString erreur;
    const bool copie = Copier_Modeles(copies, erreur);

    // The list follows the file in every case.
    if (!Chargement_Log(g.Indicatif_Station))
        return;
    Recompter_Tableau(Etat.Bande_Tableau, QStringLiteral(" Dpts contactée sur  "));
    Frame3->setTitle(Frame3->title() + QStringLiteral(" en SSB"));
    Fond(Bande_A, Couleurs::Vert_Clair);
    Bande_A->setEnabled(true);
    Bande_A->setFocus();
    Fond(Mode_A, Couleurs::Jaune_Clair);
    if (!copie)
        services().Message(QStringLiteral("Erreur pendant la remise à zéro : ") + erreur, Boutons::OK,
                           Icone::Critique);
}
