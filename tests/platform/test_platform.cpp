#include "support/test_support.h"

#include "platform/evenements.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/clavier.h"
#include "platform/widgets/langue.h"
#include "platform/ajout_en_place.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"
#include "platform/widgets/notice.h"
#include "platform/registre.h"
#include "platform/services.h"
#include "platform/widgets/services_qt.h"
#include "platform/widgets/ui.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QScrollBar>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QKeyEvent>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Colonnes, MidIsBoundsSafe)
{
    EXPECT_EQ(Mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Mid("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(Mid("ABCDEF", 7, 1), "");
    EXPECT_EQ(Mid("ABCDEF", 0, 2), "");
    EXPECT_EQ(Mid("ABC", 2), "BC");
    EXPECT_EQ(Car("AB", 3), '\0');
}

TEST(Colonnes, ValReadsTheLeadingNumber)
{
    const struct { const char *texte; double valeur; } cas[] = {
        {"10", 10}, {"  42abc", 42}, {"-1", -1}, {"3.5 Mhz", 3.5}, {"abc", 0}, {"", 0}, {"1e2", 100}, {".5", 0.5}};
    for (const auto &c : cas)
        EXPECT_DOUBLE_EQ(Val(c.texte), c.valeur) << c.texte;
    EXPECT_EQ(Val_Entier("99999999999"), INT_MAX);
}

TEST(Colonnes, CadreFillsAndCuts)
{
    EXPECT_EQ(Cadre("AB", 4), "AB  ");
    EXPECT_EQ(Cadre("ABCDEF", 4), "ABCD");
    EXPECT_EQ(Cadre_Droite("7", 5), "    7");
    EXPECT_EQ(Trim("  a b  "), "a b");
}

// The rule of the lines of the test files: a line of "a" alone is whole at 200 of them, and is the
// beginning of one when shorter; any other line is whole.
const Regle_Lignes Regle_Essai{[](std::string_view l) { return l.size() == 200 || l.find_first_not_of('a') != std::string_view::npos; }};

class Fichiers : public Test_Tervane
{
protected:
    // A set of three files of the folder "lot": a.txt and c.txt replaced, b.txt new.
    void SetUp() override
    {
        Test_Tervane::SetUp();
        lot = Chemin(QStringLiteral("lot"));
    }
    // The folder afresh, with the former files (or these).
    void Repartir_Lot() { Repartir_Lot(anciens); }
    void Repartir_Lot(const std::map<QString, std::string> &fichiers)
    {
        QDir(lot).removeRecursively();
        QDir().mkpath(lot);
        for (const auto &[nom, octets] : fichiers)
            ASSERT_TRUE(Ecrire_Octets(lot + "/" + nom, octets));
    }
    // The new files (or these) put in place together.
    void Mettre_En_Place_Lot() { Mettre_En_Place_Lot(nouveaux); }
    void Mettre_En_Place_Lot(const std::map<QString, std::string> &fichiers)
    {
        Fichiers_En_Attente ensemble;
        for (const auto &[nom, octets] : fichiers)
            if (!ensemble.Preparer(lot + "/" + nom, octets))
                return;
        ensemble.Mettre_En_Place();
    }
    QString lot;
    const std::map<QString, std::string> anciens = {{"a.txt", "a ancien\r\n"}, {"c.txt", "c ancien\r\n"}};
    const std::map<QString, std::string> nouveaux = {
        {"a.txt", "a nouveau\r\n"}, {"b.txt", "b nouveau\r\n"}, {"c.txt", "c nouveau\r\n"}};
};

TEST_F(Fichiers, Windows1252RoundTripAndLineEnds)
{
    const QString texte = QString::fromUtf8("é œ €");
    const std::string octets = Depuis_QString(texte);
    EXPECT_EQ(octets, std::string("\xE9 \x9C \x80"));
    EXPECT_EQ(Vers_QString(octets), texte);
    EXPECT_TRUE(Representable_1252(texte));
    EXPECT_FALSE(Representable_1252(QString::fromUtf8("漢")));

    const QString f = Chemin(QStringLiteral("essai.txt"));
    ASSERT_TRUE(Ecrire_Lignes(f, {octets, "B"}));
    EXPECT_EQ(*Lire_Octets(f), octets + "\r\nB\r\n");
    ASSERT_TRUE(Ecrire_Octets(f, "A\nB\r\nC"));
    EXPECT_EQ(*Lire_Lignes(f), (Lignes{"A", "B", "C"}));
    // The separated append ends a last line that lacks its end first, and may create the file.
    ASSERT_TRUE(Ecrire_Octets(f, "A\nB\r\nC"));
    ASSERT_TRUE(Ajouter_Ligne_Separee(f, "D", true, Regle_Essai));
    EXPECT_EQ(*Lire_Octets(f), "A\nB\r\nC\r\nD\r\n");
    const QString neuf = Chemin(QStringLiteral("neuf.txt"));
    ASSERT_TRUE(Ajouter_Ligne_Separee(neuf, "N", true, Regle_Essai));
    EXPECT_EQ(*Lire_Octets(neuf), "N\r\n");
    // A last line ended by CR alone is ended: the new line follows it.
    ASSERT_TRUE(Ecrire_Octets(f, "A\rB\r"));
    ASSERT_TRUE(Ajouter_Ligne_Separee(f, "C", true, Regle_Essai));
    EXPECT_EQ(*Lire_Octets(f), "A\rB\rC\r\n");
    EXPECT_FALSE(Lire_Lignes(Chemin(QStringLiteral("absent.txt"))).has_value());
}

// CR LF, LF alone and CR alone each end a line, however they are mixed; a last line without its
// end counts, an empty file has no line.
TEST(Lignes, CrLfLfAndCrAloneEachEndALine)
{
    const struct {
        std::string octets;
        Lignes lignes;
    } cas[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\rB\rC\r", {"A", "B", "C"}},
        {"A\rB\nC\r\nD", {"A", "B", "C", "D"}},
        {"A\r\r\nB", {"A", "", "B"}},
        {"A\n\rB", {"A", "", "B"}},
        {"\r\n\r", {"", ""}},
        {std::string("A\0B\r", 4), {std::string("A\0B", 3)}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Decouper_Lignes(c.octets), c.lignes) << testing::PrintToString(c.octets);
        // The reader gives each line's offset in the bytes.
        Lecteur_Lignes lecteur(c.octets);
        std::string_view ligne;
        while (lecteur.Suivante(ligne))
            EXPECT_EQ(ligne.data(), c.octets.data() + lecteur.Debut());
    }
}

// The n-th write can be made to fail: each kind of write then fails as on a full disk, its file
// as it was, and the writes around it go through. A whole-file write counts its content, its
// commit under its scratch name and its rename. The one failure a write gets around is the link
// that keeps a set's former content, refused as where the file system has no hard links: the
// target then moves aside, one write more.
TEST_F(Fichiers, TheNthWriteFailsAndOnlyThatOne)
{
    const QString f = Chemin(QStringLiteral("cible.txt"));
    const QString temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    const struct {
        const char *nom;
        int ecritures;
        std::function<bool()> ecrire;
        int contournee = 0; // the write whose failure is got around
    } cas[] = {
        {"Ecrire_Octets", 3, [&] { return Ecrire_Octets(f, "nouveau\r\n"); }},
        {"Ecrire_Lignes", 3, [&] { return Ecrire_Lignes(f, {"nouveau"}); }},
        {"Ajouter_Ligne_Separee", 1, [&] { return Ajouter_Ligne_Separee(f, "nouveau", true, Regle_Essai); }},
        {"Ajouter_Ligne_Entiere", 4, [&] { return Ajouter_Ligne_Entiere(f, "nouveau"); }},
        {"Remplacer_Via_Temporaire", 4, [&] { return Remplacer_Via_Temporaire(temporaire, f, "nouveau\r\n"); }},
        {"Fichiers_En_Attente", 8,
         [&] {
             Fichiers_En_Attente fichiers;
             return fichiers.Preparer(f, "nouveau\r\n") && fichiers.Mettre_En_Place();
         },
         7},
    };
    for (const auto &c : cas) {
        for (int n = 1; n <= c.ecritures + 1; ++n) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(n));
            ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
            Pannes_Ecriture::Echouer_A(n);
            const bool ok = c.ecrire();
            const int ecritures = Pannes_Ecriture::Ecritures();
            Pannes_Ecriture::Echouer_A(0);
            if (n == c.contournee) {
                EXPECT_TRUE(ok);
                EXPECT_EQ(ecritures, c.ecritures + 1);
            } else {
                EXPECT_EQ(ecritures, std::min(n, c.ecritures)); // none after a failed one
                EXPECT_EQ(ok, n > c.ecritures);
            }
            if (!ok)
                EXPECT_EQ(Lire_Octets(f), "ancien\r\n");
            EXPECT_FALSE(QFile::exists(f + ".precedent"));
            EXPECT_FALSE(QFile::exists(temporaire));
        }
    }
}

// Each sync a write makes is made to fail in turn, as on a disk that answers an I/O error once the
// bytes are with the kernel. A failed sync of the new bytes is a failed write: the file as it was
// (a file an append made is gone again), no scratch file left, and the caller's own message to
// show. Once a whole-file write's content is in place, a failed sync of its folder leaves it there
// and tells the operator that it may not be on the disk. Every sync of a write asks the switch.
// An append whose line can be taken back no more than it can be synced has it in the file: it is
// done, and the operator is told that the disk did not confirm it. A set syncs each waiting file
// and its folder, its journal and its folder, then, all in place, the folder it renamed into: a
// failure before is a failed set, the files as they were; after, the set is done and told as a
// whole-file write is. A scratch file whose close reports an error is a failed write as well.
TEST_F(Fichiers, AFailedSyncIsAFailedWrite)
{
    const QString f = Chemin(QStringLiteral("F4XYZ.log"));
    const QString temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    const QString source = Chemin(QStringLiteral("source.txt"));
    ASSERT_TRUE(Ecrire_Octets(source, "nouveau\r\n"));
    enum Issue { Echec, Fait_Signale };
    const struct {
        const char *nom;
        std::function<bool()> ecrire;
        std::vector<Issue> synchronisations; // what a failure of each sync, in order, makes of the write
        bool existe = true;                  // the file exists before
    } cas[] = {
        {"Ecrire_Octets", [&] { return Ecrire_Octets(f, "nouveau\r\n"); }, {Echec, Fait_Signale}},
        {"Ecrire_Lignes", [&] { return Ecrire_Lignes(f, {"nouveau"}); }, {Echec, Fait_Signale}},
        {"Copier_Fichier", [&] { return Copier_Fichier(source, f); }, {Echec, Fait_Signale}},
        {"Remplacer_Via_Temporaire", [&] { return Remplacer_Via_Temporaire(temporaire, f, Lignes{"nouveau"}); },
         {Echec, Fait_Signale}},
        {"Remplacer_Via_Temporaire_Relu", [&] { return Remplacer_Via_Temporaire_Relu(temporaire, f, "nouveau\r\n"); },
         {Echec, Fait_Signale}},
        {"Ajouter_Ligne_Separee", [&] { return Ajouter_Ligne_Separee(f, "nouveau", true, Regle_Essai); }, {Echec}},
        {"Ajouter_Ligne_Separee making the file", [&] { return Ajouter_Ligne_Separee(f, "nouveau", true, Regle_Essai); },
         {Echec, Echec}, false},
        {"Fichiers_En_Attente",
         [&] {
             Fichiers_En_Attente fichiers;
             return fichiers.Preparer(f, "nouveau\r\n") && fichiers.Mettre_En_Place();
         },
         {Echec, Echec, Echec, Echec, Fait_Signale}},
    };
    for (const auto &c : cas) {
        // A set whose end was not made durable is finished first.
        const auto remettre = [&] {
            EXPECT_EQ(Achever_Ensembles(Dossier()), QStringList());
            QFile::remove(f);
            if (c.existe)
                ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
            svc->messages.clear();
        };
        const std::optional<std::string> ancien = c.existe ? std::optional<std::string>("ancien\r\n") : std::nullopt;
        {
            SCOPED_TRACE(std::string(c.nom) + ", every sync done");
            remettre();
            Pannes_Ecriture::Echouer_Synchronisation_A(0);
            EXPECT_TRUE(c.ecrire());
            EXPECT_EQ(Pannes_Ecriture::Synchronisations(), static_cast<int>(c.synchronisations.size()));
            EXPECT_NE(Lire_Octets(f), ancien);
            EXPECT_TRUE(svc->messages.empty());
        }
        for (std::size_t n = 1; n <= c.synchronisations.size(); ++n) {
            SCOPED_TRACE(std::string(c.nom) + ", sync " + std::to_string(n) + " failed");
            remettre();
            Pannes_Ecriture::Echouer_Synchronisation_A(static_cast<int>(n));
            const bool ok = c.ecrire();
            Pannes_Ecriture::Installer_Synchronisations(nullptr);
            if (c.synchronisations[n - 1] == Echec) {
                EXPECT_FALSE(ok);
                EXPECT_EQ(Lire_Octets(f), ancien);
                EXPECT_TRUE(svc->messages.empty());
            } else {
                EXPECT_TRUE(ok);
                EXPECT_NE(Lire_Octets(f), ancien);
                ASSERT_EQ(svc->messages.size(), 1u);
                EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("la synchronisation de son dossier")));
                EXPECT_TRUE(svc->messages[0].texte.contains(f)) << svc->messages[0].texte.toStdString();
            }
            EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("*.ecriture-en-cours*"), QStringLiteral("Temporaire4.txt"),
                                                 QStringLiteral("*.remplacement-en-attente")},
                                                QDir::Files | QDir::Hidden),
                      QStringList());
            if (!std::string_view(c.nom).starts_with("Ajouter_Ligne"))
                continue;
            SCOPED_TRACE("its take-back failed too");
            remettre();
            Pannes_Ecriture::Echouer_Synchronisation_A(static_cast<int>(n));
            Pannes_Ecriture::Echouer_Reprise_A(1);
            std::optional<std::string> debut_reste = "?";
            EXPECT_TRUE(Ajouter_Ligne_Separee(f, "nouveau", true, Regle_Essai, &debut_reste));
            Pannes_Ecriture::Installer_Synchronisations(nullptr);
            Pannes_Ecriture::Installer_Reprises(nullptr);
            EXPECT_FALSE(debut_reste);
            EXPECT_EQ(Lire_Octets(f), ancien.value_or("") + "nouveau\r\n");
            ASSERT_EQ(svc->messages.size(), 1u);
            EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("a été écrit, mais le système n'a pas pu confirmer")));
            EXPECT_TRUE(svc->messages[0].texte.contains(f)) << svc->messages[0].texte.toStdString();
        }
        if (std::string_view(c.nom).starts_with("Ajouter_Ligne"))
            continue;
        SCOPED_TRACE(std::string(c.nom) + ", a scratch file's close reporting an error");
        remettre();
        Pannes_Ecriture::Echouer_Fermeture_A(1);
        EXPECT_FALSE(c.ecrire());
        Pannes_Ecriture::Installer_Fermetures(nullptr);
        EXPECT_EQ(Lire_Octets(f), ancien);
        EXPECT_TRUE(svc->messages.empty());
        EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("*.ecriture-en-cours*"), QStringLiteral("Temporaire4.txt"),
                                             QStringLiteral("*.remplacement-en-attente")},
                                            QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

