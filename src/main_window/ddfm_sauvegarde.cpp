// Backup of the station's four working files to the files named by the prefix "Chemin
// Sauvegarde", and their restore.
#include "main_window/ddfm.h"

#include "interchange/export_adif.h"
#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/reglages.h"
#include "platform/ajout_en_place.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Fichier_Sauvegarde {
    const char *station;     // suffix of the station file in the program folder
    const char *sauvegarde;  // suffix added to the backup prefix
};
constexpr std::array<Fichier_Sauvegarde, 4> Fichiers_Sauvegarde = {{
    {".log", ".bak"},
    {"_Prefixe.txt", "_Prefixe.bak"},
    {"_Activite.txt", "_Activite.bak"},
    {"_Absent.txt", "_Absent.bak"},
}};

// Reads the stored prefix (the program folder when the key is absent) into Chemin_Sauvegarde
// and gives it as a usable native path, or an empty text.
QString Lire_Prefixe()
{
    G().Chemin_Sauvegarde =
        Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, Dossier_Programme());
    return Prefixe_Sauvegarde_Utilisable(G().Chemin_Sauvegarde);
}

QString Station(const Fichier_Sauvegarde &f)
{
    return Fichier_Station(QString::fromLatin1(f.station));
}

QString Copie(const QString &prefixe, const Fichier_Sauvegarde &f)
{
    return prefixe + QString::fromLatin1(f.sauvegarde);
}

QString Natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// The backup set under a prefix, stopped half replaced by an earlier run, made one generation
// again before it is read or replaced; the scratch files of its writes go. Nothing is done outside
// an existing folder. False when it could not be made whole (it is then left as it is).
bool Remettre_En_Etat_Sauvegarde(const QString &prefixe)
{
    if (!QFileInfo(prefixe).absoluteDir().exists())
        return true;
    QStringList copies;
    for (const auto &f : Fichiers_Sauvegarde)
        copies << Copie(prefixe, f);
    const bool ok = Achever_Ensemble(copies.front()) && Reparer_Precedents(copies);
    Nettoyer_Restes(copies);
    return ok;
}

const QString Ensemble_Inacheve = QStringLiteral("les fichiers de sauvegarde, laissés à moitié remplacés par un arrêt "
                                                 "du programme, n'ont pas pu être remis en état");

} // namespace

