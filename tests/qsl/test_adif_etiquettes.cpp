/*
 * Tests how the QSL label export turns chosen log QSOs into an ADIF file and then, if asked, marks
 * them as sent. Record builds fixed-width log records that differ only in the fields a case needs.
 * The Etiquettes_Log fixture loads five QSOs with QSL states 1, 2, 3, 4 and 1, and chooses QSOs
 * through the Select_QSO window the way a QSL list does. Each test then clicks the ADIF button and
 * scripts the message-box answers through svc->reponses. The OK for the saved file comes first,
 * then Oui or Non for the log update.
 */
#include "main_window/ddfm_log_test.h"
#include "support/reglages_test.h"

#include "interchange/export_adif_fenetre.h"
#include "log/marques_qsl.h"
#include "log/reglages.h"
#include "qsl/adif_etiquettes.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

namespace {

// The start and end times, mode, sent report and sent date are fixed, so the tests can predict the
// time_on, time_off and rst_sent fields and see whether the sent date survives marking.
std::string Record(const std::string &date, const std::string &appel, char etat, const std::string &bande = "144 Mhz",
                   const std::string &locator = "", const std::string &dpt = "", const std::string &qth = "",
                   const std::string &remarques = "", const std::string &rst_recu = "57")
{
    Champs_QSO c;
    c.date = date;
    c.indicatif = appel;
    c.debut = "08:35";
    c.fin = "08:40";
    c.departement = dpt;
    c.locator = locator;
    c.bande = bande;
    c.mode = "SSB";
    c.rst_envoye = "59";
    c.rst_recu = rst_recu;
    c.qth = qth;
    // The QSL state is one character from '1' to '4'; the format cases map it to QSL_RCVD/QSL_SENT
    // as 1=N/N, 2=N/Y, 3=Y/N and 4=Y/Y.
    c.etat_qsl = std::string(1, etat);
    c.date_qsl_envoyee = "01/01/20";
    c.remarques = remarques;
    return Construire_Enregistrement(c);
}

// The labels' ADIF file over a log of five QSOs, shown by the stand-in main window, or by the real
// one for the tests that look at its board.
template <class Fenetre_Principale> class Etiquettes_Log : public Fenetre_Principale
{
protected:
    void SetUp() override
    {
        Fenetre_Principale::SetUp();
        // The backup path is a folder plus a stem; the label file must land in Dossier(), the
        // folder part of this value.
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, this->Dossier() + QStringLiteral("/F6ABC"));
        // The states 1, 2, 3, 4, 1 cover every state once, plus a second '1' that no test chooses,
        // so the tests can check that an unchosen QSO stays as it was.
        this->Charger({Record("01/02/21", "F1AAA", '1'), Record("02/02/21", "F1BBB", '2'), Record("03/02/21", "F1CCC", '3'),
                       Record("04/02/21", "F1DDD", '4'), Record("05/02/21", "F1EEE", '1')});
    }
    void TearDown() override
    {
        // Unloads the three windows a test may have opened before the base TearDown runs, so that
        // no window outlives the fixture.
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Decharger<Export_Adif>();
        Fenetre_Principale::TearDown();
    }
    // Chooses these QSOs (0-based positions of the main list) as a QSL list hands them over.
    void Choisir(const std::vector<int> &positions)
    {
        // Without this flag the Select_QSO window is not treated as filled by a QSL list.
        Liste_QSL_Preremplie() = true;
        std::vector<std::string> l;
        for (int p : positions)
            l.push_back(Ligne_Marques_QSL(Principal()->Log().Ligne(p)));
        // Lines are added in the given order, and the ADIF records follow that order: Choisir({2,
        // 0}) writes F1CCC before F1AAA.
        Fenetre<Select_QSO>().Ajouter_Lignes(l);
        Fenetre<Select_QSO>().Select_All->click();
    }
    // The expected name has a fixed date and time part, so the file's name is checked exactly and
    // not just found by a pattern.
    QString Fichier_ADIF() const { return this->Chemin(QStringLiteral("Etiquette_F6ABC_2021_07_09_1630.adi")); }
    // Reads the QSL state of each log record from column 134 in log order; the marking tests check
    // that only this column changes.
    std::vector<char> Etats() const
    {
        std::vector<char> e;
        for (const auto &r : Lire_Fichier_Test(this->Fichier_Log()))
            e.push_back(r[134]);
        return e;
    }
};

