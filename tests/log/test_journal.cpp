/*
 * Checks the station log file and the numbered in-memory list that mirrors it: loading, rewriting,
 * appending, chronological insertion, sorting, deletion, modification, and replacing lines in the
 * file. A successful edit leaves the file holding the list's records in order. A failed one,
 * provoked by a size limit, a read-only file or a file ending in part of a line, leaves file and
 * list as they were and gives exactly one message. The fixture sets the station call that names
 * the log file; Charger fills file and list together before an edit.
 */
#include "support/test_support.h"

#include "log/fin_coupee.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Numbers the records from 1 in the same way a load does, so expected lists can be built from bare
// records.
std::vector<std::string> Lignes_De(const std::vector<std::string> &records)
{
    std::vector<std::string> l;
    for (std::size_t i = 0; i < records.size(); ++i)
        l.push_back(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
    return l;
}

// Strips the number prefix from each list line, giving the records the file should hold.
std::vector<std::string> Records_De(const Modele_Lignes &m)
{
    std::vector<std::string> r;
    for (const auto &l : m.Lignes())
        r.push_back(Record_De_Ligne(l));
    return r;
}

// Puts CR LF after every record, which is the form the rewrite writes.
std::string Octets(const std::vector<std::string> &lignes)
{
    std::string s;
    for (const auto &l : lignes)
        s += l + "\r\n";
    return s;
}

} // namespace

class Journal : public Test_Tervane
{
protected:
    // Globals are reset before the call is set, so nothing from an earlier test leaks in. The log
    // functions are given no path, so F4TST here picks the F4TST.log file that Log() names.
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4TST");
    }
    QString Log() const { return Chemin(QStringLiteral("F4TST.log")); }
    // The log file and the list both hold these records.
    void Charger(const std::vector<std::string> &records)
    {
        // File and list start identical, as after a load.
        Ecrire_Fichier_Test(Log(), records);
        liste.Remplacer(Lignes_De(records));
    }
    // The list is numbered 1..n and the file holds its records, in order.
    void Verifier_Fichier_Egal_Liste()
    {
        const auto &l = liste.Lignes();
        for (std::size_t i = 0; i < l.size(); ++i)
            EXPECT_EQ(Left(l[i], 6), Numero_Liste(static_cast<int>(i) + 1)) << i;
        EXPECT_EQ(Lire_Fichier_Test(Log()), Records_De(liste));
    }
    void Verifier_Message_Erreur()
    {
        // Exactly one message, starting with "Erreur" and naming the log file.
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Erreur"))) << svc->messages[0].texte.toStdString();
        EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("F4TST.log")));
    }
    // The list the edits work on; it is filled only through Charger or Remplacer, never from the
    // file itself.
    Modele_Lignes liste;
};

// ---- loading and rewriting ----

TEST_F(Journal, LoadNumbersLinesAcrossDigitCountsInFileOrder)
{
    // 10,000 records cross from one to five digits. Numbers are right-aligned in five characters
    // plus a blank, which keeps text order the same as number order.
    std::vector<std::string> records;
    for (int i = 0; i < 10000; ++i)
        records.push_back(Record_Test("01/01/21", "F" + std::to_string(i)));
    Ecrire_Fichier_Test(Log(), records);
    std::vector<std::string> lignes;
    ASSERT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
    ASSERT_EQ(lignes.size(), records.size());
    const struct { int numero; const char *debut; } cas[] = {
        {1, "    1 "}, {9, "    9 "}, {10, "   10 "}, {99, "   99 "}, {100, "  100 "},
        {999, "  999 "}, {1000, " 1000 "}, {9999, " 9999 "}, {10000, "10000 "}};
    for (const auto &c : cas)
        EXPECT_EQ(lignes[static_cast<std::size_t>(c.numero - 1)], c.debut + records[static_cast<std::size_t>(c.numero - 1)]);
    // The list's text order is its number order.
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
}

