// The export of one QSO to the award programs' files: which programs, the duplicate scans, the
// DCI and DAI code checks, the multi-activities file, and what may never be written.
#include "awards/export_diplomes.h"
#include "awards/fichiers_diplomes.h"
#include "awards/lignes_diplomes.h"
#include "log/globales.h"
#include "main_window/ddfm.h"
#include "log/qso.h"
#include "platform/ajout_en_place.h"
#include "platform/fichiers.h"
#include "platform/widgets/notice.h"
#include "platform/registre.h"
#include "support/log_test.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <map>
#include <memory>

namespace {

struct Qso {
    std::string qth, date = "09/07/21", bande = "14 Mhz", etat_qsl = "3";
    std::string Ligne() const
    {
        Champs_QSO c;
        c.date = date;
        c.indicatif = "F5XYZ";
        c.debut = "14:25";
        c.departement = "89";
        c.bande = bande;
        c.mode = "SSB";
        c.rst_envoye = "59";
        c.rst_recu = "57";
        c.qth = qth;
        c.prenom = "Jean";
        c.etat_qsl = etat_qsl;
        c.remarques = "Chateau";
        return Ligne_Liste(3, Construire_Enregistrement(c));
    }
};

// The line of one file for a QSO (the last line of its award type: the log, not the challenge).
std::string Ligne_De(int type, const Qso &q, std::size_t rang = 0)
{
    return Lignes_Diplome(type, q.Ligne()).at(rang).ligne;
}

// Message boxes that let the test act while one is up, as the operator's other windows might.
class Services_Pendant : public Services_Test
{
public:
    std::function<void()> pendant;
    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override
    {
        const Reponse r = Services_Test::Message(texte, boutons, icone, titre);
        if (pendant)
            pendant();
        return r;
    }
};

class Export_Diplomes : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        auto s = std::make_unique<Services_Pendant>();
        pendant = s.get();
        svc = s.get();
        Installer_Services(std::move(s));
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4ABC");
        principal = std::make_unique<Principal_Test>();
        dossier = temp->path() + QStringLiteral("/diplomes");
        QDir().mkpath(dossier);
    }

    // Sets an award program up with its folder; its file holds these lines (nullptr: no file).
    QString Installer(const QString &application, const QString &fichier, const std::vector<std::string> *lignes,
                      const QString &indicatif = QStringLiteral("F6AWD"))
    {
        Base_Registre::Ecrire(application, QStringLiteral("Setup "), QStringLiteral("Indicatif Station"), indicatif);
        Base_Registre::Ecrire(application, QStringLiteral("Setup "), QStringLiteral("Chemin Repertoire"),
                              QDir::toNativeSeparators(dossier));
        const QString chemin = dossier + QLatin1Char('/') + fichier;
        if (lignes)
            Ecrire_Fichier_Test(chemin, *lignes);
        return chemin;
    }
    QString Installer(const QString &application, const QString &fichier, const std::vector<std::string> &lignes = {})
    {
        return Installer(application, fichier, &lignes);
    }
    void Annee(const QString &application, const QString &annee)
    {
        Base_Registre::Ecrire(application, QStringLiteral("Setup F6AWD"), QStringLiteral("Annee Challenge"), annee);
    }
    std::vector<QString> Notices() const
    {
        std::vector<QString> n;
        for (const auto &[l2, l1] : Notice::Journal()) {
            EXPECT_EQ(l2, QStringLiteral("Exportation effectuée"));
            n.push_back(l1);
        }
        return n;
    }
    QStringList Fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }

    void TearDown() override
    {
        principal.reset();
        Test_Tervane::TearDown();
    }

    Services_Pendant *pendant = nullptr;
    QString dossier;
    // The main window's stand-in, holding the selected QSO.
    std::unique_ptr<Principal_Test> principal;
};

} // namespace