// A write that fails part-way (a full disk, here a cap on file sizes) leaves the old file whole
// and no scratch file behind.
TEST_F(Fichiers, FailedWritesLeaveTheOldFile)
{
    const QString f = Chemin(QStringLiteral("log.txt"));
    const QString source = Chemin(QStringLiteral("source.txt"));
    ASSERT_TRUE(Ecrire_Lignes(f, {"ancien"}));
    ASSERT_TRUE(Ecrire_Octets(source, std::string(1000, 'n')));
    const std::string ancien = *Lire_Octets(f);
    bool ecrit, copie, separe, entiere;
    std::optional<std::string> debut_reste = "?";
    Echec_Ajout echec_entiere = Echec_Ajout::Aucun;
    {
        Limite_Taille_Fichier limite(100);
        ecrit = Ecrire_Lignes(f, Lignes(50, "nouveau"));
        copie = Copier_Fichier(source, f);
        separe = Ajouter_Ligne_Separee(f, std::string(200, 'a'), true, Regle_Essai, &debut_reste);
        // The record of the append, written first, is already past the cap.
        entiere = Ajouter_Ligne_Entiere(f, std::string(200, 'a'), &echec_entiere);
    }
    EXPECT_EQ(echec_entiere, Echec_Ajout::Fiche);
    EXPECT_FALSE(ecrit);
    EXPECT_FALSE(copie);
    EXPECT_FALSE(separe);
    EXPECT_FALSE(debut_reste);
    EXPECT_FALSE(entiere);
    EXPECT_EQ(Lire_Octets(f), ancien);
    EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("log.txt?*")}, QDir::Files), QStringList());

    // An append cut short that cannot be taken back: what it reports is what the file holds. A
    // beginning of the line left at the file's end is never ended by a later append's line end,
    // which would make a line of it: every append to that file is refused while it ends so, and
    // goes again once its end is a line end (repaired in place, or the file rewritten). A line
    // whole but for its line end is in the file: done, and told; and only the end of the last
    // line written first leaves nothing of the line.
    const std::string ligne(200, 'a');
    const struct {
        const char *nom;
        std::string avant;
        std::size_t garde;            // the bytes of the append that fit
        bool fait;                    // reported done
        std::optional<std::string> debut; // the beginning reported left
    } coupes[] = {
        {"cut inside the line", ancien, 50, false, std::string(50, 'a')},
        {"cut before its line end", ancien, 200, true, std::nullopt},
        {"cut inside its line end", ancien, 201, true, std::nullopt},
        {"cut inside the line end written first", "ancien", 1, false, std::nullopt},
    };
    for (const auto &c : coupes) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Ecrire_Octets(f, c.avant));
        svc->messages.clear();
        {
            Limite_Taille_Fichier limite(c.avant.size() + c.garde);
            Pannes_Ecriture::Echouer_Reprise_A(1);
            separe = Ajouter_Ligne_Separee(f, ligne, true, Regle_Essai, &debut_reste);
            Pannes_Ecriture::Installer_Reprises(nullptr);
        }
        const std::string fin = c.avant.size() < ancien.size() ? "\r\n" : "";
        const std::string laisse = c.avant + (fin + ligne + "\r\n").substr(0, c.garde);
        EXPECT_EQ(separe, c.fait);
        EXPECT_EQ(debut_reste, c.debut);
        EXPECT_EQ(Lire_Octets(f), laisse);
        EXPECT_EQ(svc->messages.size(), c.fait ? 1u : 0u);
        // The same line again.
        separe = Ajouter_Ligne_Separee(f, ligne, true, Regle_Essai, &debut_reste);
        EXPECT_EQ(separe, !c.debut);
        EXPECT_EQ(debut_reste, c.debut);
        if (c.debut) {
            EXPECT_EQ(Lire_Octets(f), laisse) << "a beginning left is never ended";
            // Its end repaired in place, the file takes lines again.
            QFile a(f);
            ASSERT_TRUE(a.open(QIODevice::Append) && a.write("\r\n") == 2);
            a.close();
            EXPECT_TRUE(Ajouter_Ligne_Separee(f, "b", true, Regle_Essai, &debut_reste));
            EXPECT_EQ(Lire_Octets(f), laisse + "\r\nb\r\n");
        } else {
            const std::string suite = laisse.ends_with('\r') || laisse.ends_with('\n') ? "" : "\r\n";
            EXPECT_EQ(Lire_Octets(f), laisse + suite + ligne + "\r\n");
        }
    }
    // The file rewritten whole (a new file under its name) takes lines at once.
    ASSERT_TRUE(Ecrire_Octets(f, ancien));
    {
        Limite_Taille_Fichier limite(ancien.size() + 10);
        Pannes_Ecriture::Echouer_Reprise_A(1);
        EXPECT_FALSE(Ajouter_Ligne_Separee(f, ligne, true, Regle_Essai, &debut_reste));
        Pannes_Ecriture::Installer_Reprises(nullptr);
    }
    ASSERT_TRUE(Ecrire_Octets(f, ancien));
    EXPECT_TRUE(Ajouter_Ligne_Separee(f, "b", true, Regle_Essai));
    // What makes a beginning is the file's content, whatever wrote it: a file rewritten whole (a
    // new file under its name) that ends with one takes no line either, at any length of its
    // beginning.
    for (const std::size_t n : {1, 37, 199, 5000}) {
        SCOPED_TRACE(n);
        const std::string coupe = ancien + "b\r\n" + std::string(n, 'a');
        ASSERT_TRUE(Ecrire_Octets(f, coupe));
        EXPECT_EQ(Debut_De_Ligne_Final(f, Regle_Essai), std::string(n, 'a'));
        EXPECT_FALSE(Ajouter_Ligne_Separee(f, "b", true, Regle_Essai, &debut_reste));
        EXPECT_EQ(debut_reste, std::string(n, 'a'));
        EXPECT_EQ(Lire_Octets(f), coupe);
    }
    ASSERT_TRUE(Ecrire_Octets(f, ancien));

    // The scratch-file way: write it, then rename it over the target in one step.
    const QString temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    ASSERT_TRUE(Ecrire_Lignes(temporaire, {"remplace"}));
    ASSERT_TRUE(Remplacer_Par(temporaire, f));
    EXPECT_EQ(*Lire_Lignes(f), (Lignes{"remplace"}));
    EXPECT_FALSE(QFile::exists(temporaire));
}

// Files put in place together, their new contents waiting unseen or under names of their own:
// every write fails in turn, alone then with every write after it. A set that fails leaves each
// target as it was and, once dropped, no file of its own; only when putting a replaced target
// back fails too does it say so, the former content then kept beside the target. A link refused
// alone is got around (the target moves aside): the set is then in place whole. A set kept after
// a failure leaves its waiting files for whoever finishes it.
TEST_F(Fichiers, FilesPutInPlaceTogetherOrNotAtAll)
{
    const QString lot = Chemin(QStringLiteral("lot"));
    const std::vector<std::pair<QString, std::string>> nouveaux = {
        {"a.txt", "a nouveau\r\n"}, {"b.txt", "b nouveau\r\n"}, {"c.txt", "c nouveau\r\n"}};
    // b.txt is new; a.txt and c.txt are replaced.
    const std::map<QString, std::string> anciens = {{"a.txt", "a ancien\r\n"}, {"c.txt", "c ancien\r\n"}};
    auto contenu = [&] {
        std::map<QString, std::string> f;
        for (const QString &nom : QDir(lot).entryList(QDir::Files | QDir::Hidden))
            f[nom] = Lire_Octets(lot + "/" + nom).value_or("<illisible>");
        return f;
    };
    // The set written over the former files, the writes counted (and failed) by `controle`.
    auto essayer = [&](const QString &suffixe, const Pannes_Ecriture::Controle &controle, bool garder = false,
                       QString *echec = nullptr, bool *remis = nullptr) {
        QDir(lot).removeRecursively();
        QDir().mkpath(lot);
        for (const auto &[nom, octets] : anciens)
            EXPECT_TRUE(Ecrire_Octets(lot + "/" + nom, octets));
        Pannes_Ecriture::Installer(controle);
        Fichiers_En_Attente fichiers(suffixe);
        bool ok = true;
        for (const auto &[nom, octets] : nouveaux)
            ok = ok && fichiers.Preparer(lot + "/" + nom, octets);
        ok = ok && fichiers.Mettre_En_Place(echec, remis);
        if (garder)
            fichiers.Garder();
        return ok;
    };
    auto rang_en_panne = [](int rang, bool suivantes) {
        return [=](int n) { return n == rang || (suivantes && n > rang); };
    };
    for (const QString suffixe : {QString(), QStringLiteral(".nouveau")}) {
        SCOPED_TRACE(suffixe.isEmpty() ? "unseen" : "named");
        ASSERT_TRUE(essayer(suffixe, [](int) { return false; }));
        const int ecritures = Pannes_Ecriture::Ecritures();
        EXPECT_EQ(contenu(), (std::map<QString, std::string>(nouveaux.begin(), nouveaux.end())));
        int avertis = 0, contournes = 0;
        for (const bool suivantes : {false, true}) {
            for (int rang = 1; rang <= ecritures; ++rang) {
                SCOPED_TRACE(testing::Message() << "write " << rang << (suivantes ? " and after" : " alone"));
                bool remis = true;
                const bool ok = essayer(suffixe, rang_en_panne(rang, suivantes), false, nullptr, &remis);
                Pannes_Ecriture::Installer(nullptr);
                const auto apres = contenu();
                if (ok) {
                    EXPECT_FALSE(suivantes);
                    EXPECT_EQ(apres, (std::map<QString, std::string>(nouveaux.begin(), nouveaux.end())));
                    ++contournes;
                    continue;
                }
                if (remis) {
                    EXPECT_EQ(apres, anciens);
                    continue;
                }
                EXPECT_TRUE(suivantes) << "a single failure is always taken back";
                ++avertis;
                Verifier_Anciens_Gardes(apres, anciens);
            }
        }
        EXPECT_GT(avertis, 0);
        // The links of a.txt and c.txt.
        EXPECT_EQ(contournes, 2);
    }

    // A named set kept after the second target failed (its rename, write 15, after the three
    // contents, the journal and the first target): that target and the third still wait under
    // their names; the first is back as it was.
    QString echec;
    EXPECT_FALSE(essayer(QStringLiteral(".nouveau"), rang_en_panne(15, false), true, &echec));
    Pannes_Ecriture::Installer(nullptr);
    EXPECT_EQ(echec, lot + "/b.txt");
    EXPECT_EQ(contenu(), (std::map<QString, std::string>{{"a.txt", "a ancien\r\n"},
                                                         {"b.txt.nouveau", "b nouveau\r\n"},
                                                         {"c.txt", "c ancien\r\n"},
                                                         {"c.txt.nouveau", "c nouveau\r\n"}}));
}

// Files put in place together while the program is killed at any write of the set (a new content
// written, the journal, a link, a rename), or after one or two of its writes failed (the set then
// put back, or left to the next start when its undo cannot first be written in its journal), or
// with every write failing from some point on (a disk that dies: a target whose link was refused
// moved aside and may stay there): the next start makes them one generation again, the former
// files or the new ones, each byte for byte, and nothing else stays beside them.
TEST_F(Fichiers, ASetStoppedOrFailingAtAnyWritesIsOneGenerationAtTheNextStart)
{
    const QStringList cibles = {lot + "/a.txt", lot + "/b.txt", lot + "/c.txt"};
    auto mettre_en_place = [&] { Mettre_En_Place_Lot(); };
    Repartir_Lot();
    Pannes_Ecriture::Echouer_A(0);
    mettre_en_place();
    const int ecritures = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    ASSERT_EQ(Fichiers_Du_Dossier(lot), nouveaux);

    // The failures, and the last failing write before which no kill is tried.
    struct Panne {
        std::string quoi;
        std::function<bool(int)> echouer;
        int derniere;
    };
    std::vector<Panne> pannes = {{"no write fails", [](int) { return false; }, 0}};
    for (int r = 1; r <= ecritures; ++r) {
        pannes.push_back({"write " + std::to_string(r) + " fails", [r](int n) { return n == r; }, r});
        for (int s = r + 1; s <= ecritures; ++s) {
            pannes.push_back({"writes " + std::to_string(r) + " and " + std::to_string(s) + " fail",
                              [r, s](int n) { return n == r || n == s; }, s});
            pannes.push_back({"write " + std::to_string(r) + " fails, and every one from " + std::to_string(s),
                              [r, s](int n) { return n == r || n >= s; }, s});
        }
    }
    std::map<std::string, int> issues;
    for (const Panne &p : pannes) {
        for (int tuer = p.derniere + 1;; ++tuer) {
            SCOPED_TRACE(testing::Message() << p.quoi << ", killed at write " << tuer);
            Repartir_Lot();
            const bool tue = Tuer_A_L_Ecriture(tuer, mettre_en_place, p.echouer);
            EXPECT_EQ(Achever_Ensembles(lot), QStringList());
            Nettoyer_Restes(cibles);
            const auto apres = Fichiers_Du_Dossier(lot);
            EXPECT_TRUE(apres == anciens || apres == nouveaux) << testing::PrintToString(apres);
            ++issues[apres == nouveaux ? "new" : "former"];
            if (!tue)
                break;
        }
    }
    // Killed while it replaced its targets, the set is finished; while it put them back, undone.
    EXPECT_GT(issues["new"], 0);
    EXPECT_GT(issues["former"], 0);
}

