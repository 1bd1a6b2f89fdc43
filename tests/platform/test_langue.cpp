// Qt's own dialogs in French, whatever language the session has.
#include "support/test_support.h"

#include "platform/widgets/langue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

TEST(Traductions, QtDialogsSpeakFrench)
{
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
    QSignalSpy charge(&modele, &QFileSystemModel::directoryLoaded);
    const QModelIndex racine = modele.setRootPath(dossier.path());
    ASSERT_TRUE(charge.wait(5000));
    const QModelIndex sous = modele.index(dossier.filePath(QStringLiteral("sous"))),
                      fichier = modele.index(f.fileName());
    const auto type = [&] { return modele.data(sous.siblingAtColumn(2)).toString(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !type().isEmpty(); }, 5000));
    EXPECT_EQ(type(), QStringLiteral("Dossier"));
    EXPECT_EQ(modele.data(fichier.siblingAtColumn(1)).toString(), QStringLiteral("6 octets"));
    EXPECT_EQ(modele.data(fichier.siblingAtColumn(3)).toString(),
              QFileInfo(f).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_EQ(modele.rowCount(racine), 2);
}