class Fichier_Etiquettes : public Etiquettes_Log<Log_Test>
{
};

// Runs the fixture over the real main window, so a test can read the board's cells, title and
// band.
class Fichier_Etiquettes_DDFM : public Etiquettes_Log<Fenetre_Log>
{
};

} // namespace

// Checks that the optional gridsquare, comment, APP_LOGGER32_USER_1 and QTH fields appear only
// when they are filled, while rst_rcvd is always written, even as <rst_rcvd:0>. Two-digit years
// pivot at 50: 98 gives 1998, 49 gives 2049 and 50 gives 1950.
TEST(Format_ADIF_Etiquettes, RecordsWithAndWithoutTheOptionalFields)
{
    const struct {
        std::string record, attendu;
    } cas[] = {
        {Record("12/03/21", "F1AAA", '3', "24 Ghz", "JN18EU", "2a", "DFCF 34005", "Merci"),
         "<call:5>F1AAA <gridsquare:6>JN18EU <band:6>1.25cm <mode:3>SSB <qso_date:8>20210312 <time_on:4>0835 "
         "<time_off:4>0840 <rst_sent:2>59 <rst_rcvd:2>57 <comment:5>Merci <APP_LOGGER32_USER_1:2>2a "
         "<QTH:10>DFCF 34005 <QSL_RCVD:1>Y <QSL_SENT:1>N<eor>"},
        // Optional fields absent, empty report, a band in other letter case, a year of 98.
        {Record("05/06/98", "F1BBB", '2', "24 GHZ", "", "", "", "", ""),
         "<call:5>F1BBB <band:4>XX.m <mode:3>SSB <qso_date:8>19980605 <time_on:4>0835 <time_off:4>0840 "
         "<rst_sent:2>59 <rst_rcvd:0> <QSL_RCVD:1>N <QSL_SENT:1>Y<eor>"},
        {Record("31/12/49", "F1CCC", '4', "432 Mhz"),
         "<call:5>F1CCC <band:4>70cm <mode:3>SSB <qso_date:8>20491231 <time_on:4>0835 <time_off:4>0840 "
         "<rst_sent:2>59 <rst_rcvd:2>57 <QSL_RCVD:1>Y <QSL_SENT:1>Y<eor>"},
        {Record("01/01/50", "F1DDD", '1', "Mhz"),
         "<call:5>F1DDD <band:4>XX.m <mode:3>SSB <qso_date:8>19500101 <time_on:4>0835 <time_off:4>0840 "
         "<rst_sent:2>59 <rst_rcvd:2>57 <QSL_RCVD:1>N <QSL_SENT:1>N<eor>"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Enregistrement_ADIF_Etiquette(c.record), c.attendu);
    // Bands map through exact text: "24 GHZ", "144 MHZ", a bare "Mhz" and the empty string all
    // fall back to XX.m.
    const struct {
        const char *texte, *adif;
    } bandes[] = {{"1.8 Mhz", "160m"}, {"10 Mhz", "30m"}, {"144 Mhz", "2m"}, {"1.3 Ghz", "23cm"},
                  {"10 Ghz", "3cm"},   {"24 Ghz", "1.25cm"}, {"144 MHZ", "XX.m"}, {"", "XX.m"}};
    for (const auto &b : bandes)
        EXPECT_EQ(Bande_ADIF_Etiquette(b.texte), b.adif) << b.texte;
}

// The Export_Adif window is opened first to check that the label export closes it.
TEST_F(Fichier_Etiquettes, WritesTheFileInTheBackupFolderAndNoLeavesTheLogByteIdentical)
{
    Fenetre<Export_Adif>();
    Choisir({2, 0});
    const auto avant = Lire_Octets(Fichier_Log());
    const auto liste_avant = Lignes_Liste();
    Etiquettes &e = Fenetre<Etiquettes>();
    e.RxTx->setText(QStringLiteral(" FT847 "));
    e.Antenne->setText(QStringLiteral("Yagi"));
    // The first answer closes the file-saved message, and the Non refuses the log update, so the
    // log must stay byte-identical.
    svc->reponses = {Reponse::OK, Reponse::Non};
    e.ADIF->click();

    const auto l = Lire_Fichier_Test(Fichier_ADIF());
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], Depuis_QString(QStringLiteral("Exportation pour impression étiquettes du log Tervane de F6ABC au format ADIF")));
    EXPECT_EQ(l[1], "");
    EXPECT_FALSE(l[2].empty());
    EXPECT_EQ(l[5], "<eoh>");
    EXPECT_EQ(l[6], Enregistrement_ADIF_Etiquette(Record("03/02/21", "F1CCC", '3')));
    EXPECT_EQ(l[7], Enregistrement_ADIF_Etiquette(Record("01/02/21", "F1AAA", '1')));
    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_EQ(svc->messages[0].texte, QStringLiteral("le fichier :  Etiquette_F6ABC_2021_07_09_1630.adi\r\n\r\n"
                                                     "              a été sauvegardé dans le répertoire \r\n\r\n") +
                                          Dossier());
    EXPECT_EQ(svc->messages[1].texte, QStringLiteral("   Voulez vous mettre à jour le log ?"));
    EXPECT_EQ(svc->messages[1].boutons, Boutons::Oui_Non);
    EXPECT_EQ(Lire_Octets(Fichier_Log()), avant);
    EXPECT_EQ(Lignes_Liste(), liste_avant);
    // The transceiver and antenna texts are stored in the station settings exactly as typed, with
    // their spaces, while the language key is never written.
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Transceiver, {}), QStringLiteral(" FT847 "));
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Antenne, {}), QStringLiteral("Yagi"));
    EXPECT_FALSE(Reglages::Lire_Station_Present(Reglages::Cle::Language).has_value());
    EXPECT_FALSE(Fenetre_Chargee<Export_Adif>());
}

