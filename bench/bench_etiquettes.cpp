// QSL labels on a log of 32,767 QSOs: the chooser filled from the log file, the sent marking and
// the label ADIF file of 500 QSOs, and the printing of 20 sheets to PDF.
#include "banc.h"
#include "generateur_log.h"

#include "log/globales.h"
#include "log/marques_qsl.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"
#include "qsl/adif_etiquettes.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Banc_Etiquettes {
    Banc banc{QStringLiteral("F1ABC")};
    std::vector<std::string> records = Generer_Records(QSO_Banc);
    std::unique_ptr<DDFM> w;
    Banc_Etiquettes()
    {
        banc.Ecrire_Log(records);
        banc.Copier_Prefixe();
        w = std::make_unique<DDFM>();
        w->Liste_QSO->modele()->Remplacer(Lignes_Liste(records));
    }
    // `n` QSOs of the main list spread over the log, chosen as the chooser holds them.
    void Choisir(int n, bool deja_envoyees)
    {
        Liste_QSL_Preremplie() = true;
        std::vector<std::string> choisies;
        const auto &liste = w->Liste_QSO->modele()->Lignes();
        const std::size_t pas = liste.size() / static_cast<std::size_t>(n);
        for (int k = 0; k < n; ++k) {
            std::string l = liste[static_cast<std::size_t>(k) * pas];
            l[140] = deja_envoyees ? '2' : '1';
            w->Liste_QSO->modele()->Changer(k * static_cast<int>(pas), l);
            choisies.push_back(Ligne_Marques_QSL(l));
        }
        Fenetre<Select_QSO>().Liste_Imprime->modele()->Remplacer(choisies);
    }
};

Banc_Etiquettes &Le_Banc()
{
    static Banc_Etiquettes b;
    return b;
}

void BM_Select_QSO_Chargement(benchmark::State &state)
{
    Le_Banc();
    for (auto _ : state) {
        Decharger<Select_QSO>();
        Liste_QSL_Preremplie() = false;
        benchmark::DoNotOptimize(Fenetre<Select_QSO>().Liste_QSO->Nombre());
    }
    Decharger<Select_QSO>();
}
BENCHMARK(BM_Select_QSO_Chargement)->Unit(benchmark::kMillisecond);

void BM_MAJ_QSL_Envoyees_500(benchmark::State &state)
{
    Banc_Etiquettes &b = Le_Banc();
    for (auto _ : state) {
        state.PauseTiming();
        b.Choisir(500, false);
        state.ResumeTiming();
        Fenetre<Etiquettes>().MAJ_QSL_Envoyees();
    }
    Decharger<Etiquettes>();
}
BENCHMARK(BM_MAJ_QSL_Envoyees_500)->Unit(benchmark::kMillisecond);

void BM_Fichier_ADIF_Etiquettes_500(benchmark::State &state)
{
    Banc_Etiquettes &b = Le_Banc();
    b.Choisir(500, false);
    const QString chemin = b.banc.Chemin(QStringLiteral("Etiquette_F1ABC.adi"));
    for (auto _ : state) {
        std::vector<std::string> introuvables;
        const auto lignes = Format_ADIF_Etiquettes(QStringLiteral("F1ABC"), Select_QSO::Lignes_Choisies(),
                                                   b.w->Liste_QSO->modele()->Lignes(), introuvables);
        if (!Ecrire_Lignes(chemin, lignes) || !introuvables.empty())
            state.SkipWithError("label file failed");
    }
    Decharger<Select_QSO>();
}
BENCHMARK(BM_Fichier_ADIF_Etiquettes_500)->Unit(benchmark::kMillisecond);

// 320 labels: 20 sheets, the pages of one PDF file; the chosen QSOs are already marked, so the
// log question (answered Yes) changes nothing.
void BM_Impression_20_Planches(benchmark::State &state)
{
    Banc_Etiquettes &b = Le_Banc();
    b.Choisir(320, true);
    Etiquettes &e = Fenetre<Etiquettes>();
    for (auto _ : state)
        e.Imprime_Click();
    Decharger<Etiquettes>();
}
BENCHMARK(BM_Impression_20_Planches)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
