// Lines appended to another program's file: in place, the file staying that program's, and a line
// cut by a stop made whole from the record kept in the program folder.
#include "support/test_support.h"

#include "platform/ajout_en_place.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct stat Etat(const QString &chemin)
{
    struct stat e {};
    EXPECT_EQ(::stat(QFile::encodeName(chemin).constData(), &e), 0) << chemin.toStdString();
    return e;
}

// Ends the process, as a kill -9 would, when a write goes past the file-size limit: the kernel has
// then written what fitted below the limit, as when a kill lands while the bytes go to disk.
void Tuer_Au_Depassement(int)
{
    std::raise(SIGKILL);
}

// Caps the size of the files this process writes from now on: past it a write is cut short, and
// the process killed there when `tuer` is true (otherwise the write fails, as on a full disk).
void Couper_Les_Ecritures(rlim_t taille, bool tuer)
{
    const rlimit r{taille, taille}, sans_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &sans_core);
    std::signal(SIGXFSZ, tuer ? Tuer_Au_Depassement : SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &r);
}

class Ajout_En_Place : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        autre = temp->path() + QStringLiteral("/autre");
        QDir().mkpath(autre);
        fichier = autre + QStringLiteral("/F6AWD_DFCF.log");
    }
    // The files of the program folder that the appends keep there (their records and the scratch
    // files of those).
    QStringList Fiches() const { return QDir(Dossier()).entryList({QStringLiteral("Ajout_*")}, QDir::Files | QDir::Hidden); }
    QStringList Fichiers_Autre() const { return QDir(autre).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString autre, fichier;
};

} // namespace

// The file is appended to where it is: the same inode, so that its second name (a hard link in
// another folder) and a symbolic link read the line too, its owner and mode kept. The other
// program holds the file open for appending and writes a line while the line goes in (between the
// moment its size is read and the write) and another one after: neither is overwritten, and the
// line goes after the first. Nothing is made in its folder and no record stays in the program
// folder.
TEST_F(Ajout_En_Place, TheFileStaysTheOtherProgramsOwn)
{
    ASSERT_TRUE(Ecrire_Octets(fichier, "A\r\nB\r\n"));
    ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString ailleurs = temp->path() + QStringLiteral("/ailleurs");
    QDir().mkpath(ailleurs);
    const QString second = ailleurs + QStringLiteral("/second.log"), lien = Chemin(QStringLiteral("lien.log"));
    ASSERT_EQ(::link(QFile::encodeName(fichier).constData(), QFile::encodeName(second).constData()), 0);
    ASSERT_TRUE(QFile::link(fichier, lien));
    // Run as root, the file of another user stays that user's.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(QFile::encodeName(fichier).constData(), 1000, 1000), 0);
    QFile ecrivain(fichier);
    ASSERT_TRUE(ecrivain.open(QIODevice::WriteOnly | QIODevice::Append));
    const struct stat avant = Etat(fichier);
    const QStringList noms = Fichiers_Autre();

    Pannes_Ecriture::Installer([&](int) {
        // The write of the line comes once its record is in place.
        if (QFileInfo::exists(Fiche_Ajout(fichier)) && ecrivain.size() == 6)
            EXPECT_TRUE(ecrivain.write("PENDANT\r\n") == 9 && ecrivain.flush());
        return false;
    });
    ASSERT_TRUE(Ajouter_Ligne_Entiere(lien, "LIGNE"));
    Pannes_Ecriture::Installer(nullptr);
    ASSERT_EQ(ecrivain.write("APRES\r\n"), 7);
    ecrivain.close();

    const std::string attendu = "A\r\nB\r\nPENDANT\r\nLIGNE\r\nAPRES\r\n";
    EXPECT_EQ(Lire_Octets(fichier), attendu);
    EXPECT_EQ(Lire_Octets(second), attendu);
    const struct stat apres = Etat(fichier);
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_nlink, 2u);
    EXPECT_EQ(apres.st_mode, avant.st_mode);
    EXPECT_EQ(apres.st_uid, avant.st_uid);
    EXPECT_EQ(apres.st_gid, avant.st_gid);
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(Fichiers_Autre(), noms);
    EXPECT_EQ(Fiches(), QStringList());
}