TEST_F(Journal, LoadThenRewriteGivesTheSameBytes)
{
    std::vector<std::string> records = {Record_Test("01/02/03", "F1ABC"), Record_Test("02/02/03", "ON4XX"),
                                        Record_Test("03/02/03", "TK5EP")};
    // A 20-character field of non-ASCII bytes must come back unchanged through load and rewrite,
    // so neither step may re-encode.
    records[1].replace(168, 20, Cadre("Tr\xe8s bon signal \xe9t\xe9", 20)); // Windows-1252 bytes
    const std::string octets = Octets(records);
    ASSERT_TRUE(Ecrire_Octets(Log(), octets));
    std::vector<std::string> lignes;
    ASSERT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
    liste.Remplacer(lignes);
    ASSERT_TRUE(Reecriture_Log(liste));
    EXPECT_EQ(Lire_Octets(Log()), octets);
    EXPECT_TRUE(svc->messages.empty());
}

// Each line of the file is one QSO, as it is, whatever its length, and the rewrite writes it back
// whole; an empty line is none; a line of whole records back to back is each of them. The load
// and the readers of the log file take the same QSOs.
TEST_F(Journal, EachLineIsOneQsoKeptWholeByTheRewrite)
{
    const std::string r1 = Record_Test("01/01/21", "F1ABC"), r2 = Record_Test("02/01/21", "F5BBB"),
                      r3 = Record_Test("03/01/21", "G4CCC");
    // A record is 199 characters, so this line is one longer than a record.
    const std::string longue = r1 + "Z"; // 200 characters
    const std::string courte = "ligne courte \xe9";
    std::string pas_deux = r1 + r2; // the length of two records, not two records
    // The last character is blanked so the second half is no longer a whole record; the line stays
    // one QSO.
    pas_deux.back() = ' ';
    const struct {
        const char *cas;
        std::string octets;
        std::vector<std::string> qso;
    } cas[] = {
        {"lines longer and shorter than a record, the last a record without end",
         longue + "\r\n" + courte + "\n" + r2, {longue, courte, r2}},
        {"two records on one line", r1 + r2 + "\r\n" + r3 + "\r\n", {r1, r2, r3}},
        {"three records without line end", r1 + r2 + r3, {r1, r2, r3}},
        {"a line of two records' length that holds no two records", pas_deux + "\r\n" + r3 + "\r\n",
         {pas_deux, r3}},
        {"LF CR line ends: empty lines between", r1 + "\n\r" + r2 + "\n\r" + r3 + "\n\r", {r1, r2, r3}},
        {"empty lines only", "\r\n\n\r", {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_TRUE(Ecrire_Octets(Log(), c.octets));
        std::vector<std::string> lignes;
        ASSERT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
        EXPECT_EQ(lignes, Lignes_De(c.qso));
        // Lire_QSO_Log must find the same QSOs as the load, without the numbers.
        EXPECT_EQ(Lire_QSO_Log(Log()), c.qso);
        liste.Remplacer(lignes);
        ASSERT_TRUE(Reecriture_Log(liste));
        // The rewrite puts each QSO on its own CR LF line, so records that were joined or
        // unterminated come back split and ended.
        EXPECT_EQ(Lire_Octets(Log()), Octets(c.qso));
    }
}

TEST_F(Journal, EmptyMissingUnreadableAndTooLongLogs)
{
    // The list starts non-empty to show that a load of an empty file empties it. Rewriting an
    // empty list leaves a file of 0 bytes.
    std::vector<std::string> lignes = {"reste"};
    ASSERT_TRUE(Ecrire_Octets(Log(), ""));
    EXPECT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
    EXPECT_TRUE(lignes.empty());
    ASSERT_TRUE(Reecriture_Log(liste));
    EXPECT_EQ(Taille_Fichier(Log()), 0);

    // A missing file reads as Absent, while a directory of the same form of name reads as
    // Illisible.
    EXPECT_EQ(Lire_Log(Chemin(QStringLiteral("F9ABS.log")), lignes), Etat_Chargement::Absent);
    QDir(Dossier()).mkdir(QStringLiteral("F9DIR.log"));
    EXPECT_EQ(Lire_Log(Chemin(QStringLiteral("F9DIR.log")), lignes), Etat_Chargement::Illisible);

    // 99,999 lines load; one more (even without its line end) is refused and nothing is filled.
    std::string octets;
    // Nombre_QSO_Maximum lines fill the list up to number 99999, which still fits the five
    // characters.
    for (int i = 0; i < Nombre_QSO_Maximum; ++i)
        octets += "x\r\n";
    ASSERT_TRUE(Ecrire_Octets(Log(), octets));
    EXPECT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
    EXPECT_EQ(lignes.size(), static_cast<std::size_t>(Nombre_QSO_Maximum));
    EXPECT_EQ(lignes.back(), "99999 x");
    // The five characters of the number hold the last one: text order is still number order.
    EXPECT_TRUE(std::is_sorted(lignes.begin(), lignes.end()));
    // One more line is refused even without its line end, and the output vector is emptied rather
    // than left half filled.
    ASSERT_TRUE(Ecrire_Octets(Log(), octets + "x"));
    EXPECT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::Trop_Long);
    EXPECT_TRUE(lignes.empty());
}

TEST_F(Journal, AppendAddsOneRecordLine)
{
    const std::string a = Record_Test("01/01/21", "F1ABC"), b = Record_Test("02/01/21", "F5XYZ");
    // Each record goes out with CR LF: 2 × (199 + 2) = 402 bytes.
    ASSERT_TRUE(Ajout_Ligne_Log(a)); // created when absent
    ASSERT_TRUE(Ajout_Ligne_Log(b));
    EXPECT_EQ(Lire_Octets(Log()), a + "\r\n" + b + "\r\n");
    EXPECT_EQ(Taille_Fichier(Log()), 402);

    // A last line without its end is ended first: the new record never joins it. A last line
    // ended by CR alone is ended already: no empty line comes between.
    for (const std::string &avant : {a, a + "\r", "\r" + a + "\r"}) {
        ASSERT_TRUE(Ecrire_Octets(Log(), avant));
        ASSERT_TRUE(Ajout_Ligne_Log(b));
        // After a trailing CR only the new record and its CR LF are added; otherwise a CR LF first
        // ends the last line.
        EXPECT_EQ(Lire_Octets(Log()), avant.back() == '\r' ? avant + b + "\r\n" : avant + "\r\n" + b + "\r\n");
        std::vector<std::string> lignes;
        ASSERT_EQ(Lire_Log(Log(), lignes), Etat_Chargement::OK);
        // Reloading shows the appended record last, with its own number, and the old record just
        // before it.
        EXPECT_EQ(lignes.back(), Ligne_Liste(static_cast<int>(lignes.size()), b));
        EXPECT_EQ(lignes[lignes.size() - 2], Ligne_Liste(static_cast<int>(lignes.size()) - 1, a));
    }
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Journal, FailedAppendKeepsTheFileAndTellsTheOperator)
{
    Charger({Record_Test("01/01/21", "F1ABC"), Record_Test("02/01/21", "F5XYZ")});
    const auto avant = Lire_Octets(Log());
    bool ok;
    {
        // The limit lets the file grow by only 50 of the 201 bytes the append needs. The limit
        // ends with the block, before the checks run.
        Limite_Taille_Fichier limite(static_cast<rlim_t>(avant->size() + 50)); // half a record fits
        ok = Ajout_Ligne_Log(Record_Test("03/01/21", "F6AAA"));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(Lire_Octets(Log()), avant);
    Verifier_Message_Erreur();
}

// Every edit that cannot write the file leaves the file and the list as they were.
TEST_F(Journal, FailedRewriteKeepsTheFileAndTheList)
{
    const std::vector<std::string> records = {Record_Test("03/01/21", "F1ABC"), Record_Test("01/01/21", "F5XYZ"),
                                              Record_Test("02/01/21", "F6AAA")};
    // Each edit is run on freshly loaded records. The 300-byte limit is below any rewrite here,
    // since two records already take 402 bytes.
    const struct { const char *nom; std::function<bool(Modele_Lignes &)> edition; } cas[] = {
        {"rewrite", [](Modele_Lignes &m) { return Reecriture_Log(m); }},
        {"deletion", [](Modele_Lignes &m) { return Suppression_QSO(m, 1); }},
        {"modification",
         [](Modele_Lignes &m) { return Modification_QSO(m, m.Lignes()[0], Ligne_Liste(1, Record_Test("03/01/21", "F2B")), 1); }},
        {"insertion",
         [](Modele_Lignes &m) { return Insertion_QSO_Chronologique(m, Record_Test("02/01/21", "F8Z")).has_value(); }},
        {"sort", [](Modele_Lignes &m) { return Trier_Lignes(m); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        svc->messages.clear();
        Charger(records);
        const auto lignes = liste.Lignes();
        const auto octets = Lire_Octets(Log());
        bool ok;
        {
            Limite_Taille_Fichier limite(300);
            ok = c.edition(liste);
        }
        EXPECT_FALSE(ok);
        // Bytes, lines and count must all match the state before the edit.
        EXPECT_EQ(Lire_Octets(Log()), octets);
        EXPECT_EQ(liste.Lignes(), lignes);
        Verifier_Message_Erreur();
        EXPECT_EQ(liste.Nombre(), 3);
        // No scratch file of the atomic write is left behind.
        EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("F4TST.log?*")}, QDir::Files), QStringList());
    }
}

// A log or a prefix file that ends with the beginning of a line (an append cut short that could not
// take it back, or a start that could not set it aside), whatever wrote it last: no write of the
// station's files ends it as a line (an append's line end, a rewrite from the file such as a QSL's
// update or a flag set) or drops it (a rewrite from the list, the prefix file's rebuild). Each is
// refused with one message that says what the start will do, the files as they were; once the
// start's repair has set the beginning aside, each goes through.
TEST_F(Journal, ABeginningOfALineIsEndedByNoWrite)
{
    // Three cut-file states are crossed with every write below. Either file ending in part of a
    // line blocks writes to both files: a cut log refuses prefix writes, and a cut prefix file
    // refuses log writes.
    const std::string a = Record_Test("01/01/21", "F1ABC"), b = Record_Test("02/01/21", "F5XYZ");
    const std::string prefixes = "F      00000000000000000  France\r\n";
    const QString prefixe = Chemin(QStringLiteral("F4TST_Prefixe.txt"));
    const struct {
        const char *quoi;
        std::function<bool()> ecrire;
    } ecritures[] = {
        {"a QSO appended", [&] { return Ajout_Ligne_Log(Record_Test("03/01/21", "F6AAA")); }},
        {"the log rewritten from the list", [&] { return Reecriture_Log(liste); }},
        {"a deletion", [&] { return Suppression_QSO(liste, 0); }},
        {"a modification", [&] { return Modification_QSO(liste, liste.Lignes()[0], Ligne_Liste(1, Record_Test("01/01/21", "F2B")), 1); }},
        {"a sort", [&] { return Trier_Lignes(liste); }},
        {"a QSL's update of one QSO", [&] { return Remplace_Ligne_Fichier(a, Record_Test("01/01/21", "F1QSL"), QStringLiteral("F4TST.log")) > 0; }},
        {"a band flag set", [&] {
             std::string drapeau, pays, p;
             return Modif_Prefixe_Nouveau("F1ABC", "432 Mhz", drapeau, pays, p) == Etat_Modif_Prefixe::OK;
         }},
        {"a prefix added", [&] { return Ajout_Ligne_Prefixe("ZZ1", "Zedland"); }},
        {"the prefix file rebuilt", [&] { return Reconstruire_Fichiers_Prefixe(); }},
    };
    const struct {
        const char *quoi;
        std::string log, prefixe;
        QString partiel;
    } fichiers[] = {
        {"the log", Octets({a, b}) + b.substr(0, 37), prefixes, QStringLiteral("F4TST.log.partiel")},
        {"the log, whole records then a beginning without line ends", Octets({a}) + b + b + b.substr(0, 150), prefixes,
         QStringLiteral("F4TST.log.partiel")},
        {"the prefix file", Octets({a, b}), prefixes + "ZZ9PQR 0000", QStringLiteral("F4TST_Prefixe.txt.partiel")},
    };
    for (const auto &f : fichiers) {
        for (const auto &e : ecritures) {
            SCOPED_TRACE(testing::Message() << f.quoi << ", " << e.quoi);
            ASSERT_TRUE(Ecrire_Octets(Log(), f.log));
            ASSERT_TRUE(Ecrire_Octets(prefixe, f.prefixe));
            liste.Remplacer(Lignes_De({a, b}));
            svc->messages.clear();
            // Each write is refused, and its one message names the .partiel file the start's
            // repair would produce.
            EXPECT_FALSE(e.ecrire());
            EXPECT_EQ(Lire_Octets(Log()), f.log);
            EXPECT_EQ(Lire_Octets(prefixe), f.prefixe);
            EXPECT_EQ(liste.Lignes(), Lignes_De({a, b}));
            EXPECT_EQ(svc->messages.size(), 1u);
            EXPECT_TRUE(!svc->messages.empty() && svc->messages[0].texte.contains(f.partiel));
        }
        // The start's repair sets it aside: the files take writes again.
        SCOPED_TRACE(f.quoi);
        // Dropping the 8 characters of ".partiel" gives the file to repair, and the rule is chosen
        // by which file that is.
        const QString cible = Chemin(f.partiel.left(f.partiel.size() - 8));
        // After the repair reports Coupee, writes to both files succeed again.
        EXPECT_EQ(Reparer_Fin_Fichier(cible, cible == Log() ? Regle_Log() : Regle_Prefixe()).etat, Fin_Fichier::Coupee);
        EXPECT_TRUE(Ajout_Ligne_Log(Record_Test("03/01/21", "F6AAA")));
        EXPECT_TRUE(Ajout_Ligne_Prefixe("ZZ1", "Zedland"));
        // The aside files are removed so the next file state starts without them.
        QFile::remove(Chemin(f.partiel));
        QFile::remove(Chemin(f.partiel + ".a_signaler"));
    }
}

// ---- chronological insertion ----

TEST_F(Journal, InsertionPlacesTheQsoByItsMomentAndRenumbers)
{
    const std::string nouveau = Record_Test("05/01/21", "F8NEW", "10:00");
    // Into an empty log.
    Charger({});
    // Positions are 1-based; the first QSO in an empty log is line "    1 ".
    EXPECT_EQ(Insertion_QSO_Chronologique(liste, nouveau), 1);
    EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"    1 " + nouveau}));
    Verifier_Fichier_Egal_Liste();

    // Nine QSOs a day apart at 10:00; QSO k is dated 0k/01/21.
    std::vector<std::string> neuf;
    for (int k = 1; k <= 9; ++k)
        neuf.push_back(Record_Test("0" + std::to_string(k) + "/01/21", "F1K" + std::to_string(k), "10:00"));
    // A QSO at the same moment as one already present goes before it. Two-digit years 50 to 99
    // read as 1950 to 1999, and 00 to 49 as 2000 to 2049, so "01/01/49" comes last.
    const struct { const char *date; const char *heure; int position; } cas[] = {
        {"05/01/21", "10:00", 5},  // same moment as QSO 5: before it
        {"05/01/21", "09:59", 5},  {"05/01/21", "10:01", 6},
        {"09/01/21", "09:00", 9},  // the former QSO 9 becomes QSO 10
        {"10/01/21", "00:00", 10}, // later than all: appended
        {"31/12/20", "23:59", 1},
        {"01/01/50", "10:00", 1},  // 1950
        {"01/01/49", "10:00", 10}, // 2049
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.date) + " " + c.heure);
        Charger(neuf);
        const std::string r = Record_Test(c.date, "F8NEW", c.heure);
        const std::optional<int> position = Insertion_QSO_Chronologique(liste, r);
        ASSERT_TRUE(position.has_value());
        EXPECT_EQ(*position, c.position);
        ASSERT_EQ(liste.Nombre(), 10);
        const auto &l = liste.Lignes();
        EXPECT_EQ(l[static_cast<std::size_t>(c.position - 1)], Ligne_Liste(c.position, r));
        // Lines after the insertion point are renumbered up to 10.
        EXPECT_EQ(Left(l[9], 6), "   10 ");
        Verifier_Fichier_Egal_Liste();
        // Each record is written back at its full 199 characters.
        for (const auto &rec : Lire_Fichier_Test(Log()))
            EXPECT_EQ(rec.size(), 199u);
    }
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Journal, InsertionKeepsUndatedQsosAndPutsAnUndatedOneFirst)
{
    // One record names a day that does not exist, the other an hour that does not exist; neither
    // has a moment to compare.
    const std::string mauvaise_date = Record_Test("31/02/21", "F1BAD", "10:00");
    const std::string mauvaise_heure = Record_Test("03/01/21", "F2BAD", "25:00");
    const std::vector<std::string> records = {Record_Test("01/01/21", "F1A"), mauvaise_date,
                                              Record_Test("02/01/21", "F1B"), mauvaise_heure,
                                              Record_Test("04/01/21", "F1C")};
    Charger(records);
    // After the undated line, which keeps its place.
    EXPECT_EQ(Insertion_QSO_Chronologique(liste, Record_Test("03/01/21", "F8NEW")), 5);
    EXPECT_EQ(Record_De_Ligne(liste.Lignes()[1]), mauvaise_date);
    EXPECT_EQ(Record_De_Ligne(liste.Lignes()[3]), mauvaise_heure);

    Charger(records);
    // A date that cannot be read puts the new QSO at position 1, and the other lines keep their
    // order.
    const std::string sans_date = Record_Test("xx/01/21", "F9UND");
    EXPECT_EQ(Insertion_QSO_Chronologique(liste, sans_date), 1);
    auto attendu = records;
    attendu.insert(attendu.begin(), sans_date);
    EXPECT_EQ(Records_De(liste), attendu);
    Verifier_Fichier_Egal_Liste();
}

