#include "support/log_test.h"

#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <map>
#include <set>

namespace {

std::string Ligne_P(const std::string &prefixe, const std::string &pays, std::string drapeaux = std::string(17, '0'))
{
    return Cadre(prefixe, 7) + drapeaux + "  " + pays;
}

std::string Drapeaux(std::initializer_list<std::pair<int, char>> d)
{
    std::string f(17, '0');
    for (auto [i, c] : d)
        f[static_cast<std::size_t>(i)] = c;
    return f;
}

const QString Inconnu_Saisie = QStringLiteral("            Prefixe Inconnu, annulez la saisie du QSO\r\n"
                                              "Dans 'Outils' puis 'Ajout d'un Prefixe', renseignez les 2 fenetres\r\n"
                                              "                    Saisissez a nouveau le QSO");
const QString Inconnu_Enregistrement = QStringLiteral("Prefixe Inconnu, annulez la saisie du QSO\r\n"
                                                      "Dans Fichier puis Ajout Prefixe, renseignez les 2 fenetres\r\n"
                                                      "Saisissez a nouveau le QSO");

class Prefixes : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F4ABC");
    }
    void TearDown() override
    {
        Definir_Verrou_Journal({});
        Test_Tervane::TearDown();
    }
    // The running main window, which shows the notices.
    Principal_Test principal;
    // F stands before FK on purpose: FK calls take the line of F.
    std::vector<std::string> Fichier_Exemple()
    {
        return {Ligne_P("F", "France"),
                Ligne_P("FK", "Nouvelle-Caledonie"),
                "TK     0000",                                          // short line
                "TK     ABCDEFGHIJKLMNOPQ  Ligne abimee",                  // flags that are not digits
                Ligne_P("TK", "  Corse  ", Drapeaux({{10, '3'}})),
                Ligne_P("zz", "Minuscules"),
                Ligne_P("ZZ9PQR", "Six caracteres")};
    }
};

std::string Octets(const QString &chemin)
{
    return Lire_Octets(chemin).value_or("<absent>");
}

} // namespace

TEST_F(Prefixes, MatchRuleTable)
{
    const auto lignes = Fichier_Exemple();
    const Index_Prefixes index(lignes);
    const struct { const char *indicatif; int ligne; } cas[] = {
        {"F6ABC", 0},  {"FK8AA", 0},   // F stands first: the FK line is never used
        {"TK5XY", 4},  {"ZZ9PQX", 6},  // six-character prefix: only ZZ9PQ is compared
        {"ZZ9PQ", 6},  {"ZZ9P", -1},   {"zz1aa", 5}, {"ZZ1AA", -1}, {"fk8aa", -1},
        {"Q1AAA", -1}, {"", -1},       {"T", -1}};
    for (const auto &c : cas) {
        EXPECT_EQ(Ligne_Du_Prefixe(lignes, c.indicatif), c.ligne) << c.indicatif;
        EXPECT_EQ(index.Ligne(c.indicatif), c.ligne) << c.indicatif;
    }
    // A line with blank columns 1-5 matches every call sign from where it stands.
    auto avec_vide = lignes;
    avec_vide.insert(avec_vide.begin() + 4, Ligne_P("", "Partout"));
    EXPECT_EQ(Ligne_Du_Prefixe(avec_vide, "Q1AAA"), 4);
    EXPECT_EQ(Index_Prefixes(avec_vide).Ligne("TK5XY"), 4);
    EXPECT_EQ(Index_Prefixes(avec_vide).Ligne("F6ABC"), 0);
    EXPECT_EQ(Pays_De(lignes[4]), "  Corse  ");
    EXPECT_EQ(Prefixe_De(lignes[6]), "ZZ9PQ");
}