// A folder its user cannot write, holding a file they can: the append needs nothing of the folder.
// Run as root, the append runs as an ordinary user (nobody) in a child process.
TEST_F(Ajout_En_Place, AFolderThatCannotBeWrittenHoldingAFileThatCan)
{
    // A folder every user can reach (the test's own is private to root).
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/tervane-XXXXXX"));
    ASSERT_TRUE(base.isValid());
    ASSERT_TRUE(QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755)));
    const QString programme = base.path() + QStringLiteral("/programme"), dossier = base.path() + QStringLiteral("/autre");
    const QString f = dossier + QStringLiteral("/F6AWD_DCI.log");
    QDir().mkpath(programme);
    QDir().mkpath(dossier);
    ASSERT_TRUE(Ecrire_Octets(f, "A\r\n"));
    const bool root = ::geteuid() == 0;
    const uid_t personne = 65534;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(f).constData(), personne, personne), 0);
        ASSERT_EQ(::chown(QFile::encodeName(programme).constData(), personne, personne), 0);
    }
    // r-x for everyone: neither the operator nor nobody may make a file there.
    ASSERT_TRUE(QFile::setPermissions(dossier, QFileDevice::Permissions(0x5555)));
    bool ajoute = false;
    if (root) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            ::alarm(30);
            Definir_Dossier_Programme(programme);
            const bool ok = ::setgid(personne) == 0 && ::setuid(personne) == 0 && Ajouter_Ligne_Entiere(f, "LIGNE");
            ::_exit(ok ? 0 : 1);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
        ajoute = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
    } else {
        Definir_Dossier_Programme(programme);
        ajoute = Ajouter_Ligne_Entiere(f, "LIGNE");
        Definir_Dossier_Programme(temp->path() + QStringLiteral("/programme"));
    }
    EXPECT_TRUE(ajoute);
    EXPECT_EQ(Lire_Octets(f), "A\r\nLIGNE\r\n");
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"F6AWD_DCI.log"});
    EXPECT_EQ(QDir(programme).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile::setPermissions(dossier, QFileDevice::Permissions(0x7755));
}

// An append stopped at any moment: killed at each of its writes, or killed or refused (a full
// disk) while its line goes to disk, cut after 1 byte, 49 bytes or all but 2. The file then holds
// its former bytes and at most a beginning of the line; the next start, or the next append to the
// file (by any of its names), completes the line when its record was in place (otherwise the line
// is absent), once, and nothing of it stays in either folder. A refused write is taken back at
// once.
TEST_F(Ajout_En_Place, AnAppendStoppedAtAnyMomentIsMadeWholeByTheNextStartOrAppend)
{
    const std::string ligne(120, 'L');
    // The rank of the write that puts the line in the file: the last one of an append.
    const int rang_ajout = [&] {
        EXPECT_TRUE(Ecrire_Octets(fichier, ""));
        Pannes_Ecriture::Echouer_A(0);
        EXPECT_TRUE(Ajouter_Ligne_Entiere(fichier, ligne));
        const int n = Pannes_Ecriture::Ecritures();
        Pannes_Ecriture::Installer(nullptr);
        return n;
    }();
    ASSERT_GE(rang_ajout, 2);
    const QString second = temp->path() + QStringLiteral("/second.log");
    const struct {
        const char *nom;
        std::string avant, fin; // the file before, and what ends its last line
    } fichiers[] = {{"lines ended", "A\r\nB\r\n", ""}, {"a last line without its end", "A\r\nB", "\r\n"}, {"empty", "", ""}};
    const struct {
        const char *nom;
        std::function<void()> reprendre;
        std::string apres; // what the settling adds after the stopped line
    } reprises[] = {{"next start", [] { Regler_Ajouts_Interrompus(); }, ""},
                    {"next append", [&] { EXPECT_TRUE(Ajouter_Ligne_Entiere(fichier, "SUIVANTE")); }, "SUIVANTE\r\n"},
                    {"next append through its other name (a hard link)",
                     [&] { EXPECT_TRUE(Ajouter_Ligne_Entiere(second, "SUIVANTE")); }, "SUIVANTE\r\n"}};
    int entieres = 0, absentes = 0;
    for (const auto &f : fichiers) {
        const std::string entier = f.avant + f.fin + ligne + "\r\n";
        for (const auto &r : reprises) {
            // Stops the append: killed at write `tuer`, or its line cut after `coupe` bytes (killed
            // there when `tuer` is -1, refused otherwise).
            const auto essayer = [&](int tuer, rlim_t coupe) {
                for (const QString &n : Fiches())
                    QFile::remove(Chemin(n));
                EXPECT_TRUE(Ecrire_Octets(fichier, f.avant));
                QFile::remove(second);
                EXPECT_EQ(::link(QFile::encodeName(fichier).constData(), QFile::encodeName(second).constData()), 0);
                const auto travail = [&] { Ajouter_Ligne_Entiere(fichier, ligne); };
                const auto couper = [&](int rang) {
                    if (rang == rang_ajout && coupe > 0)
                        Couper_Les_Ecritures(static_cast<rlim_t>(f.avant.size()) + coupe, tuer < 0);
                    return false;
                };
                const bool tue = Tuer_A_L_Ecriture(tuer < 0 ? 0 : tuer, travail, couper);
                const std::string laisse = Lire_Octets(fichier).value_or("?");
                const bool fiche = QFileInfo::exists(Fiche_Ajout(fichier));
                if (tue)
                    EXPECT_TRUE(laisse.size() < entier.size() && entier.starts_with(laisse) && laisse.starts_with(f.avant))
                        << laisse;
                else if (coupe > 0)
                    EXPECT_EQ(laisse, f.avant) << "a refused write is taken back";
                else
                    EXPECT_EQ(laisse, entier);
                EXPECT_FALSE(fiche && !tue);
                r.reprendre();
                // The line whole when its record was in place (or the append ended), else absent;
                // then the next append's line, after the end the last line lacked.
                const bool ligne_entiere = fiche || (!tue && coupe == 0);
                const std::string suite = r.apres.empty() || ligne_entiere ? r.apres : f.fin + r.apres;
                EXPECT_EQ(Lire_Octets(fichier), (ligne_entiere ? entier : f.avant) + suite);
                EXPECT_EQ(Fiches(), QStringList());
                EXPECT_EQ(Fichiers_Autre(), QStringList{"F6AWD_DFCF.log"});
                if (tue)
                    ++(fiche ? entieres : absentes);
                return tue;
            };
            for (int tuer = 1;; ++tuer) {
                SCOPED_TRACE(testing::Message() << f.nom << ", " << r.nom << ", killed at write " << tuer);
                if (!essayer(tuer, 0))
                    break;
            }
            for (const rlim_t coupe : {rlim_t{1}, rlim_t{49}, rlim_t{f.fin.size() + ligne.size()}}) {
                SCOPED_TRACE(testing::Message() << f.nom << ", " << r.nom << ", cut after " << coupe << " bytes");
                EXPECT_TRUE(essayer(-1, coupe));
                essayer(0, coupe);
            }
        }
    }
    EXPECT_GT(entieres, 0);
    EXPECT_GT(absentes, 0);
}

