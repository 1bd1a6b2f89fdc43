// Start-up, log loading, missing-file window and shutdown of the main window.
#include "main_window/support_demarrage.h"

#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "main_window/station.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/widgets/notice.h"
#include "platform/registre.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <QTest>
#include <QTimer>

using namespace Reglages;

namespace {
// The whole first-installation message, compared by its full text.
const QString Premiere = QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator");

// Gives a boolean in the stored form the store itself uses, Base_Registre::Vrai or
// Base_Registre::Faux.
QString Ecrit(bool b) { return b ? Base_Registre::Vrai : Base_Registre::Faux; }
} // namespace

class Demarrage : public Test_Fenetre_Principale {};

TEST_F(Demarrage, EmptyStoreGivesTheDefaultsAndAsksForTheStation)
{
    EXIGER_LECTEUR_LOG();
    int messages_avant_station = -1;
    // The station window is replaced by a lambda that records how many messages were already shown
    // when it opens; the value 1 proves the message came first.
    Station::Affichage_Modal = [&](Station &) { messages_avant_station = static_cast<int>(svc->messages.size()); };
    DDFM w;
    // The start-up work runs in Form_Load, not in the constructor.
    w.Form_Load();

    ASSERT_EQ(svc->Textes(), std::vector<QString>{Premiere});
    EXPECT_EQ(messages_avant_station, 1) << "the message comes first, then the station window";
    // With an empty store the station is FXXXX with locator "------".
    EXPECT_EQ(G().Indicatif_Station, "FXXXX");
    EXPECT_EQ(w.I_Station->text(), "FXXXX");
    EXPECT_EQ(w.L_Station->text(), "------");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Orbel_Tervane      Révision  6.4.3n"));
    // Each menu option is a pair of entries, so both entries are checked to see that exactly one
    // of them is ticked.
    EXPECT_TRUE(w.Mnu_UTC_Oui->isChecked() && !w.Mnu_UTC_Non->isChecked());
    EXPECT_TRUE(w.Mnu_Sep_Non->isChecked() && !w.Mnu_Sep_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_Auto_Oui->isChecked() && !w.Mnu_Auto_Non->isChecked());
    EXPECT_TRUE(w.Mnu_Exp_Non->isChecked() && !w.Mnu_Exp_Oui->isChecked());
    EXPECT_EQ(w.Label15->text(), "Date automatique");
    EXPECT_EQ(w.Bande_A->currentText(), "1.8 Mhz");
    EXPECT_EQ(w.Etat.Bande_Saisie, "1.8 Mhz");
    EXPECT_EQ(w.Etat.Bande_Tableau, "1.8 Mhz");
    EXPECT_EQ(w.Mode_A->currentText(), "AM");

    // The blank template log is the running log: empty, QSO 1 next.
    EXPECT_EQ(w.Liste_QSO->Nombre(), 0);
    // Index -1: nothing is selected in an empty list.
    EXPECT_EQ(w.Liste_QSO->Index(), -1);
    EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 1"));
    EXPECT_EQ(w.Frame3->title(), QString::fromUtf8(" 0 Départements sur 1.8 Mhz"));

    // Award list (5 names "err1") and award file (2 lines "XXX") from an empty section.
    ASSERT_EQ(w.Activ_A->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.Activ_A->itemText(i), "err1");
    EXPECT_EQ(w.Activ_A->currentIndex(), 0);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("FXXXX_Activite.txt")), (std::vector<std::string>{"XXX", "XXX"}));

    // The revision is written under the station's section, with its leading space.
    EXPECT_EQ(Lire_Section("FXXXX", Cle::Revision), " 6.4.3n");
    // The store's folder setting and the backup folder both default to Dossier().
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Chemin_Repertoire, ""), Dossier());
    EXPECT_EQ(G().Chemin_Sauvegarde, Dossier());
    EXPECT_EQ(G().Numero_Sauvegarde, 1);
    EXPECT_EQ(G().Delta_Sauvegarde, "10");
    EXPECT_EQ(G().Sauvegarde_ADIF, 0);
    EXPECT_EQ(G().Sauvegarde_Fin, 0);

    // The history text holds 14 "\r\n" line ends and begins with the line given below.
    EXPECT_EQ(w.Historique.count(QStringLiteral("\r\n")), 14);
    EXPECT_TRUE(w.Historique.startsWith(
        QString::fromUtf8("V6.0.0   le 31/11/2007 création Orbel_Tervane a partir de Tervane Rev 5.6.8\r\n")));
    EXPECT_TRUE(w.Label29->text().startsWith("  Indicatif             Debut"));
    EXPECT_FALSE(w.Enregistrer->isEnabled());
    EXPECT_FALSE(w.Effacer->isEnabled());
    EXPECT_TRUE(w.Etat.Clic_Liste_Actif);
    // The start-up leaves Timer1 running.
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(Demarrage, StoredStationIsShownWithItsOptionsAndItsLastLineHighlighted)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB"),
                                              Record_Test("03/02/21", "F3CCC")};
    Installer_Station("F4ABC_P", "JN18DU", records);
    // Every option is stored opposite to its default, so each check below shows the stored value
    // was read.
    Ecrire_Section("F4ABC_P", Cle::Heure_UTC, Ecrit(false));
    Ecrire_Section("F4ABC_P", Cle::Separateur, Ecrit(true));
    Ecrire_Section("F4ABC_P", Cle::Date_Automatique, Ecrit(false));
    Ecrire_Section("F4ABC_P", Cle::Exporter_QSO, Ecrit(true));
    // Band 10 gives "144 Mhz", mode 11 gives "SSB", and award 2 gives "DMF", the third name of the
    // award file checked below.
    Ecrire_Section("F4ABC_P", Cle::Bande_Utilisee, "10");
    Ecrire_Section("F4ABC_P", Cle::Mode_Utilise, "11");
    Ecrire_Section("F4ABC_P", Cle::Activite, "2");

    DDFM w;
    w.Form_Load();

    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(G().Indicatif_Station, "F4ABC_P");
    // The call is stored as F4ABC_P and shown as F4ABC/P; file names keep the stored form.
    EXPECT_EQ(w.I_Station->text(), "F4ABC/P");
    EXPECT_EQ(w.Frame5->title(), "Carnet de trafic de F4ABC/P");
    EXPECT_EQ(w.L_Station->text(), "JN18DU");
    EXPECT_TRUE(w.Mnu_UTC_Non->isChecked() && !w.Mnu_UTC_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_Sep_Oui->isChecked() && !w.Mnu_Sep_Non->isChecked());
    EXPECT_TRUE(w.Mnu_Auto_Non->isChecked() && !w.Mnu_Auto_Oui->isChecked());
    EXPECT_TRUE(w.Mnu_Exp_Oui->isChecked() && !w.Mnu_Exp_Non->isChecked());
    EXPECT_EQ(w.Label15->text(), "Date manuelle");
    EXPECT_EQ(w.Bande_A->currentText(), "144 Mhz");
    EXPECT_EQ(w.Bande_DDFM->currentText(), "144 Mhz");
    EXPECT_EQ(w.Etat.Index_Bande, 10);
    EXPECT_EQ(w.Mode_A->currentText(), "SSB");
    EXPECT_EQ(w.Activ_A->currentText(), "DMF");

    ASSERT_EQ(w.Liste_QSO->Nombre(), 3);
    EXPECT_EQ(w.Liste_QSO->Ligne(0), Ligne_Liste(1, records[0]));
    // Three records: the last line, index 2, is highlighted, yet no line counts as selected.
    EXPECT_EQ(w.Liste_QSO->Index(), 2) << "last line highlighted";
    EXPECT_TRUE(Ligne_Selectionnee().empty()) << "nothing shown at start-up";
    EXPECT_EQ(Nombre_QSO(), 3);
    // Three QSOs in the log, so the next is number 4.
    EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 4"));
    EXPECT_EQ(w.Frame3->title(), QString::fromUtf8(" 0 Départements sur 144 Mhz"));
    EXPECT_TRUE(w.isVisible());
    // Files and settings keep the stored form of the call.
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_P_Activite.txt")),
              (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));
    EXPECT_EQ(Lire_Section("F4ABC_P", Cle::Revision), " 6.4.3n");
}

