// A record killed at random moments, again and again, on a log of 20,000 QSOs: after every kill
// the prefix file is never ahead of the log. Each run of the recording program (its source in
// enfant/) loads the log as the program starts, then records QSOs of prefixes not yet worked on
// their bands, with the automatic date (an append) or the manual one (a rewrite of the log). The
// program says when each record begins and ends: after a kill the log holds one QSO more for each
// record that ended, and at most one more when the kill fell inside a record; most kills must
// fall inside one.
//
// The kill moments are drawn over the time a few records take on the build that runs: the first
// run of each date mode lets its first QSO be recorded and times it. A build with the sanitizers
// records many times slower than a release build, and a fixed window would kill it before its
// first QSO every time.
#include "support/test_support.h"

#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <QProcess>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int Qso_Au_Depart = 20000;
constexpr int Interruptions = 24;
// The kills fall within this many times the time the first QSO after the load takes, from the
// moment the log is loaded.
constexpr int Records_Par_Fenetre = 3;

// The (prefix line, band) pairs that the QSOs of the log mark as worked; with `suffixe`, only those
// of the call signs that end with it.
std::set<std::pair<int, int>> Contactes(const Lignes &prefixes, const Lignes &log, std::string_view suffixe = {})
{
    std::set<std::pair<int, int>> c;
    const Index_Prefixes index(prefixes);
    for (const std::string &r : log) {
        const std::string indicatif = Trim(Mid(r, Col::Indicatif.debut, Col::Indicatif.largeur));
        if (!indicatif.ends_with(suffixe))
            continue;
        const int ligne = index.Ligne(indicatif);
        const int bande = Index_Bande_De(Trim(Mid(r, Col::Bande.debut, 8)));
        if (ligne >= 0 && bande >= 0)
            c.emplace(ligne, bande);
    }
    return c;
}

char Drapeau(const Lignes &prefixes, int ligne, int bande)
{
    return prefixes[static_cast<std::size_t>(ligne)][static_cast<std::size_t>(Colonne_Drapeaux - 1 + bande)];
}

} // namespace

class Interruption : public Test_Tervane {};

