// Benchmarks of the log store, the best-QSL-state scans and the locator geometry, on a generated
// log of 32,767 QSOs in a program folder under /tmp; the loading, the deletion and the edit also on
// a log at its limit of 99,999 QSOs.
#include "banc.h"
#include "generateur_log.h"

#include "log/etat_qsl.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/qso.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

struct Environnement {
    Banc banc{QStringLiteral("F4BEN")};
    std::vector<std::string> records;
    std::string octets;
    QString fichier_reference; // the generated log, never changed
    QString fichier_station;   // the running station's log, rewritten by the edits
    std::vector<std::string> lignes; // the list lines of the whole log

    explicit Environnement(int nombre)
    {
        records = Generer_Records(nombre);
        long long precedent = 0;
        for (const auto &r : records) {
            const long long moment = Moment_QSO(r);
            if (r.size() != static_cast<std::size_t>(Longueur_Enregistrement) || moment < precedent)
                throw std::runtime_error("generated record out of shape or out of order: " + r);
            precedent = moment;
        }
        octets = Generer_Fichier_Log(nombre);
        fichier_reference = Chemin_Programme(QStringLiteral("Reference.log"));
        fichier_station = Fichier_Station(QStringLiteral(".log"));
        if (!Ecrire_Octets(fichier_reference, octets) || !Ecrire_Octets(fichier_station, octets))
            throw std::runtime_error("cannot write the generated log");
        lignes = Lignes_Liste(records);
    }
    // The station log back to the generated one.
    void Remettre_Fichier() const { Ecrire_Octets(fichier_station, octets); }
};

// The generated log of that many QSOs, its station the running one.
Environnement &Env(int nombre = QSO_Banc)
{
    return Par_Taille<Environnement>(nombre);
}

// The benchmark on the usual log and on a log at its limit.
void Deux_Tailles(benchmark::internal::Benchmark *b)
{
    b->Arg(QSO_Banc)->Arg(Nombre_QSO_Maximum);
}

void Verifier(benchmark::State &state, bool ok, const char *quoi)
{
    if (!ok || Muets().messages != 0)
        state.SkipWithError(quoi);
}

// ---- locator geometry ----

