// The maps on a full log of 32,767 QSOs: a band chosen on the département map (with the board
// it refreshes), a locator-field map coloured and shown, and the Europe map drawn and painted.
#include "banc.h"
#include "generateur_log.h"

#include "log/qso.h"
#include "main_window/ddfm.h"
#include "maps/carte.h"
#include "maps/carte_europe.h"
#include "maps/carte_locator.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Banc_Cartes {
    Banc banc{QStringLiteral("F1AAA")};
    std::unique_ptr<DDFM> w;
    Banc_Cartes()
    {
        banc.Copier_Prefixe();
        const auto records = Generer_Records(QSO_Banc);
        banc.Ecrire_Log(records);
        w = std::make_unique<DDFM>();
        w->Bande_A->Texte(QStringLiteral("144 Mhz"));
        w->Liste_QSO->modele()->Remplacer(Lignes_Liste(records));
    }
};

Banc_Cartes &Le_Banc()
{
    static Banc_Cartes b;
    return b;
}

void BM_Carte_Departements_Bande(benchmark::State &state)
{
    Le_Banc();
    Carte &c = Fenetre<Carte>();
    c.show();
    int i = 0;
    for (auto _ : state) {
        c.Bande_S->Selectionner(i++ % 2 ? 10 : 11);
        c.repaint();
    }
}
BENCHMARK(BM_Carte_Departements_Bande)->Unit(benchmark::kMillisecond);

void BM_Carte_Activations(benchmark::State &state)
{
    Le_Banc();
    Carte_Acti &c = Fenetre<Carte_Acti>();
    c.show();
    for (auto _ : state) {
        c.Aff_Carte->click();
        c.repaint();
    }
}
BENCHMARK(BM_Carte_Activations)->Unit(benchmark::kMillisecond);

void BM_Carte_Champ(benchmark::State &state)
{
    Le_Banc();
    Select_Locator &s = Fenetre<Select_Locator>();
    int i = 0;
    for (auto _ : state) {
        s.Bande_T->Selectionner(i++ % 2 ? 1 : 2);
        s.Command1->click();
        Fenetre_Champ(Index_Champ(QStringLiteral("JN"))).repaint();
    }
}
BENCHMARK(BM_Carte_Champ)->Unit(benchmark::kMillisecond);

void BM_Carte_Europe(benchmark::State &state)
{
    Le_Banc();
    Carte_Europe &c = Fenetre<Carte_Europe>();
    c.show();
    int i = 0;
    for (auto _ : state) {
        // Every other drawing changes most of the marks: all bands, then one band.
        c.Bande_T->Selectionner(i++ % 2 ? 0 : 11);
        c.Command1->click();
        c.repaint();
    }
}
BENCHMARK(BM_Carte_Europe)->Unit(benchmark::kMillisecond);

} // namespace
