// ADIF export of a full log and the backup of the station's files, on a log of 32,767 QSOs; the
// export also on a log at its limit of 99,999.
#include "banc.h"
#include "generateur_log.h"

#include "interchange/export_adif.h"
#include "interchange/export_adif.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A program folder, settings and backup folder of their own, with the station's four files.
struct Banc_Export {
    Banc banc{QStringLiteral("F1ABC")};
    explicit Banc_Export(int nombre)
    {
        QDir().mkpath(banc.Chemin(QStringLiteral("sauve")));
        Message_Export_Adif() = false;
        Reglages::Ecrire(Section_Station(), Reglages::Cle::Chemin_Sauvegarde, banc.Chemin(QStringLiteral("sauve/F1ABC")));
        banc.Ecrire_Log(Generer_Records(nombre));
        banc.Copier_Prefixe();
        Ecrire_Lignes(Fichier_Station("_Activite.txt"), {"QSO", "DFCF", "DMF", "DIFI", "DIFM"});
        Ecrire_Lignes(Fichier_Station("_Absent.txt"), {"4U1ITU", "XX9XX"});
    }
};

Banc_Export &Le_Banc(int nombre = QSO_Banc)
{
    return Par_Taille<Banc_Export>(nombre);
}

void BM_Exporter_Log_Adif(benchmark::State &state)
{
    Le_Banc(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!Exporter_Log_Adif_Complet())
            state.SkipWithError("export failed");
}
BENCHMARK(BM_Exporter_Log_Adif)->Arg(QSO_Banc)->Arg(Nombre_QSO_Maximum)->Unit(benchmark::kMillisecond);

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
