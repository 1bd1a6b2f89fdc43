#include "support/log_test.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "qsl/maj_qsl.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A full record with both QSL dates already set and remarks ending the line.
std::string Record_Dates(const std::string &indicatif, char etat, const std::string &bande = "144 Mhz")
{
    std::string r = Record_Test("01/02/21", indicatif, "12:00", bande, "35", "IN88AA", etat);
    r.replace(136, 8, "05/05/20");
    r.replace(145, 8, "06/06/20");
    r.replace(168, 30, Cadre("CHATEAU DE COMBOURG", 30));
    return r;
}

} // namespace

class Maj_QSL : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4TST");
        Reglages::Ecrire_Station_Booleen(Reglages::Cle::Heure_UTC, true);
        principal = std::make_unique<Principal_Test>();
    }
    void TearDown() override
    {
        principal.reset();
        Test_Tervane::TearDown();
    }
    QString Log() const { return Chemin(QStringLiteral("F4TST.log")); }
    std::string Octets_Log() const { return Lire_Octets(Log()).value_or(""); }

    // The main window's stand-in, holding the selected QSO.
    std::unique_ptr<Principal_Test> principal;
};

TEST_F(Maj_QSL, TableDesEtatsParSens)
{
    // code, sens, expected state ('\0': unchanged), which date becomes today's.
    const struct {
        int code;
        Sens_QSL sens;
        char etat;
    } cas[] = {
        {0, Sens_QSL::Recue, '3'},   {1, Sens_QSL::Recue, '3'},   {2, Sens_QSL::Recue, '4'},
        {3, Sens_QSL::Recue, '\0'},  {4, Sens_QSL::Recue, '\0'},  {7, Sens_QSL::Recue, '\0'},
        {0, Sens_QSL::Envoyee, '2'}, {1, Sens_QSL::Envoyee, '2'}, {2, Sens_QSL::Envoyee, '\0'},
        {3, Sens_QSL::Envoyee, '4'}, {4, Sens_QSL::Envoyee, '\0'}, {-1, Sens_QSL::Envoyee, '\0'},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.sens == Sens_QSL::Recue ? " recue" : " envoyee"));
        const char digit = c.code <= 0 ? ' ' : static_cast<char>('0' + c.code);
        const std::string avant = Record_Dates("F5ABC", digit);
        Ecrire_Fichier_Test(Log(), {Record_Test("01/01/21", "F1AAA"), avant});
        const std::string octets = Octets_Log();
        principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(2, avant));
        const Resultat_QSL r =
            c.sens == Sens_QSL::Recue ? Enregistrement_QSL_Recue(c.code) : Enregistrement_QSL_Envoyee(c.code);
        if (c.etat == '\0') {
            EXPECT_EQ(r, Resultat_QSL::Inchange);
            EXPECT_EQ(Octets_Log(), octets);
            EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(2, avant));
            continue;
        }
        ASSERT_EQ(r, Resultat_QSL::Mis_A_Jour);
        std::string attendu = avant;
        attendu[134] = c.etat;
        attendu.replace(c.sens == Sens_QSL::Recue ? 145 : 136, 8, "09/07/21");
        EXPECT_EQ(Lire_Fichier_Test(Log()), (std::vector<std::string>{Record_Test("01/01/21", "F1AAA"), attendu}));
        EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(2, attendu));
        EXPECT_EQ(Record_De_Ligne(principal->log.Ligne_Selectionnee()), attendu);
        EXPECT_EQ(attendu.size(), 199u);
        EXPECT_EQ(attendu.back(), '*');
        EXPECT_TRUE(svc->messages.empty());
    }
}