void DDFM::Remettre_En_Etat_Fichiers()
{
    // The sets that could not be made whole, as shown, and the first target each is named after;
    // the names found taken on the way, told in the same message.
    Noms_Occupes occupes;
    QStringList restes, premiers;
    for (const QString &premier : Achever_Ensembles(Dossier_Programme())) {
        restes << Natif(premier);
        premiers << premier;
    }
    // A line an export was appending to an award program's file when the program was stopped is
    // made whole (or left alone when that program has written its file since).
    Regler_Ajouts_Interrompus();
    // The files the program writes, beside each of which Nettoyer_Restes finds by their names the
    // scratch files its writes leave, whichever write it was. The scratch files of the program
    // folder named by the program itself (the prefix file's update, the log's rewrites through a
    // scratch file, the nomenclature, the imports) go too: each lives only while its write runs.
    QStringList fichiers;
    for (const char *nom : {"Temporaire1.txt", "Temporaire4.txt", "Temporaire5.txt", "Temporaire7.txt", "Temporaire8.txt"}) {
        fichiers << Chemin_Programme(QString::fromLatin1(nom));
        Retirer_Fichier_Propre(fichiers.back());
    }
    // The installed files (templates, nomenclature), the settings store's file and the scratch
    // file it is written through.
    for (const QString &nom : Fichiers_Installes())
        fichiers << Chemin_Programme(nom);
    const QString reglages = Base_Registre::Fichier(Reglages::Application);
    Retirer_Fichier_Propre(reglages + QStringLiteral(".tmp"));
    fichiers << reglages << reglages + QStringLiteral(".tmp");
    const QString &indicatif = G().Indicatif_Station;
    if (indicatif != Reglages::Pas_De_Station) {
        // The station's files, and so the files named after them (the copies a reset keeps, the
        // side file of a cut end…).
        fichiers << Fichiers_De_La_Station();
        const QString prefixe = Lire_Prefixe();
        if (!prefixe.isEmpty() && !Remettre_En_Etat_Sauvegarde(prefixe)) {
            restes << Natif(prefixe) + QStringLiteral(" (.bak, _Prefixe.bak, _Activite.bak, _Absent.bak)");
            premiers << Copie(prefixe, Fichiers_Sauvegarde.front());
        }
    }
    Nettoyer_Restes(fichiers);
    if (restes.isEmpty() && occupes.Noms().isEmpty())
        return;
    // Files of the station left so would be replaced by the next start, with whatever were written
    // into them from now: nothing is. A journal that could not be read tells nothing of its set:
    // neither which files it replaced, nor what it kept beside them.
    QStringList illisibles;
    const bool station = !Fichiers_Station_En_Suspens(&illisibles).isEmpty();
    if (indicatif != Reglages::Pas_De_Station)
        if (const QString prefixe = Lire_Prefixe(); !prefixe.isEmpty() && QFileInfo(prefixe).absoluteDir().exists())
            Fichiers_En_Suspens(QFileInfo(prefixe).absolutePath(), &illisibles);
    const bool lisibles = std::any_of(premiers.begin(), premiers.end(), [&](const QString &premier) {
        const QStringList journaux = Journaux_Ensemble(premier);
        return std::none_of(journaux.begin(), journaux.end(), [&](const QString &j) { return illisibles.contains(j); });
    });
    for (QString &j : illisibles)
        j = Natif(j);
    QString en_travers;
    for (const QString &nom : occupes.Noms())
        en_travers += QStringLiteral("\r\n\r\n") + Noms_Occupes::Texte(nom, QStringLiteral("puis relancez le programme"));
    // Every set whole all the same (one undone instead of finished, say): only what stood in the way.
    if (restes.isEmpty()) {
        services().Message(en_travers.mid(4), Boutons::OK, Icone::Exclamation);
        return;
    }
    services().Message(QStringLiteral("Des fichiers que le programme remplaçait ensemble quand il a été arrêté n'ont "
                                      "pas pu être remis en état :\r\n\r\n") +
                           restes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\nIls restent tels quels.") +
                           en_travers +
                           (lisibles && en_travers.isEmpty()
                                ? QStringLiteral(" Ce qu'il faut pour les remettre en état est gardé à côté d'eux : leurs "
                                                 "anciens contenus sous leur nom suivi de « .precedent », leurs nouveaux "
                                                 "contenus en attente sous un nom qui le dit.")
                                : QString()) +
                           (illisibles.isEmpty()
                                ? QString()
                                : QStringLiteral(" Le journal de l'opération n'a pas pu être lu (") +
                                      illisibles.join(QStringLiteral(", ")) +
                                      QStringLiteral(") : le programme ne peut savoir ni quels fichiers elle remplaçait, "
                                                     "ni lesquels avaient déjà reçu leur nouveau contenu. Vérifiez le "
                                                     "disque.")) +
                           (station ? QStringLiteral("\r\n\r\nJusqu'à ce qu'un démarrage les remette en état, rien n'est "
                                                     "écrit dans les fichiers de la station : aucun QSO ne peut être "
                                                     "enregistré. Quittez le programme puis relancez-le.")
                                    : QString()),
                       Boutons::OK, Icone::Exclamation);
}

