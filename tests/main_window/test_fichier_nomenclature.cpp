/*
 * Drives the nomenclature editor window through the fixture's four-line file. The first test
 * checks that loading sorts the lines, that add, change and delete each take effect through
 * Enregistrer and rewrite the file in sorted order, and that refused input writes nothing.
 * G().Mode_Nomenclature is set by the button or selection used (2 add, 1 change, 3 delete), and
 * Enregistrer acts on it. The second test makes a save fail, checks that nothing is lost, and
 * checks that a retry writes.
 */
#include "support/log_test.h"

#include "log/globales.h"
#include "log/nomenclature.h"
#include "main_window/fichier_nomenclature.h"
#include "platform/fichiers.h"

#include <QTest>

namespace {

// The editor unloaded after each test.
class Editeur_Nomenclature : public Log_Station
{
protected:
    // The editor is unloaded before the base station teardown, so no window from one test survives
    // into the next.
    void TearDown() override
    {
        Decharger<Fichier_Nomenclature>();
        Log_Station::TearDown();
    }
    // These lines are not in sorted order. Sorted by whole line they run lignes[1], lignes[2],
    // lignes[0], lignes[3], since "F6ABC      13" sorts before "F6ABC      75".
    const std::vector<std::string> lignes = {"F6ABC      75 JN18DU", "F5XYZ      5  JN03",
                                             "F6ABC      13 JN23", "ON4AA      00 JO20AA"};
};

} // namespace

TEST_F(Editeur_Nomenclature, EditorAddsChangesDeletesAndSavesSorted)
{
    Ecrire_Fichier_Test(Chemin_Nomenclature(), lignes);
    Principal_Test principal;
    principal.locator_nomenclature = "JN18DU";
    Fichier_Nomenclature &w = Fenetre<Fichier_Nomenclature>();
    w.show();
    // Showing the editor consumes the locator handed over through principal, leaving it empty.
    EXPECT_TRUE(principal.locator_nomenclature.empty());
    ASSERT_EQ(w.Liste_Nomenclature->Nombre(), 4);
    EXPECT_EQ(w.Liste_Nomenclature->Ligne(0), lignes[1]) << "sorted";

    // Add: the Enter chain, then the record; the file comes out in list order.
    QTest::mouseClick(w.Ajouter, Qt::LeftButton);
    EXPECT_EQ(G().Mode_Nomenclature, 2);
    // Eleven characters is one over the limit, so Return gives the warning and the locator field
    // stays disabled. The Backspace below brings the call to ten, and Return then moves on.
    QTest::keyClicks(w.Ind_Edit, QStringLiteral("f4aaaaaaaaa"));
    QTest::keyClick(w.Ind_Edit, Qt::Key_Return);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Attention 10 caracteres maxi pour l'indicatif")});
    EXPECT_FALSE(w.Loc_Edit->isEnabled());
    QTest::keyClick(w.Ind_Edit, Qt::Key_Backspace);
    QTest::keyClick(w.Ind_Edit, Qt::Key_Return);
    QTest::keyClicks(w.Loc_Edit, QStringLiteral("jn03"));
    QTest::keyClick(w.Loc_Edit, Qt::Key_Return);
    QTest::keyClicks(w.Dep_Edit, QStringLiteral("31"));
    QTest::keyClick(w.Dep_Edit, Qt::Key_Return);
    ASSERT_TRUE(w.Enregistrer->isEnabled());
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    // The call is stored in upper case and lands first, since "F4" sorts before "F5".
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Nomenclature()),
              (std::vector<std::string>{"F4AAAAAAAA 31   JN03", lignes[1], lignes[2], lignes[0], lignes[3]}));
    EXPECT_FALSE(w.Enregistrer->isEnabled());
    EXPECT_TRUE(w.Ind_Edit->text().isEmpty());

    // Adding a call already present: the message, nothing written.
    const auto avant = Lire_Octets(Chemin_Nomenclature());
    QTest::mouseClick(w.Ajouter, Qt::LeftButton);
    // Typed in lower case, the call still matches lignes[3]; the locator is left empty.
    for (auto [c, t] : {std::pair{w.Ind_Edit, "on4aa"}, {w.Loc_Edit, ""}, {w.Dep_Edit, "1"}}) {
        QTest::keyClicks(c, QString::fromLatin1(t));
        QTest::keyClick(c, Qt::Key_Return);
    }
    // Cleared so that only the message from the save is compared.
    svc->messages.clear();
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    EXPECT_EQ(svc->Textes(),
              std::vector<QString>{QStringLiteral("Attention l'indicatif ON4AA est deja present dans le fichier")});
    EXPECT_EQ(Lire_Octets(Chemin_Nomenclature()), avant);

    // Change the selected line: it moves to its sorted place.
    w.Liste_Nomenclature->Selectionner(3);
    // Row 3 is the "F6ABC 75" line; selecting it switches to change mode and fills the three
    // fields from it.
    EXPECT_EQ(G().Mode_Nomenclature, 1);
    EXPECT_EQ(w.Ind_Edit->text(), QStringLiteral("F6ABC"));
    EXPECT_EQ(w.Dep_Edit->text(), QStringLiteral("75"));
    EXPECT_EQ(w.Loc_Edit->text(), QStringLiteral("JN18DU"));
    w.Ind_Edit->setText(QStringLiteral("A1B"));
    QTest::keyClick(w.Ind_Edit, Qt::Key_Return);
    QTest::keyClick(w.Loc_Edit, Qt::Key_Return);
    QTest::keyClick(w.Dep_Edit, Qt::Key_Return);
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Nomenclature()),
              (std::vector<std::string>{"A1B        75 JN18DU", "F4AAAAAAAA 31   JN03", lignes[1], lignes[2], lignes[3]}));
    // The selection stays on row 3 although the renamed line moved to row 0, and the fields are
    // cleared.
    EXPECT_EQ(w.Liste_Nomenclature->Index(), 3);
    EXPECT_TRUE(w.Ind_Edit->text().isEmpty());

    // Delete the selected line.
    w.Liste_Nomenclature->Selectionner(4);
    // After the change, row 4 is the ON4AA line.
    QTest::mouseClick(w.Supprimer, Qt::LeftButton);
    EXPECT_EQ(G().Mode_Nomenclature, 3);
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Nomenclature()).size(), 4u);
    EXPECT_EQ(w.Liste_Nomenclature->Index(), -1);

    // Delete or change with no selected line: nothing at all.
    const auto reste = Lire_Octets(Chemin_Nomenclature());
    // With nothing selected, the call field is enabled by hand and given an existing call. Neither
    // delete (mode from Supprimer) nor change (mode forced to 1 below) may touch the file or the
    // list.
    w.Ind_Edit->setEnabled(true);
    w.Ind_Edit->setText(QStringLiteral("F5XYZ"));
    QTest::mouseClick(w.Supprimer, Qt::LeftButton);
    ASSERT_TRUE(w.Enregistrer->isEnabled());
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    G().Mode_Nomenclature = 1;
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    EXPECT_EQ(Lire_Octets(Chemin_Nomenclature()), reste);
    EXPECT_EQ(w.Liste_Nomenclature->Nombre(), 4);

    // The mode survives the editor.
    Decharger<Fichier_Nomenclature>();
    // The mode lives in the globals behind G(), so unloading the window keeps its last value, 1.
    EXPECT_EQ(G().Mode_Nomenclature, 1);
}

