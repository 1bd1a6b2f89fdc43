// The log printouts of a full 32,767-QSO log: printed to PDF, and saved as "Log_<call>.txt".
#include "banc.h"
#include "generateur_log.h"

#include "log/qso.h"
#include "qsl/impression_log.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark here builds its own Banc and writes a generated 32,767-record log for the station
// F1ABC before its loop; each round then prints or saves that whole log.
void BM_Impression_Log_Pdf(benchmark::State &state)
{
    Banc banc(QStringLiteral("F1ABC"));
    banc.Ecrire_Log(Generer_Records(QSO_Banc));
    for (auto _ : state)
        benchmark::DoNotOptimize(Impression_Log(QStringLiteral("F1ABC")));
}
// Limited to two rounds, each printing the whole log to PDF.
BENCHMARK(BM_Impression_Log_Pdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Enregistrement_Log_Texte(benchmark::State &state)
{
    Banc banc(QStringLiteral("F1ABC"));
    banc.Ecrire_Log(Generer_Records(QSO_Banc));
    for (auto _ : state)
        benchmark::DoNotOptimize(Enregistrement_Log_Texte(QStringLiteral("F1ABC")));
}
// No fixed count here: the text save runs as many rounds as the library chooses.
BENCHMARK(BM_Enregistrement_Log_Texte)->Unit(benchmark::kMillisecond);

} // namespace
