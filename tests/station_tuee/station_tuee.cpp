// A new station validated in the real windows while the program is killed (SIGKILL): before each
// write of the validation in turn, then at random moments of it. After each kill the program is
// started again on what it left, and the settings store and the program folder must hold either
// the old station unchanged, the new call then validated again as a new station, or the new
// station whole, with its section, its list entry and its four files; never a station whose files
// are missing, and never a file left prepared for it.
//
//   station_tuee [essais]                  the trials ("essais" random kills, 60 by default)
//   station_tuee --valider <dossier> <n>   sets up the old station and validates the new one,
//                                          killed before write n; 0: counts the writes and says
//                                          how long the validation took; -1: waits to be killed
//   station_tuee --verifier <dossier>      the restart, and its checks (exit 0 when sound)
#include "support/test_support.h"

#include "log/globales.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "main_window/gestion_erreur.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"
#include "platform/registre.h"
#include "platform/widgets/clavier.h"
#include "platform/widgets/langue.h"
#include "platform/widgets/ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <random>
#include <unistd.h>

using namespace Reglages;

namespace {

const QString Ancienne = QStringLiteral("F1AAA");
const QString Nouvelle = QStringLiteral("F4NEW");
const std::string Qso = Record_Test("01/02/21", "F5ZZZ");

// The program's folders inside the trial's folder; messages answered as the first button does.
Services_Test &Installer(const QString &dossier)
{
    QDir().mkpath(dossier + QStringLiteral("/programme"));
    QDir().mkpath(dossier + QStringLiteral("/config"));
    Definir_Dossier_Programme(dossier + QStringLiteral("/programme"));
    Base_Registre::Definir_Dossier(dossier + QStringLiteral("/config"));
    Installer_Fichiers_Absents();
    auto s = std::make_unique<Services_Test>();
    Services_Test &svc = *s;
    Installer_Services(std::move(s));
    return svc;
}

void Dire(const char *texte)
{
    std::fputs(texte, stdout);
    std::fflush(stdout);
}

// "NOUVEL INDICATIF", the new call and its locator typed, each confirmed with Entrée.
Station &Taper_Nouvelle_Station(DDFM &w)
{
    w.Mnu_Indicatif->trigger();
    Station &s = Fenetre<Station>();
    s.Liste_Indicatifs->Surligner(s.Liste_Indicatifs->Nombre() - 1);
    emit s.Liste_Indicatifs->double_clic();
    QTest::keyClicks(s.New_Indicatif, Nouvelle);
    QTest::keyClick(s.New_Indicatif, Qt::Key_Return);
    QTest::keyClicks(s.New_Locator, QStringLiteral("JN05AA"));
    QTest::keyClick(s.New_Locator, Qt::Key_Return);
    return s;
}

int Valider(const QString &dossier, int rang)
{
    Installer(dossier);
    Ecritures e;
    e.Texte(Setup, Cle::Indicatif_Station, Ancienne)
        .Texte(Setup, Cle::Locator_Station, QStringLiteral("JN18DU"))
        .Entier(Setup, Cle::Nombre_Indicatif, 1)
        .Texte(Setup, Cle::Indicatif(1), Entree_Station(Ancienne, QStringLiteral("JN18DU")));
    Ajouter_Section_Station(e, Ancienne, QStringLiteral("JN18DU"));
    if (!e.Enregistrer() || !Ecrire_Lignes(Chemin_Programme(Ancienne + QStringLiteral(".log")), {Qso}) ||
        !Copier_Fichier(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")),
                        Chemin_Programme(Ancienne + QStringLiteral("_Prefixe.txt"))) ||
        !Ecrire_Octets(Chemin_Programme(Ancienne + QStringLiteral("_Absent.txt")), ""))
        return 2;

    DDFM w;
    w.Form_Load();
    Station &s = Taper_Nouvelle_Station(w);
    // From here every write is counted, and timed; the one of rank `rang` is never made.
    QElapsedTimer duree;
    qint64 premiere = -1, derniere = -1;
    Pannes_Ecriture::Installer([&, rang](int n) {
        if (n == rang)
            std::raise(SIGKILL);
        derniere = duree.nsecsElapsed() / 1000;
        if (premiere < 0)
            premiere = derniere;
        return false;
    });
    duree.start();
    Dire("pret\n");
    QTest::mouseClick(s.Validation, Qt::LeftButton);
    std::printf("fini %d %lld %lld %lld\n", Pannes_Ecriture::Ecritures(), static_cast<long long>(duree.nsecsElapsed() / 1000),
                static_cast<long long>(premiere), static_cast<long long>(derniere));
    std::fflush(stdout);
    if (rang < 0)
        for (;;)
            ::pause();
    return 0;
}

// ---- the restart and its checks ------------------------------------------------------------------

struct Verification {
    QStringList erreurs;
    void Exiger(bool condition, const QString &texte)
    {
        if (!condition)
            erreurs << texte;
    }
};

std::optional<std::string> Fichier(const QString &nom)
{
    return Lire_Octets(Chemin_Programme(nom));
}

// The program folder holds the installed files and the two stations' files, nothing else (no
// file prepared, waiting, kept aside or half written, whatever its name), and the old station's
// files are as they were.
void Verifier_Dossier(Verification &v)
{
    QStringList attendus = Fichiers_Installes();
    for (const QString &indicatif : {Ancienne, Nouvelle})
        for (const char *suffixe : {".log", "_Prefixe.txt", "_Absent.txt", "_Activite.txt"})
            attendus << indicatif + QLatin1String(suffixe);
    QStringList restes = QDir(Dossier_Programme()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    restes.removeIf([&](const QString &nom) { return attendus.contains(nom); });
    v.Exiger(restes.isEmpty(), QStringLiteral("fichiers restés : ") + restes.join(QLatin1Char(' ')));
    v.Exiger(Fichier(Ancienne + QStringLiteral(".log")) == Qso + "\r\n", QStringLiteral("le log de F1AAA a changé"));
    v.Exiger(Fichier(Ancienne + QStringLiteral("_Prefixe.txt")) == Lire_Octets(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt"))),
             QStringLiteral("le fichier préfixe de F1AAA a changé"));
}

void Verifier_Ancienne(Verification &v, DDFM &w)
{
    v.Exiger(G().Indicatif_Station == Ancienne, QStringLiteral("station en service : ") + G().Indicatif_Station);
    v.Exiger(w.Liste_QSO->Nombre() == 1, QStringLiteral("QSO chargés : %1").arg(w.Liste_QSO->Nombre()));
    v.Exiger(Lire(Setup, Cle::Locator_Station, QString()) == QStringLiteral("JN18DU"), QStringLiteral("locator"));
    v.Exiger(Lire(Setup, Cle::Nombre_Indicatif, QString()) == QStringLiteral("1"), QStringLiteral("nombre de stations"));
    v.Exiger(!Base_Registre::Existe(Application, Setup, Cle::Indicatif(2)), QStringLiteral("F4NEW listée"));
    v.Exiger(!Base_Registre::Existe(Application, Section_De(Nouvelle), Cle::NB_Activite), QStringLiteral("section F4NEW"));
    for (const char *suffixe : {".log", "_Prefixe.txt", "_Absent.txt", "_Activite.txt"})
        v.Exiger(!Fichier(Nouvelle + QLatin1String(suffixe)), QStringLiteral("fichier F4NEW") + QLatin1String(suffixe));
}

void Verifier_Nouvelle(Verification &v, DDFM &w)
{
    v.Exiger(G().Indicatif_Station == Nouvelle, QStringLiteral("station en service : ") + G().Indicatif_Station);
    v.Exiger(w.Liste_QSO->Nombre() == 0, QStringLiteral("QSO chargés : %1").arg(w.Liste_QSO->Nombre()));
    v.Exiger(Lire(Setup, Cle::Locator_Station, QString()) == QStringLiteral("JN05AA"), QStringLiteral("locator"));
    v.Exiger(Lire(Setup, Cle::Nombre_Indicatif, QString()) == QStringLiteral("2"), QStringLiteral("nombre de stations"));
    v.Exiger(Lire(Setup, Cle::Indicatif(2), QString()) == Entree_Station(Nouvelle, QStringLiteral("JN05AA")),
             QStringLiteral("entrée de F4NEW"));
    const QString section = Section_De(Nouvelle);
    v.Exiger(Lire(section, Cle::NB_Activite, QString()) == QStringLiteral("5"), QStringLiteral("section F4NEW"));
    v.Exiger(Lire(section, Cle::Delta_Sauvegarde, QString()) == QStringLiteral("10"), QStringLiteral("Delta Sauvegarde"));
    v.Exiger(Lire(section, Cle::Chemin_Sauvegarde, QString()) == Dossier_Programme() + QLatin1Char('/') + Nouvelle,
             QStringLiteral("Chemin Sauvegarde"));
    const auto vide = Lire_Octets(Chemin_Ressource(QStringLiteral("FXXXX.log")));
    v.Exiger(Fichier(Nouvelle + QStringLiteral(".log")) == vide, QStringLiteral("log de F4NEW"));
    v.Exiger(Fichier(Nouvelle + QStringLiteral("_Absent.txt")) == vide, QStringLiteral("liste des absents de F4NEW"));
    v.Exiger(Fichier(Nouvelle + QStringLiteral("_Prefixe.txt")) ==
                 Lire_Octets(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt"))),
             QStringLiteral("fichier préfixe de F4NEW"));
    v.Exiger(Fichier(Nouvelle + QStringLiteral("_Activite.txt")) == "QSO\r\nDFCF\r\nDMF\r\nDIFI\r\nDIFM\r\n",
             QStringLiteral("fichier des activités de F4NEW"));
}

int Verifier(const QString &dossier)
{
    Services_Test &svc = Installer(dossier);
    // The missing-file window would wait for the operator: it is answered "Quitter" and noted.
    bool erreur_53 = false;
    QTimer garde;
    garde.setInterval(1);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (Fenetre_Chargee<Gestion_Erreur>() && Fenetre<Gestion_Erreur>().isVisible() && !Fenetre<Gestion_Erreur>().Choix_Fait()) {
            erreur_53 = true;
            QTest::mouseClick(Fenetre<Gestion_Erreur>().Quitter, Qt::LeftButton);
        }
    });
    garde.start();

    // A first installation would show the station window and wait: it is only noted.
    bool premiere_installation = false;
    Station::Affichage_Modal = [&](Station &) { premiere_installation = true; };

    Verification v;
    const QString nommee = Lire(Setup, Cle::Indicatif_Station, QString());
    auto w = std::make_unique<DDFM>();
    w->Form_Load();
    v.Exiger(!erreur_53, QStringLiteral("la fenêtre ERREUR 53 s'est ouverte au redémarrage"));
    v.Exiger(!premiere_installation, QStringLiteral("le redémarrage a demandé la station"));
    v.Exiger(svc.messages.empty(), QStringLiteral("message au redémarrage : ") +
                                       (svc.messages.empty() ? QString() : svc.messages[0].texte));
    const bool ancienne = nommee == Ancienne;
    v.Exiger(ancienne || nommee == Nouvelle, QStringLiteral("station nommée : ") + nommee);
    Verifier_Dossier(v);
    if (ancienne) {
        Verifier_Ancienne(v, *w);
        // The new call is a new station again.
        svc.messages.clear();
        QTest::mouseClick(Taper_Nouvelle_Station(*w).Validation, Qt::LeftButton);
        v.Exiger(svc.messages.empty(), QStringLiteral("message à la nouvelle validation : ") +
                                           (svc.messages.empty() ? QString() : svc.messages[0].texte));
        Decharger<Station>();
        w.reset();
        Reinitialiser_Globales();
        w = std::make_unique<DDFM>();
        w->Form_Load();
    }
    Verifier_Nouvelle(v, *w);
    Verifier_Dossier(v);
    v.Exiger(!erreur_53, QStringLiteral("la fenêtre ERREUR 53 s'est ouverte"));
    if (!v.erreurs.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(v.erreurs.join(QLatin1Char('\n'))));
        return 1;
    }
    Dire(ancienne ? "ancienne\n" : "nouvelle\n");
    return 0;
}

// ---- the trials ------------------------------------------------------------------------------

struct Essais {
    QString programme, racine;
    int numero = 0, anciennes = 0, nouvelles = 0, echecs = 0;