// The window's frames at their places, and the column header, with its exact text, over the
// columns of the fixed-pitch log list.
TEST_F(Demarrage, FramesAtTheirPlacesAndTheHeaderOverTheLogColumns)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA", "12:00", "144 Mhz", "35", "IN88AA")});
    DDFM w;
    w.Form_Load();

    // Sizes and positions are given in twips and converted by Twips.
    EXPECT_EQ(w.centralWidget()->size(), QSize(Twips(14925), Twips(10200)));
    // Each row gives a frame's left, top, width and height in twips.
    const struct { const char *nom; QWidget *cadre; int g, h, l, ht; } cadres[] = {
        {"Frame7", w.Frame7, 720, 120, 1455, 735},    {"Frame1", w.Frame1, 2280, 120, 8055, 735},
        {"Frame2", w.Frame2, 10440, 120, 1575, 735},  {"Frame8", w.Frame8, 12720, 120, 1455, 735},
        {"Frame4", w.Frame4, 120, 960, 8895, 3255},   {"Frame3", w.Frame3, 9240, 960, 5535, 4455},
        {"Frame6", w.Frame6, 120, 4320, 8895, 1095},  {"Frame5", w.Frame5, 120, 5520, 14655, 4575}};
    for (const auto &c : cadres)
        EXPECT_EQ(c.cadre->geometry(), QRect(Twips(c.g), Twips(c.h), Twips(c.l), Twips(c.ht))) << c.nom;
    EXPECT_EQ(w.Label39->text(), "Vellox");
    EXPECT_FALSE(w.Label39->isEnabled());

    const QString entete = QString::fromUtf8(
        "  Indicatif             Debut         Fin        Dpt        Locator         Bande        Mode            RstE"
        "                RstR                   QTH                                            Prénom");
    EXPECT_EQ(w.Label29->text(), entete);
    // A fixed-pitch font makes a column at character c start c character widths from the list's
    // text origin.
    EXPECT_TRUE(QFontInfo(w.Liste_QSO->font()).fixedPitch());

    // Each name starts within a character and a half of its column's first character.
    const QFontMetricsF texte(w.Label29->font()), liste(w.Liste_QSO->font());
    // With a fixed pitch every character is as wide as 'M'.
    const double largeur = liste.horizontalAdvance(QLatin1Char('M'));
    // Where the list's text starts: the list's x, plus its frame, plus the focus frame margin,
    // plus one pixel.
    const double origine = w.Liste_QSO->x() + w.Liste_QSO->frameWidth() +
                           w.Liste_QSO->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.Liste_QSO) + 1;
    // Each column is a character position in a list line; five characters are added to it, so
    // Indicatif at 11 is expected 16 widths after the origin.
    const struct { const char *nom; int colonne; } colonnes[] = {
        {"Indicatif", 11}, {"Debut", 23}, {"Fin", 30}, {"Dpt", 37}, {"Locator", 42}, {"Bande", 50},
        {"Mode", 60},      {"RstE", 69},  {"RstR", 79}, {"QTH", 89}, {"Prénom", 111}};
    for (const auto &c : colonnes) {
        // The name is placed by measuring, in the header's font, the header text that comes before
        // it.
        const qsizetype i = entete.indexOf(QString::fromUtf8(c.nom));
        const double nom = w.Label29->x() + texte.horizontalAdvance(entete.left(i));
        const double colonne = origine + largeur * (c.colonne + 5);
        // The tolerance is one and a half characters: with an 8-pixel character, a name may sit up
        // to 12 pixels from its column.
        EXPECT_LE(std::abs(nom - colonne), 1.5 * largeur) << c.nom;
    }

    // A row is high enough for an accented capital, and the list shows no horizontal scroll
    // bar over its last line.
    const QFontMetrics lignes(w.Liste_QSO->font());
    // "ÉÇ" has both an accent above and a cedilla below, so its bounding height covers the tallest
    // row content.
    EXPECT_GE(w.Liste_QSO->sizeHintForRow(0), lignes.boundingRect(QString::fromUtf8("ÉÇ")).height());
    EXPECT_EQ(w.Liste_QSO->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A caption of a label of the entry line fits its height.
    for (QLabel *l : w.Frame4->findChildren<QLabel *>())
        EXPECT_GE(l->height(), QFontMetrics(l->font()).boundingRect(QString::fromUtf8("É")).height())
            << l->text().toStdString();
}

