/*
 * Checks the ADIF import in two stages. First, Lecteur_ADIF splits a text into records of named
 * fields. Then Lire_ADIF turns a whole text into a Bloc_Import: fixed-width log records of 199
 * characters ending in '*', the earliest QSO moment, and counts of values it had to replace. The
 * helpers build tags, wrap one record between <EOH> and <EOR>, load sample files, and recompute
 * distance and azimuth from JN18AB, the station locator of the default Contexte_ADIF. Columns are
 * read back by Col, either trimmed through Champ_Net or padded through Champ_De.
 */
#include "support/test_support.h"

#include "interchange/adif_import.h"
#include "interchange/imports.h"
#include "log/geometrie.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <map>

namespace {

using Champs = std::map<std::string, std::string>;

// Every record the reader gives: tag name in upper case -> raw value.
std::vector<Champs> Lire(std::string_view texte)
{
    // Suivant refills the same e on each call and returns false once no record remains, so an
    // empty text gives an empty vector. Tag names are upper-cased so that cases can compare tags
    // written in any case.
    std::vector<Champs> r;
    Lecteur_ADIF l(texte);
    Enregistrement_ADIF e;
    while (l.Suivant(e)) {
        Champs c;
        for (const auto &ch : e.champs)
            c.emplace(Majuscules(ch.nom), std::string(ch.valeur));
        r.push_back(c);
    }
    return r;
}

// The one record converted from a record text (the file's header given).
std::string Convertir(const std::string &record, const Contexte_ADIF &ctx = {"JN18AB", nullptr})
{
    // The empty header before <EOH> leaves exactly one record in the text. The count is only
    // expected, not asserted, so a failing case still goes on to report its tags.
    const Bloc_Import b = Lire_ADIF("<EOH>" + record + "<EOR>", ctx);
    EXPECT_EQ(b.records.size(), 1u) << record;
    // An empty result gives 199 '?' characters, the width of a record, so callers that cut columns
    // from the result still have text to cut.
    return b.records.empty() ? std::string(199, '?') : b.records[0];
}

std::string Balise(const std::string &nom, const std::string &valeur)
{
    // The declared length is the value's byte count; for example, Balise("CALL", "F1ABC") gives
    // "<CALL:5>F1ABC ". The trailing blank is text between fields, which the reader skips.
    return "<" + nom + ":" + std::to_string(valeur.size()) + ">" + valeur + " ";
}

Bloc_Import Lire_Donnee(const char *nom, const Contexte_ADIF &ctx = {"JN18AB", nullptr})
{
    // If the sample cannot be read, the failure is recorded and an empty text is parsed instead.
    // That yields no records, so the caller's size assertion stops the test.
    auto o = Lire_Octets(Donnee_Test(QString::fromUtf8(nom)));
    EXPECT_TRUE(o) << nom;
    const Bloc_Import b = Lire_ADIF(o ? *o : std::string(), ctx);
    // Every converted sample record must be 199 characters long and close with '*', the layout the
    // file tests compare column by column.
    for (const auto &r : b.records) {
        EXPECT_EQ(r.size(), 199u) << nom << ": " << r;
        EXPECT_EQ(r.back(), '*') << nom;
    }
    return b;
}

std::string Geo(const std::string &loc)
{
    // Distance_Km then Azimut_Degres from JN18AB, the default context's locator, framed to 6 and 4
    // columns. Together they fill the ten columns that start at offset 154 of a record.
    return Cadre(std::to_string(Distance_Km("JN18AB", loc)), 6) + Cadre(std::to_string(Azimut_Degres("JN18AB", loc)), 4);
}

// The record begins with the expected text.
void Commence_Par(const std::string &r, const std::string &attendu)
{
    // substr from position 0 never throws, so a record shorter than attendu simply compares
    // unequal.
    EXPECT_EQ(r.substr(0, attendu.size()), attendu);
}

// The last 35 of the 199 columns when there is no remark: activity "0" in four columns, thirty
// blank remark columns and the closing '*'.
const std::string Fin_Sans_Remarque = "0   " + std::string(30, ' ') + "*";

} // namespace