TEST_F(Prefixes, LookUpShowsNoticeOnlyForPrefixNewOnBand)
{
    Ecrire_Fichier_Test(Chemin_Fichier_Prefixe(), Fichier_Exemple());
    std::vector<std::string> liste = {Ligne_Liste(1, Record_Test("01/01/21", "TK5AA", "10:00", "144 Mhz")),
                                      Ligne_Liste(2, Record_Test("01/01/21", "F6XYZ", "10:05", "14 Mhz"))};
    std::string pays = "avant", prefixe = "avant";

    Cherche_Prefixe_Nouveau(liste, "TK5XY", "144 Mhz", pays, prefixe);
    EXPECT_EQ(prefixe, "TK");
    EXPECT_EQ(pays, "  Corse  ");
    EXPECT_TRUE(principal.notices.empty());

    Cherche_Prefixe_Nouveau(liste, "TK5XY", "7.0 Mhz", pays, prefixe);
    ASSERT_EQ(principal.notices.size(), 1u);
    EXPECT_EQ(principal.notices[0].first, QStringLiteral("Nouveau prefixe "));
    EXPECT_EQ(principal.notices[0].second, QStringLiteral("TK :   Corse  "));

    // FK8AA takes the line of F, which a F6 QSO on 14 Mhz already worked.
    Cherche_Prefixe_Nouveau(liste, "FK8AA", "14 Mhz", pays, prefixe);
    EXPECT_EQ(prefixe, "F");
    EXPECT_EQ(pays, "France");
    EXPECT_EQ(principal.notices.size(), 1u);
    EXPECT_TRUE(svc->messages.empty());

    // No line: outputs untouched, the notice " : " while the band has no QSO, then the message.
    pays = "avant";
    prefixe = "avant";
    Cherche_Prefixe_Nouveau(liste, "Q1AAA", "50 Mhz", pays, prefixe);
    EXPECT_EQ(pays, "avant");
    EXPECT_EQ(prefixe, "avant");
    ASSERT_EQ(principal.notices.size(), 2u);
    EXPECT_EQ(principal.notices[1].second, QStringLiteral(" : "));
    EXPECT_EQ(svc->Textes(), std::vector<QString>{Inconnu_Saisie});
    Cherche_Prefixe_Nouveau(liste, "Q1AAA", "144 Mhz", pays, prefixe);
    EXPECT_EQ(principal.notices.size(), 2u);
    EXPECT_EQ(svc->messages.size(), 2u);
}

TEST_F(Prefixes, LookUpWithoutFileTellsAndGoesOn)
{
    QFile::remove(Chemin_Fichier_Prefixe());
    std::string pays = "p", prefixe = "x";
    Cherche_Prefixe_Nouveau({}, "F6ABC", "144 Mhz", pays, prefixe);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Fichier Liste_Prefixes.txt absent")});
    EXPECT_EQ(svc->sorties, 0);
    EXPECT_TRUE(principal.notices.empty());
    EXPECT_EQ(pays, "p");
    EXPECT_EQ(prefixe, "x");
}

TEST_F(Prefixes, UpdateRaisesZeroToOneAndKeepsEverythingElse)
{
    // LF-only ends and a last line without its end must come back exactly as they were.
    const auto l = Fichier_Exemple();
    std::string avant;
    for (const auto &x : l)
        avant += x + "\n";
    avant.pop_back();
    ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), avant));

    std::string drapeau = "d", pays = "p", prefixe = "x";
    EXPECT_EQ(Modif_Prefixe_Nouveau("TK5XY", "144 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::OK);
    EXPECT_EQ(drapeau, "3");
    EXPECT_EQ(pays, "  Corse  ");
    EXPECT_EQ(prefixe, "TK");
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant) << "a flag 3 stays 3";

    EXPECT_EQ(Modif_Prefixe_Nouveau("TK5XY", "7.0 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::OK);
    EXPECT_EQ(drapeau, "0");
    std::string attendu = avant;
    const std::size_t debut_tk = attendu.find("TK     00000000003");
    attendu[debut_tk + 7 + 2] = '1';
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), attendu);
    EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire1.txt")));

    // FK8AA takes the line of F.
    EXPECT_EQ(Modif_Prefixe_Nouveau("FK8AA", "24 Ghz", drapeau, pays, prefixe), Etat_Modif_Prefixe::OK);
    EXPECT_EQ(prefixe, "F");
    attendu[7 + 16] = '1';
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), attendu);
    EXPECT_TRUE(svc->messages.empty());

    // No match: the message, outputs untouched, the file byte-identical.
    drapeau = "d";
    pays = "p";
    prefixe = "x";
    EXPECT_EQ(Modif_Prefixe_Nouveau("Q1AAA", "144 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::OK);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{Inconnu_Enregistrement});
    EXPECT_EQ(drapeau + pays + prefixe, "dpx");
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), attendu);

    // A band outside the list changes nothing.
    EXPECT_EQ(Modif_Prefixe_Nouveau("F6ABC", "70 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::OK);
    EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), attendu);

    QFile::remove(Chemin_Fichier_Prefixe());
    EXPECT_EQ(Modif_Prefixe_Nouveau("F6ABC", "144 Mhz", drapeau, pays, prefixe), Etat_Modif_Prefixe::Fichier_Absent);
    EXPECT_FALSE(Fichier_Existe(Chemin_Fichier_Prefixe()));
}

