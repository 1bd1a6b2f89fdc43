// The DDFM and DPF award counts on a full log of 32,767 QSOs, on one band and on five bands.
#include "banc.h"
#include "generateur_log.h"

#include "award_progress/comptage_diplomes.h"
#include "log/qso.h"

#include <benchmark/benchmark.h>

namespace {

// Built once, on the first call, and shared by the four benchmarks below; each fetches it before
// its loop, so generating and listing 32,767 records is never timed.
const std::vector<std::string> &Log_Plein()
{
    static const std::vector<std::string> l = Lignes_Liste(Generer_Records(QSO_Banc));
    return l;
}

void BM_DDFM_Simple(benchmark::State &state)
{
    const auto &l = Log_Plein();
    // DoNotOptimize keeps the count as a used value, so the compiler cannot drop the call whose
    // result is otherwise ignored.
    for (auto _ : state)
        benchmark::DoNotOptimize(Compter_DDFM_Simple(l, "144 Mhz", "SSB"));
}
BENCHMARK(BM_DDFM_Simple)->Unit(benchmark::kMillisecond);

void BM_DPF_Simple(benchmark::State &state)
{
    const auto &l = Log_Plein();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compter_DPF_Simple(l, "THF", "PHONIE"));
}
BENCHMARK(BM_DPF_Simple)->Unit(benchmark::kMillisecond);

// The same log as the single-band counts, here counted over a band group instead of one band and
// mode.
void BM_DDFM_5B(benchmark::State &state)
{
    const auto &l = Log_Plein();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compter_DDFM_5B(l, QStringLiteral("VHF")));
}
BENCHMARK(BM_DDFM_5B)->Unit(benchmark::kMillisecond);

void BM_DPF_5B(benchmark::State &state)
{
    const auto &l = Log_Plein();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compter_DPF_5B(l, QStringLiteral("THF")));
}
BENCHMARK(BM_DPF_5B)->Unit(benchmark::kMillisecond);

} // namespace
