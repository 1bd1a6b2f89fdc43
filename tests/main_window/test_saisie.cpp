// Head of the entry chain driven through the real fields: band, call sign, département and
// locator, their refusals, look-ups, colours and focus.
#include "support/test_support.h"

#include "log/etat_qsl.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/nomenclature.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/tables.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/widgets/notice.h"

#include <QFile>
#include <QTest>

namespace {

// The station's own locator, written into L_Station; every expected distance and azimuth is
// computed from it.
constexpr const char *Station = "JN18DQ";

class Saisie : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        // Globals are reset and the station call set before the window is built. The prefix file
        // is copied from the FXXXX template, so the call-sign look-ups have a prefix file to read.
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F1AAA");
        QFile::copy(Chemin(QStringLiteral("FXXXX_Prefixe.txt")), Chemin(QStringLiteral("F1AAA_Prefixe.txt")));
        fenetre = std::make_unique<DDFM>();
        w().L_Station->setText(QString::fromLatin1(Station));
        // Both the band box and Etat.Bande_Saisie are set to 144 Mhz, so the chain behaves as
        // after a confirmed band; the tests that change bands set both as well.
        w().Bande_A->Texte(QStringLiteral("144 Mhz"));
        w().Etat.Bande_Saisie = "144 Mhz";
        // Entry starts at the call sign, as the chain leaves it waiting for input.
        Attendre(w().Indicatif_A);
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down what it set up.
        fenetre.reset();
        Test_Tervane::TearDown();
    }
    DDFM &w() { return *fenetre; }
    // The look-ups for earlier QSOs read the list's model, so replacing its lines stands in for a
    // loaded log.
    void Journal(std::vector<std::string> lignes) { w().Liste_QSO->modele()->Remplacer(std::move(lignes)); }
    // The field as the chain leaves it when it awaits input.
    void Attendre(QWidget *champ)
    {
        champ->setEnabled(true);
        Fond(champ, Couleurs::Vert_Clair);
        champ->setFocus();
    }
    // Types a text into an emptied field, then Enter.
    void Taper(QLineEdit *champ, const QString &texte)
    {
        // The field is emptied first so earlier text cannot prefix the typed text. Enter then runs
        // that field's step of the chain.
        champ->clear();
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    QWidget *Focus() { return w().focusWidget(); }
    std::unique_ptr<DDFM> fenetre;
};

std::string Ligne(int n, const std::string &date, const std::string &indicatif, const std::string &prenom,
                  const std::string &bande = "144 Mhz")
{
    std::string r = Record_Test(date, indicatif, "12:00", bande);
    // The first name is padded by Cadre to 15 characters at offset 110 of the record; for example,
    // "Jean" becomes "Jean" followed by 11 spaces. Ligne_Liste then numbers the line.
    r.replace(110, 15, Cadre(prenom, 15));
    return Ligne_Liste(n, r);
}

} // namespace

// Each bad input must give exactly its one message, keep the typed text, and leave the field
// focused and green. No notice may appear.
TEST_F(Saisie, RefusalsKeepTextColourAndFocus)
{
    const struct {
        int champ; // 0 call sign, 1 département, 2 locator
        const char *texte;
        const char *message;
    } cas[] = {
        {0, "", "Attention vous devez entrer un indicatif"},
        {0, "F6ABCDEFGHIJK", "Attention 12 caracteres maxi pour l'indicatif"},
        {1, "351", "Attention 2 caracteres pour le departement"},
        {1, "2AB", "Attention 2 caracteres pour le departement"},
        {2, "JN03", "Attention 6 caracteres pour le locator"},
        {2, "JN03MMA", "Attention 6 caracteres pour le locator"},
        {2, "JN03M1", "Erreur dans la saisie du locator"},
        {2, "J103MM", "Erreur dans la saisie du locator"},
        {2, "JNA3MM", "Erreur dans la saisie du locator"},
    };
    for (const auto &c : cas) {
        // The case's field code picks the field: 0 is the call sign, 1 the département, 2 the
        // locator.
        QLineEdit *champ = c.champ == 0 ? static_cast<QLineEdit *>(w().Indicatif_A)
                           : c.champ == 1 ? static_cast<QLineEdit *>(w().Depart_A)
                                          : static_cast<QLineEdit *>(w().Locator_A);
        Attendre(champ);
        svc->messages.clear();
        Taper(champ, QString::fromLatin1(c.texte));
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QString::fromLatin1(c.message)}) << c.texte;
        EXPECT_EQ(champ->text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(Focus(), champ) << c.texte;
        EXPECT_EQ(Fond_De(champ), Couleurs::Vert_Clair) << c.texte;
    }
    EXPECT_TRUE(Notice::Journal().empty());
}