    // One validation killed before write `rang`, or `delai` µs after it began (rang -1), then the
    // restart. The validation's last line when it was not killed.
    QString Essai(int rang, long delai, const QString &quoi)
    {
        const QString dossier = racine + QStringLiteral("/essai-%1").arg(++numero);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(programme, {QStringLiteral("--valider"), dossier, QString::number(rang)});
        QByteArray sortie;
        while (!sortie.contains("pret\n") && p.waitForReadyRead(30000))
            sortie += p.readAllStandardOutput();
        if (!sortie.contains("pret\n")) {
            std::fprintf(stderr, "ÉCHEC (%s) : la validation n'a pas commencé\n", qPrintable(quoi));
            ++echecs;
            p.kill();
            p.waitForFinished();
            return {};
        }
        if (delai >= 0) {
            if (delai > 0)
                ::usleep(static_cast<useconds_t>(delai));
            p.kill();
        }
        p.waitForFinished(30000);
        sortie += p.readAllStandardOutput();

        QProcess verification;
        verification.setProcessChannelMode(QProcess::MergedChannels);
        verification.start(programme, {QStringLiteral("--verifier"), dossier});
        verification.waitForFinished(60000);
        const QByteArray compte = verification.readAll();
        if (verification.exitStatus() != QProcess::NormalExit || verification.exitCode() != 0) {
            std::fprintf(stderr, "ÉCHEC (%s) :\n%s\n", qPrintable(quoi), compte.constData());
            ++echecs;
        } else if (compte.contains("ancienne")) {
            ++anciennes;
        } else {
            ++nouvelles;
        }
        const qsizetype fini = sortie.indexOf("fini ");
        return fini < 0 ? QString() : QString::fromLatin1(sortie.mid(fini + 5)).trimmed();
    }
};

int Parent(const QString &programme, int aleatoires)
{
    QTemporaryDir racine(QStringLiteral(TERVANE_TEST_HOME "/data/station_tuee-XXXXXX"));
    if (!racine.isValid())
        return 2;
    Essais essais{programme, racine.path()};
    // A validation left to its end: the number of its writes, its length, and when its first and
    // last writes came (µs).
    const QStringList mesure = essais.Essai(0, -1, QStringLiteral("sans arrêt")).split(QLatin1Char(' '));
    const int ecritures = mesure.value(0).toInt();
    const long duree = mesure.value(1).toLong(), premiere = mesure.value(2).toLong(), derniere = mesure.value(3).toLong();
    if (ecritures < 10 || essais.echecs) {
        std::fprintf(stderr, "ÉCHEC : la validation complète n'a pas été mesurée\n");
        return 1;
    }
    // Killed before each write, and once past the last.
    for (int rang = 1; rang <= ecritures + 1; ++rang)
        essais.Essai(rang, -1, QStringLiteral("arrêt avant l'écriture %1").arg(rang));
    // Killed at random moments: half of them anywhere in the validation and a little after it,
    // half while it writes.
    std::mt19937 hasard(std::random_device{}());
    std::uniform_int_distribution<long> partout(0, duree + duree / 4);
    std::uniform_int_distribution<long> ecriture(std::max(0L, premiere - 200), derniere + 200);
    for (int i = 0; i < aleatoires; ++i) {
        const long delai = i % 2 ? partout(hasard) : ecriture(hasard);
        essais.Essai(-1, delai, QStringLiteral("arrêt après %1 µs").arg(delai));
    }
    std::printf("%d écritures (de %ld à %ld µs), validation de %ld µs ; %d essais : %d ancienne station, %d nouvelle station, %d "
                "échecs\n",
                ecritures, premiere, derniere, duree, essais.numero, essais.anciennes, essais.nouvelles, essais.echecs);
    if (essais.anciennes == 0 || essais.nouvelles < 2)
        std::fprintf(stderr, "ÉCHEC : les arrêts n'ont pas couvert les deux issues\n");
    return essais.echecs == 0 && essais.anciennes > 0 && essais.nouvelles >= 2 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    Isoler_Environnement_Test();
    QApplication app(argc, argv);
    Installer_Langue_Francaise();
    Installer_Clavier();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("--valider"))
        return Valider(args[2], args[3].toInt());
    if (args.size() == 3 && args[1] == QStringLiteral("--verifier"))
        return Verifier(args[2]);
    return Parent(QCoreApplication::applicationFilePath(), args.size() > 1 ? args[1].toInt() : 60);
}