TEST(ADIF_Lecteur, StandardFormsOfTagsValuesAndRecords)
{
    const struct {
        const char *nom;
        std::string texte;
        // attendu holds one Champs per record, in file order; an empty vector means the text
        // yields no record.
        std::vector<Champs> attendu;
    } cas[] = {
        {"lower-case tags", "x<eoh><call:5>f1abc<eor>", {{{"CALL", "f1abc"}}}},
        {"type indicator", "x<EOH><CALL:5:S>F1ABC<QSO_DATE:8:d>20200101<EOR>",
         {{{"CALL", "F1ABC"}, {"QSO_DATE", "20200101"}}}},
        {"value over two lines", "x<EOH>\r\n<NAME:6>JE\r\nAN <CALL:3>F1A\r\n<EOR>\r\n",
         {{{"NAME", "JE\r\nAN"}, {"CALL", "F1A"}}}},
        {"two records on one line", "x<EOH><CALL:3>F1A<EOR> <CALL:3>F1B <EOR>\n", {{{"CALL", "F1A"}}, {{"CALL", "F1B"}}}},
        {"record on the <EOH> line", "Entete libre <EOH> <CALL:3>F1A <EOR>", {{{"CALL", "F1A"}}}},
        {"value holding <", "x<EOH><NAME:5>A<B>C<CALL:3>F1A<EOR>", {{{"NAME", "A<B>C"}, {"CALL", "F1A"}}}},
        {"text between fields ignored", "x<EOH>\r\n  <CALL:3>F1Axyz <MODE:2>CW trailing <EOR>",
         {{{"CALL", "F1A"}, {"MODE", "CW"}}}},
        {"no <EOH>: read from the start", "Fichier sans entete\r\n<CALL:3>F1A<EOR>", {{{"CALL", "F1A"}}}},
        {"starts with <: no header, header fields dropped at <EOH>",
         "<ADIF_VER:5>3.1.4<EOH><CALL:3>F1A<EOR>", {{{"CALL", "F1A"}}}},
        {"starts with < and no <EOH>", "<CALL:3>F1A<EOR><CALL:3>F1B<EOR>", {{{"CALL", "F1A"}}, {{"CALL", "F1B"}}}},
        {"header text with a tag-like <", "Programme <v1.0> # <rem\r\n<EOH><CALL:3>F1A<EOR>", {{{"CALL", "F1A"}}}},
        {"final record without <EOR> but with a CALL", "x<EOH><CALL:3>F1A<EOR><CALL:3>F1B\r\n",
         {{{"CALL", "F1A"}}, {{"CALL", "F1B"}}}},
        {"trailing tag without record", "x<EOH><CALL:3>F1A<EOR>\n<APP_LoTW_EOF>\n", {{{"CALL", "F1A"}}}},
        {"trailing fields without CALL", "x<EOH><CALL:3>F1A<EOR><MODE:2>CW", {{{"CALL", "F1A"}}}},
        {"length past the end of the file", "x<EOH><CALL:50>F1A", {{{"CALL", "F1A"}}}},
        {"broken tags are text", "x<EOH><<CALL:3>F1A< MODE:2>CW<MODE:x>SSB<MODE:2:>FM<EOR>",
         {{{"CALL", "F1A"}, {"MODE", "FM"}}}},
        {"empty records skipped", "x<EOH><EOR><eor><CALL:0><EOR>", {{{"CALL", ""}}}},
        {"byte-order mark then <", "\xEF\xBB\xBF<CALL:3>F1A<EOR>", {{{"CALL", "F1A"}}}},
        {"empty file", "", {}},
    };
    // Together the cases fix several rules. Tags, <EOH> and <EOR> match in any case. A declared
    // length is taken even across line breaks or '<'. Text outside tags and malformed tags are
    // ignored. A final record without <EOR> counts only if it has a CALL. A length past the end
    // keeps the bytes that remain.
    for (const auto &c : cas)
        EXPECT_EQ(Lire(c.texte), c.attendu) << c.nom;
}

TEST(ADIF_Lecteur, LengthsCountBytesAndEncodingIsDetected)
{
    // "é" is two bytes in UTF-8, one in Windows-1252: each file declares its own bytes.
    const Contexte_ADIF ctx{"JN18AB", nullptr};
    // The first name declares 6 bytes here and 3 in the next text, yet both must give the same
    // first three upper-case bytes. Lengths therefore count bytes, and the encoding is recognised
    // per file.
    const std::string utf8 = "<EOH><CALL:3>F1A<NAME:6>J\xC3\xA9r\xC3\xB4<EOR>";
    EXPECT_EQ(Champ_Net(Lire_ADIF(utf8, ctx).records.at(0), Col::Prenom), "J\xC9R\xD4");
    const std::string cp1252 = "<EOH><CALL:3>F1A<NAME:3>J\xE9r<EOR>";
    EXPECT_EQ(Champ_Net(Lire_ADIF(cp1252, ctx).records.at(0), Col::Prenom), "J\xC9R");
    // Letters Windows-1252 lacks: their plain letter, or "?".
    const std::string autres = "<EOH><CALL:3>F1A<NAME:16>\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x82\xAC \xF0\x9F\x98\x80<EOR>";
    EXPECT_EQ(Champ_Net(Lire_ADIF(autres, ctx).records.at(0), Col::Prenom), "L\xD3" "DZ \x80 ?");
}

