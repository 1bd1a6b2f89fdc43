// The station set-up window: choosing or typing a station, its refusals and its validation.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"
#include "platform/registre.h"

#include <QDir>
#include <QClipboard>
#include <QTest>
#include <memory>

using namespace Reglages;

namespace {

constexpr int Nouvel = -1; // the line "NOUVEL INDICATIF"

struct Cas_Station {
    const char *nom;
    QString courant;                 // running station before ("" = first installation)
    std::vector<QString> liste;      // stored entries "Indicatif<n>"
    int nombre_liste;                // stored "Nombre Indicatif"
    int ligne;                       // line double-clicked (Nouvel: "NOUVEL INDICATIF")
    QString tape_indicatif;          // typed after "NOUVEL INDICATIF", then Enter
    QString tape_locator;            // typed, then Enter
    std::vector<std::pair<QString, std::string>> fichiers; // files present before
    Reponse reponse;                 // answer to a question, when one comes
    // Expected.
    QString message;                 // "" = none
    QString apres;                   // running call after
    bool champ_vide;                 // New_Indicatif emptied
    int nombre_apres;                // "Nombre Indicatif" after
    int qso_charges;                 // lines in Liste_QSO after (-1: not checked)
    bool colle = false;              // the call and the locator are pasted (Ctrl+V), not typed
};

const std::string Qso = Record_Test("01/02/21", "F5ZZZ");

// clang-format off
const Cas_Station Cas[] = {
    {"first_installation_slash_stored_as_underscore", "", {}, 0, Nouvel, "f4abc/p", "jn18du", {}, Reponse::Oui,
     "", "F4ABC_P", false, 1, 0},
    {"pasted_slash_becomes_underscore", "", {}, 0, Nouvel, "f4abc/p", "jn18du", {}, Reponse::Oui,
     "", "F4ABC_P", false, 1, 0, true},
    {"twelve_characters_accepted", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F4ABCDEFGHIJ", "JN18DU", {},
     Reponse::Oui, "", "F4ABCDEFGHIJ", false, 2, 0},
    {"thirteen_characters_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F4ABCDEFGHIJK", "JN18DU", {},
     Reponse::Oui, "12 caracteres maximum pour l'indicatif", "F1AAA", false, 1, -1},
    {"accent_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, QString::fromUtf8("F4ÉBC"), "JN18DU", {},
     Reponse::Oui, "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ ", "F1AAA", true, 1, -1},
    {"sharp_s_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, QString::fromUtf8("F4Aß"), "JN18DU", {},
     Reponse::Oui, "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ ", "F1AAA", true, 1, -1},
    {"blank_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F4 ABC", "JN18DU", {}, Reponse::Oui,
     "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ ", "F1AAA", true, 1, -1},
    {"empty_call_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "", "JN18DU", {}, Reponse::Oui,
     "Vous devez entrer un indicatif", "F1AAA", false, 1, -1},
    {"four_character_locator_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F4ABC", "IN88", {}, Reponse::Oui,
     "Le locator doit comporter 6 caracteres", "F1AAA", false, 1, -1},
    {"bad_locator_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F4ABC", "JN18D9", {}, Reponse::Oui,
     "Erreur dans la saisie du locator", "F1AAA", false, 1, -1},
    {"fxxxx_refused", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "FXXXX", "JN18DU", {}, Reponse::Oui,
     QString::fromUtf8("L'indicatif FXXXX est réservé : il signifie qu'aucune station n'est définie"), "F1AAA", false, 1, -1},
    {"listed_call_at_enter", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F1AAA", "", {}, Reponse::Oui,
     QString::fromUtf8("F1AAAdéja dans la liste"), "F1AAA", true, 1, -1},
    // At the first installation (after "Initialiser" too) the window lists no station: a station
    // of the store with its log, typed in, is taken as it is.
    {"first_installation_listed_call_with_its_log_taken_back", "", {"F1AAA        JN18DU"}, 1, Nouvel, "F1AAA",
     "JN05AA", {{"F1AAA.log", Qso + "\r\n"}}, Reponse::Oui, "", "F1AAA", false, 1, 1},
    {"existing_log_not_recreated", "F1AAA", {"F1AAA        JN18DU"}, 1, Nouvel, "F2BBB", "JN05AA",
     {{"F2BBB.log", Qso + "\r\n"}}, Reponse::Oui, "", "F2BBB", false, 2, 1},
    {"deleted_log_recreated", "F1AAA", {"F1AAA        JN18DU", "F2BBB        JN05AA"}, 2, 1, "", "",
     {{"F2BBB_Prefixe.txt", "ancien\r\n"}}, Reponse::Oui, "", "F2BBB", false, 2, 0},
    {"deleted_log_recreated_keeping_refused_files", "F1AAA", {"F1AAA        JN18DU", "F2BBB        JN05AA"}, 2, 1,
     "", "", {{"F2BBB_Prefixe.txt", "ancien\r\n"}}, Reponse::Non, "", "F2BBB", false, 2, 0},
    {"no_call_refused", "F1AAA", {"F1AAA        JN18DU"}, 2, 1, "", "", {}, Reponse::Oui,
     "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ ", "F1AAA", true, 2, -1},
    {"unreadable_log_reported_not_overwritten", "F1AAA", {"F1AAA        JN18DU", "F2BBB        JN05AA"}, 2, 1, "", "",
     {{"F2BBB.log/illisible", "x"}}, Reponse::Oui, "", "F1AAA", false, 2, -1},
};
// clang-format on

} // namespace

