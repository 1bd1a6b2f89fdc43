/*
 * Tests how a block of imported log lines is merged into a station's log, and the file import
 * built on that merge. The pure tests check two functions: Moment_Ligne_Log, which reads a line's
 * date and time, and Fusion_Import, which places the block by the moment of its first QSO. The
 * Import_Fichier fixture writes a two-QSO log for F4XYZ and keeps its bytes. It then drives
 * Importer_Fichier through failed reads, a failed rewrite, a full log and good imports, and checks
 * after each that the log is either byte-identical or merged as expected. The menu step uses the
 * test services' queued file choices and collected messages.
 */
#include "support/test_support.h"

#include "interchange/fusion_import.h"
#include "interchange/imports.h"
#include "interchange/vrn_import.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QFile>

namespace {

using V = std::vector<std::string>;

// True when any line starts with the sentinel's date and call sign columns; used to prove an
// import leaves no sentinel in the log.
bool A_Sentinelle(const V &lignes)
{
    for (const auto &l : lignes)
        if (l.rfind("01/01/50  XXXXXX", 0) == 0)
            return true;
    return false;
}

std::string Octets(const QString &chemin)
{
    auto o = Lire_Octets(chemin);
    // A missing or unreadable file still yields a string, so the byte comparisons always have two
    // strings to compare.
    return o ? *o : std::string("<absent>");
}

} // namespace

TEST(Fusion, SentinelLineAndMomentOfLogLines)
{
    // The sentinel is 199 characters long, ends in '*', and carries a fixed date, call sign and
    // start and end times in its first 34 columns.
    ASSERT_EQ(Ligne_Sentinelle.size(), 199u);
    EXPECT_EQ(Ligne_Sentinelle.substr(0, 34), "01/01/50  XXXXXX      12:00  12:05");
    EXPECT_EQ(Ligne_Sentinelle.back(), '*');
    // Year 51-99 is 19yy, 00-50 is 20yy: 50 is 2050 here.
    EXPECT_EQ(Moment_Ligne_Log(Record_Test("15/06/50", "F1A", "08:30")), (Moment_QSO{2050, 6, 15, 8, 30}));
    // 51 falls in 1951, one year past the 2050 boundary of the line above.
    EXPECT_EQ(Moment_Ligne_Log(Record_Test("15/06/51", "F1A", "23:59")), (Moment_QSO{1951, 6, 15, 23, 59}));
    // The date alone gives the moment: an unreadable time "xx" becomes 00:00.
    EXPECT_EQ(Moment_Ligne_Log(Record_Test("01/01/00", "F1A", "xx")), (Moment_QSO{2000, 1, 1, 0, 0}));
    // An empty line, or one without the dd/mm/yy layout, has no moment.
    EXPECT_FALSE(Moment_Ligne_Log(""));
    EXPECT_FALSE(Moment_Ligne_Log("1/1/2020 garbage"));
}