TEST(ADIF_Conversion, TagsAreFoundByTheirExactName)
{
    // Each wanted tag sits beside a longer tag that shares its prefix, often placed first (BAND_RX
    // before BAND, TIME_OFF before TIME_ON, MY_NAME before NAME), so any prefix match would pick
    // the wrong value.
    const std::string r = Convertir(Balise("BAND_RX", "40M") + Balise("BAND", "20M") + Balise("QSO_DATE_OFF", "20200102") +
                                    Balise("QSO_DATE", "20200101") + Balise("TIME_OFF", "1300") + Balise("TIME_ON", "1200") +
                                    Balise("CALL", "F1ABC") + Balise("RST_SENT", "59") + Balise("STX_STRING", "JN18") +
                                    Balise("STX", "001") + Balise("SRX_STRING", "PARIS") + Balise("RST_RCVD", "57") +
                                    Balise("QSL_RCVD_VIA", "B") + Balise("QSL_SENT_VIA", "Y") + Balise("QSL_RCVD", "N") +
                                    Balise("SIG_INFO", "F-0001") + Balise("SIG", "WWFF") + Balise("GRIDSQUARE_EXT", "AB") +
                                    Balise("MY_NAME", "MOI") + Balise("NAME", "Jean") + Balise("FREQ_RX", "7.1") +
                                    Balise("STATE_X", "CT") + Balise("MODE", "SSB") + Balise("SUBMODE", "USB"));
    // The expected record shows which tag wins. BAND 20M is used, not BAND_RX. The serial from STX
    // follows the sent report rather than STX_STRING, and SRX_STRING PARIS follows the received
    // report since there is no SRX. SIG goes in the QTH and SIG_INFO in the remark. QSL_RCVD N
    // gives state 1. STATE_X and GRIDSQUARE_EXT leave the département and locator blank.
    EXPECT_EQ(r, "01/01/20  F1ABC       12:00  13:00               14 Mhz    SSB      59001     57PARIS   WWFF" +
                     std::string(18, ' ') + Cadre("JEAN", 24) + "1" + std::string(29, ' ') + "0   " + Cadre("F-0001", 30) + "*");
}

