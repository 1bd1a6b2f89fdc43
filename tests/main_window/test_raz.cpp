// Reset of the station's files to the blank templates.
#include "main_window/support_demarrage.h"

#include "log/globales.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <QDir>
#include <QFileInfo>

#include <map>

using namespace Reglages;

class Remise_A_Zero : public Test_Fenetre_Principale {};

// A queued Annuler must leave every file in the temporary folder byte for byte as it was and the
// list still holding both QSOs; the only visible effect is the question itself.
TEST_F(Remise_A_Zero, CancelTouchesNothing)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")});
    DDFM w;
    w.Form_Load();
    // The snapshot is taken after Form_Load, so whatever the load itself writes is part of the
    // baseline and only the reset's effects are compared.
    const auto avant = Instantane(temp->path());
    // The answer is queued before the menu fires, so it is the reply given to the reset's
    // question.
    svc->reponses.push_back(Reponse::Annuler);

    w.Mnu_RAZ_All->trigger();

    // Exactly one message is expected: the question. A cancelled reset shows no error and no
    // follow-up notice.
    ASSERT_EQ(svc->messages.size(), 1u);
    const QString question = svc->messages[0].texte;
    EXPECT_TRUE(question.startsWith(QString::fromUtf8("!!! ATTENTION !!! tout les fichiers F4ABC vont etre effacé.")));
    EXPECT_TRUE(question.contains(QString::fromUtf8("« <fichier>.avant_raz »"))) << "it says where the copies go";
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(Dossier())));
    EXPECT_TRUE(question.endsWith(QString::fromUtf8("\r\n\r\nContinuer\u00a0?"))) << "the ? never wraps alone";
    EXPECT_EQ(svc->messages[0].boutons, Boutons::OK_Annuler);
    EXPECT_EQ(svc->messages[0].icone, Icone::Critique);
    EXPECT_TRUE(svc->messages[0].refus_par_defaut) << "Annuler is the default button";
    EXPECT_EQ(Instantane(temp->path()), avant);
    EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
}

