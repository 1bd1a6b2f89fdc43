// Bad input through the started main window: a station log holding garbage lines among good
// records, wrong settings, and prefix and nomenclature files with short or garbage lines. Nothing
// may crash or hang, no line may be lost or changed by an operation meant for another one, and
// every refusal is told in French.
#include "main_window/support_demarrage.h"

#include "interchange/export_adif.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/tableau.h"
#include "main_window/affiche_dpt.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

const std::string Locator_Station = "JN18EU";

// A record as the entry writes it, with the distance and azimuth it shows from JN18EU: an
// unchanged edit gives it back byte for byte.
std::string Bon(const std::string &date, const std::string &indicatif, const std::string &debut,
                const std::string &bande, const std::string &departement, const std::string &locator, char etat)
{
    std::string r = Record_Test(date, indicatif, debut, bande, departement, locator, etat);
    r.replace(88, 22, Cadre("PARIS", 22));
    r.replace(110, 24, Cadre("Marc", 24));
    std::string distance = "?", azimut = "?";
    if (locator == Locator_Station) {
        distance = "0";
    } else if (locator.size() == 6) {
        distance = std::to_string(Distance_Km(Locator_Station, locator));
        azimut = std::to_string(Azimut_Degres(Locator_Station, locator));
    }
    r.replace(154, 10, Cadre(distance, 6) + Cadre(azimut, 4));
    r.replace(168, 30, Cadre("TEST", 30));
    return r;
}

// Control characters (but the line ends CR and LF) and the upper half of the code page, twice.
std::string Binaire()
{
    std::string b;
    for (int c = 0; c < 0x20; ++c)
        if (c != '\n' && c != '\r')
            b += static_cast<char>(c);
    for (int c = 0x80; c <= 0xFF; ++c)
        b += static_cast<char>(c);
    return b + b;
}

// The station log: good records and garbage lines in turn. Good records are those the entry
// could have written (`bon`); the others were written by hand, a broken disk or an import.
struct Ligne_Log {
    const char *nom;
    std::string texte;
    bool bon;
};

std::vector<Ligne_Log> Log_Mele()
{
    return {
        {"bon 75", Bon("01/01/21", "F1AAA", "10:00", "144 Mhz", "75", "JN18DU", '1'), true},
        {"vide", "", false},
        {"bon 2a", Bon("02/01/21", "F5BBB", "11:00", "432 Mhz", "2a", "JN41AA", '4'), true},
        {"5 caracteres", "ab/cd", false},
        {"bon HF", Bon("03/01/21", "G4CCC", "12:00", "14 Mhz", "", "", '2'), true},
        {"300 caracteres", Bon("07/01/21", "F4LONG", "16:00", "144 Mhz", "92", "JN18CV", '1') + std::string(101, 'Z'),
         false},
        {"bon 35", Bon("04/01/21", "F6DDD", "13:00", "144 Mhz", "35", "IN97QN", '3'), true},
        {"binaire", Binaire(), false},
        {"lettres", Record_Test("ab/cd/ef", "F1LET", "xx:yy", "144 Mhz", "ZZ", "ABCDEF", 'Z'), false},
        {"departement CA", Record_Test("09/01/21", "W1CA", "08:00", "144 Mhz", "CA", "FN42AA", '1'), false},
        {"bon sans dpt", Bon("05/01/21", "ON4EEE", "14:00", "144 Mhz", "", "JO20AA", '1'), true},
        {"departement -1", Record_Test("10/01/21", "F1MOINS", "08:30", "144 Mhz", "-1", "JN18DU", '2'), false},
        {"departement 2A", Record_Test("11/01/21", "F1CORSE", "09:00", "144 Mhz", "2A", "JN41AA", '3'), false},
        {"locator AB", Record_Test("12/01/21", "F1AB", "09:30", "144 Mhz", "75", "AB", '1'), false},
        {"bon station", Bon("06/01/21", "F8FFF", "15:00", "144 Mhz", "69", "JN18EU", '2'), true},
        {"bande 60M", Record_Test("13/01/21", "F1SOIX", "10:00", "60M", "75", "JN18DU", '1'), false},
        {"etat QSL 9", Record_Test("14/01/21", "F1NEUF", "10:30", "144 Mhz", "75", "JN18DU", '9'), false},
    };
}

// The lines of the log that are QSOs: all but the empty one, which the load skips and the next
// rewrite drops.
std::vector<Ligne_Log> Qso_Du_Log(const std::vector<Ligne_Log> &log)
{
    std::vector<Ligne_Log> q;
    std::copy_if(log.begin(), log.end(), std::back_inserter(q), [](const Ligne_Log &l) { return !l.texte.empty(); });
    return q;
}

std::vector<std::string> Textes_Log(const std::vector<Ligne_Log> &log)
{
    std::vector<std::string> t;
    for (const auto &l : log)
        t.push_back(l.texte);
    return t;
}

