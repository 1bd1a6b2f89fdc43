/*
 * Tests the settings layer over the stored registry: the defaults each reader returns on an empty
 * store, the station section "Setup <call>" named from the running call, the keys a new station
 * section gets, how the award list copes with absent names and bad counts, and which stored calls
 * are read back as the station. SetUp resets the program-wide values after the base fixture's own
 * setup, so a running call set by one test does not carry into the next.
 */
#include "support/test_support.h"
#include "support/reglages_test.h"

#include "log/globales.h"
#include "log/reglages.h"
#include "platform/dossier.h"
#include "platform/registre.h"

using namespace Reglages;

class Schema_Reglages : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        // Reset after the base setup, which G().Indicatif_Station and the other program-wide
        // values rely on here.
        Reinitialiser_Globales();
    }
};

TEST_F(Schema_Reglages, EmptyStoreGivesTheReadersDefaults)
{
    EXPECT_EQ(Lire_Indicatif_Station(), "FXXXX");
    EXPECT_EQ(Lire_Locator_Station(), "------");
    EXPECT_EQ(Lire_Entier(Reglages::Setup, Cle::Nombre_Indicatif, 0), 0);
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif(1), QStringLiteral("No Call")), "No Call");
    EXPECT_EQ(Lire(Setup_Coordonnees, Cle::Longitude, QStringLiteral("0.00E")), "0.00E");
    EXPECT_TRUE(Lire_Station_Booleen(Cle::Heure_UTC, true));
    EXPECT_FALSE(Lire_Station_Booleen(Cle::Separateur, false));
    EXPECT_EQ(Lire_Station_Entier(Cle::Numero_Sauvegarde, 1), 1);
    EXPECT_EQ(Lire_Station_Entier(Cle::Delta_Sauvegarde, 10), 10);
    EXPECT_EQ(Lire_Station_Entier(Cle::Sauvegarde_Fin, 0), 0);
    EXPECT_EQ(Lire_Station(Cle::Chemin_Sauvegarde, Pas_De_Chemin), "X:\\XXXXXXX");
    // The award list: five "err1" where the award field is filled, two "XXX" in the award file.
    EXPECT_EQ(Lire_Activites(5, QStringLiteral("err1")), QStringList(5, QStringLiteral("err1")));
    EXPECT_EQ(Lire_Activites(2, QStringLiteral("XXX")), QStringList(2, QStringLiteral("XXX")));
}

TEST_F(Schema_Reglages, StationSectionFollowsTheRunningCallInStoredForm)
{
    G().Indicatif_Station = QStringLiteral("F_P");
    // The running call names its section in stored form, while Indicatif_Affiche shows the
    // underscore as a slash: F_P is shown as F/P.
    EXPECT_EQ(Section_Station(), "Setup F_P");
    EXPECT_EQ(Indicatif_Affiche(), "F/P");
    Ecrire_Reglage_Station(Cle::Transceiver, QStringLiteral("IC-706"));
    // Reading the raw registry shows the station write landed in section "Setup F_P" of the
    // Application store.
    EXPECT_EQ(Base_Registre::Lire(Application, QStringLiteral("Setup F_P"), Cle::Transceiver, QString()), "IC-706");
    // Another station reads its own section.
    G().Indicatif_Station = QStringLiteral("F4ABC");
    // Once the running call changes, the key written for F_P is no longer seen.
    EXPECT_EQ(Lire_Station(Cle::Transceiver, QString()), "");
    // "Setup " (with its blank) is a section of its own.
    Ecrire(Setup_Coordonnees, Cle::Latitude, QStringLiteral("48.52N"));
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Latitude, QStringLiteral("0.00N")), "0.00N");
    EXPECT_EQ(Lire(Setup_Coordonnees, Cle::Latitude, QStringLiteral("0.00N")), "48.52N");
}