TEST_F(Remise_A_Zero, OkBacksUpThenCopiesTheTemplatesAndReloads)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> log = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", log);
    // A band other than the default is saved before the reset. The end of the test expects the
    // reloaded window back on 144 Mhz SSB with the first option checked.
    Ecrire_Section("F4ABC", Cle::Bande_Utilisee, "10");
    // A distinct prefix line, so its copy under .avant_raz can be told apart from the blank
    // template.
    Ecrire_Fichier_Test(Chemin("F4ABC_Prefixe.txt"), {"F      01000000000000000  France"});
    Ecrire_Fichier_Test(Chemin("F4ABC_Absent.txt"), {"ZZ9ZZ"});
    // An earlier backup set of the station.
    const QString sauvegardes = temp->path() + "/sauvegardes";
    QDir().mkpath(sauvegardes);
    Ecrire_Section("F4ABC", Cle::Chemin_Sauvegarde, sauvegardes + "/F4ABC");
    for (const char *nom : {"F4ABC.bak", "F4ABC_Prefixe.bak"})
        Ecrire_Fichier_Test(sauvegardes + "/" + nom, {"sauvegarde précédente"});
    const auto sauvegardes_avant = Instantane(sauvegardes);
    DDFM w;
    w.Form_Load();
    // The activity file is not among the templated files and must come out of the reset with the
    // same bytes.
    const auto activite = Lire_Octets(Chemin("F4ABC_Activite.txt"));
    const auto log_avant = Lire_Octets(Chemin("F4ABC.log"));

    w.Mnu_RAZ_All->trigger();

    ASSERT_EQ(svc->messages.size(), 1u) << svc->messages.back().texte.toStdString();
    // Each of the four replaced files must equal its FXXXX template from the resources, byte for
    // byte.
    for (const char *suffixe : {".log", "_Departement.txt", "_Prefixe.txt", "_Locator.txt"})
        EXPECT_EQ(Lire_Octets(Chemin(QString("F4ABC") + suffixe)),
                  Lire_Octets(Chemin_Ressource(QString("FXXXX") + suffixe)))
            << suffixe;
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Activite.txt")), activite);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Absent.txt")), std::vector<std::string>{"ZZ9ZZ"});
    // The old files survive in copies beside them; the backup set is left as it was.
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.avant_raz")), log_avant);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Prefixe.txt.avant_raz")),
              std::vector<std::string>{"F      01000000000000000  France"});
    EXPECT_EQ(Instantane(sauvegardes), sauvegardes_avant);
    // A second reset (a twin of the first, the blank log now in place) keeps the first copies
    // and writes its own under the next number, which its question names; a third the next.
    for (const char *suffixe : {".avant_raz.2", ".avant_raz.3"}) {
        // Each pass clears the messages, so the size check below sees only this reset's question.
        svc->messages.clear();
        w.Mnu_RAZ_All->trigger();
        ASSERT_EQ(svc->messages.size(), 1u);
        EXPECT_TRUE(svc->messages[0].texte.contains(QString::fromUtf8("« <fichier>") + suffixe + QString::fromUtf8(" »")))
            << suffixe;
        // From the second reset on, the file being copied is the blank log the previous reset put
        // in place, so the numbered copy equals the template.
        EXPECT_EQ(Lire_Octets(Chemin(QString("F4ABC.log") + suffixe)), Lire_Octets(Chemin_Ressource("FXXXX.log")));
        EXPECT_TRUE(QFileInfo::exists(Chemin(QString("F4ABC_Locator.txt") + suffixe))) << suffixe;
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.avant_raz")), log_avant);
    EXPECT_EQ(Lire_Fichier_Test(Chemin("F4ABC_Prefixe.txt.avant_raz")),
              std::vector<std::string>{"F      01000000000000000  France"});
    EXPECT_EQ(Instantane(sauvegardes), sauvegardes_avant);

    // After the resets the window shows the reloaded blank station: no QSO, next number 1, no
    // département on 144 Mhz SSB, the band field green awaiting input and the mode field yellow.
    EXPECT_EQ(w.Liste_QSO->Nombre(), 0);
    EXPECT_EQ(Nombre_QSO(), 0);
    EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 1"));
    EXPECT_EQ(w.Frame3->title(), QString::fromUtf8(" 0 Dpts contactée sur  144 Mhz en SSB"));
    EXPECT_TRUE(w.Option1_1->isChecked());
    EXPECT_EQ(Fond_De(w.Bande_A), Couleurs::Vert_Clair);
    EXPECT_EQ(Fond_De(w.Mode_A), Couleurs::Jaune_Clair);
}

// A reset's copies go only where nothing stands: whatever stands under a copy's name (a link that
// names nothing, whose file a write through it would create outside the folder, among others) is
// never followed nor replaced, and that reset's copies all take the next number.
TEST_F(Remise_A_Zero, ACopyGoesOnlyWhereNothingStands)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> log = {Record_Test("01/02/21", "F1AAA")};
    Installer_Station("F4ABC", "JN18DU", log);
    const QString ailleurs = temp->path() + QStringLiteral("/ailleurs"), copie = Chemin("F4ABC.log.avant_raz");
    for (const auto &o : Occupants(ailleurs)) {
        SCOPED_TRACE(o.nom);
        // The log is rewritten each round, because the previous round's reset replaced it with the
        // template.
        Ecrire_Fichier_Test(Chemin("F4ABC.log"), log);
        const auto log_avant = Lire_Octets(Chemin("F4ABC.log"));
        // Earlier copies are removed so numbering starts again. With the occupant holding the
        // plain name, the expected copy is always .avant_raz.2.
        for (const QString &nom : QDir(Dossier()).entryList({QStringLiteral("*.avant_raz*")}, QDir::Files))
            QFile::remove(Chemin(nom));
        ASSERT_TRUE(o.poser(copie));
        // A fingerprint of whatever stands at the copy's name, compared after the reset to show it
        // was neither replaced nor written through.
        const std::string occupant = Empreinte(copie);
        // The listing of the outside folder, compared after the reset, shows that no file was
        // created there through a link.
        const QStringList dehors = QDir(ailleurs).entryList(QDir::Files | QDir::System);
        DDFM w;
        w.Form_Load();
        svc->messages.clear();
        w.Mnu_RAZ_All->trigger();
        ASSERT_EQ(svc->messages.size(), 1u) << svc->messages.back().texte.toStdString();
        EXPECT_TRUE(svc->messages[0].texte.contains(QString::fromUtf8("« <fichier>.avant_raz.2 »")));
        EXPECT_EQ(Empreinte(copie), occupant);
        EXPECT_EQ(QDir(ailleurs).entryList(QDir::Files | QDir::System), dehors);
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.avant_raz.2")), log_avant);
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
        // The occupant is removed before the next kind is tried.
        Retirer_Occupant(copie);
    }
}