// Words of the program's messages that only French has: a refusal in another language, or a
// raw error text of the system, has none of them.
bool En_Francais(const QString &t)
{
    static const char *const mots[] = {"le ", "la ", "les ", "de ", "du ", "un ", "une ", "pas ", "est ", "vous ",
                                       "fichier", "Attention", "Erreur", "Selectionnez", "Nouveau", "Sauvegarde",
                                       "Activation"};
    for (const char *m : mots)
        if (t.contains(QString::fromUtf8(m), Qt::CaseInsensitive))
            return true;
    return false;
}

class Entrees_Erronees : public Test_Fenetre_Principale
{
protected:
    void TearDown() override
    {
        Decharger<Affiche_Dpt>();
        w.reset();
        Test_Fenetre_Principale::TearDown();
    }

    QString Log() const { return Chemin(QStringLiteral("F6ABC.log")); }

    // The station F6ABC in JN18EU on 144 Mhz with this log, started as the program starts.
    void Demarrer(const std::vector<std::string> &lignes)
    {
        Installer_Station(QStringLiteral("F6ABC"), QString::fromStdString(Locator_Station), lignes);
        Ecrire_Section(QStringLiteral("F6ABC"), Reglages::Cle::Bande_Utilisee, QStringLiteral("10"));
        w = std::make_unique<DDFM>();
        w->Form_Load();
    }

    const std::vector<std::string> &Lignes_Liste() const { return w->Liste_QSO->modele()->Lignes(); }

    // The list lines that hold these texts, numbered from 1.
    static std::vector<std::string> Liste_De(const std::vector<std::string> &textes)
    {
        std::vector<std::string> l;
        for (std::size_t i = 0; i < textes.size(); ++i)
            l.push_back(Ligne_Liste(static_cast<int>(i) + 1, textes[i]));
        return l;
    }

    // The QSOs of the file, as the program reads them.
    std::vector<std::string> Qso_Fichier() const { return Lire_QSO_Log(Log()).value_or(std::vector<std::string>{}); }

    // The list and the file hold the same QSOs in the same order, numbered 1..n, and Nombre_QSO
    // counts them. A file line of any length is shown whole, and every rewrite keeps it whole.
    void Verifier_Liste_Fichier(const std::string &etape)
    {
        const auto fichier = Qso_Fichier();
        const auto &liste = Lignes_Liste();
        ASSERT_EQ(fichier.size(), liste.size()) << etape;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            EXPECT_EQ(Left(liste[i], 6), Numero_Liste(static_cast<int>(i) + 1)) << etape << " line " << i;
            EXPECT_EQ(fichier[i], liste[i].substr(6)) << etape << " line " << i;
        }
        EXPECT_EQ(Nombre_QSO(), static_cast<int>(liste.size())) << etape;
    }

    // Messages shown since `depuis`, each in French.
    std::vector<QString> Messages_Depuis(std::size_t depuis, const std::string &etape)
    {
        std::vector<QString> t;
        for (std::size_t i = depuis; i < svc->messages.size(); ++i) {
            t.push_back(svc->messages[i].texte);
            EXPECT_TRUE(En_Francais(svc->messages[i].texte)) << etape << ": " << svc->messages[i].texte.toStdString();
        }
        return t;
    }

    std::unique_ptr<DDFM> w;
};

// ---- the log ----------------------------------------------------------------------------------