TEST(Fusion, PlacementOfTheBlock)
{
    // The log QSOs are a at 10 Jan 2020 10:00 and b at 10 Mar 2020 12:00; the block x, y falls on
    // 1 and 2 Feb 2020.
    const std::string a = Record_Test("10/01/20", "F1AAA", "10:00");
    const std::string b = Record_Test("10/03/20", "F1BBB", "12:00");
    const std::string c50 = Record_Test("15/06/50", "F1CCC", "09:00"); // 2050 for the merge
    const std::string x = Record_Test("01/02/20", "DL1X", "08:00");
    const std::string y = Record_Test("02/02/20", "DL1Y", "08:00");
    const V bloc{x, y};
    // Each case gives the log, the moment of the block's first QSO and the merged log expected.
    // The block goes in front of the first dated line that is not earlier. For example, 2020-03-10
    // 12:00 equals b's moment and goes before b, while 12:01 goes after it. Likewise 2030 goes
    // before c50, which reads as 2050.
    const struct {
        const char *nom;
        V log;
        Moment_QSO premier;
        V attendu;
    } cas[] = {
        {"before all", {a, b}, {2019, 12, 31, 23, 59}, {x, y, a, b}},
        {"between", {a, b}, {2020, 2, 1, 8, 0}, {a, x, y, b}},
        {"after all", {a, b}, {2021, 1, 1, 0, 0}, {a, b, x, y}},
        {"equal moment goes in front", {a, b}, {2020, 3, 10, 12, 0}, {a, x, y, b}},
        {"one minute later goes after", {a, b}, {2020, 3, 10, 12, 1}, {a, b, x, y}},
        {"dd/mm/50 is 2050", {a, c50}, {2030, 1, 1, 0, 0}, {a, x, y, c50}},
        {"later than the old sentinel still goes at the end", {a}, {2051, 1, 1, 0, 0}, {a, x, y}},
        {"empty log", {}, {2020, 2, 1, 8, 0}, {x, y}},
        {"empty and broken lines are never the insertion point", {"", "garbage", b}, {2020, 1, 1, 0, 0},
         {"", "garbage", x, y, b}},
        {"old sentinels dropped, never the insertion point", {a, Ligne_Sentinelle, b, Ligne_Sentinelle},
         {2020, 2, 1, 8, 0}, {a, x, y, b}},
    };
    // The whole block is always given the same x, y, so only the log and the first moment move the
    // insertion point.
    for (const auto &c : cas)
        EXPECT_EQ(Fusion_Import(c.log, bloc, c.premier), c.attendu) << c.nom;

    // A sentinel line inside the block is dropped too; the block keeps its own order.
    EXPECT_EQ(Fusion_Import({a}, {y, Ligne_Sentinelle, x}, {2000, 1, 1, 0, 0}), (V{y, x, a}));
}

class Import_Fichier : public Test_Tervane
{
protected:
    // The station call sign names the log F4XYZ.log, the file the menu step imports into. The two
    // QSOs are written and their bytes kept in avant for every "log unchanged" check.
    void SetUp() override
    {
        Test_Tervane::SetUp();
        G().Indicatif_Station = QStringLiteral("F4XYZ");
        log = Chemin(QStringLiteral("F4XYZ.log"));
        Ecrire_Fichier_Test(log, {Record_Test("10/01/20", "F1AAA"), Record_Test("10/03/20", "F1BBB")});
        avant = Octets(log);
    }
    Bilan_Import Importer(Format_Import f, const QString &fichier)
    {
        // Imports into the fixture's log, with the scratch file named for the format.
        return Importer_Fichier(f, fichier, log, Chemin(Fichier_Temporaire_Import(f)), {});
    }
    QString Fichier_Import(const QString &nom, const std::string &octets)
    {
        const QString p = temp->path() + QLatin1Char('/') + nom;
        EXPECT_TRUE(Ecrire_Octets(p, octets));
        return p;
    }
    QString log;
    std::string avant;
};