// The update for a QSO being recorded is written aside first and put in place only when asked:
// until then, and when it is dropped, the prefix file keeps its bytes. Lines ended by CR alone are
// lines like the others, and keep their ends.
TEST_F(Prefixes, PreparedUpdateWaitsToBePutInPlace)
{
    const std::string avant = Ligne_P("F", "France") + "\r" + Ligne_P("TK", "Corse") + "\r";
    std::string apres = avant;
    apres[Ligne_P("F", "France").size() + 1 + 7 + 10] = '1'; // TK on 144 Mhz
    const QString temporaire = Chemin("Temporaire1.txt");
    for (bool mettre_en_place : {false, true}) {
        SCOPED_TRACE(mettre_en_place);
        ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), avant));
        {
            std::string drapeau, pays, prefixe;
            Modif_Prefixe m = Preparer_Modif_Prefixe("TK5XY", "144 Mhz", drapeau, pays, prefixe);
            EXPECT_EQ(m.Etat(), Etat_Modif_Prefixe::OK);
            EXPECT_EQ(drapeau + "|" + pays + "|" + prefixe, "0|Corse|TK");
            EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant);
            EXPECT_EQ(Octets(temporaire), apres);
            if (mettre_en_place)
                EXPECT_TRUE(m.Mettre_En_Place());
        }
        EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), mettre_en_place ? apres : avant);
        EXPECT_FALSE(Fichier_Existe(temporaire));
    }
    EXPECT_TRUE(svc->messages.empty());
}

// A write that fails (the scratch file, then its rename over the prefix file) leaves the prefix
// file as it was and no scratch file, and tells the operator that the QSO is not recorded.
TEST_F(Prefixes, FailedUpdateChangesNothingAndSaysTheQsoStaysInTheEntry)
{
    const std::string avant = Ligne_P("F", "France") + "\r\n";
    for (int echec : {1, 2}) {
        SCOPED_TRACE(echec);
        svc->messages.clear();
        ASSERT_TRUE(Ecrire_Octets(Chemin_Fichier_Prefixe(), avant));
        std::string drapeau, pays, prefixe;
        Pannes_Ecriture::Echouer_A(echec);
        const Etat_Modif_Prefixe etat = Modif_Prefixe_Nouveau("F5XYZ", "144 Mhz", drapeau, pays, prefixe);
        EXPECT_EQ(Pannes_Ecriture::Ecritures(), echec);
        Pannes_Ecriture::Echouer_A(0);
        EXPECT_EQ(etat, Etat_Modif_Prefixe::Erreur);
        EXPECT_EQ(Octets(Chemin_Fichier_Prefixe()), avant);
        EXPECT_FALSE(Fichier_Existe(Chemin("Temporaire1.txt")));
        EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral(
                                     "Erreur d'écriture du fichier F4ABC_Prefixe.txt, il n'a pas été modifié : le QSO "
                                     "n'est pas enregistré, il reste dans la saisie.")});
    }
}

// ---- rebuild ----------------------------------------------------------------------------------

namespace {

// The rebuild as the log procedure states it, QSO after QSO on the lines: the first matching line
// is searched from the top each time, its band flag (band compared in upper case) takes the QSL
// state when the state's value is higher, and a call sign without a line is listed.
void Oracle(std::vector<std::string> &prefixes, const std::vector<std::string> &log, std::vector<std::string> &absents)
{
    for (const std::string &record : log) {
        const std::string indicatif = Trim(Mid(record, 11, 12));
        const std::string bande = Majuscules(Trim(Mid(record, 50, 8)));
        const std::string etat = Trim(Mid(record, 135, 1));
        bool trouve = false;
        for (std::string &ligne : prefixes) {
            if (ligne.size() < 26 || !Est_Nombre(Mid(ligne, 8, 17)))
                continue;
            const std::string p = Trim(Mid(ligne, 1, 5));
            if (Left(indicatif, static_cast<int>(p.size())) != p || indicatif.size() < p.size())
                continue;
            trouve = true;
            for (int b = 0; b < 17; ++b)
                if (bande == Majuscules(Liste_Bandes[static_cast<std::size_t>(b)])) {
                    const std::string f = Mid(ligne, 8 + b, 1);
                    if (Val(etat) > Val(f))
                        ligne[static_cast<std::size_t>(7 + b)] = etat[0];
                }
            break;
        }
        if (!trouve)
            absents.push_back(indicatif);
    }
}

} // namespace

