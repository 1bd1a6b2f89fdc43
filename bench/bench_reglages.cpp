// One settings write, as the entry makes one at every Enter on the band, mode and award fields: the
// whole store of a station with 45 awards written aside, read back and put in place.
#include "banc.h"

#include "log/reglages.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Ecriture_Reglage(benchmark::State &state)
{
    Banc banc(QStringLiteral("F6ABC"));
    Reglages::Ecritures section;
    Reglages::Ajouter_Section_Station(section, QStringLiteral("F6ABC"), QStringLiteral("JN18EU"));
    section.Station_Entier(Reglages::Cle::NB_Activite, 45);
    for (int i = 5; i < 45; ++i)
        section.Station(Reglages::Cle::Activite_N(i), QStringLiteral("DIPLOME %1").arg(i));
    if (!section.Enregistrer())
        state.SkipWithError("store not written");
    int i = 0;
    for (auto _ : state) {
        if (!Reglages::Ecrire_Station_Entier(Reglages::Cle::Activite, ++i % 45))
            state.SkipWithError("store not written");
    }
}
BENCHMARK(BM_Ecriture_Reglage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
