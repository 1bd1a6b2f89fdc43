/*
 * Tests the ADIF export. Ligne_ADIF turns one fixed-column log record, built from Champs_QSO by
 * Construire_Enregistrement, into one ADIF line with its fields in a fixed order. Empty optional
 * fields are left out, and so are dates or times that cannot be valid. Exporter_Log_Adif_Complet
 * writes the station's whole log, after a header, to a time-stamped .adi file in the backup folder
 * named in the station settings, while the Export_Adif window exports a chosen range of lines. The
 * fixture writes a station, a backup prefix and a six-QSO log before each test. Output is checked
 * against messages captured in svc->messages, against the import's Lire_ADIF, and against a small
 * independent reader defined here.
 */
#include "support/test_support.h"
#include "support/reglages_test.h"

#include "awards/activites.h"
#include "interchange/adif_import.h"
#include "interchange/export_adif.h"
#include "interchange/export_adif_fenetre.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QTest>
#include <map>

namespace {

// Builds a record where only the date, call, band and QSL state vary. Times 10:00 to 10:05, mode
// SSB and reports 59 are fixed.
std::string Record(const std::string &date, const std::string &indicatif, const std::string &bande,
                   const std::string &etat_qsl = "1")
{
    Champs_QSO c;
    c.date = date;
    c.indicatif = indicatif;
    c.debut = "10:00";
    c.fin = "10:05";
    c.bande = bande;
    c.mode = "SSB";
    c.rst_envoye = "59";
    c.rst_recu = "59";
    c.etat_qsl = etat_qsl;
    // The QSL state defaults to "1", which gives N for both QSL flags.
    return Construire_Enregistrement(c);
}

} // namespace

// ---- one QSO line --------------------------------------------------------------------------

TEST(Ligne_ADIF, FullRecordExactBytes)
{
    Champs_QSO c;
    c.date = "05/03/49";
    c.indicatif = "F1ABC/P";
    c.debut = "09:15";
    c.fin = "09:20";
    c.departement = "2a";
    c.locator = "JN41AB";
    c.bande = "144 Mhz";
    c.mode = "PACKET";
    c.rst_envoye = "59+10";
    c.rst_recu = "57";
    c.qth = "DFCF 89125";
    c.prenom = "Jean-Pierre";
    c.etat_qsl = "4";
    c.distance = "345";
    c.azimut = "120";
    c.activite = "1";
    c.remarques = "Ch\xe2teau de Test";
    // The field order is call, grid, band, mode, name, date, times, reports, SIG_INFO (remarks),
    // SIG (QTH), STATE and the QSL flags. Year 49 gives 2049, and state 4 sets both flags to Y.
    // Distance and azimuth are not written, and neither is an activity index without an award
    // list. Lengths count bytes, so the remark with one non-ASCII byte counts 15.
    EXPECT_EQ(Ligne_ADIF(Construire_Enregistrement(c)),
              "<call:7>F1ABC/P <GRIDSQUARE:6>JN41AB <BAND:2>2m <MODE:6>PACKET <NAME:11>Jean-Pierre "
              "<QSO_DATE:8>20490305 <TIME_ON:4>0915 <TIME_OFF:4>0920 <RST_SENT:5>59+10 <RST_RCVD:2>57 "
              "<SIG_INFO:15>Ch\xe2teau de Test <SIG:10>DFCF 89125 <STATE:2>2a <QSL_RCVD:1>Y <QSL_SENT:1>Y<eor>");
}

TEST(Ligne_ADIF, EmptyOptionalFieldsAreLeftOut)
{
    Champs_QSO c;
    c.date = "31/12/50";
    c.indicatif = "F6XYZ";
    c.debut = "23:59";
    c.fin = "00:01";
    c.bande = "3.5 Mhz";
    c.mode = "CW";
    c.rst_envoye = "599";
    c.rst_recu = "579";
    // Year 50 gives 1950, and 3.5 Mhz becomes 80m. With no locator, name, remark, QTH or
    // département those fields are absent. A QSL state left blank gives N and N.
    EXPECT_EQ(Ligne_ADIF(Construire_Enregistrement(c)),
              "<call:5>F6XYZ <BAND:3>80m <MODE:2>CW <QSO_DATE:8>19501231 <TIME_ON:4>2359 <TIME_OFF:4>0001 "
              "<RST_SENT:3>599 <RST_RCVD:3>579 <QSL_RCVD:1>N <QSL_SENT:1>N<eor>");
}