TEST_F(Import_Fichier, EveryFailureLeavesTheLogByteIdentical)
{
    std::string vrn_ligne3;
    for (int i = 0; i < 3; ++i)
        vrn_ligne3 += (i == 2 ? Record_Test("01/02/20", "F1C").substr(0, 198) : Record_Test("01/02/20", "F1C")) + "\r\n";
    // Each failure case gives its format, its file and a piece of text the error message must
    // contain.
    const struct {
        const char *nom;
        Format_Import format;
        QString fichier;
        const char *dans_message;
    } cas[] = {
        {"unreadable file", Format_Import::ADIF, temp->path() + "/absent.adi", "Impossible de lire"},
        {"own layout: short third line", Format_Import::VRN, Fichier_Import("a.vrn", vrn_ligne3), "La ligne 3"},
        {"own layout: no date on the first line", Format_Import::VRN,
         Fichier_Import("b.vrn", "xx/02/20" + Record_Test("01/02/20", "F1C").substr(8) + "\r\n"), "La ligne 1"},
        {"own layout: a lone CR inside a line", Format_Import::VRN,
         Fichier_Import("h.vrn", Record_Test("01/02/20", "F1C").replace(30, 1, "\r") + "\r\n"), "La ligne 1"},
        {"own layout: a malformed date on line 3", Format_Import::VRN,
         Fichier_Import("i.vrn", Record_Test("01/02/20", "F1C") + "\r\n\r\n" +
                                     Record_Test("01/02/20", "F1C").replace(0, 8, "20  /21/") + "\r\n"),
         "La ligne 3"},
        {"own layout: no such day", Format_Import::VRN,
         Fichier_Import("j.vrn", Record_Test("31/04/20", "F1C") + "\r\n"), "La ligne 1"},
        {"own layout: no such time", Format_Import::VRN,
         Fichier_Import("k.vrn", Record_Test("01/02/20", "F1C", "25:10") + "\r\n"), "La ligne 1"},
        {"own layout: empty file", Format_Import::VRN, Fichier_Import("c.vrn", ""), "aucun QSO"},
        {"own layout: empty lines only", Format_Import::VRN, Fichier_Import("l.vrn", "\r\n\r\n"), "aucun QSO"},
        {"own layout: only sentinel lines", Format_Import::VRN, Fichier_Import("d.vrn", Ligne_Sentinelle + "\r\n"),
         "aucun QSO"},
        {"EDI without its QSO section", Format_Import::EDI, Fichier_Import("e.edi", "[REG1TEST;1]\r\nPBand=144 MHz\r\n"),
         "[QSORecords"},
        {"EDI without a record", Format_Import::EDI, Fichier_Import("f.edi", "[QSORecords;0]\r\n[END;x]\r\n"),
         "aucun QSO"},
        {"ADIF without a record", Format_Import::ADIF, Fichier_Import("g.adi", "entete <EOH>\r\n<APP_X_EOF>\r\n"),
         "aucun QSO"},
    };
    // Every failure must report an error, write nothing, and leave the log's bytes as they were.
    for (const auto &c : cas) {
        const Bilan_Import b = Importer(c.format, c.fichier);
        EXPECT_FALSE(b.ecrit) << c.nom;
        EXPECT_TRUE(b.erreur.contains(QString::fromUtf8(c.dans_message))) << c.nom << ": " << b.erreur.toStdString();
        EXPECT_EQ(Octets(log), avant) << c.nom;
    }
    // Neither the VRN/EDI scratch file (Temporaire7) nor the ADIF one (Temporaire8) is left behind
    // after a failure.
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Temporaire7.txt"))));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Temporaire8.txt"))));
}

TEST_F(Import_Fichier, FailedRewriteLeavesTheLogAsItWas)
{
    // One EDI QSO dated 200201, which becomes 01/02/20 in the log.
    const QString edi = Fichier_Import("ok.edi", "[QSORecords;1]\r\n200201;0800;F1ABC;1;59;001;59;002;;JN18AA;\r\n");
    // The scratch file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir(Dossier()).mkdir(QStringLiteral("Temporaire7.txt")));
    const Bilan_Import b = Importer(Format_Import::EDI, edi);
    EXPECT_FALSE(b.ecrit);
    EXPECT_TRUE(b.erreur.contains(QStringLiteral("Erreur d'écriture"))) << b.erreur.toStdString();
    EXPECT_EQ(Octets(log), avant);
    // The failed rewrite must not leave a sentinel in the log either.
    EXPECT_FALSE(A_Sentinelle(Lire_Fichier_Test(log)));

    // Once the way is clear the same import goes through, without a sentinel and scratch file.
    ASSERT_TRUE(QDir(Dossier()).rmdir(QStringLiteral("Temporaire7.txt")));
    const Bilan_Import ok = Importer(Format_Import::EDI, edi);
    EXPECT_TRUE(ok.ecrit) << ok.erreur.toStdString();
    EXPECT_EQ(ok.nombre, 1);
    const V l = Lire_Fichier_Test(log);
    // The two log QSOs plus the new one. 01/02/20 falls between 10/01/20 and 10/03/20, so it lands
    // at index 1.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].substr(0, 16), "01/02/20  F1ABC ");
    EXPECT_FALSE(A_Sentinelle(l));
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("Temporaire7.txt"))));
}

