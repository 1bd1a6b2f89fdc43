// The label window's ADIF button and the marking of the chosen QSOs as QSL sent.
#include "qsl/adif_etiquettes.h"

#include "interchange/export_adif.h"
#include "interchange/export_adif_fenetre.h"
#include "interchange/imports.h"
#include "log/chargement_log.h"
#include "log/journal.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

#include <QDir>

void Etiquettes::ADIF_Click()
{
    // The settings are saved first, so they are kept even when no file is written.
    Ecrire_Reglages();

    const QString dossier = Dossier_Export_ADIF();
    // Without a usable folder, no file is written and no update of the log is offered.
    if (dossier.isEmpty()) {
        Message(QStringLiteral("Aucun répertoire de sauvegarde utilisable n'est défini pour la station ") +
                Indicatif_Affiche() +
                QStringLiteral(".\r\nChoisissez-le dans Options, Paramètres de sauvegarde.\r\n\r\n"
                               "Le fichier ADIF des étiquettes n'a pas été écrit."));
        return;
    }
    const QString nom = Nom_Fichier_Etiquettes(Indicatif_Station(), services().Maintenant_Local());
    const QString chemin = QDir(dossier).filePath(nom);
    const Services_Principaux *p = Principal();
    // The header names the station as the main window shows it, or as the displayed call when
    // there is no main window.
    const QString station = p ? p->Texte_I_Station() : Indicatif_Affiche();
    std::vector<std::string> introuvables;
    // Chosen QSOs that are no longer in the log are gathered in introuvables; they are reported
    // later but do not stop the writing.
    const auto lignes = Format_ADIF_Etiquettes(station, Select_QSO::Lignes_Choisies(), Lignes_Log(), introuvables);
    if (!Ecrire_Lignes(chemin, lignes)) {
        Message(QStringLiteral("Erreur : le fichier ") + QDir::toNativeSeparators(chemin) +
                QStringLiteral(" n'a pas pu être écrit."));
        return;
    }
    // The folder is noted, and the update offered, only after the file has been written.
    Noter_Dossier_Echanges(chemin);
    if (!introuvables.empty())
        Message(QStringLiteral("Ces QSO ne sont plus dans le log tels qu'ils ont été choisis ; ils ne sont pas dans "
                               "le fichier :") +
                Liste_QSO_Introuvables(introuvables));
    Message(QStringLiteral("le fichier :  ") + nom +
            QStringLiteral("\r\n\r\n              a été sauvegardé dans le répertoire \r\n\r\n") +
            QDir::toNativeSeparators(dossier));
    Proposer_MAJ();
    // The ADIF export window, if it is loaded, is unloaded, so its next use starts afresh.
    Decharger<Export_Adif>();
}

void Etiquettes::Proposer_MAJ()
{
    if (services().Message(QStringLiteral("   Voulez vous mettre à jour le log ?"), Boutons::Oui_Non) == Reponse::Oui)
        MAJ_QSL_Envoyees();
}

void Etiquettes::MAJ_QSL_Envoyees()
{
    Services_Principaux *p = Principal();
    if (!p)
        return;
    // While the log is loading, the list may be incomplete, so no marking is done.
    if (Chargement_Log_En_Cours()) {
        Message(QStringLiteral("Le log est en cours de chargement : il n'a pas été mis à jour."));
        return;
    }
    Modele_Lignes &liste = p->Log().Modele();
    const Marquage_QSL m = Marquer_QSL_Envoyees(liste.Lignes(), Select_QSO::Lignes_Choisies());
    if (!m.changees.empty()) {
        // The file first, atomically; the list only once the file holds the new states.
        std::vector<std::string> lignes = liste.Lignes();
        // The new states go into a copy first: if Reecriture_Log fails, the list and the selection
        // stay as they were.
        for (const auto &[position, nouvelle] : m.changees)
            lignes[static_cast<std::size_t>(position)] = nouvelle;
        if (!Reecriture_Log(lignes))
            return;
        Log_En_Memoire &log = p->Log();
        for (const auto &[position, nouvelle] : m.changees) {
            // The selected line is compared with the old text before Changer replaces it, so the
            // selection follows the QSO to its new text; swapping these steps would lose the
            // selection.
            if (log.Ligne_Selectionnee() == liste.Lignes()[static_cast<std::size_t>(position)])
                log.Noter_Ligne_Selectionnee(nouvelle);
            liste.Changer(position, nouvelle);
        }
        // The board shows the QSL states now in the log.
        p->Recompter_Tableau_QSL();
    }
    // Chosen QSOs that are no longer in the log are reported even when none were marked.
    if (!m.introuvables.empty())
        Message(QStringLiteral("Ces QSO ne sont plus dans le log tels qu'ils ont été choisis ; ils n'ont pas été "
                               "marqués comme QSL envoyée :") +
                Liste_QSO_Introuvables(m.introuvables));
}