TEST_F(Export_Diplomes, DfcfGoesToTheChallengeThenTheLogAndTheStationStays)
{
    const QString challenge = Installer("Challenge_DFCF", "F6AWD_Challenge_DFCF_2021.txt");
    Annee("Challenge_DFCF", "2021");
    const QString log = Installer("DFCF", "F6AWD_DFCF.log");
    const Qso q{"DFCF 89125"};
    Principal()->Log().Noter_Ligne_Selectionnee(q.Ligne());

    const Resultat_Export_Diplomes r = Exporter_Diplomes();

    EXPECT_EQ(r.trouve, 1);
    EXPECT_EQ(r.programme, "Orbel_DFCF");
    EXPECT_EQ(r.deja_contacte, 0);
    EXPECT_EQ(r.type, Diplome::DFCF);
    EXPECT_EQ(Lire_Fichier_Test(challenge), std::vector<std::string>{Ligne_De(Diplome::DFCF, q, 0)});
    EXPECT_EQ(Lire_Fichier_Test(log), std::vector<std::string>{Ligne_De(Diplome::DFCF, q, 1)});
    EXPECT_EQ(Notices(), (std::vector<QString>{"vers Orbel_Challenge_DFCF", "vers Orbel_DFCF"}));
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_EQ(G().Indicatif_Station, "F4ABC");

    // Again: both files already hold the castle; the log's duplicate is the last answer.
    const Resultat_Export_Diplomes r2 = Exporter_Diplomes();
    EXPECT_EQ(r2.deja_contacte, 1);
    EXPECT_EQ(svc->Textes(), (std::vector<QString>{"Orbel_DFCF\r\nActivation DFCF 89125 deja contactée le 09/07/21",
                                                   "Orbel_DFCF\r\nActivation DFCF 89125 deja contactée le 09/07/21"}));
    EXPECT_EQ(Lire_Fichier_Test(log).size(), 1u);
}

TEST_F(Export_Diplomes, KeywordsFoundNotInstalledOrAbsent)
{
    Installer("DCI", "F6AWD_DCI.log");
    const struct {
        const char *qth;
        int trouve;
        std::vector<QString> messages;
        std::vector<QString> notices;
    } cas[] = {
        {"PARIS", 0, {}, {}},
        {"dci im122", 0, {}, {}},                    // keywords are exact and case-sensitive
        {"DFCF 89125", 1, {}, {}},                   // the challenge program is not set up: silent
        {"DCS 12345", 1, {}, {}},
        {"DCI IM122", 1, {"IM Nouvelle Province"}, {"vers Orbel_DCI"}},
        {"DCI IM123 DCS", 1, {}, {"vers Orbel_DCI"}}, // DCS_SSD is not set up: nothing said of it
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.qth);
        svc->messages.clear();
        Notice::Journal().clear();
        Principal()->Log().Noter_Ligne_Selectionnee(Qso{c.qth}.Ligne());
        EXPECT_EQ(Exporter_Diplomes().trouve, c.trouve);
        EXPECT_EQ(svc->Textes(), c.messages);
        EXPECT_EQ(Notices(), c.notices);
    }
    EXPECT_EQ(Fichiers(), QStringList{"F6AWD_DCI.log"});
}