TEST_F(Journal, InsertionIntoAFullLogIsRefused)
{
    // The file holds other bytes to show that a full list writes nothing: it stays "inchange", and
    // the message gives the limit, 99999.
    std::vector<std::string> plein(static_cast<std::size_t>(Nombre_QSO_Maximum), Record_Test("01/01/21", "F1ABC"));
    liste.Remplacer(Lignes_De(plein));
    ASSERT_TRUE(Ecrire_Octets(Log(), "inchange\r\n"));
    EXPECT_FALSE(Insertion_QSO_Chronologique(liste, Record_Test("02/01/21", "F8NEW")).has_value());
    EXPECT_EQ(liste.Nombre(), Nombre_QSO_Maximum);
    EXPECT_EQ(Lire_Octets(Log()), "inchange\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("99999")));
}

// ---- sort ----

TEST_F(Journal, SortOrdersByYearRuleMomentThenCallAndRewritesDateAndTime)
{
    // Sorting also rewrites the date as eight characters and the time as HH:MM, each padded to its
    // field, so "01/01/2000" becomes "01/01/20" and "12:00:3" becomes "12:00".
    std::string dix = Record_Test("01/01/2000", "F5DIX", "08:00");     // read as 01/01/20
    std::string secondes = Record_Test("15/06/21", "F5SEC", "12:00:3"); // columns 28-29 cleared
    const std::vector<std::string> records = {
        Record_Test("01/01/49", "F1A", "00:00"), // 2049
        Record_Test("31/12/99", "F1B", "23:59"), // 1999
        Record_Test("01/01/50", "F1C", "00:00"), // 1950
        Record_Test("02/01/20", "F5ZZZ", "08:00"), Record_Test("02/01/20", "F1ZZZ", "08:00"),
        dix, Record_Test("31/12/19", "F6E", "23:59"), secondes};
    Charger(records);
    ASSERT_TRUE(Trier_Lignes(liste));

    std::vector<std::string> dates, indicatifs;
    for (const auto &r : Records_De(liste)) {
        dates.push_back(Champ_De(r, Col::Date) + "|" + Champ_De(r, Col::Debut));
        indicatifs.push_back(Champ_Net(r, Col::Indicatif));
    }
    // 1950, then 1999, 2019, 2020, then 2021 and 2049. The two QSOs at 02/01/20 08:00 are put in
    // call order: F1ZZZ before F5ZZZ.
    EXPECT_EQ(indicatifs, (std::vector<std::string>{"F1C", "F1B", "F6E", "F5DIX", "F1ZZZ", "F5ZZZ", "F5SEC", "F1A"}));
    EXPECT_EQ(dates[3], "01/01/20  |08:00  ");
    EXPECT_EQ(dates[6], "15/06/21  |12:00  ");
    EXPECT_EQ(dates[0], "01/01/50  |00:00  ");
    // The rest of each record is unchanged.
    EXPECT_EQ(Mid(Records_De(liste)[3], 11), Mid(dix, 11, 12) + "08:00  " + Mid(dix, 30));
    Verifier_Fichier_Egal_Liste();
    EXPECT_EQ(liste.Nombre(), 8);
}

TEST_F(Journal, SortPutsUndatedRecordsFirstInTheirOrderAndUnchanged)
{
    // No moment: a missing day, letters, month 13, 29/02 in 2021, 24:00, 12:60, dashes, and a line
    // too short to hold the fields.
    const std::vector<std::string> sans_moment = {
        Record_Test("31/02/21", "F9B", "10:00"), // no such day
        Record_Test("aa/01/21", "F9A", "10:00"), Record_Test("01/13/21", "F9C", "10:00"),
        Record_Test("29/02/21", "F9D", "10:00"), Record_Test("01/01/21", "F9E", "24:00"),
        Record_Test("01/01/21", "F9F", "12:60"), Record_Test("01-01-21", "F9G", "10:00"), "ligne courte"};
    const std::string bissextile = Record_Test("29/02/24", "F1L", "10:00");
    std::vector<std::string> records = {Record_Test("02/01/21", "F1X")};
    records.insert(records.end(), sans_moment.begin(), sans_moment.begin() + 4);
    records.push_back(bissextile);
    records.insert(records.end(), sans_moment.begin() + 4, sans_moment.end());
    records.push_back(Record_Test("01/01/21", "F1W"));
    Charger(records);
    ASSERT_TRUE(Trier_Lignes(liste));
    // All records without a moment come first, in their old order and unchanged. The dated ones
    // follow by moment, and 29/02/24 counts as dated because 2024 has that day.
    auto attendu = sans_moment;
    attendu.push_back(Record_Test("01/01/21", "F1W"));
    attendu.push_back(Record_Test("02/01/21", "F1X"));
    attendu.push_back(bissextile);
    EXPECT_EQ(Records_De(liste), attendu);
    Verifier_Fichier_Egal_Liste();
}

// ---- deletion and modification ----

TEST_F(Journal, DeletionRenumbersAndSetsTheCount)
{
    std::vector<std::string> records;
    for (int k = 1; k <= 11; ++k)
        records.push_back(Record_Test("01/01/21", "F1K" + std::to_string(k)));
    Charger(records);
    // The index is 0-based: 2 removes the third record, and the eleventh line becomes "   10 ".
    ASSERT_TRUE(Suppression_QSO(liste, 2));
    records.erase(records.begin() + 2);
    EXPECT_EQ(Records_De(liste), records);
    EXPECT_EQ(Left(liste.Lignes()[9], 6), "   10 ");
    EXPECT_EQ(liste.Nombre(), 10);
    Verifier_Fichier_Egal_Liste();

    // With ten lines, index 10 is past the end and the deletion is refused.
    EXPECT_FALSE(Suppression_QSO(liste, 10)); // no such line: nothing changes
    EXPECT_EQ(liste.Nombre(), 10);

    Charger({records[0]});
    // Deleting the only record leaves an empty list and a file of 0 bytes.
    ASSERT_TRUE(Suppression_QSO(liste, 0));
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_EQ(Taille_Fichier(Log()), 0);
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Journal, ModificationReplacesTheEqualLineOrAddsTheNewOne)
{
    const std::vector<std::string> records = {Record_Test("01/01/21", "F1A"), Record_Test("02/01/21", "F1B"),
                                              Record_Test("03/01/21", "F1C")};
    Charger(records);
    const std::string nouvelle = Ligne_Liste(2, Record_Test("02/01/21", "F1BB"));
    // The old line is found by equality with its whole list text and replaced in place, so the
    // count does not change.
    ASSERT_TRUE(Modification_QSO(liste, liste.Lignes()[1], nouvelle, 2));
    EXPECT_EQ(liste.Lignes()[1], nouvelle);
    EXPECT_EQ(liste.Nombre(), 3);
    Verifier_Fichier_Egal_Liste();

    // The old line is gone: the edit is kept, beside the line that bears its number.
    const std::string autre = Ligne_Liste(2, Record_Test("02/01/21", "F1BC"));
    // With no equal line, the edit is placed after the line numbered 2. Lines keep the numbers
    // they carry, and the count becomes 4.
    ASSERT_TRUE(Modification_QSO(liste, "absente", autre, 2));
    EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{Ligne_Liste(1, records[0]), nouvelle, autre,
                                                         Ligne_Liste(3, records[2])}));
    EXPECT_EQ(Lire_Fichier_Test(Log()), Records_De(liste));
    EXPECT_EQ(liste.Nombre(), 4);
}

