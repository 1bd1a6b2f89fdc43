#include "support/test_support.h"

#include "platform/fichiers.h"
#include "tools/notes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class Bloc_Notes : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        n = &Fenetre<Notes>();
        n->Montrer();
        QApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
    }
    void TearDown() override
    {
        Decharger<Notes>();
        Test_Tervane::TearDown();
    }
    QString Fichier(const QString &nom) const { return temp->path() + QLatin1Char('/') + nom; }
    void Selectionner(int debut, int fin)
    {
        QTextCursor c = n->Text1->textCursor();
        c.setPosition(debut);
        c.setPosition(fin, QTextCursor::KeepAnchor);
        n->Text1->setTextCursor(c);
    }
    bool Fermer() { return n->close(); }
    Notes *n = nullptr;
};

} // namespace

TEST(Fichier_Notes, LinesKeepTheirEndsAndTypedLinesGetCrLf)
{
    using F = Fin_Ligne;
    const auto l = [](const char *t, F f = F::CR_LF) { return Ligne_Note{QString::fromUtf8(t), f}; };
    EXPECT_EQ(Lignes_Notes("un\rdeux\r\ntrois\nquatre"),
              (std::vector<Ligne_Note>{l("un", F::CR), l("deux"), l("trois", F::LF), l("quatre", F::Aucune)}));
    EXPECT_EQ(Lignes_Notes("a\r\r\n"), (std::vector<Ligne_Note>{l("a", F::CR), l("")}));
    EXPECT_TRUE(Lignes_Notes("").empty());

    // The lines of a text area: the text after the last line break is written only when there is
    // some; a line without end stays so only when it is the last one written.
    const struct {
        std::vector<Ligne_Note> lignes;
        const char *octets;
    } cas[] = {{{l("")}, ""},
               {{l("a")}, "a\r\n"},
               {{l("a"), l("b"), l("")}, "a\r\nb\r\n"},
               {{l("a"), l(""), l("b"), l("")}, "a\r\n\r\nb\r\n"},
               {{l(""), l("")}, "\r\n"},
               {{l("\xc3\xa9t\xc3\xa9")}, "\xe9t\xe9\r\n"},
               {{l("a", F::Aucune), l("")}, "a"},
               {{l("a", F::Aucune), l("b"), l("")}, "a\r\nb\r\n"},
               {{l("a", F::LF), l("b", F::CR), l("c", F::Aucune)}, "a\nb\rc"}};
    for (const auto &c : cas)
        EXPECT_EQ(Octets_Notes(c.lignes), c.octets) << c.octets;
}