TEST(ADIF_Conversion, BandFromBandOrFrequency)
{
    const struct {
        const char *band, *freq, *bande;
    } cas[] = {{"20M", "7.074", "14 Mhz"},    {"", "10.136", "10 Mhz"},   {"", "14,074", "14 Mhz"},
               {"", "1296.2", "1.3 Ghz"},     {"", "14", "14 Mhz"},       {"", "14.074", "14 Mhz"},
               {"", "1.840", "1.8 Mhz"},      {"", "144.300", "144 Mhz"}, {"", "432.2", "432 Mhz"},
               {"", "2320.1", "2.3 Ghz"},     {"", "5760.1", "5.7 Ghz"},  {"", "10368.1", "10 Ghz"},
               {"", "24048.2", "24 Ghz"},     {"", "50.313", "50 Mhz"},   {"", "28.074", "28 Mhz"},
               {"", "5.357", "60M"},          {"", "70.2", "4M"},         {"", "0.475", "630M"},
               {"60M", "5.357", "60M"},       {"2190M", "", "2190M"},     {"70CM", "", "432 Mhz"},
               {"23CM", "", "1.3 Ghz"},       {"1.25CM", "", "24 Ghz"},   {"1.25M", "", "1.25M"},
               {"10M", "", "28 Mhz"},         {"6M", "", "50 Mhz"},       {"2M", "", "144 Mhz"},
               {"10", "", "10 Mhz"},          {"6", "", "50 Mhz"},        {"3", "", "3.5 Mhz"},
               {"144", "", "144 Mhz"},        {"", "", ""},               {"", "3", "3.5 Mhz"},
               {"", "18", "18 Mhz"},          {"", "144", "144 Mhz"},     {"", "0018", "18 Mhz"},
               {"", "2", "1.8 Mhz"},          {"", "abc", ""},            {"", "99999999", ""},
               // A BAND text that names no band leaves the band to FREQ.
               {"XX.M", "14.074", "14 Mhz"},  {"QUELQUE BANDE", "", ""}, {"20 M", "7.1", "7.0 Mhz"}};
    // A BAND that names a band wins ("20M" over 7.074). FREQ is read in MHz with a point or a
    // comma, and leading zeros are allowed. Bands without a name of their own stay in ADIF form
    // (60M, 4M, 630M, 2190M, 1.25M). Bare digits in BAND read as a band ("3" gives 3.5 Mhz). "abc"
    // and 99999999 give no band.
    for (const auto &c : cas)
        EXPECT_EQ(Bande_ADIF(c.band, c.freq), c.bande) << c.band << " / " << c.freq;

    // Through the conversion: upper case, cut to the column, and the message when none.
    const Contexte_ADIF ctx{"JN18AB", nullptr};
    // Five records: a lower-case BAND, an unknown BAND, a FREQ of 3.14, no band at all, and an
    // empty BAND beside FREQ 50.1.
    const Bloc_Import b = Lire_ADIF("<EOH><CALL:3>F1A<band:3>60m<EOR><CALL:3>F1B<BAND:13>Quelque bande<EOR>"
                                    "<CALL:3>F1C<FREQ:4>3.14<EOR><CALL:3>F1D<EOR><CALL:3>F1E<BAND:0><FREQ:4>50.1<EOR>",
                                    ctx);
    ASSERT_EQ(b.records.size(), 5u);
    // Champ_De keeps the column's ten characters, so the upper-cased band is compared with its
    // trailing blanks.
    EXPECT_EQ(Champ_De(b.records[0], Col::Bande), "60M       ");
    // Records 1 to 3 get no usable band and are all given 1.8 Mhz; the band message checked below
    // counts exactly those three.
    EXPECT_EQ(Champ_De(b.records[1], Col::Bande), "1.8 Mhz   ");
    EXPECT_EQ(Champ_De(b.records[2], Col::Bande), "1.8 Mhz   ");
    EXPECT_EQ(Champ_De(b.records[3], Col::Bande), "1.8 Mhz   ");
    // An empty BAND does not block FREQ, which gives 50 Mhz.
    EXPECT_EQ(Champ_De(b.records[4], Col::Bande), "50 Mhz    ");
    ASSERT_FALSE(b.remplacements.empty());
    // remplacements pairs each message with the number of records it was applied to.
    EXPECT_EQ(b.remplacements.back(), std::make_pair(QStringLiteral("Bande absente, remplacée par 1.8 Mhz"), 3));
}

