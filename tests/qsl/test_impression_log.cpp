/*
 * Tests the log printouts and text exports: the whole log and a line range printed, the range
 * check, the text file written by QSL state, PDF output checked with the pdftotext and pdfinfo
 * tools, and the award activation list. Impression_Log_Base gives either fixture the teardown of
 * both print windows, a check that a window has closed, and the lines of the last printed
 * document. Impression_Log_Test runs on the test log; Impression_Log_DDFM runs on the main window,
 * whose menus open Print_Log and Print_Activite. Records come from Record_Test with fixed-width
 * slices overwritten, and the expected lines are cut from those same records with Left, Mid and
 * Cadre.
 */
#include "main_window/ddfm_log_test.h"
#include "support/reglages_test.h"

#include "log/impression.h"
#include "log/reglages.h"
#include "qsl/activations.h"
#include "qsl/impression_log.h"
#include "qsl/print_activite.h"
#include "qsl/print_log.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

// A record with its remarks, reports and QSL state filled, and an award index.
std::string Record_Complet(const std::string &date, const std::string &indicatif, char etat,
                           const std::string &bande = "144 Mhz", const std::string &activite = "0")
{
    // Each replace below passes Cadre the same width as the slice it overwrites, so the fields
    // after it keep their columns.
    std::string r = Record_Test(date, indicatif, "12:00", bande, "35", "IN88AA", etat);
    r.replace(68, 10, Cadre("59", 10));
    r.replace(78, 10, Cadre("57", 10));
    r.replace(88, 22, Cadre("DFCF 35001", 22));
    // The award index field is four characters wide, which is why the activation test can store
    // values up to "1000".
    r.replace(164, 4, Cadre(activite, 4));
    r.replace(168, 30, Cadre("CHATEAU DE FOUGERES", 30));
    return r;
}

