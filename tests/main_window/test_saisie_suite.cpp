/*
 * Tests of the QSO entry window and of the castle-list window. Each Saisie_Suite test gets a
 * freshly built DDFM whose activity list holds three awards, with the automatic-date, UTC and
 * separator options off. The tests then drive the fields with simulated keys and clicks. They
 * check texts, background colours, focus, the messages recorded by svc, and the station settings.
 * The entry tests follow the order in which Return moves focus from mode to the record button. The
 * castle-list tests check the page name and address built from a log line's département field, and
 * what the window does with them.
 */
#include "support/test_support.h"

#include "awards/liste_dfcf1.h"
#include "log/globales.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"

#include <QTest>

namespace {

class Saisie_Suite : public Test_Tervane
{
protected:
    // Globals are reset before the window is built, so its constructor reads no state left by an
    // earlier test.
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        w = std::make_unique<DDFM>();
        // The order fixes the stored activity index: DFCF is stored as "1" and DCPF as "2", as the
        // chain and edit tests check.
        w->Activ_A->addItems({QStringLiteral("QSO"), QStringLiteral("DFCF"), QStringLiteral("DCPF")});
        Options(false, false, false);
    }
    void TearDown() override
    {
        w.reset();
        Test_Tervane::TearDown();
    }
    // Each call takes the option's yes and no menu actions and checks one of them according to the
    // flag.
    void Options(bool automatique, bool utc, bool separateur)
    {
        w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, automatique);
        w->Cocher_Option(w->Mnu_UTC_Oui, w->Mnu_UTC_Non, utc);
        w->Cocher_Option(w->Mnu_Sep_Oui, w->Mnu_Sep_Non, separateur);
    }
    // The field that awaits input: enabled, light green, holding the window's focus.
    void Attend_Saisie(QWidget *c)
    {
        EXPECT_TRUE(c->isEnabled());
        EXPECT_EQ(Fond_De(c), Couleurs::Vert_Clair);
        EXPECT_EQ(w->focusWidget(), c);
    }
    std::unique_ptr<DDFM> w;
};

} // namespace

TEST_F(Saisie_Suite, TypedSeparatorsInDateAndTimes)
{
    Options(false, false, true);
    // With separators on, a slash goes in after the second and fourth digit, so "030721" becomes
    // "03/07/21".
    QTest::keyClicks(w->Date_A, QStringLiteral("030721"));
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("03/07/21"));
    // Placing the caret at 0 shows that, with separators on, Backspace ignores the caret position.
    w->Date_A->setCursorPosition(0); // Backspace takes off the last character wherever the caret is
    QTest::keyClick(w->Date_A, Qt::Key_Backspace);
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("03/07/2"));
    QTest::keyClick(w->Date_A, Qt::Key_Backspace);
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("03/07/"));
    QTest::keyClick(w->Date_A, Qt::Key_Backspace);
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("03/07"));
    // Typing after "03/07" first puts back the slash that Backspace took off, so "22" gives
    // "03/07/22".
    QTest::keyClicks(w->Date_A, QStringLiteral("22")); // the separator comes back before the key
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("03/07/22"));

    // Times get a colon after two digits: "2130" becomes "21:30".
    QTest::keyClicks(w->Debut_A, QStringLiteral("2130"));
    EXPECT_EQ(w->Debut_A->text(), QStringLiteral("21:30"));
    QTest::keyClicks(w->Fin_A, QStringLiteral("2145"));
    EXPECT_EQ(w->Fin_A->text(), QStringLiteral("21:45"));

    // The option is read at each key.
    w->Date_A->clear();
    // "03" is typed with separators on and "07" with them off, so no slash is added at the fourth
    // digit and the text is "0307".
    QTest::keyClicks(w->Date_A, QStringLiteral("03"));
    Options(false, false, false);
    QTest::keyClicks(w->Date_A, QStringLiteral("07"));
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("0307"));
    // With the caret at 2, Backspace takes off the '3' before it, giving "007".
    w->Date_A->setCursorPosition(2);
    QTest::keyClick(w->Date_A, Qt::Key_Backspace); // an ordinary Backspace without the option
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("007"));
}