class Station_Cas : public Test_Fenetre_Principale, public testing::WithParamInterface<Cas_Station>
{
protected:
    void SetUp() override { Test_Fenetre_Principale::SetUp(); }
    void TearDown() override { Test_Fenetre_Principale::TearDown(); }

    // Drives the window as the operator does.
    void Conduire(Station &s, const Cas_Station &c)
    {
        s.Montrer();
        Double_Clic(s.Liste_Indicatifs, c.ligne == Nouvel ? s.Liste_Indicatifs->Nombre() - 1 : c.ligne);
        if (c.ligne == Nouvel) {
            const auto saisir = [&](Champ *champ, const QString &texte) {
                if (c.colle) {
                    QGuiApplication::clipboard()->setText(texte);
                    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(champ, texte);
                }
            };
            saisir(s.New_Indicatif, c.tape_indicatif);
            QTest::keyClick(s.New_Indicatif, Qt::Key_Return);
            if (!svc->messages.empty())
                return; // refused at Enter
            saisir(s.New_Locator, c.tape_locator);
            QTest::keyClick(s.New_Locator, Qt::Key_Return);
            // The key "Entrée" again, on the focused "Validez".
            if (s.Validation->isEnabled())
                QTest::keyClick(s.Validation, Qt::Key_Return);
            return;
        }
        if (s.Validation->isEnabled())
            QTest::mouseClick(s.Validation, Qt::LeftButton);
    }
};

