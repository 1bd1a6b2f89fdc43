/*
 * Loads the station log into numbered list lines and writes each change to the file before the
 * list changes. Lecteur_QSO splits the file into records, cutting apart whole records joined on
 * one line, and Lire_Log puts a number before each. Every edit builds the whole file from the
 * records, writes it through Ecrire_Log, and only then takes the lines out of the model, changes
 * and renumbers them and puts them back, so a failed write leaves file and list as they were. Each
 * write first asks Fichiers_Station_Modifiables, which refuses while a group replacement is
 * pending or a station file ends with the beginning of a line.
 */
#include "log/journal.h"

#include "log/fin_coupee.h"
#include "log/qso.h"
#include "log/station_courante.h"
#include "log/vue_colonnes.h"
#include "platform/dossier.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Every record written to the log ends with CR LF, whatever ending it had when read.
constexpr std::string_view Fin_Ligne = "\r\n";

// The record of a list line: everything after its number and blank. A QSO loaded from a file
// line that is no single record, shorter or longer, is written back as it was read, never cut.
std::string_view Record_Vue(std::string_view ligne)
{
    // A line no longer than the offset yields an empty view, which Ajouter_Record writes as an
    // empty line.
    return ligne.size() > static_cast<std::size_t>(Decalage_Liste) ? ligne.substr(Decalage_Liste) : std::string_view();
}

// The 5-character right-aligned number and the blank, written at p (6 characters). Like
// Cadre_Droite, a number of more than five digits keeps its last five.
void Ecrire_Numero(char *p, int n)
{
    // Digits go from index 4 leftwards, with blanks before them and at index 5. So 42 gives "   42
    // ", 123456 stops after five digits as "23456 ", and a negative number gives "    0 ". No
    // terminating zero is written.
    std::memset(p, ' ', 6);
    unsigned v = n < 0 ? 0u : static_cast<unsigned>(n);
    int i = 4;
    do {
        p[i--] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && i >= 0);
}

// Puts number n in front of a list line's record: the line the log store keeps for QSO n.
void Renumeroter(std::string &ligne, int n)
{
    // A line too short to hold the number is padded with blanks first, so the write stays inside
    // the string.
    if (ligne.size() < static_cast<std::size_t>(Decalage_Liste))
        ligne.resize(Decalage_Liste, ' ');
    Ecrire_Numero(ligne.data(), n);
}

void Ajouter_Record(std::string &tout, std::string_view ligne)
{
    tout.append(Record_Vue(ligne));
    tout.append(Fin_Ligne);
}

std::string Nouveau_Contenu(std::size_t nombre_lignes)
{
    std::string tout;
    // Reserves room for every line as a full record with CR LF, plus a little, so the build rarely
    // reallocates.
    tout.reserve(nombre_lignes * (Longueur_Enregistrement + Fin_Ligne.size()) + 64);
    return tout;
}

QString Nom_Affiche(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

void Signaler_Echec_Ecriture(const QString &chemin)
{
    services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu \u00eatre \u00e9crit. "
                                      "Le log est rest\u00e9 tel qu'il \u00e9tait.")
                           .arg(Nom_Affiche(chemin)),
                       Boutons::OK, Icone::Critique);
}

// Writes the whole log file from its bytes, atomically; tells the operator on failure.
bool Ecrire_Log(const std::string &octets)
{
    // Each refusal has already shown its message, so none is added here.
    if (!Fichiers_Station_Modifiables())
        return false;
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    if (Ecrire_Octets(chemin, octets))
        return true;
    Signaler_Echec_Ecriture(chemin);
    return false;
}

// Takes the lines out of the model without copying them; Remplacer puts the new ones back.
std::vector<std::string> Sortir_Lignes(Modele_Lignes &liste)
{
    std::vector<std::string> v;
    // The model's vector is left empty until Remplacer; callers do this only after the file is
    // written, so a failed write never touches the model.
    v.swap(liste.Lignes_Modifiables());
    return v;
}

bool Deux_Chiffres(std::string_view t, std::size_t i, int &valeur)
{
    // Reads t[i] and t[i + 1] unchecked: Moment_QSO only calls it after checking that the record
    // is at least 27 long.
    const unsigned char a = static_cast<unsigned char>(t[i]), b = static_cast<unsigned char>(t[i + 1]);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return false;
    valeur = (a - '0') * 10 + (b - '0');
    return true;
}

