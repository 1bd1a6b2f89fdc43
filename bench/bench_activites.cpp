// The award windows on a log of 32,767 QSOs: the QSOs of one award listed with their count, and
// the opening of the award-adding window.
#include "banc.h"
#include "generateur_log.h"

#include "awards/ajout_activite.h"
#include "awards/statistique_dfcf.h"
#include "log/qso.h"
#include "log/reglages.h"

#include <benchmark/benchmark.h>

namespace {

void BM_QSO_D_Un_Diplome(benchmark::State &state)
{
    Banc banc(QStringLiteral("F6ABC"));
    banc.Ecrire_Log(Generer_Records(QSO_Banc, 3));
    Application_Bench();
    auto &f = Fenetre<Statistique_DFCF>();
    f.Bande_E->Selectionner(0); // "Bandes HF"
    f.Activite_A->Selectionner(0);
    for (auto _ : state) {
        f.Affiche_Contact_Click();
        benchmark::DoNotOptimize(f.Liste_Chateaux->Nombre());
    }
    state.counters["QSO"] = f.Liste_Chateaux->Nombre();
    Decharger<Statistique_DFCF>();
}
BENCHMARK(BM_QSO_D_Un_Diplome)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Ouverture_Ajout_Activite(benchmark::State &state)
{
    Banc banc(QStringLiteral("F6ABC"));
    Application_Bench();
    for (auto _ : state) {
        Fenetre<Ajout_Activite>();
        Decharger<Ajout_Activite>();
    }
}
BENCHMARK(BM_Ouverture_Ajout_Activite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