TEST_F(Import_Fichier, LogAtItsLimitRefusesMore)
{
    // The log already holds Nombre_QSO_Maximum lines, so even one more QSO is refused; the message
    // must mention 99999.
    V plein(Nombre_QSO_Maximum, Record_Test("10/01/20", "F1AAA"));
    Ecrire_Fichier_Test(log, plein);
    const std::string octets = Octets(log);
    const QString edi = Fichier_Import("ok.edi", "[QSORecords;1]\r\n200201;0800;F1ABC;1;59;001;59;002;;JN18AA;\r\n");
    const Bilan_Import b = Importer(Format_Import::EDI, edi);
    EXPECT_FALSE(b.ecrit);
    EXPECT_TRUE(b.erreur.contains(QStringLiteral("99999"))) << b.erreur.toStdString();
    EXPECT_EQ(Octets(log), octets);
}

TEST_F(Import_Fichier, OwnLayoutLinesGoInUnchangedAsOneBlock)
{
    // The block is placed by its first line (dd/mm/50 is 1950 here) and keeps the file's order,
    // even across later log QSOs; a sentinel line of the file is dropped.
    const std::string l1 = Record_Test("01/02/50", "F1OLD", "09:00");
    // Columns 169-180 of l2 get text with two non-ASCII bytes, to check they reach the log
    // unchanged.
    std::string l2 = Record_Test("05/05/20", "F1NEW", "10:00");
    l2.replace(168, 12, "Remarque \xE9t\xE9"); // Windows-1252 bytes kept as they are
    // An empty line of an older log is passed over.
    const QString vrn = Fichier_Import("log.VRN", "\r\n" + l1 + "\r\n\r\n" + l2 + "\r\n" + Ligne_Sentinelle + "\r\n\r\n");
    const Bilan_Import b = Importer(Format_Import::VRN, vrn);
    ASSERT_TRUE(b.ecrit) << b.erreur.toStdString();
    // Only l1 and l2 count: the empty lines and the sentinel are not QSOs.
    EXPECT_EQ(b.nombre, 2);
    // l1 reads as 1950 here, so the block goes before F1AAA. l2 (May 2020) stays right after l1,
    // even though it is later than both log QSOs.
    EXPECT_EQ(Lire_Fichier_Test(log), (V{l1, l2, Record_Test("10/01/20", "F1AAA"), Record_Test("10/03/20", "F1BBB")}));

    // Importing the same file again adds its lines again.
    ASSERT_TRUE(Importer(Format_Import::VRN, vrn).ecrit);
    // The import does not look for duplicates: 4 lines plus the same 2 again gives 6.
    EXPECT_EQ(Lire_Fichier_Test(log).size(), 6u);
}

// The merge reads the log's QSOs as the load does: two records on one line are two QSOs, a cut
// line is one, written back whole, and the empty lines of LF CR line ends are none.
TEST_F(Import_Fichier, TheMergeTakesTheLogsQsosAsTheLoadDoes)
{
    const std::string a = Record_Test("10/01/20", "F1AAA"), b = Record_Test("10/02/20", "F5BBB"),
                      coupe = Record_Test("10/03/20", "F1CCC").substr(0, 120);
    // a and b share one line, the line ends are LF CR, and the third record is cut at 120
    // characters.
    ASSERT_TRUE(Ecrire_Octets(log, a + b + "\n\r" + coupe + "\n\r"));
    const std::string l = Record_Test("01/03/20", "F1NEW", "10:00");
    const Bilan_Import r = Importer(Format_Import::VRN, Fichier_Import("log.vrn", l + "\r\n"));
    ASSERT_TRUE(r.ecrit) << r.erreur.toStdString();
    // After the merge each QSO sits on its own CRLF line. l (1 Mar 2020) lands between b (10 Feb)
    // and the cut line (10 Mar), which is written back whole.
    EXPECT_EQ(Octets(log), a + "\r\n" + b + "\r\n" + l + "\r\n" + coupe + "\r\n");
}