// ---- line replacement in a file ----

TEST_F(Journal, LineReplacementChangesEveryEqualLineAndNothingElse)
{
    const std::string a = Record_Test("01/01/21", "F1A"), b = Record_Test("02/01/21", "F1B");
    // The same QSO with state '4', used as the replacement in each case.
    const std::string n = Record_Test("01/01/21", "F1A", "12:00", "144 Mhz", "", "", '4');
    const struct {
        const char *cas;
        std::string octets;  // the file before
        std::string ancienne;
        QString nom;
        int remplacees;
        std::string apres;  // the file after
    } cas[] = {
        {"the old line twice: both replaced; its twin with a trailing blank stays",
         Octets({a, b, a, a + " "}), a, QStringLiteral("\\F4TST.log"), 2, Octets({n, b, n, a + " "})},
        {"a name that differs from the file's only by case, without a leading separator", Octets({b, a}),
         a, QStringLiteral("F4TST.Log"), 1, Octets({b, n})},
        {"a file line that differs by trailing blanks only is not the old line", Octets({a}), a + "  ",
         QStringLiteral("/F4TST.log"), 0, Octets({a})},
        {"nothing equal: the file keeps its bytes, LF line ends included", a + "\n" + b, b + "x",
         QStringLiteral("F4TST.log"), 0, a + "\n" + b},
        {"the old QSO on a line after another record, and empty lines: each QSO on a line of its own",
         a + b + "\n\r" + a + "\n\r", b, QStringLiteral("F4TST.log"), 1, Octets({a, n, a})},
    };
    // Remplace_Ligne_Fichier returns how many file lines equalled the old line exactly, trailing
    // blanks included. It matches the file name regardless of case and of a leading separator.
    // When nothing is replaced, the bytes are left as they were.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_TRUE(Ecrire_Octets(Log(), c.octets));
        liste.Remplacer(Lignes_De({a, b}));
        EXPECT_EQ(Remplace_Ligne_Fichier(c.ancienne, n, c.nom), c.remplacees);
        EXPECT_EQ(Lire_Octets(Log()), c.apres);
        // Only the file is rewritten; the list keeps its lines.
        EXPECT_EQ(liste.Lignes(), Lignes_De({a, b})) << "the in-memory log is not touched";
        EXPECT_FALSE(Fichier_Existe(Chemin(QStringLiteral("Temporaire4.txt"))));
        EXPECT_TRUE(svc->messages.empty());
    }
}