TEST(Ligne_ADIF, AwardNameInItsApplicationField)
{
    const std::vector<std::string> activites = {"QSO", "DFCF", "Ch\xe2teaux", "", "DMF"};
    const struct {
        const char *index, *champ;
    } cas[] = {{"1", "<APP_TERVANE_ACTIVITE:4>DFCF "},
               {"2", "<APP_TERVANE_ACTIVITE:8>Ch\xe2teaux "},
               {"4", "<APP_TERVANE_ACTIVITE:3>DMF "},
               {"0", ""},   // a plain QSO
               {"3", ""},   // a blank name
               {"5", ""},   // beyond the list
               {"-1", ""},  // no award chosen
               {"x", ""}};
    // The activity index selects a name in the list passed to Ligne_ADIF. Index 0, a blank name,
    // an index past the end, -1 or a non-number give no APP_TERVANE_ACTIVITE field.
    for (const auto &c : cas) {
        Champs_QSO q;
        q.date = "01/02/21";
        q.indicatif = "F6XYZ";
        q.departement = "89";
        q.activite = c.index;
        const std::string l = Ligne_ADIF(Construire_Enregistrement(q), nullptr, &activites);
        // Between the département and the QSL flags.
        EXPECT_NE(l.find(std::string("<STATE:2>89 ") + c.champ + "<QSL_RCVD:"), std::string::npos) << c.index << l;
    }
}

TEST(Ligne_ADIF, LongValuesOfImportedQsosLeaveWhole)
{
    // The imports fill whole columns: a 9-character mode, a report with its serial number, an
    // 8-character locator, a long name or QTH. None of them is cut on the way out.
    Champs_QSO c;
    c.date = "26/11/22";
    c.indicatif = "F5ABCDEFGHIJ";
    c.debut = c.fin = "12:01";
    c.departement = "75001";
    c.locator = "JN18GW12";
    c.bande = "14 Mhz";
    c.mode = "CONTESTIA";
    c.rst_envoye = "5991234567";
    c.rst_recu = "599XX";
    c.qth = "DISTRICT OF COLUMBIA 1";
    c.prenom = "JEAN-CHRISTOPHE DUPONT X";
    const std::string l = Ligne_ADIF(Construire_Enregistrement(c));
    // Each value fills its whole column in the record and must come out uncut, with its full byte
    // count.
    for (const char *champ : {"<call:12>F5ABCDEFGHIJ ", "<GRIDSQUARE:8>JN18GW12 ", "<MODE:9>CONTESTIA ",
                              "<NAME:24>JEAN-CHRISTOPHE DUPONT X ", "<RST_SENT:10>5991234567 ",
                              "<RST_RCVD:5>599XX ", "<SIG:22>DISTRICT OF COLUMBIA 1 ", "<STATE:5>75001 "})
        EXPECT_NE(l.find(champ), std::string::npos) << champ << " in " << l;
}

TEST(Ligne_ADIF, YearsBandsAndQslFlags)
{
    const struct {
        const char *date, *bande, *etat, *qso_date, *band, *rcvd, *sent;
    } cas[] = {
        {"05/03/49", "144 Mhz", "1", "20490305", "<BAND:2>2m", "N", "N"},
        {"31/12/50", "1.8 Mhz", "2", "19501231", "<BAND:4>160m", "N", "Y"},
        {"01/01/00", "1.3 GHZ", "3", "20000101", "<BAND:4>23cm", "Y", "N"},
        {"15/06/99", "24 Ghz", "4", "19990615", "<BAND:6>1.25cm", "Y", "Y"},
        {"15/06/26", "432 mhz", "1", "20260615", "<BAND:4>70cm", "N", "N"},
        {"15/06/26", "145.500", "1", "20260615", "<BAND:4>XX.m", "N", "N"},
        {"15/06/26", "", "1", "20260615", "<BAND:4>XX.m", "N", "N"},
        {"15/06/26", "60M", "1", "20260615", "<BAND:3>60m", "N", "N"},
        {"15/06/26", "2190m", "1", "20260615", "<BAND:5>2190m", "N", "N"},
        {"15/06/26", "XX.M", "1", "20260615", "<BAND:4>XX.m", "N", "N"},
        {"29/02/00", "10 Ghz", "1", "20000229", "<BAND:3>3cm", "N", "N"},
    };
    // Band names match in any case; "1.3 GHZ" and "432 mhz" are found. An unknown band gives XX.m,
    // and ADIF names such as 60M come out in lower case. QSL states: 1 gives N/N, 2 sent only, 3
    // received only, 4 both. 29/02/00 is kept as a valid leap day of 2000.
    for (const auto &k : cas) {
        const std::string l = Ligne_ADIF(Record(k.date, "F1AAA", k.bande, k.etat));
        SCOPED_TRACE(l);
        EXPECT_NE(l.find(std::string("<QSO_DATE:8>") + k.qso_date + " "), std::string::npos);
        EXPECT_NE(l.find(std::string(k.band) + " "), std::string::npos);
        EXPECT_NE(l.find(std::string("<QSL_RCVD:1>") + k.rcvd + " <QSL_SENT:1>" + k.sent + "<eor>"),
                  std::string::npos);
    }
}