int Jours_Du_Mois(int mois, int annee)
{
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Mois must be 1 to 12, which Moment_QSO checks first. For leap years, 2024 and 2000 give 29
    // for February and 1900 gives 28.
    if (mois == 2 && ((annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0))
        return 29;
    return jours[mois - 1];
}

// Columns of a record that the sort rewrites from its key: 9-10 after the date and 28-29 after
// the start time become blanks. `debut` is the index of the record's first column in the text.
// The text must hold a dated record (at least 27 columns); a shorter one than 29 columns is not
// lengthened.
void Reecrire_Date_Heure(std::string &texte, std::size_t debut)
{
    texte[debut + 8] = texte[debut + 9] = ' ';
    for (std::size_t i = debut + 27; i < std::min(texte.size(), debut + 29); ++i)
        texte[i] = ' ';
}

} // namespace

long long Moment_QSO(std::string_view r)
{
    // The record must start with "dd/mm/yy", with '/' at index 2 and 5, and hold "hh:mm" at index
    // 22 to 26; anything else is undated and gives -1.
    if (r.size() < 27 || r[2] != '/' || r[5] != '/' || r[24] != ':')
        return -1;
    int jour, mois, aa, heure, minute;
    if (!Deux_Chiffres(r, 0, jour) || !Deux_Chiffres(r, 3, mois) || !Deux_Chiffres(r, 6, aa) ||
        !Deux_Chiffres(r, 22, heure) || !Deux_Chiffres(r, 25, minute))
        return -1;
    const int annee = Annee_Complete(aa);
    // A day past the month's end, such as 30/02, or an hour or minute out of range also makes the
    // record undated.
    if (mois < 1 || mois > 12 || jour < 1 || jour > Jours_Du_Mois(mois, annee) || heure > 23 || minute > 59)
        return -1;
    // Each field takes two decimal places, so the numbers sort as the moments do: 15/03 at 14:05
    // in the year 2024 gives 202403151405.
    return ((((annee * 100LL + mois) * 100 + jour) * 100 + heure) * 100) + minute;
}

bool Lecteur_QSO::Suivant(std::string_view &record)
{
    constexpr std::size_t n = Longueur_Enregistrement;
    // Records left from a line of joined records are handed out first, one per call, before the
    // next line is read.
    while (accoles_.empty()) {
        std::string_view ligne;
        if (!lignes_.Suivante(ligne))
            return false;
        // Empty lines are skipped and are never a QSO.
        if (ligne.empty())
            continue;
        // A line counts as joined records only when it is longer than one record, a multiple of
        // its length, and made of whole records each ending in '*'. For example, 398 bytes with
        // '*' at the 199th and 398th give two records. Any other line, of any length, is one
        // record as it stands.
        bool accoles = ligne.size() > n && ligne.size() % n == 0;
        for (std::size_t i = 0; accoles && i < ligne.size(); i += n)
            accoles = Record_Entier(ligne.substr(i, n));
        if (!accoles) {
            record = ligne;
            return true;
        }
        accoles_ = ligne;
    }
    record = accoles_.substr(0, n);
    accoles_.remove_prefix(record.size());
    return true;
}

std::optional<Lignes> Lire_QSO_Log(const QString &chemin)
{
    const auto octets = Lire_Octets(chemin);
    // No value only when the bytes cannot be read; an empty file gives an empty list.
    if (!octets)
        return std::nullopt;
    Lignes qso;
    // One record plus CR LF per line, as a guess at the room needed.
    qso.reserve(octets->size() / (Longueur_Enregistrement + 2) + 1);
    Lecteur_QSO lecteur(*octets);
    std::string_view record;
    while (lecteur.Suivant(record))
        qso.emplace_back(record);
    return qso;
}

