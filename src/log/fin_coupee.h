// The end of a file that the program appends to (the station log, the prefix file).
//
// An append writes its line and CR LF in one go; if the machine stops in the middle, the file may
// end with part of a line and no CR LF. Before such a file is used again, its last line is
// looked at: a whole line that only lacks its CR LF gets it; a part of a line is taken out of
// the file and its bytes are kept, appended to "<file>.partiel" beside it. The file is replaced
// atomically in both cases. Every other line is left as it is.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

enum class Fin_Fichier {
    Intacte,   // empty, or ending with its line end: nothing done
    Completee, // a whole last line got its CR LF
    Coupee,    // a part of a line was taken out and kept aside
    Erreur     // the file or the side file could not be written: left as it was
};

// `entiere` tells whether a line (without its line end) is a whole one.
Fin_Fichier Reparer_Fin_Fichier(const QString &chemin, const std::function<bool(std::string_view)> &entiere);

// The side file that keeps the parts of lines taken out of `chemin`.
QString Fichier_Partiel(const QString &chemin);

// A whole log record: 199 characters, the last one "*".
bool Record_Entier(std::string_view ligne);
// A whole prefix line: the prefix in 7 columns, 17 band flags, two blanks and a country name.
bool Ligne_Prefixe_Entiere(std::string_view ligne);
