// Text files of the program: Windows-1252 bytes, lines ended by CR LF.
//
// Readers take CR LF, LF alone and CR alone as line ends. Writers always end each line with CR LF.
// A write reports done only once the disk has its bytes. Whole-file writes go through an atomic
// replace: the new content is written beside the file as "<file>.ecriture-en-cours", synced and
// closed (each result checked: a failed sync is a failed write), then renamed over it, and the
// folder synced; a failed write leaves the old file exactly as it was, and a stop leaves at most
// that scratch file, which Nettoyer_Restes removes. A file of the station that is a symbolic link
// is written in the file it names; a name the program keeps for itself (a journal, a record, a
// note, a scratch file) is written only as its own regular file, never through a link, and what
// else stands under it is left and told. An append syncs the file once its line is written,
// and takes the line back when the sync fails; what it reports is always what the file holds. A file the operator made read-only is never
// written: every rewrite and every append below refuses it and leaves it as it is.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Lignes = std::vector<std::string>;

// Goes through the lines of raw bytes: CR LF, LF alone and CR alone each end a line, and a last
// line without its end counts. Each byte is looked at once, whatever the line ends.
class Lecteur_Lignes
{
public:
    explicit Lecteur_Lignes(std::string_view octets);
    // The next line, without its end; false past the last line.
    bool Suivante(std::string_view &ligne);
    // The offset of the first byte of the line Suivante gave last.
    std::size_t Debut() const { return debut_; }

private:
    std::size_t Chercher(char c, std::size_t depuis) const;
    std::string_view octets_;
    std::size_t position_ = 0, debut_ = 0, cr_, lf_;
};

// A file the program wrote itself into one of its folders (a record, a journal), read back only
// when it is what the program writes there: a regular file under that very name (lstat: not a
// link) of at most `taille_max` bytes. Anything else under the name (a link, a pipe, a device, a
// folder, a larger file) is never opened, and nothing blocks.
struct Fichier_Propre {
    enum class Etat {
        Lu,     // `octets` holds the file
        Absent, // nothing under that name
        Autre,  // something the program does not write there, left as it is
        Erreur, // a regular file that cannot be read now
    };
    Etat etat;
    std::string octets;
};
Fichier_Propre Lire_Fichier_Propre(const QString &chemin, qint64 taille_max);

// The most a file under a name the program keeps for itself may hold where that name takes the
// content of a file of the station (a whole-file write's scratch file, a set's waiting file, the
// side file of the ends taken out of a log): well above the largest file the program writes (a
// log of 99,999 QSOs, some 20 MB; its ADIF export, some 50 MB).
constexpr qint64 Taille_Max_Contenu = 128LL * 1024 * 1024;

// What stands under a name the program keeps for itself, looked at with lstat (never through a
// link), as a file of the program's own that may hold at most `taille_max` bytes.
enum class Etat_Nom {
    Absent, // nothing
    Propre, // a regular file (not a link) of at most that size: the program's own
    Autre,  // anything else (a link, a pipe, a device, a folder, a larger file), never touched
    Erreur, // the name cannot be looked at now
};
Etat_Nom Examiner_Nom(const QString &chemin, qint64 taille_max);

// Every line of the file; std::nullopt when the file does not exist or cannot be read.
std::optional<Lignes> Lire_Lignes(const QString &chemin);
// Splits raw bytes into lines as Lecteur_Lignes reads them.
Lignes Decouper_Lignes(std::string_view octets);
// The file's raw bytes; std::nullopt when it cannot be read.
std::optional<std::string> Lire_Octets(const QString &chemin);

// What a whole-file write does with the folder once the new content is in place.
enum class Dossier {
    // Synced, so that the new name is on the disk too. Should that sync fail, the new content
    // stays (the write is done) and the operator is told that it may not be on the disk.
    Synchronise,
    // Left to the caller, which syncs it itself and handles the failure (it drops the file, or
    // renames it again and syncs then).
    Par_L_Appelant,
};

// Replaces the file by these lines, each followed by CR LF, atomically. False on failure (the
// file is then unchanged) or when the file is read-only.
bool Ecrire_Lignes(const QString &chemin, const Lignes &lignes, Dossier dossier = Dossier::Synchronise);
// Replaces the file by these bytes atomically.
bool Ecrire_Octets(const QString &chemin, std::string_view octets, Dossier dossier = Dossier::Synchronise);
// Writes the bytes as the program's own file under a name it keeps for itself (a journal, a
// record, a note, a scratch or waiting file): only over nothing or its own regular file
// (Examiner_Nom), by a scratch file of that very folder synced, then renamed onto the name, which
// is never followed when it is a link. Anything else under the name (or under the scratch file's)
// stays as it is: the write is refused and the operator told which file is in the way
// (Signaler_Nom_Occupe). False on failure, the name then holding what it held.
bool Ecrire_Fichier_Propre(const QString &chemin, std::string_view octets, qint64 taille_max,
                           Dossier dossier = Dossier::Synchronise);
