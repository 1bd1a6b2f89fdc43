// A log or prefix file whose last append was cut short by a stop of the machine.
#include "main_window/support_demarrage.h"

#include "log/fin_coupee.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
std::string Fichier(const std::vector<std::string> &lignes, std::string_view fin = {})
{
    std::string s;
    for (const auto &l : lignes)
        s += l + "\r\n";
    s += fin;
    return s;
}
} // namespace

class Fin_Coupee : public Test_Fenetre_Principale
{
protected:
    // Starts the main window of F4ABC on a log of these bytes, with no side file and no message
    // before.
    void Demarrer(DDFM &w, const std::string &fichier)
    {
        QFile::remove(Chemin("F4ABC.log.partiel"));
        svc->messages.clear();
        ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), fichier));
        w.Form_Load();
    }
};

TEST_F(Fin_Coupee, RecordCoupeRetireDuLogGardeACoteEtSignaleUneFois)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", records);
    const std::string coupe = Record_Test("03/02/21", "F3CCC").substr(0, 110);
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier(records, coupe)));
    {
        DDFM w;
        w.Form_Load();
        ASSERT_EQ(w.Liste_QSO->Nombre(), 2);
        EXPECT_EQ(Nombre_QSO(), 2);
        EXPECT_EQ(w.Frame4->title(), QString::fromUtf8("QSO numéro 3"));
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Fichier(records));
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")), coupe + "\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le dernier QSO saisi avant l'interruption")));
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("F4ABC.log.partiel")));

    // The next start finds a sound log and says nothing; a later cut is added to the side file.
    svc->messages.clear();
    {
        DDFM w;
        w.Form_Load();
        EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
    }
    EXPECT_TRUE(svc->messages.empty());
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier(records, "03/02/21  F5")));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")), coupe + "\r\n03/02/21  F5\r\n");
}

// The side file, the note of what is still to be told, the journal of the set that takes the end
// out and the log's waiting file are names the program keeps for itself: whatever else stands
// under one of them (a link to a file elsewhere or to a device node, a file larger than any it
// writes, a pipe, a folder) is left as it is, and so is the cut end, in the log; the start says
// why, naming it. Once it is gone, the next start takes the end aside and tells it.
TEST_F(Fin_Coupee, UnNomQueLeProgrammeGardePourLuiOccupeLaisseLaFinDansLeLogEtLeDit)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", records);
    const std::string coupe = Record_Test("03/02/21", "F3CCC").substr(0, 110);
    const QStringList noms = {Chemin("F4ABC.log.partiel"), Chemin("F4ABC.log.partiel.a_signaler"),
                              Chemin("F4ABC.log.partiel.ensemble"), Chemin("F4ABC.log.remplacement-en-attente")};
    for (const auto &o : Occupants(temp->path() + QStringLiteral("/ailleurs"))) {
        for (const QString &nom : noms) {
            SCOPED_TRACE(testing::Message() << o.nom << " under " << QFileInfo(nom).fileName().toStdString());
            ASSERT_TRUE(o.poser(nom));
            const std::string occupant = Empreinte(nom);
            svc->messages.clear();
            ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), Fichier(records, coupe)));
            // The start runs in a child process, so that one waiting on a pipe fails the test
            // instead of holding it up; it says, once, why the end stays. The next QSO recorded
            // in that session never ends it: refused, and told what the next start does.
            EXPECT_TRUE(Sans_Blocage([&] {
                {
                    DDFM w;
                    w.Form_Load();
                }
                const bool enregistre = Ajout_Ligne_Log(Record_Test("04/02/21", "F4DDD"));
                const std::vector<QString> textes = svc->Textes();
                return textes.size() == 2u && textes[0].contains(QStringLiteral("n'a pas pu être retirée")) &&
                       textes[0].contains(QStringLiteral("Le nom ") + nom) && !enregistre &&
                       textes[1].contains(QStringLiteral("F4ABC.log.partiel")) &&
                       Lire_Octets(Chemin("F4ABC.log")) == Fichier(records, coupe);
            }));
            EXPECT_EQ(Empreinte(nom), occupant);
            EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Fichier(records, coupe));
            Retirer_Occupant(nom);
        }
    }
    DDFM w;
    Demarrer(w, Fichier(records, coupe));
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), Fichier(records));
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")), coupe + "\r\n");
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le dernier QSO saisi avant l'interruption")));
}