// Every operation that only reads the list or the file: the start-up, a click on each line, the
// board in both modes on every band and field, a double-click on every cell and on the QSOs it
// lists, the checks of the département and locator entry, the prefix rebuild, the ADIF export,
// the backup and its restore. The file keeps its bytes, the list its lines.
TEST_F(Entrees_Erronees, ReadingOperationsChangeNothing)
{
    EXIGER_LECTEUR_LOG();
    const auto log = Log_Mele();
    Demarrer(Textes_Log(log));
    const auto octets = Lire_Octets(Log());
    ASSERT_TRUE(octets);
    const auto liste = Liste_De(Textes_Log(Qso_Du_Log(log)));
    ASSERT_EQ(Lignes_Liste(), liste);
    ASSERT_TRUE(w->Etat.Clic_Liste_Actif) << "the start-up went to its end";
    Messages_Depuis(0, "start-up");
    EXPECT_TRUE(svc->messages.empty());
    // 75, 35, 69, 92 and Corsica "2A"; "CA", "-1", "ZZ", the band 60M and state 9 colour nothing.
    EXPECT_EQ(w->Frame3->title(), QStringLiteral(" 5 Départements sur 144 Mhz"));
    EXPECT_EQ(Nombre_QSO(), static_cast<int>(liste.size()));

    auto inchanges = [&](const std::string &etape) {
        EXPECT_EQ(Lire_Octets(Log()), octets) << etape;
        EXPECT_EQ(Lignes_Liste(), liste) << etape;
    };

    const struct {
        const char *nom;
        std::function<void()> faire;
    } operations[] = {
        {"clic sur chaque ligne",
         [&] {
             for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
                 w->Liste_QSO->Selectionner(i);
                 EXPECT_EQ(Principal()->Log().Numero_Selectionne(), i + 1) << log[i].nom;
                 EXPECT_EQ(Ligne_Selectionnee(), liste[i]) << log[i].nom;
                 // A distance only from a locator: none from "AB", "ABCDEF" or binary bytes.
                 const std::string locator = Trim(Mid(Record_De_Ligne(liste[i]), 42, 6));
                 const std::string distance = Depuis_QString(w->Distance_A->text());
                 if (locator.empty() || !Locator_Calculable(locator))
                     EXPECT_EQ(distance, "?") << log[i].nom;
                 else if (locator == Locator_Station)
                     EXPECT_EQ(distance, "0") << log[i].nom;
                 else
                     EXPECT_TRUE(Est_Nombre(distance)) << log[i].nom << ": " << distance;
             }
         }},
        {"tableau par departement sur chaque bande",
         [&] {
             w->Option1_1->Selectionner();
             for (int b = 0; b < w->Bande_DDFM->count(); ++b)
                 w->Bande_DDFM->Selectionner(b);
             w->Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
         }},
        {"tableau par carre sur chaque bande et chaque champ",
         [&] {
             w->Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
             w->Option1_2->Selectionner();
             ASSERT_TRUE(w->Option1_2->isChecked());
             for (int c = 0; c < w->Carre_DDFM->count(); ++c) {
                 w->Carre_DDFM->Selectionner(c);
                 for (int b = 0; b < w->Bande_DDFM->count(); ++b)
                     w->Bande_DDFM->Selectionner(b); // the HF bands are refused with a message
             }
             w->Carre_DDFM->Selectionner(static_cast<int>(std::find(Carres_DDFM.begin(), Carres_DDFM.end(),
                                                                    std::string_view("JN")) -
                                                          Carres_DDFM.begin()));
             w->Bande_DDFM->Selectionner(Index_Bande_De("144 Mhz"));
         }},
        {"double clic sur chaque case, puis sur chaque QSO de la case",
         [&] {
             for (bool departements : {true, false}) {
                 if (departements)
                     w->Option1_1->Selectionner();
                 else
                     w->Option1_2->Selectionner();
                 for (int n = 0; n < Nombre_Cellules; ++n) {
                     QTest::mouseDClick(w->Dpt[static_cast<std::size_t>(n)], Qt::LeftButton);
                     ASSERT_TRUE(Fenetre_Chargee<Affiche_Dpt>());
                     Affiche_Dpt &f = Fenetre<Affiche_Dpt>();
                     const int lignes = f.QSO_DU_Dep->Nombre();
                     for (int k = 0; k < lignes; ++k)
                         EXPECT_EQ(f.QSO_DU_Dep->Ligne(k).size(), 129u) << n;
                     if (lignes > 0) {
                         Double_Clic(f.QSO_DU_Dep, lignes - 1);
                         EXPECT_FALSE(Fenetre_Chargee<Affiche_Dpt>() && Fenetre<Affiche_Dpt>().isVisible());
                     }
                     Decharger<Affiche_Dpt>();
                 }
             }
             w->Option1_1->Selectionner();
         }},
        {"saisie du departement et du locator",
         [&] {
             const struct {
                 const char *departement, *locator;
             } saisies[] = {{"75", "JN18DU"}, {"2a", "JN41AA"}, {"92", "JN18CV"}, {"ca", ""},
                            {"35", "IN97QN"}, {"00", "AB12CD"}, {"5", "JN18EU"}};
             for (const auto &s : saisies) {
                 w->Annuler_Click();
                 w->Indicatif_A->setText(QStringLiteral("F4XYZ"));
                 w->Indicatif_A_Entree();
                 w->Depart_A->setText(QString::fromLatin1(s.departement));
                 w->Depart_A_Entree();
                 w->Locator_A->setText(QString::fromLatin1(s.locator));
                 w->Locator_A_Entree();
             }
             w->Annuler_Click();
         }},
        {"mise a jour du fichier prefixe",
         [&] {
             w->Mnu_MAJ_Prefixe->trigger();
             // The garbage line without a call and the binary one match no prefix; the empty line
             // is no QSO.
             EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Absent.txt"))).size(), 2u);
         }},
        {"export ADIF",
         [&] {
             Ecrire_Section(QStringLiteral("F6ABC"), Reglages::Cle::Chemin_Sauvegarde,
                            Dossier() + QStringLiteral("/F6ABC"));
             Message_Export_Adif() = true;
             EXPECT_TRUE(Exporter_Log_Adif_Complet());
         }},
        {"sauvegarde puis restauration",
         [&] {
             w->Mnu_Sauvegarde->trigger();
             EXPECT_EQ(Lire_Octets(Chemin(QStringLiteral("F6ABC.bak"))), octets);
             w->Mnu_Restauration->trigger();
         }},
    };
    for (const auto &o : operations) {
        const std::size_t avant = svc->messages.size();
        o.faire();
        Messages_Depuis(avant, o.nom);
        inchanges(o.nom);
    }
}

