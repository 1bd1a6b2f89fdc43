// The prefix statistics file "<call>_Prefixe.txt" and the list "<call>_Absent.txt".
//
// One line per prefix: the prefix in columns 1-7 (only columns 1-5, trimmed, are compared), 17
// band flags in columns 8-24 ("0" not worked, else the best QSL state "1".."4"), two blanks, the
// country's name from column 27. A call sign takes the first line whose prefix begins it, letter
// case included. A line shorter than 26 characters or whose flags are not digits takes no part
// in the match and is kept as it is.
#pragma once

#include "platform/fichiers.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

constexpr int Colonne_Drapeaux = 8;              // flag of band i: column 8 + i
constexpr int Longueur_Minimale_Ligne_Prefixe = 26;
constexpr int Colonne_Pays = 27;

// ---- reading the lines ------------------------------------------------------------------------
// True when the line takes part in the match: at least 26 characters, 17 digit flags.
bool Ligne_Prefixe_Utilisable(std::string_view ligne);
// Columns 1-5 without blanks at either end.
std::string Prefixe_De(std::string_view ligne);
// The rest of the line from column 27, exactly.
std::string Pays_De(std::string_view ligne);
// True when the prefix equals the first characters of the call sign (case counts).
bool Prefixe_Correspond(std::string_view prefixe, std::string_view indicatif);
// Index of the call sign's line (first usable line that matches), -1 when none.
int Ligne_Du_Prefixe(const Lignes &lignes, std::string_view indicatif);

// The same answer as Ligne_Du_Prefixe, for many call signs against the same lines.
class Index_Prefixes
{
public:
    explicit Index_Prefixes(const Lignes &lignes);
    int Ligne(std::string_view indicatif) const;
private:
    std::unordered_map<std::string, int> premiere_; // prefix -> first usable line that has it
    std::size_t plus_long_ = 0;
};

// "<call>_Prefixe.txt" and "<call>_Absent.txt" of the running station.
QString Chemin_Fichier_Prefixe();
QString Chemin_Fichier_Absent();

// ---- look-up at call-sign entry -------------------------------------------------------------
// liste_qso: the lines of Liste_QSO. Shows the "Nouveau prefixe" notice (through the running main
// window, log/services_principaux.h) when no QSO of the prefix is logged on the band, and the
// unknown-prefix message when no line matches. pays and
// prefixe are left as they were when no line matches. A missing prefix file: the message
// "Fichier Liste_Prefixes.txt absent" and nothing else.
void Cherche_Prefixe_Nouveau(const std::vector<std::string> &liste_qso, const std::string &indicatif,
                             const std::string &bande, std::string &pays, std::string &prefixe);
// True when a line of Liste_QSO is on the band (exact) with a call sign beginning with prefixe.
bool Prefixe_Deja_Contacte(const std::vector<std::string> &liste_qso, std::string_view bande,
                           std::string_view prefixe);

// ---- update after a new QSO -----------------------------------------------------------------
enum class Etat_Modif_Prefixe { OK, Fichier_Absent, Erreur };

// The update of the prefix file for a QSO being recorded, in two steps, so that the file is never
// ahead of the log: Preparer_Modif_Prefixe writes the new content to the scratch file
// "Temporaire1.txt" and leaves the prefix file as it is; once the QSO is in the log,
// Mettre_En_Place renames the scratch file over the prefix file in one step. Dropped before that,
// it removes the scratch file. A program stopped in between leaves the prefix file behind the
// log: the next QSO of the prefix on the band is announced as new once more, none is missed.
class Modif_Prefixe
{
public:
    Modif_Prefixe() = default;
    Modif_Prefixe(Modif_Prefixe &&autre) noexcept;
    Modif_Prefixe &operator=(Modif_Prefixe &&autre) noexcept;
    Modif_Prefixe(const Modif_Prefixe &) = delete;
    Modif_Prefixe &operator=(const Modif_Prefixe &) = delete;
    ~Modif_Prefixe();

    Etat_Modif_Prefixe Etat() const { return etat_; }
    // Puts the new content in place (true at once when the file needs no change). False when the
    // rename failed: the prefix file is then as it was and the scratch file removed; the caller
    // reports.
    bool Mettre_En_Place();

private:
    friend Modif_Prefixe Preparer_Modif_Prefixe(const std::string &, const std::string &, std::string &,
                                                std::string &, std::string &);
    void Abandonner();
    Etat_Modif_Prefixe etat_ = Etat_Modif_Prefixe::OK;
    QString temporaire_, cible_;
};

