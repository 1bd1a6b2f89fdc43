/*
 * Tests the log search window: first the wildcard matcher alone, then the window opened over a log
 * of five QSOs. The fixture template loads the same five records under either main window; only
 * the double-click selection test uses the real one. Each search goes through Chercher, which
 * types into a field, presses Enter and reads back the QSO numbers of the listed lines, so
 * expected results are written as those numbers in list order. Printing and saving are checked
 * line by line against the header, result lines and footer.
 */
#include "main_window/ddfm_log_test.h"

#include "log/impression.h"
#include "tools/recherche.h"
#include "tools/recherche_indicatif.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// By these cases, a criterion without a star is a prefix, stars at both ends mean "contains", a
// leading star means "ends with", a trailing one "begins with"; a star inside, brackets and dots
// are compared as plain characters, and "", "*" and "**" match anything, the empty value included.
TEST(Joker, BeginsEndsOrContainsAsPlainText)
{
    const struct {
        const char *valeur, *critere;
        bool attendu;
    } cas[] = {
        {"F6ABC", "F6", true},     {"F5ABC", "F6", false},    {"F6", "F6", true},        {"F6ABC", "", true},
        {"F6ABC", "*ABC*", true},  {"ABCDE", "*ABC*", true},  {"F6AB", "*ABC*", false},  {"F6ABC/P", "*/P", true},
        {"F6ABC/M", "*/P", false}, {"/P", "*/P", true},       {"P", "*/P", false},       {"F6ABC", "F6*", true},
        {"F5ABC", "F6*", false},   {"F6ABC", "**", true},     {"", "**", true},          {"F6ABC", "*", true},
        {"F6A*C", "F6A*C", true},  {"F6ABC", "F6A*C", false}, {"F6ABC", "*[A-Z]*", false}, {"F6A.C", "*A.C", true},
        {"F6ABC", "*A.C", false},
    };
    // The streamed value and criterion name the failing case.
    for (const auto &c : cas)
        EXPECT_EQ(Correspond_Joker(c.valeur, c.critere), c.attendu) << c.valeur << " / " << c.critere;
}

// The search window over a log of five QSOs, shown by the stand-in main window, or by the real one
// for the tests that read its entry fields.
template <class Fenetre_Principale> class Recherche_Log : public Fenetre_Principale
{
protected:
    void SetUp() override
    {
        Fenetre_Principale::SetUp();
        // Only the fields the cases vary are passed; every record gets start 12:00 and band 144
        // Mhz.
        auto record = [](const char *date, const char *indicatif, const char *dpt, const char *locator,
                         const char *qth, const char *etat) {
            Champs_QSO c;
            c.date = date;
            c.indicatif = indicatif;
            c.debut = "12:00";
            c.bande = "144 Mhz";
            c.departement = dpt;
            c.locator = locator;
            c.qth = qth;
            c.etat_qsl = etat;
            return Construire_Enregistrement(c);
        };
        // this-> is needed because Charger belongs to a base that depends on the template
        // parameter. The records take numbers 1 to 5 in this order; note "2a" against "2A",
        // DL1ABC's empty département, the lower-case "jn41aa" and QSL states 1, 2, 3, 4 and 7.
        this->Charger({record("12/05/19", "F6ABC", "75", "JN18EU", "PARIS", "1"),
                 record("12/05/21", "F6XYZ/P", "2a", "jn41aa", "DFCF 20-001", "2"),
                 record("01/06/19", "DL1ABC", "", "JO62QM", "BERLIN", "3"),
                 record("13/05/19", "TM6ABCDEFGH", "2A", "JN41BB", "DFCF 20-002", "4"),
                 record("14/05/19", "F5AAA", "13", "JN23", "MARSEILLE", "7")});
        // The search window is created only once the five records are loaded.
        r = &Fenetre<Recherche_Indicatif>();
    }
    void TearDown() override
    {
        // The search window goes before the main window it reads from.
        Decharger<Recherche_Indicatif>();
        Fenetre_Principale::TearDown();
    }
    // Types into the field and presses Enter; the numbers of the QSOs found.
    std::vector<int> Chercher(Champ *champ, const QString &texte)
    {
        // keyClicks adds to what the field holds, so a field left filled would change the next
        // search.
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
        std::vector<int> n;
        // Numero_De_Ligne reads each result line's QSO number, so the vector keeps the list order.
        for (const std::string &l : r->QSO_Effectues->modele()->Lignes())
            n.push_back(Numero_De_Ligne(l));
        return n;
    }
    Recherche_Indicatif *r = nullptr;
};
class Recherche : public Recherche_Log<Log_Test>
{
};
class Recherche_DDFM : public Recherche_Log<Fenetre_Log>
{
};

} // namespace

