/*
 * Checks and stores new award names, and reads and writes the award list saved by a backup. Each
 * store write goes through one Ecritures batch, so the count and the names are saved together.
 * Fichier_Sauvegarde_Activite chooses the file that Lecture_Sauvegarde_Activite reads, and
 * Ecrire_Activites stores the names read.
 */
#include "awards/activites.h"

#include "log/reglages.h"
#include "log/station_courante.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <QDir>

using namespace Reglages;

QString Refus_Nouvelle_Activite(const QString &nom, const QStringList &activites)
{
    // A name made only of blanks is refused as empty. Any other name is checked and stored as
    // typed, outer blanks included.
    if (nom.trimmed().isEmpty())
        return QStringLiteral("Tapez le nom du nouveau diplôme.");
    for (QChar c : nom)
        if (Caractere_Interdit_Fichier(c))
            return QStringLiteral("Le nom d'un diplôme ne peut pas contenir le caractère « ") + c + QStringLiteral(" ».");
    // The comparison ignores case: "iota" is refused when "IOTA" is listed.
    if (activites.contains(nom, Qt::CaseInsensitive))
        return QStringLiteral("Le diplôme ") + nom + QStringLiteral(" est déjà dans la liste.");
    // Checked last, so a full list still reports an earlier reason first.
    if (activites.size() >= Nombre_Activites_Maximum)
        return QStringLiteral("La liste des diplômes est complète.");
    return {};
}

bool Ajouter_Activite(const QString &nom, QString &refus)
{
    const QStringList activites = Lire_Activites(2, QStringLiteral("Err4"));
    refus = Refus_Nouvelle_Activite(nom, activites);
    if (!refus.isEmpty())
        return false;
    // The new name takes index n, just after the last one. With 3 awards (0 to 2), it goes to
    // Activite3 and the stored count becomes 4.
    const int n = static_cast<int>(activites.size());
    Noter_Nb_Activite(n);
    // The name and the new count in one write: the list is either the old one or the longer one.
    if (!Ecritures().Station(Cle::Activite_N(n), nom).Station_Entier(Cle::NB_Activite, n + 1).Enregistrer()) {
        refus = Texte_Echec_Reglages(QStringLiteral("Le diplôme ") + nom + QStringLiteral(" n'a pas été ajouté."));
        return false;
    }
    return true;
}

QString Fichier_Sauvegarde_Activite()
{
    Noter_Chemin_Sauvegarde(Lire_Station(Cle::Chemin_Sauvegarde, Dossier_Programme()));
    const QString prefixe = Prefixe_Sauvegarde_Utilisable(Chemin_Sauvegarde());
    if (prefixe.isEmpty())
        return {};
    // cleanPath makes "dir/" and "dir" compare equal.
    if (QDir::cleanPath(prefixe) == QDir::cleanPath(Dossier_Programme()))
        return Fichier_Station(QStringLiteral("_Activite.txt"));
    return prefixe + QStringLiteral("_Activite.bak");
}

std::optional<QStringList> Lecture_Sauvegarde_Activite(const QString &chemin)
{
    const std::optional<Lignes> lignes = Lire_Lignes(chemin);
    if (!lignes)
        return std::nullopt;
    QStringList noms;
    for (const std::string &l : *lignes) {
        // A line of blanks only becomes an empty name instead of being dropped, so the names after
        // it keep their positions.
        const std::size_t debut = l.find_first_not_of(' ');
        noms << Vers_QString(debut == std::string::npos ? std::string_view() : std::string_view(l).substr(debut));
    }
    return noms;
}

bool Ecrire_Activites(const QStringList &noms)
{
    // Names past Nombre_Activites_Maximum are dropped, and the stored count is the number kept.
    const int n = static_cast<int>(std::min<qsizetype>(noms.size(), Nombre_Activites_Maximum));
    Ecritures e;
    e.Station_Entier(Cle::NB_Activite, n);
    for (int i = 0; i < n; ++i)
        e.Station(Cle::Activite_N(i), noms[i]);
    return e.Enregistrer();
}