TEST(Ligne_ADIF, EveryBandTheImportsStoreComesBackFromARoundTrip)
{
    // Adds the upper-case ADIF band names the import stores besides the log's own list.
    std::vector<std::string> bandes(Liste_Bandes.begin(), Liste_Bandes.end());
    for (const char *b : {"2190M", "630M", "560M", "60M", "8M", "5M", "4M", "1.25M", "33CM", "9CM", "6MM", "4MM",
                          "2.5MM", "2MM", "1MM", "SUBMM"})
        bandes.emplace_back(b);
    std::string fichier = "Tervane\r\n<eoh>\r\n";
    for (const auto &b : bandes)
        fichier += Ligne_ADIF(Record("15/06/21", "F1AAA", b)) + "\r\n";
    const Bloc_Import lu = Lire_ADIF(fichier, Contexte_ADIF{"JN18AB", nullptr});
    // One record per band comes back, with no replacement reported, and each band column reads
    // exactly as it was before the export.
    ASSERT_EQ(lu.records.size(), bandes.size());
    EXPECT_TRUE(lu.remplacements.empty());
    for (std::size_t i = 0; i < bandes.size(); ++i)
        EXPECT_EQ(Champ_Net(lu.records[i], Col::Bande), bandes[i]);
}

TEST(Ligne_ADIF, ShortOrGarbageLinesGiveEmptyValues)
{
    bool omis = false;
    // An empty record still gives the mandatory fields with length 0, band XX.m and N flags. omis
    // is set because no date or time could be written.
    EXPECT_EQ(Ligne_ADIF("", &omis), "<call:0> <BAND:4>XX.m <MODE:0> "
                                     "<RST_SENT:0> <RST_RCVD:0> <QSL_RCVD:1>N <QSL_SENT:1>N<eor>");
    EXPECT_TRUE(omis);
    // A record cut after the call still yields the call.
    EXPECT_EQ(Ligne_ADIF("12/05/21  F1ABC").substr(0, 9), "<call:5>F");
    // Empty lines, blanks and control bytes alone count as lines without a QSO.
    for (const char *vide : {"", "   ", "\x1a", " \t \x01 "})
        EXPECT_TRUE(Ligne_Sans_QSO(vide)) << vide;
    EXPECT_FALSE(Ligne_Sans_QSO("12/05/21  F1ABC"));
}

