// Loading the station log into the main window's list as the start-up does (main window hidden,
// loading notice, list filled, window shown again), on a log of 32,767 QSOs and on a log at its
// limit of 99,999. The notice's fixed two seconds are left out (notices of 0 ms); compare with
// BM_Lire_Lignes, which only reads the same file's lines.
#include "banc.h"
#include "generateur_log.h"

#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_Chargement_Log(benchmark::State &state)
{
    const int nombre = static_cast<int>(state.range(0));
    Banc banc(QStringLiteral("F4CHG"));
    if (!banc.Ecrire_Log(Generer_Records(nombre))) {
        state.SkipWithError("cannot write the generated log");
        return;
    }

    // The window of this benchmark only: the others build their own afterwards.
    auto w = std::make_unique<DDFM>();
    w->show();
    for (auto _ : state) {
        if (!Chargement_Log(G().Indicatif_Station) || Nombre_QSO() != nombre || Muets().messages != 0)
            state.SkipWithError("load failed");
    }
    w.reset();
    Reinitialiser_Globales();
}
BENCHMARK(BM_Chargement_Log)->Arg(QSO_Banc)->Arg(Nombre_QSO_Maximum)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
