// QSL tracking on a full 32,767-QSO log: the four QSL lists, the several-QSO search, and the
// QSL marking of 100 ticked QSOs in one rewrite of the log.
#include "banc.h"
#include "generateur_log.h"

#include "log/qso.h"
#include "platform/colonnes.h"
#include "qsl/listes_qsl.h"
#include "qsl/maj_qsl.h"

#include <benchmark/benchmark.h>

namespace {

// Builds the list once per argument, outside the timed loop; DenseRange(0, 3) runs this four
// times, and state.range(0) picks which of the four state strings is listed.
void BM_Listes_QSL(benchmark::State &state)
{
    const auto lignes = Lignes_Liste(Generer_Records(QSO_Banc));
    const char *etats[] = {"13", "12", "2", "3"};
    for (auto _ : state)
        benchmark::DoNotOptimize(Lignes_Liste_QSL(lignes, etats[state.range(0)]));
}
BENCHMARK(BM_Listes_QSL)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Recherche_QSL(benchmark::State &state)
{
    const auto lignes = Lignes_Liste(Generer_Records(QSO_Banc));
    // Takes 12 characters at position 17 of the list line at index 1000, trimmed, so the search
    // looks for a value that is surely in the log.
    const std::string indicatif = Trim(Mid(lignes[1000], 17, 12));
    for (auto _ : state)
        benchmark::DoNotOptimize(Recherche_QSL(lignes, indicatif, false));
}
BENCHMARK(BM_Recherche_QSL)->Unit(benchmark::kMillisecond);

void BM_MAJ_QSL_100(benchmark::State &state)
{
    Banc banc(QStringLiteral("F1ABC"));
    const auto records = Generer_Records(QSO_Banc);
    const auto lignes = Lignes_Liste(records);
    std::vector<std::string> cochees;
    // Every 300th line from index 0: on 32,767 lines that is indices 0, 300, …, 29,700, exactly
    // 100 lines, so the cap of 100 is reached.
    for (std::size_t i = 0; i < lignes.size() && cochees.size() < 100; i += 300)
        cochees.push_back(lignes[i]);
    for (auto _ : state) {
        // The log is written back untimed before each call, so every marking starts from the same
        // unmarked file rather than from the previous iteration's result.
        state.PauseTiming();
        banc.Ecrire_Log(records);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Enregistrement_QSL_Lot(cochees, Sens_QSL::Recue));
    }
}
BENCHMARK(BM_MAJ_QSL_100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