TEST(Ligne_ADIF, ImpossibleDatesAndTimesAreLeftOutAndControlBytesNeverWritten)
{
    const struct {
        const char *date, *debut, *fin, *attendu;
    } cas[] = {
        {"20  /21/", "10:00", "10:05", "<TIME_ON:4>1000 <TIME_OFF:4>1005 "},
        {"31/02/21", "10:00", "10:05", "<TIME_ON:4>1000 <TIME_OFF:4>1005 "},
        {"29/02/21", "10:00", "10:05", "<TIME_ON:4>1000 <TIME_OFF:4>1005 "},
        {"15/13/21", "10:00", "10:05", "<TIME_ON:4>1000 <TIME_OFF:4>1005 "},
        {"15/06/xx", "10:00", "10:05", "<TIME_ON:4>1000 <TIME_OFF:4>1005 "},
        {"15/06/21", "24:00", "10:05", "<QSO_DATE:8>20210615 <TIME_OFF:4>1005 "},
        {"15/06/21", "10:00", "9:5  ", "<QSO_DATE:8>20210615 <TIME_ON:4>1000 "},
        {"15/06/21", "10:60", "     ", "<QSO_DATE:8>20210615 "},
    };
    // Each case writes a QSO with a date or a time that cannot be valid. Only the bad part is left
    // out: an impossible date drops QSO_DATE and keeps both times, and a bad time drops only its
    // own field. omis reports that something was dropped.
    for (const auto &k : cas) {
        Champs_QSO c;
        c.date = k.date;
        c.indicatif = "F1AAA";
        c.debut = k.debut;
        c.fin = k.fin;
        c.bande = "14 Mhz";
        c.mode = "SSB";
        bool omis = false;
        const std::string l = Ligne_ADIF(Construire_Enregistrement(c), &omis);
        SCOPED_TRACE(l);
        EXPECT_TRUE(omis);
        EXPECT_NE(l.find("<MODE:3>SSB " + std::string(k.attendu) + "<RST_SENT"), std::string::npos);
    }
    // omis starts true to prove that a fully valid record resets it to false.
    bool omis = true;
    std::string r = Record("15/06/21", "F1\x01\x1f" "B", "14 Mhz");
    const std::string l = Ligne_ADIF(r, &omis);
    EXPECT_FALSE(omis);
    // The two control bytes in the call become blanks. The length stays 5, and no byte below 0x20
    // reaches the line.
    EXPECT_EQ(l.substr(0, 14), "<call:5>F1  B ");
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }), 0);
}

TEST(Nom_Fichier_ADIF, StampFromTheLocalClock)
{
    // The stamp takes the local date and the time to the minute. The 59 seconds do not appear.
    EXPECT_EQ(Nom_Fichier_ADIF("F1ABC_P", QDateTime(QDate(2019, 12, 17), QTime(9, 30, 59))),
              "Log_F1ABC_P_2019_12_17_0930.adi");
}

// ---- the export ------------------------------------------------------------------------------

class Export_ADIF : public Test_Tervane
{
protected:
    // Each test starts with globals reset, station F1ABC_P, and a backup prefix stored with
    // backslashes and a stem of the operator's choosing. The export writes into that prefix's
    // folder. The log holds six QSOs, dated 01 to 06/02/21 with calls F1ZZ to F6ZZ.
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = "F1ABC_P";
        QDir(temp->path()).mkpath("sauve");
        sauve = temp->path() + "/sauve";
        // Stored the way an older installation wrote it, with "\" and a stem of the operator's.
        QString prefixe = sauve + "/MaSauvegardeDuLog";
        prefixe.replace('/', '\\');
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, prefixe);
        for (int i = 1; i <= 6; ++i)
            log.push_back(Record("0" + std::to_string(i) + "/02/21", "F" + std::to_string(i) + "ZZ", "7.0 Mhz"));
        Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), log);
    }
    void TearDown() override
    {
        // Unloads the export window so that its state cannot carry over to the next test.
        Decharger<Export_Adif>();
        Test_Tervane::TearDown();
    }
    // The file the tests expect the export to write, under the stamp they expect.
    QString Fichier() const { return sauve + "/Log_F1ABC_P_2021_07_09_1630.adi"; }
    QStringList Adi() const { return QDir(sauve).entryList({"*.adi"}, QDir::Files); }
    // Expected file lines: the header, with the station key F1ABC_P shown as F1ABC/P, then the
    // export of log lines de to a, counted from 1. Attendu(1, 0) is the header alone.
    std::vector<std::string> Attendu(int de, int a) const
    {
        std::vector<std::string> l = {"Exportation du log Tervane de F1ABC/P au format ADIF", "",
                                      Entete_ADIF("F1ABC/P")[2], "", "", "<eoh>"};
        for (int k = de; k <= a; ++k)
            l.push_back(Ligne_ADIF(log[k - 1]));
        return l;
    }
    QString sauve;
    std::vector<std::string> log;
};

