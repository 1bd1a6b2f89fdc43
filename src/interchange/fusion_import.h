// The merge of an imported block into the station log: the block goes, in one piece and in the
// order of the file, in front of the first log QSO dated at or after the block's first QSO.
#pragma once

#include <QString>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Date and start time of a QSO, for placing a block (four-digit year).
struct Moment_QSO {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0;
    auto operator<=>(const Moment_QSO &) const = default;
};

// The line that older imports appended to the log to mark its end: a QSO of 01/01/50 12:00
// with the call "XXXXXX". The merge never writes it; every line that begins with its first 16
// characters (Debut_Sentinelle) is left out of the merged log.
extern const std::string Ligne_Sentinelle;
inline constexpr std::string_view Debut_Sentinelle = "01/01/50  XXXXXX";

// The moment of a log line for the merge: columns 1-8 as dd/mm/yy, the year 51-99 meaning
// 19yy and 00-50 meaning 20yy (so 50 is 2050), columns 23-27 as hh:mm (00:00 when they are
// not a time). No value for a line without a dd/mm/yy date (an empty line, a broken line).
std::optional<Moment_QSO> Moment_Ligne_Log(std::string_view ligne);

// The merged log: the block in front of the first dated log line whose moment is at or after
// `premier`, or after the last line when there is none; no line beginning with
// Debut_Sentinelle, from the log or from the block (such a line is never the insertion point).
std::vector<std::string> Fusion_Import(const std::vector<std::string> &log, std::vector<std::string> bloc,
                                       const Moment_QSO &premier);

// What a reader made of an import file: the converted records, the moment of its first QSO,
// and, when nothing can be imported, why (in French, for the operator).
struct Bloc_Import {
    std::vector<std::string> records;
    Moment_QSO premier;
    QString erreur;
    // Values the converter had to replace: message text and number of records concerned.
    std::vector<std::pair<QString, int>> remplacements;
};