TEST(ADIF_Conversion, StateQslFirstNameAndLocator)
{
    // rec builds a bare earlier QSO with only a date, a call and a first name, which is all the
    // first-name lookup reads.
    auto rec = [](const std::string &call, const std::string &prenom) {
        Champs_QSO q;
        q.date = "01/01/20";
        q.indicatif = call;
        q.prenom = prenom;
        return q;
    };
    const std::vector<std::string> liste = {Ligne_Liste(1, Construire_Enregistrement(rec("F1ABC", ""))),
                                            Ligne_Liste(2, Construire_Enregistrement(rec("F1ABC", "Pierre"))),
                                            Ligne_Liste(3, Construire_Enregistrement(rec("F1ABC", "JACQUES"))),
                                            Ligne_Liste(4, Construire_Enregistrement(rec("F1XYZ", "Paul")))};
    // Besides the station locator and the earlier list, the context lists award names. An
    // activity's digit is its index in this list, matched regardless of case and taking the first
    // match, so "Dmf" gives 2 rather than 4.
    const Contexte_ADIF ctx{"JN18AB", &liste, {"QSO", "DFCF", "DMF", "Ch\u00e2teaux", "dmf"}};
    // Every case shares one date, time and band so that only the tags under test vary.
    const std::string base = Balise("QSO_DATE", "20200101") + Balise("TIME_ON", "1200") + Balise("BAND", "20M");
    const struct {
        const char *nom;
        std::string tags;
        Champ_Record champ;
        // champ is the column read back, trimmed by Champ_Net, and valeur is its expected content.
        std::string valeur;
    } cas[] = {
        {"STATE digit without DXCC", Balise("CALL", "F1A") + Balise("SIG", "DFCF 75-001") + Balise("STATE", "75"),
         Col::Departement, "75"},
        {"STATE keeps the QTH from SIG", Balise("CALL", "F1A") + Balise("SIG", "DFCF 75-001") + Balise("STATE", "75"),
         Col::QTH, "DFCF 75-001"},
        {"STATE of France", Balise("CALL", "F1A") + Balise("STATE", "06") + Balise("DXCC", "227"), Col::Departement, "06"},
        {"STATE of Corsica", Balise("CALL", "F1A") + Balise("STATE", "2a") + Balise("DXCC", "214"), Col::Departement, "2A"},
        {"numbered STATE of Japan", Balise("CALL", "JA1A") + Balise("STATE", "13") + Balise("DXCC", "339"),
         Col::Departement, ""},
        {"STATE over 5 characters", Balise("CALL", "F1A") + Balise("STATE", "1234567"), Col::Departement, "12345"},
        {"US state without DXCC", Balise("CALL", "W1A") + Balise("STATE", "CT"), Col::QTH, "Connecticut"},
        {"US state with DXCC 291", Balise("CALL", "W1A") + Balise("STATE", "ct") + Balise("DXCC", "291"), Col::QTH,
         "Connecticut"},
        {"US state: no département", Balise("CALL", "W1A") + Balise("STATE", "CT"), Col::Departement, ""},
        {"province of Canada", Balise("CALL", "VE3A") + Balise("SIG", "POTA") + Balise("STATE", "ON") + Balise("DXCC", "1"),
         Col::QTH, "POTA"},
        {"unknown state code", Balise("CALL", "W1A") + Balise("SIG", "POTA") + Balise("STATE", "ZZ"), Col::QTH, ""},
        {"QSL none", Balise("CALL", "F1A"), Col::Etat_QSL, "1"},
        {"QSL sent", Balise("CALL", "F1A") + Balise("QSL_SENT", "Y"), Col::Etat_QSL, "2"},
        {"QSL received", Balise("CALL", "F1A") + Balise("QSL_RCVD", "y"), Col::Etat_QSL, "3"},
        {"QSL both", Balise("CALL", "F1A") + Balise("QSL_SENT", "Y") + Balise("QSL_RCVD", "Y"), Col::Etat_QSL, "4"},
        {"QSL verified", Balise("CALL", "F1A") + Balise("QSL_RCVD", "V"), Col::Etat_QSL, "3"},
        {"QSL X sent", Balise("CALL", "F1A") + Balise("QSL_SENT", "X") + Balise("QSL_RCVD", "Y"), Col::Etat_QSL, "1"},
        {"QSL X received", Balise("CALL", "F1A") + Balise("QSL_SENT", "Y") + Balise("QSL_RCVD", "X"), Col::Etat_QSL, "1"},
        {"QSL requested", Balise("CALL", "F1A") + Balise("QSL_SENT", "R") + Balise("QSL_RCVD", "R"), Col::Etat_QSL, "1"},
        {"first name of an earlier QSO", Balise("CALL", "f1abc") + Balise("QSL_SENT", "Y"), Col::Prenom, "PIERRE"},
        {"earlier first name keeps the record's QSL", Balise("CALL", "F1ABC") + Balise("QSL_SENT", "Y"), Col::Etat_QSL,
         "2"},
        {"own first name first", Balise("CALL", "F1ABC") + Balise("NAME", "Jean-Christophe Dupont"), Col::Prenom,
         "JEAN-CHRISTOPHE"},
        {"no earlier QSO", Balise("CALL", "F9ZZZ"), Col::Prenom, ""},
        {"locator completed", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "jn03"), Col::Locator, "JN03LL"},
        {"locator of 8 characters", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "JN03TK12"), Col::Locator, "JN03TK"},
        {"bad locator dropped", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "AB1"), Col::Locator, ""},
        {"bad locator: no distance", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "AB1"), Col::Distance, ""},
        {"station's locator: no distance", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "JN18AB"), Col::Distance, ""},
        {"station's locator kept", Balise("CALL", "F1A") + Balise("GRIDSQUARE", "JN18AB"), Col::Locator, "JN18AB"},
        {"report with serial", Balise("CALL", "F1A") + Balise("RST_SENT", "59") + Balise("STX", "001"), Col::RST_Envoye,
         "59001"},
        {"serial received without STX", Balise("CALL", "F1A") + Balise("RST_RCVD", "57") + Balise("SRX", "012"),
         Col::RST_Recu, "57012"},
        {"empty STX adds XX", Balise("CALL", "F1A") + "<STX:0>", Col::RST_Envoye, "XXXX"},
        {"report too long is cut", Balise("CALL", "F1A") + Balise("RST_SENT", "599") + Balise("STX", "123456789"),
         Col::RST_Envoye, "5991234567"},
        {"serial received as text", Balise("CALL", "F1A") + Balise("RST_RCVD", "59") + Balise("SRX_STRING", "0"),
         Col::RST_Recu, "590"},
        {"serial sent as text", Balise("CALL", "F1A") + Balise("RST_SENT", "59") + Balise("STX_STRING", "001"),
         Col::RST_Envoye, "59001"},
        {"serial number before its text", Balise("CALL", "F1A") + Balise("RST_RCVD", "57") +
         Balise("SRX_STRING", "JN05") + Balise("SRX", "012"), Col::RST_Recu, "57012"},
        {"serial text when the number is empty", Balise("CALL", "F1A") + Balise("RST_RCVD", "57") + "<SRX:0>" +
         Balise("SRX_STRING", "012"), Col::RST_Recu, "57012"},
        {"empty SRX_STRING adds XX", Balise("CALL", "F1A") + "<SRX_STRING:0>", Col::RST_Recu, "XXXX"},
        {"received report too long is cut", Balise("CALL", "F1A") + Balise("RST_RCVD", "599") +
         Balise("SRX_STRING", "123456789"), Col::RST_Recu, "5991234567"},
        {"award of the station's list, in any case", Balise("CALL", "F1A") + Balise("APP_TERVANE_ACTIVITE", "Dmf"),
         Col::Activite, "2"},
        {"accented award", Balise("CALL", "F1A") + Balise("APP_TERVANE_ACTIVITE", "CH\xc2TEAUX"), Col::Activite, "3"},
        {"award the station lacks", Balise("CALL", "F1A") + Balise("APP_TERVANE_ACTIVITE", "DIFI"), Col::Activite, "0"},
        {"another program's field", Balise("CALL", "F1A") + Balise("APP_AUTRE_ACTIVITE", "DFCF"), Col::Activite, "0"},
        {"no award", Balise("CALL", "F1A"), Col::Activite, "0"},
        {"mode absent", Balise("CALL", "F1A"), Col::Mode, "XXX"},
        {"mode too long is cut", Balise("CALL", "F1A") + Balise("MODE", "OLIVIA-8/250"), Col::Mode, "OLIVIA-8/"},
        {"time with seconds", Balise("CALL", "F1A") + Balise("TIME_OFF", "123456"), Col::Fin, "12:34"},
        {"call too long is cut", Balise("CALL", "F1ABCDEFGHIJKLMN"), Col::Indicatif, "F1ABCDEFGHIJ"},
        {"line break and tab in a value", Balise("CALL", "F1A") + Balise("SIG_INFO", "A\r\nB\tC"), Col::Remarques, "AB C"},
    };
    // The cases fix these rules. A digit STATE without DXCC becomes the département, cut to five
    // characters. A known US state names the QTH. QSL Y marks sent or received, V counts as
    // received, and X on either side or R gives 1. An earlier QSO supplies the first name only
    // when the record lacks one, and the record keeps its own QSL state. Four-character locators
    // get LL appended. An empty STX or SRX_STRING appends XX to the default XX. Reports are cut to
    // ten characters, modes to nine and calls to twelve.
    for (const auto &c : cas)
        EXPECT_EQ(Champ_Net(Convertir(base + c.tags, ctx), c.champ), c.valeur) << c.nom;

    // Distance and azimuth from the station's locator, as digits.
    EXPECT_EQ(Convertir(base + Balise("CALL", "F1A") + Balise("GRIDSQUARE", "jn03"), ctx).substr(154, 10), Geo("JN03LL"));
    // A station without a locator gives no distance.
    EXPECT_EQ(Champ_Net(Convertir(base + Balise("CALL", "F1A") + Balise("GRIDSQUARE", "JN03TK"), {"------", nullptr}),
                        Col::Distance),
              "");
}

