#include "main_window/ddfm.h"
#include "platform/dossier.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The castle-list window embeds a web view, which needs shared OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tervane"));
    QApplication::setOrganizationName(QStringLiteral("Tervane"));
    Installer_Fichiers_Absents();
    auto *fenetre = new DDFM();
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->Form_Load();
    fenetre->show();
    return app.exec();
}
