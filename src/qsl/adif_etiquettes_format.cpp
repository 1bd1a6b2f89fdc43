/*
 * Turns the QSOs chosen in the main list into ADIF label records, and works out which chosen QSOs
 * become QSL sent. Position_QSO_Choisi matches a chosen line to a list line by its first 110
 * characters, and both Format_ADIF_Etiquettes and Marquer_QSL_Envoyees rely on it. Records are
 * read at fixed record columns after Record_De_Ligne, while marking reads list lines, whose
 * columns are shifted by Decalage_Liste. Marquer_QSL_Envoyees leaves the list untouched and
 * returns the new lines with their positions for the caller to apply.
 */
#include "qsl/adif_etiquettes.h"

#include "interchange/export_adif.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

namespace {

// Length of the key that identifies a chosen QSO in the main list.
constexpr int Longueur_Cle = 110;

// Fields are separated by a single blank, so the first field of a line gets none.
void Champ(std::string &l, std::string_view balise, std::string_view valeur)
{
    if (!l.empty())
        l += ' ';
    l += Texte_Champ_ADIF(balise, valeur);
}

// Optional fields with an empty value are left out, tag and all.
void Champ_Si_Rempli(std::string &l, std::string_view balise, std::string_view valeur)
{
    if (!valeur.empty())
        Champ(l, balise, valeur);
}

// "hh:mm" written "hhmm": the first two and the last two characters of the trimmed field.
std::string Heure(std::string_view record, Champ_Record c)
{
    const std::string t = Trim(Mid(record, c.debut, 5));
    return Left(t, 2) + Right(t, 2);
}

} // namespace

int Position_QSO_Choisi(const std::vector<std::string> &liste, std::string_view ligne_choisie)
{
    // The key is the first 110 characters, or the whole line when it is shorter.
    const std::string_view cle = ligne_choisie.substr(0, std::min<std::size_t>(ligne_choisie.size(), Longueur_Cle));
    if (cle.empty())
        return -1;
    // A list line shorter than the key length is compared whole.
    auto egale = [&](const std::string &l) { return std::string_view(l).substr(0, Longueur_Cle) == cle; };
    const int n = Numero_De_Ligne(ligne_choisie);
    // The number carried by the chosen line is tried first as a 1-based position, and it is used
    // only when that line really has the same key.
    if (n >= 1 && n <= static_cast<int>(liste.size()) && egale(liste[static_cast<std::size_t>(n - 1)]))
        return n - 1;
    // Otherwise the scan returns the first list line with the key, so duplicates resolve to the
    // earliest one.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (egale(liste[i]))
            return static_cast<int>(i);
    return -1;
}

std::string Bande_ADIF_Etiquette(std::string_view bande)
{
    const std::string b = Trim(bande);
    // A band that Index_Bande_De does not know is written "XX.m" rather than being dropped.
    return Index_Bande_De(b) >= 0 ? Bandes_ADIF(b) : "XX.m";
}

// Each field comes from a fixed record column: for example, the call is 12 characters from column
// 11 and the mode is 7 from column 60.
std::string Enregistrement_ADIF_Etiquette(std::string_view r)
{
    std::string l;
    l.reserve(260);
    Champ(l, "<call:", Trim(Mid(r, 11, 12)));
    Champ_Si_Rempli(l, "<gridsquare:", Trim(Mid(r, 42, 6)));
    Champ(l, "<band:", Bande_ADIF_Etiquette(Mid(r, 50, 8)));
    Champ(l, "<mode:", Trim(Mid(r, 60, 7)));
    Champ(l, "<qso_date:", Trim(Date_ADIF(r)));
    Champ(l, "<time_on:", Heure(r, Col::Debut));
    Champ(l, "<time_off:", Heure(r, Col::Fin));
    Champ(l, "<rst_sent:", Trim(Mid(r, 69, 8)));
    Champ(l, "<rst_rcvd:", Trim(Mid(r, 79, 8)));
    Champ_Si_Rempli(l, "<comment:", Trim(Mid(r, 169, 30)));
    Champ_Si_Rempli(l, "<APP_LOGGER32_USER_1:", Trim(Mid(r, 37, 2)));
    Champ_Si_Rempli(l, "<QTH:", Trim(Mid(r, 89, 20)));
    // The state is read at the record column, without Decalage_Liste, because r is a record and
    // not a list line.
    const char etat = Car(r, Col::Etat_QSL.debut);
    // The states map as follows: '1' gives N/N, '2' gives sent only, '3' gives received only, and
    // '4' gives both; any other character gives N/N.
    Champ(l, "<QSL_RCVD:", etat == '3' || etat == '4' ? "Y" : "N");
    Champ(l, "<QSL_SENT:", etat == '2' || etat == '4' ? "Y" : "N");
    // The end marker follows the last field directly, with no blank before it.
    l += "<eor>";
    return l;
}