TEST_F(Bloc_Notes, CopyCutPasteAndClear)
{
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Bloc notes"));
    // Typed: Enter makes a new line, a character a notes file cannot hold is refused.
    QTest::keyClicks(n->Text1, QStringLiteral("F6ABC 144"));
    QTest::keyClick(n->Text1, Qt::Key_Return);
    QTest::keyClicks(n->Text1, QStringLiteral("JN18"));
    QKeyEvent chinois(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x4E2D)));
    QApplication::sendEvent(n->Text1, &chinois);
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("F6ABC 144\nJN18"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QString::fromUtf8("« 中 » (U+4E2D)")));
    svc->messages.clear();
    // Tab leaves the text for the buttons and types nothing.
    n->Text1->setFocus();
    QTest::keyClick(n->Text1, Qt::Key_Tab);
    EXPECT_EQ(n->focusWidget(), n->Copier);
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("F6ABC 144\nJN18"));
    // Escape closes nothing: the pad has no answer that would keep it open.
    QTest::keyClick(n->Text1, Qt::Key_Escape);
    EXPECT_TRUE(svc->messages.empty());
    EXPECT_TRUE(n->isVisible());

    n->Copier->click();
    n->Couper->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("presse-papiers")) << "nothing selected";

    Selectionner(6, 14);
    n->Copier->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("144\nJN18"));
    Selectionner(0, 6);
    n->Couper->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("F6ABC "));
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("144\nJN18"));
    Selectionner(3, 3);
    n->Coller->click();
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("144F6ABC \nJN18"));

    // The button pastes under the same rule as the keyboard: a text the file cannot hold is
    // refused whole, with a message, and the selection stays.
    QApplication::clipboard()->setText(QString::fromUtf8("73 Иван"));
    Selectionner(0, 3);
    n->Coller->click();
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("144F6ABC \nJN18"));
    EXPECT_EQ(n->Text1->textCursor().selectedText(), QStringLiteral("144"));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QString::fromUtf8("« И » (U+0418)")));

    QApplication::clipboard()->clear();
    Selectionner(0, 3);
    n->Coller->click();
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("F6ABC \nJN18")) << "an empty clipboard removes the selection";

    QApplication::clipboard()->setText(QStringLiteral("x"));
    n->Effacer->click();
    EXPECT_TRUE(n->Text1->toPlainText().isEmpty());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(Bloc_Notes, LoadInsertsAtTheCaretWithoutTheClipboard)
{
    ASSERT_TRUE(Ecrire_Octets(Fichier(QStringLiteral("a.not")), "un\r\ndeux"));
    n->Text1->setPlainText(QStringLiteral("AVANT APRES"));
    Selectionner(6, 6);
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("a.not")));
    n->Mnu_Charger->trigger();
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("AVANT un\ndeux\nAPRES"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("presse-papiers"));
    EXPECT_EQ(n->Dernier_Fichier, Fichier(QStringLiteral("a.not")));
    // The file's last line, without its end there, is no longer the last: it gets one.
    EXPECT_EQ(Octets_Notes(n->Lignes_Texte()), "AVANT un\r\ndeux\r\nAPRES\r\n");

    // A selection is replaced; a cancelled dialog or a missing file change nothing.
    Selectionner(0, 5);
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("a.not")));
    n->Mnu_Charger->trigger();
    EXPECT_EQ(svc->dialogues_ouvrir.back().nom_propose, Fichier(QStringLiteral("a.not"))) << "the file last chosen";
    EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("un\ndeux\n un\ndeux\nAPRES"));
    const QString avant = n->Text1->toPlainText();
    n->Mnu_Charger->trigger();
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("absent.not")));
    n->Mnu_Charger->trigger();
    EXPECT_EQ(n->Text1->toPlainText(), avant);
    EXPECT_EQ(svc->Textes(), std::vector<QString>{QStringLiteral("Le fichier absent.not ne peut pas être lu.")});
    // The dialog opened in the home folder first, then on the file loaded.
    const QString charge = Fichier(QStringLiteral("a.not"));
    EXPECT_EQ(svc->dossiers_ouverts, (std::vector<QString>{QDir::homePath(), charge, charge, charge}));
}

TEST_F(Bloc_Notes, SaveWritesTheTextAndNeverAStationFile)
{
    n->Text1->setPlainText(QStringLiteral("ligne 1\nété"));
    svc->fichiers_enregistres.push_back(Fichier(QStringLiteral("b.not")));
    n->Mnu_Enregistrer->trigger();
    EXPECT_EQ(Lire_Octets(Fichier(QStringLiteral("b.not"))), std::optional<std::string>("ligne 1\r\n\xe9t\xe9\r\n"));
    EXPECT_TRUE(svc->messages.empty());

    // Save, load into an empty pad, save again: the same file.
    n->Text1->clear();
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("b.not")));
    n->Mnu_Charger->trigger();
    svc->fichiers_enregistres.push_back(Fichier(QStringLiteral("c.not")));
    n->Mnu_Enregistrer->trigger();
    EXPECT_EQ(Lire_Octets(Fichier(QStringLiteral("c.not"))), Lire_Octets(Fichier(QStringLiteral("b.not"))));

    // A name typed without extension is saved as typed, with no ".not" added; the next load
    // proposes that file.
    svc->fichiers_enregistres.push_back(Fichier(QStringLiteral("saison2026")));
    n->Mnu_Enregistrer->trigger();
    EXPECT_EQ(svc->dialogues_enregistrer.back().nom_propose, Fichier(QStringLiteral("c.not")));
    EXPECT_EQ(svc->dialogues_enregistrer.back().filtre, QStringLiteral(".not (*.not)"));
    EXPECT_EQ(Lire_Octets(Fichier(QStringLiteral("saison2026"))), Lire_Octets(Fichier(QStringLiteral("b.not"))));
    EXPECT_FALSE(Fichier_Existe(Fichier(QStringLiteral("saison2026.not"))));
    n->Mnu_Charger->trigger();
    EXPECT_EQ(svc->dialogues_ouvrir.back().nom_propose, Fichier(QStringLiteral("saison2026")));

    // A file of the program folder that is not a notes file is never replaced.
    Ecrire_Fichier_Test(Chemin(QStringLiteral("F6ABC.log")), {"QSO"});
    svc->fichiers_enregistres.push_back(Chemin(QStringLiteral("F6ABC.log")));
    n->Mnu_Enregistrer->trigger();
    EXPECT_EQ(Lire_Fichier_Test(Chemin(QStringLiteral("F6ABC.log"))), std::vector<std::string>{"QSO"});
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("F6ABC.log")));

    // A write that fails is told.
    svc->fichiers_enregistres.push_back(Fichier(QStringLiteral("absent/d.not")));
    n->Mnu_Enregistrer->trigger();
    ASSERT_EQ(svc->messages.size(), 2u);
    EXPECT_EQ(svc->messages[1].texte, QStringLiteral("Les notes n'ont pas pu être enregistrées dans d.not."));
}

