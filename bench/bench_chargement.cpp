// Loading the station log into the main window's list as the start-up does (main window hidden,
// loading notice, list filled, window shown again), on a log at its limit of 32,767 QSOs. The
// notice's fixed two seconds are left out (notices of 0 ms); compare with BM_Lire_Lignes, which
// only reads the same file's lines.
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
    Banc banc(QStringLiteral("F4CHG"));
    if (!banc.Ecrire_Log(Generer_Records(Nombre_QSO_Maximum))) {
        state.SkipWithError("cannot write the generated log");
        return;
    }

    // The window of this benchmark only: the others build their own afterwards.
    auto w = std::make_unique<DDFM>();
    w->show();
    for (auto _ : state) {
        if (!Chargement_Log(G().Indicatif_Station) || Nombre_QSO() != Nombre_QSO_Maximum || Muets().messages != 0)
            state.SkipWithError("load failed");
    }
    w.reset();
    Reinitialiser_Globales();
}
BENCHMARK(BM_Chargement_Log)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
