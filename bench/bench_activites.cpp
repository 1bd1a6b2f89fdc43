// The award windows on a log of 32,767 QSOs: the QSOs of one award listed with their count, and
// the opening of the award-adding window; the append of one line to an award program's file, of
// a few lines or of 10 MB (its cost must not grow with the file).
#include "banc.h"
#include "generateur_log.h"

#include "awards/ajout_activite.h"
#include "awards/statistique_dfcf.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "platform/ajout_en_place.h"
#include "platform/fichiers.h"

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

void BM_Ajout_Fichier_Diplome(benchmark::State &state)
{
    Banc banc(QStringLiteral("F6ABC"));
    const QString fichier = banc.Chemin(QStringLiteral("F6AWD_DFCF.log"));
    const std::string ligne(140, 'L');
    std::string octets;
    while (octets.size() < static_cast<std::size_t>(state.range(0)))
        octets += ligne + "\r\n";
    // The first append also takes the file's own bytes to disk: it is made before the timing.
    if (!Ecrire_Octets(fichier, octets) || !Ajouter_Ligne_Entiere(fichier, ligne))
        state.SkipWithError("file not written");
    for (auto _ : state)
        if (!Ajouter_Ligne_Entiere(fichier, ligne))
            state.SkipWithError("append refused");
    state.counters["Mo"] = static_cast<double>(octets.size()) / 1e6;
}
BENCHMARK(BM_Ajout_Fichier_Diplome)->Arg(1000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
