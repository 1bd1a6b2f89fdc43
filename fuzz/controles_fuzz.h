// Checks shared by the fuzz targets: what a reader of outside files must never produce.
#pragma once

#include "interchange/fusion_import.h"
#include "log/qso.h"

#include <cstdlib>
#include <string>
#include <vector>

// Every converted record is one line of exactly 199 columns ending in "*".
inline void Verifier_Records(const std::vector<std::string> &records)
{
    for (const auto &r : records) {
        if (r.size() != static_cast<std::size_t>(Longueur_Enregistrement) || r.back() != '*')
            std::abort();
        if (r.find('\n') != std::string::npos || r.find('\r') != std::string::npos)
            std::abort();
    }
}

// The merge of a block into a small log keeps every line but the sentinels, and leaves none.
inline void Verifier_Fusion(const Bloc_Import &b)
{
    static const std::vector<std::string> log = {
        "10/01/20  F1AAA       10:00  10:00                    144 Mhz   SSB      59        59        ",
        "",
        Ligne_Sentinelle,
        "15/06/50  F1CCC       09:00  09:00"};
    const std::vector<std::string> f = Fusion_Import(log, b.records, b.premier);
    std::size_t attendu = log.size() - 1;
    for (const auto &r : b.records)
        if (r.rfind(std::string(Debut_Sentinelle), 0) != 0)
            ++attendu;
    if (f.size() != attendu)
        std::abort();
    for (const auto &l : f)
        if (l.rfind(std::string(Debut_Sentinelle), 0) == 0)
            std::abort();
}