TEST_F(Schema_Reglages, NewStationSectionHoldsItsDefaultsOnly)
{
    // The section is created before its call becomes the running one, so the Lire_Station reads
    // below go to "Setup F_P".
    Creer_Section_Station(QStringLiteral("F_P"), QStringLiteral("JN18DQ"));
    G().Indicatif_Station = QStringLiteral("F_P");
    const struct { QString cle, valeur; } cas[] = {
        {Cle::Indicatif_Station, "F_P"}, {Cle::Locator_Station, "JN18DQ"}, {Cle::Date_Automatique, "True"},
        {Cle::Heure_UTC, "True"},        {Cle::Activite_N(0), "QSO"},      {Cle::Activite_N(1), "DFCF"},
        {Cle::Activite_N(2), "DMF"},     {Cle::Activite_N(3), "DIFI"},     {Cle::Activite_N(4), "DIFM"},
        {Cle::NB_Activite, "5"},         {Cle::Bande_Utilisee, "0"},       {Cle::Mode_Utilise, "0"},
        {Cle::Activite, "0"},            {Cle::Chemin_Sauvegarde, Dossier_Programme()}};
    // Each key is read with the marker default "absent", so a key that was never written fails
    // instead of passing on a matching default.
    for (const auto &c : cas)
        EXPECT_EQ(Lire_Station(c.cle, QStringLiteral("absent")), c.valeur) << c.cle.toStdString();
    // These keys must not be written at all; their readers then return the caller's defaults, as
    // the next two checks show.
    for (const QString &cle : {Cle::Separateur, Cle::Exporter_QSO, Cle::Numero_Sauvegarde, Cle::Sauvegarde_ADIF,
                               Cle::Sauvegarde_Fin, Cle::Delta_Sauvegarde, Cle::Transceiver})
        EXPECT_FALSE(Base_Registre::Existe(Application, QStringLiteral("Setup F_P"), cle)) << cle.toStdString();
    EXPECT_FALSE(Lire_Station_Booleen(Cle::Separateur, false));
    EXPECT_EQ(Lire_Station_Entier(Cle::Numero_Sauvegarde, 1), 1);
    // "Setup" itself is not touched.
    EXPECT_EQ(Lire_Indicatif_Station(), "FXXXX");
}

TEST_F(Schema_Reglages, AwardListReadsEachAbsentNameAsTheDefault)
{
    G().Indicatif_Station = QStringLiteral("F4ABC");
    Ecrire_Reglage_Station(Cle::NB_Activite, QStringLiteral("3"));
    Ecrire_Reglage_Station(Cle::Activite_N(0), QStringLiteral("QSO"));
    Ecrire_Reglage_Station(Cle::Activite_N(2), QStringLiteral("DMF"));
    // With a stored count of 3, both readers return three names whatever count they pass; the
    // absent name 1 reads as the caller's default.
    EXPECT_EQ(Lire_Activites(5, QStringLiteral("err1")), (QStringList{"QSO", "err1", "DMF"}));
    EXPECT_EQ(Lire_Activites(2, QStringLiteral("XXX")), (QStringList{"QSO", "XXX", "DMF"}));
    // A count that is not one reads as the reader's default, as an absent one.
    EXPECT_FALSE(Nombre_Activites_Errone());
    // Negative, non-numeric, trailing text, too large, overflowing and empty counts all fall back
    // on the caller's count: 5 with "err1" gives five names, 2 with "XXX" gives two, and each
    // raises the error flag.
    for (const char *absurde : {"-4", "abc", "3x", "10001", "99999999999", ""}) {
        Ecrire_Reglage_Station(Cle::NB_Activite, QString::fromLatin1(absurde));
        EXPECT_EQ(Lire_Activites(5, QStringLiteral("err1")), (QStringList{"QSO", "err1", "DMF", "err1", "err1"}))
            << absurde;
        EXPECT_EQ(Lire_Activites(2, QStringLiteral("XXX")), (QStringList{"QSO", "XXX"})) << absurde;
        EXPECT_TRUE(Nombre_Activites_Errone()) << absurde;
    }
}

TEST_F(Schema_Reglages, StoredCallThatCannotNameAFileReadsAsNoStation)
{
    // By these cases, up to twelve capitals, digits or underscores are read back, while thirteen
    // characters, a slash, lower case, a path, a blank, an empty string or a character outside
    // ASCII read as FXXXX.
    const struct { const char *stocke, *lu; } cas[] = {
        {"F4ABC", "F4ABC"},          {"F_P", "F_P"},       {"F4ABCDEFGHIJ", "F4ABCDEFGHIJ"},
        {"F4ABCDEFGHIJK", "FXXXX"}, {"F/P", "FXXXX"},     {"f4abc", "FXXXX"},
        {"../F4ABC", "FXXXX"},      {"F4 AB", "FXXXX"},   {"", "FXXXX"},
        {"F4\xc3\x89" "B", "FXXXX"}};
    for (const auto &c : cas) {
        // Each call is written raw to "Setup" and read through Lire_Indicatif_Station, so the
        // check falls on the reader alone.
        Ecrire(Reglages::Setup, Cle::Indicatif_Station, QString::fromUtf8(c.stocke));
        EXPECT_EQ(Lire_Indicatif_Station(), c.lu) << c.stocke;
    }
}
