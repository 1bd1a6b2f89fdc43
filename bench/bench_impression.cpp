// The printer on its own: a whole 32,767-line log printed to a PDF file.
#include "banc.h"
#include "generateur_log.h"

#include "log/impression.h"
#include "log/qso.h"
#include "platform/imprimante.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Impression_Pdf_Log_Complet(benchmark::State &state)
{
    Banc banc(QStringLiteral("F1ABC"));
    const auto lignes = Lignes_Liste(Generer_Records(QSO_Banc));
    for (auto _ : state) {
        Impression_Texte i(8, QStringLiteral("F1ABC_log.pdf"));
        for (const auto &l : lignes)
            i.Ligne(std::string_view(l).substr(0, 116));
        benchmark::DoNotOptimize(i.Terminer());
    }
}
BENCHMARK(BM_Impression_Pdf_Log_Complet)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