// A reset stopped at any of its writes, or failing at any of them and undone, leaves the prefix
// file behind the log that stands, never ahead.
TEST_F(Remise_A_Zero, StoppedOrUndoneAtAnyWriteItNeverLeavesThePrefixFileAheadOfTheLog)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> log = {Record_Test("01/02/21", "F1AAA")};
    const std::vector<std::string> prefixes = {"F      00000000001000000  France"};
    Installer_Station("F4ABC", "JN18DU", log);
    DDFM w;
    w.Form_Load();
    // ecritures starts at 0, so the first pass (rang 0) runs alone and records in n how many
    // writes a reset makes. The loop bound then grows to that count, and passes 1 to n each make
    // one write fail.
    int ecritures = 0;
    // Write 0 fails nowhere: it counts the writes of a reset.
    for (int rang = 0; rang <= ecritures; ++rang) {
        SCOPED_TRACE(testing::Message() << "write " << rang << " fails");
        // Both files are restored before every pass, because a reset that got through has replaced
        // them with the templates.
        Ecrire_Fichier_Test(Chemin("F4ABC.log"), log);
        Ecrire_Fichier_Test(Chemin("F4ABC_Prefixe.txt"), prefixes);
        // Precondition: the restored pair is in step, so any lead found afterwards comes from the
        // reset.
        ASSERT_FALSE(Prefixe_En_Avance("F4ABC"));
        int n = 0;
        Surveiller_Prefixe("F4ABC", rang, n);
        svc->reponses = {Reponse::OK};
        w.Mnu_RAZ_All->trigger();
        // The fault hook is removed, so the restores of the next pass and the checks succeed.
        Pannes_Ecriture::Installer(nullptr);
        EXPECT_FALSE(Prefixe_En_Avance("F4ABC"));
        if (rang == 0) {
            ecritures = n;
            EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Lire_Octets(Chemin_Ressource("FXXXX.log")));
            EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt")), Lire_Octets(Chemin_Ressource("FXXXX_Prefixe.txt")));
        }
    }
    // This guards that the counting pass saw a real reset, so the failing passes cover at least 8
    // separate write points.
    EXPECT_GE(ecritures, 8);
}

