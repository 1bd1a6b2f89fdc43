#include "log/chargement_log.h"

#include "log/fin_coupee.h"
#include "log/journal.h"
#include "log/qso.h"
#include "log/services_principaux.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace {
// A log that cannot be loaded whole cannot be worked on: any later rewrite from a partial or
// empty list would destroy it. The operator is told, the file is left as it is and the
// program ends.
void Refuser(const QString &texte)
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    services().Message(texte, Boutons::OK, Icone::Critique);
    services().Quitter_Programme();
}

// An append cut short by a stop of the machine leaves part of a line at the end of the file:
// it is taken out and kept aside before the file is read, and the operator is told what to
// type again. The log and the prefix file are the two files the program appends to. An end
// longer than a QSO is more than a cut line: the operator is told how much was taken aside. The
// ends that a start stopped before telling them took aside are told as well.
struct Fins_Coupees {
    QStringList textes;
    QStringList signales; // the files of the ends told (Fichier_A_Signaler), to remove once shown
};

Fins_Coupees Reparer_Fins_Coupees(const QString &log)
{
    Fins_Coupees fins;
    const auto nom = [](const QString &c) { return c.mid(c.lastIndexOf(QLatin1Char('/')) + 1); };
    const auto caracteres = [](std::size_t n) {
        return QLocale(QLocale::French).toString(static_cast<qulonglong>(n)) +
               (n > 1 ? QStringLiteral(" caractères") : QStringLiteral(" caractère"));
    };
    // A set left under way that would replace a file takes whatever were written into it: its end
    // is left for the start that makes the set whole, and the file is read as it is.
    // A journal that cannot be read may be any set's: every file is then left for the start that reads it.
    QStringList en_suspens, illisibles;
    for (const QString &cible : Fichiers_En_Suspens(Dossier_Programme(), &illisibles))
        en_suspens << nom(cible);
    const auto reparer = [&](const QString &chemin, const Regle_Lignes &regle, const QString &quoi,
                             const QString &refaire) {
        if (en_suspens.contains(nom(chemin)) || !illisibles.isEmpty())
            return;
        const Fin_Reparee fin = Reparer_Fin_Fichier(chemin, regle);
        if (fin.etat == Fin_Fichier::Erreur) {
            QString texte = QStringLiteral("Erreur : la dernière ligne du fichier %1 est incomplète et n'a pas pu être "
                                           "retirée ; le fichier n'a pas été modifié.")
                                .arg(nom(chemin));
            for (const QString &occupe : fin.occupes)
                texte += QStringLiteral("\r\n\r\n") +
                         Noms_Occupes::Texte(occupe, QStringLiteral("puis relancez le programme, qui réparera alors la "
                                                                    "fin de ce fichier"));
            fins.textes << texte;
        }
        const std::vector<std::size_t> retires = Fins_A_Signaler(chemin);
        for (const std::size_t n : retires) {
            if (regle.longueur > 0 && n > regle.longueur)
                fins.textes << QStringLiteral("La fin du fichier %1 n'est pas faite de QSO complets : %2 sans fin de "
                                              "ligne, soit plus qu'un QSO, en ont été retirés et sont gardés dans %3. Ce "
                                              "qu'ils contiennent n'est pas dans le log : vérifiez ce fichier.")
                                   .arg(nom(chemin), caracteres(n), nom(Fichier_Partiel(chemin)));
            else
                fins.textes << QStringLiteral("%1 avant l'interruption du programme n'a pas été complètement écrit dans "
                                              "le fichier %2 : il en a été retiré et gardé dans %3 (%4). %5")
                                   .arg(quoi, nom(chemin), nom(Fichier_Partiel(chemin)), caracteres(n), refaire);
        }
        if (!retires.empty())
            fins.signales << Fichier_A_Signaler(chemin);
    };
    reparer(log, Regle_Log(), QStringLiteral("Le dernier QSO saisi"),
            QStringLiteral("Saisissez ce QSO à nouveau."));
    reparer(log.left(log.size() - 4) + QStringLiteral("_Prefixe.txt"), Regle_Prefixe(),
            QStringLiteral("Le dernier préfixe ajouté"), QStringLiteral("Ajoutez ce préfixe à nouveau."));
    return fins;
}

bool en_cours = false;
} // namespace

bool Chargement_Log_En_Cours()
{
    return en_cours;
}

bool Chargement_Log(const QString &indicatif)
{
    Services_Principaux *p = Principal();
    if (!p)
        return false;
    struct Drapeau {
        Drapeau() { en_cours = true; }
        ~Drapeau() { en_cours = false; }
    } drapeau;
    // The window stays on screen, drawn, while the log loads: disabled, so that nothing in it can
    // be used meanwhile (the missing-file window lets events run while it waits). It is enabled
    // again, its focus where it was, once the list holds the log; after a failure the program
    // ends and it stays disabled.
    p->Debut_Chargement_Log();
    p->Afficher_Chargement();

    Modele_Lignes &liste = p->Log().Modele();
    liste.Vider();

    const QString nom = indicatif + QStringLiteral(".log");
    const QString chemin = Chemin_Programme(nom);
    const Fins_Coupees reparations = QFileInfo::exists(chemin) ? Reparer_Fins_Coupees(chemin) : Fins_Coupees();
    std::vector<std::string> lignes;
    Etat_Chargement etat = QFileInfo::exists(chemin) ? Lire_Log(chemin, lignes) : Etat_Chargement::Absent;
    if (etat == Etat_Chargement::OK && lignes.size() > static_cast<std::size_t>(Nombre_QSO_Maximum))
        etat = Etat_Chargement::Trop_Long;

    switch (etat) {
    case Etat_Chargement::OK:
        break;
    case Etat_Chargement::Absent:
        p->Signaler_Fichier_Absent(QStringLiteral(".log"));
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

    liste.Remplacer(std::move(lignes));
    p->Fin_Chargement_Log();
    for (const QString &t : reparations.textes)
        services().Message(t, Boutons::OK, Icone::Exclamation);
    // Told: a later start says no more of them.
    for (const QString &f : reparations.signales)
        Retirer_Fichier_Propre(f);
    return true;
}