TEST_F(Interruption, UnEnregistrementTueNeMetJamaisLePrefixeEnAvanceSurLeLog)
{
    using namespace Reglages;
    ASSERT_TRUE(Ecrire(Reglages::Setup, Cle::Indicatif_Station, QStringLiteral("F6ABC")));
    ASSERT_TRUE(Ecrire(Reglages::Setup, Cle::Locator_Station, QStringLiteral("JN18EU")));
    ASSERT_TRUE(Creer_Section_Station(QStringLiteral("F6ABC"), QStringLiteral("JN18EU")));
    ASSERT_TRUE(Ecrire(Section_De(QStringLiteral("F6ABC")), Cle::Sauvegarde_Fin, QStringLiteral("1")));
    const QString log = Chemin(QStringLiteral("F6ABC.log"));
    const QString prefixe = Chemin(QStringLiteral("F6ABC_Prefixe.txt"));
    std::vector<std::string> records;
    for (int k = 0; k < Qso_Au_Depart; ++k) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%02d", k % 28 + 1, k / 28 % 12 + 1, k / 336 % 24);
        records.push_back(Record_Test(date, "F1A" + std::to_string(k), "12:00", "144 Mhz"));
    }
    Ecrire_Fichier_Test(log, records);
    ASSERT_TRUE(Copier_Fichier(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")), prefixe));
    ASSERT_TRUE(Ecrire_Octets(Chemin(QStringLiteral("F6ABC_Absent.txt")), ""));
    const Lignes prefixes_depart = *Lire_Lignes(prefixe);

    const unsigned graine = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(graine));
    std::mt19937 hasard(graine);
    int derriere = 0;       // kills that left the prefix file behind the log
    int dans_un_record = 0; // kills that fell while a QSO was being recorded
    std::size_t enregistres = 0;
    using Horloge = std::chrono::steady_clock;
    Horloge::duration duree_record[2] = {}; // automatic date, manual date; zero until timed
    for (int n = 0; n < Interruptions; ++n) {
        SCOPED_TRACE("run " + std::to_string(n));
        const int mode = n % 2;
        const std::size_t qso_avant = Lire_Lignes(log)->size();
        QProcess enfant;
        enfant.start(QStringLiteral(TERVANE_ENREGISTREUR),
                     {Dossier(), temp->path() + QStringLiteral("/config"),
                      mode ? QStringLiteral("manuelle") : QStringLiteral("auto")});
        ASSERT_TRUE(enfant.waitForStarted());
        QByteArray sortie;
        // Reads the child's output until it holds `mot`.
        const auto attendre = [&](const char *mot) {
            while (!sortie.contains(mot)) {
                ASSERT_TRUE(enfant.waitForReadyRead(120000)) << "no " << mot << " in " << sortie.toStdString();
                sortie += enfant.readAllStandardOutput();
            }
        };
        attendre("pret\n");
        if (duree_record[mode] == Horloge::duration::zero()) {
            // The first QSO of this mode is recorded whole, and timed.
            const Horloge::time_point debut = Horloge::now();
            attendre("qso\n");
            duree_record[mode] = Horloge::now() - debut;
        }
        ASSERT_FALSE(HasFatalFailure());
        // A moment somewhere in the records that follow one another.
        const auto fenetre = std::chrono::duration_cast<std::chrono::microseconds>(duree_record[mode]) *
                             Records_Par_Fenetre;
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<std::chrono::microseconds::rep>(0, fenetre.count())(hasard)));
        ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
        ASSERT_TRUE(enfant.waitForFinished(60000));
        EXPECT_EQ(enfant.exitStatus(), QProcess::CrashExit) << "stopped by the kill, not ended on its own";
        sortie += enfant.readAllStandardOutput();
        EXPECT_FALSE(sortie.contains("message:")) << sortie.toStdString();

        const Lignes prefixes = *Lire_Lignes(prefixe);
        const Lignes lignes_log = *Lire_Lignes(log);
        ASSERT_EQ(prefixes.size(), prefixes_depart.size());
        // Each record that ended added its QSO; the one the kill fell inside, when it did, at most one.
        const auto fois = [&](const QByteArray &mot) { return static_cast<std::size_t>(sortie.count(mot)); };
        const std::size_t termines = fois("qso\n");
        ASSERT_TRUE(fois("debut\n") == termines || fois("debut\n") == termines + 1) << sortie.toStdString();
        const bool dans_record = fois("debut\n") > termines;
        dans_un_record += dans_record;
        const std::size_t gagnes = lignes_log.size() - qso_avant;
        EXPECT_TRUE(gagnes == termines || (dans_record && gagnes == termines + 1))
            << gagnes << " QSOs more in the log for " << termines << " records ended" << (dans_record ? " and one killed" : "");
        enregistres += gagnes;
        for (const std::string &r : lignes_log)
            ASSERT_TRUE(r.size() == static_cast<std::size_t>(Longueur_Enregistrement) && r.back() == '*') << r;
        const auto contactes = Contactes(prefixes, lignes_log);
        for (int i = 0; i < static_cast<int>(prefixes.size()); ++i)
            for (int b = 0; b < static_cast<int>(Liste_Bandes.size()); ++b)
                if (Drapeau(prefixes, i, b) != Drapeau(prefixes_depart, i, b))
                    EXPECT_TRUE(contactes.count({i, b}))
                        << "the prefix file marks " << prefixes[static_cast<std::size_t>(i)] << " on "
                        << Liste_Bandes[static_cast<std::size_t>(b)] << " without its QSO in the log";
        // The recording program's own QSOs (call signs ending in 1ZZ) whose prefix is not marked yet.
        for (const auto &[i, b] : Contactes(prefixes, lignes_log, "1ZZ"))
            if (Drapeau(prefixes, i, b) == '0') {
                ++derriere;
                break;
            }
    }
    EXPECT_GT(dans_un_record, Interruptions / 2) << "the kills fell outside the records";
    const auto ms = [](Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("the first QSO after the load took %.1f ms (automatic date) and %.1f ms (manual date); %zu QSOs "
                "recorded in %d runs; %d kills fell inside a record; %d kills left the prefix file behind the log\n",
                ms(duree_record[0]), ms(duree_record[1]), enregistres, Interruptions, dans_un_record, derriere);
}
