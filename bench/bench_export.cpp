// ADIF export of a full log and the backup of the station's files, on a log of 32,767 QSOs.
#include "generateur_log.h"

#include "interchange/export_adif.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Records of the shared generator; a plain local generator while that one gives nothing.
std::vector<std::string> Records_Du_Log()
{
    auto r = Generer_Records(Nombre_QSO_Maximum);
    if (!r.empty())
        return r;
    static const char *const bandes[] = {"144 Mhz", "432 Mhz", "7.0 Mhz", "14 Mhz", "1.3 Ghz", "50 Mhz"};
    static const char *const modes[] = {"SSB", "CW", "FM", "FT8"};
    for (int i = 0; i < Nombre_QSO_Maximum; ++i) {
        Champs_QSO c;
        const int jour = 1 + i % 28, mois = 1 + (i / 28) % 12, annee = (90 + i / 900) % 100;
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%02d", jour, mois, annee);
        c.date = date;
        c.indicatif = "F" + std::to_string(i % 10) + "AB" + static_cast<char>('A' + i % 26);
        c.debut = "12:34";
        c.fin = "12:40";
        c.departement = std::to_string(10 + i % 85);
        c.locator = "JN18CX";
        c.bande = bandes[i % 6];
        c.mode = modes[i % 4];
        c.rst_envoye = "59";
        c.rst_recu = "57";
        c.qth = i % 5 ? "" : "DFCF 89125";
        c.prenom = i % 3 ? "Fran\xe7ois" : "";
        c.etat_qsl = std::string(1, static_cast<char>('1' + i % 4));
        c.distance = "345";
        c.azimut = "120";
        c.remarques = i % 7 ? "" : "Ch\xe2teau";
        r.push_back(Construire_Enregistrement(c));
    }
    return r;
}

// A program folder, settings and backup folder of their own, with the station's four files.
struct Banc {
    QTemporaryDir dossier;
    Banc()
    {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nom[] = "tervane_bench";
            static char *argv[] = {nom, nullptr};
            new QApplication(argc, argv);
        }
        QDir(dossier.path()).mkpath("programme");
        QDir(dossier.path()).mkpath("config");
        QDir(dossier.path()).mkpath("sauve");
        Definir_Dossier_Programme(dossier.path() + "/programme");
        Base_Registre::Definir_Dossier(dossier.path() + "/config");
        G().Indicatif_Station = "F1ABC";
        G().Message_Export_Adif = false;
        Reglages::Ecrire_Station(Reglages::Cle::Chemin_Sauvegarde, dossier.path() + "/sauve/F1ABC");
        Ecrire_Lignes(Fichier_Station(".log"), Records_Du_Log());
        Copier_Fichier(Chemin_Ressource("FXXXX_Prefixe.txt"), Fichier_Station("_Prefixe.txt"));
        Ecrire_Lignes(Fichier_Station("_Activite.txt"), {"QSO", "DFCF", "DMF", "DIFI", "DIFM"});
        Ecrire_Lignes(Fichier_Station("_Absent.txt"), {"4U1ITU", "XX9XX"});
    }
};

Banc &Le_Banc()
{
    static Banc b;
    return b;
}

void BM_Exporter_Log_Adif(benchmark::State &state)
{
    Le_Banc();
    for (auto _ : state)
        if (!Exporter_Log_Adif())
            state.SkipWithError("export failed");
}
BENCHMARK(BM_Exporter_Log_Adif)->Unit(benchmark::kMillisecond);

void BM_Sauvegarde_Auto(benchmark::State &state)
{
    Le_Banc();
    DDFM w;
    for (auto _ : state)
        if (!w.Sauvegarde_Auto())
            state.SkipWithError("backup failed");
}
BENCHMARK(BM_Sauvegarde_Auto)->Unit(benchmark::kMillisecond);

} // namespace