Etat_Chargement Lire_Log(const QString &chemin, std::vector<std::string> &lignes_liste)
{
    // Cleared first, so every return but OK leaves the list empty.
    lignes_liste.clear();
    const QFileInfo info(chemin);
    if (!info.exists())
        return Etat_Chargement::Absent;
    QFile f(chemin);
    // A folder, or anything else that is not a plain file, counts as unreadable rather than
    // absent.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return Etat_Chargement::Illisible;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Etat_Chargement::Illisible;

    const std::string_view tout(octets.constData(), static_cast<std::size_t>(octets.size()));
    // A line written by the program takes 201 bytes: that is enough room for a log of such lines.
    lignes_liste.reserve(std::min<std::size_t>(tout.size() / 201 + 1, Nombre_QSO_Maximum));
    char numero[6];
    int n = 1;
    Lecteur_QSO lecteur(tout);
    std::string_view record;
    for (; lecteur.Suivant(record); ++n) {
        // n is the number the record would take: with a limit of M, the record numbered M + 1
        // makes the whole log refused.
        if (n > Nombre_QSO_Maximum) {
            // Refused whole: never a log cut at the limit.
            lignes_liste.clear();
            return Etat_Chargement::Trop_Long;
        }
        // Each list line is the 6-character number and blank, followed by the record as read.
        Ecrire_Numero(numero, n);
        std::string &l = lignes_liste.emplace_back();
        l.reserve(6 + record.size());
        l.append(numero, 6);
        l.append(record);
    }
    return Etat_Chargement::OK;
}

// Returns the names, without folder, of this station's files that an unfinished group replacement
// still targets. When any of its journals cannot be read, all the station's files count as pending
// and the journals' paths go to illisibles.
QStringList Fichiers_Station_En_Suspens(QStringList *illisibles)
{
    QStringList station;
    for (const QString &f : Fichiers_De_La_Station())
        station << QFileInfo(f).fileName();
    QStringList journaux;
    const QStringList cibles = Fichiers_En_Suspens(Dossier_Programme(), &journaux);
    if (illisibles)
        *illisibles = journaux;
    if (!journaux.isEmpty())
        return station;
    QStringList en_suspens;
    for (const QString &cible : cibles)
        if (station.contains(QFileInfo(cible).fileName()))
            en_suspens << QFileInfo(cible).fileName();
    return en_suspens;
}

bool Aucun_Debut_De_Ligne_Laisse()
{
    const auto caracteres = [](std::size_t n) {
        return QString::number(n) + (n > 1 ? QStringLiteral(" caractères") : QStringLiteral(" caractère"));
    };
    const QString suite = QStringLiteral(" Tant qu'il y est, rien n'est écrit dans les fichiers de la station : ce qui vient "
                                         "d'être demandé n'a pas été fait, et aucun QSO ne peut être enregistré (ce début "
                                         "deviendrait sinon une ligne du fichier, ou serait perdu). Vérifiez le disque, "
                                         "puis quittez le programme et relancez-le : au démarrage, ce début %1 sera retiré "
                                         "du fichier et gardé dans %2 ; si quelque chose occupe un nom dont cette "
                                         "réparation a besoin, le démarrage le dira.");
    const QString log = Fichier_Station(QStringLiteral(".log")), prefixe = Fichier_Station(QStringLiteral("_Prefixe.txt"));
    QString texte;
    // The log is checked before the prefix file, and only the first one found ending with a cut
    // line is reported; for the log the message gives the length, for the prefix file the text
    // itself.
    if (const auto debut = Debut_De_Ligne_Final(log, Regle_Log()))
        texte = QStringLiteral("Le fichier %1 se termine par le début d'un QSO (%2), sans fin de ligne : une écriture de "
                               "ce fichier a été coupée, et ce début n'a pas pu en être retiré.")
                    .arg(Nom_Affiche(log), caracteres(debut->size())) +
                suite.arg(QStringLiteral("de QSO"), Nom_Affiche(Fichier_Partiel(log)));
    else if (const auto debut = Debut_De_Ligne_Final(prefixe, Regle_Prefixe()))
        texte = QStringLiteral("Le fichier %1 se termine par le début d'une ligne, sans fin de ligne : « %2 ». Une "
                               "écriture de ce fichier a été coupée, et ce début n'a pas pu en être retiré.")
                    .arg(Nom_Affiche(prefixe), Vers_QString(*debut)) +
                suite.arg(QStringLiteral("de ligne"), Nom_Affiche(Fichier_Partiel(prefixe)));
    // Nothing is cut at the end of either file, so the files may be written.
    if (texte.isEmpty())
        return true;
    services().Message(QStringLiteral("Erreur : ") + texte, Boutons::OK, Icone::Critique);
    return false;
}