TEST_F(Export_Diplomes, DuplicateScans)
{
    const Qso hf{"DFCF 89125", "01/02/20"};
    std::vector<std::string> trois = {Ligne_De(Diplome::DFCF, hf, 1), Ligne_De(Diplome::DFCF, Qso{"DFCF 11111"}, 1),
                                      Ligne_De(Diplome::DFCF, Qso{"DFCF 89125", "03/04/20"}, 1),
                                      Ligne_De(Diplome::DFCF, Qso{"DFCF 89125", "05/06/20", "7.0 Mhz"}, 1),
                                      Ligne_De(Diplome::DFCF, Qso{"DFCF 89125", "07/08/20", "144 Mhz"}, 1),
                                      Ligne_De(Diplome::DFCF, Qso{"DFCF 89125", "09/10/20", "10 Mhz"}, 1)};
    const QString log = Installer("DFCF", "F6AWD_DFCF.log", trois);
    const struct {
        const char *bande;
        int deja;
        const char *date; // of the message; none when appended
    } cas[] = {{"28 Mhz", 1, "05/06/20"},   // the last of three HF lines
               {"2.3 Ghz", 1, "09/10/20"},  // no class is the class of 10 Mhz
               {"432 Mhz", 0, nullptr}};    // no UHF line yet
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bande);
        svc->messages.clear();
        Notice::Journal().clear();
        const auto envoi = Lignes_Diplome(Diplome::DFCF, Qso{"DFCF 89125", "11/12/21", c.bande}.Ligne()).at(1);
        EXPECT_EQ(Ajouter_QSO(envoi.fichier, envoi.cle, envoi.classe, envoi.ligne), c.deja);
        if (c.date) {
            EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Orbel_DFCF\r\nActivation DFCF 89125 deja contactée le ") + c.date});
            EXPECT_EQ(Lire_Fichier_Test(log), trois);
        } else {
            EXPECT_TRUE(svc->messages.empty());
            EXPECT_EQ(Notices(), std::vector<QString>{"vers Orbel_DFCF"});
            trois.push_back(envoi.ligne);
            EXPECT_EQ(Lire_Fichier_Test(log), trois);
        }
    }

    // The file is another program's: a duplicate is found whatever its lines end with.
    for (const char *fin : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(fin));
        const std::string octets = trois[1] + fin + trois[0] + fin;
        ASSERT_TRUE(Ecrire_Octets(log, octets));
        svc->messages.clear();
        const auto envoi = Lignes_Diplome(Diplome::DFCF, Qso{"DFCF 89125", "11/12/21", "28 Mhz"}.Ligne()).at(1);
        EXPECT_EQ(Ajouter_QSO(envoi.fichier, envoi.cle, envoi.classe, envoi.ligne), 1);
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Orbel_DFCF\r\nActivation DFCF 89125 deja contactée le 01/02/20")});
        EXPECT_EQ(Lire_Octets(log).value_or("?"), octets);
    }

    // TDC: a reference written on five columns and a blank is found, its date is columns 26-33.
    const Qso tdc{"TDC 45241", "02/03/19"};
    const QString f_tdc = Installer("TDC", "F6AWD_TDC.log", {Ligne_De(Diplome::TDC, tdc)});
    svc->messages.clear();
    EXPECT_EQ(Ajouter_QSO(Fichier_Diplome::TDC, "45241 ", "", "x"), 1);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Orbel_TDC\r\nActivation TDC 45241  deja contactée le 02/03/19"});

    // WFF: appended in every case, the duplicate told after the notice.
    const Qso wff{"WFF FFF-001", "02/03/19"};
    const QString f_wff = Installer("WFF", "F6AWD_WFF.log", {Ligne_De(Diplome::WFF, wff)});
    svc->messages.clear();
    Notice::Journal().clear();
    EXPECT_EQ(Ajouter_QSO(Fichier_Diplome::WFF, "FFF-001   ", "", "nouvelle"), 1);
    EXPECT_EQ(Lire_Fichier_Test(f_wff), (std::vector<std::string>{Ligne_De(Diplome::WFF, wff), "nouvelle"}));
    EXPECT_EQ(Notices(), std::vector<QString>{"vers Orbel_WFF"});
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Orbel_WFF\r\nActivation WFF FFF-001    deja contactée le 02/03/19"});
}

TEST_F(Export_Diplomes, ItalianCodes)
{
    const QString dci = Installer("DCI", "F6AWD_DCI.log", {Ligne_De(Diplome::DCI, Qso{"DCI IM001", "01/01/20"})});
    const QString dai = Installer("DAI", "F6AWD_DAI.log");
    const struct {
        int type;
        const char *qth;
        std::vector<QString> messages;
        std::size_t lignes_dci, lignes_dai;
    } cas[] = {
        {Diplome::DCI, "DCI ZZ123", {"ZZ n'est pas une Province Italienne\r\n                gerée par DCI"}, 1, 0},
        {Diplome::DCI, "DCI IM122", {}, 2, 0},                       // a province already in the file
        {Diplome::DCI, "DCI AQ001", {"AQ Nouvelle Province"}, 3, 0},
        {Diplome::DAI, "DAI pm0571", {"pm n'est pas une Region Italienne\r\n                gerée par DAI"}, 3, 0},
        {Diplome::DAI, "DAI PM0571", {"PM Nouvelle Region"}, 3, 1},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.qth);
        svc->messages.clear();
        Preparer_Ligne_Diplome(c.type, Qso{c.qth}.Ligne());
        EXPECT_EQ(svc->Textes(), c.messages);
        EXPECT_EQ(Lire_Fichier_Test(dci).size(), c.lignes_dci);
        EXPECT_EQ(Lire_Fichier_Test(dai).size(), c.lignes_dai);
    }
    EXPECT_TRUE(Code_Province_DCI("VB"));
    EXPECT_FALSE(Code_Province_DCI("va"));
    EXPECT_TRUE(Code_Region_DAI("VN"));
}

