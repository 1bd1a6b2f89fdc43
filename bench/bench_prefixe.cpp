// The prefix statistics file on a full log of 32,767 QSOs and the shipped world table: the look-up
// at call-sign entry, the update after a new QSO, and the rebuild from the log (without its
// message and notice).
#include "generateur_log.h"

#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class Services_Sans_Attente : public Services_Qt
{
public:
    Reponse Message(const QString &, Boutons, Icone, const QString &) override { return Reponse::OK; }
    int Duree_Notice() const override { return 0; }
    void Quitter_Programme() override {}
};

// Records of the shared generator, or records of its own while the generator gives none: call
// signs spread over the prefixes of the world, every band, every QSL state.
std::vector<std::string> Records(int n)
{
    std::vector<std::string> records = Generer_Records(n);
    if (static_cast<int>(records.size()) == n)
        return records;
    static const char *prefixes[] = {"F", "F", "F", "F", "ON", "DL", "G", "EA", "I", "HB9", "TK", "FK8", "FR",
                                     "W", "K", "VE", "JA", "VK", "ZL", "UA", "UA9", "PY", "LU", "ZS", "SV", "OH0",
                                     "EA8", "KH6", "FT5Z", "3Y0X", "Q9"};
    records.clear();
    for (int i = 0; i < n; ++i) {
        Champs_QSO c;
        c.date = "12/05/19";
        c.indicatif = std::string(prefixes[i % 31]) + std::to_string(i % 10) +
                      std::string(1, static_cast<char>('A' + i % 26)) + std::string(1, static_cast<char>('A' + (i / 26) % 26));
        c.debut = c.fin = "12:00";
        c.bande = Liste_Bandes[static_cast<std::size_t>(i % 17)];
        c.mode = "SSB";
        c.rst_envoye = c.rst_recu = "59";
        c.etat_qsl = std::string(1, static_cast<char>('1' + (i / 7) % 4));
        records.push_back(Construire_Enregistrement(c));
    }
    return records;
}

struct Banc_Prefixes {
    QTemporaryDir dossier;
    std::vector<std::string> liste;
    Banc_Prefixes()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nom[] = "tervane_bench";
            static char *argv[] = {nom, nullptr};
            new QApplication(argc, argv);
        }
        Definir_Dossier_Programme(dossier.path());
        Base_Registre::Definir_Dossier(dossier.path() + QStringLiteral("/config"));
        Installer_Fichiers_Absents();
        Installer_Services(std::make_unique<Services_Sans_Attente>());
        G().Indicatif_Station = QStringLiteral("F4BEN");
        std::vector<std::string> records = Records(Nombre_QSO_Maximum);
        // The last QSO is the only one of Macao (XX9) on 24 Ghz: the look-up scans the whole list.
        Champs_QSO c;
        c.date = "31/12/25";
        c.indicatif = "XX9AA";
        c.bande = "24 Ghz";
        records.back() = Construire_Enregistrement(c);
        Ecrire_Lignes(Fichier_Station(QStringLiteral(".log")), records);
        Copier_Fichier(Chemin_Programme(QStringLiteral("FXXXX_Prefixe.txt")), Chemin_Fichier_Prefixe());
        for (std::size_t i = 0; i < records.size(); ++i)
            liste.push_back(Ligne_Liste(static_cast<int>(i + 1), records[i]));
    }
};

Banc_Prefixes &Banc()
{
    static Banc_Prefixes b;
    return b;
}

void BM_Mise_A_Jour_Prefixe(benchmark::State &state)
{
    Banc();
    for (auto _ : state)
        benchmark::DoNotOptimize(Reconstruire_Fichiers_Prefixe());
}
BENCHMARK(BM_Mise_A_Jour_Prefixe)->Unit(benchmark::kMillisecond);

void BM_Cherche_Prefixe_Nouveau(benchmark::State &state)
{
    Banc_Prefixes &b = Banc();
    std::string pays, prefixe;
    for (auto _ : state) {
        Cherche_Prefixe_Nouveau(b.liste, "XX9XY", "24 Ghz", pays, prefixe);
        benchmark::DoNotOptimize(prefixe);
    }
}
BENCHMARK(BM_Cherche_Prefixe_Nouveau)->Unit(benchmark::kMillisecond);

void BM_Modif_Prefixe_Nouveau(benchmark::State &state)
{
    Banc();
    const auto depart = Lire_Octets(Chemin_Programme(QStringLiteral("FXXXX_Prefixe.txt"))).value_or(std::string());
    std::string drapeau, pays, prefixe;
    for (auto _ : state) {
        state.PauseTiming();
        Ecrire_Octets(Chemin_Fichier_Prefixe(), depart); // the flag is "0" again: the file is rewritten
        state.ResumeTiming();
        benchmark::DoNotOptimize(Modif_Prefixe_Nouveau("ZL2XY", "10 Ghz", drapeau, pays, prefixe));
    }
}
BENCHMARK(BM_Modif_Prefixe_Nouveau)->Unit(benchmark::kMillisecond);

} // namespace
