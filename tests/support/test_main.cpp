// Test runner: a QApplication on the offscreen platform, with XDG folders inside the build tree,
// so that a test binary started by hand behaves as under CTest.
#include "support/test_support.h"

#include "platform/widgets/clavier.h"
#include "platform/widgets/imprimante_qt.h"
#include "platform/widgets/langue.h"
#include "platform/widgets/services_qt.h"
#include "platform/widgets/ui.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Set over whatever the caller's environment holds: a desktop session's own display, home
    // folders or runtime folder must never reach a test.
    Isoler_Environnement_Test();
    QApplication app(argc, argv);
    // The program's own language, whatever the caller's environment says.
    Installer_Langue_Francaise();
    // The program's own services and printer, as the program installs them; each test puts its
    // scripted ones in their place (Test_Tervane).
    Installer_Services(std::make_unique<Services_Qt>());
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    // Keys typed ahead and Return on buttons behave in the tests as in the program.
    Installer_Clavier();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