// A save that cannot be written leaves the file, the list and the typed fields as they were.
TEST_F(Editeur_Nomenclature, EditorSaveThatFailsLosesNothing)
{
    Ecrire_Fichier_Test(Chemin_Nomenclature(), lignes);
    const auto octets = Lire_Octets(Chemin_Nomenclature());
    Fichier_Nomenclature &w = Fenetre<Fichier_Nomenclature>();
    w.show();
    // A snapshot of the list taken before the failing save, to compare afterwards.
    const auto liste = w.Liste_Nomenclature->modele()->Lignes();

    // Row 1 of the sorted list is the "F6ABC 13 JN23" line, which is renamed to A1B.
    w.Liste_Nomenclature->Selectionner(1);
    w.Ind_Edit->setText(QStringLiteral("A1B"));
    for (Champ *c : {w.Ind_Edit, w.Loc_Edit, w.Dep_Edit})
        QTest::keyClick(c, Qt::Key_Return);
    {
        // Scoped so that limite lives only for this one click; the retry below runs without it.
        Limite_Taille_Fichier limite(10);
        QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    }
    EXPECT_EQ(Lire_Octets(Chemin_Nomenclature()), octets);
    EXPECT_EQ(w.Liste_Nomenclature->modele()->Lignes(), liste);
    EXPECT_EQ(w.Liste_Nomenclature->Index(), 1);
    EXPECT_EQ(w.Ind_Edit->text(), QStringLiteral("A1B"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Erreur")));

    // The next try writes.
    QTest::mouseClick(w.Enregistrer, Qt::LeftButton);
    // The retry uses the fields still typed. Department 13 and locator JN23 are kept, the line is
    // rewritten in the editor's own spacing, and A1B sorts first.
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Nomenclature())[0], "A1B        13   JN23");
}