namespace {
// Message boxes noted in a file as they are shown, so that a test sees those of a process killed
// afterwards.
class Services_Notes : public Services_Test
{
public:
    explicit Services_Notes(const QString &fichier) : fichier_(fichier) {}
    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override
    {
        QFile f(fichier_);
        if (f.open(QIODevice::Append))
            f.write(texte.toUtf8() + '\0');
        return Services_Test::Message(texte, boutons, icone, titre);
    }

private:
    QString fichier_;
};
} // namespace

// The start that takes a cut end out of the log or the prefix file killed at any of its writes,
// then started again, twice: the cut end stands in the side file once, after what it held before,
// the file keeps its whole lines, nothing else is left beside them, and the operator is told of it
// once, by whichever start it is, in the words of a start that is not killed.
TEST_F(Fin_Coupee, FinCoupeeGardeeEtSignaleeUneSeuleFoisQuandLeDemarrageEstTue)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> records = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB")};
    Installer_Station("F4ABC", "JN18DU", records);
    const std::string log = Fichier(records), prefixes = Lire_Octets(Chemin("F4ABC_Prefixe.txt")).value();
    const struct {
        const char *nom, *fichier;
        std::string avant, coupe;
        const char *message;
    } cas[] = {
        {"a cut QSO", "F4ABC.log", log, Record_Test("03/02/21", "F3CCC").substr(0, 120),
         "Le dernier QSO saisi avant l'interruption du programme n'a pas été complètement écrit dans le fichier "
         "F4ABC.log : il en a été retiré et gardé dans F4ABC.log.partiel (120 caractères). Saisissez ce QSO à "
         "nouveau."},
        {"a cut prefix", "F4ABC_Prefixe.txt", prefixes, "ZZ9    000000000",
         "Le dernier préfixe ajouté avant l'interruption du programme n'a pas été complètement écrit dans le fichier "
         "F4ABC_Prefixe.txt : il en a été retiré et gardé dans F4ABC_Prefixe.txt.partiel (16 caractères). Ajoutez ce "
         "préfixe à nouveau."},
        {"more than a QSO", "F4ABC.log", log, std::string(1000, 'x'),
         "La fin du fichier F4ABC.log n'est pas faite de QSO complets : 1\u202f000 caractères sans fin de ligne, soit "
         "plus qu'un QSO, en ont été retirés et sont gardés dans F4ABC.log.partiel. Ce qu'ils contiennent n'est pas "
         "dans le log : vérifiez ce fichier."},
    };
    const std::string partiel = "03/01/21  F5\r\n";
    const QString boites = temp->path() + QStringLiteral("/boites");
    for (const auto &c : cas) {
        const QString fichier = Chemin(c.fichier);
        const QString message = QString::fromUtf8(c.message);
        int tues = 0;
        for (int tuer = 1;; ++tuer) {
            SCOPED_TRACE(testing::Message() << c.nom << ", killed at write " << tuer);
            ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC.log"), log));
            ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC_Prefixe.txt"), prefixes));
            ASSERT_TRUE(Ecrire_Octets(fichier, c.avant + c.coupe));
            QFile::remove(Chemin("F4ABC.log.partiel"));
            QFile::remove(Chemin("F4ABC_Prefixe.txt.partiel"));
            ASSERT_TRUE(Ecrire_Octets(Fichier_Partiel(fichier), partiel));
            QFile::remove(boites);
            const bool tue = Tuer_A_L_Ecriture(tuer, [&] {
                Installer_Services(std::make_unique<Services_Notes>(boites));
                DDFM w;
                w.Form_Load();
            });
            std::vector<QString> dites;
            for (const QByteArray &texte : QByteArray::fromStdString(Lire_Octets(boites).value_or("")).split('\0'))
                if (!texte.isEmpty())
                    dites.push_back(QString::fromUtf8(texte));
            for (int demarrage = 0; demarrage < 2; ++demarrage) {
                svc->messages.clear();
                Reinitialiser_Globales();
                DDFM w;
                w.Form_Load();
                EXPECT_EQ(w.Liste_QSO->Nombre(), 2);
                const std::vector<QString> textes = svc->Textes();
                dites.insert(dites.end(), textes.begin(), textes.end());
            }
            EXPECT_EQ(dites, std::vector<QString>{message});
            EXPECT_EQ(Lire_Octets(fichier), c.avant);
            EXPECT_EQ(Lire_Octets(Fichier_Partiel(fichier)), partiel + c.coupe + "\r\n");
            EXPECT_EQ(QDir(Dossier()).entryList({QString::fromLatin1(c.fichier) + "*"}, QDir::Files | QDir::Hidden),
                      (QStringList{c.fichier, Fichier_Partiel(c.fichier)}));
            if (!tue)
                break;
            ++tues;
        }
        EXPECT_GT(tues, 5);
    }
}

