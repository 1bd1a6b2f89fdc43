/*
 * Tests the EDI contest-log import. Lire_EDI turns the text of an EDI file into a Bloc_Import made
 * of fixed 199-column log records, the earliest QSO moment and an error text, and it needs the
 * station's locator to work out distance and azimuth. The tests feed it inline text or data files,
 * and they check Mode_EDI and Bande_EDI on their own. Distance and azimuth are compared with what
 * Lire_ADIF computes for the same locator. Fields are read back by column, with Champ_Net giving
 * the value without its padding and Champ_De the whole padded column.
 */
#include "support/test_support.h"

#include "interchange/adif_import.h"
#include "interchange/edi_import.h"
#include "log/geometrie.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

namespace {

// The station's locator as the main window shows it.
const std::string Station = "JN03TK";

// Reads a data file as bytes and imports it against Station. A missing file fails the test but
// still imports an empty string, so the caller's own assertions report what follows instead of
// crashing on an empty optional.
Bloc_Import Lire_Donnee(const char *nom)
{
    auto o = Lire_Octets(Donnee_Test(QString::fromUtf8(nom)));
    EXPECT_TRUE(o) << nom;
    return Lire_EDI(o ? *o : std::string(), Station);
}

// Checks the layout every imported record must keep: exactly 199 characters with '*' in the last
// one. An empty block passes without a check.
void Tous_De_199(const Bloc_Import &b)
{
    for (const auto &r : b.records) {
        EXPECT_EQ(r.size(), 199u) << r;
        EXPECT_EQ(r.back(), '*') << r;
    }
}

} // namespace

TEST(EDI, RecordBecomesAnExact199ColumnLine)
{
    // The date 200315 is read as YYMMDD, and the single time 1422 fills both the start and the end
    // columns.
    const Bloc_Import b = Lire_EDI("[REG1TEST;1]\r\nPBand=144 MHz\r\n[QSORecords;1]\r\n"
                                   "200315;1422;F1ABC;1;59;001;59;012;;JN18AB;2;;N;N;\r\n", Station);
    ASSERT_TRUE(b.erreur.isEmpty());
    ASSERT_EQ(b.records.size(), 1u);
    // Traced by width: date 10, call 12, start 7, end 12, locator 8, band 10, mode 9 and each
    // report 10 (RST then serial, so 59 and 001 give 59001) make 88 columns. After 46 blanks comes
    // a 1 at offset 134 and 19 blanks, then the distance framed to 6 from offset 154 and the
    // azimuth to 4. After those come "0", 33 blanks and '*' at offset 198, for 199 in all.
    const std::string attendu = std::string("15/03/20  F1ABC       14:22  14:22       JN18AB  144 Mhz   SSB      "
                                            "59001     59012     ") +
                                std::string(46, ' ') + "1" + std::string(19, ' ') +
                                Cadre(std::to_string(Distance_Km(Station, "JN18AB")), 6) +
                                Cadre(std::to_string(Azimut_Degres(Station, "JN18AB")), 4) + "0   " +
                                std::string(30, ' ') + "*";
    EXPECT_EQ(b.records[0], attendu);
    // The two-digit year 20 becomes 2020 for the earliest moment.
    EXPECT_EQ(b.premier, (Moment_QSO{2020, 3, 15, 14, 22}));
}