TEST_F(Journal, LineReplacementThatCannotReadOrWriteKeepsTheFile)
{
    // Twenty records take about 4000 bytes, well over the 1000-byte limit of the disk case.
    const std::string a = Record_Test("01/01/21", "F1A");
    const std::vector<std::string> beaucoup(20, a);
    const struct {
        const char *cas;
        bool fichier;
        bool lecture_seule;
        rlim_t limite;  // 0: none
    } cas[] = {
        {"no such file", false, false, 0},
        {"a disk that fills up", true, false, 1000},
        {"a file made read-only", true, true, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        svc->messages.clear();
        // Each case starts without a log, so "no such file" really has none.
        QFile::remove(Log());
        if (c.fichier)
            Ecrire_Fichier_Test(Log(), beaucoup);
        if (c.lecture_seule)
            ASSERT_TRUE(QFile::setPermissions(Log(), QFileDevice::ReadOwner));
        const auto avant = Lire_Octets(Log());
        {
            // The limit is set only where a case gives one, and it ends with the block.
            std::optional<Limite_Taille_Fichier> limite;
            if (c.limite)
                limite.emplace(c.limite);
            // Every failure returns -1, leaves the file's bytes and its existence as they were,
            // and gives one message.
            EXPECT_EQ(Remplace_Ligne_Fichier(a, a + "x", QStringLiteral("F4TST.log")), -1);
        }
        EXPECT_EQ(Lire_Octets(Log()), avant);
        EXPECT_EQ(Fichier_Existe(Log()), c.fichier);
        EXPECT_FALSE(Fichier_Existe(Chemin(QStringLiteral("Temporaire4.txt"))));
        Verifier_Message_Erreur();
        // The owner's write permission is given back after the read-only case.
        if (c.lecture_seule)
            QFile::setPermissions(Log(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}