// A reset killed at any of its writes (the copies it keeps, then the blank files put in place
// together), then the program started again: the station's files are one generation, the former
// ones or the blank ones, byte for byte, and beside them stands nothing but whole copies of the
// former files, under the name the reset gives them.
TEST_F(Remise_A_Zero, AResetKilledAtAnyWriteIsOneGenerationAtTheNextStart)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")});
    std::map<QString, std::string> anciens = {{"_Prefixe.txt", "F      00000000001000000  France\r\n"},
                                              {"_Departement.txt", "departements\r\n"},
                                              {"_Locator.txt", "locators\r\n"}};
    for (const auto &[suffixe, octets] : anciens)
        ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC" + suffixe), octets));
    anciens[".log"] = Lire_Octets(Chemin("F4ABC.log")).value();
    std::map<QString, std::string> vierges;
    for (const auto &[suffixe, octets] : anciens)
        vierges[suffixe] = Lire_Octets(Chemin_Ressource("FXXXX" + suffixe)).value();
    // Reads the four station files. A missing file reads as "<absent>", so it shows up in the
    // comparison instead of ending the test.
    const auto station = [&] {
        std::map<QString, std::string> f;
        for (const auto &[suffixe, octets] : anciens)
            f[suffixe] = Lire_Octets(Chemin("F4ABC" + suffixe)).value_or("<absent>");
        return f;
    };
    DDFM w;
    w.Form_Load();
    // The names present before any reset. Anything new in the folder afterwards was left by a
    // killed reset.
    const QStringList noms = QDir(Dossier()).entryList(QDir::Files | QDir::Hidden);
    std::map<std::string, int> issues;
    for (int tuer = 1;; ++tuer) {
        SCOPED_TRACE(testing::Message() << "killed at write " << tuer);
        // Leftovers of the previous pass are removed and the former files rewritten, so each pass
        // starts from the same state.
        for (const QString &nom : QDir(Dossier()).entryList(QDir::Files | QDir::Hidden))
            if (!noms.contains(nom))
                QFile::remove(Chemin(nom));
        for (const auto &[suffixe, octets] : anciens)
            ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC" + suffixe), octets));
        svc->reponses = {Reponse::OK};
        const bool tue = Tuer_A_L_Ecriture(tuer, [&] { w.Mnu_RAZ_All->trigger(); });

        svc->messages.clear();
        Reinitialiser_Globales();
        DDFM redemarre;
        redemarre.Form_Load();
        EXPECT_TRUE(svc->messages.empty()) << svc->messages.front().texte.toStdString();
        const auto apres = station();
        EXPECT_TRUE(apres == anciens || apres == vierges) << testing::PrintToString(apres);
        ++issues[apres == vierges ? "blank" : "former"];
        for (const QString &nom : QDir(Dossier()).entryList(QDir::Files | QDir::Hidden)) {
            if (noms.contains(nom))
                continue;
            // mid(5) drops "F4ABC" and chopped(10) drops ".avant_raz"; for example,
            // "F4ABC_Prefixe.txt.avant_raz" gives "_Prefixe.txt". A leftover must carry an
            // unnumbered .avant_raz name and the former bytes of its file.
            const QString suffixe = nom.mid(5).chopped(std::min<qsizetype>(nom.size(), 10));
            EXPECT_TRUE(nom.startsWith("F4ABC") && nom.endsWith(".avant_raz") && anciens.count(suffixe) &&
                        Lire_Octets(Chemin(nom)) == anciens.at(suffixe))
                << "left beside the station's files: " << nom.toStdString();
        }
        if (!tue)
            break;
    }
    EXPECT_GT(issues["blank"], 0);
    EXPECT_GT(issues["former"], 0);
}

// Copier_Modeles is called directly with a valid pair first and a missing source second. It must
// return false, name the missing path, and leave the folder unchanged, including the log whose
// template does exist.
TEST_F(Remise_A_Zero, MissingTemplateLeavesEveryFileAsItWas)
{
    Ecrire_Fichier_Test(Chemin("F4ABC.log"), {"ancien"});
    Ecrire_Fichier_Test(Chemin("F4ABC_Prefixe.txt"), {"ancien prefixe"});
    const auto avant = Instantane(Dossier());
    QString erreur;
    const bool fait = Copier_Modeles({{Chemin_Ressource("FXXXX.log"), Chemin("F4ABC.log")},
                                      {Chemin("absent/FXXXX_Prefixe.txt"), Chemin("F4ABC_Prefixe.txt")}},
                                     erreur);
    EXPECT_FALSE(fait);
    EXPECT_TRUE(erreur.contains("absent/FXXXX_Prefixe.txt"));
    EXPECT_EQ(Instantane(Dossier()), avant);
}
