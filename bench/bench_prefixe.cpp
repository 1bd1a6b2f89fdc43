// The prefix statistics file on a full log of 32,767 QSOs and the shipped world table: the look-up
// at call-sign entry, the update after a new QSO, and the rebuild from the log (without its
// message and notice).
#include "banc.h"
#include "generateur_log.h"

#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Banc_Prefixes {
    Banc banc{QStringLiteral("F4BEN")};
    std::vector<std::string> liste;
    Banc_Prefixes()
    {
        std::vector<std::string> records = Generer_Records(QSO_Banc);
        // The last QSO is the only one of Macao (XX9) on 24 Ghz: the look-up scans the whole list.
        Champs_QSO c;
        c.date = "31/12/25";
        c.indicatif = "XX9AA";
        c.bande = "24 Ghz";
        records.back() = Construire_Enregistrement(c);
        banc.Ecrire_Log(records);
        banc.Copier_Prefixe();
        liste = Lignes_Liste(records);
    }
};

Banc_Prefixes &Le_Banc()
{
    static Banc_Prefixes b;
    return b;
}

void BM_Mise_A_Jour_Prefixe(benchmark::State &state)
{
    Le_Banc();
    for (auto _ : state)
        benchmark::DoNotOptimize(Reconstruire_Fichiers_Prefixe());
}
BENCHMARK(BM_Mise_A_Jour_Prefixe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cherche_Prefixe_Nouveau(benchmark::State &state)
{
    Banc_Prefixes &b = Le_Banc();
    std::string pays, prefixe;
    for (auto _ : state) {
        Cherche_Prefixe_Nouveau(b.liste, "XX9XY", "24 Ghz", pays, prefixe);
        benchmark::DoNotOptimize(prefixe);
    }
}
BENCHMARK(BM_Cherche_Prefixe_Nouveau)->Unit(benchmark::kMillisecond);

void BM_Modif_Prefixe_Nouveau(benchmark::State &state)
{
    Le_Banc();
    const auto depart = Lire_Octets(Chemin_Programme(QStringLiteral("FXXXX_Prefixe.txt"))).value_or(std::string());
    std::string drapeau, pays, prefixe;
    for (auto _ : state) {
        state.PauseTiming();
        Ecrire_Octets(Chemin_Fichier_Prefixe(), depart); // the flag is "0" again: the file is rewritten
        state.ResumeTiming();
        benchmark::DoNotOptimize(Modif_Prefixe_Nouveau("ZL2XY", "10 Ghz", drapeau, pays, prefixe));
    }
}
BENCHMARK(BM_Modif_Prefixe_Nouveau)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
