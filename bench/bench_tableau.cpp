// The worked board's colourings and the whole Enter on the call-sign field on a full log of
// 32,767 QSOs.
#include "banc.h"
#include "generateur_log.h"

#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// One main window over a full log, in a scratch program folder and settings store.
struct Banc_Tableau {
    Banc banc{QStringLiteral("F1AAA")};
    std::unique_ptr<DDFM> w;
    Banc_Tableau()
    {
        banc.Copier_Prefixe();
        std::vector<std::string> nomenclature;
        for (int i = 0; i < 5000; ++i)
            nomenclature.push_back(Cadre("F" + std::to_string(i) + "NOM", 11) + "35 JN18DQ");
        nomenclature.push_back("F6ZZZ      96 JN41MW");
        Ecrire_Lignes(Chemin_Programme(QStringLiteral("Nomenclature.txt")), nomenclature);
        w = std::make_unique<DDFM>();
        w->L_Station->setText(QStringLiteral("JN18DQ"));
        w->Bande_A->Texte(QStringLiteral("144 Mhz"));
        w->Liste_QSO->modele()->Remplacer(Lignes_Liste(Generer_Records(QSO_Banc)));
    }
};

Banc_Tableau &Le_Banc()
{
    static Banc_Tableau b;
    return b;
}

void BM_Coloriage_Dpt_DDFM(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.Coloriage_Dpt_DDFM(i++ % 2 ? "144 Mhz" : "432 Mhz"));
}
BENCHMARK(BM_Coloriage_Dpt_DDFM)->Unit(benchmark::kMillisecond);

void BM_Coloriage_Carres_DDFM(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.Coloriage_Carres_DDFM(i++ % 2 ? "144 Mhz" : "432 Mhz", "JN"));
}
BENCHMARK(BM_Coloriage_Carres_DDFM)->Unit(benchmark::kMillisecond);

// Enter on the call sign: earlier QSOs, prefix file, nomenclature (its last line), distance.
void BM_Entree_Indicatif(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    for (auto _ : state) {
        w.Indicatif_A->setEnabled(true);
        w.Indicatif_A->setText(QStringLiteral("F6ZZZ"));
        w.Indicatif_A_Entree();
    }
}
BENCHMARK(BM_Entree_Indicatif)->Unit(benchmark::kMillisecond);

} // namespace