TEST_P(Station_Cas, Validation)
{
    const Cas_Station &c = GetParam();
    EXIGER_LECTEUR_LOG();
    if (!c.courant.isEmpty())
        Installer_Station(c.courant, "JN18DU");
    Reglages::Ecrire(Reglages::Setup, Cle::Nombre_Indicatif, QString::number(c.nombre_liste));
    for (std::size_t i = 0; i < c.liste.size(); ++i)
        Reglages::Ecrire(Reglages::Setup, Cle::Indicatif(static_cast<int>(i) + 1), c.liste[i]);
    for (const auto &[nom, contenu] : c.fichiers) {
        QDir().mkpath(QFileInfo(Chemin(nom)).absolutePath());
        ASSERT_TRUE(Ecrire_Octets(Chemin(nom), contenu));
    }
    svc->reponses.push_back(c.reponse);
    std::map<std::string, std::string> avant;

    DDFM w;
    QPointer<Station> fenetre;
    if (c.courant.isEmpty()) {
        // First installation: the start-up shows the window modally; only "NOUVEL INDICATIF".
        Station::Affichage_Modal = [&](Station &s) {
            EXPECT_EQ(s.Liste_Indicatifs->Nombre(), 1);
            EXPECT_EQ(s.Liste_Indicatifs->Ligne(0), "NOUVEL INDICATIF");
            fenetre = &s;
            svc->messages.clear();
            Conduire(s, c);
        };
        w.Form_Load();
        ASSERT_TRUE(fenetre || !svc->messages.empty());
    } else {
        w.Form_Load();
        ASSERT_TRUE(svc->messages.empty());
        avant = Instantane(Dossier());
        w.Mnu_Indicatif->trigger();
        ASSERT_TRUE(Fenetre_Chargee<Station>());
        fenetre = &Fenetre<Station>();
        EXPECT_EQ(fenetre->Liste_Indicatifs->Nombre(), c.nombre_liste + 1);
        Conduire(*fenetre, c);
    }

    const bool refus = !c.message.isEmpty();
    const bool illisible = QString(c.nom).startsWith("unreadable");
    std::vector<QString> textes = svc->Textes();
    const auto questions =
        std::erase_if(textes, [](const QString &t) { return t.startsWith("Des fichiers de la station"); });
    // An existing non-empty file of a new station is replaced only with the operator's consent.
    const bool compagnon = !c.fichiers.empty() && c.fichiers[0].first.endsWith("_Prefixe.txt");
    EXPECT_EQ(questions, compagnon ? 1u : 0u);
    if (refus) {
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0], c.message);
    } else if (illisible) {
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_TRUE(textes[0].startsWith("Erreur")) << textes[0].toStdString();
    } else {
        EXPECT_TRUE(textes.empty()) << textes[0].toStdString();
    }
    EXPECT_EQ(G().Indicatif_Station, c.apres);
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif_Station, "FXXXX"), c.courant.isEmpty() ? c.apres
                                                                       : (refus || illisible ? c.courant : c.apres));
    EXPECT_EQ(Lire_Entier(Reglages::Setup, Cle::Nombre_Indicatif, 0), c.nombre_apres);
    if (fenetre && c.champ_vide)
        EXPECT_TRUE(fenetre->New_Indicatif->text().isEmpty());

    if (refus || illisible) {
        // The window stays open and nothing was written.
        ASSERT_TRUE(fenetre);
        EXPECT_TRUE(fenetre->isVisible());
        if (!c.courant.isEmpty())
            EXPECT_EQ(Instantane(Dossier()), avant);
        return;
    }

    // Validated: the window closes and the main window shows the new station.
    EXPECT_TRUE(!fenetre || !fenetre->isVisible());
    QString affiche = c.apres;
    affiche.replace('_', '/');
    EXPECT_EQ(w.I_Station->text(), affiche);
    EXPECT_EQ(w.Frame5->title(), "Carnet de trafic de " + affiche);
    if (c.qso_charges >= 0)
        EXPECT_EQ(w.Liste_QSO->Nombre(), c.qso_charges);

    const QString prefixe = Chemin(c.apres + "_Prefixe.txt");
    const bool existait = !c.fichiers.empty() && c.fichiers[0].first == c.apres + ".log";
    if (existait) {
        // An existing log makes an existing station: no file made, no default written.
        EXPECT_FALSE(QFile::exists(prefixe));
        EXPECT_EQ(Lire_Section(c.apres, Cle::NB_Activite), "<absent>");
        EXPECT_EQ(Lire_Octets(Chemin(c.apres + ".log")), Qso + "\r\n");
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif(c.nombre_apres), ""), c.apres + "        JN05AA");
        return;
    }
    // A new station: its files from the pristine templates, its section with the defaults.
    EXPECT_EQ(Lire_Octets(Chemin(c.apres + ".log")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
    const bool garde = c.reponse == Reponse::Non && !c.fichiers.empty();
    EXPECT_EQ(Lire_Octets(prefixe), garde ? std::optional<std::string>("ancien\r\n")
                                          : Lire_Octets(Chemin_Ressource("FXXXX_Prefixe.txt")));
    EXPECT_EQ(Lire_Octets(Chemin(c.apres + "_Absent.txt")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
    EXPECT_EQ(Lire_Fichier_Test(Chemin(c.apres + "_Activite.txt")),
              (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));
    EXPECT_EQ(Lire_Section(c.apres, Cle::NB_Activite), "5");
    EXPECT_EQ(Lire_Section(c.apres, Cle::Delta_Sauvegarde), "10");
    EXPECT_EQ(Lire_Section(c.apres, Cle::Chemin_Sauvegarde), Dossier() + "/" + c.apres);
    if (!c.courant.isEmpty())
        EXPECT_EQ(G().Numero_Sauvegarde, 0) << "a new station starts its backup count afresh";
    EXPECT_EQ(w.Activ_A->count(), 5);
    EXPECT_TRUE(w.Mnu_UTC_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_Auto_Oui->isChecked());
    if (c.ligne == Nouvel) {
        const QString entree = Lire(Reglages::Setup, Cle::Indicatif(c.nombre_apres), "");
        EXPECT_EQ(entree.size(), 19);
        EXPECT_TRUE(entree.startsWith(c.apres.leftJustified(12) + " ")) << entree.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Station, Station_Cas, testing::ValuesIn(Cas),
                         [](const testing::TestParamInfo<Cas_Station> &i) { return std::string(i.param.nom); });

class Station_Mise_A_Jour : public Test_Fenetre_Principale
{
protected:
    // "NOUVEL INDICATIF", the call and its locator typed, each confirmed with Entrée; the window
    // is left on "Validez".
    Station &Taper_Nouvelle_Station(DDFM &w, const QString &indicatif = "F4NEW", const QString &locator = "JN05AA")
    {
        w.Mnu_Indicatif->trigger();
        Station &s = Fenetre<Station>();
        Double_Clic(s.Liste_Indicatifs, s.Liste_Indicatifs->Nombre() - 1);
        QTest::keyClicks(s.New_Indicatif, indicatif);
        QTest::keyClick(s.New_Indicatif, Qt::Key_Return);
        QTest::keyClicks(s.New_Locator, locator);
        QTest::keyClick(s.New_Locator, Qt::Key_Return);
        return s;
    }

    // The station list: F1AAA, then F2BBB.
    static void Lister_Deux_Stations()
    {
        Reglages::Ecrire(Reglages::Setup, Cle::Nombre_Indicatif, "2");
        Reglages::Ecrire(Reglages::Setup, Cle::Indicatif(1), "F1AAA        JN18DU");
        Reglages::Ecrire(Reglages::Setup, Cle::Indicatif(2), "F2BBB        JN05AA");
    }
};

TEST_F(Station_Mise_A_Jour, SwitchingStationsAppliesTheOtherStationsSettingsAndLog)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F1AAA", "JN18DU", {Record_Test("01/02/21", "F5ZZZ")});
    Ecrire_Section("F1AAA", Cle::Bande_Utilisee, "10"); // the board shows 144 Mhz
    const std::vector<std::string> log_b = {Record_Test("01/03/21", "F6YYY", "12:00", "144 Mhz", "35"),
                                            Record_Test("02/03/21", "F6XXX", "12:00", "144 Mhz", "29")};
    Installer_Station("F2BBB", "JN05AA", log_b);
    for (const auto &[cle, valeur] : std::vector<std::pair<QString, QString>>{
             {Cle::Separateur, "True"}, {Cle::Exporter_QSO, "True"}, {Cle::Heure_UTC, "False"},
             {Cle::Bande_Utilisee, "11"}, {Cle::Sauvegarde_Fin, "1"}, {Cle::Sauvegarde_ADIF, "1"},
             {Cle::Numero_Sauvegarde, "7"}, {Cle::Delta_Sauvegarde, "3"}})
        Ecrire_Section("F2BBB", cle, valeur);
    Reglages::Ecrire(Reglages::Setup, Cle::Indicatif_Station, "F1AAA");
    Lister_Deux_Stations();

    DDFM w;
    w.Form_Load();
    ASSERT_EQ(w.Liste_QSO->Nombre(), 1);
    w.Mnu_Indicatif->trigger();
    Station &s = Fenetre<Station>();
    Double_Clic(s.Liste_Indicatifs, 1);
    EXPECT_EQ(s.New_Indicatif->text(), "F2BBB");
    EXPECT_EQ(s.New_Locator->text(), "JN05AA");
    // A prefix rebuild running writes the running station's files: the change waits for its end.
    G().MAJ_Prefixe_En_Cours = true;
    QTest::mouseClick(s.Validation, Qt::LeftButton);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{" Mise a jour du fichier Prefixe en cours "});
    EXPECT_EQ(G().Indicatif_Station, "F1AAA");
    EXPECT_TRUE(s.isVisible());
    G().MAJ_Prefixe_En_Cours = false;
    // A store that cannot be written: told, and the running station stays the one it was.
    Refus_Du_Registre(*svc, [&] { QTest::mouseClick(s.Validation, Qt::LeftButton); }, "La station n'a pas été changée.");
    EXPECT_EQ(G().Indicatif_Station, "F1AAA");
    EXPECT_EQ(w.Liste_QSO->Nombre(), 1);
    EXPECT_TRUE(s.isVisible());
    svc->messages.clear();
    QTest::mouseClick(s.Validation, Qt::LeftButton);

    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif_Station, ""), "F2BBB");
    EXPECT_EQ(Lire_Entier(Reglages::Setup, Cle::Nombre_Indicatif, 0), 2) << "not listed twice";
    EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
    EXPECT_EQ(w.Liste_QSO->Index(), 1);
    EXPECT_EQ(w.Bande_A->currentText(), "432 Mhz");
    // The board stays on its band, counted on the new log, with its caption and band list.
    EXPECT_EQ(w.Frame3->title(), QStringLiteral(" 2 Départements sur 144 Mhz"));
    EXPECT_EQ(w.Bande_DDFM->Texte(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(Fond_De(w.Dpt[35]), Couleurs::QSL_1);
    EXPECT_EQ(Fond_De(w.Dpt[29]), Couleurs::QSL_1);
    // The band awaits input and has the focus; the call sign waits for it.
    EXPECT_EQ(w.focusWidget(), w.Bande_A);
    EXPECT_EQ(Fond_De(w.Bande_A), Couleurs::Vert_Clair);
    EXPECT_EQ(Fond_De(w.Indicatif_A), Couleurs::Jaune_Clair);
    EXPECT_FALSE(w.Indicatif_A->isEnabled());
    EXPECT_TRUE(w.Mnu_Sep_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_Exp_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_UTC_Non->isChecked());
    EXPECT_EQ(G().Sauvegarde_Fin, 1);
    EXPECT_EQ(G().Sauvegarde_ADIF, 1);
    EXPECT_EQ(G().Numero_Sauvegarde, 7);
    EXPECT_EQ(G().Delta_Sauvegarde, "3");
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F2BBB.log")), log_b);
    EXPECT_FALSE(Fenetre_Chargee<Station>() && Fenetre<Station>().isVisible());
}

// A station whose log was deleted is new again; the files it still has are replaced only with
// the operator's consent, and a kept award file is not rewritten either.
TEST_F(Station_Mise_A_Jour, KeptFilesOfARecreatedStationStayAsTheyWere)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F1AAA", "JN18DU");
    Lister_Deux_Stations();
    const std::vector<std::pair<QString, std::string>> gardes = {
        {"F2BBB_Prefixe.txt", "ancien\r\n"}, {"F2BBB_Absent.txt", "Q1AAA\r\n"}, {"F2BBB_Activite.txt", "QSO\r\nWFF\r\n"}};
    for (const auto &[nom, contenu] : gardes)
        ASSERT_TRUE(Ecrire_Octets(Chemin(nom), contenu));

    DDFM w;
    w.Form_Load();
    w.Mnu_Indicatif->trigger();
    Station &s = Fenetre<Station>();
    Double_Clic(s.Liste_Indicatifs, 1);
    svc->reponses.push_back(Reponse::Non);
    QTest::keyClick(s.Validation, Qt::Key_Return);

    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith("Des fichiers de la station F2BBB"));
    EXPECT_EQ(G().Indicatif_Station, "F2BBB");
    EXPECT_EQ(Lire_Octets(Chemin("F2BBB.log")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
    for (const auto &[nom, contenu] : gardes)
        EXPECT_EQ(Lire_Octets(Chemin(nom)), contenu) << nom.toStdString();
    EXPECT_EQ(Lire_Section("F2BBB", Cle::NB_Activite), "5");
}

// A new station whose validation stops on the way, because the settings store refuses its
// section or because its files cannot all be written, leaves no file behind: told, the running
// station and the folder as they were. Validated again once both can be written, it is a new
// station like any other.
class Station_Refusee : public Station_Mise_A_Jour
{
protected:

    // `echouer` validates the station in conditions that make it fail, and checks what is told.
    void Verifier(const std::function<void(const std::function<void()> &valider)> &echouer)
    {
        EXIGER_LECTEUR_LOG();
        Installer_Station("F1AAA", "JN18DU");
        Lister_Deux_Stations();
        DDFM w;
        w.Form_Load();
        const auto dossier = Instantane(Dossier());
        Station *s = &Taper_Nouvelle_Station(w);
        echouer([&] { QTest::keyClick(s->Validation, Qt::Key_Return); });

        EXPECT_EQ(Instantane(Dossier()), dossier);
        EXPECT_EQ(G().Indicatif_Station, "F1AAA");
        EXPECT_EQ(Lire_Entier(Reglages::Setup, Cle::Nombre_Indicatif, 0), 2);
        EXPECT_EQ(Lire_Section("F4NEW", Cle::NB_Activite), "<absent>");
        EXPECT_TRUE(s->isVisible());

        // Closed, then validated again as after a restart.
        s->close();
        svc->messages.clear();
        s = &Taper_Nouvelle_Station(w);
        QTest::keyClick(s->Validation, Qt::Key_Return);
        EXPECT_TRUE(svc->Textes().empty()) << svc->Textes()[0].toStdString();
        EXPECT_EQ(G().Indicatif_Station, "F4NEW");
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif(3), ""), "F4NEW        JN05AA");
        EXPECT_EQ(Lire_Section("F4NEW", Cle::NB_Activite), "5");
        EXPECT_EQ(w.Activ_A->count(), 5);
        EXPECT_EQ(w.Activ_A->itemText(1), "DFCF");
        for (const char *suffixe : {".log", "_Absent.txt"})
            EXPECT_EQ(Lire_Octets(Chemin(QStringLiteral("F4NEW") + suffixe)), Lire_Octets(Chemin_Ressource("FXXXX.log")));
        EXPECT_EQ(Lire_Octets(Chemin("F4NEW_Prefixe.txt")), Lire_Octets(Chemin_Ressource("FXXXX_Prefixe.txt")));
        EXPECT_EQ(Lire_Octets(Chemin("F4NEW_Activite.txt")), "QSO\r\nDFCF\r\nDMF\r\nDIFI\r\nDIFM\r\n");
    }
};