TEST(EDI, DistanceAndAzimuthAsTheAdifImportGivesThem)
{
    // The locator stays as written; distance and azimuth are those of the same locator in an
    // ADIF file, for the same station.
    const struct {
        const char *station, *locator;
        // True when distance and azimuth are expected to be filled in.
        bool calcule;
    } cas[] = {
        {"JN03TK", "JN18AB", true},    {"JN03TK", "jn18ab", true},    {"JN03TK", "JN18", true},
        {"JN03TK", "JN18GW12", true},  {"JN03TK", "", false},         {"JN03TK", "AB1", false},
        {"JN03TK", "JN03TK", false},   {"JN03", "JN03LL", false},     {"------", "JN18AB", false},
    };
    // Each locator goes through both importers for the same station. Offsets 154 to 163 hold
    // distance then azimuth and must match byte for byte. Both stay blank for an empty or
    // malformed locator, for the station's own square, and for a station locator of four
    // characters or of dashes.
    for (const auto &c : cas) {
        const std::string loc = c.locator;
        const Bloc_Import b =
            Lire_EDI("[QSORecords;1]\r\n200315;1422;F1ABC;1;59;001;59;012;;" + loc + ";\r\n", c.station);
        // The ADIF length is taken from the locator's size, so the empty case gives
        // <GRIDSQUARE:0>.
        const Bloc_Import a = Lire_ADIF("<EOH><CALL:5>F1ABC<GRIDSQUARE:" + std::to_string(loc.size()) + ">" + loc + "<EOR>",
                                        Contexte_ADIF{c.station, nullptr});
        ASSERT_EQ(b.records.size(), 1u);
        ASSERT_EQ(a.records.size(), 1u);
        // The locator is copied as written, so "jn18ab" keeps its lower case.
        EXPECT_EQ(Champ_Net(b.records[0], Col::Locator), loc) << c.station << " " << loc;
        EXPECT_EQ(b.records[0].substr(154, 10), a.records[0].substr(154, 10)) << c.station << " " << loc;
        EXPECT_EQ(!Champ_Net(b.records[0], Col::Distance).empty(), c.calcule) << c.station << " " << loc;
        EXPECT_EQ(!Champ_Net(b.records[0], Col::Azimut).empty(), c.calcule) << c.station << " " << loc;
    }
}

TEST(EDI, ModeCodes)
{
    const struct {
        const char *code, *mode;
    } cas[] = {{"1", "SSB"}, {"01", "SSB"}, {"2", "CW"},  {"3", "CW"},   {"4", "CW"},    {"5", "AM"},
               {"6", "FM"},  {"7", "RTTY"}, {"8", "SSTV"}, {"9", "ATV"}, {"0", "AUTRE"}, {"00", "AUTRE"},
               {"12", "12"}, {"", ""},      {"SSB", "SSB"}, {"010", "010"}};
    // Codes 0 to 9 map to a mode, and one leading zero is accepted ("01", "00"). "12", "010", text
    // and the empty code pass through unchanged.
    for (const auto &c : cas)
        EXPECT_EQ(Mode_EDI(c.code), c.mode) << c.code;
}

TEST(EDI, PBandSpellingsOfTheSeventeenBands)
{
    const struct {
        const char *pband, *bande;
    } cas[] = {{"144 MHz", "144 Mhz"},   {"144 Mhz", "144 Mhz"}, {"145 MHz", "144 Mhz"},  {"2m", "144 Mhz"},
               {"432 MHz", "432 Mhz"},   {"435 MHz", "432 Mhz"}, {"70cm", "432 Mhz"},   {"1,3 GHz", "1.3 Ghz"},
               {"1.3 GHz", "1.3 Ghz"},   {"1296 MHz", "1.3 Ghz"}, {"2,3 GHz", "2.3 Ghz"}, {"2320 MHz", "2.3 Ghz"},
               {"5,7 GHz", "5.7 Ghz"},   {"5760 MHz", "5.7 Ghz"}, {"10 GHz", "10 Ghz"},   {"10368 MHz", "10 Ghz"},
               {"24 GHz", "24 Ghz"},     {"50 MHz", "50 Mhz"},   {"28 MHz", "28 Mhz"},    {"10 MHz", "10 Mhz"},
               {"3,5 MHz", "3.5 Mhz"},   {" 144 MHz ", "144 Mhz"},
               // Bare numbers in MHz, and the short GHz names, as contest programs write them.
               {"144", "144 Mhz"},       {"145", "144 Mhz"},     {"432", "432 Mhz"},      {"1296", "1.3 Ghz"},
               {"2320", "2.3 Ghz"},      {"5760", "5.7 Ghz"},    {"10368", "10 Ghz"},     {"50", "50 Mhz"},
               {"1.2 GHz", "1.3 Ghz"},   {"1,2 GHz", "1.3 Ghz"}, {"2.4 GHz", "2.3 Ghz"},  {"24048", "24 Ghz"},
               {"70", "70"},
               // Bands outside the seventeen stay as written.
               {"70 MHz", "70 MHz"},     {"3,4 GHz", "3,4 GHz"}, {"47 GHz", "47 GHz"},   {"76 GHz", "76 GHz"},
               {"VHF", "VHF"},           {"", ""},
               // Control characters never reach the record.
               {"70 MHz\r\x01", "70 MHz"}, {"144\tMHz\r", "144 Mhz"}};
    // Comma or point decimals, surrounding blanks and bare MHz numbers all lead to one of the
    // log's band names. A tab becomes a blank and other control bytes are dropped. A bare "70" is
    // not read as 70 MHz.
    for (const auto &c : cas)
        EXPECT_EQ(Bande_EDI(c.pband), c.bande) << c.pband;
}