TEST_F(Export_ADIF, WholeLogWithoutWindowAndTheMessageOfWhereItWent)
{
    Message_Export_Adif() = true;
    // The flag asks for a message. It is cleared once the export has run, and the export needs no
    // window.
    EXPECT_TRUE(Exporter_Log_Adif_Complet());
    EXPECT_FALSE(Fenetre_Chargee<Export_Adif>());
    EXPECT_FALSE(Message_Export_Adif());
    EXPECT_EQ(Lire_Fichier_Test(Fichier()), Attendu(1, 6));
    // The first line is 52 characters plus CR LF, so 54 bytes confirm the Windows line ends.
    EXPECT_EQ(Lire_Octets(Fichier())->substr(0, 54), "Exportation du log Tervane de F1ABC/P au format ADIF\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(svc->messages[0].texte, "le fichier :  Log_F1ABC_P_2021_07_09_1630.adi\r\n\r\n"
                                      "              a été sauvegardé dans le répertoire \r\n\r\n" +
                                          QDir::toNativeSeparators(sauve + "/"));
    // Without the flag, the export is silent; a second export in the same minute replaces the file.
    log.resize(2);
    // The log shrinks to two QSOs, and the same minute gives the same name, so the file is
    // overwritten and stays the only .adi.
    Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), log);
    EXPECT_TRUE(Exporter_Log_Adif_Complet());
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(Lire_Fichier_Test(Fichier()), Attendu(1, 2));
    EXPECT_EQ(Adi().size(), 1);
}

TEST_F(Export_ADIF, LinesWithoutQsoLeftOutAndCounted)
{
    // An empty line (no QSO, as for the load), a line of a control byte, and a QSO whose date
    // was damaged by hand.
    log.insert(log.begin() + 2, "");
    log.insert(log.begin() + 4, "\x1a");
    log[6].replace(0, 8, "20  /21/");
    Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), log);
    Message_Export_Adif() = true;
    EXPECT_TRUE(Exporter_Log_Adif_Complet());
    const auto ecrit = Lire_Fichier_Test(Fichier());
    // The six QSOs each give a line after the six header lines, and the lines without a QSO are
    // dropped.
    ASSERT_EQ(ecrit.size(), 6u + 6u);
    for (std::size_t i = 6; i < ecrit.size(); ++i) {
        // Every call here is four characters, and no date was written partly.
        EXPECT_EQ(ecrit[i].rfind("<call:4>F", 0), 0u) << ecrit[i];
        EXPECT_EQ(ecrit[i].find("<QSO_DATE:2>"), std::string::npos) << ecrit[i];
    }
    // The fifth QSO is the fifth exported line and carries no date.
    EXPECT_EQ(ecrit[6 + 4].find("<QSO_DATE"), std::string::npos);
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.endsWith(
        "\r\n\r\n1 ligne(s) du log sans QSO (vide ou illisible) non exportée(s).\r\n\r\n"
        "1 QSO exporté(s) sans leur date ou une heure, qui n'étai(en)t pas valide(s) dans le log."))
        << svc->messages[0].texte.toStdString();
}

TEST_F(Export_ADIF, EmptyLogGivesTheHeaderOnly)
{
    // An empty log still counts as a success and writes the header alone.
    Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), {});
    log.clear();
    EXPECT_TRUE(Exporter_Log_Adif_Complet());
    EXPECT_EQ(Lire_Fichier_Test(Fichier()), Attendu(1, 0));
}

TEST_F(Export_ADIF, RangesChosenInTheWindow)
{
    auto &f = Fenetre<Export_Adif>();
    // Whole log is the default choice, and the range fields stay disabled until the second option
    // is chosen.
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_FALSE(f.Debut_Ligne->isEnabled());
    QTest::mouseClick(f.Option2, Qt::LeftButton);
    ASSERT_TRUE(f.Debut_Ligne->isEnabled());

    // An empty field, then 5..4, then an end beyond the log: each refused, nothing written, the
    // window stays for the correction.
    QTest::keyClicks(f.Debut_Ligne, "5");
    QTest::mouseClick(f.Exporter, Qt::LeftButton);
    QTest::keyClicks(f.Fin_Ligne, "4");
    QTest::mouseClick(f.Exporter, Qt::LeftButton);
    f.Fin_Ligne->setText("7");
    QTest::mouseClick(f.Exporter, Qt::LeftButton);
    ASSERT_EQ(svc->messages.size(), 3u);
    EXPECT_EQ(svc->messages[0].texte, "Entrez un N° de debut et de fin de QSO");
    EXPECT_TRUE(svc->messages[1].texte.contains("inferieur"));
    EXPECT_EQ(svc->messages[2].texte, "Le N° de fin est superieur au dernier N° de QSO");
    EXPECT_TRUE(Adi().isEmpty());
    EXPECT_TRUE(Fenetre_Chargee<Export_Adif>());
    EXPECT_FALSE(Message_Export_Adif());

    // 3..3: exactly the third line; the message says where; the window closes.
    f.Debut_Ligne->setText("3");
    f.Fin_Ligne->setText("3");
    // The valid range 3..3 writes only the third QSO, adds the message of where it went, and
    // closes the window.
    QTest::mouseClick(f.Exporter, Qt::LeftButton);
    EXPECT_EQ(Lire_Fichier_Test(Fichier()), Attendu(3, 3));
    EXPECT_EQ(svc->messages.size(), 4u);
    EXPECT_FALSE(Fenetre_Chargee<Export_Adif>());
    EXPECT_FALSE(Message_Export_Adif());
}