TEST_F(Export_Diplomes, NothingWrittenOutsideAnInstalledProgramsExistingFile)
{
    const std::string ligne = Ligne_De(Diplome::DPLF, Qso{"DPLF PB141"});
    const std::vector<std::string> vide;
    const struct {
        const char *nom;
        std::function<void()> preparer;
        const char *motif; // of the refusal; nullptr: the line goes to the one file of the folder
        Fichier_Diplome fichier = Fichier_Diplome::DPLF;
    } cas[] = {
        {"no file", [&] { Installer("DPLF", "F6AWD_DPLF.log", nullptr); }, "n'existe pas"},
        {"call with a path", [&] { Installer("DPLF", "F6AWD_DPLF.log", nullptr, "../F6AWD"); }, "ne peut pas nommer"},
        {"call with two dots", [&] { Installer("DPLF", "F6..AWD_DPLF.log", &vide, "F6..AWD"); }, "ne peut pas nommer"},
        {"call with a control byte", [&] { Installer("DPLF", "F6\tAWD_DPLF.log", &vide, "F6\tAWD"); }, "ne peut pas nommer"},
        {"lower-case call", [&] { Installer("DPLF", "ik2dci_DPLF.log", &vide, "ik2dci"); }, nullptr},
        {"folder missing",
         [&] {
             Installer("DPLF", "F6AWD_DPLF.log", nullptr);
             Base_Registre::Ecrire("DPLF", "Setup ", "Chemin Repertoire", dossier + "/absent");
         },
         "n'existe pas"},
        {"default folder",
         [&] {
             Installer("DPLF", "F6AWD_DPLF.log", nullptr);
             Base_Registre::Ecrire("DPLF", "Setup ", "Chemin Repertoire", "X:\\XXXXXXX");
         },
         "n'est pas installé"},
        // No challenge year: the file of year "XXXX" when the program has one; never created.
        {"challenge without a year", [&] { Installer("Challenge_DMF", "F6AWD_Challenge_DMF_XXXX.txt", vide); },
         nullptr, Fichier_Diplome::Challenge_DMF},
        {"challenge without a year nor its file",
         [&] { Installer("Challenge_DMF", "F6AWD_Challenge_DMF_2021.txt", vide); }, "n'existe pas",
         Fichier_Diplome::Challenge_DMF},
        {"challenge year with a path",
         [&] {
             Installer("Challenge_DMF", "F6AWD_Challenge_DMF_XXXX.txt", vide);
             Annee("Challenge_DMF", "../2021");
         },
         "ne peut pas nommer", Fichier_Diplome::Challenge_DMF},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        svc->messages.clear();
        Notice::Journal().clear();
        for (const QString &f : Fichiers())
            QFile::remove(dossier + QLatin1Char('/') + f);
        c.preparer();
        const QStringList avant = Fichiers();
        EXPECT_EQ(Ajouter_QSO(c.fichier, "PB141", "", ligne), 0);
        EXPECT_EQ(Fichiers(), avant);
        EXPECT_TRUE(QDir(temp->path()).entryList({"*DPLF*", "*DMF*"}).isEmpty());
        if (!c.motif) {
            EXPECT_TRUE(svc->messages.empty());
            ASSERT_EQ(avant.size(), 1);
            EXPECT_EQ(Lire_Fichier_Test(dossier + QLatin1Char('/') + avant[0]), std::vector<std::string>{ligne});
            EXPECT_EQ(Notices().size(), 1u);
            continue;
        }
        ASSERT_EQ(svc->messages.size(), 1u);
        const QString &texte = svc->messages[0].texte;
        EXPECT_TRUE(texte.startsWith(c.fichier == Fichier_Diplome::DPLF ? "Orbel_DPLF : " : "Orbel_Challenge_DMF : "))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.motif))) << texte.toStdString();
        EXPECT_TRUE(texte.endsWith(QString::fromUtf8("Le QSO n'a pas été exporté vers ce programme.")));
        EXPECT_TRUE(Notices().empty());
        for (const QString &f : avant)
            EXPECT_TRUE(Lire_Fichier_Test(dossier + QLatin1Char('/') + f).empty()) << f.toStdString();
    }
}