TEST_F(Demarrage, StoredValuesOutOfRangeFallBackToSoundOnes)
{
    EXIGER_LECTEUR_LOG();
    // The station is installed without records, so only the settings written below differ.
    Installer_Station("F4ABC", "JN18DU");
    const struct { QString cle, valeur; } reglages[] = {
        {Cle::Bande_Utilisee, "99"}, {Cle::Mode_Utilise, "40"},   {Cle::Activite, "12"},
        {Cle::NB_Activite, "-3"},    {Cle::Numero_Sauvegarde, "x"}, {Cle::Delta_Sauvegarde, "dix"},
        {Cle::Sauvegarde_Fin, "oui"}, {Cle::Sauvegarde_ADIF, "01"}}; // "01" is a whole number: 1
    for (const auto &r : reglages)
        Ecrire_Section("F4ABC", r.cle, r.valeur);
    // Two award names are written while the stored count says -3.
    Ecrire_Fichier_Test(Chemin("F4ABC_Activite.txt"), {"QSO", "DFCF"});

    DDFM w;
    w.Form_Load();

    // Band 99, mode 40 and award 12 each fall back to index 0.
    EXPECT_EQ(w.Bande_A->currentText(), "1.8 Mhz");
    EXPECT_EQ(w.Etat.Index_Bande, 0);
    EXPECT_EQ(w.Mode_A->currentText(), "AM");
    // The count falls back to 5 names, yet the file keeps its two lines (checked at the end).
    EXPECT_EQ(w.Activ_A->count(), 5) << "a negative count reads as the default";
    EXPECT_EQ(w.Activ_A->currentText(), "QSO");
    EXPECT_EQ(G().Numero_Sauvegarde, 1);
    EXPECT_EQ(G().Delta_Sauvegarde, "10");
    EXPECT_EQ(G().Sauvegarde_Fin, 0);
    EXPECT_EQ(G().Sauvegarde_ADIF, 1);
    // One message names every value not used, and what stands for it.
    ASSERT_EQ(svc->Textes(), std::vector<QString>{QString::fromUtf8(
                                 "Réglages non valables pour la station F4ABC :\r\n"
                                 "    « bande Utilisee » vaut « 99 » : 0 est utilisé à la place.\r\n"
                                 "    « Mode Utilise » vaut « 40 » : 0 est utilisé à la place.\r\n"
                                 "    « NB Activite » vaut « -3 » : 5 est utilisé à la place.\r\n"
                                 "    « Activite » vaut « 12 » : 0 est utilisé à la place.\r\n"
                                 "    « Delta Sauvegarde » vaut « dix » : 10 est utilisé à la place.\r\n"
                                 "    « Numero Sauvegarde » vaut « x » : 1 est utilisé à la place.\r\n"
                                 "    « Sauvegarde Fin » vaut « oui » : 0 est utilisé à la place.\r\n"
                                 "Ils restent enregistrés tels quels jusqu'à ce que vous les changiez.")});
    // The award file is not rewritten from a count that is not one.
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Activite.txt")), (std::vector<std::string>{"QSO", "DFCF"}));
    // The stored count keeps its unusable value.
    EXPECT_EQ(Lire_Section("F4ABC", Cle::NB_Activite), "-3");
}