// A journal reads back every name as written, whatever its first characters: a set whose targets'
// names begin with what once marked a line ("!" for a name of the program's own, "+", "-", a blank)
// or look like a whole line of the journal, killed at any of its writes, is one generation at the
// next start with nothing left beside it. A name the journal cannot carry (a line end in it) is
// never begun with. A journal the earlier build wrote is read as it meant: "+!" before one of the
// program's own names (the side file of a cut end, its note) marks it as such, before any other
// name it is that name's first character.
TEST_F(Fichiers, AJournalReadsBackEveryNameAsWritten)
{
    const std::map<QString, std::string> avant = {{"!F4XYZ.bak", "log ancien\r\n"}, {"+ 0 c.txt", "c ancien\r\n"}};
    const std::map<QString, std::string> apres = {
        {"!F4XYZ.bak", "log nouveau\r\n"}, {"! b.txt", "b nouveau\r\n"}, {"+ 0 c.txt", "c nouveau\r\n"}};
    const auto repartir = [&] { Repartir_Lot(avant); };
    const auto mettre_en_place = [&] { Mettre_En_Place_Lot(apres); };
    repartir();
    Pannes_Ecriture::Echouer_A(0);
    mettre_en_place();
    const int ecritures = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    ASSERT_EQ(Fichiers_Du_Dossier(lot), apres);
    int nouveaux_vus = 0, anciens_vus = 0;
    for (int tuer = 1; tuer <= ecritures; ++tuer) {
        SCOPED_TRACE(testing::Message() << "killed at write " << tuer);
        repartir();
        EXPECT_TRUE(Tuer_A_L_Ecriture(tuer, mettre_en_place));
        EXPECT_EQ(Achever_Ensembles(lot), QStringList());
        Nettoyer_Restes({lot + "/! b.txt", lot + "/!F4XYZ.bak", lot + "/+ 0 c.txt"});
        const auto fichiers = Fichiers_Du_Dossier(lot);
        EXPECT_TRUE(fichiers == avant || fichiers == apres) << testing::PrintToString(fichiers);
        (fichiers == apres ? nouveaux_vus : anciens_vus)++;
    }
    EXPECT_GT(nouveaux_vus, 0);
    EXPECT_GT(anciens_vus, 0);

    // A name with a line end in it.
    repartir();
    {
        Fichiers_En_Attente fichiers;
        ASSERT_TRUE(fichiers.Preparer(lot + "/!F4XYZ.bak", "log nouveau\r\n"));
        ASSERT_TRUE(fichiers.Preparer(lot + "/b\nc.txt", "b nouveau\r\n"));
        EXPECT_FALSE(fichiers.Mettre_En_Place());
    }
    EXPECT_EQ(Fichiers_Du_Dossier(lot), avant);

    // Stopped by the earlier build right after its journal: the station's file "!F4XYZ.bak" and the
    // program's own "F4XYZ.log.partiel" still wait for their new contents, and get them.
    repartir();
    const QString ancien_journal = lot + "/!F4XYZ.bak.ensemble";
    ASSERT_TRUE(Ecrire_Octets(ancien_journal, "Tervane : fichiers mis en place ensemble\r\n.remplacement-en-attente\r\n"
                                              "+!F4XYZ.bak\r\n-!F4XYZ.log.partiel\r\n"));
    ASSERT_TRUE(Ecrire_Octets(lot + "/!F4XYZ.bak.remplacement-en-attente", "log nouveau\r\n"));
    ASSERT_TRUE(Ecrire_Octets(lot + "/F4XYZ.log.partiel.remplacement-en-attente", "partiel\r\n"));
    EXPECT_EQ(Fichiers_En_Suspens(lot), (QStringList{lot + "/!F4XYZ.bak", lot + "/F4XYZ.log.partiel"}));
    EXPECT_EQ(Achever_Ensembles(lot), QStringList());
    EXPECT_EQ(Fichiers_Du_Dossier(lot), (std::map<QString, std::string>{{"!F4XYZ.bak", "log nouveau\r\n"},
                                                                        {"+ 0 c.txt", "c ancien\r\n"},
                                                                        {"F4XYZ.log.partiel", "partiel\r\n"}}));
}

// What a set left under way names as in suspense (Fichiers_En_Suspens) is what making it whole may
// replace. Killed at any write, alone or after one of its writes failed (the set then being put
// back): every target whose bytes the next start changes was named. Stopped once its targets all
// held their new content, only its journal and a former content left: none is named, and none is
// changed. A folder without a set under way names none.
TEST_F(Fichiers, WhatASetLeftUnderWayNamesIsWhatMakingItWholeReplaces)
{
    auto mettre_en_place = [&] { Mettre_En_Place_Lot(); };
    auto cibles = [&] {
        std::map<QString, std::optional<std::string>> c;
        for (const auto &[nom, octets] : nouveaux)
            c[nom] = Lire_Octets(lot + "/" + nom);
        return c;
    };
    Repartir_Lot();
    EXPECT_EQ(Fichiers_En_Suspens(lot), QStringList());
    Pannes_Ecriture::Echouer_A(0);
    mettre_en_place();
    const int ecritures = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    int nommes = 0;
    for (int echouer = 0; echouer <= ecritures; ++echouer) {
        for (int tuer = echouer + 1;; ++tuer) {
            SCOPED_TRACE(testing::Message() << "write " << echouer << " fails, killed at write " << tuer);
            Repartir_Lot();
            const bool tue = Tuer_A_L_Ecriture(tuer, mettre_en_place, echouer);
            const QStringList en_suspens = Fichiers_En_Suspens(lot);
            nommes += !en_suspens.isEmpty();
            const auto avant = cibles();
            EXPECT_EQ(Achever_Ensembles(lot), QStringList());
            for (const auto &[nom, octets] : cibles())
                if (octets != avant.at(nom))
                    EXPECT_TRUE(en_suspens.contains(lot + "/" + nom)) << nom.toStdString();
            if (!tue)
                break;
        }
    }
    EXPECT_GT(nommes, 0);

    // Killed before the last target's rename, which is then done: the set only lacks its end.
    Repartir_Lot();
    ASSERT_TRUE(Tuer_A_L_Ecriture(ecritures, mettre_en_place));
    ASSERT_EQ(std::rename(QFile::encodeName(Fichiers_En_Attente::Nom_En_Attente(lot + "/c.txt", {})).constData(), QFile::encodeName(lot + "/c.txt").constData()), 0);
    ASSERT_TRUE(QFile::exists(lot + "/a.txt.ensemble"));
    EXPECT_EQ(Fichiers_En_Suspens(lot), QStringList());
    EXPECT_EQ(Achever_Ensembles(lot), QStringList());
    EXPECT_EQ(Fichiers_Du_Dossier(lot), nouveaux);

    // A journal that cannot be read now (an error of the disk) may be any set's: it is given as
    // such, and nothing is made of it, every file left as it is, until it can be read.
    Repartir_Lot();
    ASSERT_TRUE(Tuer_A_L_Ecriture(ecritures, mettre_en_place));
    const auto laisse = Fichiers_Du_Dossier(lot);
    Pannes_Ecriture::Installer_Lectures([](int) { return true; });
    QStringList illisibles;
    Fichiers_En_Suspens(lot, &illisibles);
    EXPECT_EQ(illisibles, QStringList{lot + "/a.txt.ensemble"});
    EXPECT_EQ(Achever_Ensembles(lot), QStringList{lot + "/a.txt"});
    Pannes_Ecriture::Installer_Lectures(nullptr);
    EXPECT_EQ(Fichiers_Du_Dossier(lot), laisse);
    EXPECT_EQ(Achever_Ensembles(lot), QStringList());
    EXPECT_EQ(Fichiers_Du_Dossier(lot), nouveaux);

    // What stands under a journal's name without being one (a pipe, a link to a device) is never
    // opened: it names nothing, holds nothing up, and stays.
    const QString tube = lot + "/a.txt.ensemble", lien = lot + "/c.txt.annulation";
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), lien));
    EXPECT_TRUE(Sans_Blocage([&] { return Fichiers_En_Suspens(lot).isEmpty() && Achever_Ensembles(lot).isEmpty(); }));
    EXPECT_EQ(QFileInfo(tube).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(tube));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
}

// Every folder a set renames into is made durable before its journal goes: its own, and the
// folder of the file a linked target names, where that target's new content goes (and its former
// one comes back when the set is undone). Should either sync fail, the journal (the undo journal
// of a set undone) stays, and the next start makes the set whole from it: the new files, or the
// former ones, the link still a link.
TEST_F(Fichiers, EveryFolderASetRenamesIntoIsSyncedBeforeItsJournalGoes)
{
    const QString ailleurs = Chemin(QStringLiteral("ailleurs"));
    const auto repartir = [&] {
        Repartir_Lot();
        QDir(ailleurs).removeRecursively();
        QDir().mkpath(ailleurs);
        ASSERT_TRUE(QFile::rename(lot + "/a.txt", ailleurs + "/a.txt"));
        ASSERT_TRUE(QFile::link(ailleurs + "/a.txt", lot + "/a.txt"));
    };
    const auto generation = [&] {
        std::map<QString, std::string> f = Fichiers_Du_Dossier(lot);
        EXPECT_TRUE(QFileInfo(lot + "/a.txt").isSymLink());
        EXPECT_EQ(QDir(ailleurs).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"a.txt"});
        return f;
    };
    // The set's last write, the rename of c.txt's new content: refused, it undoes the set.
    repartir();
    Pannes_Ecriture::Echouer_A(0);
    Mettre_En_Place_Lot();
    const int derniere = Pannes_Ecriture::Ecritures();
    Pannes_Ecriture::Installer(nullptr);
    ASSERT_EQ(generation(), nouveaux);

    for (const bool defaire : {false, true}) {
        for (const QString &dossier : {lot, ailleurs}) {
            SCOPED_TRACE(testing::Message() << (defaire ? "undone" : "put in place") << ", the syncs of "
                                            << dossier.toStdString() << " failing");
            repartir();
            // From the moment the set is under way.
            Pannes_Ecriture::Installer([&](int rang) {
                if (QFileInfo::exists(lot + "/a.txt.ensemble"))
                    Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(dossier);
                return defaire && rang == derniere;
            });
            Mettre_En_Place_Lot();
            Pannes_Ecriture::Installer(nullptr);
            Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(QString());
            EXPECT_TRUE(QFileInfo::exists(lot + "/a.txt.ensemble") || QFileInfo::exists(lot + "/a.txt.annulation"));
            EXPECT_EQ(Achever_Ensembles(lot), QStringList());
            Nettoyer_Restes({lot + "/a.txt", lot + "/b.txt", lot + "/c.txt"});
            EXPECT_EQ(generation(), defaire ? anciens : nouveaux);
        }
    }

    // A set left for the start to undo (its own undo refused once announced): the start puts the
    // former files back, but keeps the undo journal while either folder cannot be synced.
    for (const QString &dossier : {lot, ailleurs}) {
        SCOPED_TRACE(testing::Message() << "undone by the start, the syncs of " << dossier.toStdString() << " failing");
        repartir();
        Pannes_Ecriture::Installer(
            [&](int rang) { return rang == derniere || (rang > derniere && QFileInfo::exists(lot + "/a.txt.annulation")); });
        Mettre_En_Place_Lot();
        Pannes_Ecriture::Installer(nullptr);
        ASSERT_TRUE(QFileInfo::exists(lot + "/a.txt.annulation"));
        Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(dossier);
        EXPECT_EQ(Achever_Ensembles(lot), QStringList{lot + "/a.txt"});
        Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(QString());
        EXPECT_TRUE(QFileInfo::exists(lot + "/a.txt.annulation"));
        EXPECT_EQ(Achever_Ensembles(lot), QStringList());
        Nettoyer_Restes({lot + "/a.txt", lot + "/b.txt", lot + "/c.txt"});
        EXPECT_EQ(generation(), anciens);
    }
}