QString Sortie(const QString &programme, const QStringList &arguments)
{
    // Only standard output is kept. The wait is capped at 30 seconds, so a missing or hung tool
    // leaves the tests failing on their text checks rather than blocking.
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The log's printouts, shown by the stand-in main window, or by the real one for the tests that
// open their windows from its menus.
template <class Fenetre_Principale> class Impression_Log_Base : public Fenetre_Principale
{
protected:
    void TearDown() override
    {
        // Both print windows are unloaded before the fixture's own teardown, so a test that left
        // one open does not carry it into the next test.
        Decharger<Print_Log>();
        Decharger<Print_Activite>();
        Fenetre_Principale::TearDown();
    }
    // True once the window has been closed (and so unloaded).
    template <class T> static bool Fermee()
    {
        // A window that closes itself is only marked for deletion; the deferred deletes are
        // handled here first, so Fenetre_Chargee sees it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !Fenetre_Chargee<T>();
    }
    // The lines of the last printed document as bytes.
    std::vector<std::string> Document() const
    {
        std::vector<std::string> l;
        // The this-> is required because imp belongs to a base that depends on the template
        // parameter. An empty vector stands for "nothing printed", so back() is never called on an
        // empty list.
        if (!this->imp->documents.empty())
            for (const auto &t : this->imp->documents.back())
                l.push_back(Depuis_QString(t));
        return l;
    }
};

// Fixture whose windows are opened directly on the test log.
class Impression_Log_Test : public Impression_Log_Base<Log_Test>
{
};

// Fixture with the real main window, for tests that reach the print windows through its menu
// actions.
class Impression_Log_DDFM : public Impression_Log_Base<Fenetre_Log>
{
};

TEST_F(Impression_Log_Test, LogEntierImprimeTitreEnteteQSOPuisPiedDePage)
{
    const std::string a = Record_Complet("01/02/21", "F5ABC", '1'), b = Record_Complet("02/02/21", "G4XYZ", '4');
    Charger({a, b});
    // Expected layout: the title, a blank line, the column header, two blank lines, one row per
    // QSO, a blank line and the footer line.
    ASSERT_TRUE(Impression_Log(QStringLiteral("F6ABC")));
    const std::string entete = "  N\xb0    Date    Indicatf    Debut   Fin   Dpt   Loc     Bande    MODE     RST E     "
                               "RST R        QTH ou N\xb0 Activit\xe9";
    EXPECT_EQ(Document(), (std::vector<std::string>{"              Log de F6ABC au 09/07/2021", "", entete, "", "",
                                                    "    1 " + Left(a, 110), "    2 " + Left(b, 110), "",
                                                    Ligne_Pied_Page()}));
    // The QSO number fills five columns and is followed by a space, so 12345 takes up the whole
    // field; 6 + 110 gives the 116 characters that Ligne_Liste is cut to.
    EXPECT_EQ(Ligne_Log_Imprimee(12345, a).substr(0, 6), "12345 ");
    EXPECT_EQ(Ligne_Log_Imprimee(1, a), Left(Ligne_Liste(1, a), 116));
    EXPECT_EQ(imp->Gras(), false);
    EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
}

TEST_F(Impression_Log_Test, ControleDePlage)
{
    const QString vide = QStringLiteral("Entrez le N° de la première et de la dernière ligne a imprimer");
    const QString chiffres = QStringLiteral("Que des chiffres pour le N° de ligne");
    const QString debut = QStringLiteral("Le N° de la ligne de debut d'impression doit etre superieur a 1");
    const QString fin = QStringLiteral("Le N° de la ligne de fin d'impression n'existe pas");
    const QString ordre = QStringLiteral(" Le N° de début doit etre anterieur au N° de fin");
    const struct {
        const char *d, *f;
        QString attendu;
    } cas[] = {
        {"", "5", vide}, {"1", "", vide}, {"a", "", vide}, {"1a", "5", chiffres}, {"1", "5 ", chiffres},
        {"-1", "5", chiffres}, {"0", "5", debut}, {"1", "1", {}}, {"1", "12", {}}, {"1", "13", fin},
        {"007", "7", {}}, {"10", "9", ordre}, {"12", "12", {}}, {"1", "99999999999999999999", fin},
        {"99999999999999999999", "12", ordre}, {"00000000000000000001", "12", {}},
    };
    // Worked cases: "007" to "7" is accepted as 7 to 7; a trailing space or a minus sign fails the
    // digits check; an empty field is reported before any digit check; an end of twenty nines is
    // reported as a line that does not exist rather than overflowing, and the same value as the
    // start is reported as out of order.
    for (const auto &c : cas)
        EXPECT_EQ(Controle_Plage(QString::fromLatin1(c.d), QString::fromLatin1(c.f), 12), c.attendu)
            << c.d << " / " << c.f;
}

TEST_F(Impression_Log_DDFM, FenetreImprimeUnePlageEtSeFermeSeulementApresImpression)
{
    Charger(Records(12));
    w->Mnu_Imprime_Tout->trigger();
    Print_Log &p = Fenetre<Print_Log>();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.Debut_Ligne->text().isEmpty());

    // A refused range: the message, the window open with its values.
    p.Debut_Ligne->setText(QStringLiteral("10"));
    p.Fin_Ligne->setText(QStringLiteral("9"));
    // Command1 prints the range entered in the two fields.
    p.Command1->click();
    EXPECT_EQ(Textes_Messages(), std::vector<std::string>{" Le N° de début doit etre anterieur au N° de fin"});
    EXPECT_FALSE(Fermee<Print_Log>());
    EXPECT_TRUE(imp->documents.empty());

    // Cancel in the printer dialog: nothing printed, the window stays.
    p.Debut_Ligne->setText(QStringLiteral("007"));
    p.Fin_Ligne->setText(QStringLiteral("7"));
    imp->annuler = true;
    p.Command1->click();
    EXPECT_TRUE(imp->documents.empty());
    // A cancelled printer dialog counts as no printout, so the window keeps its values for another
    // try.
    EXPECT_FALSE(Fermee<Print_Log>());

    imp->annuler = false;
    p.Command1->click();
    EXPECT_TRUE(Fermee<Print_Log>());
    const auto d = Document();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0], "              Log de F6ABC de la ligne N\xb0 7 a la ligne N\xb0 7");
    EXPECT_EQ(d[5], "    7 " + Left(Records(12)[6], 110));

    w->Mnu_Imprime_Tout->trigger();
    Fenetre<Print_Log>().Debut_Ligne->setText(QStringLiteral("9"));
    Fenetre<Print_Log>().Fin_Ligne->setText(QStringLiteral("10"));
    Fenetre<Print_Log>().Command1->click();
    EXPECT_EQ(Document().size(), 9u);
    EXPECT_EQ(Document()[5].substr(0, 6), "    9 ");
    EXPECT_EQ(Document()[6].substr(0, 6), "   10 ");
}