// A record whose file is no longer as the stopped append left it is dropped, the file left alone:
// the other program wrote its own line, or rewrote the file, or it is gone from its folder. A file
// made read-only, or out of reach with its folder, keeps its record (and its bytes) until it may
// be written again. What is not a record of the
// program, or a record stopped while it was written, goes.
TEST_F(Ajout_En_Place, ARecordWhoseFileChangedSinceLeavesTheFileAlone)
{
    const std::string avant = "A\r\nB\r\n", ligne(60, 'L');
    const struct {
        const char *nom;
        std::function<void()> changer;
        bool fiche_gardee = false;
    } cas[] = {
        {"the other program appended its line",
         [&] {
             QFile f(fichier);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write("AUTRE\r\n") == 7);
         }},
        {"the other program rewrote it, shorter", [&] { Ecrire_Octets(fichier, "A\r\n"); }},
        {"the other program rewrote it, the same size",
         [&] { Ecrire_Octets(fichier, "X\r\nY\r\n" + Lire_Octets(fichier)->substr(avant.size())); }},
        {"removed", [&] { QFile::remove(fichier); }},
        {"made read-only", [&] { QFile::setPermissions(fichier, QFileDevice::ReadOwner); }, true},
        {"its folder gone (a drive not mounted)", [&] { QDir().rename(autre, autre + QStringLiteral(".ailleurs")); }, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        for (const QString &n : Fiches())
            QFile::remove(Chemin(n));
        QFile::remove(fichier);
        ASSERT_TRUE(Ecrire_Octets(fichier, avant));
        ASSERT_TRUE(Tuer_A_L_Ecriture(0, [&] { Ajouter_Ligne_Entiere(fichier, ligne); }, [&](int rang) {
            if (QFileInfo::exists(Fiche_Ajout(fichier)))
                Couper_Les_Ecritures(static_cast<rlim_t>(avant.size()) + 10, true);
            return rang < 0;
        }));
        ASSERT_EQ(Lire_Octets(fichier), avant + ligne.substr(0, 10));
        c.changer();
        const std::optional<std::string> change = Lire_Octets(fichier);
        Regler_Ajouts_Interrompus();
        EXPECT_EQ(Lire_Octets(fichier), change);
        EXPECT_EQ(Fichier_Existe(fichier), change.has_value());
        EXPECT_EQ(Fiches().size(), c.fiche_gardee ? 1 : 0);
        if (c.fiche_gardee) {
            QDir().rename(autre + QStringLiteral(".ailleurs"), autre);
            QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            Regler_Ajouts_Interrompus();
            EXPECT_EQ(Lire_Octets(fichier), avant + ligne + "\r\n");
            EXPECT_EQ(Fiches(), QStringList());
        }
    }

    const QStringList restes = {"Ajout_0123456789abcdef.ajout-en-cours", "Ajout_0123456789abcdef.ajout-en-cours.ecriture-en-cours",
                                "Ajout_fedcba9876543210.ajout-en-cours.ecriture-en-cours.AbCdEf"};
    for (const QString &n : restes)
        ASSERT_TRUE(Ecrire_Octets(Chemin(n), "Tervane : ajout en cours\r\nzz\r\n"));
    ASSERT_TRUE(Ecrire_Octets(Chemin("Ajout_notes.txt"), "notes"));
    Regler_Ajouts_Interrompus();
    EXPECT_EQ(Fiches(), QStringList{"Ajout_notes.txt"});
}