TEST_F(Export_ADIF, BackupCopyIsTheWholeLogWhateverTheWindowShows)
{
    auto &f = Fenetre<Export_Adif>();
    f.Option2->Selectionner();
    f.Debut_Ligne->setText("5");
    f.Fin_Ligne->setText("4");
    // The full export ignores the range left in the window and, without the flag, shows no
    // message.
    EXPECT_TRUE(Exporter_Log_Adif_Complet());
    EXPECT_EQ(Lire_Fichier_Test(Fichier()), Attendu(1, 6));
    EXPECT_TRUE(svc->messages.empty());
    // The operator's window is left as it stands.
    ASSERT_TRUE(Fenetre_Chargee<Export_Adif>());
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_EQ(f.Debut_Ligne->text(), "5");
}

TEST_F(Export_ADIF, UnusableFolderOrMissingLogWritesNothingAndSaysSo)
{
    // Runs one export that must fail. It expects exactly one message that says the file was not
    // written, never that it was saved, and it expects the flag to be cleared anyway.
    auto essayer = [&](const char *cas) {
        SCOPED_TRACE(cas);
        svc->messages.clear();
        Message_Export_Adif() = true;
        EXPECT_FALSE(Exporter_Log_Adif_Complet());
        EXPECT_FALSE(Message_Export_Adif());
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_FALSE(svc->messages[0].texte.contains("sauvegardé"));
        EXPECT_TRUE(svc->messages[0].texte.contains("n'a pas été écrit"));
    };
    // Each of these settings leaves the export with no folder, which Dossier_Export_ADIF reports
    // as an empty string.
    for (const QString &chemin : {QString("X:\\XXXXXXX"), QString("C:\\Radio\\F1ABC_P"),
                                  QString(temp->path() + "/absent/F1ABC_P")}) {
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, chemin);
        essayer(qPrintable(chemin));
        EXPECT_EQ(Dossier_Export_ADIF(), QString());
    }
    // The export never creates a missing folder.
    EXPECT_FALSE(QDir(temp->path() + "/absent").exists());
    // A station whose section has no backup prefix at all.
    G().Indicatif_Station = "F9NEW";
    Ecrire_Fichier_Test(Chemin("F9NEW.log"), log);
    essayer("absent key");
    // Without a backup key the export fails too, and nothing is written beside the logs.
    EXPECT_TRUE(QDir(Dossier()).entryList({"*.adi"}).isEmpty());

    G().Indicatif_Station = "F1ABC_P";
    Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, sauve + "/F1ABC_P");
    // With a valid folder but no log file, the message says the log cannot be found and no .adi
    // appears.
    QFile::remove(Chemin("F1ABC_P.log"));
    svc->messages.clear();
    EXPECT_FALSE(Exporter_Log_Adif_Complet());
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("introuvable"));
    EXPECT_TRUE(Adi().isEmpty());
}

// ---- read back by an independent reader ---------------------------------------------------------