// Checks, in this order, that no group replacement is pending and that neither the log nor the
// prefix file ends with the beginning of a line. Each false return has already shown the operator
// a critical message saying why.
bool Fichiers_Station_Modifiables()
{
    QStringList illisibles;
    const QStringList en_suspens = Fichiers_Station_En_Suspens(&illisibles);
    if (en_suspens.isEmpty())
        return Aucun_Debut_De_Ligne_Laisse();
    const QString suite = QStringLiteral("\r\n\r\nJusque-là rien n'y est écrit : ce qui vient d'être demandé n'a pas été "
                                         "fait, et aucun QSO ne peut être enregistré. Quittez le programme puis "
                                         "relancez-le.");
    // An unreadable journal makes every station file pending, so this message names the journals
    // rather than the files.
    if (!illisibles.isEmpty()) {
        QStringList noms;
        for (const QString &j : illisibles)
            noms << Nom_Affiche(j);
        services().Message(QStringLiteral("Le journal %1, qu'une opération qui remplaçait des fichiers ensemble "
                                          "(restauration, remise à zéro…) laisse tant qu'elle n'est pas achevée, n'a pas pu "
                                          "être lu : les fichiers de la station %2 sont peut-être restés à moitié "
                                          "remplacés. Le prochain démarrage du programme qui pourra le lire les remettra "
                                          "tous dans un même état.")
                                   .arg(noms.join(QStringLiteral(", ")), Indicatif_Affiche()) +
                               suite + QStringLiteral(" Vérifiez le disque."),
                           Boutons::OK, Icone::Critique);
        return false;
    }
    services().Message(QStringLiteral("Les fichiers de la station %1 sont restés à moitié remplacés : une opération qui "
                                      "les remplaçait ensemble (restauration, remise à zéro…) n'a pu être ni achevée ni "
                                      "défaite. Le prochain démarrage du programme les remettra tous dans un même état, "
                                      "et remplacera alors %2.")
                               .arg(Indicatif_Affiche(), en_suspens.join(QStringLiteral(", "))) +
                           suite,
                       Boutons::OK, Icone::Critique);
    return false;
}

bool Ajout_Ligne_Log(const std::string &record)
{
    if (!Fichiers_Station_Modifiables())
        return false;
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    // A last line without its end (a log edited by hand) is ended first: the new record never
    // joins the last QSO's line.
    std::optional<std::string> debut_reste;
    const bool ok = Ajouter_Ligne_Separee(chemin, record, true, Regle_Log(), &debut_reste);
    if (ok)
        return true;
    // Without a beginning left behind, this is an ordinary write failure; with one, the file now
    // ends with part of a record and the operator is told so.
    if (!debut_reste) {
        Signaler_Echec_Ecriture(chemin);
        return false;
    }
    // The beginning left is shorter than a QSO: the start sets it aside, and this QSO, refused
    // until then, is typed again.
    services().Message(QStringLiteral("Erreur : le fichier %1 se termine par le début d'un QSO (%2) dont "
                                      "l'écriture a échoué et qui n'a pas pu en être retiré. Le QSO n'est pas enregistré, "
                                      "et aucun QSO ne pourra l'être tant que le programme n'aura pas été relancé. "
                                      "Vérifiez le disque, notez ce QSO, puis quittez le programme et relancez-le : au "
                                      "démarrage, ce début de QSO sera retiré du log et gardé dans %3, et vous pourrez "
                                      "saisir ce QSO à nouveau.")
                           .arg(Nom_Affiche(chemin),
                                QString::number(debut_reste->size()) +
                                    (debut_reste->size() > 1 ? QStringLiteral(" caractères") : QStringLiteral(" caractère")),
                                Nom_Affiche(Fichier_Partiel(chemin))),
                       Boutons::OK, Icone::Critique);
    return false;
}

bool Log_Modifiable()
{
    if (!Fichiers_Station_Modifiables())
        return false;
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    // A log marked read-only is reported as a file that could not be written.
    if (!Fichier_Lecture_Seule(chemin))
        return true;
    Signaler_Echec_Ecriture(chemin);
    return false;
}

bool Reecriture_Log(const std::vector<std::string> &lignes)
{
    // The model's numbers are dropped: only the records go to the file, and the model is not
    // changed.
    std::string tout = Nouveau_Contenu(lignes.size());
    for (const auto &l : lignes)
        Ajouter_Record(tout, l);
    return Ecrire_Log(tout);
}

bool Reecriture_Log(const Modele_Lignes &liste)
{
    return Reecriture_Log(liste.Lignes());
}

