/*
 * Keeps each station's prefix file, whose fixed-column lines are matched against call signs. At
 * call-sign entry, Cherche_Prefixe_Nouveau scans the file to announce a new prefix. A recorded QSO
 * raises a band flag in two steps: Preparer_Modif_Prefixe writes the new bytes to a scratch file
 * before the QSO is logged, and Modif_Prefixe::Mettre_En_Place renames it over the file
 * afterwards. Prefixes_Communs lowers one file's flags to another's, Ajout_Ligne_Prefixe appends a
 * hand-made line, and Mise_A_Jour_Prefixe rebuilds both files from the log.
 * G().MAJ_Prefixe_En_Cours and the installed journal lock are held for the whole rebuild, and
 * Ajout_Ligne_Prefixe refuses to run meanwhile.
 */
#include "log/prefixe.h"

#include "log/fin_coupee.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/qso.h"
#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "log/vue_colonnes.h"
#include "platform/dossier.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QFile>

#include <algorithm>

namespace {

// One flag per band of Liste_Bandes, in its order, starting at Colonne_Drapeaux; the length check
// in Ligne_Prefixe_Utilisable must cover column Colonne_Drapeaux - 1 + Nombre_Bandes for the flag
// reads to stay inside the line.
constexpr int Nombre_Bandes = static_cast<int>(Liste_Bandes.size());

// Columns 1-5 with blanks at both ends removed, e.g. "EA8    0000..." gives "EA8"; the view points
// into the line and must not outlive it.
std::string_view Prefixe_Vue(std::string_view ligne)
{
    return Trim_Vue(Mid_Vue(ligne, 1, 5));
}

// Calls f(line, offset of its first byte) for each line of the bytes (CR LF, LF or CR ends, a
// last line without end counts) until f returns true.
template <class F> void Pour_Chaque_Ligne(std::string_view octets, F &&f)
{
    Lecteur_Lignes lecteur(octets);
    std::string_view ligne;
    while (lecteur.Suivante(ligne))
        if (f(ligne, lecteur.Debut()))
            return;
}

// lastIndexOf gives -1 when there is no '/', so the +1 makes mid start at 0 and the whole string
// is returned.
QString Nom_Fichier(const QString &chemin)
{
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

// A function-local static, so the callback set by Definir_Verrou_Journal stays for the program's
// life; it is empty until then, which is why every caller tests it before calling.
std::function<void(bool)> &Verrou()
{
    static std::function<void(bool)> v;
    return v;
}

// Shown at call-sign entry; Message_Inconnu_Enregistrement is the one shown when a QSO is being
// recorded.
const QString Message_Inconnu_Saisie = QStringLiteral(
    "            Prefixe Inconnu, annulez la saisie du QSO\r\n"
    "Dans 'Outils' puis 'Ajout d'un Prefixe', renseignez les 2 fenetres\r\n"
    "                    Saisissez a nouveau le QSO");
const QString Message_Inconnu_Enregistrement = QStringLiteral(
    "Prefixe Inconnu, annulez la saisie du QSO\r\n"
    "Dans Fichier puis Ajout Prefixe, renseignez les 2 fenetres\r\n"
    "Saisissez a nouveau le QSO");

} // namespace

// ---- reading the lines ------------------------------------------------------------------------

bool Ligne_Prefixe_Utilisable(std::string_view ligne)
{
    // Checked before any flag is indexed, so the reads below never run past the line's end.
    if (ligne.size() < static_cast<std::size_t>(Longueur_Minimale_Ligne_Prefixe))
        return false;
    // A single non-digit flag takes the line out of every match, but no writer here drops or
    // changes it.
    for (int i = 0; i < Nombre_Bandes; ++i) {
        const char c = ligne[static_cast<std::size_t>(Colonne_Drapeaux - 1 + i)];
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string Prefixe_De(std::string_view ligne)
{
    return std::string(Prefixe_Vue(ligne));
}

std::string Pays_De(std::string_view ligne)
{
    return Mid(ligne, Colonne_Pays);
}

// An empty prefix matches every call sign, since zero characters always compare equal.
bool Prefixe_Correspond(std::string_view prefixe, std::string_view indicatif)
{
    return indicatif.size() >= prefixe.size() && indicatif.compare(0, prefixe.size(), prefixe) == 0;
}

int Ligne_Du_Prefixe(const Lignes &lignes, std::string_view indicatif)
{
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Ligne_Prefixe_Utilisable(lignes[i]) && Prefixe_Correspond(Prefixe_Vue(lignes[i]), indicatif))
            return static_cast<int>(i);
    return -1;
}

// try_emplace keeps the first line of a repeated prefix, which is what the first-line rule of
// Ligne_Du_Prefixe needs; plus_long_ bounds how many call-sign beginnings Ligne has to try.
Index_Prefixes::Index_Prefixes(const Lignes &lignes)
{
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (!Ligne_Prefixe_Utilisable(lignes[i]))
            continue;
        const std::string_view p = Prefixe_Vue(lignes[i]);
        premiere_.try_emplace(std::string(p), static_cast<int>(i));
        plus_long_ = std::max(plus_long_, p.size());
    }
}

int Index_Prefixes::Ligne(std::string_view indicatif) const
{
    // Every prefix that matches is a beginning of the call sign: try each, keep the first line.
    int meilleure = -1;
    // No key is longer than plus_long_, and no beginning is longer than the call sign, so the
    // shorter of the two is the last length worth trying.
    const std::size_t n = std::min(plus_long_, indicatif.size());
    std::string cle;
    // l starts at 0 so that an empty key (a blank prefix) is found, as Prefixe_Correspond would
    // match it. Example: "F"->3, "FK"->10 and call "FK8AB": l=1 gives 3, l=2 gives 10, and 3 is
    // kept because the smallest index wins.
    for (std::size_t l = 0; l <= n; ++l) {
        cle.assign(indicatif.substr(0, l));
        const auto it = premiere_.find(cle);
        if (it != premiere_.end() && (meilleure < 0 || it->second < meilleure))
            meilleure = it->second;
    }
    return meilleure;
}

QString Chemin_Fichier_Prefixe()
{
    return Fichier_Station(QStringLiteral("_Prefixe.txt"));
}

QString Chemin_Fichier_Absent()
{
    return Fichier_Station(QStringLiteral("_Absent.txt"));
}

// ---- look-up at call-sign entry -------------------------------------------------------------

bool Prefixe_Deja_Contacte(const std::vector<std::string> &liste_qso, std::string_view bande,
                           std::string_view prefixe)
{
    for (const std::string &l : liste_qso) {
        const std::string_view ligne(l);
        // Liste_QSO lines carry the log record's fields shifted by Decalage_Liste, which
        // Appliquer_Log reads without the shift; the band is its 8 columns trimmed and compared
        // exactly.
        if (Trim_Vue(Mid_Vue(ligne, Col::Bande.debut + Decalage_Liste, 8)) != bande)
            continue;
        if (Prefixe_Correspond(prefixe, Trim_Vue(Mid_Vue(ligne, Col::Indicatif.debut + Decalage_Liste,
                                                             Col::Indicatif.largeur))))
            return true;
    }
    return false;
}

void Cherche_Prefixe_Nouveau(const std::vector<std::string> &liste_qso, const std::string &indicatif,
                             const std::string &bande, std::string &pays, std::string &prefixe)
{
    const QString chemin = Chemin_Fichier_Prefixe();
    const auto octets = Lire_Octets(chemin);
    // A missing file and an unreadable one get different messages; in both cases pays and prefixe
    // are left untouched.
    if (!octets) {
        if (!Fichier_Existe(chemin))
            Message(QStringLiteral("Fichier Liste_Prefixes.txt absent"));
        else
            Message(QStringLiteral("Le fichier ") + Nom_Fichier(chemin) +
                    QStringLiteral(" ne peut pas etre lu S/P Cherche_Prefixe_Nouveau"));
        return;
    }

    bool trouve = false;
    std::string p, nom_pays;
    // Returning true from the lambda stops the scan at the first usable matching line, the same
    // answer as Ligne_Du_Prefixe.
    Pour_Chaque_Ligne(*octets, [&](std::string_view ligne, std::size_t) {
        if (!Ligne_Prefixe_Utilisable(ligne) || !Prefixe_Correspond(Prefixe_Vue(ligne), indicatif))
            return false;
        trouve = true;
        p = Prefixe_Vue(ligne);
        nom_pays = Pays_De(ligne);
        return true;
    });
    if (trouve) {
        prefixe = p;
        pays = nom_pays;
    }

    // The notice and the unknown-prefix message are independent checks: the notice depends only on
    // whether Liste_QSO already holds the band with a call sign beginning with p.
    if (!Prefixe_Deja_Contacte(liste_qso, bande, p))
        if (Services_Principaux *principal = Principal())
            principal->Afficher_Notice(QStringLiteral("Nouveau prefixe "), Vers_QString(p + " : " + nom_pays));
    if (!trouve)
        Message(Message_Inconnu_Saisie);
}

// ---- update after a new QSO -----------------------------------------------------------------

namespace {

// The refusal of a record whose prefix file could not be read or written: the record stops.
void Refuser_Modif_Prefixe(const QString &chemin, const QString &lecture_ou_ecriture)
{
    // %1 is the caller's "de lecture" or "d'écriture"; the message tells the operator that the QSO
    // stays in the entry.
    Message(QStringLiteral("Erreur %1 du fichier %2, il n'a pas été modifié : le QSO n'est pas enregistré, il reste "
                           "dans la saisie.")
                .arg(lecture_ou_ecriture, Nom_Fichier(chemin)));
}

} // namespace

// The source's scratch name is cleared so that its destructor does not remove the file this object
// now owns.
Modif_Prefixe::Modif_Prefixe(Modif_Prefixe &&autre) noexcept
    : etat_(autre.etat_), temporaire_(std::move(autre.temporaire_)), cible_(std::move(autre.cible_))
{
    autre.temporaire_.clear();
}

Modif_Prefixe &Modif_Prefixe::operator=(Modif_Prefixe &&autre) noexcept
{
    if (this != &autre) {
        // Any scratch file this object still holds is removed first, so it is not left orphaned
        // when the other's is taken.
        Abandonner();
        etat_ = autre.etat_;
        temporaire_ = std::move(autre.temporaire_);
        cible_ = std::move(autre.cible_);
        autre.temporaire_.clear();
    }
    return *this;
}

// A Modif_Prefixe dropped before Mettre_En_Place, e.g. because the log write failed, takes its
// scratch file with it and leaves the prefix file as it was.
Modif_Prefixe::~Modif_Prefixe()
{
    Abandonner();
}

void Modif_Prefixe::Abandonner()
{
    // An empty name means there is no scratch file: nothing to change, an error, or already put in
    // place or abandoned.
    if (!temporaire_.isEmpty())
        Retirer_Fichier_Propre(temporaire_);
    temporaire_.clear();
}

bool Modif_Prefixe::Mettre_En_Place()
{
    // Also covers a second call, because Abandonner has cleared the name after the first one.
    if (temporaire_.isEmpty())
        return true;
    const bool ok = Remplacer_Par(temporaire_, cible_);
    // A scratch file that could not be put in place is not left behind.
    Abandonner();
    return ok;
}

Modif_Prefixe Preparer_Modif_Prefixe(const std::string &indicatif, const std::string &bande, std::string &drapeau,
                                     std::string &pays, std::string &prefixe)
{
    Modif_Prefixe m;
    // A file that the next start will replace takes nothing.
    if (!Fichiers_Station_Modifiables()) {
        m.etat_ = Etat_Modif_Prefixe::Erreur;
        return m;
    }
    const QString chemin = Chemin_Fichier_Prefixe();
    if (!Fichier_Existe(chemin)) {
        m.etat_ = Etat_Modif_Prefixe::Fichier_Absent;
        return m;
    }
    auto octets = Lire_Octets(chemin);
    if (!octets) {
        Refuser_Modif_Prefixe(chemin, QStringLiteral("de lecture"));
        m.etat_ = Etat_Modif_Prefixe::Erreur;
        return m;
    }

    // npos stays when the band's flag is not '0' or the band has no column; either way no bytes
    // change.
    bool trouve = false;
    std::size_t position_drapeau = std::string::npos;
    // A negative index means the band has no flag column: prefixe and pays are still filled, but
    // drapeau is left as it was.
    const int colonne = Index_Bande_De(bande);
    Pour_Chaque_Ligne(*octets, [&](std::string_view ligne, std::size_t debut) {
        if (!Ligne_Prefixe_Utilisable(ligne) || !Prefixe_Correspond(Prefixe_Vue(ligne), indicatif))
            return false;
        trouve = true;
        prefixe = Prefixe_Vue(ligne);
        pays = Pays_De(ligne);
        if (colonne >= 0) {
            // Inside the line, since Ligne_Prefixe_Utilisable has checked its length. Example:
            // band index 2 gives c = 7 + 2 = 9.
            const std::size_t c = static_cast<std::size_t>(Colonne_Drapeaux - 1 + colonne);
            drapeau.assign(1, ligne[c]);
            if (ligne[c] == '0')
                position_drapeau = debut + c;
        }
        return true;
    });

    // Returns state OK with no scratch file, so Mettre_En_Place succeeds without touching
    // anything.
    if (!trouve) {
        Message(Message_Inconnu_Enregistrement);
        return m;
    }
    if (position_drapeau == std::string::npos)
        return m; // already worked on the band: the file stays as it is

    (*octets)[position_drapeau] = '1';
    const QString temporaire = Chemin_Programme(QStringLiteral("Temporaire1.txt"));
    // A read-only prefix file is refused now, before the QSO is written anywhere. The scratch
    // file, the program's own, is never written through a link; its name is made durable by the
    // folder sync of its putting in place.
    if (Fichier_Lecture_Seule(Fichier_Reel(chemin)) ||
        !Ecrire_Fichier_Propre(temporaire, *octets, Taille_Max_Contenu, Dossier::Par_L_Appelant)) {
        // The write may have left part of a scratch file behind, so it is removed before refusing.
        Retirer_Fichier_Propre(temporaire);
        Refuser_Modif_Prefixe(chemin, QStringLiteral("d'écriture"));
        m.etat_ = Etat_Modif_Prefixe::Erreur;
        return m;
    }
    // Only from this point does the object own the scratch file; every earlier return leaves
    // temporaire_ empty.
    m.temporaire_ = temporaire;
    m.cible_ = chemin;
    return m;
}

Etat_Modif_Prefixe Modif_Prefixe_Nouveau(const std::string &indicatif, const std::string &bande,
                                         std::string &drapeau, std::string &pays, std::string &prefixe)
{
    Modif_Prefixe m = Preparer_Modif_Prefixe(indicatif, bande, drapeau, pays, prefixe);
    if (m.Etat() != Etat_Modif_Prefixe::OK)
        return m.Etat();
    // Mettre_En_Place does not report a failed rename itself, so the message is given here; m's
    // destructor has nothing left to remove.
    if (!m.Mettre_En_Place()) {
        Refuser_Modif_Prefixe(Chemin_Fichier_Prefixe(), QStringLiteral("d'écriture"));
        return Etat_Modif_Prefixe::Erreur;
    }
    return Etat_Modif_Prefixe::OK;
}

// ---- two prefix files made one ---------------------------------------------------------------

namespace {

// A usable line without its flags: what tells the same line in two prefix files.
std::string Ligne_Sans_Drapeaux(std::string_view ligne)
{
    // Precondition: a usable line, long enough for the replace. Example: "EA8    10200...
    // Canaries" keys as "EA8    " followed by blanks, then "  Canaries".
    std::string l(ligne);
    l.replace(static_cast<std::size_t>(Colonne_Drapeaux - 1), static_cast<std::size_t>(Nombre_Bandes),
              static_cast<std::size_t>(Nombre_Bandes), ' ');
    return l;
}

} // namespace

std::string Prefixes_Communs(std::string_view fichier, std::string_view autre)
{
    // The flags of each line of the other file (its first line of each kind).
    std::unordered_map<std::string, std::string_view> drapeaux;
    // try_emplace keeps the first line of each kind; the views point into autre, which outlives
    // the map.
    Pour_Chaque_Ligne(autre, [&](std::string_view ligne, std::size_t) {
        if (Ligne_Prefixe_Utilisable(ligne))
            drapeaux.try_emplace(Ligne_Sans_Drapeaux(ligne),
                                 ligne.substr(static_cast<std::size_t>(Colonne_Drapeaux - 1),
                                              static_cast<std::size_t>(Nombre_Bandes)));
        return false;
    });
    // r starts as an exact copy of fichier, so the line offsets found while scanning fichier index
    // straight into r.
    std::string r(fichier);
    Pour_Chaque_Ligne(fichier, [&](std::string_view ligne, std::size_t debut) {
        if (!Ligne_Prefixe_Utilisable(ligne))
            return false;
        const auto trouve = drapeaux.find(Ligne_Sans_Drapeaux(ligne));
        for (int b = 0; b < Nombre_Bandes; ++b) {
            const std::size_t c = debut + static_cast<std::size_t>(Colonne_Drapeaux - 1 + b);
            const char f = trouve == drapeaux.end() ? '0' : trouve->second[static_cast<std::size_t>(b)];
            // Flags are digits, so the character minimum is the lower state: '3' against '1' gives
            // '1', and a line missing from autre gives '0'.
            r[c] = std::min(r[c], f);
        }
        return false;
    });
    return r;
}

// ---- a prefix added by hand ------------------------------------------------------------------

std::string Ligne_Ajout_Prefixe(const std::string &prefixe, const std::string &pays)
{
    // Padded to 7 so that the flags begin at Colonne_Drapeaux and the country at Colonne_Pays.
    // "EA8" becomes "EA8" plus four blanks, then 17 zeros, two blanks and the country.
    std::string l = prefixe;
    if (l.size() < 7)
        l.append(7 - l.size(), ' ');
    return l + "00000000000000000  " + pays;
}

bool Ajout_Ligne_Prefixe(const std::string &prefixe, const std::string &pays)
{
    if (prefixe.empty()) {
        Message(QStringLiteral("Entrez un prefixe"));
        return false;
    }
    if (prefixe.size() > 6) {
        Message(QStringLiteral("6 caracteres maximum pour le prefixe"));
        return false;
    }
    if (pays.empty()) {
        Message(QStringLiteral("Entrez un Pays"));
        return false;
    }
    // The rebuild in progress writes the whole prefix file at its end: a line added meanwhile
    // would be lost.
    if (G().MAJ_Prefixe_En_Cours) {
        Message(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
        return false;
    }
    if (!Fichiers_Station_Modifiables())
        return false;
    const QString chemin = Chemin_Fichier_Prefixe();
    // A last line without its end must not be glued to the new one.
    std::optional<std::string> debut_reste;
    if (!Ajouter_Ligne_Separee(chemin, Ligne_Ajout_Prefixe(prefixe, pays), true, Regle_Prefixe(), &debut_reste)) {
        QString texte = QStringLiteral("Erreur d'ecriture du fichier ") + Nom_Fichier(chemin);
        // What becomes of the beginning left is what the file's rule makes of it, as the start's
        // repair of its end does: a beginning that looks like a whole line (cut inside its
        // country's name) is kept as one, and the next write of the file or the next start ends
        // it; any other blocks every write until the start sets it aside.
        if (debut_reste && Ligne_Prefixe_Entiere(*debut_reste))
            texte += QStringLiteral(" : le prefixe y a ete ajoute, mais coupe dans le nom de son pays, sans fin de "
                                    "ligne, « ") +
                     Vers_QString(*debut_reste) +
                     QStringLiteral(" ». Elle a ete ecrite en partie et n'a pas pu en etre retiree : elle est gardee comme "
                                    "une ligne entiere, avec le pays tel qu'il y est coupe (la prochaine ecriture dans ce "
                                    "fichier, ou le prochain demarrage, la terminera). Corrigez ensuite ce pays dans le "
                                    "fichier.");
        else if (debut_reste)
            texte += QStringLiteral(", le prefixe n'est pas ajoute : le fichier se termine par le debut d'une ligne dont "
                                    "l'ecriture a echoue et "
                                    "qui n'a pas pu en etre retire, « ") +
                     Vers_QString(*debut_reste) +
                     QStringLiteral(" ». Aucun prefixe ne peut y etre ajoute, ni aucun QSO enregistre, tant que le "
                                    "programme n'a pas ete relance. Quittez le programme et relancez-le : le demarrage "
                                    "retirera ce debut de ligne du fichier et le gardera dans ") +
                     Nom_Fichier(Fichier_Partiel(chemin)) +
                     QStringLiteral(", puis vous pourrez ajouter ce prefixe a nouveau.");
        else
            texte += QStringLiteral(", le prefixe n'est pas ajoute");
        Message(texte);
        return false;
    }
    return true;
}

// ---- rebuild from the log -------------------------------------------------------------------

Reconstruction_Prefixes::Reconstruction_Prefixes(Lignes lignes_prefixe)
    : prefixes(std::move(lignes_prefixe)), index(prefixes)
{
}

// One entry per QSO of an unknown call sign, in log order, repeats included.
void Ecriture_Indicatif_Absent(Reconstruction_Prefixes &r, std::string_view indicatif)
{
    r.absents.emplace_back(indicatif);
}

void Recherche_Prefixe_Nouveau(Reconstruction_Prefixes &r, std::string_view indicatif, std::string_view bande,
                               std::string_view etat_qsl)
{
    // The index gives the same line as a linear scan, without rescanning the whole table for every
    // record.
    const int i = r.index.Ligne(indicatif);
    if (i < 0) {
        Ecriture_Indicatif_Absent(r, indicatif);
        return;
    }
    const int colonne = Index_Bande_Majuscules(bande);
    if (colonne < 0)
        return; // a band without a column: the line stays as it is
    std::string &ligne = r.prefixes[static_cast<std::size_t>(i)];
    char &f = ligne[static_cast<std::size_t>(Colonne_Drapeaux - 1 + colonne)];
    // A flag only rises: with flag '1' and QSL state '3' it becomes '3', and with flag '2' and
    // state '1' it stays '2'.
    if (Val(etat_qsl) > Val(std::string_view(&f, 1)))
        f = etat_qsl.front();
}

void Appliquer_Log(Reconstruction_Prefixes &r, const Lignes &log, const std::function<void(int)> &progression)
{
    // progression gets the 1-based record number before every record; the caller decides which
    // numbers to act on.
    int n = 1;
    for (const std::string &l : log) {
        if (progression)
            progression(n);
        const std::string_view record(l);
        // Log records are read at Col's own columns, without the Decalage_Liste shift that
        // Liste_QSO lines carry.
        Recherche_Prefixe_Nouveau(r, Trim_Vue(Mid_Vue(record, Col::Indicatif.debut, Col::Indicatif.largeur)),
                                  Trim_Vue(Mid_Vue(record, Col::Bande.debut, 8)),
                                  Trim_Vue(Mid_Vue(record, Col::Etat_QSL.debut, 1)));
        ++n;
    }
}

bool Reconstruire_Fichiers_Prefixe(const std::function<void(int)> &progression, const QString &modele)
{
    // The station's three files are named once: whatever happens while events run, both files
    // are written for the station whose log was read.
    const QString chemin_prefixe = Chemin_Fichier_Prefixe();
    const QString chemin_absent = Chemin_Fichier_Absent();
    const QString chemin_log = Fichier_Station(QStringLiteral(".log"));
    if (!Fichiers_Station_Modifiables())
        return false;
    // Starting from the blank template resets every flag; without it the station's own file is
    // the start and its flags can only rise.
    auto depart = Lire_Lignes(modele.isEmpty() ? Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")) : modele);
    // The station's own file is tried only when the template cannot be read, so the rebuild then
    // starts from flags already set.
    if (!depart)
        depart = Lire_Lignes(chemin_prefixe);
    if (!depart) {
        Message(QStringLiteral("Fichiers FXXXX_Prefixe.txt et ") + Nom_Fichier(chemin_prefixe) +
                QStringLiteral(" absents ou illisibles, la mise a jour du fichier Prefixe est abandonnee"));
        return false;
    }
    const auto log = Lire_QSO_Log(chemin_log);
    if (!log) {
        Message(QStringLiteral("Lecture du fichier ") + Nom_Fichier(chemin_log) +
                QStringLiteral(" impossible, la mise a jour du fichier Prefixe est abandonnee"));
        return false;
    }

    // The index is built in the constructor from the moved-in lines, which needs prefixes to stay
    // declared before index in Reconstruction_Prefixes.
    Reconstruction_Prefixes r(std::move(*depart));
    Appliquer_Log(r, *log, progression);

    // The prefix file is written before the absent list.
    if (!Ecrire_Lignes(chemin_prefixe, r.prefixes)) {
        Message(QStringLiteral("Erreur d'ecriture du fichier ") + Nom_Fichier(chemin_prefixe) +
                QStringLiteral(", il n'a pas ete modifie"));
        return false;
    }
    if (!Ecrire_Lignes(chemin_absent, r.absents)) {
        Message(QStringLiteral("Erreur d'ecriture du fichier ") + Nom_Fichier(chemin_absent) +
                QStringLiteral(", il n'a pas ete modifie"));
        return false;
    }
    return true;
}

void Definir_Verrou_Journal(std::function<void(bool verrouille)> verrou)
{
    Verrou() = std::move(verrou);
}

bool MAJ_Prefixe_En_Cours()
{
    return G().MAJ_Prefixe_En_Cours;
}

void Mise_A_Jour_Prefixe()
{
    // Guards against re-entry: Laisser_Evenements runs during the rebuild and could let a menu
    // start it again.
    if (G().MAJ_Prefixe_En_Cours)
        return;
    G().MAJ_Prefixe_En_Cours = true;
    if (Verrou())
        Verrou()(true);
    // The destructor resets the flag and releases the lock on every way out of this function,
    // exceptions included.
    struct Fin {
        ~Fin()
        {
            G().MAJ_Prefixe_En_Cours = false;
            if (Verrou())
                Verrou()(false);
        }
    } fin;

    Message(QStringLiteral("Le fichier Prefixe va etre mis a jour a partir du fichier log.\r\n"
                           "  Attention la mise a jour peut prendre plusieurs minutes.\r\n"));
    Services_Principaux *principal = Principal();
    if (principal)
        principal->Montrer_Progression();
    // Events are processed after every record, so the window stays responsive and the journal lock
    // is what keeps the log unchanged; the progress notice is refreshed every 100 records.
    Reconstruire_Fichiers_Prefixe([principal](int n) {
        if (n % 100 == 0 && principal)
            principal->Montrer_Progression();
        Laisser_Evenements();
    });
    if (principal)
        principal->Fermer_Progression();
}