bool DDFM::Sauvegarde_Auto(QString *raison)
{
    QString pourquoi;
    const bool fait = [&] {
        const QString prefixe = Lire_Prefixe();
        if (prefixe.isEmpty()) {
            pourquoi = QStringLiteral("le chemin de sauvegarde n'est pas utilisable. Aucun fichier de sauvegarde n'a "
                                      "été modifié.");
            return false;
        }
        if (!Remettre_En_Etat_Sauvegarde(prefixe)) {
            pourquoi = Ensemble_Inacheve + QStringLiteral(". Aucune nouvelle sauvegarde n'a été faite.");
            return false;
        }
        // A station half replaced is no state to keep: the backup stays the last whole one.
        if (const QStringList en_suspens = Fichiers_Station_En_Suspens(); !en_suspens.isEmpty()) {
            pourquoi = QStringLiteral("les fichiers de la station sont restés à moitié remplacés (") +
                       en_suspens.join(QStringLiteral(", ")) +
                       QStringLiteral(") ; le prochain démarrage du programme les remettra en état. Aucun fichier "
                                      "de sauvegarde n'a été modifié.");
            return false;
        }
        // Each copy is written beside its backup file first; the four replace the backup files
        // together, once all are written.
        Fichiers_En_Attente copies;
        for (const auto &f : Fichiers_Sauvegarde) {
            const auto octets = Lire_Octets(Station(f));
            if (!octets) {
                pourquoi = QStringLiteral("le fichier ") + Natif(Station(f)) +
                           QStringLiteral(" est absent ou illisible. Aucun fichier de sauvegarde n'a été modifié.");
                return false;
            }
            if (!copies.Preparer(Copie(prefixe, f), *octets)) {
                pourquoi = QStringLiteral("le fichier ") + Natif(Copie(prefixe, f)) +
                           QStringLiteral(" n'a pas pu être écrit (disque plein ou fichier protégé ?). Aucun fichier "
                                          "de sauvegarde n'a été modifié.");
                return false;
            }
        }
        QString echec;
        bool remis = true;
        if (copies.Mettre_En_Place(&echec, &remis))
            return true;
        pourquoi = QStringLiteral("le fichier ") + Natif(echec) + QStringLiteral(" n'a pas pu être remplacé. ") +
                   (remis ? QStringLiteral("Aucun fichier de sauvegarde n'a été modifié.")
                          : QStringLiteral("ATTENTION : les fichiers de sauvegarde déjà remplacés n'ont pas tous pu "
                                           "être remis dans leur état précédent."));
        return false;
    }();
    if (raison)
        *raison = pourquoi;
    return fait;
}

void DDFM::Mnu_Sauvegarde_Click()
{
    QString raison;
    if (!Sauvegarde_Auto(&raison)) {
        services().Message(QStringLiteral("La sauvegarde des fichiers de la station ") + Indicatif_Affiche() +
                               QStringLiteral(" a échoué : ") + raison +
                               QStringLiteral("\r\n\r\nChemin de sauvegarde : ") + Natif(G().Chemin_Sauvegarde) +
                               QStringLiteral("\r\n\r\nVérifiez ce répertoire dans Options, Paramètres de sauvegarde."),
                           Boutons::OK, Icone::Exclamation);
        return;
    }
    Noter_Sauvegarde();
}

void DDFM::Noter_Sauvegarde()
{
    if (!Reglages::Ecrire_Station_Entier(Reglages::Cle::Numero_Sauvegarde, Log_QSO->Nombre())) {
        // The counter stays as the store holds it: the periodic backup comes again.
        Reglages::Signaler_Echec_Reglages(QStringLiteral("Les fichiers de la station ont été sauvegardés, mais le "
                                                         "nombre de QSO de cette sauvegarde n'a pas été retenu."));
        return;
    }
    G().Numero_Sauvegarde = Log_QSO->Nombre();
}