// A name the record of an append takes in the program folder (the record's own, or the scratch file
// it is written through) that something else holds: one box, which names it and says what stands
// there, the award file unchanged and the thing left as it is; never that the program folder
// cannot be written.
TEST_F(Export_Diplomes, ARecordsNameTakenIsToldByWhatStandsThere)
{
    const std::string ligne = Ligne_De(Diplome::DPLF, Qso{"DPLF PB141"});
    const QString fichier = Installer("DPLF", "F6AWD_DPLF.log", std::vector<std::string>{"ligne"});
    const auto avant = Lire_Octets(fichier);
    const QString fiche = Fiche_Ajout(fichier);
    for (const auto &o : Occupants(temp->path() + QStringLiteral("/ailleurs"))) {
        for (const QString &nom : {fiche, fiche + QStringLiteral(".ecriture-en-cours")}) {
            SCOPED_TRACE(testing::Message() << o.nom << " under " << QFileInfo(nom).fileName().toStdString());
            ASSERT_TRUE(o.poser(nom));
            const std::string occupant = Empreinte(nom);
            svc->messages.clear();
            EXPECT_EQ(Ajouter_QSO(Fichier_Diplome::DPLF, "PB141", "", ligne), 0);
            EXPECT_EQ(Lire_Octets(fichier), avant);
            EXPECT_EQ(Empreinte(nom), occupant);
            ASSERT_EQ(svc->messages.size(), 1u);
            const QString &texte = svc->messages[0].texte;
            EXPECT_TRUE(texte.contains(QStringLiteral("Le nom ") + QDir::toNativeSeparators(nom) +
                                       QStringLiteral(" est un nom que le programme réserve à ses propres fichiers")))
                << texte.toStdString();
            EXPECT_FALSE(texte.contains(QStringLiteral("ne peut pas être écrit"))) << texte.toStdString();
            Retirer_Occupant(nom);
        }
    }
}

// The append to an existing file (Ajouter_Ligne_Separee without creating it) and the append in
// place that the award programs' files take (Ajouter_Ligne_Entiere).
TEST_F(Export_Diplomes, AppendedLineStartsOnANewLine)
{
    const QString f = Installer("DLF", "F6AWD_DLF.log", nullptr);
    const struct {
        const char *nom;
        std::function<bool(const QString &)> ajouter;
    } fonctions[] = {{"Ajouter_Ligne_Separee", [](const QString &c) { return Ajouter_Ligne_Separee(c, "L", false, Regle_Lignes{}); }},
                     {"Ajouter_Ligne_Entiere", [](const QString &c) { return Ajouter_Ligne_Entiere(c, "L"); }}};
    const struct {
        std::string avant, apres;
    } cas[] = {{"", "L\r\n"},
               {"A\r\n", "A\r\nL\r\n"},
               {"A", "A\r\nL\r\n"},
               {"A\n", "A\nL\r\n"}};
    for (const auto &a : fonctions) {
        SCOPED_TRACE(a.nom);
        QFile::remove(f);
        for (const auto &c : cas) {
            ASSERT_TRUE(Ecrire_Octets(f, c.avant));
            EXPECT_TRUE(a.ajouter(f));
            EXPECT_EQ(Lire_Octets(f).value_or("?"), c.apres);
        }
        EXPECT_FALSE(a.ajouter(dossier + "/absent.log"));
        EXPECT_FALSE(QFile::exists(dossier + "/absent.log"));
        // A file made read-only (mode 444; root could write it all the same) is left as it is.
        ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        EXPECT_FALSE(a.ajouter(f));
        EXPECT_EQ(Lire_Octets(f).value_or("?"), "A\nL\r\n");
        EXPECT_EQ(Fichiers(), QStringList{"F6AWD_DLF.log"});
    }
}

namespace {
// Ends the process, as a kill -9 would, when a write goes past the file-size limit: the kernel
// has then written what fitted below the limit, a write cut short as by a kill that lands while
// its bytes go to disk.
void Tuer_Au_Depassement(int)
{
    std::raise(SIGKILL);
}
} // namespace