TEST_F(Demarrage, MigrationFromTheOlderApplication)
{
    EXIGER_LECTEUR_LOG();
    // The older application's store; the Cas comments call it "DDFM".
    const QString ddfm = Ancienne_Application;
    struct Cas {
        const char *nom;
        QString tervane;   // call stored in "Tervane" ("" = absent)
        QString ancienne;  // call stored in "DDFM" ("" = absent)
        QString attendu;   // running call after the start-up
        bool premiere;     // the first-installation message is shown
    };
    // A call already stored in this program's own store wins over the older one; an FXXXX or
    // unsafe call in either store leads to the first-installation path.
    const Cas cas[] = {
        {"migrated", "", "F6XYZ", "F6XYZ", false},
        {"own call: DDFM not read", "F1AAA", "F6XYZ", "F1AAA", false},
        {"nothing anywhere", "", "", "FXXXX", true},
        {"DDFM also FXXXX", "", "FXXXX", "FXXXX", true},
        {"unsafe DDFM call", "", "../F6XYZ", "FXXXX", true},
        {"unsafe own call", "f1aaa", "", "FXXXX", true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from an empty store and fresh fixture state.
        TearDown();
        SetUp();
        // An empty log goes with the program's own call, so the start-up does not stop at the
        // missing-file window.
        if (!c.tervane.isEmpty()) {
            Base_Registre::Ecrire(Application, Reglages::Setup, Cle::Indicatif_Station, c.tervane);
            Ecrire_Fichier_Test(Chemin(c.tervane + ".log"), {});
        }
        if (!c.ancienne.isEmpty()) {
            Base_Registre::Ecrire(ddfm, Reglages::Setup, Cle::Indicatif_Station, c.ancienne);
            Base_Registre::Ecrire(ddfm, Reglages::Setup, Cle::Locator_Station, "IN88AA");
            // The older options go into the section that Section_De gives for the older call.
            const QString s = Section_De(c.ancienne);
            Base_Registre::Ecrire(ddfm, s, Cle::Heure_UTC, Base_Registre::Faux);
            Base_Registre::Ecrire(ddfm, s, Cle::Date_Automatique, Base_Registre::Faux);
            Base_Registre::Ecrire(ddfm, s, Cle::Separateur, Base_Registre::Vrai);
            Base_Registre::Ecrire(ddfm, s, Cle::Exporter_QSO, Base_Registre::Vrai);
            Base_Registre::Ecrire(ddfm, s, Cle::Bande_Utilisee, "4");
            Base_Registre::Ecrire(ddfm, s, Cle::Mode_Utilise, "2");
            Base_Registre::Ecrire(ddfm, s, Cle::Chemin_Sauvegarde, "C:\\DDFM\\F6XYZ");
            Base_Registre::Ecrire(ddfm, s, Cle::Delta_Sauvegarde, "25");
            Base_Registre::Ecrire(ddfm, s, Cle::Numero_Sauvegarde, "40");
            Base_Registre::Ecrire(ddfm, s, Cle::NB_Activite, "3");
            Base_Registre::Ecrire(ddfm, s, Cle::Activite_N(0), "QSO");
            Base_Registre::Ecrire(ddfm, s, Cle::Activite_N(1), "DFCF");
            Base_Registre::Ecrire(ddfm, s, Cle::Activite, "1");
            // The log is always F6XYZ.log, so only a case whose call is F6XYZ finds a log for its
            // call.
            Ecrire_Fichier_Test(Chemin("F6XYZ.log"), {});
        }
        DDFM w;
        w.Form_Load();
        EXPECT_EQ(G().Indicatif_Station, c.attendu);
        // The first-installation message must be the last one shown, and only in the cases that
        // expect it.
        EXPECT_EQ(!svc->messages.empty() && svc->messages.back().texte == Premiere, c.premiere);
        // The lowercase call is refused with its own message, shown before any other.
        if (c.tervane == "f1aaa")
            EXPECT_TRUE(!svc->messages.empty() &&
                        svc->messages.front().texte.startsWith(QString::fromUtf8(
                            "L'indicatif de station enregistré « f1aaa » n'est pas valable")));
        // When the result is not F6XYZ, its section must hold nothing; Lire_Section gives
        // "<absent>" for a key not stored.
        if (c.attendu != "F6XYZ") {
            EXPECT_EQ(Lire_Section("F6XYZ", Cle::Heure_UTC), "<absent>") << "nothing migrated";
            continue;
        }
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif_Station, ""), "F6XYZ");
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Locator_Station, ""), "IN88AA");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Indicatif_Station), "F6XYZ");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Locator_Station), "IN88AA");
        EXPECT_EQ(w.I_Station->text(), "F6XYZ");
        EXPECT_EQ(w.L_Station->text(), "IN88AA");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Heure_UTC), "False");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Date_Automatique), "False");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Separateur), "True");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Exporter_QSO), "True");
        EXPECT_TRUE(w.Mnu_UTC_Non->isChecked());
        EXPECT_TRUE(w.Mnu_Sep_Oui->isChecked());
        EXPECT_EQ(w.Label15->text(), "Date manuelle");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Bande_Utilisee), "4");
        // Band 4 gives "14 Mhz", mode 2 gives "CW" and award 1 gives "DFCF".
        EXPECT_EQ(w.Bande_A->currentText(), "14 Mhz");
        // The board names the band it coloured: the migrated one.
        EXPECT_EQ(w.Etat.Bande_Tableau, "14 Mhz");
        EXPECT_EQ(w.Bande_DDFM->Texte(), "14 Mhz");
        EXPECT_EQ(w.Frame3->title(), QString::fromUtf8(" 0 Départements sur 14 Mhz"));
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Mode_Utilise), "2");
        EXPECT_EQ(w.Mode_A->currentText(), "CW");
        // A Windows folder of the older program does not exist here: the program folder.
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Chemin_Sauvegarde), Dossier());
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Delta_Sauvegarde), "25");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Numero_Sauvegarde), "40");
        EXPECT_EQ(G().Numero_Sauvegarde, 40);
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::NB_Activite), "3");
        // NB_Activite is 3 but only two names were stored, so the third is filled with "err1".
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Activite_N(2)), "err1");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Activite), "1");
        EXPECT_EQ(w.Activ_A->currentText(), "DFCF");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Sauvegarde_Fin), "<absent>") << "not migrated";
    }
}