// Each line opened by a double-click and recorded unchanged, then changed. A good record comes
// back byte for byte; a line the checks refuse gets a French message and stays as it is until
// the operator mends its date, time and band; every other line is left alone.
TEST_F(Entrees_Erronees, EditingEachLineTouchesOnlyThatLine)
{
    EXIGER_LECTEUR_LOG();
    const auto log = Qso_Du_Log(Log_Mele());
    Demarrer(Textes_Log(Log_Mele()));
    ASSERT_TRUE(w->Etat.Clic_Liste_Actif);

    auto enregistrer = [&](int i, const std::string &etape) {
        const auto avant = Qso_Fichier();
        const std::size_t messages = svc->messages.size();
        w->Enregistrer_Click();
        const auto apres = Qso_Fichier();
        Verifier_Liste_Fichier(etape);
        if (w->Etat.Mode_Edition) {
            EXPECT_FALSE(Messages_Depuis(messages, etape).empty()) << etape << ": refused without a word";
            EXPECT_EQ(apres, avant) << etape;
            return false;
        }
        EXPECT_EQ(apres.size(), avant.size()) << etape;
        for (std::size_t k = 0; k < std::min(apres.size(), avant.size()); ++k) {
            if (static_cast<int>(k) == i)
                EXPECT_EQ(apres[k].size(), static_cast<std::size_t>(Longueur_Enregistrement)) << etape;
            else
                EXPECT_EQ(apres[k], avant[k]) << etape << " line " << k;
        }
        Messages_Depuis(messages, etape);
        return true;
    };
    auto ouvrir = [&](int i, const std::string &etape) {
        w->Liste_QSO->Selectionner(i);
        w->Liste_QSO_DblClick();
        EXPECT_TRUE(w->Etat.Mode_Edition) << etape;
    };

    for (int i = 0; i < static_cast<int>(log.size()); ++i) {
        const std::string nom = log[static_cast<std::size_t>(i)].nom;
        const std::string avant = Qso_Fichier()[static_cast<std::size_t>(i)];

        ouvrir(i, nom + " sans changement");
        const bool enregistre = enregistrer(i, nom + " sans changement");
        if (log[static_cast<std::size_t>(i)].bon) {
            EXPECT_TRUE(enregistre) << nom;
            EXPECT_EQ(Qso_Fichier()[static_cast<std::size_t>(i)], avant) << nom;
        }
        if (!enregistre)
            w->Annuler_Click();

        ouvrir(i, nom + " change");
        w->Remarques_A->setText(QStringLiteral("MODIFIE"));
        if (!enregistrer(i, nom + " change")) {
            // The operator mends what the checks refused.
            w->Date_A->setText(QStringLiteral("15/01/21"));
            w->Debut_A->setText(QStringLiteral("11:00"));
            w->Fin_A->setText(QStringLiteral("11:05"));
            w->Bande_A->Texte(QStringLiteral("144 Mhz"));
            ASSERT_TRUE(enregistrer(i, nom + " repare")) << svc->Textes().back().toStdString();
        }
        EXPECT_EQ(Trim(Mid(Qso_Fichier()[static_cast<std::size_t>(i)], 169, 30)), "MODIFIE") << nom;
        EXPECT_TRUE(w->Etat.Clic_Liste_Actif) << nom;
    }
}

