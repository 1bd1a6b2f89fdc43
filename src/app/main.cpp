#include "main_window/ddfm.h"
#include "platform/dossier.h"
#include "platform/widgets/clavier.h"
#include "platform/widgets/environnement.h"
#include "platform/widgets/imprimante_qt.h"
#include "platform/widgets/langue.h"
#include "platform/widgets/services_qt.h"
#include "platform/widgets/ui.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    // X first, then Wayland; without either the program says so in French and ends, instead of
    // letting Qt abort in English.
    Choisir_Plateformes();
    std::optional<Recherche_Affichage> affichage(std::in_place, argc, argv);
    if (!affichage->Absence().isEmpty()) {
        std::fprintf(stderr, "%s\n", affichage->Absence().toUtf8().constData());
        return 1;
    }
    // The web views' sandbox cannot run for root: it is switched off for root alone.
    Preparer_Bac_A_Sable_Web();
    // The castle-list window embeds a web view, which needs shared OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    affichage.reset(); // Qt has its own connection to the window system now
    QApplication::setApplicationName(QStringLiteral("Tervane"));
    QApplication::setOrganizationName(QStringLiteral("Tervane"));
    // The standard dialogs (files, printer) and the context menus speak French, and write sizes,
    // dates and numbers the French way, whatever language the session has.
    Installer_Langue_Francaise();
    Installer_Traductions_Qt();
    // Message boxes, file and printer dialogs on screen; the printer chosen in the print dialog.
    Installer_Services(std::make_unique<Services_Qt>());
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    Installer_Clavier();
    Installer_Fichiers_Absents();
    auto *fenetre = new DDFM();
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // The keys typed while the program starts (the log loads behind its notice) wait for it to be
    // ready, then go to the entry field.
    Debut_Demarrage_Clavier(fenetre);
    fenetre->Form_Load();
    fenetre->show();
    Fin_Demarrage_Clavier(fenetre);
    return app.exec();
}