TEST_F(Saisie_Suite, RefusalsAndLimitsOfEachField)
{
    const char *accepte = nullptr;
    // Limits traced by the cases: a mode of 7 letters is refused and one of 6 accepted. 31/02/19
    // and 29/02/23 are not real days, but 29/02/24 is. A start time of 25:61 and an end time of
    // 24:00 are refused. Reports of 9 characters are refused and 8 accepted. Only the refused
    // dates of the wrong length or format empty the field.
    const struct {
        const char *nom;
        QLineEdit *champ;
        const char *texte;
        const char *message;
        bool vide_apres;
    } cas[] = {
        {"mode", w->Mode_A->lineEdit(), "PACKETS", "Attention 6 caracteres maxi pour le mode de trafic", false},
        {"mode", w->Mode_A->lineEdit(), "PACKET", accepte, false},
        {"date", w->Date_A, "", "Attention vous devez entrer une date (pour le classement) ", false},
        {"date", w->Date_A, "3/7/21", "Attention 8 caracteres pour la date (format jj/mm/aa).", true},
        {"date", w->Date_A, "03-07-21", "Attention le format date doit etre jj/mm/aa.", true},
        // A day that does not exist is refused as a wrong date.
        {"date", w->Date_A, "31/02/19", "Attention le format date doit etre jj/mm/aa.", true},
        {"date", w->Date_A, "29/02/23", "Attention le format date doit etre jj/mm/aa.", true},
        {"date", w->Date_A, "29/02/24", accepte, false},
        {"debut", w->Debut_A, "", "Attention vous devez entrer l'heure de debut (pour le classement) ", false},
        {"debut", w->Debut_A, "9:30", "Attention 5 caracteres pour l'heure (format hh:mm).", false},
        {"debut", w->Debut_A, "09.30", "Attention le format date doit etre hh:mm", false},
        {"debut", w->Debut_A, "25:61", "Attention le format date doit etre hh:mm", false},
        {"debut", w->Debut_A, "23:59", accepte, false},
        {"fin", w->Fin_A, "", "Attention 5 caracteres pour l'heure (format hh:mm)", false},
        {"fin", w->Fin_A, "9:300", "Attention le format date doit etre hh:mm", false},
        {"fin", w->Fin_A, "24:00", "Attention le format date doit etre hh:mm", false},
        {"fin", w->Fin_A, "21:45", accepte, false},
        {"rste", w->RSTE_A, "599599599", "Attention 8 caracteres maxi pour le report envoyé", false},
        {"rste", w->RSTE_A, "59959959", accepte, false},
        {"rstr", w->RSTR_A, "599599599", "Attention 8 caracteres maxi pour le report reçu", false},
        {"rstr", w->RSTR_A, "59959959", accepte, false},
        {"prenom", w->Prenom_A, "Jean-Christophe1", "Attention 15 caracteres maxi pour le prenom", false},
        {"prenom", w->Prenom_A, "Jean-Christophe", accepte, false},
        {"qth", w->QTH_A, "123456789012345678901", "Attention 20 caracteres maxi pour le QTH", false},
        {"remarques", w->Remarques_A, "1234567890123456789012345678901", "Attention 30 caracteres maxi pour les remarques", false},
        {"remarques", w->Remarques_A, "123456789012345678901234567890", accepte, false},
    };
    w->Activ_A->Texte(QStringLiteral("QSO"));
    for (const auto &c : cas) {
        svc->messages.clear();
        // Fields may start disabled, and a disabled field would not get the Return key.
        c.champ->setEnabled(true);
        c.champ->setText(QString::fromUtf8(c.texte));
        QTest::keyClick(c.champ, Qt::Key_Return);
        // A refused date is emptied; every other case expects the text to be left as typed.
        const QString attendu = QString::fromUtf8(c.vide_apres ? "" : c.texte);
        EXPECT_EQ(c.champ->text(), attendu) << c.nom << " " << c.texte;
        if (c.message) {
            ASSERT_EQ(svc->messages.size(), 1u) << c.nom << " " << c.texte;
            EXPECT_EQ(svc->messages[0].texte.toStdString(), c.message);
            EXPECT_EQ(svc->messages[0].boutons, Boutons::OK);
        } else {
            EXPECT_TRUE(svc->messages.empty()) << c.nom << " " << c.texte;
            // The mode field is a combo box, so its confirmation colour is read on the combo
            // rather than on its line edit.
            QWidget *confirme = c.champ == w->Mode_A->lineEdit() ? static_cast<QWidget *>(w->Mode_A) : c.champ;
            EXPECT_EQ(Fond_De(confirme), Couleurs::Jaune_Clair) << c.nom;
        }
    }
}

