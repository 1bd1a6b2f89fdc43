/*
 * Marks the QSL state of QSOs in the running station's log file and answers whether a QSL was
 * already sent or received for a call and band. Enregistrement_QSL works on the main window's
 * selected line and rewrites only the lines equal to its record. Enregistrement_QSL_Lot reads the
 * whole file, lets Appliquer_QSL change the lines in memory, and writes the file back once through
 * a temporary file. Both paths take their new record from Record_QSL_Mis_A_Jour, which holds the
 * state table, and their date from Date_QSL_Du_Jour.
 */
#include "qsl/maj_qsl.h"

#include "log/dates.h"
#include "log/journal.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <algorithm>

namespace {

// The station's call is trimmed before ".log" is added, so blanks around it never reach the file
// name.
QString Nom_Log()
{
    return Indicatif_Station().trimmed() + QStringLiteral(".log");
}

QString Chemin_Log()
{
    return Chemin_Programme(Nom_Log());
}

void Signaler_Lecture()
{
    services().Message(QStringLiteral("Erreur : le fichier %1 est introuvable ou illisible. "
                                      "Les QSL n'ont pas été enregistrées.")
                           .arg(Nom_Log()),
                       Boutons::OK, Icone::Critique);
}

void Signaler_Ecriture()
{
    services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu être écrit. Il est resté tel "
                                      "qu'il était, les QSL n'ont pas été enregistrées.")
                           .arg(Nom_Log()),
                       Boutons::OK, Icone::Critique);
}

// The lines go to Temporaire4.txt in the program folder first, and that file then takes the log's
// place.
bool Ecrire_Log(const Lignes &lignes)
{
    return Remplacer_Via_Temporaire(Chemin_Programme(QStringLiteral("Temporaire4.txt")), Chemin_Log(), lignes);
}

Resultat_QSL Enregistrement_QSL(int code, Sens_QSL sens)
{
    Services_Principaux *p = Principal();
    // With no main window the line is empty, so the length check below returns before p is used
    // again.
    const std::string ligne = p ? p->Log().Ligne_Selectionnee() : std::string();
    const std::string ancienne = Record_De_Ligne(ligne);
    Resultat_QSL r;
    if (ancienne.size() < static_cast<std::size_t>(Longueur_Enregistrement)) {
        services().Message(QStringLiteral("Aucun QSO complet du log n'est sélectionné : sa QSL n'a pas été "
                                          "enregistrée."),
                           Boutons::OK, Icone::Exclamation);
        r.etat = Resultat_QSL::Introuvable;
        return r;
    }
    // An empty result means the state would not rise, for example a QSO already marked received
    // being marked received again. The result is then Inchange, with nothing written and nothing
    // said.
    std::string nouvelle = Record_QSL_Mis_A_Jour(ancienne, code, sens, Date_QSL_Du_Jour());
    if (nouvelle.empty())
        return r;
    // A negative count is a failure, zero means no line of the file equals the old record, and a
    // positive count is the number of lines rewritten.
    const int remplacees = Remplace_Ligne_Fichier(ancienne, nouvelle, Nom_Log());
    if (remplacees < 0) {
        r.etat = Resultat_QSL::Echec;
        return r;
    }
    if (remplacees == 0) {
        // Ligne_Selectionnee must not claim a state the file does not hold.
        services().Message(QStringLiteral("Le QSO n° %1 avec %2 n'est plus dans le log tel qu'il a été "
                                          "choisi : sa QSL n'a pas été enregistrée.")
                               .arg(Numero_De_Ligne(ligne))
                               .arg(Vers_QString(Trim(Mid(ancienne, Col::Indicatif.debut, Col::Indicatif.largeur)))),
                           Boutons::OK, Icone::Exclamation);
        r.etat = Resultat_QSL::Introuvable;
        return r;
    }
    // The first Decalage_Liste characters of the old list line, which hold its number and blank,
    // are kept in front of the new record.
    p->Log().Noter_Ligne_Selectionnee(Left(ligne, Decalage_Liste) + nouvelle);
    r.etat = Resultat_QSL::Mis_A_Jour;
    r.Nouvelle_Ligne_QSO = std::move(nouvelle);
    return r;
}

bool Controle_QSL(const std::string &indicatif, const std::string &bande, char a, char b)
{
    const std::optional<Lignes> lignes = Lire_QSO_Log(Chemin_Log());
    if (!lignes)
        return false;
    // The whole call field takes part, so that a call of 11 or 12 characters is found and a call
    // of 10 does not answer for a longer one that begins with it.
    return std::any_of(lignes->begin(), lignes->end(), [&](const std::string &l) {
        // Only the two given state digits count, so a log holding the call and band in state 1
        // answers false.
        const char etat = Car(l, Col::Etat_QSL.debut);
        return (etat == a || etat == b) && Champ_Net(l, Col::Indicatif) == indicatif &&
               Trim(Mid(l, Col::Bande.debut, 8)) == bande;
    });
}

} // namespace