TEST(ADIF_Conversion, MissingValuesAndTheirSummary)
{
    std::string dix;
    // Ten records without CALL. Then F1A, with a seven-digit date and no time, and F1B, with day
    // 30 of February and hour 24. Neither of the last two has a band, so the replacement counts
    // are date 2, time 2, call 10 and band 2.
    for (int i = 0; i < 10; ++i)
        dix += "<QSO_DATE:8>20200101<TIME_ON:4>1200<BAND:3>20M<MODE:2>CW<EOR>\r\n";
    dix += "<CALL:3>F1A<QSO_DATE:7>2020011<EOR>"; // a date that is not yyyymmdd counts as absent
    dix += "<CALL:3>F1B<QSO_DATE:8>20200230<TIME_ON:4>2460<EOR>";
    const Bloc_Import b = Lire_ADIF("<EOH>" + dix, {"JN18AB", nullptr});
    ASSERT_EQ(b.records.size(), 12u);
    // A missing call becomes FXXXX, and the end time repeats the start time 12:00 when no TIME_OFF
    // is given.
    EXPECT_EQ(b.records[0].substr(0, 36), "01/01/20  FXXXX       12:00  12:00  ");
    // F1A's malformed date becomes 01/01/00, and its missing time fills both the start and end
    // columns with 00:00.
    EXPECT_EQ(b.records[10].substr(0, 36), "01/01/00  F1A         00:00  00:00  ");
    // premier is 2020-01-01 12:00 even though two records carry the year-2000 replacement date, so
    // replaced dates are not taken as the earliest moment.
    EXPECT_EQ(b.premier, (Moment_QSO{2020, 1, 1, 12, 0}));
    // The messages come in the order date, time, call, band, not the order in which records met
    // them (the call was replaced first, at record 0).
    const std::vector<std::pair<QString, int>> attendu = {{QStringLiteral("Date absente, remplacée par 01/01/2000"), 2},
                                                          {QStringLiteral("Heure absente, remplacée par 00:00"), 2},
                                                          {QStringLiteral("Indicatif absent, remplacé par FXXXX"), 10},
                                                          {QStringLiteral("Bande absente, remplacée par 1.8 Mhz"), 2}};
    EXPECT_EQ(b.remplacements, attendu);
    // Resume_Remplacements writes one "message : n QSO" line per pair, joined by newlines with
    // none after the last.
    EXPECT_EQ(Resume_Remplacements(attendu), QStringLiteral("Date absente, remplacée par 01/01/2000 : 2 QSO\n"
                                                            "Heure absente, remplacée par 00:00 : 2 QSO\n"
                                                            "Indicatif absent, remplacé par FXXXX : 10 QSO\n"
                                                            "Bande absente, remplacée par 1.8 Mhz : 2 QSO"));
}