TEST_F(Saisie_Suite, ManualChainFromModeToRecordButton)
{
    // The record button starts disabled, so the test can see that confirming the received report
    // is what enables it.
    w->Enregistrer->setEnabled(false);
    w->Mode_A->setEnabled(true);
    w->Mode_A->setFocus();
    w->Mode_A->lineEdit()->clear();
    QTest::keyClicks(w->Mode_A->lineEdit(), QStringLiteral("ssb"));
    QTest::keyClick(w->Mode_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->Mode_A->Texte(), QStringLiteral("SSB"));
    // The mode is stored as its position in the mode list; a mode outside the list is stored as
    // -1, as a later test shows.
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Mode_Utilise, {}), QStringLiteral("11"));
    Attend_Saisie(w->Activ_A);

    w->Activ_A->Texte(QStringLiteral("DFCF"));
    QTest::keyClick(w->Activ_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Activite, {}), QStringLiteral("1"));
    // Choosing DFCF prefills the reference field with "DFCF " and the remarks with "C. ".
    EXPECT_EQ(w->QTH_A->text(), QStringLiteral("DFCF "));
    EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("C. "));
    Attend_Saisie(w->Date_A);

    QTest::keyClicks(w->Date_A, QStringLiteral("09/07/21"));
    QTest::keyClick(w->Date_A, Qt::Key_Return);
    Attend_Saisie(w->Debut_A);
    QTest::keyClicks(w->Debut_A, QStringLiteral("21:30"));
    QTest::keyClick(w->Debut_A, Qt::Key_Return);
    Attend_Saisie(w->Fin_A);
    // Return on the start time copies it into the end time, with the caret after the fifth
    // character.
    EXPECT_EQ(w->Fin_A->text(), QStringLiteral("21:30"));
    EXPECT_EQ(w->Fin_A->cursorPosition(), 5);
    QTest::keyClick(w->Fin_A, Qt::Key_Return);
    Attend_Saisie(w->RSTE_A);

    w->RSTE_A->setText(QStringLiteral("57"));
    QTest::keyClick(w->RSTE_A, Qt::Key_Return);
    EXPECT_EQ(w->Etat.RSTE_Saisi, "57");
    Attend_Saisie(w->RSTR_A);
    // The record button is enabled only after the received report is confirmed, even with that
    // report left empty.
    EXPECT_FALSE(w->Enregistrer->isEnabled());
    QTest::keyClick(w->RSTR_A, Qt::Key_Return);
    EXPECT_TRUE(w->Enregistrer->isEnabled());
    EXPECT_EQ(Fond_De(w->Enregistrer), Couleurs::Vert_Clair);
    Attend_Saisie(w->Prenom_A);
    QTest::keyClicks(w->Prenom_A, QStringLiteral("Jean"));
    QTest::keyClick(w->Prenom_A, Qt::Key_Return);
    EXPECT_EQ(w->Prenom_A->text(), QStringLiteral("Jean")); // a first name keeps its case
    Attend_Saisie(w->QTH_A);

    // The reference must match the département field.
    w->Depart_A->setText(QStringLiteral("89"));
    QTest::keyClicks(w->QTH_A, QStringLiteral("2a001"));
    QTest::keyClick(w->QTH_A, Qt::Key_Return);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QString::fromUtf8("Le n° du DFCF ne correspond pas au n° du departement")});
    EXPECT_EQ(w->QTH_A->text(), QStringLiteral("DFCF 2A001"));
    EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("C. "));
    // Cancel is disabled first, so the test can see that an accepted reference enables it.
    w->Annuler->setEnabled(false);
    w->QTH_A->setText(QStringLiteral("DFCF 89125"));
    QTest::keyClick(w->QTH_A, Qt::Key_Return);
    Attend_Saisie(w->Remarques_A);
    EXPECT_TRUE(w->Annuler->isEnabled());

    QTest::keyClicks(w->Remarques_A, QStringLiteral("chateau"));
    QTest::keyClick(w->Remarques_A, Qt::Key_Return);
    // The typed remark is upper-cased and follows the award prefix. After it is confirmed, focus
    // goes to the record button.
    EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("C. CHATEAU"));
    EXPECT_EQ(Fond_De(w->Remarques_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(w->focusWidget(), w->Enregistrer);
    // The only message is the one from the mismatched reference.
    EXPECT_EQ(svc->messages.size(), 1u);
}

TEST_F(Saisie_Suite, AutomaticDateFromTheClock)
{
    for (const bool utc : {true, false}) {
        SCOPED_TRACE(utc ? "UTC" : "local");
        Options(true, utc, true);
        // The clocks straddle midnight: 23:59:58 UTC on 9 July is 01:59:58 local on 10 July. So
        // the UTC option selects the date as well as the hour, and seconds are dropped.
        svc->utc = QDateTime(QDate(2021, 7, 9), QTime(23, 59, 58), Qt::UTC);
        svc->local = QDateTime(QDate(2021, 7, 10), QTime(1, 59, 58));
        for (Champ *c : {w->Date_A, w->Debut_A, w->Fin_A}) {
            c->clear();
            c->setEnabled(false);
        }
        w->RSTE_A->setText(QStringLiteral("59"));
        w->Activ_A->setEnabled(true);
        w->Activ_A->Texte(QStringLiteral("QSO"));
        QTest::keyClick(w->Activ_A->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(w->Date_A->text(), utc ? QStringLiteral("09/07/21") : QStringLiteral("10/07/21"));
        EXPECT_EQ(w->Debut_A->text(), utc ? QStringLiteral("23:59") : QStringLiteral("01:59"));
        EXPECT_TRUE(w->Fin_A->text().isEmpty());
        // With the automatic option, the date and start time are filled in and their fields
        // disabled. Focus jumps to the sent report, with the caret after "59" and nothing
        // selected.
        Attend_Saisie(w->RSTE_A);
        EXPECT_EQ(w->RSTE_A->cursorPosition(), 2);
        EXPECT_FALSE(w->RSTE_A->hasSelectedText());
        EXPECT_FALSE(w->Date_A->isEnabled());
        EXPECT_FALSE(w->Debut_A->isEnabled());
        EXPECT_FALSE(w->Fin_A->isEnabled());
        EXPECT_TRUE(w->QTH_A->text().isEmpty()); // "QSO": no prefill
    }
}

TEST_F(Saisie_Suite, EditedQsoKeepsItsDateAndUnchangedAward)
{
    Options(true, true, false);
    // In edit mode, with the award unchanged, the date and award fields are kept and no activity
    // setting is written; the read falls back to "absent".
    w->Etat.Mode_Edition = true;
    w->Etat.Activite_Origine = "DFCF";
    w->Date_A->setText(QStringLiteral("01/01/20"));
    w->QTH_A->setText(QStringLiteral("DFCF 89125"));
    w->Remarques_A->setText(QStringLiteral("C. CHATEAU"));
    w->Activ_A->Texte(QStringLiteral("DFCF"));
    QTest::keyClick(w->Activ_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->Date_A->text(), QStringLiteral("01/01/20"));
    Attend_Saisie(w->Date_A);
    EXPECT_EQ(w->QTH_A->text(), QStringLiteral("DFCF 89125"));
    EXPECT_EQ(w->Remarques_A->text(), QStringLiteral("C. CHATEAU"));
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Activite, QStringLiteral("absent")), QStringLiteral("absent"));

    // Another award on the edited QSO prefills and is stored.
    w->Activ_A->Texte(QStringLiteral("DCPF"));
    QTest::keyClick(w->Activ_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->QTH_A->text(), QStringLiteral("DCPF "));
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Activite, {}), QStringLiteral("2"));
}