TEST_F(Station_Refusee, TheStoreRefusesTheSection)
{
    Verifier([&](const std::function<void()> &valider) {
        Refus_Du_Registre(*svc, valider, "La station n'a pas été changée.");
    });
}

TEST_F(Station_Refusee, TheFilesCannotAllBeWritten)
{
    Verifier([&](const std::function<void()> &valider) {
        svc->messages.clear();
        {
            Limite_Taille_Fichier disque_plein(100); // room for the empty files only
            valider();
        }
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(svc->messages[0].texte.startsWith("Erreur à la création des fichiers de la station"))
            << svc->messages[0].texte.toStdString();
    });
}

// ---- a new station is whole or absent ------------------------------------------------------------

namespace {

// The program folder and the settings store, read as a whole, with the folder's own path
// written "<dossier>" so that two folders can be compared.
struct Etat_Disque {
    std::map<std::string, std::string> fichiers;
    std::string reglages;
    bool operator==(const Etat_Disque &) const = default;
};

void PrintTo(const Etat_Disque &e, std::ostream *os)
{
    for (const auto &[nom, contenu] : e.fichiers)
        *os << "\n  " << nom << " (" << contenu.size() << " octets)";
    *os << "\n" << e.reglages;
}

} // namespace

// Every write of a new station's validation fails in turn: alone, then with every write after it
// (a disk that stays full). The program tells it and goes on with the old station or the new
// one, never with a station whose files are missing; after a restart the folder and the store are
// exactly those of the old station, or exactly those of the new station whole. In the first case
// the new call, typed again, is validated as a new station.
class Station_En_Panne : public Station_Refusee
{
protected:
    // A fresh program folder and store of their own, holding the running station F1AAA and its
    // log, with F1AAA and F2BBB listed.
    void Nouveaux_Dossiers(const QString &nom)
    {
        dossier_ = temp->path() + "/" + nom;
        QDir().mkpath(dossier_ + "/programme");
        QDir().mkpath(dossier_ + "/config");
        Definir_Dossier_Programme(dossier_ + "/programme");
        Base_Registre::Definir_Dossier(dossier_ + "/config");
        Installer_Fichiers_Absents();
        Reinitialiser_Globales();
        Installer_Station("F1AAA", "JN18DU", {Qso});
        Lister_Deux_Stations();
    }