TEST_F(Recherche, OpensEmptyOnTheCallSignCriterion)
{
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Moteur de recherche"));
    // Option1 is indexed from 1; option 1 is the call sign.
    EXPECT_TRUE(r->Option1[1]->isChecked());
    Verifier_Entete(r->Label13, r->QSO_Effectues, Colonnes_Marques_QSL("QTH ou N° activation"));
    EXPECT_EQ(r->QSO_Effectues->Nombre(), 0);
}

TEST_F(Recherche, TheButtonsShowTheirWholeCaptions)
{
    for (QPushButton *b : {r->Imprimer, r->Enregistrer, r->Command1}) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        // The room for the caption is the style's contents rectangle, so a caption wider than that
        // fails even if the button itself is wide enough.
        const QRect dedans = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), dedans.width()) << b->text().toStdString();
    }
}

// Options 1 to 5 are call sign, date, département, locator and QTH or reference. "TM6ABCDEFGH"
// finds nothing while "TM6ABCDEFG" finds QSO 4; "2a" finds 2 and "2A" finds 4, so the département
// compares case; "  " finds DL1ABC, whose département is empty.
TEST_F(Recherche, EachCriterionFindsItsQsosInListOrder)
{
    const struct {
        int option;
        const char *texte;
        std::vector<int> attendus;
    } cas[] = {
        {1, "f6", {1, 2}},   {1, "*ABC*", {1, 3, 4}}, {1, "*/P", {2}},    {1, "F6*", {1, 2}},
        {1, "**", {1, 2, 3, 4, 5}},  {1, "*", {1, 2, 3, 4, 5}},
        {1, "TM6ABCDEFGH", {}},      {1, "TM6ABCDEFG", {4}},              // the first 10 characters only
        {2, "12/05", {1, 2}},        {2, "*/05/19", {1, 4, 5}},
        {3, "2a", {2}},      {3, "2A", {4}},          {3, "  ", {3}},
        {4, "JN41", {4}},            {4, "*18EU", {1}},                   // "jn41aa" stays lower case
        {5, "DFCF", {2, 4}},         {5, "20-002", {4}},
    };
    for (const auto &c : cas) {
        r->Option1[static_cast<std::size_t>(c.option)]->Selectionner();
        Champ *champ = r->Champ_De_Critere(c.option);
        svc->messages.clear();
        EXPECT_EQ(Chercher(champ, QString::fromLatin1(c.texte)), c.attendus) << c.option << " " << c.texte;
        // An empty result gives exactly one message, any other result none.
        EXPECT_EQ(svc->messages.size(), c.attendus.empty() ? 1u : 0u) << c.texte;
        if (c.attendus.empty())
            EXPECT_EQ(svc->messages.back().texte, QStringLiteral("Pas de QSO trouvé"));
        // All five fields are emptied after a search, not only the one used.
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(r->Champ_De_Critere(i)->text().isEmpty()) << "fields emptied after " << c.texte;
        EXPECT_TRUE(r->Option1[static_cast<std::size_t>(c.option)]->isChecked());
    }
}

TEST_F(Recherche, ResultLinesCarryTheirMarksAndABadStateNone)
{
    // "**" matches all five QSOs.
    Chercher(r->Indica, QStringLiteral("**"));
    const auto &l = r->QSO_Effectues->modele()->Lignes();
    ASSERT_EQ(l.size(), 5u);
    // From the states: 1 marks nothing, 2 the sent QSL, 3 the received one, 4 both, and 7 nothing.
    const char *marques[] = {" .       . ", " X       . ", " .       X ", " X       X ", " .       . "};
    for (std::size_t i = 0; i < 5; ++i) {
        // Result lines are 129 characters; their first 116 are the main list's lines unchanged.
        ASSERT_EQ(l[i].size(), 129u);
        EXPECT_EQ(l[i].substr(118), marques[i]) << i;
        EXPECT_EQ(l[i].substr(0, 116), Lignes_Liste()[i].substr(0, 116));
    }
}

