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

// The state digit of a QSO, the way it is marked, the state it then has ('\0': unchanged).
const struct {
    char digit;
    Sens_QSL sens;
    char etat;
} Table_Des_Etats[] = {
    {' ', Sens_QSL::Recue, '3'},   {'1', Sens_QSL::Recue, '3'},   {'2', Sens_QSL::Recue, '4'},
    {'3', Sens_QSL::Recue, '\0'},  {'4', Sens_QSL::Recue, '\0'},  {'7', Sens_QSL::Recue, '\0'},
    {' ', Sens_QSL::Envoyee, '2'}, {'1', Sens_QSL::Envoyee, '2'}, {'2', Sens_QSL::Envoyee, '\0'},
    {'3', Sens_QSL::Envoyee, '4'}, {'4', Sens_QSL::Envoyee, '\0'}, {'9', Sens_QSL::Envoyee, '\0'},
};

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

    // The main window's stand-in, whose "Heure en UTC" option dates the QSL.
    std::unique_ptr<Principal_Test> principal;
};

TEST_F(Maj_QSL, TableDesEtatsParSens)
{
    for (const auto &c : Table_Des_Etats) {
        SCOPED_TRACE(testing::Message() << "etat '" << c.digit << (c.sens == Sens_QSL::Recue ? "' recue" : "' envoyee"));
        const std::string avant = Record_Dates("F5ABC", c.digit);
        Ecrire_Fichier_Test(Log(), {Record_Test("01/01/21", "F1AAA"), avant});
        const std::string octets = Octets_Log();
        const Bilan_QSL b = Enregistrement_QSL_Lot({Ligne_Liste(2, avant)}, c.sens);
        if (c.etat == '\0') {
            EXPECT_EQ(b.inchanges, 1);
            EXPECT_EQ(Octets_Log(), octets);
            continue;
        }
        ASSERT_EQ(b.mis_a_jour, 1);
        std::string attendu = avant;
        attendu[134] = c.etat;
        attendu.replace(c.sens == Sens_QSL::Recue ? 145 : 136, 8, "09/07/21");
        EXPECT_EQ(Lire_Fichier_Test(Log()), (std::vector<std::string>{Record_Test("01/01/21", "F1AAA"), attendu}));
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
        ASSERT_EQ(Enregistrement_QSL_Lot({Ligne_Liste(1, avant)}, Sens_QSL::Recue).mis_a_jour, 1);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Log()).at(0), 146, 8), utc ? "09/07/21" : "10/07/21");

        // The selected QSO alone.
        Ecrire_Fichier_Test(Log(), {avant});
        principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(1, avant));
        ASSERT_EQ(Enregistrement_QSL_Recue(1).etat, Resultat_QSL::Mis_A_Jour);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Log()).at(0), 146, 8), utc ? "09/07/21" : "10/07/21");

        principal.reset();
        Ecrire_Fichier_Test(Log(), {avant});
        ASSERT_EQ(Enregistrement_QSL_Lot({Ligne_Liste(1, avant)}, Sens_QSL::Recue).mis_a_jour, 1);
        EXPECT_EQ(Mid(Lire_Fichier_Test(Log()).at(0), 146, 8), utc ? "09/07/21" : "10/07/21");
        principal = std::make_unique<Principal_Test>();
    }
}

TEST_F(Maj_QSL, LogIllisibleOuNonEcritEstSignale)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    const std::vector<std::string> cochee = {Ligne_Liste(1, r)};
    Bilan_QSL b = Enregistrement_QSL_Lot(cochee, Sens_QSL::Recue);  // no log file at all
    EXPECT_FALSE(b.ecrit);
    EXPECT_EQ(svc->messages.size(), 1u);

    std::vector<std::string> beaucoup(200, r);
    Ecrire_Fichier_Test(Log(), beaucoup);
    const std::string octets = Octets_Log();
    {
        Limite_Taille_Fichier limite(4096);
        b = Enregistrement_QSL_Lot(cochee, Sens_QSL::Recue);
    }
    EXPECT_FALSE(b.ecrit);
    EXPECT_EQ(b.mis_a_jour, 0);
    EXPECT_EQ(Octets_Log(), octets);
    EXPECT_EQ(svc->messages.size(), 2u);
}

// A log the operator made read-only (mode 444; root could write it all the same) is not replaced
// through the scratch file by "MAJ du log": told, bytes and mode kept.
TEST_F(Maj_QSL, LogEnLectureSeuleNEstPasRemplace)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    Ecrire_Fichier_Test(Log(), {r});
    const QFileDevice::Permissions lecture_seule =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(Log(), lecture_seule));
    const std::string octets = Octets_Log();

    const Bilan_QSL b = Enregistrement_QSL_Lot({Ligne_Liste(1, r)}, Sens_QSL::Envoyee);
    EXPECT_FALSE(b.ecrit);
    EXPECT_EQ(b.mis_a_jour, 0);

    EXPECT_EQ(svc->messages.size(), 1u);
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

