// The import entries with the main window: what they read of it (the station's locator as
// shown, the log list before the import) and the summary at their end.
#include "support/test_support.h"

#include "awards/activites.h"
#include "interchange/imports.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

namespace {

// Each test starts with reset globals, station F4XYZ, its log path and a fresh main window that
// the import entries read from.
class Imports_Fenetre : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4XYZ");
        log = Chemin(QStringLiteral("F4XYZ.log"));
        fenetre = std::make_unique<DDFM>();
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown runs.
        fenetre.reset();
        Test_Tervane::TearDown();
    }
    QString Fichier(const QString &nom, const std::string &octets)
    {
        const QString p = temp->path() + QLatin1Char('/') + nom;
        EXPECT_TRUE(Ecrire_Octets(p, octets));
        return p;
    }
    QString log;
    std::unique_ptr<DDFM> fenetre;
};

} // namespace

TEST_F(Imports_Fenetre, AdifReadsTheShownLocatorTheListBeforeTheImportAndTheAwards)
{
    Champs_QSO ancien;
    ancien.date = "01/01/19";
    ancien.indicatif = "F1ABC";
    ancien.debut = ancien.fin = "10:00";
    ancien.prenom = "Pierre";
    const std::string record = Construire_Enregistrement(ancien);
    Ecrire_Fichier_Test(log, {record});
    // The window's QSO list holds the old QSO, so the import takes the first name PIERRE from it.
    fenetre->Liste_QSO->modele()->Remplacer({Ligne_Liste(1, record)});
    // The locator shown for the station, not a setting, is the origin for imported distances.
    fenetre->L_Station->setText(QStringLiteral("JN18AB"));
    // The activity "dmf" in the file matches DMF in any case and is stored as its index 2; no
    // activity is stored as 0.
    Ecrire_Activites({"QSO", "DFCF", "DMF"});

    // The first record has a 4-character grid and no BAND; the second has a band and no grid.
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("export.ADI"),
                                            "<EOH><CALL:5>F1ABC<QSO_DATE:8>20200101<TIME_ON:4>1200"
                                            "<GRIDSQUARE:4>JN03<MODE:2>CW<APP_TERVANE_ACTIVITE:3>dmf<EOR>"
                                            "<CALL:5>F1ABC<QSO_DATE:8>20200102<TIME_ON:4>1200<BAND:3>20M<EOR>"));
    Importer_ADIF();

    const std::vector<std::string> l = Lire_Fichier_Test(log);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], record);
    EXPECT_EQ(Champ_Net(l[1], Col::Prenom), "PIERRE");
    // The 4-character grid JN03 is taken as JN03LL for the distance.
    EXPECT_EQ(Champ_Net(l[1], Col::Distance), std::to_string(Distance_Km("JN18AB", "JN03LL")));
    EXPECT_EQ(Champ_Net(l[1], Col::Activite), "2");
    EXPECT_EQ(Champ_Net(l[2], Col::Activite), "0");
    EXPECT_EQ(Champ_Net(l[2], Col::Prenom), "PIERRE"); // QSOs of the same file are not seen
    ASSERT_FALSE(svc->messages.empty());
    // Only the first record lacked a band, hence 1 QSO in the summary.
    EXPECT_EQ(svc->messages.back().texte, QStringLiteral("Bande absente, remplacée par 1.8 Mhz : 1 QSO"));
}

TEST_F(Imports_Fenetre, EdiQsosGetTheirDistanceFromTheShownLocator)
{
    Ecrire_Fichier_Test(log, {});
    fenetre->L_Station->setText(QStringLiteral("JN18AB"));
    svc->fichiers_ouverts.push_back(
        Fichier(QStringLiteral("concours.edi"), "[QSORecords;1]\r\n200315;1422;F1ABC;1;59;001;59;012;;JN03TK;\r\n"));
    Importer_EDI();
    const std::vector<std::string> l = Lire_Fichier_Test(log);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(Champ_Net(l[0], Col::Distance), std::to_string(Distance_Km("JN18AB", "JN03TK")));
    EXPECT_EQ(Champ_Net(l[0], Col::Azimut), std::to_string(Azimut_Degres("JN18AB", "JN03TK")));
}

TEST_F(Imports_Fenetre, CancelledChoiceTouchesNothing)
{
    Ecrire_Fichier_Test(log, {Record_Test("10/01/20", "F1AAA")});
    const auto avant = Lire_Octets(log);
    // With no file queued, each entry shows the same cancel message and writes nothing.
    for (auto importer : {Importer_ADIF, Importer_EDI, Importer_VRN})
        importer();
    ASSERT_EQ(svc->Textes(), std::vector<QString>(3, QStringLiteral("selectionnez un fichier ou quitter")));
    EXPECT_EQ(Lire_Octets(log), avant);
}