// A target prepared twice takes its two contents in turn: here p.txt holds "milieu" while q.txt
// changes, so that p.txt is never ahead of q.txt; r.txt comes last. Each write of the set fails in
// turn, or the set is killed at any write, alone or while it is put back: at every write the files
// are in one of the states of the way there (a target whose link was refused standing aside for a
// moment), a failed set is put back whole at once, and the next start makes a stopped one either
// generation.
TEST_F(Fichiers, ATargetPreparedTwiceTakesItsContentsInTurnStoppedOrUndone)
{
    const QString lot = Chemin(QStringLiteral("lot"));
    const QStringList cibles = {lot + "/p.txt", lot + "/q.txt", lot + "/r.txt"};
    using Etat = std::vector<std::optional<std::string>>;
    const Etat ancien{"p ancien", "q ancien", "r ancien"}, nouveau{"p nouveau", "q nouveau", "r nouveau"};
    const std::vector<Etat> chemin = {ancien,
                                      {"p milieu", "q ancien", "r ancien"},
                                      {"p milieu", "q nouveau", "r ancien"},
                                      {"p nouveau", "q nouveau", "r ancien"},
                                      nouveau};
    const auto etat = [&] {
        Etat e;
        for (const QString &c : cibles)
            e.push_back(Lire_Octets(c));
        return e;
    };
    // A state of the way, but for the targets standing aside.
    const auto en_chemin = [&](const Etat &e) {
        return std::any_of(chemin.begin(), chemin.end(), [&](const Etat &c) {
            for (std::size_t i = 0; i < c.size(); ++i)
                if (e[i] && e[i] != c[i])
                    return false;
            return true;
        });
    };
    const auto repartir = [&] {
        QDir(lot).removeRecursively();
        QDir().mkpath(lot);
        for (std::size_t i = 0; i < ancien.size(); ++i)
            ASSERT_TRUE(Ecrire_Octets(cibles[static_cast<qsizetype>(i)], *ancien[i]));
    };
    const auto mettre_en_place = [&] {
        Fichiers_En_Attente fichiers;
        return fichiers.Preparer(cibles[0], "p milieu") && fichiers.Preparer(cibles[1], "q nouveau") &&
               fichiers.Preparer(cibles[0], "p nouveau") && fichiers.Preparer(cibles[2], "r nouveau") &&
               fichiers.Mettre_En_Place();
    };
    repartir();
    Pannes_Ecriture::Echouer_A(0);
    ASSERT_TRUE(mettre_en_place());
    const int ecritures = Pannes_Ecriture::Ecritures();
    ASSERT_EQ(etat(), nouveau);
    ASSERT_EQ(Fichiers_Du_Dossier(lot).size(), 3u);

    int tues = 0;
    for (int echouer = 0; echouer <= ecritures; ++echouer) {
        SCOPED_TRACE(testing::Message() << "write " << echouer << " fails");
        repartir();
        Pannes_Ecriture::Installer([&](int n) {
            EXPECT_TRUE(en_chemin(etat())) << "before write " << n << ": " << testing::PrintToString(etat());
            return n == echouer;
        });
        const bool ok = mettre_en_place();
        Pannes_Ecriture::Installer(nullptr);
        EXPECT_EQ(etat(), ok ? nouveau : ancien);
        EXPECT_EQ(Fichiers_Du_Dossier(lot).size(), 3u) << testing::PrintToString(Fichiers_Du_Dossier(lot));
        for (int tuer = echouer + 1;; ++tuer) {
            SCOPED_TRACE(testing::Message() << "killed at write " << tuer);
            repartir();
            const bool tue = Tuer_A_L_Ecriture(tuer, [&] { mettre_en_place(); }, echouer);
            EXPECT_EQ(Achever_Ensembles(lot), QStringList());
            Nettoyer_Restes(cibles);
            EXPECT_TRUE(etat() == ancien || etat() == nouveau) << testing::PrintToString(etat());
            EXPECT_EQ(Fichiers_Du_Dossier(lot).size(), 3u) << testing::PrintToString(Fichiers_Du_Dossier(lot));
            if (!tue)
                break;
            ++tues;
        }
    }
    EXPECT_GT(tues, ecritures);
}

// A journal left by a stop whose set has no new content waiting any more: the set is finished
// only where every target holds a file. A target that stands aside, its new content lost, has its
// former content as only copy: the set is then undone, never finished by dropping that copy.
TEST_F(Fichiers, AFormerContentGoesOnlyOnceItsTargetHoldsAFile)
{
    const QString lot = Chemin(QStringLiteral("lot"));
    const struct {
        const char *quoi;
        std::map<QString, std::string> avant, apres;
    } cas[] = {
        {"every target in place",
         {{"a.txt", "a nouveau"}, {"a.txt.precedent", "a ancien"}, {"b.txt", "b nouveau"}, {"b.txt.precedent", "b ancien"}},
         {{"a.txt", "a nouveau"}, {"b.txt", "b nouveau"}}},
        {"the second standing aside",
         {{"a.txt", "a nouveau"}, {"a.txt.precedent", "a ancien"}, {"b.txt.precedent", "b ancien"}},
         {{"a.txt", "a ancien"}, {"b.txt", "b ancien"}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        QDir(lot).removeRecursively();
        QDir().mkpath(lot);
        for (const auto &[nom, octets] : c.avant)
            ASSERT_TRUE(Ecrire_Octets(lot + "/" + nom, octets));
        ASSERT_TRUE(Ecrire_Octets(lot + "/a.txt.ensemble", "Tervane : fichiers mis en place ensemble\r\n.remplacement-en-attente\r\n"
                                                             "+a.txt\r\n+b.txt\r\n"));
        EXPECT_TRUE(Achever_Ensemble(lot + "/a.txt"));
        EXPECT_EQ(Fichiers_Du_Dossier(lot), c.apres);
    }
}

// Former contents that an earlier version left beside a set's targets without a journal: put back
// when they are the first targets' (it stopped while it replaced them), dropped when they are the
// last ones' (it stopped while it dropped them), a second name of the target itself dropped;
// anything else is left as it is.
TEST_F(Fichiers, FormerContentsLeftWithoutAJournalAreSettledByTheirPlaceInTheSet)
{
    const QString lot = Chemin(QStringLiteral("lot"));
    // Each target: new, new with its former content beside it, former with a second name, former.
    enum Etat { Nouveau, Nouveau_Precedent, Ancien_Lie, Ancien };
    const std::map<QString, std::string> anciens = {{"a", "a ancien"}, {"b", "b ancien"}, {"c", "c ancien"}};
    const std::map<QString, std::string> nouveaux = {{"a", "a nouveau"}, {"b", "b nouveau"}, {"c", "c nouveau"}};
    const struct {
        const char *quoi;
        std::vector<Etat> etats;
        bool ok;
        std::map<QString, std::string> apres;
    } cas[] = {
        {"stopped while replacing", {Nouveau_Precedent, Ancien_Lie, Ancien}, true, anciens},
        {"stopped while dropping", {Nouveau, Nouveau_Precedent, Nouveau_Precedent}, true, nouveaux},
        {"stopped before the first", {Ancien_Lie, Ancien, Ancien}, true, anciens},
        {"neither",
         {Nouveau, Nouveau_Precedent, Nouveau},
         false,
         {{"a", "a nouveau"}, {"b", "b nouveau"}, {"b.precedent", "b ancien"}, {"c", "c nouveau"}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        QDir(lot).removeRecursively();
        QDir().mkpath(lot);
        QStringList cibles;
        for (std::size_t i = 0; i < c.etats.size(); ++i) {
            const QString nom = QString(QChar('a' + static_cast<int>(i))), cible = lot + "/" + nom;
            cibles << cible;
            const bool nouveau = c.etats[i] == Nouveau || c.etats[i] == Nouveau_Precedent;
            ASSERT_TRUE(Ecrire_Octets(cible, (nouveau ? nouveaux : anciens).at(nom)));
            if (c.etats[i] == Nouveau_Precedent)
                ASSERT_TRUE(Ecrire_Octets(cible + ".precedent", anciens.at(nom)));
            if (c.etats[i] == Ancien_Lie)
                ASSERT_EQ(::link(QFile::encodeName(cible).constData(), QFile::encodeName(cible + ".precedent").constData()), 0);
        }
        EXPECT_EQ(Reparer_Precedents(cibles), c.ok);
        EXPECT_EQ(Fichiers_Du_Dossier(lot), c.apres);
    }
}

// What the program's own writes leave when stopped is told from what the operator keeps by the
// names those writes give, whatever file named after the target they wrote: only the first go,
// and a former content kept beside a target is never simply dropped.
TEST_F(Fichiers, LeftoversOfTheProgramsOwnWritesGoAndNothingElse)
{
    const QString log = Chemin(QStringLiteral("F4XYZ.log"));
    const struct {
        const char *nom;
        bool reste;
    } cas[] = {
        {"F4XYZ.log.ecriture-en-cours", false},
        {"F4XYZ.log.ecriture-en-cours.aBcDeF", false},
        {"F4XYZ.log.remplacement-en-attente", false},
        {"F4XYZ.log.2.remplacement-en-attente", false},
        {"F4XYZ.log.partiel.remplacement-en-attente", false},
        {"F4XYZ.log.remplacement-en-attente.ecriture-en-cours", false},
        {"F4XYZ.log.ensemble.ecriture-en-cours", false},
        {"F4XYZ.log.avant_raz.ecriture-en-cours", false},
        {"F4XYZ.log.avant_raz.2.ecriture-en-cours.QwErTy", false},
        {"F4XYZ.log", true},
        {"F4XYZ.log.backup", true},
        {"F4XYZ.log.avant_raz", true},
        {"F4XYZ.log.partiel", true},
        {"F4XYZ.log.precedent", true},
        {"F4XYZ.log.2.precedent", true},
        {"F4XYZ.log.suivant", true},
        {"F4XYZ.log.old.suivant", true},
        {"F4XYZ.log.nouveau", true},
        {"F4XYZ.log.ecriture-en-cours.txt", true},
        {"F4XYZ.log.ecriture-en-cours.aBcDeF1", true},
        {"F4XYZ.log2.ecriture-en-cours", true},
        {"G4ABC.log.ecriture-en-cours", true},
        {"notes.txt", true},
    };
    for (const auto &c : cas)
        ASSERT_TRUE(Ecrire_Octets(Chemin(c.nom), c.nom));
    Nettoyer_Restes({log});
    for (const auto &c : cas)
        EXPECT_EQ(QFile::exists(Chemin(c.nom)), c.reste) << c.nom;
    EXPECT_EQ(Lire_Octets(Chemin("F4XYZ.log.precedent")), "F4XYZ.log.precedent");
}

// Every name the program keeps for itself beside the files it writes (a whole-file write's scratch
// file, a scratch file of its own name, a set's waiting file, journal, undo journal and second
// name, a target under such a name) is written only as the program's own file: whatever else
// stands there (a link to a file elsewhere or to a device node, a file larger than any it writes,
// a pipe, a folder) is neither followed, nor read, nor replaced, nor removed; the operation that
// needed the name is refused, its files as they were, and the operator told which name is in
// the way. The start's clean-up leaves such a thing too. Once it is gone, the operation goes
// through.
TEST_F(Fichiers, NamesTheProgramKeepsForItselfAreWrittenOnlyAsItsOwnFiles)
{
    const QString f = Chemin(QStringLiteral("F4XYZ.log")), temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    const QString a = lot + "/a.txt", b = lot + "/b.txt";
    const auto ensemble = [&](const std::function<bool(Fichiers_En_Attente &)> &preparer, QString *echec = nullptr,
                              bool *remis = nullptr) {
        Fichiers_En_Attente fichiers;
        return preparer(fichiers) && fichiers.Mettre_En_Place(echec, remis);
    };
    const auto lot_entier = [&](Fichiers_En_Attente &fichiers) {
        for (const auto &[nom, octets] : nouveaux)
            if (!fichiers.Preparer(lot + "/" + nom, octets))
                return false;
        return true;
    };
    const struct {
        const char *quoi;
        QString nom; // the name kept by the program
        std::function<bool()> faire;
        std::map<QString, std::string> lot_apres; // the set's folder after it (empty: f as it was)
    } cas[] = {
        {"a whole-file write's scratch file", f + ".ecriture-en-cours", [&] { return Ecrire_Octets(f, "nouveau\r\n"); }},
        {"a scratch file of the program's own name", temporaire,
         [&] { return Remplacer_Via_Temporaire(temporaire, f, "nouveau\r\n"); }},
        {"the scratch file of a scratch file", temporaire + ".ecriture-en-cours",
         [&] { return Remplacer_Via_Temporaire(temporaire, f, Lignes{"nouveau"}); }},
        {"a set's waiting file", a + ".remplacement-en-attente", [&] { return ensemble(lot_entier); }, anciens},
        {"a set's journal", a + ".ensemble", [&] { return ensemble(lot_entier); }, anciens},
        {"a set's second name", a + ".precedent", [&] { return ensemble(lot_entier); }, anciens},
        // Refused as soon as it is prepared: nothing of the set is written.
        {"a target under a name of the program's own", b,
         [&] {
             Fichiers_En_Attente e;
             const bool prepare = e.Preparer_Propre(b, "b nouveau\r\n", 1024);
             EXPECT_TRUE(prepare || !QFileInfo::exists(b + ".remplacement-en-attente"));
             return prepare;
         },
         anciens},
        // A set a stop left under way, whose waiting file the start finds swapped for something
        // else: it is undone, never renamed onto its target.
        {"a set's waiting file found by the start", a + ".remplacement-en-attente",
         [&] {
             EXPECT_TRUE(Ecrire_Octets(a + ".ensemble", "Tervane : fichiers mis en place ensemble\r\n"
                                                        ".remplacement-en-attente\r\n+a.txt\r\n"));
             Achever_Ensembles(lot);
             return Lire_Octets(a) != "a ancien\r\n";
         },
         anciens},
        // The set's last rename refused: its undo cannot be announced, and the set stays under way
        // for the next start, which finishes it.
        {"a set's undo journal", a + ".annulation",
         [&] {
             Pannes_Ecriture::Installer([&](int) {
                 return QFileInfo::exists(a + ".ensemble") && Lire_Octets(a) == "a nouveau\r\n" &&
                        !QFileInfo::exists(lot + "/c.txt.precedent") && QFileInfo::exists(lot + "/c.txt.remplacement-en-attente");
             });
             bool remis = true;
             const bool ok = ensemble(lot_entier, nullptr, &remis);
             Pannes_Ecriture::Installer(nullptr);
             EXPECT_FALSE(remis);
             EXPECT_EQ(Achever_Ensembles(lot), QStringList());
             return ok;
         },
         nouveaux},
    };
    for (const auto &o : Occupants(temp->path() + QStringLiteral("/ailleurs"))) {
        for (const auto &c : cas) {
            SCOPED_TRACE(testing::Message() << o.nom << " under " << c.quoi);
            Repartir_Lot();
            ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
            QFile::remove(temporaire);
            ASSERT_TRUE(o.poser(c.nom));
            const std::string occupant = Empreinte(c.nom);
            svc->messages.clear();
            EXPECT_FALSE(c.faire());
            EXPECT_EQ(Empreinte(c.nom), occupant);
            // What the start removes of the program's own leftovers leaves it too.
            Nettoyer_Restes({f, temporaire, a, b});
            EXPECT_EQ(Empreinte(c.nom), occupant);
            EXPECT_EQ(Lire_Octets(f), "ancien\r\n");
            EXPECT_FALSE(QFileInfo::exists(temporaire) && c.nom != temporaire);
            if (!c.lot_apres.empty()) {
                for (const auto &[nom, octets] : c.lot_apres)
                    EXPECT_EQ(Lire_Octets(lot + "/" + nom), octets) << nom.toStdString();
                EXPECT_EQ(Fichiers_En_Suspens(lot), QStringList());
            }
            const std::vector<QString> textes = svc->Textes();
            EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const QString &t) {
                return t.contains(c.nom) && t.contains(QStringLiteral("réserve à ses propres fichiers"));
            })) << testing::PrintToString(textes);
            Retirer_Occupant(c.nom);
        }
    }
    // The names free, every operation goes through.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        if (std::string_view(c.quoi) == "a set's undo journal" || std::string_view(c.quoi).ends_with("found by the start"))
            continue;
        Repartir_Lot();
        ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
        EXPECT_TRUE(c.faire());
    }
}