TEST_F(Bloc_Notes, AFileLoadedAndSavedUnchangedKeepsItsBytes)
{
    // CR LF, LF and a CR alone, with or without a line end at the end; a no-break space.
    const char *const cas[] = {"un\r\ndeux\r\n", "un\rdeux\r\ntrois\nquatre", "a\r\r\nb\n\n", "fin\r",
                               "\r\n\r\n",       "\xe9t\xe9\xa0\x80 x",           "x"};
    for (const char *octets : cas) {
        n->Text1->clear();
        ASSERT_TRUE(Ecrire_Octets(Fichier(QStringLiteral("lu.not")), octets));
        svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("lu.not")));
        n->Mnu_Charger->trigger();
        svc->fichiers_enregistres.push_back(Fichier(QStringLiteral("ecrit.not")));
        n->Mnu_Enregistrer->trigger();
        EXPECT_EQ(Lire_Octets(Fichier(QStringLiteral("ecrit.not"))), std::optional<std::string>(octets)) << octets;
    }
    // A line typed after the loaded ones ends with CR LF; the loaded ones keep theirs.
    QTest::keyClicks(n->Text1, QStringLiteral("y"));
    QTest::keyClick(n->Text1, Qt::Key_Return);
    QTest::keyClicks(n->Text1, QStringLiteral("z"));
    EXPECT_EQ(Octets_Notes(n->Lignes_Texte()), "x\r\ny\r\nz\r\n");
    n->Text1->clear();
    svc->fichiers_ouverts.push_back(Fichier(QStringLiteral("lu.not")));
    ASSERT_TRUE(Ecrire_Octets(Fichier(QStringLiteral("lu.not")), "a\nb\rc\n"));
    n->Mnu_Charger->trigger();
    QTest::keyClicks(n->Text1, QStringLiteral("d"));
    EXPECT_EQ(Octets_Notes(n->Lignes_Texte()), "a\nb\rc\nd\r\n");
}

// Closing always asks, with Yes and No; the pad then closes and its text goes, whatever the
// answer, a cancelled save dialog included, unless the notes could not be written.
TEST_F(Bloc_Notes, ClosingAsksYesOrNoAndClosesUnlessTheNotesCouldNotBeWritten)
{
    const struct {
        const char *cas;
        Reponse reponse;
        QString fichier;  // chosen in the save dialog; none: cancelled
        bool ferme, ecrit;
    } cas[] = {
        {"no", Reponse::Non, {}, true, false},
        {"yes, save dialog cancelled", Reponse::Oui, {}, true, false},
        {"yes, saved", Reponse::Oui, Fichier(QStringLiteral("e.not")), true, true},
        {"yes, a file that cannot be written", Reponse::Oui, Fichier(QStringLiteral("absent/e.not")), false, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        n = &Fenetre<Notes>();
        n->Montrer();
        EXPECT_TRUE(n->Text1->toPlainText().isEmpty()) << "a new pad starts empty";
        n->Text1->setPlainText(QStringLiteral("à garder"));
        const QPointer<Notes> p(n);
        svc->messages.clear();
        svc->reponses = {c.reponse};
        if (!c.fichier.isEmpty())
            svc->fichiers_enregistres.push_back(c.fichier);
        EXPECT_EQ(Fermer(), c.ferme);
        ASSERT_FALSE(svc->messages.empty());
        EXPECT_EQ(svc->messages[0].texte, QStringLiteral("Voulez vous sauvegarder ces notes ?"));
        EXPECT_EQ(svc->messages[0].boutons, Boutons::Oui_Non);
        EXPECT_EQ(Fichier_Existe(c.fichier), c.ecrit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(p.isNull(), c.ferme);
        if (!c.ferme) {
            EXPECT_EQ(n->Text1->toPlainText(), QStringLiteral("à garder"));
            EXPECT_EQ(svc->messages.size(), 2u) << "the failed write is told";
        }
    }
}
