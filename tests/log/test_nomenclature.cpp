/*
 * Tests the nomenclature lookup and write functions on fixed-column lines holding a call, a
 * department and a locator. Each test starts after the base fixture's setup and a reset of the
 * globals. A lookup fills both outputs from the first line whose call matches exactly, and empties
 * them otherwise. A write rewrites every matching line or appends one, refuses overlong calls and
 * a missing file, and writes through symbolic links. Messages to the operator are checked through
 * svc.
 */
#include "support/test_support.h"

#include "log/globales.h"
#include "log/nomenclature.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Nomenclature : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        // Reset after the base setup so each test starts from the same global state.
        Reinitialiser_Globales();
    }
    // The call is padded to column 11, the department sits at column 12 and the locator at column
    // 15; F6ABC appears twice so first-match and replace-all can be told apart.
    const std::vector<std::string> lignes = {"F6ABC      75 JN18DU", "F5XYZ      5  JN03",
                                             "F6ABC      13 JN23", "ON4AA      00 JO20AA"};
};

} // namespace

TEST_F(Nomenclature, LookUpTakesTheFirstLineOfTheCall)
{
    // An installed, empty file must clear both outputs without any message.
    EXPECT_TRUE(Lire_Fichier_Test(Chemin_Nomenclature()).empty()) << "installed empty";
    std::string d = "x", l = "x";
    Lecture_Nomenclature("F6ABC", d, l);
    EXPECT_EQ(d + l, "");
    EXPECT_TRUE(svc->messages.empty());

    Ecrire_Fichier_Test(Chemin_Nomenclature(), lignes);
    // The single-digit department "5" reads back as "05"; a shorter call, a longer one, a suffixed
    // one or an unlisted one match nothing, so only an exact call matches.
    const struct { const char *indicatif, *dep, *loc; } cas[] = {
        {"F6ABC", "75", "JN18DU"}, {"F5XYZ", "05", "JN03"}, {"ON4AA", "00", "JO20AA"},
        {"F6AB", "", ""},          {"F6ABCD", "", ""},      {"F6ABC/P", "", ""}, {"F6ABC12345X", "", ""}};
    for (const auto &c : cas) {
        Lecture_Nomenclature(c.indicatif, d, l);
        EXPECT_EQ(d, c.dep) << c.indicatif;
        EXPECT_EQ(l, c.loc) << c.indicatif;
    }

    // A missing file also clears the outputs, and this time the operator is told.
    QFile::remove(Chemin_Nomenclature());
    Lecture_Nomenclature("F6ABC", d, l);
    EXPECT_EQ(d + l, "");
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Fichier Nomenclature.txt absent")});
}

TEST_F(Nomenclature, WriteReplacesEveryLineOfTheCallOrAddsItLast)
{
    Ecrire_Fichier_Test(Chemin_Nomenclature(), lignes);
    // Both F6ABC lines are rewritten in place while the other lines keep their positions.
    EXPECT_TRUE(Ecriture_Nomenclature("F6ABC", "2b", "JN42AB"));
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Nomenclature()),
              (std::vector<std::string>{"F6ABC      2b JN42AB", lignes[1], "F6ABC      2b JN42AB", lignes[3]}));
    // A call not in the file is appended as the last line.
    EXPECT_TRUE(Ecriture_Nomenclature("DL1AAA/P", "", ""));
    const auto apres = Lire_Fichier_Test(Chemin_Nomenclature());
    ASSERT_EQ(apres.size(), 5u);
    EXPECT_EQ(apres[4], "DL1AAA/P      ") << "an empty locator ends the line at column 14";
    EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire5.txt")));
    EXPECT_TRUE(svc->messages.empty());

    // A call longer than the call column is refused; a missing file is not created.
    const auto octets = Lire_Octets(Chemin_Nomenclature());
    EXPECT_FALSE(Ecriture_Nomenclature("F6ABCDEFGHI", "75", "JN18DU"));
    EXPECT_EQ(Lire_Octets(Chemin_Nomenclature()), octets);
    QFile::remove(Chemin_Nomenclature());
    EXPECT_FALSE(Ecriture_Nomenclature("F6ABC", "75", "JN18DU"));
    EXPECT_FALSE(Fichier_Existe(Chemin_Nomenclature()));
    // One message for each refused write.
    EXPECT_EQ(svc->messages.size(), 2u);
}

TEST_F(Nomenclature, LinkedFileStaysALinkAndItsTargetIsWritten)
{
    // The nomenclature shared with another program through a symbolic link.
    ASSERT_TRUE(QDir(temp->path()).mkpath(QStringLiteral("partage")));
    const QString cible = temp->path() + QStringLiteral("/partage/Nomenclature.txt");
    Ecrire_Fichier_Test(cible, lignes);
    QFile::remove(Chemin_Nomenclature());
    // The nomenclature path becomes a link to the shared target.
    ASSERT_TRUE(QFile::link(cible, Chemin_Nomenclature()));

    EXPECT_TRUE(Ecriture_Nomenclature("ON4AA", "59", "JO10AA"));
    // The write must land in the target and leave the link itself a link.
    EXPECT_TRUE(QFileInfo(Chemin_Nomenclature()).isSymLink());
    EXPECT_EQ(Lire_Fichier_Test(cible)[3], "ON4AA      59 JO10AA");
    EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire5.txt")));

    // The same through a chain of two links.
    const QString lien2 = temp->path() + QStringLiteral("/partage/lien.txt");
    ASSERT_TRUE(QFile::link(cible, lien2));
    QFile::remove(Chemin_Nomenclature());
    ASSERT_TRUE(QFile::link(lien2, Chemin_Nomenclature()));
    // The chain is followed to its final target, and both links survive.
    EXPECT_TRUE(Ecriture_Nomenclature("ON4AA", "60", "JO10AA"));
    EXPECT_TRUE(QFileInfo(Chemin_Nomenclature()).isSymLink());
    EXPECT_TRUE(QFileInfo(lien2).isSymLink());
    EXPECT_EQ(Lire_Fichier_Test(cible)[3], "ON4AA      60 JO10AA");
}