// An export to an award program's file stopped at any moment: killed at any of its writes, or
// while the line goes to disk (cut after 1, 49 or all but 2 of the bytes it adds). The file then
// holds its bytes and at most a beginning of the line; the same QSO exported again finds the line
// made whole (and tells it is there) or appends it, so that the file ends with it exactly once,
// a last line the operator left without its end ended first, through a symbolic link to the file
// it names, its mode kept, and nothing made in its folder.
TEST_F(Export_Diplomes, AnAppendStoppedAtAnyMomentLeavesTheLineWholeOnceAfterTheNextExport)
{
    const Qso q{"DFCF 89125"};
    const std::string ligne = Ligne_De(Diplome::DFCF, q, 1);
    const QString ailleurs = temp->path() + QStringLiteral("/ailleurs");
    QDir().mkpath(ailleurs);
    const struct {
        const char *nom;
        std::string avant;
        bool lien; // the program's file is a symbolic link to a file of another folder
    } fichiers[] = {{"lines ended", "A\r\nB\r\n", false},
                    {"a last line without its end", "A\r\nB", false},
                    {"LF line ends, through a link", "A\nB\n", true}};
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const auto exporter = [&] { return Ajouter_QSO(Fichier_Diplome::DFCF, "89125", Classes_Bande(q.bande), ligne); };
    std::map<std::string, int> issues;
    for (const auto &f : fichiers) {
        // The export killed at this write (0: at none), or its line cut this many bytes past the
        // file's size (0: not cut); true when it was stopped.
        const auto arreter = [&](int ecriture, rlim_t octets) {
            for (const QString &d : {dossier, ailleurs})
                for (const QString &n : QDir(d).entryList(QDir::Files | QDir::Hidden | QDir::System))
                    QFile::remove(d + QLatin1Char('/') + n);
            const QString chemin = Installer("DFCF", "F6AWD_DFCF.log", nullptr);
            const QString reel = f.lien ? ailleurs + QStringLiteral("/vrai.log") : chemin;
            EXPECT_TRUE(Ecrire_Octets(reel, f.avant));
            EXPECT_TRUE(QFile::setPermissions(reel, mode));
            if (f.lien)
                EXPECT_TRUE(QFile::link(reel, chemin));
            const QStringList noms = Fichiers(), noms_ailleurs = QDir(ailleurs).entryList(QDir::Files);

            // The line goes in with the first write made once the append's record is in place.
            const bool tue = Tuer_A_L_Ecriture(ecriture, [&] { exporter(); }, [&](int) {
                if (octets > 0 && QFileInfo::exists(Fiche_Ajout(reel))) {
                    const rlim_t limite = static_cast<rlim_t>(f.avant.size()) + octets;
                    const rlimit r{limite, limite}, sans_core{0, 0};
                    ::setrlimit(RLIMIT_CORE, &sans_core);
                    std::signal(SIGXFSZ, Tuer_Au_Depassement);
                    ::setrlimit(RLIMIT_FSIZE, &r);
                }
                return false;
            });
            const std::string entier = f.avant + (f.avant.ends_with('\n') ? "" : "\r\n") + ligne + "\r\n";
            if (tue) {
                const std::string laisse = Lire_Octets(reel).value_or("?");
                EXPECT_TRUE(laisse.starts_with(f.avant) && entier.starts_with(laisse) && laisse != entier) << laisse;
                svc->messages.clear();
                const int deja = exporter();
                ++issues[deja ? "made whole" : "appended"];
                EXPECT_EQ(svc->messages.size(), static_cast<std::size_t>(deja));
            }
            EXPECT_EQ(Lire_Octets(reel), entier);
            EXPECT_EQ(QFileInfo(chemin).isSymLink(), f.lien);
            EXPECT_EQ(QFileInfo(reel).permissions() & 0x7077, mode);
            EXPECT_EQ(Fichiers(), noms);
            EXPECT_EQ(QDir(ailleurs).entryList(QDir::Files | QDir::Hidden), noms_ailleurs);
            EXPECT_FALSE(QFileInfo::exists(Fiche_Ajout(reel)));
            return tue;
        };
        for (const rlim_t octets : {rlim_t{1}, rlim_t{49}, rlim_t{ligne.size()}}) {
            SCOPED_TRACE(testing::Message() << f.nom << ", cut after " << octets << " bytes");
            EXPECT_TRUE(arreter(0, octets));
        }
        for (int ecriture = 1;; ++ecriture) {
            SCOPED_TRACE(testing::Message() << f.nom << ", killed at write " << ecriture);
            if (!arreter(ecriture, 0))
                break;
        }
    }
    EXPECT_GT(issues["made whole"], 0);
    EXPECT_GT(issues["appended"], 0);
}