// A second name ("<target>.precedent") is renamed or removed only when it is the program's own
// regular file: whatever else stands there is never renamed onto its target by the start's repair
// of backup copies or by a set's undo (both told, and the target left as it is), nor removed once a
// set is in place. A regular file of an ordinary size there that is no name of its target may be the
// only copy of a former content: a set does not start, and says what stands under which name.
TEST_F(Fichiers, SecondNamesAreRenamedOrRemovedOnlyAsTheProgramsOwnFiles)
{
    const QString a = lot + "/a.txt", precedent = a + ".precedent";
    const QStringList cibles = {a, lot + "/b.txt", lot + "/c.txt"};
    const auto dit = [&] {
        const std::vector<QString> textes = svc->Textes();
        return std::any_of(textes.begin(), textes.end(), [&](const QString &t) {
            return t.contains(precedent) && t.contains(QStringLiteral("réserve à ses propres fichiers"));
        });
    };
    const struct {
        const char *quoi;
        std::function<bool()> faire;
        bool dit;
    } cas[] = {
        {"the start's repair of backup copies", [&] { return Reparer_Precedents(cibles); }, true},
        {"a set's undo at the start",
         [&] {
             EXPECT_TRUE(Ecrire_Octets(a, "a nouveau\r\n"));
             EXPECT_TRUE(Ecrire_Fichier_Propre(a + ".annulation", "Tervane : fichiers mis en place ensemble, 2\r\n"
                                                                  ".remplacement-en-attente\r\n+ 0 a.txt\r\n",
                                               1024));
             return Achever_Ensembles(lot).isEmpty();
         },
         true},
        {"a set in place dropping its second names",
         [&] {
             EXPECT_TRUE(Ecrire_Octets(a, "a nouveau\r\n"));
             EXPECT_TRUE(Ecrire_Fichier_Propre(a + ".ensemble", "Tervane : fichiers mis en place ensemble, 2\r\n"
                                                                ".remplacement-en-attente\r\n+ 0 a.txt\r\n",
                                               1024));
             return !Achever_Ensembles(lot).isEmpty() || QFileInfo::exists(a + ".ensemble");
         },
         false},
    };
    for (const auto &o : Occupants(temp->path() + QStringLiteral("/ailleurs"))) {
        for (const auto &c : cas) {
            SCOPED_TRACE(testing::Message() << o.nom << ", " << c.quoi);
            Repartir_Lot();
            const std::string avant = *Lire_Octets(a);
            ASSERT_TRUE(o.poser(precedent));
            const std::string occupant = Empreinte(precedent);
            svc->messages.clear();
            EXPECT_FALSE(c.faire());
            EXPECT_EQ(Empreinte(precedent), occupant);
            // Its target still the regular file it was (a pipe renamed there would hold up its read).
            const bool ordinaire = QFileInfo(a).isFile() && !QFileInfo(a).isSymLink();
            EXPECT_TRUE(ordinaire);
            EXPECT_EQ(dit(), c.dit) << testing::PrintToString(svc->Textes());
            Retirer_Occupant(precedent);
            if (ordinaire && std::string_view(c.quoi) == "the start's repair of backup copies")
                EXPECT_EQ(Lire_Octets(a), avant);
        }
    }
    // A regular file of its own under the second name.
    Repartir_Lot();
    ASSERT_TRUE(Ecrire_Octets(precedent, "autre chose\r\n"));
    svc->messages.clear();
    QString echec;
    {
        Fichiers_En_Attente fichiers;
        ASSERT_TRUE(fichiers.Preparer(a, "a nouveau\r\n"));
        EXPECT_FALSE(fichiers.Mettre_En_Place(&echec));
    }
    EXPECT_EQ(echec, a);
    EXPECT_EQ(Lire_Octets(a), "a ancien\r\n");
    EXPECT_EQ(Lire_Octets(precedent), "autre chose\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(precedent));
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("un fichier de 13 octets que le programme ne peut pas "
                                                               "prendre pour le sien")))
        << svc->messages[0].texte.toStdString();
}

// Every name the program keeps for itself is looked at again right before its rename: whatever is
// put there meanwhile (here by the write-fault control, at each write of the operation in turn)
// is never replaced, followed, nor renamed onto a target. A journal, the waiting file and the
// target of a set under a name of the program's own, a scratch file of its own name.
TEST_F(Fichiers, AnOwnNameIsLookedAtAgainRightBeforeItsRename)
{
    const QString f = Chemin(QStringLiteral("F4XYZ.log")), temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    const QString journal = Chemin(QStringLiteral("F4XYZ.journal")), note = lot + "/note.txt";
    const QString ailleurs = temp->path() + QStringLiteral("/ailleurs.txt");
    const struct {
        const char *quoi;
        QString nom;
        std::function<bool()> faire;
    } cas[] = {
        {"a file of the program's own", journal, [&] { return Ecrire_Fichier_Propre(journal, "journal\r\n", 1024); }},
        {"a target of a set under a name of the program's own", note,
         [&] {
             Fichiers_En_Attente fichiers;
             return fichiers.Preparer_Propre(note, "note\r\n", 1024) && fichiers.Mettre_En_Place();
         }},
        {"a set's waiting file", note + ".remplacement-en-attente",
         [&] {
             Fichiers_En_Attente fichiers;
             return fichiers.Preparer_Propre(note, "note\r\n", 1024) && fichiers.Mettre_En_Place();
         }},
        {"a scratch file renamed onto a file of the station", temporaire,
         [&] { return Remplacer_Via_Temporaire(temporaire, f, "nouveau\r\n"); }},
    };
    for (const auto &c : cas) {
        Repartir_Lot();
        ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
        Pannes_Ecriture::Echouer_A(0);
        ASSERT_TRUE(c.faire());
        const int ecritures = Pannes_Ecriture::Ecritures();
        Pannes_Ecriture::Installer(nullptr);
        for (int rang = 1; rang <= ecritures; ++rang) {
            SCOPED_TRACE(testing::Message() << c.quoi << ", a link put there at write " << rang);
            Repartir_Lot();
            QFile::remove(c.nom);
            ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
            ASSERT_TRUE(Ecrire_Octets(ailleurs, "ailleurs\r\n"));
            bool pose = false;
            Pannes_Ecriture::Installer([&](int n) {
                if (n == rang) {
                    QFile::remove(c.nom);
                    pose = QFile::link(ailleurs, c.nom);
                }
                return false;
            });
            svc->messages.clear();
            const bool ok = c.faire();
            Pannes_Ecriture::Installer(nullptr);
            ASSERT_TRUE(pose);
            EXPECT_FALSE(ok);
            EXPECT_TRUE(QFileInfo(c.nom).isSymLink());
            EXPECT_EQ(QFileInfo(c.nom).symLinkTarget(), ailleurs);
            EXPECT_EQ(Lire_Octets(ailleurs), "ailleurs\r\n");
            EXPECT_FALSE(QFileInfo(f).isSymLink());
            EXPECT_EQ(Lire_Octets(f), "ancien\r\n");
            QFile::remove(c.nom);
        }
    }
}

