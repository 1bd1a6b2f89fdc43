// Test runner: a QApplication on the offscreen platform, with XDG folders inside the build tree,
// so that a test binary started by hand behaves as under CTest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    auto defaut = [](const char *nom, const char *valeur) {
        if (qEnvironmentVariableIsEmpty(nom))
            qputenv(nom, valeur);
    };
    defaut("QT_QPA_PLATFORM", "offscreen");
    defaut("QTWEBENGINE_DISABLE_SANDBOX", "1");
    defaut("XDG_CONFIG_HOME", TERVANE_TEST_HOME "/config");
    defaut("XDG_DATA_HOME", TERVANE_TEST_HOME "/data");
    defaut("XDG_CACHE_HOME", TERVANE_TEST_HOME "/cache");
    defaut("XDG_RUNTIME_DIR", TERVANE_TEST_HOME "/runtime");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