// The older settings name a station. Without its log: one missing-file window, and once
// "Initialiser" has stored FXXXX the older settings are never read again. With its log: the
// station gets its companion files and its place in the station list, and takes QSOs.
TEST_F(Demarrage, MigrationRunsOnceAndLeavesAWorkingStation)
{
    EXIGER_LECTEUR_LOG();
    // Writes the older settings, here without a log for F6XYZ; it is run again after the fixture
    // is reset.
    auto ancienne = [] {
        Base_Registre::Ecrire(Ancienne_Application, Reglages::Setup, Cle::Indicatif_Station, "F6XYZ");
        Base_Registre::Ecrire(Ancienne_Application, Reglages::Setup, Cle::Locator_Station, "IN88AA");
        Base_Registre::Ecrire(Ancienne_Application, Section_De("F6XYZ"), Cle::Date_Automatique, Base_Registre::Faux);
    };
    ancienne();
    // The answer the missing-file window will give.
    choix_erreur = Choix::Initialiser;
    {
        DDFM w;
        w.Form_Load();
        ASSERT_TRUE(erreur_vue);
        // F6XYZ has no log, so the missing-file window asks for the .log file.
        EXPECT_EQ(erreur_suffixe, ".log");
    }
    // Initialiser has stored FXXXX as the station.
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif_Station, ""), "FXXXX");
    // The flags, messages and globals are reset, but the store is kept for a second start.
    erreur_vue = false;
    svc->messages.clear();
    Reinitialiser_Globales();
    // The older option now differs from what the first start migrated, so a second migration would
    // show up as "True".
    Base_Registre::Ecrire(Ancienne_Application, Section_De("F6XYZ"), Cle::Date_Automatique, Base_Registre::Vrai);
    {
        DDFM w;
        w.Form_Load();
        EXPECT_FALSE(erreur_vue);
        EXPECT_EQ(G().Indicatif_Station, "FXXXX");
        EXPECT_EQ(w.I_Station->text(), "FXXXX");
        EXPECT_EQ(Lire_Section("F6XYZ", Cle::Date_Automatique), "False") << "not migrated again";
    }

    // A full reset gives an empty store for the case with a log.
    TearDown();
    SetUp();
    ancienne();
    Ecrire_Fichier_Test(Chemin("F6XYZ.log"), {Record_Test("01/02/21", "F5AAA"), Record_Test("02/02/21", "DL1ABC")});
    // An award file of the older program's station is kept as it is.
    Ecrire_Fichier_Test(Chemin("F6XYZ_Absent.txt"), {"XX1XX"});
    DDFM w;
    w.Form_Load();
    EXPECT_FALSE(erreur_vue);
    EXPECT_EQ(G().Indicatif_Station, "F6XYZ");
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F6XYZ_Absent.txt")), std::vector<std::string>{"XX1XX"});
    // The station gets its award file.
    EXPECT_TRUE(QFile::exists(Chemin("F6XYZ_Activite.txt")));
    const auto prefixes = Lire_Fichier_Test(Chemin("F6XYZ_Prefixe.txt"));
    // The prefix file has as many lines as FXXXX's but other content, since it is built from the
    // log.
    EXPECT_EQ(prefixes.size(), Lire_Fichier_Test(Chemin("FXXXX_Prefixe.txt")).size());
    EXPECT_NE(prefixes, Lire_Fichier_Test(Chemin("FXXXX_Prefixe.txt"))) << "rebuilt from the log";
    // The station list holds one entry, starting with the call and a space.
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Nombre_Indicatif, ""), "1");
    EXPECT_TRUE(Lire(Reglages::Setup, Cle::Indicatif(1), "").startsWith("F6XYZ "));

    // A QSO on a new prefix is recorded.
    svc->messages.clear();
    // The entry is filled by hand and the state set directly, without typing, then recorded.
    w.Date_A->setText("03/02/21");
    w.Indicatif_A->setText("ON4ZZ");
    w.Debut_A->setText("10:00");
    w.Fin_A->setText("10:05");
    w.Etat.Indicatif_Saisi = "ON4ZZ";
    w.Etat.Prefixe_Nouveau = "O";
    w.Enregistrer->setEnabled(true);
    w.Enregistrer_Click();
    // The program must not exit while recording.
    EXPECT_EQ(svc->sorties, 0);
    const auto log = Lire_Fichier_Test(Chemin("F6XYZ.log"));
    ASSERT_EQ(log.size(), 3u);
    // The new record is the third line, with the call at Mid position 11.
    EXPECT_EQ(Mid(log[2], 11, 5), "ON4ZZ");

    // A second start finds the station as it was left, the older settings unread.
    Base_Registre::Ecrire(Ancienne_Application, Reglages::Setup, Cle::Indicatif_Station, "F6AAA");
    Reinitialiser_Globales();
    DDFM w2;
    w2.Form_Load();
    EXPECT_EQ(G().Indicatif_Station, "F6XYZ");
    // The station list still has one entry: the station is not added twice.
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Nombre_Indicatif, ""), "1");
}