// Removes the program's own file under that name (Examiner_Nom); whatever else stands there is left.
// True when nothing of the program's own is left under the name.
bool Retirer_Fichier_Propre(const QString &chemin, qint64 taille_max = Taille_Max_Contenu);

// Tells the operator that the name, one the program keeps for itself, holds something the program
// does not write there, left as it is, and that what needed the name was not done.
void Signaler_Nom_Occupe(const QString &chemin);
// While one lives, the names found taken are gathered instead of told one by one: its owner tells
// them in its own message.
class Noms_Occupes
{
public:
    Noms_Occupes();
    ~Noms_Occupes();
    Noms_Occupes(const Noms_Occupes &) = delete;
    Noms_Occupes &operator=(const Noms_Occupes &) = delete;
    const QStringList &Noms() const { return noms_; }
    // What Signaler_Nom_Occupe says of one of them; `suite` tells what to do once it is moved away.
    static QString Texte(const QString &chemin, const QString &suite = QStringLiteral("puis recommencez"));

private:
    friend void Signaler_Nom_Occupe(const QString &chemin);
    QStringList noms_;
    Noms_Occupes *avant_;
};
// Appends one line and CR LF to a line file that may have been edited by hand or written by
// another program: when its last line has no line end, one is written first, so the new line never
// joins it. An absent file is created when `creer` is true; otherwise the call fails and creates
// nothing. The line is synced with the file, and with its folder when the append made the file:
// once the call returns true, the line is on the disk. False when the file is read-only or the
// write or its sync fails: the line is then taken back, and the file is as it was.
// What is reported always agrees with what the file holds. A line whose sync failed and that
// cannot be taken back either is in the file, as is a line whose write stopped only short of its
// line end: the append counts as done (true) and the operator is told that the disk did not
// confirm it. A write cut short inside the line whose beginning cannot be taken back leaves that
// beginning at the file's end: false, and `debut_reste` (when given) holds it. Nothing more is then
// appended to that file, whose end the next start sets aside (Reparer_Fin_Fichier), until its end
// is a line end again (the file repaired or rewritten): every later append to it is refused, false
// with `debut_reste` holding that beginning still.
bool Ajouter_Ligne_Separee(const QString &chemin, std::string_view ligne, bool creer,
                           std::optional<std::string> *debut_reste = nullptr);
// Tells the operator that the line just appended to the file is in it, but that the disk did not
// confirm it (its sync failed, or its line end could not be written, and it could not be taken
// back).
void Signaler_Ligne_Non_Confirmee(const QString &fichier);
// Copies source over destination atomically (the destination keeps its old content on failure).
bool Copier_Fichier(const QString &source, const QString &destination);
// Renames the scratch file over the target, replacing it in one step (same folder), then syncs
// the folder as Ecrire_Octets does; the new file keeps the target's permissions. A target that is a symbolic link is not replaced: the file it
// names receives the content. A read-only target is refused (the scratch file then stays).
bool Remplacer_Par(const QString &fichier_temporaire, const QString &cible);
// The file a path names once symbolic links are followed (the path itself when it is none).
QString Fichier_Reel(const QString &chemin);
// Makes the names of the files of the folder that holds this file durable (fsync of the folder).
bool Synchroniser_Dossier_De(const QString &chemin);
// Makes the bytes written through this descriptor durable (fdatasync). False when the disk did not
// confirm them: they may then be lost.
bool Synchroniser_Contenu(int descripteur);
// Writes the content to the named scratch file, then renames it over the target. On failure the
// scratch file is removed and the target keeps its former content.
bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, std::string_view octets);
bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, const Lignes &lignes);
// The same, the scratch file being read back once written: it replaces the target only when it
// holds exactly these bytes.
bool Remplacer_Via_Temporaire_Relu(const QString &fichier_temporaire, const QString &cible, std::string_view octets);
// True when the file exists and the operator has made it read-only: its owner may not write it
// (a mode such as 444), whoever runs the program, or the running user may not write it.
bool Fichier_Lecture_Seule(const QString &chemin);

