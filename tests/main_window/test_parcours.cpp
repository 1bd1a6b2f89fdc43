// The road of a new user, by the keyboard alone: first installation with an empty store, the
// station set up in its window, ten QSOs typed field by field with Enter up to the record
// button, then the QSOs found in the list, in the log file and on the board, and again after a
// new start.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "main_window/station.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QApplication>
#include <QTest>

namespace {

// One QSO as typed. An empty text is confirmed as it stands (the field may hold a value the
// entry put there); `bande_suivante` > 0 first moves the band list down that many entries.
struct QSO_Tape {
    const char *indicatif, *departement, *locator, *mode, *rste, *rstr, *prenom, *qth, *remarques;
    int bande_suivante = 0;
};

// Ten QSOs of a VHF evening. The minute of QSO k is 20:0k UTC.
const QSO_Tape Tapes[] = {
    {"f5abc", "75", "jn18du", "ssb", "59", "57", "jean", "paris", "test un", 10},
    {"f1aaa", "92", "jn18cv", "fm", "59", "59", "paul", "meudon", "bon signal"},
    {"f6bbb", "78", "jn08ut", "ssb", "57", "55", "marc", "versailles", ""},
    {"f4ccc", "91", "jn18bp", "cw", "599", "579", "luc", "evry", "qrp"},
    {"on4xx", "", "jo20aa", "ssb", "59", "59", "dirk", "", "belgique"},
    {"f5ddd", "2a", "jn41aa", "ssb", "59", "59", "jacques", "ajaccio", "tropo"},
    {"f1eee", "75", "jn18du", "ssb", "59", "59", "", "", ""},
    {"f5abc", "75", "jn18du", "ssb", "59", "59", "", "", "encore"},
    {"g4xyz", "", "io91wm", "ssb", "59", "59", "john", "london", "", 1},
    {"f8zzz", "69", "jn25ks", "fm", "59", "59", "pierre", "lyon", "fin de test"},
};

// The records they give: each field cut or filled to its column, 199 columns.
const char *const Records_Attendus[] = {
    "09/07/21  F5ABC       20:01  20:01  75   JN18DU  144 Mhz   SSB      59        57        PARIS                 jean                    1                   6     270 0   TEST UN                       *",
    "09/07/21  F1AAA       20:02  20:02  92   JN18CV  144 Mhz   FM       59        59        MEUDON                paul                    1                   13    291 0   BON SIGNAL                    *",
    "09/07/21  F6BBB       20:03  20:03  78   JN08UT  144 Mhz   SSB      57        55        VERSAILLES            marc                    1                   49    265 0                                 *",
    "09/07/21  F4CCC       20:04  20:04  91   JN18BP  144 Mhz   CW       599       579       EVRY                  luc                     1                   30    218 0   QRP                           *",
    "09/07/21  ON4XX       20:05  20:05       JO20AA  144 Mhz   SSB      59        59                              dirk                    1                   177   42  0   BELGIQUE                      *",
    "09/07/21  F5DDD       20:06  20:06  2a   JN41AA  144 Mhz   SSB      59        59        AJACCIO               jacques                 1                   979   151 0   TROPO                         *",
    "09/07/21  F1EEE       20:07  20:07  75   JN18DU  144 Mhz   SSB      59        59                                                      1                   6     270 0                                 *",
    "09/07/21  F5ABC       20:08  20:08  75   JN18DU  144 Mhz   SSB      59        59                              jean                    1                   6     270 0   ENCORE                        *",
    "09/07/21  G4XYZ       20:09  20:09       IO91WM  432 Mhz   SSB      59        59        LONDON                john                    1                   346   330 0                                 *",
    "09/07/21  F8ZZZ       20:10  20:10  69   JN25KS  432 Mhz   FM       59        59        LYON                  pierre                  1                   392   150 0   FIN DE TEST                   *",
};

class Parcours : public Test_Fenetre_Principale
{
protected:
    // The widget that has the keyboard focus, where the operator's keys land.
    static QWidget *Focus()
    {
        QWidget *f = QApplication::focusWidget();
        EXPECT_NE(f, nullptr) << "no widget has the focus";
        return f;
    }
    static void Taper(const char *texte)
    {
        if (QWidget *f = Focus(); f && *texte)
            QTest::keyClicks(f, QString::fromLatin1(texte));
    }
    static void Touche(Qt::Key touche, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        if (QWidget *f = Focus())
            QTest::keyClick(f, touche, m);
    }
    // Types over what the field holds, then Enter.
    static void Remplacer_Et_Valider(const char *texte)
    {
        if (*texte) {
            Touche(Qt::Key_A, Qt::ControlModifier);
            Taper(texte);
        }
        Touche(Qt::Key_Return);
    }
    static void Activer(QWidget *fenetre)
    {
        fenetre->show();
        fenetre->activateWindow();
        QApplication::setActiveWindow(fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
    }
};

TEST_F(Parcours, NewUserSetsUpTheStationAndTypesTenQsosByKeyboard)
{
    EXIGER_LECTEUR_LOG();
    // The station window, as the start-up opens it at the first installation: a double-click on
    // "NOUVEL INDICATIF", then call, Enter, locator, Enter, and Enter on "Validez".
    Station::Affichage_Modal = [this](Station &s) {
        ++station_modale;
        Activer(&s);
        Double_Clic(s.Liste_Indicatifs, s.Liste_Indicatifs->Nombre() - 1);
        Taper("f4xyz");
        Touche(Qt::Key_Return);
        Taper("jn18eu");
        Touche(Qt::Key_Return);
        EXPECT_EQ(Focus(), s.Validation);
        Touche(Qt::Key_Return);
    };

    auto w = std::make_unique<DDFM>();
    w->Form_Load();
    EXPECT_EQ(station_modale, 1);
    ASSERT_FALSE(svc->messages.empty());
    EXPECT_EQ(svc->messages.front().texte,
              QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator"));
    ASSERT_EQ(G().Indicatif_Station, "F4XYZ");
    EXPECT_EQ(w->L_Station->text(), "JN18EU");
    Activer(w.get());
    ASSERT_EQ(Focus(), w->Indicatif_A);

    svc->messages.clear();
    int minute = 0;
    for (const QSO_Tape &q : Tapes) {
        svc->utc = QDateTime(QDate(2021, 7, 9), QTime(20, ++minute, 0), Qt::UTC);
        if (q.bande_suivante > 0) {
            // Back to the band list, down the list, Enter: the call sign awaits input again.
            Touche(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(Focus(), w->Bande_A);
            for (int i = 0; i < q.bande_suivante; ++i)
                Touche(Qt::Key_Down);
            Touche(Qt::Key_Return);
        }
        ASSERT_EQ(Focus(), w->Indicatif_A) << "QSO " << minute;
        Taper(q.indicatif);
        Touche(Qt::Key_Return);
        for (const char *t : {q.departement, q.locator, q.mode})
            Remplacer_Et_Valider(t);
        Touche(Qt::Key_Return); // the award stays "QSO"
        for (const char *t : {q.rste, q.rstr, q.prenom, q.qth, q.remarques})
            Remplacer_Et_Valider(t);
        ASSERT_EQ(Focus(), w->Enregistrer) << "QSO " << minute;
        Touche(Qt::Key_Return);
        ASSERT_EQ(Nombre_QSO(), minute) << "QSO " << minute << " was not recorded";
    }

    // Only the program's announcements and questions, no refusal along the way.
    for (const auto &m : svc->messages)
        EXPECT_TRUE(m.texte.startsWith(QStringLiteral("Attention nouveau moyen carré le ")) ||
                    m.texte.startsWith(QStringLiteral("Remplacer ou ajouter dans la nomenclature")))
            << m.texte.toStdString();

    // The list, the file: the same ten records, in order, 199 columns each.
    std::vector<std::string> attendus(std::begin(Records_Attendus), std::end(Records_Attendus));
    const auto fichier = Lire_Fichier_Test(Chemin(QStringLiteral("F4XYZ.log")));
    EXPECT_EQ(fichier, attendus);
    ASSERT_EQ(w->Liste_QSO->Nombre(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(attendus[static_cast<std::size_t>(i)].size(), 199u);
        EXPECT_EQ(w->Liste_QSO->Ligne(i), Ligne_Liste(i + 1, attendus[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(Lire_Octets(Chemin(QStringLiteral("F4XYZ.log"))).value_or("").size(), 10u * 201u);
    EXPECT_EQ(w->Liste_QSO->Index(), 9);
    EXPECT_EQ(Ligne_Selectionnee(), w->Liste_QSO->Ligne(9));

    // The board: the last band shows its département; 144 Mhz shows the five of the evening
    // (Corsica as "2a", cell 96).
    auto colore = [&](int n) { return Fond_De(w->Dpt[static_cast<std::size_t>(n)]) == Couleurs::Rouge_Clair; };
    EXPECT_TRUE(colore(69));
    EXPECT_FALSE(colore(75));
    w->Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
    EXPECT_EQ(w->Frame3->title(), QString::fromUtf8(" 5 Départements sur 144 Mhz"));
    for (int n : {75, 78, 91, 92, 96})
        EXPECT_TRUE(colore(n)) << n;
    EXPECT_FALSE(colore(69));

    // A new start finds the same log.
    w.reset();
    Reinitialiser_Globales();
    DDFM w2;
    w2.Form_Load();
    EXPECT_EQ(station_modale, 1);
    ASSERT_EQ(w2.Liste_QSO->Nombre(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w2.Liste_QSO->Ligne(i), Ligne_Liste(i + 1, attendus[static_cast<std::size_t>(i)]));
    EXPECT_EQ(w2.Frame4->title(), QString::fromUtf8("QSO numéro 11"));
}

} // namespace