// Deleting lines, sorting, and recording new QSOs with the automatic date (appended) and a
// typed date (inserted among the odd dates): every line not deleted stays as it was, a line
// longer or shorter than a record included; the empty line, no QSO, goes at the first rewrite.
TEST_F(Entrees_Erronees, DeletionSortAndNewQsosKeepEveryOtherLine)
{
    EXIGER_LECTEUR_LOG();
    const auto log = Qso_Du_Log(Log_Mele());
    Demarrer(Textes_Log(Log_Mele()));
    ASSERT_TRUE(w->Etat.Clic_Liste_Actif);
    std::vector<std::string> attendu = Textes_Log(log);

    // Deletion of a garbage line, of the binary one and of a good one, each after its click.
    for (const char *nom : {"5 caracteres", "binaire", "bon HF"}) {
        const auto it = std::find_if(log.begin(), log.end(), [&](const Ligne_Log &l) { return std::string(l.nom) == nom; });
        const std::string &texte = it->texte;
        const int i = static_cast<int>(std::find(attendu.begin(), attendu.end(), texte) - attendu.begin());
        ASSERT_LT(i, static_cast<int>(attendu.size())) << nom;
        const std::size_t messages = svc->messages.size();
        w->Liste_QSO->Selectionner(i);
        w->Effacer_Click();
        attendu.erase(attendu.begin() + i);
        Verifier_Liste_Fichier(std::string("suppression ") + nom);
        EXPECT_EQ(Lire_Fichier_Test(Log()), attendu) << nom;
        EXPECT_GE(Messages_Depuis(messages, std::string("suppression ") + nom).size(), 2u) << nom;
    }

    // The sort: the dated records by date and start time, the others first in their order.
    const std::size_t messages = svc->messages.size();
    w->Trier_Log();
    Verifier_Liste_Fichier("tri");
    Messages_Depuis(messages, "tri");
    const auto trie = Lire_Fichier_Test(Log());
    auto a = attendu, b = trie;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, a) << "the sort keeps every line";
    long long precedent = -1;
    for (const auto &r : trie) {
        const long long m = Moment_QSO(r);
        EXPECT_GE(m, precedent) << r;
        precedent = std::max(precedent, m);
    }
    attendu = trie;

    // A new QSO typed through the entry, automatic date: appended, nothing else rewritten.
    auto saisir = [&](const char *indicatif, const char *date, const char *heure) {
        w->Annuler_Click();
        w->Indicatif_A->setText(QString::fromLatin1(indicatif));
        w->Indicatif_A_Entree();
        w->Depart_A->setText(QStringLiteral("75"));
        w->Depart_A_Entree();
        w->Locator_A->setText(QStringLiteral("JN18DU"));
        w->Locator_A_Entree();
        w->Mode_A_Entree();
        w->Activ_A_Entree();
        if (date) {
            w->Date_A->setText(QString::fromLatin1(date));
            w->Debut_A->setText(QString::fromLatin1(heure));
            w->Fin_A->setText(QString::fromLatin1(heure));
        }
        w->RSTE_A_Entree();
        w->RSTR_A_Entree();
        w->Prenom_A_Entree();
        w->QTH_A_Entree();
        w->Remarques_A_Entree();
        w->Enregistrer_Click();
    };
    saisir("F4AUTO", nullptr, nullptr);
    Verifier_Liste_Fichier("QSO date automatique");
    auto fichier = Lire_Fichier_Test(Log());
    ASSERT_EQ(fichier.size(), attendu.size() + 1);
    EXPECT_EQ(std::vector<std::string>(fichier.begin(), fichier.end() - 1), attendu);
    EXPECT_EQ(Mid(fichier.back(), 1, 22), "09/07/21  F4AUTO      ");
    attendu = fichier;

    // A typed date: inserted before the first QSO of the same moment or later.
    w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, false);
    saisir("F4MANU", "05/01/21", "14:00");
    Verifier_Liste_Fichier("QSO date manuelle");
    fichier = Lire_Fichier_Test(Log());
    ASSERT_EQ(fichier.size(), attendu.size() + 1);
    const int place = w->Log().Numero_Selectionne() - 1;
    ASSERT_GE(place, 0);
    EXPECT_EQ(Mid(fichier[static_cast<std::size_t>(place)], 1, 22), "05/01/21  F4MANU      ");
    EXPECT_EQ(Mid(fichier[static_cast<std::size_t>(place) + 1], 1, 22), "05/01/21  ON4EEE      ");
    fichier.erase(fichier.begin() + place);
    EXPECT_EQ(fichier, attendu);
}

// ---- settings ---------------------------------------------------------------------------------