// The selected QSO alone, by the state the caller gives: the file's every equal record and
// Ligne_Selectionnee take the new record, or nothing changes at all.
TEST_F(Maj_QSL, UnQSOParLaTableDesEtats)
{
    const std::string autre = Record_Test("01/01/21", "F1AAA");
    for (const auto &c : Table_Des_Etats) {
        SCOPED_TRACE(testing::Message() << "etat '" << c.digit << (c.sens == Sens_QSL::Recue ? "' recue" : "' envoyee"));
        const std::string avant = Record_Dates("F5ABC", c.digit);
        // The caller gives the state: the value of the digit, a blank giving 0.
        const int code = Code_QSL_De(avant);
        // Two identical records: the replacement works on equal lines, so both are the QSO.
        Ecrire_Fichier_Test(Log(), {autre, avant, autre, avant});
        const std::string octets = Octets_Log();
        principal->log.Noter_Ligne_Selectionnee(Ligne_Liste(2, avant));
        const Resultat_QSL r =
            c.sens == Sens_QSL::Recue ? Enregistrement_QSL_Recue(code) : Enregistrement_QSL_Envoyee(code);
        EXPECT_TRUE(svc->messages.empty());
        EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Temporaire4.txt"))));
        if (c.etat == '\0') {
            EXPECT_EQ(r.etat, Resultat_QSL::Inchange);
            EXPECT_TRUE(r.Nouvelle_Ligne_QSO.empty());
            EXPECT_EQ(Octets_Log(), octets);
            EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(2, avant));
            continue;
        }
        // The state digit and the day's date in its field; the other date, the remarks and the
        // final "*" kept.
        std::string attendu = avant;
        attendu[134] = c.etat;
        attendu.replace(c.sens == Sens_QSL::Recue ? 145 : 136, 8, "09/07/21");
        ASSERT_EQ(r.etat, Resultat_QSL::Mis_A_Jour);
        EXPECT_EQ(r.Nouvelle_Ligne_QSO, attendu);
        EXPECT_EQ(Lire_Fichier_Test(Log()), (std::vector<std::string>{autre, attendu, autre, attendu}));
        EXPECT_EQ(principal->log.Ligne_Selectionnee(), Ligne_Liste(2, attendu));
        EXPECT_EQ(principal->log.Lignes(), std::vector<std::string>{}) << "the in-memory log is the caller's";
    }
}

// A selected QSO that cannot be marked leaves the file's bytes and Ligne_Selectionnee as they
// were, and the operator is told once.
TEST_F(Maj_QSL, UnQSOQuiNePeutEtreMarqueNeChangeRien)
{
    const std::string r = Record_Test("01/02/21", "F5ABC");
    const struct {
        const char *cas;
        std::string selection;
        bool fichier;
        bool lecture_seule;
        Resultat_QSL::Etat etat;
    } cas[] = {
        {"changed in the log since it was chosen", Ligne_Liste(1, Record_Test("01/02/21", "F5ABD")), true, false,
         Resultat_QSL::Introuvable},
        {"no complete record", Ligne_Liste(1, Left(r, 150)), true, false, Resultat_QSL::Introuvable},
        {"nothing selected", "", true, false, Resultat_QSL::Introuvable},
        {"no log file", Ligne_Liste(1, r), false, false, Resultat_QSL::Echec},
        {"a log made read-only", Ligne_Liste(1, r), true, true, Resultat_QSL::Echec},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        svc->messages.clear();
        QFile::remove(Log());
        if (c.fichier)
            Ecrire_Fichier_Test(Log(), {r});
        if (c.lecture_seule)
            ASSERT_TRUE(QFile::setPermissions(Log(), QFileDevice::ReadOwner));
        const auto avant = Lire_Octets(Log());
        principal->log.Noter_Ligne_Selectionnee(c.selection);
        EXPECT_EQ(Enregistrement_QSL_Recue(1).etat, c.etat);
        EXPECT_EQ(Lire_Octets(Log()), avant);
        EXPECT_EQ(principal->log.Ligne_Selectionnee(), c.selection);
        EXPECT_EQ(svc->messages.size(), 1u);
        if (c.lecture_seule)
            QFile::setPermissions(Log(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// The look-ups compare the whole call field: a call of 11 or 12 characters is found, and one of
// 10 does not answer for a longer call that begins with it.
TEST_F(Maj_QSL, ControlesDuLog)
{
    const struct {
        const char *indicatif;
        const char *bande;
        bool envoyee, recue;
    } cas[] = {
        {"F5ABC", "144 Mhz", true, false},         {"F5ABC", "14 Mhz", false, false},
        {"F5XYZ", "14 Mhz", false, true},          {"F5xyz", "14 Mhz", false, false},
        {"F5ABCDEFGHI", "144 Mhz", true, true},    {"F5ABCDEFGHIJ", "432 Mhz", true, false},
        {"F5ABCDEFGH", "144 Mhz", false, false},   {"F6NEW", "144 Mhz", false, false},
    };
    Ecrire_Fichier_Test(Log(), {Record_Test("01/02/21", "F5ABC", "12:00", "144 Mhz", "", "", '2'),
                                Record_Test("01/02/21", "F5XYZ", "12:00", "14 Mhz", "", "", '3'),
                                Record_Test("01/02/21", "F5ABCDEFGH", "12:00", "144 Mhz", "", "", '1'),
                                Record_Test("01/02/21", "F5ABCDEFGHI", "12:00", "144 Mhz", "", "", '4'),
                                Record_Test("01/02/21", "F5ABCDEFGHIJ", "12:00", "432 Mhz", "", "", '2')});
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.indicatif << " " << c.bande);
        EXPECT_EQ(Controle_QSL_Envoyee(c.indicatif, c.bande), c.envoyee);
        EXPECT_EQ(Controle_QSL_Recue(c.indicatif, c.bande), c.recue);
    }
    QFile::remove(Log());
    EXPECT_FALSE(Controle_QSL_Envoyee("F5ABC", "144 Mhz"));
    EXPECT_FALSE(Controle_QSL_Recue("F5XYZ", "14 Mhz"));
    EXPECT_TRUE(svc->messages.empty());
}