bool Suppression_QSO(Modele_Lignes &liste, int index)
{
    const auto &lignes = liste.Lignes();
    // An index outside the list gives false, with no message and no write.
    if (index < 0 || index >= static_cast<int>(lignes.size()))
        return false;
    std::string tout = Nouveau_Contenu(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (static_cast<int>(i) != index)
            Ajouter_Record(tout, lignes[i]);
    if (!Ecrire_Log(tout))
        return false;

    auto v = Sortir_Lignes(liste);
    v.erase(v.begin() + index);
    for (std::size_t i = 0; i < v.size(); ++i)
        Renumeroter(v[i], static_cast<int>(i) + 1);
    liste.Remplacer(std::move(v));
    return true;
}

bool Modification_QSO(Modele_Lignes &liste, const std::string &ancienne, const std::string &nouvelle,
                      int /*numero_selectionne: the caller selects that line afterwards*/)
{
    const auto &lignes = liste.Lignes();
    // Whole list lines are compared, numbers included, and every equal line gets the new one.
    std::vector<std::size_t> egales;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i] == ancienne)
            egales.push_back(i);

    // No line to replace: the new line takes its place in text order, after its equals.
    std::size_t place = lignes.size();
    if (egales.empty())
        place = static_cast<std::size_t>(
            std::upper_bound(lignes.begin(), lignes.end(), nouvelle) - lignes.begin());

    std::string tout = Nouveau_Contenu(lignes.size() + 1);
    std::size_t k = 0;
    // The loop runs one past the last line so that a new line placed at the end is written too.
    for (std::size_t i = 0; i <= lignes.size(); ++i) {
        if (egales.empty() && i == place)
            Ajouter_Record(tout, nouvelle);
        if (i == lignes.size())
            break;
        // egales is in increasing order, so k walks along it together with i.
        if (k < egales.size() && egales[k] == i) {
            Ajouter_Record(tout, nouvelle);
            ++k;
        } else {
            Ajouter_Record(tout, lignes[i]);
        }
    }
    if (!Ecrire_Log(tout))
        return false;

    auto v = Sortir_Lignes(liste);
    if (egales.empty())
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(place), nouvelle);
    else
        for (std::size_t i : egales)
            v[i] = nouvelle;
    liste.Remplacer(std::move(v));
    return true;
}

std::optional<int> Insertion_QSO_Chronologique(Modele_Lignes &liste, const std::string &record)
{
    const auto &lignes = liste.Lignes();
    // A full log refuses the QSO with a warning, before any write.
    if (lignes.size() >= static_cast<std::size_t>(Nombre_QSO_Maximum)) {
        services().Message(QStringLiteral("Attention, le log contient d\u00e9j\u00e0 %1 QSO, le maximum : "
                                          "ce QSO n'est pas enregistr\u00e9.")
                               .arg(Nombre_QSO_Maximum),
                           Boutons::OK, Icone::Exclamation);
        return std::nullopt;
    }
    // At most Longueur_Enregistrement characters from the start of the given record are kept.
    const std::string_view nouveau = Mid_Vue(record, 1, Longueur_Enregistrement);
    const long long moment = Moment_QSO(nouveau);

    // Before the first QSO of the same moment or later. Undated QSOs count as the earliest.
    std::size_t place = lignes.size();
    // The first line whose moment is not earlier wins: with moments 100, 200, 200, 300 and a new
    // 200, place is 1 and the QSO gets number 2. An undated new QSO (-1) goes first.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Moment_QSO(Record_Vue(lignes[i])) >= moment) {
            place = i;
            break;
        }

    std::string tout = Nouveau_Contenu(lignes.size() + 1);
    for (std::size_t i = 0; i < place; ++i)
        Ajouter_Record(tout, lignes[i]);
    tout.append(nouveau);
    tout.append(Fin_Ligne);
    for (std::size_t i = place; i < lignes.size(); ++i)
        Ajouter_Record(tout, lignes[i]);
    if (!Ecrire_Log(tout))
        return std::nullopt;

    auto v = Sortir_Lignes(liste);
    // The model line starts with blanks where the number goes; the renumbering below fills them
    // in.
    std::string ligne(Decalage_Liste, ' ');
    ligne.append(nouveau);
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(place), std::move(ligne));
    for (std::size_t i = 0; i < v.size(); ++i)
        Renumeroter(v[i], static_cast<int>(i) + 1);
    liste.Remplacer(std::move(v));
    // The QSO's new number in the list, counted from 1.
    return static_cast<int>(place) + 1;
}