// A wrong value in the station's section: the start-up says which value it does not use and what
// it uses instead, and goes to its end; the entry offers entries of its lists, a QSO is
// recorded and backed up when the backup settings allow it, the award file is not rewritten from
// a made-up award count, and the stored text stays for the operator to see and mend.
TEST_F(Entrees_Erronees, WrongStationSettings)
{
    EXIGER_LECTEUR_LOG();
    using namespace Reglages;
    const QString nulle_part = QStringLiteral("/nulle/part/F6ABC");
    const struct {
        QString cle, valeur;
        const char *utilise; // what the start-up message says it uses ("" when it says nothing)
    } cas[] = {
        {Cle::Bande_Utilisee, QStringLiteral("abc"), "0"},
        {Cle::Bande_Utilisee, QStringLiteral("-3"), "0"},
        {Cle::Bande_Utilisee, QStringLiteral("99999999999"), "0"},
        {Cle::Mode_Utilise, QStringLiteral("xyz"), "0"},
        {Cle::Mode_Utilise, QStringLiteral("-7"), "0"},
        {Cle::Mode_Utilise, QStringLiteral("4000000000"), "0"},
        {Cle::Activite, QStringLiteral("deux"), "0"},
        {Cle::Activite, QStringLiteral("-2"), "0"},
        {Cle::Activite, QStringLiteral("123456789"), "0"},
        {Cle::NB_Activite, QStringLiteral("cinq"), "5"},
        {Cle::NB_Activite, QStringLiteral("-5"), "5"},
        {Cle::NB_Activite, QStringLiteral("2147483647"), "5"},
        {Cle::Delta_Sauvegarde, QStringLiteral("dix"), "10"},
        {Cle::Delta_Sauvegarde, QStringLiteral("-10"), "10"},
        {Cle::Delta_Sauvegarde, QStringLiteral("1e300"), "10"},
        {Cle::Numero_Sauvegarde, QStringLiteral("un"), "1"},
        {Cle::Numero_Sauvegarde, QStringLiteral("-100"), "1"},
        {Cle::Numero_Sauvegarde, QStringLiteral("999999999"), "1"},
        {Cle::Sauvegarde_Fin, QStringLiteral("oui"), "0"},
        {Cle::Heure_UTC, QStringLiteral("oui"), "False"},
        {Cle::Separateur, QStringLiteral("1"), "False"},
        {Cle::Chemin_Sauvegarde, nulle_part, ""},
        {Cle::Chemin_Sauvegarde, QStringLiteral(""), ""},
        {Cle::Chemin_Sauvegarde, QStringLiteral("relatif\\F6ABC"), ""},
    };
    const std::vector<std::string> activites = {"QSO", "DFCF", "DMF"};
    for (const auto &c : cas) {
        const std::string etape = (c.cle + QStringLiteral(" = ") + c.valeur).toStdString();
        SCOPED_TRACE(etape);
        TearDown(); // a fresh program folder and store for each case
        SetUp();
        Installer_Station(QStringLiteral("F6ABC"), QString::fromStdString(Locator_Station),
                          {Bon("01/01/21", "F1AAA", "10:00", "144 Mhz", "75", "JN18DU", '1')});
        Ecrire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Activite.txt")), activites);
        Ecrire_Section(QStringLiteral("F6ABC"), Cle::Chemin_Sauvegarde, Dossier() + QStringLiteral("/F6ABC"));
        Ecrire_Section(QStringLiteral("F6ABC"), Cle::Delta_Sauvegarde, QStringLiteral("1"));
        Ecrire_Section(QStringLiteral("F6ABC"), c.cle, c.valeur);
        w = std::make_unique<DDFM>();
        w->Form_Load();
        ASSERT_TRUE(w->Etat.Clic_Liste_Actif);
        const auto demarrage = Messages_Depuis(0, etape);
        if (*c.utilise) {
            ASSERT_EQ(demarrage.size(), 1u);
            EXPECT_TRUE(demarrage[0].contains(QStringLiteral("« ") + c.cle + QStringLiteral(" » vaut « ") + c.valeur +
                                              QStringLiteral(" » : ") + QLatin1String(c.utilise) +
                                              QStringLiteral(" est utilisé à la place.")))
                << demarrage[0].toStdString();
        } else {
            EXPECT_TRUE(demarrage.empty());
        }
        EXPECT_EQ(Lire_Section(QStringLiteral("F6ABC"), c.cle), c.valeur) << "the start-up keeps the stored text";
        EXPECT_GE(w->Bande_A->Index(), 0);
        EXPECT_GE(w->Mode_A->Index(), 0);
        EXPECT_GE(w->Activ_A->Index(), 0);
        EXPECT_EQ(w->Activ_A->count(), 5);
        EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Activite.txt"))),
                  c.cle == Cle::NB_Activite ? activites : (std::vector<std::string>{"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));

        // A QSO: QSO 2, backed up at once when the interval of 1 is read.
        const std::size_t messages = svc->messages.size();
        w->Indicatif_A->setText(QStringLiteral("F4XYZ"));
        w->Indicatif_A_Entree();
        w->Depart_A_Entree();
        w->Locator_A_Entree();
        w->Mode_A_Entree();
        w->Activ_A_Entree();
        w->RSTE_A_Entree();
        w->RSTR_A_Entree();
        w->Enregistrer_Click();
        Verifier_Liste_Fichier(etape);
        EXPECT_EQ(Nombre_QSO(), 2);
        const auto apres = Messages_Depuis(messages, etape);
        const bool chemin_utilisable = c.cle != Cle::Chemin_Sauvegarde;
        const bool sauvegarde = chemin_utilisable && c.cle != Cle::Delta_Sauvegarde;
        EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC.bak"))).size(), sauvegarde ? 2u : 0u);
        EXPECT_EQ(apres.size(), chemin_utilisable ? 0u : 1u) << "the failed periodic backup is told";

        // The backup and restore menus, and the ADIF export, tell what they cannot do.
        w->Mnu_Sauvegarde->trigger();
        w->Mnu_Restauration->trigger();
        Verifier_Liste_Fichier(etape);
        Message_Export_Adif() = true;
        EXPECT_EQ(Exporter_Log_Adif_Complet(), chemin_utilisable);
        Messages_Depuis(messages, etape);
    }
}

// ---- prefix and nomenclature files -----------------------------------------------------------

// Short and garbage lines in "Nomenclature.txt" and in the station's prefix file: the call-sign
// Enter reads them and the recording updates them; every line that is not the recorded call's
// stays byte for byte.
TEST_F(Entrees_Erronees, GarbageLinesInThePrefixAndNomenclatureFiles)
{
    EXIGER_LECTEUR_LOG();
    const std::string binaire = Binaire();
    const std::vector<std::string> nomenclature = {
        "",
        "F1",
        "F4NOM      75 JN18DU",
        "F4BAD      Z\x01 \xff" + std::string(1, '\0') + "QQ\x7f",
        binaire,
        "F4COURT    5",
        "F4LONG     92 JN18CV" + std::string(280, 'x'),
        "F4LOC      2a ABCDEF",
    };
    Demarrer({Bon("01/01/21", "F1AAA", "10:00", "144 Mhz", "75", "JN18DU", '1')});
    ASSERT_TRUE(w->Etat.Clic_Liste_Actif);
    Ecrire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")), nomenclature);
    auto prefixes = Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
    ASSERT_FALSE(prefixes.empty());
    prefixes.insert(prefixes.begin(), {"", "F", "F      0000", "F      ABCDEFGHIJKLMNOPQ  Faux", binaire,
                                       "F4     00000000000000000  " + std::string(280, 'y')});
    Ecrire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Prefixe.txt")), prefixes);

    // Each call with what its Enter shows from the nomenclature (nullptr: not checked).
    const struct {
        const char *indicatif, *departement, *locator, *distance;
    } cas[] = {
        {"F4NOM", "75", "JN18DU", "6"},   {"F4BAD", nullptr, nullptr, nullptr}, {"F4COURT", "05", "", ""},
        {"F4LONG", "92", "JN18CV", "13"},  {"F4LOC", "2a", "ABCDEF", "?"},      {"F1", "", "", ""},
        {"F5NEW", "", "", ""},
    };
    for (const auto &c : cas) {
        const char *indicatif = c.indicatif;
        SCOPED_TRACE(indicatif);
        const auto nomenclature_avant = Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")));
        const auto prefixes_avant = Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
        const std::size_t messages = svc->messages.size();
        w->Annuler_Click();
        w->Indicatif_A->setText(QString::fromLatin1(indicatif));
        w->Indicatif_A_Entree();
        if (c.departement) {
            EXPECT_EQ(w->Depart_A->text(), QLatin1String(c.departement));
            EXPECT_EQ(w->Locator_A->text(), QLatin1String(c.locator));
            EXPECT_EQ(w->Distance_A->text(), QLatin1String(c.distance));
        }
        // What the nomenclature gave, mended where the entry refuses it or finds no département.
        w->Depart_A_Entree();
        if (!w->Locator_A->isEnabled() || w->Depart_A->text().isEmpty()) {
            w->Depart_A->setText(QStringLiteral("75"));
            w->Depart_A_Entree();
        }
        w->Locator_A_Entree();
        if (!w->Mode_A->isEnabled()) {
            w->Locator_A->setText(QStringLiteral("JN18DU"));
            w->Locator_A_Entree();
        }
        ASSERT_TRUE(w->Mode_A->isEnabled());
        w->Mode_A_Entree();
        w->Activ_A_Entree();
        w->RSTE_A_Entree();
        w->RSTR_A_Entree();
        w->Enregistrer_Click();
        Verifier_Liste_Fichier(indicatif);
        EXPECT_EQ(Trim(Mid(Lire_Fichier_Test(Log()).back(), 11, 12)), indicatif);
        Messages_Depuis(messages, indicatif);

        // Every other line of both files as it was.
        const auto nomenclature_apres = Lire_Fichier_Test(Chemin(QStringLiteral("Nomenclature.txt")));
        std::vector<std::string> autres_avant, autres_apres;
        for (const auto &l : nomenclature_avant)
            if (Trim(Left(l, 10)) != indicatif)
                autres_avant.push_back(l);
        for (const auto &l : nomenclature_apres)
            if (Trim(Left(l, 10)) != indicatif)
                autres_apres.push_back(l);
        EXPECT_EQ(autres_apres, autres_avant);
        const auto prefixes_apres = Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
        ASSERT_EQ(prefixes_apres.size(), prefixes_avant.size());
        int changees = 0;
        for (std::size_t k = 0; k < prefixes_apres.size(); ++k)
            if (prefixes_apres[k] != prefixes_avant[k]) {
                ++changees;
                EXPECT_TRUE(Ligne_Prefixe_Utilisable(prefixes_apres[k])) << prefixes_apres[k];
            }
        EXPECT_LE(changees, 1);
    }
}

// A stored call sign that cannot name a file is never used as one: no file is made outside the
// program folder, the operator is told and asked for the station as at a first installation.
TEST_F(Entrees_Erronees, StoredCallSignThatCannotNameAFile)
{
    EXIGER_LECTEUR_LOG();
    for (const QString &indicatif : {QStringLiteral("../F6ABC"), QStringLiteral(" "), QStringLiteral("F6ABC/P"),
                                     QStringLiteral("..\\..\\X"), QStringLiteral("")}) {
        SCOPED_TRACE(indicatif.toStdString());
        svc->messages.clear();
        station_modale = 0;
        Reglages::Ecrire(Reglages::Setup, Reglages::Cle::Indicatif_Station, indicatif);
        Reglages::Ecrire(Reglages::Setup, Reglages::Cle::Locator_Station, QString::fromStdString(Locator_Station));
        const auto parent_avant = Instantane(QDir(Dossier()).absoluteFilePath(QStringLiteral("..")));
        w = std::make_unique<DDFM>();
        w->Form_Load();
        for (const auto &[f, octets] : Instantane(QDir(Dossier()).absoluteFilePath(QStringLiteral(".."))))
            if (!parent_avant.count(f))
                EXPECT_TRUE(QString::fromStdString(f).startsWith(Dossier() + QLatin1Char('/')) ||
                            QString::fromStdString(f).contains(QStringLiteral("/config/")))
                    << f;
        EXPECT_EQ(G().Indicatif_Station, QStringLiteral("FXXXX"));
        EXPECT_EQ(station_modale, 1);
        const auto messages = Messages_Depuis(0, indicatif.toStdString());
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("L'indicatif de station enregistré « ") + indicatif +
                                           QStringLiteral(" » n'est pas valable")))
            << messages[0].toStdString();
        EXPECT_EQ(messages[1], QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator"));
        EXPECT_EQ(Reglages::Lire(Reglages::Setup, Reglages::Cle::Indicatif_Station, QString()), indicatif)
            << "the stored call stays until a station is validated";
        w.reset();
    }
}

// A station locator that is not a locator is told at start-up and gives no distance: the list
// and the entry show "?" and the recorded QSO keeps "?", never a number computed from nothing.
TEST_F(Entrees_Erronees, StationLocatorThatIsNotALocator)
{
    EXIGER_LECTEUR_LOG();
    const auto log = Qso_Du_Log(Log_Mele());
    for (const QString &locator : {QStringLiteral("ZZZZZZ"), QStringLiteral("------"), QStringLiteral(""),
                                   QStringLiteral("JN18"), QStringLiteral("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9")}) {
        SCOPED_TRACE(locator.toStdString());
        svc->messages.clear();
        Installer_Station(QStringLiteral("F6ABC"), locator, Textes_Log(Log_Mele()));
        Ecrire_Section(QStringLiteral("F6ABC"), Reglages::Cle::Bande_Utilisee, QStringLiteral("10"));
        w = std::make_unique<DDFM>();
        w->Form_Load();
        ASSERT_TRUE(w->Etat.Clic_Liste_Actif);
        for (int i = 0; i < w->Liste_QSO->Nombre(); ++i) {
            w->Liste_QSO->Selectionner(i);
            EXPECT_EQ(w->Distance_A->text(), QStringLiteral("?")) << log[static_cast<std::size_t>(i)].nom;
            EXPECT_EQ(w->Azimut_A->text(), QStringLiteral("?")) << log[static_cast<std::size_t>(i)].nom;
        }
        w->Annuler_Click();
        w->Indicatif_A->setText(QStringLiteral("F4XYZ"));
        w->Indicatif_A_Entree();
        w->Depart_A->setText(QStringLiteral("75"));
        w->Depart_A_Entree();
        w->Locator_A->setText(QStringLiteral("JN18DU"));
        w->Locator_A_Entree();
        w->Mode_A_Entree();
        w->Activ_A_Entree();
        w->RSTE_A_Entree();
        w->RSTR_A_Entree();
        w->Enregistrer_Click();
        Verifier_Liste_Fichier(locator.toStdString());
        const std::string record = Lire_Fichier_Test(Log()).back();
        EXPECT_EQ(Mid(record, 11, 12), Cadre("F4XYZ", 12));
        EXPECT_EQ(Mid(record, 155, 10), Cadre("?", 6) + Cadre("?", 4));
        const auto messages = Messages_Depuis(0, locator.toStdString());
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages[0].contains(QStringLiteral("« Locator Station » vaut « ") + locator +
                                         QStringLiteral(" » : ce n'est pas un locator")))
            << messages[0].toStdString();
        w.reset();
    }
}

} // namespace