    Etat_Disque Constater() const
    {
        Etat_Disque e;
        const std::string racine = Dossier().toStdString() + "/";
        for (auto &[nom, contenu] : Instantane(Dossier()))
            e.fichiers[nom.substr(racine.size())] = contenu;
        QString ini = Vers_QString(Lire_Octets(Base_Registre::Fichier(Application)).value_or("<absent>"));
        e.reglages = ini.replace(dossier_, "<dossier>").toStdString();
        return e;
    }

    // The program closed (or killed) and started again.
    std::unique_ptr<DDFM> Redemarrer(std::unique_ptr<DDFM> w)
    {
        Decharger<Station>();
        w.reset();
        Reinitialiser_Globales();
        auto nouveau = std::make_unique<DDFM>();
        nouveau->Form_Load();
        return nouveau;
    }

    void Valider(Station &s) { QTest::keyClick(s.Validation, Qt::Key_Return); }

    // The state after a clean validation of F4NEW and a restart; the number of writes the
    // validation made.
    std::pair<Etat_Disque, int> Reference()
    {
        Nouveaux_Dossiers("reference");
        auto w = std::make_unique<DDFM>();
        w->Form_Load();
        Station &s = Taper_Nouvelle_Station(*w);
        Pannes_Ecriture::Echouer_A(0);
        Valider(s);
        const int ecritures = Pannes_Ecriture::Ecritures();
        Pannes_Ecriture::Installer(nullptr);
        EXPECT_EQ(G().Indicatif_Station, "F4NEW");
        w = Redemarrer(std::move(w));
        EXPECT_TRUE(svc->messages.empty());
        return {Constater(), ecritures};
    }