int Code_QSL_De(std::string_view record)
{
    // Car reads the 1-based column, and a blank or any character that is not a digit gives code 0.
    const char c = Car(record, Col::Etat_QSL.debut);
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string Record_QSL_Mis_A_Jour(std::string_view record, int code, Sens_QSL sens, std::string_view date)
{
    if (record.size() < static_cast<std::size_t>(Longueur_Enregistrement))
        return {};
    const bool recue = sens == Sens_QSL::Recue;
    char etat;
    // The state table, traced: 0 or 1 becomes 3 on received and 2 on sent. 2 (sent) becomes 4 only
    // on received, and 3 (received) becomes 4 only on sent. Every other code, 4 included, gives ""
    // so that nothing is written.
    switch (code) {
    case 0:
    case 1:
        etat = recue ? '3' : '2';
        break;
    case 2:
        if (!recue)
            return {};
        etat = '4';
        break;
    case 3:
        if (recue)
            return {};
        etat = '4';
        break;
    default:
        return {};
    }
    std::string r(record);
    // Etat_QSL.debut is 1-based, so debut - 1 is the digit's index. The character just after the
    // digit is blanked as well.
    r[static_cast<std::size_t>(Col::Etat_QSL.debut - 1)] = etat;
    r[static_cast<std::size_t>(Col::Etat_QSL.debut)] = ' ';
    const Champ_Record champ = recue ? Col::Date_QSL_Recue : Col::Date_QSL_Envoyee;
    // Only the date field of the direction being marked is rewritten; the other direction's date
    // stays as it was.
    r.replace(static_cast<std::size_t>(champ.debut - 1), static_cast<std::size_t>(champ.largeur),
              Cadre(date, champ.largeur));
    return r;
}

std::string Date_QSL_Du_Jour()
{
    const Services_Principaux *p = Principal();
    // Without the main window the stored station option is read, and it defaults to UTC when it
    // was never set.
    const bool utc = p ? p->Heure_UTC() : Reglages::Lire_Station_Booleen(Reglages::Cle::Heure_UTC, true);
    return utc ? Date_Jour_UTC() : Date_Jour_Locale();
}

Bilan_QSL Appliquer_QSL(std::vector<std::string> &fichier, const std::vector<std::string> &lignes_liste,
                        Sens_QSL sens, std::string_view date)
{
    Bilan_QSL bilan;
    const int n = static_cast<int>(fichier.size());
    for (const auto &ligne : lignes_liste) {
        // The whole record names the QSO: a twin that differs only in its QSL state or dates is
        // another QSO, which the operator did not tick.
        const std::string record = Record_De_Ligne(ligne);
        int i = Numero_De_Ligne(ligne) - 1;
        // The number is tried first. When it is out of range or its line has changed, the first
        // equal line in the file is used instead. A list line given twice is therefore only found
        // the second time if an unchanged twin remains.
        if (i < 0 || i >= n || fichier[static_cast<std::size_t>(i)] != record) {
            i = -1;
            for (int j = 0; j < n && i < 0; ++j)
                if (fichier[static_cast<std::size_t>(j)] == record)
                    i = j;
        }
        // A short record cannot hold the fields, so it is reported as not found rather than
        // counted as unchanged.
        if (i < 0 || record.size() < static_cast<std::size_t>(Longueur_Enregistrement)) {
            bilan.introuvables.push_back(ligne);
            continue;
        }
        std::string &actuel = fichier[static_cast<std::size_t>(i)];
        // The state is read from the current file line, not from the list line, although the two
        // are equal when found.
        std::string nouveau = Record_QSL_Mis_A_Jour(actuel, Code_QSL_De(actuel), sens, date);
        if (nouveau.empty()) {
            ++bilan.inchanges;
        } else {
            actuel = std::move(nouveau);
            ++bilan.mis_a_jour;
        }
    }
    return bilan;
}

Bilan_QSL Enregistrement_QSL_Lot(const std::vector<std::string> &lignes_liste, Sens_QSL sens)
{
    Bilan_QSL refus;
    refus.ecrit = false;
    if (!Fichiers_Station_Modifiables())
        return refus;
    auto lignes = Lire_QSO_Log(Chemin_Log());
    if (!lignes) {
        Signaler_Lecture();
        return refus;
    }
    Bilan_QSL bilan = Appliquer_QSL(*lignes, lignes_liste, sens, Date_QSL_Du_Jour());
    // Nothing is written when no record changed. After a failed write, mis_a_jour is zeroed
    // because the file was left as it was.
    if (bilan.mis_a_jour > 0 && !Ecrire_Log(*lignes)) {
        Signaler_Ecriture();
        bilan.ecrit = false;
        bilan.mis_a_jour = 0;
    }
    return bilan;
}

Resultat_QSL Enregistrement_QSL_Recue(int Code_QSL)
{
    return Enregistrement_QSL(Code_QSL, Sens_QSL::Recue);
}

Resultat_QSL Enregistrement_QSL_Envoyee(int Code_QSL)
{
    return Enregistrement_QSL(Code_QSL, Sens_QSL::Envoyee);
}

bool Controle_QSL_Envoyee(const std::string &indicatif, const std::string &bande)
{
    return Controle_QSL(indicatif, bande, '2', '4');
}

bool Controle_QSL_Recue(const std::string &indicatif, const std::string &bande)
{
    return Controle_QSL(indicatif, bande, '3', '4');
}