// With the answer Oui, only states 1 and 3 move to 2 and 4; a QSO already sent (2 or 4) and the
// unchosen fifth QSO keep their state.
TEST_F(Fichier_Etiquettes, YesMarksOneAndThreeAsSentWithoutADate)
{
    Choisir({0, 1, 2, 3});
    const auto avant = Lire_Fichier_Test(Fichier_Log());
    svc->reponses = {Reponse::OK, Reponse::Oui};
    Fenetre<Etiquettes>().ADIF->click();
    EXPECT_EQ(Etats(), (std::vector<char>{'2', '2', '4', '4', '1'}));
    const auto apres = Lire_Fichier_Test(Fichier_Log());
    ASSERT_EQ(apres.size(), avant.size());
    // Each 199-byte record changes only at column 134, so the sent date and every other field are
    // kept.
    for (std::size_t i = 0; i < apres.size(); ++i) {
        EXPECT_EQ(apres[i].size(), 199u);
        EXPECT_EQ(apres[i].substr(0, 134), avant[i].substr(0, 134));
        EXPECT_EQ(apres[i].substr(135), avant[i].substr(135)) << "the sent date is kept";
    }
    EXPECT_EQ(Records_Liste(), apres);
    // The file written before the question tells the states as they were.
    const auto l = Lire_Fichier_Test(Fichier_ADIF());
    EXPECT_NE(l[6].find("<QSL_SENT:1>N"), std::string::npos);
    EXPECT_NE(l[8].find("<QSL_RCVD:1>Y <QSL_SENT:1>N"), std::string::npos);
}