// Several whole files of one folder written beside their targets first, then put in place
// together: until Mettre_En_Place() no target is touched, and dropped before it, the set leaves
// nothing behind. While they are put in place, a journal beside the first target lists the set,
// and each replaced target's former content keeps a second name beside it ("<target>.precedent"),
// so that a failure can put it back; both go once all are in place, a former content only once its
// target holds a file. A program stopped at any point of it leaves what Achever_Ensemble makes one
// generation again: the former files or the new ones, all of them. A target prepared twice takes
// its two contents in turn, in the order prepared, and gives them up in the reverse order when
// the set is undone: a file that must never be ahead of another can hold, while that other one
// changes, a content that is ahead of neither generation.
class Fichiers_En_Attente
{
public:
    // The new contents wait in files named after their targets followed by
    // ".remplacement-en-attente", which go with the set.
    Fichiers_En_Attente();
    // The new contents wait in files named after their targets followed by `suffixe` (the
    // default above when empty), each synced with its folder once written: a set that its owner
    // decided to put in place, then could not finish (the program stopped on the way), can be
    // found again and finished from them.
    explicit Fichiers_En_Attente(const QString &suffixe);
    ~Fichiers_En_Attente();
    Fichiers_En_Attente(Fichiers_En_Attente &&) noexcept;
    Fichiers_En_Attente &operator=(Fichiers_En_Attente &&) noexcept;
    // Writes the bytes beside the target. False when the target is read-only or the write fails
    // (nothing of this file is then kept). A target that is a symbolic link (a station file kept
    // elsewhere) gets its new content in the file the link names.
    bool Preparer(const QString &chemin, std::string_view octets);
    // The same for a target under a name the program keeps for itself (a note, the side file of
    // the ends taken out of a file), which holds at most `taille_max` bytes: it is replaced only as
    // the program's own file, never through a link. Anything else under its name (Examiner_Nom)
    // stays as it is: the preparation is refused and the operator told (Signaler_Nom_Occupe).
    bool Preparer_Propre(const QString &chemin, std::string_view octets, qint64 taille_max);
    // Replaces each target by its new content, in the order prepared, as one step: when one
    // cannot be put in place (or a former content left beside a target by an earlier stop would
    // be lost), those already replaced get their former content back (or go, when
    // they did not exist), `echec` names the one that failed and the files not put in place stay
    // prepared. `remis` (when given) tells whether every target is then as it was: only a second
    // failure leaves it false, while a target is put back, or when the undo cannot be written in
    // the journal first; the set is then left for the next start to undo, or in the second case
    // to finish, its waiting files kept for it.
    bool Mettre_En_Place(QString *echec = nullptr, bool *remis = nullptr);
    // The files still waiting stay on disk when the set goes (files named after their targets).
    void Garder();
    // The name a target's new content waits under, with the suffix of a named set (empty: the
    // default one).
    static QString Nom_En_Attente(const QString &cible, const QString &suffixe);

private:
    struct Fichier;
    std::vector<Fichier> fichiers_;
    QString suffixe_;
    bool garder_ = false;
};

// The set whose first target this is, found under way (the program stopped while it was put in
// place or put back), is made one generation again from what is on disk: finished when it was
// being put in place (every target then holds its new content), undone when it was being put back
// or cannot be finished (every target then holds its former content, a target that did not exist
// goes). True when nothing was under way or the set is whole again; false leaves the files as they
// are, and so does a journal that cannot be read now.
bool Achever_Ensemble(const QString &premiere_cible);
// The same for every set found under way in the folder; the first targets of those that could not
// be made whole.
QStringList Achever_Ensembles(const QString &dossier);
// Every target of the sets of the folder found under way, neither finished nor undone (the program
// stopped on the way, or a failure whose undo failed as well), that making the set whole, as the
// next start does, may replace: whatever were written into them meanwhile would go. A set whose
// targets all hold their new content already (only its former contents and its journal were left)
// replaces none. A journal that cannot be read now (an error of the disk) may be any set's under
// way: it goes in `illisibles` (when given), for the caller to take every file for one that may be
// replaced, and Achever_Ensemble cannot make its set whole either.
QStringList Fichiers_En_Suspens(const QString &dossier, QStringList *illisibles = nullptr);
// Former contents ("<target>.precedent") that a set of these targets, in this order, left without
// a journal (a program of an earlier version stopped on the way): a second name the target still
// is goes; the others are put back when they are the first targets' (the set was stopped while
// it replaced them) or dropped when they are the last ones' (it was stopped while it dropped
// them). False, the files left as they are, when they are neither.
bool Reparer_Precedents(const QStringList &cibles);
// Removes, beside each of these files, what the program's own writes leave when stopped on the
// way, known by their names alone: the scratch file of a whole-file write of the file or of any
// file named after it ("<file>[.…].ecriture-en-cours"), and the waiting files of a set that did
// not start ("<file>[.…].remplacement-en-attente"), when they are the program's own regular files.
// No other file is touched (not "<file>.backup", "<file>.suivant", nor a former content kept beside
// it, nor a link, a pipe or a folder under one of those names).
void Nettoyer_Restes(const QStringList &fichiers);

// What a whole-file write adds to the written file's name while it is under way, as a regular
// expression (case counted): a name it ends is one of those scratch files, which a stop leaves.
QString Motif_Ecriture_En_Cours();

bool Fichier_Existe(const QString &chemin);
qint64 Taille_Fichier(const QString &chemin); // -1 when absent

// Windows-1252 bytes <-> QString, at the widget boundary.
QString Vers_QString(std::string_view octets);
std::string Depuis_QString(const QString &texte);
// True when every character of the text exists in Windows-1252.
bool Representable_1252(const QString &texte);
