// The end of a file that the program appends to (the station log, the prefix file).
//
// An append writes its line and CR LF in one go; if the machine stops in the middle, the file may
// end with part of a line and no line end. Before such a file is used again, its end is looked
// at. CR LF, LF and CR alone all end a line, so only the bytes after the last line end are in
// question: a whole line there only lacks its end and gets CR LF; in a file whose lines all have
// one length (the log), whole lines written one after the other without ends are cut back into
// lines; what is left that is no whole line is taken out of the file and its bytes kept, appended
// to "<file>.partiel" beside it, the file and its side file being replaced together, atomically.
// Every other line is left as it is.
//
// An end taken aside must be told to the operator, who has a QSO or a prefix to type again. What
// is still to be told goes in the same set as the file and its side file: a line in
// "<file>.partiel.a_signaler", which the start that tells it removes once told. A start stopped
// after the set and before the telling leaves it for the next start, which tells it. The side file
// and that note are the program's own files, written only as such, never through a link: when
// anything else stands under one of their names, the end stays in the file, and the repair says so.
#pragma once

#include "platform/ajout_lignes.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class Fin_Fichier {
    Intacte,   // empty, or ending with a line end: nothing done
    Completee, // the whole lines at the end got their CR LF
    Coupee,    // bytes that are no whole line were taken out and kept aside
    Erreur     // the file or the side file could not be written: left as it was
};

struct Fin_Reparee {
    Fin_Fichier etat = Fin_Fichier::Intacte;
    std::size_t retires = 0; // how many bytes were taken aside (Coupee)
    // (Erreur) The names the program keeps for itself that the repair needed and found holding
    // something else (a link, a pipe, a folder, a larger file), left as they are.
    QStringList occupes;
};

// The file's lines follow the rule: what follows its last line end is read by it (Lire_Fin_Ouverte),
// as every append and every rewrite of the file reads it.
Fin_Reparee Reparer_Fin_Fichier(const QString &chemin, const Regle_Lignes &regle);

// The side file that keeps the parts of lines taken out of `chemin`.
QString Fichier_Partiel(const QString &chemin);
// The file of the ends taken out of `chemin` and not yet told: one line each, its number of bytes.
QString Fichier_A_Signaler(const QString &chemin);
// Those numbers of bytes, in the order the ends were taken aside; none when nothing is to be told
// (or the file cannot be read: it then stays for a later start).
std::vector<std::size_t> Fins_A_Signaler(const QString &chemin);

// A whole log record: 199 characters, the last one "*".
bool Record_Entier(std::string_view ligne);
// A whole prefix line: the prefix in 7 columns, 17 band flags, two blanks and a country name.
bool Ligne_Prefixe_Entiere(std::string_view ligne);
// The rules of the lines of the log (whole records, all of one length) and of the prefix file.
const Regle_Lignes &Regle_Log();
const Regle_Lignes &Regle_Prefixe();