    QString dossier_;
};

TEST_F(Station_En_Panne, EachWriteOfTheValidationFailsInTurn)
{
    EXIGER_LECTEUR_LOG();
    const auto [nouvelle, ecritures] = Reference();
    ASSERT_GT(ecritures, 10);
    int anciennes = 0, nouvelles = 0;
    for (const bool suivantes : {false, true}) {
        for (int rang = 1; rang <= ecritures; ++rang) {
            SCOPED_TRACE(testing::Message() << "write " << rang << (suivantes ? " and after" : " alone"));
            Nouveaux_Dossiers(QString("essai-%1-%2").arg(rang).arg(suivantes));
            auto w = std::make_unique<DDFM>();
            w->Form_Load();
            const Etat_Disque ancienne = Constater();
            Station &s = Taper_Nouvelle_Station(*w);
            svc->messages.clear();
            Pannes_Ecriture::Echouer_A(rang, suivantes);
            Valider(s);
            Pannes_Ecriture::Installer(nullptr);

            // Told, and the program runs on a whole station.
            EXPECT_FALSE(svc->messages.empty());
            EXPECT_FALSE(erreur_vue) << "the missing-file window opened";
            const bool changee = G().Indicatif_Station == "F4NEW";
            if (!changee) {
                EXPECT_EQ(G().Indicatif_Station, "F1AAA");
                EXPECT_EQ(w->Liste_QSO->Nombre(), 1);
                EXPECT_TRUE(Fenetre<Station>().isVisible());
            }

            w = Redemarrer(std::move(w));
            EXPECT_FALSE(erreur_vue) << "the missing-file window opened at the restart";
            const Etat_Disque apres = Constater();
            if (apres == ancienne) {
                ++anciennes;
                EXPECT_FALSE(changee) << "the running station went back after a restart";
                EXPECT_EQ(G().Indicatif_Station, "F1AAA");
                // The new call is a new station again.
                svc->messages.clear();
                Valider(Taper_Nouvelle_Station(*w));
                EXPECT_TRUE(svc->messages.empty()) << svc->Textes()[0].toStdString();
                EXPECT_EQ(G().Indicatif_Station, "F4NEW");
                w = Redemarrer(std::move(w));
                EXPECT_EQ(Constater(), nouvelle);
            } else {
                ++nouvelles;
                EXPECT_EQ(apres, nouvelle);
                EXPECT_EQ(G().Indicatif_Station, "F4NEW");
                EXPECT_EQ(w->Liste_QSO->Nombre(), 0);
            }
            Decharger<Station>();
        }
    }
    // Both ends are reached: the failures before the settings' write and those after it.
    EXPECT_GT(anciennes, 0);
    EXPECT_GT(nouvelles, 0);
}