// 12 characters is the limit: "F6ABC/P1234" has 11 and "F6ABCD/P1234" 12, both accepted, while 13
// characters are refused in the case above. An accepted call turns yellow and passes the focus to
// the enabled, green département field.
TEST_F(Saisie, TwelveCharacterCallAcceptedAndCapitalised)
{
    Taper(w().Indicatif_A, QStringLiteral("f6abc/p1234"));
    EXPECT_EQ(w().Indicatif_A->text(), QStringLiteral("F6ABC/P1234"));
    Taper(w().Indicatif_A, QStringLiteral("f6abcd/p1234"));
    EXPECT_EQ(w().Etat.Indicatif_Saisi, "F6ABCD/P1234");
    EXPECT_EQ(w().Etat.Dernier_Indicatif, "F6ABCD/P1234");
    EXPECT_EQ(w().Etat.Prefixe_Nouveau, "O");
    EXPECT_EQ(Fond_De(w().Indicatif_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(Fond_De(w().Depart_A), Couleurs::Vert_Clair);
    EXPECT_TRUE(w().Depart_A->isEnabled());
    EXPECT_EQ(Focus(), w().Depart_A);

    // "Bis" brings the last call back without any look-up.
    w().Indicatif_A->clear();
    // The label is set beforehand so the test can show that Bis leaves it alone, as no look-up
    // runs.
    w().Label5->setText(QStringLiteral("Indicatif"));
    QTest::mouseClick(w().Ind_Bis, Qt::LeftButton);
    EXPECT_EQ(w().Indicatif_A->text(), QStringLiteral("F6ABCD/P1234"));
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Indicatif"));
    EXPECT_EQ(Focus(), w().Indicatif_A);
}

TEST_F(Saisie, EarlierQsosAndFirstName)
{
    // F6ABC has three lines, dated 03/01/18 with no first name, 12/05/19 with Jean, and 20/06/20
    // with Jeannot. The expected label and first name come from 12/05/19, the first of them with a
    // first name. F6ABCD and F5ZZZ do not count for F6ABC.
    Journal({Ligne(1, "03/01/18", "F6ABC", ""), Ligne(2, "12/05/19", "F6ABC", "Jean"),
             Ligne(3, "20/06/20", "F6ABC", "Jeannot"), Ligne(4, "21/06/20", "F6ABCD", "Paul"),
             Ligne(5, "22/06/20", "F5ZZZ", "")});
    Taper(w().Indicatif_A, QStringLiteral("f6abc"));
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Contacté le 12/05/19"));
    EXPECT_EQ(w().Prenom_A->text(), QStringLiteral("Jean"));

    // Earlier QSOs without a first name: a new call for the label, no first name.
    Attendre(w().Indicatif_A);
    Taper(w().Indicatif_A, QStringLiteral("F5ZZZ"));
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Nouvel indicatif"));
    EXPECT_EQ(w().Prenom_A->text(), QString());

    // A call never worked does not inherit the first name typed for the one before.
    w().Prenom_A->setText(QStringLiteral("Jean"));
    Attendre(w().Indicatif_A);
    Taper(w().Indicatif_A, QStringLiteral("F4NEW"));
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Nouvel indicatif"));
    EXPECT_EQ(w().Prenom_A->text(), QString());
}

TEST_F(Saisie, EditedQsoSkipsTheLookUps)
{
    Journal({Ligne(1, "12/05/19", "F6ABC", "Jean")});
    // In edit mode the call sign is stored, but the label, the first name and Dernier_Indicatif
    // keep their earlier values. The focus still moves on to the département.
    w().Etat.Mode_Edition = true;
    w().Etat.Dernier_Indicatif = "F1OLD";
    w().Label5->setText(QStringLiteral("Indicatif"));
    Taper(w().Indicatif_A, QStringLiteral("F6ABC"));
    EXPECT_EQ(w().Etat.Indicatif_Saisi, "F6ABC");
    EXPECT_EQ(w().Label5->text(), QStringLiteral("Indicatif"));
    EXPECT_EQ(w().Prenom_A->text(), QString());
    EXPECT_EQ(w().Etat.Dernier_Indicatif, "F1OLD");
    EXPECT_EQ(Focus(), w().Depart_A);

    // The département estimate is made on any band while editing, with no new-département notice.
    w().Bande_A->Texte(QStringLiteral("14 Mhz"));
    w().Etat.Bande_Saisie = "14 Mhz";
    Attendre(w().Depart_A);
    Taper(w().Depart_A, QStringLiteral("35"));
    EXPECT_EQ(w().Distance_A->text(), QString::number(Distance_Km(Station, Locator_Prefecture(35))));
    EXPECT_EQ(Fond_De(w().Distance_A), Couleurs::Rouge_Clair);
    EXPECT_TRUE(Notice::Journal().empty());
    EXPECT_EQ(Focus(), w().Locator_A);
}

TEST_F(Saisie, EditedQsoLooksUpItsSquareOnItsOwnBand)
{
    // The QSO being edited is on 144 Mhz; the last band confirmed for a new QSO was 432 Mhz.
    Journal({Ligne_Liste(1, Record_Test("12/05/19", "F6ABC", "12:00", "144 Mhz", "35", "JN18AA"))});
    w().Etat.Mode_Edition = true;
    w().Etat.Bande_Saisie = "432 Mhz";
    w().Bande_A->Texte(QStringLiteral("144 Mhz"));
    Attendre(w().Locator_A);
    svc->messages.clear();
    Taper(w().Locator_A, QStringLiteral("JN18AB"));
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(w().Etat.Nouveau_Carre, "");
}

TEST_F(Saisie, CorsicaOnTwoMetresIsANewDepartement)
{
    // The locator is prefilled here so the test can check that Locator_A receives it. The list is
    // empty, so 2A counts as new.
    w().Etat.Locator_Nomenclature = "JN42AA";
    Attendre(w().Depart_A);
    Taper(w().Depart_A, QStringLiteral("2A"));
    EXPECT_EQ(w().Depart_A->text(), QStringLiteral("2a"));
    // The typed 2A is shown as "2a" but stored as 96, and the locator and distance come from
    // département 96's prefecture.
    EXPECT_EQ(w().Etat.Departement_Saisi, "96");
    EXPECT_EQ(w().Etat.Locator_QSO, Locator_Prefecture(96));
    ASSERT_FALSE(w().Etat.Locator_QSO.empty());
    EXPECT_EQ(w().Distance_A->text(), QString::number(Distance_Km(Station, w().Etat.Locator_QSO)));
    EXPECT_EQ(w().Azimut_A->text(), QString::number(Azimut_Degres(Station, w().Etat.Locator_QSO)));
    EXPECT_EQ(Fond_De(w().Distance_A), Couleurs::Rouge_Clair);
    EXPECT_EQ(Fond_De(w().Azimut_A), Couleurs::Rouge_Clair);
    ASSERT_EQ(Notice::Journal().size(), 1u);
    EXPECT_EQ(Notice::Journal()[0], std::make_pair(QStringLiteral("Nouveau département "), QStringLiteral("le 2a")));
    EXPECT_EQ(Fond_De(w().Dpt[96]), Couleurs::Rouge_Clair);
    EXPECT_EQ(w().Etat.Etat_Departement, "");
    EXPECT_EQ(w().Locator_A->text(), QStringLiteral("JN42AA"));
    EXPECT_EQ(Fond_De(w().Depart_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(Fond_De(w().Locator_A), Couleurs::Vert_Clair);
    EXPECT_EQ(Focus(), w().Locator_A);
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Saisie, DepartementEstimateBandsAndUsStates)
{
    // No estimate on HF: the boxes keep their text and colour.
    w().Bande_A->Texte(QStringLiteral("14 Mhz"));
    w().Etat.Bande_Saisie = "14 Mhz";
    w().Distance_A->setText(QStringLiteral("?"));
    Attendre(w().Depart_A);
    Taper(w().Depart_A, QStringLiteral("35"));
    EXPECT_EQ(w().Distance_A->text(), QStringLiteral("?"));
    EXPECT_EQ(Fond_De(w().Distance_A), Couleurs::Jaune_Clair);

    // A US state: its name goes to the QTH and the field is emptied; an unknown code empties both.
    Attendre(w().Depart_A);
    // The code is typed in lower case. The QTH gets the state's name for "NY", while
    // Departement_Saisi keeps the text as typed.
    Taper(w().Depart_A, QStringLiteral("ny"));
    EXPECT_EQ(w().QTH_A->text(), Vers_QString(Nom_Etat_US("NY")));
    EXPECT_FALSE(w().QTH_A->text().isEmpty());
    EXPECT_EQ(w().Depart_A->text(), QString());
    EXPECT_EQ(w().Etat.Departement_Saisi, "ny");
    Attendre(w().Depart_A);
    Taper(w().Depart_A, QStringLiteral("zz"));
    EXPECT_EQ(w().QTH_A->text(), QString());
    EXPECT_EQ(w().Depart_A->text(), QString());

    // 01 and 95 on 432 Mhz get their estimate.
    w().Bande_A->Texte(QStringLiteral("432 Mhz"));
    w().Etat.Bande_Saisie = "432 Mhz";
    for (int d : {1, 95}) {
        Attendre(w().Depart_A);
        // %02d types the numbers as two digits, so 1 is entered as "01".
        Taper(w().Depart_A, QString::asprintf("%02d", d));
        EXPECT_EQ(w().Distance_A->text(), QString::number(Distance_Km(Station, Locator_Prefecture(d)))) << d;
        EXPECT_EQ(Fond_De(w().Distance_A), Couleurs::Rouge_Clair);
    }
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Saisie, LocatorDistanceAndNewSquare)
{
    Attendre(w().Locator_A);
    Taper(w().Locator_A, QStringLiteral("jn03mm"));
    EXPECT_EQ(w().Locator_A->text(), QStringLiteral("JN03MM"));
    // The list is empty, so JN03, the first four characters of the locator, is announced as a new
    // square on 144 Mhz.
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Attention nouveau moyen carré le JN03")});
    EXPECT_EQ(w().Etat.Nouveau_Carre, "JN03");
    EXPECT_EQ(w().Distance_A->text(), QString::number(Distance_Km(Station, "JN03MM")));
    EXPECT_EQ(w().Azimut_A->text(), QString::number(Azimut_Degres(Station, "JN03MM")));
    EXPECT_EQ(Fond_De(w().Distance_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(Fond_De(w().Locator_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(Fond_De(w().Mode_A), Couleurs::Vert_Clair);
    EXPECT_EQ(Focus(), w().Mode_A);

    const struct {
        const char *texte, *azimut, *distance;
    } cas[] = {{Station, "?", "0"}, {"", "?", "?"}};
    for (const auto &c : cas) {
        Attendre(w().Locator_A);
        Taper(w().Locator_A, QString::fromLatin1(c.texte));
        EXPECT_EQ(w().Azimut_A->text(), QString::fromLatin1(c.azimut));
        EXPECT_EQ(w().Distance_A->text(), QString::fromLatin1(c.distance));
    }

    // On HF no square is announced.
    svc->messages.clear();
    // Only Etat.Bande_Saisie changes to HF here, and that is enough to stop the new-square
    // message.
    w().Etat.Bande_Saisie = "14 Mhz";
    Attendre(w().Locator_A);
    Taper(w().Locator_A, QStringLiteral("JN03MM"));
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Saisie, BandConfirmedOrRefused)
{
    // A band picked in the list holds the call sign until it is confirmed.
    w().Bande_A->Selectionner(Index_Bande_De("432 Mhz"));
    EXPECT_FALSE(w().Indicatif_A->isEnabled());
    EXPECT_EQ(Fond_De(w().Bande_A), Couleurs::Vert_Clair);

    // A band outside the list: the message, "144 Mhz" back, the call sign still held.
    w().Bande_A->lineEdit()->clear();
    // The refused band is still kept in Etat.Bande_Saisie while the box shows 144 Mhz again, and
    // the call sign stays disabled until a listed band is confirmed.
    QTest::keyClicks(w().Bande_A->lineEdit(), QStringLiteral("145 Mhz"));
    QTest::keyClick(w().Bande_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées")});
    EXPECT_EQ(w().Bande_A->Texte(), QStringLiteral("144 Mhz"));
    EXPECT_EQ(w().Etat.Bande_Saisie, "145 Mhz");
    EXPECT_FALSE(w().Indicatif_A->isEnabled());

    w().Bande_A->Selectionner(Index_Bande_De("432 Mhz"));
    QTest::keyClick(w().Bande_A->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w().Etat.Bande_Saisie, "432 Mhz");
    // A confirmed band also moves the département table to that band, and "11" is saved in the
    // station settings for 432 Mhz.
    EXPECT_EQ(w().Bande_DDFM->Texte(), QStringLiteral("432 Mhz"));
    EXPECT_EQ(w().Etat.Bande_Tableau, "432 Mhz");
    EXPECT_EQ(w().Frame3->title(), QStringLiteral(" 0 Départements sur 432 Mhz"));
    EXPECT_TRUE(w().Indicatif_A->isEnabled());
    EXPECT_EQ(Fond_De(w().Indicatif_A), Couleurs::Vert_Clair);
    EXPECT_EQ(Fond_De(w().Bande_A), Couleurs::Jaune_Clair);
    EXPECT_EQ(Focus(), w().Indicatif_A);
    EXPECT_EQ(Reglages::Lire_Station(Reglages::Cle::Bande_Utilisee, QString()), QStringLiteral("11"));
}

TEST_F(Saisie, NomenclatureFillsDepartementAndLocator)
{
    // Nomenclature lines hold the call padded to 11 columns, then the département and the locator.
    // F5NUL has neither.
    Ecrire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")),
                        {"F5COR      96 JN41MW", "F5ICI      35 JN18DQ", "F5NUL      "});
    Taper(w().Indicatif_A, QStringLiteral("F5COR"));
    EXPECT_EQ(w().Depart_A->text(), QStringLiteral("2a"));
    EXPECT_EQ(w().Etat.Departement_Nomenclature, "96");
    EXPECT_EQ(w().Locator_A->text(), QStringLiteral("JN41MW"));
    EXPECT_EQ(w().Etat.Locator_Nomenclature_Origine, "JN41MW");
    EXPECT_EQ(w().Distance_A->text(), QString::number(Distance_Km(Station, "JN41MW")));
    EXPECT_EQ(w().Azimut_A->text(), QString::number(Azimut_Degres(Station, "JN41MW")));

    // The station's own locator: nothing computed.
    w().Distance_A->setText(QStringLiteral("x"));
    Attendre(w().Indicatif_A);
    Taper(w().Indicatif_A, QStringLiteral("F5ICI"));
    EXPECT_EQ(w().Locator_A->text(), QString::fromLatin1(Station));
    EXPECT_EQ(w().Distance_A->text(), QStringLiteral("x"));

    // Not in the file: both emptied.
    Attendre(w().Indicatif_A);
    Taper(w().Indicatif_A, QStringLiteral("F4XYZ"));
    EXPECT_EQ(w().Depart_A->text(), QString());
    EXPECT_EQ(w().Locator_A->text(), QString());
}

TEST_F(Saisie, WorkedDepartementAndSquareAreNotAnnounced)
{
    // A worked QSO on 144 Mhz with département 35, locator JN03MM and QSL state '3', so typing 35
    // reports state "3" with the QSL colour and no new-département notice.
    std::string r = Record_Test("12/05/19", "F6ABC", "12:00", "144 Mhz", "35", "JN03MM", '3');
    Journal({Ligne_Liste(1, r)});
    w().Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
    Attendre(w().Depart_A);
    Taper(w().Depart_A, QStringLiteral("35"));
    EXPECT_EQ(w().Etat.Etat_Departement, "3");
    EXPECT_TRUE(Notice::Journal().empty());
    EXPECT_EQ(Fond_De(w().Dpt[35]), Couleurs::QSL_3);

    // Nouveau_Carre is preset so its clearing is seen. JN03AA falls in the square JN03 already
    // worked, so nothing is announced and the value is reset.
    w().Etat.Nouveau_Carre = "JN99";
    Attendre(w().Locator_A);
    Taper(w().Locator_A, QStringLiteral("JN03AA"));
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(w().Etat.Nouveau_Carre, "");
}