TEST(Import_Tervane, ABlankDistanceIsComputedFromTheLocator)
{
    // Only a blank distance is filled in, with its azimuth, as the ADIF import computes them.
    const std::string geo = Cadre(std::to_string(Distance_Km("JN03TK", "JN18AB")), 6) +
                            Cadre(std::to_string(Azimut_Degres("JN03TK", "JN18AB")), 4);
    // The cases show that a lower-case locator is still used, and that given values, "?" included,
    // are kept. A blank locator, or one equal to the station's own JN03TK, leaves the 10 columns
    // blank.
    const struct {
        const char *locator, *distance, *azimut;
        std::string attendu; // columns 155-164
    } cas[] = {
        {"JN18AB", "", "", geo},
        {"jn18ab", "", "", geo},
        {"JN18AB", "123", "45", "123   45  "},
        {"JN18AB", "?", "?", "?     ?   "},
        {"", "", "", std::string(10, ' ')},
        {"JN03TK", "", "", std::string(10, ' ')},
    };
    for (const auto &c : cas) {
        Champs_QSO q;
        q.date = "01/02/20";
        q.indicatif = "F1ABC";
        q.debut = q.fin = "10:00";
        q.locator = c.locator;
        q.distance = c.distance;
        q.azimut = c.azimut;
        const std::string ligne = Construire_Enregistrement(q);
        // The VRN reader gets the station locator JN03TK as the origin for distance and azimuth.
        const Bloc_Import b = Lire_VRN(ligne + "\r\n", "JN03TK");
        ASSERT_EQ(b.records.size(), 1u) << c.locator;
        // Offset 154 with length 10 covers columns 155-164: the distance in 6 columns, then the
        // azimuth in 4.
        EXPECT_EQ(b.records[0].substr(154, 10), c.attendu) << c.locator << " " << c.distance;
        // Everything outside those columns must match the built record.
        EXPECT_EQ(b.records[0].substr(0, 154) + b.records[0].substr(164), ligne.substr(0, 154) + ligne.substr(164))
            << "nothing else changes";
    }
}

// No file is queued in fichiers_ouverts, so the open dialog counts as cancelled.
TEST_F(Import_Fichier, MenuStepCancelledOrDone)
{
    // Cancelled dialog: the message, nothing written.
    Bilan_Import b = Executer_Import(Format_Import::EDI, {});
    EXPECT_FALSE(b.ecrit);
    ASSERT_EQ(svc->Textes().size(), 1u);
    EXPECT_EQ(svc->Textes()[0], QStringLiteral("selectionnez un fichier ou quitter"));
    EXPECT_EQ(Octets(log), avant);

    // A bad file: its message, nothing written.
    svc->messages.clear();
    svc->fichiers_ouverts.push_back(Fichier_Import("x.edi", "rien"));
    b = Executer_Import(Format_Import::EDI, {});
    EXPECT_FALSE(b.ecrit);
    ASSERT_EQ(svc->messages.size(), 1u);
    // The error message opens with the file's name on its own line.
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("x.edi\n")));
    EXPECT_EQ(Octets(log), avant);

    // A good file goes into the running station's log.
    svc->messages.clear();
    // A test data file holding three QSOs: 2 + 3 gives the 5 log lines checked below.
    svc->fichiers_ouverts.push_back(Donnee_Test(QStringLiteral("edi_crlf_1252.edi")));
    b = Executer_Import(Format_Import::EDI, {});
    EXPECT_TRUE(b.ecrit);
    EXPECT_EQ(b.nombre, 3);
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(Lire_Fichier_Test(log).size(), 5u);
}

TEST(Filtres, EachFormatShowsItsExtensionInAnyCase)
{
    // The ADIF filter text is expected to begin with ".adi (adi)"; the EDI and VRN checks show
    // extensions in both cases.
    EXPECT_TRUE(Filtre_Import(Format_Import::ADIF).startsWith(QStringLiteral(".adi (adi)")));
    EXPECT_TRUE(Filtre_Import(Format_Import::EDI).contains(QStringLiteral("*.EDI")));
    EXPECT_TRUE(Filtre_Import(Format_Import::VRN).contains(QStringLiteral("*.vrn")));
    // Each format has its own scratch file name, and EDI shares Temporaire7.txt with VRN, as the
    // failed-rewrite test shows.
    EXPECT_EQ(Fichier_Temporaire_Import(Format_Import::ADIF), QStringLiteral("Temporaire8.txt"));
    EXPECT_EQ(Fichier_Temporaire_Import(Format_Import::VRN), QStringLiteral("Temporaire7.txt"));
}
