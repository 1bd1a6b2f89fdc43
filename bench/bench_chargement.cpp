// Loading the station log into the main window's list as the start-up does (main window hidden,
// loading notice, list filled, window shown again), on a log at its limit of 32,767 QSOs. The
// notice's fixed two seconds are left out (notices of 0 ms); compare with BM_Lire_Lignes, which
// only reads the same file's lines.
#include "generateur_log.h"

#include "log/globales.h"
#include "log/qso.h"
#include "main_window/chargement_log.h"
#include "main_window/ddfm.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Services that never wait: no message box, notices of 0 ms.
class Services_Chargement : public Services_Qt
{
public:
    int messages = 0;
    Reponse Message(const QString &, Boutons, Icone, const QString &) override
    {
        ++messages;
        return Reponse::OK;
    }
    int Duree_Notice() const override { return 0; }
    void Quitter_Programme() override {}
};

void BM_Chargement_Log(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nom[] = "tervane_bench";
        static char *argv[] = {nom, nullptr};
        new QApplication(argc, argv);
    }
    QTemporaryDir dossier;
    Definir_Dossier_Programme(dossier.path());
    Base_Registre::Definir_Dossier(dossier.path() + QStringLiteral("/config"));
    auto services_propres = std::make_unique<Services_Chargement>();
    Services_Chargement &muets = *services_propres;
    Installer_Services(std::move(services_propres));
    Reinitialiser_Globales();
    G().Indicatif_Station = QStringLiteral("F4CHG");
    if (!Ecrire_Octets(Fichier_Station(QStringLiteral(".log")), Generer_Fichier_Log(Nombre_QSO_Maximum))) {
        state.SkipWithError("cannot write the generated log");
        return;
    }

    // The window of this benchmark only: the others build their own afterwards.
    auto w = std::make_unique<DDFM>();
    w->show();
    for (auto _ : state) {
        if (!Chargement_Log(G().Indicatif_Station) || G().Nombre_QSO != Nombre_QSO_Maximum || muets.messages != 0)
            state.SkipWithError("load failed");
    }
    w.reset();
    Reinitialiser_Globales();
}
BENCHMARK(BM_Chargement_Log)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
