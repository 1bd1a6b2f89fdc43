/*
 * Start-up test fixture: SetUp resets program-wide values, turns the modal showing of the station
 * window into a counter, and starts a 1 ms timer that watches for the missing-file window and
 * answers it with the chosen choice after recording what it showed. TearDown stops that timer
 * before unloading the windows, then clears the hook and the values again. Helpers seed a station
 * in the store and program folder, snapshot folders, drive lists and probe the log reader, and
 * Surveiller_Prefixe installs a write hook that checks that the prefix file never gets ahead of
 * the log.
 */
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/station_c.h"
#include "main_window/gestion_erreur.h"
#include "main_window/notices.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

#include <set>

void Test_Fenetre_Principale::SetUp()
{
    Test_Tervane::SetUp();
    Reinitialiser_Globales();
    // No test may block in a modal loop: the first-installation window is only recorded.
    station_modale = 0;
    // The hook is static and captures this, so TearDown sets it back to nullptr before the fixture
    // is gone.
    Station::Affichage_Modal = [this](Station &) { ++station_modale; };
    garde_.setInterval(1);
    QObject::connect(&garde_, &QTimer::timeout, [this] {
        // Until the window is loaded, each tick returns at once.
        if (!Fenetre_Chargee<Gestion_Erreur>())
            return;
        Gestion_Erreur &f = Fenetre<Gestion_Erreur>();
        // Choix_Fait stops the guard from answering the same showing again on every tick.
        if (!f.isVisible() || f.Choix_Fait())
            return;
        erreur_vue = true;
        erreur_titre = f.windowTitle();
        erreur_indicatif = f.Ind_Station->text();
        erreur_indicatif1 = f.Ind_Station1->text();
        erreur_suffixe = f.Err_Departement->text();
        switch (choix_erreur) {
        case Choix::Quitter: QTest::mouseClick(f.Quitter, Qt::LeftButton); break;
        case Choix::Initialiser: QTest::mouseClick(f.Initialisation, Qt::LeftButton); break;
        // Fermer closes the window without pressing either button.
        case Choix::Fermer: f.close(); break;
        }
    });
    garde_.start();
}

void Test_Fenetre_Principale::TearDown()
{
    garde_.stop();
    Decharger<Gestion_Erreur>();
    Decharger<Station>();
    Decharger<Station_C>();
    Decharger<Chargement>();
    Decharger<Flash_Sauvegarde>();
    Station::Affichage_Modal = nullptr;
    Reinitialiser_Globales();
    Test_Tervane::TearDown();
}

void Test_Fenetre_Principale::Installer_Station(const QString &indicatif, const QString &locator,
                                                const std::vector<std::string> &records)
{
    using namespace Reglages;
    Ecrire(Reglages::Setup, Cle::Indicatif_Station, indicatif);
    Ecrire(Reglages::Setup, Cle::Locator_Station, locator);
    // The Setup keys are written first, making this call the running station; then its section
    // gets its defaults, and its log, a prefix file copied from the FXXXX resource and an empty
    // absent list go in the program folder.
    Creer_Section_Station(indicatif, locator);
    Ecrire_Fichier_Test(Chemin(indicatif + QStringLiteral(".log")), records);
    ASSERT_TRUE(Copier_Fichier(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")),
                               Chemin(indicatif + QStringLiteral("_Prefixe.txt"))));
    Ecrire_Fichier_Test(Chemin(indicatif + QStringLiteral("_Absent.txt")), {});
}

void Test_Fenetre_Principale::Ecrire_Section(const QString &indicatif, const QString &cle, const QString &valeur)
{
    Reglages::Ecrire(Reglages::Section_De(indicatif), cle, valeur);
}

QString Test_Fenetre_Principale::Lire_Section(const QString &indicatif, const QString &cle)
{
    // The "<absent>" marker tells a missing key apart from an empty value.
    return Reglages::Lire(Reglages::Section_De(indicatif), cle, QStringLiteral("<absent>"));
}

std::map<std::string, std::string> Test_Fenetre_Principale::Instantane(const QString &dossier)
{
    std::map<std::string, std::string> fichiers;
    // Hidden files and subfolders are included, keyed by full path; an unreadable file stores
    // "<illisible>" so a snapshot comparison still sees it.
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        fichiers[f.toStdString()] = Lire_Octets(f).value_or("<illisible>");
    }
    return fichiers;
}

void Test_Fenetre_Principale::Double_Clic(Liste *liste, int ligne)
{
    // The row is highlighted before the signal, so the double-click handler acts on that row.
    liste->Surligner(ligne);
    emit liste->double_clic();
}

bool Test_Fenetre_Principale::Lecteur_Log_Pret()
{
    QTemporaryDir d;
    const QString f = d.path() + QStringLiteral("/essai.log");
    if (!Ecrire_Lignes(f, {"A"}))
        return false;
    std::vector<std::string> lignes;
    // The reader must both report OK and return exactly the one line written.
    return Lire_Log(f, lignes) == Etat_Chargement::OK && lignes.size() == 1;
}

bool Prefixe_En_Avance(const QString &indicatif)
{
    // A missing file reads as empty.
    const Lignes prefixes = Lire_Lignes(Chemin_Programme(indicatif + "_Prefixe.txt")).value_or(Lignes{});
    const Lignes log = Lire_Lignes(Chemin_Programme(indicatif + ".log")).value_or(Lignes{});
    const Index_Prefixes index(prefixes);
    std::set<std::pair<int, int>> contactes;
    for (const std::string &r : log)
        contactes.emplace(index.Ligne(Champ_Net(r, Col::Indicatif)), Index_Bande_De(Trim(Mid(r, Col::Bande.debut, 8))));
    for (std::size_t l = 0; l < prefixes.size(); ++l) {
        if (!Ligne_Prefixe_Utilisable(prefixes[l]))
            continue;
        // For row l and band b the flag sits at Colonne_Drapeaux - 1 + b; any flag other than '0'
        // with no matching QSO pair means the prefix file is ahead.
        for (int b = 0; b < static_cast<int>(Liste_Bandes.size()); ++b)
            if (prefixes[l][static_cast<std::size_t>(Colonne_Drapeaux - 1 + b)] != '0' &&
                !contactes.count({static_cast<int>(l), b}))
                return true;
    }
    return false;
}

void Surveiller_Prefixe(const QString &indicatif, int rang, int &derniere)
{
    // The hook gets the rank of each write; returning true fails that write.
    Pannes_Ecriture::Installer([indicatif, rang, &derniere](int r) {
        derniere = r;
        // A file of a set whose link was refused stands aside for a moment, under the name of its
        // former content: the two files are compared again once it is back.
        const auto a_l_ecart = [](const QString &nom) {
            // A file stands aside when it is absent under its own name but some
            // "<name>*.precedent" exists in the program folder.
            return !QFileInfo::exists(Chemin_Programme(nom)) &&
                   !QDir(Dossier_Programme()).entryList({nom + QStringLiteral("*.precedent")}, QDir::Files).isEmpty();
        };
        if (!a_l_ecart(indicatif + ".log") && !a_l_ecart(indicatif + "_Prefixe.txt"))
            EXPECT_FALSE(Prefixe_En_Avance(indicatif)) << "before write " << r;
        return r == rang;
    });
}