TEST_F(Demarrage, MissingLogOpensTheErrorWindowAndStopsTheStartUp)
{
    // Each way of answering the missing-file window; only Initialiser changes the station stored
    // in Setup.
    const struct {
        const char *nom;
        Choix choix;
        bool initialise;
    } cas[] = {{"Quitter", Choix::Quitter, false},
               {"Initialiser", Choix::Initialiser, true},
               {"close box", Choix::Fermer, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Installer_Station("F4ABC", "JN18DU");
        // The log is removed after the install, so only it is missing.
        QFile::remove(Chemin("F4ABC.log"));
        // The section value is checked again at the end, to see that no choice touches it.
        Ecrire_Section("F4ABC", Cle::Heure_UTC, Base_Registre::Faux);
        choix_erreur = c.choix;

        DDFM w;
        w.Form_Load();

        ASSERT_TRUE(erreur_vue);
        EXPECT_EQ(erreur_titre, "Erreur");
        EXPECT_EQ(erreur_indicatif, "F4ABC");
        EXPECT_EQ(erreur_indicatif1, "F4ABC");
        EXPECT_EQ(erreur_suffixe, ".log");
        // Every choice ends the program once.
        EXPECT_EQ(svc->sorties, 1);
        EXPECT_EQ(w.Liste_QSO->Nombre(), 0);
        // The main window stays drawn behind the error window, disabled: nothing in it can be
        // used while the error window waits.
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isEnabled());
        EXPECT_FALSE(w.Etat.Clic_Liste_Actif) << "the start-up went no further";
        EXPECT_FALSE(QFile::exists(Chemin("F4ABC.log"))) << "no log is made up";
        // Initialiser puts back FXXXX and "------"; the other choices keep the station.
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Indicatif_Station, ""), c.initialise ? "FXXXX" : "F4ABC");
        EXPECT_EQ(Lire(Reglages::Setup, Cle::Locator_Station, ""), c.initialise ? "------" : "JN18DU");
        EXPECT_EQ(Lire_Section("F4ABC", Cle::Heure_UTC), "False") << "the station's section is left alone";
    }
}