std::vector<std::string> Format_ADIF_Etiquettes(const QString &indicatif_affiche, const std::vector<std::string> &choisies,
                                                const std::vector<std::string> &liste,
                                                std::vector<std::string> &introuvables)
{
    std::vector<std::string> lignes = Entete_ADIF(indicatif_affiche);
    // The first header line is replaced by a title naming the displayed call, so Entete_ADIF must
    // return at least one line.
    lignes[0] = Depuis_QString(QStringLiteral("Exportation pour impression étiquettes du log Tervane de ") +
                               indicatif_affiche + QStringLiteral(" au format ADIF"));
    lignes.reserve(lignes.size() + choisies.size());
    // A chosen line that is not found is appended to introuvables, which the caller gives. It is
    // never cleared here, so it keeps anything already in it.
    for (const std::string &c : choisies) {
        const int i = Position_QSO_Choisi(liste, c);
        if (i < 0)
            introuvables.push_back(c);
        else
            lignes.push_back(Enregistrement_ADIF_Etiquette(Record_De_Ligne(liste[static_cast<std::size_t>(i)])));
    }
    return lignes;
}

QString Nom_Fichier_Etiquettes(const QString &indicatif_stocke, const QDateTime &local)
{
    return QStringLiteral("Etiquette_") + indicatif_stocke + QLatin1Char('_') +
           local.toString(QStringLiteral("yyyy_MM_dd_HHmm")) + QStringLiteral(".adi");
}

Marquage_QSL Marquer_QSL_Envoyees(const std::vector<std::string> &liste, const std::vector<std::string> &choisies)
{
    Marquage_QSL m;
    const int colonne = Col::Etat_QSL.debut + Decalage_Liste; // 141 in a list line
    for (const std::string &c : choisies) {
        const int i = Position_QSO_Choisi(liste, c);
        if (i < 0) {
            m.introuvables.push_back(c);
            continue;
        }
        // A QSO chosen twice (a QSL list handed over twice) is marked once.
        const std::string &actuelle = liste[static_cast<std::size_t>(i)];
        std::string ligne = actuelle;
        // A later pending change for the same position replaces the line read. A QSO chosen twice
        // then reads '2' or '4' on its second pass and is skipped by the next test.
        for (const auto &[position, nouvelle] : m.changees)
            if (position == i)
                ligne = nouvelle;
        const char etat = Car(ligne, colonne);
        // Only '1' (none) and '3' (received) change. The size check makes sure both written
        // indexes exist.
        if ((etat != '1' && etat != '3') || ligne.size() < static_cast<std::size_t>(colonne + 1))
            continue;
        // '1' becomes '2' and '3' becomes '4'; the character after the state is blanked.
        ligne[static_cast<std::size_t>(colonne - 1)] = etat == '1' ? '2' : '4';
        ligne[static_cast<std::size_t>(colonne)] = ' ';
        m.changees.emplace_back(i, std::move(ligne));
    }
    return m;
}

QString Liste_QSO_Introuvables(const std::vector<std::string> &introuvables)
{
    QString t;
    // Each line starts with CRLF, so the text can be appended after a message. It takes 5
    // characters from the start, 8 from column 7 and the trimmed 12 from column 17.
    for (const std::string &l : introuvables)
        t += QStringLiteral("\r\n") + Vers_QString(Left(l, 5) + "  " + Mid(l, 7, 8) + "  " + Trim(Mid(l, 17, 12)));
    return t;
}
