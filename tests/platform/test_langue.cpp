// Qt's own dialogs in French, whatever language the session has.
#include "support/test_support.h"

#include "platform/widgets/langue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

TEST(Traductions, QtDialogsSpeakFrench)
{
    // Stops the test at once when the French translations cannot be installed; the two lookups
    // after it pass only if a translation is loaded, since translate hands back its source text
    // when nothing matches.
    ASSERT_TRUE(Installer_Traductions_Qt()) << "qtbase_fr is not installed (qt6-translations-l10n)";
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // The file dialogs' columns, whatever language the session has: a folder's type, a file's size
    // and date, as the dialogs' model gives them.
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    QFile f(dossier.filePath(QStringLiteral("f.adi")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<eoh>\n");
    f.close();
    QFileSystemModel modele;
    // The spy is made before setRootPath so that the directoryLoaded signal, delivered through the
    // event loop, is caught by the wait below.
    QSignalSpy charge(&modele, &QFileSystemModel::directoryLoaded);
    const QModelIndex racine = modele.setRootPath(dossier.path());
    ASSERT_TRUE(charge.wait(5000));
    const QModelIndex sous = modele.index(dossier.filePath(QStringLiteral("sous"))),
                      fichier = modele.index(f.fileName());
    const auto type = [&] { return modele.data(sous.siblingAtColumn(2)).toString(); };
    // The type column can fill in after the folder is loaded, so it is polled for up to five
    // seconds before being compared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !type().isEmpty(); }, 5000));
    EXPECT_EQ(type(), QStringLiteral("Dossier"));
    // The file holds "<eoh>\n", 6 bytes, hence "6 octets".
    EXPECT_EQ(modele.data(fichier.siblingAtColumn(1)).toString(), QStringLiteral("6 octets"));
    // The date column is compared with the file's own modification time in day/month/year order.
    EXPECT_EQ(modele.data(fichier.siblingAtColumn(3)).toString(),
              QFileInfo(f).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    // Two rows under the root: the folder "sous" and the file f.adi.
    EXPECT_EQ(modele.rowCount(racine), 2);
}

// The print dialog, its Options tab and its printer properties window with every tab: the captions
// that Qt's French translations lack are French too.
TEST(Traductions, ThePrintDialogSpeaksFrenchInEveryTabAndWindow)
{
    ASSERT_TRUE(Installer_Traductions_Qt());
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante);
    dialogue.show();
    // A missing radio button gives "(absent)", so the comparison fails showing that text instead
    // of dereferencing null.
    const auto texte = [&](const char *nom) {
        const auto *b = dialogue.findChild<QRadioButton *>(QLatin1String(nom));
        return b ? b->text() : QStringLiteral("(absent)");
    };
    const auto *recto_verso = dialogue.findChild<QGroupBox *>(QStringLiteral("duplex"));
    ASSERT_NE(recto_verso, nullptr);
    EXPECT_EQ(recto_verso->title(), QStringLiteral("Impression recto verso"));
    EXPECT_EQ(texte("noDuplex"), QStringLiteral("Désactivée"));
    EXPECT_EQ(texte("duplexLong"), QStringLiteral("Reliure côté long"));
    EXPECT_EQ(texte("duplexShort"), QStringLiteral("Reliure côté court"));
    const auto *pages = dialogue.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    ASSERT_NE(pages, nullptr);
    // The hint may sit in either the placeholder or the tooltip; joining them lets the check pass
    // whichever one holds it.
    EXPECT_TRUE((pages->placeholderText() + pages->toolTip()).startsWith(QStringLiteral("Indiquez des pages")));

    // The properties window, opened by its button: its title and its tabs.
    QString titre;
    QStringList onglets;
    // click() below opens the properties window modally and blocks in its loop; this zero-delay
    // timer runs inside that loop, records the title and tabs, then closes the window so click()
    // returns.
    QTimer::singleShot(0, [&] {
        QWidget *fenetre = QApplication::activeModalWidget();
        // With no modal window up, titre and onglets stay empty and the expectations below fail.
        if (!fenetre)
            return;
        titre = fenetre->windowTitle();
        if (const auto *tabs = fenetre->findChild<QTabWidget *>(QStringLiteral("tabs")))
            for (int i = 0; i < tabs->count(); ++i)
                onglets << tabs->tabText(i);
        fenetre->close();
    });
    auto *proprietes = dialogue.findChild<QPushButton *>(QStringLiteral("properties"));
    ASSERT_NE(proprietes, nullptr);
    proprietes->click();
    EXPECT_EQ(titre, QStringLiteral("Propriétés de l'imprimante"));
    EXPECT_TRUE(onglets.contains(QStringLiteral("Page"))) << onglets.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(onglets.contains(QStringLiteral("Avancé"))) << onglets.join(QLatin1Char(',')).toStdString();
    // Checked apart so that an English tab left beside a French one does not pass.
    EXPECT_FALSE(onglets.contains(QStringLiteral("Advanced")));
}