// Two prefix files made one: each flag the lower of the two for the same line, "0" for a line the
// other file lacks (or holds with another country); the rest of the file, line ends and lines that
// take no part in the match included, as it was.
TEST(Prefixes_Communs, EachFlagTheLowerOfTheSameLine)
{
    const struct {
        const char *quoi;
        std::string fichier, autre, attendu;
    } cas[] = {
        {"lower of each", "F      01230000000000000  France\r\n", "F      03210000000000000  France\r\n",
         "F      01210000000000000  France\r\n"},
        {"line lacking", "F      01000000000000000  France\r\nG      01000000000000000  Angleterre\r\n",
         "F      01000000000000000  France\r\n",
         "F      01000000000000000  France\r\nG      00000000000000000  Angleterre\r\n"},
        {"another country", "F      01000000000000000  France\n", "F      01000000000000000  Francia\n",
         "F      00000000000000000  France\n"},
        {"line ends and lines that take no part", "notes\rF      11000000000000000  France",
         "F      10000000000000000  France\r\nnotes\r\n", "notes\rF      10000000000000000  France"},
        {"same", "F      01000000000000000  France\r\n", "F      01000000000000000  France\r\n",
         "F      01000000000000000  France\r\n"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Prefixes_Communs(c.fichier, c.autre), c.attendu) << c.quoi;
}

TEST_F(Prefixes, RebuildEqualsThePerQsoProcedure)
{
    const auto modele = Fichier_Exemple();
    Ecrire_Fichier_Test(Chemin("Modele_Test.txt"), modele);
    // The station's file before: flags that the rebuild must reset.
    Ecrire_Fichier_Test(Chemin_Fichier_Prefixe(), {Ligne_P("F", "France", std::string(17, '4'))});

    auto r = [](const char *ind, const char *bande, char qsl) { return Record_Test("01/01/21", ind, "10:00", bande, "", "", qsl); };
    std::vector<std::string> log = {
        r("F6AAA", "144 Mhz", '1'), r("F5BBB", "144 Mhz", '3'), r("F1CCC", "144 Mhz", '2'),  // 1, 3, 2: 3
        r("TK5AA", "14 Mhz", '4'),  r("TK5AB", "14 Mhz", '2'),                                // 4 then 2: 4
        r("FK8AA", "432 mhz", '2'),                                                          // lower-case band
        r("F6AAA", "7.0 Mhz", ' '),                                                          // blank state: stays 0
        r("Q1AAA", "144 Mhz", '1'), r("Q1AAA", "7.0 Mhz", '3'), r("Q1AAA", "144 Mhz", '4'),   // absent three times
        r("ZZ9PQX", "70 Mhz", '4'),                                                          // no column: nothing
        r("zz2ab", "1.8 Mhz", '2'), r("ZZ9PQR", "24 Ghz", '3'), r("W1AW", "3.5 Mhz", '4')};
    Ecrire_Fichier_Test(Fichier_Station(".log"), log);

    ASSERT_TRUE(Reconstruire_Fichiers_Prefixe({}, Chemin("Modele_Test.txt")));

    std::vector<std::string> attendu = modele, absents;
    Oracle(attendu, log, absents);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Prefixe()), attendu);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Absent()), absents);
    EXPECT_EQ(absents, (std::vector<std::string>{"Q1AAA", "Q1AAA", "Q1AAA", "W1AW"}));
    EXPECT_EQ(Mid(attendu[0], 8, 17), "00000000003200000");
    EXPECT_EQ(Mid(attendu[4], 8, 17), "00004000003000000");
    // The short and garbage lines are kept as they were.
    EXPECT_EQ(attendu[2], modele[2]);
    EXPECT_EQ(attendu[3], modele[3]);
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Prefixes, RebuildOnTheShippedTableMatchesTheProcedure)
{
    // 250 QSOs over the whole table: the notice comes back to the front before QSOs 100 and 200.
    const auto modele = Lire_Fichier_Test(Chemin_Ressource("FXXXX_Prefixe.txt"));
    ASSERT_GT(modele.size(), 300u);
    // The program folder's copy of the table is the running file while no station is set up:
    // flags raised there never reach another station's rebuild.
    Ecrire_Fichier_Test(Chemin("FXXXX_Prefixe.txt"), {Ligne_P("F", "France", std::string(17, '4'))});
    const char *appels[] = {"F6ABC", "FK8AA", "TK5XY", "FR5AB", "W1AW", "KH6XX", "VE3AA", "JA1XYZ", "FT5ZM",
                            "TM2A",  "FO5AA", "EA8AA", "UA9AA", "OH0X",  "Q9ZZZ", "4U1ITU", "3Y0X", "VP8PJ"};
    std::vector<std::string> log;
    for (int i = 0; i < 250; ++i)
        log.push_back(Record_Test("01/01/21", appels[i % 18], "10:00", Liste_Bandes[static_cast<std::size_t>(i % 17)], "", "",
                                  static_cast<char>('1' + (i * 7) % 4)));
    Ecrire_Fichier_Test(Fichier_Station(".log"), log);

    int verrou_vrai = 0, verrou_faux = 0;
    bool en_cours_pendant = false;
    Definir_Verrou_Journal([&](bool v) {
        (v ? verrou_vrai : verrou_faux)++;
        if (v)
            en_cours_pendant = G().MAJ_Prefixe_En_Cours;
    });
    Mise_A_Jour_Prefixe();

    std::vector<std::string> attendu = modele, absents;
    Oracle(attendu, log, absents);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Prefixe()), attendu);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Absent()), absents);
    EXPECT_EQ(absents.size(), 14u) << "Q9ZZZ only";

    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral(
                                 "Le fichier Prefixe va etre mis a jour a partir du fichier log.\r\n"
                                 "  Attention la mise a jour peut prendre plusieurs minutes.\r\n")});
    EXPECT_EQ(verrou_vrai, 1);
    EXPECT_EQ(verrou_faux, 1);
    EXPECT_TRUE(en_cours_pendant);
    EXPECT_FALSE(G().MAJ_Prefixe_En_Cours);
    EXPECT_EQ(principal.demandes, (std::vector<std::string>{"Montrer_Progression", "Montrer_Progression",
                                                            "Montrer_Progression", "Fermer_Progression"}));

    // A second rebuild asked while one runs does nothing.
    G().MAJ_Prefixe_En_Cours = true;
    Ecrire_Fichier_Test(Chemin_Fichier_Absent(), {"garde"});
    Mise_A_Jour_Prefixe();
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_EQ(verrou_vrai, 1);
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Absent()), std::vector<std::string>{"garde"});
}