TEST_F(Impression_Log_DDFM, FichierTexteDuLogSelonLEtatQSL)
{
    const std::string r[] = {Record_Complet("01/02/21", "F5AAA", '1'), Record_Complet("02/02/21", "F5BBB", '2'),
                             Record_Complet("03/02/21", "F5CCC", '3'), Record_Complet("04/02/21", "F5DDD", '4')};
    Charger({r[0], r[1], r[2], r[3]});
    w->Mnu_Imprime_Tout->trigger();
    // Command3 writes the text file and reports the name; unlike printing, it leaves the window
    // open.
    Fenetre<Print_Log>().Command3->click();
    EXPECT_EQ(Textes_Messages(), std::vector<std::string>{"Log enregistré sous le nom Log_F6ABC.txt"});
    EXPECT_FALSE(Fermee<Print_Log>());
    const auto l = Lire_Fichier_Test(Chemin(QStringLiteral("Log_F6ABC.txt")));
    // The text file has a title, a blank line, the header, a blank line and the four rows, with no
    // footer line.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "              Log de F6ABC au 09/07/2021");
    EXPECT_EQ(l[2], "  N\xb0      Date    Indicatf    Debut  FIN    Dpt  RST R   RST E  QTH/N\xb0 Activite  "
                    "Remarques/Nom Activit\xe9       QSL");
    const std::string debut = "    3   " + Left(r[2], 41) + "57      59      DFCF 35001     " +
                              Cadre("CHATEAU DE FOUGERES", 30);
    EXPECT_EQ(l[6], debut + "Re\xe7ue");
    const char *mots[] = {"Sans", "Envoy\xe9" "e", "Re\xe7ue", "Confirm\xe9" "e"};
    // From column 111 on, rows 4 to 7 end with the word for QSL states '1' to '4' in order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Mid(l[static_cast<std::size_t>(4 + i)], 111), mots[i]);

    // A failed write tells it and never says "enregistré".
    svc->messages.clear();
    {
        // The size limit makes the write fail. The file written earlier must stay as it was, as
        // the check below shows.
        Limite_Taille_Fichier limite(100);
        EXPECT_FALSE(Enregistrement_Log_Texte(QStringLiteral("F6ABC")));
    }
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Erreur")));
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("Log_F6ABC.txt"))), l);
}

TEST_F(Impression_Log_Test, LogVideEtEchecImprimante)
{
    // An empty log still gives a file with the title, blank line, header and blank line, and a
    // seven-line printout.
    EXPECT_TRUE(Enregistrement_Log_Texte(QStringLiteral("F6ABC")));
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("Log_F6ABC.txt"))).size(), 4u);
    ASSERT_TRUE(Impression_Log(QStringLiteral("F6ABC")));
    EXPECT_EQ(Document().size(), 7u);

    svc->messages.clear();
    imp->echec = true;
    EXPECT_FALSE(Impression_Log(QStringLiteral("F6ABC")));
    EXPECT_EQ(svc->messages.size(), 1u);

    // No log file: told, no printer dialog.
    svc->messages.clear();
    imp->appels.clear();
    // A call sign with no log file is turned away with a message before the printer dialog, so no
    // Choisir call is recorded.
    EXPECT_FALSE(Impression_Log(QStringLiteral("F9ZZZ")));
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(imp->Appels(Appel_Imprimante::Sorte::Choisir).empty());
}

