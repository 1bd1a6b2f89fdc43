// The station log: the file "<call>.log" and the in-memory list of numbered lines that the main
// window shows (Liste_QSO). Every change of the list ends with the file equal to the list.
//
// Every edit below builds the new content of the file first and writes it atomically; only when
// the write has succeeded is the list replaced, in one go (Modele_Lignes::Remplacer). A failed
// write tells the operator ("Erreur ..." naming the file) and leaves the file and the list exactly
// as they were. Nothing is written while the station's files are not one generation
// (Fichiers_Station_Modifiables): the operator is told why, and the file and the list stay.
//
// Dates and times: a record's moment is its date (columns 1-8, dd/mm/yy, year 50-99 -> 19yy,
// 00-49 -> 20yy) and start time (columns 23-27, hh:mm). A record whose date is not a calendar
// date in that form, or whose start time is not a time of day, has no moment: the insertion and
// the sort treat it as dated before every other QSO, keep such records in their relative order
// and never change their text.
#pragma once

#include "platform/fichiers.h"
#include "platform/modele_lignes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Etat_Chargement { OK, Absent, Illisible, Trop_Long };

// Goes through the QSOs of a log file's bytes, as every reader of the log file takes them: each
// line (Lecteur_Lignes, its end removed) is one QSO, except that an empty line is none and that a
// line made of whole records back to back (a multiple of Longueur_Enregistrement characters, each
// record ending in "*") gives each of them. Any other line is given whole, as it is.
class Lecteur_QSO
{
public:
    explicit Lecteur_QSO(std::string_view octets) : lignes_(octets) {}
    // The next QSO; false past the last one.
    bool Suivant(std::string_view &record);

private:
    Lecteur_Lignes lignes_;
    std::string_view accoles_; // the records of a line not given yet
};
// Every QSO of a log file as Lecteur_QSO gives them; std::nullopt when it cannot be read.
std::optional<Lignes> Lire_QSO_Log(const QString &chemin);

// Reads a log file into numbered list lines, one per QSO (Lecteur_QSO): the number right-aligned
// in 5 characters, a blank, the QSO's text. Absent: no such file; Illisible: it cannot be opened
// or read; Trop_Long: more QSOs than the log's limit, Nombre_QSO_Maximum (nothing is filled
// then). The caller reports.
Etat_Chargement Lire_Log(const QString &chemin, std::vector<std::string> &lignes_liste);

// The running station's files (its log, prefix file, award list, absent list and the two files of
// its board) that a set left under way will replace (Fichiers_En_Suspens): a restore, a reset or a
// cut end set aside, stopped or failed, that could be neither finished nor undone, and that the
// next start finishes or undoes before anything reads them. None in the usual case. A journal of
// such a set that cannot be read now (an error of the disk) may name any of them: all are then
// given, and that journal goes in `illisibles` (when given).
QStringList Fichiers_Station_En_Suspens(QStringList *illisibles = nullptr);
// While some are, nothing is written to the station's files: whatever were written would go when
// that start replaces them. Nor while the log or the prefix file ends with the beginning of a line
// (Aucun_Debut_De_Ligne_Laisse). True when they may be written; otherwise the operator is told why
// not, in French, and false.
bool Fichiers_Station_Modifiables();
// True when neither the running station's log nor its prefix file ends with the beginning of a
// line, by their rules (Regle_Log, Regle_Prefixe): the beginning an append cut short could not take
// back, or the start could not set aside. Otherwise the operator is told that nothing is written to
// the station's files until a start has set it aside (an append would make it a line of its own, a
// rewrite would write it as one or drop it), and false. Asked by every write of the station's files
// that is no repair of their ends.
bool Aucun_Debut_De_Ligne_Laisse();

// Appends the record and CR LF to the running station's log (Fichier_Station(".log"), created
// when absent). On failure, a read-only log included, tells the operator as a failed rewrite does
// and returns false; the file keeps its former content. The caller adds the list line only when
// this returns true. A write cut short whose beginning could not be taken back leaves the log
// ending with a beginning of a QSO: that QSO and every later one are refused, the operator told,
// until the next start has set that beginning aside.
bool Ajout_Ligne_Log(const std::string &record);
// False, the operator told as for a failed write, when the running station's log is read-only, or
// told why, when the station's files may not be written (Fichiers_Station_Modifiables): asked
// before a QSO touches any other file.
bool Log_Modifiable();
// Rewrites the running station's log from the list (each line from its column 7 on, CR LF: a
// QSO's text is written whole, whatever its length, as every edit below writes it), atomically.
// On failure tells the operator and returns false; the file is then unchanged.
bool Reecriture_Log(const Modele_Lignes &liste);
// The same from list lines not yet shown: write first, then replace the model on success.
bool Reecriture_Log(const std::vector<std::string> &lignes);

// Log edits on the in-memory list; each rewrites the file, then replaces the list in one go
// (no line selected afterwards; the caller selects the line it needs). On failure (false) the
// file and the list are as before and the operator has been told.

// Removes line `index` (0-based), renumbers 1..n.
bool Suppression_QSO(Modele_Lignes &liste, int index);
// Every line equal to `ancienne` becomes `nouvelle` (no renumbering); when none is equal,
// `nouvelle` is added at its place in text order (by its number).
bool Modification_QSO(Modele_Lignes &liste, const std::string &ancienne, const std::string &nouvelle,
                      int numero_selectionne);
// Inserts a 199-character record in date order (before the first QSO of the same moment or
// later), renumbers, and returns the number it gave the QSO (Position_Insertion). No value on
// failure, or when the list already holds Nombre_QSO_Maximum QSOs (refused with a message).
std::optional<int> Insertion_QSO_Chronologique(Modele_Lignes &liste, const std::string &record);
// Sorts by date, start time, call sign and the rest of the record (stable), renumbers, and
// rewrites each dated record's date and start time from the sort key ("dd/mm/yy" and "hh:mm"
// followed by two blanks). The notice and the selection of the last line are the caller's
// (Trier_Log).
bool Trier_Lignes(Modele_Lignes &liste);

// In the log file named (relative to the program folder; a leading "\" or "/" counts once; a name
// that differs from the file's only by case, as "<call>.Log" for "<call>.log", finds it), every
// QSO equal to `ancienne` (the whole text, exact) becomes `nouvelle`, through the scratch file
// "Temporaire4.txt" renamed over the file, which then holds each QSO (Lecteur_QSO) on a line of
// its own. The in-memory log is not touched. Returns the number of QSOs replaced (0: nothing was
// equal and the file is left as it was), or -1 when the file could not be read or written: the
// operator is then told and the file is as it was.
int Remplace_Ligne_Fichier(const std::string &ancienne, const std::string &nouvelle, const QString &nom);

// The moment of a record as yyyymmddhhmm, or -1 when its date or start time is not valid.
long long Moment_QSO(std::string_view record);