namespace {

// A minimal ADIF reader: skips the header up to <eoh>, then reads <name:len[:type]>value fields
// until <eor>, taking exactly len bytes as the value. Fails on a malformed tag.
struct Lecture_ADIF {
    // One map per QSO, keyed by lower-case field name.
    std::vector<std::map<std::string, std::string>> qsos;
    // Stays empty on success; otherwise it holds the first fault met.
    std::string erreur;
};

// Takes only the text, so it is chosen over the import's Lire_ADIF, which also needs a
// Contexte_ADIF.
Lecture_ADIF Lire_ADIF(const std::string &s)
{
    Lecture_ADIF r;
    // Positions found in the lower-case copy are used on the original, which requires the copy to
    // keep the same length.
    const std::string bas = Minuscules(s);
    std::size_t p = bas.find("<eoh>");
    if (p == std::string::npos) {
        r.erreur = "no <eoh>";
        return r;
    }
    p += 5;
    std::map<std::string, std::string> qso;
    while (true) {
        const std::size_t debut = s.find('<', p);
        if (debut == std::string::npos)
            break;
        const std::size_t fin = s.find('>', debut);
        if (fin == std::string::npos) {
            r.erreur = "unclosed tag";
            return r;
        }
        const std::string tag = Minuscules(s.substr(debut + 1, fin - debut - 1));
        // A record ends at <eor> even if it has no fields.
        if (tag == "eor") {
            r.qsos.push_back(qso);
            qso.clear();
            p = fin + 1;
            continue;
        }
        const std::size_t c1 = tag.find(':');
        if (c1 == std::string::npos) {
            r.erreur = "no length in <" + tag + ">";
            return r;
        }
        const std::string nom = tag.substr(0, c1);
        std::string longueur = tag.substr(c1 + 1);
        // Drops an optional type after a second colon, so "len:type" keeps "len".
        longueur = longueur.substr(0, longueur.find(':'));
        if (longueur.empty() || longueur.find_first_not_of("0123456789") != std::string::npos) {
            r.erreur = "bad length in <" + tag + ">";
            return r;
        }
        const std::size_t n = std::stoul(longueur);
        // The value must lie wholly inside the text.
        if (fin + 1 + n > s.size()) {
            r.erreur = "value past the end";
            return r;
        }
        // A field repeated in one record is a fault.
        if (qso.count(nom)) {
            r.erreur = "field twice: " + nom;
            return r;
        }
        // The value is taken by its byte count, so '<' and '>' inside a value are never read as
        // tags.
        qso[nom] = s.substr(fin + 1, n);
        p = fin + 1 + n;
    }
    // Fields left without a closing <eor> are a fault.
    if (!qso.empty())
        r.erreur = "fields after the last <eor>";
    return r;
}

} // namespace

TEST_F(Export_ADIF, AwardsComeBackFromTheExportIntoAnotherStation)
{
    const QStringList activites = {"QSO", "DFCF", "DMF", "Ch\u00e2teaux", "DIFI"};
    // Stores the station's award list, which the export uses to name each index.
    Ecrire_Activites(activites);
    std::vector<std::string> records;
    for (const char *index : {"0", "1", "2", "3", "4", "-1"}) {
        Champs_QSO c;
        c.date = "01/02/21";
        // Calls are F0ABC to F4ABC, and F9ABC for the index -1.
        c.indicatif = std::string("F") + (index[0] == '-' ? "9" : index) + "ABC";
        c.debut = c.fin = "10:00";
        c.bande = "144 Mhz";
        c.activite = index;
        records.push_back(Construire_Enregistrement(c));
    }
    Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), records);
    ASSERT_TRUE(Exporter_Log_Adif_Complet());
    const std::string octets = Lire_Octets(Fichier()).value();

    // Read back by the station itself: each QSO at its award (none chosen gives the plain QSO).
    auto indexes = [&octets](const QStringList &liste) {
        std::vector<std::string> r;
        for (const std::string &record : Lire_ADIF(octets, Contexte_ADIF{"JN18AB", nullptr, liste}).records)
            r.push_back(Champ_Net(record, Col::Activite));
        return r;
    };
    // Read back by the same station, each index returns. -1 was written with no award and comes
    // back as 0.
    EXPECT_EQ(indexes(activites), (std::vector<std::string>{"0", "1", "2", "3", "4", "0"}));
    // Another station lists the awards in another order and case, and lacks one.
    EXPECT_EQ(indexes({"QSO", "dmf", "CH\u00c2TEAUX", "DFCF"}), (std::vector<std::string>{"0", "3", "1", "2", "0", "0"}));
}