bool Trier_Lignes(Modele_Lignes &liste)
{
    const auto &lignes = liste.Lignes();
    const std::size_t n = lignes.size();

    // Sort keys, computed once: the moment (year, month, day, hour, minute), the call sign
    // (record columns 11-22) and the record from column 30 on.
    struct Cle {
        long long moment;
        std::string_view indicatif;
        std::string_view reste;
    };
    // These are views into the model's lines, valid while those lines stay in place; only the
    // moment is read after the lines are moved.
    std::vector<Cle> cles(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view r = Record_Vue(lignes[i]);
        cles[i] = {Moment_QSO(r), Mid_Vue(r, 11, 12), Mid_Vue(r, 30, Longueur_Enregistrement - 29)};
    }
    std::vector<int> ordre(n);
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&cles](int a, int b) {
        const Cle &x = cles[static_cast<std::size_t>(a)];
        const Cle &y = cles[static_cast<std::size_t>(b)];
        if (x.moment != y.moment)
            return x.moment < y.moment;
        // Two undated QSOs are never ordered, so stable_sort keeps them as they were.
        if (x.moment < 0)
            return false; // undated QSOs keep their order
        if (const int c = x.indicatif.compare(y.indicatif))
            return c < 0;
        return x.reste < y.reste;
    });

    std::string tout = Nouveau_Contenu(n);
    for (int i : ordre) {
        const std::size_t debut = tout.size();
        tout.append(Record_Vue(lignes[static_cast<std::size_t>(i)]));
        // Only dated records get their columns blanked, in the file bytes and in the model alike,
        // so the two stay the same.
        if (cles[static_cast<std::size_t>(i)].moment >= 0) {
            Reecrire_Date_Heure(tout, debut);
        }
        tout.append(Fin_Ligne);
    }
    if (!Ecrire_Log(tout))
        return false;

    auto v = Sortir_Lignes(liste);
    std::vector<std::string> triees;
    triees.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(ordre[k]);
        // Lines are moved, not copied, into sorted order, then renumbered from 1.
        std::string &l = triees.emplace_back(std::move(v[i]));
        Renumeroter(l, static_cast<int>(k) + 1);
        if (cles[i].moment >= 0)
            Reecrire_Date_Heure(l, Decalage_Liste);
    }
    liste.Remplacer(std::move(triees));
    return true;
}

int Remplace_Ligne_Fichier(const std::string &ancienne, const std::string &nouvelle, const QString &nom)
{
    // Returns -1 after a refusal or an error (already reported), 0 when no line matched and the
    // file was left alone, and otherwise the number of lines replaced.
    if (!Fichiers_Station_Modifiables())
        return -1;
    QString chemin = Chemin_Programme(nom);
    if (!QFileInfo(chemin).isFile()) {
        // File names of the program folder are compared without regard to case, so that
        // "<call>.Log" names the same log as "<call>.log", the name the loader reads: a name that
        // matches no file exactly takes the one file whose name differs from it only by case.
        // When several do ("F6ABC.log" and "F6ABC.LOG"), none is taken, so that no file is
        // rewritten in place of another.
        const QFileInfo demande(chemin);
        const QStringList trouves =
            demande.dir().entryList({demande.fileName()}, QDir::Files, QDir::NoSort);
        if (trouves.size() == 1)
            chemin = demande.dir().filePath(trouves.front());
    }
    // The file is read as records without numbers, with joined records cut apart, so ancienne must
    // be a bare record to match.
    std::optional<Lignes> lignes = QFileInfo(chemin).isFile() ? Lire_QSO_Log(chemin) : std::nullopt;
    if (!lignes) {
        services().Message(QStringLiteral("Erreur : le fichier %1 est introuvable ou illisible. "
                                          "Il n'a pas \u00e9t\u00e9 modifi\u00e9.")
                               .arg(Nom_Affiche(chemin)),
                           Boutons::OK, Icone::Critique);
        return -1;
    }
    int remplacees = 0;
    for (std::string &l : *lignes)
        if (l == ancienne) {
            l = nouvelle;
            ++remplacees;
        }
    if (remplacees == 0)
        return 0;
    if (!Remplacer_Via_Temporaire(Chemin_Programme(QStringLiteral("Temporaire4.txt")), chemin, *lignes)) {
        services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu \u00eatre \u00e9crit. "
                                          "Il est rest\u00e9 tel qu'il \u00e9tait.")
                               .arg(Nom_Affiche(chemin)),
                           Boutons::OK, Icone::Critique);
        return -1;
    }
    return remplacees;
}