// Marking the QSOs as sent recounts the board on its band: "Contacté" becomes "QSL envoyée" and
// "QSL Reçue" becomes "Confirmé".
TEST_F(Fichier_Etiquettes_DDFM, MarkingAsSentRecountsTheBoard)
{
    // The third QSO is on 432 Mhz, so recounting the 144 Mhz board must use only the first two:
    // department 65 goes from state 1 to QSL_2 and 35 from 3 to QSL_4.
    Charger({Record("01/02/21", "F1AAA", '1', "144 Mhz", "", "65"), Record("02/02/21", "F1BBB", '3', "144 Mhz", "", "35"),
             Record("03/02/21", "F1CCC", '1', "432 Mhz", "", "22")});
    w->Recompter_Tableau("144 Mhz", QStringLiteral(" Départements sur "));
    Choisir({0, 1, 2});
    svc->reponses = {Reponse::OK, Reponse::Oui};
    Fenetre<Etiquettes>().ADIF->click();
    ASSERT_EQ(Etats(), (std::vector<char>{'2', '4', '2'}));
    EXPECT_EQ(Fond_De(w->Dpt[65]), Couleurs::QSL_2);
    EXPECT_EQ(Fond_De(w->Dpt[35]), Couleurs::QSL_4);
    Verifier_Tableau(*w, "144 Mhz");
}

// A board showing locator squares is recounted as squares: it stays in its mode, on its field.
TEST_F(Fichier_Etiquettes_DDFM, MarkingAsSentKeepsTheBoardOnItsSquares)
{
    // In square mode the board cell is the two digits after the field letters: JN23KB gives cell
    // 23 and JN32AA gives cell 32.
    Charger({Record("01/02/21", "F1AAA", '1', "144 Mhz", "JN23KB", "13"),
             Record("02/02/21", "F1BBB", '3', "144 Mhz", "JN32AA", "57")});
    w->Recompter_Tableau("144 Mhz", QStringLiteral(" Départements sur "));
    // Switching to square mode before marking checks that the recount keeps the option, the title
    // and the band.
    w->Option1_2->Selectionner();
    ASSERT_EQ(w->Frame3->title(), QStringLiteral(" 2 moyens carrés dans le carré JN"));
    Choisir({0, 1});
    svc->reponses = {Reponse::OK, Reponse::Oui};
    Fenetre<Etiquettes>().ADIF->click();
    ASSERT_EQ(Etats(), (std::vector<char>{'2', '4'}));
    EXPECT_TRUE(w->Option1_2->isChecked());
    EXPECT_EQ(Fond_De(w->Dpt[23]), Couleurs::QSL_2);
    EXPECT_EQ(Fond_De(w->Dpt[32]), Couleurs::QSL_4);
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 2 moyens carrés dans le carré JN"));
    EXPECT_EQ(w->Bande_DDFM->Texte(), QStringLiteral("144 Mhz"));
}

