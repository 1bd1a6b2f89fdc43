// The worked board's colourings and the whole Enter on the call-sign field on a full log of
// 32,767 QSOs.
#include "generateur_log.h"

#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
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

// Services that never wait: no message box, notices of 0 ms.
class Services_Muets : public Services_Qt
{
public:
    Reponse Message(const QString &, Boutons, Icone, const QString &) override { return Reponse::OK; }
    int Duree_Notice() const override { return 0; }
    void Quitter_Programme() override {}
};

// A QSO list of n lines: the shared generator's records, or simple ones of its own while the
// generator gives none.
std::vector<std::string> Lignes_Log(int n)
{
    std::vector<std::string> records = Generer_Records(n);
    if (static_cast<int>(records.size()) != n) {
        static const char *bandes[] = {"144 Mhz", "432 Mhz", "14 Mhz", "7.0 Mhz", "50 Mhz"};
        static const char *champs[] = {"JN", "IN", "JO", "IO"};
        records.clear();
        for (int i = 0; i < n; ++i) {
            Champs_QSO c;
            c.date = "12/05/19";
            c.indicatif = "F" + std::to_string(i % 9) + "A" + std::string(1, static_cast<char>('A' + i % 26)) +
                          std::string(1, static_cast<char>('A' + (i / 26) % 26));
            c.debut = c.fin = "12:00";
            c.departement = Cadre_Droite(std::to_string(i % 96), 2);
            if (c.departement[0] == ' ')
                c.departement[0] = '0';
            c.locator = std::string(champs[i % 4]) + std::to_string(10 + i % 90) + "KB";
            c.bande = bandes[i % 5];
            c.mode = "SSB";
            c.rst_envoye = c.rst_recu = "59";
            c.prenom = i % 3 ? "" : "Jean";
            c.etat_qsl = std::string(1, static_cast<char>('1' + i % 4));
            records.push_back(Construire_Enregistrement(c));
        }
    }
    std::vector<std::string> lignes;
    lignes.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        lignes.push_back(Ligne_Liste(static_cast<int>(i + 1), records[i]));
    return lignes;
}

// One main window over a full log, in a scratch program folder and settings store.
struct Banc {
    QTemporaryDir dossier;
    std::unique_ptr<DDFM> w;
    Banc()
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
        Installer_Services(std::make_unique<Services_Muets>());
        G().Indicatif_Station = QStringLiteral("F1AAA");
        Copier_Fichier(Chemin_Programme(QStringLiteral("FXXXX_Prefixe.txt")), Chemin_Programme(QStringLiteral("F1AAA_Prefixe.txt")));
        std::vector<std::string> nomenclature;
        for (int i = 0; i < 5000; ++i)
            nomenclature.push_back(Cadre("F" + std::to_string(i) + "NOM", 11) + "35 JN18DQ");
        nomenclature.push_back("F6ZZZ      96 JN41MW");
        Ecrire_Lignes(Chemin_Programme(QStringLiteral("Nomenclature.txt")), nomenclature);
        w = std::make_unique<DDFM>();
        w->L_Station->setText(QStringLiteral("JN18DQ"));
        w->Bande_A->Texte(QStringLiteral("144 Mhz"));
        w->Liste_QSO->modele()->Remplacer(Lignes_Log(Nombre_QSO_Maximum));
    }
};

Banc &Le_Banc()
{
    static Banc b;
    return b;
}

void BM_Coloriage_Dpt_DDFM(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.Coloriage_Dpt_DDFM(i++ % 2 ? "144 Mhz" : "432 Mhz"));
}
BENCHMARK(BM_Coloriage_Dpt_DDFM)->Unit(benchmark::kMillisecond);

void BM_Coloriage_Carres_DDFM(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.Coloriage_Carres_DDFM(i++ % 2 ? "144 Mhz" : "432 Mhz", "JN"));
}
BENCHMARK(BM_Coloriage_Carres_DDFM)->Unit(benchmark::kMillisecond);

// Enter on the call sign: earlier QSOs, prefix file, nomenclature (its last line), distance.
void BM_Entree_Indicatif(benchmark::State &state)
{
    DDFM &w = *Le_Banc().w;
    for (auto _ : state) {
        w.Indicatif_A->setEnabled(true);
        w.Indicatif_A->setText(QStringLiteral("F6ZZZ"));
        w.Indicatif_A_Entree();
    }
}
BENCHMARK(BM_Entree_Indicatif)->Unit(benchmark::kMillisecond);

} // namespace