TEST_F(Maj_QSL, DateUtcOuLocaleJusteApresMinuitLocal)
{
    svc->utc = QDateTime(QDate(2021, 7, 9), QTime(22, 30), Qt::UTC);
    svc->local = QDateTime(QDate(2021, 7, 10), QTime(0, 30));
    for (const bool utc : {true, false}) {
        // The main window's option, and the stored one when there is no main window.
        principal->heure_utc = utc;
        Reglages::Ecrire_Station_Booleen(Reglages::Cle::Heure_UTC, utc);
        const std::string avant = Record_Test("01/02/21", "F5ABC");
        Ecrire_Fichier_Test(Log(), {avant});
        principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(1, avant));
        ASSERT_EQ(Enregistrement_QSL_Recue(1), Resultat_QSL::Mis_A_Jour);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Log()).at(0), 146, 8), utc ? "09/07/21" : "10/07/21");

        principal.reset();
        Ecrire_Fichier_Test(Log(), {avant});
        ASSERT_EQ(Enregistrement_QSL_Lot({Ligne_Liste(1, avant)}, Sens_QSL::Recue).mis_a_jour, 1);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Log()).at(0), 146, 8), utc ? "09/07/21" : "10/07/21");
        principal = std::make_unique<Principal_Test>();
    }
}

TEST_F(Maj_QSL, DeuxEnregistrementsIdentiquesSontMisAJourTousDeux)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    Ecrire_Fichier_Test(Log(), {r, Record_Test("01/02/21", "F6XYZ"), r});
    principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(1, r));
    ASSERT_EQ(Enregistrement_QSL_Envoyee(1), Resultat_QSL::Mis_A_Jour);
    const auto l = Lire_Fichier_Test(Log());
    EXPECT_EQ(Car(l[0], 135), '2');
    EXPECT_EQ(Car(l[1], 135), '1');
    EXPECT_EQ(Car(l[2], 135), '2');
}

TEST_F(Maj_QSL, QSOAbsentOuCourtEstSignaleEtRienNeChange)
{
    const std::string dans_le_fichier = Record_Test("01/02/21", "F5ABC");
    Ecrire_Fichier_Test(Log(), {dans_le_fichier});
    const std::string octets = Octets_Log();
    const std::string lignes[] = {
        Ligne_Liste(1, Record_Test("01/02/21", "F5ABD")),  // changed since it was chosen
        Ligne_Liste(1, Left(dans_le_fichier, 150)),         // short
    };
    for (const auto &ligne : lignes) {
        svc->messages.clear();
        principal->log.Noter_Ligne_Selectionnee(ligne);
        EXPECT_EQ(Enregistrement_QSL_Recue(1), Resultat_QSL::Introuvable);
        EXPECT_EQ(principal->log.Ligne_Selectionnee(), ligne);
        EXPECT_EQ(Octets_Log(), octets);
        EXPECT_EQ(svc->messages.size(), 1u);
    }
}

TEST_F(Maj_QSL, LogIllisibleOuNonEcritEstSignale)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(1, r));
    EXPECT_EQ(Enregistrement_QSL_Recue(1), Resultat_QSL::Echec);  // no log file at all
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(1, r));

    std::vector<std::string> beaucoup(200, r);
    Ecrire_Fichier_Test(Log(), beaucoup);
    const std::string octets = Octets_Log();
    {
        Limite_Taille_Fichier limite(4096);
        EXPECT_EQ(Enregistrement_QSL_Recue(1), Resultat_QSL::Echec);
    }
    EXPECT_EQ(Octets_Log(), octets);
    EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(1, r));
}

// A log the operator made read-only (mode 444; root could write it all the same) is not replaced
// through the scratch file, neither by one QSL nor by "MAJ du log": told, bytes and mode kept.
TEST_F(Maj_QSL, LogEnLectureSeuleNEstPasRemplace)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    Ecrire_Fichier_Test(Log(), {r});
    const QFileDevice::Permissions lecture_seule =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Log(), lecture_seule));
    const std::string octets = Octets_Log();

    principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(1, r));
    EXPECT_EQ(Enregistrement_QSL_Recue(1), Resultat_QSL::Echec);
    EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(1, r));
    const Bilan_QSL b = Enregistrement_QSL_Lot({Ligne_Liste(1, r)}, Sens_QSL::Envoyee);
    EXPECT_FALSE(b.ecrit);
    EXPECT_EQ(b.mis_a_jour, 0);

    EXPECT_EQ(svc->messages.size(), 2u);
    EXPECT_EQ(Octets_Log(), octets);
    EXPECT_EQ(QFileInfo(Log()).permissions() & 0x7077, lecture_seule);
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Temporaire4.txt"))));
}