// CR LF, LF and CR alone all end a line: a log written with any of them, or with none at all,
// loads as the QSOs it holds. Whole records that only lack their ends get CR LF; only what is no
// whole record is taken aside, and when that is more than a QSO the message says how much.
TEST_F(Fin_Coupee, ToutesLesFinsDeLigneEtAucuneChargentLesQSO)
{
    EXIGER_LECTEUR_LOG();
    const std::vector<std::string> r = {Record_Test("01/02/21", "F1AAA"), Record_Test("02/02/21", "F2BBB"),
                                        Record_Test("03/02/21", "F3CCC")};
    const std::string coupe = r[2].substr(0, 110);
    const std::string illisible = std::string(1000, 'x');
    const struct {
        const char *nom;
        std::string fichier;
        int qso;              // QSOs loaded: the first ones of r
        std::string apres;    // the log afterwards
        std::string partiel;  // the side file afterwards
        const char *message;  // the beginning of the one message, or none
    } cas[] = {
        {"CR alone", r[0] + "\r" + r[1] + "\r" + r[2] + "\r", 3, r[0] + "\r" + r[1] + "\r" + r[2] + "\r", "", nullptr},
        {"LF, CR and CR LF mixed", r[0] + "\n" + r[1] + "\r" + r[2] + "\r\n", 3, r[0] + "\n" + r[1] + "\r" + r[2] + "\r\n",
         "", nullptr},
        {"one record without end", r[0], 1, Fichier({r[0]}), "", nullptr},
        {"a last record without end", Fichier({r[0], r[1]}, r[2]), 3, Fichier(r), "", nullptr},
        {"no line end at all", r[0] + r[1] + r[2], 3, Fichier(r), "", nullptr},
        {"no line end, the last record cut", r[0] + r[1] + coupe, 2, Fichier({r[0], r[1]}), coupe + "\r\n",
         "Le dernier QSO saisi avant l'interruption du programme n'a pas été complètement écrit dans le fichier "
         "F4ABC.log : il en a été retiré et gardé dans F4ABC.log.partiel (110 caractères)."},
        {"an end longer than a QSO", Fichier({r[0]}, r[1] + illisible), 2, Fichier({r[0], r[1]}), illisible + "\r\n",
         "La fin du fichier F4ABC.log n'est pas faite de QSO complets : 1\u202f000 caractères sans fin de ligne, soit "
         "plus qu'un QSO, en ont été retirés et sont gardés dans F4ABC.log.partiel."},
    };
    Installer_Station("F4ABC", "JN18DU");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        DDFM w;
        ASSERT_NO_FATAL_FAILURE(Demarrer(w, c.fichier));
        ASSERT_EQ(w.Liste_QSO->Nombre(), c.qso);
        for (int i = 0; i < c.qso; ++i)
            EXPECT_EQ(w.Liste_QSO->Ligne(i), Ligne_Liste(i + 1, r[static_cast<std::size_t>(i)]));
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), c.apres);
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log.partiel")).value_or(""), c.partiel);
        if (c.message) {
            ASSERT_EQ(svc->messages.size(), 1u);
            EXPECT_TRUE(svc->messages[0].texte.startsWith(QString::fromUtf8(c.message)))
                << svc->messages[0].texte.toStdString();
        } else {
            EXPECT_TRUE(svc->messages.empty()) << testing::PrintToString(svc->Textes());
        }
    }
}

