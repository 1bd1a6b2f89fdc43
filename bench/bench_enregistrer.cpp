// Recording one QSO on a log of 32,767 QSOs, end to end through the record button: the prefix
// update, the board counts, the append (automatic date) or the chronological insertion and
// rewrite (manual date), and the list update. Notices take no time here.
#include "banc.h"
#include "generateur_log.h"

#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A station whose log holds every generated QSO but one: the recorded QSO brings it to 32,767.
struct Station_Bench {
    // Constructed before the constructor body runs, so Muets() below already reaches the services
    // this Banc installed.
    Banc banc{QStringLiteral("F6ABC")};
    std::unique_ptr<DDFM> w;
    // The list lines of the log as first written; the manual-date rounds put these back into the
    // list.
    std::vector<std::string> lignes;
    // The station file's exact bytes before any recording, read back after Ecrire_Log; each round
    // cuts or rewrites the file back to them. It is left empty if the read fails.
    std::string octets;

    Station_Bench()
    {
        // Pins the quiet services' clock so that every round sees the same current time instead of
        // the real one.
        Muets().horloge_utc = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        G().Sauvegarde_Fin = 1;
        banc.Copier_Prefixe();
        std::vector<std::string> records = Generer_Records(QSO_Banc, 7);
        // Guards pop_back, which must not be called on an empty vector.
        if (!records.empty())
            records.pop_back();
        lignes = Lignes_Liste(records);
        banc.Ecrire_Log(records);
        octets = Lire_Octets(Fichier_Station(QStringLiteral(".log"))).value_or(std::string());

        w = std::make_unique<DDFM>();
        w->L_Station->setText(QStringLiteral("JN18EU"));
        w->Activ_A->addItem(QStringLiteral("QSO"));
        w->Cocher_Option(w->Mnu_UTC_Oui, w->Mnu_UTC_Non, true);
        w->Cocher_Option(w->Mnu_Exp_Oui, w->Mnu_Exp_Non, false);
        w->Liste_QSO->modele()->Remplacer(lignes);
    }

    void Saisir(const QString &date)
    {
        // Every entry field and state flag is set again before each round, because the previous
        // recording may have changed them.
        w->Etat.Clic_Liste_Actif = true;
        w->Etat.Mode_Edition = false;
        w->Etat.Prefixe_Nouveau = "O";
        w->Etat.Indicatif_Saisi = "F5XYZ";
        w->Etat.Departement_Saisi.clear();
        w->Etat.Bande_Tableau = "144 Mhz";
        w->Date_A->setText(date);
        w->Indicatif_A->setText(QStringLiteral("F5XYZ"));
        w->Debut_A->setText(QStringLiteral("11:55"));
        w->Fin_A->setText(QStringLiteral("11:58"));
        w->Depart_A->setText(QStringLiteral("75"));
        w->Locator_A->setText(QStringLiteral("JN18DU"));
        w->Bande_A->Texte(QStringLiteral("144 Mhz"));
        w->Mode_A->Texte(QStringLiteral("SSB"));
        w->RSTE_A->setText(QStringLiteral("59"));
        w->RSTR_A->setText(QStringLiteral("59"));
        w->Prenom_A->setText(QStringLiteral("Jean"));
        w->QTH_A->setText(QStringLiteral("PARIS"));
        w->Distance_A->setText(QStringLiteral("12"));
        w->Azimut_A->setText(QStringLiteral("45"));
        w->Activ_A->Selectionner(0);
        w->Remarques_A->setText(QStringLiteral("TROPO"));
    }
};

Station_Bench &Station()
{
    // Built on the first call from either benchmark and shared by both; each benchmark sets the
    // date option itself before its rounds.
    static Station_Bench s;
    return s;
}

void BM_Enregistrer_Date_Automatique(benchmark::State &etat)
{
    auto &s = Station();
    // The automatic-date option is ticked once, before the loop. Entry and restore run with the
    // timer paused, so only Enregistrer_Click is measured.
    s.w->Cocher_Option(s.w->Mnu_Auto_Oui, s.w->Mnu_Auto_Non, true);
    for (auto _ : etat) {
        etat.PauseTiming();
        s.Saisir(QStringLiteral("01/06/26"));
        etat.ResumeTiming();
        s.w->Enregistrer_Click();
        etat.PauseTiming();
        // The log must hold exactly one more QSO than the starting lines. Otherwise the round is
        // flagged, but the restore below still runs.
        if (s.w->Log().Nombre() != static_cast<int>(s.lignes.size()) + 1)
            etat.SkipWithError("QSO not recorded");
        // An automatic-date recording appends at the end. Removing the last list line and
        // truncating the file to its saved size therefore undo the round without rewriting the
        // 32,766 earlier lines.
        s.w->Liste_QSO->modele()->Retirer(s.w->Liste_QSO->Nombre() - 1);
        QFile::resize(Fichier_Station(QStringLiteral(".log")), static_cast<qint64>(s.octets.size()));
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_Enregistrer_Date_Automatique)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Enregistrer_Date_Manuelle(benchmark::State &etat)
{
    auto &s = Station();
    // Unticking the automatic date sends these rounds down the manual-date path.
    s.w->Cocher_Option(s.w->Mnu_Auto_Oui, s.w->Mnu_Auto_Non, false);
    for (auto _ : etat) {
        etat.PauseTiming();
        s.Saisir(QStringLiteral("15/03/08")); // inside the log's span: inserted, then the file is rewritten
        etat.ResumeTiming();
        s.w->Enregistrer_Click();
        etat.PauseTiming();
        if (s.w->Log().Nombre() != static_cast<int>(s.lignes.size()) + 1)
            etat.SkipWithError("QSO not recorded");
        // The QSO was inserted inside the log, so the whole list and the whole file are restored
        // from the saved copies instead of being trimmed at the end.
        s.w->Liste_QSO->modele()->Remplacer(s.lignes);
        Ecrire_Octets(Fichier_Station(QStringLiteral(".log")), s.octets);
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_Enregistrer_Date_Manuelle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
