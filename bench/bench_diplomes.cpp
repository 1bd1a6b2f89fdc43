// Exporting one QSO to an award program whose file already holds 100,000 lines: the settings
// read, the whole duplicate scan and the append. Notices take no time here.
#include "banc.h"

#include "awards/export_diplomes.h"
#include "awards/lignes_diplomes.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"
#include "platform/registre.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::string Qso_Dplf(int n)
{
    Champs_QSO c;
    c.date = "09/07/21";
    c.indicatif = "F5XYZ";
    c.debut = "14:25";
    c.departement = "29";
    c.bande = "14 Mhz";
    c.mode = "SSB";
    c.rst_envoye = "59";
    c.rst_recu = "57";
    char ref[16];
    std::snprintf(ref, sizeof ref, "DPLF P%04d", n % 10000);
    c.qth = ref;
    c.remarques = "Phare";
    return Ligne_Liste(n + 1, Construire_Enregistrement(c));
}

void BM_Export_Diplome_100000_Lignes(benchmark::State &state)
{
    Banc banc(QStringLiteral("F6ABC"));
    const QString dossier = banc.Chemin(QStringLiteral("dplf"));
    QDir().mkpath(dossier);
    Base_Registre::Ecrire(QStringLiteral("DPLF"), QStringLiteral("Setup "), QStringLiteral("Indicatif Station"),
                          QStringLiteral("F6AWD"));
    Base_Registre::Ecrire(QStringLiteral("DPLF"), QStringLiteral("Setup "), QStringLiteral("Chemin Repertoire"), dossier);
    Lignes lignes;
    for (int i = 0; i < 100000; ++i)
        lignes.push_back(Lignes_Diplome(Diplome::DPLF, Qso_Dplf(i)).at(0).ligne);
    Ecrire_Lignes(dossier + QStringLiteral("/F6AWD_DPLF.log"), lignes);

    // A lighthouse not in the file yet: scanned to the end, then appended.
    Champs_QSO c;
    c.date = "10/07/21";
    c.indicatif = "F5ABC";
    c.bande = "7.0 Mhz";
    c.qth = "DPLF PZ999";
    // The main window of this benchmark only, holding the selected QSO.
    auto w = std::make_unique<DDFM>();
    w->Log().Noter_Ligne_Selectionnee(Ligne_Liste(1, Construire_Enregistrement(c)));
    for (auto _ : state) {
        const Resultat_Export_Diplomes r = Exporter_Diplomes();
        benchmark::DoNotOptimize(r.trouve);
        // Later rounds find it: take the appended line back so every round scans and appends.
        state.PauseTiming();
        Ecrire_Lignes(dossier + QStringLiteral("/F6AWD_DPLF.log"), lignes);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Export_Diplome_100000_Lignes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