TEST_F(Prefixes, RebuildWithoutTemplateOnlyRaisesFlags)
{
    const QString sans_modele = Chemin("Absent_Modele.txt");
    Ecrire_Fichier_Test(Chemin_Fichier_Prefixe(), {Ligne_P("F", "France", Drapeaux({{0, '2'}, {10, '1'}}))});
    Ecrire_Fichier_Test(Chemin_Fichier_Absent(), {"ANCIEN"});
    Ecrire_Fichier_Test(Fichier_Station(".log"), {Record_Test("01/01/21", "F6AAA", "10:00", "144 Mhz", "", "", '3'),
                                                 Record_Test("01/01/21", "F6AAA", "10:00", "1.8 Mhz", "", "", '1')});
    ASSERT_TRUE(Reconstruire_Fichiers_Prefixe({}, sans_modele));
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Prefixe()),
              std::vector<std::string>{Ligne_P("F", "France", Drapeaux({{0, '2'}, {10, '3'}}))});
    EXPECT_TRUE(Lire_Fichier_Test(Chemin_Fichier_Absent()).empty());

    // Neither template nor station file, or no log: told, nothing written.
    QFile::remove(Chemin_Fichier_Prefixe());
    Ecrire_Fichier_Test(Chemin_Fichier_Absent(), {"ANCIEN"});
    EXPECT_FALSE(Reconstruire_Fichiers_Prefixe({}, sans_modele));
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_FALSE(Fichier_Existe(Chemin_Fichier_Prefixe()));
    EXPECT_EQ(Lire_Fichier_Test(Chemin_Fichier_Absent()), std::vector<std::string>{"ANCIEN"});
    QFile::remove(Fichier_Station(".log"));
    svc->messages.clear();
    EXPECT_FALSE(Reconstruire_Fichiers_Prefixe());
    EXPECT_EQ(svc->messages.size(), 1u);
    EXPECT_FALSE(Fichier_Existe(Chemin_Fichier_Prefixe()));
    EXPECT_EQ(svc->sorties, 0);
}