// What the start-up does with what a validation stopped on its way left in the program folder:
// the files prepared for the station the store names are put in place (a missing one made from
// its template); those prepared for a station never stored, and what a stop left of the writes
// that prepared them, are removed and never read; a log lost with nothing prepared still opens
// the missing-file window.
namespace {

struct Cas_Demarrage {
    const char *nom;
    QString courant;                                        // station the store names
    std::vector<std::pair<QString, std::string>> fichiers;  // files of the folder, besides F1AAA's
    bool erreur;                                            // the missing-file window opens
    std::vector<std::pair<QString, std::optional<std::string>>> apres; // expected after (nullopt: absent)
};

// Stands for the blank prefix table, read when the test runs.
const std::string Modele_Prefixe = "<FXXXX_Prefixe.txt>";

std::string Contenu(const std::string &texte)
{
    return texte == Modele_Prefixe ? Lire_Octets(Chemin_Ressource("FXXXX_Prefixe.txt")).value_or("?") : texte;
}

// clang-format off
const Cas_Demarrage Cas_Demarrages[] = {
    {"stored_station_files_put_in_place", "F4NEW",
     {{"F4NEW_Prefixe.txt.station-en-preparation", "prefixes\r\n"}, {"F4NEW_Absent.txt.station-en-preparation", "Q1AAA\r\n"},
      {"F4NEW_Activite.txt.station-en-preparation", ""}, {"F4NEW.log.station-en-preparation", Qso + "\r\n"}},
     false, {{"F4NEW_Prefixe.txt", "prefixes\r\n"}, {"F4NEW_Absent.txt", "Q1AAA\r\n"}, {"F4NEW.log", Qso + "\r\n"}}},
    {"stored_station_missing_files_from_templates", "F4NEW",
     {{"F4NEW_Prefixe.txt", "prefixes\r\n"}, {"F4NEW.log.station-en-preparation", ""}},
     false, {{"F4NEW_Prefixe.txt", "prefixes\r\n"}, {"F4NEW_Absent.txt", ""}, {"F4NEW.log", ""},
             {"F4NEW_Activite.txt", "QSO\r\nDFCF\r\nDMF\r\nDIFI\r\nDIFM\r\n"}}},
    {"unstored_station_files_removed", "F1AAA",
     {{"F4NEW_Prefixe.txt.station-en-preparation", Modele_Prefixe}, {"F4NEW_Absent.txt.station-en-preparation", ""},
      {"F4NEW_Activite.txt.station-en-preparation.ecriture-en-cours", ""}, {"F4NEW.log.station-en-preparation.ecriture-en-cours.AbCdEf", ""}},
     false, {{"F4NEW.log", std::nullopt}, {"F4NEW_Prefixe.txt", std::nullopt}, {"F1AAA.log", Qso + "\r\n"}}},
    {"prepared_files_beside_an_existing_log_never_read", "F1AAA",
     {{"F1AAA.log.station-en-preparation", ""}, {"F1AAA_Prefixe.txt.station-en-preparation", "prefixes\r\n"}},
     false, {{"F1AAA.log", Qso + "\r\n"}, {"F1AAA_Prefixe.txt", Modele_Prefixe}}},
    {"files_the_operator_named_kept", "F1AAA",
     {{"Concours.log.nouveau", "c\r\n"}, {"F4ABC_Prefixe.txt.nouveau", "p\r\n"},
      {"Copie de F4XYZ_Activite.txt.nouveau", "a\r\n"}, {"Copie de F4XYZ_Activite.txt.station-en-preparation", "a\r\n"},
      {"F4ABC.log.station-en-preparation.old", "o\r\n"}, {"F4ABC.log.station-en-preparation.ECRITURE-EN-COURS", "e\r\n"}},
     false, {{"Concours.log.nouveau", "c\r\n"}, {"F4ABC_Prefixe.txt.nouveau", "p\r\n"},
             {"Copie de F4XYZ_Activite.txt.nouveau", "a\r\n"},
             {"Copie de F4XYZ_Activite.txt.station-en-preparation", "a\r\n"},
             {"F4ABC.log.station-en-preparation.old", "o\r\n"},
             {"F4ABC.log.station-en-preparation.ECRITURE-EN-COURS", "e\r\n"}}},
    {"lost_log_with_nothing_prepared_still_reported", "F4NEW", {{"F4NEW_Prefixe.txt.station-en-preparation", "prefixes\r\n"}},
     true, {{"F4NEW.log", std::nullopt}, {"F4NEW_Prefixe.txt", std::nullopt}}},
};
// clang-format on

} // namespace