TEST(ADIF_Fichiers, DesktopLoggerWindows1252)
{
    const Bloc_Import b = Lire_Donnee("adif_bureau.adi");
    ASSERT_EQ(b.records.size(), 2u);
    // Département 31 and QSL state 2 (sent only) come from the sample. After the QSL column, 19
    // blanks bring the distance and azimuth to offset 154.
    EXPECT_EQ(b.records[0], "12/04/23  F1ABC       08:15  08:22  31   JN03TK  7.0 Mhz   SSB      59        57        " +
                                std::string(22, ' ') + Cadre("J\xC9R\xD4ME", 24) + "2" + std::string(19, ' ') + Geo("JN03TK") +
                                Fin_Sans_Remarque);
    EXPECT_EQ(b.records[1], "12/04/23  EA3XYZ      09:15  09:15       JN11LL  14 Mhz    CW       599       599       " +
                                std::string(22, ' ') + Cadre("JOS\xC9", 24) + "3" + std::string(19, ' ') + Geo("JN11LL") +
                                Fin_Sans_Remarque);
    EXPECT_EQ(b.premier, (Moment_QSO{2023, 4, 12, 8, 15}));
    // Both records carry a date, time, call and band, so no value is replaced.
    EXPECT_TRUE(b.remplacements.empty());
}

TEST(ADIF_Fichiers, DigitalModeProgramLowerCaseOneRecordPerLine)
{
    const Bloc_Import b = Lire_Donnee("adif_numerique.adi");
    ASSERT_EQ(b.records.size(), 3u);
    // The end 00:00 after a start of 23:59 is kept as given, and the negative reports -10 and -12
    // are kept. The 46 blanks are the empty QTH and first-name columns.
    EXPECT_EQ(b.records[0], "14/04/23  DL1ABC      23:59  00:00       JO62LL  14 Mhz    FT8      -10       -12       " +
                                std::string(46, ' ') + "1" + std::string(19, ' ') + Geo("JO62LL") + Fin_Sans_Remarque);
    EXPECT_EQ(Champ_Net(b.records[1], Col::Mode), "MFSK");
    EXPECT_EQ(Champ_Net(b.records[1], Col::Departement), "");
    Commence_Par(b.records[2], "15/04/23  W1AW        20:00  20:00       FN31PR  14 Mhz    ");
    // W1AW's state becomes the QTH name, as in the converter cases.
    EXPECT_EQ(Champ_Net(b.records[2], Col::QTH), "Connecticut");
}