TEST_F(Export_ADIF, RealisticLogReadBackByAnIndependentReader)
{
    struct Q {
        const char *date, *call, *debut, *fin, *dpt, *loc, *bande, *mode, *rste, *rstr, *qth, *prenom, *etat,
            *rem;
        const char *adif_date, *adif_band;
    };
    // The remarks "<contest>" and "12 chars<eor>" check that tag-like text inside a value is
    // counted in its length and not taken as a tag. "?" in distance and azimuth must not reach the
    // file.
    const Q qsos[] = {
        {"28/12/98", "F5ABC", "21:03", "21:10", "35", "IN88GA", "144 Mhz", "SSB", "59", "57", "", "Ren\xe9", "4",
         "", "19981228", "2m"},
        {"01/01/00", "DL1XYZ", "00:01", "00:02", "", "JO62QM", "14 Mhz", "CW", "599", "589", "", "", "1", "<contest>",
         "20000101", "20m"},
        {"14/07/21", "F4HJK/P", "10:00", "10:20", "2a", "JN41LX", "432 Mhz", "FM", "59", "59", "DFCF 2A-001",
         "Fran\xe7ois", "2", "Ch\xe2teau d'If : 5 W", "20210714", "70cm"},
        {"15/07/21", "ON4ZZZ", "09:59", "10:00", "", "", "1.3 Ghz", "FT8", "-12", "-08", "", "", "3", "", "20210715",
         "23cm"},
        {"16/07/21", "EA3ABC", "12:00", "12:01", "", "JN11", "50 Mhz", "PSK31", "599", "599", "", "Jordi", "1",
         "12 chars<eor>", "20210716", "6m"},
        {"17/07/21", "G4ABC", "18:30", "18:45", "", "IO91WM", "7.0 Mhz", "RTTY", "59", "59", "", "", "4", "",
         "20210717", "40m"},
    };
    std::vector<std::string> records;
    for (const Q &q : qsos) {
        Champs_QSO c;
        c.date = q.date, c.indicatif = q.call, c.debut = q.debut, c.fin = q.fin, c.departement = q.dpt;
        c.locator = q.loc, c.bande = q.bande, c.mode = q.mode, c.rst_envoye = q.rste, c.rst_recu = q.rstr;
        c.qth = q.qth, c.prenom = q.prenom, c.etat_qsl = q.etat, c.remarques = q.rem;
        c.distance = "?", c.azimut = "?";
        records.push_back(Construire_Enregistrement(c));
    }
    Ecrire_Fichier_Test(Chemin("F1ABC_P.log"), records);
    ASSERT_TRUE(Exporter_Log_Adif_Complet());

    const Lecture_ADIF lu = Lire_ADIF(Lire_Octets(Fichier()).value());
    ASSERT_EQ(lu.erreur, "");
    ASSERT_EQ(lu.qsos.size(), std::size(qsos));
    for (std::size_t i = 0; i < std::size(qsos); ++i) {
        const Q &q = qsos[i];
        auto champ = [&](const char *nom) {
            auto it = lu.qsos[i].find(nom);
            return it == lu.qsos[i].end() ? std::string("<absent>") : it->second;
        };
        // An empty field in the log must be missing from the file, not written with length 0.
        auto facultatif = [](const char *v) { return *v ? std::string(v) : std::string("<absent>"); };
        SCOPED_TRACE(q.call);
        EXPECT_EQ(champ("call"), q.call);
        EXPECT_EQ(champ("qso_date"), q.adif_date);
        // The ADIF time is the log time without its colon, so 21:03 gives 2103.
        EXPECT_EQ(champ("time_on"), std::string(q.debut).erase(2, 1));
        EXPECT_EQ(champ("time_off"), std::string(q.fin).erase(2, 1));
        EXPECT_EQ(champ("band"), q.adif_band);
        EXPECT_EQ(champ("mode"), q.mode);
        EXPECT_EQ(champ("rst_sent"), q.rste);
        EXPECT_EQ(champ("rst_rcvd"), q.rstr);
        EXPECT_EQ(champ("gridsquare"), facultatif(q.loc));
        EXPECT_EQ(champ("state"), facultatif(q.dpt));
        EXPECT_EQ(champ("name"), facultatif(q.prenom));
        EXPECT_EQ(champ("sig"), facultatif(q.qth));
        EXPECT_EQ(champ("sig_info"), facultatif(q.rem));
        const char e = q.etat[0];
        // QSL state 3 or 4 means received, and 2 or 4 means sent.
        EXPECT_EQ(champ("qsl_rcvd"), (e == '3' || e == '4') ? "Y" : "N");
        EXPECT_EQ(champ("qsl_sent"), (e == '2' || e == '4') ? "Y" : "N");
    }
}