TEST_F(Demarrage, EmptyLogLoadsBehindTheNotice)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU");
    DDFM w;
    // The station is set directly, without Form_Load, to load its log alone.
    G().Indicatif_Station = "F4ABC";
    // A stale line in the list, which the loading must clear.
    w.Liste_QSO->modele()->Ajouter("    1 ancien");
    ASSERT_TRUE(Chargement_Log("F4ABC"));
    EXPECT_EQ(w.Liste_QSO->Nombre(), 0);
    EXPECT_EQ(Nombre_QSO(), 0);
    EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 1"));
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(Notice::Journal().empty());
    // The last notice shown names the log being loaded and its station.
    EXPECT_EQ(Notice::Journal().back(), std::make_pair(QString("Chargement du log"), QString("de F4ABC")));
}

// A reload of the log (station change, import, restore) leaves the main window on screen: drawn
// and disabled while the loading notice is up, enabled again with the focus where it was.
TEST_F(Demarrage, TheWindowStaysDrawnAndDisabledWhileTheLogReloads)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")});
    DDFM w;
    w.Form_Load();
    // The window is made active, so the focus can be checked before and after the reload.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.focusWidget(), w.Indicatif_A);

    bool vue = false, visible = false, active = true;
    // The notice stays up longer than the timer's delay, so the timer fires while the log loads.
    svc->duree_notice = 200;
    // The timer runs inside the loading and records the window's state at that moment.
    QTimer::singleShot(50, [&] {
        vue = true;
        visible = w.isVisible();
        active = w.isEnabled();
    });
    ASSERT_TRUE(Chargement_Log("F4ABC"));
    // vue is true only if the timer fired during Chargement_Log.
    ASSERT_TRUE(vue) << "the notice was up";
    EXPECT_TRUE(visible);
    EXPECT_FALSE(active);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.focusWidget(), w.Indicatif_A);
    EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
}