TEST(ADIF_Fichiers, ContestProgramSerialsAndBandRx)
{
    const Bloc_Import b = Lire_Donnee("adif_concours.adi");
    ASSERT_EQ(b.records.size(), 3u);
    // Contest serials follow the reports (599001 and 599123). The 29 blanks after QSL state 1
    // cover the unused columns, including the empty distance.
    EXPECT_EQ(b.records[0], "26/11/22  F5ABC       12:01  12:01               14 Mhz    CW       599001    599123    " +
                                std::string(46, ' ') + "1" + std::string(29, ' ') + Fin_Sans_Remarque);
    EXPECT_EQ(Champ_Net(b.records[1], Col::RST_Recu), "5991500");
    // The third record's received report ends in XX, the text an empty serial appends in the
    // converter cases.
    EXPECT_EQ(Champ_Net(b.records[2], Col::RST_Recu), "599XX");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Bande), "21 Mhz");
}

TEST(ADIF_Fichiers, OnlineConfirmationWithEofTag)
{
    const Bloc_Import b = Lire_Donnee("adif_lotw.adi");
    ASSERT_EQ(b.records.size(), 2u);
    // Without reports in the file, both report columns hold XX. The QTH holds the state name, and
    // QSL state 3 means received only.
    EXPECT_EQ(b.records[0], "10/03/23  W1AW        18:30  18:30       FN31LL  14 Mhz    FT8      XX        XX        " +
                                Cadre("Connecticut", 22) + std::string(24, ' ') + "3" + std::string(19, ' ') + Geo("FN31LL") +
                                Fin_Sans_Remarque);
    Commence_Par(b.records[1], "01/04/23  F6ABC       07:12  07:12  2A   JN42LL  144 Mhz   ");
    EXPECT_EQ(Champ_Net(b.records[1], Col::Etat_QSL), "3");
}

TEST(ADIF_Fichiers, Utf8WithAndWithoutByteOrderMark)
{
    // The sample opens with a UTF-8 byte-order mark; three records are expected and no value is
    // replaced.
    Bloc_Import b = Lire_Donnee("adif_web_bom.adi");
    ASSERT_EQ(b.records.size(), 3u); // the last record has no <EOR> but a CALL
    EXPECT_EQ(Champ_Net(b.records[0], Col::Prenom), "LUKASZ WOLOWSKI");
    EXPECT_EQ(Champ_Net(b.records[0], Col::Bande), "7.0 Mhz");
    // As in the exact-name case, SIG fills the QTH and SIG_INFO the remark. Band 60M stays in ADIF
    // form, and both reports show XX.
    EXPECT_EQ(b.records[1], "02/01/24  LA1XY       10:10  10:10               60M       FT8      XX        XX        WWFF" +
                                std::string(18, ' ') + Cadre("\xD8RJAN", 24) + "1" + std::string(29, ' ') + "0   " +
                                Cadre("LAFF-0123", 30) + "*");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Prenom), "\xD6" "D\xD6N ERDOS");
    EXPECT_EQ(Champ_Net(b.records[2], Col::Bande), "1.3 Ghz");
    EXPECT_EQ(b.remplacements.size(), 0u);

    // b is reused for a second sample that goes through the same width checks; its file name has
    // an upper-case extension.
    b = Lire_Donnee("adif_utf8.ADI");
    ASSERT_EQ(b.records.size(), 2u);
    Commence_Par(b.records[0], "03/02/24  F8ETE       15:00  15:00  2B           28 Mhz    ");
    EXPECT_EQ(Champ_Net(b.records[0], Col::Prenom), "H\xC9L\xC8NE");
    EXPECT_EQ(Champ_Net(b.records[1], Col::Prenom), "FRAN\xC7OIS");
    // 4M stays in ADIF form, as Bande_ADIF also gives for 70.2 MHz.
    EXPECT_EQ(Champ_Net(b.records[1], Col::Bande), "4M");
}