TEST(EDI, PBandAbsentRepeatedOrAfterTheRecords)
{
    // Returns the raw 10-column band field, or "?" when no record came out, so a count failure
    // cannot also index an empty vector.
    auto bande = [](const std::string &texte) {
        const Bloc_Import b = Lire_EDI(texte, Station);
        EXPECT_EQ(b.records.size(), 1u) << texte;
        return b.records.empty() ? std::string("?") : Champ_De(b.records[0], Col::Bande);
    };
    const std::string rec = "[QSORecords;1]\n200315;1422;F1ABC;1;59;001;59;012;;JN18AB;\n";
    // Without any PBand line the band column stays blank.
    EXPECT_EQ(bande(rec), std::string(10, ' '));
    // Of two PBand lines before the records, the later one is used.
    EXPECT_EQ(bande("PBand=50 MHz\nPBand=432 MHz\n" + rec), "432 Mhz   ");
    // A PBand after the records does not change those already read.
    EXPECT_EQ(bande("PBand=432 MHz\n" + rec + "PBand=144 MHz\n"), "432 Mhz   ");
    EXPECT_EQ(bande("pband=432 MHz\n" + rec), std::string(10, ' ')); // "PBand" in its own case only
    // Unknown band text is cut to the 10 columns: "Bande des 3,4 GHz" keeps "Bande des ".
    EXPECT_EQ(bande("PBand=Bande des 3,4 GHz\n" + rec), "Bande des ");
}

TEST(EDI, ShortLongAndBrokenRecords)
{
    const Bloc_Import b = Lire_Donnee("edi_utf8.Edi");
    ASSERT_TRUE(b.erreur.isEmpty());
    ASSERT_EQ(b.records.size(), 4u); // "[END;]" ends the records
    Tous_De_199(b);
    EXPECT_EQ(Champ_Net(b.records[0], Col::Mode), "12");
    EXPECT_EQ(Champ_Net(b.records[1], Col::Mode), "");
    EXPECT_EQ(Champ_Net(b.records[0], Col::Bande), "1.3 Ghz");
    // A record with fewer than ten fields: what is missing is blank.
    EXPECT_EQ(Champ_Net(b.records[2], Col::RST_Envoye), "59003");
    EXPECT_EQ(Champ_Net(b.records[2], Col::RST_Recu), "");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Locator), "");
    // Over-long values are cut to their columns.
    EXPECT_EQ(Champ_De(b.records[3], Col::Indicatif), "F1DDDDDDDDDD");
    EXPECT_EQ(Champ_De(b.records[3], Col::RST_Envoye), "5990000000");
    EXPECT_EQ(Champ_De(b.records[3], Col::Locator), "JN18GWXX");

    // A record line cut before its call, a line that is no record (passed over), a stray
    // control character, and a "[" section that ends the records.
    const Bloc_Import c =
        Lire_EDI("[QSORecords]\n200315;1422;\n200315;1423;F1\tB;1\nfin\n200315;1424;F1C;1\n[END]\n200315;1425;F1D;1\n", Station);
    ASSERT_EQ(c.records.size(), 3u);
    Tous_De_199(c);
    EXPECT_EQ(Champ_Net(c.records[0], Col::Indicatif), "");
    EXPECT_EQ(Champ_Net(c.records[1], Col::Indicatif), "F1 B");
    EXPECT_EQ(Champ_Net(c.records[2], Col::Indicatif), "F1C");
}

TEST(EDI, FirstQsoYearRule)
{
    auto premier = [](const char *date) {
        return Lire_EDI(std::string("[QSORecords;1]\r\n") + date + ";0102;F1ABC;1;59;001;59;012;;JN18AB;\r\n", Station).premier;
    };
    // Year pivot: 50 gives 2050 and 51 gives 1951, for the earliest moment only.
    EXPECT_EQ(premier("500101"), (Moment_QSO{2050, 1, 1, 1, 2}));
    EXPECT_EQ(premier("510101"), (Moment_QSO{1951, 1, 1, 1, 2}));
    const Bloc_Import b = Lire_EDI("[QSORecords;1]\r\n500101;0102;F1ABC;1;59;001;59;012;;JN18AB;\r\n", Station);
    EXPECT_EQ(Champ_De(b.records[0], Col::Date), "01/01/50  "); // the record keeps the year as written
}

