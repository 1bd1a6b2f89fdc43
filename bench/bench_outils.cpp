// The search, the distance and general statistics and the search extract on a log of 32,767
// QSOs, the search also on a log at its limit of 99,999: each as the window runs it (the
// statistics read the log file themselves).
#include "banc.h"
#include "generateur_log.h"

#include "log/globales.h"
#include "log/impression.h"
#include "log/qso.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "tools/recherche.h"
#include "tools/statistique_qso.h"
#include "tools/statistiques_distances.h"

#include <benchmark/benchmark.h>

namespace {

struct Banc_Outils {
    Banc banc{QStringLiteral("F4BEN")};
    std::vector<std::string> liste;
    explicit Banc_Outils(int nombre)
    {
        const std::vector<std::string> records = Generer_Records(nombre);
        banc.Ecrire_Log(records);
        liste = Lignes_Liste(records);
    }
};

Banc_Outils &Le_Banc(int nombre = QSO_Banc)
{
    return Par_Taille<Banc_Outils>(nombre);
}

void BM_Recherche_Joker(benchmark::State &state)
{
    Banc_Outils &b = Le_Banc(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Rechercher_QSO(b.liste, Critere_Recherche::Indicatif, "*AB*"));
}
BENCHMARK(BM_Recherche_Joker)->Arg(QSO_Banc)->Arg(Nombre_QSO_Maximum)->Unit(benchmark::kMillisecond);

void BM_Statistiques_Distances(benchmark::State &state)
{
    Le_Banc();
    for (auto _ : state) {
        const auto records = Lire_Lignes(Fichier_Station(QStringLiteral(".log")));
        benchmark::DoNotOptimize(Calculer_Statistiques_Distances(*records));
    }
}
BENCHMARK(BM_Statistiques_Distances)->Unit(benchmark::kMillisecond);

void BM_Statistiques_QSO(benchmark::State &state)
{
    Le_Banc();
    for (auto _ : state) {
        const auto records = Lire_Lignes(Fichier_Station(QStringLiteral(".log")));
        benchmark::DoNotOptimize(Calculer_Statistiques_QSO(*records, 31));
    }
}
BENCHMARK(BM_Statistiques_QSO)->Unit(benchmark::kMillisecond);

// The extract of a search that found every QSO of the log.
void BM_Extrait_Recherche(benchmark::State &state)
{
    Banc_Outils &b = Le_Banc();
    const std::vector<std::string> resultats = Rechercher_QSO(b.liste, Critere_Recherche::Indicatif, "**");
    const QDate date(2024, 3, 3);
    for (auto _ : state) {
        std::vector<std::string> lignes = Document_Extrait(resultats, "F4BEN", date, false);
        lignes.push_back(Ligne_Pied_Page());
        benchmark::DoNotOptimize(
            Ecrire_Lignes(Chemin_Programme(Nom_Extrait(QStringLiteral("F4BEN"), date) + QStringLiteral(".txt")), lignes));
    }
}
BENCHMARK(BM_Extrait_Recherche)->Unit(benchmark::kMillisecond);

} // namespace