class Station_Demarrage : public Test_Fenetre_Principale, public testing::WithParamInterface<Cas_Demarrage>
{
};

TEST_P(Station_Demarrage, WhatTheStartUpFinds)
{
    const Cas_Demarrage &c = GetParam();
    EXIGER_LECTEUR_LOG();
    Installer_Station("F1AAA", "JN18DU", {Qso});
    if (c.courant != "F1AAA") {
        // Stored by the validation: the store names the station and holds its section.
        Reglages::Ecritures e;
        e.Texte(Reglages::Setup, Cle::Indicatif_Station, c.courant).Texte(Reglages::Setup, Cle::Locator_Station, "JN05AA");
        Ajouter_Section_Station(e, c.courant, "JN05AA");
        ASSERT_TRUE(e.Enregistrer());
    }
    for (const auto &[nom, contenu] : c.fichiers)
        ASSERT_TRUE(Ecrire_Octets(Chemin(nom), Contenu(contenu)));

    DDFM w;
    w.Form_Load();

    EXPECT_EQ(erreur_vue, c.erreur);
    if (c.erreur)
        EXPECT_EQ(erreur_suffixe, ".log");
    else
        EXPECT_TRUE(svc->messages.empty()) << svc->Textes()[0].toStdString();
    for (const auto &[nom, contenu] : c.apres)
        EXPECT_TRUE(Lire_Octets(Chemin(nom)) == (contenu ? std::optional(Contenu(*contenu)) : std::nullopt))
            << nom.toStdString();
    if (c.erreur)
        return;
    EXPECT_EQ(G().Indicatif_Station, c.courant);
    EXPECT_EQ(Lire_Octets(Chemin(c.courant + ".log")).value_or("?") == "" ? 0 : 1, w.Liste_QSO->Nombre());
    // Nothing prepared stays, but for the files the operator named so.
    for (const QString &nom : QDir(Dossier()).entryList({"*.station-en-preparation*"}, QDir::Files))
        EXPECT_TRUE(std::any_of(c.apres.begin(), c.apres.end(), [&](const auto &a) { return a.first == nom && a.second; }))
            << nom.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Station, Station_Demarrage, testing::ValuesIn(Cas_Demarrages),
                         [](const testing::TestParamInfo<Cas_Demarrage> &i) { return std::string(i.param.nom); });

// A listed station whose log is gone (a store and a folder left so by an older version, or a log
// deleted by hand) can be typed again as a new station: it is made new, under its entry of the
// list, which is not doubled.
TEST_F(Station_Mise_A_Jour, AListedCallWithoutItsLogIsANewStationAgain)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F1AAA", "JN18DU");
    Lister_Deux_Stations();
    DDFM w;
    w.Form_Load();
    QTest::keyClick(Taper_Nouvelle_Station(w, "F2BBB", "IN88AA").Validation, Qt::Key_Return);

    EXPECT_TRUE(svc->messages.empty()) << svc->Textes()[0].toStdString();
    EXPECT_EQ(G().Indicatif_Station, "F2BBB");
    EXPECT_EQ(Lire_Entier(Reglages::Setup, Cle::Nombre_Indicatif, 0), 2);
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif(2), ""), "F2BBB        IN88AA");
    EXPECT_EQ(Lire_Section("F2BBB", Cle::NB_Activite), "5");
    EXPECT_EQ(Lire_Octets(Chemin("F2BBB.log")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
}
