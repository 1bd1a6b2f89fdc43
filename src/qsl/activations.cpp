/*
 * Builds the two listings of one award's QSOs on one band: a printout from the records of the
 * station log file, and a text file from main-list lines turned back into records by
 * Record_De_Ligne. Both filter with QSO_De_Activite, so only the award index and the exact trimmed
 * band decide which QSOs appear. The printout numbers its own lines and goes to Imprimer_Lignes.
 * The text file keeps each matching main-list line cut to 116 characters, adds a footer, and is
 * written into the program folder under a name built from outside text made harmless by
 * Partie_Nom_Fichier.
 */
#include "qsl/activations.h"

#include "log/impression.h"
#include "log/qso.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/services.h"
#include "qsl/impression_log.h"

namespace {

// Maps a best QSL state to the printout's letter; any state other than '2', '3' or '4' (including
// '1' and a blank) gives 'S'.
char Lettre_QSL(char etat)
{
    switch (etat) {
    case '2': return 'E';
    case '3': return 'R';
    case '4': return 'C';
    default: return 'S';
    }
}

} // namespace

bool QSO_De_Activite(std::string_view record, int index, std::string_view bande)
{
    // The award columns are compared as a number, not as text; the band is cut at a fixed width of
    // 8, trimmed, then compared exactly.
    return Val_Entier(Mid(record, Col::Activite.debut, Col::Activite.largeur)) == index &&
           Trim(Mid(record, Col::Bande.debut, 8)) == bande;
}

std::string Ligne_Activation_Imprimee(int numero, std::string_view r)
{
    // The number is right-aligned in 5 columns and each field is padded to its fixed width, so
    // every value stands under its word of the heading line.
    std::string s = Cadre_Droite(std::to_string(numero), 5);
    s += "   ";
    s += Cadre(Mid(r, 1, 29), 29);
    s += Cadre(Mid(r, Col::Departement.debut, 13), 13);
    s += Reports_QTH_Remarques(r);
    s += Lettre_QSL(Car(r, Col::Etat_QSL.debut));
    return s;
}

Lignes Lignes_Activations_Imprimees(const Lignes &records, int index, const std::string &nom,
                                    const std::string &bande, const std::string &indicatif,
                                    const std::string &date)
{
    Lignes l;
    // The escapes are Windows-1252 bytes; "contact\xe9" "es" is split into two literals because a
    // hex escape would otherwise also swallow the following 'e' as a hex digit.
    l.push_back(std::string(10, ' ') + indicatif + "            Liste des activations " + nom +
                " contact\xe9" "es sur la bande " + bande + " au " + date);
    l.emplace_back();
    l.emplace_back();
    l.emplace_back("  N\xb0    Date      Indicatf    Debut  Dpt  Loc     RST R   RST E   N\xb0 Activite    "
                   "QTH ou Nom Activit\xe9          QSL");
    l.emplace_back();
    // n counts only the matching records, so the printed numbers run 1, 2, 3 … without gaps.
    int n = 0;
    for (const auto &r : records)
        if (QSO_De_Activite(r, index, bande))
            l.push_back(Ligne_Activation_Imprimee(++n, r));
    l.emplace_back();
    return l;
}

Lignes Lignes_Activations_Texte(const std::vector<std::string> &liste, int index, const std::string &nom,
                                const std::string &bande, const std::string &indicatif,
                                const std::string &date, const std::string &heure)
{
    Lignes l;
    l.push_back(std::string(8, ' ') + indicatif + "       Activations " + nom + " contact\xe9" "es bande " +
                bande + " au " + date + " \xe0 " + heure);
    l.emplace_back();
    l.emplace_back("   N\xb0   Date    Indicatif   Debut   Fin   Dpt  Locator Bande     Mode     RstE      "
                   "RstR      Activation");
    l.emplace_back();
    for (const auto &ligne : liste)
        if (QSO_De_Activite(Record_De_Ligne(ligne), index, bande))
            l.push_back(Left(ligne, 116));
    l.emplace_back();
    l.push_back(Ligne_Pied_Page());
    return l;
}

QString Partie_Nom_Fichier(QString texte)
{
    // Slashes are replaced first, so the name can never reach into another folder.
    texte.replace(QLatin1Char('/'), QLatin1Char('_'));
    texte.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Repeated until no ".." is left: for example, "a...b" becomes "a_.b".
    while (texte.contains(QStringLiteral("..")))
        texte.replace(QStringLiteral(".."), QStringLiteral("_"));
    return texte;
}

QString Nom_Export_Texte_Activations(const QString &indicatif, const QString &nom, const QString &bande,
                                     const std::string &date)
{
    // From "dd/mm/yyyy", Mid(date,1,2) gives dd, Mid(date,4,2) gives mm and Right(date,2) gives
    // yy, so the date becomes "dd_mm_yy".
    const std::string jour = Mid(date, 1, 2) + "_" + Mid(date, 4, 2) + "_" + Right(date, 2);
    return Partie_Nom_Fichier(indicatif) + QStringLiteral("_activations_") + Partie_Nom_Fichier(nom) +
           QStringLiteral("_") + Partie_Nom_Fichier(bande) + QStringLiteral("_au_") + Vers_QString(jour) +
           QStringLiteral(".txt");
}

bool Impression_Activations(int index, const QString &nom, const QString &bande)
{
    const auto records = Lire_Log_Station(Indicatif_Station());
    // When the station log cannot be read, nothing is printed and false is returned.
    if (!records)
        return false;
    return Imprimer_Lignes(8, Lignes_Activations_Imprimees(*records, index, Depuis_QString(nom),
                                                           Depuis_QString(bande),
                                                           Depuis_QString(Indicatif_Station()),
                                                           Date_Locale_Longue()),
                           Nom_Impression(QStringLiteral("activations")));
}

QString Export_Texte_Activations(const std::vector<std::string> &liste, int index, const QString &nom,
                                 const QString &bande)
{
    // The date is taken once, so the file name and the header line carry the same date.
    const std::string date = Date_Locale_Longue();
    const std::string heure =
        Depuis_QString(services().Maintenant_Local().time().toString(QStringLiteral("hh:mm")));
    const QString fichier = Nom_Export_Texte_Activations(Indicatif_Station(), nom, bande, date);
    if (!Ecrire_Lignes(Chemin_Programme(fichier),
                       Lignes_Activations_Texte(liste, index, Depuis_QString(nom), Depuis_QString(bande),
                                                Depuis_QString(Indicatif_Station()), date, heure))) {
        services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu être écrit.").arg(fichier),
                           Boutons::OK, Icone::Critique);
        // An empty name tells the caller that the file was not written; the operator has already
        // been told.
        return {};
    }
    return fichier;
}
