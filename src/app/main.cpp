#include "main_window/ddfm.h"
#include "platform/dossier.h"

#include <QApplication>

int main(int argc, char **argv)
{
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