// Only the records' own names are theirs: the start reads and removes no file whose name merely
// looks like one (another case, other digits, another end), even when it holds a record of the
// program's form naming a file with that file's true size and end; and a record is applied only
// under the name its own file gives it: one found under another file's record name goes, its file
// untouched, whether the start or an append to that other file finds it. What stands under a
// record's name without being one is neither opened nor replaced.
TEST_F(Ajout_En_Place, ARecordIsAppliedOnlyUnderItsOwnFilesName)
{
    const std::string avant = "A\r\nB\r\n", ligne(60, 'L');
    ASSERT_TRUE(Ecrire_Octets(fichier, avant));
    // A real record: the one an append killed while its line went to disk leaves.
    ASSERT_TRUE(Tuer_A_L_Ecriture(0, [&] { Ajouter_Ligne_Entiere(fichier, ligne); }, [&](int) {
        if (QFileInfo::exists(Fiche_Ajout(fichier)))
            Couper_Les_Ecritures(static_cast<rlim_t>(avant.size()), true);
        return false;
    }));
    ASSERT_EQ(Lire_Octets(fichier), avant);
    const QString fiche = Fiche_Ajout(fichier);
    const std::optional<std::string> octets = Lire_Octets(fiche);
    ASSERT_TRUE(octets.has_value());
    ASSERT_TRUE(QFile::remove(fiche));

    const QStringList semblables = {
        "Ajout_notes.ajout-en-cours",
        "ajout_notes.Ajout-En-Cours",
        "AJOUT_0123456789ABCDEF.AJOUT-EN-COURS",
        "Ajout_0123456789ABCDEF.ajout-en-cours",
        "ajout_0123456789abcdef.ajout-en-cours",
        "Ajout_0123456789abcde.ajout-en-cours",
        "Ajout_0123456789abcdef0.ajout-en-cours",
        "Ajout_0123456789abcdef.ajout-en-cours.txt",
        "Ajout_0123456789abcdef.ajout-en-cours.ECRITURE-EN-COURS",
        "Ajout_0123456789abcdef.Ajout-en-cours.ecriture-en-cours",
    };
    for (const QString &n : semblables)
        ASSERT_TRUE(Ecrire_Octets(Chemin(n), *octets));
    // Under the exact form, but the name of another file's record.
    const QString autre_fichier = autre + QStringLiteral("/F6AWD_DMF.log");
    ASSERT_TRUE(Ecrire_Octets(autre_fichier, "X\r\n"));
    const QString etrangere = Fiche_Ajout(autre_fichier), au_hasard = Chemin("Ajout_0123456789abcdef.ajout-en-cours");
    ASSERT_NE(etrangere, fiche);
    ASSERT_TRUE(Ecrire_Octets(etrangere, *octets));
    ASSERT_TRUE(Ecrire_Octets(au_hasard, *octets));

    Regler_Ajouts_Interrompus();
    EXPECT_EQ(Lire_Octets(fichier), avant);
    EXPECT_FALSE(QFileInfo::exists(etrangere));
    EXPECT_FALSE(QFileInfo::exists(au_hasard));
    for (const QString &n : semblables)
        EXPECT_EQ(Lire_Octets(Chemin(n)), octets) << n.toStdString();

    // The append to the other file settles what stands under its record's name first.
    ASSERT_TRUE(Ecrire_Octets(etrangere, *octets));
    EXPECT_TRUE(Ajouter_Ligne_Entiere(autre_fichier, "Y"));
    EXPECT_EQ(Lire_Octets(autre_fichier), "X\r\nY\r\n");
    EXPECT_EQ(Lire_Octets(fichier), avant);
    EXPECT_FALSE(QFileInfo::exists(etrangere));

    // What stands under the record's very name without being a record is never opened and stays
    // as it is: the start goes on past it, and an append to the file does not take its place.
    const QByteArray nom_fiche = QFile::encodeName(fiche);
    const QString copie = Chemin("copie de la fiche");
    ASSERT_TRUE(Ecrire_Octets(copie, *octets));
    std::vector<Occupant> occupants = {
        {"a link to /dev/zero", [](const QString &c) { return QFile::link(QStringLiteral("/dev/zero"), c); }},
        {"a link to a true copy of the record", [&](const QString &c) { return QFile::link(copie, c); }},
        {"the record grown past any record's size",
         [&](const QString &c) { return Ecrire_Octets(c, *octets + std::string(20000, ' ')); }},
    };
    for (const Occupant &o : Occupants(temp->path() + QStringLiteral("/ailleurs")))
        occupants.push_back(o);
    for (const auto &o : occupants) {
        SCOPED_TRACE(o.nom);
        ASSERT_TRUE(o.poser(fiche));
        const std::string empreinte = Empreinte(fiche);
        struct stat pose {};
        ASSERT_EQ(::lstat(nom_fiche.constData(), &pose), 0);
        EXPECT_TRUE(Sans_Blocage([&] {
            Regler_Ajouts_Interrompus();
            Echec_Ajout echec = Echec_Ajout::Aucun;
            return !Regler_Ajout_Interrompu(fichier) && !Ajouter_Ligne_Entiere(fichier, "Y", &echec) &&
                   echec == Echec_Ajout::Nom_Occupe;
        }));
        EXPECT_EQ(Lire_Octets(fichier), avant);
        struct stat reste {};
        EXPECT_EQ(::lstat(nom_fiche.constData(), &reste), 0);
        EXPECT_EQ(reste.st_ino, pose.st_ino);
        EXPECT_EQ(reste.st_mode, pose.st_mode);
        EXPECT_EQ(reste.st_size, pose.st_size);
        EXPECT_EQ(Empreinte(fiche), empreinte);
        Retirer_Occupant(fiche);
    }

    // Under its own name, the same record completes its line.
    ASSERT_TRUE(Ecrire_Octets(fiche, *octets));
    Regler_Ajouts_Interrompus();
    EXPECT_EQ(Lire_Octets(fichier), avant + ligne + "\r\n");
}