TEST(EDI, RealFileForms)
{
    // Windows-1252, CR LF, "[END;...]" trailer.
    Bloc_Import b = Lire_Donnee("edi_crlf_1252.edi");
    ASSERT_TRUE(b.erreur.isEmpty()) << b.erreur.toStdString();
    ASSERT_EQ(b.records.size(), 3u);
    Tous_De_199(b);
    EXPECT_EQ(b.records[1].substr(0, 88), "14/03/20  DL1ABC      14:15  14:15       JO62QM  144 Mhz   CW       "
                                            "599002    579103    ");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Indicatif), "G4XYZ/P");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Mode), "FM");
    // The earliest moment, 14:02, is not the 14:15 of the second record, so it comes from another
    // record of the file.
    EXPECT_EQ(b.premier, (Moment_QSO{2020, 3, 14, 14, 2}));

    // UTF-8 with byte-order mark, LF, "[QSORecords;2]", an empty line between records.
    b = Lire_Donnee("edi_lf_utf8_bom.EDI");
    ASSERT_EQ(b.records.size(), 3u);
    Tous_De_199(b);
    EXPECT_EQ(b.records[0].substr(0, 88), "05/06/21  ON4XYZ      16:04  16:04       JO20TP  432 Mhz   SSB      "
                                           "59001     59007     ");
    EXPECT_EQ(Champ_Net(b.records[1], Col::Mode), "CW");
}

TEST(EDI, FormsOfRealContestLogs)
{
    const struct {
        const char *fichier, *bande, *date, *debut;
        Moment_QSO premier;
    } cas[] = {
        // PBand as a bare number of MHz.
        {"edi_pband_nombre.edi", "432 Mhz", "05/06/21", "16:04", {2021, 6, 5, 16, 4}},
        // A line of blanks and semicolons right after "[QSORecords", an empty line between records.
        {"edi_ligne_avant_records.edi", "1.3 Ghz", "05/06/21", "16:04", {2021, 6, 5, 16, 4}},
        // Dates of eight digits.
        {"edi_date_8_chiffres.edi", "144 Mhz", "05/06/21", "16:04", {2021, 6, 5, 16, 4}},
        // Blanks around the time and the call.
        {"edi_blanc_autour.edi", "2.3 Ghz", "05/06/21", "07:26", {2021, 6, 5, 7, 26}},
    };
    for (const auto &k : cas) {
        // Names the data file in every failure inside this loop.
        SCOPED_TRACE(k.fichier);
        const Bloc_Import b = Lire_Donnee(k.fichier);
        ASSERT_TRUE(b.erreur.isEmpty()) << b.erreur.toStdString();
        ASSERT_EQ(b.records.size(), 2u);
        Tous_De_199(b);
        EXPECT_EQ(Champ_Net(b.records[0], Col::Bande), k.bande);
        EXPECT_EQ(Champ_Net(b.records[0], Col::Date), k.date);
        EXPECT_EQ(Champ_Net(b.records[0], Col::Debut), k.debut);
        EXPECT_EQ(Champ_Net(b.records[0], Col::Indicatif), "ON4XYZ");
        EXPECT_EQ(Champ_Net(b.records[1], Col::Indicatif), "F5ABC");
        EXPECT_EQ(Champ_Net(b.records[1], Col::RST_Recu), "599015");
        EXPECT_EQ(b.premier, k.premier);
    }
    // A record section whose lines cannot be read names the first of them.
    const Bloc_Import b = Lire_Donnee("edi_illisible.edi");
    EXPECT_TRUE(b.records.empty());
    EXPECT_TRUE(b.erreur.contains(QStringLiteral("ligne 5"))) << b.erreur.toStdString();
    EXPECT_TRUE(b.erreur.contains(QStringLiteral("21/06/05;16h04;ON4XYZ"))) << b.erreur.toStdString();
    // A record section with no QSO at all gives this exact message.
    EXPECT_EQ(Lire_EDI("[QSORecords;0]\r\n[END;]\r\n", Station).erreur,
              QStringLiteral("Le fichier ne contient aucun QSO : rien n'a été importé."));
}
