/*
 * Loads "<call>.log" into the main window's list and sets the QSO count. The list and the count
 * are cleared before reading, and the main window stays hidden unless the load succeeds. An
 * unreadable or oversized file ends the program through Refuser. A missing file only reports the
 * error and returns false. While the function runs, Chargement_Log_En_Cours reports true to other
 * code.
 */
#include "main_window/chargement_log.h"

#include "log/globales.h"
#include "log/journal.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "main_window/gestion_erreur.h"
#include "main_window/notices.h"
#include "platform/dossier.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {
// A log that cannot be loaded whole cannot be worked on: any later rewrite from a partial or
// empty list would destroy it. The operator is told, the file is left as it is and the
// program ends.
void Refuser(const QString &texte)
{
    // Override cursors stack, so they are restored until none is left and the message shows a
    // normal cursor.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    services().Message(texte, Boutons::OK, Icone::Critique);
    services().Quitter_Programme();
}
// True only while Chargement_Log is running; set and cleared by its Drapeau guard.
bool en_cours = false;
} // namespace

bool Chargement_Log_En_Cours()
{
    return en_cours;
}

bool Chargement_Log(const QString &indicatif)
{
    DDFM *w = DDFM::instance();
    if (!w)
        return false;
    // The guard's destructor clears the flag on every return, including the early ones.
    struct Drapeau {
        Drapeau() { en_cours = true; }
        ~Drapeau() { en_cours = false; }
    } drapeau;
    w->hide();
    Afficher_Chargement();

    Modele_Lignes &liste = *w->Liste_QSO->modele();
    // Clearing before the read means any failure leaves an empty list and Nombre_QSO at 0.
    liste.Vider();
    G().Nombre_QSO = 0;

    const QString nom = indicatif + QStringLiteral(".log");
    const QString chemin = Chemin_Programme(nom);
    std::vector<std::string> lignes;
    // Lire_Log is called only when the file exists; otherwise the state is Absent straight away.
    Etat_Chargement etat = QFileInfo::exists(chemin) ? Lire_Log(chemin, lignes) : Etat_Chargement::Absent;
    // A file that reads without error but has too many lines is turned into Trop_Long, and none of
    // its lines reach the list.
    if (etat == Etat_Chargement::OK && lignes.size() > static_cast<std::size_t>(Nombre_QSO_Maximum))
        etat = Etat_Chargement::Trop_Long;

    switch (etat) {
    case Etat_Chargement::OK:
        break;
    case Etat_Chargement::Absent:
        // A missing file is not fatal here: the function returns false with the main window still
        // hidden.
        Gestion_Erreur::Signaler_Fichier_Absent(QStringLiteral(".log"));
        return false;
    case Etat_Chargement::Illisible:
        Refuser(QStringLiteral("Erreur de lecture du fichier ") + chemin +
                QStringLiteral(" : il ne peut pas être lu.\nLe fichier n'a pas été modifié, Orbel_Tervane va se fermer."));
        return false;
    case Etat_Chargement::Trop_Long:
        Refuser(QStringLiteral("Erreur : le fichier ") + chemin + QStringLiteral(" contient plus de ") +
                QString::number(Nombre_QSO_Maximum) +
                QStringLiteral(" QSO, le maximum qu'Orbel_Tervane peut gérer.\nIl n'a pas été chargé et n'a pas été "
                               "modifié, Orbel_Tervane va se fermer."));
        return false;
    }

    // The lines are moved into the model and not used again here.
    liste.Remplacer(std::move(lignes));
    G().Nombre_QSO = liste.Nombre();
    // The caption shows the next number, so 250 loaded QSOs give "QSO numéro 251".
    w->Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(G().Nombre_QSO + 1));
    w->show();
    return true;
}