TEST_F(Recherche, EnterChecksEachFieldBeforeSearching)
{
    const struct {
        int champ;
        const char *texte;
        const char16_t *message;
        // vide_apres: whether the field is empty after the refused Enter.
        bool vide_apres;
    } cas[] = {
        {1, "F6ABCDEFGHIJK", u"Attention 12 caracteres maxi pour l'indicatif", false},
        {1, "", u"Entrez un indicatif", true},
        {2, "12/05/2019", u"Attention 8 caracteres maxi pour la date (format jj/mm/aa)", false},
        {2, "", u"Entrez une date", true},
        {3, "7", u"Attention 2 caracteres pour le departement", false},
        {3, "", u"Attention 2 caracteres pour le departement", true},
        {4, "JN18EUX", u"Attention 6 pour le locator", true},
        {4, "", u"Entrez un locator", true},
        {5, "ABCDEFGHIJKLMNOPQRSTU", u"Attention 20 caracteres maxi pour le QTH ou la reference", false},
        {5, "", u"Entrez une reference", true},
    };
    for (const auto &c : cas) {
        svc->messages.clear();
        Champ *champ = r->Champ_De_Critere(c.champ);
        // A refused case may leave its text, so the field is cleared before typing.
        champ->clear();
        Chercher(champ, QString::fromLatin1(c.texte));
        ASSERT_EQ(svc->Textes(), std::vector<QString>{QString::fromUtf16(c.message)}) << c.texte;
        EXPECT_EQ(champ->text().isEmpty(), c.vide_apres) << c.texte;
        // A refused check never runs the search, so the result list stays empty.
        EXPECT_EQ(r->QSO_Effectues->Nombre(), 0) << "no search after a failed check";
    }
}

TEST_F(Recherche, FieldsAndOptionsFollowEachOther)
{
    // A click in a field chooses its option; choosing an option puts the focus in its field.
    QTest::mouseClick(r->Loca, Qt::LeftButton);
    // Clicking the locator field checks option 4 and unchecks the call sign.
    EXPECT_TRUE(r->Option1[4]->isChecked());
    EXPECT_FALSE(r->Option1[1]->isChecked());
    r->Option1[2]->Selectionner();
    EXPECT_EQ(r->focusWidget(), r->Data);

    // With "Date" chosen, Enter in the call-sign field passes its own checks and searches with
    // the (empty) date: every QSO.
    EXPECT_EQ(Chercher(r->Indica, QStringLiteral("ZZ9")), (std::vector<int>{1, 2, 3, 4, 5}));
    // Lower-case letters turn to upper case, except in the département field.
    QTest::keyClicks(r->Refa, QStringLiteral("paris"));
    // "2a" is kept lower case, as the département search compares case.
    QTest::keyClicks(r->Depa, QStringLiteral("2a"));
    EXPECT_EQ(r->Refa->text(), QStringLiteral("PARIS"));
    EXPECT_EQ(r->Depa->text(), QStringLiteral("2a"));
}

TEST_F(Recherche_DDFM, DoubleClickSelectsTheQsoByItsNumberAndCloses)
{
    // "DL1" finds only QSO 3, DL1ABC.
    Chercher(r->Indica, QStringLiteral("DL1"));
    ASSERT_EQ(r->QSO_Effectues->Nombre(), 1);
    QPointer<Recherche_Indicatif> p(r);
    r->QSO_Effectues->Surligner(0);
    emit r->QSO_Effectues->double_clic();
    // Running the deferred deletes lets the QPointer show whether the window was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull()) << "the window closes and is unloaded";
    // QSO number 3 sits at index 2 of the main list.
    EXPECT_EQ(w->Liste_QSO->Index(), 2);
    EXPECT_EQ(Principal()->Log().Numero_Selectionne(), 3);
    EXPECT_EQ(Ligne_Selectionnee(), Lignes_Liste()[2]);
    EXPECT_EQ(w->Indicatif_A->text(), QStringLiteral("DL1ABC"));
}

TEST_F(Recherche, DoubleClickOnANumberNoLongerInTheLogSelectsNothing)
{
    // "F5" finds QSO 5, then the log is reloaded with fewer records so that number is gone.
    Chercher(r->Indica, QStringLiteral("F5"));
    ASSERT_EQ(r->QSO_Effectues->Nombre(), 1);
    Charger(Records(3));
    // The log selection is cleared first, so an index of -1 afterwards shows nothing was selected,
    // not an old selection kept.
    principal->log.Surligner(-1);
    r->QSO_Effectues->Surligner(0);
    emit r->QSO_Effectues->double_clic();
    EXPECT_EQ(principal->log.Index(), -1);
}