TEST_F(Demarrage, LogBeyondTheLimitIsRefusedWhole)
{
    EXIGER_LECTEUR_LOG();
    // One record more than the limit.
    const std::vector<std::string> records(Nombre_QSO_Maximum + 1, Record_Test("01/02/21", "F1AAA"));
    Installer_Station("F4ABC", "JN18DU", records);
    // The log's bytes are kept to prove the refused log is not rewritten.
    const auto avant = Lire_Octets(Chemin("F4ABC.log"));
    DDFM w;
    G().Indicatif_Station = "F4ABC";
    EXPECT_FALSE(Chargement_Log("F4ABC"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains("99999"));
    // The refusal ends the program once.
    EXPECT_EQ(svc->sorties, 1);
    EXPECT_EQ(w.Liste_QSO->Nombre(), 0) << "nothing loaded, not a truncated log";
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), avant);
}

namespace {
// A window with closing steps of its own, which the end of the program must not run.
class Fenetre_Temoin : public Fiche
{
public:
    // Counts the closeEvent calls this window receives.
    int fermetures = 0;
protected:
    void closeEvent(QCloseEvent *e) override
    {
        // The count is raised, then the event goes on to Fiche's own handling.
        ++fermetures;
        Fiche::closeEvent(e);
    }
};
} // namespace

TEST_F(Demarrage, ShutdownBacksUpOnlyWhenAskedAndEndsAtOnce)
{
    EXIGER_LECTEUR_LOG();
    using Lignes_Notice = std::pair<QString, QString>;
    // The notice a backup shows: log only, or log and ADIF.
    const Lignes_Notice log_seul{"Sauvegarde du Log", QString::fromUtf8("de F4ABC effectuée")};
    const Lignes_Notice log_et_adif{QString::fromUtf8("Sauvegarde Log effectuée"),
                                    QString::fromUtf8("Sauvegarde ADIF effectuée")};
    const struct {
        int fin, adif;
        bool dossier_utilisable;
        std::optional<Lignes_Notice> notice; // none: no notice
        bool alerte;                         // a message says the backup failed
    } cas[] = {
        {0, 0, true, std::nullopt, false},
        {0, 1, true, std::nullopt, false},
        {1, 0, true, log_seul, false},
        {1, 1, true, log_et_adif, false},
        {1, 0, false, std::nullopt, true},
        {1, 1, false, std::nullopt, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << "Sauvegarde Fin " << c.fin << ", Sauvegarde ADIF " << c.adif
                                        << (c.dossier_utilisable ? "" : ", unusable backup folder"));
        TearDown();
        SetUp();
        Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA")});
        // A backup folder made inside the temporary folder.
        const QString dossier_sauvegarde = temp->path() + "/sauvegardes";
        QDir().mkpath(dossier_sauvegarde);
        // The path prefix of the backup: with a usable folder, the backup is written as that
        // prefix plus ".bak".
        const QString prefixe = c.dossier_utilisable ? dossier_sauvegarde + "/F4ABC" : QString("X:\\XXXXXXX");
        Ecrire_Section("F4ABC", Cle::Chemin_Sauvegarde, prefixe);
        Ecrire_Section("F4ABC", Cle::Sauvegarde_Fin, QString::number(c.fin));
        Ecrire_Section("F4ABC", Cle::Sauvegarde_ADIF, QString::number(c.adif));
        DDFM w;
        w.Form_Load();
        // A second window with its own closing steps, shown, so the test can check that quitting
        // does not run them.
        Fenetre_Temoin temoin;
        temoin.show();
        // Cleared after Form_Load, so only what the shutdown shows is counted.
        Notice::Journal().clear();
        svc->messages.clear();

        w.Mnu_Quitter->trigger();

        // Quitting ends the program once in every case.
        EXPECT_EQ(svc->sorties, 1);
        EXPECT_EQ(temoin.fermetures, 0) << "other windows' closing steps do not run";
        const auto &notices = Notice::Journal();
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0], *c.notice);
        } else {
            EXPECT_TRUE(notices.empty());
        }
        const bool alerte = std::any_of(svc->messages.begin(), svc->messages.end(),
                                        [](const Message_Affiche &m) { return m.texte.startsWith("Attention"); });
        EXPECT_EQ(alerte, c.alerte);
        if (c.fin == 0)
            EXPECT_TRUE(svc->messages.empty());
        // The .bak file exists only when the backup is asked for and the folder can be used.
        EXPECT_EQ(QFile::exists(dossier_sauvegarde + "/F4ABC.bak"), c.fin == 1 && c.dossier_utilisable);
        // Exactly one .adi file is written only when both backups are asked for and the folder can
        // be used.
        EXPECT_EQ(QDir(dossier_sauvegarde).entryList({"*.adi"}, QDir::Files).size(),
                  c.fin == 1 && c.adif == 1 && c.dossier_utilisable ? 1 : 0);
    }
}