TEST_F(Saisie_Suite, PlusInEndTimeCopiesStartAndSkipsReportSent)
{
    w->Debut_A->setText(QStringLiteral("21:30"));
    w->Fin_A->setEnabled(true);
    w->Fin_A->setText(QStringLiteral("22"));
    w->RSTE_A->setText(QStringLiteral("57"));
    // Plus in the end time replaces "22" with the start time and confirms the field. Focus skips
    // the sent report, which keeps "57".
    QTest::keyClick(w->Fin_A, Qt::Key_Plus);
    EXPECT_EQ(w->Fin_A->text(), QStringLiteral("21:30"));
    EXPECT_EQ(Fond_De(w->Fin_A), Couleurs::Jaune_Clair);
    Attend_Saisie(w->RSTR_A);
    EXPECT_EQ(w->RSTE_A->text(), QStringLiteral("57"));
}

TEST_F(Saisie_Suite, ModeOutsideTheListIsStoredAsMinusOne)
{
    w->Mode_A->Texte(QStringLiteral("FT4"));
    QTest::keyClick(w->Mode_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Mode_Utilise, {}), QStringLiteral("-1"));
}

TEST_F(Saisie_Suite, DcpfReferenceSetsTheRemarkPrefix)
{
    w->Activ_A->Texte(QStringLiteral("DCPF"));
    w->Depart_A->setText(QStringLiteral("45"));
    // In a DCPF reference, the letters after the département pick the remark prefix: CA gives "C.
    // " and PR gives "P. ". Any earlier remark is replaced and the caret is left after the prefix.
    for (const auto &[qth, remarque] : {std::pair{"DCPF 45CA001", "C. "}, std::pair{"DCPF 45PR001", "P. "}}) {
        w->Remarques_A->setText(QStringLiteral("X. AUTRE"));
        w->QTH_A->setText(QString::fromLatin1(qth));
        QTest::keyClick(w->QTH_A, Qt::Key_Return);
        EXPECT_EQ(w->Remarques_A->text(), QString::fromLatin1(remarque)) << qth;
        EXPECT_EQ(w->Remarques_A->cursorPosition(), 3);
    }
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Saisie_Suite, QslMarksToggleOnClickWhenEnabled)
{
    // A click on an enabled QSL mark toggles between "X" and empty; a disabled mark ignores
    // clicks.
    w->QSLE_A->setEnabled(true);
    QTest::mouseClick(w->QSLE_A, Qt::LeftButton);
    EXPECT_EQ(w->QSLE_A->text(), QStringLiteral("X"));
    QTest::mouseClick(w->QSLE_A, Qt::LeftButton);
    EXPECT_TRUE(w->QSLE_A->text().isEmpty());
    w->QSLR_A->setEnabled(false);
    QTest::mouseClick(w->QSLR_A, Qt::LeftButton);
    EXPECT_TRUE(w->QSLR_A->text().isEmpty());
    w->QSLR_A->setEnabled(true);
    QTest::mouseClick(w->QSLR_A, Qt::LeftButton);
    EXPECT_EQ(w->QSLR_A->text(), QStringLiteral("X"));
}