TEST_F(Recherche, PrintsTheResultWithTitleHeadingAndFooter)
{
    r->Imprimer->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Pas de QSO a imprimer")});
    EXPECT_TRUE(imp->appels.empty());

    Chercher(r->Indica, QStringLiteral("F6"));
    // annuler makes the print dialog answer as cancelled.
    imp->annuler = true;
    r->Imprimer->click();
    EXPECT_TRUE(imp->documents.empty()) << "a cancelled dialog prints nothing";
    imp->annuler = false;
    r->Imprimer->click();
    ASSERT_EQ(imp->documents.size(), 1u);
    const std::vector<QString> &d = imp->documents[0];
    // Eight lines: title, blank, header, one more line, the two QSOs found, blank, footer.
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0], QStringLiteral("          Extrait du log de F6ABC le 09/07/2021"));
    EXPECT_TRUE(d[1].isEmpty());
    // The printed header is 130 characters with "QSLE    QSLR" at 118, one further right than in
    // the saved file.
    EXPECT_EQ(d[2].size(), 130);
    EXPECT_EQ(d[2].mid(118), QStringLiteral("QSLE    QSLR"));
    EXPECT_EQ(d[4], Vers_QString(r->QSO_Effectues->Ligne(0)));
    EXPECT_EQ(d[4].indexOf(QLatin1Char('X')) , -1);
    // F6XYZ/P has QSL state 2, so only the sent mark shows.
    EXPECT_EQ(d[5].at(119), QLatin1Char('X')) << "under the second letter of QSLE";
    EXPECT_TRUE(d[6].isEmpty());
    EXPECT_EQ(d[7], Vers_QString(Ligne_Pied_Page()));
    // The printer choice uses bold Courier New 7, while the last call is not bold.
    const Appel_Imprimante choix = imp->Appels(Appel_Imprimante::Sorte::Choisir).back();
    EXPECT_EQ(choix.police, QStringLiteral("Courier New"));
    EXPECT_EQ(choix.taille, 7);
    EXPECT_TRUE(choix.gras);
    EXPECT_FALSE(imp->appels.back().gras);
    EXPECT_EQ(r->QSO_Effectues->Nombre(), 2) << "the result stays";
}

TEST_F(Recherche, SavesTheExtractUnderTheDatedNameAndTellsOnlyASuccess)
{
    r->Enregistrer->click();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Pas de QSO a enregistrer")});
    svc->messages.clear();

    Chercher(r->Indica, QStringLiteral("DL"));
    svc->local = QDateTime(QDate(2024, 3, 3), QTime(9, 5));
    r->Enregistrer->click();
    // The name takes the call sign and the local date as dd_mm_yy: 3 March 2024 gives 03_03_24.
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Enregistré sous le nom : F6ABC_Extrait_log_03_03_24")});
    const auto lignes = Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Extrait_log_03_03_24.txt")));
    ASSERT_EQ(lignes.size(), 7u);
    EXPECT_EQ(lignes[0], "          Extrait du log de F6ABC le 03/03/2024");
    EXPECT_EQ(lignes[2].size(), 129u);
    EXPECT_EQ(lignes[2].substr(117), "QSLE    QSLR");
    EXPECT_EQ(lignes[4], r->QSO_Effectues->Ligne(0));
    // DL1ABC has state 3, so only the received mark shows.
    EXPECT_EQ(lignes[4][127], 'X') << "under the third letter of QSLR";
    EXPECT_EQ(lignes[6], Ligne_Pied_Page());
    const auto octets = Lire_Octets(Chemin(QStringLiteral("F6ABC_Extrait_log_03_03_24.txt")));
    // The extract is written with CR LF line ends.
    EXPECT_NE(octets->find("\r\n"), std::string::npos);

    // A file that cannot be written is told, and no success is shown.
    svc->messages.clear();
    svc->local = QDateTime(QDate(2024, 3, 4), QTime(9, 5));
    // A folder made under the file's dated name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("F6ABC_Extrait_log_04_03_24.txt"))));
    r->Enregistrer->click();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("L'extrait n'a pas pu être enregistré")));
}