// An append whose write or sync fails says what the file holds and leaves a record only for what
// the next start will really do. The other program's own lines are never taken out. A line found
// whole in the file that could not be taken back is in it: the append is done, the operator told
// that the disk did not confirm it.
TEST_F(Ajout_En_Place, AFailedAppendLeavesARecordOnlyForALineTheNextStartCompletes)
{
    const std::string avant = "A\r\nB\r\n";
    // The other program appends a line of its own, as it does, in place.
    const auto autre_programme = [&] {
        QFile f(fichier);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write("AUTRE\r\n") == 7);
    };
    // The line's own sync is an append's last one, after its record's.
    const int sync_ligne = [&] {
        EXPECT_TRUE(Ecrire_Octets(fichier, avant));
        Pannes_Ecriture::Echouer_Synchronisation_A(0);
        EXPECT_TRUE(Ajouter_Ligne_Entiere(fichier, "LIGNE"));
        return Pannes_Ecriture::Synchronisations();
    }();
    ASSERT_GE(sync_ligne, 3);
    const auto sync_de_la_ligne = [&](std::function<void()> pendant) -> Pannes_Ecriture::Controle {
        return [=](int rang) {
            if (rang != sync_ligne)
                return false;
            if (pendant)
                pendant();
            return true;
        };
    };
    const Pannes_Ecriture::Controle jamais = [](int) { return false; }, toujours = [](int) { return true; };
    // Once the line is written, every read of the file fails (the one of its end before it went
    // through).
    const Pannes_Ecriture::Controle apres_la_ligne = [](int rang) { return rang > 1; };
    // The line's write cut after its first 2 bytes (a disk full there).
    std::optional<Limite_Taille_Fichier> limite;
    const Pannes_Ecriture::Controle coupee = [&](int) {
        if (QFileInfo::exists(Fiche_Ajout(fichier)) && !limite)
            limite.emplace(static_cast<rlim_t>(avant.size()) + 2);
        return false;
    };
    const struct {
        const char *nom;
        Pannes_Ecriture::Controle ecritures, synchronisations, reprises, relectures;
        Echec_Ajout echec;     // Aucun: the append is done
        std::string apres;     // the file after
        bool fiche_gardee;     // the record left for the next start
        std::string demarrage; // the file after the next start
    } cas[] = {
        {"the write refused while the other program appends",
         [&](int) {
             if (!QFileInfo::exists(Fiche_Ajout(fichier)))
                 return false;
             autre_programme();
             return true;
         },
         jamais, jamais, jamais, Echec_Ajout::Fichier, avant + "AUTRE\r\n", false, avant + "AUTRE\r\n"},
        {"the line's sync failed", jamais, sync_de_la_ligne(nullptr), jamais, jamais, Echec_Ajout::Fichier, avant,
         false, avant},
        {"the line's sync failed once the other program appended after it", jamais, sync_de_la_ligne(autre_programme),
         jamais, jamais, Echec_Ajout::Aucun, avant + "LIGNE\r\nAUTRE\r\n", false, avant + "LIGNE\r\nAUTRE\r\n"},
        {"the line's sync and its take-back failed", jamais, sync_de_la_ligne(nullptr), toujours, jamais,
         Echec_Ajout::Aucun, avant + "LIGNE\r\n", false, avant + "LIGNE\r\n"},
        {"the line's sync failed and the file cannot be read back", jamais, sync_de_la_ligne(nullptr), jamais,
         apres_la_ligne, Echec_Ajout::Ligne_Incertaine, avant + "LIGNE\r\n", true, avant + "LIGNE\r\n"},
        {"the line's write cut short and not taken back", coupee, jamais, toujours, jamais, Echec_Ajout::Ligne_Partielle,
         avant + "LI", true, avant + "LIGNE\r\n"},
        {"the line's sync failed once the other program rewrote the file in place", jamais,
         sync_de_la_ligne([&] {
             QFile f(fichier);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("X\r\n") == 3);
         }),
         jamais, jamais, Echec_Ajout::Ligne_Laissee, "X\r\n", false, "X\r\n"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Ecrire_Octets(fichier, avant));
        svc->messages.clear();
        Pannes_Ecriture::Installer(c.ecritures);
        Pannes_Ecriture::Installer_Synchronisations(c.synchronisations);
        Pannes_Ecriture::Installer_Reprises(c.reprises);
        Pannes_Ecriture::Installer_Relectures(c.relectures);
        Echec_Ajout echec = Echec_Ajout::Aucun;
        EXPECT_EQ(Ajouter_Ligne_Entiere(fichier, "LIGNE", &echec), c.echec == Echec_Ajout::Aucun);
        limite.reset();
        Pannes_Ecriture::Installer(nullptr);
        Pannes_Ecriture::Installer_Synchronisations(nullptr);
        Pannes_Ecriture::Installer_Reprises(nullptr);
        Pannes_Ecriture::Installer_Relectures(nullptr);
        EXPECT_EQ(echec, c.echec);
        EXPECT_EQ(Lire_Octets(fichier), c.apres);
        EXPECT_EQ(Fiches(), c.fiche_gardee ? QStringList{QFileInfo(Fiche_Ajout(fichier)).fileName()} : QStringList());
        // Done without the disk's word: the operator is told, once.
        if (c.echec == Echec_Ajout::Aucun) {
            ASSERT_EQ(svc->messages.size(), 1u);
            EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("a été écrit, mais le système n'a pas pu confirmer")));
            EXPECT_TRUE(svc->messages[0].texte.contains(fichier));
        } else {
            EXPECT_TRUE(svc->messages.empty());
        }
        Regler_Ajouts_Interrompus();
        EXPECT_EQ(Lire_Octets(fichier), c.demarrage);
        EXPECT_EQ(Fiches(), QStringList());
    }
}