// ---- castle-list window -----------------------------------------------------------------------

TEST(Liste_Chateaux, PageNames)
{
    // The page names do not follow one rule. Besides "d" followed by the département, the cases
    // show "d77a", "D68", "D35" and "departement 60".
    const struct {
        const char *departement;
        const char *page;
    } cas[] = {{"77", "d77a"}, {"68", "D68"}, {"60", "departement 60"}, {"35", "D35"},
               {"2b", "d2b"},  {"75", "d75"}, {"01", "d01"}};
    for (const auto &c : cas)
        EXPECT_EQ(Page_Liste_Chateaux(QString::fromLatin1(c.departement)).toStdString(), c.page);
}

namespace {
// A log line whose département field (record columns 37-38) holds dep.
std::string Ligne_Avec_Departement(const std::string &dep)
{
    // The 6-character list prefix plus record index 36 puts the field at index 42. The line is 205
    // characters long.
    std::string l = "    1 " + std::string(199, ' ');
    l.replace(42, dep.size(), dep);
    return l;
}
} // namespace

TEST(Liste_Chateaux, AddressOfEveryDepartementTextPercentEncoded)
{
    // Whatever the field holds, trimmed, names the page; only a blank field has none.
    const struct {
        const char *departement;
        const char *chemin; // after "https://<host>/WEB/dept/"; nullptr: no page
    } cas[] = {
        {"77", "d77a.html"},
        {"60", "departement%2060.html"},
        {"2b", "d2b.html"},
        {"5 ", "d5.html"},
        {" 5", "d5.html"},
        {"/.", "d%2F..html"},
        {"%2", "d%252.html"},
        {"?#", "d%3F%23.html"},
        {"\xE9" "1", "d%C3%A91.html"},
        {"  ", nullptr},
    };
    // The field is trimmed and then percent-encoded. A slash becomes %2F, a percent sign becomes
    // %25, and ? and # are encoded. A blank field gives no address.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.departement);
        const std::optional<QUrl> u = Adresse_Liste_Chateaux(Ligne_Avec_Departement(c.departement));
        if (!c.chemin) {
            EXPECT_FALSE(u.has_value());
            continue;
        }
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->toString(QUrl::FullyEncoded),
                  QStringLiteral("https://") + Hote_Liste_Chateaux + QStringLiteral("/WEB/dept/") + c.chemin);
    }
    // An empty line, too short to hold the field, gives no address.
    EXPECT_FALSE(Adresse_Liste_Chateaux("").has_value());
}