// A file the operator made read-only (mode 444, which root could write all the same) is refused by
// every rewrite and append and keeps its bytes and its mode; a file that may be written keeps its
// mode when it is written.
TEST_F(Fichiers, ReadOnlyFileIsNeverWritten)
{
    const QString f = Chemin(QStringLiteral("F4ABC.log"));
    const QString temporaire = Chemin(QStringLiteral("Temporaire4.txt"));
    const QString source = Chemin(QStringLiteral("source.txt"));
    ASSERT_TRUE(Ecrire_Octets(source, "copie\r\n"));
    const QFileDevice::Permissions lecture_seule =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const struct {
        const char *nom;
        std::function<bool()> ecrire;
    } cas[] = {
        {"Ecrire_Octets", [&] { return Ecrire_Octets(f, "nouveau\r\n"); }},
        {"Ecrire_Lignes", [&] { return Ecrire_Lignes(f, {"nouveau"}); }},
        {"Copier_Fichier", [&] { return Copier_Fichier(source, f); }},
        {"Remplacer_Via_Temporaire", [&] { return Remplacer_Via_Temporaire(temporaire, f, Lignes{"nouveau"}); }},
        {"Remplacer_Via_Temporaire_Relu", [&] { return Remplacer_Via_Temporaire_Relu(temporaire, f, "nouveau\r\n"); }},
        {"Remplacer_Par", [&] { return Ecrire_Octets(temporaire, "nouveau\r\n") && Remplacer_Par(temporaire, f); }},
        {"Ajouter_Ligne_Separee", [&] { return Ajouter_Ligne_Separee(f, "nouveau", true, Regle_Essai); }},
        {"Ajouter_Ligne_Entiere", [&] { return Ajouter_Ligne_Entiere(f, "nouveau"); }},
        {"Fichiers_En_Attente",
         [&] {
             Fichiers_En_Attente fichiers;
             return fichiers.Preparer(f, "nouveau\r\n") && fichiers.Mettre_En_Place();
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(f);
        QFile::remove(temporaire);
        ASSERT_TRUE(Ecrire_Octets(f, "ancien\r\n"));
        ASSERT_TRUE(QFile::setPermissions(f, lecture_seule));
        EXPECT_FALSE(c.ecrire());
        EXPECT_EQ(Lire_Octets(f), "ancien\r\n");
        EXPECT_EQ(QFileInfo(f).permissions() & 0x7077, lecture_seule);
        if (std::string_view(c.nom).starts_with("Remplacer_Via"))
            EXPECT_FALSE(QFile::exists(temporaire));

        // The same file, writable but private, is replaced and stays private.
        const QFileDevice::Permissions privee = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        ASSERT_TRUE(QFile::setPermissions(f, privee));
        EXPECT_TRUE(c.ecrire());
        EXPECT_NE(Lire_Octets(f), "ancien\r\n");
        EXPECT_EQ(QFileInfo(f).permissions() & 0x7077, privee);
    }
}

class Dossier_Programme_Test : public Test_Tervane {};

TEST_F(Dossier_Programme_Test, InstalledFilesAreCopiedOnlyWhenAbsent)
{
    // Copied out of the program's read-only resources, each copy is an ordinary file the
    // station can write to.
    for (const QString &nom : Fichiers_Installes()) {
        EXPECT_EQ(Lire_Octets(Chemin(nom)), Lire_Octets(Chemin_Ressource(nom))) << nom.toStdString();
        EXPECT_TRUE(QFile::permissions(Chemin(nom)) & QFileDevice::WriteOwner) << nom.toStdString();
    }
    EXPECT_EQ(Taille_Fichier(Chemin(QStringLiteral("FXXXX.log"))), 0);
    EXPECT_GT(Taille_Fichier(Chemin(QStringLiteral("FXXXX_Prefixe.txt"))), 0);

    ASSERT_TRUE(Ecrire_Lignes(Chemin(QStringLiteral("Nomenclature.txt")), {"F1ABC  75 JN18DU"}));
    ASSERT_TRUE(QFile::remove(Chemin(QStringLiteral("FXXXX.log"))));
    Installer_Fichiers_Absents();
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt"))), (Lignes{"F1ABC  75 JN18DU"}));
    EXPECT_EQ(Taille_Fichier(Chemin(QStringLiteral("FXXXX.log"))), 0);

    EXPECT_EQ(Chemin_Natif(QStringLiteral("C:\\Log\\F4ABC")), "C:/Log/F4ABC");
    EXPECT_TRUE(Chemin_Non_Defini(QStringLiteral("X:\\XXXXXXX")));
    EXPECT_TRUE(Chemin_Non_Defini(QString()));
    EXPECT_FALSE(Chemin_Non_Defini(Dossier()));
}

// The installed files and the map pictures are compiled into the program, each byte for byte the
// file of resources/, so that the program needs no file beside it (the scripts that made them
// stay out).
TEST_F(Dossier_Programme_Test, ShippedFilesAreCompiledIn)
{
    const QDir sources(QStringLiteral(TERVANE_TEST_RESOURCES));
    QStringList attendus = Fichiers_Installes();
    for (const QString &carte : QDir(sources.filePath(QStringLiteral("cartes"))).entryList({QStringLiteral("*.png")}))
        attendus << QStringLiteral("cartes/") + carte;
    ASSERT_TRUE(attendus.contains(QStringLiteral("cartes/france.png")));
    attendus.sort();

    const QString racine = Chemin_Ressource(QString());
    ASSERT_TRUE(racine.startsWith(QStringLiteral(":/")));
    QStringList compiles;
    for (QDirIterator i(racine, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        compiles << i.next().mid(racine.size());
    compiles.sort();
    EXPECT_EQ(compiles, attendus);

    for (const QString &nom : attendus)
        EXPECT_EQ(Lire_Octets(Chemin_Ressource(nom)), Lire_Octets(sources.filePath(nom))) << nom.toStdString();
}

class Registre : public Test_Tervane {};

TEST_F(Registre, RoundTripKeepsTrailingBlankOfSection)
{
    using namespace Base_Registre;
    EXPECT_EQ(Lire("Tervane", "Setup", "Indicatif Station", "FXXXX"), "FXXXX");
    Ecrire("Tervane", "Setup ", "Longitude", "2.31E");
    Ecrire("Tervane", "Setup", "Longitude", "autre");
    Ecrire("Tervane", "Setup F_P", "Heure UTC", Vrai);
    EXPECT_EQ(Lire("Tervane", "Setup ", "Longitude", "0.00E"), "2.31E");
    EXPECT_EQ(Lire("Tervane", "Setup", "Longitude", "0.00E"), "autre");
    EXPECT_TRUE(Lire_Booleen("Tervane", "Setup F_P", "Heure UTC", false));
    EXPECT_FALSE(Lire_Booleen("Tervane", "Setup F_P", "Separateur", false));
    Ecrire("Tervane", "Setup F_P", "Separateur", "oui");
    EXPECT_FALSE(Lire_Booleen("Tervane", "Setup F_P", "Separateur", true));
    Ecrire("Tervane", "Setup", "Texte", "a, b");
    EXPECT_EQ(Lire("Tervane", "Setup", "Texte", ""), "a, b");
    EXPECT_EQ(Lire("DDFM", "Setup", "Indicatif Station", "FXXXX"), "FXXXX");
}

namespace {

// Every file beside the store: scratch and lock files included.
QStringList Fichiers_Du_Registre()
{
    return QDir(QFileInfo(Base_Registre::Fichier(QStringLiteral("Tervane"))).path())
        .entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A small disk of its own (a tmpfs), mounted for the test's life where the machine allows it.
class Petit_Disque
{
public:
    Petit_Disque(const QString &dossier, const char *taille) : dossier_(QFile::encodeName(dossier))
    {
        QDir().mkpath(dossier);
        monte_ = ::mount("tmpfs", dossier_.constData(), "tmpfs", 0, taille) == 0;
    }
    ~Petit_Disque()
    {
        if (monte_)
            ::umount2(dossier_.constData(), MNT_DETACH);
    }
    bool Monte() const { return monte_; }

private:
    QByteArray dossier_;
    bool monte_ = false;
};

const std::vector<Base_Registre::Valeur> Station_F_P = {
    {QStringLiteral("Setup"), QStringLiteral("Indicatif Station"), QStringLiteral("F_P")},
    {QStringLiteral("Setup F_P"), QStringLiteral("NB Activite"), QStringLiteral("3")},
    {QStringLiteral("Setup F_P"), QStringLiteral("Activite0"), QStringLiteral("QSO")},
    {QStringLiteral("Setup F_P"), QStringLiteral("Activite1"), QStringLiteral("DFCF")},
    {QStringLiteral("Setup F_P"), QStringLiteral("Activite2"), QStringLiteral("DMF")}};

const std::vector<Base_Registre::Valeur> Ajout_WLOTA = {
    {QStringLiteral("Setup F_P"), QStringLiteral("Activite3"), QStringLiteral("WLOTA")},
    {QStringLiteral("Setup F_P"), QStringLiteral("NB Activite"), QStringLiteral("4")}};

} // namespace

// The store is the INI file QSettings writes and reads: a fresh store holds the very bytes
// QSettings would have written, and a store the older program left, hand-edited value included,
// reads the same once this program has written into it.
TEST_F(Registre, FileIsTheIniFileQSettingsWritesAndReads)
{
    using namespace Base_Registre;
    const std::vector<Valeur> valeurs = {
        {"Setup", "Indicatif Station", "F_P"},
        {"Setup ", "Longitude", "2.31E"},
        {"Setup F_P", "Heure UTC", Vrai},
        {"Setup F_P", "Activite1", "IOTA, Iles; \"mondiales\" = oui"},
        {"Setup F_P", "Activite2", " blancs devant et derrière "},
        {"Setup F_P", "Activite3", "@maison"},
        {"Setup F_P", "Activite4", QString::fromUtf8("Châteaux € \\ \t\x01" "9")},
        {"Setup F_P", "Activite10", "après Activite1"},
        {"Setup F_P", "Chemin Sauvegarde", "C:\\Log\\F_P"},
        {"Setup F_P", "Transceiver", ""}};
    const QString qt = temp->path() + QStringLiteral("/qt.ini");
    {
        QSettings s(qt, QSettings::IniFormat);
        for (const Valeur &v : valeurs)
            s.setValue(v.section + QLatin1Char('/') + v.cle, v.valeur);
    }
    ASSERT_TRUE(Ecrire("Tervane", valeurs));
    EXPECT_EQ(Lire_Octets(Fichier("Tervane")), Lire_Octets(qt));
    for (const Valeur &v : valeurs)
        EXPECT_EQ(Lire("Tervane", v.section, v.cle, "absent"), v.valeur) << v.cle.toStdString();

    ASSERT_TRUE(Ecrire_Octets(Fichier("Tervane"), *Lire_Octets(qt) + "\n[Setup%20F4ABC]\nListe = a , \"b\"\n"));
    std::vector<Valeur> lus = valeurs;
    lus.push_back({"Setup F4ABC", "Liste", ""});
    for (Valeur &v : lus)
        v.valeur = Lire("Tervane", v.section, v.cle, "absent");
    ASSERT_EQ(lus.back().valeur, "a,b");
    ASSERT_TRUE(Ecrire("Tervane", "Setup F4ABC", "Activite", "1"));
    for (const Valeur &v : lus)
        EXPECT_EQ(Lire("Tervane", v.section, v.cle, "absent"), v.valeur) << v.cle.toStdString();

    // Values of the same length written one after the other are each read back at once, and
    // nothing but the store stays in its folder.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(Ecrire("Tervane", "Setup F_P", "Activite", QString::number(i % 10)));
        ASSERT_EQ(Lire("Tervane", "Setup F_P", "Activite", "absent"), QString::number(i % 10)) << i;
    }
    EXPECT_EQ(Fichiers_Du_Registre(), QStringList{"Tervane.ini"});
}

// A write that cannot be made whole leaves the store byte for byte as it was, its values read as
// before, and no scratch or lock file.
TEST_F(Registre, FailedWriteLeavesTheStoreByteForByte)
{
    using namespace Base_Registre;
    const QString store = Fichier("Tervane");
    const struct {
        const char *nom;
        std::function<void()> preparer;
        bool disque_plein;
    } cas[] = {
        {"the disk fills during the write", [] {}, true},
        {"read-only store (mode 444)",
         [&] { QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther); },
         false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(store);
        ASSERT_TRUE(Ecrire("Tervane", Station_F_P));
        c.preparer();
        const auto avant = Lire_Octets(store);
        const QString nombre = Lire("Tervane", "Setup F_P", "NB Activite", "absent");
        bool ecrit;
        {
            std::optional<Limite_Taille_Fichier> limite;
            if (c.disque_plein)
                limite.emplace(static_cast<rlim_t>(avant->size()));
            ecrit = Ecrire("Tervane", Ajout_WLOTA);
        }
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(Lire_Octets(store), avant);
        EXPECT_EQ(Lire("Tervane", "Setup F_P", "NB Activite", "absent"), nombre);
        EXPECT_EQ(Lire("Tervane", "Setup F_P", "Activite3", "absent"), "absent");
        EXPECT_EQ(Fichiers_Du_Registre(), QStringList{"Tervane.ini"});
        QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// A snapshot of the store puts it back as it was, absent or not, and the values read afterwards
// are the former ones.
TEST_F(Registre, SnapshotPutsTheStoreBack)
{
    using namespace Base_Registre;
    const QString store = Fichier("Tervane");
    Instantane vide;
    ASSERT_TRUE(Prendre_Instantane("Tervane", vide));
    EXPECT_FALSE(vide.present);
    ASSERT_TRUE(Ecrire("Tervane", Station_F_P));
    Instantane station;
    ASSERT_TRUE(Prendre_Instantane("Tervane", station));
    EXPECT_EQ(station.octets, Lire_Octets(store));

    ASSERT_TRUE(Ecrire("Tervane", Ajout_WLOTA));
    ASSERT_EQ(Lire("Tervane", "Setup F_P", "Activite3", "absent"), "WLOTA");
    EXPECT_TRUE(Retablir("Tervane", station));
    EXPECT_EQ(Lire_Octets(store), station.octets);
    EXPECT_EQ(Lire("Tervane", "Setup F_P", "Activite3", "absent"), "absent");
    EXPECT_EQ(Lire("Tervane", "Setup F_P", "NB Activite", "absent"), "3");

    EXPECT_TRUE(Retablir("Tervane", vide));
    EXPECT_FALSE(QFile::exists(store));
    EXPECT_EQ(Lire("Tervane", "Setup", "Indicatif Station", "absent"), "absent");
    EXPECT_EQ(Fichiers_Du_Registre(), QStringList());
}

// On a full disk the store stays whole; the last free page is enough for the next write, no lock
// file taking it.
TEST_F(Registre, FullDiskLeavesTheStoreWhole)
{
    using namespace Base_Registre;
    const QString dossier = temp->path() + QStringLiteral("/petit");
    Petit_Disque disque(dossier, "size=64k");
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    Definir_Dossier(dossier);
    ASSERT_TRUE(Ecrire("Tervane", Station_F_P));
    const QString store = Fichier("Tervane");
    const auto avant = Lire_Octets(store);

    QFile remplissage(dossier + QStringLiteral("/remplissage"));
    ASSERT_TRUE(remplissage.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'x');
    while (remplissage.write(page) == page.size()) {
    }
    EXPECT_FALSE(Ecrire("Tervane", Ajout_WLOTA));
    EXPECT_EQ(Lire_Octets(store), avant);
    EXPECT_EQ(Lire("Tervane", "Setup F_P", "NB Activite", "absent"), "3");
    EXPECT_EQ(Fichiers_Du_Registre(), QStringList{"Tervane.ini"});

    ASSERT_TRUE(remplissage.resize(remplissage.size() - page.size()));
    EXPECT_TRUE(Ecrire("Tervane", Ajout_WLOTA));
    EXPECT_EQ(Lire("Tervane", "Setup F_P", "Activite3", "absent"), "WLOTA");
    EXPECT_EQ(Lire("Tervane", "Setup F_P", "Indicatif Station", "absent"), "absent");
    EXPECT_EQ(Lire("Tervane", "Setup", "Indicatif Station", "absent"), "F_P");
    EXPECT_EQ(Fichiers_Du_Registre(), QStringList{"Tervane.ini"});
}

// ---- windows and controls ----

class Fenetres : public Test_Tervane {};

TEST_F(Fenetres, TwipsPlacementAndColours)
{
    const double echelle = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    EXPECT_EQ(Twips(1500), qRound(100 * echelle));
    QWidget w;
    Placer_Twips(&w, 150, 300, 1500, 750);
    EXPECT_EQ(w.geometry(), QRect(Twips(150), Twips(300), Twips(1500), Twips(750)));

    // Centred across; vertically centred, then moved by the offset (negative: up).
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    for (int decalage : {0, -300, 3000}) {
        QWidget f(nullptr, Qt::FramelessWindowHint);
        f.resize(Twips(2910), Twips(735));
        Centrer(&f, decalage);
        EXPECT_EQ(f.x(), ecran.x() + (ecran.width() - f.width()) / 2) << decalage;
        EXPECT_EQ(f.y(), ecran.y() + (ecran.height() - f.height()) / 2 + Twips(decalage)) << decalage;
    }

    QLineEdit champ;
    Fond(&champ, Couleurs::Jaune_Clair);
    champ.setEnabled(false);
    EXPECT_EQ(Fond_De(&champ), QColor(255, 255, 192));
    EXPECT_EQ(champ.palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(Couleurs::Vert_Clair, QColor(192, 255, 192));
    EXPECT_EQ(Couleurs::Rouge_Clair, QColor(255, 192, 192));
}

// The faces the program names are drawn with installed metric-compatible faces: on paper at the
// size named, a fixed-pitch character 0.6 em wide as Courier New's; on screen a little smaller.
TEST_F(Fenetres, FontsHaveTheWidthsTheirNamesPromise)
{
    const struct {
        const char *nom;
        const char *face;
        bool fixe;
    } cas[] = {
        {"Courier New", "Liberation Mono", true},    {"Lucida Console", "Liberation Mono", true},
        {"Terminal", "Liberation Mono", true},       {"Fixedsys", "Liberation Mono", true},
        {"Times New Roman", "Liberation Serif", false}, {"Arial", "Liberation Sans", false},
        {"MS Sans Serif", "Liberation Sans", false},
    };
    for (const auto &c : cas) {
        const QString nom = QString::fromLatin1(c.nom);
        const QFont papier = Police_Papier(nom, 11, true);
        EXPECT_EQ(QFontInfo(papier).family(), QString::fromLatin1(c.face)) << c.nom << ": the face is installed";
        EXPECT_EQ(QFontInfo(papier).fixedPitch(), c.fixe) << c.nom;
        EXPECT_TRUE(papier.bold());
        EXPECT_EQ(papier.pointSizeF(), 11) << c.nom;
        EXPECT_EQ(Police(nom, 10).pointSizeF(), 9.5) << c.nom;
        EXPECT_FALSE(Police(nom, 10).bold());
    }
    // 43 characters of Courier New at 11 points: 0.6 em each, 283.8 points.
    QPdfWriter pdf(Chemin(QStringLiteral("mesure.pdf")));
    pdf.setResolution(7200);
    const QFont f(Police_Papier(QStringLiteral("Courier New"), 11), &pdf);
    EXPECT_NEAR(QFontMetricsF(f, &pdf).horizontalAdvance(QString(43, QLatin1Char('M'))) / 100, 43 * 0.6 * 11, 0.5);
}

namespace {
class Fiche_Essai : public Fiche
{
public:
    static int chargements;
    void Form_Load() override { ++chargements; }
};
int Fiche_Essai::chargements = 0;
} // namespace

// A heading over a fixed-pitch list, even placed in a frame of its own, starts where the list's
// lines start and moves with them when the list scrolls sideways: the same column of the heading
// and of a line are drawn at the same place.
TEST_F(Fenetres, HeadingStandsOverTheColumnsOfItsList)
{
    QWidget f;
    f.resize(420, 200);
    auto *cadre = new QGroupBox(&f);
    cadre->setGeometry(12, 4, 400, 32);
    auto *entete = new QLabel(QStringLiteral("        X"), cadre);
    entete->setGeometry(9, 10, 380, 18);
    auto *liste = new Liste(&f);
    liste->setGeometry(8, 40, 400, 150);
    liste->setFont(Police(QStringLiteral("Lucida Console"), 9));
    liste->modele()->Remplacer({"        X" + std::string(200, ' ') + "X"});
    Entete_De_Liste(entete, liste);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The left edge of the first dark pixels within a part of the window.
    const auto bord = [&f](const QRect &zone) {
        const QImage image = f.grab().toImage();
        for (int x = zone.left(); x <= zone.right(); ++x)
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 100)
                    return x;
        return -1;
    };
    const QRect zone_entete(entete->mapTo(&f, QPoint()), entete->size());
    for (int defilement : {0, 24}) {
        liste->horizontalScrollBar()->setValue(defilement);
        QTest::qWait(10);
        const QRect ligne = liste->visualRect(liste->modele()->index(0)).translated(liste->viewport()->mapTo(&f, QPoint()));
        const int x = bord(ligne.intersected(liste->viewport()->geometry().translated(liste->mapTo(&f, QPoint()))));
        ASSERT_GT(x, 0) << defilement;
        EXPECT_NEAR(bord(zone_entete), x, 1) << defilement;
    }
    EXPECT_EQ(entete->font(), liste->font());
}

// Touching a window loads it without showing it; closing or unloading it discards it, so that
// the next use starts afresh.
TEST_F(Fenetres, RegistryLoadsOnFirstUseAndForgetsUnloadedWindows)
{
    Fiche_Essai::chargements = 0;
    EXPECT_FALSE(Fenetre_Chargee<Fiche_Essai>());
    Fiche_Essai *premiere = &Fenetre<Fiche_Essai>();
    EXPECT_EQ(Fiche_Essai::chargements, 1);
    EXPECT_FALSE(premiere->isVisible());
    EXPECT_EQ(&Fenetre<Fiche_Essai>(), premiere);
    EXPECT_EQ(Fiche_Essai::chargements, 1);

    premiere->Montrer();
    EXPECT_TRUE(premiere->isVisible());
    premiere->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenetre_Chargee<Fiche_Essai>());
    Fenetre<Fiche_Essai>();
    EXPECT_EQ(Fiche_Essai::chargements, 2);
    Decharger<Fiche_Essai>();
    EXPECT_FALSE(Fenetre_Chargee<Fiche_Essai>());
}

TEST_F(Fenetres, SelectingFromCodeRunsTheClickSettingATextDoesNot)
{
    Combo combo(nullptr, true, false);
    combo.addItems({"AM", "CW", "SSB"});
    QSignalSpy clics_combo(&combo, &Combo::clic);
    combo.Selectionner(1);
    combo.Selectionner(1); // the entry already selected: the Click runs again
    EXPECT_EQ(clics_combo.count(), 2);
    EXPECT_EQ(combo.currentText(), "CW");
    combo.Texte(QStringLiteral("SSB"));
    combo.Texte(QStringLiteral("PSK"));
    EXPECT_EQ(clics_combo.count(), 2);
    EXPECT_EQ(combo.Texte(), "PSK");
    EXPECT_EQ(combo.Index(), -1);

    Liste liste;
    liste.modele()->Remplacer({"    1 A", "    2 B", "    3 C"});
    QSignalSpy clics_liste(&liste, &Liste::clic);
    liste.Surligner(2);
    EXPECT_EQ(liste.Index(), 2);
    EXPECT_EQ(clics_liste.count(), 0);
    liste.Selectionner(2);
    liste.Selectionner(2);
    EXPECT_EQ(clics_liste.count(), 2);
    liste.Selectionner(-1);
    EXPECT_EQ(liste.Index(), -1);
    EXPECT_EQ(clics_liste.count(), 2);
    EXPECT_EQ(liste.Ligne(1), "    2 B");
    EXPECT_EQ(liste.Ligne(3), "");
}

TEST_F(Fenetres, OptionButtonsRunTheirClickOnlyWhenTheyChange)
{
    QWidget parent;
    Option a(QStringLiteral("Dpt"), &parent), b(QStringLiteral("Carré locator"), &parent);
    a.Joindre({&a, &b});
    b.Joindre({&a, &b});
    QSignalSpy clics_a(&a, &Option::clic), clics_b(&b, &Option::clic);
    a.Selectionner();
    a.Selectionner();
    EXPECT_EQ(clics_a.count(), 1);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(a.isChecked());
    EXPECT_EQ(clics_b.count(), 1);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clics_b.count(), 1);
    b.Effacer();
    EXPECT_FALSE(a.isChecked() || b.isChecked());
    EXPECT_EQ(clics_a.count() + clics_b.count(), 2);
}

TEST_F(Fenetres, ChainedFieldUpperCasesAndConfirmsWithEnter)
{
    Champ maj(nullptr, true), libre(nullptr, false);
    QSignalSpy entrees(&maj, &Champ::entree);
    QTest::keyClicks(&maj, QStringLiteral("f4abc/p"));
    EXPECT_EQ(maj.text(), "F4ABC/P");
    QTest::keyClick(&maj, Qt::Key_Return);
    QTest::keyClick(&maj, Qt::Key_Enter);
    EXPECT_EQ(entrees.count(), 2);
    EXPECT_EQ(maj.text(), "F4ABC/P");

    // Typed characters outside ASCII, as the keyboard gives them.
    for (const QChar c : QString::fromUtf8("Hélène 漢œ")) {
        QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&libre, &touche);
    }
    EXPECT_EQ(libre.text(), QString::fromUtf8("Hélène œ")) << "a character Windows-1252 lacks is refused";
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QString::fromUtf8("« 漢 » (U+6F22)"))) << svc->messages[0].texte.toStdString();
}

namespace {

// The ways a text gets into a field: typed (one key event carrying it), pasted from the clipboard
// with Ctrl+V, Shift+Insert or the context menu's "Coller", dropped, committed by an input method.
enum class Voie { Touche, Ctrl_V, Maj_Inser, Menu_Coller, Depot, Methode_Saisie };

const char *Nom_Voie(Voie v)
{
    switch (v) {
    case Voie::Touche: return "typed";
    case Voie::Ctrl_V: return "Ctrl+V";
    case Voie::Maj_Inser: return "Shift+Insert";
    case Voie::Menu_Coller: return "context menu";
    case Voie::Depot: return "drop";
    case Voie::Methode_Saisie: return "input method";
    }
    return "";
}

// Puts the text into the widget (a field, a combo box, a text area) the given way, at its end,
// then lets the messages shown after the event come up.
void Faire_Entrer(QWidget *w, Voie voie, const QString &texte)
{
    auto *combo = qobject_cast<QComboBox *>(w);
    auto *zone = qobject_cast<QAbstractScrollArea *>(w);
    // Where the mouse acts: the edit part of a combo box, the page of a text area.
    QWidget *sous_souris = combo ? combo->lineEdit() : zone ? zone->viewport() : w;
    switch (voie) {
    case Voie::Touche: {
        QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, texte);
        QApplication::sendEvent(w, &touche);
        break;
    }
    case Voie::Ctrl_V:
        QGuiApplication::clipboard()->setText(texte);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        break;
    case Voie::Maj_Inser:
        QGuiApplication::clipboard()->setText(texte);
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Voie::Menu_Coller: {
        QGuiApplication::clipboard()->setText(texte);
        // A combo box's edit part hands its context menu to the box.
        QWidget *cible = combo ? w : sous_souris;
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2), cible->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(cible, &clic);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *coller = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Coller")))
                coller = a;
        ASSERT_TRUE(coller) << "the menu speaks French";
        ASSERT_TRUE(coller->isEnabled());
        coller->trigger();
        menu->close();
        break;
    }
    case Voie::Depot: {
        QMimeData donnees;
        donnees.setText(texte);
        // Dragged in at the end of the text, then dropped there.
        const QPointF ici(sous_souris->width() - 2, sous_souris->height() / 2.0);
        QDragEnterEvent entree(ici.toPoint(), Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sous_souris, &entree);
        ASSERT_TRUE(entree.isAccepted());
        QDropEvent depot(ici, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sous_souris, &depot);
        break;
    }
    case Voie::Methode_Saisie: {
        QInputMethodEvent composition;
        composition.setCommitString(texte);
        QApplication::sendEvent(w, &composition);
        break;
    }
    }
    QCoreApplication::sendPostedEvents();
}

} // namespace