void BM_Calcul_Distance(benchmark::State &state)
{
    Env();
    std::mt19937 hasard(7);
    auto locator = [&hasard]() {
        std::string l;
        l += static_cast<char>('A' + hasard() % 18);
        l += static_cast<char>('A' + hasard() % 18);
        l += static_cast<char>('0' + hasard() % 10);
        l += static_cast<char>('0' + hasard() % 10);
        l += static_cast<char>('A' + hasard() % 24);
        l += static_cast<char>('A' + hasard() % 24);
        return l;
    };
    std::vector<std::pair<std::string, std::string>> paires(1024);
    for (auto &p : paires)
        p = {locator(), locator()};
    std::size_t i = 0;
    for (auto _ : state) {
        auto &p = paires[i++ & 1023];
        const std::optional<std::string> distance = Calcul_Distance(p.first, p.second);
        benchmark::DoNotOptimize(distance->data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Calcul_Distance);

// ---- loading ----

void BM_Lire_Lignes(benchmark::State &state)
{
    auto &e = Env();
    for (auto _ : state) {
        auto l = Lire_Lignes(e.fichier_reference);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Lire_Lignes)->Unit(benchmark::kMillisecond);

void BM_Lire_Log(benchmark::State &state)
{
    auto &e = Env(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> lignes;
        const auto etat = Lire_Log(e.fichier_reference, lignes);
        benchmark::DoNotOptimize(lignes);
        if (etat != Etat_Chargement::OK || lignes.size() != e.records.size())
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_Lire_Log)->Apply(Deux_Tailles)->Unit(benchmark::kMillisecond);

// Peak memory (resident) of loading the log into the list model: the high-water mark is reset
// after free memory has gone back to the system, so the figure counts what the load itself
// touches.
long Kilo_Octets_Status(const char *cle)
{
    std::ifstream f("/proc/self/status");
    std::string mot;
    while (f >> mot)
        if (mot == cle) {
            long v = 0;
            f >> v;
            return v;
        }
    return -1;
}

void BM_Memoire_Chargement(benchmark::State &state)
{
    auto &e = Env(static_cast<int>(state.range(0)));
    double pic_mo = 0;
    double garde_mo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        {
            std::ofstream("/proc/self/clear_refs") << "5";
        }
        const long avant = Kilo_Octets_Status("VmRSS:");
        const auto info_avant = mallinfo2();
        state.ResumeTiming();

        auto modele = std::make_unique<Modele_Lignes>();
        std::vector<std::string> lignes;
        Lire_Log(e.fichier_reference, lignes);
        modele->Remplacer(std::move(lignes));

        state.PauseTiming();
        const long pic = Kilo_Octets_Status("VmHWM:");
        const auto info_apres = mallinfo2();
        pic_mo = static_cast<double>(pic - avant) / 1024.0;
        garde_mo = static_cast<double>((info_apres.uordblks + info_apres.hblkhd) -
                                       (info_avant.uordblks + info_avant.hblkhd)) /
                   (1024.0 * 1024.0);
        modele.reset();
        state.ResumeTiming();
    }
    state.counters["pic_Mo"] = pic_mo;
    state.counters["garde_Mo"] = garde_mo;
}
BENCHMARK(BM_Memoire_Chargement)->Apply(Deux_Tailles)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- writing ----
//
// Timed in wall time: what a write costs is mostly the disk's sync of its bytes (the file's for an
// append, the scratch file's and the folder's for a whole-file write), time the process spends
// waiting, not computing.

void BM_Reecriture_Log(benchmark::State &state)
{
    auto &e = Env();
    Modele_Lignes modele;
    modele.Remplacer(e.lignes);
    for (auto _ : state)
        Verifier(state, Reecriture_Log(modele), "rewrite failed");
}
BENCHMARK(BM_Reecriture_Log)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Ajout_Ligne_Log(benchmark::State &state)
{
    auto &e = Env();
    e.Remettre_Fichier();
    const std::string &record = e.records.back();
    for (auto _ : state)
        Verifier(state, Ajout_Ligne_Log(record), "append failed");
    e.Remettre_Fichier();
}
BENCHMARK(BM_Ajout_Ligne_Log)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- edits ----

void BM_Trier_Lignes_Log_En_Ordre(benchmark::State &state)
{
    auto &e = Env();
    Modele_Lignes modele;
    modele.Remplacer(e.lignes);
    for (auto _ : state)
        Verifier(state, Trier_Lignes(modele), "sort failed");
}
BENCHMARK(BM_Trier_Lignes_Log_En_Ordre)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Trier_Lignes_Log_Melange(benchmark::State &state)
{
    auto &e = Env();
    std::vector<std::string> melange = e.lignes;
    std::shuffle(melange.begin(), melange.end(), std::mt19937(3));
    Modele_Lignes modele;
    for (auto _ : state) {
        state.PauseTiming();
        modele.Remplacer(melange);
        state.ResumeTiming();
        Verifier(state, Trier_Lignes(modele), "sort failed");
    }
}
BENCHMARK(BM_Trier_Lignes_Log_Melange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Insertion_QSO_Chronologique(benchmark::State &state)
{
    // The full log less one QSO from its middle, which is inserted back each time.
    auto &e = Env();
    const std::size_t milieu = e.records.size() / 2;
    std::vector<std::string> sans;
    sans.reserve(e.records.size());
    for (std::size_t i = 0; i < e.records.size(); ++i)
        if (i != milieu)
            sans.push_back(Ligne_Liste(static_cast<int>(sans.size()) + 1, e.records[i]));
    Modele_Lignes modele;
    for (auto _ : state) {
        state.PauseTiming();
        modele.Remplacer(sans);
        state.ResumeTiming();
        Verifier(state, Insertion_QSO_Chronologique(modele, e.records[milieu]).has_value(), "insertion failed");
    }
}
BENCHMARK(BM_Insertion_QSO_Chronologique)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Suppression_QSO(benchmark::State &state)
{
    auto &e = Env(static_cast<int>(state.range(0)));
    Modele_Lignes modele;
    for (auto _ : state) {
        state.PauseTiming();
        modele.Remplacer(e.lignes);
        state.ResumeTiming();
        Verifier(state, Suppression_QSO(modele, static_cast<int>(e.lignes.size() / 2)), "deletion failed");
    }
}
BENCHMARK(BM_Suppression_QSO)->Apply(Deux_Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Modification_QSO(benchmark::State &state)
{
    // A QSO in the middle edited back and forth between two versions.
    auto &e = Env(static_cast<int>(state.range(0)));
    Modele_Lignes modele;
    modele.Remplacer(e.lignes);
    const std::size_t milieu = e.lignes.size() / 2;
    std::string a = e.lignes[milieu];
    std::string b = a;
    b[Decalage_Liste + Col::Remarques.debut - 1] = 'X';
    bool vers_b = true;
    for (auto _ : state) {
        Verifier(state, vers_b ? Modification_QSO(modele, a, b, static_cast<int>(milieu) + 1)
                               : Modification_QSO(modele, b, a, static_cast<int>(milieu) + 1),
                 "modification failed");
        vers_b = !vers_b;
    }
}
BENCHMARK(BM_Modification_QSO)->Apply(Deux_Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- best QSL state ----

void BM_Etat_QSL_Departement(benchmark::State &state)
{
    auto &e = Env();
    for (auto _ : state) {
        auto r = Etat_QSL_Departement(e.lignes, "35", "144 Mhz");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Etat_QSL_Departement)->Unit(benchmark::kMicrosecond);

void BM_Etat_QSL_Carre(benchmark::State &state)
{
    auto &e = Env();
    for (auto _ : state) {
        auto r = Etat_QSL_Carre(e.lignes, "JN18DQ", "144 Mhz");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Etat_QSL_Carre)->Unit(benchmark::kMicrosecond);

} // namespace