TEST_F(Saisie_Suite, CastleWindowLoadsTheDepartementPageOrTellsThereIsNone)
{
    std::vector<QUrl> pages;
    // The hook records each address instead of showing the page. It captures the local vector by
    // reference, which is why it is cleared at the end of the test.
    Liste_DFCF1::Afficheur_Page() = [&](Liste_DFCF1 &, const QUrl &u) { pages.push_back(u); };

    w->Log().Noter_Ligne_Selectionnee(Ligne_Avec_Departement("77"));
    w->Remarques_A->setEnabled(true);
    // Opening the window loads the page, and unloading it gives focus back to the remarks field.
    Fenetre<Liste_DFCF1>();
    Decharger<Liste_DFCF1>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].path(), QStringLiteral("/WEB/dept/d77a.html"));
    EXPECT_EQ(G().Adresse_Web, pages[0].toString(QUrl::FullyEncoded));
    EXPECT_EQ(w->focusWidget(), w->Remarques_A);
    EXPECT_TRUE(svc->messages.empty());

    // A blank département loads no page and shows a message. The address stored in the globals is
    // left as it was.
    w->Log().Noter_Ligne_Selectionnee(Ligne_Avec_Departement("  "));
    Fenetre<Liste_DFCF1>();
    Decharger<Liste_DFCF1>();
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QString::fromUtf8("Pas de département spécifié dans ce QSO")});
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(G().Adresse_Web, pages[0].toString(QUrl::FullyEncoded)); // the last address shown stays

    Liste_DFCF1::Afficheur_Page() = nullptr;
}