// Every way a text gets into a field follows the field's rule, as typing does: letters upper-cased
// where the field wants capitals, control characters left out, and a character that Windows-1252
// lacks refused with one message naming it, the whole text with it (the field keeps its text).
TEST_F(Fenetres, EveryWayATextGetsInFollowsTheFieldsRule)
{
    ASSERT_TRUE(Installer_Traductions_Qt());
    QWidget fenetre;
    auto *maj = new Champ(&fenetre, true);
    auto *libre = new Champ(&fenetre, false);
    auto *combo = new Combo(&fenetre, true, true);
    combo->addItems({"CW", "SSB"});
    auto *zone = new Zone_Texte(&fenetre);
    libre->move(0, 30);
    combo->move(0, 60);
    zone->setGeometry(0, 90, 200, 100);
    fenetre.show();

    const struct {
        const char *nom;
        QString texte;
        QString majuscules, libre, zone; // what the field then holds after its "F6"
        QString refuse;                  // the refused character and its code ("" when none)
    } cas[] = {
        {"Cyrillic", QString::fromUtf8("Иван"), "F6", "F6", "F6", QString::fromUtf8("« И » (U+0418)")},
        {"emoji (a surrogate pair)", QString::fromUtf8("😀"), "F6", "F6", "F6", QString::fromUtf8("« 😀 » (U+1F600)")},
        {"Cyrillic among Latin letters", QString::fromUtf8("ab\tИ"), "F6", "F6", "F6", QString::fromUtf8("« И » (U+0418)")},
        {"accented letters", QString::fromUtf8("hélène"), QString::fromUtf8("F6HÉLÈNE"), QString::fromUtf8("F6hélène"),
         QString::fromUtf8("F6hélène"), ""},
        {"a separate accent", QString::fromUtf8("he\u0301le\u0300ne"), QString::fromUtf8("F6HÉLÈNE"),
         QString::fromUtf8("F6hélène"), QString::fromUtf8("F6hélène"), ""},
        {"letters without a capital", QString::fromUtf8("ßµÿ"), QString::fromUtf8("F6ßµŸ"), QString::fromUtf8("F6ßµÿ"),
         QString::fromUtf8("F6ßµÿ"), ""},
        {"punctuation typed as it is", "a;b\"qrp\"", "F6A;B\"QRP\"", "F6a;b\"qrp\"", "F6a;b\"qrp\"", ""},
        {"tab and line breaks", "a\tb\r\nc\n", "F6ABC", "F6abc", "F6a\tb\nc\n", ""},
    };
    const Voie voies[] = {Voie::Touche, Voie::Ctrl_V, Voie::Maj_Inser, Voie::Menu_Coller, Voie::Depot, Voie::Methode_Saisie};
    for (const auto &c : cas) {
        for (const Voie v : voies) {
            const std::pair<QWidget *, QString> champs[] = {{maj, c.majuscules}, {libre, c.libre}, {combo, c.majuscules},
                                                            {zone, c.zone}};
            for (const auto &[w, attendu] : champs) {
                SCOPED_TRACE(std::string(c.nom) + ", " + Nom_Voie(v) + ", " + w->metaObject()->className());
                if (w == zone) {
                    zone->setPlainText(QStringLiteral("F6"));
                    zone->moveCursor(QTextCursor::End);
                } else if (w == combo) {
                    combo->Texte(QStringLiteral("F6"));
                    combo->lineEdit()->end(false);
                } else {
                    static_cast<Champ *>(w)->setText(QStringLiteral("F6"));
                }
                w->setFocus();
                svc->messages.clear();
                Faire_Entrer(w, v, c.texte);
                if (::testing::Test::HasFatalFailure())
                    return;
                const QString obtenu = w == zone    ? zone->toPlainText()
                                       : w == combo ? combo->Texte()
                                                    : static_cast<Champ *>(w)->text();
                EXPECT_EQ(obtenu, attendu);
                if (c.refuse.isEmpty()) {
                    EXPECT_TRUE(svc->messages.empty());
                } else {
                    ASSERT_EQ(svc->messages.size(), 1u);
                    EXPECT_TRUE(svc->messages[0].texte.contains(c.refuse)) << svc->messages[0].texte.toStdString();
                }
            }
        }
    }
}

namespace {
class Services_Notice : public Services_Test
{
public:
    int Duree_Notice() const override { return 150; }
};
} // namespace

// A modal notice holds its caller until it closes itself; the other timers (the clock) go on.
TEST_F(Fenetres, ModalNoticeWaitsItsDurationWhileTimersRun)
{
    Installer_Services(std::make_unique<Services_Notice>());
    svc = nullptr;
    Notice n(3000);
    n.Label2->setText(QStringLiteral("Sauvegarde du Log"));
    n.Label1->setText(QStringLiteral("de F4ABC effectuée"));
    int tics = 0;
    QTimer horloge;
    QObject::connect(&horloge, &QTimer::timeout, [&tics] { ++tics; });
    horloge.start(10);
    QElapsedTimer t;
    t.start();
    n.Montrer_Et_Attendre();
    EXPECT_GE(t.elapsed(), 140);
    EXPECT_FALSE(n.isVisible());
    EXPECT_GE(tics, 1) << "the clock ran while the notice waited";
    EXPECT_EQ(n.size(), QSize(Twips(2910), Twips(735)));
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(n.y(), ecran.y() + (ecran.height() - n.height()) / 2 + Twips(3000));
    ASSERT_FALSE(Notice::Journal().empty());
    EXPECT_EQ(Notice::Journal().back(),
              std::make_pair(QString("Sauvegarde du Log"), QString::fromUtf8("de F4ABC effectuée")));
}

TEST(Services, RealFormsUseTwoSecondNoticesAndTheProgramTitle)
{
    Services_Qt s;
    EXPECT_EQ(s.Duree_Notice(), 2000);
    EXPECT_EQ(Titre_Programme(), "Orbel_Tervane");
    EXPECT_LE(std::abs(s.Maintenant_UTC().secsTo(QDateTime::currentDateTimeUtc())), 2);
    EXPECT_EQ(s.Maintenant_UTC().timeSpec(), Qt::UTC);
}

