// The station coordinates window.
#include "main_window/support_demarrage.h"

#include "log/reglages.h"
#include "main_window/station_c.h"
#include "platform/registre.h"

#include <QTest>

using namespace Reglages;

class Coordonnees : public Test_Fenetre_Principale {};

// New window: it shows the default coordinates, refuses a save while either field is empty, stores
// a typed pair, and a reloaded window shows the stored pair again.
TEST_F(Coordonnees, DefaultsTypingAndRefusals)
{
    {
        Station_C &f = Fenetre<Station_C>();
        EXPECT_EQ(f.La_Long->text(), "0.00E");
        EXPECT_EQ(f.La_Lat->text(), "0.00N");

        // An empty field: its message, nothing stored, the window stays.
        const struct {
            QString longitude, latitude, message;
        } refus[] = {{"", "48.52N", "Entrez une longitude ex 2.31E"}, {"2.31E", "", "Entrez une latitude ex 48.53N"}};
        // Each case leaves one field blank. The click on Enregistrer must post that field's own
        // message as the last one in svc->messages.
        for (const auto &r : refus) {
            f.La_Long->setText(r.longitude);
            f.La_Lat->setText(r.latitude);
            QTest::mouseClick(f.Enregistrer, Qt::LeftButton);
            ASSERT_FALSE(svc->messages.empty());
            EXPECT_EQ(svc->messages.back().texte, r.message);
        }
        // Both refusals come before any accepted save, so neither key may exist yet under
        // Setup_Coordonnees.
        EXPECT_FALSE(Base_Registre::Existe(Application, Setup_Coordonnees, Cle::Longitude));
        EXPECT_FALSE(Base_Registre::Existe(Application, Setup_Coordonnees, Cle::Latitude));

        f.La_Long->clear();
        f.La_Lat->clear();
        // The letters are typed in lower case, yet they read back as "2.31E" and "48.52N", so the
        // window upper-cases them before it stores them.
        QTest::keyClicks(f.La_Long, "2.31e");
        QTest::keyClicks(f.La_Lat, "48.52n");
        QTest::mouseClick(f.Enregistrer, Qt::LeftButton);
    }
    EXPECT_EQ(Lire(Setup_Coordonnees, Cle::Longitude, ""), "2.31E");
    EXPECT_EQ(Lire(Setup_Coordonnees, Cle::Latitude, ""), "48.52N");
    EXPECT_EQ(Lire(Reglages::Setup, Cle::Longitude, "<absent>"), "<absent>") << "the blank of \"Setup \" matters";

    // Unloading and asking again builds a new window. It must take its texts from the stored keys,
    // not from the earlier window.
    Decharger<Station_C>();
    Station_C &g = Fenetre<Station_C>();
    EXPECT_EQ(g.La_Long->text(), "2.31E");
    EXPECT_EQ(g.La_Lat->text(), "48.52N");
}