TEST_F(Export_Diplomes, TheQsoIsTakenOnceAndDcsTakesItsOwnReport)
{
    // DCI of province CO: the DCI line, then the DCS copy; the main list's selection changes
    // while the first message is up.
    Installer("DCI", "F6AWD_DCI.log");
    const QString dcs = Installer("DCS_SSD", "F6AWD.log");
    const Qso q{"DCI CO001"};
    Principal()->Log().Noter_Ligne_Selectionnee(q.Ligne());
    pendant->pendant = [] { Principal()->Log().Noter_Ligne_Selectionnee(Qso{"DCI CO999", "01/01/01"}.Ligne()); };

    EXPECT_EQ(Exporter_Diplomes().trouve, 1);

    const auto lignes = Lire_Fichier_Test(dcs);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0], Ligne_De(Diplome::DCI, q, 1));
    EXPECT_EQ(lignes[0].substr(13, 10), "DCI  CO001");
    EXPECT_EQ(lignes[0].substr(118), "59") << "the QSO's report, not the last one typed";
}

TEST_F(Export_Diplomes, MultiActivities)
{
    int installe = -1;
    QString programme;
    Principal()->Log().Noter_Ligne_Selectionnee(Qso{"DIFI 55012R"}.Ligne());
    Exporter_Multi_Activites("DIFI", installe, programme);
    EXPECT_EQ(installe, 0);
    EXPECT_TRUE(svc->messages.empty());

    const QString difi = Installer("Acti_Multi", "F6AWD_DIFI.log");
    Exporter_Multi_Activites("DIFI", installe, programme);
    EXPECT_EQ(installe, 1);
    EXPECT_EQ(programme, "Orbel_Multi_Activites");
    const auto lignes = Lire_Fichier_Test(difi);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].size(), 111u);
    EXPECT_EQ(lignes[0].substr(34, 18), "55012R    09/07/21");
    EXPECT_EQ(Notices(), std::vector<QString>{"vers Orbel_Multi_Activites"});

    // WFF goes to the "FFF" file; the first matching line dates the duplicate.
    const Qso wff{"WFF FFF-001"};
    const std::string ref = Reference_Multi_Activites("WFF", wff.Ligne());
    const QString fff = Installer("Acti_Multi", "F6AWD_FFF.log",
                                  {Log_Multi_Activites(Qso{"WFF FFF-001", "01/01/20"}.Ligne(), "  001"),
                                   Log_Multi_Activites(Qso{"WFF FFF-001", "02/02/20"}.Ligne(), ref)});
    svc->messages.clear();
    Principal()->Log().Noter_Ligne_Selectionnee(wff.Ligne());
    Exporter_Multi_Activites("WFF", installe, programme);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{"Orbel_Multi_Activites\r\nActivation FFF 001 deja contactée le 01/01/20"});
    EXPECT_EQ(Lire_Fichier_Test(fff).size(), 2u);

    // An award name that would leave the folder is refused.
    svc->messages.clear();
    Exporter_Multi_Activites("../DIFI", installe, programme);
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith("Orbel_Multi_Activites : "));
    EXPECT_EQ(G().Indicatif_Station, "F4ABC");
}

TEST_F(Export_Diplomes, TheMenuExportsTheSelectedQsoForReal)
{
    // "Exporter le QSO": the multi-activities file of the award shown, then the award programs.
    DDFM w;
    w.Activ_A->addItems({"QSO", "DFCF"});
    w.Activ_A->Selectionner(1);
    const std::vector<std::string> vide;
    const QString multi = Installer("Acti_Multi", "F6MUL_DFCF.log", &vide, "F6MUL");
    const QString challenge = Installer("Challenge_DFCF", "F6AWD_Challenge_DFCF_2021.txt");
    Annee("Challenge_DFCF", "2021");
    Principal()->Log().Noter_Ligne_Selectionnee(Qso{"DFCF 89125"}.Ligne());

    w.Mnu_Exporter->trigger();

    EXPECT_EQ(Lire_Fichier_Test(multi).size(), 1u);
    EXPECT_EQ(Lire_Fichier_Test(challenge).size(), 1u);
    // The DFCF log program is not set up: told, nothing created.
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QString::fromUtf8("Orbel_DFCF : ce programme n'est pas installé")));
    EXPECT_FALSE(QFile::exists(dossier + "/F6AWD_DFCF.log"));
    EXPECT_EQ(Notices(), (std::vector<QString>{"vers Orbel_Multi_Activites", "vers Orbel_Challenge_DFCF"}));
    EXPECT_EQ(G().Indicatif_Station, "F4ABC");
}