// An editable drop-down box selects its text when the focus reaches it from code or from the
// keyboard: typing replaces the text, Enter keeps it; a click places the caret.
TEST_F(Fenetres, EditableComboSelectsItsTextWhenTheFocusArrives)
{
    QWidget fenetre;
    auto *avant = new QLineEdit(&fenetre);
    auto *mode = new Combo(&fenetre, true, true);
    mode->addItems({"AM", "CW", "SSB"});
    mode->Selectionner(2);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    for (Qt::FocusReason raison : {Qt::OtherFocusReason, Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        avant->setFocus();
        mode->Texte(QStringLiteral("SSB"));
        mode->setFocus(raison);
        QTest::keyClicks(mode, QStringLiteral("cw"));
        EXPECT_EQ(mode->Texte(), QStringLiteral("CW")) << raison;
        EXPECT_EQ(mode->Index(), 1) << raison;
    }

    avant->setFocus();
    mode->Texte(QStringLiteral("SSB"));
    mode->setFocus();
    QSignalSpy entrees(mode, &Combo::entree);
    QTest::keyClick(mode, Qt::Key_Return);
    EXPECT_EQ(entrees.count(), 1);
    EXPECT_EQ(mode->Texte(), QStringLiteral("SSB"));

    avant->setFocus();
    mode->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(mode->lineEdit()->hasSelectedText());
}

TEST_F(Fenetres, ReturnOnAListRaisesItsEnterAndFixedWindowsHaveNoMinMaxButtons)
{
    Liste liste;
    liste.modele()->Remplacer({"F1AAA        JN18DQ", "NOUVEL INDICATIF"});
    liste.Surligner(1);
    QSignalSpy entrees(&liste, &Liste::entree);
    QTest::keyClick(&liste, Qt::Key_Return);
    QTest::keyClick(&liste, Qt::Key_Enter);
    EXPECT_EQ(entrees.count(), 2);
    EXPECT_EQ(liste.Index(), 1);

    Fiche f;
    const Qt::WindowFlags drapeaux = f.windowFlags();
    EXPECT_TRUE(drapeaux & Qt::CustomizeWindowHint);
    EXPECT_TRUE(drapeaux & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// Keys typed while a modal notice is up wait for it to close and for its caller to move the
// focus on, then reach the field that has the focus, in the order they were typed.
TEST_F(Fenetres, KeysTypedDuringANoticeReachTheNextField)
{
    svc->duree_notice = 200;
    QWidget fenetre;
    auto *departement = new Champ(&fenetre);
    auto *locator = new Champ(&fenetre);
    auto *mode = new Combo(&fenetre, true, true);
    mode->addItems({"AM", "CW", "SSB"});
    mode->Texte(QStringLiteral("SSB"));
    locator->move(0, 40);
    mode->move(0, 80);
    QObject::connect(locator, &Champ::entree, mode, [mode] { mode->setFocus(); });
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    departement->setFocus();

    QObject::connect(departement, &Champ::entree, departement, [&] {
        // The operator types on while the notice is up, into whatever holds the keyboard.
        QTimer::singleShot(50, [&] {
            QWidget *clavier = QApplication::focusWidget() ? QApplication::focusWidget() : departement;
            QTest::keyClicks(clavier, QStringLiteral("jn18kn"));
            QTest::keyClick(clavier, Qt::Key_Return);
            QTest::keyClicks(clavier, QStringLiteral("cw"));
        });
        Notice n(3000);
        n.Montrer_Et_Attendre();
        // Pending events run by the caller deliver nothing yet.
        Laisser_Evenements_Maintenant();
        EXPECT_TRUE(locator->text().isEmpty());
        locator->setFocus();
    });
    QTest::keyClicks(departement, QStringLiteral("75"));
    QTest::keyClick(departement, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([mode] { return mode->Texte() == QStringLiteral("CW"); }, 5000));
    EXPECT_EQ(mode->Texte(), QStringLiteral("CW"));
    EXPECT_EQ(departement->text(), QStringLiteral("75"));
    EXPECT_EQ(locator->text(), QStringLiteral("JN18KN"));

    // Once delivered, keys go straight to their field again.
    QTest::keyClick(mode, Qt::Key_Backspace);
    EXPECT_EQ(mode->Texte(), QStringLiteral("C"));
}

// Return or Enter on a focused push button clicks that button, once, whichever button is the
// window's default; Return in a field stays the field's own.
TEST_F(Fenetres, ReturnClicksTheFocusedButton)
{
    Fiche f;
    auto *champ = new Champ(&f);
    auto *defaut = new QPushButton(QStringLiteral("Validez"), &f);
    auto *autre = new QPushButton(QStringLiteral("Quitter"), &f);
    defaut->setDefault(true);
    autre->setAutoDefault(false);
    defaut->move(0, 40);
    autre->move(0, 80);
    QSignalSpy clics_defaut(defaut, &QPushButton::clicked), clics_autre(autre, &QPushButton::clicked),
        entrees(champ, &Champ::entree);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    const struct {
        const char *nom;
        QWidget *focus;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        int defaut, autre, entree;
    } cas[] = {
        {"Return on the other button", autre, Qt::Key_Return, Qt::NoModifier, 0, 1, 0},
        {"keypad Enter on the other button", autre, Qt::Key_Enter, Qt::KeypadModifier, 0, 1, 0},
        {"Return on the default button", defaut, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
        {"Return in the field", champ, Qt::Key_Return, Qt::NoModifier, 0, 0, 1},
    };
    for (const auto &c : cas) {
        clics_defaut.clear();
        clics_autre.clear();
        entrees.clear();
        c.focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.touche, c.modificateurs);
        EXPECT_EQ(clics_defaut.count(), c.defaut) << c.nom;
        EXPECT_EQ(clics_autre.count(), c.autre) << c.nom;
        EXPECT_EQ(entrees.count(), c.entree) << c.nom;
    }
}

// The menu bar from the keyboard: Alt alone and F10 put the keyboard on the first entry, shown
// highlighted; Right and Left go along every entry, those without a menu too, a menu open or not
// (moving from an open menu opens the next one); Escape closes the menu, then gives the keyboard
// back to the field; Return on an entry without a menu runs it once the field has it back; Alt
// with a letter types nothing.
TEST_F(Fenetres, MenuBarFromTheKeyboard)
{
    QMainWindow f;
    QMenu *fichier = f.menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->addAction(QStringLiteral("Ouvrir"));
    QAction *notes = f.menuBar()->addAction(QStringLiteral("Notes"));
    QMenu *aide = f.menuBar()->addMenu(QStringLiteral("Aide"));
    aide->addAction(QStringLiteral("A propos"));
    auto *champ = new Champ(&f);
    f.setCentralWidget(champ);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    champ->setFocus();
    QWidget *focus_au_lancement = nullptr;
    QObject::connect(notes, &QAction::triggered, [&] { focus_au_lancement = QApplication::focusWidget(); });

    auto clavier = [] {
        QWidget *p = QApplication::activePopupWidget();
        return p ? p : QApplication::focusWidget();
    };
    auto touche = [&](Qt::Key k) { QTest::keyClick(clavier(), k); };
    auto alt = [&] {
        QTest::keyPress(clavier(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(clavier(), Qt::Key_Alt);
    };
    const Barre_Clavier &barre = Barre_Clavier::instance();
    auto ouvert = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };

    alt();
    ASSERT_EQ(barre.Entree(), fichier->menuAction());
    EXPECT_FALSE(ouvert());
    const QRect r = f.menuBar()->actionGeometry(fichier->menuAction());
    EXPECT_EQ(f.menuBar()->grab().toImage().pixelColor(r.left() + 2, r.center().y()),
              f.menuBar()->palette().color(QPalette::Highlight))
        << "the entry the keyboard is on is highlighted";

    const struct {
        Qt::Key touche;
        QAction *entree;
        QMenu *menu;
    } parcours[] = {
        {Qt::Key_Right, notes, nullptr},
        {Qt::Key_Right, aide->menuAction(), nullptr},
        {Qt::Key_Down, aide->menuAction(), aide},
        {Qt::Key_Right, fichier->menuAction(), fichier},
        {Qt::Key_Right, notes, nullptr},
        {Qt::Key_Right, aide->menuAction(), aide},
        {Qt::Key_Left, notes, nullptr},
        {Qt::Key_Left, fichier->menuAction(), fichier},
        {Qt::Key_Escape, fichier->menuAction(), nullptr},
    };
    int pas = 0;
    for (const auto &p : parcours) {
        touche(p.touche);
        EXPECT_EQ(barre.Entree(), p.entree) << "step " << pas;
        EXPECT_EQ(ouvert(), p.menu) << "step " << pas;
        ++pas;
    }
    touche(Qt::Key_Escape);
    EXPECT_EQ(barre.Entree(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), champ);

    QTest::keyClick(champ, Qt::Key_F10);
    EXPECT_EQ(barre.Entree(), fichier->menuAction());
    QTest::keyClick(clavier(), Qt::Key_F10);
    EXPECT_EQ(barre.Entree(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), champ);

    alt();
    touche(Qt::Key_Right);
    touche(Qt::Key_Return);
    EXPECT_EQ(focus_au_lancement, champ);
    EXPECT_EQ(barre.Entree(), nullptr);
    QTest::keyClicks(clavier(), QStringLiteral("f"));
    EXPECT_EQ(champ->text(), QStringLiteral("F"));
    // Alt with a letter types nothing and leaves the keyboard where it is.
    QTest::keyClick(clavier(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(champ->text(), QStringLiteral("F"));
    EXPECT_EQ(barre.Entree(), nullptr);
}

// The keys typed while the program starts wait for it to be ready, then reach the field that has
// the keyboard, in the order typed; a box the start-up shows takes the keys typed while it is up.
TEST_F(Fenetres, KeysTypedWhileTheProgramStartsWaitForIt)
{
    QWidget fenetre;
    auto *champ = new Champ(&fenetre);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    champ->setFocus();

    Debut_Demarrage_Clavier(&fenetre);
    QTest::keyClicks(champ, QStringLiteral("f6"));
    QString dans_la_boite;
    {
        Fiche boite;
        auto *reponse = new Champ(&boite);
        QObject::connect(reponse, &Champ::entree, &boite, [&] {
            dans_la_boite = reponse->text();
            boite.accept();
        });
        QTimer::singleShot(0, &boite, [reponse] {
            QTest::keyClicks(reponse, QStringLiteral("oui"));
            QTest::keyClick(reponse, Qt::Key_Return);
        });
        boite.setModal(true);
        boite.exec();
    }
    QTest::keyClicks(champ, QStringLiteral("abc"));
    QTest::qWait(100);
    EXPECT_TRUE(champ->text().isEmpty()) << "nothing before the program is ready";
    Fin_Demarrage_Clavier(&fenetre);
    EXPECT_TRUE(QTest::qWaitFor([champ] { return champ->text() == QStringLiteral("ABC"); }, 2000));
    EXPECT_EQ(dans_la_boite, QStringLiteral("F6OUI")) << "the box took what was typed while it was coming";
}

// Alt held while a letter is typed is not Alt alone, even when the keys wait (typed during a
// notice) and Alt's release comes to be given out with its press: the keys after it land in the
// field. A visit to the menu bar (F10, then Escape) gives the field back its selection and caret,
// so that a key typed then replaces what was selected or goes where the caret was.
TEST_F(Fenetres, AltWithALetterAndAVisitToTheMenuBarLeaveTheFieldAsItWas)
{
    QMainWindow f;
    f.menuBar()->addMenu(QStringLiteral("Fichier"))->addAction(QStringLiteral("Ouvrir"));
    auto *centre = new QWidget(&f);
    auto *champ = new Champ(centre);
    auto *mode = new Combo(centre, true, true);
    mode->addItems({"CW", "SSB"});
    mode->move(0, 40);
    f.setCentralWidget(centre);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const Barre_Clavier &barre = Barre_Clavier::instance();
    auto clavier = [] {
        QWidget *p = QApplication::activePopupWidget();
        return p ? p : QApplication::focusWidget();
    };

    champ->setFocus();
    Retenir_Clavier();
    QTest::keyPress(champ, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(champ, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(champ, Qt::Key_Alt);
    QTest::keyClicks(champ, QStringLiteral("29"));
    EXPECT_TRUE(champ->text().isEmpty());
    Relacher_Clavier();
    EXPECT_TRUE(QTest::qWaitFor([champ] { return champ->text() == QStringLiteral("29"); }, 2000));
    EXPECT_EQ(barre.Entree(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), champ);

    const struct {
        const char *nom;
        QLineEdit *ligne;
        QWidget *focus;
        QString texte;
        int debut, longueur, caret; // the selection (-1: none) and the caret
        QString apres;              // after "5" is typed
    } cas[] = {
        {"all selected", champ, champ, "44", 0, 2, 2, "5"},
        {"selected backwards", champ, champ, "IN97FIJ", 4, 3, 4, "IN975"},
        {"caret inside, nothing selected", champ, champ, "IN97", -1, 0, 2, "IN597"},
        {"editable box, all selected", mode->lineEdit(), mode, "SSB", 0, 3, 3, "5"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        c.focus->setFocus();
        c.ligne->setText(c.texte);
        if (c.debut < 0)
            c.ligne->setCursorPosition(c.caret);
        else if (c.caret == c.debut)
            c.ligne->setSelection(c.debut + c.longueur, -c.longueur);
        else
            c.ligne->setSelection(c.debut, c.longueur);
        QTest::keyClick(clavier(), Qt::Key_F10);
        ASSERT_NE(barre.Entree(), nullptr);
        QTest::keyClick(clavier(), Qt::Key_Escape);
        ASSERT_EQ(barre.Entree(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
        EXPECT_EQ(c.ligne->selectionStart(), c.debut);
        EXPECT_EQ(c.ligne->cursorPosition(), c.caret);
        QTest::keyClick(clavier(), Qt::Key_5);
        EXPECT_EQ(c.ligne->text(), c.apres);
    }
}