// ---- the shipped table ------------------------------------------------------------------------

TEST(Modele_Prefixes, ShippedTableFollowsTheMatchRules)
{
    const auto octets = Lire_Octets(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")));
    ASSERT_TRUE(octets);
    ASSERT_FALSE(octets->empty());
    ASSERT_EQ(octets->substr(octets->size() - 2), "\r\n");
    // Every line ends with CR LF: as many CR LF as LF, no CR elsewhere.
    EXPECT_EQ(std::count(octets->begin(), octets->end(), '\n'), std::count(octets->begin(), octets->end(), '\r'));
    EXPECT_EQ(octets->find("\r\n\r\n"), std::string::npos);
    const auto lignes = Decouper_Lignes(*octets);

    std::map<std::string, std::size_t> position;
    std::set<std::string> pays;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        ASSERT_GE(l.size(), 26u) << i;
        const std::string p = Trim(Mid(l, 1, 5));
        EXPECT_FALSE(p.empty()) << i;
        EXPECT_EQ(Mid(l, 1, 7), Cadre(p, 7)) << l;
        EXPECT_EQ(p, Majuscules(p)) << l;
        EXPECT_EQ(Mid(l, 8, 19), std::string(17, '0') + "  ") << l;
        EXPECT_NE(Car(l, 27), ' ') << l;
        EXPECT_TRUE(Representable_1252(Vers_QString(l))) << l;
        EXPECT_TRUE(position.emplace(p, i).second) << "twice: " << p;
        pays.insert(Mid(l, 27));
    }
    // A prefix that begins with another prefix of the table stands before it.
    for (const auto &[p, i] : position)
        for (std::size_t n = 1; n < p.size(); ++n) {
            const auto court = position.find(p.substr(0, n));
            if (court != position.end())
                EXPECT_LT(i, court->second) << p << " after " << court->first;
        }
    EXPECT_GE(pays.size(), 340u);

    const std::map<std::string, std::string> cas = {
        {"F6ABC", "France"},          {"TM2A", "France"},
        {"FK8AA", "Nouvelle-Cal\xE9" "donie"},
        {"TK5XY", "Corse"},           {"FG5AA", "Guadeloupe"},        {"FH4AA", "Mayotte"},
        {"FJ5AA", "Saint-Barth\xE9lemy"}, {"FM5AA", "Martinique"},   {"FO5AA", "Polyn\xE9sie fran\xE7" "aise"},
        {"FP5AA", "Saint-Pierre-et-Miquelon"}, {"FR5AB", "La R\xE9union"}, {"FS4AA", "Saint-Martin"},
        {"FT5ZM", "\xCEles Amsterdam et Saint-Paul"}, {"FT4XU", "\xCEles Kerguelen"}, {"FT5WQ", "\xCEles Crozet"},
        {"FW5AA", "Wallis-et-Futuna"}, {"FY5AA", "Guyane fran\xE7" "aise"}, {"W1AW", "\xC9tats-Unis"},
        {"KH6XX", "Hawa\xEF"},        {"VE3AA", "Canada"},            {"G4ABC", "Angleterre"},
        {"DL1AA", "Allemagne"},       {"UA9AA", "Russie d'Asie"},     {"EA8AA", "\xCEles Canaries"},
        // Whole call signs of the source are no prefixes: a Shetland special call never makes
        // other GB calls Scottish.
        {"GB100AB", "Angleterre"},    {"G0FBJ", "Angleterre"},        {"GM4ABC", "\xC9" "cosse"},
        {"GB2SR", "Angleterre"},      {"TX5CW", "France"},            {"TO5BG", "France"},
        // Entities known by whole call signs only keep theirs.
        {"4U1ITU", "Si\xE8ge de l'UIT, Gen\xE8ve"}, {"3Y0X", "\xCEle Pierre Ier"},
        {"TX5K", "\xCEle Clipperton"}, {"VP8PJ", "Orcades du Sud"}};
    for (const auto &[indicatif, attendu] : cas) {
        const int i = Ligne_Du_Prefixe(lignes, indicatif);
        ASSERT_GE(i, 0) << indicatif;
        EXPECT_EQ(Pays_De(lignes[static_cast<std::size_t>(i)]), attendu) << indicatif;
    }
}