// Matching goes by the content of the chosen line and not by its position. After the first QSO is
// deleted, position 0 holds F1BBB and the fifth QSO has moved to position 3, so neither choice is
// found.
TEST_F(Fichier_Etiquettes, AStaleChoiceIsReportedNeverTakenFromAnotherQSO)
{
    Choisir({0, 4});
    // QSO 1 is deleted after it was chosen: the QSO now numbered 1 is another one.
    const auto lignes = Records_Liste();
    Charger({lignes[1], lignes[2], lignes[3], lignes[4]});
    // The answers are, in order: OK for the list of QSOs not found, OK for the saved file, Oui for
    // the update, and OK for the warning that they were not marked.
    svc->reponses = {Reponse::OK, Reponse::OK, Reponse::Oui, Reponse::OK};
    Fenetre<Etiquettes>().ADIF->click();

    const auto l = Lire_Fichier_Test(Fichier_ADIF());
    // Six lines means the five header lines alone, with no record: nothing was written from the
    // wrong QSO.
    ASSERT_EQ(l.size(), 6u) << "QSO 5 is now QSO 4: the chosen line no longer matches either";
    const auto textes = svc->Textes();
    ASSERT_EQ(textes.size(), 4u);
    EXPECT_TRUE(textes[0].startsWith(QStringLiteral("Ces QSO ne sont plus dans le log")));
    EXPECT_TRUE(textes[0].contains(QStringLiteral("F1AAA")));
    EXPECT_TRUE(textes[0].contains(QStringLiteral("F1EEE")));
    EXPECT_TRUE(textes[3].contains(QStringLiteral("n'ont pas été marqués")));
    EXPECT_EQ(Etats(), (std::vector<char>{'2', '3', '4', '1'})) << "nothing marked";
}

TEST_F(Fichier_Etiquettes, NoUsableBackupFolderWritesNothingAndAsksNothing)
{
    Choisir({0});
    // Both a missing path and a folder that does not exist must end with a single "not written"
    // message, and no log-update question follows.
    for (const QString &chemin : {Reglages::Pas_De_Chemin, Dossier() + QStringLiteral("/absent/F6ABC")}) {
        svc->messages.clear();
        Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, chemin);
        Fenetre<Etiquettes>().ADIF->click();
        ASSERT_EQ(svc->messages.size(), 1u) << chemin.toStdString();
        EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("n'a pas été écrit"))) << chemin.toStdString();
    }
    EXPECT_EQ(Etats(), (std::vector<char>{'1', '2', '3', '4', '1'}));

    // The folder part of the prefix, whatever the stem's length.
    Ecrire_Reglage_Station(Reglages::Cle::Chemin_Sauvegarde, Dossier() + QStringLiteral("\\x"));
    // A backslash also splits the folder from the stem, so the file is written to Dossier() even
    // though the stem "x" is shorter than "F6ABC".
    svc->reponses = {Reponse::OK, Reponse::Non};
    Fenetre<Etiquettes>().ADIF->click();
    EXPECT_TRUE(Fichier_Existe(Fichier_ADIF()));
}

// Works directly on list lines, without any window. QSO 0 is chosen twice, yet it must be marked
// only once.
TEST(Marquer_QSL_Envoyees, TableOfStatesAndAQSOChosenTwice)
{
    std::vector<std::string> liste;
    const char etats[] = {'1', '2', '3', '4', '1'};
    for (int i = 0; i < 5; ++i)
        liste.push_back(Ligne_Liste(i + 1, Record("01/02/21", "F1AA" + std::to_string(i), etats[i])));
    std::vector<std::string> choisies;
    for (int i : {0, 1, 2, 3, 0})
        choisies.push_back(Ligne_Marques_QSL(liste[static_cast<std::size_t>(i)]));
    const Marquage_QSL m = Marquer_QSL_Envoyees(liste, choisies);
    EXPECT_TRUE(m.introuvables.empty());
    // Only the QSOs in states 1 and 3 (positions 0 and 2) change; the duplicate choice of position
    // 0 adds no second entry.
    ASSERT_EQ(m.changees.size(), 2u);
    EXPECT_EQ(m.changees[0].first, 0);
    // In a list line the state sits at column 140, six places after its log column 134, and a list
    // line is 205 bytes against a record's 199. The changed line is expected to end in '*'.
    EXPECT_EQ(m.changees[0].second.substr(140, 2), "2 ");
    EXPECT_EQ(m.changees[1].first, 2);
    EXPECT_EQ(m.changees[1].second.substr(140, 2), "4 ");
    EXPECT_EQ(m.changees[1].second.size(), 205u);
    EXPECT_EQ(m.changees[1].second.back(), '*');
}