void DDFM::Mnu_Restauration_Click()
{
    // A prefix file rebuilt meanwhile would be written over the restored one.
    if (Refuser_Pendant_MAJ_Prefixe())
        return;
    const Reponse r = services().Message_Refus_Par_Defaut(
        QStringLiteral("   !!! ATTENTION !!! Tout les fichiers vont etre effacé\r\n"
                       "et remplacé par ceux de la derniere sauvegarde, Continuer ?"),
        Boutons::OK_Annuler, Icone::Critique);
    if (r != Reponse::OK)
        return;
    // A file that ends with the beginning of a line is left for the start that sets it aside.
    if (!Aucun_Debut_De_Ligne_Laisse())
        return;

    const QString prefixe = Lire_Prefixe();
    if (prefixe.isEmpty()) {
        Message(QStringLiteral("Le chemin de sauvegarde « ") + G().Chemin_Sauvegarde +
                QStringLiteral(" » n'est pas utilisable.\r\nAucun fichier n'a été restauré."));
        return;
    }
    // A backup stopped half way is one generation again before anything of it is read.
    if (!Remettre_En_Etat_Sauvegarde(prefixe)) {
        Message(QStringLiteral("Restauration impossible : ") + Ensemble_Inacheve + QStringLiteral(" (") + Natif(prefixe) +
                QStringLiteral(").\r\nAucun fichier n'a été restauré."));
        return;
    }

    // Every backup must be there and readable before any station file is touched.
    QStringList absents;
    for (const auto &f : Fichiers_Sauvegarde)
        if (!Fichier_Existe(Copie(prefixe, f)))
            absents << Natif(Copie(prefixe, f));
    if (!absents.isEmpty()) {
        Message(QStringLiteral("Restauration impossible, il manque :\r\n\r\n") + absents.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\n\r\nAucun fichier n'a été restauré."));
        return;
    }
    std::array<std::string, 4> copies;
    for (std::size_t i = 0; i < Fichiers_Sauvegarde.size(); ++i) {
        auto octets = Lire_Octets(Copie(prefixe, Fichiers_Sauvegarde[i]));
        if (!octets) {
            Message(QStringLiteral("Le fichier de sauvegarde\r\n") + Natif(Copie(prefixe, Fichiers_Sauvegarde[i])) +
                    QStringLiteral("\r\nest illisible. Aucun fichier n'a été restauré."));
            return;
        }
        copies[i] = std::move(*octets);
    }
    constexpr std::size_t Prefixe = 1;
    const QString fichier_prefixe = Station(Fichiers_Sauvegarde[Prefixe]);
    std::optional<std::string> ancien_prefixe;
    if (Fichier_Existe(fichier_prefixe) && !(ancien_prefixe = Lire_Octets(fichier_prefixe))) {
        Message(QStringLiteral("Le fichier\r\n") + Natif(fichier_prefixe) +
                QStringLiteral("\r\nest illisible. Aucun fichier n'a été restauré."));
        return;
    }

    // The station's files are replaced as one set, which a stop leaves for the next start to
    // finish or undo before anything reads them. The backup's log may hold fewer QSOs than the
    // prefix file in place marks (an older backup) or more (a backup brought back after a reset):
    // while either log gives way to the other, the prefix file marks only what both prefix files
    // mark, so that at no point of the restore, or of its undoing, is it ahead of the log that
    // stands.
    Fichiers_En_Attente fichiers;
    bool prepare = true;
    QString echec;
    if (ancien_prefixe) {
        const std::string commun = Prefixes_Communs(copies[Prefixe], *ancien_prefixe);
        if (commun != *ancien_prefixe && !fichiers.Preparer(fichier_prefixe, commun)) {
            prepare = false;
            echec = fichier_prefixe;
        }
    }
    for (std::size_t i = 0; prepare && i < Fichiers_Sauvegarde.size(); ++i) {
        if (!fichiers.Preparer(Station(Fichiers_Sauvegarde[i]), copies[i])) {
            prepare = false;
            echec = Station(Fichiers_Sauvegarde[i]);
        }
    }
    bool remis = true;
    const bool en_place = prepare && fichiers.Mettre_En_Place(&echec, &remis);
    // Neither put in place nor put back: the set is tried again at once, to be finished or undone.
    if (!en_place && !remis)
        Achever_Ensembles(Dossier_Programme());
    const bool entier = Fichiers_Station_En_Suspens().isEmpty();
    const bool restaure = en_place || (!remis && entier && [&] {
        for (std::size_t i = 0; i < Fichiers_Sauvegarde.size(); ++i)
            if (Lire_Octets(Station(Fichiers_Sauvegarde[i])) != copies[i])
                return false;
        return true;
    }());
    if (restaure)
        Message(QStringLiteral("Les fichiers de la station ") + Indicatif_Affiche() +
                QStringLiteral(" ont été restaurés à partir de la sauvegarde\r\n") + Natif(prefixe));
    else
        Message(QStringLiteral("Le fichier\r\n") + Natif(echec) + QStringLiteral("\r\nn'a pas pu être remplacé. ") +
                (entier ? QStringLiteral("Les fichiers de la station sont restés tels qu'ils étaient.")
                        : QStringLiteral("ATTENTION : les fichiers de la station sont restés à moitié remplacés, ni "
                                         "restaurés ni remis dans leur état précédent ; le prochain démarrage du "
                                         "programme y achèvera la restauration, ou les y remettra. Jusque-là rien "
                                         "n'y est écrit : aucun QSO ne peut être enregistré. Quittez le programme "
                                         "puis relancez-le.")));
    // Files left as they were are what the window shows; otherwise what stands is loaded, so that
    // it shows what they hold.
    if (!restaure && remis && entier)
        return;

    Chargement_Log(G().Indicatif_Station);
    // The board follows the restored log, as at start-up.
    Recompter_Tableau(Etat.Bande_Tableau, QStringLiteral(" Départements sur "));
}
