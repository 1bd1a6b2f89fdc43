/*
 * Merges an imported block into the station log. Moment_Ligne_Log reads a line's date and start
 * time. Fusion_Import walks the log once and writes the whole block, moved out of `bloc`, in front
 * of the first dated line at or after `premier`, or at the end. End-marker lines are dropped from
 * both sides.
 */
#include "interchange/fusion_import.h"

#include "log/dates.h"
#include "platform/colonnes.h"

// 34 characters of date, call and times, plus 164 blanks, make 198, so the "*" falls in column
// 199.
const std::string Ligne_Sentinelle = std::string("01/01/50  XXXXXX      12:00  12:05") + std::string(164, ' ') + "*";

namespace {
int Deux_Chiffres(std::string_view t, std::size_t i)
{
    // Only called on text already checked as a date or time: "12" gives 1*10+2 = 12.
    return (t[i] - '0') * 10 + (t[i + 1] - '0');
}
} // namespace

std::optional<Moment_QSO> Moment_Ligne_Log(std::string_view ligne)
{
    const std::string date = Left(ligne, 8);
    if (Controle_Date(date) != 0)
        return std::nullopt;
    Moment_QSO m;
    m.jour = Deux_Chiffres(date, 0);
    m.mois = Deux_Chiffres(date, 3);
    const int aa = Deux_Chiffres(date, 6);
    m.annee = aa >= 51 ? 1900 + aa : 2000 + aa;
    const std::string heure = Mid(ligne, 23, 5);
    // For a line with no valid time, heure and minute stay at 0, as 00:00.
    if (Controle_Heure(heure) == 0) {
        m.heure = Deux_Chiffres(heure, 0);
        m.minute = Deux_Chiffres(heure, 3);
    }
    return m;
}

std::vector<std::string> Fusion_Import(const std::vector<std::string> &log, std::vector<std::string> bloc,
                                       const Moment_QSO &premier)
{
    // A line shorter than 16 characters yields a shorter view, never equal to the marker.
    auto est_sentinelle = [](const std::string &l) { return std::string_view(l).substr(0, 16) == Debut_Sentinelle; };
    std::vector<std::string> fusion;
    fusion.reserve(log.size() + bloc.size());
    auto ecrire_bloc = [&] {
        // The records are moved out of `bloc`, so this must run once only; `bloc_ecrit` guards
        // that.
        for (auto &r : bloc)
            if (!est_sentinelle(r))
                fusion.push_back(std::move(r));
    };
    bool bloc_ecrit = false;
    for (const auto &l : log) {
        if (!bloc_ecrit && !l.empty() && !est_sentinelle(l)) {
            const auto m = Moment_Ligne_Log(l);
            // The comparison is >=: a log QSO at exactly the block's first moment ends up after
            // the block.
            if (m && *m >= premier) {
                ecrire_bloc();
                bloc_ecrit = true;
            }
        }
        if (!est_sentinelle(l))
            fusion.push_back(l);
    }
    // No log line was late enough, or the log is empty: the block follows the last line.
    if (!bloc_ecrit)
        ecrire_bloc();
    return fusion;
}