// Finds the call sign's line and prepares it with its flag for the band "1" where it was "0".
// drapeau receives the flag as it was, pays and prefixe the line's country and prefix; all three
// are left as they were when no line matches. Fichier_Absent: the caller opens the missing-file
// window; Erreur: the file could not be read or the new content written (the operator has been
// told that the QSO is not recorded and stays in the entry; the file is unchanged). Without a
// matching line the unknown-prefix message is shown and nothing is to be changed.
Modif_Prefixe Preparer_Modif_Prefixe(const std::string &indicatif, const std::string &bande, std::string &drapeau,
                                     std::string &pays, std::string &prefixe);
// Both steps at once: marks the call sign's prefix as worked on the band ("0" -> "1") through the
// scratch file "Temporaire1.txt" renamed over the prefix file. A failed rename is told as a failed
// write (Erreur).
Etat_Modif_Prefixe Modif_Prefixe_Nouveau(const std::string &indicatif, const std::string &bande,
                                         std::string &drapeau, std::string &pays, std::string &prefixe);

// ---- two prefix files made one ---------------------------------------------------------------
// The bytes of `fichier` with each band flag of a usable line lowered to the flag of the same line
// (the line alike outside its flags) in `autre`, "0" when `autre` has no such line: a prefix file
// that marks nothing worked that either file does not mark. Everything but those flags, line ends
// included, stays as it is. A file that replaces the prefix file together with its log goes
// through it first, so that the prefix file is never ahead of whichever log stands.
std::string Prefixes_Communs(std::string_view fichier, std::string_view autre);

// ---- a prefix added by hand ------------------------------------------------------------------
// The line appended for a prefix and a country, exactly as typed: the prefix padded to 7, 17 flags
// "0", two blanks, the country.
std::string Ligne_Ajout_Prefixe(const std::string &prefixe, const std::string &pays);
// Appends that line to the prefix file, after CR LF when its last line has no end. Refused with a
// message, the file untouched: an empty prefix, a prefix longer than 6 characters, an empty
// country, a rebuild running (its end rewrites the whole file), a failed write. True when the line
// was appended.
bool Ajout_Ligne_Prefixe(const std::string &prefixe, const std::string &pays);

// ---- rebuild from the log -------------------------------------------------------------------
// The prefix lines and the absent list being rebuilt.
struct Reconstruction_Prefixes {
    explicit Reconstruction_Prefixes(Lignes lignes_prefixe);
    Lignes prefixes;
    Lignes absents;
    Index_Prefixes index;
};
// Applies one QSO: raises the flag of the call sign's line on the band to the QSL state when it
// is higher, or lists the call sign as absent. A band outside the 17 changes nothing.
void Recherche_Prefixe_Nouveau(Reconstruction_Prefixes &r, std::string_view indicatif, std::string_view bande,
                               std::string_view etat_qsl);
void Ecriture_Indicatif_Absent(Reconstruction_Prefixes &r, std::string_view indicatif);
// Applies every record of the log in order; progression(n) is called before record n when n is a
// multiple of 100.
void Appliquer_Log(Reconstruction_Prefixes &r, const Lignes &log,
                   const std::function<void(int)> &progression = {});

// The rebuild without its message and notice: starts from the blank table `modele` (empty: the
// pristine "FXXXX_Prefixe.txt" shipped with the program, never the program folder's copy, which
// is the running file while no station is set up) or, when it cannot be read, from the station's
// own file, whose flags then only rise; and from an empty absent list. Applies the log file and
// writes both files atomically. False when nothing could be written (the operator has been told;
// both files are unchanged).
bool Reconstruire_Fichiers_Prefixe(const std::function<void(int)> &progression = {}, const QString &modele = {});

// Called with true when a rebuild starts and false when it ends: whoever installs it keeps the log
// from changing meanwhile (recording, edits, deletion, sort, a second rebuild).
void Definir_Verrou_Journal(std::function<void(bool verrouille)> verrou);

// The rebuild with its opening message and its Progression notice (shown through the running main
// window, log/services_principaux.h); MAJ_Prefixe_En_Cours is true while it runs. A call while a
// rebuild runs does nothing.
void Mise_A_Jour_Prefixe();
bool MAJ_Prefixe_En_Cours();