// Lines of the log that are no single record, wherever they stand. Whole records back to back
// are each a QSO; a line of another length is one QSO, shown as it is and written back whole by
// the sort and the deletion of another QSO; an empty line is no QSO and the first rewrite drops
// it. Nothing is taken aside and nothing is said: only a last line without its end is an append
// cut short.
TEST_F(Fin_Coupee, LignesQuiNeSontPasUnRecordGardeesParLesReecritures)
{
    EXIGER_LECTEUR_LOG();
    const std::string r1 = Record_Test("01/02/21", "F1AAA"), r2 = Record_Test("02/02/21", "F5BBB"),
                      r3 = Record_Test("03/02/21", "G4CCC"), r0 = Record_Test("01/01/21", "F6ZZZ");
    const std::string coupe = r2.substr(0, 120), heure = r2.substr(0, 27), longue = r2 + "Z";
    const struct {
        const char *nom;
        std::string fichier;
        std::vector<std::string> qso; // the QSOs loaded, in list order
        std::string chargee;          // the log after the load
        std::string triee;            // after "Trier le log"
        std::string sans_dernier;     // after the deletion of the last QSO of the sorted list
    } cas[] = {
        {"two records on one line in the middle", r1 + r2 + "\r\n" + r3 + "\r\n", {r1, r2, r3},
         r1 + r2 + "\r\n" + r3 + "\r\n", Fichier({r1, r2, r3}), Fichier({r1, r2})},
        {"a cut record in the middle", Fichier({r1, coupe, r3}), {r1, coupe, r3}, Fichier({r1, coupe, r3}),
         Fichier({r1, coupe, r3}), Fichier({r1, coupe})},
        {"a record cut after its start time, and one a column too long, out of order",
         Fichier({r3, heure, longue, r1}), {r3, heure, longue, r1}, Fichier({r3, heure, longue, r1}),
         Fichier({r1, heure, longue, r3}), Fichier({r1, heure, longue})},
        {"LF CR line ends", r1 + "\n\r" + r2 + "\n\r" + r3 + "\n\r", {r1, r2, r3}, r1 + "\n\r" + r2 + "\n\r" + r3 + "\n\r",
         Fichier({r1, r2, r3}), Fichier({r1, r2})},
        {"records back to back at the end, after an empty line", Fichier({r0, ""}, r1 + r2 + r3), {r0, r1, r2, r3},
         Fichier({r0, "", r1, r2, r3}), Fichier({r0, r1, r2, r3}), Fichier({r0, r1, r2})},
    };
    Installer_Station("F4ABC", "JN18DU");
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        DDFM w;
        ASSERT_NO_FATAL_FAILURE(Demarrer(w, c.fichier));
        ASSERT_EQ(w.Liste_QSO->Nombre(), static_cast<int>(c.qso.size()));
        for (int i = 0; i < w.Liste_QSO->Nombre(); ++i)
            EXPECT_EQ(w.Liste_QSO->Ligne(i), Ligne_Liste(i + 1, c.qso[static_cast<std::size_t>(i)]));
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), c.chargee);

        w.Trier_Log();
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), c.triee);
        w.Liste_QSO->Selectionner(w.Liste_QSO->Nombre() - 1);
        svc->reponses = {Reponse::Oui, Reponse::Non};
        w.Effacer_Click();
        EXPECT_EQ(Lire_Octets(Chemin("F4ABC.log")), c.sans_dernier);
        EXPECT_FALSE(Fichier_Existe(Chemin("F4ABC.log.partiel")));
        // The two questions of the deletion, nothing else.
        EXPECT_EQ(svc->messages.size(), 2u) << testing::PrintToString(svc->Textes());
    }
}

TEST_F(Fin_Coupee, LignePrefixeCoupeeRetireeLigneEntiereCompletee)
{
    EXIGER_LECTEUR_LOG();
    Installer_Station("F4ABC", "JN18DU", {Record_Test("01/02/21", "F1AAA")});
    const std::string prefixe = Chemin("F4ABC_Prefixe.txt").toStdString();
    const std::string avant = *Lire_Octets(Chemin("F4ABC_Prefixe.txt"));
    ASSERT_TRUE(avant.ends_with("\r\n"));
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC_Prefixe.txt"), avant + "ZZ9    000000000"));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt")), avant);
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt.partiel")), std::string("ZZ9    000000000\r\n"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Le dernier préfixe ajouté")));

    svc->messages.clear();
    ASSERT_TRUE(Ecrire_Octets(Chemin("F4ABC_Prefixe.txt"), avant + "ZZ9    00000000000000000  Zedland"));
    {
        DDFM w;
        w.Form_Load();
    }
    EXPECT_EQ(Lire_Octets(Chemin("F4ABC_Prefixe.txt")), avant + "ZZ9    00000000000000000  Zedland\r\n");
    EXPECT_TRUE(svc->messages.empty());
}

TEST(Lignes_Entieres, RecordsEtPrefixes)
{
    const std::string r = Record_Test("01/02/21", "F1AAA");
    EXPECT_TRUE(Record_Entier(r));
    EXPECT_FALSE(Record_Entier(r.substr(0, 198)));
    EXPECT_FALSE(Record_Entier(r.substr(0, 198) + " "));
    EXPECT_FALSE(Record_Entier(""));
    EXPECT_TRUE(Ligne_Prefixe_Entiere("F      00000000000000000  France"));
    EXPECT_TRUE(Ligne_Prefixe_Entiere("TK5    01000000000000000  Corse"));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      00000000000000000  "));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      0000000000000"));
    EXPECT_FALSE(Ligne_Prefixe_Entiere("F      0000000000000000x  France"));
}