TEST_F(Impression_Log_Test, LogImprimeEnPdf)
{
    std::vector<std::string> records;
    for (int k = 1; k <= 150; ++k)
        records.push_back(Record_Complet("01/02/21", "F" + std::to_string(k) + "AB", '1'));
    Charger(records);
    imp->pdf = Chemin(QStringLiteral("log.pdf"));
    // 150 rows do not fit on one page; pdfinfo must report exactly two pages.
    ASSERT_TRUE(Impression_Log(QStringLiteral("F6ABC")));
    const QString texte = Sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), imp->pdf, QStringLiteral("-")});
    EXPECT_TRUE(texte.contains(QStringLiteral("Log de F6ABC au 09/07/2021")));
    EXPECT_TRUE(texte.contains(QStringLiteral("150 01/02/21")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Tervane")));
    EXPECT_TRUE(Sortie(QStringLiteral("pdfinfo"), {imp->pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
}

TEST_F(Impression_Log_DDFM, ActivationsImprimeesEtEnregistrees)
{
    using namespace Reglages;
    const char *noms[] = {"QSO", "DFCF", "DMF", "DIFI", "DIFM"};
    Ecrire_Reglage_Station(Cle::NB_Activite, QStringLiteral("5"));
    for (int i = 0; i < 5; ++i)
        Ecrire_Reglage_Station(Cle::Activite_N(i), QString::fromLatin1(noms[i]));
    const std::string dmf1 = Record_Complet("01/02/21", "F5AAA", '3', "7.0 Mhz", "2");
    const std::string dmf2 = Record_Complet("03/02/21", "F5CCC", '2', "7.0 Mhz", "2");
    // Only dmf1 and dmf2 carry index 2 on 7.0 Mhz; the other F5BBB records fail on the band (14
    // Mhz) or on an index of -1 or 0.
    Charger({Record_Complet("01/01/21", "F1AAA", '1', "7.0 Mhz", "1"), dmf1,
             Record_Complet("02/02/21", "F5BBB", '1', "14 Mhz", "2"),
             Record_Complet("02/02/21", "F5BBB", '1', "7.0 Mhz", "-1"),
             Record_Complet("02/02/21", "F5BBB", '1', "7.0 Mhz", "0"), dmf2});

    w->Mnu_Print_Activite->trigger();
    Print_Activite &p = Fenetre<Print_Activite>();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.Bande_Z->count(), 17);
    EXPECT_EQ(p.Bande_Z->Texte(), QStringLiteral("7.0 Mhz"));
    // Five names are stored but four are offered, starting at DFCF, so the first name is not
    // listed; Selectionner(1) picks DMF.
    ASSERT_EQ(p.Imp_Activite->count(), 4);
    EXPECT_EQ(p.Imp_Activite->Texte(), QStringLiteral("DFCF"));
    p.Imp_Activite->Selectionner(1);

    p.Enregistrer->click();
    const QString nom = QStringLiteral("F6ABC_activations_DMF_7.0 Mhz_au_09_07_21.txt");
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Enregistré sous le nom : ") + nom});
    const auto t = Lire_Fichier_Test(Chemin(nom));
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "        F6ABC       Activations DMF contact\xe9" "es bande 7.0 Mhz au 09/07/2021 \xe0 16:30");
    // The file keeps the log numbers 2 and 6, while the printout below numbers its rows 1 and 2.
    EXPECT_EQ(t[4], Left(Ligne_Liste(2, dmf1), 116));
    EXPECT_EQ(t[5], Left(Ligne_Liste(6, dmf2), 116));
    EXPECT_EQ(t[7], Ligne_Pied_Page());

    p.Impression->click();
    EXPECT_TRUE(Fermee<Print_Activite>());
    const auto d = Document();
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[0], "          F6ABC            Liste des activations DMF contact\xe9" "es sur la bande 7.0 Mhz au "
                    "09/07/2021");
    EXPECT_EQ(d[5], "    1   " + Left(dmf1, 29) + Mid(dmf1, 37, 13) + "57      59      DFCF 35001     " +
                        Cadre("CHATEAU DE FOUGERES", 30) + "R");
    EXPECT_EQ(d[6].substr(0, 5), "    2");
    EXPECT_EQ(d[6].back(), 'E');
    EXPECT_EQ(d[8], Ligne_Pied_Page());
}

TEST_F(Impression_Log_Test, NomDeFichierSansSeparateurNiRemontee)
{
    // Slashes, backslashes and the parent-directory dots become underscores, so the award name
    // cannot move the file out of the chosen folder.
    EXPECT_EQ(Nom_Export_Texte_Activations(QStringLiteral("F6ABC"), QStringLiteral("../../x/y\\z"),
                                           QStringLiteral("7.0 Mhz"), "09/07/2021"),
              QStringLiteral("F6ABC_activations_____x_y_z_7.0 Mhz_au_09_07_21.txt"));
    // A missing count gives one award, "Err6" when its name is missing too.
    Fenetre<Print_Activite>();
    EXPECT_EQ(Fenetre<Print_Activite>().Imp_Activite->count(), 1);
    EXPECT_EQ(Fenetre<Print_Activite>().Imp_Activite->Texte(), QStringLiteral("Err6"));
}

TEST(Activations, IndexLuSurToutLeChampEtBandeEntiere)
{
    struct Cas {
        const char *champ, *bande_qso;
        int index;
        const char *bande_choisie;
        bool compte;
    };
    const Cas cas[] = {
        {"2", "7.0 Mhz", 2, "7.0 Mhz", true},     {"-1", "7.0 Mhz", 1, "7.0 Mhz", false},
        {"0", "7.0 Mhz", 1, "7.0 Mhz", false},    {"102", "7.0 Mhz", 10, "7.0 Mhz", false},
        {"102", "7.0 Mhz", 102, "7.0 Mhz", true}, {"1000", "7.0 Mhz", 10, "7.0 Mhz", false},
        {"2", "144 Mhz", 2, "14 Mhz", false},     {"2", "14 Mhz", 2, "14 Mhz", true},
    };
    // The index is read from the whole field: "102" matches index 102 but not 10, and "1000" does
    // not match 10. The band must match exactly, so 144 Mhz never counts for 14 Mhz. The values -1
    // and 0 match no index.
    for (const Cas &c : cas)
        EXPECT_EQ(QSO_De_Activite(Record_Complet("01/02/21", "F5AAA", '1', c.bande_qso, c.champ), c.index,
                                  c.bande_choisie),
                  c.compte)
            << c.champ << " " << c.bande_qso << " " << c.index;
}