TEST_F(Maj_QSL, LotRetrouveChaqueQSOParSonEnregistrement)
{
    const std::string a = Record_Test("01/02/21", "F5ABC");
    const std::string b = Record_Test("02/02/21", "F5ABC", "13:00");
    const std::string c = Record_Test("03/02/21", "F5ABC", "14:00");
    const std::string autre = Record_Test("02/02/21", "G4XYZ", "12:30");
    // Ticked from the log as it was: a, b, c numbered 1, 2, 3.
    const std::vector<std::string> cochees = {Ligne_Liste(1, a), Ligne_Liste(2, b), Ligne_Liste(3, c)};
    // Since then: a QSO inserted before b, c marked sent (labels), so no longer the QSO ticked.
    std::string c_envoyee = c;
    c_envoyee[134] = '2';
    std::vector<std::string> fichier = {a, autre, b, c_envoyee};

    const Bilan_QSL bilan = Appliquer_QSL(fichier, cochees, Sens_QSL::Recue, "09/07/21");
    EXPECT_EQ(bilan.mis_a_jour, 2);
    EXPECT_EQ(bilan.introuvables, std::vector<std::string>{Ligne_Liste(3, c)});
    EXPECT_EQ(Car(fichier[0], 135), '3');
    EXPECT_EQ(fichier[1], autre);
    EXPECT_EQ(Car(fichier[2], 135), '3');
    EXPECT_EQ(Mid(fichier[2], 146, 8), "09/07/21");
    EXPECT_EQ(fichier[3], c_envoyee);
}

TEST_F(Maj_QSL, LotEcritLeLogUneFoisOuPasDuTout)
{
    const std::string a = Record_Test("01/02/21", "F5ABC", "12:00", "144 Mhz", "", "", '4');
    Ecrire_Fichier_Test(Log(), {a});
    const std::string octets = Octets_Log();
    Bilan_QSL b = Enregistrement_QSL_Lot({Ligne_Liste(1, a)}, Sens_QSL::Envoyee);
    EXPECT_EQ(b.inchanges, 1);
    EXPECT_EQ(Octets_Log(), octets);

    const std::string n = Record_Test("01/02/21", "F5ABC");
    Ecrire_Fichier_Test(Log(), {n, n});
    b = Enregistrement_QSL_Lot({Ligne_Liste(2, n)}, Sens_QSL::Envoyee);
    EXPECT_EQ(b.mis_a_jour, 1);
    const auto l = Lire_Fichier_Test(Log());
    EXPECT_EQ(Car(l[0], 135), '1');  // only the numbered one of two equal records
    EXPECT_EQ(Car(l[1], 135), '2');
}

TEST_F(Maj_QSL, ControlesDuLog)
{
    Ecrire_Fichier_Test(Log(), {Record_Test("01/02/21", "F5ABC", "12:00", "144 Mhz", "", "", '2'),
                                Record_Test("01/02/21", "F5XYZ", "12:00", "14 Mhz", "", "", '3'),
                                Record_Test("01/02/21", "F5ABCDEFGHI", "12:00", "144 Mhz", "", "", '4')});
    EXPECT_TRUE(Controle_QSL_Envoyee("F5ABC", "144 Mhz"));
    EXPECT_FALSE(Controle_QSL_Recue("F5ABC", "144 Mhz"));
    EXPECT_FALSE(Controle_QSL_Envoyee("F5ABC", "14 Mhz"));
    EXPECT_TRUE(Controle_QSL_Recue("F5XYZ", "14 Mhz"));
    EXPECT_FALSE(Controle_QSL_Recue("F5xyz", "14 Mhz"));
    EXPECT_FALSE(Controle_QSL_Envoyee("F5ABCDEFGHI", "144 Mhz"));  // only 10 characters compared
}
